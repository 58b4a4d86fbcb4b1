// Formatting, page names, portal links and message actions shared by the views. Not a shared
// library: every importing component gets its own copy, so `main`, `pagesLoader`, the
// controllers and the optional `showInitialTutorialModal` and `getPageParameters` are the ones
// of the importing component's context.

// Outside text shown in rich text (names, e-mails, messages) goes through here first.
function escapeHtml(text) {
    return String(text === undefined || text === null ? "" : text)
        .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// Only web addresses are ever opened or offered as a link.
function isWebUrl(url) {
    return typeof url === "string" && /^https?:\/\/[^\s]+$/i.test(url)
}

function sizeUnits() {
    return [qsTr("B"), qsTr("KB"), qsTr("MB"), qsTr("GB"), qsTr("TB"), qsTr("PB")]
}

function formatSize(bytes) {
    const units = sizeUnits()
    if (bytes === 0 || !isFinite(bytes))
        return "0 " + units[0]
    const index = Math.max(0, Math.min(Math.floor(Math.log(Math.abs(bytes)) / Math.log(1024)), units.length - 1))
    const value = parseFloat((bytes / Math.pow(1024, index)).toFixed(2))
    return value + " " + units[index]
}

function formatBytesWithSpeed(totalBytes, bytesPerSecond, singleLine) {
    let total = Number(totalBytes)
    if (isNaN(total))
        total = 0
    let text = formatSize(total)
    if (bytesPerSecond !== undefined && bytesPerSecond !== null) {
        let speed = Number(bytesPerSecond)
        if (isNaN(speed))
            speed = 0
        text += (singleLine ? ", " : "\n") + formatSize(speed) + "/s"
    }
    return text
}

function formatLargeNumbers(number) {
    const steps = [[1000000000000, "T+"], [1000000000, "B+"], [1000000, "M+"], [1000, "K+"], [1, ""]]
    const n = Number(number)
    for (const step of steps) {
        if (n >= step[0])
            return Math.floor(n / step[0]) + step[1]
    }
    return "0"
}

function twoDigits(n) {
    const text = String(n)
    return text.length < 2 ? "0" + text : text
}

function formatTime(seconds) {
    const s = Math.max(0, Math.floor(Number(seconds) || 0))
    return [Math.floor(s / 3600), Math.floor((s % 3600) / 60), s % 60].map(twoDigits).join(" : ")
}

// Locale.ShortFormat: the enum is not reachable from a script file.
const shortFormat = 1

function formatTimestampWithLocale(timestamp, localeName) {
    const date = new Date(Number(timestamp) * 1000)
    const dd = twoDigits(date.getDate())
    const mm = twoDigits(date.getMonth() + 1)
    const yyyy = date.getFullYear()
    const clock = twoDigits(date.getHours()) + ":" + twoDigits(date.getMinutes())
    switch (localeName) {
    case "es_ES":
        return dd + "/" + mm + "/" + yyyy + " - " + clock
    case "zh_CN":
        return yyyy + " 年 " + (date.getMonth() + 1) + " 月 " + date.getDate() + " 日 - " + clock
    case "zh_TW":
        return yyyy + "年" + (date.getMonth() + 1) + "月" + date.getDate() + "日 - " + clock
    case "vi_VN":
        return mm + "/" + dd + "/" + yyyy + " - " + clock
    }
    // Every other language in its own short form ("29.12.26 - 01:28", "26. 12. 29. - 오전 1:28"),
    // in Latin digits as the window's other figures are. Arabic's form keeps its order and its
    // "ص"/"م" without the right-to-left marks between its figures: the views set the time apart
    // as a left-to-right run, in which those marks would turn the date's parts around.
    const locale = Qt.locale(localeName || "en_US")
    const text = date.toLocaleDateString(locale, shortFormat) + " - " + date.toLocaleTimeString(locale, shortFormat)
    return text.replace(/[\u0660-\u0669\u06F0-\u06F9]/g, digit => String(digit.charCodeAt(0) % 16))
        .replace(/[\u200e\u200f\u061c]/g, "")
}

function getCategories(category) {
    switch (category) {
    case "Game": return qsTr("Game")
    case "Browser": return qsTr("Browser")
    case "Voice": return qsTr("Voice")
    case "Launcher": return qsTr("Launcher")
    case "Streaming": return qsTr("Streaming")
    case "Emulator": return qsTr("Emulator")
    }
    return undefined
}

// A category's label, or the key itself as the game has it when no label is known.
function categoryLabel(key) {
    const label = getCategories(key)
    return label !== undefined ? label : textOf(key)
}

// A value of outside data as text: undefined and null as the empty string.
function textOf(value) {
    return value === undefined || value === null ? "" : String(value)
}

// A stored history (oldest first, as the controllers keep it) newest first; anything but a list
// as an empty one.
function newestFirst(saved) {
    return Array.isArray(saved) ? saved.slice().reverse() : []
}

// The same, keeping only the entries that are records.
function newestFirstRecords(saved) {
    return newestFirst(saved).filter(entry => entry !== null && typeof entry === "object")
}

// The local path of the file a file dialog hands back, the empty text for none or for an
// address that is not a file. A platform dialog gives a file URL; the Quick dialog gives its
// folder and the typed name joined into a URL without a scheme ("/home/u/scan.png"), and a
// typed full path joined after the folder ("/home/u//tmp/scan.png", "C:/Users/u/D:/scan.png"),
// where the typed path is the one meant.
function dialogLocalPath(selected) {
    let text = textOf(selected)
    if (text === "")
        return ""
    const fileScheme = /^file:/i.test(text)
    if (!fileScheme && /^[a-z][a-z0-9+.-]+:/i.test(text))
        return ""
    // "file://host/share/x" names a share: its host stays, as "//host/share/x".
    if (fileScheme)
        text = /^file:\/\/(?!localhost\/)[^/]/i.test(text) ? text.substring(5) : text.replace(/^file:(\/\/(localhost(?=\/))?)?/i, "")
    try {
        text = decodeURIComponent(text)
    } catch (error) {
        // Not escaped: the text is the path as it is.
    }
    if (!/^\/\/[^/]/.test(text) || !fileScheme) {
        const typed = text.lastIndexOf("//")
        if (typed > 0)
            text = text.substring(typed + 1)
    }
    const drives = text.match(/[A-Za-z]:\/(?:(?![A-Za-z]:\/).)*$/)
    if (drives && (drives.index > 0 || text.startsWith("/")))
        text = drives[0]
    return text
}

// The same as a file URL, every character that a URL would read otherwise escaped.
function dialogFileUrl(selected) {
    const path = dialogLocalPath(selected)
    if (path === "")
        return ""
    const escaped = encodeURI(path).replace(/#/g, "%23").replace(/\?/g, "%3F")
    if (path.startsWith("//"))
        return "file:" + escaped
    return (path.startsWith("/") ? "file://" : "file:///") + escaped
}

// Where a file dialog opens: the Desktop folder, or the home when there is none (a dialog
// given a missing folder would open in the program's own). `paths` is Qt.labs.platform's
// StandardPaths, which the caller imports.
function desktopOrHome(paths) {
    const desktop = String(paths.locate(paths.DesktopLocation, "", paths.LocateDirectory))
    return desktop !== "" ? desktop : paths.standardLocations(paths.HomeLocation)[0]
}

// A save dialog of this Qt takes a typed file name only once the editing ends (Return, or the
// focus leaving the field), so its accept button stays greyed while the user types. Its button
// is usable as soon as the field holds a name: pressing it takes the focus from the field, which
// ends the editing, so the dialog has the typed name before the click ends. Called once the
// dialog is open; `overlay` is the window's pop-up layer, where the dialog draws its items, and
// `acceptLabel` the accept button's text.
function takeTypedFileNames(overlay, acceptLabel) {
    let field = null
    let accept = null
    const walk = node => {
        const kids = (node && node.children) || []
        for (let i = 0; i < kids.length; ++i) {
            const kid = kids[i]
            if (kid.objectName === "fileNameTextField")
                field = kid
            else if (kid.text === acceptLabel && kid.clicked !== undefined && kid.checkable !== undefined)
                accept = kid
            walk(kid)
        }
    }
    walk(overlay)
    // Once per field: the dialog keeps its items from one opening to the next.
    if (!field || !accept || fieldsTakingTypedNames.indexOf(field) !== -1)
        return
    fieldsTakingTypedNames.push(field)
    field.textEdited.connect(() => {
        if (field.text.trim() !== "")
            accept.enabled = true
    })
    // Return in the field only ends the editing in this Qt: it saves, as the button does, once
    // the dialog has taken the name (the editing's end comes after the field's accepted()).
    field.accepted.connect(() => {
        Qt.callLater(() => {
            if (field.visible && accept.visible && accept.enabled && field.text.trim() !== "")
                accept.clicked()
        })
    })
}
var fieldsTakingTypedNames = []

function getCurrentDateTime() {
    const date = new Date()
    const day = twoDigits(date.getDate()) + "/" + twoDigits(date.getMonth() + 1) + "/" + date.getFullYear()
    return day + " - " + date.toLocaleTimeString(Qt.locale(AppController.applicationLanguage), "HH:mm:ss")
}

// Analytics names of the pages; the performance page is "PerformanceBoost" in the sidebar.
const pageAnalyticsNames = {
    "HomePage": "home",
    "ConnectionPage": "connections",
    "GamesLibrary": "library",
    "Diagnostics": "diagnostics",
    "GamePage": "game_page",
    "FPSBoost": "fps_boost",
    "PerformanceBoost": "fps_boost",
    "MultiInternet": "multi_internet",
    "TrafficShaper": "traffic_shaper",
    "GeneralSettings": "settings",
    "RegionSelection": "region_selection",
    "Help": "help",
    "CommunityServers": "CommunityServers"
}

function getCurrentPage() {
    const page = pagesLoader.currentPage
    return Object.prototype.hasOwnProperty.call(pageAnalyticsNames, page) ? pageAnalyticsNames[page] : undefined
}

function getDynamicPath(dynamicPath, source, medium, campaign, includePricingLoaded, promoCode) {
    let path = "/auth/sso?path=" + dynamicPath + "%3Futm_source%3D" + source + "%26utm_medium%3D" + medium
        + "%26utm_campaign%3D" + campaign
    if (promoCode !== undefined && promoCode !== null)
        path += "%26promocode%3D" + encodeURIComponent(promoCode)
    if (includePricingLoaded === true)
        path += "%26pricing_loaded%3D1"
    return path
}

function getFlickableHeight(pageElements, margin) {
    let height = Number(margin) || 0
    for (let i = 0; pageElements && i < pageElements.length; ++i) {
        const element = pageElements[i]
        if (element && element.visible)
            height += element.height
    }
    return height
}

function getLocalizedOrdinalLabel(n) {
    const number = Number(n)
    if (!number || isNaN(number))
        return ""
    if (AppController.applicationLanguage !== "en_US") {
        // Each catalogue writes its own ordinal form; without one the number stands alone.
        const form = qsTr("interface_order_%1")
        return form === "interface_order_%1" ? String(number) : form.arg(number)
    }
    const lastTwo = number % 100
    let suffix = "th"
    if (lastTwo < 11 || lastTwo > 13) {
        switch (number % 10) {
        case 1: suffix = "st"; break
        case 2: suffix = "nd"; break
        case 3: suffix = "rd"; break
        }
    }
    return number + suffix
}

function getPageName(currentItem) {
    return String(currentItem).split("_")[0]
}

function getRegion(parameter) {
    const regions = GamePageController.availableFsRegions
    const wanted = GamePageController.autoFsRegion
    for (let i = 0; regions && i < regions.length; ++i) {
        const region = regions[i]
        if (region && region.id === wanted)
            return region[parameter]
    }
    return ""
}

// The one place a message or banner may take the user: the sidebar's pages and a game page.
// The names are the page stack's, so one file stands behind each whatever a message spells.
const switchablePages = {
    "HomePage": "views/HomePage/HomePage.qml",
    "ConnectionPage": "views/ConnectionPage/ConnectionPage.qml",
    "GamesLibrary": "views/GamesLibrary/GamesLibrary.qml",
    "CommunityServers": "views/CommunityServers/CommunityServers.qml",
    "Diagnostics": "views/ConnectionDiagnostics/Diagnostics.qml",
    "PerformanceBoost": "views/PerformanceBoost/PerformanceBoost.qml",
    "MultiInternet": "views/MultiInternet/MultiInternet.qml",
    "TrafficShaper": "views/TrafficShaper/TrafficShaper.qml",
    "GeneralSettings": "views/GeneralSettings/GeneralSettings.qml",
    "Help": "views/Help/Help.qml",
    "Profile": "views/Profile/Profile.qml",
    "GamePage": "views/GamePage/GamePage.qml"
}

function openFallback(fallBack, app) {
    if (isWebUrl(fallBack))
        (app || AppController).openUrl(fallBack)
    else
        console.warn("Portal link: no web address to fall back on")
}

// The sign-in rides on a request made and signed in C++: the token never reaches the interface,
// and the request posts only to a path on the portal's address.
function openAuthenticatedUrl(authPath, fallBack) {
    if (!isWebUrl(fallBack))
        fallBack = ""
    // Set before the snack bar, whose link the window lets through only for this address.
    main.fallbackUrl = fallBack
    if (!main.hideAuthSnackBar) {
        const link = fallBack === "" ? ""
            : qsTr("Please wait or <a href=\"%1\"> proceed without auto-login </a>").arg(escapeHtml(fallBack))
        main.showToast(qsTr("Authenticating your access"), "success", 10, true, "", link, "")
    }
    // A link still waiting is given up: only the newest one may open anything.
    const previous = main.xmlHttpRequest
    if (previous && previous.readyState !== 4)
        previous.abort()

    const request = main.makeXMLHttpRequest()
    if (!request || !request.open("POST", String(authPath))) {
        console.warn("Portal link: the request could not be made for " + authPath)
        main.timeoutTimer.stop()
        openFallback(fallBack)
        return
    }
    request.setRequestHeader("accept", "application/json")

    // The answer may come after the view that asked is gone: the window and the controller
    // are taken now, not looked up through that view then.
    const mainWindow = main
    const app = AppController
    let settled = false
    request.done.connect(function() {
        if (settled)
            return
        settled = true
        if (mainWindow.xmlHttpRequest === request)
            mainWindow.timeoutTimer.stop()
        const status = request.status
        if (status === 0)
            return
        if (status >= 200 && status <= 299) {
            let answer = null
            try {
                answer = JSON.parse(request.responseText)
            } catch (e) {
                console.warn("Portal link: the answer to " + authPath + " is not JSON")
            }
            if (answer !== null && typeof answer === "object" && answer.url !== undefined && answer.url !== null) {
                app.openUrl(String(answer.url))
                return
            }
        }
        openFallback(fallBack, app)
    })
    request.error.connect(function() {
        if (settled)
            return
        settled = true
        if (mainWindow.xmlHttpRequest === request)
            mainWindow.timeoutTimer.stop()
        openFallback(fallBack, app)
    })
    main.timeoutTimer.restart()
    if (!request.send()) {
        settled = true
        main.timeoutTimer.stop()
        console.warn("Portal link: the request to " + authPath + " could not be sent")
        openFallback(fallBack)
    }
}

function handleUserMessagesAction(action) {
    if (action === null || typeof action !== "object") {
        console.warn("User message action is not an object")
        return
    }
    if (action.event !== undefined && action.event !== null)
        AppController.track(String(action.event), action.event_params ? action.event_params : {})

    switch (action.type) {
    case "open_url": {
        const url = action.url
        if (typeof url !== "string" || url === "") {
            console.warn("User message action open_url without url")
            return
        }
        if (action.authenticated_path !== undefined && action.authenticated_path !== null) {
            let path = String(action.authenticated_path)
            const query = url.indexOf("?")
            if (query !== -1)
                path += encodeURIComponent(url.substring(query))
            openAuthenticatedUrl(path, url)
        } else {
            AppController.openUrl(url)
        }
        return
    }
    case "start_tutorial":
        if (action.tutorial !== "main")
            return
        if (typeof showInitialTutorialModal === "function")
            showInitialTutorialModal()
        else
            main.startTutorial()
        return
    case "switch_page": {
        const page = action.page
        if (typeof page !== "string" || !Object.prototype.hasOwnProperty.call(switchablePages, page)) {
            console.warn("User message action switch_page to an unknown page: " + page)
            return
        }
        let data = action.page_params === undefined ? null : action.page_params
        if (page === "GamePage") {
            const appId = data ? data.appId : undefined
            if (typeof getPageParameters === "function")
                data = getPageParameters(appId)
            else if (GamePageController.getAppInfoById)
                data = GamePageController.getAppInfoById(appId)
            else
                data = null
            if (!data || data.appId === undefined) {
                console.warn("User message action switch_page to an unknown game: " + appId)
                return
            }
        }
        pagesLoader.navigate(switchablePages[page], page, data)
        return
    }
    case "no_action":
        return
    default:
        console.warn("Unknown action type: " + action.type)
    }
}

import QtQuick
import QtTest
import quorvan

// The main window against stand-ins: its size rule, start-up, closing, and the signed-in frame.
WindowTestCase {
    id: testCase
    name: "Main"

    property var warnings: []

    function init() {
        failOnWarning(/.*/)
        resetWindowStandIns()
        connectionsModel.names = []
    }

    function makeMain() {
        const window = createTemporaryObject(mainComponent, testCase)
        verify(window, "Main.qml loads")
        return window
    }

    // The window brings the interface face's bold: a title set in "Bold", bold or weight 600
    // draws in it, wider than the regular face, not in the regular face's shapes.
    function test_boldTitlesDrawInTheBoldFace_data() {
        return [
            {tag: "style name Bold", font: "font.styleName: \"Bold\"; font.weight: 600"},
            {tag: "bold", font: "font.bold: true"},
            {tag: "weight 600", font: "font.weight: 600"},
            {tag: "weight 700", font: "font.weight: 700"},
        ]
    }
    function test_boldTitlesDrawInTheBoldFace(data) {
        const window = makeMain()
        if (Qt.fontFamilies().indexOf("Ubuntu") === -1)
            skip("The interface's fonts were not fetched at set-up (scripts/fonts.sh)")
        if (testHost.resourceExists("qrc:/qt/qml/quorvan/content/fonts/Ubuntu-Bold.standin"))
            skip("The fonts were made before the bold face: run scripts/fonts.sh again")
        const line = font => Qt.createQmlObject("import QtQuick; Text { text: \"Hardware-Informationen\"; "
                                                + "font.family: \"Ubuntu\"; font.pixelSize: 24; " + font + " }",
                                                window.contentItem)
        const regular = line("")
        const bold = line(data.font)
        const wider = bold.contentWidth / regular.contentWidth
        verify(wider > 1.04, "the bold line is " + wider.toFixed(3) + " times the regular one")
        regular.destroy()
        bold.destroy()
    }

    // A dialog over the home page dims the whole window: nothing of the page, the side bar or the
    // navigation bar stays bright above the dimming (white under it is about a third as bright).
    // A dimmed dialog dims everything else in the window, a toast on show too (its white title
    // stays no bright line over the cover).
    function test_aDialogDimsTheWholeHomePage_data() {
        return [{tag: "the page alone", seconds: -1},
                {tag: "under the alert's toast", seconds: 0},
                {tag: "under a passing toast", seconds: 30}]
    }
    function test_aDialogDimsTheWholeHomePage(data) {
        ignoreWarning("This plugin does not support propagateSizeHints()")
        const window = makeMain()
        window.isLogged = true
        window.isNetworkmapFinished = true
        window.resizeAspectRatio = 1
        window.show()
        const pages = findChild(window, "pagesLoader")
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        tryCompare(pages, "currentPage", "HomePage")
        tryCompare(pages, "x", 0)
        if (data.seconds >= 0) {
            window.showToast("Maintenance", "info", data.seconds, false, "", "Frankfurt bridges restart at 03:00 UTC.")
            const toast = findChild(window, data.seconds > 0 ? "toastMessageAutoHide" : "toastMessage")
            tryVerify(() => toast.visible && toast.item && toast.item.visible, 2000, "the toast shows")
        }
        const confirmation = findChild(window, "dialogConfirmation")
        confirmation.active = true
        tryVerify(() => confirmation.item && confirmation.item.opened)
        verify(window.overlay)
        const dialog = confirmation.item
        const frame = findChild(window, "frame")
        waitForRendering(frame)
        const picture = grabImage(frame)
        let brightest = 0
        let where = ""
        for (let y = 2; y < frame.height - 2; y += 3) {
            for (let x = 2; x < frame.width - 2; x += 3) {
                if (x >= dialog.x - 2 && x < dialog.x + dialog.width + 2 && y >= dialog.y - 2
                        && y < dialog.y + dialog.height + 2)
                    continue
                const c = picture.pixel(x, y)
                const level = Math.max(c.r, c.g, c.b)
                if (level > brightest) {
                    brightest = level
                    where = x + "," + y
                }
            }
        }
        verify(brightest < 0.4, "bright at " + where + ": " + brightest)
    }

    // The signed-in window on its home page.
    function signedInHome() {
        ignoreWarning("This plugin does not support propagateSizeHints()")
        const window = makeMain()
        window.isLogged = true
        window.isNetworkmapFinished = true
        window.show()
        const pages = findChild(window, "pagesLoader")
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        tryCompare(pages, "currentPage", "HomePage")
        return window
    }

    // The services' alert counts as read only when its user closes it: the tour's closing of
    // every toast, a newer toast in its place or another toast's cross tell nothing.
    function test_theAlertIsReadOnlyWhenItsUserClosesIt() {
        const window = signedInHome()
        const toast = findChild(window, "toastMessage")
        const closeShown = () => {
            tryVerify(() => toast.visible && toast.item && toast.item.visible, 2000, "the toast shows")
            mouseClick(findChild(toast.item, "toastClose"))
            tryVerify(() => !toast.active, 2000, "the cross closes the toast")
        }
        ErrorInterface.reset()
        ErrorInterface.displayToast("Maintenance", "Frankfurt bridges restart at 03:00 UTC.", "info")
        tryVerify(() => toast.visible && toast.item, 2000, "the alert shows")
        window.closeToasts()
        ErrorInterface.displayToast("Maintenance", "Frankfurt bridges restart at 03:00 UTC.", "info")
        window.showToast("Routes applied", "success", 0)
        closeShown()
        compare(ErrorInterface.calls, [], "an alert closed for the tour, or replaced, was never read")
        ErrorInterface.displayToast("Maintenance", "Frankfurt bridges restart at 03:00 UTC.", "info")
        closeShown()
        compare(ErrorInterface.calls, ["alertRead"])
    }

    function test_scaleRule_data() {
        return [
            {tag: "unset, 1920 wide", setting: -1, screen: 1920, factor: 1, diagram: 1},
            {tag: "unset, 1600 wide", setting: -1, screen: 1600, factor: 0.75, diagram: 0.85},
            {tag: "large on a small screen", setting: 0, screen: 1280, factor: 1, diagram: 1},
            {tag: "compact on a big screen", setting: 1, screen: 2560, factor: 0.75, diagram: 0.85},
            {tag: "any other value is compact", setting: 7, screen: 2560, factor: 0.75, diagram: 0.85},
        ]
    }
    function test_scaleRule(data) {
        const window = makeMain()
        compare(window.scaleFor(data.setting, data.screen, 0.75), data.factor)
        compare(window.scaleFor(data.setting, data.screen, 0.85), data.diagram)
    }

    function test_firstStartStoresTheChosenSizeOnce() {
        AppController.applicationWindowSize = -1
        const window = makeMain()
        const expected = Screen.width < 1920 ? 1 : 0
        compare(AppController.applicationWindowSize, expected)
        tryCompare(window, "width", expected === 0 ? 1440 : 1080)
        verify(Math.abs(window.height - window.width * 9 / 16) < 1, "16:9")
        // The stored choice now rules, whatever the screen.
        AppController.applicationWindowSize = 0
        tryCompare(window, "resizeAspectRatio", 1)
        compare(window.width, 1440)
        compare(window.height, 810)
        // The compact window is the 1080 x 608 the Window Size box names, not 607.5 cut to 607.
        AppController.applicationWindowSize = 1
        tryCompare(window, "resizeAspectRatio", 0.75)
        compare(window.width, 1080)
        compare(window.height, 608)
    }

    function test_minimizedStartHidesTheWindow() {
        LoginController.startMinimized = true
        const window = createTemporaryObject(mainComponent, testCase, {visible: true})
        verify(!window.visible)
    }

    function test_closing_data() {
        return [
            {tag: "minimise on close", minimize: true, hidden: true, quit: 0},
            {tag: "quit on close", minimize: false, hidden: false, quit: 1},
        ]
    }
    function test_closing(data) {
        GeneralSettingsController.minimizeQuorvan = data.minimize
        const window = makeMain()
        window.show()
        window.close()
        // Hidden behind the tray icon, or in the taskbar where the desktop has no tray: never
        // out of the user's reach.
        const trayShown = window.trayIcon.icon.available
        compare(!window.visible, data.hidden && trayShown)
        compare(window.visibility === Window.Minimized, data.hidden && !trayShown)
        compare(LoginController.calls.filter(c => c === "onCloseRequested").length, data.quit)
    }

    // A controller's member written by name: a name it lacks throws rather than passing unseen.
    function test_setControllerProperty() {
        const window = makeMain()
        window.setControllerProperty(GamePageController, "appId", 7)
        compare(GamePageController.appId, 7)
        window.setControllerProperty(GamePageController.fsSelectionController, "serversFilter", "")
        compare(GamePageController.fsSelectionController.serversFilter, "")
        let error = ""
        try {
            window.setControllerProperty(GamePageController, "appID", 8)
        } catch (e) {
            error = e.message
        }
        verify(error.indexOf("has no property \"appID\"") !== -1, error)
        verify(!("appID" in GamePageController), "nothing added")
        compare(GamePageController.appId, 7)
        error = ""
        try {
            window.setControllerProperty(null, "appId", 8)
        } catch (e) {
            error = e.message
        }
        verify(error.indexOf("no controller") !== -1, error)
    }

    function test_isAppActive() {
        const window = makeMain()
        verify(!window.isAppActive("Game"))
        connectionsModel.names = ["Other", "Game"]
        verify(window.isAppActive("Game"))
        verify(!window.isAppActive("game"))
    }

    function test_timeoutAbortsThePendingRequest() {
        const window = makeMain()
        let aborted = false
        window.xmlHttpRequest = {abort: function() { aborted = true }}
        window.timeoutTimer.interval = 1
        window.timeoutTimer.start()
        tryVerify(() => aborted, 1000, "the time-out aborts the request")
    }

    // A portal link from a page of the window: the snack bar's link gives up waiting, once, and
    // its markup is let through only for the link's own wait text.
    function test_portalLinkSnackBar() {
        ProfileController.reset()
        const window = makeMain()
        const pages = findChild(window, "pagesLoader")
        tryCompare(pages, "status", Loader.Ready)
        // A page of the window's page stack, so that the scripts find the window through it.
        pages.setSource(Qt.resolvedUrl("ScriptsCaller.qml"))
        tryCompare(pages, "status", Loader.Ready)
        pages.item.openPortal("/v1/sso", "https://fallback.example/?a=1&b=2")
        compare(ProfileController.requests.length, 1)
        const request = ProfileController.requests[0]
        compare(request.sends, 1)
        verify(window.timeoutTimer.running)
        const snackBar = findChild(window, "snackBarComponent")
        tryVerify(() => snackBar.item !== null, 1000, "the snack bar shows")
        const aux = findChild(snackBar.item, "toastAuxText")
        verify(aux)
        compare(aux.textFormat, Text.StyledText)
        aux.linkActivated("https://elsewhere.example/")
        compare(AppController.openedUrls, ["https://fallback.example/?a=1&b=2"], "the fallback, not the link's text")
        compare(request.aborts, 1)
        verify(!window.timeoutTimer.running)
        verify(!window.isSnackBarComponentVisible)
        window.proceedWithoutAutoLogin()
        compare(AppController.openedUrls.length, 1, "once")

        window.showToast("Note", "info", 0, true, "", "<a href=\"https://elsewhere.example/\">here</a>")
        tryVerify(() => snackBar.item !== null, 1000, "the snack bar shows")
        compare(findChild(snackBar.item, "toastAuxText").textFormat, Text.PlainText)
    }

    // A snack bar that comes while a side panel (the scanner's history, say) is open draws over
    // the panel, not under it.
    function test_snackBarOverAnOpenSidePanel() {
        const window = makeMain()
        const panel = Qt.createQmlObject("import quorvan; SidePanel { modal: false }", window.contentItem)
        panel.width = window.width
        panel.height = window.height
        panel.open()
        tryCompare(panel, "opened", true)
        window.showToast("Export completed!", "success", 5, true, "", "Scanner result saved as PNG.")
        const snackBar = findChild(window, "snackBarComponent")
        tryVerify(() => snackBar.item !== null, 1000, "the snack bar shows")
        // It fades in: looked at once it is whole, and until a drawn frame shows it.
        tryVerify(() => snackBar.item.opacity === 1, 5000, "the snack bar has faded in")
        const root = window.contentItem.parent
        const at = snackBar.mapToItem(root, 3, snackBar.height / 2)
        let seen = ""
        tryVerify(() => {
            seen = String(grabImage(root).pixel(at.x, at.y))
            return Qt.colorEqual(seen, Theme.input)
        }, 5000, "the snack bar's ground, not the panel's")
        panel.destroy()
    }

    // The portal link's snack bar draws its glyph, its two lines, its cross and its progress bar
    // apart from one another and inside the bar, at both window sizes and in a longer language.
    function test_portalSnackBarPartsKeepApart_data() {
        return [
            {tag: "large, English", scale: 1, locale: ""},
            {tag: "compact, English", scale: 0.75, locale: ""},
            {tag: "large, German", scale: 1, locale: "de_DE"},
            {tag: "compact, German", scale: 0.75, locale: "de_DE"},
            {tag: "long main line", scale: 1, locale: "",
             title: "Could not sign in with your account: the provider refused the request",
             aux: "Try again in a few minutes.", crossOverLine: true},
            // A bar without a second line first: the next bar starts with its texts.
            {tag: "after a one-line bar, large", scale: 1, locale: "", before: ["Settings reset sucessfully."],
             title: "Routes applied successfully!", aux: "Start the game and enjoy a stable connection."},
            {tag: "after a one-line bar, compact", scale: 0.75, locale: "", before: ["Window Size changed"],
             title: "Routes applied successfully!", aux: "Start the game and enjoy a stable connection."},
            // The run's first bar: nothing before it gave the bar a glyph.
            {tag: "first bar of the run", scale: 1, locale: "", first: true,
             title: "Routes applied successfully!", aux: "Start the game and enjoy a stable connection."},
        ]
    }
    function test_portalSnackBarPartsKeepApart(data) {
        ProfileController.reset()
        if (data.locale !== "")
            verify(languageSwitch.use(data.locale))
        try {
            const window = makeMain()
            window.resizeAspectRatio = data.scale
            window.show()
            const pages = findChild(window, "pagesLoader")
            tryCompare(pages, "status", Loader.Ready)
            pages.setSource(Qt.resolvedUrl("ScriptsCaller.qml"))
            tryCompare(pages, "status", Loader.Ready)
            const show = () => data.title ? window.showToast(data.title, data.before || data.first ? "success" : "error",
                                                             5, true, "", data.aux)
                                          : pages.item.openPortal("/v1/sso", "https://fallback.example/")
            // A second notice makes a fresh bar that starts with the first one's texts.
            if (!data.first) {
                if (data.before)
                    window.showToast(data.before[0], "success", 4, true)
                else
                    show()
                const first = findChild(window, "snackBarComponent")
                tryVerify(() => first.item !== null, 1000, "the first snack bar shows")
                waitForRendering(first.item)
            }
            show()
            const loader = findChild(window, "snackBarComponent")
            tryVerify(() => loader.item !== null, 1000, "the snack bar shows")
            const bar = loader.item
            if (data.locale !== "")
                verify(findChild(bar, "toastText").text !== "Authenticating your access", "translated")
            if (data.title && !data.before && !data.first)
                verify(findChild(bar, "toastText").lineCount > 1, "the main line wraps")
            waitForRendering(bar)
            // What each part draws, in the bar's coordinates: a text's painted lines, not its box.
            const drawn = name => {
                const item = findChild(bar, name)
                verify(item && item.visible, name + " shows")
                const at = item.mapToItem(bar, 0, 0)
                const painted = item.paintedHeight !== undefined
                return {name: name, x: at.x, y: at.y,
                        width: painted ? item.paintedWidth : item.width,
                        height: painted ? Math.max(item.height, item.paintedHeight) : item.height}
            }
            const parts = ["snackBarIcon", "toastText", "toastAuxText", "snackBarClose", "snackBarProgress"].map(drawn)
            for (const part of parts) {
                verify(part.x >= 0 && part.y >= 0 && part.x + part.width <= bar.width + 0.5
                       && part.y + part.height <= bar.height + 0.5,
                       part.name + " " + JSON.stringify(part) + " lies inside the bar " + bar.width + "x" + bar.height)
            }
            for (let i = 0; i < parts.length; ++i) {
                for (let j = i + 1; j < parts.length; ++j) {
                    const a = parts[i], b = parts[j]
                    // The bar's close cross hangs over the right end of a main line that fills the
                    // width; the lines themselves must still keep apart.
                    if (data.crossOverLine && a.name === "toastText" && b.name === "snackBarClose")
                        continue
                    const apart = a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5
                                  || a.y + a.height <= b.y + 0.5 || b.y + b.height <= a.y + 0.5
                    verify(apart, a.name + " " + JSON.stringify(a) + " draws over " + b.name + " " + JSON.stringify(b))
                }
            }
        } finally {
            languageSwitch.reset()
        }
    }

    function test_mainScreenShownOncePerSignIn() {
        const window = makeMain()
        compare(LoginController.calls.indexOf("mainScreenShown"), -1, "not before sign-in")
        window.isLogged = true
        compare(LoginController.calls.filter(c => c === "mainScreenShown").length, 1)
        window.isSidebarNavbarVisible = false
        window.isSidebarNavbarVisible = true
        compare(LoginController.calls.filter(c => c === "mainScreenShown").length, 2, "again after the next sign-in")
    }

    function test_devModeStartsSignedIn() {
        LoginController.devMode = true
        const window = makeMain()
        verify(window.isLogged)
        compare(LoginController.calls.filter(c => c === "mainScreenShown").length, 1)
    }

    Component {
        id: overlayStandIn
        Window {
            width: 200
            height: 40
        }
    }

    // Ctrl+O shows the in-game overlay window, and hides it again, in developer mode only.
    function test_overlayShortcut_data() {
        return [{tag: "developer mode", dev: true}, {tag: "developer mode off", dev: false}]
    }
    function test_overlayShortcut(data) {
        LoginController.devMode = data.dev
        const hud = createTemporaryObject(overlayStandIn, testCase)
        const window = createTemporaryObject(mainComponent, testCase, {visible: true, overlayWindow: hud})
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the main window has the keys")
        verify(!hud.visible)
        keySequence("Ctrl+O")
        tryCompare(hud, "visible", data.dev)
        if (!data.dev)
            return
        window.requestActivate()
        tryVerify(() => window.active, 5000, "the main window has the keys again")
        keySequence("Ctrl+O")
        tryCompare(hud, "visible", false)
    }

    function test_trayKeepsBalloonsWithoutATray() {
        const window = makeMain()
        window.trayIcon.showMessage("Title", "Text")
        compare(window.trayIcon.lastMessage.title, "Title")
        compare(window.trayIcon.lastMessage.text, "Text")
    }

    // A message that comes while the busy cover is up waits for it to go, so that the cover's
    // ring and status are never drawn over its picture.
    function test_aMessageWaitsForTheBusyCover() {
        const window = signedInHome()
        const cover = findChild(window, "blurComponent")
        const notices = findChild(window, "notificationsDialog")
        notices.pictureSchemes = ["file"]
        BlurInterface.displayBlur("Starting Proxy", "")
        tryVerify(() => cover.active, 2000, "the busy cover shows")
        ErrorInterface.userMessageAdded(7, {"id": 7, "timestamp": 1, "type": "dialog", "content_type": "image_url",
                                            "content": Qt.resolvedUrl("fixtures/landscape.png").toString()})
        compare(notices.notifications.length, 1, "the message is queued")
        verify(!notices.visible, "no message opens under the busy cover")
        BlurInterface.hideBlur()
        tryVerify(() => !cover.active, 2000, "the busy cover goes")
        tryVerify(() => notices.opened, 2000, "the message shows once the cover has gone")
        compare(notices.currentNotification.id, 7)
    }

    // The notice of new messages after a sign-in that completed while minimised: timed by the
    // window, since the loading screen that asks for it is gone by then.
    function test_trayNoticeOfNewMessages_data() {
        return [
            {tag: "no message", count: 0, notice: null},
            {tag: "one message", count: 1, notice: {"title": "There is a new message for you", "text": "1 new message"}},
            {tag: "three messages", count: 3, notice: {"title": "There is a new message for you", "text": "3 new messages"}},
        ]
    }
    function test_trayNoticeOfNewMessages(data) {
        const window = makeMain()
        const timer = findChild(window, "timerSystemTrayNotification")
        verify(timer)
        compare(timer.interval, 5000)
        timer.interval = 1
        window.notificationsLength = data.count
        window.startTrayNotification()
        tryVerify(() => !timer.running, 1000, "the timer fires")
        compare(window.trayIcon.lastMessage, data.notice)
    }

    // The kit's requests through Shell reach the window, and the window's states reach the kit.
    function test_kitShell_data() {
        return [
            {tag: "a pop-up dims the window", ask: () => Shell.overlayRequested(true), property: "overlay", value: true},
            {tag: "and no longer", before: w => w.overlay = true, ask: () => Shell.overlayRequested(false),
             property: "overlay", value: false},
            {tag: "the snack bar closes", before: w => w.isSnackBarComponentVisible = true,
             ask: () => Shell.snackBarCloseRequested(), property: "isSnackBarComponentVisible", value: false},
            {tag: "the auto-hiding toast closes", before: w => w.isToastAutoHideVisible = true,
             ask: () => Shell.autoHideToastCloseRequested(), property: "isToastAutoHideVisible", value: false},
            {tag: "a snack bar shows", ask: () => Shell.toastRequested("Language changed", "success", 4, true),
             property: "isSnackBarComponentVisible", value: true},
            {tag: "the messages are counted", ask: () => Shell.notificationsCounted(3), property: "notificationsLength",
             value: 3},
            {tag: "the compact size", before: w => w.resizeAspectRatio = 1, ask: () => Shell.scaleRequested(0.75),
             property: "resizeAspectRatio", value: 0.75},
            {tag: "a page opens with its data",
             ask: () => Shell.pageRequested("../content/views/HomePage/HomePage.qml", "HomePage", {"appId": 7}),
             read: w => {
                 const last = findChild(w, "pagesLoader").lastEntry()
                 return last.pageName + " " + last.pageSource + " " + JSON.stringify(last.data)
             },
             value: "HomePage views/HomePage/HomePage.qml {\"appId\":7}"},
            {tag: "a tray notice", ask: () => Shell.trayNoticeRequested("There is a new message for you", "1 new message"),
             read: w => JSON.stringify(w.trayIcon.lastMessage),
             value: JSON.stringify({"title": "There is a new message for you", "text": "1 new message"})},
        ]
    }
    function test_kitShell(data) {
        const window = makeMain()
        if (data.before)
            data.before(window)
        data.ask()
        if (data.read)
            tryVerify(() => data.read(window) === data.value, 5000, data.read(window))
        else
            tryCompare(window, data.property, data.value)
    }

    function test_kitShellStates() {
        GeneralSettingsController.minimizeQuorvan = false
        const window = makeMain()
        window.show()
        tryCompare(Shell, "visibility", window.visibility)
        window.blur = true
        window.isTutorialRunning = true
        verify(Shell.blur)
        verify(Shell.tutorialRunning)
        window.blur = false
        window.isTutorialRunning = false
        verify(!Shell.blur)
        verify(!Shell.tutorialRunning)
        Shell.closeRequested()
        compare(LoginController.calls.filter(c => c === "onCloseRequested").length, 1, "the window closes")
    }
}

import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The application window: frameless, scaled as one piece by resizeAspectRatio, holding the
// page stack, the dialogs, the notices and the busy cover. Screens reach it through the id
// `main` that Root gives it.
ApplicationWindow {
    id: main

    enum OnboardingState { NotShown = 0, SurveyDone = 1, SurveySent = 2 }

    // The stored size choice: -1 none yet (the screen decides), 0 large, anything else compact.
    // Only Ctrl+W replaces the rule, until the next start.
    function scaleFor(setting, screenWidth, compact) {
        if (setting === -1 || setting === undefined)
            return screenWidth < 1920 ? compact : 1
        return setting === 0 ? 1 : compact
    }

    // The in-game overlay window (Root's `hud`), shown and hidden by Ctrl+O in developer mode.
    property Window overlayWindow: null
    property real resizeAspectRatio: scaleFor(AppController.applicationWindowSize, Screen.width, 0.75)
    property real resizeAspectRatioDiagram: scaleFor(AppController.applicationWindowSize, Screen.width, 0.85)
    Behavior on resizeAspectRatio { NumberAnimation { duration: 100 } }
    // The kit takes the scale and the icons' face from the theme.
    Binding { target: Theme; property: "scale"; value: main.resizeAspectRatio }
    Binding { target: Theme; property: "iconFont"; value: main.fontAwesome }
    // The kit knows the window through Shell: the states it reads, the requests it makes.
    Binding { target: Shell; property: "blur"; value: main.blur }
    Binding { target: Shell; property: "tutorialRunning"; value: main.isTutorialRunning }
    Binding { target: Shell; property: "visibility"; value: main.visibility }
    Binding { target: Shell; property: "sideBarWidth"; value: sidebar.visible ? sidebar.width : 0 }
    Binding {
        target: Shell
        property: "topBarBottom"
        value: navbarLoader.visible && navbarLoader.height > 0 ? navbarLoader.mapToItem(null, 0, navbarLoader.height).y : 0
    }
    Connections {
        target: Shell
        // A pop-up that closes leaves the cover to a dimmed dialog still open (the removed
        // region's notice that came while the services' messages were up).
        function onOverlayRequested(shown) {
            main.overlay = shown || modalDialogForErrorInterface.active
                    || modalRegionRemovedDialog.noticeOpen
        }
        function onToastRequested(message, severity, seconds, snackBar) { main.showToast(message, severity, seconds, snackBar) }
        function onSnackBarCloseRequested() { main.isSnackBarComponentVisible = false }
        function onAutoHideToastCloseRequested() { main.isToastAutoHideVisible = false }
        function onNotificationsCounted(count) { main.notificationsLength = count }
        function onScaleRequested(scale) { main.resizeAspectRatio = scale }
        function onMinimizeRequested() { main.showMinimized() }
        function onCloseRequested() { main.close() }
        function onProceedWithoutAutoLoginRequested() { main.proceedWithoutAutoLogin() }
        function onPageRequested(source, name, data) { pagesLoader.navigate(source, name, data) }
        function onTrayNoticeRequested(title, text) { tray.showMessage(title, text) }
    }

    property bool isLogged: LoginController.isDevMode()
    property bool isSidebarNavbarVisible: true
    readonly property bool isUiVisible: isLogged && isSidebarNavbarVisible
    property bool isNetworkmapFinished: false
    property int radiusWindow: Theme.radiusWindow
    property int mainMinimumWidth: 720
    property bool blur: false
    property bool overlay: false
    property bool isToastVisible: false
    property bool isToastAutoHideVisible: false
    property bool isSnackBarComponentVisible: false
    property var toastMessage: toastMessageLoader
    property bool isTutorialStarted: OnBoardingController.isOnboardingInProgress
    property bool isTutorialRunning: false
    property int onboardingStep: 0
    readonly property bool isAnimationRunning: pagesLoader.progress < 1
    readonly property string sidebarState: sidebar.state
    property bool resetRouteSettings: false
    property bool continentSetted: false
    property int finalServerId: 0
    property var serversUnavailable: []
    property bool pendingAsiaAutomaticFSDialog: false
    property bool bannerCarouselVisible: true
    property bool userClosedBanner: false
    property int notificationsLength: 0
    property bool autoLoginEnabled: true
    property bool needsUpdate: false
    property string fallbackUrl: ""
    property var xmlHttpRequest: undefined
    property bool hideAuthSnackBar: false
    property int currentTabIndexDiagnosticsPage: 0

    property alias modalDialog: modalDialogForErrorInterface
    property alias timeoutTimer: timeoutTimer
    property alias fontAwesome: fontAwesomeLoader.name
    property alias fontAwesomeClassicRegular: fontAwesomeClassicRegular.name
    property alias fontAwesomeBrandsRegular: fontAwesomeBrandsRegular.name
    property alias fontAwesomeCustomQuorvan: fontAwesomeCustomQuorvan.name

    // The interface's fonts: loading registers their families ("Ubuntu") for every text. One
    // icon font of our own holds the solid and regular icons and our own glyphs.
    FontLoader { id: ubuntuFont; source: "fonts/Ubuntu-Regular.ttf" }
    FontLoader { source: "fonts/Ubuntu-Light.ttf" }
    FontLoader { source: "fonts/Ubuntu-Bold.ttf" }
    FontLoader { id: fontAwesomeLoader; source: "fonts/Quorvan-Icons.ttf" }
    FontLoader { id: fontAwesomeClassicRegular; source: "fonts/Quorvan-Icons-Regular.ttf" }
    FontLoader { id: fontAwesomeCustomQuorvan; source: "fonts/Quorvan-Icons.ttf" }
    FontLoader { id: fontAwesomeBrandsRegular; source: "fonts/Font-Awesome-Free-Brands.ttf" }

    // Sign-in shown once per sign-in: the back end starts the user's messages and alerts then.
    property bool mainScreenReported: false

    // From a sign-in's start to its failure or the logout: the later maps' cover and the home
    // page's type are made meanwhile, hidden, between the frames of the wait, so that the
    // sign-in's completion has less to make (the loading page finds its picture decoded).
    property bool signInUnderWay: false
    property var homePageType: null
    Connections {
        target: LoginController
        function onLoginStarted() {
            main.signInUnderWay = true
            if (!main.homePageType)
                main.homePageType = Qt.createComponent("views/HomePage/HomePage.qml", Component.Asynchronous)
        }
        function onLoginFailed() {
            main.signInUnderWay = false
        }
        function onLoggedOut() {
            main.signInUnderWay = false
            main.homePageType = null
        }
    }

    signal updateOnBoardingDisableButton(bool newValue)

    flags: Qt.Window | Qt.FramelessWindowHint
    // Arabic reads from right to left: anchors, rows, layouts and views mirror for it, and texts
    // align to the right.
    readonly property bool rightToLeft: Theme.rightToLeft
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    color: Theme.transparent
    visible: true
    title: "Quorvan"
    width: 1440 * resizeAspectRatio
    // 16:9 in whole pixels: the compact 1080 wide window is the 608 high its size box names,
    // not 607.5, which the window system would cut to 607.
    height: Math.round(width * 9 / 16)

    // Writing a name a controller lacks would only add a JavaScript property to its wrapper and
    // change nothing: a misspelt name throws instead, which the tests see.
    function setControllerProperty(object, name, value) {
        if (!object)
            throw new TypeError("setControllerProperty: no controller for \"" + name + "\"")
        if (!(name in object))
            throw new TypeError("setControllerProperty: " + object + " has no property \"" + name + "\"")
        object[name] = value
    }

    // The portal's sign-in request of the shared scripts: made and signed in C++, so the token
    // never reaches the interface.
    function makeXMLHttpRequest() {
        main.xmlHttpRequest = ProfileController.makePortalRequest()
        return main.xmlHttpRequest
    }

    // The game of the page shown, the one the game page controller must hold; -1 off a game.
    function shownGameId() {
        const page = pagesLoader.currentPage
        const gameOf = shown => shown && shown.appId !== undefined ? shown.appId : -1
        return page === "GamePage" || page === "RegionSelection" ? gameOf(pagesLoader.item) : -1
    }

    function isAppActive(name) {
        for (let i = 0; i < connectionsModel.rowCount(); ++i) {
            if (connectionsModel.data(connectionsModel.index(i, 0)) === name)
                return true
        }
        return false
    }

    function startTutorial() {
        closeToasts()
        if (!main.isTutorialStarted)
            OnBoardingController.step = 0
        pagesLoader.createFTUE()
    }

    function closeToasts() {
        main.isToastAutoHideVisible = false
        toastMessageAutoHide.active = false
        main.isToastVisible = false
        toastMessageLoader.active = false
        main.isSnackBarComponentVisible = false
        // Closed unread: the alert comes again at the next start.
        main.toastIsAlert = false
    }

    // Where showToast puts a toast: the notice's texts and colours, at the top of the page area
    // right of the side bar. The toast in it is made afresh for every notice.
    component ToastLoader: Loader {
        property string message: ""
        property string buttonMessage: ""
        property string iconSource: ""
        property string color: ""
        property string borderColor: ""
        property string iconColor: ""
        property string auxMessage: ""
        active: false
        height: 84 * main.resizeAspectRatio
        y: parent.height * 0.1
        // Beside the side bar, which a mirrored window has at its right.
        x: Theme.rightToLeft ? 36 : sidebar.width + 36
        width: parent.width - sidebar.width - 72
    }

    readonly property var toastPalette: ({
        "success": {"color": Theme.successFg, "bg": Theme.successBg, "icon": "\uf00c"},
        "warning": {"color": Theme.warningFg, "bg": Theme.warningBg, "icon": "\uf06a"},
        "error": {"color": Theme.errorFg, "bg": Theme.errorBg, "icon": "\uf057"},
        "info": {"color": Theme.infoFg, "bg": Theme.infoBg, "icon": "\uf06a"}
    })
    property var toastButtonCallback: null
    // The persistent toast shows the services' alert: its cross tells them the alert was read.
    property bool toastIsAlert: false
    property string toastAuxMessage: ""
    // A toast's action runs the callback its notice came with, and the toast stays.
    function runToastButtonCallback() {
        const callback = main.toastButtonCallback
        if (typeof callback === "function")
            callback()
    }

    function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick) {
        autohideTimeoutSec = autohideTimeoutSec === undefined ? 0 : autohideTimeoutSec
        isSnackBar = isSnackBar === undefined ? false : isSnackBar
        buttonMessage = buttonMessage === undefined ? "" : buttonMessage
        auxMessage = auxMessage === undefined ? "" : auxMessage
        customIcon = customIcon === undefined ? "" : customIcon
        onButtonClick = onButtonClick === undefined ? null : onButtonClick
        const look = toastPalette[severity] || toastPalette["info"]
        const icon = customIcon !== "" ? customIcon : look.icon

        toastMessageLoader.active = false
        toastMessageAutoHide.active = false
        main.isToastVisible = false
        main.isToastAutoHideVisible = false
        main.isSnackBarComponentVisible = false
        main.toastIsAlert = false

        if (isSnackBar) {
            snackBarComponent.auxIsLink = main.fallbackUrl !== "" && auxMessage === authWaitText(main.fallbackUrl)
            snackBarComponent.message = contentString
            snackBarComponent.buttonMessage = buttonMessage
            snackBarComponent.iconSource = icon
            snackBarComponent.autohideTimeoutSec = autohideTimeoutSec
            snackBarComponent.severity = severity
            snackBarComponent.auxMessage = auxMessage
            // Made with its texts: a glyph that came after the bar was laid out drew over its lines.
            main.isSnackBarComponentVisible = true
            return
        }
        const target = autohideTimeoutSec > 0 ? toastMessageAutoHide : toastMessageLoader
        target.message = contentString
        target.buttonMessage = buttonMessage
        target.iconSource = icon
        target.color = look.bg
        target.borderColor = look.color
        target.iconColor = look.color
        target.auxMessage = auxMessage
        main.toastAuxMessage = auxMessage
        main.toastButtonCallback = onButtonClick
        if (autohideTimeoutSec > 0) {
            main.isToastAutoHideVisible = true
            toastMessageAutoHide.autohideTimeoutSec = autohideTimeoutSec
            toastMessageAutoHide.severity = severity
            toastMessageAutoHide.active = true
        } else {
            main.isToastVisible = true
            toastMessageLoader.active = true
        }
    }

    // The portal link's snack bar: its one link is the fallback, escaped like any outside text.
    function authWaitText(fallBack) {
        return qsTr("Please wait or <a href=\"%1\"> proceed without auto-login </a>").arg(Scripts.escapeHtml(fallBack))
    }

    // The user gives up waiting for the portal: the request ends without opening anything and
    // the fallback opens, once.
    function proceedWithoutAutoLogin() {
        timeoutTimer.stop()
        const url = main.fallbackUrl
        main.fallbackUrl = ""
        main.isSnackBarComponentVisible = false
        if (main.xmlHttpRequest && main.xmlHttpRequest.readyState !== 4)
            main.xmlHttpRequest.abort()
        if (url !== "")
            AppController.openUrl(url)
    }

    function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
        if (popOverCSAT.visible)
            return
        popOverCSAT.connectionId = connectionId
        popOverCSAT.appName = appName
        popOverCSAT.appIcon = appIcon
        popOverCSAT.expanded = expanded
        popOverCSAT.openCSAT = true
    }

    // One removed-region notice at a time: while one is open the queue waits for its close.
    function showModalRegionRemovedComponent() {
        if (main.serversUnavailable.length === 0 || modalRegionRemovedDialog.active)
            return
        const next = main.serversUnavailable[0]
        modalRegionRemovedDialog.appName = next.appName
        modalRegionRemovedDialog.category = next.appCategory
        modalRegionRemovedDialog.appId = next.appId
        modalRegionRemovedDialog.countryCode = next.countryCode
        modalRegionRemovedDialog.server = next.server
        main.serversUnavailable = main.serversUnavailable.slice(1)
        modalRegionRemovedDialog.active = true
    }

    function reportMainScreen() {
        if (isUiVisible && !mainScreenReported) {
            mainScreenReported = true
            LoginController.mainScreenShown()
        }
    }
    onIsUiVisibleChanged: {
        if (!isUiVisible)
            mainScreenReported = false
        reportMainScreen()
    }

    onClosing: function(close) {
        close.accepted = false
        if (GeneralSettingsController.minimizeQuorvan) {
            // Where the desktop offers no tray to bring it back from, the taskbar keeps it.
            tray.icon.available ? main.hide() : main.showMinimized()
            return
        }
        LoginController.onCloseRequested()
    }

    Component.onCompleted: {
        if (LoginController.shouldStartMinimized())
            main.hide()
        if (AppController.applicationWindowSize === -1)
            setControllerProperty(AppController, "applicationWindowSize", resizeAspectRatio === 1 ? 0 : 1)
        reportMainScreen()
    }

    // The tray notice of new messages, 5 s after a sign-in that completed while the window was
    // minimised: timed here, since the loading screen that asks for it is replaced at once.
    function startTrayNotification() {
        timerSystemTrayNotification.restart()
    }
    function showNewMessagesNotice() {
        if (main.notificationsLength > 0)
            tray.showMessage(qsTr("There is a new message for you"), qsTr("%1 new %2").arg(main.notificationsLength)
                             .arg(main.notificationsLength > 1 ? qsTr("messages") : qsTr("message")))
    }

    // The back end's notice, a balloon of the tray icon. Where the desktop offers no tray the
    // window says it itself, as a toast that hides itself, once the window is in view and no
    // other message is up: a passing notice never takes the place of a message the user has not
    // read, nor passes while nobody sees it. (The tray's notices of new messages need no stand-in:
    // the messages' own dialog shows in the window.)
    property var pendingTrayNotices: []
    readonly property bool anyToastUp: isToastVisible || isToastAutoHideVisible || isSnackBarComponentVisible
    readonly property bool inView: visible && visibility !== Window.Minimized
    function showTrayNotice(title, text, severity) {
        tray.showMessage(title, text)
        if (tray.icon.available)
            return
        // The latest few: a window left minimised for long would otherwise come back to a parade
        // (every notice stays in the log and the last one with the tray's object).
        main.pendingTrayNotices = main.pendingTrayNotices.concat([{"title": title, "text": text, "severity": severity}])
                                  .slice(-5)
        main.showNextTrayNotice()
    }
    function showNextTrayNotice() {
        if (main.anyToastUp || !main.inView || main.pendingTrayNotices.length === 0)
            return
        const next = main.pendingTrayNotices[0]
        main.pendingTrayNotices = main.pendingTrayNotices.slice(1)
        // A notice without a title (a game's connection sends none) says its text where the
        // title goes, rather than under an empty bold line.
        const title = main.shownAsWritten(next.title)
        const text = main.shownAsWritten(next.text)
        main.showToast(title !== "" ? title : text, next.severity, 5, false, "", title !== "" ? text : "")
    }
    // Looked at once the current change is done: showToast itself hides everything before it
    // shows its message.
    onAnyToastUpChanged: {
        if (!anyToastUp)
            trayNoticeCheck.restart()
    }
    onInViewChanged: {
        if (inView)
            trayNoticeCheck.restart()
    }
    Timer {
        id: trayNoticeCheck
        interval: 0
        onTriggered: main.showNextTrayNotice()
    }
    Timer {
        id: timerSystemTrayNotification
        objectName: "timerSystemTrayNotification"
        interval: 5000
        repeat: false
        onTriggered: main.showNewMessagesNotice()
    }

    readonly property QtObject trayIcon: tray
    TrayIcon {
        id: tray
        window: main
    }

    Timer {
        id: timeoutTimer
        interval: 10000
        repeat: false
        onTriggered: {
            if (main.xmlHttpRequest)
                main.xmlHttpRequest.abort()
        }
    }

    // Developer mode's show and hide of the in-game overlay window, which Root makes beside this one.
    Shortcut {
        objectName: "overlayShortcut"
        sequence: "Ctrl+O"
        enabled: LoginController.isDevMode() && main.overlayWindow !== null
        onActivated: {
            if (main.overlayWindow.visible)
                main.overlayWindow.hide()
            else
                main.overlayWindow.show()
        }
    }

    Shortcut {
        sequence: "Ctrl+W"
        enabled: LoginController.isDevMode()
        onActivated: {
            if (main.resizeAspectRatio === 1) {
                main.resizeAspectRatio = 0.75
                main.setControllerProperty(AppController, "applicationWindowSize", 1)
            } else {
                main.resizeAspectRatio = 1
                main.setControllerProperty(AppController, "applicationWindowSize", 0)
            }
        }
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        color: Theme.panel
        radius: main.radiusWindow
        clip: true

        Rectangle {
            id: clientGreyBorder
            objectName: "clientGreyBorder"
            anchors.fill: parent
            anchors.centerIn: parent
            color: Theme.transparent
            border.color: Theme.border
            border.width: 1
            radius: main.radiusWindow
            z: LayersManager.appBorderZ
        }

        Loader {
            id: dialogConfirmation
            objectName: "dialogConfirmation"
            property var nextPageSource
            property var nextPageName
            property var nextPageData
            active: false
            sourceComponent: ModalComponentSetRoutesConfirmation {
                Component.onCompleted: open()
                onLeftButtonClicked: close()
                onRightButtonSetRoutesClicked: {
                    main.continentSetted = false
                    main.resetRouteSettings = false
                    close()
                    pagesLoader.navigate(dialogConfirmation.nextPageSource, dialogConfirmation.nextPageName,
                                         dialogConfirmation.nextPageData)
                }
                onClosed: dialogConfirmation.active = false
            }
        }

        Loader {
            id: popOverCSAT
            objectName: "popOverCSAT"
            property var connectionId
            property var appName
            property string appIcon: ""
            property bool openCSAT: false
            property bool expanded: false
            property bool answered: false
            // The connection the last submitted rating was for: a rating shows only for it.
            property var answeredConnectionId
            property int chosenRating: 0
            z: LayersManager.popupZ
            active: openCSAT && !main.blur
            visible: active
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 32 * main.resizeAspectRatio
            sourceComponent: PopOverCSAT {}
        }

        RowLayout {
            id: rowLayoutMain
            objectName: "rowLayoutMain"
            anchors.fill: parent
            spacing: 0
            clip: true
            visible: !main.blur

            Sidebar {
                id: sidebar
                objectName: "sidebar"
                z: LayersManager.sidebarNavbarZ
                visible: main.isUiVisible
                Layout.fillHeight: true
                Layout.preferredWidth: (state === "close" ? 76 : 220) * main.resizeAspectRatio
                Behavior on Layout.preferredWidth { NumberAnimation { duration: 200 } }
                onIconClicked: function(qmlDocument, nameInEvent, stackPage) {
                    pagesLoader.navigate(qmlDocument, stackPage, null, true)
                }
            }

            ColumnLayout {
                spacing: 0
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    id: navbarLoader
                    objectName: "navbarLoader"
                    z: LayersManager.sidebarNavbarZ
                    active: main.isNetworkmapFinished || LoginController.isDevMode()
                    visible: active
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.preferredHeight: main.isUiVisible ? 70 * main.resizeAspectRatio : 0
                    sourceComponent: Navbar { id: navbar }
                }

                Loader {
                    id: modalGeneralOnboarding
                    objectName: "modalGeneralOnboarding"
                    z: LayersManager.coverZ
                    active: AppController.generalOnboardingState === Main.OnboardingState.NotShown
                    visible: active
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    sourceComponent: ModalGeneralOnboarding {}
                }

                Loader {
                    id: pagesLoader
                    objectName: "pagesLoader"

                    property var pageStack: [{"pageSource": "views/Login/Login.qml", "pageName": "Login", "data": null}]
                    property string currentPage: ""
                    property var ftueInstance: null

                    // The network analyzer's page goes by "Diagnostics" in the side bar and by
                    // "ConnectionDiagnostics" in older links: both names take its width.
                    readonly property var minimumWidths: ({
                        "Profile": 950, "MultiInternet": 950, "GeneralSettings": 950, "TrafficShaper": 950,
                        "PerformanceBoost": 950, "HomePage": 810, "GamePage": 1000, "ConnectionDiagnostics": 810,
                        "Diagnostics": 810
                    })

                    // One file has several spellings in the views ("views/X/X", "content/views/X/X.qml",
                    // "../content/views/X/X.qml"): all resolve to the file beside this window.
                    function resolveSource(pageSource) {
                        let path = String(pageSource)
                        path = path.replace(/^(\.\.\/)?(content\/)?/, "")
                        if (!path.endsWith(".qml"))
                            path += ".qml"
                        return path
                    }

                    function lastEntry() { return pageStack[pageStack.length - 1] }

                    function navigate(pageSource, pageName, data, popLast) {
                        data = data === undefined ? null : data
                        popLast = popLast === undefined ? false : popLast
                        if (typeof pageName !== "string")
                            console.error("navigate(" + pageSource + ") invoked with invalid pageName argument")
                        const last = lastEntry()
                        if (pageName === last.pageName && pageName !== "GamePage")
                            return
                        let stack = pageStack.slice()
                        // Game pages replace each other; a page whose data names no game (the
                        // tour's screens) is not one of them.
                        if (pageName === "GamePage" && last.data && last.data.appId !== undefined
                                && last.pageName !== "Diagnostics") {
                            if (data && data.appId === last.data.appId)
                                return
                            stack.pop()
                        }
                        if ((currentPage === "GamePage" || currentPage === "RegionSelection") && main.resetRouteSettings
                                && pageName !== "RegionSelection") {
                            dialogConfirmation.nextPageSource = pageSource
                            dialogConfirmation.nextPageName = pageName
                            dialogConfirmation.nextPageData = data
                            dialogConfirmation.active = true
                            return
                        }
                        if (popLast) {
                            while (stack.length > 2)
                                stack.pop()
                        }
                        if (pageName !== "GamePage" && pageName !== "RegionSelection" && pageName !== "LoadingScreen"
                                && main.serversUnavailable.length > 0)
                            timerServerUnavailable.start()
                        const source = resolveSource(pageSource)
                        stack.push({"pageSource": source, "pageName": pageName, "data": data})
                        pageStack = stack
                        main.setControllerProperty(GamePageController.fsSelectionController, "serversFilter", "")
                        if (currentPage !== "GamePage" && currentPage !== "RegionSelection") {
                            main.setControllerProperty(GamePageController, "appId", -1)
                            main.resetRouteSettings = false
                        }
                        setSource(source, data ? data : {})
                        if (pageName === "RegionSelection")
                            ;
                        else if (minimumWidths[pageName] !== undefined)
                            main.minimumWidth = minimumWidths[pageName]
                        else
                            main.minimumWidth = main.mainMinimumWidth
                        if (pageName === "HomePage" && main.pendingAsiaAutomaticFSDialog) {
                            main.pendingAsiaAutomaticFSDialog = false
                            main.showAsiaDialog()
                        }
                        if ((pageName === "GamePage" || pageName === "RegionSelection") && item && item.appId !== undefined)
                            main.setControllerProperty(GamePageController, "appId", item.appId)
                    }

                    function goBack() {
                        if (pageStack.length < 2)
                            return
                        let stack = pageStack.slice()
                        stack.pop()
                        pageStack = stack
                        const entry = lastEntry()
                        setSource(entry.pageSource, entry.pageName === "Diagnostics" || !entry.data ? {} : entry.data)
                    }

                    function onLoggedOut() {
                        pageStack = [{"pageSource": "views/Login/Login.qml", "pageName": "Login",
                                      "data": {"isLoading": false}}]
                        main.isSidebarNavbarVisible = false
                        setSource("views/Login/Login.qml", {"isLoading": false})
                    }

                    function createFTUE() {
                        const component = Qt.createComponent("views/Shared/FTUE.qml")
                        if (component.status === Component.Ready) {
                            ftueInstance = component.createObject(pagesLoader)
                            if (ftueInstance === null)
                                console.error("Error creating FTUE instance")
                        } else if (component.status === Component.Error) {
                            console.error("Error loading FTUE component:", component.errorString())
                        } else {
                            console.error("Component status:", component.status)
                        }
                    }

                    source: "views/Login/Login.qml"
                    active: !modalGeneralOnboarding.active
                    visible: active
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    onSourceChanged: {
                        const left = currentPage
                        currentPage = lastEntry().pageName
                        // The loading screen covers the window from its first frame, and the page
                        // after it takes the window over from it: either sliding in would show
                        // the empty window first (for as long as a slow machine takes to draw it,
                        // a black second after the sign-in).
                        if (currentPage !== "Login" && currentPage !== "LoadingScreen" && left !== "LoadingScreen") {
                            animationEntered.restart()
                        } else {
                            animationEntered.stop()
                            x = 0
                        }
                    }

                    NumberAnimation {
                        id: animationEntered
                        target: pagesLoader
                        property: "x"
                        from: main.width
                        to: 0
                        duration: 200
                        easing.type: Easing.OutCubic
                    }

                    Connections {
                        target: LoginController
                        function onLoggedOut() {
                            pagesLoader.onLoggedOut()
                            main.isToastVisible = false
                            main.isToastAutoHideVisible = false
                            toastMessageLoader.active = false
                            toastMessageAutoHide.active = false
                            // A session's notices end with it.
                            main.pendingTrayNotices = []
                        }
                        function onAppStarted() {
                            main.autoLoginEnabled = !LoginController.isDevMode() && LoginController.hasSavedCredentials()
                                    && LoginController.startAutoLogin()
                        }
                        function onCheckUpdates(done) {
                            main.autoLoginEnabled = !done
                            main.needsUpdate = !done
                        }
                    }

                    Loader {
                        id: tooltip
                        objectName: "tooltip"
                        z: LayersManager.popupZ
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: 40
                        visible: active
                        // No page yet (while the window is made) is no page to point at either.
                        active: pagesLoader.currentPage !== "Login" && pagesLoader.currentPage !== ""
                                && (!OnBoardingController.isOnboardingCompleted || OnBoardingController.isOnboardingInProgress)
                                && pagesLoader.currentPage !== "LoadingScreen" && !main.isTutorialRunning
                        sourceComponent: FTUETooltip {}
                    }

                    QtObject {
                        id: settings
                        property real spacing: 10
                    }
                }
            }
        }

        Loader {
            id: overlayLoader
            objectName: "overlayLoader"
            active: main.overlay
            visible: active
            // Over the toasts and the survey pop-over as well: every dimmed dialog dims them, as
            // the messages' pop-up in the window's top layer does.
            z: LayersManager.coverZ
            anchors.fill: rowLayoutMain
            sourceComponent: Rectangle {
                id: overlay
                z: LayersManager.coverZ
                width: Window.width
                height: Window.height
                radius: main.radiusWindow
                color: Theme.scrim
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: 3
                    acceptedButtons: Qt.AllButtons
                    onClicked: function(mouse) { mouse.accepted = true }
                    onWheel: function(wheel) { wheel.accepted = true }
                }
            }
        }

        Loader {
            id: multiEffectLoader
            objectName: "multiEffectLoader"
            active: main.blur
            anchors.fill: rowLayoutMain
            sourceComponent: BlurLayer { source: rowLayoutMain }
        }


        Loader {
            id: blurComponent
            objectName: "blurComponent"
            // The status cover stays over the dim cover, which it comes after.
            z: LayersManager.coverZ
            property string statusText: qsTr("Checking for Updates...")
            property string statusProgress: "(958KB/12MB)"
            property bool isCompleted: true
            active: false
            sourceComponent: BlurComponent {
                z: LayersManager.coverZ
                statusText: blurComponent.statusText
                statusProgress: blurComponent.statusProgress
                isCompleted: blurComponent.isCompleted
                onOpenedChanged: {
                    main.blur = modalDialogForErrorInterface.active || modalDialogForAsiaAutomaticFSDialog.active
                            ? true : opened
                }
            }
        }

        Loader {
            id: modalDialogForErrorInterface
            objectName: "modalDialogForErrorInterface"
            property string headerText: ""
            property string bodyText: ""
            property string buttonLeftText: ""
            property string buttonRightText: ""
            property bool isLeftButtonFocused: false
            z: LayersManager.popupZ
            active: false
            sourceComponent: ModalComponent {
                headerText: modalDialogForErrorInterface.headerText
                bodyText: modalDialogForErrorInterface.bodyText
                buttonLeftText: modalDialogForErrorInterface.buttonLeftText
                buttonRightText: modalDialogForErrorInterface.buttonRightText
                isLeftButtonFocused: modalDialogForErrorInterface.isLeftButtonFocused
                isRightButtonFocused: !modalDialogForErrorInterface.isLeftButtonFocused
                Component.onCompleted: {
                    main.overlay = true
                    open()
                }
                onLeftButtonClicked: {
                    ErrorInterface.leftButtonClicked()
                    close()
                }
                onRightButtonClicked: {
                    ErrorInterface.rightButtonClicked()
                    close()
                }
                onOpenedChanged: {
                    if (!blurComponent.active)
                        main.overlay = opened
                }
                onClosed: {
                    modalDialogForErrorInterface.active = false
                    ErrorInterface.dismissed()
                }
            }
        }

        Loader {
            id: modalDialogForAsiaAutomaticFSDialog
            objectName: "modalDialogForAsiaAutomaticFSDialog"
            property string headerText: ""
            property string bodyText: ""
            property string buttonLeftText: ""
            property string buttonRightText: ""
            property bool isLeftButtonFocused: false
            property bool isRightButtonFocused: false
            z: LayersManager.popupZ
            active: false
            onActiveChanged: main.blur = active
            sourceComponent: ModalComponent {
                dialogWidth: 517
                headerText: modalDialogForAsiaAutomaticFSDialog.headerText
                bodyText: modalDialogForAsiaAutomaticFSDialog.bodyText
                buttonLeftText: modalDialogForAsiaAutomaticFSDialog.buttonLeftText
                buttonRightText: modalDialogForAsiaAutomaticFSDialog.buttonRightText
                Component.onCompleted: {
                    blurComponent.active = false
                    main.blur = true
                    open()
                }
                onLeftButtonClicked: {
                    AppController.migrateAppsFromAsiaToOceania()
                    close()
                }
                onRightButtonClicked: close()
                onOpenedChanged: main.blur = opened
                onClosed: {
                    modalDialogForAsiaAutomaticFSDialog.active = false
                    main.blur = false
                }
            }
        }

        Loader {
            id: modalDisconnectionWarningDialog
            objectName: "modalDisconnectionWarningDialog"
            active: false
            sourceComponent: ModalComponent {
                property var acceptCb
                property var rejectCb
                headerText: qsTr("Warning")
                bodyText: qsTr("Network connections of proxied application will be closed.") + "<br><br>" + qsTr("Continue?")
                buttonLeftText: qsTr("Yes")
                buttonRightText: qsTr("No")
                isLeftButtonFocused: true
                closePolicy: Popup.NoAutoClose
                focus: true
                Component.onCompleted: open()
                function callBack(callback) {
                    if (typeof callback === "function")
                        callback()
                }
                onLeftButtonClicked: {
                    callBack(acceptCb)
                    close()
                }
                onRightButtonClicked: {
                    callBack(rejectCb)
                    close()
                }
                onRejected: callBack(rejectCb)
                onOpenedChanged: {
                    if (!blurComponent.active)
                        main.overlay = opened
                    if (!opened) {
                        acceptCb = undefined
                        rejectCb = undefined
                    }
                }
                onClosed: modalDisconnectionWarningDialog.active = false
            }
        }

        Loader {
            id: modalResetNetworkStatus
            objectName: "modalResetNetworkStatus"
            property string bodyText: ""
            property string buttonLeftText: ""
            property string buttonRightText: ""
            property bool isLeftButtonFocused: false
            active: false
            visible: active
            // The end of a reset, success or failure: its text, and only "OK" to close it. A failure
            // is told too, rather than leaving the progress text and "Cancel" up for a reset that
            // has already ended.
            function showEnd(text) {
                bodyText = text
                buttonLeftText = ""
                buttonRightText = qsTr("OK")
                isLeftButtonFocused = false
                if (!active)
                    active = true
            }
            sourceComponent: ModalComponent {
                headerText: qsTr("Reset network configuration")
                bodyText: modalResetNetworkStatus.bodyText
                buttonLeftText: modalResetNetworkStatus.buttonLeftText
                buttonRightText: modalResetNetworkStatus.buttonRightText
                isLeftButtonFocused: modalResetNetworkStatus.isLeftButtonFocused
                isRightButtonFocused: !modalResetNetworkStatus.isLeftButtonFocused
                closePolicy: Popup.NoAutoClose
                focus: true
                Component.onCompleted: {
                    main.blur = true
                    open()
                }
                onLeftButtonClicked: {
                    GeneralSettingsController.stopResetNetwork()
                    close()
                }
                onRightButtonClicked: close()
                onOpenedChanged: {
                    if (!blurComponent.active)
                        main.blur = opened
                }
                onClosed: modalResetNetworkStatus.active = false
            }
        }

        Loader {
            id: modalRegionRemovedDialog
            objectName: "modalRegionRemovedDialog"
            property string appName: ""
            property string category: ""
            property string server: ""
            property string countryCode: ""
            property int appId: -1
            // Whether the loaded notice is open, for the cover's rule: the loader's item is
            // only known as an object.
            property bool noticeOpen: false
            active: false
            onActiveChanged: if (!active) noticeOpen = false
            sourceComponent: ModalRegionRemovedComponent {
                appName: modalRegionRemovedDialog.appName
                category: modalRegionRemovedDialog.category
                server: modalRegionRemovedDialog.server
                countryCode: modalRegionRemovedDialog.countryCode
                appId: modalRegionRemovedDialog.appId
                Component.onCompleted: open()
                onOpenedChanged: {
                    modalRegionRemovedDialog.noticeOpen = opened
                    main.resetRouteSettings = false
                    main.overlay = opened
                    if (!opened && typeof GamePageController.resetSettings === "function") {
                        main.setControllerProperty(GamePageController, "appId", appId)
                        GamePageController.resetSettings()
                        // The route-selection button has just shown this game's page, which
                        // reads the choices it offers from the controller: the controller stays
                        // on the game the window shows.
                        main.setControllerProperty(GamePageController, "appId", main.shownGameId())
                    }
                }
                property bool showNext: false
                onButtonClose: {
                    const shown = pagesLoader.currentPage
                    showNext = shown !== "GamePage" && shown !== "RegionSelection"
                    close()
                    if (shown !== "HomePage")
                        pagesLoader.navigate("views/HomePage/HomePage.qml", "HomePage")
                }
                onClosed: {
                    const next = showNext
                    modalRegionRemovedDialog.active = false
                    if (next)
                        Qt.callLater(main.showModalRegionRemovedComponent)
                }
            }
        }

        Loader {
            id: modalDialogForReuseDetected
            objectName: "modalDialogForReuseDetected"
            property string headerText: qsTr("This account just logged in on a different device")
            property string bodyText: "<font color='" + Theme.textLight + "'><b>"
                + qsTr("You can log in to only one device at a time with the same account.")
                + "</b></font><br><br><span style='color:" + Theme.textLight + ";'>"
                + qsTr("Each person should sign in with an account of their own.")
                + " <a href='" + main.helpArticle("/knowledgebase/1214/") + "'>" + qsTr("See more here") + "</a></span>"
            property string buttonRightText: qsTr("Ok, close")
            property bool isLeftButtonFocused: false
            active: false
            sourceComponent: ModalComponent {
                dialogWidth: 581
                headerText: modalDialogForReuseDetected.headerText
                bodyText: modalDialogForReuseDetected.bodyText
                buttonRightText: modalDialogForReuseDetected.buttonRightText
                Component.onCompleted: open()
                onRightButtonClicked: close()
                onOpenedChanged: main.blur = opened
                onClosed: modalDialogForReuseDetected.active = false
            }
        }

        Timer {
            id: timerServerUnavailable
            interval: 50
            repeat: false
            onTriggered: main.showModalRegionRemovedComponent()
        }

        ToastLoader {
            id: toastMessageLoader
            objectName: "toastMessage"
            property var buttonClicked: null
            visible: pagesLoader.currentPage !== "Login" && pagesLoader.currentPage !== "LoadingScreen"
                     && main.isToastVisible && !main.blur
            sourceComponent: ToastMessageComponent {
                anchors.fill: parent
                message: toastMessageLoader.message
                auxMessage: toastMessageLoader.auxMessage
                buttonMessage: toastMessageLoader.buttonMessage
                iconSource: toastMessageLoader.iconSource
                color: toastMessageLoader.color
                borderColor: toastMessageLoader.borderColor
                iconColor: toastMessageLoader.iconColor
                onButtonClose: {
                    if (main.toastIsAlert)
                        ErrorInterface.alertToastRead()
                    main.toastIsAlert = false
                    main.isToastVisible = false
                    toastMessageLoader.active = false
                }
                onButtonAction: main.runToastButtonCallback()
            }
        }

        ToastLoader {
            id: toastMessageAutoHide
            objectName: "toastMessageAutoHide"
            property string severity: ""
            property int autohideTimeoutSec: 0
            sourceComponent: ToastMessageAutoHideComponent {
                anchors.fill: parent
                message: toastMessageAutoHide.message
                auxMessage: toastMessageAutoHide.auxMessage
                severity: toastMessageAutoHide.severity
                iconSource: toastMessageAutoHide.iconSource
                buttonMessage: toastMessageAutoHide.buttonMessage
                autohideTimeoutSec: toastMessageAutoHide.autohideTimeoutSec
                color: toastMessageAutoHide.color
                borderColor: toastMessageAutoHide.borderColor
                iconColor: toastMessageAutoHide.iconColor
                visible: opacity > 0
                onVisibleChanged: {
                    if (!visible)
                        main.isToastAutoHideVisible = false
                }
                onButtonClose: {
                    main.isToastAutoHideVisible = false
                    toastMessageAutoHide.active = false
                }
                onButtonAction: main.runToastButtonCallback()
            }
        }

        Loader {
            id: snackBarComponent
            objectName: "snackBarComponent"
            property string message: ""
            property string iconSource: ""
            property string severity: ""
            property string buttonMessage: ""
            property string auxMessage: ""
            property int autohideTimeoutSec: 0
            property bool auxIsLink: false
            active: main.isSnackBarComponentVisible
            // In the pop-ups' layer and above them, so that a side panel or a pop-up open when
            // a message comes does not cover it.
            // The layer is sized by the window only once it is resized: placed by the frame,
            // which fills the window from the same corner.
            parent: Overlay.overlay
            z: 1000
            x: (frame.width - width) / 2
            y: frame.height * 0.9 - height
            width: 313
            sourceComponent: SnackBarComponent {
                width: 313
                message: snackBarComponent.message
                severity: snackBarComponent.severity
                iconSource: snackBarComponent.iconSource
                buttonMessage: snackBarComponent.buttonMessage
                auxMessage: snackBarComponent.auxMessage
                autohideTimeoutSec: snackBarComponent.autohideTimeoutSec
                auxIsLink: snackBarComponent.auxIsLink
                color: Theme.input
                onButtonClose: main.isSnackBarComponentVisible = false
            }
        }

        NotificationsComponent {
            id: notificationsDialog
            objectName: "notificationsDialog"
            // The busy cover stands over every pop-up: a message opened under it would have the
            // cover's ring and status drawn over its picture (the relay's start raises it for half
            // a second just as the sign-in's messages come).
            held: pagesLoader.currentPage === "LoadingScreen" || networkMapScreen.visible || blurComponent.active
        }

        Loader {
            id: networkMapScreen
            objectName: "networkMapScreen"
            z: LayersManager.coverZ
            active: main.isUiVisible || main.signInUnderWay
            // Only a later map shows it: made while the sign-in is waited for, and finished at
            // once if the sign-in completes before it is ready.
            asynchronous: !main.isUiVisible
            visible: false
            anchors.fill: parent
            sourceComponent: LoadingScreen { isLogin: false }
        }

        Timer {
            id: timerNetworkMapShow
            interval: 50
            repeat: false
            onTriggered: networkMapScreen.visible = true
        }
    }

    // Help articles live on the portal, whose address the back end knows.
    function helpArticle(path) {
        return AppController.getPortalApiUrl() + path
    }

    // A plain text for a label that detects rich text: with a character markup would read, it
    // goes as escaped rich text, so that the label shows it as written.
    function shownAsWritten(text) {
        text = String(text)
        if (!/[<&]/.test(text))
            return text
        return "<span>" + Scripts.escapeHtml(text).replace(/\n/g, "<br>") + "</span>"
    }

    // The help article for a network whose provider limits every way of discovering it.
    function openRateLimitUrl() {
        AppController.openUrl(main.helpArticle("/knowledge-base/3"))
    }

    function showAsiaDialog() {
        blurComponent.active = false
        main.blur = true
        modalDialogForAsiaAutomaticFSDialog.active = true
    }

    Connections {
        target: BlurInterface
        function onDisplayBlur(initialStatusText, initialStatusProgress) {
            if (modalDialogForAsiaAutomaticFSDialog.active || modalDialogForErrorInterface.active) {
                main.overlay = true
                return
            }
            blurComponent.statusText = initialStatusText
            blurComponent.statusProgress = initialStatusProgress
            blurComponent.isCompleted = false
            blurComponent.active = true
        }
        function onHideBlur() {
            if (!modalDialogForAsiaAutomaticFSDialog.active && !modalDialogForErrorInterface.active)
                blurComponent.active = false
        }
        function onUpdateProgress(newStatusProgress, isFinished) {
            if (isFinished) {
                blurComponent.isCompleted = true
                if (!modalDialogForAsiaAutomaticFSDialog.active && !modalDialogForErrorInterface.active)
                    main.overlay = false
            }
            blurComponent.statusProgress = newStatusProgress
        }
    }

    Connections {
        target: NetworkMapController
        function onNetworkMapStarted() {
            if (pagesLoader.currentPage !== "Login")
                timerNetworkMapShow.start()
        }
        function onNetworkMapCompleted(success) {
            networkMapScreen.visible = false
            timerNetworkMapShow.stop()
            if (pagesLoader.currentPage !== "GamePage" && pagesLoader.currentPage !== "RegionSelection"
                    && main.serversUnavailable.length > 0)
                timerServerUnavailable.start()
        }
        function onRateLimitError() {
            main.showToast(qsTr("Could not discover network by using all available methods"), "error", 0, false,
                           qsTr("Get in touch"), qsTr("Quorvan may work improperly. Please contact the support."),
                           "", main.openRateLimitUrl)
        }
    }

    Connections {
        target: ErrorInterface
        function onDisplayDialog(titleString, contentString, severity, buttonLeftText, buttonRightText,
                                 isLeftButtonFocused) {
            modalDialogForErrorInterface.headerText = titleString
            modalDialogForErrorInterface.bodyText = contentString
            modalDialogForErrorInterface.buttonLeftText = buttonLeftText
            modalDialogForErrorInterface.buttonRightText = buttonLeftText === "" && buttonRightText === ""
                    ? qsTr("OK") : buttonRightText
            modalDialogForErrorInterface.isLeftButtonFocused = isLeftButtonFocused
            blurComponent.active = false
            main.overlay = true
            modalDialogForErrorInterface.active = true
        }
        function onDisplayFsRemoved(appId, appName, appCategory, server, countryCode) {
            main.serversUnavailable = main.serversUnavailable.concat([{
                "appId": appId, "appName": appName, "appCategory": appCategory,
                "server": server, "countryCode": countryCode
            }])
        }
        function onReuseDetected() {
            modalDialogForReuseDetected.active = true
        }
        // A remote alert stays until closed; the back end's snack bars go after 5 s.
        // Their texts are plain (alert scripts of the web service write them): markup in them is
        // shown as written, never followed.
        function onDisplayToast(titleString, contentString, severity) {
            main.showToast(main.shownAsWritten(titleString), severity, 0, false, "", main.shownAsWritten(contentString))
            main.toastIsAlert = true
        }
        function onDisplaySnackbar(title, message, severity) {
            // The snack bar's second line is plain text already.
            main.showToast(main.shownAsWritten(title), severity, 5, true, "", message)
        }
        function onDisplayNotification(titleString, contentString, severity) {
            main.showTrayNotice(titleString, contentString, severity)
        }
        // The survey that comes by itself waits for no dialog: while one is up it is dropped.
        // The stored choice is read here, since its property announces no change.
        function onDisplayCsat(connectionId, appName, appIcon) {
            if (main.overlay || modalDialogForErrorInterface.active)
                return
            if (!AppController.dontShowCsat)
                main.openPopOverCSAT(connectionId, appName, appIcon, true)
        }
        function onDisplayAsiaAutomaticFSDialog() {
            modalDialogForAsiaAutomaticFSDialog.headerText = "<font style='font-weight: bold; font-size: 18px;'>"
                    + qsTr("Connection rules have been updated") + "</font>"
            modalDialogForAsiaAutomaticFSDialog.bodyText = "<font color='" + Theme.white
                    + "' style='font-weight: bold; font-size: 16px;'>"
                    + qsTr("We have updated our network regions for Asia and Oceania.") + "</font><br><br>"
                    + qsTr("With the introduction of Oceania existing rules might need to be updated. You currently have connection rules using Asia, do you wish to change it?")
            modalDialogForAsiaAutomaticFSDialog.buttonLeftText = qsTr("Change to Oceania")
            modalDialogForAsiaAutomaticFSDialog.buttonRightText = qsTr("Keep Asia")
            if (pagesLoader.currentPage === "HomePage")
                main.showAsiaDialog()
            else
                main.pendingAsiaAutomaticFSDialog = true
        }
    }

    Connections {
        target: GeneralSettingsController
        ignoreUnknownSignals: true
        function onNetworkResetProgress() {
            if (!modalResetNetworkStatus.active)
                modalResetNetworkStatus.active = true
            modalResetNetworkStatus.bodyText = qsTr("Reset is in progress, please wait")
            modalResetNetworkStatus.buttonLeftText = qsTr("Cancel")
            modalResetNetworkStatus.buttonRightText = ""
            modalResetNetworkStatus.isLeftButtonFocused = true
        }
        function onNetworkResetSuccess() {
            modalResetNetworkStatus.showEnd(qsTr("Network configuration has been reset. Restart the computer to complete the process."))
        }
        function onNetworkResetError(error) {
            modalResetNetworkStatus.showEnd(error)
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The shared dialogs on stand-ins: the game page's two notices in a host loader like the page's,
// the Discord welcome with its carousel, and the provider's prize dialog.
Item {
    id: host
    width: 1400
    height: 900

    // The main window as the dialogs reach it; it records what they ask of it, in order, in
    // AppController's call list.
    WindowStandIn {
        id: main
        property string fontAwesomeCustomQuorvan: "Quorvan Icons"
        property var toasts: []
        onOverlayChanged: AppController.record("overlay=" + overlay)
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts = toasts.concat([{message: contentString, severity: severity, timeout: autohideTimeoutSec,
                                     snackBar: isSnackBar, button: buttonMessage, aux: auxMessage}])
        }
        function startTutorial() { AppController.record("startTutorial") }
    }
    PageStackStandIn { id: pagesLoader }
    // The Arabic face the window loads: its lines are taller than the fallback's.
    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }
    QtObject {
        id: notificationsDialog
        property bool visible: false
    }

    Loader {
        id: modalOverlay
        active: false
        visible: active
        sourceComponent: ModalOverlay {
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onClosed: modalOverlay.active = false
        }
    }
    Loader {
        id: modalProxyDisabled
        active: false
        visible: active
        sourceComponent: ModalProxyDisabled {
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = opened
            onClosed: modalProxyDisabled.active = false
        }
    }
    Component {
        id: discordComponent
        DiscordModal {}
    }
    Component {
        id: ispComponent
        ISPModal { controller: ProfileController }
    }

    TestCase {
        id: testCase
        name: "SharedDialogs"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            AppController.reset()
            ProfileController.reset()
            SysMonController.reset()
            GamePageController.reset()
            main.toasts = []
            main.resizeAspectRatio = 1
            notificationsDialog.visible = false
            main.overlay = false
            AppController.calls = []
        }

        function cleanup() {
            modalOverlay.active = false
            modalProxyDisabled.active = false
        }

        function child(parentObject, name) {
            const found = findChild(parentObject, name)
            verify(found, name + " exists")
            return found
        }

        function openNotice(loader) {
            loader.active = true
            tryVerify(() => loader.item && loader.item.opened, 2000, "the notice opens")
            AppController.calls = []
            return loader.item
        }

        // Every visible text of a dialog, from its items and its popup's.
        function texts(root) {
            let found = new Set()
            const walk = item => {
                if (!item)
                    return
                if (typeof item.text === "string" && item.visible !== false)
                    found.add(item.text)
                const children = item.children || []
                for (let i = 0; i < children.length; ++i)
                    walk(children[i])
                if (item.contentItem && item.contentItem !== item)
                    walk(item.contentItem)
            }
            walk(root.header)
            walk(root.contentItem)
            walk(root.footer)
            walk(root.background)
            return found
        }

        // --- In-game overlay notice ---

        function test_overlayAnimationPerLanguage_data() {
            return [
                {tag: "en_US", locale: "en_US", file: "en_US"}, {tag: "pt_BR", locale: "pt_BR", file: "pt_BR"},
                {tag: "es_ES", locale: "es_ES", file: "es_ES"}, {tag: "ru_RU", locale: "ru_RU", file: "ru_RU"},
                {tag: "zh_CN", locale: "zh_CN", file: "zh_CN"}, {tag: "zh_TW", locale: "zh_TW", file: "zh_TW"},
                {tag: "ko_KR shows English", locale: "ko_KR", file: "en_US"},
                {tag: "de_DE shows English", locale: "de_DE", file: "en_US"},
            ]
        }
        function test_overlayAnimationPerLanguage(data) {
            AppController.applicationLanguage = data.locale
            const notice = openNotice(modalOverlay)
            const animation = child(notice, "animation")
            compare(String(animation.source), "qrc:/qt/qml/quorvan/content/assets/images/modalOverlay/DisableWPC_" + data.file + ".gif")
            tryCompare(animation, "status", AnimatedImage.Ready)
            verify(animation.frameCount > 1, "it moves")
            verify(animation.playing)
        }

        function test_overlayLanguageChangeWhileOpen() {
            const notice = openNotice(modalOverlay)
            AppController.applicationLanguage = "ru_RU"
            compare(String(child(notice, "animation").source), "qrc:/qt/qml/quorvan/content/assets/images/modalOverlay/DisableWPC_ru_RU.gif")
        }

        function test_overlayTakeMeThere() {
            const notice = openNotice(modalOverlay)
            verify(child(notice, "rightButton").activeFocus || child(notice, "rightButton").focus, "the primary button holds the focus")
            child(notice, "rightButton").clicked()
            compare(AppController.calls, ["overlay=false",
                                          "navigate:views/PerformanceBoost/PerformanceBoost.qml:PerformanceBoost:null:true"])
        }

        function test_overlayCancelAndEscape_data() {
            return [{tag: "cancel", escape: false}, {tag: "escape", escape: true}]
        }
        function test_overlayCancelAndEscape(data) {
            const notice = openNotice(modalOverlay)
            verify(main.overlay)
            if (data.escape) {
                child(notice, "rightButton").forceActiveFocus()
                keyClick(Qt.Key_Escape)
            } else {
                child(notice, "leftButton").clicked()
            }
            tryCompare(modalOverlay, "active", false)
            verify(!main.overlay)
            compare(AppController.calls.filter(c => c.startsWith("navigate")), [])
        }

        function test_overlayTexts_data() {
            return [
                {tag: "counters off", counters: true,
                 texts: ["Apply in-game overlay", "\"Turn off Windows performance counters\u201d is currently enabled",
                         "To apply in-game overlay, this option in FPS boost must be disabled.", "Cancel", "Take me there"],
                 absent: ["The in-game overlay is not available on this system."]},
                {tag: "another cause", counters: false,
                 texts: ["Apply in-game overlay", "The in-game overlay is not available on this system.", "Cancel"],
                 absent: ["Take me there", "To apply in-game overlay, this option in FPS boost must be disabled."]},
            ]
        }
        function test_overlayTexts(data) {
            SysMonController.performanceCountersDisabled = data.counters
            const notice = openNotice(modalOverlay)
            const shown = texts(notice)
            for (const text of data.texts)
                verify(shown.has(text), text)
            for (const text of data.absent)
                verify(!shown.has(text), "not " + text)
            compare(child(notice, "animation").visible, data.counters)
            compare(notice.implicitWidth, 389)
            compare(notice.implicitHeight, 398)
        }

        // --- Proxy-disabled notice ---

        function test_proxyNotice_data() {
            return [
                {tag: "started and applied", start: true, apply: true, calls: ["applyRoutes"],
                 toasts: [{message: "Routes applied successfully!", severity: "success", timeout: 5, snackBar: true, button: "",
                           aux: "Start the game and enjoy a stable connection."}]},
                {tag: "applied nothing", start: true, apply: false, calls: ["applyRoutes"],
                 toasts: [{message: "Choose a region or server first.", severity: "error", timeout: 5, snackBar: true,
                           button: undefined, aux: undefined}]},
                {tag: "proxy did not start", start: false, apply: true, calls: [], toasts: []},
            ]
        }
        function test_proxyNotice(data) {
            AppController.startProxyResult = data.start
            GamePageController.applyResult = data.apply
            const notice = openNotice(modalProxyDisabled)
            GamePageController.startRecording()
            child(notice, "rightButton").clicked()
            compare(AppController.calls[0], "overlay=false", "the cover goes before the proxy starts")
            compare(AppController.calls[1], "startProxy")
            compare(GamePageController.calls, data.calls)
            compare(main.toasts, data.toasts)
            tryCompare(modalProxyDisabled, "active", false)
            verify(!main.overlay)
        }

        function test_proxyNoticeLook() {
            const notice = openNotice(modalProxyDisabled)
            compare(notice.implicitWidth, 500)
            compare(notice.implicitHeight, 387)
            const animation = child(notice, "animation")
            tryCompare(animation, "status", AnimatedImage.Ready)
            compare(animation.frameCount, 53)
            const shown = texts(notice)
            for (const text of ["Apply Routes", "The Quorvan proxy is currently disabled",
                                "To optimize this connection, the Quorvan proxy must be enabled.", "Cancel",
                                "Enable and Apply Routes"])
                verify(shown.has(text), text)
            verify(Qt.colorEqual(child(notice, "rightButtonBackground").border.color, "transparent"))
            notice.isLeftButtonFocused = true
            verify(Qt.colorEqual(child(notice, "rightButtonBackground").border.color, Theme.border))
            child(notice, "leftButton").clicked()
            tryCompare(modalProxyDisabled, "active", false)
            compare(AppController.calls.filter(c => c === "startProxy"), [])
        }

        // --- Discord welcome ---

        function test_discordVisibility_data() {
            return [
                {tag: "partner, not shown yet", prepaid: true, shown: false, open: true, events: 1},
                {tag: "partner, dismissed", prepaid: true, shown: true, open: false, events: 0},
                {tag: "no partner", prepaid: false, shown: false, open: false, events: 0},
            ]
        }
        function test_discordVisibility(data) {
            ProfileController.isDiscordPrepaid = data.prepaid
            AppController.discordModalShown = data.shown
            AppController.calls = []
            const dialog = createTemporaryObject(discordComponent, host)
            compare(dialog.visible, data.open)
            compare(AppController.tracked.filter(t => t.event === "discord_onboarding_modal_shown").length, data.events)
            if (!data.prepaid) {
                // The offer that comes later opens it, without the shown event.
                ProfileController.isDiscordPrepaid = true
                verify(dialog.visible)
                compare(AppController.tracked.length, 0)
            }
        }

        function openDiscord() {
            ProfileController.isDiscordPrepaid = true
            const dialog = createTemporaryObject(discordComponent, host)
            tryVerify(() => dialog.opened, 2000, "the welcome opens")
            const list = child(dialog, "iconList")
            tryVerify(() => list.itemAtIndex(5) !== null, 2000, "the six tiles are made")
            AppController.calls = []
            AppController.tracked = []
            return dialog
        }

        function test_discordEscapeIsIgnored() {
            const dialog = openDiscord()
            child(dialog, "discordClose").forceActiveFocus()
            keyClick(Qt.Key_Escape)
            verify(dialog.visible)
            verify(!AppController.discordModalShown)
        }

        function test_discordButtons_data() {
            return [
                {tag: "close", button: "discordClose",
                 calls: ["discordModalShown=true", "track:discord_onboarding_close"]},
                {tag: "see tutorial", button: "discordSeeTutorial",
                 calls: ["discordModalShown=true", "track:discord_onboarding_see_tutorial", "overlay=false", "startTutorial"]},
            ]
        }
        function test_discordButtons(data) {
            const dialog = openDiscord()
            main.overlay = true
            AppController.calls = []
            mouseClick(child(dialog, data.button))
            compare(AppController.calls, data.calls)
            tryVerify(() => !dialog.visible, 2000)
            // Dismissed for good: a new home page's dialog stays closed.
            const next = createTemporaryObject(discordComponent, host)
            verify(!next.visible)
        }

        function test_discordCarousel() {
            const dialog = openDiscord()
            const list = child(dialog, "iconList")
            compare(list.width, 484)
            const caption = i => findChild(list.itemAtIndex(i), "featureCaption")
            verify(Qt.colorEqual(caption(0).color, Theme.textLight))
            for (let i = 1; i < 6; ++i)
                verify(Qt.colorEqual(caption(i).color, Theme.textMuted), "caption " + i)
            compare(child(dialog, "textDescription").text, dialog.featuresModel[0].description)
            compare(caption(2).text, "FPS\nBoost")
            compare(caption(2).lineCount, 2)

            mouseClick(findChild(list.itemAtIndex(3), "iconMousearea"))
            compare(dialog.selectedIndex, 3)
            compare(AppController.tracked, [{"event": "discord_onboarding_icon_click", "properties": {"icon": "network_analyzer"}}])
            verify(Qt.colorEqual(caption(3).color, Theme.textLight))
            verify(Qt.colorEqual(caption(0).color, Theme.textMuted))
            compare(child(dialog, "textDescription").text, "Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.")
            // The selected tile again: the event again, nothing else.
            mouseClick(findChild(list.itemAtIndex(3), "iconMousearea"))
            compare(AppController.tracked.length, 2)
            compare(dialog.selectedIndex, 3)
        }

        function test_discordTexts() {
            const dialog = openDiscord()
            const shown = texts(dialog)
            for (const text of ["Ready to boost your experience?",
                                "You're here thanks to our official partnership with Discord. With Quorvan you have:",
                                "Close", "See tutorial", "AI Route Optimization", "Community Servers", "FPS\nBoost",
                                "Network Analyzer", "Multi Internet", "Traffic Shaper"])
                verify(shown.has(text), text)
            compare(dialog.featuresModel[4].description, "Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!")
        }

        // --- Provider's prize dialog ---

        function test_ispOpening_data() {
            return [
                {tag: "new contract", updated: true, notifications: false, open: true},
                {tag: "waits for the notifications", updated: true, notifications: true, open: false},
                {tag: "no new contract", updated: false, notifications: false, open: false},
            ]
        }
        function test_ispOpening(data) {
            ProfileController.ispContractUpdated = data.updated
            notificationsDialog.visible = data.notifications
            const dialog = createTemporaryObject(ispComponent, host)
            compare(dialog.visible, data.open)
            notificationsDialog.visible = false
            compare(dialog.visible, data.updated)
            // A later change of the flag does not reach a made dialog.
            ProfileController.ispContractUpdated = !data.updated
            compare(dialog.showISPDialog, data.updated)
        }

        function test_ispRevealAndClaim() {
            ProfileController.ispContractUpdated = true
            const dialog = createTemporaryObject(ispComponent, host)
            tryVerify(() => dialog.opened, 2000)
            verify(child(dialog, "initialBadgeISP").visible)
            verify(!child(dialog, "ispClaim").visible)
            const started = signalSpy.createObject(testCase, {target: child(dialog, "findOutButtonAnimation"),
                                                               signalName: "started"})
            const findOut = child(dialog, "findOutMouseArea")
            mouseClick(findOut)
            mouseClick(findOut)
            compare(started.count, 1, "two quick clicks, one reveal")
            tryVerify(() => child(dialog, "ispClaim").visible, 2000, "the reveal")
            verify(!child(dialog, "ispFindOut").visible)
            verify(!child(dialog, "initialBadgeISP").visible)
            verify(child(dialog, "badgeISP").visible)
            verify(child(dialog, "bodyFirstLine").visible)
            mouseClick(child(dialog, "confirmationMouseArea"))
            verify(!ProfileController.ispContractUpdated)
            tryVerify(() => !dialog.visible, 2000)
            // The notifications dialog coming and going does not bring it back.
            notificationsDialog.visible = true
            notificationsDialog.visible = false
            verify(!dialog.visible)
            started.destroy()
        }

        function test_ispSizesAndLogo_data() {
            return [
                {tag: "r = 1", r: 1, title: 30, line: 14, button: 16, height: 408, exact: true},
                // 408r at least: the unscaled floors need a few pixels more here.
                {tag: "r = 0.75", r: 0.75, title: 28, line: 12, button: 14, height: 306, exact: false},
            ]
        }
        function test_ispSizesAndLogo(data) {
            main.resizeAspectRatio = data.r
            ProfileController.ispContractUpdated = true
            ProfileController.ispContractImageUrl = "http://127.0.0.1/logo.png"
            const dialog = createTemporaryObject(ispComponent, host)
            tryVerify(() => dialog.opened, 2000)
            compare(child(dialog, "ispTitle").font.pixelSize, data.title)
            compare(child(dialog, "bodyFirstLine").font.pixelSize, data.line)
            if (data.exact)
                compare(dialog.height, data.height)
            else
                verify(dialog.height >= data.height, "at least " + data.height + ", " + dialog.height)
            verify(dialog.width >= 615 * data.r)
            verify(dialog.width >= dialog.headlineWidth + 60 * data.r)
            compare(String(child(dialog, "logoISP").source), "", "no logo but over https")
            compare(dialog.logoSource("https://127.0.0.1/logo.png"), "image://cache/https://127.0.0.1/logo.png")
            compare(dialog.logoSource("javascript:alert(1)"), "")
            compare(dialog.logoSource(undefined), "")
            const shown = texts(dialog)
            for (const text of ["You have received a ", "Rare item!", "Open and find out"])
                verify(shown.has(text), text)
        }

        // Both stages keep their button inside the dialog: at the small size the headline's and
        // the button area's unscaled floors, and the Arabic face's taller lines, need more than
        // 408r.
        function test_ispButtonsInsideTheDialog_data() {
            return [
                {tag: "r = 1", r: 1, language: "en_US"},
                {tag: "r = 1, Arabic", r: 1, language: "ar_SA",
                 words: {ispTitle: "لقد حصلت على ", ispPaintedTitle: "عنصر نادر!", bodyFirstLine: "معك في اللعبة!"}},
                {tag: "r = 0.75", r: 0.75, language: "en_US"},
                {tag: "r = 0.75, Arabic", r: 0.75, language: "ar_SA",
                 words: {ispTitle: "لقد حصلت على ", ispPaintedTitle: "عنصر نادر!", bodyFirstLine: "معك في اللعبة!"}},
            ]
        }
        function test_ispButtonsInsideTheDialog(data) {
            tryCompare(arabicFace, "status", FontLoader.Ready)
            const languageBefore = Qt.uiLanguage
            Qt.uiLanguage = data.language
            try {
                ispStages(data)
            } finally {
                Qt.uiLanguage = languageBefore
            }
        }
        function ispStages(data) {
            main.resizeAspectRatio = data.r
            ProfileController.ispContractUpdated = true
            const dialog = createTemporaryObject(ispComponent, host)
            tryVerify(() => dialog.opened, 2000)
            // The catalogue's words, as the translated window shows them (no catalogue is loaded here).
            for (const name in (data.words || {}))
                child(dialog, name).text = data.words[name]
            verify(dialog.height >= 408 * data.r, "at least 408r high")
            // At full size as given, in every language.
            const exact = () => {
                if (data.r === 1)
                    compare(dialog.height, 408, "408 high at full size")
            }
            const inside = name => {
                // Laid out and drawn with the words it has now.
                waitForRendering(dialog.contentItem)
                const button = child(dialog, name)
                const bottom = button.mapToItem(dialog.contentItem, 0, button.height).y
                verify(bottom <= dialog.availableHeight + 0.5,
                       name + " ends at " + bottom + " in a content area " + dialog.availableHeight + " high")
            }
            inside("ispFindOut")
            exact()
            mouseClick(child(dialog, "findOutMouseArea"))
            tryVerify(() => child(dialog, "ispClaim").visible, 2000, "the reveal")
            inside("ispClaim")
            exact()
        }

        function test_ispWithoutController() {
            const dialog = createTemporaryObject(ispComponent, host, {controller: null})
            verify(!dialog.visible)
            compare(String(child(dialog, "logoISP").source), "")
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}

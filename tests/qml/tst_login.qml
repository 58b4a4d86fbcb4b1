import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The sign-in screen against stand-in controllers: its panel switch, the form's checks and
// results, the password change and the loading panel. `main` and `pagesLoader` stand in for the
// window the page loader creates the screen in.
PageTestCase {
    id: testCase
    name: "Login"
    width: 1440
    height: 810

    WindowStandIn {
        id: main
        property real width: 1440
        property real height: 810
        property bool needsUpdate: false
        property bool autoLoginEnabled: true
        fontAwesome: "Ubuntu"
        fontAwesomeBrandsRegular: "Ubuntu"
        property bool isLogged: true
        property bool isSnackBarComponentVisible: false
        property int moves: 0
        function startSystemMove() { moves += 1 }
        function showToast(text, severity, seconds) {}
        function showMinimized() {}
        function close() {}
    }

    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(source, name, data) {
            navigations = navigations.concat([{"source": source, "name": name, "data": data,
                                               "tracked": AppController.tracked.length}])
        }
    }

    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }

    Component {
        id: loginComponent
        Login {}
    }

    function init() {
        failOnWarning(/.*/)
        LoginController.reset()
        AppController.reset()
        ProfileController.reset()
        NetworkMapController.reset()
        main.autoLoginEnabled = false
        main.needsUpdate = false
        main.isLogged = true
        main.resizeAspectRatio = 1
        pagesLoader.navigations = []
    }

    function makeScreen(properties) {
        const screen = createTemporaryObject(loginComponent, testCase, properties || {})
        verify(screen, "Login.qml loads")
        return screen
    }
    function visiblePanel(screen) {
        return ["loginFormRect", "pwdChangeRect", "loadingRect"].filter(name => item(name, screen).visible)
    }
    function fill(screen, email, password) {
        item("textFieldEmail", screen).text = email
        item("textFieldPassword", screen).text = password
    }

    function test_panelSwitch() {
        main.autoLoginEnabled = true
        const screen = makeScreen()
        compare(visiblePanel(screen), ["loadingRect"], "the update check runs at first")
        main.autoLoginEnabled = false
        compare(visiblePanel(screen), ["loginFormRect"])
        LoginController.loginStarted()
        compare(visiblePanel(screen), ["loadingRect"])
        main.autoLoginEnabled = false
        main.autoLoginEnabled = true
        main.autoLoginEnabled = false
        compare(visiblePanel(screen), ["loadingRect"], "the window's flag no longer rules once assigned")
        LoginController.loginFailed(LoginController.TokenNotFound, "")
        compare(visiblePanel(screen), ["loginFormRect"])

        main.autoLoginEnabled = true
        const afterLogout = makeScreen({isLoading: false})
        compare(visiblePanel(afterLogout), ["loginFormRect"], "a screen after a logout opens on its form")
    }

    function test_emailCheck_data() {
        return [
            {tag: "a space typed is removed", typed: "a b@c.d", text: "ab@c.d", error: "", enabled: true},
            {tag: "tab and line break", typed: "\ta@b.c\n", text: "a@b.c", error: "", enabled: true},
            {tag: "one character each", typed: "a@b.c", text: "a@b.c", error: "", enabled: true},
            {tag: "two points in a row", typed: "a@b..c", text: "a@b..c", error: "", enabled: true},
            {tag: "no point", typed: "a@b", text: "a@b", error: "Please enter a valid Email", enabled: false},
            {tag: "nothing before @", typed: "@b.c", text: "@b.c", error: "Please enter a valid Email", enabled: false},
            {tag: "nothing before the point", typed: "a@.c", text: "a@.c", error: "Please enter a valid Email", enabled: false},
            {tag: "second @", typed: "a@b@c.d", text: "a@b@c.d", error: "Please enter a valid Email", enabled: false},
        ]
    }
    function test_emailCheck(data) {
        const screen = makeScreen()
        fill(screen, data.typed, "secret")
        compare(item("textFieldEmail", screen).text, data.text)
        compare(item("buttonLogin", screen).enabled, data.enabled)
        compare(item("errorLabelEmail", screen).text, data.error)
        compare(item("errorLabelEmail", screen).visible, data.error !== "")
        compare(String(findChild(screen, "textFieldEmail").background.border.color),
                data.error === "" ? String(Theme.input) : String(Theme.accent))
    }

    function test_typingThroughTheKeyboard() {
        const screen = makeScreen()
        const email = item("textFieldEmail", screen)
        email.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_B)
        compare(email.text, "ab")
        keyClick(Qt.Key_Tab)
        verify(item("textFieldPassword", screen).activeFocus, "Tab moves to the password")
    }

    function test_returnAndEnter() {
        const screen = makeScreen()
        const email = item("textFieldEmail", screen)
        email.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(item("errorLabelEmail", screen).text, "Email cannot be empty")
        compare(item("errorLabelPassword", screen).text, "", "the password is not checked then")
        compare(LoginController.logins.length, 0)

        fill(screen, "user@quorvan.test", "   ")
        email.forceActiveFocus()
        keyClick(Qt.Key_Enter)
        compare(LoginController.logins.length, 0, "the keypad Enter only ends the editing")
        item("rememberCredentials", screen).checked = false
        keyClick(Qt.Key_Return)
        compare(LoginController.logins, [{"email": "user@quorvan.test", "password": "   ", "save": false}])
        compare(visiblePanel(screen), ["loadingRect"], "the sign-in started before the key returned")
    }

    function test_failureTexts_data() {
        return [
            {tag: "token not found", reason: 0, message: "", text: "Invalid email or password", discord: false},
            {tag: "not approved", reason: 2, message: "", text: /activate your account/, discord: false},
            {tag: "confirm", reason: 3, message: "", text: "Please confirm your email", discord: false},
            {tag: "social account", reason: 4, message: "", text: "", discord: true},
            {tag: "closed beta", reason: 5, message: "", text: "You cannot participate in this closed beta test", discord: false},
            {tag: "internal", reason: 6, message: "No login method available",
             text: "Internal error: No login method available", discord: false},
            {tag: "other, invalid e-mail", reason: 7, message: "username invalid-email",
             text: "Invalid email or password", discord: false},
            {tag: "other, e-mail taken", reason: 7, message: "Email already taken", text: "", discord: true},
            {tag: "other, server text with markup", reason: 7, message: "<b>Banned</b> <img src='x'>",
             text: "<b>Banned</b> <img src='x'>", discord: false},
            {tag: "unknown reason", reason: 9, message: "whatever", text: "Unknown error: 9", discord: false},
        ]
    }
    function test_failureTexts(data) {
        const screen = makeScreen()
        fill(screen, "user@quorvan.test", "secret")
        item("buttonLogin", screen).clicked()
        compare(visiblePanel(screen), ["loadingRect"])
        LoginController.loginFailed(data.reason, data.message)
        compare(visiblePanel(screen), ["loginFormRect"])
        const text = item("errorLoginText", screen)
        if (data.text instanceof RegExp)
            verify(data.text.test(text.text), text.text)
        else
            compare(text.text, data.text)
        compare(text.textFormat, Text.PlainText)
        compare(item("errorLoginRectangle", screen).visible, !data.discord)
        compare(item("discordWarningRectangle", screen).visible, data.discord)
        const border = data.discord ? Theme.input : Theme.accent
        compare(String(item("textFieldEmail", screen).background.border.color), String(border))
        compare(String(item("textFieldPassword", screen).background.border.color), String(border))
    }

    function test_resultBoxesLifeCycle() {
        const screen = makeScreen()
        fill(screen, "user@quorvan.test", "secret")
        LoginController.loginFailed(LoginController.TokenNotFound, "")
        const errorBox = item("errorLoginRectangle", screen)
        verify(errorBox.visible)
        tryVerify(() => errorBox.width > 200 && errorBox.height > 0, 3000, "the error box is laid out")
        compare(item("errorLoginText", screen).opacity, 1)
        item("textFieldPassword", screen).text = "secret2"
        verify(!errorBox.visible, "typing while both fields hold text hides the box")
        compare(item("errorLoginText", screen).text, "Invalid email or password", "its text stays")
        item("textFieldPassword", screen).text = ""
        compare(item("errorLoginText", screen).opacity, 0.4)

        LoginController.loginFailed(LoginController.Other, "Email already taken")
        const discordBox = item("discordWarningRectangle", screen)
        verify(discordBox.visible)
        const link = item("infoDiscordLoginText", screen)
        verify(link.text.indexOf("Go to Quorvan portal") !== -1, link.text)
        tryVerify(() => link.width > 0 && link.height > 0, 3000, "the Discord notice is laid out")
        waitForRendering(link)
        compare(pixelsNear(link, Qt.color("blue"), 0.25), 0, "no blue link")
        linkPoint(link) // the link is still a link
        verify(pixelsNear(link, Theme.infoFg) > 10, "the text and its link in the notice's blue")
        link.linkActivated("https://127.0.0.1:9/login")
        compare(AppController.openedUrls, ["https://127.0.0.1:9/login"])
        LoginController.loginStarted()
        compare(item("errorLoginText", screen).text, "")
        screen.isLoading = false
        verify(discordBox.visible, "stays while a new sign-in starts")
        LoginController.loginFailed(LoginController.TokenNotFound, "")
        verify(!discordBox.visible)
    }

    // The columns of `target` that hold ink in `colour` between the rows `top` and `bottom` of
    // it, as the window shows them: the first and the last, and how many pixels.
    function inkSpan(target, colour, top, bottom) {
        const image = grabImage(testCase)
        const origin = target.mapToItem(testCase, 0, 0)
        const wanted = Qt.color(colour)
        const span = {first: -1, last: -1, count: 0}
        for (let y = Math.ceil(top); y < bottom; ++y) {
            for (let x = 0; x < target.width; ++x) {
                const p = image.pixel(Math.round(origin.x + x), Math.round(origin.y + y))
                if (Math.abs(p.r - wanted.r) > 0.2 || Math.abs(p.g - wanted.g) > 0.2 || Math.abs(p.b - wanted.b) > 0.2)
                    continue
                span.first = span.first < 0 ? x : Math.min(span.first, x)
                span.last = Math.max(span.last, x)
                ++span.count
            }
        }
        return span
    }

    // With the Discord notice the card grows rather than let its last rows out: the Discord
    // button and the registration row stay inside its padding, in the taller Arabic lines of the
    // mirrored window as in English, at both scales. The notice keeps its own height with its two
    // lines in either face, and each line starts by its icon.
    function test_discordNoticeFitsTheCard_data() {
        return [
            {tag: "English", language: "en_US", scale: 1},
            {tag: "English, small", language: "en_US", scale: 0.75},
            {tag: "mirrored", language: "ar_SA", scale: 1},
            {tag: "mirrored, small", language: "ar_SA", scale: 0.75},
        ]
    }
    function test_discordNoticeFitsTheCard(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        const before = Qt.uiLanguage
        verify(languageSwitch.use(data.language))
        Qt.uiLanguage = data.language
        try {
            main.resizeAspectRatio = data.scale
            const screen = makeScreen()
            screen.LayoutMirroring.enabled = Theme.rightToLeft
            screen.LayoutMirroring.childrenInherit = true
            fill(screen, "user@quorvan.test", "secret")
            LoginController.loginFailed(LoginController.Other, "Email already taken")
            const card = item("loginFormRect", screen)
            const notice = item("discordWarningRectangle", screen)
            tryVerify(() => notice.visible && notice.width > 0, 3000, "the Discord notice is laid out")
            waitForRendering(card)
            const inner = card.height - 35 * data.scale
            for (const name of ["buttonDiscordLogin", "labelCreateAccount"]) {
                const piece = item(name, screen)
                const bottom = piece.mapToItem(card, 0, piece.height).y
                verify(bottom <= inner + 0.5, name + " ends at " + bottom + ", past the card's padding at " + inner)
            }
            const text = item("infoDiscordLoginText", screen)
            const textBottom = text.mapToItem(notice, 0, text.height).y
            verify(textBottom <= notice.height, "the notice's words end at " + textBottom + " in its box of " + notice.height)
            compare(notice.height, 72 * data.scale, "the notice keeps its height, its two lines in it")
            // Each line starts on the icon's side: at the text's left edge, or at its right one in
            // the mirrored window, give or take the ink's own side bearing.
            const glyph = child(notice, "noticeGlyph")
            const iconSide = glyph.mapToItem(notice, glyph.width / 2, 0).x < notice.width / 2 ? "left" : "right"
            compare(iconSide, Theme.rightToLeft ? "right" : "left", "the icon's side")
            compare(text.lineCount, 2)
            for (let line = 0; line < text.lineCount; ++line) {
                const span = inkSpan(text, Theme.infoFg, line * text.height / text.lineCount,
                                     (line + 1) * text.height / text.lineCount)
                verify(span.count > 10, "line " + (line + 1) + " shows ink")
                const gap = iconSide === "left" ? span.first : text.width - 1 - span.last
                verify(gap <= 3, "line " + (line + 1) + "'s ink runs " + span.first + " to " + span.last
                       + " in a text of width " + text.width + ": it stands " + gap + " px from the icon's side")
            }
            // The button's word is bold in either face: the Arabic one, which has no semi-bold,
            // is emboldened from bold up.
            const word = item("buttonLogin", screen).contentItem
            compare(word.font.weight, Theme.rightToLeft ? Font.Bold : 600, "the sign-in button's weight")
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    function test_links() {
        const screen = makeScreen()
        const forgot = item("labelForgotPassword", screen)
        mouseClick(forgot)
        mouseClick(item("labelCreateAccount", screen))
        compare(AppController.openedUrls, [
            "https://127.0.0.1:9/password/reset?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_password&utm_content=alwayson",
            "https://127.0.0.1:9/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_register&utm_content=alwayson"])
        mouseClick(item("buttonDiscordLogin", screen))
        compare(LoginController.calls.filter(c => c === "startDiscordAuth").length, 1)
        const eye = item("showHideToolButton", screen)
        const password = item("textFieldPassword", screen)
        compare(password.echoMode, TextInput.Password)
        mouseClick(eye)
        compare(password.echoMode, TextInput.Normal)
        mouseClick(eye)
        compare(password.echoMode, TextInput.Password)
    }

    function test_success_data() {
        return [
            {tag: "no change required", required: false, typed: true, leftover: "secret", change: false},
            {tag: "typed sign-in must change", required: true, typed: true, leftover: "secret", change: true},
            {tag: "Discord with leftover text", required: true, typed: false, leftover: "secret", change: false},
            {tag: "Discord, empty field", required: true, typed: false, leftover: "", change: false},
        ]
    }
    function test_success(data) {
        ProfileController.passwordChangeRequired = data.required
        const screen = makeScreen()
        fill(screen, "user@quorvan.test", data.leftover)
        item("rememberCredentials", screen).checked = false
        if (data.typed)
            item("buttonLogin", screen).clicked()
        else
            LoginController.loginStarted()
        const initial = {"token": "initial-data"}
        LoginController.loginSuccessful(initial)
        if (data.change) {
            compare(visiblePanel(screen), ["pwdChangeRect"])
            compare(NetworkMapController.started.length, 0)
            const form = item("loginFormRect", screen)
            compare(form.email, "user@quorvan.test")
            compare(form.oldPassword, "secret")
            compare(form.rememberCredentials, false)
            compare(form.networkMapInitialData, initial)
        } else {
            compare(visiblePanel(screen), ["loadingRect"])
            compare(NetworkMapController.started, [true])
            compare(NetworkMapController.initialData, [initial])
        }
    }

    function test_networkMapPhase_data() {
        return [
            {tag: "survey answered, account created", state: 1, created: true, survey: "{\"goal\":\"ping\"}",
             events: ["general_onboarding_create_account", "general_onboarding_answer"], properties: {"goal": "ping"},
             after: 2},
            {tag: "survey answered", state: 1, created: false, survey: "{\"goal\":\"ping\"}",
             events: ["general_onboarding_answer"], properties: {"goal": "ping"}, after: 2},
            {tag: "survey text unreadable", state: 1, created: false, survey: "{not json",
             events: ["general_onboarding_answer"], properties: undefined, after: 2, warns: true},
            {tag: "already sent", state: 2, created: true, survey: "", events: [], after: 2},
            {tag: "not shown", state: 0, created: true, survey: "{}", events: [], after: 0},
        ]
    }
    function test_networkMapPhase(data) {
        AppController.generalOnboardingState = data.state
        AppController.generalOnboardingCreateAccountClicked = data.created
        AppController.generalOnboardingSurvey = data.survey
        const screen = makeScreen()
        if (data.warns)
            ignoreWarning(/The onboarding survey's answers do not parse/)
        LoginController.startNetworkMapAfterLogin()
        compare(pagesLoader.navigations.length, 1)
        const navigation = pagesLoader.navigations[0]
        compare(navigation.source, "../content/views/LoadingScreen/LoadingScreen.qml")
        compare(navigation.name, "LoadingScreen")
        compare(navigation.data, {"isLogin": true})
        compare(navigation.tracked, data.events.length, "the events went out before the navigation")
        compare(AppController.tracked.map(t => t.event), data.events)
        if (data.events.length > 0)
            compare(AppController.tracked[data.events.length - 1].properties, data.properties)
        compare(AppController.generalOnboardingState, data.after)
        if (data.state === 1)
            compare(AppController.generalOnboardingSurvey, "")
        LoginController.startNetworkMapAfterLogin()
        compare(AppController.tracked.length, data.events.length, "a second phase sends nothing")
    }

    function test_loggedOut_data() {
        return [
            {tag: "quitting", flushed: true, quitting: true, logged: true, text: "user@quorvan.test"},
            {tag: "credentials erased", flushed: true, quitting: false, logged: false, text: ""},
            {tag: "credentials kept", flushed: false, quitting: false, logged: false, text: "user@quorvan.test"},
        ]
    }
    function test_loggedOut(data) {
        const screen = makeScreen()
        fill(screen, "user@quorvan.test", "secret")
        LoginController.loggedOut(data.flushed, data.quitting)
        compare(main.isLogged, data.logged)
        compare(item("textFieldEmail", screen).text, data.text)
        compare(item("textFieldPassword", screen).text, data.text === "" ? "" : "secret")
    }

    function test_keysTypedDuringTheUpdateCheckAreKept() {
        // The update check's panel shows; the user types the e-mail, Tab, the password (with a
        // slip mended) before the form is there.
        main.autoLoginEnabled = true
        main.needsUpdate = true
        const screen = makeScreen()
        compare(visiblePanel(screen), ["loadingRect"])
        for (const key of "demo@quorvan.test")
            keyClick(key)
        keyClick(Qt.Key_Tab)
        for (const key of "QuorvanDemo-2026x")
            keyClick(key)
        keyClick(Qt.Key_Backspace)
        // The check ends as the window ends it.
        main.autoLoginEnabled = false
        main.needsUpdate = false
        compare(visiblePanel(screen), ["loginFormRect"])
        const email = item("textFieldEmail", screen)
        const password = item("textFieldPassword", screen)
        compare(email.text, "demo@quorvan.test")
        compare(password.text, "QuorvanDemo-2026")
        tryVerify(() => password.activeFocus, 2000, "typing goes on where it stopped")
        keyClick("!")
        compare(password.text, "QuorvanDemo-2026!")
    }

    function test_returnTypedDuringTheUpdateCheckSignsInOnceTheFormShows_data() {
        return [
            {tag: "Return last", after: "", logins: 1},
            {tag: "an edit after Return", after: "!", logins: 0},
        ]
    }

    function test_returnTypedDuringTheUpdateCheckSignsInOnceTheFormShows(data) {
        main.autoLoginEnabled = true
        main.needsUpdate = true
        const screen = makeScreen()
        for (const key of "demo@quorvan.test")
            keyClick(key)
        keyClick(Qt.Key_Tab)
        for (const key of "QuorvanDemo-2026")
            keyClick(key)
        keyClick(Qt.Key_Return)
        for (const key of data.after)
            keyClick(key)
        compare(LoginController.logins.length, 0, "nothing starts while the check runs")
        main.autoLoginEnabled = false
        main.needsUpdate = false
        compare(visiblePanel(screen), ["loginFormRect"])
        const password = item("textFieldPassword", screen)
        tryVerify(() => password.activeFocus, 2000, "the form takes what was typed")
        compare(password.text, "QuorvanDemo-2026" + data.after)
        // The focus and the sign-in come in one step: what it did is done by now.
        compare(LoginController.logins.length, data.logins, "a sign-in only for Return typed last")
        if (data.logins === 1) {
            compare(LoginController.logins[0].email, "demo@quorvan.test")
            compare(LoginController.logins[0].password, "QuorvanDemo-2026")
        }
    }

    function test_loadingPanel() {
        main.autoLoginEnabled = true
        main.needsUpdate = true
        const screen = makeScreen()
        const status = item("textLoading", screen)
        compare(status.text, "Looking for updates... ")
        compare(item("percentageLabel", screen).text, "0%")
        verify(item("rotationAnimation", screen).running)
        main.needsUpdate = false
        compare(status.text, "...")
        LoginController.loginStatus = "Logging in"
        LoginController.loginProgress = 57
        compare(status.text, "Logging in...")
        compare(item("percentageLabel", screen).text, "57%")
        LoginController.loginStatus = "<b>engine</b>"
        compare(status.textFormat, Text.PlainText)
        LoginController.loginFailed(LoginController.TokenNotFound, "")
        verify(!item("rotationAnimation", screen).running, "the ring stops with its panel hidden")
    }

    function test_smallWindow() {
        main.resizeAspectRatio = 0.75
        main.autoLoginEnabled = true
        const screen = makeScreen()
        const panel = item("loadingRect", screen)
        tryCompare(panel, "width", 285)
        compare(panel.height, 316.5)
        compare(item("languageComboBox", screen).width, 180)
        main.autoLoginEnabled = false
        tryCompare(item("loginFormRect", screen), "width", 330)
    }

    // The password change: the screen as the sign-in form leaves it when the change is due.
    function passwordScreen(remember) {
        ProfileController.passwordChangeRequired = true
        const screen = makeScreen()
        fill(screen, "temp@quorvan.test", "Temporary-1")
        item("rememberCredentials", screen).checked = remember
        item("buttonLogin", screen).clicked()
        LoginController.loginSuccessful({"token": "initial-data"})
        compare(visiblePanel(screen), ["pwdChangeRect"])
        return screen
    }
    function ruleStates(screen) {
        const rows = findChild(screen, "ruleRows")
        verify(rows)
        compare(rows.count, 5)
        const states = []
        for (let i = 0; i < 5; ++i)
            states.push(rows.itemAt(i).met)
        return states
    }

    // The password change's panel holds its confirmation button inside its padding, in the taller
    // Arabic lines of the mirrored window as in English, at both scales.
    function test_passwordPanelHoldsItsButton_data() {
        return [
            {tag: "English, small", language: "en_US", scale: 0.75},
            {tag: "mirrored", language: "ar_SA", scale: 1},
            {tag: "mirrored, small", language: "ar_SA", scale: 0.75},
        ]
    }
    function test_passwordPanelHoldsItsButton(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        const before = Qt.uiLanguage
        verify(languageSwitch.use(data.language))
        Qt.uiLanguage = data.language
        try {
            main.resizeAspectRatio = data.scale
            const screen = passwordScreen(false)
            screen.LayoutMirroring.enabled = Theme.rightToLeft
            screen.LayoutMirroring.childrenInherit = true
            const panel = item("pwdChangeRect", screen)
            const button = item("buttonConfirm", screen)
            tryVerify(() => panel.height > 0 && button.height > 0, 2000, "the panel is laid out")
            waitForRendering(panel)
            const bottom = button.mapToItem(panel, 0, button.height).y
            verify(bottom <= panel.height, "the button ends at " + bottom + ", out of its panel " + panel.height + " high")
            verify(panel.height <= Math.round(810 * data.scale),
                   "the panel of " + panel.height + " fits the window")
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    function test_passwordRules_data() {
        return [
            {tag: "empty", password: "", rules: [false, false, false, false, false]},
            {tag: "seven characters of every kind", password: "Abcde1!", rules: [false, true, true, true, true]},
            {tag: "eight of every kind", password: "Abcdef1!", rules: [true, true, true, true, true]},
            {tag: "no uppercase", password: "abcdef1!", rules: [true, true, true, true, false]},
            {tag: "no lowercase", password: "ABCDEF1!", rules: [true, true, true, false, true]},
            {tag: "no digit", password: "Abcdefg!", rules: [true, false, true, true, true]},
            {tag: "blank, backtick and tilde are no symbols", password: "Abcdef1 `~", rules: [true, true, false, true, true]},
            {tag: "question mark", password: "?", rules: [false, false, true, false, false]},
            {tag: "backslash", password: "\\", rules: [false, false, true, false, false]},
            {tag: "accented letters are no letters", password: "Éàü1!ñçÖ", rules: [true, true, true, false, false]},
            {tag: "outside the BMP counts two", password: "Ab1!\u{1F600}\u{1F600}", rules: [true, true, true, true, true]},
        ]
    }
    function test_passwordRules(data) {
        const screen = passwordScreen(true)
        const newPassword = item("textFieldNewPassword", screen)
        const confirm = item("textFieldConfirmNewPassword", screen)
        newPassword.text = data.password
        compare(ruleStates(screen), data.rules)
        const all = data.rules.every(met => met)
        confirm.text = data.password
        compare(item("buttonConfirm", screen).enabled, all)
        if (all) {
            confirm.text = data.password.toLowerCase()
            verify(!item("buttonConfirm", screen).enabled, "the confirmation differs in case")
        }
    }

    // The rules' rows stand in the rules column itself: 6 under the header for the first, and a
    // top margin of 16r over each other row beside the column's spacing of 6; the form squeezes
    // the rows (16 at most), never the gaps.
    function test_passwordRulesSpacing_data() {
        return [{tag: "large", r: 1}, {tag: "compact", r: 0.75}]
    }
    function test_passwordRulesSpacing(data) {
        main.resizeAspectRatio = data.r
        const screen = passwordScreen(true)
        const rows = findChild(screen, "ruleRows")
        const column = findChild(screen, "passwordRequirementsColumn")
        waitForItemPolished(column)
        const header = column.children[0]
        const first = rows.itemAt(0)
        fuzzyCompare(first.y - (header.y + header.height), 6 + 6, 0.01, "the first row under the header")
        for (let i = 0; i < 5; ++i)
            verify(rows.itemAt(i).height <= 16, "row " + i + " is " + rows.itemAt(i).height + " high")
        for (let i = 1; i < 5; ++i) {
            const above = rows.itemAt(i - 1)
            fuzzyCompare(rows.itemAt(i).y - (above.y + above.height), 6 + 16 * data.r, 0.01,
                         "the gap over row " + i)
        }
    }

    function test_passwordChange_data() {
        return [
            {tag: "created", succeeded: true, status: 201, reply: "", timedOut: false,
             logs: [/Password change successful/]},
            {tag: "200 is no change", succeeded: false, status: 200, reply: "{}", timedOut: false,
             warns: [/^\{\}$/, /Password change failed with status: 200/]},
            {tag: "server error", succeeded: false, status: 500, reply: "<html>oops</html>", timedOut: false,
             warns: [/oops/, /Password change failed with status: 500/]},
            {tag: "refused connection", succeeded: false, status: 0, reply: "", timedOut: false,
             warns: [/XHR request encountered an error/]},
            {tag: "no answer", succeeded: false, status: 0, reply: "", timedOut: true, warns: [/XHR request timed out/]},
        ]
    }
    function test_passwordChange(data) {
        const screen = passwordScreen(data.tag === "created" ? false : true)
        const panel = item("pwdChangeRect", screen)
        findChild(panel, "textFieldNewPassword").text = "Abcdef1!"
        findChild(panel, "textFieldConfirmNewPassword").text = "Abcdef1!"
        const confirm = findChild(panel, "buttonConfirm")
        verify(confirm.enabled)
        confirm.clicked()
        compare(ProfileController.passwordChanges, [{"oldPassword": "Temporary-1", "newPassword": "Abcdef1!"}])
        compare(visiblePanel(screen), ["loadingRect"])
        verify(!findChild(panel, "passwordRequirementsColumn").visible)
        for (const warning of data.warns || [])
            ignoreWarning(warning)
        ProfileController.passwordChangeFinished(data.succeeded, data.status, data.reply, data.timedOut)
        if (data.succeeded) {
            compare(visiblePanel(screen), ["loadingRect"])
            compare(LoginController.credentials, [{"email": "temp@quorvan.test", "password": "Abcdef1!", "save": false}])
            compare(NetworkMapController.started, [true])
            compare(NetworkMapController.initialData, [{"token": "initial-data"}])
        } else {
            compare(visiblePanel(screen), ["pwdChangeRect"])
            verify(findChild(panel, "errorRectangleItem").visible)
            verify(!findChild(panel, "passwordRequirementsColumn").visible, "the rules stay hidden")
            verify(confirm.enabled, "the fields keep their text")
            compare(LoginController.credentials.length, 0)
            compare(NetworkMapController.started.length, 0)
        }
        // A late or repeated answer of the same request changes nothing.
        ProfileController.passwordChangeFinished(true, 201, "", false)
        compare(NetworkMapController.started.length, data.succeeded ? 1 : 0)
    }

    function test_eyeTogglesAreIndependent() {
        const screen = passwordScreen(true)
        const first = item("textFieldNewPassword", screen)
        const second = item("textFieldConfirmNewPassword", screen)
        compare(first.echoMode, TextInput.Password)
        compare(second.echoMode, TextInput.Password)
        mouseClick(first.eye)
        compare(first.echoMode, TextInput.Normal)
        compare(second.echoMode, TextInput.Password)
    }
}

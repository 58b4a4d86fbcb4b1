import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The sign-in form: e-mail and password checked as the user types, "Keep me logged in", the
// recovery and registration links, Discord, and a text for every way a sign-in can fail.
SignInPanel {
    id: formRectangle

    Layout.preferredWidth: main.resizeAspectRatio === 1 ? 380 : 330
    // At least its usual height, and taller when its content needs it: the Discord notice and the
    // taller Arabic lines would otherwise push the last row past the card's bottom edge.
    Layout.preferredHeight: Math.max((errorLoginRectangle.visible ? 560 : 502) * r,
                                     form.implicitHeight + 2 * form.anchors.margins)

    // The keys go to the e-mail field from the start, as a sign-in form is expected to take them.
    function focusEmail() {
        if (visible && textFieldEmail.text === "")
            textFieldEmail.forceActiveFocus()
    }
    onVisibleChanged: focusEmail()
    Component.onCompleted: focusEmail()

    // What was typed before the form showed (Login.qml keeps it), in its fields, the caret where
    // typing goes on; fields the user has filled already stay as they are.
    function takeTyped(email, password, inPassword, submitted) {
        if (textFieldEmail.text === "")
            textFieldEmail.text = email
        if (textFieldPassword.text === "")
            textFieldPassword.text = password
        const field = inPassword ? textFieldPassword : textFieldEmail
        // Once the panels have switched: the form may show only after this.
        Qt.callLater(function() {
            if (!formRectangle.visible)
                return
            field.forceActiveFocus()
            field.cursorPosition = field.text.length
            if (submitted)
                submitTyped()
        })
    }

    function validateEmail(email) {
        errorLoginRectangle.visible = false
        if (!email)
            return false
        return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email)
    }

    function validatePassword(password) {
        errorLoginRectangle.visible = false
        return password.length > 0
    }

    // The maker's site and portal pages are served from the portal's address.
    function sitePage(path, query) {
        return AppController.getPortalApiUrl() + path + (query ? "?" + query : "")
    }

    function siteAddress() {
        return AppController.getPortalApiUrl().replace(/^https?:\/\//, "")
    }

    function showError(error) {
        errorLoginText.text = error
    }

    function clearError() {
        errorLoginText.text = ""
        errorLoginRectangle.visible = false
    }

    function showDiscordWarning() {
        errorLoginRectangle.visible = false
        discordWarningRectangle.visible = true
        textFieldEmail.borderColor = Theme.input
        textFieldPassword.borderColor = Theme.input
    }

    // The failure text of a sign-in: outside texts (the server's message) stay plain.
    function failureText(errcode, message) {
        switch (errcode) {
        case LoginController.TokenNotFound:
            return qsTr("Invalid email or password")
        case LoginController.EmailNotApproved:
            return qsTr("Please sign in on %1 to activate your account").arg(formRectangle.siteAddress())
        case LoginController.EmailConfirmationRequired:
            return qsTr("Please confirm your email")
        case LoginController.CbtNotAllowed:
            return qsTr("You cannot participate in this closed beta test")
        case LoginController.Other:
            if (message === "username invalid-email")
                return qsTr("Invalid email or password")
            if (message === "Email already taken")
                return null
            return message
        case LoginController.InternalError:
            return qsTr("Internal error: ") + message
        case LoginController.SocialAccountEmailRequired:
            return null
        default:
            return qsTr("Unknown error: ") + errcode
        }
    }

    // The onboarding survey answered before the sign-in. Answers that do not parse go as the
    // bare event: the survey was answered, and a retry could not read them either.
    function sendSurvey() {
        if (AppController.generalOnboardingCreateAccountClicked)
            AppController.track("general_onboarding_create_account")
        let answers = null
        try {
            answers = JSON.parse(AppController.generalOnboardingSurvey)
        } catch (error) {
            console.warn("The onboarding survey's answers do not parse: " + error)
        }
        if (answers !== null && typeof answers === "object")
            AppController.track("general_onboarding_answer", answers)
        else
            AppController.track("general_onboarding_answer")
        AppController.generalOnboardingSurvey = ""
        AppController.generalOnboardingState = Main.OnboardingState.SurveySent
    }

    function submitTyped() {
        if (!textFieldEmail.validateEmailField())
            return
        if (!textFieldPassword.validatePasswordField())
            return
        buttonLogin.startTypedSignIn()
    }

    Keys.onReturnPressed: submitTyped()

    Connections {
        target: LoginController
        function onLoginStarted() {
            buttonLogin.typedSignIn = buttonLogin.startingTypedSignIn
            buttonLogin.startingTypedSignIn = false
            formRectangle.clearError()
            loginScreen.isLoading = true
        }
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: 35 * formRectangle.r

        SignInLogo {
            id: imageLogo
        }

        // The fields lay themselves out inside a plain holder that the form sizes and hides:
        // nested straight in the form's layout, this Qt could leave the error and Discord
        // notices, shown after the first pass, 0 px wide (the screen's test scene did).
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spaceLoose * formRectangle.r
            implicitHeight: fieldsColumn.implicitHeight
            visible: !loginScreen.isLoading

            ColumnLayout {
                id: fieldsColumn
                objectName: "fieldsColumn"
                anchors.fill: parent
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.minimumHeight: 48 * formRectangle.r
                    spacing: -5

                    // The field's frame (textFieldEmailRectangle) is red while the address is wrong.
                    FormField {
                        id: textFieldEmail
                        objectName: "textFieldEmail"

                        function validateEmailField() {
                            return check(text === "" ? qsTr("Email cannot be empty")
                                         : !formRectangle.validateEmail(text) ? qsTr("Please enter a valid Email") : "")
                        }

                        Layout.preferredHeight: 48 * formRectangle.r
                        // An address reads from the left in a mirrored window too: both sides keep
                        // the margin.
                        leftPadding: 15
                        rightPadding: 15
                        placeholderText: qsTr("Enter email")
                        hoverEnabled: true
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                        KeyNavigation.tab: textFieldPassword

                        // An address holds no whitespace: typed or pasted, it goes at once.
                        onTextChanged: {
                            const cleaned = text.trim().replace(/\s/g, "")
                            if (cleaned !== text)
                                text = cleaned
                        }
                        onEditingFinished: validateEmailField()
                        Component.onCompleted: errorMessage = ""
                    }
                }

                FieldError {
                    id: errorLabelEmail
                    objectName: "errorLabelEmail"
                    Layout.preferredWidth: 240
                    Layout.preferredHeight: 18
                    text: textFieldEmail.errorMessage
                }

                // The field's frame (textFieldPasswordRectangle) is red while the password is wrong.
                FormField {
                    id: textFieldPassword
                    objectName: "textFieldPassword"

                    function validatePasswordField() {
                        return check(text === "" ? qsTr("Password cannot be empty") : "")
                    }

                    Layout.minimumHeight: 48 * formRectangle.r
                    Layout.topMargin: (errorLabelEmail.visible ? 8 : 16) * formRectangle.r
                    // Padding does not mirror: the eye's room follows the eye, with a gap before
                    // the text (a mirrored field starts its dots right there).
                    leftPadding: Theme.rightToLeft ? showHideToolButton.width + Theme.spaceInset + 10 : 15
                    rightPadding: Theme.rightToLeft ? 15 : showHideToolButton.width + Theme.spaceInset + 10
                    placeholderText: qsTr("Enter password")
                    hoverEnabled: false
                    echoMode: showHideToolButton.checked ? TextInput.Normal : TextInput.Password
                    font.styleName: "Regular"
                    onEditingFinished: validatePasswordField()

                    EyeToggle {
                        id: showHideToolButton
                        objectName: "showHideToolButton"
                        anchors.rightMargin: Theme.spaceInset
                        font.pixelSize: Math.max(Theme.fontBody * formRectangle.r, Theme.fontCaption)
                    }
                }

                FieldError {
                    id: errorLabelPassword
                    objectName: "errorLabelPassword"
                    Layout.preferredWidth: 240 * formRectangle.r
                    Layout.preferredHeight: 18 * formRectangle.r
                    text: textFieldPassword.errorMessage
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: (errorLabelPassword.visible ? 8 : 16) * formRectangle.r
                    spacing: Theme.spaceCompact * formRectangle.r

                    CheckBox {
                        id: rememberCredentials
                        objectName: "rememberCredentials"
                        Layout.preferredWidth: 24 * formRectangle.r
                        Layout.preferredHeight: 24 * formRectangle.r
                        Layout.topMargin: main.resizeAspectRatio === 1 ? 3 : Theme.spaceHair
                        checked: true
                        contentItem: null
                        indicator: Rectangle {
                            anchors.centerIn: parent
                            width: 18 * formRectangle.r
                            height: 18 * formRectangle.r
                            radius: 3 * formRectangle.r
                            border.width: 1
                            color: !rememberCredentials.enabled ? Theme.track
                                    : rememberCredentials.checked ? Theme.greenLight : Theme.transparent
                            border.color: !rememberCredentials.enabled ? Theme.track
                                    : rememberCredentials.checked ? Theme.greenLight : Theme.textDim
                            Text {
                                anchors.centerIn: parent
                                visible: rememberCredentials.checked
                                text: "\uf00c"
                                color: Theme.black
                                font.family: main.fontAwesome
                                font.pixelSize: Theme.fontBody * formRectangle.r
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: rememberCredentials.checked = !rememberCredentials.checked
                        }
                    }
                    Text {
                        text: qsTr("Keep me logged in")
                        color: Theme.textLight
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    Label {
                        id: labelForgotPassword
                        objectName: "labelForgotPassword"
                        Layout.alignment: Qt.AlignRight
                        text: qsTr("Forgot password?")
                        color: mouseAreaForgotPassword.containsMouse ? Theme.textLight : Theme.textDim
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                        font.styleName: "Bold"
                        font.underline: true
                        font.capitalization: Font.MixedCase
                        MouseArea {
                            id: mouseAreaForgotPassword
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: AppController.openUrl(formRectangle.sitePage("/password/reset",
                                    "utm_source=Software_V5&utm_medium=Login&utm_campaign=button_password&utm_content=alwayson"))
                        }
                    }
                }

                NoticeBox {
                    id: errorLoginRectangle
                    objectName: "errorLoginRectangle"
                    baseHeight: 44 * formRectangle.r
                    color: Theme.loginErrorBg
                    border.color: Theme.loginErrorBorder
                    glyph: "\uf06a"
                    glyphColor: Theme.accent

                    Text {
                        id: errorLoginText
                        objectName: "errorLoginText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        textFormat: Text.PlainText
                        // The mirrored window turns it: a Latin message starts by the icon too.
                        horizontalAlignment: Text.AlignLeft
                        color: Theme.white
                        opacity: buttonLogin.enabled ? 1 : 0.4
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall * formRectangle.r
                    }
                }

                NoticeBox {
                    id: discordWarningRectangle
                    objectName: "discordWarningRectangle"
                    baseHeight: 72 * formRectangle.r
                    color: Theme.infoTint
                    border.color: Theme.transparent
                    glyph: "\uf05a"
                    glyphColor: Theme.infoFg

                    // Each line as laid out, less its letters' own height.
                    messageLeading: infoDiscordLoginText.lineCount < 1 ? 0
                            : Math.max(0, infoDiscordLoginText.contentHeight / infoDiscordLoginText.lineCount
                                       - discordTextMetrics.tightBoundingRect(discordTextMetrics.text).height)

                    Text {
                        id: infoDiscordLoginText
                        objectName: "infoDiscordLoginText"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        // Set explicitly, so that the mirrored window turns it: left to itself the
                        // text would take its side from its first letter, the markup's Latin "b".
                        horizontalAlignment: Text.AlignLeft
                        // The Arabic face's own line is already taller than the Latin face's at
                        // 1.3, its leading built in above and below its letters; a further 1.3 of
                        // it pushed the two lines out of the box.
                        lineHeight: Theme.rightToLeft ? 1 : 1.3
                        // Styled, not rich: a rich text's link keeps the browser's blue whatever
                        // linkColor says.
                        textFormat: Text.StyledText
                        color: Theme.infoFg
                        linkColor: Theme.infoFg
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(Theme.fontBody * formRectangle.r, Theme.fontSmall)
                        text: qsTr("<b>Your Discord login requires confirmation!</b>") + " <a href='"
                              + Scripts.escapeHtml(formRectangle.sitePage("/login")) + "'>" + qsTr("Go to Quorvan portal")
                              + "</a>"
                        onLinkActivated: function(link) { AppController.openUrl(link) }

                        FontMetrics {
                            id: discordTextMetrics
                            font: infoDiscordLoginText.font
                            readonly property string text: infoDiscordLoginText.text.replace(/<[^>]*>/g, "")
                        }
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.NoButton
                            cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                }

                Button {
                    id: buttonLogin
                    objectName: "buttonLogin"

                    // Only a sign-in this form started with the typed password may lead to the password
                    // change: Discord or saved credentials leave whatever the field holds unused.
                    property bool typedSignIn: false
                    property bool startingTypedSignIn: false

                    function startTypedSignIn() {
                        startingTypedSignIn = true
                        LoginController.startLogin(textFieldEmail.text, textFieldPassword.text, rememberCredentials.checked)
                        startingTypedSignIn = false
                    }

                    function validateFields() {
                        return textFieldEmail.validateEmailField() && textFieldPassword.validatePasswordField()
                    }

                    Layout.fillWidth: true
                    Layout.minimumHeight: 44 * formRectangle.r
                    Layout.topMargin: Theme.spaceFrame * formRectangle.r
                    enabled: textFieldEmail.text !== "" && textFieldPassword.text !== "" && validateFields()
                    hoverEnabled: true
                    onClicked: startTypedSignIn()

                    background: Rectangle {
                        objectName: "buttonLoginRectangle"
                        radius: Theme.radiusSmall
                        color: !buttonLogin.enabled ? Theme.highlight
                                : buttonLoginHover.hovered ? Theme.accent : Theme.buttonRed
                        Behavior on color { ColorAnimation { duration: 50; easing.type: Easing.Linear } }
                    }
                    contentItem: Text {
                        text: qsTr("Login")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: buttonLogin.enabled ? Theme.white : Theme.textLight
                        opacity: buttonLogin.enabled ? 1 : 0.4
                        font.family: Theme.fontFamily
                        font.weight: Theme.weight(600)
                        font.pixelSize: Theme.fontLarge * formRectangle.r
                    }
                    HoverHandler {
                        id: buttonLoginHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    Connections {
                        target: LoginController

                        function onLoginSuccessful(initialData) {
                            if (buttonLogin.typedSignIn && ProfileController.passwordChangeRequired
                                    && textFieldPassword.text !== "") {
                                loginFormRect.rememberCredentials = rememberCredentials.checked
                                loginFormRect.email = textFieldEmail.text
                                loginFormRect.oldPassword = textFieldPassword.text
                                loginScreen.isLoading = false
                                loginFormRect.visible = false
                                pwdChangeRect.visible = true
                                loginFormRect.networkMapInitialData = initialData
                                return
                            }
                            NetworkMapController.startNetworkMap(true, initialData)
                        }

                        function onLoginFailed(errcode, message) {
                            loginScreen.isLoading = false
                            errorLoginRectangle.visible = true
                            discordWarningRectangle.visible = false
                            textFieldEmail.borderColor = Theme.accent
                            textFieldPassword.borderColor = Theme.accent
                            const text = formRectangle.failureText(errcode, message)
                            if (text === null) {
                                formRectangle.showDiscordWarning()
                                errorLoginText.text = ""
                            } else {
                                errorLoginText.text = text
                            }
                        }

                        // The survey's events go out first: the navigation destroys this page.
                        function onStartNetworkMapAfterLogin() {
                            if (AppController.generalOnboardingState === Main.OnboardingState.SurveyDone)
                                formRectangle.sendSurvey()
                            pagesLoader.navigate("../content/views/LoadingScreen/LoadingScreen.qml", "LoadingScreen",
                                                 {"isLogin": true})
                        }

                        function onLoggedOut(credentials_flushed, about_to_quit) {
                            if (about_to_quit)
                                return
                            main.isLogged = false
                            if (credentials_flushed) {
                                textFieldEmail.clear()
                                textFieldPassword.clear()
                            }
                        }
                    }
                }

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 12 * formRectangle.r
                    text: qsTr("OR")
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    font.styleName: "Bold"
                }

                Button {
                    id: buttonDiscordLogin
                    objectName: "buttonDiscordLogin"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 44 * formRectangle.r
                    Layout.topMargin: 12 * formRectangle.r
                    hoverEnabled: true
                    onClicked: LoginController.startDiscordAuth()

                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: buttonDiscordLogin.pressed ? Theme.discordPressed
                                : discordLoginHover.hovered ? Theme.discordHover : Theme.discord
                        Behavior on color { ColorAnimation { duration: 50; easing.type: Easing.Linear } }
                    }
                    contentItem: Item {
                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.spaceNormal * formRectangle.r
                            Item { Layout.fillWidth: true }
                            Text {
                                text: "\uf392"
                                color: Theme.textLight
                                font.family: main.fontAwesomeBrandsRegular
                                font.pixelSize: Theme.fontTitle * formRectangle.r
                            }
                            Text {
                                text: qsTr("Continue with Discord")
                                color: Theme.textLight
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.family: Theme.fontFamily
                                font.bold: true
                                font.pixelSize: Theme.fontLarge * formRectangle.r
                            }
                            Item { Layout.fillWidth: true }
                        }
                    }
                    HoverHandler {
                        id: discordLoginHover
                        cursorShape: Qt.PointingHandCursor
                    }
                }

                RowLayout {
                    Layout.preferredWidth: form.width
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 32 * formRectangle.r

                    Item { Layout.fillWidth: true }
                    Label {
                        text: qsTr("Don't have an account?")
                        color: Theme.textSoft
                    }
                    Label {
                        id: labelCreateAccount
                        objectName: "labelCreateAccount"
                        text: qsTr("Register")
                        color: mouseAreaCreateAccount.containsMouse ? Theme.accent : Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.styleName: "Bold"
                        font.underline: true
                        MouseArea {
                            id: mouseAreaCreateAccount
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: AppController.openUrl(formRectangle.sitePage("/register",
                                    "utm_source=Software_V5&utm_medium=Login&utm_campaign=button_register&utm_content=alwayson"))
                        }
                    }
                    Item { Layout.fillWidth: true }
                }

                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }

    // A field of the form: its frame turns red while `check` holds a complaint about its text.
    component FormField: TextField {
        id: field
        property string errorMessage: ""
        property color borderColor: Theme.input

        // Shows `complaint` under the field (none when empty); true when there is none.
        function check(complaint) {
            errorMessage = complaint
            borderColor = complaint === "" ? Theme.input : Theme.accent
            return complaint === ""
        }

        Layout.fillWidth: true
        verticalAlignment: TextInput.AlignVCenter
        placeholderTextColor: Theme.textDim
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(Theme.fontBody * formRectangle.r, Theme.fontSmall)
        background: Rectangle {
            radius: Theme.radiusSmall
            color: Theme.input
            border.width: 1
            border.color: field.borderColor
        }
    }

    // The complaint under a field; it takes room only while there is one.
    component FieldError: Label {
        Layout.topMargin: Theme.spaceTight * formRectangle.r
        visible: text !== ""
        color: Theme.accent
        font.pixelSize: Theme.fontSmall
    }

    // A box under the fields: its icon at its start and, beside it, the message its child holds,
    // centred on the box's height.
    component NoticeBox: Rectangle {
        id: box
        property alias glyph: glyphText.text
        property alias glyphColor: glyphText.color
        default property alias message: messageSlot.data
        property real baseHeight
        // The room the message's face keeps empty in its line above and below its letters: the
        // margin is measured to the letters, so that room counts towards it.
        property real messageLeading: 0

        // Its usual height, or the message's with a margin above and below where the message
        // needs more (the taller Arabic lines of three wrapped lines do).
        Layout.preferredHeight: Math.max(baseHeight, messageSlot.height
                                         + Math.max(0, 2 * Theme.spaceCompact * formRectangle.r - messageLeading))
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceWide * formRectangle.r
        visible: false
        radius: Theme.radiusSmall
        border.width: 1

        Text {
            id: glyphText
            objectName: "noticeGlyph"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceWide * formRectangle.r
            anchors.verticalCenter: parent.verticalCenter
            font.family: main.fontAwesome
            font.pixelSize: Math.max(Theme.fontBody * formRectangle.r, Theme.fontCaption)
        }
        Item {
            id: messageSlot
            anchors.left: glyphText.right
            anchors.leftMargin: Theme.spaceCompact
            anchors.verticalCenter: parent.verticalCenter
            width: box.width * 0.85
            height: childrenRect.height
        }
    }
}

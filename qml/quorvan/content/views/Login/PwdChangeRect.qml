import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The forced password change after a sign-in with a temporary password: two fields, the five
// rules checked as the user types, and the change sent by the profile controller, which holds
// the account's token. Success goes on into the application as an ordinary sign-in does.
SignInPanel {
    id: formRectangle

    // The rules on the new password, in the order of the checklist.
    function rules(password) {
        return [password.length >= 8, /[0-9]/.test(password), /[!@#$%^&*()_+\-=\[\]{};':"\\|,.<>\/?]/.test(password),
                /[a-z]/.test(password), /[A-Z]/.test(password)]
    }

    function failed() {
        loginScreen.isLoading = false
        pwdChangeRect.visible = true
        errorRectangleItem.visible = true
    }

    Layout.preferredWidth: 380 * r
    // Taller where a language's lines need it (Arabic's face runs taller), so that the button
    // stays on the panel.
    Layout.preferredHeight: Math.max(main.resizeAspectRatio === 1 ? 572 : 472,
                                     form.implicitHeight + 2 * form.anchors.margins)

    Connections {
        target: ProfileController
        enabled: buttonLogin.pending !== ""

        function onPasswordChangeFinished(succeeded, status, reply, timedOut) {
            const newPassword = buttonLogin.pending
            buttonLogin.pending = ""
            if (status === 0) {
                console.warn(timedOut ? "XHR request timed out" : "XHR request encountered an error")
                formRectangle.failed()
                return
            }
            console.info("XHR request completed with status: " + status)
            if (!succeeded) {
                console.warn(reply)
                console.warn("Password change failed with status: " + status)
                formRectangle.failed()
                return
            }
            console.info("Password change successful")
            LoginController.updateCredentials(loginFormRect.email, newPassword, loginFormRect.rememberCredentials)
            loginFormRect.clearError()
            loginScreen.isLoading = true
            NetworkMapController.startNetworkMap(true, loginFormRect.networkMapInitialData)
        }
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: 35 * formRectangle.r
        spacing: Theme.spaceWide * formRectangle.r

        SignInLogo {
            id: imageLogo
        }
        Text {
            Layout.topMargin: Theme.spaceWide * formRectangle.r
            text: qsTr("Reset your password")
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.bold: true
            font.pixelSize: Theme.fontTitle * formRectangle.r
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("The password you received is temporary. We ask that you reset it now.")
            color: Theme.textGrey
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(Theme.fontBody * formRectangle.r, Theme.fontSmall)
        }

        PasswordField {
            id: textFieldNewPassword
            objectName: "textFieldNewPassword"
            placeholderText: qsTr("New password")
        }
        PasswordField {
            id: textFieldConfirmNewPassword
            objectName: "textFieldConfirmNewPassword"
            placeholderText: qsTr("Confirm new password")
        }

        ColumnLayout {
            id: passwordRequirementsColumn
            objectName: "passwordRequirementsColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6

            Text {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: qsTr("Your password must include:")
                color: Theme.textGrey
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(Theme.fontBody * formRectangle.r, Theme.fontSmall)
            }
            // Each rule a row of the column itself: 16 high, 6 under the header for the first and
            // 16r under the row before for the others; a form short of room squeezes the rows, not
            // the margins.
            Repeater {
                id: ruleRows
                objectName: "ruleRows"
                model: [qsTr("At least 8 characters"), qsTr("At least a number"), qsTr("At least a symbol"),
                        qsTr("At least a lowercase letter"), qsTr("At least an uppercase letter")]
                delegate: RowLayout {
                    id: ruleRow
                    required property int index
                    required property string modelData
                    readonly property bool met: formRectangle.rules(textFieldNewPassword.text)[index]
                    objectName: "ruleRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 16
                    Layout.topMargin: index === 0 ? 6 : 16 * formRectangle.r
                    Text {
                        objectName: "ruleIcon"
                        text: ruleRow.met ? "\uf00c" : "\ue59b"
                        color: ruleRow.met ? Theme.green : Theme.errorFg
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(Theme.fontBody * formRectangle.r, Theme.fontSmall)
                    }
                    Text {
                        Layout.fillWidth: true
                        text: ruleRow.modelData
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.bold: true
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
        }

        Item {
            id: errorRectangleItem
            objectName: "errorRectangleItem"
            Layout.fillWidth: true
            Layout.preferredHeight: 92
            visible: false

            Rectangle {
                id: errorRectangle
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: Theme.warningTint

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceWide
                    spacing: 12
                    Text {
                        Layout.alignment: Qt.AlignVCenter
                        text: "\uf06a"
                        color: Theme.errorFg
                        font.family: main.fontAwesome
                        font.pixelSize: Theme.fontLarge
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        wrapMode: Text.WordWrap
                        textFormat: Text.RichText
                        text: qsTr("<b>Oops, something went wrong!</b> Please try again, and if the issue persists, contact support.")
                        color: Theme.errorFg
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: 400
                    }
                }
            }
        }

        Button {
            id: buttonLogin
            objectName: "buttonConfirm"

            // The new password of the request on its way; empty while none is.
            property string pending: ""

            Layout.fillWidth: true
            Layout.minimumHeight: 40 * formRectangle.r
            Layout.bottomMargin: Theme.spaceLoose * formRectangle.r
            hoverEnabled: true
            enabled: formRectangle.rules(textFieldNewPassword.text).every(met => met)
                     && textFieldConfirmNewPassword.text === textFieldNewPassword.text
            background: Rectangle {
                radius: Theme.radiusRow
                color: buttonLogin.enabled ? Theme.buttonRed : Theme.highlight
            }
            contentItem: Text {
                text: qsTr("Confirm and Login")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: buttonLogin.enabled ? Theme.white : Theme.textLightDisabled
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Math.max(Theme.fontLarge * formRectangle.r, Theme.fontBody)
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            onClicked: {
                console.info("Requesting password change")
                passwordRequirementsColumn.visible = false
                const oldPassword = loginFormRect.oldPassword
                pending = textFieldNewPassword.text
                pwdChangeRect.visible = false
                loginScreen.isLoading = true
                ProfileController.changePassword(oldPassword, pending)
            }
        }

        ColumnLayout {
            id: animRoot
            objectName: "pwdAnimRoot"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: loginScreen.isLoading

            Item {
                Layout.fillHeight: true
            }
            SignInProgress {
                updateText: qsTr("Looking for updates... ")
            }
            Item {
                Layout.fillHeight: true
            }
        }
    }

    // A masked field with its own eye toggle.
    component PasswordField: TextField {
        id: field
        property alias eye: eyeToggle

        Layout.fillWidth: true
        Layout.minimumHeight: 48 * main.resizeAspectRatio
        verticalAlignment: TextInput.AlignVCenter
        // Padding does not mirror: the eye's room follows the eye.
        leftPadding: Theme.rightToLeft ? eyeToggle.width + 16 * main.resizeAspectRatio : undefined
        rightPadding: Theme.rightToLeft ? undefined : eyeToggle.width + 16 * main.resizeAspectRatio
        echoMode: eyeToggle.checked ? TextInput.Normal : TextInput.Password
        color: Theme.white
        placeholderTextColor: Theme.textDim
        font.family: Theme.fontFamily
        font.styleName: "Regular"
        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
        background: Rectangle {
            radius: Theme.radiusRow
            color: Theme.input
            border.color: Theme.input
        }

        EyeToggle {
            id: eyeToggle
            anchors.rightMargin: Theme.spaceWide * main.resizeAspectRatio
            font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
        }
    }
}

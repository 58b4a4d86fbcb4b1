import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The sign-in screen: the background art, the language box, the marketing column and one of
// three panels (the sign-in form, the password change, the sign-in's progress). The panels
// switch one another through this screen's ids; the screen only holds the flags.
Item {
    id: loginScreen

    readonly property real r: main.resizeAspectRatio
    property bool needsUpdate: main.needsUpdate
    // Follows the window's flag until a panel assigns it; from then on the panels decide.
    property bool isLoading: main.autoLoginEnabled

    width: main.width
    height: main.height

    MouseArea {
        objectName: "dragStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 70 * loginScreen.r
        onClicked: forceActiveFocus()

        DragHandler {
            id: dragMainWindow
            target: null
            onActiveChanged: {
                if (active)
                    main.startSystemMove()
            }
        }
    }

    Image {
        id: bgImageLogin
        anchors.fill: parent
        source: "qrc:/qt/qml/quorvan/content/assets/images/login/bg-image-login.png"
        sourceSize.width: parent.width
        sourceSize.height: parent.height
        fillMode: Image.PreserveAspectCrop
        clip: true
        // The software renderer draws no shader: the item shows unmasked rather than not at all.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: OpacityMaskComponent {
            maskSource: mask
        }

        Rectangle {
            id: mask
            anchors.fill: parent
            radius: main.radiusWindow
            visible: false
            layer.enabled: true
            layer.smooth: true
        }

        ComboBoxLocale {
            id: languageComboBox
            objectName: "languageComboBox"
            x: 100 * loginScreen.r
            y: 60 * loginScreen.r
            width: 180
            height: 48
            comboboxColor: Theme.panel.toString()
        }
    }

    WindowButtons {
        id: actionButtons
        anchors.top: parent.top
        anchors.topMargin: 26 * loginScreen.r
        anchors.right: parent.right
        anchors.rightMargin: 15
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 60 * loginScreen.r
        spacing: 15 * loginScreen.r

        ColumnLayout {
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: 100 * loginScreen.r
            Layout.preferredWidth: 400 * loginScreen.r
            spacing: 10 * loginScreen.r

            Image {
                id: bgInfosImage
                Layout.preferredWidth: 256 * loginScreen.r
                Layout.preferredHeight: 55 * loginScreen.r
                Layout.topMargin: 20 * loginScreen.r
                source: "qrc:/qt/qml/quorvan/content/assets/images/login/login-button-bg.svg"
                sourceSize.width: 256 * loginScreen.r
                sourceSize.height: 55 * loginScreen.r
            }

            ColumnLayout {
                id: headlines
                Layout.topMargin: 20 * loginScreen.r
                Layout.bottomMargin: 40 * loginScreen.r
                spacing: 0

                Text {
                    objectName: "headline1"
                    // As wide as the widest of the other lines: the column's own width would
                    // depend on this line's, and each polish would change the other again.
                    Layout.preferredWidth: Math.max(headline2.implicitWidth, headline3.implicitWidth)
                    wrapMode: Text.WordWrap
                    text: qsTr("AN AI-POWERED")
                    color: Theme.white
                    font.pixelSize: 48 * loginScreen.r
                    font.weight: 800
                }
                Text {
                    id: headline2
                    wrapMode: Text.WordWrap
                    text: qsTr("GAME OPTIMIZATION")
                    color: Theme.white
                    font.pixelSize: 48 * loginScreen.r
                    font.weight: 800
                }
                Text {
                    id: headline3
                    wrapMode: Text.WordWrap
                    text: qsTr("PLATFORM")
                    color: Theme.white
                    font.pixelSize: 48 * loginScreen.r
                    font.weight: 300
                }
            }

            Image {
                id: bgInfosVadazidid
                Layout.preferredWidth: 503 * loginScreen.r
                Layout.preferredHeight: 120 * loginScreen.r
                Layout.topMargin: 40 * loginScreen.r
                source: "qrc:/qt/qml/quorvan/content/assets/images/login/login-multi-info-bg.svg"
                sourceSize.width: 503 * loginScreen.r
                sourceSize.height: 120 * loginScreen.r
            }

            Image {
                id: bgInfosBottom
                Layout.preferredWidth: 647 * loginScreen.r
                Layout.preferredHeight: 70 * loginScreen.r
                Layout.topMargin: 28 * loginScreen.r
                source: "qrc:/qt/qml/quorvan/content/assets/images/login/login-bottom-info-bg.svg"
                sourceSize.width: 647 * loginScreen.r
                sourceSize.height: 70 * loginScreen.r
            }
        }

        LoginFormRect {
            id: loginFormRect
            objectName: "loginFormRect"

            // What a sign-in that must change its password hands to the password change form.
            property bool rememberCredentials: false
            property string email: ""
            property string oldPassword: ""
            property var networkMapInitialData: undefined

            visible: !loginScreen.isLoading
        }

        PwdChangeRect {
            id: pwdChangeRect
            objectName: "pwdChangeRect"
            visible: false
        }

        LoadingRect {
            id: loadingRect
            objectName: "loadingRect"
            visible: loginScreen.isLoading
        }
    }
}

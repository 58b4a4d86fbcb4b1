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

    // Keys typed while the start-up's update check runs, before the form is on screen: a user
    // who starts typing at once finds the e-mail (and, after Tab, the password) in the form when
    // it shows, as if it had been there from the first key.
    Item {
        id: typedAhead
        objectName: "typedAhead"

        property string email: ""
        property string password: ""
        property bool inPassword: false
        // Return as the last key typed: the sign-in starts once the form shows, as Return in the
        // form does. A key after it is an edit, and the user presses Return again when done.
        property bool submitted: false
        readonly property bool taking: loginScreen.needsUpdate && loginScreen.isLoading

        focus: taking
        onTakingChanged: {
            if (taking)
                forceActiveFocus()
            else if (email !== "" || password !== "")
                loginFormRect.takeTyped(email, password, inPassword, submitted)
        }
        Component.onCompleted: if (taking) forceActiveFocus()

        Keys.onPressed: function(event) {
            if (!taking)
                return
            if (event.key === Qt.Key_Return) {
                submitted = true
                event.accepted = true
                return
            }
            if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                inPassword = event.key === Qt.Key_Tab
            } else if (event.key === Qt.Key_Backspace) {
                if (inPassword)
                    password = password.slice(0, -1)
                else
                    email = email.slice(0, -1)
            } else if (event.text.length > 0 && event.text >= " "
                       && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier))) {
                if (inPassword)
                    password += event.text
                else
                    email += event.text
            } else {
                return
            }
            submitted = false
            event.accepted = true
        }
    }

    ScreenDragStrip {
        objectName: "dragStrip"
        height: 70 * loginScreen.r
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
        layer.effect: RoundedCornersMask {
            radius: main.radiusWindow
        }

        ComboBoxLocale {
            id: languageComboBox
            objectName: "languageComboBox"
            // Anchored rather than placed, so that a mirrored window keeps it over the marketing
            // column.
            anchors.left: parent.left
            anchors.leftMargin: 100 * loginScreen.r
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
        anchors.rightMargin: Theme.spaceInset
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 60 * loginScreen.r
        spacing: Theme.spaceInset * loginScreen.r

        ColumnLayout {
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: 100 * loginScreen.r
            Layout.preferredWidth: 400 * loginScreen.r
            spacing: Theme.spaceNormal * loginScreen.r

            Drawing {
                id: bgInfosImage
                objectName: "badgeDrawing"
                designWidth: 256
                designHeight: 55
                Layout.topMargin: Theme.spaceLoose * loginScreen.r
                source: "qrc:/qt/qml/quorvan/content/assets/images/login/login-button-bg.svg"
                drawnWidth: 257

                Text {
                    // A check does not point a way: it is drawn over the circle, unmirrored.
                    anchors.left: parent.left
                    anchors.leftMargin: 15 * bgInfosImage.kx
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26 * bgInfosImage.kx
                    horizontalAlignment: Text.AlignHCenter
                    text: "\uf00c"
                    font.family: main.fontAwesome
                    font.pixelSize: 13 * bgInfosImage.kx
                    color: Theme.white
                }
                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: 52 * bgInfosImage.kx
                    anchors.right: parent.right
                    anchors.rightMargin: 16 * bgInfosImage.kx
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1 * bgInfosImage.kx

                    ArtworkText {
                        objectName: "badgeSlogan"
                        width: parent.width
                        text: qsTr("Play on the best route")
                        color: Theme.textLight
                        font.pixelSize: 13 * bgInfosImage.kx
                        font.weight: Font.Bold
                    }
                    ArtworkText {
                        width: parent.width
                        text: qsTr("picked for every match, live")
                        color: Theme.textMuted
                        font.pixelSize: 11 * bgInfosImage.kx
                    }
                }
            }

            ColumnLayout {
                id: headlines
                // The face's own line, or at most a quarter more than the letters' size, each
                // line's letters centred in it: the Arabic face's lines are twice the letters'
                // size, and three of them would push the column's badge under the language box
                // and its cards past the window's edge.
                readonly property real linePitch: Math.min(headlineMetrics.height, Math.ceil(60 * loginScreen.r))
                readonly property real headlineSize: 48 * loginScreen.r
                Layout.topMargin: Theme.spaceLoose * loginScreen.r
                Layout.bottomMargin: 40 * loginScreen.r
                spacing: 0

                FontMetrics {
                    id: headlineMetrics
                    font.family: Theme.fontFamily
                    font.pixelSize: headlines.headlineSize
                    font.weight: 800
                }

                // One line of the headline, in the face the column measures: each wraps on its
                // own and keeps the column's pitch.
                component HeadlineLine: Text {
                    required property real pitch
                    required property real size
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: size
                    font.weight: 800
                    color: Theme.white
                    lineHeightMode: Text.FixedHeight
                    lineHeight: pitch
                    Layout.preferredHeight: Math.max(1, lineCount) * pitch
                    verticalAlignment: Text.AlignVCenter
                }

                HeadlineLine {
                    objectName: "headline1"
                    pitch: headlines.linePitch
                    size: headlines.headlineSize
                    // As wide as the widest of the other lines: the column's own width would
                    // depend on this line's, and each polish would change the other again. Its
                    // own words unwrapped count too (their width does not follow the line's), so
                    // that a language whose second line is short keeps its first line whole.
                    Layout.preferredWidth: Math.max(headline2.implicitWidth, headline3.implicitWidth,
                                                    Math.min(implicitWidth, 400 * loginScreen.r))
                    text: qsTr("AN AI-POWERED")
                }
                HeadlineLine {
                    id: headline2
                    pitch: headlines.linePitch
                    size: headlines.headlineSize
                    text: qsTr("GAME OPTIMIZATION")
                }
                HeadlineLine {
                    id: headline3
                    pitch: headlines.linePitch
                    size: headlines.headlineSize
                    text: qsTr("PLATFORM")
                    font.weight: Theme.weight(300)
                }
            }

            Drawing {
                id: bgInfosVadazidid
                designWidth: 503
                designHeight: 120
                Layout.topMargin: 40 * loginScreen.r
                source: "qrc:/qt/qml/quorvan/content/assets/images/login/login-multi-info-bg.svg"
                drawnWidth: 504
                drawnHeight: 127

                // The label's pill grows with a longer name, up to the card's width.
                Rectangle {
                    anchors.left: parent.left
                    anchors.leftMargin: 24 * bgInfosVadazidid.kx
                    y: 20 * bgInfosVadazidid.ky
                    width: Math.max(188 * bgInfosVadazidid.kx,
                                    Math.min(labelMetrics.advanceWidth + 28 * bgInfosVadazidid.kx,
                                             parent.width - 48 * bgInfosVadazidid.kx))
                    height: 24 * bgInfosVadazidid.ky
                    radius: height / 2
                    color: Theme.accent

                    TextMetrics {
                        id: labelMetrics
                        font: technologyLabel.font
                        text: technologyLabel.text
                    }
                    ArtworkText {
                        id: technologyLabel
                        objectName: "technologyLabel"
                        anchors.fill: parent
                        anchors.leftMargin: 14 * bgInfosVadazidid.kx
                        anchors.rightMargin: 14 * bgInfosVadazidid.kx
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("MULTI-ROUTE TECHNOLOGY")
                        color: Theme.white
                        font.pixelSize: 12 * bgInfosVadazidid.ky
                        font.weight: Font.Bold
                        font.letterSpacing: 1
                    }
                }
                Repeater {
                    model: [
                        {left: 24, figure: qsTr("-38%"), caption: qsTr("average ping on long routes")},
                        {left: 276, figure: qsTr("2 million"), caption: qsTr("game sessions routed every month")}
                    ]
                    delegate: Column {
                        required property var modelData
                        anchors.left: parent.left
                        anchors.leftMargin: modelData.left * bgInfosVadazidid.kx
                        y: 54 * bgInfosVadazidid.ky
                        width: 212 * bgInfosVadazidid.kx
                        spacing: 1 * bgInfosVadazidid.ky

                        ArtworkText {
                            objectName: "usageFigure"
                            width: parent.width
                            text: modelData.figure
                            color: Theme.white
                            font.pixelSize: 32 * bgInfosVadazidid.ky
                            font.weight: Font.Bold
                        }
                        ArtworkText {
                            objectName: "usageCaption"
                            width: parent.width
                            // Two lines at most, inside the card's lower edge.
                            height: 28 * bgInfosVadazidid.ky
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            text: modelData.caption
                            color: Theme.textMuted
                            font.pixelSize: 13 * bgInfosVadazidid.ky
                        }
                    }
                }
            }

            Drawing {
                id: bgInfosBottom
                objectName: "featureDrawing"
                designWidth: 647
                designHeight: 70
                Layout.topMargin: 28 * loginScreen.r
                source: "qrc:/qt/qml/quorvan/content/assets/images/login/login-bottom-info-bg.svg"
                drawnWidth: 661
                drawnHeight: 72

                Repeater {
                    // Each chip's name beside its icon, up to the chip's right edge.
                    model: [
                        {left: 62, name: qsTr("Lower ping")},
                        {left: 289, name: qsTr("Stable routes")},
                        {left: 517, name: qsTr("Fewer losses")}
                    ]
                    delegate: ArtworkText {
                        required property var modelData
                        objectName: "featureChip"
                        anchors.left: parent.left
                        anchors.leftMargin: modelData.left * bgInfosBottom.kx
                        y: 8 * bgInfosBottom.ky
                        width: 134 * bgInfosBottom.kx
                        height: 56 * bgInfosBottom.ky
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.name
                        color: Theme.textLight
                        font.pixelSize: 16 * bgInfosBottom.ky
                        font.weight: Font.Bold
                    }
                }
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

    // One of the marketing column's drawings at its designed size, mirrored with the window. Its
    // words are laid over it at the drawing's places: kx and ky are the drawing's scale from the
    // size it was drawn at.
    component Drawing: Image {
        required property real designWidth
        required property real designHeight
        property real drawnWidth: designWidth
        property real drawnHeight: designHeight
        readonly property real kx: width / drawnWidth
        readonly property real ky: height / drawnHeight

        Layout.preferredWidth: designWidth * loginScreen.r
        Layout.preferredHeight: designHeight * loginScreen.r
        sourceSize.width: designWidth * loginScreen.r
        sourceSize.height: designHeight * loginScreen.r
        mirror: Theme.rightToLeft
    }
}

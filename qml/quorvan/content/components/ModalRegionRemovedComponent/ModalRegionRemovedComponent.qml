import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import quorvan

// Tells that the final server or region saved for a game no longer exists: the game's icon, the
// removed server with its flag in grey, and a button that opens the game's page to choose
// another. Names from outside show as plain text.
Dialog {
    id: dialog

    property string appName: ""
    property string category: ""
    property int appId: 0
    property string server: ""
    property string countryCode: ""

    signal buttonClose()

    // The button's label says whole what it does where the window has room for it (a longer
    // language), and a second line of the explanation (an app's name that wraps) stays above
    // the button: the dialog grows from its drawn size to hold both.
    readonly property real roomForButton: (parent ? parent.width : 1080) - 2 * Theme.spaceFrame - 52
    // Wider than drawn only for a label that its smallest size would still cut.
    readonly property real buttonWidth: Math.max(260, Math.min(roomForButton, (labelMetrics.advanceWidth * 0.75 + 14) / 0.82))
    implicitWidth: Math.max(312, buttonWidth + 52)
    implicitHeight: Math.max(307, headerRectangle.height + spacing + bodyColumn.implicitHeight + topPadding + bottomPadding
                                  + footerRectangle.height + spacing)
    parent: Overlay.overlay
    anchors.centerIn: parent
    // A Dialog takes the focus by default; this one waits for Tab or Shift+Tab from the page to
    // bring it to the button, and keeps the keys from the page meanwhile.
    focus: false
    closePolicy: keyboardReach.policy(Popup.CloseOnEscape)

    DialogKeyboardReach {
        id: keyboardReach
        dialog: dialog
        target: routeSelection
    }

    // The page that opens for the game: the game page's data keys, in its order.
    function pageData() {
        return {"appId": appId, "gameIcon": "image://appicon/" + appId, "gameName": appName, "category": category}
    }
    function chooseAnother() {
        Shell.pageRequested("../content/views/GamePage/GamePage.qml", "GamePage", dialog.pageData())
        dialog.close()
    }

    background: Rectangle {
        color: Theme.bar
        border.color: Theme.input
        border.width: 1
        radius: Theme.radiusRow
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 20
        radius: Theme.radiusSmall
        color: Theme.bar

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: closeButton
                objectName: "regionRemovedClose"
                text: "\uf00d"
                color: Theme.textLight
                width: 40
                height: 40
                font.family: Theme.iconFont
                font.pixelSize: Math.max(Theme.fontIcon * Theme.scale, Theme.fontLarge)
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                Layout.rightMargin: Theme.spaceNormal
                Layout.topMargin: Theme.spaceSmall

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.buttonClose()
                }
            }
        }
    }

    ColumnLayout {
        id: bodyColumn
        anchors.fill: parent
        spacing: Theme.spaceSmall

        Loader {
            objectName: "gameIconLoader"
            active: dialog.appId !== 0
            visible: active
            Layout.alignment: Qt.AlignHCenter
            sourceComponent: AppIcon {
                objectName: "gameImage"
                iconSource: "image://appicon/" + dialog.appId
                width: 64
                height: 64
            }
        }
        RowLayout {
            spacing: Theme.spaceCompact
            Layout.preferredHeight: 48
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.spaceNormal

            Rectangle {
                color: Theme.transparent
                radius: 50
                Layout.preferredWidth: 17
                Layout.preferredHeight: 17

                Loader {
                    objectName: "flagLoader"
                    active: dialog.countryCode !== ""
                    visible: active
                    sourceComponent: Item {
                        width: 20
                        height: 20

                        // The software renderer runs no shader: there the flag's grey copy, made
                        // at build time, shows as it is.
                        // The renderer is known once the item is in its window, after completion.
                        readonly property bool shadersRun: GraphicsInfo.api !== GraphicsInfo.Software
                        onShadersRunChanged: countryIcon.greyDefault()

                        Colorize {
                            objectName: "flagGrey"
                            visible: parent.shadersRun
                            anchors.fill: countryIcon
                            source: countryIcon
                            hue: 0
                            saturation: 0
                            lightness: 0
                        }
                        AppIcon {
                            id: countryIcon
                            objectName: "flagImage"
                            width: 20
                            height: 20
                            smooth: true
                            visible: !parent.shadersRun
                            // A code without a flag shows the default icon, grey as well: without
                            // a shader the grey copy of that icon, made at build time.
                            iconSource: dialog.countryCode !== ""
                                        ? "qrc:/qt/qml/quorvan/content/assets/images/flags/"
                                          + (parent.shadersRun ? "" : "grey/") + dialog.countryCode + ".png" : ""
                            function greyDefault() {
                                if (!parent.shadersRun && String(source) === defaulAppIcon)
                                    source = "qrc:/qt/qml/quorvan/content/assets/images/flags/grey/default-game-icon.png"
                            }
                            onSourceChanged: greyDefault()
                            Component.onCompleted: greyDefault()
                        }
                    }
                }
            }
            Label {
                id: labelServer
                objectName: "regionServer"
                text: dialog.server
                textFormat: Text.PlainText
                color: Theme.textSoft
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: 700
                font.bold: true
            }
        }
        Label {
            id: dialogBodyText
            text: qsTr("Server Unavaliable")
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: 700
            font.bold: true
            wrapMode: Text.WordWrap
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            id: dialogBodyAuxText
            objectName: "regionExplanation"
            text: qsTr("Choose another server to continue optmizing the %1").arg(dialog.appName)
            textFormat: Text.PlainText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: 400
            wrapMode: Text.WordWrap
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 0.8 * parent.width
            Layout.leftMargin: Theme.spaceLoose
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: parent ? parent.width : dialog.width
        height: 70
        radius: Theme.radiusSmall
        color: Theme.transparent

        Rectangle {
            id: routeSelection
            objectName: "routeSelection"
            width: dialog.buttonWidth
            height: 44
            radius: Theme.radiusSmall
            // The keyboard's focus shows as the pointer's hover does; Return, Enter or Space press it.
            color: routeSelectionMouseArea.containsMouse || activeFocus ? Theme.border : Theme.input
            activeFocusOnTab: true
            Keys.onReturnPressed: dialog.chooseAnother()
            Keys.onEnterPressed: dialog.chooseAnother()
            Keys.onSpacePressed: dialog.chooseAnother()
            anchors.top: parent.top
            anchors.topMargin: Theme.spaceSmall
            anchors.horizontalCenter: parent.horizontalCenter

            // One row, so that a mirrored window puts the icon at the button's other end too.
            RowLayout {
                anchors.fill: parent
                spacing: 12

                // One line. The room is narrower than the text in most languages at this size:
                // the label first gives up a quarter of its size, and only a text still longer
                // is cut at its end, so that the button says whole what it does.
                Label {
                    id: routesConfigLabelText
                    objectName: "routesConfigLabelText"
                    text: qsTr("Choose a region or a server")
                    font.family: Theme.fontFamily
                    font.bold: true
                    font.pixelSize: Theme.fontLarge
                    color: Theme.textSoft
                    // On the side the label starts: the mirrored window's label ends at the
                    // button's right edge, where its Arabic words begin. Set, the alignment
                    // turns with the window whatever the words' script.
                    horizontalAlignment: Text.AlignLeft
                    leftPadding: LayoutMirroring.enabled ? 0 : 10
                    rightPadding: LayoutMirroring.enabled ? 10 : 0
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.round(0.75 * Theme.fontLarge)
                    Layout.preferredWidth: 0.82 * routeSelection.width
                    Layout.alignment: Qt.AlignVCenter

                    // The label's whole width at its own size: what the button grows to hold.
                    TextMetrics {
                        id: labelMetrics
                        font: routesConfigLabelText.font
                        text: routesConfigLabelText.text
                    }
                    // What the cut leaves out, on hover. The button's mouse area lies over the
                    // label and takes the hover, so it is the one asked.
                    QuorvanToolTip {
                        objectName: "routesConfigLabelToolTip"
                        visible: routeSelectionMouseArea.containsMouse && routesConfigLabelText.truncated
                        title: routesConfigLabelText.text
                    }
                }
                Rectangle {
                    id: lineSeparator
                    objectName: "lineSeparator"
                    // Theme.bar, a hair short of opaque. The software renderer repaints an opaque
                    // item only where it changed itself and, at a fractional x (a label that
                    // widened the button), lets it cover no whole pixel: the hovered ground was
                    // repainted over it.
                    color: Theme.barRule
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 44 * Theme.scale
                    Layout.alignment: Qt.AlignVCenter
                }
                Text {
                    text: "\uf4d7"
                    color: Theme.textLight
                    font.family: Theme.iconFont
                    font.pixelSize: Math.max(Theme.fontBody * Theme.scale, Theme.fontCaption)
                    Layout.leftMargin: Theme.spaceNormal - 12
                    Layout.alignment: Qt.AlignVCenter
                }
                // The room left over stays at the button's end, not between its pieces.
                Item {
                    Layout.fillWidth: true
                }
            }
            MouseArea {
                id: routeSelectionMouseArea
                objectName: "routeSelectionMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.chooseAnother()
            }
        }
    }
}

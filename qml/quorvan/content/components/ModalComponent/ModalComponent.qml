import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The window's common modal: a title with an optional close glyph, up to two paragraphs and up
// to two buttons. It reports which button was used and leaves closing to its user; while a
// controller applies a change behind the footer, a busy ring stands in for the buttons.
Dialog {
    id: dialog

    property string headerText: ""
    property string bodyText: ""
    property string subBodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property bool isLeftButtonFocused: false
    property bool isRightButtonFocused: false
    property bool isCloseButtonVisible: false
    property int dialogWidth: 0
    property var controller: FpsBoostController

    property alias footerRectangle: footerRectangle
    property alias asyncChangeHandler: asyncReset.children
    property alias dialogSubBodyText: dialogSubBodyText

    signal leftButtonClicked()
    signal rightButtonClicked()
    signal closeButtonClicked()

    // A footer button: its text on its ground, which brightens under the pointer; Enter
    // clicks it.
    component FooterButton: Button {
        id: footerButton

        property color ground
        property color hoverGround

        leftPadding: 15
        rightPadding: 15
        topPadding: 10
        bottomPadding: 10
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        font.weight: Font.DemiBold
        palette.buttonText: Theme.textLight
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: Theme.radiusSmall
            color: footerHover.hovered ? footerButton.hoverGround : footerButton.ground
        }
        HoverHandler {
            id: footerHover
            cursorShape: Qt.PointingHandCursor
        }
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    // A Dialog takes the focus by default; this one waits for the keyboard to bring it, and
    // meanwhile keeps the keys from the page (Escape closes it). A caller's NoAutoClose turns
    // Escape off altogether.
    focus: false
    closePolicy: keyboardReach.policy(Popup.CloseOnEscape)
    implicitWidth: dialogWidth !== 0 ? dialogWidth : Math.max(500, leftButton.implicitWidth + rightButton.implicitWidth + 50)
    implicitHeight: headerRectangle.height + columnDialogBody.height + footerRectangle.height

    onActiveFocusChanged: {
        if (activeFocus)
            (isLeftButtonFocused ? leftButton : rightButton).forceActiveFocus(Qt.TabFocusReason)
    }

    DialogKeyboardReach {
        id: keyboardReach
        dialog: dialog
    }

    background: Rectangle {
        color: Theme.bar
        radius: Theme.radiusRow
    }

    header: Rectangle {
        id: headerRectangle
        objectName: "modalHeaderRectangle"
        width: dialog.width
        height: dialogHeaderText.contentHeight + 48
        color: Theme.bar
        radius: Theme.radiusRow

        Label {
            id: dialogHeaderText
            objectName: "modalHeader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.spaceFrame
            anchors.rightMargin: Theme.spaceFrame
            anchors.verticalCenter: parent.verticalCenter
            text: dialog.headerText
            wrapMode: Text.WordWrap
            elide: Label.ElideRight
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: Theme.fontTitle
        }
        Text {
            id: closeButton
            objectName: "modalCloseButton"
            visible: dialog.isCloseButtonVisible
            text: "\uf00d"
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontIcon * Theme.scale
            color: Theme.textLight
            width: 40
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: parent.height / 4
            anchors.verticalCenter: parent.verticalCenter

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    dialog.closeButtonClicked()
                    dialog.close()
                }
            }
        }
        Rectangle {
            width: dialog.width
            height: 1
            color: Theme.separator
            anchors.bottom: parent.bottom
        }
    }

    ColumnLayout {
        id: columnDialogBody
        objectName: "modalBodyColumn"
        width: parent.width
        spacing: Theme.spaceWide

        Label {
            id: dialogBodyText
            objectName: "modalBody"
            visible: dialog.bodyText !== ""
            text: dialog.bodyText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.weight: 600
            // A long address breaks where it must rather than running out of the dialog.
            wrapMode: Text.Wrap
            linkColor: hoveredLink !== "" ? Theme.accent : Theme.textLight
            Layout.preferredWidth: 0.95 * columnDialogBody.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: 12
            Layout.topMargin: 6
            Layout.bottomMargin: dialogSubBodyText.visible ? 0 : 33
            // Only web addresses leave the program; the controller refuses anything else.
            onLinkActivated: function(link) { AppController.openUrl(link) }

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: dialogBodyText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
        Label {
            id: dialogSubBodyText
            objectName: "modalSubBody"
            visible: dialog.subBodyText !== ""
            text: dialog.subBodyText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: 400
            wrapMode: Text.WordWrap
            Layout.preferredWidth: 0.95 * columnDialogBody.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            Layout.leftMargin: 12
            Layout.topMargin: dialogBodyText.visible ? 0 : Theme.spaceTight
            Layout.bottomMargin: dialogBodyText.visible ? 31 : 13
        }
    }

    footer: Rectangle {
        id: footerRectangle
        objectName: "modalFooter"
        property alias asyncChangeHandler: asyncReset
        width: parent ? parent.width : dialog.width
        height: 76
        color: Theme.bar
        radius: Theme.radiusRow
        visible: dialog.buttonLeftText !== "" || dialog.buttonRightText !== ""

        Rectangle {
            width: dialog.width
            height: 1
            color: Theme.separator
            anchors.top: parent.top
        }
        RowLayout {
            id: rowLayoutFooter
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceFrame
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceWide

            FooterButton {
                id: leftButton
                objectName: "modalLeftButton"
                text: dialog.buttonLeftText
                visible: !asyncReset.loadIndicator.visible && dialog.buttonLeftText !== ""
                focus: dialog.isLeftButtonFocused
                ground: Theme.transparent
                hoverGround: Theme.input
                Layout.alignment: Qt.AlignRight
                KeyNavigation.tab: rightButton
                KeyNavigation.backtab: rightButton
                onClicked: dialog.leftButtonClicked()
            }
            FooterButton {
                id: rightButton
                objectName: "modalRightButton"
                text: dialog.buttonRightText
                visible: !asyncReset.loadIndicator.visible && dialog.buttonRightText !== ""
                focus: !dialog.isLeftButtonFocused
                ground: Theme.primary
                hoverGround: Theme.accent
                Layout.alignment: Qt.AlignCenter
                KeyNavigation.tab: leftButton
                KeyNavigation.backtab: leftButton
                onClicked: dialog.rightButtonClicked()
            }
        }
        AsyncChangeHandler {
            id: asyncReset
            anchors.centerIn: parent
            controller: dialog.controller
        }
    }
}

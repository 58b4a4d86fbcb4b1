import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// Why a feature cannot run here: the title beside a closing cross, a bold statement, and blocks
// of a heading over bulleted lines (the likely causes, what to try). It opens itself when made
// and closes on Escape or its cross.
Dialog {
    id: errorModal
    objectName: "errorModal"

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: errorModal
    }

    property string heading
    property string statement
    // [{heading, items: [line, ...]}, ...]
    property var blocks: []
    // Shown below the last block's lines, in line with them.
    property Component footnote: null
    readonly property string bullet: "\u2022 "

    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape
    // Escape must reach the dialog, whatever had the keyboard before.
    focus: true
    enter: null
    exit: null

    Component.onCompleted: open()

    // The content is drawn from the background's top edge; a strip stays free below.
    padding: 0
    topPadding: 0
    bottomPadding: 0

    background: Rectangle {
        color: Theme.bar
        radius: Theme.radiusCard
    }

    contentData: Column {
        id: contentColumn
        objectName: "contentColumn"
        anchors.fill: parent
        spacing: 0

        RowLayout {
            width: contentColumn.width
            height: 56
            spacing: Theme.spaceNormal

            Text {
                objectName: "errorTitle"
                text: errorModal.heading
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: 700
                font.bold: true
                color: Theme.textLight
                Layout.leftMargin: Theme.spaceFrame
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "errorCloseGlyph"
                text: "\uf00d"
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontTitle
                color: Theme.textLight
                Layout.rightMargin: Theme.spaceFrame
                Layout.alignment: Qt.AlignVCenter
                // The cross is the dialog's one control: Tab reaches it, Return or Space closes.
                activeFocusOnTab: true
                Keys.onReturnPressed: errorModal.close()
                Keys.onEnterPressed: errorModal.close()
                Keys.onSpacePressed: errorModal.close()

                MouseArea {
                    objectName: "errorCloseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: errorModal.close()
                }
            }
        }

        Rectangle {
            width: contentColumn.width
            height: 1
            color: Theme.dividerDark
        }

        Item {
            width: contentColumn.width
            height: contentLayout.implicitHeight + 40

            Column {
                id: contentLayout
                objectName: "errorContent"
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceFrame
                anchors.rightMargin: Theme.spaceFrame
                anchors.topMargin: Theme.spaceLoose
                anchors.bottomMargin: Theme.spaceLoose
                spacing: Theme.spaceFrame

                Text {
                    width: contentLayout.width
                    text: errorModal.statement
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: 700
                    font.bold: true
                    color: Theme.textLight
                    wrapMode: Text.WordWrap
                }

                Repeater {
                    model: errorModal.blocks

                    delegate: Column {
                        id: block
                        required property var modelData
                        required property int index
                        width: contentLayout.width
                        spacing: Theme.spaceCompact

                        Text {
                            width: block.width
                            text: block.modelData.heading
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            font.weight: 700
                            font.bold: true
                            color: Theme.textLight
                        }
                        Column {
                            width: block.width
                            spacing: Theme.spaceTight

                            Repeater {
                                model: block.modelData.items
                                delegate: Text {
                                    required property string modelData
                                    objectName: "errorListItem"
                                    width: block.width
                                    text: errorModal.bullet + modelData
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.textMuted
                                    wrapMode: Text.WordWrap
                                }
                            }
                            Loader {
                                objectName: "errorFootnote"
                                width: block.width
                                active: errorModal.footnote !== null && block.index === errorModal.blocks.length - 1
                                visible: active
                                sourceComponent: errorModal.footnote
                            }
                        }
                    }
                }
            }
        }
    }
}

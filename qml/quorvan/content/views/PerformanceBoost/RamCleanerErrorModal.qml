import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// Why the RAM cleaner cannot run here and what to try. It opens itself when made; its user
// destroys it once it has closed.
Dialog {
    id: errorModal
    objectName: "errorModal"

    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape
    // Escape must reach the dialog, whatever had the keyboard before.
    focus: true
    enter: null
    exit: null

    Component.onCompleted: open()
    onOpenedChanged: main.overlay = opened

    // The content fills the whole dialog: no inner margins of the style shift it.
    padding: 0
    topPadding: 0
    bottomPadding: 0

    background: Rectangle {
        color: Theme.bar
        radius: 8
    }

    Column {
        id: contentColumn
        objectName: "contentColumn"
        anchors.fill: parent
        spacing: 0

        RowLayout {
            width: contentColumn.width
            height: 56
            spacing: 10

            Text {
                objectName: "errorModalTitle"
                text: qsTr("Why is this feature unavailable?")
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: 700
                font.bold: true
                color: Theme.textLight
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "errorModalClose"
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 18
                color: Theme.textLight
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter

                MouseArea {
                    objectName: "errorModalCloseArea"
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

        Rectangle {
            color: Theme.transparent
            width: contentColumn.width
            height: contentLayout.implicitHeight + 40

            Column {
                id: contentLayout
                objectName: "contentLayout"
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.topMargin: 20
                anchors.bottomMargin: 20
                spacing: 24

                Text {
                    width: contentLayout.width
                    text: qsTr("Something on your system is preventing Quorvan from running it.")
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: 700
                    font.bold: true
                    color: Theme.textLight
                    wrapMode: Text.WordWrap
                }

                Repeater {
                    model: [
                        {heading: qsTr("Possible causes:"),
                            items: [qsTr("Missing administrator privilegies"), qsTr("Recent Windows update"),
                                qsTr("Antivirus, firewall, or other security software blocking access")]},
                        {heading: qsTr("What you can try:"),
                            items: [qsTr("Run Quorvan as administrator"), qsTr("Restart your PC"),
                                qsTr("Check your antivirus and firewall settings")]}
                    ]

                    delegate: Column {
                        id: block
                        required property var modelData
                        width: contentLayout.width
                        spacing: 8

                        Text {
                            width: block.width
                            text: block.modelData.heading
                            font.family: Theme.fontFamily
                            font.pixelSize: 16
                            font.weight: 700
                            font.bold: true
                            color: Theme.textLight
                        }
                        Column {
                            width: block.width
                            spacing: 4

                            Repeater {
                                model: block.modelData.items
                                delegate: Text {
                                    required property string modelData
                                    width: block.width
                                    text: "• " + modelData
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    color: Theme.textMuted
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

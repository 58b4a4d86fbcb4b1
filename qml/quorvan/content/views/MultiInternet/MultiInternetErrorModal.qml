import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// Why multi-internet cannot run here: the likely causes, what to try, and the way to support.
// It opens itself when made, dims the window while open and closes on Escape or its cross.
Dialog {
    id: errorModal
    objectName: "errorModal"

    readonly property string bullet: "\u2022 "

    width: 581
    height: contentColumn.implicitHeight + 24
    closePolicy: Popup.CloseOnEscape

    onOpenedChanged: main.overlay = opened
    Component.onCompleted: open()

    padding: 0
    background: Rectangle {
        color: Theme.bar
        radius: 8
    }

    // Everything is drawn over the background from its top edge; a strip stays free below.
    Column {
        id: contentColumn
        width: parent.width
        spacing: 0

        RowLayout {
            width: parent.width
            height: 56
            spacing: 10
            Text {
                objectName: "errorTitle"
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
                objectName: "errorCloseGlyph"
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 18
                color: Theme.textLight
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter
                MouseArea {
                    objectName: "errorCloseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: errorModal.close()
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Theme.dividerDark
        }
        Rectangle {
            width: parent.width
            height: contentLayout.implicitHeight + 40
            color: Theme.transparent

            Column {
                id: contentLayout
                objectName: "errorContent"
                anchors.fill: parent
                anchors.margins: 24
                anchors.topMargin: 20
                anchors.bottomMargin: 20
                spacing: 24

                Text {
                    text: qsTr("Something on your system is preventing Quorvan from running it.")
                    width: parent.width
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: 700
                    font.bold: true
                    color: Theme.textLight
                    wrapMode: Text.WordWrap
                }
                Column {
                    width: parent.width
                    spacing: 8
                    Text {
                        text: qsTr("Possible causes:")
                        width: parent.width
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: 700
                        font.bold: true
                        color: Theme.textLight
                    }
                    Column {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: [qsTr("Missing administrator privilege during installation"),
                                    qsTr("Bad driver installation, needs reinstall"),
                                    qsTr("Recent Windows update"),
                                    qsTr("Driver not supported")]
                            delegate: listItem
                        }
                    }
                }
                Column {
                    width: parent.width
                    spacing: 8
                    Text {
                        text: qsTr("What you can try:")
                        width: parent.width
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.weight: 700
                        font.bold: true
                        color: Theme.textLight
                    }
                    Column {
                        width: parent.width
                        spacing: 4
                        Repeater {
                            model: [qsTr("Run Quorvan as administrator and try again"),
                                    qsTr("Restart your PC and try again"),
                                    qsTr("Uninstall and do a clean Quorvan installation")]
                            delegate: listItem
                        }
                        Row {
                            width: parent.width
                            spacing: 4
                            Text {
                                text: errorModal.bullet + qsTr("If the error persists, please")
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                color: Theme.textMuted
                            }
                            Text {
                                id: supportLink
                                objectName: "supportLink"
                                text: qsTr("contact our support")
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.underline: true
                                color: linkArea.containsMouse ? Theme.accent : Theme.white
                                MouseArea {
                                    id: linkArea
                                    objectName: "linkArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        // The page, and this dialog with it, goes during the
                                        // call; the dimming must not stay behind.
                                        const window = main
                                        pagesLoader.navigate("../content/views/Help/Help.qml", "Help")
                                        window.overlay = false
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: listItem
        Text {
            required property string modelData
            objectName: "errorListItem"
            width: parent ? parent.width : 0
            text: errorModal.bullet + modelData
            font.family: Theme.fontFamily
            font.pixelSize: 14
            color: Theme.textMuted
            wrapMode: Text.WordWrap
        }
    }
}

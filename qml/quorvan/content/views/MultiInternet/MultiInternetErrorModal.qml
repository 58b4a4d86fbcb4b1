import QtQuick
import quorvan

// Why multi-internet cannot run here: the likely causes, what to try, and the way to support.
// It opens itself when made, dims the window while open and closes on Escape or its cross.
ErrorModal {
    heading: qsTr("Why is this feature unavailable?")
    statement: qsTr("Something on your system is preventing Quorvan from running it.")
    blocks: [
        {heading: qsTr("Possible causes:"),
            items: [qsTr("Missing administrator privilege during installation"),
                qsTr("Bad driver installation, needs reinstall"), qsTr("Recent Windows update"),
                qsTr("Driver not supported")]},
        {heading: qsTr("What you can try:"),
            items: [qsTr("Run Quorvan as administrator and try again"), qsTr("Restart your PC and try again"),
                qsTr("Uninstall and do a clean Quorvan installation")]}
    ]
    onOpenedChanged: main.overlay = opened

    footnote: Row {
        spacing: Theme.spaceTight
        Text {
            text: "\u2022 " + qsTr("If the error persists, please")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textMuted
        }
        Text {
            id: supportLink
            objectName: "supportLink"
            text: qsTr("contact our support")
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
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

import QtQuick
import quorvan

// Why the RAM cleaner cannot run here and what to try. It opens itself when made; its user
// destroys it once it has closed.
ErrorModal {
    heading: qsTr("Why is this feature unavailable?")
    statement: qsTr("Something on your system is preventing Quorvan from running it.")
    blocks: [
        {heading: qsTr("Possible causes:"),
            items: [qsTr("Missing administrator privilegies"), qsTr("Recent Windows update"),
                qsTr("Antivirus, firewall, or other security software blocking access")]},
        {heading: qsTr("What you can try:"),
            items: [qsTr("Run Quorvan as administrator"), qsTr("Restart your PC"),
                qsTr("Check your antivirus and firewall settings")]}
    ]
    onOpenedChanged: main.overlay = opened
}

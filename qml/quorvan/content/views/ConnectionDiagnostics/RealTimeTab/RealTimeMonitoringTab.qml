import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The real-time monitoring tab: the analyzer page's servers, one of the user's own at most,
// and the logs pop-up. It works on the page's server list by name.
ColumnLayout {
    id: realTimeTab

    // Adds the user's server unless the list has it already; false when it was not added.
    function addServer(host) {
        const text = String(host).trim()
        if (text === "" || diagnosticsPage.findServer(text) !== undefined
                || diagnosticsPage.serverData.length > diagnosticsPage.customServerIndex)
            return false
        diagnosticsPage.serverData.push({"serverName": text, "color": String(Theme.seriesCustom), "server": text,
                                         "pingMethod": "ICMP", "visible": false})
        serverButtons.model = diagnosticsPage.serverData
        return true
    }
    function removeServer() {
        if (diagnosticsPage.serverData.length <= diagnosticsPage.customServerIndex)
            return
        diagnosticsPage.serverData.pop()
        serverButtons.model = diagnosticsPage.serverData
    }

    Rectangle {
        color: Theme.bar
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: 200 * main.resizeAspectRatio

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16
            Row {
                spacing: 8
                Repeater {
                    id: serverButtons
                    model: diagnosticsPage.serverData
                    delegate: Text {
                        required property var modelData
                        text: modelData.serverName
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "openLogs"
                text: qsTr("Logs")
                onClicked: {
                    main.overlay = true
                    logsPopup.active = true
                }
            }
        }
    }
}

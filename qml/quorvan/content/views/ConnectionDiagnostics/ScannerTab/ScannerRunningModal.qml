import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The running scan: started with the tests the analyzer page's loader holds, cancelled here,
// its results offered once the scan has finished.
Dialog {
    id: dialog

    property bool finished: false

    signal viewResultsClicked()

    width: 580
    height: 350
    anchors.centerIn: parent
    closePolicy: Popup.NoAutoClose
    onOpened: {
        finished = false
        ScannerController.start(scannerRunningModal.dnsTest, scannerRunningModal.pingTest,
                                scannerRunningModal.speedTest, scannerRunningModal.mtrTest)
    }

    Connections {
        target: ScannerController
        function onFinished() { dialog.finished = true }
    }

    background: Rectangle { color: Theme.bar; radius: 8 }

    RowLayout {
        anchors.fill: parent
        spacing: 16
        Item { Layout.fillWidth: true }
        Button {
            objectName: "cancelScan"
            text: qsTr("Cancel")
            onClicked: {
                ScannerController.stop()
                diagnosticsPage.scannerTabState = "initialPage"
                dialog.close()
            }
        }
        Button {
            objectName: "viewResults"
            text: qsTr("View results")
            enabled: dialog.finished
            onClicked: {
                dialog.viewResultsClicked()
                dialog.close()
            }
        }
    }
}

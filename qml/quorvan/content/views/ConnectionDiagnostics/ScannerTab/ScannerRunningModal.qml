import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan
import Speedtest

// The buttons' labels are named: their widths and colours refer to them.
// qmllint disable deferred-property-id

// The running scan: started with the tests the analyzer page's loader holds, followed step by
// step (one bar segment per test and one for the end), cancelled here without a question, and
// left through "View results" ("Close" after a failure) once it has ended.
Dialog {
    id: root

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: root
    }

    property int stepIndex: 0
    property bool scannerFailed: false

    // The steps in the order the controller runs the tests, then the end.
    property var scannerStepsModel: [
        {"step": "", "icon": "", "iconSvg": "qrc:/qt/qml/quorvan/content/assets/images/icons/pointer-globe.svg",
         "info": qsTr("Verifying DNS Resolution"), "checked": scannerRunningModal.dnsTest,
         "infoDetails": [{"text": qsTr("Checking DNS server response time...")},
                         {"text": qsTr("Measuring average DNS resolution speed...")},
                         {"text": qsTr("Assessing server location...")}]},
        {"step": "", "icon": "\uf6ff", "iconSvg": "",
         "info": qsTr("Checking Protocol Latency"), "checked": scannerRunningModal.pingTest,
         "infoDetails": [{"text": qsTr("Measuring jitter to assess data transmission...")},
                         {"text": qsTr("Checking average latency for each protocol...")},
                         {"text": qsTr("Tracking packet transmission rates...")},
                         {"text": qsTr("Measuring packet loss to detect connection...")}]},
        {"step": "", "icon": "\uf626", "iconSvg": "",
         "info": qsTr("Measuring Connection Performance"), "checked": scannerRunningModal.speedTest,
         "infoDetails": [{"text": qsTr("Measuring bufferbloat ...")},
                         {"text": qsTr("Checking latency under no load, download, and upload...")},
                         {"text": qsTr("Analyzing performance for browsing, calls, and gaming...")},
                         {"text": qsTr("Measuring download speed for data transfer...")},
                         {"text": qsTr("Verifying upload speed...")}]},
        {"step": "", "icon": "\ue5df", "iconSvg": "",
         "info": qsTr("Analyzing Data Routing"), "checked": scannerRunningModal.mtrTest,
         "infoDetails": [{"text": qsTr("Measuring each route's latency...")},
                         {"text": qsTr("Tracking packet loss at each hop...")},
                         {"text": qsTr("Monitoring sent and received data...")},
                         {"text": qsTr("Evaluating response times...")},
                         {"text": qsTr("Identifying routes with high latency...")}]},
        {"step": "", "icon": "\uf59c", "iconSvg": "",
         "info": qsTr("Scanner completed"), "checked": true,
         "infoDetails": [{"text": qsTr("Check out your results now")}]}
    ]
    property var filteredSteps: scannerStepsModel.filter(step => step.checked)
    readonly property int lastStep: filteredSteps.length - 1
    readonly property var currentStep: stepAt(stepIndex)

    signal viewResultsClicked()

    // The handlers read the step straight from the list: a binding on stepIndex may not have
    // caught up when they run.
    function stepAt(index) {
        return filteredSteps[Math.min(Math.max(index, 0), filteredSteps.length - 1)]
    }
    function firstDetail() {
        return stepAt(stepIndex).infoDetails[0].text
    }

    // The footer's buttons: the text, 8 pixels in from either side, gives the width; the pointer
    // over a button shows the hand and its hover colours.
    component FooterButton: ToolButton {
        id: footerButton

        property string labelName
        property color groundColor
        property real groundOpacity: 1
        property color labelColor
        property real labelOpacity: 1
        readonly property real implicitLabelWidth: footerLabel.implicitWidth
        readonly property bool pointerOver: footerHover.hovered

        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignVCenter
        background: Rectangle {
            radius: Theme.radiusCard
            color: footerButton.groundColor
            opacity: footerButton.groundOpacity
            Behavior on opacity { NumberAnimation { duration: 100 } }
        }
        contentItem: Text {
            id: footerLabel
            objectName: footerButton.labelName
            text: footerButton.text
            color: footerButton.labelColor
            opacity: footerButton.labelOpacity
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: 500
            leftPadding: 8
            rightPadding: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        HoverHandler {
            id: footerHover
            cursorShape: Qt.PointingHandCursor
        }
    }

    width: 580
    height: 350
    anchors.centerIn: parent
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle { color: Theme.bar; radius: Theme.radiusCard }

    // After a failure the line keeps the error, whatever order the last signals come in.
    onStepIndexChanged: if (!scannerFailed) infoDetails.text = firstDetail()
    onOpened: {
        // A start the controller refuses ends the run at once: no test would ever report.
        if (!ScannerController.start(scannerRunningModal.dnsTest, scannerRunningModal.pingTest,
                                     scannerRunningModal.speedTest, scannerRunningModal.mtrTest)) {
            scannerFailed = true
            stepIndex = lastStep
            infoDetails.text = qsTr("Scanner failed!")
        }
    }

    Connections {
        target: ScannerController
        function onTestDone(test, result) {
            if (root.scannerFailed || !result || !result.result || typeof result.result !== "object"
                    || Object.keys(result.result).length === 0)
                return
            root.stepIndex = Math.min(root.stepIndex + 1, root.lastStep)
            infoDetailsTimer.restart()
            infoDetailsTimer.textIndex = 0
        }
        function onFinished(report) {
            root.stepIndex = root.lastStep
        }
        function onErrorOccurred(test, error) {
            root.scannerFailed = true
            infoDetails.text = error
        }
        function onSpeedtestStateChanged(state) {
            const phases = {}
            phases[Speedtest.FetchConfig] = qsTr("Fetching configuration...")
            phases[Speedtest.FetchServers] = qsTr("Fetching servers list...")
            phases[Speedtest.FindBestServer] = qsTr("Selecting best server based on ping...")
            phases[Speedtest.BufferbloatPreTest] = qsTr("Starting bufferbloat test...")
            phases[Speedtest.DownloadPreTest] = qsTr("Starting download test...")
            phases[Speedtest.DownloadTest] = qsTr("Testing download speed...")
            phases[Speedtest.UploadPreTest] = qsTr("Starting upload test...")
            phases[Speedtest.UploadTest] = qsTr("Testing upload speed...")
            if (state === Speedtest.FetchConfig)
                infoDetailsTimer.stop()
            if (state === Speedtest.Done) {
                if (!root.scannerFailed)
                    infoDetailsTimer.start()
                return
            }
            if (phases[state] !== undefined)
                infoDetails.text = phases[state]
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.alignment: Qt.AlignCenter

            Rectangle {
                id: track
                objectName: "progressTrack"
                color: Theme.highlight
                radius: height / 2
                Layout.preferredWidth: 440
                Layout.preferredHeight: 12
                Layout.topMargin: 3

                Rectangle {
                    id: fill
                    objectName: "progressFill"
                    readonly property real segment: track.width / root.filteredSteps.length
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    radius: height / 2
                    width: root.stepIndex >= root.lastStep ? segment * (root.stepIndex + 1)
                                                           : segment * (root.stepIndex + 1) - segment / 2
                    color: root.scannerFailed ? Theme.textDim : Theme.buttonRed
                    Behavior on width { NumberAnimation { duration: 200 } }

                    Rectangle {
                        objectName: "progressKnob"
                        anchors.right: parent.right
                        anchors.rightMargin: 1.5
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height * 0.75
                        width: height
                        radius: height / 2
                        color: root.scannerFailed ? Theme.textMuted : Theme.textLight
                    }
                }
                Row {
                    anchors.top: parent.bottom
                    anchors.topMargin: Theme.spaceCompact
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 10

                    Repeater {
                        id: repeater
                        model: root.filteredSteps
                        delegate: Rectangle {
                            id: cell
                            required property var modelData
                            width: track.width / repeater.count
                            height: 10
                            color: Theme.transparent

                            Label {
                                id: stepLabel
                                anchors.centerIn: parent
                                width: cell.width
                                text: cell.modelData.step
                                color: Theme.textLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontBody
                                font.weight: 700
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter

                                QuorvanToolTip {
                                    title: stepLabel.text
                                    visible: stepLabel.truncated && stepToolTipHover.hovered
                                }
                                HoverHandler {
                                    id: stepToolTipHover
                                    enabled: stepLabel.truncated
                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                        }
                    }
                }
            }
        }
        Rectangle {
            color: Theme.highlight
            Layout.preferredHeight: 1
            Layout.fillWidth: true
        }
        Item {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.topMargin: 27
            Layout.alignment: Qt.AlignHCenter

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                anchors.centerIn: parent
                smooth: true
                transformOrigin: Item.Center
                source: root.scannerFailed || root.stepIndex === root.lastStep
                        ? "qrc:/qt/qml/quorvan/content/assets/images/loading-gray-fail.png"
                        : "qrc:/qt/qml/quorvan/content/assets/images/loading-red-circle.png"

                RotationAnimation {
                    id: rotationAnimation
                    objectName: "rotationAnimation"
                    target: loadingLogo
                    property: "rotation"
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    running: !root.scannerFailed && root.stepIndex !== root.lastStep
                }
            }
            Label {
                objectName: "stepGlyph"
                anchors.centerIn: loadingLogo
                text: root.scannerFailed ? "\ue36a" : root.currentStep.icon
                color: Theme.textMuted
                font.family: main.fontAwesome
                font.weight: 600
                font.pixelSize: 27
            }
            Loader {
                objectName: "stepPicture"
                anchors.centerIn: loadingLogo
                active: root.currentStep.icon === ""
                visible: active
                sourceComponent: ToolButton {
                    enabled: false
                    hoverEnabled: false
                    background: null
                    icon.source: root.currentStep.iconSvg
                    icon.color: Theme.textMuted
                    icon.width: 27
                    icon.height: 27
                }
            }
        }
        Label {
            objectName: "stepTitle"
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.currentStep.info
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.weight: 700
            Layout.topMargin: 19
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            id: infoDetails
            objectName: "infoDetails"
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.firstDetail()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            // A wrapped text's own width follows its text: the layout sets the width.
            Layout.fillWidth: true
            Layout.preferredWidth: root.width - 60
            Layout.preferredHeight: 60
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            Layout.topMargin: Theme.spaceCompact
            Layout.bottomMargin: 17
            Layout.alignment: Qt.AlignCenter

            Timer {
                id: infoDetailsTimer
                objectName: "infoDetailsTimer"
                property int textIndex: 0
                interval: 2000
                repeat: true
                running: !root.scannerFailed
                onTriggered: {
                    textIndex += 1
                    if (root.stepIndex >= root.lastStep) {
                        stop()
                        return
                    }
                    const details = root.stepAt(root.stepIndex).infoDetails
                    if (textIndex >= details.length)
                        textIndex = 0
                    infoDetails.text = details[textIndex].text
                }
            }
        }
        Rectangle {
            color: Theme.highlight
            Layout.preferredHeight: 1
            Layout.fillWidth: true
        }
        RowLayout {
            id: contentRow
            spacing: Theme.spaceWide
            Layout.preferredHeight: 76

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            FooterButton {
                id: cancelButton
                objectName: "cancelButton"
                visible: root.stepIndex !== root.lastStep
                labelName: "cancelButtonText"
                text: qsTr("Cancel")
                Layout.preferredWidth: implicitLabelWidth + 28
                groundColor: cancelButton.enabled && cancelButton.pointerOver ? Theme.highlight : Theme.transparent
                labelColor: !cancelButton.enabled ? Theme.track
                          : cancelButton.pointerOver ? Theme.textLight : Theme.textMuted
                onClicked: {
                    root.scannerFailed = true
                    ScannerController.stop()
                    diagnosticsPage.scannerTabState = "initialPage"
                    root.close()
                    AppController.track("na_scanner_cancelresults_click")
                }
            }
            FooterButton {
                id: viewResultsButton
                objectName: "viewResultsButton"
                enabled: root.stepIndex === root.lastStep
                labelName: "viewResultsButtonText"
                text: root.scannerFailed ? qsTr("Close") : qsTr("View results")
                Layout.preferredWidth: implicitLabelWidth + 38
                Layout.rightMargin: Theme.spaceFrame
                groundColor: !viewResultsButton.enabled ? Theme.highlight
                           : viewResultsButton.pointerOver ? Theme.accent : Theme.buttonRed
                groundOpacity: viewResultsButton.pressed ? 0.4 : 1
                labelColor: Theme.textLight
                labelOpacity: viewResultsButton.enabled ? 1 : 0.15
                onClicked: {
                    // After a failure the button only closes: there are no results to show off.
                    if (!root.scannerFailed)
                        root.viewResultsClicked()
                    root.close()
                    AppController.track("na_scanner_viewresults_click")
                }
            }
        }
    }
}

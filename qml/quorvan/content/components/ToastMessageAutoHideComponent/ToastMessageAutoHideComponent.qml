import QtQuick
import quorvan

// The toast with a countdown: after autohideTimeoutSec seconds it fades out and hides, while
// a bar along its bottom fills over that time in the severity's colour.
Rectangle {
    id: rectangleMessage

    property string message: ""
    property string auxMessage: ""
    property string severity: ""
    property string iconSource: ""
    property string buttonMessage: ""
    property int autohideTimeoutSec: 0
    property string borderColor: Theme.transparent.toString()
    property string iconColor: Theme.textLight.toString()
    // When the countdown started (ms since 1970): the bar shows the time gone.
    property real runStarted: 0

    signal buttonAction()
    signal buttonClose()

    readonly property real uiScale: Theme.scale

    visible: !Shell.tutorialRunning
    width: parent ? (parent.width - 70) * uiScale : 0
    height: 84 * uiScale
    radius: Theme.radiusSmall
    border.width: 1
    border.color: borderColor
    color: Theme.toastDefault

    function startStopTimer() {
        if (visible && autohideTimeoutSec !== 0) {
            if (!timerToast.running)
                runStarted = Date.now()
            timerToast.start()
            timerProgressbar.start()
        } else {
            timerToast.stop()
            timerProgressbar.stop()
            progressBar.value = 0
        }
    }
    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()

    MouseArea {
        anchors.fill: parent
    }
    NumberAnimation {
        id: fadeOutAnimation
        target: rectangleMessage
        property: "opacity"
        to: 0
        duration: 1000
        easing.type: Easing.InOutQuad
        onFinished: rectangleMessage.visible = false
    }
    Timer {
        id: timerToast
        interval: rectangleMessage.autohideTimeoutSec * 1000
        repeat: false
        onTriggered: {
            stop()
            fadeOutAnimation.start()
        }
    }
    Timer {
        id: timerProgressbar
        interval: 20
        repeat: true
        // The bar fills with the time gone and stays full.
        onTriggered: progressBar.value = Math.min(progressBar.to, 9 * (Date.now() - rectangleMessage.runStarted) / 1000)
    }

    ToastBody {
        anchors.fill: parent
        anchors.margins: Theme.spaceNormal * rectangleMessage.uiScale
        message: rectangleMessage.message
        auxMessage: rectangleMessage.auxMessage
        buttonMessage: rectangleMessage.buttonMessage
        iconSource: rectangleMessage.iconSource
        iconColor: rectangleMessage.iconColor
        ground: rectangleMessage.color
        iconPixelSize: Math.max(18 * rectangleMessage.uiScale, 15)
        messagePixelSize: Math.max(18 * rectangleMessage.uiScale, 15)
        messageWeight: 500
        auxPixelSize: Math.max(14 * rectangleMessage.uiScale, 12)
        closePixelSize: Math.max(22 * rectangleMessage.uiScale, 18)
        buttonPointSize: Math.max(10 * rectangleMessage.uiScale, 9)
        textLeftMargin: 15 * rectangleMessage.uiScale
        textBottomMargin: 5 * rectangleMessage.uiScale
        closeEnabled: !Shell.tutorialRunning
        onLinkActivated: function(link) { AppController.openUrl(link) }
        onActionClicked: rectangleMessage.buttonAction()
        onCloseClicked: {
            rectangleMessage.buttonClose()
            rectangleMessage.visible = false
            timerToast.stop()
            timerProgressbar.stop()
            progressBar.value = 0
        }
    }

    ToastCountdown {
        id: progressBar
        objectName: "toastProgress"
        seconds: rectangleMessage.autohideTimeoutSec
        fill: rectangleMessage.severity === "success" ? Theme.green
              : rectangleMessage.severity === "info" ? Theme.textPrimary : Theme.alert
    }
}

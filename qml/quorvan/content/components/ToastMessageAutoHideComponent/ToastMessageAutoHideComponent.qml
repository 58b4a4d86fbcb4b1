import QtQuick
import quorvan

// The toast with a countdown: after autohideTimeoutSec seconds it fades out and hides, while a
// bar along its bottom fills over that time in the severity's colour. Otherwise it is the
// persistent toast but for its width, its larger glyph, bold line and cross, an action with no
// rule after it, and links that open their own address.
ToastMessageComponent {
    id: rectangleMessage

    property string severity: ""
    property int autohideTimeoutSec: 0
    // When the countdown started (ms since 1970): the bar shows the time gone.
    property real runStarted: 0

    visible: !Shell.tutorialRunning
    width: parent ? (parent.width - 70) * uiScale : 0
    openLink: function(link) { AppController.openUrl(link) }
    body.iconPixelSize: Math.max(18 * uiScale, 15)
    body.messagePixelSize: Math.max(18 * uiScale, 15)
    body.messageWeight: 500
    body.closePixelSize: Math.max(22 * uiScale, 18)
    body.buttonPointSize: Math.max(10 * uiScale, 9)
    body.buttonRightMargin: 0
    body.ruleAfterButton: false

    function startStopTimer() {
        if (visible && autohideTimeoutSec !== 0) {
            if (!timerToast.running)
                runStarted = Date.now()
            timerToast.start()
            timerProgressbar.start()
        } else {
            stopCountdown()
        }
    }
    function stopCountdown() {
        timerToast.stop()
        timerProgressbar.stop()
        progressBar.value = 0
    }
    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()
    onButtonClose: {
        visible = false
        stopCountdown()
    }

    // Clicks on the bar's empty parts stop here, beneath the row.
    MouseArea {
        z: -1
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

    ToastCountdown {
        id: progressBar
        objectName: "toastProgress"
        seconds: rectangleMessage.autohideTimeoutSec
        inset: rectangleMessage.border.width
        fill: rectangleMessage.severity === "success" ? Theme.green
              : rectangleMessage.severity === "info" ? Theme.textPrimary : Theme.alert
    }
}

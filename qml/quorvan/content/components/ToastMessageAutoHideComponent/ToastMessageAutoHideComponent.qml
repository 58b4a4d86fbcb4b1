import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The toast with a countdown: after autohideTimeoutSec seconds it fades out and hides, while
// a bar along its bottom fills over that time in the severity's colour.
Rectangle {
    id: rectangleMessage

    property string message: toastMessageAutoHide.message
    property string auxMessage: toastMessageAutoHide.auxMessage
    property string severity: toastMessageAutoHide.severity
    property string iconSource: toastMessageAutoHide.iconSource
    property string buttonMessage: toastMessageAutoHide.buttonMessage
    property int autohideTimeoutSec: toastMessageAutoHide.autohideTimeoutSec
    property string borderColor: Theme.transparent.toString()
    property string iconColor: Theme.textLight.toString()
    // When the countdown started (ms since 1970): the bar shows the time gone.
    property real runStarted: 0

    signal buttonAction()
    signal buttonClose()

    readonly property real uiScale: main.resizeAspectRatio

    visible: !isTutorialRunning
    width: parent ? (parent.width - 70) * uiScale : 0
    height: 84 * uiScale
    radius: 4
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

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10 * rectangleMessage.uiScale

        Text {
            objectName: "toastIcon"
            text: rectangleMessage.iconSource
            visible: rectangleMessage.iconSource !== ""
            color: rectangleMessage.iconColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(18 * rectangleMessage.uiScale, 15)
            Layout.bottomMargin: 5
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 15 * rectangleMessage.uiScale
            Layout.bottomMargin: 5 * rectangleMessage.uiScale

            Label {
                id: messageLabel
                objectName: "toastText"
                text: rectangleMessage.message
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.weight: 500
                font.pixelSize: Math.max(18 * rectangleMessage.uiScale, 15)
                wrapMode: Text.WordWrap
                linkColor: hoveredLink !== "" ? Theme.linkHover : color
                Layout.fillWidth: true
                onLinkActivated: function(link) { AppController.openUrl(link) }

                MouseArea {
                    anchors.fill: parent
                    visible: rectangleMessage.message.indexOf("http") !== -1
                    hoverEnabled: true
                    acceptedButtons: Qt.NoButton
                    cursorShape: messageLabel.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }
            Label {
                objectName: "toastAuxText"
                text: rectangleMessage.auxMessage
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(14 * rectangleMessage.uiScale, 12)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
        Button {
            objectName: "toastAction"
            visible: rectangleMessage.buttonMessage !== ""
            text: rectangleMessage.buttonMessage
            padding: 10
            font.family: Theme.fontFamily
            font.bold: true
            font.pointSize: Math.max(10 * rectangleMessage.uiScale, 9)
            palette.buttonText: Theme.white
            onClicked: rectangleMessage.buttonAction()
            background: Rectangle {
                color: rectangleMessage.color
                radius: 4
                border.width: 1
                border.color: Theme.white
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
        Text {
            objectName: "toastClose"
            text: "\uf00d"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: Math.max(22 * rectangleMessage.uiScale, 18)
            Layout.rightMargin: 15
            Layout.bottomMargin: 5

            MouseArea {
                anchors.fill: parent
                enabled: !main.isTutorialRunning
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    rectangleMessage.buttonClose()
                    rectangleMessage.visible = false
                    timerToast.stop()
                    timerProgressbar.stop()
                    progressBar.value = 0
                }
            }
        }
    }

    ProgressBar {
        id: progressBar
        objectName: "toastProgress"
        visible: rectangleMessage.autohideTimeoutSec !== 0
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        height: 4
        width: parent.width
        from: 0
        to: 9 * rectangleMessage.autohideTimeoutSec
        value: 0
        contentItem: Rectangle {
            implicitHeight: progressBar.height
            width: progressBar.visualPosition * progressBar.width
            radius: 6
            color: rectangleMessage.severity === "success" ? Theme.green
                   : rectangleMessage.severity === "info" ? Theme.textPrimary : Theme.alert
        }
        background: Rectangle {
            implicitWidth: progressBar.width
            implicitHeight: progressBar.height
            radius: 6
            color: Theme.transparent
        }
    }
}

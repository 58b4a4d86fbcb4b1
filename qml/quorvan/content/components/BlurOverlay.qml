import QtQuick
import QtQuick.Controls
import BlurInterface

// Covers the window while a long operation runs, with its status and progress texts.
Item {
    id: overlay

    property Item source: null
    property string statusText: ""
    property string progressText: ""

    visible: false

    Connections {
        target: BlurInterface

        function onDisplayBlur(initialStatusText, initialStatusProgress) {
            overlay.statusText = initialStatusText
            overlay.progressText = initialStatusProgress
            overlay.visible = true
        }
        function onHideBlur() {
            overlay.visible = false
        }
        function onUpdateProgress(newStatusProgress, isFinished) {
            overlay.progressText = newStatusProgress
        }
    }

    // The blur itself needs shaders; without them (software rendering) the shade stands alone.
    Loader {
        id: blur
        anchors.fill: parent
        active: overlay.visible && overlay.source !== null && GraphicsInfo.api !== GraphicsInfo.Software
        source: "BlurEffect.qml"
        onLoaded: item.source = overlay.source
    }

    Rectangle {
        anchors.fill: parent
        color: blur.status === Loader.Ready ? "#99101317" : "#101317"
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
    }

    Column {
        anchors.centerIn: parent
        spacing: 10

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: overlay.visible
            palette.dark: "#e8edf2"
            palette.windowText: "#e8edf2"
            palette.text: "#e8edf2"
        }
        Text {
            objectName: "blurStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.statusText
            color: "#e8edf2"
            font.pixelSize: 18
        }
        Text {
            objectName: "blurProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.progressText
            color: "#8a96a3"
            font.pixelSize: 14
        }
    }
}

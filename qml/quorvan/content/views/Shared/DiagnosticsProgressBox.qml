import QtQuick
import QtQuick.Window
import QtQuick.Controls
import quorvan

// The diagnostics channel's progress box. The connection attempt runs while the client starts,
// before the main window exists, so the box is a modal window of its own: it shows while an
// attempt runs, and its button or its closing cancels the attempt.
Window {
    id: box
    objectName: "diagnosticsProgress"

    title: DiagnosticsProgress.title
    visible: DiagnosticsProgress.visible
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    width: 380
    height: 130
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: Theme.bar

    onClosing: DiagnosticsProgress.cancel()

    Text {
        objectName: "diagnosticsProgressText"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 20 }
        text: DiagnosticsProgress.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    Button {
        objectName: "diagnosticsProgressCancel"
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        text: DiagnosticsProgress.buttonText
        onClicked: DiagnosticsProgress.cancel()
    }
}

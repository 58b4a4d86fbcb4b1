import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The confirmation bar at the bottom of the window: a severity glyph, a bold line, a grey second
// line, an optional button and a close cross; a bar along its bottom fills over
// autohideTimeoutSec seconds and the snack bar goes when it is full.
Rectangle {
    id: rectangleMessage

    property string message: ""
    property string severity: ""
    property string iconSource: ""
    property string buttonMessage: ""
    property string auxMessage: ""
    property int autohideTimeoutSec: 0
    // The second line is plain text unless the window vouches for its markup (the portal
    // link's wait text, whose one link is the escaped fallback address).
    property bool auxIsLink: false
    // When the run started (ms since 1970): the bar shows the time gone, whatever the ticks.
    property real runStarted: 0

    signal buttonAction()
    signal buttonClose()

    readonly property color severityColor: severity === "success" ? Theme.green
                                           : severity === "error" ? Theme.errorFg : Theme.textPrimary

    // The second line's count as it was after the last layout: read while the layout runs, a new
    // count would resize the bar under it and start the layout again.
    property int auxLineCount: 1

    width: 313
    height: 65 + 6 * auxLineCount
    radius: Theme.radiusSmall
    color: Theme.input
    border.width: 1
    border.color: Theme.transparent

    function startStopTimer() {
        if (visible && autohideTimeoutSec !== 0) {
            if (!timerProgressbar.running) {
                runStarted = Date.now()
                timerProgressbar.start()
            }
        } else {
            timerProgressbar.stop()
            progressBar.value = 0
        }
    }
    Component.onCompleted: startStopTimer()
    onAutohideTimeoutSecChanged: startStopTimer()

    Timer {
        id: auxLineCountUpdate
        interval: 0
        onTriggered: rectangleMessage.auxLineCount = labelAuxMessage.lineCount
    }

    Timer {
        id: timerProgressbar
        interval: 10
        repeat: true
        onTriggered: {
            if (progressBar.value < progressBar.to)
                progressBar.value = Math.min(progressBar.to, 9 * (Date.now() - rectangleMessage.runStarted) / 1000)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceSmall

        RowLayout {
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 0.05 * parent.height
            Layout.alignment: Qt.AlignRight

            Text {
                objectName: "snackBarClose"
                text: "\uf00d"
                color: Theme.textLight
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontHeading * Theme.scale
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: Theme.spaceSmall
                Layout.rightMargin: Theme.spaceNormal

                MouseArea {
                    anchors.fill: parent
                    enabled: !Shell.tutorialRunning
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        rectangleMessage.buttonClose()
                        rectangleMessage.startStopTimer()
                        Shell.snackBarCloseRequested()
                        timerProgressbar.stop()
                        progressBar.value = 0
                    }
                }
            }
        }
        RowLayout {
            id: contentRow
            spacing: 0
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 0.95 * parent.height

            Text {
                id: snackBarIcon
                objectName: "snackBarIcon"
                text: rectangleMessage.iconSource
                visible: rectangleMessage.iconSource !== ""
                color: rectangleMessage.severityColor
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontHeading * Theme.scale
                Layout.leftMargin: Theme.spaceNormal
                Layout.rightMargin: Theme.spaceNormal
            }
            // The two lines as one block, centred in the row. A positioner rather than a column
            // layout: a second line shown after the bar was made (a bar made with an earlier
            // notice's texts, then given the new ones) stayed where the nested layout had left
            // it, over the main line, until something resized the bar.
            Item {
                id: textColumn
                // The row's width less the glyph and the button, reckoned from the bar and never
                // from what the layout gives: wrapped texts whose widths fed the layout started
                // it again on every pass, and a text first laid out narrower kept the height of
                // its narrow lines.
                readonly property real columnWidth: rectangleMessage.width - 10
                                                    - (snackBarIcon.visible ? snackBarIcon.implicitWidth + 20 : 0)
                                                    - (actionButton.visible ? actionButton.implicitWidth : 0)
                Layout.preferredWidth: columnWidth
                Layout.preferredHeight: contentRow.height

                Column {
                    objectName: "snackBarLines"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: Theme.spaceSmall
                    spacing: 0

                    ToastLinkLabel {
                        text: rectangleMessage.message
                        color: Theme.textPrimary
                        font.pixelSize: Theme.fontBody
                        font.weight: 700
                        // Its width known before it is laid out, as the second line's: a line
                        // laid out at its unwrapped width kept the height of one line once it
                        // wrapped.
                        width: textColumn.columnWidth - Theme.spaceSmall
                        onLinkActivated: function(link) { AppController.openUrl(link) }
                    }
                    Label {
                        id: labelAuxMessage
                        objectName: "toastAuxText"
                        text: rectangleMessage.auxMessage
                        textFormat: rectangleMessage.auxIsLink ? Text.StyledText : Text.PlainText
                        visible: rectangleMessage.auxMessage !== ""
                        color: Theme.textMuted
                        linkColor: color
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        font.weight: 400
                        wrapMode: Text.WordWrap
                        // A tenth of the column stays free on the right.
                        width: 0.9 * textColumn.columnWidth
                        onLineCountChanged: auxLineCountUpdate.restart()
                        // The wait for the portal ends here: the window stops it and opens the
                        // fallback itself.
                        onLinkActivated: Shell.proceedWithoutAutoLoginRequested()

                        HoverHandler {
                            cursorShape: labelAuxMessage.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                }
            }
            ToastActionButton {
                id: actionButton
                objectName: "snackBarAction"
                visible: rectangleMessage.buttonMessage !== ""
                text: rectangleMessage.buttonMessage
                ground: rectangleMessage.color
                onClicked: rectangleMessage.buttonAction()
            }
        }
    }

    ToastCountdown {
        id: progressBar
        objectName: "snackBarProgress"
        seconds: rectangleMessage.autohideTimeoutSec
        fill: rectangleMessage.severityColor
        onValueChanged: {
            if (value === to && to > 0)
                Shell.snackBarCloseRequested()
        }
    }
}

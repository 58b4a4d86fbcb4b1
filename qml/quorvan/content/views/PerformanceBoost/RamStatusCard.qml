import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// Memory in use and free, and the clean-up's start and stop. The running state is the
// enclosing tab's isCleaning, shared by both cards of the tab.
Rectangle {
    id: ramStatusCard
    objectName: "ramStatusCard"

    color: Theme.bar
    radius: Theme.radiusCard

    // The legend under the bar: a colour swatch, then its name and its figure.
    component Swatch: Rectangle {
        Layout.preferredWidth: 14
        Layout.preferredHeight: 14
        Layout.leftMargin: Theme.spaceSmall
        Layout.rightMargin: Theme.spaceSmall
        radius: Theme.radiusSmall
    }
    component LegendText: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        color: Theme.textMuted
        Layout.leftMargin: Theme.spaceTight
    }

    // One decimal (or none), halves rounded up, in the window's own decimal sign (Theme.decimal).
    function gigabytes(mb, decimals) {
        return Theme.decimal(mb / 1024, decimals)
    }

    ColumnLayout {
        id: ramStatusColumn
        objectName: "ramStatusColumn"
        anchors.fill: parent
        anchors.margins: Theme.spaceFrame
        spacing: Theme.spaceFrame

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceCompact

            Text {
                text: qsTr("RAM cleaner")
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.weight: 700
                font.bold: true
                color: Theme.textLight
            }

            Text {
                objectName: "helpIcon"
                text: "\uf059"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontLarge
                color: helpIconHoverHandler.hovered ? Theme.textDim : Theme.track

                HoverHandler {
                    id: helpIconHoverHandler
                    objectName: "helpIconHoverHandler"
                    cursorShape: Qt.PointingHandCursor
                }
                QuorvanToolTip {
                    objectName: "helpToolTip"
                    // The program's own two lines.
                    titleFormat: Text.StyledText
                    title: qsTr("Boost system performance by clearing unnecessary memory.<br>Useful after extended use or when multiple apps are running.")
                    visible: helpIconHoverHandler.hovered
                }
                // The badge stands 16 past the icon, in the room the row's spacer keeps free, and
                // is placed by its anchors rather than by the row: a row hidden with its tab (the
                // other tab on show) when the need came did not place it again once shown, and
                // left it at the row's start with no width.
                Rectangle {
                    objectName: "needsCleaningBadge"
                    visible: RamOptimizer.ramOptimizationNeeded
                    anchors.left: parent.right
                    anchors.leftMargin: 2 * Theme.spaceCompact
                    anchors.verticalCenter: parent.verticalCenter
                    height: 24
                    width: statusRow.implicitWidth + 16
                    color: Theme.cleaningDueTint
                    radius: Theme.radiusSmall

                    Row {
                        id: statusRow
                        objectName: "statusRow"
                        anchors.centerIn: parent
                        spacing: Theme.spaceTight

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\uf06a"
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontSmall
                            color: Theme.cleaningDue
                        }
                        Text {
                            id: statusText
                            objectName: "statusText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Needs cleaning")
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            color: Theme.cleaningDue
                        }
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                objectName: "cancelButton"
                visible: isCleaning
                Layout.preferredHeight: 44
                Layout.preferredWidth: contentItem.implicitWidth + 28
                onClicked: {
                    RamOptimizer.abortOptimization()
                    isCleaning = false
                    main.overlay = false
                }

                background: Rectangle {
                    radius: Theme.radiusSmall
                    border.width: 1
                    border.color: Theme.track
                    color: cancelButtonHoverHandler.hovered ? Theme.input : Theme.transparent
                }
                contentItem: BoostButtonLabel {
                    objectName: "cancelButtonContent"
                    text: qsTr("Cancel")
                }
                HoverHandler {
                    id: cancelButtonHoverHandler
                    objectName: "cancelButtonHoverHandler"
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: cleanButton
                objectName: "cleanButton"
                enabled: !isCleaning
                Layout.leftMargin: Theme.spaceCompact
                Layout.preferredHeight: 44
                Layout.preferredWidth: contentItem.implicitWidth + 28
                onClicked: {
                    AppController.track("ram_cleaner_used")
                    if (isCleaning)
                        return
                    isCleaning = true
                    // A refused start gets no completion: the card goes back to rest at once
                    // rather than waiting under the cover for the user's Cancel.
                    if (!RamOptimizer.optimizeRam()) {
                        isCleaning = false
                        return
                    }
                    main.overlay = true
                }

                background: Rectangle {
                    objectName: "cleanButtonBackground"
                    radius: Theme.radiusSmall
                    color: isCleaning ? Theme.highlight : cleanButton.hovered ? Theme.accent : Theme.primary
                }
                contentItem: RowLayout {
                    objectName: "cleanButtonContent"
                    spacing: Theme.spaceCompact

                    Image {
                        objectName: "broomIcon"
                        source: "qrc:/qt/qml/quorvan/content/assets/images/icons/broom-wide-circle-bolt.svg"
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        Layout.leftMargin: Theme.spaceTight
                        opacity: isCleaning ? 0.5 : 1
                    }
                    Text {
                        objectName: "cleanLabel"
                        text: qsTr("Clean")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 700
                        font.bold: true
                        color: isCleaning ? Theme.textMuted : Theme.textLight
                    }
                }
                HoverHandler {
                    enabled: !isCleaning
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        Rectangle {
            id: usageTrack
            Layout.fillWidth: true
            Layout.preferredHeight: 24
            color: Theme.input
            radius: Theme.radiusSmall

            Rectangle {
                id: progressBar
                objectName: "progressBar"
                // Set, not bound: while the total is unknown the bar keeps the width it has.
                function follow() {
                    if (RamOptimizer.ramTotal > 0)
                        width = usageTrack.width * RamOptimizer.ramUsed / RamOptimizer.ramTotal
                }
                width: 0
                // From the track's start, the right in a mirrored window, and its colours with it.
                anchors.left: parent.left
                Component.onCompleted: follow()

                Connections {
                    target: RamOptimizer
                    function onRamUsedChanged() { progressBar.follow() }
                    function onRamTotalChanged() { progressBar.follow() }
                }
                Connections {
                    target: usageTrack
                    function onWidthChanged() { progressBar.follow() }
                }
                height: usageTrack.height
                radius: Theme.radiusSmall
                clip: true
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: progressBar.mirrored ? 1 : 0; color: Theme.memoryBarStart }
                    GradientStop { position: progressBar.mirrored ? 0 : 1; color: Theme.memoryBarEnd }
                }
                readonly property bool mirrored: LayoutMirroring.enabled

                Behavior on width {
                    NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                }

                Rectangle {
                    objectName: "sweepBand"
                    visible: isCleaning
                    width: progressBar.width / 3
                    height: progressBar.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.transparent }
                        GradientStop { position: 0.5; color: Theme.memoryBarEnd }
                        GradientStop { position: 1; color: Theme.transparent }
                    }

                    // Towards the bar's start.
                    NumberAnimation on x {
                        from: progressBar.mirrored ? -progressBar.width / 3 : progressBar.width
                        to: progressBar.mirrored ? progressBar.width : -progressBar.width / 3
                        duration: 1000
                        loops: Animation.Infinite
                        running: isCleaning
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Swatch {
                color: Theme.available
            }
            LegendText {
                text: qsTr("Used")
                font.weight: 700
                font.bold: true
                color: Theme.textLight
            }
            LegendText {
                objectName: "usedFigure"
                text: qsTr("%1 GB").arg(ramStatusCard.gigabytes(RamOptimizer.ramUsed, 1))
            }
            Item {
                Layout.preferredWidth: 16
            }
            Swatch {
                color: Theme.input
                border.width: 1
                border.color: Theme.track
            }
            LegendText {
                text: qsTr("Free")
                font.weight: 700
                font.bold: true
                color: Theme.textLight
            }
            LegendText {
                objectName: "freeFigure"
                text: qsTr("%1 GB").arg(ramStatusCard.gigabytes(RamOptimizer.ramTotal - RamOptimizer.ramUsed, 1))
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                objectName: "totalFigure"
                text: qsTr("%1 GB total").arg(ramStatusCard.gigabytes(RamOptimizer.ramTotal, 0))
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: Theme.textMuted
            }
        }
    }

    Connections {
        target: RamOptimizer
        function onRamOptimizationDone(success, mbSaved) {
            // A clean-up that could not empty the processes' memory says so: "Memory cleaned
            // successfully" over a failed run would be untrue.
            if (success)
                main.showToast(qsTr("Memory cleaned successfully"), "success", 5, true, "",
                               qsTr("%1 GB of RAM is now free.").arg(ramStatusCard.gigabytes(mbSaved, 1)))
            else
                main.showToast(qsTr("Memory could not be cleaned"), "warning", 5, true, "",
                               qsTr("No process memory could be freed."))
            isCleaning = false
            main.overlay = false
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The memory card of the home page: a bar filled to the share in use, the used, available and
// total gigabytes, and the memory's name.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property int hardwareTotal: 0
    // Not shown: a change only refreshes the figures.
    property int hardwareUsed: 0
    property string hardwareType: ""
    property bool hideFrequency: false

    // One figure of the card: a gigabyte line over a large figure over its caption.
    component FigureColumn: ColumnLayout {
        property alias gigabytesName: gigabytesLine.objectName
        property alias shareName: shareLine.objectName
        property alias gigabytes: gigabytesLine.text
        property alias share: shareLine.text
        property alias caption: captionLine.text

        spacing: 0
        Layout.preferredWidth: 95
        Layout.alignment: Qt.AlignHCenter
        Text {
            id: gigabytesLine
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Text {
            id: shareLine
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            Layout.topMargin: Theme.spaceHair
            Layout.bottomMargin: Theme.spaceTight
            // Within its column: a longer unit ("غيغابايت") draws smaller instead of past the
            // card's edge in the compact window.
            Layout.maximumWidth: 95
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontBody
            color: Theme.white
            font.pixelSize: Theme.fontDisplay
            font.weight: 700
        }
        Text {
            id: captionLine
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            font.weight: 600
        }
    }
    component ColumnRule: Rectangle {
        Layout.preferredWidth: 1
        Layout.preferredHeight: 77
        Layout.alignment: Qt.AlignVCenter
        color: Theme.input
    }

    // The gigabytes come from the share and the rounded total, each rounded on its own.
    function updateDisplay() {
        const total = Math.round(hardwareTotal / 1024)
        inUseColumn.gigabytes = qsTr("%1 GB").arg(Theme.decimal(total * hardwareUsage / 100, 1))
        availableColumn.gigabytes = qsTr("%1 GB").arg(Theme.decimal(total * (100 - hardwareUsage) / 100, 1))
        inUseColumn.share = qsTr("%1%").arg(Math.round(hardwareUsage))
        availableColumn.share = qsTr("%1%").arg(100 - hardwareUsage)
        totalColumn.share = qsTr("%1 GB").arg(total)
        progressBar.value = hardwareUsage / 100
    }

    Component.onCompleted: updateDisplay()
    onHardwareUsageChanged: updateDisplay()
    onHardwareTotalChanged: updateDisplay()
    onHardwareUsedChanged: updateDisplay()

    Rectangle {
        id: rectangleRootCircularComponent
        objectName: "rectangleRootCircularComponent"
        // At the card's start: the card is wider than its drawn part, and mirrored the row's
        // first card would reach past the row's end.
        x: hardwareData.LayoutMirroring.enabled ? hardwareData.width - width : 0
        width: flickableHardwareInfo.width * 0.315
        height: 200
        color: Theme.bar
        radius: 10

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.spaceNormal
            spacing: 0

            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceNormal
                Layout.rightMargin: Theme.spaceNormal
                Layout.topMargin: Theme.spaceNormal
                implicitHeight: 5
                value: hardwareData.hardwareUsage / 100
                background: Rectangle {
                    implicitHeight: 5
                    color: Theme.meterTrack
                    radius: height / 2
                }
                // The bar fills from its start, the right in a mirrored window: the control sizes
                // the content item, the fill inside it follows the share.
                contentItem: Item {
                    Rectangle {
                        objectName: "progressFill"
                        anchors.left: parent.left
                        color: Theme.meterFill
                        width: parent.width * progressBar.value
                        height: parent.height
                        radius: height / 2
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                Layout.topMargin: 30
                spacing: 0

                FigureColumn {
                    id: inUseColumn
                    gigabytesName: "usedGBText"
                    shareName: "inUseDisplay"
                    caption: qsTr("In use")
                }
                ColumnRule {}
                FigureColumn {
                    id: availableColumn
                    gigabytesName: "availableGBText"
                    shareName: "availableDisplay"
                    caption: qsTr("Available")
                }
                ColumnRule {}
                // Its gigabyte line stays empty: it holds the place of the other columns' one.
                FigureColumn {
                    id: totalColumn
                    gigabytesName: "blankspace"
                    shareName: "totalDisplay"
                    caption: qsTr("Total")
                }
            }

            Text {
                objectName: "ramName"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 11
                Layout.bottomMargin: Theme.spaceNormal
                text: hardwareData.hardwareName
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.pixelSize: Theme.fontBody
            }
        }
    }
}

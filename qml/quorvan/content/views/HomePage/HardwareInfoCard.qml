import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// One processor or graphics card of the home page: clock, a usage gauge coloured by load, and
// the device's name. Its width comes from the home page's row of hardware cards.
Item {
    id: hardwareData

    property string hardwareName: ""
    property int hardwareUsage: 0
    property string hardwareFrequency: ""
    property string hardwareType: ""
    property bool hideFrequency: false
    // The height the card shows, from its top: the row it sits in is taller.
    readonly property alias shownHeight: rectangleRootCircularComponent.height

    // Inclusive thresholds per kind; any other kind draws no arc.
    function getColorBasedOnUsageAndType(usage, type) {
        let lower, upper
        if (type === "CPU" || type === "GPU") {
            lower = 40; upper = 70
        } else if (type === "RAM") {
            lower = 30; upper = 50
        } else {
            return String(Theme.transparent)
        }
        if (usage <= lower)
            return String(Theme.green)
        if (usage <= upper)
            return String(Theme.orange)
        return String(Theme.accent)
    }

    // Painted at once rather than in the next frame's polish: a canvas painted there asks the
    // window for one more frame, with nothing new in it.
    onHardwareUsageChanged: {
        canvas.requestPaint()
        canvas.ensurePolished()
    }

    Rectangle {
        id: rectangleRootCircularComponent
        objectName: "rectangleRootCircularComponent"
        // At the card's start (see the memory card).
        x: hardwareData.LayoutMirroring.enabled ? hardwareData.width - width : 0
        width: flickableHardwareInfo.width * 0.318
        height: 200
        color: Theme.bar
        radius: 10

        RowLayout {
            width: 185
            height: 24
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: Theme.spaceSmall

            Text {
                objectName: "frequencyText"
                Layout.alignment: Qt.AlignHCenter
                visible: !hardwareData.hideFrequency
                text: qsTr("%1%2MHz").arg(hardwareData.hardwareFrequency).arg(" ")
                color: Theme.textMuted
                font.pixelSize: Theme.fontBody
                font.weight: 600
            }
        }

        Rectangle {
            id: circularProgressBar
            width: 110
            height: 110
            radius: width / 2
            anchors.centerIn: parent
            color: Theme.input
            border.width: 1
            border.color: Theme.input

            Canvas {
                id: canvas
                objectName: "canvas"
                // The colour of the last paint, for whoever checks the gauge.
                property string arcColor: ""
                anchors.fill: parent
                onPaint: {
                    const ctx = getContext("2d")
                    const centreX = width / 2
                    const centreY = height / 2
                    const radius = Math.min(centreX, centreY) - 5
                    const start = 3 * Math.PI / 4
                    const end = start + (hardwareData.hardwareUsage / 100) * 1.5 * Math.PI
                    ctx.beginPath()
                    ctx.arc(centreX, centreY, radius, 0, 2 * Math.PI, false)
                    ctx.lineWidth = 10
                    ctx.strokeStyle = String(Theme.input)
                    ctx.stroke()
                    arcColor = hardwareData.getColorBasedOnUsageAndType(hardwareData.hardwareUsage,
                                                                        hardwareData.hardwareType)
                    ctx.beginPath()
                    ctx.arc(centreX, centreY, radius, start, end, false)
                    ctx.lineWidth = 6
                    ctx.strokeStyle = arcColor
                    ctx.lineCap = "round"
                    ctx.stroke()
                }
            }
            Rectangle {
                id: gradientOverlay
                width: parent.width
                height: parent.height
                anchors.centerIn: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.inputClear }
                    GradientStop { position: 0.8; color: Theme.input }
                    GradientStop { position: 1; color: Theme.input }
                }
            }
            Rectangle {
                id: circularInnerBar
                width: 93
                height: 93
                radius: width / 2
                anchors.centerIn: parent
                color: Theme.bar
                border.width: 2
                border.color: Theme.bar
            }
        }

        Item {
            id: textsContainer
            width: circularProgressBar.width
            height: circularProgressBar.height
            anchors.centerIn: circularProgressBar

            Text {
                id: percentage
                objectName: "percentage"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 35
                text: hardwareData.hardwareUsage + "%"
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontDisplay
                font.weight: 700

                Text {
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Use")
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.weight: 600
                }
            }
        }

        Item {
            id: hardwareNameText
            width: circularProgressBar.width
            height: circularProgressBar.height
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: textsContainer.bottom
            anchors.topMargin: 6

            Text {
                objectName: "hardwareName"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                text: hardwareData.hardwareName !== "" ? hardwareData.hardwareName : hardwareData.hardwareType
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font.pixelSize: Theme.fontBody
                font.weight: 400
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import quorvan

// The in-game overlay: a strip of figures over a full-screen game, centred at the top of the
// game's monitor. It never takes focus or input. The overlay service decides when it shows;
// while it is visible it holds one claim on the system monitor's sampling.
Window {
    id: overlayHud

    visible: false
    // The window is as wide as its row (the logo, the shown pills and the spacings between them)
    // and centred on its width, which follows the figures' digits. Width and place are one
    // binding set in one call: bound apart, each change is a resize and then a move, and the
    // strip is drawn off centre between the two.
    readonly property rect strip: {
        const width = Math.trunc(quorvanHudLogo.Layout.preferredWidth + shownWidth(fpsInfoRect)
                                 + shownWidth(pingInfoRect) + shownWidth(gpuInfoRect) + shownWidth(cpuInfoRect))
        return Qt.rect(Math.trunc(SysMonController.overlayScreenX + Screen.width / 2 - width / 2),
                       SysMonController.overlayScreenY + Theme.spaceSmall, width, 35)
    }
    onStripChanged: setGeometry(strip.x, strip.y, strip.width, strip.height)
    Component.onCompleted: setGeometry(strip.x, strip.y, strip.width, strip.height)
    color: Theme.transparent
    // A modal window would hold input away from the main window: the HUD blocks nothing.
    modality: Qt.NonModal
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.WindowTransparentForInput

    // The monitor's own figures mean something only while it samples; the ping comes from the
    // overlay service and is live either way.
    readonly property bool monitorOn: SysMonController.enabled

    // Whether the HUD holds its claim on the monitor's sampling. The window tells of its
    // visibility later, and a hide and a show close together may both be told as visible: the
    // claim follows the visibility, never the number of signals. A monitor switched off in the
    // settings is not asked at all, and a stop only ever returns the HUD's own start.
    property bool claimed: false

    function followVisibility() {
        const wanted = visible && SysMonController.enabled
        if (wanted && !claimed) {
            claimed = true
            SysMonController.start()
        } else if (!wanted && claimed) {
            claimed = false
            // Switched off, the monitor has let go of every claim itself.
            if (SysMonController.enabled)
                SysMonController.stop()
        }
    }

    // A shown pill's room in the row: its width and the spacing before it.
    function shownWidth(pill) {
        return pill.visible ? pill.Layout.preferredWidth + rowLayout.spacing : 0
    }

    function pingText(ping) {
        return ping > 0 ? qsTr("%1 ms").arg(ping) : qsTr("—— ms")
    }

    onVisibleChanged: followVisibility()
    onMonitorOnChanged: followVisibility()

    Connections {
        target: SysMonController
        // Shown again each time the game comes to the front: raised too, since a window shows
        // where it was last stacked, and the game's full-screen window came above it since. The
        // offscreen platforms (tests, pictures) keep no stack.
        function onShowOverlay() {
            overlayHud.show()
            if (Qt.platform.pluginName !== "offscreen" && Qt.platform.pluginName !== "minimal")
                overlayHud.raise()
        }
        function onHideOverlay() { overlayHud.hide() }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.transparent

        RowLayout {
            id: rowLayout
            anchors.fill: parent
            spacing: Theme.spaceCompact

            Image {
                id: quorvanHudLogo
                objectName: "quorvanHudLogo"
                source: "qrc:/qt/qml/quorvan/content/assets/images/logo-quorvan.svg"
                Layout.preferredWidth: 61
                Layout.preferredHeight: 15
                Layout.alignment: Qt.AlignVCenter
                sourceSize.width: 122
                sourceSize.height: 30
            }
            HudPill {
                id: fpsInfoRect
                objectName: "fpsInfoRect"
                labelName: "fpsInfoText"
                visible: overlayHud.monitorOn
                text: qsTr("%1 FPS").arg(SysMonController.fps)
            }
            HudPill {
                id: pingInfoRect
                objectName: "pingInfoRect"
                labelName: "pingInfoText"
                text: overlayHud.pingText(SysMonController.overlayPing)
            }
            HudPill {
                id: gpuInfoRect
                objectName: "gpuInfoRect"
                labelName: "gpuInfoText"
                visible: overlayHud.monitorOn
                text: qsTr("GPU %1%").arg(SysMonController.gpuUsage)
            }
            HudPill {
                id: cpuInfoRect
                objectName: "cpuInfoRect"
                labelName: "cpuInfoText"
                visible: overlayHud.monitorOn
                text: qsTr("CPU %1%").arg(SysMonController.cpuUsage)
            }
        }
    }

    // One figure: white bold text on a translucent dark capsule, 12 px on either side.
    component HudPill: Rectangle {
        id: pill
        property alias text: label.text
        property alias labelName: label.objectName

        Layout.preferredHeight: 19
        Layout.preferredWidth: label.width + 24
        Layout.alignment: Qt.AlignVCenter
        radius: height / 2
        color: Theme.hudPill
        opacity: 0.6

        Text {
            id: label
            anchors.centerIn: parent
            color: Theme.white
            font.family: "Inter"
            font.pixelSize: Theme.fontSmall
            font.weight: Font.Bold
        }
    }
}

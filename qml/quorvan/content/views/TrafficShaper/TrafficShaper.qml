import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The traffic shaper: its switch, the two limits applied together, the slow-proxy option, a
// confirmed reset of the limits and the exceptions. Everything shown is the controller's; the
// page keeps only what is typed until Apply.
Quorvan_Page {
    id: root

    // The redirection method has no change signal: read once, when the page opens.
    property bool isNDISActive: AppController.getDivertDriver() === "winpkf"

    // The number a limit field holds: the leading whole number (blanks, sign and 0x allowed),
    // 0 for an empty field or one that does not start with a number.
    function parseLimit(text) {
        const value = parseInt(String(text))
        return isNaN(value) ? 0 : value
    }

    function switchOn() {
        AppController.track("ts_enable_traffic_shaper_toggle", {"enabled": true})
        TrafficShaperController.enabled = true
    }

    // The number the user meant: a decimal point or comma is a fraction's, as typed.
    function typedNumber(text) {
        const value = parseFloat(String(text).trim().replace(",", "."))
        return isNaN(value) ? 0 : value
    }

    function applyLimits(downloadField, uploadField) {
        const typedDownload = typedNumber(downloadField.text)
        const typedUpload = typedNumber(uploadField.text)
        TrafficShaperController.downloadSpeed = parseLimit(downloadField.text)
        TrafficShaperController.uploadSpeed = parseLimit(uploadField.text)
        downloadField.showLimit()
        uploadField.showLimit()
        const download = TrafficShaperController.downloadSpeed
        const upload = TrafficShaperController.uploadSpeed
        if (download === 0 && upload === 0) {
            // "0.5" alone holds no limit at all: said, rather than nothing happening.
            if (typedDownload > 0 || typedUpload > 0)
                main.showToast(qsTr("No speed limit applied"), "warning", 4, true, "",
                               qsTr("Limits are whole MB/s up to 4095: download %1, upload %2.").arg(download).arg(upload))
            return
        }
        AppController.track("ts_connection_speed_limit_applied", {"download_speed": download, "upload_speed": upload})
        if (main.isSnackBarComponentVisible)
            main.isSnackBarComponentVisible = false
        // A fraction dropped or a limit above the shaper's most is said, with what holds now.
        const changed = download !== typedDownload || upload !== typedUpload
        main.showToast(qsTr("Speed limit applied"), "success", 4, true, "",
                       changed ? qsTr("Limits are whole MB/s up to 4095: download %1, upload %2.").arg(download).arg(upload) : "")
    }

    objectName: "TrafficShaper"
    title: qsTr("Traffic Shaper")
    headerImage: "TrafficShaper.png"
    // The page scrolls once its column is taller than the page less the header row and the
    // column's spacing; the empty state's card below stays inside that.
    scrollEnabled: contentLayout.height > height - rootHeaderButtons.height - contentLayout.spacing

    headerButtons: RowLayout {
        id: rootHeaderButtons
        objectName: "rootHeaderButtons"
        // The whole slot after the title: the frame would push a narrower row to its far end.
        width: parent ? parent.width : 0
        height: 44
        spacing: Theme.spaceCompact

        Text {
            id: helpToolTipButton
            objectName: "helpToolTipButton"
            text: "\uf059"
            font.family: main.fontAwesome
            font.pixelSize: Theme.fontTitle * main.resizeAspectRatio
            color: helpToolTipButtonArea.hovered ? Theme.textLight : Theme.track
            Layout.leftMargin: 12 * main.resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter

            HoverHandler {
                id: helpToolTipButtonArea
                objectName: "helpToolTipButtonArea"
                cursorShape: Qt.PointingHandCursor
            }
            QuorvanToolTip {
                objectName: "helpToolTip"
                title: qsTr("Limits speed for connections outside Quorvan")
                visible: helpToolTipButtonArea.hovered
            }
        }
        ToggleSwitch {
            id: trafficShaperToggle
            objectName: "trafficShaperToggle"
            // The switch shows the controller's answer: a refused switch-on stays off.
            disableAutoToggle: true
            isChecked: !!TrafficShaperController.enabled && !root.isNDISActive
            enabled: !root.isNDISActive
            Layout.leftMargin: Theme.spaceCompact
            Layout.alignment: Qt.AlignVCenter
            onChange: {
                const wanted = !isChecked
                AppController.track("ts_enable_traffic_shaper_toggle", {"enabled": wanted})
                TrafficShaperController.enabled = wanted
            }
        }
        Item { Layout.fillWidth: true }
    }

    ColumnLayout {
        id: contentLayout
        objectName: "contentLayout"
        width: parent ? parent.width : 0
        spacing: Theme.spaceLoose

        Loader {
            id: emptyStateLoader
            objectName: "emptyStateLoader"
            active: !trafficShaperToggle.checked || root.isNDISActive
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: root.height - rootHeaderButtons.height - contentLayout.spacing - 85
            Layout.alignment: Qt.AlignHCenter
            sourceComponent: Rectangle {
                color: Theme.bar
                radius: Theme.radiusCard

                Loader {
                    id: emptyStateDisabledLoader
                    objectName: "emptyStateDisabledLoader"
                    anchors.centerIn: parent
                    width: parent.width
                    active: !trafficShaperToggle.checked && !root.isNDISActive
                    visible: active
                    sourceComponent: EmptyStateComponent {
                        objectName: "emptyStateDisabled"
                        height: 158
                        iconSource: "\uf883"
                        noResultText: qsTr("Traffic shaper disabled")
                        textNotFound: qsTr("Limit your speed connections outside Quorvan.")
                        auxTextNotFound: qsTr("This will not affect your route optimizations. <a href=\"#\"> Enable </a>")
                        onLinkActivatedAction: root.switchOn()
                    }
                }
                Loader {
                    id: emptyStateNDISLoader
                    objectName: "emptyStateNDISLoader"
                    anchors.centerIn: parent
                    width: parent.width
                    active: root.isNDISActive
                    visible: active
                    sourceComponent: EmptyStateComponent {
                        objectName: "emptyStateNDIS"
                        height: 158
                        iconSource: "\uf883"
                        noResultText: qsTr("Traffic Shapper is not supported in NDIS mode")
                        textNotFound: qsTr("Switch to WFP mode in <a href=\"#\"> General settings </a> to use Traffic Shaper.")
                        onLinkActivatedAction: pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml",
                                                                    "GeneralSettings", null, true)
                    }
                }
            }
        }

        Loader {
            id: trafficShaperContentLoader
            objectName: "trafficShaperContentLoader"
            active: trafficShaperToggle.checked
            visible: active
            Layout.fillWidth: true
            sourceComponent: Column {
                width: contentLayout.width
                spacing: Theme.spaceLoose

                Rectangle {
                    id: limitsCard
                    objectName: "limitsCard"
                    width: parent.width
                    height: 96
                    color: Theme.bar
                    radius: Theme.radiusCard

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.spaceFrame
                        spacing: Theme.spaceCompact

                        LimitField {
                            id: textFieldSearchDownload
                            objectName: "textFieldSearchDownload"
                            caption: qsTr("Download limit (MB/s)")
                            hoverName: "textFieldDownloadMouseArea"
                            limit: TrafficShaperController.downloadSpeed
                        }
                        LimitField {
                            id: textFieldSearchUpload
                            objectName: "textFieldSearchUpload"
                            caption: qsTr("Upload limit (MB/s)")
                            hoverName: "textFieldUploadMouseArea"
                            limit: TrafficShaperController.uploadSpeed
                            Layout.leftMargin: Theme.spaceCompact
                        }
                        CheckBoxComponent {
                            id: checkBoxLimitConnection
                            objectName: "checkBoxLimitConnection"
                            // The box shows the controller's value; a click only asks for the change.
                            autoToggle: false
                            checked: !!TrafficShaperController.throttleOnSlow
                            Layout.preferredHeight: 20
                            Layout.leftMargin: Theme.spaceWide
                            Layout.topMargin: main.resizeAspectRatio < 1 ? Theme.spaceNormal : Theme.spaceCompact
                            Layout.alignment: Qt.AlignVCenter
                            onClickedImpl: value => TrafficShaperController.throttleOnSlow = value
                        }
                        Label {
                            id: limitLabel
                            objectName: "limitLabel"
                            text: qsTr("Limit only if my proxy is slow")
                            color: Theme.textLight
                            font.weight: 600
                            font.pixelSize: Theme.fontBody
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                            Layout.rightMargin: 12
                            Layout.alignment: Qt.AlignVCenter

                            HoverHandler {
                                id: labelHoverHandler
                                objectName: "labelHoverHandler"
                                enabled: limitLabel.truncated
                                cursorShape: Qt.PointingHandCursor
                            }
                            QuorvanToolTip {
                                objectName: "limitToolTip"
                                title: qsTr("Limit only if my proxy is slow")
                                visible: labelHoverHandler.enabled && labelHoverHandler.hovered
                            }
                        }
                        LimitsButton {
                            id: buttonResetConfigs
                            objectName: "buttonResetConfigs"
                            enabled: trafficShaperToggle.checked
                            label: qsTr("Reset")
                            hoverName: "buttonResetConfigsHoverHandler"
                            background: Rectangle {
                                radius: Theme.radiusSmall
                                color: buttonResetConfigs.pointed ? Theme.transparent : Theme.input
                                border.width: 1
                                border.color: Theme.border
                            }
                            onClicked: dialog.open()
                        }
                        LimitsButton {
                            id: buttonApplyConfigs
                            objectName: "buttonApplyConfigs"
                            enabled: trafficShaperToggle.checked
                            label: qsTr("Apply")
                            hoverName: "buttonApplyConfigsMouseArea"
                            Layout.leftMargin: Theme.spaceCompact
                            background: Rectangle {
                                radius: Theme.radiusSmall
                                color: buttonApplyConfigs.pointed ? Theme.primary : Theme.primaryDeep
                            }
                            onClicked: root.applyLimits(textFieldSearchDownload, textFieldSearchUpload)
                        }
                    }
                }
                Rectangle {
                    objectName: "exceptionsCard"
                    width: parent.width
                    height: main.resizeAspectRatio < 1 ? 296 : 473
                    color: Theme.bar
                    radius: Theme.radiusCard

                    Exceptions {
                        objectName: "exceptions"
                        width: parent.width
                        height: implicitHeight
                    }
                }
            }
        }
    }

    ModalComponent {
        id: dialog
        objectName: "dialog"
        headerText: qsTr("Reset Settings")
        bodyText: qsTr("Are you sure you want to reset the settings?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        controller: TrafficShaperController
        onOpenedChanged: main.overlay = opened
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            AppController.track("ts_reset_settings_clicked")
            TrafficShaperController.downloadSpeed = undefined
            TrafficShaperController.uploadSpeed = undefined
            close()
        }
    }

    // Reset and Apply: a bold label as wide as the button makes room for, and the hand while the
    // pointer is over the button.
    component LimitsButton: Button {
        id: limitsButton
        property string label
        property alias hoverName: limitsHover.objectName
        readonly property alias pointed: limitsHover.hovered

        Layout.fillHeight: true
        Layout.preferredWidth: contentItem.implicitWidth + 28
        contentItem: Text {
            text: limitsButton.label
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.bold: true
            font.weight: 700
            font.pixelSize: Theme.fontLarge
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        HoverHandler {
            id: limitsHover
            cursorShape: Qt.PointingHandCursor
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The general settings: how the application behaves here (usage) and how routes are measured,
// chosen and captured (route), each with a confirmed restore of its defaults, and the confirmed
// reset of the system's network settings.
Quorvan_Page {
    id: generalSettingsScreen

    property var controller: GeneralSettingsController
    // Set by a page that links to the packet redirection method: glide to the end once built.
    property bool scrollToPacketsRedirection: false
    // The confirmations the cards open.
    readonly property alias restoreDialog: modalRestoreDefaultSettings
    readonly property alias resetNetworkDialog: modalResetNetworkSettings

    function restoreDefaults(dialogSettings) {
        const usage = modalRestoreDefaultSettings.isUsageSettings
        if (!usage) {
            GeneralSettingsController.accuracyInRoute = undefined
            GeneralSettingsController.upperProtocolForRoutes = undefined
            GeneralSettingsController.lowerProtocolForRoutes = undefined
        }
        // The usage rows are a list, the route switches a list model.
        const rows = usage ? usageCard.options : routeCard.options
        const count = usage ? rows.length : rows.count
        for (let i = 0; i < count; ++i) {
            dialogSettings.footerRectangle.asyncChangeHandler.loadIndicator.visible = true
            GeneralSettingsController.asyncSetProperty(usage ? rows[i].key : rows.get(i).key, undefined,
                                                       dialogSettings.footerRectangle)
        }
        main.showToast(qsTr("Settings restored!"), "success", 5, true, "",
                       usage ? qsTr("Usage settings have been restored to default.")
                             : qsTr("Route settings have been restored to default."))
        dialogSettings.close()
    }

    objectName: "GeneralSettings"
    title: qsTr("General Settings")
    headerImage: "GeneralSettings.png"
    scrollEnabled: true

    Component.onCompleted: {
        if (scrollToPacketsRedirection)
            scrollTimer.start()
    }

    NumberAnimation {
        id: scrollAnimation
        objectName: "scrollAnimation"
        target: generalSettingsScreen.flickable
        property: "contentY"
        duration: 600
        easing.type: Easing.InOutQuad
    }
    Timer {
        id: scrollTimer
        objectName: "scrollTimer"
        interval: 500
        repeat: false
        onTriggered: {
            const flick = generalSettingsScreen.flickable
            scrollAnimation.to = Math.max(0, flick.contentHeight - flick.height)
            scrollAnimation.start()
        }
    }

    ColumnLayout {
        id: contentColumn
        objectName: "contentColumn"
        width: parent ? parent.width : 0
        spacing: 32

        UsageSettingsCard {
            id: usageCard
            page: generalSettingsScreen
            Layout.fillWidth: true
        }
        RouteSettingsCard {
            id: routeCard
            page: generalSettingsScreen
            Layout.fillWidth: true
        }
    }

    Loader {
        id: modalResetNetworkSettings
        objectName: "modalResetNetworkSettings"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            objectName: "resetNetworkDialog"
            width: 500
            headerText: qsTr("Reset network settings")
            bodyText: qsTr("Your internet connection will be temporarily restarted to apply these changes. ")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            isLeftButtonFocused: false
            focus: true
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: open()
            onLeftButtonClicked: close()
            // Progress, success and failure come from the main window's status dialog. No
            // "Settings reset!" snack bar goes with the click: it would say the reset was done
            // (and that the route settings were restored, which this reset does not touch) while
            // the status dialog, which hides the page at once, still shows it running.
            onRightButtonClicked: {
                close()
                AppController.track("reset_network_click")
                GeneralSettingsController.resetNetwork()
            }
            onOpenedChanged: {
                if (!blurComponent.active)
                    main.overlay = opened
            }
            onClosed: modalResetNetworkSettings.active = false
        }
    }

    Loader {
        id: modalRestoreDefaultSettings
        objectName: "modalRestoreDefaultSettings"
        property bool isUsageSettings: true
        readonly property string settingType: isUsageSettings ? qsTr("usage") : qsTr("route")
        active: false
        visible: active
        sourceComponent: ModalComponent {
            id: dialogSettings
            objectName: "dialogSettings"
            width: 500
            headerText: qsTr("Restore %1 settings").arg(modalRestoreDefaultSettings.settingType)
            bodyText: qsTr("Are you sure you want to restore the %1 settings?").arg(modalRestoreDefaultSettings.settingType)
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, restore")
            Component.onCompleted: open()
            onLeftButtonClicked: close()
            onRightButtonClicked: generalSettingsScreen.restoreDefaults(dialogSettings)
            onOpenedChanged: main.overlay = opened
            onClosed: modalRestoreDefaultSettings.active = false
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The usage settings: language, window size, six option lines and hardware data monitoring.
Rectangle {
    id: firstContentRect

    required property var page

    // Every row is a switch the user may move; none asks for a restart.
    function switchRows(rows) {
        return rows.map(row => Object.assign(row, {"isToggle": true, "checkPermission": true, "restartComputer": false}))
    }
    // The option lines' rows; the page's restore walks them.
    readonly property var options: switchRows([
        {"text": qsTr("Start automatically with Windows"),
         "auxText": qsTr("Quorvan will start automatically with Windows"),
         "key": "startAutomatically", "mixpanelEvent": "toggle_start_with_windows"},
        {"text": qsTr("Activate when starting Quorvan"),
         "auxText": qsTr("Quorvan will be activated automatically when started"),
         "key": "activateWhenStart", "mixpanelEvent": "toggle_activate_on_quorvan"},
        {"text": qsTr("Minimize Quorvan to tray on close"),
         "auxText": qsTr("When I click close, Quorvan will be running in the background in the tray"),
         "key": "minimizeQuorvan", "mixpanelEvent": "toggle_minimize_to_tray"},
        {"text": qsTr("Display a notification when an application is connected via Quorvan"),
         "auxText": qsTr("When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows"),
         "key": "displayNotification", "mixpanelEvent": "toggle_notification_on_application"},
        {"text": qsTr("Hot Keys"),
         "auxText": qsTr("Decreases response time between keyboard keys through operating system settings."),
         "key": "quickKeys", "mixpanelEvent": "toggle_keyboard_response"},
        {"text": qsTr("Shortcut to stop all connections"),
         "auxText": qsTr("When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted"),
         "key": "hotkeyToStop", "mixpanelEvent": "toggle_shortcut_stop_connections"}
    ])

    objectName: "firstContentRect"
    color: Theme.bar
    radius: Theme.radiusCard
    Layout.preferredHeight: usageSettingsColumn.implicitHeight
    implicitHeight: usageSettingsColumn.implicitHeight

    ColumnLayout {
        id: usageSettingsColumn
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceFrame
        anchors.rightMargin: Theme.spaceFrame
        spacing: 0

        SettingsHeader {
            page: firstContentRect.page
            usageSettings: true
            title: qsTr("Usage settings")
            buttonName: "buttonResetConfigs"
            buttonLabel: qsTr("Restore default")
        }
        SettingsRow {
            title: qsTr("Interface Language")
            titleWrapMode: Text.WordWrap
            ComboBoxLocale {
                id: languageComboBox
                objectName: "languageComboBox"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 292 * main.resizeAspectRatio
                Layout.preferredHeight: 48
            }
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
        SettingsRow {
            title: qsTr("Window Size")
            ComboBoxWindowSize {
                id: windowSizeComboBox
                objectName: "windowSizeComboBox"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: 292 * main.resizeAspectRatio
                Layout.preferredHeight: 48
            }
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
        // A positioner around the repeater: its model is rebuilt when the language changes.
        Column {
            Layout.fillWidth: true
            Repeater {
                id: usageSettingsRepeater
                objectName: "usageSettingsRepeater"
                model: firstContentRect.options
                delegate: SettingsOptionLine {
                    width: usageSettingsColumn.width
                    isLastItem: modelData.key === "hotkeyToStop"
                }
            }
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
        RowLayout {
            id: sysMonRowLayout
            objectName: "sysMonRowLayout"
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            ToggleSwitch {
                id: sysMonToggleSwitch
                objectName: "sysMonToggleSwitch"
                isChecked: SysMonController.enabled
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: Theme.spaceFrame
                onChange: {
                    SysMonController.enabled = checked
                    AppController.track("toggle_hardware_monitoring", {"state": checked ? "enabled" : "disabled"})
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall
                SettingTitle {
                    id: titleText
                    objectName: "titleText"
                    text: qsTr("Hardware data monitoring")
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                SettingNote {
                    id: auxText
                    objectName: "auxText"
                    text: qsTr("Tracks your system's CPU, GPU and RAM performance in real-time. If disabled, you won't be able to use the overlay feature.")
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}

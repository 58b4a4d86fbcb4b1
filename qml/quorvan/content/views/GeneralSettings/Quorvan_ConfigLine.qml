import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// One settings row: a switch over a boolean of the general settings chosen by key, its title and
// explanation, and for the stop-all-connections row the field that records the shortcut.
ColumnLayout {
    id: line

    required property var modelData
    property string title: ""
    property string auxText: ""
    property bool isToggle: false
    property string key: ""
    property bool checkPermission: false
    property bool restartComputer: false
    property bool isLastItem: false
    readonly property string mixpanelEvent: modelData && modelData.mixpanelEvent !== undefined
                                            && modelData.mixpanelEvent !== null ? String(modelData.mixpanelEvent) : ""

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.spaceNormal

        ToggleSwitch {
            id: toggleSwitch
            objectName: "toggleSwitch"
            // Bindings settle while the row is made: only later changes are the user's.
            property bool __initialized: false

            controller: GeneralSettingsController
            propertyAsyncHandler: line.key
            isChecked: line.checkPermission && GeneralSettingsController !== null
                       ? !!GeneralSettingsController[line.key] : false
            enabled: line.checkPermission
            visible: line.isToggle
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: -Theme.spaceSmall

            // One turn of the event loop after creation.
            Timer {
                interval: 0
                running: true
                onTriggered: toggleSwitch.__initialized = true
            }
            onCheckedChanged: {
                if (!__initialized || line.mixpanelEvent === "")
                    return
                AppController.track(line.mixpanelEvent, {"state": isChecked ? "enabled" : "disabled"})
            }
        }
        ColumnLayout {
            id: columnLayoutConfig
            objectName: "columnLayoutConfig"
            Layout.fillWidth: true
            spacing: Theme.spaceSmall

            SettingTitle {
                objectName: "configTitle"
                text: line.title
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
            }
            SettingNote {
                id: auxTextItem
                objectName: "auxTextItem"
                text: line.auxText
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
        Item { Layout.fillWidth: true }
        Loader {
            id: hotKeyLoader
            objectName: "hotKeyLoader"
            active: line.key === "hotkeyToStop"
            visible: active
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredHeight: 48
            Layout.preferredWidth: 292 * main.resizeAspectRatio
            Layout.leftMargin: Theme.spaceFrame
            sourceComponent: TextField {
                id: hotKeyField
                objectName: "hotKeyField"
                property string hotKey: GeneralSettingsController !== null
                                        ? ShortcutRules.label(GeneralSettingsController.hotkeyToStopAllConnections) : ""

                text: hotKey
                leftPadding: 10
                placeholderText: qsTr("Select a key")
                placeholderTextColor: Theme.textDim
                verticalAlignment: TextInput.AlignVCenter
                font.family: Theme.fontFamily
                font.styleName: "Regular"
                font.pixelSize: Theme.fontBody
                color: Theme.white
                hoverEnabled: true
                background: TextFieldGround {}

                Keys.onReleased: event => {
                    if (event.isAutoRepeat)
                        return
                    const value = ShortcutRules.recorded(event.key, event.modifiers)
                    if (value < 0) {
                        // Nothing recorded: the field shows the shortcut in force again.
                        if (ShortcutRules.modifierKeys.indexOf(event.key) === -1)
                            text = Qt.binding(() => hotKeyField.hotKey)
                        return
                    }
                    text = ShortcutRules.label(value)
                    GeneralSettingsController.hotkeyToStopAllConnections = value
                    text = Qt.binding(() => hotKeyField.hotKey)
                }
            }
        }
    }
    MenuSeparatorCustom {
        objectName: "configSeparator"
        visible: !line.isLastItem
        Layout.fillWidth: true
    }
}

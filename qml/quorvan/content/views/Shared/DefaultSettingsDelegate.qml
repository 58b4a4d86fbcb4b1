import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan
import "../../ShortcutRules.js" as ShortcutRules

// One group of settings drawn as a card for a list view: its title with an optional reset (or
// clear) action and its confirmation, then one row per setting from the host's row template.
// The host is a list view named `view` whose `model` maps each group's `buttonToken` to its rows
// and whose `controller` holds the general settings.
Rectangle {
    id: defaultSettingsModelDelegate

    property var modelTemplate: view.model
    property var controller
    property string currentPage: ""
    property bool isToggleVisible: true
    property bool isCheckBoxVisible: false
    property bool isMultiInternetToggleEnabled: false
    property bool isLoadingConnections: false
    property bool needsRestart: false

    // The host's own items go into these layouts.
    property alias rowLayoutTitle: rowLayoutTitle.children
    property alias columnLayoutTitle: columnLayoutTitle.children
    property alias exceptionsRow: exceptionsRow.children
    property alias columnComboboxGeneralSettings: columnComboboxGeneralSettings.children
    property alias columnTrafficShaperSpeedLimits: columnTrafficShaperSpeedLimits.children
    property alias columnRepeaterModel: columnRepeaterModel.children
    property alias rowResetNetworkButton: rowResetNetworkButton.children

    readonly property var group: model
    readonly property int groupIndex: index
    readonly property real scale_: resizeAspectRatio
    readonly property var rows: {
        const template = modelTemplate ? modelTemplate[group.buttonToken] : undefined
        return Array.isArray(template) ? template : []
    }

    signal multiInternetInterfaceToggled(string key, bool value)

    // The packet-redirection methods, their labels translated.
    function methods() {
        return [{"id": "auto", "label": qsTr("Automatic (Recommended)")},
                {"id": "winpkf", "label": qsTr("Legacy - NDIS")},
                {"id": "nfsdk", "label": qsTr("Beta - WFP")}]
    }

    function confirm() {
        const page = group.page
        const token = group.buttonToken
        if (page === "trafficShaper") {
            if (token === "clearExceptions") {
                const count = TrafficShaperController.exceptions.length
                for (let i = 0; i < count; ++i)
                    TrafficShaperController.removeException(0)
            } else {
                controller.downloadSpeed = undefined
                controller.uploadSpeed = undefined
                textFieldSearchDownload.text = ""
                textFieldSearchUpload.text = ""
            }
            dialog.close()
            return
        }
        const list = rows
        const footer = dialog.footerRectangle
        for (let i = 0; i < list.length; ++i) {
            footer.asyncChangeHandler.loadIndicator.visible = true
            footer.asyncChangeHandler.propertyVar = list[i].key
            controller.asyncSetProperty(list[i].key, undefined, footer)
            if (i + 1 === list.length)
                dialog.close()
        }
        if (page === "generalSettings") {
            controller.accuracyInRoute = undefined
            controller.upperProtocolForRoutes = undefined
            controller.lowerProtocolForRoutes = undefined
        }
    }

    implicitHeight: group.height
    width: parent ? parent.width : group.width
    color: Theme.bar
    radius: Theme.radiusBox

    // The busy cover while the proxy takes the new method; it shows itself once made.
    Loader {
        id: reloadProxy
        objectName: "reloadProxy"
        active: false
        sourceComponent: BlurComponent {
            statusText: qsTr("Restarting Proxy")
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: rowLayoutTitle
            objectName: "rowLayoutTitle"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 40 * defaultSettingsModelDelegate.scale_

            ColumnLayout {
                id: columnLayoutTitle
                objectName: "columnLayoutTitle"
                Layout.fillWidth: true
                Layout.fillHeight: true

                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        objectName: "cardTitle"
                        text: defaultSettingsModelDelegate.group.name
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.styleName: "Bold"
                        font.pixelSize: 30 * defaultSettingsModelDelegate.scale_
                        font.capitalization: Theme.capitalization(text)
                        wrapMode: Text.WordWrap
                        Layout.alignment: Qt.AlignLeft
                        Layout.leftMargin: 30 * defaultSettingsModelDelegate.scale_
                        Layout.fillWidth: true
                    }
                    Button {
                        id: actionButton
                        objectName: "actionButton"
                        visible: String(defaultSettingsModelDelegate.group.buttonTitle || "") !== ""
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 30 * defaultSettingsModelDelegate.scale_
                        leftPadding: 15 * defaultSettingsModelDelegate.scale_
                        rightPadding: 15 * defaultSettingsModelDelegate.scale_
                        topPadding: 10 * defaultSettingsModelDelegate.scale_
                        bottomPadding: 10 * defaultSettingsModelDelegate.scale_
                        contentItem: Text {
                            text: defaultSettingsModelDelegate.group.buttonTitle || ""
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.bold: true
                            font.pointSize: 10
                        }
                        background: Rectangle {
                            color: Theme.transparent
                            radius: Theme.radiusSmall
                            border.width: 1
                            border.color: Theme.border
                        }
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        onClicked: dialog.open()
                    }
                    ModalComponent {
                        id: dialog
                        objectName: "settingsDialog"
                        readonly property bool clearing: defaultSettingsModelDelegate.group.buttonToken === "clearExceptions"
                        headerText: clearing ? qsTr("Clear Exceptions") : qsTr("Reset Settings")
                        bodyText: clearing ? qsTr(" Are you sure you want to clear those exceptions? ")
                                           : qsTr("Are you sure you want to reset the settings?")
                        buttonLeftText: qsTr("Cancel")
                        buttonRightText: qsTr("Confirm")
                        controller: defaultSettingsModelDelegate.controller
                        onOpenedChanged: main.overlay = opened
                        onLeftButtonClicked: close()
                        onRightButtonClicked: defaultSettingsModelDelegate.confirm()
                    }
                }
                RowLayout {
                    id: exceptionsRow
                    objectName: "exceptionsRow"
                    property var generalModel: defaultSettingsModelDelegate.group
                }
                ColumnLayout {
                    id: columnComboboxGeneralSettings
                    objectName: "columnComboboxGeneralSettings"
                }
                ColumnLayout {
                    id: columnTrafficShaperSpeedLimits
                    objectName: "columnTrafficShaperSpeedLimits"
                }
            }
        }

        ColumnLayout {
            id: columnRepeaterModel
            objectName: "columnRepeaterModel"
            property var modelColumn: defaultSettingsModelDelegate.group
            readonly property bool firstGeneral: defaultSettingsModelDelegate.groupIndex === 0
                                                 && modelColumn.page === "generalSettings"
            spacing: 0
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: parent.height
            Layout.topMargin: 35 * defaultSettingsModelDelegate.scale_

            GeneralRow {
                objectName: "languageRow"
                title: qsTr("Interface Language")
                ComboBoxLocale {
                    id: languageComboBox
                    objectName: "languageComboBox"
                    Layout.preferredWidth: 130
                    Layout.preferredHeight: 48
                    Layout.rightMargin: 39
                    Layout.topMargin: Theme.spaceFrame
                }
            }
            RowSeparator {
                objectName: "languageSeparator"
                visible: columnRepeaterModel.firstGeneral
                Layout.topMargin: 20 * defaultSettingsModelDelegate.scale_
            }
            GeneralRow {
                objectName: "windowSizeRow"
                title: qsTr("Window Size")
                ComboBoxWindowSize {
                    id: windowSizeComboBox
                    objectName: "windowSizeComboBox"
                    Layout.preferredWidth: 200 * defaultSettingsModelDelegate.scale_
                    Layout.preferredHeight: 48 * defaultSettingsModelDelegate.scale_
                    Layout.rightMargin: 39 * defaultSettingsModelDelegate.scale_
                    Layout.topMargin: 24 * defaultSettingsModelDelegate.scale_
                }
            }
            RowSeparator {
                objectName: "windowSizeSeparator"
                visible: columnRepeaterModel.firstGeneral
                Layout.topMargin: 20 * defaultSettingsModelDelegate.scale_
            }

            // A positioner between the layout and the repeater: its model changes with the loading.
            Column {
                objectName: "rowsColumn"
                Layout.fillWidth: true
                Repeater {
                    id: repeaterModel
                    objectName: "repeaterModel"
                    model: defaultSettingsModelDelegate.isLoadingConnections ? 0 : defaultSettingsModelDelegate.rows
                    delegate: SettingRow {}
                }
            }
            RowLayout {
                id: rowResetNetworkButton
                objectName: "rowResetNetworkButton"
                visible: defaultSettingsModelDelegate.groupIndex === 1
                Layout.preferredWidth: parent.width
            }
        }
    }

    component SettingTitle: Text {
        color: Theme.white
        font.family: Theme.fontFamily
        font.styleName: "Bold"
        font.pixelSize: Math.max(16 * defaultSettingsModelDelegate.scale_, 14)
        wrapMode: Text.WordWrap
    }

    // A row of the first general group: its title on the left, the control put in it on the right.
    component GeneralRow: RowLayout {
        property alias title: titleText.text

        visible: columnRepeaterModel.firstGeneral
        Layout.fillWidth: true
        Layout.leftMargin: 30 * defaultSettingsModelDelegate.scale_
        Layout.rightMargin: 40 * defaultSettingsModelDelegate.scale_

        SettingTitle {
            id: titleText
            Layout.topMargin: 24 * defaultSettingsModelDelegate.scale_
        }
        Item { Layout.fillWidth: true }
    }

    component RowSeparator: MenuSeparatorCustom {
        Layout.fillWidth: true
        Layout.leftMargin: 30 * defaultSettingsModelDelegate.scale_
        Layout.rightMargin: 30 * defaultSettingsModelDelegate.scale_
    }

    // One setting: its switch or box, title, own control and notice, with its explanation below.
    component SettingRow: ColumnLayout {
        id: columnRepeaterChildren
        required property var modelData
        required property int index
        readonly property var row: modelData || ({})
        readonly property bool permitted: row.checkPermission === true
        readonly property bool dimmed: defaultSettingsModelDelegate.currentPage === "MultiInternet"
                                       && !checkBoxComponent.enabled
        readonly property string auxText: {
            const record = defaultSettingsModelDelegate.rows[index]
            return record && typeof record.auxText === "string" ? record.auxText : ""
        }
        property alias rowRepeaterChildren: rowRepeaterChildren
        property alias toggleSwitchSetting: toggleSwitchSetting

        objectName: "columnRepeaterChildren"
        width: defaultSettingsModelDelegate.width
        height: 84
        spacing: 0

        RowLayout {
            id: rowRepeaterChildren
            objectName: "rowRepeaterChildren"
            Layout.fillWidth: true
            Layout.leftMargin: 30 * defaultSettingsModelDelegate.scale_
            Layout.rightMargin: 40 * defaultSettingsModelDelegate.scale_

            ToggleSwitch {
                id: toggleSwitchSetting
                objectName: "toggleSwitchSetting"
                visible: defaultSettingsModelDelegate.isToggleVisible && columnRepeaterChildren.row.isToggle === true
                controller: defaultSettingsModelDelegate.controller
                propertyAsyncHandler: columnRepeaterChildren.row.key || ""
                isChecked: columnRepeaterChildren.permitted && !!defaultSettingsModelDelegate.controller
                           && !!defaultSettingsModelDelegate.controller[columnRepeaterChildren.row.key]
                enabled: columnRepeaterChildren.permitted
                message: ""
                onChange: {
                    const event = columnRepeaterChildren.row.mixpanelEvent
                    if (event)
                        AppController.track(event, {"enabled": !isChecked})
                }
            }
            CheckBoxComponent {
                id: checkBoxComponent
                objectName: "checkBoxComponent"
                visible: defaultSettingsModelDelegate.isCheckBoxVisible
                autoToggle: false
                checked: columnRepeaterChildren.row.enable === true
                enabled: defaultSettingsModelDelegate.isMultiInternetToggleEnabled
                onClickedImpl: value => {
                    checked = value
                    defaultSettingsModelDelegate.multiInternetInterfaceToggled(columnRepeaterChildren.row.key, value)
                }
            }
            SettingTitle {
                objectName: "rowTitle"
                text: columnRepeaterChildren.row.text || ""
                opacity: columnRepeaterChildren.dimmed ? 0.4 : 1
                Layout.fillWidth: true
                Layout.topMargin: 10 * defaultSettingsModelDelegate.scale_
            }
            ComboBoxComponent {
                id: packetsComboBox
                objectName: "packetsComboBox"
                visible: columnRepeaterChildren.row.key === "packetRedirectionMethod"
                model: defaultSettingsModelDelegate.methods()
                textRole: "label"
                valueRole: "id"
                selectedId: view.controller && view.controller.packetRedirectionMethod
                            ? view.controller.packetRedirectionMethod : "auto"
                controller: view.controller
                topText: ""
                checkedColor: Theme.input
                Layout.minimumWidth: 150
                Layout.preferredWidth: 10 * currentText.length
                Layout.rightMargin: defaultSettingsModelDelegate.width / 100
                onActivated: {
                    view.controller.packetRedirectionMethod = selectedId
                    reloadProxy.active = true
                    reloadProxy.active = false
                    AppController.track("settings_routes_pktsredir", {"method": selectedId})
                }
            }
            TextField {
                id: hotkeyTextField
                objectName: "hotkeyTextField"
                property string hotKey: view.controller
                                        ? ShortcutRules.label(view.controller.hotkeyToStopAllConnections) : ""
                visible: columnRepeaterChildren.row.key === "hotkeyToStop"
                text: hotKey
                placeholderText: qsTr("Select a key")
                placeholderTextColor: Theme.textDim
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Regular"
                font.pixelSize: Theme.fontBody
                hoverEnabled: true
                Layout.alignment: Qt.AlignVCenter
                Layout.rightMargin: 10 * defaultSettingsModelDelegate.scale_
                Layout.preferredWidth: 200 * defaultSettingsModelDelegate.scale_
                Layout.preferredHeight: 40 * defaultSettingsModelDelegate.scale_
                background: Rectangle {
                    objectName: "textFieldSearchNavbarRectangle"
                    implicitWidth: 100 * defaultSettingsModelDelegate.scale_
                    implicitHeight: 24 * defaultSettingsModelDelegate.scale_
                    radius: Theme.radiusRow
                    color: Theme.input
                    border.color: Theme.input
                }
                Keys.onReleased: event => {
                    const value = ShortcutRules.recorded(event.key, event.modifiers)
                    if (value < 0 || !view.controller)
                        return
                    text = ShortcutRules.label(value)
                    view.controller.hotkeyToStopAllConnections = value
                }
            }
            Text {
                id: exclamationMarkButton
                objectName: "exclamationMarkButton"
                visible: !columnRepeaterChildren.permitted || columnRepeaterChildren.row.restartComputer === true
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                text: "\uf06a"
                font.family: main.fontAwesome
                font.pixelSize: 14 * defaultSettingsModelDelegate.scale_
                color: columnRepeaterChildren.permitted ? Theme.textDim : Theme.accent
            }
            Text {
                id: exclamationText
                objectName: "exclamationText"
                visible: exclamationMarkButton.visible
                text: columnRepeaterChildren.permitted ? qsTr("You will have to restart your computer")
                                                       : qsTr("Functionality unavailable")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignRight
                Layout.rightMargin: 20 * defaultSettingsModelDelegate.scale_
            }
        }
        SettingTitle {
            objectName: "auxText"
            text: columnRepeaterChildren.auxText
            color: Theme.textDim
            opacity: columnRepeaterChildren.dimmed ? 0.4 : 1
            Layout.fillWidth: true
            Layout.rightMargin: 40 * defaultSettingsModelDelegate.scale_
            Layout.bottomMargin: text === "" ? 0 : 25
            Layout.leftMargin: defaultSettingsModelDelegate.currentPage === "MultiInternet"
                               ? 54 * defaultSettingsModelDelegate.scale_
                               : toggleSwitchSetting.width + rowRepeaterChildren.spacing
                                 + rowRepeaterChildren.Layout.leftMargin
        }
        RowSeparator {
            objectName: "rowSeparator"
            visible: columnRepeaterChildren.index + 1 !== defaultSettingsModelDelegate.rows.length
                     && defaultSettingsModelDelegate.group.page !== "profile"
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.platform as Platform
import QtQuick.Templates as T
import quorvan

// The parts of the controls' backgrounds and contents are named: other parts refer to them.
// qmllint disable deferred-property-id

// The request for a game the client does not know: the user records the traffic of a running
// program, ticks its connections and saves the report the controller writes.
Quorvan_Page {
    id: root

    objectName: "RequestGamePage"
    title: qsTr("Request a new game or program")
    headerImage: "Library.png"
    scrollEnabled: false
    isSubpage: true
    onBackButtonClicked: pagesLoader.goBack()

    // The form's text fields: white text on a rounded ground of the field's colour.
    component RequestField: BodyTextField {
        id: field

        property color ground: Theme.input
        property string groundName: ""

        background: Rectangle {
            objectName: field.groundName
            color: field.ground
            border.color: Theme.border
            radius: Theme.radiusRow
        }
    }

    // Written only by updateButtonEnabled().
    property bool enableButton: false

    function updateButtonEnabled() {
        enableButton = monitoringActivity.checked
            && taskTable.numCheckedItems > 0
            && textFieldOfficialName.text.length > 0
            && (!officialServerToggle.checked || textFieldUnofficialServerName.text.length > 0)
    }

    // The table shows what the field shows, also after an earlier visit's search.
    Component.onCompleted: GameRequestController.filter = textFieldSearchGame.text

    FileDialog {
        id: fileDialog
        objectName: "fileDialog"

        // The local path of the file accepted last.
        property string path: ""

        // "quorvan_request__", the date, and the user's locale's time text with ":" as "_" and
        // without its AM or PM marker, then the milliseconds.
        function fileSaveNameAt(date, timeText) {
            const two = n => (n < 10 ? "0" : "") + n
            const time = String(timeText).replace(/:/g, "_").replace(/AM|PM/, "")
            return "quorvan_request__" + date.getFullYear() + "_" + two(date.getMonth() + 1) + "_" + two(date.getDate())
                + "__" + time + "_" + ("00" + date.getMilliseconds()).slice(-3)
        }
        // The locale's long time text without its time zone, which this Qt's
        // toLocaleTimeString() appends: "15:04:09" or "3:04:09 PM", never "15:04:09 UTC".
        function localeTimeText(date, locale) {
            const format = locale.timeFormat(Locale.LongFormat).replace(/\s*t+\s*/g, " ").trim()
            return date.toLocaleTimeString(locale, format)
        }
        function getFileSaveName() {
            const now = new Date()
            return fileSaveNameAt(now, localeTimeText(now, Qt.locale()))
        }

        // In the window's language, as the rest of the page is.
        title: qsTr("Save request")
        acceptLabel: qsTr("Save")
        fileMode: FileDialog.SaveFile
        nameFilters: ["ZIP Files (*.zip)"]

        // The proposed name inside the folder the dialog opens on: the Quick dialog takes the
        // folder of the file it is given, so that a bare name would move it to the program's
        // working folder and come back as a file at the root.
        Component.onCompleted: {
            const folder = String(Scripts.desktopOrHome(Platform.StandardPaths)).replace(/\/+$/, "")
            currentFolder = folder
            selectedFile = folder + "/" + encodeURIComponent(getFileSaveName())
        }
        onAccepted: {
            // As a local path, whatever the URL escapes ("#", blanks) or its form: the Quick
            // dialog's own has no scheme.
            path = GameRequestController.localFilePath(Scripts.dialogFileUrl(selectedFile))
            if (path === "")
                return
            // The dialog appends no extension of its filter: the archive keeps its ".zip"
            // whether the name was typed or proposed.
            if (!/\.zip$/i.test(path))
                path += ".zip"
            // "game_request_completed" counts requests that were written: a save the controller
            // could not make (it says so in its own error dialog) completed nothing.
            if (GameRequestController.saveZip(path, textFieldOfficialName.text, textFieldUnofficialServerName.text))
                AppController.track("game_request_completed", {"app_name": textFieldOfficialName.text,
                                                                "is_unofficial_game_server": officialServerToggle.checked})
        }
    }

    headerButtons: Button {
        id: buttonRequest
        objectName: "buttonRequest"
        enabled: root.enableButton
        width: buttonText.implicitWidth + 28
        height: 44
        contentItem: Text {
            id: buttonText
            text: qsTr("Request Game")
            color: Theme.textLight
            opacity: buttonRequest.enabled ? 1 : 0.15
            font.family: Theme.fontFamily
            font.weight: 600
            font.pixelSize: Math.max(Theme.fontLarge * main.resizeAspectRatio, Theme.fontBody)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            id: buttonRectangleRequest
            objectName: "buttonRectangleRequest"
            color: buttonRequest.enabled ? Theme.primary : Theme.highlight
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.transparent
        }
        HoverHandler {
            id: mouseRequest
            acceptedDevices: PointerDevice.Mouse
            cursorShape: Qt.PointingHandCursor
        }
        onClicked: {
            fileDialog.open()
            Scripts.takeTypedFileNames(T.Overlay.overlay, fileDialog.acceptLabel)
        }
    }

    ColumnLayout {
        id: requestGamePage
        objectName: "requestGamePage"
        width: parent ? parent.width : 0
        height: root.contentAreaHeight
        spacing: Theme.spaceWide

        Connections {
            target: taskTable
            function onNumCheckedItemsChanged() {
                root.updateButtonEnabled()
            }
        }

        RowLayout {
            id: itemsToggle
            Layout.fillWidth: true
            // Its switch, 32 high with its padding, would hold the row at 32 in the compact
            // window too, where the room it takes is the name row's.
            Layout.preferredHeight: 32 * main.resizeAspectRatio
            Layout.maximumHeight: 32 * main.resizeAspectRatio
            spacing: 12 * main.resizeAspectRatio

            ToggleSwitch {
                id: monitoringActivity
                objectName: "monitoringActivity"
                message: ""
                isChecked: GameRequestController.enabled
                Layout.alignment: Qt.AlignVCenter
                Layout.minimumHeight: 32 * main.resizeAspectRatio
                Layout.maximumHeight: 32 * main.resizeAspectRatio
                onChange: {
                    GameRequestController.enabled = checked
                    root.updateButtonEnabled()
                }
            }
            Text {
                objectName: "monitoringText"
                text: qsTr("Monitor network activities to create a new game/program request")
                color: Theme.white
                font.weight: 600
                font.pixelSize: Theme.fontBody
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }

        RowLayout {
            id: grid
            Layout.fillWidth: true
            // 48 high: the fields that fill it made the row take a share of the page's spare
            // height. Where the compact window is short of room it gives way, no lower than its
            // scaled height (a row that does not fill would keep 48 and push the table out).
            Layout.preferredHeight: 48
            Layout.maximumHeight: 48
            Layout.minimumHeight: 48 * main.resizeAspectRatio
            spacing: Theme.spaceWide * main.resizeAspectRatio

            RequestField {
                id: textFieldOfficialName
                objectName: "textFieldOfficialName"
                Layout.fillWidth: true
                Layout.fillHeight: true
                placeholderText: qsTr("Official application name")
                onTextChanged: root.updateButtonEnabled()
            }
            ToggleSwitch {
                id: officialServerToggle
                objectName: "officialServerToggle"
                message: ""
                isChecked: false
                Layout.leftMargin: Theme.spaceNormal
                Layout.alignment: Qt.AlignVCenter
                onCheckedChanged: {
                    textFieldUnofficialServerName.enabled = checked
                    if (!checked)
                        textFieldUnofficialServerName.text = ""
                    root.updateButtonEnabled()
                }
            }
            Text {
                id: toggleText
                objectName: "toggleText"
                text: qsTr("Unofficial server")
                color: Theme.white
                font.weight: 600
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
                Layout.leftMargin: -4 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignVCenter
            }
            RequestField {
                id: textFieldUnofficialServerName
                objectName: "textFieldUnofficialServerName"
                enabled: false
                Layout.fillWidth: true
                Layout.fillHeight: true
                placeholderText: qsTr("Unofficial Server Name")
                placeholderTextColor: enabled ? Theme.textDim : Theme.bar
                ground: enabled ? Theme.border : Theme.track
                groundName: "textFieldUnofficialServerNameRectangle"
                onTextChanged: root.updateButtonEnabled()
            }
        }

        RequestField {
            id: textFieldSearchGame
            objectName: "textFieldSearchGame"
            Layout.fillWidth: true
            Layout.preferredHeight: 44
            // Padding does not mirror: the room for the icon moves with it.
            leftPadding: Theme.rightToLeft ? undefined : searchIconButton.width
            rightPadding: Theme.rightToLeft ? searchIconButton.width : undefined
            placeholderText: qsTr("Search")
            // Set, so that a mirrored window keeps a typed process name, which is Latin, beside the
            // magnifier at its right as it keeps the hint, not at the far end.
            horizontalAlignment: TextInput.AlignLeft
            onTextChanged: GameRequestController.filter = text

            SearchGlyph {
                id: searchIconButton
                objectName: "searchIconButton"
                width: 40
                height: 40
                anchors.leftMargin: Theme.spaceNormal * main.resizeAspectRatio
                anchors.topMargin: 13 * main.resizeAspectRatio
                font.pixelSize: Math.max(Theme.fontIcon * main.resizeAspectRatio, Theme.fontLarge)
            }
        }

        TasksTable {
            id: taskTable
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 344 * main.resizeAspectRatio
        }
    }
}

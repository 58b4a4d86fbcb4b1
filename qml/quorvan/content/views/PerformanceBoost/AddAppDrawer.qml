import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import quorvan

// The side drawer that adds programs to the RAM cleaner's allow list: ticked among the running
// processes, or chosen as executable files through a dialog or by dropping them. One instance
// per showing; while it exists the process monitor runs.
SidePanel {
    id: addAppDrawer
    objectName: "addAppDrawer"

    property bool isRunningProcessTab: true
    property var selectedFilePaths: []
    // The chosen files, one element with a filePath each.
    property var selectedFilesModel: filesModel

    // The choice between the running processes and a file: the shown source is outlined.
    component SourceTab: Button {
        id: sourceTab
        property bool runningProcesses
        property string backgroundName
        property string contentName
        property string label

        Layout.preferredWidth: contentItem.implicitWidth + 32
        Layout.preferredHeight: 40
        onClicked: addAppDrawer.isRunningProcessTab = runningProcesses
        background: Rectangle {
            objectName: sourceTab.backgroundName
            color: Theme.input
            radius: Theme.radiusSmall
            border.color: Theme.greenSource
            border.width: addAppDrawer.isRunningProcessTab === sourceTab.runningProcesses ? 1 : 0
        }
        contentItem: BoostButtonLabel {
            objectName: sourceTab.contentName
            text: sourceTab.label
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    function updateSelectedFilePaths() {
        const paths = []
        for (let i = 0; i < selectedFilesModel.count; ++i)
            paths.push(selectedFilesModel.get(i).filePath)
        selectedFilePaths = paths
    }

    // The image provider reads its id percent-encoded, so "#", "%" and blanks survive.
    function iconSource(path) {
        return path ? "image://icon/" + encodeURIComponent(path) : ""
    }

    function fileName(path) {
        const text = String(path)
        return text.substring(Math.max(text.lastIndexOf("\\"), text.lastIndexOf("/")) + 1)
    }

    // Adds the local file a URL names, unless it is chosen already; a URL that names no local
    // file (a share, a web address) gives no path and is skipped.
    function addFileUrl(url) {
        const path = RamOptimizer.pathFromUrl(url)
        if (path === "" || selectedFilePaths.indexOf(path) !== -1)
            return
        selectedFilesModel.append({"filePath": path})
        updateSelectedFilePaths()
    }

    // Runs here rather than in the row, which goes with its element.
    function removeFileAt(index) {
        selectedFilesModel.remove(index)
        updateSelectedFilePaths()
    }

    function isExeUrl(url) {
        return String(url).toLowerCase().endsWith(".exe")
    }

    function addToAllowList() {
        const list = isRunningProcessTab ? ProcessPicker.getSelectedProcesses() : selectedFilePaths
        if (list.length > 0) {
            AppController.track("ram_cleaner_allow_list",
                                {"selection": isRunningProcessTab ? "running_process" : "browser_file"})
            // The notice counts the programs the list did not hold yet and stays away when
            // every one was there already: "3 Apps added" for programs the cleaner already
            // spared would tell the user something that did not happen.
            const before = RamOptimizer.exceptions
            const known = {}
            for (let i = 0; i < before.length; ++i)
                known[before[i].path] = true
            let added = 0
            for (const path of list) {
                if (!known[path]) {
                    known[path] = true
                    ++added
                }
            }
            if (RamOptimizer.addExceptions(list))
                main.showToast(qsTr("Allow list updated!"), "success", 5, true, "",
                               qsTr("%1 %2 added in allow list.").arg(added).arg(added === 1 ? qsTr("App") : qsTr("Apps")))
        }
        close()
    }

    // This Qt's QML tools lack the description of ListModel.
    // qmllint disable
    ListModel {
        id: filesModel
    }
    // qmllint enable

    width: 688
    height: main.height
    y: parent ? parent.y - navbarLoader.height : 0

    background: Rectangle {
        color: Theme.bar
        radius: Theme.radiusCard
    }

    Component.onCompleted: {
        const ignoreList = []
        const exceptions = RamOptimizer.exceptions
        for (let i = 0; i < exceptions.length; ++i)
            ignoreList.push(exceptions[i].path)
        ProcessPicker.startMonitor(ignoreList)
    }
    Component.onDestruction: ProcessPicker.stopMonitor()

    onClosed: {
        if (main.overlay !== undefined)
            main.overlay = false
        selectedFilePaths = []
        selectedFilesModel.clear()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            color: Theme.bar
            Layout.fillWidth: true
            Layout.preferredHeight: 80

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceFrame
                anchors.rightMargin: Theme.spaceFrame
                anchors.topMargin: Theme.spaceCompact
                anchors.bottomMargin: Theme.spaceCompact
                spacing: Theme.spaceFrame

                ColumnLayout {
                    spacing: Theme.spaceNormal
                    Text {
                        text: qsTr("Add app")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.weight: 500
                        color: Theme.textLight
                    }
                }
                Text {
                    text: qsTr("Keep your essential apps untouched")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    color: Theme.textMuted
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            color: Theme.bar
            Layout.fillWidth: true
            Layout.preferredHeight: 72

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceFrame
                anchors.rightMargin: Theme.spaceFrame
                spacing: Theme.spaceWide

                SourceTab {
                    objectName: "runningProcessButton"
                    runningProcesses: true
                    backgroundName: "runningProcessButtonBackground"
                    contentName: "runningProcessButtonContent"
                    label: qsTr("Running process")
                }
                SourceTab {
                    objectName: "browseFileSourceButton"
                    runningProcesses: false
                    backgroundName: "browseFileSourceButtonBackground"
                    contentName: "browseFileButtonContent"
                    label: qsTr("Browse file")
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        Rectangle {
            color: Theme.bar
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spaceFrame

            StackLayout {
                id: pages
                objectName: "drawerPages"
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceFrame
                anchors.rightMargin: Theme.spaceFrame
                anchors.bottomMargin: Theme.spaceFrame
                currentIndex: addAppDrawer.isRunningProcessTab ? 0 : 1

                // Running processes, ticked in the picker's model.
                ColumnLayout {
                    objectName: "runningProcessPage"
                    spacing: Theme.spaceFrame

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        color: Theme.transparent
                        radius: Theme.radiusCard
                        border.width: 1
                        border.color: Theme.dividerDark

                        ColumnLayout {
                            anchors.fill: parent
                            anchors.topMargin: Theme.spaceFrame
                            anchors.bottomMargin: Theme.spaceFrame
                            anchors.leftMargin: Theme.spaceFrame
                            anchors.rightMargin: 0
                            spacing: Theme.spaceFrame

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spaceCompact
                                Text {
                                    text: qsTr("Choose from active processes")
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontLarge
                                    font.weight: 500
                                    color: Theme.textLight
                                }
                                Rectangle {
                                    Layout.preferredWidth: 24
                                    Layout.preferredHeight: 24
                                    color: Theme.transparent
                                }
                            }

                            ListView {
                                id: processListView
                                objectName: "processListView"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.rightMargin: -Theme.spaceTight
                                spacing: Theme.spaceWide
                                model: ProcessPicker.model
                                delegate: processDelegate

                                ScrollBar.vertical: ScrollBar {
                                    policy: ScrollBar.AlwaysOn
                                    horizontalPadding: 13
                                    background: null
                                    // Its hover handler is named: the handle's colour refers to it.
                                    contentItem: Rectangle { // qmllint disable deferred-property-id
                                        objectName: "scrollHandle"
                                        implicitWidth: 8
                                        radius: Theme.radiusWindow
                                        color: flickableScrollHover.hovered ? Theme.textMuted : Theme.input
                                        Behavior on color {
                                            ColorAnimation { duration: 150 }
                                        }
                                        // A child of the handle, so that it watches the handle's own
                                        // area: a handler only held in a property has no item to watch.
                                        HoverHandler {
                                            id: flickableScrollHover
                                            objectName: "flickableScrollHover"
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }
                                }
                            }

                            Component {
                                id: processDelegate

                                RowLayout {
                                    id: processRow
                                    objectName: "processRow"
                                    required property int index
                                    required property var model

                                    function toggle() {
                                        const pickerModel = processListView.model
                                        pickerModel.setData(pickerModel.index(index, 0), !processRow.model.checkState, 10)
                                    }

                                    width: processListView.width
                                    height: 18
                                    spacing: Theme.spaceCompact

                                    CheckBox {
                                        id: checkbox
                                        objectName: "checkbox"
                                        Layout.preferredWidth: 16
                                        Layout.preferredHeight: 16
                                        padding: 0
                                        checked: !!processRow.model.checkState
                                        contentItem: null
                                        onClicked: processRow.toggle()
                                        indicator: Rectangle {
                                            objectName: "checkIndicator"
                                            width: checkbox.Layout.preferredWidth
                                            height: checkbox.Layout.preferredHeight
                                            anchors.centerIn: parent
                                            radius: Theme.radiusSmall
                                            color: checkbox.checked ? Theme.greenLight : Theme.transparent
                                            border.width: 1
                                            border.color: checkbox.checked ? Theme.greenLight : Theme.textDim
                                            Text {
                                                anchors.centerIn: parent
                                                text: "\uf00c"
                                                font.family: main.fontAwesome
                                                font.pixelSize: Theme.fontSmall
                                                color: Theme.black
                                                visible: checkbox.checked
                                            }
                                        }
                                        HoverHandler {
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }
                                    Item {
                                        Layout.preferredWidth: 8
                                        Layout.preferredHeight: 1
                                    }
                                    Image {
                                        id: processIcon
                                        objectName: "processIcon"
                                        Layout.preferredWidth: 16
                                        Layout.preferredHeight: 16
                                        source: addAppDrawer.iconSource(processRow.model.exePath)
                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: processRow.toggle()
                                        }
                                    }
                                    Text {
                                        id: processNameText
                                        objectName: "processNameText"
                                        text: processRow.model.name || ""
                                        textFormat: Text.PlainText
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontBody
                                        font.weight: 500
                                        color: Theme.textLight
                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: processRow.toggle()
                                        }
                                    }
                                    Text {
                                        objectName: "processFileText"
                                        text: "(" + (processRow.model.process || "") + ")"
                                        textFormat: Text.PlainText
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontBody
                                        color: Theme.textMuted
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft
                                        Layout.fillWidth: true
                                        Layout.rightMargin: Theme.spaceWide
                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: processRow.toggle()
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // Executable files, chosen in a dialog or dropped on the zone.
                ColumnLayout {
                    objectName: "browseFilePage"
                    spacing: Theme.spaceFrame

                    Rectangle {
                        id: dropZone
                        objectName: "dropZone"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        color: Theme.transparent
                        radius: Theme.radiusSmall
                        border.width: 1
                        border.color: Theme.dividerDark

                        function rest() {
                            color = Theme.transparent
                            border.color = Theme.dividerDark
                        }

                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: Theme.spaceWide

                            Rectangle {
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                Layout.alignment: Qt.AlignCenter
                                color: Theme.input
                                radius: Theme.radiusWindow
                                Text {
                                    anchors.centerIn: parent
                                    text: "\ue494"
                                    font.family: main.fontAwesome
                                    font.pixelSize: Theme.fontLarge
                                    color: Theme.textLight
                                }
                            }
                            Text {
                                text: qsTr("Select an .exe file or drag & drop it here")
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontLarge
                                font.weight: 500
                                color: Theme.textLight
                                horizontalAlignment: Text.AlignHCenter
                                Layout.alignment: Qt.AlignCenter
                            }
                            Button {
                                objectName: "browseButton"
                                Layout.alignment: Qt.AlignCenter
                                Layout.topMargin: Theme.spaceCompact
                                Layout.preferredWidth: contentItem.implicitWidth + 28
                                Layout.preferredHeight: 40
                                onClicked: fileDialog.open()
                                background: Rectangle {
                                    color: browseButtonHoverHandler.hovered ? Theme.input : Theme.transparent
                                    radius: Theme.radiusSmall
                                    border.width: 1
                                    border.color: Theme.highlight
                                }
                                contentItem: BoostButtonLabel {
                                    objectName: "browseButtonContent"
                                    text: qsTr("Browse file")
                                }
                                HoverHandler {
                                    id: browseButtonHoverHandler
                                    objectName: "browseButtonHoverHandler"
                                    cursorShape: Qt.PointingHandCursor
                                }
                            }
                            FileDialog {
                                id: fileDialog
                                objectName: "fileDialog"
                                title: "Select an .exe file"
                                nameFilters: ["*.exe"]
                                onAccepted: addAppDrawer.addFileUrl(selectedFile)
                            }
                        }

                        DropArea {
                            objectName: "dropArea"
                            anchors.fill: parent
                            keys: ["text/uri-list"]
                            onEntered: function(drag) {
                                if (!drag.hasUrls)
                                    return
                                if (drag.urls.some(url => addAppDrawer.isExeUrl(url))) {
                                    drag.accept(Qt.CopyAction)
                                    dropZone.color = Theme.input
                                    dropZone.border.color = Theme.greenSource
                                }
                            }
                            onExited: dropZone.rest()
                            onDropped: function(drop) {
                                dropZone.rest()
                                if (!drop.hasUrls)
                                    return
                                for (const url of drop.urls) {
                                    if (addAppDrawer.isExeUrl(url))
                                        addAppDrawer.addFileUrl(url)
                                }
                                drop.accept(Qt.CopyAction)
                            }
                        }
                    }

                    Rectangle {
                        objectName: "selectedFilesSection"
                        visible: addAppDrawer.selectedFilesModel.count > 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: selectedFilesColumn.implicitHeight
                        color: Theme.transparent

                        Column {
                            id: selectedFilesColumn
                            objectName: "selectedFilesColumn"
                            width: parent.width
                            spacing: Theme.spaceCompact

                            Repeater {
                                model: addAppDrawer.selectedFilesModel

                                delegate: Rectangle {
                                    id: fileRow
                                    objectName: "fileRow"
                                    required property int index
                                    required property string filePath

                                    width: selectedFilesColumn.width
                                    height: 80
                                    radius: Theme.radiusRow
                                    color: Theme.transparent
                                    border.width: 1
                                    border.color: Theme.dividerDark

                                    RowLayout {
                                        anchors.fill: parent
                                        anchors.margins: Theme.spaceWide
                                        spacing: Theme.spaceWide

                                        Image {
                                            objectName: "fileIcon"
                                            Layout.preferredWidth: 16
                                            Layout.preferredHeight: 16
                                            fillMode: Image.PreserveAspectFit
                                            source: addAppDrawer.iconSource(fileRow.filePath)
                                        }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: Theme.spaceTight
                                            Label {
                                                objectName: "fileNameText"
                                                text: addAppDrawer.fileName(fileRow.filePath)
                                                textFormat: Text.PlainText
                                                font.family: Theme.fontFamily
                                                font.pixelSize: Theme.fontBody
                                                font.weight: 500
                                                color: Theme.textLight
                                                elide: Text.ElideRight
                                                Layout.maximumWidth: parent.width
                                            }
                                            Label {
                                                id: filePathText
                                                objectName: "filePathText"
                                                text: fileRow.filePath
                                                textFormat: Text.PlainText
                                                font.family: Theme.fontFamily
                                                font.pixelSize: Theme.fontBody
                                                color: Theme.textMuted
                                                elide: Text.ElideRight
                                                Layout.fillWidth: true
                                                HoverHandler {
                                                    id: filePathHoverHandler
                                                    objectName: "filePathHoverHandler"
                                                    cursorShape: Qt.PointingHandCursor
                                                }
                                                QuorvanToolTip {
                                                    title: fileRow.filePath
                                                    visible: filePathHoverHandler.hovered && filePathText.truncated
                                                }
                                            }
                                        }
                                        Rectangle {
                                            objectName: "removeFileButton"
                                            Layout.preferredWidth: 24
                                            Layout.preferredHeight: 24
                                            color: Theme.transparent
                                            Text {
                                                anchors.centerIn: parent
                                                text: "\uf1f8"
                                                font.family: main.fontAwesome
                                                font.pixelSize: Theme.fontLarge
                                                color: removeButtonMouseArea.containsMouse ? Theme.textLight : Theme.textMuted
                                            }
                                            MouseArea {
                                                id: removeButtonMouseArea
                                                objectName: "removeButtonMouseArea"
                                                anchors.fill: parent
                                                cursorShape: Qt.PointingHandCursor
                                                onClicked: addAppDrawer.removeFileAt(fileRow.index)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            color: Theme.dividerDark
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.leftMargin: -12
            Layout.rightMargin: -12
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 76

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.spaceFrame
                anchors.rightMargin: Theme.spaceFrame
                anchors.topMargin: Theme.spaceWide
                anchors.bottomMargin: Theme.spaceWide
                spacing: Theme.spaceWide

                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "drawerCancelButton"
                    Layout.preferredWidth: contentItem.implicitWidth + 28
                    Layout.preferredHeight: 44
                    onClicked: addAppDrawer.close()
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: cancelButtonHoverHandler.hovered ? Theme.input : Theme.transparent
                    }
                    contentItem: BoostButtonLabel {
                        objectName: "cancelButtonContent"
                        text: qsTr("Cancel")
                        font.weight: 700
                        font.bold: true
                    }
                    HoverHandler {
                        id: cancelButtonHoverHandler
                        objectName: "cancelButtonHoverHandler"
                        cursorShape: Qt.PointingHandCursor
                    }
                }
                Button {
                    id: addButton
                    objectName: "addToAllowListButton"
                    Layout.preferredWidth: contentItem.implicitWidth + 28
                    Layout.preferredHeight: 44
                    enabled: addAppDrawer.isRunningProcessTab ? ProcessPicker.numSelected > 0
                                                              : addAppDrawer.selectedFilePaths.length > 0
                    onClicked: addAppDrawer.addToAllowList()
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: !addButton.enabled ? Theme.highlight : addButton.hovered ? Theme.accent : Theme.primary
                    }
                    contentItem: BoostButtonLabel {
                        objectName: "addButtonContent"
                        text: qsTr("Add to allow list")
                        font.weight: 700
                        font.bold: true
                        color: addButton.enabled ? Theme.textLight : Theme.textLightDisabled
                    }
                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}

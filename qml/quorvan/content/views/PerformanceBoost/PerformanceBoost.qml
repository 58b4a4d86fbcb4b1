import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The "PC boost" page: the system tweaks and the RAM cleaner as two tabs, and the popups the
// RAM cleaner opens, each made when asked for and destroyed when closed.
Quorvan_Page {
    id: performanceBoost
    objectName: "PerformanceBoost"

    readonly property real ratio: main.resizeAspectRatio

    title: qsTr("PC boost")
    headerImage: "PerformanceBoost.png"
    scrollEnabled: contentOverflows

    ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 0

        TabBar {
            id: bar
            objectName: "bar"
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * performanceBoost.ratio
            currentIndex: 0
            background: Rectangle { color: Theme.transparent }

            Repeater {
                model: [qsTr("System tweaks"), qsTr("RAM cleaner")]

                delegate: PageTabButton {
                    id: tabButton
                    required property int index
                    required property string modelData
                    objectName: "tabButton" + index
                    text: modelData
                    sizeRatio: performanceBoost.ratio
                    labelName: "tabLabel"
                    groundName: "tabBackground"
                    width: labelMetrics.advanceWidth + 32 * performanceBoost.ratio
                    height: 44 * performanceBoost.ratio
                    onPressed: bar.currentIndex = index

                    // The label's width, measured apart: the button sizes its label itself.
                    TextMetrics {
                        id: labelMetrics
                        text: tabButton.text
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Math.max(Theme.fontLarge * performanceBoost.ratio, Theme.fontBody)
                    }
                }
            }
        }

        StackLayout {
            id: stack
            objectName: "stack"
            Layout.fillWidth: true
            currentIndex: bar.currentIndex
            Layout.preferredHeight: currentIndex === 0 ? systemTweaksTab.implicitHeight
                                  : currentIndex === 1 ? ramCleanerTab.implicitHeight : 0

            SystemTweaksTab {
                id: systemTweaksTab
                objectName: "systemTweaksTab"
                Layout.fillWidth: true
            }
            RamCleanerTab {
                id: ramCleanerTab
                objectName: "ramCleanerTab"
                Layout.fillWidth: true
            }
        }
    }

    // The popups stand on the page itself, not in its scrolled content.
    Loader {
        id: modalRamCleaner
        objectName: "modalRamCleaner"
        parent: performanceBoost
        anchors.centerIn: parent
        active: false
        visible: active
        sourceComponent: RamCleanerErrorModal {
            anchors.centerIn: parent
            onClosed: modalRamCleaner.active = false
        }
    }

    Loader {
        id: addAppDrawer
        objectName: "addAppDrawer"
        parent: performanceBoost
        width: performanceBoost.width
        height: performanceBoost.height
        active: false
        visible: active
        sourceComponent: AddAppDrawer {
            Component.onCompleted: {
                main.overlay = true
                open()
            }
            onClosed: {
                main.overlay = false
                addAppDrawer.active = false
            }
        }
    }
}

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

                delegate: TabButton {
                    id: tabButton
                    objectName: "tabButton" + index
                    required property int index
                    required property string modelData
                    readonly property bool current: bar.currentIndex === index

                    width: labelMetrics.advanceWidth + 32 * performanceBoost.ratio
                    height: 44 * performanceBoost.ratio
                    onPressed: bar.currentIndex = index

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                    // The label's width, measured apart: the button sizes its label itself.
                    TextMetrics {
                        id: labelMetrics
                        text: tabButton.modelData
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Math.max(Theme.fontLarge * performanceBoost.ratio, Theme.fontBody)
                    }

                    contentItem: Text {
                        objectName: "tabLabel"
                        text: tabButton.modelData
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Math.max(Theme.fontLarge * performanceBoost.ratio, Theme.fontBody)
                        color: tabButton.current ? Theme.textLight : Theme.textMuted
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    background: Rectangle {
                        objectName: "tabBackground"
                        color: tabButton.current ? Theme.bar : Theme.panel
                        radius: Theme.radiusCard * performanceBoost.ratio

                        // Squares the bottom corners: a tab runs into its content.
                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: parent.height / 3
                            color: parent.color
                        }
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

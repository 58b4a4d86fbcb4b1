import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel 1.0
import quorvan

// The page after sign-in: recent games, banners and the last session, the hardware figures,
// news, the about block, the latest games and the help centre. It holds the system monitor
// while it exists.
Quorvan_Page {
    id: homePage

    property var games: appsModel
    property bool isErrorMode: false
    // Whether this page took a hold on the system monitor, so that only a taken hold is given back.
    property bool holdsMonitor: false
    // Whether the hardware cards can be seen: some of them within the page's view, the window
    // shown and not under the cover. Cards that nobody sees take no new figure, so that a figure
    // changing makes no frame; they take the current ones as soon as they are seen again.
    readonly property bool hardwareSeen: {
        const view = homePage.flickable
        // Read for the dependencies: where the cards sit moves with the layout above them.
        void (containerRoot.y + yourComputer.y + flickableHardwareInfo.y)
        const top = flickableHardwareInfo.mapToItem(view.contentItem, 0, 0).y
        return yourComputer.visible && top < view.contentY + view.height
            && top + cpuInfoCard.shownHeight > view.contentY
            && !Shell.blur && homePage.Window.visibility !== Window.Minimized
            && homePage.Window.visibility !== Window.Hidden
    }

    // Offers the guided tour, or goes on with the one in progress.
    function showInitialTutorialModal() {
        if (!main.isTutorialStarted)
            ftueStartModal.active = true
        else
            main.startTutorial()
    }

    function goToGeneralSettings() {
        AppController.track("home_hwinfo_gotogeneralsettings")
        pagesLoader.navigate("views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", null, true)
    }

    objectName: "HomePage"

    AppsModel {
        id: appsModel
        sortRole: AppsModel.CreatedAt
        sortAscending: false
    }

    Component.onCompleted: {
        if (SysMonController.enabled) {
            SysMonController.start()
            holdsMonitor = true
        }
    }
    Component.onDestruction: {
        if (holdsMonitor)
            SysMonController.stop()
    }

    // The account's dialogs stand centred on the page itself, not on its content, which scrolls.
    ISPModal {
        id: ispModal
        parent: homePage
        controller: ProfileController
    }
    DiscordModal {
        id: discordModal
        parent: homePage
    }
    Loader {
        id: ftueStartModal
        objectName: "ftueStartModal"
        active: false
        sourceComponent: Component {
            FTUEStartModal {}
        }
    }

    ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent.width
        spacing: 0

        RecentApps {
            Layout.topMargin: 36
            Layout.preferredWidth: parent.width
            isErrorMode: false
        }

        RowLayout {
            objectName: "bannerRow"
            spacing: Theme.spaceFrame
            Layout.preferredHeight: resizeAspectRatio < 1 ? 290 : 350
            Layout.fillWidth: true
            Layout.topMargin: resizeAspectRatio < 1 ? Theme.spaceFrame : 0
            Layout.bottomMargin: resizeAspectRatio < 1 ? 0 : 34

            BannerCarousel {
                id: bannerCarousel
                objectName: "bannerCarousel"
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: Theme.spaceNormal
                isErrorMode: false
                visible: filteredCarouselModelCount > 0
            }
            LastSessionData {
                objectName: "lastSessionData"
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.topMargin: Theme.spaceNormal
                Layout.alignment: Qt.AlignVCenter
                isErrorMode: false
            }
        }

        ColumnLayout {
            id: yourComputer
            objectName: "yourComputer"
            Layout.bottomMargin: 40
            Layout.preferredHeight: 250
            Layout.preferredWidth: parent.width
            visible: SysMonController.enabled && SysMonController.available

            RowLayout {
                Layout.bottomMargin: 30

                HomeSectionTitle { text: qsTr("Hardware Information") }
                Item { Layout.fillWidth: true }
                Text {
                    id: generalSettingsLink
                    objectName: "generalSettingsLink"
                    Layout.alignment: Qt.AlignVCenter
                    Layout.rightMargin: 50
                    text: qsTr("Go to General Settings")
                    color: Theme.textMuted
                    font.weight: 600
                    font.pixelSize: Theme.fontBody

                    MouseArea {
                        objectName: "generalSettingsLinkArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: homePage.goToGeneralSettings()
                    }
                    HomeLinkChevron {
                        objectName: "generalSettingsArrow"
                        font.pixelSize: Math.max(Theme.fontLarge * resizeAspectRatio, Theme.fontSmall)
                        MouseArea {
                            objectName: "generalSettingsArrowArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: homePage.goToGeneralSettings()
                        }
                    }
                }
            }

            Flickable {
                id: flickableHardwareInfo
                objectName: "flickableHardwareInfo"
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.HorizontalFlick
                contentWidth: rowLayout.width
                contentHeight: rowLayout.height
                interactive: false
                ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOff }

                RowLayout {
                    id: rowLayout
                    // The row is a little wider than the view: mirrored, its end stays at the
                    // view's right, as its start stays at the left in the other direction.
                    x: LayoutMirroring.enabled ? flickableHardwareInfo.width - width : 0
                    spacing: Theme.spaceHair
                    Layout.alignment: Qt.AlignVCenter
                    Layout.fillWidth: true

                    HardwareInfoCard {
                        id: cpuInfoCard
                        objectName: "cpuInfoCard"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: flickableHardwareInfo.width * 0.34
                        hardwareName: SysMonController.cpuName
                        HeldWhileUnseen on hardwareFrequency { when: homePage.hardwareSeen; value: String(SysMonController.cpuFreq) }
                        HeldWhileUnseen on hardwareUsage { when: homePage.hardwareSeen; value: SysMonController.cpuUsage }
                        hardwareType: "CPU"
                    }
                    HardwareInfoCard {
                        id: gpuInfoCard
                        objectName: "gpuInfoCard"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: flickableHardwareInfo.width * 0.34
                        hardwareName: SysMonController.gpuName
                        HeldWhileUnseen on hardwareFrequency { when: homePage.hardwareSeen; value: String(SysMonController.gpuFreq) }
                        HeldWhileUnseen on hardwareUsage { when: homePage.hardwareSeen; value: SysMonController.gpuUsage }
                        hardwareType: "GPU"
                    }
                    RAMInfoCard {
                        id: ramInfoCard
                        objectName: "ramInfoCard"
                        Layout.preferredHeight: 400
                        Layout.preferredWidth: flickableHardwareInfo.width * 0.34
                        Layout.rightMargin: Theme.spaceSmall
                        hardwareName: SysMonController.ramName
                        HeldWhileUnseen on hardwareUsage { when: homePage.hardwareSeen; value: SysMonController.ramUsage }
                        HeldWhileUnseen on hardwareTotal { when: homePage.hardwareSeen; value: SysMonController.ramTotal }
                        HeldWhileUnseen on hardwareUsed { when: homePage.hardwareSeen; value: SysMonController.ramUsed }
                        hideFrequency: true
                        hardwareType: "RAM"
                    }
                }
                // Where the page's own error mode shows: over the cards.
                Error {
                    objectName: "hardwareError"
                    visible: homePage.isErrorMode
                    width: flickableHardwareInfo.width
                    height: flickableHardwareInfo.height
                }
            }
        }

        News {
            objectName: "news"
            Layout.preferredHeight: resizeAspectRatio < 1 ? 330 : 420
            Layout.fillWidth: true
            isErrorMode: false
        }

        AboutQuorvan {
            objectName: "aboutQuorvan"
            Layout.preferredHeight: 270
            Layout.preferredWidth: parent.width
            Layout.topMargin: 30
            Layout.bottomMargin: Theme.spaceLoose
            isErrorMode: false
        }

        DynamicCarousel {
            objectName: "latestGames"
            Layout.preferredHeight: 190
            Layout.fillWidth: true
            Layout.rightMargin: Theme.spaceSmall
            Layout.bottomMargin: Theme.spaceSmall
            listViewModel: homePage.games
            itemDelegateWidth: 285
            itemDelegateHeight: 95
            carouselTitle: qsTr("Latest added games")
            carouselType: "latestAdded"
            isErrorMode: false
        }

        HelpCenter {
            objectName: "helpCenter"
            isErrorMode: false
        }
    }

    // A card's live figure: the monitor's while the cards can be seen, the last one shown while
    // not (`when` is the page's hardwareSeen: an inline component cannot reach the page's ids).
    component HeldWhileUnseen: Binding {
        restoreMode: Binding.RestoreNone
    }
}

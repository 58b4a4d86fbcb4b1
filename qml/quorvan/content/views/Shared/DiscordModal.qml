import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The welcome of accounts that came through the partnership with Discord: a hero picture, six
// features to click through and a way into the tour. It opens by itself while the account has
// the offer and the welcome was not dismissed in this settings store; either button dismisses it
// for good.
Dialog {
    id: discordModal

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: discordModal
    }

    readonly property bool showDiscordModal: ProfileController.isDiscordPrepaid === true
                                             && !AppController.discordModalShown
    // The feature shown in the carousel; only a tile click changes it.
    property int selectedIndex: 0

    // The six features, their accents and the key their click reports.
    readonly property var featuresModel: [
        {icon: "\uf8dd", useCustomFont: false, title: qsTr("AI Route Optimization"), eventPropName: "ai_routes",
         accent: Theme.tileRed, border: Theme.tileRedBorder,
         description: qsTr("Always have the best connection routes by automatically prioritizing the fastest paths between you and the game server. Ensure lower ping and greater stability.")},
        {icon: "\ue007", useCustomFont: true, title: qsTr("Community Servers"), eventPropName: "community_servers",
         accent: Theme.tileRed, border: Theme.tileRedBorder,
         description: qsTr("Play on community-created private servers, using optimized routes between you and the game server.")},
        {icon: "\ue0fe", useCustomFont: false, title: qsTr("FPS\nBoost"), eventPropName: "fps_boost",
         accent: Theme.tileGreen, border: Theme.tileGreenBorder,
         description: qsTr("With smart adjustments, FPS Boost tweaks advanced system settings and frees up resources to prioritize game performance, helping your PC deliver more than you expect.")},
        {icon: "\uf8da", useCustomFont: false, title: qsTr("Network Analyzer"), eventPropName: "network_analyzer",
         accent: Theme.tilePurple, border: Theme.tilePurpleBorder,
         description: qsTr("Scan your network to detect problems and perform a performance analysis, view ping of multiple game servers by region, monitor the connection to the server in real time, tracking latency, jitter and packet loss.")},
        {icon: "\ue685", useCustomFont: false, title: qsTr("Multi Internet"), eventPropName: "multi_internet",
         accent: Theme.tilePurple, border: Theme.tilePurpleBorder,
         description: qsTr("Do you have more than one internet connection? Multi Internet identifies the best available network  to prevent drops and fluctuations. Ensure maximum stability for your gameplay to flow without interruptions!")},
        {icon: "\uf883", useCustomFont: false, title: qsTr("Traffic Shaper"), eventPropName: "traffic_shaper",
         accent: Theme.tilePurple, border: Theme.tilePurpleBorder,
         description: qsTr("Traffic Shaper ensures that your network is focused on optimized applications by limiting bandwidth usage for other activities. You can even add exceptions to keep important applications outside of the configured limits.")},
    ]

    function dismiss() {
        discordModal.close()
        AppController.discordModalShown = true
    }

    width: 633
    implicitHeight: content.implicitHeight + heroContainer.height
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: showDiscordModal
    // Centred on the item its host names as its parent.
    anchors.centerIn: parent
    padding: 0

    Overlay.modal: Rectangle {
        color: Theme.modalScrim
        radius: main.radiusWindow
    }

    Component.onCompleted: {
        if (showDiscordModal)
            AppController.track("discord_onboarding_modal_shown")
    }

    background: Rectangle {
        color: Theme.bar
        radius: Theme.radiusCard
    }

    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: heroContainer
            objectName: "heroContainer"
            anchors.top: parent.top
            width: parent.width
            height: 180
            clip: true

            Image {
                id: heroBG
                objectName: "heroBG"
                anchors.fill: parent
                source: "qrc:/qt/qml/quorvan/content/assets/images/discord/hero-discord.png"
                fillMode: Image.PreserveAspectCrop
                antialiasing: true
                // The software renderer draws no shader: the item shows unmasked rather than not at all.
                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }

                Rectangle {
                    id: mask
                    anchors.fill: parent
                    radius: Theme.radiusRow
                    visible: false
                    layer.enabled: true
                    layer.smooth: true
                }
            }
        }

        Rectangle {
            id: topRadiusCover
            width: parent.width
            height: 10
            y: heroContainer.height - 5
            color: Theme.bar
        }

        Rectangle {
            id: rectContent
            anchors.top: heroContainer.bottom
            anchors.topMargin: -5
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: Theme.bar
            radius: Theme.radiusCard

            ColumnLayout {
                id: content
                objectName: "discordContent"
                anchors.fill: parent
                spacing: 0

                Text {
                    id: textHero
                    objectName: "textHero"
                    text: qsTr("Ready to boost your experience?")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                    color: Theme.textLight
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spaceFrame
                    Layout.topMargin: Theme.spaceFrame
                    Layout.bottomMargin: Theme.spaceCompact
                }
                Text {
                    objectName: "discordSubtitle"
                    text: qsTr("You're here thanks to our official partnership with Discord. With Quorvan you have:")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: 400
                    color: Theme.textMuted
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spaceFrame
                }

                ListView {
                    id: iconList
                    objectName: "iconList"
                    orientation: ListView.Horizontal
                    spacing: Theme.spaceCompact
                    clip: true
                    interactive: false
                    boundsBehavior: Flickable.StopAtBounds
                    currentIndex: discordModal.selectedIndex
                    highlightFollowsCurrentItem: true
                    highlightMoveDuration: 200
                    model: discordModal.featuresModel
                    implicitHeight: contentItem.childrenRect.height
                    // Exactly as wide as its six tiles, so it never scrolls.
                    Layout.preferredWidth: count * 74 + (count - 1) * spacing
                    Layout.preferredHeight: implicitHeight
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12

                    delegate: Item {
                        id: tile
                        objectName: "featureTile" + index
                        required property int index
                        required property var modelData
                        readonly property bool hovered: iconMousearea.containsMouse
                        readonly property bool selected: index === discordModal.selectedIndex
                        property color gradStart: hovered || selected ? modelData.accent : Theme.tileBase
                        property color gradEnd: Theme.bar

                        width: 74
                        implicitHeight: iconColumn.implicitHeight
                        height: implicitHeight

                        Column {
                            id: iconColumn
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 12

                            Rectangle {
                                id: iconRect
                                objectName: "iconRect"
                                width: 36
                                height: 36
                                radius: Theme.radiusRow
                                anchors.horizontalCenter: parent.horizontalCenter
                                border.width: 1
                                border.color: tile.hovered || tile.selected ? tile.modelData.border : Theme.tileBorder
                                gradient: Gradient {
                                    GradientStop { position: 0; color: tile.gradStart }
                                    GradientStop { position: 1; color: tile.gradEnd }
                                }

                                Text {
                                    objectName: "iconGlyph"
                                    anchors.centerIn: parent
                                    text: tile.modelData.icon
                                    font.family: tile.modelData.useCustomFont ? main.fontAwesomeCustomQuorvan : main.fontAwesome
                                    font.pixelSize: Theme.fontBody
                                    color: tile.hovered || tile.selected ? Theme.textLight : Theme.textMuted
                                }
                                MouseArea {
                                    id: iconMousearea
                                    objectName: "iconMousearea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        discordModal.selectedIndex = tile.index
                                        AppController.track("discord_onboarding_icon_click",
                                                            {"icon": tile.modelData.eventPropName})
                                    }
                                }
                            }
                            Text {
                                objectName: "featureCaption"
                                width: iconRect.width + 20
                                text: tile.modelData.title
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontCaption
                                font.weight: 600
                                wrapMode: Text.WordWrap
                                maximumLineCount: 3
                                horizontalAlignment: Text.AlignHCenter
                                color: tile.selected ? Theme.textLight : Theme.textMuted
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "descriptionPanel"
                    color: Theme.input
                    radius: Theme.radiusSmall
                    implicitHeight: textDescription.height + 32
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    Layout.leftMargin: Theme.spaceFrame
                    Layout.rightMargin: Theme.spaceFrame
                    Layout.bottomMargin: Theme.spaceFrame

                    Text {
                        id: textDescription
                        objectName: "textDescription"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.spaceWide
                        anchors.rightMargin: Theme.spaceWide
                        anchors.verticalCenter: parent.verticalCenter
                        text: discordModal.featuresModel[discordModal.selectedIndex].description
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.WordWrap
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                }

                RowLayout {
                    id: actionButtonsRow
                    Layout.fillWidth: true
                    Layout.preferredHeight: 76

                    Item {
                        Layout.fillWidth: true
                    }
                    FooterButton {
                        id: cancelButton
                        objectName: "discordClose"
                        text: qsTr("Close")
                        textColor: Theme.textMuted
                        leftPadding: 14
                        rightPadding: 14
                        Layout.leftMargin: Theme.spaceFrame
                        Layout.rightMargin: Theme.spaceFrame
                        onClicked: {
                            discordModal.dismiss()
                            AppController.track("discord_onboarding_close")
                        }
                        background: Rectangle {
                            radius: Theme.radiusRow
                            color: cancelButton.hovered ? Theme.input : Theme.transparent
                        }
                    }
                    FooterButton {
                        id: seeTutorial
                        objectName: "discordSeeTutorial"
                        text: qsTr("See tutorial")
                        textColor: Theme.textLight
                        leftPadding: 0
                        rightPadding: 0
                        Layout.rightMargin: Theme.spaceFrame
                        // The tour starts only once this dialog has gone, without the cover.
                        onClicked: {
                            discordModal.dismiss()
                            AppController.track("discord_onboarding_see_tutorial")
                            main.overlay = false
                            main.startTutorial()
                        }
                        background: Rectangle {
                            radius: Theme.radiusSmall
                            color: seeTutorial.hovered ? Theme.accent : Theme.primary
                        }
                    }
                }
            }
        }
    }

    // A button of the footer: its words, as wide as they are plus a margin, and the pointing hand.
    component FooterButton: Button {
        id: footerButton
        property color textColor

        Layout.preferredHeight: 44
        Layout.preferredWidth: implicitContentWidth + 28
        Layout.alignment: Qt.AlignVCenter
        contentItem: Text {
            text: footerButton.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.weight: 600
            color: footerButton.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}

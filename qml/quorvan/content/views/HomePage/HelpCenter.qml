import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The foot of the home page: tutorial, support and community cards whose "Go to" link starts
// the tour or opens the page in the browser.
ColumnLayout {
    id: helpCenter

    required property bool isErrorMode

    // The community's Discord host is a setting.
    readonly property string discordAddress: AppController.getDiscordAddress()

    // Each click sends its event before its action, and ends the carousel's first use.
    function helpCenterClicked(modelData) {
        if (modelData.key === "tutorials") {
            AppController.track("home_help_tutorialstart")
            main.startTutorial()
        } else if (modelData.key === "support") {
            AppController.track("home_help_support")
            AppController.openUrl(modelData.linkTo)
        } else if (modelData.key === "discord") {
            AppController.track("home_help_discord")
            AppController.openUrl(modelData.linkTo)
        }
        OnBoardingController.firstOnboardingCarouselUsage = false
    }

    Layout.fillWidth: true
    Layout.preferredHeight: 300 * resizeAspectRatio
    Layout.topMargin: Theme.spaceInset
    Layout.bottomMargin: Theme.spaceInset * resizeAspectRatio
    Layout.rightMargin: 30 * resizeAspectRatio

    HomeSectionTitle { text: qsTr("Help Center") }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !helpCenter.isErrorMode

        ListView {
            id: listView
            objectName: "helpCenterList"
            orientation: ListView.Horizontal
            interactive: false
            spacing: Theme.spaceInset * resizeAspectRatio
            Layout.topMargin: Theme.spaceLoose * resizeAspectRatio
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignVCenter
            ScrollBar.horizontal: ScrollBar {
                policy: sidebar.state !== "close" ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }
            model: [
                {"key": "tutorials", "title": qsTr("Tutorials"),
                 "subtitle": qsTr("Discover tutorials to enhance your gaming experience."),
                 "icon": "\uf737", "font": main.fontAwesome, "linkTo": ""},
                {"key": "support", "title": qsTr("Support"),
                 "subtitle": qsTr("Get the assistance you need from our dedicated support team."),
                 "icon": "\uf590", "font": main.fontAwesome,
                 "linkTo": String(AppController.getPortalApiUrl()).replace(/\/+$/, "")
                           + "/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post"
                           + "&utm_content=alwayson"},
                {"key": "discord", "title": qsTr("Discord"),
                 "subtitle": qsTr("Join our Discord server for real-time support and assistance from our gaming community."),
                 "icon": "\uf392", "font": main.fontAwesomeBrandsRegular,
                 "linkTo": helpCenter.discordAddress
                           + "/invite/quorvan?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord"
                           + "&utm_content=alwayson"}
            ]

            delegate: Rectangle {
                id: card
                required property var modelData
                readonly property bool linkHovered: mouseAreaHelpCenterText.containsMouse
                                                    || mouseAreaHelpCenterIcon.containsMouse
                objectName: "helpCard_" + modelData.key
                width: listView.width * 0.325
                height: 220 * resizeAspectRatio
                color: Theme.bar
                radius: Theme.radiusSmall

                Rectangle {
                    id: content
                    anchors.fill: parent
                    anchors.margins: Theme.spaceLoose * resizeAspectRatio
                    anchors.topMargin: 0
                    anchors.leftMargin: 0
                    color: Theme.transparent

                    ColumnLayout {
                        id: columnroot
                        spacing: 0

                        Text {
                            text: card.modelData.icon
                            font.family: card.modelData.font
                            color: Theme.textLight
                            font.pixelSize: Theme.fontHeading * resizeAspectRatio
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            Layout.leftMargin: Theme.spaceLoose * resizeAspectRatio
                            Layout.topMargin: Theme.spaceInset * resizeAspectRatio
                        }
                        Text {
                            text: card.modelData.title
                            color: Theme.textBright
                            font.pixelSize: Theme.fontTitle * resizeAspectRatio
                            font.weight: 600
                            wrapMode: Text.WordWrap
                            // Set, so that a Latin name ("Discord") keeps to the line's start in a
                            // mirrored window too.
                            horizontalAlignment: Text.AlignLeft
                            Layout.preferredWidth: content.width * 0.8 * resizeAspectRatio
                            Layout.topMargin: Theme.spaceFrame * resizeAspectRatio
                            Layout.leftMargin: Theme.spaceLoose * resizeAspectRatio
                        }
                        Text {
                            text: card.modelData.subtitle
                            color: Theme.textMuted
                            font.pixelSize: Theme.fontBody * resizeAspectRatio
                            font.weight: 400
                            wrapMode: Text.WordWrap
                            Layout.alignment: Qt.AlignVCenter
                            Layout.topMargin: Theme.spaceCompact * resizeAspectRatio
                            Layout.leftMargin: Theme.spaceLoose * resizeAspectRatio
                            Layout.preferredWidth: content.width * 0.97
                            Layout.preferredHeight: content.height * 0.2
                        }
                        Text {
                            id: link
                            objectName: "helpLink"
                            text: qsTr("Go to")
                            color: card.linkHovered ? Theme.accent : Theme.textBright
                            font.pixelSize: Theme.fontBody * resizeAspectRatio
                            font.weight: 600
                            wrapMode: Text.WordWrap
                            topPadding: 5 * resizeAspectRatio
                            Layout.topMargin: 35 * resizeAspectRatio
                            Layout.bottomMargin: Theme.spaceLoose * resizeAspectRatio
                            Layout.leftMargin: Theme.spaceLoose * resizeAspectRatio

                            Text {
                                objectName: "helpLinkIcon"
                                text: "\uf08e"
                                font.family: main.fontAwesome
                                font.pixelSize: 13 * resizeAspectRatio
                                width: 16
                                height: 16
                                color: card.linkHovered ? Theme.accent : Theme.textLight
                                anchors.top: parent.top
                                anchors.left: parent.right
                                anchors.leftMargin: Theme.spaceNormal * resizeAspectRatio
                                anchors.topMargin: 9 * resizeAspectRatio

                                MouseArea {
                                    id: mouseAreaHelpCenterIcon
                                    objectName: "mouseAreaHelpCenterIcon"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: helpCenter.helpCenterClicked(card.modelData)
                                }
                            }
                            MouseArea {
                                id: mouseAreaHelpCenterText
                                objectName: "mouseAreaHelpCenterText"
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: helpCenter.helpCenterClicked(card.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Error {
        objectName: "helpError"
        visible: helpCenter.isErrorMode
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter
    }
}

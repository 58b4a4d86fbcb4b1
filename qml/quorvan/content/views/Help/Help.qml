import QtQuick
import QtQuick.Layouts
import quorvan

// The help centre: the FAQ, the support chat and the community's Discord, over the page's picture.
Image {
    id: mainImg

    // The site's address without a trailing "/".
    readonly property string siteAddress: String(AppController.getPortalApiUrl()).replace(/\/+$/, "")
    readonly property string faqPath: "/knowledgebase?utm_source=Software_V5&utm_medium=General"
                                      + "&utm_campaign=stay_in_blog_post&utm_content=alwayson"
    readonly property string chatPath: "/supporttickets?utm_source=Software&utm_medium=knowledgebase"
                                       + "&utm_campaign=help_center_chat&utm_content=versao_5"

    objectName: "Help"
    source: "qrc:/qt/qml/quorvan/content/assets/images/pageHeros/HelpCenter.png"
    fillMode: Image.Stretch

    ColumnLayout {
        anchors.fill: parent
        spacing: 30

        Item {
            Layout.preferredHeight: 150
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            Text {
                id: centralText
                objectName: "centralText"
                width: parent.width
                text: qsTr("Help Center")
                color: Theme.white
                font.pixelSize: Theme.fontDisplay
                font.weight: 600
                horizontalAlignment: Text.AlignHCenter
                topPadding: 50
                bottomPadding: 16
            }
            Text {
                objectName: "subHeading"
                anchors.top: centralText.bottom
                width: parent.width
                text: qsTr("Need help? Get support through the channels below.")
                color: Theme.textMuted
                font.pixelSize: Theme.fontLarge
                font.weight: 400
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
        RowLayout {
            id: optionsHelpRow
            objectName: "optionsHelpRow"
            spacing: Theme.spaceFrame
            Layout.alignment: Qt.AlignHCenter

            OptionsHelpRow {
                objectName: "helpFAQ"
                nameInEvent: "FAQ"
                helperName: qsTr("FAQ")
                helperSubtext: qsTr("Commom questions")
                iconSource: "?"
                fontFamily: main.fontAwesome
                linkTo: mainImg.faqPath
                fallbackLinkTo: mainImg.siteAddress + mainImg.faqPath
                Layout.preferredWidth: 200
                Layout.preferredHeight: 220
            }
            OptionsHelpRow {
                objectName: "helpChat"
                nameInEvent: "Chat"
                helperName: qsTr("Chat")
                helperSubtext: qsTr("Talk to support")
                iconSource: "\uf4b6"
                fontFamily: main.fontAwesome
                linkTo: mainImg.chatPath
                fallbackLinkTo: mainImg.siteAddress + mainImg.chatPath
                Layout.preferredWidth: 200
                Layout.preferredHeight: 220
            }
            OptionsHelpRow {
                objectName: "helpDiscord"
                nameInEvent: "Discord"
                helperName: qsTr("Discord")
                helperSubtext: qsTr("Join the community")
                iconSource: "\uf392"
                fontFamily: main.fontAwesomeBrandsRegular
                linkTo: AppController.getDiscordAddress() + "/invite/quorvan?utm_source=Software_V5&utm_medium=General"
                        + "&utm_campaign=button_discord&utm_content=alwayson"
                fallbackLinkTo: ""
                Layout.preferredWidth: 200
                Layout.preferredHeight: 220
            }
        }
        Item { Layout.fillHeight: true }
    }
}

import QtQuick
import QtQuick.Layouts
import quorvan

// One tile of the help page: a glyph, a name and a subtext; a click records the choice and
// opens the knowledge base or the support tickets signed in, or the community's Discord.
Rectangle {
    id: root

    property string iconSource: ""
    property string fontFamily: ""
    property string helperName: ""
    property string helperSubtext: ""
    property bool isHovered: false
    property string linkTo: ""
    property string fallbackLinkTo: ""
    required property string nameInEvent

    // The site's page signed in, its campaign and content tags after the path.
    function signedInPath(page, campaign, content) {
        return Scripts.getDynamicPath(page, "Software_V5", "General", campaign) + "%26utm_content%3D" + content
    }

    function activate() {
        AppController.track("get_in_touch_option_selected", {"button_name": nameInEvent})
        if (nameInEvent === "FAQ") {
            main.hideAuthSnackBar = false
            Scripts.openAuthenticatedUrl(signedInPath("knowledgebase", "stay_in_blog_post", "alwayson"), fallbackLinkTo)
        } else if (nameInEvent === "Chat") {
            main.hideAuthSnackBar = false
            Scripts.openAuthenticatedUrl(signedInPath("supporttickets", "help_center_chat", "versao_5"), fallbackLinkTo)
        } else {
            main.hideAuthSnackBar = true
            AppController.openUrl(AppController.getDiscordAddress() + "/invite/quorvan?utm_source=Software_V5"
                                  + "&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson")
        }
    }

    color: isHovered ? Theme.input : Theme.bar
    radius: Theme.radiusCard
    border.width: 1
    border.color: Theme.track

    ColumnLayout {
        width: root.width
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Item {
            objectName: "iconBox"
            Layout.preferredWidth: 74
            Layout.preferredHeight: 74
            Layout.topMargin: 42
            Layout.alignment: Qt.AlignHCenter
            Text {
                id: textIcon
                objectName: "textIcon"
                anchors.centerIn: parent
                text: root.iconSource
                font.family: root.fontFamily
                font.pixelSize: 40
                color: Theme.textPrimary
            }
        }
        Item {
            objectName: "textBox"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spaceFrame
            Layout.alignment: Qt.AlignBottom
            Text {
                id: optionTextName
                objectName: "optionTextName"
                width: parent.width
                text: root.helperName
                leftPadding: 10
                rightPadding: 10
                font.pixelSize: Theme.fontLarge
                font.weight: 600
                color: Theme.textBright
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "optionSubtext"
                anchors.top: optionTextName.bottom
                anchors.topMargin: Theme.spaceCompact
                width: parent.width
                text: root.helperSubtext
                leftPadding: 10
                rightPadding: 10
                font.pixelSize: Theme.fontBody
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }
        }
    }
    MouseArea {
        objectName: "optionArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.isHovered = true
        onExited: root.isHovered = false
        onClicked: root.activate()
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The signed-in account: its facts, the affiliate link, what the benefit comes from, the
// client area on the site, and a confirmed logout that forgets the saved sign-in.
Quorvan_Page {
    id: profileScreen

    readonly property string ispName: ProfileController.ispContractName
    readonly property string ispImage: ProfileController.ispContractImageUrl
    readonly property string productName: ProfileController.productName
    readonly property string affiliateId: ProfileController.affiliateId
    readonly property bool isAffiliateLinkActive: ProfileController.affiliateId !== "0"
    readonly property bool isDiscordPrepaid: ProfileController.isDiscordPrepaid
    // The site's address without a trailing "/".
    readonly property string siteAddress: String(AppController.getPortalApiUrl()).replace(/\/+$/, "")
    readonly property string affiliateLink: siteAddress + "/aff.php?aff=" + affiliateId

    function openClientArea() {
        Scripts.openAuthenticatedUrl("/auth/sso?path=clientarea", siteAddress + "/clientarea")
    }

    objectName: "Profile"
    title: qsTr("Profile")
    headerImage: "Profile.png"
    // Still at every size the cards fit; a window too short for them scrolls instead of cutting
    // the cards' lower part off.
    scrollEnabled: contentOverflows

    headerButtons: RowLayout {
        spacing: Theme.spaceWide
        height: 44

        HeaderAction {
            id: moreDetailsButton
            objectName: "moreDetailsButton"
            label: qsTr("More Details")
            glyph: "\uf08e"
            labelColor: pointed ? Theme.textLight : Theme.textMuted
            labelName: "moreDetailsButtonText"
            rowName: "moreDetailsButtonRowLayout"
            areaName: "buttonMoreDetailsMouseArea"
            Layout.preferredHeight: 44
            onActivated: profileScreen.openClientArea()
        }
        HeaderAction {
            id: logoutButton
            objectName: "logoutButton"
            label: qsTr("Log Out")
            glyph: "\uf08b"
            glyphTurns: true
            outlined: true
            labelName: "logoutButtonText"
            rowName: "logoutButtonRowLayout"
            areaName: "buttonLogOutMouseArea"
            Layout.fillHeight: true
            Layout.rightMargin: Theme.spaceSmall
            onActivated: dialog.open()
        }
    }

    // The header's two actions, built alike: a label and a glyph on a ground that lights up
    // while hovered, and a click area over the whole button that carries the action.
    component HeaderAction: Button {
        id: action

        property alias label: actionText.text
        property alias glyph: actionIcon.text
        property color labelColor: Theme.textLight
        property bool outlined: false
        // A glyph that points a way and has no twin pointing the other: the mirrored window
        // turns it over.
        property bool glyphTurns: false
        property alias labelName: actionText.objectName
        property alias rowName: actionRow.objectName
        property alias areaName: actionArea.objectName
        readonly property alias pointed: actionArea.containsMouse

        signal activated()

        Layout.preferredWidth: actionText.contentWidth + actionIcon.contentWidth + 40 + spacing
        background: Rectangle {
            radius: Theme.radiusSmall
            color: action.hovered ? Theme.input : Theme.transparent
            opacity: action.pressed ? 0.6 : 1
            border.color: Theme.track
            border.width: action.outlined ? 1 : 0
        }
        RowLayout {
            id: actionRow
            opacity: action.pressed ? 0.6 : 1
            anchors.fill: parent
            spacing: Theme.spaceCompact
            Text {
                id: actionText
                color: action.labelColor
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: 600
                Layout.leftMargin: 14
                Layout.rightMargin: Theme.spaceCompact
                Layout.alignment: Qt.AlignCenter
            }
            Text {
                id: actionIcon
                color: action.labelColor
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontTitle
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.alignment: Qt.AlignCenter
                Layout.rightMargin: 14
                transform: Scale {
                    origin.x: actionIcon.width / 2
                    xScale: action.glyphTurns && Theme.rightToLeft ? -1 : 1
                }
            }
        }
        MouseArea {
            id: actionArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: action.activated()
        }
    }

    RowLayout {
        id: mainRow
        objectName: "mainRow"
        width: parent ? parent.width : 0
        spacing: Theme.spaceFrame

        MyDataCard {
            objectName: "myDataCard"
            profileScreen: profileScreen
            Layout.fillWidth: true
            Layout.preferredHeight: 254
            Layout.alignment: Qt.AlignTop
        }
        AccountDetailsCard {
            profileScreen: profileScreen
            Layout.fillWidth: true
            Layout.preferredHeight: 254
            Layout.alignment: Qt.AlignTop
        }
    }

    ModalComponent {
        id: dialog
        objectName: "dialog"
        headerText: qsTr("Log out")
        bodyText: qsTr(" Are you sure you want to log out? ")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Confirm")
        controller: LoginController
        onLeftButtonClicked: close()
        onRightButtonClicked: {
            close()
            LoginController.logout(true)
        }
        onOpenedChanged: main.overlay = opened
    }
}

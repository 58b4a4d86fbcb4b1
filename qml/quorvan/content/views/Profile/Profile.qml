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
    scrollEnabled: contentOverflows

    headerButtons: RowLayout {
        spacing: Theme.spaceWide
        height: 44

        Button {
            id: moreDetailsButton
            objectName: "moreDetailsButton"
            Layout.preferredHeight: 44
            Layout.preferredWidth: moreDetailsButtonText.contentWidth + moreDetailsButtonIcon.contentWidth + 40 + spacing
            background: Rectangle {
                radius: Theme.radiusSmall
                color: moreDetailsButton.hovered ? Theme.input : Theme.transparent
                opacity: moreDetailsButton.pressed ? 0.6 : 1
            }
            RowLayout {
                id: moreDetailsButtonRowLayout
                objectName: "moreDetailsButtonRowLayout"
                opacity: moreDetailsButton.pressed ? 0.6 : 1
                anchors.fill: parent
                spacing: Theme.spaceCompact
                Text {
                    id: moreDetailsButtonText
                    objectName: "moreDetailsButtonText"
                    text: qsTr("More Details")
                    color: buttonMoreDetailsMouseArea.containsMouse ? Theme.textLight : Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                    Layout.leftMargin: 14
                    Layout.rightMargin: Theme.spaceCompact
                    Layout.alignment: Qt.AlignCenter
                }
                Text {
                    id: moreDetailsButtonIcon
                    text: "\uf08e"
                    color: moreDetailsButtonText.color
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontTitle
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Layout.alignment: Qt.AlignCenter
                    Layout.rightMargin: 14
                }
            }
            MouseArea {
                id: buttonMoreDetailsMouseArea
                objectName: "buttonMoreDetailsMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: profileScreen.openClientArea()
            }
        }
        Button {
            id: logoutButton
            objectName: "logoutButton"
            Layout.fillHeight: true
            Layout.rightMargin: Theme.spaceSmall
            Layout.preferredWidth: logoutButtonText.contentWidth + logoutButtonIcon.contentWidth + 40 + spacing
            background: Rectangle {
                radius: Theme.radiusSmall
                color: logoutButton.hovered ? Theme.input : Theme.transparent
                opacity: logoutButton.pressed ? 0.6 : 1
                border.color: Theme.track
                border.width: 1
            }
            RowLayout {
                id: logoutButtonRowLayout
                objectName: "logoutButtonRowLayout"
                opacity: logoutButton.pressed ? 0.6 : 1
                anchors.fill: parent
                spacing: Theme.spaceCompact
                Text {
                    id: logoutButtonText
                    objectName: "logoutButtonText"
                    text: qsTr("Log Out")
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                    Layout.leftMargin: 14
                    Layout.rightMargin: Theme.spaceCompact
                    Layout.alignment: Qt.AlignCenter
                }
                Text {
                    id: logoutButtonIcon
                    text: "\uf08b"
                    color: Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontTitle
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Layout.alignment: Qt.AlignCenter
                    Layout.rightMargin: 14
                }
            }
            MouseArea {
                id: buttonLogOutMouseArea
                objectName: "buttonLogOutMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: dialog.open()
            }
        }
    }

    RowLayout {
        id: mainRow
        objectName: "mainRow"
        width: parent ? parent.width : 0
        spacing: Theme.spaceFrame

        MyDataCard {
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

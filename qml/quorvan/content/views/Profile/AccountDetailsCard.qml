import QtQuick
import QtQuick.Layouts
import quorvan

// "Account details": where the benefit comes from and, under a contract, the account status.
ProfileCard {
    id: card

    Column {
        anchors.fill: parent
        anchors.margins: Theme.spaceFrame
        anchors.topMargin: 28
        spacing: Theme.spaceFrame

        ProfileCardTitle {
            objectName: "accountDetailsTitle"
            text: qsTr("Account details")
        }
        RowLayout {
            id: planRow
            objectName: "planRow"
            width: parent.width
            spacing: 0

            ColumnLayout {
                Layout.preferredWidth: planRow.width * 0.45
                Layout.preferredHeight: 56
                spacing: Theme.spaceCompact

                ProfileLabel {
                    objectName: "benefitCaption"
                    text: card.profileScreen.ispName !== "" || card.profileScreen.isDiscordPrepaid
                          ? qsTr("Benefit Provider") : qsTr("Subscription")
                }
                Loader {
                    objectName: "discordLogoLoader"
                    active: card.profileScreen.isDiscordPrepaid
                    visible: active
                    Layout.alignment: Qt.AlignLeft
                    sourceComponent: Image {
                        objectName: "discordLogo"
                        source: "qrc:/qt/qml/quorvan/content/assets/images/isp/discord.png"
                        fillMode: Image.PreserveAspectFit
                    }
                }
                ProfileValue {
                    objectName: "benefitName"
                    visible: !card.profileScreen.isDiscordPrepaid
                    text: card.profileScreen.ispName !== "" ? card.profileScreen.ispName : card.profileScreen.productName

                    Image {
                        id: ispImage
                        objectName: "ispImage"
                        width: 17
                        height: 17
                        anchors.left: parent.right
                        anchors.leftMargin: Theme.spaceSmall
                        visible: card.profileScreen.ispImage !== ""
                        // A logo comes only over https; any other address leaves the place empty.
                        source: /^https:\/\/[^\s]+$/i.test(card.profileScreen.ispImage) ? card.profileScreen.ispImage : ""
                    }
                }
            }
        }
        RowLayout {
            width: parent.width
            ColumnLayout {
                Layout.preferredWidth: parent.width * 0.52
                Layout.preferredHeight: 56
                spacing: Theme.spaceCompact

                ProfileLabel { text: qsTr("Account status") }
                ProfileValue {
                    objectName: "statusText"
                    text: card.profileScreen.ispName !== "" ? qsTr("Unlimited Access") : ""
                }
            }
        }
    }
}

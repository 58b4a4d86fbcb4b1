import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// "My data": e-mail, internet provider and country with its flag, and the affiliate link.
ProfileCard {
    id: card

    // The card's two columns of fields, and one field: its caption over its value.
    component FieldColumn: ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.spaceFrame
    }
    component Field: ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        Layout.alignment: Qt.AlignTop
        spacing: 6
    }

    ProfileCardTitle {
        id: myDataText
        objectName: "myDataText"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 28
        anchors.leftMargin: Theme.spaceFrame
        text: qsTr("My data")
    }

    RowLayout {
        id: myDataRow
        objectName: "myDataRow"
        anchors.top: myDataText.bottom
        anchors.topMargin: Theme.spaceFrame
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spaceFrame
        anchors.rightMargin: Theme.spaceFrame

        FieldColumn {
            Field {
                Layout.alignment: Qt.AlignVCenter
                spacing: 0

                ProfileLabel { text: qsTr("Email") }
                ProfileValue {
                    id: emailText
                    objectName: "emailText"
                    readonly property bool isLong: text.length > 30
                    text: ProfileController.email
                    elide: Text.ElideRight
                    Layout.fillWidth: true

                    MouseArea {
                        id: emailTextMouseArea
                        objectName: "emailTextMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        cursorShape: emailText.isLong ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                    QuorvanToolTip {
                        objectName: "emailToolTip"
                        title: emailText.text
                        visible: emailTextMouseArea.containsMouse && emailText.isLong
                    }
                }
            }
            Field {
                id: providerBlock

                ProfileLabel {
                    text: qsTr("Internet Provider")
                    wrapMode: Text.WordWrap
                    Layout.preferredWidth: providerBlock.width * 0.8
                }
                ProfileValue {
                    objectName: "providerText"
                    text: ProfileController.internetProvider
                    wrapMode: Text.WordWrap
                    Layout.preferredWidth: myDataRow.width * 0.5
                }
            }
        }
        FieldColumn {
            Field {
                ProfileLabel { text: qsTr("Country") }
                ProfileValue {
                    id: countryText
                    objectName: "countryText"
                    text: ProfileController.countryName
                    Layout.leftMargin: 22

                    Image {
                        id: countryImage
                        objectName: "countryImage"
                        width: 17
                        height: 17
                        anchors.right: parent.left
                        anchors.rightMargin: Theme.spaceSmall
                        anchors.top: parent.top
                        // Only a country the interface knows has a flag; any other code shows none.
                        source: /^[A-Z]{2}$/.test(ProfileController.country)
                                && LocationHelper.getCountryName(ProfileController.country) !== ProfileController.country
                                ? "qrc:/qt/qml/quorvan/content/assets/images/flags/" + ProfileController.country + ".png"
                                : ""
                    }
                }
            }
            AffiliateLink {
                profileScreen: card.profileScreen
                Layout.fillWidth: true
                Layout.preferredHeight: 72
            }
        }
    }
}

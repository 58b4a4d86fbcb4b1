import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The personal affiliate link, copied with a click; without an affiliate id, "Activate" opens
// the site's affiliate page signed in.
ColumnLayout {
    id: block

    required property var profileScreen

    spacing: 6

    RowLayout {
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        Text {
            id: referralText
            objectName: "referralText"
            text: qsTr("My affiliate link")
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.weight: 400
            font.pixelSize: Theme.fontBody
            // At the design's pitch in Arabic too, as the card's other captions.
            Layout.preferredHeight: Theme.rightToLeft ? Math.ceil(font.pixelSize * 1.35) : -1
            verticalAlignment: Text.AlignVCenter
        }
    }

    Button {
        id: activateButton
        objectName: "activateButton"
        visible: !block.profileScreen.isAffiliateLinkActive
        Layout.preferredWidth: 244 * main.resizeAspectRatio
        Layout.preferredHeight: 44
        Layout.topMargin: Theme.spaceSmall
        background: Rectangle {
            color: Theme.primary
            radius: Theme.radiusBox
            border.color: Theme.transparent
            RowLayout {
                anchors.centerIn: parent
                spacing: Theme.spaceCompact
                Text {
                    text: qsTr("Activate")
                    color: Theme.white
                    font.weight: 600
                    font.pixelSize: Theme.fontBody
                }
                Text {
                    text: "\uf35d"
                    color: Theme.white
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontBody
                    Layout.alignment: Qt.AlignVCenter
                    Layout.topMargin: Theme.spaceHair
                }
            }
        }
        MouseArea {
            objectName: "activateArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Scripts.openAuthenticatedUrl("/auth/sso?path=affiliates",
                                                    block.profileScreen.siteAddress + "/affiliates")
        }
    }

    Rectangle {
        id: referralLinkButton
        objectName: "referralLinkButton"
        visible: block.profileScreen.isAffiliateLinkActive
        Layout.preferredWidth: 220
        Layout.preferredHeight: 40
        radius: Theme.radiusSmall
        color: referralLinkButtonHover.containsMouse ? Theme.border : Theme.input

        MouseArea {
            id: referralLinkButtonHover
            objectName: "referralLinkButtonHover"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                // The whole link of this moment, never the elided one shown.
                copyTextMemberGetMember.text = block.profileScreen.affiliateLink
                copyTextMemberGetMember.selectAll()
                copyTextMemberGetMember.copy()
                main.showToast(qsTr("Link copied to clipboard"), "success", 4, true)
            }
        }
        TextEdit {
            id: copyTextMemberGetMember
            objectName: "copyTextMemberGetMember"
            visible: false
            text: block.profileScreen.affiliateLink
        }
        RowLayout {
            anchors.fill: parent
            Text {
                id: referralLinkText
                objectName: "referralLinkText"
                text: block.profileScreen.affiliateLink
                textFormat: Text.PlainText
                leftPadding: 10
                elide: Text.ElideRight
                color: Theme.textSoft
                font.family: Theme.fontFamily
                font.bold: true
                font.pixelSize: Theme.fontBody
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                QuorvanToolTip {
                    objectName: "referralToolTip"
                    title: referralLinkText.text
                    visible: referralLinkButtonHover.containsMouse
                }
            }
            Rectangle {
                id: lineSeparator
                width: 1
                height: referralLinkButton.height
                color: Theme.bar
                Layout.preferredWidth: 1
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                id: copyIcon
                objectName: "copyIcon"
                text: "\uf0c5 "
                color: Theme.textLight
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontLarge
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.preferredWidth: 40
                Layout.alignment: Qt.AlignCenter
            }
        }
    }
}

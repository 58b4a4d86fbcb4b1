import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The welcome of accounts that came through the partnership with Discord, shown once.
Dialog {
    id: discordModal

    readonly property bool showDiscordModal: ProfileController.isDiscordPrepaid === true
                                             && !AppController.discordModalShown

    modal: true
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 633
    visible: showDiscordModal
    padding: 24

    Component.onCompleted: {
        if (showDiscordModal)
            AppController.track("discord_onboarding_modal_shown")
    }

    background: Rectangle {
        color: Theme.bar
        radius: 8
    }
    contentItem: RowLayout {
        Button {
            objectName: "discordClose"
            text: qsTr("Close")
            onClicked: AppController.discordModalShown = true
        }
        Button {
            objectName: "discordSeeTutorial"
            text: qsTr("See tutorial")
            onClicked: {
                AppController.discordModalShown = true
                main.startTutorial()
            }
        }
    }
}

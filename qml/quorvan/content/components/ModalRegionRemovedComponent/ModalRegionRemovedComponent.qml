import QtQuick
import QtQuick.Controls
import quorvan

// The notice that a game's chosen region was removed, with a way to choose another.
ModalComponent {
    id: dialog

    property string appName: ""
    property string category: ""
    property string server: ""
    property string countryCode: ""
    property int appId: -1

    signal buttonClose()

    headerText: qsTr("Region removed")
    bodyText: qsTr("The region %1 you chose for %2 is no longer available.").arg(Scripts.escapeHtml(server))
                                                                               .arg(Scripts.escapeHtml(appName))
    buttonLeftText: qsTr("Close")
    buttonRightText: qsTr("Choose a new region")
    onLeftButtonClicked: buttonClose()
    onRightButtonClicked: {
        pagesLoader.navigate("views/GamePage/GamePage.qml", "GamePage", {"appId": appId})
        close()
    }
}

import QtQuick
import quorvan

// A game's icon from the icon cache, the default picture until it is there. A view gives either
// the game's id or an icon source ("image://appicon/<id>"), which the icon loader resolves.
Image {
    id: icon
    property int appId: -1
    property string iconSource: ""
    property bool completed: false

    function loadSource() {
        if (completed && iconSource !== "")
            AppIconsController.load(iconSource, icon)
    }

    source: appId >= 0 ? "image://appicon/" + appId : "qrc:/qt/qml/quorvan/content/assets/images/default_process.png"
    fillMode: Image.PreserveAspectFit
    onIconSourceChanged: loadSource()
    onStatusChanged: {
        if (status === Image.Error)
            source = "qrc:/qt/qml/quorvan/content/assets/images/default_process.png"
    }
    Component.onCompleted: {
        completed = true
        loadSource()
    }
}

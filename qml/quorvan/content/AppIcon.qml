import QtQuick
import quorvan

// A game's icon from the icon cache, the default picture until it is there. iconSource ("image://
// appicon/<id>" or a "qrc:" picture, a flag say) goes through the icon controller, which hands it
// over once it has it; a picture that cannot be loaded shows the default.
Image {
    id: icon

    property int appId: -1
    property string iconSource: ""
    readonly property url defaultIcon: "qrc:/qt/qml/quorvan/content/assets/images/default_process.png"

    source: appId >= 0 ? "image://appicon/" + appId : defaultIcon
    fillMode: Image.PreserveAspectFit

    function loadIcon() {
        if (iconSource !== "" && typeof AppIconsController.load === "function")
            AppIconsController.load(iconSource, icon)
    }
    property bool completed: false
    Component.onCompleted: {
        completed = true
        loadIcon()
    }
    onIconSourceChanged: {
        if (completed)
            loadIcon()
    }
    onStatusChanged: {
        if (status === Image.Error)
            source = defaultIcon
    }
}

import QtQuick
import quorvan

// A game's icon (or a country's flag): the default game icon at once, the real one once the
// icon controller has it, and the default again whenever a picture cannot be loaded.
Image {
    id: icon

    // "image://appicon/<id>", a "qrc:" picture, or empty.
    required property string iconSource
    readonly property string defaulAppIcon: "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png"
    property bool componentLoaded: false
    property bool loadIconAfterComponentLoad: false

    width: 92
    fillMode: Image.PreserveAspectFit
    source: defaulAppIcon

    onIconSourceChanged: {
        if (componentLoaded)
            AppIconsController.load(iconSource, icon)
        else
            loadIconAfterComponentLoad = true
    }

    // The creator's value may arrive without a change signal, so completion loads any source
    // given; one left empty from the start keeps the default icon.
    Component.onCompleted: {
        componentLoaded = true
        if (loadIconAfterComponentLoad || iconSource !== "")
            AppIconsController.load(iconSource, icon)
    }

    onStatusChanged: {
        if (status === Image.Error)
            source = defaulAppIcon
    }
}

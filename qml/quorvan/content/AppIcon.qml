import QtQuick
import quorvan

// A game's icon from the icon cache, the default picture until it is there.
Image {
    property int appId: -1
    source: appId >= 0 ? "image://appicon/" + appId : "assets/images/default_process.png"
    fillMode: Image.PreserveAspectFit
}

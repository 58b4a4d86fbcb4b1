import QtQuick
import quorvan

Quorvan_Page {
    objectName: "GamePage"
    // The game's record as GamePageController.getAppInfoById gives it, when the caller has it.
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""

    showBackArrow: true
    title: gameName !== "" ? gameName
        : typeof GamePageController.getAppInfoById === "function" ? GamePageController.getAppInfoById(appId).gameName || "" : ""
}

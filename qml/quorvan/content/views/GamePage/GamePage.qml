import QtQuick
import quorvan

Quorvan_Page {
    objectName: "GamePage"
    showBackArrow: true
    title: typeof GamePageController.getAppInfoById === "function" ? GamePageController.getAppInfoById(appId).name || "" : ""
}

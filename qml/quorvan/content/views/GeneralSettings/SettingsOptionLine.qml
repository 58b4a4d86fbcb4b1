import QtQuick
import quorvan

// A settings card's option line, made from its row of the card's table of options.
Quorvan_ConfigLine {
    objectName: "configLine_" + modelData.key
    height: 96
    title: modelData.text
    auxText: modelData.auxText
    isToggle: modelData.isToggle
    key: modelData.key
    checkPermission: modelData.checkPermission
    restartComputer: modelData.restartComputer
}

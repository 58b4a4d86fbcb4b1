import QtQuick
import quorvan

// An address of a connection: the address itself, or a grey italic note when there is none.
Text {
    property string value: ""
    property string missingText: ""
    readonly property bool missing: !value

    text: missing ? missingText : value
    textFormat: Text.PlainText
    wrapMode: Text.NoWrap
    color: missing ? Theme.textDim : Theme.textLight
    font.pixelSize: Theme.fontBody
    font.weight: missing ? 300 : 400
    font.italic: missing
}

import QtQuick
import quorvan

// The ping of one leg of a route, shown as given. A plain count of milliseconds gets the unit
// while the final server is the user's choice; "timeout", a placeholder or a text that already
// carries a unit is left alone.
Rectangle {
    property string ping: ""
    property string pingText: GamePageController.automaticFs ? "" : qsTr(" ms")

    readonly property real ratio: main.resizeAspectRatioDiagram
    readonly property string shownText: /^[0-9]+$/.test(ping) ? ping + pingText : ping
    // The width its words need, with room on both sides: a row's badges are as wide as the
    // widest of them needs (a unit of two words, "مللي ثانية").
    readonly property real wordsWidth: valueText.implicitWidth + 2 * (border.width + 1)

    implicitWidth: 60 * ratio
    implicitHeight: 28
    color: Theme.bar
    radius: Theme.radiusRow
    border.width: 2
    border.color: Theme.track

    Text {
        id: valueText
        objectName: "pingValueText"
        anchors.centerIn: parent
        text: parent.shownText
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(Theme.fontSmall * parent.ratio, Theme.fontCaption)
        wrapMode: Text.WordWrap
    }
}

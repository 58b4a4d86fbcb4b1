import QtQuick
import QtQuick.Layouts
import quorvan

// A notice box: an icon glyph and a wrapped, translated message; every colour and size can be
// replaced. A layout that holds it overrides its own size.
Rectangle {
    id: box

    property string iconSource: ""
    required property string messageText
    property color backgroundColor: Theme.warningAmberBox
    property color borderColor: Theme.transparent
    property int borderRadius: 4
    property color textColor: Theme.textMuted
    property int iconWidth: 20 * resizeAspectRatio
    property int iconHeight: 20 * resizeAspectRatio
    property int fontSize: 14

    width: 300 * resizeAspectRatio
    height: 70 * resizeAspectRatio
    color: backgroundColor
    border.color: borderColor
    radius: borderRadius

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spaceNormal * resizeAspectRatio

        // The glyph starts at its slot's left edge, 15 in from the box; a smaller glyph leaves
        // the rest of the slot free to its right.
        Text {
            objectName: "warningIcon"
            Layout.preferredWidth: box.iconWidth
            Layout.preferredHeight: box.iconHeight
            Layout.leftMargin: Theme.spaceInset * resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
            text: box.iconSource
            color: box.textColor
            font.family: main.fontAwesome
            font.pixelSize: Math.max(Theme.fontBody * resizeAspectRatio, Theme.fontCaption)
        }
        Text {
            objectName: "warningMessage"
            text: qsTranslate("Warning", box.messageText)
            color: box.textColor
            font.family: Theme.fontFamily
            font.pixelSize: box.fontSize
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.rightMargin: Theme.spaceSmall * resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
        }
    }
}

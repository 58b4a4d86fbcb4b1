import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import quorvan

// A sentence that ends in a link to the knowledge base; the pointer turns to a hand only over
// the link. The callers translate `lead` and `linkText` in their own context.
Label {
    id: label

    property string knowledgeBaseUrl
    property string lead
    property string linkText

    wrapMode: Text.WordWrap
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: 400
    font.bold: true
    color: Theme.textDim
    text: lead + "<font color='" + Theme.textLight + "'>\n<a href='" + knowledgeBaseUrl + "'>"
          + linkText + "</a>.</font>"
    // The link in the light text of its sentence, not the default dark blue.
    linkColor: Theme.textLight
    onLinkActivated: link => AppController.openUrl(link)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: label.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}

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
    // A sentence in Chinese or Japanese ends in its own wide full stop, and one that a translation
    // already ends gets none: a Latin dot after them reads as a stray mark.
    readonly property string fullStop: /[.!?\u3002\uff01\uff0e\uff1f]$/.test(linkText) ? ""
        : /[\u2e80-\u9fff\uf900-\ufaff\uff00-\uffef]$/.test(linkText) ? "\u3002" : "."

    text: lead + "<font color='" + Theme.textLight + "'>\n<a href='" + knowledgeBaseUrl + "'>"
          + linkText + "</a>" + fullStop + "</font>"
    // The link in the light text of its sentence, not the default dark blue.
    linkColor: Theme.textLight
    onLinkActivated: link => AppController.openUrl(link)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: label.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}

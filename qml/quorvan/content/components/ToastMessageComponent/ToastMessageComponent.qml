import QtQuick
import quorvan

// The persistent toast at the top of the window: a severity icon, a bold line, a grey second
// line, an optional action button and a close cross. It stays until closed or replaced.
Rectangle {
    id: rectangleMessage

    property string message: ""
    property string auxMessage: ""
    property string buttonMessage: ""
    property string iconSource: ""
    property string borderColor: Theme.transparent.toString()
    property string iconColor: Theme.textLight.toString()
    // The renewal page on the portal, signed in. No promotion code: none is passed, so the path
    // carries no empty promocode parameter.
    readonly property string renewPath: Scripts.getDynamicPath("pricing", "Software", "renew", "renew", true)
    // What a link of the bold line opens: the renewal page, the link's own address its fallback.
    property var openLink: function(link) {
        Scripts.openAuthenticatedUrl(rectangleMessage.renewPath, link)
    }
    // The row, whose sizes a toast built on this one sets as its own.
    readonly property alias body: toastBody

    signal buttonAction()
    signal buttonClose()

    readonly property real uiScale: Theme.scale

    width: parent ? parent.width - 60 * uiScale : 0
    height: 84 * uiScale
    radius: Theme.radiusSmall
    border.width: 1
    border.color: borderColor
    color: Theme.toastDefault

    ToastBody {
        id: toastBody
        anchors.fill: parent
        anchors.margins: Theme.spaceNormal * rectangleMessage.uiScale
        message: rectangleMessage.message
        auxMessage: rectangleMessage.auxMessage
        buttonMessage: rectangleMessage.buttonMessage
        iconSource: rectangleMessage.iconSource
        iconColor: rectangleMessage.iconColor
        ground: rectangleMessage.color
        iconPixelSize: Math.max(16 * rectangleMessage.uiScale, 14)
        messagePixelSize: Math.max(16 * rectangleMessage.uiScale, 14)
        auxPixelSize: Math.max(14 * rectangleMessage.uiScale, 12)
        closePixelSize: 22 * rectangleMessage.uiScale
        buttonRightMargin: 10
        ruleAfterButton: true
        textLeftMargin: 15 * rectangleMessage.uiScale
        textBottomMargin: 5 * rectangleMessage.uiScale
        closeEnabled: !Shell.tutorialRunning
        onLinkActivated: function(link) { rectangleMessage.openLink(link) }
        onActionClicked: rectangleMessage.buttonAction()
        onCloseClicked: rectangleMessage.buttonClose()
    }
}

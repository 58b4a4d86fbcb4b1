import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Basic
import quorvan

// The pop-up of the message service's picture messages: one at a time, in arrival order. A click
// on the picture runs the message's action; closing otherwise runs its dismiss action. A message
// whose picture loaded is reported shown; every message closed is reported not to be shown
// again, except when its picture failed (it may come again). A message whose picture fails but
// that carries a title or a text shows them instead, as plain text, until it is closed.
Dialog {
    id: dialog

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: dialog
    }

    property string content: ""
    property string contentType: ""
    property bool isClickable: !!currentNotification && currentNotification.hasOwnProperty("content_action")
                               && currentNotification.content_action !== "no_action"
    property bool userHasPerformedAction: false
    property var supportedContentTypes: ["image_url"]
    property var supportedTypes: ["dialog"]
    property var currentNotification: null
    property var notifications: []
    property bool isLoading: false
    property alias timerLoad: timerLoad
    // The picture of the message on show failed: close without the reports of a message seen.
    property bool pictureFailed: false
    // The picture of the message on show failed and its own words stand in its place.
    property bool showsText: false
    readonly property string messageTitle: dialog.currentNotification && typeof dialog.currentNotification.title === "string"
                                           ? dialog.currentNotification.title : ""
    readonly property string messageText: dialog.currentNotification && typeof dialog.currentNotification.text === "string"
                                          ? dialog.currentNotification.text : ""
    // Where pictures may come from: the message service, over https. (Tests add local files.)
    property var pictureSchemes: ["https"]
    // While its host covers the window (the sign-in's loading screen), the messages wait: one
    // shown over that screen would have the screen's ring and status show through its picture.
    property bool held: false
    onHeldChanged: {
        if (!held && !opened && notifications.length > 0)
            showNextNotification()
    }

    implicitWidth: 820
    implicitHeight: 400
    modal: true
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent

    Overlay.modal: Rectangle {
        color: Theme.modalScrim
        radius: Theme.radiusWindow
    }

    function accepts(msg) {
        return msg !== null && typeof msg === "object"
                && supportedContentTypes.indexOf(msg.content_type) !== -1
                && supportedTypes.indexOf(msg.type) !== -1
                && typeof msg.content === "string"
                && pictureSchemes.some(scheme => msg.content.indexOf(scheme + "://") === 0)
    }

    // The window's count is of the messages still waiting: it follows the queue down as well
    // (a withdrawn or closed message is no longer new), so the tray's "N new messages" after a
    // sign-in counts only those the user has not seen.
    function setQueue(queue) {
        notifications = queue
        Shell.notificationsCounted(queue.length)
    }

    function showNextNotification() {
        const next = notifications[0]
        currentNotification = next
        // Every message starts unanswered: a click on an earlier one does not count for it.
        userHasPerformedAction = false
        pictureFailed = false
        showsText = false
        // Emptied first, so the picture loads again (and reports again) for a repeated address.
        content = ""
        open()
        content = next.content
        contentType = next.content_type
    }

    function handleAction(action) {
        Scripts.handleUserMessagesAction(action)
        close()
    }

    function getPageParameters(appId) {
        return GamePageController.getAppInfoById(appId)
    }

    function indexOfMessage(msg_id) {
        for (let i = 0; i < notifications.length; ++i) {
            if (notifications[i].id === msg_id)
                return i
        }
        return -1
    }

    function applySizingRule(sourceSize, r) {
        if (sourceSize.width > sourceSize.height) {
            width = 820 * r
            height = 400 * r
        } else {
            width = 600 * r
            height = 600 * r
        }
    }

    onOpenedChanged: {
        Shell.overlayRequested(opened)
        isLoading = opened
        if (opened)
            return
        const closing = currentNotification
        if (closing && !pictureFailed)
            ErrorInterface.dontShowUserMessageAnymore(closing.id)
        currentNotification = notifications.length > 0 ? notifications[0] : null
        if (!currentNotification)
            return
        if (currentNotification.hasOwnProperty("dismiss_action") && !userHasPerformedAction && !pictureFailed)
            handleAction(currentNotification.dismiss_action)
        const rest = notifications.slice(1)
        currentNotification = null
        setQueue(rest)
        if (notifications.length > 0)
            showNextNotification()
    }

    // The frame's border, which the picture leaves uncovered (see the picture's place below).
    readonly property int frameBorder: 1
    background: Rectangle {
        color: Theme.bar
        border.width: dialog.frameBorder
        border.color: Theme.separator
        radius: Theme.radiusRow
    }

    // The picture covers the frame inside its border, under the header's close cross. (It lies
    // in the content, not in the background: a popup's background takes no clicks.) The border
    // stays uncovered: the software renderer repaints the area a frame gives up only while some
    // of the frame is left to draw, and a frame wholly under an opaque picture that shrinks to
    // the next message's size (a square message's, then a wide one's) stayed on screen around
    // the new one.
    padding: 0
    Item {
        anchors.fill: parent
        anchors.margins: dialog.frameBorder
        anchors.topMargin: dialog.frameBorder - dialog.header.height

        Loader {
            anchors.fill: parent
            active: dialog.contentType === "image_url"
            visible: active
            sourceComponent: Image {
                objectName: "notificationImage"
                property real resizeAspect: Theme.scale
                source: dialog.content
                opacity: dialog.isLoading ? 0.3 : 1
                onResizeAspectChanged: dialog.applySizingRule(sourceSize, resizeAspect)
                onStatusChanged: {
                    if (status === Image.Ready) {
                        if (dialog.currentNotification)
                            ErrorInterface.notifyUserMessageShown(dialog.currentNotification.id)
                        dialog.applySizingRule(sourceSize, resizeAspect)
                    } else if (status === Image.Error && dialog.opened) {
                        if (dialog.messageTitle !== "" || dialog.messageText !== "") {
                            dialog.showsText = true
                        } else {
                            dialog.pictureFailed = true
                            dialog.close()
                        }
                    }
                    dialog.isLoading = false
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: dialog.isClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: {
                        dialog.userHasPerformedAction = true
                        if (dialog.currentNotification && dialog.currentNotification.hasOwnProperty("content_action"))
                            dialog.handleAction(dialog.currentNotification.content_action)
                    }
                }
            }
        }
        Column {
            objectName: "notificationWords"
            visible: dialog.showsText
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.spaceFrame
            spacing: Theme.spaceNormal
            Text {
                objectName: "notificationTitle"
                width: parent.width
                visible: text !== ""
                text: dialog.messageTitle
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 3
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textBright
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontHeading * Theme.scale
                font.weight: Font.Bold
            }
            Text {
                objectName: "notificationText"
                width: parent.width
                visible: text !== ""
                text: dialog.messageText
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                // Within the smallest frame, under the title.
                maximumLineCount: 7
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle * Theme.scale
            }
        }
        LoadComponent {
            anchors.fill: parent
            auxText: qsTr("Loading...")
            visible: dialog.isLoading
        }
    }

    header: Rectangle {
        id: headerRectangle
        z: 1
        width: dialog.width
        height: 20
        color: Theme.transparent
        radius: Theme.radiusSmall

        Text {
            id: closeButton
            objectName: "notificationClose"
            text: "\uf00d"
            color: Theme.textLight
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontHeading * Theme.scale
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: Theme.spaceNormal
            anchors.rightMargin: Theme.spaceNormal

            MouseArea {
                width: closeButton.width
                height: closeButton.height
                onClicked: dialog.close()
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    Timer {
        id: timerLoad
        property bool isUpdate: false
        interval: 2000
        repeat: false
        triggeredOnStart: false
        onTriggered: {
            if (isUpdate) {
                dialog.content = dialog.currentNotification.content
                dialog.contentType = dialog.currentNotification.content_type
            } else {
                dialog.userHasPerformedAction = true
                dialog.close()
            }
            dialog.isLoading = false
        }
    }

    Connections {
        id: connectionsNotifications
        target: ErrorInterface

        function onUserMessageAdded(msg_id, msg) {
            if (!dialog.accepts(msg))
                return
            dialog.setQueue(dialog.notifications.concat([msg]))
            if (Shell.visibility !== Window.Maximized) {
                const count = dialog.notifications.length
                Shell.trayNoticeRequested(qsTr("There is a new message for you"),
                                          qsTr("%1 new %2").arg(count).arg(count > 1 ? qsTr("messages") : qsTr("message")))
            }
            if (!dialog.opened && !dialog.held)
                dialog.showNextNotification()
        }
        // A change into a message the pop-up would not take (no https picture, another kind) is
        // ignored: the message keeps the picture it had rather than turning into an empty frame.
        function onUserMessageUpdated(msg_id, msg) {
            const index = dialog.indexOfMessage(msg_id)
            if (index < 0 || !dialog.accepts(msg))
                return
            if (dialog.currentNotification && dialog.currentNotification.id === msg_id) {
                dialog.isLoading = true
                dialog.currentNotification = msg
                timerLoad.isUpdate = true
                timerLoad.start()
            }
            const queue = dialog.notifications.slice()
            queue[index] = msg
            dialog.setQueue(queue)
        }
        function onUserMessageRemoved(msg_id) {
            const index = dialog.indexOfMessage(msg_id)
            if (index < 0)
                return
            if (dialog.currentNotification && dialog.currentNotification.id === msg_id) {
                dialog.isLoading = true
                timerLoad.isUpdate = false
                timerLoad.start()
                return
            }
            const queue = dialog.notifications.slice()
            queue.splice(index, 1)
            dialog.setQueue(queue)
        }
    }
}

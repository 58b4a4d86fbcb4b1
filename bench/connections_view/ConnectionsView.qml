import QtQuick
import quorvan

// The Connections page in a window of its own, with the main window's names it reads.
Window {
    id: harness
    width: 1440
    height: 900
    visible: true

    property real resizeAspectRatio: 1

    property alias pageActive: pageLoader.active
    readonly property var page: pageLoader.item

    QtObject {
        id: main
        readonly property real resizeAspectRatio: 1
        property string fontAwesome: "Quorvan Icons"
        property int radiusWindow: 20
        property bool isTutorialRunning: false
        property bool isTutorialStarted: false
        function startTutorial() {}
        function isAppActive(name) { return false }
    }
    QtObject {
        id: pagesLoader
        function navigate(pageSource, pageName, data, popLast) {}
        function goBack() {}
    }
    QtObject {
        id: modalDisconnectionWarningDialog
        property bool active: false
        property QtObject item: QtObject {
            property var acceptCb
            property var rejectCb
        }
    }
    Loader {
        id: pageLoader
        anchors.fill: parent
        active: false
        sourceComponent: Component {
            ConnectionPage {}
        }
    }
}

import QtQuick
import QtQuick.Controls
import quorvan

// The frame of every full-size screen: dark rounded page, optional banner with the title, a
// back arrow for sub-pages, the page's header buttons and a scrolling content area.
Rectangle {
    id: page

    property string title: ""
    // The banner's file in the pages' banner folder, in the variant of the window's size; shown
    // while the page has a title.
    property string headerImage: ""
    property url bannerSource: title !== "" && headerImage !== ""
                               ? "qrc:/qt/qml/quorvan/content/assets/images/pageHeros/"
                                 + (main.resizeAspectRatio < 1 ? "1080x608" : "1440x810") + "/" + headerImage
                               : ""
    // A sub-page shows a back arrow left of its title.
    property bool isSubpage: false
    // While true the content scrolls, with its scroll bar always shown; each change scrolls back
    // to the top.
    property bool scrollEnabled: true
    property bool isNew: false
    // A 40 x 40 icon left of the title, when given.
    property string subpageGameIcon: ""
    // A page that asks before it goes back handles backButtonClicked itself.
    property bool backGoesBack: true
    property int appId: -1
    property alias headerButtons: headerRow.data
    // The scrolling area (contentY, contentHeight, height), for pages that scroll themselves.
    readonly property alias flickable: scrollView.contentItem
    default property alias content: column.data

    signal backButtonClicked()

    color: Theme.panel
    radius: main.radiusWindow
    onBackButtonClicked: if (backGoesBack) pagesLoader.goBack()
    onScrollEnabledChanged: scrollView.contentItem.contentY = 0

    Image {
        id: banner
        objectName: "pageBanner"
        anchors.left: parent.left
        anchors.right: parent.right
        height: status === Image.Ready ? 195 : 0
        source: page.bannerSource
        fillMode: Image.PreserveAspectCrop
    }
    Row {
        id: titleRow
        anchors.left: parent.left
        anchors.leftMargin: 30 * main.resizeAspectRatio
        anchors.bottom: banner.height > 0 ? banner.bottom : undefined
        anchors.top: banner.height > 0 ? undefined : parent.top
        anchors.margins: 20 * main.resizeAspectRatio
        spacing: 12
        Text {
            objectName: "pageBackArrow"
            visible: page.isSubpage
            text: "\uf060"
            font.family: main.fontAwesome
            font.pixelSize: 20 * main.resizeAspectRatio
            color: Theme.textLight
            MouseArea {
                anchors.fill: parent
                onClicked: page.backButtonClicked()
            }
        }
        Image {
            objectName: "pageGameIcon"
            visible: page.subpageGameIcon !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            source: page.subpageGameIcon
            sourceSize.width: 40
            sourceSize.height: 40
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "pageTitle"
            text: page.title
            textFormat: Text.PlainText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 28 * main.resizeAspectRatio
        }
        Rectangle {
            visible: page.isNew
            width: newText.implicitWidth + 12
            height: newText.implicitHeight + 4
            radius: 8
            color: Theme.newFeature
            Text {
                id: newText
                anchors.centerIn: parent
                text: qsTr("New")
                color: Theme.greenLight
                font.family: Theme.fontFamily
            }
        }
    }
    Row {
        id: headerRow
        anchors.right: parent.right
        anchors.rightMargin: 30 * main.resizeAspectRatio
        anchors.verticalCenter: titleRow.verticalCenter
        spacing: 10
    }
    ScrollView {
        id: scrollView
        objectName: "pageScrollView"
        anchors.top: titleRow.bottom
        anchors.topMargin: 20 * main.resizeAspectRatio
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: availableWidth
        ScrollBar.vertical.policy: page.scrollEnabled ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        Component.onCompleted: contentItem.interactive = Qt.binding(() => page.scrollEnabled)
        Column {
            id: column
            width: parent.width
        }
    }
}

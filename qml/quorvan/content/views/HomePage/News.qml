import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The maker's latest blog posts from the remote configuration: cards that open their post in
// the browser, a button to the blog and arrows that step the row.
ColumnLayout {
    id: news

    property bool isErrorMode: false
    property bool readyToLoadImages: !main.isAnimationRunning
    property var newsData: []
    property int itemDelegateWidth: 284 * resizeAspectRatio
    property int itemDelegateHeight: 316 * resizeAspectRatio

    readonly property string campaign: "?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post"
                                       + "&utm_content=alwayson"

    // The site's address without a trailing slash.
    function siteAddress() {
        return String(AppController.getPortalApiUrl()).replace(/\/+$/, "")
    }

    // The posts of the remote text: only objects, in their order; anything else yields none.
    function parsePosts(text) {
        let parsed
        try {
            parsed = JSON.parse(text)
        } catch (e) {
            console.log("[News] The news text is not JSON:", e.message)
            return []
        }
        if (!Array.isArray(parsed)) {
            console.log("[News] The news text is not a list of posts")
            return []
        }
        return parsed.filter(post => post !== null && typeof post === "object" && !Array.isArray(post))
    }

    // A post's address on the site, or "" for a link that could lead elsewhere: it must be one
    // path on the site, never a host of its own.
    function postAddress(linkTo) {
        if (typeof linkTo !== "string" || !/^\/(?!\/)/.test(linkTo) || linkTo.indexOf("//") !== -1
                || linkTo.indexOf("@") !== -1 || linkTo.indexOf("\\") !== -1)
            return ""
        return siteAddress() + linkTo + campaign
    }

    function imageAddress(post) {
        return typeof post.imageUrl === "string" && /^https:\/\//i.test(post.imageUrl) ? post.imageUrl : ""
    }

    function postClicked(post) {
        const address = postAddress(post.linkTo)
        if (address === "") {
            console.log("[News] A post without a link of the site was not opened")
            return
        }
        AppController.track("home_blog_click", {"url": address})
        AppController.openUrl(address)
    }

    function viewMoreClicked() {
        AppController.track("home_blog_viewmore")
        AppController.openUrl(siteAddress() + "/blog/" + campaign)
    }

    spacing: 0
    Component.onCompleted: newsData = parsePosts(AppController.homepageNewsblogJson)

    RowLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: 40

        HomeSectionTitle { text: qsTr("Stay in") }
        Item { Layout.fillWidth: true }
        Button {
            id: viewAllPostsButton
            objectName: "viewAllPostsButton"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredHeight: 44
            contentItem: RowLayout {
                spacing: Theme.spaceCompact
                Text {
                    Layout.alignment: Qt.AlignLeft
                    Layout.leftMargin: 6
                    text: qsTr("View all posts")
                    color: Theme.textLight
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                }
                Text {
                    Layout.alignment: Qt.AlignRight
                    Layout.rightMargin: 6
                    Layout.topMargin: 3
                    text: Theme.directional("\uf054")
                    color: Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(Theme.fontLarge * resizeAspectRatio, Theme.fontSmall)
                }
            }
            background: Rectangle {
                radius: Theme.radiusRow
                color: viewAllPostsButton.hovered ? Theme.input : Theme.transparent
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: news.viewMoreClicked()
        }
    }

    RowLayout {
        Layout.fillHeight: true
        Layout.preferredWidth: news.width
        visible: !news.isErrorMode

        ListView {
            id: carousel
            objectName: "newsCarousel"
            orientation: Qt.Horizontal
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spaceLoose * resizeAspectRatio
            spacing: Theme.spaceLoose * resizeAspectRatio
            cacheBuffer: 10000
            model: news.newsData
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOff }

            delegate: Rectangle {
                id: card
                required property var modelData
                width: news.itemDelegateWidth
                height: news.itemDelegateHeight
                color: Theme.bar
                radius: Theme.radiusRow

                Rectangle {
                    id: content
                    anchors.fill: parent
                    anchors.topMargin: Theme.spaceInset * resizeAspectRatio
                    anchors.leftMargin: Theme.spaceInset * resizeAspectRatio
                    anchors.bottomMargin: Theme.spaceInset * resizeAspectRatio
                    anchors.rightMargin: Theme.spaceNormal * resizeAspectRatio
                    color: Theme.transparent

                    MouseArea {
                        objectName: "newsCardArea"
                        anchors.fill: parent
                        onClicked: news.postClicked(card.modelData)
                        HoverHandler {
                            id: mouse
                            acceptedDevices: PointerDevice.Mouse
                            cursorShape: Qt.PointingHandCursor
                        }
                    }
                    ColumnLayout {
                        id: columnroot
                        spacing: 0

                        Image {
                            objectName: "newsPicture"
                            source: news.readyToLoadImages ? news.imageAddress(card.modelData) : ""
                            Layout.preferredWidth: 250 * resizeAspectRatio
                            Layout.preferredHeight: 144 * resizeAspectRatio
                            Component.onCompleted: sourceSize.width = 279 * resizeAspectRatio
                        }
                        Text {
                            objectName: "newsTitle"
                            text: typeof card.modelData.title === "string" ? card.modelData.title : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            Layout.preferredWidth: content.width * 0.9 * resizeAspectRatio
                            Layout.preferredHeight: 50 * resizeAspectRatio
                            Layout.topMargin: Theme.spaceLoose * resizeAspectRatio
                            Layout.alignment: Qt.AlignVCenter
                            color: Theme.textBright
                            font.pixelSize: Theme.fontTitle
                            font.weight: 600
                        }
                        Text {
                            objectName: "newsExcerpt"
                            text: typeof card.modelData.excerpt === "string" && card.modelData.excerpt !== ""
                                  ? card.modelData.excerpt : qsTr("Check it out!")
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            Layout.preferredWidth: content.width * 0.9
                            Layout.preferredHeight: content.height * 0.1
                            Layout.minimumHeight: 60 * resizeAspectRatio
                            Layout.topMargin: Theme.spaceSmall
                            Layout.alignment: Qt.AlignTop
                            color: Theme.textSecondary
                            font.pixelSize: Theme.fontSmall
                            font.weight: 400
                        }
                    }
                }
            }
        }
    }

    HomeStepArrows {
        Layout.alignment: Qt.AlignTop
        Layout.preferredHeight: 30
        list: carousel
        step: news.itemDelegateWidth
        leftName: "newsLeftArrow"
        rightName: "newsRightArrow"
        cursorShape: Qt.PointingHandCursor
    }

    Error {
        objectName: "newsError"
        visible: news.isErrorMode
        Layout.preferredWidth: news.width
        Layout.preferredHeight: news.height
        Layout.alignment: Qt.AlignCenter
    }
}

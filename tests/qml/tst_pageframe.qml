import QtQuick
import QtTest
import QtQuick.Controls
import quorvan

// The page frame's banner: the page's picture in the variant of the window's size, 195 high,
// and none without a title or a picture.
TestCase {
    id: testCase
    name: "PageFrame"
    when: windowShown
    visible: true
    width: 1400
    height: 600

    QtObject {
        id: main
        property real resizeAspectRatio: 1
        property int radiusWindow: 20
        property string fontAwesome: "Ubuntu"
    }
    QtObject {
        id: pagesLoader
        function goBack() {}
    }
    Component {
        id: pageComponent
        Quorvan_Page {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_banner_data() {
        const folder = "qrc:/qt/qml/quorvan/content/assets/images/pageHeros/"
        return [
            {tag: "large window", ratio: 1, title: "Profile", image: "Profile.png", source: folder + "1440x810/Profile.png", width: 1362},
            {tag: "compact window", ratio: 0.75, title: "Profile", image: "Profile.png", source: folder + "1080x608/Profile.png", width: 1022},
            {tag: "no title", ratio: 1, title: "", image: "Profile.png", source: "", width: 0},
            {tag: "no picture", ratio: 1, title: "Profile", image: "", source: "", width: 0},
        ]
    }
    function test_banner(data) {
        main.resizeAspectRatio = data.ratio
        const page = createTemporaryObject(pageComponent, testCase, {title: data.title, headerImage: data.image})
        const banner = findChild(page, "pageBanner")
        compare(String(banner.source), data.source)
        if (data.source === "") {
            compare(banner.height, 0)
            return
        }
        tryCompare(banner, "status", Image.Ready)
        compare(banner.height, 195)
        compare(banner.sourceSize.width, data.width)
    }

    function test_scrollEnabled() {
        const page = createTemporaryObject(pageComponent, testCase, {title: "Profile"})
        const view = findChild(page, "pageScrollView")
        const filler = createTemporaryQmlObject("import QtQuick; Rectangle { width: 10; height: 3000 }", page)
        page.content = [filler]
        verify(view.contentItem.interactive)
        compare(view.ScrollBar.vertical.policy, ScrollBar.AlwaysOn)
        view.contentItem.contentY = 500
        page.scrollEnabled = false
        compare(view.contentItem.contentY, 0)
        verify(!view.contentItem.interactive)
        compare(view.ScrollBar.vertical.policy, ScrollBar.AlwaysOff)
    }

    function test_subpageArrowGoesBack() {
        const page = createTemporaryObject(pageComponent, testCase, {title: "Request", isSubpage: true})
        const arrow = findChild(page, "pageBackArrow")
        verify(arrow.visible)
        let pressed = 0
        page.backButtonClicked.connect(() => pressed += 1)
        mouseClick(arrow)
        compare(pressed, 1)
    }
}

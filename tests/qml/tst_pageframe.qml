import QtQuick
import QtTest
import QtQuick.Controls
import quorvan

// The page frame: 36-px side margins, the head drawn over the banner, the scroll bar inside the
// right margin, and a page taller than the window scrolled by the wheel to its very last item,
// in the page areas of both window sizes.
TestCase {
    id: testCase
    name: "PageFrame"
    when: windowShown
    visible: true
    width: 1400
    height: 760

    KitWindowStandIn {
        id: main
        fontAwesome: "Ubuntu"
    }
    Component {
        id: pageComponent
        Quorvan_Page {}
    }
    // A page of `rows` cards of 90 px, which scrolls when they do not fit.
    Component {
        id: longPageComponent
        Quorvan_Page {
            id: longPage
            property int rows: 20
            scrollEnabled: contentOverflows
            Column {
                width: parent ? parent.width : 0
                spacing: 10
                Repeater {
                    model: longPage.rows
                    Rectangle {
                        required property int index
                        objectName: "card" + index
                        width: parent.width
                        height: 90
                    }
                }
            }
        }
    }

    // The page area of the main window at its two scales (the window less the side bar and the
    // navigation bar).
    function sizes_data() {
        return [
            {tag: "1440x810", ratio: 1, width: 1364, height: 740, folder: "1440x810"},
            {tag: "1080x608", ratio: 0.75, width: 1023, height: 555, folder: "1080x608"},
        ]
    }

    function makePage(component, data, properties) {
        main.resizeAspectRatio = data.ratio
        const props = Object.assign({width: data.width, height: data.height}, properties)
        return createTemporaryObject(component, testCase, props)
    }

    function test_headOverBanner_data() { return sizes_data() }
    function test_headOverBanner(data) {
        const page = makePage(pageComponent, data, {title: "Profile", headerImage: "Profile.png"})
        const banner = findChild(page, "pageBanner")
        const header = findChild(page, "pageHeader")
        const content = findChild(page, "pageContent")
        verify(banner && header && content)
        compare(String(banner.source), "qrc:/qt/qml/quorvan/content/assets/images/pageHeros/" + data.folder + "/Profile.png")
        tryCompare(banner, "status", Image.Ready)
        const bannerRect = banner.mapToItem(page, 0, 0, banner.width, banner.height)
        compare(bannerRect.x, 0)
        compare(bannerRect.y, 0)
        compare(bannerRect.width, data.width)
        compare(bannerRect.height, 195)
        compare(banner.sourceSize.width, data.width)

        // The head and the top of the content lie over the banner, 36 in from the sides.
        const headerPos = header.mapToItem(page, 0, 0)
        compare(headerPos.x, 36)
        compare(headerPos.y, 36)
        compare(header.width, data.width - 72)
        compare(header.height, 44)
        const contentPos = content.mapToItem(page, 0, 0)
        compare(contentPos.x, 36)
        compare(contentPos.y, 36 + 44 + 32)
        verify(contentPos.y < 195)
        compare(content.width, data.width - 72)
        compare(page.contentAreaHeight, data.height - 36 - 44 - 32 - 50)
        // The title shows whole beside the page's buttons.
        const buttons = createTemporaryQmlObject("import QtQuick; Item { width: 200; height: 44 }", testCase)
        page.headerButtons = buttons
        tryVerify(() => findChild(page, "pageTitle").width >= findChild(page, "pageTitle").implicitWidth)
        verify(!findChild(page, "pageTitle").truncated)
    }

    function test_noTitleNoHead() {
        const page = makePage(pageComponent, sizes_data()[0], {})
        const content = findChild(page, "pageContent")
        compare(findChild(page, "pageBanner"), null)
        compare(findChild(page, "pageTitle"), null)
        compare(content.mapToItem(page, 0, 0).y, 0)
        compare(content.mapToItem(page, 0, 0).x, 36)

        page.title = "Library"
        tryVerify(() => findChild(page, "pageTitle") !== null)
        tryVerify(() => content.mapToItem(page, 0, 0).y === 36 + 44 + 32)
        page.title = ""
        tryVerify(() => findChild(page, "pageTitle") === null)
        tryVerify(() => content.mapToItem(page, 0, 0).y === 0)
    }

    function test_contentHeightAllowance() {
        const page = makePage(pageComponent, sizes_data()[0], {})
        const item = createTemporaryQmlObject("import QtQuick; Item { width: 10; height: 10 }", page)
        page.content = [item]
        tryCompare(findChild(page, "pageContent"), "height", 60)
    }

    // The wheel, as a user scrolls, reaches the last card and shows it whole, above the window's
    // edge; the handle lies in the right margin, clear of the cards.
    function test_scrollsToLastItem_data() { return sizes_data() }
    function test_scrollsToLastItem(data) {
        const page = makePage(longPageComponent, data, {title: "General Settings", headerImage: "GeneralSettings.png"})
        const flick = page.flickable
        tryVerify(() => page.scrollEnabled)
        verify(flick.interactive)
        tryVerify(() => findChild(page, "card19") !== null)
        const last = findChild(page, "card19")
        for (let turn = 0; turn < 200 && !flick.atYEnd; ++turn)
            mouseWheel(page, data.width / 2, data.height / 2, 0, -120)
        tryVerify(() => flick.atYEnd, 5000)
        const lastRect = last.mapToItem(page, 0, 0, last.width, last.height)
        verify(lastRect.y >= 0)
        verify(lastRect.y + lastRect.height <= data.height, "last card ends at " + (lastRect.y + lastRect.height))
        // The page's whole room under its content shows at the end, not the room less the
        // column's top margin.
        fuzzyCompare(data.height - (lastRect.y + lastRect.height), 50, 1)

        const handle = findChild(page, "pageScrollHandle")
        verify(handle.visible)
        const handleRect = handle.mapToItem(page, 0, 0, handle.width, handle.height)
        compare(handleRect.width, 8)
        verify(handleRect.x >= data.width - 36, "handle starts at " + handleRect.x)
        verify(handleRect.x + handleRect.width <= data.width - 13 + 0.5)
        verify(lastRect.x + lastRect.width <= handleRect.x)
    }

    function test_shortPageDoesNotScroll() {
        const page = makePage(longPageComponent, sizes_data()[1], {title: "PC boost", rows: 2})
        verify(!page.scrollEnabled)
        verify(!page.flickable.interactive)
        compare(findChild(page, "pageScrollBar").policy, ScrollBar.AlwaysOff)
        // More cards than fit turn scrolling on.
        page.rows = 12
        tryVerify(() => page.scrollEnabled)
    }

    function test_scrollSwitchReturnsToTop() {
        const page = makePage(pageComponent, sizes_data()[0], {title: "Profile"})
        const filler = createTemporaryQmlObject("import QtQuick; Rectangle { width: 10; height: 3000 }", page)
        page.content = [filler]
        const bar = findChild(page, "pageScrollBar")
        compare(bar.policy, ScrollBar.AlwaysOn)
        page.flickable.contentY = 500
        page.scrollEnabled = false
        compare(page.flickable.contentY, 0)
        verify(!page.flickable.interactive)
        compare(bar.policy, ScrollBar.AlwaysOff)
        page.flickable.contentY = 300
        page.scrollEnabled = true
        compare(page.flickable.contentY, 0)
        verify(page.flickable.interactive)
    }

    function test_headerItems() {
        const buttons = createTemporaryQmlObject("import QtQuick; Rectangle { objectName: 'pageButton'; width: 120; height: 30 }", testCase)
        const page = makePage(pageComponent, sizes_data()[0],
                              {title: "Community Servers", newFeature: true, isSubpage: true, headerButtons: buttons})
        const arrow = findChild(page, "pageBackArrow")
        verify(arrow && arrow.visible)
        compare(arrow.font.pixelSize, 16)
        let pressed = 0
        page.backButtonClicked.connect(() => pressed += 1)
        mouseClick(arrow)
        mouseClick(arrow)
        compare(pressed, 2)
        compare(page.title, "Community Servers")

        const badge = findChild(page, "pageNewBadge")
        verify(badge && badge.visible)
        // As wide as its text and 16 more (the layout rounds to whole pixels).
        fuzzyCompare(badge.width, badge.children[0].implicitWidth + 16, 1)
        compare(findChild(page, "pageGameIcon"), null)

        // The page's buttons end at the header's right edge, which is the content's.
        const header = findChild(page, "pageHeader")
        const right = buttons.mapToItem(header, buttons.width, 0).x
        compare(right, header.width)

        page.subpageGameIcon = "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png"
        tryVerify(() => findChild(page, "pageGameIcon") !== null)
        compare(findChild(page, "pageGameIcon").width, 40)
    }

    function test_missingBannerLeavesHead() {
        const page = makePage(pageComponent, sizes_data()[0], {title: "Profile", headerImage: "NoSuch.png"})
        const banner = findChild(page, "pageBanner")
        tryCompare(banner, "status", Image.Error)
        compare(findChild(page, "pageBannerLoader").height, 195)
        verify(findChild(page, "pageTitle").visible)
    }
}

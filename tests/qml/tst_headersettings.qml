import QtQuick
import QtQuick.Window
import QtTest
import quorvan

// The settings header: the picture gives its height, the title and description keep to the
// left half of it, 44 x scale in, and only the profile page shows the address.
TestCase {
    id: testCase
    name: "HeaderSettings"
    when: windowShown

    Component {
        id: headerWindow
        Window {
            property alias header: header
            width: 1000
            height: 400
            visible: true
            HeaderSettings {
                id: header
                pageTitle: "Title"
                pageDescription: "A description long enough to wrap over the left half of the banner, twice over and more."
                sourceImage: "qrc:/qt/qml/quorvan/content/assets/images/communityServers/connections.png"
            }
        }
    }

    function cleanup() {
        Theme.scale = 1
        ProfileController.reset()
    }

    function test_layout_data() {
        return [{tag: "large", scale: 1, page: "", email: false},
                {tag: "compact", scale: 0.75, page: "", email: false},
                {tag: "profile", scale: 1, page: "profile", email: true}]
    }
    function test_layout(data) {
        failOnWarning(/^(?!This plugin does not support propagateSizeHints)/)
        Theme.scale = data.scale
        ProfileController.email = "someone@example.test"
        const window = createTemporaryObject(headerWindow, testCase)
        const header = window.header
        header.page = data.page
        waitForRendering(header)
        compare(header.implicitHeight, 352, "as high as its picture")
        const row = findChild(header, "headerTitleRow")
        compare(row.x, 44 * data.scale)
        const description = findChild(header, "headerDescription")
        const half = (row.width - row.spacing) / 2
        verify(Math.abs(description.width - half) <= 1, "the left half of the row: " + description.width + ", not " + half)
        verify(description.lineCount > 1, "wraps within it")
        compare(findChild(header, "headerTitle").font.pixelSize, Math.round(30 * data.scale))
        compare(findChild(header, "headerEmailRow").visible, data.email)
        compare(findChild(header, "headerEmail").text, "someone@example.test")
    }
}

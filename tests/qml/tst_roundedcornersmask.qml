import QtQuick
import QtTest
import quorvan

// The rounded-corners effect: its mask is a rounded rectangle of the effect's own size, which the
// layer gives the masked item's, and follows every change of size and radius.
TestCase {
    id: testCase
    name: "RoundedCornersMask"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: effectComponent
        RoundedCornersMask {
            width: 120
            height: 80
            radius: 6
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_maskFollowsTheEffect() {
        const effect = createTemporaryObject(effectComponent, testCase)
        const corners = findChild(effect, "roundedCorners")
        verify(corners)
        compare(effect.maskSource, corners)
        compare([corners.width, corners.height, corners.radius], [120, 80, 6])
        verify(!corners.visible, "only the mask's texture is drawn")
        verify(corners.layer.enabled && corners.layer.smooth)
        effect.width = 300
        effect.height = 50
        effect.radius = 20
        effect.smoothEdges = false
        compare([corners.width, corners.height, corners.radius], [300, 50, 20])
        verify(!corners.layer.smooth)
    }
}

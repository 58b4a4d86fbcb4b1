import QtQuick
import QtTest
import quorvan

// The switch stands at the line's start with its label after it, and its knob slides towards the
// line's end when on: to the right in a left-to-right window, to the left in a mirrored one.
TestCase {
    id: testCase
    name: "ToggleSwitch"
    when: windowShown
    width: 400
    height: 100

    WindowStandIn { id: main }

    Component {
        id: row
        Item {
            property alias toggle: toggle
            width: 300
            height: 40
            LayoutMirroring.enabled: Theme.rightToLeft
            LayoutMirroring.childrenInherit: true
            ToggleSwitch { id: toggle; width: 300; height: 40; message: "Quorvan" }
        }
    }

    property string languageBefore
    Component.onCompleted: languageBefore = Qt.uiLanguage
    function cleanup() { Qt.uiLanguage = languageBefore }

    function test_knob_data() {
        return [
            {"tag": "left to right, off", "language": "en_US", "checked": false, "trackAtRight": false, "knobAtRight": false},
            {"tag": "left to right, on", "language": "en_US", "checked": true, "trackAtRight": false, "knobAtRight": true},
            {"tag": "mirrored, off", "language": "ar_SA", "checked": false, "trackAtRight": true, "knobAtRight": true},
            {"tag": "mirrored, on", "language": "ar_SA", "checked": true, "trackAtRight": true, "knobAtRight": false},
        ]
    }
    function test_knob(data) {
        Qt.uiLanguage = data.language
        const item = createTemporaryObject(row, testCase)
        item.toggle.isChecked = data.checked
        const track = findChild(item.toggle, "toggleTrack")
        const knob = findChild(item.toggle, "toggleKnob")
        tryCompare(knob, "x", data.knobAtRight ? track.width - knob.width - 2 : 2)
        compare(track.x > item.width / 2, data.trackAtRight)
        // The label stands clear of the switch.
        const label = findChild(item.toggle, "toggleLabel")
        const words = label.mapToItem(item, data.trackAtRight ? label.width - label.rightPadding - label.contentWidth
                                                              : label.leftPadding, 0).x
        const trackX = track.mapToItem(item, 0, 0).x
        verify(data.trackAtRight ? words + label.contentWidth <= trackX : words >= trackX + track.width,
               "the label beside the switch")
    }
}

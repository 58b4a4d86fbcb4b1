import QtQuick
import QtQuick.Layouts
import quorvan

// The onboarding's list of steps with a marker at the current one, and on the last step the
// "Don't show again" box. It reports clicks; the modal moves the step.
Rectangle {
    id: descriptionLeftOnboarding

    property int stackIndex: 0
    property alias checkboxComponent: checkboxComponent

    signal changePage(int index)

    color: Theme.input

    ColumnLayout {
        id: stepsColumn
        width: parent.width
        height: 0.6 * parent.height
        spacing: Theme.spaceNormal
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceLoose

        Text {
            id: analyzerIntroTitle
            objectName: "analyzerIntroTitle"
            readonly property real fullSize: Theme.fontDisplay * main.resizeAspectRatio
            // The widest word at the full size: wrapping takes care of the rest.
            readonly property real widestWord: {
                let widest = 0
                // Read so that the width follows the metrics' font once it is set.
                if (titleMetrics.font.pixelSize !== fullSize)
                    return 0
                for (const word of text.split(/\s+/))
                    widest = Math.max(widest, titleMetrics.advanceWidth(word))
                return widest
            }
            text: qsTr("Discover the Network Analyzer")
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            // A word longer than the column (German's "Netzwerkanalyse") takes the largest size
            // that fits it instead of running under the picture beside it; a title whose words
            // all fit keeps the full size.
            font.pixelSize: widestWord > width && width > 0
                            ? Math.max(Theme.fontBody, Math.floor(fullSize * width / widestWord))
                            : fullSize
            color: Theme.textLight
            Layout.topMargin: Theme.spaceLoose
            Layout.bottomMargin: Theme.spaceNormal
            Layout.preferredWidth: 0.8 * stepsColumn.width

            FontMetrics {
                id: titleMetrics
                font: Qt.font({"family": Theme.fontFamily, "pixelSize": analyzerIntroTitle.fullSize})
            }
        }
        Repeater {
            model: [qsTr("Get to know"), qsTr("Scanner"), qsTr("Real-time"), qsTr("Ping check")]
            delegate: AnalyzerIntroNote {
                id: stepRow
                required property string modelData
                required property int index
                property bool selected: index === descriptionLeftOnboarding.stackIndex
                objectName: "step" + index
                text: modelData
                color: selected ? Theme.textLight : Theme.textMuted
                Layout.fillWidth: true
                Layout.topMargin: index < 2 ? Theme.spaceInset : 0
                clickable: true
                onClicked: descriptionLeftOnboarding.changePage(stepRow.index)

                Rectangle {
                    objectName: "marker"
                    visible: stepRow.selected
                    anchors.right: parent.left
                    anchors.rightMargin: Theme.spaceSmall
                    anchors.top: parent.top
                    width: Math.max(2 * main.resizeAspectRatio, 1)
                    height: stepRow.font.pixelSize
                    color: stepRow.color
                }
            }
        }
    }

    CheckBoxComponent {
        id: checkboxComponent
        objectName: "checkboxComponent"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.spaceLoose
        anchors.bottomMargin: Theme.spaceLoose
        textColor: String(Theme.textMuted)
        font.pixelSize: Theme.fontBody
        autoToggle: false
        checked: true
        visible: descriptionLeftOnboarding.stackIndex === 3
        onClickedImpl: checked = !checked

        AnalyzerIntroNote {
            objectName: "dontShowAgain"
            text: qsTr("Don't show again")
            width: 0.75 * descriptionLeftOnboarding.width
            anchors.left: parent.right
            anchors.leftMargin: Theme.spaceSmall
            anchors.top: parent.top
            clickable: true
            onClicked: checkboxComponent.checked = !checkboxComponent.checked
        }
    }
}

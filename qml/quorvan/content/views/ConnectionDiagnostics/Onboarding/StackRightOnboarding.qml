import QtQuick
import QtQuick.Layouts
import quorvan

// One page per onboarding step: the step's picture in the interface language above its two
// paragraphs. The highlighted words are styled text in the theme's light colour.
StackLayout {
    id: stack

    readonly property string light: Theme.markupLight
    property var networkAnalyzerData: [
        {"subject": "get_to_know_", "textAux": [
            qsTr("See how <font color='%1'> your connection </font> performs <font color='%1'>without Quorvan.</font>").arg(light),
            qsTr("Move forward to <font color='%1'>discover </font> the issues <font color='%1'>we can help you </font> identify with our <font color='%1'>three powerful tools </font> for <font color='%1'>free.</font>").arg(light)]},
        {"subject": "scanner_", "textAux": [
            qsTr("Not sure what's <font color='%1'>slowing down</font> your <font color='%1'>internet?</font>").arg(light),
            qsTr("Lost in <font color='%1'>technical details </font>trying to <font color='%1'>understand your connection</font>?").arg(light)]},
        {"subject": "real_time_", "textAux": [
            qsTr("Can your <font color='%1'>internet </font> plan <font color='%1'>keep up with your\u00a0gaming </font>?").arg(light),
            qsTr("Not sure <font color='%1'>what affects </font> your connection <font color='%1'> in different\u00a0activities</font>?").arg(light)]},
        {"subject": "ping_check_", "textAux": [
            qsTr("Tired of <font color='%1'>joining servers </font> only <font color='%1'>to find the ping high later </font>?").arg(light),
            qsTr("Trying <font color='%1'>multiple servers </font> just to find the <font color='%1'>best ping </font>?").arg(light)]}
    ]

    function changePage(index) {
        currentIndex = index
    }

    Repeater {
        model: stack.networkAnalyzerData
        // A positioner, not a layout: the wrapped paragraphs' heights follow the page's width.
        delegate: Column {
            id: page
            required property var modelData
            required property int index
            objectName: "onboardingPage" + index
            spacing: 30 * main.resizeAspectRatio

            Image {
                objectName: "onboardingPicture"
                // Drawn in every language of the window (scripts/makeanalyzerpictures.py).
                source: "qrc:/qt/qml/quorvan/content/assets/images/diagnosticOnboarding/" + page.modelData.subject
                        + AppController.applicationLanguage + ".png"
                fillMode: Image.PreserveAspectFit
                width: page.width
                // Smaller where the paragraphs need the room (tall Arabic lines in the compact
                // window): they end above the footer.
                height: page.height > 0 ? Math.max(0, Math.min(237 * main.resizeAspectRatio,
                                                               page.height - texts.height - page.spacing))
                                        : 237 * main.resizeAspectRatio
            }
            Column {
                id: texts
                width: page.width
                spacing: page.spacing

                Repeater {
                    model: page.modelData.textAux
                    delegate: Text {
                        id: paragraph
                        required property string modelData
                        objectName: "paragraph"
                        // A blank before the closing question mark would let the mark wrap onto
                        // a line of its own: before the Latin one it is drawn as a no-break
                        // space. Arabic writes "؟" against its word, and a line breaks after a
                        // no-break space too where the mark would end it just past the width:
                        // there the blank goes.
                        text: modelData.replace(/ (<\/font>)?\u061f$/, "$1\u061f").replace(/ (<\/font>)?\?$/, "\u00a0$1?")
                        textFormat: Text.AutoText
                        wrapMode: Text.WordWrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(Theme.fontLarge * main.resizeAspectRatio, Theme.fontBody)
                        color: Theme.textMuted
                        // A column places its children by their x alone: mirrored, the block
                        // keeps its 30 from the step list on the page's right.
                        x: page.LayoutMirroring.enabled ? page.width - width - 30 : 30
                        width: 0.76 * page.width

                        Rectangle {
                            width: 4
                            height: 4
                            radius: 10
                            color: paragraph.color
                            anchors.right: parent.left
                            anchors.rightMargin: Theme.spaceSmall
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}

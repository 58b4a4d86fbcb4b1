import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The satisfaction survey: a header that folds the panel, three faces, an optional comment and
// the footer that sends the answer. Its loader `popOverCSAT` in the main window holds what
// outlives one showing (the connection, folded or not, the answer given); everything chosen
// here lives as long as this instance. The answer goes through ProfileController, so the
// account's token stays in C++.
Column {
    id: root
    objectName: "popOverCSATRoot"

    property bool commentFieldOpen: false
    // The report under way (0: none) and the score it carries, which is what gets recorded.
    property int pendingRequest: 0
    property int sentScore: 0

    // The footer's buttons.
    component FooterButton: Button {
        leftPadding: 14
        rightPadding: 14
        Layout.preferredHeight: 32
        Layout.alignment: Qt.AlignRight

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    readonly property string imagesFolder: "qrc:/qt/qml/quorvan/content/assets/images/popOverCSAT/"
    // The three ratings in order: the rating sent is the position plus 1.
    readonly property var ratingModel: [
        {imgDefault: "bad.png", imgHover: "bad_hover.png", imgSelected: "bad_selected.png", btnText: qsTr("Bad")},
        {imgDefault: "regular.png", imgHover: "regular_hover.png", imgSelected: "regular_selected.png", btnText: qsTr("Regular")},
        {imgDefault: "great.png", imgHover: "great_hover.png", imgSelected: "great_selected.png", btnText: qsTr("Great")},
    ]

    width: 430
    spacing: popOverCSAT.expanded ? -10 : 0

    Behavior on spacing {
        NumberAnimation { duration: 400; easing.type: Easing.Linear }
    }

    populate: Transition {
        NumberAnimation { property: "y"; from: main.height; duration: 200; easing.type: Easing.OutBounce }
    }

    Connections {
        target: ProfileController
        // A reply to another showing's report is not this one's to record.
        function onCsatReportFinished(request, delivered, status) {
            if (request !== root.pendingRequest)
                return
            root.pendingRequest = 0
            if (!delivered) {
                sendButton.enabled = true
                return
            }
            const score = root.sentScore
            const connection = popOverCSAT.connectionId
            popOverCSAT.openCSAT = false
            popOverCSAT.answered = true
            popOverCSAT.answeredConnectionId = connection
            popOverCSAT.chosenRating = score
        }
    }

    // Keeps a comment at 200 UTF-16 units: what was typed or pasted just before the cursor is cut,
    // and never half of a surrogate pair.
    function limitFeedback() {
        const limit = 200
        if (feedbackText.length <= limit)
            return
        let end = feedbackText.cursorPosition
        let start = end - (feedbackText.length - limit)
        // A text set as a whole, with the cursor before the excess: its first 200 stay.
        if (start < 0) {
            start = limit
            end = feedbackText.length
        }
        const text = feedbackText.text
        const code = index => text.charCodeAt(index)
        if (start > 0 && code(start) >= 0xDC00 && code(start) <= 0xDFFF && code(start - 1) >= 0xD800 && code(start - 1) <= 0xDBFF)
            start -= 1
        feedbackText.remove(start, end)
    }

    function submit() {
        AppController.dontShowCsat = checkboxComponent.checked
        sendButton.enabled = false
        root.sentScore = evaluationButtonsGroup.selectedButtonIndex + 1
        root.pendingRequest = ProfileController.sendCsatReport(String(popOverCSAT.connectionId), root.sentScore,
                                                               feedbackText.text)
    }

    Rectangle {
        id: headerBar
        objectName: "popOverCSATHeader"
        width: root.width
        height: 72
        radius: Theme.radiusRow
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.1; color: Theme.border }
            GradientStop { position: 1; color: Theme.bar }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceFrame
            anchors.rightMargin: Theme.spaceFrame
            spacing: 0

            Item {
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                Layout.alignment: Qt.AlignVCenter

                AppIcon {
                    objectName: "popOverCSATIcon"
                    anchors.fill: parent
                    iconSource: popOverCSAT.appIcon
                }
            }
            Text {
                id: textRate
                objectName: "textRate"
                text: qsTr("Rate your connection")
                color: Theme.white
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.weight: 700
                wrapMode: Text.WordWrap
                Layout.leftMargin: 12
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: implicitWidth
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                id: chevron
                objectName: "popOverCSATChevron"
                text: "\uf077"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontTitle
                color: Theme.textLight
                Layout.alignment: Qt.AlignVCenter
                rotation: popOverCSAT.expanded ? 180 : 0

                Behavior on rotation {
                    NumberAnimation { duration: 200; easing.type: Easing.Linear }
                }
            }
        }

        // No wheel handler: a wheel over the header goes on to the page beneath.
        MouseArea {
            objectName: "popOverCSATHeaderArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: popOverCSAT.expanded = !popOverCSAT.expanded
        }
    }

    Rectangle {
        id: body
        objectName: "popOverCSATBody"
        width: root.width
        height: !popOverCSAT.expanded ? 0 : (root.commentFieldOpen ? 368 : 283)
        opacity: popOverCSAT.expanded ? 1 : 0
        radius: Theme.radiusRow
        gradient: Gradient {
            GradientStop { position: 0.1; color: Theme.bar }
            GradientStop { position: 1; color: Theme.input }
        }

        Behavior on height {
            NumberAnimation { duration: 400; easing.type: Easing.OutBack }
        }
        Behavior on opacity {
            NumberAnimation { duration: 400; easing.type: Easing.Linear }
        }

        // Keeps clicks, wheels and hovering over the body's empty places from what lies beneath.
        MouseArea {
            id: popoverMouseArea
            objectName: "popoverMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            propagateComposedEvents: false
            preventStealing: true
            onClicked: mouse => mouse.accepted = true
            onWheel: wheel => wheel.accepted = true
        }

        Rectangle {
            width: parent.width
            height: 1
            anchors.top: parent.top
            color: Theme.track
        }

        ColumnLayout {
            id: contentColumn
            objectName: "popOverCSATContent"
            anchors.fill: parent
            anchors.topMargin: Theme.spaceFrame
            spacing: 0
            visible: body.height > 0

            Item {
                Layout.preferredHeight: 10
            }

            ButtonGroup {
                id: evaluationButtonsGroup
                objectName: "evaluationButtonsGroup"
                property int selectedButtonIndex: 0
                exclusive: true
            }


            RowLayout {
                id: evaluationButtons
                objectName: "evaluationButtons"
                Layout.preferredHeight: 80
                Layout.fillWidth: true
                Layout.leftMargin: 50
                Layout.rightMargin: 50
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spaceWide

                // A fixed model: the repeater's delegates never change after creation.
                Repeater {
                    model: root.ratingModel

                    ToolButton {
                        id: rateEmojiButton
                        objectName: "rateEmojiButton" + index
                        required property int index
                        required property var modelData
                        checkable: true
                        ButtonGroup.group: evaluationButtonsGroup
                        Layout.preferredHeight: 80
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignHCenter
                        onCheckedChanged: {
                            if (checked)
                                evaluationButtonsGroup.selectedButtonIndex = index
                        }

                        background: Rectangle {
                            objectName: "rateEmojiBackground"
                            color: Theme.border
                            radius: Theme.radiusRow
                            opacity: rateEmojiButton.pressed ? 0.6 : (rateEmojiButton.checked || rateEmojiButton.hovered ? 1 : 0)
                            Behavior on opacity {
                                NumberAnimation { duration: 50 }
                            }
                        }
                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                        contentItem: Item {
                            ColumnLayout {
                                anchors.fill: parent
                                anchors.margins: Theme.spaceCompact
                                spacing: Theme.spaceCompact
                                Image {
                                    objectName: "rateEmojiImage"
                                    source: root.imagesFolder + (rateEmojiButton.checked ? rateEmojiButton.modelData.imgSelected
                                                                 : rateEmojiButton.hovered ? rateEmojiButton.modelData.imgHover
                                                                 : rateEmojiButton.modelData.imgDefault)
                                    sourceSize.width: 40
                                    sourceSize.height: 40
                                    Layout.alignment: Qt.AlignHCenter
                                }
                                Text {
                                    text: rateEmojiButton.modelData.btnText
                                    color: Theme.textLight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    font.weight: 500
                                    Layout.alignment: Qt.AlignHCenter
                                }
                            }
                        }
                    }
                }
            }

            Item {
                Layout.preferredHeight: 16
            }

            Flickable {
                id: csatTextAreaFlickable
                objectName: "csatTextAreaFlickable"
                clip: true
                Layout.preferredHeight: root.commentFieldOpen ? 88 : 0
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                TextArea.flickable: TextArea {
                    id: feedbackText
                    objectName: "feedbackText"
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    clip: true
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 8
                    bottomPadding: 8
                    verticalAlignment: TextEdit.AlignTop
                    background: Rectangle {
                        color: Theme.panel
                        radius: Theme.radiusRow
                        border.width: 1
                        border.color: Theme.track
                    }
                    onTextChanged: root.limitFeedback()

                    Text {
                        id: innerPlaceholderText
                        objectName: "innerPlaceholderText"
                        anchors.fill: parent
                        anchors.leftMargin: feedbackText.leftPadding
                        anchors.rightMargin: feedbackText.rightPadding
                        anchors.topMargin: feedbackText.topPadding
                        anchors.bottomMargin: feedbackText.bottomPadding
                        text: qsTr("Help us understand your choice! Tell us your reasons. Your feedback is important!")
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        lineHeight: 24
                        lineHeightMode: Text.FixedHeight
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignTop
                        wrapMode: feedbackText.wrapMode
                        clip: true
                        visible: feedbackText.text.length === 0 && !feedbackText.activeFocus
                    }
                }
            }

            Text {
                id: letterCount
                objectName: "letterCount"
                text: feedbackText.length + "/200"
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 32
                Layout.topMargin: Theme.spaceTight
                opacity: root.commentFieldOpen ? 1 : 0
                Behavior on opacity {
                    NumberAnimation { duration: 200 }
                }
            }

            ToolButton {
                id: addCommentButton
                objectName: "addCommentButton"
                flat: true
                font.family: Theme.fontFamily
                Layout.preferredHeight: 32
                // The glyph, the text and 21 around them: the row holds 9 before and 10 between.
                Layout.preferredWidth: implicitContentWidth + 2
                leftPadding: 0
                rightPadding: 0
                Layout.leftMargin: 32
                Layout.topMargin: -8
                onClicked: {
                    feedbackText.clear()
                    root.commentFieldOpen = !root.commentFieldOpen
                }

                background: Rectangle {
                    color: Theme.border
                    radius: Theme.radiusRow
                    opacity: addCommentButton.pressed ? 0.6 : (addCommentButton.hovered ? 1 : 0)
                    Behavior on opacity {
                        NumberAnimation { duration: 50 }
                    }
                }
                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
                contentItem: Row {
                    leftPadding: 9
                    spacing: Theme.spaceNormal
                    Text {
                        objectName: "commentIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.commentFieldOpen ? "\uf1f8" : "\uf067"
                        color: Theme.textMuted
                        font.family: main.fontAwesome
                        font.pixelSize: Theme.fontLarge
                    }
                    Text {
                        objectName: "commentText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.commentFieldOpen ? qsTr("Remove comment") : qsTr("Add comment")
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: 600
                    }
                }
            }

            Item {
                Layout.preferredHeight: 16
            }

            Rectangle {
                color: Theme.track
                Layout.preferredHeight: 1
                Layout.fillWidth: true
            }

            RowLayout {
                Layout.preferredHeight: 72
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                spacing: Theme.spaceCompact

                CheckBoxComponent {
                    id: checkboxComponent
                    objectName: "checkboxComponent"
                    width: 16
                    height: 16
                    textColor: String(Theme.textMuted)
                    font.pixelSize: Theme.fontBody
                    autoToggle: false
                    checked: false
                    onClickedImpl: checkboxComponent.checked = !checkboxComponent.checked

                    Text {
                        id: dontShowText
                        objectName: "dontShowText"
                        anchors.left: parent.right
                        anchors.leftMargin: Theme.spaceCompact
                        text: qsTr("Don't show again")
                        wrapMode: Text.WordWrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        color: Theme.textMuted

                        MouseArea {
                            objectName: "dontShowArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: checkboxComponent.checked = !checkboxComponent.checked
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
                FooterButton {
                    id: closeButton
                    objectName: "closeButton"
                    // A report under way goes on; its reply finds no showing to record in.
                    onClicked: popOverCSAT.openCSAT = false
                    background: Rectangle {
                        color: Theme.transparent
                        border.width: 1
                        border.color: Theme.track
                        radius: Theme.radiusRow
                        opacity: closeButton.pressed ? 0.6 : 1
                    }
                    contentItem: FooterButtonFace {
                        objectName: "closeButtonText"
                        button: closeButton
                        text: qsTr("Close")
                    }
                }
                FooterButton {
                    id: sendButton
                    objectName: "sendButton"
                    enabled: evaluationButtonsGroup.checkedButton !== null
                    onClicked: root.submit()
                    background: Rectangle {
                        objectName: "sendButtonBackground"
                        radius: Theme.radiusRow
                        color: sendButton.enabled ? Theme.primary : Theme.highlight
                        opacity: sendButton.pressed ? 0.4 : 1
                        Behavior on opacity {
                            NumberAnimation { duration: 100 }
                        }
                    }
                    contentItem: FooterButtonFace {
                        objectName: "sendButtonText"
                        button: sendButton
                        text: qsTr("Submit")
                    }
                }
            }
        }
    }
}

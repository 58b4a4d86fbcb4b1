import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The page navigator: Previous, a window of at most maxDisplayedPages page numbers with "..."
// jumps to the first and the last page while pages lie hidden on that side, and Next. Pages
// count from 1; every navigation rewrites currentPage.
Item {
    id: pagination

    property int currentPage: 0
    property int totalPages: 0
    property int maxDisplayedPages: 0
    property bool showEllipsis: totalPages > maxDisplayedPages
    property int startIndex: 0

    readonly property bool wide: Window.width >= 800
    readonly property int shownPages: Math.max(0, Math.min(totalPages - startIndex, maxDisplayedPages))

    // Previous and Next: an arrow before or after the label, both dimmed at the end the button
    // leads to; a click on the arrow counts as the button's.
    component StepButton: Button {
        id: step

        required property bool atEnd
        required property string labelName
        property string leadingArrow: ""
        property string trailingArrow: ""
        property real arrowPixelSize

        Layout.alignment: Qt.AlignVCenter
        background: Rectangle {
            color: Theme.transparent
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        contentItem: RowLayout {
            spacing: Theme.spaceSmall

            StepArrow {
                button: step
                text: step.leadingArrow
            }
            Text {
                objectName: step.labelName
                text: step.text
                font.weight: 600
                color: step.atEnd ? Theme.track : Theme.textLight
            }
            StepArrow {
                button: step
                text: step.trailingArrow
            }
        }
    }
    component StepArrow: Text {
        id: arrow

        required property StepButton button

        visible: text !== ""
        font.family: Theme.iconFont
        font.pixelSize: button.arrowPixelSize
        color: button.atEnd ? Theme.track : Theme.textLight
        Layout.alignment: Qt.AlignVCenter

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: arrow.button.clicked()
        }
    }
    // The jumps to the first and the last page.
    component EllipsisButton: ToolButton {
        contentItem: Text {
            text: "..."
            color: Theme.track
            font.weight: 600
        }
        background: Rectangle {
            color: Theme.transparent
        }
    }

    function updateStartIndex() {
        if (currentPage > totalPages - maxDisplayedPages + 1)
            startIndex = Math.max(0, totalPages - maxDisplayedPages)
        else if (currentPage > startIndex + maxDisplayedPages)
            startIndex = currentPage - 1
        else if (currentPage <= startIndex)
            startIndex = currentPage - 1
    }
    function previousPage() {
        if (currentPage > 1) {
            currentPage -= 1
            updateStartIndex()
        }
    }
    function nextPage() {
        if (currentPage < totalPages) {
            currentPage += 1
            updateStartIndex()
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.spaceNormal

        StepButton {
            id: previousButton
            objectName: "previousButton"
            atEnd: pagination.currentPage === 1
            enabled: pagination.currentPage > 1
            labelName: "previousLabel"
            text: qsTr("Previous")
            leadingArrow: Theme.directional("\uf060")
            arrowPixelSize: Theme.fontHeading * Theme.scale
            onClicked: pagination.previousPage()
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: childrenRect.height

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            // A positioner, not a layout: the page buttons come and go with the window.
            Row {
                id: strip
                objectName: "pageStrip"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: pagination.Window.width <= 800 ? Theme.spaceInset : 25

                EllipsisButton {
                    objectName: "leadingEllipsis"
                    visible: pagination.wide && pagination.showEllipsis && pagination.startIndex > 0
                    onClicked: {
                        pagination.currentPage = 1
                        pagination.updateStartIndex()
                    }
                }
                Repeater {
                    id: pages
                    objectName: "pageButtons"
                    model: pagination.shownPages

                    Button {
                        id: pageButtonContent
                        required property int index
                        readonly property int page: pagination.startIndex + index + 1
                        width: 30
                        height: 30
                        text: String(page)
                        enabled: page !== pagination.currentPage
                        onClicked: pagination.currentPage = page
                        background: Rectangle {
                            width: 30
                            height: 30
                            radius: Theme.radiusSmall
                            color: pageButtonContent.page === pagination.currentPage ? Theme.accent : Theme.transparent
                        }
                        contentItem: Text {
                            text: pageButtonContent.page
                            font.weight: 600
                            color: pageButtonContent.page === pagination.currentPage ? Theme.textLight : Theme.track
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
                EllipsisButton {
                    objectName: "trailingEllipsis"
                    visible: pagination.wide && pagination.showEllipsis
                             && pagination.startIndex + pagination.maxDisplayedPages < pagination.totalPages
                    onClicked: {
                        pagination.currentPage = pagination.totalPages
                        pagination.updateStartIndex()
                    }
                }
            }
        }

        StepButton {
            id: nextButton
            objectName: "nextButton"
            atEnd: pagination.currentPage === pagination.totalPages
            enabled: pagination.currentPage < pagination.totalPages
            labelName: "nextLabel"
            text: qsTr("Next")
            trailingArrow: Theme.directional("\uf061")
            arrowPixelSize: Math.max(Theme.fontLarge * Theme.scale, Theme.fontBody)
            onClicked: pagination.nextPage()
        }
    }
}

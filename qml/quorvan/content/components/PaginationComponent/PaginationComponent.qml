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

        Button {
            id: previousButton
            objectName: "previousButton"
            Layout.alignment: Qt.AlignVCenter
            enabled: pagination.currentPage > 1
            onClicked: pagination.previousPage()
            background: Rectangle {
                color: Theme.transparent
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            contentItem: RowLayout {
                spacing: Theme.spaceSmall

                Text {
                    text: Theme.directional("\uf060")
                    font.family: Theme.iconFont
                    font.pixelSize: Theme.fontHeading * Theme.scale
                    color: pagination.currentPage === 1 ? Theme.track : Theme.textLight
                    Layout.alignment: Qt.AlignVCenter | Qt.AlignHCenter

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: pagination.previousPage()
                    }
                }
                Text {
                    objectName: "previousLabel"
                    text: qsTr("Previous")
                    font.weight: 600
                    color: pagination.currentPage === 1 ? Theme.track : Theme.textLight
                }
            }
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

                ToolButton {
                    objectName: "leadingEllipsis"
                    visible: pagination.wide && pagination.showEllipsis && pagination.startIndex > 0
                    contentItem: Text {
                        text: "..."
                        color: Theme.track
                        font.weight: 600
                    }
                    background: Rectangle {
                        color: Theme.transparent
                    }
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
                ToolButton {
                    objectName: "trailingEllipsis"
                    visible: pagination.wide && pagination.showEllipsis
                             && pagination.startIndex + pagination.maxDisplayedPages < pagination.totalPages
                    contentItem: Text {
                        text: "..."
                        color: Theme.track
                        font.weight: 600
                    }
                    background: Rectangle {
                        color: Theme.transparent
                    }
                    onClicked: {
                        pagination.currentPage = pagination.totalPages
                        pagination.updateStartIndex()
                    }
                }
            }
        }

        Button {
            id: nextButton
            objectName: "nextButton"
            Layout.alignment: Qt.AlignVCenter
            enabled: pagination.currentPage < pagination.totalPages
            onClicked: pagination.nextPage()
            background: Rectangle {
                color: Theme.transparent
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
            contentItem: RowLayout {
                spacing: Theme.spaceSmall

                Text {
                    objectName: "nextLabel"
                    text: qsTr("Next")
                    font.weight: 600
                    color: pagination.currentPage === pagination.totalPages ? Theme.track : Theme.textLight
                }
                Text {
                    text: Theme.directional("\uf061")
                    font.family: Theme.iconFont
                    font.pixelSize: Math.max(Theme.fontLarge * Theme.scale, Theme.fontBody)
                    color: pagination.currentPage === pagination.totalPages ? Theme.track : Theme.textLight
                    enabled: pagination.currentPage < pagination.totalPages
                    Layout.alignment: Qt.AlignVCenter

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: pagination.nextPage()
                    }
                }
            }
        }
    }
}

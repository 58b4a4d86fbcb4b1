import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// A titled row of game cards that scrolls sideways, stepped by two arrows; a card opens its
// game's page.
Item {
    id: dynamicCarousel

    property var listViewModel: []
    property int itemDelegateWidth: 0
    property int itemDelegateHeight: 0
    property string carouselTitle: ""
    property string carouselType: ""
    property bool isErrorMode: false

    function openGame(row) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage",
                             {"appId": row.id, "gameName": row.name, "gameIcon": row.icon,
                              "category": Scripts.categoryLabel(row.category)})
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0

        HomeSectionTitle {
            objectName: "carouselTitle"
            text: dynamicCarousel.carouselTitle
        }

        RowLayout {
            Layout.topMargin: Theme.spaceLoose
            Layout.preferredWidth: column.width
            Layout.preferredHeight: column.height
            visible: !dynamicCarousel.isErrorMode

            ListView {
                id: carousel
                objectName: "carousel"
                orientation: ListView.Horizontal
                clip: true
                spacing: 19
                Layout.fillWidth: true
                Layout.preferredHeight: dynamicCarousel.itemDelegateHeight
                model: dynamicCarousel.listViewModel

                delegate: Rectangle {
                    id: carouselDelegate
                    required property var model
                    required property int index
                    width: dynamicCarousel.itemDelegateWidth
                    height: carousel.height
                    radius: Theme.radiusRow
                    color: Theme.bar

                    MouseArea {
                        objectName: "carouselCardArea"
                        anchors.fill: parent
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                        onClicked: {
                            if (dynamicCarousel.carouselType === "latestAdded")
                                AppController.trackApp("home_latestaddedapp_click", carouselDelegate.model.id)
                            carousel.currentIndex = carouselDelegate.index
                            dynamicCarousel.openGame(carouselDelegate.model)
                        }
                    }

                    Item {
                        anchors.fill: parent
                        anchors.margins: Theme.spaceInset
                        visible: dynamicCarousel.carouselType !== "gameplays"

                        RowLayout {
                            AppIcon {
                                objectName: "gameImage"
                                iconSource: carouselDelegate.model.icon === null || carouselDelegate.model.icon === undefined
                                            ? "" : carouselDelegate.model.icon
                                fillMode: Image.PreserveAspectFit
                                Layout.preferredWidth: 70 * resizeAspectRatio
                                Layout.preferredHeight: 60 * resizeAspectRatio
                                Layout.alignment: Qt.AlignVCenter
                            }
                            ColumnLayout {
                                Layout.alignment: Qt.AlignVCenter
                                Text {
                                    objectName: "gameName"
                                    text: carouselDelegate.model.name
                                    textFormat: Text.PlainText
                                    Layout.preferredWidth: dynamicCarousel.itemDelegateWidth * 0.6 * resizeAspectRatio
                                    elide: Text.ElideRight
                                    // A Latin game name keeps to the line's start in a mirrored
                                    // window too.
                                    horizontalAlignment: Text.AlignLeft
                                    color: Theme.textSecondary
                                    font.pixelSize: Theme.fontTitle * resizeAspectRatio
                                    font.weight: 600
                                }
                                Text {
                                    id: buttonPlay
                                    objectName: "buttonPlay"
                                    Layout.alignment: Qt.AlignVCenter
                                    visible: dynamicCarousel.carouselType === "mostPlayed"
                                    text: qsTr("Play")
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontBody
                                    font.weight: 600
                                    MouseArea {
                                        objectName: "playArea"
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: dynamicCarousel.openGame(carouselDelegate.model)
                                    }
                                    HomeLinkChevron {
                                        font.pixelSize: Math.max(Theme.fontBody * resizeAspectRatio, Theme.fontSmall)
                                    }
                                }
                                Text {
                                    id: gameCategory
                                    objectName: "gameCategory"
                                    Layout.alignment: Qt.AlignVCenter
                                    visible: dynamicCarousel.carouselType === "latestAdded"
                                    // The catalogue's key in the window's language, as the library and
                                    // the connection cards name it; a key without a label as it came.
                                    text: Scripts.categoryLabel(carouselDelegate.model.category)
                                    textFormat: Text.PlainText
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontBody * resizeAspectRatio
                                    font.weight: 600
                                }
                            }
                        }
                    }
                }
            }
        }

        HomeStepArrows {
            Layout.preferredWidth: column.width
            Layout.preferredHeight: column.height
            list: carousel
            step: dynamicCarousel.itemDelegateWidth
        }

        Error {
            objectName: "carouselError"
            visible: dynamicCarousel.isErrorMode
            Layout.preferredWidth: column.width
            Layout.preferredHeight: column.height
            Layout.alignment: Qt.AlignCenter
        }
    }
}

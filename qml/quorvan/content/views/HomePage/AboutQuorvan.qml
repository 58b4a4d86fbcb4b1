import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The service's figures on the home page: four cards from the statistics document.
Item {
    id: aboutQuorvan

    property bool isErrorMode: false
    // A text that does not parse counts as no document: no stale figures of an earlier one.
    property var aboutData: {
        const text = AppController.quorvanStatsJson
        if (!text)
            return null
        try {
            return JSON.parse(text)
        } catch (error) {
            console.warn("The statistics document does not parse: " + error)
            return null
        }
    }
    property var aboutModel: [
        card("games_added_last_month", qsTr("Games Added in the Last Month"), "applicationCountOfAddedInLastMonth"),
        card("total_games_supported", qsTr("Total Games Supported"), "totalNumberOfApplications"),
        card("total_connections_this_week", qsTr("Total Connections This Week"), "connectionCountLastSevenDays"),
        card("number_of_servers", qsTr("Number of Servers"), "totalNumberOfServices")
    ]

    function card(key, title, field) {
        return {"key": key, "title": title,
                "value": aboutData ? Scripts.formatLargeNumbers(aboutData[field]) : ""}
    }

    function cardClicked(model) {
        AppController.track("home_aboutquorvan_click", {"clicked": model.key})
        pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", null, true)
    }

    ColumnLayout {
        id: column
        anchors.fill: parent

        RowLayout {
            HomeSectionTitle {
                objectName: "aboutHeading"
                text: qsTr("About Quorvan")
            }
            Item {
                Layout.fillWidth: true
            }
        }

        RowLayout {
            objectName: "aboutCards"
            Layout.preferredWidth: column.width
            Layout.preferredHeight: column.height
            Layout.alignment: Qt.AlignVCenter
            spacing: Theme.spaceInset
            visible: !aboutQuorvan.isErrorMode

            Rectangle {
                id: listFrame
                Layout.preferredWidth: parent.width
                Layout.preferredHeight: parent.height
                Layout.alignment: Qt.AlignVCenter
                color: Theme.transparent

                ListView {
                    id: listView
                    objectName: "aboutList"
                    anchors.fill: parent
                    anchors.topMargin: Theme.spaceLoose * main.resizeAspectRatio
                    orientation: ListView.Horizontal
                    spacing: 14 * main.resizeAspectRatio
                    interactive: false
                    model: aboutQuorvan.aboutModel
                    delegate: Rectangle {
                        id: cardItem
                        required property var modelData
                        objectName: "aboutCard"
                        readonly property string value: modelData.value
                        width: aboutQuorvan.width * 0.242
                        height: 193
                        color: Theme.bar
                        radius: 16

                        Rectangle {
                            id: content
                            anchors.fill: parent
                            anchors.margins: Theme.spaceFrame
                            color: Theme.transparent

                            ColumnLayout {
                                Text {
                                    Layout.preferredWidth: content.width * 0.9
                                    Layout.preferredHeight: content.height / 2
                                    wrapMode: Text.WordWrap
                                    text: cardItem.modelData.title
                                    color: Theme.textMuted
                                    font.pixelSize: Theme.fontTitle
                                    font.weight: 400
                                }
                                Text {
                                    Layout.preferredHeight: 90 * main.resizeAspectRatio
                                    Layout.alignment: Qt.AlignVCenter
                                    wrapMode: Text.WordWrap
                                    text: cardItem.modelData.value
                                    color: Theme.white
                                    font.pixelSize: 60
                                    font.weight: 700
                                }
                            }
                        }
                    }
                }
            }
        }

        Error {
            objectName: "aboutError"
            Layout.preferredWidth: column.width
            Layout.preferredHeight: column.height
            Layout.alignment: Qt.AlignCenter
            visible: aboutQuorvan.isErrorMode
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The last finished game session beside the banners: the game, a way to rate its connection
// (or the rating given), its length and ping figures; an empty state when there was none.
Item {
    id: lastSession

    property bool isErrorMode: false
    property var session: AppController.lastSessionData

    // A rating belongs to the connection it was given for: a later session asks again.
    readonly property bool ratedThisSession: !!session && popOverCSAT.answered
                                             && popOverCSAT.answeredConnectionId === session.connectionId
    readonly property bool hasSession: !!session && session.available

    ColumnLayout {
        anchors.fill: parent
        spacing: resizeAspectRatio < 1 ? Theme.spaceNormal : Theme.spaceFrame

        HomeSectionTitle {
            id: labelTitle
            text: qsTr("Last session data")
        }

        Rectangle {
            id: fixedRectangle
            objectName: "fixedRectangle"
            Layout.fillWidth: true
            Layout.preferredHeight: 250 * resizeAspectRatio
            Layout.alignment: Qt.AlignVCenter
            color: Theme.bar
            radius: Theme.radiusCard
            visible: !lastSession.isErrorMode

            ColumnLayout {
                id: rowLayout
                objectName: "sessionRows"
                anchors.fill: parent
                spacing: 0
                visible: lastSession.hasSession

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.leftMargin: Theme.spaceFrame
                    Layout.topMargin: Theme.spaceInset

                    AppIcon {
                        id: imgGameLastSession
                        objectName: "imgGameLastSession"
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        Layout.alignment: Qt.AlignVCenter
                        fillMode: Image.PreserveAspectFit
                        iconSource: lastSession.hasSession && typeof lastSession.session.appIcon === "string"
                                    ? lastSession.session.appIcon : ""
                    }
                    Label {
                        objectName: "sessionAppName"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: Theme.spaceFrame
                        // As tall as the row: the row is shrunk on a compact card, and a height bound to
                        // the row's own would shrink it again on every pass of the layout.
                        Layout.fillHeight: true
                        Layout.alignment: Qt.AlignVCenter
                        verticalAlignment: Text.AlignVCenter
                        text: lastSession.hasSession ? lastSession.session.appName : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.textBright
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 500
                        font.styleName: "Bold"
                    }
                    Rectangle {
                        id: openPopOverCSATButton
                        objectName: "openPopOverCSATButton"
                        Layout.preferredWidth: openPopOverCSATButtonIcon.width + openPopOverCSATButtonText.width + 40
                        Layout.preferredHeight: 44
                        Layout.leftMargin: Theme.spaceFrame
                        Layout.rightMargin: Theme.spaceFrame
                        Layout.alignment: Qt.AlignVCenter
                        z: 1
                        radius: Theme.radiusSmall
                        border.width: 1
                        border.color: Theme.track
                        color: openPopOverCSATButtonMouseArea.containsMouse ? Theme.highlight : Theme.transparent
                        visible: lastSession.hasSession && typeof lastSession.session.connectionId === "string"
                                 && lastSession.session.connectionId !== "" && lastSession.session.isGame === true
                                 && !lastSession.ratedThisSession

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 0
                            Text {
                                id: openPopOverCSATButtonIcon
                                Layout.alignment: Qt.AlignCenter
                                text: "\uf005"
                                color: Theme.textLight
                                font.family: main.fontAwesome
                                font.pixelSize: Theme.fontLarge
                            }
                            Text {
                                id: openPopOverCSATButtonText
                                Layout.alignment: Qt.AlignCenter
                                Layout.leftMargin: 12
                                Layout.rightMargin: 14
                                text: qsTr("Rate connection")
                                color: Theme.textLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontLarge
                                font.weight: 600
                            }
                        }
                        MouseArea {
                            id: openPopOverCSATButtonMouseArea
                            objectName: "openPopOverCSATButtonMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: main.openPopOverCSAT(lastSession.session.connectionId, lastSession.session.appName,
                                                            lastSession.session.appIcon, true)
                        }
                    }
                    RowLayout {
                        id: popOverCSATVisualAnswer
                        objectName: "popOverCSATVisualAnswer"
                        Layout.preferredWidth: openPopOverCSATButtonIcon.width + openPopOverCSATButtonText.width + 36
                        Layout.preferredHeight: 44
                        Layout.leftMargin: Theme.spaceFrame
                        Layout.rightMargin: Theme.spaceFrame
                        Layout.alignment: Qt.AlignVCenter
                        z: 1
                        visible: lastSession.hasSession && lastSession.session.isGame === true
                                 && lastSession.ratedThisSession

                        Repeater {
                            model: ["bad", "regular", "great"]
                            Image {
                                required property string modelData
                                required property int index
                                objectName: "face_" + modelData
                                Layout.alignment: Qt.AlignVCenter
                                sourceSize.width: 28
                                sourceSize.height: 28
                                source: "qrc:/qt/qml/quorvan/content/assets/images/icons/" + modelData
                                        + (popOverCSAT.chosenRating === index + 1 ? "_selected" : "_gray") + ".png"
                            }
                        }
                    }
                }

                RowLayout {
                    spacing: 12
                    Layout.fillWidth: true
                    Layout.preferredHeight: 30
                    Layout.leftMargin: Theme.spaceFrame
                    Layout.topMargin: 0
                    Layout.alignment: Qt.AlignVCenter
                    Label {
                        text: qsTr("Duration")
                        wrapMode: Text.WordWrap
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 400
                    }
                    Label {
                        objectName: "sessionDuration"
                        text: lastSession.hasSession ? lastSession.session.duration : ""
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.WordWrap
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 600
                    }
                }

                ColumnLayout {
                    id: statistics
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.topMargin: Theme.spaceNormal
                    spacing: resizeAspectRatio < 1 ? Theme.spaceCompact : 0

                    RowLayout {
                        id: captions
                        Layout.leftMargin: Theme.spaceFrame
                        // Four equal columns across the card, 24 in from either side. A long
                        // caption wraps in its column (its height feeds no width: the columns
                        // take their share of the row, not the texts' widths).
                        Layout.fillWidth: true
                        Layout.rightMargin: Theme.spaceFrame
                        Label {
                            id: lastSessionLowerPing
                            objectName: "lastSessionLowerPing"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignLeft
                            text: qsTr("Lower ping")
                            wrapMode: Text.Wrap
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 600
                        }
                        Label {
                            id: lastSessionAveragePing
                            objectName: "lastSessionAveragePing"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignLeft
                            text: qsTr("Average ping")
                            wrapMode: Text.Wrap
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 600
                        }
                        Label {
                            id: lastSessionAverageJitter
                            objectName: "lastSessionAverageJitter"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignLeft
                            text: qsTr("Average Jitter")
                            wrapMode: Text.Wrap
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 600
                        }
                        Label {
                            id: lastSessionPacketLoss
                            objectName: "lastSessionPacketLoss"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignLeft
                            text: qsTr("Packet loss")
                            wrapMode: Text.Wrap
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 600
                        }
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        Layout.margins: Theme.spaceFrame
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                        color: Theme.track
                    }
                    RowLayout {
                        Layout.leftMargin: Theme.spaceFrame
                        Layout.fillWidth: true
                        Layout.rightMargin: Theme.spaceFrame
                        Label {
                            objectName: "sessionMinPing"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignLeft
                            text: qsTr("%1 ms").arg(lastSession.hasSession ? lastSession.session.minPing : 0)
                            elide: Text.ElideRight
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                        }
                        Label {
                            objectName: "sessionAvgPing"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignLeft
                            text: qsTr("%1 ms").arg(lastSession.hasSession ? lastSession.session.avgPing : 0)
                            elide: Text.ElideRight
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                        }
                        Label {
                            objectName: "sessionAvgJitter"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Layout.alignment: Qt.AlignLeft
                            text: qsTr("%1 ms").arg(lastSession.hasSession ? lastSession.session.avgJitter : 0)
                            elide: Text.ElideRight
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                        }
                        Label {
                            objectName: "sessionPacketLoss"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            // A figure and a sign, the same in every language.
                            text: (lastSession.hasSession ? lastSession.session.pktLossPerc : 0) + " %"
                            elide: Text.ElideRight
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.weight: 400
                        }
                    }
                }
                Item {
                    Layout.preferredHeight: 24
                }
            }

            Rectangle {
                id: exceptionsRectangle
                objectName: "exceptionsRectangle"
                anchors.fill: parent
                radius: Theme.radiusSmall
                color: Theme.bar
                visible: !lastSession.hasSession

                EmptyStateComponent {
                    objectName: "sessionEmptyState"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.top: parent.top
                    anchors.topMargin: (parent.height / 5) * resizeAspectRatio
                    iconSource: "\uf8dd"
                    noResultText: qsTr("No connections yet")
                    textNotFound: qsTr("View data from your last session here and rate its quality.")
                    auxTextNotFound: qsTr("Ready to optimize? <a href=\"#\"> Add connection </a>")
                    onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml",
                                                                "GamesLibrary")
                }
            }
        }

        Error {
            objectName: "sessionError"
            visible: lastSession.isErrorMode
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 250 * resizeAspectRatio
            Layout.alignment: Qt.AlignCenter
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// A captioned stepper of one route count between a minimum and a maximum. It only changes its
// own `countRoutes`; its owner reacts to the change.
ColumnLayout {
    id: comboRoutes

    property string routeTypeName: ""
    property color borderColor: Theme.transparent
    property int countRoutes: 0
    required property int minRoutes
    required property int maxRoutes
    property bool isTCP: false

    function stepUp() {
        if (countRoutes < maxRoutes)
            countRoutes = countRoutes + 1
    }
    function stepDown() {
        if (countRoutes > minRoutes)
            countRoutes = countRoutes - 1
    }

    Label {
        id: routesLabel
        text: comboRoutes.routeTypeName
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody * main.resizeAspectRatio

        Text {
            id: helpIconTextButton
            anchors.left: parent.right
            anchors.leftMargin: Theme.spaceNormal
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf059"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
            MouseArea {
                id: mouseAreaHelpIconTextButton
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
            QuorvanToolTip {
                visible: mouseAreaHelpIconTextButton.containsMouse
                title: comboRoutes.isTCP ? qsTr("TCP Protocol") : qsTr("UDP Protocol")
                description: comboRoutes.isTCP
                             ? qsTr("The connection-oriented protocol provides reliable communication with many features.")
                             : qsTr("Connectionless real-time transport protocol offers faster communication process but poor reliability.")
            }
        }
    }

    Rectangle {
        objectName: "routesBox"
        Layout.preferredWidth: 155 * main.resizeAspectRatio
        Layout.preferredHeight: 45 * main.resizeAspectRatio
        color: Theme.bar
        radius: Theme.radiusRow
        border.width: 1
        border.color: comboRoutes.borderColor

        Label {
            id: valueText
            objectName: "valueText"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceNormal
            anchors.verticalCenter: parent.verticalCenter
            text: String(comboRoutes.countRoutes)
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
        Item {
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceLoose
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spaceLoose
            width: 0

            Text {
                id: upArrow
                objectName: "upArrow"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "\uf2ec"
                color: Theme.textLight
                font.family: main.fontAwesome
                font.pixelSize: 8 * main.resizeAspectRatio
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepUp()
                }
            }
            Text {
                id: downArrow
                objectName: "downArrow"
                anchors.left: parent.left
                anchors.top: upArrow.bottom
                anchors.topMargin: Theme.spaceCompact
                text: "\uf2ec"
                rotation: 180
                color: Theme.textLight
                font.family: main.fontAwesome
                font.pixelSize: Math.max(8 * main.resizeAspectRatio, 6)
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: comboRoutes.stepDown()
                }
            }
        }
    }
}

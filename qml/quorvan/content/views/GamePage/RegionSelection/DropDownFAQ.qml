import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvan

// One question of the region selection's FAQ: a header bar that reports clicks and an answer
// that its owner opens and closes through rectTextDropdown.
Column {
    id: dropdownFAQ

    property string title
    property string primaryText
    property string secondaryText
    property alias rectTextDropdown: recTextDropdown
    property alias iconChevronDown: iconChevronDown

    signal openInfo()

    spacing: 0

    Rectangle {
        width: dropdownFAQ.width
        height: 51
        color: Theme.input
        radius: Theme.radiusSmall

        RowLayout {
            id: headerRow
            anchors.fill: parent

            Label {
                objectName: "faqTitle"
                Layout.preferredWidth: headerRow.width * 0.8
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: Theme.spaceInset
                text: dropdownFAQ.title
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: 500
                color: Theme.textLight
            }
            Text {
                id: iconChevronDown
                objectName: "iconChevronDown"
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 45
                text: "\uf078"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontTitle
                color: Theme.textLight
                antialiasing: true
                state: recTextDropdown.visible ? "up" : "down"
                states: [
                    State {
                        name: "up"
                        PropertyChanges { target: iconChevronDown; rotation: 180 }
                    },
                    State {
                        name: "down"
                        PropertyChanges { target: iconChevronDown; rotation: 360 }
                    }
                ]
            }
        }
        MouseArea {
            id: rectangleAutoMouseArea
            objectName: "rectangleAutoMouseArea"
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: dropdownFAQ.openInfo()
        }
    }
    Rectangle {
        id: recTextDropdown
        objectName: "recTextDropdown"
        visible: false
        width: dropdownFAQ.width
        height: labelAutoInfoFirst.height + labelAutoInfoSecond.height + 15
        color: Theme.transparent

        Label {
            id: labelAutoInfoFirst
            objectName: "labelAutoInfoFirst"
            anchors.top: parent.top
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceHair
            width: parent.width
            wrapMode: Text.WordWrap
            text: dropdownFAQ.primaryText
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: 400
            color: Theme.textMuted
        }
        Label {
            id: labelAutoInfoSecond
            objectName: "labelAutoInfoSecond"
            anchors.top: labelAutoInfoFirst.bottom
            anchors.topMargin: 12
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceHair
            width: parent.width
            wrapMode: Text.WordWrap
            text: dropdownFAQ.secondaryText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.weight: 400
            color: Theme.textMuted
        }
    }
}

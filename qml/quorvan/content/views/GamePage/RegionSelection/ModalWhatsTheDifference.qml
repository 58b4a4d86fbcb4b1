import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Basic
import quorvan

// Explains the three ways of choosing a final server, one at a time, with a link to the FAQ.
// The texts come from the owner (faqTexts); the dialog only picks the entry shown.
Dialog {
    id: dialog

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: dialog
    }

    property var faqTexts
    property string selectedFaqOption: "auto"

    // The knowledge base on the product's site, always over https.
    readonly property string knowledgeBaseUrl: String(AppController.getPortalApiUrl()).replace(/\/+$/, "")
                                               .replace(/^http:\/\//i, "https://") + "/knowledgebase"
    readonly property var shownEntry: faqTexts && faqTexts[selectedFaqOption] ? faqTexts[selectedFaqOption] : ({})

    function entryText(field) {
        const value = shownEntry[field]
        return typeof value === "string" ? value : ""
    }

    // A click flips its own button and clears the other two, so the shown entry can be unmarked.
    function choose(button) {
        const wasSelected = button.isSelected
        for (const other of [faqButtonAutomatic, faqButtonManual, faqButtonCommunity])
            other.isSelected = false
        button.isSelected = !wasSelected
        selectedFaqOption = button.option
    }

    component Choice: FAQButton {
        property string option
        Layout.preferredHeight: 44
        Layout.fillWidth: true
        onButtonClicked: dialog.choose(this)
    }

    closePolicy: Popup.CloseOnPressOutside
    implicitWidth: 383
    implicitHeight: 385
    parent: Overlay.overlay
    anchors.centerIn: parent

    background: Rectangle {
        color: Theme.input
        radius: Theme.radiusRow
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 56
        color: Theme.input
        radius: Theme.radiusSmall

        RowLayout {
            anchors.fill: parent
            spacing: 0
            DifferenceHeading {
                id: whatsDifferenceText
                Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
                Layout.leftMargin: Theme.spaceFrame
                text: qsTr("What's the difference?")
            }
            Text {
                id: closeButton
                objectName: "closeButton"
                Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
                Layout.rightMargin: Theme.spaceFrame
                width: 40
                height: 40
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontIcon
                color: Theme.textLight
                MouseArea {
                    objectName: "closeMouseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.close()
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.separator
        }
    }

    ColumnLayout {
        id: contentColumn
        anchors.fill: parent
        anchors.topMargin: Theme.spaceCompact
        anchors.leftMargin: 13
        anchors.rightMargin: 13
        anchors.bottomMargin: 13
        spacing: 0

        RowLayout {
            Layout.preferredWidth: contentColumn.width
            Layout.alignment: Qt.AlignHCenter
            Choice {
                id: faqButtonAutomatic
                objectName: "faqButtonAutomatic"
                option: "auto"
                buttonText: qsTr("Automatic")
                isSelected: true
            }
            Choice {
                id: faqButtonManual
                objectName: "faqButtonManual"
                option: "manual"
                buttonText: qsTr("Manual")
            }
            Choice {
                id: faqButtonCommunity
                objectName: "faqButtonCommunity"
                option: "community"
                buttonText: qsTr("Community")
            }
        }
        Rectangle {
            Layout.preferredWidth: 333
            Layout.preferredHeight: 200
            Layout.topMargin: Theme.spaceWide
            color: Theme.transparent
            radius: Theme.radiusSmall
            border.width: 1
            border.color: Theme.separator

            ColumnLayout {
                id: columnLayoutFAQ
                anchors.fill: parent
                anchors.topMargin: 14
                anchors.rightMargin: Theme.spaceNormal
                anchors.leftMargin: 18
                anchors.bottomMargin: 52

                Label {
                    objectName: "answerTitle"
                    Layout.preferredWidth: columnLayoutFAQ.width * 0.91
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    wrapMode: Text.WordWrap
                    text: dialog.entryText("title")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: 500
                    color: Theme.textLight
                }
                Label {
                    objectName: "answerPrimary"
                    Layout.preferredWidth: columnLayoutFAQ.width * 0.93
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    wrapMode: Text.WordWrap
                    text: dialog.entryText("primaryText")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: 400
                    color: Theme.textMuted
                }
                Text {
                    id: questionIcon
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontTitle
                    color: Theme.textMuted
                    antialiasing: true

                    Label {
                        objectName: "answerSecondary"
                        anchors.left: parent.right
                        anchors.leftMargin: Theme.spaceSmall
                        anchors.top: parent.top
                        width: columnLayoutFAQ.width * 0.87
                        wrapMode: Text.WordWrap
                        text: dialog.entryText("secondaryText")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: 400
                        color: Theme.textMuted
                    }
                }
            }
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: parent ? parent.width : dialog.width
        height: 35
        color: Theme.transparent
        radius: Theme.radiusSmall

        FindOutMoreLabel {
            id: labelFindOutMore
            objectName: "labelFindOutMore"
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceFrame
            anchors.top: parent.top
            width: parent.width
            knowledgeBaseUrl: dialog.knowledgeBaseUrl
            lead: qsTr("Find out more ")
            linkText: qsTr("FAQ")
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The window's size: the large (scale 1) or the small window (scale 0.75). A choice sets the
// window's scale at once, stores the index in AppController.applicationWindowSize and is
// confirmed with a snack bar; -1 stored (never chosen) shows no entry.
ComboBox {
    id: root

    readonly property real uiScale: Theme.scale

    model: [qsTr("Max. (1440 x 810)"), qsTr("Min. (1080 x 608)")]

    function syncIndex() {
        if (currentIndex !== AppController.applicationWindowSize)
            currentIndex = AppController.applicationWindowSize
    }
    Component.onCompleted: syncIndex()
    onWidthChanged: syncIndex()

    onActivated: {
        Shell.scaleRequested(currentIndex === 0 ? 1 : 0.75)
        AppController.applicationWindowSize = currentIndex
        Shell.toastRequested(qsTr("Window Size changed"), "success", 4, true)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        width: root.width
        height: root.height
        radius: Theme.radiusBox
        color: root.down ? Theme.pressed(Theme.input) : Theme.input
    }

    contentItem: RowLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            text: "\uf854"
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontIcon * root.uiScale
            color: Theme.textPrimary
            Layout.leftMargin: 14 * root.uiScale
            Layout.preferredWidth: 20 * root.uiScale
            Layout.preferredHeight: 20 * root.uiScale
            Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
        }
        Item {
            Layout.preferredWidth: 14 * root.uiScale
        }
        Text {
            objectName: "windowSizeText"
            text: root.currentText.slice(-12)
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(Theme.fontBody * root.uiScale, Theme.fontSmall)
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            Layout.alignment: Qt.AlignVCenter
        }
        Item {
            Layout.fillWidth: true
        }
    }

    indicator: ComboChevron {}

    delegate: ComboRow {
        id: row
        width: root.width
        height: 48 * root.uiScale

        background: Rectangle {
            color: root.currentIndex === row.index ? Theme.currentEntry : Theme.input

            RowLayout {
                anchors.fill: parent

                Item {
                    Layout.preferredWidth: 14 * root.uiScale
                }
                Text {
                    objectName: "windowSizeEntry"
                    // The figures and their "x" as one left-to-right run (an isolate): among
                    // Arabic words the bidirectional algorithm would take the first figure for an
                    // Arabic number and read "(x 810 1440".
                    text: row.modelData.replace(/\d+ x \d+/, "\u2066$&\u2069")
                    color: Theme.textPrimary
                    font.family: Theme.fontFamily
                    font.pixelSize: Math.max(Theme.fontBody * root.uiScale, Theme.fontSmall)
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "windowSizeCheck"
                    text: "\uf00c"
                    font.family: Theme.iconFont
                    font.pixelSize: Theme.fontIcon
                    color: Theme.checkGreen
                    visible: root.currentIndex === row.index
                }
                Item {
                    Layout.minimumWidth: 14 * root.uiScale
                }
            }
        }
        contentItem: Item {}
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        height: 48 * root.count * root.uiScale
        padding: 0

        contentItem: ListView {
            anchors.fill: parent
            clip: true
            interactive: false
            // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
            // qmllint disable type
            model: root.delegateModel
            // qmllint enable type
            currentIndex: root.highlightedIndex
        }
    }
}

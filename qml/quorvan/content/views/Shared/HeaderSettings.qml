import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The banner of a settings-style page: a full-width picture, the page's title and description
// over its left half and, on the profile page, the signed-in address in large type. The picture
// gives the banner its height; a page adds items over it through imageBackGround. Its sizes
// follow the window's scale through Theme, so it works in any page that places it.
Item {
    id: headerComponent

    property string page: ""
    property string pageTitle: ""
    property string pageDescription: ""
    // The placing page's clip texts: kept for it, not drawn here.
    property string pageVideoClipText: ""
    property string pageVideoClipAuxText: ""
    property alias sourceImage: imageBackGround.source
    property alias imageBackGround: imageBackGround.children

    implicitWidth: parent ? parent.width : 0
    implicitHeight: imageBackGround.height

    Image {
        id: imageBackGround
        objectName: "headerPicture"
        width: parent.width
        fillMode: Image.PreserveAspectCrop

        RowLayout {
            objectName: "headerEmailRow"
            visible: headerComponent.page === "profile"
            width: imageBackGround.width * 0.8 * Theme.scale
            height: imageBackGround.height * 2 / 3 * Theme.scale
            anchors.horizontalCenter: parent.horizontalCenter
            Label {
                objectName: "headerEmail"
                text: ProfileController.email
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.pixelSize: 30 * Theme.scale
                Layout.alignment: Qt.AlignBottom
            }
        }
        RowLayout {
            id: titleRow
            objectName: "headerTitleRow"
            z: LayersManager.alertZ
            width: imageBackGround.width
            height: imageBackGround.height * 2 / 3 * Theme.scale
            spacing: 20 * Theme.scale
            anchors.left: parent.left
            anchors.leftMargin: 44 * Theme.scale
            anchors.horizontalCenter: parent.horizontalCenter
            ColumnLayout {
                spacing: 20 * Theme.scale
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 0
                // The left half of the row: a column layout would fill the row by default.
                Layout.fillWidth: false
                Layout.preferredWidth: (titleRow.width - titleRow.spacing) / 2
                Label {
                    objectName: "headerTitle"
                    text: headerComponent.pageTitle
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.styleName: "Bold"
                    font.pixelSize: 30 * Theme.scale
                }
                Label {
                    objectName: "headerDescription"
                    text: headerComponent.pageDescription
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The banner of a settings-style page: a full-width picture, the page's title and description
// over its left half and, on the profile page, the signed-in address in large type. The picture
// gives the banner its height; a page adds items over it through imageBackGround.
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
            width: imageBackGround.width * 0.8 * main.resizeAspectRatio
            height: imageBackGround.height * 2 / 3 * main.resizeAspectRatio
            anchors.horizontalCenter: parent.horizontalCenter
            Label {
                objectName: "headerEmail"
                text: ProfileController.email
                textFormat: Text.PlainText
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "Bold"
                font.pixelSize: 30 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignBottom
            }
        }
        RowLayout {
            id: titleRow
            objectName: "headerTitleRow"
            z: LayersManager.alertZ
            width: imageBackGround.width
            height: imageBackGround.height * 2 / 3 * main.resizeAspectRatio
            spacing: 20 * main.resizeAspectRatio
            anchors.left: parent.left
            anchors.leftMargin: 44 * main.resizeAspectRatio
            anchors.horizontalCenter: parent.horizontalCenter
            ColumnLayout {
                spacing: 20 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 0
                Layout.preferredWidth: (titleRow.width - titleRow.spacing) / 2
                Label {
                    objectName: "headerTitle"
                    text: headerComponent.pageTitle
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.styleName: "Bold"
                    font.pixelSize: 30 * main.resizeAspectRatio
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

import QtQuick
import QtQuick.Layouts

// The product logo at the top of a sign-in panel's column.
Image {
    Layout.alignment: Qt.AlignHCenter
    source: "qrc:/qt/qml/quorvan/content/assets/images/logo-quorvan.svg"
    sourceSize.width: 134 * main.resizeAspectRatio
    sourceSize.height: 28 * main.resizeAspectRatio
    fillMode: Image.PreserveAspectCrop
}

import QtQuick
import QtQuick.Layouts
import quorvan

Quorvan_Page {
    id: homePage
    objectName: "HomePage"
    title: qsTr("Home")

    // The start dialog of the first-time tour, or the tour itself when it already runs.
    function showInitialTutorialModal() {
        main.startTutorial()
    }

    ColumnLayout {
        id: containerRoot
        width: parent.width - 60 * main.resizeAspectRatio
        x: 30 * main.resizeAspectRatio
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: main.resizeAspectRatio < 1 ? 290 : 350
            Layout.topMargin: main.resizeAspectRatio < 1 ? 24 : 0
            Layout.bottomMargin: main.resizeAspectRatio < 1 ? 0 : 34
            spacing: 24

            BannerCarousel {
                id: bannerCarousel
                objectName: "bannerCarousel"
                isErrorMode: false
                visible: filteredCarouselModelCount > 0
                Layout.preferredHeight: 250
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.alignment: Qt.AlignVCenter
            }
        }

        AboutQuorvan {
            objectName: "aboutQuorvan"
            isErrorMode: false
            Layout.preferredWidth: containerRoot.width
            Layout.preferredHeight: 270
            Layout.topMargin: 30
            Layout.bottomMargin: 20
        }
    }
}

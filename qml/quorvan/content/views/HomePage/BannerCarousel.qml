import QtQuick
import QtQuick.Layouts
import quorvan

// The banners of the home page, from the remote configuration.
Item {
    id: banners

    property bool isErrorMode: false
    property int filteredCarouselModelCount: 0

    // Keeps the banners that are to show; the window hides the row when none is left.
    function updateModel() {
        let list = []
        try {
            const parsed = JSON.parse(AppController.remoteBannersJson)
            if (Array.isArray(parsed))
                list = parsed.filter(banner => banner !== null && typeof banner === "object")
        } catch (e) {
            console.log("[BannerCarousel] The banners are not JSON:", e.message)
        }
        filteredCarouselModelCount = list.length
        if (!main.userClosedBanner)
            main.bannerCarouselVisible = list.length > 0
    }

    Component.onCompleted: updateModel()

    Rectangle {
        anchors.fill: parent
        visible: !banners.isErrorMode
        color: Theme.bar
        radius: 8
    }
    Error {
        visible: banners.isErrorMode
        width: parent.width
        height: parent.height
        anchors.fill: parent
    }
}

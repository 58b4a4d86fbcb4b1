import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The "For you" box of the home page: the banners of the remote configuration (or the built-in
// ones) that suit the account, one page each, with their action button and a 5 s advance.
Item {
    id: bannerCarousel

    property bool isErrorMode: false
    property var currentBanner: rows.get(swipeView.currentIndex)
    property bool isBannerLoading: false
    property int filteredCarouselModelCount: rows.count
    property var localBanners: [
        {
            "key": "getting_started",
            "image_base_url": "qrc:/qt/qml/quorvan/content/assets/images/home/getting-started-",
            "primary_button_text": {
                "en_US": "Start tutorial", "pt_BR": "Iniciar tutorial", "es_ES": "Comenzar tutorial",
                "vi_VN": "Bắt đầu hướng dẫn", "ru_RU": "Начать обучение", "zh_CN": "开始教程",
                "zh_TW": "開始引導教學"
            },
            "primary_button_action": {"type": "start_tutorial", "tutorial": "main"},
            "visible": {"onboarding_done": false}
        },
        {
            "key": "tournament",
            "image_base_url": "qrc:/qt/qml/quorvan/content/assets/images/home/tournament-",
            "image_locales": ["pt_BR"],
            "primary_button_text": {"pt_BR": "Participar agora"},
            "primary_button_action": {
                "type": "open_url",
                "url": AppController.getPortalApiUrl() + "/champs",
                "event": "banner_home_click",
                "event_params": {"action": "participe_now", "campaign": "champs2025", "content": "first_tournament",
                                 "page": "home"}
            },
            "visible": {"country": ["BR"]}
        }
    ]
    property var bannersData: undefined
    property var deprecatedData: ({
        "tournament": {
            "contentPosition": "left",
            "intro": qsTr("<b>Enter the arena!</b>"),
            "description": getDescriptionTournamentText()
        }
    })

    function getDescriptionTournamentText() {
        return qsTr("Show your skills in the <b>1st </b> national <b>tournament</b> <br> and <b>compete for cash prizes.</b> <br><br><b>Quorvan Champs:</b> where champions connect!")
    }

    function isBannerVisible(banner) {
        const criteria = banner.visible
        if (typeof criteria.affiliate === "boolean"
                && criteria.affiliate !== (ProfileController.affiliateId !== "0"))
            return false
        if (typeof criteria.country === "object"
                && !(Array.isArray(criteria.country) && criteria.country.indexOf(ProfileController.country) !== -1))
            return false
        if (typeof criteria.onboarding_done === "boolean"
                && criteria.onboarding_done !== OnBoardingController.isOnboardingCompleted)
            return false
        return true
    }

    // A record that is no object, or whose criteria are null, cannot be read: it is left out.
    function isReadable(banner) {
        if (banner === null || typeof banner !== "object" || Array.isArray(banner))
            return false
        const criteria = banner.visible
        if (criteria === null)
            return false
        if (typeof criteria === "object" && !Array.isArray(criteria))
            return criteria.affiliate !== null && criteria.country !== null && criteria.onboarding_done !== null
        return true
    }

    function updateModel() {
        isBannerLoading = true
        const isDevMode = LoginController.isDevMode()
        rows.clear()
        const data = {}
        bannersData = data
        let banners = localBanners
        try {
            const parsed = JSON.parse(AppController.remoteBannersJson)
            if (parsed === null)
                throw new TypeError("null")
            // Something with a length that is no list (a JSON string) is no list of banners;
            // anything without one (an object, a number) holds none.
            if (!Array.isArray(parsed) && parsed.length > 0)
                throw new TypeError("not a list: " + JSON.stringify(parsed))
            if (Array.isArray(parsed) && parsed.length > 0)
                banners = parsed
            else
                console.info("No remote banners defined, falling back to local ones")
        } catch (error) {
            console.error("Invalid remote banners: " + error.message)
        }
        for (const banner of banners) {
            if (!isReadable(banner))
                continue
            const criteria = banner.visible
            if (typeof criteria === "object" && !Array.isArray(criteria) && !isDevMode && !isBannerVisible(banner))
                continue
            // The record is there before its page is. A row holds the key and its own action (as
            // text: rows of one list model take one type per field, and records differ).
            data[banner.key] = banner
            const action = banner.primary_button_action
            rows.append({"key": String(banner.key), "actionJson":
                action !== null && typeof action === "object" && !Array.isArray(action) ? JSON.stringify(action) : ""})
        }
        isBannerLoading = false
        if (!main.userClosedBanner)
            main.bannerCarouselVisible = rows.count > 0
    }

    // The pages whose picture could not be loaded leave, last first so the rows keep their places.
    function removeFailedBanners() {
        for (let i = pages.count - 1; i >= 0; --i) {
            const page = pages.itemAt(i)
            if (page && page.failed)
                rows.remove(i)
        }
        currentBanner = rows.get(swipeView.currentIndex)
    }

    function imageSource(key, failedOnce) {
        const record = bannersData ? bannersData[key] : undefined
        if (!record)
            return ""
        const extension = typeof record.image_extension === "string" ? record.image_extension : "png"
        const language = AppController.applicationLanguage
        const locales = record.image_locales
        let locale
        if (Array.isArray(locales) && locales.length === 0)
            locale = ""
        else if (failedOnce)
            locale = "en_US"
        else if (!Array.isArray(locales))
            locale = language
        else if (locales.indexOf(language) !== -1)
            locale = language
        else if (locales.indexOf("en_US") !== -1)
            locale = "en_US"
        else
            locale = locales[0]
        return "image://cache/" + record.image_base_url + locale + (extension !== "" ? "." + extension : "")
    }

    // This Qt's QML tools lack the description of ListModel: the file reaches the model through
    // `rows`, whose members they do not check.
    // qmllint disable
    ListModel {
        id: filteredCarouselModel
        objectName: "filteredCarouselModel"
    }
    // qmllint enable
    readonly property var rows: filteredCarouselModel

    Component.onCompleted: {
        updateModel()
        if (rows.count > 0)
            currentBanner = rows.get(0)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceFrame

        HomeSectionTitle {
            id: labelTitle
            text: qsTr("For you")
        }

        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: true

            SwipeView {
                id: swipeView
                objectName: "swipeView"
                width: stage.width
                height: rows.count > 0 ? 250 * main.resizeAspectRatio : 0
                clip: true
                spacing: 0
                interactive: false
                currentIndex: 0
                visible: !bannerCarousel.isErrorMode && rows.count > 0 && main.bannerCarouselVisible
                // The software renderer draws no shader: the item shows unmasked rather than not at all.
                layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                layer.smooth: true
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }

                onCurrentIndexChanged: bannerCarousel.currentBanner = rows.get(currentIndex)

                Repeater {
                    id: pages
                    model: rows
                    delegate: Rectangle {
                        id: page
                        required property int index
                        required property string key
                        property bool failed: false
                        readonly property var deprecatedModel: bannerCarousel.deprecatedData[key] || ({})
                        objectName: "bannerPage"
                        width: swipeView.width
                        height: swipeView.height
                        radius: Theme.radiusCard
                        color: Theme.black
                        gradient: ResultsLoadingAnimation {
                            enabled: bannerCarousel.isBannerLoading || !bannerImage.item
                                     || bannerImage.item.status !== Image.Ready
                            // The banners waiting their turn are out of sight.
                            shown: page.SwipeView.isCurrentItem
                        }

                        Loader {
                            id: bannerImage
                            objectName: "bannerImage"
                            anchors.fill: parent
                            active: !bannerCarousel.isBannerLoading
                            visible: active
                            sourceComponent: Image {
                                id: picture
                                property bool firstImageLoadFailed: false
                                // The picture fills its card, as wide and as high, whatever its own size.
                                width: bannerImage.width
                                height: bannerImage.height
                                fillMode: Image.PreserveAspectCrop
                                clip: true
                                asynchronous: true
                                source: bannerCarousel.imageSource(page.key, firstImageLoadFailed)
                                onStatusChanged: {
                                    if (status !== Image.Error)
                                        return
                                    // One more try under the English picture, unless that was it.
                                    const retry = bannerCarousel.imageSource(page.key, true)
                                    if (!firstImageLoadFailed && retry !== String(source)) {
                                        firstImageLoadFailed = true
                                        return
                                    }
                                    page.failed = true
                                    Qt.callLater(bannerCarousel.removeFailedBanners)
                                }

                                // The software renderer scales a picture again at every frame of a
                                // turn, and paints every layer under it, the picture scaled once more
                                // and the page's rounded fill included. There the picture is drawn once
                                // more, already at the size it shows at, over an opaque fill of the
                                // page's colour: a turn then copies its pixels and paints nothing under
                                // them. That renderer draws no mask, so the card's corners are the
                                // picture's own; where the picture is see-through the fill shows the
                                // page's colour, as the page does.
                                Item {
                                    id: prescaled
                                    readonly property bool wanted: GraphicsInfo.api === GraphicsInfo.Software
                                                                   && picture.status === Image.Ready
                                                                   && picture.implicitWidth > 0 && picture.implicitHeight > 0
                                                                   && picture.width > 0 && picture.height > 0
                                    // Scaled to cover the card, by the side that fills it exactly.
                                    readonly property bool byWidth: picture.width / picture.implicitWidth
                                                                    >= picture.height / picture.implicitHeight
                                    anchors.fill: parent
                                    visible: copy.status === Image.Ready

                                    Rectangle {
                                        anchors.fill: parent
                                        color: Theme.bar
                                    }
                                    Image {
                                        id: copy
                                        anchors.fill: parent
                                        fillMode: Image.PreserveAspectCrop
                                        clip: true
                                        asynchronous: true
                                        source: prescaled.wanted ? picture.source : ""
                                        sourceSize.width: Math.ceil(prescaled.byWidth ? picture.width
                                                                    : picture.height * picture.implicitWidth / picture.implicitHeight)
                                        sourceSize.height: Math.ceil(prescaled.byWidth ? picture.width * picture.implicitHeight / picture.implicitWidth
                                                                     : picture.height)
                                    }
                                }

                                ColumnLayout {
                                    id: contentLayout
                                    readonly property bool contentPositionCenter: page.deprecatedModel.contentPosition !== "left"
                                    anchors.fill: parent
                                    anchors.margins: 23 * main.resizeAspectRatio
                                    anchors.leftMargin: contentPositionCenter ? 0 : 32
                                    // The bar lies over the page's lower part: the texts keep above it,
                                    // or the last lines of a long description are drawn under it.
                                    anchors.bottomMargin: bottomBar.height + 23 * main.resizeAspectRatio
                                    spacing: 0

                                    TextEdit {
                                        Layout.alignment: contentLayout.contentPositionCenter ? Qt.AlignHCenter : Qt.AlignLeft
                                        verticalAlignment: Text.AlignVCenter
                                        readOnly: true
                                        textFormat: TextEdit.RichText
                                        text: page.deprecatedModel.intro || ""
                                        visible: text !== ""
                                        color: Theme.textLight
                                        font.family: Theme.displayFontFamily
                                        font.weight: 700
                                        font.pixelSize: Theme.fontIcon * main.resizeAspectRatio
                                    }
                                    TextEdit {
                                        objectName: "bannerDescription"
                                        Layout.alignment: contentLayout.contentPositionCenter ? Qt.AlignHCenter : Qt.AlignLeft
                                        verticalAlignment: Text.AlignVCenter
                                        readOnly: true
                                        textFormat: TextEdit.RichText
                                        text: page.deprecatedModel.description || ""
                                        visible: text !== ""
                                        color: Theme.textOverlay
                                        font.weight: 400
                                        font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                                    }
                                }

                                HoverHandler {
                                    id: imageHoverHandler
                                    onHoveredChanged: hovered ? autoSwipeTimer.stop() : autoSwipeTimer.start()
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: bottomBar
                objectName: "bottomBar"
                width: swipeView.width
                height: main.resizeAspectRatio < 1 ? 62 : 72
                anchors.bottom: swipeView.bottom
                color: Theme.bar
                radius: Theme.radiusCard

                // Only the bar's bottom corners are round: a square band over its top edge keeps
                // the banner from showing through the upper ones.
                Rectangle {
                    objectName: "bottomBarSquareTop"
                    width: parent.width
                    height: Theme.radiusCard
                    color: Theme.bar
                }

                // The same opaque bands as a page's: the pages sliding under the bar are not
                // painted again where the bar hides them.
                Repeater {
                    model: GraphicsInfo.api === GraphicsInfo.Software ? 2 : 0
                    delegate: Rectangle {
                        required property int index
                        x: index === 0 ? 0 : Theme.radiusCard
                        y: index === 0 ? Theme.radiusCard : 0
                        width: parent.width - 2 * x
                        height: parent.height - 2 * y
                        color: Theme.bar
                    }
                }

                PageIndicator {
                    id: indicator
                    objectName: "indicator"
                    readonly property bool canSwipe: swipeView.count > 1
                    readonly property bool isEnabled: !bannerCarousel.isBannerLoading
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    anchors.left: parent.left
                    count: swipeView.count
                    currentIndex: swipeView.currentIndex
                    visible: swipeView.count > 0 && !bannerCarousel.isErrorMode && rows.count > 0
                    delegate: null

                    RowLayout {
                        width: swipeView.width
                        anchors.left: parent.left
                        anchors.leftMargin: Theme.spaceFrame
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spaceFrame

                        Arrow {
                            objectName: "previousArrow"
                            shown: indicator.canSwipe
                            live: indicator.isEnabled
                            // Each points the way its banner comes from: in a mirrored window the
                            // next stands at the left and points left.
                            glyph: Theme.rightToLeft ? "\u276f" : "\u276e"
                            canAct: indicator.currentIndex > 0
                            onActed: {
                                swipeView.currentIndex -= 1
                                autoSwipeTimer.restart()
                            }
                        }
                        Text {
                            objectName: "positionText"
                            visible: indicator.canSwipe
                            text: qsTr("%1 of %2").arg(indicator.currentIndex + 1).arg(indicator.count)
                            color: indicator.isEnabled ? Theme.textPrimary : Theme.textInactive
                            font.pixelSize: Theme.fontLarge
                        }
                        Arrow {
                            objectName: "nextArrow"
                            shown: indicator.canSwipe
                            live: indicator.isEnabled
                            glyph: Theme.rightToLeft ? "\u276e" : "\u276f"
                            canAct: indicator.currentIndex < indicator.count - 1
                            onActed: {
                                swipeView.currentIndex += 1
                                autoSwipeTimer.restart()
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Button {
                            id: buttonAction
                            objectName: "buttonAction"
                            // The banner's caption of the language, else the English one, else none.
                            function getPrimaryButtonText() {
                                const banner = bannerCarousel.currentBanner
                                if (!banner || !bannerCarousel.bannersData)
                                    return ""
                                const record = bannerCarousel.bannersData[banner.key]
                                const texts = record && record.primary_button_text ? record.primary_button_text : {}
                                return texts[AppController.applicationLanguage] || texts["en_US"] || ""
                            }
                            readonly property string buttonText: getPrimaryButtonText()

                            Layout.preferredWidth: contentItem.implicitWidth + 35
                            Layout.preferredHeight: 44
                            Layout.rightMargin: 48
                            visible: buttonText !== ""
                            onClicked: {
                                const banner = bannerCarousel.currentBanner
                                if (banner && banner.actionJson !== "")
                                    Scripts.handleUserMessagesAction(JSON.parse(banner.actionJson))
                            }
                            background: Rectangle {
                                color: buttonActionHoverHandler.hovered ? Theme.track : Theme.transparent
                                radius: Theme.radiusSmall
                                border.color: Theme.track
                            }
                            contentItem: Text {
                                objectName: "buttonActionText"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.PlainText
                                text: buttonAction.buttonText
                                visible: text !== ""
                                color: Theme.textLight
                                font.family: Theme.fontFamily
                                font.weight: 600
                                font.pixelSize: Theme.fontLarge
                            }
                            HoverHandler {
                                id: buttonActionHoverHandler
                                cursorShape: Qt.PointingHandCursor
                                onHoveredChanged: hovered ? autoSwipeTimer.stop() : autoSwipeTimer.start()
                            }
                        }
                    }
                }
            }

            Timer {
                id: autoSwipeTimer
                objectName: "autoSwipeTimer"
                interval: 5000
                repeat: true
                running: swipeView.count > 1
                onTriggered: swipeView.currentIndex = (swipeView.currentIndex + 1) % swipeView.count
            }

            Error {
                objectName: "bannerError"
                width: stage.width
                height: stage.height
                anchors.verticalCenter: stage.verticalCenter
                visible: bannerCarousel.isErrorMode
            }

            Rectangle {
                id: mask
                width: swipeView.width
                height: swipeView.height
                radius: Theme.radiusCard
                visible: false
                layer.enabled: true
                layer.smooth: true
            }
        }
    }

    component Arrow: Rectangle {
        id: arrow
        property string glyph
        property bool canAct: false
        property bool shown: false
        property bool live: false
        readonly property color glyphColor: canAct && live ? Theme.white : Theme.textInactive
        signal acted()
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        color: Theme.bar
        visible: shown
        Text {
            anchors.centerIn: parent
            text: arrow.glyph
            font.pixelSize: Theme.fontIcon
            color: arrow.glyphColor
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: arrow.live ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: {
                if (arrow.canAct && arrow.live)
                    arrow.acted()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The network map's progress over the whole window: after a sign-in (isLogin) it finishes the
// sign-in when the map completes; as the window's cover during later maps it only shows.
Rectangle {
    id: loadingScreen

    property bool isLogin: false
    property var defaultContinents: [
        {"bit": 1, "label": qsTr("North America"), "active": true},
        {"bit": 2, "label": qsTr("South America"), "active": true},
        {"bit": 4, "label": qsTr("Europe"), "active": true},
        {"bit": 8, "label": qsTr("Asia"), "active": true},
        {"bit": 16, "label": qsTr("Africa"), "active": true},
        {"bit": 32, "label": qsTr("Oceania"), "active": true}
    ]
    readonly property bool compact: main.resizeAspectRatio < 1

    width: main.width
    height: main.height
    color: Theme.panel
    border.color: Theme.border
    radius: main.radiusWindow

    onVisibleChanged: {
        if (visible)
            loaderMultiInternetAdapters.multiInternetInterfaces = MultiInternetController.getEnabledInterfaces()
    }

    Connections {
        target: NetworkMapController

        // Every step runs before the navigation replaces this page, and a second completion
        // finds isLogin cleared.
        function onNetworkMapCompleted(success) {
            if (!loadingScreen.isLogin)
                return
            // A failed map has no routes to relay on: starting the optimisation on it would show
            // the user a running optimisation that carries nothing, so the user is told instead.
            if (!success)
                main.showToast(qsTr("The route analysis failed: optimization was not started"), "error", 5)
            else if (GeneralSettingsController.activateWhenStart)
                AppController.startProxy()
            main.isLogged = true
            if (OnBoardingController.firstOnboardingCarouselUsage)
                OnBoardingController.firstOnboardingCarouselUsage = false
            main.isNetworkmapFinished = true
            main.reportMainScreen()
            main.isSidebarNavbarVisible = true
            loadingScreen.isLogin = false
            if (main.visibility === Window.Minimized)
                main.startTrayNotification()
            pagesLoader.navigate("views/HomePage/HomePage.qml", "HomePage")
        }

        function onContinentDefined(continent) {
            if (!GeneralSettingsController.smartOptimization)
                return
            const continents = loadingScreen.defaultContinents
            for (const record of continents)
                record.active = continent & record.bit
            loadingScreen.defaultContinents = continents
            continentsRepeater.model = loadingScreen.defaultContinents
        }
    }

    ScreenDragStrip {
        height: 70
        onReleased: dragHandler.enabled = true
    }

    Image {
        id: bgLoadingImage
        height: parent.height
        fillMode: Image.PreserveAspectFit
        source: "qrc:/qt/qml/quorvan/content/assets/images/loading-bday.png"

        ColumnLayout {
            anchors.fill: parent
            anchors.bottomMargin: loadingScreen.compact ? 35 : 127
            spacing: 0

            RowLayout {
                id: headerLogoRow
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                Layout.alignment: Qt.AlignHCenter
                spacing: 0
                Image {
                    id: quorvanLogo
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 32
                    fillMode: Image.PreserveAspectFit
                    source: "../../assets/images/logo-quorvan.svg"
                    sourceSize.height: 64
                }
            }
            MenuSeparatorCustom {
                Layout.fillWidth: true
            }
            Label {
                Layout.topMargin: loadingScreen.compact ? 21 : 120
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Analyzing routes")
                color: Theme.textTitle
                font.pixelSize: 30
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.transparent

                TurningRing {
                    id: loadingLogo
                    anchors.centerIn: parent
                    source: "../../assets/images/red-loader.png"
                    turning.objectName: "rotationAnimation"
                }
                ColumnLayout {
                    anchors.horizontalCenter: loadingLogo.horizontalCenter
                    anchors.verticalCenter: loadingLogo.verticalCenter
                    spacing: 0
                    Label {
                        id: percentageLabel
                        objectName: "percentageLabel"
                        property int percentage: NetworkMapController ? NetworkMapController.progress : 0
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                        text: percentage + "%"
                        color: Theme.accent
                        font.pixelSize: 44
                        font.weight: 600
                    }
                    Label {
                        objectName: "networkMapStatus"
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter | Qt.AlignBottom
                        textFormat: Text.PlainText
                        text: NetworkMapController ? NetworkMapController.status : ""
                        color: Theme.textBright
                        font.pixelSize: Theme.fontBody
                    }
                }
            }
            Loader {
                id: loaderMultiInternetAdapters
                objectName: "loaderMultiInternetAdapters"

                property var multiInternetInterfaces: MultiInternetController.getEnabledInterfaces()

                Layout.bottomMargin: 35
                Layout.alignment: Qt.AlignHCenter
                active: multiInternetInterfaces.length > 0 && MultiInternetController.enableMultiInternet === true
                visible: active
                sourceComponent: Row {
                    spacing: Theme.spaceFrame
                    Repeater {
                        model: loaderMultiInternetAdapters.multiInternetInterfaces
                        delegate: Label {
                            id: adapterName
                            required property int index
                            required property string modelData
                            objectName: "adapterName"
                            textFormat: Text.PlainText
                            text: modelData
                            color: Theme.textLight
                            font.pixelSize: Theme.fontBody
                            font.weight: 600
                            Rectangle {
                                objectName: "adapterSeparator"
                                visible: adapterName.index < loaderMultiInternetAdapters.multiInternetInterfaces.length - 1
                                x: parent.width + 12
                                y: 0
                                width: 1
                                height: 22
                                color: Theme.separator
                            }
                        }
                    }
                }
            }
            ProgressBar {
                id: progressBar
                objectName: "progressBar"
                Layout.preferredWidth: 800
                Layout.preferredHeight: 12
                Layout.alignment: Qt.AlignHCenter
                from: 0
                to: 100
                value: (NetworkMapController ? NetworkMapController.progress : -1) + 1
                Behavior on value { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
                background: Rectangle {
                    implicitWidth: 200
                    implicitHeight: 4
                    radius: Theme.radiusRow
                    color: Theme.track
                }
                contentItem: Item {
                    Rectangle {
                        width: progressBar.visualPosition * progressBar.width
                        height: progressBar.height
                        radius: Theme.radiusRow
                        color: Theme.accent
                        Rectangle {
                            width: 10
                            height: parent.height * 0.8
                            radius: 50
                            color: Theme.textLight
                            anchors.right: parent.right
                            anchors.rightMargin: 3
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
            Row {
                Layout.topMargin: 29
                Layout.alignment: Qt.AlignHCenter
                spacing: 47
                Repeater {
                    id: continentsRepeater
                    objectName: "continentsRepeater"
                    model: loadingScreen.defaultContinents
                    delegate: Item {
                        id: continent
                        required property var modelData
                        objectName: "continent"
                        readonly property bool marked: Boolean(modelData.active)
                        readonly property string label: modelData.label
                        implicitWidth: dot.width + 6 + continentLabel.implicitWidth
                        implicitHeight: continentLabel.implicitHeight
                        Rectangle {
                            id: dot
                            objectName: "continentDot"
                            width: 14
                            height: 14
                            radius: 14
                            anchors.verticalCenter: continentLabel.verticalCenter
                            anchors.right: continentLabel.left
                            anchors.rightMargin: 6
                            color: continent.marked ? Theme.accent : Theme.track
                        }
                        Label {
                            id: continentLabel
                            objectName: "continentLabel"
                            x: dot.width + 6
                            text: continent.modelData.label
                            font.pixelSize: Theme.fontBody
                            font.weight: 500
                            color: continent.marked ? Theme.textLight : Theme.textMuted
                        }
                    }
                }
            }
        }
    }

    // Clicks, wheel turns and hover reach nothing behind the screen.
    MouseArea {
        id: blockerMouseArea
        objectName: "blockerMouseArea"
        anchors.fill: parent
        visible: loadingScreen.visible
        enabled: loadingScreen.visible
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        propagateComposedEvents: false
        onClicked: function(mouse) { mouse.accepted = true }
        onWheel: function(wheel) { wheel.accepted = true }
    }

    WindowButtons {
        id: actionButtons
        z: LayersManager.appBorderZ
        anchors.top: parent.top
        anchors.topMargin: 26 * main.resizeAspectRatio
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceInset
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The first-time tour. One instance lives while the tour is on screen, created by the window in
// its page loader: for each step it opens the step's screen, finds the step's element there by
// its object name, frames it, darkens the rest and explains it in the step dialog. Where the
// tour stands is the onboarding service's record, so a tour left unfinished resumes at its step.
Item {
    id: topItem

    property var items: ftueSteps.ftueStepsElements
    property int currentIndex: OnBoardingController.step || 0
    property Item currentObject: null
    property int retryDelay: 200
    property string currentScreenUrl: ""
    property var props: ({})
    readonly property bool isChineseLanguageAtStepSevenWithLowResolution: AppController.applicationLanguage === "zh_CN"
                                                                        && currentIndex === 6
                                                                        && resizeAspectRatio < 1
    readonly property var currentStep: items.length > 0 && currentIndex >= 0 && currentIndex < items.length
                                       ? items[currentIndex] : ({})
    // Closing the dialog ends the instance, and so does finishing: it goes once.
    property bool ended: false

    anchors.fill: parent
    z: parent ? parent.z + 1 : 1

    Component.onCompleted: startTutorial()

    // Back, Next and Conclude: a text link that lights up under the pointer.
    component NavButton: Rectangle {
        id: navButton
        property bool isHovered: false
        property alias areaName: navArea.objectName
        signal activated()

        color: Theme.transparent
        Layout.preferredWidth: 60
        Layout.preferredHeight: 20

        MouseArea {
            id: navArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: navButton.isHovered = true
            onExited: navButton.isHovered = false
            onClicked: navButton.activated()
        }
    }
    component NavLabel: Text {
        required property NavButton button
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        color: button.isHovered ? Theme.accent : Theme.textLight
    }

    function openScreen(step) {
        pagesLoader.navigate(step.screenUrl, step.pageName, props)
    }

    function startTutorial() {
        if (items.length === 0)
            return
        checkAndResetStep()
        currentObject = null
        currentScreenUrl = items[currentIndex].screenUrl
        updateCurrentObject()
        updateTabSelection()
        if (!AppController.proxyRunning)
            AppController.startProxy()
        // Running before the step's screen opens: the screens take their tour presentation when
        // they are made (a tour continued at the region step showed the page without its
        // automatic way and the notice that the game has none).
        main.isTutorialRunning = true
        openScreen(items[currentIndex])
        OnBoardingController.isOnboardingInProgress = true
        messageDialog.open()
        currentObject = findChildrenWithRetry(pagesLoader.item, items[currentIndex].object)
    }

    function move(delta) {
        currentIndex += delta
        checkAndResetStep()
        const step = items[currentIndex]
        if (step.screenUrl !== currentScreenUrl) {
            currentScreenUrl = step.screenUrl
            openScreen(step)
        }
        OnBoardingController.step = currentIndex
        updateTabSelection()
        currentObject = findChildrenWithRetry(pagesLoader.item, step.object)
    }
    function incrementIndex() { move(1) }
    function decrementIndex() { move(-1) }

    function finishTutorial() {
        OnBoardingController.isOnboardingCompleted = true
        currentObject = null
        currentIndex = 0
        main.isTutorialRunning = false
        messageDialog.close()
        OnBoardingController.isOnboardingInProgress = false
        resetScreenUrl()
        if (!AppController.proxyRunning)
            AppController.startProxy()
        pagesLoader.navigate("../content/views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        end()
    }

    function end() {
        if (ended)
            return
        ended = true
        topItem.destroy()
    }

    function finishLater() {
        main.isTutorialRunning = false
        messageDialog.close()
        currentObject = null
        pagesLoader.navigate("../content/views/ConnectionPage/ConnectionPage.qml", "ConnectionPage")
        if (!AppController.proxyRunning)
            AppController.startProxy()
    }

    function checkAndResetStep() {
        if (currentIndex >= items.length) {
            currentIndex = items.length - 1
            OnBoardingController.step = currentIndex
        } else if (currentIndex < 0) {
            currentIndex = 0
            OnBoardingController.step = currentIndex
        }
    }

    // The first four steps show the automatic choice; from the advanced settings on, the manual
    // one with the game connected.
    function updateTabSelection() {
        props = currentIndex >= 4 ? {"selectAutomatic": false, "selectManual": true, "showDisconnectGame": true}
                                  : {"selectAutomatic": true, "selectManual": false, "showDisconnectGame": false}
    }

    function updateCurrentObject() {
        const found = findChildrenWithRetry(pagesLoader.item, items[currentIndex].object)
        if (found)
            currentObject = found
    }

    // Depth first, the parent before its children. Every subtree searched in vain tells the game
    // page to take its connected tour presentation.
    function findChildren(parent, objectName) {
        if (parent === null || parent === undefined || !parent.children)
            return null
        if (parent.objectName === objectName)
            return parent
        for (let i = 0; i < parent.children.length; ++i) {
            const found = findChildren(parent.children[i], objectName)
            if (found)
                return found
        }
        updateDisconnectValue()
        return null
    }

    function findChildrenWithRetry(parent, objectName, retry) {
        const found = findChildren(parent, objectName)
        if (!found && retry !== false)
            retryTimer.start()
        return found
    }

    function updateDisconnectValue() {
        main.updateOnBoardingDisableButton(true)
    }

    function resetScreenUrl() {
        if (items.length === 0)
            return
        currentIndex = 0
        checkAndResetStep()
        currentScreenUrl = items[0].screenUrl
    }

    // The frame stands 5 px outside the target (half the window's spacing), never above or left
    // of the page area.
    function placeMarker() {
        const target = currentObject
        const spacing = settings.spacing
        if (!target) {
            markRectangle.x = 0
            markRectangle.y = 0
            markRectangle.width = 0
            markRectangle.height = 0
            return
        }
        if (!target.parent) {
            markRectangle.x = 0
            markRectangle.y = 0
        } else {
            const p = topItem.mapFromItem(target.parent, target.x, target.y)
            markRectangle.x = Math.max(p.x - spacing / 2, 0)
            markRectangle.y = Math.max(p.y - spacing / 2, 0)
        }
        markRectangle.width = target.width + spacing
        markRectangle.height = target.height + spacing
    }

    function targetChanged() {
        markRectangle.update()
        if (currentObject && currentObject.parent)
            markerTimer.restart()
    }

    onCurrentObjectChanged: targetChanged()

    FTUEEffect {
        objectName: "ftueEffect"
        targetItem: markRectangle
        visible: main.isTutorialRunning
    }

    FTUESteps {
        id: ftueSteps
    }

    // The frame's placement, once the events at hand are done.
    Timer {
        id: markerTimer
        interval: 0
        repeat: false
        onTriggered: topItem.placeMarker()
    }

    // A screen the tour has just opened is still being laid out when its target is found (the
    // game page's buttons reach their places a frame or two later): after every drawn frame the
    // frame takes the target's place as drawn, so it never stays where the target first stood.
    Connections {
        target: topItem.Window.window
        enabled: main.isTutorialRunning && !!topItem.currentObject
        function onFrameSwapped() {
            if (topItem.currentObject && topItem.currentObject.parent)
                topItem.placeMarker()
        }
    }

    Timer {
        id: retryTimer
        objectName: "retryTimer"
        repeat: false
        running: false
        interval: topItem.retryDelay
        onTriggered: {
            if (topItem.items.length > 0)
                topItem.currentObject = topItem.findChildrenWithRetry(pagesLoader.item,
                                                                      topItem.currentStep.object, false)
            stop()
        }
    }

    Rectangle {
        id: markRectangle
        objectName: "markRectangle"
        color: Theme.transparent
        radius: Theme.radiusRow
        border.width: 1
        border.color: Theme.green
        z: LayersManager.alertZ
        x: 0
        y: 0
        width: 0
        height: 0
    }

    Dialog {
        id: messageDialog
        objectName: "messageDialog"

        readonly property int count: topItem.items.length
        readonly property bool isFirst: topItem.currentIndex === 0
        readonly property bool isLast: topItem.currentIndex === count - 1
        // The mirrored window turns the screens over, so a step's side of its element turns too:
        // the dialog stands on the element's open side, and a dialog under its element keeps to
        // the element's starting edge, its right one.
        readonly property bool turned: Theme.rightToLeft
        readonly property string side: {
            const side = topItem.currentStep.position || ""
            return !turned ? side : side === "left" ? "right" : side === "right" ? "left" : side
        }
        readonly property int animationDuration: markRectangle.x !== 0 ? 500 : 0

        modal: false
        width: 326
        leftPadding: 15
        rightPadding: 15
        topPadding: 15
        bottomPadding: 15
        closePolicy: Popup.NoAutoClose
        contentHeight: columnLayout.height
        x: side === "left" ? markRectangle.x - width - 10
           : side === "right" ? markRectangle.x + markRectangle.width + 10
           : turned ? markRectangle.x + markRectangle.width - width
           : markRectangle.x
        y: side === "top" ? markRectangle.y - height - 10
           : side === "bottom" ? markRectangle.y + markRectangle.height + 10
           : markRectangle.y

        Behavior on x { NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic } }
        Behavior on y { NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic } }
        Behavior on width { NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic } }
        Behavior on height { NumberAnimation { duration: messageDialog.animationDuration; easing.type: Easing.OutCubic } }

        onOpened: markRectangle.update()
        onClosed: topItem.end()

        background: Rectangle {
            color: Theme.tourPanel
            border.width: 1
            border.color: Theme.border
            radius: Theme.radiusCard
        }

        ColumnLayout {
            id: columnLayout
            objectName: "ftueColumn"
            width: messageDialog.availableWidth
            spacing: String(topItem.currentStep.auxText || "") !== "" ? Theme.spaceNormal : 0

            RowLayout {
                Layout.preferredWidth: columnLayout.width
                Label {
                    objectName: "ftueTitle"
                    text: topItem.currentStep.text || ""
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: 600
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
            }
            Label {
                objectName: "ftueDescription"
                text: topItem.currentStep.auxText || ""
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.weight: 400
                wrapMode: Text.WordWrap
                Layout.alignment: Qt.AlignLeft
                Layout.preferredWidth: topItem.isChineseLanguageAtStepSevenWithLowResolution ? 240 : 290
            }
            Rectangle {
                color: Theme.transparent
                Layout.preferredHeight: 40
                Layout.preferredWidth: columnLayout.width
                Layout.alignment: Qt.AlignHCenter

                RowLayout {
                    objectName: "ftueButtonRow"
                    anchors.fill: parent
                    spacing: topItem.isChineseLanguageAtStepSevenWithLowResolution || !previousContainer.visible ? Theme.spaceSmall : Theme.spaceInset

                    NavButton {
                        id: previousContainer
                        objectName: "previousContainer"
                        areaName: "previousContainerMousearea"
                        onActivated: topItem.decrementIndex()
                        visible: topItem.currentIndex > 0
                        Layout.alignment: Qt.AlignLeft
                        Text {
                            id: backIcon
                            objectName: "backIcon"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            text: Theme.directional("\uf060")
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(Theme.fontHeading * resizeAspectRatio, Theme.fontTitle)
                            color: previousContainer.isHovered ? Theme.accent : Theme.textLight
                        }
                        NavLabel {
                            objectName: "labelPrevious"
                            button: previousContainer
                            anchors.left: backIcon.right
                            anchors.leftMargin: Theme.spaceSmall
                            anchors.verticalCenter: backIcon.verticalCenter
                            text: qsTr("Back")
                        }
                    }
                    Item {
                        id: stepperRectangle
                        objectName: "stepperRectangle"
                        Layout.preferredWidth: 140
                        Layout.alignment: Qt.AlignRight
                        Layout.topMargin: -7
                        TourProgressBar {
                            id: progressStep
                            objectName: "progressStep"
                            width: parent.width
                            anchors.right: parent.right
                            value: messageDialog.count > 0 ? (topItem.currentIndex + 1) / messageDialog.count : 0
                            fill: messageDialog.isLast ? Theme.green : Theme.buttonRed
                        }
                    }
                    NavButton {
                        id: nextContainer
                        objectName: "nextContainer"
                        areaName: "nextContainerMousearea"
                        onActivated: topItem.incrementIndex()
                        visible: topItem.currentIndex < messageDialog.count - 1
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: Theme.spaceNormal * resizeAspectRatio
                        NavLabel {
                            id: labelNext
                            objectName: "labelNext"
                            button: nextContainer
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Next")
                        }
                        Text {
                            objectName: "toolButtonNext"
                            anchors.left: labelNext.right
                            anchors.leftMargin: Theme.spaceSmall
                            anchors.verticalCenter: labelNext.verticalCenter
                            text: Theme.directional("\uf060")
                            rotation: 180
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontHeading * resizeAspectRatio
                            color: nextContainer.isHovered ? Theme.accent : Theme.textPrimary
                        }
                    }
                    NavButton {
                        id: concludeContainer
                        objectName: "concludeContainer"
                        areaName: "concludeContainerMousearea"
                        onActivated: topItem.finishTutorial()
                        visible: messageDialog.isLast
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: Theme.spaceNormal
                        NavLabel {
                            objectName: "labelconclude"
                            button: concludeContainer
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Conclude")
                        }
                    }
                }
            }
            Row {
                objectName: "ftueLinks"
                visible: topItem.currentIndex < messageDialog.count - 1
                spacing: Theme.spaceNormal
                Layout.alignment: Qt.AlignLeft
                Label {
                    objectName: "labelSkip"
                    text: qsTr("<u>Skip</u>")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: 600
                    color: labelSkipMouseArea.containsMouse ? Theme.accent : Theme.textMuted
                    MouseArea {
                        id: labelSkipMouseArea
                        objectName: "labelSkipMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: topItem.finishTutorial()
                    }
                }
                Label {
                    objectName: "labelFinishLater"
                    text: qsTr("<u>Continue later</u>")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.weight: 600
                    color: mouseAreaFinishLater.containsMouse ? Theme.accent : Theme.textMuted
                    MouseArea {
                        id: mouseAreaFinishLater
                        objectName: "mouseAreaFinishLater"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: topItem.finishLater()
                    }
                }
            }
        }
    }
}

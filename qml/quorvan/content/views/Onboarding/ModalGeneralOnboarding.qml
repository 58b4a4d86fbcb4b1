import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The introduction before the first sign-in, in place of the sign-in page: the welcome with the
// interface language, the game catalogue, and a survey of what the user wants to improve.
// "Login" marks it done and keeps the answers for after the next sign-in; "Create account"
// keeps them too, opens the registration page and leaves the introduction for the next start.
Rectangle {
    id: root

    readonly property real r: resizeAspectRatio
    readonly property string language: AppController.applicationLanguage
    // The Russian and Chinese catalogues carry a title's whole phrase in its first part.
    readonly property bool titleInOnePart: language === "ru_RU" || language === "zh_CN" || language === "zh_TW"
    readonly property bool secondTitleInOnePart: language === "zh_CN" || language === "zh_TW"
    readonly property bool onLastPage: onboardingStackLayout.currentIndex === 2

    function saveSurveyData() {
        AppController.generalOnboardingSurvey = JSON.stringify({
            "lowFPS": lowFPSButton.checked,
            "optimizeServerRoutes": optimizeServerRoutesButton.checked,
            "slowPerformance": slowPerformanceButton.checked,
            "highPing": highPingButton.checked,
            "lowestLatency": lowestLatencyButton.checked,
            "unstableConnection": unstableConnectionButton.checked
        })
    }

    function registrationAddress() {
        return String(AppController.getPortalApiUrl()).replace(/\/+$/, "")
               + "/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=onboarding_register&utm_content=alwayson"
    }

    function finishWithLogin() {
        saveSurveyData()
        AppController.generalOnboardingState = Main.OnboardingState.SurveyDone
        modalGeneralOnboarding.active = false
    }

    function finishWithCreateAccount() {
        saveSurveyData()
        AppController.generalOnboardingCreateAccountClicked = true
        AppController.openUrl(registrationAddress())
        modalGeneralOnboarding.active = false
    }

    anchors.fill: parent
    color: Theme.transparent
    clip: true

    StackLayout {
        id: onboardingStackLayout
        objectName: "onboardingStackLayout"
        anchors.fill: parent
        clip: true
        currentIndex: 0

        OnboardingPage {
            id: firstPageRoot
            objectName: "firstPageRoot"
            source: "qrc:/qt/qml/quorvan/content/assets/images/generalOnboarding/firstPage.png"
            // A drawing without words: a mirrored window mirrors it too, so that the player
            // stands beside the button (now at the left) and the logo finds the empty corner.
            mirror: Theme.rightToLeft

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0

                // A part of the first title line, in the face its words ask for.
                component TitlePart: DisplayText {
                    required property real size
                    font.weight: Theme.weight(200)
                    font.pixelSize: size
                }
                Row {
                    objectName: "firstTitleRow"
                    Layout.alignment: Qt.AlignHCenter
                    TitlePart {
                        id: titleYour
                        objectName: "titleYour"
                        size: 34 * root.r
                        text: qsTr("YOUR ")
                        font.family: Theme.face("Organetto Light Ext")
                    }
                    // The three parts on one baseline: a language's letters that the display
                    // faces lack come from a face of taller lines, which would set that part lower.
                    TitlePart {
                        objectName: "titleGameplay"
                        anchors.baseline: titleYour.baseline
                        visible: !root.titleInOnePart
                        size: 34 * root.r
                        text: qsTr("GAMEPLAY")
                        font.family: Theme.face("Organetto Bold Ext")
                    }
                    TitlePart {
                        objectName: "titleExperience"
                        anchors.baseline: titleYour.baseline
                        visible: !root.titleInOnePart
                        size: 34 * root.r
                        text: qsTr(" EXPERIENCE")
                        font.family: Theme.face("Organetto Light Ext")
                    }
                }
                DisplayText {
                    objectName: "titleOptimized"
                    text: qsTr("OPTIMIZED")
                    font.family: "Organetto-RegularExt"
                    font.weight: 400
                    font.pixelSize: (root.language === "ru_RU" ? 70 : 120) * root.r
                    Layout.alignment: Qt.AlignHCenter
                    // A longer word ("ĐÃ ĐƯỢC TỐI ƯU") shrinks to the room left of the player, whom
                    // it would otherwise cross.
                    Layout.maximumWidth: 640 * root.r
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 48 * root.r
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56 * root.r
                }
                DisplayText {
                    objectName: "firstDescription"
                    text: qsTr("Our <b>AI-optimized technology</b> ensures a stable connection.")
                    textFormat: Text.RichText
                    font.family: Theme.fontFamily
                    font.weight: 400
                    font.pixelSize: Theme.fontDisplay * root.r
                    Layout.alignment: Qt.AlignHCenter
                    // A longer sentence ("Nuestra tecnología optimizada con IA…", the Arabic
                    // one in its own face) wraps instead of running into the player's shoulder,
                    // which reaches 283 px (at 1440 x 810) from the page's middle at its height:
                    // centred, it keeps 16 px off it.
                    Layout.maximumWidth: 2 * (283 - 16) * root.r
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Image {
                objectName: "onboardingLogo"
                source: "qrc:/qt/qml/quorvan/content/assets/images/logo-quorvan.svg"
                width: 158 * root.r
                height: 36 * root.r
                sourceSize.width: 2 * width
                sourceSize.height: 2 * height
                fillMode: Image.PreserveAspectFit
                // Placed by x, which a mirrored window does not turn: the corner across from
                // the button, which the mirrored window puts at the left.
                x: Theme.rightToLeft ? parent.width - width - 91 * root.r : 91 * root.r
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 83 * root.r
            }
        }

        OnboardingPage {
            id: secondPageRoot
            objectName: "secondPageRoot"
            source: "qrc:/qt/qml/quorvan/content/assets/images/generalOnboarding/secondPage.png"
            // A drawing without words, mirrored with the window: the player stands across from
            // the words, which start at the mirrored window's right.
            mirror: Theme.rightToLeft

            ColumnLayout {
                objectName: "secondPageColumn"
                anchors.left: parent.left
                anchors.leftMargin: 91 * root.r
                y: 165.75 * root.r
                spacing: 0

                DisplayText {
                    objectName: "secondTitle"
                    text: qsTr("IT'S TIME TO TAKE YOUR\nCONNECTION TO THE")
                    font.family: Theme.face("Organetto Light Ext")
                    font.weight: Theme.weight(200)
                    font.pixelSize: 36 * root.r
                }
                DisplayText {
                    objectName: "titleNextLevel"
                    visible: !root.secondTitleInOnePart
                    text: qsTr("NEXT LEVEL!")
                    font.family: Theme.face("Organetto Bold Ext")
                    font.weight: Theme.weight(200)
                    font.pixelSize: 36 * root.r
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56 * root.r
                }
                DisplayText {
                    objectName: "secondDescription"
                    text: qsTr("There are <b>more than 2000 titles</b> for you <br>to play online with <b>quality</b> and<br>connection <b>speed</b>.")
                    textFormat: Text.RichText
                    font.family: Theme.fontFamily
                    font.weight: 400
                    font.pixelSize: Theme.fontDisplay * root.r
                }
            }
        }

        OnboardingPage {
            id: thirdPageRoot
            objectName: "thirdPageRoot"
            source: "qrc:/qt/qml/quorvan/content/assets/images/generalOnboarding/thirdPage.png"
            // A drawing without words, mirrored with the window as the other two pages are.
            mirror: Theme.rightToLeft

            DisplayText {
                objectName: "surveyTitle"
                text: qsTr("WHY DID YOU PICK US TO LEVEL UP<br> YOUR GAMING <b>EXPERIENCE?</b>")
                textFormat: Text.RichText
                font.family: "Organetto Light Ext"
                font.weight: 400
                font.pixelSize: 36 * root.r
                horizontalAlignment: Text.AlignHCenter
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 165.75 * root.r
            }
            GridLayout {
                objectName: "surveyGrid"
                columns: 3
                rowSpacing: 32 * root.r
                columnSpacing: 32 * root.r
                width: 1024 * root.r
                height: 176 * root.r
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 314.5 * root.r

                ButtonPickupSelection {
                    id: lowFPSButton
                    objectName: "lowFPSButton"
                    buttonText: qsTr("Low FPS, laggy gameplay")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: optimizeServerRoutesButton
                    objectName: "optimizeServerRoutesButton"
                    buttonText: qsTr("Can't optimize server routes")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: slowPerformanceButton
                    objectName: "slowPerformanceButton"
                    buttonText: qsTr("System slowing down performance")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: highPingButton
                    objectName: "highPingButton"
                    buttonText: qsTr("High ping, slow response")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: lowestLatencyButton
                    objectName: "lowestLatencyButton"
                    buttonText: qsTr("Hard to pick lowest latency server")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonPickupSelection {
                    id: unstableConnectionButton
                    objectName: "unstableConnectionButton"
                    buttonText: qsTr("Unstable connection or fluctuations")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }

    // The page indicator: one bar per page, the current one red; a bar takes the user to its page.
    RowLayout {
        objectName: "pageIndicator"
        spacing: 14
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.r
        Repeater {
            model: 3
            Button {
                required property int index
                objectName: "pageIndicator" + index
                Layout.preferredWidth: 62 * root.r
                Layout.preferredHeight: 4 * root.r
                background: Rectangle {
                    radius: 1
                    color: onboardingStackLayout.currentIndex === index ? Theme.buttonRed : Theme.textLight
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: onboardingStackLayout.currentIndex = index
            }
        }
    }

    RowLayout {
        objectName: "bottomButtonRow"
        layoutDirection: Qt.RightToLeft
        height: 66 * root.r
        spacing: Theme.spaceFrame * root.r
        anchors.right: parent.right
        anchors.rightMargin: 91 * root.r
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.r

        Button {
            id: nextPageButton
            objectName: "nextPageButton"
            Layout.fillHeight: true
            // The label, the icon and the room around and between them.
            Layout.preferredWidth: contentItem.children[0].implicitWidth + 42 * root.r
            background: Rectangle {
                color: Theme.buttonRed
                radius: Theme.radiusSmall
                border.width: 1
                border.color: Theme.track
            }
            contentItem: Item {
                Row {
                    objectName: "nextPageButtonRowLayout"
                    anchors.fill: parent
                    anchors.leftMargin: 21 * root.r
                    spacing: Theme.spaceLoose * root.r
                    ButtonWords {
                        objectName: "nextPageButtonText"
                        text: root.onLastPage ? qsTr("Login") : qsTr("Next")
                    }
                    // The sign-in glyph has no twin pointing the other way: the mirrored window
                    // turns it over, so that its arrow points the way "Next"'s does.
                    ButtonWords {
                        objectName: "nextPageButtonIcon"
                        text: root.onLastPage ? "\uf090" : Theme.directional("\uf061")
                        turned: root.onLastPage && Theme.rightToLeft
                        font.family: main.fontAwesome
                    }
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: {
                if (root.onLastPage)
                    root.finishWithLogin()
                else
                    onboardingStackLayout.currentIndex += 1
            }
        }
        Button {
            id: createAccountButton
            objectName: "createAccountButton"
            visible: root.onLastPage
            Layout.fillHeight: true
            Layout.preferredWidth: contentItem.children[0].implicitWidth + 42 * root.r
            background: null
            contentItem: Item {
                Row {
                    objectName: "createAccountButtonRowLayout"
                    anchors.centerIn: parent
                    spacing: Theme.spaceLoose * root.r
                    ButtonWords {
                        objectName: "createAccountButtonText"
                        text: qsTr("Create account")
                    }
                    ButtonWords {
                        objectName: "createAccountButtonIcon"
                        text: "\uf08e"
                        font.family: main.fontAwesome
                    }
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: root.finishWithCreateAccount()
        }
    }

    ScreenDragStrip {
        objectName: "dragStrip"
        height: 70 * root.r
    }

    // The language of page 1, above the drag strip, which would otherwise take the clicks on its
    // upper edge.
    ComboBoxLocale {
        id: languageComboBox
        objectName: "languageComboBox"
        visible: onboardingStackLayout.currentIndex === 0
        width: 180
        height: 48
        // Anchored rather than placed, so that a mirrored window puts it across from the window
        // buttons, as the sign-in page does.
        anchors.left: parent.left
        anchors.leftMargin: 100 * root.r
        y: 60 * root.r
        comboboxColor: Theme.panel.toString()
    }

    WindowButtons {
        id: actionButtons
        objectName: "actionButtons"
        anchors.top: parent.top
        anchors.topMargin: 26 * root.r
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceInset
    }

    // One page: its picture over the whole stack, cut to the window's rounded corners.
    component OnboardingPage: Image {
        clip: true
        // The software renderer draws no shader: the item shows unmasked rather than not at all.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: RoundedCornersMask {
            radius: main.radiusWindow
            smoothEdges: false
        }
    }

    component DisplayText: Text {
        color: Theme.textLight
    }

    // A word or an icon in one of the footer's buttons, centred on the button's row; an icon is
    // drawn turned over while `turned` holds.
    component ButtonWords: Text {
        id: words
        property bool turned: false
        transform: Scale {
            origin.x: words.width / 2
            xScale: words.turned ? -1 : 1
        }
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.weight: 700
        font.pixelSize: Theme.fontDisplay * root.r
    }
}

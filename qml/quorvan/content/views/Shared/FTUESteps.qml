import QtQuick
import quorvan

// The tour's eight steps, in order: the screen that holds each step's element (its file and the
// window's name for it), the element's object name, the side of it where the step dialog
// stands, and the step's texts, translated here once.
Item {
    id: ftueSteps

    readonly property string connectionsUrl: "../content/views/ConnectionPage/ConnectionPage.qml"
    readonly property string libraryUrl: "../content/views/GamesLibrary/GamesLibrary.qml"
    readonly property string gameUrl: "../content/views/GamePage/GamePage.qml"
    readonly property string regionUrl: "../content/views/GamePage/RegionSelection.qml"

    property var ftueStepsElements: [
        {"object": "step1", "screenUrl": connectionsUrl, "pageName": "ConnectionPage", "position": "bottom",
         "text": qsTr("Manage your optimized connections"),
         "auxText": qsTr("Quickly access the connection settings for each optimized game. Add or remove applications, and enable or disable optimizations.")},
        {"object": "step2", "screenUrl": libraryUrl, "pageName": "GamesLibrary", "position": "right",
         "text": qsTr("Choose the game or app to optimize"),
         "auxText": qsTr("When you click to add a connection, you will be redirected to our library. Use the search or filters to quickly find the application you want to optimize.")},
        {"object": "step3", "screenUrl": gameUrl, "pageName": "GamePage", "position": "bottom",
         "text": qsTr("Select a region or server"),
         "auxText": qsTr("This rule defines the Quorvan routes used between you and the game server. Choose between automatic mode (recommended) or manual mode.")},
        {"object": "step4", "screenUrl": regionUrl, "pageName": "RegionSelection", "position": "right",
         "text": qsTr("Select a route"),
         "auxText": qsTr("In automatic mode, simply select your region, and we'll find the best server for you. In manual mode, first choose a region, then select a server. To help you decide, the ping for each server is displayed.")},
        {"object": "step5", "screenUrl": gameUrl, "pageName": "GamePage", "position": "left",
         "text": qsTr("What are advanced settings?"),
         "auxText": qsTr("Recommended for users with network expertise, these options allow you to customize your connection by adjusting route prioritization by country, enabling IPv6 support, and configuring protocols. Otherwise, the default settings ensure optimal performance.")},
        {"object": "step6", "screenUrl": gameUrl, "pageName": "GamePage", "position": "bottom",
         "text": qsTr("Update Quorvan routes if needed"),
         "auxText": qsTr("Here, you can update all routes again. The same analysis and loading process performed after login will be repeated.")},
        {"object": "step7", "screenUrl": gameUrl, "pageName": "GamePage", "position": "left",
         "text": qsTr("Ready to optimize"),
         "auxText": qsTr("After selecting the application and route, click \"Apply Routes\" to optimize your connection. Now, just start your game and enjoy!")},
        {"object": "step8", "screenUrl": gameUrl, "pageName": "GamePage", "position": "left",
         "text": qsTr("If you want to stop optimization"),
         "auxText": qsTr("You can disable the connection anytime using this button or the connection card in Home and Connections. When disabled, your connection to the game servers will revert to your internet provider’s default settings.")},
    ]
}

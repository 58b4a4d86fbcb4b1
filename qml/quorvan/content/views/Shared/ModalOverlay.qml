import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// Why the in-game overlay cannot be switched on. When the performance counters are off (the FPS
// boost option), it shows that option being switched off in the user's language and leads to the
// FPS boost page; any other cause is not the user's to fix, so it only says so. The game page
// hosts it in a loader, dims the window while it is open and drops it when it closes.
NoticeDialog {
    id: dialog

    // The locales that have an animation; the others show the English one.
    readonly property var animatedLocales: ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW"]
    readonly property bool countersCause: SysMonController.performanceCountersDisabled === true

    implicitWidth: 389
    implicitHeight: 398
    title: qsTr("Apply in-game overlay")
    animationSource: countersCause ? animationFor(AppController.applicationLanguage) : ""
    animationHeight: 104
    text: countersCause ? qsTr("\"Turn off Windows performance counters” is currently enabled")
                        : qsTr("The in-game overlay is not available on this system.")
    info: qsTr("To apply in-game overlay, this option in FPS boost must be disabled.")
    infoVisible: countersCause

    function animationFor(locale) {
        const name = animatedLocales.indexOf(locale) >= 0 ? locale : "en_US"
        return "qrc:/qt/qml/quorvan/content/assets/images/modalOverlay/DisableWPC_" + name + ".gif"
    }

    function takeMeThere() {
        main.overlay = false
        pagesLoader.navigate("views/PerformanceBoost/PerformanceBoost.qml", "PerformanceBoost", null, true)
    }

    NoticeButton {
        id: leftButton
        objectName: "leftButton"
        text: qsTr("Cancel")
        focus: dialog.isLeftButtonFocused
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignRight
        onClicked: dialog.close()
    }
    NoticeButton {
        id: rightButton
        objectName: "rightButton"
        primary: true
        outlined: dialog.isLeftButtonFocused
        visible: dialog.countersCause
        text: qsTr("Take me there")
        focus: !dialog.isLeftButtonFocused
        Layout.preferredHeight: 44
        Layout.alignment: Qt.AlignCenter
        onClicked: dialog.takeMeThere()
    }
}

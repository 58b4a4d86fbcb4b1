import QtQuick
import QtQuick.Controls
import quorvan

// Tells why the in-game overlay cannot be switched on and offers the page that fixes it.
ModalComponent {
    id: dialog
    width: 389
    headerText: qsTr("Apply in-game overlay")
    bodyText: "<b>" + qsTr("Turn off Windows performance counters") + "</b>"
    subBodyText: qsTr("To apply in-game overlay, this option in FPS boost must be disabled.")
    buttonLeftText: qsTr("Cancel")
    buttonRightText: qsTr("Take me there")
    onLeftButtonClicked: close()
    onRightButtonClicked: {
        main.overlay = false
        close()
        pagesLoader.navigate("views/PerformanceBoost/PerformanceBoost", "PerformanceBoost", null, true)
    }
}

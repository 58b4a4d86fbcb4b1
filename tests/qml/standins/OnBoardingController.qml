pragma Singleton
import QtQuick

QtObject {
    property int step: 0
    property bool isOnboardingInProgress: false
    property bool isOnboardingCompleted: true

    function reset() { step = 0; isOnboardingInProgress = false; isOnboardingCompleted = true }
}

pragma Singleton
import QtQuick

QtObject {
    property int step: 0
    property bool isOnboardingInProgress: false
    property bool isOnboardingCompleted: true
    property bool firstOnboardingCarouselUsage: true
    property int resets: 0

    function reset() {
        step = 0; isOnboardingInProgress = false; isOnboardingCompleted = true; firstOnboardingCarouselUsage = true
        resets += 1
    }
}

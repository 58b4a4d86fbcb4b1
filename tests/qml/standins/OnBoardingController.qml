pragma Singleton
import QtQuick

QtObject {
    property int step: 0
    property bool isOnboardingInProgress: false
    property bool isOnboardingCompleted: true
    property bool firstOnboardingCarouselUsage: true
    property int resets: 0
    property int carouselUsageWrites: 0
    onFirstOnboardingCarouselUsageChanged: carouselUsageWrites += 1

    function reset() {
        step = 0; isOnboardingInProgress = false; isOnboardingCompleted = true; firstOnboardingCarouselUsage = true
        carouselUsageWrites = 0
        resets += 1
    }
}

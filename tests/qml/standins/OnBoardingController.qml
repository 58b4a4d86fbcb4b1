pragma Singleton
import QtQuick

QtObject {
    property int step: 0
    property bool isOnboardingInProgress: false
    property bool isOnboardingCompleted: true
    property bool firstOnboardingCarouselUsage: true
    property int resets: 0
    property int carouselUsageWrites: 0
    property bool skipShowOnboardingCarousel: false
    property bool diagnosticsOnboardingShown: false
    property int skipWrites: 0
    onSkipShowOnboardingCarouselChanged: skipWrites += 1
    onFirstOnboardingCarouselUsageChanged: carouselUsageWrites += 1

    function reset() {
        step = 0; isOnboardingInProgress = false; isOnboardingCompleted = true; firstOnboardingCarouselUsage = true
        carouselUsageWrites = 0
        skipShowOnboardingCarousel = false; diagnosticsOnboardingShown = false; skipWrites = 0
        resets += 1
    }
}

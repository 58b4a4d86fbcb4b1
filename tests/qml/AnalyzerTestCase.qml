import QtQuick
import quorvan

// The network analyzer's screens as the window hosts them: its side panels slide in below the
// window's navigation bar, which they reach by the name `navbarLoader` for its height, and its
// tabs read the ping, scanner and monitoring controllers and the onboarding's stored choice.
PageTestCase {
    readonly property QtObject navbarLoader: QtObject {
        property real height: 60
    }

    function resetAnalyzerStandIns() {
        AppController.reset()
        OnBoardingController.reset()
        // Most cases look at the page itself, not at its introduction.
        OnBoardingController.diagnosticsOnboardingShown = true
        GamesPingController.reset()
        ScannerController.reset()
        DiagnosticsController.reset()
    }
}

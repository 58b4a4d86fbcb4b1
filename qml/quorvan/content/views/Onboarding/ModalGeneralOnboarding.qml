import QtQuick
import quorvan

// The general onboarding. Until its questions exist it ends at once, recording that it was
// shown, so the sign-in page is never held back behind it.
Item {
    Component.onCompleted: {
        AppController.generalOnboardingState = Main.OnboardingState.SurveyDone
        modalGeneralOnboarding.active = false
    }
}

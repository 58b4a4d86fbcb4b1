#include "onboardingcontroller.h"

OnBoardingController::OnBoardingController(QObject *parent) : QObject(parent) {}

#include "generalsettingscontroller.h"

GeneralSettingsController::GeneralSettingsController(QObject *parent) : AsyncController(parent) {}

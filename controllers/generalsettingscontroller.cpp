#include "generalsettingscontroller.h"

GeneralSettingsController::GeneralSettingsController(QObject *parent) : AsyncController(parent) {}

// Its setters run on pool threads: none may outlive the members they write.
GeneralSettingsController::~GeneralSettingsController() { finishPendingWrites(); }

#include "fpsboostcontroller.h"

FpsBoostController::FpsBoostController(QObject *parent) : AsyncController(parent) {}

// Its setters run on pool threads: none may outlive the members they write.
FpsBoostController::~FpsBoostController() { finishPendingWrites(); }

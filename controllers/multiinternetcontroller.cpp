#include "multiinternetcontroller.h"

MultiInternetController::MultiInternetController(QObject *parent) : AsyncController(parent) {}

// Its setters run on pool threads: none may outlive the members they write.
MultiInternetController::~MultiInternetController() { finishPendingWrites(); }

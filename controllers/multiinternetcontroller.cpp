#include "multiinternetcontroller.h"

MultiInternetController::MultiInternetController(QObject *parent) : AsyncController(parent) {}

#include "connectiondetails.h"

ConnectionDetails::ConnectionDetails(QObject *parent) : QObject(parent) {}

#include "mtr.h"

Mtr::Mtr(QObject *parent) : QObject(parent) {}

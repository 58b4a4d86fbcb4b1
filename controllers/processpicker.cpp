#include "processpicker.h"

ProcessPicker::ProcessPicker(QObject *parent) : QObject(parent) {}

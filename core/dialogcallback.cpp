#include "dialogcallback.h"

DialogCallback::DialogCallback(QObject *parent) : QObject(parent)
{
    connect(this, &DialogCallback::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}

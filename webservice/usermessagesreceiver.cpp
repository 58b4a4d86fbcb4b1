#include "usermessagesreceiver.h"

UserMessagesReceiver::UserMessagesReceiver(QObject *parent) : QObject(parent) {}

void UserMessagesReceiver::markMessageShown(qint64) {}

void UserMessagesReceiver::dontShowMessageAnymore(qint64) {}

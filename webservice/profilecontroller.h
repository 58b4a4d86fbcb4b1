#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton behind the account screen.
class ProfileController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ProfileController(QObject *parent = nullptr);
};

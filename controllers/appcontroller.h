#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton of the application window: language, window state and the apps list actions.
class AppController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AppController(QObject *parent = nullptr);
};

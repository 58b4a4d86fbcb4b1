#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton behind the diagnostics screens.
class DiagnosticsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DiagnosticsController(QObject *parent = nullptr);
};

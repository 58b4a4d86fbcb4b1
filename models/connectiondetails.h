#pragma once

#include <QObject>

// The details of one proxied connection for the connection details pane.
// Not final: QML creates it through a subclass of its own.
class ConnectionDetails : public QObject {
    Q_OBJECT

public:
    explicit ConnectionDetails(QObject *parent = nullptr);
};

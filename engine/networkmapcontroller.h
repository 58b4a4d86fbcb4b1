#pragma once

#include <QObject>

// The network map of bridge and final servers as QML sees it. One per process: the start-up
// creates it after the application core is initialised and deletes it after the QML engine.
class NetworkMapController final : public QObject {
    Q_OBJECT

public:
    explicit NetworkMapController(QObject *parent = nullptr);
    ~NetworkMapController() override;

    // The process-wide controller, or null outside the start-up's lifetime of it.
    static NetworkMapController *instance();
};

#pragma once

#include <QObject>
#include <QString>

// One run of packet redirection through the local relay, as the application drives it: the
// relay's proxy stands behind it. It reports on the GUI thread.
class RelayProxy : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // True when the run started (firewall rule, tables, packet thread, local relay).
    virtual bool start(int method) = 0;
    // Starts the stop; stopped() follows once. A second call does nothing.
    virtual void stop() = 0;

Q_SIGNALS:
    void stopped();
    void generic_error_occurred(QString text);
    // 0 driver missing, 1 firewall blocking, 2 bad driver version.
    void specific_error_occurred(int code);
};

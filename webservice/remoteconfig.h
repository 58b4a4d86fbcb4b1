#pragma once

#include <QObject>
#include <QString>

// The small configuration the web service sends after every sign-in.
class RemoteConfig final : public QObject {
    Q_OBJECT

public:
    explicit RemoteConfig(QObject *parent = nullptr);

    // The packet-redirection method to use while the user's choice is "auto"; empty until a
    // configuration carrying it arrived.
    QString default_method;
};

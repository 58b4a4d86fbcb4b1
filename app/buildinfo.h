#pragma once

#include <QObject>
#include <QString>

// Gives QML the client's version; the QML singleton "BuildInfo" is this process-wide object.
class BuildInfo final : public QObject {
    Q_OBJECT

public:
    static BuildInfo *instance();

    Q_INVOKABLE QString getQuorvanVersion() const;

private:
    BuildInfo() = default;
};

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton behind the connection scanner: runs the diagnostic tests one after another.
class ScannerController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Test {
        NoTest = 0,
        Dns = 1,
        Ping = 2,
        Speedtest = 3,
        Mtr = 4,
    };
    Q_ENUM(Test)

    explicit ScannerController(QObject *parent = nullptr);
};

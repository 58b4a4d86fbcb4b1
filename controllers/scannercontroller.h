#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class DiagnosticTest;

// QML singleton behind the connection scanner: runs the chosen tests one after another, always
// DNS test, ping test, speed test, route trace; hands each result to the view and keeps the
// reports of the last 20 scans in the settings store.
class ScannerController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Test currentTest READ currentTest NOTIFY currentTestChanged)
    Q_PROPERTY(int speedtestState READ speedtestState NOTIFY speedtestStateChanged)

public:
    enum class Test {
        NoTest = 0,
        Dns = 1,
        Ping = 2,
        Speedtest = 3,
        Mtr = 4,
    };
    Q_ENUM(Test)

    static constexpr int historySize = 20;

    explicit ScannerController(QObject *parent = nullptr);
    ~ScannerController() override;

    Test currentTest() const { return currentTest_; }
    int speedtestState() const { return speedtestState_; }

    // False when no test is chosen or a scan runs.
    Q_INVOKABLE bool start(bool dns, bool ping, bool speedtest, bool mtr);
    // Ends the running scan and emits its report; nothing when idle.
    Q_INVOKABLE void stop();
    Q_INVOKABLE QJsonArray getHistory() const;

    static QString testName(Test test);

Q_SIGNALS:
    void currentTestChanged(Test value);
    void speedtestStateChanged(int value);
    void testDone(Test test, QJsonObject result);
    void errorOccurred(Test test, QString error);
    void finished(QJsonObject report);

private:
    void addTest(Test test, DiagnosticTest *object);
    void startNextTest();
    void onTestFinished(DiagnosticTest *test, bool hasResult, const QJsonObject &json);
    void recordTestResult(const QJsonObject &json);
    void onError(const QString &error);
    void reset();
    void saveToHistory(const QJsonObject &report);
    void setCurrentTest(Test test);
    void setSpeedtestState(int state);

    Test currentTest_ = Test::NoTest;
    int speedtestState_ = 0;
    QList<QPair<Test, QPointer<DiagnosticTest>>> tests_;
    int nextIndex_ = 0;
    QJsonArray results_;
    QString error_;
    std::chrono::steady_clock::time_point scanStart_;
    std::chrono::steady_clock::time_point lastMark_;
};

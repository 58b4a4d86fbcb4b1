#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>

#include <functional>
#include <vector>

class QTimer;

// A one-shot network test: started once, stopped at its deadline or on an error, ending in
// `finished` with its result (or null) or in `errorOccurred`. Receivers outside the test see
// `finished(nullptr)` before the `errorOccurred` that caused it.
class DiagnosticTest : public QObject {
    Q_OBJECT

public:
    class Result {
    public:
        virtual QJsonObject toJson() const = 0;

    protected:
        ~Result() = default;
    };

    explicit DiagnosticTest(QObject *parent);

    void start();
    void stop();
    // Before start() only; scaled by the time scale when the test starts.
    void setDuration(int ms);
    int duration() const { return durationMs_; }
    bool isStarted() const { return started_; }
    bool isDone() const { return done_; }

    // Every period, time-out and duration of the tests is multiplied by this; 1 in the
    // product, smaller in tests so that they run at their pace in less time.
    static void setTimeScale(double scale);
    static int scaled(int ms);

Q_SIGNALS:
    void errorOccurred(QString error);
    void finished(DiagnosticTest::Result *result = nullptr);

protected:
    virtual void onStart() = 0;
    // Ends the test's bookkeeping and returns its result, or null.
    virtual Result *result() = 0;

    // A name or a literal address to one address (the first IPv4 one, else the last IPv6 one),
    // handed to `onResolved` on the test's thread unless the test has ended.
    void resolveHost(const QString &host, std::function<void(QHostAddress)> onResolved, bool reportFailure = true);
    // `fn` runs `marginMs` before the deadline unless the test has ended by then.
    void runBeforeDeadline(int marginMs, std::function<void()> fn);
    void abortHostLookups(bool report);

private:
    struct Lookup {
        int id;
        bool reportFailure;
    };

    bool started_ = false;
    bool done_ = false;
    bool failed_ = false;
    int durationMs_ = 0;
    QTimer *deadlineTimer_ = nullptr;
    std::vector<Lookup> pendingLookups_;
};

Q_DECLARE_METATYPE(DiagnosticTest::Result *)

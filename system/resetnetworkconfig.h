#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

// Resets the network configuration: runs a fixed list of ipconfig and netsh commands one after
// another on a worker thread, announcing each step as it starts. A command that exits non-zero
// fails its step but the rest still run, since each resets something of its own; the run then
// ends with an error naming the first failed step. A command that crashes, cannot start or
// outlives its time-out ends the run at once. Signals arrive on the GUI thread.
class ResetNetworkConfig final : public QObject {
    Q_OBJECT

public:
    struct Command {
        QString program;
        QStringList arguments;
    };
    static const std::vector<Command> &commands();

    explicit ResetNetworkConfig(QObject *parent = nullptr);
    ~ResetNetworkConfig() override;

    // Begins at step 0 unless a run is going on. GUI thread.
    void start();
    // Ends the run: the command under way is killed, nothing further runs and no signal of
    // this run follows. A new start is accepted at once. GUI thread.
    void stop();
    bool isRunning() const { return running_; }

    // How long one command may take before it is killed.
    std::chrono::milliseconds commandTimeout{std::chrono::minutes(2)};

Q_SIGNALS:
    void step_changed(int curStep);
    void success();
    void error(QString err);

private:
    struct Run;
    void finishRun(const std::shared_ptr<Run> &run, const QString &failure);

    std::shared_ptr<Run> run_;
    bool running_ = false;
    bool stopped_ = false;
};

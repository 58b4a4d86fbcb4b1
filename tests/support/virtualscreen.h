#pragma once

#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

// An Xvfb server of the test's own: it picks a free display itself and writes its number once it
// accepts clients (-displayfd), so a test waits on that line rather than on a clock.
class VirtualScreen {
public:
    explicit VirtualScreen(QSize size = {1920, 1080}) : size_(size) {}
    ~VirtualScreen() { stop(); }
    VirtualScreen(const VirtualScreen &) = delete;
    VirtualScreen &operator=(const VirtualScreen &) = delete;

    // False when Xvfb is missing or did not come up.
    bool start();
    // Ends the server, as a crash or a logout of the session would.
    void stop();
    QString display() const { return display_; }

    // Runs an X client program (xdotool, xwininfo) on this screen to its end; its output.
    QString run(const QString &program, const QStringList &arguments, int *exitCode = nullptr) const;

private:
    QSize size_;
    QString display_;
    std::unique_ptr<QProcess> server_;
};

#include "virtualscreen.h"

#include <QProcessEnvironment>

bool VirtualScreen::start()
{
    // The server listens on its abstract socket alone and never resets. Every server started
    // with -displayfd in a network namespace of its own takes display 0 and the one socket file
    // /tmp/.X11-unix/X0 that all of them share; when another one exits, the file is gone. A
    // server that then resets (its last client left: the test's xwininfo, the client of the
    // previous case) makes its file socket anew and leaves the next client's greeting unread:
    // the client hangs in its connect with no window and no log. A reset can also drop a client
    // that connects meanwhile, and costs a keymap compile for each lone probe.
    auto server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server->setReadChannel(QProcess::StandardOutput);
    server->start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(size_.width()).arg(size_.height()),
                   "-nolisten", "tcp", "-nolisten", "unix", "-noreset"});
    if (!server->waitForStarted())
        return false;
    while (!server->canReadLine() && server->state() == QProcess::Running && server->waitForReadyRead(30000)) {
    }
    bool ok = false;
    const int number = server->canReadLine() ? server->readLine().trimmed().toInt(&ok) : -1;
    if (!ok || server->state() != QProcess::Running) {
        server->kill();
        server->waitForFinished();
        return false;
    }
    display_ = QStringLiteral(":%1").arg(number);
    server_ = std::move(server);
    return true;
}

void VirtualScreen::stop()
{
    if (!server_)
        return;
    server_->terminate();
    if (!server_->waitForFinished(10000))
        server_->kill();
    server_->waitForFinished();
    server_.reset();
}

QString VirtualScreen::run(const QString &program, const QStringList &arguments, int *exitCode) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
    }
    if (exitCode)
        *exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

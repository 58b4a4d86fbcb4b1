#include "virtualscreen.h"

#include <QProcessEnvironment>

bool VirtualScreen::start()
{
    auto server = std::make_unique<QProcess>();
    server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server->setReadChannel(QProcess::StandardOutput);
    server->start(QStringLiteral("Xvfb"),
                  {"-displayfd", "1", "-screen", "0", QStringLiteral("%1x%2x24").arg(size_.width()).arg(size_.height()),
                   "-nolisten", "tcp"});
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

// The in-game overlay strip as the X server holds it while its figures change: its width follows
// the figures, and each new width comes with the place that centres it on the game's monitor.
// Qt's own view of the window can be centred while the server's is not, so the test listens to
// the server.
#include "tests/support/testgroup.h"
#include "tests/support/virtualscreen.h"
#include "tests/support/x11client.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

class TestHudOnX : public QObject {
    Q_OBJECT

private slots:
    void eachWidthComesCentred()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is needed (package xvfb)");
        VirtualScreen screen({1920, 1080});
        QVERIFY2(screen.start(), "Xvfb did not start");
        X11Client server(screen.display().toLatin1());
        QVERIFY(server.isConnected());
        server.watchTopLevelGeometries();

        // The overlay's own QML test shows the strip and then switches the system monitor on and
        // off under it, which adds and takes away three of its four figures.
        QProcess strip;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), screen.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        strip.setProcessEnvironment(environment);
        strip.setProcessChannelMode(QProcess::MergedChannels);
        strip.start(
            QStringLiteral(QUORVAN_BUILD_DIR "/tests/qml/tst_qml"),
            {"-input", QStringLiteral(QUORVAN_SOURCE_DIR "/tests/qml/tst_hud.qml"), "OverlayHud::test_monitorOff"});
        QVERIFY(strip.waitForFinished(60000));
        const QString out = QString::fromUtf8(strip.readAll());
        QVERIFY2(strip.exitStatus() == QProcess::NormalExit && strip.exitCode() == 0, qPrintable(out));

        QSet<int> widths;
        for (const auto &[window, given] : server.configuredGeometries()) {
            if (given.height() != 35)
                continue;
            widths.insert(given.width());
            QVERIFY2(given.y() == 5 && given.x() == static_cast<int>(std::trunc(1920 / 2.0 - given.width() / 2.0)),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(given.x())
                                    .arg(given.y())
                                    .arg(given.width())
                                    .arg(given.height())));
        }
        QVERIFY2(widths.size() >= 2, qPrintable(out));
    }
};

QUORVAN_TEST_GUILESS(tst_hudonx, TestHudOnX)
#include "tst_hudonx.moc"

#pragma once

#include <QObject>
#include <QString>

class DiagnosticsAttempt;
class QEventLoop;

// The progress box of the diagnostics channel's connection attempt, as a view shows it: while
// `visible`, a modal information box titled `title`, saying `text`, with the one button
// `buttonText` that calls cancel(). The attempt's end closes it. GUI thread only.
class DiagnosticsProgress final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString buttonText READ buttonText CONSTANT)

public:
    // Created on first use, never destroyed before the process ends.
    static DiagnosticsProgress *instance();

    bool visible() const { return attempt_ != nullptr; }
    QString title() const { return QStringLiteral("Connecting..."); }
    QString text() const { return QStringLiteral("Connecting to the diagnostics server..."); }
    QString buttonText() const { return tr("Cancel"); }

    // Shows the box for `attempt` and waits, in an event loop of its own, until the attempt has
    // ended or the user cancelled it (which cancels the attempt). The channel's progress dialog
    // (Diagnostics::Dialogs::progress).
    void run(DiagnosticsAttempt *attempt);

    // The box's Cancel button, or its closing; nothing while no attempt runs.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void visibleChanged();

private:
    DiagnosticsProgress() = default;
    void close();

    DiagnosticsAttempt *attempt_ = nullptr;
    QEventLoop *loop_ = nullptr;
};

#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class HotKey;

namespace TunnelKick_Private {

// Hands the hot key's message to the kick, on the GUI thread that registered it.
class HotKeyEventFilter final : public QAbstractNativeEventFilter {
public:
    explicit HotKeyEventFilter(std::function<void()> callback) : callback(std::move(callback)) {}
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    bool armed = false;
    int hot_key_id = 0;

private:
    std::function<void()> callback;
};

} // namespace TunnelKick_Private

// The user's hot key that resets every IPv4 TCP connection of the program in the foreground,
// normally the game, so that it reconnects at once. Lives from sign-in to logout; everything
// runs on the GUI thread.
class TunnelKick final : public QObject {
    Q_OBJECT

public:
    explicit TunnelKick(QObject *parent = nullptr);
    ~TunnelKick() override;

    // A Qt key (possibly with modifier bits) and Qt modifier bits; re-registers when on.
    void setKeySequence(int key, int modifiers);
    void setEnabled(bool on);
    // Resets the foreground process's IPv4 TCP connections.
    void kick();

    bool isEnabled() const { return switched_on; }
    const QString &sequenceText() const { return sequence_text; }

Q_SIGNALS:
    void key_sequence_changed(int keyCodes, int modifiers, QString description);

private:
    bool switched_on = false;
    int key = 0;
    int modifiers = 0;
    std::unique_ptr<TunnelKick_Private::HotKeyEventFilter> filter;
    std::unique_ptr<HotKey> hot_key;
    QString sequence_text;
};

#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>
#include <QString>

#include <memory>

// A test's own QML document on the module "quorvan", its root item in a window (lists make their
// rows only in one). The root leaves the window before either goes.
class ViewHost {
public:
    ViewHost();
    ~ViewHost();
    ViewHost(const ViewHost &) = delete;
    ViewHost &operator=(const ViewHost &) = delete;

    QQmlEngine &engine() { return engine_; }
    QQuickWindow &window() { return window_; }
    // Null until load() made it.
    QObject *root() const { return root_.get(); }

    // Makes the document's root, named `url`, and shows it in the window at `size`; the
    // component's errors when it cannot be made, else empty.
    QString load(const char *document, const QString &url, QSize size);
    // Waits until the window is exposed.
    bool exposed();

private:
    QQmlEngine engine_;
    QQuickWindow window_;
    std::unique_ptr<QObject> root_;
};

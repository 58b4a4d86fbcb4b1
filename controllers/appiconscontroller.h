#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

// QML singleton that fills game icons into image items once the icon cache has them: an item
// hands over the wanted "image://appicon/<id>" address and gets it as its source when the icon
// is on disk. One request to the cache serves every item that waits for the same game.
// GUI thread only.
class AppIconsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AppIconsController(QObject *parent = nullptr);

    Q_INVOKABLE void load(const QString &source, QObject *icon);

private:
    struct Pending {
        QString source;
        QPointer<QObject> item;
    };

    void onIconResult(int appId, bool success);

    QHash<QObject *, Pending> pending_;
    QHash<int, std::vector<QObject *>> waiting_;
};

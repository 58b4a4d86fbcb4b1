#include "viewhost.h"

#include "app/qmlsetup.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

ViewHost::ViewHost()
{
    engine_.addImportPath(QString::fromLatin1(qmlModulesImportPath));
}

ViewHost::~ViewHost()
{
    if (auto *item = qobject_cast<QQuickItem *>(root_.get()))
        item->setParentItem(nullptr);
    root_.reset();
}

QString ViewHost::load(const char *document, const QString &url, QSize size)
{
    QQmlComponent component(&engine_);
    component.setData(document, QUrl(url));
    root_.reset(component.create());
    if (!root_)
        return component.errorString().isEmpty() ? QStringLiteral("no root object") : component.errorString();
    if (auto *item = qobject_cast<QQuickItem *>(root_.get()))
        item->setParentItem(window_.contentItem());
    window_.resize(size);
    window_.show();
    return QString();
}

bool ViewHost::exposed()
{
    return QTest::qWaitForWindowExposed(&window_);
}

#pragma once

#include "app/asynccontroller.h"

#include <QtQml/qqmlregistration.h>

// QML singleton that chooses and orders the internet connections; reordering them changes the
// system, hence the asynchronous writes.
class MultiInternetController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MultiInternetController(QObject *parent = nullptr);
    ~MultiInternetController() override;
};

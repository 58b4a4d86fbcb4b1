#pragma once

#include "app/asynccontroller.h"

#include <QtQml/qqmlregistration.h>

// QML singleton behind the FPS boost switches; applying one changes system settings, hence the
// asynchronous writes.
class FpsBoostController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FpsBoostController(QObject *parent = nullptr);
    ~FpsBoostController() override;
};

#pragma once

#include "app/asynccontroller.h"

#include <QtQml/qqmlregistration.h>

// QML singleton behind the general settings screen; some settings change the system, hence the
// asynchronous writes.
class GeneralSettingsController final : public AsyncController {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit GeneralSettingsController(QObject *parent = nullptr);
    ~GeneralSettingsController() override;
};

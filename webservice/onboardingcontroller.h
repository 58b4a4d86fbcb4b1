#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton that keeps the user's progress through the first-time tour.
class OnBoardingController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OnBoardingController(QObject *parent = nullptr);
};

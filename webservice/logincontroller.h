#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML singleton that signs the user in and reports the engine's start progress.
class LoginController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // QML compares these numbers: they are part of the interface.
    enum LoginFailureReason {
        TokenNotFound = 0,
        EmailNotApproved = 2,
        EmailConfirmationRequired = 3,
        SocialAccountEmailRequired = 4,
        CbtNotAllowed = 5,
        InternalError = 6,
        Other = 7,
    };
    Q_ENUM(LoginFailureReason)

    explicit LoginController(QObject *parent = nullptr);

Q_SIGNALS:
    void loginFailed(LoginController::LoginFailureReason reason, QString message);
};

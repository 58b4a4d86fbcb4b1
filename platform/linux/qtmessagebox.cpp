#include "../emulated/answeringmessagebox.h"
#include "../scenario.h"

#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMessageBox>
#include <QThread>

#include <stdexcept>

namespace platform {
namespace {

class QtMessageBox final : public MessageBox {
public:
    MessageBoxAnswer show(const std::string &title, const std::string &text, MessageBoxIcon icon,
                          MessageBoxButtons buttons) override
    {
        // A box needs the widgets application and its thread, and a screen that someone looks
        // at: without them no one can answer, and waiting would hang the caller.
        const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        if (!app || QThread::currentThread() != app->thread())
            return MessageBoxAnswer::Closed;
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return MessageBoxAnswer::Closed;

        QMessageBox box(qtIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                        buttons == MessageBoxButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
        switch (box.exec()) {
        case QMessageBox::Yes: return MessageBoxAnswer::Yes;
        case QMessageBox::No: return MessageBoxAnswer::No;
        case QMessageBox::Ok: return MessageBoxAnswer::Ok;
        default: return MessageBoxAnswer::Closed;
        }
    }

private:
    static QMessageBox::Icon qtIcon(MessageBoxIcon icon)
    {
        switch (icon) {
        case MessageBoxIcon::Information: return QMessageBox::Information;
        case MessageBoxIcon::Warning: return QMessageBox::Warning;
        case MessageBoxIcon::Question: return QMessageBox::Question;
        case MessageBoxIcon::Error: return QMessageBox::Critical;
        }
        return QMessageBox::NoIcon;
    }
};

const char *answerName(MessageBoxAnswer answer)
{
    switch (answer) {
    case MessageBoxAnswer::Ok: return "ok";
    case MessageBoxAnswer::Yes: return "yes";
    case MessageBoxAnswer::No: return "no";
    case MessageBoxAnswer::Closed: return "closed";
    }
    return "closed";
}

MessageBoxAnswer answerNamed(const QString &name)
{
    for (auto answer : {MessageBoxAnswer::Ok, MessageBoxAnswer::Yes, MessageBoxAnswer::No, MessageBoxAnswer::Closed}) {
        if (name.compare(QLatin1String(answerName(answer)), Qt::CaseInsensitive) == 0)
            return answer;
    }
    throw std::runtime_error("The platform scenario names an unknown message box answer: " + name.toStdString());
}

} // namespace

std::shared_ptr<MessageBox> DefaultBacking<MessageBox>::create()
{
    const Scenario *scenario = Scenario::current();
    if (!scenario)
        return std::make_shared<QtMessageBox>();
    std::vector<MessageBoxAnswer> answers;
    for (const auto &value : scenario->section(QStringLiteral("messageBox")).value(QStringLiteral("answers")).toArray())
        answers.push_back(answerNamed(value.toString()));
    return std::make_shared<AnsweringMessageBox>(answers, [scenario](const AnsweringMessageBox::Shown &shown) {
        QJsonObject entry;
        QJsonObject box;
        box.insert(QStringLiteral("title"), QString::fromStdString(shown.title));
        box.insert(QStringLiteral("text"), QString::fromStdString(shown.text));
        box.insert(QStringLiteral("answer"), QLatin1String(answerName(shown.answer)));
        entry.insert(QStringLiteral("messageBox"), box);
        scenario->record(entry);
    });
}

} // namespace platform

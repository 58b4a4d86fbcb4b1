#include "messagebox.h"

#include "emulated/answeringmessagebox.h"
#include "scenario.h"

#include <QJsonArray>

#include <mutex>
#include <stdexcept>

namespace platform {
namespace {

// Without a widgets application no one can answer a box.
class UnansweredMessageBox final : public MessageBox {
public:
    MessageBoxAnswer show(const std::string &, const std::string &, MessageBoxIcon, MessageBoxButtons) override
    {
        return MessageBoxAnswer::Closed;
    }
};

std::mutex &makerMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::function<std::shared_ptr<MessageBox>()> &maker()
{
    static std::function<std::shared_ptr<MessageBox>()> made;
    return made;
}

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

const char *iconName(MessageBoxIcon icon)
{
    switch (icon) {
    case MessageBoxIcon::Information: return "information";
    case MessageBoxIcon::Warning: return "warning";
    case MessageBoxIcon::Question: return "question";
    case MessageBoxIcon::Error: return "error";
    }
    return "";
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

void setDefaultMessageBoxMaker(std::function<std::shared_ptr<MessageBox>()> make)
{
    std::lock_guard lock(makerMutex());
    maker() = std::move(make);
}

std::shared_ptr<MessageBox> DefaultBacking<MessageBox>::create()
{
    const Scenario *scenario = Scenario::current();
    if (!scenario) {
        std::lock_guard lock(makerMutex());
        if (maker())
            return maker()();
        return std::make_shared<UnansweredMessageBox>();
    }
    std::vector<MessageBoxAnswer> answers;
    for (const auto &value : scenario->section(QStringLiteral("messageBox")).value(QStringLiteral("answers")).toArray())
        answers.push_back(answerNamed(value.toString()));
    return std::make_shared<AnsweringMessageBox>(answers, [scenario](const AnsweringMessageBox::Shown &shown) {
        QJsonObject entry;
        QJsonObject box;
        box.insert(QStringLiteral("title"), QString::fromStdString(shown.title));
        box.insert(QStringLiteral("text"), QString::fromStdString(shown.text));
        box.insert(QStringLiteral("icon"), QLatin1String(iconName(shown.icon)));
        box.insert(QStringLiteral("answer"), QLatin1String(answerName(shown.answer)));
        entry.insert(QStringLiteral("messageBox"), box);
        scenario->record(entry);
    });
}

} // namespace platform

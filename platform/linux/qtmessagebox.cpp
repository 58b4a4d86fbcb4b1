#include "../widgetmessagebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QThread>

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

} // namespace

std::shared_ptr<MessageBox> makeWidgetMessageBox()
{
    return std::make_shared<QtMessageBox>();
}

void useWidgetMessageBoxes()
{
    setDefaultMessageBoxMaker(&makeWidgetMessageBox);
}

} // namespace platform

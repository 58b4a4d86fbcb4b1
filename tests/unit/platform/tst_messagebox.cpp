#include "platform/emulated/answeringmessagebox.h"
#include "platform/widgetmessagebox.h"
#include "tests/support/testgroup.h"

#include <QApplication>
#include <QTest>

using namespace platform;

class TestMessageBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noOneToAskMeansClosed()
    {
        // On a screen no one looks at, a modal box would wait for ever.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        const auto box = makeWidgetMessageBox();
        QVERIFY(box->show("Quorvan", "Question?", MessageBoxIcon::Question, MessageBoxButtons::YesNo)
                == MessageBoxAnswer::Closed);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        // Nor can anyone answer before the program chose the widget boxes.
        QVERIFY(DefaultBacking<MessageBox>::create()->show("Quorvan", "Question?", MessageBoxIcon::Question,
                                                           MessageBoxButtons::YesNo)
                == MessageBoxAnswer::Closed);
    }

    void answersInOrderThenDefaults()
    {
        std::vector<AnsweringMessageBox::Shown> observed;
        AnsweringMessageBox box({MessageBoxAnswer::Yes},
                                [&](const AnsweringMessageBox::Shown &s) { observed.push_back(s); });
        QVERIFY(box.show("T", "first", MessageBoxIcon::Warning, MessageBoxButtons::YesNo) == MessageBoxAnswer::Yes);
        QVERIFY(box.show("T", "second", MessageBoxIcon::Question, MessageBoxButtons::YesNo) == MessageBoxAnswer::No);
        QVERIFY(box.show("T", "third", MessageBoxIcon::Error, MessageBoxButtons::Ok) == MessageBoxAnswer::Ok);
        QCOMPARE(box.shown().size(), std::size_t(3));
        QCOMPARE(observed.size(), std::size_t(3));
        QCOMPARE(observed[1].text, std::string("second"));
    }
};

QUORVAN_TEST_GUI(tst_messagebox, TestMessageBox)
#include "tst_messagebox.moc"

// File-name patterns with at most one asterisk.
#include "capture/wildcardpattern.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <memory>
#include <stdexcept>

// Covers matching, the refusal of a second asterisk, and the object's copies and moves. A pattern
// without an asterisk must equal the whole name; with one, the name must begin with the part
// before it and end with the part after it.
class TestWildcardPattern : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matches_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        // clang-format off
        QTest::newRow("star, empty name") << "*" << "" << true;
        QTest::newRow("star, any name") << "*" << "game.exe" << true;
        QTest::newRow("exact") << "game.exe" << "game.exe" << true;
        QTest::newRow("exact, longer name") << "game.exe" << "game.exe.bak" << false;
        QTest::newRow("exact, shorter name") << "game.exe" << "game.ex" << false;
        // Matching keeps to the case as written, so a caller who wants to ignore it must fold both
        // pattern and name beforehand.
        QTest::newRow("exact, other case") << "game.exe" << "Game.exe" << false;
        QTest::newRow("empty pattern, empty name") << "" << "" << true;
        // An empty pattern is an exact one, not a wildcard: it fits the empty name alone.
        QTest::newRow("empty pattern, a name") << "" << "a" << false;
        QTest::newRow("prefix test") << "game*" << "game-x64.exe" << true;
        QTest::newRow("prefix test, miss") << "game*" << "gam" << false;
        QTest::newRow("suffix test") << "*.exe" << "launcher.exe" << true;
        QTest::newRow("suffix test, miss") << "*.exe" << "launcher.ex" << false;
        QTest::newRow("middle") << "demo*.exe" << "demoarena.exe" << true;
        // The asterisk may stand for nothing at all.
        QTest::newRow("middle, nothing between") << "demo*.exe" << "demo.exe" << true;
        QTest::newRow("middle, wrong end") << "demo*.exe" << "demoarena.dll" << false;
        // "ab" takes the first two characters and "ba" the last two, sharing the "b" in the
        // middle. The two parts are tested apart and need not fit side by side.
        QTest::newRow("overlap") << "ab*ba" << "aba" << true;
        // The name begins with "ab" but does not end with "ba".
        QTest::newRow("too short for either part") << "ab*ba" << "ab" << false;
        QTest::newRow("non-ASCII") << QString::fromUtf8("spiel*ä.exe") << QString::fromUtf8("spielä.exe") << true;
        // clang-format on
    }
    void matches()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, expected);
        const WildcardPattern compiled(pattern.toStdWString());
        QCOMPARE(compiled.matches(name.toStdWString()), expected);
        // The text comes back as it was given, asterisk included.
        QCOMPARE(compiled.text(), pattern.toStdWString());
    }

    void twoAsterisksCannotBeBuilt_data()
    {
        QTest::addColumn<QString>("pattern");
        // Two asterisks in a row are not merged into one.
        QTest::newRow("adjacent") << "**";
        QTest::newRow("apart") << "a*b*c";
        QTest::newRow("ends") << "*game*";
    }
    void twoAsterisksCannotBeBuilt()
    {
        QFETCH(QString, pattern);
        try {
            WildcardPattern compiled(pattern.toStdWString());
            QFAIL("a pattern with two asterisks was built");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString::fromStdString(e.what()), "Multiple asterisk (*) is not supported: " + pattern);
        }
    }

    // The parts are views into the object's own text: copies and moves must split again.
    void copiesAndMovesOutliveTheOriginal()
    {
        // Held by pointer, so that reset really destroys the text. So short a text usually lies
        // inside the string object itself, so even a move gives it a new address.
        auto original = std::make_unique<WildcardPattern>(std::wstring(L"ab*ba"));
        const WildcardPattern copy(*original);
        WildcardPattern assigned(std::wstring(L"x"));
        assigned = *original;
        // Comes after the copy and the assignment, which still need the original's text.
        WildcardPattern moved(std::move(*original));
        original.reset();
        for (const WildcardPattern *pattern :
             std::initializer_list<const WildcardPattern *>{&copy, &assigned, &moved}) {
            QVERIFY(pattern->matches(std::wstring(L"aba")));
            QVERIFY(pattern->matches(std::wstring(L"abXYba")));
            // Begins with "ab" but ends with "ab" too, so a lost or wrong second part would show
            // here.
            QVERIFY(!pattern->matches(std::wstring(L"abab")));
        }
        WildcardPattern moveAssigned(std::wstring(L"y"));
        // Replaces the parts of "y", which would otherwise still decide the match.
        moveAssigned = std::move(moved);
        QVERIFY(moveAssigned.matches(std::wstring(L"aba")));
    }
};

QUORVAN_TEST_GUILESS(tst_wildcardpattern, TestWildcardPattern)
#include "tst_wildcardpattern.moc"

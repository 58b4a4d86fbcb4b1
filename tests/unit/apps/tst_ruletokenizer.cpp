// How rule texts are cut into tokens.
#include "apps/ruletokenizer.h"
#include "tests/support/testgroup.h"

#include <QTest>

namespace {

QString typeName(TokenType type)
{
    static const char *const names[] = {
        "None",         "Comma",    "Colon",        "Semicolon",  "Dot",       "Dash",       "Underscore",
        "Asterisk",     "Slash",    "OpenBrace",    "CloseBrace", "OpenParen", "CloseParen", "OpenBracket",
        "CloseBracket", "Blank",    "EscapedBlank", "Reserved",   "Comment",   "Newline",    "Word",
        "Variable",     "Duration", "Number",       "Other",
    };
    return QString::fromLatin1(names[int(type)]);
}

// "Type(text)" for each token; blanks and line feeds show as escapes.
QStringList tokens(const QString &text)
{
    QStringList out;
    RuleTokenizer tokenizer(text);
    RuleToken token;
    while (tokenizer.next(token)) {
        QString shown = QString::fromStdString(token.text);
        shown.replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
        out << typeName(token.type) + "(" + shown + ")";
    }
    return out;
}

} // namespace

class TestRuleTokenizer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("keyword in capitals") << "PROXIFY" << QStringList{"Word(proxify)"};
        QTest::newRow("word with digits and underscore") << "A_b9" << QStringList{"Word(a_b9)"};
        QTest::newRow("underscore first") << "_a" << QStringList{"Underscore(_)", "Word(a)"};
        QTest::newRow("duration") << "30s" << QStringList{"Duration(30s)"};
        QTest::newRow("duration in capitals") << "2H" << QStringList{"Duration(2h)"};
        QTest::newRow("duration then word") << "5ms" << QStringList{"Duration(5m)", "Word(s)"};
        QTest::newRow("number, blank, word") << "30 s" << QStringList{"Number(30)", "Blank( )", "Word(s)"};
        QTest::newRow("number then word") << "12ab" << QStringList{"Number(12)", "Word(ab)"};
        QTest::newRow("long digit run") << "000000000000000000000042"
                                        << QStringList{"Number(000000000000000000000042)"};
        QTest::newRow("word then semicolon at the end") << "ab;" << QStringList{"Word(ab)", "Semicolon(;)"};
        QTest::newRow("word at the end") << "a pass" << QStringList{"Word(a)", "Blank( )", "Word(pass)"};
        QTest::newRow("slash before a letter") << "/a" << QStringList{"Slash(/)", "Word(a)"};
        QTest::newRow("comment") << "//x" << QStringList{"Comment(//)", "Word(x)"};
        QTest::newRow("three slashes") << "///" << QStringList{"Comment(//)", "Slash(/)"};
        QTest::newRow("escaped blank") << "\\ " << QStringList{"EscapedBlank(\\ )"};
        QTest::newRow("lone backslash") << "\\" << QStringList{"EscapedBlank(\\)"};
        QTest::newRow("two backslashes") << "\\\\" << QStringList{"EscapedBlank(\\)", "EscapedBlank(\\)"};
        QTest::newRow("backslash before a letter") << "\\a" << QStringList{"EscapedBlank(\\)", "Word(a)"};
        QTest::newRow("hash") << "#" << QStringList{"Other(#)"};
        QTest::newRow("variable") << "$Ab_1" << QStringList{"Variable($ab_1)"};
        QTest::newRow("dollar and digit") << "$1" << QStringList{"Variable($)", "Number(1)"};
        QTest::newRow("dollar and underscore") << "$_a" << QStringList{"Variable($)", "Underscore(_)", "Word(a)"};
        QTest::newRow("address range") << "10.0.0.0/8"
                                       << QStringList{"Number(10)", "Dot(.)",    "Number(0)", "Dot(.)",   "Number(0)",
                                                      "Dot(.)",     "Number(0)", "Slash(/)",  "Number(8)"};
        QTest::newRow("file name") << "Game-x64.EXE"
                                   << QStringList{"Word(game)", "Dash(-)", "Word(x64)", "Dot(.)", "Word(exe)"};
        QTest::newRow("blanks and line feed")
            << "\r\n\t " << QStringList{"Blank(\\r)", "Newline(\\n)", "Blank(\\t)", "Blank( )"};
        QTest::newRow("punctuation") << ",:;.-_*/{}()[]"
                                     << QStringList{"Comma(,)",       "Colon(:)",       "Semicolon(;)", "Dot(.)",
                                                    "Dash(-)",        "Underscore(_)",  "Asterisk(*)",  "Slash(/)",
                                                    "OpenBrace({)",   "CloseBrace(})",  "OpenParen(()", "CloseParen())",
                                                    "OpenBracket([)", "CloseBracket(])"};
        QTest::newRow("non-ASCII letter")
            << QString::fromUtf8("Éa") << QStringList{QString::fromUtf8("Other(é)"), "Word(a)"};
        QTest::newRow("character outside the BMP")
            << QString::fromUtf8("😀x") << QStringList{QString::fromUtf8("Other(😀)"), "Word(x)"};
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "a"
                                        << QStringList{QString::fromUtf8("Other(\uFFFD)"), "Word(a)"};
    }
    void cuts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(tokens(text), expected);
    }

    void tokensKnowWhereTheyStart()
    {
        RuleTokenizer tokenizer(QString::fromUtf8("a\n 😀bc\r\n//"));
        RuleToken token;
        QList<QPair<int, int>> positions;
        while (tokenizer.next(token))
            positions << qMakePair(int(token.line), int(token.column));
        const QList<QPair<int, int>> expected = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 5}, {2, 6}, {3, 1}};
        QCOMPARE(positions, expected);
    }
};

QUORVAN_TEST_GUILESS(tst_ruletokenizer, TestRuleTokenizer)
#include "tst_ruletokenizer.moc"

// Escaping of the values the API documents carry: the five entities, and the characters XML 1.0
// cannot carry dropped, so that no value can break a client's parser.
#include "common/testmain.h"
#include "core/xmlescape.h"

#include <QtTest>

using namespace kelm;

class TestXmlEscape : public QObject
{
    Q_OBJECT

private slots:
    void escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::addRow("plain") << "plain text" << "plain text";
        QTest::addRow("entities") << "a\"b&c'd<e>f" << "a&quot;b&amp;c&apos;d&lt;e&gt;f";
        // The literal is split because a hex escape takes in every hex digit after it: "\x01b"
        // would be the single character 0x1B, and the letter b would be lost.
        QTest::addRow("control characters") << QString("a\x01" "b\x1f" "c\x07") << "abc";
        QTest::addRow("tab, line feed, return") << "a\tb\nc\rd" << "a\tb\nc\rd";
        QTest::addRow("pair") << QString::fromUtf8("x\xF0\x9F\x98\x80y") << QString::fromUtf8("x\xF0\x9F\x98\x80y");
        // 0xD83D is the high half of a surrogate pair. Followed by y and not by a low half, it is
        // dropped alone and y stays.
        QTest::addRow("lone high") << QString(QStringLiteral("x") + QChar(0xD83D) + QStringLiteral("y")) << "xy";
        QTest::addRow("lone low at the end") << QString(QStringLiteral("x") + QChar(0xDE00)) << "x";
        QTest::addRow("non-characters") << QString(QChar(0xFFFE)) + QChar(0xFFFF) + QChar(0xFFFD) << QString(QChar(0xFFFD));
        QTest::addRow("private use and hangul") << QString(QChar(0xE000)) + QStringLiteral("한글") << QString(QChar(0xE000)) + QStringLiteral("한글");
        QTest::addRow("only entities") << "<<>>" << "&lt;&lt;&gt;&gt;";
        QTest::addRow("empty") << "" << "";
    }

    void escaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(xmlEscaped(text), escaped);
        QString out = QStringLiteral("kept:");
        // The prefix shows that the append form adds to the string it is given and keeps what was
        // there.
        appendXmlEscaped(out, text);
        QCOMPARE(out, QStringLiteral("kept:") + escaped);
        // The attribute form may differ only in leaving the apostrophe plain. replace() changes
        // its string in place, so it works on a copy.
        QCOMPARE(xmlAttrEscaped(text), QString(escaped).replace(QLatin1String("&apos;"), QLatin1String("'")));
    }
};

VASK_TEST_CLASS(TestXmlEscape)
#include "tst_xmlescape.moc"

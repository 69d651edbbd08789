// The input category vocabulary: cleaning of proposed names, the fixed and renamable names, and
// the process-wide list of the operator's names.
#include "common/testmain.h"
#include "ui/inputbar/categories.h"

#include <QTest>

using kelm::ui::Categories;

// Checks the static functions of Categories, which share one process-wide list of names.
// setUserNames writes that list, and name, userNames, hasUserName and anyUserName read it back,
// with an empty entry standing for the default name. cleanName and displayWidth are checked from
// data tables on plain text. The list starts at category 1, because 0 is fixed, so entry i belongs
// to category i + 1.
class CategoriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and data row, even a failed one, so no name set here leaks
    // into the next.
    void cleanup() { Categories::setUserNames({}); }

    void cleanName_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        // Simplified, the text is "Studio Cam" with 10 columns; the first 8 are "Studio C".
        QTest::addRow("simplified, cut at 8, trimmed") << 1 << "  Studio   Cam  " << "Studio C";
        QTest::addRow("four of seven Hangul") << 2 << QStringLiteral("가나다라마바사") << QStringLiteral("가나다라");
        // A category's own default is cleaned to an empty string, so "no user name" has a single
        // form in the list.
        QTest::addRow("default name") << 1 << Categories::defaultName(1) << "";
        QTest::addRow("another category's default") << 2 << Categories::defaultName(1) << Categories::defaultName(1);
        QTest::addRow("tab and zero-width joiner") << 3 << QStringLiteral("A\tB\u200DC") << "A BC";
        QTest::addRow("cut before a trailing blank") << 4 << "Abcdefg hij" << "Abcdefg";
        // The pair counts as one column, so 7 + 1 = 8 fits and only the x is cut; its two halves
        // must stay together.
        QTest::addRow("pair outside the basic plane") << 5 << QStringLiteral("1234567\U0001F600x")
                                                      << QStringLiteral("1234567\U0001F600");
        QTest::addRow("blanks only") << 6 << "   " << "";
    }
    void cleanName()
    {
        QFETCH(int, category);
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(Categories::cleanName(category, text), clean);
    }

    void displayWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addRow("latin") << "Cam 1" << 5;
        QTest::addRow("hangul") << QStringLiteral("카메라") << 6;
        QTest::addRow("full-width form") << QStringLiteral("\uFF21") << 2;
        QTest::addRow("ideographic space") << QStringLiteral("\u3000") << 2;
        QTest::addRow("emoji pair") << QStringLiteral("\U0001F600") << 1;
    }
    void displayWidth()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QCOMPARE(Categories::displayWidth(text), width);
    }

    void fixedNamesIgnoreTheList()
    {
        Categories::setUserNames({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                                  QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")});
        QCOMPARE(Categories::name(0), QStringLiteral("전체"));
        QCOMPARE(Categories::name(7), QStringLiteral("AI트랙"));
        QCOMPARE(Categories::name(6), QStringLiteral("F"));
        QVERIFY(Categories::name(9).isEmpty());
        QVERIFY(!Categories::isRenamable(7));
        QCOMPARE(Categories::userNames().size(), 6); // the seventh entry is dropped
    }

    void userListIsPaddedAndCleaned()
    {
        Categories::setUserNames({QStringLiteral(" Studio "), Categories::defaultName(2)});
        QCOMPARE(Categories::userNames(),
                 (QStringList{QStringLiteral("Studio"), QString(), QString(), QString(), QString(), QString()}));
        QVERIFY(Categories::hasUserName(1));
        QVERIFY(!Categories::hasUserName(2));
        QVERIFY(Categories::anyUserName());
        // withUserName returns a full list with one entry changed and leaves the stored list
        // alone; index 2 is category 3.
        const QStringList proposed = Categories::withUserName(3, QStringLiteral("Logos"));
        QCOMPARE(proposed.at(2), QStringLiteral("Logos"));
        QVERIFY(!Categories::hasUserName(3)); // only a proposal
        Categories::setUserNames({});
        QVERIFY(!Categories::anyUserName());
        QCOMPARE(Categories::name(1), Categories::defaultName(1));
    }

    void chipOrderPutsTheFixedChipsFirst()
    {
        QCOMPARE(Categories::displayOrder(), (QList<int>{0, 7, 1, 2, 3, 4, 5, 6}));
    }

    void textOnAFillPicksTheBetterContrast_data()
    {
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QColor>("text");
        QTest::addRow("yellow") << QColor(255, 210, 31) << QColor(11, 13, 15);
        // By WCAG contrast this blue gives about 5.1 with the near-black and 3.8 with white, so
        // dark text wins although the fill looks dark.
        QTest::addRow("blue") << QColor(61, 123, 255) << QColor(11, 13, 15);
        QTest::addRow("purple") << QColor(113, 50, 245) << QColor(Qt::white);
    }
    void textOnAFillPicksTheBetterContrast()
    {
        QFETCH(QColor, fill);
        QFETCH(QColor, text);
        QCOMPARE(kelm::ui::textColourOn(fill), text);
    }
};

VASK_TEST_CLASS(CategoriesTest)
#include "tst_categories.moc"

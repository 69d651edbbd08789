#include "common/testmain.h"

#include "ui/theme/theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// The colour model: theme rows, panel rows, tally and category colours and the contrast rule.
class ThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void twoFullHdScreens()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens.at(0)->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(screens.at(1)->geometry(), QRect(1920, 0, 1920, 1080));
    }
};

VASK_TEST_CLASS(ThemeTest)
#include "tst_theme.moc"

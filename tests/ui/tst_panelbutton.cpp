#include "common/testmain.h"
#include "ui/main/panelbutton.h"
#include "ui/theme/fonts.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelm::ui;

// The flat bar button: its arrow part, right clicks, preferred width and repaint-on-change setters.
class PanelButtonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrowPartClicksInsteadOfTheButton()
    {
        PanelButton button(QStringLiteral("전환"));
        button.arrowStyle = 1;
        button.resize(100, 32);
        button.show();
        QSignalSpy clicked(&button, &PanelButton::clicked);
        QSignalSpy arrow(&button, &PanelButton::arrowClicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(93, 16));
        QCOMPARE(arrow.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(40, 16));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(arrow.count(), 1);
        // Pressed on the arrow, released outside it: nothing.
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(93, 16));
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 16));
        QCOMPARE(arrow.count(), 1);
        QCOMPARE(clicked.count(), 1);
    }

    void rightClickOnlyWhenEnabled()
    {
        PanelButton button(QStringLiteral("1"));
        button.resize(40, 22);
        button.show();
        QSignalSpy right(&button, &PanelButton::rightClicked);
        QTest::mousePress(&button, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(right.count(), 1);
        button.setEnabled(false);
        QTest::mousePress(&button, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(right.count(), 1);
    }

    void preferredWidthCountsTextArrowAndGlyph()
    {
        PanelButton button(QStringLiteral("설정"));
        button.resize(80, 24);
        const int text = QFontMetrics(uiFont(12, false)).horizontalAdvance(QStringLiteral("설정"));
        QCOMPARE(button.preferredWidth(), text + 12);
        button.arrowStyle = 1;
        QCOMPARE(button.preferredWidth(), text + 27);
        button.glyph = 1;
        QCOMPARE(button.preferredWidth(), text + 27 + 24 + 2);
        PanelButton empty{QString()};
        empty.glyph = 18;
        QCOMPARE(empty.preferredWidth(), 0);
    }

    void backgroundFillsWithReadableText()
    {
        PanelButton button(QStringLiteral("FTB"));
        button.resize(60, 30);
        button.setBackgroundColour(QColor(255, 45, 61));
        QCOMPARE(button.grab().toImage().pixelColor(30, 3), QColor(255, 45, 61));
        button.setBackgroundColour(QColor());
        QVERIFY(button.grab().toImage().pixelColor(30, 3) != QColor(255, 45, 61));
    }

    void warningStripes()
    {
        PanelButton button(QStringLiteral("1"));
        button.resize(40, 22);
        const QImage plain = button.grab().toImage();
        button.setWarning(true);
        QVERIFY(button.isWarning());
        const QImage striped = button.grab().toImage();
        QVERIFY(plain != striped);
        QCOMPARE(striped.pixelColor(1, 11).rgb(), QColor(238, 136, 14).rgb()); // the 2-px orange frame
    }
};

VASK_TEST_CLASS(PanelButtonTest)
#include "tst_panelbutton.moc"

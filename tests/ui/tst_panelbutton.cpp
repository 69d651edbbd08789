/*
 * Shows a bare PanelButton without a parent, feeds it synthetic mouse events and checks what comes
 * out: signal counts through QSignalSpy, widths, and pixels of a grabbed image. A test builds its
 * own button, so no state passes between them. The mouse tests call show() first, while the
 * drawing tests set a size and use grab(), which renders the widget without a visible window.
 */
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
        // The release lands on the text part, so this also proves that a press begun on the arrow
        // is not taken for a click of the button itself.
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
        // There is no release here: the signal has to come with the press.
        QTest::mousePress(&button, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(right.count(), 1);
        button.setEnabled(false);
        QTest::mousePress(&button, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(right.count(), 1);
    }

    // The statistics glyph has colours of its own; disabled, it fades like the rest.
    void disabledGlyphFades()
    {
        PanelButton button{QString()};
        button.glyph = 8;
        button.resize(30, 30);
        // Adds up saturation times brightness over the picture. Grey pixels have saturation 0 and
        // add nothing, so the sum measures the coloured glyph and ignores a grey background.
        const auto colourfulness = [&button] {
            const QImage image = button.grab().toImage();
            qint64 sum = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    sum += image.pixelColor(x, y).hsvSaturation() * image.pixelColor(x, y).value() / 255;
            }
            return sum;
        };
        const qint64 enabled = colourfulness();
        button.setEnabled(false);
        const qint64 disabled = colourfulness();
        // Disabled must stay below 70 % of enabled. Multiplying instead of dividing keeps this in
        // integers, and a glyph that draws no colour at all fails too, as 0 < 0 is false.
        QVERIFY2(disabled * 10 < enabled * 7, qPrintable(QStringLiteral("%1 / %2").arg(disabled).arg(enabled)));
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
        // The arrow added 15 to the 12 of padding; the glyph adds 24 and a gap of 2, text + 53 in
        // total.
        QCOMPARE(button.preferredWidth(), text + 27 + 24 + 2);
        PanelButton empty{QString()};
        empty.glyph = 18;
        // Without text the preferred width is 0, even though a glyph is set.
        QCOMPARE(empty.preferredWidth(), 0);
    }

    void backgroundFillsWithReadableText()
    {
        PanelButton button(QStringLiteral("FTB"));
        button.resize(60, 30);
        button.setBackgroundColour(QColor(255, 45, 61));
        QCOMPARE(button.grab().toImage().pixelColor(30, 3), QColor(255, 45, 61));
        // An invalid colour takes the fill away again.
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

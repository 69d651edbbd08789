// The layout preview painter: backgrounds by kind, placeholders and pictures in the boxes, the
// name-tag placeholders and the target it keeps to.
#include "common/testmain.h"

#include "layouts/layoutpresets.h"
#include "layouts/layoutpreview.h"
#include "news/newspictures.h"

#include <QPainter>
#include <QTest>

using namespace kelm;
using namespace kelm::news;

namespace {

const QColor previewUntouched(255, 0, 255);

QImage previewCanvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(previewUntouched);
    return image;
}

// Paints the preview at a 0.5 scale of the design canvas, so canvas point p is pixel p / 2.
QImage previewAtHalf(const QString &preset, int style, const LayoutPreviewPicture &picture = {},
               const int *background = nullptr)
{
    QImage image = previewCanvas(QSize(960, 540));
    QPainter painter(&image);
    paintLayoutPreview(painter, QRectF(0, 0, 960, 540), preset, style, 0, builtInThemes().first(), picture,
                       background);
    painter.end();
    return image;
}

bool previewNear(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

QString previewColourText(QColor c) { return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

} // namespace

class LayoutPreviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ensureNewsFonts(); }

    void unknownPresetLeavesTheTargetAlone()
    {
        QImage image = previewCanvas(QSize(192, 108));
        const QImage before = image;
        QPainter painter(&image);
        paintLayoutPreview(painter, QRectF(0, 0, 192, 108), QStringLiteral("nope"), 0, 8, builtInThemes().first());
        painter.end();
        QCOMPARE(image, before);
    }

    void backgroundByKind_data()
    {
        const NewsTheme theme = builtInThemes().first();
        QTest::addColumn<int>("kind"); // -1: the preset's own default
        QTest::addColumn<QColor>("expected"); // invalid: the gradient between backdropA and backdropB
        QTest::addRow("none is near black") << 0 << QColor(16, 18, 22);
        QTest::addRow("solid is surface2") << 4 << theme.surface2;
        QTest::addRow("graphic is the gradient") << 1 << QColor();
        QTest::addRow("studio is the gradient") << 3 << QColor();
        QTest::addRow("pm30's own default is graphic") << -1 << QColor();
    }
    void backgroundByKind()
    {
        QFETCH(int, kind);
        QFETCH(QColor, expected);
        const NewsTheme theme = builtInThemes().first();
        const QImage image = previewAtHalf(QStringLiteral("pm30"), 0, {}, kind < 0 ? nullptr : &kind);
        // The gap between the two boxes of pm30 (576 .. 640) shows the background.
        const QColor top = image.pixelColor(304, 20);
        const QColor bottom = image.pixelColor(304, 520);
        if (expected.isValid()) {
            QVERIFY2(previewNear(top, expected), qPrintable(previewColourText(top)));
            QVERIFY(previewNear(bottom, expected));
            return;
        }
        QVERIFY2(!previewNear(top, bottom, 1), "the gradient runs from the top left to the bottom right");
        const auto distance = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        };
        QVERIFY(distance(top, theme.backdropA) < distance(bottom, theme.backdropA));
        QVERIFY(distance(bottom, theme.backdropB) < distance(top, theme.backdropB));
    }

    void placeholdersAndNameTagPlaceholder()
    {
        const NewsTheme theme = builtInThemes().first();
        const QImage image = previewAtHalf(QStringLiteral("pm30"), 0);
        // Box 1, a person at (0, 0, 576, 1080): surface, a head in ink2 near its top middle.
        QVERIFY2(previewNear(image.pixelColor(4, 4), theme.surface), qPrintable(previewColourText(image.pixelColor(4, 4))));
        const double s = 0.22 * 576;
        const QPointF head(288, std::min(0.42 * 1080, 1080 - 1.4 * s));
        QVERIFY(!previewNear(image.pixelColor(int(head.x() / 2), int(head.y() / 2)), theme.surface, 6));
        // Box 2, a material at (640, 173, 1184, 666): surface made lighter, and no tag placeholder.
        QVERIFY(previewNear(image.pixelColor(325, 90), theme.surface.lighter(150)));
        QVERIFY(previewNear(image.pixelColor(325, 415), theme.surface.lighter(150)));
        // The person's tag placeholder stands at (96, 936, 380, 60) with its accent stripe at its left.
        QVERIFY2(previewNear(image.pixelColor(49, 483), theme.accent), qPrintable(previewColourText(image.pixelColor(49, 483))));
        QVERIFY(!previewNear(image.pixelColor(49, 440), theme.accent, 20));
        QVERIFY(!previewNear(image.pixelColor(245, 483), theme.accent, 20));
    }

    void picturesFillTheirBoxes()
    {
        const NewsTheme theme = builtInThemes().first();
        QList<int> asked;
        const QImage image = previewAtHalf(QStringLiteral("pm30"), 0, [&asked](int box) {
            asked.append(box);
            QImage red(160, 90, QImage::Format_ARGB32_Premultiplied);
            red.fill(box == 1 ? QColor(220, 20, 20) : QColor());
            return box == 1 ? red : QImage();
        });
        QCOMPARE(asked, QList<int>({0, 1}));
        QVERIFY(previewNear(image.pixelColor(616, 253), QColor(220, 20, 20)));
        QVERIFY(previewNear(image.pixelColor(4, 4), theme.surface)); // box 1 had no picture
        // The picture stays inside its box.
        QVERIFY(!previewNear(image.pixelColor(616, 80), QColor(220, 20, 20), 30));
    }

    void keepsToItsTarget()
    {
        QImage image = previewCanvas(QSize(220, 140));
        QPainter painter(&image);
        painter.setClipRect(QRect(0, 0, 5, 5)); // replaced by the target
        paintLayoutPreview(painter, QRectF(20, 10, 192, 108), QStringLiteral("t11"), 1, 8, builtInThemes().first());
        QCOMPARE(painter.clipRegion(), QRegion(QRect(0, 0, 5, 5))); // the painter is given back as it was
        painter.end();
        QCOMPARE(image.pixelColor(10, 60), previewUntouched);
        QCOMPARE(image.pixelColor(215, 60), previewUntouched);
        QCOMPARE(image.pixelColor(100, 125), previewUntouched);
        QVERIFY(image.pixelColor(100, 60) != previewUntouched);
        QVERIFY(image.pixelColor(21, 11) != previewUntouched);
    }
};

VASK_TEST_CLASS(LayoutPreviewTest)
#include "tst_layoutpreview.moc"

// The benchmark's four full-HD test pictures.
#include "render/bench.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace kelm {

namespace {
// Paints the pictures the benchmark adds as inputs and saves them as PNG files. makeTestImage
// starts from a transparent image and picks the painter by index: index 2 gets a lower-third title
// that leaves the rest transparent, the others an opaque gradient with a grid and a large number.
constexpr int kBenchPictureWidth = 1920;
constexpr int kBenchPictureHeight = 1080;
constexpr int kBenchGridStep = 120;
constexpr int kBenchOverlayPicture = 2;

// The user interface's font families: the application font carries them.
QFont benchPictureFont(int pointSize)
{
    QFont font = QGuiApplication::font();
    QStringList families = font.families();
    // An empty family list falls back to the single family name, so setFamilies is not handed an
    // empty list.
    if (families.isEmpty())
        families << font.family();
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

void paintBenchLowerThird(QPainter &painter)
{
    painter.fillRect(QRect(120, 820, 1100, 150), QColor(20, 20, 20, 210));
    painter.fillRect(QRect(120, 820, 16, 150), QColor(230, 60, 60, 255));
    painter.setPen(Qt::white);
    painter.setFont(benchPictureFont(48));
    painter.drawText(QRect(170, 830, 1000, 80), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VASK benchmark"));
}

void paintBenchGridPicture(QPainter &painter, const QColor &base, int number)
{
    QLinearGradient gradient(0, 0, kBenchPictureWidth, kBenchPictureHeight);
    gradient.setColorAt(0, base);
    gradient.setColorAt(1, base.darker(250));
    painter.fillRect(QRect(0, 0, kBenchPictureWidth, kBenchPictureHeight), gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The step divides both sides evenly, 16 times across and 9 times down, so "<=" also draws the
    // line on the far edge.
    for (int x = 0; x <= kBenchPictureWidth; x += kBenchGridStep)
        painter.drawLine(x, 0, x, kBenchPictureHeight);
    for (int y = 0; y <= kBenchPictureHeight; y += kBenchGridStep)
        painter.drawLine(0, y, kBenchPictureWidth, y);
    painter.setPen(Qt::white);
    painter.setFont(benchPictureFont(300));
    painter.drawText(QRect(0, 0, kBenchPictureWidth, kBenchPictureHeight), Qt::AlignCenter, QString::number(number));
}
} // namespace

QString Bench::makeTestImage(const QString &folder, int i)
{
    // The empty third entry keeps the indices aligned; index 2 goes to the lower-third painter,
    // which takes no base colour.
    static const QColor baseColours[] = {QColor(31, 78, 156), QColor(217, 130, 43), QColor(), QColor(40, 150, 90)};
    QImage image(kBenchPictureWidth, kBenchPictureHeight, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be filled before painting.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (i == kBenchOverlayPicture)
            paintBenchLowerThird(painter);
        else
            paintBenchGridPicture(painter, baseColours[std::clamp(i, 0, 3)], i + 1);
    }
    const QString path = folder + QStringLiteral("/bench%1.png").arg(i + 1);
    image.save(path); // a failed save leaves AddInput to report the missing file
    return path;
}

} // namespace kelm

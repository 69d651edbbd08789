#include "news/newspictures.h"
#include "platform/koreanfonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kelm::news {
namespace {

constexpr double newsCanvasWidth = 1920.0;
constexpr double newsCanvasHeight = 1080.0;

} // namespace

QFont newsFont(int pixelSize, int weight, double tracking)
{
    QFont font(QStringLiteral("Noto Sans KR"), -1, -1, false);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    if (tracking != 0.0)
        font.setLetterSpacing(QFont::PercentageSpacing, 100.0 + tracking);
    // Changing digits keep their width without the "tnum" feature (QFont::setFeature is newer than
    // Qt 6.4): the Noto Sans KR faces draw every digit at one advance, which the font step checks.
    return font;
}

void useDesignCanvas(QPainter &painter, QSize outputSize)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(outputSize.width() / newsCanvasWidth, outputSize.height() / newsCanvasHeight);
}

void ensureNewsFonts()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        platform::koreanFontReady();
}

QUuid newsLabelId(const QUuid &input)
{
    static const QUuid ns(QStringLiteral("{3b7f5a10-6c2e-4f8a-9d41-5e2b7c9a0d13}"));
    return QUuid::createUuidV5(ns, QStringLiteral("news-label/") + input.toString(QUuid::WithoutBraces));
}

QUuid newsGuidesLayerId()
{
    static const QUuid key(QStringLiteral("{3b7f5a10-6c2e-4f8a-9d41-5e2b7c9a0d14}"));
    return key;
}

} // namespace kelm::news

#include "news/newspictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace kelm::news {
namespace {

constexpr double newsCanvasWidth = 1920.0;
constexpr double newsCanvasHeight = 1080.0;

} // namespace

QFont newsFont(int pixelSize, int weight, double tracking)
{
    QFont font(QStringLiteral("Noto Sans KR"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    if (tracking != 0.0)
        font.setLetterSpacing(QFont::PercentageSpacing, 100.0 + tracking);
    return font;
}

void useDesignCanvas(QPainter &painter, QSize outputSize)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(outputSize.width() / newsCanvasWidth, outputSize.height() / newsCanvasHeight);
}

void ensureNewsFonts()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        // Builds without the compiled-in faces fall back to the system's Korean fonts.
        const QDir fonts(QStringLiteral(":/fonts"));
        for (const QString &name : fonts.entryList({QStringLiteral("*.otf"), QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(name));
    });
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

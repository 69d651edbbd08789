#include "news/newspictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace kelm::news {
namespace {

constexpr double newsCanvasWidth = 1920.0;
constexpr double newsCanvasHeight = 1080.0;

QColor withAlphaFactor(QColor colour, double factor)
{
    colour.setAlphaF(float(std::clamp(colour.alphaF() * factor, 0.0, 1.0)));
    return colour;
}

void drawGuideRegion(QPainter &painter, const QRectF &rect, const QString &label, const NewsTheme &theme)
{
    if (rect.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlphaFactor(theme.surface, 0.35));
    painter.drawRect(rect);
    QPen outline(theme.accentText, 2.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.setFont(newsFont(18, 700));
    painter.setPen(theme.ink);
    painter.drawText(rect.adjusted(8, 4, -8, -4), Qt::AlignLeft | Qt::AlignTop, label);
}

} // namespace

QFont newsFont(int pixelSize, int weight)
{
    QFont font(QStringLiteral("Noto Sans KR"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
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

QImage renderGuideOverlay(const SourceCreditLayout &credit, const NewsTheme &theme, QSize outputSize)
{
    if (credit.isEmpty() || outputSize.isEmpty())
        return QImage();
    const double sx = outputSize.width() / newsCanvasWidth;
    const double sy = outputSize.height() / newsCanvasHeight;
    const int w = std::max(1, int(std::ceil(credit.width * sx)));
    const int h = std::max(1, int(std::ceil(credit.height * sy)));
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (credit.width <= 0.0 || credit.height <= 0.0)
        return picture;

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(w / credit.width, h / credit.height);
    const QRectF box(0, 0, credit.width, credit.height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlphaFactor(theme.surface, 0.9));
    painter.drawRoundedRect(box, std::min(theme.radius, box.height() / 2), std::min(theme.radius, box.height() / 2));

    const double baseline = credit.height / 2 + credit.size * 0.36;
    double x = credit.padStart;
    if (!credit.label.isEmpty()) {
        painter.setFont(newsFont(credit.size, 700));
        painter.setPen(theme.accentText);
        painter.drawText(QPointF(x, baseline), credit.label);
        x += credit.labelWidth + (credit.text.isEmpty() ? 0.0 : credit.gap);
    }
    if (!credit.text.isEmpty()) {
        painter.save();
        painter.translate(x, baseline);
        painter.scale(credit.hScale, 1.0);
        painter.setFont(newsFont(credit.size, 500));
        painter.setPen(theme.ink);
        painter.drawText(QPointF(0, 0), credit.text);
        painter.restore();
    }
    return picture;
}

QImage renderNewsGuides(const NewsBarLayout &layout, const NewsTheme &theme, QSize outputSize,
                        const QStringList &placeholders)
{
    if (outputSize.isEmpty())
        return QImage();
    QImage picture(outputSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    useDesignCanvas(painter, outputSize);
    const auto listed = [&placeholders](const char *name) {
        return placeholders.contains(QLatin1String(name), Qt::CaseInsensitive);
    };
    for (const NewsBarSlot &slot : newsBarSlots()) {
        if (listed(slot.name))
            drawGuideRegion(painter, (layout.*slot.region).rect, QString::fromLatin1(slot.name), theme);
    }
    const struct
    {
        const char *name;
        const QList<NewsBarRegion> NewsBarLayout::*list;
    } lists[] = {{"boxes", &NewsBarLayout::boxes},
                 {"boxNameTags", &NewsBarLayout::boxNameTags},
                 {"boxChips", &NewsBarLayout::boxChips}};
    for (const auto &entry : lists) {
        if (!listed(entry.name))
            continue;
        for (const NewsBarRegion &region : layout.*entry.list)
            drawGuideRegion(painter, region.rect, QString::fromLatin1(entry.name), theme);
    }
    return picture;
}

} // namespace kelm::news

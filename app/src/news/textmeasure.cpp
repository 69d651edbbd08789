#include "news/textmeasure.h"

#include "news/newspictures.h"
#include "platform/koreanfonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>

#include <cmath>

namespace kelm::news {
namespace {

// The width of one UTF-16 unit in em; each half of a surrogate pair counts on its own.
double modelWidth(char16_t c)
{
    if (c == u' ' || c == 0x00A0 || c == u'\t')
        return 0.26;
    if (c >= u'0' && c <= u'9')
        return 0.58;
    if ((c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
        return 0.94;
    if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0xFF00 && c <= 0xFFEF))
        return 1.0;
    if (c >= u'A' && c <= u'Z')
        return 0.66;
    if (c >= u'a' && c <= u'z')
        return 0.54;
    if (c == 0x2026)
        return 1.0;
    switch (c) {
    case 0x00B7: case u'.': case u',': case u':': case 0x201C: case 0x201D: case 0x2018: case 0x2019:
    case u'"': case u'\'':
        return 0.3;
    default:
        return 0.6;
    }
}

constexpr qsizetype kMaxCachedWidths = 4096;

} // namespace

double ModelMeasurer::measure(QStringView text, int pixelSize, int, double tracking) const
{
    double em = 0.0;
    for (const QChar c : text)
        em += modelWidth(c.unicode());
    return pixelSize * em + pixelSize * double(text.size()) * tracking / 100.0;
}

// A measured width under the hash of its style and text; the style and text themselves tell a
// hit from a collision, so a lookup builds no key string.
struct CachedWidth
{
    quint64 style = 0;
    QString text;
    double width = 0.0;
};

struct FontMeasurer::State
{
    bool fontsUsable = false;
    ModelMeasurer fallback;
    QHash<quint64, QFontMetricsF> metrics;
    QHash<size_t, CachedWidth> widths;
};

FontMeasurer::FontMeasurer()
    : m_state(std::make_unique<State>())
{
    m_state->fontsUsable = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    if (m_state->fontsUsable)
        platform::koreanFontReady();
}

FontMeasurer::~FontMeasurer() = default;

double FontMeasurer::measure(QStringView text, int pixelSize, int weight, double tracking) const
{
    State &s = *m_state;
    if (!s.fontsUsable)
        return s.fallback.measure(text, pixelSize, weight, tracking);
    if (text.isEmpty())
        return 0.0;
    // Tracking values that round to the same hundredth share a key, and so a font.
    const quint64 style = (((quint64(quint32(pixelSize)) << 16) ^ quint64(quint32(weight))) << 24)
                          ^ (quint64(std::lround(tracking * 100)) & 0xFFFFFF);
    const size_t key = qHash(text, size_t(style));
    if (const auto hit = s.widths.constFind(key); hit != s.widths.cend() && hit->style == style && hit->text == text)
        return hit->width;
    auto metrics = s.metrics.find(style);
    if (metrics == s.metrics.end())
        metrics = s.metrics.insert(style, QFontMetricsF(newsFont(pixelSize, weight, tracking)));
    const QString copy = text.toString();
    const double width = metrics->horizontalAdvance(copy);
    if (s.widths.size() > kMaxCachedWidths)
        s.widths.clear();
    s.widths.insert(key, {style, copy, width});
    return width;
}

} // namespace kelm::news

/*
 * Holds the built-in colour themes and the colour arithmetic that keeps text readable on them. The
 * constant table is turned into theme objects once, and lookups copy from that list. Replacing a
 * theme's accent runs the dependent text colours through the contrast correction, which rests on
 * the luminance and ratio functions. A backdrop takes its two colours from its own palette or
 * falls back to the theme.
 */
#include "news/newstheme.h"

#include <cmath>

namespace kelm::news {
namespace {

// The twenty colour roles from surface to pulloutInk, as #RRGGBB texts.
struct BuiltInThemeRow
{
    const char *id;
    const char *name;
    std::array<const char *, 20> colours;
    double radius;
};

constexpr BuiltInThemeRow builtInThemeRows[] = {
    {"vask.navy", "네이비 클래식",
     {"#0E2650", "#0A1C3D", "#FFFFFF", "#AFC2E4", "#1E78E0", "#FFFFFF", "#7CC4FF", "#FFFFFF", "#0C1A36", "#56647F",
      "#1769D1", "#FFE04D", "#0C1A36", "#071633", "#E6EDF9", "#1C3A6E", "#0B2148", "#1D4C8F", "#FFFFFF", "#0C1A36"},
     6.0},
    {"vask.white", "클린 화이트",
     {"#FFFFFF", "#E9EDF2", "#101522", "#5A6375", "#087F78", "#FFFFFF", "#087F78", "#FFFFFF", "#101522", "#5A6375",
      "#087F78", "#FFE04D", "#101522", "#101522", "#F2F4F7", "#2C3446", "#E3E7ED", "#C6CFDA", "#101522", "#FFFFFF"},
     14.0},
    {"vask.dark", "다크 브로드캐스트",
     {"#16181D", "#0D0F12", "#FFFFFF", "#A3A9B5", "#FFB020", "#16181D", "#FFC34D", "#1F2229", "#F3F4F6", "#A3A9B5",
      "#FFC34D", "#FFD23F", "#16181D", "#0A0B0E", "#E8EAEE", "#2A2E36", "#121418", "#2A2F38", "#FFB020", "#16181D"},
     2.0},
};

NewsTheme themeFromRow(const BuiltInThemeRow &row)
{
    NewsTheme t;
    t.id = QString::fromLatin1(row.id);
    t.name = QString::fromUtf8(row.name);
    // The order must match the colour columns of builtInThemeRows, since the loop pairs them by
    // position. bug, live and sizes are not in the table and keep their defaults.
    QColor *roles[] = {&t.surface, &t.surface2, &t.ink, &t.ink2, &t.accent, &t.accentInk, &t.accentText,
                       &t.card, &t.cardInk, &t.cardInk2, &t.cardAccentText, &t.highlight, &t.highlightInk,
                       &t.ticker, &t.tickerInk, &t.tickerChip, &t.backdropA, &t.backdropB, &t.pullout,
                       &t.pulloutInk};
    for (size_t i = 0; i < row.colours.size(); ++i)
        *roles[i] = QColor(QString::fromLatin1(row.colours[i]));
    t.radius = row.radius;
    return t;
}

} // namespace

const QList<NewsTheme> &builtInThemes()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<NewsTheme> themes = [] {
        QList<NewsTheme> list;
        for (const BuiltInThemeRow &row : builtInThemeRows)
            list.append(themeFromRow(row));
        return list;
    }();
    return themes;
}

NewsTheme findTheme(const QString &id)
{
    // " White " becomes "white", then "vask.white". The ids in the table must stay in lower case,
    // because just the wanted id is lowered.
    QString wanted = id.trimmed().toLower();
    if (!wanted.startsWith(QLatin1String("vask.")))
        wanted.prepend(QLatin1String("vask."));
    for (const NewsTheme &theme : builtInThemes()) {
        if (theme.id == wanted)
            return theme;
    }
    return NewsTheme();
}

QString shortThemeId(const QString &id)
{
    return id.startsWith(QLatin1String("vask.")) ? id.mid(5) : id;
}

NewsTheme themeWithAccent(const NewsTheme &theme, const QColor &accent)
{
    constexpr double kTextContrast = 4.5;
    NewsTheme result = theme;
    if (!accent.isValid() || accent.rgb() == theme.accent.rgb())
        return result;
    result.accent = accent.toRgb();
    const QColor ink = theme.accentInk.isValid() ? theme.accentInk : QColor(Qt::white);
    // Each derived colour is checked against the surface it is paired with: the ink on the accent
    // itself, the accent as text on the surface and on the card.
    result.accentInk = ensureContrast(ink, result.accent, kTextContrast);
    result.accentText = ensureContrast(result.accent, theme.surface, kTextContrast);
    result.cardAccentText = ensureContrast(result.accent, theme.card, kTextContrast);
    return result;
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    // Undoes the sRGB curve before weighting, because luminance adds up in linear light: a channel
    // of 0.5 counts as about 0.214.
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ensureContrast(const QColor &colour, const QColor &background, double minimum)
{
    if (!colour.isValid() || !background.isValid() || contrastRatio(colour, background) >= minimum)
        return colour;
    const QColor hsl = colour.toHsl();
    const auto withLightness = [&hsl](double lightness) {
        return QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness, hsl.alphaF()).toRgb();
    };
    // Luminance grows with lightness, so the least move that reaches the ratio is found by
    // halving between the colour's own lightness and the far end.
    const auto search = [&](double far, QColor *found) {
        // If even the far end misses the ratio, no lightness on this side is tried and the caller
        // turns to the other side.
        if (contrastRatio(withLightness(far), background) < minimum)
            return false;
        double near = hsl.lightnessF();
        // far meets the ratio throughout, so the colour returned does too; 24 halvings shrink the
        // gap to near far below one 8-bit colour step.
        for (int i = 0; i < 24; ++i) {
            const double middle = (near + far) / 2;
            if (contrastRatio(withLightness(middle), background) >= minimum)
                far = middle;
            else
                near = middle;
        }
        *found = withLightness(far);
        return true;
    };
    // Near 0.18 white and black contrast about equally: 1.05 / 0.23 is 4.57 and 0.23 / 0.05 is
    // 4.6. Below that, lightening has more room.
    const bool darkBackground = relativeLuminance(background) < 0.18;
    QColor found;
    if (search(darkBackground ? 1.0 : 0.0, &found) || search(darkBackground ? 0.0 : 1.0, &found))
        return found;
    // Reached when neither white nor black meets the minimum. One of them gives at least about
    // 4.58, so a minimum of 4.5 doesn't get here.
    return contrastRatio(QColor(Qt::white), background) >= contrastRatio(QColor(Qt::black), background)
               ? QColor(Qt::white)
               : QColor(Qt::black);
}

QColor Backdrop::colour1(const NewsTheme &theme) const
{
    // Each colour falls back on its own, so a palette with one invalid colour still supplies the
    // other.
    return type == 0 && !palette.isEmpty() && primary.isValid() ? primary : theme.backdropA;
}

QColor Backdrop::colour2(const NewsTheme &theme) const
{
    return type == 0 && !palette.isEmpty() && secondary.isValid() ? secondary : theme.backdropB;
}

} // namespace kelm::news

/*
 * Keeps the current theme and the two tally colours in one static state and derives other colours
 * from constant tables. Names go through canonicalThemeName before a table is searched, so callers
 * may pass a name as it was stored. setTheme replaces the stored palette, while paletteForTheme
 * and panelPalette compute theirs for a given name without changing the state. Text colours on
 * tally backgrounds are worked out from luminance on each call.
 */
#include "ui/theme/theme.h"

#include "core/settings.h"

#include <QCoreApplication>

#include <cmath>

namespace kelm::ui {
namespace {

template<std::size_t N>
struct ColourRow
{
    const char *id;
    // A row with too many values does not compile, but one with too few does, and its remaining
    // colours become black.
    std::array<quint32, N> colours; // 0xRRGGBB, opaque
};
using ThemeRow = ColourRow<21>;
using PanelRow = ColourRow<7>;

// Rows in the order of Settings::themeNames; the first is the fallback.
constexpr ThemeRow kThemes[] = {
    {"graphite", {0x1d2126, 0x131619, 0x30363d, 0x363c43, 0x444b54, 0x2a2f35, 0x4d555e, 0xe8eaed, 0x8d959e, 0x5d646c,
                  0x2c3238, 0x2b3036, 0xaeb5bd, 0x171a1e, 0x14171a, 0x23282e, 0x1a1d21, 0x3e454d, 0x0b0d0f, 0x2a3037,
                  0x464d56}},
    {"slate", {0x2b2d30, 0x1f2123, 0x3e4145, 0x4a4d52, 0x5a5e64, 0x3a3d41, 0x63676d, 0xececec, 0x9a9da1, 0x6a6d71,
               0x3d4045, 0x3a3d41, 0xb9bcc0, 0x232528, 0x1c1e20, 0x323539, 0x26282b, 0x50545a, 0x151617, 0x37393d,
               0x5a5e64}},
    {"navy", {0x16233a, 0x0e1828, 0x263a5a, 0x2a4066, 0x36507c, 0x1f3150, 0x46628f, 0xe6edf7, 0x8ea3c2, 0x56688a,
              0x213655, 0x22385a, 0xb0c1da, 0x101b2e, 0x0c1422, 0x1b2b46, 0x132036, 0x34507a, 0x07101c, 0x22344f,
              0x3a5179}},
    {"mahogany", {0x2a1b1a, 0x1c1211, 0x432b29, 0x553634, 0x674341, 0x3f2826, 0x76514e, 0xf0e6e4, 0xa8908d, 0x6f5856,
                  0x402b29, 0x3d2827, 0xc8b2af, 0x1f1514, 0x170f0e, 0x34211f, 0x241817, 0x5a3b38, 0x120a09, 0x3b2624,
                  0x60433f}},
    {"black", {0x101112, 0x000000, 0x2a2c2e, 0x26282b, 0x34373b, 0x1a1c1e, 0x44474b, 0xffffff, 0x9fa3a8, 0x5a5e63,
               0x1f2124, 0x1e2023, 0xc2c6cb, 0x0a0b0c, 0x000000, 0x18191b, 0x0c0d0e, 0x33363a, 0x0d0e0f, 0x2a2c2e,
               0x3a3d42}},
};

constexpr PanelRow kPanels[] = {
    {"graphite", {0x15181c, 0x22272d, 0x1d2a2e, 0x2f363d, 0x0a0c0e, 0x9aa3ad, 0x323941}},
    {"slate", {0x222427, 0x303337, 0x2b3638, 0x41454a, 0x121315, 0xaeb1b5, 0x474b51}},
    {"navy", {0x0f1a2c, 0x1b2a43, 0x163244, 0x2b4166, 0x070e19, 0xa3b5d0, 0x2a3f62}},
    {"mahogany", {0x201514, 0x33221f, 0x2a2a26, 0x4b3431, 0x120b0a, 0xb8a19d, 0x4f3431}},
    {"black", {0x070809, 0x17191b, 0x112022, 0x2a2d30, 0x000000, 0xa9adb2, 0x25282b}},
};

// Entry 0 belongs to category 1, and the array's length sets the highest category that
// categoryColour accepts.
constexpr quint32 kCategoryColours[] = {0xffd21f, 0xc8f52c, 0x19d3ff, 0x3d7bff, 0xff3dbe, 0xff8a1f, 0xb266ff};

QColor fromRgb(quint32 rgb)
{
    // Takes the bytes from high to low: 0x1d2126 gives red 29, green 33 and blue 38.
    return QColor(int((rgb >> 16) & 0xff), int((rgb >> 8) & 0xff), int(rgb & 0xff), 255);
}

// Matches by id, not by position, so the theme and panel tables need the same ids but not the same
// order. An id without a row gets the first one.
template<typename Row, std::size_t N>
const Row &rowFor(const Row (&rows)[N], const QString &name)
{
    const QString id = canonicalThemeName(name);
    for (const Row &row : rows) {
        if (id == QLatin1String(row.id))
            return row;
    }
    return rows[0];
}

template<typename Colours, typename Values>
Colours convert(const Values &values)
{
    Colours colours;
    for (std::size_t i = 0; i < values.size(); ++i)
        colours[i] = fromRgb(values[i]);
    return colours;
}

struct ThemeState
{
    QString id = QStringLiteral("graphite");
    ThemePalette palette = convert<ThemePalette>(kThemes[0].colours);
    QColor preview = QColor(31, 224, 106);
    QColor program = QColor(255, 45, 61);
};

ThemeState &state()
{
    static ThemeState current;
    return current;
}

// The sRGB decoding curve for a channel from 0 to 1: linear near black, a power function above.
double linearChannel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

void setTheme(const QString &name)
{
    ThemeState &current = state();
    current.id = canonicalThemeName(name);
    current.palette = paletteForTheme(current.id);
}

// Points into the stored palette rather than to a copy, so a colour that must outlast the next
// setTheme has to be copied.
const QColor *themeColours()
{
    return state().palette.data();
}

QString currentThemeName()
{
    return state().id;
}

QString canonicalThemeName(const QString &name)
{
    return Settings::themeNameOrDefault(name);
}

QStringList themeIds()
{
    return Settings::themeNames();
}

// The Korean literals are also the lookup keys of the translations; editing one detaches it from
// its catalogue entry.
QString themeDisplayName(const QString &name)
{
    const QString id = canonicalThemeName(name);
    if (id == QLatin1String("slate"))
        return QCoreApplication::translate("Theme", "밝은 회색");
    if (id == QLatin1String("navy"))
        return QCoreApplication::translate("Theme", "남색");
    if (id == QLatin1String("mahogany"))
        return QCoreApplication::translate("Theme", "적갈색");
    if (id == QLatin1String("black"))
        return QCoreApplication::translate("Theme", "검정");
    return QCoreApplication::translate("Theme", "기본 (진회색)");
}

ThemePalette paletteForTheme(const QString &name)
{
    return convert<ThemePalette>(rowFor(kThemes, name).colours);
}

PanelPalette panelPalette(const QString &name)
{
    // An empty name means the current theme here, whereas paletteForTheme sends it through the
    // usual name fallback.
    return convert<PanelPalette>(rowFor(kPanels, name.isEmpty() ? state().id : name).colours);
}

QColor previewColour()
{
    return state().preview;
}

QColor programColour()
{
    return state().program;
}

QColor previewTextColour()
{
    return contrastTextColour(previewColour());
}

QColor programTextColour()
{
    return contrastTextColour(programColour());
}

// An invalid colour leaves the stored one as it is, so one of the two can be changed alone.
void setTallyColours(const QColor &preview, const QColor &program)
{
    if (preview.isValid())
        state().preview = preview;
    if (program.isValid())
        state().program = program;
}

QColor categoryColour(int category)
{
    if (category < 1 || category > int(std::size(kCategoryColours)))
        return Qt::white;
    return fromRgb(kCategoryColours[category - 1]);
}

double relativeLuminance(const QColor &colour)
{
    return 0.2126 * linearChannel(colour.redF()) + 0.7152 * linearChannel(colour.greenF())
         + 0.0722 * linearChannel(colour.blueF());
}

QColor contrastTextColour(const QColor &background)
{
    const double l1 = relativeLuminance(background);
    const double l2 = 1.0; // white
    // White has luminance 1, so this is 1.05 / (l1 + 0.05), and the limit of 3 is met up to a
    // luminance of 0.30. The initial program red has about 0.23, a ratio near 3.7, and gets white
    // text; the initial preview green has about 0.55, a ratio near 1.8, and gets the dark one.
    const double ratio = (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
    return ratio >= 3.0 ? QColor(Qt::white) : QColor(11, 13, 15);
}

} // namespace kelm::ui

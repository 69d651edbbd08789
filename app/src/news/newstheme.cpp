#include "news/newstheme.h"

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
    QString wanted = id.trimmed().toLower();
    if (!wanted.startsWith(QLatin1String("vask.")))
        wanted.prepend(QLatin1String("vask."));
    for (const NewsTheme &theme : builtInThemes()) {
        if (theme.id == wanted)
            return theme;
    }
    return NewsTheme();
}

NewsTheme themeWithAccent(const NewsTheme &theme, const QColor &accent)
{
    NewsTheme result = theme;
    if (!accent.isValid())
        return result;
    result.accent = accent.toRgb();
    result.accentText = result.accent;
    result.cardAccentText = result.accent;
    return result;
}

} // namespace kelm::news

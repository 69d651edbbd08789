// A resolved news colour theme: the colour roles the news and layout pictures paint with.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <array>

namespace kelm::news {

struct NewsTheme
{
    QString id;
    QString name;
    QColor surface;
    QColor surface2;
    QColor ink;
    QColor ink2;
    QColor accent;
    QColor accentInk;
    QColor accentText;
    QColor card;
    QColor cardInk;
    QColor cardInk2;
    QColor cardAccentText;
    QColor highlight;
    QColor highlightInk;
    QColor ticker;
    QColor tickerInk;
    QColor tickerChip;
    QColor backdropA;
    QColor backdropB;
    QColor pullout;
    QColor pulloutInk;
    QColor logoInk = QColor(255, 255, 255);
    QColor live = QColor(229, 50, 45);
    double radius = 6.0; // corner radius, 1920x1080 design units
    std::array<int, 5> sizes = {160, 280, 420, 600, 80};

    friend bool operator==(const NewsTheme &, const NewsTheme &) = default;
};

// The built-in themes in the order navy, white, dark.
const QList<NewsTheme> &builtInThemes();
// The built-in theme of that id (trimmed, any case, "vask." optional); a default theme with an
// empty id when there is none.
NewsTheme findTheme(const QString &id);
// An invalid accent leaves the theme's own accent colours.
NewsTheme themeWithAccent(const NewsTheme &theme, const QColor &accent);

} // namespace kelm::news

// A resolved news colour theme: the colour roles the news and layout pictures paint with.
#pragma once

#include "core/newsbackdrop.h"

#include <QColor>
#include <QJsonObject>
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
    QColor bug = QColor(255, 255, 255);
    QColor live = QColor(229, 50, 45);
    double radius = 6.0; // corner radius, 1920x1080 design units
    std::array<int, 5> sizes = {160, 280, 420, 600, 80}; // carried and compared, read by nobody yet

    friend bool operator==(const NewsTheme &, const NewsTheme &) = default;
};

// The built-in themes in the order navy, white, dark.
const QList<NewsTheme> &builtInThemes();
// The built-in theme of that id (trimmed, any case, "vask." optional); a default theme with an
// empty id when there is none.
NewsTheme findTheme(const QString &id);
// The id without a leading "vask.".
QString shortThemeId(const QString &id);
// An invalid accent, or the theme's own, leaves the theme as it is; another takes the accent's
// place and derives accentInk, accentText and cardAccentText from it at a contrast of 4.5:1.
NewsTheme themeWithAccent(const NewsTheme &theme, const QColor &accent);

// The backdrop JSON form, read over `base`: only the keys present change. On a refused value
// returns false with the message and leaves `backdrop` as it was. Pictures inline at most 16 MiB.
bool readBackdrop(const QJsonObject &object, Backdrop &backdrop, const Backdrop &base, QString *error);
// opacity and dim to three decimals, blur to one; optional keys only when set; the photo's
// bytes only with `embedPictures`.
QJsonObject writeBackdrop(const Backdrop &backdrop, bool embedPictures);

// WCAG relative luminance, 0 (black) to 1 (white); alpha is ignored.
double relativeLuminance(const QColor &colour);
// (lighter + 0.05) / (darker + 0.05): 1 to 21.
double contrastRatio(const QColor &a, const QColor &b);
// The colour with its HSL lightness moved away from the background until the ratio reaches
// `minimum`; the nearest such colour, or black or white when no lightness reaches it.
QColor ensureContrast(const QColor &colour, const QColor &background, double minimum);

} // namespace kelm::news

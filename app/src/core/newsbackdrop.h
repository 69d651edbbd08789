// The background drawn behind a quote card or another news graphic: the theme's backdrop, a
// solid colour, a pattern, a photo, transparency, another input or a generated graphic.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QUuid>

namespace kelm::news {

struct NewsTheme;

struct Backdrop
{
    int type = 0;    // 0 theme, 1 solid, 2 pattern, 3 photo, 4 transparent, 5 input, 6 graphic
    QColor base = QColor(14, 38, 80);
    int pattern = 0; // 0 diagonal .. 11 ruled
    QColor ink = QColor(255, 255, 255);
    double opacity = 0.1; // of the pattern ink, 0 to 0.6
    QByteArray imageData; // the photo's encoded bytes
    QString imageFile;
    QString imageUrl;
    bool articlePhoto = false;
    double dim = 0.55; // 0 to 0.9
    double blur = 0.0; // pixels, 0 to 40
    int tone = 0;      // text over it: 0 auto, 1 light, 2 dark, 3 custom
    QColor text;       // the custom tone's colour
    QUuid input;       // type 5: the input drawn underneath
    QString palette;   // a theme backdrop with a palette takes primary and secondary
    QColor primary;
    QColor secondary;
    QString style;     // type 6: the generated graphic

    // The two colours in effect; defined with the themes (news/newstheme.cpp).
    QColor colour1(const NewsTheme &theme) const;
    QColor colour2(const NewsTheme &theme) const;

    // Member-wise; pictures that share their bytes are equal without a look inside.
    friend bool operator==(const Backdrop &a, const Backdrop &b);
};

} // namespace kelm::news

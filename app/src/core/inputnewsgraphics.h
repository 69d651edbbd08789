// The news graphics an input carries: a person, a source credit with picture masks, and a
// multi-box layout.
#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QUuid>

namespace kelm::news {

struct SourceMask
{
    int shape = 0; // 0 rectangle, 1 ellipse
    int style = 1; // 0 gaussian, 1 mosaic, 2 solid
    QRectF rect = QRectF(0.4, 0.4, 0.2, 0.2); // picture fractions
    double amount = 0.0; // pixels of a 1080-line picture; 0 the style's default
    QColor colour = QColor(0, 0, 0);
    bool enabled = true;
    QString name;

    friend bool operator==(const SourceMask &, const SourceMask &) = default;
};

struct PartialDate
{
    int year = 0; // 0 unset, as are month and day
    int month = 0;
    int day = 0;

    friend bool operator==(const PartialDate &, const PartialDate &) = default;
};

struct SourceInfo
{
    int kind = 0; // 0 none
    QString provider;
    PartialDate date;
    int dateStyle = 0; // 0 absolute, 1 relative, 2 hidden, 3 custom
    QString dateText;
    QString author;
    QString url;
    QList<SourceMask> masks; // at most 16
    int label = 0; // 0 auto, 1 show, 2 hide
    bool aiHideConfirmed = false;

    friend bool operator==(const SourceInfo &, const SourceInfo &) = default;
};

struct Layout
{
    QString preset; // empty: the input has no multi-box layout
    int gap = 8;    // pixels between boxes

    friend bool operator==(const Layout &, const Layout &) = default;
};

struct InputNewsGraphics
{
    QString person; // id in the people library
    SourceInfo source;
    Layout layout;

    friend bool operator==(const InputNewsGraphics &, const InputNewsGraphics &) = default;
};

} // namespace kelm::news

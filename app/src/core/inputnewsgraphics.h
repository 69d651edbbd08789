// The news graphics an input carries: a person, a source credit with picture masks, and a
// multi-box layout.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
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

// One box of a multi-box layout; box i shows the input in layer slot i of the layout input.
struct LayoutBox
{
    int role = 0;             // 0 person, 1 material, 2 remote
    QRectF rect;              // 1920x1080 reference pixels
    int fit = 0;              // 0 cover, 1 contain
    int focus = 0;            // 0 face, 1 centre, 2 custom
    QPointF focusPoint = QPointF(0.5, 403.0 / 1080.0); // picture units, for a custom focus
    QString person;           // people library id; empty: the shown input's own cast
    bool nameTag = true;
    bool border = false;

    friend bool operator==(const LayoutBox &, const LayoutBox &) = default;
};

// Name tag and source credit of one box as the layout runtime last saw them; never stored.
struct BoxTagState
{
    bool tagShown = false;
    double tagWidth = 0.0;
    bool tagTwoLines = false;
    bool hasCredit = false;
    double creditWidth = 0.0;

    friend bool operator==(const BoxTagState &, const BoxTagState &) = default;
};

// Box sources are kept by box class: material boxes in `material`, person and remote boxes in
// `people`, entry k for the k-th box of the class, so they follow the class across presets.
struct Layout
{
    QString preset;         // empty: the input has no multi-box layout
    int style = 0;          // 0 bleed, 1 card, 2 margins
    int marginsProfile = 0; // 0 auto, 1 standard, 2 tall
    int gap = 8;            // pixels between boxes
    int backgroundType = 1; // 0 none, 1 graphic, 2 blur, 3 studio, 4 solid
    QUuid backgroundInput;  // the studio input
    QColor backgroundColour; // invalid: the theme decides
    int framing = 0;        // 0 MCU, 1 MS, 2 CU
    bool nameTags = true;
    int tagRule = 0;        // 0 auto, 1 always, 2 timed
    int tagSeconds = 8;
    bool divider = false;
    int enter = 0;          // 0 grow, 1 slide
    int exit = 0;           // 0 shrink, 1 slide
    int duration = 600;     // ms
    QList<LayoutBox> boxes; // at most 10
    QList<QUuid> people;
    QList<QUuid> material;
    QList<QList<QUuid>> peopleLists;
    QList<QList<QUuid>> materialLists;
    int materialFade = 300; // ms
    QList<BoxTagState> boxTagStates;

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

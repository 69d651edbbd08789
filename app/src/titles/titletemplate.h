// The title template: a canvas and an ordered list of drawable elements, each bound to an input
// field by name and carrying an entrance and an exit animation. Parsed once from JSON and never
// changed afterwards, so a template is read from any thread without a lock.
#pragma once

#include "core/titlefield.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QJsonObject;
class QJsonValue;

namespace kelm {

enum class TitleElementType : int { Shape = 0, Text = 1, Image = 2, Ticker = 3, Qr = 4 };

struct TitleAnimation
{
    QString kind = QStringLiteral("fade");
    int delayMs = 0;
    int durationMs = 300;
    double distance = 0.0; // canvas pixels; 0 lets the renderer choose the travel
};

struct TitleElement
{
    TitleElementType type = TitleElementType::Shape;
    QString field;
    QRectF rect; // canvas pixels
    QColor fill = Qt::white;
    QColor fill2; // valid: a gradient from fill at the top to fill2 at the bottom
    double radius = 0.0;
    bool ellipse = false;
    QList<QPointF> points;
    double opacity = 1.0; // shapes, pictures and QR codes only
    QString text;
    QString font;
    int size = 40; // pixels
    int weight = 400;
    bool italic = false;
    bool upper = false;
    QColor color = Qt::white;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool shrink = true;
    bool wrap = false;
    bool shadow = false;
    double outline = 0.0;
    QColor outlineColor = Qt::black;
    QString outlineField;
    bool strike = false;
    double softShadow = 0.0;
    QPointF shadowOffset{0.0, 2.0};
    QColor shadowColor{0, 0, 0, 170};
    QString shadowField;
    QString bar; // "start", "end" or empty
    double barWidth = 3.0;
    double barGap = 12.0;
    QPair<double, double> barSpan{0.62, -0.06}; // fractions of the pixel size above the baseline
    QColor barColor;
    QString barField;
    QString countdown; // "h:m:s"
    QString countdownFormat = QStringLiteral("mm:ss");
    bool countdownReverse = false;
    bool circle = false;
    bool cover = false;
    QString placeholder;
    TitleAnimation in{QStringLiteral("none"), 0, 0, 0.0};
    TitleAnimation out{QStringLiteral("none"), 0, 0, 0.0};
};

struct TitleTemplate
{
    QString id;
    QString name;
    QString category = QStringLiteral("title");
    QString family;
    QString sourcePath; // empty for built-in templates
    QSize canvas{1920, 1080};
    QList<TitleElement> elements;

    // The largest delay + duration of the elements' entrance (exit) animations; 0 without one.
    int inAnimationLength() const;
    int outAnimationLength() const;
    // Text fields, then picture fields, then colour fields, each name once (ignoring case).
    QList<TitleField> defaultFields() const;
    // The template file's name when it came from a file, else its name.
    QString displayName() const;
};

namespace titles {

// False with "Title template is not valid JSON: %1" or "Title template needs an id and at least
// one element."; *result is left alone then.
bool parseTemplate(const QByteArray &json, TitleTemplate *result, QString *error);
TitleAnimation parseAnimation(const QJsonValue &value);
Qt::Alignment parseAlignment(const QJsonObject &element);

} // namespace titles
} // namespace kelm

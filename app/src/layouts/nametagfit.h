// Fitting a box's name tag to the box width: the text measurer and the size steps tried.
// GUI thread (fonts); sizes are pixels of the 1920x1080 frame.
#pragma once

#include <QHash>
#include <QString>

namespace kelm::news {

class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    // The advance width of the text in canvas units.
    virtual double measure(const QString &text, int pixelSize, int weight, double tracking) const = 0;
};

// Measures with the news font; keeps the widths it measured, since tags are fitted every tick.
class FontMeasurer : public TextMeasurer
{
public:
    double measure(const QString &text, int pixelSize, int weight, double tracking) const override;

private:
    mutable QHash<QString, double> m_widths;
};

struct FittedNameTag
{
    QString name;
    QString line;
    int nameSize = 34;
    int lineSize = 24;
    bool twoLines = false;
    bool shortLine = false; // the shorter second text was used
    double nameWidth = 0.0;
    double lineWidth = 0.0;
    double width = 0.0;
    double height = 60.0;
    double hScale = 1.0;
    bool squeezed = false;

    friend bool operator==(const FittedNameTag &, const FittedNameTag &) = default;
};

// The first size step whose tag fits maxWidth; else the last step squeezed (0.92 at most).
FittedNameTag fitNameTag(const QString &name, const QString &line, const QString &shortLine, double maxWidth,
                         const TextMeasurer &measurer);

} // namespace kelm::news

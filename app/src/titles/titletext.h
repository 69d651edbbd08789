// The text elements of a title: their text and font, fitted into the element's rectangle (one
// proportional shrink for a line, up to twelve 10 % steps for a paragraph, then eliding), and
// drawn plainly, with a hard shadow, an outline, a soft shadow or an accent bar. Canvas pixels.
#pragma once

#include "titles/titledocument.h"
#include "titles/titletemplate.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QTextLayout>

class QPainter;
class QPainterPath;

namespace kelm::titles {

// The families of an element without a font of its own; start-up sets the interface's families.
void setDefaultFontFamilies(const QStringList &families);
QStringList defaultFontFamilies();

struct FittedLine
{
    QFont font;
    QString text;
    double scale = 1.0; // new pixel size / starting pixel size
    bool elided = false;
};

struct LaidOutLines
{
    QList<QTextLine> lines;
    double lineHeight = 0.0;
    double scale = 1.0;
    bool overflow = false;
};

struct LineOrigin
{
    double x = 0.0;
    double advance = 0.0;
    double baseline = 0.0;
};

struct TextOutline
{
    double width = 0.0; // 0: none
    QColor colour;
};

// The bound field's text or the element's, clock placeholders filled in at `now`, upper-cased
// when the element says so.
QString elementText(const TitleElement &element, const TitleField *field, const QDateTime &now);
QFont elementFont(const TitleElement &element, const TitleField *field);
FittedLine fitLine(const QRectF &rect, const QString &text, const QFont &font, bool shrink);
LaidOutLines layoutLines(QTextLayout &layout, const QRectF &rect, const QString &text, const QFont &font,
                         double lineSpacing, bool shrink);
LineOrigin lineOrigin(const QRectF &rect, const FittedLine &line, Qt::Alignment align);
// The element's rectangle less the room its accent bar takes.
QRectF textRectForBar(const TitleElement &element);
bool hasTextEffects(const TitleElement &element);
void fillOutlinedPath(QPainter &painter, const QPainterPath &textPath, const QColor &textColour, bool hardShadow,
                      const TextOutline &outline);

// The canvas area the template's elements cover at rest with the document's values at `now`:
// texts by their inked lines, every other element by its rectangle; hidden fields and empty
// texts add nothing. Null when nothing is covered. Motion and pictures' real extent are not
// considered.
QRectF contentBounds(const TitleTemplate &titleTemplate, const TitleDocument &document, const QDateTime &now);

// Draws one text element by the path its effects and line breaks choose.
void drawTextElement(QPainter &painter, const TitleElement &element, const TitleDocument &document,
                     const TitleField *field, const QString &text);

} // namespace kelm::titles

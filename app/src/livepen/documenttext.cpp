// The drawing as text: a "VASKPEN 1" line, then one line per finished non-laser stroke.
#include "livepen/document.h"
#include "livepen/vocabulary.h"

#include "core/valueparsing.h"
#include "platform/decimaltext.h"

#include <QStringTokenizer>
#include <cmath>

namespace kelm::livepen {
namespace {

const QString kHeader = QStringLiteral("VASKPEN 1");

bool readNumber(const QString &text, double *value)
{
    return parseNumber(text, value);
}

// As parseNumber: trimmed, the C locale, finite.
bool readNumber(QStringView text, double *value)
{
    // Parses the view in place, so a point's numbers are not copied into strings first.
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !qIsFinite(v))
        return false;
    *value = v;
    return true;
}

// One stroke line; false rejects the whole text.
bool readStrokeLine(const QString &line, Stroke &stroke)
{
    const QStringList fields = line.split(QLatin1Char(';'));
    if (fields.size() != 6)
        return false;
    int tool = Tool::Pen;
    // Eraser and laser strokes are not part of a stored drawing, so a line naming one rejects the
    // text.
    if (!parseTool(fields.at(0), tool) || tool == Tool::Eraser || tool == Tool::Laser)
        return false;
    const QColor colour = QColor::fromString(fields.at(1));
    if (!colour.isValid())
        return false;
    double width = 0;
    if (!readNumber(fields.at(2), &width))
        return false;
    stroke.tool = tool;
    stroke.colour = colour;
    // An out-of-range width is corrected, not refused: 80 becomes 64.
    stroke.width = float(std::isfinite(width) ? std::clamp(width, 1.0, 64.0) : 6.0);
    // Anything other than the exact letter means off, here and for smoothing below.
    stroke.pressure = fields.at(3) == QLatin1String("p");
    stroke.smoothing = fields.at(4) == QLatin1String("s");
    // Views, not copies: a stored drawing may hold a great many points.
    for (const QStringView piece : QStringTokenizer(fields.at(5), u' ', Qt::SkipEmptyParts)) {
        if (stroke.points.size() >= kMaxPoints)
            return false;
        // "0.5,0.25" has one comma and keeps pressure -1; "0.5,0.25,0.8" sets it to 0.8. No comma
        // or a third one rejects the text.
        const qsizetype first = piece.indexOf(u',');
        const qsizetype second = first < 0 ? -1 : piece.indexOf(u',', first + 1);
        if (first < 0 || (second >= 0 && piece.indexOf(u',', second + 1) >= 0))
            return false;
        double x = 0, y = 0, pressure = -1;
        const QStringView yText = second < 0 ? piece.mid(first + 1) : piece.mid(first + 1, second - first - 1);
        if (!readNumber(piece.left(first), &x) || !readNumber(yText, &y))
            return false;
        if (second >= 0 && !readNumber(piece.mid(second + 1), &pressure))
            return false;
        stroke.points.append(Point{float(x), float(y), float(pressure), 0});
    }
    // Other code reads a shape's first and last point as start and end, so exactly two are
    // required.
    if (stroke.points.isEmpty() || (isShapeTool(tool) && stroke.points.size() != 2))
        return false;
    // Marks the stroke as complete, so the eraser, clear() and toText() accept it. The fade stays
    // 0, so a loaded stroke does not expire.
    stroke.finished = true;
    return true;
}

} // namespace

// Writes the strokes in paint order, which is the order fromText restores. Times, fade and source
// tag are not written, so they are lost on a round trip.
QString Document::toText() const
{
    QStringList lines{kHeader};
    for (const Stroke &stroke : m_strokes) {
        if (stroke.tool == Tool::Laser || !stroke.finished || stroke.points.isEmpty())
            continue;
        QStringList points;
        points.reserve(stroke.points.size());
        for (const Point &p : stroke.points) {
            // Five decimals are steps of about 0.02 px across a 1920 px canvas.
            QString text = formatDecimal(p.x, 5) + QLatin1Char(',') + formatDecimal(p.y, 5);
            if (stroke.pressure)
                text += QLatin1Char(',') + formatDecimal(p.pressure, 3);
            points.append(text);
        }
        // HexArgb keeps the alpha of the colour, which the plain name would lose.
        lines.append(QStringList{toolName(stroke.tool), stroke.colour.name(QColor::HexArgb),
                                 formatDecimal(stroke.width, 2), stroke.pressure ? QStringLiteral("p") : QStringLiteral("-"),
                                 stroke.smoothing ? QStringLiteral("s") : QStringLiteral("-"), points.join(QLatin1Char(' '))}
                         .join(QLatin1Char(';')));
    }
    return lines.join(QLatin1Char('\n'));
}

// Reads into local variables and touches the members only after the last line has passed, which is
// how a refused text leaves the drawing intact. An empty text has no line to refuse and gives an
// empty drawing.
bool Document::fromText(const QString &text)
{
    // Every point holds one or two commas: a text with more than twice the bound's is past it.
    if (text.count(u',') > 2 * qsizetype(kMaxDrawingPoints))
        return false;
    QList<Stroke> strokes;
    // Numbering goes on from the present counter, so an id still held for an old stroke cannot
    // match a loaded one.
    int nextId = m_nextId;
    qsizetype points = 0;
    bool header = true;
    // Line by line, so that a text past the bounds is turned down before most of it is read.
    for (const QStringView piece : QStringTokenizer(text, u'\n', Qt::SkipEmptyParts)) {
        const QString line = piece.trimmed().toString();
        if (header) {
            if (line != kHeader)
                return false;
            header = false;
            continue;
        }
        Stroke stroke;
        if (strokes.size() >= kMaxStrokes || !readStrokeLine(line, stroke))
            return false;
        points += stroke.points.size();
        if (points > kMaxDrawingPoints)
            return false;
        stroke.id = nextId++;
        strokes.append(std::move(stroke));
    }
    m_strokes = std::move(strokes);
    m_nextId = nextId;
    // Gestures and history refer to the replaced strokes; keeping them would let undo bring old
    // strokes into the new drawing.
    m_gestures.clear();
    m_undo.clear();
    m_redo.clear();
    m_historyPoints = 0;
    m_pointCount = points;
    m_index.reset(QRectF());
    // Leaves the grid to be rebuilt from the loaded strokes when the eraser next needs it.
    m_indexAspect = 0;
    ++m_revision;
    return true;
}

} // namespace kelm::livepen

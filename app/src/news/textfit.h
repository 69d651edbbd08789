// Fitting news text into a box: the font size steps, the line breaks (balanced so that wrapped
// lines have similar widths) and, as a last resort, a limited horizontal squeeze. Works on the
// unbreakable segments of textsegment.h and measures through a TextMeasurer; runs on the thread
// that owns the measurer. Pixels of the 1920x1080 canvas.
#pragma once

#include "news/textsegment.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::news {

class TextMeasurer;

// Longer texts are fitted by their first part only and come back with overflow set: the
// balancing costs O(lines x segments^2).
inline constexpr int kMaxFittedCharacters = 2000;
inline constexpr int kMaxFittedSegments = 512;

struct SizeStep
{
    int maxLines = 1;
    int pixelSize = 36;
    int minSize = 36;   // the smaller of minSize and pixelSize is the last size tried
    int lineHeight = 0; // pitch at pixelSize; 0 or less: 1.35 times the size

    // The pitch at a tried size: scaled from lineHeight (truncating, never below the size).
    int lineHeightFor(int size) const;
};

struct TextRoleSpec
{
    int pixelSize = 36;
    int weight = 500;
    double tracking = 0.0;
    int lineHeight = 0; // 0: 1.35 times the size
    int minSize = 0;    // 0: the pixel size
};

// The type spec of one of the seventeen news text roles (0 to 16); any other role gives 36 px at 500.
TextRoleSpec textRoleSpec(int role);

struct TextStyle
{
    // The headline style: one line at 58 down to 50, then one (or two) lines at 50 down to 44.
    explicit TextStyle(double width = 0.0, bool twoLines = false);
    // One one-line step of the role's sizes; callers add steps or limits afterwards.
    static TextStyle fromRole(double width, const TextRoleSpec &spec);

    double width = 0.0;
    double maxHeight = 0.0; // lines x line height; 0 or less: no limit
    QList<SizeStep> steps;
    int sizeStep = 2;       // decrement between tried sizes; below 1 counts as 1
    int weight = 800;
    double tracking = -1.0;
    double squeeze = 0.08;  // the most condensing at the smallest size (0.08: down to 92 %)
    bool balance = true;
    int minLastLineLetters = 3;
    QList<TextRange> keepTogether;
};

struct FittedText
{
    QStringList lines;         // the input's characters of each line, inner blanks as typed
    QList<TextRange> ranges;   // the same spans as offsets into the input
    QList<double> lineWidths;  // at pixelSize, before scaleX
    int pixelSize = 0;
    int lineHeight = 0;
    int weight = 500;
    double tracking = 0.0;
    double scaleX = 1.0;
    int stepIndex = -1;        // the style step that fitted; -1 when nothing did
    bool overflow = false;

    double maxLineWidth() const;
};

// The size, lines and squeeze with which the text fits the style's box; an unfittable text comes
// back condensed at the smallest size, with overflow set and stepIndex -1.
FittedText fitText(const QString &text, const TextStyle &style, const TextMeasurer &measurer);
// The text broken at one size into as many lines as it needs; a segment wider than maxWidth
// stands on a line of its own and sets overflow (stepIndex -1, else 0).
FittedText breakLines(const QString &text, double maxWidth, int pixelSize, int weight, double tracking,
                      const TextMeasurer &measurer, bool balance = true, const QList<TextRange> &keepTogether = {});

} // namespace kelm::news

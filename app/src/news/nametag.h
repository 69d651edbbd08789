// The name tag of a layout box fitted to the width it may take: a short list of sizes and
// arrangements (one line or two, full or short second line), the first that fits, else the last
// one shrunk to no less than 92 %. Runs for every box on every frame; pixels of the 1920x1080
// frame; the thread that owns the measurer.
#pragma once

#include <QString>

namespace kelm::news {

class TextMeasurer;

struct NameTagFit
{
    QString name;
    QString secondLine; // the second line actually used
    int nameSize = 34;
    int secondSize = 24;
    bool stacked = false; // second line under the name
    bool useShort = false;
    double nameWidth = 0.0;
    double secondWidth = 0.0;
    double width = 0.0;   // the whole tag with its 48 px of inner margin
    double height = 60.0; // 60 for one line, 88 for two
    double scale = 1.0;   // 0.92 to 1
    bool overflow = false; // even shrunk, wider than allowed

    friend bool operator==(const NameTagFit &, const NameTagFit &) = default;
};

struct NameTagCandidate
{
    int nameSize = 34;
    int secondSize = 24;
    bool stacked = false;
    bool useShort = false;
};

// The name at weight 700 and the second line (or its short form) at 500, both without tracking.
NameTagFit measureNameTag(const QString &name, const QString &secondLine, const QString &shortForm,
                          const NameTagCandidate &candidate, const TextMeasurer &measurer);
NameTagFit fitNameTag(const QString &name, const QString &secondLine, const QString &shortForm, double maxWidth,
                      const TextMeasurer &measurer);

} // namespace kelm::news

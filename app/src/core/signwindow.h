// The sign-language window of the news graphics and the text forms of its values.
// Coordinates are pixels of the 1920x1080 news frame.
#pragma once

#include <QRectF>
#include <QString>
#include <QUuid>

namespace kelm::news {

struct SignWindow
{
    bool on = false;
    QUuid input;
    int size = 0;               // 0 one sixteenth of the frame, 1 one eighth, 2 custom
    int shape = 0;              // 0 rectangle, 1 circle
    int mode = 0;               // 0 shrink, 1 above
    QRectF rect;                // the custom window
};

// Each parser trims and lower-cases the text; on a known word it stores the value and
// returns true, otherwise it leaves the output unchanged.
bool parseSafeProfile(const QString &text, int *profile); // 0 online, 1 broadcast
bool parseSignSize(const QString &text, int *size);
bool parseSignShape(const QString &text, int *shape);
bool parseSignMode(const QString &text, int *mode);

} // namespace kelm::news

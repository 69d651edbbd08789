/*
 * Turns engine values into short texts: numbers with a fixed count of significant digits, and an
 * input's state as Running, Paused or Completed.
 */
#include "api/xmltext.h"

#include "core/inputitem.h"

#include <QtMath>

namespace kelm {

namespace {

QString xmlGText(double value, int digits)
{
    QString text = QString::asprintf("%.*g", digits, value);
    // Negative zero is printed as -0 and is turned into a plain 0.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

// Clamps the volume to 0 to 100, then applies a fourth-power curve: 50 becomes 0.5, and 0.5 to the
// fourth times 100 gives 6.25.
QString faderText(double volume)
{
    const float x = float(qBound(0.0, volume, 100.0) / 100.0);
    const float curve = x * x * x * x * 100.0f;
    return xmlGText(double(curve), 7);
}

QString meterText(float level)
{
    // The negated test also sends NaN to 0.
    if (!(level > 0.0000001f))
        return QStringLiteral("0");
    return xmlGText(double(level), 7);
}

QString decimalText6(double value)
{
    return xmlGText(value, 6);
}

bool isMediaInputKind(int kind)
{
    // Video, VideoList, Photos, ImageSequence, PowerPoint, Replay, ReplayPreview, YouTube
    switch (kind) {
    case 3: case 8: case 9: case 10: case 14: case 18: case 19: case 25:
        return true;
    default:
        return false;
    }
}

QString inputStateName(const InputItem &input)
{
    static const QString running = QStringLiteral("Running");
    static const QString paused = QStringLiteral("Paused");
    switch (input.type) {
    case 4: case 5: case 11: case 12: case 13: case 15: case 20: case 24: case 29:
        // A live source that reported a problem (device gone, stream refused, page not
        // loaded) is not running; its status attribute says why.
        return input.statusText.isEmpty() ? running : paused;
    case 6:
        // A title is running while at least one of its fields has countdown mode 1.
        for (const TitleField &field : input.titleFields) {
            if (field.countdown.mode == 1)
                return running;
        }
        return paused;
    case 22:
        return input.comments.status == CommentConnected ? running : paused;
    default:
        break;
    }
    if (isMediaInputKind(input.type)) {
        // playing is tested before completed, so an input with both set reports Running.
        if (input.playing)
            return running;
        return input.completed ? QStringLiteral("Completed") : paused;
    }
    return paused;
}

} // namespace kelm

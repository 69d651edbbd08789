// The sixteen overlay channels of the production: their live state and their settings.
// Settings entries 9 to 16 also hold Stinger 1 to 8.
#pragma once

#include <QColor>
#include <QString>
#include <QUuid>

namespace kelm {

inline constexpr int overlayChannelCount = 16;

struct OverlayChannel
{
    QUuid input;
    int state = 0;              // 0 off, 1 on the program, 2 on preview only
    QUuid lastInput;            // kept when the channel is cleared
    int phase = 0;              // 0 steady, 1 fading in, 2 fading out
    qint64 phaseStart = 0;      // engine clock ms
    double phaseFromLevel = 0.0;
    double level = 0.0;         // 1.0 fully on
    bool zoomed = false;        // picture-in-picture shown full frame for the time being
    qint64 onAirSince = -1;     // engine clock ms; -1 while not on the program
};

struct OverlaySettings
{
    int type = 0;               // 1 picture in picture, otherwise full screen
    QString effect = QStringLiteral("Fade");
    int effectDuration = 500;   // ms
    int autoOff = 0;            // ms after going on the program; 0 never
    double zoom = 0.5;
    double zoomX = 0.5;         // frame units
    double zoomY = 0.5;
    double panX = 0.4;          // frame half-sizes
    double panY = 0.4;          // frame half-sizes, up positive
    double cropLeft = 0.0;      // fractions of the source picture
    double cropTop = 0.0;
    double cropRight = 0.0;
    double cropBottom = 0.0;
    QColor borderColour = QColor(Qt::white);
    double borderThickness = 0.0;
    double alpha = 1.0;
    double borderRadius = 0.0;
    double rotateX = 0.0;       // degrees
    double rotateY = 0.0;
    double rotateZ = 0.0;
    QUuid stingerInput;
    int stingerCutPoint = 0;    // ms into the stinger
    bool stingerUnderOverlays = false;
};

} // namespace kelm

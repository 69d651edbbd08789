// What the outputs show and what the recorder and output manager report about them.
#pragma once

#include <QString>
#include <QUuid>

namespace kelm {

enum class OutputTargetKind : int {
    Output = 0,
    Preview = 1,
    MultiView = 2,
    MultiView2 = 3,
    Replay = 4,
    Mix = 5,
    Input = 6,
};

// Outputs 1 to 4, then fullscreen outputs 1 and 2.
inline constexpr int outputRouteCount = 6;
inline constexpr int streamChannelCount = 5;
inline constexpr int srtOutputCount = 4;
// One bit per overlay channel: a route that shows all sixteen.
inline constexpr quint32 allOverlayChannels = 0xFFFF;

struct OutputRoute
{
    int source = 0;             // an OutputTargetKind value; 0 the program output
    int mix = 1;                // number of the mix or input the kind names
    QUuid input;                // the input of an Input route
    quint32 overlays = allOverlayChannels; // one bit per overlay channel
};

struct StreamChannelState
{
    int state = 0;              // 0 off, 1 connecting, 2 live, 3 reconnecting, 4 error
    qint64 liveSince = 0;       // engine clock ms
    QString text;               // the output manager's status text
};

struct SrtOutputState
{
    bool running = false;
    QString text;
};

} // namespace kelm

// The numbered transition buttons and the transition in progress.
#pragma once

#include <QString>
#include <QUuid>

namespace kelm {

inline constexpr int transitionButtonCount = 4;

struct TransitionButton
{
    QString effect;
    int duration = 0; // ms
};

struct TransitionState
{
    bool running = false;
    bool manual = false;        // follows the manual fader instead of the clock
    QString effect;             // canonical effect name
    int duration = 0;           // ms
    qint64 start = 0;           // engine clock ms of the (re)start
    double startPosition = 0.0; // position at `start`
    double position = 0.0;      // 0 to 1
    QUuid from;
    QUuid to;
    QString id;                 // "QuickPlay", "Transition%1", an effect name or "Stinger%1"
    int index = 0;              // transition button that started it, 0 for none
};

} // namespace kelm

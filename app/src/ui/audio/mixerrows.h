// The rows of the audio mixer panel and their element geometry, and the value scales that the
// painting and the mouse share. Plain values; GUI thread.
#pragma once

#include <QList>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QUuid>

namespace kelm::ui {

enum class MixerRowKind : int { InputsHeader = 0, Placeholder = 1, Master = 2, Recording = 3, Bus = 4, Input = 5 };

struct MixerRow
{
    MixerRowKind kind = MixerRowKind::Placeholder;
    QRect rect;
    QUuid input;       // Input rows
    int bus = 0;       // Bus rows: 1-7; the InputsHeader: the number of input rows
    bool collapsed = false;

    // Master, Recording, Bus and Input rows have an element layout and take the mouse.
    bool isStrip() const { return int(kind) >= int(MixerRowKind::Master); }
};

// The element rectangles of one row; empty where the row has no such element.
struct MixerRowLayout
{
    QRect badge, name, meter, fader, levelLabel, balance, busArea, mute, solo, autoMix, ai, settings, info,
        headphones, sendToMaster;
    QPointF knobCentre; // Master rows
};

// Peak level of one meter bar and when it was taken (panel clock ms).
struct PeakHold
{
    float level = 0.0f;
    qint64 time = 0;
};

// Which bus buttons an Input row shows: 0 ("M") and the buses that have a device (only A and B
// unless all are shown).
QList<int> busButtonNumbers(const QList<int> &busesWithDevice, bool showAll);
// The element layout of a row of kind Master to Input (Input rows need the bus button numbers).
MixerRowLayout mixerRowLayout(const MixerRow &row, int busButtonCount, bool showAllBusButtons);
// The bus buttons (bus number, rectangle) side by side in the row's bus-button area.
QList<QPair<int, QRect>> busButtonRects(const MixerRowLayout &layout, const QList<int> &numbers, bool showAll);

// The volume 0-100 at x on a fader track: linear in the volume.
int volumeAtX(const QRect &track, int x);
QRect faderHandleRect(const QRect &track, double volume);
// The volume in dB with one decimal and a true minus sign, "−∞" at 0; " dB" appended on request.
QString levelText(double volume, bool withUnit);

} // namespace kelm::ui

/*
 * Turns a mixer row's rectangle into the rectangles of its controls, and converts between fader
 * position, volume and dB text. mixerRowLayout places an expanded strip's controls from the right
 * edge inward and reserves a bus area sized by the button count; busButtonRects then splits that
 * area into buttons. Painting and mouse handling agree only while both pass the same row, count
 * and showAll flag. No state is kept between calls.
 */
#include "ui/audio/mixerrows.h"

#include <algorithm>
#include <cmath>

namespace kelm::ui {
namespace {

const QChar kMinus(0x2212);

// Distance from one button's left edge to the next: busButtonWidth plus a gap of 2 px.
int busPitch(bool showAll)
{
    return showAll ? 17 : 22;
}

int busButtonWidth(bool showAll)
{
    return showAll ? 15 : 20;
}

} // namespace

// 0 goes in without a device check and the buses keep their given order: {1, 3, 5} gives {0, 1},
// or {0, 1, 3, 5} with showAll.
QList<int> busButtonNumbers(const QList<int> &busesWithDevice, bool showAll)
{
    QList<int> numbers{0};
    for (int bus : busesWithDevice) {
        if (showAll || bus <= 2)
            numbers << bus;
    }
    return numbers;
}

MixerRowLayout mixerRowLayout(const MixerRow &row, int busButtonCount, bool showAllBusButtons)
{
    MixerRowLayout out;
    const int L = row.rect.left(), T = row.rect.top(), W = row.rect.width(), H = row.rect.height();
    const int R = L + W - 1, g = R - 4, n = L + 28;
    const bool wide = W >= 720;
    out.badge = QRect(L, T, 22, H);
    if (row.collapsed) {
        const int nw = wide ? 150 : std::min(110, 2 * (g - n) / 5);
        out.name = QRect(n, T + 2, nw, H - 4);
        // Starts 8 px after the name and stops at g. The controls stay empty, so a collapsed row
        // offers none to the mouse.
        out.meter = QRect(L + nw + 36, T + (H - 7) / 2, std::max(0, R - L - nw - 40), 7);
        return out;
    }
    const int a = wide ? (H - 18) / 2 : 3;
    const QRect s0(R - 24, T + a, 20, 18);
    const QRect s1(s0.left() - 24, T + a, 22, 18);
    const QRect s2(s1.left() - 24, T + a, 20, 18);
    const QRect s3(s2.left() - 22, T + a, 20, 18);
    const QRect s4(s3.left() - 24, T + a, 22, 18);
    // The pitch counts a gap after the last button too, hence the - 2: three buttons at 22 take 64
    // px. The floor of 42 leaves room for the Master row's headphones and knob, whose centre lies
    // 32 px in.
    const int o = std::max(42, busButtonCount * busPitch(showAllBusButtons) - 2);
    const bool recording = row.kind == MixerRowKind::Recording;
    QRect balance, area, label, fader;
    if (!wide) {
        // The narrow form stacks its lines at fixed offsets from T, down to T + 50, whatever H is.
        const int D = o + 40;
        out.name = QRect(n, T + 3, std::max(0, s4.left() - 6 - n), 18);
        const int E = recording ? g : g - D - 8;
        out.meter = QRect(n, T + 24, std::max(0, E - n), 7);
        balance = QRect(g - std::min(D, 72), T + 23, std::min(D, 72), 10);
        label = QRect(g - D, T + 34, 36, 16);
        area = QRect(g - o, T + 34, o, 16);
        // Ends 14 px before the label: with L 0, W 400 and three buttons it runs 243 px from 34,
        // and the label starts at 291.
        fader = QRect(L + 34, T + 40, std::max(0, R - L - o - 92), 4);
    } else {
        const int m = T + H / 2;
        out.name = QRect(n, T + 2, 150, H - 4);
        area = QRect(s4.left() - 10 - o, s4.top(), o, 18);
        balance = QRect(area.left() - 64, m - 5, 54, 10);
        label = QRect(balance.left() - 64, s4.top(), 56, 18);
        // The meter's 45% share of the space before the label; the fader takes the rest. With L 0,
        // W 800 and three buttons the label starts at 479, so F is 9 * 283 / 20 = 127.
        const int F = std::max(0, 9 * (label.left() - L - 196) / 20);
        out.meter = QRect(L + 188, m - 6, recording ? std::max(0, g - L - 188) : F, 9);
        fader = QRect(L + F + 209, m - 2, std::max(0, label.left() - L - F - 222), 4);
    }
    switch (row.kind) {
    case MixerRowKind::Input:
        out.mute = s4;
        out.solo = s3;
        out.autoMix = s2;
        out.ai = s1;
        out.settings = s0;
        out.balance = balance;
        out.busArea = area;
        out.levelLabel = label;
        out.fader = fader;
        break;
    case MixerRowKind::Bus:
        out.mute = s4;
        out.solo = s3;
        out.settings = s0; // the plug-in button
        out.sendToMaster = QRect(area.left(), area.top(), busButtonWidth(showAllBusButtons), area.height());
        out.levelLabel = label;
        out.fader = fader;
        break;
    case MixerRowKind::Master:
        out.mute = s4;
        out.info = s1;
        out.settings = s0;
        out.headphones = QRect(area.left(), area.top() + (area.height() - 18) / 2, 20, 18);
        out.knobCentre = QPointF(out.headphones.right() + 13, area.top() + area.height() * 0.5);
        out.levelLabel = label;
        out.fader = fader;
        break;
    // A Recording row keeps just its badge, name and meter.
    default:
        break;
    }
    return out;
}

QList<QPair<int, QRect>> busButtonRects(const MixerRowLayout &layout, const QList<int> &numbers, bool showAll)
{
    QList<QPair<int, QRect>> out;
    // Input rows that are not collapsed are the ones with a bus area.
    if (layout.busArea.isEmpty())
        return out;
    for (int i = 0; i < numbers.size(); ++i) {
        out.append({numbers[i], QRect(layout.busArea.left() + i * busPitch(showAll), layout.busArea.top(),
                                      busButtonWidth(showAll), layout.busArea.height())});
    }
    return out;
}

int volumeAtX(const QRect &track, int x)
{
    // An empty track divides by 1 instead of 0, and a drag past either end stops at 0 or 100.
    const long v = std::lround((x - track.left()) * 100.0 / std::max(track.width(), 1));
    return int(std::clamp(v, 0L, 100L));
}

QRect faderHandleRect(const QRect &track, double volume)
{
    // Inverse of volumeAtX: on a 243 px track from 34, volume 50 gives x 156, which reads back as
    // 50.
    const int x = track.left() + int(std::lround(track.width() * std::clamp(volume, 0.0, 100.0) / 100.0));
    return QRect(x - 5, track.center().y() - 7, 10, 16);
}

QString levelText(double volume, bool withUnit)
{
    QString text;
    if (volume <= 0.0) {
        text = kMinus + QChar(0x221E);
    } else {
        // Volume 100 is 0 dB and 50 gives 80 * log10(0.5), shown as 24.1 below zero.
        text = QString::number(80.0 * std::log10(std::min(volume, 100.0) / 100.0), 'f', 1);
        // 99.9 rounds to "-0.0". This test looks for the ASCII hyphen, so it must come before the
        // replacement.
        if (text == QLatin1String("-0.0"))
            text = QStringLiteral("0.0");
        text.replace(QLatin1Char('-'), kMinus);
    }
    if (withUnit)
        text += QStringLiteral(" dB");
    return text;
}

} // namespace kelm::ui

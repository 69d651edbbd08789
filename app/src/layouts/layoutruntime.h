// The engine's layout companion: one frame state per input with a multi-box layout (box
// animations, name-tag timers, the resolved frame that render and API read), the running layer
// slot motions of every layout, the size-guides switch and the tag text measurer. GUI thread only.
#pragma once

#include "layouts/layoutframe.h"
#include "layouts/layoutmotion.h"
#include "news/nametag.h"
#include "news/textmeasure.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QUuid>
#include <array>

namespace kelm::news {

inline constexpr int kLayoutSlots = 10;

struct TagTimer
{
    bool shown = false;
    qint64 since = -1; // -1: never started
    int showMs = 320;
    int hideMs = 160;
};

struct FrameState
{
    QList<LeavingBox> leaving;
    std::array<qint64, kLayoutSlots> holdUntil{}; // the box moves until then; its tag is held hidden
    std::array<bool, kLayoutSlots> heldTag{};     // the last hide came from a hold
    std::array<double, kLayoutSlots> tagProgress{};
    int heldHideMs = 120;
    int heldShowMs = 200;
    std::array<TagTimer, kLayoutSlots> tagTimers{};
    std::array<QUuid, kLayoutSlots> tagKeys{};
    std::array<QString, kLayoutSlots> tagKeyTexts{};
    std::array<NameTagFit, kLayoutSlots> fittedTags{};
    std::array<QStringList, kLayoutSlots> fitTexts{}; // the texts the fitted tag was made for
    std::array<double, kLayoutSlots> fitLimits{};      // and its width limit
    std::array<QString, kLayoutSlots> cameraKeys{}; // the box framing last asked of the AI camera
    qint64 settledAt = -1;
    bool wasOnProgram = false;
    int oldBackground = 0;
    QUuid oldStudio;
    QUuid oldMaterial;
    qint64 bgFadeStart = -1;
    int bgFadeMs = 0;
    QString themeKey;
    qint64 keptRevision = -1; // the engine revision the tag bookkeeping last ran at
    qint64 wakeAt = 0;        // until then nothing of the tags changes with time alone; 0: now
    LayoutFrameState frame;
};

class LayoutRuntime
{
public:
    QHash<QUuid, FrameState> frames;
    bool sizeGuides = false;
    qint64 changeCounter = 1;
    FontMeasurer measurer;
    qint64 lastRevision = 0;
    bool animating = false;
    qint64 cameraRevision = -1; // the engine revision the boxes' AI cameras were last matched at
    QList<LayerTransition> transitions; // running slot motions of every layout input, in start order

    FrameState &frameFor(const QUuid &key) { return frames[key]; }
    bool forget(const QUuid &key) { return frames.remove(key) > 0; }
    // Removes the running motions of one input, keeping the order of the others.
    void dropTransitions(const QUuid &input)
    {
        transitions.removeIf([&input](const LayerTransition &t) { return t.input == input; });
    }
    // The last running motion of the input's slot; null when none.
    const LayerTransition *transitionOf(const QUuid &input, int layer) const
    {
        for (qsizetype i = transitions.size() - 1; i >= 0; --i) {
            if (transitions.at(i).input == input && transitions.at(i).layer == layer)
                return &transitions.at(i);
        }
        return nullptr;
    }
};

} // namespace kelm::news

// What the engine builds for program and preview every tick and the compositor draws.
#pragma once

#include "core/sceneinput.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QRectF>
#include <QString>
#include <QUuid>

namespace kelm {

// One overlay entry of a scene; rectangles are in normalised frame units (crop: of the source).
struct SceneItem
{
    int number = 0;             // overlay channel 1-16, 0 for a layer under every overlay
    QUuid input;
    double level = 1.0;
    QString effect = QStringLiteral("Fade");
    QRectF destination = QRectF(0, 0, 1, 1);
    QRectF crop = QRectF(0, 0, 1, 1);
    QColor borderColour;        // invalid: no border colour
    double borderThickness = 0.0;

    // Doubles by value (a NaN is never equal), rectangles with QRectF's fuzzy equality.
    friend bool operator==(const SceneItem &, const SceneItem &) = default;
};

// One secondary mix as the scene shows it.
struct SceneSubMix
{
    QUuid mix;                  // key of the Mix input
    QUuid input;                // shown input
    QUuid target;               // transition to-input, null when none
    double position = 0.0;
    QString effect;

    friend bool operator==(const SceneSubMix &, const SceneSubMix &) = default;
};

struct Scene
{
    QUuid input;
    QUuid target;               // transition to-input, null when none
    double position = 0.0;      // 0 to 1
    QString effect;
    QList<SceneItem> items;     // drawn in list order, first at the bottom
    double fadeToBlackLevel = 0.0;
    QList<QUuid> mirroredInputs;
    QHash<QUuid, SceneInput> inputs; // only inputs that are not drawn plainly
    QList<SceneSubMix> subMixes;
    QHash<QUuid, QList<SceneItem>> mixItems;
    QList<int> overlaysHeldBack;         // overlays 1-8 left out over a YouTube player, ascending
    QList<QUuid> blockingPlayers;        // the YouTube inputs that held them back, in the order found

    // Stops at the first difference; shared containers compare equal without a look inside,
    // so the render engine's check of an unchanged scene is cheap.
    friend bool operator==(const Scene &, const Scene &) = default;
};

} // namespace kelm

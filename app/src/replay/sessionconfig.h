// The vocabularies of the replay session configuration, the camera source text and the
// AddInput description of the replay input. Pure functions; the lists are built once.
#pragma once

#include "core/replaystate.h"

#include <QString>
#include <QStringList>

namespace kelm::replay {

const QStringList &resolutionNames();     // "%1x%2"
const QStringList &frameRateNames();
const QStringList &qualityNames();
const QStringList &audioSourceNames();    // "Camera1".."Camera8", "Master", "Follow"
const QStringList &masterChannelSetNames();
const QStringList &replayTransitionEffectNames(); // the production's effects, then "Stinger1".."Stinger8"

// Frames per second of a frame-rate name; interlaced names count fields in pairs.
double frameRateValue(const QString &name);
QString frameRateLabel(const QString &name);
QString audioSourceLabel(const QString &name);
QString masterChannelsLabel(const QString &name);
QString transitionEffectLabel(const QString &name);

// "None", the input key without braces, "Output1".."Output4" or "Clips".
QString cameraSourceText(const ReplayCameraSource &source);
ReplayCameraSource parseCameraSource(const QString &text);
QString transitionText(const ReplayTransition &transition); // "%1,%2": effect, ms

// "Replay|<folder>|Resolution=..|..|MatchSpeed=..", or empty when no folder is set.
QString sessionDescription(const ReplaySessionConfig &config);

} // namespace kelm::replay

// The vocabularies of the replay session configuration, the camera source text and the
// AddInput description of the replay input. Pure functions; the lists are built once.
#pragma once

#include "core/replaystate.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

namespace kelm::replay {

const QStringList &resolutionNames();     // "%1x%2"
const QStringList &frameRateNames();
const QStringList &qualityNames();
const QStringList &audioSourceNames();    // "Camera1".."Camera8", "Master", "Follow"
const QStringList &masterChannelNames();
const QStringList &transitionChoiceNames(); // the production's effects, then "Stinger1".."Stinger8"
const QList<int> &rollChoices();               // seconds of pre-roll and post-roll offered
const QList<int> &transitionDurationChoices(); // ms offered for transitions

// The first entry equal to the trimmed text ignoring case, as the list spells it; else empty.
QString matchChoice(const QStringList &list, const QString &text);
QString canonicalAudioSource(const QString &text);
QString canonicalMasterChannels(const QString &text);
// Also reads "," as "." and drops a leading "PAL " or "NTSC ": "pal 50I" gives "50i".
QString canonicalFrameRate(const QString &text);
QString canonicalTransition(const QString &text);
// Sets the transition from an "<effect>,<ms>" attribute only when both parts are valid.
void readTransitionAttribute(const QXmlStreamAttributes &attributes, const QString &name,
                             ReplayTransition &transition);

// Frames per second of a frame-rate name; interlaced names count fields in pairs.
double frameRateValue(const QString &name);
bool isInterlacedRate(const QString &name);
QString frameRateDisplayText(const QString &name);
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

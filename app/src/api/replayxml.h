// The replay document (session, cameras, channels, time codes) and the events document
// (the twenty event lists) of the replay API routes. Built from the engine; GUI thread.
#pragma once

#include <QString>

namespace kelm {

class Engine;
struct ReplayCameraSource;

QString replayXml(const Engine &engine);
QString replayEventsXml(const Engine &engine);
QString replayCameraTitle(const Engine &engine, const ReplayCameraSource &source);

} // namespace kelm

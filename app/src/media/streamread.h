// The two worker threads of a network stream input. The reader connects as the plan says,
// queues compressed pictures and decoded sound with their due times and connects again after
// every end; the presenter decodes the pictures that fell due and hands the newest one to the
// media cache and the sound to the input's ring. Both run until the record's stop is raised.
#pragma once

#include <QLoggingCategory>

#include <memory>

namespace kelm::media {

struct StreamShared;

// "kelm.stream.in".
const QLoggingCategory &streamInputLog();

// Thread bodies; each counts itself out of the record as its last act.
void runStreamReader(std::shared_ptr<StreamShared> shared);
void runStreamPresenter(std::shared_ptr<StreamShared> shared);

// One connection: returns when it ends or stop is raised. Reader thread.
void runStreamConnection(StreamShared &shared);

} // namespace kelm::media

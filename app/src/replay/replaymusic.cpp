/*
 * Runs one decode at a time on a worker thread and brings its result back to the GUI thread
 * through a queued call. cancel() raises a generation number, and a result carrying an older
 * number is dropped on arrival. load() therefore cancels, joins the old thread and only then
 * starts the next one; the decoded samples wait in m_result until they are taken.
 */
#include "replay/replaymusic.h"
#include "replay/replaylog.h"
#include "platform/threadguard.h"

#include <QMetaObject>

namespace kelm::replay {

ReplayMusic::ReplayMusic(QObject *parent) : QObject(parent) {}

ReplayMusic::~ReplayMusic()
{
    cancel();
    join();
}

void ReplayMusic::setDecoder(std::shared_ptr<MusicDecoder> decoder)
{
    m_decoder = std::move(decoder);
}

void ReplayMusic::cancel()
{
    // The flag only asks a running decoder to stop; the raised number also voids a result already
    // queued for the GUI thread.
    ++m_generation;
    if (m_cancel)
        m_cancel->store(true);
}

void ReplayMusic::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void ReplayMusic::load(const QString &path)
{
    cancel();
    // Assigning to a std::thread that is still joinable terminates the program, so the old one
    // must end first.
    join();
    const quint64 generation = m_generation;
    if (!m_decoder) {
        QMetaObject::invokeMethod(
            this,
            [this, path, generation] {
                if (generation == m_generation)
                    emit failed(path, QStringLiteral("No audio decoder is available."));
            },
            Qt::QueuedConnection);
        return;
    }
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_thread = std::thread(platform::guarded(
        lcReplay(), "replay music", [this, decoder = m_decoder, cancel = m_cancel, path, generation] {
            auto samples = std::make_shared<std::vector<float>>();
            QString error;
            const bool ok = decoder->decode(path, maxSamples, *cancel, samples.get(), &error);
            if (qint64(samples->size()) > maxSamples)
                samples->resize(size_t(maxSamples));
            // Reported on the GUI thread, and only while no newer load or cancel came.
            QMetaObject::invokeMethod(
                this,
                [this, path, generation, ok, samples, error] {
                    if (generation != m_generation)
                        return;
                    if (!ok) {
                        emit failed(path, error);
                        return;
                    }
                    m_result = std::move(*samples);
                    emit loaded(path);
                },
                Qt::QueuedConnection);
        }));
}

} // namespace kelm::replay

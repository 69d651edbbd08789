// Sources for the manager tests: a recording source, and one that delivers pictures, sound and
// status texts from a thread of its own until it is destroyed. Test thread, except the
// delivering thread.
#pragma once

#include "audio/audioengine.h"
#include "audio/audioring.h"
#include "common/enginerig.h"
#include "core/rawframe.h"
#include "render/mediacache.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QStringList>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace mediatest {

// What happened to the sources, in order: "make <title>", "drop <title>", "apply <title>", ...
struct SourceLog
{
    QStringList events;
    int count(const QString &event) const { return int(events.count(event)); }
};

class RecordingSource : public kelm::media::ExtraSource
{
public:
    RecordingSource(const kelm::InputItem &item, const kelm::media::SourceSetup &setup, QObject *parent,
                    SourceLog &log, const QString &flavour = QString())
        : ExtraSource(item, setup.context, parent), flavour(flavour), m_log(log), m_title(item.title)
    {
        m_log.events << QStringLiteral("make ") + m_title;
    }
    ~RecordingSource() override { m_log.events << QStringLiteral("drop ") + m_title; }

    void applyItem(const kelm::InputItem &item) override
    {
        ++applied;
        lastTitle = item.title;
        m_log.events << QStringLiteral("apply ") + m_title;
    }
    void seek(qint64 positionMs) override { seeks << positionMs; }
    void frameTick(const kelm::InputItem &) override { ++ticks; }

    using MediaSource::registerAudio;
    using MediaSource::setStatusText;
    using MediaSource::publishFrame;

    int applied = 0;
    int ticks = 0;
    QList<qint64> seeks;
    QString lastTitle;
    const QString flavour;

private:
    SourceLog &m_log;
    QString m_title;
};

// Delivers a 64x36 NV12 frame, a 480-frame sound block and now and then a status text from
// its own thread, as fast as it can, until its destructor stops the thread.
class DeliveringSource : public kelm::media::ExtraSource
{
public:
    DeliveringSource(const kelm::InputItem &item, const kelm::media::SourceSetup &setup, QObject *parent)
        : ExtraSource(item, setup.context, parent)
    {
        const std::shared_ptr<kelm::audio::AudioRing> ring = registerAudio(item.title);
        m_thread = std::thread([this, ring] { deliver(ring); });
    }
    ~DeliveringSource() override
    {
        m_stop = true;
        m_thread.join();
    }

    static std::atomic<int> framesDelivered;

private:
    void deliver(const std::shared_ptr<kelm::audio::AudioRing> &ring)
    {
        std::vector<float> block(2 * 480, 0.25f);
        for (int n = 0; !m_stop; ++n) {
            kelm::RawFrame frame = kelm::RawFrame::allocate(kelm::RawPixelFormat::Nv12, QSize(64, 36));
            std::memset(frame.mutablePlane(0), 16 + n % 200, 64 * 36);
            std::memset(frame.mutablePlane(1), 128, 64 * 18);
            frame.timestampNs = n;
            if (publishFrame(frame))
                ++framesDelivered;
            if (ring)
                ring->write(block.data(), 480);
            if (n % 50 == 0)
                setStatusText(n % 100 == 0 ? QStringLiteral("busy") : QString());
            std::this_thread::yield();
        }
    }

    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

inline std::atomic<int> DeliveringSource::framesDelivered{0};

// An engine with a media cache and an audio engine that is built but not started (its mixer
// runs when a test calls mixPass).
struct MediaRig : kelm::testing::EngineRig
{
    std::unique_ptr<kelm::MediaCache> cache;
    std::unique_ptr<kelm::media::AudioEngine> audio = std::make_unique<kelm::media::AudioEngine>();
    SourceLog log;

    explicit MediaRig(QSize outputSize = QSize(64, 36))
    {
        kelm::Settings settings = engine->settings();
        settings.displayOutputSize = outputSize;
        engine->applySettings(settings);
        cache = std::make_unique<kelm::MediaCache>(*engine, outputSize);
    }
    ~MediaRig()
    {
        cache.reset();
        audio.reset();
    }

    kelm::media::MediaContext context() { return {engine.get(), cache.get(), audio.get(), QSize(64, 36)}; }

    // A factory of recording sources that writes into this rig's log.
    kelm::media::SourceFactory recording(const QString &flavour = QString())
    {
        return [this, flavour](const kelm::InputItem &item, const kelm::media::SourceSetup &setup, QObject *parent) {
            return new RecordingSource(item, setup, parent, log, flavour);
        };
    }

    // Adds the input and tells the engine's listeners as AddInput does.
    QUuid add(const QString &title, int type, const QString &file = QString())
    {
        const QUuid key = addInput(title, type);
        input(int(keys.size())).file = file;
        engine->markInputsChanged();
        return key;
    }
    kelm::InputItem &item(const QUuid &key) { return *engine->findInputForWrite(key); }
    void removeInput(const QUuid &key)
    {
        engine->mutableState().inputs.removeIf([&key](const kelm::InputItem &i) { return i.key == key; });
        keys.removeAll(key);
        engine->markInputsChanged();
    }
};

} // namespace mediatest

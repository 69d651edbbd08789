/*
 * Serves one stream input with a reader and a presenter thread that work on a shared StreamShared
 * record. tryStart() picks the way: show the plan's error, start the threads, poll while the
 * libraries are still loading, or hand over to the fallback player. A record that changes the plan
 * stops the threads and goes through tryStart() again. Once a fallback exists, records and ticks
 * go to it alone and the threads are not started any more.
 */
#include "media/libavstreamsource.h"

#include "audio/audioring.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "media/ffmpeg/ffmpegloader.h"
#include "media/streamfallback.h"
#include "media/streaminputshared.h"
#include "media/streamread.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"
#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <thread>

namespace kelm::media {
namespace {

class LibavStreamSource : public ExtraSource
{
public:
    LibavStreamSource(const InputItem &item, const MediaContext &context, QObject *parent,
                      StreamFallbackFactory fallbackFactory)
        : ExtraSource(item, context, parent), m_fallbackFactory(std::move(fallbackFactory)), m_title(item.title),
          m_plan(makeStreamPlan(item.media))
    {
        // The timer runs only while the libraries are loading; tryStart() stops it on every other
        // outcome.
        m_retryTimer.setInterval(250);
        QObject::connect(&m_retryTimer, &QTimer::timeout, this, [this] { tryStart(); });
        tryStart();
    }

    // The threads must be joined or detached before the members go: destroying a joinable
    // std::thread ends the program.
    ~LibavStreamSource() override { stopWorker(); }

    void applyItem(const InputItem &item) override
    {
        if (m_fallback) {
            m_fallback->applyItem(item);
            return;
        }
        StreamPlan plan = makeStreamPlan(item.media);
        // Stored before the plan is compared, so a later start uses the new title; threads already
        // running keep the one in their record.
        m_title = item.title;
        if (plan == m_plan)
            return; // a new title alone restarts nothing
        m_plan = std::move(plan);
        // The old threads have to go first, because startWorker() returns at once while m_worker
        // is set.
        stopWorker();
        tryStart();
    }

    void frameTick(const InputItem &item) override
    {
        if (m_fallback)
            m_fallback->frameTick(item);
    }

private:
    void tryStart()
    {
        // A plan with an error starts nothing; the next attempt comes with a record whose plan
        // differs.
        if (!m_plan.error.isEmpty()) {
            m_retryTimer.stop();
            setStatusText(m_plan.error);
            return;
        }
        QString reason;
        if (libavAvailable(&reason)) {
            m_retryTimer.stop();
            startWorker();
            return;
        }
        if (libavLoading()) {
            if (!m_retryTimer.isActive())
                m_retryTimer.start();
            return;
        }
        m_retryTimer.stop();
        if (m_plan.isSrt) {
            setStatusText(QCoreApplication::translate("LibavInput", "SRT 입력에는 FFmpeg(LGPL) 라이브러리가 필요합니다: %1")
                              .arg(reason));
            return;
        }
        qCInfo(streamInputLog()).noquote() << m_title << "FFmpeg (LGPL) not available, using the Qt Multimedia player:"
                                           << reason;
        if (!m_fallback && m_fallbackFactory)
            m_fallback = m_fallbackFactory(this);
        if (!m_fallback)
            return;
        // The factory may hold the record from when the source was made, as createStreamSource()'s
        // does, so the fallback is given the engine's current one.
        if (const InputItem *current = context().engine ? context().engine->findInput(key()) : nullptr)
            m_fallback->applyItem(*current);
    }

    void startWorker()
    {
        if (m_worker)
            return;
        // Registered at the first start and kept over restarts, so a changed plan goes on with the
        // same ring.
        if (!ring())
            registerAudio(m_title);
        auto shared = std::make_shared<StreamShared>();
        shared->cache = context().pictures;
        shared->inputKey = key();
        shared->owner = this;
        // The record can outlive this source when a stop times out, so the callback holds a
        // QPointer and does nothing once the source is gone.
        shared->statusCallback = [self = QPointer<LibavStreamSource>(this), engine = context().engine,
                                  key = key()](const QString &text) {
            if (self && engine)
                engine->setInputErrorText(key, text);
        };
        shared->ring = ring();
        shared->outputSize = context().outputSize;
        shared->plan = m_plan;
        shared->title = m_title;
        // One for each thread started below, set before either of them can run.
        shared->running = 2;
        m_worker = shared;
        // Each thread's lambda holds its own reference, which keeps the record alive until both
        // have ended.
        m_reader = std::thread(platform::guarded(lcMedia(), "stream reader", [shared] { runStreamReader(shared); }));
        m_presenter = std::thread(platform::guarded(lcMedia(), "stream presenter", [shared] { runStreamPresenter(shared); }));
    }

    void stopWorker()
    {
        if (!m_worker)
            return;
        // Taken out of the member, so that a following startWorker() makes a fresh record, while
        // this local keeps the old one alive during the wait.
        const std::shared_ptr<StreamShared> worker = std::move(m_worker);
        m_worker.reset();
        // Can hold up the GUI thread for up to 3000 ms. Either branch leaves both thread members
        // empty, so the next startWorker() can assign to them.
        if (detachStreamShared(*worker, kStreamStopWaitMs)) {
            m_reader.join();
            m_presenter.join();
        } else {
            // They hold the record themselves and touch nothing outside it.
            m_reader.detach();
            m_presenter.detach();
            qCWarning(streamInputLog()).noquote() << m_title << "stream thread did not stop within 3 s (left to finish)";
        }
        // Sound left from the old stream would otherwise be heard at the start of the next one,
        // which uses the same ring.
        if (ring())
            ring()->clear();
    }

    StreamFallbackFactory m_fallbackFactory;
    ExtraSource *m_fallback = nullptr; // a Qt child
    QString m_title;
    StreamPlan m_plan;
    QTimer m_retryTimer;
    // Null when no threads belong to this source.
    std::shared_ptr<StreamShared> m_worker;
    std::thread m_reader;
    std::thread m_presenter;
};

} // namespace

MediaSource *createLibavStreamSource(const InputItem &item, const MediaContext &context, QObject *parent,
                                     StreamFallbackFactory fallbackFactory)
{
    return new LibavStreamSource(item, context, parent, std::move(fallbackFactory));
}

MediaSource *createStreamSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    // Captures copies of the record and the setup, because the fallback may be made long after
    // these references have ended.
    return createLibavStreamSource(item, setup.context, parent, [item, setup](QObject *owner) {
        return makeStreamFallback(item, setup, owner);
    });
}

} // namespace kelm::media

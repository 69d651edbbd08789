// The on-device analysis of the AI camera: for every registered input the picture waiting for
// analysis, the latest result with its tracked subjects and a few counters, and one worker
// thread ("VASK vision", low priority) that analyses one picture at a time, the input served
// longest ago first, at a rate that backs off while pictures pile up. The program makes one at
// start and it registers itself as the instance. Public operations and both providers: GUI
// thread; the worker never calls a provider and the GUI thread never converts, scales or
// analyses a picture.
#pragma once

#include "vision/tracker.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUuid>
#include <QWaitCondition>
#include <deque>
#include <functional>
#include <memory>

namespace kelm::vision {

class Analyzer;

// The one millisecond clock of the vision service and the AI camera; any thread.
qint64 monotonicMs();
// CPU time of the calling thread in milliseconds; 0 when it cannot be read.
double threadCpuMs();

struct VisionResult
{
    QUuid key;
    qint64 sequence = 0; // the slot's analyses including this one
    qint64 frameMs = 0;  // when the picture was taken from its input
    qint64 finishedMs = 0;
    QSize pictureSize;
    QList<Subject> subjects; // ascending id
    double inferenceMs = 0.0;
    bool ok = false;
};

struct VisionInputStatus
{
    QUuid key;
    double rate = 0.0;
    double resultsPerSecond = 0.0; // analyses finished within the last second
    double avgInferenceMs = 0.0;
    qint64 analyses = 0;
    qint64 dropped = 0;
    int subjects = 0;
};

struct VisionStatus
{
    QString backend; // empty unless Ready
    QString detail;
    QString error; // empty unless Unavailable
    double cpuPercent = 0.0;
    double busyPercent = 0.0;
    double msPerFrame = 0.0;
    int inputs = 0;
    qint64 dropped = 0;
    QList<VisionInputStatus> rows;
};

class VisionService : public QObject
{
    Q_OBJECT

public:
    enum RuntimeState { Idle = 0, Starting = 1, Ready = 2, Unavailable = 3 };

    struct InputSlot
    {
        double rate = 0.0; // 0.5 to 60 once registered
        double backoff = 1.0; // 1 to 8, multiplies the interval
        qint64 nextDueMs = 0;
        qint64 lastSerial = 0;
        qint64 lastSubmitMs = -1;
        QImage picture;
        qint64 frameMs = 0;
        qint64 queuedMs = 0;
        qint64 takenMs = -1;
        bool pending = false;
        bool busy = false;
        qint64 analyses = 0;
        qint64 dropped = 0;
        double avgInferenceMs = 0.0;
        std::deque<qint64> recentFinishes;
        VisionResult latest;
        qint64 generation = 0;
    };

    using PictureProvider = std::function<QImage(const QUuid &)>;
    using SerialProvider = std::function<qint64(const QUuid &)>;
    // Made on the worker thread, once per service; null with the reason when nothing can analyse.
    using AnalyzerFactory = std::function<std::unique_ptr<Analyzer>(bool preferGpu, QString *error)>;

    explicit VisionService(QObject *parent = nullptr);
    ~VisionService() override;

    static VisionService *instance();

    void setPreferGpu(bool prefer);
    void setFrameSource(PictureProvider pictures, SerialProvider serials);
    // Before the first registration; the default tries the detection models, then the cascades.
    void setAnalyzerFactory(AnalyzerFactory factory);
    // fps clamped to 0.5 to 60; 0 or below removes the input.
    void setInputRate(const QUuid &key, double fps);
    // Stores a new picture of every input that is due; never waits for an analysis.
    void submitFrames();

    int state() const;
    VisionStatus status() const;
    VisionResult latestResult(const QUuid &key) const;
    QList<QUuid> inputKeys() const;
    QString backendText() const;
    QString errorText() const;
    // A copy of the input's slot without its picture; a default slot for an unknown key.
    InputSlot inputSlot(const QUuid &key) const;

Q_SIGNALS:
    // Emitted on the worker thread after each successful analysis.
    void resultReady(QUuid key);
    // Queued to the service's thread when the analyser starts loading and when it is ready or not.
    void stateChanged();

private:
    struct Shared;
    class Worker;
    friend class Worker;

    void submitFramesAt(qint64 now);

    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<Worker> m_worker;
    PictureProvider m_pictures;
    SerialProvider m_serials;
};

} // namespace kelm::vision

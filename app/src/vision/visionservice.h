// The process-wide state of the AI vision runtime that analyses pictures for the AI camera: whether
// an analyser is loaded, what it is, why it is not, and how long a frame takes. The program makes
// one at start and it registers itself as the instance. The setters: GUI thread; the readers: any
// thread, under the service's shared lock.
#pragma once

#include <QReadWriteLock>
#include <QString>

namespace kelm::vision {

class VisionService
{
public:
    enum State { Loading = 1, Loaded = 2, Failed = 3 };
    struct Status
    {
        double analysisMs = 0.0; // per analysed frame, the latest average
    };

    VisionService();
    ~VisionService();
    VisionService(const VisionService &) = delete;
    VisionService &operator=(const VisionService &) = delete;

    // Null when the program made none.
    static VisionService *instance();

    int state() const;
    Status status() const;
    QString analyzerDescription() const;
    QString errorText() const;

    void setLoaded(const QString &description);
    void setFailed(const QString &error);
    void setStatus(const Status &status);

private:
    mutable QReadWriteLock m_lock;
    int m_state = Loading;
    Status m_status;
    QString m_description;
    QString m_error;
};

// The reason the program gives when it has no analyser of its own (translated).
QString noAnalyzerText();

} // namespace kelm::vision

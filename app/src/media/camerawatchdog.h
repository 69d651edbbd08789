// The camera source's judgement of its picture: errors, a picture that stopped or never came,
// and when a restart may help (two planned restarts per problem, 2 s and 4 s apart, and one at
// once when the camera became free again). Times are ms of the source's own clock, -1 for none.
// GUI thread.
#pragma once

#include <QString>
#include <QStringList>

namespace kelm::media {

class CameraWatchdog
{
public:
    enum State { PictureOk = 0, CameraError = 1, PictureStopped = 2, NoPicture = 3 };

    struct Frames
    {
        qint64 lastFrameMs = -1;
        int count = 0;
    };

    struct Tick
    {
        State previous = PictureOk;
        QString restartReason; // empty: no restart now
        bool restartHeldBack = false; // a planned restart came due while another program holds the camera
    };

    // The camera was activated at now.
    void activated(qint64 now) { m_startedMs = now; }
    void cameraError(qint64 now, int frameCount);
    // The camera became free again or came back in the device list.
    void wantRestart() { m_restartWanted = true; }
    // The 250 ms check: state changes and the restart to make, if any.
    Tick tick(qint64 now, const Frames &frames, bool othersUse);

    State state() const { return m_state; }
    bool restartPlanned() const { return m_nextRestartMs >= 0; }
    int restartCount() const { return m_restartCount; }
    bool restartWanted() const { return m_restartWanted; }

private:
    void restart(qint64 now);

    State m_state = PictureOk;
    qint64 m_startedMs = -1;
    qint64 m_problemSinceMs = -1;
    qint64 m_nextRestartMs = -1;
    qint64 m_lastRestartMs = -1;
    int m_framesAtProblem = 0;
    int m_restartCount = 0;
    int m_backoffCount = 0;
    bool m_errorSinceRestart = false;
    bool m_restartWanted = false;
};

// A text of the camera source, translated in its context.
QString cameraText(const char *text);

// What the input shows for a state: empty while the picture is fine; else the error (or the
// stopped or missing picture), the other programs that hold the camera, or that a restart is
// coming, on a second line.
QString cameraStatusText(CameraWatchdog::State state, const QString &errorText, const QStringList &otherUsers,
                         bool restartPlanned);

} // namespace kelm::media

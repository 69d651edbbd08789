/*
 * Decides from frame times, errors and other users what state the camera is in and when to restart
 * it. It touches no camera: cameraError and wantRestart record events, and tick turns them into a
 * state and at most one restart, which the caller must carry out. Planned restarts follow an error
 * and back off, while a wanted one has its own flag and minimum spacing. Each problem starts with
 * fresh counts.
 */
#include "media/camerawatchdog.h"

#include <QCoreApplication>

namespace kelm::media {
namespace {

constexpr qint64 kFirstRestartMs = 2000; // doubled for the second planned restart
constexpr int kPlannedRestarts = 2;
constexpr qint64 kStallMs = 2000;
constexpr qint64 kRecoveryMs = 1000;
constexpr qint64 kFreshFrameMs = 500;
constexpr qint64 kRestartSpacingMs = 2000;

} // namespace

QString cameraText(const char *text)
{
    return QCoreApplication::translate("kelm::media::CameraSource", text);
}

void CameraWatchdog::cameraError(qint64 now, int frameCount)
{
    if (m_startedMs < 0)
        m_startedMs = now;
    if (m_state == PictureOk)
        m_restartCount = m_backoffCount = 0;
    m_state = CameraError;
    m_problemSinceMs = now;
    m_framesAtProblem = frameCount;
    m_errorSinceRestart = true;
    // A plan already pending is not moved by further errors. An error at 10000 plans 12000; the
    // restart then plans 16000, and after that one the plan is -1.
    if (m_nextRestartMs < 0 && m_backoffCount < kPlannedRestarts)
        m_nextRestartMs = now + (kFirstRestartMs << m_backoffCount);
}

void CameraWatchdog::restart(qint64 now)
{
    ++m_restartCount;
    m_startedMs = m_lastRestartMs = now;
    m_errorSinceRestart = false;
}

CameraWatchdog::Tick CameraWatchdog::tick(qint64 now, const Frames &frames, bool othersUse)
{
    Tick out;
    out.previous = m_state;
    bool restarted = false;
    if (m_startedMs >= 0) {
        if (m_state == PictureOk) {
            // Counting from the later of last frame and start gives a restarted camera its full 2
            // s. Started at 0 without a frame, it is NoPicture at 2001; with a last frame at 5000
            // it is PictureStopped at 7001.
            if (now - std::max(frames.lastFrameMs, m_startedMs) > kStallMs) {
                m_state = frames.lastFrameMs < m_startedMs ? NoPicture : PictureStopped;
                m_problemSinceMs = now;
                m_framesAtProblem = frames.count;
                m_restartCount = m_backoffCount = 0;
                m_nextRestartMs = -1;
            }
        } else if (m_problemSinceMs >= 0 && frames.count - m_framesAtProblem >= 2 &&
                   frames.lastFrameMs > m_problemSinceMs && now - m_problemSinceMs >= kRecoveryMs &&
                   now - frames.lastFrameMs <= kFreshFrameMs) {
            m_state = PictureOk;
            m_restartCount = m_backoffCount = 0;
            // A restart that brought neither picture nor new error for over 2 s ends the error
            // state and cancels the remaining plan.
            m_nextRestartMs = -1;
        } else if (m_state == CameraError && !m_errorSinceRestart && m_lastRestartMs >= 0 &&
                   now - m_lastRestartMs > kStallMs) {
            m_state = NoPicture;
            m_nextRestartMs = -1;
        } else if (m_nextRestartMs >= 0 && now >= m_nextRestartMs) {
            // The attempt is spent even when another program holds the camera and the restart is
            // held back.
            ++m_backoffCount;
            m_nextRestartMs = m_backoffCount < kPlannedRestarts ? now + (kFirstRestartMs << m_backoffCount) : -1;
            if (!othersUse) {
                restart(now);
                out.restartReason = QStringLiteral("planned");
                restarted = true;
            } else {
                out.restartHeldBack = true;
            }
        }
    }
    // If the spacing is not yet over, the wish stays for a later tick. It uses up no planned
    // attempt.
    if (!restarted && m_restartWanted && m_state != PictureOk && m_startedMs >= 0 &&
        (m_lastRestartMs < 0 || now - m_lastRestartMs >= kRestartSpacingMs)) {
        restart(now);
        m_restartWanted = false;
        out.restartReason = QStringLiteral("the device is free again");
    }
    if (m_state == PictureOk)
        m_restartWanted = false;
    return out;
}

QString cameraStatusText(CameraWatchdog::State state, const QString &errorText, const QStringList &otherUsers,
                         bool restartPlanned)
{
    QString main;
    switch (state) {
    case CameraWatchdog::PictureOk:
        return QString();
    case CameraWatchdog::CameraError:
        main = errorText;
        break;
    case CameraWatchdog::PictureStopped:
        main = cameraText(QT_TRANSLATE_NOOP("kelm::media::CameraSource", "영상이 멈췄습니다"));
        break;
    case CameraWatchdog::NoPicture:
        main = cameraText(QT_TRANSLATE_NOOP("kelm::media::CameraSource", "영상이 들어오지 않습니다"));
        break;
    }
    QString hint;
    if (!otherUsers.isEmpty()) {
        // Other users replace even an error text, since closing their program is what the operator
        // can do.
        main = cameraText(QT_TRANSLATE_NOOP("kelm::media::CameraSource", "다른 프로그램이 이 캡처 장치를 쓰고 있습니다: %1")).arg(otherUsers.join(QStringLiteral(", ")));
        hint = cameraText(QT_TRANSLATE_NOOP("kelm::media::CameraSource", "그 프로그램을 닫으면 다시 연결합니다"));
    } else if (restartPlanned) {
        hint = cameraText(QT_TRANSLATE_NOOP("kelm::media::CameraSource", "다시 연결하는 중…"));
    }
    return hint.isEmpty() ? main : main + QLatin1Char('\n') + hint;
}

} // namespace kelm::media

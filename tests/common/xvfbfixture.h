// A private X server (Xvfb) on a display number it picks itself, for tests that read the screen
// or windows of a real X server; ends with the test. Test thread only.
#pragma once

#include "common/endwithtest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

namespace vasktest {

class XvfbFixture
{
public:
    explicit XvfbFixture(QSize size = QSize(1024, 768)) : m_size(size) {}
    ~XvfbFixture()
    {
        if (m_process) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }

    // False, with the reason, when Xvfb is missing or does not come up within 10 s.
    bool start(QString *why)
    {
        const QString numberFile = m_dir.filePath(QStringLiteral("display"));
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        endWithTest(*m_process);
        // -displayfd writes the display number it chose to descriptor 3 once it accepts clients.
        m_process->start(QStringLiteral("sh"),
                         {QStringLiteral("-c"),
                          QStringLiteral("exec Xvfb -displayfd 3 -nolisten tcp -screen 0 %1x%2x24 3>\"$1\"")
                              .arg(m_size.width())
                              .arg(m_size.height()),
                          QStringLiteral("sh"), numberFile});
        if (!m_process->waitForStarted(5000)) {
            *why = m_process->errorString();
            return false;
        }
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && m_process->state() == QProcess::Running) {
            QFile file(numberFile);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray number = file.readAll().trimmed();
                if (!number.isEmpty()) {
                    m_display = ":" + number;
                    return true;
                }
            }
            QThread::msleep(20);
        }
        *why = QStringLiteral("Xvfb did not start");
        return false;
    }

    QByteArray display() const { return m_display; }

private:
    QSize m_size;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QByteArray m_display;
};

} // namespace vasktest

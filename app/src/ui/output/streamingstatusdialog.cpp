/*
 * Polls the output manager and shows what it reports: one line of counters per stream above a text
 * log. The constructor builds the widgets, starts a one-second timer and fills the view at once
 * through refresh(); from then on the timer drives refresh() for as long as the dialog exists.
 * Nothing here changes a stream.
 */
#include "ui/output/streamingstatusdialog.h"

#include "core/streamservices.h"
#include "media/outputs/outputmanager.h"
#include "media/outputs/streamdestination.h"
#include "ui/output/outputdialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

namespace kelm::ui {

StreamingStatusDialog::StreamingStatusDialog(media::OutputManager *outputManager, int stream, QWidget *parent)
    : QDialog(parent), m_outputManager(outputManager), m_stream(stream)
{
    setObjectName(QStringLiteral("streamingStatusDialog"));
    setWindowTitle(tr("송출 로그"));
    resize(640, 420);
    auto *layout = new QVBoxLayout(this);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("streamStatusLines"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("streamLogView"));
    m_log->setReadOnly(true);
    // Past 1000 lines the view drops the oldest ones from the top.
    m_log->document()->setMaximumBlockCount(1000);
    layout->addWidget(m_status);
    layout->addWidget(m_log, 1);
    auto *row = new QHBoxLayout;
    auto *folder = new QPushButton(tr("로그 파일 보기"), this);
    auto *close = new QPushButton(tr("닫기"), this);
    row->addWidget(folder);
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    connect(folder, &QPushButton::clicked, this, [] {
        const QString path = media::streamLogFolder();
        // The folder may not exist yet, and a missing folder cannot be opened.
        QDir().mkpath(path);
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &StreamingStatusDialog::refresh);
    m_timer->start();
    refresh();
}

StreamingStatusDialog *StreamingStatusDialog::open(media::OutputManager *outputManager, int stream, QWidget *parent)
{
    auto *dialog = new StreamingStatusDialog(outputManager, stream, parent);
    // Set here and not in the constructor: the window frees itself on close, so the returned
    // pointer must not be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}

void StreamingStatusDialog::refresh()
{
    QStringList lines;
    for (int i = 0; i < 5; ++i) {
        const media::StreamStatus info = m_outputManager->streamInfo(i);
        // Idle streams are left out, except the one whose log is shown.
        if (info.state == 0 && i != m_stream)
            continue;
        // One arg() call with all nine texts fills the markers in a single pass, so a "%1" inside
        // a URL is not taken for a marker.
        lines << tr("스트림 %1: %2  %3  %4  %5 kbps  프레임 %6  드롭 %7  재연결 %8  %9")
                     .arg(QString::number(i + 1), streamStateName(info.state), info.displayUrl,
                          formatDuration(info.elapsedMs), QString::number(std::llround(info.kbps)),
                          QString::number(info.videoPackets), QString::number(info.framesDropped),
                          QString::number(info.retries), info.encoder);
    }
    m_status->setText(lines.join(QLatin1Char('\n')));
    const QString log = m_outputManager->streamLogLines(m_stream).join(QLatin1Char('\n'));
    // setPlainText() resets the cursor, selection and scroll position, so an unchanged log is left
    // alone.
    if (log != m_log->toPlainText())
        m_log->setPlainText(log);
}

} // namespace kelm::ui

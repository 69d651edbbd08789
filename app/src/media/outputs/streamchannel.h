// The record of one stream channel of the output manager. GUI thread only.
#pragma once

#include "media/outputs/encodesession.h"
#include "media/outputs/outputmanager.h"

#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>

namespace kelm::media {

struct OutputManager::StreamChannel
{
    QPointer<EncodeSession> session; // the current attempt or live connection
    bool wanted = false;             // reconnects happen only while set
    QTimer reconnectTimer;           // single shot, reconnectDelayMs after a failure
    int retries = 0;                 // failures since the last startStreaming
    QFile logFile;
    QString displayUrl;
    QString destination;
    QString lastError;
    std::deque<QString> logLines;    // newest last, at most streamLogLineLimit
    QStringList secrets;             // key and password of the current attempt: never shown
    // The session's drop counts at the last once-a-second report; reset with each session.
    const EncodeSession *dropSession = nullptr;
    qint64 framesDroppedMark = 0;
    qint64 soundDroppedMark = 0;
};

} // namespace kelm::media

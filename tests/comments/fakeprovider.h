// The one fake provider of this test process: the endpoints are fixed at their first use, so every
// class of the area shares the HTTPS fake that the test origin points them at. Test thread only.
#pragma once

#include "update/httpsfixture.h"

#include "comments/youtubeapi.h"

#include <QFile>
#include <csignal>

inline HttpsFixture &fakeProvider()
{
    // The fake may answer a request whose client already went away: that write must fail, not
    // end the run through the test runner's signal handler (installed anew for every class).
    std::signal(SIGPIPE, SIG_IGN);
    // Kept for the whole run: the endpoints name its port until the process ends.
    static HttpsFixture *const fixture = [] {
        auto *server = new HttpsFixture;
        server->trust();
        qputenv(kelm::comments::kYouTubeTestOriginVariable, server->url(QString()).toString().toUtf8());
        return server;
    }();
    return *fixture;
}

// A JSON answer of the fake, and a recorded document of the test data.
inline HttpsFixture::Response jsonResponse(const QByteArray &body, int status = 200)
{
    return {status, body, {{"Content-Type", "application/json"}}, -1, false};
}

inline QByteArray recordedDocument(const QString &name)
{
    QFile file(QStringLiteral(VASK_TEST_DATA "/%1").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages for the web tests: a loopback HTTP server the test starts (and that ends with the test),
// and a host started on one of its pages, with helpers that wait for what the page does.
#pragma once

#include "platform/webhost.h"

#include <QHttpServer>
#include <QElapsedTimer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace webtest {

// The memory budget of each page process in these tests.
constexpr int kPageMemoryMiB = 384;

// Serves html at "/" + name for each added page; anything else is 404.
class PageServer
{
public:
    PageServer();
    void add(const QString &name, const QByteArray &html);
    QString url(const QString &name) const;
    // An address on loopback where nothing listens.
    static QString refusedUrl();

private:
    QHttpServer m_server;
    QHash<QString, QByteArray> m_pages;
    quint16 m_port = 0;
};

// A host with its pictures and signals watched.
struct HostRun
{
    std::unique_ptr<kelm::platform::WebHost> host;
    QImage lastFrame;
    int frames = 0;
    std::unique_ptr<QSignalSpy> loads;
    std::unique_ptr<QSignalSpy> failures;
    std::unique_ptr<QSignalSpy> messages;
    std::unique_ptr<QSignalSpy> results;

    explicit HostRun(const kelm::platform::WebHostOptions &options = {});
    // Starts and waits for the first completed load; false when it never completes.
    bool startAndLoad(QSize size, const QString &url, const QString &css = {});
    // Runs a script and waits for its answer; the JSON text, or "<none>" without one.
    QString evaluate(const QString &script);
    // Waits for the page to post message, calling probe (when set) every 200 ms meanwhile: a
    // flood of probes would only queue up in front of the one the page needs to see.
    bool waitForMessage(const QString &message, const std::function<void()> &probe = {}, int timeoutMs = 30000);
    // Waits for a picture whose pixel at `at` is `rgb` (alpha ignored).
    bool waitForPixel(QPoint at, QRgb rgb, int timeoutMs = 10000);
};

// A fresh options record with a profile folder of its own under a temporary folder.
kelm::platform::WebHostOptions isolatedOptions();

} // namespace webtest

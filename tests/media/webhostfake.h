// A page host that shows no page: it records what its owner asks of it and lets the test play
// the page's part (pictures, messages, load results). Installed as the program's host factory
// for the life of a FakeWebHosts object. Test thread.
#pragma once

#include "platform/webhost.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace mediatest {

class FakeWebHost : public kelm::platform::WebHost
{
public:
    using WebHost::WebHost;

    void setOptions(const kelm::platform::WebHostOptions &o) override { options = o; }
    void setVirtualHost(const QString &hostName, kelm::platform::WebHostResourceHandler handler) override
    {
        virtualHost = hostName;
        resources = std::move(handler);
    }
    void *createSharedBuffer(qint64, const QString &, bool) override { return nullptr; }
    void releaseSharedBuffers() override {}
    void releaseSharedBuffer(void *) override {}
    void start(QSize s, const QString &u, const QString &c) override
    {
        ++starts;
        size = s;
        url = u;
        css = c;
    }
    void navigate(const QString &u) override { calls << QStringLiteral("navigate ") + u; }
    void goBack() override { calls << QStringLiteral("back"); }
    void goForward() override { calls << QStringLiteral("forward"); }
    void reload() override { calls << QStringLiteral("reload"); }
    void resize(QSize) override {}
    void executeScript(const QString &, int) override {}
    void postMessage(const QString &message) override { posted << message; }
    quint32 browserProcessId() override { return 0; }
    double frameRate() override { return 0; }
    void sendMouse(int, QPoint, Qt::MouseButtons, Qt::KeyboardModifiers, int) override {}
    void sendKey(bool, int, const QString &, Qt::KeyboardModifiers, bool) override {}

    // The page drew a picture.
    void draw(const QImage &picture) { deliverFrame(picture); }

    kelm::platform::WebHostOptions options;
    QString virtualHost;
    kelm::platform::WebHostResourceHandler resources;
    int starts = 0;
    QSize size;
    QString url;
    QString css;
    QStringList calls;
    QStringList posted;
};

// Every host made while this lives is a FakeWebHost, listed in `made`.
struct FakeWebHosts
{
    QList<QPointer<FakeWebHost>> made;

    FakeWebHosts()
    {
        kelm::platform::setWebHostFactory(
            [this](QObject *parent) -> kelm::platform::WebHost * {
                auto *host = new FakeWebHost(parent);
                made << host;
                return host;
            },
            QStringLiteral("fake page runtime"));
    }
    ~FakeWebHosts() { kelm::platform::setWebHostFactory({}, QString()); }

    FakeWebHost *last() const { return made.isEmpty() ? nullptr : made.last().data(); }
};

} // namespace mediatest

// The sending side of OMT: listens on TCP, keeps the receivers that connect with what each
// subscribed to and its tally, preview and quality wishes, combines their tallies and tells them
// the combined tally. Its worker lives on the thread "OMT sender". start, stop and the setters:
// the owner's thread; the signals come from the worker thread, and from stop's caller.
#pragma once

#include "netvideo/omtwire.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <atomic>

class QThread;

namespace kelm::omt {

class SenderNet;

// One process-wide clock, started on its first use; sender timestamps count from a sender's start.
const QElapsedTimer &senderClock();

class OmtSender : public QObject
{
    Q_OBJECT

public:
    explicit OmtSender(QObject *parent = nullptr);
    ~OmtSender() override;

    // Before start. The source is announced as "MACHINE (name)".
    void setName(const QString &name) { m_name = name; }
    void setSenderInfo(const SenderInfo &info) { m_info = info; }
    void setListenAddress(const QHostAddress &address) { m_listenAddress = address; }
    void setPortRange(int first, int last)
    {
        m_firstPort = first;
        m_lastPort = last;
    }
    // Whether start publishes the source through discovery and DNS-SD (on by default).
    void setPublished(bool on) { m_publish = on; }
    void setTxt(const QMap<QString, QString> &txt) { m_txt = txt; }

    // Listens at the first free port of the range; false with the reason when none is free.
    bool start(QString *error);
    // Closes every connection and withdraws the publication; safe when not started.
    void stop();

    bool isRunning() const { return m_running.load(); }
    int port() const { return m_port; }
    // Kept by the worker; readable from any thread.
    int connections() const { return m_connections.load(); }
    int videoSubscribers() const { return m_videoSubscribers.load(); }
    int audioSubscribers() const { return m_audioSubscribers.load(); }
    int previewSubscribers() const { return m_previewSubscribers.load(); }
    int highestQuality() const { return m_highestQuality.load(); }
    Tally tally() const
    {
        const int bits = m_tally.load();
        return Tally{(bits & 1) != 0, (bits & 2) != 0};
    }

Q_SIGNALS:
    void connectionsChanged(int count);
    void tallyChanged(bool preview, bool program);

private:
    friend class SenderNet;
    qint64 timestamp() const;

    QThread *m_thread = nullptr;
    SenderNet *m_worker = nullptr;
    QString m_name;
    SenderInfo m_info;
    QHostAddress m_listenAddress{QHostAddress::Any};
    int m_firstPort = 6400;
    int m_lastPort = 6600;
    bool m_publish = true;
    QMap<QString, QString> m_txt;
    int m_port = 0;
    quint32 m_publishedId = 0;
    std::atomic<bool> m_running{false};
    qint64 m_startNs = 0;
    // Written by exchange only, so that any thread may read them.
    std::atomic<int> m_connections{0};
    std::atomic<int> m_videoSubscribers{0};
    std::atomic<int> m_audioSubscribers{0};
    std::atomic<int> m_previewSubscribers{0};
    std::atomic<int> m_tally{0}; // bit 0 preview, bit 1 program
    std::atomic<int> m_highestQuality{0};
};

} // namespace kelm::omt

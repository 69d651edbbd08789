// The fetcher of title pictures: every 500 ms it takes the web addresses the image store was
// asked for and downloads each once, in the background, into the store. Only http and https,
// at most 16 MB a picture, and never an address on this machine or a private network unless
// the operator allows it; decoding and writing run on the thread pool. GUI thread.
#pragma once

#include "titles/titleimage.h"

#include <QFutureSynchronizer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <functional>

class QNetworkReply;
class QSettings;

namespace kelm::titles {

struct PictureFetchSettings
{
    // Networks the operator allows pictures from although they are on this machine, link-local
    // or private ("192.168.10.0/24"; "0.0.0.0/0" and "::/0" allow every address).
    QList<QPair<QHostAddress, int>> allowedNetworks; // "titles/allowedPictureNetworks"
    PlatformImageHosts hosts = PlatformImageHosts::shipped(); // "titles/platformImageHosts", "titles/platformImageSuffixes"
    qint64 maxBytes = 16 * 1024 * 1024;
    int transferTimeoutMs = 15000;

    static PictureFetchSettings read(QSettings &store);
};

// True for an address a picture may come from without the operator's leave: not loopback,
// unspecified, link-local, private, shared, multicast or reserved (IPv4-mapped IPv6 included).
bool isPublicPictureAddress(const QHostAddress &address);

// The per-user folder downloaded pictures are written to (mode 0700).
QString defaultPictureFolder();

class TitlePictureFetcher : public QObject
{
    Q_OBJECT
public:
    // folder: where pictures of other than platform hosts are written; emptied and made
    // (mode 0700) at construction.
    TitlePictureFetcher(ImageStore &store, const QString &folder, const PictureFetchSettings &settings,
                        QObject *parent = nullptr);
    // Aborts the transfers and waits for the decodes and writes under way.
    ~TitlePictureFetcher() override;

    // Takes the pending addresses now instead of at the next tick.
    void fetchPending();
    int activeTransfers() const { return int(m_transfers.size()); }

Q_SIGNALS:
    // After a download was stored (stored true) or given up (the address is not asked for again).
    void fetched(const QString &url, bool stored);

private:
    struct Transfer
    {
        QString url;
        QByteArray body;
        const char *refused = nullptr; // why the transfer was stopped on our side
    };
    void fetch(const QString &url);
    // Calls done(true) when every address of url's host may be fetched; at once for literals.
    void checkHost(const QUrl &url, std::function<void(bool)> done);
    bool addressAllowed(const QHostAddress &address) const;
    void startTransfer(const QString &url);
    void refuse(QNetworkReply *reply, const char *why);
    void onFinished(QNetworkReply *reply);
    void fail(const QString &url, const char *why);
    void keep(const QString &url, const QByteArray &body);

    ImageStore &m_store;
    QString m_folder;
    PictureFetchSettings m_settings;
    QNetworkAccessManager m_network;
    QTimer m_timer;
    QHash<QNetworkReply *, Transfer> m_transfers;
    QFutureSynchronizer<bool> m_work;
};

} // namespace kelm::titles

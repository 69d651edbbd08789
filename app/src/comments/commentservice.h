// Turns the production's Comments inputs into running live-chat readers: one shared chat source
// per chat target, status and messages handed to the inputs through the engine's comment entry
// points, and each live chat's super-chat queue kept in a store file across restarts. Owns the
// network access manager and the sign-in object. GUI thread; no locks.
#pragma once

#include "comments/chatsource.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

class QNetworkAccessManager;
class QTimer;

namespace kelm {
class Engine;
struct ModuleChange;
} // namespace kelm

namespace kelm::comments {

class YouTubeAuth;

struct CommentDestination
{
    int index = 0; // stream slot 1..5
    QString title;
    QString service;
    QString channelId;
    QString channelTitle;
    friend bool operator==(const CommentDestination &, const CommentDestination &) = default;
};

// A store file: a regular file (no link) of at most kMaxStoreFileBytes holding one JSON object.
inline constexpr qint64 kMaxStoreFileBytes = 8 * 1024 * 1024;
QJsonObject readJsonObjectFile(const QString &path, bool *ok);
// Atomic; the folder and the file are made owner-only. Logs and returns false on failure.
bool writeJsonObjectFile(const QString &path, const QJsonObject &object);
// "youtube-" + 32 lower-case hex digits + ".json": the only names the service reads or deletes.
bool isStoreFileName(const QString &name);

class CommentService : public QObject
{
    Q_OBJECT
public:
    // Empty folder: the application-local data location + "/comments"; the secrets folder goes
    // to the sign-in object as it is.
    CommentService(Engine &engine, const QString &folder = QString(), const QString &secretsFolder = QString(),
                   QObject *parent = nullptr);
    ~CommentService() override;

    static CommentService *instance();

    void start();
    QList<CommentDestination> destinations() const;
    void deleteAllData();
    YouTubeAuth *auth() const { return m_auth; }
    QNetworkAccessManager *network() const { return m_network; }
    // The UI language code of chat requests; set once by the program.
    void setLanguage(const QString &code) { m_language = code; }
    // The four delays of new sources; tests shorten them before start.
    void setPollTiming(const ChatSourceTiming &timing) { m_pollTiming = timing; }
    QString folder() const { return m_folder; }
    QString storeFilePath(const QString &liveChatId) const;

    void refreshSources();
    void saveDirty();
    int expireStoreFiles(qint64 nowMs);
    int sourceCount() const { return int(m_sources.size()); }
    ChatSource *sourceFor(const QString &key) const;

signals:
    void destinationsChanged();
    void dataCleared();

private:
    struct SourceEntry
    {
        ChatSource *source = nullptr;
        QSet<QUuid> inputs;
        QString liveChatId;
    };

    void detach(const QUuid &input, const QString &key);
    void onSourceStatus(const QString &key, int status, const QString &message, const QString &liveChatId,
                        const QString &channelTitle);
    void onSourceMessages(const QString &key, const QList<CommentMessage> &messages);
    void onModuleChanged(const ModuleChange &change);
    void markDirty(const QUuid &input);
    void forgetChannel(const QString &channelId);
    void hourlyMaintenance();
    void markEnded(const QString &liveChatId);
    void restoreInput(const QUuid &input, const QString &liveChatId);
    QStringList storeFiles() const;

    Engine &m_engine;
    QNetworkAccessManager *m_network;
    YouTubeAuth *m_auth;
    QString m_folder;
    ChatSourceTiming m_pollTiming;
    QHash<QString, SourceEntry> m_sources;
    QHash<QUuid, QString> m_inputKeys;
    QSet<QUuid> m_dirtyInputs;
    QHash<QString, qint64> m_endedAt;
    QTimer *m_saveTimer;
    QTimer *m_maintenanceTimer;
    bool m_started = false;
    QString m_language;
};

} // namespace kelm::comments

/*
 * Maps each Comments input to a chat target key and keeps one source per key, shared by the inputs
 * that resolve to it. Changes to inputs, accounts or consent lead to refreshSources, which
 * detaches, joins or creates sources. Sources report back by signal, and the handlers look the key
 * up again before passing status and messages to the engine. The engine's change notices mark
 * inputs dirty, and a short timer writes their queues to one JSON file per live chat, which is
 * read back when an input meets that chat. An hourly pass saves, then deletes files past their age
 * limits.
 */
#include "comments/commentservice.h"

#include "comments/youtubeapi.h"
#include "comments/youtubeauth.h"
#include "comments/youtubechatsource.h"
#include "core/engine.h"
#include "core/modulechange.h"
#include "media/youtubeconsent.h"
#include "titles/commentfunctions.h"
#include "titles/commentoptions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelm::comments {
namespace {

constexpr int kSaveDelayMs = 400;
constexpr int kMaintenanceMs = 3600000;
constexpr qint64 kDayMs = 86400000;
constexpr qint64 kEndedKeepMs = 604800000LL;   // 7 days
constexpr qint64 kUnreadKeepMs = 2592000000LL; // 30 days

QPointer<CommentService> registeredService;

qint64 storeClockMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Times are stored as decimal strings. A missing key, a JSON number or text that is no number
// gives 0, which the callers take as not set.
qint64 decimalOf(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().toLongLong() : 0;
}

// What every input of one walk shares: read once, not once per input.
struct GateContext
{
    bool consent = false;
    YouTubeClientConfig config;
    QString links[6];
};

} // namespace

bool isStoreFileName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^youtube-[0-9a-f]{32}\\.json$"));
    return pattern.match(name).hasMatch();
}

QJsonObject readJsonObjectFile(const QString &path, bool *ok)
{
    *ok = false;
    // O_NOFOLLOW and the fstat below: a link or a special file under a store name is no store file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    // O_NONBLOCK lets the open of a FIFO without a writer return at once instead of hanging the
    // thread, and the S_ISREG test then turns it away.
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxStoreFileBytes) {
        ::close(fd);
        return {};
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    // Asks for one byte more than the limit, so a file that grew after fstat is caught by the size
    // test rather than parsed cut off.
    const QByteArray data = file.read(kMaxStoreFileBytes + 1);
    if (data.size() > kMaxStoreFileBytes)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    *ok = true;
    return document.object();
}

bool writeJsonObjectFile(const QString &path, const QJsonObject &object)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile file(path);
    // The rights are narrowed before the first byte is written, and commit renames the temporary
    // file over the target, so a failed write leaves the former file in place.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
    if (!written) {
        qWarning("Comments: cannot write %s: %s", qPrintable(info.fileName()), qPrintable(file.errorString()));
        file.cancelWriting();
    }
    return written;
}

CommentService::CommentService(Engine &engine, const QString &folder, const QString &secretsFolder, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_network(new QNetworkAccessManager(this))
    , m_auth(new YouTubeAuth(m_network, secretsFolder, this))
    , m_folder(folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/comments")
                   : folder)
    , m_pollTiming{3000, 60000, 10000, 900000}
    , m_saveTimer(new QTimer(this))
    , m_maintenanceTimer(new QTimer(this))
{
    // Single shot, and markDirty does not restart it while it runs: a steady stream of comments is
    // saved about 400 ms after the first change instead of being put off again and again.
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(kSaveDelayMs);
    connect(m_saveTimer, &QTimer::timeout, this, &CommentService::saveDirty);
    m_maintenanceTimer->setInterval(kMaintenanceMs);
    connect(m_maintenanceTimer, &QTimer::timeout, this, &CommentService::hourlyMaintenance);
    if (!registeredService)
        registeredService = this;
}

CommentService::~CommentService()
{
    // Must run first, as it reads m_inputKeys and m_sources for the account field. The sources are
    // then deleted by hand: QObject deletes children in the order they were added, so the network
    // manager and sign-in object would go before the sources that were given both.
    saveDirty();
    for (SourceEntry &entry : m_sources)
        delete entry.source;
    m_sources.clear();
    m_inputKeys.clear();
    if (registeredService == this)
        registeredService.clear();
}

CommentService *CommentService::instance()
{
    return registeredService.data();
}

ChatSource *CommentService::sourceFor(const QString &key) const
{
    const auto found = m_sources.constFind(key);
    return found == m_sources.cend() ? nullptr : found->source;
}

void CommentService::start()
{
    if (m_started)
        return;
    m_started = true;
    connect(&m_engine, &Engine::inputsChanged, this, &CommentService::refreshSources);
    connect(&m_engine, &Engine::settingsChanged, this, &CommentService::destinationsChanged);
    connect(&m_engine, &Engine::moduleChanged, this, &CommentService::onModuleChanged);
    connect(m_auth, &YouTubeAuth::accountRemoved, this, &CommentService::forgetChannel);
    connect(m_auth, &YouTubeAuth::accountsChanged, this, [this] {
        refreshSources();
        emit destinationsChanged();
    });
    // Withdrawn consent also arrives here: the targets then resolve to empty and the inputs are
    // detached from their sources.
    connect(youtubeconsent::Notifier::instance(), &youtubeconsent::Notifier::changed, this, &CommentService::refreshSources);
    // Runs ahead of the refreshSources below, so with no sources yet no chat counts as active, and
    // a file last saved over 30 days ago goes even if its chat is still live.
    expireStoreFiles(storeClockMs());
    m_auth->retryPendingRevocations();
    m_maintenanceTimer->start();
    QTimer::singleShot(0, this, [this] { m_auth->refreshAccounts(kDayMs); });
    refreshSources();
}

namespace {

// The consent gate and the target choice of one Comments input; status and message change
// only when the target is empty.
ChatTarget resolveTarget(const InputCommentSettings &settings, const GateContext &context, int &status, QString &message)
{
    if (!context.consent) {
        status = CommentNeedsConsent;
        message = CommentService::tr("YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다.");
        return {};
    }
    // Zero or less means the input follows its own video link; 1 to 5 picks the channel linked to
    // that stream slot.
    if (settings.destination <= 0) {
        const QString videoId = videoIdFromLink(settings.video);
        if (videoId.isEmpty()) {
            status = CommentNotConnected;
            message = CommentService::tr("라이브 주소나 동영상 ID를 넣으세요.");
            return {};
        }
        if (context.config.clientId.isEmpty() && context.config.apiKey.isEmpty()) {
            status = CommentNotConfigured;
            message = CommentService::tr("YouTube 연결 준비 중");
            return {};
        }
        return {QString(), videoId};
    }
    const QString channelId = settings.destination <= 5 ? context.links[settings.destination] : QString();
    if (channelId.isEmpty()) {
        if (context.config.clientId.isEmpty()) {
            status = CommentNotConfigured;
            message = CommentService::tr("YouTube 연결 준비 중");
        } else {
            status = CommentNotConnected;
            message = CommentService::tr("송출 %1에 연결한 YouTube 채널이 없습니다.").arg(settings.destination);
        }
        return {};
    }
    return {channelId, QString()};
}

} // namespace

void CommentService::detach(const QUuid &input, const QString &key)
{
    const auto entry = m_sources.find(key);
    if (entry == m_sources.end())
        return;
    entry->inputs.remove(input);
    if (entry->inputs.isEmpty()) {
        delete entry->source;
        m_sources.erase(entry);
    }
}

// Compares the key each Comments input resolves to now with the one in m_inputKeys. Going from
// v:abc to c:UC1, an input leaves the first source, which is deleted if no other input uses it,
// and joins or creates the second. An empty key means a status without a source.
void CommentService::refreshSources()
{
    GateContext context;
    context.consent = youtubeconsent::isAccepted();
    bool contextRead = false;
    QSet<QUuid> seen;
    // The walk may re-enter through the engine's signals: work on the keys, look each up anew.
    QList<QUuid> keys;
    for (const InputItem &item : m_engine.state().inputs) {
        if (item.type == InputKind::Comments)
            keys.append(item.key);
    }
    for (const QUuid &key : keys) {
        const InputItem *item = m_engine.findInput(key);
        if (!item || item->type != InputKind::Comments)
            continue;
        seen.insert(key);
        if (!contextRead && context.consent) {
            context.config = youTubeClientConfig();
            for (int destination = 1; destination <= 5; ++destination)
                context.links[destination] = m_auth->destinationAccount(destination);
            contextRead = true;
        }
        int status = CommentNotConnected;
        QString message;
        const ChatTarget target = resolveTarget(item->comments, context, status, message);
        const QString newKey = chatTargetKey(target);
        const QString oldKey = m_inputKeys.value(key);
        if (newKey == oldKey) {
            if (!newKey.isEmpty())
                continue;
            // An input met for the first time also has an empty old key, since value() returns an
            // empty string for a missing entry; contains() tells the two apart. A status that
            // already matches is not set again, so a walk started by the engine's own signal comes
            // to rest.
            if (m_inputKeys.contains(key) && item->comments.status == status && item->comments.statusMessage == message)
                continue;
        }
        if (!oldKey.isEmpty())
            detach(key, oldKey);
        // Recorded before the engine is called, so a nested walk finds the new key and does not
        // make the same change again.
        m_inputKeys.insert(key, newKey);
        if (newKey.isEmpty()) {
            setCommentStatus(m_engine, key, status, message, QString(), QString());
            continue;
        }
        // Creates the entry when the key is new. The reference is not used after the engine calls
        // below, because a nested walk may insert or erase entries and leave it dangling.
        SourceEntry &entry = m_sources[newKey];
        entry.inputs.insert(key);
        if (entry.source) {
            // The chat was reported before this input joined, so it gets the connected state and
            // the stored queue here. With no chat known yet, the next statusChanged reaches it
            // through entry.inputs.
            const QString chat = entry.source->liveChatId();
            if (!chat.isEmpty()) {
                setCommentStatus(m_engine, key, CommentConnected, QString(), chat, QString());
                restoreInput(key, chat);
            }
            continue;
        }
        auto *source = new YouTubeChatSource(m_network, m_auth, target, m_pollTiming, this);
        source->setLanguage(m_language);
        entry.source = source;
        // Connected, and entry.source set, before start(), so a status sent from within start() is
        // not lost. newKey is captured by value because it is local to this loop.
        connect(source, &ChatSource::statusChanged, this,
                [this, newKey](int reported, const QString &text, const QString &chat, const QString &title) {
                    onSourceStatus(newKey, reported, text, chat, title);
                });
        connect(source, &ChatSource::messagesArrived, this,
                [this, newKey](const QList<CommentMessage> &messages) { onSourceMessages(newKey, messages); });
        source->start();
    }
    for (auto it = m_inputKeys.begin(); it != m_inputKeys.end();) {
        if (seen.contains(it.key())) {
            ++it;
            continue;
        }
        if (!it.value().isEmpty())
            detach(it.key(), it.value());
        m_dirtyInputs.remove(it.key());
        it = m_inputKeys.erase(it);
    }
}

void CommentService::onSourceStatus(const QString &key, int status, const QString &message, const QString &liveChatId,
                                    const QString &channelTitle)
{
    const auto entry = m_sources.find(key);
    if (entry == m_sources.end())
        return;
    // A different chat ID, the empty one included, ends the former chat. If the same ID comes back
    // later, the remove below takes its end time away again.
    if (!entry->liveChatId.isEmpty() && entry->liveChatId != liveChatId)
        markEnded(entry->liveChatId);
    entry->liveChatId = liveChatId;
    if (!liveChatId.isEmpty())
        m_endedAt.remove(liveChatId);
    // A copy, because the engine calls in the loop can lead back to refreshSources, which may
    // change this set or erase the entry.
    const QList<QUuid> inputs(entry->inputs.cbegin(), entry->inputs.cend());
    for (const QUuid &input : inputs) {
        const InputItem *item = m_engine.findInput(input);
        // Worked out before setCommentStatus hands the new ID to the input, after which the change
        // could no longer be seen. An input on chat A that is told B gets B's stored queue; a
        // repeated B restores nothing.
        const bool newChat = item && !liveChatId.isEmpty() && item->comments.liveChatId != liveChatId;
        setCommentStatus(m_engine, input, status, message, liveChatId, channelTitle);
        if (newChat)
            restoreInput(input, liveChatId);
    }
}

void CommentService::onSourceMessages(const QString &key, const QList<CommentMessage> &messages)
{
    const auto entry = m_sources.constFind(key);
    if (entry == m_sources.cend())
        return;
    const QList<QUuid> inputs(entry->inputs.cbegin(), entry->inputs.cend());
    for (const QUuid &input : inputs)
        addComments(m_engine, input, messages);
}

void CommentService::onModuleChanged(const ModuleChange &change)
{
    if (change.module == change::module && change.what == change::commentsChanged)
        markDirty(change.input);
}

void CommentService::markDirty(const QUuid &input)
{
    const InputItem *item = m_engine.findInput(input);
    if (!item || item->comments.mode == 1 || item->comments.liveChatId.isEmpty())
        return;
    m_dirtyInputs.insert(input);
    if (!m_saveTimer->isActive())
        m_saveTimer->start();
}

void CommentService::saveDirty()
{
    const QSet<QUuid> dirty = std::exchange(m_dirtyInputs, {});
    const qint64 now = storeClockMs();
    for (const QUuid &input : dirty) {
        const InputItem *item = m_engine.findInput(input);
        if (!item || item->comments.liveChatId.isEmpty())
            continue;
        const QString chat = item->comments.liveChatId;
        QString account;
        if (const auto key = m_inputKeys.constFind(input); key != m_inputKeys.cend() && !key->isEmpty()) {
            if (const ChatSource *source = sourceFor(*key))
                account = source->target().channelId;
        }
        const qint64 ended = m_endedAt.value(chat, 0);
        QJsonObject object{{QStringLiteral("version"), 2},
                           {QStringLiteral("liveChatId"), chat},
                           {QStringLiteral("account"), account},
                           {QStringLiteral("savedAt"), QString::number(now)},
                           {QStringLiteral("queue"), item->comments.queue.toJson(now, ended == 0)}};
        // The object is built afresh, so the end time has to be put in again; otherwise this write
        // would wipe what markEnded stored and the 7-day limit would not apply.
        if (ended > 0)
            object.insert(QStringLiteral("endedAt"), QString::number(ended));
        writeJsonObjectFile(storeFilePath(chat), object);
    }
}

QString CommentService::storeFilePath(const QString &liveChatId) const
{
    // The 32 hex digits are the first 16 bytes of the SHA-256. The name thus has a fixed form that
    // isStoreFileName accepts, whatever characters the chat ID holds.
    const QByteArray digest = QCryptographicHash::hash(liveChatId.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(m_folder).filePath(QStringLiteral("youtube-%1.json").arg(QString::fromLatin1(digest)));
}

void CommentService::restoreInput(const QUuid &input, const QString &liveChatId)
{
    const InputItem *item = m_engine.findInput(input);
    if (!item || item->comments.mode == 1)
        return;
    bool ok = false;
    const QJsonObject object = readJsonObjectFile(storeFilePath(liveChatId), &ok);
    // The name holds just a shortened hash, so the full ID inside the file decides whether the
    // queue belongs to this chat.
    if (!ok || object.value(QLatin1String("liveChatId")).toString() != liveChatId)
        return;
    restoreCommentQueue(m_engine, input, liveChatId, CommentQueue::fromJson(object.value(QLatin1String("queue")).toObject()));
}

void CommentService::markEnded(const QString &liveChatId)
{
    const qint64 now = storeClockMs();
    // The first end time stays when the same chat is marked again, so the 7 days are not
    // prolonged. It is noted even when there is no file yet, for a later saveDirty to write.
    if (!m_endedAt.contains(liveChatId))
        m_endedAt.insert(liveChatId, now);
    const QString path = storeFilePath(liveChatId);
    bool ok = false;
    QJsonObject object = readJsonObjectFile(path, &ok);
    if (!ok)
        return;
    object.insert(QStringLiteral("endedAt"), QString::number(m_endedAt.value(liveChatId)));
    object.insert(QStringLiteral("savedAt"), QString::number(now));
    object.insert(QStringLiteral("queue"),
                  CommentQueue::fromJson(object.value(QLatin1String("queue")).toObject()).toJson(now, false));
    writeJsonObjectFile(path, object);
}

QStringList CommentService::storeFiles() const
{
    QStringList paths;
    const QFileInfoList entries = QDir(m_folder).entryInfoList({QStringLiteral("youtube-*.json")},
                                                                QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (!entry.isSymLink() && entry.isFile() && isStoreFileName(entry.fileName()))
            paths << entry.filePath();
    }
    return paths;
}

// A file goes when it cannot be read, when its chat ended over 7 days ago, or when it was last
// saved over 30 days ago and no source is on the chat. A chat that ended 8 days ago gives
// 691200000 ms against 604800000 and goes even with an active source. Returns the number deleted;
// a now below 1 means the current clock.
int CommentService::expireStoreFiles(qint64 now)
{
    if (now < 1)
        now = storeClockMs();
    int deleted = 0;
    for (const QString &path : storeFiles()) {
        bool ok = false;
        const QJsonObject object = readJsonObjectFile(path, &ok);
        qint64 saved = ok ? decimalOf(object, "savedAt") : 0;
        const qint64 ended = ok ? decimalOf(object, "endedAt") : 0;
        if (saved < 1)
            saved = QFileInfo(path).lastModified().toMSecsSinceEpoch();
        bool active = false;
        if (ok) {
            const QString chat = object.value(QLatin1String("liveChatId")).toString();
            for (const SourceEntry &entry : std::as_const(m_sources)) {
                if (!entry.liveChatId.isEmpty() && entry.liveChatId == chat)
                    active = true;
            }
        }
        const bool expired = !ok || (ended > 0 && now - ended > kEndedKeepMs) || (!active && now - saved > kUnreadKeepMs);
        if (expired && QFile::remove(path))
            ++deleted;
    }
    if (deleted > 0)
        qInfo("Comments: %d expired chat state file(s) deleted", deleted);
    return deleted;
}

void CommentService::forgetChannel(const QString &channelId)
{
    for (const QString &path : storeFiles()) {
        bool ok = false;
        const QJsonObject object = readJsonObjectFile(path, &ok);
        if (ok && object.value(QLatin1String("account")).toString() == channelId)
            QFile::remove(path);
    }
    for (auto entry = m_sources.begin(); entry != m_sources.end();) {
        // A source following a single video counts too when its latest request used this channel's
        // token.
        const bool drop = entry->source
            && (entry->source->target().channelId == channelId || entry->source->tokenChannel() == channelId);
        if (!drop) {
            ++entry;
            continue;
        }
        const QList<QUuid> inputs(entry->inputs.cbegin(), entry->inputs.cend());
        if (!entry->liveChatId.isEmpty())
            m_endedAt.remove(entry->liveChatId);
        ChatSource *source = entry->source;
        entry = m_sources.erase(entry);
        delete source;
        for (const QUuid &input : inputs) {
            // Without this a pending save could write the deleted file again. Dropping the key
            // makes the refreshSources below treat the input as new and report its state.
            m_dirtyInputs.remove(input);
            m_inputKeys.remove(input);
            resetComments(m_engine, input);
        }
    }
    refreshSources();
}

void CommentService::hourlyMaintenance()
{
    // Saves first, so files with pending changes get a fresh savedAt before their age is checked.
    // The same 30-day cut-off is then handed to the sweep of the engine's comments.
    saveDirty();
    const qint64 now = storeClockMs();
    expireStoreFiles(now);
    sweepComments(m_engine, now - kUnreadKeepMs);
    m_auth->refreshAccounts(kDayMs);
}

void CommentService::deleteAllData()
{
    m_auth->forgetAllAccounts();
    // Sources are deleted and the dirty set emptied before the files go, so the pending timer
    // finds nothing that would bring a file back. With m_inputKeys empty, the closing
    // refreshSources works out each input's state anew.
    for (SourceEntry &entry : m_sources)
        delete entry.source;
    m_sources.clear();
    m_inputKeys.clear();
    m_dirtyInputs.clear();
    m_endedAt.clear();
    for (const QString &path : storeFiles())
        QFile::remove(path);
    QList<QUuid> inputs;
    for (const InputItem &item : m_engine.state().inputs) {
        if (item.type == InputKind::Comments)
            inputs.append(item.key);
    }
    for (const QUuid &input : inputs)
        resetComments(m_engine, input);
    qInfo("Comments: all stored YouTube data deleted");
    refreshSources();
    emit dataCleared();
}

QList<CommentDestination> CommentService::destinations() const
{
    QList<CommentDestination> list;
    const auto &streamSlots = m_engine.settings().outputs.streaming.streamSlots;
    for (int index = 1; index <= int(streamSlots.size()); ++index) {
        const auto &slot = streamSlots[size_t(index - 1)];
        // Either the service name or the address is enough, so a custom slot that streams to
        // youtube.com counts. Skipped slots keep their number: YouTube in slots 1 and 3 gives
        // index 1 and 3, not 1 and 2.
        if (!slot.destination.startsWith(QLatin1String("YouTube"), Qt::CaseInsensitive)
            && !slot.url.contains(QLatin1String("youtube.com"), Qt::CaseInsensitive))
            continue;
        CommentDestination destination;
        destination.index = index;
        const QString label = slot.label.trimmed();
        destination.title = label.isEmpty() ? tr("송출 %1").arg(index) : tr("송출 %1 · %2").arg(index).arg(label);
        destination.service = slot.destination;
        destination.channelId = m_auth->destinationAccount(index);
        if (!destination.channelId.isEmpty())
            destination.channelTitle = m_auth->account(destination.channelId).title;
        list.append(destination);
    }
    return list;
}

} // namespace kelm::comments

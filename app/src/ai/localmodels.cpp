#include "ai/localmodels.h"

#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelm::ai {
namespace {

constexpr qint64 kReplyCap = 4 * 1024 * 1024;
constexpr int kTimeoutMs = 1500;
constexpr int kMaxFilesPerFolder = 1000;

struct Pending
{
    int remaining = 2;
    QList<LocalModel> ollama;
    QList<LocalModel> lmStudio;
};

QList<LocalModel> parseOllama(const QByteArray &body)
{
    QList<LocalModel> models;
    const QJsonArray list = QJsonDocument::fromJson(body).object().value(QLatin1String("models")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject element = value.toObject();
        if (element.contains(QLatin1String("remote_host")) || element.contains(QLatin1String("remote_model")))
            continue;
        QString name = element.value(QLatin1String("name")).toString();
        if (name.isEmpty())
            name = element.value(QLatin1String("model")).toString();
        if (!name.isEmpty() && !name.contains(QLatin1String("embed"), Qt::CaseInsensitive))
            models << LocalModel{QStringLiteral("ollama"), name};
    }
    return models;
}

QList<LocalModel> parseLmStudio(const QByteArray &body)
{
    QList<LocalModel> models;
    const QJsonArray list = QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray();
    for (const QJsonValue &value : list) {
        const QString id = value.toObject().value(QLatin1String("id")).toString();
        if (!id.isEmpty() && !id.contains(QLatin1String("embed"), Qt::CaseInsensitive))
            models << LocalModel{QStringLiteral("lmstudio"), id};
    }
    return models;
}

// The first four bytes of a regular file. Opened without blocking and checked on the open
// descriptor, so a FIFO or device named like a model never stalls the GUI thread.
bool startsWithGgmlMagic(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    bool match = false;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char magic[4];
        match = ::read(fd, magic, sizeof magic) == 4 && QByteArray(magic, 4) == QByteArrayLiteral("lmgg");
    }
    ::close(fd);
    return match;
}

} // namespace

LoopbackRuntimes::LoopbackRuntimes(QObject *parent)
    : LocalDetector(parent)
    , manager(new QNetworkAccessManager(this))
{
    manager->setProxy(QNetworkProxy::NoProxy);
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QStringList LoopbackRuntimes::runtimeIds() const
{
    return {QStringLiteral("ollama"), QStringLiteral("lmstudio")};
}

void LoopbackRuntimes::detect()
{
    const int current = ++generation;
    auto pending = std::make_shared<Pending>();
    const auto ask = [this, current, pending](quint16 port, const char *path, bool ollama) {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QHostAddress(QHostAddress::LocalHost).toString());
        url.setPort(port);
        url.setPath(QLatin1String(path));
        QNetworkRequest request(url);
        request.setTransferTimeout(kTimeoutMs);
        request.setRawHeader("Accept", "application/json");
        QNetworkReply *reply = manager->get(request);
        auto body = std::make_shared<QByteArray>();
        connect(reply, &QNetworkReply::readyRead, reply, [reply, body]() {
            body->append(reply->read(kReplyCap - body->size()));
            if (body->size() >= kReplyCap && reply->bytesAvailable() > 0)
                reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply, body, current, pending, ollama]() {
            reply->deleteLater();
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (reply->error() == QNetworkReply::NoError && status == 200) {
                body->append(reply->read(kReplyCap - body->size()));
                (ollama ? pending->ollama : pending->lmStudio) = ollama ? parseOllama(*body) : parseLmStudio(*body);
            }
            if (--pending->remaining > 0 || current != generation)
                return;
            qInfo("AI: local models: Ollama %lld, LM Studio %lld", static_cast<long long>(pending->ollama.size()),
                  static_cast<long long>(pending->lmStudio.size()));
            emit finished(pending->ollama + pending->lmStudio);
        });
    };
    ask(ollamaPort, "/api/tags", true);
    ask(lmStudioPort, "/v1/models", false);
}

QStringList WhisperFiles::searchFolders() const
{
    QStringList folders;
    folders << (m_baseFolder.isEmpty()
                    ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/models/whisper")
                    : m_baseFolder);
    if (!m_folder.isEmpty() && QDir::cleanPath(m_folder) != QDir::cleanPath(folders.first()))
        folders << m_folder;
    return folders;
}

void WhisperFiles::detect()
{
    QList<LocalModel> models;
    for (const QString &folder : searchFolders()) {
        const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.bin")}, QDir::Files | QDir::Readable,
                                                               QDir::Name | QDir::IgnoreCase);
        for (qsizetype i = 0; i < files.size() && i < kMaxFilesPerFolder; ++i) {
            const QString path = QDir::cleanPath(files.at(i).absoluteFilePath());
            if (startsWithGgmlMagic(path))
                models << LocalModel{QStringLiteral("whispercpp"), path};
        }
    }
    qInfo("AI: local whisper.cpp models: %lld", static_cast<long long>(models.size()));
    QTimer::singleShot(0, this, [this, models]() { emit finished(models); });
}

void NoLocalRuntime::detect()
{
    QTimer::singleShot(0, this, [this]() { emit finished({}); });
}

LocalDetector *createLocalDetector(Capability capability, QObject *parent)
{
    switch (capability) {
    case Capability::Text: return new LoopbackRuntimes(parent);
    case Capability::Speech: return new WhisperFiles(parent);
    default: return new NoLocalRuntime(parent);
    }
}

QString runtimeDisplayName(const QString &runtime)
{
    if (runtime == QLatin1String("ollama"))
        return QStringLiteral("Ollama");
    if (runtime == QLatin1String("lmstudio"))
        return QStringLiteral("LM Studio");
    if (runtime == QLatin1String("whispercpp"))
        return QStringLiteral("whisper.cpp");
    return runtime;
}

} // namespace kelm::ai

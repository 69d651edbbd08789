// Models that run on this computer: the model lists of the two local model servers on the
// loopback interface (Ollama, LM Studio) and whisper.cpp model files in folders. One detector
// per capability; each detection answers later through finished, never inside detect.
#pragma once

#include "core/aicatalogue.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;

namespace kelm::ai {

struct LocalModel
{
    QString runtime; // "ollama", "lmstudio" or "whispercpp"
    QString id;      // the server's model name, or the model file's cleaned absolute path

    bool operator==(const LocalModel &) const = default;
};

class LocalDetector : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    virtual void detect() = 0;
    virtual QStringList runtimeIds() const = 0;
    virtual bool usesFolder() const = 0;
    virtual void setFolder(const QString &folder) = 0;
    virtual QStringList searchFolders() const = 0;

signals:
    void finished(const QList<kelm::ai::LocalModel> &models);
};

// Asks both servers at once, without any proxy; only the newest detection reports.
class LoopbackRuntimes : public LocalDetector
{
    Q_OBJECT

public:
    explicit LoopbackRuntimes(QObject *parent = nullptr);

    bool isAvailable() const override { return true; }
    void detect() override;
    QStringList runtimeIds() const override;
    bool usesFolder() const override { return false; }
    void setFolder(const QString &) override {}
    QStringList searchFolders() const override { return {}; }

private:
    friend class LocalModelsTestAccess; // tests run their own servers on other ports

    QNetworkAccessManager *manager;
    quint16 ollamaPort = 11434;
    quint16 lmStudioPort = 1234;
    int generation = 0;
};

// whisper.cpp model files: "*.bin" files that begin with the GGML magic.
class WhisperFiles : public LocalDetector
{
    Q_OBJECT

public:
    using LocalDetector::LocalDetector;

    bool isAvailable() const override { return true; }
    void detect() override;
    QStringList runtimeIds() const override { return {QStringLiteral("whispercpp")}; }
    bool usesFolder() const override { return true; }
    void setFolder(const QString &folder) override { m_folder = folder; }
    QStringList searchFolders() const override;

private:
    friend class LocalModelsTestAccess;

    QString m_folder;
    QString m_baseFolder; // replaces the default folder when set
};

class NoLocalRuntime : public LocalDetector
{
    Q_OBJECT

public:
    using LocalDetector::LocalDetector;

    bool isAvailable() const override { return false; }
    void detect() override;
    QStringList runtimeIds() const override { return {}; }
    bool usesFolder() const override { return false; }
    void setFolder(const QString &) override {}
    QStringList searchFolders() const override { return {}; }
};

// Text: the loopback servers; Speech: whisper.cpp files; anything else: none.
LocalDetector *createLocalDetector(Capability capability, QObject *parent);
QString runtimeDisplayName(const QString &runtime);

} // namespace kelm::ai

Q_DECLARE_METATYPE(kelm::ai::LocalModel)

/*
 * Checks how local models are found, on two loopback servers played by AiPeer and as whisper.cpp
 * files in folders. detect() returns without a result and the list arrives later with the finished
 * signal, so each test sets up a QSignalSpy before calling it. Ports and the base folder are
 * written straight into the detectors, which keeps the results independent of what is installed on
 * the machine.
 */
#include "common/testmain.h"

#include "ai/localmodels.h"
#include "aipeer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace kelm::ai {

class LocalModelsTestAccess
{
public:
    static void setPorts(LoopbackRuntimes &detector, quint16 ollama, quint16 lmStudio)
    {
        detector.ollamaPort = ollama;
        detector.lmStudioPort = lmStudio;
    }
    static void setBaseFolder(WhisperFiles &detector, const QString &folder) { detector.m_baseFolder = folder; }
};

} // namespace kelm::ai

using namespace kelm::ai;

namespace {

// The probe's destructor stops listening on return, which leaves a port number that was free a
// moment ago and should refuse connections.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// Takes the signal off the spy, so a later size check counts new ones only. On a timeout it
// returns a made-up "timeout" entry; an empty list would pass where no models are expected.
QList<LocalModel> waitForModels(QSignalSpy &spy)
{
    if (!spy.wait(10000))
        return {{"timeout", ""}};
    return spy.takeFirst().at(0).value<QList<LocalModel>>();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class LocalModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void detectorsPerCapability()
    {
        QObject parent;
        QVERIFY(qobject_cast<LoopbackRuntimes *>(createLocalDetector(Capability::Text, &parent)));
        QVERIFY(qobject_cast<WhisperFiles *>(createLocalDetector(Capability::Speech, &parent)));
        LocalDetector *none = createLocalDetector(Capability::Image, &parent);
        QVERIFY(qobject_cast<NoLocalRuntime *>(none));
        QVERIFY(!none->isAvailable());
        QSignalSpy spy(none, &LocalDetector::finished);
        none->detect();
        QCOMPARE(spy.size(), 0); // never inside detect
        QVERIFY(spy.wait(2000));
        QVERIFY(spy.at(0).at(0).value<QList<LocalModel>>().isEmpty());
        QCOMPARE(runtimeDisplayName("lmstudio"), QStringLiteral("LM Studio"));
        QCOMPARE(runtimeDisplayName("OLLAMA"), QStringLiteral("OLLAMA"));
    }

    void loopbackServers()
    {
        AiPeer ollama;
        AiPeer lmStudio;
        QVERIFY(ollama.port() && lmStudio.port());
        // Two of five entries survive. The embedding model is dropped whatever the case of its
        // name, those with remote_host or remote_model do not run here, and the empty name falls
        // back to model, giving qwen9:4b.
        const QByteArray tags = R"({"models":[{"name":"llama9:8b"},{"name":"nomic-EMBED-text"},)"
                                R"({"name":"far","remote_host":"http://10.0.0.9"},{"name":"","model":"qwen9:4b"},)"
                                R"({"name":"cloud","remote_model":"x"}]})";
        QVERIFY(ollama.script({{"GET /api/tags", QJsonArray{AiPeer::reply(200, tags)}}}));
        // An error from one server must not cost the other its models.
        QVERIFY(lmStudio.script({{"GET /v1/models", QJsonArray{AiPeer::reply(500, "{}")}}}));

        LoopbackRuntimes detector;
        LocalModelsTestAccess::setPorts(detector, ollama.port(), lmStudio.port());
        QSignalSpy spy(&detector, &LocalDetector::finished);
        detector.detect();
        const QList<LocalModel> onlyOllama{{"ollama", "llama9:8b"}, {"ollama", "qwen9:4b"}};
        QCOMPARE(waitForModels(spy), onlyOllama);

        QVERIFY(lmStudio.script({{"GET /v1/models", QJsonArray{AiPeer::reply(200, R"({"data":[{"id":"mistral-9"},{"id":"text-embedding-x"}]})")}}}));
        // Two detections in quick succession report once, the second one's.
        detector.detect();
        detector.detect();
        const QList<LocalModel> both = onlyOllama + QList<LocalModel>{{"lmstudio", "mistral-9"}};
        QCOMPARE(waitForModels(spy), both);
        // Leaves time for a late report from the first, replaced detection.
        QTest::qWait(300);
        QCOMPARE(spy.size(), 0);
        QCOMPARE(ollama.takeLog().at(0)["headers"].toObject()["accept"].toString(), QStringLiteral("application/json"));

        // Refused connections still end in a signal, with an empty list.
        LocalModelsTestAccess::setPorts(detector, closedPort(), closedPort());
        detector.detect();
        QCOMPARE(waitForModels(spy), QList<LocalModel>());
    }

    void whisperFiles()
    {
        QTemporaryDir base, user;
        // The length is given because the bytes contain zeros, where a plain C string would end. A
        // file needs this start, a .bin suffix in any case and a name that is not hidden; each
        // file below except ggml-base.bin and Large.BIN misses one of these.
        const QByteArray magic("lmgg\x01\x00\x00\x00", 8);
        writeFile(base.filePath("ggml-base.bin"), magic + QByteArray(100, 'x'));
        writeFile(base.filePath("other.bin"), QByteArray("PK\x03\x04 not a model"));
        writeFile(base.filePath("short.bin"), "lm");
        writeFile(base.filePath(".hidden.bin"), magic);
        writeFile(base.filePath("notes.txt"), magic);
        writeFile(user.filePath("Large.BIN"), magic);
        // A FIFO named like a model must not stall the scan.
        QCOMPARE(::mkfifo(QFile::encodeName(base.filePath("x.bin")).constData(), 0600), 0);
        // The pipe must also be passed over when a link leads to it.
        QVERIFY(QFile::link(base.filePath("x.bin"), user.filePath("link-to-fifo.bin")));

        WhisperFiles detector;
        LocalModelsTestAccess::setBaseFolder(detector, base.path());
        // searchFolders() gives the folder back as typed, whereas the model paths come out
        // cleaned.
        detector.setFolder(user.path() + "/./");
        QCOMPARE(detector.searchFolders(), QStringList({base.path(), user.path() + "/./"}));
        QSignalSpy spy(&detector, &LocalDetector::finished);
        detector.detect();
        QCOMPARE(spy.size(), 0);
        const QList<LocalModel> expected{{"whispercpp", QDir::cleanPath(base.filePath("ggml-base.bin"))},
                                         {"whispercpp", QDir::cleanPath(user.filePath("Large.BIN"))}};
        QCOMPARE(waitForModels(spy), expected);

        // A user folder equal to the default after cleaning is searched once.
        WhisperFiles plain;
        const QString defaultFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/models/whisper");
        // "sub/.." cancels out, so this names the default folder again.
        plain.setFolder(defaultFolder + "/sub/..");
        QCOMPARE(plain.searchFolders(), QStringList({defaultFolder}));
        QSignalSpy none(&plain, &LocalDetector::finished);
        plain.detect();
        QCOMPARE(waitForModels(none), QList<LocalModel>()); // a missing folder gives nothing
    }
};

VASK_TEST_CLASS(LocalModelsTest)

#include "tst_localmodels.moc"

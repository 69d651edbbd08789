/*
 * Tests an OMT receiver from the wire format up to a whole media source, with Qt Test slots and a
 * sender faked on loopback. The first tests feed hand-built bytes to the frame reader and call the
 * text, audio and discovery helpers directly. Later ones create a source from a MediaRig item, let
 * its connections reach FakeOmtSender, and compare the metadata received there with the item's
 * status text and the audio ring. The codec search folders and the OmtDiscovery instance are
 * shared by the tests, so a test that changes them puts them back before it ends.
 */
#include "common/testmain.h"
#include "sourcefixture.h"

#include "media/omtsource.h"
#include "netvideo/omtdiscovery.h"
#include "netvideo/omtwire.h"
#include "netvideo/vmxcodec.h"

#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTcpSocket>
#include <QTest>
#include <cmath>
#include <numbers>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// Builds a frame that may be deliberately wrong. The header is written with whatever length and
// type are asked for, then byte 0 is overwritten with the version. A negative length goes into the
// header as it is, while qMax keeps the payload empty, so videoFrameBytes(-5) is a bare header
// that claims -5 bytes.
QByteArray videoFrameBytes(int dataLength, int version = 1, int type = 2)
{
    QByteArray frame;
    omt::writeFrameHeader(frame, omt::FrameType(type), 0, 0, dataLength);
    frame[0] = char(version);
    frame.append(QByteArray(qMax(dataLength, 0), '\0'));
    return frame;
}

// Writes the lowest byte first whatever the host's byte order. The shift binds tighter than the
// mask, so 44100 (0xAC44) becomes 44 AC 00 00.
void appendLittle(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
}

// One FPA1 frame of planar float sound.
QByteArray audioFrameBytes(const std::vector<float> &planes, int channels, int samples, int rate)
{
    // Six 32-bit words, 24 bytes, stand between the frame header and the samples. The fifth is a
    // mask with one bit set per channel, so 2 channels give 3. The frame's length field has to
    // cover these words as well: 2 channels of 441 samples make 24 + 3528 = 3552.
    QByteArray ext;
    for (quint32 v : {omt::kCodecFpa1, quint32(rate), quint32(samples), quint32(channels),
                      quint32((1u << channels) - 1), 0u})
        appendLittle(ext, v);
    // The samples are copied as they lie in memory, one whole channel after the other. Nothing
    // checks the size of planes against channels and samples, so the caller must pass channels *
    // samples values.
    const QByteArray payload(reinterpret_cast<const char *>(planes.data()), qsizetype(planes.size() * 4));
    QByteArray frame;
    omt::writeFrameHeader(frame, omt::FrameType::Audio, 0, 0, qint32(ext.size() + payload.size()));
    return frame + ext + payload;
}

// A sender on loopback: keeps the receiver's connections and every metadata text they send.
struct FakeOmtSender
{
    QTcpServer server;
    // The sockets are children of the server and are deleted with it; the list only points to them
    // and keeps those that have disconnected.
    QList<QTcpSocket *> peers;
    // Texts from all connections in order of arrival, so a count here covers the video and the
    // sound connection together.
    QStringList received;
    QTcpSocket *audioPeer = nullptr; // the connection that asked for sound

    // Listens on a port the system picks, which url() then reports. Everything else happens in
    // signal handlers, so a test sees connections and texts only while the event loop runs, as it
    // does inside the QTRY macros. The handlers capture this, so the object must stay where it was
    // built.
    FakeOmtSender()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *peer = server.nextPendingConnection()) {
                peers << peer;
                // TCP may cut a frame anywhere, so the unread rest must be kept between reads and
                // must not mix with another connection's bytes. The handler's copy of the pointer
                // keeps the reader alive as long as the connection is in place.
                auto reader = std::make_shared<omt::FrameReader>(); // one stream per connection
                QObject::connect(peer, &QTcpSocket::readyRead, peer, [this, peer, reader] {
                    const QByteArray bytes = peer->readAll();
                    reader->append(bytes.constData(), bytes.size());
                    omt::Frame frame;
                    // One read may bring several frames, and each is taken as metadata without a
                    // look at its type.
                    while (reader->next(frame)) {
                        received << omt::metadataText(frame.data);
                        if (received.last() == QLatin1String("<OMTSubscribe Audio=\"true\" />"))
                            audioPeer = peer;
                    }
                });
            }
        });
    }
    QString url() const { return QStringLiteral("omt://127.0.0.1:%1").arg(server.serverPort()); }
    void sendSound(const QByteArray &bytes)
    {
        // Without a sound subscription the bytes are dropped silently, so a test should check
        // audioPeer first.
        if (audioPeer)
            audioPeer->write(bytes);
    }
};

// DNS-SD as a browser that hears of one source as soon as it starts.
class AnnouncingBrowser : public omt::ServiceBrowser
{
public:
    AnnouncingBrowser(QString name, quint16 port) : m_name(std::move(name)), m_port(port) {}
    // Both callbacks run before browse() returns: first the name appears (false means it has not
    // gone away), then it is resolved to the loopback address where FakeOmtSender listens. That is
    // why resolve() has nothing left to do.
    bool browse(const QString &, Callbacks callbacks, QString *) override
    {
        callbacks.serviceChanged(m_name, false);
        callbacks.serviceResolved(m_name, QStringLiteral("desk.local"), m_port, {QHostAddress::LocalHost}, {});
        return true;
    }
    void resolve(const QString &) override {}
    void stopBrowse() override {}

private:
    QString m_name;
    quint16 m_port;
};

} // namespace

// Qt Test runs the slots in the order they are declared, with initTestCase() before and
// cleanupTestCase() after all the tests.
class OmtSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // libvmx is looked for only in an empty folder, so that no test depends on what this machine
    // has installed.
    void initTestCase()
    {
        QVERIFY(m_noCodec.isValid());
        omt::VmxDecoder::setSearchFolders({m_noCodec.path()});
    }
    void cleanupTestCase() { omt::VmxDecoder::setSearchFolders({}); }

    // Rows where next() gives no frame come in two kinds: an empty error means the reader is
    // waiting for more bytes, a text means the stream is broken.
    void frameReaderWaitsAndFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("frame");
        QTest::addColumn<QString>("error");
        // One byte short of the 16 at which the rows below are already judged, so the reader can
        // only wait.
        QTest::addRow("15 bytes") << videoFrameBytes(32).left(15) << false << QString();
        // The 32 bytes counted by the length are the video's own header, so 32 is the smallest
        // length accepted for video and 31 is refused.
        QTest::addRow("empty video payload") << videoFrameBytes(32) << true << QString();
        QTest::addRow("video shorter than its header") << videoFrameBytes(31) << false
                                                       << QStringLiteral("invalid OMT frame length 31");
        // The 16 header bytes alone are enough for a bad length to be refused; the reader does not
        // wait for a payload first.
        QTest::addRow("negative length") << videoFrameBytes(-5).left(16) << false
                                         << QStringLiteral("invalid OMT frame length -5");
        // 10485761 is one byte more than 10 MiB.
        QTest::addRow("too long") << videoFrameBytes(10485761).left(16) << false
                                  << QStringLiteral("invalid OMT frame length 10485761");
        QTest::addRow("version 2") << videoFrameBytes(32, 2) << false << QStringLiteral("unsupported OMT version 2");
        QTest::addRow("type 3") << videoFrameBytes(32, 1, 3) << false << QStringLiteral("unsupported OMT frame type 3");
    }
    void frameReaderWaitsAndFails()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, frame);
        QFETCH(QString, error);
        omt::FrameReader reader;
        omt::Frame out;
        reader.append(bytes.constData(), bytes.size());
        QCOMPARE(reader.next(out), frame);
        QCOMPARE(reader.error(), error);
        if (!error.isEmpty()) { // a broken stream stays broken until reset
            const QByteArray good = videoFrameBytes(32);
            reader.append(good.constData(), good.size());
            QVERIFY(!reader.next(out));
            reader.reset();
            reader.append(good.constData(), good.size());
            QVERIFY(reader.next(out));
        }
    }

    void frameArrivesInPieces()
    {
        // Both frames lie in one buffer. The first takes at least 21 bytes, 16 of header and 5 of
        // text, so none of the first 20 single bytes may complete it; the rest then completes both
        // at once.
        const QByteArray two = omt::makeMetadataFrame(QStringLiteral("<a />")) + omt::makeMetadataFrame(QStringLiteral("<b />"));
        omt::FrameReader reader;
        omt::Frame frame;
        for (int i = 0; i < 20; ++i) {
            reader.append(two.constData() + i, 1);
            QVERIFY(!reader.next(frame));
        }
        reader.append(two.constData() + 20, two.size() - 20);
        QVERIFY(reader.next(frame));
        QCOMPARE(omt::metadataText(frame.data), QStringLiteral("<a />"));
        QVERIFY(reader.next(frame));
        // The two zero bytes added here must not show up in the text.
        QCOMPARE(omt::metadataText(frame.data + QByteArray(2, '\0')), QStringLiteral("<b />"));
        QVERIFY(!reader.next(frame));
    }

    void textsAndNumbers()
    {
        // Quality names are matched without regard to case, an unknown name gives 0, and a number
        // without a name of its own, such as 25, reads "Default".
        QCOMPARE(omt::qualityFromText(QStringLiteral("medium")), 50);
        QCOMPARE(omt::qualityFromText(QStringLiteral("Ultra")), 0);
        QCOMPARE(omt::qualityFromText(QStringLiteral("HIGH")), 100);
        QCOMPARE(omt::qualityName(25), QStringLiteral("Default"));
        QCOMPARE(omt::tallyXml({true, false}), QStringLiteral("<OMTTally Preview=\"true\" Program=\"false\" />"));
        omt::Tally tally;
        QVERIFY(omt::parseTally(QStringLiteral("<OMTTally Preview=\"false\" Program=\"true\" />"), &tally));
        QVERIFY(tally.program && !tally.preview);
        // The same attributes in the other order are refused, so Preview has to come before
        // Program.
        QVERIFY(!omt::parseTally(QStringLiteral("<OMTTally Program=\"true\" Preview=\"false\" />"), nullptr));
        // 257 is 256 + 1: each flag sets the lowest bit of its own byte.
        QCOMPARE(omt::packTally({true, true}), 257);
        QString host;
        quint16 port = 0;
        QVERIFY(omt::parseOmtUrl(QStringLiteral(" OMT://studio.local:6400 "), &host, &port));
        QCOMPARE(host, QStringLiteral("studio.local"));
        QCOMPARE(port, quint16(6400));
        // The port is required, while case and surrounding spaces in the address above do not
        // matter.
        QVERIFY(!omt::parseOmtUrl(QStringLiteral("omt://studio.local"), nullptr, nullptr));
        std::vector<float> planes;
        const QByteArray one(8, '\0');
        // The payload holds only the channels set in the mask, here one channel of 2 floats, 8
        // bytes. The result still has room for all 3 channels, 3 * 2 = 6 values. With mask 0b011
        // two channels would need 16 bytes, so the same 8 are refused.
        QVERIFY(omt::extractPlanarAudio(one, 3, 2, 0b010, planes));
        QCOMPARE(planes.size(), size_t(6));
        QVERIFY(!omt::extractPlanarAudio(one, 3, 2, 0b011, planes));
    }

    // A source found under a name is not known until it is resolved with a port.
    void discoveryFindsOnlyResolvedSources()
    {
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        discovery.onServiceChanged(QStringLiteral("DESK (Cam)"), false);
        QVERIFY(!discovery.find(QStringLiteral("desk (cam)"), nullptr));
        discovery.onServiceResolved(QStringLiteral("DESK (Cam)"), QStringLiteral("desk.local"), 6400, {}, {});
        omt::OmtSourceInfo info;
        QVERIFY(discovery.find(QStringLiteral("desk (cam)"), &info));
        QCOMPARE(info.machineName, QStringLiteral("DESK"));
        QCOMPARE(info.port, quint16(6400));
        // Removal ignores case just as the search does, and it leaves the shared instance without
        // this source for the tests that follow.
        discovery.onServiceChanged(QStringLiteral("desk (cam)"), true);
        QVERIFY(!discovery.find(QStringLiteral("DESK (Cam)"), nullptr));
        discovery.registerDevice(QStringLiteral("phone-1"), {QStringLiteral("10.0.0.5")}, 6400);
        // Device ids, unlike source names, are compared with case.
        QVERIFY(!discovery.lookupDevice(QStringLiteral("PHONE-1"), nullptr, nullptr));
        QVERIFY(discovery.lookupDevice(QStringLiteral("phone-1"), nullptr, nullptr));
        discovery.removeDevice(QStringLiteral("phone-1"));
    }

    // Against a sender on loopback: subscriptions and the first tally on connecting, the
    // connecting text cleared, tally and quality sent on change only, 44.1 kHz sound into the
    // ring at 48 kHz.
    void sourceTalksToASender()
    {
        FakeOmtSender sender;
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Desk"), InputKind::Omt);
        rig.item(key).media.omtSource = sender.url();
        rig.item(key).media.omtQuality = QStringLiteral("high");
        std::unique_ptr<MediaSource> source(createOmtSource(rig.item(key), SourceSetup{rig.context()}, nullptr));
        QCOMPARE(rig.item(key).statusText, QStringLiteral("OMT 소스에 연결하는 중: %1").arg(sender.url()));
        QVERIFY(source->ring());
        QCOMPARE(source->ring()->targetFill(), 4800);
        // A source that wants pictures and sound opens one connection for each.
        QTRY_COMPARE(sender.peers.size(), 2);
        const QString off = omt::tallyXml({false, false});
        // The count must be exactly 1 over both connections, so the tally goes out on one of them
        // only.
        QTRY_VERIFY(sender.received.count(off) == 1 && sender.received.contains(QStringLiteral("<OMTSubscribe Audio=\"true\" />")));
        QVERIFY(sender.received.contains(QStringLiteral("<OMTSubscribe Video=\"true\" />")));
        QVERIFY(sender.received.contains(QStringLiteral("<OMTSettings Quality=\"High\" />")));
        QTRY_COMPARE(rig.item(key).statusText, missingCodecText());

        // The tally follows from the engine's state and is sent when the item is applied. The
        // second applyItem() changes nothing and must send nothing.
        rig.engine->mutableState().preview = key;
        source->applyItem(rig.item(key));
        source->applyItem(rig.item(key));
        QTRY_COMPARE(sender.received.count(omt::tallyXml({true, false})), 1);
        rig.item(key).media.omtQuality = QStringLiteral("Low");
        source->applyItem(rig.item(key));
        QTRY_VERIFY(sender.received.contains(QStringLiteral("<OMTSettings Quality=\"Low\" />")));
        // Counted again after the quality text has arrived, because the wait above ends at the
        // first tally and would miss a duplicate that came later.
        QCOMPARE(sender.received.count(omt::tallyXml({true, false})), 1);

        // 441 samples at 44.1 kHz last 10 ms, exactly ten periods of the 1 kHz tone, so the
        // repeated frames join without a jump. The second channel starts at index 441.
        std::vector<float> planes(size_t(2) * 441);
        for (int i = 0; i < 441; ++i)
            planes[size_t(i)] = planes[size_t(441 + i)] = float(0.25 * std::sin(2 * std::numbers::pi * 1000 * i / 44100.0));
        QByteArray sound;
        for (int n = 0; n < 20; ++n)
            sound += audioFrameBytes(planes, 2, 441, 44100);
        QVERIFY(sender.audioPeer);
        sender.sendSound(sound);
        // 20 frames of 441 samples are 8820 samples, or 0.2 s, which makes 9600 at 48 kHz. The
        // range of 9580 to 9602 leaves room for samples the rate conversion still holds back and
        // for rounding.
        QTRY_VERIFY(source->ring()->stats().written >= 9580);
        QVERIFY(source->ring()->stats().written <= 9602);

        // A sender that goes away shows the connecting text until it is back.
        for (QTcpSocket *peer : std::as_const(sender.peers))
            peer->abort();
        QTRY_COMPARE(rig.item(key).statusText, QStringLiteral("OMT 소스에 연결하는 중: %1").arg(sender.url()));
        source.reset();
    }

    // Without libvmx in the folders searched, a connected input wanting pictures says which
    // library is missing and where it was looked for, on the input and in the log; the codec is
    // looked for again once a search setting changes.
    void missingCodecIsNamedOnTheInputAndInTheLog()
    {
        const omt::CodecStatus before = omt::VmxDecoder::codecStatus();
        QVERIFY(!before.ready);
        QCOMPARE(before.library, QStringLiteral("libvmx.so"));
        QCOMPARE(before.folders, QStringList{m_noCodec.path()});
        // An empty error means that no library file was found; a file that is found but cannot be
        // loaded gives a text, as checked further down.
        QVERIFY(before.error.isEmpty());

        // Setting the folders, even to the same value, makes the next use search again and log
        // again. Without this the warning might already have been given in an earlier test. Each
        // ignoreMessage() has to come before its message, and the test fails if the message does
        // not appear.
        omt::VmxDecoder::setSearchFolders({m_noCodec.path()});
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("the VMX codec libvmx.so is not in %1; OMT "
                                                                     "pictures are not decoded")
                                                          .arg(m_noCodec.path())));
        // The input's id differs on each run, hence a pattern; the folder is escaped because a
        // path may contain characters that mean something in one.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^OMT input [-0-9a-f]+: no pictures, the VMX codec "
                                                               "libvmx.so is missing \\(looked in %1\\)$")
                                                    .arg(QRegularExpression::escape(m_noCodec.path()))));
        FakeOmtSender sender;
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Desk"), InputKind::Omt);
        rig.item(key).media.omtSource = sender.url();
        std::unique_ptr<MediaSource> source(createOmtSource(rig.item(key), SourceSetup{rig.context()}, nullptr));
        QTRY_COMPARE(rig.item(key).statusText, missingCodecText());
        source.reset();

        // A file that is not a library is named with the loader's reason.
        QTemporaryDir broken;
        QFile bogus(broken.filePath(QStringLiteral("libvmx.so")));
        QVERIFY(bogus.open(QIODevice::WriteOnly));
        bogus.write("not a library");
        bogus.close();
        // The first folder has no library, so the search goes on to the second and meets the bogus
        // file there.
        omt::VmxDecoder::setSearchFolders({m_noCodec.path(), broken.path()});
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^%1: .+; OMT pictures are not decoded$")
                                                    .arg(QRegularExpression::escape(
                                                        broken.filePath(QStringLiteral("libvmx.so"))))));
        const omt::CodecStatus unusable = omt::VmxDecoder::codecStatus();
        QVERIFY(!unusable.ready);
        QVERIFY2(unusable.error.startsWith(broken.filePath(QStringLiteral("libvmx.so")) + QStringLiteral(": ")),
                 qPrintable(unusable.error));
        // Set back because the broken folder is deleted when this test returns.
        omt::VmxDecoder::setSearchFolders({m_noCodec.path()});
    }

    // A source named as DNS-SD announces it is found through discovery, which browses while
    // the input needs it.
    void sourceFoundByName()
    {
        FakeOmtSender sender;
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        const quint16 port = sender.server.serverPort();
        // The factory must be in place before the source is created, since it is the source's need
        // for the name that starts browsing. The port is captured by value, so the factory does
        // not depend on this function's variables.
        discovery.setBrowserFactory([port](QString *) {
            return std::make_unique<AnnouncingBrowser>(QStringLiteral("FARAWAY (Desk Cam)"), port);
        });
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Desk"), InputKind::Omt);
        rig.item(key).media.omtSource = QStringLiteral("faraway (desk cam)");
        rig.item(key).media.omtAudioOnly = true;
        std::unique_ptr<MediaSource> source(createOmtSource(rig.item(key), SourceSetup{rig.context()}, nullptr));
        // The status becomes empty although the codec is missing, because an input for sound only
        // wants no pictures.
        QTRY_COMPARE(rig.item(key).statusText, QString());
        QCOMPARE(sender.peers.size(), 1); // sound only: one connection, which also carries tally
        QTRY_VERIFY(sender.received.contains(omt::tallyXml({false, false})));
        QVERIFY(!sender.received.contains(QStringLiteral("<OMTSubscribe Video=\"true\" />")));
        // The source goes first, so that it no longer uses discovery when the factory is taken
        // away.
        source.reset();
        discovery.setBrowserFactory(nullptr);
    }

    // The system's DNS-SD client either browses or says why it cannot (no Avahi daemon).
    void dnsSdBrowsingStartsOrSaysWhy()
    {
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        discovery.setBrowserFactory(nullptr);
        // Each acquire() is paired with a release(), also when browsing could not start; the
        // reason is then in status(), and a second attempt has to give the same answer.
        discovery.acquire();
        const QString status = discovery.status();
        QVERIFY2(status.isEmpty() || status.startsWith(QLatin1String("DNS-SD: ")), qPrintable(status));
        discovery.release();
        discovery.acquire(); // browsing again after the last user left
        QCOMPARE(discovery.status(), status);
        discovery.release();
    }

    void increasedBufferAndNoAudioEngine()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Desk"), InputKind::Omt);
        // No sender is started for this address: the ring is there as soon as the source is
        // created, connected or not.
        rig.item(key).media.omtSource = QStringLiteral("omt://127.0.0.1:1");
        rig.item(key).media.omtIncreaseBuffer = true;
        std::unique_ptr<MediaSource> source(createOmtSource(rig.item(key), SourceSetup{rig.context()}, nullptr));
        // Twice the 4800 of a source without the larger buffer.
        QCOMPARE(source->ring()->targetFill(), 9600);
        // Released before the next one is created; the reset() with an argument below would build
        // the new source while the old one still existed.
        source.reset();
        MediaContext silent = rig.context();
        silent.audioEngine = nullptr;
        source.reset(createOmtSource(rig.item(key), SourceSetup{silent}, nullptr));
        QVERIFY(!source->ring());
    }

private:
    // Has to match the source's status text character for character, with the one searched folder
    // filled in.
    QString missingCodecText() const
    {
        return QStringLiteral("OMT 영상 코덱 라이브러리 libvmx.so을(를) 찾을 수 없습니다 (찾아본 폴더: %1). 소리만 받습니다")
            .arg(m_noCodec.path());
    }

    // Must stay empty, since a libvmx.so placed here would be found by the codec search. The
    // folder is deleted together with the test object.
    QTemporaryDir m_noCodec;
};

// The .moc file is included below because a class with Q_OBJECT is defined in this source file;
// without it the class would lack its meta-object code.
VASK_TEST_CLASS(OmtSourceTest)
#include "tst_ndisource_omt.moc"

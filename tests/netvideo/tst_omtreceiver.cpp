#include "common/testmain.h"
#include "omtpeers.h"

#include "netvideo/omtreceiver.h"
#include "netvideo/vmxcodec.h"

#include <QTest>
#include <atomic>

using namespace kelm;
using namespace omttest;

// Each test has its own sender and receiver, so the codec search folders are the only state they
// share.
class OmtReceiverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The stand-in codec built beside this program; restored for the other classes after.
    void initTestCase() { omt::VmxDecoder::setSearchFolders({QStringLiteral(VASK_VMX_STUB_DIR)}); }
    // The search folders belong to the decoder class and not to one receiver, so they would
    // otherwise stay set after these tests.
    void cleanupTestCase() { omt::VmxDecoder::setSearchFolders({}); }

    // The sender's tally reaches the owner only when a lamp changes; every OMTInfo is told,
    // changed or not; both are forgotten at the next start.
    void senderTallyAndInfo()
    {
        FakeSender sender;
        omt::OmtReceiver receiver;
        ReceiverRecord record(receiver);
        omt::ReceiverOptions options;
        options.address = sender.url();
        options.wantAudio = false;
        receiver.start(options);
        QTRY_VERIFY(record.connected);
        const QByteArray program = omt::makeMetadataFrame(omt::tallyXml({false, true}));
        const QByteArray info = omt::makeMetadataFrame(
            QStringLiteral("<OMTInfo ProductName=\"Desk Cam\" Manufacturer=\"Maker\" Version=\"2.0\" />"));
        // The info comes last in one write and serves as a marker: once it is counted, both
        // tallies before it have been handled, and a single recorded tally proves that the
        // repeated one was held back.
        sender.sendToAll(program + program + info);
        QTRY_COMPARE(record.infos, 1);
        // Program packs to 256 and preview to 1, so both lamps together give the 257 expected
        // below.
        QCOMPARE(record.tallies, QList<int>{256});
        // A terminating zero byte, as some senders write, reads the same.
        sender.sendToAll(omt::makeMetadataFrame(omt::tallyXml({true, true}) + QChar(0)) + info);
        // The same info is sent a second time and must be counted again.
        QTRY_COMPARE(record.infos, 2);
        QCOMPARE(record.tallies, (QList<int>{256, 257}));
        QCOMPARE(receiver.senderInfo().productName, QStringLiteral("Desk Cam"));
        QCOMPARE(receiver.senderInfo().manufacturer, QStringLiteral("Maker"));
        QCOMPARE(receiver.senderInfo().version, QStringLiteral("2.0"));
        QVERIFY(receiver.senderTally().preview && receiver.senderTally().program);

        // Starting again without a stop in between must clear the old values before start returns,
        // so they are checked without waiting.
        receiver.start(options);
        QCOMPARE(receiver.senderInfo().productName, QString());
        QVERIFY(!receiver.senderTally().preview && !receiver.senderTally().program);
        receiver.stop();
    }

    // Pictures through the stand-in codec: the picture format by the alpha flags, the preview at
    // the codec's own size (an eighth rounded up), and what the statistics keep of it.
    void picturesAndStatistics_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("format");
        QTest::addColumn<quint32>("pixel");
        // Each row is sent the pixel 0x80302010. Without the alpha flag its alpha is ignored and
        // comes out as FF.
        QTest::addRow("opaque") << 0u << QSize(100, 60) << int(QImage::Format_RGB32) << 0xFF302010u;
        // Straight alpha is multiplied in: with alpha 0x80 the colours 30, 20 and 10 (hex) become
        // 18, 10 and 08, giving 0x80181008.
        QTest::addRow("alpha") << 2u << QSize(100, 60) << int(QImage::Format_ARGB32_Premultiplied)
                                << quint32(qPremultiply(0x80302010u));
        // Flags 2 and 4 together say that the colours are already multiplied, so the pixel must
        // pass unchanged.
        QTest::addRow("premultiplied alpha") << 6u << QSize(100, 60) << int(QImage::Format_ARGB32_Premultiplied)
                                             << 0x80302010u;
        // 100 / 8 = 12.5 and 60 / 8 = 7.5 round up to 13 by 8.
        QTest::addRow("preview") << 8u << QSize(13, 8) << int(QImage::Format_RGB32) << 0xFF302010u;
    }
    void picturesAndStatistics()
    {
        QFETCH(quint32, flags);
        QFETCH(QSize, size);
        QFETCH(int, format);
        QFETCH(quint32, pixel);
        FakeSender sender;
        omt::OmtReceiver receiver;
        ReceiverRecord record(receiver);
        PictureBox box;
        receiver.setVideoHandler([&box](const QImage &picture, const omt::VideoHeader &, qint64) { box.add(picture); });
        omt::ReceiverOptions options;
        options.address = sender.url();
        options.wantAudio = false;
        receiver.start(options);
        QTRY_VERIFY(record.connected);
        // Checked before a frame is sent, so that a codec that did not load fails here and not as
        // a timeout on the picture.
        QVERIFY(receiver.videoCodec().ready);
        sender.sendToAll(videoFrame(100, 60, flags, 0x80302010u));
        QTRY_COMPARE(box.count(), 1);
        const QImage picture = box.last();
        QCOMPARE(picture.size(), size);
        QCOMPARE(int(picture.format()), format);
        // The last pixel of the last row shows that the picture was filled to its end.
        QCOMPARE(reinterpret_cast<const quint32 *>(picture.constScanLine(size.height() - 1))[size.width() - 1], pixel);
        const omt::ReceiverStats stats = receiver.statistics();
        QCOMPARE(stats.videoFrames, quint64(1));
        // The statistics keep the size from the frame header, even for the preview row, whose
        // picture is only 13 by 8.
        QCOMPARE(QSize(stats.width, stats.height), QSize(100, 60));
        QCOMPARE(stats.frameRateN, 30000);
        QCOMPARE(stats.frameRateD, 1001);
        QCOMPARE(stats.hasAlpha, (flags & 2) != 0);
        // The time depends on the machine, so it is only held to a plausible range.
        QVERIFY(stats.decodeMs >= 0 && stats.decodeMs < 1000);
        receiver.stop();
    }

    // Sound frames a peer made up are dropped before anything is sized for them; the frames
    // around them still play.
    void soundFramesOutsideTheLimits_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("samples");
        QTest::addColumn<bool>("played");
        // The rows that play include both ends of the accepted rates, 8000 and 192000; 192001 is
        // the first value above them.
        QTest::addRow("48 kHz") << 48000 << 2 << 480 << true;
        QTest::addRow("lowest rate") << 8000 << 1 << 80 << true;
        QTest::addRow("highest rate") << 192000 << 1 << 1920 << true;
        QTest::addRow("rate 1") << 1 << 1 << 480 << false;
        QTest::addRow("rate above 192 kHz") << 192001 << 1 << 480 << false;
        // 2 channels of 2000000 four-byte samples would need 16000000 bytes, although the rate and
        // channel count are fine by themselves.
        QTest::addRow("planes past the frame cap") << 48000 << 2 << 2000000 << false;
    }
    void soundFramesOutsideTheLimits()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, samples);
        QFETCH(bool, played);
        FakeSender sender;
        omt::OmtReceiver receiver;
        ReceiverRecord record(receiver);
        std::atomic<int> blocks{0};
        receiver.setAudioHandler([&blocks](const float *, int, int, int, qint64) { ++blocks; });
        omt::ReceiverOptions options;
        options.address = sender.url();
        options.wantVideo = false;
        receiver.start(options);
        QTRY_VERIFY(record.connected);
        // Inactive planes only: the header alone says how much would be sized.
        const QByteArray marker = omt::makeMetadataFrame(omt::tallyXml({false, true}));
        // With mask 0 and no payload the frame is tiny on the wire yet still declares its full
        // sample count. The tally behind it marks the point where the sound frame has been dealt
        // with.
        sender.sendToAll(audioFrame(rate, channels, samples, 0, {}) + marker);
        QTRY_COMPARE(record.tallies.size(), 1);
        // No waiting is needed after the marker, which is what makes a count of 0 meaningful for a
        // dropped frame.
        QCOMPARE(blocks.load(), played ? 1 : 0);
        QCOMPARE(receiver.statistics().audioFrames, quint64(played ? 1 : 0));
        receiver.stop();
    }
};

VASK_TEST_CLASS(OmtReceiverTest)
#include "tst_omtreceiver.moc"

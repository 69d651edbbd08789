#include "common/testmain.h"
#include "omtpeers.h"

#include "netvideo/omtreceiver.h"
#include "netvideo/omtsender.h"
#include "netvideo/vmxcodec.h"

#include <QTest>

using namespace kelm;
using namespace omttest;

namespace {

// What a sender signalled, on the test's thread.
class SenderRecord : public QObject
{
public:
    explicit SenderRecord(omt::OmtSender &sender)
    {
        connect(&sender, &omt::OmtSender::connectionsChanged, this, [this](int count) { connections << count; });
        connect(&sender, &omt::OmtSender::tallyChanged, this,
                [this](bool preview, bool program) { tallies << omt::packTally({preview, program}); });
    }
    QList<int> connections;
    QList<int> tallies; // packed
};

struct Wish
{
    bool video;
    bool audio;
    bool preview;
    int quality;
    omt::Tally tally;
};

std::unique_ptr<omt::OmtReceiver> receiverFor(const omt::OmtSender &sender, const Wish &wish)
{
    auto receiver = std::make_unique<omt::OmtReceiver>();
    omt::ReceiverOptions options;
    options.address = QStringLiteral("omt://127.0.0.1:%1").arg(sender.port());
    options.wantVideo = wish.video;
    options.wantAudio = wish.audio;
    options.lowBandwidth = wish.preview;
    options.quality = wish.quality;
    receiver->setTally(omt::packTally(wish.tally));
    receiver->start(options);
    return receiver;
}

// Loopback only, in this helper's own port range.
void startOnLoopback(omt::OmtSender &sender)
{
    sender.setName(QStringLiteral("Test Out"));
    sender.setSenderInfo({QStringLiteral("Switcher"), QStringLiteral("Maker"), QStringLiteral("1.0")});
    sender.setListenAddress(QHostAddress::LocalHost);
    sender.setPortRange(55200, 55299);
    sender.setPublished(false);
    QString error;
    QVERIFY2(sender.start(&error), qPrintable(error));
    QVERIFY(sender.port() >= 55200 && sender.port() <= 55299);
}

} // namespace

class OmtSenderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The receivers that want pictures find the stand-in codec built beside this program.
    void initTestCase() { omt::VmxDecoder::setSearchFolders({QStringLiteral(VASK_VMX_STUB_DIR)}); }
    void cleanupTestCase() { omt::VmxDecoder::setSearchFolders({}); }

    // Two video receivers, one on program and one on preview, and one that wants sound only: the
    // counts, the highest quality among video subscribers and the combined tally, which every
    // receiver hears; when the program one goes, program goes off for the others.
    void recountAndCombinedTally()
    {
        omt::OmtSender sender;
        SenderRecord record(sender);
        startOnLoopback(sender);
        auto onProgram = receiverFor(sender, {true, false, false, 100, {false, true}});
        auto onPreview = receiverFor(sender, {true, false, true, 1, {true, false}});
        auto soundOnly = receiverFor(sender, {false, true, true, 50, {false, false}});
        ReceiverRecord previewRecord(*onPreview);
        ReceiverRecord soundRecord(*soundOnly);
        QTRY_COMPARE(sender.connections(), 3);
        QTRY_VERIFY(sender.tally().preview && sender.tally().program);
        QCOMPARE(sender.videoSubscribers(), 2);
        QCOMPARE(sender.audioSubscribers(), 1);
        QCOMPARE(sender.previewSubscribers(), 1);
        QCOMPARE(sender.highestQuality(), 100);
        QTRY_VERIFY(!soundRecord.tallies.isEmpty() && soundRecord.tallies.constLast() == 257);
        QTRY_COMPARE(soundRecord.infos, 1);
        QCOMPARE(soundOnly->senderInfo().productName, QStringLiteral("Switcher"));

        onProgram.reset();
        QTRY_COMPARE(sender.connections(), 2);
        QTRY_VERIFY(!record.tallies.isEmpty() && record.tallies.constLast() == 1);
        QTRY_VERIFY(!previewRecord.tallies.isEmpty() && previewRecord.tallies.constLast() == 1);
        QVERIFY(onPreview->senderTally().preview && !onPreview->senderTally().program);
        QCOMPARE(sender.highestQuality(), 1);
        QCOMPARE(sender.videoSubscribers(), 1);

        // A later wish of a receiver changes the sum.
        onPreview->setTally(omt::packTally({false, true}));
        QTRY_VERIFY(!sender.tally().preview && sender.tally().program);
        QTRY_VERIFY(!record.tallies.isEmpty() && record.tallies.constLast() == 256);
        onPreview->setQuality(100);
        QTRY_COMPARE(sender.highestQuality(), 100);
        sender.stop();
    }

    // Stopping with receivers: no connections and no tally are left, and both are told.
    void stopWithReceivers()
    {
        omt::OmtSender sender;
        SenderRecord record(sender);
        startOnLoopback(sender);
        auto one = receiverFor(sender, {true, true, false, 0, {false, true}});
        ReceiverRecord oneRecord(*one);
        QTRY_COMPARE(sender.connections(), 2);
        QTRY_VERIFY(sender.tally().program);
        QTRY_VERIFY(oneRecord.connected);
        sender.stop();
        QTRY_VERIFY(!record.connections.isEmpty() && record.connections.constLast() == 0);
        QTRY_VERIFY(!record.tallies.isEmpty() && record.tallies.constLast() == 0);
        QCOMPARE(sender.connections(), 0);
        QCOMPARE(sender.videoSubscribers(), 0);
        QVERIFY(!sender.tally().program && !sender.isRunning());
        QTRY_VERIFY(!oneRecord.connected);
        sender.stop(); // a second stop is harmless
    }

    // A port range with nothing free says so.
    void noFreePort()
    {
        omt::OmtSender first;
        startOnLoopback(first);
        omt::OmtSender second;
        second.setListenAddress(QHostAddress::LocalHost);
        second.setPortRange(first.port(), first.port());
        second.setPublished(false);
        QString error;
        QVERIFY(!second.start(&error));
        QVERIFY2(error.startsWith(QStringLiteral("no free port from %1 to %1").arg(first.port())), qPrintable(error));
        QVERIFY(!second.isRunning());
    }
};

VASK_TEST_CLASS(OmtSenderTest)
#include "tst_omtsender.moc"

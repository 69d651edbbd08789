/*
 * Tests discovery, sending and receiving over OMT against a real avahi-daemon that runs in its own
 * network namespace on a private system bus. Setup starts the daemons and points
 * DBUS_SYSTEM_BUS_ADDRESS at their bus, so the code in this process and the avahi-publish children
 * talk to the same daemon; cleanup stops them and puts the variable back. The tests share that
 * daemon and use different source names. Announcements arrive asynchronously, so the tests poll
 * for a state with a time limit instead of checking it once.
 */
#include "common/testmain.h"
#include "omtpeers.h"

#include "netvideo/omtdiscovery.h"
#include "netvideo/omtreceiver.h"
#include "netvideo/omtsender.h"
#include "netvideo/vmxcodec.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cmath>
#include <numbers>
#include <unistd.h>

using namespace kelm;
using namespace omttest;

namespace {

// An upper limit only: the waits end as soon as their condition holds, so a large value costs time
// just when a test fails.
constexpr int kAnnounceMs = 15000;




// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray dataFile(const char *name)
{
    QFile file(QStringLiteral(VASK_TEST_DATA "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure too, since the number of bytes written must match.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The entry of that name, case ignored, or a default one when it is absent. Callers test for an
// empty name to see that a source has left the list.
omt::OmtSourceInfo listed(const QString &name)
{
    for (const omt::OmtSourceInfo &source : omt::OmtDiscovery::instance().sources()) {
        if (source.name.compare(name, Qt::CaseInsensitive) == 0)
            return source;
    }
    return {};
}

// A 1 kHz tone in one FPA1 frame: 480 samples of two channels at 48 kHz.
QByteArray toneFrame()
{
    // The planes follow one another, not interleaved: 2 channels of 480 four-byte floats make 3840
    // bytes. At 48 samples a period each plane holds ten whole periods, or 10 ms.
    QByteArray payload;
    for (int channel = 0; channel < 2; ++channel) {
        for (int i = 0; i < 480; ++i) {
            const float value = float(0.25 * std::sin(2 * std::numbers::pi * 1000 * i / 48000.0));
            payload.append(reinterpret_cast<const char *>(&value), 4);
        }
    }
    // Both mask bits are set because the payload carries both planes.
    return audioFrame(48000, 2, 480, 0b11, payload);
}

} // namespace

class OmtAvahiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here skips the tests of the class, but cleanupTestCase still runs, which is why
        // it looks at m_started first.
        if (geteuid() != 0)
            QSKIP("the DNS-SD test makes a network namespace and runs avahi-daemon in it, which needs root");
        // The sbin folders are searched as well because the PATH of the caller may leave them out.
        for (const char *tool : {"avahi-daemon", "avahi-publish", "dbus-daemon", "unshare", "ip"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()
                && QStandardPaths::findExecutable(QString::fromLatin1(tool), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                       .isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (tools/packages.txt: avahi-daemon, avahi-utils)")
                                     .arg(QString::fromLatin1(tool))));
        }
        QVERIFY(m_folder.isValid());
        const QString dir = m_folder.path();
        // A DNS-SD daemon of the test's own (data/dnssd-daemons.sh): a network namespace with one
        // veth link, a private system bus on a socket in the test's folder, avahi-daemon on it.
        QVERIFY(writeFile(dir + QStringLiteral("/bus.conf"), QString::fromUtf8(dataFile("dnssd-bus.conf")).arg(dir).toUtf8()));
        QVERIFY(writeFile(dir + QStringLiteral("/avahi.conf"), dataFile("dnssd-avahi.conf")));
        // The old value and whether there was one are both kept, so that cleanup can tell a
        // variable that was empty from one that was not set.
        m_oldBus = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        m_started = true;
        m_hadBus = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS");
        m_bus = "unix:path=" + QFile::encodeName(dir) + "/bus";
        // Must come before the environment is copied below, so that the children inherit the
        // private bus, and before this process first asks for a service browser.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_bus);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), environment.value(QStringLiteral("PATH")) + QStringLiteral(":/usr/sbin:/sbin"));
        m_daemons.setProcessEnvironment(environment);
        m_daemons.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Only the shell and its children enter the new network namespace. The bus is a socket
        // with a path in the file system, which network namespaces do not separate, so this
        // process still reaches it.
        m_daemons.start(QStringLiteral("unshare"), {QStringLiteral("-n"), QStringLiteral("sh"), QStringLiteral(VASK_TEST_DATA "/dnssd-daemons.sh"), dir});
        QVERIFY(m_daemons.waitForStarted());
        // From here on there is a child to stop, even if a later check in this function fails.
        m_ready = true;
        QByteArray said;
        // The output is gathered over the tries, since the word may arrive in pieces.
        QTRY_VERIFY_WITH_TIMEOUT((said += m_daemons.readAllStandardOutput()).contains("ready"), 10000);
        // The daemon answers once it has taken its name on the bus.
        QString error;
        // Each try makes a new browser and drops it again; only the success of browse counts.
        QTRY_VERIFY_WITH_TIMEOUT(omt::createServiceBrowser(nullptr)->browse(QStringLiteral("_omt._tcp"), {}, &error), 10000);
        omt::VmxDecoder::setSearchFolders({QStringLiteral(VASK_VMX_STUB_DIR)});
        omt::OmtDiscovery::instance().setBrowserFactory({});
    }

    void cleanupTestCase()
    {
        // Setup was skipped or failed before it changed anything, so there is nothing to undo.
        if (!m_started)
            return;
        omt::VmxDecoder::setSearchFolders({});
        omt::OmtDiscovery::instance().setBrowserFactory({});
        if (m_ready) {
            // The child sees the end of its standard input and gets five seconds to finish before
            // it is killed.
            m_daemons.closeWriteChannel();
            if (!m_daemons.waitForFinished(5000))
                m_daemons.kill();
        }
        if (m_hadBus)
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_oldBus);
        else
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    }

    // As an operator meets it: a sender announced with avahi-publish under this computer's
    // name is listed and found, an input of that name connects to it on loopback, shows its
    // picture, plays its tone, hears its tally and product, and sends its own tally; when the
    // announcement ends the source leaves the list.
    void announcedSourceIsReceived()
    {
        FakeSender sender;
        const QString name = omt::localMachineName() + QStringLiteral(" (Cam 1)");
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        discovery.acquire();
        // A failed check returns from the function at once; the guard pairs the acquire with a
        // release on that path too.
        const auto release = qScopeGuard([&discovery] { discovery.release(); });
        QProcess publisher;
        publisher.setProcessEnvironment(m_daemons.processEnvironment());
        publisher.start(QStringLiteral("avahi-publish"),
                        {QStringLiteral("-s"), name, QStringLiteral("_omt._tcp"), QString::number(sender.port())});
        QVERIFY(publisher.waitForStarted());
        // Waits for the port, not just the name, because a source can be listed before it is
        // resolved.
        QTRY_VERIFY_WITH_TIMEOUT(listed(name).port == sender.port(), kAnnounceMs);
        omt::OmtSourceInfo found;
        QVERIFY(discovery.find(name, &found));
        QVERIFY(!found.addresses.isEmpty());

        omt::OmtReceiver receiver;
        ReceiverRecord record(receiver);
        PictureBox box;
        // The handlers run on the receiver's worker, so the count is atomic and PictureBox locks
        // its list.
        std::atomic<int> blocks{0};
        receiver.setVideoHandler([&box](const QImage &picture, const omt::VideoHeader &, qint64) { box.add(picture); });
        receiver.setAudioHandler([&blocks](const float *, int channels, int, int rate, qint64) {
            if (channels == 2 && rate == 48000)
                ++blocks;
        });
        receiver.setTally(omt::packTally({false, true}));
        omt::ReceiverOptions options;
        // The name is given instead of a URL, so the receiver has to find the port through
        // discovery.
        options.address = name;
        receiver.start(options);
        QTRY_VERIFY_WITH_TIMEOUT(record.connected, 10000);
        QCOMPARE(receiver.senderText(), QStringLiteral("127.0.0.1:%1").arg(sender.port()));
        QTRY_VERIFY(sender.received.contains(omt::tallyXml({false, true})));
        const QByteArray info = omt::makeMetadataFrame(
            omt::senderInfoXml({QStringLiteral("Test Sender"), QStringLiteral("Maker"), QStringLiteral("3")}));
        sender.sendToThoseWho(QStringLiteral("<OMTSubscribe Metadata=\"true\" />"),
                              info + omt::makeMetadataFrame(omt::tallyXml({true, false})));
        // One colour fills the picture, and the check below reads its last pixel, (63, 31) of 64
        // by 32.
        sender.sendToThoseWho(QStringLiteral("<OMTSubscribe Video=\"true\" />"), videoFrame(64, 32, 0, 0xFF0080FFu));
        sender.sendToThoseWho(QStringLiteral("<OMTSubscribe Audio=\"true\" />"), toneFrame());
        QTRY_COMPARE(box.count(), 1);
        QCOMPARE(box.last().pixel(63, 31), 0xFF0080FFu);
        QTRY_VERIFY(blocks.load() >= 1);
        // Preview alone packs to 1; program alone would be 256.
        QTRY_COMPARE(record.tallies, QList<int>{1});
        QTRY_COMPARE(record.infos, 1);
        QCOMPARE(receiver.senderInfo().productName, QStringLiteral("Test Sender"));
        receiver.stop();

        // The announcement lasts only as long as the avahi-publish process does.
        publisher.terminate();
        QVERIFY(publisher.waitForFinished(5000));
        QTRY_VERIFY_WITH_TIMEOUT(listed(name).name.isEmpty(), kAnnounceMs);
    }

    // A sender of this process registers through DNS-SD: the browse hears it back and the list
    // marks it as ours; after stop it is gone from both.
    void senderRegistersItsSource()
    {
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        discovery.acquire();
        const auto release = qScopeGuard([&discovery] { discovery.release(); });
        omt::OmtSender sender;
        sender.setName(QStringLiteral("Avahi Out"));
        sender.setListenAddress(QHostAddress::LocalHost);
        sender.setPortRange(55200, 55299);
        QString error;
        QVERIFY2(sender.start(&error), qPrintable(error));
        const QString name = omt::localMachineName() + QStringLiteral(" (Avahi Out)");
        // The mark is set only once the announced entry is usable and listed in place of the
        // published one, so this proves the round trip through the daemon and not merely the local
        // publication.
        QTRY_VERIFY_WITH_TIMEOUT(listed(name).ownPublished, kAnnounceMs);
        QCOMPARE(listed(name).port, quint16(sender.port()));
        sender.stop();
        QTRY_VERIFY_WITH_TIMEOUT(listed(name).name.isEmpty(), kAnnounceMs);
    }

    // A refresh browses again, so that every present instance is announced anew.
    void refreshAnnouncesAgain()
    {
        QProcess publisher;
        publisher.setProcessEnvironment(m_daemons.processEnvironment());
        // Nothing has to listen on this port, since the test never connects to it.
        publisher.start(QStringLiteral("avahi-publish"), {QStringLiteral("-s"), QStringLiteral("ELSEWHERE (Refresh)"),
                                                           QStringLiteral("_omt._tcp"), QStringLiteral("55299")});
        QVERIFY(publisher.waitForStarted());
        std::unique_ptr<omt::ServiceBrowser> browser = omt::createServiceBrowser(nullptr);
        std::atomic<int> heard{0};
        omt::ServiceBrowser::Callbacks callbacks;
        callbacks.serviceChanged = [&heard](const QString &name, bool removed) {
            // Removals are left out, so that the count grows only when the instance is announced.
            if (name == QLatin1String("ELSEWHERE (Refresh)") && !removed)
                ++heard;
        };
        QString error;
        QVERIFY2(browser->browse(QStringLiteral("_omt._tcp"), callbacks, &error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(heard.load() >= 1, kAnnounceMs);
        // The first browse may report the instance more than once, for instance per interface, so
        // the refresh is measured against the count so far and not against 1.
        const int before = heard.load();
        QVERIFY(browser->refresh());
        QTRY_VERIFY_WITH_TIMEOUT(heard.load() > before, kAnnounceMs);
        // The browser was declared before the counter and would outlive it, so it goes first,
        // while its callback can still write there.
        browser.reset();
        publisher.terminate();
        publisher.waitForFinished(5000);
    }

private:
    // Holds both configuration files and the bus socket. Declared before m_daemons, so it is
    // removed after the process object is gone.
    QTemporaryDir m_folder;
    // Its environment is also handed to the avahi-publish processes, which puts them on the same
    // bus.
    QProcess m_daemons;
    QByteArray m_bus;
    // Has a meaning only when m_hadBus is true.
    QByteArray m_oldBus;
    bool m_hadBus = false;
    bool m_started = false; // the bus address is ours
    bool m_ready = false;   // the daemons run
};

VASK_TEST_CLASS(OmtAvahiTest)
#include "tst_omtavahi.moc"

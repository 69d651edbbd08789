/*
 * Drives the shared OmtDiscovery instance by hand: the tests call its service callbacks as a
 * DNS-SD browser would, while a recording browser logs what discovery registers and withdraws. The
 * instance outlives each test, so tests remove the names they announced and count from what was
 * there before. The last test drops the recording browser and points the system bus at a missing
 * socket to see the failure text.
 */
#include "common/testmain.h"

#include "netvideo/omtdiscovery.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

namespace {

// DNS-SD that records what discovery asks of it.
struct BrowserLog
{
    // Handles as registerService returned them, in the order they were withdrawn.
    QList<int> unregistered;
    QStringList registered; // name:port
};

// Browsing succeeds but never calls back, so sources appear only when a test announces them. The
// log is a reference because discovery owns the browser while the test reads the log.
class RecordingBrowser : public omt::ServiceBrowser
{
public:
    explicit RecordingBrowser(BrowserLog &log) : m_log(log) {}
    bool browse(const QString &, Callbacks, QString *) override { return true; }
    void resolve(const QString &) override {}
    void stopBrowse() override {}
    int registerService(const QString &name, const QString &type, int port, const QMap<QString, QString> &,
                        RegisterDone done) override
    {
        m_log.registered << QStringLiteral("%1.%2:%3").arg(name, type).arg(port);
        // Success is reported before the handle has been returned, so discovery hears the outcome
        // inside its own call.
        done(true, {});
        // The entry is already in the list, so the first handle is 40 + 1 = 41, the value the
        // merge test expects back.
        return 40 + int(m_log.registered.size());
    }
    void unregisterService(int handle) override { m_log.unregistered << handle; }

private:
    BrowserLog &m_log;
};

omt::OmtSourceInfo sourceOf(const QList<omt::OmtSourceInfo> &sources, const QString &name)
{
    for (const omt::OmtSourceInfo &source : sources) {
        if (source.name.compare(name, Qt::CaseInsensitive) == 0)
            return source;
    }
    // An empty name tells the caller that the source is not listed.
    return {};
}

} // namespace

class OmtDiscoveryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Assigned in place, so a browser made earlier still refers to a living log; handles start
        // at 41 again.
        m_log = BrowserLog{};
        omt::OmtDiscovery::instance().setBrowserFactory(
            [this](QString *) { return std::make_unique<RecordingBrowser>(m_log); });
    }
    void cleanupTestCase() { omt::OmtDiscovery::instance().setBrowserFactory({}); }

    // A published source stands in for an announced one of its name until that one is usable,
    // then the announced one is listed, marked as ours; lookups take the published one first;
    // unpublishing withdraws the registration and tells the list's users.
    void publishedSourcesMerge()
    {
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        const QString name = QStringLiteral("HERE (Merge Out)");
        discovery.onServiceChanged(name, false); // announced, not resolved
        omt::OmtSourceInfo own;
        own.name = name;
        own.port = 7000;
        own.addresses << QHostAddress(QHostAddress::LocalHost);
        QSignalSpy changed(&discovery, &omt::OmtDiscovery::sourcesChanged);
        const quint32 id = discovery.publish(own);
        QVERIFY(id > 0);
        QCOMPARE(m_log.registered, QStringList{QStringLiteral("HERE (Merge Out)._omt._tcp:7000")});
        QCOMPARE(changed.size(), 1);
        // The announced entry has no port yet, so the published 7000 shows. The machine name was
        // not set above: it comes from the part of the name before the bracket.
        omt::OmtSourceInfo listed = sourceOf(discovery.sources(), name);
        QCOMPARE(listed.port, quint16(7000));
        QCOMPARE(listed.machineName, QStringLiteral("HERE"));
        QVERIFY(!listed.ownPublished);

        // The lower case name must still meet the entry announced as HERE, since names match
        // without regard to case.
        discovery.onServiceResolved(name.toLower(), QStringLiteral("here.local"), 6400,
                                    {QHostAddress(QStringLiteral("10.0.0.9"))}, {});
        listed = sourceOf(discovery.sources(), name);
        QCOMPARE(listed.port, quint16(6400));
        QVERIFY(listed.ownPublished);
        omt::OmtSourceInfo found;
        QVERIFY(discovery.find(name, &found));
        // The list shows the announced 6400 by now, yet a lookup still gets the published port.
        QCOMPARE(found.port, quint16(7000));

        changed.clear();
        discovery.unpublish(id);
        QCOMPARE(m_log.unregistered, QList<int>{41});
        // The signal is waited for, so it may also arrive through the event loop.
        QTRY_COMPARE(changed.size(), 1);
        QVERIFY(discovery.find(name, &found));
        QCOMPARE(found.port, quint16(6400));
        QVERIFY(!sourceOf(discovery.sources(), name).ownPublished);
        discovery.unpublish(id); // once only
        QCOMPARE(m_log.unregistered.size(), 1);
        // Takes the announced entry away so that the next test does not find it.
        discovery.onServiceChanged(name, true);
    }

    // A flood of names from the network stops at 512 known sources; those known still change,
    // and room made by a removal is taken again.
    void knownSourcesAreBounded()
    {
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        const qsizetype before = discovery.sources().size();
        QVERIFY(before < 512);
        const auto floodName = [](int i) { return QStringLiteral("FLOOD (%1)").arg(i); };
        for (int i = 0; i < 600; ++i)
            discovery.onServiceChanged(floodName(i), false);
        QCOMPARE(discovery.sources().size(), 512);
        // The flood fills the places left: with 2 sources known before, names 0 to 509 fit and 509
        // = 511 - 2 is the last one kept.
        const int lastKept = int(511 - before);
        // A resolve for an unknown name must not get round the limit, so the list stays full and
        // the lookup fails.
        discovery.onServiceResolved(floodName(600), QStringLiteral("x.local"), 6400, {QHostAddress::LocalHost}, {});
        QVERIFY(!discovery.find(floodName(600), nullptr));
        discovery.onServiceResolved(floodName(lastKept), QStringLiteral("x.local"), 6400, {QHostAddress::LocalHost}, {});
        QVERIFY(discovery.find(floodName(lastKept), nullptr));
        discovery.onServiceChanged(floodName(0), true);
        discovery.onServiceChanged(floodName(601), false);
        QVERIFY(!sourceOf(discovery.sources(), floodName(601)).name.isEmpty());
        // Covers names that were never taken in as well; removing those changes nothing.
        for (int i = 0; i < 602; ++i)
            discovery.onServiceChanged(floodName(i), true);
        QCOMPARE(discovery.sources().size(), before);
    }

    // Without a DNS-SD daemon to talk to, the status says why in the words the OMT page shows.
    void withoutTheDaemon()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const bool had = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS");
        const QByteArray old = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        // The folder is new and empty, so no socket exists at this path.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + QFile::encodeName(folder.path()) + "/none");
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        discovery.setBrowserFactory({});
        discovery.acquire();
        const QString status = discovery.status();
        discovery.release();
        // Restored before the check below, which returns on failure and would leave later tests
        // with the wrong bus.
        if (had)
            qputenv("DBUS_SYSTEM_BUS_ADDRESS", old);
        else
            qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        // Only the prefix is fixed; the reason after it is printed if the check fails.
        QVERIFY2(status.startsWith(QStringLiteral("DNS-SD: ")), qPrintable(status));
    }

private:
    BrowserLog m_log;
};

VASK_TEST_CLASS(OmtDiscoveryTest)
#include "tst_omtdiscovery.moc"

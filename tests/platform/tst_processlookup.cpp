// Process trees, executable names and the list of programs that play sound, from hand-made
// tables and from this very process; the summing of monitor streams from hand-made fragments.
#include "common/testmain.h"

#include "platform/loopbackmix.h"
#include "platform/processlookup.h"
#include "platform/pulseapplications.h"
#include "platform/pulseclient.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace kelm::platform;

namespace {

// The kernel's process ids stay below 2^22 (its largest pid_max).
constexpr quint32 kNoSuchProcess = (1u << 22) + 7;

// 1 init; 100 browser main under 1, 101/102 its children, 103 a grandchild; 200 a helper of
// another name under 100; 300 us, 301 a program we started, 302 its child; 400 a loop.
ProcessTable sampleTable()
{
    ProcessTable t;
    const struct
    {
        quint32 id, parent;
        const char *name;
    } rows[] = {{1, 0, "init"},          {100, 1, "browser"},    {101, 100, "browser"}, {102, 100, "Browser"},
                {103, 102, "browser"},   {200, 100, "helper"},   {300, 1, "vask"},      {301, 300, "player"},
                {302, 301, "player"},    {400, 400, "looping"}};
    for (const auto &r : rows) {
        t.parents.insert(r.id, r.parent);
        t.names.insert(r.id, QString::fromLatin1(r.name));
    }
    return t;
}

PulseSinkInput stream(quint32 pid, const QString &binary, const QString &name = QString())
{
    PulseSinkInput s;
    s.processId = pid;
    s.binary = binary;
    s.name = name;
    return s;
}

std::vector<float> constant(int frames, float value)
{
    return std::vector<float>(size_t(frames) * 2, value);
}

} // namespace

class ProcessLookupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tree_root_data()
    {
        QTest::addColumn<quint32>("process");
        QTest::addColumn<quint32>("root");
        QTest::addRow("browser child") << 101u << 100u;
        QTest::addRow("child in other letter case") << 102u << 100u;
        QTest::addRow("grandchild") << 103u << 100u;
        QTest::addRow("helper of another name") << 200u << 200u;
        QTest::addRow("main process") << 100u << 100u;
        QTest::addRow("own parent") << 400u << 400u;
        QTest::addRow("unknown") << 999u << 999u;
    }

    void tree_root()
    {
        QFETCH(quint32, process);
        QFETCH(quint32, root);
        QCOMPARE(sampleTable().treeRoot(process), root);
    }

    void in_tree_data()
    {
        QTest::addColumn<quint32>("process");
        QTest::addColumn<quint32>("root");
        QTest::addColumn<bool>("inside");
        QTest::addRow("itself") << 300u << 300u << true;
        QTest::addRow("child") << 301u << 300u << true;
        QTest::addRow("grandchild") << 302u << 300u << true;
        QTest::addRow("other tree") << 101u << 300u << false;
        QTest::addRow("parent is not inside") << 300u << 301u << false;
        QTest::addRow("loop ends") << 400u << 300u << false;
    }

    void in_tree()
    {
        QFETCH(quint32, process);
        QFETCH(quint32, root);
        QFETCH(bool, inside);
        QCOMPARE(sampleTable().inTree(process, root), inside);
    }

    void this_process_from_proc()
    {
        const quint32 own = currentProcessId();
        const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QCOMPARE(processExeName(own), exe);
        QCOMPARE(processExeName(0), QString());
        QCOMPARE(processExeName(-5), QString());
        const ProcessTable table = ProcessTable::snapshot();
        QCOMPARE(table.names.value(own), exe);
        QVERIFY(table.parents.value(own) != 0);
        QVERIFY(processInTree(own, own));
        QVERIFY(processInTree(own, 1));
        QVERIFY(!processInTree(1, own));
        // Our parent runs another program, so the tree of our name starts with us.
        QCOMPARE(findProcessTreeRoot(exe.toUpper()), own);
        QCOMPARE(findProcessTreeRoot(QString()), 0u);
        QCOMPARE(findProcessTreeRoot(QStringLiteral("no-such-program-here")), 0u);
    }

    void ended_process_has_no_name()
    {
        QProcess child;
        child.start(QStringLiteral("true"));
        QVERIFY(child.waitForFinished(5000));
        const qint64 pid = child.processId() > 0 ? child.processId() : 0;
        QCOMPARE(processExeName(pid), QString());
    }

    void child_is_in_our_tree()
    {
        QProcess child;
        child.start(QStringLiteral("sleep"), {QStringLiteral("5")});
        QVERIFY(child.waitForStarted(5000));
        const auto pid = quint32(child.processId());
        QCOMPARE(processExeName(pid), QStringLiteral("sleep"));
        QVERIFY(processInTree(pid, currentProcessId()));
        QVERIFY(ProcessTable::snapshot().inTree(pid, currentProcessId()));
        child.kill();
        child.waitForFinished(5000);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addRow("name alone") << "player" << "" << "player";
        QTest::addRow("with title") << "firefox" << "Firefox" << "firefox - Firefox";
        QTest::addRow(".exe dropped") << "obs.exe" << "" << "obs";
        QTest::addRow(".EXE dropped") << "APP.EXE" << "Song" << "APP - Song";
        QTest::addRow("exe inside kept") << "exe.exeplayer" << "" << "exe.exeplayer";
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, label);
        AudioApplication app;
        app.name = name;
        app.title = title;
        QCOMPARE(app.label(), label);
    }

    void applications_one_per_tree()
    {
        const ProcessTable table = sampleTable();
        const QList<AudioApplication> apps = audioApplicationsOf(
            {stream(101, QStringLiteral("browser"), QStringLiteral("Browser")),
             stream(103, QStringLiteral("browser"), QStringLiteral("Browser")),
             stream(102, QStringLiteral("browser"), QStringLiteral("Browser")),
             stream(200, QStringLiteral("helper"), QStringLiteral("helper")),
             stream(302, QStringLiteral("player"), QStringLiteral("Started by us")),
             stream(300, QStringLiteral("vask"), QStringLiteral("Our output")),
             stream(0, QStringLiteral("remote"), QStringLiteral("No process")),
             // Above the largest id the kernel hands out, so no live process can answer for it.
             stream(kNoSuchProcess, QStringLiteral("gone"), QStringLiteral("Gone away"))},
            table, 300);
        QStringList labels;
        for (const AudioApplication &a : apps)
            labels << a.label();
        // The browser once, under its main process; our own tree and id-less streams left out;
        // a title equal to the name says nothing; a process missing from the table keeps the
        // binary its client named.
        QCOMPARE(labels, (QStringList{QStringLiteral("browser"), QStringLiteral("gone - Gone away"), QStringLiteral("helper")}));
        QCOMPARE(apps[0].processId, 100u);
        QCOMPARE(apps[0].name, QStringLiteral("browser"));
        QCOMPARE(apps[0].title, QString());
        QCOMPARE(apps[1].processId, kNoSuchProcess);
        QCOMPARE(apps[2].processId, 200u);
    }

    // One stream passes straight through in blocks; two are summed; a paused one holds the
    // other back by no more than the lead.
    void mix_sums_streams()
    {
        LoopbackMix mix;
        std::vector<float> out;
        int blocks = 0;
        const LoopbackMix::Deliver deliver = [&](const float *frames, int count) {
            ++blocks;
            out.assign(frames, frames + 2 * count);
        };
        mix.addStream(1);
        mix.push(1, constant(300, 0.25f).data(), 300, deliver);
        QCOMPARE(blocks, 0);
        mix.push(1, constant(300, 0.25f).data(), 300, deliver);
        QCOMPARE(blocks, 1);
        QCOMPARE(out.size(), size_t(2 * LoopbackMix::kBlockFrames));
        QCOMPARE(out.front(), 0.25f);

        mix.addStream(2);
        mix.push(2, constant(480, 0.5f).data(), 480, deliver);
        QCOMPARE(blocks, 1); // stream 1 holds 120 frames: it is waited for
        mix.push(1, constant(360, 0.25f).data(), 360, deliver);
        QCOMPARE(blocks, 2);
        QCOMPARE(out.front(), 0.75f);
        QCOMPARE(out.back(), 0.75f);

        // Stream 1 pauses: stream 2 runs ahead by the lead, then goes on alone.
        mix.push(2, constant(480 * LoopbackMix::kLeadBlocks - 1, 0.5f).data(), 480 * LoopbackMix::kLeadBlocks - 1,
                 deliver);
        QCOMPARE(blocks, 2);
        mix.push(2, constant(1, 0.5f).data(), 1, deliver);
        QCOMPARE(blocks, 3);
        QCOMPARE(out.front(), 0.5f);

        // A hole in a stream is silence; a removed stream is no longer summed or waited for.
        mix.removeStream(1);
        mix.push(2, nullptr, 480, deliver);
        QCOMPARE(blocks, 6);
        QCOMPARE(out.back(), 0.0f);
        mix.push(7, constant(480, 1.0f).data(), 480, deliver); // never added: ignored
        QCOMPARE(blocks, 6);
    }
};

VASK_TEST_CLASS(ProcessLookupTest)

#include "tst_processlookup.moc"

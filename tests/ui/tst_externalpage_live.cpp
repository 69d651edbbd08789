// A virtual output device set up on the external output page runs once started: another mapping
// of its owner-only shared-memory block reads the picture size the page set and sees frames.
#include "common/machinelock.h"
#include "common/testmain.h"
#include "media/outputs/sharedmemoryoutput.h"
#include "outputpageslive.h"
#include "ui/callenginefunction.h"
#include "ui/output/externalsettingspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kelm;
using outputpageslivetest::LiveRig;
using ui::callEngineFunction;

namespace externalpagelivetest {

// Another program's view of a block: a read-only mapping of its file.
class BlockReader
{
public:
    explicit BlockReader(const QString &name) : m_file(QStringLiteral("/dev/shm/") + name)
    {
        if (m_file.open(QIODevice::ReadOnly))
            m_data = m_file.map(0, m_file.size());
    }
    bool isOpen() const { return m_data != nullptr; }
    template<typename T>
    T read(int offset) const
    {
        T value;
        std::memcpy(&value, m_data + offset, sizeof value);
        return value;
    }

private:
    QFile m_file;
    uchar *m_data = nullptr;
};

} // namespace externalpagelivetest

using externalpagelivetest::BlockReader;

class ExternalSettingsPageLiveTest : public QObject
{
    Q_OBJECT

    // The shared-memory blocks are the machine's: one class at a time uses them.
    vasktest::MachineLock m_sharedBlocks{QStringLiteral("shared-memory-outputs")};
    // Block 4 only: blocks 1 to 3 may belong to a running program.
    const QString m_name = media::externalMemoryName(4);

private Q_SLOTS:
    void init() { shm_unlink(("/" + m_name).toLatin1().constData()); }
    void cleanup() { shm_unlink(("/" + m_name).toLatin1().constData()); }

    void virtualDeviceSetOnThePageIsRead()
    {
        LiveRig rig;
        auto *page = new ui::ExternalSettingsPage(&rig.engine(), &rig.settingsDialog);
        rig.settingsDialog.show();
        auto *virtualDevice = page->findChild<QCheckBox *>(QStringLiteral("externalVirtualDevice"));
        QVERIFY(virtualDevice->isChecked()); // the first output's device is on by default
        virtualDevice->setChecked(false);
        page->findChild<QPushButton *>(QStringLiteral("externalSelector4"))->click();
        QVERIFY(!virtualDevice->isChecked());
        virtualDevice->setChecked(true);
        page->findChild<QCheckBox *>(QStringLiteral("externalUseStreaming"))->setChecked(false);
        page->findChild<QComboBox *>(QStringLiteral("externalVirtualSize"))->setCurrentText(QStringLiteral("320x240"));
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("externalInfo"))->text().contains(QStringLiteral("\"VASK_External4\"")));
        rig.settingsDialog.accept();
        QTRY_VERIFY(rig.engine().settings().outputs.external[3].virtualDevice);
        QVERIFY(!rig.engine().settings().outputs.external[0].virtualDevice);
        QCOMPARE(Settings::load().outputs.external[3].virtualSize, QStringLiteral("320x240"));

        QVERIFY(callEngineFunction(rig.engine(), QStringLiteral("StartExternal")).ok);
        QVERIFY(rig.engine().state().external);
        struct stat info;
        QCOMPARE(stat(("/dev/shm/" + m_name).toLatin1().constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0600); // owner only
        QCOMPARE(info.st_uid, geteuid());
        BlockReader reader(m_name);
        QVERIFY(reader.isOpen());
        QCOMPARE(reader.read<quint32>(media::sharedmemory::kWidthOffset), 320u);
        QTRY_VERIFY_WITH_TIMEOUT(reader.read<quint64>(media::sharedmemory::kFramesWrittenOffset) >= 5, 10000);
        callEngineFunction(rig.engine(), QStringLiteral("StopExternal"));
        QVERIFY(!rig.engine().state().external);
    }
};

VASK_TEST_CLASS(ExternalSettingsPageLiveTest)
#include "tst_externalpage_live.moc"

#include "common/testmain.h"

#include "platform/sharedblock.h"

#include <QCoreApplication>
#include <QTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using kelm::platform::openSharedBlock;

namespace {

QString blockName(const char *what)
{
    return QStringLiteral("vask-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(what));
}

// A block held by "another program": made with the system calls, removed when the test ends.
struct ForeignBlock
{
    QByteArray systemName;
    int fd = -1;

    ForeignBlock(const QString &name, qint64 size)
        : systemName('/' + name.toUtf8())
    {
        fd = shm_open(systemName.constData(), O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd >= 0 && ftruncate(fd, off_t(size)) == 0)
            pwrite(fd, "foreign", 7, 0);
    }
    ~ForeignBlock()
    {
        if (fd >= 0)
            close(fd);
        shm_unlink(systemName.constData());
    }
    qint64 size() const
    {
        struct stat info = {};
        return fstat(fd, &info) == 0 ? qint64(info.st_size) : -1;
    }
    bool stillNamed() const
    {
        const int other = shm_open(systemName.constData(), O_RDONLY, 0);
        if (other < 0)
            return false;
        close(other);
        return true;
    }
};

} // namespace

// The named shared-memory block: created at the asked size, joined when it exists and is large
// enough, and never removed from under the program that made it.
class SharedBlockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createsTheAskedSize()
    {
        QString error;
        auto block = openSharedBlock(blockName("new"), 5000, &error);
        QVERIFY2(block, qPrintable(error));
        QCOMPARE(block->size(), qint64(5000));
    }

    void joinsOrRefusesAForeignBlock_data()
    {
        QTest::addColumn<qint64>("foreignSize");
        QTest::addColumn<bool>("joined");
        QTest::addRow("larger") << qint64(8192) << true;
        QTest::addRow("smaller") << qint64(1024) << false;
    }

    void joinsOrRefusesAForeignBlock()
    {
        QFETCH(qint64, foreignSize);
        QFETCH(bool, joined);
        const QString name = blockName("foreign");
        ForeignBlock foreign(name, foreignSize);
        QVERIFY(foreign.fd >= 0);
        QString error;
        {
            auto block = openSharedBlock(name, 4096, &error);
            QCOMPARE(bool(block), joined);
            if (block) {
                QCOMPARE(block->size(), foreignSize);
                QCOMPARE(QByteArray(static_cast<const char *>(block->constData()), 7), QByteArray("foreign"));
            } else {
                QVERIFY(error.contains("fewer than the"));
            }
        }
        // Our handle is gone: the other program's block keeps its name and its size.
        QVERIFY(foreign.stillNamed());
        QCOMPARE(foreign.size(), foreignSize);
    }

    void twoHandlesShareOneBlock()
    {
        const QString name = blockName("twice");
        QString error;
        auto first = openSharedBlock(name, 4096, &error);
        QVERIFY2(first, qPrintable(error));
        {
            auto second = openSharedBlock(name, 4096, &error);
            QVERIFY2(second, qPrintable(error));
            static_cast<char *>(first->data())[100] = 42;
            QCOMPARE(static_cast<const char *>(second->constData())[100], char(42));
        }
        // Releasing the joined handle leaves the block findable by name for the next reader.
        auto third = openSharedBlock(name, 4096, &error);
        QVERIFY2(third, qPrintable(error));
        QCOMPARE(static_cast<const char *>(third->constData())[100], char(42));
    }
};

VASK_TEST_CLASS(SharedBlockTest)

#include "tst_sharedblock.moc"

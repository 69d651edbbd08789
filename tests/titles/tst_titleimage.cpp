/*
 * Tests ImageStore, which hands out pictures by file path or web address without making the caller
 * wait. The first load of a local file returns null and starts a decode; later loads return the
 * picture, and a rising generation() tells a caller that something changed. Web addresses wait in
 * a queue that takePendingUrls() empties, and their pictures come back through storeRemoteImage()
 * or storeRemoteFile(). Before reading a settled generation, the decode tests call
 * waitForDecodes(), since a decode still running could raise the number between two readings.
 */
#include "common/testmain.h"
#include "titles/titleimage.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace kelm::titles;

namespace {

// Writes a picture of one colour; the modification time is set apart from any earlier write,
// so the store sees a change even within one file-system tick.
void writeStorePicture(const QString &path, QSize size, QColor colour, int secondsAhead = 0)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path, "PNG"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // setFileTime() needs an open file, so the saved picture is opened again here. A first write
    // gets the current time; a rewrite with secondsAhead 5 gets one about five seconds later,
    // which differs from the first even on a file system with coarse time stamps.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsAhead), QFileDevice::FileModificationTime));
}

// Loads until the picture of source is there (the decode runs in the background); null when
// it never comes.
QImage loadReady(ImageStore &store, const QString &source)
{
    QImage picture;
    const QDeadlineTimer deadline(10000);
    // Each load() both asks for the picture and polls for it, and qWait() keeps the event loop
    // running between tries. After ten seconds the null picture is returned, so the caller's check
    // of a size or pixel fails instead of the test hanging.
    while ((picture = store.load(source)).isNull() && !deadline.hasExpired())
        QTest::qWait(5);
    return picture;
}

// The CRC of a PNG chunk (type and data).
quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        // The term 0u - (crc & 1u) is all ones when the lowest bit is set and 0 otherwise, so the
        // polynomial is mixed in without a branch. Bits are taken lowest first, as PNG requires.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

// Each test builds its own store, so no entry, queue or generation carries over from one test to
// the next. A slot ending in _data supplies the rows for the slot of the same name without that
// ending.
class TitleImageStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void localFileDecodedInBackgroundAndAgainWhenChanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("logo.png"));
        writeStorePicture(path, QSize(8, 6), Qt::red);
        ImageStore store;
        const qint64 before = store.generation();
        QVERIFY2(store.load(path).isNull(), "the first load answers at once, before any decode");
        const QImage first = loadReady(store, path);
        // The generation may still be unchanged when loadReady() returns, so it is polled rather
        // than compared once.
        QTRY_VERIFY(store.generation() > before); // raised just after the picture is in place
        QCOMPARE(first.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(first.pixel(0, 0), qRgb(255, 0, 0));
        store.waitForDecodes();
        const qint64 settled = store.generation();
        // Copies of a QImage share one cache key, while a picture decoded again would get a new
        // one. Ten equal keys show that the unchanged file keeps its first decode.
        for (int frame = 0; frame < 10; ++frame)
            QCOMPARE(store.load(path).cacheKey(), first.cacheKey());
        store.waitForDecodes();
        QCOMPARE(store.generation(), settled);

        writeStorePicture(path, QSize(8, 6), Qt::blue, 5);
        QCOMPARE(store.load(path).pixel(0, 0), qRgb(255, 0, 0)); // the old picture until the new one is ready
        // The macro evaluates the load again on each try, so the polling itself goes on asking for
        // the changed file. A stale picture is returned meanwhile, never a null one, or pixel()
        // would be read from an empty image.
        QTRY_COMPARE_WITH_TIMEOUT(store.load(path).pixel(0, 0), qRgb(0, 0, 255), 10000);
        // A relative path names the same entry as its absolute form.
        QCOMPARE(store.load(QDir(QDir::currentPath()).relativeFilePath(path)).pixel(0, 0), qRgb(0, 0, 255));
    }

    void largePicturesFitInsideTheLimit_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("kept");
        // The longer side is brought down to 2048 and the other follows in proportion: 4000 x 3000
        // is scaled by 2048 / 4000 = 0.512, which gives 2048 x 1536.
        QTest::addRow("4000x3000 photo") << QSize(4000, 3000) << QByteArray("JPG") << QSize(2048, 1536);
        QTest::addRow("portrait png") << QSize(1500, 3000) << QByteArray("PNG") << QSize(1024, 2048);
        // A side of exactly 2048 is still within the limit, so this picture keeps its size.
        QTest::addRow("at the limit") << QSize(2048, 100) << QByteArray("PNG") << QSize(2048, 100);
        // In proportion the height would be 2 x 0.4096 = 0.82. It has to come out as 1, because a
        // height of 0 would make the picture null.
        QTest::addRow("thin strip") << QSize(5000, 2) << QByteArray("PNG") << QSize(2048, 1);
    }
    void largePicturesFitInsideTheLimit()
    {
        QFETCH(QSize, stored);
        QFETCH(QByteArray, format);
        QFETCH(QSize, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.") + QString::fromLatin1(format).toLower());
        QImage picture(stored, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path, format.constData()));
        ImageStore store;
        QCOMPARE(loadReady(store, path).size(), kept);
    }

    // A file that cannot be decoded is remembered: later frames neither decode it again nor change the generation, until the
    // file itself changes.
    void failuresAreRememberedUntilTheFileChanges_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addRow("text") << QByteArray("this is no picture");
        QTest::addRow("empty") << QByteArray();
        // A valid PNG header claiming 40000 x 40000 pixels over the data of one pixel: read into
        // a picture of at most 2048 x 2048, never the size it claims.
        QImage small(1, 1, QImage::Format_RGB32);
        small.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "PNG");
        // In a PNG the 8-byte signature, the chunk length and the chunk type fill bytes 0 to 15,
        // so width and height are the eight bytes from 16. Hex 9c40 is 40000, stored highest byte
        // first.
        png.replace(16, 8, QByteArray::fromHex("00009c4000009c40"));
        // The checksum covers the 4 type bytes and 13 data bytes of the header chunk, 17 from
        // offset 12, and is itself stored at 29. Without a new one the header would be refused for
        // its checksum and its size would go untested.
        const quint32 crc = pngCrc(png.mid(12, 17));
        const char crcBytes[4] = {char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc)};
        png.replace(29, 4, QByteArray(crcBytes, 4));
        QTest::addRow("oversized header") << png;
        // A bitmap header claiming 20000 x 20000 pixels over 16 bytes of data.
        QByteArray bmp("BM");
        // Appends a number lowest byte first, as bitmap headers store it: 20000 is hex 4e20 and
        // becomes 20 4e 00 00.
        const auto le32 = [&bmp](quint32 v) {
            for (int i = 0; i < 4; ++i)
                bmp.append(char(v >> (8 * i)));
        };
        // File size: 14 bytes of file header and 40 of picture header make 54, then 16 bytes of
        // data. The later 54 is the offset of the pixels and must match the bytes written before
        // them.
        le32(54 + 16);
        le32(0);
        le32(54);
        le32(40);
        le32(20000);
        le32(20000);
        bmp.append("\x01\x00\x18\x00", 4); // one plane, 24 bits
        // Six zero fields of 4 bytes complete the picture header: 40 = 4 (its own size) + 8 (width
        // and height) + 4 (planes and depth) + 24.
        for (int i = 0; i < 6; ++i)
            le32(0);
        bmp.append(QByteArray(16, '\x7f'));
        QTest::addRow("huge bitmap header") << bmp;
    }
    void failuresAreRememberedUntilTheFileChanges()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        ImageStore store;
        const qint64 before = store.generation();
        QVERIFY(store.load(path).isNull());
        // A failed decode raises the generation too, which is the one sign that it has ended,
        // since load() returns null both before and after it.
        QTRY_VERIFY_WITH_TIMEOUT(store.generation() > before, 10000);
        store.waitForDecodes();
        const qint64 failed = store.generation();
        // Were the failure not remembered, these loads would start new decodes and the generation
        // would move past the value noted in failed.
        for (int frame = 0; frame < 20; ++frame)
            QVERIFY(store.load(path).isNull());
        store.waitForDecodes();
        QCOMPARE(store.generation(), failed);

        // The same path now holds a valid picture with a later time, which must lift the
        // remembered failure.
        writeStorePicture(path, QSize(4, 4), Qt::green, 5);
        QCOMPARE(loadReady(store, path).pixel(0, 0), qRgb(0, 255, 0));
    }

    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("missing") << QStringLiteral("missing.png");
        QTest::addRow("folder") << QStringLiteral("folder.png");
        QTest::addRow("fifo") << QStringLiteral("fifo.png");
        QTest::addRow("link to a fifo") << QStringLiteral("fifolink.png");
        QTest::addRow("empty source") << QString();
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
        // Opening a fifo for reading normally blocks until somebody writes to it. Nobody does
        // here, so a store that opened it would hang in load() or in waitForDecodes().
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo.png")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("fifo.png")), dir.filePath(QStringLiteral("fifolink.png"))));
        ImageStore store;
        // An empty name is passed on as an empty source; joined to the temporary folder it would
        // stand for the folder itself, which is another case.
        const QString source = name.isEmpty() ? QString() : dir.filePath(name);
        for (int frame = 0; frame < 3; ++frame)
            QVERIFY(store.load(source).isNull());
        store.waitForDecodes();
        // A new store starts at generation 0. These sources leave it there, unlike a regular file
        // that fails to decode, and they must not reach the download queue either.
        QCOMPARE(store.generation(), 0);
        QVERIFY(store.takePendingUrls().isEmpty());
    }

    void webAddressIsQueuedOnceAndServedWhenStored()
    {
        ImageStore store;
        const QString url = QStringLiteral("https://i.ytimg.com/vi/abc/default.jpg");
        for (int frame = 0; frame < 5; ++frame)
            QVERIFY(store.load(url).isNull());
        // Five loads leave a single entry. Taking the list empties it, but the store still
        // remembers that the address was handed out.
        QCOMPARE(store.takePendingUrls(), QStringList{url});
        for (int frame = 0; frame < 5; ++frame)
            QVERIFY(store.load(url).isNull());
        QVERIFY2(store.takePendingUrls().isEmpty(), "a handed-out address is not queued again");

        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        const qint64 before = store.generation();
        store.storeRemoteImage(url, picture);
        QVERIFY(store.generation() > before);
        // A picture given as a QImage needs no decode, so the very next load returns it, converted
        // from RGB32 to the premultiplied format.
        const QImage loaded = store.load(url);
        QCOMPARE(loaded.size(), QSize(3, 2));
        QCOMPARE(loaded.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(store.takePendingUrls().isEmpty());
    }

    void downloadedFileIsLoadedLikeALocalOne()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("download.png"));
        writeStorePicture(path, QSize(5, 5), Qt::cyan);
        ImageStore store;
        const QString url = QStringLiteral("https://example.org/pictures/card.png");
        QVERIFY(store.load(url).isNull());
        QCOMPARE(store.takePendingUrls(), QStringList{url});
        store.storeRemoteFile(url, path);
        // The address stays the key although the pixels come from path. The file is decoded in the
        // background like a local one, hence the polling.
        QCOMPARE(loadReady(store, url).pixel(2, 2), qRgb(0, 255, 255));
        QVERIFY(store.takePendingUrls().isEmpty());
    }

    void remotePicturesAreEmptiedPastFourHundred()
    {
        ImageStore store;
        QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        const auto url = [](int n) { return QStringLiteral("https://i.ytimg.com/vi/%1/0.jpg").arg(n); };
        for (int n = 0; n < 402; ++n)
            store.storeRemoteImage(url(n), picture);
        QVERIFY(!store.load(url(401)).isNull());
        // Numbers 0 to 400 make 401 pictures, one past the limit. Both the first and the last of
        // them are gone, so the store is emptied as a whole instead of dropping its oldest entry;
        // number 401 came after that and stays.
        QVERIFY(store.load(url(400)).isNull());
        QVERIFY(store.load(url(0)).isNull());
        QCOMPARE(store.takePendingUrls().size(), 2); // forgotten pictures are asked for again
    }

    void forgettingPlatformPictures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.png"));
        writeStorePicture(path, QSize(2, 2), Qt::magenta);
        ImageStore store;
        QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::white);
        for (int n = 0; n < 3; ++n)
            store.storeRemoteImage(QStringLiteral("https://yt3.ggpht.com/a%1").arg(n), picture);
        const QString ytFile = QStringLiteral("https://i9.ytimg.com/x.png");
        // From here the store owns the file at path and deletes it when the address is forgotten,
        // so a caller must not hand over a file it wants to keep.
        store.storeRemoteFile(ytFile, path);
        const QString other = QStringLiteral("https://example.org/keep.png");
        store.storeRemoteImage(other, picture);

        const qint64 before = store.generation();
        // With nothing to forget the count is 0 and the generation stays, so callers are not told
        // of a change that did not happen.
        QCOMPARE(store.forgetRemoteImages([](const QString &) { return false; }), 0);
        QCOMPARE(store.generation(), before);
        // The four are three avatars and the downloaded file. The predicate calls back into the
        // store, so forgetRemoteImages() must not hold a plain lock that isPlatformImageHost()
        // also takes.
        QCOMPARE(store.forgetRemoteImages([&store](const QString &url) { return store.isPlatformImageHost(url); }), 4);
        QVERIFY(store.generation() > before);
        QVERIFY2(!QFile::exists(path), "a downloaded file of a forgotten address is deleted");
        QVERIFY(store.load(QStringLiteral("https://yt3.ggpht.com/a1")).isNull());
        QVERIFY(!store.load(other).isNull());
    }

    void platformHosts_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("platform");
        // These rows rest on the store's built-in hosts. A host matches when it equals an exact
        // name or ends in a suffix that begins with a dot, whatever its case; path and scheme play
        // no part in these rows.
        QTest::addRow("exact name") << QStringLiteral("https://yt3.ggpht.com/abc=s88") << true;
        QTest::addRow("upper-case host") << QStringLiteral("https://I.YTIMG.COM/vi/x/0.jpg") << true;
        QTest::addRow("sub-domain of a suffix") << QStringLiteral("https://i9.ytimg.com/x") << true;
        QTest::addRow("deep sub-domain") << QStringLiteral("https://a.b.googleusercontent.com/p") << true;
        QTest::addRow("suffix without its dot") << QStringLiteral("https://googleusercontent.com/p") << false;
        QTest::addRow("look-alike") << QStringLiteral("https://evilytimg.com/x") << false;
        QTest::addRow("suffix inside a longer name") << QStringLiteral("https://i.ytimg.com.example.org/x") << false;
        QTest::addRow("other host") << QStringLiteral("https://example.org/x.png") << false;
        QTest::addRow("no address") << QStringLiteral("not a url at all") << false;
        QTest::addRow("empty") << QString() << false;
    }
    void platformHosts()
    {
        QFETCH(QString, url);
        QFETCH(bool, platform);
        ImageStore store;
        QCOMPARE(store.isPlatformImageHost(url), platform);
    }

    void configuredPlatformHosts()
    {
        ImageStore store;
        // The first list holds exact names, the second suffixes. Setting them replaces the
        // built-in hosts, which is why i.ytimg.com no longer matches below, and the capitals in
        // Pictures.Example do not matter.
        store.setPlatformImageHosts({{QStringLiteral("Pictures.Example")}, {QStringLiteral(".cdn.example"), QStringLiteral("nodot.example")}});
        QVERIFY(store.isPlatformImageHost(QStringLiteral("http://pictures.example/a.png")));
        QVERIFY(store.isPlatformImageHost(QStringLiteral("http://x.cdn.example/a.png")));
        // The suffix .cdn.example needs something before its dot, so the bare domain is not
        // covered and would have to be listed as an exact name.
        QVERIFY(!store.isPlatformImageHost(QStringLiteral("http://cdn.example/a.png")));
        QVERIFY2(!store.isPlatformImageHost(QStringLiteral("http://evilnodot.example/a.png")),
                 "a suffix without its leading dot is ignored");
        QVERIFY(!store.isPlatformImageHost(QStringLiteral("https://i.ytimg.com/x")));
    }
};

VASK_TEST_CLASS(TitleImageStoreTest)
#include "tst_titleimage.moc"

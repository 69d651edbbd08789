// The people and outlet records and libraries, and the news bar headlines: name-tag lines, the
// rules and readers of each JSON object with their bounds, portraits and logos, the library
// files with their picture folders, PersonAdd, and headline list files.
#include "common/enginerig.h"
#include "common/testmain.h"

#include "news/headlines.h"
#include "news/newslibraries.h"
#include "news/newsmodule.h"
#include "news/outletlibrary.h"
#include "news/peoplelibrary.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::news;

namespace {

// Text that is not a JSON object parses to an empty QJsonObject without a complaint, so a typing
// mistake in a row's JSON behaves like `{}` and reads as an object with no keys.
QJsonObject json(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A picture of the size, opaque or with alpha, encoded in the format.
QByteArray picture(int w, int h, const char *format, bool alpha = false)
{
    // Format_RGB32 has no alpha channel while Format_ARGB32 has one. The photo tests rely on this
    // difference, because the channel decides whether a re-encoded portrait becomes a JPEG or a
    // PNG.
    QImage image(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // An alpha of 128 makes each pixel half transparent, so the picture really uses its alpha
    // channel and does not merely own one.
    image.fill(alpha ? QColor(200, 40, 40, 128) : QColor(40, 90, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Bytes that cannot be decoded give a null image, whose size is 0 x 0, so a size comparison fails
// cleanly on them.
QSize decodedSize(const QByteArray &bytes)
{
    return QImage::fromData(bytes).size();
}

// Sets the two fields that the person rules require and leaves the others at their defaults, so a
// test can change one field and know what caused the result.
PersonEntry person(const QString &id, const QString &name)
{
    PersonEntry p;
    p.id = id;
    p.name = name;
    return p;
}

OutletEntry outlet(const QString &id, const QString &name, const QString &shortName = {})
{
    OutletEntry o;
    o.id = id;
    o.name = name;
    o.shortName = shortName;
    return o;
}

// Makes the parent folders first, so a caller can name "people/p1.png" in a fresh temporary
// folder. An existing file is truncated and replaced. The result is false when the file cannot be
// opened or fewer bytes are accepted than were given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Ids count from 1, so headlines(3) holds h1, h2 and h3. A count of 0 gives an empty list. The ids
// must differ within a list for the tests that look one up by its id.
QList<Headline> headlines(int count)
{
    QList<Headline> list;
    for (int i = 0; i < count; ++i) {
        Headline h;
        h.id = QStringLiteral("h%1").arg(i + 1);
        h.text = QStringLiteral("헤드라인 %1").arg(i + 1);
        list << h;
    }
    return list;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in "_data" runs once
// for each row the partner adds. QFETCH takes a column of the current row, and QTEST compares a
// value with such a column. The class is declared in a .cpp file, so the .moc file has to be
// included after it.
class NewsLibrariesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The columns "line" and "shortLine" are the expected full and short texts. The person's name
    // is "A" in each row, which is where the "A" in an expected line comes from.
    void displayLines_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("affiliation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shortDisplay");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shortLine");
        QTest::addRow("empty template") << QString() << "한빛일보" << "기자" << QString() << "한빛일보기자" << "한빛일보기자";
        // The title begins with the character the affiliation ends with, so the default template
        // writes it once: two characters joined with three give four, not five.
        QTest::addRow("default template joins") << "{affiliation}{title}" << "국회" << "회의장" << QString()
                                                << "국회의장" << "국회의장";
        QTest::addRow("name and title") << "{name} · {title}" << "x" << "B" << "짧게" << "A · B" << "짧게";
        // A template with a placeholder loses its outer blanks once it is filled in. The row
        // "plain text as typed" is the counterpart: without a placeholder the text is shown
        // exactly as entered, blanks included.
        QTest::addRow("simplified") << "  {title}  " << "x" << "B" << QString() << "B" << "B";
        QTest::addRow("unknown placeholder stays") << "{rank} {title}" << "" << "B" << QString() << "{rank} B" << "{rank} B";
        QTest::addRow("plain text as typed") << "  대표 " << "x" << "y" << QString() << "  대표 " << "  대표 ";
        QTest::addRow("short form placeholder") << "{shortDisplay}" << "x" << "y" << "요약" << "요약" << "요약";
    }
    void displayLines()
    {
        PersonEntry p = person(QStringLiteral("p_1"), QStringLiteral("A"));
        QFETCH(QString, display);
        p.display = display;
        QFETCH(QString, affiliation);
        p.affiliation = affiliation;
        QFETCH(QString, title);
        p.title = title;
        QFETCH(QString, shortDisplay);
        p.shortDisplay = shortDisplay;
        QTEST(p.displayText(), "line");
        QTEST(p.shortText(), "shortLine");
    }

    // "ab" and "bc" share the "b" and give "abc". A title of a single character is never merged,
    // so "ab" and "b" give "abb"; merging there would make the whole title disappear.
    void joins_data()
    {
        QTest::addColumn<QString>("affiliation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("joined");
        QTest::addRow("shared character") << "ab" << "bc" << "abc";
        QTest::addRow("one-character title") << "ab" << "b" << "abb";
        QTest::addRow("no affiliation") << "" << "x" << "x";
        QTest::addRow("no title") << "a" << "" << "a";
        QTest::addRow("nothing shared") << "한빛" << "기자" << "한빛기자";
    }
    void joins()
    {
        QFETCH(QString, affiliation);
        QFETCH(QString, title);
        QTEST(joinAffiliationTitle(affiliation, title), "joined");
    }

    // An empty message means the person is valid. Each limit has a row on the last accepted value
    // and one just past it, for example 40 and 41 characters for the id, so a bound that moves by
    // one fails here.
    void personRules_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("affiliation");
        QTest::addColumn<QPointF>("focus");
        QTest::addColumn<QString>("message");
        const QPointF centre(0.5, 0.36);
        const QString idMessage = QStringLiteral("Person id must be 1-40 letters, digits, '_', '.' or '-'.");
        QTest::addRow("valid") << "p_0a1b2c3d" << "김하나" << "" << centre << "";
        QTest::addRow("40-character id") << QString(40, 'a') << "A" << "" << centre << "";
        QTest::addRow("41-character id") << QString(41, 'a') << "A" << "" << centre << idMessage;
        QTest::addRow("blank in the id") << "p 1" << "A" << "" << centre << idMessage;
        QTest::addRow("blank name") << "p1" << "   " << "" << centre << "Person name is required.";
        // Each of these Hangul syllables is one UTF-16 unit in a QString, so ten of them have
        // length 10 and sit exactly on the limit, although they take more bytes in UTF-8.
        QTest::addRow("10-character name") << "p1" << QString(10, u'가') << "" << centre << "";
        QTest::addRow("11-character name") << "p1" << QString(11, u'가') << "" << centre
                                           << "Person name is longer than 10 characters.";
        QTest::addRow("17-character affiliation") << "p1" << "A" << QString(17, 'x') << centre
                                                  << "Affiliation is longer than 16 characters.";
        // The range for the focus includes both ends: 1 and 0 are accepted, 1.01 is not.
        QTest::addRow("focus at the edge") << "p1" << "A" << "" << QPointF(1, 0) << "";
        QTest::addRow("focus outside") << "p1" << "A" << "" << QPointF(1.01, 0.5) << "Photo focus must be between 0 and 1.";
        // Id, name, affiliation and focus all break their rules here, and the message must still
        // be the one about the id. Callers see one message at a time, so the order of the checks
        // is part of the behaviour.
        QTest::addRow("first rule wins") << "p 1" << "" << QString(20, 'x') << QPointF(2, 2) << idMessage;
    }
    void personRules()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, affiliation);
        QFETCH(QPointF, focus);
        PersonEntry p = person(id, name);
        p.affiliation = affiliation;
        p.focus = focus;
        QTEST(validatePerson(p), "message");
    }

    // The base person has the name "Base", a photo of 4 bytes and a verified flag, so "photo=4"
    // means the base's picture was kept and "photo=0" that it was cleared. The rows separate three
    // cases: a missing key keeps the base value, null clears or resets it, and a value of the
    // wrong type is ignored or refused depending on the key.
    void personReading_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("check"); // field=value of the read person, or the message
        QTest::addRow("trimmed text") << QByteArray(R"({"name":"  김하나 "})") << true << "name=김하나";
        QTest::addRow("null name clears") << QByteArray(R"({"name":null})") << true << "name=";
        QTest::addRow("numeric name keeps") << QByteArray(R"({"name":5})") << true << "name=Base";
        QTest::addRow("null display") << QByteArray(R"({"display":null})") << true << "display={affiliation}{title}";
        QTest::addRow("display as typed") << QByteArray(R"({"display":" {title} "})") << true << "display= {title} ";
        QTest::addRow("vocab text") << QByteArray(R"({"vocab":" a, ,b,,"})") << true << "vocab=a|b";
        // Blank entries and entries that are not strings are dropped one by one, so of "x", a
        // blank and 3 just "x" remains. The list as a whole is not refused.
        QTest::addRow("vocab list") << QByteArray(R"({"vocab":["x"," ",3]})") << true << "vocab=x";
        QTest::addRow("focus") << QByteArray(R"({"focus":[0.2,0.8]})") << true << "focus=0.2,0.8";
        // A focus that is not an array is ignored and leaves the default point. The next two rows
        // differ: an array is taken as an attempt at a point, so one number or two strings in it
        // make the read fail.
        QTest::addRow("focus as text is ignored") << QByteArray(R"({"focus":"0.2"})") << true << "focus=0.5,0.36";
        QTest::addRow("focus of one number") << QByteArray(R"({"focus":[0.2]})") << false << "focus must be [x, y].";
        QTest::addRow("focus of strings") << QByteArray(R"({"focus":["a","b"]})") << false << "focus must be [x, y].";
        QTest::addRow("photo null clears") << QByteArray(R"({"photo":null})") << true << "photo=0";
        QTest::addRow("photo empty clears") << QByteArray(R"({"photo":""})") << true << "photo=0";
        // "photo" is a stored file name, not picture data. Reading an object does not follow it
        // and leaves the 4 bytes of the base alone, whereas null or an empty text under the same
        // key clears the photo.
        QTest::addRow("photo name keeps") << QByteArray(R"({"photo":"people/x.png"})") << true << "photo=4";
        QTest::addRow("no photo keys keep") << QByteArray(R"({})") << true << "photo=4";
        QTest::addRow("photo data not a picture") << QByteArray(R"({"photoData":"bm90IGEgcGljdHVyZQ=="})") << false
                                                  << "photoData is not a PNG or JPEG picture.";
        QTest::addRow("sns verified null") << QByteArray(R"({"snsVerified":null})") << true << "snsVerified=0";
        // The read passes no PictureFiles argument, so this row covers the default: a path in an
        // object does not open the file, and the message names the path.
        QTest::addRow("photo file from a function value")
            << QByteArray(R"({"photoFile":"/etc/hostname"})") << false << "photoFile cannot be read as a picture: /etc/hostname";
    }
    void personReading()
    {
        QFETCH(QByteArray, object);
        QFETCH(bool, ok);
        QFETCH(QString, check);
        // Base and target differ on purpose. The target carries the title "untouched", which the
        // base lacks, so the test can tell whether a read started from the base and whether a
        // failed read changed the target.
        PersonEntry base = person(QStringLiteral("p1"), QStringLiteral("Base"));
        base.photo = "abcd";
        base.snsVerified = true;
        PersonEntry read = base;
        read.title = QStringLiteral("untouched");
        const PersonEntry before = read;
        QString error;
        QCOMPARE(readPerson(json(object), read, base, &error), ok);
        if (!ok) {
            QCOMPARE(error, check);
            // A refused object must leave the target exactly as it was, including fields that come
            // before the faulty key. Callers can therefore read straight into a live record.
            QVERIFY(read == before);
            return;
        }
        QCOMPARE(read.title, QString()); // read over the base, not the target
        const QString field = check.section('=', 0, 0);
        // This takes everything after the first '=', so a value may contain further '='
        // characters.
        const QString value = check.section('=', 1);
        // The field name in the row selects the comparison. A row that names a field without a
        // branch here would compare nothing, so a new field needs its own branch.
        if (field == "name")
            QCOMPARE(read.name, value);
        else if (field == "display")
            QCOMPARE(read.display, value);
        else if (field == "vocab")
            QCOMPARE(read.vocab.join('|'), value);
        else if (field == "focus")
            QCOMPARE(QStringLiteral("%1,%2").arg(read.focus.x()).arg(read.focus.y()), value);
        else if (field == "photo")
            QCOMPARE(QString::number(read.photo.size()), value);
        else if (field == "snsVerified")
            QCOMPARE(QString::number(read.snsVerified), value);
    }

    // A square PNG or JPEG of up to 512 pixels keeps its bytes unchanged. Anything else is cropped
    // to a square, scaled down to 512 if larger and encoded again, as JPEG when opaque and as PNG
    // when it has alpha. 800 x 600 becomes 600 x 600 and then 512 x 512.
    void photoData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addRow("512 PNG kept") << picture(512, 512, "PNG") << true << QSize(512, 512) << QByteArray("png");
        QTest::addRow("square JPEG kept") << picture(300, 300, "JPG") << true << QSize(300, 300) << QByteArray("jpeg");
        QTest::addRow("513 re-encoded") << picture(513, 513, "PNG") << false << QSize(512, 512) << QByteArray("jpeg");
        QTest::addRow("non-square opaque PNG to JPEG") << picture(800, 600, "PNG") << false << QSize(512, 512)
                                                      << QByteArray("jpeg");
        QTest::addRow("non-square with alpha to PNG") << picture(600, 900, "PNG", true) << false << QSize(512, 512)
                                                     << QByteArray("png");
        // The picture is square and small, so only its format forces a new encoding. It stays 64 x
        // 64: small portraits are not scaled up.
        QTest::addRow("square BMP to JPEG") << picture(64, 64, "BMP") << false << QSize(64, 64) << QByteArray("jpeg");
    }
    void photoData()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        PersonEntry read;
        QString error;
        QVERIFY2(readPerson(QJsonObject{{"photoData", base64(bytes)}}, read, PersonEntry(), &error), qPrintable(error));
        // The comparison is on bytes, not pixels. It separates a picture that was passed through
        // from one that was decoded and encoded again at the same size.
        QCOMPARE(read.photo == bytes, kept);
        QCOMPARE(decodedSize(read.photo), size);
        // QImageReader finds the format by looking at the content of the buffer, so this checks
        // what was really encoded.
        QBuffer buffer(&read.photo);
        QCOMPARE(QImageReader(&buffer).format(), format);
    }

    // Pictures past the bounds are refused before they are decoded whole.
    void photoBounds()
    {
        PersonEntry read;
        QString error;
        // One byte more than 8 MiB, which is 8388609 bytes before base64. The refusal uses the
        // same message as data that is not a picture, so callers cannot tell the two apart by the
        // text.
        const QByteArray huge(8 * 1024 * 1024 + 1, 'x');
        QVERIFY(!readPerson(QJsonObject{{"photoData", base64(huge)}}, read, PersonEntry(), &error));
        QCOMPARE(error, QStringLiteral("photoData is not a PNG or JPEG picture."));
        // A PNG header claiming 9000 x 10 pixels.
        const QByteArray wide = picture(9000, 10, "PNG");
        QVERIFY(!readPerson(QJsonObject{{"photoData", base64(wide)}}, read, PersonEntry(), &error));
        QVERIFY(decodeLibraryPicture(wide, false).isNull());
        // A side of 8192 pixels must still decode, while the 9000 above must not. The heights are
        // tiny, so the limit concerns the length of a side and not the number of pixels.
        QVERIFY(!decodeLibraryPicture(picture(8192, 4, "PNG"), false).isNull());
    }

    // The crop is a square with the shorter side's length, centred on the focus and pushed back
    // inside the picture. For 600 x 900 the focus is at y = 0.36 * 900 = 324, so the crop starts
    // at 324 - 300 = 24 and the focus ends up in its middle, at 0.5. For 800 x 600 it starts at x
    // = 400 - 300 = 100, and since the full height is used, y stays 0.36.
    void photoCrop_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("corner"); // where the red pixel of the crop's corner was
        QTest::addColumn<QPointF>("focus");
        QTest::addRow("800 x 600") << QSize(800, 600) << QPoint(100, 0) << QPointF(0.5, 0.36);
        QTest::addRow("600 x 900") << QSize(600, 900) << QPoint(0, 24) << QPointF(0.5, 0.5);
    }
    void photoCrop()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, corner);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        // The painter is a temporary that ends with this statement, so the image is no longer
        // being painted on when it is encoded below.
        QPainter(&image).fillRect(QRect(corner, QSize(40, 40)), Qt::red);
        QPointF focus(0.5, 0.36);
        // The focus is passed in and out: it places the crop, then is rewritten relative to the
        // cropped square, which is what has to be stored with the new picture.
        const QByteArray photo = encodePersonPhoto(image, &focus);
        QTEST(focus, "focus");
        const QImage square = QImage::fromData(photo);
        QCOMPARE(square.size(), QSize(512, 512));
        // Both crops shrink from 600 to 512, so the 40-pixel red mark becomes about 34 pixels
        // wide. Pixel 8 lies well inside it and pixel 60 well outside, and the loose thresholds
        // leave room for blur from scaling and JPEG. A crop starting at the wrong place moves the
        // mark and fails one of the two.
        QVERIFY(qRed(square.pixel(8, 8)) > 200);
        QVERIFY(qRed(square.pixel(60, 60)) < 60);
        QVERIFY(encodePersonPhoto(QImage()).isEmpty());
    }

    // "photoFile" is read only by the operator's own import, with the file's orientation.
    void photoFileImport()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("portrait.png"));
        QVERIFY(writeFile(path, picture(300, 400, "PNG")));
        // The two pictures differ in size so the result shows its source: the 300 x 400 file gives
        // a 300 x 300 crop, the data would give 100 x 100.
        const QJsonObject object{{"photoFile", path}, {"photoData", base64(picture(100, 100, "PNG"))}};
        PersonEntry read;
        QString error;
        // With Refuse, the presence of "photoFile" fails the whole read, even though the object
        // also carries usable "photoData". It does not fall back to the data.
        QVERIFY(!readPerson(object, read, PersonEntry(), &error, PictureFiles::Refuse));
        QCOMPARE(error, QStringLiteral("photoFile cannot be read as a picture: ") + path);
        QVERIFY2(readPerson(object, read, PersonEntry(), &error, PictureFiles::Import), qPrintable(error));
        QCOMPARE(decodedSize(read.photo), QSize(300, 300)); // the file wins over the data
        // Import does not mean that any path works: a folder is refused as well.
        QVERIFY(!readPerson(QJsonObject{{"photoFile", dir.path()}}, read, PersonEntry(), &error, PictureFiles::Import));
    }

    void personObjects()
    {
        PersonEntry p = person(QStringLiteral("p_1"), QStringLiteral("김하나"));
        p.photo = picture(16, 16, "PNG");
        p.vocab = {QStringLiteral("예산")};
        QJsonObject written = writePerson(p, true);
        QCOMPARE(written.value("photoData").toString(), base64(p.photo));
        // The platform and the verified flag are left out while they are unset, but "sns" is
        // written even when empty. The reader must therefore treat the missing keys as defaults
        // for the round trip below to succeed.
        QVERIFY(!written.contains("snsPlatform"));
        QVERIFY(!written.contains("snsVerified"));
        QVERIFY(written.contains("sns"));
        QVERIFY(!writePerson(p, false).contains("photoData"));
        PersonEntry back;
        QVERIFY(readPerson(written, back, PersonEntry()));
        QVERIFY(back == p);
        // Equality allows a tiny difference in the focus, so rounding does not make a person look
        // changed. A difference of 1e-15 still counts as equal, one of 1e-6 does not.
        back.focus.rx() += 1e-15;
        QVERIFY(back == p);
        back.focus.rx() += 1e-6;
        QVERIFY(!(back == p));
        // New ids are a prefix, "p_" for people and "o_" for outlets, and eight lowercase
        // hexadecimal digits. That is 10 characters, within the 40 allowed, and uses just
        // characters the id rule accepts.
        QVERIFY(QRegularExpression(QStringLiteral("^p_[0-9a-f]{8}$")).match(newPersonId()).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("^o_[0-9a-f]{8}$")).match(newOutletId()).hasMatch());
    }

    // A production's list keeps valid people once each, first wins.
    void peopleLists()
    {
        // Of the six objects two survive. The second "a" is a duplicate, "bad id" contains a
        // blank, "b" has no name and "c" asks for a file, which a list may not do. A bad entry is
        // skipped and does not fail the rest.
        const QJsonArray array{QJsonObject{{"id", "a"}, {"name", "First"}}, QJsonObject{{"id", "a"}, {"name", "Second"}},
                               QJsonObject{{"id", "bad id"}, {"name", "X"}}, QJsonObject{{"id", "b"}},
                               QJsonObject{{"id", "c"}, {"name", "C"}, {"photoFile", "/etc/passwd"}},
                               QJsonObject{{"id", "d"}, {"name", "D"}}};
        const QList<PersonEntry> people = readPeopleList(array);
        QCOMPARE(people.size(), 2);
        QCOMPARE(people.at(0).name, QStringLiteral("First"));
        QCOMPARE(people.at(1).id, QStringLiteral("d"));
    }

    void peopleLibraryFiles()
    {
        QTemporaryDir dir;
        PeopleLibrary library(dir.path());
        // A folder without a library file is a normal first start: loading succeeds and gives no
        // people.
        QVERIFY(library.load());
        QVERIFY(library.people().isEmpty());

        PersonEntry png = person(QStringLiteral("p_png"), QStringLiteral("가"));
        png.photo = picture(20, 20, "PNG");
        PersonEntry jpg = person(QStringLiteral("p_jpg"), QStringLiteral("나"));
        jpg.photo = picture(20, 20, "JPG");
        library.upsert(png);
        library.upsert(jpg);
        library.upsert(person(QStringLiteral("p_none"), QStringLiteral("다")));
        png.title = QStringLiteral("기자");
        // A second upsert with the same id replaces the entry in its place. The count stays 3, and
        // "p_png" is still first in the stored list checked below.
        library.upsert(png);
        QCOMPARE(library.people().size(), 3);
        QString error;
        QVERIFY2(library.save(&error), qPrintable(error));
        // The extension follows the format of the bytes. The JSON then holds a name relative to
        // the library folder and not the picture itself, so the folder can be moved as a whole.
        QVERIFY(QFile::exists(dir.filePath("people/p_png.png")));
        QVERIFY(QFile::exists(dir.filePath("people/p_jpg.jpg")));
        QFile file(dir.filePath("people.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(root.value("version").toInt(), 1);
        const QJsonArray stored = root.value("people").toArray();
        QCOMPARE(stored.at(0).toObject().value("photo").toString(), QStringLiteral("people/p_png.png"));
        QCOMPARE(stored.at(1).toObject().value("photo").toString(), QStringLiteral("people/p_jpg.jpg"));
        QVERIFY(!stored.at(2).toObject().contains("photo"));
        QVERIFY(!stored.at(0).toObject().contains("photoData"));

        PeopleLibrary again(dir.path());
        QVERIFY(again.load());
        QCOMPARE(again.people(), library.people());
        QVERIFY(again.find(QStringLiteral("p_png")));
        // Ids are compared with case, so "P_PNG" is a different person from "p_png".
        QVERIFY(!again.find(QStringLiteral("P_PNG")));
        QVERIFY(!again.remove(QStringLiteral("nobody")));
        QVERIFY(again.remove(QStringLiteral("p_png")));
        QCOMPARE(again.people().size(), 2);
        QVERIFY(QFile::exists(dir.filePath("people/p_png.png"))); // pictures stay

        // Merging adds just the ids that are not there yet and returns how many it added. "p_jpg"
        // keeps the library's own name, the first "n1" is added and the second then finds it
        // present, which makes 1.
        QCOMPARE(again.mergeMissing({person("p_jpg", "X"), person("n1", "A"), person("n1", "B")}), 1);
        QCOMPARE(again.find(QStringLiteral("n1"))->name, QStringLiteral("A"));
        QCOMPARE(again.find(QStringLiteral("p_jpg"))->name, QStringLiteral("나"));
    }

    // A stored picture name is used only when it is the person's own file in "people/".
    void peopleLibraryPictureNames_data()
    {
        // The text after '=' is not part of the stored name. It tells the test what to put at that
        // path: a link, a file that is too large or a folder. Without it an ordinary picture is
        // written.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("used");
        QTest::addRow("own png") << "people/p1.png" << true;
        QTest::addRow("own jpg") << "people/p1.jpg" << true;
        QTest::addRow("another person's") << "people/p2.png" << false;
        QTest::addRow("outside the folder") << "people/../elsewhere.png" << false;
        QTest::addRow("absolute") << "/tmp/p1.png" << false;
        QTest::addRow("other extension") << "people/p1.gif" << false;
        QTest::addRow("a link") << "people/p1.png=link" << false;
        QTest::addRow("too large") << "people/p1.png=large" << false;
        QTest::addRow("a folder") << "people/p1.png=folder" << false;
    }
    void peopleLibraryPictureNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, used);
        QTemporaryDir dir;
        const QString stored = name.section('=', 0, 0);
        const QString kind = name.section('=', 1);
        const QByteArray bytes = picture(8, 8, "PNG");
        // This is a valid picture outside "people/". It is the target of the link and of the
        // "people/../" name, so those rows have something real to read if the name were followed.
        QVERIFY(writeFile(dir.filePath("elsewhere.png"), bytes));
        if (kind == "link") {
            // Creating a link does not create its parent folder, so the folder has to exist first.
            QDir().mkpath(dir.filePath("people"));
            QVERIFY(QFile::link(dir.filePath("elsewhere.png"), dir.filePath(stored)));
        } else if (kind == "large") {
            // The file still begins with a complete PNG, and the padding of zeros takes it past 8
            // MiB. Its size is the reason to turn it away, not its content.
            QVERIFY(writeFile(dir.filePath(stored), bytes + QByteArray(8 * 1024 * 1024, '\0')));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(dir.filePath(stored)));
        } else if (!stored.startsWith('/') && !stored.startsWith("..")) {
            // The absolute name is left out here because the test must not write outside its
            // temporary folder.
            QVERIFY(writeFile(dir.filePath(stored), bytes));
        }
        QVERIFY(writeFile(dir.filePath("people.json"),
                          QJsonDocument(QJsonObject{{"people", QJsonArray{QJsonObject{
                                                                    {"id", "p1"}, {"name", "A"}, {"photo", stored}}}}})
                              .toJson()));
        PeopleLibrary library(dir.path());
        QVERIFY(library.load());
        QCOMPARE(library.people().size(), 1);
        QCOMPARE(library.people().at(0).photo == bytes, used);
        // A refused picture costs the person just the photo: the entry itself loads, and the photo
        // is empty rather than partly filled.
        QCOMPARE(library.people().at(0).photo.isEmpty(), !used);
    }

    void peopleLibraryRefusals()
    {
        QTemporaryDir dir;
        // The text is valid JSON but its root is an array. The load must fail with a message and
        // not be taken for an empty library, which a missing file would be.
        QVERIFY(writeFile(dir.filePath("people.json"), "[1, 2]"));
        PeopleLibrary library(dir.path());
        QString error;
        QVERIFY(!library.load(&error));
        QVERIFY(!error.isEmpty());
        // The root is fine this time, so the load succeeds and drops the faulty entries one by
        // one: an id with a blank and a name of 11 characters. The same library object is loaded
        // again after its failure, which must leave it usable.
        QVERIFY(writeFile(dir.filePath("people.json"),
                          R"({"people":[{"id":"bad id","name":"A"},{"id":"ok","name":"B"},{"id":"long","name":"12345678901"}]})"));
        QVERIFY(library.load(&error));
        QCOMPARE(library.people().size(), 1);
        QCOMPARE(library.people().at(0).id, QStringLiteral("ok"));
    }

    // PersonAdd validates, makes "p_" ids, names no files and, through the news module, keeps
    // the person in the people library of the news data folder, which a new process reads again.
    void personAdd()
    {
        testing::EngineRig rig;
        NewsModule &module = rig.addModule<NewsModule>();
        module.start();
        // The JSON goes in as the function's value, with the argument before it left empty.
        // Success returns the person's id as the message and failure returns the reason, so the
        // checks below read one field for both.
        const auto add = [&rig](const QString &value) { return rig.call(QStringLiteral("PersonAdd"), {}, value); };
        const FunctionResult made = add(QStringLiteral(R"({"name":"김하나","affiliation":"한빛일보","photoData":"%1"})")
                                            .arg(base64(picture(40, 40, "PNG"))));
        QVERIFY2(made.ok, qPrintable(made.message));
        QVERIFY(QRegularExpression(QStringLiteral("^p_[0-9a-f]{8}$")).match(made.message).hasMatch());
        QCOMPARE(add(QStringLiteral(R"({"id":"%1","name":"둘"})").arg(made.message)).message,
                 QStringLiteral("Person %1 already exists (PersonUpdate changes it).").arg(made.message));
        QCOMPARE(add(QStringLiteral(R"({"name":"%1"})").arg(QString(11, u'가'))).message,
                 QStringLiteral("Person name is longer than 10 characters."));
        QCOMPARE(add(QStringLiteral(R"({"name":"A","photoFile":"/etc/hostname"})")).message,
                 QStringLiteral("photoFile cannot be read as a picture: /etc/hostname"));
        QCOMPARE(add(QStringLiteral(R"({"name":"A","focus":[1]})")).message, QStringLiteral("focus must be [x, y]."));
        // The four refused calls above must leave no trace in the engine state, so the one person
        // is the first one.
        QCOMPARE(rig.state().newsGraphics.people.size(), 1);

        // A separate library object reads from disk, which proves that the module saved the person
        // without an explicit save in this test.
        PeopleLibrary reread(newsDataDir());
        QVERIFY(reread.load());
        QVERIFY(reread.find(made.message));
        QCOMPARE(reread.find(made.message)->photo, rig.state().newsGraphics.people.at(0).photo);
        QVERIFY(QFile::exists(newsDataDir() + QStringLiteral("/people/") + made.message + QStringLiteral(".png")));
        // Once the module has stopped, PersonAdd still succeeds in the engine state but nobody
        // copies the person to the library, so the file still holds 1. This count also needs the
        // news data folder to hold no people when the test starts.
        module.stop();
        QVERIFY(add(QStringLiteral(R"({"name":"셋"})")).ok);
        QVERIFY(reread.load());
        QCOMPARE(reread.people().size(), 1);
    }

    void keptInLibraries()
    {
        QTemporaryDir dir;
        PeopleLibrary people(dir.path());
        OutletLibrary outlets(dir.path());
        NewsGraphicsConfig config;
        config.people = {person("p1", "A")};
        config.outlets = {outlet("o1", "한빛일보")};
        // The result counts what was new in both libraries together: one person and one outlet
        // give 2, and each library is saved to its file.
        QCOMPARE(keepInLibraries(config, people, outlets), 2);
        QVERIFY(QFile::exists(dir.filePath("people.json")));
        QVERIFY(QFile::exists(dir.filePath("outlets.json")));
        // Removing the file makes a needless save visible. The library in memory still knows "p1",
        // so the second call adds 0 and the file must not come back.
        QVERIFY(QFile::remove(dir.filePath("people.json")));
        QCOMPARE(keepInLibraries(config, people, outlets), 0);
        QVERIFY(!QFile::exists(dir.filePath("people.json"))); // nothing new, nothing saved
    }

    // The expected id depends on the order of the list in the test below, where the outlet "x"
    // with the name "o2" stands before the outlet whose id is "o2".
    void outletLookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("found"); // the id, or empty
        QTest::addRow("blanks") << "   " << "";
        QTest::addRow("name without case and blanks") << " Daily  News " << "o1";
        QTest::addRow("short name") << "dailynews" << "o1";
        // The ids of the whole list are tried before any name. A single pass testing id and name
        // together would stop at "x", whose name is "o2".
        QTest::addRow("id wins over an earlier name") << "o2" << "o2";
        QTest::addRow("id is exact") << "O_1A2B3C4D" << "";
        // Names ignore case and spaces, but a tab counts as a character. "Tab\tName" therefore
        // matches "tab\tname", and the next row, with the tab removed, does not.
        QTest::addRow("tabs are not blanks") << "Tab\tName" << "o4";
        QTest::addRow("tab removed does not match") << "TabName" << "";
        QTest::addRow("nothing") << "Evening" << "";
    }
    void outletLookup()
    {
        const QList<OutletEntry> list{outlet("o1", "daily news", "DailyNews"), outlet("x", "o2"),
                                      outlet("o2", "Second"), outlet("o_1a2b3c4d", "Lower"),
                                      outlet("o4", "tab\tname")};
        QFETCH(QString, key);
        const OutletEntry *found = lookupOutlet(list, key);
        QTEST(found ? found->id : QString(), "found");
    }

    void outletRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("message");
        QTest::addRow("16-character name") << QString(16, 'n') << "" << "";
        QTest::addRow("17-character name") << QString(17, 'n') << "" << "Outlet name is longer than 16 characters.";
        QTest::addRow("8-character short name") << "N" << QString(8, 's') << "";
        QTest::addRow("9-character short name") << "N" << QString(9, 's') << "Outlet short name is longer than 8 characters.";
        QTest::addRow("no name") << " " << "" << "Outlet name is required.";
    }
    void outletRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, shortName);
        QTEST(validateOutlet(outlet("o1", name, shortName)), "message");
        // The id rule does not depend on the row, so it is repeated unchanged for each one. A '/'
        // must be refused because the id becomes part of a picture's file name.
        QCOMPARE(validateOutlet(outlet("a/b", "N")), QStringLiteral("Outlet id must be 1-40 letters, digits, '_', '.' or '-'."));
    }

    // 0 is the circle and 1 is plain. Words are read without regard to case and outer blanks, and
    // the numbers 0 and 1 are accepted as well. Unlike a person's name, a null shape is an error
    // and not a reset.
    void outletReading_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<int>("shape"); // -1: the read fails
        QTest::addRow("circle with blanks") << QByteArray(R"({"shape":"Circle "})") << 0;
        QTest::addRow("plain") << QByteArray(R"({"shape":"PLAIN"})") << 1;
        QTest::addRow("none is plain") << QByteArray(R"({"shape":"none"})") << 1;
        QTest::addRow("older number 1") << QByteArray(R"({"shape":1})") << 1;
        QTest::addRow("older number 0") << QByteArray(R"({"shape":0})") << 0;
        QTest::addRow("missing keeps") << QByteArray(R"({})") << 1;
        QTest::addRow("square") << QByteArray(R"({"shape":"square"})") << -1;
        QTest::addRow("null") << QByteArray(R"({"shape":null})") << -1;
        QTest::addRow("other number") << QByteArray(R"({"shape":2})") << -1;
    }
    void outletReading()
    {
        QFETCH(QByteArray, object);
        QFETCH(int, shape);
        OutletEntry base = outlet("o1", "N");
        // The row without a shape expects this 1 back, which shows that a missing key takes its
        // value from the base.
        base.shape = 1;
        OutletEntry read;
        QString error;
        QCOMPARE(readOutlet(json(object), read, base, &error), shape >= 0);
        if (shape < 0)
            QCOMPARE(error, QStringLiteral("shape must be circle or plain."));
        else
            QCOMPARE(read.shape, shape);
    }

    void outletLogos()
    {
        struct Case
        {
            QByteArray bytes;
            bool kept;
            QSize size;
        };
        const QByteArray small = picture(200, 100, "PNG");
        // Logos keep their proportions and are not cropped. A PNG that fits passes through byte
        // for byte, 512 x 256 is halved to 256 x 128, and a JPEG is encoded as PNG even when its
        // size fits, since logos are stored as PNG.
        for (const Case &c : {Case{small, true, {200, 100}}, Case{picture(512, 256, "PNG"), false, {256, 128}},
                              Case{picture(100, 100, "JPG"), false, {100, 100}}}) {
            OutletEntry read;
            QString error;
            QVERIFY2(readOutlet(QJsonObject{{"logoData", base64(c.bytes)}}, read, OutletEntry(), &error), qPrintable(error));
            QCOMPARE(read.logo == c.bytes, c.kept);
            QCOMPARE(decodedSize(read.logo), c.size);
            QVERIFY(hasPngSignature(read.logo));
        }
        OutletEntry read;
        QString error;
        QVERIFY(!readOutlet(QJsonObject{{"logoData", "eHl6"}}, read, OutletEntry(), &error));
        QCOMPARE(error, QStringLiteral("logoData is not a PNG or JPEG picture."));
        QVERIFY(!readOutlet(QJsonObject{{"logoFile", "/etc/hostname"}}, read, OutletEntry(), &error));
        QCOMPARE(error, QStringLiteral("logoFile cannot be read as a picture: /etc/hostname"));
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("logo.jpg"), picture(300, 150, "JPG")));
        // The file is 300 x 150 and scales to 256 x 128, while the data is 200 x 100 and would
        // stay so. The size below therefore shows that the file wins over the data, as it does for
        // portraits.
        const QJsonObject both{{"logoFile", dir.filePath("logo.jpg")}, {"logoData", base64(small)}};
        QVERIFY(readOutlet(both, read, OutletEntry(), &error, PictureFiles::Import));
        QCOMPARE(decodedSize(read.logo), QSize(256, 128));
        read.logo = small;
        // The same object serves as target and base, so the reader must cope with both being one
        // record. This is how an entry is edited in place.
        QVERIFY(readOutlet(QJsonObject{{"logo", QJsonValue::Null}}, read, read));
        QVERIFY(read.logo.isEmpty());

        OutletEntry plain = outlet("o1", "N");
        plain.shape = 1;
        QCOMPARE(writeOutlet(plain, false).value("shape").toString(), QStringLiteral("plain"));
        // A shape outside the known range is written as a circle, so a file never gets a word that
        // the reader would refuse.
        plain.shape = 7;
        QCOMPARE(writeOutlet(plain, false).value("shape").toString(), QStringLiteral("circle"));
    }

    void outletLibraryFiles()
    {
        QTemporaryDir dir;
        OutletLibrary library(dir.path());
        OutletEntry logo = outlet("o_1", "한빛일보", "한빛");
        logo.logo = picture(50, 50, "PNG");
        logo.shape = 1;
        library.upsert(logo);
        library.upsert(outlet("o_2", "새솔"));
        QVERIFY(library.save());
        QVERIFY(QFile::exists(dir.filePath("outlets/o_1.png")));
        OutletLibrary again(dir.path());
        QVERIFY(again.load());
        QCOMPARE(again.outlets().size(), 2);
        QCOMPARE(again.outlets().at(0).logo, logo.logo);
        QCOMPARE(again.outlets().at(0).shape, 1);
        QCOMPARE(again.mergeMissing({outlet("o_1", "X"), outlet("o_2", "Y")}), 0);
        // One logo has the extension .jpg and the other lies in the people folder, and neither
        // name is accepted for an outlet. The logos must be empty even though "outlets/o_1.png" is
        // still on disk and was loaded a moment ago: a new load does not keep older pictures.
        QVERIFY(writeFile(dir.filePath("outlets.json"),
                          R"({"outlets":[{"id":"o_1","name":"A","logo":"outlets/o_1.jpg"},{"id":"o_2","name":"B","logo":"people/o_2.png"}]})"));
        QVERIFY(again.load());
        QVERIFY(again.outlets().at(0).logo.isEmpty());
        QVERIFY(again.outlets().at(1).logo.isEmpty());
    }

    // The summary lists id, form, text, lines, status, origin and chip, followed by the speaker,
    // rank or topics where they apply. A missing id leaves a blank at the start and an empty text
    // leaves two blanks in a row, so the spaces in the expected texts matter.
    void headlineReading_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addColumn<QString>("result"); // a summary of the read headline, or the message
        QTest::addRow("plain") << QByteArray(R"({"id":"h1","text":"속보"})") << "h1 plain 속보 lines0 approved manual chip0";
        QTest::addRow("quote from text") << QByteArray(R"({"form":"quote","text":"말","person":"p1"})")
                                         << " quote 말 lines0 approved manual chip0 p1";
        QTest::addRow("quote wins over text") << QByteArray(R"({"form":"quote","quote":"a","text":"b"})")
                                              << " quote a lines0 approved manual chip0";
        QTest::addRow("plain ignores the speaker") << QByteArray(R"({"text":"t","person":"p1","name":"n"})")
                                                   << " plain t lines0 approved manual chip0";
        QTest::addRow("bad form") << QByteArray(R"({"form":"Quote"})") << "Headline form must be plain or quote.";
        QTest::addRow("two lines") << QByteArray(R"({"lines":2})") << " plain  lines2 approved manual chip0";
        // 0 stands for automatic. A text or a fraction under "lines" falls back to it, while a
        // whole number other than the allowed ones, such as 3 or -1, is refused.
        QTest::addRow("lines as text are automatic") << QByteArray(R"({"lines":"2"})") << " plain  lines0 approved manual chip0";
        QTest::addRow("lines not whole are automatic") << QByteArray(R"({"lines":1.5})") << " plain  lines0 approved manual chip0";
        QTest::addRow("three lines") << QByteArray(R"({"lines":3})") << "Headline lines must be auto, 1 or 2.";
        QTest::addRow("minus one line") << QByteArray(R"({"lines":-1})") << "Headline lines must be auto, 1 or 2.";
        // The status is compared exactly, and anything but "draft" counts as approved. The form is
        // stricter: "Quote" with a capital is an error.
        QTest::addRow("Draft is approved") << QByteArray(R"({"status":"Draft"})") << " plain  lines0 approved manual chip0";
        QTest::addRow("draft") << QByteArray(R"({"status":"draft","origin":"ai"})") << " plain  lines0 draft ai chip0";
        QTest::addRow("rank 0 is 1") << QByteArray(R"({"chip":{"rank":0}})") << " plain  lines0 approved manual chip1 r1";
        // A headline has one chip, and the rank is looked at before the topic. The codes are 0 for
        // none, 1 for a rank, 2 for a topic and 3 for breaking.
        QTest::addRow("rank before topic") << QByteArray(R"({"chip":{"rank":3,"topic":["a","b"]}})")
                                           << " plain  lines0 approved manual chip1 r3";
        QTest::addRow("topic") << QByteArray(R"({"chip":{"topic":["a","b"]}})") << " plain  lines0 approved manual chip2 a/b";
        QTest::addRow("breaking") << QByteArray(R"({"chip":{"breaking":true}})") << " plain  lines0 approved manual chip3";
        QTest::addRow("breaking false") << QByteArray(R"({"chip":{"breaking":false}})") << " plain  lines0 approved manual chip0";
        QTest::addRow("empty chip") << QByteArray(R"({"chip":{}})") << " plain  lines0 approved manual chip0";
    }
    void headlineReading()
    {
        QFETCH(QByteArray, object);
        Headline h;
        // The old text serves both outcomes: after a refusal it must still be there, and after a
        // success it must be gone, even when the object has no text, because reading replaces the
        // headline and does not merge into it.
        h.text = QStringLiteral("before");
        QString error;
        if (!readHeadline(json(object), h, error)) {
            QTEST(error, "result");
            QCOMPARE(h.text, QStringLiteral("before"));
            return;
        }
        QString summary = QStringLiteral("%1 %2 %3 lines%4 %5 %6 chip%7")
                              .arg(h.id, h.form ? "quote" : "plain", h.text)
                              .arg(h.lines)
                              .arg(h.approved ? "approved" : "draft", h.aiOrigin ? "ai" : "manual")
                              .arg(h.chip);
        if (!h.person.isEmpty())
            summary += ' ' + h.person;
        if (h.chip == 1)
            summary += QStringLiteral(" r%1").arg(h.rank);
        if (h.chip == 2)
            summary += ' ' + h.topicFirst + '/' + h.topicSecond;
        QTEST(summary, "result");
        // Written and read again, the headline is the same.
        Headline back;
        QVERIFY(readHeadline(writeHeadline(h), back, error));
        QVERIFY(back == h);
    }

    // A quote stores its text under "quote" and not under "text". Lines, status and origin are
    // written even at their defaults, while the speaker and the chip are left out when empty.
    void headlineWriting()
    {
        Headline quote;
        quote.id = QStringLiteral("h2");
        quote.form = 1;
        quote.text = QStringLiteral("말");
        const QJsonObject written = writeHeadline(quote);
        QCOMPARE(written.value("quote").toString(), QStringLiteral("말"));
        QVERIFY(!written.contains("text"));
        QVERIFY(!written.contains("person"));
        QCOMPARE(written.value("lines").toString(), QStringLiteral("auto"));
        QCOMPARE(written.value("status").toString(), QStringLiteral("approved"));
        QCOMPARE(written.value("origin").toString(), QStringLiteral("manual"));
        QVERIFY(!written.contains("chip"));
    }

    void headlineLists_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // empty: read
        QTest::addColumn<int>("count");
        QTest::addRow("500 items") << writeHeadlineList(headlines(500)) << QString() << 500;
        // The writer does not enforce the limit, so it can produce a list that is too long or
        // empty for these rows. The reader is the one that refuses it.
        QTest::addRow("501 items") << writeHeadlineList(headlines(501)) << "A headline list has 1-500 items." << 0;
        QTest::addRow("no items") << writeHeadlineList({}) << "A headline list has 1-500 items." << 0;
        // A version above 1 is still read. The marker has to be a number of at least 1, so the
        // text "1" and the number 0 in the next rows mean that this is not a headline list.
        QTest::addRow("later version") << QByteArray(R"({"vaskHeadlines":2,"items":[{"text":"a"}]})") << QString() << 1;
        QTest::addRow("version as text") << QByteArray(R"({"vaskHeadlines":"1","items":[{"text":"a"}]})")
                                         << "Not an VASK headline list (.vaskheadlines)." << 0;
        QTest::addRow("version 0") << QByteArray(R"({"vaskHeadlines":0,"items":[{"text":"a"}]})")
                                   << "Not an VASK headline list (.vaskheadlines)." << 0;
        QTest::addRow("array root") << QByteArray(R"([{"text":"a"}])") << "Not an VASK headline list (.vaskheadlines)." << 0;
        QTest::addRow("not JSON") << QByteArray("vask") << "Not an VASK headline list (.vaskheadlines)." << 0;
        // One bad item fails the whole list, although the first item is fine. This differs from
        // the people lists, which skip bad entries.
        QTest::addRow("item not an object") << QByteArray(R"({"vaskHeadlines":1,"items":[{"text":"a"},"b"]})")
                                            << "A headline must be an object." << 0;
        QTest::addRow("bad item") << QByteArray(R"({"vaskHeadlines":1,"items":[{"form":"x"}]})")
                                  << "Headline form must be plain or quote." << 0;
        // The text alone fills 4 * 1024 * 1024 = 4194304 bytes, and the JSON around it takes the
        // file just past the limit. The JSON is valid, so its size is the reason for the refusal.
        QTest::addRow("larger than 4 MB") << QByteArray(R"({"vaskHeadlines":1,"items":[{"text":")")
                                                 + QByteArray(4 * 1024 * 1024, 'a') + QByteArray(R"("}]})")
                                          << "A headline list file is at most 4 MB." << 0;
    }
    void headlineLists()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        // The target starts with two headlines, so a failed read that cleared or partly filled the
        // list would show in the comparison with the copy.
        QList<Headline> list = headlines(2);
        const QList<Headline> before = list;
        QString error;
        QCOMPARE(readHeadlineList(bytes, list, &error), message.isEmpty());
        QCOMPARE(error, message);
        if (message.isEmpty())
            QTEST(int(list.size()), "count");
        else
            QVERIFY(list == before);
    }

    void headlineListRoundTrip()
    {
        QList<Headline> list = headlines(3);
        list[1].form = 1;
        list[1].name = QStringLiteral("김하나");
        list[2].chip = 2;
        list[2].topicFirst = QStringLiteral("총선");
        const QByteArray file = writeHeadlineList(list);
        const QJsonObject root = QJsonDocument::fromJson(file).object();
        // QJsonObject returns its keys sorted, so this order does not depend on the order of
        // writing.
        QCOMPARE(root.keys(), (QStringList{"items", "vaskHeadlines"}));
        QVERIFY(file.contains("\n    ")); // indented
        QList<Headline> read;
        // The error pointer may be null, for callers that need no message.
        QVERIFY(readHeadlineList(file, read, nullptr));
        QVERIFY(read == list);
    }

    // The rows fit a search that starts at the number of headlines plus one and moves up while the
    // id is taken. "h1" and "h3" start at h3, which is taken, and give h4. "h3" alone starts at
    // h2, which is free, so the result is neither the highest number plus one nor the lowest free
    // one.
    void headlineIds_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("next");
        QTest::addRow("empty") << QStringList() << "h1";
        QTest::addRow("h1 h2") << QStringList{"h1", "h2"} << "h3";
        QTest::addRow("h1 h3") << QStringList{"h1", "h3"} << "h4";
        QTest::addRow("h3 alone") << QStringList{"h3"} << "h2";
    }
    void headlineIds()
    {
        QFETCH(QStringList, ids);
        QList<Headline> list;
        for (const QString &id : ids) {
            Headline h;
            h.id = id;
            list << h;
        }
        QTEST(newHeadlineId(list), "next");
    }

    // "speaker" is the length of the name at the start of the shown text, without the blank after
    // it: 3 for the person in the list, 2 for the typed name and 0 when nobody is shown.
    void headlineDisplay_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("speaker");
        QTest::addRow("plain") << 0 << " 속보 " << "p1" << "n" << " 속보 " << 0;
        // The id "p1" is found in the list, so that person's name is used and the typed name "x"
        // is ignored. In the next row "p9" is unknown, and the typed name is used with its outer
        // blanks removed.
        QTest::addRow("person speaks") << 1 << "예산 늘린다" << "p1" << "x" << "김하나 “예산 늘린다”" << 3;
        QTest::addRow("typed name") << 1 << "a" << "p9" << "  박둘 " << "박둘 “a”" << 2;
        QTest::addRow("nobody") << 1 << "a" << "p9" << "" << "“a”" << 0;
        // Text that already has quotation marks, straight or curly, gets no second pair. The
        // leading blank does not hide the mark, and it is kept in the shown text.
        QTest::addRow("already quoted") << 1 << " \"a\"" << "" << "" << " \"a\"" << 0;
        QTest::addRow("curly quoted") << 1 << "“a”" << "p1" << "" << "김하나 “a”" << 3;
    }
    void headlineDisplay()
    {
        Headline h;
        QFETCH(int, form);
        h.form = form;
        QFETCH(QString, text);
        h.text = text;
        QFETCH(QString, person);
        h.person = person;
        QFETCH(QString, name);
        h.name = name;
        // The local variable "person" hides the helper function of that name, so the call needs
        // the leading "::".
        const HeadlineDisplay shown = headlineDisplayText(h, {::person("p1", "김하나")});
        QTEST(shown.text, "shown");
        QTEST(shown.speakerLength, "speaker");
        // The name is the one range that must not be broken across lines. It starts at 0 and
        // covers the speaker's length, and without a speaker the list must be empty rather than
        // hold a range of length 0.
        const QList<TextRange> keep = shown.speakerLength ? QList<TextRange>{{0, shown.speakerLength}} : QList<TextRange>();
        QCOMPARE(shown.keepTogether, keep);
    }

    void currentHeadline()
    {
        NewsBarSettings bar;
        // An empty bar has no current headline, so callers must be ready for a null result.
        QVERIFY(!bar.currentHeadline());
        bar.items = headlines(3);
        // An index outside the list is brought to the nearest end: with three items 7 gives the
        // last one, h3, and -2 gives the first, h1. The index can thus stay as it is when the list
        // becomes shorter.
        bar.current = 7;
        QCOMPARE(bar.currentHeadline()->id, QStringLiteral("h3"));
        bar.current = -2;
        QCOMPARE(bar.currentHeadline()->id, QStringLiteral("h1"));
    }
};

VASK_TEST_CLASS(NewsLibrariesTest)
#include "tst_newslibraries.moc"

#include "common/testmain.h"
#include "stillfixtures.h"

#include "media/inputsourcemanager.h"
#include "media/slideexport.h"
#include "media/slidesource.h"
#include "media/sourcekinds.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <optional>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

const QString kMissingText = QStringLiteral("파워포인트 파일이 없습니다: %1");
const QString kNotInstalledText =
    QStringLiteral("Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.");

// A flat OpenDocument presentation of 28 x 21 cm (4:3) slides, each filled with one colour.
bool writePresentation(const QString &path, const QStringList &colours)
{
    QString styles;
    QString pages;
    for (int i = 0; i < colours.size(); ++i) {
        styles += QStringLiteral("<style:style style:name=\"fill%1\" style:family=\"graphic\">"
                                 "<style:graphic-properties draw:fill=\"solid\" draw:fill-color=\"%2\" "
                                 "draw:stroke=\"none\"/></style:style>")
                      .arg(i)
                      .arg(colours[i]);
        pages += QStringLiteral("<draw:page draw:name=\"s%1\" draw:master-page-name=\"Plain\">"
                                "<draw:rect draw:style-name=\"fill%1\" svg:x=\"0cm\" svg:y=\"0cm\" "
                                "svg:width=\"28cm\" svg:height=\"21cm\"/></draw:page>")
                     .arg(i);
    }
    const QString document = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
        "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
        "xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\" "
        "office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
        "<office:styles/><office:automatic-styles><style:page-layout style:name=\"PM1\"><style:page-layout-properties "
        "fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\" fo:margin-left=\"0cm\" fo:margin-right=\"0cm\" "
        "fo:page-width=\"28cm\" fo:page-height=\"21cm\" style:print-orientation=\"landscape\"/></style:page-layout>"
        "%1</office:automatic-styles>"
        "<office:master-styles><style:master-page style:name=\"Plain\" style:page-layout-name=\"PM1\"/>"
        "</office:master-styles><office:body><office:presentation>%2</office:presentation></office:body>"
        "</office:document>\n")
                                 .arg(styles, pages);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(document.toUtf8()) > 0;
}

QFile::Permissions ownerOnly()
{
    return QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
}

// The mode bits of a file, without the ones that say what this process may do.
QFile::Permissions modeOf(const QString &path)
{
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// A PowerPoint input of the presentation on the rig.
QUuid addDeck(MediaRig &rig, const QString &presentation)
{
    const QUuid key = rig.add(QStringLiteral("deck"), InputKind::PowerPoint);
    rig.item(key).sourceFile = presentation;
    return key;
}

// The input source manager with the program's own source kinds.
std::unique_ptr<InputSourceManager> programManager(MediaRig &rig)
{
    return std::make_unique<InputSourceManager>(*rig.engine, *rig.cache, rig.audio.get(), nullptr,
                                                rig.engine->settings(), extraSourceKinds());
}

// Runs with PATH pointing at an empty folder, so that no soffice is found.
class NoOfficeOnPath
{
public:
    NoOfficeOnPath() : m_saved(qgetenv("PATH")) { qputenv("PATH", m_empty.path().toLocal8Bit()); }
    ~NoOfficeOnPath() { qputenv("PATH", m_saved); }

private:
    QTemporaryDir m_empty;
    QByteArray m_saved;
};

} // namespace

class SlideSourceTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cache; // stands in for the user's cache home
    QTemporaryDir m_dir;
    QString m_deck;
    QString m_firstFolder; // of the first export of the deck
    QByteArray m_savedCacheHome;

    QString slideFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/slides");
    }

    // Each slide is a 1920-pixel-wide PNG at the slide's aspect, named by its number, in a folder
    // of this version of the file inside the private slide folder; the office runs no macros.
    void checkExportedSlides(const QStringList &files)
    {
        QCOMPARE(files.size(), 3);
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QFileInfo(files[i]).fileName(), QStringLiteral("Slide%1.png").arg(i + 1, 3, 10, QLatin1Char('0')));
            const QImage slide(files[i]);
            QCOMPARE(slide.size(), QSize(1920, 1440));
            const QColor middle = slide.pixelColor(960, 720);
            QVERIFY2(std::abs(middle.red() - colours[i].red()) < 8 && std::abs(middle.green() - colours[i].green()) < 8
                         && std::abs(middle.blue() - colours[i].blue()) < 8,
                     qPrintable(middle.name()));
        }
        m_firstFolder = QFileInfo(files[0]).absolutePath();
        QVERIFY(m_firstFolder.startsWith(slideFolder() + QLatin1Char('/')));
        QVERIFY(QFileInfo(m_firstFolder).fileName().contains(QStringLiteral("-pptx-")));
        QCOMPARE(modeOf(slideFolder()), ownerOnly());
        QCOMPARE(modeOf(m_firstFolder), ownerOnly());
        QVERIFY(!QFileInfo::exists(m_firstFolder + QStringLiteral("/deck.pdf")));
        QFile profile(slideFolder() + QStringLiteral("/profile/user/registrymodifications.xcu"));
        QVERIFY(profile.open(QIODevice::ReadOnly));
        const QByteArray settings = profile.readAll();
        QVERIFY2(settings.contains("\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value>"),
                 settings.right(2000).constData());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!isPowerPointInstalled())
            QSKIP("LibreOffice (soffice) is not installed");
        m_savedCacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
        m_deck = m_dir.filePath(QStringLiteral("deck.fodp"));
        QVERIFY(writePresentation(m_deck, {"#ff0000", "#00ff00", "#0000ff"}));
    }
    void cleanupTestCase() { qputenv("XDG_CACHE_HOME", m_savedCacheHome); }

    void exportFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withoutOffice");
        QTest::addColumn<QString>("error");
        const QString missing = QDir::temp().filePath(QStringLiteral("no-such-deck-%1.pptx").arg(QUuid::createUuid().toString(QUuid::Id128)));
        QTest::addRow("missing file") << missing << false << kMissingText.arg(missing);
        QTest::addRow("empty path") << QString() << false << kMissingText.arg(QString());
        QTest::addRow("no LibreOffice") << QStringLiteral("<deck>") << true << kNotInstalledText;
    }
    void exportFailuresSayWhy()
    {
        QFETCH(QString, path);
        QFETCH(bool, withoutOffice);
        QFETCH(QString, error);
        if (path == QLatin1String("<deck>"))
            path = m_deck;
        std::optional<NoOfficeOnPath> noOffice;
        if (withoutOffice)
            noOffice.emplace();
        QStringList files{QStringLiteral("stale")};
        QString text;
        QVERIFY(!exportSlides(path, files, text));
        QCOMPARE(text, error);
        QVERIFY(files.isEmpty());
        QCOMPARE(isPowerPointInstalled(), !withoutOffice);
    }

    // A slide folder that is a link somewhere else is refused rather than written through.
    void linkedSlideFolderIsRefused()
    {
        QStringList files;
        QString error;
        QVERIFY(QDir().mkpath(slideFolder()));
        QTemporaryDir elsewhere;
        const QString moved = slideFolder() + QStringLiteral(".moved");
        QVERIFY(QDir().rename(slideFolder(), moved));
        QVERIFY(QFile::link(elsewhere.path(), slideFolder()));
        const bool ok = exportSlides(m_deck, files, error);
        QFile::remove(slideFolder());
        QVERIFY(QDir().rename(moved, slideFolder()));
        QVERIFY(!ok);
        QCOMPARE(error, QStringLiteral("PowerPoint를 시작할 수 없습니다."));
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    // An input without slides exports its presentation once, adds the pictures with ListAdd
    // (as the function's own caller, origin 2, the key without braces) and shows the selected one.
    // The slide folder is made the user's own even when it was opened up to others before, and an
    // office profile that would run macros is made anew.
    void newInputExportsAndShowsItsSlides()
    {
        QVERIFY(QDir().mkpath(slideFolder() + QStringLiteral("/profile/user")));
        QVERIFY(QFile::setPermissions(slideFolder(), ownerOnly() | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup));
        QFile stale(slideFolder() + QStringLiteral("/profile/user/registrymodifications.xcu"));
        QVERIFY(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
        stale.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\"/>\n");
        stale.close();
        MediaRig rig;
        QStringList added;
        rig.engine->registerFunction(QStringLiteral("ListAdd"), [&rig, &added](const FunctionCall &call) {
            added << QStringLiteral("%1 %2 %3").arg(call.input).arg(QFileInfo(call.value).fileName()).arg(call.origin);
            if (InputItem *item = rig.engine->findInputForWrite(QUuid::fromString(call.input))) {
                item->listItems << call.value;
                rig.engine->markChanged(true);
            }
            return functionSucceeded();
        });
        const QUuid key = addDeck(rig, m_deck);
        rig.item(key).selected = 1;
        const auto manager = programManager(rig);
        QVERIFY(qobject_cast<PowerPointSource *>(manager->sources().source(key)));
        QVERIFY(shownNumber(*rig.cache, key) < 0); // nothing yet
        QTRY_COMPARE_WITH_TIMEOUT(rig.item(key).listItems.size(), 3, 120000);
        const QString plainKey = key.toString(QUuid::WithoutBraces);
        QCOMPARE(added, (QStringList{plainKey + " Slide001.png 2", plainKey + " Slide002.png 2",
                                     plainKey + " Slide003.png 2"}));
        checkExportedSlides(rig.item(key).listItems);
        if (QTest::currentTestFailed())
            return;
        const QColor shown = shownColour(*rig.cache, key, QPoint(32, 18));
        QVERIFY2(shown.green() > 240 && shown.red() < 16, qPrintable(shown.name()));
        QVERIFY(rig.item(key).statusText.isEmpty());
    }

    // Without the engine's ListAdd the slides still reach the item list; a changed file exports
    // into a folder of its own.
    void slidesReachTheListWithoutListAdd()
    {
        QFile touched(m_deck);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        touched.close();
        MediaRig rig;
        const QUuid key = addDeck(rig, m_deck);
        const auto manager = programManager(rig);
        QTRY_COMPARE_WITH_TIMEOUT(rig.item(key).listItems.size(), 3, 120000);
        QTRY_VERIFY_WITH_TIMEOUT(shownColour(*rig.cache, key, QPoint(32, 18)).red() > 240, 5000);
        QVERIFY(QFileInfo(rig.item(key).listItems.constFirst()).absolutePath() != m_firstFolder);
    }

    // A failed export leaves one status text and an empty, transparent input; an input that
    // already lists its slides shows them without exporting again.
    void sourceReportsFailureOnce()
    {
        MediaRig rig;
        const QString missing = m_dir.filePath(QStringLiteral("gone.pptx"));
        const QUuid key = addDeck(rig, missing);
        PowerPointSource source(rig.item(key), rig.context(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(rig.item(key).statusText, kMissingText.arg(missing), 10000);
        QVERIFY(rig.item(key).listItems.isEmpty());
        QVERIFY(shownNumber(*rig.cache, key) < 0);
    }

    void listedSlidesAreNotExportedAgain()
    {
        NoOfficeOnPath noOffice; // an export would fail with the not-installed text
        QTemporaryDir dir;
        MediaRig rig;
        const QUuid key = addDeck(rig, m_deck);
        rig.item(key).listItems = writeNumberedPictures(dir, 2);
        rig.item(key).selected = 1;
        PowerPointSource source(rig.item(key), rig.context(), nullptr);
        QCOMPARE(shownNumber(*rig.cache, key), 1);
        QTest::qWait(200);
        QVERIFY(rig.item(key).statusText.isEmpty());
    }

    // A source destroyed during its export drops the result.
    void resultOfAGoneSourceIsDropped()
    {
        MediaRig rig;
        const QUuid key = addDeck(rig, m_dir.filePath(QStringLiteral("gone.pptx")));
        auto source = std::make_unique<PowerPointSource>(rig.item(key), rig.context(), nullptr);
        source.reset();
        settleDecodes(); // the export runs to its end on the pool
        QCoreApplication::processEvents();
        QVERIFY(rig.item(key).statusText.isEmpty());
    }
};

VASK_TEST_CLASS(SlideSourceTest)
#include "tst_slidesource.moc"

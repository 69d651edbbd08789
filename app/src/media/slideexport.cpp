/*
 * Exports a presentation as numbered PNG files by way of a PDF: LibreOffice converts the file and
 * Poppler draws the pages. exportSlides() checks the input and finds soffice, prepares an
 * owner-only cache folder with an office profile that has macros turned off, converts, then
 * renders the pages at one common size. exportMutex() lets one export run at a time, since they
 * share that profile. The helpers report failure by an empty value, false or a Convert result, and
 * exportSlides() turns it into the error text.
 */
#include "media/slideexport.h"

#include "media/ffmpeg/medialog.h"

#include <poppler-qt6.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <cmath>
#include <sys/types.h>
#include <unistd.h>

namespace kelm::media {
namespace {

// The width is fixed and the height follows the first page; kDefaultHeight serves only when that
// page gives no usable size.
constexpr int kExportWidth = 1920;
constexpr int kDefaultHeight = 1080;
constexpr int kConvertLimitMs = 120000; // a first start with a fresh profile takes a while

QString sofficePath()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A folder that is ours alone: made 0700, and refused when it is a link or someone else's.
bool ensurePrivateFolder(const QString &path)
{
    QDir dir;
    // The mode is given at creation, so a new folder is at no time open to others. A dangling link
    // counts as not existing, and mkdir() then fails on it.
    if (!QFileInfo(path).exists() && !dir.mkdir(path, kOwnerOnly))
        return false;
    const QFileInfo info(path);
    // isDir() follows links, so a link to a folder would pass it and needs a test of its own.
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid())
        return false;
    // The "user" bits say what this process may do, not what the mode grants: left out.
    const QFile::Permissions mode = QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    // A folder of ours with a wider mode, such as 0755, is narrowed rather than refused.
    return mode == kOwnerOnly || QFile::setPermissions(path, kOwnerOnly);
}

// The per-user slide folder under the cache location, with LibreOffice's profile inside it.
QString slideCacheFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache/") + QCoreApplication::applicationName();
    if (!QDir().mkpath(base))
        return {};
    const QString slides = base + QStringLiteral("/slides");
    return ensurePrivateFolder(slides) ? slides : QString();
}

// One folder per presentation version: a changed or moved file exports into a new one.
QString versionFolderName(const QFileInfo &info)
{
    // The time has whole seconds, so two saves within one second share a folder.
    const QByteArray stamp = (info.absoluteFilePath() + info.lastModified().toString(Qt::ISODate)).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(stamp, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("%1-pptx-%2").arg(QCoreApplication::applicationName(), QString::fromLatin1(digest));
}

// Presentations may come from API callers: the office profile runs none of their macros. Written
// before the profile's first start; the office keeps the entries from then on. A profile made
// without them is only a cache, and is made anew.
bool ensureMacrosOff(const QString &profile)
{
    const QString user = profile + QStringLiteral("/user");
    const QString settings = user + QStringLiteral("/registrymodifications.xcu");
    QFile existing(settings);
    if (existing.open(QIODevice::ReadOnly)) {
        // Matches the text as it is written below, so both have to change together; a profile that
        // lacks it is deleted whole.
        if (existing.readAll().contains("\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value>"))
            return true;
        existing.close();
        // The profile folder has to be made again, as mkdir() for the user folder below creates no
        // parents.
        if (!QDir(profile).removeRecursively() || !ensurePrivateFolder(profile))
            return false;
    }
    if (!ensurePrivateFolder(user))
        return false;
    QFile file(settings);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="DisableMacrosExecution" oor:op="fuse"><value>true</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Security/Scripting"><prop oor:name="MacroSecurityLevel" oor:op="fuse"><value>3</value></prop></item>
</oor:items>
)");
    return file.error() == QFile::NoError;
}

// LibreOffice writes <out>/<base name>.pdf. Its launcher starts the office as a child, so the
// whole process group is stopped when the time limit passes.
enum class Convert { Done, NotStarted, Failed };
Convert convertToPdf(const QString &soffice, const QString &profile, const QString &source, const QString &outDir)
{
    QProcess process;
    process.setProgram(soffice);
    // This option takes a URL, not a path. A profile of its own keeps the conversion apart from an
    // office the user already has open.
    process.setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--norestore"),
                          QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
                          QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir,
                          source});
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before soffice starts: it becomes the leader of a new group whose number
    // is its process id, so the kill below reaches its children and not this program.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted(10000))
        return Convert::NotStarted;
    // Read while it runs, as processId() gives 0 after the end.
    const qint64 group = process.processId();
    if (!process.waitForFinished(kConvertLimitMs)) {
        ::kill(-pid_t(group), SIGKILL);
        process.waitForFinished(5000);
        qCWarning(lcMedia) << "PowerPoint input: LibreOffice took longer than" << kConvertLimitMs / 1000
                           << "s for" << source;
        return Convert::Failed;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qCWarning(lcMedia) << "PowerPoint input: LibreOffice failed on" << source << ":"
                           << process.readAll().trimmed().right(400);
        return Convert::Failed;
    }
    // Done means exit code 0, not that a PDF exists; the caller learns that by loading it.
    return Convert::Done;
}

// A page drawn at the slide size; a page of another size than the first is scaled to it.
QImage renderPage(const Poppler::Page &page, QSize size)
{
    const QSizeF points = page.pageSizeF();
    if (points.width() <= 0 || points.height() <= 0)
        return {};
    // renderToImage() takes dots per inch, with 72 points to the inch: a page 720 points wide
    // drawn at 1920 pixels needs 192. Each axis has its own value, so a page of another shape is
    // stretched.
    QImage picture = page.renderToImage(72.0 * size.width() / points.width(), 72.0 * size.height() / points.height());
    if (!picture.isNull() && picture.size() != size)
        picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QMutex &exportMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

// Tells whether soffice is on the PATH, which is what the export runs.
bool isPowerPointInstalled()
{
    return !sofficePath().isEmpty();
}

// Blocks while LibreOffice runs. True when at least one slide was written, so files may lack pages
// that failed; error is set only on false.
bool exportSlides(const QString &presentationPath, QStringList &files, QString &error)
{
    files.clear();
    const QFileInfo info(presentationPath);
    if (presentationPath.isEmpty() || !info.isFile()) {
        error = QCoreApplication::translate("PowerPoint", "파워포인트 파일이 없습니다: %1").arg(presentationPath);
        return false;
    }
    const QString soffice = sofficePath();
    if (soffice.isEmpty()) {
        error = QCoreApplication::translate("PowerPoint", "Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.");
        return false;
    }
    QMutexLocker locker(&exportMutex());
    const QString cache = slideCacheFolder();
    const QString profile = cache + QStringLiteral("/profile");
    const QString outDir = cache + QLatin1Char('/') + versionFolderName(info);
    // cache is tested first: were it empty, the other paths would lie directly under the root.
    if (cache.isEmpty() || !ensurePrivateFolder(profile) || !ensureMacrosOff(profile) || !ensurePrivateFolder(outDir)) {
        qCWarning(lcMedia) << "PowerPoint input: no private slide folder under"
                           << QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        error = QCoreApplication::translate("PowerPoint", "PowerPoint를 시작할 수 없습니다.");
        return false;
    }
    const QString pdf = outDir + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
    // A PDF left by an earlier run must not pass for this result.
    QFile::remove(pdf);
    switch (convertToPdf(soffice, profile, info.absoluteFilePath(), outDir)) {
    case Convert::NotStarted:
        error = QCoreApplication::translate("PowerPoint", "PowerPoint를 시작할 수 없습니다.");
        return false;
    case Convert::Failed:
        error = QCoreApplication::translate("PowerPoint", "파워포인트 파일을 열 수 없습니다: %1").arg(info.fileName());
        return false;
    case Convert::Done:
        break;
    }
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdf);
    QFile::remove(pdf);
    if (!document || document->isLocked()) {
        error = QCoreApplication::translate("PowerPoint", "파워포인트 파일을 열 수 없습니다: %1").arg(info.fileName());
        return false;
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);

    QSize size(kExportWidth, kDefaultHeight);
    if (const std::unique_ptr<Poppler::Page> first = document->page(0)) {
        // A 720 x 540 page gives a height of 540 * 1920 / 720 = 1440, a 960 x 540 page 1080.
        const QSizeF points = first->pageSizeF();
        if (points.width() > 0 && points.height() > 0)
            size.setHeight(int(points.height() * kExportWidth / points.width() + 0.5));
    }
    QString slideError;
    for (int i = 1; i <= document->numPages(); ++i) {
        // Three digits keep the names in page order up to 999; page index 0 becomes Slide001.png.
        const QString target = QDir(outDir).filePath(QStringLiteral("Slide%1.png").arg(i, 3, 10, QLatin1Char('0')));
        const std::unique_ptr<Poppler::Page> page = document->page(i - 1);
        const QImage picture = page ? renderPage(*page, size) : QImage();
        if (!picture.isNull() && picture.save(target, "PNG") && QFileInfo(target).isFile())
            files << QDir::cleanPath(target);
        else
            slideError = QCoreApplication::translate("PowerPoint", "슬라이드 %1을 내보내지 못했습니다").arg(i);
    }
    if (!files.isEmpty())
        return true;
    // slideError names the last page that failed; it is empty when the PDF had no pages.
    error = slideError.isEmpty() ? QCoreApplication::translate("PowerPoint", "내보낸 슬라이드가 없습니다.") : slideError;
    return false;
}

} // namespace kelm::media

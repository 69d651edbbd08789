// The further kinds of AddInput by type name, and the readers of the kinds that name files.
#include "core/engine.h"
#include "core/addinputfiles.h"
#include "core/addinputreaders.h"

#include <QDir>
#include <QFileInfo>

namespace kelm {
namespace addinput {

// Turns the text after an input type's name into a filled InputItem. A table pairs type names with
// reader functions, and registerFurtherKinds hands each pair to the registry as a matcher and a
// wrapped reader. A reader reports failure only by setting error; the wrapper returns true either
// way, so the outcome has to be read from error. Some readers write to the item before their last
// check, so an item counts as complete only while error is empty.
void readColourBars(const Engine &, const QString &, InputItem &item, QString &)
{
    item.type = InputKind::ColourBars;
    item.title = QStringLiteral("Colour Bars");
}

// Each piece between bars is a path that may expand to several entries. Entries are appended in
// order and duplicates stay. An empty rest gives a list without items and no error.
void readList(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    item.type = InputKind::VideoList;
    item.title = QStringLiteral("List");
    item.hasAudio = true;
    for (const QString &piece : rest.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString path = piece.trimmed();
        if (!QFileInfo(path).isFile()) {
            error = QStringLiteral("List file not found: %1").arg(path);
            return;
        }
        // Passes one more than the room left, so that an overlong list can trip the check below
        // instead of being cut silently. With a limit of 100 and 98 entries held, it passes 3, and
        // a total of 101 is then refused.
        for (const QString &entry : expandListEntry(path, kMaxListItems + 1 - item.listItems.size())) {
            // listItems and listItemEnabled run in parallel, one flag for each entry, so they have
            // to grow together.
            item.listItems << entry;
            item.listItemEnabled << true;
        }
        error = listLimitError(QStringLiteral("A list"), item.listItems.size(), kMaxListItems);
        if (!error.isEmpty())
            return;
    }
}

void readPhotos(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    const QStringList sections = rest.split(QLatin1Char('|'));
    const QString folder = sections.value(0).trimmed();
    // A missing second field reads as an empty string, which leaves thumbnails on.
    item.disableThumbnails = sections.value(1).trimmed().compare(QLatin1String("NoThumbnails"), Qt::CaseInsensitive) == 0;
    const QStringList pictures = pictureFilesInFolder(folder);
    if (pictures.isEmpty()) {
        error = QStringLiteral("No pictures in folder: %1").arg(folder);
        return;
    }
    error = listLimitError(QStringLiteral("A Photos input"), pictures.size(), kMaxListItems);
    if (!error.isEmpty())
        return;
    // cleanPath drops a trailing slash; without that, fileName() of "/shots/summer/" would be
    // empty instead of "summer". A root folder still has no name, which is why the title has a
    // fallback.
    const QString cleaned = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString name = QFileInfo(cleaned).fileName();
    item.type = InputKind::Photos;
    item.title = name.isEmpty() ? QStringLiteral("PHOTOS") : name;
    // The index of the last picture, not a time: 5 pictures give 4 and a single one gives 0. It
    // cannot go below 0, because an empty folder was refused above.
    item.duration = pictures.size() - 1;
    item.folder = cleaned;
    item.listItems = pictures;
    item.listItemEnabled = QList<bool>(pictures.size(), true);
    item.loop = true;
}

// Takes rest whole as one path, so a "|" in a file name survives.
void readImageSequence(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    const QStringList frames = imageSequenceFiles(rest);
    if (frames.isEmpty()) {
        error = QStringLiteral("Image file not found: %1").arg(rest);
        return;
    }
    item.type = InputKind::ImageSequence;
    item.title = QFileInfo(rest).fileName();
    // Holds the first frame here, not a directory.
    item.folder = frames.constFirst();
    item.listItems = frames;
    item.duration = frames.size() - 1;
    // The suffix is added to the frame's full name: for "shot001.png" the sound is
    // "shot001.png.wav" or, failing that, "shot001.png.mp3". Having neither is no error.
    for (const char *suffix : {".wav", ".mp3"}) {
        const QString sound = frames.constFirst() + QLatin1String(suffix);
        if (QFileInfo(sound).isFile()) {
            item.audioFile = sound;
            break;
        }
    }
}

void readDesktopCapture(const Engine &, const QString &rest, InputItem &item, QString &)
{
    const QStringList fields = rest.split(QLatin1Char('|'));
    const QString target = fields.value(0).trimmed();
    const QString method = fields.value(1).trimmed();
    item.type = InputKind::DesktopCapture;
    item.media.target = target.isEmpty() ? QStringLiteral("Display1") : target;
    // An empty method keeps whatever the item was created with.
    if (!method.isEmpty())
        item.media.method = method;
    // Only the title loses the prefix: "Window:Notes" is titled "Notes", while media.target keeps
    // the full text.
    const QString window = QStringLiteral("Window:");
    item.title = item.media.target.startsWith(window, Qt::CaseInsensitive) ? item.media.target.mid(window.size())
                                                                           : item.media.target;
}

void readVideoDelay(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    const QStringList fields = rest.split(QLatin1Char('|'));
    const QString secondsText = fields.value(0).trimmed();
    int seconds = 20;
    // An empty field keeps the 20 seconds set above. The parse has to come before the range tests,
    // since it fills the number they look at.
    if (!secondsText.isEmpty() && (!parseIntField(secondsText, seconds) || seconds < 1 || seconds > 120)) {
        error = QStringLiteral("Video Delay seconds must be 1-120.");
        return;
    }
    const QString sourceText = fields.value(1).trimmed();
    const QString source = sourceText.isEmpty() ? QStringLiteral("Output") : sourceText;
    if (source.compare(QLatin1String("Output"), Qt::CaseInsensitive) != 0) {
        error = QStringLiteral("Video Delay source %1 is not supported yet (Output).").arg(source);
        return;
    }
    item.type = InputKind::VideoDelay;
    item.media.delaySeconds = seconds;
    item.media.delaySource = QStringLiteral("Output");
    item.title = QStringLiteral("Delay - Output");
    // Widened before the multiplication; 20 seconds give 20000.
    item.duration = qint64(seconds) * 1000;
}

void readPowerPoint(const Engine &, const QString &rest, InputItem &item, QString &error)
{
    const QFileInfo info(rest);
    if (rest.isEmpty() || !info.isFile()) {
        error = QStringLiteral("PowerPoint file not found: %1").arg(rest);
        return;
    }
    item.type = InputKind::PowerPoint;
    item.title = info.fileName();
    // Stored as an absolute path, so a later change of the working directory does not matter.
    item.sourceFile = info.absoluteFilePath();
    item.loop = true;
    item.slideSeconds = 0;
}

} // namespace addinput

namespace {

// One row of the table: up to three spellings of a kind, matched without regard to case, and the
// reader they share.
struct KindEntry
{
    const char *names[3]; // unused places null
    addinput::Reader read;
};

// Titles and YouTube inputs are left to the modules of their areas: while none registers them,
// AddInput refuses them rather than add an input that shows nothing.
const KindEntry kKinds[] = {
    {{"ColourBars", "ColorBars", "Colour Bars"}, &addinput::readColourBars},
    {{"VideoList", "List"}, &addinput::readList},
    {{"Photos"}, &addinput::readPhotos},
    {{"ImageSequence"}, &addinput::readImageSequence},
    {{"DesktopCapture", "Desktop"}, &addinput::readDesktopCapture},
    {{"OMT"}, &addinput::readOmt},
    {{"Stream", "SRT", "RTSP"}, &addinput::readStream},
    {{"VideoDelay"}, &addinput::readVideoDelay},
    {{"PowerPoint"}, &addinput::readPowerPoint},
    {{"Browser", "WebBrowser"}, &addinput::readBrowser},
    {{"Graphic", "Graphics"}, &addinput::readGraphic},
    {{"NDI"}, &addinput::readNdi},
};

} // namespace

namespace addinput {

// The registered readers keep a reference to engine, so the engine has to live as long as the
// registry can call them.
void registerFurtherKinds(const Engine &engine, InputKindRegistry &kinds)
{
    for (const KindEntry &kind : kKinds) {
        // Captures the row by reference, which stays valid after the loop only because kKinds has
        // static storage.
        const auto matches = [&kind](const QString &type) {
            for (const char *name : kind.names) {
                if (name && type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                    return true;
            }
            return false;
        };
        kinds.addReader(matches, [&engine, read = kind.read](const AddInputRequest &request, InputItem &item, QString &error) {
            read(engine, request.rest, item, error);
            return true;
        });
    }
}

} // namespace addinput
} // namespace kelm

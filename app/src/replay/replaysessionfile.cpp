/*
 * Keeps a replay session's events, options, tag vocabulary and list names as XML in the session
 * folder. Saving first copies an existing file to a backup beside it, then replaces the main file
 * through QSaveFile. Opening tries the main file and then the backup; each goes through a
 * size-capped read into readSessionXml, which fills local copies and hands them to the ReplayState
 * only once the whole document has parsed. The session configuration is not part of this XML: it
 * supplies the folder, so it must be in the state before saving or opening.
 */
#include "replay/replaysessionfile.h"

#include "core/presetvalues.h"
#include "platform/regularfile.h"
#include "replay/replayeventlist.h"
#include "replay/replaylog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtNumeric>
#include <algorithm>
#include <limits>

namespace kelm::replay {

namespace {

const QString kSessionFileName = QStringLiteral("replay-events.xml");
// Far above any real session (a hundred thousand events); a larger file is not read into memory.
constexpr qint64 kSessionFileMaxBytes = 64 * 1024 * 1024;

QString sessionFileText(const QString &text)
{
    return preset::xmlSafeText(text);
}

// Ties an attribute name to its ReplayOptions member. Reader and writer walk the same tables, so a
// row added to one of them is both written and read.
struct SessionFileSwitch
{
    const char *attribute;
    bool ReplayOptions::*field;
};

// Written in this order after "preRoll", "postRoll" (the first four) and "idDigits",
// "musicFile" (the last four).
constexpr SessionFileSwitch kSessionFileLeadingSwitches[] = {
    {"doubleClickPlay", &ReplayOptions::doubleClickPlay},
    {"autoSort", &ReplayOptions::autoSort},
    {"continuePlayback", &ReplayOptions::continuePlayback},
    {"playEventsToOutput", &ReplayOptions::playEventsToOutput},
};
constexpr SessionFileSwitch kSessionFileTrailingSwitches[] = {
    {"showLiveSources", &ReplayOptions::showLiveSources},
    {"previewAllAngles", &ReplayOptions::previewAllAngles},
    {"audioBelow100", &ReplayOptions::audioBelow100},
    {"onlyVideoOnMultiView", &ReplayOptions::onlyVideoOnMultiView},
};

// A missing attribute gives an empty string, the same as an empty one. The number conversions fail
// on it, which leads callers to their fallback values.
QString sessionFileAttribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// "True" in any case is true, any other text false; an empty or missing value keeps the default.
bool sessionFileReadSwitch(const QXmlStreamAttributes &attributes, const char *name, bool fallback)
{
    const QString text = sessionFileAttribute(attributes, name);
    if (text.isEmpty())
        return fallback;
    return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// The attribute fields only: the tag vocabulary and the list names come from elements of their own.
void sessionFileReadOptions(const QXmlStreamAttributes &attributes, ReplayOptions &options)
{
    const ReplayOptions defaults;
    for (const auto &[name, field] : {std::pair{"preRoll", &ReplayOptions::preRollSec},
                                      std::pair{"postRoll", &ReplayOptions::postRollSec}}) {
        bool ok = false;
        const int seconds = sessionFileAttribute(attributes, name).toInt(&ok);
        // Held to 0 to 60 seconds, so "75" reads as 60 and "-3" as 0. Unlike the switches, a
        // missing or unreadable value becomes 0 without looking at the defaults.
        options.*field = ok ? std::clamp(seconds, 0, 60) : 0;
    }
    for (const SessionFileSwitch &row : kSessionFileLeadingSwitches)
        options.*(row.field) = sessionFileReadSwitch(attributes, row.attribute, defaults.*(row.field));
    bool ok = false;
    // Only 3 and 4 can result: anything but a readable 3, a missing value included, gives 4.
    options.idDigits = sessionFileAttribute(attributes, "idDigits").toInt(&ok) == 3 && ok ? 3 : 4;
    // The file holds the path with the platform's separators, as writeSessionXml puts it; in
    // memory it uses forward slashes.
    options.musicFile = QDir::fromNativeSeparators(sessionFileAttribute(attributes, "musicFile"));
    for (const SessionFileSwitch &row : kSessionFileTrailingSwitches)
        options.*(row.field) = sessionFileReadSwitch(attributes, row.attribute, defaults.*(row.field));
}

// Reads the attributes alone. Each value that cannot be read gets a fallback of its own, so one
// bad number does not cost the event; the angle texts are child elements and are filled in later
// by readSessionXml.
ReplayEvent sessionFileReadEvent(const QXmlStreamAttributes &attributes)
{
    ReplayEvent event;
    bool ok = false;
    const int id = sessionFileAttribute(attributes, "id").toInt(&ok);
    event.id = ok ? id : 0;
    const qint64 in = sessionFileAttribute(attributes, "in").toLongLong(&ok);
    event.inMs = ok ? std::clamp<qint64>(in, 0, kMaxEventTimeMs) : 0;
    const qint64 out = sessionFileAttribute(attributes, "out").toLongLong(&ok);
    // The lower bound is -1, not 0 as for the in time, because -1 is also the value for a missing
    // out time. An out of "-500" therefore reads as -1.
    event.outMs = ok ? std::clamp<qint64>(out, -1, kMaxEventTimeMs) : -1;
    const double speed = sessionFileAttribute(attributes, "speed").toDouble(&ok);
    // Speeds above 1.0, infinities and NaN fall back to -1.0: "0.5" stays 0.5, "1.5" becomes -1.0.
    // The finite check is needed because negative infinity would pass the upper limit.
    event.speed = ok && qIsFinite(speed) && speed <= 1.0 ? speed : -1.0;
    const uint cameras = sessionFileAttribute(attributes, "cameras").toUInt(&ok);
    event.cameras = ok ? quint32(cameras) : 0;
    event.text = sessionFileAttribute(attributes, "text");
    const QStringList tags = sessionFileAttribute(attributes, "tags").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    event.tags = tags;
    return event;
}

void sessionFileWriteEvent(QXmlStreamWriter &xml, const ReplayEvent &event)
{
    xml.writeStartElement(QLatin1String("event"));
    xml.writeAttribute(QLatin1String("id"), QString::number(event.id));
    xml.writeAttribute(QLatin1String("in"), QString::number(event.inMs));
    xml.writeAttribute(QLatin1String("out"), QString::number(event.outMs));
    // Six significant digits are kept, so a speed of one third is stored as 0.333333.
    xml.writeAttribute(QLatin1String("speed"), QString::number(event.speed, 'g', 6));
    xml.writeAttribute(QLatin1String("cameras"), QString::number(event.cameras));
    xml.writeAttribute(QLatin1String("text"), sessionFileText(event.text));
    // Must come before the loop below: attributes written after the first "angle" element would
    // land on that element instead of the event.
    if (!event.tags.isEmpty())
        xml.writeAttribute(QLatin1String("tags"), sessionFileText(event.tags.join(QLatin1Char(';'))));
    // Angle numbers are 1-based in the file and 0-based in the array. Empty texts are left out,
    // and an angle missing from the file stays at its default when read.
    for (int n = 1; n <= replayCameraCount; ++n) {
        const QString &angle = event.angleTexts[size_t(n - 1)];
        if (angle.isEmpty())
            continue;
        xml.writeEmptyElement(QLatin1String("angle"));
        xml.writeAttribute(QLatin1String("number"), QString::number(n));
        xml.writeAttribute(QLatin1String("text"), sessionFileText(angle));
    }
    xml.writeEndElement();
}

void sessionFileMessage(QString *message, const QString &text)
{
    if (message)
        *message = text;
}

// One file of the session: false without a message when it cannot be opened.
bool sessionFileReadAt(const QString &path, ReplayState &replay, QString *message, bool *opened)
{
    QFile file(path);
    QString error;
    // "opened" really tells whether the file exists. A file that exists but is refused leaves it
    // true and fills the message, which lets openSessionFile tell a bad file from an absent one.
    if (!QFileInfo::exists(path)) {
        *opened = false;
        return false;
    }
    *opened = true;
    if (!platform::openRegularFile(path, file, &error)) {
        error = QStringLiteral("Replay session file cannot be read (%1).").arg(error);
    } else {
        // The size a device or a link to one reports says nothing: read one byte past the cap.
        const QByteArray bytes = file.read(kSessionFileMaxBytes + 1);
        // The extra byte separates a file of exactly the cap, 67108864 bytes, which is accepted,
        // from a longer one, which yields one byte more and is refused.
        if (bytes.size() > kSessionFileMaxBytes)
            error = QStringLiteral("Replay session file is too large.");
        else if (readSessionXml(bytes, replay, &error))
            return true;
    }
    qCWarning(lcReplay, "Replay session file %s refused: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
              qUtf8Printable(error));
    sessionFileMessage(message, error);
    return false;
}

} // namespace

// Empty when the session has no folder; saving and opening both take that to mean there is no file
// to handle.
QString sessionFilePath(const ReplaySessionConfig &session)
{
    if (session.folder.isEmpty())
        return {};
    return session.folder + QLatin1Char('/') + kSessionFileName;
}

QString sessionBackupFilePath(const ReplaySessionConfig &session)
{
    const QString path = sessionFilePath(session);
    return path.isEmpty() ? path : path + QStringLiteral(".backup");
}

QByteArray writeSessionXml(const ReplayState &replay)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument(QStringLiteral("1.0"));
    xml.writeStartElement(QLatin1String("replaySession"));
    xml.writeAttribute(QLatin1String("version"), QStringLiteral("1"));
    xml.writeAttribute(QLatin1String("nextEventId"), QString::number(replay.nextEventId));

    const ReplayOptions &options = replay.options;
    xml.writeEmptyElement(QLatin1String("options"));
    xml.writeAttribute(QLatin1String("preRoll"), QString::number(options.preRollSec));
    xml.writeAttribute(QLatin1String("postRoll"), QString::number(options.postRollSec));
    for (const SessionFileSwitch &row : kSessionFileLeadingSwitches)
        xml.writeAttribute(QLatin1String(row.attribute), trueFalseText(options.*(row.field)));
    xml.writeAttribute(QLatin1String("idDigits"), QString::number(options.idDigits));
    xml.writeAttribute(QLatin1String("musicFile"), sessionFileText(QDir::toNativeSeparators(options.musicFile)));
    for (const SessionFileSwitch &row : kSessionFileTrailingSwitches)
        xml.writeAttribute(QLatin1String(row.attribute), trueFalseText(options.*(row.field)));

    xml.writeStartElement(QLatin1String("tags"));
    for (const QString &tag : options.tags)
        xml.writeTextElement(QLatin1String("tag"), sessionFileText(tag));
    xml.writeEndElement();

    xml.writeStartElement(QLatin1String("lists"));
    // Each list is written even when it has no events, because its name is stored on the element.
    for (int index = 0; index < replayEventListCount; ++index) {
        xml.writeStartElement(QLatin1String("list"));
        xml.writeAttribute(QLatin1String("index"), QString::number(index));
        xml.writeAttribute(QLatin1String("name"), sessionFileText(options.listNames[size_t(index)]));
        for (const ReplayEvent &event : replay.lists[size_t(index)].events)
            sessionFileWriteEvent(xml, event);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// A session without a folder counts as saved, since there is nowhere to write. On failure the
// message, if wanted, names the path.
bool saveSessionFile(const ReplayState &replay, QString *message)
{
    const QString path = sessionFilePath(replay.session);
    if (path.isEmpty())
        return true;
    QDir().mkpath(replay.session.folder);
    if (QFile::exists(path)) {
        const QString backup = sessionBackupFilePath(replay.session);
        // QFile::copy does not overwrite an existing file, so the old backup has to go first.
        QFile::remove(backup);
        QFile::copy(path, backup);
    }
    QSaveFile file(path);
    const QByteArray bytes = writeSessionXml(replay);
    // QSaveFile writes to a temporary file, and only commit puts it in place of the real one. A
    // failed open or write skips commit and leaves the previous session file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        sessionFileMessage(message, QStringLiteral("Replay session file cannot be written: %1").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

// Walks the document as a flat stream of tokens, remembering the current list and event instead of
// nesting loops. On false, replay is unchanged, which is what allows openSessionFile to try the
// backup with the same state.
bool readSessionXml(const QByteArray &bytes, ReplayState &replay, QString *message)
{
    QXmlStreamReader xml(bytes);
    // Empty input also ends here, as it has no start element.
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("replaySession")) {
        sessionFileMessage(message, QStringLiteral("Not a replay session file."));
        return false;
    }
    bool ok = false;
    const int declaredNext = xml.attributes().value(QLatin1String("nextEventId")).toInt(&ok);
    // Only a starting value: the events read below raise it when needed, so a missing or too low
    // number does not lead to an id already in the file.
    int nextId = ok ? declaredNext : 0;

    ReplayOptions options;
    std::array<ReplayEventList, replayEventListCount> lists{};
    int list = -1;
    // Points into the event list being filled and would dangle after a later append. It is
    // therefore set anew after each append and cleared at the event's end, at a new list and when
    // an event is skipped.
    ReplayEvent *current = nullptr;
    int dropped = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == QLatin1String("event"))
                current = nullptr;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("options")) {
            sessionFileReadOptions(attributes, options);
        } else if (name == QLatin1String("tag")) {
            // A child element inside "tag" raises a reader error, which makes the whole file count
            // as damaged after the loop. Blank tags and those past the limit are passed over.
            const QString tag = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).trimmed();
            if (!tag.isEmpty() && options.tags.size() < kMaxSessionTags)
                options.tags << tag;
        } else if (name == QLatin1String("list")) {
            const int index = attributes.value(QLatin1String("index")).toInt(&ok);
            // An unreadable index becomes -1. With an index out of range the list's name is
            // ignored and its events are skipped, but reading goes on.
            list = ok ? index : -1;
            if (list >= 0 && list < replayEventListCount)
                options.listNames[size_t(list)] = attributes.value(QLatin1String("name")).toString();
            current = nullptr;
        } else if (name == QLatin1String("event")) {
            if (list < 0 || list >= replayEventListCount) {
                current = nullptr;
                continue;
            }
            QList<ReplayEvent> &events = lists[size_t(list)].events;
            if (events.size() >= kMaxEventsPerList) {
                ++dropped;
                // Cleared so that the angles of a skipped event are not written into the last one
                // kept.
                current = nullptr;
                continue;
            }
            events.append(sessionFileReadEvent(attributes));
            current = &events.last();
            // With a declared next id of 5, an event with id 9 raises it to 10. The largest int is
            // left out because adding 1 would overflow.
            if (current->id < std::numeric_limits<int>::max())
                nextId = std::max(nextId, current->id + 1);
        } else if (name == QLatin1String("angle") && current) {
            const int number = attributes.value(QLatin1String("number")).toInt(&ok);
            if (ok && number >= 1 && number <= replayCameraCount)
                current->angleTexts[size_t(number - 1)] = attributes.value(QLatin1String("text")).toString();
        }
    }
    // The loop also ends on a parse error, including a file cut off in the middle, so this check
    // has to come before anything is handed over.
    if (xml.hasError()) {
        sessionFileMessage(message, QStringLiteral("Replay session file is damaged: %1").arg(xml.errorString()));
        return false;
    }
    if (dropped > 0)
        qCWarning(lcReplay, "Replay session file: %d events past %d in a list were not read", dropped, kMaxEventsPerList);
    replay.options = options;
    replay.lists = lists;
    replay.nextEventId = nextId;
    return true;
}

// False without a message means that there is no folder or that neither file exists; with a
// message, at least one file was there and was refused.
bool openSessionFile(ReplayState &replay, QString *message)
{
    const QString path = sessionFilePath(replay.session);
    if (path.isEmpty())
        return false;
    QString firstMessage;
    bool opened = false;
    if (sessionFileReadAt(path, replay, &firstMessage, &opened))
        return true;
    bool backupOpened = false;
    QString backupMessage;
    if (sessionFileReadAt(sessionBackupFilePath(replay.session), replay, &backupMessage, &backupOpened))
        return true;
    // When both files were refused, the backup's message is the one reported. The main file's
    // message is used only if there is no backup.
    if (backupOpened)
        sessionFileMessage(message, backupMessage);
    else if (opened)
        sessionFileMessage(message, firstMessage);
    return false;
}

} // namespace kelm::replay

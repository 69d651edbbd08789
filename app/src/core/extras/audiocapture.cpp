// AddInput for other programs' sound: "AudioInput|System Audio" takes everything the system
// plays, "AudioInput|Application Audio|<pid or exe>[|<exe>][|<window title>]" one program.
// Every other audio device description is left to the engine's own kind. GUI thread.
#include "core/engine.h"
#include "core/inputkinds.h"
#include "core/extras/extrasregistrars.h"

namespace kelm {

namespace {

// Ignores case but wants the whole text to match, so "system audio" passes and "System Audio 2"
// does not.
bool isOneWord(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// "C:\Apps\tool.exe" and "/usr/bin/tool" name the program by their last part.
QString executableFileName(const QString &name)
{
    if (!name.contains(QLatin1Char(':')))
        return name;
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    // With "C:\Apps\tool.exe" the last backslash wins and "tool.exe" is left. "C:tool.exe" has no
    // slash, cut is -1, and the text after the colon is taken.
    return cut < 0 ? name.mid(name.lastIndexOf(QLatin1Char(':')) + 1) : name.mid(cut + 1);
}

// Fills the device id, device name and title of an application capture, or returns the refusal.
QString readApplicationCapture(const QStringList &fields, InputItem &item)
{
    // Field 0 is the type word and field 1 the source, so the process is field 2. A missing field
    // reads as empty, the same as one left blank.
    const QString process = fields.value(2);
    if (process.isEmpty())
        return QStringLiteral("Application Audio needs a process: AudioInput|Application Audio|<pid or exe name>.");
    bool isNumber = false;
    // Text made only of a number is always a process id. A sign is accepted here, so "-5" gets as
    // far as the range check below and is refused there.
    const qint64 pid = process.toLongLong(&isNumber);
    QString executable;
    QString window;
    if (isNumber) {
        if (pid <= 0)
            return QStringLiteral("Invalid process id: %1").arg(process);
        // After a process id the program name has a field of its own and the window title moves to
        // field 4. After a program name the title is field 3.
        executable = fields.value(3);
        window = fields.value(4);
    } else {
        executable = executableFileName(process);
        window = fields.value(3);
    }
    // "1234|game.exe" gives "loopback:app:1234:game.exe" and "game.exe" alone gives
    // "loopback:app:0:game.exe". The 0 stands for "no process id given", which is why a typed 0 is
    // refused above.
    item.deviceId = QStringLiteral("loopback:app:%1:%2").arg(isNumber ? pid : 0).arg(executable);
    QString shown = executable;
    if (shown.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        shown.chop(4);
    if (shown.isEmpty())
        shown = QStringLiteral("PID %1").arg(pid);
    item.deviceName = window.isEmpty() ? shown : QStringLiteral("%1 - %2").arg(shown, window);
    item.title = shown;
    return QString();
}

FunctionResult addCaptureInput(Engine &engine, const QStringList &fields, bool wholeSystem)
{
    const FunctionResult room = engine.checkInputRoom(1);
    if (!room.ok)
        return room;
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = InputKind::Audio;
    item.hasAudio = true;
    if (wholeSystem) {
        item.deviceId = QStringLiteral("loopback:system");
        item.deviceName = item.title = QStringLiteral("System Audio");
    } else {
        const QString error = readApplicationCapture(fields, item);
        // The item joins the list only in insertInput below, so a refused description leaves the
        // inputs as they were.
        if (!error.isEmpty())
            return functionFailed(error);
    }
    return engine.insertInput(std::move(item));
}

} // namespace

void registerAudioCaptureKinds(Engine &engine, InputKindRegistry &kinds)
{
    kinds.addMaker({"AudioInput", "Audio", "AudioCapture"}, [&engine](const AddInputRequest &request, FunctionResult *result) {
        // For "Application Audio|1234" the list becomes type word, "Application Audio", "1234"
        // once the type is put in front, which gives the field numbers readApplicationCapture
        // counts on.
        QStringList fields = request.rest.split(QLatin1Char('|'));
        for (QString &field : fields)
            field = field.trimmed();
        fields.prepend(request.type);
        const QString source = fields.value(1);
        const bool wholeSystem = isOneWord(source, {"System Audio"});
        if (!wholeSystem && !isOneWord(source, {"Application Audio"}))
            return false;
        *result = addCaptureInput(engine, fields, wholeSystem);
        return true;
    });
}

} // namespace kelm

/*
 * Decides whether a preset file can be opened now and whether the user should be asked first.
 * inspectPreset goes from the file to the engine: it checks the path, size and format, refuses
 * while a recording runs, and then gathers what opening would disturb, namely running outputs and
 * a visible programme picture. The first failing check sets the kind and ends the inspection. The
 * engine is read, not changed. The output table at the top serves both the test for what runs and
 * the names shown for it.
 */
#include "ui/fileopen/presetcheck.h"

#include "core/engine.h"
#include "preset/elementtable.h"
#include "preset/presetdocument.h"
#include "preset/presetxml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace kelm {
namespace {

// One kind of output: a stable key, its name for display and the test for whether it runs. Keys
// can be passed around and compared whatever the language; the name is translated when it is
// shown.
struct RunningOutputDef
{
    const char *key;
    struct
    {
        const char *source; // translated in the context of the shell-open boxes
        const char *comment;
    } name;
    bool (*runs)(const SwitcherState &);
};

// The order here is the order of the keys in runningOutputKeys. A new output needs just a row.
constexpr RunningOutputDef kRunningOutputs[] = {
    {"recording", QT_TRANSLATE_NOOP3("kelm::ui::fileopen", "녹화", "a running output, in a list"),
     [](const SwitcherState &s) { return s.recording || s.secondRecording; }},
    {"streaming", QT_TRANSLATE_NOOP3("kelm::ui::fileopen", "송출", "a running output, in a list"),
     [](const SwitcherState &s) {
         return std::any_of(s.streams.begin(), s.streams.end(),
                            [](const StreamChannelState &c) { return c.state >= 1 && c.state <= 3; });
     }},
    {"multicorder", QT_TRANSLATE_NOOP3("kelm::ui::fileopen", "멀티코더", "a running output, in a list"),
     [](const SwitcherState &s) { return s.multiCorder; }},
    {"external", QT_TRANSLATE_NOOP3("kelm::ui::fileopen", "외부 출력", "a running output, in a list"),
     [](const SwitcherState &s) { return s.external; }},
    {"srt", QT_TRANSLATE_NOOP3("kelm::ui::fileopen", "SRT 출력", "a running output, in a list"),
     [](const SwitcherState &s) {
         return std::any_of(s.srtOutputs.begin(), s.srtOutputs.end(), [](const SrtOutputState &o) { return o.running; });
     }},
    {"replay", QT_TRANSLATE_NOOP3("kelm::ui::fileopen", "리플레이 녹화", "a running output, in a list"),
     [](const SwitcherState &s) { return s.replay.recording; }},
    {"fullscreen", QT_TRANSLATE_NOOP3("kelm::ui::fileopen", "전체 화면 출력", "a running output, in a list"),
     [](const SwitcherState &s) { return s.fullscreen; }},
};

} // namespace

QStringList runningOutputKeys(const SwitcherState &state)
{
    QStringList keys;
    for (const RunningOutputDef &def : kRunningOutputs) {
        if (def.runs(state))
            keys << QLatin1String(def.key);
    }
    return keys;
}

// Names follow the order of the keys, and a key that is not in the table adds nothing: "recording"
// and "srt" give "녹화, SRT 출력" when untranslated.
QString runningOutputNames(const QStringList &keys)
{
    QStringList names;
    for (const QString &key : keys) {
        for (const RunningOutputDef &def : kRunningOutputs) {
            if (key == QLatin1String(def.key))
                names << QCoreApplication::translate("kelm::ui::fileopen", def.name.source, def.name.comment);
        }
    }
    return names.join(QStringLiteral(", "));
}

} // namespace kelm

namespace kelm::ui::fileopen {
namespace {

// The root element and its format version, as far as the bytes are XML at all.
// The format version that the first start element declares when it is a preset root
// ("vaskPreset" or the older "kelmPreset"); 0 when missing, not a number or out of range.
int declaredPresetVersion(const QByteArray &bytes)
{
    QXmlStreamReader xml(bytes);
    // Malformed XML puts the reader in its error state, which also counts as the end, so broken
    // bytes leave the loop and give 0.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        // The first start element is the root, so a foreign name settles the matter without
        // reading further.
        if (name != QLatin1String("vaskPreset") && name != QLatin1String("kelmPreset"))
            return 0;
        bool ok = false;
        const int version = xml.attributes().value(QLatin1String("version")).toInt(&ok);
        return ok ? version : 0;
    }
    return 0;
}

// Whether an input would show anything but black. A null key, an unknown input and a Blank one do
// not count.
bool isVisibleInput(const Engine &engine, const QUuid &key)
{
    if (key.isNull())
        return false;
    const InputItem *input = engine.findInput(key);
    if (!input || input->type == InputKind::Blank)
        return false;
    if (input->type == InputKind::Colour) {
        const QColor &c = input->colour;
        // Near-black counts as black: (4, 4, 4) is not visible, (0, 0, 5) is, unless it is fully
        // transparent.
        return c.alpha() != 0 && std::max({c.red(), c.green(), c.blue()}) > 4;
    }
    return true;
}

bool programIsVisible(const Engine &engine)
{
    const Scene scene = engine.programScene();
    // A finished fade to black hides whatever the scene holds; the margin below 1 absorbs rounding
    // in the level.
    if (scene.fadeToBlackLevel >= 0.999)
        return false;
    if (isVisibleInput(engine, scene.input))
        return true;
    // The target of a transition is in the picture only once the transition has moved off 0.
    if (!scene.target.isNull() && scene.position > 0 && isVisibleInput(engine, scene.target))
        return true;
    // Items of the scene count as soon as their level is above 0, even over a black main input.
    return std::any_of(scene.items.begin(), scene.items.end(),
                       [&engine](const SceneItem &item) { return item.level > 0 && isVisibleInput(engine, item.input); });
}

} // namespace

PresetInspection inspectPreset(const Engine &engine, const QString &path, bool startup)
{
    PresetInspection inspection;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        // NotFound carries no detail, unlike the other refusals that concern the file.
        inspection.kind = NotFound;
        return inspection;
    }
    if (!info.isFile()) {
        inspection.kind = NotPreset;
        inspection.detail = QStringLiteral("Not a file: %1").arg(QDir::toNativeSeparators(path));
        return inspection;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        inspection.kind = Unreadable;
        inspection.detail = file.errorString();
        return inspection;
    }
    // A preset is far smaller: a huge file is not read into memory only to be refused.
    if (file.size() > kMaxPresetBytes) {
        inspection.kind = NotPreset;
        inspection.detail = QStringLiteral("File is too large for a preset: %1 bytes").arg(file.size());
        return inspection;
    }
    QByteArray bytes = file.readAll();
    file.close();

    QString error;
    bool accepted = false;
    {
        // A trial read only; opening reads the file again.
        preset::PresetDocument trial;
        accepted = readPresetXml(preset::inputElementsOf(engine), bytes, &trial, &error);
    }
    if (!accepted) {
        // The declared version is looked at only after the reader has refused the file: a preset
        // root with version 3 gives NewerFormat, while version 1, a missing version or a foreign
        // root gives NotPreset.
        inspection.kind = declaredPresetVersion(bytes) >= 2 ? NewerFormat : NotPreset;
        inspection.detail = error;
        return inspection;
    }
    // The content is not needed any more, so its memory is released before the engine is examined.
    bytes.clear();
    const SwitcherState &state = engine.state();
    // Checked before the list of outputs, so "recording" can appear in runningOutputs only because
    // of the second recording.
    if (state.recording) {
        inspection.kind = Recording;
        return inspection;
    }
    inspection.runningOutputs = runningOutputKeys(state);
    inspection.programVisible = programIsVisible(engine);
    // At start-up there is no question, though both findings are still reported. Later either one
    // is enough: a running stream over a black programme asks, and so does a visible picture with
    // no output running.
    inspection.needsConfirmation = !startup && (!inspection.runningOutputs.isEmpty() || inspection.programVisible);
    return inspection;
}

} // namespace kelm::ui::fileopen

// The functions of Video Delay, Web Browser and OMT inputs: recording of the delay, the page,
// its controls and its sound path, and the OMT receiver settings. GUI thread.
#include "core/engine.h"
#include "core/kinds/inputtypesmodule.h"
#include "core/kinds/switchvalue.h"

#include <QUrl>
#include <array>

namespace kelm {
namespace {

using KindEdit = std::function<FunctionResult(InputItem &)>;

// The kind a function works on and the refusal for other kinds; %1 becomes the number of the
// input.
struct KindTarget
{
    int type;
    const char *message;
};

constexpr KindTarget kVideoDelay{InputKind::VideoDelay, "Input %1 is not a Video Delay input."};
constexpr KindTarget kBrowser{InputKind::Browser, "Input %1 is not a Web Browser input."};
constexpr KindTarget kOmt{InputKind::Omt, "Input %1 is not an OMT input."};

// Empty Input: the preview input. The edit works on a copy stored only when it succeeds.
FunctionResult withKindInput(Engine &engine, const FunctionCall &call, const KindTarget &target, const KindEdit &edit)
{
    // Filled when the name can't be resolved, and then returned as the function's failure text.
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    const InputItem *found = key.isNull() ? nullptr : engine.findInput(key);
    if (!found)
        return functionFailed(error);
    // Checked before the edit runs, so an edit can use the fields of its kind without testing the
    // type again. It also means that a wrong input is reported ahead of a wrong value checked
    // inside the edit.
    if (found->type != target.type)
        return functionFailed(QString::fromLatin1(target.message).arg(engine.inputNumber(key)));
    // The edit is announced as a state change only. Functions that change which source the input
    // needs call markInputsChanged() themselves once this has succeeded.
    return engine.editInput(key, edit, Engine::InputChange::State);
}

// One row per function whose name alone decides the new state of a flag; call.value is not read.
struct SwitchForm
{
    const char *name;
    // Points at one of the namespace-scope constants above, so it stays valid in the copies of the
    // row that the handlers keep.
    const KindTarget *target;
    bool InputStreamSettings::*member;
    int mode; // -1 toggles, 0 clears, 1 sets
};

const std::array<SwitchForm, 7> kSwitchForms{{
    {"VideoDelayStartRecording", &kVideoDelay, &InputStreamSettings::delayRecording, 1},
    {"VideoDelayStopRecording", &kVideoDelay, &InputStreamSettings::delayRecording, 0},
    {"VideoDelayStartStopRecording", &kVideoDelay, &InputStreamSettings::delayRecording, -1},
    {"BrowserKeyboardEnabled", &kBrowser, &InputStreamSettings::keyboard, 1},
    {"BrowserKeyboardDisabled", &kBrowser, &InputStreamSettings::keyboard, 0},
    {"BrowserMouseEnabled", &kBrowser, &InputStreamSettings::mouse, 1},
    {"BrowserMouseDisabled", &kBrowser, &InputStreamSettings::mouse, 0},
}};

// The browser source takes one step whenever it finds a counter changed.
struct CounterForm
{
    const char *name;
    // Only a change of this number matters, not its size, so a handler must alter it on each call
    // and never reset it to a fixed value.
    int InputStreamSettings::*counter;
};

const std::array<CounterForm, 3> kCounterForms{{
    {"BrowserBack", &InputStreamSettings::browserBackCount},
    {"BrowserForward", &InputStreamSettings::browserForwardCount},
    {"BrowserReload", &InputStreamSettings::browserReloadCount},
}};

// Unlike a SwitchForm row, this one carries no mode: the wanted state comes from call.value.
struct OmtSwitchForm
{
    const char *name;
    bool InputStreamSettings::*member;
};

const std::array<OmtSwitchForm, 2> kOmtSwitches{{
    {"SetOMTLowBandwidth", &InputStreamSettings::omtLowBandwidth},
    {"SetOMTAudioOnly", &InputStreamSettings::omtAudioOnly},
}};

// Sets the page address. fromUserInput accepts what a person would type, so a bare host name gets
// the http scheme and an absolute file path becomes a file address. The stored text is this
// completed form, not the typed one.
FunctionResult navigate(Engine &engine, const FunctionCall &call)
{
    return withKindInput(engine, call, kBrowser, [&](InputItem &input) {
        const QString text = call.value.trimmed();
        const QUrl url = QUrl::fromUserInput(text);
        if (text.isEmpty() || !url.isValid())
            return functionFailed(QStringLiteral("Value must be a URL."));
        const QString scheme = url.scheme().toLower();
        // The scheme is tested after fromUserInput has completed the address, because the typed
        // text may not contain one. The limit applies only to call chains that began at the API;
        // an operator may also open other schemes, such as a local file.
        if (engine.callChainFromApi(call) && scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return functionFailed(QStringLiteral("A web page from the API must be an http or https address."));
        input.media.url = url.toString();
        return functionSucceeded();
    });
}

// The page's sound path: in-page ("Page") or process loopback ("Loopback", "ProcessLoopback").
FunctionResult setBrowserAudioCapture(Engine &engine, const FunctionCall &call)
{
    // The value is matched here but refused inside the edit, so a call on an input of another kind
    // gets the message about the kind first. Both loopback spellings end in the same flag,
    // captureAudio = true, and "Page" clears it.
    const QString v = call.value.trimmed();
    const bool page = v.compare(QLatin1String("Page"), Qt::CaseInsensitive) == 0;
    const bool loopback = v.compare(QLatin1String("Loopback"), Qt::CaseInsensitive) == 0
                          || v.compare(QLatin1String("ProcessLoopback"), Qt::CaseInsensitive) == 0;
    const FunctionResult result = withKindInput(engine, call, kBrowser, [&](InputItem &input) {
        if (!page && !loopback)
            return functionFailed(QStringLiteral("Value must be Page or Loopback."));
        input.media.captureAudio = loopback;
        return functionSucceeded();
    });
    // The sound path is part of the source's identity: the page's source is made again.
    if (result.ok)
        engine.markInputsChanged();
    return result;
}

// Points an OMT input at another source. The form of the value is checked before the input is
// looked up, so a malformed value is reported even when the input is wrong too.
FunctionResult selectOmtSource(Engine &engine, const FunctionCall &call)
{
    const QString v = call.value.trimmed();
    const bool address = v.startsWith(QLatin1String("omt://"), Qt::CaseInsensitive);
    // The name form needs an opening bracket somewhere and a closing one at the very end: "STUDIO
    // (Cam 1)" passes, while "STUDIO" and "STUDIO (Cam 1) x" are refused.
    const bool named = v.contains(QLatin1Char('(')) && v.endsWith(QLatin1Char(')'));
    if (v.isEmpty() || !(address || named))
        return functionFailed(QStringLiteral("Value must be \"HOST (Name)\" or omt://host:port."));
    const FunctionResult result = withKindInput(engine, call, kOmt, [&](InputItem &input) {
        // The title has to be compared before the fields below are overwritten, since the test
        // needs the old source and device names. With the old source "STUDIO (Cam 1)", a title of
        // the same text becomes the new source's name, while a title "Guest" stays.
        InputStreamSettings &m = input.media;
        // A title the operator chose is kept; one that only named the source follows it.
        if (input.title == m.omtSource || (!m.omtDevice.isEmpty() && input.title == m.omtDeviceName))
            input.title = v;
        m.omtSource = v;
        // An earlier choice by device is dropped together with its name, so the input doesn't keep
        // a device that belongs to the previous source.
        m.omtDevice.clear();
        m.omtDeviceName.clear();
        return functionSucceeded();
    });
    // Only a stored edit reaches this call; a refused one leaves the inputs as they were and needs
    // no new source.
    if (result.ok)
        engine.markInputsChanged();
    return result;
}

// Stores the spelling from the list and not the caller's, so " high " is kept as "High" and later
// code can compare exactly.
FunctionResult setOmtQuality(Engine &engine, const FunctionCall &call)
{
    static const QStringList words{QStringLiteral("Default"), QStringLiteral("Low"), QStringLiteral("Medium"),
                                   QStringLiteral("High")};
    return withKindInput(engine, call, kOmt, [&](InputItem &input) {
        for (const QString &word : words) {
            if (call.value.trimmed().compare(word, Qt::CaseInsensitive) == 0) {
                input.media.omtQuality = word;
                return functionSucceeded();
            }
        }
        return functionFailed(QStringLiteral("Value must be Default, Low, Medium or High."));
    });
}

} // namespace

// Registers the functions of the three kinds, the uniform ones from the tables and the rest by
// hand. The handlers keep a pointer to the engine, which must therefore outlive them.
void registerDeviceKindFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    for (const SwitchForm &form : kSwitchForms) {
        // The row is captured by value because the handler runs long after the loop variable is
        // gone. The inner lambda may capture by reference, as it is used only during the call.
        registry.add(QLatin1String(form.name), [e, form](const FunctionCall &call) {
            return withKindInput(*e, call, *form.target, [&](InputItem &input) {
                bool &flag = input.media.*form.member;
                // Mode -1 inverts the stored flag, so start/stop turns true into false and back;
                // mode 1 gives true and mode 0 gives false whatever was stored.
                flag = form.mode < 0 ? !flag : form.mode == 1;
                return functionSucceeded();
            });
        });
    }
    for (const CounterForm &form : kCounterForms) {
        registry.add(QLatin1String(form.name), [e, form](const FunctionCall &call) {
            return withKindInput(*e, call, kBrowser, [&](InputItem &input) {
                // Wraps instead of overflowing; the source compares for a change only.
                int &counter = input.media.*form.counter;
                // The addition is done unsigned because signed overflow is undefined: 2147483647
                // becomes 2147483648 and, as an int, -2147483648, which still differs from the
                // value before.
                counter = int(quint32(counter) + 1u);
                return functionSucceeded();
            });
        });
    }
    for (const OmtSwitchForm &form : kOmtSwitches) {
        registry.add(QLatin1String(form.name), [e, form](const FunctionCall &call) {
            return withKindInput(*e, call, kOmt, [&](InputItem &input) {
                bool &flag = input.media.*form.member;
                // The flag goes in both as its present value and as the place for the answer. It
                // belongs to the edit's copy, so nothing of a refused value reaches the input.
                if (!readSwitchValue(call.value, flag, &flag))
                    return functionFailed(QStringLiteral("Value must be On or Off."));
                return functionSucceeded();
            });
        });
    }
    registry.add(QStringLiteral("BrowserNavigate"), [e](const FunctionCall &call) { return navigate(*e, call); });
    registry.add(QStringLiteral("SetBrowserAudioCapture"),
                 [e](const FunctionCall &call) { return setBrowserAudioCapture(*e, call); });
    registry.add(QStringLiteral("SetOMTSuggestedQuality"),
                 [e](const FunctionCall &call) { return setOmtQuality(*e, call); });
    registry.add(QStringLiteral("OMTSelectSourceByName"),
                 [e](const FunctionCall &call) { return selectOmtSource(*e, call); });
}

} // namespace kelm

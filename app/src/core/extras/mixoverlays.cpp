// Overlays and stingers for a list of mixes: the main overlay channel runs as usual and the
// channel remembers which secondary mixes show it too; a stinger cuts the secondary mixes at its
// cut point. GUI thread; times are engine clock ms.
#include "core/extras/mixoverlays.h"

#include "core/engine.h"
#include "core/extras/extrasregistrars.h"
#include "core/kinds/titleservices.h"
#include "core/mediakinds.h"
#include "core/scene.h"
#include "core/titles/titletick.h"
#include "core/video/videoregistrars.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace kelm {

namespace {

constexpr int kMainMixBit = 1;
constexpr int kMaxMixNumber = 15;

// The Mix inputs in list order.
QList<QUuid> mixInputKeys(const Engine &engine)
{
    // A mix's number is its position here plus one, so removing or reordering Mix inputs renumbers
    // those after it.
    QList<QUuid> keys;
    for (const InputItem &item : engine.state().inputs) {
        if (item.type == InputKind::Mix)
            keys << item.key;
    }
    return keys;
}

// The channel number 1-8 of an OverlayInput form, 0 for OverlayInputAllOff, -1 for a stinger
// (with *stinger its number), -2 for anything else.
int overlayCallChannel(const QString &name, int *stinger)
{
    // The patterns are anchored at both ends, so "OverlayInput9" or "OverlayInput1Foo" yields -2
    // and the call is left to others.
    static const QRegularExpression overlay(QStringLiteral("^OverlayInput([1-8])(In|Out|Off|Zoom|Last)?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression stingerName(QStringLiteral("^Stinger([1-8])$"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = overlay.match(name); m.hasMatch())
        return m.captured(1).toInt();
    if (name.compare(QLatin1String("OverlayInputAllOff"), Qt::CaseInsensitive) == 0)
        return 0;
    if (const QRegularExpressionMatch m = stingerName.match(name); m.hasMatch()) {
        *stinger = m.captured(1).toInt();
        return -1;
    }
    return -2;
}

// When a stinger cuts underneath: a title's entrance, else the cut point of an existing input,
// else the channel's transition duration.
qint64 stingerCutTime(const InputItem *stinger, const OverlaySettings &settings)
{
    if (stinger && stinger->type == InputKind::Title) {
        // Phase 1 is the entrance and 2 the exit. A title without an entrance falls through to the
        // channel's cut point.
        const int in = titleAnimationLength(*stinger, 1);
        if (in > 0)
            return in;
    }
    if (stinger)
        return std::max(0, settings.stingerCutPoint);
    return settings.effectDuration;
}

// The stinger plays on its channel while the main program stays as it is.
void playStingerOnChannel(Engine &engine, ExtrasState &state, int n, qint64 cut)
{
    // Stingers 1-8 use the overlay channels after the first eight: stinger 1 has index 8, stinger
    // 8 index 15.
    const int channel = n + 7;
    const OverlaySettings settings = engine.state().overlaySettings[size_t(channel)];
    const QUuid key = settings.stingerInput;
    const qint64 now = engine.nowMs();
    putStingerOnChannel(engine, channel, key, now);

    qint64 stay = settings.autoOff;
    InputItem *input = engine.findInputForWrite(key);
    if (isTimedMediaKind(input->type)) {
        // Receivers of the seek may change the input list: look the input up after each step.
        engine.seekInput(*input, 0);
        if ((input = engine.findInputForWrite(key)))
            engine.playInput(*input);
        // An automatic off time set on the channel wins; only without one does the media's own
        // length decide how long it stays.
        if ((input = engine.findInputForWrite(key)) && stay < 1)
            stay = input->duration;
    } else if (QString ignored; input->type == InputKind::Title && titles::findTemplate(*input, &ignored)) {
        startTitleAnimation(*input, 1, now);
        // tickStingerTitles starts the exit at this deadline. With an entrance of 500 ms and an
        // exit of 400 ms the exit starts at 500 and the channel stays until 500 + 400 + 100 = 1000
        // ms.
        state.stingerTitleDeadlines[size_t(n - 1)] = now + cut;
        stay = cut + std::max(titleAnimationLength(*input, 2), 1) + 100;
    }
    // Nothing gave a length, so the stinger stays twice its cut time but at least a second: a cut
    // at 300 ms gives 1000, one at 800 gives 1600.
    if (stay < 1)
        stay = std::max<qint64>(2 * cut, 1000);
    // A media length as reported may be anything: the end time saturates rather than wrapping.
    engine.stingerEndMs[size_t(n - 1)] =
        stay > std::numeric_limits<qint64>::max() - now ? std::numeric_limits<qint64>::max() : now + stay;
}

FunctionResult runStingerForMixes(Engine &engine, ExtrasState &state, const FunctionCall &copy, int n, int mask,
                                  const FunctionRegistry::Handler &handler)
{
    const int channel = n + 7;
    const OverlaySettings &settings = engine.state().overlaySettings[size_t(channel)];
    // Key and cut time are copied out before the handler runs, since it may replace the arrays
    // that settings refers to. The input is looked up again by key afterwards for the same reason.
    const QUuid stingerKey = settings.stingerInput;
    const InputItem *stinger = engine.findInput(stingerKey);
    const qint64 cut = stingerCutTime(stinger, settings);

    FunctionResult result = functionSucceeded();
    // With the main mix in the list the registered handler runs the stinger. If it fails or only
    // queues the call, no cut is scheduled for the secondary mixes either.
    if (mask & kMainMixBit) {
        result = handler(copy);
        if (!result.ok || result.queued)
            return result;
    } else if (stinger) {
        // playStingerOnChannel uses the input without a null check, so it may be called only when
        // the stinger input was found. Without one the mixes are still cut, after the channel's
        // transition duration.
        playStingerOnChannel(engine, state, n, cut);
    }
    const qint64 due = engine.nowMs() + cut;
    for (int k = 1; k <= kMaxMixNumber; ++k) {
        if (mask & (1 << k))
            state.pendingMixCuts << PendingMixCut{k, due};
    }
    if (engine.findInput(stingerKey)) {
        state.mixMasks[size_t(channel)] = mask;
        state.mixOverlayInputs[size_t(channel)] = stingerKey;
    }
    engine.markChanged(true);
    return result;
}

} // namespace

bool parseMixList(const QString &text, int *mask, QString *error)
{
    int bits = 0;
    bool any = false;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = part.trimmed();
        // toInt alone would let a sign through, so only digits pass. It still has to report
        // overflow for a long run of digits.
        bool ok = !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        const int n = ok ? t.toInt(&ok) : -1;
        if (!ok || n < 0 || n > kMaxMixNumber) {
            // One bad part refuses the whole list, so "1,x" does not run for mix 1 alone.
            any = false;
            break;
        }
        // "0,2" gives 1 + 4 = 5. A number given twice sets the same bit again and changes nothing.
        bits |= 1 << n;
        any = true;
    }
    if (!any) {
        if (error)
            *error = QStringLiteral("Mix must be 0 (main) or Mix input numbers 1-15, e.g. 0,1.");
        return false;
    }
    *mask = bits;
    return true;
}

bool runOverlayForMixes(Engine &engine, ExtrasState &state, const FunctionCall &call, FunctionResult *result)
{
    const QString name = call.function.trimmed();
    int stinger = 0;
    const int channelNumber = overlayCallChannel(name, &stinger);
    // False hands the call back to the caller. From here on the answer is true even for a refusal,
    // which travels in *result.
    if (channelNumber == -2)
        return false;
    int mask = 0;
    QString error;
    if (!parseMixList(call.mix, &mask, &error)) {
        *result = functionFailed(error);
        return true;
    }
    // All numbers are checked before the handler runs: with two Mix inputs "0,3" is refused and
    // the main mix stays untouched too.
    const qsizetype mixes = mixInputKeys(engine).size();
    for (int k = 1; k <= kMaxMixNumber; ++k) {
        if ((mask & (1 << k)) && k > mixes) {
            *result = functionFailed(QStringLiteral("Mix %1 not found.").arg(k));
            return true;
        }
    }
    FunctionCall copy = call;
    // The handler gets the call without its mix list, as an ordinary one for the main overlay
    // channel.
    copy.mix.clear();
    const Engine::FunctionEntry entry = engine.lookupFunctionEntry(name.toLower());
    if (!entry.handler) {
        *result = functionFailed(QStringLiteral("No suitable Function could be found."));
        return true;
    }
    if (channelNumber == -1) {
        *result = runStingerForMixes(engine, state, copy, stinger, mask, entry.handler);
        return true;
    }
    *result = entry.handler(copy);
    if (result->ok && channelNumber > 0) {
        const size_t c = size_t(channelNumber - 1);
        const OverlayChannel &ch = engine.state().overlays[c];
        // The channel is read after the handler has run, because the call may have switched it off
        // as well as on.
        const bool off = ch.state == 0 || ch.input.isNull();
        // A list of only "0" is stored as 0, not 1, so the scene step skips the channel; "0,2" is
        // stored as 5.
        state.mixMasks[c] = off || mask == kMainMixBit ? 0 : mask;
        state.mixOverlayInputs[c] = off ? QUuid() : ch.input;
        engine.markChanged(true);
    }
    return true;
}

void addMixOverlaysToScene(const Engine &engine, const ExtrasState &state, Scene &scene)
{
    const QList<QUuid> mixes = mixInputKeys(engine);
    const SwitcherState &s = engine.state();
    // Walking backwards keeps the index valid when an item is removed. As each item is prepended,
    // the mixes also end up with the overlays in their original order.
    for (qsizetype i = scene.items.size() - 1; i >= 0; --i) {
        const SceneItem item = scene.items.at(i);
        if (item.number < 1 || item.number > overlayChannelCount)
            continue;
        const size_t c = size_t(item.number - 1);
        const int mask = state.mixMasks[c];
        // The channel may have been given another input since the mask was recorded; the mask must
        // not carry that one into the mixes.
        if (mask == 0 || state.mixOverlayInputs[c] != s.overlays[c].input)
            continue;
        // Mix inputs may have been removed since the call was checked, so the current count limits
        // the loop and keeps mixes.at in range.
        for (int k = 1; k <= std::min<int>(kMaxMixNumber, int(mixes.size())); ++k) {
            if (mask & (1 << k))
                scene.mixItems[mixes.at(k - 1)].prepend(item);
        }
        // Without bit 0 the overlay belongs to the secondary mixes only, so it leaves the main
        // picture once copied.
        if (!(mask & kMainMixBit))
            scene.items.removeAt(i);
    }
}

bool tickMixMasks(const Engine &engine, ExtrasState &state)
{
    for (size_t c = 0; c < size_t(overlayChannelCount); ++c) {
        // Catches channels that went off by any route, such as OverlayInputAllOff. A mask left
        // behind would apply again when the same input returned to the channel.
        if (state.mixMasks[c] != 0 && engine.state().overlays[c].state == 0) {
            state.mixMasks[c] = 0;
            state.mixOverlayInputs[c] = QUuid();
        }
    }
    return false;
}

bool tickPendingMixCuts(Engine &engine, ExtrasState &state, qint64 nowMs)
{
    bool ran = false;
    for (qsizetype i = state.pendingMixCuts.size() - 1; i >= 0; --i) {
        if (i >= state.pendingMixCuts.size())
            continue; // a cut's notifications changed the list
        const PendingMixCut cut = state.pendingMixCuts.at(i);
        if (cut.due > nowMs)
            continue;
        // The entry is copied and removed before the cut runs, so a nested change to the list
        // cannot make it run twice. Of two cuts due together, the one appended last runs first.
        state.pendingMixCuts.removeAt(i);
        FunctionCall call;
        call.function = QStringLiteral("Cut");
        call.mix = QString::number(cut.mix);
        call.origin = OriginAutomation;
        engine.executeForMix(call);
        ran = true;
    }
    return ran;
}

} // namespace kelm

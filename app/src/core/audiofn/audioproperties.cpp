/*
 * Registers the two functions that set one named audio property, one for an input and one for the
 * Master. Both split the Value into name and value, then offer the pair to
 * applyAudioProcessingProperty, which handles the settings the two have in common. Only its answer
 * 0 leads on to the names that belong to the input or to the Master alone. The input path reports
 * through the text its edit returns, while the Master path edits a copy of the mixer and stores it
 * at the end.
 */
#include "core/audiofn/audioinput.h"
#include "core/valueparsing.h"
#include "core/audiofn/audioprocessing.h"
#include "core/audiofn/audioregistrars.h"
#include "core/audiofn/audiovalues.h"
#include "core/engine.h"
#include "core/functionregistry.h"

#include <cmath>

namespace kelm {
namespace {

bool isAudioPropertyName(const QString &name, const char *wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// The properties only an input has; the whole Value goes into the unknown-value text.
QString applyInputOnlyProperty(InputItem &input, const PropertyValue &p, const QString &wholeValue)
{
    if (isAudioPropertyName(p.name, "ChannelMode")) {
        if (isAudioPropertyName(p.value, "All"))
            input.channelMode = 0;
        else if (isAudioPropertyName(p.value, "SeparateMono"))
            input.channelMode = 1;
        else
            return QStringLiteral("ChannelMode must be All or SeparateMono.");
        return QString();
    }
    if (isAudioPropertyName(p.name, "Delay")) {
        double ms = 0;
        if (!parseNumberInRange(p.value, 0.0, audiofn::kMaxInputDelayMs, &ms))
            return QStringLiteral("Delay must be 0-2000 (ms).");
        // The range is checked before rounding, and as both ends are whole numbers the result
        // stays within 0-2000: 12.5 becomes 13.
        input.delayMs = int(std::lround(ms));
        return QString();
    }
    if (isAudioPropertyName(p.name, "HeadphonesVolume")) {
        double volume = 0;
        if (!parseNumberInRange(p.value, 0.0, audiofn::kVolumeMax, &volume))
            return QStringLiteral("HeadphonesVolume must be 0-100.");
        input.headphonesVolume = volume;
        return QString();
    }
    // The value is read before the name is known. An unknown name with an unreadable value
    // therefore gets the text with the whole Value, while one with a readable switch value gets
    // the text naming only the property.
    bool on = false;
    if (!parseBoolValue(p.value, &on))
        return QStringLiteral("Unknown audio property or value: %1").arg(wholeValue);
    if (isAudioPropertyName(p.name, "VisibleInMixer"))
        input.stripVisible = on;
    else if (isAudioPropertyName(p.name, "MetersPreFader"))
        input.metersPreFader = on;
    else
        return QStringLiteral("Unknown audio property: %1").arg(p.name);
    return QString();
}

const QString &propertyFormatText()
{
    static const QString text = QStringLiteral("Value must be \"<Property>,<value>\".");
    return text;
}

FunctionResult setInputAudioProperty(Engine &engine, const FunctionCall &call)
{
    PropertyValue p;
    if (!splitPropertyValue(call.value, &p))
        return functionFailed(propertyFormatText());
    return audiofn::withAudioInput(engine, call, [&p, &call](InputItem &input) {
        QString error;
        const int applied = applyAudioProcessingProperty(processingFieldsOf(input), p.name, p.value, &error);
        // On success error is still empty, which withAudioInput takes as done; on -1 it holds the
        // refusal. Only 0 moves on to the input's own names.
        if (applied != 0)
            return error;
        return applyInputOnlyProperty(input, p, call.value);
    });
}

FunctionResult setMasterAudioProperty(Engine &engine, const FunctionCall &call)
{
    PropertyValue p;
    if (!splitPropertyValue(call.value, &p))
        return functionFailed(propertyFormatText());
    // All changes go to this copy, and the pointers from processingFieldsOf aim into it. The state
    // is replaced only once nothing was refused, so a failed parse leaves the mixer untouched.
    audio::MixerState mixer = engine.state().mixer;
    QString error;
    const int applied = applyAudioProcessingProperty(processingFieldsOf(mixer.processing), p.name, p.value, &error);
    if (applied < 0)
        return functionFailed(error);
    if (applied == 0) {
        if (!isAudioPropertyName(p.name, "HeadphonesPostMasterFader"))
            return functionFailed(QStringLiteral("Unknown master audio property: %1").arg(p.name));
        if (!parseBoolValue(p.value, &mixer.headphonesPostMaster))
            return functionFailed(QStringLiteral("Value must be \"HeadphonesPostMasterFader,True|False\"."));
    }
    engine.mutableState().mixer = mixer;
    engine.markChanged(true);
    return functionSucceeded();
}

} // namespace

void registerAudioPropertyFunctions(Engine &engine, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("SetInputAudioProperty"),
                 [&engine](const FunctionCall &call) { return setInputAudioProperty(engine, call); });
    registry.add(QStringLiteral("SetMasterAudioProperty"),
                 [&engine](const FunctionCall &call) { return setMasterAudioProperty(engine, call); });
}

} // namespace kelm

// Colour correction and colour adjust functions, with the picture analyses that set them.
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/video/colouradjust.h"
#include "core/video/colouranalysis.h"
#include "core/video/colourwheels.h"
#include "core/video/videocall.h"
#include "core/video/videoregistrars.h"
#include "core/valueparsing.h"

#include <array>

namespace kelm {
namespace {

// One wheel of the SetCC functions: its part of the name, the wheel it writes and the inclusive
// limits of its values. The limits hold for the R, G, B, RGB and Y forms alike.
struct WheelName
{
    const char *name;
    ColourWheel wheel;
    double lo, hi;
};

constexpr std::array<WheelName, 3> kWheelNames{{
    {"Lift", ColourWheel::Lift, -1, 1},
    {"Gamma", ColourWheel::Gamma, -1, 1},
    {"Gain", ColourWheel::Gain, 0, 2},
}};

constexpr std::array<std::pair<const char *, WheelChannel>, 5> kChannelNames{{
    {"R", WheelChannel::R},
    {"G", WheelChannel::G},
    {"B", WheelChannel::B},
    {"RGB", WheelChannel::RGB},
    {"Y", WheelChannel::Y},
}};

using ColourHandler = FunctionRegistry::Handler;
using CorrectionEdit = std::function<void(ColourCorrection &, double)>;

// A decimal checked against lo..hi before the input is looked up, then written by `edit`.
ColourHandler rangedCorrection(Engine *e, const QString &name, double lo, double hi, CorrectionEdit edit)
{
    // The handler is stored in the registry, so name, limits and edit are copied into it, while
    // the engine is kept as a pointer and must outlive it.
    return [e, name, lo, hi, edit](const FunctionCall &call) {
        double value = 0;
        // A decimal comma is accepted: "1,5" sets SetCCGainR to 1.5, whereas SetCCLiftR refuses it
        // because its limit is 1.
        if (!parseNumberInRange(call.value, lo, hi, &value, DecimalComma::Accepted))
            return functionFailed(rangeMessage(name, lo, hi));
        return applyToInput(*e, call, [&edit, value](InputItem &input) {
            edit(input.video.cc, value);
            return functionSucceeded();
        });
    };
}

// Builds a handler for a function that takes no notice of its value and cannot fail once the input
// is found, such as the resets.
ColourHandler editInput(Engine *e, std::function<void(InputItem &)> edit)
{
    return [e, edit](const FunctionCall &call) {
        return applyToInput(*e, call, [&edit](InputItem &input) {
            edit(input);
            return functionSucceeded();
        });
    };
}

// Runs `measure` on the statistics of the input's current picture. `opaqueMessage` is the failure
// when the picture has too few opaque pixels; empty: the same as having no picture.
ColourHandler pictureAnalysis(Engine *e, const char *opaqueMessage,
                        std::function<void(const PictureHistogram &, InputItem &)> measure)
{
    // opaqueMessage is kept as a bare pointer, not copied, so it must be a string literal or live
    // as long as the handler.
    return [e, opaqueMessage, measure](const FunctionCall &call) {
        return applyToInput(*e, call, [e, opaqueMessage, &measure](InputItem &input) {
            const int number = e->inputNumber(input.key);
            const QString none = QStringLiteral("No picture to analyse for input %1.").arg(number);
            // A file that was not found leaves a transparent stand-in in the media cache: no picture.
            const QImage picture = input.fileMissing ? QImage() : InputPictures::of(e->services(), input.key);
            if (picture.isNull())
                return functionFailed(none);
            const PictureHistogram histogram = pictureHistogram(picture);
            // This must come before measure, because autoWhiteBalance divides by the sample count.
            // 15 samples are refused, 16 are measured.
            if (histogram.samples < kMinAnalysedPixels)
                return functionFailed(opaqueMessage ? QString::fromLatin1(opaqueMessage).arg(number) : none);
            measure(histogram, input);
            return functionSucceeded();
        });
    };
}

// Enabled is the one property taken here. Format, property name and switch are checked in that
// order before the input is looked up, so a bad value is reported even when the input does not
// exist either.
FunctionResult setColourCorrection(Engine &engine, const FunctionCall &call)
{
    const qsizetype comma = call.value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return functionFailed(QStringLiteral("Value must be \"Enabled,True|False\"."));
    const QString property = call.value.left(comma).trimmed();
    if (property.compare(QLatin1String("Enabled"), Qt::CaseInsensitive) != 0)
        return functionFailed(QStringLiteral("Unknown colour correction property: %1").arg(property));
    bool enabled = false;
    if (!parseBoolValue(call.value.mid(comma + 1), &enabled))
        return functionFailed(QStringLiteral("Enabled must be True or False."));
    return applyToInput(engine, call, [enabled](InputItem &input) {
        input.video.cc.enabled = enabled;
        return functionSucceeded();
    });
}

FunctionResult setColourAdjust(Engine &engine, const FunctionCall &call)
{
    PropertyValue p;
    if (!splitPropertyValue(call.value, &p))
        return functionFailed(QStringLiteral("Value must be \"<Property>,<value>\"."));
    // Here the property and its value are checked after the input has been found, since
    // setColourAdjustProperty needs the adjust it writes to. p is borrowed by reference, so the
    // lambda must run before this function returns.
    return applyToInput(engine, call, [&p](InputItem &input) {
        return setColourAdjustProperty(input.video.adjust, p.name, p.value);
    });
}

void registerCorrection(Engine *e, FunctionRegistry &registry)
{
    for (const WheelName &wheel : kWheelNames) {
        for (const auto &[channelName, channel] : kChannelNames) {
            // Three wheels by five channels give fifteen functions, from SetCCLiftR to SetCCGainY.
            // The name also goes into the range message.
            const QString name = QStringLiteral("SetCC%1%2").arg(QLatin1String(wheel.name), QLatin1String(channelName));
            // Plain copies for the lambda: it outlives the loop, and a structured binding such as
            // channel cannot be captured before C++20.
            const ColourWheel w = wheel.wheel;
            const WheelChannel c = channel;
            registry.add(name, rangedCorrection(e, name, wheel.lo, wheel.hi, [w, c](ColourCorrection &cc, double v) {
                             setWheelChannel(cc, w, c, v);
                         }));
        }
    }
    registry.add(QStringLiteral("SetCCHue"), rangedCorrection(e, QStringLiteral("SetCCHue"), -1, 1,
                                                              [](ColourCorrection &cc, double v) { cc.hue = v; }));
    registry.add(QStringLiteral("SetCCSaturation"),
                 rangedCorrection(e, QStringLiteral("SetCCSaturation"), -1, 1,
                                  [](ColourCorrection &cc, double v) { cc.saturation = v; }));
    // Puts the correction back to its defaults but carries the on/off switch over, so a reset does
    // not turn a correction on or off.
    const auto reset = [](InputItem &input) {
        ColourCorrection fresh;
        fresh.enabled = input.video.cc.enabled;
        input.video.cc = fresh;
    };
    const auto autoCorrect = [](const PictureHistogram &h, InputItem &input) { autoCorrectLevels(h, input.video.cc); };
    // Reset and Auto are registered under both spellings with the same behaviour;
    // SetColourCorrection has just the one name.
    for (const char *spelling : {"Colour", "Color"}) {
        registry.add(QStringLiteral("%1CorrectionReset").arg(QLatin1String(spelling)), editInput(e, reset));
        registry.add(QStringLiteral("%1CorrectionAuto").arg(QLatin1String(spelling)),
                     pictureAnalysis(e, "Input %1 has no opaque picture to analyse.", autoCorrect));
    }
    registry.add(QStringLiteral("SetColourCorrection"),
                 [e](const FunctionCall &call) { return setColourCorrection(*e, call); });
}

void registerAdjust(Engine *e, FunctionRegistry &registry)
{
    registry.add(QStringLiteral("SetAlpha"), [e](const FunctionCall &call) {
        int alpha = 0;
        // Same field and limits as the Alpha property of SetColourAdjust, but here the whole value
        // is the number and the failure text is its own.
        if (!parseIntInRange(call.value, 0, 255, &alpha))
            return functionFailed(QStringLiteral("SetAlpha Value must be 0-255."));
        return applyToInput(*e, call, [alpha](InputItem &input) {
            input.video.adjust.alpha = alpha;
            return functionSucceeded();
        });
    });
    registry.add(QStringLiteral("SetColourAdjust"), [e](const FunctionCall &call) { return setColourAdjust(*e, call); });
    // Unlike the correction's reset, this replaces the whole struct, switches included.
    registry.add(QStringLiteral("ColourAdjustReset"),
                 editInput(e, [](InputItem &input) { input.video.adjust = PictureAdjust(); }));
    // The null message makes a picture with too few opaque pixels fail with the same text as no
    // picture.
    registry.add(QStringLiteral("ColourAdjustAuto"),
                 pictureAnalysis(e, nullptr, [](const PictureHistogram &h, InputItem &input) {
                     autoStretch(h, input.video.adjust);
                 }));
    // Writes the red, green and blue offsets and leaves the stretch levels as they are.
    registry.add(QStringLiteral("ColourAdjustAutoWhiteBalance"),
                 pictureAnalysis(e, nullptr, [](const PictureHistogram &h, InputItem &input) {
                     autoWhiteBalance(h, input.video.adjust);
                 }));
}

} // namespace

void registerColourFunctions(Engine &engine, FunctionRegistry &registry)
{
    registerCorrection(&engine, registry);
    registerAdjust(&engine, registry);
}

} // namespace kelm

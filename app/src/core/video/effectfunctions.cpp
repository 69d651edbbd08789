// An input's list of picture effects (blur, LUT, alpha mask): switching, strength, adding,
// removing, reordering and one property at a time. Entry 1 is the top of the list. GUI thread.
#include "core/engine.h"
#include "core/valueparsing.h"
#include "core/video/pictureedit.h"
#include "core/video/videoregistrars.h"
#include "core/video/videocall.h"
#include "core/video/videovalues.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace kelm {
namespace {

// Upper limit on the list of one input, tested by AddInputEffect before it appends.
constexpr int kMaxEffects = 32;
constexpr int kNumberedEffects = 4; // Effect1 to Effect4

QString noEffect(const QString &number)
{
    return QStringLiteral("Input has no effect %1.").arg(number);
}

// Entry n (1-based) of the list, or null.
VideoEffect *effectAt(PictureSettings &picture, int n)
{
    // Positions below 1 or past the end give null, so callers can pass a parsed number unchecked.
    // The pointer leads into the list and holds until the list is next changed.
    return n >= 1 && n <= picture.effects.size() ? &picture.effects[n - 1] : nullptr;
}

// A further property with the range 0 to 1 needs just a row here for SetInputEffect to take it.
const std::array<std::pair<const char *, double VideoEffect::*>, 4> kEffectCropFields{{
    {"CropX1", &VideoEffect::cropX1},
    {"CropY1", &VideoEffect::cropY1},
    {"CropX2", &VideoEffect::cropX2},
    {"CropY2", &VideoEffect::cropY2},
}};

// Sets one property and returns an empty text, or returns the failure message and leaves the
// effect as it was. Name and value come in already trimmed from SetInputEffect.
QString setEffectProperty(VideoEffect &effect, const QString &name, const QString &value)
{
    if (sameName(name, "Name")) {
        if (value.isEmpty())
            return QStringLiteral("Name must not be empty.");
        effect.name = value;
        return QString();
    }
    if (sameName(name, "Enabled")) {
        // Written straight into the effect, as parseBoolValue leaves it alone when the text is no
        // switch.
        if (!parseBoolValue(value, &effect.enabled))
            return QStringLiteral("Enabled must be True or False.");
        return QString();
    }
    if (sameName(name, "Strength")) {
        double v = 0;
        if (!parseNumberInRange(value, 0.0, 1.0, &v, DecimalComma::Accepted))
            return QStringLiteral("Strength must be 0 to 1.");
        effect.strength = v;
        return QString();
    }
    if (sameName(name, "File")) {
        // An empty value clears the file; other text must name a file that exists at the time of
        // the call. AddInputEffect does not make this check.
        if (!value.isEmpty() && !QFileInfo(value).isFile())
            return QStringLiteral("File not found: %1").arg(value);
        effect.file = value;
        return QString();
    }
    for (const auto &[cropName, field] : kEffectCropFields) {
        if (!sameName(name, cropName))
            continue;
        double v = 0;
        if (!parseNumberInRange(value, 0.0, 1.0, &v, DecimalComma::Accepted))
            return QStringLiteral("%1 must be 0 to 1.").arg(name);
        effect.*field = v;
        return QString();
    }
    return QStringLiteral("Unknown effect property: %1").arg(name);
}

// The switch forms of EffectN: -1 toggles, 0 off, 1 on.
const std::array<std::pair<const char *, int>, 3> kEffectSwitchForms{{{"Effect%1", -1}, {"Effect%1On", 1}, {"Effect%1Off", 0}}};

// Registers the functions that carry the effect number in their name: for 2, Effect2, Effect2On,
// Effect2Off and SetEffect2Strength. The number is a position in the list, not a fixed effect, so
// after a move the same function acts on whatever entry now stands there.
void registerNumberedEffectFunctions(Engine &engine, FunctionRegistry &registry)
{
    for (int n = 1; n <= kNumberedEffects; ++n) {
        for (const auto &[form, mode] : kEffectSwitchForms) {
            // mode is copied by an init-capture because a structured binding cannot be captured
            // directly before C++20.
            registry.add(QString::fromLatin1(form).arg(n), [&engine, n, mode = mode](const FunctionCall &call) {
                return editInputPicture(engine, call, [n, mode](PictureSettings &picture, const InputItem &) {
                    VideoEffect *effect = effectAt(picture, n);
                    if (!effect)
                        return noEffect(QString::number(n));
                    // -1 flips the current state; 1 switches on and 0 off, whatever it was.
                    effect->enabled = mode < 0 ? !effect->enabled : mode == 1;
                    return QString();
                });
            });
        }
        registry.add(QStringLiteral("SetEffect%1Strength").arg(n), [&engine, n](const FunctionCall &call) {
            double strength = 0;
            // Read before the input is looked up, so a bad strength fails the same way whichever
            // input is named. "0,5" reads as 0.5.
            if (!parseNumberInRange(call.value, 0.0, 1.0, &strength, DecimalComma::Accepted))
                return functionFailed(rangeMessage(QStringLiteral("Strength"), 0.0, 1.0));
            return editInputPicture(engine, call, [n, strength](PictureSettings &picture, const InputItem &) {
                VideoEffect *effect = effectAt(picture, n);
                if (!effect)
                    return noEffect(QString::number(n));
                effect->strength = strength;
                return QString();
            });
        });
    }
}

} // namespace

// The handlers that take an entry number check the form of the value first and the number itself
// inside the edit, where the list is at hand.
void registerEffectFunctions(Engine &engine, FunctionRegistry &registry)
{
    registerNumberedEffectFunctions(engine, registry);

    registry.add(QStringLiteral("AddInputEffect"), [&engine](const FunctionCall &call) {
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        // Split at the first comma, so a file path may hold commas itself. Without a comma the
        // whole text is the effect name and the file stays empty.
        const QString name = (comma < 0 ? call.value : call.value.left(comma)).trimmed();
        const QString file = comma < 0 ? QString() : call.value.mid(comma + 1).trimmed();
        int type = 0;
        if (!parseEffectName(name, &type))
            return functionFailed(QStringLiteral("Effect must be GaussianBlur, LUT or AlphaMask."));
        return editInputPicture(engine, call, [type, file](PictureSettings &picture, const InputItem &) {
            // The 32nd effect is still added; with 32 in the list the next is refused.
            if (picture.effects.size() >= kMaxEffects)
                return QStringLiteral("Too many effects on one input.");
            VideoEffect effect;
            effect.type = type;
            effect.name = effectDisplayName(type);
            // Type 0 starts at a tenth of full strength, the other types at full strength.
            effect.strength = type == 0 ? 0.1 : 1.0;
            effect.file = file; // a LUT or mask may be put in place later; the picture pipeline skips a missing one
            picture.effects.append(effect);
            return QString();
        });
    });

    registry.add(QStringLiteral("RemoveInputEffect"), [&engine](const FunctionCall &call) {
        int n = 0;
        if (!parseInteger(call.value, &n))
            return functionFailed(QStringLiteral("Value must be the effect number (1 = top of the list)."));
        // Kept as typed for the message, so "+7" is reported as +7 and not as the parsed 7.
        const QString written = call.value.trimmed();
        return editInputPicture(engine, call, [n, written](PictureSettings &picture, const InputItem &) {
            if (!effectAt(picture, n))
                return noEffect(written);
            picture.effects.removeAt(n - 1);
            return QString();
        });
    });

    registry.add(QStringLiteral("MoveInputEffect"), [&engine](const FunctionCall &call) {
        const QString format = QStringLiteral("Value must be \"<n>,Up|Down|<position>\".");
        const qsizetype comma = call.value.indexOf(QLatin1Char(','));
        int n = 0;
        if (comma < 0 || !parseInteger(call.value.left(comma), &n))
            return functionFailed(format);
        const QString written = call.value.left(comma).trimmed();
        const QString where = call.value.mid(comma + 1).trimmed();
        return editInputPicture(engine, call, [=](PictureSettings &picture, const InputItem &) {
            const int count = int(picture.effects.size());
            // Past this test count is at least 1, which std::clamp below needs: its upper bound
            // must not be under its lower one.
            if (n < 1 || n > count)
                return noEffect(written);
            int target = 0;
            if (sameName(where, "Up"))
                target = n - 1;
            else if (sameName(where, "Down"))
                target = n + 1;
            else if (!parseInteger(where, &target))
                return format;
            // Up on the first entry gives 0 and Down on the last gives count + 1; both are pulled
            // back to where the entry stands, so nothing moves and no failure is returned. A
            // position of 99 in a list of 4 moves the entry to 4.
            target = std::clamp(target, 1, count);
            if (target != n)
                picture.effects.move(n - 1, target - 1);
            return QString();
        });
    });

    registry.add(QStringLiteral("SetInputEffect"), [&engine](const FunctionCall &call) {
        const QString format = QStringLiteral("Value must be \"<n>,<Property>,<value>\".");
        const qsizetype first = call.value.indexOf(QLatin1Char(','));
        // Two commas are needed and further ones belong to the value: "1,Strength,0,5" gives entry
        // 1, property Strength and value "0,5", which is read as 0.5.
        const qsizetype second = first < 0 ? -1 : call.value.indexOf(QLatin1Char(','), first + 1);
        int n = 0;
        if (second < 0 || !parseInteger(call.value.left(first), &n))
            return functionFailed(format);
        const QString written = call.value.left(first).trimmed();
        const QString name = call.value.mid(first + 1, second - first - 1).trimmed();
        const QString value = call.value.mid(second + 1).trimmed();
        return editInputPicture(engine, call, [=](PictureSettings &picture, const InputItem &) {
            VideoEffect *effect = effectAt(picture, n);
            if (!effect)
                return noEffect(written);
            return setEffectProperty(*effect, name, value);
        });
    });
}

} // namespace kelm

// The picture settings of an input: "videoMix", "videoVirtual", "videoAdjust", "videoCC",
// "videoKey", the position and layer elements, then one "videoEffect" per effect.
#include "core/video/videovalues.h"
#include "preset/clampedvalues.h"
#include "preset/inputsections.h"

#include <array>

namespace kelm::preset {
namespace {

// Translates an input's picture settings to XML elements and back. Saving takes a copy of the
// settings, puts the stored position back if an AI crop is applied, and writes the elements in a
// fixed order, leaving out several of them when they hold nothing but defaults. Loading works one
// element at a time: each reader fills its part of the context's current input and does nothing
// when there is none. The row tables tie an attribute name to a member and its limits, and the
// writing and reading loops share them, so a new row takes effect in both directions.
constexpr double kCcMasterTolerance = 1e-9;

// The three numbers in a row are the default, the lowest and the highest value. whiteStretch and
// alpha rest at 255, the top of their range, the other rows at 0.
const std::array<ClampedIntRow<PictureAdjust>, 7> kAdjustNumbers{{
    {"red", &PictureAdjust::red, 0, -255, 255},
    {"green", &PictureAdjust::green, 0, -255, 255},
    {"blue", &PictureAdjust::blue, 0, -255, 255},
    {"saturation", &PictureAdjust::saturation, 0, -100, 400},
    {"blackStretch", &PictureAdjust::blackStretch, 0, 0, 255},
    {"whiteStretch", &PictureAdjust::whiteStretch, 255, 0, 255},
    {"alpha", &PictureAdjust::alpha, 255, 0, 255},
}};

// R, G, B, Y for each channel in turn, as the file orders them.
const std::array<ClampedDoubleRow<ColourCorrection>, 12> kCcWheels{{
    {"liftR", &ColourCorrection::liftR, 0.0, -3.0, 3.0},
    {"gammaR", &ColourCorrection::gammaR, 0.0, -3.0, 3.0},
    {"gainR", &ColourCorrection::gainR, 1.0, -2.0, 4.0},
    {"liftG", &ColourCorrection::liftG, 0.0, -3.0, 3.0},
    {"gammaG", &ColourCorrection::gammaG, 0.0, -3.0, 3.0},
    {"gainG", &ColourCorrection::gainG, 1.0, -2.0, 4.0},
    {"liftB", &ColourCorrection::liftB, 0.0, -3.0, 3.0},
    {"gammaB", &ColourCorrection::gammaB, 0.0, -3.0, 3.0},
    {"gainB", &ColourCorrection::gainB, 1.0, -2.0, 4.0},
    {"liftY", &ColourCorrection::liftY, 0.0, -3.0, 3.0},
    {"gammaY", &ColourCorrection::gammaY, 0.0, -3.0, 3.0},
    {"gainY", &ColourCorrection::gainY, 1.0, -2.0, 4.0},
}};

const std::array<ClampedDoubleRow<ColourCorrection>, 2> kCcTone{{
    {"hue", &ColourCorrection::hue, 0.0, -1.0, 1.0},
    {"saturation", &ColourCorrection::saturation, 0.0, -1.0, 1.0},
}};

const std::array<ClampedIntRow<ColourKey>, 4> kKeyTolerances{{
    {"toleranceR", &ColourKey::toleranceR, 0, 0, 255},
    {"toleranceG", &ColourKey::toleranceG, 0, 0, 255},
    {"toleranceB", &ColourKey::toleranceB, 0, 0, 255},
    {"chroma", &ColourKey::chroma, 0, 0, 100},
}};

const std::array<ClampedDoubleRow<VideoEffect>, 4> kEffectCrop{{
    {"cropX1", &VideoEffect::cropX1, 0.0, 0.0, 1.0},
    {"cropY1", &VideoEffect::cropY1, 0.0, 0.0, 1.0},
    {"cropX2", &VideoEffect::cropX2, 1.0, 0.0, 1.0},
    {"cropY2", &VideoEffect::cropY2, 1.0, 0.0, 1.0},
}};

// The position in this array is the effect's type number, so reordering it changes the name
// written for existing effects. Index 0 is also the fallback in effectTypeName and the type with
// its own default strength in readVideoEffectElement.
const std::array<const char *, 3> kEffectTypeNames{"GaussianBlur", "LUT", "AlphaMask"};

// Numbers outside the array get the first name: 2 gives "AlphaMask", while 3 and -1 both give
// "GaussianBlur".
QString effectTypeName(int type)
{
    return QLatin1String(type >= 0 && type < int(kEffectTypeNames.size()) ? kEffectTypeNames[size_t(type)]
                                                                           : kEffectTypeNames[0]);
}

// Halfway between the smallest and the largest channel, not the mean: 0.0, 0.2 and 1.0 give 0.5,
// where the mean would be 0.4. The middle channel has no influence.
double wheelMidpoint(double r, double g, double b)
{
    return (std::min({r, g, b}) + std::max({r, g, b})) / 2.0;
}

// Derives the three masters from their channels, so it has to run after the channels have changed.
// While the masters sit at the midpoint, the check in readVideoCcElement finds nothing to fold.
void updateMasterLevels(ColourCorrection &cc)
{
    cc.liftY = wheelMidpoint(cc.liftR, cc.liftG, cc.liftB);
    cc.gammaY = wheelMidpoint(cc.gammaR, cc.gammaG, cc.gammaB);
    cc.gainY = wheelMidpoint(cc.gainR, cc.gainG, cc.gainB);
}

// These are the same four values that readVideoMixElement uses for missing attributes, so a change
// to one belongs in both.
bool mixIsDefault(const PictureSettings &p)
{
    return p.preview.isNull() && p.active.isNull() && p.effect == QLatin1String("Fade") && p.duration == 500;
}

void writeVideoCc(QXmlStreamWriter &xml, const ColourCorrection &cc)
{
    // The attributes written next attach to this empty element until another element is started,
    // so nothing else may be written in between.
    xml.writeEmptyElement(QLatin1String("videoCC"));
    // Written in both states, because readVideoCcElement takes a missing flag as true; for
    // "videoKey" a missing flag means false.
    writeBoolAttribute(xml, "enabled", cc.enabled);
    for (const auto &row : kCcWheels)
        writeDoubleAttribute(xml, row.name, cc.*(row.member));
    for (const auto &row : kCcTone)
        writeDoubleAttribute(xml, row.name, cc.*(row.member));
}

void writeVideoKey(QXmlStreamWriter &xml, const ColourKey &key)
{
    xml.writeEmptyElement(QLatin1String("videoKey"));
    writeBoolAttribute(xml, "enabled", key.enabled);
    writeColourAttribute(xml, "colour", key.colour, false);
    for (const auto &row : kKeyTolerances)
        writeIntAttribute(xml, row.name, key.*(row.member));
    writeBoolAttribute(xml, "chromaFilter", key.chromaFilter);
    writeIntAttribute(xml, "chromaFilterAmount", key.chromaFilterAmount);
    writeBoolAttribute(xml, "antiAliasing", key.antiAliasing);
    writeIntAttribute(xml, "antiAliasingLevel", key.antiAliasingLevel);
    writeIntAttribute(xml, "lumaKey", key.lumaKey);
    if (!key.keyFillInput.isNull())
        writeKeyAttribute(xml, "keyFillInput", key.keyFillInput);
}

void writeVideoEffect(QXmlStreamWriter &xml, const VideoEffect &effect)
{
    xml.writeEmptyElement(QLatin1String("videoEffect"));
    writeStringAttribute(xml, "type", effectTypeName(effect.type));
    writeStringAttribute(xml, "name", effect.name);
    writeBoolAttribute(xml, "enabled", effect.enabled);
    writeDoubleAttribute(xml, "strength", effect.strength);
    if (!effect.file.isEmpty())
        writePathAttribute(xml, "file", effect.file);
    for (const auto &row : kEffectCrop)
        writeDoubleAttribute(xml, row.name, effect.*(row.member));
}

// Keys are written even when null, as the all-zero key text.
void writeNullableKey(QXmlStreamWriter &xml, const char *name, const QUuid &key)
{
    xml.writeAttribute(QLatin1String(name), key.toString(QUuid::WithoutBraces));
}

} // namespace

// Works on a copy, so saving leaves the live input as it is. With an AI crop applied, the current
// position comes from the crop, and the position kept in aiSavedPosition goes into the file
// instead.
PictureSettings pictureStateForSave(const InputItem &input)
{
    PictureSettings picture = input.video.pictureSettings();
    if (input.aiCropApplied)
        picture.position = input.aiSavedPosition;
    return picture;
}

void writeVideoElements(QXmlStreamWriter &xml, const PictureSettings &picture)
{
    if (!mixIsDefault(picture)) {
        xml.writeEmptyElement(QLatin1String("videoMix"));
        writeNullableKey(xml, "preview", picture.preview);
        writeNullableKey(xml, "active", picture.active);
        writeStringAttribute(xml, "effect", picture.effect);
        writeIntAttribute(xml, "duration", picture.duration);
    }
    if (!picture.source.isNull()) {
        xml.writeEmptyElement(QLatin1String("videoVirtual"));
        writeKeyAttribute(xml, "source", picture.source);
    }
    // Compared with a default-constructed object, so the defaults of the struct decide whether the
    // element is written. The colour correction and the key below follow the same rule.
    if (!(picture.adjust == PictureAdjust())) {
        xml.writeEmptyElement(QLatin1String("videoAdjust"));
        for (const auto &row : kAdjustNumbers)
            writeIntAttribute(xml, row.name, picture.adjust.*(row.member));
        writeBoolAttribute(xml, "premultiplied", picture.adjust.premultiplied);
        writeBoolAttribute(xml, "rec601to709", picture.adjust.rec601to709);
    }
    if (!(picture.cc == ColourCorrection()))
        writeVideoCc(xml, picture.cc);
    if (!(picture.key == ColourKey()))
        writeVideoKey(xml, picture.key);
    writeLayerElements(xml, picture);
    // One element per effect in list order. readVideoEffectElement appends in the order it is
    // called, which keeps the sequence over a save and load.
    for (const VideoEffect &effect : picture.effects)
        writeVideoEffect(xml, effect);
}

// Saving an input goes through here so that the AI crop's position is swapped out first;
// writeVideoElements writes whatever settings it is handed.
void writeInputVideoElements(QXmlStreamWriter &xml, const InputItem &input)
{
    writeVideoElements(xml, pictureStateForSave(input));
}

void readVideoMixElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    input->video.preview = readKeyAttribute(attributes, "preview", QUuid());
    input->video.active = readKeyAttribute(attributes, "active", QUuid());
    input->video.effect = readStringAttribute(attributes, "effect", QStringLiteral("Fade"));
    // A negative duration becomes 0, so -200 is stored as 0; there is no upper limit.
    input->video.duration = qMax(0, readIntAttribute(attributes, "duration", 500));
}

void readVideoVirtualElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    if (InputItem *input = context.input())
        input->video.source = readKeyAttribute(attributes, "source", QUuid());
}

void readVideoAdjustElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    // A reference, so the values land directly in the input. The colour correction and key readers
    // fill a local object and assign it whole at the end.
    PictureAdjust &adjust = input->video.adjust;
    readClampedRows<PictureAdjust>(attributes, adjust, kAdjustNumbers);
    adjust.premultiplied = readBoolAttribute(attributes, "premultiplied", false);
    adjust.rec601to709 = readBoolAttribute(attributes, "rec601to709", false);
}

void readVideoCcElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    ColourCorrection cc;
    cc.enabled = readBoolAttribute(attributes, "enabled", true);
    // The masters are read along with the channels, because the check below needs both. Its small
    // tolerance keeps rounding in the midpoint from counting as a difference.
    readClampedRows<ColourCorrection>(attributes, cc, kCcWheels);
    // A master that is not its channels' midpoint was set on its own: fold it into the channels.
    const bool masterSetAlone =
        std::abs(cc.liftY - wheelMidpoint(cc.liftR, cc.liftG, cc.liftB)) > kCcMasterTolerance
        || std::abs(cc.gammaY - wheelMidpoint(cc.gammaR, cc.gammaG, cc.gammaB)) > kCcMasterTolerance
        || std::abs(cc.gainY - wheelMidpoint(cc.gainR, cc.gainG, cc.gainB)) > kCcMasterTolerance;
    // One differing master folds all three. Lift and gamma are added because their neutral value
    // is 0, gain is multiplied because its neutral value is 1. With only liftY at 0.5 and the rest
    // neutral, the three lifts become 0.5 and gamma and gain stay unchanged.
    if (masterSetAlone) {
        cc.liftR += cc.liftY, cc.liftG += cc.liftY, cc.liftB += cc.liftY;
        cc.gammaR += cc.gammaY, cc.gammaG += cc.gammaY, cc.gammaB += cc.gammaY;
        cc.gainR *= cc.gainY, cc.gainG *= cc.gainY, cc.gainB *= cc.gainY;
    }
    // Needed after a fold, since the channels have moved: lifts 0.1, 0.2, 0.3 with liftY 0.5
    // become 0.6, 0.7, 0.8, and liftY becomes 0.7. If 0.5 stayed, the next save and load would add
    // it again. Without a fold this only evens out differences below the tolerance.
    updateMasterLevels(cc);
    readClampedRows<ColourCorrection>(attributes, cc, kCcTone);
    input->video.cc = cc;
}

void readVideoKeyElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    ColourKey key;
    key.enabled = readBoolAttribute(attributes, "enabled", false);
    key.colour = readColourAttribute(attributes, "colour", QColor(0, 0, 0));
    // Colour text that yields an invalid QColor ends up as black, the same as a missing attribute.
    if (!key.colour.isValid())
        key.colour = QColor(0, 0, 0);
    readClampedRows<ColourKey>(attributes, key, kKeyTolerances);
    key.chromaFilter = readBoolAttribute(attributes, "chromaFilter", false);
    key.chromaFilterAmount = readClampedInt(attributes, "chromaFilterAmount", 0, 0, 100);
    key.antiAliasing = readBoolAttribute(attributes, "antiAliasing", false);
    key.antiAliasingLevel = readClampedInt(attributes, "antiAliasingLevel", 0, 0, 2);
    key.lumaKey = readClampedInt(attributes, "lumaKey", 0, 0, 255);
    key.keyFillInput = readKeyAttribute(attributes, "keyFillInput", QUuid());
    input->video.key = key;
}

void readVideoEffectElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    int type = 0;
    // An effect whose type name is not recognised is dropped here, before anything is appended, so
    // the input's other effects are untouched.
    if (!parseEffectName(readStringAttribute(attributes, "type", QString()), &type))
        return;
    VideoEffect effect;
    effect.type = type;
    // An effect without a name is called after its type, for example "LUT".
    effect.name = readStringAttribute(attributes, "name", effectTypeName(type));
    effect.enabled = readBoolAttribute(attributes, "enabled", true);
    // The default depends on the type: 0.1 for type 0, the blur, and 1.0 for the others. Either
    // way the result is held between 0 and 1.
    effect.strength = readClampedDouble(attributes, "strength", type == 0 ? 0.1 : 1.0, 0.0, 1.0);
    effect.file = readPathAttribute(attributes, "file", QString());
    readClampedRows<VideoEffect>(attributes, effect, kEffectCrop);
    // Appends where the other readers replace, so reading the same element twice gives two
    // effects.
    input->video.effects.append(effect);
}

} // namespace kelm::preset

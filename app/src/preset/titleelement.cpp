// The "title" element of a title input: its template, fields with countdowns and bindings,
// and its title presets. The readers take whatever input is open, whatever its kind.
#include "core/namelimits.h"
#include "preset/attributetable.h"
#include "preset/inputsections.h"

#include <QDir>
#include <array>

namespace kelm::preset {
namespace {

// An unknown kind is written as "Text", and the reader likewise takes unknown text as a text
// field.
QString titleFieldKindText(int kind)
{
    switch (kind) {
    case TitleFieldImage: return QStringLiteral("Image");
    case TitleFieldColour: return QStringLiteral("Colour");
    default: return QStringLiteral("Text");
    }
}

// An image whose text contains "://" is treated as a URL, and its separators are left alone. The
// answer depends on the kind, so the kind must be set before this is asked.
bool titleTextIsLocalImage(const TitleField &field)
{
    return field.kind == TitleFieldImage && !field.text.contains(QLatin1String("://"));
}

// Ticker attributes are written for text fields only.
bool titleFieldIsText(const TitleField &f) { return f.kind == TitleFieldText; }

// The rows below "name"; "kind" comes before "text" so the separator rule knows the kind.
const std::array<AttributeRow<TitleField>, 15> kTitleFieldAttributes{{
    {"name", &TitleField::name},
    {"kind", CustomMember<TitleField>{
                 [](QXmlStreamWriter &xml, const char *name, const TitleField &f) {
                     writeStringAttribute(xml, name, titleFieldKindText(f.kind));
                 },
                 [](const QXmlStreamAttributes &a, const char *name, TitleField &f, const TitleField &) {
                     const QString text = readStringAttribute(a, name, QString());
                     f.kind = text == QLatin1String("Image")    ? TitleFieldImage
                              : text == QLatin1String("Colour") ? TitleFieldColour
                                                                : TitleFieldText;
                 }}},
    {"text", CustomMember<TitleField>{
                 [](QXmlStreamWriter &xml, const char *name, const TitleField &f) {
                     // An enabled countdown leaves the text out, so such a field comes back with
                     // empty text and its "countdown" child.
                     if (f.countdown.enabled)
                         return;
                     writeStringAttribute(xml, name,
                                          titleTextIsLocalImage(f) ? QDir::toNativeSeparators(f.text) : f.text);
                 },
                 [](const QXmlStreamAttributes &a, const char *name, TitleField &f, const TitleField &) {
                     // The text is stored before the test because the test looks at both kind and
                     // text. For a local image, pics\a.png becomes pics/a.png; the text of other
                     // kinds keeps its backslashes.
                     f.text = readStringAttribute(a, name, QString());
                     if (titleTextIsLocalImage(f))
                         f.text.replace(QLatin1Char('\\'), QLatin1Char('/'));
                 }}},
    {"colour", CustomMember<TitleField>{
                   [](QXmlStreamWriter &xml, const char *name, const TitleField &f) {
                       // An invalid colour means that the field has none of its own, and that is
                       // kept by leaving the attribute out.
                       if (f.colour.isValid())
                           writeColourAttribute(xml, name, f.colour, true);
                   },
                   [](const QXmlStreamAttributes &a, const char *name, TitleField &f, const TitleField &) {
                       // The check separates a missing attribute from an unreadable one: a missing
                       // one leaves the colour untouched.
                       if (findAttribute(a, name))
                           f.colour = readColourAttribute(a, name, QColor());
                   }}},
    {"visible", &TitleField::visible},
    {"fontFamily", &TitleField::fontFamily, [](const TitleField &f) { return !f.fontFamily.isEmpty(); }},
    {"fontSize", &TitleField::fontSize, [](const TitleField &f) { return f.fontSize > 0; }},
    {"fontWeight", &TitleField::fontWeight, [](const TitleField &f) { return f.fontWeight > 0; }},
    {"italic", &TitleField::italic, [](const TitleField &f) { return f.italic; }},
    {"underline", &TitleField::underline, [](const TitleField &f) { return f.underline; }},
    {"strikeout", &TitleField::strikeout, [](const TitleField &f) { return f.strikeout; }},
    {"lineSpacing", CustomMember<TitleField>{
                        [](QXmlStreamWriter &xml, const char *name, const TitleField &f) {
                            // The normal spacing of 1.0 is implied by absence, matching the
                            // fallback in the reader.
                            if (f.lineSpacing != 1.0)
                                xml.writeAttribute(QLatin1String(name), QString::number(f.lineSpacing, 'g', 6));
                        },
                        [](const QXmlStreamAttributes &a, const char *name, TitleField &f, const TitleField &) {
                            f.lineSpacing = readDoubleAttribute(a, name, 1.0);
                        }}},
    {"tickerSpeed", &TitleField::tickerSpeed, titleFieldIsText},
    {"tickerDirection", &TitleField::tickerDirection, titleFieldIsText},
    {"tickerType", CustomMember<TitleField>{
                       [](QXmlStreamWriter &xml, const char *name, const TitleField &f) {
                           if (titleFieldIsText(f))
                               writeStringAttribute(xml, name, f.tickerType ? QStringLiteral("Add")
                                                                            : QStringLiteral("Replace"));
                       },
                       [](const QXmlStreamAttributes &a, const char *name, TitleField &f, const TitleField &) {
                           // Only "Add" sets the flag; "Replace", any other text and a missing
                           // attribute clear it.
                           f.tickerType = readStringAttribute(a, name, QString()) == QLatin1String("Add");
                       }}},
}};

// The enabled flag has no row, because the presence of the "countdown" element carries it.
const std::array<AttributeRow<CountdownState>, 5> kCountdownAttributes{{
    {"duration", &CountdownState::duration},
    {"stop", &CountdownState::stop},
    {"format", &CountdownState::format},
    {"reverse", &CountdownState::reverse},
    {"showWhenStopped", &CountdownState::showWhenStopped},
}};

// These rows are written only for a binding with a source, so an empty source means an unbound
// field.
const std::array<AttributeRow<TitleFieldBinding>, 6> kBindingAttributes{{
    {"source", &TitleFieldBinding::source},
    {"table", &TitleFieldBinding::table},
    {"column", &TitleFieldBinding::column},
    {"row", &TitleFieldBinding::row},
    {"format", &TitleFieldBinding::format},
    {"formatType", &TitleFieldBinding::formatType,
     [](const TitleFieldBinding &b) { return !b.formatType.isEmpty(); }},
}};

// The field that "countdown" and "binding" complete, or null when it is not in the open input.
TitleField *openTitleField(ReadContext &context)
{
    InputItem *input = context.input();
    const int index = context.fallback.titleField;
    // The index is -1 until a field of this title has been read, and the upper bound guards
    // against an index that no longer fits the open input's fields. Callers use the pointer at
    // once; appending another field could invalidate it.
    if (!input || index < 0 || index >= input->titleFields.size())
        return nullptr;
    return &input->titleFields[index];
}

// Writes the fields in list order with their countdown and binding nested inside, then the title
// presets. The nesting lets the reader attach each child to the field read last.
void writeTitleElement(QXmlStreamWriter &xml, const InputItem &input)
{
    xml.writeStartElement(QLatin1String("title"));
    writePathAttribute(xml, "template", input.titleTemplate);
    if (!input.guest.isEmpty())
        writeStringAttribute(xml, "guest", input.guest);
    for (const TitleField &field : input.titleFields) {
        xml.writeStartElement(QLatin1String("field"));
        writeAttributeRows<TitleField>(xml, field, kTitleFieldAttributes);
        // Children come after all the field's attributes, since starting a child closes the
        // field's start tag.
        if (field.countdown.enabled) {
            xml.writeEmptyElement(QLatin1String("countdown"));
            writeAttributeRows<CountdownState>(xml, field.countdown, kCountdownAttributes);
        }
        if (!field.binding.source.isEmpty()) {
            xml.writeEmptyElement(QLatin1String("binding"));
            writeAttributeRows<TitleFieldBinding>(xml, field.binding, kBindingAttributes);
        }
        xml.writeEndElement();
    }
    // Each preset is a row of "v" elements whose position is their only identity, so empty values
    // are written too.
    for (const QStringList &values : input.titlePresets) {
        xml.writeStartElement(QLatin1String("titlePreset"));
        for (const QString &value : values)
            xml.writeTextElement(QLatin1String("v"), xmlSafeText(value));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

// Prepares the open input for the children that follow. Old fields and presets are cleared first,
// so reading a title replaces the content instead of adding to it.
void readTitleElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    // Reset even when no input is open, so a stray countdown or binding cannot attach to a field
    // of an earlier title.
    context.fallback.titleField = -1;
    InputItem *input = context.input();
    if (!input)
        return;
    // Animation and on-air state is not part of the element, so it goes back to the values of a
    // new input rather than staying from the former title.
    static const InputItem fresh;
    input->titleFields.clear();
    input->titlePresets.clear();
    input->titlePresetIndex = -1;
    input->titleAnimation = fresh.titleAnimation;
    input->titleAnimationStart = fresh.titleAnimationStart;
    input->titleAnimationMs = fresh.titleAnimationMs;
    input->titleAnimationChannel = fresh.titleAnimationChannel;
    input->renderPaused = fresh.renderPaused;
    input->titleOnAir = fresh.titleOnAir;
    input->titleAnimationRun = fresh.titleAnimationRun;
    input->titleTemplate = readPathAttribute(attributes, "template", QString());
    input->guest = readStringAttribute(attributes, "guest", QString());
}

void readTitleFieldElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input)
        return;
    static const TitleField defaults;
    // A new field for each element, so values from the previous one cannot leak into attributes
    // that are missing here.
    TitleField field;
    readAttributeRows<TitleField>(attributes, field, defaults, kTitleFieldAttributes);
    // Capped after the rows have run, so the limit applies to the text with its separators already
    // converted.
    field.text = cappedTitleText(field.text);
    input->titleFields.append(field);
    // Remembers the field just appended for the children that follow: after the third field the
    // index is 2.
    context.fallback.titleField = int(input->titleFields.size()) - 1;
}

void readCountdownElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    TitleField *field = openTitleField(context);
    if (!field)
        return;
    static const CountdownState defaults;
    // The element itself turns the countdown on, even when it has no attributes.
    field->countdown.enabled = true;
    readAttributeRows<CountdownState>(attributes, field->countdown, defaults, kCountdownAttributes);
}

// Completes the field read last; with no such field the element is ignored.
void readBindingElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    TitleField *field = openTitleField(context);
    if (!field)
        return;
    static const TitleFieldBinding defaults;
    readAttributeRows<TitleFieldBinding>(attributes, field->binding, defaults, kBindingAttributes);
}

void readTitlePresetElement(ReadContext &context, const QXmlStreamAttributes &)
{
    InputItem *input = context.input();
    if (!input)
        return;
    // Appended before any value is read, so a preset without values still keeps its place in the
    // list. The index then tells the "v" elements where to go.
    input->titlePresets.append(QStringList());
    context.fallback.titlePreset = int(input->titlePresets.size()) - 1;
}

void readTitlePresetValueElement(ReadContext &context, const QXmlStreamAttributes &)
{
    InputItem *input = context.input();
    const int index = context.fallback.titlePreset;
    // A value outside a known preset is ignored, which also keeps the index below within the list.
    if (!input || index < 0 || index >= input->titlePresets.size())
        return;
    // A child element inside the value is a reader error, reported as a damaged file.
    input->titlePresets[index].append(cappedTitleText(context.xml.readElementText()));
}

void writeInputContent(QXmlStreamWriter &xml, const InputItem &input)
{
    // The source writer runs for title inputs as well; it chooses by type and writes nothing for a
    // kind it does not list.
    if (input.type == InputKind::Title)
        writeTitleElement(xml, input);
    writeInputSourceElement(xml, input);
}

} // namespace kelm::preset

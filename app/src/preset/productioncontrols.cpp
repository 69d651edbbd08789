// The production's scripts, activators and play lists: three containers at document level.
#include "preset/attributetable.h"
#include "preset/presetsections.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <array>

namespace kelm::preset {
namespace {

// The code passes through UTF-8 and Base64, so line breaks, quotes and control characters that XML
// does not allow fit into one attribute as plain ASCII: "Hi" is written as "SGk=".
void writeScriptCode(QXmlStreamWriter &xml, const char *name, const ScriptDef &script)
{
    xml.writeAttribute(QLatin1String(name), QString::fromLatin1(script.code.toUtf8().toBase64()));
}
// Lenient on purpose: characters outside the Base64 alphabet are skipped, not refused.
void readScriptCode(const QXmlStreamAttributes &a, const char *name, ScriptDef &script, const ScriptDef &)
{
    // A missing attribute gives an empty string and so empty code; the defaults argument is
    // therefore not used.
    const QByteArray encoded = readStringAttribute(a, name, QString()).toLatin1();
    script.code = QString::fromUtf8(QByteArray::fromBase64(encoded));
}

// One table serves both directions, so a row's name is the file format itself: after a rename, the
// attribute in files already saved is no longer found and the default is used.
const std::array<AttributeRow<ScriptDef>, 3> kScriptAttributes{{
    {"name", &ScriptDef::name},
    {"language", &ScriptDef::language},
    {"code", CustomMember<ScriptDef>{writeScriptCode, readScriptCode}},
}};

// A script read from a file starts with an empty name, so a nameless element can be dropped.
ScriptDef scriptReadDefaults()
{
    // Only the name is cleared. The language keeps ScriptDef's own initial value and so still has
    // a usable fallback when its attribute is missing.
    ScriptDef script;
    script.name.clear();
    return script;
}

// The rows carry the values as they stand; the limits on channel and notes are applied by
// readActivatorElement after the rows are read.
const std::array<AttributeRow<ActivatorDef>, 9> kActivatorAttributes{{
    {"event", &ActivatorDef::event},
    {"input", &ActivatorDef::input},
    {"inputByNumber", &ActivatorDef::inputByNumber},
    {"control", &ActivatorDef::control},
    {"channel", &ActivatorDef::channel},
    {"noteFrom", &ActivatorDef::noteFrom},
    {"noteTo", &ActivatorDef::noteTo},
    {"type", &ActivatorDef::type},
    {"device", &ActivatorDef::device},
}};

// The items are not a row: they are child elements, written by writeProductionControls and read by
// readPlayListItemElement.
const std::array<AttributeRow<PlayList>, 5> kPlayListAttributes{{
    {"name", &PlayList::name},
    {"loop", &PlayList::loop},
    {"beginFromSelected", &PlayList::beginFromSelected},
    {"clearOverlays", &PlayList::clearOverlays},
    {"manual", &PlayList::manual},
}};

// Play-list keys are written in full, the null key as all zeros.
void writePlayListItemInput(QXmlStreamWriter &xml, const char *name, const PlayListItem &item)
{
    xml.writeAttribute(QLatin1String(name), item.input.toString(QUuid::WithoutBraces));
}
void readPlayListItemInput(const QXmlStreamAttributes &a, const char *name, PlayListItem &item,
                           const PlayListItem &)
{
    item.input = readKeyAttribute(a, name, QUuid());
}
void writePlayListItemTransition(QXmlStreamWriter &xml, const char *name, const PlayListItem &item)
{
    writeStringAttribute(xml, name, item.transition);
}
// The play list later runs this text as a function name: only a known transition passes.
void readPlayListItemTransition(const QXmlStreamAttributes &a, const char *name, PlayListItem &item,
                                const PlayListItem &)
{
    // A missing or unknown effect comes back empty and becomes "Cut"; a known one is stored in the
    // spelling the vocabulary returns, not the one in the file.
    const QString canonical = canonicalTransitionEffect(readStringAttribute(a, name, QString()));
    item.transition = canonical.isEmpty() ? QStringLiteral("Cut") : canonical;
}

const std::array<AttributeRow<PlayListItem>, 7> kPlayListItemAttributes{{
    {"input", CustomMember<PlayListItem>{writePlayListItemInput, readPlayListItemInput}},
    {"startEnabled", &PlayListItem::startEnabled},
    {"start", &PlayListItem::start},
    {"duration", &PlayListItem::duration},
    {"transition", CustomMember<PlayListItem>{writePlayListItemTransition, readPlayListItemTransition}},
    {"transitionDuration", &PlayListItem::transitionDuration},
    {"display", &PlayListItem::display},
}};

} // namespace

// The containers are written even when their lists are empty. For play lists this matters, because
// the container's reader clears the document's lists, so a document without any reads back without
// any.
void writeProductionControls(QXmlStreamWriter &xml, const PresetDocument &document, const InputElements &)
{
    xml.writeStartElement(QLatin1String("scripts"));
    for (const ScriptDef &script : document.scripts) {
        xml.writeEmptyElement(QLatin1String("script"));
        writeAttributeRows<ScriptDef>(xml, script, kScriptAttributes);
    }
    xml.writeEndElement();

    xml.writeStartElement(QLatin1String("activators"));
    for (const ActivatorDef &activator : document.activators) {
        xml.writeEmptyElement(QLatin1String("activator"));
        writeAttributeRows<ActivatorDef>(xml, activator, kActivatorAttributes);
    }
    xml.writeEndElement();

    xml.writeStartElement(QLatin1String("playLists"));
    for (const PlayList &list : document.playLists) {
        xml.writeStartElement(QLatin1String("playList"));
        // The list's attributes must come before its items: the writer closes the start tag at the
        // first child, and attributes can no longer be added after that.
        writeAttributeRows<PlayList>(xml, list, kPlayListAttributes);
        for (const PlayListItem &item : list.items) {
            xml.writeEmptyElement(QLatin1String("playListItem"));
            writeAttributeRows<PlayListItem>(xml, item, kPlayListItemAttributes);
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Drops whatever lists the document already holds, so the lists that follow replace them instead
// of being added to them.
void readPlayListsElement(ReadContext &context, const QXmlStreamAttributes &)
{
    context.document.playLists.clear();
}

// Only the list's own attributes are read here. Its items arrive as later elements and attach to
// the last list, so the list must be appended before they are read.
void readPlayListElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    static const PlayList defaults;
    PlayList list;
    readAttributeRows<PlayList>(attributes, list, defaults, kPlayListAttributes);
    context.document.playLists.append(list);
}

void readPlayListItemElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    static const PlayListItem defaults;
    PlayListItem item;
    readAttributeRows<PlayListItem>(attributes, item, defaults, kPlayListItemAttributes);
    // Negative times are raised to 0, so a start of -250 becomes 0. The explicit qint64 is there
    // because the literal 0 is an int and the types would not match.
    item.start = std::max<qint64>(item.start, 0);
    item.duration = std::max<qint64>(item.duration, 0);
    item.transitionDuration = std::max(item.transitionDuration, 0);
    // An item that arrives before any list gets a default list to live in; last() must not be
    // called on an empty list.
    if (context.document.playLists.isEmpty())
        context.document.playLists.append(PlayList());
    context.document.playLists.last().items.append(item);
}

void readScriptElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    static const ScriptDef defaults = scriptReadDefaults();
    ScriptDef script;
    readAttributeRows<ScriptDef>(attributes, script, defaults, kScriptAttributes);
    // A missing name falls back to the empty default, so a nameless script is skipped without
    // ending the read.
    if (script.name.isEmpty())
        return;
    // Marks the script as the production's own: productionEntriesOf saves it, and globalEntriesAnd
    // drops it when another production is loaded.
    script.inPreset = true;
    context.document.scripts.append(script);
}

void readActivatorElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    static const ActivatorDef defaults;
    ActivatorDef activator;
    readAttributeRows<ActivatorDef>(attributes, activator, defaults, kActivatorAttributes);
    // Out-of-range values are moved to the nearest limit instead of dropping the activator:
    // channel 0 becomes 1, and 17 becomes 16.
    activator.channel = std::clamp(activator.channel, 1, 16);
    activator.noteFrom = std::clamp(activator.noteFrom, 0, 127);
    // Read a second time because its fallback is the note just clamped, not the fixed default.
    // With noteFrom 60 and no noteTo, the range is 60 to 60, a single note.
    activator.noteTo = std::clamp(readIntAttribute(attributes, "noteTo", activator.noteFrom), 0, 127);
    activator.inPreset = true;
    context.document.activators.append(activator);
}

} // namespace kelm::preset

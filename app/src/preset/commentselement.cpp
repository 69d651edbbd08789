// The live-chat settings of a comments input (kind 22); the feed's live state is not stored.
#include "preset/attributetable.h"
#include "core/commentnames.h"
#include "preset/presetsections.h"

#include <array>

namespace kelm::preset {
namespace {

// Maps the live-chat settings to the attributes of one "comments" element through a single table.
// Plain members are left to the shared row functions; the mode, the filter, the card template, the
// banned list and the ranged integers have write and read functions of their own, which enter the
// table as pairs. Reading fills a new record and then replaces the input's settings as a whole, so
// none of its earlier comment settings are kept.
void writeCommentMode(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    xml.writeAttribute(QLatin1String(name), comments::modeName(s.mode));
}
// The default is stored first because nothing here checks whether the parse succeeded. A missing
// attribute is parsed as "SuperChat" and does not go straight to defaults.mode.
void readCommentMode(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                     const InputCommentSettings &defaults)
{
    s.mode = defaults.mode;
    comments::parseMode(readStringAttribute(a, name, QStringLiteral("SuperChat")), &s.mode);
}
void writeCommentFilter(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    xml.writeAttribute(QLatin1String(name), comments::filterName(s.filter));
}
// Works like the mode: the default is stored first, and a missing attribute is parsed as "All".
void readCommentFilter(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                       const InputCommentSettings &defaults)
{
    s.filter = defaults.filter;
    comments::parseFilter(readStringAttribute(a, name, QStringLiteral("All")), &s.filter);
}
void writeCommentTemplate(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    writeStringAttribute(xml, name, s.cardTemplate);
}
// An id that is not in the list, even one from the defaults, is replaced by the first listed id,
// so that list must never be empty.
void readCommentTemplate(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                         const InputCommentSettings &defaults)
{
    const QString id = readStringAttribute(a, name, defaults.cardTemplate);
    s.cardTemplate = comments::cardTemplateIds().contains(id) ? id : comments::cardTemplateIds().first();
}
void writeCommentBanned(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    writeStringAttribute(xml, name, commentBannedText(s.banned));
}
// The defaults go unused, since a missing attribute is parsed as empty text, but the parameter has
// to stay to match the function pointer in CustomMember.
void readCommentBanned(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                       const InputCommentSettings &)
{
    s.banned = comments::parseBannedList(readStringAttribute(a, name, QString()));
}

// Bounds and member are template arguments because a row holds plain function pointers, which
// cannot carry captured values; each combination becomes a function of its own. The bounds act on
// reading only.
template <int Low, int High, int InputCommentSettings::*Member>
void readClampedCommentInt(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                           const InputCommentSettings &defaults)
{
    s.*Member = readClampedIntAttribute(a, name, defaults.*Member, Low, High);
}
template <int InputCommentSettings::*Member>
void writeCommentInt(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    writeIntAttribute(xml, name, s.*Member);
}
// Building both pointers from one Member argument keeps a row from writing one member and reading
// another.
template <int Low, int High, int InputCommentSettings::*Member>
constexpr CustomMember<InputCommentSettings> clampedCommentInt()
{
    return {writeCommentInt<Member>, readClampedCommentInt<Low, High, Member>};
}

// The count must equal the number of rows. With too large a count the remaining rows would be
// filled with null names and null member pointers, which the row functions would then use. A
// renamed attribute is no longer found in older files and falls back to its default.
const std::array<AttributeRow<InputCommentSettings>, 13> kCommentAttributes{{
    {"mode", CustomMember<InputCommentSettings>{writeCommentMode, readCommentMode}},
    {"platform", &InputCommentSettings::platform},
    {"destination", clampedCommentInt<0, 5, &InputCommentSettings::destination>()},
    {"video", &InputCommentSettings::video},
    {"template", CustomMember<InputCommentSettings>{writeCommentTemplate, readCommentTemplate}},
    {"stickers", &InputCommentSettings::stickers},
    {"memberships", &InputCommentSettings::memberships},
    {"filter", CustomMember<InputCommentSettings>{writeCommentFilter, readCommentFilter}},
    {"lines", clampedCommentInt<1, 30, &InputCommentSettings::lines>()},
    {"width", clampedCommentInt<200, 1920, &InputCommentSettings::width>()},
    {"avatars", &InputCommentSettings::avatars},
    {"delay", clampedCommentInt<0, 30, &InputCommentSettings::delay>()},
    {"banned", CustomMember<InputCommentSettings>{writeCommentBanned, readCommentBanned}},
}};

} // namespace

void writeCommentsElement(QXmlStreamWriter &xml, const InputItem &input)
{
    if (input.type != InputKind::Comments)
        return;
    xml.writeEmptyElement(QLatin1String("comments"));
    // The record type is spelled out because it cannot be deduced through the conversion from
    // std::array to std::span.
    writeAttributeRows<InputCommentSettings>(xml, input.comments, kCommentAttributes);
}

void readCommentsElement(ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    // The element is ignored when there is no current input or it is of another kind, so the
    // input's type must be known by now.
    if (!input || input->type != InputKind::Comments)
        return;
    static const InputCommentSettings defaults;
    InputCommentSettings settings;
    readAttributeRows<InputCommentSettings>(attributes, settings, defaults, kCommentAttributes);
    input->comments = settings;
}

} // namespace kelm::preset

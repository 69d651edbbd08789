// The live-chat settings of a comments input (kind 22); the feed's live state is not stored.
#include "titles/commentsmodule.h"

#include "core/commentnames.h"
#include "preset/attributetable.h"
#include "preset/elementtable.h"

#include <array>

namespace kelm::comments {
namespace {

// Stored by name rather than number, so the file does not depend on the numeric mode values.
void writeCommentMode(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    xml.writeAttribute(QLatin1String(name), comments::modeName(s.mode));
}
// The default is assigned first because the result of parseMode is ignored. A missing attribute is
// read as "SuperChat", not as the mode in defaults.
void readCommentMode(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                     const InputCommentSettings &defaults)
{
    s.mode = defaults.mode;
    comments::parseMode(preset::readStringAttribute(a, name, QStringLiteral("SuperChat")), &s.mode);
}
void writeCommentFilter(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    xml.writeAttribute(QLatin1String(name), comments::filterName(s.filter));
}
// Works like readCommentMode: default first, then the parsed name, with "All" standing in for a
// missing attribute.
void readCommentFilter(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                       const InputCommentSettings &defaults)
{
    s.filter = defaults.filter;
    comments::parseFilter(preset::readStringAttribute(a, name, QStringLiteral("All")), &s.filter);
}
void writeCommentTemplate(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    preset::writeStringAttribute(xml, name, s.cardTemplate);
}
// An id that is not among the known templates, for instance one that has since been removed,
// becomes the first known one. The list must therefore not be empty.
void readCommentTemplate(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                         const InputCommentSettings &defaults)
{
    const QString id = preset::readStringAttribute(a, name, defaults.cardTemplate);
    s.cardTemplate = comments::cardTemplateIds().contains(id) ? id : comments::cardTemplateIds().first();
}
// The whole list goes into one attribute. commentBannedText and parseBannedList have to stay
// inverse to each other, or the words change on each save and load.
void writeCommentBanned(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    preset::writeStringAttribute(xml, name, commentBannedText(s.banned));
}
// A missing attribute is parsed as empty text; the defaults are not consulted.
void readCommentBanned(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                       const InputCommentSettings &)
{
    s.banned = comments::parseBannedList(preset::readStringAttribute(a, name, QString()));
}

// Limits and member are template arguments, so every instance has the same plain reader signature
// that a table row takes. Unlike the text options, which refuse a number outside the range, this
// hands the limits to a clamping read.
template <int Low, int High, int InputCommentSettings::*Member>
void readClampedCommentInt(const QXmlStreamAttributes &a, const char *name, InputCommentSettings &s,
                           const InputCommentSettings &defaults)
{
    s.*Member = preset::readClampedIntAttribute(a, name, defaults.*Member, Low, High);
}
template <int InputCommentSettings::*Member>
void writeCommentInt(QXmlStreamWriter &xml, const char *name, const InputCommentSettings &s)
{
    preset::writeIntAttribute(xml, name, s.*Member);
}
// Pairs the writer and reader of one member, so a row cannot write one field and read another.
template <int Low, int High, int InputCommentSettings::*Member>
constexpr preset::CustomMember<InputCommentSettings> clampedCommentInt()
{
    return {writeCommentInt<Member>, readClampedCommentInt<Low, High, Member>};
}

// One table serves both writing and reading, so a new stored setting needs one row here and a
// higher array size. Status, queue and card have no row and are thus not saved. The numeric limits
// match those of kRanges in the text options; a wider range there would be cut back on loading.
const std::array<preset::AttributeRow<InputCommentSettings>, 13> kCommentAttributes{{
    {"mode", preset::CustomMember<InputCommentSettings>{writeCommentMode, readCommentMode}},
    {"platform", &InputCommentSettings::platform},
    {"destination", clampedCommentInt<0, 5, &InputCommentSettings::destination>()},
    {"video", &InputCommentSettings::video},
    {"template", preset::CustomMember<InputCommentSettings>{writeCommentTemplate, readCommentTemplate}},
    {"stickers", &InputCommentSettings::stickers},
    {"memberships", &InputCommentSettings::memberships},
    {"filter", preset::CustomMember<InputCommentSettings>{writeCommentFilter, readCommentFilter}},
    {"lines", clampedCommentInt<1, 30, &InputCommentSettings::lines>()},
    {"width", clampedCommentInt<200, 1920, &InputCommentSettings::width>()},
    {"avatars", &InputCommentSettings::avatars},
    {"delay", clampedCommentInt<0, 30, &InputCommentSettings::delay>()},
    {"banned", preset::CustomMember<InputCommentSettings>{writeCommentBanned, readCommentBanned}},
}};


// Called for inputs of other kinds too, for which it writes nothing.
void writeCommentsElement(QXmlStreamWriter &xml, const InputItem &input)
{
    if (input.type != InputKind::Comments)
        return;
    // The attributes must follow at once: QXmlStreamWriter accepts them only until something else
    // is written.
    xml.writeEmptyElement(QLatin1String("comments"));
    preset::writeAttributeRows<InputCommentSettings>(xml, input.comments, kCommentAttributes);
}

// Reads into fresh settings and replaces the input's record as a whole, so fields without a row
// start from their initial values. The element is ignored when there is no open input or it is of
// another kind, so the input's type must be known before this runs.
void readCommentsElement(preset::ReadContext &context, const QXmlStreamAttributes &attributes)
{
    InputItem *input = context.input();
    if (!input || input->type != InputKind::Comments)
        return;
    static const InputCommentSettings defaults;
    InputCommentSettings settings;
    preset::readAttributeRows<InputCommentSettings>(attributes, settings, defaults, kCommentAttributes);
    input->comments = settings;
}

} // namespace

// The name given to the reader must equal the one writeCommentsElement writes. The OpenInput scope
// fits readCommentsElement, which fills the input that context.input() returns.
void registerCommentsElements(preset::InputElements &elements)
{
    elements.addReader(preset::place::kProductionElements + 3,
                       {"comments", preset::ReadScope::OpenInput, readCommentsElement});
    elements.addInputWriter(preset::place::kInputElements + 3, writeCommentsElement);
}

} // namespace kelm::comments

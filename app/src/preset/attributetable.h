// One table per element drives both its writer and its reader: each row names an attribute,
// the record member it carries, and when it is written. Rows are written in table order.
#pragma once

#include "core/presetvalues.h"

#include <span>
#include <variant>

namespace kelm::preset {

// Moves a record's members to XML attributes and back from a single list of rows, so a name and
// its member cannot differ between writing and reading. A row holds a pointer to member in a
// variant; both functions visit it and pick the typed helper at compile time from the alternative
// held. Members that need a rule of their own go through a pair of function pointers instead. A
// path is a QString like plain text, so it is wrapped in its own type to let the visitors choose
// the path helpers.
template <class R>
struct PathMember
{
    QString R::*member;
};

// An attribute whose form or default rule is its own; it writes and reads itself whole.
template <class R>
struct CustomMember
{
    // Neither pointer is checked for null before the call, so a row has to supply both.
    void (*write)(QXmlStreamWriter &xml, const char *name, const R &record);
    void (*read)(const QXmlStreamAttributes &attributes, const char *name, R &record, const R &defaults);
};

template <class R>
struct AttributeRow
{
    const char *name;
    // A new alternative needs a branch in both visitors below. The last else takes whatever is
    // left to be a CustomMember, so a forgotten type fails to compile there rather than being
    // skipped at run time.
    std::variant<bool R::*, int R::*, qint64 R::*, double R::*, QString R::*, QUuid R::*,
                 PathMember<R>, CustomMember<R>>
        member;
    // A skipped attribute comes back as the defaults' member, so the condition must hold whenever
    // the value differs from that default, or the value is lost on reload.
    bool (*written)(const R &record) = nullptr; // null: always written
};

template <class R>
void writeAttributeRows(QXmlStreamWriter &xml, const R &record, std::span<const AttributeRow<R>> rows)
{
    // The caller must have begun the element and written nothing else into it yet, since
    // attributes can only join a start tag that is still open.
    for (const AttributeRow<R> &row : rows) {
        if (row.written && !row.written(record))
            continue;
        const char *name = row.name;
        std::visit(
            [&](const auto &member) {
                using M = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<M, bool R::*>)
                    writeBoolAttribute(xml, name, record.*member);
                else if constexpr (std::is_same_v<M, int R::*> || std::is_same_v<M, qint64 R::*>)
                    writeIntAttribute(xml, name, record.*member);
                else if constexpr (std::is_same_v<M, double R::*>)
                    writeDoubleAttribute(xml, name, record.*member);
                else if constexpr (std::is_same_v<M, QString R::*>)
                    writeStringAttribute(xml, name, record.*member);
                else if constexpr (std::is_same_v<M, QUuid R::*>)
                    writeKeyAttribute(xml, name, record.*member);
                else if constexpr (std::is_same_v<M, PathMember<R>>)
                    writePathAttribute(xml, name, record.*(member.member));
                else
                    member.write(xml, name, record);
            },
            row.member);
    }
}

// Every row is read, whatever its write condition; absent values take `defaults`' members.
template <class R>
void readAttributeRows(const QXmlStreamAttributes &attributes, R &record, const R &defaults,
                       std::span<const AttributeRow<R>> rows)
{
    // Members without a row keep what the caller put in the record, which is how a trigger's event
    // survives this call.
    for (const AttributeRow<R> &row : rows) {
        const char *name = row.name;
        std::visit(
            [&](const auto &member) {
                using M = std::decay_t<decltype(member)>;
                // The two integer widths share a branch when written but not here, where each has
                // its own reading helper.
                if constexpr (std::is_same_v<M, bool R::*>)
                    record.*member = readBoolAttribute(attributes, name, defaults.*member);
                else if constexpr (std::is_same_v<M, int R::*>)
                    record.*member = readIntAttribute(attributes, name, defaults.*member);
                else if constexpr (std::is_same_v<M, qint64 R::*>)
                    record.*member = readInt64Attribute(attributes, name, defaults.*member);
                else if constexpr (std::is_same_v<M, double R::*>)
                    record.*member = readDoubleAttribute(attributes, name, defaults.*member);
                else if constexpr (std::is_same_v<M, QString R::*>)
                    record.*member = readStringAttribute(attributes, name, defaults.*member);
                else if constexpr (std::is_same_v<M, QUuid R::*>)
                    record.*member = readKeyAttribute(attributes, name, defaults.*member);
                else if constexpr (std::is_same_v<M, PathMember<R>>)
                    record.*(member.member) = readPathAttribute(attributes, name, defaults.*(member.member));
                else
                    member.read(attributes, name, record, defaults);
            },
            row.member);
    }
}

} // namespace kelm::preset

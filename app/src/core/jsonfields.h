// Field tables for JSON documents: one table per record names every key once and drives both
// reading and writing. Tables are built once (function-local statics) and read-only afterwards.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>
#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace kelm::detail {

enum class JsonFieldCheck {
    None,
    Port, // a whole number outside 0..65535 keeps the member's value
};

template <typename Record>
struct JsonField
{
    const char *key;
    std::variant<QString Record::*, int Record::*, bool Record::*, double Record::*> member;
    JsonFieldCheck check = JsonFieldCheck::None;
};

template <typename Record>
using JsonFieldTable = std::vector<JsonField<Record>>;

// A whole number that fits an int; anything else (fraction, text, out of range) is 0.
inline int jsonWholeNumber(const QJsonValue &value, bool *ok = nullptr)
{
    const double d = value.isDouble() ? value.toDouble() : std::numeric_limits<double>::quiet_NaN();
    const bool whole = std::isfinite(d) && d == std::floor(d) && d >= std::numeric_limits<int>::min()
                       && d <= std::numeric_limits<int>::max();
    if (ok)
        *ok = whole;
    return whole ? int(d) : 0;
}

template <typename Record>
void readJsonFields(Record &record, const QJsonObject &object, const JsonFieldTable<Record> &table)
{
    for (const JsonField<Record> &field : table) {
        const QJsonValue value = object.value(QLatin1String(field.key));
        if (value.isUndefined() || value.isNull())
            continue;
        if (auto text = std::get_if<QString Record::*>(&field.member)) {
            record.*(*text) = value.isString() ? value.toString() : QString();
        } else if (auto number = std::get_if<int Record::*>(&field.member)) {
            bool whole = false;
            const double raw = value.toDouble();
            const int n = jsonWholeNumber(value, &whole);
            if (field.check == JsonFieldCheck::Port && whole && (raw < 0 || raw > 65535))
                continue;
            record.*(*number) = n;
        } else if (auto flag = std::get_if<bool Record::*>(&field.member)) {
            record.*(*flag) = value.isBool() && value.toBool();
        } else if (auto real = std::get_if<double Record::*>(&field.member)) {
            record.*(*real) = value.isDouble() ? value.toDouble() : 0.0;
        }
    }
}

template <typename Record>
QJsonObject writeJsonFields(const Record &record, const JsonFieldTable<Record> &table)
{
    QJsonObject object;
    for (const JsonField<Record> &field : table) {
        const QLatin1String key(field.key);
        std::visit([&](auto member) { object.insert(key, QJsonValue(record.*member)); }, field.member);
    }
    return object;
}

// The texts of a JSON array in order; a non-string element gives an empty text.
inline QStringList jsonStringList(const QJsonValue &value)
{
    QStringList list;
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    for (const QJsonValue &element : array)
        list.append(element.isString() ? element.toString() : QString());
    return list;
}

} // namespace kelm::detail

// Number attributes read into a range: absent or unreadable gives the default, a value past
// a bound becomes that bound. Any thread.
#pragma once

#include "core/presetvalues.h"

#include <QtGlobal>
#include <span>

namespace kelm::preset {

inline double readClampedDouble(const QXmlStreamAttributes &attributes, const char *name,
                                double fallback, double low, double high)
{
    return qBound(low, readDoubleAttribute(attributes, name, fallback), high);
}

inline int readClampedInt(const QXmlStreamAttributes &attributes, const char *name, int fallback,
                          int low, int high)
{
    return qBound(low, readIntAttribute(attributes, name, fallback), high);
}

// One double member of R with its default and range.
template <class R>
struct ClampedDoubleRow
{
    const char *name;
    double R::*member;
    double fallback;
    double low;
    double high;
};

template <class R>
struct ClampedIntRow
{
    const char *name;
    int R::*member;
    int fallback;
    int low;
    int high;
};

template <class R>
void readClampedRows(const QXmlStreamAttributes &attributes, R &record, std::span<const ClampedDoubleRow<R>> rows)
{
    for (const ClampedDoubleRow<R> &row : rows)
        record.*(row.member) = readClampedDouble(attributes, row.name, row.fallback, row.low, row.high);
}

template <class R>
void readClampedRows(const QXmlStreamAttributes &attributes, R &record, std::span<const ClampedIntRow<R>> rows)
{
    for (const ClampedIntRow<R> &row : rows)
        record.*(row.member) = readClampedInt(attributes, row.name, row.fallback, row.low, row.high);
}

} // namespace kelm::preset

// The named functions of the production, looked up case-insensitively. GUI thread.
// A name is taken once: a later registration of a taken name is refused unless it says that it
// replaces or wraps the handler before it, so no module silently overwrites another's function.
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace kelm {

class FunctionRegistry
{
public:
    using Handler = std::function<FunctionResult(const FunctionCall &)>;
    // (call, the handler registered before) -> result
    using Wrapper = std::function<FunctionResult(const FunctionCall &, const Handler &inner)>;

    struct Entry
    {
        QString name;    // as registered, e.g. "PreviewInput"
        Handler handler;
        bool transition = false; // switches the program picture
    };

    // False, and the name is kept among refused(), when the name is taken already.
    bool add(const QString &name, Handler handler, bool transition = false);
    // Puts a new handler in place of a registered one; false when the name is not registered.
    bool replace(const QString &name, Handler handler, bool transition);
    // Puts `wrapper` around the registered handler, keeping its name and transition flag;
    // false when the name is not registered.
    bool wrap(const QString &name, Wrapper wrapper);

    // Null when absent; valid until the registry next changes.
    const Entry *find(const QString &name) const;
    // Every registered name as spelled, sorted case-insensitively.
    QStringList names() const;
    // Names whose second registration was refused, in order.
    const QStringList &refused() const { return m_refused; }
    qsizetype size() const { return m_entries.size(); }

private:
    QHash<QString, Entry> m_entries; // by lower-cased name
    QStringList m_refused;
};

} // namespace kelm

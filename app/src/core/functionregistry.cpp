/*
 * Keeps handlers in a hash under the trimmed, lower-cased name, and every lookup builds its key
 * the same way, so " previewinput " finds "PreviewInput". Adding never touches an existing entry;
 * replacing and wrapping need one, so they must run after the registration they build on.
 */
#include "core/functionregistry.h"
#include "core/corelog.h"

#include <algorithm>

namespace kelm {

bool FunctionRegistry::add(const QString &name, Handler handler, bool transition)
{
    const QString key = name.trimmed().toLower();
    if (m_entries.contains(key)) {
        qCWarning(lcCore, "function %s is registered already; the second registration is refused",
                  qUtf8Printable(name));
        m_refused << name;
        return false;
    }
    m_entries.insert(key, Entry{name.trimmed(), std::move(handler), transition});
    return true;
}

// Discards the old handler together with any wrappers around it, but keeps the registered
// spelling.
bool FunctionRegistry::replace(const QString &name, Handler handler, bool transition)
{
    const auto it = m_entries.find(name.trimmed().toLower());
    if (it == m_entries.end())
        return false;
    it->handler = std::move(handler);
    it->transition = transition;
    return true;
}

bool FunctionRegistry::wrap(const QString &name, Wrapper wrapper)
{
    const auto it = m_entries.find(name.trimmed().toLower());
    if (it == m_entries.end())
        return false;
    // The old handler moves into the closure before the new one is assigned. With several wraps
    // the latest is outermost and runs first.
    it->handler = [inner = std::move(it->handler), outer = std::move(wrapper)](const FunctionCall &call) {
        return outer(call, inner);
    };
    return true;
}

const FunctionRegistry::Entry *FunctionRegistry::find(const QString &name) const
{
    const auto it = m_entries.constFind(name.trimmed().toLower());
    return it == m_entries.cend() ? nullptr : &*it;
}

QStringList FunctionRegistry::names() const
{
    QStringList names;
    names.reserve(m_entries.size());
    for (const Entry &entry : m_entries)
        names << entry.name;
    // Hash order is arbitrary, so sorting gives callers a stable list.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace kelm

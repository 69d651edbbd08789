/*
 * Keeps the input kinds in one list and looks them up by type word. Each registration adds an
 * entry with either a reader or a maker, and find returns all matching entries.
 */
#include "core/inputkinds.h"

namespace kelm {

InputKindRegistry::Matcher InputKindRegistry::byName(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    // The list is captured by value because the matcher outlives the names passed in.
    return [list](const QString &type) { return list.contains(type, Qt::CaseInsensitive); };
}

void InputKindRegistry::addReader(std::initializer_list<const char *> names, Reader reader)
{
    addReader(byName(names), std::move(reader));
}

void InputKindRegistry::addReader(Matcher matches, Reader reader)
{
    m_kinds.append(Kind{std::move(matches), std::move(reader), Maker()});
}

void InputKindRegistry::addMaker(std::initializer_list<const char *> names, Maker maker)
{
    m_kinds.append(Kind{byName(names), Reader(), std::move(maker)});
}

QList<const InputKindRegistry::Kind *> InputKindRegistry::find(const QString &type) const
{
    QList<const Kind *> found;
    // Walks backwards so that the latest registration comes first.
    for (qsizetype i = m_kinds.size() - 1; i >= 0; --i) {
        if (m_kinds.at(i).matches(type))
            found << &m_kinds.at(i);
    }
    // These pointers lead into m_kinds, so registering another kind can invalidate them.
    return found;
}

} // namespace kelm

/*
 * Builds the name-tag texts of a person and compares two entries. The short text falls back on the
 * second name-tag line, which in turn comes from a template, a plain join or the stored text.
 */
#include "core/personentry.h"

#include <QtNumeric>

namespace kelm::news {

QString joinAffiliationTitle(const QString &affiliation, const QString &title)
{
    // A title of a single character is never merged: "ab" and "b" give "abb", otherwise the title
    // would vanish.
    if (!affiliation.isEmpty() && title.size() > 1 && title.front() == affiliation.back())
        return affiliation + QStringView(title).mid(1);
    return affiliation + title;
}

QString PersonEntry::displayText() const
{
    if (display.contains(QLatin1Char('{'))) {
        QString line = display;
        // The joined pair goes first: replacing the single placeholders earlier would break it up
        // and keep the shared character twice.
        line.replace(QLatin1String("{affiliation}{title}"), joinAffiliationTitle(affiliation, title))
            .replace(QLatin1String("{name}"), name)
            .replace(QLatin1String("{affiliation}"), affiliation)
            .replace(QLatin1String("{title}"), title)
            .replace(QLatin1String("{shortDisplay}"), shortDisplay);
        return line.simplified();
    }
    if (display.isEmpty())
        return joinAffiliationTitle(affiliation, title);
    return display;
}

QString PersonEntry::shortText() const
{
    return shortDisplay.isEmpty() ? displayText() : shortDisplay;
}

bool operator==(const PersonEntry &a, const PersonEntry &b)
{
    // qFuzzyCompare is relative and fails against zero, so a zero coordinate gets an absolute
    // tolerance.
    const auto near = [](double u, double v) { return u == 0 || v == 0 ? qAbs(u - v) <= 1e-12 : qFuzzyCompare(u, v); };
    return a.id == b.id && a.name == b.name && a.affiliation == b.affiliation && a.title == b.title
           && a.display == b.display && a.shortDisplay == b.shortDisplay && a.photo == b.photo
           && near(a.focus.x(), b.focus.x()) && near(a.focus.y(), b.focus.y()) && a.vocab == b.vocab
           && a.sns == b.sns && a.snsPlatform == b.snsPlatform && a.snsAccount == b.snsAccount
           && a.snsHandle == b.snsHandle && a.snsVerified == b.snsVerified && a.snsPosted == b.snsPosted;
}

} // namespace kelm::news

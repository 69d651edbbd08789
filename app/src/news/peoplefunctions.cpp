/*
 * Registers a function that appends a person to the production's people list. The value is parsed,
 * the list limit tested, the person read, given an id if needed and validated, and each failure
 * returns before the append, so a refused call leaves the list as it was. Only then are the
 * callback and the engine told.
 */
#include "news/peoplefunctions.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/listlimits.h"
#include "news/newsgraphicsjson.h"
#include "news/newsmodule.h"

#include <algorithm>

namespace kelm::news {
void registerPeopleFunctions(Engine &engine, FunctionRegistry &registry, std::function<void()> changed)
{
    // The engine is captured by reference and must outlive the registered function; the callback
    // is copied.
    registry.add(QStringLiteral("PersonAdd"), [&engine, changed](const FunctionCall &call) {
        QJsonObject object;
        QString error;
        if (!readJsonObjectValue(call.value, &object, &error))
            return functionFailed(error);
        QList<PersonEntry> &people = engine.mutableState().newsGraphics.people;
        if (const QString full = listLimitError(QStringLiteral("The people list"), people.size() + 1, kMaxNewsPeople);
            !full.isEmpty())
            return functionFailed(full);
        // A function value names no file, whoever calls: only the operator's own import reads one.
        PersonEntry person;
        if (!readPerson(object, person, PersonEntry(), &error, PictureFiles::Refuse))
            return functionFailed(error);
        // newPersonId does not look at existing ids, so it is drawn again until no listed person
        // has it. This precedes validation, which rejects an empty id.
        if (person.id.isEmpty()) {
            do
                person.id = newPersonId();
            while (std::any_of(people.cbegin(), people.cend(), [&person](const PersonEntry &p) { return p.id == person.id; }));
        }
        if (std::any_of(people.cbegin(), people.cend(), [&person](const PersonEntry &p) { return p.id == person.id; }))
            return functionFailed(QStringLiteral("Person %1 already exists (PersonUpdate changes it).").arg(person.id));
        if (const QString invalid = validatePerson(person); !invalid.isEmpty())
            return functionFailed(invalid);
        people << person;
        if (changed)
            changed();
        engine.markChanged(true);
        Q_EMIT engine.moduleChanged({news::change::module, news::change::changed});
        return functionSucceeded(person.id);
    });
}

} // namespace kelm::news

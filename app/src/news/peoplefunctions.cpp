#include "news/peoplefunctions.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/listlimits.h"
#include "news/newsgraphicsjson.h"
#include "news/newsmodule.h"

#include <QJsonArray>
#include <QUuid>

namespace kelm::news {
namespace {

bool hasPerson(const QList<PersonEntry> &people, const QString &id)
{
    return std::any_of(people.begin(), people.end(), [&id](const PersonEntry &p) { return p.id == id; });
}

QString newPersonId(const QList<PersonEntry> &people)
{
    QString id;
    do
        id = QStringLiteral("person-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
    while (hasPerson(people, id));
    return id;
}

} // namespace

void registerPeopleFunctions(Engine &engine, FunctionRegistry &registry, std::function<void()> changed)
{
    registry.add(QStringLiteral("PersonAdd"), [&engine, changed](const FunctionCall &call) {
        QJsonObject object;
        QString error;
        if (!readJsonObjectValue(call.value, &object, &error))
            return functionFailed(error);
        QList<PersonEntry> &people = engine.mutableState().newsGraphics.people;
        if (const QString full = listLimitError(QStringLiteral("The people list"), people.size() + 1, kMaxNewsPeople);
            !full.isEmpty())
            return functionFailed(full);
        QString id = object.value(QLatin1String("id")).toString().trimmed();
        if (id.isEmpty())
            id = newPersonId(people);
        if (hasPerson(people, id))
            return functionFailed(QStringLiteral("Person %1 already exists (PersonUpdate changes it).").arg(id));
        object.insert(QLatin1String("id"), id);
        const QList<PersonEntry> read = readPeopleLibrary(QJsonArray{object});
        if (read.isEmpty())
            return functionFailed(QStringLiteral("Person id must be 1-40 letters, digits, '_', '.' or '-'."));
        people << read.constFirst();
        if (changed)
            changed();
        engine.markChanged(true);
        Q_EMIT engine.moduleChanged({news::change::module, news::change::changed});
        return functionSucceeded(id);
    });
}

} // namespace kelm::news

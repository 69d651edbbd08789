// A guest from the production's people list fills a title's name fields; TitleReload adds the
// fields its template gained. GUI thread.
#include "core/engine.h"
#include "core/functionregistry.h"
#include "core/kinds/titleservices.h"
#include "core/titles/titlecall.h"
#include "core/titles/titleregistrars.h"
#include "core/titles/titlevalues.h"
#include "core/valueparsing.h"

namespace kelm {
namespace {

const QString kNoPeople = QStringLiteral("This production has no people yet (the people list, PersonAdd).");

// Writes the person into the fields that the title's template assigns to guest roles, then
// remembers the person's id. Fields outside those pairs keep their text.
FunctionResult fillGuestFields(Engine &engine, InputItem &title, const news::PersonEntry &person)
{
    QString error;
    const titles::TemplatePtr found = titles::findTemplate(title, &error);
    // Without a template the list is empty, so that case ends in the same failure as a template
    // with no guest fields.
    const auto pairs = found ? titles::guestFields(*found) : QList<QPair<QString, QString>>();
    if (pairs.isEmpty())
        return functionFailed(QStringLiteral("Title %1 has no name field (Name.Text) a guest can fill.")
                                  .arg(engine.inputNumber(title.key)));
    for (const auto &[name, role] : pairs) {
        const int i = indexOfTitleField(title, name);
        // The template may name a field this title does not have; it is skipped and the others are
        // still filled. TitleReload can add it.
        if (i < 0)
            continue;
        // A role other than these three gets the person's display text.
        const QString value = role == QLatin1String("name")          ? person.name
                              : role == QLatin1String("affiliation") ? person.affiliation
                              : role == QLatin1String("title")       ? person.title
                                                                     : person.displayText();
        TitleField &field = title.titleFields[i];
        // The field gives up its countdown, as it does in SetText, because it now holds fixed
        // text.
        field.countdown = CountdownState();
        setTitleFieldValue(field, value, engine.nowMs());
    }
    // stepGuest finds its place in the list by this id.
    title.guest = person.id;
    return functionSucceeded();
}

// A reference into the engine's state, not a copy, so it should not be kept beyond the call.
const QList<news::PersonEntry> &people(const Engine &engine)
{
    return engine.state().newsGraphics.people;
}

// An empty Value only forgets the guest; the texts already in the fields stay. A Value that reads
// as an integer is a position from 0 and is not tried as an id, and any other Value must equal an
// id exactly, case included.
FunctionResult selectGuest(Engine &engine, const FunctionCall &call, InputItem &title)
{
    const QString value = call.value.trimmed();
    if (value.isEmpty()) {
        title.guest.clear();
        return functionSucceeded();
    }
    const QList<news::PersonEntry> &list = people(engine);
    int n = 0;
    if (parseInteger(value, &n)) {
        // Tested before the range, whose message would otherwise name -1 as the highest number.
        if (list.isEmpty())
            return functionFailed(kNoPeople);
        if (n < 0 || n >= list.size())
            return functionFailed(
                QStringLiteral("Value must be a guest number 0-%1 or a person id.").arg(list.size() - 1));
        return fillGuestFields(engine, title, list.at(n));
    }
    for (const news::PersonEntry &person : list) {
        if (person.id == value)
            return fillGuestFields(engine, title, person);
    }
    return functionFailed(QStringLiteral("No person with id %1 in this production (PersonAdd first).").arg(value));
}

// step +1 or -1 through the list, wrapping; a guest no longer listed starts at either end.
FunctionResult stepGuest(Engine &engine, InputItem &title, int step)
{
    const QList<news::PersonEntry> &list = people(engine);
    if (list.isEmpty())
        return functionFailed(kNoPeople);
    const qsizetype count = list.size();
    // Stays -1 when no listed person has the stored id, which is also the case after the guest was
    // cleared.
    qsizetype at = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (list[i].id == title.guest)
            at = i;
    }
    // Adding count keeps the left side of % from going negative, since C++ would then give a
    // negative remainder. With three people, stepping back from 0 gives (0 - 1 + 3) % 3 = 2, and
    // stepping on from 2 gives 4 + 2 = 6, which is 0 again after % 3. With no place found, +1
    // takes 0 and -1 takes 2.
    const qsizetype next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
    return fillGuestFields(engine, title, list.at(next));
}

// Only adds: fields the title already has keep their values, and those the template no longer
// lists are not removed.
FunctionResult reloadTitle(Engine &engine, InputItem &title)
{
    QString error;
    const titles::TemplatePtr found = titles::findTemplate(title, &error);
    if (!found)
        return functionFailed(error);
    for (const TitleField &field : titles::defaultFields(*found)) {
        // New fields go to the end, so the index numbers of existing fields stay the same. The
        // search also covers fields just added, so a name repeated in the template is added once.
        if (indexOfTitleField(title, field.name) < 0)
            title.titleFields << field;
    }
    return functionSucceeded();
}

} // namespace

// Next and Previous share stepGuest and differ only in the sign of the step. Each edit works on
// the title that withTitleInput passes in, so a failure part-way leaves the stored title as it
// was.
void registerTitleGuestFunctions(Engine &engine, FunctionRegistry &registry)
{
    Engine *e = &engine;
    registry.add(QStringLiteral("TitleGuestSelect"), [e](const FunctionCall &call) {
        return withTitleInput(*e, call, [&](InputItem &title) { return selectGuest(*e, call, title); });
    });
    registry.add(QStringLiteral("TitleGuestNext"), [e](const FunctionCall &call) {
        return withTitleInput(*e, call, [&](InputItem &title) { return stepGuest(*e, title, 1); });
    });
    registry.add(QStringLiteral("TitleGuestPrevious"), [e](const FunctionCall &call) {
        return withTitleInput(*e, call, [&](InputItem &title) { return stepGuest(*e, title, -1); });
    });
    registry.add(QStringLiteral("TitleReload"), [e](const FunctionCall &call) {
        return withTitleInput(*e, call, [&](InputItem &title) { return reloadTitle(*e, title); });
    });
}

} // namespace kelm

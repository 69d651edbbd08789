/*
 * Translates between box numbers and the places where a layout keeps its sources. A layout has one
 * list for material boxes and one for all other boxes, and the k-th entry of a list belongs to the
 * k-th box of that class. Readers and writers both find k through classPosition, so changing a
 * box's role shifts which entries the later boxes use. The input's video layers hold what is
 * really in the slots, and effectiveLayout and initialLayout bring them into the lists.
 */
#include "layouts/layoutsources.h"
#include "layouts/layoutpresets.h"

#include "core/engine.h"
#include "core/valueparsing.h"

#include <algorithm>

namespace kelm::news {
namespace {

bool isMaterialBox(const Layout &layout, int n) { return layout.boxes.at(n).role == 1; }

// How many boxes of box n's class come before it.
int classPosition(const Layout &layout, int n)
{
    // Roles 0 and 2 count as one class. With roles 0, 1, 2, 1, box 2 and box 3 both get position
    // 1, each in its own list.
    const bool material = isMaterialBox(layout, n);
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += isMaterialBox(layout, i) == material ? 1 : 0;
    return k;
}

} // namespace

bool inputExists(const Engine &engine, const QUuid &key) { return !key.isNull() && engine.findInput(key); }

int boxCountOf(const InputItem &input) { return int(input.newsGraphics.layout.boxes.size()); }

int parseBoxNumber(const QString &text, int count)
{
    // Text counts boxes from 1, while the functions below take indexes from 0. 0 stands for no
    // valid box: "11" gives 0 even with twelve boxes.
    int n = 0;
    const bool ok = parseInteger(text, &n);
    return ok && n >= 1 && n <= std::min(count, 10) ? n : 0;
}

QUuid boxSource(const Layout &layout, int n)
{
    if (n < 0 || n >= layout.boxes.size())
        return QUuid();
    const QList<QUuid> &list = isMaterialBox(layout, n) ? layout.material : layout.people;
    const int k = classPosition(layout, n);
    return k < list.size() ? list.at(k) : QUuid();
}

void setBoxSource(Layout &layout, int n, const QUuid &key)
{
    if (n < 0 || n >= layout.boxes.size())
        return;
    QList<QUuid> &list = isMaterialBox(layout, n) ? layout.material : layout.people;
    const int k = classPosition(layout, n);
    // Earlier boxes of the class without a source get null ids, so that position k exists: setting
    // k = 2 in an empty list leaves two nulls before the key.
    while (list.size() <= k)
        list.append(QUuid());
    list[k] = key;
}

QList<QUuid> boxMaterialList(const Layout &layout, int n)
{
    if (n < 0 || n >= layout.boxes.size())
        return {};
    const QList<QList<QUuid>> &lists = isMaterialBox(layout, n) ? layout.materialLists : layout.peopleLists;
    const int k = classPosition(layout, n);
    return k < lists.size() ? lists.at(k) : QList<QUuid>();
}

// The index is not checked here, so the caller must pass an existing box. The reference holds only
// until the outer list is changed again.
QList<QUuid> &boxMaterialListRef(Layout &layout, int n)
{
    QList<QList<QUuid>> &lists = isMaterialBox(layout, n) ? layout.materialLists : layout.peopleLists;
    const int k = classPosition(layout, n);
    while (lists.size() <= k)
        lists.append(QList<QUuid>());
    return lists[k];
}

Layout effectiveLayout(const Engine &engine, const InputItem &input)
{
    Layout layout = input.newsGraphics.layout;
    const int count = std::min(int(layout.boxes.size()), 10);
    for (int i = 0; i < count; ++i) {
        const QUuid key = input.video.layers[size_t(i)].input;
        // An empty slot clears the box's source, but a slot naming an input that no longer exists
        // leaves the layout's stored source in place.
        if (key.isNull() || inputExists(engine, key))
            setBoxSource(layout, i, key);
    }
    return layout;
}

void takeSlotSources(const Engine &engine, const InputItem &input, Layout &into)
{
    const Layout effective = effectiveLayout(engine, input);
    // Only the two source lists are taken over; boxes, material lists and options of the target
    // stay.
    into.people = effective.people;
    into.material = effective.material;
}

Layout initialLayout(const Engine &engine, const InputItem &input, const QString &presetId)
{
    Layout layout = layoutForPreset(presetId);
    for (int i = 0; i < 10; ++i) {
        const QUuid key = input.video.layers[size_t(i)].input;
        if (!inputExists(engine, key))
            continue;
        if (i < layout.boxes.size())
            setBoxSource(layout, i, key);
        else if (!layout.people.contains(key))
            layout.people.append(key);
    }
    return layout;
}

QList<QUuid> boxMaterials(const Engine &engine, const Layout &layout, int n)
{
    QList<QUuid> list = boxMaterialList(layout, n);
    // Removing missing inputs closes the gaps, so an index into the result need not fit the stored
    // list.
    list.removeIf([&engine](const QUuid &key) { return !inputExists(engine, key); });
    return list;
}

QStringList layerTagTexts(const Engine &engine, const InputItem &input, int i)
{
    static const QStringList none{QString(), QString(), QString(), QString()};
    const QUuid &key0 = input.video.layers[size_t(i)].input;
    const InputItem *shown = key0.isNull() ? nullptr : engine.findInput(key0);
    if (!shown)
        return none;
    QStringList texts = none;
    const Layout &layout = input.newsGraphics.layout;
    const QString boxPerson = i < layout.boxes.size() ? layout.boxes.at(i).person : QString();
    // The person set on the box goes before the one set on the shown input.
    const QString key = !boxPerson.isEmpty() ? boxPerson : shown->newsGraphics.person;
    if (!key.isEmpty()) {
        for (const PersonEntry &person : engine.state().newsGraphics.people) {
            if (person.id != key)
                continue;
            // The order is fixed: id, name, display text, short text. An id that matches no person
            // falls through to the guest name below.
            return {key, person.name, person.displayText(), person.shortText()};
        }
    }
    const QString guest = shown->guest.trimmed();
    // Only the name is filled for a call guest, cut to ten characters; the id stays empty.
    if (shown->type == InputKind::VideoCall && !guest.isEmpty())
        texts[1] = guest.left(10);
    return texts;
}

} // namespace kelm::news

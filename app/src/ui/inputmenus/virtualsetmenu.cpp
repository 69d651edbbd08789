/*
 * Builds the right-click menu of a virtual set input from the shape found for its set. Camera
 * shots come first, then a speed submenu, then a settings submenu with one child menu per layer.
 * Check marks are read from the input once, while the menu is built, and the strings to send are
 * fixed at the same moment. Choosing an entry calls one engine function with the input's key; the
 * code here changes no state itself.
 */
#include "ui/inputmenus/virtualsetmenu.h"

#include "core/engine.h"
#include "core/extras/virtualsetshapes.h"
#include "core/inputitem.h"
#include "ui/callenginefunction.h"

#include <QCoreApplication>
#include <QMenu>

namespace kelm::ui {
namespace {

// Uses the same "QObject" context as the QT_TRANSLATE_NOOP entries in kSpeeds; with another
// context their translations would not be found.
QString setMenuText(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

struct SpeedRow
{
    // Compared with the input's speed for the check mark and sent after "Speed,", as in "Speed,F".
    const char *value;
    const char *label;
};

constexpr SpeedRow kSpeeds[] = {
    {"F", QT_TRANSLATE_NOOP("QObject", "F (빠르게, 1초)")},
    {"M", QT_TRANSLATE_NOOP("QObject", "M (보통, 2초)")},
    {"S", QT_TRANSLATE_NOOP("QObject", "S (느리게, 4초)")},
    {"C", QT_TRANSLATE_NOOP("QObject", "C (바로 바꾸기)")},
};

// Every entry sends one function for the input, connected in the parent's context.
struct SetMenuContext
{
    // Context object of the connections: once it is destroyed, a triggered entry no longer calls
    // the engine.
    QWidget *parent;
    Engine &engine;
    QString key;

    QAction *send(QMenu *menu, const QString &label, bool checked, const QString &function,
                  const QString &value) const
    {
        QAction *action = menu->addAction(label);
        action->setCheckable(true);
        action->setChecked(checked);
        Engine *target = &engine;
        // Captures the engine pointer and copies of the strings, not this: the context is a local
        // of buildVirtualSetMenu and is gone by the time an entry is clicked.
        QObject::connect(action, &QAction::triggered, parent, [target, function, key = key, value] {
            callEngineFunction(*target, function, key, value);
        });
        return action;
    }
};

void addLayerMenu(const SetMenuContext &c, QMenu *settings, const VirtualSetShape &shape,
                  const VirtualSetShapeLayer &layer, const InputItem &input)
{
    QMenu *menu = settings->addMenu(layer.name);
    const QString property = QStringLiteral("SetVirtualSetProperty");
    bool visible = true;
    // Position of the layer among the set's input layers, or -1 when it is not one of them; the
    // range check below keeps it a valid index into the input's layers.
    const int slot = int(shape.inputLayerNames().indexOf(layer.name));
    if (layer.takesInput && slot >= 0 && slot < kLayerSlotCount) {
        const VideoLayer &shown = input.video.layers[size_t(slot)];
        c.send(menu, setMenuText("없음"), shown.input.isNull(), property, QStringLiteral("Input,%1,None").arg(layer.name));
        int number = 0;
        for (const InputItem &other : c.engine.state().inputs) {
            // Counts before the input itself is skipped, so the numbers stay list positions: for
            // the second of three inputs the entries read 1 and 3.
            ++number;
            if (other.key == input.key)
                continue;
            c.send(menu, QStringLiteral("%1 %2").arg(number).arg(other.title), shown.input == other.key, property,
                   QStringLiteral("Input,%1,%2").arg(layer.name, other.key.toString(QUuid::WithoutBraces)));
        }
        menu->addSeparator();
        visible = shown.visible;
    } else {
        // A layer without an input slot has no VideoLayer to ask, so its visibility comes from the
        // input's list of hidden layer names.
        visible = !input.media.hidden.contains(layer.name, Qt::CaseInsensitive);
    }
    // Sends the opposite of the state found at build time: a visible layer is checked and its
    // entry sends "Visible,<layer>,False".
    c.send(menu, setMenuText("보이기"), visible, property,
           QStringLiteral("Visible,%1,%2").arg(layer.name, visible ? QStringLiteral("False") : QStringLiteral("True")));
}

} // namespace

QMenu *buildVirtualSetMenu(QWidget *parent, Engine &engine, const InputItem &input)
{
    auto *menu = new QMenu(parent);
    const VirtualSetShape *shape = findVirtualSetShape(input.media.set);
    if (!shape)
        return menu;
    const SetMenuContext c{parent, engine, input.key.toString(QUuid::WithoutBraces)};
    // Shots are numbered from 1 both in media.shot and in SelectIndex, so the first shot, at index
    // 0, is compared with and sent as 1.
    for (qsizetype i = 0; i < shape->shots.size(); ++i) {
        c.send(menu, setMenuText("카메라 %1 - %2").arg(i + 1).arg(shape->shots.at(i).name), input.media.shot == i + 1,
               QStringLiteral("SelectIndex"), QString::number(i + 1));
    }
    QMenu *speed = menu->addMenu(setMenuText("이동 속도"));
    for (const SpeedRow &row : kSpeeds) {
        const QString value = QLatin1String(row.value);
        c.send(speed, setMenuText(row.label), input.media.speed == value, QStringLiteral("SetVirtualSetProperty"),
               QStringLiteral("Speed,") + value);
    }
    menu->addSeparator();
    QMenu *settings = menu->addMenu(setMenuText("설정"));
    for (const VirtualSetShapeLayer &layer : shape->layers)
        addLayerMenu(c, settings, *shape, layer, input);
    return menu;
}

} // namespace kelm::ui

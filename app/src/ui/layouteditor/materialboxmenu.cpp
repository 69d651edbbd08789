/*
 * Builds a menu for one layout input out of the engine's state at the moment of the call; the menu
 * is not refilled while it is open. Each box gets a submenu whose entries carry a function name
 * and a value string to callEngineFunction when they are triggered, so nothing here changes the
 * layout itself. Boxes are counted from 0 in the loop and from 1 in the value strings.
 */
#include "ui/layouteditor/materialboxmenu.h"

#include "core/engine.h"
#include "layouts/layoutsources.h"
#include "ui/callenginefunction.h"
#include "ui/layouteditor/layoutui.h"
#include "ui/layouteditor/materialboxes.h"
#include "ui/layouteditor/materiallistwindow.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

namespace kelm::ui {
namespace {

constexpr int kRecentMaterialCount = 8;

} // namespace

QList<QUuid> recentMediaInputs(const Engine &engine, int max)
{
    QList<QUuid> keys;
    const QList<InputItem> &inputs = engine.state().inputs;
    // Stops as soon as max keys are found, so a max of 0 gives an empty list. With the inputs
    // image A, another type B, video C and a max of 2, the result is C, A.
    for (qsizetype i = inputs.size() - 1; i >= 0 && keys.size() < max; --i) {
        const int type = inputs.at(i).type;
        if (type == InputKind::Image || type == InputKind::Video)
            keys << inputs.at(i).key;
    }
    return keys;
}

void addMaterialBoxMenu(QMenu *menu, QWidget *widget, Engine &engine, const QUuid &input)
{
    const InputItem *item = engine.findInput(input);
    // Checked before the submenu is made, so that the caller's menu never gets an empty one.
    if (!menu || !item || item->newsGraphics.layout.preset.isEmpty())
        return;
    QMenu *boxes = menu->addMenu(QCoreApplication::translate("MaterialUi", "자료 상자"));
    boxes->setObjectName(QStringLiteral("materialBoxMenu"));
    const QString inputText = input.toString(QUuid::WithoutBraces);
    const QList<QUuid> recent = recentMediaInputs(engine, kRecentMaterialCount);
    // The entries run after this call has returned and keep this pointer, so the engine has to
    // outlive the menu.
    Engine *engineRef = &engine;
    // If the widget is destroyed before the list entry is triggered, this turns null and the
    // window is opened without a parent.
    const QPointer<QWidget> owner(widget);
    // Each entry runs one function on the layout input; the engine's signals bring the change.
    const auto entry = [engineRef, inputText](QMenu *into, const QString &text, const QString &function,
                                              const QString &value) {
        return into->addAction(text, into, [engineRef, inputText, function, value] {
            callEngineFunction(*engineRef, function, inputText, value);
        });
    };

    // Box i is read through layer slot i below, so boxes past the last slot get no submenu.
    const int count = std::min(int(item->newsGraphics.layout.boxes.size()), kLayerSlotCount);
    for (int i = 0; i < count; ++i) {
        const QString number = QString::number(i + 1);
        const QString position = materialPositionText(engine, *item, i);
        QString title = materialBoxLabel(*item, i);
        if (!position.isEmpty())
            title = QStringLiteral("%1  (%2)").arg(title, position);
        QMenu *box = boxes->addMenu(title);
        const QList<QUuid> materials = news::boxMaterials(engine, item->newsGraphics.layout, i);
        // The slot can show an input that is not in the box's list. No list entry is checked then.
        const QUuid shown = item->video.layers[size_t(i)].input;
        if (!materials.isEmpty()) {
            entry(box, QCoreApplication::translate("MaterialUi", "◀ 이전"), QStringLiteral("LayoutMaterialPrev"), number);
            entry(box, QCoreApplication::translate("MaterialUi", "다음 ▶"), QStringLiteral("LayoutMaterialNext"), number);
            box->addSeparator();
            for (int k = 0; k < materials.size(); ++k) {
                // For the second box and its third entry the value is "2,3".
                QAction *action = entry(box, QStringLiteral("%1. %2").arg(k + 1).arg(inputListLabel(engine, materials.at(k))),
                                        QStringLiteral("LayoutMaterialSelect"),
                                        QStringLiteral("%1,%2").arg(number).arg(k + 1));
                action->setCheckable(true);
                action->setChecked(materials.at(k) == shown);
            }
        }
        QList<QUuid> others;
        for (const QUuid &key : recent) {
            // The recent keys were cut to eight before this filter, so the group can be shorter:
            // with three of them already in the box's list, five remain.
            if (!materials.contains(key) && key != input)
                others << key;
        }
        if (!others.isEmpty()) {
            box->addSeparator();
            // A disabled action serves as the heading of the group.
            box->addAction(QCoreApplication::translate("MaterialUi", "최근 이미지·영상"))->setEnabled(false);
            for (const QUuid &key : std::as_const(others)) {
                // Shown at once, without joining the box's list.
                QAction *action = entry(box, inputListLabel(engine, key), QStringLiteral("LayoutMaterialShow"),
                                        number + QLatin1Char(',') + key.toString(QUuid::WithoutBraces));
                action->setCheckable(true);
                action->setChecked(key == shown);
            }
        }
        box->addSeparator();
        // Passes the box index from 0, unlike the value strings above.
        box->addAction(QCoreApplication::translate("MaterialUi", "자료 목록..."), box, [engineRef, input, i, owner] {
            openMaterialListWindow(*engineRef, input, i, owner.data());
        });
    }
}

} // namespace kelm::ui

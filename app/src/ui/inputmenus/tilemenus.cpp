/*
 * Builds the context menus of an input tile. buildPictureMenu asks the builders in turn until one
 * claims the input, falls back to the playback-rate menu for inputs that play, and then lets the
 * AI audio and layout entries join the result. Builders take the menu pointer by reference, so
 * they may replace the menu, and it may be null between steps. buildTileMenu makes the separate
 * menu for managing the input itself. Click handlers hold copies of the key and values, since the
 * input record may have changed or gone by then.
 */
#include "ui/inputmenus/tilemenus.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/callenginefunction.h"
#include "ui/inputmenus/inputmenuservices.h"
#include "ui/inputmenus/inputtypemenu.h"
#include "ui/inputmenus/mixcontrolsdialog.h"
#include "ui/layouteditor/layoutwindow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QWidgetAction>
#include <cmath>

namespace kelm::ui {

namespace {

constexpr double kPresetRates[] = {0.25, 0.5, 0.75, 1.0, 1.5, 2.0};
constexpr double kRateMatch = 0.001;

QString tileText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::InputTile", text);
}

// Two decimals with a point whatever the locale, so 1.5 is sent as "1.50".
QString rateText(double rate)
{
    return QString::number(rate, 'f', 2);
}

// Runs one builder on the caller's menu; a menu it left while answering no is dropped.
bool askBuilder(const InputMenuServices::MenuBuilder &builder, QWidget *tile, Engine &engine,
                const InputItem &input, QMenu *&menu)
{
    if (!builder)
        return false;
    if (builder(tile, engine, input, menu))
        return true;
    // Clearing the pointer as well lets the next builder start from nothing and not from a deleted
    // menu.
    delete menu;
    menu = nullptr;
    return false;
}

} // namespace

QMenu *buildPlaybackRateMenu(QWidget *parent, Engine &engine, const InputItem &input)
{
    auto *menu = new QMenu(parent);
    const QString key = input.key.toString(QUuid::WithoutBraces);
    Engine *target = &engine;

    auto *row = new QWidget(menu);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(18, 4, 10, 4);
    layout->addWidget(new QLabel(tileText(QT_TRANSLATE_NOOP("kelm::ui::InputTile", "재생 속도")), row));
    auto *rate = new QDoubleSpinBox(row);
    rate->setObjectName(QStringLiteral("playbackRate"));
    rate->setRange(0.1, 4.0);
    rate->setSingleStep(0.05);
    rate->setDecimals(2);
    rate->setSuffix(QStringLiteral(" x"));
    // Set before the connection below, so showing the current rate does not send SetRate. A rate
    // outside 0.1 to 4.0 is shown clamped.
    rate->setValue(input.rate);
    layout->addWidget(rate);
    // Fires on each step of the box, so the rate follows while the menu is still open. The preset
    // ticks below are not updated by it.
    QObject::connect(rate, &QDoubleSpinBox::valueChanged, parent, [target, key](double value) {
        callEngineFunction(*target, QStringLiteral("SetRate"), key, rateText(value));
    });
    // A plain action cannot hold a widget; QWidgetAction takes ownership of the row and shows it
    // as a menu entry.
    auto *rowAction = new QWidgetAction(menu);
    rowAction->setDefaultWidget(row);
    menu->addAction(rowAction);
    menu->addSeparator();

    for (const double preset : kPresetRates) {
        // The 'g' format drops trailing zeros, so the labels read 0.25 x, 1 x and 1.5 x.
        QAction *action = menu->addAction(QStringLiteral("%1 x").arg(QString::number(preset, 'g', 3)));
        action->setCheckable(true);
        action->setChecked(std::abs(preset - input.rate) < kRateMatch);
        QObject::connect(action, &QAction::triggered, parent, [target, key, preset] {
            callEngineFunction(*target, QStringLiteral("SetRate"), key, rateText(preset));
        });
    }
    return menu;
}

QMenu *buildPictureMenu(QWidget *tile, Engine &engine, const InputItem &input, bool plays)
{
    const InputMenuServices &services = inputMenuServices();
    QMenu *menu = nullptr;
    // The order matters: || stops at the first builder that answers true. Handled does not mean
    // there is a menu, as some kinds answer true and leave it null.
    const bool handled = buildInputTypeMenu(tile, engine, input, menu)
                         || askBuilder(services.callMenu, tile, engine, input, menu)
                         || askBuilder(services.youTubeMenu, tile, engine, input, menu);
    if (!handled) {
        delete menu;
        // An unclaimed input that does not play has no menu at this point.
        menu = plays ? buildPlaybackRateMenu(tile, engine, input) : nullptr;
    }
    // The answer is not used, because this builder adds to the menu or creates one and does not
    // compete with those above.
    if (input.hasAudio && services.aiAudioMenu)
        services.aiAudioMenu(tile, engine, input, menu);
    addLayoutMenu(menu, tile, engine, input.key);
    return menu;
}

QMenu *buildTileMenu(QWidget *tile, Engine &engine, const QUuid &key)
{
    const InputItem *input = engine.findInput(key);
    if (!input)
        return nullptr;
    auto *menu = new QMenu(tile);
    const QString keyText = key.toString(QUuid::WithoutBraces);
    Engine *target = &engine;
    // Adds to the menu it is given, so the move submenu uses it too. The inner handler copies its
    // values, as this function's locals are gone when it runs.
    const auto send = [&](QMenu *into, const QString &label, const QString &function, const QString &value) {
        QAction *action = into->addAction(label);
        QObject::connect(action, &QAction::triggered, tile, [target, function, keyText, value] {
            callEngineFunction(*target, function, keyText, value);
        });
        return action;
    };
    send(menu, tileText(QT_TRANSLATE_NOOP("kelm::ui::InputTile", "가상 입력 만들기")), QStringLiteral("CreateVirtualInput"), QString());
    if (input->type == InputKind::Mix) {
        QAction *mix = menu->addAction(tileText(QT_TRANSLATE_NOOP("kelm::ui::InputTile", "믹스 제어...")));
        // tile must not be null here, since its window is read while the menu is being built.
        QObject::connect(mix, &QAction::triggered, tile, [target, key, window = QPointer<QWidget>(tile->window())] {
            showMixControls(*target, key, window);
        });
    }
    send(menu, tileText(QT_TRANSLATE_NOOP("kelm::ui::InputTile", "스냅샷 만들기")), QStringLiteral("SnapshotInput"), QString());
    QMenu *move = menu->addMenu(tileText(QT_TRANSLATE_NOOP("kelm::ui::InputTile", "이동")));
    const int own = engine.inputNumber(key);
    const int count = int(engine.state().inputs.size());
    // One entry per position, counted from 1. With three inputs and this one second, 2 is ticked
    // and disabled while 1 and 3 can be chosen. The count is the one at build time.
    for (int i = 1; i <= count; ++i) {
        QAction *action = send(move, QString::number(i), QStringLiteral("MoveInput"), QString::number(i));
        action->setCheckable(true);
        action->setChecked(i == own);
        action->setEnabled(i != own);
    }
    return menu;
}

} // namespace kelm::ui

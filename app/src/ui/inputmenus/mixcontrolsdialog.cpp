/*
 * Drives one Mix input from a small window and keeps that window in step with the engine. User
 * actions go through sendMixFunction, which works out the mix's number and runs an engine
 * function. Changes in the engine come back through followEngine, which refreshes the fields or
 * closes the window. While refresh writes to the fields it sets m_updating, so that its own writes
 * are not sent back as user choices. showMixControls is the way in and turns away keys that do not
 * name a Mix input.
 */
#include "ui/inputmenus/mixcontrolsdialog.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "core/vocabulary.h"
#include "ui/enginewatch.h"
#include "ui/main/transitionlabel.h"
#include "ui/showonce.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace kelm::ui {

namespace {

constexpr int kChooserMinimumWidth = 240;
constexpr int kMaxDurationMs = 60000;


QString mixKeyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

} // namespace

MixControlsDialog::MixControlsDialog(Engine &engine, const QUuid &key, QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_key(key)
{
    setModal(false);
    auto *grid = new QGridLayout(this);
    auto *previewLabel = new QLabel(QStringLiteral("Preview"), this);
    previewLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(previewColour().name()));
    auto *outputLabel = new QLabel(QStringLiteral("Output"), this);
    outputLabel->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(programColour().name()));
    m_preview = new QComboBox(this);
    m_preview->setObjectName(QStringLiteral("mixPreview"));
    m_preview->setMinimumWidth(kChooserMinimumWidth);
    m_output = new QComboBox(this);
    m_output->setObjectName(QStringLiteral("mixOutput"));
    m_output->setMinimumWidth(kChooserMinimumWidth);
    auto *cut = new QPushButton(tr("컷"), this);
    cut->setObjectName(QStringLiteral("mixCut"));
    auto *transition = new QPushButton(tr("전환"), this);
    transition->setObjectName(QStringLiteral("mixTransition"));
    transition->setToolTip(tr("고른 효과와 시간으로 Preview와 Output을 맞바꿉니다"));
    m_effect = new QComboBox(this);
    m_effect->setObjectName(QStringLiteral("mixEffect"));
    // The translated label is for display; the untranslated name travels as item data, which is
    // what gets sent and what refresh searches for.
    for (const QString &name : transitionEffectNamesWithoutCut())
        m_effect->addItem(effectLabel(name), name);
    m_duration = new QSpinBox(this);
    m_duration->setObjectName(QStringLiteral("mixDuration"));
    // The spin box clamps to this range: a stored duration of 90000 would show as 60000, without
    // anything being sent.
    m_duration->setRange(0, kMaxDurationMs);
    m_duration->setSuffix(QStringLiteral(" ms"));
    auto *note = new QLabel(tr("믹스는 자동 재생·오디오 자동 믹스·T-바를 쓰지 않습니다."), this);
    note->setStyleSheet(QStringLiteral("color: #8d959e;"));

    grid->addWidget(previewLabel, 0, 0);
    grid->addWidget(m_preview, 0, 1, 1, 3);
    grid->addWidget(outputLabel, 1, 0);
    grid->addWidget(m_output, 1, 1, 1, 3);
    grid->addWidget(cut, 2, 0);
    grid->addWidget(transition, 2, 1);
    grid->addWidget(m_effect, 2, 2);
    grid->addWidget(m_duration, 2, 3);
    grid->addWidget(note, 3, 0, 1, 4);

    // Entry 0 means no input and has empty data, so it sends nothing; the same holds for the
    // output chooser.
    connect(m_preview, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_updating && index > 0)
            sendMixFunction(QStringLiteral("PreviewInput"), m_preview->itemData(index).toString(), {}, {});
    });
    connect(m_output, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_updating && index > 0)
            sendMixFunction(QStringLiteral("ActiveInput"), m_output->itemData(index).toString(), {}, {});
    });
    connect(cut, &QPushButton::clicked, this, [this] { sendMixFunction(QStringLiteral("Cut"), {}, {}, {}); });
    connect(transition, &QPushButton::clicked, this,
            [this] { sendMixFunction(QStringLiteral("Transition1"), {}, {}, {}); });
    // The effect list has no "none" entry, so index 0 is a real choice here and just -1 is ruled
    // out.
    connect(m_effect, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_updating && index >= 0)
            sendMixFunction(QStringLiteral("SetTransitionEffect1"), {}, m_effect->itemData(index).toString(), {});
    });
    // editingFinished comes on Return or when the focus leaves, so typing 1500 sends one call and
    // not one per digit.
    connect(m_duration, &QSpinBox::editingFinished, this, [this] {
        if (!m_updating)
            sendMixFunction(QStringLiteral("SetTransitionDuration1"), {}, QString::number(m_duration->value()), {});
    });
    new EngineWatch(m_engine, this, EngineWatch::AllChanges, [this] { followEngine(); });
    // Fills the fields now, without waiting for a first change. The handlers are already
    // connected, which is why refresh needs its flag.
    refresh();
}

void MixControlsDialog::followEngine()
{
    if (m_engine.findInput(m_key))
        refresh();
    else
        close();
}

void MixControlsDialog::refresh()
{
    const InputItem *mix = m_engine.findInput(m_key);
    // Leaves before the flag is set; returning after that point without clearing it would silence
    // the choosers for good.
    if (!mix)
        return;
    m_updating = true;
    setWindowTitle(tr("믹스 제어 - %1").arg(mix->title));
    fillInputChooser(m_preview, mix->video.preview);
    fillInputChooser(m_output, mix->video.active);
    const int effect = m_effect->findData(mix->video.effect, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_effect->setCurrentIndex(effect < 0 ? 0 : effect);
    // A value being typed is the operator's until the box loses the focus.
    if (!m_duration->hasFocus())
        m_duration->setValue(mix->video.duration);
    m_updating = false;
}

void MixControlsDialog::fillInputChooser(QComboBox *chooser, const QUuid &selected)
{
    // While the drop-down list is open it is left alone, since rebuilding it would pull the
    // entries from under the pointer. A later refresh catches up.
    if (chooser->view() && chooser->view()->isVisible())
        return;
    // clear and addItem move the current index themselves, and the blocker keeps those steps from
    // reaching the handlers.
    const QSignalBlocker blocker(chooser);
    chooser->clear();
    chooser->addItem(tr("없음"), QString());
    const QList<InputItem> &inputs = m_engine.state().inputs;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // A mix is not offered as its own source. The label still uses the position in the full
        // list: with this mix second of four, the entries read 1, 3 and 4.
        if (inputs.at(i).key == m_key)
            continue;
        chooser->addItem(QStringLiteral("%1 %2").arg(i + 1).arg(inputs.at(i).title), mixKeyText(inputs.at(i).key));
    }
    // A null key, or one no longer among the inputs, falls back to entry 0.
    const int index = selected.isNull() ? -1
                                        : chooser->findData(mixKeyText(selected), Qt::UserRole,
                                                            Qt::MatchExactly | Qt::MatchCaseSensitive);
    chooser->setCurrentIndex(index < 0 ? 0 : index);
}

void MixControlsDialog::sendMixFunction(const QString &function, const QString &input, const QString &value,
                                        const QString &duration)
{
    // The engine is told which mix is meant by its rank among the Mix inputs, counted from 1. With
    // the inputs camera, mix, image, mix, the last one is number 2. The count is made anew for
    // each call because adding, removing or moving inputs changes it.
    int ordinal = 0;
    bool found = false;
    for (const InputItem &item : m_engine.state().inputs) {
        if (item.type != InputKind::Mix)
            continue;
        ++ordinal;
        // Assigns and tests in one step, so the loop stops with ordinal still at the matching mix.
        if ((found = item.key == m_key))
            break;
    }
    // Without its Mix input a call would reach whichever mix now has that number.
    if (!found)
        return;
    const FunctionResult result = m_engine.executeFunction(function, input, value, duration, QString(),
                                                           QString::number(ordinal), OriginUser);
    // A refusal appears as the window's tool tip and stays until the next call; a success clears
    // it.
    setToolTip(result.ok ? QString() : result.message);
}

MixControlsDialog *showMixControls(Engine &engine, const QUuid &key, QWidget *parent)
{
    const InputItem *item = engine.findInput(key);
    if (!item || item->type != InputKind::Mix)
        return nullptr;
    // The factory captures this call's parameters by reference, so it must not be kept and run
    // after the call returns.
    return showOnce<MixControlsDialog>(key, [&] { return new MixControlsDialog(engine, key, parent); });
}

} // namespace kelm::ui

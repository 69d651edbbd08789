/*
 * Carries user edits from the picture pages to the engine and brings engine changes back into
 * their controls. An edit leaves through runFunction; the change it makes returns through the
 * watch, which compares a snapshot of what the page shows and reloads only when that differs. The
 * loading flag marks a reload, so that switches set by it send nothing back. The numeric control
 * keeps one clamped value behind a slider and an edit box, and blocks the slider's signals
 * whenever code rather than the user moves it.
 */
#include "ui/inputsettings/videotab.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "ui/enginewatch.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <functional>

namespace kelm::ui {

VideoTab::VideoTab(Engine *engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent), engine(engine), inputKey(inputKey)
{
    // Nothing is loaded here: refresh() has no body until the page's own constructor runs, so the
    // first load waits for showEvent.
    auto *watch = new EngineWatch(*engine, this, EngineWatch::AllChanges, [this] { runPendingRefresh(); });
    // Hidden, the page reloads when it is shown again.
    watch->skipWhileHidden(this);
}

FunctionResult VideoTab::runFunction(const QString &function, const QString &value)
{
    const FunctionResult result = engine->executeFunction(function, inputKey.toString(QUuid::WithoutBraces), value,
                                                          QString(), QString(), QString(), OriginUser);
    setToolTip(result.ok ? QString() : result.message);
    // The user's own control may now differ from the record (a refused value, a later change
    // back): the next engine change reloads whatever it touched.
    m_shown.reset();
    return result;
}

void VideoTab::connectSwitch(QAbstractButton *button, const QString &function, const QString &property)
{
    connect(button, &QAbstractButton::toggled, this, [this, function, property](bool on) {
        if (!loading)
            runFunction(function, QStringLiteral("%1,%2").arg(property, trueFalse(on)));
    });
}

void VideoTab::fillInputCombo(QComboBox *box, const QUuid &selected, bool includeSelf)
{
    // Clearing and filling the box move its current index, which a connected page would take for a
    // choice by the user.
    const bool blocked = box->blockSignals(true);
    box->clear();
    box->addItem(tr("없음"), QString());
    int n = 0;
    for (const InputItem &input : engine->state().inputs) {
        // Counted before the tab's own input is skipped, so the numbers stay those of the
        // production: with the second of three inputs left out, the entries read 1 and 3.
        ++n;
        if (input.key == inputKey && !includeSelf)
            continue;
        box->addItem(QStringLiteral("%1 %2").arg(n).arg(input.title), input.key.toString(QUuid::WithoutBraces));
    }
    // A null key, or one that is no longer listed, gives -1 and ends on row 0, the empty entry.
    const int row = selected.isNull() ? -1 : box->findData(selected.toString(QUuid::WithoutBraces), Qt::UserRole,
                                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(std::max(row, 0));
    box->blockSignals(blocked);
}

VideoTab::Shown VideoTab::currentShown() const
{
    Shown shown;
    if (const InputItem *input = engine->findInput(inputKey))
        shown.video = input->video;
    shown.outputSize = engine->settings().displayOutputSize;
    for (const InputItem &input : engine->state().inputs) {
        // The multiplication makes the order count, so that moving an input, which renumbers the
        // combo entries, also shows as a change.
        shown.inputList = shown.inputList * 31 + qHash(input.key);
        shown.inputList = shown.inputList * 31 + qHash(input.title);
    }
    return shown;
}

void VideoTab::reload()
{
    if (!engine->findInput(inputKey))
        return;
    // Taken before the controls are filled, so that a record change made while refresh() runs
    // still differs from the snapshot at the next engine change.
    m_shown = currentShown();
    ++m_reloads;
    loading = true;
    refresh();
    loading = false;
}

void VideoTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
}

void VideoTab::runPendingRefresh()
{
    if (!engine->findInput(inputKey))
        return;
    // Most engine changes (switching, the T-bar, other inputs) leave what this page shows alone.
    if (m_shown && *m_shown == currentShown())
        return;
    // After runFunction has emptied m_shown, an engine change gets here even with the record
    // unchanged, which puts a control with a refused value back.
    reload();
}

ValueSlider::ValueSlider(double minimum, double maximum, int decimals, QWidget *parent, bool editFirst)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_decimals(decimals),
      m_scale(std::pow(10.0, decimals)), m_slider(new QSlider(Qt::Horizontal, this)), m_edit(new QLineEdit(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_edit->setFixedWidth(52);
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_slider->setTickPosition(QSlider::TicksBelow);
    // The slider counts whole steps of the last decimal: with two decimals, bounds of -1 and 1
    // become positions -100 and 100.
    setSliderSteps(int(std::lround(minimum * m_scale)), int(std::lround(maximum * m_scale)));
    if (editFirst) {
        layout->addWidget(m_edit, 0);
        layout->addWidget(m_slider, 1);
    } else {
        layout->addWidget(m_slider, 1);
        layout->addWidget(m_edit, 0);
    }
    connect(m_slider, &QSlider::valueChanged, this, &ValueSlider::onSliderValueChanged);
    connect(m_edit, &QLineEdit::editingFinished, this, &ValueSlider::onEditingFinished);
    // Clamped like any other value, so a control with bounds 1 to 5 starts at 1.
    setValue(0);
}

void VideoTab::silenceEditBoxes()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->blockSignals(true);
}

// A focused box reports its last edit when the window takes its focus away during destruction,
// by then too late for this control.
ValueSlider::~ValueSlider()
{
    m_edit->blockSignals(true);
}

void ValueSlider::setSliderSteps(int low, int high)
{
    // A narrower range can push the handle and emit valueChanged, which would pass for a user
    // edit.
    const bool blocked = m_slider->blockSignals(true);
    m_slider->setRange(low, high);
    // About 40 ticks and 20 page steps over the travel: -100 to 100 gives 5 and 10. The lower
    // limit of 1 covers short ranges, where the division yields 0.
    m_slider->setTickInterval(std::max((high - low) / 40, 1));
    m_slider->setPageStep(std::max((high - low) / 20, 1));
    m_slider->blockSignals(blocked);
}

void ValueSlider::placeSlider()
{
    const bool blocked = m_slider->blockSignals(true);
    // QSlider holds the position within its present travel while m_value stays as it is: with the
    // travel ending at 1, a value of 1.5 puts the handle at the end and value() still returns 1.5.
    m_slider->setValue(int(std::lround(m_value * m_scale)));
    m_slider->blockSignals(blocked);
}

void ValueSlider::setValue(double v)
{
    m_value = std::clamp(v, m_minimum, m_maximum);
    placeSlider();
    if (!m_edit->hasFocus())
        m_edit->setText(formatValue(m_value));
}

void ValueSlider::setSliderRange(double low, double high)
{
    setSliderSteps(int(std::lround(low * m_scale)), int(std::lround(high * m_scale)));
    placeSlider();
}

bool ValueSlider::isInteracting() const
{
    return m_slider->isSliderDown() || m_edit->hasFocus();
}

QString ValueSlider::formatValue(double v) const
{
    const double r = std::round(v * m_scale) / m_scale;
    // The comparison also catches negative zero: -0.004 with two decimals would otherwise read
    // "-0". The 'g' format drops trailing zeros, so 0.50 reads 0.5.
    return r == 0 ? QStringLiteral("0") : QString::number(r, 'g', 10);
}

void ValueSlider::onSliderValueChanged(int position)
{
    m_value = position / m_scale;
    // Written even when the box has the focus, unlike in setValue, because the slider's move
    // replaces whatever was typed.
    m_edit->setText(formatValue(m_value));
    Q_EMIT valueEdited(m_value);
}

void ValueSlider::onEditingFinished()
{
    QString text = m_edit->text().trimmed();
    // A decimal comma is accepted: "0,5" is read as 0.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    double typed = 0;
    if (!parseNumber(text, &typed)) {
        m_edit->setText(formatValue(m_value));
        return;
    }
    typed = std::clamp(typed, m_minimum, m_maximum);
    // Other text for the value already held, such as "0.50" for 0.5 or a number beyond the bound
    // it sits on, is only rewritten and emits nothing.
    if (typed == m_value) {
        m_edit->setText(formatValue(m_value));
        return;
    }
    m_value = typed;
    // Moves the handle with signals blocked; otherwise its rounded step would come back through
    // onSliderValueChanged, replace the typed value and emit a second time.
    placeSlider();
    m_edit->setText(formatValue(m_value));
    Q_EMIT valueEdited(m_value);
}

QString trueFalse(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

QString darkTabStyleSheet()
{
    return QStringLiteral(
        "QWidget#darkTab { background: #1d2126; } QStackedWidget { background: transparent; }"
        "QLabel, QCheckBox { color: #e8eaed; background: transparent; }"
        "QLineEdit, QComboBox, QListWidget { background: #0e1013; color: #e8eaed; border: 1px solid #30363d; "
        "padding: 2px 4px; }"
        "QPushButton, QToolButton { background: #2b3036; color: #e8eaed; border: 1px solid #4d555e; "
        "padding: 4px 10px; }"
        "QPushButton:hover, QToolButton:hover { background: #363c43; }"
        "QPushButton:checked { background: #0b6b1c; border-color: #15853a; font-weight: bold; }"
        "QPushButton:disabled, QLabel:disabled { color: #5d646c; }");
}

void makeDarkTab(QWidget *page, const QString &extra)
{
    // The sheet selects the page by this name, and a plain QWidget subclass paints a style sheet
    // background only with the attribute below. The extra rules come last, so they win over
    // equally specific ones.
    page->setObjectName(QStringLiteral("darkTab"));
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(darkTabStyleSheet() + extra);
}

} // namespace kelm::ui

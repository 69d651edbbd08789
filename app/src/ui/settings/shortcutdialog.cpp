/*
 * Edits a copy of one shortcut binding. The constructor spreads the binding over the widgets, and
 * shortcut() puts it together again from them. The trigger has two forms: a key combination lives
 * in the key editor, a MIDI or game-controller name in m_control, and m_control wins while it is
 * not empty. The chosen function is written into the copy at once, the other fields are read from
 * their widgets at the end. Inputs are offered by their key and can be turned into a number when
 * the binding is read.
 */
#include "ui/settings/shortcutdialog.h"

#include "control/controlnames.h"
#include "core/engine.h"
#include "ui/notavailable.h"
#include "ui/settings/functioncatalogue.h"
#include "ui/settings/functionpicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace kelm::ui {

namespace {

// Ten minutes: 600 seconds of 1000 ms.
constexpr int kMaxDurationMs = 600000;

// Portable text reads the same on each platform, and the constructor parses a stored key in the
// same format.
QString keyText(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

} // namespace

ShortcutDialog::ShortcutDialog(const Shortcut &shortcut, Engine &engine, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_shortcut(shortcut)
{
    setWindowTitle(tr("단축키"));

    m_key = new QKeySequenceEdit(this);
    m_key->setObjectName(QStringLiteral("shortcutKey"));
    m_key->setClearButtonEnabled(true);

    auto *learn = new QPushButton(tr("찾기..."), this);
    learn->setObjectName(QStringLiteral("shortcutLearn"));
    // Controls are learned from MIDI and game-controller input, which this build cannot receive.
    markNotAvailable(learn, tr("MIDI·게임 컨트롤러의 컨트롤 찾기"));
    m_controlLabel = new QLabel(this);
    m_controlLabel->setObjectName(QStringLiteral("shortcutControl"));
    auto *controlRow = new QHBoxLayout;
    controlRow->addWidget(learn);
    controlRow->addWidget(m_controlLabel, 1);

    m_midiRow = new QWidget(this);
    m_midiRow->setObjectName(QStringLiteral("shortcutMidiRow"));
    m_midiValue = new QSpinBox(m_midiRow);
    m_midiValue->setObjectName(QStringLiteral("shortcutMidiValue"));
    m_midiValue->setRange(-1, 127);
    // A spin box shows this text in place of its minimum, so -1 stands for any value and 0 to 127
    // for one MIDI value.
    m_midiValue->setSpecialValueText(tr("모든 값"));
    m_midiValue->setValue(-1);
    m_type = new QComboBox(m_midiRow);
    m_type->setObjectName(QStringLiteral("shortcutMidiType"));
    m_type->addItems(control::midiControlTypes());
    auto *midiLayout = new QHBoxLayout(m_midiRow);
    midiLayout->setContentsMargins(0, 0, 0, 0);
    midiLayout->addWidget(new QLabel(tr("MIDI 값"), m_midiRow));
    midiLayout->addWidget(m_midiValue);
    midiLayout->addWidget(new QLabel(tr("유형"), m_midiRow));
    midiLayout->addWidget(m_type);
    midiLayout->addStretch();

    m_function = new QPushButton(this);
    m_function->setObjectName(QStringLiteral("shortcutFunction"));
    m_function->setText(m_shortcut.function.isEmpty() ? tr("(기능 선택...)") : m_shortcut.function);
    m_description = new QLabel(functionDescription(m_shortcut.function), this);
    m_description->setObjectName(QStringLiteral("shortcutDescription"));
    m_description->setWordWrap(true);
    m_description->setStyleSheet(QStringLiteral("color: #8d959e;"));

    m_duration = new QSpinBox(this);
    m_duration->setObjectName(QStringLiteral("shortcutDuration"));
    m_duration->setRange(0, kMaxDurationMs);
    m_duration->setSuffix(QStringLiteral(" ms"));
    m_duration->setValue(m_shortcut.duration);
    m_input = new QComboBox(this);
    m_input->setObjectName(QStringLiteral("shortcutInput"));
    m_inputByNumber = new QCheckBox(tr("입력 번호에 단축키 지정"), this);
    m_inputByNumber->setObjectName(QStringLiteral("shortcutInputByNumber"));
    m_inputByNumber->setChecked(m_shortcut.inputByNumber);
    m_value = new QLineEdit(m_shortcut.value, this);
    m_value->setObjectName(QStringLiteral("shortcutValue"));
    m_local = new QCheckBox(tr("이 프리셋에만 (로컬 단축키)"), this);
    m_local->setObjectName(QStringLiteral("shortcutLocal"));
    m_local->setChecked(m_shortcut.inPreset);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("확인"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);

    auto *form = new QFormLayout(this);
    form->addRow(tr("키:"), m_key);
    form->addRow(tr("컨트롤:"), controlRow);
    form->addRow(m_midiRow);
    form->addRow(tr("기능:"), m_function);
    form->addRow(m_description);
    form->addRow(tr("시간:"), m_duration);
    form->addRow(tr("입력:"), m_input);
    form->addRow(m_inputByNumber);
    form->addRow(tr("값:"), m_value);
    form->addRow(m_local);
    form->addRow(buttons);

    // A control's value and type are split off into the two boxes, and m_control keeps the bare
    // name. MIDI/CC/1/7/v=64 puts 64 in the value box and leaves MIDI/CC/1/7; shortcut() joins
    // them again. A control name that does not parse as MIDI is kept whole.
    if (control::isMidiControlName(m_shortcut.key) || control::isJoystickControlName(m_shortcut.key)) {
        control::MidiControl midi;
        if (control::parseMidiControl(m_shortcut.key, midi)) {
            m_midiValue->setValue(midi.value);
            m_type->setCurrentText(midi.type);
            midi.value = -1;
            midi.type = QStringLiteral("Default");
            m_control = control::midiControlName(midi);
        } else {
            m_control = m_shortcut.key;
        }
    } else {
        m_key->setKeySequence(QKeySequence::fromString(m_shortcut.key, QKeySequence::PortableText));
    }
    fillInputs();
    updateControlLabel();

    connect(m_key, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence &sequence) {
        // Emptying the editor leaves a control in place; typing a key drops it, as otherwise the
        // control would still win in shortcut().
        if (sequence.isEmpty())
            return;
        m_control.clear();
        updateControlLabel();
    });
    // One key combination per binding: the editor would wait for up to three more.
    connect(m_key, &QKeySequenceEdit::editingFinished, this, [this] {
        const QKeySequence sequence = m_key->keySequence();
        // "Ctrl+A, Ctrl+B" is cut to "Ctrl+A". The count test also keeps sequence[0] away from an
        // empty sequence.
        if (sequence.count() > 1)
            m_key->setKeySequence(QKeySequence(sequence[0]));
    });
    connect(m_function, &QPushButton::clicked, this, &ShortcutDialog::pickFunction);
    connect(buttons, &QDialogButtonBox::accepted, this, &ShortcutDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Taken after updateControlLabel(), so the height leaves out the MIDI row when it is hidden.
    resize(460, sizeHint().height());
}

// The base classes delete the child widgets after m_control and the other members are already
// destroyed, so a late signal must not reach the lambdas that use them.
ShortcutDialog::~ShortcutDialog()
{
    // The key editor finishes its editing when it loses the focus while the dialog is torn down.
    m_key->disconnect(this);
}

// Each row carries the text that is stored for it: empty for the preview, the name itself for
// Dynamic1 to Dynamic4, and the key without braces for an input of the production.
void ShortcutDialog::fillInputs()
{
    m_input->addItem(tr("미리보기"), QString());
    for (int n = 1; n <= 4; ++n) {
        const QString dynamic = QStringLiteral("Dynamic%1").arg(n);
        m_input->addItem(dynamic, dynamic);
    }
    int number = 0;
    for (const InputItem &input : m_engine.state().inputs) {
        m_input->addItem(QStringLiteral("%1 %2").arg(++number).arg(input.title),
                         input.key.toString(QUuid::WithoutBraces));
    }
    // Searches by the stored text, not the label, because a label holds a number and title that
    // can change.
    const auto indexOfData = [this](const QString &data) {
        for (int i = 0; i < m_input->count(); ++i) {
            if (m_input->itemData(i).toString() == data)
                return i;
        }
        return -1;
    };
    const QString &input = m_shortcut.input;
    int index = indexOfData(input);
    // A stored "3" matches no row's data, so it is read as a position and its input's key is
    // looked up instead. Text that still finds no row, such as the number of an input that does
    // not exist, gets a row of its own, so confirming the dialog unchanged does not lose it.
    if (index < 0 && !input.isEmpty()) {
        bool isNumber = false;
        const int n = input.toInt(&isNumber);
        const QUuid *key = isNumber ? m_engine.inputKeyAt(n) : nullptr;
        if (key)
            index = indexOfData(key->toString(QUuid::WithoutBraces));
        if (index < 0) {
            m_input->addItem(input, input);
            index = m_input->count() - 1;
        }
    }
    m_input->setCurrentIndex(qMax(index, 0));
}

// Has to run after each change of m_control, which decides both the label and whether the MIDI
// value and type are shown.
void ShortcutDialog::updateControlLabel()
{
    m_controlLabel->setText(m_control.isEmpty() ? tr("(키보드 키)") : m_control);
    m_midiRow->setVisible(control::isMidiControlName(m_control));
}

void ShortcutDialog::pickFunction()
{
    FunctionPickerDialog picker(m_shortcut.function, this);
    if (picker.exec() != QDialog::Accepted || picker.selectedFunction.isEmpty())
        return;
    // Changes the dialog's own copy only, so cancelling the dialog still leaves the caller's
    // binding as it was.
    m_shortcut.function = picker.selectedFunction;
    m_function->setText(m_shortcut.function);
    m_description->setText(functionDescription(m_shortcut.function));
}

void ShortcutDialog::accept()
{
    // Either form of trigger is enough. On a refusal the dialog stays open with its entries.
    const bool triggered = !m_key->keySequence().isEmpty() || !m_control.isEmpty();
    if (!triggered || m_shortcut.function.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), tr("키와 기능을 지정하세요."), QMessageBox::Ok);
        return;
    }
    QDialog::accept();
}

Shortcut ShortcutDialog::shortcut() const
{
    // Starts from the copy, so fields without a widget here pass through unchanged.
    Shortcut result = m_shortcut;
    const QKeySequence sequence = m_key->keySequence();
    result.key = sequence.isEmpty() ? QString() : keyText(QKeySequence(sequence[0]));
    // Replaces the key text set above. A MIDI name gets its value and type back from the boxes,
    // the reverse of the split in the constructor.
    if (!m_control.isEmpty()) {
        control::MidiControl midi;
        if (control::parseMidiControl(m_control, midi)) {
            midi.value = m_midiValue->value();
            midi.type = m_type->currentText();
            result.key = control::midiControlName(midi);
        } else {
            result.key = m_control;
        }
    }
    result.duration = m_duration->value();
    result.value = m_value->text();
    result.inputByNumber = m_inputByNumber->isChecked();
    result.inPreset = m_local->isChecked();
    result.input = m_input->currentData().toString();
    // The box's data is an input's key; with the option on, the key of the third input is stored
    // as "3". The preview and Dynamic1 to Dynamic4 are no UUIDs, give a null key and stay as they
    // are, and so does a key without a number. With the option off, a stored "3" that found its
    // input is saved as that input's key.
    if (result.inputByNumber) {
        const QUuid key(result.input);
        if (const int number = key.isNull() ? 0 : m_engine.inputNumber(key); number > 0)
            result.input = QString::number(number);
    }
    return result;
}

} // namespace kelm::ui

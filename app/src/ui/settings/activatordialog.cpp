/*
 * Builds a form from a copy of one binding and reads the widgets back into a new binding on
 * request; nothing here writes to the engine. The constructor fills the widgets, and activator()
 * starts from the stored copy and overwrites the fields that have a widget. Learning is
 * asynchronous: learnControl() leaves a callback with the control hub, which later reaches
 * takeLearnedControl() and changes the same kind, channel and note widgets that the user can edit
 * by hand. The engine must outlive the dialog, because activator() asks it for input numbers.
 */
#include "ui/settings/activatordialog.h"

#include "control/activatordefs.h"
#include "control/controlhub.h"
#include "control/controlnames.h"
#include "core/engine.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace kelm::ui {

namespace {

// Stores each name as both text and item data, so that activator() can read the choice through
// currentData(). A current value that is not in the list makes findData() return -1, which max()
// turns into row 0, the first name.
QComboBox *comboOfNames(const QStringList &names, const QString &current, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    for (const QString &name : names)
        box->addItem(name, name);
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

QSpinBox *spinBox(int low, int high, int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    // The range must come before the value: QSpinBox clamps to the range in force, which is 0 to
    // 99 by default, so a note of 120 set first would become 99. Values outside low to high are
    // clamped too, so channel 0 shows as 1.
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

} // namespace

ActivatorDialog::ActivatorDialog(const ActivatorDef &activator, Engine &engine, const QStringList &devices,
                                 QWidget *parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_activator(activator)
{
    setWindowTitle(tr("액티베이터 편집"));
    auto *form = new QFormLayout(this);

    m_kind = comboOfNames({QStringLiteral("Note"), QStringLiteral("ControlChange")}, activator.control, this);
    m_kind->setObjectName(QStringLiteral("activatorKind"));
    auto *find = new QPushButton(tr("찾기..."), this);
    find->setObjectName(QStringLiteral("activatorLearn"));
    m_learnLabel = new QLabel(this);
    m_learnLabel->setObjectName(QStringLiteral("activatorLearnLabel"));
    auto *controlRow = new QHBoxLayout;
    controlRow->addWidget(m_kind);
    controlRow->addWidget(find);
    controlRow->addWidget(m_learnLabel, 1);
    form->addRow(tr("컨트롤:"), controlRow);
    connect(find, &QPushButton::clicked, this, &ActivatorDialog::learnControl);

    m_channel = spinBox(1, 16, activator.channel, this);
    m_channel->setObjectName(QStringLiteral("activatorChannel"));
    form->addRow(tr("채널:"), m_channel);

    m_noteFrom = spinBox(0, 127, activator.noteFrom, this);
    m_noteFrom->setObjectName(QStringLiteral("activatorNoteFrom"));
    m_noteTo = spinBox(0, 127, activator.noteTo, this);
    m_noteTo->setObjectName(QStringLiteral("activatorNoteTo"));
    auto *noteRow = new QHBoxLayout;
    noteRow->addWidget(m_noteFrom);
    noteRow->addWidget(new QLabel(QStringLiteral("~"), this));
    noteRow->addWidget(m_noteTo);
    noteRow->addStretch();
    form->addRow(tr("노트:"), noteRow);

    m_event = comboOfNames(control::activatorEvents(), activator.event, this);
    m_event->setObjectName(QStringLiteral("activatorEvent"));
    form->addRow(tr("이벤트:"), m_event);

    m_input = new QComboBox(this);
    m_input->setObjectName(QStringLiteral("activatorInput"));
    m_input->addItem(tr("(없음)"), QString());
    const QList<InputItem> &inputs = engine.state().inputs;
    // The text shows the 1-based position and the title, while the data holds the key without
    // braces. Lookups must use that same form to match.
    for (int i = 0; i < inputs.size(); ++i)
        m_input->addItem(QStringLiteral("%1 %2").arg(i + 1).arg(inputs.at(i).title),
                         inputs.at(i).key.toString(QUuid::WithoutBraces));
    // The binding may hold a key or a position. A key matches the item data directly and an empty
    // string matches the first row. Otherwise, for a binding by number, text such as "3" is
    // converted to the key that inputKeyAt(3) returns and looked up again. If that fails too, the
    // row stays -1 and the box ends on its first row.
    int inputRow = m_input->findData(activator.input);
    if (inputRow < 0 && activator.inputByNumber) {
        bool isNumber = false;
        const int number = activator.input.toInt(&isNumber);
        if (const QUuid *key = isNumber ? engine.inputKeyAt(number) : nullptr)
            inputRow = m_input->findData(key->toString(QUuid::WithoutBraces));
    }
    m_input->setCurrentIndex(std::max(0, inputRow));
    form->addRow(tr("입력:"), m_input);
    m_byNumber = new QCheckBox(tr("입력 번호에 액티베이터 지정"), this);
    m_byNumber->setObjectName(QStringLiteral("activatorByNumber"));
    m_byNumber->setChecked(activator.inputByNumber);
    form->addRow(m_byNumber);

    m_type = comboOfNames(control::activatorTypes(), activator.type, this);
    m_type->setObjectName(QStringLiteral("activatorType"));
    form->addRow(tr("유형:"), m_type);

    m_device = new QComboBox(this);
    m_device->setObjectName(QStringLiteral("activatorDevice"));
    m_device->addItem(tr("사용하는 모든 장치"), QString());
    // A device that is unplugged now keeps its choice.
    if (!activator.device.isEmpty() && !devices.contains(activator.device))
        m_device->addItem(activator.device, activator.device);
    for (const QString &device : devices)
        m_device->addItem(device, device);
    // Must run after the missing device was added above, otherwise a binding to an unplugged
    // device would fall back to row 0, which means all devices.
    m_device->setCurrentIndex(std::max(0, m_device->findData(activator.device)));
    form->addRow(tr("장치:"), m_device);

    m_local = new QCheckBox(tr("이 프리셋에만 (로컬)"), this);
    m_local->setObjectName(QStringLiteral("activatorLocal"));
    m_local->setChecked(activator.inPreset);
    form->addRow(m_local);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("확인"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("취소"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

ActivatorDialog::~ActivatorDialog() = default;

ActivatorDef ActivatorDialog::activator() const
{
    // Starting from the stored binding lets fields without a widget keep their values.
    ActivatorDef result = m_activator;
    result.control = m_kind->currentData().toString();
    result.channel = m_channel->value();
    result.noteFrom = m_noteFrom->value();
    // An upper note below the lower one is raised to it, so 60 to 48 becomes 60 to 60 and the
    // result is never a reversed range.
    result.noteTo = std::max(m_noteFrom->value(), m_noteTo->value());
    result.event = m_event->currentData().toString();
    // This is a key or an empty string at first; the key is replaced by a number below when the
    // check box asks for it. With no input chosen it stays empty in both modes.
    result.input = m_input->currentData().toString();
    result.inputByNumber = m_byNumber->isChecked();
    // By number: the position the chosen input holds now.
    if (result.inputByNumber && !result.input.isEmpty())
        result.input = QString::number(m_engine.inputNumber(QUuid::fromString(result.input)));
    result.type = m_type->currentData().toString();
    result.device = m_device->currentData().toString();
    result.inPreset = m_local->isChecked();
    return result;
}

void ActivatorDialog::learnControl()
{
    control::ControlHub *hub = control::ControlHub::instance();
    if (!hub) {
        m_learnLabel->setText(tr("장치 없음"));
        return;
    }
    // The prompt is set before the capture is registered, so it cannot overwrite the text of a
    // report that arrives at once.
    m_learnLabel->setText(tr("장치의 컨트롤을 누르세요..."));
    // The capture may outlive the dialog; its report is then dropped.
    hub->captureNextControl([dialog = QPointer<ActivatorDialog>(this)](const QString &name) {
        if (dialog)
            dialog->takeLearnedControl(name);
    });
}

// Fills the kind, the channel and both note bounds from a control name. Note 36 on channel 10
// gives Note, 10, 36 and 36, so a range entered earlier collapses to one number. A name that does
// not parse changes only the label and leaves the form as it was.
void ActivatorDialog::takeLearnedControl(const QString &name)
{
    control::MidiControl parsed;
    if (!control::parseMidiControl(name, parsed)) {
        m_learnLabel->setText(tr("MIDI 컨트롤이 아닙니다: %1").arg(name));
        return;
    }
    m_kind->setCurrentIndex(m_kind->findData(parsed.note ? QStringLiteral("Note") : QStringLiteral("ControlChange")));
    m_channel->setValue(parsed.channel);
    m_noteFrom->setValue(parsed.number);
    m_noteTo->setValue(parsed.number);
    m_learnLabel->setText(name);
}

} // namespace kelm::ui

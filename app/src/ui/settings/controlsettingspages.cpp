/*
 * Keeps a working copy of the activator list and of the MIDI and gamepad choices while the
 * settings dialog is open, and provides the table page and device pickers that edit it. One
 * ControlSettingsPages object hangs directly under the dialog, and of() finds or creates it, so
 * the button and the page share one state. The bindings come from the engine and the device
 * choices from loadSettings(). Edits stay in the copy until storeSettings() writes them to the
 * settings and applyControlSettings() passes the bindings to the engine and the settings to the
 * control hub.
 */
#include "ui/settings/controlsettingspages.h"

#include "control/activatordefs.h"
#include "control/controlhub.h"
#include "control/controlnames.h"
#include "core/engine.h"
#include "ui/settings/activatordialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace kelm::ui {

namespace {

// Reverses the join with '|' used when device choices are stored. Skipping empty parts makes an
// empty string give an empty list instead of a list with one empty name.
QStringList namesOf(const QString &joined)
{
    return joined.split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

// May return null, for instance when there is no control hub; the two callers below then report an
// empty list of devices.
control::midi::Backend *midiBackend()
{
    control::ControlHub *hub = control::ControlHub::instance();
    return hub ? hub->midi() : nullptr;
}

QStringList midiInputNames()
{
    control::midi::Backend *midi = midiBackend();
    return midi ? midi->inputNames() : QStringList();
}

QStringList midiOutputNames()
{
    control::midi::Backend *midi = midiBackend();
    return midi ? midi->outputNames() : QStringList();
}

// Text for the input column. A key at position 2 with the title "Camera" gives "2 Camera", and a
// binding by number such as "3" is no valid key and is returned as it stands.
QString inputText(const Engine &engine, const QString &input)
{
    const QUuid key = QUuid::fromString(input);
    if (key.isNull())
        return input; // empty, or a binding by input number
    const int number = engine.inputNumber(key);
    // A position below 1 means the engine has no such input. This test must stay before the next
    // line, which dereferences the result of findInput() without checking it.
    if (number < 1)
        return ControlSettingsPages::tr("(없는 입력)");
    return QStringLiteral("%1 %2").arg(number).arg(engine.findInput(key)->title);
}

} // namespace

// Shows a modal list with check boxes and returns the checked names in list order. With A and B
// available and B and C selected, the rows are A unchecked, B checked and C checked with a
// tooltip; accepting them unchanged returns B and C. The list is returned after a cancel as well,
// so callers must look at ok before they use it. Both ok and checkValue may be null, and without
// checkValue there is no extra check box.
QStringList chooseMidiDevices(QWidget *parent, const QString &title, const QStringList &available,
                              const QStringList &selected, bool *ok, const QString &checkText, bool *checkValue)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *column = new QVBoxLayout(&dialog);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("midiDeviceList"));
    const auto addItem = [list](const QString &name, bool checked) {
        // Giving the list as parent also inserts the item, so no addItem() call on the widget is
        // needed.
        auto *item = new QListWidgetItem(name, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        return item;
    };
    for (const QString &name : available)
        addItem(name, selected.contains(name));
    // An unplugged device keeps its choice.
    for (const QString &name : selected) {
        if (!available.contains(name))
            addItem(name, true)->setToolTip(QObject::tr("지금 연결되어 있지 않습니다"));
    }
    if (list->count() == 0)
        column->addWidget(new QLabel(QObject::tr("MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요."), &dialog));
    column->addWidget(list);
    QCheckBox *check = nullptr;
    if (checkValue) {
        check = new QCheckBox(checkText, &dialog);
        check->setChecked(*checkValue);
        column->addWidget(check);
    }
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QObject::tr("확인"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QObject::tr("취소"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    dialog.resize(420, 320);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // The caller's value is written only on accept, so a cancel leaves it as it was passed in.
    if (accepted && check)
        *checkValue = check->isChecked();
    // The rows are read while the dialog still exists; it is a local object and takes the list
    // with it on return.
    QStringList checked;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked)
            checked << list->item(row)->text();
    }
    return checked;
}

// Text for the message column: kind, channel, then one number or a range. A note binding on
// channel 1 from 36 to 36 gives "Note 1 36", and a ControlChange on channel 2 from 10 to 20 gives
// "CC 2 10-20". Any control other than "ControlChange" is shown as Note.
QString activatorMessageText(const ActivatorDef &activator)
{
    const QString numbers = activator.noteFrom == activator.noteTo
                                ? QString::number(activator.noteFrom)
                                : QStringLiteral("%1-%2").arg(activator.noteFrom).arg(activator.noteTo);
    const QString kind = activator.control == QLatin1String("ControlChange") ? QStringLiteral("CC")
                                                                              : QStringLiteral("Note");
    return QStringLiteral("%1 %2 %3").arg(kind).arg(activator.channel).arg(numbers);
}

// The activator list is copied here, so edits and a cancelled dialog do not touch the engine's own
// list.
ControlSettingsPages::ControlSettingsPages(Engine &engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_activators(engine.activators)
{
    setObjectName(QStringLiteral("controlSettingsPages"));
}

ControlSettingsPages::~ControlSettingsPages() = default;

// Only direct children are searched, which matches the parent given to the new object below. The
// dialog owns that object, and when one is found the engine argument is not used.
ControlSettingsPages *ControlSettingsPages::of(QDialog *dialog, Engine &engine)
{
    if (auto *pages = dialog->findChild<ControlSettingsPages *>(QString(), Qt::FindDirectChildrenOnly))
        return pages;
    return new ControlSettingsPages(engine, dialog);
}

void ControlSettingsPages::connectMidiButton(QPushButton *button, QDialog *dialog, Engine &engine)
{
    button->setEnabled(true);
    button->setToolTip(QString());
    // The dialog is the context object, so the connection ends with it. The engine is captured by
    // reference and must outlive the dialog. The pages object is looked up at the click, not when
    // the button is connected.
    connect(button, &QPushButton::clicked, dialog, [dialog, &engine] { of(dialog, engine)->chooseMidiInputs(dialog); });
}

// Takes the gamepad and device choices only. The bindings were already copied from the engine,
// which also holds those that belong to the production and are not in the settings.
void ControlSettingsPages::loadSettings(const Settings &settings)
{
    m_gamepad = settings.controllersGamepad;
    m_feedbackDevices = settings.activatorsDevices;
    m_midiInputs = settings.controllersMidiInputs;
}

void ControlSettingsPages::storeSettings(Settings &settings) const
{
    settings.controllersMidiInputs = m_midiInputs;
    settings.activatorsDevices = m_feedbackDevices;
    settings.controllersGamepad = m_gamepad;
    settings.activatorsList = activatorsToJson(m_activators); // without the production's own
}

// Message boxes and pickers go over the window that holds the table. Before the page is built, the
// parent object is used, or null if it is not a widget.
QWidget *ControlSettingsPages::dialogParent() const
{
    if (m_table)
        return m_table->window();
    return qobject_cast<QWidget *>(parent());
}

// Builds the table page and returns it without a parent, so the caller must take ownership. It
// also sets m_table, m_rows and m_find, and the row methods below do nothing until that has
// happened.
QWidget *ControlSettingsPages::activatorsPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(4, 4, 8, 8);

    auto *find = new QPushButton(tr("찾기"), page);
    find->setObjectName(QStringLiteral("activatorFind"));
    find->setToolTip(tr("장치의 컨트롤을 누르면 그 컨트롤을 쓰는 액티베이터 줄을 고릅니다"));
    grid->addWidget(find, 0, 0, 1, 8, Qt::AlignRight);
    m_find = find;
    connect(find, &QPushButton::clicked, this, &ControlSettingsPages::findActivator);

    auto *table = new QTableView(page);
    table->setObjectName(QStringLiteral("activatorTable"));
    // Table rows must match m_activators index for index, because findActivator() selects a row by
    // its index in that list. The input column needs the engine for the current number and title,
    // hence the captured this.
    auto *model = new RecordTableModel<ActivatorDef>(
        m_activators,
        {{tr("이벤트"), [](const ActivatorDef &a) { return a.event; }},
         {tr("입력"), [this](const ActivatorDef &a) { return inputText(m_engine, a.input); }},
         {tr("유형"), [](const ActivatorDef &a) { return a.type; }},
         {tr("메시지"), [](const ActivatorDef &a) { return activatorMessageText(a); }}},
        table);
    // The production's own bindings in bold.
    model->setRowStyle([](const ActivatorDef &activator, int role) -> QVariant {
        if (role != Qt::FontRole || !activator.inPreset)
            return QVariant();
        // Only the weight is set on this font, so the view's delegate takes family and size from
        // the table's own font.
        QFont font;
        font.setWeight(QFont::Bold);
        return font;
    });
    // The model has to be set before the column widths below, since a header without a model has
    // no sections to resize.
    table->setModel(model);
    m_rows = std::make_unique<RowEditor<ActivatorDef>>(table, model);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnWidth(0, 120);
    table->setColumnWidth(1, 150);
    table->setColumnWidth(2, 190);
    // The first three columns have fixed starting widths; the message column takes the rest.
    table->horizontalHeader()->setStretchLastSection(true);
    grid->addWidget(table, 1, 0, 1, 8);
    grid->setRowStretch(1, 1);
    m_table = table;
    connect(table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { editActivator(index.row()); });

    const auto button = [page](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, page);
        b->setObjectName(name);
        return b;
    };
    auto *moves = new QVBoxLayout;
    QPushButton *up = button(QStringLiteral("activatorUp"), QStringLiteral("\u25b2"));
    QPushButton *down = button(QStringLiteral("activatorDown"), QStringLiteral("\u25bc"));
    moves->addStretch();
    for (QPushButton *move : {up, down}) {
        move->setFixedSize(26, 24);
        moves->addWidget(move);
    }
    moves->addStretch();
    grid->addLayout(moves, 1, 8);
    connect(up, &QPushButton::clicked, this, [this] { moveActivator(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveActivator(1); });

    auto *row = new QHBoxLayout;
    QPushButton *add = button(QStringLiteral("activatorAdd"), tr("추가"));
    QPushButton *edit = button(QStringLiteral("activatorEdit"), tr("편집"));
    QPushButton *duplicate = button(QStringLiteral("activatorDuplicate"), tr("복제"));
    QPushButton *remove = button(QStringLiteral("activatorDelete"), tr("삭제"));
    QPushButton *devices = button(QStringLiteral("activatorDevices"), tr("장치 사용"));
    QPushButton *import = button(QStringLiteral("activatorImport"), tr("가져오기"));
    QPushButton *exportButton = button(QStringLiteral("activatorExport"), tr("내보내기"));
    for (QPushButton *b : {add, edit, duplicate, remove})
        row->addWidget(b);
    row->addSpacing(12);
    row->addWidget(devices);
    row->addSpacing(12);
    row->addWidget(import);
    row->addWidget(exportButton);
    row->addStretch();
    // Spans the eight columns of the table and the ninth one that holds the arrows.
    grid->addLayout(row, 2, 0, 1, 9);

    // Adding uses the same path as editing, with -1 in place of a row.
    connect(add, &QPushButton::clicked, this, [this] { editActivator(-1); });
    connect(edit, &QPushButton::clicked, this, [this] { editActivator(currentRow()); });
    connect(duplicate, &QPushButton::clicked, this, &ControlSettingsPages::duplicateActivator);
    connect(remove, &QPushButton::clicked, this, &ControlSettingsPages::removeActivator);
    connect(devices, &QPushButton::clicked, this, &ControlSettingsPages::chooseFeedbackDevices);
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(dialogParent(), tr("액티베이터 내보내기"),
                                                          QStringLiteral("activators.json"),
                                                          QStringLiteral("JSON (*.json)"));
        // The path is empty when the file dialog was cancelled.
        if (!path.isEmpty())
            exportActivators(path);
    });
    connect(import, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(dialogParent(), tr("액티베이터 가져오기"), QString(),
                                                          QStringLiteral("JSON (*.json)"));
        if (!path.isEmpty())
            importActivators(path);
    });
    refreshActivators();
    return page;
}

void ControlSettingsPages::refreshActivators()
{
    // The cast is valid because activatorsPage() installs exactly this model type on the table.
    // Putting a proxy model in between would break it.
    if (m_table)
        static_cast<RecordTableModel<ActivatorDef> *>(m_table->model())->reload();
}

int ControlSettingsPages::currentRow() const
{
    // m_rows is created together with the table, so testing m_table covers both; -1 means that
    // there is no page yet.
    return m_table ? m_rows->selectedRow() : -1;
}

void ControlSettingsPages::selectRow(int row)
{
    if (m_table)
        m_rows->selectRow(row);
}

// Opens the binding dialog on the record that the row editor supplies and hands back the edited
// one, or no value when the dialog is rejected. The MIDI output names are read anew for each
// opening.
void ControlSettingsPages::editActivator(int index)
{
    if (!m_table)
        return;
    m_rows->edit(index, [this](const ActivatorDef &start) -> std::optional<ActivatorDef> {
        ActivatorDialog dialog(start, m_engine, midiOutputNames(), m_table.data());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.activator();
    });
}

void ControlSettingsPages::duplicateActivator()
{
    if (m_table)
        m_rows->duplicateSelected();
}

void ControlSettingsPages::removeActivator()
{
    if (m_table)
        m_rows->removeSelected();
}

// A delta of -1 comes from the up arrow and 1 from the down arrow.
void ControlSettingsPages::moveActivator(int delta)
{
    if (m_table)
        m_rows->moveSelected(delta);
}

// Waits for a control on a device and selects the first row whose binding covers it. A binding for
// notes 36 to 40 on channel 1 is found by note 38 on channel 1, but not by note 41 or by the same
// note on channel 2. Without a match the selection stays as it is.
void ControlSettingsPages::findActivator()
{
    control::ControlHub *hub = control::ControlHub::instance();
    if (!hub || !m_find)
        return;
    m_find->setText(tr("누르세요..."));
    // The report can arrive after the dialog has closed, so the callback holds a guarded pointer
    // and tests it, the button and the table before using them.
    hub->captureNextControl([self = QPointer<ControlSettingsPages>(this)](const QString &name) {
        if (!self || !self->m_find || !self->m_table)
            return;
        // The caption is restored before the name is parsed, so a control that is not MIDI ends
        // the waiting state too.
        self->m_find->setText(tr("찾기"));
        control::MidiControl pressed;
        if (!control::parseMidiControl(name, pressed))
            return;
        for (int row = 0; row < self->m_activators.size(); ++row) {
            const ActivatorDef &activator = self->m_activators.at(row);
            const bool note = activator.control == QLatin1String("Note");
            // The bounds are sorted so that a binding whose range is stored the other way round,
            // such as 40 to 36, still matches.
            const int low = std::min(activator.noteFrom, activator.noteTo);
            const int high = std::max(activator.noteFrom, activator.noteTo);
            if (note == pressed.note && activator.channel == pressed.channel && pressed.number >= low
                && pressed.number <= high) {
                self->selectRow(row);
                return;
            }
        }
    });
}

void ControlSettingsPages::chooseFeedbackDevices()
{
    bool ok = false;
    const QStringList chosen =
        chooseMidiDevices(dialogParent(), tr("액티베이터 장치"), midiOutputNames(), namesOf(m_feedbackDevices), &ok);
    // Accepting with nothing checked stores an empty string, which namesOf() reads back as no
    // devices. A cancel keeps the earlier choice.
    if (ok)
        m_feedbackDevices = chosen.join(QLatin1Char('|'));
}

// Works without the activators page, so the caller supplies the parent window. The gamepad flag is
// edited in a local copy and stored together with the device names, only after an accept.
void ControlSettingsPages::chooseMidiInputs(QWidget *parent)
{
    bool ok = false;
    bool gamepad = m_gamepad;
    const QStringList chosen = chooseMidiDevices(parent, tr("MIDI 장치"), midiInputNames(), namesOf(m_midiInputs), &ok,
                                                 tr("게임 컨트롤러(XInput) 단축키 사용"), &gamepad);
    if (!ok)
        return;
    m_midiInputs = chosen.join(QLatin1Char('|'));
    m_gamepad = gamepad;
}

void ControlSettingsPages::exportActivators(const QString &path)
{
    QString error;
    // Passes the whole working list, including unsaved edits and the bindings of the production.
    if (!control::exportActivatorsFile(path, m_activators, &error))
        QMessageBox::warning(dialogParent(), tr("액티베이터"), error);
}

void ControlSettingsPages::importActivators(const QString &path)
{
    // Reading into a separate list keeps the working list unchanged when the import fails.
    QList<ActivatorDef> read;
    QString error;
    if (!control::importActivatorsFile(path, &read, &error)) {
        QMessageBox::warning(dialogParent(), tr("액티베이터"), error);
        return;
    }
    m_activators += read; // added after the list, never replacing it
    // The records were appended without going through the row editor, so the table has to be told
    // to reload.
    refreshActivators();
}

// Passes accepted choices on to the running program. The settings must already contain what
// storeSettings() wrote, because the hub receives only this structure.
void applyControlSettings(Engine &engine, QDialog *dialog, const Settings &settings)
{
    // Searches without creating, unlike of(). If the dialog never made a pages object, there were
    // no edits and the engine's bindings stay untouched.
    if (auto *pages = dialog->findChild<ControlSettingsPages *>(QString(), Qt::FindDirectChildrenOnly))
        engine.setActivators(pages->activators());
    if (control::ControlHub *hub = control::ControlHub::instance())
        hub->applySettings(settings);
}

} // namespace kelm::ui

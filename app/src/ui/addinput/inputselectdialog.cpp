/*
 * Shows a list of input kinds beside a stack of pages and turns the state of the shown page into
 * one description string. The constructor walks inputTypeGroups, adding a row, an m_rowGroups
 * entry and an m_subChoices entry per group, and a page for each group that is not empty; later
 * index arithmetic relies on this. A row change runs through rowChanged and showRow to the page
 * stack. Edits on the pages reach updateOkButton, which enables OK while inputDescription is not
 * empty, and accept checks the description again before it closes the dialog.
 */
#include "ui/addinput/inputselectdialog.h"

#include "ui/addinput/addinputforms.h"
#include "ui/addinput/devicedialogs.h"
#include "ui/graphicpicker/graphicpicker.h"
#include "ui/notavailable.h"
#include "ui/replay/replaysessionform.h"
#include "ui/theme/lightpane.h"
#include "ui/youtube/youtubetermspanel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// Item data role that marks a separator row: set by the constructor, read by TypeListDelegate.
constexpr int kSeparatorRole = Qt::UserRole + 41;
constexpr AddInputType kZoomType = 13;
constexpr AddInputType kReplayType = 16;

// Paints separator rows as a thin line and leaves the other rows to the standard delegate.
class TypeListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.data(kSeparatorRole).toBool()) {
            const QRect r = option.rect;
            painter->fillRect(QRect(r.left() + 10, r.top() + r.height() / 2, r.width() - 20, 1), QColor(0x2e, 0x35, 0x3d));
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// The types served by buildFilePage. inputDescription and accept read m_pathFields for them
// without a null check, so each type named here needs its file page built before it can be
// current.
bool isFilePageType(AddInputType type)
{
    return type == 1 || type == 3 || type == 14;
}

// The pages the dialog builds itself rather than through the form factory.
bool isOwnPageType(AddInputType type)
{
    // Mirrors the branches of buildPage that come before the form factory. A new page built there
    // has to be added here too, or addInputTypeAvailable would depend on the registry alone for
    // it.
    return type == 0 || isFilePageType(type) || type == 15 || type == kReplayType || type == 23;
}

} // namespace

// Answers from the type number and the registry without creating a page, so it can be asked before
// a dialog exists.
bool addInputTypeAvailable(AddInputType type)
{
    return isOwnPageType(type) || hasInputForm(type);
}

// Builds the rows and pages first, then the bottom bar, then the connections. Signals sent by a
// page during construction may already reach updateOkButton, which tolerates that m_ok is still
// null.
InputSelectDialog::InputSelectDialog(int inputCount, QWidget *parent, Engine *engine)
    : QDialog(parent), m_engine(engine)
{
    setWindowTitle(tr("입력 선택"));
    setModal(true);
    resize(1083, 642);
    {
        QSettings settings;
        // Done before the pages are built, because buildFilePage fills its list from recentFiles.
        // The block ends the life of the QSettings object before then.
        migrateRecentFiles(settings);
    }
    m_types = new QListWidget(this);
    m_types->setObjectName(QStringLiteral("inputTypes"));
    m_types->setIconSize(QSize(24, 24));
    m_types->setFrameShape(QFrame::NoFrame);
    m_types->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_types->setItemDelegate(new TypeListDelegate(m_types));
    m_types->setStyleSheet(QStringLiteral("QListWidget { background: #0e1114; color: #e8eaed; outline: none; }"
                                          "QListWidget::item { padding-left: 4px; }"
                                          "QListWidget::item:selected { background: %1; color: white; }"
                                          "QListWidget::item:disabled { color: #6b737c; }"
                                          "QListWidget::item:hover:!selected:enabled { background: #1f252b; }")
                               .arg(QColor(113, 50, 245).name()));
    const QList<QList<AddInputType>> &groups = inputTypeGroups();
    int listWidth = 200;
    const QFontMetrics metrics(m_types->font());
    for (const QList<AddInputType> &group : groups) {
        // The widest group name sets the list width, with 200 as the minimum: a name 170 px wide
        // gives 222. The horizontal scroll bar is off, so a narrower list would cut the text.
        if (!group.isEmpty())
            listWidth = std::max(listWidth, metrics.horizontalAdvance(inputTypeName(group.constFirst())) + 52);
    }
    m_types->setFixedWidth(listWidth);
    m_pages = new QStackedWidget(this);
    applyLightPane(m_pages);

    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QList<AddInputType> &group = groups.at(g);
        auto *item = new QListWidgetItem(m_types);
        // Separators get entries in both lists as well, which keeps the list row, m_rowGroups and
        // m_subChoices on the same index.
        m_rowGroups.append(int(g));
        m_subChoices.append(SubChoice{});
        if (group.isEmpty()) {
            item->setFlags(Qt::NoItemFlags);
            item->setData(kSeparatorRole, true);
            item->setSizeHint(QSize(listWidth, 13));
            continue;
        }
        const AddInputType first = group.constFirst();
        item->setIcon(inputTypeIcon(first));
        item->setText(inputTypeName(first));
        item->setSizeHint(QSize(listWidth, 30));
        // The row is disabled but still gets a page below, since pageIndexOfGroup counts every
        // group that is not empty.
        if (first == kZoomType) {
            item->setFlags(Qt::NoItemFlags);
            item->setToolTip(notAvailableText());
        }
        if (group.size() == 1) {
            m_pages->addWidget(buildPage(first));
            continue;
        }
        auto *page = new QWidget(m_pages);
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 6, 0, 0);
        column->setSpacing(0);
        auto *choiceRow = new QHBoxLayout;
        choiceRow->setContentsMargins(6, 0, 10, 0);
        QStringList labels;
        for (AddInputType type : group)
            labels.append(inputTypeChoiceLabel(type));
        // The reference stays valid through the buildPage calls because nothing appends to
        // m_subChoices until the next group.
        SubChoice &choice = m_subChoices.last();
        choice.buttons = addChoiceButtons(choiceRow, labels, page);
        choice.pages = new QStackedWidget(page);
        // Pages are added in the order of the labels, so a button's id is also the index of its
        // page.
        for (AddInputType type : group)
            choice.pages->addWidget(buildPage(type));
        column->addLayout(choiceRow);
        column->addWidget(choice.pages, 1);
        QStackedWidget *subPages = choice.pages;
        // idClicked reports a user's click and not setChecked, so code that checks a button has to
        // switch the sub-page itself, as selectType does.
        connect(choice.buttons, &QButtonGroup::idClicked, this, [this, subPages](int id) {
            subPages->setCurrentIndex(id);
            updateOkButton();
        });
        m_pages->addWidget(page);
    }

    auto *bar = new QWidget(this);
    bar->setFixedHeight(52);
    bar->setAutoFillBackground(true);
    QPalette barPalette = bar->palette();
    barPalette.setColor(QPalette::Window, QColor(0x1a, 0x1e, 0x23));
    bar->setPalette(barPalette);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 12, 0);
    barLayout->addStretch(1);
    barLayout->addWidget(new QLabel(tr("번호"), bar));
    m_position = new QComboBox(bar);
    m_position->setObjectName(QStringLiteral("inputPosition"));
    m_position->setFixedWidth(76);
    // With three existing inputs the choices are 1 to 4, and index 3 preselects 4, the place after
    // the last input.
    for (int n = 1; n <= inputCount + 1; ++n)
        m_position->addItem(QString::number(n), n);
    m_position->setCurrentIndex(inputCount);
    barLayout->addWidget(m_position);
    barLayout->addSpacing(20);
    m_ok = new QPushButton(tr("확인"), bar);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setFixedSize(110, 32);
    m_ok->setDefault(true);
    barLayout->addWidget(m_ok);
    barLayout->addSpacing(8);
    auto *cancel = new QPushButton(tr("취소"), bar);
    cancel->setFixedSize(148, 32);
    barLayout->addWidget(cancel);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_types);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(m_pages, 1);
    right->addWidget(bar);
    layout->addLayout(right);
    connect(m_ok, &QPushButton::clicked, this, &InputSelectDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &InputSelectDialog::reject);
    connect(m_types, &QListWidget::currentRowChanged, this, &InputSelectDialog::rowChanged);
    // Comes last because it needs the rows, the pages, m_ok and the connection to rowChanged.
    selectType(1);
}

InputSelectDialog::~InputSelectDialog()
{
    // Pages that emit while they are destroyed must reach nothing of this half-destroyed dialog.
    hide();
    // The child widgets are deleted by the base class destructors, after this class's members are
    // gone. Disconnecting them here also drops the lambdas that have this dialog as their context.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    m_ok = nullptr;
}

// Creates the page of one type and stores the pointers through which the other methods reach it:
// m_camera, m_audio, m_replayForm, m_forms or, in the page builders, m_pathFields and the colour
// members. The caller adds the result to a page stack, which takes over as its parent.
QWidget *InputSelectDialog::buildPage(AddInputType type)
{
    if (type == 0) {
        auto *page = new QWidget(this);
        auto *layout = new QVBoxLayout(page);
        m_camera = new CameraInputDialog(page, true);
        layout->addWidget(m_camera);
        m_camera->show();
        return page;
    }
    if (isFilePageType(type))
        return buildFilePage(type);
    if (type == 15) {
        auto *page = new QWidget(this);
        auto *layout = new QVBoxLayout(page);
        m_audio = new AudioInputDialog(page, true);
        layout->addWidget(m_audio);
        m_audio->show();
        connect(m_audio, &AudioInputDialog::deviceChanged, this, &InputSelectDialog::updateOkButton);
        return page;
    }
    if (type == 23)
        return buildColourPage();
    if (type == kReplayType) {
        // The session form lists the production's inputs: without an engine there is nothing to offer.
        if (!m_engine)
            return placeholderPage(type);
        m_replayForm = new replay::ReplaySessionForm(*m_engine, replay::ReplaySessionForm::NewSession, this);
        connect(m_replayForm, &replay::ReplaySessionForm::changed, this, &InputSelectDialog::updateOkButton);
        return m_replayForm;
    }
    // Tested before the factory is asked, so this type shows the placeholder even if a form is
    // registered for it.
    if (type == kZoomType)
        return placeholderPage(type);
    InputForm *form = createInputForm(type, this);
    if (!form)
        return placeholderPage(type);
    // Holds the factory's forms alone. The camera, audio, replay, file and colour pages have no
    // entry, which is why the users of this array test for null.
    m_forms[size_t(type)] = form;
    connect(form, &InputForm::changed, this, &InputSelectDialog::updateOkButton);
    // Activation in a form acts like a press of OK, and accept refuses it while the description is
    // empty.
    connect(form, &InputForm::activated, this, &InputSelectDialog::accept);
    return form;
}

// A placeholder registers nothing in m_forms, so the description of its type stays empty and OK
// stays disabled.
QWidget *InputSelectDialog::placeholderPage(AddInputType type)
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *label = new QLabel(notAvailableText(inputTypeName(type)), page);
    label->setObjectName(QStringLiteral("placeholderText"));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    label->setPalette(palette);
    layout->addWidget(label, 1);
    // Where a YouTube input added through the API sends the operator for the consent it waits for.
    if (type == 8 || type == 26)
        layout->addWidget(new YouTubeTermsPanel(page, false));
    return page;
}

// Converts a group index to an index in m_pages, where separators have no page. With the groups A,
// empty, B, group 2 has page 1.
int InputSelectDialog::pageIndexOfGroup(int group) const
{
    int index = 0;
    for (int g = 0; g < group; ++g)
        index += inputTypeGroups().at(g).isEmpty() ? 0 : 1;
    return index;
}

// Shows the page of a type, including its sub-page when the group has several. A type that is in
// no group, or whose row is disabled, leaves the dialog unchanged.
void InputSelectDialog::selectType(AddInputType type)
{
    const QList<QList<AddInputType>> &groups = inputTypeGroups();
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const qsizetype at = groups.at(g).indexOf(type);
        if (at < 0)
            continue;
        if (!(m_types->item(int(g))->flags() & Qt::ItemIsEnabled))
            return;
        const SubChoice &choice = m_subChoices.at(g);
        if (choice.buttons) {
            choice.buttons->button(int(at))->setChecked(true);
            choice.pages->setCurrentIndex(int(at));
        }
        // setCurrentRow emits nothing when the row is already current, so the page and the OK
        // button are then refreshed directly.
        if (m_types->currentRow() == g)
            showRow(int(g));
        else
            m_types->setCurrentRow(int(g));
        return;
    }
}

void InputSelectDialog::selectSubChoice(int choice)
{
    // Only the colour page has choices beyond its group's type buttons.
    if (currentType() == 23)
        setColourMode(choice);
}

// An unknown id or a disabled button leaves the mode as it is. The colour page must exist, since
// m_colourModes is null until buildColourPage has run.
void InputSelectDialog::setColourMode(int id)
{
    QAbstractButton *button = m_colourModes->button(id);
    if (button && button->isEnabled())
        button->setChecked(true);
    updateOkButton();
}

// Stores the graphic before mode 3 is checked, because the toggle handler already reads the
// picker. The picker does not emit changed for setSelection, so the mode has to be switched here.
void InputSelectDialog::setGraphic(const graphics::Selection &selection)
{
    m_picker->setSelection(selection);
    if (m_colourModes->button(3)->isEnabled())
        m_colourModes->button(3)->setChecked(true);
    updateOkButton();
}

// Fills in a page without showing it; selectType does that. The range check guards the array
// indexing below, and a type with neither a path field nor a form ignores the value.
void InputSelectDialog::presetPage(AddInputType type, const QString &value)
{
    if (type < 0 || type >= kAddInputTypeCount)
        return;
    if (QLineEdit *path = m_pathFields[size_t(type)])
        path->setText(QDir::toNativeSeparators(value));
    else if (type == kReplayType && m_replayForm)
        m_replayForm->selectFolder(value);
    else if (InputForm *form = m_forms[size_t(type)])
        form->preset(value);
}

int InputSelectDialog::position() const
{
    return m_position->currentData().toInt();
}

// Falls back to type 1 when no row is current or the row is a separator. In a group with several
// types the visible sub-page decides: sub-page 1 of the group {4, 5} gives 5.
AddInputType InputSelectDialog::currentType() const
{
    const int row = m_types->currentRow();
    if (row < 0 || row >= m_rowGroups.size())
        return 1;
    const QList<AddInputType> &group = inputTypeGroups().at(m_rowGroups.at(row));
    if (group.isEmpty())
        return 1;
    const SubChoice &choice = m_subChoices.at(row);
    return choice.pages ? group.value(choice.pages->currentIndex(), group.constFirst()) : group.constFirst();
}

// An empty result means that the current page cannot be added yet; updateOkButton and accept both
// rely on that. It is computed afresh on each call, so no cached copy can go stale.
QString InputSelectDialog::inputDescription() const
{
    const AddInputType type = currentType();
    switch (type) {
    case 0:
        return m_camera && m_camera->hasCamera() ? m_camera->inputDescription() : QString();
    case 1: case 3: case 14: {
        const QString text = m_pathFields[size_t(type)]->text().trimmed();
        // The file must exist at the moment of the call; a folder or a half-typed path counts as
        // incomplete.
        if (text.isEmpty() || !QFileInfo(text).isFile())
            return QString();
        const char *prefix = type == 1 ? "Video|" : type == 3 ? "Image|" : "AudioFile|";
        // The field shows native separators while the description uses forward slashes, so on
        // Windows C:\a.mp4 becomes Video|C:/a.mp4.
        return QLatin1String(prefix) + QDir::fromNativeSeparators(text);
    }
    case 15:
        return m_audio && m_audio->hasChoice() ? m_audio->inputDescription() : QString();
    case kReplayType:
        return m_replayForm ? m_replayForm->description() : QString();
    case 23:
        switch (m_colourModes->checkedId()) {
        case 1: return QStringLiteral("ColourBars");
        case 2: return QStringLiteral("Blank");
        case 3: return QStringLiteral("Graphic|") + graphicSelectionText(m_picker->selection());
        default:
            // Alpha is written when the colour is not opaque: black gives Colour|#000000, and
            // black with alpha 128 gives Colour|#80000000.
            return QStringLiteral("Colour|") + m_colour.name(m_colour.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb);
        }
    default:
        return m_forms[size_t(type)] ? m_forms[size_t(type)]->description() : QString();
    }
}

InputSecrets InputSelectDialog::inputSecrets() const
{
    const AddInputType type = currentType();
    InputForm *form = type >= 0 && type < kAddInputTypeCount ? m_forms[size_t(type)] : nullptr;
    return form ? form->secrets() : InputSecrets{};
}

void InputSelectDialog::accept()
{
    // Double clicks and a form's activated signal arrive here without passing the OK button, so
    // its disabled state does not cover them.
    if (inputDescription().isEmpty())
        return;
    const AddInputType type = currentType();
    if (isFilePageType(type))
        rememberRecentFile(type, m_pathFields[size_t(type)]->text().trimmed());
    if (InputForm *form = m_forms[size_t(type)])
        form->rememberChoice();
    QDialog::accept();
}

// Moves past rows that cannot be chosen, in the direction of travel. Coming from row 5 to a
// disabled row 4 tries 3 next; coming from row 3 tries 5.
void InputSelectDialog::rowChanged(int row)
{
    if (row < 0 || row >= m_rowGroups.size())
        return;
    const auto enabled = [this](int r) { return bool(m_types->item(r)->flags() & Qt::ItemIsEnabled); };
    if (!enabled(row)) {
        const int step = row < m_lastValidRow ? -1 : 1;
        int r = row;
        while (r >= 0 && r < m_types->count() && !enabled(r))
            r += step;
        // No enabled row lies in that direction, so the last shown row is taken again.
        if (r < 0 || r >= m_types->count())
            r = m_lastValidRow;
        // Keeps the corrected row from calling this method a second time; showRow below does the
        // rest.
        const QSignalBlocker block(m_types);
        m_types->setCurrentRow(r);
        row = r;
    }
    showRow(row);
}

// Expects the row to be the list's current one already, because updateOkButton finds the type
// through currentRow. The recorded row is what rowChanged measures its direction from and returns
// to.
void InputSelectDialog::showRow(int row)
{
    if (row < 0 || row >= m_rowGroups.size() || inputTypeGroups().at(m_rowGroups.at(row)).isEmpty())
        return;
    m_lastValidRow = row;
    m_pages->setCurrentIndex(pageIndexOfGroup(m_rowGroups.at(row)));
    updateOkButton();
}

void InputSelectDialog::updateOkButton()
{
    // m_ok is null while the constructor builds the pages and again once the destructor has
    // cleared it.
    if (m_ok)
        m_ok->setEnabled(!inputDescription().isEmpty());
}

} // namespace kelm::ui

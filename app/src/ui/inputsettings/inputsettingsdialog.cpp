/*
 * Builds and runs the settings window of one input. The registry supplies the pages for the
 * input's kind; the constructor turns each list entry into a row, and the same index addresses the
 * row data, the page list and the page stack, with the content page placed after them. Choosing a
 * row goes through rowChanged(), which adapts the name band, preview and splitter, while
 * showContentPage() does so for the content page and leaves the list without a current row. Engine
 * changes come in through refresh(), which fills the controls under the loading flag. The name is
 * sent on closing.
 */
#include "ui/inputsettings/inputsettingsdialog.h"

#include "core/engine.h"
#include "ui/addinput/sourcepicker.h"
#include "ui/inputsettings/copyfromdialog.h"
#include "ui/inputsettings/inputpreviewview.h"
#include "ui/inputsettings/inputsettingshooks.h"
#include "ui/inputsettings/triggerstab.h"
#include "ui/notavailable.h"
#include "ui/showonce.h"
#include "ui/theme/lightpane.h"
#include "ui/uiregistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

constexpr int kSettingsPageHeight = 310;
const QColor kSettingsAccent(113, 50, 245);


// The splitter height of a resizable page, as the operator left it.
QString heightKey(const QString &id)
{
    return QStringLiteral("inputSettings/%1Height").arg(id);
}

} // namespace

// Shared by the windows: rowChanged() records the page shown last and the next window opens on it.
// It lives in memory and starts empty in a new run.
QString InputSettingsDialog::lastPage;

// One set of hooks for the whole program, created at the first call. A hook may be unset, so
// callers test it before calling it.
InputSettingsHooks &inputSettingsHooks()
{
    static InputSettingsHooks hooks;
    return hooks;
}

// Entries name their maker instead of building a page, so the makers run later, for a particular
// window. A list entry without a maker shows the "not available" message; a content entry without
// one is left out by makeContentPage().
void InputSettingsDialog::registerOwnPages(UiRegistry &registry)
{
    constexpr const char *context = "kelm::ui::InputSettingsDialog";
    registry.addInputSettingsPage({
        .id = inputpage::general,
        .order = 0,
        .title = {context, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "일반")},
        .make = [](const InputSettingsPageContext &c) { return c.window.pageGeneral(); },
        .showsNameBand = true,
    });
    registry.addInputSettingsPage({
        .id = inputpage::triggers,
        .order = 70,
        .title = {context, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "트리거")},
        .make = [](const InputSettingsPageContext &c) -> QWidget * { return new TriggersTab(c.engine, c.key); },
        .showsPreview = false,
    });
    // The advanced settings are not part of this version: their row says so.
    registry.addInputSettingsPage({
        .id = inputpage::advanced,
        .order = 100,
        .title = {context, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "고급")},
    });
    registry.addInputSettingsPage({
        .id = inputpage::newsContent,
        .order = 30,
        .title = {context, QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "내용")},
        .kinds = {InputKind::Quote, InputKind::NewsBar},
        .make = [](const InputSettingsPageContext &c) { return c.window.newsContentPage(); },
        .place = InputSettingsPage::Content,
    });
    // The call inputs' connection page belongs to the calls, which this program does not carry.
    registry.addInputSettingsPage({
        .id = inputpage::connection,
        .order = 40,
        .title = UiText::withComment(
            context, QT_TRANSLATE_NOOP3("kelm::ui::InputSettingsDialog", "연결",
                                        "Input Settings page (a noun): the QR code, the join code and the link")),
        .kinds = {InputKind::VideoCall},
        .place = InputSettingsPage::Content,
    });
}

QStringList InputSettingsDialog::pageIds() const
{
    QStringList ids;
    for (const Row &row : m_rows)
        ids << row.id;
    return ids;
}

QStringList InputSettingsDialog::pageNames() const
{
    QStringList names;
    for (int row = 0; row < m_pageList->count(); ++row)
        names << m_pageList->item(row)->text();
    return names;
}

// The result indexes m_rows, m_pageList and m_pageStack alike; -1 when the window has no such row,
// which includes the id of a content page.
int InputSettingsDialog::rowOf(const QString &id) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == id)
            return row;
    }
    return -1;
}

bool InputSettingsDialog::showPage(const QString &id)
{
    const int row = rowOf(id);
    if (row < 0)
        return false;
    // The rest follows from currentRowChanged, through rowChanged(). While the content page shows,
    // no row is current, so even the row shown before it counts as a change.
    m_pageList->setCurrentRow(row);
    return true;
}

QString InputSettingsDialog::currentPageId() const
{
    const Row *row = currentRow();
    return row ? row->id : QString();
}

QWidget *InputSettingsDialog::page(const QString &id) const
{
    const int row = rowOf(id);
    return row < 0 ? nullptr : m_rows.at(row).page;
}

// Null while the content page shows, since the list then has no current row. The pointer goes into
// m_rows, so it must not be kept across a change of that list.
const InputSettingsDialog::Row *InputSettingsDialog::currentRow() const
{
    const int row = m_pageList->currentRow();
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

InputSettingsDialog::InputSettingsDialog(Engine &engine, MediaCache *cache, const QUuid &key, QWidget *parent)
    : QDialog(parent), m_engine(engine), m_cache(cache), m_key(key)
{
    setModal(false);
    resize(1123, 674);

    m_preview = new InputPreviewView(engine, cache, key, this);
    // The makers receive the window while it is still being constructed: they may use its engine,
    // key and preview, but the rows and the page stack are not complete yet, so a maker cannot
    // rely on switching pages.
    const InputSettingsPageContext context{engine, cache, key, m_preview, *this};
    const InputItem *input = engine.findInput(key);
    const std::vector<const InputSettingsPage *> entries =
        uiRegistry().inputSettingsPages(input ? input->type : -1, InputSettingsPage::List);
    QStringList titles;
    for (const InputSettingsPage *entry : entries)
        titles << entry->title.text();

    // Left panel: the content button, the page list and the copy button.
    auto *left = new QWidget(this);
    left->setStyleSheet(QStringLiteral("background: #0e1013;"));
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    QString contentText;
    m_contentPage = makeContentPage(&contentText);
    if (m_contentPage) {
        m_contentButton = new QPushButton(contentText, left);
        m_contentButton->setObjectName(QStringLiteral("inputSettingsContent"));
        m_contentButton->setCheckable(true);
        m_contentButton->setFlat(true);
        m_contentButton->setMinimumHeight(30);
        m_contentButton->setStyleSheet(
            QStringLiteral("QPushButton { text-align: left; padding-left: 8px; color: #e8eaed; font-size: 13px; "
                           "border: none; }QPushButton:checked { background: %1; color: white; }")
                .arg(kSettingsAccent.name()));
        leftLayout->addWidget(m_contentButton);
    }
    m_pageList = new QListWidget(left);
    m_pageList->setObjectName(QStringLiteral("inputSettingsTabs"));
    m_pageList->setStyleSheet(
        QStringLiteral("QListWidget { background: #0e1013; border: none; color: #e8eaed; font-size: 13px; "
                       "}QListWidget::item { height: 30px; padding-left: 8px; }QListWidget::item:selected { "
                       "background: %1; color: white; }")
            .arg(kSettingsAccent.name()));
    m_pageList->addItems(titles);
    leftLayout->addWidget(m_pageList, 1);
    auto *copy = new QPushButton(tr("다른 입력에서 복사..."), left);
    copy->setObjectName(QStringLiteral("inputSettingsCopy"));
    copy->setMinimumHeight(34);
    copy->setAutoDefault(false);
    leftLayout->addWidget(copy);
    QFont listFont = m_pageList->font();
    // The style sheet sets 13 pixels; measuring with the same size keeps the longest title from
    // being cut.
    listFont.setPixelSize(13);
    const QFontMetrics metrics(listFont);
    // With a copy button 140 pixels wide the panel starts at 160; a title of 150 pixels then needs
    // 174 and widens it.
    int panelWidth = std::max(160, copy->sizeHint().width() + 8);
    for (const QString &name : std::as_const(titles))
        panelWidth = std::max(panelWidth, metrics.horizontalAdvance(name) + 24);
    left->setFixedWidth(panelWidth);

    // Right column: the name band, then the page stack above the preview.
    auto *band = new QWidget(this);
    band->setObjectName(QStringLiteral("inputNameBand"));
    band->setFixedHeight(36);
    band->setStyleSheet(QStringLiteral("background: #1d2126;"));
    auto *bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(12, 0, 0, 0);
    m_nameLabel = new QLabel(band);
    m_nameLabel->setStyleSheet(QStringLiteral("font-weight: bold;"));
    bandLayout->addWidget(m_nameLabel, 1);
    auto *change = new QPushButton(tr("변경"), band);
    change->setObjectName(QStringLiteral("inputSettingsChangeSource"));
    change->setFixedSize(138, 36);
    change->setToolTip(tr("설정을 유지한 채 소스 바꾸기"));
    bandLayout->addWidget(change);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setFixedHeight(kSettingsPageHeight);
    applyLightPane(m_pageStack);
    // List, row data and stack must stay in step, so an entry without a page gets a message page
    // instead of being skipped.
    for (size_t n = 0; n < entries.size(); ++n) {
        const InputSettingsPage &entry = *entries[n];
        QWidget *page = entry.make ? entry.make(context) : nullptr;
        // A page this version does not have says so rather than staying blank.
        if (!page)
            page = messagePage(notAvailableText(titles.at(qsizetype(n))));
        if (entry.fixedHeight)
            page->setFixedHeight(kSettingsPageHeight);
        if (entry.resizable)
            page->setMinimumHeight(kSettingsPageHeight);
        m_rows.append({entry.id, entry.resizable, entry.showsNameBand, entry.showsPreview, page});
        m_pageStack->addWidget(page);
        // The pages come from their makers as plain widgets: a layer list is wired by its signature.
        if (page->metaObject()->indexOfSignal("editLayer(int)") >= 0)
            connect(page, SIGNAL(editLayer(int)), this, SLOT(showLayerPosition(int)));
    }
    if (m_contentPage)
        m_pageStack->addWidget(m_contentPage);

    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("inputSettingsSplit"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(0);
    m_splitter->setStyleSheet(QStringLiteral(
        "QSplitter#inputSettingsSplit::handle { background: #1d2126; border-top: 1px solid #30363d; "
        "}QSplitter#inputSettingsSplit::handle:hover { background: #2b3138; }"));
    m_splitter->addWidget(m_pageStack);
    m_splitter->addWidget(m_preview);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);

    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(band);
    right->addWidget(m_splitter, 1);
    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(left, 0);
    top->addLayout(right, 1);

    if (m_contentButton)
        connect(m_contentButton, &QPushButton::clicked, this, &InputSettingsDialog::showContentPage);
    connect(copy, &QPushButton::clicked, this, [this] { runCopyFromDialog(m_engine, m_key, this); });
    connect(change, &QPushButton::clicked, this, [this] { changeInputSource(m_engine, m_key, this); });
    // The height is stored under the page's id rather than the input's, so a page opens at the
    // same height in the windows of other inputs.
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        const Row *row = currentRow();
        if (!row || !row->resizable)
            return;
        const QList<int> sizes = m_splitter->sizes();
        QSettings().setValue(heightKey(row->id), sizes.isEmpty() ? 0 : sizes.first());
    });
    // Connected before the first row is chosen, because rowChanged() has to set up the band, the
    // preview and the splitter for it.
    connect(m_pageList, &QListWidget::currentRowChanged, this, &InputSettingsDialog::rowChanged);

    // When this input has no page with the remembered id, rowOf() gives -1 and max() turns it into
    // row 0; rowChanged() then remembers that page instead.
    if (!m_rows.isEmpty())
        m_pageList->setCurrentRow(std::max(rowOf(lastPage), 0));
    if (m_contentPage)
        showContentPage();
    connect(&m_engine, &Engine::inputsChanged, this, [this] {
        // Once the input is gone the window closes itself; applyName() then finds no input and
        // sends nothing.
        if (m_engine.findInput(m_key))
            refresh();
        else
            close();
    });
    refresh();
}

InputSettingsDialog::~InputSettingsDialog() = default;

QWidget *InputSettingsDialog::messagePage(const QString &text)
{
    auto *page = new QWidget;
    page->setFixedHeight(kSettingsPageHeight);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 18, 24, 18);
    auto *label = new QLabel(text, page);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: #8d959e;"));
    layout->addWidget(label);
    layout->addStretch();
    return page;
}

// The first content page the registry gives the input's kind, with its button text; null when
// there is none. A content page without a maker is left out.
QWidget *InputSettingsDialog::makeContentPage(QString *buttonText)
{
    const InputItem *input = m_engine.findInput(m_key);
    if (!input)
        return nullptr;
    const InputSettingsPageContext context{m_engine, m_cache, m_key, m_preview, *this};
    // A maker may also return null; the search then goes on to the next entry, and buttonText is
    // written just for the page returned.
    for (const InputSettingsPage *entry : uiRegistry().inputSettingsPages(input->type, InputSettingsPage::Content)) {
        QWidget *page = entry->make ? entry->make(context) : nullptr;
        if (!page)
            continue;
        *buttonText = entry->title.text();
        page->setFixedHeight(kSettingsPageHeight);
        return page;
    }
    return nullptr;
}

// The content page of quote and news bar inputs: their editor opens from it.
QWidget *InputSettingsDialog::newsContentPage()
{
    const InputItem *input = m_engine.findInput(m_key);
    if (!input)
        return nullptr;
    const InputSettingsHooks &hooks = inputSettingsHooks();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 18, 24, 18);
    auto *note = new QLabel(
        input->type == InputKind::NewsBar
            ? tr("뉴스 바의 헤드라인·티커·상단 띠는 뉴스 바 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 "
                 "공통인 설정입니다.")
            : tr("인용의 글·형광·뽑아낸 상자·언론사·게시자·배경·크기는 인용 편집 창에서 고칩니다. 이 창의 다른 탭은 "
                 "모든 입력에 공통인 설정입니다."),
        page);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *edit = new QPushButton(tr("내용 편집..."), page);
    edit->setObjectName(QStringLiteral("inputSettingsContentEdit"));
    edit->setMinimumSize(220, 48);
    QFont bold = edit->font();
    bold.setWeight(QFont::Bold);
    edit->setFont(bold);
    layout->addWidget(edit, 0, Qt::AlignLeft);
    layout->addStretch();
    // Whether the button works is decided when the page is built. The click reads the hook afresh,
    // so one replaced in the meantime is used.
    if (hooks.openNewsEditor)
        connect(edit, &QPushButton::clicked, this,
                [this] { inputSettingsHooks().openNewsEditor(m_engine, m_key, this); });
    else
        markNotAvailable(edit, tr("내용 편집"));
    return page;
}

void InputSettingsDialog::rowChanged(int row)
{
    // The list reports row -1 when it loses its current row; the page shown is then left as it is.
    if (row < 0 || row >= m_rows.size())
        return;
    if (m_contentButton)
        m_contentButton->setChecked(false);
    m_pageStack->setCurrentIndex(row);
    const Row &chosen = m_rows.at(row);
    lastPage = chosen.id;
    // Found by the object name given in the constructor; the result is not checked, so the two
    // names must stay equal. showContentPage() depends on it too.
    findChild<QWidget *>(QStringLiteral("inputNameBand"))->setVisible(chosen.showsNameBand);
    m_preview->setVisible(chosen.showsPreview);
    updateSplitter();
}

// Reached by name from a page's editLayer(int) signal. An input without a position page ignores
// it.
void InputSettingsDialog::showLayerPosition(int layer)
{
    if (!showPage(inputpage::position))
        return;
    QWidget *page = this->page(inputpage::position);
    // The page is known here as a plain widget, so the method is looked up by its signature; a
    // page without a slot or invokable selectLayer(int) is just shown.
    if (page->metaObject()->indexOfMethod("selectLayer(int)") >= 0)
        QMetaObject::invokeMethod(page, "selectLayer", Q_ARG(int, layer));
}

void InputSettingsDialog::showContentPage()
{
    if (!m_contentPage)
        return;
    m_contentButton->setFocus(Qt::OtherFocusReason);
    // A click on the button while it is checked has just unchecked it, so the check is put back.
    m_contentButton->setChecked(true);
    const bool blocked = m_pageList->blockSignals(true);
    // With no current row, a click on the row shown before counts as a change and leads back to
    // its page, and currentRow() gives null, which makes updateSplitter() use the fixed height.
    m_pageList->setCurrentRow(-1);
    m_pageList->blockSignals(blocked);
    m_pageStack->setCurrentWidget(m_contentPage);
    findChild<QWidget *>(QStringLiteral("inputNameBand"))->hide();
    m_preview->show();
    updateSplitter();
}

// Divides the height between the pages and the preview for the page now shown. Runs on a page
// change and again from showEvent(), since the splitter may not have its real height before the
// window is shown.
void InputSettingsDialog::updateSplitter()
{
    const Row *row = currentRow();
    if (!row || !row->resizable) {
        m_splitter->setHandleWidth(0);
        m_pageStack->setFixedHeight(kSettingsPageHeight);
        return;
    }
    m_splitter->setHandleWidth(6);
    // setFixedHeight() sets both the minimum and the maximum, so both have to be undone.
    m_pageStack->setMinimumHeight(0);
    m_pageStack->setMaximumHeight(QWIDGETSIZE_MAX);
    int height = QSettings().value(heightKey(row->id), 0).toInt();
    // No stored height, 0 or a text that is no number arrives here as less than 1, and the page's
    // own hints decide.
    if (height < 1)
        height = std::max(row->page->sizeHint().height(), row->page->minimumSizeHint().height());
    const int topSize = std::max(height, row->page->minimumSizeHint().height());
    const int available = m_splitter->height() - m_splitter->handleWidth();
    if (available <= 0)
        return;
    // In a splitter 638 pixels high the handle leaves 632: a page of 400 gives the preview 232,
    // and one of 700 still leaves it 1 rather than a negative size.
    m_splitter->setSizes({topSize, std::max(available - topSize, 1)});
}

void InputSettingsDialog::refresh()
{
    const InputItem *input = m_engine.findInput(m_key);
    if (!input)
        return;
    // Setting the controls emits their change signals; setInputProperty() drops them while this is
    // set. A return added below must clear it first, or later edits would not be sent.
    m_loading = true;
    setWindowTitle(QStringLiteral("Input: %1 %2").arg(m_engine.inputNumber(m_key)).arg(input->title));
    m_nameLabel->setText(input->title);
    refreshGeneral();
    m_loading = false;
}

void InputSettingsDialog::done(int result)
{
    applyName();
    QDialog::done(result);
}

// A window that is closed while hidden does not pass through done(), so the name is applied here
// too; on the usual way both run.
void InputSettingsDialog::closeEvent(QCloseEvent *event)
{
    applyName();
    QDialog::closeEvent(event);
}

void InputSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    updateSplitter();
}

void openInputSettingsDialog(Engine &engine, MediaCache *cache, const QUuid &key, QWidget *parent)
{
    if (!engine.findInput(key))
        return;
    showOnce<InputSettingsDialog>(key, [&] { return new InputSettingsDialog(engine, cache, key, parent); });
}

void openInputSettingsDialogAt(Engine &engine, MediaCache *cache, const QUuid &key, const QString &page,
                               QWidget *parent)
{
    // Makes a new window start on the page. The loop covers what this cannot: a window already
    // open, or one that starts on its content page. A window without that page stays where it is.
    InputSettingsDialog::lastPage = page;
    openInputSettingsDialog(engine, cache, key, parent);
    for (InputSettingsDialog *dialog : openInputSettingsDialogs()) {
        if (dialog->inputKey() == key)
            dialog->showPage(page);
    }
}

QList<InputSettingsDialog *> openInputSettingsDialogs()
{
    return openWindows<InputSettingsDialog>();
}

} // namespace kelm::ui

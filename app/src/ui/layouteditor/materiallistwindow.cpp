/*
 * Shows the material list of one box and turns every edit into an engine function call. The engine
 * holds the truth: after a call, and whenever the engine reports a change, refresh clears the
 * widgets and fills them again from the input. Filling them emits the same signals as the
 * operator's edits, so m_updating is set meanwhile and the handlers that would write back or
 * refresh again check it. Boxes and rows count from 0 in here and from 1 in the values sent to the
 * engine.
 */
#include "ui/layouteditor/materiallistwindow.h"

#include "core/engine.h"
#include "core/presetvalues.h"
#include "layouts/layoutsources.h"
#include "news/newsmodule.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/inputkeymime.h"
#include "ui/layouteditor/layoutui.h"
#include "ui/layouteditor/materialboxes.h"
#include "ui/layouteditor/sourcepopup.h"
#include "ui/layouteditor/thumbnailprovider.h"
#include "ui/showonce.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace kelm::ui {
namespace {

// Used both as the list's icon size and as the size asked of the thumbnails, so the two stay
// equal.
const QSize kMaterialThumbnailSize(96, 54);

} // namespace

MaterialListWindow *openMaterialListWindow(Engine &engine, const QUuid &input, int box, QWidget *widget)
{
    MaterialListWindow *window = showOnce<MaterialListWindow>(input, [&]() -> MaterialListWindow * {
        const InputItem *item = engine.findInput(input);
        if (!item || item->newsGraphics.layout.preset.isEmpty())
            return nullptr; // it would close itself at once
        return new MaterialListWindow(engine, input, box, widget ? widget->window() : nullptr);
    });
    // A window that was already open may be on another box, so the box is set in both cases. The
    // pointer is null when the input has no layout.
    if (window)
        window->selectBox(box);
    return window;
}

// Makes all widgets first, then the connections, and fills in the contents last through selectBox,
// because refresh touches nearly every widget made here.
MaterialListWindow::MaterialListWindow(Engine &engine, const QUuid &input, int box, QWidget *parent)
    : QDialog(parent)
    , m_engine(&engine)
    , m_input(input)
{
    setModal(false);
    setObjectName(QStringLiteral("materialListWindow"));
    const InputItem *item = engine.findInput(input);
    setWindowTitle(tr("자료 목록 - %1").arg(item ? item->title : QString()));
    resize(560, 520);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("상자"), this));
    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("materialBox"));
    top->addWidget(m_box, 1);
    m_previous = new QPushButton(tr("◀ 이전"), this);
    m_previous->setObjectName(QStringLiteral("materialPrev"));
    top->addWidget(m_previous);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("materialPosition"));
    m_position->setAlignment(Qt::AlignCenter);
    // Reserves room for two-digit numbers, so the buttons beside it do not shift when the text
    // goes from "9 / 9" to "10 / 12".
    m_position->setMinimumWidth(m_position->fontMetrics().horizontalAdvance(QStringLiteral("88 / 88")) + 12);
    top->addWidget(m_position);
    m_next = new QPushButton(tr("다음 ▶"), this);
    m_next->setObjectName(QStringLiteral("materialNext"));
    top->addWidget(m_next);
    layout->addLayout(top);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("materialList"));
    m_list->setIconSize(kMaterialThumbnailSize);
    // The list handles only the moves of its own rows. Files and input tiles from outside are
    // taken in eventFilter.
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setDefaultDropAction(Qt::MoveAction);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setToolTip(tr("끌어서 순서를 바꿉니다. 탐색기의 이미지·영상이나 입력 타일을 놓으면 끝에 더해집니다. "
                          "두 번 누르면 상자에 보입니다."));
    // In a scroll area the viewport receives the drag events, so the filter has to sit there and
    // not on the list.
    m_list->viewport()->installEventFilter(this);
    layout->addWidget(m_list, 1);

    auto *edit = new QHBoxLayout;
    auto *addFilesButton = new QPushButton(tr("파일 추가..."), this);
    addFilesButton->setObjectName(QStringLiteral("materialAddFiles"));
    edit->addWidget(addFilesButton);
    auto *addInputButton = new QPushButton(tr("입력 추가"), this);
    addInputButton->setObjectName(QStringLiteral("materialAddInput"));
    m_inputMenu = new QMenu(addInputButton);
    m_inputMenu->setObjectName(QStringLiteral("materialInputMenu"));
    addInputButton->setMenu(m_inputMenu);
    edit->addWidget(addInputButton);
    edit->addStretch(1);
    m_remove = new QPushButton(tr("빼기"), this);
    m_remove->setObjectName(QStringLiteral("materialRemove"));
    edit->addWidget(m_remove);
    layout->addLayout(edit);

    auto *fadeRow = new QHBoxLayout;
    fadeRow->addWidget(new QLabel(tr("바뀌는 시간"), this));
    m_fade = new QSpinBox(this);
    m_fade->setObjectName(QStringLiteral("materialFade"));
    // setValue clamps to this range, so a stored time of 5000 would be shown as 3000.
    m_fade->setRange(0, 3000);
    m_fade->setSingleStep(100);
    m_fade->setSuffix(QStringLiteral(" ms"));
    fadeRow->addWidget(m_fade);
    fadeRow->addStretch(1);
    layout->addLayout(fadeRow);

    m_programAsks = new QCheckBox(tr("PGM 화면에 놓으면 물어보고 넣기 (끄면 PGM에는 놓을 수 없음, 기본)"), this);
    m_programAsks->setObjectName(QStringLiteral("materialProgramAsks"));
    layout->addWidget(m_programAsks);
    auto *closeButton = new QPushButton(tr("닫기"), this);
    closeButton->setObjectName(QStringLiteral("materialClose"));
    layout->addWidget(closeButton, 0, Qt::AlignRight);

    // Filled on each opening, so the menu offers the inputs that exist at that moment.
    connect(m_inputMenu, &QMenu::aboutToShow, this, &MaterialListWindow::fillInputMenu);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // refresh clears and refills this combo box, which changes its index. Without the guard it
    // would call itself again from inside.
    connect(m_box, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_updating)
            refresh();
    });
    connect(m_previous, &QPushButton::clicked, this,
            [this] { runFunction(QStringLiteral("LayoutMaterialPrev"), boxValue()); });
    connect(m_next, &QPushButton::clicked, this,
            [this] { runFunction(QStringLiteral("LayoutMaterialNext"), boxValue()); });
    connect(m_remove, &QPushButton::clicked, this, &MaterialListWindow::removeCurrent);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { showItem(m_list->row(item)); });
    // With rows 0 to 3, dragging row 0 below row 2 reports 3 and gives 2, while dragging row 3 to
    // the top reports 0 and stays 0. The call is put off to the event loop because moveItem ends
    // in a refresh that clears the list, which must not happen inside the model's own signal.
    connect(m_list->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int start, int, const QModelIndex &, int row) {
                if (m_updating)
                    return;
                // row is where the items went, counted before they were taken out.
                const int to = row > start ? row - 1 : row;
                // The model finishes the move first.
                QTimer::singleShot(0, this, [this, start, to] { moveItem(start, to); });
            });
    connect(addFilesButton, &QPushButton::clicked, this, &MaterialListWindow::addFiles);
    // Waits for the end of the edit, so typing 250 sends one call with {"materialFade":250} and
    // not one for each digit.
    connect(m_fade, &QSpinBox::editingFinished, this, [this] {
        if (!m_updating)
            callEngineFunction(*m_engine, QStringLiteral("LayoutOptions"), uuidText(m_input),
                               QStringLiteral("{\"materialFade\":%1}").arg(m_fade->value()));
    });
    connect(m_programAsks, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_updating)
            setProgramDropAsks(on);
    });
    // Changes made elsewhere arrive here. Module changes go through the same watch, and those that
    // do not concern the news module are skipped.
    auto *watch = new EngineWatch(*m_engine, this, EngineWatch::InputChanges, [this] { refresh(); });
    connect(m_engine, &Engine::moduleChanged, watch, [watch](const ModuleChange &change) {
        if (change.is(news::change::module))
            watch->markChanged();
    });

    selectBox(box);
}

// An empty combo box has no data, which reads as 0, so callers get an index even when there are no
// boxes.
int MaterialListWindow::currentBox() const
{
    return std::max(m_box->currentData().toInt(), 0);
}

QString MaterialListWindow::boxValue() const
{
    return QString::number(currentBox() + 1);
}

// Refreshes twice on purpose: the first pass fills the combo box so that the box can be found in
// it, the second loads that box's list. The index is set under the guard so that it does not cause
// a third pass. A box that is not found selects the first entry.
void MaterialListWindow::selectBox(int box)
{
    refresh();
    m_updating = true;
    m_box->setCurrentIndex(std::max(m_box->findData(box), 0));
    m_updating = false;
    refresh();
}

void MaterialListWindow::refresh()
{
    const InputItem *input = m_engine->findInput(m_input);
    // Leaves before the guard is set, so m_updating is not left on when the window closes.
    if (!input || input->newsGraphics.layout.preset.isEmpty()) {
        close();
        return;
    }
    // Stays on until the last widget is filled. Otherwise setting the fade or the check box below
    // could be taken for an edit and written back.
    m_updating = true;
    const news::Layout &layout = input->newsGraphics.layout;
    int chosen = 0;
    // Without a selection, as on the first fill, the first box with role 1 is taken, or box 0 if
    // there is none. Later fills keep the box that is selected.
    if (m_box->currentIndex() < 0) {
        for (int i = 0; i < layout.boxes.size(); ++i) {
            if (layout.boxes.at(i).role == 1) {
                chosen = i;
                break;
            }
        }
    } else {
        chosen = m_box->currentData().toInt();
    }
    m_box->clear();
    const int count = std::min(int(layout.boxes.size()), kLayerSlotCount);
    for (int i = 0; i < count; ++i)
        m_box->addItem(materialBoxLabel(*input, i), i);
    // The chosen box may have gone with a layout change: if box 3 was selected and only two boxes
    // remain, the first one is taken.
    m_box->setCurrentIndex(std::max(m_box->findData(chosen), 0));
    // Read after the combo box is rebuilt, so that everything below describes the box really
    // selected.
    const int box = currentBox();

    const QList<QUuid> materials = news::boxMaterials(*m_engine, layout, box);
    const QUuid shown = box < kLayerSlotCount ? input->video.layers[size_t(box)].input : QUuid();
    // Taken before clear, which drops the current row.
    const int remembered = m_list->currentRow();
    m_list->clear();
    for (int row = 0; row < materials.size(); ++row) {
        const QUuid &key = materials.at(row);
        auto *item = new QListWidgetItem(QStringLiteral("%1.  %2").arg(row + 1).arg(inputListLabel(*m_engine, key)));
        // A missing picture leaves the row without an icon; the entry is still listed.
        const QImage picture = inputThumbnail(key, kMaterialThumbnailSize);
        if (!picture.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(picture)));
        // The key travels with the row as its data; the text is only for display.
        item->setData(Qt::UserRole, key);
        if (key == shown) {
            QFont font = item->font();
            font.setWeight(QFont::Bold);
            item->setFont(font);
        }
        m_list->addItem(item);
    }
    // The selection is kept by row number, not by key. After the last of five entries is removed,
    // row 4 becomes row 3, so the operator can go on removing.
    if (remembered >= 0 && !materials.isEmpty())
        m_list->setCurrentRow(std::min(int(materials.size()) - 1, remembered));

    const QString position = materialPositionText(*m_engine, *input, box);
    m_position->setText(position.isEmpty() ? QStringLiteral("0 / 0") : position);
    // When the slot shows something outside the list this is -1, and both step buttons stay
    // enabled. With three entries, 0 disables the previous button and 2 the next one.
    const qsizetype at = materials.indexOf(shown);
    m_previous->setEnabled(!materials.isEmpty() && at != 0);
    m_next->setEnabled(!materials.isEmpty() && at != materials.size() - 1);
    m_remove->setEnabled(!materials.isEmpty());
    m_fade->setValue(layout.materialFade);
    m_programAsks->setChecked(programDropAsks());
    m_updating = false;
}

// Refreshes whatever the call returned, so a refused change does not linger: a row that was
// dragged goes back to the engine's order.
void MaterialListWindow::runFunction(const QString &function, const QString &value)
{
    callEngineFunction(*m_engine, function, uuidText(m_input), value);
    refresh();
}

void MaterialListWindow::addFiles()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("자료 파일 추가"), QString(),
        tr("이미지·영상 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv "
           "*.mpg *.mpeg *.mxf *.ts)"));
    if (files.isEmpty())
        return;
    // The chosen paths are packed as if they had been dropped, so the dialog and a real drop share
    // one path. The object lives only for the call below.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : files)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    dropMaterials(&mime);
}

bool MaterialListWindow::dropMaterials(const QMimeData *mime)
{
    if (!acceptsMaterialDrop(mime))
        return false;
    QList<QUuid> keys;
    // A dragged input comes first, before inputs made from files in the same drop.
    if (mime->hasFormat(QLatin1String(kInputKeyMime)) && !mime->data(QLatin1String(kInputKeyMime)).isEmpty())
        keys << droppedInputKey(mime);
    const QList<QUuid> created = addMaterialInputs(*m_engine, materialFilesFromMime(mime));
    keys << created;
    // No position: each key goes to the end; the engine refuses keys it cannot take.
    bool added = false;
    // Read once before the loop, so that all keys go to the same box even if a call causes a
    // refresh.
    const QString box = boxValue();
    // The call stands on the right of |=, which does not short-circuit, so a refused key does not
    // keep the later ones from being tried.
    for (const QUuid &key : std::as_const(keys))
        added |= callEngineFunction(*m_engine, QStringLiteral("LayoutMaterialAdd"), uuidText(m_input),
                                    box + QLatin1Char(',') + uuidText(key))
                     .ok;
    refresh();
    // The refresh above may have closed the window. The popup depends on inputs having been
    // created, not on the box having taken them.
    if (!created.isEmpty() && isVisible())
        showSourcePopup(*m_engine, created, this, QCursor::pos());
    return added;
}

void MaterialListWindow::removeCurrent()
{
    // The button is enabled whenever the list has entries, so there may be no current row, which
    // gives -1.
    const int row = m_list->currentRow();
    if (row < 0)
        return;
    runFunction(QStringLiteral("LayoutMaterialRemove"), QStringLiteral("%1,%2").arg(boxValue()).arg(row + 1));
}

void MaterialListWindow::addInput(const QUuid &key)
{
    runFunction(QStringLiteral("LayoutMaterialAdd"), boxValue() + QLatin1Char(',') + uuidText(key));
}

void MaterialListWindow::showItem(int row)
{
    runFunction(QStringLiteral("LayoutMaterialSelect"), QStringLiteral("%1,%2").arg(boxValue()).arg(row + 1));
}

// Both numbers are row positions, with to as the row after the move: from 0 to 2 in the first box
// sends "1,1,3".
void MaterialListWindow::moveItem(int from, int to)
{
    runFunction(QStringLiteral("LayoutMaterialMove"),
                QStringLiteral("%1,%2,%3").arg(boxValue()).arg(from + 1).arg(to + 1));
}

void MaterialListWindow::fillInputMenu()
{
    // Removes the entries of the last opening, which would otherwise pile up.
    m_inputMenu->clear();
    for (const InputItem *input : boxCandidateInputs(*m_engine, m_input)) {
        // The action keeps the key and not the pointer, since the input may be gone by the time
        // the entry is chosen.
        const QUuid key = input->key;
        m_inputMenu->addAction(inputListLabel(*m_engine, key), this, [this, key] { addInput(key); });
    }
}

// Returning true keeps an event from the list, false lets the list handle it as usual.
bool MaterialListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list->viewport())
        return QDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // The enter and move events derive from QDropEvent, so one cast serves all three types.
    auto *drop = static_cast<QDropEvent *>(event);
    const QMimeData *mime = drop->mimeData();
    // The list's own moves carry neither: they keep the list's handling.
    if (!mime || (!mime->hasUrls() && !mime->hasFormat(QLatin1String(kInputKeyMime))))
        return false;
    // Enter and move only signal acceptance; the lists change on the drop alone.
    if (acceptsMaterialDrop(mime)) {
        if (type == QEvent::Drop)
            dropMaterials(mime);
        drop->acceptProposedAction();
    } else {
        drop->ignore();
    }
    // A refused drag is kept from the list as well, so its own handling cannot accept it
    // afterwards.
    return true;
}

} // namespace kelm::ui

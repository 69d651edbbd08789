/*
 * Builds the layers page and keeps it in step with one input of the engine. Edits in the rows, the
 * pixel boxes and drops become named function calls with text arguments, while refresh() reads the
 * input back and sets the widgets. The loading flag separates the two directions: handlers that
 * could fire while widgets are being filled send nothing when it is set. Rows and slots are
 * indexed from 0, but layer numbers in arguments and in m_selectedLayer start at 1, with 0 for no
 * selection. The page also filters events of its input lists and gallery viewport, and shows or
 * hides the designer along with itself.
 */
#include "ui/inputsettings/layerstab.h"

#include "core/engine.h"
#include "core/video/positionrect.h"
#include "ui/addinput/addinputtypes.h"
#include "ui/inputbar/inputtile.h"
#include "ui/inputsettings/layerdesigner.h"
#include "ui/layouteditor/layoutlayerspanel.h"
#include "ui/layouteditor/materialbar.h"
#include "ui/main/dropinputs.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

namespace kelm::ui {
namespace {

constexpr char kLayerMime[] = "application/x-kelm-layer";
constexpr int kDragDistance = 6;
// These names are sent as the property in "SetInputPosition" and form the object names. Their
// order must match m_rectBoxes and the values in refreshSelectedRow().
const std::array<const char *, 4> kRectNames{"X", "Y", "Width", "Height"};

// The first dropped local file that makes an image or video input; empty when none.
QString droppedMediaFile(const QMimeData *mime)
{
    for (const InputFields &input : inputFieldsFromMime(mime)) {
        if (input.type == QLatin1String("Image") || input.type == QLatin1String("Video"))
            return input.fields.value(0);
    }
    return QString();
}

// Accepts either an input key or a usable media file. The file list is examined only when the key
// format is absent, and null data is refused.
bool hasInputKeys(const QMimeData *mime)
{
    return mime && (mime->hasFormat(QLatin1String(kInputKeyMime)) || !droppedMediaFile(mime).isEmpty());
}

// A layer number: dragged onto another number it swaps the two layers.
class LayerNumber : public QLabel
{
public:
    LayerNumber(int layer, std::function<void(int, int)> move, QWidget *parent)
        : QLabel(QString::number(layer), parent), m_layer(layer), m_move(std::move(move))
    {
        setFixedSize(26, 22);
        setAlignment(Qt::AlignCenter);
        setStyleSheet(QStringLiteral("QLabel { background: #000000; color: white; font-weight: bold; }"));
        setCursor(Qt::OpenHandCursor);
        setAcceptDrops(true);
        setToolTip(QCoreApplication::translate("kelm::ui::LayersTab",
                                               "끌어서 다른 번호에 놓으면 레이어 순서가 바뀝니다"));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { m_press = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        // A move event reports no single button as its cause, so the held buttons are tested.
        if (!(event->buttons() & Qt::LeftButton))
            return;
        // The distance is the sum of both axes: 3 across and 2 down is still a click, 3 and 3
        // starts the drag.
        if ((event->position().toPoint() - m_press).manhattanLength() < kDragDistance)
            return;
        auto *mime = new QMimeData;
        mime->setData(QLatin1String(kLayerMime), QByteArray::number(m_layer));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        // exec() returns only once the drag has ended; the drag object owns the mime data.
        drag->exec(Qt::MoveAction);
    }
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Without acceptance here Qt delivers no drop, so input keys and files dragged over a
        // number are turned away.
        if (event->mimeData()->hasFormat(QLatin1String(kLayerMime)))
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        // Data that is not a number converts to 0 and is ignored, as is a layer dropped on itself.
        const int source = QString::fromLatin1(event->mimeData()->data(QLatin1String(kLayerMime))).toInt();
        if (source > 0 && source != m_layer)
            m_move(source, m_layer);
        event->acceptProposedAction();
    }

private:
    const int m_layer;
    std::function<void(int, int)> m_move;
    QPoint m_press;
};

} // namespace

// The order matters: the gallery must exist before setUpGallery() configures it, and it is filled
// after the layout is complete. Without a preview m_designer stays null, so its users test it
// first.
LayersTab::LayersTab(Engine *engine, const QUuid &inputKey, QWidget *preview, QWidget *parent)
    : VideoTab(engine, inputKey, parent)
{
    makeDarkTab(this, QStringLiteral("QSpinBox { background: #0e1013; color: #e8eaed; border: 1px solid #30363d; }"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(buildRows());
    layout->addSpacing(10);
    m_rightColumn = new QVBoxLayout;
    m_gallery = new QListWidget(this);
    setUpGallery();
    m_rightColumn->addWidget(m_gallery, 1);
    m_layoutPanel = new LayoutLayersPanel(*engine, inputKey, this);
    m_rightColumn->addWidget(m_layoutPanel);
    m_rightColumn->addWidget(buildButtonRow());
    m_rightColumn->addWidget(buildSelectedRow());
    layout->addLayout(m_rightColumn, 1);

    fillTemplateGallery();
    if (preview)
        m_designer = new LayerDesigner(this, *engine, preview);
}

// A box that loses focus while being destroyed can emit editingFinished, which would call
// sendRectangleValue() on a page already partly gone; blocking the signals prevents that. If the
// preview has already deleted the designer, the QPointer is null and the delete does nothing.
LayersTab::~LayersTab()
{
    silenceEditBoxes();
    for (QSpinBox *box : m_rectBoxes)
        box->blockSignals(true);
    // The designer lives on the preview, which outlives the page only briefly.
    delete m_designer.data();
}

LayerDesigner *LayersTab::designer() const
{
    return m_designer.data();
}

// Each row captures its layer number n, which is r + 1, so row 0 is "layerVisible1" and sends "1"
// to the engine.
QWidget *LayersTab::buildRows()
{
    auto *rows = new QWidget(this);
    auto *grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    for (int r = 0; r < kLayerSlotCount; ++r) {
        const int n = r + 1;
        Row &row = m_rows[size_t(r)];
        row.number = new LayerNumber(n, [this](int source, int target) { moveLayer(source, target); }, rows);
        row.visible = new QCheckBox(rows);
        row.visible->setObjectName(QStringLiteral("layerVisible%1").arg(n));
        row.visible->setToolTip(tr("레이어 보이기 / 숨기기 (설정은 유지)"));
        row.input = new QComboBox(rows);
        row.input->setObjectName(QStringLiteral("layerInput%1").arg(n));
        row.input->setMinimumWidth(250);
        row.input->setAcceptDrops(true);
        // Lets eventFilter() take drags and drops before the list handles them itself.
        row.input->installEventFilter(this);
        row.edit = new QPushButton(tr("편집"), rows);
        row.edit->setToolTip(tr("위치 탭에서 이 레이어의 위치·자르기·테두리 편집"));
        row.edit->setAutoDefault(false);
        grid->addWidget(row.number, r, 0);
        grid->addWidget(row.visible, r, 1);
        grid->addWidget(row.input, r, 2);
        grid->addWidget(row.edit, r, 3);

        // toggled also fires when refresh() sets the box, hence the loading test; otherwise a
        // refresh would send the state back as a command.
        connect(row.visible, &QCheckBox::toggled, this, [this, n](bool on) {
            if (!loading)
                runFunction(on ? QStringLiteral("LayerOn") : QStringLiteral("LayerOff"), QString::number(n));
        });
        // An index below 0 means the list has no current entry, for example after being cleared.
        // An entry without a key empties the slot: on row 3 it sends "3,None" and drops the
        // selection. Any other entry selects the layer, after the engine call so that the reload
        // shows its result.
        connect(row.input, &QComboBox::currentIndexChanged, this, [this, n, box = row.input](int index) {
            if (loading || index < 0)
                return;
            const QString key = box->itemData(index).toString();
            runFunction(QStringLiteral("SetLayer"),
                        QStringLiteral("%1,%2").arg(n).arg(key.isEmpty() ? QStringLiteral("None") : key));
            setSelectedLayer(key.isEmpty() ? 0 : n);
        });
        connect(row.edit, &QPushButton::clicked, this, [this, n] { Q_EMIT editLayer(n); });
    }
    // The empty row below the last layer takes the spare height, so the layer rows stay together
    // at the top.
    grid->setRowStretch(kLayerSlotCount, 1);
    return rows;
}

QWidget *LayersTab::buildButtonRow()
{
    m_buttonRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    const auto addButton = [this, row](const QString &text, const QString &tip, void (LayersTab::*slot)()) {
        auto *button = new QPushButton(text, m_buttonRow);
        button->setToolTip(tip);
        // In a dialog, Enter can press an auto-default button; this keeps Enter in an edit box
        // from starting one of these actions.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        row->addWidget(button);
    };
    addButton(tr("가져오기"), tr("레이어 10개의 위치·테두리·자르기를 파일에서 불러옵니다"), &LayersTab::importPositions);
    addButton(tr("내보내기"), tr("레이어 10개의 위치·테두리·자르기를 파일로 저장합니다"), &LayersTab::exportPositions);
    row->addStretch(1);
    row->addWidget(new MaterialBar(*engine, inputKey, m_buttonRow));
    row->addStretch(1);
    addButton(tr("추가"), tr("지금 배치를 템플릿 목록에 추가합니다"), &LayersTab::addTemplate);
    addButton(tr("제거"), tr("고른 사용자 템플릿을 지웁니다 (기본 템플릿은 지울 수 없음)"), &LayersTab::removeTemplate);
    return m_buttonRow;
}

QWidget *LayersTab::buildSelectedRow()
{
    m_selectedRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_selectedRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_selectedLabel = new QLabel(m_selectedRow);
    m_selectedLabel->setMinimumWidth(150);
    row->addWidget(m_selectedLabel);
    const QStringList labels{QStringLiteral("X"), QStringLiteral("Y"), tr("폭"), tr("높이")};
    // Wide enough for the longest value in the range plus 24 pixels, and at least 72 with a small
    // font.
    const int width = std::max(72, QFontMetrics(font()).horizontalAdvance(QStringLiteral("-4096")) + 24);
    for (size_t i = 0; i < m_rectBoxes.size(); ++i) {
        row->addWidget(new QLabel(labels[qsizetype(i)], m_selectedRow));
        auto *box = new QSpinBox(m_selectedRow);
        const QString property = QString::fromLatin1(kRectNames[i]);
        box->setObjectName(QStringLiteral("layer") + property);
        box->setRange(-4096, 4096);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box->setFixedWidth(width);
        box->setKeyboardTracking(false);
        // editingFinished comes on Enter and on loss of focus, so typing 1920 sends one call
        // rather than one per digit.
        connect(box, &QSpinBox::editingFinished, this,
                [this, property, box] { sendRectangleValue(property, box->value()); });
        m_rectBoxes[i] = box;
        row->addWidget(box);
    }
    m_resetButton = new QPushButton(tr("재설정"), m_selectedRow);
    m_resetButton->setAutoDefault(false);
    connect(m_resetButton, &QPushButton::clicked, this, [this] {
        if (m_selectedLayer > 0)
            runFunction(QStringLiteral("SetInputPosition"), QStringLiteral("%1,Reset").arg(m_selectedLayer));
    });
    row->addWidget(m_resetButton);
    row->addStretch(1);
    return m_selectedRow;
}

// Setting Width to 960 on layer 3 sends "3,Width,960". With no selection there is no layer to
// address, so nothing is sent.
void LayersTab::sendRectangleValue(const QString &property, int value)
{
    if (loading || m_selectedLayer <= 0)
        return;
    runFunction(QStringLiteral("SetInputPosition"),
                QStringLiteral("%1,%2,%3").arg(m_selectedLayer).arg(property).arg(value));
}

// If the input no longer exists the widgets keep their last state. Otherwise the rows are updated
// first, then a selection whose slot has become empty is dropped, and only then are the pixel
// boxes filled, so they never index a cleared selection.
void LayersTab::refresh()
{
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return;
    for (int r = 0; r < kLayerSlotCount; ++r) {
        const VideoLayer &slot = input->video.layers[size_t(r)];
        const Row &row = m_rows[size_t(r)];
        row.visible->setChecked(slot.visible);
        // An open list is the operator's hand on the control.
        if (!row.input->view()->isVisible())
            fillInputCombo(row.input, slot.input, false);
    }
    if (m_selectedLayer > 0 && input->video.layers[size_t(m_selectedLayer - 1)].input.isNull())
        m_selectedLayer = 0;
    refreshSelectedRow();
    if (m_designer)
        m_designer->update();
}

// Without a selection the boxes are disabled but keep their old numbers.
void LayersTab::refreshSelectedRow()
{
    const InputItem *input = engine->findInput(inputKey);
    const bool selected = input && m_selectedLayer > 0;
    for (QSpinBox *box : m_rectBoxes)
        box->setEnabled(selected);
    if (!selected) {
        m_selectedLabel->setText(tr("레이어를 고르세요"));
        // The minimum width only grows, so the translated hint fits and the boxes beside it do not
        // move back when the text gets shorter.
        m_selectedLabel->setMinimumWidth(std::max(m_selectedLabel->minimumWidth(),
                                                  m_selectedLabel->minimumSizeHint().width()));
        return;
    }
    const VideoLayer &slot = input->video.layers[size_t(m_selectedLayer - 1)];
    const InputItem *shown = engine->findInput(slot.input);
    m_selectedLabel->setText(QStringLiteral("%1 - %2").arg(m_selectedLayer).arg(shown ? shown->title : tr("없음")));
    const QSize output = engine->settings().displayOutputSize;
    const QRectF rect = pixelRect(slot.position, output.width(), output.height());
    const std::array<double, 4> values{rect.x(), rect.y(), rect.width(), rect.height()};
    for (size_t i = 0; i < m_rectBoxes.size(); ++i) {
        QSpinBox *box = m_rectBoxes[i];
        // A box being typed in is left alone, so a refresh cannot overwrite an unfinished number.
        if (box->hasFocus())
            continue;
        const bool blocked = box->blockSignals(true);
        // Rounds to the nearest pixel: 639.6 shows as 640, where a plain cast would give 639.
        box->setValue(int(std::lround(values[i])));
        box->blockSignals(blocked);
    }
}

// Numbers out of range are clamped, so -1 becomes 0, which means none, and 12 becomes the last
// layer.
void LayersTab::setSelectedLayer(int n)
{
    m_selectedLayer = std::clamp(n, 0, kLayerSlotCount);
    reload();
    if (m_designer)
        m_designer->update();
}

void LayersTab::moveLayer(int source, int target)
{
    if (source != target)
        runFunction(QStringLiteral("MoveLayer"), QStringLiteral("%1,%2").arg(source).arg(target));
}

// A dropped key is used directly. A dropped file is first added as a new input, whose key is then
// taken from the engine. A failed add leaves the layer as it was and puts the engine's message in
// the page's tooltip.
void LayersTab::dropOnLayerRow(int row, const QMimeData *mime)
{
    if (!engine->findInput(inputKey) || row < 0 || row >= kLayerSlotCount || !hasInputKeys(mime))
        return;
    QUuid key = droppedInputKey(mime);
    if (key.isNull()) {
        const QString description = inputDescriptionForFile(droppedMediaFile(mime));
        if (description.isEmpty())
            return;
        // The operator dropped a file of this machine: it may lie in any folder.
        const FunctionResult added = engine->executeFunction(QStringLiteral("AddInput"), QString(), description,
                                                             QString(), QString(), QString(), OriginUser);
        if (!added.ok) {
            setToolTip(added.message);
            return;
        }
        key = engine->lastAddedInput;
    }
    // The page's own input is refused, since it would become a layer of itself.
    if (key.isNull() || key == inputKey)
        return;
    runFunction(QStringLiteral("SetLayer"),
                QStringLiteral("%1,%2").arg(row + 1).arg(key.toString(QUuid::WithoutBraces)));
}

// Returning true keeps a handled drag event from the list itself; returning false lets it through.
// Objects that are neither the gallery viewport nor an input list go to the base class.
bool LayersTab::eventFilter(QObject *watched, QEvent *event)
{
    // The rows install this filter before the constructor creates the gallery, so m_gallery can
    // still be null here.
    if (m_gallery && watched == m_gallery->viewport() && event->type() == QEvent::Resize) {
        if (computeGalleryColumns() != m_galleryColumns) {
            // The refill waits for the event loop because clearing the list inside its own resize
            // event would change it during layout. Passing this as context cancels the call if the
            // page is destroyed first.
            QTimer::singleShot(0, this, [this] {
                fillTemplateGallery();
                reload();
            });
        }
        return false;
    }
    int row = -1;
    for (int r = 0; r < kLayerSlotCount; ++r) {
        if (watched == m_rows[size_t(r)].input)
            row = r;
    }
    if (row < 0)
        return VideoTab::eventFilter(watched, event);
    auto *box = m_rows[size_t(row)].input;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The cast also fits DragEnter, because QDragEnterEvent derives from QDragMoveEvent.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!hasInputKeys(drag->mimeData()))
            return false;
        box->setStyleSheet(QStringLiteral("QComboBox { border: 2px solid %1; }").arg(previewColour().name()));
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::DragLeave:
        box->setStyleSheet(QString());
        return false;
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // No DragLeave follows a drop, so the highlight must be removed here, before any return.
        box->setStyleSheet(QString());
        if (!hasInputKeys(drop->mimeData()))
            return false;
        dropOnLayerRow(row, drop->mimeData());
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

// Makes room for two rows of tiles: with a cell height of 96 and a frame of 1 that is 2 * 97 = 194
// pixels. The right column has four parts, hence three gaps, and a negative spacing counts as 0.
// The result never falls below 310 or the layout's own minimum.
int LayersTab::preferredHeight() const
{
    const QMargins margins = layout()->contentsMargins();
    const int galleryHeight = 2 * (m_gallery->gridSize().height() + m_gallery->frameWidth());
    const int spacing = 3 * std::max(m_rightColumn->spacing(), 0);
    // isHidden() is true only for a panel hidden explicitly, so the height is also right before
    // the page is first shown.
    const int panelHeight = m_layoutPanel->isHidden() ? 0 : m_layoutPanel->preferredHeight();
    const int content = margins.top() + margins.bottom() + galleryHeight + panelHeight + spacing
                        + m_buttonRow->sizeHint().height() + m_selectedRow->sizeHint().height() + 4;
    return std::max({310, minimumSizeHint().height(), content});
}

QSize LayersTab::sizeHint() const
{
    return QSize(VideoTab::sizeHint().width(), preferredHeight());
}

// The designer sits on the preview, not on this page, so Qt does not show or hide it with the
// page. Raising it keeps it above the preview's other children.
void LayersTab::showEvent(QShowEvent *event)
{
    VideoTab::showEvent(event);
    if (m_designer) {
        m_designer->show();
        m_designer->raise();
    }
}

void LayersTab::hideEvent(QHideEvent *event)
{
    VideoTab::hideEvent(event);
    if (m_designer)
        m_designer->hide();
}

// addTemplate() asks for the filled slots only, while exportPositions() asks for all of them. A
// missing input gives an empty list.
QList<LayerPosition> LayersTab::slotPositions(bool allSlots) const
{
    QList<LayerPosition> positions;
    const InputItem *input = engine->findInput(inputKey);
    if (!input)
        return positions;
    for (int n = 1; n <= kLayerSlotCount; ++n) {
        const VideoLayer &slot = input->video.layers[size_t(n - 1)];
        if (allSlots || !slot.input.isNull())
            positions << LayerPosition{n, slot.position};
    }
    return positions;
}

} // namespace kelm::ui

/*
 * Edits the news layout of one input: its preset and what each of its boxes shows. A choice made
 * in the controls here goes through runLayoutFunction as a named engine function, after which
 * refresh() reads the layout back, so the controls show what the engine holds. The m_updating flag
 * ties these steps together: while it is set, the box controls send nothing and the watch ignores
 * changes. Changes from elsewhere arrive through the watch, and a timer keeps the pictures moving.
 * The box map reads the layout and the selection from here and calls back into selectBox and
 * setBoxInput.
 */
#include "ui/layouteditor/layouteditor.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "layouts/layoutpresets.h"
#include "layouts/layoutpreview.h"
#include "layouts/layoutstylechoices.h"
#include "news/newsmodule.h"
#include "ui/callenginefunction.h"
#include "ui/enginewatch.h"
#include "ui/inputkeymime.h"
#include "ui/layouteditor/layoutboxmap.h"
#include "ui/layouteditor/layoutoptions.h"
#include "ui/layouteditor/layoutui.h"
#include "ui/layouteditor/thumbnailprovider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kelm::ui {
namespace {

constexpr int kInputKeyRole = Qt::UserRole;
constexpr int kMaterialRole = 1;
constexpr int kRemoteRole = 2;
constexpr int kCentreFocus = 1;
const QSize kPresetIcon(100, 56);
const QSize kPresetGrid(116, 100);
// One request size for all boxes in the preset icons, whatever the size of the box.
const QSize kBoxPicture(192, 108);

// The editor's list of inputs to drag onto boxes: each drag carries one input key.
class InputDragList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override { return {QString::fromLatin1(kInputKeyMime)}; }
    QMimeData *mimeData(const QList<QListWidgetItem *> &items) const override
    {
        // With no data the view starts no drag.
        if (items.isEmpty())
            return nullptr;
        // The list allows a single selection, so the first item is the whole drag.
        return inputKeyMimeData(items.first()->data(kInputKeyRole).toUuid());
    }
};

// The k-th box of a class shows entry k of its class list; the boxes' current inputs replace
// the stored entries, so that thumbnails of other presets carry what the boxes show now.
void carriedLists(const Engine &engine, const QUuid &edited, const news::Layout &layout, QList<QUuid> &material,
                  QList<QUuid> &people)
{
    material = layout.material;
    people = layout.people;
    int materialCount = 0, peopleCount = 0;
    // Boxes count separately within their class: with the roles person, material, person, box 0
    // replaces people entry 0, box 1 material entry 0 and box 2 people entry 1. Stored entries
    // beyond the boxes stay, so a preset with more boxes can still use them.
    for (int i = 0; i < layout.boxes.size(); ++i) {
        QList<QUuid> &list = layout.boxes.at(i).role == kMaterialRole ? material : people;
        int &k = layout.boxes.at(i).role == kMaterialRole ? materialCount : peopleCount;
        // A list shorter than its class's boxes is padded with null keys, so that the index below
        // exists.
        while (list.size() <= k)
            list << QUuid();
        list[k++] = boxInputKey(engine, edited, i);
    }
}

QString presetKey(const QString &id, int choice)
{
    // The same text identifies a grid item, is compared with the current layout and is sent as the
    // value of LayoutSet. The id is read back as the part before the first comma. The choice must
    // be a valid index of the style choices.
    return id + QLatin1Char(',') + news::layoutStyleChoices().at(choice).style.toString();
}

} // namespace

LayoutEditor::LayoutEditor(Engine &engine, const QUuid &inputKey, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_inputKey(inputKey)
{
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(10);
    columns->addWidget(buildLeftColumn(), 0);
    columns->addWidget(buildMiddleColumn(), 1);
    columns->addWidget(buildRightColumn());
    // Connected before the first refresh fills the box controls; reloadBoxGroup sets m_updating
    // meanwhile, so that filling them sends no functions.
    connectBoxControls();
    buildPresetGrid();

    // What the editor's own reload of its controls changes needs no further reload.
    m_watch = new EngineWatch(m_engine, this, EngineWatch::InputChanges, [this] { refresh(); });
    m_watch->skipWhen([this] { return m_updating; });
    // The watch is set up for input changes only, so a change of the news module is handed to it
    // here and joins the same delayed refresh.
    connect(&m_engine, &Engine::moduleChanged, this, [this](const ModuleChange &change) {
        if (change.is(news::change::module))
            refreshLater();
    });
    m_pictureTimer = new QTimer(this);
    // The pictures are live, and no engine change announces a new frame, so they are redrawn at
    // this pace while the editor is visible.
    m_pictureTimer->setInterval(400);
    connect(m_pictureTimer, &QTimer::timeout, this, [this] {
        if (!isVisible())
            return;
        // Limited to the icons in sight, since each one is a full preview painting.
        refreshPresets(true);
        m_boxMap->update();
    });
    m_pictureTimer->start();
    refresh();
}

QWidget *LayoutEditor::buildLeftColumn()
{
    auto *column = new QWidget(this);
    auto *box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new QLabel(tr("입력 (상자에 끌어 놓기)"), column));
    m_inputs = new InputDragList(column);
    m_inputs->setObjectName(QStringLiteral("layoutInputs"));
    m_inputs->setDragEnabled(true);
    // Inputs are only taken from this list; it accepts no drops itself.
    m_inputs->setDragDropMode(QAbstractItemView::DragOnly);
    m_inputs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_inputs->setIconSize(QSize(64, 36));
    m_inputs->setFixedWidth(200);
    box->addWidget(m_inputs, 1);
    return column;
}

QWidget *LayoutEditor::buildMiddleColumn()
{
    auto *column = new QWidget(this);
    auto *box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    m_presets = new QListWidget(column);
    m_presets->setObjectName(QStringLiteral("layoutPresets"));
    m_presets->setViewMode(QListView::IconMode);
    m_presets->setIconSize(kPresetIcon);
    m_presets->setGridSize(kPresetGrid);
    m_presets->setResizeMode(QListView::Adjust);
    m_presets->setMovement(QListView::Static);
    m_presets->setWordWrap(true);
    m_presets->setFixedHeight(3 * kPresetGrid.height() + 8);
    // Shown even when not needed, so that the viewport's width, and with it the number of columns,
    // does not depend on how many items there are.
    m_presets->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The viewport is what the items are laid out in, so its resizes, not those of the list, tell
    // when the column count may change.
    m_presets->viewport()->installEventFilter(this);
    connect(m_presets, &QListWidget::itemClicked, this, &LayoutEditor::presetClicked);
    box->addWidget(m_presets);

    // Built with the editor because the map reads everything through it; adding it to the box
    // layout then makes the column its parent.
    m_boxMap = new LayoutBoxMap(this);
    m_boxMap->setObjectName(QStringLiteral("layoutBoxMap"));
    box->addWidget(m_boxMap, 1);

    auto *hint = new QLabel(tr("상자를 누르면 오른쪽에서 고칩니다. 입력 목록이나 입력 타일을 상자에 끌어 놓으면 그 상자에 들어갑니다."),
                            column);
    hint->setWordWrap(true);
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::PlaceholderText));
    hint->setPalette(palette);
    box->addWidget(hint);
    return column;
}

QWidget *LayoutEditor::buildRightColumn()
{
    auto *column = new QWidget(this);
    auto *box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    // An empty strip 320 wide and without height, which sets the least width of the column.
    box->addSpacerItem(new QSpacerItem(320, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));

    auto *boxGroup = new QGroupBox(tr("상자"), column);
    auto *form = new QFormLayout(boxGroup);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    m_boxTitle = new QLabel(boxGroup);
    form->addRow(m_boxTitle);
    m_boxInput = new QComboBox(boxGroup);
    m_boxInput->setObjectName(QStringLiteral("layoutBoxInput"));
    form->addRow(tr("입력"), m_boxInput);
    m_boxPerson = new QComboBox(boxGroup);
    m_boxPerson->setObjectName(QStringLiteral("layoutBoxPerson"));
    form->addRow(tr("인물"), m_boxPerson);
    m_boxTag = new QCheckBox(tr("이 상자의 이름표"), boxGroup);
    m_boxTag->setObjectName(QStringLiteral("layoutBoxTag"));
    form->addRow(m_boxTag);
    m_boxFocus = new QComboBox(boxGroup);
    m_boxFocus->setObjectName(QStringLiteral("layoutBoxFocus"));
    // The item data is the word sent with LayoutBoxFocus. The order matters too: reloadBoxGroup
    // picks these entries by index, 0 for the face and 1 for the centre.
    m_boxFocus->addItem(tr("얼굴"), QStringLiteral("face"));
    m_boxFocus->addItem(tr("가운데"), QStringLiteral("centre"));
    form->addRow(tr("초점"), m_boxFocus);
    box->addWidget(boxGroup);

    auto *optionsGroup = new QGroupBox(tr("화면 구성"), column);
    auto *optionsBox = new QVBoxLayout(optionsGroup);
    m_options = new LayoutOptions(m_engine, m_inputKey, false, optionsGroup);
    optionsBox->addWidget(m_options);
    box->addWidget(optionsGroup);
    box->addStretch();
    // Fixed once, before any inputs or people are listed, so that long names filled in later
    // cannot widen the column and squeeze the box map.
    column->setFixedWidth(std::max(column->sizeHint().width(), 320));
    return column;
}

void LayoutEditor::connectBoxControls()
{
    // Boxes are counted from 0 here and from 1 in function values. The lambda reads the selection
    // when a control fires, not when it is connected.
    const auto n = [this] { return QString::number(m_selectedBox + 1); };
    connect(m_boxInput, &QComboBox::currentIndexChanged, this, [this] {
        // Filling the combo in reloadBoxGroup emits this signal as well; without the test a reload
        // would write its own rows back to the engine.
        if (!m_updating)
            setBoxInput(m_selectedBox, m_boxInput->currentData().toUuid());
    });
    connect(m_boxPerson, &QComboBox::currentIndexChanged, this, [this, n] {
        if (!m_updating)
            runLayoutFunction(QStringLiteral("LayoutBoxPerson"), n() + QLatin1Char(',') + m_boxPerson->currentData().toString());
    });
    connect(m_boxTag, &QCheckBox::toggled, this, [this, n](bool on) {
        if (!m_updating)
            runLayoutFunction(on ? QStringLiteral("LayoutNameTagsOn") : QStringLiteral("LayoutNameTagsOff"), n());
    });
    connect(m_boxFocus, &QComboBox::currentIndexChanged, this, [this, n] {
        if (!m_updating)
            runLayoutFunction(QStringLiteral("LayoutBoxFocus"), n() + QLatin1Char(',') + m_boxFocus->currentData().toString());
    });
}

news::Layout LayoutEditor::layout() const
{
    return layoutOf(m_engine, m_inputKey);
}

void LayoutEditor::refreshLater()
{
    m_watch->markChanged();
}

void LayoutEditor::refresh()
{
    const news::Layout current = layout();
    // The layout may have lost boxes since the last refresh: with box index 3 selected and two
    // boxes left, the selection moves to 1. Without boxes it rests at 0, which reloadBoxGroup then
    // finds invalid.
    m_selectedBox = std::clamp(m_selectedBox, 0, std::max(int(current.boxes.size()) - 1, 0));
    // The options apply to a layout, so they stay off until a preset is chosen.
    m_options->setEnabled(!current.preset.isEmpty());
    m_options->refresh();

    {
        const QSignalBlocker blocker(m_inputs);
        // The list is built anew, so its selection does not survive a refresh.
        m_inputs->clear();
        for (const InputItem *input : boxCandidateInputs(m_engine, m_inputKey)) {
            auto *item = new QListWidgetItem(inputListLabel(m_engine, input->key), m_inputs);
            item->setData(kInputKeyRole, input->key);
            const QImage picture = inputThumbnail(input->key, QSize(64, 36));
            if (!picture.isNull())
                item->setIcon(QIcon(QPixmap::fromImage(picture)));
        }
    }
    // Redraws every icon, including those scrolled out of sight, since the timer only renews
    // visible ones.
    refreshPresets(false);
    reloadBoxGroup();
    m_boxMap->update();
}

void LayoutEditor::selectBox(int n)
{
    // The selection belongs to the editor alone, so no engine function runs here. A number outside
    // the layout leaves the old selection.
    if (n < 0 || n >= layout().boxes.size())
        return;
    m_selectedBox = n;
    reloadBoxGroup();
    m_boxMap->update();
}

void LayoutEditor::setBoxInput(int n, const QUuid &key)
{
    if (n < 0 || n >= layout().boxes.size())
        return;
    // The value is the box counted from 1 and the input's key, or None to empty the box: box 0
    // with a null key sends "1,None".
    runLayoutFunction(QStringLiteral("LayoutSetBox"),
                      QStringLiteral("%1,%2").arg(n + 1).arg(key.isNull() ? QStringLiteral("None")
                                                                          : key.toString(QUuid::WithoutBraces)));
}

void LayoutEditor::runLayoutFunction(const QString &name, const QString &value)
{
    // While the flag is set, the watch skips the changes this call causes; the refresh below takes
    // their place. It runs whether or not the function succeeded, so a control whose choice was
    // refused goes back to the layout's value.
    m_updating = true;
    callEngineFunction(m_engine, name, m_inputKey.toString(QUuid::WithoutBraces), value);
    m_updating = false;
    refresh();
    // Emitted last, so that listeners find the editor already up to date.
    Q_EMIT changed();
}

void LayoutEditor::presetClicked(QListWidgetItem *item)
{
    const QString key = item ? item->data(PresetKeyRole).toString() : QString();
    // Style headers and the blank filler cells carry no key, so a click on them does nothing.
    if (key.isEmpty() || !news::findLayoutPreset(key.section(QLatin1Char(','), 0, 0)))
        return;
    runLayoutFunction(QStringLiteral("LayoutSet"), key);
}

void LayoutEditor::reloadBoxGroup()
{
    // The old value is restored at both exits instead of false, so that a caller which had already
    // set the flag keeps it.
    const bool wasUpdating = m_updating;
    m_updating = true;
    const news::Layout current = layout();
    const bool valid = m_selectedBox >= 0 && m_selectedBox < current.boxes.size();
    for (QWidget *control : {static_cast<QWidget *>(m_boxInput), static_cast<QWidget *>(m_boxPerson),
                             static_cast<QWidget *>(m_boxTag), static_cast<QWidget *>(m_boxFocus)})
        control->setEnabled(valid);
    if (!valid) {
        m_boxTitle->setText(tr("상자를 고르세요"));
        m_updating = wasUpdating;
        return;
    }
    // Refers into the local copy above, which has to live as long as it is used.
    const news::LayoutBox &box = current.boxes.at(m_selectedBox);
    const QString role = box.role == kMaterialRole ? tr("자료")
                         : box.role == kRemoteRole ? tr("원격")
                                                   : tr("사람", "layout box role");
    m_boxTitle->setText(tr("상자 %1 · %2").arg(m_selectedBox + 1).arg(role));

    m_boxInput->clear();
    m_boxInput->addItem(tr("없음"), QUuid());
    for (const InputItem *input : boxCandidateInputs(m_engine, m_inputKey))
        m_boxInput->addItem(inputListLabel(m_engine, input->key), input->key);
    // An input that is no longer among the candidates is not found, and -1 becomes row 0, the
    // empty entry.
    m_boxInput->setCurrentIndex(std::max(m_boxInput->findData(boxInputKey(m_engine, m_inputKey, m_selectedBox)), 0));

    m_boxPerson->clear();
    m_boxPerson->addItem(tr("입력의 출연자 (기본)"), QString());
    for (const news::PersonEntry &person : m_engine.state().newsGraphics.people)
        m_boxPerson->addItem(person.name + QStringLiteral(" · ") + person.displayText(), person.id);
    // Both a box without a person and one whose person is no longer in the list show the default
    // row.
    m_boxPerson->setCurrentIndex(box.person.isEmpty() ? 0 : std::max(m_boxPerson->findData(box.person), 0));

    m_boxTag->setChecked(box.nameTag);
    // A material box's tag can be switched off here, never on.
    m_boxTag->setEnabled(!(box.role == kMaterialRole && !box.nameTag));
    // Any focus other than the centre shows as the face.
    m_boxFocus->setCurrentIndex(box.focus == kCentreFocus ? 1 : 0);
    m_updating = wasUpdating;
}

void LayoutEditor::buildPresetGrid()
{
    const QSignalBlocker blocker(m_presets);
    m_presets->clear();
    m_presetColumns = presetGridColumns(m_presets);
    const QList<news::LayoutStyleChoice> &choices = news::layoutStyleChoices();
    for (int choice = 0; choice < choices.size(); ++choice) {
        // Fills up the row with inert cells, so that each style begins on a new one: with 7
        // columns and 10 items so far, 4 blanks are added and the next header is item 14, the
        // first of the third row.
        while (m_presets->count() % m_presetColumns != 0)
            (new QListWidgetItem(m_presets))->setFlags(Qt::NoItemFlags);
        const QString label = news::layoutStyleChoiceLabel(choice);
        auto *header = new QListWidgetItem(m_presets);
        header->setFlags(Qt::NoItemFlags);
        header->setIcon(styleHeaderIcon(QString(), label, m_presets->iconSize()));
        // The header item has no text of its own, so its name is given separately to assistive
        // tools.
        header->setData(Qt::AccessibleTextRole, label);
        header->setToolTip(label + QLatin1Char('\n') + layoutStyleChoiceDescription(choice));
        for (const QString &id : news::presetsForStyleChoice(choice)) {
            auto *item = new QListWidgetItem(news::layoutPresetLabel(id), m_presets);
            item->setData(PresetKeyRole, presetKey(id, choice));
            item->setData(StyleChoiceRole, choice);
            item->setToolTip(QStringLiteral("%1 · %2").arg(news::layoutPresetLabel(id), label));
            // Holds the icon's place at full size until refreshPresets draws the picture at the
            // end of the rebuild.
            QPixmap blank(m_presets->iconSize());
            blank.fill(Qt::transparent);
            item->setIcon(QIcon(blank));
        }
    }
    // Forgetting the last key makes refreshPresets see a change, so that a rebuilt grid scrolls to
    // the current preset again.
    m_shownPresetKey.clear();
    refreshPresets(false);
}

void LayoutEditor::refreshPresets(bool onlyVisible)
{
    const news::Layout current = layout();
    QList<QUuid> material, people;
    // Gathered once for the whole pass, as all icons show the same inputs.
    carriedLists(m_engine, m_inputKey, current, material, people);
    const int choiceNow = news::layoutStyleChoiceIndex(current.preset, current.style, current.marginsProfile);
    // With no preset, or a style that matches none of the choices, the key stays empty and no item
    // is marked as current.
    const QString currentKey = current.preset.isEmpty() || choiceNow < 0
                                   ? QString()
                                   : presetKey(news::findLayoutPreset(current.preset)->id, choiceNow);
    QListWidgetItem *selected = nullptr;
    const QRect sight = m_presets->viewport()->rect();
    for (int i = 0; i < m_presets->count(); ++i) {
        QListWidgetItem *item = m_presets->item(i);
        const QString key = item->data(PresetKeyRole).toString();
        if (key.isEmpty())
            continue;
        const bool isCurrent = key == currentKey;
        // Done before the visibility test, so that the mark is right on items out of sight too;
        // only the costly drawing is skipped for them. It also undoes a selection by a click that
        // did not change the layout.
        item->setSelected(isCurrent);
        if (isCurrent)
            selected = item;
        if (onlyVisible && !m_presets->visualItemRect(item).intersects(sight))
            continue;
        drawPresetIcon(item, isCurrent, material, people);
    }
    // Scrolls only when the current preset has changed. The timer comes through here as well, and
    // would otherwise keep pulling the grid back while the user scrolls through it.
    if (currentKey != m_shownPresetKey) {
        m_shownPresetKey = currentKey;
        if (selected)
            m_presets->scrollToItem(selected);
    }
}

void LayoutEditor::drawPresetIcon(QListWidgetItem *item, bool selected, const QList<QUuid> &material,
                                  const QList<QUuid> &people) const
{
    const QString id = item->data(PresetKeyRole).toString().section(QLatin1Char(','), 0, 0);
    const int choice = std::clamp(item->data(StyleChoiceRole).toInt(), 0, 3);
    const news::LayoutStyle style = news::layoutStyleChoices().at(choice).style;
    // The id, style kind, gap of 8 and margins are the same as in the painting below, so that the
    // box numbers the painter asks for match this list.
    const QList<QUuid> inputs = presetBoxInputs(news::presetBoxes(id, style.kind, 8, style.marginsProfile), material, people);
    const qreal dpr = devicePixelRatioF();
    // The image is made in device pixels to stay sharp: an icon of 100 by 56 becomes 150 by 84 at
    // a ratio of 1.5.
    const QSize size(int(std::lround(m_presets->iconSize().width() * dpr)),
                     int(std::lround(m_presets->iconSize().height() * dpr)));
    const auto *news = m_engine.module<news::NewsModule>();
    const news::NewsTheme theme = news ? news->newsTheme() : news::NewsTheme();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is turned into a pixmap.
        QPainter painter(&image);
        news::paintLayoutPreview(
            painter, QRectF(image.rect()), id, style.kind, 8, theme,
            [&inputs](int box) { return inputThumbnail(inputs.value(box), kBoxPicture); }, nullptr,
            style.marginsProfile);
        if (selected) {
            // Painting is in device pixels, so the width is scaled by hand: 4 becomes 6 at a ratio
            // of 1.5.
            painter.setPen(QPen(theme.accent, 4 * dpr, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(image.rect()).adjusted(2, 2, -2, -2));
        }
    }
    // Set only after painting. Set earlier, it would make the painter use logical units, and the
    // image's rectangle, which is in device pixels, would reach beyond the picture.
    image.setDevicePixelRatio(dpr);
    item->setIcon(QIcon(QPixmap::fromImage(image)));
}

bool LayoutEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only a resize that changes the column count matters, because the filler cells were counted
    // for the old one.
    if (watched == m_presets->viewport() && event->type() == QEvent::Resize
        && presetGridColumns(m_presets) != m_presetColumns)
        QTimer::singleShot(0, this, [this] {
            // Several resizes in one pass post several of these; the first rebuild settles it.
            if (presetGridColumns(m_presets) != m_presetColumns)
                buildPresetGrid();
        });
    // The event is only observed and still goes on to the viewport.
    return QWidget::eventFilter(watched, event);
}

} // namespace kelm::ui

/*
 * Shows the choice of a graphic and redraws the gallery in its colours. m_selection holds the
 * choice; palette clicks, the colour dialog and setSelection write to it and then call showChoice,
 * which brings buttons and swatches in line and starts a redraw if the colour pair changed. Each
 * gallery item remembers the colour pair it was drawn in, so renderThumbnails can find the stale
 * ones and work through them in small batches. Operator changes emit a specific signal first and
 * changed() after it, when m_selection is already up to date.
 */
#include "ui/graphicpicker/graphicpicker.h"

#include "core/kinds/generatedpictures.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace kelm::ui {
namespace {

// The number of thumbnails drawn at once when the widget is shown, the colours change or another
// tab is picked. Drawing blocks the GUI thread, so later batches use the smaller budget below and
// let events through in between.
constexpr int kFirstBudget = 8;
constexpr int kBatchBudget = 4;
// Holds the colour key an item's icon was drawn with; Qt::UserRole itself holds the graphic id.
// The key is unset until the first drawing and so differs from any real one, which marks
// placeholders as stale.
constexpr int kColourKeyRole = Qt::UserRole + 1;

// Two names of the form #rrggbb in a row, such as "#102030#405060". The palette name is left out
// because it does not affect the pictures: choices with equal colours share their thumbnails.
QString colourKeyOf(const graphics::Selection &selection)
{
    return selection.primary.name() + selection.secondary.name();
}

} // namespace

// The palette name alone is not trusted to describe the choice: its colours must match too. An
// unknown name, or one whose colours were changed since, falls back to writing both colours, so no
// colour is lost.
QString graphicSelectionText(const graphics::Selection &selection)
{
    const graphics::Palette *palette = graphics::findPalette(selection.paletteName);
    if (palette && palette->primary == selection.primary && palette->secondary == selection.secondary)
        return selection.graphicId + QLatin1Char('|') + palette->name;
    return QStringLiteral("%1|%2|%3").arg(selection.graphicId, selection.primary.name(), selection.secondary.name());
}

QIcon paletteSwatchIcon(const QColor &primary, const QColor &secondary, int size)
{
    // With a pixel ratio of 2 the painter works in logical units: size 16 gives 32x32 pixels, and
    // r runs from 1 to 15.
    QPixmap pixmap(2 * size, 2 * size);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size - 2, size - 2);
    QPainterPath clip;
    clip.addRoundedRect(r, 4, 4);
    p.setClipPath(clip);
    p.fillRect(r, primary);
    p.setPen(Qt::NoPen);
    p.setBrush(secondary);
    // This triangle covers the half below the diagonal from top right to bottom left; the primary
    // colour stays visible in the upper left half. The clip path rounds the corners of both.
    p.drawPolygon(QPolygonF({r.topRight(), r.bottomRight(), r.bottomLeft()}));
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // Half a unit inwards, so the line of width 1 lies within r instead of straddling its edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

QIcon colourSwatchIcon(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    QPainter p(&pixmap);
    p.setPen(QColor(0, 0, 0, 90));
    // An outline drawn with a one-pixel pen covers one pixel more than the given size, so 13
    // reaches the last of the 14 pixels.
    p.drawRect(0, 0, 13, 13);
    p.end();
    return QIcon(pixmap);
}

// Builds the rows from top to bottom and fills the gallery with placeholders. No graphic is drawn
// here, because renderThumbnails returns while the widget is hidden; this keeps construction
// quick.
GraphicPicker::GraphicPicker(QWidget *parent, QSize thumbnailSize)
    : QWidget(parent), m_selection(graphics::defaultSettings()), m_thumbnailSize(thumbnailSize)
{
    setObjectName(QStringLiteral("graphicPicker"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    auto *paletteRow = new QHBoxLayout;
    paletteRow->setSpacing(3);
    m_paletteLabel = new QLabel(tr("테마 색"), this);
    m_paletteLabel->setObjectName(QStringLiteral("graphicPaletteLabel"));
    paletteRow->addWidget(m_paletteLabel);
    paletteRow->addSpacing(6);
    for (const graphics::Palette &palette : graphics::palettes()) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("graphicPalette_") + palette.name);
        // A click toggles the button by itself. choosePalette then runs showChoice, which sets
        // every check mark again, so clicking the checked palette leaves it checked.
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setFixedSize(28, 28);
        button->setIconSize(QSize(20, 20));
        button->setIcon(paletteSwatchIcon(palette.primary, palette.secondary, 20));
        button->setToolTip(graphics::paletteDisplayName(palette.name));
        // showChoice compares this property to decide which button is checked.
        button->setProperty("graphicPaletteId", palette.name);
        button->setStyleSheet(QStringLiteral(
            "QToolButton { border: 1px solid transparent; border-radius: 5px; background: transparent; padding: 0; }"
            "QToolButton:hover { border-color: #9aa1a9; }"
            "QToolButton:checked { border: 2px solid #1d2126; background: #ffffff; }"));
        const QString name = palette.name;
        connect(button, &QToolButton::clicked, this, [this, name] { choosePalette(name); });
        paletteRow->addWidget(button);
        m_paletteButtons.append(button);
    }
    paletteRow->addStretch(1);
    m_primaryButton = new QPushButton(tr("주 색..."), this);
    m_primaryButton->setObjectName(QStringLiteral("graphicPrimary"));
    m_primaryButton->setToolTip(tr("바탕의 색: 그래픽의 어두운 면과 중간 톤이 이 색에서 나옵니다."));
    // Inside a dialog a push button is auto-default, and Enter could then open the colour dialog
    // instead of accepting.
    m_primaryButton->setAutoDefault(false);
    m_secondaryButton = new QPushButton(tr("보조 색..."), this);
    m_secondaryButton->setObjectName(QStringLiteral("graphicSecondary"));
    m_secondaryButton->setToolTip(tr("강조색: 빛, 선, 두 번째 팀·출연자 쪽에 쓰입니다."));
    m_secondaryButton->setAutoDefault(false);
    connect(m_primaryButton, &QPushButton::clicked, this, [this] { pickColour(false); });
    connect(m_secondaryButton, &QPushButton::clicked, this, [this] { pickColour(true); });
    paletteRow->addWidget(m_primaryButton);
    paletteRow->addWidget(m_secondaryButton);
    layout->addLayout(paletteRow);

    m_groups = new QTabBar(this);
    m_groups->setObjectName(QStringLiteral("graphicGroups"));
    m_groups->setDocumentMode(true);
    m_groups->setDrawBase(false);
    m_groups->setExpanding(false);
    m_groups->setUsesScrollButtons(true);
    m_groups->setElideMode(Qt::ElideNone);
    m_groups->setFocusPolicy(Qt::TabFocus);
    m_groups->addTab(tr("전체"));
    // Empty tab data makes filterCategory show every item. setSelection relies on this tab being
    // at index 0.
    m_groups->setTabData(0, QString());
    m_groups->setTabToolTip(0, tr("그래픽 %1개 모두").arg(graphics::catalogue().size()));
    for (int category : graphics::categories()) {
        const int tab = m_groups->addTab(graphics::categoryLabel(category));
        m_groups->setTabData(tab, graphics::categoryKey(category));
        m_groups->setTabToolTip(tab, tr("%1: 그래픽 %2개")
                                         .arg(graphics::categoryLabel(category))
                                         .arg(graphics::entriesInCategory(category).size()));
    }
    layout->addWidget(m_groups);

    m_gallery = new QListWidget(this);
    m_gallery->setObjectName(QStringLiteral("graphicGallery"));
    m_gallery->setViewMode(QListView::IconMode);
    m_gallery->setIconSize(thumbnailSize);
    // The extra space holds the margins and one line of text: 136x76 thumbnails sit in cells of
    // 152x102.
    m_gallery->setGridSize(QSize(thumbnailSize.width() + 16, thumbnailSize.height() + 26));
    m_gallery->setResizeMode(QListView::Adjust);
    m_gallery->setFlow(QListView::LeftToRight);
    m_gallery->setWrapping(true);
    m_gallery->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_gallery->setMovement(QListView::Static);
    m_gallery->setUniformItemSizes(true);
    m_gallery->setWordWrap(false);
    m_gallery->setTextElideMode(Qt::ElideRight);
    m_gallery->setSelectionMode(QAbstractItemView::SingleSelection);
    // As large as a real thumbnail, so items do not move when their picture arrives.
    QPixmap placeholder(thumbnailSize);
    placeholder.fill(QColor(42, 46, 52));
    const QIcon placeholderIcon(placeholder);
    for (const graphics::CatalogueEntry &entry : graphics::catalogue()) {
        auto *item = new QListWidgetItem(placeholderIcon, graphics::displayName(entry.id), m_gallery);
        item->setData(Qt::UserRole, entry.id);
        item->setToolTip(QStringLiteral("%1\n%2").arg(graphics::displayName(entry.id), graphics::description(entry.id)));
    }
    layout->addWidget(m_gallery, 1);

    // Connected only now because adding the first tab already emits currentChanged, and
    // filterCategory needs the gallery to exist.
    connect(m_groups, &QTabBar::currentChanged, this, [this] { filterCategory(); });
    connect(m_gallery, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { chooseStyle(item->data(Qt::UserRole).toString()); });
    // The first click of a double click has already gone through chooseStyle, so the choice is set
    // before activated() is emitted.
    connect(m_gallery, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT activated(); });

    // Comes last because it touches the palette buttons, the tabs and the gallery.
    setSelection(m_selection);
}

// Takes over the choice, updates the buttons, then makes the matching item current. While
// m_updating is set, chooseStyle and choosePalette return at once, so showing a choice is not
// reported as one made by the operator.
void GraphicPicker::setSelection(const graphics::Selection &selection)
{
    m_updating = true;
    m_selection = selection;
    showChoice();
    for (int row = 0; row < m_gallery->count(); ++row) {
        QListWidgetItem *item = m_gallery->item(row);
        if (item->data(Qt::UserRole).toString() != selection.graphicId)
            continue;
        // The item is filtered out by the current category tab. Switching to the first tab runs
        // filterCategory at once, so the item is visible again before it is selected and scrolled
        // to.
        if (item->isHidden())
            m_groups->setCurrentIndex(0);
        m_gallery->setCurrentRow(row);
        m_gallery->scrollToItem(item);
        break;
    }
    m_updating = false;
}

// Affects the gallery only: m_selection keeps its graphic id, and selection() still returns it.
// Callers that need to know whether a graphic is picked must ask hasSelection().
void GraphicPicker::clearSelection()
{
    m_updating = true;
    m_gallery->clearSelection();
    m_gallery->setCurrentRow(-1);
    m_updating = false;
}

bool GraphicPicker::hasSelection() const
{
    return !m_gallery->selectedItems().isEmpty();
}

void GraphicPicker::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Item positions may still change right after the show event, so the on-screen test is
    // repeated in the next turn of the event loop.
    QTimer::singleShot(0, this, [this] { renderThumbnails(kBatchBudget); });
    renderThumbnails(kFirstBudget);
}

void GraphicPicker::showChoice()
{
    // The checked palette is derived from the colours, not from the stored name, so the buttons
    // agree with what the thumbnails show.
    const QString key = graphics::paletteForColours(m_selection.primary, m_selection.secondary);
    for (QToolButton *button : std::as_const(m_paletteButtons))
        button->setChecked(button->property("graphicPaletteId").toString() == key);
    m_paletteLabel->setToolTip(graphics::paletteDisplayName(key));
    m_primaryButton->setIcon(colourSwatchIcon(m_selection.primary));
    m_secondaryButton->setIcon(colourSwatchIcon(m_selection.secondary));
    const QString colours = colourKeyOf(m_selection);
    if (colours == m_colourKey)
        return;
    // The new key makes every item drawn in other colours stale at once, without touching the
    // items. A batch already queued reads this member when it runs and so continues in the new
    // colours.
    m_colourKey = colours;
    renderThumbnails(kFirstBudget);
}

void GraphicPicker::filterCategory()
{
    const QString key = m_groups->tabData(m_groups->currentIndex()).toString();
    for (int row = 0; row < m_gallery->count(); ++row) {
        QListWidgetItem *item = m_gallery->item(row);
        bool shown = key.isEmpty();
        if (!shown) {
            // An id the catalogue does not know is hidden under every category tab and appears
            // only under the first one.
            const graphics::CatalogueEntry *entry = graphics::find(item->data(Qt::UserRole).toString());
            shown = entry && graphics::categoryKey(entry->category) == key;
        }
        item->setHidden(!shown);
    }
    QListWidgetItem *current = m_gallery->currentItem();
    if (!current || current->isHidden())
        m_gallery->scrollToTop();
    else
        m_gallery->scrollToItem(current);
    // Items that just came into view may still be placeholders or show earlier colours.
    renderThumbnails(kFirstBudget);
}

// No redraw is needed: a thumbnail depends on its own graphic and the colours, not on which style
// is chosen.
void GraphicPicker::chooseStyle(const QString &style)
{
    if (m_updating)
        return;
    m_selection.graphicId = style;
    Q_EMIT styleClicked(style);
    Q_EMIT changed();
}

void GraphicPicker::choosePalette(const QString &name)
{
    if (m_updating)
        return;
    const graphics::Palette *palette = graphics::findPalette(name);
    if (!palette)
        return;
    // Name and colours change together, which lets graphicSelectionText use the short form with
    // the palette name.
    m_selection.paletteName = palette->name;
    m_selection.primary = palette->primary;
    m_selection.secondary = palette->secondary;
    showChoice();
    Q_EMIT paletteClicked(name);
    Q_EMIT changed();
}

void GraphicPicker::pickColour(bool secondary)
{
    const QColor initial = secondary ? m_selection.secondary : m_selection.primary;
    QColor colour = QColorDialog::getColor(initial, this, secondary ? tr("보조 색") : tr("주 색"));
    if (!colour.isValid())
        return;
    colour.setAlpha(255);
    (secondary ? m_selection.secondary : m_selection.primary) = colour;
    // Looked up again from the new pair, so the name of the former palette does not stay behind
    // with colours that are no longer its own.
    m_selection.paletteName = graphics::paletteForColours(m_selection.primary, m_selection.secondary);
    showChoice();
    Q_EMIT colourPicked(secondary, colour);
    Q_EMIT changed();
}

// On-screen items first; at most budget renders now, the rest in later turns of the event loop.
void GraphicPicker::renderThumbnails(int budget)
{
    // Nothing is drawn while hidden; showEvent catches up, since stale items are found by their
    // key.
    if (!isVisible())
        return;
    const qreal dpr = std::max<qreal>(devicePixelRatioF(), 1.0);
    // Pictures are drawn in device pixels to stay sharp: 136x76 at a ratio of 1.5 becomes 204x114.
    const QSize pixelSize(int(std::lround(m_thumbnailSize.width() * dpr)),
                          int(std::lround(m_thumbnailSize.height() * dpr)));
    const QRect viewport = m_gallery->viewport()->rect();
    bool workLeft = false;
    // The first pass takes stale items on screen, the second the rest, both from the same budget.
    // With 30 stale items, 10 of them on screen, a budget of 8 draws 8 visible ones; the next
    // batch of 4 draws the last 2 visible and 2 others.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < m_gallery->count(); ++row) {
            QListWidgetItem *item = m_gallery->item(row);
            const bool onScreen = !item->isHidden() && m_gallery->visualItemRect(item).intersects(viewport);
            if (onScreen != (pass == 0) || item->data(kColourKeyRole).toString() == m_colourKey)
                continue;
            if (budget <= 0) {
                workLeft = true;
                continue;
            }
            --budget;
            renderItem(row, pixelSize, dpr);
        }
    }
    // At most one batch is queued, however often tabs or colours change meanwhile. The flag is
    // cleared before the next call so that it can queue its own successor.
    if (workLeft && !m_batchPending) {
        m_batchPending = true;
        QTimer::singleShot(0, this, [this] {
            m_batchPending = false;
            renderThumbnails(kBatchBudget);
        });
    }
}

void GraphicPicker::renderItem(int row, QSize pixelSize, qreal dpr)
{
    QListWidgetItem *item = m_gallery->item(row);
    // The copy takes the current colours and swaps in the id of this item, leaving the operator's
    // choice untouched.
    graphics::Selection choice = m_selection;
    choice.graphicId = item->data(Qt::UserRole).toString();
    QPixmap pixmap = QPixmap::fromImage(graphics::renderGenerated(choice, pixelSize));
    pixmap.setDevicePixelRatio(dpr);
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    // Without its own pixmap for the selected state, Qt would derive a tinted one and falsify the
    // colours.
    icon.addPixmap(pixmap, QIcon::Selected, QIcon::Off);
    item->setIcon(icon);
    // Marks the item as up to date; renderThumbnails skips it until the colours change.
    item->setData(kColourKeyRole, m_colourKey);
}

} // namespace kelm::ui

/*
 * Lets the user pick a layout for each of two multiviews and customise it, changing only the two
 * entries that the caller's array holds. The section keeps the index of the selected multiview,
 * and clicks on a layout button or the customise button act on the entry at that index. Its button
 * colours are recomputed from the entry after a view or layout choice, so the array is the one
 * source of what is shown. The dialog works on its own copy of an entry, and the section writes
 * the result back only when the dialog is accepted.
 */
#include "ui/output/multiviewsettings.h"

#include "core/engine.h"
#include "render/outputframes.h"
#include "ui/addinput/devicedialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kelm::ui {
namespace {

// The layout index that gets a word instead of drawn cells in its icon.
constexpr int kLegacyLayout = 4;
const char kSelectedColour[] = "#0b6b1c";
const char kIdleColour[] = "#2b3036";

} // namespace

// Keeps the pointer to the array and copies nothing, so each choice lands directly in the caller's
// entries.
MultiViewLayoutSection::MultiViewLayoutSection(Engine *engine, std::array<OutputsConfig::MultiViewLayout, 2> *layouts,
                                               QWidget *parent)
    : QWidget(parent), m_engine(engine), m_layouts(layouts)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *views = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(tr("멀티뷰 %1").arg(i + 1), this);
        button->setObjectName(QStringLiteral("multiViewButton%1").arg(i + 1));
        button->setFixedSize(150, 28);
        connect(button, &QPushButton::clicked, this, [this, i] { selectMultiView(i); });
        m_viewButtons[std::size_t(i)] = button;
        views->addWidget(button);
    }
    views->addStretch();
    column->addLayout(views);

    auto *layoutsRow = new QHBoxLayout;
    const QStringList names = OutputFrames::layoutNames();
    // The position in the name list is the layout index itself: it picks the icon, goes into the
    // object name and is what a click stores. Reordering the names would change what a stored
    // index means.
    for (int j = 0; j < names.size(); ++j) {
        auto *button = new QPushButton(this);
        button->setObjectName(QStringLiteral("multiViewLayout%1").arg(j));
        button->setFixedSize(86, 54);
        button->setIcon(layoutIcon(j));
        button->setIconSize(QSize(76, 42));
        button->setToolTip(names.at(j));
        connect(button, &QPushButton::clicked, this, [this, j] { chooseLayout(j); });
        m_layoutButtons.append(button);
        layoutsRow->addWidget(button);
    }
    layoutsRow->addStretch();
    column->addLayout(layoutsRow);

    auto *customiseRow = new QHBoxLayout;
    auto *customiseButton = new QPushButton(tr("레이아웃 사용자 정의"), this);
    customiseButton->setObjectName(QStringLiteral("multiViewCustomise"));
    customiseButton->setFixedSize(486, 28);
    connect(customiseButton, &QPushButton::clicked, this, &MultiViewLayoutSection::customise);
    customiseRow->addWidget(customiseButton);
    customiseRow->addStretch();
    column->addLayout(customiseRow);

    // Has to come after both button rows are built, because it sets a style on each button and
    // m_viewButtons holds null pointers until then.
    selectMultiView(0);
}

void MultiViewLayoutSection::selectMultiView(int index)
{
    // An index outside the two entries is pulled to the nearest one, so 5 selects the second
    // multiview and -1 the first. The array accesses below rely on this.
    m_selected = std::clamp(index, 0, 1);
    for (int i = 0; i < 2; ++i) {
        m_viewButtons[std::size_t(i)]->setStyleSheet(
            QStringLiteral("background:%1;color:white")
                .arg(QLatin1String(i == m_selected ? kSelectedColour : kIdleColour)));
    }
    // The highlighted layout is read from the entry, not remembered from the last click, so
    // switching multiviews shows the other one's choice. A stored index that has no button leaves
    // the whole row in the idle colour.
    const int layout = (*m_layouts)[std::size_t(m_selected)].layout;
    for (int j = 0; j < m_layoutButtons.size(); ++j)
        m_layoutButtons.at(j)->setStyleSheet(
            QStringLiteral("background:%1").arg(QLatin1String(j == layout ? kSelectedColour : kIdleColour)));
}

void MultiViewLayoutSection::chooseLayout(int layout)
{
    (*m_layouts)[std::size_t(m_selected)].layout = layout;
    // Selecting the same multiview again is what moves the highlight to the new layout.
    selectMultiView(m_selected);
}

void MultiViewLayoutSection::customise()
{
    // The dialog copies the entry, so cancelling leaves the array untouched. Accepting keeps the
    // layout index, which is why the buttons need no restyling afterwards.
    MultiViewLayoutDialog dialog(m_engine, m_selected, (*m_layouts)[std::size_t(m_selected)], this);
    if (dialog.exec() == QDialog::Accepted)
        (*m_layouts)[std::size_t(m_selected)] = dialog.layout();
}

QPixmap MultiViewLayoutSection::layoutIcon(int layout)
{
    QPixmap icon(76, 42);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setPen(QPen(QColor(30, 34, 40), 2));
    if (layout == kLegacyLayout) {
        painter.setPen(Qt::white);
        painter.drawText(icon.rect(), Qt::AlignCenter, tr("레거시"));
    } else {
        painter.setBrush(Qt::white);
        // Cell rectangles are fractions of the whole picture. Scaling by 72 x 38 and shifting by 2
        // leaves a margin for the 2 pixel pen: a cell at x 0.5 with width 0.5 runs from 38 to 74
        // in the 76 pixel icon.
        for (const QRectF &cell : OutputFrames::layoutRects(layout)) {
            if (!cell.isNull())
                painter.drawRect(QRectF(cell.x() * 72 + 2, cell.y() * 38 + 2, cell.width() * 72, cell.height() * 38));
        }
    }
    // Painting must end before the pixmap is handed out, since the painter would otherwise still
    // be active on it at the return.
    painter.end();
    return icon;
}

MultiViewLayoutDialog::MultiViewLayoutDialog(Engine *engine, int multiview, const OutputsConfig::MultiViewLayout &entry,
                                             QWidget *parent)
    : QDialog(parent), m_entry(entry)
{
    setObjectName(QStringLiteral("multiViewLayoutDialog"));
    setWindowTitle(tr("레이아웃 사용자 정의 - 멀티뷰 %1").arg(multiview + 1));
    auto *form = new QFormLayout(this);
    m_titlePosition = new QComboBox(this);
    m_titlePosition->setObjectName(QStringLiteral("multiViewTitlePosition"));
    m_titlePosition->addItems({tr("아래"), tr("위")});
    // Item 0 is the bottom position and item 1 the top. layout() compares with the same indexes,
    // so the item order here and the tests there must change together.
    m_titlePosition->setCurrentIndex(entry.titlesBottom ? 0 : 1);
    form->addRow(tr("제목 위치"), m_titlePosition);
    m_headings = new QComboBox(this);
    m_headings->setObjectName(QStringLiteral("multiViewHeadings"));
    m_headings->addItems({tr("고정 문구 (Preview / Output)"), tr("입력 이름")});
    m_headings->setCurrentIndex(entry.inputHeadings ? 1 : 0);
    form->addRow(tr("Preview / Output 제목"), m_headings);
    m_meters = new QCheckBox(tr("Output 오디오 미터 (Master)"), this);
    m_meters->setChecked(entry.showMeters);
    form->addRow(m_meters);
    m_inputsOnly = new QCheckBox(tr("입력만 표시"), this);
    m_inputsOnly->setObjectName(QStringLiteral("multiViewInputsOnly"));
    m_inputsOnly->setChecked(entry.inputsOnly);
    form->addRow(m_inputsOnly);
    m_clickToSelect = new QCheckBox(tr("클릭으로 입력 선택"), this);
    m_clickToSelect->setChecked(entry.clickToSelect);
    form->addRow(m_clickToSelect);

    // The cell count is fixed when the dialog opens; the inputs-only box does not change it.
    const int cells = int(OutputFrames::layoutRects(entry.layout).size()) - (entry.inputsOnly ? 0 : 2);
    const QList<InputItem> &inputs = engine->state().inputs;
    // Two rectangles of the layout get no box unless only inputs are shown: with 10 rectangles
    // there are 8 boxes, or 10 with inputs only. Box c edits entry c of viewSlots.
    for (int c = 0; c < cells; ++c) {
        auto *box = new QComboBox(this);
        box->setObjectName(QStringLiteral("multiViewCell%1").arg(c + 1));
        box->addItem(tr("자동 (번호 순)"), QString());
        // The stored list may be shorter than the cell count. A missing or unparsable entry gives
        // a null id, and the box then stays on its first item, automatic.
        const QUuid stored = c < entry.viewSlots.size() ? QUuid::fromString(entry.viewSlots.at(c).trimmed()) : QUuid();
        for (int n = 0; n < inputs.size(); ++n) {
            box->addItem(QStringLiteral("%1 %2").arg(n + 1).arg(inputs.at(n).title),
                         inputs.at(n).key.toString(QUuid::WithoutBraces));
            // The null test keeps an unassigned cell from matching an input whose key is null.
            // Comparing ids and not texts lets a key stored with braces match as well.
            if (!stored.isNull() && inputs.at(n).key == stored)
                box->setCurrentIndex(box->count() - 1);
        }
        m_cells.append(box);
        form->addRow(tr("칸 %1").arg(c + 1), box);
    }
    form->addRow(okCancelButtons(this));
}

// Starts from the entry as it came in, so the layout index survives. This hides QWidget::layout(),
// so a call on the dialog yields the entry and not its QLayout.
OutputsConfig::MultiViewLayout MultiViewLayoutDialog::layout() const
{
    OutputsConfig::MultiViewLayout e = m_entry;
    e.titlesBottom = m_titlePosition->currentIndex() == 0;
    e.inputHeadings = m_headings->currentIndex() == 1;
    e.showMeters = m_meters->isChecked();
    e.inputsOnly = m_inputsOnly->isChecked();
    e.clickToSelect = m_clickToSelect->isChecked();
    // The list is rebuilt with one text per box, and automatic cells add an empty one. Those must
    // not be skipped, because position is the cell number: automatic in cell 1 and an input in
    // cell 2 gives an empty text followed by the key.
    e.viewSlots.clear();
    for (const QComboBox *box : m_cells)
        e.viewSlots.append(box->currentData().toString());
    return e;
}

} // namespace kelm::ui

// The masks panel of the news source page: the list, the add and delete buttons and the editor
// of the selected mask.
#include "ui/inputsettings/maskdesigner.h"
#include "ui/inputsettings/newssourcetab.h"

#include "core/engine.h"
#include "news/inputnewsjson.h"
#include "news/sourceinfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace kelm::ui {
namespace {

// With keyboard tracking off, valueChanged comes when the typing is done. Otherwise typing 45
// would store a mask at 4 % first.
QDoubleSpinBox *percentBox(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0.0, 100.0);
    box->setDecimals(1);
    box->setSingleStep(1.0);
    box->setSuffix(QStringLiteral(" %"));
    box->setKeyboardTracking(false);
    box->setFixedWidth(84);
    return box;
}

// In a dialog, Enter pressed in a text field triggers an auto-default button. Switching that off
// keeps Enter in the note field from adding or deleting a mask.
QPushButton *panelButton(const QString &text, QWidget *parent, const char *name)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

// The inverse of the mapping in connectMaskPanel(): 0 is "gaussian", 2 is "solid" and every other
// number is "mosaic". The two must agree, or a reload would show another style than the one
// chosen.
QString maskStyleKey(int style)
{
    return style == 0 ? QStringLiteral("gaussian") : style == 2 ? QStringLiteral("solid") : QStringLiteral("mosaic");
}

} // namespace

// Lets the writer do the formatting by handing it an otherwise default record, so the format is
// kept in one place. If the writer gives no "masks" value the result is an empty array, and so
// deleting the last mask still sends a list.
QJsonArray masksToJson(const QList<news::SourceMask> &masks)
{
    news::SourceInfo holder;
    holder.masks = masks;
    return news::writeSourceInfo(holder).value(QLatin1String("masks")).toArray();
}

// Creates the widgets without connecting them, so the ranges and list entries set here store
// nothing. connectMaskPanel() has to follow, as it uses the pointers set here.
QWidget *NewsSourceTab::buildMaskPanel()
{
    auto *panel = new QWidget(this);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *title = new QLabel(tr("가림 (얼굴·이름표·차량 번호)"), panel);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    column->addWidget(title);

    m_maskList = new QListWidget(panel);
    m_maskList->setObjectName(QStringLiteral("newsSourceMasks"));
    m_maskList->setFixedHeight(92);
    column->addWidget(m_maskList);

    auto *buttons = new QHBoxLayout;
    m_addRect = panelButton(tr("+ 사각형"), panel, "newsMaskAddRect");
    m_addEllipse = panelButton(tr("+ 타원"), panel, "newsMaskAddEllipse");
    m_remove = panelButton(tr("삭제"), panel, "newsMaskRemove");
    buttons->addWidget(m_addRect);
    buttons->addWidget(m_addEllipse);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    const auto label = [panel](const QString &text) {
        auto *l = new QLabel(text, panel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    m_maskStyle = new QComboBox(panel);
    m_maskStyle->setObjectName(QStringLiteral("newsMaskStyle"));
    m_maskStyle->addItem(tr("모자이크"), QStringLiteral("mosaic"));
    m_maskStyle->addItem(tr("흐림 (가우시안)"), QStringLiteral("gaussian"));
    m_maskStyle->addItem(tr("단색"), QStringLiteral("solid"));
    m_maskShape = new QComboBox(panel);
    m_maskShape->setObjectName(QStringLiteral("newsMaskShape"));
    // The order counts: reloadMaskPanel() picks the ellipse by index 1, not by its key.
    m_maskShape->addItem(tr("사각형"), QStringLiteral("rect"));
    m_maskShape->addItem(tr("타원"), QStringLiteral("ellipse"));
    grid->addWidget(label(tr("방식")), 0, 0);
    grid->addWidget(m_maskStyle, 0, 1);
    grid->addWidget(m_maskShape, 0, 2);

    m_strength = new QSpinBox(panel);
    m_strength->setObjectName(QStringLiteral("newsMaskStrength"));
    m_strength->setRange(0, 200);
    // Qt shows this text in place of the number at the lowest value, so a strength of 0 reads as
    // the default.
    m_strength->setSpecialValueText(tr("기본"));
    m_strength->setSuffix(QStringLiteral(" px"));
    m_strength->setKeyboardTracking(false);
    m_strength->setToolTip(tr("모자이크 블록 / 흐림 반경 (1080줄 원본 기준). 기본: 모자이크 28, 흐림 24"));
    m_maskEnabled = new QCheckBox(tr("사용"), panel);
    m_maskEnabled->setObjectName(QStringLiteral("newsMaskEnabled"));
    grid->addWidget(label(tr("세기")), 1, 0);
    grid->addWidget(m_strength, 1, 1);
    grid->addWidget(m_maskEnabled, 1, 2);

    auto *place = new QHBoxLayout;
    m_maskX = percentBox(panel, "newsMaskX");
    m_maskY = percentBox(panel, "newsMaskY");
    m_maskW = percentBox(panel, "newsMaskW");
    m_maskH = percentBox(panel, "newsMaskH");
    const std::pair<const char *, QDoubleSpinBox *> boxes[] = {{"X", m_maskX}, {"Y", m_maskY}, {"W", m_maskW}, {"H", m_maskH}};
    for (const auto &[name, box] : boxes) {
        place->addWidget(new QLabel(QLatin1String(name), panel));
        place->addWidget(box);
    }
    place->addStretch(1);
    grid->addLayout(place, 2, 0, 1, 3);

    m_maskName = new QLineEdit(panel);
    m_maskName->setObjectName(QStringLiteral("newsMaskName"));
    m_maskName->setMaxLength(24);
    m_maskName->setPlaceholderText(tr("예: 얼굴"));
    grid->addWidget(label(tr("메모")), 3, 0);
    grid->addWidget(m_maskName, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);

    auto *hint = new QLabel(tr("아래 미리보기에서 끌어서 그립니다: 빈 곳은 새 사각형, 안쪽은 옮기기, Shift는 크기. "
                               "가림은 입력을 따라 모든 화면 구성·오버레이·출력에 나갑니다."),
                            panel);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #6b7480;"));
    column->addWidget(hint);
    column->addStretch(1);
    return panel;
}

// Each editor turns its value into a small change that editSelectedMask() applies to the selected
// mask. That method tests m_loading, so the handlers that go through it need no test of their own;
// the list's handler does.
void NewsSourceTab::connectMaskPanel()
{
    connect(m_maskList, &QListWidget::currentRowChanged, this, [this](int row) {
        // reloadMaskPanel() empties and refills the list, which moves the current row. Without
        // this test those moves would overwrite the selection and start another refresh().
        if (m_loading)
            return;
        m_selectedMask = row;
        refresh();
        if (m_designer)
            m_designer->update();
    });
    connect(m_addRect, &QPushButton::clicked, this, [this] { addMask(0); });
    connect(m_addEllipse, &QPushButton::clicked, this, [this] { addMask(1); });
    connect(m_remove, &QPushButton::clicked, this, &NewsSourceTab::removeSelectedMask);
    // The number comes from the entry's key, not from its index: "mosaic" is the first entry but
    // is stored as 1.
    connect(m_maskStyle, &QComboBox::currentIndexChanged, this, [this] {
        const QString key = m_maskStyle->currentData().toString();
        const int style = key == QLatin1String("gaussian") ? 0 : key == QLatin1String("solid") ? 2 : 1;
        editSelectedMask([style](news::SourceMask &mask) { mask.style = style; });
    });
    connect(m_maskShape, &QComboBox::currentIndexChanged, this, [this] {
        const int shape = m_maskShape->currentData().toString() == QLatin1String("ellipse") ? 1 : 0;
        editSelectedMask([shape](news::SourceMask &mask) { mask.shape = shape; });
    });
    connect(m_strength, &QSpinBox::valueChanged, this, [this](int value) {
        editSelectedMask([value](news::SourceMask &mask) { mask.amount = value; });
    });
    connect(m_maskEnabled, &QCheckBox::toggled, this, [this](bool on) {
        editSelectedMask([on](news::SourceMask &mask) { mask.enabled = on; });
    });
    connect(m_maskName, &QLineEdit::editingFinished, this, [this] {
        const QString name = m_maskName->text();
        editSelectedMask([name](news::SourceMask &mask) { mask.name = name; });
    });
    // A change in one box writes the whole rectangle from all four, as fractions of the picture. X
    // 25, Y 10, W 0 and H 40 store (0.25, 0.10, 0.005, 0.40).
    for (QDoubleSpinBox *box : {m_maskX, m_maskY, m_maskW, m_maskH}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            // Half a percent is the least size the boxes give, so W or H at 0 still stores a mask.
            const QRectF rect(m_maskX->value() / 100.0, m_maskY->value() / 100.0,
                              std::max(m_maskW->value(), 0.5) / 100.0, std::max(m_maskH->value(), 0.5) / 100.0);
            editSelectedMask([rect](news::SourceMask &mask) { mask.rect = rect; });
        });
    }
}

// Must run with m_loading set, as refresh() does: filling the editors emits the same signals as
// the operator's edits, and each would store the masks again.
void NewsSourceTab::reloadMaskPanel(const news::SourceInfo &info)
{
    // The list widget loses its current row here; the selection survives in m_selectedMask and is
    // put back below.
    m_maskList->clear();
    for (int i = 0; i < info.masks.size(); ++i) {
        const news::SourceMask &mask = info.masks.at(i);
        const QString style = mask.style == 0 ? tr("흐림") : mask.style == 2 ? tr("단색") : tr("모자이크");
        const QString shape = mask.shape == 1 ? tr("타원") : tr("사각형");
        QString text = tr("%1. %2 · %3").arg(i + 1).arg(style, shape);
        if (!mask.name.isEmpty())
            text += QStringLiteral(" (%1)").arg(mask.name);
        if (!mask.enabled)
            text += QStringLiteral(" — ") + tr("꺼짐");
        m_maskList->addItem(text);
    }
    const int count = int(info.masks.size());
    // Masks can vanish through a change made elsewhere. With selection 2 and two masks left it
    // becomes 1, and with none left it becomes -1.
    if (m_selectedMask >= count)
        m_selectedMask = count - 1;
    // With masks present one is always selected, so the editors have something to work on.
    if (m_selectedMask < 0 && count > 0)
        m_selectedMask = 0;
    m_maskList->setCurrentRow(m_selectedMask);

    const bool valid = m_selectedMask >= 0 && m_selectedMask < count;
    for (QWidget *editor : std::initializer_list<QWidget *>{m_maskStyle, m_maskShape, m_strength, m_maskEnabled, m_maskX,
                                                           m_maskY, m_maskW, m_maskH, m_maskName, m_remove})
        editor->setEnabled(valid);
    // With no mask the editors keep the values of the last one shown, but they are disabled.
    if (!valid)
        return;
    const news::SourceMask &mask = info.masks.at(m_selectedMask);
    const int style = m_maskStyle->findData(maskStyleKey(mask.style));
    // A key the list lacks gives -1, which would leave the list blank; the first entry is taken
    // instead.
    m_maskStyle->setCurrentIndex(std::max(style, 0));
    m_maskShape->setCurrentIndex(mask.shape == 1 ? 1 : 0);
    // The box holds whole numbers, so 27.6 shows as 28. The rounded value is not written back,
    // because m_loading is set.
    m_strength->setValue(int(std::lround(mask.amount)));
    m_maskEnabled->setChecked(mask.enabled);
    // The boxes round to a tenth of a percent: 0.12345 shows as 12.3. The stored rectangle keeps
    // its precision until one of the four boxes is edited, which then stores all four as shown.
    m_maskX->setValue(mask.rect.x() * 100.0);
    m_maskY->setValue(mask.rect.y() * 100.0);
    m_maskW->setValue(mask.rect.width() * 100.0);
    m_maskH->setValue(mask.rect.height() * 100.0);
    // A reload must not replace a note that is being typed.
    if (!m_maskName->hasFocus())
        m_maskName->setText(mask.name);
}

// Returns a copy, so the callers can change the list freely and nothing counts until storeMasks().
QList<news::SourceMask> NewsSourceTab::storedMasks() const
{
    const InputItem *input = m_engine.findInput(m_inputKey);
    return input ? input->newsGraphics.source.masks : QList<news::SourceMask>();
}

// The whole list goes out even for a change to one mask. Nothing is kept here: the panel shows the
// new list when the engine's change brings a refresh().
void NewsSourceTab::storeMasks(const QList<news::SourceMask> &masks)
{
    sendObject(QJsonObject{{QStringLiteral("masks"), masksToJson(masks)}});
}

void NewsSourceTab::addMask(int shape, const QRectF &rect)
{
    // storedMasks() is empty both for a missing input and for one without masks. The second is a
    // normal start for adding, so the first is ruled out here.
    if (!m_engine.findInput(m_inputKey))
        return;
    QList<news::SourceMask> masks = storedMasks();
    news::SourceMask mask;
    mask.shape = shape;
    // The two buttons pass no rectangle, and the mask then keeps the one a new SourceMask starts
    // with.
    if (!rect.isEmpty())
        mask.rect = rect;
    masks.append(mask);
    // Set before the list is stored, so that the reload caused by storing selects the new mask. If
    // the engine refuses the list, the next reload brings the index back into range.
    m_selectedMask = int(masks.size()) - 1;
    storeMasks(masks);
}

void NewsSourceTab::removeSelectedMask()
{
    QList<news::SourceMask> masks = storedMasks();
    if (m_selectedMask < 0 || m_selectedMask >= masks.size())
        return;
    masks.removeAt(m_selectedMask);
    // The mask that moves up takes over the selection. Deleting index 0 of three leaves 0,
    // deleting index 2 leaves 1, and deleting the only mask leaves -1.
    m_selectedMask = std::min(m_selectedMask, int(masks.size()) - 1);
    storeMasks(masks);
}

// Reads the stored list, lets change alter the selected mask in that copy, and stores the result.
// The other masks go back just as they were read. Without a valid selection nothing is sent.
void NewsSourceTab::editSelectedMask(const std::function<void(news::SourceMask &)> &change)
{
    if (m_loading)
        return;
    QList<news::SourceMask> masks = storedMasks();
    if (m_selectedMask < 0 || m_selectedMask >= masks.size())
        return;
    change(masks[m_selectedMask]);
    storeMasks(masks);
}

// The rectangles are matched to the masks by position alone, so a different count means that the
// list has changed since they were taken. Style, shape, strength and name are kept from the stored
// masks.
void NewsSourceTab::setMaskRects(const QList<QRectF> &rects)
{
    QList<news::SourceMask> masks = storedMasks();
    if (masks.isEmpty() || rects.size() != masks.size())
        return;
    for (int i = 0; i < masks.size(); ++i)
        masks[i].rect = rects.at(i);
    storeMasks(masks);
}

} // namespace kelm::ui

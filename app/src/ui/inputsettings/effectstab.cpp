/*
 * Edits an input's chain of video effects: a list to add, remove, reorder, switch and rename them,
 * beside pages with the selected effect's properties and area. The list row ties it together: row
 * r shows the engine's effects[r], and functions receive it as the number r + 1. User actions
 * become engine calls, and refresh() brings the engine's state back into the widgets. It blocks
 * the list's signals while it does so, and toggleEffect() and setEffectProperty() ignore calls
 * made while loading is set.
 */
#include "ui/inputsettings/effectstab.h"

#include "core/engine.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace kelm::ui {
namespace {

// These numbers are compared with VideoEffect::type, so they must agree with the engine's
// numbering.
enum EffectKind { GaussianBlur = 0, Lut = 1, AlphaMask = 2 };

// Even indexes are X and odd ones Y. The i % 2 tests in buildAreaPage() and refresh(), and the
// order of values in areaValue(), all depend on this.
constexpr std::array<const char *, 4> kAreaProperties{"CropX1", "CropY1", "CropX2", "CropY2"};

// A kind not listed here gives an empty text, so an unnamed effect of such a kind appears as a
// blank row.
QString kindLabel(int kind)
{
    switch (kind) {
    case GaussianBlur:
        return EffectsTab::tr("가우시안 블러");
    case Lut:
        return QStringLiteral("LUT");
    case AlphaMask:
        return EffectsTab::tr("알파 마스크");
    default:
        return QString();
    }
}

// A name the engine gave the effect shows as its kind's label; the user's own names show as they are.
QString effectText(const VideoEffect &effect)
{
    static const QStringList defaults{QStringLiteral("Gaussian Blur"), QStringLiteral("LUT"),
                                      QStringLiteral("Alpha Mask")};
    return effect.name.isEmpty() || defaults.contains(effect.name) ? kindLabel(effect.type) : effect.name;
}

// i must be 0 to 3, in the order of kAreaProperties.
double areaValue(const VideoEffect &effect, int i)
{
    const std::array<double, 4> values{effect.cropX1, effect.cropY1, effect.cropX2, effect.cropY2};
    return values[size_t(i)];
}

QPushButton *squareButton(const QString &text, int side, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedSize(side, side);
    button->setAutoDefault(false);
    return button;
}

} // namespace

EffectsTab::EffectsTab(Engine *engine, const QUuid &inputKey, QWidget *parent) : VideoTab(engine, inputKey, parent)
{
    makeDarkTab(this, QStringLiteral("QTabWidget::pane { border: 1px solid #30363d; }QTabBar::tab { background: "
                                     "#2b3036; color: #e8eaed; padding: 4px 14px; }QTabBar::tab:selected { "
                                     "background: %1; }")
                          .arg(QColor(113, 50, 245).name()));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 28, 12, 8);
    auto *left = new QGridLayout;
    m_list = new QListWidget(this);
    m_list->setFixedSize(470, 180);
    m_list->setToolTip(tr("위에서 아래 순서로 처리합니다. 눈(체크) = 켜기/끄기, 두 번 누르면 이름 바꾸기"));
    left->addWidget(m_list, 0, 0, 3, 1);
    m_up = squareButton(QStringLiteral("▲"), 30, this);
    m_down = squareButton(QStringLiteral("▼"), 30, this);
    left->addWidget(m_up, 0, 1, Qt::AlignBottom);
    left->addWidget(m_down, 1, 1, Qt::AlignTop);
    auto *addRow = new QHBoxLayout;
    const QString bigSign = QStringLiteral("font-size: 18px; font-weight: bold; padding: 0;");
    auto *add = squareButton(QStringLiteral("+"), 34, this);
    add->setToolTip(tr("효과 추가"));
    add->setStyleSheet(bigSign);
    m_remove = squareButton(QStringLiteral("-"), 34, this);
    m_remove->setToolTip(tr("고른 효과 지우기"));
    m_remove->setStyleSheet(bigSign);
    addRow->addWidget(add);
    addRow->addWidget(m_remove);
    addRow->addStretch(1);
    left->addLayout(addRow, 3, 0);
    left->setRowStretch(4, 1);
    layout->addLayout(left);
    layout->addSpacing(12);
    m_pages = new QTabWidget(this);
    m_pages->addTab(buildPropertiesPage(), tr("속성"));
    m_pages->addTab(buildAreaPage(), tr("적용 영역"));
    layout->addWidget(m_pages, 1);

    // The menu is a child of the add button and is deleted with it. popup() returns at once, and
    // the chosen action calls addEffect() later.
    auto *menu = new QMenu(add);
    menu->addAction(tr("가우시안 블러"), this, [this] { addEffect(QStringLiteral("GaussianBlur")); });
    menu->addAction(QStringLiteral("LUT"), this, [this] { addEffect(QStringLiteral("LUT")); });
    menu->addAction(tr("알파 마스크"), this, [this] { addEffect(QStringLiteral("AlphaMask")); });
    connect(add, &QPushButton::clicked, this, [add, menu] { menu->popup(add->mapToGlobal(add->rect().bottomLeft())); });
    connect(m_remove, &QPushButton::clicked, this, &EffectsTab::removeEffect);
    connect(m_up, &QPushButton::clicked, this, &EffectsTab::moveEffectUp);
    connect(m_down, &QPushButton::clicked, this, &EffectsTab::moveEffectDown);
    // itemChanged is raised for a changed text as well as for a changed check mark, and also when
    // code makes the change, which is why refresh() blocks the list's signals.
    connect(m_list, &QListWidget::itemChanged, this, &EffectsTab::toggleEffect);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &EffectsTab::renameEffect);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] {
        if (!loading)
            reload(); // the property pages show the newly selected effect
    });
}

EffectsTab::~EffectsTab()
{
    silenceEditBoxes();
}

// The strength and file controls each sit in a row widget of their own, so refresh() can hide a
// whole row by kind: a blur shows only the strength, an alpha mask only the file, a LUT both. The
// page has no parent here; addTab() takes ownership of it.
QWidget *EffectsTab::buildPropertiesPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    m_strengthRow = new QWidget(page);
    auto *strength = new QHBoxLayout(m_strengthRow);
    strength->setContentsMargins(0, 0, 0, 0);
    strength->addWidget(new QLabel(tr("강도"), m_strengthRow));
    m_strength = new ValueSlider(0, 1, 2, m_strengthRow);
    m_strength->setObjectName(QStringLiteral("Strength"));
    strength->addWidget(m_strength, 1);
    auto *reset = new QPushButton(tr("초기화"), m_strengthRow);
    reset->setAutoDefault(false);
    strength->addWidget(reset);
    m_fileRow = new QWidget(page);
    auto *file = new QHBoxLayout(m_fileRow);
    file->setContentsMargins(0, 0, 0, 0);
    file->addWidget(new QLabel(tr("파일"), m_fileRow));
    m_fileName = new QLabel(m_fileRow);
    m_fileName->setMinimumWidth(200);
    file->addWidget(m_fileName, 1);
    auto *browse = new QPushButton(tr("찾아보기..."), m_fileRow);
    browse->setAutoDefault(false);
    file->addWidget(browse);
    auto *warning = new QLabel(
        tr("블러는 다른 설정을 바꿀 때 잠깐 풀릴 수 있으니 얼굴 등 민감한 부분을 가리는 데 믿지 마세요."), page);
    warning->setWordWrap(true);
    warning->setStyleSheet(QStringLiteral("color: #8d959e;"));
    layout->addWidget(m_strengthRow);
    layout->addWidget(m_fileRow);
    layout->addWidget(warning);
    layout->addStretch(1);
    connect(m_strength, &ValueSlider::valueEdited, this,
            [this](double v) { setEffectProperty(QStringLiteral("Strength"), QString::number(v, 'g', 6)); });
    connect(reset, &QPushButton::clicked, this, &EffectsTab::resetStrength);
    connect(browse, &QPushButton::clicked, this, &EffectsTab::browseEffectFile);
    return page;
}

// The sliders work in output pixels, but the effect stores fractions of the output size. With an
// output 1920 wide, CropX1 at 480 is sent as 480 / 1920 = 0.25, and refresh() multiplies it back
// to 480.
QWidget *EffectsTab::buildAreaPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const QSize output = engine->settings().displayOutputSize;
    for (int i = 0; i < 4; ++i) {
        const QString name = QLatin1String(kAreaProperties[size_t(i)]).mid(4); // "X1" ...
        grid->addWidget(new QLabel(name, page), i, 0);
        auto *slider = new ValueSlider(0, i % 2 == 0 ? output.width() : output.height(), 0, page);
        slider->setObjectName(QLatin1String(kAreaProperties[size_t(i)]));
        grid->addWidget(slider, i, 1);
        const QString property = QLatin1String(kAreaProperties[size_t(i)]);
        connect(slider, &ValueSlider::valueEdited, this, [this, slider, property](double v) {
            // Eight significant digits are enough for the round trip: 481 / 1920 is sent as
            // 0.25052083, which times 1920 differs from 481 by less than 0.00001.
            setEffectProperty(property, QString::number(v / slider->maximum(), 'g', 8));
        });
        m_area[size_t(i)] = slider;
    }
    grid->setRowStretch(4, 1);
    return page;
}

// The row is checked against the engine's list, since the widget may lag behind it until the next
// refresh(). The pointer leads into that list, so it must not be kept across a call that can
// change the effects.
const VideoEffect *EffectsTab::selectedEffect() const
{
    const InputItem *input = engine->findInput(inputKey);
    const int row = m_list->currentRow();
    return input && row >= 0 && row < input->video.effects.size() ? &input->video.effects[row] : nullptr;
}

// Existing list items are reused and only surplus ones are deleted from the end, so the selection
// stays on the same row number. The input must still exist in the engine when this is called.
void EffectsTab::refresh()
{
    const QList<VideoEffect> &effects = engine->findInput(inputKey)->video.effects;
    int row = m_list->currentRow();
    // Without the block, setCheckState() and setText() would reach toggleEffect(), and
    // setCurrentRow() would ask for another reload from inside this one.
    const bool blocked = m_list->blockSignals(true);
    while (m_list->count() > effects.size())
        delete m_list->takeItem(m_list->count() - 1);
    for (int i = 0; i < effects.size(); ++i) {
        // item(i) is null past the end of the list. A new item created with m_list as its parent
        // appends itself, so it lands on row i.
        QListWidgetItem *item = m_list->item(i);
        if (!item)
            item = new QListWidgetItem(m_list);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setText(effectText(effects[i]));
        item->setCheckState(effects[i].enabled ? Qt::Checked : Qt::Unchecked);
    }
    if (row < 0 && !effects.isEmpty())
        row = 0;
    // Keeps the selection inside the list after a removal: if row 2 was selected and two effects
    // remain, min(2, 1) selects row 1. With no effects left the result is -1, which leads to the
    // disabled state below.
    row = std::min(row, int(effects.size()) - 1);
    m_list->setCurrentRow(row);
    m_list->blockSignals(blocked);

    if (row < 0) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_pages, m_remove, m_up, m_down})
            w->setEnabled(false);
        m_fileName->clear();
        return;
    }
    const VideoEffect &effect = effects[row];
    m_pages->setEnabled(true);
    m_remove->setEnabled(true);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row < effects.size() - 1);
    m_strengthRow->setVisible(effect.type != AlphaMask);
    m_fileRow->setVisible(effect.type != GaussianBlur);
    if (!m_strength->isInteracting())
        m_strength->setValue(effect.strength);
    m_fileName->setText(effect.file.isEmpty() ? tr("없음") : QFileInfo(effect.file).fileName());
    m_fileName->setToolTip(effect.file);
    const QSize output = engine->settings().displayOutputSize;
    for (int i = 0; i < 4; ++i) {
        // As with the strength, a slider in use is not overwritten, so a refresh caused by its own
        // edit cannot disturb the drag.
        if (!m_area[size_t(i)]->isInteracting())
            m_area[size_t(i)]->setValue((i % 2 == 0 ? output.width() : output.height()) * areaValue(effect, i));
    }
}

// Sends one property of the selected effect, with the row counted from 1: a strength of 0.5 on the
// first row becomes "1,Strength,0.5". Nothing is sent while loading, or when no row is selected.
void EffectsTab::setEffectProperty(const QString &property, const QString &value)
{
    if (loading || m_list->currentRow() < 0)
        return;
    runFunction(QStringLiteral("SetInputEffect"),
                QStringLiteral("%1,%2,%3").arg(m_list->currentRow() + 1).arg(property, value));
}

// reload() has to come first, so that the new effect has a row to select. Taking the last row
// relies on the engine adding effects at the end of the chain.
void EffectsTab::addEffect(const QString &kind)
{
    if (!runFunction(QStringLiteral("AddInputEffect"), kind).ok)
        return;
    reload();
    m_list->setCurrentRow(m_list->count() - 1);
}

void EffectsTab::removeEffect()
{
    if (m_list->currentRow() >= 0)
        runFunction(QStringLiteral("RemoveInputEffect"), QString::number(m_list->currentRow() + 1));
}

// After a successful move the selection follows the effect: from row 2 it sends "3,Up" and then
// selects row 1, so repeated clicks keep moving the same effect. A refused move leaves the
// selection where it was.
void EffectsTab::moveEffectUp()
{
    const int row = m_list->currentRow();
    if (row >= 1 && runFunction(QStringLiteral("MoveInputEffect"), QStringLiteral("%1,Up").arg(row + 1)).ok)
        m_list->setCurrentRow(row - 1);
}

void EffectsTab::moveEffectDown()
{
    const int row = m_list->currentRow();
    // The last row has nowhere to go, and the && keeps the function from being called for it.
    if (row >= 0 && row < m_list->count() - 1
        && runFunction(QStringLiteral("MoveInputEffect"), QStringLiteral("%1,Down").arg(row + 1)).ok)
        m_list->setCurrentRow(row + 1);
}

// The default depends on the kind: a blur goes back to 0.1, the others to full strength, 1.
void EffectsTab::resetStrength()
{
    if (const VideoEffect *effect = selectedEffect())
        setEffectProperty(QStringLiteral("Strength"),
                          effect->type == GaussianBlur ? QStringLiteral("0.1") : QStringLiteral("1"));
}

// The effect pointer is used only before the file dialog opens, to choose the filter and the
// starting folder. Afterwards setEffectProperty() works from the current row. A cancelled dialog
// returns an empty path and changes nothing.
void EffectsTab::browseEffectFile()
{
    const VideoEffect *effect = selectedEffect();
    if (!effect)
        return;
    const QString filter = effect->type == Lut ? tr("LUT (*.cube *.png)") : tr("PNG 마스크 (*.png)");
    const QString folder = effect->file.isEmpty() ? QString() : QFileInfo(effect->file).absolutePath();
    const QString path = QFileDialog::getOpenFileName(this, tr("파일 고르기"), folder, filter);
    if (!path.isEmpty())
        setEffectProperty(QStringLiteral("File"), path);
}

// Uses the clicked item's row and not the current one, because a check mark can be changed on a
// row that is not selected.
void EffectsTab::toggleEffect(QListWidgetItem *item)
{
    if (loading)
        return;
    runFunction(QStringLiteral("SetInputEffect"),
                QStringLiteral("%1,Enabled,%2").arg(m_list->row(item) + 1).arg(trueFalse(item->checkState() == Qt::Checked)));
}

// Cancelling, or entering only spaces, leaves the name as it is.
void EffectsTab::renameEffect(QListWidgetItem *item)
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("효과 이름"), tr("이름"), QLineEdit::Normal, item->text(), &ok)
                             .trimmed();
    if (ok && !name.isEmpty())
        runFunction(QStringLiteral("SetInputEffect"), QStringLiteral("%1,Name,%2").arg(m_list->row(item) + 1).arg(name));
}

} // namespace kelm::ui

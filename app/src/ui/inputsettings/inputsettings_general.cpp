// The "일반" page of the input settings window: name, aspect ratio, category, flags, click and
// GO actions and a few facts about the source. Every control but the name sends at once.
#include "ui/inputsettings/inputsettingsdialog.h"

#include "core/engine.h"
#include "core/namelimits.h"
#include "core/vocabulary.h"
#include "render/mediacache.h"
#include "ui/audio/audiosettingswindow.h"
#include "ui/callenginefunction.h"
#include "ui/inputbar/categories.h"
#include "ui/inputsettings/inputsettingshooks.h"
#include "ui/notavailable.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <functional>

namespace kelm::ui {

// One category choice of the general page: a coloured square, slashed for "no category".
class CategorySwatch : public QWidget
{
public:
    // The callback is called without a check, so it must not be empty; it receives the category
    // number the swatch stands for.
    CategorySwatch(QWidget *parent, int category, std::function<void(int)> onClick)
        : QWidget(parent), m_category(category), m_onClick(std::move(onClick))
    {
        setFixedSize(24, 24);
        setCursor(Qt::PointingHandCursor);
        updateToolTip();
    }

    int category() const { return m_category; }
    // Set from refreshGeneral(), which calls update() afterwards; changing it alone does not
    // repaint.
    bool selected = false;

    // Category names can change while the window is open, so this is also called from
    // refreshCategoryNames().
    void updateToolTip()
    {
        setToolTip(m_category == 0 ? InputSettingsDialog::tr("카테고리 없음") : Categories::name(m_category));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // In the 24 pixel widget this leaves 3 pixels on each side, an 18 pixel square, with the
        // frame drawn in that margin.
        const QRect inner = rect().adjusted(3, 3, -3, -3);
        painter.fillRect(inner, m_category == 0 ? QColor(42, 47, 54) : categoryColour(m_category));
        if (m_category == 0) {
            painter.setRenderHint(QPainter::Antialiasing, true);
            QPen slash(QColor(141, 149, 158), 1.4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            painter.setPen(slash);
            painter.drawLine(QPointF(inner.left() + 2, inner.bottom() - 1), QPointF(inner.right() - 1, inner.top() + 2));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        painter.setPen(selected ? QPen(QColor(29, 33, 38), 2) : QPen(QColor(195, 200, 206), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    // Acts on the press of whichever mouse button. The swatch does not mark itself: the frame
    // moves when refreshGeneral() reads the input's new category.
    void mousePressEvent(QMouseEvent *) override { m_onClick(m_category); }

private:
    int m_category;
    std::function<void(int)> m_onClick;
};

namespace {

// Ties a check box to the property name sent when it is toggled and to the InputItem member it is
// filled from.
struct InputFlagRow
{
    const char *label;
    const char *property;
    bool InputItem::*field;
};

// The index in this table is also the index in inputFlagGridRows and in m_flags, so a new flag
// needs a grid row at the same position. The translation context must stay that of
// InputSettingsDialog, where tr(row.label) looks the texts up.
const InputFlagRow inputFlagRows[] = {
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "디인터레이스 혼합"), "DeinterlaceBlend", &InputItem::deinterlaceBlend},
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "선명하게"), "Sharpen", &InputItem::sharpen},
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "좌우 반전"), "Mirror", &InputItem::mirror},
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "레이어 하나로 합치기"), "FlattenLayers", &InputItem::flattenLayers},
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "오디오 자동 믹스"), "AudioAuto", &InputItem::audioAuto},
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "전환할 때 자동 재생"), "AutoPlay", &InputItem::autoPlay},
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "전환할 때 처음부터 재생"), "AutoRestart", &InputItem::autoRestart},
    {QT_TRANSLATE_NOOP("kelm::ui::InputSettingsDialog", "전환 뒤 자동 일시정지"), "AutoPause", &InputItem::autoPause},
};
// Grid rows of the eight check boxes; rows 3 and 8 are gaps.
const int inputFlagGridRows[] = {4, 5, 6, 7, 9, 10, 11, 12};

// 1920 by 1080 gives "1920x1080"; an invalid size or one with a zero side gives "-".
QString sizeText(QSize size)
{
    return size.isValid() && !size.isEmpty() ? QStringLiteral("%1x%2").arg(size.width()).arg(size.height())
                                              : QStringLiteral("-");
}

} // namespace

// Builds the controls without the input's values, which refreshGeneral() puts in later. Controls
// that are filled again there are kept in members; the buttons and plain labels are not.
QWidget *InputSettingsDialog::pageGeneral()
{
    auto *page = new QWidget;
    // The same height as kSettingsPageHeight, to which the dialog fixes the page stack.
    page->setFixedHeight(310);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(13, 1);
    const auto leftLabel = [&](int row, const QString &text, Qt::Alignment extra = {}) {
        grid->addWidget(new QLabel(text, page), row, 0, Qt::AlignRight | extra);
    };
    // Returns the empty value label on the right, for refreshGeneral() to fill.
    const auto infoRow = [&](int row, const QString &text) {
        grid->addWidget(new QLabel(text, page), row, 3, Qt::AlignRight);
        auto *value = new QLabel(page);
        value->setMinimumWidth(180);
        grid->addWidget(value, row, 4);
        return value;
    };

    leftLabel(0, tr("이름"));
    m_name = new QLineEdit(page);
    m_name->setObjectName(QStringLiteral("inputSettingsName"));
    m_name->setMaxLength(kMaxNameLength);
    m_name->setToolTip(tr("창을 닫을 때 적용됩니다"));
    grid->addWidget(m_name, 0, 1);

    auto *actions = new QHBoxLayout;
    actions->addWidget(new QLabel(tr("마우스 클릭 동작"), page));
    m_clickAction = new QComboBox(page);
    m_clickAction->setObjectName(QStringLiteral("inputSettingsClickAction"));
    m_clickAction->addItems(clickActionNames());
    actions->addWidget(m_clickAction);
    actions->addSpacing(16);
    actions->addWidget(new QLabel(tr("GO 동작"), page));
    m_goAction = new QComboBox(page);
    m_goAction->setObjectName(QStringLiteral("inputSettingsGoAction"));
    m_goAction->addItems(goActionNames());
    actions->addWidget(m_goAction);
    auto *pencil = new QPushButton(QStringLiteral("\u270e"), page);
    pencil->setObjectName(QStringLiteral("inputSettingsGoShortcut"));
    pencil->setFixedWidth(26);
    markNotAvailable(pencil, tr("GO 동작 단축키 지정"));
    actions->addWidget(pencil);
    actions->addStretch();
    grid->addLayout(actions, 0, 3, 1, 2);

    leftLabel(1, tr("화면 비율"));
    m_aspect = new QComboBox(page);
    m_aspect->setObjectName(QStringLiteral("inputSettingsAspect"));
    m_aspect->addItems({QStringLiteral("Normal"), QStringLiteral("Widescreen"), QStringLiteral("Anamorphic"),
                        QStringLiteral("Source")});
    m_aspect->setToolTip(tr("Normal = 4:3, Widescreen·Anamorphic = 16:9로 보여 줍니다. Source = 원본 비율"));
    grid->addWidget(m_aspect, 1, 1);
    m_sourceAspect = infoRow(1, tr("원본 화면 비율"));

    leftLabel(2, tr("카테고리"), Qt::AlignTop);
    auto *swatchRow = new QHBoxLayout;
    // Puts "no category" first wherever the display order has it, and adds it if it is missing: 3,
    // 0, 1 becomes 0, 3, 1.
    QList<int> order = Categories::displayOrder();
    order.removeAll(0);
    order.prepend(0);
    for (int category : order) {
        auto *swatch = new CategorySwatch(page, category, [this](int chosen) {
            setInputProperty(QStringLiteral("Category"), QString::number(chosen));
        });
        m_swatches << swatch;
        swatchRow->addWidget(swatch);
    }
    swatchRow->addSpacing(6);
    m_categoryName = new QLabel(page);
    m_categoryName->setObjectName(QStringLiteral("categoryName"));
    swatchRow->addWidget(m_categoryName);
    swatchRow->addStretch();
    grid->addLayout(swatchRow, 2, 1);
    grid->setRowMinimumHeight(3, 10);
    grid->setRowMinimumHeight(8, 6);

    for (size_t i = 0; i < std::size(inputFlagRows); ++i) {
        const InputFlagRow &row = inputFlagRows[i];
        auto *box = new QCheckBox(tr(row.label), page);
        box->setObjectName(QLatin1String("inputSettings") + QLatin1String(row.property));
        if (row.field == &InputItem::flattenLayers)
            box->setToolTip(tr("저장되지만 이 버전에서는 그림에 반영되지 않습니다."));
        grid->addWidget(box, inputFlagGridRows[i], 1);
        m_flags << box;
        // A copy for the lambda, which outlives this loop.
        const QString property = QLatin1String(row.property);
        // toggled also fires when refreshGeneral() calls setChecked(); the loading flag in
        // setInputProperty() keeps that from being sent back to the engine.
        connect(box, &QCheckBox::toggled, this, [this, property](bool on) {
            setInputProperty(property, on ? QStringLiteral("True") : QStringLiteral("False"));
        });
    }
    m_resolution = infoRow(4, tr("해상도"));
    m_frameRate = infoRow(5, tr("프레임 속도"));
    m_deinterlacing = infoRow(6, tr("디인터레이싱"));

    // The input may be gone already, which leaves the audio button disabled. The button's state is
    // decided here, when the page is built.
    const InputItem *input = m_engine.findInput(m_key);
    auto *audio = new QPushButton(tr("오디오 설정"), page);
    audio->setObjectName(QStringLiteral("inputSettingsAudio"));
    audio->setToolTip(tr("입력 오디오 설정 창(게인·EQ·압축기·버스)"));
    audio->setMinimumHeight(30);
    audio->setEnabled(input && input->hasAudio);
    grid->addWidget(audio, 7, 4, 2, 1);
    auto *virtualInput = new QPushButton(tr("가상 입력 만들기"), page);
    virtualInput->setObjectName(QStringLiteral("inputSettingsVirtual"));
    virtualInput->setToolTip(tr("이 입력의 소스와 설정(레이어·색·위치)을 그대로 가진 새 입력을 만듭니다"));
    virtualInput->setMinimumHeight(30);
    grid->addWidget(virtualInput, 9, 4, 2, 1);

    // Connected after the items were added, because the first item added to an empty box becomes
    // current and emits currentTextChanged, which could be sent as a change the operator did not
    // make.
    connect(m_aspect, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { setInputProperty(QStringLiteral("AspectRatio"), text); });
    connect(m_clickAction, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { setInputProperty(QStringLiteral("ClickAction"), text); });
    connect(m_goAction, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { setInputProperty(QStringLiteral("GoAction"), text); });
    connect(audio, &QPushButton::clicked, this, [this] {
        // A hook that has been set replaces the built-in audio window. It is looked up at the
        // click, so one set after this page was built still counts.
        if (inputSettingsHooks().openAudioSettings)
            inputSettingsHooks().openAudioSettings(m_engine, m_key, parentWidget());
        else
            showAudioSettings(m_engine, m_key, window());
    });
    connect(virtualInput, &QPushButton::clicked, this, [this] {
        m_engine.executeFunction(QStringLiteral("CreateVirtualInput"), m_key.toString(QUuid::WithoutBraces),
                                 QString(), QString(), QString(), QString(), OriginUser);
    });
    return page;
}

// Sends one property as a single "name,value" argument, such as "Mirror,True" or "Category,3".
// While refresh() fills the controls their change signals arrive here too; without the loading
// check, showing an input would write its values back.
void InputSettingsDialog::setInputProperty(const QString &name, const QString &value)
{
    if (m_loading)
        return;
    callEngineFunction(m_engine, QStringLiteral("SetInputProperty"), m_key.toString(QUuid::WithoutBraces),
                       name + QLatin1Char(',') + value);
}

// Called from both done() and closeEvent(), which can run one after the other for the same
// closing; the comparison with the title keeps an unchanged name from being sent. A name of
// nothing but spaces is dropped and the old one stays, and a removed input is ignored.
void InputSettingsDialog::applyName()
{
    const QString name = m_name->text().trimmed();
    const InputItem *input = m_engine.findInput(m_key);
    if (!input || name.isEmpty() || name == input->title)
        return;
    callEngineFunction(m_engine, QStringLiteral("SetInputName"), m_key.toString(QUuid::WithoutBraces), name);
}

// The tooltips are set here because refresh() repaints the swatches and sets the name label but
// leaves the tooltips alone.
void InputSettingsDialog::refreshCategoryNames()
{
    for (CategorySwatch *swatch : std::as_const(m_swatches))
        swatch->updateToolTip();
    refresh();
}

// Step of refresh(), under the loading flag.
void InputSettingsDialog::refreshGeneral()
{
    // refresh() has found the input just before; called by itself for a removed input this would
    // dereference null.
    const InputItem &input = *m_engine.findInput(m_key);
    // Leaves a name being typed alone. The modified flag stays set after the field loses focus, so
    // an edit waiting for applyName() is not overwritten when the inputs change.
    if (!m_name->hasFocus() && !m_name->isModified())
        m_name->setText(input.title);
    // setCurrentText() on a box that is not editable ignores a text it does not list and leaves
    // the old choice.
    m_aspect->setCurrentText(input.aspectRatio);
    for (CategorySwatch *swatch : std::as_const(m_swatches)) {
        swatch->selected = swatch->category() == input.category;
        swatch->update();
    }
    m_categoryName->setText(input.category < 1 ? tr("카테고리 없음") : Categories::name(input.category));
    for (size_t i = 0; i < std::size(inputFlagRows); ++i)
        m_flags.at(qsizetype(i))->setChecked(input.*(inputFlagRows[i].field));
    m_clickAction->setCurrentText(input.clickAction);
    m_goAction->setCurrentText(input.goAction);
    m_sourceAspect->setText(m_engine.settings().displayAspect);

    const int kind = input.type;
    // These kinds are shown with the output size, or "-" without a media cache. For an image the
    // size is read from its file at each refresh, and kinds not handled below show "-".
    const bool generated = kind == InputKind::Blank || kind == InputKind::Colour || kind == InputKind::Graphic;
    if (generated)
        m_resolution->setText(m_cache ? sizeText(m_cache->outputSize()) : QStringLiteral("-"));
    else if (kind == InputKind::Image)
        m_resolution->setText(sizeText(QImageReader(input.file).size()));
    else if (kind == InputKind::Capture)
        m_resolution->setText(sizeText(input.size));
    else
        m_resolution->setText(QStringLiteral("-"));

    if (generated || kind == InputKind::Image) {
        // Takes what follows the first 'p' of the format label: for "1080p29.97" the 'p' is at 4,
        // mid(5) is "29.97" and the text becomes "29.97p". A label without 'p' gives "-".
        const QString label = m_engine.settings().videoFormatLabel();
        const int p = int(label.indexOf(QLatin1Char('p')));
        m_frameRate->setText(p >= 0 ? label.mid(p + 1) + QLatin1Char('p') : QStringLiteral("-"));
    } else if (kind == InputKind::Capture && input.fps > 0) {
        // Six significant digits without trailing zeros: 29.97003 shows as "29.97p" and 60 as
        // "60p".
        m_frameRate->setText(QString::number(input.fps, 'g', 6) + QLatin1Char('p'));
    } else {
        m_frameRate->setText(QStringLiteral("-"));
    }
    m_deinterlacing->setText(QStringLiteral("None"));
}

} // namespace kelm::ui

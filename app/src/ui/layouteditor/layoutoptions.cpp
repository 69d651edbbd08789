/*
 * Turns each control's signal into an engine function and fills the controls back from the stored
 * layout. A signal goes to runFunction or runDirect, which calls the engine and then, except for
 * the size guides, calls refresh to show what the layout now holds. m_updating is set during the
 * call and during the refill, so signals caused by the refill are dropped instead of being run as
 * edits. Construction has a fixed order: the controls are created, placed in one of two
 * arrangements, connected, and then filled by the first refresh.
 */
#include "ui/layouteditor/layoutoptions.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "layouts/layoutpresets.h"
#include "layouts/layoutsmodule.h"
#include "layouts/layoutstylechoices.h"
#include "news/layoutkeys.h"
#include "news/newsmodule.h"
#include "ui/callenginefunction.h"
#include "ui/layouteditor/layoutui.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

namespace kelm::ui {
namespace {

// Values compared with the layout's backgroundType and style. They are not positions in
// kBackgrounds: solid is 4 here but row 3 there, so the combo box is always selected by key, not
// by number.
constexpr int kSolidBackground = 4, kStudioBackground = 3, kGraphicBackground = 1, kMarginsStyle = 2;

// One combo box row: the untranslated source text and the key that is stored as item data and sent
// to the engine.
struct Item
{
    const char *text;
    const char *data;
};

const Item kBackgrounds[] = {
    {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "그래픽"), "graphic"}, {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "흐림 (자료 화면)"), "blur"}, {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "스튜디오 (입력)"), "studio"},
    {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "단색 (틈 색)"), "solid"}, {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "없음"), "none"},
};
const Item kTagRules[] = {
    {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "자동 (여럿 계속, 한 명 8초)"), "auto"}, {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "계속"), "always"}, {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "8초만"), "timed"},
};
const Item kFramings[] = {
    {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "MCU (기본)"), "MCU"}, {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "MS (넓게)"), "MS"}, {QT_TRANSLATE_NOOP("kelm::ui::LayoutOptions", "CU (가깝게)"), "CU"},
};
constexpr int kGaps[] = {0, 4, 8, 16};

// The context must equal the one in the QT_TRANSLATE_NOOP entries, or the lookup finds no
// translation and returns the source text.
QString optionsText(const char *text)
{
    return QCoreApplication::translate("kelm::ui::LayoutOptions", text);
}

template <size_t N>
void addItems(QComboBox *combo, const Item (&items)[N])
{
    for (const Item &item : items)
        combo->addItem(optionsText(item.text), QString::fromLatin1(item.data));
}

// findData gives -1 for a value that is not in the list, which would leave the box blank, so the
// first row is shown instead. A stored gap of 10, for example, shows as 0 px while the layout
// keeps its 10.
void selectDataOrFirst(QComboBox *combo, const QVariant &value)
{
    combo->setCurrentIndex(std::max(combo->findData(value), 0));
}

// Wraps a single option as compact JSON, so a change of the divider sends {"divider":true} and
// names no other option.
QString oneKeyJson(const QString &key, const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{key, value}}).toJson(QJsonDocument::Compact));
}

QPixmap colourSwatch(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(QColor(255, 255, 255, 120));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 14 x 14 is
    // cut to 13 x 13 to keep the right and bottom edges inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

} // namespace

LayoutOptions::LayoutOptions(Engine &engine, const QUuid &inputKey, bool compact, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_inputKey(inputKey)
{
    buildControls(compact);
    if (compact)
        arrangeCompact();
    else
        arrangeFull();
    // Connected only after the combo boxes have their fixed rows: the first row added moves the
    // index from -1 to 0 and emits currentIndexChanged, which would otherwise run a function.
    connectControls();
    refresh();
}

void LayoutOptions::buildControls(bool compact)
{
    m_background = new QComboBox(this);
    m_background->setObjectName(QStringLiteral("layoutBackground"));
    addItems(m_background, kBackgrounds);

    m_backgroundColour = new QToolButton(this);
    m_backgroundColour->setObjectName(QStringLiteral("layoutBackgroundColour"));
    m_backgroundColour->setPopupMode(QToolButton::InstantPopup);
    m_backgroundColour->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    m_backgroundColour->setToolButtonStyle(compact ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    auto *colourMenu = new QMenu(m_backgroundColour);
    connect(colourMenu->addAction(tr("색 고르기...")), &QAction::triggered, this, &LayoutOptions::chooseColour);
    connect(colourMenu->addAction(tr("테마 색으로")), &QAction::triggered, this,
            [this] { runFunction(QStringLiteral("LayoutBackgroundColour"), QStringLiteral("theme")); });
    m_backgroundColour->setMenu(colourMenu);

    // In the compact form the colour button stays out of this row; arrangeCompact puts it beside
    // the background label.
    m_backgroundRow = new QWidget(this);
    auto *row = new QHBoxLayout(m_backgroundRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(m_background, 1);
    if (!compact)
        row->addWidget(m_backgroundColour);

    m_studio = new QComboBox(this);
    m_studio->setObjectName(QStringLiteral("layoutStudio"));
    m_styleShown = new QLabel(this);
    m_styleShown->setObjectName(QStringLiteral("layoutStyleShown"));
    m_styleShown->setToolTip(compact ? tr("상자 모양은 위 템플릿 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다")
                                     : tr("상자 모양은 프리셋 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다"));
    m_gap = new QComboBox(this);
    m_gap->setObjectName(QStringLiteral("layoutGap"));
    for (const int gap : kGaps)
        m_gap->addItem(tr("%1 px").arg(gap), gap);
    m_fixedGap = new QLabel(this);
    m_fixedGap->setObjectName(QStringLiteral("layoutFixedGap"));
    m_fixedGap->setToolTip(tr("위아래 여백은 상자 두 개면 2 px, 셋·넷이면 4 px로 정해져 있습니다"));
    // The order of adding sets the page numbers that refresh uses: 0 is the choice of gap, 1 the
    // fixed text.
    m_gapStack = new QStackedWidget(this);
    m_gapStack->addWidget(m_gap);
    m_gapStack->addWidget(m_fixedGap);
    m_gapStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_nameTags = new QCheckBox(tr("이름표 보이기"), this);
    m_nameTags->setObjectName(QStringLiteral("layoutNameTags"));
    m_tagRule = new QComboBox(this);
    m_tagRule->setObjectName(QStringLiteral("layoutTagRule"));
    addItems(m_tagRule, kTagRules);
    m_framing = new QComboBox(this);
    m_framing->setObjectName(QStringLiteral("layoutFraming"));
    addItems(m_framing, kFramings);
    m_divider = new QCheckBox(tr("틈에 구분선"), this);
    m_divider->setObjectName(QStringLiteral("layoutDivider"));
    m_duration = new QSpinBox(this);
    m_duration->setObjectName(QStringLiteral("layoutDuration"));
    // The spin box clamps to this range, so a stored duration of 4000 would show as 3000.
    m_duration->setRange(0, 3000);
    m_duration->setSingleStep(100);
    m_duration->setSuffix(QStringLiteral(" ms"));
    m_guides = new QCheckBox(tr("미리보기에 인물 크기 안내선"), this);
    m_guides->setObjectName(QStringLiteral("layoutGuides"));
}

void LayoutOptions::arrangeFull()
{
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(tr("배경"), m_backgroundRow);
    form->addRow(tr("스튜디오 입력"), m_studio);
    form->addRow(tr("상자 모양"), m_styleShown);
    form->addRow(tr("틈"), m_gapStack);
    form->addRow(m_nameTags);
    form->addRow(tr("이름표 규칙"), m_tagRule);
    form->addRow(tr("인물 크기"), m_framing);
    form->addRow(m_divider);
    form->addRow(tr("전환 시간"), m_duration);
    form->addRow(m_guides);
}

void LayoutOptions::arrangeCompact()
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    auto *labelRow = new QWidget(this);
    auto *labelBox = new QHBoxLayout(labelRow);
    labelBox->setContentsMargins(0, 0, 0, 0);
    labelBox->setSpacing(4);
    labelBox->addWidget(new QLabel(tr("배경"), labelRow));
    labelBox->addWidget(m_backgroundColour);
    labelBox->addStretch();
    grid->addWidget(labelRow, 0, 0);
    grid->addWidget(m_backgroundRow, 0, 1);
    grid->addWidget(new QLabel(tr("상자 모양"), this), 0, 2);
    grid->addWidget(m_styleShown, 0, 3);
    grid->addWidget(new QLabel(tr("이름표 규칙"), this), 0, 4);
    grid->addWidget(m_tagRule, 0, 5);
    grid->addWidget(new QLabel(tr("스튜디오 입력"), this), 1, 0);
    grid->addWidget(m_studio, 1, 1);
    grid->addWidget(new QLabel(tr("틈"), this), 1, 2);
    grid->addWidget(m_gapStack, 1, 3);
    auto *checks = new QHBoxLayout;
    checks->setSpacing(10);
    checks->addWidget(m_nameTags);
    checks->addWidget(m_divider);
    checks->addStretch();
    grid->addLayout(checks, 1, 4, 1, 2);
    grid->addWidget(new QLabel(tr("전환 시간"), this), 2, 0);
    grid->addWidget(m_duration, 2, 1);
    grid->addWidget(new QLabel(tr("인물 크기"), this), 2, 2);
    grid->addWidget(m_framing, 2, 3);
    grid->addWidget(m_guides, 2, 4, 1, 2);
    // The odd columns hold the controls and share the spare width; the label columns keep their
    // natural width.
    for (const int column : {1, 3, 5})
        grid->setColumnStretch(column, 1);
}

void LayoutOptions::connectControls()
{
    connect(m_background, &QComboBox::currentIndexChanged, this,
            [this] { runFunction(QStringLiteral("LayoutBackground"), backgroundValue()); });
    // The studio input matters only while the studio background is chosen. Choosing that
    // background sends the current row of this list along, so both handlers build the same value.
    connect(m_studio, &QComboBox::currentIndexChanged, this, [this] {
        if (m_background->currentData().toString() == QLatin1String("studio"))
            runFunction(QStringLiteral("LayoutBackground"), backgroundValue());
    });
    connect(m_gap, &QComboBox::currentIndexChanged, this,
            [this] { runFunction(QStringLiteral("LayoutGap"), QString::number(m_gap->currentData().toInt())); });
    // On and off are two functions without a value, so this goes through runDirect, with a refresh
    // afterwards.
    connect(m_nameTags, &QCheckBox::toggled, this, [this](bool on) {
        runDirect(on ? QStringLiteral("LayoutNameTagsOn") : QStringLiteral("LayoutNameTagsOff"),
                  m_inputKey.toString(QUuid::WithoutBraces), QString(), true);
    });
    connect(m_tagRule, &QComboBox::currentIndexChanged, this, [this] {
        runFunction(QStringLiteral("LayoutOptions"), oneKeyJson(QStringLiteral("tagRule"), m_tagRule->currentData().toString()));
    });
    connect(m_framing, &QComboBox::currentIndexChanged, this,
            [this] { runFunction(QStringLiteral("LayoutFraming"), m_framing->currentData().toString()); });
    connect(m_divider, &QCheckBox::toggled, this,
            [this](bool on) { runFunction(QStringLiteral("LayoutOptions"), oneKeyJson(QStringLiteral("divider"), on)); });
    // editingFinished comes on Enter or loss of focus, so typing 1500 sends one value and not 1,
    // 15 and 150 on the way.
    connect(m_duration, &QSpinBox::editingFinished, this, [this] {
        runFunction(QStringLiteral("LayoutOptions"), oneKeyJson(QStringLiteral("duration"), m_duration->value()));
    });
    // The guides are one switch of the whole production: no input, and no reload of this panel.
    connect(m_guides, &QCheckBox::toggled, this, [this](bool on) {
        runDirect(QStringLiteral("LayoutSizeGuides"), QString(), on ? QStringLiteral("On") : QStringLiteral("Off"), false);
    });
}

// The flag is cleared before refresh, which sets and clears it for itself. Refreshing after each
// call makes the controls follow the layout, even where it differs from what was picked.
void LayoutOptions::runFunction(const QString &function, const QString &value)
{
    if (m_updating)
        return;
    m_updating = true;
    callEngineFunction(m_engine, function, m_inputKey.toString(QUuid::WithoutBraces), value);
    m_updating = false;
    refresh();
}

// Calls executeFunction on the engine directly with the user as origin. Unlike runFunction it
// takes the input as text, which may be empty for a function that concerns no input, and lets the
// caller leave out the refresh.
void LayoutOptions::runDirect(const QString &function, const QString &input, const QString &value, bool refreshAfter)
{
    if (m_updating)
        return;
    m_updating = true;
    m_engine.executeFunction(function, input, value, QString(), QString(), QString(), OriginUser);
    m_updating = false;
    if (refreshAfter)
        refresh();
}

void LayoutOptions::chooseColour()
{
    if (!m_engine.findInput(m_inputKey))
        return;
    const QColor colour = QColorDialog::getColor(currentColour(), this, tr("화면 구성 배경 색"));
    // A cancelled dialog returns an invalid colour and changes nothing. HexRgb leaves out alpha:
    // red 255, green 128, blue 0 is sent as #ff8000.
    if (colour.isValid())
        runFunction(QStringLiteral("LayoutBackgroundColour"), colour.name(QColor::HexRgb));
}

// The layout's own colour wins. Without one the theme decides, surface2 for a solid background and
// backdropA for the others; a default theme stands in when there is no news module. A missing
// input also ends at backdropA.
QColor LayoutOptions::currentColour() const
{
    const InputItem *input = m_engine.findInput(m_inputKey);
    const news::Layout *layout = input ? &input->newsGraphics.layout : nullptr;
    if (layout && layout->backgroundColour.isValid())
        return layout->backgroundColour;
    const auto *news = m_engine.module<news::NewsModule>();
    const news::NewsTheme theme = news ? news->newsTheme() : news::NewsTheme();
    return layout && layout->backgroundType == kSolidBackground ? theme.surface2 : theme.backdropA;
}

// The studio kind carries its input after a comma, "studio,<key>"; the other kinds are sent as the
// bare key.
QString LayoutOptions::backgroundValue() const
{
    const QString kind = m_background->currentData().toString();
    if (kind != QLatin1String("studio"))
        return kind;
    return QStringLiteral("studio,") + m_studio->currentData().toUuid().toString(QUuid::WithoutBraces);
}

// Refills every control from the input's layout. When the input is gone it returns early and
// leaves the controls as they were.
void LayoutOptions::refresh()
{
    const InputItem *input = m_engine.findInput(m_inputKey);
    if (!input)
        return;
    // Must come before the first control is touched: clearing the list, selecting rows and setting
    // checks all emit the signals that connectControls wired to functions. It also keeps those
    // functions from changing the layout while the reference below is in use.
    m_updating = true;
    const news::Layout &layout = input->newsGraphics.layout;
    selectDataOrFirst(m_background, news::layoutBackgroundKey(layout.backgroundType));

    // Rebuilt each time so that the list matches the present candidates and their labels. The
    // selection is found again by key, as row numbers may have shifted.
    m_studio->clear();
    for (const InputItem *candidate : boxCandidateInputs(m_engine, m_inputKey))
        m_studio->addItem(inputListLabel(m_engine, candidate->key), candidate->key);
    selectDataOrFirst(m_studio, layout.backgroundInput);
    m_studio->setEnabled(layout.backgroundType == kStudioBackground);

    const bool ownColour = layout.backgroundColour.isValid();
    m_backgroundColour->setIcon(colourSwatch(currentColour()));
    m_backgroundColour->setText(ownColour ? tr("색") : tr("테마 색"));
    // Only the graphic and solid backgrounds take a colour; for the others the button is disabled
    // and its tooltip says why.
    const bool colourApplies = layout.backgroundType == kGraphicBackground || layout.backgroundType == kSolidBackground;
    m_backgroundColour->setEnabled(colourApplies);
    m_backgroundColour->setToolTip(colourApplies ? tr("그래픽 · 단색 배경의 색: %1")
                                                       .arg(ownColour ? layout.backgroundColour.name(QColor::HexRgb)
                                                                      : tr("테마 색"))
                                                 : tr("색은 그래픽 · 단색 배경에만 있습니다"));

    // The style name depends on preset, style and margins profile together, so it is looked up
    // from all three and shown as text only.
    m_styleShown->setText(news::layoutStyleChoiceLabel(
        news::layoutStyleChoiceIndex(layout.preset, layout.style, layout.marginsProfile)));
    selectDataOrFirst(m_gap, layout.gap);
    m_fixedGap->setText(tr("%1 px (고정)").arg(news::presetFixedGap(layout.preset)));
    // The fixed gap replaces the choice only if the layout has the margins style and its preset
    // offers that style; otherwise the gap stays selectable.
    const bool fixedGap = layout.style == kMarginsStyle && news::styleOfferedForPreset(layout.preset, 2);
    m_gapStack->setCurrentIndex(fixedGap ? 1 : 0);

    m_nameTags->setChecked(layout.nameTags);
    selectDataOrFirst(m_tagRule, news::nameTagRuleKey(layout.tagRule));
    selectDataOrFirst(m_framing, news::layoutFramingKey(layout.framing));
    m_divider->setChecked(layout.divider);
    m_duration->setValue(layout.duration);
    // The guides belong to the layouts module and not to this layout; without the module the box
    // is unchecked.
    const auto *layouts = m_engine.module<news::LayoutsModule>();
    m_guides->setChecked(layouts && layouts->layoutSizeGuidesOn());
    m_updating = false;
}

} // namespace kelm::ui

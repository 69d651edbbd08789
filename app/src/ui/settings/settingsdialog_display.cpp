// The display page: theme, tally colours, master video format, the fullscreen output's screen and
// window, and the input tile size.
#include "ui/settings/settingsdialog.h"

#include "ui/inputbar/inputbar.h"
#include "ui/notavailable.h"
#include "ui/output/displays.h"
#include "ui/overlaysettings/colourbutton.h"
#include "ui/settings/settingslabels.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <cmath>

namespace kelm::ui {

namespace {

// One row of the frame rate list. A row's place in kFrameRates is also its index in the
// m_frameRate combo, so storeDisplay can turn the combo's selection straight into a rate.
struct FrameRateEntry
{
    const char *name;
    // Frames per second, the only part of the row that is written to the settings. "PAL 50i"
    // therefore holds 25, not its field rate of 50.
    double rate;
};

// Interlaced and segmented-frame entries store their frame rate and run as progressive video.
const FrameRateEntry kFrameRates[] = {
    {"PAL 50i", 25},         {"PAL 25p", 25},         {"PAL 50p", 50},        {"NTSC 59.94i", 29.97},
    {"NTSC 29.97p", 29.97},  {"NTSC 60i", 30},        {"NTSC 30p", 30},       {"NTSC 59.94p", 59.94},
    {"NTSC 60p", 60},        {"FILM 23.976psf", 23.976}, {"FILM 23.98psf", 23.98}, {"FILM 24psf", 24},
    {"FILM 23.976p", 23.976}, {"FILM 23.98p", 23.98}, {"FILM 24p", 24},       {"90p", 90},
    {"100p", 100},           {"120p", 120},           {"144p", 144},          {"200p", 200},
    {"240p", 240},
};
// Index into kFrameRates, counted from 0. This and the indices in kFrameRateLoadOrder have to be
// renumbered when a row is inserted or moved.
constexpr int kDefaultFrameRateIndex = 7; // NTSC 59.94p
// The entries a stored rate opens on, tried in this order: one progressive entry per rate.
constexpr int kFrameRateLoadOrder[] = {7, 8, 2, 1, 4, 6, 14, 13, 15, 16, 17, 18, 19, 20};

// The text of a row is also its data format: loadDisplay builds "%1x%2" to find a row and
// storeDisplay splits the text at 'x'. A new size therefore needs a lower-case x and no spaces.
const char *const kOutputSizes[] = {
    "160x120",   "320x240",   "384x216",   "384x288",   "400x300",   "640x360",   "640x480",
    "720x405",   "720x480",   "720x486",   "720x576",   "768x432",   "768x576",   "800x600",
    "854x480",   "864x486",   "1024x576",  "1024x768",  "1280x720",  "1280x1024", "1440x900",
    "1440x1200", "1680x1050", "1920x960",  "1920x1080", "1920x1200", "1920x1440", "2048x1556",
    "2276x1280", "2560x1440", "3412x1920", "3840x1920", "3840x2160", "4096x2160", "7680x4320",
};

// These texts are shown untranslated because the text itself is stored as the aspect and searched
// for again on loading.
const char *const kAspects[] = {"Normal", "Widescreen", "Anamorphic"};

// Selects the entry whose text is text; no such entry leaves the selection as it was.
void selectText(QComboBox *combo, const QString &text)
{
    // findText compares the whole text and its case by default and returns -1 when nothing
    // matches.
    const int index = combo->findText(text);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

// Builds the page's widgets once and keeps those that hold settings in members. No setting is read
// here: the values arrive through loadDisplay and leave through storeDisplay, both handed to
// bindPage at the end. The combos are filled first because loading selects among their existing
// entries.
QWidget *SettingsDialog::pageDisplay()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setContentsMargins(24, 18, 24, 18);

    m_theme = new QComboBox(page);
    m_theme->setObjectName(QStringLiteral("displayTheme"));
    // The theme's id travels as item data behind its display name, so loading and storing do not
    // depend on the wording or language of the label.
    for (const QString &id : themeIds())
        m_theme->addItem(themeDisplayName(id), id);
    form->addRow(tr("테마:"), m_theme);

    auto *colours = new QHBoxLayout;
    m_previewColour = new ColourButton(page);
    m_previewColour->setObjectName(QStringLiteral("display/previewColour"));
    m_outputColour = new ColourButton(page);
    m_outputColour->setObjectName(QStringLiteral("display/outputColour"));
    colours->addWidget(new QLabel(tr("미리보기"), page));
    colours->addWidget(m_previewColour);
    colours->addSpacing(16);
    colours->addWidget(new QLabel(tr("출력"), page));
    colours->addWidget(m_outputColour);
    colours->addStretch(1);
    form->addRow(tr("색상:"), colours);

    m_frameRate = new QComboBox(page);
    m_frameRate->setObjectName(QStringLiteral("display/frameRate"));
    // Added in table order without sorting, since storeDisplay uses the combo's index as an index
    // into kFrameRates.
    for (const FrameRateEntry &entry : kFrameRates)
        m_frameRate->addItem(QString::fromLatin1(entry.name));
    form->addRow(tr("마스터 프레임 속도:"), m_frameRate);

    m_outputSize = new QComboBox(page);
    m_outputSize->setObjectName(QStringLiteral("display/outputSize"));
    for (const char *size : kOutputSizes)
        m_outputSize->addItem(QString::fromLatin1(size));
    form->addRow(tr("출력 크기:"), m_outputSize);

    m_aspect = new QComboBox(page);
    m_aspect->setObjectName(QStringLiteral("display/aspect"));
    for (const char *aspect : kAspects)
        m_aspect->addItem(QString::fromLatin1(aspect));
    // The combo is still loaded and stored like the others, so a saved aspect found in the list is
    // written back on storing.
    markNotAvailable(m_aspect);
    form->addRow(tr("출력 화면 비율:"), m_aspect);
    form->addItem(new QSpacerItem(0, 8));

    auto *fullscreenButtons = new QHBoxLayout;
    auto *first = new QPushButton(tr("전체 화면 1"), page);
    auto *second = new QPushButton(tr("전체 화면 2"), page);
    for (QPushButton *button : {first, second}) {
        button->setCheckable(true);
        button->setMinimumSize(138, 28);
        fullscreenButtons->addWidget(button);
    }
    first->setChecked(true);
    first->setFocusPolicy(Qt::NoFocus);
    // A checkable button switches itself off when clicked while on. Checking it again in the
    // handler keeps it pressed, and setChecked emits no clicked signal, so the handler does not
    // call itself.
    connect(first, &QPushButton::clicked, first, [first] { first->setChecked(true); });
    markNotAvailable(second);
    fullscreenButtons->addStretch(1);
    form->addRow(tr("전체 화면:"), fullscreenButtons);

    m_display = new QComboBox(page);
    m_display->setObjectName(QStringLiteral("display/fullscreenDisplay"));
    // Number 0 stands for the automatic choice. The other entries carry their display's number as
    // data, and that number is what the settings hold, not the position in the combo.
    m_display->addItem(tr("자동 (보조 모니터)"), 0);
    for (const DisplayEntry &entry : listDisplays())
        m_display->addItem(displayLabel(entry), entry.number);
    m_display->setToolTip(tr("전체 화면 출력을 띄울 모니터. 자동 = 주 모니터가 아닌 첫 모니터(하나뿐이면 주 모니터)"));
    form->addRow(tr("디스플레이:"), m_display);

    auto *position = new QHBoxLayout;
    m_positionOn = new QCheckBox(page);
    m_positionOn->setObjectName(QStringLiteral("display/fullscreenPositionOn"));
    m_positionOn->setToolTip(tr("모니터 전체 대신 지정한 위치·크기로 띄웁니다(X·Y는 그 모니터 왼쪽 위 기준)"));
    position->addWidget(m_positionOn);
    const char *const prefixes[] = {"X ", "Y ", "W ", "H "};
    // The boxes are made in the order X, Y, W, H. The first two may be negative, for a window that
    // begins left of or above the monitor's corner; width and height start at 1, so neither can be
    // zero.
    for (int i = 0; i < 4; ++i) {
        auto *spin = new QSpinBox(page);
        spin->setPrefix(QString::fromLatin1(prefixes[i]));
        spin->setFixedWidth(76);
        if (i < 2)
            spin->setRange(-16384, 16384);
        else
            spin->setRange(1, 16384);
        // Matches the check box, which starts unchecked. Its toggled signal comes only with a
        // change, so the first state has to be set by hand.
        spin->setEnabled(false);
        connect(m_positionOn, &QCheckBox::toggled, spin, &QWidget::setEnabled);
        position->addWidget(spin);
        // loadDisplay and storeDisplay address these boxes by position, 0 to 3 for X, Y, W and H,
        // so the order of appending must stay.
        m_position << spin;
    }
    position->addStretch(1);
    form->addRow(tr("위치:"), position);

    auto *flags = new QHBoxLayout;
    m_hideCursor = new QCheckBox(tr("커서 숨기기"), page);
    m_onTop = new QCheckBox(tr("맨 위"), page);
    m_minimise = new QCheckBox(tr("최소화"), page);
    m_minimise->setToolTip(tr("메인 창을 최소화하면 전체 화면 출력도 함께 숨깁니다"));
    for (QCheckBox *box : {m_hideCursor, m_onTop, m_minimise})
        flags->addWidget(box);
    flags->addStretch(1);
    form->addRow(flags);
    form->addItem(new QSpacerItem(0, 8));

    m_inputSize = new QComboBox(page);
    m_inputSize->setObjectName(QStringLiteral("display/inputSize"));
    m_inputSize->addItems(tileSizePresets());
    form->addRow(tr("입력 크기:"), m_inputSize);
    form->addRow(makeNoteLabel(tr("마스터 프레임 속도·출력 크기는 다시 시작하면 적용됩니다(인터레이스 항목은 프로그레시브로 "
                                  "처리). 테마·입력 크기·전체 화면 출력 설정은 확인을 누르면 바로 적용됩니다."),
                               page));

    // Registers both directions of the page under its place in PageOrder. The functions keep the
    // dialog's pointer and use the member widgets, so those have to exist by the time either one
    // runs.
    bindPage(PageOrder::Display, [this](const Settings &s) { loadDisplay(s); }, [this](Settings &s) { storeDisplay(s); });
    return wrapInScrollArea(page);
}

void SettingsDialog::loadDisplay(const Settings &settings)
{
    // findData gives -1 for a theme that is not in the combo; qMax turns that into the first entry
    // instead of clearing the selection.
    m_theme->setCurrentIndex(qMax(0, m_theme->findData(Settings::themeNameOrDefault(settings.displayTheme))));
    m_previewColour->setColour(settings.displayPreviewColour);
    m_outputColour->setColour(settings.displayOutputColour);

    // Stays in force when no entry is close enough: a stored rate of 48, for example, opens on
    // NTSC 59.94p.
    int rateIndex = kDefaultFrameRateIndex;
    for (int index : kFrameRateLoadOrder) {
        // The tolerance absorbs rounding without mixing up neighbouring rates. 29.97 and 30 lie
        // 0.03 apart and stay distinct, while a stored 23.976 is only 0.004 from 23.98 and opens
        // on entry 13, "FILM 23.98p".
        if (std::abs(kFrameRates[index].rate - settings.displayFrameRate) < 0.005) {
            rateIndex = index;
            break;
        }
    }
    m_frameRate->setCurrentIndex(rateIndex);
    // A size of 1280 by 720 becomes the text "1280x720", the same form as the rows of
    // kOutputSizes.
    selectText(m_outputSize,
               QStringLiteral("%1x%2").arg(settings.displayOutputSize.width()).arg(settings.displayOutputSize.height()));
    selectText(m_aspect, settings.displayAspect);
    selectText(m_inputSize, settings.displayInputSize);

    int display = m_display->findData(settings.displayFullscreenDisplay);
    // The stored display may be unplugged. An extra entry carrying its number keeps the choice, so
    // storing the page writes the same number back instead of falling to another monitor. A later
    // load finds that entry by its data and adds no second one.
    if (display < 0) {
        m_display->addItem(tr("%1 (연결 안 됨)").arg(settings.displayFullscreenDisplay), settings.displayFullscreenDisplay);
        display = m_display->count() - 1;
    }
    m_display->setCurrentIndex(display);

    m_positionOn->setChecked(settings.displayFullscreenPositionOn);
    // Same order as the boxes in m_position.
    const int values[] = {settings.displayFullscreenX, settings.displayFullscreenY, settings.displayFullscreenW,
                          settings.displayFullscreenH};
    for (int i = 0; i < 4; ++i) {
        m_position.at(i)->setValue(values[i]);
        // Set directly as well as through the toggled connection, because setChecked emits nothing
        // when the check box already has the wanted state.
        m_position.at(i)->setEnabled(settings.displayFullscreenPositionOn);
    }
    m_hideCursor->setChecked(settings.displayFullscreenHideCursor);
    m_onTop->setChecked(settings.displayFullscreenOnTop);
    m_minimise->setChecked(settings.displayFullscreenMinimise);
}

void SettingsDialog::storeDisplay(Settings &settings) const
{
    settings.displayTheme = m_theme->currentData().toString();
    settings.displayPreviewColour = m_previewColour->colour();
    settings.displayOutputColour = m_outputColour->colour();
    // Only the rate survives, not the entry. Choosing "PAL 50i" at index 0 stores 25, and the next
    // load shows "PAL 25p", the entry kFrameRateLoadOrder names for 25. qMax covers an index of
    // -1, which the combo gives when nothing is selected.
    settings.displayFrameRate = kFrameRates[qMax(0, m_frameRate->currentIndex())].rate;
    // "1920x1080" splits into "1920" and "1080". value() returns an empty string for a missing
    // part, which toInt reads as 0, so a text without an x cannot index past the list.
    const QStringList size = m_outputSize->currentText().split(QLatin1Char('x'));
    settings.displayOutputSize = QSize(size.value(0).toInt(), size.value(1).toInt());
    settings.displayAspect = m_aspect->currentText();
    // Reads the display number behind the label, 0 for automatic.
    settings.displayFullscreenDisplay = m_display->currentData().toInt();
    settings.displayFullscreenPositionOn = m_positionOn->isChecked();
    settings.displayFullscreenX = m_position.at(0)->value();
    settings.displayFullscreenY = m_position.at(1)->value();
    settings.displayFullscreenW = m_position.at(2)->value();
    settings.displayFullscreenH = m_position.at(3)->value();
    settings.displayFullscreenHideCursor = m_hideCursor->isChecked();
    settings.displayFullscreenOnTop = m_onTop->isChecked();
    settings.displayFullscreenMinimise = m_minimise->isChecked();
    settings.displayInputSize = m_inputSize->currentText();
}

} // namespace kelm::ui

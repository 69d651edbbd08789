/*
 * Edits the settings of four external outputs through one set of widgets. m_working is the page's
 * own copy of the output settings: selectOutput() fills the widgets from one of its entries and
 * storeShown() writes them back, so storeShown() has to run before another output is shown.
 * Nothing reaches the engine or the stored settings until the dialog is accepted; commit() then
 * queues applyExternalPage(), which updates both.
 */
#include "ui/output/externalsettingspage.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "media/outputs/sharedmemoryoutput.h"
#include "ui/output/outputdialogs.h"
#include "ui/settings/settingsstorage.h"
#include "ui/theme/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace kelm::ui {
namespace {

// The constructor splits this at single spaces. The literals are joined without a separator, so
// each one but the last must keep its trailing space, or two sizes would merge into one entry.
const char kSizes[] =
    "160x120 320x240 384x216 384x288 400x300 640x360 640x480 720x405 720x480 720x486 720x576 768x432 768x576 "
    "800x600 854x480 864x486 1024x576 1024x768 1280x720 1280x1024 1440x900 1440x1200 1680x1050 1920x960 1920x1080 "
    "1920x1200 1920x1440 2048x1556 2276x1280 2560x1440 3412x1920 3840x1920 3840x2160 4096x2160 7680x4320";

// The fixed labels that frameRateLabel() returns must appear here in the same spelling, since
// selectOutput() picks the rate by its text.
QStringList frameRateNames()
{
    return {QStringLiteral("PAL 50i"),        QStringLiteral("PAL 25p"),       QStringLiteral("PAL 50p"),
            QStringLiteral("NTSC 59.94i"),    QStringLiteral("NTSC 29.97p"),   QStringLiteral("NTSC 60i"),
            QStringLiteral("NTSC 30p"),       QStringLiteral("NTSC 59.94p"),   QStringLiteral("NTSC 60p"),
            QStringLiteral("FILM 23.976psf"), QStringLiteral("FILM 23.98psf"), QStringLiteral("FILM 24psf"),
            QStringLiteral("FILM 23.976p"),   QStringLiteral("FILM 23.98p"),   QStringLiteral("FILM 24p"),
            QStringLiteral("90p"),            QStringLiteral("100p"),          QStringLiteral("120p"),
            QStringLiteral("144p"),           QStringLiteral("200p"),          QStringLiteral("240p")};
}

QComboBox *listBox(QWidget *parent, const QStringList &items, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

// A size the list lacks (a stream of an unusual size) is added, so the box shows the real value.
void showSize(QComboBox *box, const QString &text)
{
    if (box->findText(text) < 0)
        box->addItem(text);
    // Searched again after a possible addItem(), so one call serves both a size that was listed
    // and one just added.
    box->setCurrentIndex(box->findText(text));
}

QString sizeText(int width, int height)
{
    return QStringLiteral("%1x%2").arg(width).arg(height);
}

// The running and the stored settings are changed separately, and only their external part is
// replaced. Copying one whole set over the other would also carry across differences in the
// remaining settings.
void applyExternalPage(Engine &engine, const std::array<OutputsConfig::ExternalOutput, 4> &external)
{
    OutputsConfig running = engine.settings().outputs;
    running.external = external;
    engine.setOutputsConfig(running);
    Settings stored = loadStoredSettings();
    stored.outputs.external = external;
    saveOutputsConfig(stored.outputs, stored.unreadableSecrets);
}

} // namespace

// Names a rate by the first table entry within 0.01, otherwise by its shortest decimal form plus
// "p". 60000/1001, about 59.94006, becomes "NTSC 59.94p", while 60 is 0.06 away from that entry
// and reaches "NTSC 60p"; 144 matches none and becomes "144p". The C locale keeps the decimal
// separator a point in every language.
QString ExternalSettingsPage::frameRateLabel(double fps)
{
    static const struct
    {
        double rate;
        const char *label;
    } known[] = {{59.94, "NTSC 59.94p"}, {29.97, "NTSC 29.97p"}, {50, "PAL 50p"},
                 {25, "PAL 25p"},        {60, "NTSC 60p"},       {30, "NTSC 30p"}};
    for (const auto &k : known) {
        if (std::abs(fps - k.rate) <= 0.01)
            return QLatin1String(k.label);
    }
    return QLocale::c().toString(fps, 'g', QLocale::FloatingPointShortest) + QLatin1Char('p');
}

// The output settings are copied into m_working here, so changes made to the engine's settings
// while the page is open do not show up in the entries being edited.
ExternalSettingsPage::ExternalSettingsPage(Engine *engine, QWidget *dialog)
    : QWidget(dialog), m_engine(engine), m_working(engine->settings().outputs)
{
    setObjectName(QStringLiteral("externalSettingsPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 10);

    auto *strip = new QWidget(this);
    // A plain child widget does not paint its palette's window colour by itself; without this the
    // strip's colour would not be seen.
    strip->setAutoFillBackground(true);
    QPalette stripPalette = strip->palette();
    stripPalette.setColor(QPalette::Window, themeColours()[theme::BarBackground]);
    strip->setPalette(stripPalette);
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(4, 4, 4, 4);
    for (int i = 0; i < 4; ++i) {
        auto *button = new QPushButton(i == 0 ? tr("외부") : tr("외부 %1").arg(i + 1), strip);
        button->setObjectName(QStringLiteral("externalSelector%1").arg(i + 1));
        button->setFixedSize(150, 30);
        connect(button, &QPushButton::clicked, this, [this, i] {
            // Must come first: selectOutput() changes m_selected and overwrites the widgets, so
            // edits to the output being left would be lost.
            storeShown();
            selectOutput(i);
        });
        m_selectors[std::size_t(i)] = button;
        stripRow->addWidget(button);
    }
    stripRow->addStretch();
    column->addWidget(strip);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(90, 14, 90, 0);
    const auto rowLabel = [this, grid](int row, const QString &text) {
        grid->addWidget(new QLabel(text, this), row, 0, Qt::AlignRight | Qt::AlignVCenter);
    };
    m_virtualDevice = new QCheckBox(tr("가상 출력 장치 / 스트리밍"), this);
    m_virtualDevice->setObjectName(QStringLiteral("externalVirtualDevice"));
    m_renderer = new QCheckBox(tr("외부 렌더러"), this);
    m_renderer->setObjectName(QStringLiteral("externalRenderer"));
    // No card back end exists: the stored switch is shown and kept, never changed here.
    m_renderer->setEnabled(false);
    m_renderer->setToolTip(tr("이 프로그램에서는 외부 렌더러(SDI/HDMI 카드)를 쓸 수 없습니다"));
    m_useStreaming = new QCheckBox(tr("스트리밍 설정 사용"), this);
    m_useStreaming->setObjectName(QStringLiteral("externalUseStreaming"));
    m_useDisplay = new QCheckBox(tr("디스플레이 설정 사용"), this);
    m_useDisplay->setObjectName(QStringLiteral("externalUseDisplay"));
    grid->addWidget(m_virtualDevice, 0, 1);
    grid->addWidget(m_renderer, 0, 2);
    grid->addWidget(m_useStreaming, 1, 1);
    grid->addWidget(m_useDisplay, 1, 2);

    m_virtualRate = listBox(this, frameRateNames(), "externalVirtualRate");
    // For display only: updateRendererControls() never enables it, and storeShown() does not read
    // it.
    m_virtualRate->setEnabled(false);
    m_rendererRate = listBox(this, frameRateNames(), "externalRendererRate");
    rowLabel(2, tr("프레임 속도 :"));
    grid->addWidget(m_virtualRate, 2, 1);
    grid->addWidget(m_rendererRate, 2, 2);
    const QStringList sizes = QString::fromLatin1(kSizes).split(QLatin1Char(' '));
    m_virtualSize = listBox(this, sizes, "externalVirtualSize");
    m_rendererSize = listBox(this, sizes, "externalRendererSize");
    rowLabel(3, tr("출력 크기 :"));
    grid->addWidget(m_virtualSize, 3, 1);
    grid->addWidget(m_rendererSize, 3, 2);

    m_device = listBox(this, {QStringLiteral("None")}, "externalDevice");
    m_port = listBox(this, {QStringLiteral("Default")}, "externalPort");
    m_audioDevice = listBox(this, {QStringLiteral("None")}, "externalAudioDevice");
    m_audioChannels = listBox(this, audioBusRoutingNames(), "externalAudioChannels");
    m_alpha = listBox(this, {QStringLiteral("None"), QStringLiteral("Straight"), QStringLiteral("Premultiplied")},
                      "externalAlpha");
    m_audioDelay = new QSpinBox(this);
    m_audioDelay->setObjectName(QStringLiteral("externalAudioDelay"));
    // The same limits as the clamp in selectOutput().
    m_audioDelay->setRange(-audioOffsetLimitMs, audioOffsetLimitMs);
    m_audioDelay->setSuffix(tr(" 밀리초"));
    const std::pair<QString, QWidget *> fields[] = {
        {tr("장치 :"), m_device},           {tr("포트 :"), m_port},           {tr("오디오 장치 :"), m_audioDevice},
        {tr("오디오 채널 :"), m_audioChannels}, {tr("알파 채널 :"), m_alpha}, {tr("오디오 지연 :"), m_audioDelay}};
    // Rows 0 to 3 are taken by the check boxes, rates and sizes. The six fields fill rows 4 to 9,
    // each across both value columns, and row ends at 10 for the info text.
    int row = 4;
    for (const auto &[label, field] : fields) {
        rowLabel(row, label);
        grid->addWidget(field, row++, 1, 1, 2);
    }
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("externalInfo"));
    m_info->setWordWrap(true);
    grid->addWidget(m_info, row, 0, 1, 3);
    column->addLayout(grid);
    column->addStretch();

    // Connected only now because updateRendererControls() touches combo boxes that are created
    // further up.
    for (QCheckBox *box : {m_virtualDevice, m_renderer, m_useStreaming, m_useDisplay})
        connect(box, &QCheckBox::toggled, this, &ExternalSettingsPage::updateRendererControls);
    selectOutput(0);
    // Only acceptance is connected, so rejecting the dialog drops m_working unsaved. With a parent
    // that is not a QDialog, commit() is not connected at all.
    if (auto *settingsDialog = qobject_cast<QDialog *>(dialog))
        connect(settingsDialog, &QDialog::accepted, this, &ExternalSettingsPage::commit);
}

// Shows entry index, which must be 0 to 3, without saving the one shown before; callers that need
// its edits kept call storeShown() first.
void ExternalSettingsPage::selectOutput(int index)
{
    m_selected = index;
    for (int i = 0; i < 4; ++i)
        m_selectors[std::size_t(i)]->setStyleSheet(i == index ? QStringLiteral("background:%1;color:white").arg(QLatin1String("#7132f5"))
                                                              : QStringLiteral("background:#2b3036;color:white"));
    const OutputsConfig::ExternalOutput &entry = m_working.external[std::size_t(index)];
    m_virtualDevice->setChecked(entry.virtualDevice);
    m_renderer->setChecked(entry.renderer);
    m_useStreaming->setChecked(entry.useStreamingSettings);
    m_useDisplay->setChecked(entry.useDisplaySettings);

    const Settings &settings = m_engine->settings();
    const QString rate = frameRateLabel(settings.displayFrameRate);
    selectComboText(m_virtualRate, rate);
    selectComboText(m_rendererRate, rate);
    // Whichever external output is shown, the streaming size is that of the first stream slot.
    const OutputsConfig::StreamQuality &stream1 = m_working.streaming.streamSlots[0].quality;
    // With the sharing box ticked, the size shown is the shared one and not the entry's own. An
    // entry holding "1280x720" shows 1920x1080 if the first stream has that size.
    showSize(m_virtualSize, entry.useStreamingSettings ? sizeText(stream1.width, stream1.height) : entry.virtualSize);
    showSize(m_rendererSize, entry.useDisplaySettings
                                 ? sizeText(settings.displayOutputSize.width(), settings.displayOutputSize.height())
                                 : entry.rendererSize);
    selectComboText(m_alpha, entry.alpha);
    // A stored route that matches no bus name falls back to "Master".
    const QString route = matchNameInList(audioBusRoutingNames(), entry.audioChannels);
    selectComboText(m_audioChannels, route.isEmpty() ? QStringLiteral("Master") : route);
    m_audioDelay->setValue(std::clamp(entry.audioDelayMs, -audioOffsetLimitMs, audioOffsetLimitMs));
    // Needed although the check boxes are connected: toggled is emitted only when a state changes,
    // so an entry with the same ticks as the last one would not trigger it. It also settles the
    // controls after boxes that changed one by one.
    updateRendererControls();
    m_info->setText(tr("가상 출력 장치: 외부 %1 화면과 오디오 채널의 소리를 공유 메모리 \"%2\"로 내보냅니다(드라이버 설치 없음). "
                       "외부 렌더러(SDI/HDMI 카드)는 이 프로그램에서 지원하지 않으므로 장치 목록이 비어 있습니다.")
                        .arg(index + 1)
                        .arg(media::externalMemoryName(index + 1)));
}

// Writes the widgets into the entry at m_selected, in m_working only.
void ExternalSettingsPage::storeShown()
{
    OutputsConfig::ExternalOutput &entry = m_working.external[std::size_t(m_selected)];
    entry.virtualDevice = m_virtualDevice->isChecked();
    entry.renderer = m_renderer->isChecked();
    entry.useStreamingSettings = m_useStreaming->isChecked();
    entry.useDisplaySettings = m_useDisplay->isChecked();
    // A ticked sharing box means that the combo box holds a borrowed size. Skipping it keeps the
    // entry's own size, so the "1280x720" of an entry showing 1920x1080 survives.
    if (!entry.useStreamingSettings)
        entry.virtualSize = m_virtualSize->currentText();
    if (!entry.useDisplaySettings)
        entry.rendererSize = m_rendererSize->currentText();
    entry.alpha = m_alpha->currentText();
    entry.audioChannels = m_audioChannels->currentText();
    entry.audioDelayMs = m_audioDelay->value();
}

// The enabling rules of the four check boxes, all at once from their current states.
void ExternalSettingsPage::updateRendererControls()
{
    const bool renderer = m_renderer->isChecked();
    m_virtualSize->setEnabled(!m_useStreaming->isChecked());
    m_rendererRate->setEnabled(renderer && !m_useDisplay->isChecked());
    m_rendererSize->setEnabled(renderer && !m_useDisplay->isChecked());
    for (QWidget *field : {static_cast<QWidget *>(m_device), static_cast<QWidget *>(m_port),
                           static_cast<QWidget *>(m_audioDevice), static_cast<QWidget *>(m_alpha)})
        field->setEnabled(renderer);
    // Audio channels serve the virtual device as well as the renderer, so either one enables them.
    // With only the virtual device ticked, this box is usable while device, port, audio device and
    // alpha stay disabled.
    m_audioChannels->setEnabled(renderer || m_virtualDevice->isChecked());
}

void ExternalSettingsPage::commit()
{
    // Switching outputs stores only the output being left, so the one still on display has to be
    // stored here.
    storeShown();
    Engine *engine = m_engine;
    const std::array<OutputsConfig::ExternalOutput, 4> external = m_working.external;
    // Runs once control is back in the event loop, after the slots called directly by accepted()
    // have finished. The page may be gone by then, so the lambda holds its own copy of the entries
    // and does not use this. With engine as the context object, the call is dropped if the engine
    // is destroyed first.
    QTimer::singleShot(0, engine, [engine, external] { applyExternalPage(*engine, external); });
}

} // namespace kelm::ui

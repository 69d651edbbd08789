/*
 * Lays out the strips of the sound desk in one or two columns and answers what lies at a point and
 * what a row shows. Engine changes, settings, resizing, scrolling and the category all end in
 * rebuildRows(), which makes new row rectangles, shifts them by the scroll offset and notes where
 * the meters are. A signature of the state then decides whether the whole widget repaints. Meter
 * ticks skip all this and repaint just the noted region.
 */
#include "ui/audio/audiomixerpanel.h"

#include "core/busnames.h"
#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/audio/mixerservices.h"
#include "ui/enginewatch.h"
#include "ui/theme/theme.h"

#include <QScrollBar>

namespace kelm::ui {
namespace {

// Adds a value into a running 64-bit signature.
class SignatureHash
{
public:
    template <class T>
    SignatureHash &operator<<(const T &value)
    {
        m_value = (m_value ^ quint64(qHash(value))) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
        return *this;
    }
    SignatureHash &operator<<(const QRect &rect)
    {
        return *this << rect.left() << rect.top() << rect.width() << rect.height();
    }
    quint64 value() const { return m_value; }

private:
    quint64 m_value = 0xcbf29ce484222325ULL;
};

} // namespace

AudioMixerPanel::AudioMixerPanel(Engine &engine, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
{
    // Qt no longer clears the background before a paint, so paintEvent() has to fill every pixel
    // of the region it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    m_scrollBar->hide();
    m_clock.start();
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &AudioMixerPanel::rebuildRows);
    new EngineWatch(m_engine, this, EngineWatch::AllChanges, [this] { rebuildRows(); });
    connect(&m_engine, &Engine::settingsChanged, this, &AudioMixerPanel::rebuildRows);
    // Levels move no row, so a tick needs no rebuild; it repaints the region gathered by the last
    // one, which is empty when no strip is in view.
    connect(&m_engine, &Engine::metersChanged, this, [this] {
        if (!m_meterRegion.isEmpty())
            update(m_meterRegion);
    });
    rebuildRows();
}

void AudioMixerPanel::setCategory(int category)
{
    m_category = category;
    rebuildRows();
}

void AudioMixerPanel::resizeEvent(QResizeEvent *)
{
    rebuildRows();
}

QList<int> AudioMixerPanel::busesWithDevice() const
{
    QList<int> buses;
    for (int bus = 1; bus <= audio::busCount; ++bus) {
        if (audio::isBusDeviceAssigned(m_engine.settings(), bus))
            buses << bus;
    }
    return buses;
}

bool AudioMixerPanel::showAllBusButtons() const
{
    return m_engine.settings().audioShowAllBusButtons;
}

QList<int> AudioMixerPanel::busButtonNumbers() const
{
    return m_busButtonNumbers;
}

const InputItem *AudioMixerPanel::rowInput(const MixerRow &row) const
{
    return row.kind == MixerRowKind::Input ? m_engine.findInput(row.input) : nullptr;
}

void AudioMixerPanel::placeRows(QList<MixerRow> *rows, int *y, int columns, int columnWidth, bool wide) const
{
    int tallest = 0;
    int i = 0;
    for (MixerRow &row : *rows) {
        if (!row.isStrip() || !row.rect.isNull())
            continue;
        const int c = i % columns;
        if (c == 0 && i > 0) {
            *y += tallest + 3;
            tallest = 0;
        }
        row.collapsed = m_collapsed.contains(rowKey(row));
        const int height = row.collapsed ? 22 : (wide ? 32 : 52);
        row.rect = QRect(6 + c * (columnWidth + 8), *y, columnWidth, height);
        tallest = std::max(tallest, height);
        ++i;
    }
    if (i > 0)
        *y += tallest + 3;
}

// Works in unscrolled widget coordinates with the header included, which is why y starts at 30,
// below the 26 px header. A widget under 210 px wide gets no rows and a height of 0.
int AudioMixerPanel::buildRows(int width, QList<MixerRow> *rows, int *inputsHeaderY) const
{
    rows->clear();
    *inputsHeaderY = 0;
    const int w = width - 20;
    if (w < 190)
        return 0;
    const bool wide = w >= 720;
    // Two columns need 508 px, or 1448 in the wide form, so passing 720 drops back to one column.
    // At w = 508 each column gets (508 - 16 + 8) / 2 = 250 px, and 250 + 8 + 250 fills the width.
    const int columns = w >= (wide ? 1448 : 508) ? 2 : 1;
    const int columnWidth = (w - 8 * columns + 8) / columns;
    int y = 30;

    QList<MixerRow> outputs{MixerRow{MixerRowKind::Master, {}, {}, 0, false}};
    for (int bus : busesWithDevice())
        outputs << MixerRow{MixerRowKind::Bus, {}, {}, bus, false};
    if (m_engine.state().recording)
        outputs << MixerRow{MixerRowKind::Recording, {}, {}, 0, false};
    placeRows(&outputs, &y, columns, columnWidth, wide);

    const Settings &settings = m_engine.settings();
    QList<MixerRow> inputs;
    for (const InputItem &input : m_engine.state().inputs) {
        if (!input.hasAudio || !input.stripVisible)
            continue;
        if (settings.audioHideMixersByCategory && m_category > 0 && input.category != m_category)
            continue;
        inputs << MixerRow{MixerRowKind::Input, {}, input.key, 0, false};
    }
    *inputsHeaderY = y;
    *rows = outputs;
    // In the heading the bus field carries the number of inputs listed, not a bus.
    rows->append(MixerRow{MixerRowKind::InputsHeader, QRect(6, y, w, 20), {}, int(inputs.size()), false});
    y += 22;
    if (!inputs.isEmpty()) {
        placeRows(&inputs, &y, columns, columnWidth, wide);
        rows->append(inputs);
    } else {
        rows->append(MixerRow{MixerRowKind::Placeholder, QRect(6, y, w, 28), {}, 0, false});
        y += 31;
    }
    return y + 3;
}

// The order of steps matters: the bus buttons are read before rowLayout() uses them, the scroll
// range is set before the offset is read, and m_rows is replaced before the signature walks it.
void AudioMixerPanel::rebuildRows()
{
    // Moving the scroll bar's range below re-enters through valueChanged.
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    // Read once per rebuild: every row's layout needs it, and only settingsChanged changes it.
    m_busButtonNumbers = ui::busButtonNumbers(busesWithDevice(), showAllBusButtons());
    QList<MixerRow> rows;
    int headerY = 0;
    const int contentHeight = buildRows(width(), &rows, &headerY);
    // These repeat the thresholds of buildRows(), where 740 is 720 plus the 20 px of margin; both
    // places have to change together.
    m_wide = width() >= 740;
    m_columns = (width() - 20) >= (m_wide ? 1448 : 508) ? 2 : 1;

    const int viewHeight = std::max(0, height() - headerHeight);
    // contentHeight already counts the header, so it is measured against the full height, not
    // viewHeight. With 500 px of content in a 400 px widget the bar runs from 0 to 100.
    const bool scrolling = contentHeight > height();
    m_scrollBar->setVisible(scrolling);
    m_scrollBar->setRange(0, std::max(0, contentHeight - height()));
    m_scrollBar->setPageStep(std::max(1, viewHeight));
    m_scrollBar->setSingleStep(40);
    m_scrollBar->setGeometry(width() - 10, headerHeight, 10, viewHeight);
    // setRange() has already pulled the value into the new range, so a shortened list can't leave
    // the offset past its end.
    const int offset = scrolling ? m_scrollBar->value() : 0;

    m_inputRowCount = 0;
    m_outputRowCount = 0;
    const QRect content(0, headerHeight, width(), viewHeight);
    QRegion meters;
    for (MixerRow &row : rows) {
        row.rect.translate(0, -offset);
        if (row.kind == MixerRowKind::Input)
            ++m_inputRowCount;
        else if (row.isStrip())
            ++m_outputRowCount;
        if (!row.isStrip() || !row.rect.intersects(content))
            continue;
        const MixerRowLayout layout = rowLayout(row);
        // Clipping to the content area keeps a strip half scrolled under the header from making
        // meter ticks repaint the header.
        meters += layout.meter & content;
        const InputItem *input = rowInput(row);
        if (input && input->aiAudio)
            meters += layout.name & content;
    }
    m_rows = rows;
    m_inputsHeaderY = headerY;
    m_meterRegion = meters;
    m_rebuilding = false;

    const quint64 signature = stateSignature();
    if (signature != m_signature) {
        m_signature = signature;
        update();
    }
}

// Levels are left out, since metersChanged has its own repaint. Anything else newly painted from
// the state has to be added here, or a change to it stays unseen until something else repaints.
// The rectangles are already shifted, so scrolling changes the value too.
quint64 AudioMixerPanel::stateSignature() const
{
    const SwitcherState &state = m_engine.state();
    SignatureHash h;
    h << previewColour().rgba() << programColour().rgba() << tr("출력") << width() << height()
      << showAllBusButtons() << state.masterVolume << state.masterMuted << state.headphonesVolume << state.output
      << state.preview << m_scrollBar->isVisible();
    for (const MixerRow &row : m_rows) {
        h << int(row.kind) << row.rect << row.bus << row.collapsed;
        if (row.kind == MixerRowKind::Bus) {
            const audio::BusState &bus = state.mixer.buses[size_t(row.bus - 1)];
            h << bus.volume << bus.muted << bus.sendToMaster << bus.solo;
        } else if (const InputItem *input = rowInput(row)) {
            h << input->key << input->title << m_engine.inputNumber(input->key) << input->volume << input->balance
              << input->muted << input->solo << input->audioAuto << input->toMaster << input->busMask << input->aiAudio
              << input->category << aiAudioRoleText(*input, m_engine.settings()) << isYouTubeAudioHeld(m_engine, *input);
        }
    }
    return h.value();
}

// The header takes y 0 to 25 and wins over strips scrolled beneath it. The pointer leads into
// m_rows and lasts only until the next rebuild.
const MixerRow *AudioMixerPanel::rowAt(const QPoint &point) const
{
    if (point.y() <= 25)
        return nullptr;
    for (const MixerRow &row : m_rows) {
        if (row.isStrip() && row.rect.contains(point))
            return &row;
    }
    return nullptr;
}

MixerRowLayout AudioMixerPanel::rowLayout(const MixerRow &row) const
{
    return mixerRowLayout(row, int(busButtonNumbers().size()), showAllBusButtons());
}

QList<QPair<int, QRect>> AudioMixerPanel::busButtons(const MixerRow &row) const
{
    if (row.kind != MixerRowKind::Input || row.collapsed)
        return {};
    return busButtonRects(rowLayout(row), busButtonNumbers(), showAllBusButtons());
}

// Names a strip by what it stands for, not by its place, so m_collapsed still finds it after the
// rows are rebuilt. The heading and the placeholder give an empty key.
QString AudioMixerPanel::rowKey(const MixerRow &row)
{
    switch (row.kind) {
    case MixerRowKind::Master:
        return QStringLiteral("master");
    case MixerRowKind::Recording:
        return QStringLiteral("recording");
    case MixerRowKind::Bus:
        return QStringLiteral("bus") + audio::busLetter(row.bus);
    case MixerRowKind::Input:
        return row.input.toString(QUuid::WithoutBraces);
    default:
        return QString();
    }
}

QString AudioMixerPanel::rowTitle(const MixerRow &row) const
{
    switch (row.kind) {
    case MixerRowKind::Master:
        return tr("마스터");
    case MixerRowKind::Recording:
        return tr("녹화");
    case MixerRowKind::Bus:
        return tr("버스 %1").arg(audio::busLetter(row.bus));
    case MixerRowKind::Input:
        if (const InputItem *input = rowInput(row))
            return input->title;
        return QString();
    default:
        return QString();
    }
}

// The recording row has no volume here and gives 0, as does an input the engine no longer finds.
double AudioMixerPanel::rowVolume(const MixerRow &row) const
{
    const SwitcherState &state = m_engine.state();
    switch (row.kind) {
    case MixerRowKind::Master:
        return state.masterVolume;
    case MixerRowKind::Bus:
        return state.mixer.buses[size_t(row.bus - 1)].volume;
    case MixerRowKind::Input:
        if (const InputItem *input = rowInput(row))
            return input->volume;
        return 0.0;
    default:
        return 0.0;
    }
}

// With the recording's sound switched off all three values are 0, the muted flag included. An
// empty name becomes 'M', which lies outside A to G and so leads to the master.
std::array<float, 3> AudioMixerPanel::recordingLevels() const
{
    const OutputsConfig &outputs = m_engine.settings().outputs;
    const SwitcherState &state = m_engine.state();
    if (!outputs.recordingAudioOn)
        return {0.0f, 0.0f, 0.0f};
    QString name = outputs.recordingAudio.trimmed();
    if (name.startsWith(QLatin1String("Bus"), Qt::CaseInsensitive))
        name = name.mid(3);
    const QChar first = name.isEmpty() ? QLatin1Char('M') : name.at(0).toUpper();
    if (first >= QLatin1Char('A') && first <= QLatin1Char('G')) {
        const audio::BusState &bus = state.mixer.buses[size_t(first.unicode() - 'A')];
        return {bus.meterF1, bus.meterF2, bus.muted ? 1.0f : 0.0f};
    }
    return {state.masterMeterF1, state.masterMeterF2, state.masterMuted ? 1.0f : 0.0f};
}

} // namespace kelm::ui

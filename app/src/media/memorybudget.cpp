#include "media/memorybudget.h"

#include "core/engine.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QSettings>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

namespace kelm::media {
namespace {

constexpr qint64 kMegabyte = 1024 * 1024;
// Decoded pictures a playing decoder holds: its reference and threading surfaces, the
// converted picture and the spare the media cache writes over.
constexpr int kDecoderPictures = 6;
// A still: the fitted picture and its thumbnails.
constexpr double kStillPictures = 1.25;
// A refused production names this many of the inputs that do not fit, each title cut to the length.
constexpr int kNamedInputs = 5;
constexpr int kNamedTitleLength = 60;

} // namespace

MemoryBudgetModule::MemoryBudgetModule(Engine &engine) : EngineModule(engine)
{
    const qint64 setMb = QSettings().value(QStringLiteral("media/memoryBudgetMB"), 0).toLongLong();
    m_budget = setMb > 0 ? setMb * kMegabyte : machineMemory() / 2;
}

MemoryBudgetModule::~MemoryBudgetModule() = default;

void MemoryBudgetModule::attached()
{
    m_inputCount = engine().state().inputs.size();
    QObject::connect(&engine(), &Engine::inputsChanged, &m_context, [this] {
        const qsizetype count = engine().state().inputs.size();
        // The sources of removed inputs are deleted inside this same signal; trim once they are.
        if (count < m_inputCount)
            QTimer::singleShot(500, &m_context, [this] { returnFreedMemory(); });
        m_inputCount = count;
    });
}

qint64 MemoryBudgetModule::machineMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 8 * 1024 * kMegabyte;
}

qint64 MemoryBudgetModule::inputCost(int kind, QSize outputSize)
{
    const qint64 picture = qint64(std::max(outputSize.width(), 1)) * std::max(outputSize.height(), 1) * 4;
    switch (kind) {
    case InputKind::Video:
    case InputKind::VideoList:
    case InputKind::ImageSequence:
    case InputKind::Stream:
    case InputKind::Capture:
        return picture * kDecoderPictures;
    case InputKind::Image:
        return qint64(double(picture) * kStillPictures);
    case InputKind::Photos:
        return qint64(double(picture) * kStillPictures * 2); // the shown picture and the next
    case InputKind::LivePen:
        return picture * 2; // the drawing's layer and the picture under it
    case InputKind::Blank:
    case InputKind::Colour:
    case InputKind::Audio:
        return 0; // no picture of the output's size: a solid stand-in, or sound only
    default:
        return picture; // titles, layouts, pages, graphics and the rest draw one picture
    }
}

int MemoryBudgetModule::addInputKind(const QString &type)
{
    static const std::pair<const char *, int> kinds[] = {
        {"Video", InputKind::Video},     {"List", InputKind::VideoList},
        {"VideoList", InputKind::VideoList}, {"ImageSequence", InputKind::ImageSequence},
        {"Stream", InputKind::Stream},   {"Camera", InputKind::Capture},
        {"Capture", InputKind::Capture}, {"Image", InputKind::Image},
        {"Photos", InputKind::Photos},
        {"Title", InputKind::Title},     {"GT", InputKind::Title},
        {"Xaml", InputKind::Title},      {"Layout", InputKind::Mix},
        {"Mix", InputKind::Mix},         {"VirtualSet", InputKind::VirtualSet},
        {"Telestrator", InputKind::LivePen}, {"LivePen", InputKind::LivePen},
        {"Replay", InputKind::Replay},   {"InstantReplay", InputKind::Replay},
        {"Comments", InputKind::Comments}, {"Comment", InputKind::Comments},
        {"YouTubeChat", InputKind::Comments}, {"ColourBars", InputKind::ColourBars},
        {"ColorBars", InputKind::ColourBars}, {"DesktopCapture", InputKind::DesktopCapture},
        {"Desktop", InputKind::DesktopCapture}, {"OMT", InputKind::Omt},
        {"SRT", InputKind::Stream},      {"RTSP", InputKind::Stream},
        {"VideoDelay", InputKind::VideoDelay}, {"PowerPoint", InputKind::PowerPoint},
        {"Browser", InputKind::Browser}, {"WebBrowser", InputKind::Browser},
        {"Graphic", InputKind::Graphic}, {"Graphics", InputKind::Graphic},
        {"NDI", InputKind::Ndi},         {"Quote", InputKind::Quote},
        {"NewsBar", InputKind::NewsBar}, {"YouTube", InputKind::YouTube},
        {"VideoCall", InputKind::VideoCall},
    };
    for (const auto &[word, kind] : kinds) {
        if (type.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return -1;
}

qint64 MemoryBudgetModule::cost(const QList<InputItem> &inputs) const
{
    const QSize size = engine().settings().displayOutputSize;
    qint64 total = 0;
    for (const InputItem &input : inputs)
        total += inputCost(input.type, size);
    return total;
}

qint64 MemoryBudgetModule::used() const
{
    return cost(engine().state().inputs);
}

QString MemoryBudgetModule::refuseCall(const FunctionCall &call) const
{
    if (call.function.trimmed().compare(QLatin1String("AddInput"), Qt::CaseInsensitive) != 0)
        return {};
    const QString value = call.value.trimmed();
    const int kind = addInputKind(value.section(QLatin1Char('|'), 0, 0).trimmed());
    if (kind < 0)
        return {};
    const qint64 wanted = used() + inputCost(kind, engine().settings().displayOutputSize);
    if (wanted <= m_budget)
        return {};
    return QStringLiteral("Not enough memory for another media input: the media inputs would need %1 MB, "
                          "over the budget of %2 MB. Remove inputs or raise the setting media/memoryBudgetMB.")
        .arg(wanted / kMegabyte)
        .arg(m_budget / kMegabyte);
}

QString MemoryBudgetModule::refuseProduction(const QList<InputItem> &inputs) const
{
    const qint64 wanted = cost(inputs);
    if (wanted <= m_budget)
        return {};
    // The inputs from the first that passes the budget on, in the production's order.
    const QSize size = engine().settings().displayOutputSize;
    QStringList named;
    int left = 0;
    qint64 total = 0;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const qint64 one = inputCost(inputs.at(i).type, size);
        total += one;
        if (one == 0 || total <= m_budget)
            continue;
        if (++left <= kNamedInputs) {
            named << QStringLiteral("input %1 \"%2\"").arg(i + 1).arg(
                         inputs.at(i).title.left(kNamedTitleLength));
        }
    }
    if (left > kNamedInputs)
        named << QStringLiteral("%1 more").arg(left - kNamedInputs);
    return QStringLiteral("Not enough memory to open the production: its media inputs would need %1 MB, over the "
                          "budget of %2 MB. Inputs that do not fit (%3): %4. The production was not opened. "
                          "Remove inputs from it or raise the setting media/memoryBudgetMB.")
        .arg(wanted / kMegabyte)
        .arg(m_budget / kMegabyte)
        .arg(left)
        .arg(named.join(QStringLiteral(", ")));
}

void MemoryBudgetModule::returnFreedMemory()
{
    // Trimming walks every heap arena; off the GUI thread it never delays a frame.
    QThreadPool::globalInstance()->start(platform::guarded(lcMedia(), "memory trim", [] { malloc_trim(0); }));
}

} // namespace kelm::media

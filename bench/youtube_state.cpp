// The XML state document of a production of 50 YouTube list inputs of 200 videos each, with the
// YouTube module as in the program: goal under 5 ms per build.
#include "api/apiserver.h"
#include "benchload.h"
#include "benchstats.h"
#include "core/engine.h"
#include "youtube/youtubemodule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

using namespace kelm;

namespace {

constexpr int kLists = 50;
constexpr int kItems = 200;

// Both numbers are padded to four digits, so an id has 11 characters, the length of a real YouTube
// id: list 3, item 17 gives vv0003x0017. The fixed width also keeps the document's size realistic
// and ids distinct between lists.
QString videoId(int list, int item)
{
    return QStringLiteral("vv%1x%2").arg(list, 4, 10, QLatin1Char('0')).arg(item, 4, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchstats::pinToOneCore();
    Engine engine(std::make_shared<ManualClock>());
    engine.addModule(std::make_unique<youtube::YouTubeModule>(engine));
    for (int l = 0; l < kLists; ++l) {
        InputItem input;
        input.key = QUuid::createUuid();
        input.type = InputKind::YouTube;
        input.title = QStringLiteral("List %1").arg(l + 1);
        input.hasAudio = true;
        // The reference points into the local input, so the list must be complete before the input
        // is appended below, which stores a copy.
        YouTubeInputSettings &y = input.media.youTube;
        for (int i = 0; i < kItems; ++i) {
            YouTubeListItem item;
            item.videoId = videoId(l, i);
            item.url = QStringLiteral("https://www.youtube.com/watch?v=") + item.videoId;
            // Titles with characters that need escaping, every fourth one untitled.
            if (i % 4)
                item.title = QStringLiteral("Video %1 of list %2 \"live\" <b> & more").arg(i + 1).arg(l + 1);
            y.items << item;
        }
        // Selecting comes after the items exist. The lists select different positions, 0 to 49
        // here, and the remainder keeps the index valid should there ever be more lists than
        // items.
        y.selectItem(l % kItems);
        y.status.state = 1;
        engine.mutableState().inputs << input;
    }
    // Taken after the production is set up, so that the steal figure covers the builds only.
    const benchload::CpuTimes before = benchload::cpuTimes();
    QList<double> wall;
    QList<double> cpu;
    qint64 characters = 0;
    for (int round = 0; round < 200; ++round) {
        QElapsedTimer timer;
        const double cpuStart = benchstats::threadCpuMs();
        timer.start();
        // The state does not change between rounds, so the size of the last document stands for
        // them all.
        characters = ApiServer::buildStateXml(engine).size();
        wall << timer.nsecsElapsed() / 1e6;
        cpu << benchstats::threadCpuMs() - cpuStart;
    }
    const benchload::CpuTimes after = benchload::cpuTimes();
    const double steal = benchload::stealPercent(before, after);
    std::printf("state document, %d YouTube lists of %d videos: %lld characters\n", kLists, kItems,
                static_cast<long long>(characters));
    // All 200 builds count, the first one included. Wall and CPU time have the same goal; a wall
    // time well above the CPU time points to a busy machine.
    benchstats::print("build, wall clock", wall, 5);
    benchstats::print("build, thread CPU time", cpu, 5);
    std::printf("load average %s, CPU steal during the run %.1f %%\n", benchload::loadAverage().constData(), steal);
    return 0;
}

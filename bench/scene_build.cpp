// Times building the program and preview scenes with 300 inputs and 8 overlays, and counts
// the heap allocations that the plain inputs add (the goal is none).
#include "benchcheck.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {
// Replaces malloc, calloc and realloc for the whole process with versions that count and then
// forward to glibc. Two engines are built that differ only in their plain inputs, and the scenes
// of each are built once between two readings of the counter. What the overlays cost appears in
// both counts and cancels out, leaving the share of the plain inputs. The time per build is
// measured separately over many rounds.
std::atomic<long long> sceneBenchAllocations{0};
}

// Qt containers allocate with malloc, so the count interposes glibc's allocator itself.
extern "C" {
// glibc's own entry points. Forwarding to malloc itself would call the replacement again without
// end. free is not replaced, because the memory still comes from glibc.
void *__libc_malloc(std::size_t);
void *__libc_calloc(std::size_t, std::size_t);
void *__libc_realloc(void *, std::size_t);

void *malloc(std::size_t size)
{
    ++sceneBenchAllocations;
    return __libc_malloc(size);
}
void *calloc(std::size_t n, std::size_t size)
{
    ++sceneBenchAllocations;
    return __libc_calloc(n, size);
}
// Counts each call, even when the block grows in place.
void *realloc(void *p, std::size_t size)
{
    ++sceneBenchAllocations;
    return __libc_realloc(p, size);
}
}

namespace {

std::unique_ptr<kelm::Engine> sceneBenchEngine(int inputs)
{
    auto engine = std::make_unique<kelm::Engine>(std::make_shared<kelm::ManualClock>());
    for (int i = 1; i <= inputs; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = 1;
        item.title = QStringLiteral("Camera %1").arg(i);
        engine->mutableState().inputs << item;
    }
    // These eight sources follow the plain inputs in the list, so an engine asked for 0 inputs
    // still has some.
    kelm::InputItem overlaySource;
    for (int c = 0; c < 8; ++c) {
        overlaySource.key = QUuid::createUuid();
        overlaySource.title = QStringLiteral("Overlay %1").arg(c + 1);
        engine->mutableState().inputs << overlaySource;
        kelm::OverlaySettings &s = engine->mutableState().overlaySettings[c];
        s.effect = QStringLiteral("Cut");
        s.type = c % 2; // every second one a picture in picture
        engine->overlayIn(c, overlaySource.key);
    }
    // Needs two inputs in the list. Without plain inputs, the first two overlay sources take these
    // places.
    engine->mutableState().preview = engine->state().inputs.first().key;
    engine->mutableState().output = engine->state().inputs.at(1).key;
    return engine;
}

// Allocations of one build of both scenes.
long long sceneBenchAllocationsPerBuild(const kelm::Engine &engine)
{
    // The scenes live in the inner block; destroying them does not lower the count, as only
    // allocations are counted. The check confirms that the program scene holds the 8 overlays and
    // that the preview scene carries no input list.
    const long long before = sceneBenchAllocations.load();
    {
        const kelm::Scene preview = engine.previewScene();
        const kelm::Scene program = engine.programScene();
        if (program.items.size() != 8 || !preview.inputs.isEmpty())
            std::abort();
    }
    return sceneBenchAllocations.load() - before;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const auto engine = sceneBenchEngine(300);
    const auto bare = sceneBenchEngine(0);

    const int rounds = 5000;
    QElapsedTimer timer;
    timer.start();
    // Summing the items gives the check below its figure, 5000 x 8 = 40000, and makes use of every
    // scene built.
    qsizetype items = 0;
    for (int i = 0; i < rounds; ++i) {
        const kelm::Scene preview = engine->previewScene();
        const kelm::Scene program = engine->programScene();
        items += preview.items.size() + program.items.size();
    }
    const double us = double(timer.nsecsElapsed()) / rounds / 1000.0;
    benchcheck::require(items == qsizetype(rounds) * 8,
                        QStringLiteral("the scenes held %1 items, %2 expected").arg(items).arg(qsizetype(rounds) * 8));
    const long long withInputs = sceneBenchAllocationsPerBuild(*engine);
    const long long withoutInputs = sceneBenchAllocationsPerBuild(*bare);
    std::printf("both scenes, 300 inputs and 8 overlays: %.2f us per build (goal < 300 us)\n", us);
    std::printf("allocations per build: %lld with 300 plain inputs, %lld without them: %lld for the plain inputs "
                "(goal 0)\n",
                withInputs, withoutInputs, withInputs - withoutInputs);
    // Any difference in allocations fails the run, while the time goal is only printed.
    return withInputs == withoutInputs ? 0 : 1;
}

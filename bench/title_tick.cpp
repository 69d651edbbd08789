// Times the title and list step of one engine tick over 200 inputs: 100 titles with two text
// fields, one a running countdown; 50 slide shows playing; 50 VideoLists; one title and one
// list on the program. The clock moves 20 ms a tick, so every countdown text changes each second.
#include "core/engine.h"
#include "core/titles/titletick.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

// Builds one SwitcherState by hand, without an engine, and runs tickTitlesAndLists on it against a
// simulated clock, timing each call separately. The same state goes through every tick, so what
// one call leaves there is the next one's input. The samples are then sorted for the percentiles,
// and the count of changed ticks is printed beside them.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    kelm::SwitcherState state;
    for (int i = 0; i < 200; ++i) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.title = QStringLiteral("Input %1").arg(i);
        if (i < 100) {
            item.type = kelm::InputKind::Title;
            kelm::TitleField headline;
            headline.name = QStringLiteral("Headline.Text");
            headline.text = QStringLiteral("Breaking");
            kelm::TitleField time;
            time.name = QStringLiteral("Time.Text");
            time.countdown.enabled = true;
            time.countdown.duration = 3'600'000;
            time.countdown.mode = 1;
            item.titleFields = {headline, time};
        } else {
            // Inputs 100 to 149 become slide shows and 150 to 199 VideoLists.
            item.type = i < 150 ? kelm::InputKind::Photos : kelm::InputKind::VideoList;
            for (int n = 0; n < 20; ++n)
                item.listItems << QStringLiteral("/media/show/item%1.jpg").arg(n);
            item.playing = true;
            // The simulated 400 s span 80 slides of 5 s, more than the 20 items, so a show has to
            // wrap to keep working.
            item.loop = true;
            item.slideSeconds = 5;
        }
        state.inputs << item;
    }
    state.output = state.inputs.at(0).key;
    // Index 150 is the first VideoList, while the output above is a title.
    state.overlays[0].input = state.inputs.at(150).key;
    state.overlays[0].state = 1;

    const int rounds = 20000;
    QList<double> ms;
    ms.reserve(rounds);
    qint64 now = 0;
    int changes = 0;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        // Simulated time, independent of how fast the loop runs: 20000 ticks cover 400 s, well
        // inside the one-hour countdowns.
        now += 20;
        // A fresh outcome each tick keeps an earlier change from being counted again.
        kelm::TitleTickOutcome outcome;
        timer.start();
        kelm::tickTitlesAndLists(state, now, outcome);
        ms << double(timer.nsecsElapsed()) / 1e6;
        changes += outcome.changed ? 1 : 0;
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms)
        sum += v;
    // Needs the sorted order: with 20000 samples this reads index 19000.
    const double p95 = ms.at(qsizetype(0.95 * ms.size()));
    std::printf("title tick, 200 inputs (100 countdowns, 50 slide shows, 50 lists): mean %.4f ms, "
                "p50 %.4f ms, p95 %.4f ms, max %.4f ms (goal mean < 0.2 ms: %s); %d of %d ticks changed\n",
                sum / rounds, ms.at(rounds / 2), p95, ms.last(), sum / rounds < 0.2 ? "met" : "missed", changes,
                rounds);
    return 0;
}

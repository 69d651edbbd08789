// News text fitting as the renderers run it with warm measurer caches: a 40-character headline
// that takes two lines, a 2,000-character text (the fitter's bound), and the name tags of ten
// layout boxes per frame. The real news font under a GUI application (offscreen).
#include "benchload.h"
#include "benchstats.h"
#include "news/nametag.h"
#include "news/newspictures.h"
#include "news/textfit.h"
#include "news/textmeasure.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Thread processor time per call in microseconds, one sample per batch.
template <typename Work>
QList<double> timeUs(Work work, int batch, int samples)
{
    QList<double> us;
    us.reserve(samples);
    for (int s = 0; s < samples; ++s) {
        const double startMs = benchstats::threadCpuMs();
        for (int i = 0; i < batch; ++i)
            work(i);
        // Milliseconds times 1000 over the batch: 100 calls in 2 ms give 20 us per call.
        us << (benchstats::threadCpuMs() - startMs) * 1e3 / batch;
    }
    return us;
}

// Sorts its own copy of the samples, which must not be empty. Unlike a wall-clock figure, these
// times leave out waiting for the core.
void print(const char *what, QList<double> us, double goalUs)
{
    std::sort(us.begin(), us.end());
    const auto at = [&](double q) { return us.at(std::min<qsizetype>(us.size() - 1, qsizetype(q * us.size()))); };
    std::printf("%s: p50 %.2f us, p95 %.2f us, max %.2f us (goal p95 < %.0f us: %s)\n", what, at(0.5), at(0.95),
                us.last(), goalUs, at(0.95) < goalUs ? "met" : "missed");
}

} // namespace

int main(int argc, char **argv)
{
    // Set whatever the environment says, and before the application object, which loads the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Comes after the application object because Qt's font database needs one.
    kelm::news::ensureNewsFonts();
    const bool pinned = benchstats::pinToOneCore();
    const benchload::CpuTimes before = benchload::cpuTimes();
    // One measurer serves all three measurements, so what it has cached in earlier calls stays
    // available to later ones.
    const kelm::news::FontMeasurer measurer;
    // Being volatile, it has to be written each time, so the fitting calls whose results go into
    // it cannot be dropped as unused.
    volatile double sink = 0;

    // 40 characters that need the two-line step of a 700 px headline box.
    const QString headline = QStringLiteral("한빛시 대중교통 요금 내년까지 동결 결정, 시민 단체들 \"크게 환영한다\"");
    const kelm::news::TextStyle twoLines(700, true);
    // This untimed call fits the headline once before the measurement, and the line printed from
    // it shows whether the text really takes two lines.
    const kelm::news::FittedText fitted = kelm::news::fitText(headline, twoLines, measurer);
    std::printf("headline of %lld characters: %lld lines at %d px, step %d\n", qlonglong(headline.size()),
                qlonglong(fitted.lines.size()), fitted.pixelSize, fitted.stepIndex);
    print("fitText, 40-character two-line headline, warm caches",
          timeUs([&](int) { sink = sink + kelm::news::fitText(headline, twoLines, measurer).pixelSize; }, 100, 2000), 30);

    QString article;
    // Whole sentences are added until the text has at least 2000 characters; the cut below then
    // makes it exactly 2000.
    while (article.size() < 2000)
        article += QStringLiteral("정부는 3억 5천만 원을 투입해 2024년 3월 15일부터 오후 3시까지 시범 운영한다고 밝혔다. ");
    article.truncate(2000);
    const kelm::news::TextStyle box(1520, true);
    // A call here is allowed up to 3 ms, so two per batch are enough. With 200 samples p95 is
    // element 190, so a single slow first batch shows in the maximum but not in p95.
    print("fitText, 2,000-character text into a two-line box",
          timeUs([&](int) { sink = sink + kelm::news::fitText(article, box, measurer).pixelSize; }, 2, 200), 3000);

    // The loop below reads indices 0 to 9, so the list must keep at least ten names.
    const QStringList names = {QStringLiteral("김하나"), QStringLiteral("박둘"), QStringLiteral("이셋넷"),
                               QStringLiteral("최다섯"), QStringLiteral("정여섯"), QStringLiteral("한일곱"),
                               QStringLiteral("오여덟"), QStringLiteral("서아홉"), QStringLiteral("문열"),
                               QStringLiteral("윤열하나")};
    const QString second = QStringLiteral("한국미래전략연구원 선임연구위원");
    // One call of the work fits all ten tags, so the figures are per frame: the goal of 20 us
    // leaves 2 us for each tag.
    print("fitNameTag, ten boxes of a frame",
          timeUs(
              [&](int) {
                  for (int b = 0; b < 10; ++b)
                      sink = sink + kelm::news::fitNameTag(names.at(b), second, QStringLiteral("선임연구위원"), 432, measurer).width;
              },
              100, 2000),
          20);

    // Read before the summary is printed, so the steal figure ends with the last measurement.
    const benchload::CpuTimes after = benchload::cpuTimes();
    std::printf("thread processor time, %s; load average %s, CPU steal during the run %.1f %%\n",
                pinned ? "one core" : "not pinned", benchload::loadAverage().constData(),
                benchload::stealPercent(before, after));
    return 0;
}

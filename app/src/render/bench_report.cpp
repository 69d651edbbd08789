// The benchmark's statistics and its plain-text report.
#include "render/bench.h"

#include <QTextStream>

#include <algorithm>
#include <numeric>

namespace kelm {

namespace {
// Condenses the raw measurements into the report text. reportText writes one head line and then a
// block per round, and takes its figures from the average, percentile and rate helpers. Those
// return a fixed value instead of dividing by zero or indexing an empty list, so a round without
// samples still gives a complete block.
const char *benchYesNo(bool on)
{
    return on ? "yes" : "no";
}

double benchPerSecond(double count, double seconds)
{
    return seconds > 0.0 ? count / seconds : 0.0;
}
} // namespace

double average(const QList<double> &values)
{
    if (values.isEmpty())
        return -1.0;
    // The 0.0 start value makes the sum a double; an integer 0 would cut off the fraction at each
    // step.
    return std::accumulate(values.cbegin(), values.cend(), 0.0) / double(values.size());
}

// Sorts a copy, so the caller's list keeps its order. With ten values, p = 0.5 gives index 5 and p
// = 0.95 gives int(9.05) = 9, the largest.
double percentile(const QList<double> &values, double p)
{
    if (values.isEmpty())
        return -1.0;
    QList<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const qsizetype last = sorted.size() - 1;
    const auto index = qsizetype(double(last) * p + 0.5);
    return sorted.at(std::clamp<qsizetype>(index, 0, last));
}

// Numbers in QTextStream's default form: integers in decimal, reals with at most six significant digits.
QString Bench::reportText(const QDateTime &when, const Options &options, const QList<Measurement> &rounds)
{
    QString text;
    QTextStream out(&text);
    out << "VASK bench " << when.toString(Qt::ISODate) << '\n';
    for (const Measurement &m : rounds) {
        out << "renderer: " << m.renderer << '\n';
        out << "scene: 4 image inputs (1920x1080), overlay 1 fullscreen alpha + overlay 2 PiP, transitions back "
               "to back (19 effects x 1000 ms)\n";
        out << "upload every frame: " << benchYesNo(options.uploadEveryFrame)
            << ", program readback: " << benchYesNo(options.readback) << '\n';
        out << "duration: " << m.seconds << " s, frames: " << m.frames
            << ", clock fps: " << benchPerSecond(double(m.frames), m.seconds) << '\n';
        out << "render CPU ms (during transitions, n=" << m.cpuMs.size() << "): avg " << average(m.cpuMs) << " p50 "
            << percentile(m.cpuMs, 0.5) << " p95 " << percentile(m.cpuMs, 0.95) << " max " << percentile(m.cpuMs, 1.0)
            << '\n';
        // This n can be below the CPU count, because Bench stores a GPU time only when it is not
        // negative. With n=0 both figures read -1.
        out << "GPU ms (n=" << m.gpuMs.size() << "): avg " << average(m.gpuMs) << " p95 " << percentile(m.gpuMs, 0.95)
            << '\n';
        // A negative amount leaves the whole line out.
        if (m.stats.videoMemoryUsed >= 0) {
            // The lower bound of 1 is only for the division; the line prints the reported total.
            // 512 MB of 2048 MB gives 25 %, multiplied by 100 first because the division is in
            // integers.
            const qint64 total = m.stats.videoMemoryTotal < 2 ? 1 : m.stats.videoMemoryTotal;
            out << "GPU memory: " << m.stats.videoMemoryUsed / 1048576 << " MB of "
                << m.stats.videoMemoryTotal / 1048576 << " MB (" << m.stats.videoMemoryUsed * 100 / total << " %)\n";
        }
        if (options.readback) {
            out << "readback frames delivered: " << m.delivered << " ("
                << benchPerSecond(double(m.delivered), m.seconds) << " /s), sink callback avg "
                << (m.delivered > 0 ? m.sinkMsTotal / m.delivered : 0.0) << " ms\n";
        }
    }
    out.flush();
    return text;
}

} // namespace kelm

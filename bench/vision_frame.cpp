// AI vision on one core: the work around the two model runs for one 1080p picture (reducing it
// to the working picture, fitting and filling both model inputs, decoding both outputs, one
// tracker step; goal p95 < 6 ms), and the vision service's submission pass on the GUI thread
// with 16 registered inputs (goal p95 < 50 us) while a worker analyses.
#include "benchload.h"
#include "benchstats.h"
#include "vision/analyzer.h"
#include "vision/visionservice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QThread>
#include <cmath>

using namespace kelm::vision;

namespace {

// Paints a diagonal two-colour gradient over the full frame, so the scaling and tensor steps work
// on varying pixels instead of one flat colour.
QImage picture1080()
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, QColor(20, 200, 40));
    gradient.setColorAt(1, QColor(230, 90, 10));
    painter.fillRect(image.rect(), gradient);
    return image;
}

// Stands in for a real model in the submission part: it waits a fixed time and reports one fixed
// person, so the service has a busy worker without any model file.
class IdleAnalyzer : public Analyzer
{
public:
    bool analyse(const QImage &, Detections *out, QString *) override
    {
        // Sleeping, not computing, leaves the core to the GUI thread whose pass is being timed.
        QThread::msleep(8);
        out->persons = {Person{QRectF(0.3, 0.2, 0.2, 0.7), 0.9f}};
        return true;
    }
    QString backend() const override { return QStringLiteral("idle"); }
    QString description() const override { return {}; }
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (!benchstats::pinToOneCore())
        std::printf("could not pin to one core\n");
    const benchload::CpuTimes before = benchload::cpuTimes();
    const QImage source = picture1080();

    // Model outputs of the two models' sizes, with a few persons and faces to decode.
    std::vector<float> yolox(size_t(3549) * 85, 0.0f);
    // Fills six rows, 3000, 3097 and so on up to 3485, each 85 floats wide. Their two 0.9 values
    // lie above the 0.35 threshold given to decodeYolox; the other rows stay zero.
    for (int row = 3000; row < 3549; row += 97) {
        float *v = yolox.data() + size_t(row) * 85;
        v[2] = 1.0f;
        v[3] = 1.5f;
        v[4] = 0.9f;
        v[5] = 0.9f;
    }
    QHash<QByteArray, std::vector<float>> yunet;
    for (int stride : {8, 16, 32}) {
        // One value per grid cell of the 640x384 input: stride 8 gives 80 x 48 = 3840 cells,
        // stride 16 gives 960 and stride 32 gives 240.
        const size_t n = size_t(640 / stride) * size_t(384 / stride);
        const QByteArray s = QByteArray::number(stride);
        yunet.insert("cls_" + s, std::vector<float>(n, 0.1f));
        yunet.insert("obj_" + s, std::vector<float>(n, 0.1f));
        yunet.insert("bbox_" + s, std::vector<float>(4 * n));
        yunet.insert("kps_" + s, std::vector<float>(10 * n));
        // Only the middle cell of each stride gets 0.95, above the 0.7 passed to decodeYunet; the
        // background of 0.1 is below it.
        yunet["cls_" + s][n / 2] = 0.95f;
        yunet["obj_" + s][n / 2] = 0.95f;
    }
    // Hands out pointers into the vectors held by yunet, so the hash must not be changed while the
    // lookup is in use. An unknown name gives null and leaves the count untouched.
    const OutputLookup lookup = [&yunet](const QByteArray &name, qsizetype *count) -> const float * {
        const auto found = yunet.constFind(name);
        if (found == yunet.cend())
            return nullptr;
        *count = qsizetype(found->size());
        return found->data();
    };

    // The tensors and the tracker live outside the loop: the same vectors are passed in every
    // round, and the tracker carries its state from one picture to the next.
    std::vector<float> personInput;
    std::vector<float> faceInput;
    Tracker tracker;
    QList<double> frameMs;
    QList<double> frameCpuMs;
    int sink = 0;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = benchstats::threadCpuMs();
        // The source is reduced once and both fits start from that working picture; each fit's
        // scale then goes to its own decoder together with the working size.
        const QImage working = workingPicture(source);
        const FittedPicture persons = fitPicture(working, 416, 416);
        pictureToTensor(persons.picture, 416, 416, 114.0f, &personInput);
        const FittedPicture faces = fitPicture(working, 640, 384);
        pictureToTensor(faces.picture, 640, 384, 0.0f, &faceInput);
        Detections found;
        found.persons = decodeYolox(yolox.data(), 3549, 85, persons.scale, working.size(), 0.35f, 0.45f);
        found.faces = decodeYunet(lookup, faces.scale, working.size(), 0.7f, 0.3f);
        // Summing the track counts and printing the sum at the end keeps the results in use, so
        // the compiler cannot drop the work.
        sink += int(tracker.update(found, 0.1).size());
        frameMs << timer.nsecsElapsed() / 1e6;
        frameCpuMs << benchstats::threadCpuMs() - cpu;
    }
    std::printf("1080p picture, model runs excluded:\n");
    benchstats::print("  wall time per picture", frameMs, 6);
    benchstats::print("  thread CPU time per picture", frameCpuMs, 6);

    VisionService service;
    service.setAnalyzerFactory([](bool, QString *) -> std::unique_ptr<Analyzer> { return std::make_unique<IdleAnalyzer>(); });
    qint64 serial = 0;
    // Every input gets the same picture, and the serial is captured by reference, so raising it
    // once per frame changes the number for all 16 inputs.
    service.setFrameSource([&source](const QUuid &) { return source; }, [&serial](const QUuid &) { return serial; });
    for (int i = 0; i < 16; ++i)
        service.setInputRate(QUuid::createUuid(), 10);
    QList<double> passUs;
    for (int frame = 0; frame < 600; ++frame) {
        ++serial;
        QElapsedTimer timer;
        timer.start();
        service.submitFrames();
        passUs << timer.nsecsElapsed() / 1e3;
        // Spaces the passes at roughly 60 a second and gives the worker time to run; the sleep is
        // outside the timed part.
        QThread::msleep(16);
    }
    // The shared printer is fed milliseconds, so the microsecond figures are copied first; the p95
    // against the 50 us goal is worked out separately below, at index 570 of the 600 sorted
    // values.
    QList<double> passMs;
    for (double us : passUs)
        passMs << us / 1000.0;
    std::printf("submission pass, 16 inputs at 10 analyses a second, 600 frames (figures in ms; goal 0.05 ms):\n");
    benchstats::print("  GUI-thread time per pass", passMs, 0);
    std::sort(passUs.begin(), passUs.end());
    const double p95 = passUs.at(qsizetype(0.95 * passUs.size()));
    // The analyses figure is the first row's alone, not a sum over the inputs; the empty check
    // keeps first() off an empty list.
    std::printf("  p95 %.1f us (goal < 50 us: %s); analyses %lld, dropped %lld\n", p95, p95 < 50 ? "met" : "missed",
                static_cast<long long>(service.status().rows.isEmpty() ? 0 : service.status().rows.first().analyses),
                static_cast<long long>(service.status().dropped));

    const benchload::CpuTimes after = benchload::cpuTimes();
    const double steal = benchload::stealPercent(before, after);
    std::printf("load average %s, CPU steal during the run %.1f %%\n(checksum %d)\n", benchload::loadAverage().constData(), steal,
                sink);
    return 0;
}

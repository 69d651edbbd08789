// Figures for the production limits: the resident memory that 1,000 "AddInput Colour" calls
// add at 1920x1080 (goal < 200 MB), and how long OpenPreset takes to answer for files that are
// no preset at all, files past the limits and the slowest files within them (goal < 2 s each).
#include "core/engine.h"
#include "preset/presetxml.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>

namespace {

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

kelm::FunctionResult call(kelm::Engine &engine, const char *function, const QString &value)
{
    return engine.executeFunction(QLatin1String(function), {}, value, {}, {}, {}, kelm::OriginApi);
}

void measureColourInputs()
{
    const QSize size(1920, 1080);
    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    kelm::MediaCache cache(engine, size);
    kelm::CpuCompositor compositor(&cache, size);
    compositor.render(engine.programScene(), engine.previewScene(), 0, 0);
    const double before = residentMegabytes();
    int added = 0;
    for (int i = 0; i < kelm::kMaxInputs; ++i) {
        // Every input its own colour, so no two could share a picture.
        const QString colour = QStringLiteral("Colour|#%1").arg(0x102030 + i * 977, 6, 16, QLatin1Char('0'));
        added += call(engine, "AddInput", colour).ok ? 1 : 0;
    }
    cache.syncInputs();
    compositor.render(engine.programScene(), engine.previewScene(), 1, 0);
    const double after = residentMegabytes();
    const kelm::FunctionResult refused = call(engine, "AddInput", QStringLiteral("Colour|red"));
    std::printf("%d AddInput Colour calls at %dx%d: resident %.1f MB -> %.1f MB, +%.1f MB (goal < 200 MB), "
                "media cache pictures %.3f MB\n",
                added, size.width(), size.height(), before, after, after - before,
                double(cache.pictureBytes()) / (1024.0 * 1024.0));
    std::printf("input %d: %s\n", kelm::kMaxInputs + 1,
                refused.ok ? "added (limit missed)" : qPrintable(refused.message));
}

QByteArray numberedAttributes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i) + "=\"\"";
    return out;
}

QByteArray presetOf(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vaskPreset version=\"1\">\n" + body + "</vaskPreset>\n";
}

QByteArray colourInputs(int count)
{
    kelm::preset::PresetDocument document;
    for (int i = 0; i < count; ++i) {
        kelm::InputItem input;
        input.key = QUuid::createUuid();
        input.type = kelm::InputKind::Colour;
        input.title = QStringLiteral("Colour %1").arg(i + 1);
        input.colour = QColor(i % 256, 40, 80);
        document.inputs << input;
    }
    return kelm::writePresetXml(document);
}

void timeOpening(kelm::Engine &engine, const char *what, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    const kelm::FunctionResult result = call(engine, "OpenPreset", path);
    std::printf("OpenPreset %-52s %7.1f ms (goal < 2000 ms): %s\n", what, double(timer.nsecsElapsed()) / 1e6,
                result.ok ? "opened" : qPrintable(result.message));
}

void measureHostilePresets()
{
    QTemporaryDir dir;
    const auto file = [&dir](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            std::printf("cannot write %s\n", name);
        return path;
    };
    const QString fifo = dir.filePath(QStringLiteral("pipe.vask"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString sparse = dir.filePath(QStringLiteral("sparse.vask"));
    {
        QFile out(sparse);
        if (!out.open(QIODevice::WriteOnly) || !out.resize(qint64(1) << 30))
            std::printf("cannot make the sparse file\n");
    }
    // Within the limits: the most attributes in the fewest tags, and the most elements of the
    // kind that costs the most to read.
    const QByteArray wideTags = QByteArray("<master" + numberedAttributes(256) + "/>\n").repeated(1'950);
    const QByteArray manyFields = "<inputs><input type=\"Title\">"
                                  + QByteArray("<field index=\"1\" name=\"Headline\" text=\"x\"/>\n").repeated(99'000)
                                  + "</input></inputs>\n";

    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    timeOpening(engine, "/dev/zero", QStringLiteral("/dev/zero"));
    timeOpening(engine, "a FIFO without a writer", fifo);
    timeOpening(engine, "a 1 GiB sparse file", sparse);
    timeOpening(engine, "one input with 100,000 attributes",
                file("attributes.vask", presetOf("<inputs><input type=\"Colour\"" + numberedAttributes(100'000)
                                                 + "/></inputs>\n")));
    timeOpening(engine, "20,000 inputs", file("inputs.vask", colourInputs(20'000)));
    timeOpening(engine, "100,000 nested inputs",
                file("nested.vask", presetOf("<inputs>" + QByteArray("<input type=\"Colour\">").repeated(100'000)
                                             + QByteArray("</input>").repeated(100'000) + "</inputs>\n")));
    timeOpening(engine, "999 inputs (within the limits)", file("inputs999.vask", colourInputs(999)));
    timeOpening(engine, "1,950 tags of 256 attributes (within the limits)", file("wide.vask", presetOf(wideTags)));
    timeOpening(engine, "99,000 title fields (within the limits)", file("fields.vask", presetOf(manyFields)));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    measureColourInputs();
    measureHostilePresets();
    return 0;
}

// Figures for the production limits: the resident memory that 1,000 "AddInput Colour" calls
// add at 1920x1080 (goal < 200 MB), and how long OpenPreset takes to answer for files that are
// no preset at all, files past the limits and the slowest files within them (goal < 2 s each).
// The engine has the program's modules and opens files as the main window's Open does.
#include "api/apiserver.h"
#include "app/modules.h"
#include "benchcheck.h"
#include "core/engine.h"
#include "preset/elementtable.h"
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

// Measures two limits of a production on engines that have the program's modules. The first part
// reads the process's resident memory before and after filling an engine with colour inputs, then
// tries one input more. The second writes preset files into a temporary directory, hands them to
// OpenPreset one by one on a single engine and times each answer. A file expected to open must do
// so, while a missed refusal or time goal shows up only in the printed text. The state document is
// timed last, on the production that the final file left open.
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line holds a label, padding, a number and a unit: "VmRSS:  204800 kB" loses its
        // first 6 characters and the padding, and 204800 / 1024 gives 200.0.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// Runs a function with a value and nothing else set, under the user's origin, and hands the result
// back unchecked so that callers can expect a refusal too.
kelm::FunctionResult call(kelm::Engine &engine, const char *function, const QString &value)
{
    return engine.executeFunction(QLatin1String(function), {}, value, {}, {}, {}, kelm::OriginUser);
}

// An engine as the program builds it, with every module.
std::unique_ptr<kelm::Engine> programEngine()
{
    auto engine = std::make_unique<kelm::Engine>(std::make_shared<kelm::ManualClock>());
    kelm::app::installModules(*engine);
    return engine;
}

void measureColourInputs()
{
    const QSize size(1920, 1080);
    const std::unique_ptr<kelm::Engine> program = programEngine();
    kelm::Engine &engine = *program;
    kelm::MediaCache cache(engine, size);
    kelm::CpuCompositor compositor(&cache, size);
    // A first frame before the measurement, so that what the compositor and cache allocate for any
    // frame counts in the "before" figure and not as a cost of the inputs.
    compositor.render(engine.programScene(), engine.previewScene(), 0, 0);
    const double before = residentMegabytes();
    int added = 0;
    // The colour moves on by 977 each time and is padded to six hex digits: i = 0 gives #102030, i
    // = 1 gives #102401.
    for (int i = 0; i < kelm::kMaxInputs; ++i) {
        // Every input its own colour, so no two could share a picture.
        const QString colour = QStringLiteral("Colour|#%1").arg(0x102030 + i * 977, 6, 16, QLatin1Char('0'));
        benchcheck::requireOk(call(engine, "AddInput", colour), QStringLiteral("AddInput ") + colour);
        ++added;
    }
    // The cache takes in the new inputs and a frame is drawn before memory is read again, so
    // pictures made at either step are in the "after" figure.
    cache.syncInputs();
    compositor.render(engine.programScene(), engine.previewScene(), 1, 0);
    const double after = residentMegabytes();
    // One call past the limit, made after the memory reading so that it cannot change it.
    const kelm::FunctionResult refused = call(engine, "AddInput", QStringLiteral("Colour|red"));
    std::printf("%d AddInput Colour calls at %dx%d: resident %.1f MB -> %.1f MB, +%.1f MB (goal < 200 MB), "
                "media cache pictures %.3f MB\n",
                added, size.width(), size.height(), before, after, after - before,
                double(cache.pictureBytes()) / (1024.0 * 1024.0));
    std::printf("input %d: %s\n", kelm::kMaxInputs + 1,
                refused.ok ? "added (limit missed)" : qPrintable(refused.message));
}

// Gives count empty attributes, each with a leading space so that they can follow a tag name
// directly. The names differ because XML forbids the same attribute twice in one element, and a
// parser would stop there instead of reading on. A count of 2 gives a0 and a1.
QByteArray numberedAttributes(int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i) + "=\"\"";
    return out;
}

// Puts the body inside the root element as it is, without escaping, so the caller must pass
// finished XML.
QByteArray presetOf(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vaskPreset version=\"1\">\n" + body + "</vaskPreset>\n";
}

// Uses the real preset writer, so these files have the form the program itself saves. The count is
// not held to the input limit; the red part wraps at 256 to stay a valid colour.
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
    // Colour inputs hold none of a module's elements.
    return kelm::writePresetXml(kelm::preset::InputElements(), document);
}

// List inputs with `entries` short file names each.
QByteArray listInputs(int inputs, int entries)
{
    // Each input costs entries + 2 elements, for itself, its list and the items. Nine inputs of
    // 10,000 entries make 90,018, and 90,020 with the inputs element and the root.
    QByteArray body = "<inputs>";
    for (int i = 0; i < inputs; ++i) {
        body += "<input type=\"VideoList\" title=\"List " + QByteArray::number(i + 1) + "\"><list>";
        for (int e = 0; e < entries; ++e)
            body += "<item>/m/" + QByteArray::number(e) + ".mp4</item>";
        body += "</list></input>\n";
    }
    return presetOf(body + "</inputs>\n");
}

// A file past the limits is refused; one within them must open, or its time means nothing.
enum class Expect { Refusal, Opening };

// Times the call alone: the file is already written when this starts, because its path is an
// argument. The check for an expected opening comes after the clock is read.
void timeOpening(kelm::Engine &engine, const char *what, const QString &path, Expect expect)
{
    QElapsedTimer timer;
    timer.start();
    const kelm::FunctionResult result = call(engine, "OpenPreset", path);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (expect == Expect::Opening)
        benchcheck::requireOk(result, QStringLiteral("OpenPreset of %1").arg(QLatin1String(what)));
    std::printf("OpenPreset %-52s %7.1f ms (goal < 2000 ms): %s\n", what, ms,
                result.ok ? (expect == Expect::Opening ? "opened" : "opened (limit missed)")
                          : qPrintable(result.message));
}

void measureHostilePresets()
{
    QTemporaryDir dir;
    // Writes a file into the temporary directory and returns its path. The QFile closes as the
    // lambda returns, so the bytes are flushed before OpenPreset sees the path. A short write
    // counts as a failure, since a cut-off file would test something else.
    const auto file = [&dir](const char *name, const QByteArray &bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile out(path);
        benchcheck::require(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size(),
                            QStringLiteral("cannot write %1").arg(path));
        return path;
    };
    const QString fifo = dir.filePath(QStringLiteral("pipe.vask"));
    // With no writer at the other end, an ordinary blocking open for reading would wait here
    // without end.
    benchcheck::require(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0, QStringLiteral("cannot make the FIFO"));
    const QString sparse = dir.filePath(QStringLiteral("sparse.vask"));
    {
        QFile out(sparse);
        // Sets the length to 1,073,741,824 bytes without writing data, so a file system with
        // sparse files needs hardly any disk space for it.
        benchcheck::require(out.open(QIODevice::WriteOnly) && out.resize(qint64(1) << 30),
                            QStringLiteral("cannot make the sparse file"));
    }
    // Within the limits: the most attributes in the fewest tags, and the most elements of the
    // kind that costs the most to read.
    const QByteArray wideTags = QByteArray("<master" + numberedAttributes(256) + "/>\n").repeated(1'950);
    // With the input, the inputs element and the root, the 99,000 fields make 99,003 elements.
    const QByteArray manyFields = "<inputs><input type=\"Title\">"
                                  + QByteArray("<field index=\"1\" name=\"Headline\" text=\"x\"/>\n").repeated(99'000)
                                  + "</input></inputs>\n";

    const std::unique_ptr<kelm::Engine> program = programEngine();
    kelm::Engine &engine = *program;
    // Checked first because a refusal is the expected answer to many of the files: if the function
    // were not there, its failures would look like the limits at work.
    benchcheck::requireFunction(engine, QStringLiteral("OpenPreset"));
    // A device that delivers zero bytes without end, so reading to the end of the file would never
    // finish.
    timeOpening(engine, "/dev/zero", QStringLiteral("/dev/zero"), Expect::Refusal);
    timeOpening(engine, "a FIFO without a writer", fifo, Expect::Refusal);
    timeOpening(engine, "a 1 GiB sparse file", sparse, Expect::Refusal);
    timeOpening(engine, "one input with 100,000 attributes",
                file("attributes.vask", presetOf("<inputs><input type=\"Colour\"" + numberedAttributes(100'000)
                                                 + "/></inputs>\n")),
                Expect::Refusal);
    timeOpening(engine, "20,000 inputs", file("inputs.vask", colourInputs(20'000)), Expect::Refusal);
    // Tests depth instead of number: each input opens inside the one before, 100,000 levels down,
    // and the closing tags match so that the XML is well formed.
    timeOpening(engine, "100,000 nested inputs",
                file("nested.vask", presetOf("<inputs>" + QByteArray("<input type=\"Colour\">").repeated(100'000)
                                             + QByteArray("</input>").repeated(100'000) + "</inputs>\n")),
                Expect::Refusal);
    timeOpening(engine, "999 inputs (within the limits)", file("inputs999.vask", colourInputs(999)), Expect::Opening);
    timeOpening(engine, "1,950 tags of 256 attributes (within the limits)", file("wide.vask", presetOf(wideTags)),
                Expect::Opening);
    timeOpening(engine, "99,000 title fields (within the limits)", file("fields.vask", presetOf(manyFields)),
                Expect::Opening);
    timeOpening(engine, "a list of 200,000 entries", file("list200k.vask", listInputs(1, 200'000)), Expect::Refusal);
    timeOpening(engine, "a list of 1,000,000 entries", file("list1m.vask", listInputs(1, 1'000'000)), Expect::Refusal);
    // The most list entries a file within the element limit can hold, and the state document of them.
    const QByteArray fullLists = listInputs(9, 10'000);
    // Must stay the last opening, since the state document below is built from the production it
    // leaves in the engine.
    timeOpening(engine, "9 lists of 10,000 entries (within the limits)", file("lists.vask", fullLists), Expect::Opening);
    QElapsedTimer timer;
    timer.start();
    const qsizetype stateBytes = kelm::ApiServer::buildStateXml(engine).size();
    std::printf("state document of 9 lists of 10,000 entries: %.1f ms, %.1f MB (file %.1f MB)\n",
                double(timer.nsecsElapsed()) / 1e6, double(stateBytes) / (1024.0 * 1024.0),
                double(fullLists.size()) / (1024.0 * 1024.0));
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QGuiApplication is constructed, which picks its platform then. A
    // platform the user has chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Memory comes first: the preset part builds files of many megabytes, and heap that the
    // process kept from them could hide growth in the resident figure.
    measureColourInputs();
    measureHostilePresets();
    return 0;
}

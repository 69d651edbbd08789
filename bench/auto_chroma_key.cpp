// Times ColourKeyAutoChroma on the GUI thread at 4K: a picture of another format than the
// cache's, and a Colour input whose picture the media cache hands out at full size.
#include "benchcheck.h"
#include "benchstats.h"
#include "core/controlinterfaces.h"
#include "core/engine.h"
#include "core/video/videofunctionsmodule.h"
#include "render/mediacache.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

namespace {

// Returns one wall-clock figure in milliseconds per call. A failed call ends the process inside
// requireOk, so a returned list holds exactly `rounds` entries.
QList<double> timeCalls(kelm::Engine &engine, const QString &input, int rounds)
{
    QList<double> ms;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        // The argument cycles through "1", "2" and "3" (i = 0 and i = 3 both pass "1"), so two
        // calls in a row never ask for the same value.
        const kelm::FunctionResult r =
            engine.executeFunction("ColourKeyAutoChroma", input, QString::number(1 + i % 3), "", "", "", kelm::OriginApi);
        // Read before the result is checked, so building the check's message stays out of the
        // figure.
        ms << double(timer.nsecsElapsed()) / 1e6;
        benchcheck::requireOk(r, QStringLiteral("ColourKeyAutoChroma on ") + input);
    }
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication is constructed, which chooses its platform plugin there;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchstats::pinToOneCore();
    const QSize size(3840, 2160);
    kelm::Engine engine(std::make_shared<kelm::ManualClock>());
    engine.addModule(std::make_unique<kelm::VideoFunctionsModule>(engine));
    for (const char *title : {"Colour", "Camera"}) {
        kelm::InputItem item;
        item.key = QUuid::createUuid();
        item.type = kelm::InputKind::Colour;
        item.title = QLatin1String(title);
        item.colour = QColor(20, 200, 60);
        engine.mutableState().inputs << item;
    }
    kelm::MediaCache cache(engine, size);
    QElapsedTimer first;
    first.start();
    // Timed by itself, so whatever the first lookup costs stays out of the 60 figures that follow.
    const QImage expanded = kelm::InputPictures::of(engine.services(), engine.state().inputs.at(0).key);
    std::printf("first picture lookup of the 4K Colour input: %.2f ms (%dx%d)\n", double(first.nsecsElapsed()) / 1e6,
                expanded.width(), expanded.height());
    benchstats::print("ColourKeyAutoChroma, 4K Colour input from the media cache", timeCalls(engine, "Colour", 60), 20);

    QImage camera(size, QImage::Format_RGB888);
    camera.fill(QColor(30, 180, 70));
    const QUuid cameraKey = engine.state().inputs.at(1).key;
    // The capture copies the registered lookup while it is still the cache's. Fetched inside the
    // call instead, it would find this replacement and recurse for every key but the camera's.
    kelm::InputPictures cameraLookup{[&, cacheLookup = engine.services().find<kelm::InputPictures>()->picture](const QUuid &key) {
        return key == cameraKey ? camera : cacheLookup(key);
    }};
    engine.services().provide<kelm::InputPictures>(&cameraLookup);
    benchstats::print("ColourKeyAutoChroma, 4K RGB888 picture", timeCalls(engine, "Camera", 60), 20);
    // cameraLookup is a local that is destroyed before the engine, so its pointer must leave the
    // services first.
    engine.services().withdraw<kelm::InputPictures>();
    return 0;
}

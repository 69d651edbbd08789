// A production with the layout, news, video and preset modules, its media cache, layout layers
// and the CPU compositor on a 960x540 output: the program and preview pictures as the operator
// sees them, frame by frame on a manual clock. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "core/video/videofunctionsmodule.h"
#include "layouts/layoutruntime.h"
#include "layouts/layoutsmodule.h"
#include "news/newsmodule.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"
#include "render/cpucompositor.h"
#include "render/layoutlayers.h"
#include "render/mediacache.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

namespace layouttest {

inline constexpr QSize kOutput{960, 540};

struct LayoutHome
{
    SettingsSandbox sandbox;
    QTemporaryDir files;
    MemorySecretStore secrets;
};

struct LayoutRig : LayoutHome, kelm::testing::EngineRig
{
    kelm::preset::PresetModule *presets = nullptr;
    kelm::news::NewsModule *news = nullptr;
    kelm::news::LayoutsModule *layouts = nullptr;
    std::unique_ptr<kelm::MediaCache> cache;
    std::unique_ptr<kelm::LayoutLayers> layers;
    std::unique_ptr<kelm::CpuCompositor> compositor;
    qint64 now = 1000;

    LayoutRig()
    {
        defaultOrigin = kelm::OriginUser;
        kelm::Settings settings = engine->settings();
        settings.displayOutputSize = kOutput;
        engine->applySettings(settings);
        presets = &addModule<kelm::preset::PresetModule>();
        presets->secretStore = &secrets;
        presets->presetsFolder = files.filePath(QStringLiteral("presets"));
        addModule<kelm::VideoFunctionsModule>();
        news = &addModule<kelm::news::NewsModule>();
        layouts = &addModule<kelm::news::LayoutsModule>();
        kelm::preset::newBlankProduction(*engine);
        cache = std::make_unique<kelm::MediaCache>(*engine, kOutput);
        layers = std::make_unique<kelm::LayoutLayers>(*engine, *news, *layouts, *cache);
        compositor = std::make_unique<kelm::CpuCompositor>(cache.get(), kOutput);
        clock->setNowMs(now);
    }

    // A Colour input titled `title`; its person, when given, is added to the people library.
    QUuid addColour(const QString &title, const QColor &colour, const QString &person = {}, const QString &name = {})
    {
        const QUuid key = addInput(title, kelm::InputKind::Colour);
        kelm::InputItem &item = engine->mutableState().inputs.last();
        item.colour = colour;
        if (!person.isEmpty()) {
            item.newsGraphics.person = person;
            kelm::news::PersonEntry entry;
            entry.id = person;
            entry.name = name;
            entry.affiliation = QStringLiteral("KBS");
            entry.title = QStringLiteral("기자");
            engine->mutableState().newsGraphics.people << entry;
        }
        engine->markInputsChanged();
        return key;
    }

    // Moves the clock to ms, runs the tick and composes both pictures.
    void frameAt(qint64 ms)
    {
        now = ms;
        tickAt(ms);
        cache->syncInputs();
        layers->onFrame();
        cache->update();
        compositor->render(engine->programScene(), engine->previewScene(), quint64(ms), 0);
    }
    void advance(qint64 ms) { frameAt(now + ms); }

    const QImage &program() const { return *compositor->cpuImage(false); }
    const QImage &preview() const { return *compositor->cpuImage(true); }
    // A pixel of the program picture at a point of the 1920x1080 design canvas.
    QColor programAt(double x, double y) const { return pixelOf(program(), x, y); }
    QColor previewAt(double x, double y) const { return pixelOf(preview(), x, y); }
    static QColor pixelOf(const QImage &image, double x, double y)
    {
        return image.pixelColor(int(x * image.width() / 1920), int(y * image.height() / 1080));
    }
    QString path(const QString &name) const { return files.filePath(name); }
};

// Within `tolerance` in each channel.
inline bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QString describe(const QColor &c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

inline const QColor kRed(220, 30, 40);
inline const QColor kBlue(30, 60, 220);
inline const QColor kGreen(20, 200, 70);

// Two people in the program input's first two layer slots and a material on the side.
struct Interview : LayoutRig
{
    QUuid red, blue, green;

    Interview()
    {
        red = addColour(QStringLiteral("Anchor"), kRed, QStringLiteral("kim"), QStringLiteral("김민수"));
        blue = addColour(QStringLiteral("Guest"), kBlue, QStringLiteral("lee"), QStringLiteral("이서연"));
        green = addColour(QStringLiteral("Material"), kGreen);
        kelm::InputItem &host = input(1);
        host.video.layers[0].input = red;
        host.video.layers[1].input = blue;
        engine->markInputsChanged();
        frameAt(now);
    }
    kelm::news::FrameState &frame() { return layouts->runtime->frames[key(1)]; }
    QColor surface() const { return news->newsTheme().surface; }
};

// Whether the framing guides' amber eye line (y 403) crosses the left half of a picture.
inline bool amberEyeLine(const QImage &picture)
{
    const int y = int(403.0 * picture.height() / 1080);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int x = 0; x < picture.width() / 2 - 4; ++x) {
            const QColor c = picture.pixelColor(x, y + dy);
            if (c.red() > 200 && c.green() > 130 && c.green() < 200 && c.blue() < 90)
                return true;
        }
    }
    return false;
}

} // namespace layouttest

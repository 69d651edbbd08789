// A production with layouts for the layout editor's widgets: the blank production's two inputs,
// then colour inputs A, B and C, input 1 given a preset when one is asked for, the program
// picture on the CPU compositor, and the input thumbnail provider answering with each input's
// colour. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "common/memorysecretstore.h"
#include "common/settingssandbox.h"
#include "core/inputitem.h"
#include "core/video/videofunctionsmodule.h"
#include "layouts/layoutsmodule.h"
#include "news/newsmodule.h"
#include "preset/presetmodule.h"
#include "preset/productiondocument.h"
#include "render/cpucompositor.h"
#include "render/layoutlayers.h"
#include "render/mediacache.h"
#include "ui/layouteditor/thumbnailprovider.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace layoutui {

// A third of the 1920x1080 design canvas in both directions.
inline constexpr QSize kOutput{640, 360};

// A base class of its own, named first in LayoutUiRig, so these members are built before the
// engine and destroyed after it. The preset module is handed a pointer to the secrets and a folder
// inside the temporary directory.
struct LayoutUiHome
{
    SettingsSandbox sandbox;
    QTemporaryDir files;
    MemorySecretStore secrets;
};

struct LayoutUiRig : LayoutUiHome, kelm::testing::EngineRig
{
    kelm::news::LayoutsModule *layouts = nullptr;
    // The cache comes first because the layers and the compositor are built on it. Members are
    // destroyed in reverse order, so it also goes last.
    std::unique_ptr<kelm::MediaCache> cache;
    std::unique_ptr<kelm::LayoutLayers> layers;
    std::unique_ptr<kelm::CpuCompositor> compositor;
    QUuid a, b, c;
    // How often the provider was asked for each input, whatever the size.
    QHash<QUuid, int> thumbnailAsks;
    QStringList calls; // "function|input|value" of every call after construction
    qint64 now = 1000;

    explicit LayoutUiRig(const QString &preset = QString())
    {
        defaultOrigin = kelm::OriginUser;
        kelm::Settings settings = engine->settings();
        // Has to match the size that the cache and the compositor are given below.
        settings.displayOutputSize = kOutput;
        engine->applySettings(settings);
        auto &presets = addModule<kelm::preset::PresetModule>();
        presets.secretStore = &secrets;
        presets.presetsFolder = files.filePath(QStringLiteral("presets"));
        addModule<kelm::VideoFunctionsModule>();
        auto &news = addModule<kelm::news::NewsModule>();
        layouts = &addModule<kelm::news::LayoutsModule>();
        kelm::preset::newBlankProduction(*engine);
        cache = std::make_unique<kelm::MediaCache>(*engine, kOutput);
        layers = std::make_unique<kelm::LayoutLayers>(*engine, news, *layouts, *cache);
        compositor = std::make_unique<kelm::CpuCompositor>(cache.get(), kOutput);
        // Starts the engine's clock at the same time from which programAfter counts on.
        clock->setNowMs(now);
        a = addColour(QStringLiteral("A"), Qt::red);
        b = addColour(QStringLiteral("B"), Qt::blue);
        c = addColour(QStringLiteral("C"), Qt::green);
        if (!preset.isEmpty())
            call(QStringLiteral("LayoutSet"), QStringLiteral("1"), preset, QStringLiteral("0"));
        // Connected after the setup calls, so a LayoutSet for the preset does not show up in the
        // list.
        QObject::connect(engine.get(), &kelm::Engine::functionExecuted,
                         [this](const kelm::FunctionCall &call, const kelm::FunctionResult &) {
                             calls << QStringList{call.function, call.input, call.value}.join(QLatin1Char('|'));
                         });
        // The provider is set for the whole user interface and not per rig, so two rigs at once
        // would replace each other's. A key without an input gets a black picture.
        kelm::ui::setInputThumbnailProvider([this](const QUuid &key, const QSize &size) {
            ++thumbnailAsks[key];
            const kelm::InputItem *input = engine->findInput(key);
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(input ? input->colour : QColor(Qt::black));
            return image;
        });
    }
    // The provider holds a pointer to this rig and must not outlive it.
    ~LayoutUiRig() { kelm::ui::setInputThumbnailProvider({}); }

    QUuid addColour(const QString &title, const QColor &colour)
    {
        const QUuid key = addInput(title, kelm::InputKind::Colour);
        // Relies on addInput having put the new input at the end of the list.
        engine->mutableState().inputs.last().colour = colour;
        engine->markInputsChanged();
        return key;
    }

    QUuid edited() const { return key(1); }
    QString editedText() const { return key(1).toString(QUuid::WithoutBraces); }
    const kelm::news::Layout &layout() const { return state().inputs.at(0).newsGraphics.layout; }
    // Counts boxes from 0, while key() counts inputs from 1: key(1) and inputs.at(0) are the same
    // input.
    QUuid slot(int i) const { return state().inputs.at(0).video.layers[size_t(i)].input; }

    // Puts the edited input on program, then lets the layout settle and composes the picture.
    const QImage &programAfter(qint64 ms = 2000)
    {
        // Time adds up over calls: from 1000, two calls with the default reach 3000 and 5000. The
        // engine ticks first so that cache, layers and scenes follow the new time, and rendering
        // comes last.
        now += ms;
        clock->setNowMs(now);
        engine->tick();
        cache->syncInputs();
        layers->onFrame();
        cache->update();
        compositor->render(engine->programScene(), engine->previewScene(), quint64(now), 0);
        return *compositor->cpuImage(false);
    }
    // A pixel of the program at a point of the 1920x1080 design canvas.
    QColor programAt(const QImage &program, double x, double y) const
    {
        // The point (960, 540) reads pixel (320, 180) of a 640x360 picture. x must stay below 1920
        // and y below 1080, or the pixel lies outside.
        return program.pixelColor(int(x * program.width() / 1920), int(y * program.height() / 1080));
    }
};

// Compares channel by channel and leaves out alpha. A difference of 16 still passes by default, 17
// does not.
inline bool near(const QColor &a, const QColor &b, int tolerance = 16)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace layoutui

// A production of Colour inputs with its media cache, shared by the render tests. Its engine has
// the module that draws generated graphics, as the program's has.
#pragma once

#include "common/enginerig.h"
#include "core/kinds/sourcefunctionsmodule.h"
#include "render/mediacache.h"
#include "render/video/solidpicture.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <functional>
#include <memory>
#include <utility>

namespace rendertest {

// Each call makes a fresh key, so inputs with equal titles and colours remain distinct. Callers
// that need another kind overwrite type afterwards; those that pass an invalid QColor() do so.
inline kelm::InputItem colourInput(const QString &title, const QColor &colour)
{
    kelm::InputItem item;
    item.key = QUuid::createUuid();
    item.type = 1;
    item.title = title;
    item.colour = colour;
    return item;
}

// Engine, modules and the key and input helpers come from the rig base. The cache is a member of
// the derived struct, so it is built after the rig and destroyed before it. Keep it that way,
// since it is built on the engine.
struct Production : kelm::testing::EngineRig
{
    std::unique_ptr<kelm::MediaCache> cache;

    explicit Production(const QList<QColor> &colours, QSize outputSize = QSize(1920, 1080))
    {
        // Works on a copy that takes effect with applySettings. The engine and the cache below get
        // the same output size, so scenes and pictures agree on it.
        kelm::Settings settings = engine->settings();
        settings.displayOutputSize = outputSize;
        engine->applySettings(settings);
        // Titles count from 1, as the numbers taken by key() and input() do: the first colour
        // becomes "In 1". These inputs are in place before the cache is built; inputs added later
        // need syncInputs() on the cache, as SolidInputs shows.
        for (int i = 0; i < colours.size(); ++i)
            engine->mutableState().inputs << colourInput(QStringLiteral("In %1").arg(i + 1), colours.at(i));
        addModule<kelm::SourceFunctionsModule>();
        cache = std::make_unique<kelm::MediaCache>(*engine, outputSize);
    }
};

// The media cache as it was before solid stand-ins: every one handed out as the full picture it
// stands for. Compositors must draw the same pixels from this and from the cache itself.
class FullPictures : public kelm::FrameSource
{
public:
    explicit FullPictures(const kelm::MediaCache &cache) : m_cache(cache) {}

    const QImage &image(const QUuid &input) const override
    {
        const QSize solid = m_cache.solidSize(input);
        if (solid.isEmpty())
            return m_cache.image(input);
        // The lookup inserts a null image on the first request, and that null is what triggers the
        // expansion. The result is kept for the life of this object, so give the inputs their
        // final colours before the first call.
        QImage &full = m_full[input];
        if (full.isNull())
            full = kelm::video::expandSolid(m_cache.image(input), solid);
        return full;
    }
    // Serials, keys, content rectangles and dirty regions come straight from the cache, so a
    // compositor gets the same bookkeeping from both sources and only the form of the picture
    // differs.
    quint64 serial(const QUuid &input) const override { return m_cache.serial(input); }
    QList<QUuid> keys() const override { return m_cache.keys(); }
    QRectF contentRect(const QUuid &input) const override { return m_cache.contentRect(input); }
    QRegion dirtyRegion(const QUuid &input, quint64 since) const override { return m_cache.dirtyRegion(input, since); }

private:
    // Not owned: the cache must outlive this object.
    const kelm::MediaCache &m_cache;
    // Mutable because image() is const in the interface but fills this on demand.
    mutable QHash<QUuid, QImage> m_full;
};

// Empty when both pictures are the same, else where and how the first pixels differ.
inline QString pictureDifference(const QImage &a, const QImage &b)
{
    // Checked first so that the loops, which run over the size of a, stay inside b too. Pictures
    // with equal pixels but different formats also count as different.
    if (a.size() != b.size() || a.format() != b.format())
        return QStringLiteral("size or format differs");
    int count = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            // Only the first mismatch is described, the leftmost in the topmost differing row; the
            // scan goes on to get the full count. Both pixels are printed in hexadecimal.
            if (count++ == 0)
                first = QStringLiteral("at %1,%2: %3 vs %4")
                            .arg(x)
                            .arg(y)
                            .arg(a.pixel(x, y), 8, 16)
                            .arg(b.pixel(x, y), 8, 16);
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ, first %2").arg(count).arg(first);
}

// Opaque, translucent and Blank inputs (1 to 4) over a real picture (5), for the scenes that
// compare stand-ins with full pictures.
struct SolidInputs
{
    static constexpr QSize kCacheSize{400, 225};
    // The third colour is invalid on purpose of the set-up below, which turns that input into the
    // Blank one. The alphas of the others are 255, 128 and 201.
    Production p{{QColor(200, 30, 40), QColor(20, 180, 60, 128), QColor(), QColor(13, 250, 77, 201)}, kCacheSize};
    // Names the secondary mix in scenes; no input of the production has this key.
    QUuid mix = QUuid::createUuid();

    SolidInputs()
    {
        // The type changes and the fifth input is added before syncInputs(), so one call tells the
        // cache about both. The picture can follow only then, because it is set under the new
        // input's key.
        p.input(3).type = kelm::InputKind::Blank;
        kelm::InputItem source = colourInput(QStringLiteral("Source"), QColor());
        source.type = kelm::InputKind::Video;
        p.engine->mutableState().inputs << source;
        p.cache->syncInputs();
        QImage picture(kCacheSize, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < picture.height(); ++y) {
            // Alpha runs from 128 to 255, so what lies under the picture shows through in places
            // but never fully. At (100, 10) the pixel is red 100, green 30, blue 232, alpha 238
            // before premultiplying, which the image format requires.
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qPremultiply(qRgba(x % 256, (y * 3) % 256, (x * y) % 256, 128 + (x + y) % 128)));
        }
        p.cache->setImage(p.key(5), picture);
        p.cache->update();
    }
    QUuid key(int n) const { return p.key(n); }
};

using SolidScene = std::function<kelm::Scene(const SolidInputs &)>;

// Input `input` cut in on overlay 1 over `destination`.
inline kelm::SceneItem overlayItem(const QUuid &input, const QRectF &destination = QRectF(0, 0, 1, 1))
{
    // Destinations are fractions of the output, so the default rectangle covers all of it.
    kelm::SceneItem item;
    item.number = 1;
    item.input = input;
    item.effect = QStringLiteral("Cut");
    item.destination = destination;
    return item;
}

inline kelm::Scene sceneWith(const QUuid &under, const kelm::SceneItem &item)
{
    kelm::Scene s;
    s.input = under;
    s.items << item;
    return s;
}

// The scene of input `shown` drawn with its picture settings.
inline kelm::Scene placedScene(const QUuid &under, const QUuid &shown, const kelm::SceneInput &settings)
{
    // The settings are filed under the key of `shown`, so the input underneath keeps its defaults.
    kelm::Scene s = sceneWith(under, overlayItem(shown));
    s.inputs.insert(shown, settings);
    return s;
}

// Scenes that draw Colour and Blank inputs every way the compositors can.
inline QList<std::pair<const char *, SolidScene>> solidInputScenes()
{
    const auto position = [](double zoomX, double zoomY, double panX, double panY) {
        kelm::SceneInput si;
        si.position.zoomX = zoomX;
        si.position.zoomY = zoomY;
        si.position.panX = panX;
        si.position.panY = panY;
        return si;
    };
    // Input `from` on its way to `to`.
    const auto transition = [](int from, int to, const char *effect, double position) -> SolidScene {
        // Captures by value because the scene is built after this function has returned; the
        // effect pointer stays valid as it points to a string literal. Keys are looked up at the
        // call, since they are new for each SolidInputs.
        return [=](const SolidInputs &in) {
            kelm::Scene s;
            s.input = in.key(from);
            s.target = in.key(to);
            s.effect = QLatin1String(effect);
            s.position = position;
            return s;
        };
    };
    return {
        {"fade from translucent to opaque", transition(2, 1, "Fade", 0.37)},
        {"wipe over a picture", transition(5, 4, "Wipe", 0.437)},
        {"slide", transition(4, 5, "Slide", 0.39)},
        {"vertical slide", transition(1, 2, "VerticalSlide", 0.2137)},
        {"zoom", transition(5, 2, "Zoom", 0.61)},
        {"cube", transition(4, 1, "Cube", 0.3)},
        {"fly and rotate", transition(5, 4, "FlyRotate", 0.45)},
        {"cropped overlay fading in with a border",
         [](const SolidInputs &in) {
             // At 400x225 the overlay starts at x = 245.2 and y = 16.4, so its edges fall between
             // pixels.
             kelm::SceneItem item = overlayItem(in.key(2), QRectF(0.613, 0.0731, 0.3333, 0.3333));
             item.effect = QStringLiteral("Fade");
             item.level = 0.7;
             item.crop = QRectF(0.1, 0.13, 0.7, 0.6);
             item.borderColour = QColor(250, 250, 0);
             item.borderThickness = 2;
             return sceneWith(in.key(5), item);
         }},
        {"unscaled, from half a pixel left of the edge (at 400 wide)",
         [](const SolidInputs &in) {
             // A 32nd of 400 is 12.5 pixels, which gives the half pixel; another output width
             // could lose it.
             return sceneWith(in.key(5), overlayItem(in.key(2), QRectF(-1.0 / 32, 0, 1, 1)));
         }},
        {"blank under a colour, mirrored, half faded to black",
         [](const SolidInputs &in) {
             kelm::Scene s = sceneWith(in.key(3), overlayItem(in.key(4), QRectF(0.25, 0.25, 0.5, 0.5)));
             s.mirroredInputs << in.key(4);
             s.fadeToBlackLevel = 0.43;
             return s;
         }},
        {"zoomed and rotated",
         [position](const SolidInputs &in) {
             kelm::SceneInput si = position(0.7, 0.55, 0.13, -0.21);
             si.position.rotateZ = 17;
             return placedScene(in.key(5), in.key(1), si);
         }},
        {"moved by a fraction of a pixel",
         [position](const SolidInputs &in) {
             return placedScene(in.key(5), in.key(2), position(1, 1, 0.2143, 0.0771));
         }},
        {"cropped and moved, unscaled",
         [position](const SolidInputs &in) {
             kelm::SceneInput si = position(1, 1, 0.1013, 0.0);
             si.position.cropX1 = 0.1013;
             si.position.cropY1 = 0.2071;
             return placedScene(in.key(5), in.key(4), si);
         }},
        {"colour corrected with a mask",
         [](const SolidInputs &in) {
             kelm::SceneInput si;
             si.cc.gainR = 1.3;
             si.cc.liftB = 0.1;
             si.masks << kelm::SceneMask{QRectF(0.2, 0.2, 0.3, 0.4), true, 2, 0.0, QColor(0, 0, 255)};
             return placedScene(in.key(5), in.key(4), si);
         }},
        {"keyed with a colour as fill",
         [](const SolidInputs &in) {
             // The fill comes from input 2, which is neither underneath nor shown, so this scene
             // needs three inputs.
             kelm::SceneInput si;
             si.key.keyFillInput = in.key(2);
             return placedScene(in.key(1), in.key(5), si);
         }},
        {"colour layer with rounded corners over a background colour",
         [position](const SolidInputs &in) {
             kelm::SceneInput si = position(0.8, 0.8, 0, 0);
             si.background = in.key(2);
             si.layers[0].input = in.key(4);
             // The helper returns whole input settings; only their position part is taken for the
             // layer.
             si.layers[0].position = position(0.4, 0.45, 0.31, 0.27).position;
             si.layers[0].position.border = true;
             si.layers[0].position.borderRadius = 12;
             si.layers[0].position.borderThickness = 3;
             return placedScene(in.key(3), in.key(1), si);
         }},
        {"secondary mix of colours",
         [](const SolidInputs &in) {
             kelm::Scene s;
             // The scene's input and the first field of the sub-mix must be the same key, as that
             // links the two.
             s.input = in.mix;
             s.subMixes << kelm::SceneSubMix{in.mix, in.key(2), in.key(1), 0.5, QStringLiteral("Fade")};
             return s;
         }},
    };
}

// Compares a pixel with a colour, each channel within tolerance.
inline bool pixelNear(const QImage &image, int x, int y, const QColor &expected, int tolerance = 3)
{
    // Alpha is not compared. The limit is inclusive: an expected 200 accepts 197 to 203 by
    // default.
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - expected.red()) <= tolerance && std::abs(c.green() - expected.green()) <= tolerance
           && std::abs(c.blue() - expected.blue()) <= tolerance;
}

// Prints alpha as well, which pixelNear() ignores, in the form "(10,20) = 255,0,0,255".
inline QString describePixel(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return QStringLiteral("(%1,%2) = %3,%4,%5,%6").arg(x).arg(y).arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace rendertest

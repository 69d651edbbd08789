// A title input on program with its editor: the engine with the title, news and title-function
// modules, the real title renderer, the title's source drawing into a media cache and the CPU
// compositor reading the program picture back. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "common/modalanswer.h"

#include "core/kinds/titleservices.h"
#include "core/titles/titlefunctionsmodule.h"
#include "media/titlesource.h"
#include "news/newsmodule.h"
#include "render/cpucompositor.h"
#include "render/mediacache.h"
#include "titles/titlerenderer.h"
#include "titles/titlesmodule.h"
#include "ui/titleeditor/titleeditor.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <memory>

namespace titleeditortest {

// Holds the title renderer installed for as long as the object lives. The installed renderer is
// shared state outside the object, so two overlapping holders would interfere: the first to go
// leaves an empty renderer for the other.
struct InstalledRenderer
{
    InstalledRenderer() { kelm::titles::installRenderer(kelm::titles::rendererServices()); }
    ~InstalledRenderer() { kelm::titles::installRenderer({}); }
};

// Calls made through the engine, as the editor sends them.
struct CallLog
{
    struct Call
    {
        QString function, input, value, selectedName;
    };
    QList<Call> calls;
    QMetaObject::Connection connection;

    explicit CallLog(kelm::Engine &engine)
    {
        connection = QObject::connect(&engine, &kelm::Engine::functionExecuted,
                                      [this](const kelm::FunctionCall &call, const kelm::FunctionResult &) {
                                          calls.append({call.function, call.input, call.value, call.selectedName});
                                      });
    }
    // The connected lambda holds this object's address, so the connection must not outlive the
    // log.
    ~CallLog() { QObject::disconnect(connection); }
    QStringList functions() const
    {
        QStringList names;
        for (const Call &c : calls)
            names << c.function;
        return names;
    }
    // Values keep call order and duplicates; a function that was not called gives an empty list.
    QStringList values(const QString &function) const
    {
        QStringList found;
        for (const Call &c : calls) {
            if (c.function == function)
                found << c.value;
        }
        return found;
    }
    void clear() { calls.clear(); }
};

struct TitleEditorRig
{
    // Declared first, so the renderer is in place before the engine exists and is removed only
    // after the source, compositor, cache and engine are gone.
    InstalledRenderer renderer;
    kelm::testing::EngineRig rig;
    QSize size{480, 270};
    std::unique_ptr<kelm::MediaCache> cache;
    std::unique_ptr<kelm::media::TitleSource> source;
    std::unique_ptr<kelm::CpuCompositor> compositor;
    QUuid key;

    explicit TitleEditorRig(const QString &templateName = QStringLiteral("kelm.fullscreen"))
    {
        rig.defaultOrigin = kelm::OriginUser;
        rig.addModule<kelm::TitleFunctionsModule>();
        rig.addModule<kelm::titles::TitlesModule>();
        rig.addModule<kelm::news::NewsModule>();
        kelm::Settings settings = rig.engine->settings();
        settings.displayOutputSize = size;
        rig.engine->applySettings(settings);
        cache = std::make_unique<kelm::MediaCache>(*rig.engine, size);
        // Needs the cache made above, because addTitle() syncs it; the source below in turn needs
        // the key, because item() looks the input up by it.
        key = addTitle(templateName);
        source = std::make_unique<kelm::media::TitleSource>(
            item(), kelm::media::MediaContext{rig.engine.get(), cache.get(), nullptr, size}, 50.0, nullptr);
        // Written straight into the state, so no function call is needed to put the title on
        // program.
        rig.engine->mutableState().output = key;
        compositor = std::make_unique<kelm::CpuCompositor>(cache.get(), size);
    }

    QUuid addTitle(const QString &templateName)
    {
        const kelm::FunctionResult added = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|") + templateName);
        if (!added.ok)
            qFatal("AddInput failed: %s", qPrintable(added.message));
        cache->syncInputs();
        return rig.engine->lastAddedInput;
    }

    kelm::Engine &engine() { return *rig.engine; }
    // Looked up afresh on each use; the key must name an existing input, since the result is
    // dereferenced unchecked.
    const kelm::InputItem &item() const { return *rig.engine->findInput(key); }
    const kelm::TitleField &field(const QString &name) const
    {
        for (const kelm::TitleField &f : item().titleFields) {
            if (f.name == name)
                return f;
        }
        // qFatal does not return, so no value is needed after it.
        qFatal("no field %s", qPrintable(name));
    }

    // The program picture after the title's source had its frame.
    QImage program()
    {
        // The order matters: the source draws its frame, the cache update follows, and only then
        // does the compositor render from the cache.
        source->frameTick(item());
        cache->update();
        compositor->render(rig.engine->programScene(), rig.engine->previewScene(), 1, 0);
        // A deep copy, so a test can keep this picture and compare it with a later one.
        return compositor->cpuImage(false)->copy();
    }
};

// Pixels of the area close to the colour.
inline int pixelsNear(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 40)
{
    int count = 0;
    // QRect's bottom and right are inclusive: an area of 10 x 5 at 0,0 runs y 0 to 4 and x 0 to 9,
    // 50 pixels. The area must lie inside the image.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel is compared on its own and alpha is ignored. Against white with
            // tolerance 40, a channel of 215 passes and 214 fails.
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

template <class T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Chooses the file in the next file dialog, as the operator would.
inline void answerFile(const QString &path)
{
    // Call this before the step that opens the dialog. The path is captured by value because the
    // lambda runs after this function has returned.
    kelm::testing::answerNextModal<QFileDialog>([path](QFileDialog *dialog) {
        dialog->selectNameFilter(dialog->nameFilters().constLast());
        dialog->setDirectory(QFileInfo(path).path());
        dialog->selectFile(QFileInfo(path).fileName());
        // QFileDialog declares accept() protected; through QDialog it is public, and the virtual
        // call still runs the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
}

inline void click(QWidget *parent, const char *name)
{
    // The click runs its handlers before returning, so an answer for a modal dialog it opens must
    // be set up first.
    child<QAbstractButton>(parent, name)->click();
}

} // namespace titleeditortest

// A production with the layout and news modules on the monitor rig: inputs "Camera 1" to
// "Camera 3", a Colour input "Studio" that layouts are set on, image files in a throw-away
// folder, and the calls the engine ran, in order. Test thread only.
#pragma once

#include "common/settingssandbox.h"
#include "core/presetvalues.h"
#include "core/video/videofunctionsmodule.h"
#include "layouts/layoutsmodule.h"
#include "layouts/layoutsources.h"
#include "monitorrig.h"
#include "news/newsmodule.h"
#include "ui/inputkeymime.h"

#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace materialtest {

struct Sent
{
    QString function;
    QString input;
    QString value;
    bool ok = false;
};

struct MaterialRig : monitortest::MonitorRig
{
    SettingsSandbox sandbox;
    QTemporaryDir files;
    QUuid studio;
    QList<Sent> sent;

    explicit MaterialRig(bool windows = false) : monitortest::MonitorRig(windows)
    {
        addModule<kelm::VideoFunctionsModule>();
        addModule<kelm::news::NewsModule>();
        addModule<kelm::news::LayoutsModule>();
        studio = addInput(QStringLiteral("Studio"));
        input(4).colour = QColor(10, 10, 10);
        QObject::connect(engine.get(), &kelm::Engine::functionExecuted,
                         [this](const kelm::FunctionCall &call, const kelm::FunctionResult &result) {
                             sent << Sent{call.function, call.input, call.value, result.ok};
                         });
    }

    // Calls made through the function road, from the given one on, without their results.
    QStringList calls(qsizetype from = 0) const
    {
        QStringList out;
        for (qsizetype i = from; i < sent.size(); ++i)
            out << sent.at(i).function + QLatin1Char(' ') + sent.at(i).value;
        return out;
    }

    // LayoutSet on Studio, which then goes to preview and program.
    void setLayout(const QString &preset)
    {
        QVERIFY(call(QStringLiteral("LayoutSet"), studioText(), preset).ok);
        engine->mutableState().preview = studio;
        engine->mutableState().output = studio;
        engine->markChanged();
    }

    QString studioText() const { return kelm::uuidText(studio); }
    static QString text(const QUuid &key) { return kelm::uuidText(key); }

    // Appends key to box n's list (n from 1).
    void addMaterial(int box, const QUuid &key)
    {
        QVERIFY(call(QStringLiteral("LayoutMaterialAdd"), studioText(), QStringLiteral("%1,%2").arg(box).arg(text(key)))
                    .ok);
    }

    const kelm::InputItem &studioItem() const { return *engine->findInput(studio); }
    QList<QUuid> materials(int box) const
    {
        return kelm::news::boxMaterialList(studioItem().newsGraphics.layout, box - 1);
    }
    QUuid shown(int box) const { return studioItem().video.layers[size_t(box - 1)].input; }
    // What box n shows in the program scene the compositor draws.
    QUuid programShows(int box) const
    {
        const kelm::Scene scene = engine->programScene();
        return scene.inputs.value(studio).layers[size_t(box - 1)].input;
    }

    // A small picture file in the folder.
    QString imageFile(const QString &name, const QColor &colour = QColor(200, 40, 40))
    {
        QImage image(64, 36, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = files.filePath(name);
        image.save(path);
        return path;
    }
    QString plainFile(const QString &name)
    {
        QFile file(files.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("x");
        return file.fileName();
    }

    static std::unique_ptr<QMimeData> fileDrag(const QStringList &paths)
    {
        auto mime = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        mime->setUrls(urls);
        return mime;
    }
    static void addKey(QMimeData &mime, const QUuid &key)
    {
        mime.setData(QLatin1String(kelm::ui::kInputKeyMime), kelm::ui::inputKeyPayload(key));
    }
};

} // namespace materialtest

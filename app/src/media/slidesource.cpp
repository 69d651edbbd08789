#include "media/slidesource.h"

#include "core/engine.h"
#include "media/slideexport.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace kelm::media {
namespace {

// The slides reach the item list the way a user's ListAdd does.
void addSlides(Engine &engine, const QUuid &key, const QStringList &files)
{
    const QString input = key.toString(QUuid::WithoutBraces);
    const bool hasListAdd = !engine.lookupFunctionEntry(QStringLiteral("listadd")).name.isEmpty();
    for (const QString &file : files) {
        if (hasListAdd) {
            engine.executeFunction(QStringLiteral("ListAdd"), input, file, QString(), QString(), QString(), 2);
            continue;
        }
        // An engine without the list functions: the entry goes straight into the record.
        InputItem *item = engine.findInputForWrite(key);
        if (!item)
            return;
        item->listItems << file;
        item->listItemEnabled << true;
        engine.markChanged(true);
    }
}

} // namespace

PowerPointSource::PowerPointSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : PhotosSource(item, context, parent)
{
    if (!item.listItems.isEmpty())
        return;
    // Its death marks the source's end for the export, which runs on whether or not anyone waits.
    auto *guard = new QObject(this);
    QThreadPool::globalInstance()->start(platform::guarded(
        lcMedia(), "slide renderer",
        [path = item.sourceFile, key = key(), engine = QPointer<Engine>(context.engine), guard = QPointer<QObject>(guard)] {
            QStringList files;
            QString error;
            const bool ok = exportSlides(path, files, error);
            // Posted to the application object, which outlives every source; the guard is tested there.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [engine, guard, key, ok, files, error] {
                    if (!guard || !engine)
                        return;
                    if (!ok)
                        engine->setInputErrorText(key, error);
                    else
                        addSlides(*engine, key, files);
                },
                Qt::QueuedConnection);
        }));
}

MediaSource *createPowerPointSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new PowerPointSource(item, setup.context, parent);
}

} // namespace kelm::media

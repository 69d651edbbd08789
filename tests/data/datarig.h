// An engine with the data-source module over a temporary data-source folder, a title input with
// named fields, and files written with modification times of their own. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "core/formats/formatsmodule.h"
#include "data/datasourcesmodule.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace datatest {

struct DataRig
{
    QTemporaryDir dir;
    QString folder = dir.path() + QStringLiteral("/sources");
    kelm::testing::EngineRig rig{settingsFor(folder)};
    kelm::data::DataSourcesModule *module = nullptr;

    static kelm::Settings settingsFor(const QString &folder)
    {
        kelm::Settings settings = kelm::testing::EngineRig::testSettings();
        settings.dataSourcesFolder = folder;
        return settings;
    }

    DataRig()
    {
        QDir().mkpath(folder);
        rig.defaultOrigin = kelm::OriginUser;
        rig.addModule<kelm::FormatsModule>();
        module = &rig.addModule<kelm::data::DataSourcesModule>();
    }

    kelm::Engine &engine() { return *rig.engine; }
    const QList<kelm::DataSource> &sources() const { return rig.state().dataSources; }
    const kelm::DataSource &source(int i = 0) const { return rig.state().dataSources.at(i); }
    kelm::DataSource &mutableSource(int i = 0) { return rig.engine->mutableState().dataSources[i]; }

    kelm::FunctionResult call(const QString &function, const QString &value, const QString &input = {},
                              const QString &selectedName = {}, int origin = kelm::OriginUser)
    {
        return rig.call(function, input, value, {}, selectedName, {}, origin);
    }

    // A file in the data-source folder; every write gets a later modification time than the one before.
    QString write(const QString &name, const QByteArray &bytes, qint64 mtimeSecs = 0)
    {
        static qint64 version = 1'700'000'000;
        const QString path = folder + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bytes);
        file.flush(); // else the write at close would stamp the time anew
        file.setFileTime(QDateTime::fromSecsSinceEpoch(mtimeSecs ? mtimeSecs : ++version),
                         QFileDevice::FileModificationTime);
        return path;
    }

    // Ticks at ms and takes in every read the tick started.
    bool tickAt(qint64 ms)
    {
        rig.tickAt(ms);
        return module->waitForReads(10'000);
    }

    // A title input whose fields have these names, all text fields.
    QUuid addTitle(const QStringList &fields, const QString &title = QStringLiteral("Lower"))
    {
        const QUuid key = rig.addInput(title, kelm::InputKind::Title);
        for (const QString &name : fields) {
            kelm::TitleField field;
            field.name = name;
            rig.engine->mutableState().inputs.last().titleFields << field;
        }
        return key;
    }

    const kelm::TitleField &field(const QUuid &title, int index) const
    {
        return rig.engine->findInput(title)->titleFields.at(index);
    }
};

} // namespace datatest

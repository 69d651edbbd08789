// An engine with the Video function group on a manual clock: three Colour inputs titled
// Cam, Guest and Logo, Cam on preview and Guest on the program. Test thread only.
#pragma once

#include "core/controlinterfaces.h"
#include "common/enginerig.h"
#include "core/videotestrig.h"
#include "core/video/videofunctionsmodule.h"

#include <QHash>
#include <QImage>
#include <QTest>

namespace videotest {

struct VideoRig : kelm::testing::EngineRig
{
    QHash<QUuid, QImage> pictures; // what the engine's picture lookup hands out
    kelm::InputPictures pictureLookup;

    explicit VideoRig(const kelm::Settings &settings = kelm::Settings()) : EngineRig(settings)
    {
        addModule<kelm::VideoFunctionsModule>();
        addInput(QStringLiteral("Cam"));
        addInput(QStringLiteral("Guest"));
        addInput(QStringLiteral("Logo"));
        engine->mutableState().preview = keys[0];
        engine->mutableState().output = keys[1];
        pictureLookup.picture = [this](const QUuid &key) { return pictures.value(key); };
        engine->services().provide<kelm::InputPictures>(&pictureLookup);
    }

    const kelm::PictureSettings &picture(int n) const { return engine->state().inputs.at(n - 1).video; }
    kelm::PictureSettings &pictureForWrite(int n) { return input(n).video; }
};

// The columns of a table of refused calls: the function, its Input and Value, and the answer.
inline void addRefusalColumns()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
}

// The current row of such a table must fail with its answer and leave every input and the
// engine's revision as they were.
inline void checkRefusal(kelm::testing::EngineRig &rig)
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const kelm::testing::ProductionBefore before(rig);
    const kelm::FunctionResult r = rig.call(function, input, value);
    QVERIFY(!r.ok);
    QCOMPARE(r.message, message);
    QVERIFY(before.unchanged(rig));
}

} // namespace videotest

#include "common/testmain.h"
#include "media/stillfixtures.h"

#include "core/kinds/titleservices.h"
#include "core/titles/titlefunctionsmodule.h"
#include "media/titlesource.h"
#include "render/cpucompositor.h"
#include "titles/titlerenderer.h"
#include "titles/titlesmodule.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace mediatest;

namespace {

// The real renderer, installed for one test.
struct InstalledRenderer
{
    InstalledRenderer() { titles::installRenderer(titles::rendererServices()); }
    ~InstalledRenderer() { titles::installRenderer({}); }
};

// Written with a modification time of its own, so that a rewrite within one clock tick is a new version.
void writeTemplate(const QString &path, const QByteArray &json)
{
    static qint64 version = 0;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(json);
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'700'000'000 + ++version), QFileDevice::FileModificationTime));
}

const InputItem &lastInput(const Engine &engine)
{
    return engine.state().inputs.constLast();
}

} // namespace

class TitleInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addInput_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("fields");
        QTest::addRow("default template") << QString() << QStringLiteral("로어서드 1 - 파랑")
                                          << QStringLiteral("kelm.lowerthird.blue")
                                          << QStringList{"Headline.Text", "Description.Text", "Accent.Fill"};
        QTest::addRow("built-in id in capitals") << QStringLiteral("GT|VASK.NEWS.NAME.AFFIL")
                                                 << QStringLiteral("이름·소속 자막")
                                                 << QStringLiteral("vask.news.name.affil")
                                                 << QStringList{"Name.Text", "Affiliation.Text", "Title.Text",
                                                                "Tag.Text", "Accent.Fill", "Tag.Fill"};
    }
    void addInput()
    {
        QFETCH(QString, rest);
        testing::EngineRig rig;
        rig.addModule<titles::TitlesModule>();
        rig.clock->setNowMs(12'345);
        const QString description = rest.startsWith(QLatin1String("GT|")) ? rest : QStringLiteral("Title|") + rest;
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), {}, description);
        QVERIFY2(result.ok, qPrintable(result.message));
        const InputItem &item = lastInput(*rig.engine);
        QCOMPARE(item.type, InputKind::Title);
        QTEST(item.title, "title");
        QTEST(item.titleTemplate, "templateName");
        QStringList names;
        for (const TitleField &f : item.titleFields) {
            names << f.name;
            QCOMPARE(f.textChangedMs, 12'345);
        }
        QTEST(names, "fields");
    }

    // A template file is read off the calling thread: the first AddInput is queued and the
    // title appears once the file is read; the next one of the same file is answered at once.
    void addInputFromFile()
    {
        testing::EngineRig rig;
        rig.addModule<titles::TitlesModule>();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("my|title.kelmtitle"));
        writeTemplate(path, R"({"id":"mine","elements":[{"type":"text","field":"Say.Text","text":"hi"}]})");
        const FunctionResult first = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|") + path);
        QVERIFY2(first.ok && first.queued, qPrintable(first.message));
        QCOMPARE(rig.engine->state().inputs.size(), 0);
        QTRY_COMPARE(rig.engine->state().inputs.size(), 1);
        QCOMPARE(lastInput(*rig.engine).title, QStringLiteral("my|title.kelmtitle"));
        QCOMPARE(lastInput(*rig.engine).titleTemplate, path);
        QCOMPARE(lastInput(*rig.engine).titleFields.size(), 1);
        QVERIFY(lastInput(*rig.engine).fromOutside);

        const FunctionResult again = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("GT|") + path);
        QVERIFY(again.ok && !again.queued);
        QCOMPARE(rig.engine->state().inputs.size(), 2);

        const FunctionResult missing = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Xaml|/no/such.json"));
        QVERIFY(!missing.ok);
        QCOMPARE(missing.message, QStringLiteral("Title template not found: /no/such.json"));
        QCOMPARE(rig.engine->state().inputs.size(), 2);
    }

    // A broken file adds nothing: its failure is told as a refused AddInput once it is read,
    // then answered at once while the file stays as it is; the mended file is read again.
    void addInputFromBrokenFile()
    {
        testing::EngineRig rig;
        rig.addModule<titles::TitlesModule>();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.kelmtitle"));
        writeTemplate(path, R"({"id":"broken","elements":[]})");
        QSignalSpy answers(rig.engine.get(), &Engine::functionExecuted);
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|") + path).queued);
        QTRY_COMPARE(answers.size(), 2);
        const FunctionResult late = answers.at(1).at(1).value<FunctionResult>();
        QVERIFY(!late.ok);
        QCOMPARE(late.message, QStringLiteral("Title template needs an id and at least one element."));
        QCOMPARE(answers.at(1).at(0).value<FunctionCall>().value, QStringLiteral("Title|") + path);
        QCOMPARE(rig.engine->state().inputs.size(), 0);

        const FunctionResult remembered = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|") + path);
        QVERIFY(!remembered.ok && !remembered.queued);
        QCOMPARE(remembered.message, late.message);

        writeTemplate(path, R"({"id":"mended","elements":[{"type":"text","field":"A.Text"},{"type":"rect"}]})");
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|") + path).queued);
        QTRY_COMPARE(rig.engine->state().inputs.size(), 1);
        QCOMPARE(lastInput(*rig.engine).titleFields.size(), 1);
    }

    // A title added through AddInput is drawn into the media cache by its source; its entrance
    // starts hidden and ends at rest.
    void titleIsDrawn()
    {
        InstalledRenderer renderer;
        MediaRig rig;
        rig.addModule<titles::TitlesModule>();
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|kelm.fullscreen")).ok);
        const QUuid key = lastInput(*rig.engine).key;
        rig.cache->syncInputs();
        media::TitleSource source(rig.item(key), rig.context(), 50.0, nullptr);
        InputItem &item = rig.item(key);
        item.titleAnimation = 1;
        item.titleAnimationStart = rig.engine->nowMs();
        ++item.titleAnimationRun;
        source.frameTick(item);
        QCOMPARE(shownColour(*rig.cache, key, QPoint(2, 2)).alpha(), 0);
        rig.clock->setNowMs(rig.engine->nowMs() + 5000);
        item.titleAnimation = 0;
        ++item.titleAnimationRun;
        source.frameTick(item);
        const QColor top = shownColour(*rig.cache, key, QPoint(2, 1));
        QVERIFY2(top.alpha() == 255 && qAbs(top.red() - 0x10) <= 5 && qAbs(top.blue() - 0x20) <= 5,
                 qPrintable(top.name(QColor::HexArgb)));
    }

    // A title opened with a template file draws nothing and says nothing while the file is read
    // off the frame tick; then it draws, or shows the file's fault as its status.
    void fileTitleIsDrawnOnceRead_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("status");
        QTest::addRow("good file") << QByteArray(R"({"id":"plate","elements":[{"type":"rect","rect":[0,0,1920,1080],"fill":"red"}]})")
                                   << QString();
        QTest::addRow("broken file") << QByteArray("{") << QStringLiteral("Title template is not valid JSON: ");
    }
    void fileTitleIsDrawnOnceRead()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, status);
        InstalledRenderer renderer;
        MediaRig rig;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plate.kelmtitle"));
        writeTemplate(path, json);
        const QUuid key = rig.addInput(QStringLiteral("Plate"), InputKind::Title);
        rig.item(key).titleTemplate = path;
        rig.cache->syncInputs();
        media::TitleSource source(rig.item(key), rig.context(), 50.0, nullptr);
        source.frameTick(rig.item(key));
        QCOMPARE(source.drawings(), 0);
        QVERIFY(rig.item(key).statusText.isEmpty());
        if (status.isEmpty()) {
            QTRY_VERIFY((source.frameTick(rig.item(key)), source.drawings() > 0));
            QCOMPARE(shownColour(*rig.cache, key, QPoint(2, 2)), QColor(Qt::red));
            QVERIFY(rig.item(key).statusText.isEmpty());
        } else {
            QTRY_VERIFY((source.frameTick(rig.item(key)), rig.item(key).statusText.startsWith(status)));
            QCOMPARE(source.drawings(), 0);
        }
    }

    // A lower third over program, composed by the CPU compositor: its plate darkens the program
    // picture where its box is, the rest stays the program's, and taking it off restores it.
    void lowerThirdOverProgram()
    {
        InstalledRenderer renderer;
        const QSize size(480, 270);
        MediaRig rig(size);
        rig.addModule<titles::TitlesModule>();
        const QUuid program = rig.addInput(QStringLiteral("Camera"), InputKind::Capture);
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|kelm.lowerthird.blue")).ok);
        const QUuid title = lastInput(*rig.engine).key;
        rig.cache->syncInputs();
        QImage green(size, QImage::Format_RGB32);
        green.fill(QColor(0, 160, 0));
        rig.cache->setImage(program, green);
        media::TitleSource source(rig.item(title), media::MediaContext{rig.engine.get(), rig.cache.get(), nullptr, size},
                                  50.0, nullptr);
        source.frameTick(rig.item(title));
        rig.cache->update();
        SwitcherState &state = rig.engine->mutableState();
        state.output = program;
        state.overlays[0].input = title;
        state.overlays[0].state = 1;
        state.overlays[0].level = 1.0;
        CpuCompositor compositor(rig.cache.get(), size);
        const auto programAt = [&](QPoint at) {
            compositor.render(rig.engine->programScene(), rig.engine->previewScene(), 1, 0);
            return compositor.cpuImage(false)->pixelColor(at);
        };
        // The plate (canvas 120,820 1100x150, #E6101820) at a quarter of the canvas, clear of its texts.
        const QPoint onPlate(287, 237);
        const QColor plate = programAt(onPlate);
        QVERIFY2(qAbs(plate.red() - 14) <= 8 && qAbs(plate.green() - 38) <= 8 && qAbs(plate.blue() - 29) <= 8,
                 qPrintable(plate.name()));
        QCOMPARE(programAt(QPoint(320, 237)), QColor(0, 160, 0)); // right of the plate
        QCOMPARE(programAt(QPoint(240, 60)), QColor(0, 160, 0));  // above the title
        state.overlays[0].state = 0;
        state.overlays[0].level = 0.0;
        QCOMPARE(programAt(onPlate), QColor(0, 160, 0));
    }
};

VASK_TEST_CLASS(TitleInputTest)
#include "tst_titleinputs.moc"

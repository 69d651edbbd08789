#include "common/testmain.h"
#include "media/stillfixtures.h"

#include "core/kinds/titleservices.h"
#include "core/titles/titlefunctionsmodule.h"
#include "media/titlesource.h"
#include "titles/titlerenderer.h"
#include "titles/titlesmodule.h"

#include <QFile>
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
                                                 << QStringList{"Name.Text", "Affiliation.Text", "Title.Text", "Accent.Fill"};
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

    void addInputFromFile()
    {
        testing::EngineRig rig;
        rig.addModule<titles::TitlesModule>();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("my|title.kelmtitle"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"id":"mine","elements":[{"type":"text","field":"Say.Text","text":"hi"}]})");
        file.close();
        QVERIFY(rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|") + path).ok);
        QCOMPARE(lastInput(*rig.engine).title, QStringLiteral("my|title.kelmtitle"));
        QCOMPARE(lastInput(*rig.engine).titleTemplate, path);
        const FunctionResult missing = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Xaml|/no/such.json"));
        QVERIFY(!missing.ok);
        QCOMPARE(missing.message, QStringLiteral("Title template not found: /no/such.json"));
        QCOMPARE(rig.engine->state().inputs.size(), 1);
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
};

VASK_TEST_CLASS(TitleInputTest)
#include "tst_titleinputs.moc"

#include "common/testmain.h"
#include "stillfixtures.h"

#include "core/kinds/titleservices.h"
#include "media/inputsourcemanager.h"
#include "media/sourcekinds.h"
#include "media/titlesource.h"

#include <QElapsedTimer>
#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

namespace {

// A title renderer for the tests: the template "known" exists, the picture is filled with the
// colour named by the first field's text, and the period and picture revision are the test's.
struct FakeRenderer
{
    int renders = 0;
    qint64 period = -1;
    qint64 revision = 1;
    double frameRate = 0.0;
    std::shared_ptr<int> token = std::make_shared<int>(0);

    FakeRenderer()
    {
        titles::Renderer r;
        r.findTemplate = [this](const InputItem &item, QString *error) -> titles::TemplatePtr {
            if (item.titleTemplate == QLatin1String("known")) // never looked into by the source
                return titles::TemplatePtr(token, reinterpret_cast<const TitleTemplate *>(token.get()));
            *error = QStringLiteral("Title template not found: %1").arg(item.titleTemplate);
            return nullptr;
        };
        r.render = [this](const TitleTemplate &, const InputItem &item, QSize size, qint64, const QDateTime &,
                          double fps) {
            ++renders;
            frameRate = fps;
            QImage picture(size, QImage::Format_ARGB32_Premultiplied);
            picture.fill(QColor(item.titleFields.value(0).text));
            return picture;
        };
        r.redrawPeriodMs = [this](const TitleTemplate &, const InputItem &) { return period; };
        r.pictureRevision = [this] { return revision; };
        titles::installRenderer(std::move(r));
    }
    ~FakeRenderer() { titles::installRenderer({}); }
};

struct Title
{
    FakeRenderer renderer;
    MediaRig rig;
    QUuid key;
    std::unique_ptr<TitleSource> source;

    explicit Title(const QString &templateName = QStringLiteral("known"))
    {
        key = rig.add(QStringLiteral("title"), InputKind::Title);
        InputItem &item = rig.item(key);
        item.titleTemplate = templateName;
        TitleField field;
        field.name = QStringLiteral("Headline.Text");
        field.text = QStringLiteral("red");
        item.titleFields << field;
        rig.cache->syncInputs();
        source = std::make_unique<TitleSource>(item, rig.context(), 50.0, nullptr);
    }
    InputItem &item() { return rig.item(key); }
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            source->frameTick(item());
    }
    QColor shown() { return shownColour(*rig.cache, key); }
};

} // namespace

class TitleSourceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A title without time-dependent text is drawn once, then again only when its content or a
    // picture it uses changes.
    void drawsWhenSomethingChanged()
    {
        Title title;
        title.tick(5);
        QCOMPARE(title.renderer.renders, 1);
        QCOMPARE(title.shown(), QColor(Qt::red));
        QCOMPARE(title.renderer.frameRate, 50.0);
        title.item().titleFields[0].text = QStringLiteral("blue");
        title.tick(3);
        QCOMPARE(title.renderer.renders, 2);
        QCOMPARE(title.shown(), QColor(Qt::blue));
        ++title.renderer.revision;
        title.tick(3);
        QCOMPARE(title.renderer.renders, 3);
        title.item().title = QStringLiteral("renamed"); // not what the title shows
        title.tick(3);
        QCOMPARE(title.renderer.renders, 3);
    }

    void periodZeroDrawsEveryTick()
    {
        Title title;
        title.renderer.period = 0;
        title.tick(7);
        QCOMPARE(title.renderer.renders, 7);
    }

    // Time-dependent text is drawn once per period of the wall clock.
    void periodicTitleDrawsOncePerPeriod()
    {
        Title title;
        title.renderer.period = 100;
        QElapsedTimer wall;
        wall.start();
        int ticks = 0;
        while (wall.elapsed() < 1000) {
            title.tick();
            ++ticks;
            QTest::qWait(5);
        }
        // Eleven slots at most; a busy machine may tick too seldom to see every one.
        const QString counts = QStringLiteral("%1 drawings in %2 ticks").arg(title.renderer.renders).arg(ticks);
        QVERIFY2(title.renderer.renders <= 12 && title.renderer.renders < ticks, qPrintable(counts));
        QVERIFY2(title.renderer.renders >= std::min(5, ticks), qPrintable(counts));
    }

    // PauseRender keeps the last picture through changes; ResumeRender draws the new content.
    void pausedTitleKeepsItsPicture()
    {
        Title title;
        title.tick();
        title.item().renderPaused = true;
        title.item().titleFields[0].text = QStringLiteral("yellow");
        title.tick(3);
        QCOMPARE(title.renderer.renders, 1);
        QCOMPARE(title.shown(), QColor(Qt::red));
        title.item().renderPaused = false;
        title.tick();
        QCOMPARE(title.renderer.renders, 2);
        QCOMPARE(title.shown(), QColor(Qt::yellow));
    }

    // An unknown template is reported once and draws nothing; the source keeps looking.
    void unknownTemplateIsReportedOnce()
    {
        Title title(QStringLiteral("nowhere"));
        title.tick();
        QCOMPARE(title.item().statusText, QStringLiteral("Title template not found: nowhere"));
        title.rig.engine->setInputErrorText(title.key, QString());
        title.tick(3);
        QVERIFY(title.item().statusText.isEmpty());
        QCOMPARE(title.renderer.renders, 0);
        QCOMPARE(shownNumber(*title.rig.cache, title.key), -1);
        title.item().titleTemplate = QStringLiteral("known");
        title.tick();
        QCOMPARE(title.shown(), QColor(Qt::red));
    }

    // The manager makes title sources only while a renderer is installed.
    void titleSourcesNeedARenderer()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("title"), InputKind::Title);
        InputSourceManager manager(*rig.engine, *rig.cache, rig.audio.get(), nullptr, rig.engine->settings(),
                                   extraSourceKinds());
        QVERIFY(!manager.sources().source(key));
        {
            FakeRenderer renderer;
            rig.engine->markInputsChanged();
            QVERIFY(qobject_cast<TitleSource *>(manager.sources().source(key)));
        }
    }
};

VASK_TEST_CLASS(TitleSourceTest)
#include "tst_titlesource.moc"

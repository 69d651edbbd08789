/*
 * Checks that installing the titles fills the title gallery and makes its entries usable. One test
 * looks up and previews templates, both built in and from a file. The other adds a gallery choice
 * to an engine through the same AddInput call that names an input kind and a template. Both begin
 * with installTitles, and the cleanup slot takes its effects back.
 */
#include "app/modules.h"
#include "app/titlesinstall.h"
#include "common/enginerig.h"
#include "common/testmain.h"
#include "core/kinds/commentservices.h"
#include "core/kinds/titleservices.h"
#include "ui/addinput/titlecatalogue.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm;

// What start-up installs: the title page lists the built-in templates by family with previews,
// and what it describes is added by the engine's module list.
class TitlesInstallTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after each test function, even a failed one. The catalogue and the
    // renderers outlive the test object's functions, so they are emptied here to keep one test
    // from passing on what another installed.
    void cleanup()
    {
        ui::setTitleCatalogue({});
        titles::installRenderer({});
        comments::installCommentRenderer({});
    }

    void galleryListsAndPreviewsTheCatalogue()
    {
        installTitles();
        QVERIFY(titles::rendererInstalled());
        QVERIFY(comments::commentRendererInstalled());
        const QList<ui::TitleChoice> choices = ui::builtInTitles();
        QCOMPARE(choices.size(), 78);
        QSet<QString> families;
        for (const ui::TitleChoice &choice : choices)
            families.insert(ui::titleFamilyOf(choice));
        QCOMPARE(families.size(), 8);
        // The search ignores case and surrounding blanks.
        const std::optional<ui::TitleChoice> found = ui::findTitle(QStringLiteral(" kelm.TICKER "));
        QVERIFY(found);
        QCOMPARE(found->category, QStringLiteral("ticker"));
        const QImage preview = ui::titlePreview(*found, QSize(448, 252));
        QCOMPARE(preview.size(), QSize(448, 252));
        // Row 240 of 252 lies near the bottom and must be opaque; row 10 must stay fully
        // transparent.
        QCOMPARE(preview.pixelColor(10, 240).alpha(), 255); // the ticker's band
        QCOMPARE(preview.pixelColor(10, 10).alpha(), 0);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lower.kelmtitle"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"id\":\"lower\",\"family\":\"music\",\"elements\":[{\"type\":\"rect\",\"rect\":[0,0,10,10]}]}");
        file.close();
        // A path works in place of an id; a missing file yields no title.
        const std::optional<ui::TitleChoice> fromFile = ui::findTitle(path);
        QVERIFY(fromFile);
        QCOMPARE(fromFile->sourcePath, path);
        QVERIFY(!ui::findTitle(dir.filePath(QStringLiteral("none.kelmtitle"))));
    }

    void galleryChoiceIsAdded()
    {
        installTitles();
        testing::EngineRig rig;
        app::installModules(*rig.engine);
        const ui::TitleChoice choice = ui::builtInTitles().at(3);
        // The new input is named after the template's name, not its id.
        const FunctionResult result = rig.call(QStringLiteral("AddInput"), {}, QStringLiteral("Title|") + choice.id);
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(rig.engine->state().inputs.constLast().title, choice.name);
    }
};

VASK_TEST_CLASS(TitlesInstallTest)
#include "tst_titlesinstall.moc"

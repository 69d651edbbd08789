#include "common/testmain.h"
#include "sourcefixture.h"

#include "media/inputtally.h"
#include "media/sourcepictures.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kelm;
using namespace kelm::media;
using namespace mediatest;

using StateEdit = std::function<void(SwitcherState &, const QUuid &key)>;
Q_DECLARE_METATYPE(StateEdit)

namespace {

QImage opaque(QSize size, const QColor &colour = QColor(200, 40, 10))
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

int alphaAt(const QImage &picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y));
}

} // namespace

class SourcePicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterboxPadsToTheOutputAspect_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<int>("left");  // transparent columns (or rows) before the picture
        QTest::addColumn<int>("right"); // and after it
        QTest::addRow("same aspect") << QSize(1280, 720) << QSize(1280, 720) << 0 << 0;
        QTest::addRow("4:3 is widened") << QSize(640, 480) << QSize(853, 480) << 106 << 107;
        QTest::addRow("portrait is widened") << QSize(1080, 1920) << QSize(3413, 1920) << 1166 << 1167;
        QTest::addRow("wide is made taller") << QSize(960, 200) << QSize(960, 540) << 170 << 170;
    }
    void letterboxPadsToTheOutputAspect()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, canvas);
        QFETCH(int, left);
        QFETCH(int, right);
        const QImage source = opaque(picture);
        const QImage boxed = letterboxToAspect(source, QSize(1920, 1080));
        QCOMPARE(boxed.size(), canvas);
        if (canvas == picture) {
            QCOMPARE(boxed.constBits(), source.constBits());
            return;
        }
        const bool sideBars = canvas.width() != picture.width();
        const int length = sideBars ? canvas.width() : canvas.height();
        const auto alpha = [&](int at) {
            return sideBars ? alphaAt(boxed, at, canvas.height() / 2) : alphaAt(boxed, canvas.width() / 2, at);
        };
        QCOMPARE(alpha(left - 1), 0);
        QCOMPARE(alpha(left), 255);
        QCOMPARE(alpha(length - right - 1), 255);
        QCOMPARE(alpha(length - right), 0);
    }

    void fitToOutputCentresThePicture()
    {
        const QImage exact = opaque(QSize(64, 36), QColor(1, 2, 3));
        const QImage same = fitToOutput(exact, QSize(64, 36));
        QCOMPARE(same.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(same, exact);

        const QImage square = fitToOutput(opaque(QSize(1000, 1000)), QSize(1920, 1080));
        QCOMPARE(square.size(), QSize(1920, 1080));
        QCOMPARE(alphaAt(square, 419, 540), 0);
        QCOMPARE(alphaAt(square, 420, 0), 255);
        QCOMPARE(alphaAt(square, 1499, 1079), 255);
        QCOMPARE(alphaAt(square, 1500, 540), 0);

        const QImage none = fitToOutput(QImage(), QSize(8, 8));
        QCOMPARE(none.size(), QSize(8, 8));
        QCOMPARE(alphaAt(none, 4, 4), 0);
    }

    // A large photo is decoded small and fitted; a file that cannot be read is transparent.
    void loadScaledPictureReadsSmall()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.png"));
        QVERIFY(opaque(QSize(4000, 3000), QColor(0, 0, 255)).save(path));
        const QImage loaded = loadScaledPicture(path, QSize(400, 225));
        QCOMPARE(loaded.size(), QSize(400, 225));
        QCOMPARE(alphaAt(loaded, 49, 100), 0);
        QCOMPARE(loaded.pixelColor(50, 100), QColor(0, 0, 255));
        QCOMPARE(loaded.pixelColor(349, 224), QColor(0, 0, 255));
        QCOMPARE(alphaAt(loaded, 350, 100), 0);
        const QImage missing = loadScaledPicture(dir.filePath(QStringLiteral("none.png")), QSize(40, 20));
        QCOMPARE(missing.size(), QSize(40, 20));
        QCOMPARE(alphaAt(missing, 20, 10), 0);
    }

    // An input without content shows transparent rather than its previous picture.
    void publishingNoPictureShowsTransparent()
    {
        MediaRig rig;
        const QUuid key = rig.add(QStringLiteral("Photos"), InputKind::Photos);
        rig.cache->syncInputs();
        RecordingSource source(rig.item(key), SourceSetup{rig.context()}, nullptr, rig.log);
        publishPicture(source, opaque(QSize(64, 36)));
        rig.cache->update();
        QCOMPARE(alphaAt(rig.cache->image(key), 5, 5), 255);
        publishPicture(source, QImage());
        rig.cache->update();
        QCOMPARE(rig.cache->image(key).size(), QSize(64, 36));
        QCOMPARE(alphaAt(rig.cache->image(key), 5, 5), 0);
    }

    void tallyOfAnInput_data()
    {
        QTest::addColumn<StateEdit>("edit");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("program");
        const auto row = [](const char *name, StateEdit edit, bool preview, bool program) {
            QTest::addRow("%s", name) << edit << preview << program;
        };
        row("elsewhere", [](SwitcherState &, const QUuid &) {}, false, false);
        row("program", [](SwitcherState &s, const QUuid &k) { s.output = k; }, false, true);
        row("preview", [](SwitcherState &s, const QUuid &k) { s.preview = k; }, true, false);
        row("transition target", [](SwitcherState &s, const QUuid &k) {
            s.preview = k;
            s.transition.running = true;
            s.transition.to = k;
        }, true, true);
        row("target of a finished transition", [](SwitcherState &s, const QUuid &k) { s.transition.to = k; }, false, false);
        row("overlay on program", [](SwitcherState &s, const QUuid &k) {
            s.overlays[14].input = k;
            s.overlays[14].state = 1;
        }, false, true);
        row("overlay on preview only", [](SwitcherState &s, const QUuid &k) {
            s.overlays[3].input = k;
            s.overlays[3].state = 2;
        }, true, false);
        row("overlay that is off", [](SwitcherState &s, const QUuid &k) { s.overlays[0].input = k; }, false, false);
    }
    void tallyOfAnInput()
    {
        QFETCH(StateEdit, edit);
        QFETCH(bool, preview);
        QFETCH(bool, program);
        SwitcherState state;
        const QUuid key = QUuid::createUuid();
        state.output = QUuid::createUuid();
        edit(state, key);
        const InputTally tally = inputTally(state, key);
        QCOMPARE(tally.preview, preview);
        QCOMPARE(tally.program, program);
    }
};

VASK_TEST_CLASS(SourcePicturesTest)
#include "tst_sourcepictures.moc"

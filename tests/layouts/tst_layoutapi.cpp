// Layout functions through the real HTTP API: curl on loopback calls LayoutSet and the program
// picture shows the interview; refusals come back as the function's message.
#include "api/apicall.h"
#include "common/testmain.h"
#include "layoutrig.h"

#include "api/apiserver.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace kelm;
using namespace layouttest;

class LayoutApiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutSetThroughHttpGivesTheInterview()
    {
        LayoutRig rig;
        const QUuid anchor = rig.addColour(QStringLiteral("Anchor"), QColor(220, 30, 40), QStringLiteral("kim"),
                                           QStringLiteral("김민수"));
        const QUuid guest = rig.addColour(QStringLiteral("Guest"), QColor(30, 60, 220));
        ApiServer server(*rig.engine);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const auto api = [&](const QString &function, const QString &input, const QString &value) {
            return callApi(server.port(), {{"Function", function}, {"Input", input}, {"Value", value}});
        };

        HttpAnswer answer = api(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("T11, card"));
        QCOMPARE(answer.status, 200);
        answer = api(QStringLiteral("LayoutSetBox"), QStringLiteral("1"),
                     QStringLiteral("1,") + anchor.toString(QUuid::WithoutBraces));
        QCOMPARE(answer.status, 200);
        answer = api(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("2,Guest"));
        QCOMPARE(answer.status, 200);
        const InputItem &layoutInput = rig.state().inputs.at(0);
        QCOMPARE(layoutInput.newsGraphics.layout.preset, QStringLiteral("t11"));
        QCOMPARE(layoutInput.video.layers[1].input, guest);

        answer = api(QStringLiteral("LayoutSetBox"), QStringLiteral("1"), QStringLiteral("3,Guest"));
        QVERIFY(answer.status != 200);
        QCOMPARE(QString::fromUtf8(answer.body), QStringLiteral("Value must be \"<box 1-2>,<input>\" (None clears the box)."));
        answer = api(QStringLiteral("LayoutGap"), QStringLiteral("2"), QStringLiteral("8"));
        QCOMPARE(QString::fromUtf8(answer.body), QStringLiteral("Input 2 has no news layout (LayoutSet gives it one)."));

        // The state document describes the layout as it is.
        const QByteArray state = callApi(server.port(), {}).body;
        QVERIFY2(state.contains("<layout preset=\"t11\""), state.right(600).constData());
        QVERIFY(state.contains("style=\"card\""));

        rig.frameAt(rig.now);
        rig.advance(1500);
        // Card style: the boxes sit inside the card rectangle over the theme's background.
        QVERIFY2(near(rig.programAt(500, 500), QColor(220, 30, 40)), qPrintable(describe(rig.programAt(500, 500))));
        QVERIFY2(near(rig.programAt(1400, 500), QColor(30, 60, 220)), qPrintable(describe(rig.programAt(1400, 500))));
        QVERIFY(!near(rig.programAt(40, 40), QColor(220, 30, 40), 40));
    }

    // The whole interview driven over HTTP alone: LayoutSet on program with name tags that sweep
    // in, a material step that cross-fades, the framing guides on preview, and the layout back
    // whole after SavePreset and OpenPreset.
    void interviewThroughHttpFromSetToReopen()
    {
        Interview rig;
        ApiServer server(*rig.engine);
        QString error;
        QVERIFY2(server.listen(QStringLiteral("127.0.0.1"), 0, &error), qPrintable(error));
        const auto api = [&](const QString &function, const QString &input, const QString &value,
                             const QString &duration = {}) {
            QList<std::pair<QString, QString>> query{{"Function", function}, {"Input", input}, {"Value", value}};
            if (!duration.isEmpty())
                query << std::pair{QStringLiteral("Duration"), duration};
            return callApi(server.port(), query);
        };
        const auto ok = [](const HttpAnswer &answer) { return answer.status == 200; };

        QVERIFY(ok(api(QStringLiteral("LayoutSet"), QStringLiteral("1"), QStringLiteral("t11"))));
        rig.frameAt(rig.now);
        const qint64 start = rig.now;
        rig.frameAt(start + 300);
        QVERIFY(rig.frame().frame.tags.isEmpty()); // the tags wait for the boxes
        rig.frameAt(start + 601);
        rig.frameAt(start + 640);
        QCOMPARE(rig.frame().frame.tags.size(), 2);
        const news::LayoutTag entering = rig.frame().frame.tags.at(0);
        QCOMPARE(entering.name, QStringLiteral("김민수"));
        QVERIFY2(entering.inSlow > 0 && entering.inSlow < 0.5, qPrintable(QString::number(entering.inSlow)));
        const QPointF barEnd(entering.rect.right() - 12, entering.rect.top() + 6);
        QVERIFY2(near(rig.programAt(barEnd.x(), barEnd.y()), kRed, 20), qPrintable(describe(rig.programAt(barEnd.x(), barEnd.y()))));
        rig.frameAt(start + 1200);
        QVERIFY(!rig.frame().frame.animating);
        QVERIFY2(near(rig.programAt(barEnd.x(), barEnd.y()), rig.surface(), 20), qPrintable(describe(rig.programAt(barEnd.x(), barEnd.y()))));
        QVERIFY(near(rig.programAt(700, 300), kRed));
        QVERIFY(near(rig.programAt(1500, 300), kBlue));

        QVERIFY(ok(api(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1"), QStringLiteral("2,Guest"))));
        QVERIFY(ok(api(QStringLiteral("LayoutMaterialAdd"), QStringLiteral("1"), QStringLiteral("2,Material"))));
        rig.advance(50);
        HttpAnswer next = api(QStringLiteral("LayoutMaterialNext"), QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY2(ok(next), qPrintable(httpAnswerText(next)));
        rig.frameAt(rig.now);
        const qint64 step = rig.now;
        rig.frameAt(step + 150);
        const QColor mid = rig.programAt(1500, 300);
        QVERIFY2(mid.blue() > 60 && mid.green() > 60, qPrintable(describe(mid)));
        rig.frameAt(step + 320);
        QVERIFY2(near(rig.programAt(1500, 300), kGreen), qPrintable(describe(rig.programAt(1500, 300))));
        next = api(QStringLiteral("LayoutMaterialNext"), QStringLiteral("1"), QStringLiteral("2"));
        QVERIFY(!ok(next));
        QCOMPARE(QString::fromUtf8(next.body), QStringLiteral("Box 2 already shows the last material (2 / 2)."));

        QVERIFY(ok(api(QStringLiteral("PreviewInput"), QStringLiteral("1"), {})));
        QVERIFY(ok(api(QStringLiteral("LayoutSizeGuides"), {}, QStringLiteral("On"))));
        rig.advance(40);
        QVERIFY(amberEyeLine(rig.preview()));
        QVERIFY(!amberEyeLine(rig.program()));
        QVERIFY(ok(api(QStringLiteral("LayoutSizeGuides"), {}, QStringLiteral("Off"))));
        rig.advance(40);
        QVERIFY(!amberEyeLine(rig.preview()));

        const news::Layout saved = rig.state().inputs.at(0).newsGraphics.layout;
        const QImage before = rig.program().copy();
        HttpAnswer answer = api(QStringLiteral("SavePreset"), {}, QStringLiteral("interview"));
        QVERIFY2(ok(answer), qPrintable(httpAnswerText(answer)));
        const QString file = QDir(rig.presets->presetsFolder).filePath(QStringLiteral("interview.vask"));
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(ok(api(QStringLiteral("NewPreset"), {}, {})));
        QVERIFY(rig.state().inputs.at(0).newsGraphics.layout.preset.isEmpty());
        answer = api(QStringLiteral("OpenPreset"), {}, file);
        QVERIFY2(ok(answer), qPrintable(httpAnswerText(answer)));
        news::Layout read = rig.state().inputs.at(0).newsGraphics.layout;
        read.boxTagStates = saved.boxTagStates;
        QVERIFY(read == saved);
        QCOMPARE(read.materialLists, saved.materialLists);
        rig.advance(40);
        rig.advance(1500);
        QVERIFY2(near(rig.programAt(700, 300), kRed), qPrintable(describe(rig.programAt(700, 300))));
        QVERIFY2(near(rig.programAt(1500, 300), kGreen), qPrintable(describe(rig.programAt(1500, 300))));
        QVERIFY(near(LayoutRig::pixelOf(before, 1500, 300), rig.programAt(1500, 300)));
    }
};

VASK_TEST_CLASS(LayoutApiTest)
#include "tst_layoutapi.moc"

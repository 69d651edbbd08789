// Layout functions through the real HTTP API: curl on loopback calls LayoutSet and the program
// picture shows the interview; refusals come back as the function's message.
#include "api/apicall.h"
#include "common/testmain.h"
#include "layoutrig.h"

#include "api/apiserver.h"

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
};

VASK_TEST_CLASS(LayoutApiTest)
#include "tst_layoutapi.moc"

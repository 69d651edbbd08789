#include "common/testmain.h"
#include "vision/tracker.h"

#include <QtTest>

using namespace kelm::vision;

namespace {

Detections persons(QList<Person> list, QList<Face> faces = {})
{
    return Detections{std::move(list), std::move(faces)};
}

Face face(const QRectF &box, float score = 0.9f)
{
    return Face{box, {}, score};
}

} // namespace

class TrackerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Which face joins a person at (0.25, 0.25, 0.5, 0.5): its centre inside the head region and
    // the face narrower than 0.9 of the person.
    void faceJoinsItsPerson_data()
    {
        QTest::addColumn<QRectF>("faceBox");
        QTest::addColumn<bool>("joined");
        QTest::addRow("on the head") << QRectF(0.4375, 0.25, 0.125, 0.125) << true;
        QTest::addRow("a quarter face above the top") << QRectF(0.4375, 0.15625, 0.125, 0.125) << true;
        QTest::addRow("more than a quarter above") << QRectF(0.4375, 0.15, 0.125, 0.125) << false;
        QTest::addRow("below the middle") << QRectF(0.4375, 0.45, 0.125, 0.125) << false;
        QTest::addRow("left of the person") << QRectF(0.1, 0.25, 0.125, 0.125) << false;
        QTest::addRow("wider than 0.9 of the person") << QRectF(0.27, 0.25, 0.46, 0.125) << false;
    }
    void faceJoinsItsPerson()
    {
        QFETCH(QRectF, faceBox);
        QFETCH(bool, joined);
        Tracker tracker;
        const QList<Subject> subjects =
            tracker.update(persons({{QRectF(0.25, 0.25, 0.5, 0.5), 0.8f}}, {face(faceBox)}), 0.1);
        QCOMPARE(subjects.size(), joined ? 1 : 2);
        QCOMPARE(subjects.first().hasFace, joined);
        if (!joined) {
            // The face alone: an estimated head-and-shoulders box.
            QVERIFY(subjects.last().person.isEmpty());
            QVERIFY(subjects.last().hasFace);
        }
    }

    // The larger of two qualifying faces joins; the other stands alone, its box around head and
    // shoulders.
    void largerFaceWins()
    {
        Tracker tracker;
        const Face small = face(QRectF(0.3, 0.25, 0.05, 0.05));
        const Face large = face(QRectF(0.4, 0.2, 0.1, 0.1));
        const QList<Subject> subjects = tracker.update(persons({{QRectF(0.2, 0.2, 0.4, 0.6), 0.8f}}, {small, large}), 0.1);
        QCOMPARE(subjects.size(), 2);
        QCOMPARE(subjects.at(0).face, large.box);
        QCOMPARE(subjects.at(1).face, small.box);

        Tracker alone;
        const QList<Subject> one = alone.update(persons({}, {face(QRectF(0.4, 0.2, 0.1, 0.1))}), 0.1);
        QCOMPARE(one.size(), 1);
        QVERIFY(one.first().person.isEmpty());
        QCOMPARE(one.first().headHeight, 0.1 * 1.4);
    }

    // Scores: 0.1 is ignored; 0.3 starts nothing but continues a track it overlaps by 0.4.
    void weakPersons()
    {
        Tracker tracker;
        const QRectF box(0.2, 0.2, 0.3, 0.6);
        QVERIFY(tracker.update(persons({{box, 0.3f}}), 0.1).isEmpty());
        QCOMPARE(tracker.update(persons({{box, 0.9f}}), 0.1).size(), 1);
        QList<Subject> subjects = tracker.update(persons({{box, 0.3f}}), 0.1);
        QCOMPARE(subjects.size(), 1);
        QCOMPARE(subjects.first().id, 1);
        QCOMPARE(subjects.first().hits, 2);
        subjects = tracker.update(persons({{box, 0.1f}}), 0.1);
        QVERIFY(subjects.isEmpty()); // ignored: a miss, and 2 hits leave the report at once
    }

    // A track with 3 hits stays reported through 5 misses, is kept through 15 and goes on the 16th;
    // ids never come back.
    void ageing()
    {
        Tracker tracker;
        const Detections one = persons({{QRectF(0.1, 0.1, 0.3, 0.6), 0.9f}});
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tracker.update(one, 0.1).size(), 1);
        for (int miss = 1; miss <= 16; ++miss) {
            const QList<Subject> subjects = tracker.update(Detections(), 0.1);
            QCOMPARE(subjects.size(), miss <= 5 ? 1 : 0);
            if (miss <= 5)
                QCOMPARE(subjects.first().missed, miss);
        }
        // The 16th miss removed it: the same person starts track 2.
        const QList<Subject> again = tracker.update(one, 0.1);
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.first().id, 2);

        Tracker kept;
        for (int i = 0; i < 3; ++i)
            kept.update(one, 0.1);
        for (int miss = 0; miss < 15; ++miss)
            kept.update(Detections(), 0.1);
        QCOMPARE(kept.update(one, 0.1).first().id, 1); // 15 misses: still the same track
    }

    // A face goes after its fourth matched update without one; its measures follow the box.
    void faceLoss()
    {
        Tracker tracker;
        const QRectF body(0.2, 0.2, 0.4, 0.6);
        QVERIFY(tracker.update(persons({{body, 0.8f}}, {face(QRectF(0.35, 0.22, 0.1, 0.1))}), 0.1).first().hasFace);
        for (int i = 1; i <= 4; ++i) {
            const Subject s = tracker.update(persons({{body, 0.8f}}), 0.1).first();
            QCOMPARE(s.hasFace, i <= 3);
            if (i == 4) {
                QCOMPARE(s.headHeight, 0.0);
                QVERIFY(qAbs(s.eyeLine - (s.person.top() + s.person.height() * 0.06)) < 1e-12);
            }
        }
    }

    void yaw_data()
    {
        QTest::addColumn<double>("noseX");
        QTest::addColumn<double>("yaw");
        QTest::addRow("a third to the right") << 0.47 << 0.02 / 0.06;
        QTest::addRow("far right clamps") << 0.60 << 1.0;
        QTest::addRow("far left clamps") << 0.20 << -1.0;
        QTest::addRow("straight") << 0.45 << 0.0;
    }
    void yaw()
    {
        QFETCH(double, noseX);
        QFETCH(double, yaw);
        Subject s;
        s.hasFace = true;
        s.face = QRectF(0.38, 0.1, 0.14, 0.2);
        s.landmarks = {QPointF(0.40, 0.15), QPointF(0.50, 0.17), QPointF(noseX, 0.2), QPointF(), QPointF()};
        s.updateMeasures();
        QVERIFY(qAbs(s.yaw - yaw) < 1e-9);
        QVERIFY(qAbs(s.eyeLine - 0.16) < 1e-12);
        QVERIFY(qAbs(s.headHeight - 0.28) < 1e-12);
    }

    // dt is clamped to [0, 1] for the prediction: 5 s moves a moving track like 1 s does.
    void predictionStep_data()
    {
        QTest::addColumn<double>("dt");
        QTest::addColumn<double>("step");
        QTest::addRow("five seconds") << 5.0 << 1.0;
        QTest::addRow("negative") << -2.0 << 0.0;
        QTest::addRow("a tenth") << 0.1 << 0.1;
    }
    void predictionStep()
    {
        QFETCH(double, dt);
        QFETCH(double, step);
        Tracker tracker;
        // Through the tracker: a track whose centre moves gets that velocity, then a miss predicts.
        const QRectF a(0.1, 0.2, 0.2, 0.4);
        tracker.update(persons({{a, 0.9f}}), 0.1);
        tracker.update(persons({{a.translated(0.02, 0), 0.9f}}), 0.1);
        Tracker same = tracker;
        const QList<Subject> clamped = tracker.update(persons({{a.translated(0.04, 0), 0.9f}}), dt);
        const QList<Subject> direct = same.update(persons({{a.translated(0.04, 0), 0.9f}}), step);
        QCOMPARE(clamped.size(), 1);
        QCOMPARE(clamped.first().person, direct.first().person);
    }

    // Kalman correction with its gain; a non-positive innovation variance changes nothing.
    void correction()
    {
        KalmanAxis axis{0.5, 0.0, 0.0001, 0.0, 0.2, 0.05, 0.0001};
        axis.correct(0.7);
        QVERIFY(qAbs(axis.value - 0.6) < 1e-12); // gain 0.5
        QVERIFY(qAbs(axis.p00 - 0.00005) < 1e-12);
        KalmanAxis frozen{0.5, 0.0, 0.0, 0.0, 0.2, 0.05, 0.0};
        frozen.correct(0.9);
        QCOMPARE(frozen.value, 0.5);
    }

    void lerp_data()
    {
        QTest::addColumn<QRectF>("from");
        QTest::addColumn<QRectF>("to");
        QTest::addColumn<QRectF>("result");
        QTest::addRow("from empty") << QRectF() << QRectF(0, 0, 1, 1) << QRectF(0, 0, 1, 1);
        QTest::addRow("to empty") << QRectF(0, 0, 1, 1) << QRectF() << QRectF(0, 0, 1, 1);
        QTest::addRow("between") << QRectF(0, 0, 1, 1) << QRectF(1, 1, 2, 2) << QRectF(0.6, 0.6, 1.6, 1.6);
    }
    void lerp()
    {
        QFETCH(QRectF, from);
        QFETCH(QRectF, to);
        QFETCH(QRectF, result);
        QCOMPARE(lerpRect(from, to, 0.6), result);
    }
};

VASK_TEST_CLASS(TrackerTest)
#include "tst_tracker.moc"

// The framing geometry of the AI camera (shots, lead room, subject choice, single and group views,
// the zoom limit and the view conversions), the digital camera's motion, the PTZ speed law and the
// PTZ simulator.
#include "common/testmain.h"
#include "faces.h"
#include "vision/framing.h"
#include "vision/ptzfollow.h"
#include "vision/ptzsimulator.h"
#include "vision/visionservice.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kelm;
using namespace kelm::vision;
using kelm::testing::faceSubject;

namespace {

// Used as input and not as an expected value, since NaN is unequal even to itself.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Settings for one shot. A negative headroom selects the shot's own, for example 0.08 for a Bust;
// zero or more replaces it.
AiCameraSettings shot(int value, double headroom = -1.0)
{
    AiCameraSettings s;
    s.shot = value;
    s.headroom = headroom;
    return s;
}

// Steps the motion for `seconds` in 10 ms steps; returns the largest pan speed seen.
double run(ViewMotion &motion, const std::optional<CameraView> &target, double seconds, const MotionParams &params)
{
    // Rounded and not cut off, because a product such as 0.29 x 100 comes out just below 29 and
    // would lose a step.
    double fastest = 0.0;
    for (int i = 0; i < int(std::lround(seconds * 100)); ++i) {
        motion.step(target, 0.01, params);
        // Taken after the step, over both axes together, so it is the speed along the path and
        // includes the last step.
        fastest = std::max(fastest, std::hypot(motion.vx, motion.vy));
    }
    return fastest;
}

// Everything except the latency keeps its default, so the speeds and dead zones expected by the
// ptzLaw tests change when those defaults do.
PtzFollowParams lawParams()
{
    PtzFollowParams p;
    p.latency = 0.0; // no prediction: the commands show the errors as given
    return p;
}

} // namespace

// Checks the framing functions with plain numbers and the motion classes by stepping them with
// fixed time steps, without a clock. The class has no members: each test makes its own motion or
// simulator, so the tests can run in any order. Positions and sizes are fractions of the picture,
// and a view is its centre and its size, where size 1 is the whole picture and 0.5 a zoom of two.
class FramingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void profiles_data()
    {
        QTest::addColumn<int>("shot");
        QTest::addColumn<double>("headroom");
        QTest::addColumn<double>("head");
        QTest::addColumn<double>("eyeLine");
        QTest::addColumn<bool>("fullBody");
        QTest::addColumn<double>("topLine");
        // The eye line is 4/7 of the head's height below the headroom: 0.4 x 4 / 7 + 0.05 = 0.279.
        // Keep the head first in the expression, as 4 / 7 on its own is an integer division that
        // gives 0.
        QTest::addRow("close-up") << AiCameraShot::CloseUp << -1.0 << 0.4 << 0.4 * 4 / 7 + 0.05 << false << 0.06;
        QTest::addRow("bust") << AiCameraShot::Bust << -1.0 << 0.3 << 0.3 * 4 / 7 + 0.08 << false << 0.06;
        // An own headroom moves the eye line, but the top line stays at 0.06 for shots other than
        // Full.
        QTest::addRow("medium, own headroom") << AiCameraShot::Medium << 0.2 << 0.22 << 0.22 * 4 / 7 + 0.2 << false
                                              << 0.06;
        QTest::addRow("full: the headroom is the top line") << AiCameraShot::Full << -1.0 << 0.13
                                                            << 0.13 * 4 / 7 + 0.06 << true << 0.06;
        // Full uses the headroom for both lines, so 0.1 also becomes the top line.
        QTest::addRow("full, headroom 0.1") << AiCameraShot::Full << 0.1 << 0.13 << 0.13 * 4 / 7 + 0.1 << true << 0.1;
        QTest::addRow("unknown shot frames as bust") << 9 << -1.0 << 0.3 << 0.3 * 4 / 7 + 0.08 << false << 0.06;
    }
    void profiles()
    {
        QFETCH(int, shot);
        QFETCH(double, headroom);
        QFETCH(double, head);
        QFETCH(double, eyeLine);
        QFETCH(bool, fullBody);
        QFETCH(double, topLine);
        // The local variable hides the helper of the same name, so the call needs the leading
        // colons.
        const ShotProfile p = shotProfile(::shot(shot, headroom));
        QCOMPARE(p.head, head);
        // qFuzzyCompare compares relative to the size of the values and does not work against 0;
        // the lines here are all well above it.
        QVERIFY(qFuzzyCompare(p.eyeLine, eyeLine));
        QCOMPARE(p.fullBody, fullBody);
        QVERIFY(qFuzzyCompare(p.topLine, topLine));
        QCOMPARE(p.lookRoom, 0.1);
        QCOMPARE(p.lookSide, 0);
    }

    // Custom takes the five targets, deriving the eye line from the head when it is 0.
    void customProfile()
    {
        AiCameraSettings s = shot(AiCameraShot::Custom);
        s.targetHead = 0.25;
        // Zero asks for the derived line: 0.25 x 4 / 7 + 0.08 = 0.223, with the headroom of a
        // Bust.
        s.targetEyeLine = 0.0;
        s.targetCentreX = 0.99;
        s.targetLookRoom = 0.2;
        s.targetLookSide = -1;
        ShotProfile p = shotProfile(s);
        QCOMPARE(p.head, 0.25);
        QVERIFY(qFuzzyCompare(p.eyeLine, 0.25 * 4 / 7 + 0.08));
        // The centre asked for was 0.99; it is held at 0.95 so that the subject does not sit on
        // the edge.
        QCOMPARE(p.centreX, 0.95);
        QCOMPARE(p.lookRoom, 0.2);
        QCOMPARE(p.lookSide, -1);
        s.targetEyeLine = 0.4;
        QCOMPARE(shotProfile(s).eyeLine, 0.4);
    }

    void leadPosition_data()
    {
        QTest::addColumn<int>("lookSide");
        QTest::addColumn<double>("lookRoom");
        QTest::addColumn<double>("centreX");
        QTest::addColumn<double>("yaw");
        QTest::addColumn<double>("x");
        // With no box side the room grows with the turn: a yaw of 0.5 gives the whole 0.1, -0.25
        // gives half of it to the other side.
        QTest::addRow("looking right sits left") << 0 << 0.1 << 0.5 << 0.5 << 0.4;
        QTest::addRow("half a turn left") << 0 << 0.1 << 0.5 << -0.25 << 0.55;
        QTest::addRow("straight on") << 0 << 0.1 << 0.5 << 0.0 << 0.5;
        // With a box side the room is all or nothing. It is added when the face is clearly turned
        // to that side, at 0.5 but not yet at 0.1, and turning the other way leaves the subject at
        // the centre.
        QTest::addRow("box side: not yet turned") << 1 << 0.2 << 0.5 << 0.1 << 0.5;
        QTest::addRow("box side: turned") << 1 << 0.2 << 0.5 << 0.5 << 0.3;
        QTest::addRow("box side: turned the other way") << 1 << 0.2 << 0.5 << -0.5 << 0.5;
        QTest::addRow("left box side") << -1 << 0.2 << 0.5 << -0.5 << 0.7;
        // 0.1 less the room of 0.3 would be outside the picture; the position stops at 0.05.
        QTest::addRow("kept inside the picture") << 0 << 0.3 << 0.1 << 1.0 << 0.05;
    }
    void leadPosition()
    {
        QFETCH(int, lookSide);
        QFETCH(double, lookRoom);
        QFETCH(double, centreX);
        QFETCH(double, yaw);
        QFETCH(double, x);
        ShotProfile p;
        p.lookSide = lookSide;
        p.lookRoom = lookRoom;
        p.centreX = centreX;
        QVERIFY2(std::abs(p.leadPosition(yaw) - x) < 1e-12, qPrintable(QString::number(p.leadPosition(yaw))));
    }

    // A Bust of a face whose head is 0.15 high zooms two times and puts the eyes on the shot's line.
    void bustOfOneFace()
    {
        const ShotProfile p = shotProfile(shot(AiCameraShot::Bust));
        const Subject s = faceSubject(1, 0.5, 0.45, 0.15);
        bool limited = false;
        // The head should fill 0.3 of the view: 0.15 / 0.3 gives size 0.5, a zoom of two and well
        // within the limit of 4.
        const CameraView view = singleSubjectView(s, p, 4.0, &limited);
        QVERIFY(!limited);
        QCOMPARE(view.size, 0.5);
        // pointInView turns a position in the picture into a fraction of the view, the measure in
        // which the shot's lines are given.
        const QPointF eyes = pointInView(view, QPointF(s.centreX, s.eyeLine));
        QVERIFY(std::abs(eyes.y() - (0.08 + 0.3 * 4 / 7)) < 1e-9);
        QVERIFY(std::abs(eyes.x() - 0.5) < 1e-9);
    }

    // A face at the picture's edge cannot be placed: the view touches the edge.
    void faceAtTheEdgeIsLimited()
    {
        const ShotProfile p = shotProfile(shot(AiCameraShot::Bust));
        bool limited = false;
        // A view of size 0.5 centred on 0.97 would reach 1.22. It is pushed back until its right
        // edge is at 1, and the flag tells the caller that the shot was not met.
        const CameraView view = singleSubjectView(faceSubject(1, 0.97, 0.4, 0.15), p, 4.0, &limited);
        QVERIFY(limited);
        QCOMPARE(view.x + view.size / 2, 1.0);
        // Cleared so that a true afterwards can come from the next call alone.
        limited = false;
        // Zoom beyond the limit is refused too.
        QCOMPARE(singleSubjectView(faceSubject(1, 0.5, 0.5, 0.03), p, 1.5, &limited).size, 1 / 1.5);
        QVERIFY(limited);
    }

    void bodyWithoutAFace()
    {
        const ShotProfile bust = shotProfile(shot(AiCameraShot::Bust));
        Subject s;
        s.id = 1;
        // Without a face the shot is built from this box: its height sets the zoom and its top the
        // vertical position.
        s.person = QRectF(0.4, 0.3, 0.2, 0.45);
        bool limited = false;
        CameraView view = singleSubjectView(s, bust, 4.0, &limited);
        QCOMPARE(view.size, 0.5); // 0.45 / 0.9
        // The view's top is at 0.3 - 0.08 x 0.5 = 0.26, which puts the top of the box 0.08 down
        // the view.
        QVERIFY(std::abs(pointInView(view, s.person.topLeft()).y() - 0.08) < 1e-9); // the headroom line
        // Full: the box's top on the top line, its height 0.86 of the view.
        const ShotProfile full = shotProfile(shot(AiCameraShot::Full));
        view = singleSubjectView(s, full, 4.0, &limited);
        // About 0.523, slightly wider than the Bust from the same box.
        QVERIFY(std::abs(view.size - 0.45 / 0.86) < 1e-9);
        // Nothing to frame: the whole picture.
        s.person = QRectF();
        limited = false;
        view = singleSubjectView(s, bust, 4.0, &limited);
        // Falling back to the whole picture also counts as limited, so a caller can tell it from a
        // shot that was met.
        QVERIFY(limited);
        QCOMPARE(view.size, 1.0);
    }

    void choosingTheSubject_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("chosen"); // index
        // 0: id 1 large face, not seen; 1: id 2 small face at 0.2; 2: id 3 face of the same size at 0.55.
        QTest::addRow("largest seen") << AiCameraSubject::Largest << 0 << 1;
        // A lock outweighs both the rule and the miss, so a short loss does not make the camera
        // jump to somebody else.
        QTest::addRow("locked though not seen") << AiCameraSubject::Largest << 1 << 0;
        // A locked id that is no longer in the list falls back to the rule.
        QTest::addRow("locked id gone") << AiCameraSubject::Largest << 9 << 1;
        // Subject 3 is 0.05 from the middle and subject 2 is 0.3 away; subject 1 is exactly in the
        // middle but not seen.
        QTest::addRow("centre") << AiCameraSubject::Centre << 0 << 2;
    }
    void choosingTheSubject()
    {
        QFETCH(int, rule);
        QFETCH(int, locked);
        QFETCH(int, chosen);
        const QList<Subject> subjects{faceSubject(1, 0.5, 0.4, 0.4, 1), faceSubject(2, 0.2, 0.4, 0.1),
                                      faceSubject(3, 0.55, 0.4, 0.1)};
        // The result is an index into the list, not an id.
        QCOMPARE(chooseSubject(subjects, rule, locked), chosen);
        QCOMPARE(chooseSubject({}, rule, locked), -1);
        // With no lock and nobody seen the answer is -1, as for an empty list; check for it before
        // indexing.
        QCOMPARE(chooseSubject({faceSubject(1, 0.5, 0.4, 0.2, 2)}, rule, 0), -1);
    }

    void groupOfTwo()
    {
        const ShotProfile p = shotProfile(shot(AiCameraShot::Bust));
        const QList<Subject> both{faceSubject(1, 0.3, 0.4, 0.1), faceSubject(2, 0.7, 0.5, 0.14),
                                  faceSubject(3, 0.95, 0.4, 0.3, 1)}; // not seen: left out
        bool limited = false;
        const CameraView view = groupView(both, p, 4.0, &limited);
        // Heads and shoulders: each face widened by half its width on both sides; the width decides.
        const double left = 0.3 - 0.1 / 1.4, right = 0.7 + 0.14 / 1.4;
        // The group takes 0.85 of the view: 0.571 / 0.85 = 0.672.
        QVERIFY(std::abs(view.size - (right - left) / 0.85) < 1e-9);
        // 0.45 is midway between the two eye lines at 0.4 and 0.5; that point is what lands on the
        // shot's eye line.
        QVERIFY(std::abs(pointInView(view, QPointF((left + right) / 2, 0.45)).y() - p.eyeLine) < 1e-9);
        QVERIFY(!limited);
        // A group in which nobody is seen gives the whole picture and sets the flag.
        QCOMPARE(groupView({faceSubject(1, 0.3, 0.4, 0.1, 1)}, p, 4.0, &limited).size, 1.0);
        QVERIFY(limited);
    }

    void zoomLimit_data()
    {
        QTest::addColumn<double>("setting");
        QTest::addColumn<int>("pictureHeight");
        QTest::addColumn<int>("outputHeight");
        QTest::addColumn<double>("limit");
        // A setting of 0 derives the limit from picture height / output height, held between 1.5
        // and 4: here 1 is raised to 1.5, while 2160 / 1080 gives 2 and 8640 / 1080 = 8 is cut to
        // 4.
        QTest::addRow("1080 on 1080") << 0.0 << 1080 << 1080 << 1.5;
        QTest::addRow("2160 on 1080") << 0.0 << 2160 << 1080 << 2.0;
        QTest::addRow("4320 on 1080") << 0.0 << 4320 << 1080 << 4.0;
        QTest::addRow("8640 on 1080") << 0.0 << 8640 << 1080 << 4.0;
        // Without an output height there is nothing to divide by, and the lowest limit is used.
        QTest::addRow("no output size") << 0.0 << 2160 << 0 << 1.5;
        // A setting above 0 replaces the derived limit, still with 4 as the ceiling.
        QTest::addRow("set 2.5") << 2.5 << 1080 << 1080 << 2.5;
        QTest::addRow("set above 4") << 6.0 << 1080 << 1080 << 4.0;
    }
    void zoomLimit()
    {
        QFETCH(double, setting);
        QFETCH(int, pictureHeight);
        QFETCH(int, outputHeight);
        QFETCH(double, limit);
        // Both widths are the same 16 in all rows, so the heights decide.
        QCOMPARE(effectiveMaxZoom(setting, QSize(16, pictureHeight), QSize(16, outputHeight)), limit);
    }

    // Non-finite views fall back to the whole picture, and every view stays inside the picture.
    void clamping_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("wantX");
        QTest::addColumn<double>("wantY");
        QTest::addColumn<double>("wantSize");
        QTest::addRow("not finite") << kNaN << kNaN << kNaN << 0.5 << 0.5 << 1.0;
        // One bad number discards the whole view, including the usable centre at 0.2.
        QTest::addRow("infinite size") << 0.2 << 0.2 << qInf() << 0.5 << 0.5 << 1.0;
        // A view of size 0.5 fits with its centre between 0.25 and 0.75, so each coordinate moves
        // to the nearer end.
        QTest::addRow("past the corner") << 0.0 << 1.0 << 0.5 << 0.25 << 0.75 << 0.5;
        // Size 0.1 would be a zoom of ten; the limit of 4 makes 1 / 4 the smallest size.
        QTest::addRow("beyond the zoom limit") << 0.5 << 0.5 << 0.1 << 0.5 << 0.5 << 0.25;
    }
    void clamping()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, size);
        QFETCH(double, wantX);
        QFETCH(double, wantY);
        QFETCH(double, wantSize);
        const CameraView v = clampView({x, y, size}, 4.0);
        QCOMPARE(v.x, wantX);
        QCOMPARE(v.y, wantY);
        QCOMPARE(v.size, wantSize);
    }

    void positionsAndViews_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("panX");
        QTest::addColumn<double>("panY");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addRow("whole picture") << 1.0 << 0.0 << 0.0 << 0.5 << 0.5;
        // Pan moves the picture, so the view goes the opposite way by pan / (2 x zoom): 0.5 / 4 =
        // 0.125 to the left and, as y grows downwards, 0.125 down.
        QTest::addRow("two times, picture moved right and up") << 2.0 << 0.5 << 0.5 << 0.375 << 0.625;
        // 3 / 8 = 0.375 to the left puts the centre at 0.125, half the view's size, so the view
        // touches the edge.
        QTest::addRow("four times to the left edge") << 4.0 << 3.0 << 0.0 << 0.125 << 0.5;
    }
    void positionsAndViews()
    {
        QFETCH(double, zoom);
        QFETCH(double, panX);
        QFETCH(double, panY);
        QFETCH(double, x);
        QFETCH(double, y);
        const CameraView view = viewFromPosition(zoom, panX, panY);
        QCOMPARE(view.x, x);
        QCOMPARE(view.y, y);
        QCOMPARE(view.size, 1.0 / zoom);
        // Converting back must give the same position, or a view handed over between the two forms
        // would drift.
        const ViewPosition back = positionFromView(view);
        QCOMPARE(back.zoom, zoom);
        QVERIFY(std::abs(back.panX - panX) < 1e-12);
        QVERIFY(std::abs(back.panY - panY) < 1e-12);
    }

    // The digital camera reaches its target and comes to rest there; two frames in the same
    // millisecond change nothing.
    void motionSettlesOnTheTarget()
    {
        ViewMotion m;
        m.setView({0.5, 0.5, 1.0});
        MotionParams params;
        params.maxZoom = 4.0;
        const CameraView target{0.3, 0.4, 0.5};
        // A time step of 0 must leave both position and speed alone.
        QCOMPARE(m.step(target, 0.0, params).x, 0.5);
        QCOMPARE(m.vx, 0.0);
        run(m, target, 6.0, params);
        QVERIFY2(std::abs(m.x - 0.3) < 0.01 && std::abs(m.y - 0.4) < 0.01, qPrintable(QString::number(m.x)));
        QVERIFY(std::abs(m.size - 0.5) < 0.01);
        QVERIFY(!m.moving);
        QVERIFY(!m.zooming);
        // A small move inside the dead zone starts nothing.
        const double x = m.x;
        run(m, CameraView{x + 0.02, m.y, m.size}, 1.0, params);
        QCOMPARE(m.x, x);
    }

    // On program, Slow pans at a fifth of the speed and starts no zoom; Hold brakes to a stop.
    void motionOnAir()
    {
        MotionParams params;
        params.maxZoom = 4.0;
        const CameraView target{0.25, 0.5, 0.5};
        ViewMotion off;
        // Start and target have the same size, so this run measures panning alone.
        off.setView({0.75, 0.5, 0.5});
        const double free = run(off, target, 0.5, params);
        params.onProgram = true;
        // A fresh motion from the same start, so the two top speeds can be compared directly: 0.25
        // off air and 0.05 on air.
        ViewMotion slow;
        slow.setView({0.75, 0.5, 0.5});
        const double calm = run(slow, target, 0.5, params);
        QVERIFY2(std::abs(calm - free / 5) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(calm).arg(free)));
        QCOMPARE(free, 0.25);
        // No zoom starts on air.
        ViewMotion wide;
        wide.setView({0.5, 0.5, 1.0});
        // The target asks for a much closer view, yet the size must stay at exactly 1.
        run(wide, CameraView{0.5, 0.5, 0.4}, 1.0, params);
        QCOMPARE(wide.size, 1.0);
        QVERIFY(!wide.zooming);
        params.onAirMode = AiCameraOnAir::Hold;
        // Gives the brake a known speed to start from, whatever the first run left behind.
        off.vx = 0.2;
        run(off, target, 0.01, params);
        // Hold ends the movement in the first step, but the speed runs down over several steps; 3
        // seconds are enough to bring it to exactly 0.
        QVERIFY(!off.moving);
        QVERIFY(std::abs(off.vx) < 0.2);
        run(off, target, 3.0, params);
        QCOMPARE(off.vx, 0.0);
        QCOMPARE(off.vz, 0.0);
    }

    void ptzLawDeadZone_data()
    {
        QTest::addColumn<double>("error");
        QTest::addColumn<bool>("starts");
        QTest::addRow("0.05 inside the dead zone") << 0.05 << false;
        QTest::addRow("0.07 outside it") << 0.07 << true;
    }
    void ptzLawDeadZone()
    {
        QFETCH(double, error);
        QFETCH(bool, starts);
        PtzMotion m;
        // After the motion come: whether to follow at all, the horizontal error, the vertical
        // error, the size error, the time step and the parameters. The motion keeps the speeds and
        // the moving flag from one call to the next.
        const PtzSpeeds s = ptzVelocity(m, true, error, 0.0, 0.0, 0.1, lawParams());
        QCOMPARE(m.moving, starts);
        QCOMPARE(s.pan != 0.0, starts);
        if (!starts)
            return;
        // Panning goes on until the error is below a quarter of the dead zone.
        ptzVelocity(m, true, 0.02, 0.0, 0.0, 0.1, lawParams());
        QVERIFY(m.moving);
        ptzVelocity(m, true, 0.014, 0.0, 0.0, 0.1, lawParams());
        QVERIFY(!m.moving);
    }

    // K = 1.6 a second: an error of 0.2 asks 0.32, reached after the first step's limit of 0.3;
    // small errors ask the slowest speed, or nothing within a quarter of the dead zone.
    void ptzLawSpeeds()
    {
        PtzMotion m;
        QCOMPARE(ptzVelocity(m, true, 0.2, 0.0, 0.0, 0.1, lawParams()).pan, 0.3);
        // The second call works on the same motion, whose pan is already 0.3, so the remaining
        // 0.02 fits into one step.
        QVERIFY(std::abs(ptzVelocity(m, true, 0.2, 0.0, 0.0, 0.1, lawParams()).pan - 0.32) < 1e-12);
        m.pan = 0.05;
        // 1.6 x 0.02 = 0.032 is below the slowest speed and is raised to 0.05.
        QCOMPARE(ptzVelocity(m, true, 0.02, 0.0, 0.0, 0.1, lawParams()).pan, 0.05);
        // Set by hand, because from rest an error this small lies in the dead zone and would start
        // nothing.
        m.moving = true;
        m.pan = 0.0;
        QCOMPARE(ptzVelocity(m, true, 0.016, 0.0, 0.0, 0.1, lawParams()).pan, 0.05);
        m.moving = true;
        // The axes are judged separately: pan is within its quarter and stops, while the vertical
        // error of 0.03 still drives the tilt.
        QCOMPARE(ptzVelocity(m, true, 0.014, 0.03, 0.0, 0.1, lawParams()).pan, 0.0);
        // The subject low in the picture: tilt down.
        QVERIFY(m.tilt < 0.0);
        // Full speed is 0.7.
        PtzMotion far;
        // 1.6 x 0.9 = 1.44 is cut to 0.7, which steps of 0.3 reach in the third call; the others
        // show that it stays there.
        for (int i = 0; i < 10; ++i)
            ptzVelocity(far, true, -0.9, 0.0, 0.0, 0.1, lawParams());
        QCOMPARE(far.pan, -0.7);
    }

    void ptzLawReversal()
    {
        PtzMotion m;
        m.moving = true;
        m.pan = 0.3;
        // A reversal slows twice as fast: 0.6 in one 0.1 s step.
        QVERIFY(std::abs(ptzVelocity(m, true, -0.5, 0.0, 0.0, 0.1, lawParams()).pan - -0.3) < 1e-12);
        // Moves the first value towards the second by at most the third, in either direction.
        QCOMPARE(approach(0.5, 0.2, 0.1), 0.3);
        QCOMPARE(approach(0.2, 0.5, 0.1), 0.3);
    }

    void ptzLawStops_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<double>("errX");
        QTest::addColumn<bool>("onProgram");
        QTest::addColumn<int>("onAir");
        QTest::addRow("nobody seen or stale") << false << 0.3 << false << AiCameraOnAir::Slow;
        QTest::addRow("position not finite") << true << kNaN << false << AiCameraOnAir::Slow;
        QTest::addRow("held on air") << true << 0.3 << true << AiCameraOnAir::Hold;
    }
    void ptzLawStops()
    {
        QFETCH(bool, active);
        QFETCH(double, errX);
        QFETCH(bool, onProgram);
        QFETCH(int, onAir);
        PtzMotion m;
        // All three axes start in motion, so the test shows a stop at once: a limited step would
        // leave some of the pan speed of 0.5.
        m.pan = 0.5;
        m.tilt = -0.2;
        m.zoom = 0.4;
        m.moving = m.zooming = true;
        PtzFollowParams p = lawParams();
        p.onProgram = onProgram;
        p.onAirMode = onAir;
        // The vertical and size errors are usable and large, yet all speeds must be zero; one bad
        // position stops the whole head.
        QCOMPARE(ptzVelocity(m, active, errX, 0.1, 1.0, 0.1, p), PtzSpeeds());
        QVERIFY(!m.moving && !m.zooming);
        QCOMPARE(m.pan, 0.0);
    }

    // On air with Slow no zoom starts and pan never exceeds 0.1; a non-finite size only stops zooming.
    void ptzLawOnAirAndZoom()
    {
        PtzFollowParams p = lawParams();
        PtzMotion m;
        for (int i = 0; i < 5; ++i)
            ptzVelocity(m, true, 0.0, 0.0, std::log(2.0), 0.1, p);
        QVERIFY(m.zooming);
        QCOMPARE(m.zoom, 0.5);
        PtzMotion calm;
        p.onProgram = true;
        for (int i = 0; i < 5; ++i)
            ptzVelocity(calm, true, 0.4, 0.0, std::log(2.0), 0.1, p);
        // Off air an error of 0.4 would ask 1.6 x 0.4 = 0.64.
        QCOMPARE(calm.pan, 0.1);
        QCOMPARE(calm.zoom, 0.0);
        PtzMotion noSize;
        // Unlike a position that is not finite, a bad size leaves pan and tilt running.
        ptzVelocity(noSize, true, 0.3, 0.0, kNaN, 0.1, lawParams());
        QVERIFY(noSize.pan > 0.0);
        QVERIFY(!noSize.zooming);
    }

    // The speeds commanded during the delay count as already moving the picture.
    void ptzLawPredicts()
    {
        PtzFollowParams p = lawParams();
        p.latency = 0.4;
        p.panGain = 0.5;
        PtzMotion m;
        m.moving = true;
        m.pan = 0.5; // 0.5 x 0.5 x 0.4 = 0.1 of the 0.11 error is on its way
        ptzVelocity(m, true, 0.11, 0.0, 0.0, 0.1, p);
        // Without the prediction 0.11 would ask 1.6 x 0.11 = 0.176, so a speed below 0.1 shows
        // that the movement under way was taken off.
        QVERIFY(m.pan < 0.1);
    }

    void simulatorProjection()
    {
        PtzSimulator sim;
        Subject s;
        // By default the person stands straight ahead of the camera. The result tells whether the
        // person is in the picture, so check it before using the subject.
        QVERIFY(sim.project(&s));
        QVERIFY(std::abs(s.centreX - 0.5) < 1e-9);
        QVERIFY(std::abs(s.eyeLine - 0.5) < 1e-9);
        // A horizontal field of 60 degrees in a 16:9 picture: the half angle is converted through
        // its tangent, since the picture is flat. The face is 3 degrees high, about 0.083 of the
        // picture.
        const double verticalFov = 2 * std::atan(std::tan(M_PI / 6) * 9 / 16) * 180 / M_PI;
        QVERIFY(std::abs(verticalFov - 35.98) < 0.01);
        QVERIFY(std::abs(s.face.height() - 3 / verticalFov) < 1e-9);
        QCOMPARE(s.yaw, 0.0);
        sim.zoomPosition = 1.0;
        QVERIFY(std::abs(sim.currentFieldOfView() - 5.0) < 1e-9);
        Subject near;
        QVERIFY(sim.project(&near));
        // The vertical field shrinks from 35.98 to about 2.81 degrees, so the face grows nearly 13
        // times; 10 leaves some margin.
        QVERIFY(near.face.height() > 10 * s.face.height());
        // Back to the wide end, so that the angles below are judged against 30 degrees on either
        // side.
        sim.zoomPosition = 0.0;
        sim.facing = 0.5;
        QVERIFY(sim.project(&s));
        QVERIFY(std::abs(s.yaw - 0.5) < 1e-9);
        sim.personAzimuth = 35.0;
        QVERIFY(!sim.project(&s));
        sim.personAzimuth = 85.0;
        QVERIFY(!sim.project(&s));
        // Straight ahead again, so that the person's absence is the one reason left for the
        // refusal.
        sim.personAzimuth = 0.0;
        sim.personPresent = false;
        QVERIFY(!sim.project(&s));
    }

    void simulatorMotion()
    {
        PtzSimulator sim;
        sim.commandPan = 1.0;
        for (int i = 0; i < 12; ++i)
            sim.step(0.01);
        // The speed follows the command with a lag: after 0.12 s it has reached 1 - 1/e, about 63
        // percent, of the full 60 degrees a second. The tolerance covers the error of the 10 ms
        // steps.
        QVERIFY2(std::abs(sim.panSpeed / 60.0 - (1 - std::exp(-1.0))) < 0.01, qPrintable(QString::number(sim.panSpeed)));
        const double before = sim.time;
        sim.step(0.4);
        // A single step counts for at most 0.25 s, so a long pause does not throw the head across
        // its range.
        QCOMPARE(sim.time, before + 0.25);
        // Zero and negative steps must not move the time, which stamps the history and has to run
        // forwards.
        sim.step(0.0);
        sim.step(-1.0);
        QCOMPARE(sim.time, before + 0.25);
        for (int i = 0; i < 100; ++i)
            sim.step(0.05);
        // Old entries are dropped, so a delay can be looked up for about 2 s back and no further.
        QVERIFY(sim.history.back().time - sim.history.front().time <= 2.0);
        // 5 s at 60 degrees a second would be about 300 degrees, far past the limit.
        QCOMPARE(sim.pan, 170.0); // at the mechanical limit
        // What an analysis 0.2 s late reports.
        const VisionResult late = sim.resultAt(0.2);
        QVERIFY(late.ok);
        // The result carries the time of the frame that was analysed and not the present time,
        // which lets a follower work out how old the position is.
        QCOMPARE(late.frameMs, qint64(std::llround((sim.time - 0.2) * 1000)));
    }
};

VASK_TEST_CLASS(FramingTest)
#include "tst_framing.moc"

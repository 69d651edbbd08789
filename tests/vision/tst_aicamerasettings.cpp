// The AI camera settings: every property's accepted and refused values with their messages, which
// inputs run the AI camera and whether it steers a PTZ camera, and the framing targets a layout
// box asks for.
#include "common/testmain.h"
#include "core/inputitem.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameravalues.h"

#include <QTest>
#include <limits>

// Runs the settings, input-selection and framing functions of the vision code as plain calls on
// values, with no engine, service or camera behind them. Each table function fills rows that the
// test of the same name reads back by column name, so the column types and their order must match
// on both sides. Text goes in through the property setter and is read back as a number through a
// field lookup; layer positions go in as whole structs, which is why their type is declared to
// Qt's meta-type system here. The tests share no state: every row builds its own record, input or
// layer.
Q_DECLARE_METATYPE(kelm::InputPosition)

using namespace kelm;
using vision::AiCameraSettings;
using vision::AiCameraTarget;

namespace {

// The tail of the unknown-name message, compared character for character, so a property added,
// renamed or reordered in the setter's list must change here too. Other accepted spellings, such
// as TargetCenterX, are not in it.
const QString kNames = QStringLiteral("Mode, Shot, Headroom, LeadRoom, MaxZoom, DeadZone, Response, Subject, OnAir, "
                                      "AutoResume, TargetHead, TargetEyeLine, TargetCentreX, TargetLookRoom, "
                                      "TargetLookSide, Target");

// Reads one field by its member name as a double, so that whole-number and fractional fields fit
// the same expected column. These are the names in the settings record, not the property names:
// LeadRoom is read back as leadRoom.
double fieldOf(const AiCameraSettings &s, const QString &field)
{
    // Built anew from s on each call, so it holds the values of the record passed in. A new
    // setting needs an entry here before a row can check it.
    const std::pair<const char *, double> fields[] = {
        {"mode", s.mode},
        {"shot", s.shot},
        {"headroom", s.headroom},
        {"leadRoom", s.leadRoom},
        {"maxZoom", s.maxZoom},
        {"deadZone", s.deadZone},
        {"response", s.response},
        {"subject", s.subject},
        {"onAir", s.onAir},
        {"autoResume", s.autoResume},
        {"targetHead", s.targetHead},
        {"targetEyeLine", s.targetEyeLine},
        {"targetCentreX", s.targetCentreX},
        {"targetLookRoom", s.targetLookRoom},
        {"targetLookSide", s.targetLookSide},
    };
    for (const auto &[name, value] : fields) {
        if (field == QLatin1String(name))
            return value;
    }
    qWarning("no field %s", qPrintable(field));
    // NaN compares false with everything, so near() fails and a mistyped field name in a row fails
    // its test instead of passing by chance.
    return std::numeric_limits<double>::quiet_NaN();
}

// A layer with its picture's crop edges; the whole picture fills the canvas unless moved.
InputPosition layer(double zoom, double panX, double cropX1 = 0.0, double cropX2 = 1.0)
{
    // Start from the default layer, so that whatever is not set below keeps the value a real layer
    // has.
    InputPosition p = defaultLayerPosition();
    p.zoomX = p.zoomY = zoom;
    // Pan counts in half canvases from the centre: -0.5 puts the middle of the picture at 0.5 -
    // 0.5 / 2 = 0.25 of the width, so at zoom 0.5 it fills the left half.
    p.panX = panX;
    // Cropping is switched on when either edge has moved in; with 0 and 1 the layer stays
    // uncropped, as a layer that was never cropped would be.
    p.crop = cropX1 > 0.0 || cropX2 < 1.0;
    p.cropX1 = cropX1;
    p.cropX2 = cropX2;
    return p;
}

bool near(double a, double b)
{
    // An absolute tolerance: the values here are of the order of 1 or up to 3600, and products
    // such as 0.2 * 0.5 may miss their decimal by a rounding error. A NaN on either side gives
    // false.
    return std::abs(a - b) < 1e-9;
}

} // namespace

// Qt Test calls the function ending in _data first and then runs the test once per row, so a
// failure names the row and the other rows still run.
class AiCameraSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per property and rule; a refusal leaves the whole record as it was.
    void setProperty_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: accepted
        // A member name for fieldOf(); left empty in refused rows, where the whole record is
        // compared instead.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        // The messages are written out in full rather than taken from the vision code, so a change
        // of wording or of a stated range shows up as a failure.
        const QString mode = QStringLiteral("Mode must be Auto, Digital or PTZ.");
        const QString shot = QStringLiteral("Shot must be CloseUp, Bust, Medium, Full or Custom.");
        const QString headroom =
            QStringLiteral("Headroom must be 0 to 0.4 (fraction of the frame height), or -1 for the shot's own.");
        const QString leadRoom = QStringLiteral("LeadRoom must be 0 to 0.3 (fraction of the frame width).");
        const QString maxZoom = QStringLiteral("MaxZoom must be 0 (auto) or 1 to 4.");
        const QString deadZone = QStringLiteral("DeadZone must be 0 to 0.3 (fraction of the frame).");
        const QString response = QStringLiteral("Response must be 0.3 to 4 seconds.");
        const QString subject = QStringLiteral("Subject must be Largest, Centre or Group.");
        const QString onAir = QStringLiteral("OnAir must be Hold or Slow.");
        const QString autoResume = QStringLiteral("AutoResume must be 0 (off) to 3600 seconds.");
        const QString head = QStringLiteral("TargetHead must be 0.02 to 0.9 (head height crown to chin / picture height).");
        const QString eye = QStringLiteral("TargetEyeLine must be 0 (from the headroom) to 0.95.");
        const QString centre = QStringLiteral("TargetCentreX must be 0.05 to 0.95.");
        const QString look = QStringLiteral("TargetLookRoom must be 0 to 0.3 (fraction of the picture width).");
        const QString side =
            QStringLiteral("TargetLookSide must be -1 (looking left), 0 (either way) or 1 (looking right).");
        const QString target = QStringLiteral("Target must be \"<head 0.02-0.9>,<eye line 0-0.95>[,<centre x 0.05-0.95>"
                                              "[,<look room 0-0.3>[,<look side -1|0|1>]]]\".");
        // An accepted row: the empty message is what tells setProperty() to expect success. The
        // expected value is a double parameter, so that a row may give a plain 2 and the column
        // still gets its declared type.
        const auto ok = [](const char *name, const char *property, const char *value, const char *field, double v) {
            QTest::addRow("%s", name) << property << value << QString() << field << v;
        };
        // The last two columns are fillers; setProperty() returns before it uses them when the
        // value is refused.
        const auto refused = [](const char *name, const char *property, const char *value, const QString &message) {
            QTest::addRow("%s", name) << property << value << message << QString() << 0.0;
        };
        // Blanks around both the name and the value are dropped and case is ignored in both; the
        // choice is stored as its number, here 2.
        ok("mode with blanks, any case", " mode ", " pTz ", "mode", 2);
        ok("mode digital", "Mode", "digital", "mode", 1);
        refused("mode unknown", "Mode", "Manual", mode);
        ok("close-up small letters", "Shot", "close-up", "shot", 0);
        ok("CLOSEUP capitals", "SHOT", "CLOSEUP", "shot", 0);
        ok("shot custom", "Shot", "Custom", "shot", 4);
        refused("shot unknown", "Shot", "Wide", shot);
        // A negative headroom within the range is a choice, not a measure: -0.5 is stored as -1.
        // Below -1 it is refused, as the -1.5 row shows.
        ok("headroom -0.5 is the shot's own", "Headroom", "-0.5", "headroom", -1);
        ok("headroom -1", "Headroom", "-1", "headroom", -1);
        ok("headroom 0.4", "Headroom", "0.4", "headroom", 0.4);
        refused("headroom -1.5", "Headroom", "-1.5", headroom);
        refused("headroom 0.41", "Headroom", "0.41", headroom);
        ok("lead room 0.3", "LeadRoom", "0.3", "leadRoom", 0.3);
        refused("lead room 0.31", "LeadRoom", "0.31", leadRoom);
        refused("lead room negative", "LeadRoom", "-0.1", leadRoom);
        // The accepted values have a gap: 0 stands for automatic, and 0.5, between it and the
        // lowest real zoom of 1, is refused.
        ok("max zoom automatic", "MaxZoom", "0", "maxZoom", 0);
        ok("max zoom 1", "MaxZoom", "1", "maxZoom", 1);
        ok("max zoom 4", "MaxZoom", "4", "maxZoom", 4);
        refused("max zoom 0.5", "MaxZoom", "0.5", maxZoom);
        refused("max zoom 4.5", "MaxZoom", "4.5", maxZoom);
        ok("dead zone 0", "DeadZone", "0", "deadZone", 0);
        refused("dead zone 0.31", "DeadZone", "0.31", deadZone);
        ok("response 0.3", "Response", "0.3", "response", 0.3);
        refused("response 0.29", "Response", "0.29", response);
        refused("response 4.01", "Response", "4.01", response);
        ok("subject center", "Subject", "center", "subject", 1);
        ok("subject Centre", "Subject", "Centre", "subject", 1);
        ok("subject group", "Subject", "GROUP", "subject", 2);
        refused("subject unknown", "Subject", "Everyone", subject);
        ok("on air hold", "OnAir", "hold", "onAir", 0);
        refused("on air unknown", "OnAir", "Fast", onAir);
        ok("auto resume with blanks", "AutoResume", " 5 ", "autoResume", 5);
        ok("auto resume 3600", "AutoResume", "3600", "autoResume", 3600);
        // Within the range but not whole: the seconds must be an integer.
        refused("auto resume 2.5", "AutoResume", "2.5", autoResume);
        refused("auto resume -1", "AutoResume", "-1", autoResume);
        refused("auto resume 3601", "AutoResume", "3601", autoResume);
        ok("target head 0.9", "TargetHead", "0.9", "targetHead", 0.9);
        refused("target head 0.01", "TargetHead", "0.01", head);
        ok("eye line from the headroom", "TargetEyeLine", "0", "targetEyeLine", 0);
        refused("eye line 0.96", "TargetEyeLine", "0.96", eye);
        ok("centre", "TargetCentreX", "0.95", "targetCentreX", 0.95);
        ok("center spelling, any case", "targetcenterx", "0.7", "targetCentreX", 0.7);
        // The other spelling reaches the same field, and its refusal names the property
        // TargetCentreX.
        refused("center spelling refused", "TargetCenterX", "0.04", centre);
        ok("look room", "TargetLookRoom", "0.3", "targetLookRoom", 0.3);
        refused("look room 0.31", "TargetLookRoom", "0.31", look);
        ok("look side left", "TargetLookSide", "-1", "targetLookSide", -1);
        refused("look side 0.5", "TargetLookSide", "0.5", side);
        refused("look side 2", "TargetLookSide", "2", side);
        // Checks the shot that Target sets along with its values; the values themselves are
        // checked in targetSetsAllFive().
        ok("target of two parts", "Target", "0.25,0.3", "shot", 4);
        ok("target of five parts", "Target", " 0.2 , 0.4 , 0.6 , 0.1 , -1 ", "targetLookSide", -1);
        refused("target of one part", "Target", "0.25", target);
        refused("target of six parts", "Target", "0.25,0.3,0.5,0,0,0", target);
        // The look side must be exactly -1, 0 or 1; 0.5 lies between them and spoils the whole
        // text, although the four parts before it are good.
        refused("target look side not whole", "Target", "0.25,0.3,0.5,0.1,0.5", target);
        refused("target empty part", "Target", "0.25,,0.5", target);
        refused("target head out of range", "Target", "0.95,0.3", target);
        refused("target centre out of range", "Target", "0.25,0.3,0.04", target);
        refused("unknown name", " Tilt ", "1", QStringLiteral("Unknown AI camera property: Tilt (%1)").arg(kNames));
        // Texts that are no finite number, for every numeric property.
        for (const char *property : {"Headroom", "LeadRoom", "MaxZoom", "DeadZone", "Response", "AutoResume",
                                     "TargetHead", "TargetEyeLine", "TargetCentreX", "TargetLookRoom", "TargetLookSide"}) {
            // NaN needs its own row because it compares false with both bounds, so a check written
            // as "below the minimum or above the maximum" would let it in. Eleven properties with
            // four texts give 44 rows.
            for (const char *value : {"inf", "nan", "", "0.1x"}) {
                AiCameraSettings probe;
                QString message;
                // 1e9 is out of range for each of these properties, so the probe yields the
                // property's own refusal message without a second table. Were it accepted, the
                // message would stay empty and the row would expect success, which fails when the
                // text is refused.
                vision::setAiCameraProperty(probe, QLatin1String(property), QStringLiteral("1e9"), &message);
                QTest::addRow("%s %s", property, value) << property << value << message << QString() << 0.0;
            }
        }
    }
    void setProperty()
    {
        QFETCH(QString, property);
        QFETCH(QString, value);
        QFETCH(QString, message);
        QFETCH(QString, field);
        QFETCH(double, expected);
        AiCameraSettings settings;
        settings.leadRoom = 0.2; // not a default: a refused value must leave it too
        const AiCameraSettings before = settings;
        // A marker, to tell an error text the setter wrote from one it left alone: success must
        // not touch it, not even to clear it.
        QString error = QStringLiteral("untouched");
        const bool ok = vision::setAiCameraProperty(settings, property, value, &error);
        QCOMPARE(ok, message.isEmpty());
        if (!ok) {
            QVERIFY(!message.isEmpty() && message != QLatin1String("untouched"));
            QCOMPARE(error, message);
            // Compares the whole record, so a refused Target that had already stored its first
            // parts would be caught, as would a reset to the defaults.
            QVERIFY(settings == before);
            return;
        }
        QCOMPARE(error, QStringLiteral("untouched"));
        QVERIFY2(near(fieldOf(settings, field), expected), qPrintable(QString::number(fieldOf(settings, field))));
        // Only Shot and Target choose the shot; a target field alone leaves it.
        const QString name = property.trimmed();
        // The rows write names such as "SHOT" and " mode ", so the name is trimmed and compared
        // without case, as the setter does.
        if (name.compare(QLatin1String("Shot"), Qt::CaseInsensitive) != 0
            && name.compare(QLatin1String("Target"), Qt::CaseInsensitive) != 0)
            QCOMPARE(settings.shot, before.shot);
    }

    // A Target sets all five values, with the defaults for the parts left out, and a Custom shot.
    void targetSetsAllFive_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<double>>("fields"); // head, eye line, centre, look room, look side
        QTest::addRow("two parts") << "0.25,0.3" << QList<double>{0.25, 0.3, 0.5, 0, 0};
        QTest::addRow("four parts") << "0.25,0.3,0.7,0.2" << QList<double>{0.25, 0.3, 0.7, 0.2, 0};
        QTest::addRow("five parts") << "0.2,0.4,0.6,0.1,1" << QList<double>{0.2, 0.4, 0.6, 0.1, 1};
    }
    void targetSetsAllFive()
    {
        QFETCH(QString, value);
        QFETCH(QList<double>, fields);
        AiCameraSettings settings;
        // Start away from the defaults: "0.25,0.3" must bring these three back to 0.5, 0 and 0.
        // From a default record, a Target that merely skipped the missing parts would pass too.
        settings.targetCentreX = 0.9;
        settings.targetLookRoom = 0.25;
        settings.targetLookSide = -1;
        QVERIFY(vision::setAiCameraProperty(settings, QStringLiteral("target"), value));
        QCOMPARE(settings.shot, 4);
        const QList<double> got{settings.targetHead, settings.targetEyeLine, settings.targetCentreX,
                                settings.targetLookRoom, double(settings.targetLookSide)};
        QCOMPARE(got, fields);
    }

    // Every kind in and out of the AI track category, switched on and off.
    void whichInputsRunIt_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("remote");  // a VideoCall input's remote device kind
        QTest::addColumn<bool>("ptzPosition"); // a stored PTZ position of another input
        QTest::addColumn<bool>("framable");
        QTest::addColumn<bool>("runs");
        // Kinds by their stored numbers. Each kind in aiTrack is also in framable: the AI track
        // category starts the AI camera for those six alone, while the switch starts it for any
        // framable kind. Kind 2, for example, runs when switched on but not by category.
        const QList<int> framable{2, 3, 4, 8, 9, 10, 11, 12, 13, 15, 18, 19, 20, 24, 29};
        const QList<int> aiTrack{4, 12, 13, 20, 24, 29};
        // Four rows for each of 30 kinds, 120 in all, so a kind that changes sides fails under its
        // own number. Category 7 is the AI track; 6 shows that another category does not count.
        for (int type = 0; type <= 29; ++type) {
            const bool f = framable.contains(type);
            QTest::addRow("kind %d, off", type) << type << 0 << false << "" << false << f << false;
            QTest::addRow("kind %d, on", type) << type << 0 << true << "" << false << f << f;
            QTest::addRow("kind %d, AI track", type) << type << 7 << false << "" << false << f << aiTrack.contains(type);
            QTest::addRow("kind %d, other category", type) << type << 6 << false << "" << false << f << false;
        }
        // What the remote device shows matters to the category alone: a phone screen is not picked
        // up by it, yet still has a framable picture and runs once switched on.
        QTest::addRow("call showing a screen, AI track") << 20 << 7 << false << "PhoneScreen" << false << true << false;
        QTest::addRow("call showing a screen, on") << 20 << 7 << true << "PhoneScreen" << false << true << true;
        QTest::addRow("call from a phone camera, AI track") << 20 << 7 << false << "Camera" << false << true << true;
        // A stored PTZ position does not run the AI camera, whether by switch or by category,
        // though its picture is framable.
        QTest::addRow("PTZ position, on") << 4 << 0 << true << "" << true << true << false;
        QTest::addRow("PTZ position, AI track") << 4 << 7 << false << "" << true << true << false;
    }
    void whichInputsRunIt()
    {
        QFETCH(int, type);
        QFETCH(int, category);
        QFETCH(bool, enabled);
        QFETCH(QString, remote);
        QFETCH(bool, ptzPosition);
        QFETCH(bool, framable);
        QFETCH(bool, runs);
        InputItem input;
        input.type = type;
        input.category = category;
        input.aiCamera.enabled = enabled;
        input.call.remote = remote;
        // A fresh id is enough: the functions get just this input and have no list in which to
        // look the other one up.
        if (ptzPosition)
            input.ptzVirtualOf = QUuid::createUuid();
        // Checked apart, because a framable picture is necessary but not sufficient: an input that
        // is off is framable and does not run.
        QCOMPARE(vision::hasFramablePicture(input), framable);
        QCOMPARE(vision::supportsAiCamera(input), runs);
    }

    void ptzOrDigital_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("ptz");
        QTest::addRow("auto without a device") << 0 << "None" << false;
        QTest::addRow("auto with an empty device") << 0 << "" << false;
        // The device name "None" is matched exactly, so "none" counts as the name of a real device
        // and auto mode picks PTZ.
        QTest::addRow("auto, device differing only in case") << 0 << "none" << true;
        QTest::addRow("auto with a device") << 0 << "Sony VISCA over IP" << true;
        QTest::addRow("digital with a device") << 1 << "Sony VISCA over IP" << false;
        // The explicit modes ignore the device: PTZ stays PTZ without one, just as digital stays
        // digital with one.
        QTest::addRow("PTZ without a device") << 2 << "None" << true;
    }
    void ptzOrDigital()
    {
        QFETCH(int, mode);
        QFETCH(QString, device);
        QFETCH(bool, ptz);
        InputItem input;
        input.type = InputKind::Capture;
        input.aiCamera.mode = mode;
        input.ptzDevice = device;
        QCOMPARE(vision::aiCameraUsesPtz(input), ptz);
    }

    // The middle of what a layer shows decides the side; 0.45 and 0.55 themselves are the middle.
    void lookSideOfALayer_data()
    {
        QTest::addColumn<InputPosition>("layer");
        QTest::addColumn<int>("side");
        QTest::addRow("whole canvas") << layer(1, 0) << 0;
        // The visible middle is at 0.25, left of 0.45, so the person should look right, into the
        // canvas: side 1.
        QTest::addRow("left half") << layer(0.5, -0.5) << 1;
        QTest::addRow("right half") << layer(0.5, 0.5) << -1;
        // Both crop edges at the same place put the visible middle exactly there, which tests the
        // bounds themselves; the 0.449 and 0.551 rows lie just outside them.
        QTest::addRow("visible middle at 0.45") << layer(1, 0, 0.45, 0.45) << 0;
        QTest::addRow("visible middle at 0.55") << layer(1, 0, 0.55, 0.55) << 0;
        QTest::addRow("visible middle at 0.449") << layer(1, 0, 0.449, 0.449) << 1;
        QTest::addRow("visible middle at 0.551") << layer(1, 0, 0.551, 0.551) << -1;
        // The picture itself is centred, but what shows runs from 0 to 0.5 with its middle at
        // 0.25: the crop decides, not the pan alone.
        QTest::addRow("left part of a centred picture") << layer(1, 0, 0.0, 0.5) << 1;
    }
    void lookSideOfALayer()
    {
        // This local hides the helper function layer() for the rest of the test.
        QFETCH(InputPosition, layer);
        QFETCH(int, side);
        QCOMPARE(vision::lookSideForLayer(layer), side);
    }

    void targetsFromABox_data()
    {
        // Fractions are taken of the visible box and turned into fractions of the whole picture.
        // With the crop from 0.5 to 1, centre 0.5 becomes 0.5 + 0.5 * 0.5 = 0.75 and look room 0.2
        // becomes 0.2 * 0.5 = 0.1; head and eye line stay, as the height is not cropped.
        QTest::addColumn<InputPosition>("layer");
        QTest::addColumn<bool>("pixels");        // canvas pixels on 1920 x 1080, else fractions of the box
        QTest::addColumn<QList<double>>("given"); // pixels: eye y, head, face x, look room; else head, eye, centre, look
        QTest::addColumn<QList<double>>("target"); // head, eye line, centre, look room, look side
        // The right half of the picture fills the box.
        QTest::addRow("fractions of a cropped box") << layer(1, 0, 0.5, 1.0) << false << QList<double>{0.3, 0.4, 0.5, 0.2}
                                                    << QList<double>{0.3, 0.4, 0.75, 0.1, -1};
        // The visible middle is 0.5, so the side is 0, and look room without a side is stored as
        // 0.
        QTest::addRow("fractions, centred box drops the look room")
            << layer(1, 0) << false << QList<double>{0.3, 0.4, 0.5, 0.2} << QList<double>{0.3, 0.4, 0.5, 0, 0};
        QTest::addRow("fractions clamped, the upper bound first")
            << layer(1, 0) << false << QList<double>{1.0, 1.0, 1.0, 0.5} << QList<double>{0.9, 0.95, 0.95, 0, 0};
        // The box's size on the canvas does not count for fractions: at half size the look room of
        // 0.1 stays 0.1.
        QTest::addRow("fractions, centre 0 clamps up") << layer(0.5, -0.5) << false << QList<double>{0.3, 0.4, 0, 0.1}
                                                       << QList<double>{0.3, 0.4, 0.05, 0.1, 1};
        // The whole picture at half size in the left half of the canvas, its top at 270 px.
        QTest::addRow("pixels of a left box") << layer(0.5, -0.5) << true << QList<double>{540, 108, 480, 96}
                                              << QList<double>{0.2, 0.5, 0.5, 0.1, 1};
        QTest::addRow("pixels of a full box, no side") << layer(1, 0) << true << QList<double>{432, 324, 960, 96}
                                                       << QList<double>{0.3, 0.4, 0.5, 0, 0};
        // A crop changes what shows, not where the picture's pixels are.
        QTest::addRow("pixels of a cropped box") << layer(1, 0, 0.0, 0.5) << true << QList<double>{432, 324, 480, 96}
                                                 << QList<double>{0.3, 0.4, 0.25, 0.05, 1};
        QTest::addRow("pixels clamped") << layer(1, 0) << true << QList<double>{-100, 5000, 5000, 5000}
                                        << QList<double>{0.9, 0, 0.95, 0, 0};
    }
    void targetsFromABox()
    {
        QFETCH(InputPosition, layer);
        QFETCH(bool, pixels);
        QFETCH(QList<double>, given);
        QFETCH(QList<double>, target);
        // Pixels are measured from the picture's corner on the canvas. For the half-size left box,
        // 960 x 540 with its top at 270, eye y 540 gives (540 - 270) / 540 = 0.5, head 108 / 540 =
        // 0.2, face x 480 / 960 = 0.5 and look room 96 / 960 = 0.1.
        const AiCameraTarget t =
            pixels ? vision::targetFromCanvasPixels(layer, QSizeF(1920, 1080), given[0], given[1], given[2], given[3])
                   : vision::targetFromLayerFractions(layer, given[0], given[1], given[2], given[3]);
        const QList<double> got{t.head, t.eyeLine, t.centreX, t.lookRoom, double(t.lookSide)};
        // Compared one by one with a tolerance, as the divisions round; the index in the message
        // follows the order of the list above, 0 for the head to 4 for the look side.
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(near(got[i], target[i]), qPrintable(QStringLiteral("value %1: %2").arg(i).arg(got[i])));
    }

    // A canvas of no size counts as one pixel: no division by zero reaches the target.
    void emptyCanvasGivesFiniteTargets()
    {
        // The layer's zoom is 0 as well, so the picture has no size of its own either. The test
        // asks for finite numbers without fixing which; the look side is an integer and cannot be
        // infinite.
        const AiCameraTarget t = vision::targetFromCanvasPixels(layer(0, 0), QSizeF(0, 0), 1, 1, 1, 1);
        for (double v : {t.head, t.eyeLine, t.centreX, t.lookRoom})
            QVERIFY(std::isfinite(v));
    }
};

VASK_TEST_CLASS(AiCameraSettingsTest)
#include "tst_aicamerasettings.moc"

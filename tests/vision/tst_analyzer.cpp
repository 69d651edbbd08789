/*
 * Tests loading of the ONNX Runtime library, the sessions built on it, and the picture analysers
 * that turn an image into person and face boxes. Calls report failure through a false or null
 * result plus an error string, and the tests compare that text exactly wherever it doesn't depend
 * on the system. Expected boxes are worked out as fractions of the picture, by undoing the scale
 * with which the picture was fitted into a model's input. Tests that need the runtime library skip
 * when it isn't beside the program, while picture fitting and the cascades run without it.
 */
#include "common/testmain.h"
#include "vision/analyzer.h"
#include "vision/cascadeanalyzer.h"
#include "vision/onnxruntime.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelm::vision;

namespace {

// Gives an empty array when the file can't be opened, so a missing test model shows up in a
// session test as the "empty model" error rather than as a file error.
QByteArray testModel(const char *name)
{
    QFile file(QStringLiteral(VASK_TEST_MODELS "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The warnings written while it lives.
struct WarningLog
{
    // Static because a Qt message handler is a plain function pointer: the lambda can capture
    // nothing and has to reach the list without an object. All instances therefore share one list,
    // and the constructor clears it, so two logs must not be alive at the same time.
    static inline QStringList lines;
    QtMessageHandler previous;
    WarningLog()
    {
        lines.clear();
        // Messages aren't passed on to the previous handler. While the log lives, warnings end up
        // only in the list and messages of other types are dropped.
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                lines << text;
        });
    }
    // Puts the earlier handler back even when a failing QCOMPARE or QVERIFY returns from the test
    // early.
    ~WarningLog() { qInstallMessageHandler(previous); }
};

// The boxes are fractions of the picture, so the tolerance of 1e-4 is 0.064 pixels on a working
// picture 640 wide. It absorbs the float rounding of the models' output.
bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 1e-4 && qAbs(a.y() - b.y()) < 1e-4 && qAbs(a.width() - b.width()) < 1e-4
           && qAbs(a.height() - b.height()) < 1e-4;
}

QString text(const QRectF &r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// ONNX Runtime by absolute path, once per process: a runtime with candidates of its own for
// the failures, the library beside the test program for the sessions.
class OnnxRuntimeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A skip in initTestCase skips every test of this class, so the tests below don't check for
    // the library again.
    void initTestCase()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libonnxruntime.so.1")))
            QSKIP("no libonnxruntime.so.1 beside the test program (tools/install-deps installs it)");
    }

    // The copy beside the program has to come first. A relative candidate would leave the choice
    // of library to the system's search path or the current directory.
    void candidatesAreAbsolute()
    {
        const QStringList candidates = onnxLibraryCandidates();
        QCOMPARE(candidates.first(), QCoreApplication::applicationDirPath() + QStringLiteral("/libonnxruntime.so.1"));
        for (const QString &candidate : candidates)
            QVERIFY2(QDir::isAbsolutePath(candidate), qPrintable(candidate));
    }

    // Nothing at the candidates: the error names them all, is logged once and stays.
    void missingLibrary()
    {
        QTemporaryDir dir;
        // The directories a and b are never created, so both candidates fail for want of a file.
        const QStringList candidates{dir.filePath(QStringLiteral("a/libonnxruntime.so.1")),
                                     dir.filePath(QStringLiteral("b/libonnxruntime.so.1"))};
        // A runtime keeps its failure, so the failing cases use objects of their own and leave the
        // process-wide instance usable for the session tests.
        OnnxRuntime runtime(candidates);
        WarningLog log;
        QString error;
        QVERIFY(!runtime.ensureLoaded(&error));
        const QString expected =
            QStringLiteral("ONNX Runtime library not found (%1)").arg(candidates.join(QStringLiteral(", ")));
        QCOMPARE(error, expected);
        // The second attempt goes through session creation and must return the stored error
        // unchanged. The log, compared below as a whole list, must still hold a single line after
        // both failures.
        QVERIFY(!createOnnxSession(runtime, testModel("yolox_nano.onnx"), {}, &error));
        QCOMPARE(error, expected);
        QCOMPARE(log.lines, QStringList{QStringLiteral("AI vision: ") + expected});
    }

    // A file that is no library, and a library without the entry point (unloaded again).
    void unusableLibraries()
    {
        QTemporaryDir dir;
        const QString notALibrary = dir.filePath(QStringLiteral("text/libonnxruntime.so.1"));
        // Neither QFile::open nor QFile::copy creates missing directories, so each candidate's
        // directory is made first.
        QDir().mkpath(QFileInfo(notALibrary).path());
        QFile file(notALibrary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library");
        // Closing flushes the text to disk before the loader looks at the file.
        file.close();
        const QString withoutEntry = dir.filePath(QStringLiteral("z/libonnxruntime.so.1"));
        QDir().mkpath(QFileInfo(withoutEntry).path());
        const QString zlib = QStringLiteral("/usr/lib/x86_64-linux-gnu/libz.so.1");
        // canonicalFilePath() is empty for a file that doesn't exist, so the copy fails on systems
        // without zlib at this path and the test is skipped.
        if (!QFile::copy(QFileInfo(zlib).canonicalFilePath(), withoutEntry))
            QSKIP("no libz.so.1 to stand for a library without the entry point");
        OnnxRuntime runtime({notALibrary, withoutEntry});
        QString error;
        QVERIFY(!runtime.ensureLoaded(&error));
        // Only the start is compared, because the text in the parentheses comes from the system's
        // loader. The candidates appear in the order they were tried, joined by "; ", so the end
        // of the message belongs to the second one.
        QVERIFY2(error.startsWith(QStringLiteral("ONNX Runtime library could not be loaded: ") + notALibrary + " ("),
                 qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral("; ") + withoutEntry + " (no OrtGetApiBase)"), qPrintable(error));
        // The second file did load before its entry point was found missing, so this fails if the
        // runtime keeps that handle open.
        QVERIFY(!runtime.library().isLoaded());
    }

    // DirectML is asked for first and is missing from this runtime: the CPU serves, and the note says why.
    void providers_data()
    {
        QTest::addColumn<bool>("preferGpu");
        QTest::addColumn<QString>("notes");
        QTest::addRow("GPU preferred") << true << "DirectML: this ONNX Runtime has no DirectML provider";
        QTest::addRow("CPU only") << false << "";
    }
    void providers()
    {
        QFETCH(bool, preferGpu);
        QFETCH(QString, notes);
        OnnxSessionOptions options;
        options.preferGpu = preferGpu;
        QString error;
        const std::unique_ptr<OnnxSession> session = createOnnxSession(testModel("yolox_nano.onnx"), options, &error);
        QVERIFY2(session, qPrintable(error));
        QCOMPARE(session->provider, int(ProviderCpu));
        // A fallback isn't an error: the session exists and the reason is only found in its notes.
        // The notes stay empty when the GPU wasn't asked for.
        QCOMPARE(session->fallbackNotes, notes);
        QCOMPARE(session->inputs.size(), 1);
        QCOMPARE(session->inputs.first().name, QStringLiteral("images"));
        QCOMPARE(session->inputs.first().shape, (std::vector<int64_t>{1, 3, 416, 416}));
        QCOMPARE(session->outputs.first().shape, (std::vector<int64_t>{1, 3549, 85}));
        QVERIFY(!OnnxRuntime::instance().version().isEmpty());
    }

    void refusedModels_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QString>("error");
        QTest::addRow("two inputs") << testModel("two_inputs.onnx") << "the model has 2 inputs (1 expected)";
        QTest::addRow("empty") << QByteArray() << "empty model";
    }
    // The broken bytes in the second half don't depend on the row. Their message starts with the
    // provider that was tried, and the rest is the runtime's own text, so only the start is
    // compared.
    void refusedModels()
    {
        QFETCH(QByteArray, model);
        QFETCH(QString, error);
        QString got;
        QVERIFY(!createOnnxSession(model, {}, &got));
        QCOMPARE(got, error);
        QVERIFY(!createOnnxSession(QByteArray("no model at all"), {}, &got));
        QVERIFY2(got.startsWith(QStringLiteral("no ONNX Runtime session: CPU: ")), qPrintable(got));
    }

    // A run replaces the output list; an output of another type than float brings no data.
    void runs()
    {
        QString error;
        const std::unique_ptr<OnnxSession> ints = createOnnxSession(testModel("int_output.onnx"), {}, &error);
        QVERIFY2(ints, qPrintable(error));
        // 1 x 3 x 4 x 4 = 48 values, matching the shape passed with the pointer. The run gets no
        // separate length, so the buffer and the shape have to agree.
        std::vector<float> input(3 * 4 * 4, 1.0f);
        // Starts with two entries although the model has one output: a run that appended would
        // leave three, and one that only overwrote the first would leave two.
        QList<OnnxTensor> outputs{OnnxTensor(), OnnxTensor()};
        QVERIFY2(runOnnxSession(*ints, input.data(), {1, 3, 4, 4}, &outputs, &error), qPrintable(error));
        QCOMPARE(outputs.size(), 1);
        QCOMPARE(outputs.first().shape, (std::vector<int64_t>{1, 2, 6}));
        QCOMPARE(outputs.first().elementType, 7);
        // Shape and element type are filled in even though the data is left out, so callers have
        // to check for empty data before they index by shape.
        QVERIFY(outputs.first().data.empty());
        // A negative dimension counts as 0 elements: the runtime refuses the empty tensor.
        QVERIFY(!runOnnxSession(*ints, input.data(), {1, 3, -4, 4}, &outputs, &error));
        QCOMPARE(outputs.size(), 1);
    }
};

// The detection analysers: the synthetic models through ONNX Runtime at three picture sizes, the
// cascades on a photograph.
class AnalyzerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The working picture is only ever reduced, while fitting may also enlarge, with the smaller
    // of the two side ratios as the scale. For 320x240 in 640 x 384 that is min(640 / 320, 384 /
    // 240) = 1.6, giving 512x384. Scales are written with a decimal point because Qt Test rejects
    // a value whose type differs from its column's.
    void fitting_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("working");
        QTest::addColumn<QSize>("person");
        QTest::addColumn<double>("personScale");
        QTest::addColumn<QSize>("face");
        QTest::addColumn<double>("faceScale");
        QTest::addRow("1280x720") << QSize(1280, 720) << QSize(640, 360) << QSize(416, 234) << 0.65 << QSize(640, 360)
                                  << 1.0;
        QTest::addRow("320x240") << QSize(320, 240) << QSize(320, 240) << QSize(416, 312) << 1.3 << QSize(512, 384) << 1.6;
        QTest::addRow("1x1") << QSize(1, 1) << QSize(1, 1) << QSize(416, 416) << 416.0 << QSize(384, 384) << 384.0;
    }
    void fitting()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, working);
        QFETCH(QSize, person);
        QFETCH(double, personScale);
        QFETCH(QSize, face);
        QFETCH(double, faceScale);
        // The source has an alpha channel so that the RGB32 check also covers a picture that keeps
        // its size, as in the 320x240 row.
        QImage source(picture, QImage::Format_ARGB32);
        source.fill(qRgb(10, 20, 30));
        const QImage work = workingPicture(source);
        QCOMPARE(work.size(), working);
        QCOMPARE(work.format(), QImage::Format_RGB32);
        const FittedPicture forPersons = fitPicture(work, 416, 416);
        QCOMPARE(forPersons.picture.size(), person);
        QVERIFY(qAbs(forPersons.scale - personScale) < 1e-9);
        const FittedPicture forFaces = fitPicture(work, 640, 384);
        QCOMPARE(forFaces.picture.size(), face);
        QVERIFY(qAbs(forFaces.scale - faceScale) < 1e-9);

        // Planes blue, green, red; the margins keep the pad value.
        std::vector<float> tensor;
        pictureToTensor(forPersons.picture, 416, 416, 114.0f, &tensor);
        QCOMPARE(tensor.size(), size_t(3 * 416 * 416));
        const size_t plane = 416 * 416;
        QCOMPARE(tensor[0], 30.0f);
        QCOMPARE(tensor[plane], 20.0f);
        QCOMPARE(tensor[2 * plane], 10.0f);
        // First pixel of the row just below the picture: row 234 for 1280x720, which must hold the
        // padding. The 1x1 picture fills all 416 rows, so the index is held at row 415, the last
        // one, and still finds the blue value 30.
        const size_t belowPicture = size_t(std::min(415, person.height())) * 416;
        QCOMPARE(tensor[belowPicture], person.height() < 416 ? 114.0f : 30.0f);
    }

    // The synthetic models place one person at (158, 44, 100, 200) of the 416 x 416 input and one
    // face at (296, 128, 64, 80) of the 640 x 384 input: in fractions of any picture.
    void syntheticModels_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("working");
        QTest::addColumn<double>("personScale");
        QTest::addColumn<double>("faceScale");
        QTest::addRow("1280x720") << QSize(1280, 720) << QSize(640, 360) << 0.65 << 1.0;
        QTest::addRow("320x240") << QSize(320, 240) << QSize(320, 240) << 1.3 << 1.6;
        QTest::addRow("1x1") << QSize(1, 1) << QSize(1, 1) << 416.0 << 384.0;
    }
    void syntheticModels()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, working);
        QFETCH(double, personScale);
        QFETCH(double, faceScale);
        if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libonnxruntime.so.1")))
            QSKIP("no libonnxruntime.so.1 beside the test program");
        QString error;
        const std::unique_ptr<OnnxAnalyzer> analyzer = OnnxAnalyzer::createFrom(
            testModel("yolox_nano.onnx"), testModel("face_detection_yunet_2026may.onnx"), false, &error);
        QVERIFY2(analyzer, qPrintable(error));
        QCOMPARE(analyzer->backend(), QStringLiteral("CPU"));
        QCOMPARE(analyzer->description(), QString());
        QImage source(picture, QImage::Format_RGB32);
        source.fill(Qt::gray);
        Detections found;
        QVERIFY2(analyzer->analyse(source, &found, &error), qPrintable(error));
        // Undoes the fitting: divides by the scale to get working picture pixels, then by the
        // working size. In the 1280x720 row the person's x is 158 / 0.65 / 640 = 0.380. The
        // intersection matters there: the box ends at 244 of the input while the picture ends at
        // 234, so its bottom is cut from 1.043 to 1.
        const auto fraction = [&working](double x, double y, double w, double h, double s) {
            return QRectF(x / s / working.width(), y / s / working.height(), w / s / working.width(),
                          h / s / working.height())
                .intersected(QRectF(0, 0, 1, 1));
        };
        QCOMPARE(found.persons.size(), 1); // the weaker overlapping copy is suppressed
        const QRectF person = fraction(158, 44, 100, 200, personScale);
        QVERIFY2(near(found.persons.first().box, person), qPrintable(text(found.persons.first().box) + text(person)));
        // The expected score is the product of two factors of the model output, 0.9 x 0.95 =
        // 0.855, and not either of them alone.
        QVERIFY(qAbs(found.persons.first().score - 0.9f * 0.95f) < 1e-6);
        QCOMPARE(found.faces.size(), 1);
        const QRectF face = fraction(296, 128, 64, 80, faceScale);
        QVERIFY2(near(found.faces.first().box, face), qPrintable(text(found.faces.first().box) + text(face)));
        const QPointF nose = found.faces.first().landmarks[2];
        // The nose goes through the same conversion as the boxes. For 1280x720 its x is 328 / 1.0
        // / 640 = 0.5125, the middle of the face box.
        QVERIFY(qAbs(nose.x() - 328.0 / faceScale / working.width()) < 1e-4);
        QVERIFY(qAbs(nose.y() - 169.6 / faceScale / working.height()) < 1e-4);

        // Filled beforehand to show that a failed call leaves the caller's earlier result alone.
        Detections untouched{{Person{QRectF(0, 0, 1, 1), 1.0f}}, {}};
        QVERIFY(!analyzer->analyse(QImage(), &untouched, &error));
        QCOMPARE(error, QStringLiteral("no picture"));
        QCOMPARE(untouched.persons.size(), 1);
    }

    // Each of the two models has its own session and falls back by itself, so the same note
    // appears twice, each time with the model's name in front. The backend names what really runs,
    // not what was asked for.
    void gpuPreferred()
    {
        if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libonnxruntime.so.1")))
            QSKIP("no libonnxruntime.so.1 beside the test program");
        QString error;
        const std::unique_ptr<OnnxAnalyzer> analyzer = OnnxAnalyzer::createFrom(
            testModel("yolox_nano.onnx"), testModel("face_detection_yunet_2026may.onnx"), true, &error);
        QVERIFY2(analyzer, qPrintable(error));
        QCOMPARE(analyzer->backend(), QStringLiteral("CPU"));
        QCOMPARE(analyzer->description(),
                 QStringLiteral("YOLOX: DirectML: this ONNX Runtime has no DirectML provider; "
                                "YuNet: DirectML: this ONNX Runtime has no DirectML provider"));
    }

    // Doesn't skip without the runtime library, so the empty model has to be reported before a
    // failure to load the library could be.
    void missingModels()
    {
        QString error;
        QVERIFY(!OnnxAnalyzer::createFrom(QByteArray(), testModel("face_detection_yunet_2026may.onnx"), false, &error));
        QCOMPARE(error, QStringLiteral("this VASK was built without the AI vision models (third_party/ai-models)"));
    }

    // Each row names the digest of the file compiled in, or nothing when none is.
    void catalogueDigests()
    {
        const QList<ModelInfo> catalogue = modelCatalogue();
        QCOMPARE(catalogue.size(), 2);
        QCOMPARE(catalogue.at(0).file, QStringLiteral("yolox_nano.onnx"));
        QCOMPARE(catalogue.at(1).file, QStringLiteral("face_detection_yunet_2026may.onnx"));
        for (const ModelInfo &model : catalogue) {
            const QByteArray bytes = loadModelResource(model.file);
            if (model.sha256.isEmpty()) {
                QVERIFY2(bytes.isEmpty(), qPrintable(model.file));
                continue;
            }
            // toHex() writes lower case and the comparison is case-sensitive, so the catalogue's
            // digests have to be lower case too.
            QCOMPARE(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()),
                     model.sha256);
        }
    }

    // The astronaut photograph: the face box on her face, a person box around it; a picture
    // without anyone gives nothing.
    void cascades()
    {
        QString error;
        // The text given here is the reason for using the cascades, and it comes back unchanged as
        // the description.
        const std::unique_ptr<CascadeAnalyzer> analyzer = CascadeAnalyzer::create(QStringLiteral("why"), &error);
        QVERIFY2(analyzer, qPrintable(error));
        QCOMPARE(analyzer->backend(), QStringLiteral("OpenCV cascades"));
        QCOMPARE(analyzer->description(), QStringLiteral("why"));
        QImage photo(QStringLiteral(VASK_ASTRONAUT));
        QVERIFY(!photo.isNull());
        // Larger than the working picture, so that the reduction is part of it.
        photo = photo.scaled(1024, 1024);
        Detections found;
        QVERIFY2(analyzer->analyse(photo, &found, &error), qPrintable(error));
        QVERIFY(!found.faces.isEmpty());
        // Her face, in the 512 x 512 original, lies within (160, 50) to (290, 180).
        const QRectF faceRegion(160.0 / 512, 50.0 / 512, 130.0 / 512, 130.0 / 512);
        const QRectF face = found.faces.first().box;
        QString all;
        // Gathers all faces with their scores, so that a failure shows whether the right face was
        // found but not placed first.
        for (const Face &f : found.faces)
            all += text(f.box) + QString::number(f.score);
        QVERIFY2(faceRegion.contains(face.center()), qPrintable(all));
        // Between about 41 and 154 pixels of the original 512. This refuses a small false hit or a
        // box far larger than the face whose centre happens to lie in the region.
        QVERIFY2(face.width() > 0.08 && face.width() < 0.3, qPrintable(text(face)));
        QVERIFY(!found.persons.isEmpty());
        // Any person box may hold the face, since the order of the persons isn't fixed by this
        // test.
        const bool held = std::any_of(found.persons.cbegin(), found.persons.cend(),
                                      [&face](const Person &p) { return p.box.contains(face.center()); });
        QVERIFY2(held, qPrintable(text(found.persons.first().box)));

        // Reuses the filled result on purpose: finding nobody counts as success, and the faces and
        // persons of the photograph must be gone afterwards.
        QImage empty(640, 480, QImage::Format_RGB32);
        empty.fill(qRgb(90, 120, 160));
        QVERIFY(analyzer->analyse(empty, &found, &error));
        QVERIFY(found.faces.isEmpty());
        QVERIFY(found.persons.isEmpty());
    }
};

// Both classes use Q_OBJECT inside a .cpp file, so the moc file has to be included here, after
// their definitions. Without it their meta-object code is missing at link time.
VASK_TEST_CLASS(OnnxRuntimeTest)
VASK_TEST_CLASS(AnalyzerTest)
#include "tst_analyzer.moc"

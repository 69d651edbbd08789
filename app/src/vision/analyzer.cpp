/*
 * Finds persons and faces with two ONNX models and chooses the detector the program runs with. A
 * picture is first reduced to the working size, then fitted into each model's fixed input, laid
 * out as a tensor, run and decoded, with the fitting scale handed to the decoder. The analyser
 * keeps its sessions and buffers between pictures, and both detectors write to the same output
 * list, so each must finish decoding before the other runs. makeAnalyzer tries the models first
 * and falls back on the OpenCV cascades.
 */
#include "vision/analyzer.h"

#include "vision/cascadeanalyzer.h"

#include <QFile>
#include <cmath>

namespace kelm::vision {
namespace {

const char *const kPersonModel = "yolox_nano.onnx";
const char *const kFaceModel = "face_detection_yunet_2026may.onnx";
constexpr int kPersonSide = 416;
// Used for the face session's dimension overrides as well as for the tensor it is fed, which have
// to agree. The text in modelCatalogue repeats the sizes.
constexpr int kFaceWidth = 640;
constexpr int kFaceHeight = 384;

int nearest(double value)
{
    return int(std::lround(value)); // halves away from zero
}

} // namespace

QImage workingPicture(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // The longer side decides: 1920x1080 gives k = 1/3 and a picture of 640x360. Smaller pictures
    // keep their size, and a very thin one keeps at least one pixel across.
    const double k = 640.0 / std::max(picture.width(), picture.height());
    QImage working = picture;
    if (k < 1.0)
        working = picture.scaled(std::max(1, nearest(picture.width() * k)), std::max(1, nearest(picture.height() * k)),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // pictureToTensor reads the scan lines as 32-bit QRgb values, so other formats have to be
    // converted before they get there.
    return working.format() == QImage::Format_RGB32 ? working : working.convertToFormat(QImage::Format_RGB32);
}

QImage startAnalysis(const QImage &picture, Detections *out, QString *error)
{
    QImage working = workingPicture(picture);
    if (working.isNull()) {
        if (error)
            *error = QStringLiteral("no picture");
        return working;
    }
    // Cleared only after the null check, so that a null picture leaves the caller's previous
    // result in place.
    out->persons.clear();
    out->faces.clear();
    return working;
}

// A missing file and an empty one look the same to the caller; createFrom takes both as a model
// that was not built in.
QByteArray loadModelResource(const QString &fileName)
{
    QFile file(QStringLiteral(":/vision/models/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

FittedPicture fitPicture(const QImage &picture, int targetWidth, int targetHeight)
{
    FittedPicture fitted;
    if (picture.isNull())
        return fitted;
    // The smaller ratio makes both sides fit. A 640x360 picture going into 416x416 takes
    // min(416/360, 416/640) = 0.65 and becomes 416x234.
    const double s = std::min(double(targetHeight) / picture.height(), double(targetWidth) / picture.width());
    fitted.scale = s;
    // A 640x360 working picture already fits the 640x384 face input, so it is passed on without
    // scaling. It also keeps its format, which is why callers must supply RGB32.
    if (std::abs(s - 1.0) < 1e-9) {
        fitted.picture = picture;
        return fitted;
    }
    // Rounding is kept between one pixel and the target, so the result cannot overrun the tensor.
    const int w = std::min(targetWidth, std::max(1, nearest(picture.width() * s)));
    const int h = std::min(targetHeight, std::max(1, nearest(picture.height() * s)));
    fitted.picture = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    return fitted;
}

void pictureToTensor(const QImage &picture, int targetWidth, int targetHeight, float pad, std::vector<float> *tensor)
{
    const size_t plane = size_t(targetWidth) * size_t(targetHeight);
    // Fills everything with the pad value first; the loop then overwrites just the area the
    // picture covers. The vector keeps its memory from one frame to the next.
    tensor->assign(3 * plane, pad);
    const int rows = std::min(targetHeight, picture.height());
    const int cols = std::min(targetWidth, picture.width());
    float *blue = tensor->data();
    float *green = blue + plane;
    float *red = green + plane;
    for (int y = 0; y < rows; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        // Each plane is stored row by row at the target's width, not the picture's: at width 416,
        // pixel x 2, y 1 lies at index 418 of every plane.
        const size_t row = size_t(y) * size_t(targetWidth);
        for (int x = 0; x < cols; ++x) {
            const QRgb pixel = line[x];
            blue[row + size_t(x)] = float(qBlue(pixel));
            green[row + size_t(x)] = float(qGreen(pixel));
            red[row + size_t(x)] = float(qRed(pixel));
        }
    }
}

std::unique_ptr<OnnxAnalyzer> OnnxAnalyzer::create(bool preferGpu, QString *error)
{
    return createFrom(loadModelResource(QString::fromLatin1(kPersonModel)),
                      loadModelResource(QString::fromLatin1(kFaceModel)), preferGpu, error);
}

std::unique_ptr<OnnxAnalyzer> OnnxAnalyzer::createFrom(const QByteArray &personBytes, const QByteArray &faceBytes,
                                                      bool preferGpu, QString *error)
{
    // Checked before any session is made, so a build without models gets this plain message.
    if (personBytes.isEmpty() || faceBytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("this VASK was built without the AI vision models (third_party/ai-models)");
        return nullptr;
    }
    std::unique_ptr<OnnxAnalyzer> analyzer(new OnnxAnalyzer);
    OnnxSessionOptions options;
    options.preferGpu = preferGpu;
    options.intraOpThreads = 1;
    analyzer->personSession = createOnnxSession(personBytes, options, error);
    if (!analyzer->personSession)
        return nullptr;
    // Set after the person session has been created, so the overrides reach the face model alone.
    options.dimensionOverrides = {{QByteArrayLiteral("height"), kFaceHeight}, {QByteArrayLiteral("width"), kFaceWidth}};
    analyzer->faceSession = createOnnxSession(faceBytes, options, error);
    if (!analyzer->faceSession)
        return nullptr;
    return analyzer;
}

// Stops at the first failure. When the face step fails, the persons already found stay in *out
// although the result is false.
bool OnnxAnalyzer::analyse(const QImage &picture, Detections *out, QString *error)
{
    const QImage working = startAnalysis(picture, out, error);
    if (working.isNull())
        return false;
    if (!detectPersons(working, &out->persons, error))
        return false;
    return detectFaces(working, &out->faces, error);
}

bool OnnxAnalyzer::detectPersons(const QImage &picture, QList<Person> *out, QString *error)
{
    const FittedPicture fitted = fitPicture(picture, kPersonSide, kPersonSide);
    pictureToTensor(fitted.picture, kPersonSide, kPersonSide, 114.0f, &personInput);
    // The shape runs batch, channels, height, width. The order matters for the face input, where
    // height and width differ.
    if (!runOnnxSession(*personSession, personInput.data(), {1, 3, kPersonSide, kPersonSide}, &outputs, error))
        return false;
    // Three dimensions are required because shape[1] and shape[2] are read next.
    if (outputs.isEmpty() || outputs.first().shape.size() != 3 || outputs.first().elementType != 1) {
        if (error)
            *error = QStringLiteral("unexpected YOLOX output");
        return false;
    }
    const OnnxTensor &grid = outputs.first();
    const qsizetype rows = qsizetype(grid.shape[1]);
    const qsizetype values = qsizetype(grid.shape[2]);
    // The decoder gets a bare pointer with these counts, so they must not exceed the data held.
    // Negative sizes are ruled out first, as the casts to size_t would turn them into huge
    // numbers.
    if (rows < 0 || values < 0 || size_t(rows) * size_t(values) > grid.data.size()) {
        if (error)
            *error = QStringLiteral("unexpected YOLOX output");
        return false;
    }
    *out = decodeYolox(grid.data.data(), rows, values, fitted.scale, picture.size(), 0.35f, 0.45f);
    return true;
}

bool OnnxAnalyzer::detectFaces(const QImage &picture, QList<Face> *out, QString *error)
{
    const FittedPicture fitted = fitPicture(picture, kFaceWidth, kFaceHeight);
    pictureToTensor(fitted.picture, kFaceWidth, kFaceHeight, 0.0f, &faceInput);
    if (!runOnnxSession(*faceSession, faceInput.data(), {1, 3, kFaceHeight, kFaceWidth}, &outputs, error))
        return false;
    // Outputs and names are matched by position, so the search stops at the shorter of the two
    // lists.
    const qsizetype paired = std::min(outputs.size(), qsizetype(faceSession->outputNames.size()));
    // Hands out pointers into `outputs` without copying; they hold only until the next run refills
    // that list. An unknown name, or one of another element type, gives null and leaves *count
    // unset.
    const OutputLookup lookup = [this, paired](const QByteArray &name, qsizetype *count) -> const float * {
        for (qsizetype i = 0; i < paired; ++i) {
            const OnnxTensor &tensor = outputs.at(i);
            if (faceSession->outputNames[size_t(i)] == name && tensor.elementType == 1) {
                *count = qsizetype(tensor.data.size());
                return tensor.data.data();
            }
        }
        return nullptr;
    };
    *out = decodeYunet(lookup, fitted.scale, picture.size(), 0.7f, 0.3f);
    return true;
}

QString OnnxAnalyzer::backend() const
{
    if (!personSession || !faceSession)
        return {};
    // One name when both sessions run on the same provider, otherwise the person model's and the
    // face model's joined by " + ".
    if (personSession->provider == faceSession->provider)
        return executionProviderName(personSession->provider);
    return QStringLiteral("%1 + %2").arg(executionProviderName(personSession->provider),
                                         executionProviderName(faceSession->provider));
}

QString OnnxAnalyzer::description() const
{
    QStringList notes;
    if (personSession && !personSession->fallbackNotes.isEmpty())
        notes << QStringLiteral("YOLOX: %1").arg(personSession->fallbackNotes);
    if (faceSession && !faceSession->fallbackNotes.isEmpty())
        notes << QStringLiteral("YuNet: %1").arg(faceSession->fallbackNotes);
    return notes.join(QStringLiteral("; "));
}

QList<ModelInfo> modelCatalogue()
{
    // The two checksum macros must expand to string literals, since QStringLiteral accepts nothing
    // else.
    return {
        {QStringLiteral("YOLOX-Nano"), QStringLiteral("person detection (COCO class 0), 416x416"),
         QString::fromLatin1(kPersonModel), QStringLiteral("Apache-2.0"),
         QStringLiteral("https://github.com/Megvii-BaseDetection/YOLOX/releases/download/0.1.1rc0/yolox_nano.onnx"),
         QStringLiteral(VASK_PERSON_MODEL_SHA256)},
        {QStringLiteral("YuNet 2026may"), QStringLiteral("face detection with 5 landmarks, 640x384"),
         QString::fromLatin1(kFaceModel), QStringLiteral("MIT"),
         QStringLiteral("https://github.com/opencv/opencv_zoo/tree/main/models/face_detection_yunet"),
         QStringLiteral(VASK_FACE_MODEL_SHA256)},
    };
}

std::unique_ptr<Analyzer> makeAnalyzer(bool preferGpu, QString *error)
{
    QString onnxError;
    if (std::unique_ptr<Analyzer> models = OnnxAnalyzer::create(preferGpu, &onnxError))
        return models;
    QString cascadeError;
    // The reason the models failed travels into the cascade analyser and comes back from its
    // description(). `error` is written only when both attempts fail.
    if (std::unique_ptr<Analyzer> cascades = CascadeAnalyzer::create(onnxError, &cascadeError))
        return cascades;
    if (error)
        *error = QStringLiteral("%1; %2").arg(onnxError, cascadeError);
    return nullptr;
}

} // namespace kelm::vision

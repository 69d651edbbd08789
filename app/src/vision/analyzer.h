// The picture analysers of AI vision: the interface the vision worker drives, the detection
// models run on ONNX Runtime, and the model catalogue. An analyser belongs to the thread that
// made it (the vision worker) and analyses one picture at a time.
#pragma once

#include "vision/detection.h"
#include "vision/onnxruntime.h"

#include <QImage>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace kelm::vision {

class Analyzer
{
public:
    virtual ~Analyzer() = default;
    // Persons and faces in fractions of the picture; false with the error, *out untouched for a
    // null picture.
    virtual bool analyse(const QImage &picture, Detections *out, QString *error = nullptr) = 0;
    // The execution provider or detector in use.
    virtual QString backend() const = 0;
    // Notes on fallbacks; empty when there are none.
    virtual QString description() const = 0;
};

// The picture reduced to at most 640 pixels on its longer side, as RGB32: what every analyser sees.
QImage workingPicture(const QImage &picture);
// The working picture with both lists of *out emptied; a null picture fails with "no picture"
// and leaves *out as it was.
QImage startAnalysis(const QImage &picture, Detections *out, QString *error);

class OnnxAnalyzer final : public Analyzer
{
public:
    // Both models from the resources, or null with the error.
    static std::unique_ptr<OnnxAnalyzer> create(bool preferGpu, QString *error = nullptr);
    // The same from the models' bytes.
    static std::unique_ptr<OnnxAnalyzer> createFrom(const QByteArray &personModel, const QByteArray &faceModel,
                                                    bool preferGpu, QString *error = nullptr);

    bool analyse(const QImage &picture, Detections *out, QString *error = nullptr) override;
    QString backend() const override;
    QString description() const override;

    // On a working picture (RGB32, longer side at most 640); each replaces its list.
    bool detectPersons(const QImage &picture, QList<Person> *out, QString *error);
    bool detectFaces(const QImage &picture, QList<Face> *out, QString *error);

private:
    OnnxAnalyzer() = default;

    std::unique_ptr<OnnxSession> personSession;
    std::unique_ptr<OnnxSession> faceSession;
    std::vector<float> personInput;
    std::vector<float> faceInput;
    QList<OnnxTensor> outputs; // kept between frames, like the inputs
};

// The whole file under ":/vision/models/"; empty when it cannot be opened.
QByteArray loadModelResource(const QString &fileName);

struct FittedPicture
{
    QImage picture;
    double scale = 1.0;
};
// Scaled (up or down, ignoring the aspect by at most a pixel) to fit target width x height.
FittedPicture fitPicture(const QImage &picture, int targetWidth, int targetHeight);
// Planes blue, green, red of target width x height, the picture in the top-left corner, the rest
// the pad value; pixel values 0 to 255.
void pictureToTensor(const QImage &picture, int targetWidth, int targetHeight, float pad, std::vector<float> *tensor);

struct ModelInfo
{
    QString name;
    QString purpose;
    QString file;
    QString licence;
    QString source;
    QString sha256; // of the file compiled into the resources; empty when none is
};
QList<ModelInfo> modelCatalogue();

// The detection models, else the cascade detectors; null with both reasons when neither loads.
std::unique_ptr<Analyzer> makeAnalyzer(bool preferGpu, QString *error);

} // namespace kelm::vision

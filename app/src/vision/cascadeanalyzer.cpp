/*
 * Detects faces and people with OpenCV's Haar cascades, for use when the ONNX models cannot be
 * loaded. create takes the first folder that holds all three cascade files. analyse turns the
 * working picture into an equalised grey image, searches it for faces and then for bodies, and
 * adds a person for each face that no body box contains. Boxes are fractions of the picture, and
 * the persons are listed from the highest score down.
 */
#include "vision/cascadeanalyzer.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace kelm::vision {
namespace {

// A stage weight as a score from 0.5 (at the stage's threshold) towards 1.
float faceScore(double weight)
{
    // A logistic curve: weight 0 gives 0.5 and weight 2 about 0.88. Negative weights are raised to
    // 0 first, so no face scores below 0.5.
    return float(1.0 / (1.0 + std::exp(-std::max(0.0, weight))));
}
// The body searches ask for no weights, so every body box gets this one score.
constexpr float kPersonScore = 0.8f;

QRectF fractionOf(const cv::Rect &r, const QSize &picture)
{
    return normalisedRect(r.x, r.y, r.width, r.height, picture);
}

} // namespace

// Keeps the OpenCV types within this source file. The three classifiers are loaded together by
// create and used by analyse.
struct CascadeAnalyzer::Cascades
{
    cv::CascadeClassifier face;
    cv::CascadeClassifier upperBody;
    cv::CascadeClassifier fullBody;
    cv::Mat grey; // kept between frames
};

QStringList CascadeAnalyzer::dataFolders()
{
    // In order of preference, since create stops at the first complete folder.
    return {QStringLiteral("/usr/share/opencv4/haarcascades"), QStringLiteral("/usr/local/share/opencv4/haarcascades"),
            QStringLiteral("/usr/share/opencv/haarcascades")};
}

CascadeAnalyzer::CascadeAnalyzer(std::unique_ptr<Cascades> cascades, QString description)
    : m_cascades(std::move(cascades)), m_description(std::move(description))
{
}

// Defined here because destroying the unique_ptr needs the complete Cascades type.
CascadeAnalyzer::~CascadeAnalyzer() = default;

std::unique_ptr<CascadeAnalyzer> CascadeAnalyzer::create(const QString &whyNotModels, QString *error)
{
    // The positions matter: 0 is loaded as the face, 1 as the upper body and 2 as the full body.
    static const char *const files[] = {"haarcascade_frontalface_default.xml", "haarcascade_upperbody.xml",
                                        "haarcascade_fullbody.xml"};
    for (const QString &folder : dataFolders()) {
        const auto path = [&folder](const char *file) -> QString { return folder + QLatin1Char('/') + QLatin1String(file); };
        // A folder lacking any of the three files is passed over, so files from different folders
        // are never mixed.
        if (!QFileInfo::exists(path(files[0])) || !QFileInfo::exists(path(files[1])) || !QFileInfo::exists(path(files[2])))
            continue;
        // The detectors run on the vision worker alone: no pool of OpenCV threads across every core
        // beside the program's own work.
        cv::setNumThreads(0);
        auto cascades = std::make_unique<Cascades>();
        const bool loaded = cascades->face.load(path(files[0]).toStdString())
                            && cascades->upperBody.load(path(files[1]).toStdString())
                            && cascades->fullBody.load(path(files[2]).toStdString());
        // Files that exist but cannot be loaded end the search; later folders are not tried.
        if (!loaded) {
            if (error)
                *error = QStringLiteral("OpenCV cascades in %1 could not be read").arg(folder);
            return nullptr;
        }
        return std::unique_ptr<CascadeAnalyzer>(new CascadeAnalyzer(std::move(cascades), whyNotModels));
    }
    if (error)
        *error = QStringLiteral("OpenCV cascades not found (%1)").arg(dataFolders().join(QStringLiteral(", ")));
    return nullptr;
}

bool CascadeAnalyzer::analyse(const QImage &picture, Detections *out, QString *error)
{
    const QImage working = startAnalysis(picture, out, error);
    if (working.isNull())
        return false;
    // Wraps the pixels of `working` without copying, so that image must outlive this matrix. The
    // const_cast is needed for the constructor only: cvtColor reads from here and writes into
    // `grey`. The line length is passed because image rows may be padded.
    const cv::Mat rgb(working.height(), working.width(), CV_8UC4, const_cast<uchar *>(working.constBits()),
                      size_t(working.bytesPerLine()));
    cv::Mat &grey = m_cascades->grey;
    cv::cvtColor(rgb, grey, cv::COLOR_BGRA2GRAY);
    // Spreads the grey levels over the full range, so that dim or flat pictures keep enough
    // contrast for the cascades.
    cv::equalizeHist(grey, grey);
    const QSize size = working.size();
    const int shortSide = std::min(size.width(), size.height());

    std::vector<cv::Rect> found;
    std::vector<int> levels;
    std::vector<double> weights;
    // The smallest face grows with the picture: 360 / 20 = 18 pixels for 640x360, and never under
    // 12.
    const int minFace = std::max(12, shortSide / 20);
    // The last stage's weight ranks the faces: a strong face outranks a chance pattern.
    m_cascades->face.detectMultiScale(grey, found, levels, weights, 1.1, 5, 0, cv::Size(minFace, minFace), cv::Size(),
                                      true);
    QList<QRectF> faceBoxes;
    QList<float> faceScores;
    for (size_t i = 0; i < found.size(); ++i) {
        faceBoxes << fractionOf(found[i], size);
        // A face without a weight counts as weight 0 and scores 0.5.
        faceScores << faceScore(i < weights.size() ? weights[i] : 0.0);
    }
    // The suppression returns indices into the two lists, so boxes and scores must stay in the
    // same order.
    for (int index : nonMaximumSuppression(faceBoxes, faceScores, 0.3f))
        out->faces << Face{faceBoxes.at(index), {}, faceScores.at(index)};

    QList<QRectF> personBoxes;
    QList<float> personScores;
    // For 640x360 this is 360 / 6 = 60, so upper bodies start at 60x60 and full bodies, searched
    // at half the width, at 30x60.
    const int minBody = std::max(24, shortSide / 6);
    m_cascades->upperBody.detectMultiScale(grey, found, 1.05, 3, 0, cv::Size(minBody, minBody));
    for (const cv::Rect &r : found) {
        personBoxes << fractionOf(r, size);
        personScores << kPersonScore;
    }
    // `found` is refilled by each search, so the upper body boxes had to be copied out before
    // this.
    m_cascades->fullBody.detectMultiScale(grey, found, 1.05, 3, 0, cv::Size(minBody / 2, minBody));
    for (const cv::Rect &r : found) {
        personBoxes << fractionOf(r, size);
        personScores << kPersonScore;
    }
    // Upper and full body boxes are thinned out together, because one person can be found by both
    // searches.
    for (int index : nonMaximumSuppression(personBoxes, personScores, 0.45f)) {
        if (!personBoxes.at(index).isEmpty())
            out->persons << Person{personBoxes.at(index), personScores.at(index)};
    }
    // The body cascades miss people close to the camera: a face no person box holds gets the
    // head and shoulders below it as its person.
    for (const Face &face : std::as_const(out->faces)) {
        // Persons added in this loop count for the faces after them, so a face inside an earlier
        // face's body box gets no second person.
        const QPointF centre = face.box.center();
        const bool held = std::any_of(out->persons.cbegin(), out->persons.cend(),
                                      [&centre](const Person &person) { return person.box.contains(centre); });
        if (held)
            continue;
        const QRectF &f = face.box;
        // Three face widths wide and four face heights high, starting half a face above. A face at
        // 0.4, 0.2 sized 0.1 x 0.2 gives a body at 0.3, 0.1 sized 0.3 x 0.8, cut off at the
        // picture's edge.
        const QRectF body = QRectF(f.x() - f.width(), f.y() - f.height() * 0.5, f.width() * 3, f.height() * 4)
                                .intersected(QRectF(0, 0, 1, 1));
        if (!body.isEmpty())
            out->persons << Person{body, face.score * kPersonScore};
    }
    // Stable, so that the many body boxes with equal scores keep their order.
    std::stable_sort(out->persons.begin(), out->persons.end(),
                     [](const Person &a, const Person &b) { return a.score > b.score; });
    return true;
}

QString CascadeAnalyzer::backend() const
{
    return QStringLiteral("OpenCV cascades");
}

QString CascadeAnalyzer::description() const
{
    return m_description;
}

} // namespace kelm::vision

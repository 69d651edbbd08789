// The stand-in analyser when the detection models cannot run: OpenCV's cascade detectors from
// the system's data folder, faces (frontal) and persons (upper and full body), on the same
// working picture of at most 640 pixels. Its faces carry no landmarks; a face that no body box
// holds brings an estimated person box of head and shoulders. Vision worker thread.
#pragma once

#include "vision/analyzer.h"

#include <memory>

namespace kelm::vision {

class CascadeAnalyzer final : public Analyzer
{
public:
    // The three cascades from the first data folder that holds them, or null with the error.
    // `whyNotModels` becomes the description: why the detection models are not in use.
    static std::unique_ptr<CascadeAnalyzer> create(const QString &whyNotModels, QString *error = nullptr);
    ~CascadeAnalyzer() override;

    bool analyse(const QImage &picture, Detections *out, QString *error = nullptr) override;
    QString backend() const override;
    QString description() const override;

    // The folders searched for the cascade files, in order.
    static QStringList dataFolders();

private:
    struct Cascades;
    explicit CascadeAnalyzer(std::unique_ptr<Cascades> cascades, QString description);

    std::unique_ptr<Cascades> m_cascades;
    QString m_description;
};

} // namespace kelm::vision

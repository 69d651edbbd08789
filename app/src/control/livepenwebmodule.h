// The live pen's tablet pages as a subsystem of the engine: from the start, the pages on the
// HTTP API server among the services, their pictures from LivePenBackgrounds. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <QImage>
#include <QUuid>
#include <functional>
#include <memory>

namespace kelm::control {

class LivePenWeb;

// The picture under an input's drawing, as the drawing window shows it; the program provides it.
struct LivePenBackgrounds
{
    std::function<QImage(const QUuid &)> picture;
};

class LivePenWebModule final : public EngineModule
{
public:
    explicit LivePenWebModule(Engine &engine);
    ~LivePenWebModule() override;

    QString name() const override { return QStringLiteral("livepen pages"); }
    // The pages draw through the live pen's runtime.
    QStringList dependsOn() const override { return {QStringLiteral("livepen")}; }
    // Nothing without an ApiServer and WebPageServices among the services.
    void start() override;
    // Before the API server goes, which must outlive the pages.
    void stop() override;

private:
    std::unique_ptr<LivePenWeb> m_web;
};

} // namespace kelm::control

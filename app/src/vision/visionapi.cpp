/*
 * Builds the status document from the engine's inputs, the manager's camera status and the
 * service's latest results, and serves it as an API page. The document is put together anew for
 * each request by visionStatusJson(), which calls the helpers for the camera, subject and
 * rectangle parts. The handler keeps weak pointers to the service and the manager, so requests
 * still get an answer after either is gone.
 */
#include "vision/visionapi.h"

#include "api/apiserver.h"
#include "core/engine.h"
#include "vision/aicamerainputs.h"
#include "vision/aicameramanager.h"
#include "vision/aicameravalues.h"
#include "vision/visionservice.h"

#include <QJsonDocument>
#include <QPointer>
#include <cmath>

namespace kelm::vision {
namespace {

QJsonObject aiCameraJson(const InputItem &input, const AiCameraManager *manager)
{
    QJsonObject camera{
        {QStringLiteral("active"), supportsAiCamera(input)},
        {QStringLiteral("enabled"), input.aiCamera.enabled},
        {QStringLiteral("mode"), aiCameraUsesPtz(input) ? QStringLiteral("PTZ") : QStringLiteral("Digital")},
        {QStringLiteral("shot"), aiCameraShotName(input.aiCamera.shot)},
        {QStringLiteral("paused"), input.aiPaused},
        {QStringLiteral("reason"), input.aiPauseReason},
    };
    // The keys above come from the input itself and are present without a manager; only the live
    // status below depends on it.
    if (manager) {
        const AiCameraStatus status = manager->statusFor(input.key);
        camera.insert(QStringLiteral("state"), aiCameraStateName(int(status.state)));
        camera.insert(QStringLiteral("onAir"), status.onAir);
        camera.insert(QStringLiteral("zoom"), round4(status.zoom));
        camera.insert(QStringLiteral("trackId"), status.trackId);
        camera.insert(QStringLiteral("limited"), status.limited);
    }
    return camera;
}

QJsonObject subjectJson(const Subject &s)
{
    QJsonObject subject{
        {QStringLiteral("id"), s.id},
        {QStringLiteral("person"), rectJson(s.person)},
        {QStringLiteral("face"), rectJson(s.hasFace ? s.face : QRectF())},
        {QStringLiteral("headHeight"), round4(s.headHeight)},
        {QStringLiteral("eyeLine"), round4(s.eyeLine)},
        {QStringLiteral("centreX"), round4(s.centreX)},
        {QStringLiteral("yaw"), round4(s.yaw)},
        {QStringLiteral("missed"), s.missed},
    };
    // The tracker leaves the old landmark points in the subject when it gives up a face, so
    // hasFace decides whether they're reported, just as it does for the face rectangle.
    if (s.hasFace) {
        QJsonArray points;
        for (const QPointF &p : s.landmarks)
            points.append(QJsonArray{round4(p.x()), round4(p.y())});
        subject.insert(QStringLiteral("landmarks"), points);
    }
    return subject;
}

} // namespace

double round4(double v)
{
    // For example 0.123456 becomes 1234.56, then 1235, then 0.1235.
    return std::round(v * 10000.0) / 10000.0;
}

QJsonArray rectJson(const QRectF &rect)
{
    // The negated comparisons also catch a width or height that is NaN, which a plain test for <=
    // 0 would let through.
    if (!(rect.width() > 0.0) || !(rect.height() > 0.0))
        return {};
    return {round4(rect.x()), round4(rect.y()), round4(rect.width()), round4(rect.height())};
}

QJsonObject visionStatusJson(const Engine &engine, const VisionService *service, const AiCameraManager *manager)
{
    const VisionStatus status = service ? service->status() : VisionStatus();
    QJsonObject doc{
        {QStringLiteral("available"), service && service->state() == VisionService::Ready},
        {QStringLiteral("backend"), status.backend},
        {QStringLiteral("cpuPercent"), round4(status.cpuPercent)},
        {QStringLiteral("busyPercent"), round4(status.busyPercent)},
        {QStringLiteral("msPerFrame"), round4(status.msPerFrame)},
    };
    if (!status.error.isEmpty())
        doc.insert(QStringLiteral("error"), status.error);
    // Read once, so that the ages of all inputs refer to the same moment. It's the clock
    // submitFrames() stamps pictures with: a frameMs of 5200 read at 5320 gives an ageMs of 120.
    const qint64 now = monotonicMs();
    const QList<QUuid> registered = service ? service->inputKeys() : QList<QUuid>();
    QJsonArray inputs;
    for (const InputItem &input : engine.state().inputs) {
        // An input is left out only if it neither supports the AI camera nor is registered, so one
        // that the service still holds stays visible.
        if (!supportsAiCamera(input) && !registered.contains(input.key))
            continue;
        QJsonObject entry{
            {QStringLiteral("number"), engine.inputNumber(input.key)},
            {QStringLiteral("key"), input.key.toString(QUuid::WithoutBraces)},
            {QStringLiteral("title"), input.title},
            {QStringLiteral("aiCamera"), aiCameraJson(input, manager)},
        };
        const VisionResult result = service ? service->latestResult(input.key) : VisionResult();
        // When the latest analysis failed, the entry stays but has neither "frame" nor "subjects".
        // A successful analysis that found nobody gives an empty "subjects" list, so readers can
        // tell the two apart.
        if (result.ok) {
            entry.insert(QStringLiteral("frame"),
                         QJsonObject{{QStringLiteral("sequence"), result.sequence},
                                     {QStringLiteral("width"), result.pictureSize.width()},
                                     {QStringLiteral("height"), result.pictureSize.height()},
                                     {QStringLiteral("ageMs"), now - result.frameMs},
                                     {QStringLiteral("inferenceMs"), round4(result.inferenceMs)}});
            QJsonArray subjects;
            for (const Subject &s : result.subjects)
                subjects.append(subjectJson(s));
            entry.insert(QStringLiteral("subjects"), subjects);
        }
        inputs.append(entry);
    }
    doc.insert(QStringLiteral("inputs"), inputs);
    return doc;
}

void installVisionApi(ApiServer &server, const VisionService *service, const AiCameraManager *manager)
{
    // Weak: the API server outlives the AI camera's objects at the end of a run.
    const QPointer<const VisionService> heldService(service);
    const QPointer<const AiCameraManager> heldManager(manager);
    // A plain pointer, unlike the two above: the engine has to live for as long as the server can
    // call this handler.
    const Engine *engine = &server.engine();
    server.addPage(QStringLiteral("/api/vision"), QStringLiteral("API"),
                   [engine, heldService, heldManager](const QHttpServerRequest &) {
                       // data() gives null once the object is destroyed, and visionStatusJson()
                       // accepts null for both.
                       const QJsonDocument doc(visionStatusJson(*engine, heldService.data(), heldManager.data()));
                       return QHttpServerResponse(QByteArrayLiteral("application/json"),
                                                  doc.toJson(QJsonDocument::Compact));
                   });
}

} // namespace kelm::vision

// "/api/vision": one JSON document with the vision runtime, the vision worker's load and every
// input that runs or may run the AI camera, with its settings, its AI camera status and its latest
// analysis. It only reads: the engine's production and the service's and the manager's copies,
// never waiting for the worker. GUI thread, like every route of the API server.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QRectF>

namespace kelm {
class ApiServer;
class Engine;
} // namespace kelm

namespace kelm::vision {

class AiCameraManager;
class VisionService;

// v to 4 decimals, halves away from zero.
double round4(double v);
// [x, y, width, height] to 4 decimals; [] for an empty rectangle.
QJsonArray rectJson(const QRectF &rect);
// service and manager may be null: their keys are then left out or empty.
QJsonObject visionStatusJson(const Engine &engine, const VisionService *service, const AiCameraManager *manager);
// Behind the server's access checks of the group "API"; any method, query and body.
void installVisionApi(ApiServer &server, const VisionService *service, const AiCameraManager *manager);

} // namespace kelm::vision

// Track keeping of one input's people: each analysis's persons and faces are paired, matched to
// the tracks by overlap with their predicted boxes, smoothed and reported with stable ids and
// the framing measures of the AI camera. Coordinates are fractions of the analysed picture.
// One tracker per input, used by the vision worker thread alone.
#pragma once

#include "vision/detection.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <array>

namespace kelm::vision {

struct Subject
{
    int id = 0;
    QRectF person; // empty when last matched by a face alone
    float personScore = 0.0f;
    bool hasFace = false;
    QRectF face;
    std::array<QPointF, 5> landmarks{}; // eyes first, the nose third
    float faceScore = 0.0f;
    double headHeight = 0.0; // face height x 1.4; 0 without a face
    double eyeLine = 0.0;
    double centreX = 0.0;
    double yaw = 0.0; // -1 to 1, positive when the nose lies right of the eyes' midpoint
    int hits = 0;
    int missed = 0;

    // Head height, eye line, centre and yaw from the face, else from the person box.
    void updateMeasures();
};

// One coordinate of a constant-velocity Kalman filter.
struct KalmanAxis
{
    double value = 0.0;
    double velocity = 0.0;
    double p00 = 0.0;
    double p01 = 0.0;
    double p11 = 0.0;
    double q = 0.0; // process noise intensity
    double r = 0.0; // measurement noise variance

    void predict(double dt);
    void correct(double z);
};

struct Track
{
    int id = 0;
    KalmanAxis cx, cy, w, h;
    Subject subject;
    int hits = 0;
    int missed = 0;
    int faceMissed = 0;
};

struct TrackCandidate
{
    QRectF box;
    QRectF person;
    float personScore = 0.0f;
    bool hasFace = false;
    QRectF face;
    std::array<QPointF, 5> landmarks{};
    float faceScore = 0.0f;
    float score = 0.0f;
};

// to when from is empty, from when to is empty, else each of x, y, width and height moved by t.
QRectF lerpRect(const QRectF &from, const QRectF &to, double t);

class Tracker
{
public:
    float createScore = 0.5f;
    float minPersonScore = 0.2f;
    double strongIou = 0.25;
    double weakIou = 0.4;
    int maxMissed = 15;

    // One step, dt in seconds since the input's previous tracked picture; sorted by id.
    QList<Subject> update(const Detections &detections, double dt);

private:
    void apply(Track &track, const TrackCandidate &candidate, bool isNew);

    QList<Track> m_tracks;
    int m_nextId = 1;
};

} // namespace kelm::vision

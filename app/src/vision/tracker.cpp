/*
 * Turns the persons and faces found in one picture into subjects that keep their ids from picture
 * to picture. A step builds candidates, predicts the tracks to the new time, pairs candidates with
 * tracks by overlap, then corrects, ages, removes and starts tracks. The order matters: overlap is
 * measured against predicted boxes, and a filter is corrected only after its prediction for the
 * same step. The pairing is kept as indices into m_tracks, so tracks are removed and appended only
 * after the paired ones have been corrected.
 */
#include "vision/tracker.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kelm::vision {
namespace {

double areaOf(const QRectF &r)
{
    return r.width() * r.height();
}

// The candidates of one picture: persons with the largest face inside their head region, then
// every face left over with an estimated head-and-shoulders box.
QList<TrackCandidate> candidatesOf(const Detections &detections, float minPersonScore)
{
    QList<TrackCandidate> candidates;
    // A face goes to one person at most; persons choose in the order of the detections, so an
    // earlier one takes a shared face.
    std::vector<bool> used(size_t(detections.faces.size()), false);
    for (const Person &person : detections.persons) {
        if (person.score < minPersonScore)
            continue;
        TrackCandidate candidate;
        candidate.box = candidate.person = person.box;
        candidate.personScore = candidate.score = person.score;
        const QRectF &p = person.box;
        int best = -1;
        double bestArea = 0.0;
        for (int i = 0; i < detections.faces.size(); ++i) {
            if (used[size_t(i)])
                continue;
            const QRectF &f = detections.faces.at(i).box;
            const QPointF c = f.center();
            // The face's centre must lie in the upper half of the person box or up to a quarter
            // face height above it. With a person top of 0.2, height 0.6 and a face height of 0.1,
            // the centre's y may run from 0.175 to 0.5.
            const bool inside = c.x() >= p.left() && c.x() <= p.right() && c.y() >= p.top() - f.height() * 0.25
                                && c.y() <= p.top() + p.height() * 0.5 && f.width() <= p.width() * 0.9;
            if (inside && areaOf(f) > bestArea) {
                best = i;
                bestArea = areaOf(f);
            }
        }
        if (best >= 0) {
            const Face &face = detections.faces.at(best);
            used[size_t(best)] = true;
            candidate.hasFace = true;
            candidate.face = face.box;
            candidate.landmarks = face.landmarks;
            candidate.faceScore = face.score;
            // A sure face lifts a doubtful person: scores 0.3 and 0.8 give 0.8, enough to start a
            // track at the default createScore of 0.5.
            candidate.score = std::max(person.score, face.score);
        }
        candidates << candidate;
    }
    for (int i = 0; i < detections.faces.size(); ++i) {
        if (used[size_t(i)])
            continue;
        const Face &face = detections.faces.at(i);
        const QRectF &f = face.box;
        TrackCandidate candidate;
        // The box is centred on the face, as 0.6 + 1 + 0.6 = 2.2 widths. A face at (0.4, 0.2)
        // sized 0.1 x 0.1 gives (0.34, 0.165) sized 0.22 x 0.3. The candidate's person stays
        // empty, which tells apply() that the box is an estimate.
        candidate.box = QRectF(f.x() - f.width() * 0.6, f.y() - f.height() * 0.35, f.width() * 2.2, f.height() * 3);
        candidate.hasFace = true;
        candidate.face = f;
        candidate.landmarks = face.landmarks;
        candidate.faceScore = face.score;
        candidate.score = face.score;
        candidates << candidate;
    }
    return candidates;
}

QRectF boxOf(const Track &track)
{
    // A filter's velocity can carry a size to zero or below; the floor keeps the rectangle from
    // being empty or inverted.
    const double w = std::max(track.w.value, 0.0001);
    const double h = std::max(track.h.value, 0.0001);
    return QRectF(track.cx.value - w / 2, track.cy.value - h / 2, w, h);
}

void startAxis(KalmanAxis &axis, double z, double p00, double p11, double q, double r)
{
    // Velocity starts at zero but with the variance p11, large beside p00, so the first
    // corrections can quickly set it.
    axis = KalmanAxis{z, 0.0, p00, 0.0, p11, q, r};
}

} // namespace

void Subject::updateMeasures()
{
    if (hasFace) {
        headHeight = face.height() * 1.4;
        const QPointF &a = landmarks[0];
        const QPointF &b = landmarks[1];
        centreX = face.center().x();
        // Both eyes at exactly (0, 0) count as no landmarks, so the eye line is put at 40% of the
        // face height and yaw at 0.
        if (a.x() == 0 && a.y() == 0 && b.x() == 0 && b.y() == 0) {
            eyeLine = face.top() + face.height() * 0.4;
            yaw = 0.0;
        } else {
            eyeLine = (a.y() + b.y()) / 2;
            // A nose shifted by 0.6 of the eye distance is a full turn. Eyes at x 0.40 and 0.50
            // with the nose at 0.48 give 0.03 / 0.06 = 0.5. The floor avoids a division by zero
            // when the eyes share one x.
            const double turn = (landmarks[2].x() - (a.x() + b.x()) / 2) / std::max(0.0001, std::abs(b.x() - a.x()) * 0.6);
            yaw = std::clamp(turn, -1.0, 1.0);
        }
    } else if (!person.isEmpty()) {
        headHeight = 0.0;
        eyeLine = person.top() + person.height() * 0.06;
        centreX = person.center().x();
        yaw = 0.0;
    }
}

void KalmanAxis::predict(double dt)
{
    const double p01Before = p01;
    const double p11Before = p11;
    value += dt * velocity;
    // The covariance grows by the motion and by the noise q integrated over dt; dt = 0 changes
    // nothing. From p00 0.0001, p01 0, p11 0.2 and q 0.05, a dt of 0.1 gives p00 0.0021, p01
    // 0.0203 and p11 0.205.
    p00 += dt * (2 * p01Before + dt * p11Before) + q * dt * dt * dt / 3;
    p01 += dt * p11Before + q * dt * dt / 2;
    p11 += q * dt;
}

void KalmanAxis::correct(double z)
{
    const double s = p00 + r;
    if (s <= 0)
        return;
    // k0 is the share of the error taken into the value: p00 0.0021 with r 0.0001 gives about
    // 0.95, so the measurement dominates. k1 turns the same error into a change of velocity.
    const double k0 = p00 / s;
    const double k1 = p01 / s;
    const double y = z - value;
    // p11 below needs the p01 from before this correction, which the line for p01 overwrites.
    const double p01Before = p01;
    value += k0 * y;
    velocity += k1 * y;
    p00 = (1 - k0) * p00;
    p01 = (1 - k0) * p01Before;
    p11 = p11 - k1 * p01Before;
}

QRectF lerpRect(const QRectF &from, const QRectF &to, double t)
{
    if (from.isEmpty())
        return to;
    if (to.isEmpty())
        return from;
    return QRectF(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
                  from.width() + (to.width() - from.width()) * t, from.height() + (to.height() - from.height()) * t);
}

void Tracker::apply(Track &track, const TrackCandidate &candidate, bool isNew)
{
    const QRectF &b = candidate.box;
    if (isNew) {
        startAxis(track.cx, b.center().x(), 0.0001, 0.2, 0.05, 0.0001);
        startAxis(track.cy, b.center().y(), 0.0001, 0.2, 0.05, 0.0001);
        startAxis(track.w, b.width(), 0.0002, 0.08, 0.02, 0.0002);
        startAxis(track.h, b.height(), 0.0002, 0.08, 0.02, 0.0002);
    } else {
        track.cx.correct(b.center().x());
        track.cy.correct(b.center().y());
        track.w.correct(b.width());
        track.h.correct(b.height());
    }
    Subject &s = track.subject;
    s.id = track.id;
    if (!candidate.person.isEmpty()) {
        // 60% of the way to the new box: a left edge of 0.20 measured at 0.30 becomes 0.26. After
        // a match by face alone the old box is empty, and lerpRect() then takes the new one whole.
        s.person = isNew ? candidate.box : lerpRect(s.person, candidate.person, 0.6);
        s.personScore = candidate.personScore;
    } else if (!isNew && !s.person.isEmpty()) {
        s.person = QRectF();
    }
    if (candidate.hasFace) {
        if (!isNew && s.hasFace) {
            s.face = lerpRect(s.face, candidate.face, 0.6);
            for (size_t m = 0; m < s.landmarks.size(); ++m)
                s.landmarks[m] += (candidate.landmarks[m] - s.landmarks[m]) * 0.6;
        } else {
            s.face = candidate.face;
            s.landmarks = candidate.landmarks;
        }
        s.faceScore = candidate.faceScore;
        s.hasFace = true;
        track.faceMissed = 0;
    } else if (s.hasFace) {
        // The last face survives three matched steps without a face and goes at the fourth. Steps
        // in which the track isn't matched don't count here, as they don't reach apply().
        if (++track.faceMissed > 3) {
            s.hasFace = false;
            s.face = QRectF();
        }
    }
    s.updateMeasures();
    track.hits += 1;
    track.missed = 0;
    s.hits = track.hits;
    s.missed = 0;
}

QList<Subject> Tracker::update(const Detections &detections, double dt)
{
    const QList<TrackCandidate> candidates = candidatesOf(detections, minPersonScore);
    const double step = std::clamp(dt, 0.0, 1.0);
    QList<QRectF> predicted;
    QList<QRectF> predictedFaces;
    for (Track &track : m_tracks) {
        const QRectF before = boxOf(track);
        for (KalmanAxis *axis : {&track.cx, &track.cy, &track.w, &track.h})
            axis->predict(step);
        const QRectF after = boxOf(track);
        predicted << after;
        // Faces have no filter of their own, so the last face is shifted by as much as the
        // predicted box's centre moved.
        predictedFaces << (track.subject.hasFace ? track.subject.face.translated(after.center() - before.center())
                                                 : QRectF());
    }

    std::vector<int> assigned(size_t(candidates.size()), -1);
    std::vector<bool> matched(size_t(m_tracks.size()), false);
    struct Pair
    {
        double overlap;
        int candidate;
        int track;
    };
    // Strong candidates choose first, then weak ones compete for the tracks left over and need
    // more overlap by default (0.4 against 0.25). A weak candidate can so keep a track alive but
    // never start one.
    for (int pass = 0; pass < 2; ++pass) {
        const bool strong = pass == 0;
        const double least = strong ? strongIou : weakIou;
        std::vector<Pair> pairs;
        for (int c = 0; c < candidates.size(); ++c) {
            const TrackCandidate &candidate = candidates.at(c);
            if (assigned[size_t(c)] >= 0 || (candidate.score >= createScore) != strong)
                continue;
            for (int t = 0; t < m_tracks.size(); ++t) {
                if (matched[size_t(t)])
                    continue;
                double overlap = rectIou(predicted.at(t), candidate.box);
                // The face overlap can carry a match when the boxes differ, as when a person box
                // gives way to one estimated from the face.
                if (candidate.hasFace && !predictedFaces.at(t).isEmpty())
                    overlap = std::max(overlap, double(rectIou(predictedFaces.at(t), candidate.face)));
                if (overlap >= least)
                    pairs.push_back({overlap, c, t});
            }
        }
        // Best overlap first: with 0.7 (c0, t0), 0.6 (c1, t0) and 0.5 (c1, t1), c0 takes t0, the
        // second pair is skipped and c1 gets t1. The stable sort settles ties by candidate, then
        // track order.
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) { return a.overlap > b.overlap; });
        for (const Pair &pair : pairs) {
            if (matched[size_t(pair.track)] || assigned[size_t(pair.candidate)] >= 0)
                continue;
            assigned[size_t(pair.candidate)] = pair.track;
            matched[size_t(pair.track)] = true;
        }
    }

    for (int c = 0; c < candidates.size(); ++c) {
        if (assigned[size_t(c)] >= 0)
            apply(m_tracks[assigned[size_t(c)]], candidates.at(c), false);
    }
    // Backwards, so that a removal doesn't shift the tracks still to be visited away from their
    // entries in matched.
    for (qsizetype t = m_tracks.size() - 1; t >= 0; --t) {
        if (matched[size_t(t)])
            continue;
        Track &track = m_tracks[t];
        track.subject.missed = ++track.missed;
        if (track.missed > maxMissed)
            m_tracks.removeAt(t);
    }
    for (int c = 0; c < candidates.size(); ++c) {
        if (assigned[size_t(c)] >= 0 || candidates.at(c).score < createScore)
            continue;
        Track track;
        track.id = m_nextId++;
        apply(track, candidates.at(c), true);
        m_tracks << track;
    }

    QList<Subject> report;
    for (const Track &track : m_tracks) {
        // A track with at least three hits is still reported through five misses; a newer one
        // disappears at its first. Tracks missed for longer stay in m_tracks up to maxMissed and
        // can return with the same id.
        if (track.missed == 0 || (track.missed <= 5 && track.hits >= 3))
            report << track.subject;
    }
    std::sort(report.begin(), report.end(), [](const Subject &a, const Subject &b) { return a.id < b.id; });
    return report;
}

} // namespace kelm::vision

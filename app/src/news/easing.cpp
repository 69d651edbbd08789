/*
 * Evaluates an easing curve by bisecting for the parameter that yields x, then taking the height
 * at that parameter.
 */
#include "news/easing.h"

#include <cmath>

namespace kelm::news {
namespace {

// The end points are 0 and 1, so the first term drops out; 0.65 and 0.35 at t = 0.5 give 0.5.
double curveAt(double p1, double p2, double t)
{
    const double u = 1.0 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

} // namespace

double cubicBezier(double x1, double y1, double x2, double y2, double x)
{
    if (x <= 0.0)
        return 0.0;
    if (x >= 1.0)
        return 1.0;
    double lo = 0.0;
    double hi = 1.0;
    double t = 0.5;
    for (int i = 0; i < 48; ++i) {
        t = (hi + lo) * 0.5;
        const double at = curveAt(x1, x2, t);
        if (std::abs(at - x) < 1e-7)
            break;
        if (x > at)
            lo = t;
        else
            hi = t;
    }
    return curveAt(y1, y2, t);
}

} // namespace kelm::news

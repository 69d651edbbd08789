// The cubic-bezier curves behind the easing of every news and layout animation. Pure functions;
// any thread.
#pragma once

namespace kelm::news {

// The height of the curve (0,0) (x1,y1) (x2,y2) (1,1) at progress x, found by at most 48
// bisection steps on the curve parameter; exactly 0 for x <= 0 and 1 for x >= 1. The bisection
// needs x1 and x2 within 0..1.
double cubicBezier(double x1, double y1, double x2, double y2, double x);

} // namespace kelm::news

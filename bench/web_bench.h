// What the web benchmarks share: pages off screen on Qt Quick's software renderer, and a wait
// that keeps the event loop running.
#pragma once

#include "webview/webengine.h"

#include <QEventLoop>
#include <QTimer>

namespace webbench {

// Before QApplication exists.
inline void prepareOffscreenPages()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    kelm::web::prepareWebEngine();
}

inline void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace webbench

// The ui tests run on the offscreen platform with the two 1920 x 1080 screens of screens.json
// (its default screen is smaller than the main window), also when started by hand.
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool screensConfigured = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + VASK_UI_SCREENS);
    return true;
}();

} // namespace

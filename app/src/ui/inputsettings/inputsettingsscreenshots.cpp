/*
 * Builds a small sample production by sending named functions to the engine, then opens settings
 * windows on it and saves what they show as PNG files in one folder. Requests pass through one
 * helper, and the keys of added inputs come back through the engine's last-added field. Inputs are
 * added first, then dressed, then pictured, because each page shows the state its input has at
 * that moment. Between steps the event loop is run by hand for a fixed time, so the waits are part
 * of the sequence.
 */
#include "ui/inputsettings/inputsettingsscreenshots.h"

#include "core/engine.h"
#include "ui/inputsettings/inputsettingsdialog.h"
#include "ui/inputsettings/ndiinputdialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace kelm::ui {
namespace {

// The two-way split of the built-in layer templates, in the layer-positions format.
constexpr char kShotSplitLayers[] =
    R"([{"layer":1,"zoomX":0.5,"zoomY":0.5,"panX":-0.5,"panY":0},{"layer":2,"zoomX":0.5,"zoomY":0.5,"panX":0.5,"panY":0}])";

// Turns the event loop until the wall-clock time has passed. The 20 limits one pass in
// milliseconds, so the clock is checked again even under a steady stream of events; a slow handler
// can still overrun the total.
void shotRunEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A null key is sent as an empty string, which is how calls without an input, such as AddInput,
// are made. Other keys go as text without braces.
FunctionResult shotRun(Engine &engine, const char *function, const QUuid &input, const QString &value)
{
    return engine.executeFunction(QLatin1String(function), input.isNull() ? QString() : input.toString(QUuid::WithoutBraces),
                                  value, QString(), QString(), QString(), OriginUser);
}

// The key of the input a successful AddInput made; null when it failed.
QUuid shotAddInput(Engine &engine, const QString &description)
{
    // The key is read only after success, as the field could otherwise still name an input from an
    // earlier call.
    if (!shotRun(engine, "AddInput", QUuid(), description).ok)
        return QUuid();
    return engine.lastAddedInput;
}

} // namespace

QString writeTestCard(const QString &folder)
{
    QImage card(1280, 720, QImage::Format_RGB32);
    card.fill(QColor(30, 160, 60));
    QPainter painter(&card);
    const QColor bars[] = {QColor(192, 192, 192), QColor(192, 192, 0), QColor(0, 192, 192), QColor(0, 192, 0),
                           QColor(192, 0, 192),   QColor(192, 0, 0),   QColor(0, 0, 192)};
    // Seven bars of 115 pixels cover x 240 to 1045, the same 805 pixels as the ramp, which starts
    // at y 460 where the bars end (160 + 300).
    for (int i = 0; i < 7; ++i)
        painter.fillRect(240 + i * 115, 160, 115, 300, bars[i]);
    QLinearGradient ramp(240, 0, 1045, 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(1, Qt::white);
    painter.fillRect(240, 460, 805, 100, ramp);
    // Ends painting before the save, so no painter is still active on the image.
    painter.end();
    const QString path = QDir(folder).filePath(QStringLiteral("video_testcard.png"));
    card.save(path);
    return path;
}

void captureInputSettingsPages(Engine *engine, MediaCache *cache, const QString &folder, QWidget *mainWindow)
{
    QDir().mkpath(folder);
    const QUuid a = shotAddInput(*engine, QStringLiteral("Image|") + writeTestCard(folder));
    if (a.isNull())
        return;
    const QUuid b = shotAddInput(*engine, QStringLiteral("Colour|#c03070"));
    const QUuid c = shotAddInput(*engine, QStringLiteral("Colour|#202830"));
    // Run from top to bottom: the effect has to be added before SetInputEffect can change one of
    // its values.
    const std::pair<const char *, const char *> dressA[] = {
        {"SetCCGainR", "1.15"},         {"SetCCLiftB", "-0.05"},     {"SetCCSaturation", "0.2"},
        {"SetColourAdjust", "Saturation,20"}, {"ColourKeyAutoChroma", "2"}, {"AddInputEffect", "GaussianBlur"},
        {"SetInputEffect", "1,CropY1,0.62"}};
    for (const auto &[function, value] : dressA)
        shotRun(*engine, function, a, QLatin1String(value));
    shotRun(*engine, "AICameraOn", a, QString());
    // The two raw literals join into one JSON text, split just after the opening bracket of the
    // masks array.
    shotRun(*engine, "SourceSet", a,
            QStringLiteral(R"({"kind":"footage","provider":"한빛시청","date":"2024-03","masks":[)"
                           R"({"x":0.1,"y":0.2,"w":0.2,"h":0.3,"name":"얼굴"},{"shape":"ellipse","style":"gaussian","x":0.6,"y":0.5,"w":0.25,"h":0.3}]})"));
    shotRun(*engine, "SetLayer", c, QStringLiteral("1,") + a.toString(QUuid::WithoutBraces));
    shotRun(*engine, "SetLayer", c, QStringLiteral("2,") + b.toString(QUuid::WithoutBraces));
    shotRun(*engine, "SetLayerPositions", c, QLatin1String(kShotSplitLayers));
    // These follow the split positions because both write layer 2: the split gives it zoom 0.5,
    // and the 0.4 here has to come last to hold.
    for (const char *value : {"2,Zoom,0.4", "2,RotateZ,-8", "2,Border,True", "2,BorderThickness,24", "2,BorderRadius,60"})
        shotRun(*engine, "SetInputPosition", c, QLatin1String(value));

    // Pairs each page with the input that was dressed for it: the image for the colour, effect,
    // camera and source pages, the layered colour input for position and layers.
    const struct
    {
        QUuid input;
        QLatin1String id;
        const char *name;
    } shots[] = {{a, inputpage::colourAdjust, "colour_adjust"},
                 {a, inputpage::colourKey, "colour_key"},
                 {a, inputpage::colourCorrection, "colour_correction"},
                 {a, inputpage::effects, "effects"},
                 {c, inputpage::position, "position"},
                 {c, inputpage::layers, "layers"},
                 {a, inputpage::aiCamera, "ai_camera"},
                 {a, inputpage::newsSource, "news_source"}};
    for (const auto &page : shots) {
        openInputSettingsDialog(*engine, cache, page.input, mainWindow);
        shotRunEvents(150);
        // The opener returns nothing, so the window is looked up among the top-level widgets.
        // Every visible settings window is taken, so the close at the end of each round is what
        // leaves just one for the next.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<InputSettingsDialog *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            dialog->showPage(page.id);
            // The page needs time to lay out and the preview to draw before the grab, which copies
            // the widgets as they are now.
            shotRunEvents(400);
            dialog->grab().save(QDir(folder).filePath(QStringLiteral("input_settings_%1.png").arg(QLatin1String(page.name))));
            dialog->close();
        }
        shotRunEvents(50);
    }

    // The NDI window of a network input, here with no sender on the network.
    const QUuid ndi = shotAddInput(*engine, QStringLiteral("NDI|STUDIO (Camera 1)"));
    if (!ndi.isNull()) {
        NdiInputDialog *window = openNdiInputDialog(*engine, ndi, mainWindow);
        shotRunEvents(400);
        window->grab().save(QDir(folder).filePath(QStringLiteral("input_settings_ndi.png")));
        window->close();
        shotRunEvents(50);
    }

    // The layered input goes on program first, with a wait before the snapshot, so the picture
    // shows it and not the input before it.
    shotRun(*engine, "ActiveInput", c, QString());
    shotRunEvents(300);
    shotRun(*engine, "Snapshot", QUuid(), QDir(folder).filePath(QStringLiteral("video_program.png")));
    // Keeps events running after the request, so snapshot work still under way can finish before
    // the caller goes on.
    shotRunEvents(600);
}

} // namespace kelm::ui

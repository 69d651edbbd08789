// A monitor on a real engine, media cache and render engine whose compositor is a stand-in: on
// the CPU path it hands out fixed pictures, on the window path plain windows and it records the
// overlay images it is given. Test thread only.
#pragma once

#include "common/enginerig.h"
#include "core/coverage/overlaycoveragemodule.h"
#include "render/compositor.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "ui/monitor/monitorview.h"

#include <QWindow>
#include <memory>

namespace monitortest {

class FakeCompositor : public kelm::Compositor
{
public:
    explicit FakeCompositor(bool windows) : m_windows(windows) {}

    QString name() const override { return QStringLiteral("fake"); }
    bool continuous() const override { return false; }
    void render(const kelm::Scene &, const kelm::Scene &, quint64, qint64) override {}
    void present() override {}
    const QImage *cpuImage(bool preview) const override
    {
        if (m_windows)
            return nullptr;
        return preview ? &previewPicture : &programPicture;
    }
    QWindow *createMonitorWindow(int) override { return m_windows ? new QWindow : nullptr; }
    void setWindowImage(QWindow *, const QImage &image) override
    {
        ++imagesHanded;
        lastImage = image;
    }
    void setFrameCallback(FrameCallback) override {}
    void setThumbnailSize(QSize) override {}
    QImage inputPicture(const QUuid &) override { return QImage(); }
    quint64 thumbnailCounter() const override { return 0; }
    kelm::CompositorStats stats() const override { return kelm::CompositorStats(); }

    QImage programPicture;
    QImage previewPicture;
    int imagesHanded = 0;
    QImage lastImage;

private:
    bool m_windows;
};

// Colour inputs "Camera 1" to "Camera 3"; the monitor is made by monitor().
struct MonitorRig : kelm::testing::EngineRig
{
    std::unique_ptr<kelm::MediaCache> cache;
    std::unique_ptr<FakeCompositor> compositor;
    std::unique_ptr<kelm::RenderEngine> render;
    std::unique_ptr<kelm::ui::MonitorView> view;

    explicit MonitorRig(bool windows = false)
    {
        defaultOrigin = kelm::OriginUser;
        addModule<kelm::OverlayCoverageModule>(); // the monitors' badges and cover notices read it
        addInputs(3, QStringLiteral("Camera"));
        for (int n = 1; n <= 3; ++n)
            input(n).colour = QColor(20 * n, 40, 60);
        cache = std::make_unique<kelm::MediaCache>(*engine, QSize(1920, 1080));
        compositor = std::make_unique<FakeCompositor>(windows);
        render = std::make_unique<kelm::RenderEngine>(*engine, *cache, compositor.get(), 30.0);
    }
    ~MonitorRig() { view.reset(); } // the widget goes before the objects it watches

    kelm::ui::MonitorView &monitor(kelm::ui::MonitorView::Kind kind, QSize size)
    {
        view = std::make_unique<kelm::ui::MonitorView>(kind, *engine, *render);
        view->resize(size);
        return *view;
    }

    // Switches overlay channel on the program and lets its fade end.
    void overlayOn(int channel, int inputNumber, qint64 atMs)
    {
        call(QStringLiteral("OverlayInput%1In").arg(channel), QString::number(inputNumber));
        tickAt(atMs);
    }
};

} // namespace monitortest

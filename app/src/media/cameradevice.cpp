/*
 * Puts Qt Multimedia's camera classes behind the CameraDevice and CameraBackend interfaces and
 * picks the capture format. A backend finds a camera by name or id and opens it; the device then
 * runs a capture session whose video sink hands each valid frame, converted to an image, to the
 * one installed handler. Handler and mutex sit in a shared block, because frames come in on the
 * delivering thread while the owner may replace the handler or destroy the device.
 */
#include "media/cameradevice.h"

#include "media/devicelookup.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <cmath>
#include <mutex>

namespace kelm::media {
namespace {

class QtCameraDevice : public CameraDevice
{
public:
    explicit QtCameraDevice(const QCameraDevice &device)
        : m_camera(new QCamera(device, this)), m_sink(new QVideoSink(this)), m_handler(std::make_shared<Handler>())
    {
        m_session.setCamera(m_camera);
        m_session.setVideoSink(m_sink);
        connect(m_camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString &text) { emit errorOccurred(text); });
        // The direct connection runs the lambda on the thread that delivers the frame. It owns a
        // share of the handler block, so the mutex outlives the device if a frame is still under
        // way. The handler is called with the mutex held, so it must not call setFrameHandler or
        // destroy the device: that would lock the same mutex twice.
        connect(
            m_sink, &QVideoSink::videoFrameChanged, this,
            [handler = m_handler](const QVideoFrame &frame) {
                if (!frame.isValid())
                    return;
                std::lock_guard lock(handler->mutex);
                if (handler->call)
                    handler->call(frame.toImage());
            },
            Qt::DirectConnection);
    }

    ~QtCameraDevice() override
    {
        {
            // Taking the mutex waits for a running handler call to end; frames after that find no
            // handler and do nothing.
            std::lock_guard lock(m_handler->mutex);
            m_handler->call = nullptr;
        }
        m_camera->setActive(false);
        m_session.setVideoSink(nullptr);
        m_session.setCamera(nullptr);
    }

    QList<CameraFormat> formats() const override
    {
        QList<CameraFormat> out;
        for (const QCameraFormat &f : m_camera->cameraDevice().videoFormats())
            out << CameraFormat{f.resolution(), f.minFrameRate(), f.maxFrameRate()};
        return out;
    }

    void setFormat(const CameraFormat &format) override
    {
        // Sizes and rates must match exactly, so pass an entry of formats(). The first match wins,
        // and without one the camera keeps its format.
        for (const QCameraFormat &f : m_camera->cameraDevice().videoFormats()) {
            if (f.resolution() == format.resolution && f.maxFrameRate() == format.maxFps &&
                f.minFrameRate() == format.minFps) {
                m_camera->setCameraFormat(f);
                return;
            }
        }
    }

    void setActive(bool active) override { m_camera->setActive(active); }

    void setFrameHandler(FrameHandler handler) override
    {
        std::lock_guard lock(m_handler->mutex);
        m_handler->call = std::move(handler);
    }

private:
    // Shared with the frame connection, which runs on the delivering thread.
    struct Handler
    {
        std::mutex mutex;
        FrameHandler call;
    };

    QMediaCaptureSession m_session;
    QCamera *m_camera;
    QVideoSink *m_sink;
    std::shared_ptr<Handler> m_handler;
};

class QtCameraBackend : public CameraBackend
{
public:
    QtCameraBackend() : m_devices(new QMediaDevices(this))
    {
        connect(m_devices, &QMediaDevices::videoInputsChanged, this, &CameraBackend::videoInputsChanged);
    }

    CameraInfo find(const QString &nameOrId) const override
    {
        const QCameraDevice device = findVideoInput(nameOrId);
        if (device.isNull())
            return CameraInfo();
        return CameraInfo{QString::fromUtf8(device.id()), device.description()};
    }

    std::unique_ptr<CameraDevice> open(const CameraInfo &camera) override
    {
        // Looked up afresh by id, as the camera may have gone since find().
        const QCameraDevice device = findVideoInput(camera.id);
        if (device.isNull())
            return nullptr;
        return std::make_unique<QtCameraDevice>(device);
    }

private:
    QMediaDevices *m_devices;
};

} // namespace

std::unique_ptr<CameraBackend> makeCameraBackend()
{
    return std::make_unique<QtCameraBackend>();
}

int chooseCameraFormat(const QList<CameraFormat> &formats, QSize requested, double fps)
{
    const bool sized = requested.width() > 0 && requested.height() > 0;
    const QSize target = sized ? requested : QSize(1920, 1080);
    const double rate = fps > 0 ? fps : 60.0;
    double best = -1e9;
    int chosen = -1;
    for (int i = 0; i < formats.size(); ++i) {
        const CameraFormat &f = formats.at(i);
        double score;
        // Size outweighs rate. For 1280x720 at 30 fps, a 1280x720 format at 60 scores -300, while
        // 1920x1080 at 30 scores -1000640. With no size asked, 1920x1080 starts from 0 and other
        // sizes rank by width: 3840 gives -96160, 1280 gives -98720.
        if (f.resolution == target)
            score = 0;
        else if (sized)
            score = -(std::abs(f.resolution.width() - target.width()) + 1000000.0);
        else
            score = f.resolution.width() - 100000.0;
        score -= 10.0 * std::abs(f.maxFps - rate);
        if (f.maxFps > 61)
            score -= 1000;
        if (score > best) {
            best = score;
            chosen = i;
        }
    }
    return chosen;
}

} // namespace kelm::media

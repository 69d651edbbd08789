// The camera layer the camera source drives: the list of cameras and an opened camera with its
// formats, activation, frames and errors. Qt Multimedia's QCamera serves it here; tests put a
// fake behind the same interface. GUI thread, except the frame handler.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace kelm::media {

struct CameraFormat
{
    QSize resolution;
    double minFps = 0.0;
    double maxFps = 0.0;
};

struct CameraInfo
{
    QString id; // the device id bytes read as UTF-8 (the device node's path here)
    QString description;
    bool isNull() const { return id.isEmpty(); }
};

class CameraDevice : public QObject
{
    Q_OBJECT

public:
    // Called for every valid frame on the thread that delivers it; the picture is null when the
    // frame would not convert.
    using FrameHandler = std::function<void(const QImage &picture)>;

    using QObject::QObject;
    virtual QList<CameraFormat> formats() const = 0;
    virtual void setFormat(const CameraFormat &format) = 0;
    virtual void setActive(bool active) = 0;
    // Before the first activation; the handler is no longer called once the device is destroyed.
    virtual void setFrameHandler(FrameHandler handler) = 0;

signals:
    void errorOccurred(const QString &errorString);
};

class CameraBackend : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // By id or description: empty or "default" is the system's default camera; null when none matches.
    virtual CameraInfo find(const QString &nameOrId) const = 0;
    virtual std::unique_ptr<CameraDevice> open(const CameraInfo &camera) = 0;

signals:
    void videoInputsChanged();
};

// Qt Multimedia's cameras.
std::unique_ptr<CameraBackend> makeCameraBackend();

// The index of the format to capture in, -1 for an empty list: the requested size (any size
// when it is empty; 1920x1080 preferred), then the frame rate nearest the requested one (60 when
// none is given), formats above 61 fps marked down; the first of equal scores wins.
int chooseCameraFormat(const QList<CameraFormat> &formats, QSize requested, double fps);

} // namespace kelm::media

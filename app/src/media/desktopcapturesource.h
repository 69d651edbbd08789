// The source of a desktop capture input: one display or one application window, chosen by the
// input's capture target ("Display2", "Window:<title>"). A change of the target changes the
// input's identity, so the manager replaces the source; there is no retry of a missing window or
// display. Pictures come from a capture thread of the source's own.
#pragma once

#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QByteArray>
#include <memory>

namespace kelm::media {

class DesktopGrabber;

struct CaptureTarget
{
    bool window = false;
    QString windowTitle; // compared exactly
    int display = 1;     // counted from 1
};

// "Window:" (any letter case) and the window's title; else a display: "Display<n>" (any letter
// case) with n of 2 or more, anything else the first display.
CaptureTarget parseCaptureTarget(const QString &target);

class DesktopCaptureSource : public ExtraSource
{
    Q_OBJECT

public:
    // The screens are the application's, in device pixels; the X server is the one DISPLAY names.
    DesktopCaptureSource(const InputItem &item, const MediaContext &context, QObject *parent, double frameRate);
    ~DesktopCaptureSource() override;

private:
    void publish(const QImage &picture) const;

    std::unique_ptr<DesktopGrabber> m_grabber;
};

MediaSource *createDesktopCaptureSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media

// How the AI camera moves a PTZ camera: a continuous move of the camera configured for an input.
// Caller's thread (the AI camera manager: GUI thread).
#pragma once

#include <QString>
#include <QUuid>

namespace kelm::vision {

class PtzDriver
{
public:
    virtual ~PtzDriver() = default;
    // Speeds -1 to 1 of full speed: pan positive right, tilt positive up, zoom positive in; all
    // three 0 stop. False with the error filled when the camera cannot be moved.
    virtual bool move(const QUuid &key, double pan, double tilt, double zoom, QString *error) = 0;
};

} // namespace kelm::vision

// UVC camera control through V4L2: the camera's /dev/video* node and its absolute pan, tilt,
// zoom and focus controls (with focus automatic where the camera offers it).
#include "control/uvcdevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kelm::control {
namespace {

// get and set look up their control here, while open names the same ids itself when it reads the
// ranges, so the two places must stay in step.
quint32 v4l2ControlId(int axis)
{
    switch (axis) {
    case UvcDevice::Tilt: return V4L2_CID_TILT_ABSOLUTE;
    case UvcDevice::Zoom: return V4L2_CID_ZOOM_ABSOLUTE;
    case UvcDevice::Focus: return V4L2_CID_FOCUS_ABSOLUTE;
    default: return V4L2_CID_PAN_ABSOLUTE;
    }
}

// Repeats a call that a signal interrupted. Other failures return at once, with errno as the
// driver set it.
int v4l2Ioctl(int fd, unsigned long request, void *arg)
{
    int r;
    do {
        r = ::ioctl(fd, request, arg);
    } while (r < 0 && errno == EINTR);
    return r;
}

// A failed query gives an empty name. openByName cannot match it, because open hands on non-empty
// names only.
QString v4l2CardName(int fd)
{
    v4l2_capability caps{};
    if (v4l2Ioctl(fd, VIDIOC_QUERYCAP, &caps) < 0)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char *>(caps.card)).trimmed();
}

// Owns one descriptor, -1 while closed. The ranges are a snapshot taken by open, whereas current
// values are asked from the driver on each get.
class V4l2Uvc final : public UvcDevice
{
public:
    ~V4l2Uvc() override { closeDevice(); }

    bool open(const QString &devicePath, const QString &friendlyName, QString *error) override
    {
        // Opening again first lets go of the previous camera, so that its descriptor does not leak
        // and its ranges do not linger.
        closeDevice();
        m_ranges = UvcRanges();
        if (videoNodes().isEmpty()) {
            fail(error, QT_TRANSLATE_NOOP("UvcPtz", "카메라 장치를 찾을 수 없습니다"));
            return false;
        }
        int fd = openNode(devicePath);
        // The name is tried only when the path did not open. A node that opens but has no usable
        // controls is turned down by the range check below instead.
        if (fd < 0 && !friendlyName.isEmpty())
            fd = openByName(friendlyName);
        if (fd < 0) {
            fail(error, QT_TRANSLATE_NOOP("UvcPtz", "이 카메라에는 UVC 카메라 제어(팬·틸트·줌)가 없습니다"));
            return false;
        }
        // Stored before the ranges are read, since readRange queries through m_fd.
        m_fd = fd;
        m_ranges.pan = readRange(V4L2_CID_PAN_ABSOLUTE);
        m_ranges.tilt = readRange(V4L2_CID_TILT_ABSOLUTE);
        m_ranges.zoom = readRange(V4L2_CID_ZOOM_ABSOLUTE);
        m_ranges.focus = readRange(V4L2_CID_FOCUS_ABSOLUTE);
        // Has to follow the focus range: readRange returns a whole new UvcRange with autoSupported
        // false, which would wipe the flag.
        v4l2_queryctrl autoFocus{};
        autoFocus.id = V4L2_CID_FOCUS_AUTO;
        m_ranges.focus.autoSupported = v4l2Ioctl(m_fd, VIDIOC_QUERYCTRL, &autoFocus) == 0
                                       && !(autoFocus.flags & V4L2_CTRL_FLAG_DISABLED);
        // One usable axis of the three is enough; a camera that offers focus alone is refused.
        if (!m_ranges.pan.usable() && !m_ranges.tilt.usable() && !m_ranges.zoom.usable()) {
            fail(error, QT_TRANSLATE_NOOP("UvcPtz", "이 카메라는 팬·틸트·줌을 지원하지 않습니다"));
            closeDevice();
            return false;
        }
        return true;
    }

    UvcRanges ranges() const override { return m_ranges; }

    // On failure *value keeps what the caller put there.
    bool get(int axis, long *value) override
    {
        if (m_fd < 0)
            return false;
        v4l2_control control{};
        control.id = v4l2ControlId(axis);
        if (v4l2Ioctl(m_fd, VIDIOC_G_CTRL, &control) < 0)
            return false;
        *value = control.value;
        return true;
    }

    bool set(int axis, long value) override
    {
        if (m_fd < 0)
            return false;
        v4l2_control control{};
        control.id = v4l2ControlId(axis);
        // The control field has 32 bits but long may have 64: 3000000000 becomes 2147483647 here
        // instead of wrapping to a negative value.
        control.value = qint32(qBound(long(INT32_MIN), value, long(INT32_MAX)));
        return v4l2Ioctl(m_fd, VIDIOC_S_CTRL, &control) == 0;
    }

    bool setAuto(int axis, bool on) override
    {
        // V4L2 has an automatic switch for focus only among these axes.
        if (m_fd < 0 || axis != Focus || !m_ranges.focus.autoSupported)
            return false;
        v4l2_control control{};
        control.id = V4L2_CID_FOCUS_AUTO;
        control.value = on ? 1 : 0;
        return v4l2Ioctl(m_fd, VIDIOC_S_CTRL, &control) == 0;
    }

private:
    // text is the untranslated source marked at the call, so the context has to be "UvcPtz" in
    // both places. error may be null.
    static void fail(QString *error, const char *text)
    {
        if (error)
            *error = QCoreApplication::translate("UvcPtz", text);
    }

    // Only video device nodes: a device id naming anything else is not opened.
    static int openNode(const QString &path)
    {
        if (!path.startsWith(QLatin1String("/dev/video")))
            return -1;
        // O_CLOEXEC keeps the descriptor out of programs started later. V4L2 allows several opens
        // of one node, so controls can be set while another descriptor streams.
        return ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }

    // The system's video device nodes, "video0" first.
    static QStringList videoNodes()
    {
        // Device nodes are not regular files, hence QDir::System. The order is by text: "video10"
        // comes before "video2".
        return QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System, QDir::Name);
    }

    // Returns an open descriptor that the caller then owns; those of other cameras are closed on
    // the way. Of two cameras with the same name, the first in node order wins.
    static int openByName(const QString &name)
    {
        for (const QString &node : videoNodes()) {
            const int fd = openNode(QStringLiteral("/dev/") + node);
            if (fd < 0)
                continue;
            if (v4l2CardName(fd).compare(name, Qt::CaseInsensitive) == 0)
                return fd;
            ::close(fd);
        }
        return -1;
    }

    // A missing or disabled control gives the default range 0..0, which usable() rejects, so
    // callers need no separate error.
    UvcRange readRange(quint32 id) const
    {
        v4l2_queryctrl query{};
        query.id = id;
        UvcRange range;
        if (v4l2Ioctl(m_fd, VIDIOC_QUERYCTRL, &query) < 0 || (query.flags & V4L2_CTRL_FLAG_DISABLED))
            return range;
        range.min = query.minimum;
        range.max = query.maximum;
        // stepFor divides by the step, so a reported 0 must not get through.
        range.step = qMax<long>(1, query.step);
        range.defaultValue = query.default_value;
        return range;
    }

    void closeDevice()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        // Marks the descriptor as gone, so that a later open or the destructor does not close it
        // twice.
        m_fd = -1;
    }

    int m_fd = -1;
    UvcRanges m_ranges;
};

} // namespace

// The result is a whole number of device steps. On 0..100 with step 1, speed 1 gives 400 * 100 /
// 10000 = 4, while speed 0 gives 0.25, which rounds to 0 and is raised to one step.
long UvcRange::stepFor(double speed) const
{
    if (!usable())
        return 0;
    // NaN and infinity count as speed 0, the slowest movement.
    const double s = std::isfinite(speed) ? qBound(0.0, speed, 1.0) : 0.0;
    // In ten-thousandths, so that a step that lies exactly halfway (speed 0.5 on 0..10000: 212.5)
    // rounds up as it should instead of falling just short in binary fractions.
    const long n = std::lround((s * 375.0 + 25.0) * double(max - min) / (double(step) * 10000.0));
    return step * qMax<long>(n, 1);
}

long UvcRange::homeValue() const
{
    if (!usable())
        return 0;
    if (defaultValue >= min && defaultValue <= max)
        return defaultValue;
    // For -100..200 with a default of 500 this gives -100 + 150 = 50.
    return min + (max - min) / 2;
}

// Never null here: no device is touched until open, which reports a missing camera.
std::unique_ptr<UvcDevice> createUvcDevice()
{
    return std::make_unique<V4l2Uvc>();
}

} // namespace kelm::control

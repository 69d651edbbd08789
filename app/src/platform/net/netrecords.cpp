/*
 * Turns an adapter's stored state into a health value and a short label, and supplies the clock
 * for its times. AdapterInfo::health and statusText both check presence first, then link status,
 * then address, then recent error growth, and the first problem found decides. The two orders must
 * stay alike, or an adapter's label and health would disagree.
 */
#include "platform/net/netrecords.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace kelm::platform::net {

namespace {

// The stamp starts at -1 for never, which the first test rules out. The hold includes its end:
// growth at 12000 still counts at 17000 but not at 17001.
bool errorGrowthRecent(const AdapterInfo &adapter, qint64 now)
{
    return adapter.lastErrorGrowthMs > 0 && now - adapter.lastErrorGrowthMs <= kErrorGrowthHoldMs;
}

} // namespace

qint64 monotonicMs()
{
    // The static is initialised once even if several threads make the first call together.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed() + 1;
}

bool hasUsableAddress(const AdapterInfo &adapter)
{
    for (const QString &address : adapter.ipv4) {
        if (!address.isEmpty() && !address.startsWith(QLatin1String("169.254.")) && address != QLatin1String("0.0.0.0"))
            return true;
    }
    for (const QString &address : adapter.ipv6) {
        // fe80::/10 spans fe80 to febf, hence the four prefixes; lower case is needed because
        // startsWith compares case-sensitively here.
        const QString lower = address.toLower();
        if (!lower.isEmpty() && !lower.startsWith(QLatin1String("fe8")) && !lower.startsWith(QLatin1String("fe9"))
            && !lower.startsWith(QLatin1String("fea")) && !lower.startsWith(QLatin1String("feb")))
            return true;
    }
    return false;
}

int AdapterInfo::health(qint64 now) const
{
    if (!present)
        return HealthDown;
    if (status == Disabled)
        return HealthDisabled;
    if (status == Down)
        return HealthDown;
    if (!hasUsableAddress(*this) || errorGrowthRecent(*this, now))
        return Warning;
    return Good;
}

QString statusText(const AdapterInfo &adapter, qint64 now)
{
    if (!adapter.present)
        return QCoreApplication::translate("QObject", "장치 분리됨");
    if (adapter.status == Disabled)
        return adapter.radioOff ? QCoreApplication::translate("QObject", "Wi-Fi 꺼짐")
                                : QCoreApplication::translate("QObject", "사용 안 함");
    if (adapter.status == Down)
        return adapter.kind == Wired ? QCoreApplication::translate("QObject", "케이블 빠짐")
                                     : QCoreApplication::translate("QObject", "연결 안 됨");
    if (!hasUsableAddress(adapter))
        return QCoreApplication::translate("QObject", "주소 없음");
    return errorGrowthRecent(adapter, now) ? QCoreApplication::translate("QObject", "오류")
                                           : QCoreApplication::translate("QObject", "연결됨");
}

} // namespace kelm::platform::net

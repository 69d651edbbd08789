#include "platform/systemerrors.h"

#include <QHash>
#include <QMutex>
#include <cstring>

namespace kelm::platform {
namespace {

constexpr int kLastErrno = 134; // beyond every errno value of Linux

} // namespace

QString systemErrorText(int code)
{
    if (code <= 0)
        return QString();
    const char *text = strerrordesc_np(code);
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

int errorCodeForText(const QString &text, const QList<int> &candidates)
{
    if (text.isEmpty())
        return 0;
    for (int code : candidates) {
        if (systemErrorText(code) == text)
            return code;
    }
    return 0;
}

int searchErrorCodeForText(const QString &text)
{
    static QMutex mutex;
    static QHash<QString, int> cache;
    {
        QMutexLocker lock(&mutex);
        const auto known = cache.constFind(text);
        if (known != cache.cend())
            return known.value();
    }
    int found = 0;
    for (int code = 1; code <= kLastErrno && !text.isEmpty(); ++code) {
        if (systemErrorText(code) == text) {
            found = code;
            break;
        }
    }
    QMutexLocker lock(&mutex);
    cache.insert(text, found);
    return found;
}

} // namespace kelm::platform

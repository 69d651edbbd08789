#include "platform/systemerrors.h"

#include <QHash>
#include <QMutex>
#include <cstring>

namespace kelm::platform {
namespace {

constexpr int kLastErrno = 134; // beyond every errno value of Linux

// The C library's text in the language of the program's locale, which is what device errors
// arrive in; empty when the code has no text.
QString localizedText(int code)
{
    char buffer[256] = {};
    // The GNU strerror_r returns its text, which need not be the buffer.
    const char *text = strerror_r(code, buffer, sizeof buffer);
    return text ? QString::fromLocal8Bit(text).trimmed() : QString();
}

// Whether the text is the code's description, in English or in the locale's language.
bool textIsCode(const QString &text, int code)
{
    const QString english = systemErrorText(code);
    if (english.isEmpty())
        return false;
    return text == english || text == localizedText(code);
}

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
        if (textIsCode(text, code))
            return code;
    }
    return 0;
}

int searchErrorCodeForText(const QString &text)
{
    if (text.isEmpty())
        return 0;
    static QMutex mutex;
    static QHash<QString, int> cache;
    {
        QMutexLocker lock(&mutex);
        const auto known = cache.constFind(text);
        if (known != cache.cend())
            return known.value();
    }
    int found = 0;
    for (int code = 1; code <= kLastErrno; ++code) {
        if (textIsCode(text, code)) {
            found = code;
            break;
        }
    }
    QMutexLocker lock(&mutex);
    cache.insert(text, found);
    return found;
}

} // namespace kelm::platform

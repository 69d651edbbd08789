#include "platform/threadguard.h"

namespace kelm::platform {

void logThreadException(const QLoggingCategory &category, const char *name, const char *what) noexcept
{
    try {
        qCWarning(category).noquote() << "Thread" << name << "stopped its work after an exception:"
                                      << (what ? what : "(not a std::exception)");
    } catch (...) {
        // Nothing is left to tell it with.
    }
}

} // namespace kelm::platform

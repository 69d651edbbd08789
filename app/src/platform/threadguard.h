// The outermost body of every thread and pool task the program starts: an exception that would
// end the process there is logged with the thread's name and goes no further. Any thread.
#pragma once

#include <QLoggingCategory>
#include <cxxabi.h>
#include <exception>
#include <type_traits>
#include <utility>

namespace kelm::platform {

// Warns through `category` that the thread `name` lost its work to an exception (`what`, or
// null for one that is no std::exception). Never throws.
void logThreadException(const QLoggingCategory &category, const char *name, const char *what) noexcept;

// Runs fn() on the calling thread. An exception it throws is logged and swallowed; a fn with a
// result then gives a value-initialised one. A thread's cancellation still unwinds.
template <typename Fn>
std::invoke_result_t<Fn &> runGuarded(const QLoggingCategory &category, const char *name, Fn &&fn)
{
    try {
        return fn();
    } catch (abi::__forced_unwind &) {
        throw;
    } catch (const std::exception &e) {
        logThreadException(category, name, e.what());
    } catch (...) {
        logThreadException(category, name, nullptr);
    }
    if constexpr (!std::is_void_v<std::invoke_result_t<Fn &>>)
        return std::invoke_result_t<Fn &>{};
}

// fn as the body of a thread or pool task: the callable runs it through runGuarded. The category
// is a logging category's static object and `name` a literal, so both outlive the thread.
template <typename Fn>
auto guarded(const QLoggingCategory &category, const char *name, Fn fn)
{
    return [&category, name, fn = std::move(fn)]() mutable { return runGuarded(category, name, fn); };
}

} // namespace kelm::platform

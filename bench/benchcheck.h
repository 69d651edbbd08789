// What a benchmark does when what it times did not do its work: it stops with a message on
// standard error and exit code 1, before any figure is printed, so no figure ever stands for a
// failed call.
#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace benchcheck {

[[noreturn]] inline void fail(const QString &what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "benchmark stopped: %s\n", qPrintable(what));
    std::exit(1);
}

inline void require(bool done, const QString &what)
{
    if (!done)
        fail(what);
}

// A call's answer (a kelm::FunctionResult), which must be a success. Templates keep this header
// free of the engine's, so a benchmark that starts the program links no area.
template <typename Result>
const Result &requireOk(const Result &result, const QString &call)
{
    if (!result.ok)
        fail(call + QStringLiteral(" failed: ") + result.message);
    return result;
}

// The function must be registered: a missing one answers every call with the same failure.
template <typename Engine>
void requireFunction(const Engine &engine, const QString &name)
{
    if (!engine.functions().find(name))
        fail(QStringLiteral("the engine has no function %1").arg(name));
}

} // namespace benchcheck

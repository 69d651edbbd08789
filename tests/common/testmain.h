// Lets one test executable per area hold many QtTest classes: each class registers itself
// with VASK_TEST_CLASS(Class) in its own .cpp, and the shared main runs them all.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace vasktest {

using Factory = std::function<std::unique_ptr<QObject>()>;
int registerClass(const char *name, Factory factory);
// Runs once the application object exists, before the first class: what the program's own
// start would have installed for every class of an area.
int registerSetup(std::function<void()> setup);

} // namespace vasktest

#define VASK_TEST_CLASS(Class)                                                        \
    namespace {                                                                       \
    [[maybe_unused]] const int registered_##Class = vasktest::registerClass(          \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });                  \
    }

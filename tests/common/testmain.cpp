#include "common/testmain.h"

#include <QApplication>
#include <QTest>
#include <QtTest/private/qtestresult_p.h>
#include <cstdio>
#include <map>
#include <string>

namespace vasktest {
namespace {

std::map<std::string, Factory> &classes()
{
    static std::map<std::string, Factory> all;
    return all;
}

} // namespace

int registerClass(const char *name, Factory factory)
{
    classes().emplace(name, std::move(factory));
    return 0;
}

} // namespace vasktest

// Usage: tst_<area> [ClassName] [QtTest arguments...]
// Without a class name every registered class runs.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString only;
    if (args.size() > 1 && !args.at(1).startsWith('-')) {
        only = args.takeAt(1);
        if (!vasktest::classes().count(only.toStdString())) {
            std::fprintf(stderr, "unknown test class %s\n", qPrintable(only));
            return 2;
        }
    }
    int failures = 0;
    for (auto &[name, factory] : vasktest::classes()) {
        if (!only.isEmpty() && only != QString::fromStdString(name))
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), args);
        // A class that skips in initTestCase leaves QtTest's skip flag set, and every later class
        // would then run nothing and pass: clear it for the next class.
        QTestResult::setSkipCurrentTest(false);
    }
    return failures == 0 ? 0 : 1;
}

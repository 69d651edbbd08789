#include "common/testmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtTest/private/qtestresult_p.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace vasktest {
namespace {

std::map<std::string, Factory> &classes()
{
    static std::map<std::string, Factory> all;
    return all;
}

std::vector<std::function<void()>> &setups()
{
    static std::vector<std::function<void()>> all;
    return all;
}

// HOME and the XDG folders of this run in a fresh temporary folder, removed at the end: no test
// reads or writes the real home, and programs running side by side never share one.
class TestHome
{
public:
    TestHome()
    {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/vask-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("vask test: cannot make the temporary home");
            std::exit(2);
        }
        m_path = pattern;
        ::setenv("HOME", m_path.constData(), 1);
        const std::pair<const char *, const char *> folders[] = {{"XDG_CONFIG_HOME", "/config"},
                                                                 {"XDG_DATA_HOME", "/data"},
                                                                 {"XDG_CACHE_HOME", "/cache"},
                                                                 {"XDG_STATE_HOME", "/state"},
                                                                 {"XDG_RUNTIME_DIR", "/runtime"}};
        for (const auto &[name, sub] : folders) {
            const QByteArray folder = m_path + sub;
            // 0700 throughout: Qt refuses a runtime folder that others can enter.
            ::mkdir(folder.constData(), 0700);
            ::setenv(name, folder.constData(), 1);
        }
    }

    ~TestHome()
    {
        if (!m_path.isEmpty())
            QDir(QFile::decodeName(m_path)).removeRecursively();
    }

    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    QByteArray m_path;
};

// "--shard k/n": the classes whose place in name order is k-1 modulo n.
bool parseShard(const char *text, int &index, int &count)
{
    return std::sscanf(text, "%d/%d", &index, &count) == 2 && count > 0 && index >= 1 && index <= count;
}

} // namespace

int registerClass(const char *name, Factory factory)
{
    classes().emplace(name, std::move(factory));
    return 0;
}

int registerSetup(std::function<void()> setup)
{
    setups().push_back(std::move(setup));
    return 0;
}

} // namespace vasktest

// Usage: tst_<area> [ClassName[,ClassName...]] [--shard k/n] [QtTest arguments...]
//        tst_<area> --list-classes
// Without a class name every registered class runs (those of shard k of n with --shard).
int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "--list-classes") {
        for (const auto &entry : vasktest::classes())
            std::printf("%s\n", entry.first.c_str());
        return 0;
    }
    std::set<std::string> only;
    int shard = 1, shards = 1;
    // The class list and the shard are ours; the rest goes to QtTest.
    std::vector<char *> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i == 1 && !arg.empty() && arg[0] != '-') {
            for (const QString &name : QString::fromStdString(arg).split(',', Qt::SkipEmptyParts)) {
                if (!vasktest::classes().count(name.toStdString())) {
                    std::fprintf(stderr, "unknown test class %s\n", qPrintable(name));
                    return 2;
                }
                only.insert(name.toStdString());
            }
        } else if (arg == "--shard" && i + 1 < argc) {
            if (!vasktest::parseShard(argv[++i], shard, shards)) {
                std::fprintf(stderr, "--shard wants k/n with 1 <= k <= n, not %s\n", argv[i]);
                return 2;
            }
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = int(rest.size());
    rest.push_back(nullptr);

    vasktest::TestHome home;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    int failures = 0;
    {
        QApplication app(restCount, rest.data());
        const QStringList args = app.arguments();
        for (const std::function<void()> &setup : vasktest::setups())
            setup();
        int place = 0;
        for (auto &[name, factory] : vasktest::classes()) {
            const bool inShard = place++ % shards == shard - 1;
            if (only.empty() ? !inShard : !only.count(name))
                continue;
            std::unique_ptr<QObject> test = factory();
            failures += QTest::qExec(test.get(), args);
            // A class that skips in initTestCase leaves QtTest's skip flag set, and every later
            // class would then run nothing and pass: clear it for the next class.
            QTestResult::setSkipCurrentTest(false);
        }
    }
    return failures == 0 ? 0 : 1;
}

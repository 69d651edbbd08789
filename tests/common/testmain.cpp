#include "common/testmain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QtTest/private/qtestresult_p.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

bool parseShard(const char *text, int &index, int &count)
{
    return std::sscanf(text, "%d/%d", &index, &count) == 2 && count > 0 && index >= 1 && index <= count;
}

// "<class> <seconds>" lines of a costs file; "#" starts a comment. A missing file gives none.
std::map<std::string, double> readCosts(const char *path)
{
    std::map<std::string, double> costs;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        char name[256];
        double seconds = 0;
        if (std::sscanf(line.c_str(), "%255s %lf", name, &seconds) == 2 && seconds >= 0)
            costs[name] = seconds;
    }
    return costs;
}

// "--shard k/n": the classes packed into n shards of about equal cost, largest first, each into
// the lightest shard so far. A class without a measured cost (a new one) weighs the median, so it
// still lands in some shard; without any costs the classes go round in name order.
std::set<std::string> shardClasses(const std::map<std::string, double> &costs, int shard, int shards)
{
    std::vector<double> known;
    for (const auto &entry : classes()) {
        if (const auto it = costs.find(entry.first); it != costs.end())
            known.push_back(it->second);
    }
    double median = 1;
    if (!known.empty()) {
        std::sort(known.begin(), known.end());
        median = known.size() % 2 ? known[known.size() / 2]
                                  : (known[known.size() / 2 - 1] + known[known.size() / 2]) / 2;
    }
    std::vector<std::pair<double, std::string>> weighed;
    for (const auto &entry : classes()) {
        const auto it = costs.find(entry.first);
        weighed.emplace_back(it != costs.end() ? it->second : median, entry.first);
    }
    // Heaviest first; equal weights keep name order, so that every shard agrees on the packing.
    std::stable_sort(weighed.begin(), weighed.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<double> load(size_t(shards), 0.0);
    std::set<std::string> mine;
    for (const auto &[weight, name] : weighed) {
        const size_t lightest = size_t(std::min_element(load.begin(), load.end()) - load.begin());
        load[lightest] += weight;
        if (int(lightest) == shard - 1)
            mine.insert(name);
    }
    return mine;
}

// With VASK_CLASS_TIMES set, each class run appends "<class> <seconds>" to that file, which
// tools/measure-test-costs turns into the costs the shards are packed by.
void noteClassTime(const std::string &name, qint64 ms)
{
    const QByteArray path = qgetenv("VASK_CLASS_TIMES");
    if (path.isEmpty())
        return;
    if (std::FILE *out = std::fopen(path.constData(), "a")) {
        std::fprintf(out, "%s %.1f\n", name.c_str(), double(ms) / 1000.0);
        std::fclose(out);
    }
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

// Usage: tst_<area> [ClassName[,ClassName...]] [--shard k/n [--costs FILE]] [QtTest arguments...]
//        tst_<area> --list-classes [--shard k/n [--costs FILE]]
// Without a class name every registered class runs (those of shard k of n with --shard, packed
// by the seconds per class of FILE); --list-classes names them instead.
int main(int argc, char **argv)
{
    bool listOnly = false;
    std::set<std::string> only;
    int shard = 1, shards = 1;
    const char *costsFile = nullptr;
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
        } else if (arg == "--costs" && i + 1 < argc) {
            costsFile = argv[++i];
        } else if (arg == "--list-classes") {
            listOnly = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    const std::set<std::string> inShard = vasktest::shardClasses(
        costsFile ? vasktest::readCosts(costsFile) : std::map<std::string, double>(), shard, shards);
    if (listOnly) {
        for (const std::string &name : inShard)
            std::printf("%s\n", name.c_str());
        return 0;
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
        for (auto &[name, factory] : vasktest::classes()) {
            if (only.empty() ? !inShard.count(name) : !only.count(name))
                continue;
            QElapsedTimer timer;
            timer.start();
            std::unique_ptr<QObject> test = factory();
            failures += QTest::qExec(test.get(), args);
            test.reset();
            vasktest::noteClassTime(name, timer.elapsed());
            // A class that skips in initTestCase leaves QtTest's skip flag set, and every later
            // class would then run nothing and pass: clear it for the next class.
            QTestResult::setSkipCurrentTest(false);
        }
    }
    return failures == 0 ? 0 : 1;
}

// Feeds files to the fuzz targets without libFuzzer: the seed corpus as a test under the
// sanitizers, and a finding replayed by hand.
//   vask_fuzz_replay <corpus folder>        every file of <corpus>/<target>/ through its target
//   vask_fuzz_replay <target> <file>...     the given files through one target
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

// Each target's entry point, renamed by the build from LLVMFuzzerTestOneInput.
#define VASK_FUZZ_TARGETS(X) X(preset) X(callquery) X(tcpline) X(xpath) X(addinput) X(replaysession) X(commentqueue) X(datatables)

#define VASK_FUZZ_DECLARE(name) extern "C" int vaskFuzz_##name(const uint8_t *data, size_t size);
VASK_FUZZ_TARGETS(VASK_FUZZ_DECLARE)

namespace {

struct Target
{
    const char *name;
    int (*run)(const uint8_t *, size_t);
};

#define VASK_FUZZ_ENTRY(name) {#name, vaskFuzz_##name},
const Target targets[] = {VASK_FUZZ_TARGETS(VASK_FUZZ_ENTRY)};

bool feed(const Target &target, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", target.name, qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A copy of exactly the input's size, so that a read past its end is an overflow ASan sees.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size_t(bytes.size())]);
    std::memcpy(copy.get(), bytes.constData(), size_t(bytes.size()));
    target.run(copy.get(), size_t(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> | <target> <file>...\n", argv[0]);
        return 2;
    }
    if (argc == 2) {
        int failures = 0;
        for (const Target &target : targets) {
            const QDir folder(QFile::decodeName(argv[1]) + QLatin1Char('/') + QLatin1String(target.name));
            const QStringList names = folder.entryList(QDir::Files, QDir::Name);
            if (names.isEmpty()) {
                std::fprintf(stderr, "%s: no seeds in %s\n", target.name, qPrintable(folder.path()));
                ++failures;
            }
            for (const QString &name : names)
                failures += feed(target, folder.filePath(name)) ? 0 : 1;
            std::printf("%s: %lld inputs\n", target.name, qlonglong(names.size()));
        }
        return failures == 0 ? 0 : 1;
    }
    for (const Target &target : targets) {
        if (std::strcmp(target.name, argv[1]) != 0)
            continue;
        int failures = 0;
        for (int i = 2; i < argc; ++i)
            failures += feed(target, QFile::decodeName(argv[i])) ? 0 : 1;
        return failures == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "unknown target %s\n", argv[1]);
    return 2;
}

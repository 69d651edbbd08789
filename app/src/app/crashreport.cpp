/*
 * Writes a crash report and a log line when the process receives a fatal signal, then lets that
 * signal end it. Installation does the work that needs Qt or the heap beforehand: it encodes the
 * paths and banner into static buffers, notes the UTC offset, warms up the unwinder and only then
 * hooks the signals. The handler lets one thread through, builds its texts in fixed stack buffers
 * and uses plain file descriptors, because the crash may have left the heap or a lock unusable. A
 * test hook can trigger such a crash on purpose.
 */
#include "app/crashreport.h"

#include "app/applog.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace kelm::platform::log {
namespace {

constexpr std::size_t kCrashPathCapacity = 1024;
constexpr std::size_t kCrashReportNameRoom = 40; // "/VASK-yyyyMMdd-HHmmss.crash" and the terminator

// Filled once at install, read only by the filter; zero-terminated.
char crashFolderBuffer[kCrashPathCapacity];
char crashLogBuffer[kCrashPathCapacity];
// Even a full banner of 1023 bytes fits the report head: with the 18-byte title it leaves 159 of
// CrashText's 1200 bytes for the lines after it.
char crashBannerBuffer[1024];
alignas(16) char crashAltStack[64 * 1024];

// Seconds east of UTC, for example 32400 for UTC+9; until it is set, crash times are in UTC.
std::atomic<long> crashUtcOffsetSeconds{0};
// 0 while no thread has crashed. It is never reset, because the thread that claims it ends the
// process.
std::atomic<pid_t> crashingThreadId{0};

struct CrashSignal
{
    int number;
    const char *name;
};

// Drives both the installation and the name lookup, so a signal added here is hooked and named at
// once.
const CrashSignal kCrashSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};

const char *crashSignalName(int number)
{
    for (const CrashSignal &signal : kCrashSignals) {
        if (signal.number == number)
            return signal.name;
    }
    return "?";
}

// Calendar values as printed: month and day count from 1 and the year is complete, unlike struct
// tm.
struct CrashLocalTime
{
    unsigned year, month, day, hour, minute, second, millisecond;
};

// A line built on the stack without allocation or locale, as a signal handler must.
struct CrashText
{
    // Not zero-terminated: length marks the end, and text beyond the capacity is dropped.
    char bytes[1200];
    std::size_t length = 0;

    void add(const char *text)
    {
        while (*text && length < sizeof bytes)
            bytes[length++] = *text++;
    }
    // Collects the digits from the lowest up, pads with zeros to the width, then copies them
    // backwards: 7 in base 10 with width 2 is stored as "7", "0" and comes out as "07". The width
    // is a minimum, so longer numbers stay whole; 24 places hold the 20 decimal digits of the
    // largest 64-bit value. The base may be at most 16.
    void addNumber(unsigned long long value, unsigned base, int width)
    {
        static const char digits[] = "0123456789ABCDEF";
        char reversed[24];
        int count = 0;
        // The test comes last so that 0 still yields one digit.
        do {
            reversed[count++] = digits[value % base];
            value /= base;
        } while (value && count < 24);
        while (count < width && count < 24)
            reversed[count++] = '0';
        while (count > 0 && length < sizeof bytes)
            bytes[length++] = reversed[--count];
    }
    void addDecimal(unsigned long long value, int width = 1) { addNumber(value, 10, width); }
    void addHex(unsigned long long value, int width) { addNumber(value, 16, width); }
    // "yyyy-MM-dd HH:mm:ss.zzz"
    void addTime(const CrashLocalTime &t)
    {
        const struct { unsigned value; int width; const char *after; } parts[] = {
            {t.year, 4, "-"}, {t.month, 2, "-"}, {t.day, 2, " "}, {t.hour, 2, ":"},
            {t.minute, 2, ":"}, {t.second, 2, "."}, {t.millisecond, 3, ""},
        };
        for (const auto &part : parts) {
            addDecimal(part.value, part.width);
            add(part.after);
        }
    }
    // "yyyyMMdd-HHmmss"
    void addNameTime(const CrashLocalTime &t)
    {
        const struct { unsigned value; int width; const char *after; } parts[] = {
            {t.year, 4, ""}, {t.month, 2, ""}, {t.day, 2, "-"}, {t.hour, 2, ""}, {t.minute, 2, ""}, {t.second, 2, ""},
        };
        for (const auto &part : parts) {
            addDecimal(part.value, part.width);
            add(part.after);
        }
    }
    // One write may take only part of the text, so it continues from where the last one stopped.
    // An interrupted call is repeated; an error or a write of nothing gives false instead of
    // looping forever.
    bool writeTo(int fd) const
    {
        std::size_t done = 0;
        while (done < length) {
            const ssize_t n = ::write(fd, bytes + done, length - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += std::size_t(n);
        }
        return true;
    }
};

// Local time from the clock and the remembered offset; localtime_r may lock, so the civil date
// is computed here (days since 1970-01-01 to year, month, day).
CrashLocalTime crashLocalTimeNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const long long local = static_cast<long long>(now.tv_sec) + crashUtcOffsetSeconds.load();
    long long days = local / 86400;
    long long secondsOfDay = local % 86400;
    // Division rounds towards zero, so a moment before 1970 leaves a negative remainder: -1
    // becomes second 86399 of day -1.
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    // Moves day 0 to 1 March of year 0. With years starting in March, the leap day is the last day
    // of its year and needs no special case below.
    days += 719468;
    // An era is 400 years, always 146097 days; the subtraction makes negative days round down.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, 146096 - 100 + 4 - 1
    // = 145999 gives year 399; without the last term it would slip to 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March on have 153 days, and 0 stands for March. Day 306 gives 1532 / 153 =
    // 10, which is January; the day formula below then yields 306 - 306 + 1 = 1.
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    const long long month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    // January and February still count to the March-based year before, hence the added one.
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    CrashLocalTime t{};
    t.year = unsigned(year);
    t.month = unsigned(month);
    t.day = unsigned(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    t.hour = unsigned(secondsOfDay / 3600);
    t.minute = unsigned(secondsOfDay / 60 % 60);
    t.second = unsigned(secondsOfDay % 60);
    t.millisecond = unsigned(now.tv_nsec / 1000000);
    return t;
}

// Reads until end of file rather than by size, since files under /proc report a size of 0. If the
// source cannot be opened, nothing is copied.
void crashWriteFile(int target, const char *path)
{
    const int source = ::open(path, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(source, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (::write(target, chunk, std::size_t(n)) != n)
            break;
    }
    ::close(source);
}

// Returns whether the report was written.
bool crashWriteReport(const char *path, int signalNumber, int code, unsigned long long address,
                      const CrashLocalTime &t)
{
    // A new report is readable by its owner only; one of the same name, from the same second, is
    // overwritten.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    CrashText head;
    head.add("VASK crash report\n");
    head.add(crashBannerBuffer);
    head.add("\ntime: ");
    head.addTime(t);
    head.add("\nsignal: ");
    head.addDecimal(unsigned(signalNumber));
    head.add(" (");
    head.add(crashSignalName(signalNumber));
    head.add("), code ");
    // addDecimal takes unsigned values, so the sign is written apart. Signals sent by abort()
    // carry such a code, -6 on Linux.
    if (code < 0)
        head.add("-");
    head.addDecimal(unsigned(code < 0 ? -code : code));
    head.add("\naddress: 0x");
    head.addHex(address, 16);
    head.add("\nprocess: ");
    head.addDecimal(unsigned(getpid()));
    head.add(", thread ");
    head.addDecimal(unsigned(gettid()));
    head.add("\n\nbacktrace:\n");
    // Written before the backtrace, because walking a damaged stack can fault again and the head
    // is then already in the file. The result covers the head alone, not the backtrace or the map.
    const bool written = head.writeTo(fd);
    void *frames[64];
    // Writes the symbols straight to the descriptor, whereas backtrace_symbols would allocate.
    backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
    CrashText mapsHead;
    mapsHead.add("\nmemory map:\n");
    mapsHead.writeTo(fd);
    // The load addresses in the map are needed to turn the backtrace's raw addresses into places
    // within a module.
    crashWriteFile(fd, "/proc/self/maps");
    ::close(fd);
    return written;
}

// Also runs when the report failed, so the log still names the signal and address. O_APPEND puts
// the line at the end even if the log is open elsewhere.
void crashAppendLogLine(int signalNumber, unsigned long long address, const CrashLocalTime &t, bool written,
                        const char *reportPath)
{
    const int fd = ::open(crashLogBuffer, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    CrashText line;
    line.addTime(t);
    line.add(" [Crash] signal ");
    line.addDecimal(unsigned(signalNumber));
    line.add(" (");
    line.add(crashSignalName(signalNumber));
    line.add(") at 0x");
    line.addHex(address, 16);
    line.add(", crash report ");
    line.add(written ? "written" : "FAILED");
    line.add(": ");
    line.add(reportPath);
    line.add("\r\n");
    line.writeTo(fd);
    ::close(fd);
}

// Ends the process through the signal's default action, so the parent sees the true cause and a
// core dump remains possible. The signal is blocked while its handler runs; without the
// unblocking, raise() would leave it pending and the exit below would follow.
[[noreturn]] void crashDieBySignal(int signalNumber)
{
    struct sigaction fallback{};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signalNumber, &fallback, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(signalNumber);
    _exit(128 + signalNumber); // only if the signal was somehow ignored
}

// The store must reach the processor: a sanitizer build would stop at it with a report of
// its own instead of the access violation the crash handler is tested with.
__attribute__((no_sanitize("undefined"))) void writeThroughNull()
{
    volatile int *volatile target = nullptr; // both volatile, or the store is dropped
    *target = 1;
}

} // namespace

// Needs calling again when the local offset changes, such as at the start of summer time. Relaxed
// order is enough, as no other data depends on the value.
void noteUtcOffset(int seconds)
{
    crashUtcOffsetSeconds.store(seconds, std::memory_order_relaxed);
}

// Runs on the crashing thread and does not return. The report comes before the log line, which
// states whether it was written.
void crashFilter(int signalNumber, siginfo_t *info, void *)
{
    const pid_t self = gettid();
    pid_t expected = 0;
    // Only the first thread swaps 0 for its id; a failed swap puts the owner's id into expected.
    // That tells a second fault within the handler, which must end at once, from a crash in
    // another thread, which has to wait.
    if (!crashingThreadId.compare_exchange_strong(expected, self)) {
        if (expected == self) // the filter itself failed
            crashDieBySignal(signalNumber);
        for (;;) // another thread is writing its report; the process ends when it re-raises
            pause();
    }
    const int savedErrno = errno;
    // si_addr means the fault address only for signals the kernel raised for a fault.
    const bool fault = info && info->si_code > 0 && signalNumber != SIGABRT;
    const unsigned long long address = fault ? reinterpret_cast<unsigned long long>(info->si_addr) : 0;
    const CrashLocalTime t = crashLocalTimeNow();

    CrashText path;
    path.add(crashFolderBuffer);
    path.add("/VASK-");
    path.addNameTime(t);
    path.add(kCrashReportSuffix);
    // open() needs a terminated path, and CrashText adds no terminator; a full buffer gives up its
    // last byte for it.
    path.bytes[path.length < sizeof path.bytes ? path.length : sizeof path.bytes - 1] = '\0';

    const bool written = crashWriteReport(path.bytes, signalNumber, info ? info->si_code : 0, address, t);
    crashAppendLogLine(signalNumber, address, t, written, path.bytes);
    errno = savedErrno;
    crashDieBySignal(signalNumber);
}

// Returns false only when a path is too long, and then nothing has been changed.
bool installCrashFilter(const QString &folder, const QString &logFile, const QString &banner)
{
    const QByteArray folderBytes = QFile::encodeName(QDir::toNativeSeparators(folder));
    const QByteArray logBytes = QFile::encodeName(QDir::toNativeSeparators(logFile));
    // The folder may have at most 983 bytes: 983 + 40 = 1023 still leaves it under the capacity.
    if (std::size_t(folderBytes.size()) + kCrashReportNameRoom >= kCrashPathCapacity
        || std::size_t(logBytes.size()) >= kCrashPathCapacity)
        return false;
    const QByteArray bannerBytes = banner.toUtf8().left(qsizetype(sizeof crashBannerBuffer) - 1);
    std::memset(crashFolderBuffer, 0, sizeof crashFolderBuffer);
    std::memset(crashLogBuffer, 0, sizeof crashLogBuffer);
    std::memset(crashBannerBuffer, 0, sizeof crashBannerBuffer);
    std::memcpy(crashFolderBuffer, folderBytes.constData(), std::size_t(folderBytes.size()));
    std::memcpy(crashLogBuffer, logBytes.constData(), std::size_t(logBytes.size()));
    std::memcpy(crashBannerBuffer, bannerBytes.constData(), std::size_t(bannerBytes.size()));
    noteUtcOffset(QDateTime::currentDateTime().offsetFromUtc());

    // The first backtrace() loads the unwinder and allocates: do it now, not in the filter.
    void *warmUp[2];
    backtrace(warmUp, 2);

    // A stack overflow leaves no stack to run the filter on.
    stack_t alternate{};
    alternate.ss_sp = crashAltStack;
    alternate.ss_size = sizeof crashAltStack;
    // An alternate stack belongs to the thread that registers it, here the caller.
    sigaltstack(&alternate, nullptr);

    struct sigaction action{};
    action.sa_sigaction = crashFilter;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    // Comes last, because the handler reads the buffers filled above.
    for (const CrashSignal &signal : kCrashSignals)
        sigaction(signal.number, &action, nullptr);
    return true;
}

// Returns whether a crash was scheduled, which takes the variable to be exactly 1; unset or
// unreadable text counts as 0. The timer fires only if the calling thread runs an event loop.
bool armCrashTest(int delayMs)
{
    bool ok = false;
    if (qEnvironmentVariableIntValue("KELM_TEST_CRASH", &ok) != 1 || !ok)
        return false;
    QTimer::singleShot(delayMs, [] {
        // Logged first, so that the log shows the crash line after it to be intended.
        qCWarning(lcApp, "KELM_TEST_CRASH: deliberate access violation");
        writeThroughNull();
    });
    return true;
}

} // namespace kelm::platform::log

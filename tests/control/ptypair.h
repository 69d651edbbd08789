// A pseudo-terminal pair standing in for a serial tally box: the program opens the slave by its
// path, the test reads what arrives on the master. Test thread only.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTest>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace kelm::testing {

struct PtyPair
{
    int master = -1;
    QString slavePath;

    PtyPair()
    {
        int slave = -1;
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        ::close(slave);
        ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
        slavePath = QString::fromLocal8Bit(name);
    }
    ~PtyPair()
    {
        if (master >= 0)
            ::close(master);
    }
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isOpen() const { return master >= 0; }

    // Everything written so far, waiting up to `ms` for at least `atLeast` bytes.
    QByteArray read(int atLeast = 1, int ms = 2000)
    {
        QByteArray all;
        QDeadlineTimer deadline(ms);
        for (;;) {
            char chunk[512];
            const ssize_t n = ::read(master, chunk, sizeof chunk);
            if (n > 0) {
                all.append(chunk, n);
                continue;
            }
            if (all.size() >= atLeast || deadline.hasExpired())
                return all;
            QTest::qWait(10);
        }
    }
};

} // namespace kelm::testing

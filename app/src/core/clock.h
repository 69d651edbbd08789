// The engine's time source, in milliseconds. Only differences are meaningful.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace kelm {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

// Milliseconds since construction.
class SteadyClock final : public Clock
{
public:
    SteadyClock() { timer.start(); }
    qint64 nowMs() const override { return timer.elapsed(); }

private:
    QElapsedTimer timer;
};

// A stored time that only its owner moves; for throw-away engines and tests.
class ManualClock final : public Clock
{
public:
    qint64 nowMs() const override { return time; }
    void setNowMs(qint64 ms) { time = ms; }
    void advanceMs(qint64 ms) { time += ms; }

private:
    qint64 time = 0;
};

} // namespace kelm

#include "control/scriptbridge.h"

#include "api/apiserver.h"
#include "api/xmltext.h"
#include "core/engine.h"

#include <QJSEngine>
#include <QSemaphore>
#include <QUuid>
#include <QXmlStreamReader>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace kelm::control {
namespace {

constexpr int kSliceMs = 20;

// A JavaScript number cut toward zero; NaN and negatives give 0, huge values saturate.
qint64 wholeMs(double ms)
{
    if (!(ms > 0))
        return 0;
    if (ms >= double(std::numeric_limits<qint64>::max() / 2))
        return std::numeric_limits<qint64>::max() / 2;
    return qint64(std::trunc(ms));
}

} // namespace

template <typename T>
struct ScriptBridge::CallState
{
    QSemaphore done{0};
    std::atomic<bool> abandoned{false};
    T result{};
};

namespace {

// The script waits from construction to destruction; its next turn begins after.
class TurnPause
{
public:
    explicit TurnPause(ScriptBridge::Shared &shared) : m_shared(shared), m_inTurn(shared.turnStartedMs.load() >= 0)
    {
        m_shared.endTurn();
    }
    ~TurnPause()
    {
        if (m_inTurn)
            m_shared.beginTurn();
    }

private:
    ScriptBridge::Shared &m_shared;
    bool m_inTurn;
};

} // namespace

void ScriptBridge::Shared::waitUntil(QDeadlineTimer deadline)
{
    const TurnPause pause(*this);
    QMutexLocker lock(&mutex);
    while (!stop.load() && !deadline.hasExpired())
        condition.wait(&mutex, deadline);
}

void ScriptBridge::Shared::requestStop()
{
    stop.exchange(true);
    QMutexLocker lock(&mutex);
    if (engine)
        engine->setInterrupted(true);
    condition.wakeAll();
}

void ScriptBridge::Shared::stopFor(Limit reason)
{
    int none = NoLimit;
    if (limit.compare_exchange_strong(none, reason))
        requestStop();
}

void ScriptBridge::Shared::beginTurn()
{
    ++turns;
    turnStartedMs.store(steadyMs());
}

qint64 ScriptBridge::Shared::steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

ScriptBridge::ScriptBridge(QObject *runner, Engine &engine, std::shared_ptr<Shared> shared, const QString &name)
    : m_runner(runner), m_engine(engine), m_shared(std::move(shared)), m_name(name)
{
}

template <typename T>
T ScriptBridge::onGui(std::function<T(Engine &)> work, T fallback)
{
    auto state = std::make_shared<CallState<T>>();
    Engine *engine = &m_engine;
    std::shared_ptr<Shared> shared = m_shared;
    // The stop flag is looked at on the GUI side too: nothing of a stopped script runs any more,
    // whether or not its thread has noticed the stop yet.
    QMetaObject::invokeMethod(
        m_runner,
        [state, shared, engine, work = std::move(work)] {
            if (state->abandoned.load() || shared->stop.load())
                return;
            state->result = work(*engine);
            state->done.release();
        },
        Qt::QueuedConnection);
    const TurnPause pause(*m_shared);
    for (;;) {
        if (state->done.tryAcquire(1, kSliceMs))
            return state->result;
        if (m_shared->stop.load()) {
            state->abandoned.exchange(true);
            return fallback;
        }
    }
}

template int ScriptBridge::onGui<int>(std::function<int(Engine &)>, int);
template QString ScriptBridge::onGui<QString>(std::function<QString(Engine &)>, QString);
template FunctionResult ScriptBridge::onGui<FunctionResult>(std::function<FunctionResult(Engine &)>, FunctionResult);

bool ScriptBridge::dispatch(const FunctionCall &call)
{
    if (m_shared->stop.load())
        return false;
    FunctionCall copy = call;
    copy.origin = m_shared->origin;
    const FunctionResult result = onGui<FunctionResult>(
        [copy](Engine &engine) { return engine.executeCall(copy); },
        functionFailed(QStringLiteral("Script stopped.")));
    if (!result.ok && !m_shared->stop.load())
        writeLine(QStringLiteral("%1: Function %2 failed: %3").arg(m_name, call.function, result.message));
    return result.ok;
}

bool ScriptBridge::call(const QString &name, const QString &input, const QString &value, const QString &duration,
                        const QString &selectedName, const QString &selectedIndex)
{
    FunctionCall call;
    call.function = name;
    call.input = input;
    call.value = value;
    call.duration = duration;
    call.selectedName = selectedName;
    call.selectedIndex = selectedIndex;
    return dispatch(call);
}

QString ScriptBridge::xml()
{
    return onGui<QString>([](Engine &engine) { return ApiServer::buildStateXml(engine); }, QString());
}

void ScriptBridge::writeLine(const QString &text)
{
    QMetaObject::invokeMethod(m_runner, "consoleLine", Qt::QueuedConnection, Q_ARG(QString, text));
}

void ScriptBridge::sleep(double ms)
{
    m_shared->waitUntil(QDeadlineTimer(wholeMs(ms)));
}

QString ScriptBridge::findInput(const QString &spec)
{
    return onGui<QString>(
        [spec](Engine &engine) {
            const QUuid key = engine.resolveInput(spec);
            return key.isNull() ? QString() : key.toString(QUuid::WithoutBraces);
        },
        QString());
}

QString ScriptBridge::inputInfo(const QString &key, const QString &what)
{
    return onGui<QString>(
        [key = QUuid::fromString(key), what](Engine &engine) {
            const InputItem *input = engine.findInput(key);
            if (!input)
                return QString();
            if (what == QLatin1String("title"))
                return input->title;
            if (what == QLatin1String("number"))
                return QString::number(engine.inputNumber(key));
            return inputStateName(*input);
        },
        QString());
}

QString ScriptBridge::inputText(const QString &key, const QString &field)
{
    const QUuid wanted = QUuid::fromString(key);
    QXmlStreamReader reader(xml());
    bool inside = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("input")) {
            inside = QUuid::fromString(reader.attributes().value(QLatin1String("key"))) == wanted;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("input")) {
            inside = false;
        } else if (inside && reader.isStartElement() && reader.name() == QLatin1String("text")
                   && reader.attributes().value(QLatin1String("name")) == field) {
            return reader.readElementText();
        }
    }
    return QString();
}

bool ScriptBridge::waitForCompletion(const QString &key, double timeoutMs)
{
    const QDeadlineTimer deadline = timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                  : QDeadlineTimer(wholeMs(timeoutMs));
    const QUuid wanted = QUuid::fromString(key);
    while (!m_shared->stop.load()) {
        const int poll = onGui<int>(
            [wanted](Engine &engine) {
                const InputItem *input = engine.findInput(wanted);
                return !input ? -1 : input->completed ? 1 : 0;
            },
            -1);
        if (poll == 1)
            return true;
        if (poll == -1)
            return false;
        if (deadline.hasExpired())
            return false;
        const qint64 left = deadline.isForever() ? 50 : deadline.remainingTime();
        m_shared->waitUntil(QDeadlineTimer(std::clamp<qint64>(left, 1, 50)));
    }
    return false;
}

const QString &scriptPrelude()
{
    static const QString prelude = QStringLiteral(R"JS(
(function (g) {
    var k = g.__kelm;
    function text(v) { return (v === undefined || v === null) ? "" : String(v); }
    var API = {
        Function: function (name, input, value, duration, selectedName, selectedIndex) {
            if (typeof input === "object" && input !== null) {
                if ("Key" in input) {
                    input = input.Key;
                } else {
                    var o = input;
                    input = o.Input; value = o.Value; duration = o.Duration;
                    selectedName = o.SelectedName; selectedIndex = o.SelectedIndex;
                }
            }
            return k.call(text(name), text(input), text(value), text(duration), text(selectedName),
                          text(selectedIndex));
        },
        XML: function () { return k.xml(); },
        ReplayXML: function () { return ""; },
        ReplayEventsXML: function () { return ""; }
    };
    function makeInput(key) {
        var input = { Key: key };
        Object.defineProperty(input, "Title", { get: function () { return k.inputInfo(key, "title"); } });
        Object.defineProperty(input, "Number", { get: function () { return Number(k.inputInfo(key, "number")); } });
        Object.defineProperty(input, "State", { get: function () { return k.inputInfo(key, "state"); } });
        input.Function = function (name, value, duration, selectedName, selectedIndex) {
            return API.Function(name, key, value, duration, selectedName, selectedIndex);
        };
        input.Text = function (field, v) {
            if (arguments.length >= 2)
                return API.Function("SetText", key, v, undefined, field);
            return k.inputText(key, String(field));
        };
        input.WaitForCompletion = function (t) {
            return k.waitForCompletion(key, t === undefined ? -1 : Number(t));
        };
        return input;
    }
    g.__kelmInput = function (key) { return key ? makeInput(key) : null; };
    g.API = API;
    g.Console = { WriteLine: function (t) { k.writeLine(String(t)); } };
    g.console = {
        log: function () { k.writeLine(Array.prototype.map.call(arguments, String).join(" ")); }
    };
    g.Sleep = function (ms) {
        var n = Number(ms);
        k.sleep((n !== n || n === 0) ? 0 : n);
    };
    g.Input = {
        Find: function (spec) { return g.__kelmInput(k.findInput(String(spec))); },
        Preview: function () { return g.__kelmInput(k.findInput("0")); },
        Output: function () { return g.__kelmInput(k.findInput("-1")); }
    };
    g.Overlay = {
        Find: function (n) {
            n = Number(n);
            return {
                In: function (input) { return API.Function("OverlayInput" + n + "In", input); },
                Out: function () { return API.Function("OverlayInput" + n + "Out"); },
                Off: function () { return API.Function("OverlayInput" + n + "Off"); }
            };
        }
    };
})(this);
)JS");
    return prelude;
}

} // namespace kelm::control

// What outputs 2-4 and the two fullscreen outputs show, and the overlay mask of every output.
// Routes live in the state: outputs 1-4 at indexes 0-3, fullscreen 1-2 at 4-5.
#include "core/engine.h"
#include "core/mediafn/mediafnregistrars.h"
#include "core/streamservices.h"

#include <QRegularExpression>
#include <QStringList>

namespace kelm {
namespace {

// Relies on the fullscreen routes being the last two. With six routes this is 4, and
// setRouteSource treats every index from here up as fullscreen.
constexpr int kFullscreenRouteBase = outputRouteCount - 2;

// What an output shows: builds the route a call names (Value a source word, Mix, Input) into
// `route`, a copy of the current one; `route` is valid only when the result succeeded.
FunctionResult applyOutputSource(const Engine &engine, const FunctionCall &call, OutputRoute &route);

// Lists the fields by hand: one added to OutputRoute must be added here too, or setRouteSource
// would take a change in that field alone for no change and drop it.
bool sameRoute(const OutputRoute &a, const OutputRoute &b)
{
    return a.source == b.source && a.mix == b.mix && a.input == b.input && a.overlays == b.overlays;
}

FunctionResult setRouteSource(Engine &e, const FunctionCall &call, int routeIndex)
{
    // Starting from a copy of the stored route keeps its overlay mask, which applyOutputSource
    // does not touch, and lets a failed call leave the state as it was.
    OutputRoute route = e.state().outputRoutes[size_t(routeIndex)];
    const FunctionResult result = applyOutputSource(e, call, route);
    if (!result.ok)
        return result;
    OutputRoute &stored = e.mutableState().outputRoutes[size_t(routeIndex)];
    if (!sameRoute(route, stored)) {
        stored = route;
        // Comes after the route is stored and before the signal, so that listeners do not meet the
        // new route with the old name.
        if (routeIndex >= kFullscreenRouteBase)
            e.refreshFullscreenSourceName();
        e.markChanged(true);
        Q_EMIT e.outputsChanged();
    }
    return functionSucceeded();
}

const QString &propertyUsage()
{
    static const QString text = QStringLiteral("Value must be \"<Output1-4|Fullscreen1-2>,Overlays,<0-65535>\".");
    return text;
}

// "Fullscreen2,Overlays,3" sets mask 3 on route 5. All three parts are checked before the state is
// touched, so a refused call changes nothing.
FunctionResult setOutputProperty(Engine &e, const FunctionCall &call)
{
    // Empty parts are kept, so "Output1,,5" still has three parts and is answered as an unknown
    // property, not with the usage text.
    const QStringList parts = call.value.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 3)
        return functionFailed(propertyUsage());
    // The pattern lets 3 and 4 through for Fullscreen as well; the check below then answers with a
    // message that names the valid range.
    static const QRegularExpression outputName(QStringLiteral("^\\s*(Output|Fullscreen)\\s*([1-4])\\s*$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = outputName.match(parts.at(0));
    if (!match.hasMatch())
        return functionFailed(propertyUsage());
    const bool fullscreen = match.captured(1).compare(QLatin1String("Fullscreen"), Qt::CaseInsensitive) == 0;
    const int number = match.captured(2).toInt();
    if (fullscreen && number > 2)
        return functionFailed(QStringLiteral("Fullscreen %1 does not exist (1-2).").arg(number));
    const QString property = parts.at(1).trimmed();
    if (property.compare(QLatin1String("Overlays"), Qt::CaseInsensitive) != 0)
        return functionFailed(QStringLiteral("Unknown output property: %1").arg(property));
    bool ok = false;
    const int mask = parts.at(2).trimmed().toInt(&ok, 10);
    // A text that is no decimal number, or is too large for an int, leaves ok false and gets the
    // same answer as a mask out of range.
    if (!ok || mask < 0 || quint32(mask) > allOverlayChannels)
        return functionFailed(QStringLiteral("Overlays must be a mask 0-65535."));

    // Numbers count from 1 and routes from 0: Output3 is route 2, and Fullscreen1 is 4 + 1 - 1 =
    // 4.
    const int routeIndex = fullscreen ? kFullscreenRouteBase + number - 1 : number - 1;
    OutputRoute &route = e.mutableState().outputRoutes[size_t(routeIndex)];
    if (route.overlays != quint32(mask)) {
        route.overlays = quint32(mask);
        e.markChanged(true);
        Q_EMIT e.outputsChanged();
    }
    return functionSucceeded();
}

} // namespace

namespace {

// Writes into the route as it goes and may still fail after the source is set, so the caller has
// to pass a copy and discard it on failure.
FunctionResult applyOutputSource(const Engine &engine, const FunctionCall &call, OutputRoute &route)
{
    OutputTargetKind kind = OutputTargetKind::Output;
    int number = 0;
    if (!parseOutputTarget(call.value, &kind, &number))
        return functionFailed(
            QStringLiteral("Value must be Output, Preview, MultiView, MultiView2, Replay, Mix or Input."));
    route.source = int(kind);
    // Mix and input are reset for every source. A leftover from an earlier choice would otherwise
    // make two equal routes differ in sameRoute.
    route.mix = 1;
    route.input = QUuid();

    switch (kind) {
    case OutputTargetKind::Replay:
        if (!engine.state().replay.hasInput)
            return functionFailed(QStringLiteral("Replay is not available (no Instant Replay input)."));
        break;
    case OutputTargetKind::Mix: {
        // The call's own Mix field wins over the number parsed from Value. Mix 2 and above are
        // refused, and what passes keeps the mix of 1 set above.
        const QString mixText = call.mix.trimmed();
        if (!mixText.isEmpty()) {
            bool ok = false;
            number = mixText.toInt(&ok, 10);
            if (!ok)
                return functionFailed(QStringLiteral("Mix must be a number."));
        }
        if (number > 1)
            return functionFailed(QStringLiteral("Mix %1 does not exist (no Mix inputs).").arg(number));
        break;
    }
    case OutputTargetKind::Input: {
        QString text = call.input.trimmed();
        // The number from Value is used only when the call names no input.
        if (text.isEmpty() && number > 0)
            text = QString::number(number);
        if (text.isEmpty())
            return functionFailed(QStringLiteral("Input is required for the Input source."));
        QString error;
        const QUuid key = engine.resolveInput(text, &error);
        // A null key means nothing was found; the resolver's text becomes the answer.
        if (key.isNull())
            return functionFailed(error);
        route.input = key;
        break;
    }
    default:
        break;
    }
    return functionSucceeded();
}

} // namespace

namespace {

// Output n is route n-1; "SetOutputExternal2" is a second name of "SetOutput2".
constexpr struct
{
    // Both registration and isOutputRouteFunction read this table, so a name added here is known
    // to both.
    const char *name;
    int routeIndex;
} kRouteSources[] = {{"SetOutput2", 1},
                     {"SetOutput3", 2},
                     {"SetOutput4", 3},
                     {"SetOutputExternal2", 1},
                     {"SetOutputFullscreen", kFullscreenRouteBase},
                     {"SetOutputFullscreen2", kFullscreenRouteBase + 1}};
// The names for outputs 5 to 8 are registered only to fail with a message that gives the valid
// range.
constexpr int kFirstMissingOutput = 5;
constexpr int kLastMissingOutput = 8;

} // namespace

// Has to recognise the same names that registerOutputRouteFunctions adds, ignoring case and outer
// spaces. A function registered there outside the table and the range, as SetOutputProperty is,
// must be named here by hand.
bool isOutputRouteFunction(const QString &name)
{
    const QString n = name.trimmed();
    for (const auto &s : kRouteSources) {
        if (n.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (int i = kFirstMissingOutput; i <= kLastMissingOutput; ++i) {
        if (n.compare(QStringLiteral("SetOutput%1").arg(i), Qt::CaseInsensitive) == 0)
            return true;
    }
    return n.compare(QLatin1String("SetOutputProperty"), Qt::CaseInsensitive) == 0;
}

void registerOutputRouteFunctions(Engine &engine, FunctionRegistry &registry)
{
    for (const auto &s : kRouteSources) {
        const int routeIndex = s.routeIndex;
        registry.add(QLatin1String(s.name),
                     [&engine, routeIndex](const FunctionCall &call) { return setRouteSource(engine, call, routeIndex); });
    }
    for (int n = kFirstMissingOutput; n <= kLastMissingOutput; ++n) {
        // n is captured by value because the handler outlives the loop.
        registry.add(QStringLiteral("SetOutput%1").arg(n), [n](const FunctionCall &) {
            return functionFailed(QStringLiteral("Output %1 does not exist (Outputs 1-4).").arg(n));
        });
    }
    registry.add(QStringLiteral("SetOutputProperty"),
                 [&engine](const FunctionCall &call) { return setOutputProperty(engine, call); });
}

} // namespace kelm

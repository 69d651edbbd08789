/*
 * Runs edits on a news layout input and tells the rest of the program about them. A call's input
 * is resolved and checked for a layout, then the edit body runs inside the engine's editInput. The
 * news revision advances only when the body succeeds, and moduleChanged follows once the edit has
 * returned. Duration parsing, the theme and the geometry step are helpers for such bodies.
 */
#include "layouts/layoutcalls.h"
#include "layouts/applylayout.h"
#include "layouts/layoutruntime.h"

#include "core/engine.h"
#include "core/valueparsing.h"
#include "news/newsmodule.h"
#include "news/newsruntime.h"

namespace kelm::news {

FunctionResult LayoutCalls::editLayoutInput(const QUuid &key, const Body &body) const
{
    const FunctionResult result = engine.editInput(key, [this, &body](InputItem &input) {
        const FunctionResult r = body(input);
        if (r.ok)
            touchNewsRevision();
        return r;
    });
    // Emitted after editInput has returned, so that listeners read the edited input and not the
    // one before it.
    if (result.ok)
        Q_EMIT engine.moduleChanged({news::change::module, news::change::changed});
    return result;
}

FunctionResult LayoutCalls::runOnLayoutInput(const FunctionCall &call, const Body &body) const
{
    QString error;
    const QUuid key = engine.resolveInputOrPreview(call.input, &error);
    if (key.isNull())
        return functionFailed(error);
    const InputItem *input = engine.findInput(key);
    if (!input)
        return functionFailed(QStringLiteral("Input not found: %1").arg(call.input));
    // Checked before the edit starts, so that a body can count on a layout being there.
    if (input->newsGraphics.layout.preset.isEmpty())
        return functionFailed(QStringLiteral("Input %1 has no news layout (LayoutSet gives it one).")
                                  .arg(engine.inputNumber(key)));
    return editLayoutInput(key, body);
}

void LayoutCalls::apply(InputItem &input, const Layout &layout, int durationMs, int keepBox) const
{
    applyLayout(engine, runtime, theme(), input, layout, durationMs, keepBox);
}

void LayoutCalls::notifyNewsChanged() const
{
    touchNewsRevision();
    Q_EMIT engine.moduleChanged({news::change::module, news::change::changed});
}

void LayoutCalls::touchNewsRevision() const
{
    if (auto *news = engine.module<NewsModule>(); news && news->runtime)
        news->runtime->touch();
}

NewsTheme LayoutCalls::theme() const
{
    if (const auto *news = engine.module<NewsModule>())
        return news->newsTheme();
    return findTheme(QString());
}

bool LayoutCalls::parseDuration(const FunctionCall &call, int fallback, int *ms, FunctionResult *refusal) const
{
    const QString text = call.duration.trimmed();
    if (text.isEmpty()) {
        *ms = fallback;
        return true;
    }
    int value = 0;
    const bool ok = parseInteger(text, &value);
    // Both ends are allowed: 0 and 10000 pass, -1 and 10001 are refused with *ms left untouched.
    // The fallback above is not range-checked.
    if (!ok || value < 0 || value > 10000) {
        *refusal = functionFailed(QStringLiteral("Duration must be 0-10000 ms."));
        return false;
    }
    *ms = value;
    return true;
}

} // namespace kelm::news

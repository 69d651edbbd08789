/*
 * Registers two named functions that change the news guides in the engine's state. Each handler
 * checks its whole value first and answers a bad one with a failure that leaves the state alone;
 * otherwise it stores the result and runs one shared announcement. The handlers hold a reference
 * to the engine, so it must outlive them.
 */
#include "news/guidefunctions.h"

#include "core/engine.h"
#include "core/functionregistry.h"
#include "news/layoutkeys.h"
#include "news/newsmodule.h"

namespace kelm::news {

// Entries must be lower case, because input is lowered before it is looked up here.
const QStringList &guidePlaceholderKeys()
{
    static const QStringList keys = {
        QStringLiteral("headline1"), QStringLiteral("headline2"), QStringLiteral("caption1"),
        QStringLiteral("caption2"),  QStringLiteral("livecaption"), QStringLiteral("ticker"),
        QStringLiteral("nametag"),   QStringLiteral("comment"),   QStringLiteral("quote"),
        QStringLiteral("topic"),     QStringLiteral("bug"),       QStringLiteral("breaking"),
    };
    return keys;
}

void registerGuideFunctions(Engine &engine, FunctionRegistry &registry, std::function<void()> changed)
{
    // Copies the callback, since the handlers run long after registration has returned; an empty
    // callback is allowed.
    const auto announce = [&engine, changed] {
        if (changed)
            changed();
        engine.markChanged(true);
        Q_EMIT engine.moduleChanged({news::change::module, news::change::changed});
    };
    registry.add(QStringLiteral("NewsGuides"), [&engine, announce](const FunctionCall &call) {
        NewsGraphicsConfig &config = engine.mutableState().newsGraphics;
        bool on = false;
        if (!parseSwitchValue(call.value, config.guides, &on))
            return functionFailed(QStringLiteral("Value must be On, Off or empty (toggle)."));
        config.guides = on;
        announce();
        return functionSucceeded();
    });
    registry.add(QStringLiteral("NewsGuidePlaceholders"), [&engine, announce](const FunctionCall &call) {
        QStringList keys;
        // Every part is checked before anything is stored; a blank part between commas is refused.
        for (const QString &part : call.value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString key = part.trimmed().toLower();
            if (!guidePlaceholderKeys().contains(key))
                return functionFailed(QStringLiteral("Unknown placeholder %1 (%2).")
                                          .arg(key, guidePlaceholderKeys().join(QStringLiteral(", "))));
            // Repeats keep their first position: "Ticker,,bug,ticker" stores ticker, then bug.
            if (!keys.contains(key))
                keys << key;
        }
        engine.mutableState().newsGraphics.guidePlaceholders = keys;
        announce();
        return functionSucceeded();
    });
}

} // namespace kelm::news

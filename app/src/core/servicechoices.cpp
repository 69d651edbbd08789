/*
 * Loads, stores and compares the user's choices per AI service, all driven by one constant table
 * of service ids. Each of the three functions walks that table, so an id missing from it is
 * neither read, written nor compared. Reading builds a new map and swaps the shared pointer at the
 * end, while writing and comparing go through one lookup that turns a missing map or entry into a
 * default choice. The local flag of the table decides whether runtime and folder are read and
 * written.
 */
#include "core/servicechoices.h"

#include <QSettings>

namespace kelm::ai {
namespace {

struct ChoiceServiceEntry
{
    const char *id;
    bool local; // only services on this computer have a runtime and a folder
};

// The services of the AI catalogue, in catalogue order.
constexpr ChoiceServiceEntry kChoiceServices[] = {
    {"text/local", true},        {"text/anthropic", false},  {"text/openai", false},
    {"text/gemini", false},      {"video/local", true},      {"video/higgsfield", false},
    {"video/runway", false},     {"video/luma", false},      {"video/gemini", false},
    {"image/local", true},       {"image/flux", false},      {"image/openai", false},
    {"image/gemini", false},     {"image/stability", false}, {"music/local", true},
    {"music/suno", false},       {"music/elevenlabs", false}, {"music/stability", false},
    {"speech/local", true},      {"speech/openai", false},   {"speech/gemini", false},
    {"speech/rtzr", false},      {"speech/deepgram", false},
};

// Accepts a null pointer, and QMap::value gives a default choice for an absent id, so callers need
// no checks of their own.
ServiceChoice choiceOrDefault(const ServiceChoicesPtr &choices, const QString &id)
{
    return choices ? choices->value(id) : ServiceChoice();
}

} // namespace

void readServiceChoices(const QSettings &store, const QString &prefix, ServiceChoicesPtr &choices)
{
    // Works on a copy because other holders of the pointer may still be reading the old map.
    // Entries for ids outside the table are carried over unchanged.
    auto next = std::make_shared<ServiceChoices>(choices ? *choices : ServiceChoices());
    for (const ChoiceServiceEntry &service : kChoiceServices) {
        const QString id = QLatin1String(service.id);
        const QString keyPrefix = prefix + QLatin1Char('/') + id + QLatin1Char('/');
        ServiceChoice choice = next->value(id);
        // The value already held is the fallback, so a key absent from the store leaves that field
        // as it was, apart from the trimming of texts.
        choice.enabled = store.value(keyPrefix + QLatin1String("enabled"), choice.enabled).toBool();
        choice.model = store.value(keyPrefix + QLatin1String("model"), choice.model).toString().trimmed();
        if (service.local) {
            choice.runtime = store.value(keyPrefix + QLatin1String("runtime"), choice.runtime).toString().trimmed();
            choice.folder = store.value(keyPrefix + QLatin1String("folder"), choice.folder).toString().trimmed();
        }
        next->insert(id, choice);
    }
    // Replaces only the caller's pointer; records that share the previous map keep it alive and
    // see no change.
    choices = std::move(next);
}

void writeServiceChoices(QSettings &store, const QString &prefix, const ServiceChoicesPtr &choices)
{
    for (const ChoiceServiceEntry &service : kChoiceServices) {
        const QString id = QLatin1String(service.id);
        const QString keyPrefix = prefix + QLatin1Char('/') + id + QLatin1Char('/');
        // With null choices each service is still written, as disabled with empty texts, which
        // overwrites what the store held under those keys.
        const ServiceChoice choice = choiceOrDefault(choices, id);
        store.setValue(keyPrefix + QLatin1String("enabled"), choice.enabled);
        store.setValue(keyPrefix + QLatin1String("model"), choice.model);
        if (service.local) {
            store.setValue(keyPrefix + QLatin1String("runtime"), choice.runtime);
            store.setValue(keyPrefix + QLatin1String("folder"), choice.folder);
        }
    }
}

bool serviceChoicesEqual(const ServiceChoicesPtr &a, const ServiceChoicesPtr &b)
{
    for (const ChoiceServiceEntry &service : kChoiceServices) {
        const QString id = QLatin1String(service.id);
        if (!(choiceOrDefault(a, id) == choiceOrDefault(b, id)))
            return false;
    }
    return true;
}

} // namespace kelm::ai

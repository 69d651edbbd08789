// The fixed vocabulary of the outside AI services an operator may choose: five capabilities,
// 23 services (one per capability and provider), 13 provider records, the secret name of each
// provider's key and the user's choice per service as the settings keep it. The tables are
// compiled in, built once on first use and never changed, so they may be read from any thread.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QSettings;

namespace kelm::ai {

// The order is the order of the groups on the settings page.
enum class Capability : int { Text = 0, Video = 1, Image = 2, Music = 3, Speech = 4 };

// The numbers are stable: reply decoding and the key placeholders test for particular ones.
enum class Provider : int {
    Local = 0,
    Anthropic = 1,
    OpenAI = 2,
    Gemini = 3,
    Higgsfield = 4,
    Runway = 5,
    Luma = 6,
    BlackForestLabs = 7,
    Stability = 8,
    ElevenLabs = 9,
    Suno = 10,
    Rtzr = 11,
    Deepgram = 12,
};

// Which part of a provider's full model list suits a service; numbered apart from Capability.
enum class ModelFilter : int { None = 0, Text = 1, Image = 2, Video = 3, Speech = 4 };

// The reply format and paging of a provider's model listing.
enum class ModelListStyle : int { None = 0, Anthropic = 1, OpenAI = 2, Gemini = 3, Deepgram = 4 };

struct ServiceInfo
{
    const char *id; // "text/openai": capability word, slash, provider word
    Capability capability;
    const char *name; // source text, translated at use
    Provider provider;
    ModelFilter modelFilter;
    QStringList models; // offered before any listing
    const char *docUrl; // null: none
    const char *note;   // null: none; source text, translated at use
};

struct ProviderInfo
{
    Provider provider;
    const char *id; // null only for Local
    const char *name;
    const char *apiBase; // scheme and host, no trailing slash; empty for Local and Suno
    ModelListStyle listStyle;
    const char *modelsPath; // null: no listing
    const char *checkPath;  // null: no connection check
    int checkOkStatus;      // a status besides 2xx that passes the check; 0 for none
    bool formCredentials;   // the check posts the key's two parts as client credentials
};

// The user's choice for one service.
struct ServiceSettings
{
    bool enabled = false;
    QString model;   // for a local service the model within its runtime (whisper.cpp: the file)
    QString runtime; // local services only: "ollama", "lmstudio" or "whispercpp"
    QString folder;  // local services only: an extra folder searched for model files

    bool operator==(const ServiceSettings &) const = default;
};

using ServiceSettingsMap = QMap<QString, ServiceSettings>; // by service id

class Catalogue
{
    Q_DECLARE_TR_FUNCTIONS(kelm::ai::Catalogue)

public:
    static const QList<ServiceInfo> &services();
    // Pointers into the table stay valid for the whole run.
    static QList<const ServiceInfo *> servicesOf(Capability capability);
    // The first service of the provider: its row holds the provider's key field.
    static const ServiceInfo *keyService(Provider provider);
    static QList<Capability> capabilities();
    static QString capabilityName(Capability capability);
    static QString displayName(const ServiceInfo &service);
    static QString noteText(const ServiceInfo &service);

    static const QList<ProviderInfo> &providers();
    // The Local record for a number that is not in the table.
    static const ProviderInfo &provider(Provider provider);
    static QString providerKey(Provider provider); // "local" when the record has no id
    static QString secretName(Provider provider);  // "ai-<id>", empty for Local
    static bool needsKey(Provider provider);

    // "<group>/<service id>/enabled|model[|runtime|folder]" for every catalogue service, the map's
    // current values as defaults; entries of unknown ids stay as they are and are never written.
    static void readServiceSettings(const QSettings &store, const char *group, ServiceSettingsMap &map);
    static void writeServiceSettings(QSettings &store, const char *group, const ServiceSettingsMap &map);
    // A missing entry equals a default one; unknown ids are ignored.
    static bool sameServiceSettings(const ServiceSettingsMap &a, const ServiceSettingsMap &b);
};

} // namespace kelm::ai

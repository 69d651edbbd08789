// The production-wide AI audio settings ("audio/ai", one compact JSON text) and the built-in
// background-music kinds. Plain values: any thread. cachedSettings keeps one parsed copy per thread.
#pragma once

#include <QList>
#include <QString>

namespace kelm {
struct Settings;
}

namespace kelm::AiAudio {

struct BgmEntry
{
    QString id;
    QString name;          // custom display name, may be empty
    bool fixedMode = false;
    double idleLu = -3.0;  // automatic mode: music target relative to targetLufs
    double gapLu = 15.0;   // automatic mode: distance kept below the speech
    int intent = 0;        // -2..2
    double minDb = -40.0;
    double maxDb = 6.0;
    double normal = 100.0; // percent
    double duck = 30.0;    // percent, at most normal
    int downMs = 1000;
    int holdMs = 2000;
    int upMs = 2000;

    QString displayName() const;
    friend bool operator==(const BgmEntry &, const BgmEntry &) = default;
};

struct BuiltinBgm
{
    const char *id;
    const char *label;        // shown through the translation context "kelm::AiAudio"
    const char *englishLabel;
    double idleLu;
    double gapLu;
    double duck;
};

// Null when `id` (exact, case-sensitive) is not a built-in kind.
const BuiltinBgm *findBuiltinBgm(const QString &id);
// A NaN or infinite value gives `low`.
double clampFinite(double value, double low, double high);

struct Settings
{
    Settings(); // the defaults: target -20 LUFS, no automix, the six built-in kinds

    double targetLufs = -20.0;
    bool automix = false;
    QList<BgmEntry> bgm;

    // Never fails: malformed text gives the defaults, values out of range are clamped.
    static Settings fromJson(const QString &text);
    QString toJson() const;

    const BgmEntry *findEntry(const QString &id) const;
    // The stored entry, else the defaults for that id.
    BgmEntry entryFor(const QString &id) const;
    // The id of the listed kind that `text` names (id, name, shown name, built-in label); empty when none.
    QString resolveBgmId(const QString &text) const;

    friend bool operator==(const Settings &, const Settings &) = default;
};

// The settings under "audio/ai", parsed again only when the text changed since this thread's last call.
Settings cachedSettings(const kelm::Settings &settings);

} // namespace kelm::AiAudio

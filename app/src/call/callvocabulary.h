// The shared texts of calls and remote inputs: quality presets, the canonical names of network
// modes, source kinds, guest resolutions and return sources, and the password and device id
// rules. Free functions without state; safe from any thread.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>

namespace kelm {
struct InputCallSettings;
struct SwitcherState;
}

namespace kelm::call {

struct QualityPreset
{
    QString name;  // the short name stored in settings
    QString label; // the display label
    int width = 0;
    int height = 0;
    int kbps = 0;
};

// The six presets, "Default" first; built once and kept until exit.
const QList<QualityPreset> &qualityPresets();
// By short name or label, trimmed, ignoring case; null when none matches.
const QualityPreset *findQualityPreset(const QString &text);

// Each gives the canonical value, or empty when the text names none.
QString normalizeNetworkMode(const QString &text);   // "Auto", "Lan", "External"
QString sourceKindName(const QString &text);         // "Camera", "Screen", "PhoneScreen"
QString normalizeReturnSource(const QString &text);  // "Program", "Preview", "Input", "None"
// "720p"/"1080p" for "Camera", "1080p30"/"1080p60" for the screen kinds; an empty text gives
// the kind's default.
QString normalizeGuestResolution(const QString &kind, const QString &text);
// "Output1".."Output4", or "None" when allowNone; blanks anywhere are ignored.
QString normalizeAudioOutput(const QString &text, bool allowNone);
// 1..4 for an output, 0 for "None" or a text that names none.
int audioOutputIndex(const QString &text);

QString defaultResolutionFor(const QString &kind);   // "1080p" for "Camera", else "1080p30"
QString defaultReturnSourceFor(const QString &kind); // "Program" for "Camera", else "None"

// The picture a guest resolution asks for: 1280x720 for "720p", else 1920x1080; 60 fps for
// "1080p60", else 30; the bit rate when the input asks none: 2500, 8000 for "1080p60", else 5000.
int resolutionWidth(const QString &resolution);
int resolutionHeight(const QString &resolution);
int resolutionFrameRate(const QString &resolution);
int defaultRemoteKbps(const QString &resolution);

QString deviceKindName(const QString &kind); // "camera", "screen", "phonescreen" or empty
// The relay room's kind word: empty in Connect mode, "call" for a plain call, else the device's.
QString roomKindFor(const InputCallSettings &settings);
QString linkKindFor(const QString &kind); // "cam" for "Camera", else "screen"

// "abc def" for a 6-character code, "abcd efgh" for an 8-character PIN; other texts unchanged.
QString formatJoinCode(const QString &code);
QString formatDevicePin(const QString &pin);

// "True"/"1" and "False"/"0", any case, untrimmed; false leaves `value` as it was.
bool parseCallBool(const QString &text, bool &value);
// "Auto" or "0" for 0, else 100..20000 with an optional "kbps"; false leaves `kbps` as it was.
bool parseRemoteBandwidth(const QString &text, int &kbps);
// "Program", "Preview", "None", or "Input:<number, key or title>"; fills the canonical source
// and, for "Input", that input's key.
bool parseReturnView(const SwitcherState &state, const QString &text, QString &source, QUuid &input);

// Hosting inputs (plain or remote, not in Connect mode) share one name space of passwords.
bool passwordInUse(const SwitcherState &state, const QString &password, const QUuid &except);
// Video-call inputs with a remote device (remote) or without (plain calls).
int countCallInputs(const SwitcherState &state, bool remote);
// A generated password (a token for a remote input) that no other hosting input has and that
// differs from the input's current one.
QString freshHostingPassword(const SwitcherState &state, const InputCallSettings &settings, const QUuid &key);

bool isValidCallPassword(const QString &text);    // 8 to 32 ASCII letters or digits
bool isValidPairedDeviceId(const QString &text);  // "pd_" and lower-case letters, digits, "_", "-"

// Ten decimal digits from the system's secure generator, the first never 0.
QString randomCallPassword();

} // namespace kelm::call

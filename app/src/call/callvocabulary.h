// The shared texts of calls and remote inputs: quality presets, the canonical names of network
// modes, source kinds, guest resolutions and return sources, and the password and device id
// rules. Free functions without state; safe from any thread.
#pragma once

#include <QList>
#include <QString>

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

QString defaultResolutionFor(const QString &kind);   // "1080p" for "Camera", else "1080p30"
QString defaultReturnSourceFor(const QString &kind); // "Program" for "Camera", else "None"

bool isValidCallPassword(const QString &text);    // 8 to 32 ASCII letters or digits
bool isValidPairedDeviceId(const QString &text);  // "pd_" and lower-case letters, digits, "_", "-"

// Ten decimal digits from the system's secure generator, the first never 0.
QString randomCallPassword();

} // namespace kelm::call

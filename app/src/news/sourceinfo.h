// The source credit record as editors see it: its kinds, date forms and mask strengths, the
// warnings a credit carries, and the engine function "SourceSet" that edits an input's record.
// GUI thread.
#pragma once

#include "core/inputnewsgraphics.h"

#include <QList>
#include <QString>
#include <functional>

namespace kelm {
class Engine;
class FunctionRegistry;
} // namespace kelm

namespace kelm::news {

inline constexpr int sourceKindNone = 0;
inline constexpr int sourceKindAi = 6;
inline constexpr int maxSourceMasks = 16;

struct SourceKind
{
    int kind;
    const char *key;
    const char *label; // Korean, as broadcast; translated in the context "NewsSource" for editors
};

// Kinds 1 to 8, then 0 (none).
const QList<SourceKind> &sourceKinds();
// An unknown kind gives the row of none.
QString sourceKindKey(int kind);
QString sourceKindLabel(int kind);
// The word the news graphics print: Korean whatever the program's language; empty for none.
QString sourceKindOnAirLabel(int kind);
// The kind of a key (trimmed, any case); -1 for an unknown key.
int sourceKindFromKey(const QString &key);
// The kind of a trimmed text: a key in any case or a Korean label; also "없음" or an empty text
// for none. False, leaving *kind alone, for any other text.
bool parseSourceKind(const QString &text, int *kind);

// "absolute" for 0 and any unknown style, "relative", "hidden", "custom".
QString dateStyleKey(int style);
int dateStyleFromKey(const QString &key); // -1 for an unknown key

// YYYY, YYYY-MM or YYYY-MM-DD with "-", "." or "/" and an optional final "."; empty means no date.
bool parseSourceDate(const QString &text, PartialDate &date);
// "2025", "2025-03", "2025-03-05"; empty without a year.
QString partialDateText(const PartialDate &date);

// Pixels of a 1080-line picture: amount when above 0, else 28 for mosaic and solid, 24 for blur.
double maskStrength(const SourceMask &mask);

enum SourceCreditIssue {
    SourceProviderMissing = 0, // asked for, and the provider is blank
    SourceKindMissing = 1,     // a video-file input without a kind
    SourceAiLabelHidden = 2,   // an AI-generated picture whose label the operator hid
};
QList<int> sourceCreditIssues(const SourceInfo &info, bool checkProvider, bool videoFile);

// Both joined by one blank, or whichever is not empty.
QString joinTwoParts(const QString &first, const QString &second);

// "SourceSet": merges a JSON object into the input's record. `changed` runs after a stored change,
// before the engine's signals.
void registerSourceFunctions(Engine &engine, FunctionRegistry &registry, std::function<void()> changed);

} // namespace kelm::news

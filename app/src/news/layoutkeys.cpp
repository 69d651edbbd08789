/*
 * Maps the option words of a layout to small numbers and back, using one table per option for both
 * directions. A word's position in its table is its number, so parsers and key functions cannot
 * drift apart. Parsers report an unknown word and leave their outputs alone, while key functions
 * fall back to the first word.
 */
#include "news/layoutkeys.h"

#include <QStringList>
#include <array>
#include <initializer_list>

namespace kelm::news {
namespace {

using Words = std::initializer_list<const char *>;

// Position is meaning in these tables: 2 is margins here, and parseLayoutStyle relies on that.
// Reordering words or inserting one before the end would change what existing numbers stand for,
// and the first word also serves as the fallback.
const Words styleWords{"bleed", "card", "margins"};
const Words profileWords{"auto", "standard", "tall"};
// "none" is 0 and therefore what an unknown background number is written as.
const Words backgroundWords{"none", "graphic", "blur", "studio", "solid"};
const Words framingWords{"MCU", "MS", "CU"};
const Words ruleWords{"auto", "always", "timed"};
const Words fitWords{"cover", "contain"};
const Words focusWords{"face", "centre", "custom"};
// Position 1, material, is compared by number in layoutToJson when it counts speakers.
const Words roleWords{"person", "material", "remote"};
const Words enterWords{"grow", "slide"};
const Words exitWords{"shrink", "slide"};

// Looks for a whole-word match after trimming, ignoring case: " Tall " in the profile table gives
// 2. *out is written only on a match, which lets callers pass a field that already holds its
// default.
bool parseWord(const Words &words, const QString &text, int *out)
{
    const QString wanted = text.trimmed();
    int index = 0;
    for (const char *word : words) {
        if (wanted.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            *out = index;
            return true;
        }
        ++index;
    }
    return false;
}

QString keyOf(const Words &words, int value)
{
    // Guards the index below, so a number such as 5 for the two enter words yields "grow" instead
    // of reading past the table.
    if (value < 0 || value >= int(words.size()))
        value = 0;
    return QLatin1String(words.begin()[value]);
}

} // namespace

// Splits at the first comma: "margins, tall" gives style 2 and profile 2, and "card" gives style 1
// with the profile unchanged. Results wait in locals so that a bad profile does not leave a new
// style behind.
bool parseLayoutStyle(const QString &text, int *style, int *profile)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString head = comma < 0 ? text : text.left(comma);
    const QString rest = comma < 0 ? QString() : text.mid(comma + 1).trimmed();
    int parsed = 0;
    if (!parseWord(styleWords, head, &parsed))
        return false;
    int parsedProfile = *profile;
    if (parsed == 2) {
        // Margins without a comma resets the profile to auto. With a comma a valid word must
        // follow, so "margins," is refused.
        parsedProfile = 0;
        if (comma >= 0 && !parseWord(profileWords, rest, &parsedProfile))
            return false;
    } else if (comma >= 0) {
        // Bleed and card accept no comma at all, not even a trailing one.
        return false;
    }
    *style = parsed;
    *profile = parsedProfile;
    return true;
}

bool parseLayoutBackground(const QString &text, int *kind) { return parseWord(backgroundWords, text, kind); }
bool parseLayoutFraming(const QString &text, int *framing) { return parseWord(framingWords, text, framing); }
bool parseNameTagRule(const QString &text, int *rule) { return parseWord(ruleWords, text, rule); }
bool parseMarginsProfile(const QString &text, int *profile) { return parseWord(profileWords, text, profile); }
bool parseLayoutFit(const QString &text, int *fit) { return parseWord(fitWords, text, fit); }
bool parseLayoutFocus(const QString &text, int *focus) { return parseWord(focusWords, text, focus); }
bool parseLayoutRole(const QString &text, int *role) { return parseWord(roleWords, text, role); }
bool parseEnterMotion(const QString &text, int *enter) { return parseWord(enterWords, text, enter); }
bool parseExitMotion(const QString &text, int *exit) { return parseWord(exitWords, text, exit); }

// With `current` true, an empty text or "toggle" gives false, while "on" gives true whatever the
// current state. An unknown word leaves *value untouched.
bool parseSwitchValue(const QString &text, bool current, bool *value)
{
    const QString word = text.trimmed().toLower();
    if (word.isEmpty() || word == QLatin1String("toggle"))
        *value = !current;
    else if (word == QLatin1String("on") || word == QLatin1String("true") || word == QLatin1String("1"))
        *value = true;
    else if (word == QLatin1String("off") || word == QLatin1String("false") || word == QLatin1String("0"))
        *value = false;
    else
        return false;
    return true;
}

QString layoutStyleKey(int style) { return keyOf(styleWords, style); }
QString marginsProfileKey(int profile) { return keyOf(profileWords, profile); }
QString layoutBackgroundKey(int kind) { return keyOf(backgroundWords, kind); }
QString layoutFramingKey(int framing) { return keyOf(framingWords, framing); }
QString nameTagRuleKey(int rule) { return keyOf(ruleWords, rule); }
QString layoutFitKey(int fit) { return keyOf(fitWords, fit); }
QString layoutFocusKey(int focus) { return keyOf(focusWords, focus); }
QString layoutRoleKey(int role) { return keyOf(roleWords, role); }
QString enterMotionKey(int enter) { return keyOf(enterWords, enter); }
QString exitMotionKey(int exit) { return keyOf(exitWords, exit); }

} // namespace kelm::news

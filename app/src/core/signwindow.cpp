/*
 * Turns words for the news graphics into the small integers stored for them. Each of the four
 * public parsers hands its own table to one shared template, which compares the whole trimmed,
 * lower-cased text with the entries, so several spellings, English or Korean, can give the same
 * value.
 */
#include "core/signwindow.h"

namespace kelm::news {
namespace {

struct SignWordValue
{
    const char *word; // UTF-8
    int value;
};

// N is deduced from the table, so a row can be added without a count to keep. Entries must be in
// lower case because only the text is lowered. A null `out` merely tests the word.
template <std::size_t N>
bool parseSignWord(const QString &text, const SignWordValue (&table)[N], int *out)
{
    const QString word = text.trimmed().toLower();
    for (const SignWordValue &entry : table) {
        if (word == QString::fromUtf8(entry.word)) {
            if (out)
                *out = entry.value;
            return true;
        }
    }
    return false;
}

const SignWordValue safeProfileWords[] = {
    {"online", 0}, {"온라인", 0},
    {"broadcast", 1}, {"broadcast-safe", 1}, {"broadcastsafe", 1}, {"방송", 1}, {"방송 세이프", 1},
};
const SignWordValue signSizeWords[] = {{"16", 0}, {"1/16", 0}, {"8", 1}, {"1/8", 1}, {"custom", 2}};
const SignWordValue signShapeWords[] = {
    {"rect", 0}, {"square", 0}, {"rectangle", 0}, {"circle", 1}, {"round", 1},
};
const SignWordValue signModeWords[] = {{"shrink", 0}, {"a", 0}, {"above", 1}, {"b", 1}};

} // namespace

bool parseSafeProfile(const QString &text, int *profile) { return parseSignWord(text, safeProfileWords, profile); }
bool parseSignSize(const QString &text, int *size) { return parseSignWord(text, signSizeWords, size); }
bool parseSignShape(const QString &text, int *shape) { return parseSignWord(text, signShapeWords, shape); }
bool parseSignMode(const QString &text, int *mode) { return parseSignWord(text, signModeWords, mode); }

} // namespace kelm::news

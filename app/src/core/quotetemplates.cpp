/*
 * Answers questions about quote templates and fact-check verdicts from constant tables, and turns
 * typed words back into the numbers those tables use. The accessors find a row by its value and
 * supply a fallback when there is none. The parsers go the other way, from key, alias or label to
 * value, and leave the output alone on failure. Interface labels are stored as marked source
 * strings and translated only when asked for, so the tables stay independent of the language.
 */
#include "core/quotetemplates.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace kelm::news {
namespace {

// Rows are filled by position, so the member order here must match the initialisers below;
// swapping two of the booleans would compile without complaint.
struct TemplateRow
{
    // Must be unique, because rowOf returns the first row that carries it.
    int value;
    // Lower case and ASCII: parseQuoteTemplate compares it with a lower-cased word, and it is read
    // as Latin-1.
    const char *key;
    const char *label;       // "NewsQuote"
    const char *description; // "NewsQuote"
    // Index into kGroupLabels, 0 to 4.
    int group;
    // Runs from 1 to quoteTemplateCount with no gap or repeat; quoteTemplatesInGroup uses it minus
    // one as an array index.
    int pickerPosition;
    // 0 means the template has no rows, which quoteTemplateHasRows relies on.
    int maxRows;
    bool bodyText;
    bool pullouts;
    // What usesItemSteps answers while the content's own itemSteps is negative.
    bool autoItemSteps;
};

// clang-format off
constexpr std::array<TemplateRow, quoteTemplateCount> kTemplates{{
    {0, "speech", QT_TRANSLATE_NOOP("NewsQuote", "발언 카드 1인"),
     QT_TRANSLATE_NOOP("NewsQuote", "한 사람의 발언: 사진, 이름·직함, 발언, 맥락"), 0, 1, 0, false, false, false},
    {1, "speech2", QT_TRANSLATE_NOOP("NewsQuote", "발언 카드 2인"),
     QT_TRANSLATE_NOOP("NewsQuote", "두 사람의 발언을 지그재그로 (같은 크기·같은 색)"), 0, 2, 0, false, false, false},
    {2, "article", QT_TRANSLATE_NOOP("NewsQuote", "기사 인용"),
     QT_TRANSLATE_NOOP("NewsQuote", "매체·제목·기자와 발췌 원문, 형광과 뽑아낸 상자"), 1, 4, 0, true, true, false},
    {3, "sns", QT_TRANSLATE_NOOP("NewsQuote", "SNS 카드"),
     QT_TRANSLATE_NOOP("NewsQuote", "게시자와 글 (긴 글은 쪽으로)"), 2, 7, 0, true, true, false},
    {4, "tablet", QT_TRANSLATE_NOOP("NewsQuote", "SNS 태블릿"),
     QT_TRANSLATE_NOOP("NewsQuote", "태블릿 화면의 게시물과 뽑아낸 상자"), 2, 8, 0, true, true, false},
    {5, "phone", QT_TRANSLATE_NOOP("NewsQuote", "SNS 휴대폰"),
     QT_TRANSLATE_NOOP("NewsQuote", "휴대폰 화면의 게시물과 뽑아낸 상자"), 2, 9, 0, true, true, false},
    {6, "headline", QT_TRANSLATE_NOOP("NewsQuote", "기사 제목 카드"),
     QT_TRANSLATE_NOOP("NewsQuote", "언론사 이름과 큰 헤드라인 (운영자의 줄 그대로)"), 1, 5, 0, false, false, false},
    {7, "portrait", QT_TRANSLATE_NOOP("NewsQuote", "인물 발언 (큰 사진)"),
     QT_TRANSLATE_NOOP("NewsQuote", "인물 목록의 사진을 크게, 그 옆에 발언"), 0, 3, 0, false, false, false},
    {8, "document", QT_TRANSLATE_NOOP("NewsQuote", "문서 발췌"),
     QT_TRANSLATE_NOOP("NewsQuote", "공문·판결문·보도자료 같은 문서 면과 형광 줄"), 1, 6, 0, true, true, false},
    {9, "post", QT_TRANSLATE_NOOP("NewsQuote", "짧은 글 게시물"),
     QT_TRANSLATE_NOOP("NewsQuote", "짧은 글 SNS 게시물: 계정, 글, 시각, 반응 수"), 2, 10, 0, true, true, false},
    {10, "photopost", QT_TRANSLATE_NOOP("NewsQuote", "사진 게시물"),
     QT_TRANSLATE_NOOP("NewsQuote", "사진 중심 SNS 게시물: 사진, 좋아요, 설명 글"), 2, 11, 0, true, false, false},
    {11, "comments", QT_TRANSLATE_NOOP("NewsQuote", "영상 댓글"),
     QT_TRANSLATE_NOOP("NewsQuote", "영상 댓글 목록: 이름(가리기 가능), 시각, 댓글, 좋아요"), 2, 12, 8, false, false, true},
    {12, "chat", QT_TRANSLATE_NOOP("NewsQuote", "메신저 대화"),
     QT_TRANSLATE_NOOP("NewsQuote", "두 사람의 메신저·문자 대화 말풍선"), 2, 13, 12, false, false, true},
    {13, "number", QT_TRANSLATE_NOOP("NewsQuote", "숫자 강조"),
     QT_TRANSLATE_NOOP("NewsQuote", "큰 숫자 하나나 둘과 단위·설명"), 3, 14, 2, false, false, false},
    {14, "bars", QT_TRANSLATE_NOOP("NewsQuote", "비교 막대"),
     QT_TRANSLATE_NOOP("NewsQuote", "여론조사·비교 막대 2–5개, 조사 개요와 출처"), 3, 15, 5, false, false, false},
    {15, "timeline", QT_TRANSLATE_NOOP("NewsQuote", "타임라인"),
     QT_TRANSLATE_NOOP("NewsQuote", "날짜가 있는 3–6단계 경과"), 3, 16, 6, false, false, false},
    {16, "factcheck", QT_TRANSLATE_NOOP("NewsQuote", "팩트체크"),
     QT_TRANSLATE_NOOP("NewsQuote", "주장과 판정 (사실 … 거짓), 근거 출처"), 3, 17, 0, true, false, true},
    {17, "versus", QT_TRANSLATE_NOOP("NewsQuote", "A vs B 비교"),
     QT_TRANSLATE_NOOP("NewsQuote", "두 쪽의 이름·사진·요점을 나란히 (같은 크기·같은 색)"), 4, 18, 0, false, false, false},
    {18, "notice", QT_TRANSLATE_NOOP("NewsQuote", "일정·공지"),
     QT_TRANSLATE_NOOP("NewsQuote", "제목과 일시·장소 같은 항목, 아래 안내 줄"), 4, 19, 6, false, false, false},
}};
// clang-format on

constexpr std::array<const char *, 5> kGroupLabels{
    QT_TRANSLATE_NOOP("NewsQuote", "발언"), QT_TRANSLATE_NOOP("NewsQuote", "기사"),
    QT_TRANSLATE_NOOP("NewsQuote", "SNS·메신저"), QT_TRANSLATE_NOOP("NewsQuote", "데이터"),
    QT_TRANSLATE_NOOP("NewsQuote", "기타")};

struct VerdictRow
{
    int value;
    // Holds no blank, "-" or "_", since parseFactCheckVerdict strips these from the typed word
    // before comparing.
    const char *key;
    const char *label; // "NewsQuote"; drawn untranslated on the card
    // Rises from 0 for true to 4 for false; -1 keeps "unproven" off the scale.
    int scale;
};

constexpr std::array<VerdictRow, 6> kVerdicts{{
    {0, "true", QT_TRANSLATE_NOOP("NewsQuote", "사실"), 0},
    {1, "mostlytrue", QT_TRANSLATE_NOOP("NewsQuote", "대체로 사실"), 1},
    {2, "half", QT_TRANSLATE_NOOP("NewsQuote", "절반의 사실"), 2},
    {3, "mostlyfalse", QT_TRANSLATE_NOOP("NewsQuote", "대체로 거짓"), 3},
    {4, "false", QT_TRANSLATE_NOOP("NewsQuote", "거짓"), 4},
    {5, "unproven", QT_TRANSLATE_NOOP("NewsQuote", "판단 유보"), -1},
}};

// One accepted spelling and its value. Several words may share a value; if a word stood twice in a
// table, the first entry would win.
struct Word
{
    const char *word; // lower case, UTF-8
    int value;
};

// Tried only after the template keys, so an alias spelled like a key would have no effect. For
// example, "vs" and "compare" both give 17, the row whose key is "versus".
constexpr std::array<Word, 26> kTemplateAliases{{
    {"speech1", 0}, {"quote1", 0}, {"quote2", 1}, {"zigzag", 1}, {"snsflat", 3}, {"flat", 3}, {"card", 3},
    {"headlinecard", 6}, {"title", 6}, {"articletitle", 6}, {"speechphoto", 7}, {"doc", 8}, {"microblog", 9},
    {"photo", 10}, {"comment", 11}, {"messenger", 12}, {"sms", 12}, {"numbers", 13}, {"bignumber", 13},
    {"poll", 14}, {"bar", 14}, {"fact", 16}, {"fact-check", 16}, {"vs", 17}, {"compare", 17},
    {"schedule", 18},
}};
// The values are the indexes of the key list in quoteSizeKey, so the two must change together.
constexpr std::array<Word, 9> kSizeWords{{{"auto", 0}, {"자동", 0}, {"basic", 1}, {"default", 1}, {"margins", 1},
                                          {"기본", 1}, {"full", 2}, {"fullsize", 2}, {"fill", 2}}};
// Inner blanks count here: lookUpWord trims only the ends, so "안전 폭" needs its own entry beside
// "안전". "full" means 2, the same as "wide".
constexpr std::array<Word, 8> kWidthWords{{{"auto", 0}, {"자동", 0}, {"safe", 1}, {"안전", 1}, {"안전 폭", 1},
                                           {"wide", 2}, {"넓게", 2}, {"full", 2}}};
constexpr std::array<Word, 8> kVAlignWords{{{"middle", 0}, {"centre", 0}, {"center", 0}, {"가운데", 0},
                                            {"top", 1}, {"위", 1}, {"bottom", 2}, {"아래", 2}}};

// Looked up by value, not by place, so that a table's order may differ from its values.
template <typename Row, size_t N>
const Row *rowOf(const std::array<Row, N> &table, int value)
{
    for (const Row &row : table) {
        if (row.value == value)
            return &row;
    }
    // Callers must test for null before reading the row; each picks its own fallback.
    return nullptr;
}

const TemplateRow *templateRow(int value) { return rowOf(kTemplates, value); }
const VerdictRow *verdictRow(int value) { return rowOf(kVerdicts, value); }

template <size_t N>
bool lookUpWord(const std::array<Word, N> &words, const QString &word, int &value)
{
    const QString wanted = word.trimmed().toLower();
    // A blank word is refused at once and leaves `value` as it was.
    if (wanted.isEmpty())
        return false;
    for (const Word &entry : words) {
        // The tables mix English and Korean words, so they are decoded as UTF-8; Latin-1 would
        // break the Korean ones.
        if (wanted == QString::fromUtf8(entry.word)) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

QString translated(const char *text)
{
    // The context must be the one given to QT_TRANSLATE_NOOP in the tables, or no translation is
    // found and the Korean source text comes back.
    return text ? QCoreApplication::translate("NewsQuote", text) : QString();
}

} // namespace

QString quoteTemplateKey(int quoteTemplate)
{
    const TemplateRow *row = templateRow(quoteTemplate);
    return QLatin1String(row ? row->key : "sns");
}

QString quoteTemplateLabel(int quoteTemplate)
{
    const TemplateRow *row = templateRow(quoteTemplate);
    return row ? translated(row->label) : QString();
}

QString quoteTemplateDescription(int quoteTemplate)
{
    const TemplateRow *row = templateRow(quoteTemplate);
    return row ? translated(row->description) : QString();
}

QString quoteTemplateGroupLabel(int group)
{
    return group >= 0 && size_t(group) < kGroupLabels.size() ? translated(kGroupLabels[size_t(group)]) : QString();
}

// Lists the indexes of kGroupLabels by hand; a sixth label would need a 5 here as well.
QList<int> quoteTemplateGroups() { return {0, 1, 2, 3, 4}; }

// Sorts the rows into picker order first and then filters by group. Group 1 gives 2, 6, 8, because
// those templates hold positions 4, 5 and 6. An unknown group gives an empty list.
QList<int> quoteTemplatesInGroup(int group)
{
    // Every slot must be filled by the loop below, because the second loop reads each pointer
    // without a null test. A repeated picker position would leave another slot null.
    std::array<const TemplateRow *, quoteTemplateCount> byPosition{};
    for (const TemplateRow &row : kTemplates)
        byPosition[size_t(row.pickerPosition - 1)] = &row;
    QList<int> templates;
    for (const TemplateRow *row : byPosition) {
        if (row->group == group)
            templates << row->value;
    }
    return templates;
}

// Compares the number itself and has no column in the table, so a new template numbered 7 or
// higher counts as a card layout without further change.
bool usesCardLayout(int quoteTemplate) { return quoteTemplate >= 7; }

int quoteTemplateMaxRows(int quoteTemplate)
{
    const TemplateRow *row = templateRow(quoteTemplate);
    return row ? row->maxRows : 0;
}

bool quoteTemplateHasRows(int quoteTemplate) { return quoteTemplateMaxRows(quoteTemplate) > 0; }

bool quoteTemplateUsesBodyText(int quoteTemplate)
{
    const TemplateRow *row = templateRow(quoteTemplate);
    return row && row->bodyText;
}

bool quoteTemplateHasPullouts(int quoteTemplate)
{
    const TemplateRow *row = templateRow(quoteTemplate);
    return row && row->pullouts;
}

bool QuoteContent::usesItemSteps() const
{
    // A negative itemSteps leaves the choice to the template, 0 turns the steps off and a positive
    // value turns them on. With -1, "chat" gives true and "bars" false.
    if (itemSteps >= 0)
        return itemSteps > 0;
    const TemplateRow *row = templateRow(int(quoteTemplate));
    return row && row->autoItemSteps;
}

QString quoteSizeKey(int size)
{
    // The order repeats the values in kSizeWords, so parseQuoteSize reads each key back to the
    // same number.
    static constexpr std::array<const char *, 3> keys{"auto", "basic", "full"};
    return QLatin1String(size >= 0 && size < 3 ? keys[size_t(size)] : "auto");
}

QString quoteHeadlineWidthKey(int value)
{
    static constexpr std::array<const char *, 3> keys{"auto", "safe", "wide"};
    return QLatin1String(value >= 0 && value < 3 ? keys[size_t(value)] : "auto");
}

QString quoteHeadlineVAlignKey(int value)
{
    // Index 0 is "middle", matching kVAlignWords, so the fallback is also the first key.
    static constexpr std::array<const char *, 3> keys{"middle", "top", "bottom"};
    return QLatin1String(value >= 0 && value < 3 ? keys[size_t(value)] : "middle");
}

QString factCheckVerdictKey(int verdict)
{
    const VerdictRow *row = verdictRow(verdict);
    return QLatin1String(row ? row->key : "true");
}

QString factCheckVerdictLabel(int verdict)
{
    const VerdictRow *row = verdictRow(verdict);
    return row ? translated(row->label) : QString();
}

QString factCheckVerdictCardText(int verdict)
{
    const VerdictRow *row = verdictRow(verdict);
    // Gives the source string itself, so the card text does not follow the interface language as
    // factCheckVerdictLabel does.
    return row ? QString::fromUtf8(row->label) : QString();
}

int factCheckVerdictScale(int verdict)
{
    const VerdictRow *row = verdictRow(verdict);
    // An unknown verdict and "unproven" both give -1, so the scale alone cannot tell them apart.
    return row ? row->scale : -1;
}

QList<int> factCheckVerdicts()
{
    QList<int> verdicts;
    for (const VerdictRow &row : kVerdicts)
        verdicts << row.value;
    return verdicts;
}

int quoteReadingMs(int characters)
{
    // Multiplied in 64 bits so that a huge count cannot overflow before the clamp. 60 characters
    // give 7500 ms; 40 or fewer stay at 5000 and 120 or more at 15000. A negative count also gives
    // 5000.
    const qint64 ms = qint64(characters) * 125;
    return int(std::clamp<qint64>(ms, 5000, 15000));
}

bool parseQuoteTemplate(const QString &word, int &quoteTemplate)
{
    const QString wanted = word.trimmed().toLower();
    // Keys come first and aliases second. "Speech2 " matches the key of row 1 here, while "quote2"
    // passes through the loop and reaches 1 by its alias.
    for (const TemplateRow &row : kTemplates) {
        if (wanted == QLatin1String(row.key)) {
            quoteTemplate = row.value;
            return true;
        }
    }
    // Also handles the blank word, which matches no key above and is refused there.
    return lookUpWord(kTemplateAliases, wanted, quoteTemplate);
}

bool parseQuoteTemplate(const QString &word, QuoteTemplate &quoteTemplate)
{
    // The int argument selects the other overload. Parsing into a local keeps the caller's enum
    // unchanged when the word is unknown.
    int value = 0;
    if (!parseQuoteTemplate(word, value))
        return false;
    quoteTemplate = QuoteTemplate(value);
    return true;
}

QString quoteTemplateChoices()
{
    QString text;
    for (size_t i = 0; i < kTemplates.size(); ++i) {
        // The separator goes before each key but the first, and becomes " or " before the last
        // one.
        if (i > 0)
            text += QLatin1String(i + 1 == kTemplates.size() ? " or " : ", ");
        text += QLatin1String(kTemplates[i].key);
    }
    return text;
}

bool parseQuoteSize(const QString &word, int &value) { return lookUpWord(kSizeWords, word, value); }

bool parseQuoteHeadlineWidth(const QString &word, int &value) { return lookUpWord(kWidthWords, word, value); }

bool parseQuoteHeadlineVAlign(const QString &word, int &value) { return lookUpWord(kVAlignWords, word, value); }

bool parseFactCheckVerdict(const QString &word, int &value)
{
    QString wanted = word.trimmed().toLower();
    // Done after lower-casing, so "Mostly-True" and "mostly_true" both become "mostlytrue",
    // verdict 1.
    wanted.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    if (wanted.isEmpty())
        return false;
    for (const VerdictRow &row : kVerdicts) {
        // The label loses its blanks too, because the typed word has none left: "대체로 거짓" is
        // compared as "대체로거짓".
        if (wanted == QLatin1String(row.key) || wanted == QString::fromUtf8(row.label).remove(QLatin1Char(' '))) {
            value = row.value;
            return true;
        }
    }
    return false;
}

bool parseHighlightRanges(const QString &text, QList<HighlightRange> &ranges)
{
    // Collected apart from `ranges`, so a bad piece late in the text cannot leave a half-read list
    // with the caller.
    QList<HighlightRange> read;
    // Empty pieces are skipped, so a closing ";" is accepted and an empty text succeeds with an
    // empty list. A piece of blanks is not empty and fails the two-part test.
    for (const QString &piece : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Empty parts are kept so that "3," counts as two parts and then fails as a number.
        const QStringList parts = piece.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (parts.size() != 2)
            return false;
        bool startOk = false;
        bool endOk = false;
        const int start = parts.at(0).trimmed().toInt(&startOk, 10);
        const int end = parts.at(1).trimmed().toInt(&endOk, 10);
        // Equal ends pass: "0,5;8,8" gives the ranges 0 to 5 and 8 to 8, while "5,0" fails the
        // whole text.
        if (!startOk || !endOk || end < start)
            return false;
        read << HighlightRange{start, end};
    }
    ranges = read;
    return true;
}

} // namespace kelm::news

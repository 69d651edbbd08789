/*
 * Translates the parts of a source credit record between numbers, keys, labels and date text,
 * collects its warnings, and registers the function that edits it. One table of kinds serves the
 * lookups in both directions: by number through sourceKindRow, by text through a scan of the same
 * rows. An edit runs from the call's JSON through readSourceInfo to the engine, and is stored and
 * announced only when the record really differs.
 */
#include "news/sourceinfo.h"
#include "core/engine.h"
#include "core/functionregistry.h"
#include "news/inputnewsjson.h"
#include "news/newsgraphicsjson.h"
#include "news/newsmodule.h"
#include "news/sourcecredit.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <array>

namespace kelm::news {
namespace {

// The position is the stored style number, so the order must not change; sourceCreditText switches
// on the same numbers.
constexpr std::array<const char *, 4> kDateStyleKeys{"absolute", "relative", "hidden", "custom"};

const SourceKind &sourceKindRow(int kind)
{
    const QList<SourceKind> &kinds = sourceKinds();
    for (const SourceKind &row : kinds) {
        if (row.kind == kind)
            return row;
    }
    // The fallback for an unknown kind is the last row, so none has to stay at the end of the
    // table.
    return kinds.constLast();
}

} // namespace

const QList<SourceKind> &sourceKinds()
{
    // The macro only marks the labels for translation and leaves them Korean. sourceKindLabel
    // translates at each call, while sourceKindOnAirLabel prints the text as it stands here.
    static const QList<SourceKind> kinds{
        {1, "footage", QT_TRANSLATE_NOOP("NewsSource", "자료화면")},
        {2, "courtesy", QT_TRANSLATE_NOOP("NewsSource", "화면제공")},
        {3, "source", QT_TRANSLATE_NOOP("NewsSource", "출처")},
        {4, "reenactment", QT_TRANSLATE_NOOP("NewsSource", "재연")},
        {5, "staged", QT_TRANSLATE_NOOP("NewsSource", "연출")},
        {6, "ai", QT_TRANSLATE_NOOP("NewsSource", "AI 생성")},
        {7, "cctv", QT_TRANSLATE_NOOP("NewsSource", "CCTV")},
        {8, "viewer", QT_TRANSLATE_NOOP("NewsSource", "시청자 제공")},
        {0, "none", QT_TRANSLATE_NOOP("NewsSource", "없음")},
    };
    return kinds;
}

QString sourceKindKey(int kind) { return QLatin1String(sourceKindRow(kind).key); }

QString sourceKindLabel(int kind) { return QCoreApplication::translate("NewsSource", sourceKindRow(kind).label); }

QString sourceKindOnAirLabel(int kind)
{
    const SourceKind &row = sourceKindRow(kind);
    return row.kind == sourceKindNone ? QString() : QString::fromUtf8(row.label);
}

// An empty text is unknown here and gives -1, whereas parseSourceKind takes it as none.
int sourceKindFromKey(const QString &key)
{
    const QString wanted = key.trimmed();
    for (const SourceKind &row : sourceKinds()) {
        if (wanted.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0)
            return row.kind;
    }
    return -1;
}

bool parseSourceKind(const QString &text, int *kind)
{
    const QString wanted = text.trimmed();
    for (const SourceKind &row : sourceKinds()) {
        // The label of none is "없음".
        const bool empty = row.kind == sourceKindNone && wanted.isEmpty();
        if (empty || wanted.compare(QLatin1String(row.key), Qt::CaseInsensitive) == 0
            || wanted == QString::fromUtf8(row.label)) {
            *kind = row.kind;
            return true;
        }
    }
    return false;
}

QString dateStyleKey(int style)
{
    // The test for negative numbers comes first, because a negative style cast to size_t would
    // become a huge index.
    return QLatin1String(kDateStyleKeys[style >= 0 && size_t(style) < kDateStyleKeys.size() ? size_t(style) : 0]);
}

int dateStyleFromKey(const QString &key)
{
    const QString wanted = key.trimmed();
    for (size_t i = 0; i < kDateStyleKeys.size(); ++i) {
        if (wanted.compare(QLatin1String(kDateStyleKeys[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

bool parseSourceDate(const QString &text, PartialDate &date)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        date = PartialDate();
        return true;
    }
    // The day group sits inside the month group, so a day cannot come without a month. The
    // separators may differ, as in "2024.3/5", but blanks between the parts do not match.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("(\\d{4})(?:[-./](\\d{1,2})(?:[-./](\\d{1,2}))?)?\\.?")));
    const QRegularExpressionMatch match = pattern.match(trimmed);
    if (!match.hasMatch())
        return false;
    // A group that did not take part is captured as empty and converts to 0, the mark for an
    // unknown month or day.
    const int year = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    const int day = match.captured(3).toInt();
    // QDate checks a day against its month, so "2023-02-29" is refused. A zero counts as unknown
    // at the end, so "2024-03-00" is March 2024, but "2024-00-05" fails for want of a month. On
    // failure the caller's date is untouched.
    if (year < 1900 || year > 2999 || month > 12 || (day >= 1 && !QDate(year, month, day).isValid()))
        return false;
    date = PartialDate{year, month, day};
    return true;
}

QString partialDateText(const PartialDate &date)
{
    if (date.year <= 0)
        return QString();
    // Padded with zeros to the form parseSourceDate reads back: 2025, 3, 5 gives "2025-03-05".
    QString text = QStringLiteral("%1").arg(date.year, 4, 10, QLatin1Char('0'));
    if (date.month > 0) {
        text += QStringLiteral("-%1").arg(date.month, 2, 10, QLatin1Char('0'));
        if (date.day > 0)
            text += QStringLiteral("-%1").arg(date.day, 2, 10, QLatin1Char('0'));
    }
    return text;
}

double maskStrength(const SourceMask &mask)
{
    if (mask.amount > 0.0)
        return mask.amount;
    return mask.style == 0 ? 24.0 : 28.0;
}

// The checks are independent, so one credit can carry several issues. The two flags let the caller
// say which checks apply to the input.
QList<int> sourceCreditIssues(const SourceInfo &info, bool checkProvider, bool videoFile)
{
    QList<int> issues;
    if (checkProvider && info.provider.trimmed().isEmpty())
        issues << SourceProviderMissing;
    if (videoFile && info.kind == sourceKindNone)
        issues << SourceKindMissing;
    if (info.kind == sourceKindAi && !sourceCreditShown(info))
        issues << SourceAiLabelHidden;
    return issues;
}

QString joinTwoParts(const QString &first, const QString &second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return first + QLatin1Char(' ') + second;
}

void registerSourceFunctions(Engine &engine, FunctionRegistry &registry, std::function<void()> changed)
{
    // The handler keeps a reference to the engine, which must outlive the registered function, and
    // its own copy of the callback.
    registry.add(QStringLiteral("SourceSet"), [&engine, changed](const FunctionCall &call) {
        QString error;
        const QUuid key = engine.resolveInputOrPreview(call.input, &error);
        if (key.isNull())
            return functionFailed(error);
        QJsonObject object;
        if (!readJsonObjectValue(call.value, &object, &error))
            return functionFailed(error);
        // A copy, serving both as the base of the merge and for the comparison below. The result
        // is built in a separate record, so a refused object changes nothing in the engine.
        const SourceInfo stored = engine.findInput(key)->newsGraphics.source;
        SourceInfo read;
        if (!readSourceInfo(object, read, stored, &error))
            return functionFailed(error);
        // An edit that changes nothing succeeds without a write, a callback or a signal.
        if (read == stored)
            return functionSucceeded();
        engine.findInputForWrite(key)->newsGraphics.source = read;
        if (changed)
            changed();
        // Follows the write and the callback, so listeners find the new record and whatever the
        // callback updated.
        engine.markInputsChanged();
        Q_EMIT engine.moduleChanged({news::change::module, news::change::changed});
        return functionSucceeded();
    });
}

} // namespace kelm::news

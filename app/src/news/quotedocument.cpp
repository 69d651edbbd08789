// The quote document: a Quote input's cards, articles and step as the JSON object that the
// quote functions carry and the production keeps under "quote". Read over a base, so an absent
// key keeps the base's value; the first refused key ends the read with one message.
#include "news/inputnewsjson.h"
#include "news/newstheme.h"

#include "core/quoteranges.h"
#include "core/quotetemplates.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kelm::news {
namespace {

// Counts above these limits are refused, not cut down: a 51st article, a 25th row or a fourth
// non-blank pull-out fails the read. kMaxSpeakers is also the length that short speaker lists are
// padded to.
constexpr int kMaxArticles = 50;
constexpr int kMaxRows = 24;
constexpr int kMaxSpeakers = 2;
constexpr int kMaxPullouts = 3;
constexpr int kMaxAutoSeconds = 120;
constexpr int kPulloutWindow = 8;

// Shared by two refusals in readQuoteRows: a value that is not a list, and an element that is
// neither text nor an object.
const QLatin1String kRowsMessage("items must be a list of objects (label, value, unit, text, note, side).");

// What a read may do besides applying the document: the card that a stored article starts
// from, the old form's quote-wide animations switch, and which picture files it may open.
struct ReadRules
{
    // Base for an article that brings its own template; readStoredQuote replaces it with the card
    // that suits the stored form.
    QuoteContent freshCard;
    // Set for forms below 2. A boolean "animations" of the whole quote is then copied to each
    // article once the read has succeeded.
    bool legacyAnimations = false;
    // When false, a non-empty imageFile is passed over without an error and the card keeps its
    // picture; an empty one still clears it.
    bool filesAllowed = true;
    // Not owned: it points at the caller's rule, which must outlive the read. Null means that
    // paths are not filtered.
    const QuoteFileRule *mayReadFile = nullptr;
};

// Returns false in every case, so a refusal can be written as one return statement. A null error
// is allowed, and readStoredQuote relies on that.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// A whole number within the int range, else `fallback`.
int wholeNumber(const QJsonValue &value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // The range is tested before the cast because converting an out-of-range double to int is
    // undefined. 3.0 gives 3, while 2.5 and 3000000000 give the fallback.
    if (!std::isfinite(number) || number != std::floor(number) || number < std::numeric_limits<int>::min()
        || number > std::numeric_limits<int>::max())
        return fallback;
    return int(number);
}

// A present key sets the field; a value that is not text gives an empty text.
bool readText(const QJsonObject &object, const char *key, QString &field, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Undefined means that the key is absent. A null is a present value, so it goes on to toString
    // and empties the field.
    if (value.isUndefined())
        return true;
    const QString text = value.toString();
    // Checked before the field is assigned, so a refused text leaves the field as it was. The
    // length counts UTF-16 units, not visible characters.
    if (text.size() > maxQuoteTextLength)
        return fail(error, QStringLiteral("%1 is longer than %2 characters.").arg(QLatin1String(key)).arg(maxQuoteTextLength));
    field = text;
    return true;
}

// A present boolean sets the flag; any other value keeps it.
void readFlag(const QJsonObject &object, const char *key, bool &flag)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isBool())
        flag = value.toBool();
}

// A row field: the text, or a number in printf's general form with six significant digits.
bool readRowField(const QJsonObject &object, const char *key, QString &field, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isDouble()) {
        // Six significant digits: 12.50 becomes "12.5", 3.0 becomes "3" and 1234567 becomes
        // "1.23457e+06". A value that needs more digits has to be sent as text.
        field = QString::asprintf("%g", value.toDouble());
        return true;
    }
    // readText leaves the field alone when the key is absent, so clearing it first makes a missing
    // key mean an empty field.
    field.clear();
    return readText(object, key, field, error);
}

// The pull-outs of the document, blanks skipped; anchors are limited by the caller.
bool readPullouts(const QJsonValue &value, QList<PullOut> &pullouts, QString *error)
{
    if (!value.isArray())
        return fail(error, QStringLiteral("pullouts must be a list."));
    // Collected apart and handed over at the end, so a refusal halfway leaves the caller's list
    // whole.
    QList<PullOut> read;
    for (const QJsonValue &element : value.toArray()) {
        PullOut pullout;
        if (element.isString()) {
            pullout.text = element.toString();
        } else {
            const QJsonObject object = element.toObject();
            if (!readText(object, "text", pullout.text, error))
                return false;
            // A missing, fractional or non-numeric anchor becomes -1, the value the card keeps for
            // a pull-out without a position in the text.
            pullout.anchor = wholeNumber(object.value(QLatin1String("anchor")), -1);
        }
        // Needed for the plain text form, which does not pass through readText and its length
        // check.
        if (pullout.text.size() > maxQuoteTextLength)
            return fail(error, QStringLiteral("pullouts is longer than %1 characters.").arg(maxQuoteTextLength));
        // Skipped before the count is tested, so blank entries do not use up the limit of three.
        if (pullout.text.trimmed().isEmpty())
            continue;
        if (read.size() == kMaxPullouts)
            return fail(error, QStringLiteral("At most %1 pull-out boxes.").arg(kMaxPullouts));
        read << pullout;
    }
    pullouts = read;
    return true;
}

// An empty path removes the picture, a refused or unreadable one fails the read, and otherwise the
// file's content replaces the picture. The caller's picture changes only on the first and last of
// these.
bool readImageFile(const QJsonValue &value, QByteArray &picture, const ReadRules &rules, QString *error)
{
    // A value that is not text also turns into an empty path here and so clears the picture.
    const QString path = value.toString().trimmed();
    if (path.isEmpty()) {
        picture.clear();
        return true;
    }
    // Tested before the rule and before any disk access, so a stored document with a path in it
    // still loads.
    if (!rules.filesAllowed)
        return true;
    // Both the pointer and the rule behind it are tested before the call, since either may be
    // unset. The rule sees the trimmed path, the same one that is opened below.
    if (rules.mayReadFile && *rules.mayReadFile && !(*rules.mayReadFile)(path))
        return fail(error, QStringLiteral("imageFile %1 is outside the media folders (the recording folder or the "
                                          "production's folder).").arg(path));
    const QByteArray read = readQuotePhotoFile(path);
    if (read.isEmpty())
        return fail(error, QStringLiteral("imageFile could not be read as a picture: %1").arg(path));
    picture = read;
    return true;
}

// Path A on one card: the keys present, in the document's order of checks, over `content`.
bool readContentKeys(const QJsonObject &object, QuoteContent &content, const ReadRules &rules, QString *error)
{
    // All changes go to this copy, which replaces content at the very end. A key refused late
    // therefore undoes the keys read before it.
    QuoteContent w = content;
    const auto has = [&object](const char *key) { return object.contains(QLatin1String(key)); };
    const auto value = [&object](const char *key) { return object.value(QLatin1String(key)); };
    // Makes index 0 and 1 valid for the speakers loop below. As a result, a card that was read has
    // at least two speakers, even if the document names none.
    while (w.speakers.size() < kMaxSpeakers)
        w.speakers << QuoteSpeaker();
    if (has("template") && !parseQuoteTemplate(value("template").toString(), w.quoteTemplate))
        return fail(error, QStringLiteral("template must be %1.").arg(quoteTemplateChoices()));
    if (has("size") && !parseQuoteSize(value("size").toString(), w.size))
        return fail(error, QStringLiteral("size must be auto, basic or full."));
    // Null resets the backdrop to its default. Plain text is short for an object with that text
    // under "sample". Other values are read as an object with the present backdrop as the base.
    if (has("backdrop")) {
        const QJsonValue backdrop = value("backdrop");
        if (backdrop.isNull()) {
            w.backdrop = Backdrop();
        } else {
            const QJsonObject read = backdrop.isString() ? QJsonObject{{QLatin1String("sample"), backdrop}}
                                                         : backdrop.toObject();
            Backdrop fresh;
            if (!readBackdrop(read, fresh, w.backdrop, error))
                return false;
            w.backdrop = fresh;
        }
    }
    if (has("outlet")) {
        if (!readText(object, "outlet", w.outlet, error))
            return false;
        // Trimmed after the length check, so surrounding spaces still count towards the limit.
        w.outlet = w.outlet.trimmed();
    }
    readFlag(object, "outletShort", w.outletShort);
    readFlag(object, "outletMark", w.outletMark);
    readFlag(object, "headlineExtras", w.headlineExtras);
    if (has("headlineWidth") && !parseQuoteHeadlineWidth(value("headlineWidth").toString(), w.headlineWidth))
        return fail(error, QStringLiteral("headlineWidth must be auto, safe or wide."));
    if (has("headlineVAlign") && !parseQuoteHeadlineVAlign(value("headlineVAlign").toString(), w.headlineVAlign))
        return fail(error, QStringLiteral("headlineVAlign must be top, middle or bottom."));
    // Kept from before the text key is read: the highlights and pull-outs below hold positions in
    // this old text and have to be moved if it changes.
    const QString oldText = w.text;
    // The pointers lead into the working copy, so a refusal partway through the list does not
    // reach the caller's card.
    for (const auto &[key, field] : {std::pair{"text", &w.text}, {"headline", &w.headline}, {"section", &w.section},
                                     {"time", &w.time}, {"platform", &w.platform}, {"account", &w.account},
                                     {"handle", &w.handle}, {"person", &w.person}, {"posted", &w.posted}}) {
        if (!readText(object, key, *field, error))
            return false;
    }
    for (const auto &[key, flag] : {std::pair{"verified", &w.verified}, {"hideAccount", &w.hideAccount},
                                    {"highlightStep", &w.highlightStep}, {"auto", &w.autoAdvance},
                                    {"animations", &w.animations}, {"continuation", &w.continuation}})
        readFlag(object, key, *flag);
    if (has("autoSeconds")) {
        // The fallback -1 lies outside the range, so the text "30" or the number 7.5 is refused
        // with the same message as 121.
        const int seconds = wholeNumber(value("autoSeconds"), -1);
        if (seconds < 0 || seconds > kMaxAutoSeconds)
            return fail(error, QStringLiteral("autoSeconds must be 0 (by length) to 120."));
        w.autoSeconds = seconds;
    }
    if (has("background")) {
        // Matched without regard to case. "none" and "transparent" both store 1, which
        // writeContent writes back as "none".
        const QString word = value("background").toString().toLower();
        if (word == QLatin1String("graphic"))
            w.background = 0;
        else if (word == QLatin1String("none") || word == QLatin1String("transparent"))
            w.background = 1;
        else
            return fail(error, QStringLiteral("background must be graphic or none."));
    }
    if (has("photoData") && !readInlinePicture(value("photoData"), "photoData", w.photoData, error))
        return false;
    if (has("items") && !readQuoteRows(value("items"), w.items, error))
        return false;
    if (has("verdict") && !parseFactCheckVerdict(value("verdict").toString(), w.verdict))
        return fail(error, QStringLiteral("verdict must be true, mostlytrue, half, mostlyfalse, false or unproven."));
    if (!readText(object, "note", w.note, error))
        return false;
    // Read before imageFile, and both fill the same field. If a document has both, a file that is
    // read replaces this data and an empty imageFile path clears it.
    if (has("imageData") && !readInlinePicture(value("imageData"), "imageData", w.imageData, error))
        return false;
    if (has("imageFile") && !readImageFile(value("imageFile"), w.imageData, rules, error))
        return false;
    if (has("itemSteps")) {
        // Three states: true gives 1, false gives 0, and null or "auto" gives -1. Numbers are
        // refused, so 1 does not stand for true.
        const QJsonValue steps = value("itemSteps");
        if (steps.isBool())
            w.itemSteps = steps.toBool() ? 1 : 0;
        else if (steps.isNull() || (steps.isString() && steps.toString().trimmed().toLower() == QLatin1String("auto")))
            w.itemSteps = -1;
        else
            return fail(error, QStringLiteral("itemSteps must be true, false or \"auto\"."));
    }
    // Has to follow the text keys, because highlights refer to the new text. Given highlights
    // replace the old ones; a changed text without them moves the old ones along; otherwise they
    // stay.
    if (has("highlights")) {
        if (!readHighlights(value("highlights"), w.highlights, error))
            return false;
    } else if (w.text != oldText) {
        w.highlights = remapHighlights(w.highlights, oldText, w.text);
    }
    // Runs in every case, against the length of the text as it now stands, whichever way the
    // highlights came about.
    w.highlights = normalizeHighlights(w.highlights, int(w.text.size()));
    if (has("pullouts")) {
        if (!readPullouts(value("pullouts"), w.pullouts, error))
            return false;
    } else if (w.text != oldText) {
        // Only real positions are moved; an anchor of -1 has no place in the text to follow.
        for (PullOut &pullout : w.pullouts) {
            if (pullout.anchor >= 0)
                pullout.anchor = remapTextPosition(pullout.anchor, oldText, w.text, kPulloutWindow);
        }
    }
    // Catches anchors from the document, which readPullouts does not limit, as well as moved ones.
    // On a text of 20 characters, 50 becomes 20 and -7 becomes -1; 20 itself, the end of the text,
    // is allowed.
    for (PullOut &pullout : w.pullouts)
        pullout.anchor = pullout.anchor < 0 ? -1 : std::min(pullout.anchor, int(w.text.size()));
    if (has("speakers")) {
        const QJsonValue speakers = value("speakers");
        // The size is checked here because the loop indexes w.speakers with positions of this
        // array, and only two slots are certain to exist.
        if (!speakers.isArray() || speakers.toArray().size() > kMaxSpeakers)
            return fail(error, QStringLiteral("speakers must be a list of at most 2 objects."));
        const QJsonArray array = speakers.toArray();
        // Each entry is read over the speaker in the same slot, so absent keys keep their values.
        // A list with one entry leaves the second speaker alone; it does not remove it.
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!readQuoteSpeaker(array.at(i).toObject(), w.speakers[i], error))
                return false;
        }
    }
    if (has("source")) {
        // Read into a fresh object with the card's present source as the base, and taken over only
        // if the whole source is accepted.
        SourceInfo source;
        if (!readSourceInfo(value("source").toObject(), source, w.source, error))
            return false;
        w.source = source;
    }
    content = w;
    return true;
}

// Path A: the card keys over the base's current card, then the step; the current card goes
// back into its slot.
bool readSettingsKeys(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base,
                      const ReadRules &rules, QString *error)
{
    // A copy of the base, so settings is written only on success and may be the same object as
    // base.
    QuoteSettings w = base;
    if (!readContentKeys(object, w.current, rules, error))
        return false;
    if (object.contains(QLatin1String("step"))) {
        const QJsonObject step = object.value(QLatin1String("step")).toObject();
        // Negative, fractional or missing parts become 0, and so do both parts when "step" is not
        // an object.
        w.stepAnchor = std::max(0, wholeNumber(step.value(QLatin1String("anchor")), 0));
        w.stepStage = std::max(0, wholeNumber(step.value(QLatin1String("stage")), 0));
        // The total is derived here and not read from the document: anchor 2 and stage 1 give step
        // 3. Code that changes one part has to keep this sum.
        w.step = w.stepAnchor + w.stepStage;
    }
    // Must come after the card keys are read; stored earlier, the article list would keep the card
    // as it was before this read.
    w.storeCurrentItem();
    settings = w;
    return true;
}

// The person, name and title of a "speaker" object go to the first speaker; its words stay.
bool applySpeakerObject(const QJsonObject &object, QuoteContent &content, QString *error)
{
    const QJsonObject speaker = object.value(QLatin1String("speaker")).toObject();
    // An absent, empty or non-object "speaker" counts as nothing to do, not as an error.
    if (speaker.isEmpty())
        return true;
    while (content.speakers.size() < kMaxSpeakers)
        content.speakers << QuoteSpeaker();
    // Read into a copy because the object may also carry words and highlights. Those are checked,
    // and can refuse the read, but are not copied to the card.
    QuoteSpeaker read = content.speakers.at(0);
    if (!readQuoteSpeaker(speaker, read, error))
        return false;
    QuoteSpeaker &first = content.speakers[0];
    first.person = read.person;
    first.name = read.name;
    first.title = read.title;
    return true;
}

// Reads one article as a full card over base. It borrows readSettingsKeys by wrapping the card in
// otherwise default settings, then takes just the current card back out.
bool readItem(const QJsonObject &object, QuoteContent &content, const QuoteContent &base, const ReadRules &rules,
              QString *error)
{
    // Without "step" the article cannot move the quote's position. "speaker" is applied below from
    // the original object, after "speakers", so it wins for person, name and title.
    QJsonObject card = object;
    for (const char *key : {"articles", "article", "step", "speaker"})
        card.remove(QLatin1String(key));
    QuoteSettings over;
    over.current = base;
    QuoteSettings read;
    if (!readSettingsKeys(card, read, over, rules, error))
        return false;
    if (!applySpeakerObject(object, read.current, error))
        return false;
    content = read.current;
    return true;
}

// An article without a template of its own: the quote's card with only its article fields read.
bool readArticle(const QJsonObject &object, QuoteContent &content, const QuoteContent &quote, const ReadRules &rules,
                 QString *error)
{
    // Starts from the quote's look and settings, with its article fields cleared first, so that an
    // article lacking a headline does not take over the quote's.
    QuoteContent start = quote;
    start.clearArticleFields();
    QJsonObject article;
    // Keys outside the list are dropped without an error. An article that sends "animations" but
    // no template keeps the quote's value.
    for (const QString &key : quoteArticleKeys()) {
        if (object.contains(key))
            article.insert(key, object.value(key));
    }
    QuoteSettings over;
    over.current = start;
    QuoteSettings read;
    if (!readSettingsKeys(article, read, over, rules, error))
        return false;
    QuoteContent w = read.current;
    // "speaker" is not an article key, so it is taken from the original object, and only for a
    // fact-check card.
    if (w.quoteTemplate == QuoteTemplate::FactCheck && !applySpeakerObject(object, w, error))
        return false;
    // Also outside the article keys, hence read here. The data is checked even if the card has no
    // use for it, so bad data refuses the article either way.
    QByteArray photo;
    if (object.contains(QLatin1String("photoData"))
        && !readInlinePicture(object.value(QLatin1String("photoData")), "photoData", photo, error))
        return false;
    // The photo goes into the backdrop only when the quote's backdrop has type 3 and asks for the
    // article's photo; otherwise it is dropped.
    if (!photo.isEmpty() && w.backdrop.type == 3 && w.backdrop.articlePhoto) {
        // Stays empty when photoUrl is absent, so the new photo does not keep the address of the
        // former one.
        QString url;
        if (!readText(object, "photoUrl", url, error))
            return false;
        w.backdrop.imageData = photo;
        w.backdrop.imageUrl = url;
    }
    content = w;
    return true;
}

// Without "articles" and "article" this is a plain read of the current card. Otherwise it builds
// the new article list, selects one article as the current card and then reads the quote's own
// keys over that card.
bool readQuoteWith(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base,
                   const ReadRules &rules, QString *error)
{
    const bool hasArticles = object.contains(QLatin1String("articles"));
    if (!hasArticles && !object.contains(QLatin1String("article")))
        return readSettingsKeys(object, settings, base, rules, error);
    QJsonObject quoteKeys = object;
    quoteKeys.remove(QLatin1String("articles"));
    quoteKeys.remove(QLatin1String("article"));
    // The current card is put back into its slot first, because the selection below overwrites
    // p.current and would lose edits not yet stored.
    QuoteSettings p = base;
    p.storeCurrentItem();
    if (hasArticles) {
        const QJsonValue value = object.value(QLatin1String("articles"));
        if (!value.isArray())
            return fail(error, QStringLiteral("articles must be a list of quote objects."));
        const QJsonArray array = value.toArray();
        if (array.size() > kMaxArticles)
            return fail(error, QStringLiteral("At most %1 items.").arg(kMaxArticles));
        // The quote's keys are read twice. This first result serves only as the pattern for
        // articles without a template; the second read, at the end, produces the settings.
        QuoteSettings quote;
        if (!readSettingsKeys(quoteKeys, quote, base, rules, error))
            return false;
        QList<QuoteContent> items;
        items.reserve(array.size());
        for (const QJsonValue &element : array) {
            const QJsonObject article = element.toObject();
            QuoteContent item;
            // An article with its own template is a complete card and starts from the fresh card,
            // taking nothing from the quote. The others inherit the quote's card.
            const bool read = article.contains(QLatin1String("template"))
                                  ? readItem(article, item, rules.freshCard, rules, error)
                                  : readArticle(article, item, quote.current, rules, error);
            if (!read)
                return false;
            items << item;
        }
        // Reached once every article has been accepted, so one bad article refuses the whole list.
        p.articles = items;
    }
    const int count = int(p.articles.size());
    // A missing or unusable index keeps the base's selection.
    const int wanted = wholeNumber(object.value(QLatin1String("article")), p.article);
    // The guard also protects the clamp, whose upper bound would be -1 for an empty list.
    if (count > 0) {
        const int anchor = p.stepAnchor;
        const int stage = p.stepStage;
        const int step = p.step;
        // The step belongs to one article's text, so it survives only if the same article stays
        // selected and the list was not replaced. With article 2 at step 3, sending article 2
        // alone keeps 3, while sending article 4 starts at 0.
        const bool keep = wanted == p.article && !hasArticles;
        // An index past the end selects the last article: 9 in a list of five gives 4.
        p.article = std::clamp(wanted, 0, count - 1);
        p.current = p.articles.at(p.article);
        p.stepAnchor = keep ? anchor : 0;
        p.stepStage = keep ? stage : 0;
        p.step = keep ? step : 0;
    }
    QuoteSettings read;
    // Read last, so that a headline beside "article" changes the selected article, and a "step" in
    // the document overrides the reset above. This call also stores the card back into the list.
    if (!readSettingsKeys(quoteKeys, read, p, rules, error))
        return false;
    // The old form kept one animations switch for the whole quote.
    const QJsonValue animations = object.value(QLatin1String("animations"));
    // The current card has already taken the switch through the read above; this loop brings the
    // cards in the list into line with it.
    if (rules.legacyAnimations && animations.isBool()) {
        for (QuoteContent &card : read.articles)
            card.animations = animations.toBool();
    }
    settings = read;
    return true;
}

// Some keys are written in every case, others only when they differ from a default or are not
// empty. A reader fills a left-out key from its base, so changing which values are left out
// changes what stored documents mean.
QJsonObject writeContent(const QuoteContent &content)
{
    QJsonObject object;
    const auto textIfAny = [&object](const char *key, const QString &text) {
        if (!text.isEmpty())
            object.insert(QLatin1String(key), text);
    };
    object.insert(QLatin1String("template"), quoteTemplateKey(int(content.quoteTemplate)));
    object.insert(QLatin1String("text"), content.text);
    object.insert(QLatin1String("highlights"), writeHighlights(content.highlights));
    object.insert(QLatin1String("source"), writeSourceInfo(content.source));
    object.insert(QLatin1String("highlightStep"), content.highlightStep);
    object.insert(QLatin1String("auto"), content.autoAdvance);
    object.insert(QLatin1String("animations"), content.animations);
    object.insert(QLatin1String("continuation"), content.continuation);
    object.insert(QLatin1String("autoSeconds"), content.autoSeconds);
    object.insert(QLatin1String("background"), content.background == 1 ? QStringLiteral("none") : QStringLiteral("graphic"));
    QJsonArray pullouts;
    for (const PullOut &pullout : content.pullouts)
        pullouts.append(QJsonObject{{QLatin1String("text"), pullout.text}, {QLatin1String("anchor"), pullout.anchor}});
    object.insert(QLatin1String("pullouts"), pullouts);
    QJsonArray speakers;
    for (const QuoteSpeaker &speaker : content.speakers)
        speakers.append(writeQuoteSpeaker(speaker));
    object.insert(QLatin1String("speakers"), speakers);
    textIfAny("headline", content.headline);
    textIfAny("section", content.section);
    textIfAny("time", content.time);
    textIfAny("platform", content.platform);
    textIfAny("account", content.account);
    textIfAny("handle", content.handle);
    textIfAny("person", content.person);
    textIfAny("posted", content.posted);
    if (content.verified)
        object.insert(QLatin1String("verified"), true);
    if (content.hideAccount)
        object.insert(QLatin1String("hideAccount"), true);
    if (!content.photoData.isEmpty())
        object.insert(QLatin1String("photoData"), QString::fromLatin1(content.photoData.toBase64()));
    object.insert(QLatin1String("size"), quoteSizeKey(content.size));
    if (!(content.backdrop == Backdrop()))
        object.insert(QLatin1String("backdrop"), writeBackdrop(content.backdrop, true));
    textIfAny("outlet", content.outlet);
    if (content.outletShort)
        object.insert(QLatin1String("outletShort"), true);
    // Written only when false, the reverse of the flags around it, so a missing key stands for a
    // shown mark.
    if (!content.outletMark)
        object.insert(QLatin1String("outletMark"), false);
    if (content.headlineExtras)
        object.insert(QLatin1String("headlineExtras"), true);
    object.insert(QLatin1String("headlineWidth"), quoteHeadlineWidthKey(content.headlineWidth));
    if (content.headlineVAlign != 0)
        object.insert(QLatin1String("headlineVAlign"), quoteHeadlineVAlignKey(content.headlineVAlign));
    if (!content.items.isEmpty()) {
        QJsonArray rows;
        for (const QuoteRow &row : content.items)
            rows.append(writeQuoteRow(row));
        object.insert(QLatin1String("items"), rows);
    }
    // A missing verdict stands for 5 here, whereas storedCard supplies 0 for forms below 2.
    if (content.verdict != 5)
        object.insert(QLatin1String("verdict"), factCheckVerdictKey(content.verdict));
    textIfAny("note", content.note);
    if (!content.imageData.isEmpty())
        object.insert(QLatin1String("imageData"), QString::fromLatin1(content.imageData.toBase64()));
    // Only the two decided states are written, as booleans; -1 is left out, and writeQuoteItem
    // adds it as "auto".
    if (content.itemSteps != -1)
        object.insert(QLatin1String("itemSteps"), content.itemSteps >= 1);
    return object;
}

// The card the stored form of a production reads over: the form's writer left out the values
// of this card. Before "newsForm" 2 that was a speech card with the verdict "true"; form 2 left
// out the template of an SNS card; later forms write every template.
QuoteContent storedCard(int form)
{
    QuoteContent card;
    // Form 1 gives a speech card with verdict 0. Form 2 matches neither branch and keeps the
    // default card. Form 3 gives a speech card with the default verdict.
    if (form < 2) {
        card.quoteTemplate = QuoteTemplate::Speech;
        card.verdict = 0;
    } else if (form > 2) {
        card.quoteTemplate = QuoteTemplate::Speech;
    }
    return card;
}

} // namespace

// The keys that readArticle accepts from an article without a template. Adding one lets such
// articles override the quote's value, so the field should then also be covered by
// clearArticleFields.
const QStringList &quoteArticleKeys()
{
    static const QStringList keys{"outlet",  "outletShort", "headline",   "section",  "time",
                                  "source",  "headlineExtras", "text",    "highlights", "pullouts",
                                  "items",   "verdict",     "note"};
    return keys;
}

// Merges over the speaker passed in: absent keys keep their values, and a refusal leaves the
// speaker unchanged.
bool readQuoteSpeaker(const QJsonObject &object, QuoteSpeaker &speaker, QString *error)
{
    QuoteSpeaker w = speaker;
    const QString oldText = w.text;
    for (const auto &[key, field] : {std::pair{"person", &w.person}, {"name", &w.name}, {"title", &w.title},
                                     {"text", &w.text}, {"context", &w.context}}) {
        if (!readText(object, key, *field, error))
            return false;
    }
    // The same rule as for the card's own text: given highlights replace the old ones, and a
    // changed text alone moves them.
    if (object.contains(QLatin1String("highlights"))) {
        if (!readHighlights(object.value(QLatin1String("highlights")), w.highlights, error))
            return false;
    } else if (w.text != oldText) {
        w.highlights = remapHighlights(w.highlights, oldText, w.text);
    }
    w.highlights = normalizeHighlights(w.highlights, int(w.text.size()));
    speaker = w;
    return true;
}

QJsonObject writeQuoteSpeaker(const QuoteSpeaker &speaker)
{
    // The text is written even when empty, so reading it back over another speaker clears that
    // speaker's words.
    QJsonObject object{{QLatin1String("text"), speaker.text}};
    for (const auto &[key, field] : {std::pair{"person", &speaker.person}, {"name", &speaker.name},
                                     {"title", &speaker.title}, {"context", &speaker.context}}) {
        if (!field->isEmpty())
            object.insert(QLatin1String(key), *field);
    }
    if (!speaker.highlights.isEmpty())
        object.insert(QLatin1String("highlights"), writeHighlights(speaker.highlights));
    return object;
}

// Replaces the whole list instead of merging row by row; the caller's rows stay untouched if any
// element is refused.
bool readQuoteRows(const QJsonValue &value, QList<QuoteRow> &rows, QString *error)
{
    if (!value.isArray())
        return fail(error, kRowsMessage);
    const QJsonArray array = value.toArray();
    if (array.size() > kMaxRows)
        return fail(error, QStringLiteral("At most %1 items.").arg(kMaxRows));
    QList<QuoteRow> read;
    for (const QJsonValue &element : array) {
        QuoteRow row;
        // Plain text is short for a row with nothing but its text. It bypasses readText, so the
        // length is checked here.
        if (element.isString()) {
            row.text = element.toString();
            if (row.text.size() > maxQuoteTextLength)
                return fail(error, QStringLiteral("items is longer than %1 characters.").arg(maxQuoteTextLength));
        } else if (element.isObject()) {
            const QJsonObject object = element.toObject();
            // fieldByKey's result is dereferenced without a test, so this list may hold only keys
            // that QuoteRow knows.
            for (const char *key : {"label", "value", "unit", "text", "note"}) {
                if (!readRowField(object, key, *row.fieldByKey(QLatin1String(key)), error))
                    return false;
            }
            const QJsonValue side = object.value(QLatin1String("side"));
            // Four words mean side 1 and any other text means 0. A number counts as 1 if it is
            // whole and not zero: 2 gives 1, while 0.5 falls back to 0.
            if (side.isString()) {
                const QString word = side.toString().trimmed().toLower();
                row.side = word == QLatin1String("right") || word == QLatin1String("me") || word == QLatin1String("1")
                                   || word == QStringLiteral("나")
                               ? 1
                               : 0;
            } else {
                row.side = wholeNumber(side, 0) != 0 ? 1 : 0;
            }
        } else {
            return fail(error, kRowsMessage);
        }
        read << row;
    }
    rows = read;
    return true;
}

QJsonObject writeQuoteRow(const QuoteRow &row)
{
    QJsonObject object;
    QuoteRow fields = row; // fieldByKey hands out writable fields
    for (const char *key : {"label", "value", "unit", "text", "note"}) {
        const QString text = *fields.fieldByKey(QLatin1String(key));
        if (!text.isEmpty())
            object.insert(QLatin1String(key), text);
    }
    // Written as a number, which the reader takes through its numeric branch; side 0 is what a
    // missing key reads as.
    if (row.side != 0)
        object.insert(QLatin1String("side"), 1);
    return object;
}

bool readQuote(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base, QString *error)
{
    return readQuoteWith(object, settings, base, ReadRules(), error);
}

// The rule is held by address for the length of this call only, so the caller need not keep it
// afterwards.
bool readQuote(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base,
               const QuoteFileRule &mayReadFile, QString *error)
{
    ReadRules rules;
    rules.mayReadFile = &mayReadFile;
    return readQuoteWith(object, settings, base, rules, error);
}

bool readQuoteItem(const QJsonObject &object, QuoteContent &content, const QuoteContent &base, QString *error)
{
    return readItem(object, content, base, ReadRules(), error);
}

// A false result means that settings was not changed; no message is available, because the read
// gets a null error.
bool readStoredQuote(const QJsonObject &object, QuoteSettings &settings, int form)
{
    ReadRules rules;
    rules.freshCard = storedCard(form);
    rules.legacyAnimations = form < 2;
    // A production names no file for the program to open: its pictures travel inside it.
    rules.filesAllowed = false;
    // The base is built from the form's card and not from the caller's settings, so nothing from
    // an earlier production shows through absent keys.
    QuoteSettings base;
    base.current = rules.freshCard;
    return readQuoteWith(object, settings, base, rules, nullptr);
}

QJsonObject writeQuote(const QuoteSettings &settings)
{
    QJsonObject object = writeContent(settings.current);
    // Only the two parts are written; the reader adds them up again to get the step.
    object.insert(QLatin1String("step"), QJsonObject{{QLatin1String("anchor"), settings.stepAnchor},
                                                     {QLatin1String("stage"), settings.stepStage}});
    if (!settings.articles.isEmpty()) {
        QJsonArray articles;
        // The selected slot is written from settings.current, since the copy in the list may lag
        // behind edits to the current card.
        for (qsizetype i = 0; i < settings.articles.size(); ++i)
            articles.append(writeQuoteItem(i == settings.article ? settings.current : settings.articles.at(i)));
        object.insert(QLatin1String("articles"), articles);
        object.insert(QLatin1String("article"), settings.article);
    }
    return object;
}

// Spells out several defaults that writeContent leaves out, so that reading the item over a
// different card resets those values instead of keeping that card's.
QJsonObject writeQuoteItem(const QuoteContent &content)
{
    QJsonObject object = writeContent(content);
    // The reader takes null as a reset to the default backdrop, whereas an absent key would keep
    // the base's.
    if (!object.contains(QLatin1String("backdrop")))
        object.insert(QLatin1String("backdrop"), QJsonValue::Null);
    object.insert(QLatin1String("headlineVAlign"), quoteHeadlineVAlignKey(content.headlineVAlign));
    object.insert(QLatin1String("outletMark"), content.outletMark);
    if (content.itemSteps == -1)
        object.insert(QLatin1String("itemSteps"), QStringLiteral("auto"));
    return object;
}

} // namespace kelm::news

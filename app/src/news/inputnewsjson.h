// The JSON forms of an input's news graphics: its source credit, its multi-box layout, the
// compact object of person, credit and layout, and the quote or news bar settings.
#pragma once

#include "core/inputitem.h"
#include "core/inputnewsgraphics.h"
#include "core/quotesettings.h"
#include "news/headlines.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelm::news {

// Starts from `stored` ("clear": true starts empty) and applies the members present. On a
// refused value returns false with the message and leaves `info` as it was.
bool readSourceInfo(const QJsonObject &object, SourceInfo &info, const SourceInfo &stored, QString *error);
QJsonObject writeSourceInfo(const SourceInfo &info);

// "person", "source" and "layout", each written only when it holds something. Reading starts
// from empty fields; on a refused credit or layout returns false and leaves `news` as it was.
QJsonObject writeInputNews(const InputNewsGraphics &news);
bool readInputNews(const QJsonObject &object, InputNewsGraphics &news, QString *error);

// Whether a picture file named by "imageFile" may be opened; asked before the file is touched.
using QuoteFileRule = std::function<bool(const QString &path)>;

// The quote document read over `base`: absent keys keep the base's values. On a refused key
// returns false with one message and leaves `settings` as it was. "imageFile" opens regular
// files only; the second form asks `mayReadFile` first (calls from the API keep to the media
// folders).
bool readQuote(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base, QString *error);
bool readQuote(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base,
               const QuoteFileRule &mayReadFile, QString *error);
// A quote of a production, read over the card that the stored form's writer left out ("newsForm"
// of the input, 0 when absent). Opens no file.
bool readStoredQuote(const QJsonObject &object, QuoteSettings &settings, int form);
// Every key whose value a fresh quote does not imply; "template" always.
QJsonObject writeQuote(const QuoteSettings &settings);
// One self-contained card, as a quote list keeps it: always with its template and look.
bool readQuoteItem(const QJsonObject &object, QuoteContent &content, const QuoteContent &base, QString *error);
QJsonObject writeQuoteItem(const QuoteContent &content);
bool readQuoteSpeaker(const QJsonObject &object, QuoteSpeaker &speaker, QString *error);
QJsonObject writeQuoteSpeaker(const QuoteSpeaker &speaker);
bool readQuoteRows(const QJsonValue &value, QList<QuoteRow> &rows, QString *error);
QJsonObject writeQuoteRow(const QuoteRow &row);
// The 13 keys an article without a template of its own may change of the quote's card.
const QStringList &quoteArticleKeys();
bool readNewsBar(const QJsonObject &object, NewsBarSettings &settings, const NewsBarSettings &base,
                 QString *error);
QJsonObject writeNewsBar(const NewsBarSettings &settings);
// The defaults an older production's news bar was read over.
NewsBarSettings legacyNewsBar();

// "quote" for a quote card input, "newsBar" for a news bar input, each with "newsForm"; nothing
// for other kinds.
void writeQuoteOrNewsBar(QJsonObject &object, int inputKind, const QuoteSettings &quote,
                         const NewsBarSettings &newsBar);
// Each read from default settings and applied only when valid.
void readQuoteOrNewsBar(const QJsonObject &object, int inputKind, QuoteSettings &quote,
                        NewsBarSettings &newsBar);

} // namespace kelm::news

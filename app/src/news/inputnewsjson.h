// The JSON forms of an input's news graphics: its source credit, its multi-box layout, the
// compact object of person, credit and layout, and the quote or news bar settings.
#pragma once

#include "core/inputitem.h"
#include "core/inputnewsgraphics.h"
#include "core/quotesettings.h"
#include "news/headlines.h"

#include <QJsonObject>
#include <QString>

namespace kelm::news {

// Starts from `stored` ("clear": true starts empty) and applies the members present. On a
// refused value returns false with the message and leaves `info` as it was.
bool readSourceInfo(const QJsonObject &object, SourceInfo &info, const SourceInfo &stored, QString *error);
QJsonObject writeSourceInfo(const SourceInfo &info);

// "person", "source" and "layout", each written only when it holds something. Reading starts
// from empty fields; on a refused credit or layout returns false and leaves `news` as it was.
QJsonObject writeInputNews(const InputNewsGraphics &news);
bool readInputNews(const QJsonObject &object, InputNewsGraphics &news, QString *error);

bool readQuote(const QJsonObject &object, QuoteSettings &settings, const QuoteSettings &base, QString *error);
// A quote of a production; `legacy` for one saved before the stored form carried "newsForm".
bool readStoredQuote(const QJsonObject &object, QuoteSettings &settings, bool legacy);
QJsonObject writeQuote(const QuoteSettings &settings);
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

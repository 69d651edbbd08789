// The QuoteLibrary function group: the rows, row steps, verdict and post picture of a Quote
// input's current card, from scripts, controllers and remote clients. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <QUuid>

namespace kelm {

namespace news {
struct QuoteRow;
struct QuoteSettings;
enum class QuoteTemplate : int;
} // namespace news

// A row line, or a JSON object whose label, value, unit, text, note and side overwrite `base`.
bool parseQuoteRowValue(news::QuoteTemplate quoteTemplate, const QString &value, const news::QuoteRow &base,
                        news::QuoteRow *row, QString *error);

// A named Quote input; with an empty text the first Quote input on preview, on program or on a
// program overlay channel (16 down to 1), else the first of the production. Null with *error.
QUuid resolveQuoteInput(const Engine &engine, const QString &text, QString *error);
// Derives the steps of the card again; advances the revision when they changed or when forced.
void syncQuotePage(news::QuoteSettings &quote, bool force);

void registerQuoteLibraryFunctions(Engine &engine, FunctionRegistry &registry);

class QuoteLibraryModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("quotes"); }
    void registerFunctions(FunctionRegistry &registry) override;
};

} // namespace kelm

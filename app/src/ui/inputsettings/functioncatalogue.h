// The documented list of script functions the pickers offer, read once from the program's
// resources, with the transition effects first. GUI thread; never changes once built.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kelm::ui {

struct FunctionCatalogueEntry
{
    QString name;
    QString category;   // untranslated
    QString summary;    // translated
    QString parameters; // "Key: meaning" lines joined with " · "; empty when the function takes none
};

// The entries of a catalogue document (a JSON array of {name, category, summary_ko, params});
// a document that does not parse or is no array gives none.
QList<FunctionCatalogueEntry> parseFunctionCatalogue(const QByteArray &json);

// One entry per transition effect but "Cut", then the entries of ":/spec/functions.json".
const QList<FunctionCatalogueEntry> &functionCatalogue();

// The summary of the first entry named `name` (ignoring case), with its parameter text on a
// second line when it has one; empty when no entry matches.
QString functionHelpText(const QString &name);

} // namespace kelm::ui

// The documented list of the named functions a shortcut or trigger can run, read once from the
// program's resources, with the transition effects first, each marked with whether the engine
// provides it. Built on first use (thread-safe) and never changed afterwards; GUI thread callers.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelm::ui {

struct FunctionCatalogueEntry
{
    QString name;
    QString category;   // untranslated
    QString summary;    // translated
    QString parameters; // "Key: meaning" pieces in key order joined with " · "; empty when none
    bool implemented = false; // the engine's registry holds the name (ignoring case)
};

// Where the catalogue learns the registered function names: the program sets a source that builds
// a scratch engine with every module before anything reads the catalogue. Without one, the names
// of an engine without modules are used.
void setRegisteredFunctionNamesSource(std::function<QStringList()> source);

// The entries of a catalogue document (a JSON array of {name, category, summary_ko, params}), in
// document order; a document that does not parse or is no array gives none. `registered` holds
// the engine's function names; an entry is implemented when its name is among them ignoring case.
QList<FunctionCatalogueEntry> parseFunctionCatalogue(const QByteArray &json, const QStringList &registered);

// One entry per transition effect but "Cut", then the entries of ":/spec/functions.json".
QList<FunctionCatalogueEntry> loadFunctionCatalogue();

// The process-wide catalogue, built by the first call.
const QList<FunctionCatalogueEntry> &functionCatalogue();

// The first entry named `name` ignoring case; null when none is.
const FunctionCatalogueEntry *findFunctionCatalogueEntry(const QString &name);

// The summary of the first entry named `name` (ignoring case), with its parameter text on a
// second line when it has one; empty when no entry matches.
QString functionDescription(const QString &name);

} // namespace kelm::ui

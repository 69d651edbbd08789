// A restart of the program after a change of the UI language: the command line it gets and the
// one request that main carries out at its very end, after every object is gone. GUI thread.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kelm::ui {

// The run's arguments without the program, every "--language"/"-language" with its value and
// every "--language=..." removed, and "--new-instance" added once, so that the new process
// starts on the stored language and never hands itself over to the one still ending.
QStringList restartArguments(const QStringList &applicationArguments);

// Asks main to start program with arguments when it ends; a later call replaces the request.
void requestRestart(const QString &program, const QStringList &arguments);
void cancelRestart();
bool restartRequested();
// Starts the requested program detached; false when nothing was requested or it did not start.
bool runRequestedRestart();

// The language services of the app area, installed by main: the language a request and the
// system languages choose, and a text in another language than the running one.
using LanguageChooser = std::function<QString(const QString &requested, const QStringList &systemLanguages)>;
using LanguageTranslator = std::function<QString(const QString &code, const char *context, const char *source)>;
void setLanguageServices(LanguageChooser chooser, LanguageTranslator translator);
QString chooseUiLanguage(const QString &requested, const QStringList &systemLanguages);
QString translateForLanguage(const QString &code, const char *context, const char *source);

} // namespace kelm::ui

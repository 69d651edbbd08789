/*
 * Keeps two pieces of process-wide state in function-local statics: the pending restart and the
 * language services. requestRestart overwrites the pending request, cancelRestart clears it, and
 * runRequestedRestart takes it out and starts the process. restartArguments touches no state; it
 * only derives the command line for the new process. The two language functions at the end forward
 * to the installed services and, while none is installed, give back the requested language or the
 * source text.
 */
#include "ui/settings/languagerestart.h"

#include "ui/uilog.h"

#include <QProcess>

namespace kelm::ui {

namespace {

struct RestartRequest
{
    bool wanted = false;
    QString program;
    QStringList arguments;
};

RestartRequest &restart()
{
    static RestartRequest request;
    return request;
}

struct LanguageServices
{
    LanguageChooser chooser;
    LanguageTranslator translator;
};

LanguageServices &services()
{
    static LanguageServices installed;
    return installed;
}

} // namespace

QStringList restartArguments(const QStringList &applicationArguments)
{
    QStringList arguments;
    // Index 0 is the program itself. For example {"app", "--language", "ko", "file"} becomes
    // {"file", "--new-instance"}.
    for (qsizetype i = 1; i < applicationArguments.size(); ++i) {
        const QString &argument = applicationArguments.at(i);
        if (argument == QLatin1String("--language") || argument == QLatin1String("-language")) {
            ++i; // its value, when there is one
            continue;
        }
        if (argument.startsWith(QLatin1String("--language=")))
            continue;
        arguments << argument;
    }
    if (!arguments.contains(QLatin1String("--new-instance")))
        arguments << QStringLiteral("--new-instance");
    return arguments;
}

void requestRestart(const QString &program, const QStringList &arguments)
{
    // An empty program leaves wanted false, so such a call also withdraws an earlier request.
    restart() = {!program.isEmpty(), program, arguments};
}

void cancelRestart()
{
    restart() = {};
}

bool restartRequested()
{
    return restart().wanted;
}

bool runRequestedRestart()
{
    // Taken out and cleared before the start, so a second call returns false instead of starting
    // another process.
    const RestartRequest request = restart();
    restart() = {};
    if (!request.wanted)
        return false;
    const bool started = QProcess::startDetached(request.program, request.arguments, QString());
    if (!started)
        qCWarning(lcUi, "the restart for the new language did not start: %s", qUtf8Printable(request.program));
    return started;
}

void setLanguageServices(LanguageChooser chooser, LanguageTranslator translator)
{
    services() = {std::move(chooser), std::move(translator)};
}

QString chooseUiLanguage(const QString &requested, const QStringList &systemLanguages)
{
    if (services().chooser)
        return services().chooser(requested, systemLanguages);
    return requested;
}

QString translateForLanguage(const QString &code, const char *context, const char *source)
{
    if (services().translator)
        return services().translator(code, context, source);
    return QString::fromUtf8(source);
}

} // namespace kelm::ui

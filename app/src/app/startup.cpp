/*
 * Supplies the start-up steps that run around creating the main window: options, update offer,
 * interface language, output settings, splash progress and the first status message. The update
 * offer is state shared between two steps: configureUpdates registers a callback that parks the
 * offer in a static slot, and offerStartupUpdate later empties that slot over the window.
 * configureUpdates therefore has to run before the update check, and offerStartupUpdate after it.
 * Settings go through QSettings, and the secrets of the outputs document also through the
 * platform's secret store.
 */
#include "app/startup.h"

#include "app/applog.h"
#include "app/i18n.h"
#include "app/settingssecrets.h"
#include "core/recordingoutputs.h"
#include "core/version.h"
#include "news/newsgraphicsfile.h"
#include "news/newslog.h"
#include "platform/secrets.h"
#include "platform/updateinstall.h"
#include "ui/mainwindow.h"
#include "ui/settings/settingsstorage.h"
#include "ui/splashscreen.h"
#include "ui/update/updatedialog.h"
#include "update/relaunch.h"
#include "update/updateconfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QSysInfo>

#include <optional>
#include <utility>


namespace kelm::startup {
namespace {

// Half an hour, handed to readRelaunch as the age limit of the record.
constexpr qint64 kRelaunchMaxAgeSeconds = 1800;

struct StartStepDef
{
    StartStep step;
    double progress;
    const char *text; // source text, translation context "main"
};

// announceStep searches this table by step, not by index. The progress values rise from 0.08 to
// 0.92 in start order, so the bar does not move back. QT_TRANSLATE_NOOP only marks the texts for
// extraction; the "main" here has to match the context used when they are translated.
constexpr StartStepDef kStartSteps[] = {
    {StartStep::UpdateCheck, 0.08, QT_TRANSLATE_NOOP("main", "업데이트 확인 중…")},
    {StartStep::Renderer, 0.2, QT_TRANSLATE_NOOP("main", "렌더러 준비 중…")},
    {StartStep::AudioMedia, 0.4, QT_TRANSLATE_NOOP("main", "오디오·미디어 준비 중…")},
    {StartStep::RecordingOutputs, 0.55, QT_TRANSLATE_NOOP("main", "녹화·송출 준비 중…")},
    {StartStep::CallsReplay, 0.7, QT_TRANSLATE_NOOP("main", "영상 통화·리플레이 준비 중…")},
    {StartStep::ApiControl, 0.82, QT_TRANSLATE_NOOP("main", "API·제어 준비 중…")},
    {StartStep::Window, 0.92, QT_TRANSLATE_NOOP("main", "화면 여는 중…")},
};

// The names must be options the parser has been given: for an undefined one, isSet prints a
// warning and answers false.
bool anyStartOptionSet(const QCommandLineParser &parser, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (parser.isSet(QLatin1String(name)))
            return true;
    }
    return false;
}

// The start-up check's offer, kept until the main window is shown.
struct DeferredOffer
{
    update::Manifest manifest;
    update::Need need = update::Need::None;
    bool autoAccept = false;
};

// Returned by reference so that the callback can fill the slot and offerStartupUpdate can clear
// it. There is no lock, so both must run on the same thread.
std::optional<DeferredOffer> &deferredOffer()
{
    static std::optional<DeferredOffer> offer;
    return offer;
}

} // namespace

QStringList relaunchedArguments(const QStringList &arguments, const QString &recordPath, QString *previousVersion)
{
    if (!arguments.contains(QStringLiteral("--updated")))
        return arguments;
    QString from;
    QStringList earlierArguments;
    if (!update::readRelaunch(recordPath, kRelaunchMaxAgeSeconds, &from, &earlierArguments))
        return arguments;
    // Only the program name of this run survives; whatever else stood next to "--updated" gives
    // way to the recorded arguments. {vask, --updated} with a record of {--language, ko} becomes
    // {vask, --language, ko, --updated}.
    QStringList rebuilt{arguments.value(0)};
    rebuilt += earlierArguments;
    rebuilt.append(QStringLiteral("--updated"));
    // Written only on success, so after either early return the caller's value is untouched. Null
    // means that the caller does not want it.
    if (previousVersion)
        *previousVersion = from;
    qCInfo(lcApp, "Updated from %s, arguments of that run: %s", qUtf8Printable(from),
           qUtf8Printable(earlierArguments.join(QLatin1Char(' '))));
    return rebuilt;
}

bool skipsSingleInstance(const QCommandLineParser &parser)
{
    return anyStartOptionSet(parser, {"quit-after", "bench", "grab-settings", "new-instance"});
}

bool keepsWindowInteractive(const QCommandLineParser &parser)
{
    // "new-instance" is not in this list, unlike in skipsSingleInstance: such a run stands alone
    // but keeps a window that asks and saves.
    return !anyStartOptionSet(parser, {"quit-after", "bench", "grab-settings"});
}

void configureUpdates(const QCommandLineParser &parser)
{
    const platform::updateinstall::CurrentInstall install = platform::updateinstall::currentInstall();
    // The option's value and whether it was set are passed separately, so an explicitly empty
    // --update-url can be told from an absent one.
    update::setUpdateConfiguration(update::makeUpdateConfiguration(
        parser.value(QStringLiteral("update-url")), parser.isSet(QStringLiteral("update-url")), install.installed,
        install.description, qEnvironmentVariable("VASK_NO_UPDATE_CHECK")));
    update::setStartupOffer([](const update::Manifest &manifest, update::Need need, bool autoAccept) {
        // The manifest is copied into the slot, so the offer does not depend on the reference
        // after the callback returns. A second offer would replace the first.
        deferredOffer() = DeferredOffer{manifest, need, autoAccept};
        return update::OfferOutcome::Deferred;
    });
}

void offerStartupUpdate(ui::MainWindow &window)
{
    // Takes the offer and empties the slot in one step, so a second call finds nothing and opens
    // no second dialog.
    const std::optional<DeferredOffer> offer = std::exchange(deferredOffer(), std::nullopt);
    if (!offer)
        return;
    const QString latest = offer->manifest.latest;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        qCInfo(lcApp, "Update %s offered (%s); no window on the %s platform to show it, running %s",
               qUtf8Printable(latest), qUtf8Printable(update::needName(offer->need)), qUtf8Printable(platform),
               qUtf8Printable(appVersionString()));
        return;
    }
    // The outcome can arrive after this function has returned, which is why the lambda holds its
    // own copy of latest instead of a reference.
    update::showStartupUpdateDialog(offer->manifest, offer->need, offer->autoAccept, &window,
                                    [latest](update::OfferOutcome outcome) {
                                        // The teardown hands a prepared installer over.
                                        if (update::concludeOffer(outcome, latest))
                                            QCoreApplication::exit(0);
                                    });
}

void installUiLanguage(const QCommandLineParser &parser, const QString &storedLanguage)
{
    // Being set decides, not the value: an empty --language still overrides the stored language.
    const QString requested =
        parser.isSet(QStringLiteral("language")) ? parser.value(QStringLiteral("language")) : storedLanguage;
    const QStringList systemLanguages = QLocale::system().uiLanguages();
    const QString code = i18n::chooseLanguage(requested, systemLanguages);
    // A missing catalogue does not stop the start. The log line below reports what i18n has as
    // current, which may differ from this code.
    if (!i18n::installTranslator(code))
        qCWarning(lcProgram, "no translation catalogue for %s", qUtf8Printable(code));
    qCInfo(lcApp, "UI language: %s (setting \"%s\", system %s)", qUtf8Printable(i18n::currentLanguage()),
           qUtf8Printable(storedLanguage), qUtf8Printable(systemLanguages.join(QLatin1Char(','))));
}

void saveRecordingOutputs(const Settings &settings)
{
    QSettings store;
    // Starts from the stored document, not from settings.outputs, so edits outside the recording
    // choices are not saved along with them.
    OutputsConfig stored = Settings::readFrom(store).outputs;
    copyRecordingOutputs(settings.outputs, stored);
    // Whatever the document held of secrets stays as it was stored.
    QStringList kept;
    for (const auto &[name, value] : std::as_const(stored).secretMembers()) {
        if (!value->isEmpty())
            kept << name;
    }
    store.setValue(QStringLiteral("outputs/config"), stored.toJson(kept));
}

// Each secret is tried on its own: a refusal neither stops the others nor the writing of the
// document, and is reported through the result and error.
bool saveOutputsConfiguration(const OutputsConfig &config, const QStringList &unreadable, QString *error)
{
    const QString prefix = QLatin1String(detail::kOutputsSecretPrefix);
    QStringList failed;
    QStringList errors;
    for (const auto &[member, value] : config.secretMembers()) {
        // Two spellings are in play: unreadable lists names with the prefix, failed lists bare
        // member names as toJson expects them.
        const QString name = prefix + member;
        if (!value->isEmpty()) {
            QString why;
            if (!platform::secrets::write(QString(), name, value->toUtf8(), &why)) {
                failed << member;
                errors << QStringLiteral("%1: %2").arg(name, why);
            }
        } else if (!unreadable.contains(name)) {
            // An empty value normally means that the secret was cleared. One listed in unreadable
            // is empty because it could not be read, and removing it would destroy a secret that
            // still exists.
            platform::secrets::remove(QString(), name);
        }
    }
    QSettings store;
    const QString key = QStringLiteral("outputs/config");
    OutputsConfig written = config;
    if (!failed.isEmpty()) {
        // Has to be read before setValue below replaces the old document.
        const OutputsConfig stored = Settings::readFrom(store).outputs;
        const auto storedMembers = stored.secretMembers();
        const auto members = written.secretMembers();
        // Pairs the two lists by index, which holds only while secretMembers returns the members
        // in a fixed order. The pointers lead into written, so the assignment changes it in place:
        // if only the third secret was refused, the third member goes back to its stored value and
        // the others keep the new ones.
        for (qsizetype i = 0; i < members.size(); ++i) {
            if (failed.contains(members.at(i).first))
                *members.at(i).second = *storedMembers.at(i).second;
        }
    }
    store.setValue(key, written.toJson(failed));
    store.sync();
    // One line for each refused secret; with none refused this clears an older message.
    if (error)
        *error = errors.join(QLatin1Char('\n'));
    return failed.isEmpty();
}

void installSettingsStorage()
{
    // The entries are matched by position, so their order has to follow the members of the storage
    // type.
    ui::setSettingsStorage({&Settings::load, [](const Settings &s, QString *error) { return s.save(error); },
                            [](const Settings &s) {
                                s.saveRecordingSettings();
                                saveRecordingOutputs(s);
                            },
                            &saveOutputsConfiguration,
                            [](const Settings &s, const QString &path) { return s.exportIni(path); },
                            &Settings::importIni});
}

void loadNewsGraphicsConfiguration()
{
    news::NewsGraphicsConfig config;
    QString error;
    // Loaded into a local first: the shared configuration is replaced only after a complete read,
    // and a failure leaves it as it was.
    if (news::loadNewsGraphicsConfig(&config, &error)) {
        news::setSharedNewsGraphicsConfig(config);
        return;
    }
    qCWarning(lcNews, "News graphics: %s cannot be read (%s); factory defaults",
              qUtf8Printable(QDir::toNativeSeparators(news::newsGraphicsPath())), qUtf8Printable(error));
}

void announceStep(ui::SplashScreen *splash, StartStep step)
{
    if (!splash)
        return;
    for (const StartStepDef &def : kStartSteps) {
        if (def.step == step) {
            // Translated at display time, so a step announced before installUiLanguage appears in
            // the source language.
            splash->setProgress(QCoreApplication::translate("main", def.text), def.progress);
            return;
        }
    }
}

void showStartMessage(ui::MainWindow &window, const QString &gpuFallbackMessage, const QString &previousVersion,
                      const QString &apiMessage)
{
    if (!gpuFallbackMessage.isEmpty()) {
        window.showStatusMessage(gpuFallbackMessage, 10000);
    } else if (!previousVersion.isEmpty()) {
        // The two-argument arg fills both places in one pass, so a percent sign in a version text
        // is not taken for a placeholder. Durations here are in milliseconds.
        window.showStatusMessage(QCoreApplication::translate("main", "VASK %1(으)로 업데이트했습니다 (이전 버전 %2)")
                                     .arg(appVersionString(), previousVersion),
                                 10000);
    } else if (!apiMessage.isEmpty()) {
        window.showStatusMessage(apiMessage, 8000);
    }
}

} // namespace kelm::startup

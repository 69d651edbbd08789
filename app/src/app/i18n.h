// The UI language of the run: chosen once at start, its catalogues, and what other parts need of
// it (the code, the web tag, translated page templates, the East Asian font order). GUI thread.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kelm::i18n {

struct Language
{
    QString code;       // "zh_CN"
    QString nativeName; // "简体中文"
    QString webTag;     // "zh-CN"
};

// Korean first (the source language), then the languages with a catalogue.
const QList<Language> &languages();
bool isSupportedLanguage(const QString &code); // exact, case-sensitive
// A supported code for a locale name ("zh-Hans-CN" -> "zh_CN", "EN_us" -> "en"), or empty.
QString normaliseLanguage(const QString &localeName);
// The request when supported, else the first supported system language, else "en". Never empty.
QString chooseLanguage(const QString &requested, const QStringList &systemLanguages);

// Installs the program catalogue ":/i18n/vask_<code>.qm" and Qt's own catalogue; an unsupported
// code means "en". True when no program catalogue was needed ("ko") or it loaded.
bool installTranslator(const QString &code);

QString currentLanguage();
QString currentWebLanguage(); // "en" when the current language has no row

// Replaces {{tr:key}} (HTML-escaped), {{trjs:key}} (escaped for a JS string) and {{LANG}}.
QByteArray translateHtmlTemplate(const QByteArray &page, const char *context);
// The source translated into another language without touching the installed translators.
QString translateFor(const QString &code, const char *context, const char *sourceText);

// Registers the compiled-in catalogues; a second call does nothing.
void ensureTranslationResources();

// Holds the program catalogue; an untranslated text comes back empty so Qt shows the source.
class VaskTranslator : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;
    ~VaskTranslator() override;
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
};

} // namespace kelm::i18n

/*
 * Holds the UI language of the run and swaps the translators that go with it. installTranslator is
 * the one place that changes the shared slots: it removes the old pair, loads the new program and
 * Qt catalogues and records the code, which currentLanguage, currentWebLanguage, translateFor and
 * the {{LANG}} marker then read. Language names from outside pass through chooseLanguage and
 * normaliseLanguage, which reduce them to codes of the language table. Page templates are
 * translated through whatever is installed at the time of the call, so a page made before a switch
 * keeps its old texts.
 */
#include "app/i18n.h"

#include "app/applog.h"
#include "app/constants.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>

// The catalogues are compiled into this library as the resource "vask_app_translations".
static void initTranslationResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this helper has to stay at global
    // scope.
    Q_INIT_RESOURCE(vask_app_translations);
}

namespace kelm::i18n {
namespace {

struct TranslatorSlots
{
    QString current = sourceLanguage;
    VaskTranslator *program = nullptr;
    QTranslator *qt = nullptr;
};

// The slots own both translators, since Qt does not take ownership of what it installs. Null means
// that none is installed.
TranslatorSlots &translatorSlots()
{
    static TranslatorSlots installed;
    return installed;
}

QString catalogueResourcePath(const QString &code)
{
    return QStringLiteral(":/i18n/vask_%1.qm").arg(code);
}

void dropInstalledTranslator(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// Installs the first Qt catalogue that loads, the program's own folder before Qt's. When none
// loads, Qt's texts simply stay as they are. The qt slot must be empty on entry, because its
// pointer is overwritten without a delete.
void installQtCatalogue(const QString &code)
{
    QStringList folders;
    const QString appFolder = QCoreApplication::applicationDirPath();
    // With an empty application path the entry would become "/translations" at the file system
    // root.
    if (!appFolder.isEmpty())
        folders << appFolder + QStringLiteral("/translations");
    folders << QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    folders.removeDuplicates();
    for (const QString &folder : folders) {
        auto *translator = new QTranslator;
        if (translator->load(QStringLiteral("qt_%1").arg(code), folder)) {
            QCoreApplication::installTranslator(translator);
            translatorSlots().qt = translator;
            qCInfo(lcApp, "Qt translations: %s", qUtf8Printable(translator->filePath()));
            return;
        }
        delete translator;
    }
}

QString escapeForScriptString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\n': out += QLatin1String("\\n"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\'': out += QLatin1String("\\'"); break;
        case '\\': out += QLatin1String("\\\\"); break;
        // Keeps a "</script>" inside a translation from closing the script element around it.
        case '<': out += QLatin1String("\\u003c"); break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

VaskTranslator::~VaskTranslator() = default;

QString VaskTranslator::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    return QTranslator::translate(context, sourceText, disambiguation, n);
}

const QList<Language> &languages()
{
    static const QList<Language> table = {
        {QStringLiteral("ko"), QStringLiteral("한국어"), QStringLiteral("ko")},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral("ja")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文"), QStringLiteral("zh-CN")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("de")},
        {QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("fr")},
        {QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("es")},
    };
    return table;
}

bool isSupportedLanguage(const QString &code)
{
    for (const Language &language : languages()) {
        if (language.code == code)
            return true;
    }
    return false;
}

// Lower-cases the name and treats "_" and "-" alike, so "de_AT" gives the parts "de" and "at" and
// returns "de". Chinese needs its own branch because its table code carries a region. Traditional
// Chinese has no catalogue and yields empty, which lets chooseLanguage go on to the next system
// language.
QString normaliseLanguage(const QString &localeName)
{
    QString text = localeName.trimmed().toLower();
    text.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = text.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString primary = parts.first();
    const QStringList subtags = parts.mid(1);
    if (primary == QLatin1String("zh")) {
        // The script is tested before the region because it decides: "zh-Hans-HK" gives "zh_CN"
        // although "hk" alone would be turned down.
        if (subtags.contains(QLatin1String("hant")))
            return {};
        if (subtags.contains(QLatin1String("hans")))
            return QStringLiteral("zh_CN");
        for (const char *traditional : {"tw", "hk", "mo"}) {
            if (subtags.contains(QLatin1String(traditional)))
                return {};
        }
        return QStringLiteral("zh_CN");
    }
    return isSupportedLanguage(primary) ? primary : QString();
}

// With the request "pt_BR" and the system list "zh-TW", "fr-FR", the request and the first entry
// normalise to empty and the result is "fr".
QString chooseLanguage(const QString &requested, const QStringList &systemLanguages)
{
    const QString request = requested.trimmed();
    if (isSupportedLanguage(request))
        return request;
    const QString fromRequest = normaliseLanguage(request);
    if (!fromRequest.isEmpty())
        return fromRequest;
    for (const QString &system : systemLanguages) {
        const QString code = normaliseLanguage(system);
        if (!code.isEmpty())
            return code;
    }
    return QStringLiteral("en");
}

void ensureTranslationResources()
{
    // A function-local static runs its initialiser once, even when several threads arrive
    // together.
    static const bool registered = [] {
        initTranslationResources();
        return true;
    }();
    Q_UNUSED(registered);
}

bool installTranslator(const QString &requestedCode)
{
    const QString code = isSupportedLanguage(requestedCode) ? requestedCode : QStringLiteral("en");
    TranslatorSlots &installed = translatorSlots();
    // A VaskTranslator pointer cannot bind to the helper's QTranslator *& parameter, so a copy is
    // passed. The helper clears only that copy, and the slot must be cleared separately or it
    // would dangle.
    QTranslator *program = installed.program;
    dropInstalledTranslator(program);
    installed.program = nullptr;
    dropInstalledTranslator(installed.qt);
    // Must come before the load below, which reads the catalogue from the compiled-in resource.
    ensureTranslationResources();

    bool result = true;
    // The source language needs no catalogue, as the texts in the code are already in it.
    if (code != sourceLanguage) {
        auto *translator = new VaskTranslator;
        if (translator->load(catalogueResourcePath(code))) {
            QCoreApplication::installTranslator(translator);
            installed.program = translator;
        } else {
            delete translator;
            result = false;
        }
    }
    installQtCatalogue(code);
    // Recorded even when the program catalogue failed to load: the caller gets false and the texts
    // show in the source language, but the Qt catalogue and the web tag still follow the chosen
    // code.
    installed.current = code;
    return result;
}

QString currentLanguage()
{
    return translatorSlots().current;
}

QString currentWebLanguage()
{
    const QString current = currentLanguage();
    for (const Language &language : languages()) {
        if (language.code == current)
            return language.webTag;
    }
    return QStringLiteral("en");
}

// Copies the text between markers unchanged and puts each translation in its marker's place. For
// "<b>{{tr:A}}</b>" the match spans 3 to 11: "<b>" is copied, then the translation, and the tail
// from 11 on follows after the loop.
QByteArray translateHtmlTemplate(const QByteArray &page, const char *context)
{
    if (!page.contains("{{"))
        return page;
    // A key ends at the first "}", so it cannot contain one itself. The colon after the group
    // makes "trjs:" match as trjs and not as tr.
    static const QRegularExpression marker(QStringLiteral("\\{\\{(tr|trjs):([^}]*)\\}\\}"));
    const QString text = QString::fromUtf8(page);
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = marker.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(copied, match.capturedStart() - copied);
        const QByteArray key = match.captured(2).toUtf8();
        const QString translated = QCoreApplication::translate(context, key.constData());
        out += match.captured(1) == QLatin1String("tr") ? translated.toHtmlEscaped() : escapeForScriptString(translated);
        copied = match.capturedEnd();
    }
    out += QStringView(text).mid(copied);
    out.replace(QLatin1String("{{LANG}}"), currentWebLanguage());
    return out.toUtf8();
}

// For the current language the installed translators answer. For another one a temporary
// translator is loaded on each call and never installed. A code without a catalogue, or a text
// missing from it, gives the source text back.
QString translateFor(const QString &code, const char *context, const char *sourceText)
{
    if (code == currentLanguage())
        return QCoreApplication::translate(context, sourceText);
    ensureTranslationResources();
    const QString source = QString::fromUtf8(sourceText);
    QTranslator translator;
    if (code == sourceLanguage || !translator.load(catalogueResourcePath(code)))
        return source;
    const QString translated = translator.translate(context, sourceText);
    return translated.isEmpty() ? source : translated;
}

} // namespace kelm::i18n

#include "app/i18n.h"

namespace kelm::i18n {
namespace {

// The texts in the code are Korean; it is the UI language until another is installed.
QString &currentLanguageSlot()
{
    static QString code = QStringLiteral("ko");
    return code;
}

const QStringList &supportedLanguageCodes()
{
    static const QStringList codes = {QStringLiteral("ko"), QStringLiteral("en"), QStringLiteral("ja"),
                                      QStringLiteral("zh_CN"), QStringLiteral("de"), QStringLiteral("fr"),
                                      QStringLiteral("es")};
    return codes;
}

} // namespace

QString chooseLanguage(const QString &requested, const QStringList &)
{
    const QString code = requested.trimmed();
    return supportedLanguageCodes().contains(code) ? code : QStringLiteral("ko");
}

bool installTranslator(const QString &code)
{
    currentLanguageSlot() = code;
    // No program catalogues are compiled in yet: every language but the source one lacks one.
    return code == QLatin1String("ko");
}

QString currentLanguage()
{
    return currentLanguageSlot();
}

} // namespace kelm::i18n

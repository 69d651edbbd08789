/*
 * Builds ordered font family lists from two inputs: the stored UI language code and whether the
 * Korean face is ready. Qt searches such a list from the front, so the order decides which
 * script's shapes a shared Han character gets. uiFont and dialogFont start from the application
 * font and carry its families along. The language has to be set before lists are built, because
 * lists and fonts already handed out do not follow a later change.
 */
#include "ui/theme/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace kelm::ui {
namespace {

const QString kKoreanFamily = QStringLiteral("Noto Sans KR");

// A function-local static is built on first use, so reading the language works even before the
// setter has run.
QString &languageSlot()
{
    static QString language = QStringLiteral("ko");
    return language;
}

} // namespace

void setUiLanguage(const QString &code)
{
    languageSlot() = code;
}

QString uiLanguage()
{
    return languageSlot();
}

bool isCjkUiLanguage()
{
    const QString language = uiLanguage();
    return language == QLatin1String("ja") || language == QLatin1String("zh_CN");
}

// Codes other than ja and zh_CN, "en" included, take the Korean order. For "ja" the list runs Yu
// Gothic UI, Meiryo UI, Meiryo, Malgun Gothic, the two YaHei families, then Noto JP, KR and SC.
QStringList cjkFallbackFamilies()
{
    const QStringList korean = {QStringLiteral("Malgun Gothic")};
    const QStringList japanese = {QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI"), QStringLiteral("Meiryo")};
    const QStringList chinese = {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei")};
    // Debian's Noto Sans CJK faces stand in for the families above, the language's own script first.
    const QString notoKr = QStringLiteral("Noto Sans CJK KR");
    const QString notoJp = QStringLiteral("Noto Sans CJK JP");
    const QString notoSc = QStringLiteral("Noto Sans CJK SC");
    const QString language = uiLanguage();
    if (language == QLatin1String("ja"))
        return japanese + korean + chinese + QStringList{notoJp, notoKr, notoSc};
    if (language == QLatin1String("zh_CN"))
        return chinese + korean + japanese + QStringList{notoSc, notoKr, notoJp};
    return korean + japanese + chinese + QStringList{notoKr, notoJp, notoSc};
}

QStringList uiFontFamilies()
{
    // In first place the Korean face would also supply the Han characters it contains, so ja and
    // zh_CN start from a Latin face and reach their own script's families next.
    const bool korean = koreanFontReady() && !isCjkUiLanguage();
    return QStringList{korean ? kKoreanFamily : QStringLiteral("Segoe UI")} + cjkFallbackFamilies();
}

QStringList monospaceFamilies(const QString &family)
{
    QStringList families{family.isEmpty() ? QStringLiteral("Consolas") : family};
    if (koreanFontReady() && !isCjkUiLanguage())
        families << kKoreanFamily;
    return families + cjkFallbackFamilies();
}

QFont uiFont(int pixelSize, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixelSize);
    font.setHintingPreference(pixelSize > 16 ? QFont::PreferVerticalHinting : QFont::PreferDefaultHinting);
    if (!bold)
        font.setWeight(QFont::Normal);
    else
        font.setWeight(pixelSize > 13 || isCjkUiLanguage() ? QFont::Bold : QFont::Medium);
    return font;
}

QFont dialogFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferDefaultHinting);
    font.setWeight(QFont::Normal);
    return font;
}

QFont monospaceFont()
{
    // The system font supplies size and pitch; only its family list is replaced, with its own
    // family kept in front.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies(monospaceFamilies(font.family()));
    return font;
}

QString webFontStack()
{
    // Each stack names the Noto Sans CJK face of its script for browsers on Linux.
    const QString language = uiLanguage();
    if (language == QLatin1String("ja"))
        return QStringLiteral("'Hiragino Sans','Yu Gothic UI','Meiryo','Noto Sans KR','Noto Sans CJK JP',system-ui,sans-serif");
    if (language == QLatin1String("zh_CN"))
        return QStringLiteral("'PingFang SC','Microsoft YaHei UI','Microsoft YaHei','Noto Sans KR','Noto Sans CJK SC',system-ui,sans-serif");
    return QStringLiteral("'Noto Sans KR','Malgun Gothic','Apple SD Gothic Neo','Noto Sans CJK KR',system-ui,sans-serif");
}

} // namespace kelm::ui

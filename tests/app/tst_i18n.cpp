/*
 * Checks how a language is chosen, how its catalogue is installed and what the lookups and page
 * templates then give. Korean is the source language, so lookups use the Korean text as key and
 * fall back to it. The installed language is process-wide: the tests install the one they need
 * first, and cleanup() returns to Korean after each run. Most checks are table-driven, with a
 * _data function feeding the function of the same name.
 */
#include "common/testmain.h"

#include "app/i18n.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// The choice of the UI language, the compiled-in catalogues and the page templates.
class UiLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also after a failed one, so
    // no language leaks into the next run.
    void cleanup() { kelm::i18n::installTranslator(QStringLiteral("ko")); }

    // A usable request wins over the system list; an empty or unknown one hands the choice to that
    // list, and English is the last resort. With an empty request, fr-CA before de-DE gives fr:
    // the region is dropped and the first supported entry wins.
    void chooseLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("exact code") << "zh_CN" << QStringList() << "zh_CN";
        QTest::addRow("script tag") << "zh-Hans-CN" << QStringList() << "zh_CN";
        QTest::addRow("plain zh") << "zh" << QStringList() << "zh_CN";
        // Only a Simplified Chinese catalogue is on offer here, so the Taiwan, Hong Kong and Hant
        // forms go to English instead of matching on the bare zh.
        QTest::addRow("taiwan") << "zh-TW" << QStringList() << "en";
        QTest::addRow("hong kong") << "zh-HK" << QStringList() << "en";
        QTest::addRow("traditional") << "zh-Hant" << QStringList() << "en";
        QTest::addRow("locale case") << "EN_us" << QStringList() << "en";
        QTest::addRow("system order") << "" << QStringList{"fr-CA", "de-DE"} << "fr";
        QTest::addRow("unsupported system") << "" << QStringList{"pt-BR"} << "en";
        QTest::addRow("blanks around") << " ja " << QStringList() << "ja";
        QTest::addRow("korean") << "ko" << QStringList{"de"} << "ko";
        QTest::addRow("bad request, system") << "xx" << QStringList{"es-MX"} << "es";
    }

    void chooseLanguage()
    {
        QFETCH(QString, requested);
        QFETCH(QStringList, system);
        QFETCH(QString, chosen);
        QCOMPARE(kelm::i18n::chooseLanguage(requested, system), chosen);
    }

    // Every catalogue is compiled in and translates a splash step; Korean needs none.
    void cataloguesTranslate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        // The code for web pages uses a hyphen where the catalogue code has an underscore: zh_CN
        // becomes zh-CN, while the two-letter codes stay the same.
        QTest::addColumn<QString>("web");
        QTest::addRow("en") << "en" << QStringLiteral("Opening the window…") << "en";
        QTest::addRow("ja") << "ja" << QStringLiteral("画面を開いています…") << "ja";
        QTest::addRow("zh_CN") << "zh_CN" << QStringLiteral("正在打开界面…") << "zh-CN";
        QTest::addRow("de") << "de" << QStringLiteral("Fenster wird geöffnet…") << "de";
        QTest::addRow("fr") << "fr" << QStringLiteral("Ouverture de la fenêtre…") << "fr";
        QTest::addRow("es") << "es" << QStringLiteral("Abriendo la ventana…") << "es";
        QTest::addRow("ko") << "ko" << QStringLiteral("화면 여는 중…") << "ko";
    }

    void cataloguesTranslate()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        QFETCH(QString, web);
        QVERIFY(kelm::i18n::installTranslator(code));
        QCOMPARE(kelm::i18n::currentLanguage(), code);
        // Context and Korean source together form the lookup key. Changing the source text in the
        // program without the catalogues breaks this match and shows Korean again.
        QCOMPARE(QCoreApplication::translate("main", "화면 여는 중…"), text);
        QCOMPARE(kelm::i18n::currentWebLanguage(), web);
    }

    void unsupportedCodeInstallsEnglish()
    {
        // The call succeeds for an unsupported code too, so a true result does not mean that the
        // requested language is active; currentLanguage() tells which one is.
        QVERIFY(kelm::i18n::installTranslator(QStringLiteral("pt")));
        QCOMPARE(kelm::i18n::currentLanguage(), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("main", "업데이트 확인 중…"), QStringLiteral("Checking for updates…"));
    }

    // A text without a translation shows the Korean source.
    void untranslatedTextStaysKorean()
    {
        QVERIFY(kelm::i18n::installTranslator(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("main", "없는 문장"), QStringLiteral("없는 문장"));
    }

    // Qt's own catalogue comes with the language, so Qt's dialogs speak it too.
    void qtCatalogueTranslatesQtDialogs_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("cancel");
        QTest::addRow("de") << "de" << QStringLiteral("Abbrechen");
        QTest::addRow("fr") << "fr" << QStringLiteral("Annuler");
        QTest::addRow("es") << "es" << QStringLiteral("Cancelar");
        QTest::addRow("ja") << "ja" << QStringLiteral("キャンセル");
        QTest::addRow("zh_CN") << "zh_CN" << QStringLiteral("取消");
    }

    void qtCatalogueTranslatesQtDialogs()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QVERIFY(kelm::i18n::installTranslator(code));
        // The button gets its text from Qt's own catalogue and not from the program's, so this
        // fails if just the program's translator was installed.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // Button texts can hold an ampersand that marks the shortcut letter; it is taken out so
        // that the bare word is compared.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
        // Another language replaces Qt's catalogue as well.
        QVERIFY(kelm::i18n::installTranslator(QStringLiteral("en")));
        // A new box is built so that its text is looked up under the language installed just now.
        QDialogButtonBox english(QDialogButtonBox::Cancel);
        QCOMPARE(english.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
    }

    // Texts of the main window, the add-input dialog, the input settings window and the settings
    // dialog come out in the language installed.
    void screensTranslate_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translated");
        QTest::addRow("en top bar") << "en" << "TopBar" << QStringLiteral("입력 일시정지") << QStringLiteral("Pause inputs");
        QTest::addRow("de top bar") << "de" << "TopBar" << QStringLiteral("입력 일시정지") << QStringLiteral("Eingänge anhalten");
        QTest::addRow("en add input") << "en" << "kelm::ui::InputSelectDialog" << QStringLiteral("카메라")
                                      << QStringLiteral("Camera");
        QTest::addRow("de add input") << "de" << "kelm::ui::InputSelectDialog" << QStringLiteral("카메라")
                                      << QStringLiteral("Kamera");
        // The %1 placeholder has to survive translation, since the caller fills it in after the
        // lookup.
        QTest::addRow("de engine message") << "de" << "kelm::media::FfmpegRecordings"
                                           << QStringLiteral("녹화 폴더를 만들 수 없습니다: %1")
                                           << QStringLiteral("Aufnahmeordner kann nicht angelegt werden: %1");
    }

    void screensTranslate()
    {
        QFETCH(QString, code);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, translated);
        QVERIFY(kelm::i18n::installTranslator(code));
        // translate() takes plain C strings. The temporary UTF-8 arrays live until the end of the
        // full expression, long enough for the call.
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData()), translated);
    }

    // Looks a text up in a named language while another stays installed. An unsupported code gives
    // the Korean source here, unlike installTranslator(), which turns to English.
    void translateForLeavesInstalledAlone()
    {
        QVERIFY(kelm::i18n::installTranslator(QStringLiteral("en")));
        QCOMPARE(kelm::i18n::translateFor("fr", "main", "화면 여는 중…"), QStringLiteral("Ouverture de la fenêtre…"));
        QCOMPARE(kelm::i18n::translateFor("ko", "main", "화면 여는 중…"), QStringLiteral("화면 여는 중…"));
        QCOMPARE(kelm::i18n::translateFor("pt", "main", "화면 여는 중…"), QStringLiteral("화면 여는 중…"));
        // The English lookup still works after the three calls above, which shows that they did
        // not swap the installed translator.
        QCOMPARE(QCoreApplication::translate("main", "화면 여는 중…"), QStringLiteral("Opening the window…"));
    }

    // Double braces with a known prefix are replaced and everything else passes through unchanged,
    // including single braces and unknown prefixes. The tr form escapes for HTML, the trjs form
    // for a script string.
    void htmlTemplates_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("result");
        QTest::addRow("no marker") << QByteArray("<p>{LANG}</p>") << QByteArray("<p>{LANG}</p>");
        QTest::addRow("lang only") << QByteArray("<html lang=\"{{LANG}}\">") << QByteArray("<html lang=\"en\">");
        QTest::addRow("tr") << QByteArray("<b>{{tr:화면 여는 중…}}</b>") << QByteArray("<b>Opening the window…</b>");
        // This key has no translation, so the source text itself is the result. It is escaped as
        // well, which shows that escaping comes after the lookup and its fallback.
        QTest::addRow("tr escapes html") << QByteArray("{{tr:<a & \"b\">}}") << QByteArray("&lt;a &amp; &quot;b&quot;&gt;");
        QTest::addRow("trjs") << QByteArray("s=\"{{trjs:line\nbreak \"q\" 'x' \\ </script>\r\t}}\"")
                              << QByteArray("s=\"line\\nbreak \\\"q\\\" \\'x\\' \\\\ \\u003c/script>\r\t\"");
        QTest::addRow("other prefix") << QByteArray("{{xx:a}}") << QByteArray("{{xx:a}}");
        // A closing brace inside the key keeps the marker from being recognised, so the text stays
        // in the page as written.
        QTest::addRow("brace in key") << QByteArray("{{tr:a}b}}") << QByteArray("{{tr:a}b}}");
    }

    void htmlTemplates()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, result);
        // The lang attribute and the texts both follow the installed language, so the expected
        // results hold for English alone.
        QVERIFY(kelm::i18n::installTranslator(QStringLiteral("en")));
        QCOMPARE(kelm::i18n::translateHtmlTemplate(page, "main"), result);
    }
};

VASK_TEST_CLASS(UiLanguageTest)
#include "tst_i18n.moc"

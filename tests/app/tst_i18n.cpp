#include "common/testmain.h"

#include "app/i18n.h"

#include <QCoreApplication>
#include <QTest>

// The choice of the UI language, the compiled-in catalogues and the page templates.
class UiLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { kelm::i18n::installTranslator(QStringLiteral("ko")); }

    void chooseLanguage_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("chosen");
        QTest::addRow("exact code") << "zh_CN" << QStringList() << "zh_CN";
        QTest::addRow("script tag") << "zh-Hans-CN" << QStringList() << "zh_CN";
        QTest::addRow("plain zh") << "zh" << QStringList() << "zh_CN";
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
        QCOMPARE(QCoreApplication::translate("main", "화면 여는 중…"), text);
        QCOMPARE(kelm::i18n::currentWebLanguage(), web);
    }

    void unsupportedCodeInstallsEnglish()
    {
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

    void translateForLeavesInstalledAlone()
    {
        QVERIFY(kelm::i18n::installTranslator(QStringLiteral("en")));
        QCOMPARE(kelm::i18n::translateFor("fr", "main", "화면 여는 중…"), QStringLiteral("Ouverture de la fenêtre…"));
        QCOMPARE(kelm::i18n::translateFor("ko", "main", "화면 여는 중…"), QStringLiteral("화면 여는 중…"));
        QCOMPARE(kelm::i18n::translateFor("pt", "main", "화면 여는 중…"), QStringLiteral("화면 여는 중…"));
        QCOMPARE(QCoreApplication::translate("main", "화면 여는 중…"), QStringLiteral("Opening the window…"));
    }

    void htmlTemplates_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("result");
        QTest::addRow("no marker") << QByteArray("<p>{LANG}</p>") << QByteArray("<p>{LANG}</p>");
        QTest::addRow("lang only") << QByteArray("<html lang=\"{{LANG}}\">") << QByteArray("<html lang=\"en\">");
        QTest::addRow("tr") << QByteArray("<b>{{tr:화면 여는 중…}}</b>") << QByteArray("<b>Opening the window…</b>");
        QTest::addRow("tr escapes html") << QByteArray("{{tr:<a & \"b\">}}") << QByteArray("&lt;a &amp; &quot;b&quot;&gt;");
        QTest::addRow("trjs") << QByteArray("s=\"{{trjs:line\nbreak \"q\" 'x' \\ </script>\r\t}}\"")
                              << QByteArray("s=\"line\\nbreak \\\"q\\\" \\'x\\' \\\\ \\u003c/script>\r\t\"");
        QTest::addRow("other prefix") << QByteArray("{{xx:a}}") << QByteArray("{{xx:a}}");
        QTest::addRow("brace in key") << QByteArray("{{tr:a}b}}") << QByteArray("{{tr:a}b}}");
    }

    void htmlTemplates()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, result);
        QVERIFY(kelm::i18n::installTranslator(QStringLiteral("en")));
        QCOMPARE(kelm::i18n::translateHtmlTemplate(page, "main"), result);
    }
};

VASK_TEST_CLASS(UiLanguageTest)
#include "tst_i18n.moc"

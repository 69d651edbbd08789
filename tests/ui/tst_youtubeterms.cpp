// The YouTube terms panel and the consent dialog: every panel follows the one stored consent,
// the dialog asks only while the current policy version is not agreed to, and the YouTube pages
// of the add-input dialog carry the panel that an API-added input's notice points to.
#include "common/modalanswer.h"
#include "common/settingssandbox.h"
#include "common/testmain.h"
#include "media/youtubeconsent.h"
#include "ui/addinput/addinputproviders.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/youtube/youtubetermspanel.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace kelm;
using namespace kelm::ui;

namespace {

QPushButton *okButton(QDialog *dialog)
{
    return dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

} // namespace

class TestYouTubeTerms : public QObject
{
    Q_OBJECT

private slots:
    // Ticking one panel ticks every other and each announces it, whoever made the change.
    void panelsFollowOneConsent()
    {
        SettingsSandbox sandbox;
        youtubeconsent::withdraw();
        QWidget parent;
        YouTubeTermsPanel first(&parent, false);
        YouTubeTermsPanel second(&parent, true);
        QSignalSpy firstChanged(&first, &YouTubeTermsPanel::changed);
        QSignalSpy secondChanged(&second, &YouTubeTermsPanel::changed);
        QVERIFY(!first.checkBox()->isChecked());
        first.checkBox()->click();
        QVERIFY(youtubeconsent::isAccepted());
        QVERIFY(second.checkBox()->isChecked());
        QCOMPARE(firstChanged.count(), 1);
        QCOMPARE(secondChanged.count(), 1);
        QCOMPARE(secondChanged.first().first().toBool(), true);

        second.checkBox()->click();
        QVERIFY(!youtubeconsent::isAccepted());
        QVERIFY(!first.checkBox()->isChecked());
        QCOMPARE(firstChanged.last().first().toBool(), false);

        youtubeconsent::accept(); // from elsewhere, also without a panel
        QVERIFY(first.checkBox()->isChecked() && second.checkBox()->isChecked());
    }

    // A consent to an older policy version ticks nothing, and a new panel starts from the store.
    void olderPolicyIsNoConsent()
    {
        SettingsSandbox sandbox;
        youtubeconsent::accept();
        QSettings().setValue(youtubeconsent::consentVersionKey, QStringLiteral("2025-01-01"));
        YouTubeTermsPanel panel(nullptr, false);
        QVERIFY(!panel.checkBox()->isChecked());
        QSettings().setValue(youtubeconsent::consentVersionKey, youtubeconsent::policyVersion);
        panel.refresh();
        QVERIFY(panel.checkBox()->isChecked());
    }

    // The dialog asks once: it is not shown again while the consent stands, and it asks again
    // once the stored consent is for another policy version.
    void dialogAsksOnceAndAfterAPolicyChange()
    {
        SettingsSandbox sandbox;
        youtubeconsent::withdraw();
        int shown = 0;
        bool okAtStart = true;
        testing::answerNextModal<QDialog>([&](QDialog *dialog) {
            ++shown;
            okAtStart = okButton(dialog)->isEnabled();
            dialog->findChild<QCheckBox *>()->click();
            QVERIFY(okButton(dialog)->isEnabled());
            QCOMPARE(dialog->width(), 520);
            okButton(dialog)->click();
        });
        QVERIFY(ensureYouTubeConsent(nullptr));
        QCOMPARE(shown, 1);
        QVERIFY(!okAtStart);
        QVERIFY(youtubeconsent::isAccepted());

        QVERIFY(ensureYouTubeConsent(nullptr)); // no dialog: an answer would still be waiting
        QCOMPARE(shown, 1);

        QSettings().setValue(youtubeconsent::consentVersionKey, QStringLiteral("2026-01-01"));
        testing::answerNextModal<QDialog>([&](QDialog *dialog) {
            ++shown;
            okAtStart = okButton(dialog)->isEnabled();
            dialog->reject();
        });
        QVERIFY(!ensureYouTubeConsent(nullptr));
        QCOMPARE(shown, 2);
        QVERIFY(!okAtStart);
        QVERIFY(!youtubeconsent::isAccepted());
    }

    // Unticking in the dialog withdraws and disables OK; a tick before Cancel stays recorded.
    void dialogUntickAndCancel()
    {
        SettingsSandbox sandbox;
        youtubeconsent::withdraw();
        bool okAfterUntick = true;
        testing::answerNextModal<QDialog>([&](QDialog *dialog) {
            QCheckBox *box = dialog->findChild<QCheckBox *>();
            box->click();
            box->click();
            okAfterUntick = okButton(dialog)->isEnabled();
            box->click();
            dialog->reject();
        });
        QVERIFY(!ensureYouTubeConsent(nullptr));
        QVERIFY(!okAfterUntick);
        QVERIFY(youtubeconsent::isAccepted());
    }

    void links_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("html");
        QTest::addRow("last space") << "YouTube 서비스 약관" << "https://a.test/t"
                                    << "<a href=\"https://a.test/t\" style=\"color:#123\">YouTube 서비스&nbsp;약관</a>";
        QTest::addRow("no space") << "Terms" << "https://a.test/t" << "<a href=\"https://a.test/t\" style=\"color:#123\">Terms</a>";
        QTest::addRow("only a leading space") << " Terms" << "https://a.test/t"
                                              << "<a href=\"https://a.test/t\" style=\"color:#123\"> Terms</a>";
        QTest::addRow("escaped") << "<b>&\"" << "https://a.test/?a=1&b=\"2\""
                                 << "<a href=\"https://a.test/?a=1&amp;b=&quot;2&quot;\" style=\"color:#123\">&lt;b&gt;&amp;&quot;</a>";
    }

    void links()
    {
        QFETCH(QString, label);
        QFETCH(QString, url);
        QFETCH(QString, html);
        QCOMPARE(termsLinkHtml(QStringLiteral("#123"), url, label), html);
    }

    void notice_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("colour");
        QTest::addRow("dark") << true << "#7fb3ff";
        QTest::addRow("light") << false << "#1f5aa3";
    }

    void notice()
    {
        QFETCH(bool, dark);
        QFETCH(QString, colour);
        const QString html = youTubeTermsNoticeHtml(dark);
        for (const QString &url : {youtubeconsent::termsUrl(), youtubeconsent::googlePrivacyUrl()})
            QVERIFY2(html.contains("<a href=\"" + url + "\" style=\"color:" + colour + "\">"), qPrintable(html));
        QCOMPARE(html.count(QStringLiteral("<a href=")), 3);
        QVERIFY(!html.contains(QLatin1String("%1")) && !html.contains(QLatin1String("%3")));
        YouTubeTermsPanel panel(nullptr, dark);
        QCOMPARE(panel.notice()->text(), html);
        QVERIFY(!panel.notice()->openExternalLinks());
        QVERIFY(panel.notice()->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
    }

    // The add-input dialog's YouTube pages hold the panel: the notice of an input that waits for
    // the consent sends the operator there.
    void addInputPagesHoldThePanel()
    {
        SettingsSandbox sandbox;
        youtubeconsent::withdraw();
        // The dialog's device lists stay empty: this test asks nothing of Qt Multimedia.
        AddInputProviders quiet;
        quiet.audioInputs = [] { return QList<AudioInputDevice>(); };
        quiet.cameras = [] { return QList<CameraDevice>(); };
        AddInputProviders previous = setAddInputProviders(quiet);
        InputSelectDialog dialog(0, nullptr);
        const QList<YouTubeTermsPanel *> panels = dialog.findChildren<YouTubeTermsPanel *>();
        QCOMPARE(panels.size(), 2);
        panels.first()->checkBox()->click();
        QVERIFY(youtubeconsent::isAccepted());
        QVERIFY(panels.last()->checkBox()->isChecked());
        setAddInputProviders(std::move(previous));
    }
};

VASK_TEST_CLASS(TestYouTubeTerms)
#include "tst_youtubeterms.moc"

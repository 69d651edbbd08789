// The OMT source page: senders announced on the network listed by computer and source, those
// meant for another computer hidden, the AddInput description from a typed address or a selected
// sender, and what the page says when network search cannot work.
#include "common/testmain.h"
#include "netvideo/omtdiscovery.h"
#include "netvideo/omtwire.h"
#include "ui/net/omtsourcepage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

using kelm::ui::OmtSourcePage;
namespace omt = kelm::omt;

namespace {

// What one sender makes known about itself: its service name, its port and its TXT record as keys
// and values.
struct Announced
{
    QString name;
    quint16 port = 6400;
    QMap<QString, QString> txt;
};

// DNS-SD that hears of the given senders as soon as browsing starts, or fails with a reason.
class FakeBrowser : public omt::ServiceBrowser
{
public:
    // An empty `failure` makes a browser that works.
    FakeBrowser(QList<Announced> senders, QString failure) : m_senders(std::move(senders)), m_failure(std::move(failure)) {}
    bool browse(const QString &, Callbacks callbacks, QString *error) override
    {
        // On failure no callback is made; the reason goes out through `error`.
        if (!m_failure.isEmpty()) {
            *error = m_failure;
            return false;
        }
        for (const Announced &sender : std::as_const(m_senders)) {
            // The flag says whether the sender has gone: false announces it here, true withdraws
            // it in ~PageRig. The address follows at once, before browse() returns, so resolve()
            // has nothing left to do.
            callbacks.serviceChanged(sender.name, false);
            callbacks.serviceResolved(sender.name, QStringLiteral("host.local"), sender.port,
                                      {QHostAddress(QStringLiteral("127.0.0.1"))}, sender.txt);
        }
        return true;
    }
    void resolve(const QString &) override {}
    void stopBrowse() override {}

private:
    QList<Announced> m_senders;
    QString m_failure;
};

// Puts fake senders into the one discovery object that all tests share. It has to exist before the
// page, so the page finds the fake browser, and being declared first it also outlives the page.
struct PageRig
{
    QList<Announced> senders;
    explicit PageRig(QList<Announced> announced, const QString &failure = QString())
        : senders(std::move(announced))
    {
        // The lambda holds copies, so it can build a browser whenever discovery asks for one.
        omt::OmtDiscovery::instance().setBrowserFactory([senders = senders, failure](QString *) {
            return std::make_unique<FakeBrowser>(senders, failure);
        });
    }
    ~PageRig()
    {
        omt::OmtDiscovery &discovery = omt::OmtDiscovery::instance();
        // The discovery object lives on after the test. Senders not withdrawn here would turn up
        // in the next test's list.
        for (const Announced &sender : std::as_const(senders))
            discovery.onServiceChanged(sender.name, true);
        discovery.setBrowserFactory(nullptr);
        // Carries out pending deleteLater calls now, so nothing of this test lingers into the
        // next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Finds a check box by its visible text; null if the wording differs, which the callers do not
// check.
QCheckBox *option(OmtSourcePage &page, const QString &text)
{
    for (QCheckBox *box : page.findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

QStringList labels(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

class OmtPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty description means that the page does not accept the address.
    void typedAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("allOptions");
        QTest::addColumn<QString>("description");
        QTest::addRow("address") << "omt://192.168.0.10:6400" << false << "OMT|omt://192.168.0.10:6400";
        // The options follow the address in a fixed order, separated by "|".
        QTest::addRow("all options, no name") << "omt://192.168.0.10:6400" << true
                                              << "OMT|omt://192.168.0.10:6400|LowBandwidth|AudioOnly|IncreaseBuffer";
        // Blanks around the address are trimmed and the scheme is recognised in capitals, but the
        // spelling is passed on unchanged.
        QTest::addRow("scheme in capitals") << " OMT://desk.local:6400 " << false << "OMT|OMT://desk.local:6400";
        QTest::addRow("port 0") << "omt://192.168.0.10:0" << false << "";
        QTest::addRow("no port") << "omt://192.168.0.10" << false << "";
        QTest::addRow("another scheme") << "srt://192.168.0.10:6400" << false << "";
    }
    void typedAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(bool, allOptions);
        QFETCH(QString, description);
        PageRig rig({});
        OmtSourcePage page;
        page.findChild<QLineEdit *>(QStringLiteral("omtAddress"))->setText(typed);
        for (const QString &text : {QStringLiteral("낮은 대역폭 모드"), QStringLiteral("오디오만"), QStringLiteral("버퍼 크기 늘리기")})
            option(page, text)->setChecked(allOptions);
        QCOMPARE(page.description(), description);
    }

    void sendersAreSortedAndFiltered()
    {
        // A sender can name the computer it is meant for under the TXT key "vask". The name is put
        // in lower case below to show that the match ignores case.
        const QString here = omt::localMachineName();
        PageRig rig({{QStringLiteral("Beta (Screen)"), 6400, {}},
                     {QStringLiteral("alpha (Zed)"), 6400, {{QStringLiteral("vask"), here.toLower()}}},
                     {QStringLiteral("alpha (Cam)"), 6400, {}},
                     {QStringLiteral("gamma (Cam)"), 6400, {{QStringLiteral("vask"), QStringLiteral("ELSEWHERE-PC")}}}});
        OmtSourcePage page;
        auto *list = page.findChild<QListWidget *>(QStringLiteral("omtSources"));
        QTRY_COMPARE(list->count(), 3);
        // Sorted by computer without regard to case, then by source: "alpha" comes before "Beta",
        // although a capital B sorts first by character code. The announced name has the computer
        // first, the label has the source first.
        QCOMPARE(labels(list), (QStringList{"Cam\nalpha", "Zed\nalpha", "Screen\nBeta"}));
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("omtStatus"))->text(),
                 QStringLiteral("OMT 소스 3개  (다른 VASK용으로 지정된 소스 1개는 숨김)"));
        QCOMPARE(list->item(0)->toolTip(), QStringLiteral("alpha (Cam)\n127.0.0.1:6400"));
    }

    void selectedSenderNamesItself()
    {
        // The TXT key "n" carries the sender's name in its own spelling. It is added to the
        // description as Name=, while the announced name stays the one to connect by.
        PageRig rig({{QStringLiteral("desk (Cam)"), 6400, {{QStringLiteral("n"), QStringLiteral("DESK (Cam)")}}},
                     {QStringLiteral("wall (Cam)"), 6400, {}},
                     {QStringLiteral("odd (A|B)"), 6400, {}}});
        OmtSourcePage page;
        auto *list = page.findChild<QListWidget *>(QStringLiteral("omtSources"));
        QTRY_COMPARE(list->count(), 3);
        auto *address = page.findChild<QLineEdit *>(QStringLiteral("omtAddress"));
        address->setText(QStringLiteral("omt://10.0.0.1:6400"));
        // The name is matched without regard to case.
        page.selectSource(QStringLiteral("DESK (CAM)"));
        QVERIFY(address->text().isEmpty()); // a selection clears the typed address
        option(page, QStringLiteral("오디오만"))->setChecked(true);
        QCOMPARE(page.description(), QStringLiteral("OMT|desk (Cam)|AudioOnly|Name=DESK (Cam)"));
        page.selectSource(QStringLiteral("wall (cam)"));
        QCOMPARE(page.description(), QStringLiteral("OMT|wall (Cam)|AudioOnly"));
        // "|" separates the parts of a description, so this name would be read as two of them.
        page.selectSource(QStringLiteral("odd (a|b)"));
        QVERIFY(page.description().isEmpty()); // a "|" in an announced name is refused, not joined
        QVERIFY(!page.refusalText().isEmpty());
        // An unknown name leaves the earlier selection in place.
        page.selectSource(QStringLiteral("nobody (Cam)"));
        QCOMPARE(list->selectedItems().first()->data(Qt::UserRole).toString(), QStringLiteral("odd (A|B)"));
        QVERIFY(address->text().isEmpty());
        // It works the other way round too: typing an address drops the selection, so the
        // description has one source at a time.
        address->setText(QStringLiteral("omt://10.0.0.1:6400"));
        QVERIFY(list->selectedItems().isEmpty());
    }

    void optionsAloneEmitNothing()
    {
        PageRig rig({});
        OmtSourcePage page;
        QSignalSpy changed(&page, &OmtSourcePage::changed);
        // With no address typed and no sender to select, the options have nothing to describe.
        for (QCheckBox *box : page.findChildren<QCheckBox *>())
            box->toggle();
        QCOMPARE(changed.size(), 0);
    }

    void searchFailureIsShown()
    {
        PageRig rig({}, QStringLiteral("DNS-SD: no daemon"));
        OmtSourcePage page;
        // The browser's own reason is quoted in the status, next to the hint that a typed address
        // still works.
        QTRY_COMPARE(page.findChild<QLabel *>(QStringLiteral("omtStatus"))->text(),
                     QStringLiteral("네트워크 검색을 쓸 수 없습니다: DNS-SD: no daemon. 주소로 추가할 수 있습니다."));
    }
};

VASK_TEST_CLASS(OmtPageTest)
#include "tst_omtpage.moc"

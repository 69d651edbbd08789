// The tally lights page of the settings dialog: the web tally address, the pin table's edits,
// swaps and ready tables, and what the dialog stores from it.
#include "common/enginerig.h"
#include "common/testmain.h"
#include "ui/settings/settingsdialog.h"
#include "ui/settings/tallylightspage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace kelm;
using kelm::control::TallyManager;

namespace {

QTableWidget *pinTable(QWidget *page)
{
    return page->findChild<QTableWidget *>(QStringLiteral("tallyPins"));
}

void press(QWidget *page, const char *name)
{
    page->findChild<QPushButton *>(QLatin1String(name))->click();
}

QString row(QTableWidget *table, int r)
{
    return QStringLiteral("%1 %2 %3").arg(table->item(r, 0)->text(), table->item(r, 1)->text(), table->item(r, 2)->text());
}

} // namespace

class TallyLightsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void address_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("expected");
        QTest::addRow("first network address") << QStringList{"127.0.0.1", "::1", "fe80::1", "169.254.1.1", "192.168.0.7", "10.0.0.2"}
                                               << 8188 << "http://192.168.0.7:8188/tally";
        QTest::addRow("loopback only") << QStringList{"127.0.0.1", "::1"} << 8088 << "http://127.0.0.1:8088/tally";
        QTest::addRow("IPv6 only") << QStringList{"2001:db8::5"} << 8088 << "http://127.0.0.1:8088/tally";
    }
    void address()
    {
        QFETCH(QStringList, addresses);
        QFETCH(int, port);
        QFETCH(QString, expected);
        QList<QHostAddress> list;
        for (const QString &text : addresses)
            list << QHostAddress(text);
        QCOMPARE(ui::webTallyAddress(port, list), expected);
    }

    void loadsAndStores()
    {
        ui::TallyLightsPage page;
        Settings settings;
        settings.apiPort = 8188;
        settings.tallyRadioFar = true;
        settings.tallyArduinoPins = QStringLiteral("20,21;;4,5");
        page.loadFrom(settings);
        QVERIFY(page.findChild<QLabel *>(QStringLiteral("webTallyAddress"))->text().endsWith(QLatin1String(":8188/tally")));
        QVERIFY(page.findChild<QCheckBox *>(QStringLiteral("tally/radioFar"))->isChecked());
        QTableWidget *table = pinTable(&page);
        QCOMPARE(table->rowCount(), 16);
        QCOMPARE(row(table, 0), QStringLiteral("1 20 21"));
        QCOMPARE(row(table, 1), QStringLiteral("2 0 0"));
        QCOMPARE(row(table, 15), QStringLiteral("16 0 0"));
        QVERIFY(!(table->item(3, 0)->flags() & Qt::ItemIsEditable)); // the tally numbers stay

        press(&page, "defaultPins");
        QCOMPARE(row(table, 0), QStringLiteral("1 2 3"));
        page.findChild<QCheckBox *>(QStringLiteral("tally/radioFar"))->setChecked(false);
        Settings stored = settings;
        page.storeInto(stored);
        QCOMPARE(stored.tallyArduinoPins, QString()); // the default table is stored as nothing
        QVERIFY(!stored.tallyRadioFar);

        press(&page, "legacyPins");
        QCOMPARE(row(table, 0), QStringLiteral("1 3 2"));
        page.storeInto(stored);
        QCOMPARE(TallyManager::parsePins(stored.tallyArduinoPins), TallyManager::legacyPins());
        QCOMPARE(stored.tallyArduinoPins.count(QLatin1Char(';')), 15);
    }

    void editedPins_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addRow("highest pin") << 1 << "69" << "69";
        QTest::addRow("active pin") << 2 << " 40 " << "40";
        QTest::addRow("zero") << 1 << "0" << "0";
        QTest::addRow("too high") << 1 << "70" << "2";
        QTest::addRow("negative") << 2 << "-1" << "3";
        QTest::addRow("word") << 1 << "pin" << "2";
    }
    void editedPins()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        ui::TallyLightsPage page;
        page.loadFrom(Settings());
        QTableWidget *table = pinTable(&page);
        table->item(0, column)->setText(text);
        QCOMPARE(table->item(0, column)->text(), shown);
        const control::TallyPinPair pair = page.pins().at(0);
        QCOMPARE(QString::number(column == 1 ? pair.previewPin : pair.programPin), shown);
    }

    void swappingTwiceGivesTheTableBack()
    {
        ui::TallyLightsPage page;
        Settings settings;
        settings.tallyArduinoPins = QStringLiteral("2,9;4,0;33,34");
        page.loadFrom(settings);
        const QList<control::TallyPinPair> before = page.pins();
        press(&page, "swapPins");
        QCOMPARE(row(pinTable(&page), 0), QStringLiteral("1 9 2"));
        QCOMPARE(row(pinTable(&page), 1), QStringLiteral("2 0 4"));
        press(&page, "swapPins");
        QCOMPARE(page.pins(), before);
    }

    // The dialog's row shows this page and stores its edits with the rest of the settings.
    void dialogStoresThePage()
    {
        testing::EngineRig rig;
        Settings settings;
        ui::SettingsDialog dialog(settings, *rig.engine);
        QTableWidget *table = pinTable(&dialog);
        QVERIFY(table);
        table->item(2, 2)->setText(QStringLiteral("50"));
        dialog.findChild<QCheckBox *>(QStringLiteral("tally/radioFar"))->setChecked(true);
        const Settings stored = dialog.storeInto();
        QCOMPARE(TallyManager::parsePins(stored.tallyArduinoPins).at(2), (control::TallyPinPair{6, 50}));
        QVERIFY(stored.tallyRadioFar);
    }
};

VASK_TEST_CLASS(TallyLightsPageTest)
#include "tst_tallylightspage.moc"

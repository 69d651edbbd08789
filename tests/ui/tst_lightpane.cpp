/*
 * Drives the light pane styling and the timed button confirmation on real widgets, and judges them
 * by stylesheet text, dynamic properties and grabbed pixels. Windows that are sampled are shown
 * and exposed first, because layout and style must have settled before geometry or colours mean
 * anything. The flash tests follow a button through its whole cycle: text, sheet and minimum width
 * change, a timer runs, and the former values return. Expected colours are written as literals, so
 * a change to the theme's palette has to be repeated here.
 */
#include "common/testmain.h"

#include "ui/theme/lightpane.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The leading space is part of the expected value: the tests compare the whole sheet as the
// button's own sheet plus this text, so spacing and order must match exactly.
const QString kConfirmRule =
    QStringLiteral(" QPushButton { background: #1f8a4c; color: white; border: 1px solid #1f8a4c; }");

} // namespace

// The light pane look of forms and the timed green confirmation on a button.
class LightPaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Checks the start and end of the sheet as text, then samples pixels to show that the rules
    // really take effect on child widgets.
    void paneLook()
    {
        QWidget pane;
        pane.resize(300, 160);
        auto *layout = new QVBoxLayout(&pane);
        auto *label = new QLabel(QStringLiteral("Name"), &pane);
        auto *edit = new QLineEdit(&pane);
        edit->setMinimumHeight(40);
        auto *disabled = new QLineEdit(&pane);
        disabled->setMinimumHeight(40);
        disabled->setEnabled(false);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addWidget(disabled);
        kelm::ui::applyLightPane(&pane);
        QVERIFY(pane.testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(pane.property("vaskLightPane"), QVariant(true));
        QVERIFY(pane.styleSheet().startsWith(QStringLiteral("*[vaskLightPane=\"true\"] { background: #f3f4f6; }")));
        QVERIFY(pane.styleSheet().endsWith(
            QStringLiteral("QCheckBox::indicator:checked:disabled { background: #9fb6d3; border-color: #9fb6d3; }")));

        // Showing the pane runs its layout, so the geometry() values used as sample points below
        // are final.
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const QImage image = pane.grab().toImage();
        // Point (2, 2) lies in the layout's margin, clear of the children, so it shows the pane's
        // own background.
        QCOMPARE(image.pixelColor(2, 2), QColor(0xf3, 0xf4, 0xf6));
        // A third of the width to the right of the centre keeps the sample away from the caret,
        // which sits at the left of an empty field.
        const QPoint field = edit->geometry().center() + QPoint(edit->width() / 3, 0);
        QCOMPARE(image.pixelColor(field), QColor(Qt::white));
        // The leftmost column is the border; halfway down it avoids the corners.
        QCOMPARE(image.pixelColor(edit->geometry().left(), edit->geometry().center().y()), QColor(0xc3, 0xc8, 0xce));
        // A disabled field shows the pane's grey instead of white, so it blends into its
        // surroundings.
        QCOMPARE(image.pixelColor(disabled->geometry().center() + QPoint(disabled->width() / 3, 0)),
                 QColor(0xf3, 0xf4, 0xf6));
        QCOMPARE(label->palette().color(label->foregroundRole()), QColor(0x1d, 0x21, 0x26));
    }

    void tabWidgetKeepsItsFrame()
    {
        QTabWidget tabs;
        auto *page = new QWidget;
        auto *check = new QCheckBox(QStringLiteral("On"), page);
        check->setChecked(true);
        tabs.addTab(page, QStringLiteral("Page"));
        kelm::ui::applyLightPane(&tabs);
        // Without the property the pane's background selector does not match the tab widget, yet
        // the sheet is still set on it and reaches the page's children.
        QVERIFY(!tabs.property("vaskLightPane").isValid());
        QVERIFY(tabs.styleSheet().contains(QStringLiteral("QLabel, QCheckBox, QRadioButton, QGroupBox { color: #1d2126;")));
        tabs.resize(200, 120);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        // The page's check box takes the pane's rules: text colour and the blue checked indicator.
        QCOMPARE(check->palette().color(check->foregroundRole()), QColor(0x1d, 0x21, 0x26));
        const QImage box = check->grab().toImage();
        bool blue = false;
        // Looks for one pixel of exactly the checked blue in the left 20 columns, where the
        // indicator is drawn; both loops stop at the first hit.
        for (int y = 0; y < box.height() && !blue; ++y) {
            for (int x = 0; x < 20 && !blue; ++x)
                blue = box.pixelColor(x, y) == QColor(0x2a, 0x6d, 0xc0);
        }
        QVERIFY(blue);
    }

    void flashShowsAndRestores()
    {
        QWidget window;
        auto *button = new QPushButton(QStringLiteral("Copy"), &window);
        button->setGeometry(0, 0, 60, 30);
        // A minimum of 10 against a width of 60 makes the two values distinguishable: 60 must hold
        // during the flash and 10 must return after it.
        button->setMinimumWidth(10);
        window.resize(300, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        kelm::ui::flashButtonConfirmation(button, QString::fromUtf8("복사했습니다"), 300);
        QCOMPARE(button->text(), QString::fromUtf8("✓ 복사했습니다"));
        QCOMPARE(button->styleSheet(), kConfirmRule);
        QCOMPARE(button->minimumWidth(), 60); // no shrinking below its former width
        // The former text is parked in a dynamic property during the flash; an invalid property
        // afterwards means no flash is pending.
        QCOMPARE(button->property("vaskConfirmText").toString(), QStringLiteral("Copy"));
        QCoreApplication::processEvents();
        const QImage flashing = button->grab().toImage();
        // Row 3 is below the 1 px border and above the text, so the sample is plain background.
        QCOMPARE(flashing.pixelColor(flashing.width() / 2, 3), QColor(0x1f, 0x8a, 0x4c));

        QTRY_COMPARE_WITH_TIMEOUT(button->text(), QStringLiteral("Copy"), 2000);
        QCOMPARE(button->styleSheet(), QString());
        QCOMPARE(button->minimumWidth(), 10);
        QVERIFY(!button->property("vaskConfirmText").isValid());
    }

    // A second call during a flash prolongs it but keeps the first message and must not save the
    // green state as the button's own.
    void flashKeepsOwnStyleAndFirstMessage()
    {
        QPushButton button(QStringLiteral("Save"));
        const QString own = QStringLiteral("QPushButton { color: red; }");
        button.setStyleSheet(own);
        QElapsedTimer clock;
        clock.start();
        kelm::ui::flashButtonConfirmation(&button, QString::fromUtf8("저장함"), 1600);
        QCOMPARE(button.styleSheet(), own + kConfirmRule);
        QTest::qWait(1000);
        // Taken before the call: the flash restarts its timer inside it, which a loaded machine
        // may make take a while.
        const qint64 secondCall = clock.elapsed();
        kelm::ui::flashButtonConfirmation(&button, QString::fromUtf8("새로 만들었습니다"), 1600);
        QCOMPARE(button.text(), QString::fromUtf8("✓ 저장함"));
        QCOMPARE(button.styleSheet(), own + kConfirmRule); // the rule is not appended twice
        QCOMPARE(button.findChildren<QTimer *>(QStringLiteral("vaskConfirmTimer")).size(), 1);

        // Still flashing past 1.6 s after the first call; restored 1.6 s after the second.
        QTest::qWait(int(secondCall + 1300 - clock.elapsed()));
        // With the second call at about 1000 ms, this check falls at about 2300 ms: past the first
        // deadline of 1600, before the second at 2600.
        QCOMPARE(button.text(), QString::fromUtf8("✓ 저장함"));
        // Returns as soon as the text is back, so the elapsed time checked next is close to the
        // real length of the flash.
        QTRY_COMPARE_WITH_TIMEOUT(button.text(), QStringLiteral("Save"), 1000);
        // A coarse timer may fire up to 5 % early; the first call's end would be 600 ms after the second.
        QVERIFY2(clock.elapsed() - secondCall >= 1520, qPrintable(QString::number(clock.elapsed() - secondCall)));
        QCOMPARE(button.styleSheet(), own);

        // The timer is kept for the next flash.
        kelm::ui::flashButtonConfirmation(&button, QString::fromUtf8("복사했습니다"), 50);
        QCOMPARE(button.findChildren<QTimer *>(QStringLiteral("vaskConfirmTimer")).size(), 1);
        QTRY_COMPARE(button.text(), QStringLiteral("Save"));
    }

    // Passes if both calls simply return.
    void nullButtonIsIgnored()
    {
        kelm::ui::flashButtonConfirmation(nullptr, QStringLiteral("x"), 100);
        kelm::ui::applyLightPane(nullptr);
    }
};

VASK_TEST_CLASS(LightPaneTest)
#include "tst_lightpane.moc"

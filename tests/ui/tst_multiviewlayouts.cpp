// The multiview section of the outputs page: layout buttons per multiview, their icons and the
// customisation dialog's cell rows.
#include "common/testmain.h"
#include "outputcontrolsrig.h"
#include "outputpagesrig.h"
#include "ui/output/multiviewsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace kelm;
using outputcontrolstest::OutputEngineRig;
using outputpagestest::findNamed;

// Exercises two widgets against an OutputEngineRig: a dialog that assigns inputs to the cells of
// one multiview, and a section that picks a layout for each of two multiviews. The dialog is
// opened on an entry and hands its result back through layout(). The section gets a pointer to the
// test's array, so button clicks are read back from there. Indexes passed in code start at 0,
// while window titles, cell names and multiview buttons count from 1.
class MultiViewLayoutsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellRows_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("inputsOnly");
        QTest::addColumn<int>("cells");
        // Turning inputs-only on adds two cells in the layouts tested both ways: layout 3 goes
        // from 0 to 2, layout 1 from 14 to 16.
        QTest::addRow("one picture") << 3 << false << 0;
        QTest::addRow("one picture, inputs only") << 3 << true << 2;
        QTest::addRow("fourteen inputs") << 1 << false << 14;
        QTest::addRow("sixteen, inputs only") << 1 << true << 16;
        QTest::addRow("legacy") << 4 << false << 8;
    }
    void cellRows()
    {
        QFETCH(int, layout);
        QFETCH(bool, inputsOnly);
        QFETCH(int, cells);
        OutputEngineRig rig;
        OutputsConfig::MultiViewLayout entry;
        entry.layout = layout;
        entry.inputsOnly = inputsOnly;
        ui::MultiViewLayoutDialog dialog(&rig.engine(), 1, entry);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("레이아웃 사용자 정의 - 멀티뷰 2"));
        QCOMPARE(dialog.cellCount(), cells);
        // The count stays as it opened.
        dialog.findChild<QCheckBox *>(QStringLiteral("multiViewInputsOnly"))->setChecked(!inputsOnly);
        QCOMPARE(dialog.cellCount(), cells);
        // layout() returns one slot per cell shown, so toggling the box must not resize the list
        // either.
        QCOMPARE(int(dialog.layout().viewSlots.size()), cells);
    }

    void missingInputBecomesAutomatic()
    {
        OutputEngineRig rig;
        const QUuid kept = rig.engineRig.addInput(QStringLiteral("Kept"));
        OutputsConfig::MultiViewLayout entry;
        // The first id belongs to no input in the rig, the second to "Kept". Slot order is cell
        // order, so they land in cells 1 and 2.
        entry.viewSlots = {QUuid::createUuid().toString(QUuid::WithoutBraces), kept.toString(QUuid::WithoutBraces)};
        ui::MultiViewLayoutDialog dialog(&rig.engine(), 0, entry);
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("multiViewCell1"))->currentText(), QStringLiteral("자동 (번호 순)"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("multiViewCell2"))->currentText(), QStringLiteral("1 Kept"));
        const QStringList cellKeys = dialog.layout().viewSlots;
        // Two slots went in and eight come out: the list is filled up to the cell count of the
        // default layout.
        QCOMPARE(cellKeys.size(), 8);
        QCOMPARE(cellKeys.at(0), QString());
        QCOMPARE(cellKeys.at(1), kept.toString(QUuid::WithoutBraces));
    }

    void eachMultiViewShowsItsLayout()
    {
        OutputEngineRig rig;
        // Declared before the section, which holds a pointer to it, so the array outlives the
        // section.
        std::array<OutputsConfig::MultiViewLayout, 2> layouts;
        layouts[1].layout = 3;
        ui::MultiViewLayoutSection section(&rig.engine(), &layouts);
        // Collects each marked button instead of stopping at the first, so two marked buttons, or
        // none, fail the comparison.
        const auto highlighted = [&section] {
            QList<int> on;
            for (int j = 0; j < 5; ++j) {
                if (section.findChild<QPushButton *>(QStringLiteral("multiViewLayout%1").arg(j))->styleSheet().contains("#0b6b1c"))
                    on << j;
            }
            return on;
        };
        QCOMPARE(highlighted(), QList<int>({0}));
        section.findChild<QPushButton *>(QStringLiteral("multiViewButton2"))->click();
        QCOMPARE(highlighted(), QList<int>({3}));
        // Multiview 2 is selected here, so the click must change layouts[1] and leave layouts[0]
        // at 0.
        section.findChild<QPushButton *>(QStringLiteral("multiViewLayout1"))->click();
        QCOMPARE(layouts[1].layout, 1);
        QCOMPARE(layouts[0].layout, 0);
        QCOMPARE(highlighted(), QList<int>({1}));
        section.findChild<QPushButton *>(QStringLiteral("multiViewButton1"))->click();
        QCOMPARE(highlighted(), QList<int>({0}));
        // Icons: the cells of a layout drawn white, the legacy one as a word.
        const QImage four = ui::MultiViewLayoutSection::layoutIcon(2).toImage();
        QCOMPARE(four.size(), QSize(76, 42));
        // Samples the upper left and lower right cells; the later point (38, 21) is the exact
        // middle of 76 x 42, where the dividing lines cross.
        QCOMPARE(QColor(four.pixel(20, 10)), QColor(Qt::white));
        QCOMPARE(QColor(four.pixel(55, 30)), QColor(Qt::white));
        QCOMPARE(QColor(four.pixel(38, 21)), QColor(30, 34, 40)); // the line between the cells
    }
};

VASK_TEST_CLASS(MultiViewLayoutsTest)
#include "tst_multiviewlayouts.moc"

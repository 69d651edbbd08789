/*
 * Compares the theme functions of kelm::ui with tables of expected colours and names. The current
 * theme and the two tally colours are process-wide state: tests change them through setTheme() and
 * setTallyColours(), and cleanup() puts the defaults back after each test, so the order of the
 * tests doesn't matter. Palettes can be asked for by name or for the current theme, and the tests
 * check that both ways agree. The text colours are checked from two sides, as a plain function of
 * a background and as they follow the tally colours.
 */
#include "common/testmain.h"

#include "ui/theme/theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

// The order matters twice: themeIds() has to return the same sequence, and the position of an id
// is its column in both colour tables below.
const char *const kThemeIds[] = {"graphite", "slate", "navy", "mahogany", "black"};

// Column per theme, in the order of kThemeIds.
const char *const kThemeColours[21][5] = {
    {"#1d2126", "#2b2d30", "#16233a", "#2a1b1a", "#101112"}, {"#131619", "#1f2123", "#0e1828", "#1c1211", "#000000"},
    {"#30363d", "#3e4145", "#263a5a", "#432b29", "#2a2c2e"}, {"#363c43", "#4a4d52", "#2a4066", "#553634", "#26282b"},
    {"#444b54", "#5a5e64", "#36507c", "#674341", "#34373b"}, {"#2a2f35", "#3a3d41", "#1f3150", "#3f2826", "#1a1c1e"},
    {"#4d555e", "#63676d", "#46628f", "#76514e", "#44474b"}, {"#e8eaed", "#ececec", "#e6edf7", "#f0e6e4", "#ffffff"},
    {"#8d959e", "#9a9da1", "#8ea3c2", "#a8908d", "#9fa3a8"}, {"#5d646c", "#6a6d71", "#56688a", "#6f5856", "#5a5e63"},
    {"#2c3238", "#3d4045", "#213655", "#402b29", "#1f2124"}, {"#2b3036", "#3a3d41", "#22385a", "#3d2827", "#1e2023"},
    {"#aeb5bd", "#b9bcc0", "#b0c1da", "#c8b2af", "#c2c6cb"}, {"#171a1e", "#232528", "#101b2e", "#1f1514", "#0a0b0c"},
    {"#14171a", "#1c1e20", "#0c1422", "#170f0e", "#000000"}, {"#23282e", "#323539", "#1b2b46", "#34211f", "#18191b"},
    {"#1a1d21", "#26282b", "#132036", "#241817", "#0c0d0e"}, {"#3e454d", "#50545a", "#34507a", "#5a3b38", "#33363a"},
    {"#0b0d0f", "#151617", "#07101c", "#120a09", "#0d0e0f"}, {"#2a3037", "#37393d", "#22344f", "#3b2624", "#2a2c2e"},
    {"#464d56", "#5a5e64", "#3a5179", "#60433f", "#3a3d42"},
};

// One row per panel entry, with the same columns as kThemeColours. The strings are compared with
// QColor::name(), which writes lower-case #rrggbb, so upper-case digits here would fail.
const char *const kPanelColours[7][5] = {
    {"#15181c", "#222427", "#0f1a2c", "#201514", "#070809"}, {"#22272d", "#303337", "#1b2a43", "#33221f", "#17191b"},
    {"#1d2a2e", "#2b3638", "#163244", "#2a2a26", "#112022"}, {"#2f363d", "#41454a", "#2b4166", "#4b3431", "#2a2d30"},
    {"#0a0c0e", "#121315", "#070e19", "#120b0a", "#000000"}, {"#9aa3ad", "#aeb1b5", "#a3b5d0", "#b8a19d", "#a9adb2"},
    {"#323941", "#474b51", "#2a3f62", "#4f3431", "#25282b"},
};

} // namespace

// The colour model: theme rows, panel rows, tally and category colours and the contrast rule.
class ThemeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty name selects graphite. The tally colours have to be spelled out, because an invalid
    // QColor leaves a tally as it is and so can't reset it.
    void cleanup()
    {
        kelm::ui::setTheme(QString());
        kelm::ui::setTallyColours(QColor(31, 224, 106), QColor(255, 45, 61));
    }

    // Checks the screens the test program runs on rather than the theme: two of 1920x1080 side by
    // side, the second starting at x = 1920.
    void twoFullHdScreens()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        QCOMPARE(screens.at(0)->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(screens.at(1)->geometry(), QRect(1920, 0, 1920, 1080));
    }

    void themePalettes()
    {
        QCOMPARE(kelm::ui::themeIds(), QStringList({"graphite", "slate", "navy", "mahogany", "black"}));
        for (int theme = 0; theme < 5; ++theme) {
            const kelm::ui::ThemePalette palette = kelm::ui::paletteForTheme(QString::fromLatin1(kThemeIds[theme]));
            for (int index = 0; index < 21; ++index) {
                // QVERIFY2 with its own message, because a plain comparison would not say which
                // theme and entry differ. For example theme 2, entry 0 is navy's first colour,
                // #16233a.
                QVERIFY2(palette[index].name() == QLatin1String(kThemeColours[index][theme]),
                         qPrintable(QStringLiteral("%1 entry %2: %3").arg(kThemeIds[theme]).arg(index).arg(palette[index].name())));
                // name() leaves the alpha out, so a translucent colour would pass the check above.
                QCOMPARE(palette[index].alpha(), 255);
            }
            const kelm::ui::PanelPalette panel = kelm::ui::panelPalette(QString::fromLatin1(kThemeIds[theme]));
            for (int index = 0; index < 7; ++index) {
                QVERIFY2(panel[index].name() == QLatin1String(kPanelColours[index][theme]),
                         qPrintable(QStringLiteral("%1 panel entry %2: %3").arg(kThemeIds[theme]).arg(index).arg(panel[index].name())));
                QCOMPARE(panel[index].alpha(), 255);
            }
        }
    }

    // Case and surrounding blanks are ignored, older names map to today's ids, and what is left
    // over becomes graphite. "navyy" shows that a name has to match as a whole, not by its
    // beginning.
    void setThemeResolvesNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addRow("capitals") << "NAVY" << "navy";
        QTest::addRow("blanks") << "  navy \t" << "navy";
        QTest::addRow("legacy Blue") << "Blue" << "navy";
        QTest::addRow("legacy RichMahogany") << "RichMahogany" << "mahogany";
        QTest::addRow("legacy Charcoal7") << "charcoal7" << "slate";
        QTest::addRow("legacy MDE") << "MDE" << "black";
        QTest::addRow("empty") << "" << "graphite";
        QTest::addRow("unknown") << "purple" << "graphite";
        QTest::addRow("misspelt") << "navyy" << "graphite";
    }

    void setThemeResolvesNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        // Starts from black, so that a row expecting another id proves that setTheme() really
        // switched. The MDE row ends where it began.
        kelm::ui::setTheme(QStringLiteral("black"));
        // Fetched before the switch, to be compared with the pointer returned after it.
        const QColor *colours = kelm::ui::themeColours();
        kelm::ui::setTheme(name);
        QCOMPARE(kelm::ui::currentThemeName(), id);
        QCOMPARE(kelm::ui::canonicalThemeName(name), id);
        // The painters' pointer stays put; its contents follow the theme.
        QCOMPARE(kelm::ui::themeColours(), colours);
        // Reads the colours through the pointer taken before the switch, so a table that was
        // replaced instead of refilled would fail here.
        const kelm::ui::ThemePalette expected = kelm::ui::paletteForTheme(id);
        for (int index = 0; index < 21; ++index)
            QCOMPARE(colours[index], expected[index]);
    }

    void panelPaletteFollowsCurrentTheme()
    {
        kelm::ui::setTheme(QStringLiteral("black"));
        // The same value as the first row of kPanelColours in the black column.
        QCOMPARE(kelm::ui::panelPalette()[kelm::ui::panel::Background], QColor(0x07, 0x08, 0x09));
        // Without a name the palette is that of the current theme. With one, it goes through the
        // same resolution as setTheme(): old names are mapped and unknown ones give graphite.
        QCOMPARE(kelm::ui::panelPalette(), kelm::ui::panelPalette(QStringLiteral("black")));
        QCOMPARE(kelm::ui::panelPalette(QStringLiteral("Blue")), kelm::ui::panelPalette(QStringLiteral("navy")));
        QCOMPARE(kelm::ui::panelPalette(QStringLiteral("nonsense")), kelm::ui::panelPalette(QStringLiteral("graphite")));
    }

    // The shown name is looked up after the name is resolved, so "Blue" reads as navy, " BLACK "
    // as black and the unknown "teal" as graphite.
    void displayNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addRow("graphite") << "graphite" << QString::fromUtf8("기본 (진회색)");
        QTest::addRow("slate") << "slate" << QString::fromUtf8("밝은 회색");
        QTest::addRow("navy legacy") << "Blue" << QString::fromUtf8("남색");
        QTest::addRow("mahogany") << "mahogany" << QString::fromUtf8("적갈색");
        QTest::addRow("black") << " BLACK " << QString::fromUtf8("검정");
        QTest::addRow("unknown") << "teal" << QString::fromUtf8("기본 (진회색)");
    }

    void displayNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(kelm::ui::themeDisplayName(name), shown);
    }

    void tallyColours()
    {
        // The defaults, which are also what cleanup() restores.
        QCOMPARE(kelm::ui::previewColour(), QColor(31, 224, 106));
        QCOMPARE(kelm::ui::programColour(), QColor(255, 45, 61));
        // Default tallies: near-black on the preview green, white on the program red.
        QCOMPARE(kelm::ui::previewTextColour(), QColor(11, 13, 15));
        QCOMPARE(kelm::ui::programTextColour(), QColor(Qt::white));

        // An invalid colour means "leave this one alone", so one tally can be changed without
        // knowing the other. The second call checks the same for program: it stays at the blue set
        // here.
        kelm::ui::setTallyColours(QColor(), QColor(0, 0, 200));
        QCOMPARE(kelm::ui::previewColour(), QColor(31, 224, 106));
        QCOMPARE(kelm::ui::programColour(), QColor(0, 0, 200));
        kelm::ui::setTallyColours(QColor(250, 250, 0), QColor());
        QCOMPARE(kelm::ui::previewColour(), QColor(250, 250, 0));
        QCOMPARE(kelm::ui::programColour(), QColor(0, 0, 200));
        // The text colours are worked out from the new backgrounds: dark on the bright yellow,
        // white on the dark blue.
        QCOMPARE(kelm::ui::previewTextColour(), QColor(11, 13, 15));
        QCOMPARE(kelm::ui::programTextColour(), QColor(Qt::white));
    }

    // Categories 1 to 7 have colours of their own. 0 is white, and so are the numbers just outside
    // the range, 8 and -1, which have to be accepted and not used as an index.
    void categoryColours_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("0") << 0 << QColor(Qt::white);
        QTest::addRow("1") << 1 << QColor(255, 210, 31);
        QTest::addRow("2") << 2 << QColor(200, 245, 44);
        QTest::addRow("3") << 3 << QColor(25, 211, 255);
        QTest::addRow("4") << 4 << QColor(61, 123, 255);
        QTest::addRow("5") << 5 << QColor(255, 61, 190);
        QTest::addRow("6") << 6 << QColor(255, 138, 31);
        QTest::addRow("7") << 7 << QColor(178, 102, 255);
        QTest::addRow("8") << 8 << QColor(Qt::white);
        QTest::addRow("-1") << -1 << QColor(Qt::white);
    }

    void categoryColours()
    {
        QFETCH(int, category);
        QFETCH(QColor, colour);
        QCOMPARE(kelm::ui::categoryColour(category), colour);
    }

    // White text is kept while it has at least 3:1 contrast, even where dark text would contrast
    // more. For the mid grey, white gives 1.05 / 0.2659 = 3.9 and the dark colour about 4.9, yet
    // white is expected.
    void contrast_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("luminance");
        QTest::addColumn<QColor>("text");
        const QColor dark(11, 13, 15);
        QTest::addRow("preview green") << QColor(31, 224, 106) << 0.5464 << dark;
        QTest::addRow("program red") << QColor(255, 45, 61) << 0.2347 << QColor(Qt::white);
        QTest::addRow("black") << QColor(Qt::black) << 0.0 << QColor(Qt::white);
        QTest::addRow("white") << QColor(Qt::white) << 1.0 << dark;
        QTest::addRow("mid grey") << QColor(128, 128, 128) << 0.2159 << QColor(Qt::white);
        // Either side of 3:1 against white (luminance 0.3).
        QTest::addRow("grey 148") << QColor(148, 148, 148) << 0.2961 << QColor(Qt::white);
        // One step of grey tips the choice: at 148 white still has 1.05 / 0.3461 = 3.03, at 149 it
        // has 1.05 / 0.3505 = 2.996.
        QTest::addRow("grey 149") << QColor(149, 149, 149) << 0.3005 << dark;
        QTest::addRow("category yellow") << QColor(255, 210, 31) << 0.6745 << dark;
    }

    void contrast()
    {
        QFETCH(QColor, background);
        QFETCH(double, luminance);
        QFETCH(QColor, text);
        // The expected luminances are rounded to four decimals, so they are compared with a
        // tolerance. It is well below the 0.0044 between grey 148 and grey 149.
        QVERIFY2(qAbs(kelm::ui::relativeLuminance(background) - luminance) < 5e-4,
                 qPrintable(QString::number(kelm::ui::relativeLuminance(background))));
        QCOMPARE(kelm::ui::contrastTextColour(background), text);
    }
};

VASK_TEST_CLASS(ThemeTest)
#include "tst_theme.moc"

/*
 * Applies named themes to the running application and checks what comes out: the style object, the
 * style sheet text, the palette, the font and the pixels of real widgets. The order is fixed:
 * setTheme picks the colours, then applyApplicationStyle turns them into application state, and
 * after that a test may inspect or paint. Both calls act on process-wide state, so each test that
 * depends on a theme selects its own instead of relying on the one before. The picture tests read
 * resource images and need no theme.
 */
#include "common/testmain.h"

#include "ui/theme/appstyle.h"
#include "ui/theme/fonts.h"
#include "ui/theme/nofocusframestyle.h"
#include "ui/theme/theme.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Handles pending events first, so that layout and style changes still queued have taken effect.
// grab() renders the widget itself, so windows overlapping it on the screen do not matter.
QImage grabAfterPaint(QWidget &widget)
{
    QCoreApplication::processEvents();
    return widget.grab().toImage();
}

} // namespace

// The application style: one Fusion-based style object, the theme's palette, font and style
// sheet, and no focus or default-button decorations.
class AppStyleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once after the last test, because a theme chosen by a test would otherwise outlive this
    // class.
    void cleanupTestCase()
    {
        kelm::ui::setTheme(QString());
        kelm::ui::applyApplicationStyle(*qApp);
    }

    void oneStyleAndTheLatestTheme()
    {
        // Applying two themes in a row shows that the second call replaces the first result
        // instead of adding to it.
        kelm::ui::setTheme(QStringLiteral("graphite"));
        kelm::ui::applyApplicationStyle(*qApp);
        kelm::ui::setTheme(QStringLiteral("navy"));
        kelm::ui::applyApplicationStyle(*qApp);
        // The style is found as a child of the application object. Exactly one after two
        // applications means the earlier one was either reused or already destroyed.
        QCOMPARE(qApp->findChildren<kelm::ui::NoFocusFrameStyle *>().size(), 1);
        auto *style = qApp->findChild<kelm::ui::NoFocusFrameStyle *>();
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));

        const QString sheet = qApp->styleSheet();
        // The start and end of the sheet are pinned exactly and the middle is sampled, so a lost
        // or reordered outer rule fails here.
        QVERIFY(sheet.startsWith(QStringLiteral("QMenu { background: #1b2b46; color: #e6edf7; border: 1px solid #46628f; padding: 2px; }")));
        QVERIFY(sheet.contains(QStringLiteral("QMenu::item:disabled { color: #56688a; }")));
        // lighter(115) multiplies the HSV value by 1.15: the largest channel, 0x5a or 90, becomes
        // about 103. The expected text is computed the same way, so rounding cannot differ.
        QVERIFY(sheet.contains(QStringLiteral("QMenu::separator { height: 1px; background: %1;").arg(QColor(0x263a5a).lighter(115).name())));
        QVERIFY(sheet.contains(QStringLiteral("QToolTip { background: %1;").arg(QColor(0x1b2b46).lighter(110).name())));
        QVERIFY(sheet.contains(QStringLiteral("QSpinBox, QDoubleSpinBox { background: #0c1422;")));
        QVERIFY(sheet.contains(QStringLiteral("QScrollBar:vertical { background: #132036; width: 12px; margin: 0; }")));
        QVERIFY(sheet.contains(QStringLiteral("QScrollBar::handle:vertical { background: #34507a;")));
        QVERIFY(sheet.endsWith(QStringLiteral("QAbstractItemView { outline: 0; }")));
        // A percent sign left in the sheet would be a QString::arg placeholder that was not
        // filled.
        QVERIFY(!sheet.contains(QLatin1Char('%')));
        QVERIFY(!sheet.contains(QStringLiteral("#1d2126"))); // nothing left of graphite
    }

    void paletteAndFont()
    {
        kelm::ui::setTheme(QStringLiteral("mahogany"));
        kelm::ui::applyApplicationStyle(*qApp);
        const QPalette palette = QApplication::palette();
        const QColor *c = kelm::ui::themeColours();
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), c[kelm::ui::theme::WindowBackground]);
        // The inactive group is sampled too, since a window without focus must keep the theme's
        // text colour.
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), c[kelm::ui::theme::Text]);
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), c[kelm::ui::theme::FieldBackground]);
        QCOMPARE(palette.color(QPalette::Active, QPalette::Button), c[kelm::ui::theme::ButtonFace]);
        QCOMPARE(palette.color(QPalette::Active, QPalette::AlternateBase), c[kelm::ui::theme::ButtonFace]);
        // Selection and link colours are compared with constants, not with entries of the theme
        // table.
        QCOMPARE(palette.color(QPalette::Active, QPalette::Highlight), QColor(42, 109, 192));
        QCOMPARE(palette.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));
        QCOMPARE(palette.color(QPalette::Active, QPalette::Link), QColor(31, 90, 163));
        QCOMPARE(palette.color(QPalette::Active, QPalette::ToolTipBase), c[kelm::ui::theme::MenuBackground].lighter(110));
        // Disabled text must be set apart from the active text checked below; one colour set for
        // all groups would fail one of the two.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), c[kelm::ui::theme::DimmedText]);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::ButtonText), c[kelm::ui::theme::DimmedText]);
        QCOMPARE(palette.color(QPalette::Active, QPalette::Text), c[kelm::ui::theme::Text]);

        const QFont font = QApplication::font();
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(font.families(), kelm::ui::uiFontFamilies());
        QCOMPARE(font.families().first(), QStringLiteral("Noto Sans KR"));
        // Qt can hold a separate font for a widget class, which wins over the application font.
        // Asking by class name shows that no such override is left.
        for (const char *className : {"QLabel", "QMenu", "QPushButton", "QMessageBox", "QTipLabel", "QDockWidgetTitle"})
            QCOMPARE(QApplication::font(className), font);
        QLabel label(QString::fromUtf8("입력"));
        // QFontInfo reports the font that was really matched, while QFont repeats the request.
        // This therefore fails when the family is not available.
        QCOMPARE(QFontInfo(label.font()).family(), QStringLiteral("Noto Sans KR"));
    }

    void widgetsTakeTheTheme()
    {
        kelm::ui::setTheme(QStringLiteral("slate"));
        kelm::ui::applyApplicationStyle(*qApp);
        QWidget window;
        // A plain QWidget needs this attribute to paint a background that comes from a style
        // sheet.
        window.setAttribute(Qt::WA_StyledBackground);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(grabAfterPaint(window).pixelColor(100, 50), QColor(0x2b, 0x2d, 0x30));

        QMenu menu;
        menu.addAction(QStringLiteral("A"));
        menu.addAction(QStringLiteral("B"));
        menu.popup(QPoint(300, 300));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        const QImage image = grabAfterPaint(menu);
        // Column 0 at half height lies on the left border, which is one pixel wide.
        QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(0x63, 0x67, 0x6d));             // border
        // Three pixels in from the right and two up from the bottom is past the border and clear
        // of the item texts.
        QCOMPARE(image.pixelColor(image.width() - 4, image.height() - 3), QColor(0x32, 0x35, 0x39)); // background
        menu.close();
    }

    // Compares two pairs of identical widgets that differ in focus or in being the default button.
    // Equal pictures alone could also mean that nothing was ever drawn, so plain Fusion is run as
    // a control and must show a difference.
    void noFocusFrameNoDefaultEmphasis()
    {
        kelm::ui::setTheme(QStringLiteral("graphite"));
        kelm::ui::applyApplicationStyle(*qApp);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *focused = new QCheckBox(QStringLiteral("Check"), &window);
        auto *plain = new QCheckBox(QStringLiteral("Check"), &window);
        auto *defaultButton = new QPushButton(QStringLiteral("OK"), &window);
        auto *button = new QPushButton(QStringLiteral("OK"), &window);
        for (QWidget *w : {static_cast<QWidget *>(focused), static_cast<QWidget *>(plain), static_cast<QWidget *>(defaultButton),
                           static_cast<QWidget *>(button)}) {
            // Equal fixed sizes keep the pictures comparable pixel by pixel.
            w->setFixedSize(120, 30);
            layout->addWidget(w);
        }
        defaultButton->setDefault(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        // Styles draw a focus frame when the window reports keyboard navigation. Without this flag
        // the comparison could pass for the wrong reason.
        window.setAttribute(Qt::WA_KeyboardFocusChange); // as after a Tab key
        focused->setFocus(Qt::TabFocusReason);
        // Focus arrives with window activation, which the window system may deliver later, so the
        // check is retried.
        QTRY_VERIFY(focused->hasFocus());
        QVERIFY(defaultButton->isDefault());
        QCoreApplication::processEvents();
        QCOMPARE(focused->grab().toImage(), plain->grab().toImage());
        QCOMPARE(defaultButton->grab().toImage(), button->grab().toImage());
        // Fusion itself frames the focused box.
        const std::unique_ptr<QStyle> bareFusion(QStyleFactory::create(QStringLiteral("Fusion")));
        focused->setStyle(bareFusion.get());
        plain->setStyle(bareFusion.get());
        QVERIFY(focused->grab().toImage() != plain->grab().toImage());
        // setStyle does not take ownership, and bareFusion is destroyed before the window. The
        // boxes must let go of it first.
        focused->setStyle(nullptr);
        plain->setStyle(nullptr);

        // Fusion itself would draw both: the style is what removes them.
        QStyleOptionButton option;
        option.initFrom(defaultButton);
        option.rect = QRect(0, 0, 120, 30);
        option.text = QStringLiteral("OK");
        option.features |= QStyleOptionButton::DefaultButton;
        option.state |= QStyle::State_HasFocus;
        // The copy differs from the original in the default feature and the focus state alone, so
        // a difference in the pictures must come from those two.
        QStyleOptionButton bare = option;
        bare.features &= ~QStyleOptionButton::DefaultButton;
        bare.state &= ~QStyle::State_HasFocus;
        // Draws one push button on a black image without any widget, so the result depends on the
        // style and the option.
        const auto paint = [](const QStyle &style, const QStyleOptionButton &opt) {
            QImage image(120, 30, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            QPainter painter(&image);
            style.drawControl(QStyle::CE_PushButton, &opt, &painter);
            return image;
        };
        kelm::ui::NoFocusFrameStyle style;
        QCOMPARE(paint(style, option), paint(style, bare));
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(paint(*fusion, option) != paint(*fusion, bare));
    }

    void spinArrowPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("spin-up") << ":/ui/spin-up.png" << QSize(8, 5) << QColor(150, 158, 168);
        QTest::addRow("spin-up@2x") << ":/ui/spin-up@2x.png" << QSize(16, 10) << QColor(150, 158, 168);
        QTest::addRow("spin-down") << ":/ui/spin-down.png" << QSize(8, 5) << QColor(150, 158, 168);
        QTest::addRow("spin-down@2x") << ":/ui/spin-down@2x.png" << QSize(16, 10) << QColor(150, 158, 168);
        QTest::addRow("check") << ":/ui/check.png" << QSize(12, 12) << QColor(Qt::white);
        QTest::addRow("check@2x") << ":/ui/check@2x.png" << QSize(24, 24) << QColor(Qt::white);
    }

    // Finds the most opaque pixel and takes its colour as the picture's colour, because
    // antialiased edge pixels are partly transparent.
    void spinArrowPictures()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QColor, colour);
        const QImage image(path);
        QCOMPARE(image.size(), size);
        QColor solid(Qt::transparent);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                if (image.pixelColor(x, y).alpha() > solid.alpha())
                    solid = image.pixelColor(x, y);
            }
        }
        QVERIFY2(solid.alpha() > 200, qPrintable(path));
        // The strongest pixel may have an alpha of 201 to 254, while the expected colour is
        // opaque, so alpha is levelled before comparing.
        solid.setAlpha(255);
        QCOMPARE(solid, colour);
        if (path.contains("spin")) {
            // Filled triangles: the point at the top for up and at the bottom for down, the
            // corners beside the point transparent.
            const int tipRow = path.contains("up") ? 0 : size.height() - 1;
            // Mirrors the tip row: at height 5, up has its tip in row 0 and its base in row 4, and
            // down the reverse.
            const int baseRow = size.height() - 1 - tipRow;
            QCOMPARE(image.pixelColor(0, tipRow).alpha(), 0);
            QCOMPARE(image.pixelColor(size.width() - 1, tipRow).alpha(), 0);
            QVERIFY(image.pixelColor(size.width() / 2, tipRow).alpha() > 0);
            QVERIFY(image.pixelColor(0, baseRow).alpha() > 0);
            QVERIFY(image.pixelColor(size.width() / 2, baseRow).alpha() > 200);
        } else {
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        }
    }
};

VASK_TEST_CLASS(AppStyleTest)
#include "tst_appstyle.moc"

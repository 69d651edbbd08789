/*
 * Pins values that other code builds on: rows of the frame-rate table, list sizes and entries,
 * audio smoothing coefficients and the two tally colours. The frame-rate check is table-driven, so
 * Qt Test calls it once per row that its _data partner adds. The tally colours are process-wide
 * state, which is why the test that changes them sets them back.
 */
#include "common/testmain.h"

#include "app/constants.h"
#include "ui/theme/theme.h"

#include <QTest>
#include <cmath>

// The process-wide constants and the frame-rate table's way back from a stored rate.
class ConstantsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameRateComesBackProgressive_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("row");
        QTest::addRow("59.94") << 59.94 << 7;
        QTest::addRow("29.97 is the progressive row") << 29.97 << 4;
        QTest::addRow("25 is PAL 25p") << 25.0 << 1;
        QTest::addRow("30") << 30.0 << 6;
        QTest::addRow("23.976 comes back as FILM 23.98p") << 23.976 << 13;
        QTest::addRow("24") << 24.0 << 14;
        QTest::addRow("within tolerance") << 60.004 << 8;
        // 60.004 still finds row 8, but 60.006 does not and gets row 7, the same row the unknown
        // rate 12.5 gets. The accepted distance therefore lies between 0.004 and 0.006.
        QTest::addRow("just outside tolerance") << 60.006 << 7;
        QTest::addRow("240") << 240.0 << 20;
        QTest::addRow("unknown") << 12.5 << 7;
    }

    void frameRateComesBackProgressive()
    {
        QFETCH(double, rate);
        QFETCH(int, row);
        QCOMPARE(kelm::ui::masterFrameRateRow(rate), row);
    }

    void listsHaveTheirEntries()
    {
        QCOMPARE(kelm::ui::masterFrameRateNames.size(), size_t(21));
        QCOMPARE(QString::fromLatin1(kelm::ui::masterFrameRateNames[9].name), QStringLiteral("FILM 23.976psf"));
        QCOMPARE(kelm::ui::outputSizeNames.size(), 35);
        QCOMPARE(kelm::ui::outputSizeNames.first(), QStringLiteral("160x120"));
        QCOMPARE(kelm::ui::outputSizeNames.last(), QStringLiteral("7680x4320"));
        QCOMPARE(kelm::ui::loginFreePageNames.join('|'),
                 QStringLiteral("Controller|Shortcuts|Titles|Tally|API|RaveDIR|Telestrator"));
        QCOMPARE(kelm::media::loadTestTransitions.join(','), QStringLiteral("Fade,Wipe,CubeZoom,Merge,Slide,Zoom"));
        QCOMPARE(kelm::media::pageAudioPrefix.size(), 12);
        QCOMPARE(kelm::media::pageAudioPrefix.at(0), QChar(1));
        QCOMPARE(kelm::api::lineEnd, QByteArray("\r\n"));
        QCOMPARE(kelm::quotes::ellipsis, QChar(0x2026));
    }

    // The block rows use single-precision arguments: the result differs from the exact one.
    void smoothingCoefficients()
    {
        const kelm::audio::SmoothingCoefficients &c = kelm::audio::smoothing();
        QCOMPARE(c.levellerFallBlock, 1.0 - std::exp(-double(0.1f)));
        // 0.1f widened to double is about 0.1000000015, so this fails if the coefficient is ever
        // computed from the double 0.1.
        QVERIFY(c.levellerFallBlock != 1.0 - std::exp(-0.1));
        // 400 ms at 48 samples per millisecond are 19200 samples, the divisor here; one
        // millisecond gives the 48 below.
        QCOMPARE(c.decay400ms, std::exp(-1.0 / 19200.0));
        QCOMPARE(c.decay1ms, float(std::exp(-1.0 / 48.0)));
        QCOMPARE(c.decay5msAttack, c.decay5msRelease);
    }

    void tallyColoursTakeOnlyValidOnes()
    {
        QCOMPARE(kelm::ui::previewColour(), QColor(31, 224, 106));
        QCOMPARE(kelm::ui::programColour(), QColor(255, 45, 61));
        // An invalid QColor leaves its colour as it was, so one of the two can be set alone.
        kelm::ui::setTallyColours(QColor(1, 2, 3), QColor());
        QCOMPARE(kelm::ui::previewColour(), QColor(1, 2, 3));
        QCOMPARE(kelm::ui::programColour(), QColor(255, 45, 61));
        kelm::ui::setTallyColours(QColor(31, 224, 106), QColor(255, 45, 61));
    }
};

VASK_TEST_CLASS(ConstantsTest)
#include "tst_constants.moc"

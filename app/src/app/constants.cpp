/*
 * Gives the program's shared texts, choice lists and smoothing coefficients their one definition
 * each. A const object at namespace level is private to its file by default, so it is the extern
 * declarations in the included header that let other files link to these. Two functions stand
 * beside the plain values: one builds the audio coefficient table on first use, the other turns a
 * stored frame rate back into a row of the frame-rate table. That search uses fixed row numbers,
 * so table and search order must change together.
 */
#include "app/constants.h"

#include <cmath>

namespace kelm::news {
const QString defaultClockFormat = QStringLiteral("HH:mm");
// In Qt's format letters, M and d have no leading zero and ddd is the short weekday name: 5 March
// gives "3월 5일" and the weekday in brackets.
const QString defaultDateFormat = QStringLiteral("M월 d일 (ddd)");
const QString sortByComments = QStringLiteral("comments");
const QString sortLatest = QStringLiteral("latest");
const QString defaultNewsBarKey = QStringLiteral("newsBar/default");
const QString userNewsBarTemplatesKey = QStringLiteral("newsBar/userTemplates");
} // namespace kelm::news

namespace kelm::data {
const QString globalDataSourcesKey = QStringLiteral("dataSources/global");
}

namespace kelm::api {
const QByteArray lineEnd = QByteArrayLiteral("\r\n");
}

namespace kelm::call {
// Under the maker's reserved domain until a release build names the real server.
const QString defaultCallHost = QStringLiteral("call.vask.example");
} // namespace kelm::call

namespace kelm::media {
const QString pageAudioPrefix = QChar(0x0001) + QStringLiteral("kelm-audio:");
const QStringList loadTestTransitions = {QStringLiteral("Fade"),  QStringLiteral("Wipe"),
                                         QStringLiteral("CubeZoom"), QStringLiteral("Merge"),
                                         QStringLiteral("Slide"), QStringLiteral("Zoom")};
} // namespace kelm::media

namespace kelm::control {
const QByteArray htmlContentType = QByteArrayLiteral("text/html; charset=utf-8");
}

namespace kelm::i18n {
const QString sourceLanguage = QStringLiteral("ko");
}

namespace kelm::audio {
const QString rangeDbMessage = QStringLiteral("Value must be 0-24 (dB).");
const QString rangePercentMessage = QStringLiteral("Value must be 0-100.");

// Built once, on the first call, even if several threads arrive together; later calls just return
// the reference. The values fill the struct by position, so their order must follow its fields.
// Each is e^(-step/time) or one minus it: 50 ms at 48 kHz is 2400 samples, so e^(-1/2400), about
// 0.99958. The float() casts are required, because braces refuse to narrow a computed double.
const SmoothingCoefficients &smoothing()
{
    // The block rows take single-precision arguments and a double-precision exponential.
    static const SmoothingCoefficients coefficients{
        1.0 - std::exp(-double(0.5f)),
        1.0 - std::exp(-double(0.1f)),
        1.0 - std::exp(-double(1.0f / 150.0f)),
        1.0 - std::exp(-double(1.0f / 30.0f)),
        float(1.0 - std::exp(-1.0 / 2400.0)),
        float(std::exp(-1.0 / 72000.0)),
        std::exp(-1.0 / 19200.0),
        float(std::exp(-1.0 / 5760.0)),
        float(std::exp(-1.0 / 2400.0)),
        float(std::exp(-1.0 / 960.0)),
        float(std::exp(-1.0 / 240.0)),
        float(std::exp(-1.0 / 240.0)),
        float(std::exp(-1.0 / 48.0)),
        float(std::exp(-1.0 / 24.0)),
    };
    return coefficients;
}
} // namespace kelm::audio

namespace kelm::quotes {
const QChar ellipsis = QChar(0x2026);
}

namespace kelm::ui {
const QString defaultThemeName = QStringLiteral("graphite");
// A button that is both hovered and checked matches the last two rules equally; the later one
// wins, so the checked rule must stay last to keep its blue border.
const QString pickerButtonStyle = QStringLiteral(
    "QToolButton { border: 2px solid #3a3f47; border-radius: 4px; padding: 3px; background: #1d2026; }"
    "QToolButton:hover { border-color: #6b7380; }"
    "QToolButton:checked { border: 3px solid #3d8bff; background: #1f3559; font-weight: bold; }");

// Row numbers count from 0 and masterFrameRateRow relies on them: a row inserted in the middle
// shifts the numbers after it. Interlaced rows hold frames, not fields, so 50i is 25.0.
const std::array<FrameRateChoice, 21> masterFrameRateNames = {{
    {"PAL 50i", 25.0},         {"PAL 25p", 25.0},       {"PAL 50p", 50.0},      {"NTSC 59.94i", 29.97},
    {"NTSC 29.97p", 29.97},    {"NTSC 60i", 30.0},      {"NTSC 30p", 30.0},     {"NTSC 59.94p", 59.94},
    {"NTSC 60p", 60.0},        {"FILM 23.976psf", 23.976}, {"FILM 23.98psf", 23.98}, {"FILM 24psf", 24.0},
    {"FILM 23.976p", 23.976},  {"FILM 23.98p", 23.98},  {"FILM 24p", 24.0},     {"90p", 90.0},
    {"100p", 100.0},           {"120p", 120.0},         {"144p", 144.0},        {"200p", 200.0},
    {"240p", 240.0},
}};

// Returns the first row in the search order that is close enough: 25.0 passes rows 7, 8 and 2 and
// stops at row 1, "PAL 25p", although row 0 has the same rate.
int masterFrameRateRow(double rate)
{
    // Progressive rows only, so an interlaced or segmented-frame choice comes back progressive.
    constexpr int kProgressiveRowOrder[] = {7, 8, 2, 1, 4, 6, 14, 13, 15, 16, 17, 18, 19, 20};
    // Wide enough that 23.976, only 0.004 from 23.98, comes back as row 13; narrow enough to keep
    // 23.98 and 24.0 apart, which differ by 0.02.
    constexpr double kTolerance = 0.005;
    for (int row : kProgressiveRowOrder) {
        if (std::abs(masterFrameRateNames[size_t(row)].rate - rate) < kTolerance)
            return row;
    }
    // A NaN rate ends here too, since its comparisons are all false.
    return 7;
}

// Sorted by width, then by height; a new size belongs at its place in that order.
const QStringList outputSizeNames = {
    QStringLiteral("160x120"),   QStringLiteral("320x240"),   QStringLiteral("384x216"),   QStringLiteral("384x288"),
    QStringLiteral("400x300"),   QStringLiteral("640x360"),   QStringLiteral("640x480"),   QStringLiteral("720x405"),
    QStringLiteral("720x480"),   QStringLiteral("720x486"),   QStringLiteral("720x576"),   QStringLiteral("768x432"),
    QStringLiteral("768x576"),   QStringLiteral("800x600"),   QStringLiteral("854x480"),   QStringLiteral("864x486"),
    QStringLiteral("1024x576"),  QStringLiteral("1024x768"),  QStringLiteral("1280x720"),  QStringLiteral("1280x1024"),
    QStringLiteral("1440x900"),  QStringLiteral("1440x1200"), QStringLiteral("1680x1050"), QStringLiteral("1920x960"),
    QStringLiteral("1920x1080"), QStringLiteral("1920x1200"), QStringLiteral("1920x1440"), QStringLiteral("2048x1556"),
    QStringLiteral("2276x1280"), QStringLiteral("2560x1440"), QStringLiteral("3412x1920"), QStringLiteral("3840x1920"),
    QStringLiteral("3840x2160"), QStringLiteral("4096x2160"), QStringLiteral("7680x4320"),
};

const QStringList loginFreePageNames = {QStringLiteral("Controller"), QStringLiteral("Shortcuts"),
                                        QStringLiteral("Titles"),     QStringLiteral("Tally"),
                                        QStringLiteral("API"),        QStringLiteral("RaveDIR"),
                                        QStringLiteral("Telestrator")};

} // namespace kelm::ui

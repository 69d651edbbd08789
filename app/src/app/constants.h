// Process-wide constants shared by many areas: texts, the choice lists of the settings pages and
// the load test, the initial tally colours and the audio smoothing coefficients. Built before
// main runs and never changed, except the tally colours, which the theme may replace (GUI thread).
#pragma once

#include <QColor>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <array>

namespace kelm::news {
extern const QString defaultClockFormat;      // "HH:mm"
extern const QString defaultDateFormat;       // "M월 d일 (ddd)"
extern const QString sortByComments;          // "comments"
extern const QString sortLatest;              // "latest", the default order
extern const QString defaultNewsBarKey;       // settings key "newsBar/default"
extern const QString userNewsBarTemplatesKey; // settings key "newsBar/userTemplates"
} // namespace kelm::news

namespace kelm::data {
extern const QString globalDataSourcesKey; // settings key "dataSources/global"
}

namespace kelm::api {
extern const QByteArray lineEnd; // CR LF, the TCP API's reply terminator
}

namespace kelm::call {
extern const QString defaultCallHost; // host of the default video-call server
}

namespace kelm::media {
extern const QString pageAudioPrefix; // U+0001 "kelm-audio:" (12 characters)
extern const QStringList loadTestTransitions; // run in rotation, each for "1000" ms
} // namespace kelm::media

namespace kelm::control {
extern const QByteArray htmlContentType; // "text/html; charset=utf-8"
}

namespace kelm::i18n {
extern const QString sourceLanguage; // "ko": the language of the texts in the code
}

namespace kelm::audio {
extern const QString rangeDbMessage;      // "Value must be 0-24 (dB)."
extern const QString rangePercentMessage; // "Value must be 0-100."

// One-pole smoothing coefficients at 48 kHz; "block" rows step once per 10 ms (480 samples).
struct SmoothingCoefficients
{
    double levellerRiseBlock;    // 1 - e^(-0.5f), 20 ms per block
    double levellerFallBlock;    // 1 - e^(-0.1f), 100 ms per block
    double loudnessSlowBlock;    // 1 - e^(-1/150f), 1.5 s per block
    double loudnessFastBlock;    // 1 - e^(-1/30f), 300 ms per block
    float levellerRecovery;      // 1 - e^(-1/2400), 50 ms per sample
    float decay1500ms;           // e^(-1/72000)
    double decay400ms;           // e^(-1/19200)
    float decay120ms;            // e^(-1/5760)
    float decay50ms;             // e^(-1/2400)
    float decay20ms;             // e^(-1/960)
    float decay5msAttack;        // e^(-1/240)
    float decay5msRelease;       // e^(-1/240), kept apart from the attack on purpose
    float decay1ms;              // e^(-1/48)
    float decay05ms;             // e^(-1/24)
};
const SmoothingCoefficients &smoothing();
} // namespace kelm::audio

namespace kelm::quotes {
extern const QChar ellipsis; // U+2026
}

namespace kelm::ui {
extern const QString defaultThemeName;  // "graphite"
extern const QString pickerButtonStyle; // tool buttons of the news bar palette and row pickers

struct FrameRateChoice
{
    const char *name;
    double rate; // frames per second, what the settings store
};
// The 21 rows of the master frame-rate box, in display order.
extern const std::array<FrameRateChoice, 21> masterFrameRateNames;
// The row a stored rate comes back as: always a progressive row; row 7 when none is within 0.005.
int masterFrameRateRow(double rate);

extern const QStringList outputSizeNames;    // "160x120" .. "7680x4320", 35 entries
extern const QStringList loginFreePageNames; // pages that may be served without login

} // namespace kelm::ui

// Measuring news text: the one interface the line breaker, the fitters and the renderers call,
// with the real news font or, without a GUI application, a font-free estimate. Widths are
// pixels of the 1920x1080 canvas; weights 100-900; tracking in percent of the letter advance.
#pragma once

#include <QStringView>

#include <memory>

namespace kelm::news {

class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    // The advance width of the whole text. The same arguments always give the same answer.
    virtual double measure(QStringView text, int pixelSize, int weight, double tracking) const = 0;
};

// A width class per UTF-16 unit (Hangul 0.94 em, digits 0.58 em ...); ignores the weight. No
// state: any thread, shared freely.
class ModelMeasurer : public TextMeasurer
{
public:
    double measure(QStringView text, int pixelSize, int weight, double tracking) const override;
};

// Measures with newsFont, keeping a metrics object per size, weight and tracking and the widths
// it measured. Whether fonts are used is decided at construction: without a QGuiApplication
// every call is the model's estimate. One thread at a time (the caches change on a miss).
class FontMeasurer : public TextMeasurer
{
public:
    FontMeasurer();
    ~FontMeasurer() override;
    FontMeasurer(const FontMeasurer &) = delete;
    FontMeasurer &operator=(const FontMeasurer &) = delete;

    double measure(QStringView text, int pixelSize, int weight, double tracking) const override;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace kelm::news

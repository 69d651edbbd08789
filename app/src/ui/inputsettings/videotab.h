// The base of the picture pages of the input settings window (colour adjust, colour key, colour
// correction, effects) and their numeric control. A page never writes the input record: every
// edit is a named engine function on its input (runFunction), and the page reloads its controls
// from the record through refresh() when shown and after engine changes while visible. Reloads
// are coalesced to one per event-loop turn (EngineWatch) and skipped when nothing the page shows
// has changed, so that engine traffic unrelated to the input (a T-bar move) costs a comparison,
// not a reload.
// GUI thread.
#pragma once

#include "core/functionresult.h"
#include "core/sceneinput.h"

#include <QSize>
#include <QUuid>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace kelm {
class Engine;
}

namespace kelm::ui {

class VideoTab : public QWidget
{
    Q_OBJECT

public:
    VideoTab(Engine *engine, const QUuid &inputKey, QWidget *parent = nullptr);

    // Reloads every control from the input record. Called with `loading` set, only while the
    // input exists; it never runs engine functions and leaves controls the user holds alone.
    virtual void refresh() = 0;

    // Runs `function` on the tab's input from the user interface; a failure's message becomes the
    // tab's tool tip, a success clears it.
    FunctionResult runFunction(const QString &function, const QString &value);

    // "없음" (empty data), then the production's inputs as "<n> <title>" with their key text;
    // the tab's own input only when includeSelf. Emits nothing.
    void fillInputCombo(QComboBox *box, const QUuid &selected, bool includeSelf);

    // Reloads now, under `loading`, when the input exists (a page's own follow-up of a user action).
    void reload();

    // Reloads run so far (shown, posted and own ones): the figure the reload benchmark reads.
    int reloadCount() const { return m_reloads; }

protected:
    void showEvent(QShowEvent *event) override;
    // A check box or checkable button that sends "<property>,True|False" with `function` when the
    // user toggles it; a reload's own changes send nothing.
    void connectSwitch(QAbstractButton *button, const QString &function, const QString &property);
    // Called first by every page's destructor: a focused edit box reports its text when its
    // window loses focus during destruction, by then to a page already half destroyed.
    void silenceEditBoxes();

    Engine *engine;
    const QUuid inputKey;
    bool loading = false;

private:
    // What a page may show of the engine: when it is unchanged, a posted reload is skipped.
    struct Shown
    {
        PictureSettings video;
        QSize outputSize;
        size_t inputList = 0; // keys and titles of every input, hashed
        bool operator==(const Shown &) const = default;
    };
    Shown currentShown() const;
    void runPendingRefresh();

    std::optional<Shown> m_shown;
    int m_reloads = 0;
};

class ValueSlider : public QWidget
{
    Q_OBJECT

public:
    ValueSlider(double minimum, double maximum, int decimals, QWidget *parent = nullptr, bool editFirst = false);
    ~ValueSlider() override;

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // Shows a value (clamped into the bounds) without emitting; typed text in a focused box stays.
    void setValue(double v);
    // Narrows or widens the slider's travel only; the bounds of typed values stay.
    void setSliderRange(double low, double high);
    // The user holds the slider down or types in the box.
    bool isInteracting() const;
    QString formatValue(double v) const;

    QSlider *slider() const { return m_slider; }
    QLineEdit *editBox() const { return m_edit; }

Q_SIGNALS:
    // User edits only: a slider move, or a changed value typed.
    void valueEdited(double value);

private:
    void onSliderValueChanged(int position);
    void onEditingFinished();
    void setSliderSteps(int low, int high);
    void placeSlider();

    const double m_minimum, m_maximum;
    const int m_decimals;
    const double m_scale;
    double m_value = 0;
    QSlider *m_slider;
    QLineEdit *m_edit;
};

// "True" or "False", the switch words of function values.
QString trueFalse(bool on);

// The look of the dark pages (colour correction, effects), set with the object name "darkTab".
QString darkTabStyleSheet();
// Makes `page` a dark page: its object name, a styled background and the dark sheet plus `extra`.
void makeDarkTab(QWidget *page, const QString &extra = QString());

} // namespace kelm::ui

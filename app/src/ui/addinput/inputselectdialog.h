// The add-input dialog: a list of input kinds, one page or form per kind, the position of the new
// input and OK/Cancel. Its result is one AddInput description and a position; addInputAt runs it.
// GUI thread.
#pragma once

#include "core/functionresult.h"
#include "core/graphicscatalogue.h"
#include "ui/addinput/addinputtypes.h"
#include "ui/addinput/inputform.h"

#include <QColor>
#include <QDialog>
#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace kelm {
class Engine;
}

namespace kelm::replay {
class ReplaySessionForm;
}

namespace kelm::ui {

class AudioInputDialog;
class CameraInputDialog;
class GraphicPicker;

class InputSelectDialog : public QDialog
{
    Q_OBJECT

public:
    InputSelectDialog(int inputCount, QWidget *parent, Engine *engine = nullptr);
    ~InputSelectDialog() override;

    void selectType(AddInputType type);
    // A choice inside the shown page: the colour page's modes (3 is the generated graphic).
    void selectSubChoice(int choice);
    void setColourMode(int id);
    void setGraphic(const graphics::Selection &selection);
    void presetPage(AddInputType type, const QString &value);
    int position() const;
    AddInputType currentType() const;
    QString inputDescription() const;
    // What the new input needs apart from its description (passphrases, passwords).
    InputSecrets inputSecrets() const;
    void accept() override;

private:
    struct SubChoice
    {
        QButtonGroup *buttons = nullptr;
        QStackedWidget *pages = nullptr;
    };

    QWidget *buildPage(AddInputType type);
    QWidget *buildFilePage(AddInputType type);
    QWidget *buildColourPage();
    QWidget *placeholderPage(AddInputType type);
    void rowChanged(int row);
    void showRow(int row);
    void updateOkButton();
    int pageIndexOfGroup(int group) const;

    QListWidget *m_types = nullptr;
    QStackedWidget *m_pages = nullptr;
    QComboBox *m_position = nullptr;
    QPushButton *m_ok = nullptr;
    std::array<QLineEdit *, kAddInputTypeCount> m_pathFields{};
    std::array<QListWidget *, kAddInputTypeCount> m_recentLists{};
    std::array<InputForm *, kAddInputTypeCount> m_forms{};
    CameraInputDialog *m_camera = nullptr;
    AudioInputDialog *m_audio = nullptr;
    Engine *m_engine = nullptr;
    replay::ReplaySessionForm *m_replayForm = nullptr;
    QButtonGroup *m_colourModes = nullptr;
    QColor m_colour = Qt::black;
    QLabel *m_swatch = nullptr;
    GraphicPicker *m_picker = nullptr;
    QList<int> m_rowGroups;
    QList<SubChoice> m_subChoices;
    int m_lastValidRow = -1;
};

// False for the types whose page only says that this version does not have them.
bool addInputTypeAvailable(AddInputType type);

// Runs AddInput with the description, hands the secrets to the new input, then moves it to the
// 1-based position unless it is already last; the move's result replaces the add's.
FunctionResult addInputAt(Engine &engine, const QString &description, int position,
                          const InputSecrets &secrets = {});

} // namespace kelm::ui

// The external-control pages of the settings dialog: the activators page with its list, and the
// MIDI input chooser of the shortcuts page. It edits copies: the activator list reaches the engine
// and the device choices the control hub only through applyControlSettings, after the settings
// dialog is confirmed. A QObject child of the settings dialog. GUI thread.
#pragma once

#include "core/controldefs.h"
#include "core/settings.h"
#include "ui/recordmodel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QDialog;
class QPushButton;
class QTableView;
class QWidget;

namespace kelm {
class Engine;
}

namespace kelm::ui {

// The modal device chooser: the available names, then the chosen ones that are not connected
// (kept checked). Returns the checked names in list order; `checkValue` (null for no check box)
// is written back only when the chooser is accepted.
QStringList chooseMidiDevices(QWidget *parent, const QString &title, const QStringList &available,
                              const QStringList &selected, bool *ok, const QString &checkText = {},
                              bool *checkValue = nullptr);

// The "메시지" column: "Note 1 36-39", "CC 1 5".
QString activatorMessageText(const ActivatorDef &activator);

class ControlSettingsPages : public QObject
{
    Q_OBJECT

public:
    ControlSettingsPages(Engine &engine, QObject *parent);
    ~ControlSettingsPages() override;

    // The dialog's pages object, made on first use.
    static ControlSettingsPages *of(QDialog *dialog, Engine &engine);
    // Makes the shortcuts page's "MIDI 설정" button open the MIDI input chooser.
    static void connectMidiButton(QPushButton *button, QDialog *dialog, Engine &engine);

    void loadSettings(const Settings &settings);
    void storeSettings(Settings &settings) const;

    // A new page; the caller owns it.
    QWidget *activatorsPage();
    void chooseMidiInputs(QWidget *parent);

    const QList<ActivatorDef> &activators() const { return m_activators; }
    void refreshActivators();
    // index -1: a new binding.
    void editActivator(int index);
    void duplicateActivator();
    void removeActivator();
    void moveActivator(int delta);
    void findActivator();
    void chooseFeedbackDevices();
    void exportActivators(const QString &path);
    void importActivators(const QString &path);

private:
    int currentRow() const;
    void selectRow(int row);
    QWidget *dialogParent() const;

    Engine &m_engine;
    QList<ActivatorDef> m_activators; // the production's own included
    QString m_feedbackDevices;        // "activators/devices"
    QString m_midiInputs;             // "controllers/midiInputs"
    bool m_gamepad = true;            // "controllers/gamepad"
    QPointer<QTableView> m_table;
    std::unique_ptr<RowEditor<ActivatorDef>> m_rows; // over m_table's model, while it lasts
    QPointer<QPushButton> m_find;
};

// After the settings dialog was confirmed: the edited activators to the engine, the device
// choices to the control hub (when there is one).
void applyControlSettings(Engine &engine, QDialog *dialog, const Settings &settings);

} // namespace kelm::ui

// The output controls on a bare engine: every function call recorded, the settings store (as main
// installs it) and the secret store in a throw-away home. Test thread only.
#pragma once

#include "app/startup.h"
#include "common/enginerig.h"
#include "common/settingssandbox.h"
#include "tst_mainwindow_commands_rig.h" // whenModalOpens
#include "ui/operatorlock.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

namespace outputcontrolstest {

struct OutputEngineRig
{
    SettingsSandbox sandbox;
    kelm::testing::EngineRig engineRig;
    QList<kelm::FunctionCall> calls;

    OutputEngineRig()
    {
        kelm::startup::installSettingsStorage();
        kelm::ui::operatorLocked = false;
        QObject::connect(engineRig.engine.get(), &kelm::Engine::functionExecuted,
                         [this](const kelm::FunctionCall &call, const kelm::FunctionResult &) { calls << call; });
    }
    ~OutputEngineRig() { kelm::ui::operatorLocked = false; }

    kelm::Engine &engine() { return *engineRig.engine; }

    // As the output manager reports it.
    void setStream(int slot, int state) { engine().setStreamState(slot, state, QString()); }

    // "Function value" of each call, in order.
    QStringList callTexts() const
    {
        QStringList texts;
        for (const kelm::FunctionCall &call : calls)
            texts << call.function + QLatin1Char(' ') + call.value;
        return texts;
    }
};

// Presses the button with this text on the next question box.
inline void answerNextQuestion(const QString &buttonText)
{
    commandstest::whenModalOpens([buttonText](QWidget *modal) {
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        modal->close();
    });
}

} // namespace outputcontrolstest

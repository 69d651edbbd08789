// An engine with a few inputs for the input settings window, its tabs and the triggers
// manager, and every engine call run meanwhile as "Function|input|value". Test thread only.
#pragma once

#include "common/enginerig.h"
#include "common/settingssandbox.h"
#include "core/functioncall.h"
#include "ui/inputsettings/inputsettingsdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTest>

namespace inputsettingstest {

struct SettingsRig
{
    SettingsSandbox sandbox;
    kelm::testing::EngineRig rig;
    QStringList calls;
    QObject context;

    explicit SettingsRig(int inputs = 3, int type = kelm::InputKind::Colour)
    {
        rig.addInputs(inputs, QStringLiteral("Camera"), type);
        QObject::connect(rig.engine.get(), &kelm::Engine::functionExecuted, &context,
                         [this](const kelm::FunctionCall &call, const kelm::FunctionResult &) {
                             calls << QStringList{call.function, call.input, call.value}.join(QLatin1Char('|'));
                         });
    }
    ~SettingsRig() { closeAll(); }

    kelm::Engine &engine() { return *rig.engine; }
    QString keyText(int n) const { return rig.key(n).toString(QUuid::WithoutBraces); }
    QString call(const QString &function, int n, const QString &value = QString()) const
    {
        return QStringList{function, keyText(n), value}.join(QLatin1Char('|'));
    }

    // Opens input n's window and returns it (null when none opened).
    kelm::ui::InputSettingsDialog *open(int n, kelm::MediaCache *cache = nullptr)
    {
        kelm::ui::openInputSettingsDialog(engine(), cache, rig.key(n), nullptr);
        return dialogOf(rig.key(n));
    }
    static kelm::ui::InputSettingsDialog *dialogOf(const QUuid &key)
    {
        for (kelm::ui::InputSettingsDialog *dialog : kelm::ui::openInputSettingsDialogs()) {
            if (dialog->inputKey() == key)
                return dialog;
        }
        return nullptr;
    }
    // Closes every settings window and lets them be deleted.
    static void closeAll()
    {
        for (kelm::ui::InputSettingsDialog *dialog : kelm::ui::openInputSettingsDialogs())
            dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace inputsettingstest

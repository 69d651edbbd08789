// Keeps PTZ camera passwords out of the production: "SetInputControlProperty" with a
// "PtzAddress" that holds a password stores the password in the secret store and the address
// without it; addresses that reach the inputs another way (an older production file) are
// cleaned the same way on the next input change. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <QMetaObject>

namespace kelm::control {

class PtzPasswordModule final : public EngineModule
{
public:
    explicit PtzPasswordModule(Engine &engine);
    ~PtzPasswordModule() override;

    QString name() const override { return QStringLiteral("ptzpasswords"); }
    void registerFunctions(FunctionRegistry &registry) override;
    void attached() override;

    // The secret store's folder; empty for the user's default store. Tests point it elsewhere.
    QString secretFolder;

private:
    void cleanStoredAddresses();

    QMetaObject::Connection m_inputsChanged;
};

} // namespace kelm::control

#include "control/ptzpasswordmodule.h"

#include "control/ptzcredentials.h"
#include "core/engine.h"

#include <QLoggingCategory>

namespace kelm::control {
namespace {

Q_LOGGING_CATEGORY(lcPtzPasswords, "kelm.ptz")

} // namespace

PtzPasswordModule::PtzPasswordModule(Engine &engine) : EngineModule(engine) {}

PtzPasswordModule::~PtzPasswordModule()
{
    QObject::disconnect(m_inputsChanged);
}

void PtzPasswordModule::registerFunctions(FunctionRegistry &registry)
{
    registry.wrap(QStringLiteral("SetInputControlProperty"), [this](const FunctionCall &call,
                                                                     const FunctionRegistry::Handler &inner) {
        const int comma = int(call.value.indexOf(QLatin1Char(',')));
        if (comma <= 0 || call.value.left(comma).trimmed().compare(QLatin1String("PtzAddress"), Qt::CaseInsensitive) != 0)
            return inner(call);
        const PtzAddressParts parts = splitPtzPassword(call.value.mid(comma + 1).trimmed());
        if (parts.password.isEmpty())
            return inner(call);
        const QUuid key = engine().resolveInputOrPreview(call.input);
        if (key.isNull())
            return inner(FunctionCall(call)); // fails with the engine's own message
        QString error;
        if (!storePtzPassword(secretFolder, key, parts.address, parts.password, &error))
            return functionFailed(QStringLiteral("The PTZ password cannot be kept in the secret store: %1").arg(error));
        FunctionCall withoutPassword = call;
        withoutPassword.value = QStringLiteral("PtzAddress,") + parts.address;
        return inner(withoutPassword);
    });
}

void PtzPasswordModule::attached()
{
    m_inputsChanged = QObject::connect(&engine(), &Engine::inputsChanged, &engine(), [this] { cleanStoredAddresses(); });
}

void PtzPasswordModule::cleanStoredAddresses()
{
    for (InputItem &input : engine().mutableState().inputs) {
        if (!input.ptzAddress.contains(QLatin1Char('@')))
            continue; // a password comes only with user information before an "@"
        const PtzAddressParts parts = splitPtzPassword(input.ptzAddress);
        if (parts.password.isEmpty())
            continue;
        QString error;
        // A password the store refuses is dropped all the same: retyping it beats keeping it in clear.
        if (!storePtzPassword(secretFolder, input.key, parts.address, parts.password, &error))
            qCWarning(lcPtzPasswords, "The PTZ password of input %s could not be kept in the secret store: %s",
                      qPrintable(input.title), qPrintable(error));
        input.ptzAddress = parts.address;
    }
}

} // namespace kelm::control

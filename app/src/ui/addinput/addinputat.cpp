/*
 * Adds an input through the engine's AddInput function, then hands it its secret and moves it to
 * the wanted position. The steps after the add find the new input by the key in lastAddedInput,
 * and are skipped when the add fails or that key is null.
 */
#include "core/engine.h"
#include "core/inputitem.h"
#include "ui/addinput/inputselectdialog.h"
#include "ui/callenginefunction.h"

namespace kelm::ui {
namespace {

// The stream's secret lives in the input's passphrase field, which a saved production keeps in
// the secret store rather than in its file.
void giveSecrets(Engine &engine, const QUuid &key, const InputSecrets &secrets)
{
    if (secrets.isEmpty())
        return;
    InputItem *input = engine.findInputForWrite(key);
    if (!input || input->type != InputKind::Stream)
        return;
    input->media.srtPassphrase = secrets.streamSecret;
    engine.markChanged();
}

} // namespace

FunctionResult addInputAt(Engine &engine, const QString &description, int position, const InputSecrets &secrets)
{
    const FunctionResult added = engine.executeFunction(QStringLiteral("AddInput"), QString(), description, QString(),
                                                        QString(), QString(), OriginUser);
    if (!added.ok)
        return added;
    const QUuid key = engine.lastAddedInput;
    if (!key.isNull())
        giveSecrets(engine, key, secrets);
    // Replay descriptions are not moved. For others, a position from 1 to one below the input
    // count, taken after the add, leads to a move: with 5 inputs, 1 to 4. Otherwise the add's own
    // result is returned.
    if (description.startsWith(QLatin1String("Replay|")) || position <= 0
        || position >= int(engine.state().inputs.size()) || key.isNull())
        return added;
    return callEngineFunction(engine, QStringLiteral("MoveInput"), key.toString(QUuid::WithoutBraces),
                              QString::number(position));
}

} // namespace kelm::ui

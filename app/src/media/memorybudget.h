// The memory budget of inputs: every input is counted at what its decoder and pictures hold at
// the output size (a colour or a sound input at nothing), and AddInput is refused with
// a message when the new input would take the total past the budget; a stored production whose
// media inputs pass it is not opened, with a message naming the inputs that do not fit. The budget is the setting
// "media/memoryBudgetMB", or half the machine's memory while that is unset or 0. After inputs
// leave, the memory their sources freed is handed back to the system. GUI thread.
#pragma once

#include "core/enginemodule.h"

#include <QObject>
#include <QSize>

namespace kelm::media {

class MemoryBudgetModule : public EngineModule
{
public:
    explicit MemoryBudgetModule(Engine &engine);
    ~MemoryBudgetModule() override;

    QString name() const override { return QStringLiteral("memorybudget"); }
    void attached() override;
    QString refuseCall(const FunctionCall &call) const override;
    QString refuseProduction(const QList<InputItem> &inputs) const override;

    // Bytes an input of the kind is counted at for pictures of the size; 0 for kinds not counted.
    static qint64 inputCost(int kind, QSize outputSize);
    // The AddInput type word's kind among the counted ones; -1 for the rest.
    static int addInputKind(const QString &type);
    static qint64 machineMemory();
    qint64 budget() const { return m_budget; }
    void setBudget(qint64 bytes) { m_budget = bytes; } // tests
    qint64 used() const;
    // What the inputs are counted at together for the output size.
    qint64 cost(const QList<InputItem> &inputs) const;

private:
    void returnFreedMemory();

    qint64 m_budget = 0;
    qsizetype m_inputCount = 0;
    QObject m_context; // owns the engine connection and the trim timer's slot
};

} // namespace kelm::media

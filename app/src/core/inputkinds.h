// The kinds of input that AddInput makes, by the type word of its "Type|fields" description.
// Filled alike by the engine's own kinds and by the modules; GUI thread, like the engine.
#pragma once

#include "core/functionresult.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace kelm {

struct InputItem;

// One AddInput description, split at its first "|": both parts trimmed.
struct AddInputRequest
{
    QString type;
    QString rest;
    bool fromApi = false; // the call chain began at the API
};

class InputKindRegistry
{
public:
    // Fills one new input from the request; a non-empty error refuses the description. False
    // when the description is not of this kind after all: the next kind of the name is asked.
    using Reader = std::function<bool(const AddInputRequest &request, InputItem &item, QString &error)>;
    // For kinds that make their inputs themselves (several, or with checks of their own) through
    // Engine::insertInput: false when the description is not theirs, else *result is the answer.
    using Maker = std::function<bool(const AddInputRequest &request, FunctionResult *result)>;

    // True when the type word names the kind.
    using Matcher = std::function<bool(const QString &type)>;

    struct Kind
    {
        Matcher matches;
        Reader reader; // exactly one of reader and maker is set
        Maker maker;
    };

    // A kind registered later is asked before the ones registered before it for the same type.
    // Names are matched ignoring case.
    void addReader(std::initializer_list<const char *> names, Reader reader);
    void addReader(Matcher matches, Reader reader);
    void addMaker(std::initializer_list<const char *> names, Maker maker);

    // The kinds named `type`, in the order they are asked.
    QList<const Kind *> find(const QString &type) const;

private:
    static Matcher byName(std::initializer_list<const char *> names);

    QList<Kind> m_kinds; // in registration order
};

} // namespace kelm

// The rules every title function follows: the input must be a title, a field is named by its
// full name or counted among the fields of one kind, and a failure changes nothing. GUI thread.
#pragma once

#include "core/functioncall.h"
#include "core/functionresult.h"
#include "core/titlefield.h"

#include <functional>

namespace kelm {

class Engine;
struct InputItem;

using TitleInputEdit = std::function<FunctionResult(InputItem &)>;
using TitleFieldEdit = std::function<FunctionResult(InputItem &, TitleField &)>;

// Resolves Input (empty: the preview input), refuses any input that is no title, and stores the
// edited copy only when the edit succeeds.
FunctionResult withTitleInput(Engine &engine, const FunctionCall &call, const TitleInputEdit &edit);
// As withTitleInput, on the field SelectedName names, else the SelectedIndex-th field of `kind`.
// A colour function may name a text field, whose text colour it then sets.
FunctionResult withTitleField(Engine &engine, const FunctionCall &call, TitleFieldKind kind,
                              const TitleFieldEdit &edit);

// Index of the field named `name` ignoring case; -1 when none.
int indexOfTitleField(const InputItem &title, const QString &name);

} // namespace kelm

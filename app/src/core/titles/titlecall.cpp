/*
 * Finds the title input and the field a call means and hands them to the caller's edit.
 * withTitleField runs inside withTitleInput, which runs inside applyToInput, so the input is
 * resolved first, then its type is checked, then the field is picked. The edit runs only when
 * these steps succeed, and its result becomes the result of the call; otherwise the failure of the
 * step that refused is returned.
 */
#include "core/titles/titlecall.h"
#include "core/engine.h"
#include "core/titles/titlevalues.h"
#include "core/valueparsing.h"
#include "core/video/videocall.h"

namespace kelm {
namespace {

FunctionResult notATitle(const Engine &engine, const InputItem &item)
{
    return functionFailed(QStringLiteral("Input %1 is not a title.").arg(engine.inputNumber(item.key)));
}

// The field the call means, or null with *failure set.
TitleField *pickField(InputItem &title, const FunctionCall &call, TitleFieldKind kind, FunctionResult *failure)
{
    const QString name = call.selectedName.trimmed();
    // A name takes precedence: SelectedIndex is not looked at, not even when the name matches no
    // field.
    if (!name.isEmpty()) {
        const int i = indexOfTitleField(title, name);
        if (i < 0) {
            *failure = functionFailed(
                QStringLiteral("Title field not found: %1 (use the full name, e.g. Headline.Text).").arg(name));
            return nullptr;
        }
        TitleField &field = title.titleFields[i];
        if (field.kind != kind && !(kind == TitleFieldColour && field.kind == TitleFieldText)) {
            *failure = functionFailed(
                QStringLiteral("Title field %1 is not a %2 field.").arg(name, titleFieldKindName(kind)));
            return nullptr;
        }
        return &field;
    }
    const QString index = call.selectedIndex.trimmed();
    int n = 0;
    // An empty index leaves n at 0, which means the first field of the kind.
    if (!index.isEmpty() && (!parseInteger(index, &n) || n < 0)) {
        *failure = functionFailed(QStringLiteral("SelectedIndex must be a field number from 0."));
        return nullptr;
    }
    int seen = 0;
    for (TitleField &field : title.titleFields) {
        // The kind test comes first so that only fields of that kind are counted. With text,
        // image, text and n = 1, a text call gets the third field.
        if (field.kind == kind && seen++ == n)
            return &field;
    }
    *failure = functionFailed(QStringLiteral("Title has no %1 field %2.").arg(titleFieldKindName(kind)).arg(n));
    return nullptr;
}

} // namespace

int indexOfTitleField(const InputItem &title, const QString &name)
{
    for (qsizetype i = 0; i < title.titleFields.size(); ++i) {
        // The first match wins if two names differ only in case.
        if (title.titleFields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

FunctionResult withTitleInput(Engine &engine, const FunctionCall &call, const TitleInputEdit &edit)
{
    return applyToInput(engine, call, [&](InputItem &item) {
        if (item.type != InputKind::Title)
            return notATitle(engine, item);
        return edit(item);
    });
}

FunctionResult withTitleField(Engine &engine, const FunctionCall &call, TitleFieldKind kind,
                              const TitleFieldEdit &edit)
{
    return withTitleInput(engine, call, [&](InputItem &item) {
        FunctionResult failure;
        // The pointer leads into the title's own field list, so an edit must not add or remove
        // fields while it uses the reference.
        TitleField *field = pickField(item, call, kind, &failure);
        return field ? edit(item, *field) : failure;
    });
}

} // namespace kelm

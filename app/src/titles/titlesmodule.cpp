#include "titles/titlesmodule.h"

#include "core/engine.h"
#include "core/inputkinds.h"
#include "titles/titlecatalogue.h"

namespace kelm::titles {

void TitlesModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addReader({"Title", "GT", "Xaml"}, [this](const AddInputRequest &request, InputItem &item, QString &error) {
        const QString key = request.rest.isEmpty() ? QLatin1String(kDefaultTitleTemplate) : request.rest;
        const std::shared_ptr<const TitleTemplate> found = findTemplate(key, &error);
        if (!found)
            return true;
        item.type = InputKind::Title;
        item.title = found->displayName();
        item.titleTemplate = found->sourcePath.isEmpty() ? found->id : found->sourcePath;
        item.titleFields = found->defaultFields();
        const qint64 now = engine().nowMs();
        for (TitleField &field : item.titleFields)
            field.textChangedMs = now;
        return true;
    });
}

} // namespace kelm::titles

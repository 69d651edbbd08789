#include "titles/titlesmodule.h"

#include "core/engine.h"
#include "core/functioncall.h"
#include "core/inputkinds.h"
#include "titles/titlecatalogue.h"
#include "titles/titleimage.h"
#include "titles/titlepictures.h"

#include <QPointer>
#include <QSettings>
#include <QUuid>
#include <memory>

namespace kelm::titles {
namespace {

struct TitleRequest
{
    QPointer<Engine> engine;
    QString key;         // built-in id or template file
    QString description; // as the caller wrote it, for a late answer
    bool fromApi = false;
    std::shared_ptr<FunctionCompletion> completion; // the answer of a call whose file is being read
};

InputItem titleInput(const Engine &engine, const TitleTemplate &found, bool fromApi)
{
    InputItem item;
    item.key = QUuid::createUuid();
    item.type = InputKind::Title;
    item.title = found.displayName();
    item.titleTemplate = found.sourcePath.isEmpty() ? found.id : found.sourcePath;
    item.titleFields = found.defaultFields();
    const qint64 now = engine.nowMs();
    for (TitleField &field : item.titleFields)
        field.textChangedMs = now;
    item.fromOutside = fromApi;
    return item;
}

FunctionResult addTitle(const TitleRequest &request);

// A title whose template file was still being read: added now, or its failure told the way a
// refused call is (the status bar, the API's listeners); the call's completion gets the answer.
void addTitleOnceRead(const TitleRequest &request)
{
    if (!request.engine)
        return;
    const FunctionResult result = addTitle(request);
    if (isPendingResult(result))
        return;
    if (!result.ok) {
        FunctionCall call;
        call.function = QStringLiteral("AddInput");
        call.value = request.description;
        call.origin = request.fromApi ? OriginApi : OriginUser;
        Q_EMIT request.engine->functionExecuted(call, result);
    }
    request.completion->finish(result);
}

// A template file is read on the thread pool, never here: until it is read the answer is a
// pending success, and the title is added (or refused) once it has been read.
FunctionResult addTitle(const TitleRequest &request)
{
    TitleRequest waiting = request;
    if (!waiting.completion)
        waiting.completion = std::make_shared<FunctionCompletion>();
    QString error;
    bool pending = false;
    const std::shared_ptr<const TitleTemplate> found = findReadTemplate(
        request.key, &error, &pending, request.engine.data(), [waiting] { addTitleOnceRead(waiting); });
    if (pending) {
        return FunctionResult{true, true, QStringLiteral("Title template is being read: %1").arg(request.key),
                              waiting.completion};
    }
    if (!found)
        return functionFailed(error);
    return request.engine->insertInput(titleInput(*request.engine, *found, request.fromApi));
}

} // namespace

void TitlesModule::registerInputKinds(InputKindRegistry &kinds)
{
    kinds.addMaker({"Title", "GT", "Xaml"}, [this](const AddInputRequest &request, FunctionResult *result) {
        const TitleRequest title{&engine(),
                                 request.rest.isEmpty() ? QLatin1String(kDefaultTitleTemplate) : request.rest,
                                 request.type + QLatin1Char('|') + request.rest, request.fromApi, {}};
        *result = addTitle(title);
        return true;
    });
}

TitlesModule::TitlesModule(Engine &engine) : EngineModule(engine) {}

TitlesModule::~TitlesModule() = default;

void TitlesModule::start()
{
    QSettings store;
    m_pictureFetcher = std::make_unique<TitlePictureFetcher>(imageStore(), defaultPictureFolder(),
                                                             PictureFetchSettings::read(store));
}

void TitlesModule::stop()
{
    m_pictureFetcher.reset();
}

} // namespace kelm::titles

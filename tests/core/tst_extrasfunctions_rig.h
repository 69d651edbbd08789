// An engine on a manual clock with the video, input type and extras groups, as the program
// orders them, and a title seam whose template "sting" enters in 600 ms and leaves in 400 ms.
#pragma once

#include "common/enginerig.h"
#include "core/extras/extrasmodule.h"
#include "core/kinds/inputtypesmodule.h"
#include "core/kinds/titleservices.h"
#include "core/video/videofunctionsmodule.h"
#include "tst_video_rig.h"

#include <QTest>

namespace extrastest {

// Templates: "sting" (600 ms in, 400 ms out) and "still" (no animation).
struct StingTemplates
{
    StingTemplates()
    {
        kelm::titles::Renderer r;
        const auto token = std::make_shared<char[]>(2);
        r.findTemplate = [token](const kelm::InputItem &item, QString *error) -> kelm::titles::TemplatePtr {
            const qsizetype i = QStringList{"sting", "still"}.indexOf(item.titleTemplate);
            if (i < 0) {
                *error = QStringLiteral("Title template not found: %1").arg(item.titleTemplate);
                return nullptr;
            }
            return kelm::titles::TemplatePtr(token, reinterpret_cast<const kelm::TitleTemplate *>(token.get() + i));
        };
        r.animationLengthMs = [token](const kelm::TitleTemplate &t, int kind) {
            const bool sting = reinterpret_cast<const char *>(&t) == token.get();
            return sting ? (kind == 1 ? 600 : 400) : 0;
        };
        kelm::titles::installRenderer(std::move(r));
    }
    ~StingTemplates() { kelm::titles::installRenderer({}); }
    StingTemplates(const StingTemplates &) = delete;
    StingTemplates &operator=(const StingTemplates &) = delete;
};

struct ExtrasRig : kelm::testing::EngineRig
{
    explicit ExtrasRig(const kelm::Settings &settings = EngineRig::testSettings()) : EngineRig(settings)
    {
        addModule<kelm::VideoFunctionsModule>();
        addModule<kelm::InputTypeFunctionsModule>();
        addModule<kelm::ExtrasModule>();
    }
    const kelm::ExtrasState &extras() const { return engine->module<kelm::ExtrasModule>()->state(); }
};

// A row of a refusal table (columns from videotest::addRefusalColumns).
inline void addRefusalRow(const char *name, const char *function, const char *input, const char *value,
                          const char *message)
{
    QTest::addRow("%s", name) << QString(function) << QString(input) << QString(value) << QString(message);
}

using videotest::checkRefusal;

} // namespace extrastest

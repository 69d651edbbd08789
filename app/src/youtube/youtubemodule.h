// YouTube inputs as the engine sees them: the "YouTube" and "YouTubeList" kinds of AddInput, their
// elements in a stored production, the player's attributes and a list's items in the state document,
// and the scene policy that keeps every player clear of what would be drawn over it. GUI thread.
#pragma once

#include "core/enginemodule.h"

namespace kelm::youtube {

class YouTubeModule : public EngineModule
{
public:
    using EngineModule::EngineModule;

    QString name() const override { return QStringLiteral("YouTube inputs"); }
    void registerInputKinds(InputKindRegistry &kinds) override;
    void registerInputElements(preset::InputElements &elements) const override;
    // The player's attributes of a YouTube input's start tag.
    void appendInputStateAttributes(const InputItem &input, QString &out) const override;
    void appendInputStateXml(const InputItem &input, QString &out) const override;
    // The last step of every scene: players shown unaltered, covering overlays and layers held back.
    void addSceneLayers(SceneStage stage, Scene &scene) const override;
};

} // namespace kelm::youtube

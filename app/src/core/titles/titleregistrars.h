// The registrars of the Title group's function families, one per file of this folder; the module
// calls them in order. Each handler keeps only the engine and the fixed data chosen here.
#pragma once

namespace kelm {

class Engine;
class FunctionRegistry;

// SetText, the colour, visibility, image and ticker speed setters, SetTitleProperty.
void registerTitleFieldFunctions(Engine &engine, FunctionRegistry &registry);
// The title preset rows, PauseRender and ResumeRender.
void registerTitlePresetFunctions(Engine &engine, FunctionRegistry &registry);
// TitleGuestSelect, TitleGuestNext, TitleGuestPrevious and TitleReload, through the template seam.
void registerTitleGuestFunctions(Engine &engine, FunctionRegistry &registry);
// SetCountdown, StartCountdown, StopCountdown, PauseCountdown, SuspendCountdown, AdjustCountdown,
// ChangeCountdown and TitleBeginAnimation.
void registerCountdownFunctions(Engine &engine, FunctionRegistry &registry);

} // namespace kelm

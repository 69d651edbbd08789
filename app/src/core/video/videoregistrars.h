// The registrars of the Video group's function families, one per file of this folder; the module
// calls them in order. Each handler keeps only the engine and the fixed data chosen here.
#pragma once

namespace kelm {

class Engine;
class FunctionRegistry;

// Colour correction wheels, hue, saturation and the colour adjust, with their analyses.
void registerColourFunctions(Engine &engine, FunctionRegistry &registry);
// Zoom, pan, crop, position properties, pasted positions and the picture flags.
void registerPositionFunctions(Engine &engine, FunctionRegistry &registry);

} // namespace kelm

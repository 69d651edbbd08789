/*
 * Gives callers a settings record filled with its member defaults.
 */
#include "app/settings.h"

namespace kelm {

Settings Settings::load()
{
    return Settings();
}

} // namespace kelm

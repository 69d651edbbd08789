// The plain keys of the settings record (bool, int, double and text members with a key of
// their own): one table drives reading, writing, comparing and merging.
#pragma once

#include "core/settings.h"

#include <variant>
#include <vector>

namespace kelm::detail {

enum class SettingCheck {
    None,
    Port,            // 0..65535, else the default stays
    FrameRate,       // finite and in (0, 240], else the default stays
    RemoveWhenEmpty, // an empty text removes the key
};

struct SettingKey
{
    const char *key;
    std::variant<bool Settings::*, int Settings::*, double Settings::*, QString Settings::*> member;
    SettingCheck check = SettingCheck::None;
};

// In the store's group order: api, tally, activators, scripting, controllers, display, ui,
// options, update, audio, recording, alerts, call, performance, ndi, decoders.
const std::vector<SettingKey> &plainSettingKeys();

} // namespace kelm::detail

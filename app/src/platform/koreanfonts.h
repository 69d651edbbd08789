// The "Noto Sans KR" faces compiled into the program's resources (":/fonts/"), registered once
// for every area that draws Korean text. Any thread.
#pragma once

namespace kelm::platform {

// Registers the faces of ":/fonts/" unless the font database already has the family. True when
// the family is there or at least one face registered.
bool loadKoreanFonts();
// False while there is no GUI application (nothing cached then); else loadKoreanFonts, once per
// process, its answer kept.
bool koreanFontReady();

} // namespace kelm::platform

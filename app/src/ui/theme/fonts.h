// The interface's font families: the compiled-in Korean face, the family lists per UI language,
// the UI font of a pixel size and the CSS font stacks of the program's own pages. GUI thread.
#pragma once

#include "platform/koreanfonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace kelm::ui {

// The UI language the font choices follow ("ko", "ja", "zh_CN", ...); start-up sets it once after
// the catalogues are installed. Until then "ko".
void setUiLanguage(const QString &code);
QString uiLanguage();

// The Korean faces are registered by the platform area, so that news and layouts reach them too.
using platform::koreanFontReady;
using platform::loadKoreanFonts;
// True for exactly "ja" and "zh_CN".
bool isCjkUiLanguage();

// The East Asian fallback families of the UI language, its own script first: the families of the
// original platform, then the Noto Sans CJK faces that stand in for them on Linux.
QStringList cjkFallbackFamilies();
// "Noto Sans KR" first when it is ready and the language is not ja/zh_CN, else "Segoe UI"; then the fallbacks.
QStringList uiFontFamilies();
// The given family ("Consolas" when empty), Noto Sans KR where it fits, then the fallbacks.
QStringList monospaceFamilies(const QString &family);

// A copy of the application font at pixelSize; bold is 500 up to 13 px in Hangul, else 700.
QFont uiFont(int pixelSize, bool bold = false);
// The application font at 13 px, weight 400.
QFont dialogFont();
// The system fixed-pitch font with monospaceFamilies of its own family (script editors).
QFont monospaceFont();
// The CSS font-family value of the program's own HTML pages for the UI language.
QString webFontStack();

} // namespace kelm::ui

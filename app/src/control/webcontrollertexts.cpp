// The page texts as the translation tools see them: they read no HTML. A test keeps this list
// equal to the keys of the page resources.
#include "control/webcontrollertexts.h"

#include <QtGlobal>

namespace kelm::control {

QStringList webControllerTexts()
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("WebController", "단축키"),
        QT_TRANSLATE_NOOP("WebController", "스위처"),
        QT_TRANSLATE_NOOP("WebController", "탈리 조명"),
        QT_TRANSLATE_NOOP("WebController", "탈리"),
        QT_TRANSLATE_NOOP("WebController", "입력을 고르세요"),
        QT_TRANSLATE_NOOP("WebController", "출력 (Output)"),
        QT_TRANSLATE_NOOP("WebController", "미리보기 (Preview)"),
        QT_TRANSLATE_NOOP("WebController", "전환"),
        QT_TRANSLATE_NOOP("WebController", "오버레이"),
        QT_TRANSLATE_NOOP("WebController", "오디오"),
        QT_TRANSLATE_NOOP("WebController", "마스터"),
        QT_TRANSLATE_NOOP("WebController", "빠른 재생"),
        QT_TRANSLATE_NOOP("WebController", "컷"),
        QT_TRANSLATE_NOOP("WebController", "오버레이 %1"),
    };
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

} // namespace kelm::control

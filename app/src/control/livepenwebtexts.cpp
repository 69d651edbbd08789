// The live-pen page texts as the translation tools see them: they read no HTML. A test keeps this
// list equal to the keys of the page resources.
#include "control/livepenwebtexts.h"

#include <QtGlobal>

namespace kelm::control {

// Gives the source texts, not their translations, in table order. They serve as lookup keys, so
// each must match its page key character for character, including punctuation and the "…" sign.
QStringList livePenWebTexts()
{
    // QT_TRANSLATE_NOOP expands to its second argument alone, so the array holds plain string
    // pointers. The context name is there for the translation tools, which find texts by scanning
    // for the macro; a literal without it would be missed. The "%1" in three entries is a
    // placeholder for a number of seconds, as in "%1초", and has to survive in each translation.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("WebController", "연결 상태"),
        QT_TRANSLATE_NOOP("WebController", "펜"),
        QT_TRANSLATE_NOOP("WebController", "형광펜"),
        QT_TRANSLATE_NOOP("WebController", "화살표"),
        QT_TRANSLATE_NOOP("WebController", "직선"),
        QT_TRANSLATE_NOOP("WebController", "타원"),
        QT_TRANSLATE_NOOP("WebController", "사각형"),
        QT_TRANSLATE_NOOP("WebController", "지우개 (획 단위)"),
        QT_TRANSLATE_NOOP("WebController", "레이저 포인터"),
        QT_TRANSLATE_NOOP("WebController", "색"),
        QT_TRANSLATE_NOOP("WebController", "굵기"),
        QT_TRANSLATE_NOOP("WebController", "실행 취소"),
        QT_TRANSLATE_NOOP("WebController", "다시 실행"),
        QT_TRANSLATE_NOOP("WebController", "모두 지우기"),
        QT_TRANSLATE_NOOP("WebController", "정지 화면: 지금 그림을 멈추고 그 위에 그리기"),
        QT_TRANSLATE_NOOP("WebController", "라이브"),
        QT_TRANSLATE_NOOP("WebController", "자동 지움: 그린 뒤 몇 초가 지나면 사라짐"),
        QT_TRANSLATE_NOOP("WebController", "끔"),
        QT_TRANSLATE_NOOP("WebController", "손가락으로 그릴지, 화면을 옮기고 확대할지 (펜은 늘 그립니다)"),
        QT_TRANSLATE_NOOP("WebController", "손가락: 그리기"),
        QT_TRANSLATE_NOOP("WebController", "화면 맞춤"),
        QT_TRANSLATE_NOOP("WebController", "정지 화면"),
        QT_TRANSLATE_NOOP("WebController", "%1초"),
        QT_TRANSLATE_NOOP("WebController", "자동 지움 끔"),
        QT_TRANSLATE_NOOP("WebController", "%1초 뒤 지움"),
        QT_TRANSLATE_NOOP("WebController", "손가락: 이동·확대"),
        QT_TRANSLATE_NOOP("WebController", "VASK에 연결하는 중…"),
        QT_TRANSLATE_NOOP("WebController", "연결됨"),
        QT_TRANSLATE_NOOP("WebController", "연결이 끊겼습니다. 다시 연결하는 중…"),
        QT_TRANSLATE_NOOP("WebController", "이 입력이 VASK에서 닫혔습니다."),
        QT_TRANSLATE_NOOP("WebController", "펜을 찾았습니다: 이제 손가락은 화면을 옮기고 확대합니다."),
        QT_TRANSLATE_NOOP("WebController", "빨강"),
        QT_TRANSLATE_NOOP("WebController", "주황"),
        QT_TRANSLATE_NOOP("WebController", "노랑"),
        QT_TRANSLATE_NOOP("WebController", "초록"),
        QT_TRANSLATE_NOOP("WebController", "하늘색"),
        QT_TRANSLATE_NOOP("WebController", "파랑"),
        QT_TRANSLATE_NOOP("WebController", "분홍"),
        QT_TRANSLATE_NOOP("WebController", "흰색"),
        QT_TRANSLATE_NOOP("WebController", "검정"),
    };
    QStringList list;
    // The literals are UTF-8 bytes, so they are decoded explicitly; a Latin-1 conversion would
    // break the Korean text into keys that match nothing.
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

} // namespace kelm::control

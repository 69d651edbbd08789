<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ko">
<context>
    <name>main</name>
    <message>
        <source>업데이트 확인 중…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>렌더러 준비 중…</source>
        <translation>Renderer wird vorbereitet…</translation>
    </message>
    <message>
        <source>오디오·미디어 준비 중…</source>
        <translation>Audio und Medien werden vorbereitet…</translation>
    </message>
    <message>
        <source>녹화·송출 준비 중…</source>
        <translation>Aufnahme und Streaming werden vorbereitet…</translation>
    </message>
    <message>
        <source>영상 통화·리플레이 준비 중…</source>
        <translation>Videoanrufe und Replay werden vorbereitet…</translation>
    </message>
    <message>
        <source>API·제어 준비 중…</source>
        <translation>API und Steuerung werden vorbereitet…</translation>
    </message>
    <message>
        <source>화면 여는 중…</source>
        <translation>Fenster wird geöffnet…</translation>
    </message>
    <message>
        <source>VASK %1(으)로 업데이트했습니다 (이전 버전 %2)</source>
        <translation>VASK wurde auf %1 aktualisiert (vorherige Version %2)</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>Beim Laden der FFmpeg-Bibliotheken reagiert das System nicht mehr. Streaming und FFmpeg-Formate sind nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::fileopen</name>
    <message>
        <source>프리셋 열기</source>
        <translation>Preset öffnen</translation>
    </message>
    <message>
        <source>프리셋 파일을 찾을 수 없습니다.</source>
        <translation>Die Preset-Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1

옮겼거나 지웠을 수 있습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Sie wurde möglicherweise verschoben oder gelöscht. Die aktuelle Produktion bleibt unverändert.</translation>
    </message>
    <message>
        <source>프리셋 파일을 읽을 수 없습니다.</source>
        <translation>Die Preset-Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1

다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Ein anderes Programm verwendet sie, oder die Leseberechtigung fehlt. Die aktuelle Produktion bleibt unverändert.</translation>
    </message>
    <message>
        <source>VASK 프리셋이 아니거나 손상된 파일입니다.</source>
        <translation>Dies ist kein VASK-Preset, oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>%1

지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Die aktuelle Produktion bleibt unverändert.</translation>
    </message>
    <message>
        <source>더 새로운 VASK에서 저장한 프리셋입니다.</source>
        <translation>Dieses Preset wurde mit einer neueren VASK-Version gespeichert.</translation>
    </message>
    <message>
        <source>%1

VASK를 최신 버전으로 업데이트한 뒤 여세요. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Aktualisieren Sie VASK auf die neueste Version und öffnen Sie die Datei dann. Die aktuelle Produktion bleibt unverändert.</translation>
    </message>
    <message>
        <source>녹화 중에는 프리셋을 열 수 없습니다.</source>
        <translation>Während einer Aufnahme kann kein Preset geöffnet werden.</translation>
    </message>
    <message>
        <source>%1

녹화를 멈춘 뒤 파일을 다시 여세요.</source>
        <translation>%1

Beenden Sie die Aufnahme und öffnen Sie die Datei dann erneut.</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>켜져 있는 출력: %1</source>
        <translation>Aktive Ausgaben: %1</translation>
    </message>
    <message>
        <source>PGM에 화면이 나가고 있습니다.</source>
        <translation>Auf PGM ist ein Bild zu sehen.</translation>
    </message>
    <message>
        <source>%1 파일을 열면 지금 프로덕션의 입력·오버레이·전환이 모두 바뀌고, PGM과 출력에 나가는 화면도 바로 바뀝니다.</source>
        <translation>Wenn Sie %1 öffnen, werden alle Eingänge, Overlays und Übergänge der aktuellen Produktion ersetzt, und das Bild auf PGM und den Ausgängen ändert sich sofort.</translation>
    </message>
    <message>
        <source>방송 중입니다. 이 프리셋을 열까요?</source>
        <translation>Sie sind auf Sendung. Dieses Preset öffnen?</translation>
    </message>
    <message>
        <source>그래도 열기</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>송출</source>
        <comment>a running output, in a list</comment>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <comment>a running output, in a list</comment>
        <translation>Multicorder</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Externe Ausgabe</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <comment>a running output, in a list</comment>
        <translation>SRT-Ausgabe</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Replay-Aufnahme</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Vollbildausgabe</translation>
    </message>
</context>
</TS>

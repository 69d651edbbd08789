<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ko">
<context>
    <name>main</name>
    <message>
        <source>업데이트 확인 중…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>렌더러 준비 중…</source>
        <translation>Preparando el renderizador…</translation>
    </message>
    <message>
        <source>오디오·미디어 준비 중…</source>
        <translation>Preparando audio y medios…</translation>
    </message>
    <message>
        <source>녹화·송출 준비 중…</source>
        <translation>Preparando grabación y transmisión…</translation>
    </message>
    <message>
        <source>영상 통화·리플레이 준비 중…</source>
        <translation>Preparando videollamadas y repetición…</translation>
    </message>
    <message>
        <source>API·제어 준비 중…</source>
        <translation>Preparando API y control…</translation>
    </message>
    <message>
        <source>화면 여는 중…</source>
        <translation>Abriendo la ventana…</translation>
    </message>
    <message>
        <source>VASK %1(으)로 업데이트했습니다 (이전 버전 %2)</source>
        <translation>VASK se actualizó a %1 (versión anterior %2)</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>El sistema dejó de responder al cargar las bibliotecas de FFmpeg. La transmisión y los formatos de FFmpeg no están disponibles</translation>
    </message>
</context>
<context>
    <name>kelm::ui::fileopen</name>
    <message>
        <source>프리셋 열기</source>
        <translation>Abrir preajuste</translation>
    </message>
    <message>
        <source>프리셋 파일을 찾을 수 없습니다.</source>
        <translation>No se encuentra el archivo de preajuste.</translation>
    </message>
    <message>
        <source>%1

옮겼거나 지웠을 수 있습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Es posible que se haya movido o eliminado. La producción actual no cambia.</translation>
    </message>
    <message>
        <source>프리셋 파일을 읽을 수 없습니다.</source>
        <translation>No se puede leer el archivo de preajuste.</translation>
    </message>
    <message>
        <source>%1

다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Otro programa lo está usando o no tiene permiso de lectura. La producción actual no cambia.</translation>
    </message>
    <message>
        <source>VASK 프리셋이 아니거나 손상된 파일입니다.</source>
        <translation>No es un preajuste de VASK o el archivo está dañado.</translation>
    </message>
    <message>
        <source>%1

지금 프로덕션은 그대로입니다.</source>
        <translation>%1

La producción actual no cambia.</translation>
    </message>
    <message>
        <source>더 새로운 VASK에서 저장한 프리셋입니다.</source>
        <translation>Este preajuste se guardó con una versión más reciente de VASK.</translation>
    </message>
    <message>
        <source>%1

VASK를 최신 버전으로 업데이트한 뒤 여세요. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Actualice VASK a la última versión y luego ábralo. La producción actual no cambia.</translation>
    </message>
    <message>
        <source>녹화 중에는 프리셋을 열 수 없습니다.</source>
        <translation>No se puede abrir un preajuste mientras se graba.</translation>
    </message>
    <message>
        <source>%1

녹화를 멈춘 뒤 파일을 다시 여세요.</source>
        <translation>%1

Detenga la grabación y vuelva a abrir el archivo.</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>켜져 있는 출력: %1</source>
        <translation>Salidas activas: %1</translation>
    </message>
    <message>
        <source>PGM에 화면이 나가고 있습니다.</source>
        <translation>PGM está mostrando imagen.</translation>
    </message>
    <message>
        <source>%1 파일을 열면 지금 프로덕션의 입력·오버레이·전환이 모두 바뀌고, PGM과 출력에 나가는 화면도 바로 바뀝니다.</source>
        <translation>Al abrir %1 se reemplazan todas las entradas, superposiciones y transiciones de la producción actual, y la imagen de PGM y de las salidas cambia de inmediato.</translation>
    </message>
    <message>
        <source>방송 중입니다. 이 프리셋을 열까요?</source>
        <translation>Está al aire. ¿Abrir este preajuste?</translation>
    </message>
    <message>
        <source>그래도 열기</source>
        <translation>Abrir de todos modos</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>송출</source>
        <comment>a running output, in a list</comment>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <comment>a running output, in a list</comment>
        <translation>Multicorder</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Salida externa</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Salida SRT</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Grabación de repetición</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Salida a pantalla completa</translation>
    </message>
</context>
</TS>

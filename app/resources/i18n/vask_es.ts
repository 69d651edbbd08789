<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ko">
<context>
    <name>Activators</name>
    <message>
        <source>파일을 쓸 수 없습니다.</source>
        <translation>No se puede escribir el archivo.</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>이 파일에는 액티베이터가 없습니다: %1</source>
        <translation>Este archivo no contiene activadores: %1</translation>
    </message>
    <message>
        <source>액티베이터 파일이 아닙니다: %1</source>
        <translation>No es un archivo de activadores: %1</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>볼륨 낮음</source>
        <translation>Volumen bajo</translation>
    </message>
    <message>
        <source>페이드 투 블랙</source>
        <translation>Fundido a negro</translation>
    </message>
    <message>
        <source>녹화 안 함</source>
        <translation>Sin grabación</translation>
    </message>
</context>
<context>
    <name>BuiltinTitles</name>
    <message>
        <source>로어서드 1 - 파랑</source>
        <translation>Rótulo inferior 1 - azul</translation>
    </message>
    <message>
        <source>홍길동</source>
        <translation>Juan Pérez</translation>
    </message>
    <message>
        <source>VASK 방송 제작</source>
        <translation>Producción VASK</translation>
    </message>
    <message>
        <source>로어서드 1 - 빨강</source>
        <translation>Rótulo inferior 1 - rojo</translation>
    </message>
    <message>
        <source>로어서드 2 - 이미지</source>
        <translation>Rótulo inferior 2 - imagen</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>헤드라인 띠</source>
        <translation>Franja de titular</translation>
    </message>
    <message>
        <source>오늘의 주요 소식을 전해 드립니다</source>
        <translation>Estas son las principales noticias del día</translation>
    </message>
    <message>
        <source>전체 화면 타이틀</source>
        <translation>Título a pantalla completa</translation>
    </message>
    <message>
        <source>부제목을 입력하세요</source>
        <translation>Escriba el subtítulo</translation>
    </message>
    <message>
        <source>가운데 텍스트</source>
        <translation>Texto centrado</translation>
    </message>
    <message>
        <source>모서리 배지</source>
        <translation>Insignia de esquina</translation>
    </message>
    <message>
        <source>티커 - 파랑</source>
        <translation>Rótulo móvil - azul</translation>
    </message>
    <message>
        <source>속보</source>
        <translation>Última hora</translation>
    </message>
    <message>
        <source>VASK 뉴스 티커 · 여기에 소식을 입력하세요 · 자막은 오른쪽에서 왼쪽으로 흐릅니다</source>
        <translation>Rótulo de noticias VASK · Escriba aquí sus noticias · El texto se desplaza de derecha a izquierda</translation>
    </message>
    <message>
        <source>티커 - 빨강</source>
        <translation>Rótulo móvil - rojo</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>시작까지</source>
        <translation>Empieza en</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>원정</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>소셜 댓글</source>
        <translation>Comentario social</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>좋은 방송 감사합니다!</source>
        <translation>¡Gracias por el gran programa!</translation>
    </message>
    <message>
        <source>세로 로어서드</source>
        <translation>Rótulo inferior vertical</translation>
    </message>
    <message>
        <source>스윕 스팅어</source>
        <translation>Transición de barrido</translation>
    </message>
    <message>
        <source>분할 스팅어</source>
        <translation>Transición dividida</translation>
    </message>
    <message>
        <source>이름 자막 - 파랑</source>
        <translation>Rótulo de nombre - azul</translation>
    </message>
    <message>
        <source>앵커</source>
        <translation>Presentador</translation>
    </message>
    <message>
        <source>이름 자막 - 빨강</source>
        <translation>Rótulo de nombre - rojo</translation>
    </message>
    <message>
        <source>이름 자막 - 청록</source>
        <translation>Rótulo de nombre - verde azulado</translation>
    </message>
    <message>
        <source>이름·소속 자막</source>
        <translation>Nombre y afiliación</translation>
    </message>
    <message>
        <source>VASK 방송국</source>
        <translation>Cadena VASK</translation>
    </message>
    <message>
        <source>사진 이름 자막</source>
        <translation>Rótulo de nombre con foto</translation>
    </message>
    <message>
        <source>이름 자막 - 오른쪽</source>
        <translation>Rótulo de nombre - derecha</translation>
    </message>
    <message>
        <source>심플 이름 자막</source>
        <translation>Rótulo de nombre sencillo</translation>
    </message>
    <message>
        <source>VASK 방송국 기자</source>
        <translation>Reportero de la cadena VASK</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 오른쪽</source>
        <translation>Rótulo de nombre sencillo - derecha</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 두 줄 직함</source>
        <translation>Rótulo de nombre sencillo - cargo en dos líneas</translation>
    </message>
    <message>
        <source>VASK 방송국
보도국 기자</source>
        <translation>Cadena VASK
Reportero de informativos</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Rótulo de cita</translation>
    </message>
    <message>
        <source>여기에 발언 내용을 입력하세요</source>
        <translation>Escriba aquí la cita</translation>
    </message>
    <message>
        <source>홍길동 / VASK 방송국</source>
        <translation>Juan Pérez / Cadena VASK</translation>
    </message>
    <message>
        <source>뉴스 헤드라인 자막</source>
        <translation>Titular de noticias</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>헤드라인을 입력하세요</source>
        <translation>Escriba el titular</translation>
    </message>
    <message>
        <source>속보 띠</source>
        <translation>Franja de última hora</translation>
    </message>
    <message>
        <source>속보 내용을 입력하세요</source>
        <translation>Escriba la noticia de última hora</translation>
    </message>
    <message>
        <source>장소·날짜 태그</source>
        <translation>Lugar y fecha</translation>
    </message>
    <message>
        <source>서울 여의도</source>
        <translation>Yeouido, Seúl</translation>
    </message>
    <message>
        <source>기자 이름</source>
        <translation>Nombre del reportero</translation>
    </message>
    <message>
        <source>홍길동 기자</source>
        <translation>Juan Pérez, reportero</translation>
    </message>
    <message>
        <source>인터뷰 자막</source>
        <translation>Rótulo de entrevista</translation>
    </message>
    <message>
        <source>홍길동 / 시민</source>
        <translation>Juan Pérez / Ciudadano</translation>
    </message>
    <message>
        <source>인터뷰 내용을 입력하세요</source>
        <translation>Escriba el texto de la entrevista</translation>
    </message>
    <message>
        <source>자료화면 표시</source>
        <translation>Indicador de imágenes de archivo</translation>
    </message>
    <message>
        <source>자료화면</source>
        <translation>Imágenes de archivo</translation>
    </message>
    <message>
        <source>화면 제공·출처 표시</source>
        <translation>Crédito de imágenes</translation>
    </message>
    <message>
        <source>화면 제공: VASK</source>
        <translation>Imágenes: VASK</translation>
    </message>
    <message>
        <source>말풍선 - 왼쪽</source>
        <translation>Bocadillo - izquierda</translation>
    </message>
    <message>
        <source>말풍선 내용</source>
        <translation>Texto del bocadillo</translation>
    </message>
    <message>
        <source>말풍선 - 오른쪽</source>
        <translation>Bocadillo - derecha</translation>
    </message>
    <message>
        <source>속마음 자막</source>
        <translation>Rótulo de pensamiento</translation>
    </message>
    <message>
        <source>강조 자막 - 노랑</source>
        <translation>Rótulo destacado - amarillo</translation>
    </message>
    <message>
        <source>강조 자막!</source>
        <translation>¡Destacado!</translation>
    </message>
    <message>
        <source>강조 자막 - 분홍</source>
        <translation>Rótulo destacado - rosa</translation>
    </message>
    <message>
        <source>강조 자막 - 파랑</source>
        <translation>Rótulo destacado - azul</translation>
    </message>
    <message>
        <source>토크 주제 카드</source>
        <translation>Tarjeta de tema</translation>
    </message>
    <message>
        <source>오늘의 주제</source>
        <translation>Tema de hoy</translation>
    </message>
    <message>
        <source>주제를 입력하세요</source>
        <translation>Escriba el tema</translation>
    </message>
    <message>
        <source>게스트 소개 카드</source>
        <translation>Tarjeta de invitado</translation>
    </message>
    <message>
        <source>게스트 소개를 입력하세요</source>
        <translation>Escriba la presentación del invitado</translation>
    </message>
    <message>
        <source>출연자 이름표</source>
        <translation>Identificador de participante</translation>
    </message>
    <message>
        <source>대결 카드</source>
        <translation>Tarjeta de enfrentamiento</translation>
    </message>
    <message>
        <source>왼쪽 팀</source>
        <translation>Equipo izquierdo</translation>
    </message>
    <message>
        <source>오른쪽 팀</source>
        <translation>Equipo derecho</translation>
    </message>
    <message>
        <source>행사 타이틀</source>
        <translation>Título del evento</translation>
    </message>
    <message>
        <source>행사 이름</source>
        <translation>Nombre del evento</translation>
    </message>
    <message>
        <source>2026. 1. 1. · 서울</source>
        <translation>1 ene 2026 · Seúl</translation>
    </message>
    <message>
        <source>세션 타이틀</source>
        <translation>Título de sesión</translation>
    </message>
    <message>
        <source>세션 1</source>
        <translation>Sesión 1</translation>
    </message>
    <message>
        <source>세션 제목을 입력하세요</source>
        <translation>Escriba el título de la sesión</translation>
    </message>
    <message>
        <source>발표자 이름</source>
        <translation>Nombre del ponente</translation>
    </message>
    <message>
        <source>연사 소개</source>
        <translation>Presentación del ponente</translation>
    </message>
    <message>
        <source>VASK 대표</source>
        <translation>Director de VASK</translation>
    </message>
    <message>
        <source>행사 일정표</source>
        <translation>Agenda del evento</translation>
    </message>
    <message>
        <source>오늘의 일정</source>
        <translation>Programa de hoy</translation>
    </message>
    <message>
        <source>10:00 개회
10:30 기조 연설
12:00 점심
13:30 세션 1
15:00 세션 2
17:00 폐회</source>
        <translation>10:00 Apertura
10:30 Conferencia inaugural
12:00 Almuerzo
13:30 Sesión 1
15:00 Sesión 2
17:00 Clausura</translation>
    </message>
    <message>
        <source>Q&amp;A 질문</source>
        <translation>Pregunta de preguntas y respuestas</translation>
    </message>
    <message>
        <source>질문 내용을 입력하세요</source>
        <translation>Escriba la pregunta</translation>
    </message>
    <message>
        <source>질문자</source>
        <translation>Pregunta de</translation>
    </message>
    <message>
        <source>수상자 카드</source>
        <translation>Tarjeta de premiado</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Gran premio</translation>
    </message>
    <message>
        <source>행사 카운트다운</source>
        <translation>Cuenta atrás del evento</translation>
    </message>
    <message>
        <source>행사 시작까지</source>
        <translation>El evento empieza en</translation>
    </message>
    <message>
        <source>설교 제목</source>
        <translation>Título del sermón</translation>
    </message>
    <message>
        <source>본문 말씀 · 설교자</source>
        <translation>Texto bíblico · Predicador</translation>
    </message>
    <message>
        <source>성경 구절 - 하단</source>
        <translation>Versículo - inferior</translation>
    </message>
    <message>
        <source>태초에 하나님이 천지를 창조하시니라</source>
        <translation>En el principio creó Dios los cielos y la tierra.</translation>
    </message>
    <message>
        <source>창세기 1:1</source>
        <translation>Génesis 1:1</translation>
    </message>
    <message>
        <source>성경 구절 - 전체 화면</source>
        <translation>Versículo - pantalla completa</translation>
    </message>
    <message>
        <source>찬양 가사 - 하단</source>
        <translation>Letra de alabanza - inferior</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄</source>
        <translation>Escriba la letra
Segunda línea</translation>
    </message>
    <message>
        <source>찬양 가사 - 전체 화면</source>
        <translation>Letra de alabanza - pantalla completa</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄
세 번째 줄</source>
        <translation>Escriba la letra
Segunda línea
Tercera línea</translation>
    </message>
    <message>
        <source>스코어 버그 - 기본</source>
        <translation>Marcador compacto - básico</translation>
    </message>
    <message>
        <source>스코어 버그 - 사선</source>
        <translation>Marcador compacto - inclinado</translation>
    </message>
    <message>
        <source>야구 스코어 버그</source>
        <translation>Marcador de béisbol</translation>
    </message>
    <message>
        <source>1회초</source>
        <translation>Alta de la 1.ª</translation>
    </message>
    <message>
        <source>0 아웃</source>
        <translation>0 outs</translation>
    </message>
    <message>
        <source>선수 소개 카드</source>
        <translation>Tarjeta de jugador</translation>
    </message>
    <message>
        <source>선수 사진</source>
        <translation>Foto del jugador</translation>
    </message>
    <message>
        <source>공격수 · VASK FC</source>
        <translation>Delantero · VASK FC</translation>
    </message>
    <message>
        <source>선수 교체</source>
        <translation>Cambio de jugador</translation>
    </message>
    <message>
        <source>들어오는 선수</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>나가는 선수</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>경기 시간 버그</source>
        <translation>Reloj del partido</translation>
    </message>
    <message>
        <source>상품 정보</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>상품 사진</source>
        <translation>Foto del producto</translation>
    </message>
    <message>
        <source>상품 이름</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>39,000원</source>
        <translation>39,00 €</translation>
    </message>
    <message>
        <source>19,900원</source>
        <translation>19,90 €</translation>
    </message>
    <message>
        <source>지금 구매하기</source>
        <translation>Comprar ahora</translation>
    </message>
    <message>
        <source>타임 특가</source>
        <translation>Oferta por tiempo limitado</translation>
    </message>
    <message>
        <source>구독·좋아요 안내</source>
        <translation>Suscríbete y dale a me gusta</translation>
    </message>
    <message>
        <source>구독과 좋아요!</source>
        <translation>¡Suscríbete y dale a me gusta!</translation>
    </message>
    <message>
        <source>채팅 하이라이트</source>
        <translation>Chat destacado</translation>
    </message>
    <message>
        <source>채팅 내용을 입력하세요</source>
        <translation>Escriba el mensaje del chat</translation>
    </message>
    <message>
        <source>곧 시작합니다</source>
        <translation>Empezamos pronto</translation>
    </message>
    <message>
        <source>잠시만 기다려 주세요</source>
        <translation>Un momento, por favor</translation>
    </message>
    <message>
        <source>잠시 후 돌아옵니다</source>
        <translation>Volvemos enseguida</translation>
    </message>
    <message>
        <source>곧 다시 시작합니다</source>
        <translation>Volvemos en breve</translation>
    </message>
    <message>
        <source>방송 종료</source>
        <translation>Fin de la emisión</translation>
    </message>
    <message>
        <source>시청해 주셔서 감사합니다</source>
        <translation>Gracias por vernos</translation>
    </message>
    <message>
        <source>다음 방송에서 만나요</source>
        <translation>Hasta la próxima</translation>
    </message>
    <message>
        <source>곡 정보</source>
        <translation>Información de la canción</translation>
    </message>
    <message>
        <source>곡 제목</source>
        <translation>Título de la canción</translation>
    </message>
    <message>
        <source>아티스트</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>곡 정보 - 작사·작곡</source>
        <translation>Información de la canción - letra y música</translation>
    </message>
    <message>
        <source>작사 홍길동 · 작곡 홍길동</source>
        <translation>Letra Juan Pérez · Música Juan Pérez</translation>
    </message>
    <message>
        <source>지금 나오는 곡</source>
        <translation>Sonando ahora</translation>
    </message>
    <message>
        <source>곡 제목 - 아티스트</source>
        <translation>Título de la canción - Artista</translation>
    </message>
    <message>
        <source>디지털 시계</source>
        <translation>Reloj digital</translation>
    </message>
    <message>
        <source>날짜와 시계</source>
        <translation>Fecha y reloj</translation>
    </message>
    <message>
        <source>{0:yyyy년 M월 d일 dddd}</source>
        <translation>{0:dddd, d MMMM yyyy}</translation>
    </message>
    <message>
        <source>로고 버그</source>
        <translation>Mosca de logotipo</translation>
    </message>
    <message>
        <source>로고</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>SNS 계정</source>
        <translation>Cuenta de redes sociales</translation>
    </message>
    <message>
        <source>QR·주소 태그</source>
        <translation>Etiqueta de QR y dirección</translation>
    </message>
    <message>
        <source>세로 이름 자막</source>
        <translation>Rótulo de nombre vertical</translation>
    </message>
    <message>
        <source>세로 발언 자막</source>
        <translation>Rótulo de cita vertical</translation>
    </message>
</context>
<context>
    <name>CallHost</name>
    <message>
        <source>게스트를 기다리는 중</source>
        <translation>Esperando a un invitado</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>상대에게 연결하는 중</source>
        <translation>Conectando con la otra parte</translation>
    </message>
    <message>
        <source>링크(QR 코드)로 연결하기를 기다리는 중</source>
        <translation>Esperando una conexión mediante el enlace (código QR)</translation>
    </message>
    <message>
        <source>연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)</source>
        <translation>No se pudo conectar (puede que un cortafuegos bloquee UDP)</translation>
    </message>
</context>
<context>
    <name>CommentCards</name>
    <message>
        <source>띠</source>
        <translation>Banda</translation>
    </message>
    <message>
        <source>말풍선</source>
        <translation>Bocadillo</translation>
    </message>
    <message>
        <source>카드</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>새 멤버</source>
        <translation>Nuevo miembro</translation>
    </message>
    <message>
        <source>멤버 %1개월</source>
        <translation>Miembro desde hace %1 meses</translation>
    </message>
    <message>
        <source>멤버십 선물 %1개</source>
        <translation>%1 membresías regaladas</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Espectador</translation>
    </message>
    <message>
        <source>오늘 방송 잘 보고 있어요!</source>
        <translation>¡Me está encantando la emisión de hoy!</translation>
    </message>
</context>
<context>
    <name>ControlHub</name>
    <message>
        <source>게임 컨트롤러를 쓸 수 없습니다: %1</source>
        <translation>No se pueden usar los mandos de juego: %1</translation>
    </message>
    <message>
        <source>MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (%1).</source>
        <translation>No se pueden usar los dispositivos MIDI: no se pudo abrir el secuenciador ALSA (%1).</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Steam 오버레이</source>
        <translation>Superposición de Steam</translation>
    </message>
    <message>
        <source>Steam을 종료하거나 오버레이를 끄세요</source>
        <translation>Cierre Steam o desactive su superposición</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>방송 중에는 Steam을 종료하세요</source>
        <translation>Cierre Steam durante la emisión</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>페이드</source>
        <translation>Fundido</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>와이프</source>
        <translation>Cortinilla</translation>
    </message>
    <message>
        <source>슬라이드</source>
        <translation>Deslizamiento</translation>
    </message>
    <message>
        <source>플라이</source>
        <translation>Vuelo</translation>
    </message>
    <message>
        <source>크로스 줌</source>
        <translation>Zoom cruzado</translation>
    </message>
    <message>
        <source>플라이 회전</source>
        <translation>Vuelo con giro</translation>
    </message>
    <message>
        <source>큐브</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>큐브 줌</source>
        <translation>Cubo con zoom</translation>
    </message>
    <message>
        <source>세로 와이프</source>
        <translation>Cortinilla vertical</translation>
    </message>
    <message>
        <source>세로 슬라이드</source>
        <translation>Deslizamiento vertical</translation>
    </message>
    <message>
        <source>머지</source>
        <translation>Fusión</translation>
    </message>
    <message>
        <source>와이프 (역방향)</source>
        <translation>Cortinilla (inversa)</translation>
    </message>
    <message>
        <source>슬라이드 (역방향)</source>
        <translation>Deslizamiento (inverso)</translation>
    </message>
    <message>
        <source>세로 와이프 (역방향)</source>
        <translation>Cortinilla vertical (inversa)</translation>
    </message>
    <message>
        <source>세로 슬라이드 (역방향)</source>
        <translation>Deslizamiento vertical (inverso)</translation>
    </message>
    <message>
        <source>반도어</source>
        <translation>Puertas de granero</translation>
    </message>
    <message>
        <source>롤러 도어</source>
        <translation>Persiana enrollable</translation>
    </message>
    <message>
        <source>알파 페이드</source>
        <translation>Fundido alfa</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
</context>
<context>
    <name>ExternalOutput</name>
    <message>
        <source>가상 출력 장치 (공유 메모리)</source>
        <translation>Dispositivo de salida virtual (memoria compartida)</translation>
    </message>
</context>
<context>
    <name>FileMenuButton</name>
    <message>
        <source>프리셋: 새로 만들기, 열기, 저장</source>
        <translation>Preajuste: nuevo, abrir, guardar</translation>
    </message>
    <message>
        <source>VASK 메뉴</source>
        <translation>Menú de VASK</translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>이 효과로 전환</source>
        <translation>Transición con este efecto</translation>
    </message>
    <message>
        <source>액티베이터 장치의 표시등을 지금 상태로 다시 보낸다</source>
        <translation>Reenviar el estado actual a las luces del dispositivo activador</translation>
    </message>
    <message>
        <source>영상 통화 관리 창을 보이거나 숨긴다</source>
        <translation>Mostrar u ocultar el gestor de videollamadas</translation>
    </message>
    <message>
        <source>이 키에 묶인 단축키를 실행한다</source>
        <translation>Ejecutar el atajo asignado a esta tecla</translation>
    </message>
    <message>
        <source>단축키의 키 (예: Ctrl+F1)</source>
        <translation>Tecla del atajo (p. ej., Ctrl+F1)</translation>
    </message>
    <message>
        <source>활성 창에 키 입력을 보낸다</source>
        <translation>Enviar una pulsación de tecla a la ventana activa</translation>
    </message>
    <message>
        <source>보낼 키</source>
        <translation>Tecla que se envía</translation>
    </message>
    <message>
        <source>동적 값 1을 정한다</source>
        <translation>Establecer el valor dinámico 1</translation>
    </message>
    <message>
        <source>새 값</source>
        <translation>Nuevo valor</translation>
    </message>
    <message>
        <source>동적 값 2을 정한다</source>
        <translation>Establecer el valor dinámico 2</translation>
    </message>
    <message>
        <source>동적 값 3을 정한다</source>
        <translation>Establecer el valor dinámico 3</translation>
    </message>
    <message>
        <source>동적 값 4을 정한다</source>
        <translation>Establecer el valor dinámico 4</translation>
    </message>
    <message>
        <source>제작 시계 1의 안내 글을 정한다</source>
        <translation>Establecer el texto del reloj de producción 1</translation>
    </message>
    <message>
        <source>보일 글</source>
        <translation>Texto que se muestra</translation>
    </message>
    <message>
        <source>제작 시계 1의 종류를 정한다</source>
        <translation>Establecer el tipo del reloj de producción 1</translation>
    </message>
    <message>
        <source>시계 종류 이름</source>
        <translation>Nombre del tipo de reloj</translation>
    </message>
    <message>
        <source>제작 시계 2의 안내 글을 정한다</source>
        <translation>Establecer el texto del reloj de producción 2</translation>
    </message>
    <message>
        <source>제작 시계 2의 종류를 정한다</source>
        <translation>Establecer el tipo del reloj de producción 2</translation>
    </message>
    <message>
        <source>마지막으로 지운 입력을 되살린다</source>
        <translation>Restaurar la última entrada eliminada</translation>
    </message>
    <message>
        <source>입력의 소리를 켜거나 끈다</source>
        <translation>Alternar el silencio de la entrada</translation>
    </message>
    <message>
        <source>대상 입력: 번호, 이름 또는 키 (생략하면 미리보기)</source>
        <translation>Entrada de destino: número, nombre o clave (vista previa si se omite)</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켜거나 끈다</source>
        <translation>Alternar el encendido automático del audio de la entrada</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 끈다</source>
        <translation>Desactivar el encendido automático del audio de la entrada</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켠다</source>
        <translation>Activar el encendido automático del audio de la entrada</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보내거나 빼낸다</source>
        <translation>Enviar la entrada a un bus de audio o quitarla</translation>
    </message>
    <message>
        <source>버스: M(마스터) 또는 A-G</source>
        <translation>Bus: M (máster) o A-G</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 빼낸다</source>
        <translation>Quitar la entrada de un bus de audio</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보낸다</source>
        <translation>Enviar la entrada a un bus de audio</translation>
    </message>
    <message>
        <source>입력의 채널 매트릭스에 저장된 구성을 적용한다</source>
        <translation>Aplicar una configuración guardada a la matriz de canales de la entrada</translation>
    </message>
    <message>
        <source>채널 매트릭스 구성 이름</source>
        <translation>Nombre de la configuración de la matriz de canales</translation>
    </message>
    <message>
        <source>오디오 믹서 창을 보이거나 숨긴다</source>
        <translation>Mostrar u ocultar el mezclador de audio</translation>
    </message>
    <message>
        <source>입력의 소리를 끈다</source>
        <translation>Silenciar la entrada</translation>
    </message>
    <message>
        <source>입력의 소리를 켠다</source>
        <translation>Activar el sonido de la entrada</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 끈다</source>
        <translation>Desactivar un plugin de audio de la entrada</translation>
    </message>
    <message>
        <source>플러그인 번호 (1부터)</source>
        <translation>Número del plugin (desde 1)</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켠다</source>
        <translation>Activar un plugin de audio de la entrada</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Alternar un plugin de audio de la entrada</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인 창을 연다</source>
        <translation>Abrir la ventana de un plugin de audio de la entrada</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켜거나 끈다</source>
        <translation>Alternar el silencio del bus A</translation>
    </message>
    <message>
        <source>버스 A의 소리를 끈다</source>
        <translation>Silenciar el bus A</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켠다</source>
        <translation>Activar el sonido del bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 끈다</source>
        <translation>Desactivar el plugin de audio del bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켠다</source>
        <translation>Activar el plugin de audio del bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Alternar el plugin de audio del bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인 창을 연다</source>
        <translation>Abrir la ventana del plugin de audio del bus A</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켜거나 끈다</source>
        <translation>Alternar el silencio del bus B</translation>
    </message>
    <message>
        <source>버스 B의 소리를 끈다</source>
        <translation>Silenciar el bus B</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켠다</source>
        <translation>Activar el sonido del bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 끈다</source>
        <translation>Desactivar el plugin de audio del bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켠다</source>
        <translation>Activar el plugin de audio del bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Alternar el plugin de audio del bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인 창을 연다</source>
        <translation>Abrir la ventana del plugin de audio del bus B</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켜거나 끈다</source>
        <translation>Alternar el silencio del bus indicado</translation>
    </message>
    <message>
        <source>버스: A-G</source>
        <translation>Bus: A-G</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 끈다</source>
        <translation>Silenciar el bus indicado</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켠다</source>
        <translation>Activar el sonido del bus indicado</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 끈다</source>
        <translation>Desactivar un plugin de audio del bus indicado</translation>
    </message>
    <message>
        <source>버스와 플러그인 번호를 쉼표로: A,1</source>
        <translation>Bus y número del plugin separados por coma: A,1</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켠다</source>
        <translation>Activar un plugin de audio del bus indicado</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Alternar un plugin de audio del bus indicado</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인 창을 연다</source>
        <translation>Abrir la ventana de un plugin de audio del bus indicado</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켜거나 끈다</source>
        <translation>Alternar el envío del bus al máster</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 끈다</source>
        <translation>Desactivar el envío del bus al máster</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켠다</source>
        <translation>Activar el envío del bus al máster</translation>
    </message>
    <message>
        <source>버스 솔로를 켜거나 끈다</source>
        <translation>Alternar el solo del bus</translation>
    </message>
    <message>
        <source>버스 솔로를 끈다</source>
        <translation>Desactivar el solo del bus</translation>
    </message>
    <message>
        <source>버스 솔로를 켠다</source>
        <translation>Activar el solo del bus</translation>
    </message>
    <message>
        <source>마스터 소리를 켜거나 끈다</source>
        <translation>Alternar el silencio del máster</translation>
    </message>
    <message>
        <source>마스터 소리를 끈다</source>
        <translation>Silenciar el máster</translation>
    </message>
    <message>
        <source>마스터 소리를 켠다</source>
        <translation>Activar el sonido del máster</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 끈다</source>
        <translation>Desactivar un plugin de audio del máster</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켠다</source>
        <translation>Activar un plugin de audio del máster</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켜거나 끈다</source>
        <translation>Alternar un plugin de audio del máster</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인 창을 연다</source>
        <translation>Abrir la ventana de un plugin de audio del máster</translation>
    </message>
    <message>
        <source>입력 소리의 좌우 균형을 정한다</source>
        <translation>Establecer el balance izquierda-derecha de la entrada</translation>
    </message>
    <message>
        <source>-1(왼쪽)에서 1(오른쪽)</source>
        <translation>-1 (izquierda) a 1 (derecha)</translation>
    </message>
    <message>
        <source>버스 A의 이득을 정한다</source>
        <translation>Establecer la ganancia del bus A</translation>
    </message>
    <message>
        <source>이득 0-24 dB</source>
        <translation>Ganancia 0-24 dB</translation>
    </message>
    <message>
        <source>버스 A의 음량을 정한다</source>
        <translation>Establecer el volumen del bus A</translation>
    </message>
    <message>
        <source>음량 0-100</source>
        <translation>Volumen 0-100</translation>
    </message>
    <message>
        <source>버스 A의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del bus A</translation>
    </message>
    <message>
        <source>목표 음량과 시간(밀리초)을 쉼표로: 50,2000</source>
        <translation>Volumen objetivo y tiempo (ms) separados por coma: 50,2000</translation>
    </message>
    <message>
        <source>버스 B의 이득을 정한다</source>
        <translation>Establecer la ganancia del bus B</translation>
    </message>
    <message>
        <source>버스 B의 음량을 정한다</source>
        <translation>Establecer el volumen del bus B</translation>
    </message>
    <message>
        <source>버스 B의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del bus B</translation>
    </message>
    <message>
        <source>버스 C의 이득을 정한다</source>
        <translation>Establecer la ganancia del bus C</translation>
    </message>
    <message>
        <source>버스 C의 음량을 정한다</source>
        <translation>Establecer el volumen del bus C</translation>
    </message>
    <message>
        <source>버스 C의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del bus C</translation>
    </message>
    <message>
        <source>버스 D의 이득을 정한다</source>
        <translation>Establecer la ganancia del bus D</translation>
    </message>
    <message>
        <source>버스 D의 음량을 정한다</source>
        <translation>Establecer el volumen del bus D</translation>
    </message>
    <message>
        <source>버스 D의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del bus D</translation>
    </message>
    <message>
        <source>버스 E의 이득을 정한다</source>
        <translation>Establecer la ganancia del bus E</translation>
    </message>
    <message>
        <source>버스 E의 음량을 정한다</source>
        <translation>Establecer el volumen del bus E</translation>
    </message>
    <message>
        <source>버스 E의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del bus E</translation>
    </message>
    <message>
        <source>버스 F의 이득을 정한다</source>
        <translation>Establecer la ganancia del bus F</translation>
    </message>
    <message>
        <source>버스 F의 음량을 정한다</source>
        <translation>Establecer el volumen del bus F</translation>
    </message>
    <message>
        <source>버스 F의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del bus F</translation>
    </message>
    <message>
        <source>버스 G의 이득을 정한다</source>
        <translation>Establecer la ganancia del bus G</translation>
    </message>
    <message>
        <source>버스 G의 음량을 정한다</source>
        <translation>Establecer el volumen del bus G</translation>
    </message>
    <message>
        <source>버스 G의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del bus G</translation>
    </message>
    <message>
        <source>입력의 이득을 정한다</source>
        <translation>Establecer la ganancia de la entrada</translation>
    </message>
    <message>
        <source>입력의 1번 채널 이득을 정한다</source>
        <translation>Establecer la ganancia del canal 1 de la entrada</translation>
    </message>
    <message>
        <source>입력의 2번 채널 이득을 정한다</source>
        <translation>Establecer la ganancia del canal 2 de la entrada</translation>
    </message>
    <message>
        <source>헤드폰 음량을 정한다</source>
        <translation>Establecer el volumen de los auriculares</translation>
    </message>
    <message>
        <source>마스터 이득을 정한다</source>
        <translation>Establecer la ganancia del máster</translation>
    </message>
    <message>
        <source>마스터 음량을 정한다</source>
        <translation>Establecer el volumen del máster</translation>
    </message>
    <message>
        <source>마스터 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen del máster</translation>
    </message>
    <message>
        <source>입력의 음량을 정한다</source>
        <translation>Establecer el volumen de la entrada</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 음량을 정한다</source>
        <translation>Establecer el volumen de un bus en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스와 음량을 쉼표로: A,80</source>
        <translation>Bus y volumen separados por coma: A,80</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 A 음량을 정한다</source>
        <translation>Establecer el volumen del bus A en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 B 음량을 정한다</source>
        <translation>Establecer el volumen del bus B en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 C 음량을 정한다</source>
        <translation>Establecer el volumen del bus C en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 D 음량을 정한다</source>
        <translation>Establecer el volumen del bus D en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 E 음량을 정한다</source>
        <translation>Establecer el volumen del bus E en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 F 음량을 정한다</source>
        <translation>Establecer el volumen del bus F en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 G 음량을 정한다</source>
        <translation>Establecer el volumen del bus G en el mezclador de buses</translation>
    </message>
    <message>
        <source>버스 믹서에서 마스터 음량을 정한다</source>
        <translation>Establecer el volumen del máster en el mezclador de buses</translation>
    </message>
    <message>
        <source>입력의 1번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 1 de la entrada</translation>
    </message>
    <message>
        <source>입력의 2번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 2 de la entrada</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력 채널 음량을 정한다</source>
        <translation>Establecer el volumen de un canal de entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 번호와 음량을 쉼표로: 1,80</source>
        <translation>Número de canal y volumen separados por coma: 1,80</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 1번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 1 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 10번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 10 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 11번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 11 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 12번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 12 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 13번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 13 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 14번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 14 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 15번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 15 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 16번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 16 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 2번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 2 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 3번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 3 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 4번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 4 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 5번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 5 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 6번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 6 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 7번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 7 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 8번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 8 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 9번 채널 음량을 정한다</source>
        <translation>Establecer el volumen del canal 9 de la entrada en el mezclador de canales</translation>
    </message>
    <message>
        <source>입력의 음량을 천천히 바꾼다</source>
        <translation>Cambiar gradualmente el volumen de la entrada</translation>
    </message>
    <message>
        <source>입력 솔로를 켜거나 끈다</source>
        <translation>Alternar el solo de la entrada</translation>
    </message>
    <message>
        <source>모든 입력의 솔로를 끈다</source>
        <translation>Desactivar el solo de todas las entradas</translation>
    </message>
    <message>
        <source>입력 솔로를 끈다</source>
        <translation>Desactivar el solo de la entrada</translation>
    </message>
    <message>
        <source>입력 솔로를 켠다</source>
        <translation>Activar el solo de la entrada</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켜거나 끈다</source>
        <translation>Alternar el solo PFL de la entrada</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 끈다</source>
        <translation>Desactivar el solo PFL de la entrada</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켠다</source>
        <translation>Activar el solo PFL de la entrada</translation>
    </message>
    <message>
        <source>섞이며 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con fundido cruzado</translation>
    </message>
    <message>
        <source>걸리는 시간 (밀리초)</source>
        <translation>Duración (ms)</translation>
    </message>
    <message>
        <source>확대하며 전환한다</source>
        <translation>Transición con zoom</translation>
    </message>
    <message>
        <source>닦아내듯 전환한다</source>
        <translation>Transición con cortinilla</translation>
    </message>
    <message>
        <source>밀어내며 전환한다</source>
        <translation>Transición con deslizamiento</translation>
    </message>
    <message>
        <source>날아 들어오며 전환한다</source>
        <translation>Transición con entrada en vuelo</translation>
    </message>
    <message>
        <source>서로 확대하며 전환한다</source>
        <translation>Transición con zoom cruzado</translation>
    </message>
    <message>
        <source>돌며 날아 들어오며 전환한다</source>
        <translation>Transición con entrada en vuelo giratoria</translation>
    </message>
    <message>
        <source>입방체를 돌리며 전환한다</source>
        <translation>Transición con giro de cubo</translation>
    </message>
    <message>
        <source>입방체를 돌리고 확대하며 전환한다</source>
        <translation>Transición con giro de cubo y zoom</translation>
    </message>
    <message>
        <source>위아래로 닦아내듯 전환한다</source>
        <translation>Transición con cortinilla vertical</translation>
    </message>
    <message>
        <source>위아래로 밀어내며 전환한다</source>
        <translation>Transición con deslizamiento vertical</translation>
    </message>
    <message>
        <source>두 화면을 합치며 전환한다</source>
        <translation>Transición fusionando las dos imágenes</translation>
    </message>
    <message>
        <source>반대쪽으로 닦아내듯 전환한다</source>
        <translation>Transición con cortinilla inversa</translation>
    </message>
    <message>
        <source>반대쪽으로 밀어내며 전환한다</source>
        <translation>Transición con deslizamiento inverso</translation>
    </message>
    <message>
        <source>아래에서 위로 닦아내듯 전환한다</source>
        <translation>Transición con cortinilla de abajo arriba</translation>
    </message>
    <message>
        <source>아래에서 위로 밀어내며 전환한다</source>
        <translation>Transición con deslizamiento de abajo arriba</translation>
    </message>
    <message>
        <source>양쪽 문이 열리듯 전환한다</source>
        <translation>Transición como puertas que se abren</translation>
    </message>
    <message>
        <source>셔터가 올라가듯 전환한다</source>
        <translation>Transición como una persiana que sube</translation>
    </message>
    <message>
        <source>투명도를 살려 섞으며 전환한다</source>
        <translation>Transición con fundido que conserva la transparencia</translation>
    </message>
    <message>
        <source>미리보기를 송출로 바로 자른다</source>
        <translation>Cortar la vista previa al programa</translation>
    </message>
    <message>
        <source>대상 믹스 번호 (생략하면 주 믹스)</source>
        <translation>Número de la mezcla de destino (mezcla principal si se omite)</translation>
    </message>
    <message>
        <source>미리보기를 거치지 않고 입력을 바로 송출로 자른다</source>
        <translation>Cortar una entrada directamente al programa sin pasar por la vista previa</translation>
    </message>
    <message>
        <source>송출을 검은 화면으로 페이드하거나 되돌린다</source>
        <translation>Fundir el programa a negro o volver</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올리고 곧바로 송출로 전환한다</source>
        <translation>Poner una entrada en vista previa y pasarla enseguida al programa</translation>
    </message>
    <message>
        <source>T바 위치를 정한다</source>
        <translation>Establecer la posición de la barra T</translation>
    </message>
    <message>
        <source>위치 0-255</source>
        <translation>Posición 0-255</translation>
    </message>
    <message>
        <source>스팅어 1에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 1</translation>
    </message>
    <message>
        <source>스팅어 2에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 2</translation>
    </message>
    <message>
        <source>스팅어 3에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 3</translation>
    </message>
    <message>
        <source>스팅어 4에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 4</translation>
    </message>
    <message>
        <source>스팅어 5에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 5</translation>
    </message>
    <message>
        <source>스팅어 6에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 6</translation>
    </message>
    <message>
        <source>스팅어 7에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 7</translation>
    </message>
    <message>
        <source>스팅어 8에 쓸 GT 제목 입력을 정한다</source>
        <translation>Establecer la entrada de título GT del stinger 8</translation>
    </message>
    <message>
        <source>전환 버튼 1의 시간을 정한다</source>
        <translation>Establecer la duración del botón de transición 1</translation>
    </message>
    <message>
        <source>시간 (밀리초)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 시간을 정한다</source>
        <translation>Establecer la duración del botón de transición 2</translation>
    </message>
    <message>
        <source>전환 버튼 3의 시간을 정한다</source>
        <translation>Establecer la duración del botón de transición 3</translation>
    </message>
    <message>
        <source>전환 버튼 4의 시간을 정한다</source>
        <translation>Establecer la duración del botón de transición 4</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과를 정한다</source>
        <translation>Establecer el efecto del botón de transición 1</translation>
    </message>
    <message>
        <source>효과 이름 (Fade, Wipe, Stinger1 …)</source>
        <translation>Nombre del efecto (Fade, Wipe, Stinger1 …)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과를 정한다</source>
        <translation>Establecer el efecto del botón de transición 2</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과를 정한다</source>
        <translation>Establecer el efecto del botón de transición 3</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과를 정한다</source>
        <translation>Establecer el efecto del botón de transición 4</translation>
    </message>
    <message>
        <source>스팅어 1로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 1</translation>
    </message>
    <message>
        <source>스팅어 2로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 2</translation>
    </message>
    <message>
        <source>스팅어 3로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 3</translation>
    </message>
    <message>
        <source>스팅어 4로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 4</translation>
    </message>
    <message>
        <source>스팅어 5로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 5</translation>
    </message>
    <message>
        <source>스팅어 6로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 6</translation>
    </message>
    <message>
        <source>스팅어 7로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 7</translation>
    </message>
    <message>
        <source>스팅어 8로 미리보기를 송출로 전환한다</source>
        <translation>Pasar la vista previa al programa con el stinger 8</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과와 시간으로 전환한다</source>
        <translation>Transición con el efecto y la duración del botón 1</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과와 시간으로 전환한다</source>
        <translation>Transición con el efecto y la duración del botón 2</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과와 시간으로 전환한다</source>
        <translation>Transición con el efecto y la duración del botón 3</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과와 시간으로 전환한다</source>
        <translation>Transición con el efecto y la duración del botón 4</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켜거나 끈다</source>
        <translation>Alternar la salida a pantalla completa</translation>
    </message>
    <message>
        <source>전체 화면 출력을 끈다</source>
        <translation>Desactivar la salida a pantalla completa</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켠다</source>
        <translation>Activar la salida a pantalla completa</translation>
    </message>
    <message>
        <source>출력 2에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida 2</translation>
    </message>
    <message>
        <source>Output, Preview, MultiView 또는 Input</source>
        <translation>Output, Preview, MultiView o Input</translation>
    </message>
    <message>
        <source>출력 3에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida 3</translation>
    </message>
    <message>
        <source>출력 4에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida 4</translation>
    </message>
    <message>
        <source>출력 5에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida 5</translation>
    </message>
    <message>
        <source>출력 6에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida 6</translation>
    </message>
    <message>
        <source>출력 7에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida 7</translation>
    </message>
    <message>
        <source>출력 8에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida 8</translation>
    </message>
    <message>
        <source>두 번째 외부 출력에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la segunda salida externa</translation>
    </message>
    <message>
        <source>전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la salida a pantalla completa</translation>
    </message>
    <message>
        <source>두 번째 전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la segunda salida a pantalla completa</translation>
    </message>
    <message>
        <source>송출 화면을 그림 파일로 저장한다</source>
        <translation>Guardar la imagen del programa como archivo de imagen</translation>
    </message>
    <message>
        <source>파일 이름 (생략하면 자동)</source>
        <translation>Nombre del archivo (automático si se omite)</translation>
    </message>
    <message>
        <source>입력 화면을 그림 파일로 저장한다</source>
        <translation>Guardar la imagen de la entrada como archivo de imagen</translation>
    </message>
    <message>
        <source>외부 출력을 시작한다</source>
        <translation>Iniciar la salida externa</translation>
    </message>
    <message>
        <source>멀티코더를 시작한다</source>
        <translation>Iniciar el multicorder</translation>
    </message>
    <message>
        <source>녹화를 시작한다</source>
        <translation>Iniciar la grabación</translation>
    </message>
    <message>
        <source>SRT 출력을 시작한다</source>
        <translation>Iniciar la salida SRT</translation>
    </message>
    <message>
        <source>SRT 출력 번호 1-4 (생략하면 모두)</source>
        <translation>Número de salida SRT 1-4 (todas si se omite)</translation>
    </message>
    <message>
        <source>외부 출력을 시작하거나 멈춘다</source>
        <translation>Iniciar o detener la salida externa</translation>
    </message>
    <message>
        <source>멀티코더를 시작하거나 멈춘다</source>
        <translation>Iniciar o detener el multicorder</translation>
    </message>
    <message>
        <source>녹화를 시작하거나 멈춘다</source>
        <translation>Iniciar o detener la grabación</translation>
    </message>
    <message>
        <source>SRT 출력을 시작하거나 멈춘다</source>
        <translation>Iniciar o detener la salida SRT</translation>
    </message>
    <message>
        <source>스트리밍을 시작하거나 멈춘다</source>
        <translation>Iniciar o detener la transmisión</translation>
    </message>
    <message>
        <source>스트림 번호 0-4 (생략하면 모두)</source>
        <translation>Número de transmisión 0-4 (todas si se omite)</translation>
    </message>
    <message>
        <source>스트리밍을 시작한다</source>
        <translation>Iniciar la transmisión</translation>
    </message>
    <message>
        <source>외부 출력을 멈춘다</source>
        <translation>Detener la salida externa</translation>
    </message>
    <message>
        <source>멀티코더를 멈춘다</source>
        <translation>Detener el multicorder</translation>
    </message>
    <message>
        <source>녹화를 멈춘다</source>
        <translation>Detener la grabación</translation>
    </message>
    <message>
        <source>SRT 출력을 멈춘다</source>
        <translation>Detener la salida SRT</translation>
    </message>
    <message>
        <source>스트리밍을 멈춘다</source>
        <translation>Detener la transmisión</translation>
    </message>
    <message>
        <source>스트림 대상의 스트림 키를 바꾼다</source>
        <translation>Cambiar la clave de transmisión de un destino</translation>
    </message>
    <message>
        <source>스트림 번호와 새 스트림 키을(를) 쉼표로: 0,값</source>
        <translation>Número de transmisión y nueva clave separados por coma: 0,valor</translation>
    </message>
    <message>
        <source>스트림 대상의 암호를 바꾼다</source>
        <translation>Cambiar la contraseña de un destino</translation>
    </message>
    <message>
        <source>스트림 번호와 새 암호을(를) 쉼표로: 0,값</source>
        <translation>Número de transmisión y nueva contraseña separados por coma: 0,valor</translation>
    </message>
    <message>
        <source>스트림 대상의 주소를 바꾼다</source>
        <translation>Cambiar la dirección de un destino</translation>
    </message>
    <message>
        <source>스트림 번호와 새 주소을(를) 쉼표로: 0,값</source>
        <translation>Número de transmisión y nueva dirección separados por coma: 0,valor</translation>
    </message>
    <message>
        <source>스트림 대상의 사용자 이름을 바꾼다</source>
        <translation>Cambiar el nombre de usuario de un destino</translation>
    </message>
    <message>
        <source>스트림 번호와 새 사용자 이름을(를) 쉼표로: 0,값</source>
        <translation>Número de transmisión y nuevo nombre de usuario separados por coma: 0,valor</translation>
    </message>
    <message>
        <source>녹화 기록에 지금 녹화 시간을 적는다</source>
        <translation>Anotar el tiempo de grabación actual en el registro</translation>
    </message>
    <message>
        <source>함께 적을 메모</source>
        <translation>Nota que se añade</translation>
    </message>
    <message>
        <source>카운트다운에 시간을 더하거나 뺀다</source>
        <translation>Sumar o restar tiempo a una cuenta atrás</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 번호 (0부터)</source>
        <translation>Número del elemento de título que se cambia (desde 0)</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 이름 (예: Headline.Text)</source>
        <translation>Nombre del elemento de título que se cambia (p. ej., Headline.Text)</translation>
    </message>
    <message>
        <source>더하거나 뺄 시간 (초)</source>
        <translation>Tiempo que se suma o resta (s)</translation>
    </message>
    <message>
        <source>카운트다운 시간을 바꾼다</source>
        <translation>Cambiar el tiempo de la cuenta atrás</translation>
    </message>
    <message>
        <source>새 시간 (hh:mm:ss)</source>
        <translation>Nuevo tiempo (hh:mm:ss)</translation>
    </message>
    <message>
        <source>다음 제목 프리셋을 고른다</source>
        <translation>Seleccionar el preajuste de título siguiente</translation>
    </message>
    <message>
        <source>카운트다운을 멈춘다</source>
        <translation>Detener la cuenta atrás</translation>
    </message>
    <message>
        <source>제목 그리기를 멈춘다</source>
        <translation>Pausar el dibujado del título</translation>
    </message>
    <message>
        <source>이전 제목 프리셋을 고른다</source>
        <translation>Seleccionar el preajuste de título anterior</translation>
    </message>
    <message>
        <source>멈춘 제목 그리기를 다시 시작한다</source>
        <translation>Reanudar el dibujado del título pausado</translation>
    </message>
    <message>
        <source>제목 프리셋을 번호로 고른다</source>
        <translation>Seleccionar un preajuste de título por número</translation>
    </message>
    <message>
        <source>프리셋 번호 (0부터)</source>
        <translation>Número del preajuste (desde 0)</translation>
    </message>
    <message>
        <source>제목 요소의 색을 바꾼다</source>
        <translation>Cambiar el color de un elemento de título</translation>
    </message>
    <message>
        <source>색: #RRGGBB 또는 #AARRGGBB</source>
        <translation>Color: #RRGGBB o #AARRGGBB</translation>
    </message>
    <message>
        <source>카운트다운 시간을 정한다</source>
        <translation>Establecer el tiempo de la cuenta atrás</translation>
    </message>
    <message>
        <source>시간 (hh:mm:ss)</source>
        <translation>Tiempo (hh:mm:ss)</translation>
    </message>
    <message>
        <source>제목의 그림을 바꾼다</source>
        <translation>Cambiar la imagen de un título</translation>
    </message>
    <message>
        <source>그림 파일 경로 또는 주소</source>
        <translation>Ruta o dirección del archivo de imagen</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켜거나 끈다</source>
        <translation>Mostrar u ocultar la imagen de un título</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 끈다</source>
        <translation>Ocultar la imagen de un título</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켠다</source>
        <translation>Mostrar la imagen de un título</translation>
    </message>
    <message>
        <source>제목의 글을 바꾼다</source>
        <translation>Cambiar el texto de un título</translation>
    </message>
    <message>
        <source>새 글</source>
        <translation>Nuevo texto</translation>
    </message>
    <message>
        <source>제목 글자의 색을 바꾼다</source>
        <translation>Cambiar el color del texto de un título</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켜거나 끈다</source>
        <translation>Mostrar u ocultar el texto de un título</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 끈다</source>
        <translation>Ocultar el texto de un título</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켠다</source>
        <translation>Mostrar el texto de un título</translation>
    </message>
    <message>
        <source>제목 자막 흐름의 속도를 정한다</source>
        <translation>Establecer la velocidad del texto en movimiento de un título</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>카운트다운을 시작한다</source>
        <translation>Iniciar la cuenta atrás</translation>
    </message>
    <message>
        <source>카운트다운을 멈추고 처음으로 돌린다</source>
        <translation>Detener la cuenta atrás y reiniciarla</translation>
    </message>
    <message>
        <source>카운트다운을 잠시 멈추거나 이어간다</source>
        <translation>Pausar o reanudar la cuenta atrás</translation>
    </message>
    <message>
        <source>제목의 애니메이션을 시작한다</source>
        <translation>Iniciar una animación del título</translation>
    </message>
    <message>
        <source>애니메이션 이름 (TransitionIn, TransitionOut …)</source>
        <translation>Nombre de la animación (TransitionIn, TransitionOut …)</translation>
    </message>
    <message>
        <source>입력을 송출로 바로 올린다</source>
        <translation>Poner una entrada directamente en el programa</translation>
    </message>
    <message>
        <source>새 입력을 더한다</source>
        <translation>Añadir una entrada nueva</translation>
    </message>
    <message>
        <source>종류와 경로를 | 로: Video|C:\clip.mp4</source>
        <translation>Tipo y ruta separados por |: Video|C:\clip.mp4</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 끈다</source>
        <translation>Desactivar la pausa automática al salir del programa</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 켠다</source>
        <translation>Activar la pausa automática al salir del programa</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켜거나 끈다</source>
        <translation>Alternar la reproducción automática desde el primer elemento de la lista</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 끈다</source>
        <translation>Desactivar la reproducción automática desde el primer elemento de la lista</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켠다</source>
        <translation>Activar la reproducción automática desde el primer elemento de la lista</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켜거나 끈다</source>
        <translation>Alternar la reproducción automática del siguiente elemento</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 끈다</source>
        <translation>Desactivar la reproducción automática del siguiente elemento</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켠다</source>
        <translation>Activar la reproducción automática del siguiente elemento</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 끈다</source>
        <translation>Desactivar la reproducción automática al pasar al programa</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 켠다</source>
        <translation>Activar la reproducción automática al pasar al programa</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 끈다</source>
        <translation>Desactivar la reproducción desde el inicio al pasar al programa</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 켠다</source>
        <translation>Activar la reproducción desde el inicio al pasar al programa</translation>
    </message>
    <message>
        <source>입력의 색을 자동으로 맞춘다</source>
        <translation>Ajustar automáticamente el color de la entrada</translation>
    </message>
    <message>
        <source>입력의 색 보정을 처음으로 돌린다</source>
        <translation>Restablecer la corrección de color de la entrada</translation>
    </message>
    <message>
        <source>입력을 가리키는 가상 입력을 만든다</source>
        <translation>Crear una entrada virtual de la entrada</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 끈다</source>
        <translation>Desactivar el desentrelazado de la entrada</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 켠다</source>
        <translation>Activar el desentrelazado de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켜거나 끈다</source>
        <translation>Alternar el efecto 1 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 끈다</source>
        <translation>Desactivar el efecto 1 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켠다</source>
        <translation>Activar el efecto 1 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켜거나 끈다</source>
        <translation>Alternar el efecto 2 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 끈다</source>
        <translation>Desactivar el efecto 2 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켠다</source>
        <translation>Activar el efecto 2 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켜거나 끈다</source>
        <translation>Alternar el efecto 3 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 끈다</source>
        <translation>Desactivar el efecto 3 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켠다</source>
        <translation>Activar el efecto 3 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켜거나 끈다</source>
        <translation>Alternar el efecto 4 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 끈다</source>
        <translation>Desactivar el efecto 4 de la entrada</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켠다</source>
        <translation>Activar el efecto 4 de la entrada</translation>
    </message>
    <message>
        <source>입력의 GO 동작을 실행한다</source>
        <translation>Ejecutar la acción GO de la entrada</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 숨긴다</source>
        <translation>Ocultar la ventana de vista previa de la entrada</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 연다</source>
        <translation>Abrir la ventana de vista previa de la entrada</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 열거나 숨긴다</source>
        <translation>Abrir u ocultar la ventana de vista previa de la entrada</translation>
    </message>
    <message>
        <source>입력의 레이어를 끈다</source>
        <translation>Desactivar una capa de la entrada</translation>
    </message>
    <message>
        <source>레이어 번호 1-10</source>
        <translation>Número de capa 1-10</translation>
    </message>
    <message>
        <source>입력의 레이어를 켠다</source>
        <translation>Activar una capa de la entrada</translation>
    </message>
    <message>
        <source>입력의 레이어를 켜거나 끈다</source>
        <translation>Alternar una capa de la entrada</translation>
    </message>
    <message>
        <source>목록 입력에 파일을 더한다</source>
        <translation>Añadir un archivo a una entrada de lista</translation>
    </message>
    <message>
        <source>파일 경로</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>목록 입력의 항목을 파일로 내보낸다</source>
        <translation>Exportar los elementos de una entrada de lista a un archivo</translation>
    </message>
    <message>
        <source>저장할 파일 이름</source>
        <translation>Nombre del archivo que se guarda</translation>
    </message>
    <message>
        <source>목록 항목을 끈다</source>
        <translation>Desactivar un elemento de la lista</translation>
    </message>
    <message>
        <source>항목 번호 (1부터)</source>
        <translation>Número del elemento (desde 1)</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 끈다</source>
        <translation>Desactivar el elemento resaltado</translation>
    </message>
    <message>
        <source>목록 항목을 켠다</source>
        <translation>Activar un elemento de la lista</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켠다</source>
        <translation>Activar el elemento resaltado</translation>
    </message>
    <message>
        <source>목록 항목을 강조한다</source>
        <translation>Resaltar un elemento de la lista</translation>
    </message>
    <message>
        <source>다음 목록 항목을 강조한다</source>
        <translation>Resaltar el elemento siguiente</translation>
    </message>
    <message>
        <source>이전 목록 항목을 강조한다</source>
        <translation>Resaltar el elemento anterior</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 고른다</source>
        <translation>Seleccionar el elemento resaltado</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켜거나 끈다</source>
        <translation>Alternar el elemento resaltado</translation>
    </message>
    <message>
        <source>목록을 끝까지 재생한 뒤 멈춘다</source>
        <translation>Detenerse tras reproducir la lista hasta el final</translation>
    </message>
    <message>
        <source>목록에서 항목을 지운다</source>
        <translation>Quitar un elemento de la lista</translation>
    </message>
    <message>
        <source>목록의 모든 항목을 지운다</source>
        <translation>Quitar todos los elementos de la lista</translation>
    </message>
    <message>
        <source>목록 편집 창을 열거나 닫는다</source>
        <translation>Abrir o cerrar el editor de lista</translation>
    </message>
    <message>
        <source>목록의 순서를 섞는다</source>
        <translation>Mezclar la lista</translation>
    </message>
    <message>
        <source>라이브 입력을 멈추거나 이어서 재생한다</source>
        <translation>Pausar o reanudar una entrada en directo</translation>
    </message>
    <message>
        <source>반복 재생을 켜거나 끈다</source>
        <translation>Alternar la reproducción en bucle</translation>
    </message>
    <message>
        <source>반복 재생을 끈다</source>
        <translation>Desactivar la reproducción en bucle</translation>
    </message>
    <message>
        <source>반복 재생을 켠다</source>
        <translation>Activar la reproducción en bucle</translation>
    </message>
    <message>
        <source>지금 위치를 시작 지점으로 표시한다</source>
        <translation>Marcar la posición actual como punto de entrada</translation>
    </message>
    <message>
        <source>지금 위치를 끝 지점으로 표시한다</source>
        <translation>Marcar la posición actual como punto de salida</translation>
    </message>
    <message>
        <source>시작·끝 지점을 지운다</source>
        <translation>Borrar los puntos de entrada y salida</translation>
    </message>
    <message>
        <source>시작 지점을 지운다</source>
        <translation>Borrar el punto de entrada</translation>
    </message>
    <message>
        <source>끝 지점을 지운다</source>
        <translation>Borrar el punto de salida</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 끈다</source>
        <translation>Desactivar el volteo horizontal de la entrada</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 켠다</source>
        <translation>Activar el volteo horizontal de la entrada</translation>
    </message>
    <message>
        <source>입력을 다른 자리로 옮긴다</source>
        <translation>Mover la entrada a otra posición</translation>
    </message>
    <message>
        <source>새 자리 번호 (1부터)</source>
        <translation>Nuevo número de posición (desde 1)</translation>
    </message>
    <message>
        <source>입력의 레이어 순서를 바꾼다</source>
        <translation>Cambiar el orden de las capas de la entrada</translation>
    </message>
    <message>
        <source>옮길 레이어와 새 자리를 쉼표로: 1,3</source>
        <translation>Capa que se mueve y nueva posición separadas por coma: 1,3</translation>
    </message>
    <message>
        <source>목록의 다음 항목으로 넘어간다</source>
        <translation>Pasar al elemento siguiente de la lista</translation>
    </message>
    <message>
        <source>사진 입력의 다음 사진으로 넘어간다</source>
        <translation>Pasar a la foto siguiente de una entrada de fotos</translation>
    </message>
    <message>
        <source>재생을 멈춘다</source>
        <translation>Pausar la reproducción</translation>
    </message>
    <message>
        <source>재생한다</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>재생하거나 멈춘다</source>
        <translation>Reproducir o pausar</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올린다</source>
        <translation>Poner una entrada en vista previa</translation>
    </message>
    <message>
        <source>다음 입력을 미리보기에 올린다</source>
        <translation>Poner la entrada siguiente en vista previa</translation>
    </message>
    <message>
        <source>이전 입력을 미리보기에 올린다</source>
        <translation>Poner la entrada anterior en vista previa</translation>
    </message>
    <message>
        <source>목록의 이전 항목으로 돌아간다</source>
        <translation>Volver al elemento anterior de la lista</translation>
    </message>
    <message>
        <source>사진 입력의 이전 사진으로 돌아간다</source>
        <translation>Volver a la foto anterior de una entrada de fotos</translation>
    </message>
    <message>
        <source>입력을 지운다</source>
        <translation>Eliminar una entrada</translation>
    </message>
    <message>
        <source>입력의 위치·잘라내기·효과를 처음으로 돌린다</source>
        <translation>Restablecer la posición, el recorte y los efectos de la entrada</translation>
    </message>
    <message>
        <source>처음부터 다시 재생한다</source>
        <translation>Volver a reproducir desde el principio</translation>
    </message>
    <message>
        <source>영상 지연 입력의 버퍼를 파일로 저장한다</source>
        <translation>Guardar el búfer de una entrada de retardo de vídeo en un archivo</translation>
    </message>
    <message>
        <source>입력 분류 탭을 고른다</source>
        <translation>Seleccionar una pestaña de categoría de entradas</translation>
    </message>
    <message>
        <source>분류 번호 또는 이름</source>
        <translation>Número o nombre de la categoría</translation>
    </message>
    <message>
        <source>목록이나 사진 입력의 항목을 번호로 고른다</source>
        <translation>Seleccionar por número un elemento de una entrada de lista o de fotos</translation>
    </message>
    <message>
        <source>입력의 불투명도를 정한다</source>
        <translation>Establecer la opacidad de la entrada</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>색 보정 게인의 B 값을 정한다</source>
        <translation>Establecer el valor B de la ganancia en la corrección de color</translation>
    </message>
    <message>
        <source>0에서 2</source>
        <translation>0 a 2</translation>
    </message>
    <message>
        <source>색 보정 게인의 G 값을 정한다</source>
        <translation>Establecer el valor G de la ganancia en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 게인의 R 값을 정한다</source>
        <translation>Establecer el valor R de la ganancia en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 게인의 RGB 값을 정한다</source>
        <translation>Establecer el valor RGB de la ganancia en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 게인의 Y 값을 정한다</source>
        <translation>Establecer el valor Y de la ganancia en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 감마의 B 값을 정한다</source>
        <translation>Establecer el valor B de la gamma en la corrección de color</translation>
    </message>
    <message>
        <source>-1에서 1</source>
        <translation>-1 a 1</translation>
    </message>
    <message>
        <source>색 보정 감마의 G 값을 정한다</source>
        <translation>Establecer el valor G de la gamma en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 감마의 R 값을 정한다</source>
        <translation>Establecer el valor R de la gamma en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 감마의 RGB 값을 정한다</source>
        <translation>Establecer el valor RGB de la gamma en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 감마의 Y 값을 정한다</source>
        <translation>Establecer el valor Y de la gamma en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 색조를 정한다</source>
        <translation>Establecer el tono de la corrección de color</translation>
    </message>
    <message>
        <source>-180에서 180</source>
        <translation>-180 a 180</translation>
    </message>
    <message>
        <source>색 보정 리프트의 B 값을 정한다</source>
        <translation>Establecer el valor B del lift en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 리프트의 G 값을 정한다</source>
        <translation>Establecer el valor G del lift en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 리프트의 R 값을 정한다</source>
        <translation>Establecer el valor R del lift en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 리프트의 RGB 값을 정한다</source>
        <translation>Establecer el valor RGB del lift en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 리프트의 Y 값을 정한다</source>
        <translation>Establecer el valor Y del lift en la corrección de color</translation>
    </message>
    <message>
        <source>색 보정 채도를 정한다</source>
        <translation>Establecer la saturación de la corrección de color</translation>
    </message>
    <message>
        <source>입력의 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la entrada</translation>
    </message>
    <message>
        <source>X1,Y1,X2,Y2 (0-1)</source>
        <translation>X1,Y1,X2,Y2 (0-1)</translation>
    </message>
    <message>
        <source>입력의 X1 잘라내기를 정한다</source>
        <translation>Establecer el recorte X1 de la entrada</translation>
    </message>
    <message>
        <source>0-1</source>
        <translation>0-1</translation>
    </message>
    <message>
        <source>입력의 X2 잘라내기를 정한다</source>
        <translation>Establecer el recorte X2 de la entrada</translation>
    </message>
    <message>
        <source>입력의 Y1 잘라내기를 정한다</source>
        <translation>Establecer el recorte Y1 de la entrada</translation>
    </message>
    <message>
        <source>입력의 Y2 잘라내기를 정한다</source>
        <translation>Establecer el recorte Y2 de la entrada</translation>
    </message>
    <message>
        <source>동적 입력 1을 정한다</source>
        <translation>Establecer la entrada dinámica 1</translation>
    </message>
    <message>
        <source>동적 입력 2을 정한다</source>
        <translation>Establecer la entrada dinámica 2</translation>
    </message>
    <message>
        <source>동적 입력 3을 정한다</source>
        <translation>Establecer la entrada dinámica 3</translation>
    </message>
    <message>
        <source>동적 입력 4을 정한다</source>
        <translation>Establecer la entrada dinámica 4</translation>
    </message>
    <message>
        <source>입력 효과 1의 세기를 정한다</source>
        <translation>Establecer la intensidad del efecto 1 de la entrada</translation>
    </message>
    <message>
        <source>세기 0-1</source>
        <translation>Intensidad 0-1</translation>
    </message>
    <message>
        <source>입력 효과 2의 세기를 정한다</source>
        <translation>Establecer la intensidad del efecto 2 de la entrada</translation>
    </message>
    <message>
        <source>입력 효과 3의 세기를 정한다</source>
        <translation>Establecer la intensidad del efecto 3 de la entrada</translation>
    </message>
    <message>
        <source>입력 효과 4의 세기를 정한다</source>
        <translation>Establecer la intensidad del efecto 4 de la entrada</translation>
    </message>
    <message>
        <source>입력의 프레임 지연을 정한다</source>
        <translation>Establecer el retardo en fotogramas de la entrada</translation>
    </message>
    <message>
        <source>지연 프레임 수</source>
        <translation>Número de fotogramas de retardo</translation>
    </message>
    <message>
        <source>입력의 이름을 바꾼다</source>
        <translation>Cambiar el nombre de la entrada</translation>
    </message>
    <message>
        <source>새 이름</source>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>그래픽 입력의 모양을 정한다</source>
        <translation>Establecer el aspecto de una entrada gráfica</translation>
    </message>
    <message>
        <source>그래픽 이름</source>
        <translation>Nombre del gráfico</translation>
    </message>
    <message>
        <source>그래픽 입력의 색 구성을 정한다</source>
        <translation>Establecer el esquema de color de una entrada gráfica</translation>
    </message>
    <message>
        <source>색 구성 이름</source>
        <translation>Nombre del esquema de color</translation>
    </message>
    <message>
        <source>그래픽 입력의 색을 정한다</source>
        <translation>Establecer el color de una entrada gráfica</translation>
    </message>
    <message>
        <source>색: #RRGGBB</source>
        <translation>Color: #RRGGBB</translation>
    </message>
    <message>
        <source>입력의 레이어에 다른 입력을 넣는다</source>
        <translation>Colocar otra entrada en una capa de la entrada</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera</source>
        <translation>Número de capa y entrada separados por coma: 1,Camera</translation>
    </message>
    <message>
        <source>입력의 레이어 10 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 높이를 정한다</source>
        <translation>Establecer la altura de la capa 10</translation>
    </message>
    <message>
        <source>화면 높이에 대한 비율 (1이 전체)</source>
        <translation>Proporción de la altura de la pantalla (1 = completa)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 10</translation>
    </message>
    <message>
        <source>-2에서 2</source>
        <translation>-2 a 2</translation>
    </message>
    <message>
        <source>입력의 레이어 10 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 10</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 10</translation>
    </message>
    <message>
        <source>X,Y,너비,높이 (화소)</source>
        <translation>X,Y,ancho,alto (píxeles)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 10</translation>
    </message>
    <message>
        <source>화면 너비에 대한 비율 (1이 전체)</source>
        <translation>Proporción del ancho de la pantalla (1 = completa)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 10</translation>
    </message>
    <message>
        <source>화소 단위 X 좌표</source>
        <translation>Coordenada X en píxeles</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 10</translation>
    </message>
    <message>
        <source>화소 단위 Y 좌표</source>
        <translation>Coordenada Y en píxeles</translation>
    </message>
    <message>
        <source>입력의 레이어 10 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 10</translation>
    </message>
    <message>
        <source>0-5 (1이 원래 크기)</source>
        <translation>0-5 (1 = tamaño original)</translation>
    </message>
    <message>
        <source>입력의 레이어 1 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 높이를 정한다</source>
        <translation>Establecer la altura de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 1 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 1</translation>
    </message>
    <message>
        <source>입력의 레이어 2 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 높이를 정한다</source>
        <translation>Establecer la altura de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 2 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 2</translation>
    </message>
    <message>
        <source>입력의 레이어 3 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 높이를 정한다</source>
        <translation>Establecer la altura de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 3 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 3</translation>
    </message>
    <message>
        <source>입력의 레이어 4 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 높이를 정한다</source>
        <translation>Establecer la altura de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 4 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 4</translation>
    </message>
    <message>
        <source>입력의 레이어 5 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 높이를 정한다</source>
        <translation>Establecer la altura de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 5 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 5</translation>
    </message>
    <message>
        <source>입력의 레이어 6 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 높이를 정한다</source>
        <translation>Establecer la altura de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 6 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 6</translation>
    </message>
    <message>
        <source>입력의 레이어 7 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 높이를 정한다</source>
        <translation>Establecer la altura de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 7 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 7</translation>
    </message>
    <message>
        <source>입력의 레이어 8 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 높이를 정한다</source>
        <translation>Establecer la altura de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 8 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 8</translation>
    </message>
    <message>
        <source>입력의 레이어 9 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 높이를 정한다</source>
        <translation>Establecer la altura de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 너비를 정한다</source>
        <translation>Establecer el ancho de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어 9 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa 9</translation>
    </message>
    <message>
        <source>입력의 레이어를 움직이며 바꾼다</source>
        <translation>Cambiar una capa de la entrada con movimiento</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera,D</source>
        <translation>Número de capa y entrada separados por coma: 1,Camera,D</translation>
    </message>
    <message>
        <source>동적 레이어에 입력을 넣는다</source>
        <translation>Colocar una entrada en la capa dinámica</translation>
    </message>
    <message>
        <source>넣을 입력</source>
        <translation>Entrada que se coloca</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 잘라내기를 한 번에 정한다</source>
        <translation>Establecer a la vez el recorte de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte izquierdo de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 오른쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte derecho de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte superior de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 아래쪽 잘라내기를 정한다</source>
        <translation>Establecer el recorte inferior de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 높이를 정한다</source>
        <translation>Establecer la altura de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위치와 크기를 한 번에 정한다</source>
        <translation>Establecer a la vez la posición y el tamaño de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 너비를 정한다</source>
        <translation>Establecer el ancho de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 위치를 정한다</source>
        <translation>Establecer la posición izquierda de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 위치를 정한다</source>
        <translation>Establecer la posición superior de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la capa dinámica</translation>
    </message>
    <message>
        <source>입력의 가로 위치를 정한다</source>
        <translation>Establecer la posición horizontal de la entrada</translation>
    </message>
    <message>
        <source>입력의 세로 위치를 정한다</source>
        <translation>Establecer la posición vertical de la entrada</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과를 정한다</source>
        <translation>Establecer el efecto de transición de una entrada de fotos</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Nombre del efecto</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과 시간을 정한다</source>
        <translation>Establecer la duración de la transición de una entrada de fotos</translation>
    </message>
    <message>
        <source>사진 입력이 다음 사진으로 넘어가는 간격을 정한다</source>
        <translation>Establecer el intervalo hasta la foto siguiente de una entrada de fotos</translation>
    </message>
    <message>
        <source>간격 (초)</source>
        <translation>Intervalo (s)</translation>
    </message>
    <message>
        <source>재생 위치를 옮긴다</source>
        <translation>Mover la posición de reproducción</translation>
    </message>
    <message>
        <source>위치 (밀리초)</source>
        <translation>Posición (ms)</translation>
    </message>
    <message>
        <source>재생 속도를 정한다</source>
        <translation>Establecer la velocidad de reproducción</translation>
    </message>
    <message>
        <source>배속 (1이 보통)</source>
        <translation>Factor de velocidad (1 = normal)</translation>
    </message>
    <message>
        <source>느린 재생 속도를 정한다</source>
        <translation>Establecer la velocidad de cámara lenta</translation>
    </message>
    <message>
        <source>배속 0.1-1</source>
        <translation>Factor de velocidad 0,1-1</translation>
    </message>
    <message>
        <source>입력의 확대 배율을 정한다</source>
        <translation>Establecer el zoom de la entrada</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 끈다</source>
        <translation>Desactivar el enfoque de la entrada</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 켠다</source>
        <translation>Activar el enfoque de la entrada</translation>
    </message>
    <message>
        <source>입력의 두 레이어를 움직이며 맞바꾼다</source>
        <translation>Intercambiar dos capas de la entrada con movimiento</translation>
    </message>
    <message>
        <source>맞바꿀 레이어 번호를 쉼표로: 1,2,D</source>
        <translation>Números de las capas que se intercambian separados por coma: 1,2,D</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 소리를 정한다</source>
        <translation>Establecer el sonido enviado a la videollamada</translation>
    </message>
    <message>
        <source>소리 원본 (Master, BusA …)</source>
        <translation>Fuente de sonido (Master, BusA …)</translation>
    </message>
    <message>
        <source>영상 통화에 연결한다</source>
        <translation>Conectar la videollamada</translation>
    </message>
    <message>
        <source>영상 통화에 다시 연결한다</source>
        <translation>Volver a conectar la videollamada</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 화면을 정한다</source>
        <translation>Establecer la imagen enviada a la videollamada</translation>
    </message>
    <message>
        <source>화면 원본 (Output, Preview …)</source>
        <translation>Fuente de imagen (Output, Preview …)</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작한다</source>
        <translation>Iniciar la grabación de una entrada de retardo de vídeo</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작하거나 멈춘다</source>
        <translation>Iniciar o detener la grabación de una entrada de retardo de vídeo</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 멈춘다</source>
        <translation>Detener la grabación de una entrada de retardo de vídeo</translation>
    </message>
    <message>
        <source>입력의 재생이 끝날 때까지 기다린다</source>
        <translation>Esperar a que termine la reproducción de la entrada</translation>
    </message>
    <message>
        <source>화상 회의에 들어간다</source>
        <translation>Unirse a la videoconferencia</translation>
    </message>
    <message>
        <source>회의 번호와 암호를 쉼표로</source>
        <translation>Número de reunión y contraseña separados por coma</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 끈다</source>
        <translation>Silenciarme en la videoconferencia</translation>
    </message>
    <message>
        <source>화상 회의 참가자를 이름으로 고른다</source>
        <translation>Seleccionar un participante de la videoconferencia por nombre</translation>
    </message>
    <message>
        <source>참가자 이름</source>
        <translation>Nombre del participante</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 켠다</source>
        <translation>Activar mi sonido en la videoconferencia</translation>
    </message>
    <message>
        <source>멀티뷰 레이어의 순서를 바꾼다</source>
        <translation>Cambiar el orden de las capas de multivista</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켜거나 끈다</source>
        <translation>Alternar una capa de multivista de la entrada</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 끈다</source>
        <translation>Desactivar una capa de multivista de la entrada</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켠다</source>
        <translation>Activar una capa de multivista de la entrada</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 1</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 1</translation>
    </message>
    <message>
        <source>오버레이 1에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 1</translation>
    </message>
    <message>
        <source>오버레이 1을 전환 없이 끈다</source>
        <translation>Apagar la superposición 1 sin transición</translation>
    </message>
    <message>
        <source>오버레이 1에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 1</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 1 a pantalla completa</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 2</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 2</translation>
    </message>
    <message>
        <source>오버레이 2에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 2</translation>
    </message>
    <message>
        <source>오버레이 2을 전환 없이 끈다</source>
        <translation>Apagar la superposición 2 sin transición</translation>
    </message>
    <message>
        <source>오버레이 2에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 2</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 2 a pantalla completa</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 3</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 3</translation>
    </message>
    <message>
        <source>오버레이 3에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 3</translation>
    </message>
    <message>
        <source>오버레이 3을 전환 없이 끈다</source>
        <translation>Apagar la superposición 3 sin transición</translation>
    </message>
    <message>
        <source>오버레이 3에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 3</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 3 a pantalla completa</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 4</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 4</translation>
    </message>
    <message>
        <source>오버레이 4에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 4</translation>
    </message>
    <message>
        <source>오버레이 4을 전환 없이 끈다</source>
        <translation>Apagar la superposición 4 sin transición</translation>
    </message>
    <message>
        <source>오버레이 4에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 4</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 4 a pantalla completa</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 5</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 5</translation>
    </message>
    <message>
        <source>오버레이 5에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 5</translation>
    </message>
    <message>
        <source>오버레이 5을 전환 없이 끈다</source>
        <translation>Apagar la superposición 5 sin transición</translation>
    </message>
    <message>
        <source>오버레이 5에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 5</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 5 a pantalla completa</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 6</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 6</translation>
    </message>
    <message>
        <source>오버레이 6에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 6</translation>
    </message>
    <message>
        <source>오버레이 6을 전환 없이 끈다</source>
        <translation>Apagar la superposición 6 sin transición</translation>
    </message>
    <message>
        <source>오버레이 6에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 6</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 6 a pantalla completa</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 7</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 7</translation>
    </message>
    <message>
        <source>오버레이 7에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 7</translation>
    </message>
    <message>
        <source>오버레이 7을 전환 없이 끈다</source>
        <translation>Apagar la superposición 7 sin transición</translation>
    </message>
    <message>
        <source>오버레이 7에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 7</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 7 a pantalla completa</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada en la superposición 8</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올린다</source>
        <translation>Mostrar la entrada en la superposición 8</translation>
    </message>
    <message>
        <source>오버레이 8에 마지막 입력을 다시 올린다</source>
        <translation>Volver a mostrar la última entrada en la superposición 8</translation>
    </message>
    <message>
        <source>오버레이 8을 전환 없이 끈다</source>
        <translation>Apagar la superposición 8 sin transición</translation>
    </message>
    <message>
        <source>오버레이 8에서 입력을 내린다</source>
        <translation>Quitar la entrada de la superposición 8</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 전체 화면으로 키운다</source>
        <translation>Ampliar la entrada de la superposición 8 a pantalla completa</translation>
    </message>
    <message>
        <source>모든 오버레이를 끈다</source>
        <translation>Apagar todas las superposiciones</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 1 en la vista previa</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 2 en la vista previa</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 3 en la vista previa</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 4 en la vista previa</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 5 en la vista previa</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 6 en la vista previa</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 7 en la vista previa</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Mostrar u ocultar la entrada de la superposición 8 en la vista previa</translation>
    </message>
    <message>
        <source>멀티뷰 레이어에 입력을 넣는다</source>
        <translation>Colocar una entrada en una capa de multivista</translation>
    </message>
    <message>
        <source>재생 목록의 다음 항목으로 넘어간다</source>
        <translation>Pasar al elemento siguiente de la lista de reproducción</translation>
    </message>
    <message>
        <source>재생 목록의 이전 항목으로 돌아간다</source>
        <translation>Volver al elemento anterior de la lista de reproducción</translation>
    </message>
    <message>
        <source>재생 목록을 고른다</source>
        <translation>Seleccionar una lista de reproducción</translation>
    </message>
    <message>
        <source>재생 목록 이름</source>
        <translation>Nombre de la lista de reproducción</translation>
    </message>
    <message>
        <source>재생 목록을 시작한다</source>
        <translation>Iniciar la lista de reproducción</translation>
    </message>
    <message>
        <source>재생 목록을 멈춘다</source>
        <translation>Detener la lista de reproducción</translation>
    </message>
    <message>
        <source>스크립트를 실행한다</source>
        <translation>Ejecutar un script</translation>
    </message>
    <message>
        <source>스크립트 이름</source>
        <translation>Nombre del script</translation>
    </message>
    <message>
        <source>주어진 스크립트 코드를 실행한다</source>
        <translation>Ejecutar el código de script indicado</translation>
    </message>
    <message>
        <source>실행할 코드</source>
        <translation>Código que se ejecuta</translation>
    </message>
    <message>
        <source>스크립트를 멈춘다</source>
        <translation>Detener un script</translation>
    </message>
    <message>
        <source>모든 스크립트를 멈춘다</source>
        <translation>Detener todos los scripts</translation>
    </message>
    <message>
        <source>코드로 실행한 스크립트를 멈춘다</source>
        <translation>Detener los scripts ejecutados desde código</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 1</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 2</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 3</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 4</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 5</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 6</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 7</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 8</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 9</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 10</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 11</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 12</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 13</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 14</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 15</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición A a la cámara 16</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Añadir texto a la descripción del último evento</translation>
    </message>
    <message>
        <source>리플레이 채널: A, B 또는 생략 (선택된 채널)</source>
        <translation>Canal de repetición: A, B u omitido (canal seleccionado)</translation>
    </message>
    <message>
        <source>붙일 글</source>
        <translation>Texto que se añade</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Añadir texto a una descripción de cámara del último evento</translation>
    </message>
    <message>
        <source>카메라 번호와 글을 쉼표로</source>
        <translation>Número de cámara y texto separados por coma</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Añadir texto a la descripción del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Añadir texto a una descripción de cámara del evento seleccionado</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 1</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 2</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 3</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 4</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 5</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 6</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 7</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 8</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 9</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 10</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 11</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 12</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 13</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 14</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 15</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición B a la cámara 16</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 1</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 2</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 3</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 4</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 5</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 6</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 7</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 8</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 9</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 10</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 11</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 12</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 13</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 14</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 15</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición seleccionado a la cámara 16</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 1</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 2</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 3</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 4</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 5</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 6</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 7</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 8</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 9</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 10</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 11</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 12</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 13</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 14</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 15</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición C a la cámara 16</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 바꾼다</source>
        <translation>Invertir la dirección de reproducción de la repetición</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 조금씩 바꾼다</source>
        <translation>Ajustar poco a poco la velocidad de la repetición</translation>
    </message>
    <message>
        <source>바꿀 양 (-1에서 1)</source>
        <translation>Cantidad de cambio (-1 a 1)</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록에 복사한다</source>
        <translation>Copiar el último evento a otra lista</translation>
    </message>
    <message>
        <source>대상 목록 번호</source>
        <translation>Número de la lista de destino</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록에 복사한다</source>
        <translation>Copiar el evento seleccionado a otra lista</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 1</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 2</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 3</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 4</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 5</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 6</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 7</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 8</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 9</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 10</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 11</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 12</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 13</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 14</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 15</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Cambiar el canal de repetición D a la cámara 16</translation>
    </message>
    <message>
        <source>마지막 이벤트를 지운다</source>
        <translation>Eliminar el último evento</translation>
    </message>
    <message>
        <source>선택된 이벤트를 지운다</source>
        <translation>Eliminar el evento seleccionado</translation>
    </message>
    <message>
        <source>마지막 이벤트를 복제한다</source>
        <translation>Duplicar el último evento</translation>
    </message>
    <message>
        <source>선택된 이벤트를 복제한다</source>
        <translation>Duplicar el evento seleccionado</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 파일로 내보낸다</source>
        <translation>Exportar todos los eventos de la lista a archivos</translation>
    </message>
    <message>
        <source>마지막 이벤트를 파일로 내보낸다</source>
        <translation>Exportar el último evento a un archivo</translation>
    </message>
    <message>
        <source>선택된 이벤트를 파일로 내보낸다</source>
        <translation>Exportar el evento seleccionado a un archivo</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 뒤로 돌린다</source>
        <translation>Rebobinar rápido la repetición</translation>
    </message>
    <message>
        <source>배속</source>
        <translation>Factor de velocidad</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 앞으로 돌린다</source>
        <translation>Avanzar rápido la repetición</translation>
    </message>
    <message>
        <source>리플레이를 프레임 단위로 건너뛴다</source>
        <translation>Avanzar la repetición por fotogramas</translation>
    </message>
    <message>
        <source>건너뛸 프레임 수 (음수면 뒤로)</source>
        <translation>Número de fotogramas (negativo: hacia atrás)</translation>
    </message>
    <message>
        <source>가속하며 빠르게 프레임을 건너뛴다</source>
        <translation>Avanzar fotogramas acelerando rápido</translation>
    </message>
    <message>
        <source>가속하며 보통으로 프레임을 건너뛴다</source>
        <translation>Avanzar fotogramas acelerando normalmente</translation>
    </message>
    <message>
        <source>가속하며 느리게 프레임을 건너뛴다</source>
        <translation>Avanzar fotogramas acelerando lentamente</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 끈다</source>
        <translation>Desactivar el avance rápido por fotogramas</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 켠다</source>
        <translation>Activar el avance rápido por fotogramas</translation>
    </message>
    <message>
        <source>리플레이를 지금 녹화 중인 자리로 옮긴다</source>
        <translation>Llevar la repetición al punto que se está grabando</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점으로 옮긴다</source>
        <translation>Ir al punto de entrada del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점으로 옮긴다</source>
        <translation>Ir al punto de salida del evento seleccionado</translation>
    </message>
    <message>
        <source>마지막 이벤트에서 카메라를 뺀다</source>
        <translation>Quitar una cámara del último evento</translation>
    </message>
    <message>
        <source>카메라 번호</source>
        <translation>Número de cámara</translation>
    </message>
    <message>
        <source>마지막 이벤트에 카메라를 넣는다</source>
        <translation>Añadir una cámara al último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Hacer que el último evento use una sola cámara</translation>
    </message>
    <message>
        <source>리플레이를 라이브 자리로 옮긴다</source>
        <translation>Llevar la repetición al directo</translation>
    </message>
    <message>
        <source>리플레이를 라이브와 녹화본 사이에서 바꾼다</source>
        <translation>Cambiar la repetición entre directo y grabación</translation>
    </message>
    <message>
        <source>표시 중인 시작 지점을 취소한다</source>
        <translation>Cancelar el punto de entrada marcado</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marcar la posición actual como inicio del evento</translation>
    </message>
    <message>
        <source>라이브 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marcar la posición en directo como inicio del evento</translation>
    </message>
    <message>
        <source>지금 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marcar como evento el tiempo anterior a la posición actual</translation>
    </message>
    <message>
        <source>이벤트 길이 (초)</source>
        <translation>Duración del evento (s)</translation>
    </message>
    <message>
        <source>라이브 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marcar como evento el tiempo anterior al directo</translation>
    </message>
    <message>
        <source>라이브 자리부터 앞으로의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marcar como evento el tiempo a partir del directo</translation>
    </message>
    <message>
        <source>녹화본 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Marcar como evento el tiempo anterior a la posición grabada</translation>
    </message>
    <message>
        <source>녹화본 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marcar la posición grabada como inicio del evento</translation>
    </message>
    <message>
        <source>녹화본의 지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Marcar la posición actual de la grabación como inicio del evento</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 끝 지점으로 표시해 이벤트를 만든다</source>
        <translation>Marcar la posición actual como salida y crear el evento</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Mover el último evento a otra lista</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Mover el evento seleccionado a otra lista</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 아래로 옮긴다</source>
        <translation>Bajar el evento seleccionado en la lista</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 위로 옮긴다</source>
        <translation>Subir el evento seleccionado en la lista</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 옮긴다</source>
        <translation>Mover el punto de entrada del evento seleccionado</translation>
    </message>
    <message>
        <source>옮길 프레임 수</source>
        <translation>Número de fotogramas que se desplaza</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 옮긴다</source>
        <translation>Mover el punto de salida del evento seleccionado</translation>
    </message>
    <message>
        <source>리플레이 재생을 멈춘다</source>
        <translation>Pausar la reproducción de la repetición</translation>
    </message>
    <message>
        <source>리플레이를 재생한다</source>
        <translation>Reproducir la repetición</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 차례로 재생한다</source>
        <translation>Reproducir en orden todos los eventos de la lista</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Reproducir todos los eventos de la lista y pasar al programa</translation>
    </message>
    <message>
        <source>리플레이를 뒤로 재생한다</source>
        <translation>Reproducir la repetición hacia atrás</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생한다</source>
        <translation>Reproducir un evento por número</translation>
    </message>
    <message>
        <source>이벤트 번호</source>
        <translation>Número de evento</translation>
    </message>
    <message>
        <source>이벤트 번호들을 차례로 재생한다</source>
        <translation>Reproducir en orden los eventos indicados</translation>
    </message>
    <message>
        <source>이벤트 번호를 쉼표로</source>
        <translation>Números de evento separados por comas</translation>
    </message>
    <message>
        <source>이벤트 번호들을 재생하며 송출로 전환한다</source>
        <translation>Reproducir los eventos indicados y pasar al programa</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생하며 송출로 전환한다</source>
        <translation>Reproducir un evento por número y pasar al programa</translation>
    </message>
    <message>
        <source>리플레이를 앞으로 재생한다</source>
        <translation>Reproducir la repetición hacia delante</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생한다</source>
        <translation>Reproducir el último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Reproducir el último evento y pasar al programa</translation>
    </message>
    <message>
        <source>다음 이벤트를 재생한다</source>
        <translation>Reproducir el evento siguiente</translation>
    </message>
    <message>
        <source>리플레이를 재생하거나 멈춘다</source>
        <translation>Reproducir o pausar la repetición</translation>
    </message>
    <message>
        <source>이전 이벤트를 재생한다</source>
        <translation>Reproducir el evento anterior</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생한다</source>
        <translation>Reproducir el evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Reproducir el evento seleccionado y pasar al programa</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 끈다</source>
        <translation>Desactivar la vista cuádruple de la repetición</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켠다</source>
        <translation>Activar la vista cuádruple de la repetición</translation>
    </message>
    <message>
        <source>리플레이를 녹화본 자리로 옮긴다</source>
        <translation>Llevar la repetición a la posición grabada</translation>
    </message>
    <message>
        <source>선택된 이벤트 안에서 재생 위치를 옮긴다</source>
        <translation>Mover la posición de reproducción dentro del evento seleccionado</translation>
    </message>
    <message>
        <source>옮길 양 (-1에서 1)</source>
        <translation>Cantidad de desplazamiento (-1 a 1)</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 선택한다</source>
        <translation>Seleccionar todos los eventos de la lista</translation>
    </message>
    <message>
        <source>리플레이 채널 A를 고른다</source>
        <translation>Seleccionar el canal de repetición A</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 함께 고른다</source>
        <translation>Seleccionar juntos los canales de repetición A y B</translation>
    </message>
    <message>
        <source>리플레이 채널 B를 고른다</source>
        <translation>Seleccionar el canal de repetición B</translation>
    </message>
    <message>
        <source>선택된 이벤트에서 카메라를 뺀다</source>
        <translation>Quitar una cámara del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트에 카메라를 넣는다</source>
        <translation>Añadir una cámara al evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Hacer que el evento seleccionado use una sola cámara</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 1을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 1</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 2을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 2</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 3을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 3</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 4을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 4</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 5을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 5</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 6을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 6</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 7을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 7</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 8을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 8</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 9을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 9</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 10을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 10</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 11을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 11</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 12을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 12</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 13을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 13</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 14을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 14</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 15을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 15</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 16을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 16</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 17을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 17</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 18을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 18</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 19을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 19</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 20을 고른다</source>
        <translation>Seleccionar la lista de eventos de repetición 20</translation>
    </message>
    <message>
        <source>이벤트를 번호로 선택한다</source>
        <translation>Seleccionar un evento por número</translation>
    </message>
    <message>
        <source>첫 이벤트를 선택한다</source>
        <translation>Seleccionar el primer evento</translation>
    </message>
    <message>
        <source>마지막 이벤트를 선택한다</source>
        <translation>Seleccionar el último evento</translation>
    </message>
    <message>
        <source>다음 이벤트를 선택한다</source>
        <translation>Seleccionar el evento siguiente</translation>
    </message>
    <message>
        <source>이전 이벤트를 선택한다</source>
        <translation>Seleccionar el evento anterior</translation>
    </message>
    <message>
        <source>리플레이 소리를 낼 카메라를 정한다</source>
        <translation>Establecer la cámara que aporta el sonido de la repetición</translation>
    </message>
    <message>
        <source>카메라 번호 또는 None</source>
        <translation>Número de cámara o None</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간으로 맞춘다</source>
        <translation>Sincronizar el canal B con el tiempo del canal A</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간과 카메라로 맞춘다</source>
        <translation>Sincronizar el canal B con el tiempo y la cámara del canal A</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간으로 맞춘다</source>
        <translation>Sincronizar el canal A con el tiempo del canal B</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간과 카메라로 맞춘다</source>
        <translation>Sincronizar el canal A con el tiempo y la cámara del canal B</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 뒤로 정한다</source>
        <translation>Establecer la reproducción de la repetición hacia atrás</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 앞으로 정한다</source>
        <translation>Establecer la reproducción de la repetición hacia delante</translation>
    </message>
    <message>
        <source>이벤트의 카메라를 번호로 정한다</source>
        <translation>Establecer por número las cámaras de un evento</translation>
    </message>
    <message>
        <source>이벤트 번호와 카메라 번호들을 쉼표로</source>
        <translation>Número de evento y números de cámara separados por comas</translation>
    </message>
    <message>
        <source>이벤트의 카메라 설명 글을 번호로 정한다</source>
        <translation>Establecer por número la descripción de cámara de un evento</translation>
    </message>
    <message>
        <source>이벤트 번호, 카메라 번호와 글을 쉼표로</source>
        <translation>Número de evento, número de cámara y texto separados por comas</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글을 정한다</source>
        <translation>Establecer la descripción del último evento</translation>
    </message>
    <message>
        <source>설명 글</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Establecer una descripción de cámara del último evento</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글을 정한다</source>
        <translation>Establecer la descripción del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Establecer una descripción de cámara del evento seleccionado</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 정한다</source>
        <translation>Establecer la velocidad de la repetición</translation>
    </message>
    <message>
        <source>배속 0-2</source>
        <translation>Factor de velocidad 0-2</translation>
    </message>
    <message>
        <source>리플레이를 시각으로 옮긴다</source>
        <translation>Llevar la repetición a una hora</translation>
    </message>
    <message>
        <source>시각 (hh:mm:ss)</source>
        <translation>Hora (hh:mm:ss)</translation>
    </message>
    <message>
        <source>리플레이 창을 보이거나 숨긴다</source>
        <translation>Mostrar u ocultar la ventana de repetición</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작한다</source>
        <translation>Iniciar la grabación de repetición</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작하거나 멈춘다</source>
        <translation>Iniciar o detener la grabación de repetición</translation>
    </message>
    <message>
        <source>이벤트 재생을 멈춘다</source>
        <translation>Detener la reproducción del evento</translation>
    </message>
    <message>
        <source>리플레이 녹화를 멈춘다</source>
        <translation>Detener la grabación de repetición</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 맞바꾼다</source>
        <translation>Intercambiar los canales de repetición A y B</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 1 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 2 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 3 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 4 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 5 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 6 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 7 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 8 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 9 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 10 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 11 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 12 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 13 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 14 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 15 del último evento</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 16 del último evento</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켜거나 끈다</source>
        <translation>Alternar la vista cuádruple de la repetición</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 1 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 2 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 3 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 4 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 5 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 6 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 7 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 8 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 9 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 10 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 11 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 12 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 13 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 14 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 15 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Añadir o quitar la cámara 16 del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 지금 자리로 바꾼다</source>
        <translation>Poner el punto de entrada del evento seleccionado en la posición actual</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 지금 자리로 바꾼다</source>
        <translation>Poner el punto de salida del evento seleccionado en la posición actual</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 지금 속도로 바꾼다</source>
        <translation>Poner la velocidad del evento seleccionado en la velocidad actual</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 기본값으로 되돌린다</source>
        <translation>Restablecer la velocidad predeterminada del evento seleccionado</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 주어진 값으로 바꾼다</source>
        <translation>Poner la velocidad del evento seleccionado en el valor indicado</translation>
    </message>
    <message>
        <source>NDI 원본에 명령을 보낸다</source>
        <translation>Enviar un comando a una fuente NDI</translation>
    </message>
    <message>
        <source>보낼 명령 글</source>
        <translation>Texto del comando que se envía</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 목록 번호로 고른다</source>
        <translation>Seleccionar la fuente de una entrada NDI por número de lista</translation>
    </message>
    <message>
        <source>원본 번호 (0부터)</source>
        <translation>Número de fuente (desde 0)</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 이름으로 고른다</source>
        <translation>Seleccionar la fuente de una entrada NDI por nombre</translation>
    </message>
    <message>
        <source>원본 이름</source>
        <translation>Nombre de la fuente</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 시작한다</source>
        <translation>Iniciar la grabación de una fuente NDI</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 멈춘다</source>
        <translation>Detener la grabación de una fuente NDI</translation>
    </message>
    <message>
        <source>NDI 입력의 소리 받기를 정한다</source>
        <translation>Establecer la recepción de sonido de una entrada NDI</translation>
    </message>
    <message>
        <source>True 또는 False</source>
        <translation>True o False</translation>
    </message>
    <message>
        <source>NDI 입력을 소리만 받게 정한다</source>
        <translation>Establecer que una entrada NDI reciba solo sonido</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 대역폭 받기를 정한다</source>
        <translation>Establecer la recepción de bajo ancho de banda de una entrada NDI</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 지연 받기를 정한다</source>
        <translation>Establecer la recepción de baja latencia de una entrada NDI</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 끈다</source>
        <translation>Desactivar la recepción en calidad de vista previa de una entrada OMT</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 켠다</source>
        <translation>Activar la recepción en calidad de vista previa de una entrada OMT</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 목록 번호로 고른다</source>
        <translation>Seleccionar la fuente de una entrada OMT por número de lista</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 이름으로 고른다</source>
        <translation>Seleccionar la fuente de una entrada OMT por nombre</translation>
    </message>
    <message>
        <source>PTZ 카메라의 지금 자리로 가상 입력을 만든다</source>
        <translation>Crear una entrada virtual en la posición actual de la cámara PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라의 자동 초점을 켠다</source>
        <translation>Activar el enfoque automático de la cámara PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 멀리 옮긴다</source>
        <translation>Enfocar la cámara PTZ hacia lejos</translation>
    </message>
    <message>
        <source>속도 0-1</source>
        <translation>Velocidad 0-1</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 손으로 맞추게 한다</source>
        <translation>Pasar la cámara PTZ a enfoque manual</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 가까이 옮긴다</source>
        <translation>Enfocar la cámara PTZ hacia cerca</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점 옮기기를 멈춘다</source>
        <translation>Detener el movimiento de enfoque de la cámara PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 처음 자리로 돌린다</source>
        <translation>Devolver la cámara PTZ a su posición inicial</translation>
    </message>
    <message>
        <source>PTZ 카메라를 아래로 움직인다</source>
        <translation>Mover la cámara PTZ hacia abajo</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 아래로 움직인다</source>
        <translation>Mover la cámara PTZ abajo a la izquierda</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 아래로 움직인다</source>
        <translation>Mover la cámara PTZ abajo a la derecha</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽으로 움직인다</source>
        <translation>Mover la cámara PTZ a la izquierda</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽으로 움직인다</source>
        <translation>Mover la cámara PTZ a la derecha</translation>
    </message>
    <message>
        <source>PTZ 카메라의 움직임을 멈춘다</source>
        <translation>Detener el movimiento de la cámara PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 가상 입력의 자리로 옮긴다</source>
        <translation>Llevar la cámara PTZ a la posición de una entrada virtual</translation>
    </message>
    <message>
        <source>PTZ 카메라를 번호로 고른 가상 입력의 자리로 옮긴다</source>
        <translation>Llevar la cámara PTZ a la posición de una entrada virtual elegida por número</translation>
    </message>
    <message>
        <source>가상 입력 번호 (1부터)</source>
        <translation>Número de la entrada virtual (desde 1)</translation>
    </message>
    <message>
        <source>PTZ 카메라를 위로 움직인다</source>
        <translation>Mover la cámara PTZ hacia arriba</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 위로 움직인다</source>
        <translation>Mover la cámara PTZ arriba a la izquierda</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 위로 움직인다</source>
        <translation>Mover la cámara PTZ arriba a la derecha</translation>
    </message>
    <message>
        <source>가상 입력의 자리를 PTZ 카메라의 지금 자리로 바꾼다</source>
        <translation>Actualizar la posición de una entrada virtual a la actual de la cámara PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 확대한다</source>
        <translation>Acercar el zoom de la cámara PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라를 축소한다</source>
        <translation>Alejar el zoom de la cámara PTZ</translation>
    </message>
    <message>
        <source>PTZ 카메라의 확대·축소를 멈춘다</source>
        <translation>Detener el zoom de la cámara PTZ</translation>
    </message>
    <message>
        <source>마지막으로 연 프리셋을 다시 연다</source>
        <translation>Volver a abrir el último preajuste abierto</translation>
    </message>
    <message>
        <source>프리셋 파일을 연다</source>
        <translation>Abrir un archivo de preajuste</translation>
    </message>
    <message>
        <source>프리셋 파일 경로</source>
        <translation>Ruta del archivo de preajuste</translation>
    </message>
    <message>
        <source>지금 제작을 프리셋 파일로 저장한다</source>
        <translation>Guardar la producción actual como archivo de preajuste</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 끈다</source>
        <translation>Desactivar el avance automático de filas de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본과 표 이름</source>
        <translation>Fuente de datos y nombre de la tabla</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켠다</source>
        <translation>Activar el avance automático de filas de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켜거나 끈다</source>
        <translation>Alternar el avance automático de filas de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본의 다음 줄로 넘어간다</source>
        <translation>Pasar a la fila siguiente de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 멈춘다</source>
        <translation>Detener la lectura de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본 이름</source>
        <translation>Nombre de la fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작한다</source>
        <translation>Iniciar la lectura de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작하거나 멈춘다</source>
        <translation>Iniciar o detener la lectura de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본의 이전 줄로 돌아간다</source>
        <translation>Volver a la fila anterior de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본의 줄을 번호로 고른다</source>
        <translation>Seleccionar por número una fila de una fuente de datos</translation>
    </message>
    <message>
        <source>데이터 원본, 표 이름과 줄 번호</source>
        <translation>Fuente de datos, nombre de la tabla y número de fila</translation>
    </message>
    <message>
        <source>웹 입력의 이전 페이지로 돌아간다</source>
        <translation>Volver a la página anterior de una entrada web</translation>
    </message>
    <message>
        <source>웹 입력의 다음 페이지로 간다</source>
        <translation>Ir a la página siguiente de una entrada web</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보내지 않는다</source>
        <translation>Dejar de enviar el teclado a una entrada web</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보낸다</source>
        <translation>Enviar el teclado a una entrada web</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보내지 않는다</source>
        <translation>Dejar de enviar el ratón a una entrada web</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보낸다</source>
        <translation>Enviar el ratón a una entrada web</translation>
    </message>
    <message>
        <source>웹 입력의 주소를 바꾼다</source>
        <translation>Cambiar la dirección de una entrada web</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>Nueva dirección</translation>
    </message>
    <message>
        <source>웹 입력을 다시 읽는다</source>
        <translation>Recargar una entrada web</translation>
    </message>
    <message>
        <source>다음 댓글로 넘어간다</source>
        <translation>Pasar al comentario siguiente</translation>
    </message>
    <message>
        <source>이전 댓글로 돌아간다</source>
        <translation>Volver al comentario anterior</translation>
    </message>
    <message>
        <source>댓글을 화면에 띄운다</source>
        <translation>Mostrar un comentario en pantalla</translation>
    </message>
    <message>
        <source>띄운 댓글을 내린다</source>
        <translation>Quitar el comentario mostrado</translation>
    </message>
    <message>
        <source>지금 댓글을 건너뛴다</source>
        <translation>Saltar el comentario actual</translation>
    </message>
    <message>
        <source>댓글을 목록에서 숨긴다</source>
        <translation>Ocultar un comentario de la lista</translation>
    </message>
    <message>
        <source>댓글 번호</source>
        <translation>Número del comentario</translation>
    </message>
    <message>
        <source>숨긴 댓글을 다시 보인다</source>
        <translation>Volver a mostrar un comentario oculto</translation>
    </message>
    <message>
        <source>댓글 거르기 낱말을 정한다</source>
        <translation>Establecer las palabras de filtro de comentarios</translation>
    </message>
    <message>
        <source>거를 낱말</source>
        <translation>Palabras que se filtran</translation>
    </message>
    <message>
        <source>댓글 표시 설정을 바꾼다</source>
        <translation>Cambiar los ajustes de visualización de comentarios</translation>
    </message>
    <message>
        <source>설정 이름과 값을 쉼표로</source>
        <translation>Nombre del ajuste y valor separados por coma</translation>
    </message>
    <message>
        <source>그린 것을 모두 지운다</source>
        <translation>Borrar todos los dibujos</translation>
    </message>
    <message>
        <source>대상 그리기 입력 (생략하면 Preview, Output, 첫 번째 그리기 입력 순)</source>
        <translation>Entrada de dibujo de destino (si se omite: Preview, Output y luego la primera entrada de dibujo)</translation>
    </message>
    <message>
        <source>마지막 획을 되돌린다</source>
        <translation>Deshacer el último trazo</translation>
    </message>
    <message>
        <source>되돌린 획을 다시 그린다</source>
        <translation>Rehacer el trazo deshecho</translation>
    </message>
    <message>
        <source>그리기 도구를 바꾼다</source>
        <translation>Cambiar la herramienta de dibujo</translation>
    </message>
    <message>
        <source>도구 이름 (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</source>
        <translation>Nombre de la herramienta (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</translation>
    </message>
    <message>
        <source>레이저 포인터를 켜거나 끈다</source>
        <translation>Alternar el puntero láser</translation>
    </message>
    <message>
        <source>그리기 색을 바꾼다</source>
        <translation>Cambiar el color de dibujo</translation>
    </message>
    <message>
        <source>색: #RRGGBB, 팔레트 번호 1-9 또는 팔레트 이름</source>
        <translation>Color: #RRGGBB, número de paleta 1-9 o nombre de paleta</translation>
    </message>
    <message>
        <source>선 굵기를 바꾼다</source>
        <translation>Cambiar el grosor del trazo</translation>
    </message>
    <message>
        <source>굵기 (화소)</source>
        <translation>Grosor (píxeles)</translation>
    </message>
    <message>
        <source>그린 획이 사라지는 시간을 정한다</source>
        <translation>Establecer cuánto tardan en desaparecer los trazos</translation>
    </message>
    <message>
        <source>시간 (초, 0이면 남긴다)</source>
        <translation>Tiempo (s, 0 = se conservan)</translation>
    </message>
    <message>
        <source>배경 화면을 멈춘다</source>
        <translation>Congelar la imagen de fondo</translation>
    </message>
    <message>
        <source>멈춘 배경 화면을 다시 움직인다</source>
        <translation>Descongelar la imagen de fondo</translation>
    </message>
    <message>
        <source>배경 화면을 멈추거나 다시 움직인다</source>
        <translation>Congelar o descongelar la imagen de fondo</translation>
    </message>
    <message>
        <source>그리기 배경 입력을 바꾼다</source>
        <translation>Cambiar la entrada de fondo del dibujo</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Entrada de fondo</translation>
    </message>
    <message>
        <source>펜 압력 쓰기를 켜거나 끈다</source>
        <translation>Alternar la presión del lápiz</translation>
    </message>
    <message>
        <source>선 다듬기 정도를 정한다</source>
        <translation>Establecer el suavizado de los trazos</translation>
    </message>
    <message>
        <source>0-100</source>
        <translation>0-100</translation>
    </message>
    <message>
        <source>그린 것을 그림 파일로 저장한다</source>
        <translation>Guardar el dibujo como archivo de imagen</translation>
    </message>
    <message>
        <source>좌표로 획을 그린다</source>
        <translation>Dibujar un trazo a partir de coordenadas</translation>
    </message>
    <message>
        <source>점 좌표 목록 (x,y;x,y …, 0-1)</source>
        <translation>Coordenadas de los puntos (x,y;x,y …, 0-1)</translation>
    </message>
    <message>
        <source>그리기를 켠다</source>
        <translation>Activar el dibujo</translation>
    </message>
    <message>
        <source>그리기를 끈다</source>
        <translation>Desactivar el dibujo</translation>
    </message>
    <message>
        <source>그리기를 켜거나 끈다</source>
        <translation>Alternar el dibujo</translation>
    </message>
    <message>
        <source>그리기 창을 열거나 닫는다</source>
        <translation>Abrir o cerrar la ventana de dibujo</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 테마를 바꾼다</source>
        <translation>Cambiar el tema de los gráficos de noticias</translation>
    </message>
    <message>
        <source>테마 이름</source>
        <translation>Nombre del tema</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 강조 색을 바꾼다</source>
        <translation>Cambiar el color de acento de los gráficos de noticias</translation>
    </message>
    <message>
        <source>화면 안전 영역 구성을 고른다</source>
        <translation>Seleccionar una configuración de zona segura</translation>
    </message>
    <message>
        <source>구성 이름</source>
        <translation>Nombre de la configuración</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켠다</source>
        <translation>Activar la ventana de lengua de signos</translation>
    </message>
    <message>
        <source>수어 통역 화면을 끈다</source>
        <translation>Desactivar la ventana de lengua de signos</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켜거나 끈다</source>
        <translation>Alternar la ventana de lengua de signos</translation>
    </message>
    <message>
        <source>수어 통역 화면에 쓸 입력을 정한다</source>
        <translation>Establecer la entrada de la ventana de lengua de signos</translation>
    </message>
    <message>
        <source>수어 통역 화면의 크기를 정한다</source>
        <translation>Establecer el tamaño de la ventana de lengua de signos</translation>
    </message>
    <message>
        <source>크기 비율 (0-1)</source>
        <translation>Proporción de tamaño (0-1)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 모양을 정한다</source>
        <translation>Establecer la forma de la ventana de lengua de signos</translation>
    </message>
    <message>
        <source>모양 이름 (Circle, Rectangle …)</source>
        <translation>Nombre de la forma (Circle, Rectangle …)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 배치 방식을 정한다</source>
        <translation>Establecer la disposición de la ventana de lengua de signos</translation>
    </message>
    <message>
        <source>배치 이름</source>
        <translation>Nombre de la disposición</translation>
    </message>
    <message>
        <source>출연자를 더한다</source>
        <translation>Añadir un invitado</translation>
    </message>
    <message>
        <source>이름과 직함을 | 로</source>
        <translation>Nombre y cargo separados por |</translation>
    </message>
    <message>
        <source>출연자 정보를 바꾼다</source>
        <translation>Cambiar los datos de un invitado</translation>
    </message>
    <message>
        <source>출연자 번호, 이름과 직함을 | 로</source>
        <translation>Número de invitado, nombre y cargo separados por |</translation>
    </message>
    <message>
        <source>출연자를 지운다</source>
        <translation>Eliminar un invitado</translation>
    </message>
    <message>
        <source>출연자 번호</source>
        <translation>Número del invitado</translation>
    </message>
    <message>
        <source>출연자를 입력에 묶는다</source>
        <translation>Vincular un invitado a una entrada</translation>
    </message>
    <message>
        <source>화면 출처 글을 정한다</source>
        <translation>Establecer el texto de fuente en pantalla</translation>
    </message>
    <message>
        <source>출처 글</source>
        <translation>Texto de fuente</translation>
    </message>
    <message>
        <source>화면 출처 글을 지운다</source>
        <translation>Borrar el texto de fuente en pantalla</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 안내선을 켜거나 끈다</source>
        <translation>Alternar las guías de los gráficos de noticias</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 자리 표시를 켜거나 끈다</source>
        <translation>Alternar los marcadores de posición de los gráficos de noticias</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 날짜 글을 정한다</source>
        <translation>Establecer el texto de fecha de los gráficos de noticias</translation>
    </message>
    <message>
        <source>날짜 글</source>
        <translation>Texto de fecha</translation>
    </message>
    <message>
        <source>뉴스 그래픽 설정 창을 연다</source>
        <translation>Abrir los ajustes de los gráficos de noticias</translation>
    </message>
    <message>
        <source>화면 배치를 고른다</source>
        <translation>Seleccionar una disposición de pantalla</translation>
    </message>
    <message>
        <source>배치 칸에 입력을 넣는다</source>
        <translation>Colocar una entrada en una casilla de la disposición</translation>
    </message>
    <message>
        <source>칸 번호</source>
        <translation>Número de casilla</translation>
    </message>
    <message>
        <source>배치의 두 칸을 맞바꾼다</source>
        <translation>Intercambiar dos casillas de la disposición</translation>
    </message>
    <message>
        <source>칸 번호 둘을 쉼표로</source>
        <translation>Dos números de casilla separados por coma</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켠다</source>
        <translation>Activar las etiquetas de nombre de las casillas</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 끈다</source>
        <translation>Desactivar las etiquetas de nombre de las casillas</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켜거나 끈다</source>
        <translation>Alternar las etiquetas de nombre de las casillas</translation>
    </message>
    <message>
        <source>배치의 배경을 정한다</source>
        <translation>Establecer el fondo de la disposición</translation>
    </message>
    <message>
        <source>배경 입력 또는 색</source>
        <translation>Entrada de fondo o color</translation>
    </message>
    <message>
        <source>배치 칸의 모양을 정한다</source>
        <translation>Establecer la forma de las casillas</translation>
    </message>
    <message>
        <source>모양 이름</source>
        <translation>Nombre de la forma</translation>
    </message>
    <message>
        <source>배치 칸 사이 간격을 정한다</source>
        <translation>Establecer el espacio entre las casillas</translation>
    </message>
    <message>
        <source>간격 (화소)</source>
        <translation>Espacio (píxeles)</translation>
    </message>
    <message>
        <source>배치 칸 안의 화면 맞춤을 정한다</source>
        <translation>Establecer el ajuste de la imagen en una casilla</translation>
    </message>
    <message>
        <source>칸 번호와 맞춤 방식을 쉼표로</source>
        <translation>Número de casilla y modo de ajuste separados por coma</translation>
    </message>
    <message>
        <source>배치 칸에 출연자를 묶는다</source>
        <translation>Vincular un invitado a una casilla</translation>
    </message>
    <message>
        <source>칸 번호와 출연자 번호를 쉼표로</source>
        <translation>Número de casilla y número de invitado separados por coma</translation>
    </message>
    <message>
        <source>배치 칸을 강조한다</source>
        <translation>Resaltar una casilla</translation>
    </message>
    <message>
        <source>배치 선택 사항을 바꾼다</source>
        <translation>Cambiar una opción de la disposición</translation>
    </message>
    <message>
        <source>선택 사항 이름과 값을 쉼표로</source>
        <translation>Nombre de la opción y valor separados por coma</translation>
    </message>
    <message>
        <source>배치 크기 안내선을 켜거나 끈다</source>
        <translation>Alternar las guías de tamaño de la disposición</translation>
    </message>
    <message>
        <source>화면 배치를 지운다</source>
        <translation>Borrar la disposición de pantalla</translation>
    </message>
    <message>
        <source>배치에 자료 화면을 더한다</source>
        <translation>Añadir una imagen de apoyo a la disposición</translation>
    </message>
    <message>
        <source>배치에서 자료 화면을 뺀다</source>
        <translation>Quitar una imagen de apoyo de la disposición</translation>
    </message>
    <message>
        <source>자료 번호</source>
        <translation>Número de la imagen de apoyo</translation>
    </message>
    <message>
        <source>배치의 자료 화면 순서를 바꾼다</source>
        <translation>Reordenar las imágenes de apoyo de la disposición</translation>
    </message>
    <message>
        <source>자료 번호와 새 자리를 쉼표로</source>
        <translation>Número de imagen de apoyo y nueva posición separados por coma</translation>
    </message>
    <message>
        <source>배치의 자료 화면을 모두 뺀다</source>
        <translation>Quitar todas las imágenes de apoyo de la disposición</translation>
    </message>
    <message>
        <source>다음 자료 화면을 띄운다</source>
        <translation>Mostrar la imagen de apoyo siguiente</translation>
    </message>
    <message>
        <source>이전 자료 화면을 띄운다</source>
        <translation>Mostrar la imagen de apoyo anterior</translation>
    </message>
    <message>
        <source>자료 화면을 번호로 고른다</source>
        <translation>Seleccionar una imagen de apoyo por número</translation>
    </message>
    <message>
        <source>자료 화면을 보이거나 숨긴다</source>
        <translation>Mostrar u ocultar la imagen de apoyo</translation>
    </message>
    <message>
        <source>다음 인용 화면으로 넘어간다</source>
        <translation>Pasar a la pantalla de cita siguiente</translation>
    </message>
    <message>
        <source>이전 인용 화면으로 돌아간다</source>
        <translation>Volver a la pantalla de cita anterior</translation>
    </message>
    <message>
        <source>인용 화면의 이전 단계로 돌아간다</source>
        <translation>Volver al paso anterior de la pantalla de cita</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 번호로 고른다</source>
        <translation>Seleccionar por número un paso de la pantalla de cita</translation>
    </message>
    <message>
        <source>단계 번호</source>
        <translation>Número de paso</translation>
    </message>
    <message>
        <source>인용 화면을 번호로 고른다</source>
        <translation>Seleccionar una pantalla de cita por número</translation>
    </message>
    <message>
        <source>화면 번호</source>
        <translation>Número de pantalla</translation>
    </message>
    <message>
        <source>인용 글을 바꾼다</source>
        <translation>Cambiar el texto de la cita</translation>
    </message>
    <message>
        <source>인용 글</source>
        <translation>Texto de la cita</translation>
    </message>
    <message>
        <source>인용 화면의 틀을 고른다</source>
        <translation>Seleccionar la plantilla de la pantalla de cita</translation>
    </message>
    <message>
        <source>틀 이름</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>인용 화면을 한 번에 정한다</source>
        <translation>Establecer a la vez toda la pantalla de cita</translation>
    </message>
    <message>
        <source>인용 내용 (JSON)</source>
        <translation>Contenido de la cita (JSON)</translation>
    </message>
    <message>
        <source>인용 글의 강조 부분을 정한다</source>
        <translation>Establecer la parte resaltada de la cita</translation>
    </message>
    <message>
        <source>강조할 글</source>
        <translation>Texto que se resalta</translation>
    </message>
    <message>
        <source>인용 글에 강조 부분을 더한다</source>
        <translation>Añadir una parte resaltada a la cita</translation>
    </message>
    <message>
        <source>인용 글의 강조를 모두 지운다</source>
        <translation>Borrar todos los resaltados de la cita</translation>
    </message>
    <message>
        <source>인용 화면에 발췌 글을 더한다</source>
        <translation>Añadir un extracto a la pantalla de cita</translation>
    </message>
    <message>
        <source>발췌 글</source>
        <translation>Texto del extracto</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 지운다</source>
        <translation>Eliminar un extracto de la pantalla de cita</translation>
    </message>
    <message>
        <source>발췌 번호</source>
        <translation>Número del extracto</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 모두 지운다</source>
        <translation>Eliminar todos los extractos de la pantalla de cita</translation>
    </message>
    <message>
        <source>인용 화면 단계를 자동으로 넘기기를 켜거나 끈다</source>
        <translation>Alternar el avance automático de los pasos de la cita</translation>
    </message>
    <message>
        <source>인용 화면의 배경을 정한다</source>
        <translation>Establecer el fondo de la pantalla de cita</translation>
    </message>
    <message>
        <source>인용 글 크기를 정한다</source>
        <translation>Establecer el tamaño del texto de la cita</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>인용 제목의 너비를 정한다</source>
        <translation>Establecer el ancho del título de la cita</translation>
    </message>
    <message>
        <source>너비 비율 (0-1)</source>
        <translation>Proporción de ancho (0-1)</translation>
    </message>
    <message>
        <source>인용 제목의 세로 맞춤을 정한다</source>
        <translation>Establecer la alineación vertical del título de la cita</translation>
    </message>
    <message>
        <source>Top, Middle 또는 Bottom</source>
        <translation>Top, Middle o Bottom</translation>
    </message>
    <message>
        <source>인용 항목을 번호로 고른다</source>
        <translation>Seleccionar un elemento de cita por número</translation>
    </message>
    <message>
        <source>항목 번호</source>
        <translation>Número del elemento</translation>
    </message>
    <message>
        <source>다음 인용 항목을 고른다</source>
        <translation>Seleccionar el elemento de cita siguiente</translation>
    </message>
    <message>
        <source>이전 인용 항목을 고른다</source>
        <translation>Seleccionar el elemento de cita anterior</translation>
    </message>
    <message>
        <source>인용 항목을 더한다</source>
        <translation>Añadir un elemento de cita</translation>
    </message>
    <message>
        <source>항목 내용</source>
        <translation>Contenido del elemento</translation>
    </message>
    <message>
        <source>인용 항목을 복제한다</source>
        <translation>Duplicar un elemento de cita</translation>
    </message>
    <message>
        <source>인용 항목을 지운다</source>
        <translation>Eliminar un elemento de cita</translation>
    </message>
    <message>
        <source>인용 항목의 순서를 바꾼다</source>
        <translation>Reordenar un elemento de cita</translation>
    </message>
    <message>
        <source>항목 번호와 새 자리를 쉼표로</source>
        <translation>Número de elemento y nueva posición separados por coma</translation>
    </message>
    <message>
        <source>인용 항목의 내용을 바꾼다</source>
        <translation>Cambiar el contenido de un elemento de cita</translation>
    </message>
    <message>
        <source>항목 번호와 내용을 | 로</source>
        <translation>Número de elemento y contenido separados por |</translation>
    </message>
    <message>
        <source>빈 인용 항목을 만든다</source>
        <translation>Crear un elemento de cita vacío</translation>
    </message>
    <message>
        <source>준비된 인용 항목을 목록에 더한다</source>
        <translation>Añadir a la lista el elemento de cita preparado</translation>
    </message>
    <message>
        <source>인용 표의 줄 수를 정한다</source>
        <translation>Establecer el número de filas de la tabla de cita</translation>
    </message>
    <message>
        <source>줄 수</source>
        <translation>Número de filas</translation>
    </message>
    <message>
        <source>인용 표에 줄을 더한다</source>
        <translation>Añadir una fila a la tabla de cita</translation>
    </message>
    <message>
        <source>줄 내용</source>
        <translation>Contenido de la fila</translation>
    </message>
    <message>
        <source>인용 표의 줄 내용을 바꾼다</source>
        <translation>Cambiar una fila de la tabla de cita</translation>
    </message>
    <message>
        <source>줄 번호와 내용을 | 로</source>
        <translation>Número de fila y contenido separados por |</translation>
    </message>
    <message>
        <source>인용 표의 줄을 지운다</source>
        <translation>Eliminar una fila de la tabla de cita</translation>
    </message>
    <message>
        <source>줄 번호</source>
        <translation>Número de fila</translation>
    </message>
    <message>
        <source>인용 표의 줄 순서를 바꾼다</source>
        <translation>Reordenar una fila de la tabla de cita</translation>
    </message>
    <message>
        <source>줄 번호와 새 자리를 쉼표로</source>
        <translation>Número de fila y nueva posición separados por coma</translation>
    </message>
    <message>
        <source>인용 표를 줄마다 단계로 보일지 정한다</source>
        <translation>Establecer si la tabla de cita se muestra fila a fila</translation>
    </message>
    <message>
        <source>인용 화면의 판정 표시를 정한다</source>
        <translation>Establecer el veredicto mostrado en la pantalla de cita</translation>
    </message>
    <message>
        <source>판정 이름</source>
        <translation>Nombre del veredicto</translation>
    </message>
    <message>
        <source>인용 게시물 그림을 정한다</source>
        <translation>Establecer la imagen de la publicación citada</translation>
    </message>
    <message>
        <source>그림 파일 경로</source>
        <translation>Ruta del archivo de imagen</translation>
    </message>
    <message>
        <source>인용 출처 매체를 정한다</source>
        <translation>Establecer el medio de origen de la cita</translation>
    </message>
    <message>
        <source>매체 이름</source>
        <translation>Nombre del medio</translation>
    </message>
    <message>
        <source>인용 게시자를 정한다</source>
        <translation>Establecer el autor de la cita</translation>
    </message>
    <message>
        <source>게시자 이름</source>
        <translation>Nombre del autor</translation>
    </message>
    <message>
        <source>인용 화면을 준비 상태로 둔다</source>
        <translation>Dejar la pantalla de cita preparada</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 적용한다</source>
        <translation>Aplicar la pantalla de cita preparada</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 되돌린다</source>
        <translation>Descartar la pantalla de cita preparada</translation>
    </message>
    <message>
        <source>매체를 더한다</source>
        <translation>Añadir un medio</translation>
    </message>
    <message>
        <source>매체 이름과 로고 경로를 | 로</source>
        <translation>Nombre del medio y ruta del logotipo separados por |</translation>
    </message>
    <message>
        <source>매체 정보를 바꾼다</source>
        <translation>Cambiar los datos de un medio</translation>
    </message>
    <message>
        <source>매체 번호, 이름과 로고 경로를 | 로</source>
        <translation>Número del medio, nombre y ruta del logotipo separados por |</translation>
    </message>
    <message>
        <source>매체를 지운다</source>
        <translation>Eliminar un medio</translation>
    </message>
    <message>
        <source>매체 번호</source>
        <translation>Número del medio</translation>
    </message>
    <message>
        <source>다음 헤드라인으로 넘어간다</source>
        <translation>Pasar al titular siguiente</translation>
    </message>
    <message>
        <source>이전 헤드라인으로 돌아간다</source>
        <translation>Volver al titular anterior</translation>
    </message>
    <message>
        <source>헤드라인을 번호로 고른다</source>
        <translation>Seleccionar un titular por número</translation>
    </message>
    <message>
        <source>헤드라인 번호</source>
        <translation>Número del titular</translation>
    </message>
    <message>
        <source>지금 헤드라인의 글을 바꾼다</source>
        <translation>Cambiar el texto del titular actual</translation>
    </message>
    <message>
        <source>헤드라인 글</source>
        <translation>Texto del titular</translation>
    </message>
    <message>
        <source>헤드라인을 더한다</source>
        <translation>Añadir un titular</translation>
    </message>
    <message>
        <source>헤드라인 목록을 한 번에 정한다</source>
        <translation>Establecer a la vez toda la lista de titulares</translation>
    </message>
    <message>
        <source>헤드라인을 | 로</source>
        <translation>Titulares separados por |</translation>
    </message>
    <message>
        <source>헤드라인을 지운다</source>
        <translation>Eliminar un titular</translation>
    </message>
    <message>
        <source>헤드라인을 모두 지운다</source>
        <translation>Eliminar todos los titulares</translation>
    </message>
    <message>
        <source>헤드라인을 화면에 올린다</source>
        <translation>Mostrar el titular en pantalla</translation>
    </message>
    <message>
        <source>헤드라인을 화면에서 내린다</source>
        <translation>Quitar el titular de la pantalla</translation>
    </message>
    <message>
        <source>헤드라인을 올리거나 내린다</source>
        <translation>Mostrar u ocultar el titular</translation>
    </message>
    <message>
        <source>속보 표시를 켠다</source>
        <translation>Activar la marca de última hora</translation>
    </message>
    <message>
        <source>속보 표시를 끈다</source>
        <translation>Desactivar la marca de última hora</translation>
    </message>
    <message>
        <source>속보 표시를 켜거나 끈다</source>
        <translation>Alternar la marca de última hora</translation>
    </message>
    <message>
        <source>헤드라인의 자리를 정한다</source>
        <translation>Establecer la posición del titular</translation>
    </message>
    <message>
        <source>자리 이름</source>
        <translation>Nombre de la posición</translation>
    </message>
    <message>
        <source>주제 글을 정한다</source>
        <translation>Establecer el texto del tema</translation>
    </message>
    <message>
        <source>주제 글</source>
        <translation>Texto del tema</translation>
    </message>
    <message>
        <source>프로그램 로고를 정한다</source>
        <translation>Establecer el logotipo del programa</translation>
    </message>
    <message>
        <source>채널 로고를 정한다</source>
        <translation>Establecer el logotipo del canal</translation>
    </message>
    <message>
        <source>뉴스 자막에 글을 더한다</source>
        <translation>Añadir texto al rótulo de noticias</translation>
    </message>
    <message>
        <source>자막 글</source>
        <translation>Texto del rótulo</translation>
    </message>
    <message>
        <source>뉴스 자막을 모두 지운다</source>
        <translation>Borrar todo el rótulo de noticias</translation>
    </message>
    <message>
        <source>뉴스 자막을 켠다</source>
        <translation>Activar el rótulo de noticias</translation>
    </message>
    <message>
        <source>뉴스 자막을 끈다</source>
        <translation>Desactivar el rótulo de noticias</translation>
    </message>
    <message>
        <source>뉴스 자막을 켜거나 끈다</source>
        <translation>Alternar el rótulo de noticias</translation>
    </message>
    <message>
        <source>뉴스 자막의 흐름 방식을 정한다</source>
        <translation>Establecer el modo de movimiento del rótulo de noticias</translation>
    </message>
    <message>
        <source>방식 이름 (Scroll, Flip …)</source>
        <translation>Nombre del modo (Scroll, Flip …)</translation>
    </message>
    <message>
        <source>날씨 표시를 정한다</source>
        <translation>Establecer la indicación del tiempo</translation>
    </message>
    <message>
        <source>지역, 기온과 날씨를 | 로</source>
        <translation>Lugar, temperatura y tiempo separados por |</translation>
    </message>
    <message>
        <source>날씨 표시를 지운다</source>
        <translation>Borrar la indicación del tiempo</translation>
    </message>
    <message>
        <source>뉴스 시계 표시를 켜거나 끈다</source>
        <translation>Alternar el reloj de noticias</translation>
    </message>
    <message>
        <source>뉴스 바에 보일 부분을 정한다</source>
        <translation>Establecer las partes que muestra la barra de noticias</translation>
    </message>
    <message>
        <source>부분 이름을 쉼표로</source>
        <translation>Nombres de las partes separados por comas</translation>
    </message>
    <message>
        <source>뉴스 바 구성을 한 번에 정한다</source>
        <translation>Establecer a la vez toda la configuración de la barra de noticias</translation>
    </message>
    <message>
        <source>구성 (JSON)</source>
        <translation>Configuración (JSON)</translation>
    </message>
    <message>
        <source>뉴스 바 줄의 내용을 정한다</source>
        <translation>Establecer el contenido de una línea de la barra de noticias</translation>
    </message>
    <message>
        <source>뉴스 바의 배치 방식을 정한다</source>
        <translation>Establecer la disposición de la barra de noticias</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 정한다</source>
        <translation>Establecer los colores de la barra de noticias</translation>
    </message>
    <message>
        <source>부분 이름과 색을 쉼표로</source>
        <translation>Nombre de la parte y color separados por coma</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 기본값으로 되돌린다</source>
        <translation>Restablecer los colores predeterminados de la barra de noticias</translation>
    </message>
    <message>
        <source>뉴스 바 틀을 고른다</source>
        <translation>Seleccionar la plantilla de la barra de noticias</translation>
    </message>
    <message>
        <source>뉴스 바 색 구성을 고른다</source>
        <translation>Seleccionar el esquema de color de la barra de noticias</translation>
    </message>
    <message>
        <source>날씨 자료를 가져올 곳을 정한다</source>
        <translation>Establecer de dónde se obtienen los datos del tiempo</translation>
    </message>
    <message>
        <source>자료 주소</source>
        <translation>Dirección de los datos</translation>
    </message>
    <message>
        <source>뉴스 시계의 표시 형식을 정한다</source>
        <translation>Establecer el formato del reloj de noticias</translation>
    </message>
    <message>
        <source>형식 (예: HH:mm)</source>
        <translation>Formato (p. ej., HH:mm)</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 적용한다</source>
        <translation>Aplicar la configuración preparada de la barra de noticias</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 되돌린다</source>
        <translation>Descartar la configuración preparada de la barra de noticias</translation>
    </message>
    <message>
        <source>다음 차례에 헤드라인을 끼워 넣는다</source>
        <translation>Insertar un titular como el siguiente</translation>
    </message>
    <message>
        <source>출연자 제목을 번호로 고른다</source>
        <translation>Seleccionar un rótulo de invitado por número</translation>
    </message>
    <message>
        <source>다음 출연자 제목으로 넘어간다</source>
        <translation>Pasar al rótulo de invitado siguiente</translation>
    </message>
    <message>
        <source>이전 출연자 제목으로 돌아간다</source>
        <translation>Volver al rótulo de invitado anterior</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 하나 넘긴다</source>
        <translation>Mostrar el paso siguiente de la pantalla de cita</translation>
    </message>
    <message>
        <source>쉼표로 구분한 자리 표시 이름 (headline1,ticker …)</source>
        <translation>Nombres de marcadores separados por comas (headline1,ticker …)</translation>
    </message>
</context>
<context>
    <name>Graphics</name>
    <message>
        <source>Studio Beams</source>
        <translation>Studio Beams</translation>
    </message>
    <message>
        <source>Studio Grid</source>
        <translation>Studio Grid</translation>
    </message>
    <message>
        <source>News Waves</source>
        <translation>News Waves</translation>
    </message>
    <message>
        <source>Sports Stripes</source>
        <translation>Sports Stripes</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>뉴스·토크 스튜디오: 위에서 내려오는 빛줄기와 바닥 반사</source>
        <translation>Estudio de noticias y tertulia: haces de luz desde arriba y suelo con reflejos</translation>
    </message>
    <message>
        <source>원근으로 물러나는 격자 바닥: 스튜디오 세트</source>
        <translation>Un suelo de cuadrícula que se aleja en perspectiva: un plató</translation>
    </message>
    <message>
        <source>겹쳐 흐르는 물결 띠: 뉴스·정보 화면</source>
        <translation>Bandas de ondas superpuestas: pantallas de noticias e información</translation>
    </message>
    <message>
        <source>두 팀 색이 맞서는 사선 줄무늬</source>
        <translation>Rayas diagonales con los colores de los dos equipos enfrentados</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Tertulia y entretenimiento</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Culto</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>커머스</source>
        <translation>Comercio</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>네이비</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>크림슨</source>
        <translation>Carmesí</translation>
    </message>
    <message>
        <source>에메랄드</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>슬레이트</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>직접 고른 색</source>
        <translation>Colores elegidos a mano</translation>
    </message>
</context>
<context>
    <name>LameRuntime</name>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리(%1)가 프로그램 폴더에 없습니다.</source>
        <translation>La biblioteca LAME (%1) necesaria para grabar MP3 no está en la carpeta del programa.</translation>
    </message>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>No se puede cargar la biblioteca LAME necesaria para grabar MP3: %1</translation>
    </message>
</context>
<context>
    <name>LayerTemplates</name>
    <message>
        <source>전체 화면</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>2분할</source>
        <translation>División en 2</translation>
    </message>
    <message>
        <source>상자 2개</source>
        <translation>2 cuadros</translation>
    </message>
    <message>
        <source>위아래 2개</source>
        <translation>2 apilados</translation>
    </message>
    <message>
        <source>기울인 2개 (좌우)</source>
        <translation>2 inclinados (lado a lado)</translation>
    </message>
    <message>
        <source>기울인 2개 (위아래)</source>
        <translation>2 inclinados (apilados)</translation>
    </message>
    <message>
        <source>PiP 왼쪽 위</source>
        <translation>PiP arriba a la izquierda</translation>
    </message>
    <message>
        <source>PiP 오른쪽 위</source>
        <translation>PiP arriba a la derecha</translation>
    </message>
    <message>
        <source>PiP 왼쪽 아래</source>
        <translation>PiP abajo a la izquierda</translation>
    </message>
    <message>
        <source>PiP 오른쪽 아래</source>
        <translation>PiP abajo a la derecha</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>2x2 상자</source>
        <translation>2x2 cuadros</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1 (%2)</source>
        <translation>No se puede leer el archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다: %1</source>
        <translation>El archivo es demasiado grande: %1</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1 (%2)</source>
        <translation>No se puede escribir el archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>템플릿 파일을 읽을 수 없어 덮어쓰지 않았습니다: %1 (%2)</source>
        <translation>No se pudo leer el archivo de plantillas; no se ha sobrescrito: %1 (%2)</translation>
    </message>
    <message>
        <source>레이어 위치 파일이 아닌 파일은 덮어쓰지 않습니다: %1 (%2)</source>
        <translation>No se sobrescriben archivos que no sean de posiciones de capas: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutUi</name>
    <message>
        <source>상자가 화면 끝까지 채웁니다.</source>
        <translation>Las cajas llenan la pantalla hasta los bordes.</translation>
    </message>
    <message>
        <source>상자가 화면 안쪽에 모서리가 둥근 카드로 놓입니다.</source>
        <translation>Las cajas se colocan dentro de la pantalla como tarjetas de esquinas redondeadas.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–828)에만 있고 위아래로 배경이 보입니다. 큰 헤드라인과 붙은 티커에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>Las cajas están solo entre la franja superior y el titular (y 116–828), con el fondo visible arriba y abajo. Altura pensada para un titular grande con rótulo pegado. No para individual ni PiP.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–904)에만 있고 위아래로 배경이 보입니다. 기본 헤드라인에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>Las cajas están solo entre la franja superior y el titular (y 116–904), con el fondo visible arriba y abajo. Altura pensada para el titular predeterminado. No para individual ni PiP.</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Desenfoque (imagen del material)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Color sólido (color del hueco)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>뉴스 화면 구성</source>
        <translation>Composición de noticias</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 프리셋</source>
        <translation>Preajuste de composición de noticias</translation>
    </message>
    <message>
        <source>화면 구성 편집...</source>
        <translation>Editar composición...</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>스튜디오 (고른 입력)</source>
        <translation>Estudio (entrada elegida)</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Rótulos de nombre</translation>
    </message>
    <message>
        <source>인물 크기 안내선 (미리보기)</source>
        <translation>Guías de tamaño de persona (vista previa)</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 해제 (레이어는 그대로)</source>
        <translation>Quitar la composición de noticias (las capas se quedan)</translation>
    </message>
</context>
<context>
    <name>LibavInput</name>
    <message>
        <source>SRT 입력에는 FFmpeg(LGPL) 라이브러리가 필요합니다: %1</source>
        <translation>La entrada SRT requiere las bibliotecas FFmpeg (LGPL): %1</translation>
    </message>
    <message>
        <source>SRT 호스트 이름이 필요합니다</source>
        <translation>Se requiere el nombre de host SRT</translation>
    </message>
    <message>
        <source>SRT 포트가 올바르지 않습니다</source>
        <translation>El puerto SRT no es válido</translation>
    </message>
    <message>
        <source>RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다</source>
        <translation>La dirección RTSP debe empezar por rtsp:// o rtsps://</translation>
    </message>
    <message>
        <source>UDP 포트 번호가 필요합니다</source>
        <translation>Se requiere el número de puerto UDP</translation>
    </message>
    <message>
        <source>TCP 수신 포트 번호가 필요합니다</source>
        <translation>Se requiere el número de puerto de escucha TCP</translation>
    </message>
    <message>
        <source>호스트:포트가 필요합니다 (예: 192.168.1.10:9000)</source>
        <translation>Se requiere host:puerto (p. ej., 192.168.1.10:9000)</translation>
    </message>
    <message>
        <source>주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)</source>
        <translation>La dirección no indica el protocolo (rtsp://, http://, rtmp:// ...)</translation>
    </message>
    <message>
        <source>이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1</source>
        <translation>El protocolo de esta dirección no se puede usar en una entrada de flujo: %1</translation>
    </message>
    <message>
        <source>스트림 주소가 없습니다</source>
        <translation>No hay dirección de flujo</translation>
    </message>
    <message>
        <source>스트림 정보를 읽을 수 없음: %1</source>
        <translation>No se puede leer la información del flujo: %1</translation>
    </message>
    <message>
        <source>스트림을 열 수 없음: %1</source>
        <translation>No se puede abrir el flujo: %1</translation>
    </message>
    <message>
        <source>스트림에 영상·소리가 없습니다</source>
        <translation>El flujo no tiene imagen ni sonido</translation>
    </message>
    <message>
        <source>영상 디코더를 열 수 없음: %1</source>
        <translation>No se puede abrir el decodificador de vídeo: %1</translation>
    </message>
    <message>
        <source>스트림에 영상이 없습니다</source>
        <translation>La transmisión no tiene vídeo</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>El sistema dejó de responder al cargar las bibliotecas de FFmpeg. La transmisión y los formatos de FFmpeg no están disponibles</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요</source>
        <translation>Cargando las bibliotecas de FFmpeg. Vuelva a intentarlo en un momento</translation>
    </message>
</context>
<context>
    <name>LivePen</name>
    <message>
        <source>라이브 펜</source>
        <translation>Lápiz en directo</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>Borrador (trazos enteros)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Imagen fija</translation>
    </message>
    <message>
        <source>%1 그리기 창 - %2</source>
        <translation>Ventana de dibujo de %1 - %2</translation>
    </message>
    <message>
        <source>1-9 색 · Z 실행 취소 · Y 다시 실행 · C 모두 지우기 · L 레이저 · F 정지 화면 · Esc 창으로</source>
        <translation>1-9 color · Z deshacer · Y rehacer · C borrar todo · L láser · F congelar · Esc ventana</translation>
    </message>
    <message>
        <source>창으로 보기</source>
        <translation>Mostrar en ventana</translation>
    </message>
    <message>
        <source>전체 화면: 디스플레이 %1 (%2, %3x%4)</source>
        <translation>Pantalla completa: pantalla %1 (%2, %3x%4)</translation>
    </message>
    <message>
        <source>그리기 창 열기/닫기</source>
        <translation>Abrir/cerrar la ventana de dibujo</translation>
    </message>
    <message>
        <source>모니터에서 그리기</source>
        <translation>Dibujar en los monitores</translation>
    </message>
    <message>
        <source>태블릿 주소 복사</source>
        <translation>Copiar enlace para tableta</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>이 입력을 정지 화면으로</source>
        <translation>Congelar esta entrada</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Entrada de fondo</translation>
    </message>
    <message>
        <source>없음 (투명)</source>
        <translation>Ninguna (transparente)</translation>
    </message>
    <message>
        <source>자동 지움</source>
        <translation>Borrado automático</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Borrar tras %1 s</translation>
    </message>
    <message>
        <source>펜 압력으로 굵기 바꾸기</source>
        <translation>La presión del lápiz cambia el grosor</translation>
    </message>
    <message>
        <source>선을 부드럽게</source>
        <translation>Suavizar las líneas</translation>
    </message>
    <message>
        <source>그림을 프리셋에 저장</source>
        <translation>Guardar el dibujo en el preajuste</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>그리기</source>
        <translation>Dibujando</translation>
    </message>
    <message>
        <source>%1: 출력 해상도의 투명한 그림판입니다. 오버레이로 다른 입력 위에 올리거나, 배경 입력을 정해 그 위에 그립니다.</source>
        <translation>%1: una pizarra transparente con la resolución de salida. Póngala como superposición sobre otras entradas o elija una entrada de fondo sobre la que dibujar.</translation>
    </message>
    <message>
        <source>배경:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>투명 (오버레이로 다른 입력 위에)</source>
        <translation>Transparente (como superposición sobre otras entradas)</translation>
    </message>
    <message>
        <source>이 입력 위에 그리기:</source>
        <translation>Dibujar sobre esta entrada:</translation>
    </message>
    <message>
        <source>입력 </source>
        <translation>Entrada </translation>
    </message>
    <message>
        <source>색:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>굵기:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>1080줄 화면의 픽셀. 출력 해상도에 맞춰 커집니다.</source>
        <translation>Píxeles de una imagen de 1080 líneas; se escala a la resolución de salida.</translation>
    </message>
    <message>
        <source>자동 지움:</source>
        <translation>Borrado automático:</translation>
    </message>
    <message>
        <source>끔 (지울 때까지 남음)</source>
        <translation>Desactivado (permanece hasta borrarlo)</translation>
    </message>
    <message>
        <source>끄면(기본) 프리셋에는 이 입력의 설정만 저장되고 그림은 저장되지 않습니다.</source>
        <translation>Desactivado (por defecto): los preajustes guardan solo la configuración de esta entrada, no su dibujo.</translation>
    </message>
    <message>
        <source>그리는 곳: Preview·Output 모니터(모니터 위 막대의 그리기 단추), 그리기 창(입력 메뉴, 다른 화면에서 전체 화면), 태블릿 브라우저(웹 컨트롤러의 %1 페이지: 펜으로 그리고 손가락으로 이동·확대).</source>
        <translation>Dónde dibujar: los monitores Preview y Output (botón de dibujo de la barra sobre el monitor), la ventana de dibujo (menú de la entrada; pantalla completa en otra pantalla), un navegador de tableta (página %1 del controlador web: dibujar con el lápiz, mover y ampliar con los dedos).</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>모니터에서 그리기 켜기/끄기 (켜면 마우스·펜으로 이 화면에 그립니다)</source>
        <translation>Dibujo en el monitor activado/desactivado (activado, el ratón y el lápiz dibujan sobre esta imagen)</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>색 (숫자 키 1-9)</source>
        <translation>Color (teclas 1-9)</translation>
    </message>
    <message>
        <source>굵기 ([ ] 키)</source>
        <translation>Grosor (teclas [ ])</translation>
    </message>
    <message>
        <source>실행 취소 (Z)</source>
        <translation>Deshacer (Z)</translation>
    </message>
    <message>
        <source>다시 실행 (Y)</source>
        <translation>Rehacer (Y)</translation>
    </message>
    <message>
        <source>모두 지우기 (C, 실행 취소 가능)</source>
        <translation>Borrar todo (C, se puede deshacer)</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기 (F)</source>
        <translation>Congelar: detener la imagen actual y dibujar encima (F)</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Borrado automático: los trazos desaparecen unos segundos después de dibujarlos</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Borrado automático desactivado</translation>
    </message>
    <message>
        <source>그리기 창 열기 (다른 화면에서 전체 화면 가능)</source>
        <translation>Abrir la ventana de dibujo (puede ir a pantalla completa en otra pantalla)</translation>
    </message>
    <message>
        <source>전체 화면: 펜 디스플레이·터치 모니터에 크게</source>
        <translation>Pantalla completa: en grande en una pantalla de lápiz o táctil</translation>
    </message>
    <message>
        <source>도구: %1</source>
        <translation>Herramienta: %1</translation>
    </message>
</context>
<context>
    <name>MaterialUi</name>
    <message>
        <source>자료</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>사람</source>
        <extracomment>layout box role</extracomment>
        <translation>Persona</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>Recuadro %1 · %2</translation>
    </message>
    <message>
        <source>자료 상자</source>
        <translation>Recuadros de material</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Anterior</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Siguiente ▶</translation>
    </message>
    <message>
        <source>최근 이미지·영상</source>
        <translation>Imágenes y vídeos recientes</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Lista de material...</translation>
    </message>
    <message>
        <source>%1에 놓기</source>
        <translation>Soltar en %1</translation>
    </message>
    <message>
        <source>PGM %1 — 놓으면 물어봅니다</source>
        <translation>PGM %1 — pregunta al soltar</translation>
    </message>
    <message>
        <source>PGM %1 — 놓을 수 없음 (PVW에 놓으세요)</source>
        <translation>PGM %1 — no se puede soltar (suelte en PVW)</translation>
    </message>
    <message>
        <source>송출 중인 화면</source>
        <translation>Imagen en antena</translation>
    </message>
    <message>
        <source>송출 중인 PGM 화면의 %1에 바로 넣을까요?</source>
        <translation>¿Ponerlo directamente en %1 de la imagen PGM en antena?</translation>
    </message>
</context>
<context>
    <name>NewsBar</name>
    <message>
        <source>뉴스 바</source>
        <translation>Barra de noticias</translation>
    </message>
</context>
<context>
    <name>NewsGuides</name>
    <message>
        <source>프로그램 버그</source>
        <translation>Logo del programa</translation>
    </message>
    <message>
        <source>주제 태그</source>
        <translation>Etiqueta de tema</translation>
    </message>
    <message>
        <source>채널 버그</source>
        <translation>Logo del canal</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Mención de fuente</translation>
    </message>
    <message>
        <source>글 상자</source>
        <translation>Cuadro de texto</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>댓글 카드</source>
        <translation>Tarjeta de comentario</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Rótulo de nombre</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Subtítulo de declaración</translation>
    </message>
    <message>
        <source>라이브 자막</source>
        <translation>Subtítulos en directo</translation>
    </message>
    <message>
        <source>헤드라인</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>접힌 헤드라인</source>
        <translation>Titular plegado</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Rótulo deslizante</translation>
    </message>
    <message>
        <source>바닥 채움</source>
        <translation>Relleno inferior</translation>
    </message>
    <message>
        <source>수어</source>
        <translation>Lengua de signos</translation>
    </message>
</context>
<context>
    <name>NewsQuote</name>
    <message>
        <source>발언 카드 1인</source>
        <translation>Tarjeta de cita, una persona</translation>
    </message>
    <message>
        <source>한 사람의 발언: 사진, 이름·직함, 발언, 맥락</source>
        <translation>Las palabras de una persona: foto, nombre y cargo, cita, contexto</translation>
    </message>
    <message>
        <source>발언 카드 2인</source>
        <translation>Tarjeta de cita, dos personas</translation>
    </message>
    <message>
        <source>두 사람의 발언을 지그재그로 (같은 크기·같은 색)</source>
        <translation>Las palabras de dos personas en zigzag (mismo tamaño, mismo color)</translation>
    </message>
    <message>
        <source>기사 인용</source>
        <translation>Cita de artículo</translation>
    </message>
    <message>
        <source>매체·제목·기자와 발췌 원문, 형광과 뽑아낸 상자</source>
        <translation>Medio, titular, periodista y extracto, con resaltados y destacados</translation>
    </message>
    <message>
        <source>SNS 카드</source>
        <translation>Tarjeta de red social</translation>
    </message>
    <message>
        <source>게시자와 글 (긴 글은 쪽으로)</source>
        <translation>Autor y publicación (las largas en páginas)</translation>
    </message>
    <message>
        <source>SNS 태블릿</source>
        <translation>Publicación en tableta</translation>
    </message>
    <message>
        <source>태블릿 화면의 게시물과 뽑아낸 상자</source>
        <translation>Una publicación en la pantalla de una tableta con destacados</translation>
    </message>
    <message>
        <source>SNS 휴대폰</source>
        <translation>Publicación en teléfono</translation>
    </message>
    <message>
        <source>휴대폰 화면의 게시물과 뽑아낸 상자</source>
        <translation>Una publicación en la pantalla de un teléfono con destacados</translation>
    </message>
    <message>
        <source>기사 제목 카드</source>
        <translation>Tarjeta de titular</translation>
    </message>
    <message>
        <source>언론사 이름과 큰 헤드라인 (운영자의 줄 그대로)</source>
        <translation>Nombre del medio y titular grande (líneas tal como se escribieron)</translation>
    </message>
    <message>
        <source>인물 발언 (큰 사진)</source>
        <translation>Cita con foto grande</translation>
    </message>
    <message>
        <source>인물 목록의 사진을 크게, 그 옆에 발언</source>
        <translation>La foto de la lista de personas en grande, con la cita al lado</translation>
    </message>
    <message>
        <source>문서 발췌</source>
        <translation>Extracto de documento</translation>
    </message>
    <message>
        <source>공문·판결문·보도자료 같은 문서 면과 형광 줄</source>
        <translation>Una página de documento (oficio, sentencia, comunicado) con líneas resaltadas</translation>
    </message>
    <message>
        <source>짧은 글 게시물</source>
        <translation>Publicación breve</translation>
    </message>
    <message>
        <source>짧은 글 SNS 게시물: 계정, 글, 시각, 반응 수</source>
        <translation>Una publicación breve: cuenta, texto, hora, reacciones</translation>
    </message>
    <message>
        <source>사진 게시물</source>
        <translation>Publicación con foto</translation>
    </message>
    <message>
        <source>사진 중심 SNS 게시물: 사진, 좋아요, 설명 글</source>
        <translation>Una publicación centrada en la foto: foto, me gusta, pie de foto</translation>
    </message>
    <message>
        <source>영상 댓글</source>
        <translation>Comentarios de vídeo</translation>
    </message>
    <message>
        <source>영상 댓글 목록: 이름(가리기 가능), 시각, 댓글, 좋아요</source>
        <translation>Una lista de comentarios de vídeo: nombre (se puede ocultar), hora, comentario, me gusta</translation>
    </message>
    <message>
        <source>메신저 대화</source>
        <translation>Conversación de mensajería</translation>
    </message>
    <message>
        <source>두 사람의 메신저·문자 대화 말풍선</source>
        <translation>Burbujas de una conversación de mensajería o SMS entre dos personas</translation>
    </message>
    <message>
        <source>숫자 강조</source>
        <translation>Cifra destacada</translation>
    </message>
    <message>
        <source>큰 숫자 하나나 둘과 단위·설명</source>
        <translation>Una o dos cifras grandes con unidad y descripción</translation>
    </message>
    <message>
        <source>비교 막대</source>
        <translation>Barras comparativas</translation>
    </message>
    <message>
        <source>여론조사·비교 막대 2–5개, 조사 개요와 출처</source>
        <translation>De dos a cinco barras de encuesta o comparación, con ficha técnica y fuente</translation>
    </message>
    <message>
        <source>타임라인</source>
        <translation>Cronología</translation>
    </message>
    <message>
        <source>날짜가 있는 3–6단계 경과</source>
        <translation>De tres a seis etapas con fecha</translation>
    </message>
    <message>
        <source>팩트체크</source>
        <translation>Verificación de datos</translation>
    </message>
    <message>
        <source>주장과 판정 (사실 … 거짓), 근거 출처</source>
        <translation>Afirmación y veredicto (verdadero … falso), con fuentes</translation>
    </message>
    <message>
        <source>A vs B 비교</source>
        <translation>Comparación A frente a B</translation>
    </message>
    <message>
        <source>두 쪽의 이름·사진·요점을 나란히 (같은 크기·같은 색)</source>
        <translation>Nombres, fotos y puntos clave de dos partes lado a lado (mismo tamaño, mismo color)</translation>
    </message>
    <message>
        <source>일정·공지</source>
        <translation>Agenda o aviso</translation>
    </message>
    <message>
        <source>제목과 일시·장소 같은 항목, 아래 안내 줄</source>
        <translation>Un título, datos como fecha, hora y lugar, y una línea de aviso debajo</translation>
    </message>
    <message>
        <source>발언</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>기사</source>
        <translation>Artículos</translation>
    </message>
    <message>
        <source>SNS·메신저</source>
        <translation>Redes sociales y mensajería</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>사실</source>
        <translation>Verdadero</translation>
    </message>
    <message>
        <source>대체로 사실</source>
        <translation>Mayormente verdadero</translation>
    </message>
    <message>
        <source>절반의 사실</source>
        <translation>Verdad a medias</translation>
    </message>
    <message>
        <source>대체로 거짓</source>
        <translation>Mayormente falso</translation>
    </message>
    <message>
        <source>거짓</source>
        <translation>Falso</translation>
    </message>
    <message>
        <source>판단 유보</source>
        <translation>Sin determinar</translation>
    </message>
</context>
<context>
    <name>NewsSource</name>
    <message>
        <source>자료화면</source>
        <translation>Imágenes de archivo</translation>
    </message>
    <message>
        <source>화면제공</source>
        <translation>Imágenes cedidas por</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>재연</source>
        <translation>Recreación</translation>
    </message>
    <message>
        <source>연출</source>
        <translation>Escenificado</translation>
    </message>
    <message>
        <source>AI 생성</source>
        <translation>Generado por IA</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>Cámara de vigilancia</translation>
    </message>
    <message>
        <source>시청자 제공</source>
        <translation>Enviado por espectadores</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>이 버전에서는 사용할 수 없습니다</source>
        <translation>No disponible en esta versión</translation>
    </message>
    <message>
        <source>%1: 이 버전에서는 사용할 수 없습니다</source>
        <translation>%1: no disponible en esta versión</translation>
    </message>
</context>
<context>
    <name>PowerPoint</name>
    <message>
        <source>파워포인트 파일이 없습니다: %1</source>
        <translation>No se encuentra el archivo de PowerPoint: %1</translation>
    </message>
    <message>
        <source>Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.</source>
        <translation>Microsoft PowerPoint no está instalado. Exporte las diapositivas a PNG y use una entrada de fotos.</translation>
    </message>
    <message>
        <source>PowerPoint를 시작할 수 없습니다.</source>
        <translation>No se puede iniciar PowerPoint.</translation>
    </message>
    <message>
        <source>파워포인트 파일을 열 수 없습니다: %1</source>
        <translation>No se puede abrir el archivo de PowerPoint: %1</translation>
    </message>
    <message>
        <source>슬라이드 %1을 내보내지 못했습니다</source>
        <translation>No se pudo exportar la diapositiva %1</translation>
    </message>
    <message>
        <source>내보낸 슬라이드가 없습니다.</source>
        <translation>No se exportó ninguna diapositiva.</translation>
    </message>
</context>
<context>
    <name>ProcessLoopback</name>
    <message>
        <source>응용 프로그램이 실행 중이 아닙니다: %1</source>
        <translation>La aplicación no se está ejecutando: %1</translation>
    </message>
    <message>
        <source>알 수 없는 오디오 장치: %1</source>
        <translation>Dispositivo de audio desconocido: %1</translation>
    </message>
    <message>
        <source>오디오 서버가 프로세스 루프백 캡처를 열지 않습니다</source>
        <translation>El servidor de audio no abre la captura loopback del proceso</translation>
    </message>
    <message>
        <source>시스템·앱 오디오는 PulseAudio 또는 PipeWire 오디오 서버에서 됩니다</source>
        <translation>El audio del sistema y de las aplicaciones requiere un servidor de audio PulseAudio o PipeWire</translation>
    </message>
    <message>
        <source>오디오 서버 연결이 끊어졌습니다 (%1)</source>
        <translation>Se perdió la conexión con el servidor de audio (%1)</translation>
    </message>
    <message>
        <source>오디오 서버가 응답하지 않습니다</source>
        <translation>El servidor de audio no responde</translation>
    </message>
    <message>
        <source>프로세스 루프백을 시작할 수 없습니다 (%1, PulseAudio 또는 PipeWire 필요)</source>
        <translation>No se puede iniciar el loopback del proceso (%1, se requiere PulseAudio o PipeWire)</translation>
    </message>
    <message>
        <source>캡처를 시작할 수 없습니다 (%1)</source>
        <translation>No se puede iniciar la captura (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1에 &quot;|&quot;를 쓸 수 없습니다: 입력 설명의 칸을 나누는 문자입니다.</source>
        <translation>No se puede usar &quot;|&quot; en %1: es el carácter que separa los campos de la descripción de la entrada.</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>Nuevo preajuste</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>%1의 변경 내용을 저장할까요?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>저장 안 함</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>%1 입력</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>소스 바꾸기</source>
        <translation>Cambiar fuente</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>비디오·오디오 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;모든 파일 (*)</source>
        <translation>Vídeo y audio (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>새 소스 (입력 추가 값, 예: Video|C:\clip.mp4)</source>
        <translation>Nueva fuente (valor de añadir entrada, p. ej.: Video|C:\clip.mp4)</translation>
    </message>
    <message>
        <source>F (빠르게, 1초)</source>
        <translation>F (rápido, 1 s)</translation>
    </message>
    <message>
        <source>M (보통, 2초)</source>
        <translation>M (medio, 2 s)</translation>
    </message>
    <message>
        <source>S (느리게, 4초)</source>
        <translation>S (lento, 4 s)</translation>
    </message>
    <message>
        <source>C (바로 바꾸기)</source>
        <translation>C (cambio inmediato)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>이름 확인 실패</source>
        <translation>Error al resolver el nombre</translation>
    </message>
    <message>
        <source>주소 없음</source>
        <translation>Sin dirección</translation>
    </message>
    <message>
        <source>주소를 쓸 수 없음</source>
        <translation>Dirección no disponible</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>응답 없음</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>경로 없음</source>
        <translation>Sin ruta</translation>
    </message>
    <message>
        <source>연결 거부</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>오류 %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>장치 분리됨</source>
        <translation>Dispositivo quitado</translation>
    </message>
    <message>
        <source>Wi-Fi 꺼짐</source>
        <translation>Wi-Fi apagado</translation>
    </message>
    <message>
        <source>사용 안 함</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>케이블 빠짐</source>
        <translation>Cable desconectado</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>유선 LAN</source>
        <translation>LAN por cable</translation>
    </message>
    <message>
        <source>모바일 (셀룰러·USB 테더링)</source>
        <translation>Móvil (celular, anclaje USB)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>기본 경로</source>
        <translation>Ruta predeterminada</translation>
    </message>
    <message>
        <source>링크 %1</source>
        <translation>Enlace %1</translation>
    </message>
    <message>
        <source>총 받기 %1 · 총 보내기 %2</source>
        <translation>Total recibido %1 · total enviado %2</translation>
    </message>
    <message>
        <source>합계</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>연결 %1개 중 %2개 사용 중 · %3</source>
        <translation>%2 de %1 conexiones en uso · %3</translation>
    </message>
    <message>
        <source>SSID %1</source>
        <translation>SSID %1</translation>
    </message>
    <message>
        <source>이름 숨김</source>
        <translation>nombre oculto</translation>
    </message>
    <message>
        <source>신호 %1 % (%2 dBm)</source>
        <translation>Señal %1 % (%2 dBm)</translation>
    </message>
    <message>
        <source>신호 %1 %</source>
        <translation>Señal %1 %</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>가상</source>
        <translation>Virtual</translation>
    </message>
    <message>
        <source>지연: -</source>
        <translation>Latencia: -</translation>
    </message>
    <message>
        <source>지연: - (연결 안 됨)</source>
        <translation>Latencia: - (no conectado)</translation>
    </message>
    <message>
        <source>지연: 측정 중…</source>
        <translation>Latencia: midiendo…</translation>
    </message>
    <message>
        <source>지연 %1 ms</source>
        <translation>Latencia %1 ms</translation>
    </message>
    <message>
        <source>인터넷 안 됨 (%1)</source>
        <translation>Sin internet (%1)</translation>
    </message>
    <message>
        <source>Wi-Fi — 무선 어댑터 없음</source>
        <translation>Wi-Fi — sin adaptador inalámbrico</translation>
    </message>
    <message>
        <source>%1 — 비어 있음 (유선 연결을 꽂으면 빈 LAN 칸을 차례로 받고, 그 번호를 기억합니다)</source>
        <translation>%1 — vacío (una conexión por cable enchufada ocupa por turno las posiciones LAN libres y recuerda su número)</translation>
    </message>
    <message>
        <source>

숫자: ↑ 보내기 / ↓ 받기, kb/s (M = Mb/s, G = Gb/s)
클릭: 네트워크 상태 창 (연결별 그래프·지연)</source>
        <translation>

Números: ↑ envío / ↓ recepción, kb/s (M = Mb/s, G = Gb/s)
Clic: ventana de estado de la red (gráficos y latencia por conexión)</translation>
    </message>
    <message>
        <source>◆ 기본 경로 (송출과 영상 통화가 이 연결로 나갑니다)</source>
        <translation>◆ Ruta predeterminada (la emisión y las videollamadas salen por esta conexión)</translation>
    </message>
    <message>
        <source> · 링크 %1</source>
        <translation> · enlace %1</translation>
    </message>
    <message>
        <source>보내기 %1 · 받기 %2</source>
        <translation>Envío %1 · recepción %2</translation>
    </message>
    <message>
        <source>오류 수가 늘고 있음 (최근 5초, 받기 %1 · 보내기 %2개 누적)</source>
        <translation>El número de errores aumenta (últimos 5 s; %1 en recepción · %2 en envío en total)</translation>
    </message>
    <message>
        <source>가상 어댑터</source>
        <translation>Adaptador virtual</translation>
    </message>
    <message>
        <source>지금 연결되어 있지 않습니다</source>
        <translation>No conectado ahora</translation>
    </message>
    <message>
        <source>MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>No hay dispositivos MIDI. Conecte un dispositivo y vuelva a abrir esto.</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>타이틀 목록</source>
        <translation>Lista de títulos</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>프리셋 추가</source>
        <translation>Añadir preajuste</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>입력이 닫혔습니다.</source>
        <translation>La entrada se ha cerrado.</translation>
    </message>
</context>
<context>
    <name>RemoteSource</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>Pantalla del teléfono</translation>
    </message>
    <message>
        <source>PC 화면</source>
        <translation>Pantalla del PC</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>마스터</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>앵글 따라가기</source>
        <translation>Seguir el ángulo</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>마스터 + 버스 A</source>
        <translation>Máster + bus A</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>Bus %1</translation>
    </message>
    <message>
        <source>버스 %1 + %2</source>
        <translation>Bus %1 + %2</translation>
    </message>
    <message>
        <source>AVI (모션 JPEG, 재압축 없음)</source>
        <translation>AVI (Motion JPEG, sin recompresión)</translation>
    </message>
    <message>
        <source>MP4 고화질</source>
        <translation>MP4 alta calidad</translation>
    </message>
    <message>
        <source>MP4 중간 화질</source>
        <translation>MP4 calidad media</translation>
    </message>
    <message>
        <source>MP4 저화질</source>
        <translation>MP4 baja calidad</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>라이브 방송 스위처</source>
        <translation>Mezclador de producción en directo</translation>
    </message>
    <message>
        <source>시작하는 중…</source>
        <translation>Iniciando…</translation>
    </message>
</context>
<context>
    <name>TBar</name>
    <message>
        <source>T-바: 첫 번째 전환 버튼의 효과로 수동 전환</source>
        <translation>Barra T: transición manual con el efecto del primer botón de transición</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>밝은 회색</source>
        <translation>Gris claro</translation>
    </message>
    <message>
        <source>남색</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>적갈색</source>
        <translation>Marrón rojizo</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>기본 (진회색)</source>
        <translation>Predeterminado (gris oscuro)</translation>
    </message>
</context>
<context>
    <name>TitleFamilies</name>
    <message>
        <source>뉴스</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Entrevistas y variedades</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Culto</translation>
    </message>
    <message>
        <source>라이브·커머스</source>
        <translation>Directo y comercio</translation>
    </message>
</context>
<context>
    <name>TitleUi</name>
    <message>
        <source>기본</source>
        <comment>OMT quality</comment>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>낮음</source>
        <comment>OMT quality</comment>
        <translation>Baja</translation>
    </message>
    <message>
        <source>보통</source>
        <comment>OMT quality</comment>
        <translation>Media</translation>
    </message>
    <message>
        <source>높음</source>
        <comment>OMT quality</comment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>타이틀 편집기</source>
        <translation>Editor de títulos</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>스트림 설정...</source>
        <translation>Configuración del flujo...</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>주소 바꾸기...</source>
        <translation>Cambiar dirección...</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>조작 창...</source>
        <translation>Ventana de control...</translation>
    </message>
    <message>
        <source>키보드 사용</source>
        <translation>Usar teclado</translation>
    </message>
    <message>
        <source>마우스 사용</source>
        <translation>Usar ratón</translation>
    </message>
    <message>
        <source>소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)</source>
        <translation>Capturar el sonido por loopback del proceso (también sale por el dispositivo de reproducción predeterminado)</translation>
    </message>
    <message>
        <source>페이지 안에서 잡을 수 없는 소리(CORS 없는 다른 출처의 미디어, 음성 합성, 플러그인)가 있을 때만 켜세요.</source>
        <translation>Actívelo solo si la página tiene sonido que no se puede capturar dentro de ella (medios de otro origen sin CORS, síntesis de voz, complementos).</translation>
    </message>
    <message>
        <source>미리보기 모드 (낮은 대역폭)</source>
        <translation>Modo vista previa (bajo ancho de banda)</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>제안 화질 (OMT)</source>
        <translation>Calidad sugerida (OMT)</translation>
    </message>
    <message>
        <source>보내는 쪽 화질이 &apos;기본&apos;일 때만 반영됩니다 (받는 쪽 제안 중 가장 높은 값).</source>
        <comment>OMT quality</comment>
        <translation>Solo se aplica si la calidad del emisor es &apos;Predeterminada&apos; (el valor más alto de los que sugieren los receptores).</translation>
    </message>
    <message>
        <source>PC 다시 부르기 (내 기기)</source>
        <translation>Volver a llamar al PC (Mis dispositivos)</translation>
    </message>
    <message>
        <source>항목 편집...</source>
        <translation>Editar elementos...</translation>
    </message>
    <message>
        <source>슬라이드쇼 설정...</source>
        <translation>Configuración de la presentación...</translation>
    </message>
    <message>
        <source>버퍼 기록 (REC)</source>
        <translation>Grabación del búfer (REC)</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>Más...</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>데이터 소스 관리자</source>
        <translation>Administrador de fuentes de datos</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Administrador de disparadores</translation>
    </message>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Administrador de buses de audio</translation>
    </message>
    <message>
        <source>웹 페이지</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnóstico</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>실행 취소: 방금 닫은 입력 되살리기</source>
        <translation>Deshacer: recuperar la entrada recién cerrada</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>전체 화면 출력 켜기/끄기</source>
        <translation>Activar/desactivar la salida a pantalla completa</translation>
    </message>
    <message>
        <source>입력 일시정지</source>
        <translation>Pausar entradas</translation>
    </message>
    <message>
        <source>재생 중인 모든 입력 일시정지</source>
        <translation>Pausar todas las entradas en reproducción</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>기본 모드(간단한 화면)로 전환</source>
        <translation>Cambiar al modo Básico (pantalla simplificada)</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>새로 만들기</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>Nuevo preajuste</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Abrir preajuste</translation>
    </message>
    <message>
        <source>최근에 연 것</source>
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>마지막 자동 저장본 열기</source>
        <translation>Abrir el último guardado automático</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋 열기</source>
        <translation>Abrir el último preajuste guardado automáticamente</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>현재 프리셋 저장</source>
        <translation>Guardar el preajuste actual</translation>
    </message>
    <message>
        <source>다른 이름으로 저장...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>번들로 저장</source>
        <translation>Guardar como paquete</translation>
    </message>
    <message>
        <source>새 프로젝트</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>저장 안 됨</source>
        <translation>Sin guardar</translation>
    </message>
    <message>
        <source>저장됨 · 방금</source>
        <translation>Guardado · ahora mismo</translation>
    </message>
    <message>
        <source>저장됨 · %1분 전</source>
        <translation>Guardado · hace %1 min</translation>
    </message>
    <message>
        <source>저장됨 · %1시간 전</source>
        <translation>Guardado · hace %1 h</translation>
    </message>
    <message>
        <source>아직 파일로 저장하지 않았습니다</source>
        <translation>Aún no se ha guardado en un archivo</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>고급 모드(전체 화면 구성)로 전환</source>
        <translation>Cambiar al modo Avanzado (interfaz completa)</translation>
    </message>
</context>
<context>
    <name>TransitionColumn</name>
    <message>
        <source>빠른 재생</source>
        <translation>Reproducción rápida</translation>
    </message>
    <message>
        <source>빠른 재생: Preview를 Output으로 자동 전환 (효과·시간은 설정 &gt; 옵션)</source>
        <translation>Reproducción rápida: transición automática de Preview a Output (efecto y duración en Configuración &gt; Opciones)</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>컷: Preview와 Output을 즉시 교체</source>
        <translation>Corte: intercambia Preview y Output de inmediato</translation>
    </message>
    <message>
        <source>페이드 투 블랙: 송출·녹화·외부 출력을 검은색으로</source>
        <translation>Fundido a negro: transmisión, grabación y salida externa pasan a negro</translation>
    </message>
    <message>
        <source>전환 %1: %2, %3ms (▾ 효과·시간 변경)</source>
        <translation>Transición %1: %2, %3 ms (▾ cambiar efecto y duración)</translation>
    </message>
    <message>
        <source>오버레이 %1: 이 채널에서 마지막으로 쓴 입력을 켜거나 끕니다</source>
        <translation>Superposición %1: activa o desactiva la última entrada usada en este canal</translation>
    </message>
    <message>
        <source>지속 시간 (ms)</source>
        <translation>Duración (ms)</translation>
    </message>
</context>
<context>
    <name>UvcPtz</name>
    <message>
        <source>이 카메라에는 UVC 카메라 제어(팬·틸트·줌)가 없습니다</source>
        <translation>Esta cámara no tiene control de cámara UVC (paneo, inclinación, zoom)</translation>
    </message>
    <message>
        <source>이 카메라는 팬·틸트·줌을 지원하지 않습니다</source>
        <translation>Esta cámara no admite paneo, inclinación ni zoom</translation>
    </message>
    <message>
        <source>카메라 장치를 찾을 수 없습니다</source>
        <translation>No se encuentra el dispositivo de cámara</translation>
    </message>
</context>
<context>
    <name>VirtualSets</name>
    <message>
        <source>가상 세트를 찾을 수 없습니다: %1</source>
        <translation>No se encuentra el set virtual: %1</translation>
    </message>
</context>
<context>
    <name>WebController</name>
    <message>
        <source>등록된 단축키가 없습니다.</source>
        <translation>No hay atajos configurados.</translation>
    </message>
    <message>
        <source>RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다.</source>
        <translation>RaveDIR (ver la imagen de salida) aún no está disponible.</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>스위처</source>
        <translation>Mezclador</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Luces de tally</translation>
    </message>
    <message>
        <source>탈리</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>입력을 고르세요</source>
        <translation>Elija una entrada</translation>
    </message>
    <message>
        <source>출력 (Output)</source>
        <translation>Salida (Output)</translation>
    </message>
    <message>
        <source>미리보기 (Preview)</source>
        <translation>Vista previa (Preview)</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>Transiciones</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Superposiciones</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>Reproducción rápida</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>Superposición %1</translation>
    </message>
    <message>
        <source>%1 입력이 없습니다. VASK에서 입력 추가 &gt; %1을(를) 먼저 추가하세요.</source>
        <translation>No hay ninguna entrada %1. Añada primero una en VASK: Añadir entrada &gt; %1.</translation>
    </message>
    <message>
        <source>그릴 입력을 고르세요</source>
        <translation>Elija la entrada en la que dibujar</translation>
    </message>
    <message>
        <source>연결 상태</source>
        <translation>Estado de la conexión</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Resaltador</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>Borrador (trazos enteros)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기</source>
        <translation>Congelar: detener la imagen actual y dibujar encima</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Borrado automático: los trazos desaparecen unos segundos después de dibujarlos</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>손가락으로 그릴지, 화면을 옮기고 확대할지 (펜은 늘 그립니다)</source>
        <translation>Si los dedos dibujan o mueven y amplían la imagen (el lápiz siempre dibuja)</translation>
    </message>
    <message>
        <source>손가락: 그리기</source>
        <translation>Dedos: dibujar</translation>
    </message>
    <message>
        <source>화면 맞춤</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Imagen fija</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Borrado automático desactivado</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Borrar tras %1 s</translation>
    </message>
    <message>
        <source>손가락: 이동·확대</source>
        <translation>Dedos: mover y ampliar</translation>
    </message>
    <message>
        <source>VASK에 연결하는 중…</source>
        <translation>Conectando con VASK…</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다. 다시 연결하는 중…</source>
        <translation>Se perdió la conexión. Reconectando…</translation>
    </message>
    <message>
        <source>이 입력이 VASK에서 닫혔습니다.</source>
        <translation>Esta entrada se cerró en VASK.</translation>
    </message>
    <message>
        <source>펜을 찾았습니다: 이제 손가락은 화면을 옮기고 확대합니다.</source>
        <translation>Lápiz detectado: ahora los dedos mueven y amplían la imagen.</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>WebHost</name>
    <message>
        <source>WebView2 런타임 없음 (%1)</source>
        <translation>Falta el runtime de WebView2 (%1)</translation>
    </message>
    <message>
        <source>웹 엔진 없음</source>
        <translation>No hay motor web</translation>
    </message>
</context>
<context>
    <name>YouTubeInput</name>
    <message>
        <source>YouTube 약관 동의가 필요합니다 (입력 추가 &gt; YouTube)</source>
        <translation>Debe aceptar las condiciones de YouTube (Añadir entrada &gt; YouTube)</translation>
    </message>
</context>
<context>
    <name>YouTubeTerms</name>
    <message>
        <source>YouTube 약관 동의</source>
        <translation>Aceptación de los términos de YouTube</translation>
    </message>
    <message>
        <source>YouTube 기능(YouTube 입력, 댓글)을 처음 쓰기 전에 동의가 필요합니다.</source>
        <translation>Se necesita su aceptación antes de usar por primera vez las funciones de YouTube (entradas de YouTube, comentarios).</translation>
    </message>
</context>
<context>
    <name>YouTubeUi</name>
    <message>
        <source>YouTube 위에는 오버레이가 나가지 않습니다 (YouTube 정책)</source>
        <translation>Las superposiciones no salen sobre YouTube (política de YouTube)</translation>
    </message>
    <message>
        <source>오버레이 안 나감 · YouTube 정책</source>
        <translation>Superposiciones no emitidas · política de YouTube</translation>
    </message>
    <message>
        <source>YouTube 정책에 따라 YouTube 플레이어 앞에는 아무것도 그릴 수 없어, 플레이어와 겹치는 오버레이는 나가지 않습니다. 오버레이를 함께 쓰려면 &apos;그래픽과 함께 쓰기&apos;로 플레이어 옆에 자리를 만드세요.</source>
        <translation>Por la política de YouTube no se puede dibujar nada delante del reproductor de YouTube, así que las superposiciones que se solapan con él no salen. Para usar superposiciones, deje espacio junto al reproductor con &apos;Con gráficos&apos;.</translation>
    </message>
    <message>
        <source>오버레이 %1: 켜져 있지만 %2에 나가지 않습니다. YouTube 플레이어 앞이기 때문입니다.</source>
        <translation>Superposición %1: activada, pero no sale en %2 porque está delante del reproductor de YouTube.</translation>
    </message>
    <message>
        <source>오버레이 %1: YouTube 플레이어 앞이라 나가지 않습니다.</source>
        <translation>Superposición %1: no sale porque está delante del reproductor de YouTube.</translation>
    </message>
    <message>
        <source>YouTube 소리는 화면이 송출될 때만 나갑니다. 오디오 자동 믹스를 켜면 송출할 때 켜지고, 끄면 송출 중에 직접 켭니다.</source>
        <translation>El sonido de YouTube solo sale mientras su imagen está al aire. Con la mezcla automática se activa al salir al aire; sin ella, actívelo usted durante la emisión.</translation>
    </message>
</context>
<context>
    <name>kelm::AiAudio</name>
    <message>
        <source>배경음악</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>식전음악</source>
        <translation>Música previa</translation>
    </message>
    <message>
        <source>개회음악</source>
        <translation>Música de apertura</translation>
    </message>
    <message>
        <source>입장음악</source>
        <translation>Música de entrada</translation>
    </message>
    <message>
        <source>시상음악</source>
        <translation>Música de premiación</translation>
    </message>
    <message>
        <source>폐회음악</source>
        <translation>Música de clausura</translation>
    </message>
</context>
<context>
    <name>kelm::Engine</name>
    <message>
        <source>파일 없음</source>
        <translation>No hay archivo</translation>
    </message>
</context>
<context>
    <name>kelm::OutputFrames</name>
    <message>
        <source>Preview / Output + 입력 8개</source>
        <translation>Preview / Output + 8 entradas</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 14개</source>
        <translation>Preview / Output + 14 entradas</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 2개</source>
        <translation>Preview / Output + 2 entradas</translation>
    </message>
    <message>
        <source>Output 한 화면</source>
        <translation>Solo Output</translation>
    </message>
    <message>
        <source>레거시 (+8, 제목·미터 없음)</source>
        <translation>Heredado (+8, sin títulos ni vúmetros)</translation>
    </message>
</context>
<context>
    <name>kelm::ai::AiClient</name>
    <message>
        <source>연결됨</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>연결됨 (남은 크레딧 %1)</source>
        <translation>Conectado (créditos restantes: %1)</translation>
    </message>
    <message>
        <source>API 키를 먼저 넣으세요.</source>
        <translation>Introduzca primero la clave de API.</translation>
    </message>
    <message>
        <source>키 형식이 맞지 않습니다.</source>
        <translation>La clave no tiene el formato correcto.</translation>
    </message>
    <message>
        <source>API 키가 올바르지 않습니다. 키를 다시 확인하세요.</source>
        <translation>La clave de API no es válida. Vuelva a comprobarla.</translation>
    </message>
    <message>
        <source>이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한).</source>
        <translation>Esta clave no puede usarlo (restricción de permisos, región o proyecto).</translation>
    </message>
    <message>
        <source>크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.</source>
        <translation>No hay crédito suficiente o se alcanzó el límite de uso. Compruebe la facturación y el uso en la cuenta del servicio.</translation>
    </message>
    <message>
        <source>요청 한도를 넘었습니다. 잠시 뒤 다시 해 보세요.</source>
        <translation>Se superó el límite de solicitudes. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>서비스에 연결할 수 없습니다. 인터넷 연결·방화벽·프록시를 확인하세요.</source>
        <translation>No se puede conectar con el servicio. Compruebe la conexión a Internet, el cortafuegos y el proxy.</translation>
    </message>
    <message>
        <source>응답이 없습니다 (시간 초과). 잠시 뒤 다시 해 보세요.</source>
        <translation>No hay respuesta (tiempo agotado). Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요.</source>
        <translation>No se puede establecer una conexión segura (TLS). Compruebe la fecha y la hora del equipo y el software de seguridad.</translation>
    </message>
    <message>
        <source>주소를 찾을 수 없습니다 (HTTP 404).</source>
        <translation>No se encuentra la dirección (HTTP 404).</translation>
    </message>
    <message>
        <source>서비스 서버 오류입니다 (HTTP %1). 잠시 뒤 다시 해 보세요.</source>
        <translation>Error del servidor del servicio (HTTP %1). Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>요청이 거부되었습니다 (HTTP %1).</source>
        <translation>La solicitud fue rechazada (HTTP %1).</translation>
    </message>
    <message>
        <source>응답을 읽을 수 없습니다.</source>
        <translation>No se puede leer la respuesta.</translation>
    </message>
    <message>
        <source>예상하지 못한 응답입니다 (HTTP %1).</source>
        <translation>Respuesta inesperada (HTTP %1).</translation>
    </message>
    <message>
        <source>이 서비스는 연결 확인용 주소를 공개하지 않습니다.</source>
        <translation>Este servicio no publica ninguna dirección para comprobar la conexión.</translation>
    </message>
</context>
<context>
    <name>kelm::ai::Catalogue</name>
    <message>
        <source>로컬 모델</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>키 ID와 비밀을 콜론으로 이어 넣으세요 (키ID:비밀).</source>
        <translation>Introduzca el ID de clave y el secreto unidos por dos puntos (IDclave:secreto).</translation>
    </message>
    <message>
        <source>동영상 모델은 Gemini Omni입니다. 무료 등급 키로는 쓸 수 없습니다.</source>
        <translation>El modelo de vídeo es Gemini Omni. No se puede usar con una clave del nivel gratuito.</translation>
    </message>
    <message>
        <source>별도 신청 필요</source>
        <translation>Requiere solicitud aparte</translation>
    </message>
    <message>
        <source>음악 API는 유료 요금제에서만 쓸 수 있습니다.</source>
        <translation>La API de música solo está disponible en los planes de pago.</translation>
    </message>
    <message>
        <source>리턴제로 RTZR (VITO) API</source>
        <translation>Returnzero RTZR (VITO) API</translation>
    </message>
    <message>
        <source>키는 client_id:client_secret 형식입니다. 연결 확인은 인증 토큰을 한 번 받아 봅니다 (사용량 없음).</source>
        <translation>La clave tiene la forma client_id:client_secret. La comprobación de conexión solicita un token de acceso una vez (sin consumo).</translation>
    </message>
    <message>
        <source>텍스트·언어 AI</source>
        <translation>IA de texto y lenguaje</translation>
    </message>
    <message>
        <source>영상 생성</source>
        <translation>Generación de vídeo</translation>
    </message>
    <message>
        <source>이미지 생성</source>
        <translation>Generación de imágenes</translation>
    </message>
    <message>
        <source>음악 생성</source>
        <translation>Generación de música</translation>
    </message>
    <message>
        <source>음성 인식 (실시간 자막)</source>
        <translation>Reconocimiento de voz (subtítulos en directo)</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallService</name>
    <message>
        <source>게스트</source>
        <translation>Invitado</translation>
    </message>
    <message>
        <source>비밀번호가 맞지 않습니다.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요.</source>
        <translation>Demasiadas contraseñas incorrectas. Vuelva a intentarlo en 1 minuto.</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallSession</name>
    <message>
        <source>통화 페이지를 열 수 없습니다</source>
        <translation>No se puede abrir la página de la llamada</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 시작하기를 기다리는 중</source>
        <translation>Esperando a que la otra parte empiece a compartir la pantalla</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 멈췄습니다</source>
        <translation>La otra parte ha dejado de compartir la pantalla</translation>
    </message>
    <message>
        <source>상대 기기에서 카메라·화면을 쓸 수 없습니다: %1</source>
        <translation>No se puede usar la cámara o la pantalla en el otro dispositivo: %1</translation>
    </message>
    <message>
        <source>연결할 주소가 없습니다</source>
        <translation>No hay ninguna dirección a la que conectarse</translation>
    </message>
    <message>
        <source>상대의 인증서를 확인할 수 없어 연결하지 않았습니다</source>
        <translation>No se conectó: no se pudo verificar el certificado de la otra parte</translation>
    </message>
    <message>
        <source>같은 비밀번호로 다른 참가자가 들어왔습니다</source>
        <translation>Otro participante se ha unido con la misma contraseña</translation>
    </message>
    <message>
        <source>상대가 통화를 끝냈습니다</source>
        <translation>La otra parte ha finalizado la llamada</translation>
    </message>
</context>
<context>
    <name>kelm::call::DeviceDirectory</name>
    <message>
        <source>VASK 계정 로그인이 필요합니다.</source>
        <translation>Es necesario iniciar sesión en la cuenta VASK.</translation>
    </message>
    <message>
        <source>VASK 계정에 로그인하면 기기 PIN이 나옵니다.</source>
        <translation>Inicie sesión en la cuenta VASK para obtener un PIN de dispositivo.</translation>
    </message>
    <message>
        <source>계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</source>
        <translation>No se puede conectar con el servidor de cuentas. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Demasiadas solicitudes. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>계정 서버 오류 (%1)</source>
        <translation>Error del servidor de cuentas (%1)</translation>
    </message>
</context>
<context>
    <name>kelm::call::RelayClient</name>
    <message>
        <source>중계 서버 주소가 올바르지 않습니다</source>
        <translation>La dirección del servidor de retransmisión no es válida</translation>
    </message>
    <message>
        <source>중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)</source>
        <translation>La dirección del servidor de retransmisión debe usar https (http solo en este equipo)</translation>
    </message>
    <message>
        <source>VASK 계정 로그인이 필요합니다</source>
        <translation>Es necesario iniciar sesión en la cuenta VASK</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중</source>
        <translation>Conectando con el servidor de retransmisión</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중 (%1)</source>
        <translation>Conectando con el servidor de retransmisión (%1)</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨</source>
        <translation>Conectado al servidor de retransmisión</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨 · %1</source>
        <translation>Conectado al servidor de retransmisión · %1</translation>
    </message>
    <message>
        <source>중계 서버가 연결을 거부함: %1</source>
        <translation>El servidor de retransmisión rechazó la conexión: %1</translation>
    </message>
    <message>
        <source>중계 서버에 연결할 수 없음: %1 · 다시 시도하는 중</source>
        <translation>No se puede conectar con el servidor de retransmisión: %1 · reintentando</translation>
    </message>
    <message>
        <source>인증서 오류: %1</source>
        <translation>Error de certificado: %1</translation>
    </message>
    <message>
        <source>운영자 키가 맞지 않습니다</source>
        <translation>La clave de operador no coincide</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다</source>
        <translation>Se perdió la conexión</translation>
    </message>
    <message>
        <source>다른 %1이(가) 같은 비밀번호의 통화를 열었습니다</source>
        <translation>Otro %1 abrió una llamada con la misma contraseña</translation>
    </message>
    <message>
        <source>이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요</source>
        <translation>Otra cuenta usa este nombre de sala: cree una contraseña o un enlace nuevos</translation>
    </message>
</context>
<context>
    <name>kelm::comments::CommentService</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다.</source>
        <translation>Los comentarios solo se leen tras aceptar las condiciones de servicio de YouTube y la política de privacidad de VASK.</translation>
    </message>
    <message>
        <source>라이브 주소나 동영상 ID를 넣으세요.</source>
        <translation>Introduzca una dirección en directo o un ID de vídeo.</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>Preparando la conexión con YouTube</translation>
    </message>
    <message>
        <source>송출 %1에 연결한 YouTube 채널이 없습니다.</source>
        <translation>No hay ningún canal de YouTube vinculado a la emisión %1.</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>%1 emisiones {1?}</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Transmisión %1 · %2</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeAuth</name>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>Preparando la conexión con YouTube</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요.</source>
        <translation>Acepte primero las condiciones de servicio de YouTube y la política de privacidad de VASK.</translation>
    </message>
    <message>
        <source>로그인 응답을 받을 포트를 열 수 없습니다: %1</source>
        <translation>No se puede abrir un puerto para la respuesta del inicio de sesión: %1</translation>
    </message>
    <message>
        <source>로그인 시간이 지났습니다. 다시 시도하세요.</source>
        <translation>El inicio de sesión ha caducado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>브라우저를 열 수 없습니다.</source>
        <translation>No se puede abrir el navegador.</translation>
    </message>
    <message>
        <source>연결하지 못했습니다</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>요청이 맞지 않습니다. VASK에서 다시 시도하세요.</source>
        <translation>La solicitud no coincide. Inténtelo de nuevo en VASK.</translation>
    </message>
    <message>
        <source>로그인 응답이 이 요청의 것이 아닙니다 (state).</source>
        <translation>La respuesta del inicio de sesión no corresponde a esta solicitud (state).</translation>
    </message>
    <message>
        <source>YouTube 계정을 연결했습니다</source>
        <translation>Cuenta de YouTube vinculada</translation>
    </message>
    <message>
        <source>이 창을 닫고 VASK로 돌아가세요.</source>
        <translation>Cierre esta ventana y vuelva a VASK.</translation>
    </message>
    <message>
        <source>Google이 연결을 허락하지 않았습니다: %1</source>
        <translation>Google no ha permitido la conexión: %1</translation>
    </message>
    <message>
        <source>YouTube 연결을 취소했습니다.</source>
        <translation>Se ha cancelado la conexión con YouTube.</translation>
    </message>
    <message>
        <source>Google 오류: %1</source>
        <translation>Error de Google: %1</translation>
    </message>
    <message>
        <source>토큰을 받지 못했습니다: %1</source>
        <translation>No se recibió ningún token: %1</translation>
    </message>
    <message>
        <source>Google이 새로 고침 토큰을 주지 않았습니다. 다시 시도하세요.</source>
        <translation>Google no ha proporcionado un token de actualización. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>채널 정보를 읽지 못했습니다: %1</source>
        <translation>No se pudo leer la información del canal: %1</translation>
    </message>
    <message>
        <source>이 Google 계정에는 YouTube 채널이 없습니다.</source>
        <translation>Esta cuenta de Google no tiene ningún canal de YouTube.</translation>
    </message>
    <message>
        <source>로그인 정보를 저장하지 못했습니다: %1</source>
        <translation>No se pudo guardar la información de inicio de sesión: %1</translation>
    </message>
    <message>
        <source>이 채널의 로그인 정보가 없습니다. 다시 로그인하세요.</source>
        <translation>No hay información de inicio de sesión para este canal. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>El inicio de sesión de YouTube ha caducado. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>토큰을 새로 받지 못했습니다: %1</source>
        <translation>No se pudo renovar el token: %1</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeChatSource</name>
    <message>
        <source>라이브 채팅을 찾는 중</source>
        <translation>Buscando el chat en directo</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>Preparando la conexión con YouTube</translation>
    </message>
    <message>
        <source>YouTube 계정으로 로그인하거나 API 키를 넣으세요.</source>
        <translation>Inicie sesión con una cuenta de YouTube o introduzca una clave de API.</translation>
    </message>
    <message>
        <source>동영상을 찾을 수 없습니다: %1</source>
        <translation>No se encuentra el vídeo: %1</translation>
    </message>
    <message>
        <source>라이브 방송을 기다리는 중</source>
        <translation>Esperando la emisión en directo</translation>
    </message>
    <message>
        <source>라이브 방송이 끝났습니다. 다음 방송을 기다리는 중</source>
        <translation>La emisión en directo ha terminado. Esperando la siguiente</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>El inicio de sesión de YouTube ha caducado. Inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>오늘의 YouTube API 할당량을 다 썼습니다. 미국 태평양 시간 자정에 다시 채워집니다.</source>
        <translation>Se ha agotado la cuota diaria de la API de YouTube. Se renueva a medianoche, hora del Pacífico.</translation>
    </message>
    <message>
        <source>이 채팅을 읽을 권한이 없습니다: %1</source>
        <translation>No tiene permiso para leer este chat: %1</translation>
    </message>
    <message>
        <source>이 방송은 채팅이 꺼져 있습니다.</source>
        <translation>El chat está desactivado en esta emisión.</translation>
    </message>
    <message>
        <source>YouTube에 연결하지 못했습니다: %1</source>
        <translation>No se pudo conectar con YouTube: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioCaptureHub</name>
    <message>
        <source>이 장치에는 채널 %1이(가) 없습니다 (%2채널 장치). 그 채널은 소리가 나지 않습니다.</source>
        <translation>Este dispositivo no tiene el canal %1 (dispositivo de %2 canales). Ese canal no sonará.</translation>
    </message>
    <message>
        <source>오디오 장치를 찾을 수 없습니다</source>
        <translation>No se encuentra el dispositivo de audio</translation>
    </message>
    <message>
        <source>오디오 장치를 열 수 없습니다</source>
        <translation>No se puede abrir el dispositivo de audio</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioDeviceSource</name>
    <message>
        <source>마이크 사용 권한이 없습니다 (시스템 설정 &gt; 개인정보 보호 및 보안 &gt; 마이크에서 허용)</source>
        <translation>Sin permiso para usar el micrófono (permítalo en Configuración del sistema &gt; Privacidad y seguridad &gt; Micrófono)</translation>
    </message>
</context>
<context>
    <name>kelm::media::CameraSource</name>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다</source>
        <translation>Otro programa está usando este dispositivo de captura</translation>
    </message>
    <message>
        <source>캡처 장치 연결이 끊겼습니다</source>
        <translation>Se desconectó el dispositivo de captura</translation>
    </message>
    <message>
        <source>카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)</source>
        <translation>Sin permiso para usar la cámara (añada el usuario al grupo video o compruebe los permisos del dispositivo /dev/video)</translation>
    </message>
    <message>
        <source>캡처 장치를 시작할 수 없습니다</source>
        <translation>No se puede iniciar el dispositivo de captura</translation>
    </message>
    <message>
        <source>캡처 장치가 준비되지 않았습니다</source>
        <translation>El dispositivo de captura no está listo</translation>
    </message>
    <message>
        <source>카메라를 찾을 수 없습니다</source>
        <translation>No se encuentra la cámara</translation>
    </message>
    <message>
        <source>카메라 오류</source>
        <translation>Error de la cámara</translation>
    </message>
    <message>
        <source>영상이 멈췄습니다</source>
        <translation>La imagen se ha congelado</translation>
    </message>
    <message>
        <source>영상이 들어오지 않습니다</source>
        <translation>No llega imagen</translation>
    </message>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다: %1</source>
        <translation>Otro programa está usando este dispositivo de captura: %1</translation>
    </message>
    <message>
        <source>그 프로그램을 닫으면 다시 연결합니다</source>
        <translation>Se volverá a conectar al cerrar ese programa</translation>
    </message>
    <message>
        <source>다시 연결하는 중…</source>
        <translation>Reconectando…</translation>
    </message>
</context>
<context>
    <name>kelm::media::DesktopCaptureSource</name>
    <message>
        <source>캡처하던 창이 닫혔습니다</source>
        <translation>Se cerró la ventana que se estaba capturando</translation>
    </message>
    <message>
        <source>화면을 읽을 수 없습니다 (창이 최소화되었거나 화면 밖에 있습니다)</source>
        <translation>No se puede leer la pantalla (la ventana está minimizada o fuera de la pantalla)</translation>
    </message>
    <message>
        <source>이 화면의 픽셀 형식은 캡처할 수 없습니다</source>
        <translation>No se puede capturar el formato de píxel de esta pantalla</translation>
    </message>
    <message>
        <source>창을 찾을 수 없습니다: %1</source>
        <translation>No se encuentra la ventana: %1</translation>
    </message>
    <message>
        <source>디스플레이를 찾을 수 없습니다: %1</source>
        <translation>No se encuentra la pantalla: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::ExternalOutputs</name>
    <message>
        <source>외부 %1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치)</source>
        <translation>Externa %1: no hay dispositivo de renderizado externo (no está instalado el backend de la tarjeta de captura)</translation>
    </message>
    <message>
        <source>외부 %1: %2</source>
        <translation>Externa %1: %2</translation>
    </message>
    <message>
        <source>외부 출력 장치가 설정되지 않았습니다 (설정 &gt; 외부 출력)</source>
        <translation>No hay dispositivo de salida externa configurado (Configuración &gt; Salidas externas)</translation>
    </message>
</context>
<context>
    <name>kelm::media::FfmpegRecordings</name>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>No se puede crear la carpeta de grabación: %1</translation>
    </message>
    <message>
        <source>녹화 %1이(가) 이미 진행 중입니다</source>
        <translation>La grabación %1 ya está en curso</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>No se pueden cargar las bibliotecas FFmpeg (LGPL) necesarias para este formato de grabación: %1</translation>
    </message>
    <message>
        <source>녹화 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>No se puede iniciar la grabación %1: %2</translation>
    </message>
    <message>
        <source>녹화 %1 오류: %2</source>
        <translation>Error en la grabación %1: %2</translation>
    </message>
    <message>
        <source>WAV 파일 녹음을 시작할 수 없습니다: %1</source>
        <translation>No se puede iniciar la grabación del archivo WAV: %1</translation>
    </message>
    <message>
        <source>WAV 파일 녹음 오류: %1</source>
        <translation>Error en la grabación del archivo WAV: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Archivo de grabación guardado: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Error al finalizar la grabación: %1</translation>
    </message>
    <message>
        <source>파일을 열기 전에 녹화가 멈췄습니다: %1</source>
        <translation>La grabación se detuvo antes de abrir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::FileSource</name>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
</context>
<context>
    <name>kelm::media::Mp3FileRecorder</name>
    <message>
        <source>녹음할 소리가 없습니다.</source>
        <translation>No hay sonido que grabar.</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
    <message>
        <source>MP3 인코더를 시작할 수 없습니다 (%1 kb/s, %2채널)</source>
        <translation>No se puede iniciar el codificador MP3 (%1 kb/s, %2 canales)</translation>
    </message>
    <message>
        <source>MP3 인코더 오류 %1</source>
        <translation>Error del codificador MP3 %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1</source>
        <translation>No se puede escribir en el archivo (puede que el disco esté lleno): %1</translation>
    </message>
    <message>
        <source>MP3 파일을 마무리하지 못했습니다: %1</source>
        <translation>No se pudo finalizar el archivo MP3: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::MultiCorder</name>
    <message>
        <source>멀티코더가 이미 녹화 중입니다</source>
        <translation>El Multicorder ya está grabando</translation>
    </message>
    <message>
        <source>멀티코더에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>No se pueden cargar las bibliotecas FFmpeg (LGPL) necesarias para el Multicorder: %1</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스를 고르세요</source>
        <translation>Elija las fuentes que grabará el Multicorder</translation>
    </message>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>No se puede crear la carpeta de grabación: %1</translation>
    </message>
    <message>
        <source>멀티코더 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>No se puede iniciar el Multicorder %1: %2</translation>
    </message>
    <message>
        <source>멀티코더 %1 오류: %2</source>
        <translation>Error del Multicorder %1: %2</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스가 없습니다</source>
        <translation>No hay fuentes que grabar en el Multicorder</translation>
    </message>
    <message>
        <source>멀티코더 %1 마무리 오류: %2</source>
        <translation>Error al finalizar el Multicorder %1: %2</translation>
    </message>
    <message>
        <source>멀티코더 파일 %1개를 저장했습니다</source>
        <translation>Archivos del Multicorder guardados: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiSource</name>
    <message>
        <source>NDI 소스에 연결하는 중: %1</source>
        <translation>Conectando con la fuente NDI: %1</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 수 없습니다: %1</source>
        <translation>No se encuentra la fuente NDI: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiTexts</name>
    <message>
        <source>이 VASK는 NDI 지원 없이 빌드되었습니다</source>
        <translation>Este VASK se compiló sin compatibilidad con NDI</translation>
    </message>
    <message>
        <source>이 프로그램에서는 NDI를 켜지 않았습니다</source>
        <translation>NDI no está activado en este programa</translation>
    </message>
    <message>
        <source>NDI 런타임을 불러올 수 없습니다 (%1)</source>
        <translation>No se puede cargar el runtime de NDI (%1)</translation>
    </message>
    <message>
        <source>이 컴퓨터의 CPU는 NDI를 지원하지 않습니다</source>
        <translation>La CPU de este equipo no admite NDI</translation>
    </message>
    <message>
        <source>NDI를 시작할 수 없습니다 (%1)</source>
        <translation>No se puede iniciar NDI (%1)</translation>
    </message>
    <message>
        <source>NDI 런타임 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2)</source>
        <translation>No se encuentra la biblioteca de ejecución NDI %1 (carpetas buscadas: %2)</translation>
    </message>
</context>
<context>
    <name>kelm::media::OmtSource</name>
    <message>
        <source>OMT 소스에 연결하는 중: %1</source>
        <translation>Conectando con la fuente OMT: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::OutputManager</name>
    <message>
        <source>스트림 번호가 잘못되었습니다</source>
        <translation>Número de flujo no válido</translation>
    </message>
    <message>
        <source>송출에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>No se pueden cargar las bibliotecas FFmpeg (LGPL) necesarias para la transmisión: %1</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (reconexión en 5 s)</translation>
    </message>
    <message>
        <source>송출 %1 오류: %2</source>
        <translation>Error en la transmisión %1: %2</translation>
    </message>
</context>
<context>
    <name>kelm::media::Recorder</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>Ya hay una grabación en curso: %1</translation>
    </message>
    <message>
        <source>Recording folder cannot be created: %1</source>
        <translation>No se puede crear la carpeta de grabación: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 (이 PC에 하드웨어 H.264 인코더가 없음).</source>
        <translation>No se encontró un codificador por hardware; se graba con el codificador por software (este PC no tiene codificador H.264 por hardware).</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>No se puede abrir el codificador por hardware; se graba con el codificador por software: %1</translation>
    </message>
    <message>
        <source>녹화를 시작할 수 없습니다: %1</source>
        <translation>No se puede iniciar la grabación: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Error al finalizar la grabación: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Archivo de grabación guardado: %1</translation>
    </message>
    <message>
        <source>녹화 오류: %1</source>
        <translation>Error de grabación: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 다음 파일은 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>No se puede abrir el codificador por hardware; el siguiente archivo se grabará con el codificador por software: %1</translation>
    </message>
    <message>
        <source>다음 녹화 파일을 열 수 없어 지금 파일에 이어서 녹화합니다: %1</source>
        <translation>No se puede abrir el siguiente archivo de grabación; se sigue grabando en el archivo actual: %1</translation>
    </message>
    <message>
        <source>새 녹화 파일로 이어서 녹화합니다: %1</source>
        <translation>La grabación continúa en un archivo nuevo: %1</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>No se pueden cargar las bibliotecas FFmpeg (LGPL) que necesita este formato de grabación: %1</translation>
    </message>
    <message>
        <source>오디오 비트레이트 %1 kbps는 MP4 녹화에서 쓸 수 없어 %2 kbps로 녹화합니다</source>
        <translation>Una tasa de bits de audio de %1 kbps no se puede usar en grabación MP4; se graba a %2 kbps</translation>
    </message>
</context>
<context>
    <name>kelm::media::RecordingRouter</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>Ya hay una grabación en curso: %1</translation>
    </message>
    <message>
        <source>녹화 2를 시작할 수 없습니다: %1</source>
        <translation>No se puede iniciar la grabación 2: %1</translation>
    </message>
    <message>
        <source>출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).</source>
        <translation>El tamaño de salida %1x%2 no se puede grabar (como máximo 7680x4320).</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutput</name>
    <message>
        <source>SRT 호스트 이름이 비어 있습니다</source>
        <translation>El nombre de host SRT está vacío</translation>
    </message>
    <message>
        <source>SRT 암호 문구는 %1자에서 %2자 사이여야 합니다</source>
        <translation>La frase de contraseña SRT debe tener entre %1 y %2 caracteres</translation>
    </message>
    <message>
        <source>SRT 키 길이는 16, 24 또는 32여야 합니다</source>
        <translation>La longitud de clave SRT debe ser 16, 24 o 32</translation>
    </message>
    <message>
        <source>SRT 리스너가 암호 문구 없이 모든 네트워크 인터페이스의 포트 %1에서 프로그램을 내보냅니다</source>
        <translation>El listener SRT emite el programa sin frase de contraseña en el puerto %1 de todas las interfaces de red</translation>
    </message>
    <message>
        <source>SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다. 호출자나 리스너 모드를 쓰세요: %1</source>
        <translation>Con este FFmpeg, el modo rendezvous de SRT no puede conectarse a un par remoto. Use el modo caller o listener: %1</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 주소, 포트, 스트림 ID와 상대의 암호 문구 요구 여부를 확인하세요</source>
        <translation>El par rechazó la conexión o no responde. Compruebe la dirección, el puerto, el Stream ID y si el par exige frase de contraseña</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 암호 문구와 키 길이가 상대와 같은지, 주소와 포트를 확인하세요</source>
        <translation>El par rechazó la conexión o no responde. Compruebe que la frase de contraseña y la longitud de clave coinciden con las del par, y también la dirección y el puerto</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutputs</name>
    <message>
        <source>출력 번호가 잘못되었습니다</source>
        <translation>Número de salida no válido</translation>
    </message>
    <message>
        <source>SRT 출력에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>No se pueden cargar las bibliotecas FFmpeg (LGPL) necesarias para la salida SRT: %1</translation>
    </message>
    <message>
        <source>연결 중: %1</source>
        <translation>Conectando: %1</translation>
    </message>
    <message>
        <source>송출 중</source>
        <translation>Transmitiendo</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (reconexión en 5 s)</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamDestination</name>
    <message>
        <source>SRT URL은 srt://로 시작해야 합니다</source>
        <translation>La URL SRT debe empezar por srt://</translation>
    </message>
    <message>
        <source>URL은 rtmp:// 또는 rtmps://로 시작해야 합니다</source>
        <translation>La URL debe empezar por rtmp:// o rtmps://</translation>
    </message>
    <message>
        <source>목적지가 없습니다 (None)</source>
        <translation>No hay destino (None)</translation>
    </message>
    <message>
        <source>%1은(는) 서비스 로그인이 필요해 아직 지원하지 않습니다. 서비스의 RTMP 주소와 스트림 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>%1 requiere iniciar sesión en el servicio y aún no se admite. Use Custom RTMP Server con la dirección RTMP y la clave de transmisión del servicio.</translation>
    </message>
    <message>
        <source>URL이 비어 있습니다</source>
        <translation>La URL está vacía</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamSource</name>
    <message>
        <source>스트림을 열 수 없음</source>
        <translation>No se puede abrir el flujo</translation>
    </message>
</context>
<context>
    <name>kelm::media::VideoDelaySource</name>
    <message>
        <source>렌더러가 없어 비디오 지연을 시작할 수 없습니다</source>
        <translation>No hay renderizador: no se puede iniciar el retardo de vídeo</translation>
    </message>
    <message>
        <source>지연 %1초는 메모리 한도(%2 MiB)를 넘어 쓸 수 없습니다. 약 %3초 이하로 줄이세요</source>
        <translation>Un retardo de %1 s supera el límite de memoria (%2 MiB). Redúzcalo a unos %3 s o menos</translation>
    </message>
</context>
<context>
    <name>kelm::media::YouTubePlayerLink</name>
    <message>
        <source>YouTube: 잘못된 주소나 설정입니다 (오류 2)</source>
        <translation>YouTube: dirección o configuración incorrecta (error 2)</translation>
    </message>
    <message>
        <source>YouTube: 이 영상은 플레이어에서 재생할 수 없습니다 (오류 5)</source>
        <translation>YouTube: este vídeo no se puede reproducir en el reproductor (error 5)</translation>
    </message>
    <message>
        <source>YouTube: 영상을 찾을 수 없습니다. 삭제되었거나 비공개입니다 (오류 100)</source>
        <translation>YouTube: no se encuentra el vídeo; se eliminó o es privado (error 100)</translation>
    </message>
    <message>
        <source>YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 %1)</source>
        <translation>YouTube: la inserción está bloqueada o el vídeo no se puede ver (error %1)</translation>
    </message>
    <message>
        <source>YouTube: 플레이어 구성 오류입니다 (오류 153)</source>
        <translation>YouTube: error de configuración del reproductor (error 153)</translation>
    </message>
    <message>
        <source>YouTube에 연결할 수 없습니다 (네트워크)</source>
        <translation>No se puede conectar con YouTube (red)</translation>
    </message>
    <message>
        <source>YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)</source>
        <translation>El reproductor de YouTube no responde (red o error de configuración del reproductor)</translation>
    </message>
    <message>
        <source>YouTube 플레이어 오류 %1</source>
        <translation>Error del reproductor de YouTube %1</translation>
    </message>
</context>
<context>
    <name>kelm::news::Layout</name>
    <message>
        <source>단독</source>
        <translation>Individual</translation>
    </message>
    <message>
        <source>사람 + 자료 30/70</source>
        <translation>Persona + material 30/70</translation>
    </message>
    <message>
        <source>사람 + 자료 40/60</source>
        <translation>Persona + material 40/60</translation>
    </message>
    <message>
        <source>자료 + 사람 70/30</source>
        <translation>Material + persona 70/30</translation>
    </message>
    <message>
        <source>자료 + 사람 60/40</source>
        <translation>Material + persona 60/40</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>1:1:1</source>
        <translation>1:1:1</translation>
    </message>
    <message>
        <source>1:1:1:1</source>
        <translation>1:1:1:1</translation>
    </message>
    <message>
        <source>2×2</source>
        <translation>2×2</translation>
    </message>
    <message>
        <source>PiP</source>
        <translation>PiP</translation>
    </message>
    <message>
        <source>스튜디오 + 원격</source>
        <translation>Estudio + remoto</translation>
    </message>
    <message>
        <source>스튜디오 + 원격 2</source>
        <translation>Estudio + remoto 2</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>꽉 채움</source>
        <translation>A sangre</translation>
    </message>
    <message>
        <source>카드형</source>
        <translation>Tarjetas</translation>
    </message>
    <message>
        <source>위아래 여백 · 표준</source>
        <translation>Márgenes arriba y abajo · estándar</translation>
    </message>
    <message>
        <source>위아래 여백 · 높은형</source>
        <translation>Márgenes arriba y abajo · alta</translation>
    </message>
</context>
<context>
    <name>kelm::news::LayoutGuides</name>
    <message>
        <source>머리 %1 px</source>
        <translation>Cabeza %1 px</translation>
    </message>
    <message>
        <source>눈높이 y %1</source>
        <translation>Altura de los ojos y %1</translation>
    </message>
    <message>
        <source>← 시선 여백 6%</source>
        <translation>← aire de mirada 6%</translation>
    </message>
    <message>
        <source>시선 여백 6% →</source>
        <translation>aire de mirada 6% →</translation>
    </message>
    <message>
        <source>정면</source>
        <translation>De frente</translation>
    </message>
</context>
<context>
    <name>kelm::platform::WebView2Host</name>
    <message>
        <source>WebView2 환경을 만들 수 없습니다 (%1)</source>
        <translation>No se puede crear el entorno de WebView2 (%1)</translation>
    </message>
    <message>
        <source>페이지를 열 수 없습니다: %1</source>
        <translation>No se puede abrir la página: %1</translation>
    </message>
    <message>
        <source>외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1</source>
        <translation>Una página web abierta desde fuera no puede abrir archivos locales: %1</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 메모리 한도(%1 MiB)를 넘어 끝났습니다. 페이지를 다시 불러옵니다.</source>
        <translation>El proceso de la página web superó su límite de memoria (%1 MiB) y terminó. Recargando la página.</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 끝났습니다 (종료 코드 %1). 페이지를 다시 불러옵니다.</source>
        <translation>El proceso de la página web terminó (código de salida %1). Recargando la página.</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayConfigureDialog</name>
    <message>
        <source>이벤트를 두 번 클릭하면 재생</source>
        <translation>Hacer doble clic en un evento para reproducirlo</translation>
    </message>
    <message>
        <source>새 이벤트를 시각 순으로 자동 정렬</source>
        <translation>Ordenar automáticamente los eventos nuevos por hora</translation>
    </message>
    <message>
        <source>이벤트 재생이 끝난 뒤에도 재생 계속</source>
        <translation>Seguir reproduciendo al terminar los eventos</translation>
    </message>
    <message>
        <source>이벤트 재생 버튼이 자동으로 출력으로 전환</source>
        <translation>Los botones de reproducción de eventos pasan automáticamente a la salida</translation>
    </message>
    <message>
        <source>라이브 모드에서 리플레이 A, B, C, D에 라이브 소스 표시</source>
        <translation>En modo en directo, mostrar las fuentes en directo en las repeticiones A, B, C, D</translation>
    </message>
    <message>
        <source>라이브 모드가 아닐 때 모든 카메라 앵글 미리보기 표시</source>
        <translation>Fuera del modo en directo, mostrar vistas previas de todos los ángulos de cámara</translation>
    </message>
    <message>
        <source>저화질 미리보기라도 A·B만 재생할 때보다 빠른 CPU가 필요합니다.</source>
        <translation>Incluso en baja calidad, las vistas previas necesitan una CPU más rápida que reproducir solo A y B.</translation>
    </message>
    <message>
        <source>100% 미만 속도에서 오디오 재생</source>
        <translation>Reproducir el audio a velocidades inferiores al 100%</translation>
    </message>
    <message>
        <source>멀티뷰/모니터에 영상만 표시</source>
        <translation>Mostrar solo la imagen en la multivista y el monitor</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Configuración de la repetición instantánea</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>프리롤 (초)</source>
        <translation>Preroll (segundos)</translation>
    </message>
    <message>
        <source>포스트롤 (초)</source>
        <translation>Postroll (segundos)</translation>
    </message>
    <message>
        <source>ID 자릿수</source>
        <translation>Dígitos del ID</translation>
    </message>
    <message>
        <source>이벤트 목록 이름</source>
        <translation>Nombres de las listas de eventos</translation>
    </message>
    <message>
        <source>배경 음악</source>
        <translation>Música de fondo</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>이벤트 재생 중 ♫ 버튼이 켜져 있으면 재생할 WAV 또는 MP3 파일입니다.</source>
        <translation>El archivo WAV o MP3 que suena durante la reproducción de eventos mientras el botón ♫ está activado.</translation>
    </message>
    <message>
        <source>한 줄에 하나씩 태그를 넣으세요. 리플레이 컨트롤러의 드롭다운에서 고를 수 있습니다.</source>
        <translation>Una etiqueta por línea. Se pueden elegir en la lista desplegable del controlador de repetición.</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>태그 가져오기</source>
        <translation>Importar etiquetas</translation>
    </message>
    <message>
        <source>텍스트 (*.txt);;모든 파일 (*)</source>
        <translation>Texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>태그 내보내기</source>
        <translation>Exportar etiquetas</translation>
    </message>
    <message>
        <source>텍스트 (*.txt)</source>
        <translation>Texto (*.txt)</translation>
    </message>
    <message>
        <source>오디오 (*.wav *.mp3);;모든 파일 (*)</source>
        <translation>Audio (*.wav *.mp3);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayExportDialog</name>
    <message>
        <source>리플레이 이벤트 내보내기</source>
        <translation>Exportar eventos de repetición</translation>
    </message>
    <message>
        <source>내보낼 폴더</source>
        <translation>Carpeta de exportación</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>오디오 소스</source>
        <translation>Fuente de audio</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Canales de audio</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>선택 (%1)</source>
        <translation>Seleccionados (%1)</translation>
    </message>
    <message>
        <source>모두 (%1)</source>
        <translation>Todos (%1)</translation>
    </message>
    <message>
        <source>이벤트마다 따로 내보내기</source>
        <translation>Exportar cada evento por separado</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>내보내는 중...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>완료: %1</source>
        <translation>Terminado: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayManager</name>
    <message>
        <source>리플레이 세션 로그를 만들 수 없습니다: %1</source>
        <translation>No se puede crear el registro de la sesión de repetición: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다.</source>
        <translation>Poco espacio en disco: se borraron las grabaciones de repetición más antiguas.</translation>
    </message>
    <message>
        <source>배경 음악을 읽을 수 없습니다: %1 (%2)</source>
        <translation>No se puede leer la música de fondo: %1 (%2)</translation>
    </message>
    <message>
        <source>리플레이 이벤트 %1개를 내보내는 중...</source>
        <translation>Exportando %1 evento(s) de repetición...</translation>
    </message>
    <message>
        <source>리플레이 내보내기 완료: %1</source>
        <translation>Exportación de la repetición terminada: %1</translation>
    </message>
    <message>
        <source>리플레이 내보내기 실패: %1</source>
        <translation>Error al exportar la repetición: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPanel</name>
    <message>
        <source>이벤트 텍스트·태그로 목록 거르기</source>
        <translation>Filtrar la lista por texto y etiquetas del evento</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>검색 지우기</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>라이브(빨강): 새 이벤트가 지금 시각 기준 / 꺼짐: 컨트롤러에 보이는 시각 기준</source>
        <translation>En vivo (rojo): los eventos nuevos toman la hora actual / apagado: la hora que muestra el controlador</translation>
    </message>
    <message>
        <source>마크</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>현재 모드의 시각을 In으로 새 이벤트 시작</source>
        <translation>Iniciar un evento nuevo con la hora del modo actual como entrada</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>In으로 시작한 이벤트를 끝냄</source>
        <translation>Terminar el evento iniciado con Entrada</translation>
    </message>
    <message>
        <source>지난 %1초를 바로 이벤트로</source>
        <translation>Convertir ya los últimos %1 segundos en un evento</translation>
    </message>
    <message>
        <source>A와 B 맞바꾸기</source>
        <translation>Intercambiar A y B</translation>
    </message>
    <message>
        <source>쿼드 뷰</source>
        <translation>Vista cuádruple</translation>
    </message>
    <message>
        <source>채널 C·D를 더해 4채널을 리플레이 멀티뷰에 2x2로</source>
        <translation>Añadir los canales C y D: cuatro canales en 2x2 en la multivista de repetición</translation>
    </message>
    <message>
        <source>클립 내보내기</source>
        <translation>Exportar clips</translation>
    </message>
    <message>
        <source>이벤트를 영상 파일로 내보내기</source>
        <translation>Exportar eventos a archivos de vídeo</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Configuración de la repetición instantánea</translation>
    </message>
    <message>
        <source>리플레이 녹화 시작 / 정지</source>
        <translation>Iniciar / detener la grabación de repetición</translation>
    </message>
    <message>
        <source>현재 위치부터 재생 / 일시 정지</source>
        <translation>Reproducir desde la posición actual / pausa</translation>
    </message>
    <message>
        <source>거꾸로 재생</source>
        <translation>Reproducir hacia atrás</translation>
    </message>
    <message>
        <source>마지막 이벤트를 출력으로 재생 (끝나면 이전 입력으로 돌아감)</source>
        <translation>Reproducir el último evento en la salida (al terminar vuelve a la entrada anterior)</translation>
    </message>
    <message>
        <source>이벤트 재생</source>
        <translation>Reproducir eventos</translation>
    </message>
    <message>
        <source>선택한 이벤트를 차례로 재생</source>
        <translation>Reproducir los eventos seleccionados uno tras otro</translation>
    </message>
    <message>
        <source>이전 이벤트·앵글</source>
        <translation>Evento o ángulo anterior</translation>
    </message>
    <message>
        <source>다음 이벤트·앵글</source>
        <translation>Evento o ángulo siguiente</translation>
    </message>
    <message>
        <source>반복</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>이벤트 재생 반복</source>
        <translation>Repetir la reproducción de eventos</translation>
    </message>
    <message>
        <source>이벤트 재생 중 배경 음악</source>
        <translation>Música de fondo durante la reproducción de eventos</translation>
    </message>
    <message>
        <source>재생 속도 0~100% (마우스 휠로도 바꿈)</source>
        <translation>Velocidad de reproducción 0-100 % (también con la rueda del ratón)</translation>
    </message>
    <message>
        <source>선택한 이벤트 재생</source>
        <translation>Reproducir los eventos seleccionados</translation>
    </message>
    <message>
        <source>선택한 이벤트를 출력으로 재생</source>
        <translation>Reproducir los eventos seleccionados en la salida</translation>
    </message>
    <message>
        <source>모든 이벤트 재생</source>
        <translation>Reproducir todos los eventos</translation>
    </message>
    <message>
        <source>모든 이벤트를 출력으로 재생</source>
        <translation>Reproducir todos los eventos en la salida</translation>
    </message>
    <message>
        <source>ID로 재생...</source>
        <translation>Reproducir por ID...</translation>
    </message>
    <message>
        <source>이벤트 재생 멈춤</source>
        <translation>Detener la reproducción de eventos</translation>
    </message>
    <message>
        <source>위치 막대 확대 (최근 2분)</source>
        <translation>Ampliar la barra de posición (últimos 2 minutos)</translation>
    </message>
    <message>
        <source>라이브로 (가장 최근 프레임)</source>
        <translation>Ir a en vivo (fotograma más reciente)</translation>
    </message>
    <message>
        <source>인스턴트 리플레이: %1</source>
        <translation>Repetición instantánea: %1</translation>
    </message>
    <message>
        <source>채널 %1 앵글 %2</source>
        <translation>Canal %1 ángulo %2</translation>
    </message>
    <message>
        <source>이벤트 목록 %1</source>
        <translation>Lista de eventos %1</translation>
    </message>
    <message>
        <source>%1 남음</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>위로</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>아래로</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>In을 현재 위치로</source>
        <translation>Entrada en la posición actual</translation>
    </message>
    <message>
        <source>Out을 현재 위치로</source>
        <translation>Salida en la posición actual</translation>
    </message>
    <message>
        <source>In으로 이동</source>
        <translation>Ir a la entrada</translation>
    </message>
    <message>
        <source>Out으로 이동</source>
        <translation>Ir a la salida</translation>
    </message>
    <message>
        <source>앵글 %1 텍스트...</source>
        <translation>Texto del ángulo %1...</translation>
    </message>
    <message>
        <source>앵글 텍스트</source>
        <translation>Texto del ángulo</translation>
    </message>
    <message>
        <source>텍스트:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>텍스트...</source>
        <translation>Texto...</translation>
    </message>
    <message>
        <source>이벤트 텍스트</source>
        <translation>Texto del evento</translation>
    </message>
    <message>
        <source>현재 속도</source>
        <translation>Velocidad actual</translation>
    </message>
    <message>
        <source>목록으로 이동</source>
        <translation>Mover a la lista</translation>
    </message>
    <message>
        <source>목록으로 복사</source>
        <translation>Copiar a la lista</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPlayByIdDialog</name>
    <message>
        <source>ID로 재생</source>
        <translation>Reproducir por ID</translation>
    </message>
    <message>
        <source>재생할 이벤트 ID (쉼표나 공백으로 구분)</source>
        <translation>ID de los eventos que reproducir (separados por comas o espacios)</translation>
    </message>
    <message>
        <source>예: 0001, 0004, 0007</source>
        <translation>p. ej.: 0001, 0004, 0007</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>출력으로 재생</source>
        <translation>Reproducir en la salida</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayRecorder</name>
    <message>
        <source>리플레이 녹화를 쓸 수 없어 멈췄습니다: %1</source>
        <translation>La grabación de repetición se detuvo porque no se puede escribir: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 리플레이 녹화를 멈췄습니다.</source>
        <translation>La grabación de repetición se detuvo porque queda poco espacio en disco.</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayScrubBar</name>
    <message>
        <source>클릭하거나 끌어서 위치 이동</source>
        <translation>Haz clic o arrastra para mover la posición</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplaySessionForm</name>
    <message>
        <source>중요: 인스턴트 리플레이 시스템 요구 사항 보기</source>
        <translation>Importante: ver los requisitos del sistema de repetición instantánea</translation>
    </message>
    <message>
        <source>세션 폴더</source>
        <translation>Carpeta de sesión</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>녹화 형식</source>
        <translation>Formato de grabación</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>모두 삭제</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>세션 폴더의 영상·음성·이벤트를 모두 지웁니다. 음악·태그 같은 설정은 남습니다.</source>
        <translation>Elimina todo el vídeo, el sonido y los eventos de la carpeta de sesión. Los ajustes como la música y las etiquetas se conservan.</translation>
    </message>
    <message>
        <source>디스크 공간이 부족하면 이전 영상을 자동으로 지우기</source>
        <translation>Eliminar automáticamente el vídeo antiguo si falta espacio en disco</translation>
    </message>
    <message>
        <source>카메라 녹화는 20분 단위로 나뉩니다. 공간이 부족하면 가장 오래된 20분을 지우고 계속 녹화합니다 (그 구간의 이벤트는 재생할 수 없게 됩니다). 끄면 녹화를 멈추고 알립니다.</source>
        <translation>Las grabaciones de cámara se dividen en tramos de 20 minutos. Si falta espacio, se eliminan los 20 minutos más antiguos y la grabación continúa (los eventos de ese tramo ya no se pueden reproducir). Desactivado, la grabación se detiene y lo avisa.</translation>
    </message>
    <message>
        <source>녹화 버퍼:</source>
        <translation>Búfer de grabación:</translation>
    </message>
    <message>
        <source>초</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>저장소 구성</source>
        <translation>Configuración del almacenamiento</translation>
    </message>
    <message>
        <source>카메라마다 다른 드라이브를 지정합니다. 이미 녹화된 영상의 위치는 바뀌지 않습니다.</source>
        <translation>Asigna una unidad distinta a cada cámara. El vídeo ya grabado se queda donde está.</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Salida %1</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>재생 오디오 소스</source>
        <translation>Fuente de audio de reproducción</translation>
    </message>
    <message>
        <source>마스터 오디오 채널</source>
        <translation>Canales de audio máster</translation>
    </message>
    <message>
        <source>시작 전환</source>
        <translation>Transición de inicio</translation>
    </message>
    <message>
        <source>종료 전환</source>
        <translation>Transición de final</translation>
    </message>
    <message>
        <source>이벤트 사이 전환</source>
        <translation>Transición entre eventos</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>milisegundos</translation>
    </message>
    <message>
        <source>리플레이 속도에 맞추기</source>
        <translation>Ajustar a la velocidad de repetición</translation>
    </message>
    <message>
        <source>켜면 전환 시간도 재생 속도에 맞춰 늘어납니다 (50% 속도에서 200 ms 전환 = 400 ms).</source>
        <translation>Activado, la duración de las transiciones también sigue la velocidad de reproducción (al 50% de velocidad, una transición de 200 ms = 400 ms).</translation>
    </message>
    <message>
        <source>리플레이 세션 폴더</source>
        <translation>Carpeta de sesión de repetición</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간</source>
        <translation>Tiempo de grabación con %1 cámaras a %2 Mbps</translation>
    </message>
    <message>
        <source>이 세션이 쓰는 디스크 공간 %1 GB</source>
        <translation>Espacio en disco de esta sesión %1 GB</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간 %3</source>
        <translation>Tiempo de grabación con %1 cámaras a %2 Mbps %3</translation>
    </message>
    <message>
        <source>선택한 드라이브의 &apos;%1&apos; 폴더에 녹화합니다. 비슷한 크기의 드라이브에 카메라를 고르게 나누는 것이 좋습니다.</source>
        <translation>Graba en la carpeta &apos;%1&apos; de la unidad elegida. Conviene repartir las cámaras por igual entre unidades de tamaño parecido.</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>이 세션 폴더의 영상·음성·이벤트를 모두 지울까요?
%1

음악·태그 같은 리플레이 설정은 남습니다.</source>
        <translation>¿Eliminar todo el vídeo, el sonido y los eventos de esta carpeta de sesión?
%1

Los ajustes de repetición como la música y las etiquetas se conservan.</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 시스템 요구 사항</source>
        <translation>Requisitos del sistema de repetición instantánea</translation>
    </message>
    <message>
        <source>· 리플레이 녹화 전용 SSD (카메라마다 1080p59.94 HQ 약 5~10 MB/s)
· 카메라 4대 이상이면 8코어 이상 CPU (JPEG 프레임 인코딩)
· 녹화 형식은 모든 카메라 소스와 같아야 합니다
· 리플레이와 멀티코더는 동시에 녹화할 수 없습니다</source>
        <translation>· Un SSD solo para la grabación de repeticiones (unos 5–10 MB/s por cámara a 1080p59,94 HQ)
· Una CPU de 8 núcleos o más a partir de cuatro cámaras (codificación JPEG de fotogramas)
· El formato de grabación debe ser el de todas las fuentes de cámara
· La repetición y el MultiCorder no pueden grabar a la vez</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AboutSettingsPage</name>
    <message>
        <source>에디션:</source>
        <translation>Edición:</translation>
    </message>
    <message>
        <source>최대 해상도:</source>
        <translation>Resolución máxima:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Entradas:</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>Asociación de archivos</translation>
    </message>
    <message>
        <source>사용한 오픈 소스 구성요소</source>
        <translation>Componentes de código abierto utilizados</translation>
    </message>
    <message>
        <source>%1은 독립 프로그램입니다. 화면 배치·동작·API 함수 이름은 널리 쓰이는 라이브 스위처 API와 호환되게 맞췄으며 그림·아이콘·문구는 직접 만들었습니다. LGPL 라이브러리는 동적 링크이며 사용자가 같은 이름의 호환 빌드로 바꿀 수 있습니다.</source>
        <translation>%1 es un programa independiente. La disposición de la pantalla, el comportamiento y los nombres de las funciones de la API son compatibles con una API de mezclador en directo muy extendida; las imágenes, los iconos y los textos son propios. Las bibliotecas LGPL se enlazan dinámicamente y el usuario puede sustituirlas por compilaciones compatibles con el mismo nombre.</translation>
    </message>
    <message>
        <source>화면·창·네트워크·HTTP 서버·멀티미디어·셰이더 도구 (동적 라이브러리, 교체 가능). </source>
        <translation>Pantalla, ventanas, red, servidor HTTP, multimedia, herramientas de shaders (bibliotecas dinámicas, reemplazables). </translation>
    </message>
    <message>
        <source>웹 브라우저 입력을 화면 밖에서 그림 (동적 라이브러리, 교체 가능)</source>
        <translation>Renderiza fuera de pantalla las entradas de navegador web (bibliotecas dinámicas, reemplazables)</translation>
    </message>
    <message>
        <source>GPL v2 이상 (배포판 빌드)</source>
        <translation>GPL v2 o posterior (compilación de la distribución)</translation>
    </message>
    <message>
        <source>송출·SRT·스트림 입력·녹화·멀티코더 (배포판의 libavcodec·libavformat·libavutil·libswscale·libswresample을 실행할 때 불러옴, 같은 이름의 다른 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>Emisión, SRT, entradas de flujo, grabación, MultiCorder (libavcodec, libavformat, libavutil, libswscale y libswresample de la distribución, cargadas en tiempo de ejecución; reemplazables por otra compilación del mismo nombre). Fuente: </translation>
    </message>
    <message>
        <source>LGPL v2 이상</source>
        <translation>LGPL v2 o posterior</translation>
    </message>
    <message>
        <source>MP3 녹음 (libmp3lame.so.0, 실행할 때 불러옴, 같은 이름의 다른 LGPL 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>Grabación MP3 (libmp3lame.so.0, cargada en tiempo de ejecución; reemplazable por otra compilación LGPL del mismo nombre). Fuente: </translation>
    </message>
    <message>
        <source>SRT 송출·입력 (FFmpeg가 동적 라이브러리로 씀). 소스: </source>
        <translation>Emisión y entradas SRT (usada por FFmpeg como biblioteca dinámica). Fuente: </translation>
    </message>
    <message>
        <source>압축된 MKV·MOV 머리, HTTP 압축 (동적 라이브러리). 소스: </source>
        <translation>Cabeceras MKV y MOV comprimidas, compresión HTTP (biblioteca dinámica). Fuente: </translation>
    </message>
    <message>
        <source>비밀 값 보호와 인증서 확인 (동적 라이브러리). 소스: </source>
        <translation>Protección de secretos y verificación de certificados (biblioteca dinámica). Fuente: </translation>
    </message>
    <message>
        <source>LGPL v2.1 이상</source>
        <translation>LGPL v2.1 o posterior</translation>
    </message>
    <message>
        <source>API 키·스트림 키를 데스크톱 키링에 보관 (동적 라이브러리)</source>
        <translation>Guarda las claves de API y de emisión en el llavero del escritorio (biblioteca dinámica)</translation>
    </message>
    <message>
        <source>응용 프로그램·시스템 소리 캡처 (동적 라이브러리)</source>
        <translation>Captura del sonido de aplicaciones y del sistema (biblioteca dinámica)</translation>
    </message>
    <message>
        <source>네트워크 비디오 소스 찾기 (DNS-SD, 동적 라이브러리)</source>
        <translation>Búsqueda de fuentes de vídeo en red (DNS-SD, biblioteca dinámica)</translation>
    </message>
    <message>
        <source>GPL v2 이상</source>
        <translation>GPL v2 o posterior</translation>
    </message>
    <message>
        <source>프레젠테이션 입력의 페이지 그리기 (동적 라이브러리)</source>
        <translation>Dibujo de las páginas de las entradas de presentación (biblioteca dinámica)</translation>
    </message>
    <message>
        <source>화면 캡처 (X11·MIT-SHM, 동적 라이브러리)</source>
        <translation>Captura de pantalla (X11, MIT-SHM, biblioteca dinámica)</translation>
    </message>
    <message>
        <source>AI 오디오의 말소리 감지 (동적 라이브러리)</source>
        <translation>Detección de voz del audio IA (biblioteca dinámica)</translation>
    </message>
    <message>
        <source>화면 글꼴: 한글과 영문 (Noto Sans CJK의 한국어 글꼴만 잘라 %1 안에 포함). </source>
        <translation>Fuente de la interfaz: coreano y latino (solo la fuente coreana de Noto Sans CJK, extraída e incluida en %1). </translation>
    </message>
    <message>
        <source>타이틀의 QR 코드 (동적 라이브러리). 소스: </source>
        <translation>Códigos QR de los títulos (biblioteca dinámica). Fuente: </translation>
    </message>
    <message>
        <source>NDI SDK 라이선스 (Vizrt NDI AB)</source>
        <translation>Licencia del SDK de NDI (Vizrt NDI AB)</translation>
    </message>
    <message>
        <source>NDI 입력: NDI 런타임(%1, 수정하지 않고 동봉, 실행할 때 불러옴)과 그 안의 제3자 구성 요소(아래 고지). NDI SDK 라이선스: </source>
        <translation>Entradas NDI: el entorno de ejecución NDI (%1, incluido sin modificar, cargado en tiempo de ejecución) y los componentes de terceros que contiene (avisos abajo). Licencia del SDK de NDI: </translation>
    </message>
    <message>
        <source>운영체제 구성요소: 별도 라이선스 파일 없음</source>
        <translation>Componente del sistema operativo: sin archivo de licencia aparte</translation>
    </message>
    <message>
        <source>(라이선스 파일을 찾을 수 없음: %1)</source>
        <translation>(no se encuentra el archivo de licencia: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ActivatorDialog</name>
    <message>
        <source>액티베이터 편집</source>
        <translation>Editar activador</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Control:</translation>
    </message>
    <message>
        <source>채널:</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>노트:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>이벤트:</source>
        <translation>Evento:</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>입력 번호에 액티베이터 지정</source>
        <translation>Asignar el activador al número de entrada</translation>
    </message>
    <message>
        <source>유형:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>사용하는 모든 장치</source>
        <translation>Todos los dispositivos en uso</translation>
    </message>
    <message>
        <source>장치:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬)</source>
        <translation>Solo este preajuste (local)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>장치 없음</source>
        <translation>Ningún dispositivo</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르세요...</source>
        <translation>Pulse un control del dispositivo...</translation>
    </message>
    <message>
        <source>MIDI 컨트롤이 아닙니다: %1</source>
        <translation>No es un control MIDI: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioInputPage</name>
    <message>
        <source>AI 사용</source>
        <translation>Usar IA</translation>
    </message>
    <message>
        <source>기본은 꺼짐(수동 믹스)입니다. 켜면 AI가 페이더 앞의 단계에서만 이 입력의 크기를 맞춥니다. 페이더는 움직이지 않으며 최종 크기는 페이더 × AI 단계입니다.</source>
        <translation>Desactivado por defecto (mezcla manual). Activada, la IA ajusta el nivel de esta entrada solo en su etapa anterior al fader. El fader no se mueve; el nivel final es fader × etapa IA.</translation>
    </message>
    <message>
        <source>역할</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>장치 채널</source>
        <translation>Canales del dispositivo</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>MIC: 말소리를 다른 AI 마이크와 같은 크기(목표 %1 LUFS)로 맞춥니다. 말할 때만 배우고 쉬는 동안은 그대로 둡니다.</source>
        <translation>MIC: lleva la voz al nivel de los demás micrófonos IA (objetivo %1 LUFS). Solo aprende mientras se habla y se mantiene en las pausas.</translation>
    </message>
    <message>
        <source>BGM: 출력에 나가는 AI 마이크에서 말소리가 나오면 줄였다가, 말이 끝나면 되돌립니다 (설정 &gt; 오디오 &gt; AI 오디오).</source>
        <translation>BGM: se baja cuando un micrófono IA que llega a una salida capta voz y se restablece al terminar (Configuración &gt; Audio &gt; Audio IA).</translation>
    </message>
    <message>
        <source>MIC 또는 BGM을 고르면 AI가 동작합니다. 역할이 없으면 AI를 켜도 아무것도 바꾸지 않습니다.</source>
        <translation>Elija MIC o BGM para que la IA actúe. Sin función, activar la IA no cambia nada.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>장치를 찾을 수 없습니다</source>
        <translation>No se encuentra el dispositivo</translation>
    </message>
    <message>
        <source>이 장치: %1채널</source>
        <translation>Este dispositivo: %1 canales</translation>
    </message>
    <message>
        <source>AI 꺼짐: 소리를 바꾸지 않습니다</source>
        <translation>IA desactivada: el sonido no cambia</translation>
    </message>
    <message>
        <source>역할이 없어 AI가 동작하지 않습니다</source>
        <translation>Sin función, la IA no actúa</translation>
    </message>
    <message>
        <source>AI 게인 %1</source>
        <translation>Ganancia IA %1</translation>
    </message>
    <message>
        <source>말소리 감지</source>
        <translation>Voz detectada</translation>
    </message>
    <message>
        <source>조용함 (게인 유지)</source>
        <translation>Silencio (ganancia mantenida)</translation>
    </message>
    <message>
        <source>출력에 나갑니다: 말하면 BGM을 줄입니다</source>
        <translation>Llega a una salida: al hablar baja la BGM</translation>
    </message>
    <message>
        <source>BGM을 줄이지 않습니다: %1</source>
        <translation>No baja la BGM: %1</translation>
    </message>
    <message>
        <source>AI 단계 %1</source>
        <translation>Etapa IA %1</translation>
    </message>
    <message>
        <source>말소리 아래로 줄임</source>
        <translation>Bajada bajo la voz</translation>
    </message>
    <message>
        <source>말소리 없음</source>
        <translation>Sin voz</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioSettingsGroup</name>
    <message>
        <source>AI 오디오</source>
        <translation>Audio IA</translation>
    </message>
    <message>
        <source>입력마다 오디오 믹서의 AI 버튼으로 켭니다 (기본은 모두 꺼짐). AI는 이 컴퓨터 안에서만 동작하며 페이더를 움직이지 않습니다.</source>
        <translation>Se activa por entrada con el botón IA del mezclador de audio (todo desactivado por defecto). La IA funciona solo en este equipo y nunca mueve un fader.</translation>
    </message>
    <message>
        <source>AI 마이크의 말소리를 모두 이 크기(짧은 구간 라우드니스)로 맞춥니다. 기본 -20 LUFS.</source>
        <translation>Lleva la voz de cada micrófono IA a este nivel (sonoridad a corto plazo). Por defecto -20 LUFS.</translation>
    </message>
    <message>
        <source>말소리 목표 크기:</source>
        <translation>Nivel objetivo de la voz:</translation>
    </message>
    <message>
        <source>말하지 않는 마이크 자동으로 줄이기</source>
        <translation>Bajar automáticamente los micrófonos en los que nadie habla</translation>
    </message>
    <message>
        <source>여러 AI 마이크가 열려 있을 때 말하는 마이크에 몫을 더 주고 나머지는 줄여 방 소리와 울림이 쌓이지 않게 합니다 (기본 꺼짐).</source>
        <translation>Con varios micrófonos IA abiertos, da más peso al que se usa y baja los demás para que el sonido de la sala y el eco no se sumen (desactivado por defecto).</translation>
    </message>
    <message>
        <source>BGM 종류</source>
        <translation>Tipos de BGM</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>줄이는 방식:</source>
        <translation>Forma de bajar:</translation>
    </message>
    <message>
        <source>음악을 말소리 아래에서 얼마나 또렷하게 둘지 정합니다. AI가 말소리와 음악의 크기를 계속 재서 맞춥니다.</source>
        <translation>Cuánto se oye la música bajo la voz. La IA mide continuamente la voz y la música y ajusta.</translation>
    </message>
    <message>
        <source>음악의 존재감:</source>
        <translation>Presencia de la música:</translation>
    </message>
    <message>
        <source>가장 작게:</source>
        <translation>Mínimo:</translation>
    </message>
    <message>
        <source>가장 크게:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>평소 크기:</source>
        <translation>Nivel normal:</translation>
    </message>
    <message>
        <source>말할 때 크기:</source>
        <translation>Nivel al hablar:</translation>
    </message>
    <message>
        <source>줄이는 시간:</source>
        <translation>Tiempo de bajada:</translation>
    </message>
    <message>
        <source>말이 끝난 뒤 기다림:</source>
        <translation>Espera tras hablar:</translation>
    </message>
    <message>
        <source>되돌리는 시간:</source>
        <translation>Tiempo de retorno:</translation>
    </message>
    <message>
        <source>말할 때: 말소리보다 %1 LU 아래 · 말 없을 때: %2 LUFS. AI가 음악과 말소리의 크기를 계속 재서 맞춥니다.</source>
        <translation>Al hablar: %1 LU por debajo de la voz · sin voz: %2 LUFS. La IA mide continuamente la música y la voz y ajusta.</translation>
    </message>
    <message>
        <source>페이더 크기의 %1 % (%2) → %3 % (%4)</source>
        <translation>%1 % (%2) → %3 % (%4) del nivel del fader</translation>
    </message>
    <message>
        <source>BGM 종류 추가</source>
        <translation>Añadir tipo de BGM</translation>
    </message>
    <message>
        <source>이름:</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioUi</name>
    <message>
        <source>마이크 %1</source>
        <translation>Micrófono %1</translation>
    </message>
    <message>
        <source>AI: 역할 없음</source>
        <translation>IA: sin función</translation>
    </message>
    <message>
        <source>AI 사용</source>
        <translation>Usar IA</translation>
    </message>
    <message>
        <source>역할 없음</source>
        <translation>Sin función</translation>
    </message>
    <message>
        <source>출력에 나갑니다</source>
        <translation>Llega a una salida</translation>
    </message>
    <message>
        <source>소리가 없는 입력</source>
        <translation>Entrada sin sonido</translation>
    </message>
    <message>
        <source>음소거되어 있습니다</source>
        <translation>Está silenciada</translation>
    </message>
    <message>
        <source>마스터·버스 어디에도 보내지 않습니다</source>
        <translation>No se envía ni al máster ni a ningún bus</translation>
    </message>
    <message>
        <source>지금 출력에 들리지 않습니다 (자동 믹스 / 전환)</source>
        <translation>Ahora no se oye en la salida (mezcla automática / transición)</translation>
    </message>
    <message>
        <source>페이더가 내려가 있습니다</source>
        <translation>El fader está abajo</translation>
    </message>
    <message>
        <source>마스터가 꺼져 있거나 내려가 있습니다</source>
        <translation>El máster está apagado o abajo</translation>
    </message>
    <message>
        <source>버스가 꺼져 있거나 내려가 있습니다</source>
        <translation>El bus está apagado o abajo</translation>
    </message>
    <message>
        <source>출력으로 나가는 경로가 없습니다</source>
        <translation>No hay ruta hacia una salida</translation>
    </message>
    <message>
        <source>출력에서 너무 작습니다</source>
        <translation>Demasiado bajo en la salida</translation>
    </message>
    <message>
        <source>정해 둔 값으로 줄이기</source>
        <translation>Bajar según valores fijos</translation>
    </message>
    <message>
        <source>AI 자동</source>
        <translation>IA automática</translation>
    </message>
    <message>
        <source>훨씬 조용하게</source>
        <translation>Mucho más baja</translation>
    </message>
    <message>
        <source>조용하게</source>
        <translation>Más baja</translation>
    </message>
    <message>
        <source>기본</source>
        <comment>AI music presence: the middle of five steps</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>또렷하게</source>
        <translation>Más presente</translation>
    </message>
    <message>
        <source>훨씬 또렷하게</source>
        <translation>Mucho más presente</translation>
    </message>
    <message>
        <source>두 방식 모두 페이더는 움직이지 않습니다. 페이더 앞의 AI 단계에서만 줄였다가 되돌립니다.</source>
        <translation>Ningún modo mueve el fader. Solo la etapa de IA anterior al fader baja y restablece el nivel.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiCameraTab</name>
    <message>
        <source>방식</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>PTZ 따라가기는 입력 설정 &gt; PTZ의 장치를 움직입니다.</source>
        <translation>El seguimiento PTZ mueve el dispositivo de Ajustes de entrada &gt; PTZ.</translation>
    </message>
    <message>
        <source>자동 (PTZ 장치가 있으면 PTZ)</source>
        <translation>Automático (PTZ si hay un dispositivo PTZ)</translation>
    </message>
    <message>
        <source>디지털 (잘라서 확대)</source>
        <translation>Digital (recortar y ampliar)</translation>
    </message>
    <message>
        <source>PTZ 따라가기</source>
        <translation>Seguimiento PTZ</translation>
    </message>
    <message>
        <source>구도</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>크기 맞춤: 오른쪽의 머리 높이와 눈높이에 맞춥니다 (여러 박스 레이아웃에서 인물 크기를 같게).</source>
        <translation>Ajustar tamaño: sigue la altura de cabeza y la línea de ojos de la derecha (mismo tamaño de persona en diseños de varias cajas).</translation>
    </message>
    <message>
        <source>클로즈업</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>바스트</source>
        <translation>Plano de busto</translation>
    </message>
    <message>
        <source>미디엄</source>
        <translation>Plano medio</translation>
    </message>
    <message>
        <source>전신</source>
        <translation>Cuerpo entero</translation>
    </message>
    <message>
        <source>크기 맞춤 (레이아웃)</source>
        <translation>Ajustar tamaño (diseño)</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Sujeto</translation>
    </message>
    <message>
        <source>가장 큰 사람</source>
        <translation>Persona más grande</translation>
    </message>
    <message>
        <source>가운데 사람</source>
        <translation>Persona del centro</translation>
    </message>
    <message>
        <source>모두 함께</source>
        <translation>Todos juntos</translation>
    </message>
    <message>
        <source>방송 중(PGM)일 때</source>
        <translation>Mientras está al aire (PGM)</translation>
    </message>
    <message>
        <source>출력에 나가는 동안의 규칙. 구도를 크게 바꾸는 일은 출력에 없을 때(미리보기 포함) 합니다.</source>
        <translation>Regla mientras está en la salida. Los grandes cambios de encuadre se hacen solo fuera de la salida (incluida la vista previa).</translation>
    </message>
    <message>
        <source>움직이지 않음</source>
        <translation>No mover</translation>
    </message>
    <message>
        <source>데드존 밖에서만 천천히</source>
        <translation>Lentamente, solo fuera de la zona muerta</translation>
    </message>
    <message>
        <source>헤드룸</source>
        <translation>Aire sobre la cabeza</translation>
    </message>
    <message>
        <source>머리 위 여백 (화면 높이의 %)</source>
        <translation>Espacio sobre la cabeza (% de la altura de la imagen)</translation>
    </message>
    <message>
        <source>구도 기본값</source>
        <translation>Valor predeterminado del plano</translation>
    </message>
    <message>
        <source>리드룸</source>
        <translation>Aire de mirada</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽에 더 두는 여백 (화면 너비의 %)</source>
        <translation>Espacio extra hacia donde mira la cara (% del ancho de la imagen)</translation>
    </message>
    <message>
        <source>데드존</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>인물이 이만큼 벗어나기 전에는 움직이지 않습니다 (떨림 방지).</source>
        <translation>No se mueve hasta que la persona se aleja esta cantidad (evita temblores).</translation>
    </message>
    <message>
        <source>머리 높이</source>
        <translation>Altura de la cabeza</translation>
    </message>
    <message>
        <source>정수리에서 턱까지의 높이 (화면 높이의 %)</source>
        <translation>Altura de la coronilla a la barbilla (% de la altura de la imagen)</translation>
    </message>
    <message>
        <source>눈높이</source>
        <translation>Línea de ojos</translation>
    </message>
    <message>
        <source>헤드룸으로</source>
        <translation>Según el aire sobre la cabeza</translation>
    </message>
    <message>
        <source>가로 위치</source>
        <translation>Posición horizontal</translation>
    </message>
    <message>
        <source>시선 여백</source>
        <translation>Aire de mirada</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽으로 남기는 여백 (화면 너비의 %). 레이아웃에서는 화면 가운데를 보는 사람만</source>
        <translation>Espacio hacia donde mira la cara (% del ancho de la imagen). En diseños, solo para quien mira al centro</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>%1초 뒤 다시 시작</source>
        <translation>Reanudar tras %1 s</translation>
    </message>
    <message>
        <source>AI 카메라 사용</source>
        <translation>Usar cámara IA</translation>
    </message>
    <message>
        <source>사람을 찾아 구도를 맞춥니다. PTZ 카메라는 카메라를 움직이고, 그 밖의 입력은 화면을 잘라 확대합니다.</source>
        <translation>Encuentra personas y las encuadra. Las cámaras PTZ se mueven; las demás entradas se recortan y amplían.</translation>
    </message>
    <message>
        <source>자동 (화질 유지)</source>
        <translation>Automático (mantener calidad)</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>최대 확대</source>
        <translation>Ampliación máxima</translation>
    </message>
    <message>
        <source>디지털 확대의 한계. 자동은 원본 해상도까지만 확대합니다 (4K → 1080p는 2배, HD 원본은 1.5배).</source>
        <translation>Límite de la ampliación digital. Automático amplía solo hasta la resolución de origen (2× de 4K a 1080p, 1,5× con origen HD).</translation>
    </message>
    <message>
        <source>반응 시간</source>
        <translation>Tiempo de respuesta</translation>
    </message>
    <message>
        <source>새 구도로 옮겨 가는 데 걸리는 시간. 길수록 부드럽습니다.</source>
        <translation>Tiempo para pasar a un nuevo encuadre. Cuanto más largo, más suave.</translation>
    </message>
    <message>
        <source>일시정지한 채로 두기</source>
        <translation>Seguir en pausa</translation>
    </message>
    <message>
        <source>수동 조작 뒤</source>
        <translation>Tras el control manual</translation>
    </message>
    <message>
        <source>PTZ를 직접 움직이거나 위치·자르기를 바꾸거나 PTZ 위치를 불러오면 AI가 그 입력에서 멈춥니다.</source>
        <translation>Mover la PTZ a mano, cambiar la posición o el recorte o recuperar una posición PTZ pausa la IA en esa entrada.</translation>
    </message>
    <message>
        <source>이 입력 화면 기준.</source>
        <translation>Respecto a la imagen de esta entrada.</translation>
    </message>
    <message>
        <source>AI 다시 시작</source>
        <translation>Reanudar IA</translation>
    </message>
    <message>
        <source>일시정지한 AI 카메라를 다시 시작합니다.</source>
        <translation>Reanuda la cámara IA en pausa.</translation>
    </message>
    <message>
        <source>분석 속도 (모든 입력)</source>
        <translation>Velocidad de análisis (todas las entradas)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>GPU로 분석</source>
        <translation>Analizar en la GPU</translation>
    </message>
    <message>
        <source>이 프로그램은 AI 분석을 CPU로만 합니다.</source>
        <translation>Este programa hace el análisis IA solo en la CPU.</translation>
    </message>
    <message>
        <source>AI트랙 카테고리의 카메라 입력은 이 상자를 켜지 않아도 AI 카메라가 동작합니다.</source>
        <translation>Las entradas de cámara de la categoría Seguimiento IA usan la cámara IA aunque esta casilla esté desactivada.</translation>
    </message>
    <message>
        <source>이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작).</source>
        <translation>Esta entrada no puede usar la cámara IA (funciona con entradas de cámara, vídeo, imagen, transmisión y llamada).</translation>
    </message>
    <message>
        <source>상태: 꺼짐</source>
        <translation>Estado: apagado</translation>
    </message>
    <message>
        <source>AI 일시정지 (수동 조작: %1)</source>
        <translation>IA en pausa (control manual: %1)</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다</source>
        <translation>Estado: visión IA no disponible</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다 (%1)</source>
        <translation>Estado: visión IA no disponible (%1)</translation>
    </message>
    <message>
        <source>상태: 사람을 찾는 중</source>
        <translation>Estado: buscando personas</translation>
    </message>
    <message>
        <source>상태: 따라가는 중 (PTZ)</source>
        <translation>Estado: siguiendo (PTZ)</translation>
    </message>
    <message>
        <source>상태: 구도 맞추는 중 (디지털, %1배)</source>
        <translation>Estado: encuadrando (digital, %1×)</translation>
    </message>
    <message>
        <source>상태: 방송 중이라 움직이지 않음</source>
        <translation>Estado: al aire, sin mover</translation>
    </message>
    <message>
        <source>상태: AI 비전을 준비하는 중…</source>
        <translation>Estado: preparando la visión IA…</translation>
    </message>
    <message>
        <source> · 사람 %1명</source>
        <translation> · %1 personas</translation>
    </message>
    <message>
        <source> · 방송 중</source>
        <translation> · al aire</translation>
    </message>
    <message>
        <source> · 확대 한계</source>
        <translation> · límite de ampliación</translation>
    </message>
    <message>
        <source>분석: %1, 프레임당 %2 ms, 초당 %3회</source>
        <translation>Análisis: %1, %2 ms por fotograma, %3 por segundo</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AlertsTab</name>
    <message>
        <source>경고</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>볼륨 경고: 마스터가</source>
        <translation>Alerta de volumen: si el máster</translation>
    </message>
    <message>
        <source>아래로 5초 이어지면 &quot;볼륨 낮음&quot;</source>
        <translation>se mantiene por debajo 5 segundos: «Volumen bajo»</translation>
    </message>
    <message>
        <source>페이드 투 블랙 경고: FTB가 켜져 있으면 &quot;페이드 투 블랙&quot;</source>
        <translation>Alerta de fundido a negro: «Fundido a negro» mientras FTB esté activo</translation>
    </message>
    <message>
        <source>녹화 안 함 경고: 녹화하고 있지 않으면 &quot;녹화 안 함&quot;</source>
        <translation>Alerta sin grabación: «Sin grabación» mientras no se grabe</translation>
    </message>
    <message>
        <source>경고는 이 프로그램의 Output 모니터와 MultiView에만 보이고 송출·녹화에는 나가지 않습니다. 여러 경고가 겹치면 하나씩 보입니다.</source>
        <translation>Las alertas solo se ven en el monitor Output y el MultiView de este programa y nunca salen en emisiones ni grabaciones. Si coinciden varias, se muestran de una en una.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioBusManagerDialog</name>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Administrador de buses de audio</translation>
    </message>
    <message>
        <source>입력 필터</source>
        <translation>Filtro de entradas</translation>
    </message>
    <message>
        <source>모든 입력</source>
        <translation>Todas las entradas</translation>
    </message>
    <message>
        <source>비디오·오디오 파일</source>
        <translation>Archivos de vídeo y audio</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Dispositivo de audio</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Mezclador de buses</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioEngineDialog</name>
    <message>
        <source>오디오 엔진</source>
        <translation>Motor de audio</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>샘플 속도</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>비트 깊이</source>
        <translation>Profundidad de bits</translation>
    </message>
    <message>
        <source>믹싱 오류</source>
        <translation>Errores de mezcla</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>샘플</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>버린 샘플 (읽기 / 쓰기)</source>
        <translation>Muestras descartadas (lectura / escritura)</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>32비트 부동소수 (스테레오)</source>
        <translation>Coma flotante de 32 bits (estéreo)</translation>
    </message>
    <message>
        <source>믹서</source>
        <translation>Mezclador</translation>
    </message>
    <message>
        <source>출력 (장치 없음)</source>
        <translation>Salida (sin dispositivo)</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>버스 </source>
        <translation>Bus</translation>
    </message>
    <message>
        <source>출력: %1 (%2)</source>
        <translation>Salida: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioInputDialog</name>
    <message>
        <source>입력 추가 - 오디오 입력</source>
        <translation>Añadir entrada - Entrada de audio</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>응용 프로그램 오디오</source>
        <translation>Audio de una aplicación</translation>
    </message>
    <message>
        <source>시스템 오디오 (이 프로그램 소리 제외)</source>
        <translation>Audio del sistema (sin el sonido de este programa)</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>여러 채널 장치(오디오 인터페이스)에서 이 입력이 받을 채널. 마이크 하나는 채널 하나(양쪽으로), 스테레오는 두 채널.</source>
        <translation>Canales que recibe esta entrada de un dispositivo multicanal (interfaz de audio). Un micrófono = un canal (a ambos lados); estéreo = dos canales.</translation>
    </message>
    <message>
        <source>헤드폰에서 음소거</source>
        <translation>Silenciar en los auriculares</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Dispositivo de audio</translation>
    </message>
    <message>
        <source>애플리케이션</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>오디오 포맷</source>
        <translation>Formato de audio</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>(소리를 내는 응용 프로그램 없음)</source>
        <translation>(ninguna aplicación emite sonido)</translation>
    </message>
    <message>
        <source>%1 Hz %2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)</source>
        <translation>%1 Hz, %2 canales (motor: 48000 Hz, coma flotante de 32 bits, estéreo)</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioMixerPanel</name>
    <message>
        <source>마스터</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Salidas</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>Bus %1</translation>
    </message>
    <message>
        <source>버스 오디오 플러그인</source>
        <translation>Complemento de audio del bus</translation>
    </message>
    <message>
        <source>모든 버스 버튼 표시</source>
        <translation>Mostrar todos los botones de bus</translation>
    </message>
    <message>
        <source>오른쪽 클릭: 이 줄 접기/펴기</source>
        <translation>Clic derecho: contraer/expandir esta fila</translation>
    </message>
    <message>
        <source>볼륨 %1 dB · 끌기 또는 마우스 휠, 두 번 클릭: 0 dB</source>
        <translation>Volumen %1 dB · arrastrar o rueda, doble clic: 0 dB</translation>
    </message>
    <message>
        <source>이 입력 소리 켜기/끄기</source>
        <translation>Activar/desactivar el sonido de esta entrada</translation>
    </message>
    <message>
        <source>오디오 자동 믹스: 켜면 송출될 때 소리가 켜지고, 송출에서 빠지면 꺼집니다</source>
        <translation>Mezcla de audio automática: activada, el sonido se enciende al salir al aire y se apaga al salir</translation>
    </message>
    <message>
        <source>솔로: 이 입력만 헤드폰으로 듣기 (오른쪽 클릭: 여러 입력 함께)</source>
        <translation>Solo: escuchar solo esta entrada en los auriculares (clic derecho: varias entradas juntas)</translation>
    </message>
    <message>
        <source>밸런스 (두 번 클릭: 가운데)</source>
        <translation>Balance (doble clic: centro)</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>소리가 있는 입력이 여기에 나옵니다</source>
        <translation>Las entradas con sonido aparecen aquí</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioOutputsPage</name>
    <message>
        <source>기본 재생 장치</source>
        <translation>Dispositivo de reproducción predeterminado</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>사용 (장치 없음)</source>
        <translation>Activado (sin dispositivo)</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <source>마스터 출력</source>
        <translation>Salida máster</translation>
    </message>
    <message>
        <source>마스터와 같은 장치·채널이면 헤드폰이 우선합니다. 그때 스피커에는 헤드폰 믹스가 나가고 마스터 페이더는 그 레벨을 바꾸지 않습니다.</source>
        <translation>Con el mismo dispositivo y canales que el máster, los auriculares tienen prioridad: los altavoces reciben la mezcla de auriculares y el fader máster no cambia su nivel.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>버스는 장치를 고르거나 &apos;사용 (장치 없음)&apos;을 고르면 켜지고 믹서에 버스 스트립이 생깁니다. 확인을 누르면 바로 적용됩니다.</source>
        <translation>Un bus se activa al elegir un dispositivo o «Activado (sin dispositivo)», y aparece una tira de bus en el mezclador. Aceptar lo aplica al instante.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>새 입력의 기본 버스</source>
        <translation>Bus predeterminado de las entradas nuevas</translation>
    </message>
    <message>
        <source>오디오 믹서에 모든 버스 버튼 항상 표시</source>
        <translation>Mostrar siempre todos los botones de bus en el mezclador de audio</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioRoleBox</name>
    <message>
        <source>이 입력이 어떤 마이크인지 정합니다 (AI가 말소리 크기를 맞춤)</source>
        <translation>Qué micrófono es esta entrada (la IA nivela la voz)</translation>
    </message>
    <message>
        <source>이 입력이 어떤 음악인지 정합니다 (말할 때 AI가 줄였다가 되돌림)</source>
        <translation>Qué música es esta entrada (la IA la baja mientras se habla y la restablece)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>(설정에 없는 종류)</source>
        <translation>(tipo que no está en la configuración)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsPage</name>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Mezcla de audio automática</translation>
    </message>
    <message>
        <source>메인 창에 마스터 오디오 미터 표시</source>
        <translation>Mostrar el medidor de audio máster en la ventana principal</translation>
    </message>
    <message>
        <source>입력 옆에 오디오 미터 표시</source>
        <translation>Mostrar medidores de audio junto a las entradas</translation>
    </message>
    <message>
        <source>선택한 카테고리에 따라 오디오 믹서 숨기기</source>
        <translation>Ocultar mezcladores de audio según la categoría seleccionada</translation>
    </message>
    <message>
        <source>오디오 믹서에서 마우스 휠 사용 안 함</source>
        <translation>No usar la rueda del ratón en el mezclador de audio</translation>
    </message>
    <message>
        <source>페이드 투 블랙에 오디오 포함</source>
        <translation>Incluir el audio en el fundido a negro</translation>
    </message>
    <message>
        <source>알림 소리 사용 (영상 통화 메시지 등)</source>
        <translation>Usar sonidos de notificación (mensajes de videollamada, etc.)</translation>
    </message>
    <message>
        <source>새 입력의 소리가 출력(Program)을 따라 켜지고 꺼집니다.</source>
        <translation>El sonido de las entradas nuevas se activa y desactiva con la salida (Program).</translation>
    </message>
    <message>
        <source>알림 소리</source>
        <translation>Sonidos de notificación</translation>
    </message>
    <message>
        <source>기본 입력 오디오 지연:</source>
        <translation>Retardo de audio predeterminado de las entradas:</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>milisegundos</translation>
    </message>
    <message>
        <source>Drop: 모자라면 무음을 넣고 넘치면 버립니다. Resample: 소리를 최대 0.5 % 늘이거나 줄여 끊김 없이 맞춥니다(아주 작은 음높이 변화).</source>
        <translation>Drop: inserta silencio cuando falta sonido y descarta lo que sobra. Resample: estira o comprime el sonido hasta un 0,5 % para seguir sin cortes (cambio de tono mínimo).</translation>
    </message>
    <message>
        <source>오디오 갭 처리:</source>
        <translation>Tratamiento de huecos de audio:</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Medidores pre-fader</translation>
    </message>
    <message>
        <source>기본 입력 솔로 모드:</source>
        <translation>Modo solo predeterminado de las entradas:</translation>
    </message>
    <message>
        <source>음성 단축키</source>
        <translation>Atajos de voz</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>음성 단축키:</source>
        <translation>Atajos de voz:</translation>
    </message>
    <message>
        <source>테스트</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>오디오 소스:</source>
        <translation>Fuente de audio:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>신뢰도:</source>
        <translation>Confianza:</translation>
    </message>
    <message>
        <source>마스터 샘플 속도:</source>
        <translation>Frecuencia de muestreo máster:</translation>
    </message>
    <message>
        <source>16비트 PCM</source>
        <translation>PCM de 16 bits</translation>
    </message>
    <message>
        <source>32비트 부동소수</source>
        <translation>Coma flotante de 32 bits</translation>
    </message>
    <message>
        <source>마스터 비트 깊이:</source>
        <translation>Profundidad de bits máster:</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>녹화 오디오:</source>
        <translation>Audio de grabación:</translation>
    </message>
    <message>
        <source>형식:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>48000 Hz 16비트 2채널</source>
        <translation>48000 Hz, 16 bits, 2 canales</translation>
    </message>
    <message>
        <source>새 입력은 기본 지연·솔로 모드를 받습니다. 녹화·송출 오디오 소스 선택과 버스 조합은 출력 기능과 함께 정해집니다.</source>
        <translation>Las entradas nuevas reciben el retardo y el modo solo predeterminados. La fuente de audio de grabación y emisión y la combinación de buses se fijan con las funciones de salida.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsWindow</name>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>플러그인</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>압축기</source>
        <translation>Compresor</translation>
    </message>
    <message>
        <source>노이즈 게이트</source>
        <translation>Puerta de ruido</translation>
    </message>
    <message>
        <source>채널 믹서</source>
        <translation>Mezclador de canales</translation>
    </message>
    <message>
        <source>채널 매트릭스</source>
        <translation>Matriz de canales</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Mezclador de buses</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>48000 Hz 32비트 부동소수 2채널</source>
        <translation>48000 Hz coma flotante de 32 bits 2 canales</translation>
    </message>
    <message>
        <source>모든 채널</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>개별 모노</source>
        <translation>Mono separado</translation>
    </message>
    <message>
        <source>개별 모노: 왼쪽·오른쪽에 따로 꽂은 마이크를 각자의 볼륨으로 양쪽에 보냅니다.</source>
        <translation>Mono separado: los micrófonos conectados a izquierda y derecha van a ambos lados, cada uno con su volumen.</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>자동 게인 조절</source>
        <translation>Control automático de ganancia</translation>
    </message>
    <message>
        <source>마스터 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Lleva lentamente el nivel máster a unos -20 dBFS (RMS) (-12 a +24 dB).</translation>
    </message>
    <message>
        <source>입력 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Lleva lentamente el nivel de entrada a unos -20 dBFS (RMS) (-12 a +24 dB).</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>채널 %1 볼륨</source>
        <translation>Volumen del canal %1</translation>
    </message>
    <message>
        <source>채널 %1 게인</source>
        <translation>Ganancia del canal %1</translation>
    </message>
    <message>
        <source>헤드폰에 마스터 페이더 적용</source>
        <translation>Aplicar el fader máster a los auriculares</translation>
    </message>
    <message>
        <source>켜면 마스터 페이더와 마스터 음소거가 헤드폰 레벨에도 적용됩니다.</source>
        <translation>Activado, el fader y el silencio máster también se aplican al nivel de auriculares.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>이 입력의 헤드폰 볼륨</source>
        <translation>Volumen de auriculares de esta entrada</translation>
    </message>
    <message>
        <source>믹서에 표시</source>
        <translation>Mostrar en el mezclador</translation>
    </message>
    <message>
        <source>솔로 PFL</source>
        <translation>Solo PFL</translation>
    </message>
    <message>
        <source>솔로할 때 페이더 앞(PFL) 소리를 헤드폰으로 듣습니다. 끄면 페이더 뒤(AFL).</source>
        <translation>En solo, escuchar el sonido pre-fader (PFL) en los auriculares. Desactivado: post-fader (AFL).</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Medidores pre-fader</translation>
    </message>
    <message>
        <source>믹서·API·포스트 미터가 페이더 앞의 레벨을 보입니다.</source>
        <translation>El mezclador, la API y los medidores post muestran el nivel antes del fader.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>오디오 설정: 마스터</source>
        <translation>Ajustes de audio: Máster</translation>
    </message>
    <message>
        <source>오디오 설정: %1 %2</source>
        <translation>Ajustes de audio: %1 %2</translation>
    </message>
    <message>
        <source>EQ 사용</source>
        <translation>Usar EQ</translation>
    </message>
    <message>
        <source>Hz (그래픽 EQ, 대역마다 ±12 dB)</source>
        <translation>Hz (EQ gráfico, ±12 dB por banda)</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>임계값을 넘는 레벨을 비율만큼 줄입니다. 비율 1:1이면 동작하지 않습니다. 게인(일반 탭)은 압축기 뒤에 더해집니다.</source>
        <translation>Reduce el nivel por encima del umbral según la relación. Con 1:1 no actúa. La ganancia (pestaña General) se suma después del compresor.</translation>
    </message>
    <message>
        <source>레벨이 임계값 아래로 내려가면 소리를 빠르게 줄입니다.</source>
        <translation>Cuando el nivel baja del umbral, el sonido se reduce rápidamente.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>소스 채널마다 볼륨을 정합니다 (채널 레벨은 왼쪽 프리 미터). 이 프로그램은 모든 입력 소리를 스테레오로 받으므로 채널은 2개입니다.</source>
        <translation>Fija el volumen de cada canal de origen (niveles en el medidor pre a la izquierda). Este programa recibe todo el sonido en estéreo, así que hay 2 canales.</translation>
    </message>
    <message>
        <source>버스마다 이 입력이 보내는 양과 버스 지정(버튼)을 정합니다. 스피커(음소거)는 모든 버스에 적용됩니다.</source>
        <translation>Por bus, cuánto envía esta entrada y la asignación (botón). El altavoz (silencio) se aplica a todos los buses.</translation>
    </message>
    <message>
        <source>오디오 플러그인</source>
        <translation>Complementos de audio</translation>
    </message>
    <message>
        <source>편집기 표시</source>
        <translation>Mostrar editor</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>마스터 L</source>
        <translation>Máster I</translation>
    </message>
    <message>
        <source>마스터 R</source>
        <translation>Máster D</translation>
    </message>
    <message>
        <source>헤드폰 L</source>
        <translation>Auriculares I</translation>
    </message>
    <message>
        <source>헤드폰 R</source>
        <translation>Auriculares D</translation>
    </message>
</context>
<context>
    <name>kelm::ui::BrowserControlWindow</name>
    <message>
        <source>켜짐</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>웹 브라우저 조작 - %1</source>
        <translation>Control del navegador web - %1</translation>
    </message>
    <message>
        <source>페이지를 기다리는 중...</source>
        <translation>Esperando la página...</translation>
    </message>
    <message>
        <source>이 입력의 페이지가 아직 없습니다</source>
        <translation>Esta entrada aún no tiene página</translation>
    </message>
    <message>
        <source>마우스: %1   키보드: %2   (입력 우클릭 메뉴에서 바꿈)</source>
        <translation>Ratón: %1   Teclado: %2   (se cambia en el menú contextual de la entrada)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CameraInputDialog</name>
    <message>
        <source>입력 추가 - 카메라</source>
        <translation>Añadir entrada - Cámara</translation>
    </message>
    <message>
        <source>(카메라 없음)</source>
        <translation>(sin cámaras)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>해상도 / 프레임 속도</source>
        <translation>Resolución / velocidad de fotogramas</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Dispositivo de audio</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 카메라·캡처 장치를 찾지 못했습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>No se encontró ninguna cámara ni dispositivo de captura en este equipo. Conecte un dispositivo y vuelva a abrir esta ventana.</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>kelm::ui::Categories</name>
    <message>
        <source>전체</source>
        <comment>category chip: every input</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>카메라</source>
        <comment>category chip default name</comment>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>영상</source>
        <comment>category chip default name: video clips</comment>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>그래픽</source>
        <comment>category chip default name: stills / logos / graphics</comment>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>자막</source>
        <comment>category chip default name: titles / lower thirds</comment>
        <translation>Rótulos</translation>
    </message>
    <message>
        <source>오디오</source>
        <comment>category chip default name</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>원격</source>
        <comment>category chip default name: remote sources (calls, NDI, SRT)</comment>
        <translation>Remotas</translation>
    </message>
    <message>
        <source>AI트랙</source>
        <comment>fixed category chip for inputs made by the AI features</comment>
        <translation>Pistas IA</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CategoryBar</name>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Repetición instantánea</translation>
    </message>
    <message>
        <source>%1 — 오른쪽 클릭: 이름 바꾸기</source>
        <translation>%1 — clic derecho: cambiar nombre</translation>
    </message>
    <message>
        <source>%1 (고정 카테고리)</source>
        <translation>%1 (categoría fija)</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Buscar entradas</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>기본 이름으로 (%1)</source>
        <translation>Nombre predeterminado (%1)</translation>
    </message>
    <message>
        <source>모든 카테고리 이름을 기본값으로</source>
        <translation>Restablecer el nombre predeterminado de todas las categorías</translation>
    </message>
    <message>
        <source>고정 카테고리라 이름을 바꿀 수 없습니다</source>
        <translation>Es una categoría fija: no se puede cambiar el nombre</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourAdjustTab</name>
    <message>
        <source>빨강</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>블랙 스트레치</source>
        <translation>Estiramiento de negro</translation>
    </message>
    <message>
        <source>화이트 스트레치</source>
        <translation>Estiramiento de blanco</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>자동 화이트 밸런스</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>지금 그림의 R·G·B 평균이 같아지도록 빨강·초록·파랑을 맞춥니다</source>
        <translation>Ajusta rojo, verde y azul para igualar las medias R, G y B de la imagen actual</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>지금 그림의 가장 어두운·밝은 부분에 블랙·화이트 스트레치를 맞춥니다</source>
        <translation>Ajusta el estiramiento de negro y blanco a las zonas más oscuras y claras de la imagen actual</translation>
    </message>
    <message>
        <source>전체 범위 (스트레치 없음)</source>
        <translation>Rango completo (sin estiramiento)</translation>
    </message>
    <message>
        <source>비디오 범위(16~235)를 전체 범위로 늘립니다</source>
        <translation>Estira el rango de vídeo (16–235) al rango completo</translation>
    </message>
    <message>
        <source>프리멀티플라이드 알파</source>
        <translation>Alfa premultiplicado</translation>
    </message>
    <message>
        <source>알파가 미리 곱해진 소스(알파 채널이 있는 MOV 등)일 때 켭니다</source>
        <translation>Actívelo para fuentes con alfa premultiplicado (p. ej. MOV con canal alfa)</translation>
    </message>
    <message>
        <source>Rec.601 → 709 변환</source>
        <translation>Conversión Rec.601 → 709</translation>
    </message>
    <message>
        <source>BT.601로 디코딩된 소스를 BT.709 색으로 바꿉니다</source>
        <translation>Convierte fuentes decodificadas como BT.601 a colores BT.709</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourCorrectionTab</name>
    <message>
        <source>색 보정 프리셋 (*.json)</source>
        <translation>Preajustes de corrección de color (*.json)</translation>
    </message>
    <message>
        <source>색 보정 전체 켜기/끄기</source>
        <translation>Activar/desactivar toda la corrección de color</translation>
    </message>
    <message>
        <source>표시: 컬러 휠</source>
        <translation>Vista: ruedas de color</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>저장...</source>
        <translation>Guardar...</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>리프트</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>감마</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>%1 초기화</source>
        <translation>Restablecer %1</translation>
    </message>
    <message>
        <source>모든 색을 함께 (밝기)</source>
        <translation>Todos los colores a la vez (brillo)</translation>
    </message>
    <message>
        <source>색조</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>기본 자동 보정</source>
        <translation>Corrección automática básica</translation>
    </message>
    <message>
        <source>리프트와 게인을 지금 그림에 맞춥니다 (감마는 그대로)</source>
        <translation>Ajusta lift y ganancia a la imagen actual (gamma sin cambios)</translation>
    </message>
    <message>
        <source>표시: 컬러 막대</source>
        <translation>Vista: barras de color</translation>
    </message>
    <message>
        <source>색 보정 프리셋 저장</source>
        <translation>Guardar preajuste de corrección de color</translation>
    </message>
    <message>
        <source>색 보정 프리셋 열기</source>
        <translation>Abrir preajuste de corrección de color</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourKeyTab</name>
    <message>
        <source>컬러 키</source>
        <translation>Clave de color</translation>
    </message>
    <message>
        <source>투명하게 만들 색</source>
        <translation>Color que se hará transparente</translation>
    </message>
    <message>
        <source>자동 컬러 키: 그림에서 색 고르기</source>
        <translation>Clave de color automática: tomar un color de la imagen</translation>
    </message>
    <message>
        <source>색 직접 고르기</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>크로마 키 필터</source>
        <translation>Filtro de croma</translation>
    </message>
    <message>
        <source>초록·파랑 번짐을 지우고, 슬라이더를 올리면 그 색 부분이 더 투명해집니다</source>
        <translation>Elimina el derrame verde y azul; al subir el control esas zonas se vuelven más transparentes</translation>
    </message>
    <message>
        <source>크로마 키</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>허용 범위: 맨 왼쪽 = 정확히 같은 색만</source>
        <translation>Tolerancia: extremo izquierdo = solo el mismo color exacto</translation>
    </message>
    <message>
        <source>앤티 앨리어싱</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>낮음</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>중간</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>높음</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>자동 크로마 키 프리셋</source>
        <translation>Preajustes de croma automático</translation>
    </message>
    <message>
        <source>그림 가장자리의 배경색으로 크로마 키를 맞춥니다 (프리셋 %1)</source>
        <translation>Ajusta el croma con el color de fondo de los bordes de la imagen (preajuste %1)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>밝기로 배경을 뺍니다 (예: 검은 바탕의 흰 글자)</source>
        <translation>Quita el fondo por brillo (p. ej. texto blanco sobre negro)</translation>
    </message>
    <message>
        <source>이 입력의 투명도로 쓸 흑백 키 입력 (검정 = 투명, 흰색 = 불투명)</source>
        <translation>Entrada de clave en blanco y negro usada como transparencia de esta entrada (negro = transparente, blanco = opaco)</translation>
    </message>
    <message>
        <source>루마 키</source>
        <translation>Clave de luminancia</translation>
    </message>
    <message>
        <source>키/필 입력</source>
        <translation>Entrada de clave/relleno</translation>
    </message>
    <message>
        <source>키 색</source>
        <translation>Color de clave</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ControlSettingsPages</name>
    <message>
        <source>웹 탈리 조명</source>
        <translation>Luces de tally web</translation>
    </message>
    <message>
        <source>Wi-Fi로 연결한 휴대 전화·태블릿의 브라우저에서 아래 주소를 열면 즉석 탈리 조명이 됩니다.</source>
        <translation>Abra la dirección siguiente en el navegador de un teléfono o tableta conectado por Wi-Fi y se convertirá al instante en una luz de tally.</translation>
    </message>
    <message>
        <source>이 USB 탈리 조명은 아직 지원하지 않습니다 (장치 통신 규격 자료 없음).</source>
        <translation>Esta luz de tally USB aún no es compatible (no hay documentación del protocolo).</translation>
    </message>
    <message>
        <source>Radio-Far 탈리 조명</source>
        <translation>Luces de tally Radio-Far</translation>
    </message>
    <message>
        <source>사용 (저장만 됨: 장치 통신 규격 자료 없음)</source>
        <translation>Activar (solo se guarda: no hay documentación del protocolo)</translation>
    </message>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Luces de tally Arduino</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Número de tally</translation>
    </message>
    <message>
        <source>미리보기 핀</source>
        <translation>Pin de vista previa</translation>
    </message>
    <message>
        <source>활성 핀</source>
        <translation>Pin activo</translation>
    </message>
    <message>
        <source>미리보기·활성 핀 바꾸기</source>
        <translation>Intercambiar pines de vista previa y activos</translation>
    </message>
    <message>
        <source>기본값으로 재설정</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>레거시 모드로 재설정</source>
        <translation>Restablecer modo heredado</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(entrada inexistente)</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르면 그 컨트롤을 쓰는 액티베이터 줄을 고릅니다</source>
        <translation>Pulse un control del dispositivo para seleccionar la fila de activador que lo usa</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>장치 사용</source>
        <translation>Usar dispositivos</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>액티베이터 내보내기</source>
        <translation>Exportar activadores</translation>
    </message>
    <message>
        <source>액티베이터 가져오기</source>
        <translation>Importar activadores</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Pulse...</translation>
    </message>
    <message>
        <source>액티베이터 장치</source>
        <translation>Dispositivos de activador</translation>
    </message>
    <message>
        <source>MIDI 장치</source>
        <translation>Dispositivos MIDI</translation>
    </message>
    <message>
        <source>게임 컨트롤러(XInput) 단축키 사용</source>
        <translation>Usar atajos de mando de juego (XInput)</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Activadores</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CopyFromDialog</name>
    <message>
        <source>다른 입력에서 입력 설정 복사</source>
        <translation>Copiar la configuración de otra entrada</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>색 조정, 키, 색 보정</source>
        <translation>Ajuste de color, clave, corrección de color</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Origen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DecodersSettingsPage</name>
    <message>
        <source>%1은 DirectShow 디코더를 쓰지 않습니다 (Windows·macOS 모두 FFmpeg). 값은 저장만 합니다.</source>
        <translation>%1 no usa decodificadores DirectShow (FFmpeg tanto en Windows como en macOS). El valor solo se guarda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;선호하는 디인터레이싱:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Desentrelazado preferido:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>카메라:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>비디오 재생:</source>
        <translation>Reproducción de vídeo:</translation>
    </message>
    <message>
        <source>&lt;b&gt;FFMPEG:&lt;/b&gt;</source>
        <translation>&lt;b&gt;FFMPEG:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FFMPEG 디코더로 재생할 파일 형식 (예: *.mov, *.qt, *.mxf)</source>
        <translation>Tipos de archivo que se reproducen con el decodificador FFMPEG (p. ej., *.mov, *.qt, *.mxf)</translation>
    </message>
    <message>
        <source>%1은 모든 비디오·오디오 파일을 FFmpeg로 디코드합니다. 목록은 저장만 합니다.</source>
        <translation>%1 decodifica todos los archivos de vídeo y audio con FFmpeg. La lista solo se guarda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;DirectShow:&lt;/b&gt;</source>
        <translation>&lt;b&gt;DirectShow:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MPEG 2 비디오:</source>
        <translation>Vídeo MPEG 2:</translation>
    </message>
    <message>
        <source>%1 디인터레이싱 사용</source>
        <translation>Usar el desentrelazado de %1</translation>
    </message>
    <message>
        <source>MPEG 오디오:</source>
        <translation>Audio MPEG:</translation>
    </message>
    <message>
        <source>x264 비디오:</source>
        <translation>Vídeo x264:</translation>
    </message>
    <message>
        <source>차단 필터 목록</source>
        <translation>Lista de filtros bloqueados</translation>
    </message>
    <message>
        <source>필터:</source>
        <translation>Filtros:</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Blend = 두 필드 섞기(빠른 움직임에 잔상), Discard = 첫 필드만(잔상 없음, 세로 해상도 절반). 프로그레시브 마스터 형식에서만 적용 (이 값은 저장만 합니다)</source>
        <translation>Blend = mezclar ambos campos (estela en movimientos rápidos), Discard = solo el primer campo (sin estela, mitad de resolución vertical). Solo se aplica con un formato maestro progresivo (este valor solo se guarda)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DiagnosticsDialog</name>
    <message>
        <source>진단</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>그래픽·오디오 경로에 끼어들어 렌더 시간 급증·깜빡임·프레임 드롭을 일으키는 것으로 알려진 프로그램을 찾습니다. 아무것도 바꾸지 않고 보고만 합니다.
그래픽 어댑터: %1</source>
        <translation>Busca programas conocidos por interponerse en la ruta de gráficos o audio y causar picos de tiempo de renderizado, parpadeo o fotogramas perdidos. Solo informa; no cambia nada.
Adaptador gráfico: %1</translation>
    </message>
    <message>
        <source>(알 수 없음)</source>
        <translation>(desconocido)</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>프로세스</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>조치</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>배터리 전원</source>
        <translation>Alimentación por batería</translation>
    </message>
    <message>
        <source>전원 어댑터를 연결하세요 (배터리로는 GPU·CPU 성능이 제한됨)</source>
        <translation>Conecte el adaptador de corriente (con batería, el rendimiento de GPU y CPU está limitado)</translation>
    </message>
    <message>
        <source>문제가 될 프로그램을 찾지 못했습니다.</source>
        <translation>No se encontraron programas problemáticos.</translation>
    </message>
    <message>
        <source>%1개 항목을 찾았습니다.</source>
        <translation>Se encontraron %1 elementos.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DisplayCaptureForm</name>
    <message>
        <source>창 캡처 방법</source>
        <translation>Método de captura de ventana</translation>
    </message>
    <message>
        <source>VASK는 운영체제 캡처(X11 화면 잡기)를 씁니다. 다른 방법은 저장만 합니다.</source>
        <translation>VASK usa la captura del sistema operativo (captura de pantalla de X11). Los demás métodos solo se guardan.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>다른 PC의 화면은 그 PC에 &apos;%1 da zar&apos;를 설치하면 &apos;NDI / OMT&apos;에 저절로 나타납니다. 설치 없이 브라우저 링크로 받으려면 &apos;%2&apos;를 쓰세요.</source>
        <translation>La pantalla de otro PC aparece automáticamente en &apos;NDI / OMT&apos; si instala &apos;%1 da zar&apos; en ese PC. Para recibirla mediante un enlace del navegador sin instalar nada, use &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>창 제목</source>
        <translation>Título de la ventana</translation>
    </message>
    <message>
        <source>디스플레이 %1
%2x%3</source>
        <translation>Pantalla %1
%2x%3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::EffectsTab</name>
    <message>
        <source>가우시안 블러</source>
        <translation>Desenfoque gaussiano</translation>
    </message>
    <message>
        <source>알파 마스크</source>
        <translation>Máscara alfa</translation>
    </message>
    <message>
        <source>위에서 아래 순서로 처리합니다. 눈(체크) = 켜기/끄기, 두 번 누르면 이름 바꾸기</source>
        <translation>Se aplican de arriba abajo. Ojo (marca) = activar/desactivar, doble clic para renombrar</translation>
    </message>
    <message>
        <source>효과 추가</source>
        <translation>Añadir efecto</translation>
    </message>
    <message>
        <source>고른 효과 지우기</source>
        <translation>Quitar el efecto elegido</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>적용 영역</source>
        <translation>Zona de aplicación</translation>
    </message>
    <message>
        <source>강도</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>블러는 다른 설정을 바꿀 때 잠깐 풀릴 수 있으니 얼굴 등 민감한 부분을 가리는 데 믿지 마세요.</source>
        <translation>El desenfoque puede desaparecer un momento al cambiar otros ajustes; no confíe en él para ocultar caras u otras partes sensibles.</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LUT (*.cube *.png)</source>
        <translation>LUT (*.cube *.png)</translation>
    </message>
    <message>
        <source>PNG 마스크 (*.png)</source>
        <translation>Máscara PNG (*.png)</translation>
    </message>
    <message>
        <source>파일 고르기</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Nombre del efecto</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ExternalSettingsPage</name>
    <message>
        <source>외부</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>외부 %1</source>
        <translation>Externa %1</translation>
    </message>
    <message>
        <source>가상 출력 장치 / 스트리밍</source>
        <translation>Dispositivo de salida virtual / emisión</translation>
    </message>
    <message>
        <source>외부 렌더러</source>
        <translation>Renderizador externo</translation>
    </message>
    <message>
        <source>이 프로그램에서는 외부 렌더러(SDI/HDMI 카드)를 쓸 수 없습니다</source>
        <translation>Este programa no puede usar un renderizador externo (tarjeta SDI/HDMI)</translation>
    </message>
    <message>
        <source>스트리밍 설정 사용</source>
        <translation>Usar ajustes de emisión</translation>
    </message>
    <message>
        <source>디스플레이 설정 사용</source>
        <translation>Usar ajustes de pantalla</translation>
    </message>
    <message>
        <source>프레임 속도 :</source>
        <translation>Velocidad de fotogramas:</translation>
    </message>
    <message>
        <source>출력 크기 :</source>
        <translation>Tamaño de salida:</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>장치 :</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>포트 :</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>오디오 장치 :</source>
        <translation>Dispositivo de audio:</translation>
    </message>
    <message>
        <source>오디오 채널 :</source>
        <translation>Canal de audio:</translation>
    </message>
    <message>
        <source>알파 채널 :</source>
        <translation>Canal alfa:</translation>
    </message>
    <message>
        <source>오디오 지연 :</source>
        <translation>Retardo de audio:</translation>
    </message>
    <message>
        <source>가상 출력 장치: 외부 %1 화면과 오디오 채널의 소리를 공유 메모리 &quot;%2&quot;로 내보냅니다(드라이버 설치 없음). 외부 렌더러(SDI/HDMI 카드)는 이 프로그램에서 지원하지 않으므로 장치 목록이 비어 있습니다.</source>
        <translation>Dispositivo de salida virtual: envía la imagen de Externa %1 y el sonido del canal de audio a la memoria compartida &quot;%2&quot; (sin instalar controladores). Este programa no admite renderizadores externos (tarjetas SDI/HDMI), por lo que la lista de dispositivos está vacía.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FileAssociationBox</name>
    <message>
        <source>이 PC에서 .vask 파일을 VASK로 열기</source>
        <translation>Abrir los archivos .vask con VASK en este equipo</translation>
    </message>
    <message>
        <source>이 사용자에게만 등록합니다. 설치하지 않은 이 복사본이 .vask 파일을 엽니다.</source>
        <translation>Se registra solo para este usuario. Esta copia no instalada abrirá los archivos .vask.</translation>
    </message>
    <message>
        <source>연결 해제</source>
        <translation>Quitar la asociación</translation>
    </message>
    <message>
        <source>이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.</source>
        <translation>En este equipo, los archivos .vask se abren con este VASK (%1).</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본이라 .vask 파일이 아직 VASK와 연결되어 있지 않습니다. 설치한 VASK는 설치 프로그램이 연결합니다.</source>
        <translation>Esta copia no está instalada, así que los archivos .vask aún no están asociados a VASK. En un VASK instalado, la asociación la hace el instalador.</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본입니다. 지금 .vask 파일은 다른 곳의 프로그램으로 열립니다: %1</source>
        <translation>Esta copia no está instalada. Ahora los archivos .vask se abren con un programa de otra ubicación: %1</translation>
    </message>
    <message>
        <source>파일 관리자에서 .vask 파일을 다른 앱으로 항상 열도록 골라 두었습니다. 파일을 오른쪽 클릭 &gt; 다른 프로그램으로 열기에서 VASK를 고르세요.</source>
        <translation>El gestor de archivos está configurado para abrir siempre los archivos .vask con otra aplicación. Haga clic derecho en el archivo &gt; Abrir con y elija VASK.</translation>
    </message>
    <message>
        <source>VASK 프리셋</source>
        <translation>Preajuste de VASK</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>Asociación de archivos</translation>
    </message>
    <message>
        <source>.vask 파일을 연결하지 못했습니다: %1</source>
        <translation>No se pudieron asociar los archivos .vask: %1</translation>
    </message>
    <message>
        <source>.vask 파일 연결을 해제하지 못했습니다: %1</source>
        <translation>No se pudo quitar la asociación de los archivos .vask: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FooterBar</name>
    <message>
        <source>입력 추가</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Salida externa</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>Multicorder</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>통계</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>잠금: 닫기·녹화 같은 버튼 잠금/해제</source>
        <translation>Bloqueo: bloquear/desbloquear botones como Cerrar o Grabación</translation>
    </message>
    <message>
        <source>녹화 중 %1 · %2 fps · 드롭 프레임 %3</source>
        <translation>Grabando %1 · %2 fps · fotogramas perdidos %3</translation>
    </message>
    <message>
        <source>입력 추가 (▴ 입력 종류)</source>
        <translation>Añadir entrada (▴ tipos de entrada)</translation>
    </message>
    <message>
        <source>녹화 시작/중지</source>
        <translation>Iniciar/detener la grabación</translation>
    </message>
    <message>
        <source>녹화 설정, 녹화 정보</source>
        <translation>Configuración e información de grabación</translation>
    </message>
    <message>
        <source>외부 출력 시작/중지</source>
        <translation>Iniciar/detener la salida externa</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>Ajustes de la salida externa</translation>
    </message>
    <message>
        <source>송출 시작/중지</source>
        <translation>Iniciar/detener la transmisión</translation>
    </message>
    <message>
        <source>송출 설정, 모든 송출 시작/정지</source>
        <translation>Ajustes de transmisión, iniciar/detener todas</translation>
    </message>
    <message>
        <source>LIVE %1곳</source>
        <translation>EN VIVO %1</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>멀티코더 시작/중지</source>
        <translation>Iniciar/detener el multigrabador</translation>
    </message>
    <message>
        <source>멀티코더 설정</source>
        <translation>Ajustes del multigrabador</translation>
    </message>
    <message>
        <source>재생목록</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>재생목록 시작/중지</source>
        <translation>Iniciar/detener la lista</translation>
    </message>
    <message>
        <source>재생목록 설정</source>
        <translation>Ajustes de la lista</translation>
    </message>
    <message>
        <source>오버레이 채널 설정</source>
        <translation>Ajustes de canales de superposición</translation>
    </message>
    <message>
        <source>도구 메뉴</source>
        <translation>Menú de herramientas</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>스냅샷: 송출 화면을 이미지로 저장</source>
        <translation>Instantánea: guardar la imagen del programa</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Salidas</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FullscreenOutput</name>
    <message>
        <source>%1 전체 화면</source>
        <translation>%1 pantalla completa</translation>
    </message>
    <message>
        <source>전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다.</source>
        <translation>Una salida a pantalla completa cubre este monitor. Pulse Esc o haga doble clic para desactivarla.</translation>
    </message>
    <message>
        <source> (주 모니터)</source>
        <translation> (monitor principal)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FunctionPickerDialog</name>
    <message>
        <source>기능 선택</source>
        <translation>Elegir función</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>%1 (미구현)</source>
        <translation>%1 (no disponible)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicPicker</name>
    <message>
        <source>테마 색</source>
        <translation>Colores del tema</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Color principal...</translation>
    </message>
    <message>
        <source>바탕의 색: 그래픽의 어두운 면과 중간 톤이 이 색에서 나옵니다.</source>
        <translation>Color de base: las zonas oscuras y los tonos medios del gráfico salen de este color.</translation>
    </message>
    <message>
        <source>보조 색...</source>
        <translation>Color secundario...</translation>
    </message>
    <message>
        <source>강조색: 빛, 선, 두 번째 팀·출연자 쪽에 쓰입니다.</source>
        <translation>Color de acento: para las luces, las líneas y el lado del segundo equipo o invitado.</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>그래픽 %1개 모두</source>
        <translation>Los %1 gráficos</translation>
    </message>
    <message>
        <source>%1: 그래픽 %2개</source>
        <translation>%1: %2 gráficos</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Color secundario</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Color principal</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicTab</name>
    <message>
        <source>보조 색...</source>
        <translation>Color secundario...</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Color principal...</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Color secundario</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Color principal</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Colores del tema</translation>
    </message>
    <message>
        <source>그래픽 고르기...</source>
        <translation>Elegir gráfico...</translation>
    </message>
    <message>
        <source>입력 추가 창의 색 &gt; 그래픽: 미리보기와 테마 색을 보고 고릅니다.</source>
        <translation>Color &gt; Gráficos en la ventana Añadir entrada: elija viendo la vista previa y los colores del tema.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ImageSequenceForm</name>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>시퀀스의 첫 이미지 (예: image0001.png)</source>
        <translation>Primera imagen de la secuencia (p. ej., image0001.png)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputPreviewWindow</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Haga clic para cerrar</translation>
    </message>
    <message>
        <source>입력 미리보기: %1 %2</source>
        <translation>Vista previa de la entrada: %1 %2</translation>
    </message>
    <message>
        <source>입력 미리보기</source>
        <translation>Vista previa de la entrada</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSelectDialog</name>
    <message>
        <source>입력 선택</source>
        <translation>Seleccionar entrada</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>비디오 알파 채널 포함</source>
        <translation>Vídeo con canal alfa</translation>
    </message>
    <message>
        <source>인터레이스 비디오</source>
        <translation>Vídeo entrelazado</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Quita de la lista los elementos seleccionados. Si no hay selección, vacía toda la lista.</translation>
    </message>
    <message>
        <source>%1 파일 열기</source>
        <translation>Abrir archivo (%1)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Barras de color</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>VASK가 그리는 방송용 배경: 아래에서 그림과 테마 색을 고릅니다.</source>
        <translation>Fondo de emisión dibujado por VASK: elija abajo el diseño y los colores del tema.</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>목록</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>이미지 시퀀스 / 스팅어</source>
        <translation>Secuencia de imágenes / stinger</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>스트림 / SRT</source>
        <translation>Flujo / SRT</translation>
    </message>
    <message>
        <source>파워포인트</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>%1 영상 통화</source>
        <translation>Videollamada %1</translation>
    </message>
    <message>
        <source>%1 모바일 카메라</source>
        <translation>Cámara móvil %1</translation>
    </message>
    <message>
        <source>오디오 파일</source>
        <translation>Archivo de audio</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Dispositivo de audio</translation>
    </message>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Repetición instantánea</translation>
    </message>
    <message>
        <source>비디오 지연</source>
        <translation>Retardo de vídeo</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>댓글</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>뉴스 바</source>
        <translation>Barra de noticias</translation>
    </message>
    <message>
        <source>가상 세트</source>
        <translation>Set virtual</translation>
    </message>
    <message>
        <source>디스플레이 캡처</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>YouTube 목록</source>
        <translation>Lista de YouTube</translation>
    </message>
    <message>
        <source>%1 PC 캡처</source>
        <translation>Captura de PC %1</translation>
    </message>
    <message>
        <source>%1 모바일 캡처</source>
        <translation>Captura móvil %1</translation>
    </message>
    <message>
        <source>단일 비디오</source>
        <translation>Vídeo único</translation>
    </message>
    <message>
        <source>단일 이미지</source>
        <translation>Imagen única</translation>
    </message>
    <message>
        <source>폴더 (사진)</source>
        <translation>Carpeta (fotos)</translation>
    </message>
    <message>
        <source>시퀀스 / 스팅어</source>
        <translation>Secuencia / stinger</translation>
    </message>
    <message>
        <source>단일 동영상</source>
        <translation>Vídeo único</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Vídeo (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>열 비디오 파일을 고르세요.</source>
        <translation>Elija el archivo de vídeo que desea abrir.</translation>
    </message>
    <message>
        <source>JPEG·PNG·BMP 같은 이미지 한 장을 입력으로 씁니다.</source>
        <translation>Usa una sola imagen (JPEG, PNG, BMP, etc.) como entrada.</translation>
    </message>
    <message>
        <source>MP3·WAV 같은 오디오 파일을 고르세요.</source>
        <translation>Elija un archivo de audio (MP3, WAV, etc.).</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSettingsDialog</name>
    <message>
        <source>카테고리 없음</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>디인터레이스 혼합</source>
        <translation>Desentrelazado por mezcla</translation>
    </message>
    <message>
        <source>선명하게</source>
        <translation>Aumentar la nitidez</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>Espejo horizontal</translation>
    </message>
    <message>
        <source>레이어 하나로 합치기</source>
        <translation>Combinar en una sola capa</translation>
    </message>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Mezcla de audio automática</translation>
    </message>
    <message>
        <source>전환할 때 자동 재생</source>
        <translation>Reproducción automática al hacer la transición</translation>
    </message>
    <message>
        <source>전환할 때 처음부터 재생</source>
        <translation>Reproducir desde el inicio al hacer la transición</translation>
    </message>
    <message>
        <source>전환 뒤 자동 일시정지</source>
        <translation>Pausa automática tras la transición</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>창을 닫을 때 적용됩니다</source>
        <translation>Se aplica al cerrar la ventana</translation>
    </message>
    <message>
        <source>마우스 클릭 동작</source>
        <translation>Acción del clic</translation>
    </message>
    <message>
        <source>GO 동작</source>
        <translation>Acción GO</translation>
    </message>
    <message>
        <source>화면 비율</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Normal = 4:3, Widescreen·Anamorphic = 16:9로 보여 줍니다. Source = 원본 비율</source>
        <translation>Normal = 4:3; Widescreen y Anamorphic se muestran en 16:9. Source = relación original</translation>
    </message>
    <message>
        <source>원본 화면 비율</source>
        <translation>Relación de aspecto original</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>디인터레이싱</source>
        <translation>Desentrelazado</translation>
    </message>
    <message>
        <source>오디오 설정</source>
        <translation>Configuración de audio</translation>
    </message>
    <message>
        <source>입력 오디오 설정 창(게인·EQ·압축기·버스)</source>
        <translation>Ventana de configuración de audio de la entrada (ganancia, ecualizador, compresor, buses)</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Crear entrada virtual</translation>
    </message>
    <message>
        <source>이 입력의 소스와 설정(레이어·색·위치)을 그대로 가진 새 입력을 만듭니다</source>
        <translation>Crea una entrada nueva con la misma fuente y configuración que esta (capas, color, posición)</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>컬러 조정</source>
        <translation>Ajustes de color</translation>
    </message>
    <message>
        <source>컬러 키</source>
        <translation>Clave de color</translation>
    </message>
    <message>
        <source>색상 보정</source>
        <translation>Corrección de color</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Disparadores</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Luces de tally</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>AI 카메라</source>
        <translation>Cámara IA</translation>
    </message>
    <message>
        <source>출처·가림</source>
        <translation>Crédito y máscaras</translation>
    </message>
    <message>
        <source>다른 입력에서 복사...</source>
        <translation>Copiar de otra entrada...</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>설정을 유지한 채 소스 바꾸기</source>
        <translation>Cambiar la fuente conservando la configuración</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>Input Settings page (a noun): the QR code, the join code and the link</comment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>뉴스 바의 헤드라인·티커·상단 띠는 뉴스 바 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>El titular, el rótulo deslizante y la franja superior de la barra de noticias se editan en la ventana de edición de la barra de noticias. Las demás pestañas de esta ventana son ajustes comunes a todas las entradas.</translation>
    </message>
    <message>
        <source>인용의 글·형광·뽑아낸 상자·언론사·게시자·배경·크기는 인용 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>El texto, el resaltado, el recuadro extraído, el medio, el autor, el fondo y el tamaño de la cita se editan en la ventana de edición de la cita. Las demás pestañas de esta ventana son ajustes comunes a todas las entradas.</translation>
    </message>
    <message>
        <source>내용 편집...</source>
        <translation>Editar contenido...</translation>
    </message>
    <message>
        <source>GO 동작 단축키 지정</source>
        <translation>Asignar el atajo de la acción GO</translation>
    </message>
    <message>
        <source>저장되지만 이 버전에서는 그림에 반영되지 않습니다.</source>
        <translation>Se guarda, pero no se aplica a la imagen en esta versión.</translation>
    </message>
    <message>
        <source>내용 편집</source>
        <translation>Editar contenido</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputTile</name>
    <message>
        <source>입력 닫기</source>
        <translation>Cerrar entrada</translation>
    </message>
    <message>
        <source>%1 입력을 닫을까요?</source>
        <translation>¿Cerrar la entrada %1?</translation>
    </message>
    <message>
        <source>PGM: 송출 중</source>
        <translation>PGM: al aire</translation>
    </message>
    <message>
        <source>PVW: 미리보기에 있음</source>
        <translation>PVW: en vista previa</translation>
    </message>
    <message>
        <source>카테고리: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>클릭 = %1, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기</source>
        <translation>Clic = %1, doble clic = configuración de la entrada, arrastrar sobre otra entrada = mover, clic derecho en el título = contraer</translation>
    </message>
    <message>
        <source>입력 닫기 (실행 취소 가능)</source>
        <translation>Cerrar entrada (se puede deshacer)</translation>
    </message>
    <message>
        <source>오버레이 %1: 클릭 = 켜기/끄기, 오른쪽 클릭 = Preview에서 먼저 확인</source>
        <translation>Superposición %1: clic = activar/desactivar, clic derecho = comprobar primero en Preview</translation>
    </message>
    <message>
        <source>M (마스터)로 보내기: 클릭 = 켜기/끄기</source>
        <translation>Enviar a M (máster): clic = activar/desactivar</translation>
    </message>
    <message>
        <source>버스 %1로 보내기: 클릭 = 켜기/끄기</source>
        <translation>Enviar al bus %1: clic = activar/desactivar</translation>
    </message>
    <message>
        <source>버스 %1: 쓰지 않는 버스 (설정 &gt; 오디오 출력에서 켜면 보낼 수 있음)</source>
        <translation>Bus %1: bus sin usar (actívelo en Configuración &gt; Salidas de audio para poder enviarle señal)</translation>
    </message>
    <message>
        <source>GO: %1</source>
        <translation>GO: %1</translation>
    </message>
    <message>
        <source>컷: 이 입력을 즉시 송출</source>
        <translation>Corte: poner esta entrada al aire de inmediato</translation>
    </message>
    <message>
        <source>반복 재생 켜기/끄기</source>
        <translation>Activar/desactivar la reproducción en bucle</translation>
    </message>
    <message>
        <source>재생/일시정지</source>
        <translation>Reproducir/pausa</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기</source>
        <translation>Activar/silenciar el audio de esta entrada</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기 (오디오가 없는 입력)</source>
        <translation>Activar/silenciar el audio de esta entrada (entrada sin audio)</translation>
    </message>
    <message>
        <source>큰 미리보기 창 열기/닫기</source>
        <translation>Abrir/cerrar la ventana grande de vista previa</translation>
    </message>
    <message>
        <source>내용 편집 (입력 설정은 편집 창의 [입력 설정...])</source>
        <translation>Editar contenido (la configuración de la entrada está en [Configuración de entrada...] de la ventana de edición)</translation>
    </message>
    <message>
        <source>입력 설정 (카테고리: %1)</source>
        <translation>Configuración de entrada (categoría: %1)</translation>
    </message>
    <message>
        <source>입력 설정</source>
        <translation>Configuración de entrada</translation>
    </message>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>재생 속도</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Crear entrada virtual</translation>
    </message>
    <message>
        <source>믹스 제어...</source>
        <translation>Control de mezcla...</translation>
    </message>
    <message>
        <source>스냅샷 만들기</source>
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Mover</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayersTab</name>
    <message>
        <source>템플릿: 누르면 레이어 10개 모두의 배치가 바뀝니다. 템플릿에 없는 레이어는 전체 화면으로 돌아가고, 자르기·회전·테두리·숨김은 풀립니다 (입력은 그대로)</source>
        <translation>Plantillas: al pulsar cambia la disposición de las 10 capas. Las capas que no están en la plantilla vuelven a pantalla completa y se quitan el recorte, la rotación, el borde y la ocultación (las entradas se mantienen)</translation>
    </message>
    <message>
        <source>끌어서 다른 번호에 놓으면 레이어 순서가 바뀝니다</source>
        <translation>Arrastre a otro número para cambiar el orden de las capas</translation>
    </message>
    <message>
        <source>레이어 보이기 / 숨기기 (설정은 유지)</source>
        <translation>Mostrar / ocultar la capa (se conservan los ajustes)</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>위치 탭에서 이 레이어의 위치·자르기·테두리 편집</source>
        <translation>Editar la posición, el recorte y el borde de esta capa en la pestaña Posición</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일에서 불러옵니다</source>
        <translation>Cargar desde un archivo la posición, el borde y el recorte de las 10 capas</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일로 저장합니다</source>
        <translation>Guardar en un archivo la posición, el borde y el recorte de las 10 capas</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>지금 배치를 템플릿 목록에 추가합니다</source>
        <translation>Añadir la disposición actual a la lista de plantillas</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>고른 사용자 템플릿을 지웁니다 (기본 템플릿은 지울 수 없음)</source>
        <translation>Eliminar la plantilla de usuario seleccionada (las plantillas integradas no se pueden eliminar)</translation>
    </message>
    <message>
        <source>폭</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>레이어를 고르세요</source>
        <translation>Elija una capa</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>템플릿 추가</source>
        <translation>Añadir plantilla</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>내 템플릿</source>
        <translation>Mis plantillas</translation>
    </message>
    <message>
        <source>레이어 위치 내보내기</source>
        <translation>Exportar posiciones de capas</translation>
    </message>
    <message>
        <source>레이어 위치 (*.json)</source>
        <translation>Posiciones de capas (*.json)</translation>
    </message>
    <message>
        <source>레이어 위치 가져오기</source>
        <translation>Importar posiciones de capas</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutEditor</name>
    <message>
        <source>위에서 프리셋을 고르면 이 입력의 레이어가 뉴스 화면 구성이 됩니다.</source>
        <translation>Elija un preajuste arriba y las capas de esta entrada se convierten en una composición de noticias.</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>Vacía</translation>
    </message>
    <message>
        <source>입력 (상자에 끌어 놓기)</source>
        <translation>Entradas (arrastrar a una caja)</translation>
    </message>
    <message>
        <source>상자를 누르면 오른쪽에서 고칩니다. 입력 목록이나 입력 타일을 상자에 끌어 놓으면 그 상자에 들어갑니다.</source>
        <translation>Pulse una caja para editarla a la derecha. Arrastre una entrada de la lista o un mosaico de entrada a una caja para colocarla allí.</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>이 상자의 이름표</source>
        <translation>Rótulo de nombre de esta caja</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>초점</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>상자를 고르세요</source>
        <translation>Elija una caja</translation>
    </message>
    <message>
        <source>자료</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>Remoto</translation>
    </message>
    <message>
        <source>사람</source>
        <comment>layout box role</comment>
        <translation>Persona</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>Caja %1 · %2</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>입력의 출연자 (기본)</source>
        <translation>Reparto de la entrada (predeterminado)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutLayersPanel</name>
    <message>
        <source>눌러서 뉴스 화면 구성 옵션을 접거나 펼칩니다</source>
        <translation>Pulse para plegar o desplegar las opciones de composición de noticias</translation>
    </message>
    <message>
        <source>상자·인물 편집...</source>
        <translation>Editar cajas y personas...</translation>
    </message>
    <message>
        <source>상자에 입력을 끌어 놓고, 상자마다 인물·이름표·초점을 고르는 화면 구성 편집 창</source>
        <translation>La ventana de composición: arrastre entradas a las cajas y elija en cada caja la persona, el rótulo de nombre y el foco</translation>
    </message>
    <message>
        <source>해제</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>뉴스 화면 구성을 끕니다. 레이어의 입력과 위치는 그대로 남습니다.</source>
        <translation>Desactiva la composición de noticias. Las capas conservan sus entradas y posiciones.</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 옵션 · %1</source>
        <translation>Opciones de composición de noticias · %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutOptions</name>
    <message>
        <source>그래픽</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Desenfoque (imagen del material)</translation>
    </message>
    <message>
        <source>스튜디오 (입력)</source>
        <translation>Estudio (entrada)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Color sólido (color del hueco)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>자동 (여럿 계속, 한 명 8초)</source>
        <translation>Automático (varias: siempre, una: 8 s)</translation>
    </message>
    <message>
        <source>계속</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>8초만</source>
        <translation>Solo 8 segundos</translation>
    </message>
    <message>
        <source>MCU (기본)</source>
        <translation>MCU (predeterminado)</translation>
    </message>
    <message>
        <source>MS (넓게)</source>
        <translation>MS (más abierto)</translation>
    </message>
    <message>
        <source>CU (가깝게)</source>
        <translation>CU (más cerrado)</translation>
    </message>
    <message>
        <source>색 고르기...</source>
        <translation>Elegir color...</translation>
    </message>
    <message>
        <source>테마 색으로</source>
        <translation>Usar el color del tema</translation>
    </message>
    <message>
        <source>상자 모양은 위 템플릿 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>La forma de las cajas se elige en los grupos de la lista de plantillas de arriba (a sangre · tarjetas · márgenes arriba y abajo · estándar / alta)</translation>
    </message>
    <message>
        <source>상자 모양은 프리셋 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>La forma de las cajas se elige en los grupos de la lista de preajustes (a sangre · tarjetas · márgenes arriba y abajo · estándar / alta)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>위아래 여백은 상자 두 개면 2 px, 셋·넷이면 4 px로 정해져 있습니다</source>
        <translation>Con márgenes arriba y abajo el hueco es fijo: 2 px con dos cajas, 4 px con tres o cuatro</translation>
    </message>
    <message>
        <source>이름표 보이기</source>
        <translation>Mostrar rótulos de nombre</translation>
    </message>
    <message>
        <source>틈에 구분선</source>
        <translation>Líneas divisorias en los huecos</translation>
    </message>
    <message>
        <source>미리보기에 인물 크기 안내선</source>
        <translation>Guías de tamaño de persona en la vista previa</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>스튜디오 입력</source>
        <translation>Entrada de estudio</translation>
    </message>
    <message>
        <source>상자 모양</source>
        <translation>Forma de las cajas</translation>
    </message>
    <message>
        <source>틈</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>이름표 규칙</source>
        <translation>Regla de rótulos de nombre</translation>
    </message>
    <message>
        <source>인물 크기</source>
        <translation>Encuadre de personas</translation>
    </message>
    <message>
        <source>전환 시간</source>
        <translation>Tiempo de transición</translation>
    </message>
    <message>
        <source>화면 구성 배경 색</source>
        <translation>Color de fondo de la composición</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Color del tema</translation>
    </message>
    <message>
        <source>그래픽 · 단색 배경의 색: %1</source>
        <translation>Color del fondo gráfico o sólido: %1</translation>
    </message>
    <message>
        <source>색은 그래픽 · 단색 배경에만 있습니다</source>
        <translation>Solo los fondos gráficos y sólidos tienen color</translation>
    </message>
    <message>
        <source>%1 px (고정)</source>
        <translation>%1 px (fijo)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutWindow</name>
    <message>
        <source>화면 구성 - %1</source>
        <translation>Composición - %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LevelMeterPair</name>
    <message>
        <source>프리</source>
        <translation>Pre</translation>
    </message>
    <message>
        <source>포스트</source>
        <translation>Post</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ListForm</name>
    <message>
        <source>목록에는 비디오·오디오·재생목록(M3U) 파일을 넣을 수 있습니다.</source>
        <translation>La lista admite archivos de vídeo, audio y listas de reproducción (M3U).</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>선택한 비디오는 인터레이스</source>
        <translation>Los vídeos seleccionados son entrelazados</translation>
    </message>
    <message>
        <source>섞기</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>목록에 추가</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>미디어 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;모든 파일 (*)</source>
        <translation>Multimedia (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MainWindow</name>
    <message>
        <source>프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다.</source>
        <translation>Preajuste abierto. Las entradas cuyo archivo no se encontró están sin conexión.</translation>
    </message>
    <message>
        <source>프리셋을 열었습니다: %1</source>
        <translation>Preajuste abierto: %1</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>Grabando %1</translation>
    </message>
    <message>
        <source>입력을 추가하지 못했습니다: %1</source>
        <translation>No se pudo añadir la entrada: %1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>단색...</source>
        <translation>Color sólido...</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Barras de color</translation>
    </message>
    <message>
        <source>빈 입력</source>
        <translation>Entrada vacía</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Vídeo (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>오디오 입력 추가</source>
        <translation>Añadir entrada de audio</translation>
    </message>
    <message>
        <source>비디오 입력 추가</source>
        <translation>Añadir entrada de vídeo</translation>
    </message>
    <message>
        <source>이미지 입력 추가</source>
        <translation>Añadir entrada de imagen</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>단색 입력 추가</source>
        <translation>Añadir entrada de color sólido</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Administrador de disparadores</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>스냅샷을 저장하지 못했습니다: %1</source>
        <translation>No se pudo guardar la instantánea: %1</translation>
    </message>
    <message>
        <source>스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다</source>
        <translation>Instantánea guardada en la carpeta Documentos/VASK/Snapshots</translation>
    </message>
    <message>
        <source>잠금 상태에서는 닫을 수 없습니다</source>
        <translation>No se puede cerrar con el bloqueo activado</translation>
    </message>
    <message>
        <source>끌어서 오디오 믹서 폭 조절</source>
        <translation>Arrastre para ajustar el ancho del mezclador de audio</translation>
    </message>
    <message>
        <source>잠금 해제</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금</source>
        <translation>Bloqueo: bloquea Cerrar, Cerrar entrada, Abrir preajuste / el último y Detener grabación</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다</source>
        <translation>Bloqueo: impide cerrar, cerrar entradas, abrir preajustes y detener la grabación</translation>
    </message>
    <message>
        <source>잠금을 풀었습니다</source>
        <translation>Bloqueo desactivado</translation>
    </message>
    <message>
        <source>외부 출력을 시작하지 못했습니다: %1</source>
        <translation>No se pudo iniciar la salida externa: %1</translation>
    </message>
    <message>
        <source>SRT 출력 %1을 시작하지 못했습니다: %2</source>
        <translation>No se pudo iniciar la salida SRT %1: %2</translation>
    </message>
    <message>
        <source>잠금 상태에서는 녹화를 멈출 수 없습니다</source>
        <translation>No se puede detener la grabación con el bloqueo activado</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>녹화를 중지할까요?</source>
        <translation>¿Detener la grabación?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>No</translation>
    </message>
    <message>
        <source>녹화 설정...</source>
        <translation>Configuración de grabación...</translation>
    </message>
    <message>
        <source>녹화 정보...</source>
        <translation>Información de grabación...</translation>
    </message>
    <message>
        <source>녹화 중에는 녹화 설정을 바꿀 수 없습니다</source>
        <translation>No se puede cambiar la configuración de grabación mientras se graba</translation>
    </message>
    <message>
        <source>녹화 중에는 새 프리셋을 만들 수 없습니다</source>
        <translation>No se puede crear un preajuste mientras se graba</translation>
    </message>
    <message>
        <source>잠금 상태에서는 프리셋을 열 수 없습니다</source>
        <translation>No se puede abrir un preajuste con el bloqueo activado</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Abrir preajuste</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask *.kelm);;모든 파일 (*)</source>
        <translation>Preajustes de VASK (*.vask *.kelm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>잠금 상태에서는 마지막 프리셋을 열 수 없습니다</source>
        <translation>No se puede abrir el último preajuste con el bloqueo activado</translation>
    </message>
    <message>
        <source>자동 저장된 마지막 프리셋이 아직 없습니다</source>
        <translation>Aún no hay un último preajuste guardado automáticamente</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋을 열었습니다</source>
        <translation>Se abrió el último preajuste guardado automáticamente</translation>
    </message>
    <message>
        <source>프리셋을 저장했습니다: %1</source>
        <translation>Preajuste guardado: %1</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask)</source>
        <translation>Preajuste de VASK (*.vask)</translation>
    </message>
    <message>
        <source>(최근 프리셋 없음)</source>
        <translation>(no hay preajustes recientes)</translation>
    </message>
    <message>
        <source>마지막 프리셋 자동 저장 실패: %1</source>
        <translation>Error al guardar automáticamente el último preajuste: %1</translation>
    </message>
    <message>
        <source>사용 중: %1</source>
        <translation>En uso: %1</translation>
    </message>
    <message>
        <source>설정을 저장하지 못했습니다: %1</source>
        <translation>No se pudo guardar la configuración: %1</translation>
    </message>
    <message>
        <source>일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다</source>
        <translation>Algunos ajustes (formato de salida, puerto HTTP) se aplicarán al reiniciar</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>언어는 다음에 시작할 때 바뀝니다</source>
        <translation>El idioma cambiará en el próximo inicio</translation>
    </message>
    <message>
        <source>방송 중이라 프리셋을 열지 않았습니다: %1</source>
        <translation>No se abrió el preajuste porque está al aire: %1</translation>
    </message>
    <message>
        <source>프리셋 %1개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: %2</source>
        <translation>Se intentó abrir %1 preajustes a la vez; solo se abrió el último archivo: %2</translation>
    </message>
    <message>
        <source>%1 실패: %2</source>
        <translation>Error en %1: %2</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Buscar entradas</translation>
    </message>
    <message>
        <source>제목에 포함된 글자:</source>
        <translation>Texto contenido en el título:</translation>
    </message>
    <message>
        <source>파형/벡터스코프 모니터</source>
        <translation>Monitor de forma de onda / vectorscopio</translation>
    </message>
    <message>
        <source>입력 %1개를 추가했습니다</source>
        <translation>Entradas añadidas: %1</translation>
    </message>
    <message>
        <source> (지원하지 않는 파일 %1개는 건너뜀)</source>
        <translation> (archivos no compatibles omitidos: %1)</translation>
    </message>
    <message>
        <source> — 실패: %1</source>
        <translation> — error: %1</translation>
    </message>
    <message>
        <source>언어는 VASK를 다시 시작하면 바뀝니다. 지금 다시 시작할까요?</source>
        <translation>El idioma cambiará al reiniciar VASK. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>Más...</translation>
    </message>
    <message>
        <source>MP3 녹음 중 %1 · %2 kb/s</source>
        <translation>Grabando MP3 %1 · %2 kb/s</translation>
    </message>
    <message>
        <source>녹화 %1 · MP3</source>
        <translation>Grabación %1 · MP3</translation>
    </message>
    <message>
        <source>스냅샷 파일을 쓰지 못했습니다: %1</source>
        <translation>No se pudo escribir el archivo de la instantánea: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialBar</name>
    <message>
        <source>이전 자료 (LayoutMaterialPrev)</source>
        <translation>Material anterior (LayoutMaterialPrev)</translation>
    </message>
    <message>
        <source>다음 자료 (LayoutMaterialNext)</source>
        <translation>Material siguiente (LayoutMaterialNext)</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Lista de material...</translation>
    </message>
    <message>
        <source>상자의 자료 목록 창: 순서 바꾸기, 파일·입력 추가, 빼기</source>
        <translation>Ventana de la lista de material del recuadro: reordenar, añadir archivos y entradas, quitar</translation>
    </message>
    <message>
        <source>자료 목록을 넘길 상자: %1</source>
        <translation>Recuadro cuya lista de material se avanza: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialListWindow</name>
    <message>
        <source>자료 목록 - %1</source>
        <translation>Lista de material - %1</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Recuadro</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Anterior</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Siguiente ▶</translation>
    </message>
    <message>
        <source>끌어서 순서를 바꿉니다. 탐색기의 이미지·영상이나 입력 타일을 놓으면 끝에 더해집니다. 두 번 누르면 상자에 보입니다.</source>
        <translation>Arrastre para reordenar. Las imágenes y vídeos del gestor de archivos o los mosaicos de entrada que suelte aquí se añaden al final. Doble clic para mostrarlo en el recuadro.</translation>
    </message>
    <message>
        <source>파일 추가...</source>
        <translation>Añadir archivos...</translation>
    </message>
    <message>
        <source>입력 추가</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>빼기</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>바뀌는 시간</source>
        <translation>Tiempo de cambio</translation>
    </message>
    <message>
        <source>PGM 화면에 놓으면 물어보고 넣기 (끄면 PGM에는 놓을 수 없음, 기본)</source>
        <translation>Preguntar antes de colocar lo soltado en la imagen PGM (desactivado: no se puede soltar en PGM, predeterminado)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>자료 파일 추가</source>
        <translation>Añadir archivos de material</translation>
    </message>
    <message>
        <source>이미지·영상 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</source>
        <translation>Imágenes y vídeos (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MissingFilesDialog</name>
    <message>
        <source>없는 파일</source>
        <translation>Archivos que faltan</translation>
    </message>
    <message>
        <source>프리셋의 일부 입력 파일을 찾을 수 없습니다. 파일을 찾아 지정하거나, 그대로 열면 해당 입력은 오프라인 입력으로 추가됩니다.</source>
        <translation>No se encuentran algunos archivos de entrada del preajuste. Indique dónde están; si lo abre tal cual, esas entradas se añadirán sin conexión.</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>파일 찾기...</source>
        <translation>Buscar archivo...</translation>
    </message>
    <message>
        <source>폴더에서 모두 찾기...</source>
        <translation>Buscar todos en una carpeta...</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 찾기</source>
        <translation>Buscar %1</translation>
    </message>
    <message>
        <source>%1;;모든 파일 (*)</source>
        <translation>%1;;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>파일이 있는 폴더</source>
        <translation>Carpeta que contiene los archivos</translation>
    </message>
    <message>
        <source>이 폴더에서 같은 이름의 파일을 찾지 못했습니다.</source>
        <translation>No se encontró ningún archivo con el mismo nombre en esta carpeta.</translation>
    </message>
    <message>
        <source>찾음</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Falta</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixControlsDialog</name>
    <message>
        <source>컷</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>Transición</translation>
    </message>
    <message>
        <source>고른 효과와 시간으로 Preview와 Output을 맞바꿉니다</source>
        <translation>Intercambia Preview y Output con el efecto y la duración elegidos</translation>
    </message>
    <message>
        <source>믹스는 자동 재생·오디오 자동 믹스·T-바를 쓰지 않습니다.</source>
        <translation>Una mezcla no usa la reproducción automática, la mezcla de audio automática ni la barra T.</translation>
    </message>
    <message>
        <source>믹스 제어 - %1</source>
        <translation>Control de mezcla - %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixerWindow</name>
    <message>
        <source>오디오 믹서</source>
        <translation>Mezclador de audio</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MonitorView</name>
    <message>
        <source>인용 배경이 꽉 차 있어 아래 화면을 가립니다. 영상 위에 얹으려면 인용 편집에서 배경을 &apos;투명&apos;으로 바꾸세요.</source>
        <translation>El fondo de la cita es opaco y tapa la imagen de debajo. Para ponerla sobre el vídeo, cambie el fondo a &apos;Transparente&apos; en la edición de la cita.</translation>
    </message>
    <message>
        <source>%1은(는) 화면을 꽉 채워 아래 화면을 가립니다. 영상 위에 얹으려면 배경이 투명한 그림을 쓰세요.</source>
        <translation>%1 ocupa toda la pantalla y tapa la imagen de debajo. Para ponerla sobre el vídeo, use una imagen con fondo transparente.</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기 (%2)</source>
        <translation>Desactivar la superposición %1 (%2)</translation>
    </message>
    <message>
        <source>이 화면의 오버레이 모두 끄기</source>
        <translation>Desactivar todas las superposiciones de esta pantalla</translation>
    </message>
    <message>
        <source>누르면: 그래픽과 함께 쓰기로 바꾸기</source>
        <translation>Pulse: cambiar a &apos;Con gráficos&apos;</translation>
    </message>
    <message>
        <source>송출 중인 오버레이:</source>
        <translation>Superposiciones al aire:</translation>
    </message>
    <message>
        <source>미리보기에 올린 오버레이:</source>
        <translation>Superposiciones en vista previa:</translation>
    </message>
    <message>
        <source>오버레이 %1: %2</source>
        <translation>Superposición %1: %2</translation>
    </message>
    <message>
        <source>(YouTube 플레이어 앞이라 나가지 않음)</source>
        <translation>(no sale: está delante del reproductor de YouTube)</translation>
    </message>
    <message>
        <source>(화면 전체를 덮음)</source>
        <translation>(cubre toda la pantalla)</translation>
    </message>
    <message>
        <source>누르면: 하나씩 또는 모두 끄기</source>
        <translation>Pulse: desactivar una a una o todas</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기</source>
        <translation>Desactivar la superposición %1</translation>
    </message>
    <message>
        <source>불투명한 화면 전체 크기의 입력이 오버레이에 있으면 그 아래(컷·미리보기로 고른 입력)는 보이지 않습니다.</source>
        <translation>Si una superposición contiene una entrada opaca a pantalla completa, lo que está debajo (la entrada elegida con corte o en vista previa) no se ve.</translation>
    </message>
    <message>
        <source>페이드 투 블랙 (FTB) — 송출 화면이 검은색입니다</source>
        <translation>Fundido a negro (FTB) — la imagen emitida está en negro</translation>
    </message>
    <message>
        <source>오버레이 %1 (%2)이(가) 화면 전체를 덮고 있습니다 — 아래 화면이 보이지 않습니다</source>
        <translation>La superposición %1 (%2) cubre toda la pantalla — la imagen de debajo no se ve</translation>
    </message>
    <message>
        <source>송출 중인 %1의 수정본이 미리보기 전체를 덮고 있습니다 — 적용하거나 되돌리면 아래 화면이 보입니다</source>
        <translation>La versión modificada de %1, que está al aire, cubre toda la vista previa — aplíquela o descártela para ver la imagen de debajo</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>Desactivar todas</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiCorderDialog</name>
    <message>
        <source>멀티코더</source>
        <translation>Multigrabador</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>AVI de alta calidad</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Tasa de bits (Mbps)</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Usar codificador por hardware</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Tasa de bits de audio (kbps)</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Motion JPEG 4:2:2 + PCM 오디오 AVI로 녹화합니다.</source>
        <translation>Graba en AVI Motion JPEG 4:2:2 con audio PCM.</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>비디오 품질 (Mbps / ProRes 단계)</source>
        <translation>Calidad de vídeo (Mbps / nivel ProRes)</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>입력: 소스마다 그 입력 자체의 소리(페이더·음소거 앞). 출력 1~4 행은 출력 설정의 오디오 채널을 씁니다.</source>
        <translation>Entrada: el sonido propio de cada fuente (antes del fader y el silencio). Las filas Salida 1 a 4 usan los canales de audio de los ajustes de salida.</translation>
    </message>
    <message>
        <source>새 파일 분할 간격 (분)</source>
        <translation>Nuevo archivo cada (min)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>멀티코더는 소스마다 한 파일로 녹화합니다</source>
        <translation>El multigrabador graba un archivo por fuente</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>Grabar archivo WAV</translation>
    </message>
    <message>
        <source>NDI를 원래 MOV 형식으로 녹화</source>
        <translation>Grabar NDI en su formato MOV original</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>Fotogramas perdidos</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>지원되지 않는 입력 표시</source>
        <translation>Mostrar entradas no compatibles</translation>
    </message>
    <message>
        <source>녹화 폴더 변경</source>
        <translation>Cambiar carpeta de grabación</translation>
    </message>
    <message>
        <source>파일·이미지 입력의 ISO 녹화는 공식 지원 기능이 아니며 문제를 일으킬 수 있습니다. 목록에 보이게 할까요?</source>
        <translation>La grabación ISO de entradas de archivo e imagen no está admitida oficialmente y puede causar problemas. ¿Mostrarlas en la lista?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>No</translation>
    </message>
    <message>
        <source>잠금 상태에서는 멀티코더를 멈출 수 없습니다</source>
        <translation>No se puede detener el multigrabador mientras está bloqueado</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutDialog</name>
    <message>
        <source>레이아웃 사용자 정의 - 멀티뷰 %1</source>
        <translation>Personalizar diseño - Multivista %1</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>제목 위치</source>
        <translation>Posición del título</translation>
    </message>
    <message>
        <source>고정 문구 (Preview / Output)</source>
        <translation>Texto fijo (Preview / Output)</translation>
    </message>
    <message>
        <source>입력 이름</source>
        <translation>Nombre de la entrada</translation>
    </message>
    <message>
        <source>Preview / Output 제목</source>
        <translation>Títulos de Preview / Output</translation>
    </message>
    <message>
        <source>Output 오디오 미터 (Master)</source>
        <translation>Medidor de audio de Output (Master)</translation>
    </message>
    <message>
        <source>입력만 표시</source>
        <translation>Mostrar solo entradas</translation>
    </message>
    <message>
        <source>클릭으로 입력 선택</source>
        <translation>Seleccionar entrada con clic</translation>
    </message>
    <message>
        <source>자동 (번호 순)</source>
        <translation>Automático (por número)</translation>
    </message>
    <message>
        <source>칸 %1</source>
        <translation>Celda %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutSection</name>
    <message>
        <source>멀티뷰 %1</source>
        <translation>Multivista %1</translation>
    </message>
    <message>
        <source>레이아웃 사용자 정의</source>
        <translation>Personalizar diseño</translation>
    </message>
    <message>
        <source>레거시</source>
        <translation>Clásico</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiInputDialog</name>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Modo de ancho de banda bajo</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Recibe el flujo de baja resolución (proxy) del emisor. Reduce mucho el ancho de banda.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Recibir sonido</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Baja latencia</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Reduce el búfer de sonido de 100 ms a 40 ms. Actívelo solo con una red estable.</translation>
    </message>
    <message>
        <source>영상: %1x%2, %3 fps (받는 중 %4 fps), %5</source>
        <translation>Vídeo: %1x%2, %3 fps (recibiendo %4 fps), %5</translation>
    </message>
    <message>
        <source>받은 프레임 %1, 건너뜀 %2, 놓침 %3</source>
        <translation>Fotogramas recibidos %1, omitidos %2, perdidos %3</translation>
    </message>
    <message>
        <source>소리: %1채널, %2 Hz</source>
        <translation>Sonido: %1 canales, %2 Hz</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>탈리: %1</source>
        <translation>Tally: %1</translation>
    </message>
    <message>
        <source>다시 연결 %1번</source>
        <translation>Reconectado %1 veces</translation>
    </message>
    <message>
        <source>NDI® 입력 설정 - %1</source>
        <translation>Ajustes de entrada NDI® - %1</translation>
    </message>
    <message>
        <source>네트워크에서 찾은 NDI 소스, 또는 이름(&quot;컴퓨터 (소스)&quot;)이나 보내는 쪽 주소(192.168.0.20:5961)</source>
        <translation>Una fuente NDI encontrada en la red, o un nombre (&quot;EQUIPO (Fuente)&quot;) o la dirección del emisor (192.168.0.20:5961)</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>소스:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>상태:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>옵션을 바꾸면 이 입력이 소스에 다시 연결합니다 (잠깐 끊김).</source>
        <translation>Cambiar una opción reconecta esta entrada a su fuente (breve corte).</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>소스를 바꿀 수 없습니다: 이름(&quot;컴퓨터 (소스)&quot;)이나 주소(호스트:포트)를 적으세요.</source>
        <translation>No se puede cambiar la fuente: escriba un nombre (&quot;EQUIPO (Fuente)&quot;) o una dirección (host:puerto).</translation>
    </message>
    <message>
        <source>이 입력은 더 이상 NDI 입력이 아닙니다.</source>
        <translation>Esta entrada ya no es una entrada NDI.</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® no disponible: %1</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>소스를 찾을 수 없음</source>
        <translation>Fuente no encontrada</translation>
    </message>
    <message>
        <source>받는 중</source>
        <translation>Recibiendo</translation>
    </message>
    <message>
        <source>NDI® 설정...</source>
        <translation>Ajustes NDI®...</translation>
    </message>
    <message>
        <source>이 입력이 받는 NDI® 소스와 받기 옵션은 NDI® 설정 창에서 바꿉니다.</source>
        <translation>La fuente NDI® que recibe esta entrada y sus opciones de recepción se cambian en la ventana Ajustes NDI®.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiSourcePage</name>
    <message>
        <source>같은 네트워크의 NDI® 카메라·변환기·프로그램이 여기 저절로 나타납니다.</source>
        <translation>Las cámaras, conversores y programas NDI® de la misma red aparecen aquí automáticamente.</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>NDI 기술과 NDI 도구 안내 (웹 브라우저에서 열림)</source>
        <translation>Información sobre la tecnología y las herramientas NDI (se abre en el navegador web)</translation>
    </message>
    <message>
        <source>이름 또는 주소로 추가</source>
        <translation>Añadir por nombre o dirección</translation>
    </message>
    <message>
        <source>STUDIO-PC (Camera 1) 또는 192.168.0.20</source>
        <translation>STUDIO-PC (Camera 1) o 192.168.0.20</translation>
    </message>
    <message>
        <source>목록에 나오지 않는 소스: 이름(&quot;컴퓨터 (소스)&quot;), 보내는 쪽 주소와 포트(192.168.0.20:5961), 또는 다른 서브넷 컴퓨터의 IP 주소(그 컴퓨터의 소스를 찾아 목록에 보여 줍니다).</source>
        <translation>Fuentes que no aparecen en la lista: nombre (&quot;Equipo (Fuente)&quot;), dirección y puerto del emisor (192.168.0.20:5961) o dirección IP de un equipo de otra subred (se buscan sus fuentes y se muestran en la lista).</translation>
    </message>
    <message>
        <source>이 주소에서 찾기</source>
        <translation>Buscar en esta dirección</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Modo de bajo ancho de banda</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Recibe el flujo de baja resolución (proxy) del emisor. El ancho de banda se reduce mucho.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>영상 없이 소리만 받습니다.</source>
        <translation>Recibe solo el sonido, sin imagen.</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Recibir sonido</translation>
    </message>
    <message>
        <source>끄면 이 소스의 소리를 받지 않습니다(믹서에 채널이 생기지 않음).</source>
        <translation>Si se desactiva, no se recibe el sonido de esta fuente (no se crea ningún canal en el mezclador).</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Baja latencia</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Reduce el búfer de sonido de 100 ms a 40 ms. Actívelo solo si la red es estable.</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® no está disponible: %1</translation>
    </message>
    <message>
        <source>NDI 소스 %1개</source>
        <translation>Fuentes NDI: %1</translation>
    </message>
    <message>
        <source>같은 네트워크에서 NDI 소스를 찾는 중입니다...</source>
        <translation>Buscando fuentes NDI en la misma red...</translation>
    </message>
    <message>
        <source>(더 찾는 주소: %1)</source>
        <translation>(direcciones adicionales: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NetworkSourceForm</name>
    <message>
        <source>NDI 지원 없이 빌드됨: 이 목록에는 OMT 소스만 나옵니다.</source>
        <translation>Compilado sin compatibilidad con NDI: esta lista solo muestra fuentes OMT.</translation>
    </message>
    <message>
        <source>이 프로그램에는 이 목록이 없습니다.</source>
        <translation>Esta lista no está disponible en este programa.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NewsSourceTab</name>
    <message>
        <source>화면에 나가는 낱말은 한국어 그대로입니다 (뉴스 그래픽의 방송 언어).</source>
        <translation>Las palabras en pantalla siguen en coreano (idioma de emisión de los gráficos de noticias).</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>예: 한빛시청 (16자까지)</source>
        <translation>p. ej.: Ayuntamiento de Hanbit (hasta 16 caracteres)</translation>
    </message>
    <message>
        <source>제공처</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>상대 날짜는 방송일(뉴스 그래픽 창)을 기준으로 셉니다.</source>
        <translation>Las fechas relativas se cuentan desde la fecha de emisión (ventana de gráficos de noticias).</translation>
    </message>
    <message>
        <source>절대 (2025. 3.)</source>
        <translation>Absoluta (2025. 3.)</translation>
    </message>
    <message>
        <source>상대 (지난해 3월)</source>
        <translation>Relativa (marzo del año pasado)</translation>
    </message>
    <message>
        <source>숨김</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>직접 입력</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>원문에 이름이 있으면 적습니다 (저작권법 제37조②).</source>
        <translation>Indique el nombre si el original lo da (Ley de derechos de autor, art. 37.2).</translation>
    </message>
    <message>
        <source>기자·작성자</source>
        <translation>Periodista / autor</translation>
    </message>
    <message>
        <source>기록용입니다. 화면에는 나가지 않습니다.</source>
        <translation>Solo para registro; no sale en pantalla.</translation>
    </message>
    <message>
        <source>URL (기록용)</source>
        <translation>URL (registro)</translation>
    </message>
    <message>
        <source>자동 (종류가 있으면)</source>
        <translation>Automático (si hay tipo)</translation>
    </message>
    <message>
        <source>항상 표시</source>
        <translation>Mostrar siempre</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Mostrar fuente</translation>
    </message>
    <message>
        <source>날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다.</source>
        <translation>Escriba la fecha como AAAA-MM-DD, AAAA-MM o AAAA.</translation>
    </message>
    <message>
        <source>AI 생성 표시 숨기기</source>
        <translation>Ocultar la etiqueta de IA</translation>
    </message>
    <message>
        <source>AI로 만든 그림이라는 표시를 화면에서 숨길까요? 시청자에게 AI 생성임을 알리는 표시입니다.</source>
        <translation>¿Ocultar la etiqueta que indica que la imagen la creó una IA? Informa a los espectadores.</translation>
    </message>
    <message>
        <source>(화면에 출처 표시 없음)</source>
        <translation>(sin fuente en pantalla)</translation>
    </message>
    <message>
        <source>화면에 나가는 글: %1</source>
        <translation>En pantalla: %1</translation>
    </message>
    <message>
        <source>출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다.</source>
        <translation>Sin fuente: al emitir este vídeo aparecerá un aviso en la barra de estado.</translation>
    </message>
    <message>
        <source>AI 생성 표시를 숨겼습니다 (운영자 확인).</source>
        <translation>Etiqueta de IA oculta (confirmado por el operador).</translation>
    </message>
    <message>
        <source>AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다.</source>
        <translation>La etiqueta de IA siempre se muestra; ocultarla requiere confirmación.</translation>
    </message>
    <message>
        <source>가림 (얼굴·이름표·차량 번호)</source>
        <translation>Máscaras (caras, identificaciones, matrículas)</translation>
    </message>
    <message>
        <source>+ 사각형</source>
        <translation>+ Rectángulo</translation>
    </message>
    <message>
        <source>+ 타원</source>
        <translation>+ Elipse</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>모자이크</source>
        <translation>Mosaico</translation>
    </message>
    <message>
        <source>흐림 (가우시안)</source>
        <translation>Desenfoque (gaussiano)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Color sólido</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Elipse</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>모자이크 블록 / 흐림 반경 (1080줄 원본 기준). 기본: 모자이크 28, 흐림 24</source>
        <translation>Bloque de mosaico / radio de desenfoque (imagen de 1080 líneas). Predeterminado: mosaico 28, desenfoque 24</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>세기</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>예: 얼굴</source>
        <translation>p. ej.: cara</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>아래 미리보기에서 끌어서 그립니다: 빈 곳은 새 사각형, 안쪽은 옮기기, Shift는 크기. 가림은 입력을 따라 모든 화면 구성·오버레이·출력에 나갑니다.</source>
        <translation>Arrastre en la vista previa de abajo: en zona vacía para un rectángulo nuevo, dentro de una máscara para moverla, con Mayús para cambiar su tamaño. Las máscaras siguen a la entrada en cada composición, superposición y salida.</translation>
    </message>
    <message>
        <source>흐림</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>%1. %2 · %3</source>
        <translation>%1. %2 · %3</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>desactivado</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OmtSourcePage</name>
    <message>
        <source>다른 PC 화면은 그 PC에 &apos;VASK da zar&apos;를 설치하면 여기 자동으로 보입니다.</source>
        <translation>La pantalla de otro PC aparece aquí automáticamente si instala &apos;VASK da zar&apos; en ese PC.</translation>
    </message>
    <message>
        <source>주소로 추가</source>
        <translation>Añadir por dirección</translation>
    </message>
    <message>
        <source>목록에 나오지 않을 때(멀티캐스트 DNS가 막힌 네트워크) 보내는 PC의 주소와 포트를 적습니다.</source>
        <translation>Si no aparece en la lista (red que bloquea el DNS multicast), escriba la dirección y el puerto del PC emisor.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Modo de bajo ancho de banda</translation>
    </message>
    <message>
        <source>OMT 미리보기(가로세로 1/8 크기)를 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Recibe la vista previa OMT (1/8 del ancho y del alto). El ancho de banda se reduce mucho.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>버퍼 크기 늘리기</source>
        <translation>Aumentar el búfer</translation>
    </message>
    <message>
        <source>불안정한 네트워크·무선에서 소리가 끊길 때: 지연이 100 ms 늘어납니다.</source>
        <translation>Si el sonido se corta en redes inestables o inalámbricas: la latencia aumenta 100 ms.</translation>
    </message>
    <message>
        <source>네트워크 검색을 쓸 수 없습니다: %1. 주소로 추가할 수 있습니다.</source>
        <translation>La búsqueda en red no está disponible: %1. Puede añadir por dirección.</translation>
    </message>
    <message>
        <source>OMT 소스 %1개</source>
        <translation>Fuentes OMT: %1</translation>
    </message>
    <message>
        <source>같은 네트워크에서 OMT 소스를 찾는 중입니다...</source>
        <translation>Buscando fuentes OMT en la misma red...</translation>
    </message>
    <message>
        <source>(다른 VASK용으로 지정된 소스 %1개는 숨김)</source>
        <translation>(fuentes asignadas a otro VASK ocultas: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputNetDialog</name>
    <message>
        <source>출력 설정 - Output %1</source>
        <translation>Ajustes de salida - Output %1</translation>
    </message>
    <message>
        <source>20 dB 증폭</source>
        <translation>Realce de 20 dB</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Canal de audio</translation>
    </message>
    <message>
        <source>알파 채널</source>
        <translation>Canal alfa</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>OMT 설정</source>
        <translation>Ajustes de OMT</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>SRT 설정</source>
        <translation>Ajustes de SRT</translation>
    </message>
    <message>
        <source>SRT 사용</source>
        <translation>Usar SRT</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>호스트 이름</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>지연 (ms)</source>
        <translation>Latencia (ms)</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Longitud de clave</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>ID de flujo</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Usar codificador por hardware</translation>
    </message>
    <message>
        <source>저전력 인코더 사용</source>
        <translation>Usar codificador de bajo consumo</translation>
    </message>
    <message>
        <source>일부 Intel 그래픽의 저전력 인코더(VDENC). 이 설정은 저장만 됩니다</source>
        <translation>El codificador de bajo consumo (VDENC) de algunas gráficas Intel. Este ajuste solo se guarda</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputUi</name>
    <message>
        <source>잠금 상태에서는 %1을(를) 멈출 수 없습니다</source>
        <translation>No se puede detener %1 mientras está bloqueado</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>No</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>송출을 중지할까요?</source>
        <translation>¿Detener la transmisión?</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>¿Detener todas las transmisiones?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>¿Detener la transmisión %1?</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>Multigrabador</translation>
    </message>
    <message>
        <source>멀티코더를 중지할까요?</source>
        <translation>¿Detener el multigrabador?</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Salida externa</translation>
    </message>
    <message>
        <source>외부 출력을 중지할까요?</source>
        <translation>¿Detener la salida externa?</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Ajustes de transmisión...</translation>
    </message>
    <message>
        <source>모든 송출 정지</source>
        <translation>Detener todas las transmisiones</translation>
    </message>
    <message>
        <source>모든 송출 시작</source>
        <translation>Iniciar todas las transmisiones</translation>
    </message>
    <message>
        <source>송출 %1 정지</source>
        <translation>Detener la transmisión %1</translation>
    </message>
    <message>
        <source>송출 %1 시작</source>
        <translation>Iniciar la transmisión %1</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>Ajustes de la salida externa</translation>
    </message>
    <message>
        <source>%1 (사용 중) %2</source>
        <translation>%1 (en uso) %2</translation>
    </message>
    <message>
        <source>%1 (사용 안 함)</source>
        <translation>%1 (sin uso)</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT 설정</source>
        <translation>Ajustes de salida / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <source>디스플레이 %1 (전체 화면 2)</source>
        <translation>Pantalla %1 (pantalla completa 2)</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>디스플레이 설정...</source>
        <translation>Ajustes de pantalla...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputsSettingsPage</name>
    <message>
        <source>모두 켬 ▾</source>
        <translation>Todo activado ▾</translation>
    </message>
    <message>
        <source>모두 끔 ▾</source>
        <translation>Todo desactivado ▾</translation>
    </message>
    <message>
        <source>일부 켬 ▾</source>
        <translation>Parcialmente activado ▾</translation>
    </message>
    <message>
        <source>이 프로그램에는 NDI 송출 기능이 없습니다</source>
        <translation>Este programa no puede enviar NDI</translation>
    </message>
    <message>
        <source>이 프로그램에는 OMT 송출 기능이 없습니다</source>
        <translation>Este programa no puede enviar OMT</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Superposiciones</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Output 1은 Program(메인 믹스)입니다</source>
        <translation>Output 1 es el Program (mezcla principal)</translation>
    </message>
    <message>
        <source>SRT 출력 켜기/끄기 (⚙에서 설정)</source>
        <translation>Salida SRT activada/desactivada (ajuste en ⚙)</translation>
    </message>
    <message>
        <source>출력 설정</source>
        <translation>Ajustes de salida</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>전체 화면 2를 띄울 디스플레이. 없음이면 전체 화면을 켜도 2는 나타나지 않습니다</source>
        <translation>La pantalla de la pantalla completa 2. Con Ninguna, la 2 no aparece aunque se active la pantalla completa</translation>
    </message>
    <message>
        <source>녹화 / 송출 / 외부 출력</source>
        <translation>Grabación / emisión / salida externa</translation>
    </message>
    <message>
        <source>외부 출력 %1</source>
        <translation>Salida externa %1</translation>
    </message>
    <message>
        <source>추가 출력</source>
        <translation>Salidas adicionales</translation>
    </message>
    <message>
        <source>멀티뷰 레이아웃</source>
        <translation>Diseño de multivista</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>Superposición %1</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
    <message>
        <source>모두 켜기</source>
        <translation>Activar todo</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>Desactivar todo</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OverlaySettingsDialog</name>
    <message>
        <source>프레임</source>
        <translation>fotogramas</translation>
    </message>
    <message>
        <source>오버레이 설정</source>
        <translation>Configuración de superposiciones</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>효과 시간</source>
        <translation>Duración del efecto</translation>
    </message>
    <message>
        <source>(0 = 사용 안 함)</source>
        <translation>(0 = desactivado)</translation>
    </message>
    <message>
        <source>자동 종료 시간</source>
        <translation>Cierre automático tras</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>오버레이 아래에 표시</source>
        <translation>Mostrar debajo de las superposiciones</translation>
    </message>
    <message>
        <source>스팅어 입력</source>
        <translation>Entrada del stinger</translation>
    </message>
    <message>
        <source>스팅어 컷 지점</source>
        <translation>Punto de corte del stinger</translation>
    </message>
    <message>
        <source>스팅어 입력은 이 슬롯에서 처음부터 재생되고, 컷 지점에서 Preview와 Output이 바뀝니다. 소요 시간(0이면 클립 길이) 뒤에 내려갑니다.</source>
        <translation>La entrada del stinger se reproduce desde el inicio en esta ranura y, en el punto de corte, se intercambian Preview y Output. Se retira tras la duración (0 = duración del clip).</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>화면 속 화면 위치</source>
        <translation>Posición de la imagen en imagen</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>줌 X</source>
        <translation>Zoom X</translation>
    </message>
    <message>
        <source>줌 Y</source>
        <translation>Zoom Y</translation>
    </message>
    <message>
        <source>팬 X</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Ejes de rotación (Z → X → Y)</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Recorte</translation>
    </message>
    <message>
        <source>둥근 모서리 (픽셀)</source>
        <translation>Esquinas redondeadas (píxeles)</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Borde</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PathForm</name>
    <message>
        <source>찾아보기</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Quita de la lista los elementos seleccionados. Si no hay selección, vacía toda la lista.</translation>
    </message>
    <message>
        <source>폴더 고르기</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>파일 열기</source>
        <translation>Abrir archivo</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PerformanceSettingsPage</name>
    <message>
        <source>사용 중: (렌더러 정보 없음)</source>
        <translation>En uso: (sin información del renderizador)</translation>
    </message>
    <message>
        <source>그래픽 어댑터 안내</source>
        <translation>Acerca del adaptador gráfico</translation>
    </message>
    <message>
        <source>그래픽 어댑터:</source>
        <translation>Adaptador gráfico:</translation>
    </message>
    <message>
        <source>낮은 지연 캡처</source>
        <translation>Captura de baja latencia</translation>
    </message>
    <message>
        <source>카메라 입력 지연을 약 1프레임 줄이지만 GPU 부하가 크게 늘어납니다 (저장만: VASK 카메라 경로는 이미 최소 버퍼)</source>
        <translation>Reduce la latencia de la entrada de cámara en aproximadamente 1 fotograma, pero aumenta mucho la carga de la GPU (solo se guarda: la ruta de cámara de VASK ya usa un búfer mínimo)</translation>
    </message>
    <message>
        <source>높은 입력 성능 모드</source>
        <translation>Modo de alto rendimiento de entradas</translation>
    </message>
    <message>
        <source>카메라가 8대를 넘고 입력이 많을 때 (저장만)</source>
        <translation>Para más de 8 cámaras y muchas entradas (solo se guarda)</translation>
    </message>
    <message>
        <source>3GB 이상 메모리 그래픽 카드 전용</source>
        <translation>Solo para tarjetas gráficas con 3 GB de memoria o más</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 때 미리보기 썸네일 표시</source>
        <translation>Mostrar miniaturas de vista previa al buscar fuentes NDI</translation>
    </message>
    <message>
        <source>입력 추가 › NDI / OMT의 NDI® 목록에 소스마다 작은 그림을 보여 줍니다 (소스마다 낮은 대역폭으로 한 장)</source>
        <translation>Muestra una imagen pequeña de cada fuente en la lista NDI® de Añadir entrada › NDI / OMT (una imagen de bajo ancho de banda por fuente)</translation>
    </message>
    <message>
        <source>다른 서브넷에 있어 저절로 보이지 않는 컴퓨터의 IP 주소 (쉼표로 구분). 그 컴퓨터의 NDI 소스도 목록에 나옵니다.</source>
        <translation>Direcciones IP de equipos de otras subredes que no se detectan solos (separadas por comas). Sus fuentes NDI también aparecerán en la lista.</translation>
    </message>
    <message>
        <source>NDI 소스를 더 찾을 주소:</source>
        <translation>Direcciones adicionales para buscar fuentes NDI:</translation>
    </message>
    <message>
        <source>NDI 그룹을 나눈 네트워크에서 찾을 그룹 (쉼표로 구분, 비우면 기본 그룹).</source>
        <translation>Grupos que se buscan en redes divididas en grupos NDI (separados por comas; vacío = grupo predeterminado).</translation>
    </message>
    <message>
        <source>NDI 그룹:</source>
        <translation>Grupos NDI:</translation>
    </message>
    <message>
        <source>%1 실행 중 Windows 업데이트 끄기</source>
        <translation>Desactivar Windows Update mientras se ejecuta %1</translation>
    </message>
    <message>
        <source>저장만: Windows 업데이트 서비스를 바꾸려면 관리자 권한이 필요해 %1은 시스템 설정을 바꾸지 않습니다</source>
        <translation>Solo se guarda: cambiar el servicio de Windows Update requiere permisos de administrador, así que %1 no cambia la configuración del sistema</translation>
    </message>
    <message>
        <source>GPU / CPU 경고 표시</source>
        <translation>Mostrar avisos de GPU / CPU</translation>
    </message>
    <message>
        <source>렌더 시간이 30 ms 또는 전체 CPU가 75 %를 5초 넘게 넘으면 상태 표시줄에 빨간 경고</source>
        <translation>Aviso rojo en la barra de estado cuando el tiempo de renderizado supera 30 ms o la CPU total supera el 75 % durante más de 5 segundos</translation>
    </message>
    <message>
        <source>상태 표시줄에 네트워크 표시</source>
        <translation>Mostrar la red en la barra de estado</translation>
    </message>
    <message>
        <source>유선 LAN·Wi-Fi·모바일 연결마다 상태(빠진 케이블은 회색)와 받기/보내기 속도를 상태 표시줄 오른쪽에 표시. 클릭하면 연결별 그래프와 지연을 보는 네트워크 상태 창</source>
        <translation>Muestra a la derecha de la barra de estado el estado (cable desconectado en gris) y la velocidad de recepción/envío de cada conexión LAN con cable, Wi-Fi y móvil. Al hacer clic se abre la ventana de estado de red con gráficos y latencia por conexión</translation>
    </message>
    <message>
        <source>Preview·Output·전체 화면 표시 방식 (녹화·송출에는 영향 없음; 저장만)</source>
        <translation>Modo de visualización de Preview, Output y pantalla completa (no afecta a la grabación ni a la transmisión; solo se guarda)</translation>
    </message>
    <message>
        <source>표시 방법:</source>
        <translation>Modo de visualización:</translation>
    </message>
    <message>
        <source>마스터 시계와 외부 장비 시계의 차이 보정 (시계가 느리면 +, 빠르면 −; 저장만)</source>
        <translation>Corrige la diferencia entre el reloj maestro y el de los equipos externos (+ si el reloj va lento, − si va rápido; solo se guarda)</translation>
    </message>
    <message>
        <source>ms (1시간당)</source>
        <translation>ms (por hora)</translation>
    </message>
    <message>
        <source>시계 조정:</source>
        <translation>Ajuste del reloj:</translation>
    </message>
    <message>
        <source>렌더 그래픽 어댑터:</source>
        <translation>Adaptador gráfico de renderizado:</translation>
    </message>
    <message>
        <source>출력 형식:</source>
        <translation>Formato de salida:</translation>
    </message>
    <message>
        <source>비디오 렌더러:</source>
        <translation>Renderizador de vídeo:</translation>
    </message>
    <message>
        <source>미리보기 프레임 건너뛰기:</source>
        <translation>Omitir fotogramas de vista previa:</translation>
    </message>
    <message>
        <source>%1 프로세스의 우선 순위 (확인을 누르면 바로 적용)</source>
        <translation>Prioridad del proceso %1 (se aplica al pulsar Aceptar)</translation>
    </message>
    <message>
        <source>응용 프로그램 우선 순위:</source>
        <translation>Prioridad de la aplicación:</translation>
    </message>
    <message>
        <source>YUV 입력의 16-235를 0-255로 자동 변환 (사용 중)</source>
        <translation>Convertir automáticamente el 16-235 de las entradas YUV a 0-255 (en uso)</translation>
    </message>
    <message>
        <source>입력 창에서 효과 끄기</source>
        <translation>Desactivar efectos en las ventanas de entrada</translation>
    </message>
    <message>
        <source>FlipEx (전체 화면)</source>
        <translation>FlipEx (pantalla completa)</translation>
    </message>
    <message>
        <source>FlipEx (미리보기)</source>
        <translation>FlipEx (vista previa)</translation>
    </message>
    <message>
        <source>출력을 화면 주사율에 맞춤</source>
        <translation>Ajustar la salida a la frecuencia de actualización de la pantalla</translation>
    </message>
    <message>
        <source>GT 표면 잠금</source>
        <translation>Bloquear superficies GT</translation>
    </message>
    <message>
        <source>메모리 잠금</source>
        <translation>Bloquear memoria</translation>
    </message>
    <message>
        <source>고성능 모드</source>
        <translation>Modo de alto rendimiento</translation>
    </message>
    <message>
        <source>Optimus 그래픽 호환</source>
        <translation>Compatibilidad con gráficos Optimus</translation>
    </message>
    <message>
        <source>NDI 오류 인코더 격리 모드</source>
        <translation>Modo de aislamiento de codificadores NDI con errores</translation>
    </message>
    <message>
        <source>고급 항목은 응용 프로그램 우선 순위만 적용되고 나머지는 저장만 합니다 (DirectShow·VMR9 출력 경로가 없음).</source>
        <translation>De las opciones avanzadas solo se aplica la prioridad de la aplicación; el resto solo se guarda (no hay ruta de salida DirectShow ni VMR9).</translation>
    </message>
    <message>
        <source>적용되는 항목: NDI 썸네일·찾을 주소·그룹, GPU / CPU 경고 표시, 상태 표시줄에 네트워크 표시. 나머지는 공장값으로 저장되며, 해당 기능(카메라 지연·표시 방식)과 함께 동작합니다.</source>
        <translation>Se aplican: miniaturas NDI, direcciones y grupos de búsqueda, avisos de GPU / CPU y red en la barra de estado. El resto se guarda con los valores de fábrica y actúa junto con su función (latencia de cámara, modo de visualización).</translation>
    </message>
    <message>
        <source>그래픽 어댑터</source>
        <translation>Adaptador gráfico</translation>
    </message>
    <message>
        <source>%1의 화면 합성에 쓰는 그래픽 카드입니다. 모니터가 연결된 그래픽 카드와 같아야 가장 빠릅니다. 그래픽 카드가 둘인 노트북은 운영체제의 그래픽 설정에서 %1에 고성능 GPU를 지정하세요.</source>
        <translation>Tarjeta gráfica que usa %1 para componer la imagen. Es más rápido si es la misma tarjeta a la que está conectado el monitor. En portátiles con dos tarjetas gráficas, asigne la GPU de alto rendimiento a %1 en la configuración gráfica del sistema operativo.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PhotosForm</name>
    <message>
        <source>폴더 하나의 사진을 슬라이드쇼로 보여 줍니다.</source>
        <translation>Muestra las fotos de una carpeta como presentación.</translation>
    </message>
    <message>
        <source>썸네일 사용 안 함</source>
        <translation>Desactivar miniaturas</translation>
    </message>
    <message>
        <source>폴더 이름</source>
        <translation>Nombre de la carpeta</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PickDialog</name>
    <message>
        <source>색 고르기</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>키로 뺄 색을 누르세요 (Esc = 취소)</source>
        <translation>Haga clic en el color que quitar (Esc = cancelar)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PipPreview</name>
    <message>
        <source>드래그 = 이동, Shift+드래그 = 크기</source>
        <translation>Arrastrar = mover, Mayús+arrastrar = cambiar el tamaño</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PlaybackBar</name>
    <message>
        <source>재생 / 일시 정지</source>
        <translation>Reproducir / pausa</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>재생 위치: 끌어서 이동</source>
        <translation>Posición de reproducción: arrastre para moverse</translation>
    </message>
    <message>
        <source>위치 / 길이, 남은 시간</source>
        <translation>Posición / duración, tiempo restante</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionDesigner</name>
    <message>
        <source>끌기: 팬 · 모서리: 줌 (%2: 가로·세로 따로) · 변: 자르기 · Shift: 한 방향 · %1: 자석 끄기 · Esc: 되돌리기</source>
        <translation>Arrastrar: desplazar · Esquina: zoom (%2: ancho y alto por separado) · Borde: recortar · Mayús: una dirección · %1: imán desactivado · Esc: deshacer</translation>
    </message>
    <message>
        <source>송출 중: 끌어서 옮기면 송출 화면도 바로 바뀝니다</source>
        <translation>En el aire: arrastrar cambia al instante la imagen de programa</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionTab</name>
    <message>
        <source>복사</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>위치·자르기·테두리를 복사합니다 (다른 레이어·입력에 붙여넣기)</source>
        <translation>Copia la posición, el recorte y el borde (para pegar en otra capa o entrada)</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>줌 X</source>
        <translation>Zoom X</translation>
    </message>
    <message>
        <source>줌 Y</source>
        <translation>Zoom Y</translation>
    </message>
    <message>
        <source>팬 X</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Eje de rotación (Z → X → Y)</translation>
    </message>
    <message>
        <source>소스 회전: 누를 때마다 시계 방향 90°, 화면에 맞게 줌 (세로 영상)</source>
        <translation>Rotación de la fuente: 90° en sentido horario con cada pulsación, zoom ajustado (vídeo vertical)</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>자르기 X1</source>
        <translation>Recorte X1</translation>
    </message>
    <message>
        <source>자르기 Y1</source>
        <translation>Recorte Y1</translation>
    </message>
    <message>
        <source>자르기 X2</source>
        <translation>Recorte X2</translation>
    </message>
    <message>
        <source>자르기 Y2</source>
        <translation>Recorte Y2</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>테두리 색</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>모두 재설정</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>메인</source>
        <translation>Principal</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PowerPointForm</name>
    <message>
        <source>파일을 고르기 전에 열려 있는 PowerPoint 문서를 저장하고 닫으세요.</source>
        <translation>Guarde y cierre los documentos de PowerPoint abiertos antes de elegir un archivo.</translation>
    </message>
    <message>
        <source>파워포인트 (*.pptx *.ppt *.pps *.ppsx);;모든 파일 (*)</source>
        <translation>PowerPoint (*.pptx *.ppt *.pps *.ppsx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>LibreOffice(soffice)가 없어 슬라이드를 내보낼 수 없습니다.</source>
        <translation>No se encuentra LibreOffice (soffice): no se pueden exportar las diapositivas.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PtzTab</name>
    <message>
        <source>장치 유형</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message>
        <source>IP 주소</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>이 위치에 입력 만들기</source>
        <translation>Crear una entrada en esta posición</translation>
    </message>
    <message>
        <source>입력 미리보기에 항상 미리보기 이미지 표시</source>
        <translation>Mostrar siempre la imagen de vista previa en la vista previa de la entrada</translation>
    </message>
    <message>
        <source>줌:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>줌 속도</source>
        <translation>Velocidad del zoom</translation>
    </message>
    <message>
        <source>웹 주소</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>입력 %1 업데이트</source>
        <translation>Actualizar la entrada %1</translation>
    </message>
    <message>
        <source>PTZ 가상 입력 (카메라: 입력 %1)</source>
        <translation>Entrada virtual PTZ (cámara: entrada %1)</translation>
    </message>
    <message>
        <source>PTZ 제어를 쓸 수 없습니다.</source>
        <translation>El control PTZ no está disponible.</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingInfoDialog</name>
    <message>
        <source>모노(1채널)</source>
        <translation>Mono (1 canal)</translation>
    </message>
    <message>
        <source>스테레오(2채널)</source>
        <translation>Estéreo (2 canales)</translation>
    </message>
    <message>
        <source>파일: %1
형식: MP3 %2 kb/s %3 (소리만, 영상 없음)
오디오: %4   오디오 지연: %5 밀리초
경과: %6   파일 크기: %7 KB
기록한 샘플: %8   버린 샘플: %9</source>
        <translation>Archivo: %1
Formato: MP3 %2 kb/s %3 (solo sonido, sin imagen)
Audio: %4   Retardo de audio: %5 ms
Transcurrido: %6   Tamaño del archivo: %7 KB
Muestras escritas: %8   Muestras descartadas: %9</translation>
    </message>
    <message>
        <source>녹화 정보</source>
        <translation>Información de grabación</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>녹화 2</source>
        <translation>Grabación 2</translation>
    </message>
    <message>
        <source>파일: %1
크기: %2x%3   코덱: H264 (%4)
시스템: %5   경과: %6
기록한 프레임: %7   초당: %8
빠진 프레임: %9 (렌더 리드백 %10, 인코더 대기열 %11)
오디오: 마스터  샘플 %12, 버린 샘플 %13</source>
        <translation>Archivo: %1
Tamaño: %2x%3   Códec: H264 (%4)
Sistema: %5   Transcurrido: %6
Fotogramas escritos: %7   Por segundo: %8
Fotogramas perdidos: %9 (lectura del render %10, cola del codificador %11)
Audio: máster  muestras %12, muestras descartadas %13</translation>
    </message>
    <message>
        <source>인코더 확인 중</source>
        <translation>Comprobando el codificador</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingSetupDialog</name>
    <message>
        <source>녹화 설정</source>
        <translation>Configuración de grabación</translation>
    </message>
    <message>
        <source>WMV 스트리밍</source>
        <translation>WMV (streaming)</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>AVI de alta calidad</translation>
    </message>
    <message>
        <source>MP3 (소리만)</source>
        <translation>MP3 (solo sonido)</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>파일 형식</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>Grabar archivo WAV</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>마지막 녹화의 인코더: %1</source>
        <translation>Codificador de la última grabación: %1</translation>
    </message>
    <message>
        <source>MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다</source>
        <translation>MP3 graba solo el sonido, por lo que el audio siempre está activado</translation>
    </message>
    <message>
        <source>녹화 파일 이름</source>
        <translation>Nombre del archivo de grabación</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 보통 30p에서 -80, 25p에서 -100 정도입니다.</source>
        <translation>Retrasa (positivo) o adelanta (negativo) el sonido de la grabación respecto a la imagen. El sonido que pasa por un mezclador externo suele estar en torno a -80 a 30p y -100 a 25p.</translation>
    </message>
    <message>
        <source>오디오 지연</source>
        <translation>Retardo de audio</translation>
    </message>
    <message>
        <source>영상 없이 소리만 MP3 파일로 녹음합니다 (LAME %1).</source>
        <translation>Graba solo el sonido, sin vídeo, en un archivo MP3 (LAME %1).</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>녹화 2는 녹화 1과 함께 시작하고 멈춥니다</source>
        <translation>La grabación 2 empieza y se detiene con la grabación 1</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>영상 없이 아래 오디오 선택의 소리만 MP3 파일로 녹음합니다. 영상 인코더는 쓰지 않습니다.</source>
        <translation>Graba sin vídeo solo el sonido de la selección de audio de abajo en un archivo MP3. No se usa ningún codificador de vídeo.</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Tasa de bits (Mbps)</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Usar codificador por hardware</translation>
    </message>
    <message>
        <source>하드웨어 H.264 인코더(VA-API, NVENC 등)가 열리면 그것으로 녹화합니다. 끄면 소프트웨어 인코더.</source>
        <translation>Graba con un codificador H.264 por hardware (VA-API, NVENC, etc.) si se abre. Desactivado: codificador por software.</translation>
    </message>
    <message>
        <source>장애 내성</source>
        <translation>Tolerante a fallos</translation>
    </message>
    <message>
        <source>조각난(fragmented) MP4로 저장해 정전·강제 종료 뒤에도 그때까지의 영상이 남습니다. 일부 재생기와 맞지 않을 수 있습니다.</source>
        <translation>Guarda como MP4 fragmentado para que el vídeo hasta ese momento sobreviva a un corte de luz o un cierre forzado. Algunos reproductores pueden no admitirlo.</translation>
    </message>
    <message>
        <source>녹화할 믹스: 마스터, 버스 하나 또는 버스 조합(MA = 마스터와 버스 A를 나란히 4채널). MP4·MKV·FFMPEG는 앞 2채널만 기록하고 AVI는 모든 채널을 기록합니다.</source>
        <translation>Mezcla que se graba: máster, un bus o una combinación de buses (MA = máster y bus A juntos, 4 canales). MP4, MKV y FFMPEG guardan los 2 primeros canales; AVI todos.</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (Kbps)</source>
        <translation>Tasa de bits de audio (kbps)</translation>
    </message>
    <message>
        <source>고정 비트레이트(CBR) MP3, 48 kHz. 말소리는 128, 음악은 192 이상을 권합니다.</source>
        <translation>MP3 de tasa constante (CBR), 48 kHz. Se recomienda 128 para voz y 192 o más para música.</translation>
    </message>
    <message>
        <source>MP3 비트레이트 (Kbps)</source>
        <translation>Tasa de bits MP3 (kbps)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1분</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>녹화를 끊지 않고 이 간격마다 새 파일로 나눕니다(파일 이름은 각 파일의 시작 시각).</source>
        <translation>Divide la grabación en un archivo nuevo a este intervalo sin detenerla (cada archivo lleva su hora de inicio).</translation>
    </message>
    <message>
        <source>새 파일 분할 간격</source>
        <translation>Nuevo archivo cada</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>녹화와 함께 오디오 선택의 모든 채널을 무압축 WAV(48 kHz 16비트)로 따로 저장합니다. 영상 파일의 소리에는 영향이 없습니다.</source>
        <translation>Guarda además todos los canales de la selección de audio en un WAV sin comprimir (48 kHz, 16 bits). El sonido del archivo de vídeo no cambia.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptEditDialog</name>
    <message>
        <source>스크립트 편집</source>
        <translation>Editar script</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>로컬 스크립트 (이 프리셋에만)</source>
        <translation>Script local (solo este preajuste)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>웹 스크립팅</source>
        <translation>Scripting web</translation>
    </message>
    <message>
        <source>웹 스크립팅: 한 줄에 Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</source>
        <translation>Scripting web: una orden por línea, Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>이름을 정하세요 (&quot;%1&quot;은 쓸 수 없습니다).</source>
        <translation>Indique un nombre («%1» no se puede usar).</translation>
    </message>
    <message>
        <source>저장됨</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>스크립트 가져오기</source>
        <translation>Importar script</translation>
    </message>
    <message>
        <source>텍스트 파일 (*.txt *.js)</source>
        <translation>Archivos de texto (*.txt *.js)</translation>
    </message>
    <message>
        <source>스크립트 내보내기</source>
        <translation>Exportar script</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptsPage</name>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>모두 중지</source>
        <translation>Detener todo</translation>
    </message>
    <message>
        <source>이 환경에서는 스크립트를 실행할 수 없습니다.</source>
        <translation>Los scripts no se pueden ejecutar en este entorno.</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>스크립트 &quot;%1&quot;을(를) 완전히 지울까요?</source>
        <translation>¿Eliminar por completo el script «%1»?</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SettingsDialog</name>
    <message>
        <source>설정</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>렌더러</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT</source>
        <translation>Salidas / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>성능</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>디코더</source>
        <translation>Decodificadores</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Salidas externas</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 출력</source>
        <translation>Salidas de audio</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Controlador web</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Luces de tally</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Activadores</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>정보</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>영상 통화</source>
        <translation>Videollamadas</translation>
    </message>
    <message>
        <source>내 기기</source>
        <translation>Mis dispositivos</translation>
    </message>
    <message>
        <source>AI 연결</source>
        <translation>Conexiones IA</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>고급 설정 표시</source>
        <translation>Mostrar ajustes avanzados</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>Multicorder</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <translation>Salida SRT</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <translation>Grabación de repetición</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <translation>Salida a pantalla completa</translation>
    </message>
    <message>
        <source>고급 설정은 문제 해결 안내를 받았을 때만 바꾸세요. 계속할까요?</source>
        <translation>Cambie los ajustes avanzados solo si se lo indican al resolver un problema. ¿Continuar?</translation>
    </message>
    <message>
        <source>설정 가져오기</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>VASK 설정 (*.ini)</source>
        <translation>Ajustes de VASK (*.ini)</translation>
    </message>
    <message>
        <source>VASK 설정 파일이 아니거나 읽을 수 없습니다.</source>
        <translation>No es un archivo de ajustes de VASK o no se puede leer.</translation>
    </message>
    <message>
        <source>설정 내보내기</source>
        <translation>Exportar ajustes</translation>
    </message>
    <message>
        <source>설정 파일을 쓸 수 없습니다.</source>
        <translation>No se puede escribir el archivo de ajustes.</translation>
    </message>
    <message>
        <source>모든 설정을 처음 설치한 상태로 되돌릴까요? (확인을 누르면 저장됩니다)</source>
        <translation>¿Restablecer todos los ajustes al estado de la instalación? (Se guarda al pulsar Aceptar)</translation>
    </message>
    <message>
        <source>테마:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>색상:</source>
        <translation>Colores:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도:</source>
        <translation>Velocidad de fotogramas maestra:</translation>
    </message>
    <message>
        <source>출력 크기:</source>
        <translation>Tamaño de salida:</translation>
    </message>
    <message>
        <source>출력 화면 비율:</source>
        <translation>Relación de aspecto de salida:</translation>
    </message>
    <message>
        <source>전체 화면 1</source>
        <translation>Pantalla completa 1</translation>
    </message>
    <message>
        <source>전체 화면 2</source>
        <translation>Pantalla completa 2</translation>
    </message>
    <message>
        <source>전체 화면:</source>
        <translation>Pantalla completa:</translation>
    </message>
    <message>
        <source>자동 (보조 모니터)</source>
        <translation>Automático (monitor secundario)</translation>
    </message>
    <message>
        <source>전체 화면 출력을 띄울 모니터. 자동 = 주 모니터가 아닌 첫 모니터(하나뿐이면 주 모니터)</source>
        <translation>Monitor de la salida a pantalla completa. Automático = el primer monitor que no es el principal (el principal si solo hay uno)</translation>
    </message>
    <message>
        <source>디스플레이:</source>
        <translation>Pantalla:</translation>
    </message>
    <message>
        <source>모니터 전체 대신 지정한 위치·크기로 띄웁니다(X·Y는 그 모니터 왼쪽 위 기준)</source>
        <translation>Se abre en la posición y el tamaño indicados en lugar de ocupar todo el monitor (X e Y desde la esquina superior izquierda de ese monitor)</translation>
    </message>
    <message>
        <source>위치:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>커서 숨기기</source>
        <translation>Ocultar el cursor</translation>
    </message>
    <message>
        <source>맨 위</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>최소화</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>메인 창을 최소화하면 전체 화면 출력도 함께 숨깁니다</source>
        <translation>Ocultar también la salida a pantalla completa al minimizar la ventana principal</translation>
    </message>
    <message>
        <source>입력 크기:</source>
        <translation>Tamaño de entrada:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도·출력 크기는 다시 시작하면 적용됩니다(인터레이스 항목은 프로그레시브로 처리). 테마·입력 크기·전체 화면 출력 설정은 확인을 누르면 바로 적용됩니다.</source>
        <translation>La velocidad de fotogramas maestra y el tamaño de salida se aplican al reiniciar (las opciones entrelazadas se tratan como progresivas). El tema, el tamaño de entrada y la salida a pantalla completa se aplican al pulsar Aceptar.</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (no conectado)</translation>
    </message>
    <message>
        <source>고급 모드로 시작</source>
        <translation>Iniciar en modo avanzado</translation>
    </message>
    <message>
        <source>전체 화면 디스플레이로 시작</source>
        <translation>Iniciar con la pantalla completa</translation>
    </message>
    <message>
        <source>최대화로 시작</source>
        <translation>Iniciar maximizado</translation>
    </message>
    <message>
        <source>외부 출력 시작</source>
        <translation>Iniciar la salida externa</translation>
    </message>
    <message>
        <source>SRT 출력 시작</source>
        <translation>Iniciar la salida SRT</translation>
    </message>
    <message>
        <source>창 위치 기억</source>
        <translation>Recordar la posición de la ventana</translation>
    </message>
    <message>
        <source>녹화·외부 출력·송출·멀티코더 버튼에 확인 표시</source>
        <translation>Pedir confirmación en los botones Grabación, Salida externa, Transmisión y Multicorder</translation>
    </message>
    <message>
        <source>입력 닫기 버튼에 확인 표시</source>
        <translation>Pedir confirmación en el botón de cerrar entrada</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 재생</source>
        <translation>Reproducir automáticamente la entrada que pasa a la salida al hacer la transición</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 처음부터 재생</source>
        <translation>Reproducir automáticamente desde el principio la entrada que pasa a la salida al hacer la transición</translation>
    </message>
    <message>
        <source>전환 뒤 미리보기 입력을 자동으로 일시정지</source>
        <translation>Pausar automáticamente la entrada de vista previa tras la transición</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>Reproducción rápida</translation>
    </message>
    <message>
        <source>전환 2-4</source>
        <translation>Transiciones 2-4</translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>T-바</source>
        <translation>Barra T</translation>
    </message>
    <message>
        <source>프로덕션 시계</source>
        <translation>Relojes de producción</translation>
    </message>
    <message>
        <source>미리보기 창을 클릭하면 빠른 재생</source>
        <translation>Reproducción rápida al hacer clic en la ventana de vista previa</translation>
    </message>
    <message>
        <source>NDI로 Sony VISCA over IP 사용</source>
        <translation>Usar Sony VISCA over IP con NDI</translation>
    </message>
    <message>
        <source>T-바 전환에서도 트리거 실행</source>
        <translation>Ejecutar disparadores también en las transiciones con la barra T</translation>
    </message>
    <message>
        <source>컨트롤 서피스 사용</source>
        <translation>Usar superficies de control</translation>
    </message>
    <message>
        <source>컨트롤러 플러그 앤 플레이</source>
        <translation>Plug and play de controladores</translation>
    </message>
    <message>
        <source>데이터 소스를 전역 설정에 저장</source>
        <translation>Guardar las fuentes de datos en los ajustes globales</translation>
    </message>
    <message>
        <source>여러 인스턴스 사용</source>
        <translation>Usar varias instancias</translation>
    </message>
    <message>
        <source>VASK를 다시 시작하면 적용됩니다</source>
        <translation>Se aplica al reiniciar VASK</translation>
    </message>
    <message>
        <source>언어:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>전환 표시:</source>
        <translation>Mostrar transiciones:</translation>
    </message>
    <message>
        <source>빠른 재생 전환:</source>
        <translation>Transición de reproducción rápida:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>페이드 투 블랙 시간:</source>
        <translation>Duración del fundido a negro:</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>녹화 기본 폴더:</source>
        <translation>Carpeta de grabación predeterminada:</translation>
    </message>
    <message>
        <source>파일 이름 형식:</source>
        <translation>Formato del nombre de archivo:</translation>
    </message>
    <message>
        <source>예:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source> 프레임</source>
        <translation> fotogramas</translation>
    </message>
    <message>
        <source>녹화 메모리 버퍼:</source>
        <translation>Búfer de memoria de grabación:</translation>
    </message>
    <message>
        <source>이전 설정으로 녹화를 자동 설정</source>
        <translation>Configurar automáticamente la grabación con los ajustes anteriores</translation>
    </message>
    <message>
        <source>인터레이스 녹화</source>
        <translation>Grabación entrelazada</translation>
    </message>
    <message>
        <source>코덱·비트레이트·파일 이름 줄기는 하단 바 녹화 ⚙(녹화 설정 창)에서 바꿉니다.</source>
        <translation>El códec, la tasa de bits y la raíz del nombre de archivo se cambian en Grabación ⚙ de la barra inferior (ventana de ajustes de grabación).</translation>
    </message>
    <message>
        <source>녹화 기본 폴더</source>
        <translation>Carpeta de grabación predeterminada</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>포트:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>웹 사이트 주소:</source>
        <translation>Dirección web:</translation>
    </message>
    <message>
        <source>같은 네트워크의 휴대 전화·태블릿 브라우저에서 이 주소를 열면 웹 컨트롤러(단축키·스위처·탈리)를 쓸 수 있습니다.</source>
        <translation>Abra esta dirección en el navegador de un teléfono o tableta de la misma red para usar el controlador web (atajos, mezclador, tally).</translation>
    </message>
    <message>
        <source>사용자 이름:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>암호:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>로그인 없이 허용할 페이지:</source>
        <translation>Páginas permitidas sin inicio de sesión:</translation>
    </message>
    <message>
        <source>이 컴퓨터의 프로그램은 로그인 없이 접근 허용</source>
        <translation>Permitir el acceso sin inicio de sesión a los programas de este equipo</translation>
    </message>
    <message>
        <source>웹 및 TCP API 보안 강화</source>
        <translation>Reforzar la seguridad de las API web y TCP</translation>
    </message>
    <message>
        <source>LAN에서만 접근 허용</source>
        <translation>Permitir el acceso solo desde la LAN</translation>
    </message>
    <message>
        <source>TCP 포트:</source>
        <translation>Puerto TCP:</translation>
    </message>
    <message>
        <source>웹 컨트롤러 페이지(/, /controller, /tally, %1 /livepen/)와 HTTP API(/api)가 이 포트로 열립니다. HTTP 포트·사용 변경은 다시 시작하면, 로그인·LAN 제한·TCP API 변경은 확인을 누르면 바로 적용됩니다. TCP 포트도 바꿀 수 있습니다(호환 클라이언트의 기본값은 8099).</source>
        <translation>Las páginas del controlador web (/, /controller, /tally, %1 /livepen/) y la API HTTP (/api) se abren en este puerto. Los cambios del puerto HTTP y de Usar se aplican al reiniciar; los de inicio de sesión, restricción a la LAN y API TCP, al pulsar Aceptar. El puerto TCP también se puede cambiar (los clientes compatibles usan 8099 por defecto).</translation>
    </message>
    <message>
        <source>API로 추가하는 데이터 소스 파일은 이 폴더 안에 있어야 합니다</source>
        <translation>Los archivos de fuentes de datos añadidos mediante la API deben estar en esta carpeta</translation>
    </message>
    <message>
        <source>데이터 소스 폴더:</source>
        <translation>Carpeta de fuentes de datos:</translation>
    </message>
    <message>
        <source>데이터 소스 폴더</source>
        <translation>Carpeta de fuentes de datos</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutDialog</name>
    <message>
        <source>단축키</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>MIDI·게임 컨트롤러의 컨트롤 찾기</source>
        <translation>Búsqueda de controles MIDI y de mando</translation>
    </message>
    <message>
        <source>모든 값</source>
        <translation>Cualquier valor</translation>
    </message>
    <message>
        <source>MIDI 값</source>
        <translation>Valor MIDI</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>(기능 선택...)</source>
        <translation>(Elegir función...)</translation>
    </message>
    <message>
        <source>입력 번호에 단축키 지정</source>
        <translation>Asignar al número de entrada</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬 단축키)</source>
        <translation>Solo este preajuste (atajo local)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>키:</source>
        <translation>Tecla:</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Control:</translation>
    </message>
    <message>
        <source>기능:</source>
        <translation>Función:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>값:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>(키보드 키)</source>
        <translation>(tecla del teclado)</translation>
    </message>
    <message>
        <source>키와 기능을 지정하세요.</source>
        <translation>Indique una tecla y una función.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutPadDialog</name>
    <message>
        <source>단축키</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>등록된 단축키가 없습니다. 편집을 눌러 설정 &gt; 단축키에서 추가하세요.</source>
        <translation>No hay atajos registrados. Pulse Editar para añadirlos en Ajustes &gt; Atajos.</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Controlador web</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1: %2 %3 %4</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutsPage</name>
    <message>
        <source>모두</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>키보드</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>컨트롤 서피스</source>
        <translation>Superficie de control</translation>
    </message>
    <message>
        <source>조이스틱</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다</source>
        <translation>Pulse aquí y luego una tecla para seleccionar la fila del atajo que la usa</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>Ámbito</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>MIDI 설정</source>
        <translation>Ajustes MIDI</translation>
    </message>
    <message>
        <source>템플릿</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>출하 상태에는 단축키가 없습니다. &apos;추가&apos;로 키와 기능을 정하고, &apos;찾기&apos;를 누른 뒤 키를 누르면 그 키를 쓰는 줄을 고릅니다.</source>
        <translation>De fábrica no hay atajos. Defina una tecla y una función con «Añadir»; tras «Buscar», pulse una tecla para seleccionar la fila que la usa.</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(entrada inexistente)</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>이 프리셋</source>
        <translation>Este preajuste</translation>
    </message>
    <message>
        <source>전역</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Pulse una tecla...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePage</name>
    <message>
        <source>이 소스 이름에는 &quot;|&quot;가 들어 있어 입력으로 추가할 수 없습니다.</source>
        <translation>Este nombre de fuente contiene &quot;|&quot; y no se puede añadir como entrada.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePopup</name>
    <message>
        <source>새 입력 %1개 · 출처 (선택)</source>
        <translation>%1 entradas nuevas · fuente (opcional)</translation>
    </message>
    <message>
        <source>제공처 (비우면 넣지 않음)</source>
        <translation>Proveedor (vacío: no se asigna nada)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatisticsDialog</name>
    <message>
        <source>통계</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>소스 드롭</source>
        <translation>Pérdidas de fuente</translation>
    </message>
    <message>
        <source>렌더러 드롭</source>
        <translation>Pérdidas de renderizado</translation>
    </message>
    <message>
        <source>재동기</source>
        <translation>Resincronizaciones</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>개요</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>SRT statistics column: the connection</comment>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>대역폭</source>
        <translation>Ancho de banda</translation>
    </message>
    <message>
        <source>패킷 손실</source>
        <translation>Pérdida de paquetes</translation>
    </message>
    <message>
        <source>총 데이터</source>
        <translation>Datos totales</translation>
    </message>
    <message>
        <source>RTT(ms)</source>
        <translation>RTT (ms)</translation>
    </message>
    <message>
        <source>SRT</source>
        <translation>SRT</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>소스</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>Fotogramas perdidos</translation>
    </message>
    <message>
        <source>인코더</source>
        <translation>Codificadores</translation>
    </message>
    <message>
        <source>대역폭(mbps)</source>
        <translation>Ancho de banda (Mbps)</translation>
    </message>
    <message>
        <source>프레임당 처리 시간</source>
        <translation>Tiempo de procesamiento por fotograma</translation>
    </message>
    <message>
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>분석 fps</source>
        <translation>Análisis fps</translation>
    </message>
    <message>
        <source>프레임당 ms</source>
        <translation>ms por fotograma</translation>
    </message>
    <message>
        <source>드롭</source>
        <translation>Pérdidas</translation>
    </message>
    <message>
        <source>사람</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>AI 비전</source>
        <translation>Visión IA</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>%1 fps · 렌더 %2 ms</source>
        <translation>%1 fps · renderizado %2 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms 드롭: %3/%4 리샘플: 0/0</source>
        <translation>%1/%2 ms perdidos: %3/%4 remuestreo: 0/0</translation>
    </message>
    <message>
        <source>재생 중</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>일시정지</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>AI 비전이 이 실행에 없습니다.</source>
        <translation>La visión IA no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>SRT 패킷 손실·RTT와 OMT는 측정하지 않습니다.</source>
        <translation>La pérdida de paquetes SRT, el RTT y OMT no se miden.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Máster</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Emisión %1</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>MultiCorder</translation>
    </message>
    <message>
        <source>SRT 출력 %1</source>
        <translation>Salida SRT %1</translation>
    </message>
    <message>
        <source>AI 비전: 분석하는 입력 없음</source>
        <translation>Visión IA: ninguna entrada en análisis</translation>
    </message>
    <message>
        <source>AI 비전: 준비 중…</source>
        <translation>Visión IA: preparando…</translation>
    </message>
    <message>
        <source>AI 비전: %1 · CPU %2 % · %3 %4 % · 프레임당 %5 ms · 드롭 %6</source>
        <translation>Visión IA: %1 · CPU %2 % · %3 %4 % · %5 ms por fotograma · descartados %6</translation>
    </message>
    <message>
        <source>분석 시간</source>
        <translation>tiempo de análisis</translation>
    </message>
    <message>
        <source>GPU 사용 시간</source>
        <translation>tiempo de GPU</translation>
    </message>
    <message>
        <source>AI 비전을 쓸 수 없습니다: %1</source>
        <translation>La visión IA no está disponible: %1</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>런타임 없음</source>
        <translation>Sin motor</translation>
    </message>
    <message>
        <source>사람 찾는 중</source>
        <translation>Buscando personas</translation>
    </message>
    <message>
        <source>추적 중</source>
        <translation>Siguiendo</translation>
    </message>
    <message>
        <source>방송 중 고정</source>
        <translation>Fijo al aire</translation>
    </message>
    <message>
        <source>AI 일시정지</source>
        <translation>IA en pausa</translation>
    </message>
    <message>
        <source>디지털</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>준비하는 중</source>
        <translation>Preparando</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatusBarView</name>
    <message>
        <source>렌더러: %1</source>
        <translation>Renderizador: %1</translation>
    </message>
    <message>
        <source>GPU 경고: 렌더 시간 %1 ms</source>
        <translation>Aviso de GPU: tiempo de renderizado %1 ms</translation>
    </message>
    <message>
        <source>CPU 경고: %1 %</source>
        <translation>Aviso de CPU: %1 %</translation>
    </message>
    <message>
        <source>렌더 시간:</source>
        <translation>Tiempo de renderizado:</translation>
    </message>
    <message>
        <source>GPU 메모리:</source>
        <translation>Memoria de GPU:</translation>
    </message>
    <message>
        <source>전체:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>네트워크 상태 창 열기</source>
        <translation>Abrir la ventana de estado de la red</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlertBand</name>
    <message>
        <source>비트레이트 낮추기</source>
        <translation>Reducir la tasa de bits</translation>
    </message>
    <message>
        <source>자세히</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>이 송출 끄기</source>
        <translation>Detener esta transmisión</translation>
    </message>
    <message>
        <source>이 목적지의 송출만 멈춥니다 (다른 송출·녹화는 그대로)</source>
        <translation>Detiene solo la transmisión a este destino (las demás transmisiones y la grabación siguen)</translation>
    </message>
    <message>
        <source>이 경고 숨기기 (그 송출의 상태가 바뀌면 다시 보임)</source>
        <translation>Ocultar este aviso (vuelve a mostrarse si cambia el estado de esa transmisión)</translation>
    </message>
    <message>
        <source>송출 중에는 비트레이트를 바꿀 수 없어 이 송출의 설정을 엽니다. 권장: 비디오 %1 kb/s (지금의 약 75%). 바꾼 값은 다음 연결부터 적용됩니다.</source>
        <translation>La tasa de bits no se puede cambiar durante la transmisión, así que se abren los ajustes de esta transmisión. Recomendado: vídeo %1 kb/s (alrededor del 75% del actual). El nuevo valor se aplica desde la próxima conexión.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlerts</name>
    <message>
        <source>연결 중</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>인터넷이 보내는 속도를 못 따라갑니다</source>
        <translation>La conexión a Internet no da abasto con la velocidad de envío</translation>
    </message>
    <message>
        <source>프레임이 끊기고 있습니다</source>
        <translation>Se están perdiendo fotogramas</translation>
    </message>
    <message>
        <source>데이터가 거의 나가지 않습니다</source>
        <translation>Casi no salen datos</translation>
    </message>
    <message>
        <source>전송률이 목표보다 낮습니다</source>
        <translation>La tasa de envío está por debajo del objetivo</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Detenido por un error</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>다시 연결 중 (%1번째 시도)</source>
        <translation>Reconectando (intento %1)</translation>
    </message>
    <message>
        <source>%1초 뒤</source>
        <translation>en %1 s</translation>
    </message>
    <message>
        <source>%1 외 %2곳</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>송출 끊김 · %1 — %2</source>
        <translation>Transmisión caída · %1 — %2</translation>
    </message>
    <message>
        <source>녹화와 다른 송출은 계속됩니다</source>
        <translation>La grabación y las demás transmisiones continúan</translation>
    </message>
    <message>
        <source>녹화는 계속됩니다</source>
        <translation>La grabación continúa</translation>
    </message>
    <message>
        <source>다른 송출은 계속됩니다</source>
        <translation>Las demás transmisiones continúan</translation>
    </message>
    <message>
        <source>끊긴 지 %1</source>
        <translation>Caída desde hace %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Transmisión %1 · %2</translation>
    </message>
    <message>
        <source>송출 %1 · %2
마지막 오류: %3</source>
        <translation>Transmisión %1 · %2
Último error: %3</translation>
    </message>
    <message>
        <source>송출 불안정 · %1</source>
        <translation>Transmisión inestable · %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>Tasa %1 / objetivo %2</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>Cola %1/%2</translation>
    </message>
    <message>
        <source>최근 10초 끊긴 프레임 %1</source>
        <translation>Fotogramas perdidos en los últimos 10 s: %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2
판단 규칙: %3</source>
        <translation>Transmisión %1 · %2
Regla: %3</translation>
    </message>
    <message>
        <source>%1 다시 연결됨 · 끊겨 있던 시간 %2</source>
        <translation>%1 reconectada · estuvo caída %2</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamChips</name>
    <message>
        <source>연결 중</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>불안정</source>
        <translation>Inestable</translation>
    </message>
    <message>
        <source>다시 연결 중 %1</source>
        <translation>Reconectando %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Detenido por un error</translation>
    </message>
    <message>
        <source>회선: -</source>
        <translation>Enlace: -</translation>
    </message>
    <message>
        <source>회선: %1</source>
        <translation>Enlace: %1</translation>
    </message>
    <message>
        <source>회선: %1 (보내기 %2)</source>
        <translation>Enlace: %1 (envío %2)</translation>
    </message>
    <message>
        <source>끊김</source>
        <translation>Perdidos</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Transmisión %1 · %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>Tasa %1 / objetivo %2</translation>
    </message>
    <message>
        <source>끊긴 프레임 %1 (최근 1분 %2)</source>
        <translation>Fotogramas perdidos %1 (último minuto %2)</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>Cola %1/%2</translation>
    </message>
    <message>
        <source>다시 연결: %1번</source>
        <translation>Reconexiones: %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Último error: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 상태 창</source>
        <translation>Clic: ventana de estado de la transmisión</translation>
    </message>
    <message>
        <source>송출 %1곳</source>
        <translation>%1 transmisiones</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamForm</name>
    <message>
        <source>저지연 모드</source>
        <translation>Modo de baja latencia</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Usar decodificador por hardware</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>Todos los adaptadores</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Tipo de flujo</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Búfer</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Dirección de escucha</translation>
    </message>
    <message>
        <source>FFmpeg(LGPL) 라이브러리로 RTSP·Transport Stream(UDP·TCP)·HTTP·HLS·RTMP·SRT 스트림을 엽니다.</source>
        <translation>Abre flujos RTSP, Transport Stream (UDP, TCP), HTTP, HLS, RTMP y SRT con las bibliotecas FFmpeg (LGPL).</translation>
    </message>
    <message>
        <source>스트림 유형(전송 방식)·버퍼·저지연 모드·SRT 지연 시간·디코더 지연·암호·하드웨어 디코더를 적용합니다.</source>
        <translation>Aplica el tipo de flujo (modo de transporte), el búfer, el modo de baja latencia, la latencia SRT, el retardo del decodificador, la contraseña y el decodificador por hardware.</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러올 수 없으면 SRT 외의 스트림은 내장 플레이어로 엽니다.</source>
        <translation>Si no se pueden cargar las bibliotecas FFmpeg, los flujos que no sean SRT se abren con el reproductor integrado.</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>호스트</source>
        <translation>Host</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthView</name>
    <message>
        <source>지금 비트레이트</source>
        <translation>Tasa de bits actual</translation>
    </message>
    <message>
        <source>목표 %1</source>
        <translation>Objetivo %1</translation>
    </message>
    <message>
        <source>끊긴 프레임 (최근 1분)</source>
        <translation>Fotogramas perdidos (último minuto)</translation>
    </message>
    <message>
        <source>이번 송출 전체 %1</source>
        <translation>%1 en esta transmisión</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>보내기를 기다리는 프레임</source>
        <translation>Fotogramas en espera de envío</translation>
    </message>
    <message>
        <source>다시 연결</source>
        <translation>Reconexiones</translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <source>끊기면 5초마다 저절로 다시 연결</source>
        <translation>Se reconecta automáticamente cada 5 s si se corta</translation>
    </message>
    <message>
        <source>송출 시간</source>
        <translation>Tiempo de transmisión</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>Inicio %1</translation>
    </message>
    <message>
        <source>회선</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>네트워크 정보 없음</source>
        <translation>Sin información de red</translation>
    </message>
    <message>
        <source>보내기 %1</source>
        <translation>Envío %1</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Transmisión %1</translation>
    </message>
    <message>
        <source>비트레이트 (최근 60초)</source>
        <translation>Tasa de bits (últimos 60 s)</translation>
    </message>
    <message>
        <source>60초 전</source>
        <translation>hace 60 s</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>빨간 눈금 = 끊긴 프레임</source>
        <translation>Marcas rojas = fotogramas perdidos</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthWindow</name>
    <message>
        <source>송출 상태</source>
        <translation>Estado de la transmisión</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Configuración de transmisión...</translation>
    </message>
    <message>
        <source>송출하고 있지 않습니다. 송출을 시작하면 목적지마다 탭이 생깁니다.</source>
        <translation>No se está transmitiendo. Al iniciar la transmisión aparece una pestaña por destino.</translation>
    </message>
    <message>
        <source>SRT 지연·손실은 표시되지 않습니다</source>
        <translation>No se muestran la latencia ni las pérdidas de SRT</translation>
    </message>
    <message>
        <source>VASK에 들어 있는 FFmpeg의 SRT는 지연·패킷 손실 통계를 내보내지 않아 보여 줄 수 없습니다.</source>
        <translation>El SRT del FFmpeg incluido en VASK no ofrece estadísticas de latencia ni de pérdida de paquetes, así que no se pueden mostrar.</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>송출 로그...</source>
        <translation>Registro de transmisión...</translation>
    </message>
    <message>
        <source>이 송출의 연결·FFmpeg 기록 (로그 파일 폴더도 거기서 엽니다)</source>
        <translation>Registro de conexión y de FFmpeg de esta transmisión (desde ahí también se abre la carpeta de archivos de registro)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>불안정 · %1</source>
        <translation>Inestable · %1</translation>
    </message>
    <message>
        <source>정상 · 송출 중</source>
        <translation>Correcto · transmitiendo</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Transmisión %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamMonitor</name>
    <message>
        <source>연결 시작</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>송출 시작</source>
        <translation>Emisión iniciada</translation>
    </message>
    <message>
        <source>불안정: %1</source>
        <translation>Inestable: %1</translation>
    </message>
    <message>
        <source>다시 안정됨</source>
        <translation>Estable de nuevo</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중</source>
        <translation>Perdida — reconectando</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중 (%1)</source>
        <translation>Perdida — reconectando (%1)</translation>
    </message>
    <message>
        <source>다시 연결됨 · 끊겨 있던 시간 %1</source>
        <translation>Reconectada · caída durante %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Detenido por un error</translation>
    </message>
    <message>
        <source>오류로 멈춤 (%1)</source>
        <translation>Detenido por un error (%1)</translation>
    </message>
    <message>
        <source>송출 정지</source>
        <translation>Emisión detenida</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamSettingsDialog</name>
    <message>
        <source>스트림 설정 - %1</source>
        <translation>Configuración del flujo - %1</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>저지연 모드</source>
        <translation>Modo de baja latencia</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Usar decodificador por hardware</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>Todos los adaptadores</translation>
    </message>
    <message>
        <source>수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터</source>
        <translation>Dirección de este equipo a la que se vinculan los tipos de recepción (SRT Listener, Transport Stream UDP / TCP). Vacía = todos los adaptadores</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Tipo de flujo</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Búfer</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Pista de audio</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Dirección de escucha</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamStatusPanel</name>
    <message>
        <source>송출 %1: %2</source>
        <translation>Emisión %1: %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>Dirección: %1</translation>
    </message>
    <message>
        <source>인코더: %1</source>
        <translation>Codificador: %1</translation>
    </message>
    <message>
        <source>화면: %1x%2, %3 fps, 목표 %4 kb/s (영상 %5 + 오디오 %6)</source>
        <translation>Imagen: %1x%2, %3 fps, objetivo %4 kb/s (vídeo %5 + audio %6)</translation>
    </message>
    <message>
        <source>전송률: %1 · 버린 프레임: %2 · 대기열: %3프레임</source>
        <translation>Tasa: %1 · fotogramas descartados: %2 · cola: %3 fotogramas</translation>
    </message>
    <message>
        <source>재연결: %1번</source>
        <translation>Reconexiones: %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Último error: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 설정 열기</source>
        <translation>Clic: abrir ajustes de emisión</translation>
    </message>
    <message>
        <source>송출 %1개</source>
        <translation>%1 emisiones</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>재연결</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)</source>
        <translation>El envío no sigue al codificador (cola acumulándose más de 3 s)</translation>
    </message>
    <message>
        <source>최근 5초 안에 버린 프레임이 있음</source>
        <translation>Fotogramas descartados en los últimos 5 s</translation>
    </message>
    <message>
        <source>데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)</source>
        <translation>No salen datos (menos de 16 kb/s durante más de 4 s)</translation>
    </message>
    <message>
        <source>전송률이 목표의 80% 미만 (3초 넘게)</source>
        <translation>Tasa inferior al 80 % del objetivo (más de 3 s)</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Reconectando</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Detenido por un error</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamToast</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Haga clic para cerrar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingQualityDialog</name>
    <message>
        <source>송출 품질</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>송출할 믹스: 마스터, 버스 하나 또는 버스 조합(채널을 나란히). 여러 채널을 받지 않는 서비스가 많으니 보통은 마스터나 버스 하나를 쓰세요.</source>
        <translation>La mezcla a transmitir: máster, un bus o una combinación de buses (canales en paralelo). Muchos servicios no aceptan varios canales; normalmente use el máster o un bus.</translation>
    </message>
    <message>
        <source>비디오 비트레이트 (kbps)</source>
        <translation>Tasa de bits de vídeo (kbps)</translation>
    </message>
    <message>
        <source>인코딩 크기</source>
        <translation>Tamaño de codificación</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Tasa de bits de audio (kbps)</translation>
    </message>
    <message>
        <source>비디오 &gt; 소스</source>
        <translation>Vídeo &gt; Fuente</translation>
    </message>
    <message>
        <source>비디오 &gt; 형식</source>
        <translation>Vídeo &gt; Formato</translation>
    </message>
    <message>
        <source>비디오 &gt; 프로필</source>
        <translation>Vídeo &gt; Perfil</translation>
    </message>
    <message>
        <source>비디오 &gt; 레벨</source>
        <translation>Vídeo &gt; Nivel</translation>
    </message>
    <message>
        <source>비디오 &gt; 프리셋</source>
        <translation>Vídeo &gt; Preajuste</translation>
    </message>
    <message>
        <source>비디오 &gt; 화면 비율 / 자르기</source>
        <translation>Vídeo &gt; Relación de aspecto / recorte</translation>
    </message>
    <message>
        <source>오디오 &gt; 형식</source>
        <translation>Audio &gt; Formato</translation>
    </message>
    <message>
        <source>오디오 &gt; 채널</source>
        <translation>Audio &gt; Canales</translation>
    </message>
    <message>
        <source>모든 스트림 공통 설정</source>
        <translation>Ajustes comunes a todos los flujos</translation>
    </message>
    <message>
        <source>키프레임 간격 (초)</source>
        <translation>Intervalo de fotogramas clave (s)</translation>
    </message>
    <message>
        <source>송출 지연 (초)</source>
        <translation>Retardo de transmisión (s)</translation>
    </message>
    <message>
        <source>스레드</source>
        <translation>Hilos</translation>
    </message>
    <message>
        <source>네트워크 버퍼 (초)</source>
        <translation>Búfer de red (s)</translation>
    </message>
    <message>
        <source>엄격한 CBR</source>
        <translation>CBR estricto</translation>
    </message>
    <message>
        <source>NAL CBR</source>
        <translation>CBR NAL</translation>
    </message>
    <message>
        <source>키프레임 정렬</source>
        <translation>Alineación de fotogramas clave</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingSettingsDialog</name>
    <message>
        <source>프로필 추가</source>
        <translation>Añadir perfil</translation>
    </message>
    <message>
        <source>새 프로필 이름</source>
        <translation>Nombre del nuevo perfil</translation>
    </message>
    <message>
        <source>송출 설정</source>
        <translation>Ajustes de transmisión</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>목적지</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>표시 이름</source>
        <translation>Nombre visible</translation>
    </message>
    <message>
        <source>채널·페이지명 (선택, 송출 상태 줄에 표시)</source>
        <translation>Nombre de canal o página (opcional, en la línea de estado)</translation>
    </message>
    <message>
        <source>T-바 아래 송출 상태 줄에 서비스 이름과 함께 보입니다. 스트림 키로 보내는 목적지는 채널 이름을 알 수 없어 직접 적습니다.</source>
        <translation>Se muestra con el nombre del servicio en la línea de estado bajo la barra T. Un destino con clave de transmisión no conoce el nombre del canal: escríbalo aquí.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>스트림 1 품질 사용</source>
        <translation>Usar la calidad del flujo 1</translation>
    </message>
    <message>
        <source>품질 세부 설정</source>
        <translation>Detalles de calidad</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>내장 FFmpeg(LGPL) 엔진 하나로 송출합니다. FMLE(외부 프로그램)는 지원하지 않습니다.</source>
        <translation>Transmite con el motor FFmpeg (LGPL) integrado. FMLE (programa externo) no es compatible.</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Usar codificador por hardware</translation>
    </message>
    <message>
        <source>응용 프로그램</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>모두 시작</source>
        <translation>Iniciar todo</translation>
    </message>
    <message>
        <source>상태 보기</source>
        <translation>Ver estado</translation>
    </message>
    <message>
        <source>저장 후 닫기</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>ID del flujo</translation>
    </message>
    <message>
        <source>스트림 이름 또는 키</source>
        <translation>Nombre o clave del flujo</translation>
    </message>
    <message>
        <source>SRT 송출 (Caller 모드, MPEG-TS)</source>
        <translation>Transmisión SRT (modo llamador, MPEG-TS)</translation>
    </message>
    <message>
        <source>모두 정지</source>
        <translation>Detener todo</translation>
    </message>
    <message>
        <source>%1 정지</source>
        <translation>Detener %1</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>Iniciar %1</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>¿Detener todas las transmisiones?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>¿Detener la transmisión %1?</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>스트림 사용자 이름</source>
        <translation>Usuario del flujo</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>사용자 에이전트</source>
        <translation>Agente de usuario</translation>
    </message>
    <message>
        <source>서비스 로그인형 목적지는 지원하지 않습니다. 서비스가 주는 RTMP 주소와 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>Los destinos que requieren iniciar sesión en el servicio no son compatibles. Use Custom RTMP Server con la dirección RTMP y la clave que da el servicio.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingStatusDialog</name>
    <message>
        <source>송출 로그</source>
        <translation>Registro de transmisión</translation>
    </message>
    <message>
        <source>로그 파일 보기</source>
        <translation>Ver archivos de registro</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>스트림 %1: %2  %3  %4  %5 kbps  프레임 %6  드롭 %7  재연결 %8  %9</source>
        <translation>Flujo %1: %2  %3  %4  %5 kbps  fotogramas %6  descartados %7  reconexiones %8  %9</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TallyTab</name>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Luces de tally Arduino</translation>
    </message>
    <message>
        <source>COM 포트</source>
        <translation>Puerto COM</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Número de tally</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>기타 탈리 조명</source>
        <translation>Otras luces de tally</translation>
    </message>
    <message>
        <source>웹 탈리와 다른 탈리 조명 방식은 설정 &gt; 탈리 조명 탭을 보세요.</source>
        <translation>Para el tally web y otros tipos de luces de tally, consulte la pestaña Configuración &gt; Luces de tally.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (no conectado)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleEditor</name>
    <message>
        <source>시각 24시간 00-24</source>
        <translation>Hora 24 horas 00-24</translation>
    </message>
    <message>
        <source>시각 24시간 0-24</source>
        <translation>Hora 24 horas 0-24</translation>
    </message>
    <message>
        <source>시각 12시간 00-12</source>
        <translation>Hora 12 horas 00-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12</source>
        <translation>Hora 12 horas 0-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12 오전/오후</source>
        <translation>Hora 12 horas 0-12 a. m./p. m.</translation>
    </message>
    <message>
        <source>정한 시각까지 카운트다운</source>
        <translation>Cuenta atrás hasta una hora</translation>
    </message>
    <message>
        <source>날짜 (일/월/년)</source>
        <translation>Fecha (día/mes/año)</translation>
    </message>
    <message>
        <source>날짜 (월/일/년)</source>
        <translation>Fecha (mes/día/año)</translation>
    </message>
    <message>
        <source>날짜와 시각</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>타이틀 편집기: %1</source>
        <translation>Editor de títulos: %1</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>En directo</translation>
    </message>
    <message>
        <source>켜져 있으면 글자를 칠 때마다 바로 송출에 반영합니다. 끄면 다시 켤 때 반영합니다.</source>
        <translation>Activado, cada pulsación sale en antena al instante. Desactivado, los cambios salen en antena al volver a activarlo.</translation>
    </message>
    <message>
        <source>타이틀 프리셋</source>
        <translation>Preajustes de título</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>글꼴 창</source>
        <translation>Ventana de fuente</translation>
    </message>
    <message>
        <source>글자 작게</source>
        <translation>Texto más pequeño</translation>
    </message>
    <message>
        <source>글자 크게</source>
        <translation>Texto más grande</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>글자 / 객체 색</source>
        <translation>Color del texto / del objeto</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Rótulo móvil</translation>
    </message>
    <message>
        <source>티커 설정</source>
        <translation>Ajustes del rótulo móvil</translation>
    </message>
    <message>
        <source>데이터 소스</source>
        <translation>Fuente de datos</translation>
    </message>
    <message>
        <source>선택한 필드에 데이터 소스 연결</source>
        <translation>Conectar una fuente de datos al campo elegido</translation>
    </message>
    <message>
        <source>맞춤법</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>맞춤법 검사</source>
        <translation>Corrector ortográfico</translation>
    </message>
    <message>
        <source>다른 서식...</source>
        <translation>Otros formatos...</translation>
    </message>
    <message>
        <source>이 필드의 글자색</source>
        <translation>Color del texto de este campo</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>Cuenta atrás</translation>
    </message>
    <message>
        <source>카운트다운 시작</source>
        <translation>Iniciar la cuenta atrás</translation>
    </message>
    <message>
        <source>카운트다운 일시정지 / 다시 시작</source>
        <translation>Pausar / reanudar la cuenta atrás</translation>
    </message>
    <message>
        <source>카운트다운 정지</source>
        <translation>Detener la cuenta atrás</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(sin imagen)</translation>
    </message>
    <message>
        <source>이미지 열기</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>바꾸기 (처음부터 다시)</source>
        <translation>Reemplazar (desde el principio)</translation>
    </message>
    <message>
        <source>이어 붙이기</source>
        <translation>Añadir a continuación</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>카운트다운 설정</source>
        <translation>Ajustes de la cuenta atrás</translation>
    </message>
    <message>
        <source>거꾸로 (카운트업)</source>
        <translation>Inversa (cuenta hacia arriba)</translation>
    </message>
    <message>
        <source>정지 시각</source>
        <translation>Hora de parada</translation>
    </message>
    <message>
        <source>정지 중에 %1 표시</source>
        <translation>Mostrar %1 cuando está detenida</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>표시 형식</source>
        <translation>Formato de visualización</translation>
    </message>
    <message>
        <source>현재 시각</source>
        <translation>Hora actual</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>출연진</source>
        <translation>Invitados</translation>
    </message>
    <message>
        <source>출연자 고르기</source>
        <translation>Elegir un invitado</translation>
    </message>
    <message>
        <source>인물 목록의 출연자: 고르면 이름과 직함이 바로 바뀝니다 (송출 중이면 화면에서 그대로 바뀜)</source>
        <translation>Invitados de la lista de personas: al elegir uno cambian al instante el nombre y el cargo (también en antena)</translation>
    </message>
    <message>
        <source>이전 출연자</source>
        <translation>Invitado anterior</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Siguiente ▶</translation>
    </message>
    <message>
        <source>다음 출연자 (마지막 다음은 처음)</source>
        <translation>Siguiente invitado (tras el último, el primero)</translation>
    </message>
    <message>
        <source>인물 목록...</source>
        <translation>Lista de personas...</translation>
    </message>
    <message>
        <source>인물 목록 창</source>
        <translation>Ventana de la lista de personas</translation>
    </message>
    <message>
        <source>지금 이름 추가</source>
        <translation>Añadir este nombre</translation>
    </message>
    <message>
        <source>지금 자막의 이름과 직함을 인물 목록에 출연자로 넣습니다</source>
        <translation>Añade el nombre y el cargo del título a la lista de personas como invitado</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>인물 목록이 비어 있습니다</source>
        <translation>La lista de personas está vacía</translation>
    </message>
    <message>
        <source>이름을 먼저 적어 주세요.</source>
        <translation>Escriba primero un nombre.</translation>
    </message>
    <message>
        <source>인물 목록의 이름은 %1자까지입니다.</source>
        <translation>Los nombres de la lista de personas tienen como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>지금 내용을 프리셋으로 추가</source>
        <translation>Añadir el contenido actual como preajuste</translation>
    </message>
    <message>
        <source>고른 프리셋 지우기</source>
        <translation>Eliminar el preajuste elegido</translation>
    </message>
    <message>
        <source>프리셋 모두 지우기</source>
        <translation>Eliminar todos los preajustes</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>CSV 파일에서 프리셋 가져오기</source>
        <translation>Importar preajustes de un archivo CSV</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>프리셋을 CSV 파일로 내보내기</source>
        <translation>Exportar los preajustes a un archivo CSV</translation>
    </message>
    <message>
        <source>타이틀 프리셋을 모두 지울까요?</source>
        <translation>¿Eliminar todos los preajustes de título?</translation>
    </message>
    <message>
        <source>프리셋 가져오기</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>CSV (*.csv);;모든 파일 (*)</source>
        <translation>CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>프리셋 내보내기</source>
        <translation>Exportar preajustes</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다: %1</source>
        <translation>No se puede escribir el archivo: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleFontDialog</name>
    <message>
        <source>템플릿 기본</source>
        <translation>Predeterminado de la plantilla</translation>
    </message>
    <message>
        <source>가늘게 (ExtraLight)</source>
        <translation>Extrafina (ExtraLight)</translation>
    </message>
    <message>
        <source>얇게 (Light)</source>
        <translation>Fina (Light)</translation>
    </message>
    <message>
        <source>보통 (Normal)</source>
        <translation>Normal (Normal)</translation>
    </message>
    <message>
        <source>중간 (Medium)</source>
        <translation>Media (Medium)</translation>
    </message>
    <message>
        <source>약간 굵게 (SemiBold)</source>
        <translation>Seminegrita (SemiBold)</translation>
    </message>
    <message>
        <source>굵게 (Bold)</source>
        <translation>Negrita (Bold)</translation>
    </message>
    <message>
        <source>아주 굵게 (ExtraBold)</source>
        <translation>Extranegrita (ExtraBold)</translation>
    </message>
    <message>
        <source>검게 (Black)</source>
        <translation>Negra (Black)</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>모양</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>줄 간격</source>
        <translation>Interlineado</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleForm</name>
    <message>
        <source>타이틀</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>템플릿 찾기</source>
        <translation>Buscar plantilla</translation>
    </message>
    <message>
        <source>타이틀 템플릿 파일 (.kelmtitle)</source>
        <translation>Archivo de plantilla de título (.kelmtitle)</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>최근</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>타이틀 템플릿 열기</source>
        <translation>Abrir plantilla de título</translation>
    </message>
    <message>
        <source>타이틀 템플릿 (*.kelmtitle *.json);;모든 파일 (*)</source>
        <translation>Plantillas de título (*.kelmtitle *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>소셜</source>
        <translation>Redes sociales</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>세로</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>스팅어</source>
        <translation>Stinger</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersManagerDialog</name>
    <message>
        <source>트리거 관리자</source>
        <translation>Administrador de disparadores</translation>
    </message>
    <message>
        <source>원본 입력</source>
        <translation>Entrada de origen</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>입력 설정으로 이동</source>
        <translation>Ir a la configuración de la entrada</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (꺼짐)</source>
        <translation>%1 (desactivado)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersTab</name>
    <message>
        <source>트리거</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>지연 (ms, 최대 30000)</source>
        <translation>Retardo (ms, máx. 30000)</translation>
    </message>
    <message>
        <source>시간 (ms)</source>
        <translation>Tiempo (ms)</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>이 이벤트는 해당 기능(타이틀 카운트다운·영상 통화·Zoom·리플레이)이 생기면 동작합니다.</source>
        <translation>Este evento funcionará cuando exista la función correspondiente (cuenta atrás de títulos, videollamada, Zoom, repetición).</translation>
    </message>
    <message>
        <source>1 = 주 출력. Mix 입력(2~16)은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>1 = salida principal. Las entradas Mix (2–16) no están disponibles en esta versión.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoDelayForm</name>
    <message>
        <source>출처:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>해상도:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>저장 방식:</source>
        <translation>Modo de almacenamiento:</translation>
    </message>
    <message>
        <source>JPEG 메모리 버퍼</source>
        <translation>Búfer de memoria JPEG</translation>
    </message>
    <message>
        <source>초:</source>
        <translation>Segundos:</translation>
    </message>
    <message>
        <source>%1프레임, %2초 @ %3 FPS (약 %4 MB)</source>
        <translation>%1 fotogramas, %2 s @ %3 FPS (aprox. %4 MB)</translation>
    </message>
    <message>
        <source>카메라 입력을 출처로 쓰기</source>
        <translation>Usar una entrada de cámara como origen</translation>
    </message>
    <message>
        <source>저장 코덱 대신 메모리 안 JPEG 프레임으로 지연을 만듭니다. 클립 저장은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>Crea el retardo con fotogramas JPEG en memoria en lugar de un códec de almacenamiento. Guardar clips no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoTab</name>
    <message>
        <source>없음</source>
        <translation>Ninguna</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VirtualSetForm</name>
    <message>
        <source>가상 세트를 고르세요. 진행자(크로마 키 카메라)와 화면 입력은 추가한 뒤 입력 우클릭 &gt; 설정에서 정합니다.</source>
        <translation>Elija un set virtual. El presentador (cámara con croma) y las entradas de pantalla se configuran después de añadirlo, con clic derecho en la entrada &gt; Configuración.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::WebBrowserForm</name>
    <message>
        <source>너비</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>브라우저 버전</source>
        <translation>Versión del navegador</translation>
    </message>
    <message>
        <source>GPU 가속 끄기</source>
        <translation>Desactivar la aceleración por GPU</translation>
    </message>
    <message>
        <source>웹 엔진은 항상 GPU 합성을 씁니다</source>
        <translation>El motor web siempre usa composición por GPU</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>웹 주소에 암호를 넣을 수 없습니다: 암호가 제작 파일에 그대로 남습니다.</source>
        <translation>No se puede poner una contraseña en la dirección web: quedaría tal cual en el archivo de producción.</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>kelm::ui::YouTubeTermsPanel</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의합니다</source>
        <translation>Acepto los Términos del servicio de YouTube y la política de privacidad de VASK</translation>
    </message>
    <message>
        <source>동의는 이 컴퓨터에 한 번 기록되고, 방침이 바뀌면 다시 묻습니다. 동의하기 전에는 YouTube에 아무것도 요청하지 않습니다.</source>
        <translation>La aceptación se registra una vez en este ordenador y se vuelve a pedir cuando cambia la política. No se solicita nada a YouTube antes de que acepte.</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관</source>
        <translation>Términos del servicio de YouTube</translation>
    </message>
    <message>
        <source>Google 개인정보처리방침</source>
        <translation>Política de privacidad de Google</translation>
    </message>
    <message>
        <source>VASK 개인정보처리방침 (YouTube)</source>
        <translation>Política de privacidad de VASK (YouTube)</translation>
    </message>
    <message>
        <source>VASK는 YouTube API 서비스를 씁니다. 쓰면 %1에 동의하는 것입니다. %2 · %3</source>
        <translation>VASK usa los servicios de la API de YouTube. Al usarlos, acepta los %1. %2 · %3</translation>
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
<context>
    <name>kelm::ui::netui::NetworkWindow</name>
    <message>
        <source>네트워크 상태</source>
        <translation>Estado de la red</translation>
    </message>
    <message>
        <source>가상·루프백 어댑터도 표시 (VPN·Hyper-V·가상 머신·블루투스 등)</source>
        <translation>Mostrar también adaptadores virtuales y de bucle invertido (VPN, Hyper-V, máquinas virtuales, Bluetooth, etc.)</translation>
    </message>
    <message>
        <source>LAN 번호 다시 매기기</source>
        <translation>Renumerar las LAN</translation>
    </message>
    <message>
        <source>상태 표시줄의 LAN 1~4 번호를 잊고, 지금 있는 유선 연결에 이름 순서대로 다시 매깁니다</source>
        <translation>Olvida los números LAN 1–4 de la barra de estado y vuelve a numerar las conexiones por cable actuales por orden de nombre</translation>
    </message>
    <message>
        <source>지연은 재지 않습니다: 잴 곳이 설정되지 않았습니다 (통화 중계 서버 주소를 설정하면 그 서버에 TCP로 연결하는 데 걸린 시간을 잽니다).</source>
        <translation>No se mide la latencia: no hay destino configurado (con la dirección de un servidor de retransmisión de llamadas se mide el tiempo de conexión TCP a ese servidor).</translation>
    </message>
    <message>
        <source>지연: %1에 TCP로 연결하는 데 걸린 시간 — 각 연결의 주소에서, 5초마다, 이 창이 열려 있을 때만 잽니다 (연결만 하고 바로 닫음, 다른 데이터는 보내지 않음). 실패하면 &quot;인터넷 안 됨&quot;.</source>
        <translation>Latencia: el tiempo que tarda una conexión TCP a %1 — desde la dirección de cada conexión, cada 5 segundos, solo mientras esta ventana está abierta (solo conecta y cierra, sin enviar otros datos). Si falla, &quot;Sin internet&quot;.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::positiontool::Tool</name>
    <message>
        <source>송출 화면에도 나오고 있어 PVW에서는 옮기지 않습니다. 송출에서 내린 뒤 옮기거나, 입력 설정 &gt; 위치에서 옮기세요.</source>
        <translation>También está al aire, así que no se mueve en PVW. Retírelo del aire antes de moverlo o muévalo en Configuración de entrada &gt; Posición.</translation>
    </message>
    <message>
        <source>위치 조정 켜짐: PVW 화면의 자막·레이어·입력을 끌어 옮깁니다. 송출 중인 것은 옮기지 않습니다. 누르거나 Esc로 끕니다.</source>
        <translation>Ajuste de posición activado: arrastre rótulos, capas y entradas en la imagen de PVW. Lo que está al aire no se mueve. Pulse aquí o Esc para desactivarlo.</translation>
    </message>
    <message>
        <source>위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 것은 잠김).</source>
        <translation>Ajuste de posición: al activarlo, arrastre rótulos, capas y entradas en la imagen de PVW (lo que está al aire queda bloqueado).</translation>
    </message>
    <message>
        <source>송출 화면에 나가기 시작해 옮기기를 멈췄습니다.</source>
        <translation>Ha salido al aire: se detuvo el movimiento.</translation>
    </message>
    <message>
        <source>위치 조정</source>
        <translation>Ajuste de posición</translation>
    </message>
    <message>
        <source>끌어서 옮기기 · Shift 한 방향 · %1 자석 끄기 · Esc 끄기</source>
        <translation>Arrastrar para mover · Mayús una dirección · %1 sin imán · Esc para salir</translation>
    </message>
    <message>
        <source>오버레이 %1 · %2</source>
        <translation>Superposición %1 · %2</translation>
    </message>
    <message>
        <source>레이어 %1 · %2</source>
        <translation>Capa %1 · %2</translation>
    </message>
    <message>
        <source>%1 · 송출 중이라 옮길 수 없음</source>
        <translation>%1 · al aire, no se puede mover</translation>
    </message>
</context>
<context>
    <name>kelm::ui::streamfields</name>
    <message>
        <source>호스트</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>지연 시간 (ms)</source>
        <translation>Latencia (ms)</translation>
    </message>
    <message>
        <source>디코더 지연 (ms)</source>
        <translation>Retardo del decodificador (ms)</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Longitud de clave</translation>
    </message>
</context>
<context>
    <name>kelm::update::AboutUpdateBox</name>
    <message>
        <source>지금 버전:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>확인 전</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>최신 버전:</source>
        <translation>Última versión:</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>지금 업데이트...</source>
        <translation>Actualizar ahora...</translation>
    </message>
    <message>
        <source>시작할 때 업데이트 확인</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>끄면 선택 업데이트를 시작할 때 알리지 않습니다. 꼭 설치해야 하는 업데이트는 이 칸과 상관없이 시작할 때마다 확인합니다(인터넷이 없으면 확인하지 않고 그대로 시작).</source>
        <translation>Si se desactiva, las actualizaciones opcionales no se anuncian al iniciar. Las obligatorias se comprueban en cada inicio sin importar esta casilla (sin Internet, VASK se inicia sin comprobar).</translation>
    </message>
    <message>
        <source>확인하는 중...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Desconocida</translation>
    </message>
    <message>
        <source>에 연결할 수 없습니다 (%1)</source>
        <translation>: no se puede conectar (%1)</translation>
    </message>
    <message>
        <source>업데이트 목록을 읽을 수 없습니다 (%1)</source>
        <translation>No se puede leer la lista de actualizaciones (%1)</translation>
    </message>
    <message>
        <source>최신 버전입니다.</source>
        <translation>Tiene la última versión.</translation>
    </message>
    <message>
        <source>%1 (꼭 설치해야 함)</source>
        <translation>%1 (obligatoria)</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 아직 없습니다.</source>
        <translation>Aún no hay archivo para este sistema operativo.</translation>
    </message>
    <message>
        <source>새 버전이 있습니다.</source>
        <translation>Hay una nueva versión.</translation>
    </message>
    <message>
        <source>%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.</source>
        <translation>No se puede instalar durante %1. Termínelo y vuelva a comprobar.</translation>
    </message>
    <message>
        <source>설치한 VASK가 아니라서(개발 빌드) 자동으로 바꾸지 않습니다. </source>
        <translation>Este VASK no se instaló (compilación de desarrollo), así que no se sustituye automáticamente. </translation>
    </message>
    <message>
        <source>에서 내려받으세요.</source>
        <translation>: descárguela allí.</translation>
    </message>
</context>
<context>
    <name>kelm::update::UpdateDialog</name>
    <message>
        <source>VASK 업데이트</source>
        <translation>Actualización de VASK</translation>
    </message>
    <message>
        <source>VASK %1이(가) 나왔습니다</source>
        <translation>VASK %1 está disponible</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 꼭 설치해야 하는 업데이트</source>
        <translation>Versión actual %1 · actualización obligatoria</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 선택 업데이트</source>
        <translation>Versión actual %1 · actualización opcional</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>es</translation>
    </message>
    <message>
        <source>(안내 없음)</source>
        <translation>(sin notas)</translation>
    </message>
    <message>
        <source>이 업데이트를 설치해야 VASK를 쓸 수 있습니다. [지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치하세요.</source>
        <translation>VASK solo puede usarse tras instalar esta actualización. [Actualizar ahora] la descarga y la comprueba, cierra VASK y abre la carpeta que contiene el instalador. Instale con ese archivo.</translation>
    </message>
    <message>
        <source>[지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. [나중에]를 누르면 지금 버전으로 시작합니다.</source>
        <translation>[Actualizar ahora] descarga y comprueba la actualización, cierra VASK y abre la carpeta que contiene el instalador. [Más tarde] inicia la versión actual.</translation>
    </message>
    <message>
        <source>내려받아 확인한 다음 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치한 뒤 새 버전을 여세요.</source>
        <translation>Descarga y comprueba la actualización, cierra VASK y abre la carpeta que contiene el instalador. Instale con ese archivo y abra después la nueva versión.</translation>
    </message>
    <message>
        <source>다음에 시작할 때는 이 업데이트를 꼭 설치해야 합니다.</source>
        <translation>Esta actualización deberá instalarse en el próximo inicio.</translation>
    </message>
    <message>
        <source>모든 사용자용으로 설치되어 있어 설치할 때 관리자 권한을 묻습니다.</source>
        <translation>VASK está instalado para todos los usuarios, por lo que la instalación pedirá permisos de administrador.</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>지금 업데이트</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>내려받는 중...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>취소하고 종료</source>
        <translation>Cancelar y salir</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>내려받은 파일을 확인했습니다(크기·SHA-256). 설치를 준비하는 중...</source>
        <translation>Se ha comprobado el archivo descargado (tamaño, SHA-256). Preparando la instalación...</translation>
    </message>
    <message>
        <source>준비가 끝났습니다. [닫고 설치]를 누르면 VASK를 닫고 확인한 설치 파일이 든 폴더를 엽니다. VASK가 그 파일을 직접 실행하지는 않습니다.</source>
        <translation>Todo listo. [Cerrar e instalar] cierra VASK y abre la carpeta que contiene el instalador comprobado. VASK no ejecuta ese archivo por sí mismo.</translation>
    </message>
    <message>
        <source>닫고 설치</source>
        <translation>Cerrar e instalar</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 목록에 없습니다.</source>
        <translation>La lista no tiene ningún archivo para este sistema operativo.</translation>
    </message>
    <message>
        <source>허용되지 않은 주소입니다. </source>
        <translation>Esta dirección no está permitida. </translation>
    </message>
    <message>
        <source>의 https 주소만 받습니다.</source>
        <translation>: solo se aceptan sus direcciones https.</translation>
    </message>
    <message>
        <source>내려받은 파일의 크기가 맞지 않습니다. 파일을 지웠습니다.</source>
        <translation>El archivo descargado no tiene el tamaño correcto. Se ha eliminado.</translation>
    </message>
    <message>
        <source>내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다.</source>
        <translation>El archivo descargado está dañado (el SHA-256 no coincide). Se ha eliminado.</translation>
    </message>
    <message>
        <source>임시 폴더에 쓸 수 없습니다.</source>
        <translation>No se puede escribir en la carpeta temporal.</translation>
    </message>
    <message>
        <source>내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</source>
        <translation>No se pudo descargar. Compruebe la conexión a Internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>설치를 준비하지 못했습니다.</source>
        <translation>No se pudo preparar la instalación.</translation>
    </message>
</context>
<context>
    <name>kelm::vision::AiCameraManager</name>
    <message>
        <source>입력 %1: AI 일시정지 (%2)</source>
        <translation>Entrada %1: IA en pausa (%2)</translation>
    </message>
    <message>
        <source>입력 %1: AI 카메라 다시 시작</source>
        <translation>Entrada %1: cámara IA reiniciada</translation>
    </message>
</context>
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
    <message>
        <source>GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1</source>
        <translation>No se pudo iniciar el renderizador GPU; se cambió al renderizador CPU: %1</translation>
    </message>
    <message>
        <source>API 포트 %1을 열 수 없습니다: %2</source>
        <translation>No se puede abrir el puerto de API %1: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ko">
<context>
    <name>Activators</name>
    <message>
        <source>파일을 쓸 수 없습니다.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>이 파일에는 액티베이터가 없습니다: %1</source>
        <translation>Diese Datei enthält keine Aktivatoren: %1</translation>
    </message>
    <message>
        <source>액티베이터 파일이 아닙니다: %1</source>
        <translation>Keine Aktivator-Datei: %1</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>볼륨 낮음</source>
        <translation>Lautstärke niedrig</translation>
    </message>
    <message>
        <source>페이드 투 블랙</source>
        <translation>Abblende auf Schwarz</translation>
    </message>
    <message>
        <source>녹화 안 함</source>
        <translation>Keine Aufnahme</translation>
    </message>
</context>
<context>
    <name>BuiltinTitles</name>
    <message>
        <source>로어서드 1 - 파랑</source>
        <translation>Bauchbinde 1 - Blau</translation>
    </message>
    <message>
        <source>홍길동</source>
        <translation>Max Mustermann</translation>
    </message>
    <message>
        <source>VASK 방송 제작</source>
        <translation>VASK Produktion</translation>
    </message>
    <message>
        <source>로어서드 1 - 빨강</source>
        <translation>Bauchbinde 1 - Rot</translation>
    </message>
    <message>
        <source>로어서드 2 - 이미지</source>
        <translation>Bauchbinde 2 - Bild</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>헤드라인 띠</source>
        <translation>Schlagzeilenband</translation>
    </message>
    <message>
        <source>오늘의 주요 소식을 전해 드립니다</source>
        <translation>Die wichtigsten Meldungen des Tages</translation>
    </message>
    <message>
        <source>전체 화면 타이틀</source>
        <translation>Vollbildtitel</translation>
    </message>
    <message>
        <source>부제목을 입력하세요</source>
        <translation>Geben Sie den Untertitel ein</translation>
    </message>
    <message>
        <source>가운데 텍스트</source>
        <translation>Zentrierter Text</translation>
    </message>
    <message>
        <source>모서리 배지</source>
        <translation>Eckabzeichen</translation>
    </message>
    <message>
        <source>티커 - 파랑</source>
        <translation>Laufband - Blau</translation>
    </message>
    <message>
        <source>속보</source>
        <translation>Eilmeldung</translation>
    </message>
    <message>
        <source>VASK 뉴스 티커 · 여기에 소식을 입력하세요 · 자막은 오른쪽에서 왼쪽으로 흐릅니다</source>
        <translation>VASK-Nachrichtenlaufband · Geben Sie hier Ihre Meldungen ein · Der Text läuft von rechts nach links</translation>
    </message>
    <message>
        <source>티커 - 빨강</source>
        <translation>Laufband - Rot</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>시작까지</source>
        <translation>Beginn in</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Heim</translation>
    </message>
    <message>
        <source>원정</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>소셜 댓글</source>
        <translation>Social-Media-Kommentar</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>좋은 방송 감사합니다!</source>
        <translation>Danke für die tolle Sendung!</translation>
    </message>
    <message>
        <source>세로 로어서드</source>
        <translation>Hochformat-Bauchbinde</translation>
    </message>
    <message>
        <source>스윕 스팅어</source>
        <translation>Wisch-Stinger</translation>
    </message>
    <message>
        <source>분할 스팅어</source>
        <translation>Geteilter Stinger</translation>
    </message>
    <message>
        <source>이름 자막 - 파랑</source>
        <translation>Namenseinblendung - Blau</translation>
    </message>
    <message>
        <source>앵커</source>
        <translation>Moderator</translation>
    </message>
    <message>
        <source>이름 자막 - 빨강</source>
        <translation>Namenseinblendung - Rot</translation>
    </message>
    <message>
        <source>이름 자막 - 청록</source>
        <translation>Namenseinblendung - Petrol</translation>
    </message>
    <message>
        <source>이름·소속 자막</source>
        <translation>Name und Zugehörigkeit</translation>
    </message>
    <message>
        <source>VASK 방송국</source>
        <translation>VASK Rundfunk</translation>
    </message>
    <message>
        <source>사진 이름 자막</source>
        <translation>Namenseinblendung mit Foto</translation>
    </message>
    <message>
        <source>이름 자막 - 오른쪽</source>
        <translation>Namenseinblendung - rechts</translation>
    </message>
    <message>
        <source>심플 이름 자막</source>
        <translation>Schlichte Namenseinblendung</translation>
    </message>
    <message>
        <source>VASK 방송국 기자</source>
        <translation>Reporter, VASK Rundfunk</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 오른쪽</source>
        <translation>Schlichte Namenseinblendung - rechts</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 두 줄 직함</source>
        <translation>Schlichte Namenseinblendung - zweizeilige Funktion</translation>
    </message>
    <message>
        <source>VASK 방송국
보도국 기자</source>
        <translation>VASK Rundfunk
Nachrichtenreporter</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Zitateinblendung</translation>
    </message>
    <message>
        <source>여기에 발언 내용을 입력하세요</source>
        <translation>Geben Sie hier das Zitat ein</translation>
    </message>
    <message>
        <source>홍길동 / VASK 방송국</source>
        <translation>Max Mustermann / VASK Rundfunk</translation>
    </message>
    <message>
        <source>뉴스 헤드라인 자막</source>
        <translation>Nachrichtenschlagzeile</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>헤드라인을 입력하세요</source>
        <translation>Geben Sie die Schlagzeile ein</translation>
    </message>
    <message>
        <source>속보 띠</source>
        <translation>Eilmeldungsband</translation>
    </message>
    <message>
        <source>속보 내용을 입력하세요</source>
        <translation>Geben Sie die Eilmeldung ein</translation>
    </message>
    <message>
        <source>장소·날짜 태그</source>
        <translation>Orts- und Datumsangabe</translation>
    </message>
    <message>
        <source>서울 여의도</source>
        <translation>Yeouido, Seoul</translation>
    </message>
    <message>
        <source>기자 이름</source>
        <translation>Name des Reporters</translation>
    </message>
    <message>
        <source>홍길동 기자</source>
        <translation>Max Mustermann, Reporter</translation>
    </message>
    <message>
        <source>인터뷰 자막</source>
        <translation>Interview-Einblendung</translation>
    </message>
    <message>
        <source>홍길동 / 시민</source>
        <translation>Max Mustermann / Bürger</translation>
    </message>
    <message>
        <source>인터뷰 내용을 입력하세요</source>
        <translation>Geben Sie den Interviewtext ein</translation>
    </message>
    <message>
        <source>자료화면 표시</source>
        <translation>Archivbild-Hinweis</translation>
    </message>
    <message>
        <source>자료화면</source>
        <translation>Archivbild</translation>
    </message>
    <message>
        <source>화면 제공·출처 표시</source>
        <translation>Bildquelle</translation>
    </message>
    <message>
        <source>화면 제공: VASK</source>
        <translation>Bild: VASK</translation>
    </message>
    <message>
        <source>말풍선 - 왼쪽</source>
        <translation>Sprechblase - links</translation>
    </message>
    <message>
        <source>말풍선 내용</source>
        <translation>Sprechblasentext</translation>
    </message>
    <message>
        <source>말풍선 - 오른쪽</source>
        <translation>Sprechblase - rechts</translation>
    </message>
    <message>
        <source>속마음 자막</source>
        <translation>Gedankenblase</translation>
    </message>
    <message>
        <source>강조 자막 - 노랑</source>
        <translation>Hervorhebung - Gelb</translation>
    </message>
    <message>
        <source>강조 자막!</source>
        <translation>Hervorhebung!</translation>
    </message>
    <message>
        <source>강조 자막 - 분홍</source>
        <translation>Hervorhebung - Pink</translation>
    </message>
    <message>
        <source>강조 자막 - 파랑</source>
        <translation>Hervorhebung - Blau</translation>
    </message>
    <message>
        <source>토크 주제 카드</source>
        <translation>Gesprächsthema-Karte</translation>
    </message>
    <message>
        <source>오늘의 주제</source>
        <translation>Thema des Tages</translation>
    </message>
    <message>
        <source>주제를 입력하세요</source>
        <translation>Geben Sie das Thema ein</translation>
    </message>
    <message>
        <source>게스트 소개 카드</source>
        <translation>Gastkarte</translation>
    </message>
    <message>
        <source>게스트 소개를 입력하세요</source>
        <translation>Geben Sie die Vorstellung des Gastes ein</translation>
    </message>
    <message>
        <source>출연자 이름표</source>
        <translation>Namensschild</translation>
    </message>
    <message>
        <source>대결 카드</source>
        <translation>Duell-Karte</translation>
    </message>
    <message>
        <source>왼쪽 팀</source>
        <translation>Linkes Team</translation>
    </message>
    <message>
        <source>오른쪽 팀</source>
        <translation>Rechtes Team</translation>
    </message>
    <message>
        <source>행사 타이틀</source>
        <translation>Veranstaltungstitel</translation>
    </message>
    <message>
        <source>행사 이름</source>
        <translation>Veranstaltungsname</translation>
    </message>
    <message>
        <source>2026. 1. 1. · 서울</source>
        <translation>1. 1. 2026 · Seoul</translation>
    </message>
    <message>
        <source>세션 타이틀</source>
        <translation>Sitzungstitel</translation>
    </message>
    <message>
        <source>세션 1</source>
        <translation>Sitzung 1</translation>
    </message>
    <message>
        <source>세션 제목을 입력하세요</source>
        <translation>Geben Sie den Sitzungstitel ein</translation>
    </message>
    <message>
        <source>발표자 이름</source>
        <translation>Name des Redners</translation>
    </message>
    <message>
        <source>연사 소개</source>
        <translation>Vorstellung des Redners</translation>
    </message>
    <message>
        <source>VASK 대표</source>
        <translation>Geschäftsführer, VASK</translation>
    </message>
    <message>
        <source>행사 일정표</source>
        <translation>Veranstaltungsprogramm</translation>
    </message>
    <message>
        <source>오늘의 일정</source>
        <translation>Heutiges Programm</translation>
    </message>
    <message>
        <source>10:00 개회
10:30 기조 연설
12:00 점심
13:30 세션 1
15:00 세션 2
17:00 폐회</source>
        <translation>10:00 Eröffnung
10:30 Keynote
12:00 Mittagessen
13:30 Sitzung 1
15:00 Sitzung 2
17:00 Abschluss</translation>
    </message>
    <message>
        <source>Q&amp;A 질문</source>
        <translation>Q&amp;A-Frage</translation>
    </message>
    <message>
        <source>질문 내용을 입력하세요</source>
        <translation>Geben Sie die Frage ein</translation>
    </message>
    <message>
        <source>질문자</source>
        <translation>Fragesteller</translation>
    </message>
    <message>
        <source>수상자 카드</source>
        <translation>Preisträgerkarte</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Hauptpreis</translation>
    </message>
    <message>
        <source>행사 카운트다운</source>
        <translation>Veranstaltungs-Countdown</translation>
    </message>
    <message>
        <source>행사 시작까지</source>
        <translation>Die Veranstaltung beginnt in</translation>
    </message>
    <message>
        <source>설교 제목</source>
        <translation>Predigttitel</translation>
    </message>
    <message>
        <source>본문 말씀 · 설교자</source>
        <translation>Predigttext · Prediger</translation>
    </message>
    <message>
        <source>성경 구절 - 하단</source>
        <translation>Bibelvers - unten</translation>
    </message>
    <message>
        <source>태초에 하나님이 천지를 창조하시니라</source>
        <translation>Im Anfang schuf Gott Himmel und Erde.</translation>
    </message>
    <message>
        <source>창세기 1:1</source>
        <translation>Genesis 1,1</translation>
    </message>
    <message>
        <source>성경 구절 - 전체 화면</source>
        <translation>Bibelvers - Vollbild</translation>
    </message>
    <message>
        <source>찬양 가사 - 하단</source>
        <translation>Liedtext - unten</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄</source>
        <translation>Geben Sie den Liedtext ein
Zweite Zeile</translation>
    </message>
    <message>
        <source>찬양 가사 - 전체 화면</source>
        <translation>Liedtext - Vollbild</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄
세 번째 줄</source>
        <translation>Geben Sie den Liedtext ein
Zweite Zeile
Dritte Zeile</translation>
    </message>
    <message>
        <source>스코어 버그 - 기본</source>
        <translation>Spielstandanzeige - einfach</translation>
    </message>
    <message>
        <source>스코어 버그 - 사선</source>
        <translation>Spielstandanzeige - schräg</translation>
    </message>
    <message>
        <source>야구 스코어 버그</source>
        <translation>Baseball-Spielstand</translation>
    </message>
    <message>
        <source>1회초</source>
        <translation>1. Inning oben</translation>
    </message>
    <message>
        <source>0 아웃</source>
        <translation>0 Aus</translation>
    </message>
    <message>
        <source>선수 소개 카드</source>
        <translation>Spielerkarte</translation>
    </message>
    <message>
        <source>선수 사진</source>
        <translation>Spielerfoto</translation>
    </message>
    <message>
        <source>공격수 · VASK FC</source>
        <translation>Stürmer · VASK FC</translation>
    </message>
    <message>
        <source>선수 교체</source>
        <translation>Spielerwechsel</translation>
    </message>
    <message>
        <source>들어오는 선수</source>
        <translation>Spieler rein</translation>
    </message>
    <message>
        <source>나가는 선수</source>
        <translation>Spieler raus</translation>
    </message>
    <message>
        <source>경기 시간 버그</source>
        <translation>Spielzeitanzeige</translation>
    </message>
    <message>
        <source>상품 정보</source>
        <translation>Produktinformation</translation>
    </message>
    <message>
        <source>상품 사진</source>
        <translation>Produktfoto</translation>
    </message>
    <message>
        <source>상품 이름</source>
        <translation>Produktname</translation>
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
        <translation>Jetzt kaufen</translation>
    </message>
    <message>
        <source>타임 특가</source>
        <translation>Zeitangebot</translation>
    </message>
    <message>
        <source>구독·좋아요 안내</source>
        <translation>Abonnieren &amp; Liken</translation>
    </message>
    <message>
        <source>구독과 좋아요!</source>
        <translation>Abonnieren und liken!</translation>
    </message>
    <message>
        <source>채팅 하이라이트</source>
        <translation>Chat-Highlight</translation>
    </message>
    <message>
        <source>채팅 내용을 입력하세요</source>
        <translation>Geben Sie die Chatnachricht ein</translation>
    </message>
    <message>
        <source>곧 시작합니다</source>
        <translation>Gleich geht&apos;s los</translation>
    </message>
    <message>
        <source>잠시만 기다려 주세요</source>
        <translation>Bitte warten Sie einen Moment</translation>
    </message>
    <message>
        <source>잠시 후 돌아옵니다</source>
        <translation>Gleich zurück</translation>
    </message>
    <message>
        <source>곧 다시 시작합니다</source>
        <translation>Es geht gleich weiter</translation>
    </message>
    <message>
        <source>방송 종료</source>
        <translation>Sendeschluss</translation>
    </message>
    <message>
        <source>시청해 주셔서 감사합니다</source>
        <translation>Danke fürs Zuschauen</translation>
    </message>
    <message>
        <source>다음 방송에서 만나요</source>
        <translation>Bis zum nächsten Mal</translation>
    </message>
    <message>
        <source>곡 정보</source>
        <translation>Titelinformation</translation>
    </message>
    <message>
        <source>곡 제목</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>아티스트</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>곡 정보 - 작사·작곡</source>
        <translation>Titelinformation - Text und Musik</translation>
    </message>
    <message>
        <source>작사 홍길동 · 작곡 홍길동</source>
        <translation>Text Max Mustermann · Musik Max Mustermann</translation>
    </message>
    <message>
        <source>지금 나오는 곡</source>
        <translation>Jetzt läuft</translation>
    </message>
    <message>
        <source>곡 제목 - 아티스트</source>
        <translation>Titel - Interpret</translation>
    </message>
    <message>
        <source>디지털 시계</source>
        <translation>Digitaluhr</translation>
    </message>
    <message>
        <source>날짜와 시계</source>
        <translation>Datum und Uhr</translation>
    </message>
    <message>
        <source>{0:yyyy년 M월 d일 dddd}</source>
        <translation>{0:dddd, d. MMMM yyyy}</translation>
    </message>
    <message>
        <source>로고 버그</source>
        <translation>Senderlogo</translation>
    </message>
    <message>
        <source>로고</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>SNS 계정</source>
        <translation>Social-Media-Konto</translation>
    </message>
    <message>
        <source>QR·주소 태그</source>
        <translation>QR- und Adressschild</translation>
    </message>
    <message>
        <source>세로 이름 자막</source>
        <translation>Hochformat-Namenseinblendung</translation>
    </message>
    <message>
        <source>세로 발언 자막</source>
        <translation>Hochformat-Zitat</translation>
    </message>
</context>
<context>
    <name>CallHost</name>
    <message>
        <source>게스트를 기다리는 중</source>
        <translation>Warte auf einen Gast</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>상대에게 연결하는 중</source>
        <translation>Verbindung zur Gegenseite wird hergestellt</translation>
    </message>
    <message>
        <source>링크(QR 코드)로 연결하기를 기다리는 중</source>
        <translation>Warte auf eine Verbindung über den Link (QR-Code)</translation>
    </message>
    <message>
        <source>연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)</source>
        <translation>Verbindung fehlgeschlagen (eine Firewall blockiert möglicherweise UDP)</translation>
    </message>
</context>
<context>
    <name>CommentCards</name>
    <message>
        <source>띠</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>말풍선</source>
        <translation>Sprechblase</translation>
    </message>
    <message>
        <source>카드</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>새 멤버</source>
        <translation>Neues Mitglied</translation>
    </message>
    <message>
        <source>멤버 %1개월</source>
        <translation>Mitglied seit %1 Monaten</translation>
    </message>
    <message>
        <source>멤버십 선물 %1개</source>
        <translation>%1 verschenkte Mitgliedschaften</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>오늘 방송 잘 보고 있어요!</source>
        <translation>Die Sendung heute gefällt mir!</translation>
    </message>
</context>
<context>
    <name>ControlHub</name>
    <message>
        <source>게임 컨트롤러를 쓸 수 없습니다: %1</source>
        <translation>Gamecontroller können nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (%1).</source>
        <translation>MIDI-Geräte können nicht verwendet werden: Der ALSA-Sequencer konnte nicht geöffnet werden (%1).</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Steam 오버레이</source>
        <translation>Steam-Overlay</translation>
    </message>
    <message>
        <source>Steam을 종료하거나 오버레이를 끄세요</source>
        <translation>Steam beenden oder das Overlay ausschalten</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>방송 중에는 Steam을 종료하세요</source>
        <translation>Während der Sendung Steam beenden</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>페이드</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>와이프</source>
        <translation>Wischblende</translation>
    </message>
    <message>
        <source>슬라이드</source>
        <translation>Schiebeblende</translation>
    </message>
    <message>
        <source>플라이</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>크로스 줌</source>
        <translation>Kreuzzoom</translation>
    </message>
    <message>
        <source>플라이 회전</source>
        <translation>Flug mit Drehung</translation>
    </message>
    <message>
        <source>큐브</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>큐브 줌</source>
        <translation>Würfelzoom</translation>
    </message>
    <message>
        <source>세로 와이프</source>
        <translation>Vertikale Wischblende</translation>
    </message>
    <message>
        <source>세로 슬라이드</source>
        <translation>Vertikale Schiebeblende</translation>
    </message>
    <message>
        <source>머지</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>와이프 (역방향)</source>
        <translation>Wischblende (umgekehrt)</translation>
    </message>
    <message>
        <source>슬라이드 (역방향)</source>
        <translation>Schiebeblende (umgekehrt)</translation>
    </message>
    <message>
        <source>세로 와이프 (역방향)</source>
        <translation>Vertikale Wischblende (umgekehrt)</translation>
    </message>
    <message>
        <source>세로 슬라이드 (역방향)</source>
        <translation>Vertikale Schiebeblende (umgekehrt)</translation>
    </message>
    <message>
        <source>반도어</source>
        <translation>Flügeltür</translation>
    </message>
    <message>
        <source>롤러 도어</source>
        <translation>Rolltor</translation>
    </message>
    <message>
        <source>알파 페이드</source>
        <translation>Alpha-Blende</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Schnitt</translation>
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
        <translation>Virtuelles Ausgabegerät (gemeinsamer Speicher)</translation>
    </message>
</context>
<context>
    <name>FileMenuButton</name>
    <message>
        <source>프리셋: 새로 만들기, 열기, 저장</source>
        <translation>Presets: neu, öffnen, speichern</translation>
    </message>
    <message>
        <source>VASK 메뉴</source>
        <translation>VASK-Menü</translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>이 효과로 전환</source>
        <translation>Mit diesem Effekt überblenden</translation>
    </message>
    <message>
        <source>액티베이터 장치의 표시등을 지금 상태로 다시 보낸다</source>
        <translation>Aktuellen Zustand erneut an die Leuchten des Activator-Geräts senden</translation>
    </message>
    <message>
        <source>영상 통화 관리 창을 보이거나 숨긴다</source>
        <translation>Videoanruf-Verwaltung ein-/ausblenden</translation>
    </message>
    <message>
        <source>이 키에 묶인 단축키를 실행한다</source>
        <translation>An diese Taste gebundenes Tastenkürzel ausführen</translation>
    </message>
    <message>
        <source>단축키의 키 (예: Ctrl+F1)</source>
        <translation>Taste des Kürzels (z. B. Ctrl+F1)</translation>
    </message>
    <message>
        <source>활성 창에 키 입력을 보낸다</source>
        <translation>Tastendruck an das aktive Fenster senden</translation>
    </message>
    <message>
        <source>보낼 키</source>
        <translation>Zu sendende Taste</translation>
    </message>
    <message>
        <source>동적 값 1을 정한다</source>
        <translation>Dynamischen Wert 1 festlegen</translation>
    </message>
    <message>
        <source>새 값</source>
        <translation>Neuer Wert</translation>
    </message>
    <message>
        <source>동적 값 2을 정한다</source>
        <translation>Dynamischen Wert 2 festlegen</translation>
    </message>
    <message>
        <source>동적 값 3을 정한다</source>
        <translation>Dynamischen Wert 3 festlegen</translation>
    </message>
    <message>
        <source>동적 값 4을 정한다</source>
        <translation>Dynamischen Wert 4 festlegen</translation>
    </message>
    <message>
        <source>제작 시계 1의 안내 글을 정한다</source>
        <translation>Beschriftung der Produktionsuhr 1 festlegen</translation>
    </message>
    <message>
        <source>보일 글</source>
        <translation>Anzuzeigender Text</translation>
    </message>
    <message>
        <source>제작 시계 1의 종류를 정한다</source>
        <translation>Typ der Produktionsuhr 1 festlegen</translation>
    </message>
    <message>
        <source>시계 종류 이름</source>
        <translation>Name des Uhrtyps</translation>
    </message>
    <message>
        <source>제작 시계 2의 안내 글을 정한다</source>
        <translation>Beschriftung der Produktionsuhr 2 festlegen</translation>
    </message>
    <message>
        <source>제작 시계 2의 종류를 정한다</source>
        <translation>Typ der Produktionsuhr 2 festlegen</translation>
    </message>
    <message>
        <source>마지막으로 지운 입력을 되살린다</source>
        <translation>Zuletzt gelöschten Eingang wiederherstellen</translation>
    </message>
    <message>
        <source>입력의 소리를 켜거나 끈다</source>
        <translation>Eingang stumm schalten/aufheben</translation>
    </message>
    <message>
        <source>대상 입력: 번호, 이름 또는 키 (생략하면 미리보기)</source>
        <translation>Zieleingang: Nummer, Name oder Schlüssel (ohne Angabe: Vorschau)</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켜거나 끈다</source>
        <translation>Automatisches Einschalten des Eingangstons ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 끈다</source>
        <translation>Automatisches Einschalten des Eingangstons ausschalten</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켠다</source>
        <translation>Automatisches Einschalten des Eingangstons einschalten</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보내거나 빼낸다</source>
        <translation>Eingang an einen Audiobus senden oder entfernen</translation>
    </message>
    <message>
        <source>버스: M(마스터) 또는 A-G</source>
        <translation>Bus: M (Master) oder A-G</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 빼낸다</source>
        <translation>Eingang von einem Audiobus entfernen</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보낸다</source>
        <translation>Eingang an einen Audiobus senden</translation>
    </message>
    <message>
        <source>입력의 채널 매트릭스에 저장된 구성을 적용한다</source>
        <translation>Gespeicherte Kanalmatrix-Konfiguration auf den Eingang anwenden</translation>
    </message>
    <message>
        <source>채널 매트릭스 구성 이름</source>
        <translation>Name der Kanalmatrix-Konfiguration</translation>
    </message>
    <message>
        <source>오디오 믹서 창을 보이거나 숨긴다</source>
        <translation>Audiomischer ein-/ausblenden</translation>
    </message>
    <message>
        <source>입력의 소리를 끈다</source>
        <translation>Eingang stumm schalten</translation>
    </message>
    <message>
        <source>입력의 소리를 켠다</source>
        <translation>Stummschaltung des Eingangs aufheben</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 끈다</source>
        <translation>Audio-Plugin des Eingangs ausschalten</translation>
    </message>
    <message>
        <source>플러그인 번호 (1부터)</source>
        <translation>Plugin-Nummer (ab 1)</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켠다</source>
        <translation>Audio-Plugin des Eingangs einschalten</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Audio-Plugin des Eingangs ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인 창을 연다</source>
        <translation>Audio-Plugin-Fenster des Eingangs öffnen</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켜거나 끈다</source>
        <translation>Bus A stumm schalten/aufheben</translation>
    </message>
    <message>
        <source>버스 A의 소리를 끈다</source>
        <translation>Bus A stumm schalten</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켠다</source>
        <translation>Stummschaltung von Bus A aufheben</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 끈다</source>
        <translation>Audio-Plugin von Bus A ausschalten</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켠다</source>
        <translation>Audio-Plugin von Bus A einschalten</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Audio-Plugin von Bus A ein-/ausschalten</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인 창을 연다</source>
        <translation>Audio-Plugin-Fenster von Bus A öffnen</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켜거나 끈다</source>
        <translation>Bus B stumm schalten/aufheben</translation>
    </message>
    <message>
        <source>버스 B의 소리를 끈다</source>
        <translation>Bus B stumm schalten</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켠다</source>
        <translation>Stummschaltung von Bus B aufheben</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 끈다</source>
        <translation>Audio-Plugin von Bus B ausschalten</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켠다</source>
        <translation>Audio-Plugin von Bus B einschalten</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Audio-Plugin von Bus B ein-/ausschalten</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인 창을 연다</source>
        <translation>Audio-Plugin-Fenster von Bus B öffnen</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켜거나 끈다</source>
        <translation>Angegebenen Bus stumm schalten/aufheben</translation>
    </message>
    <message>
        <source>버스: A-G</source>
        <translation>Bus: A-G</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 끈다</source>
        <translation>Angegebenen Bus stumm schalten</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켠다</source>
        <translation>Stummschaltung des angegebenen Busses aufheben</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 끈다</source>
        <translation>Audio-Plugin des angegebenen Busses ausschalten</translation>
    </message>
    <message>
        <source>버스와 플러그인 번호를 쉼표로: A,1</source>
        <translation>Bus und Plugin-Nummer durch Komma getrennt: A,1</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켠다</source>
        <translation>Audio-Plugin des angegebenen Busses einschalten</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Audio-Plugin des angegebenen Busses ein-/ausschalten</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인 창을 연다</source>
        <translation>Audio-Plugin-Fenster des angegebenen Busses öffnen</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켜거나 끈다</source>
        <translation>Senden des Busses an den Master ein-/ausschalten</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 끈다</source>
        <translation>Senden des Busses an den Master ausschalten</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켠다</source>
        <translation>Senden des Busses an den Master einschalten</translation>
    </message>
    <message>
        <source>버스 솔로를 켜거나 끈다</source>
        <translation>Bus-Solo ein-/ausschalten</translation>
    </message>
    <message>
        <source>버스 솔로를 끈다</source>
        <translation>Bus-Solo ausschalten</translation>
    </message>
    <message>
        <source>버스 솔로를 켠다</source>
        <translation>Bus-Solo einschalten</translation>
    </message>
    <message>
        <source>마스터 소리를 켜거나 끈다</source>
        <translation>Master stumm schalten/aufheben</translation>
    </message>
    <message>
        <source>마스터 소리를 끈다</source>
        <translation>Master stumm schalten</translation>
    </message>
    <message>
        <source>마스터 소리를 켠다</source>
        <translation>Stummschaltung des Masters aufheben</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 끈다</source>
        <translation>Master-Audio-Plugin ausschalten</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켠다</source>
        <translation>Master-Audio-Plugin einschalten</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켜거나 끈다</source>
        <translation>Master-Audio-Plugin ein-/ausschalten</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인 창을 연다</source>
        <translation>Master-Audio-Plugin-Fenster öffnen</translation>
    </message>
    <message>
        <source>입력 소리의 좌우 균형을 정한다</source>
        <translation>Stereo-Balance des Eingangs festlegen</translation>
    </message>
    <message>
        <source>-1(왼쪽)에서 1(오른쪽)</source>
        <translation>-1 (links) bis 1 (rechts)</translation>
    </message>
    <message>
        <source>버스 A의 이득을 정한다</source>
        <translation>Verstärkung von Bus A festlegen</translation>
    </message>
    <message>
        <source>이득 0-24 dB</source>
        <translation>Verstärkung 0-24 dB</translation>
    </message>
    <message>
        <source>버스 A의 음량을 정한다</source>
        <translation>Lautstärke von Bus A festlegen</translation>
    </message>
    <message>
        <source>음량 0-100</source>
        <translation>Lautstärke 0-100</translation>
    </message>
    <message>
        <source>버스 A의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke von Bus A langsam ändern</translation>
    </message>
    <message>
        <source>목표 음량과 시간(밀리초)을 쉼표로: 50,2000</source>
        <translation>Zielautstärke und Zeit (ms) durch Komma getrennt: 50,2000</translation>
    </message>
    <message>
        <source>버스 B의 이득을 정한다</source>
        <translation>Verstärkung von Bus B festlegen</translation>
    </message>
    <message>
        <source>버스 B의 음량을 정한다</source>
        <translation>Lautstärke von Bus B festlegen</translation>
    </message>
    <message>
        <source>버스 B의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke von Bus B langsam ändern</translation>
    </message>
    <message>
        <source>버스 C의 이득을 정한다</source>
        <translation>Verstärkung von Bus C festlegen</translation>
    </message>
    <message>
        <source>버스 C의 음량을 정한다</source>
        <translation>Lautstärke von Bus C festlegen</translation>
    </message>
    <message>
        <source>버스 C의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke von Bus C langsam ändern</translation>
    </message>
    <message>
        <source>버스 D의 이득을 정한다</source>
        <translation>Verstärkung von Bus D festlegen</translation>
    </message>
    <message>
        <source>버스 D의 음량을 정한다</source>
        <translation>Lautstärke von Bus D festlegen</translation>
    </message>
    <message>
        <source>버스 D의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke von Bus D langsam ändern</translation>
    </message>
    <message>
        <source>버스 E의 이득을 정한다</source>
        <translation>Verstärkung von Bus E festlegen</translation>
    </message>
    <message>
        <source>버스 E의 음량을 정한다</source>
        <translation>Lautstärke von Bus E festlegen</translation>
    </message>
    <message>
        <source>버스 E의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke von Bus E langsam ändern</translation>
    </message>
    <message>
        <source>버스 F의 이득을 정한다</source>
        <translation>Verstärkung von Bus F festlegen</translation>
    </message>
    <message>
        <source>버스 F의 음량을 정한다</source>
        <translation>Lautstärke von Bus F festlegen</translation>
    </message>
    <message>
        <source>버스 F의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke von Bus F langsam ändern</translation>
    </message>
    <message>
        <source>버스 G의 이득을 정한다</source>
        <translation>Verstärkung von Bus G festlegen</translation>
    </message>
    <message>
        <source>버스 G의 음량을 정한다</source>
        <translation>Lautstärke von Bus G festlegen</translation>
    </message>
    <message>
        <source>버스 G의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke von Bus G langsam ändern</translation>
    </message>
    <message>
        <source>입력의 이득을 정한다</source>
        <translation>Verstärkung des Eingangs festlegen</translation>
    </message>
    <message>
        <source>입력의 1번 채널 이득을 정한다</source>
        <translation>Verstärkung von Kanal 1 des Eingangs festlegen</translation>
    </message>
    <message>
        <source>입력의 2번 채널 이득을 정한다</source>
        <translation>Verstärkung von Kanal 2 des Eingangs festlegen</translation>
    </message>
    <message>
        <source>헤드폰 음량을 정한다</source>
        <translation>Kopfhörerlautstärke festlegen</translation>
    </message>
    <message>
        <source>마스터 이득을 정한다</source>
        <translation>Master-Verstärkung festlegen</translation>
    </message>
    <message>
        <source>마스터 음량을 정한다</source>
        <translation>Master-Lautstärke festlegen</translation>
    </message>
    <message>
        <source>마스터 음량을 천천히 바꾼다</source>
        <translation>Master-Lautstärke langsam ändern</translation>
    </message>
    <message>
        <source>입력의 음량을 정한다</source>
        <translation>Lautstärke des Eingangs festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 음량을 정한다</source>
        <translation>Buslautstärke im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스와 음량을 쉼표로: A,80</source>
        <translation>Bus und Lautstärke durch Komma getrennt: A,80</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 A 음량을 정한다</source>
        <translation>Lautstärke von Bus A im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 B 음량을 정한다</source>
        <translation>Lautstärke von Bus B im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 C 음량을 정한다</source>
        <translation>Lautstärke von Bus C im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 D 음량을 정한다</source>
        <translation>Lautstärke von Bus D im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 E 음량을 정한다</source>
        <translation>Lautstärke von Bus E im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 F 음량을 정한다</source>
        <translation>Lautstärke von Bus F im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 G 음량을 정한다</source>
        <translation>Lautstärke von Bus G im Busmischer festlegen</translation>
    </message>
    <message>
        <source>버스 믹서에서 마스터 음량을 정한다</source>
        <translation>Master-Lautstärke im Busmischer festlegen</translation>
    </message>
    <message>
        <source>입력의 1번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 1 des Eingangs festlegen</translation>
    </message>
    <message>
        <source>입력의 2번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 2 des Eingangs festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력 채널 음량을 정한다</source>
        <translation>Lautstärke eines Eingangskanals im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 번호와 음량을 쉼표로: 1,80</source>
        <translation>Kanalnummer und Lautstärke durch Komma getrennt: 1,80</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 1번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 1 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 10번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 10 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 11번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 11 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 12번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 12 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 13번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 13 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 14번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 14 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 15번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 15 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 16번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 16 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 2번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 2 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 3번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 3 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 4번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 4 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 5번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 5 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 6번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 6 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 7번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 7 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 8번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 8 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 9번 채널 음량을 정한다</source>
        <translation>Lautstärke von Kanal 9 des Eingangs im Kanalmischer festlegen</translation>
    </message>
    <message>
        <source>입력의 음량을 천천히 바꾼다</source>
        <translation>Lautstärke des Eingangs langsam ändern</translation>
    </message>
    <message>
        <source>입력 솔로를 켜거나 끈다</source>
        <translation>Eingangs-Solo ein-/ausschalten</translation>
    </message>
    <message>
        <source>모든 입력의 솔로를 끈다</source>
        <translation>Solo aller Eingänge ausschalten</translation>
    </message>
    <message>
        <source>입력 솔로를 끈다</source>
        <translation>Eingangs-Solo ausschalten</translation>
    </message>
    <message>
        <source>입력 솔로를 켠다</source>
        <translation>Eingangs-Solo einschalten</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켜거나 끈다</source>
        <translation>PFL-Solo des Eingangs ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 끈다</source>
        <translation>PFL-Solo des Eingangs ausschalten</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켠다</source>
        <translation>PFL-Solo des Eingangs einschalten</translation>
    </message>
    <message>
        <source>섞이며 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Überblendung ins Programm bringen</translation>
    </message>
    <message>
        <source>걸리는 시간 (밀리초)</source>
        <translation>Dauer (ms)</translation>
    </message>
    <message>
        <source>확대하며 전환한다</source>
        <translation>Mit Zoom überblenden</translation>
    </message>
    <message>
        <source>닦아내듯 전환한다</source>
        <translation>Mit Wischblende überblenden</translation>
    </message>
    <message>
        <source>밀어내며 전환한다</source>
        <translation>Mit Schiebeblende überblenden</translation>
    </message>
    <message>
        <source>날아 들어오며 전환한다</source>
        <translation>Mit Einflug überblenden</translation>
    </message>
    <message>
        <source>서로 확대하며 전환한다</source>
        <translation>Mit Kreuzzoom überblenden</translation>
    </message>
    <message>
        <source>돌며 날아 들어오며 전환한다</source>
        <translation>Mit drehendem Einflug überblenden</translation>
    </message>
    <message>
        <source>입방체를 돌리며 전환한다</source>
        <translation>Mit Würfeldrehung überblenden</translation>
    </message>
    <message>
        <source>입방체를 돌리고 확대하며 전환한다</source>
        <translation>Mit Würfeldrehung und Zoom überblenden</translation>
    </message>
    <message>
        <source>위아래로 닦아내듯 전환한다</source>
        <translation>Mit vertikaler Wischblende überblenden</translation>
    </message>
    <message>
        <source>위아래로 밀어내며 전환한다</source>
        <translation>Mit vertikaler Schiebeblende überblenden</translation>
    </message>
    <message>
        <source>두 화면을 합치며 전환한다</source>
        <translation>Durch Zusammenführen beider Bilder überblenden</translation>
    </message>
    <message>
        <source>반대쪽으로 닦아내듯 전환한다</source>
        <translation>Mit umgekehrter Wischblende überblenden</translation>
    </message>
    <message>
        <source>반대쪽으로 밀어내며 전환한다</source>
        <translation>Mit umgekehrter Schiebeblende überblenden</translation>
    </message>
    <message>
        <source>아래에서 위로 닦아내듯 전환한다</source>
        <translation>Mit Wischblende von unten nach oben überblenden</translation>
    </message>
    <message>
        <source>아래에서 위로 밀어내며 전환한다</source>
        <translation>Mit Schiebeblende von unten nach oben überblenden</translation>
    </message>
    <message>
        <source>양쪽 문이 열리듯 전환한다</source>
        <translation>Wie sich öffnende Türen überblenden</translation>
    </message>
    <message>
        <source>셔터가 올라가듯 전환한다</source>
        <translation>Wie ein hochfahrender Rollladen überblenden</translation>
    </message>
    <message>
        <source>투명도를 살려 섞으며 전환한다</source>
        <translation>Mit Überblendung unter Erhalt der Transparenz überblenden</translation>
    </message>
    <message>
        <source>미리보기를 송출로 바로 자른다</source>
        <translation>Vorschau hart ins Programm schneiden</translation>
    </message>
    <message>
        <source>대상 믹스 번호 (생략하면 주 믹스)</source>
        <translation>Nummer des Ziel-Mix (ohne Angabe: Hauptmix)</translation>
    </message>
    <message>
        <source>미리보기를 거치지 않고 입력을 바로 송출로 자른다</source>
        <translation>Eingang ohne Vorschau direkt ins Programm schneiden</translation>
    </message>
    <message>
        <source>송출을 검은 화면으로 페이드하거나 되돌린다</source>
        <translation>Programm auf Schwarz blenden oder zurück</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올리고 곧바로 송출로 전환한다</source>
        <translation>Eingang in die Vorschau legen und sofort ins Programm überblenden</translation>
    </message>
    <message>
        <source>T바 위치를 정한다</source>
        <translation>Position des T-Bar festlegen</translation>
    </message>
    <message>
        <source>위치 0-255</source>
        <translation>Position 0-255</translation>
    </message>
    <message>
        <source>스팅어 1에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 1 festlegen</translation>
    </message>
    <message>
        <source>스팅어 2에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 2 festlegen</translation>
    </message>
    <message>
        <source>스팅어 3에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 3 festlegen</translation>
    </message>
    <message>
        <source>스팅어 4에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 4 festlegen</translation>
    </message>
    <message>
        <source>스팅어 5에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 5 festlegen</translation>
    </message>
    <message>
        <source>스팅어 6에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 6 festlegen</translation>
    </message>
    <message>
        <source>스팅어 7에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 7 festlegen</translation>
    </message>
    <message>
        <source>스팅어 8에 쓸 GT 제목 입력을 정한다</source>
        <translation>GT-Titeleingang für Stinger 8 festlegen</translation>
    </message>
    <message>
        <source>전환 버튼 1의 시간을 정한다</source>
        <translation>Dauer von Übergangstaste 1 festlegen</translation>
    </message>
    <message>
        <source>시간 (밀리초)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 시간을 정한다</source>
        <translation>Dauer von Übergangstaste 2 festlegen</translation>
    </message>
    <message>
        <source>전환 버튼 3의 시간을 정한다</source>
        <translation>Dauer von Übergangstaste 3 festlegen</translation>
    </message>
    <message>
        <source>전환 버튼 4의 시간을 정한다</source>
        <translation>Dauer von Übergangstaste 4 festlegen</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과를 정한다</source>
        <translation>Effekt von Übergangstaste 1 festlegen</translation>
    </message>
    <message>
        <source>효과 이름 (Fade, Wipe, Stinger1 …)</source>
        <translation>Effektname (Fade, Wipe, Stinger1 …)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과를 정한다</source>
        <translation>Effekt von Übergangstaste 2 festlegen</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과를 정한다</source>
        <translation>Effekt von Übergangstaste 3 festlegen</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과를 정한다</source>
        <translation>Effekt von Übergangstaste 4 festlegen</translation>
    </message>
    <message>
        <source>스팅어 1로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 1 ins Programm überblenden</translation>
    </message>
    <message>
        <source>스팅어 2로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 2 ins Programm überblenden</translation>
    </message>
    <message>
        <source>스팅어 3로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 3 ins Programm überblenden</translation>
    </message>
    <message>
        <source>스팅어 4로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 4 ins Programm überblenden</translation>
    </message>
    <message>
        <source>스팅어 5로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 5 ins Programm überblenden</translation>
    </message>
    <message>
        <source>스팅어 6로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 6 ins Programm überblenden</translation>
    </message>
    <message>
        <source>스팅어 7로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 7 ins Programm überblenden</translation>
    </message>
    <message>
        <source>스팅어 8로 미리보기를 송출로 전환한다</source>
        <translation>Vorschau mit Stinger 8 ins Programm überblenden</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과와 시간으로 전환한다</source>
        <translation>Mit Effekt und Dauer von Übergangstaste 1 überblenden</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과와 시간으로 전환한다</source>
        <translation>Mit Effekt und Dauer von Übergangstaste 2 überblenden</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과와 시간으로 전환한다</source>
        <translation>Mit Effekt und Dauer von Übergangstaste 3 überblenden</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과와 시간으로 전환한다</source>
        <translation>Mit Effekt und Dauer von Übergangstaste 4 überblenden</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켜거나 끈다</source>
        <translation>Vollbildausgabe ein-/ausschalten</translation>
    </message>
    <message>
        <source>전체 화면 출력을 끈다</source>
        <translation>Vollbildausgabe ausschalten</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켠다</source>
        <translation>Vollbildausgabe einschalten</translation>
    </message>
    <message>
        <source>출력 2에 보낼 화면을 정한다</source>
        <translation>Bild für Ausgang 2 festlegen</translation>
    </message>
    <message>
        <source>Output, Preview, MultiView 또는 Input</source>
        <translation>Output, Preview, MultiView oder Input</translation>
    </message>
    <message>
        <source>출력 3에 보낼 화면을 정한다</source>
        <translation>Bild für Ausgang 3 festlegen</translation>
    </message>
    <message>
        <source>출력 4에 보낼 화면을 정한다</source>
        <translation>Bild für Ausgang 4 festlegen</translation>
    </message>
    <message>
        <source>출력 5에 보낼 화면을 정한다</source>
        <translation>Bild für Ausgang 5 festlegen</translation>
    </message>
    <message>
        <source>출력 6에 보낼 화면을 정한다</source>
        <translation>Bild für Ausgang 6 festlegen</translation>
    </message>
    <message>
        <source>출력 7에 보낼 화면을 정한다</source>
        <translation>Bild für Ausgang 7 festlegen</translation>
    </message>
    <message>
        <source>출력 8에 보낼 화면을 정한다</source>
        <translation>Bild für Ausgang 8 festlegen</translation>
    </message>
    <message>
        <source>두 번째 외부 출력에 보낼 화면을 정한다</source>
        <translation>Bild für die zweite externe Ausgabe festlegen</translation>
    </message>
    <message>
        <source>전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Bild für die Vollbildausgabe festlegen</translation>
    </message>
    <message>
        <source>두 번째 전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Bild für die zweite Vollbildausgabe festlegen</translation>
    </message>
    <message>
        <source>송출 화면을 그림 파일로 저장한다</source>
        <translation>Programmbild als Bilddatei speichern</translation>
    </message>
    <message>
        <source>파일 이름 (생략하면 자동)</source>
        <translation>Dateiname (ohne Angabe: automatisch)</translation>
    </message>
    <message>
        <source>입력 화면을 그림 파일로 저장한다</source>
        <translation>Eingangsbild als Bilddatei speichern</translation>
    </message>
    <message>
        <source>외부 출력을 시작한다</source>
        <translation>Externe Ausgabe starten</translation>
    </message>
    <message>
        <source>멀티코더를 시작한다</source>
        <translation>Multicorder starten</translation>
    </message>
    <message>
        <source>녹화를 시작한다</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>SRT 출력을 시작한다</source>
        <translation>SRT-Ausgabe starten</translation>
    </message>
    <message>
        <source>SRT 출력 번호 1-4 (생략하면 모두)</source>
        <translation>SRT-Ausgangsnummer 1-4 (ohne Angabe: alle)</translation>
    </message>
    <message>
        <source>외부 출력을 시작하거나 멈춘다</source>
        <translation>Externe Ausgabe starten oder stoppen</translation>
    </message>
    <message>
        <source>멀티코더를 시작하거나 멈춘다</source>
        <translation>Multicorder starten oder stoppen</translation>
    </message>
    <message>
        <source>녹화를 시작하거나 멈춘다</source>
        <translation>Aufnahme starten oder stoppen</translation>
    </message>
    <message>
        <source>SRT 출력을 시작하거나 멈춘다</source>
        <translation>SRT-Ausgabe starten oder stoppen</translation>
    </message>
    <message>
        <source>스트리밍을 시작하거나 멈춘다</source>
        <translation>Streaming starten oder stoppen</translation>
    </message>
    <message>
        <source>스트림 번호 0-4 (생략하면 모두)</source>
        <translation>Stream-Nummer 0-4 (ohne Angabe: alle)</translation>
    </message>
    <message>
        <source>스트리밍을 시작한다</source>
        <translation>Streaming starten</translation>
    </message>
    <message>
        <source>외부 출력을 멈춘다</source>
        <translation>Externe Ausgabe stoppen</translation>
    </message>
    <message>
        <source>멀티코더를 멈춘다</source>
        <translation>Multicorder stoppen</translation>
    </message>
    <message>
        <source>녹화를 멈춘다</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>SRT 출력을 멈춘다</source>
        <translation>SRT-Ausgabe stoppen</translation>
    </message>
    <message>
        <source>스트리밍을 멈춘다</source>
        <translation>Streaming stoppen</translation>
    </message>
    <message>
        <source>스트림 대상의 스트림 키를 바꾼다</source>
        <translation>Stream-Schlüssel eines Stream-Ziels ändern</translation>
    </message>
    <message>
        <source>스트림 번호와 새 스트림 키을(를) 쉼표로: 0,값</source>
        <translation>Stream-Nummer und neuer Stream-Schlüssel durch Komma getrennt: 0,Wert</translation>
    </message>
    <message>
        <source>스트림 대상의 암호를 바꾼다</source>
        <translation>Passwort eines Stream-Ziels ändern</translation>
    </message>
    <message>
        <source>스트림 번호와 새 암호을(를) 쉼표로: 0,값</source>
        <translation>Stream-Nummer und neues Passwort durch Komma getrennt: 0,Wert</translation>
    </message>
    <message>
        <source>스트림 대상의 주소를 바꾼다</source>
        <translation>Adresse eines Stream-Ziels ändern</translation>
    </message>
    <message>
        <source>스트림 번호와 새 주소을(를) 쉼표로: 0,값</source>
        <translation>Stream-Nummer und neue Adresse durch Komma getrennt: 0,Wert</translation>
    </message>
    <message>
        <source>스트림 대상의 사용자 이름을 바꾼다</source>
        <translation>Benutzernamen eines Stream-Ziels ändern</translation>
    </message>
    <message>
        <source>스트림 번호와 새 사용자 이름을(를) 쉼표로: 0,값</source>
        <translation>Stream-Nummer und neuer Benutzername durch Komma getrennt: 0,Wert</translation>
    </message>
    <message>
        <source>녹화 기록에 지금 녹화 시간을 적는다</source>
        <translation>Aktuelle Aufnahmezeit im Aufnahmeprotokoll vermerken</translation>
    </message>
    <message>
        <source>함께 적을 메모</source>
        <translation>Zugehörige Notiz</translation>
    </message>
    <message>
        <source>카운트다운에 시간을 더하거나 뺀다</source>
        <translation>Zeit zum Countdown addieren oder abziehen</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 번호 (0부터)</source>
        <translation>Nummer des zu ändernden Titelelements (ab 0)</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 이름 (예: Headline.Text)</source>
        <translation>Name des zu ändernden Titelelements (z. B. Headline.Text)</translation>
    </message>
    <message>
        <source>더하거나 뺄 시간 (초)</source>
        <translation>Zu addierende oder abzuziehende Zeit (s)</translation>
    </message>
    <message>
        <source>카운트다운 시간을 바꾼다</source>
        <translation>Countdown-Zeit ändern</translation>
    </message>
    <message>
        <source>새 시간 (hh:mm:ss)</source>
        <translation>Neue Zeit (hh:mm:ss)</translation>
    </message>
    <message>
        <source>다음 제목 프리셋을 고른다</source>
        <translation>Nächste Titelvoreinstellung wählen</translation>
    </message>
    <message>
        <source>카운트다운을 멈춘다</source>
        <translation>Countdown stoppen</translation>
    </message>
    <message>
        <source>제목 그리기를 멈춘다</source>
        <translation>Titeldarstellung anhalten</translation>
    </message>
    <message>
        <source>이전 제목 프리셋을 고른다</source>
        <translation>Vorherige Titelvoreinstellung wählen</translation>
    </message>
    <message>
        <source>멈춘 제목 그리기를 다시 시작한다</source>
        <translation>Angehaltene Titeldarstellung fortsetzen</translation>
    </message>
    <message>
        <source>제목 프리셋을 번호로 고른다</source>
        <translation>Titelvoreinstellung nach Nummer wählen</translation>
    </message>
    <message>
        <source>프리셋 번호 (0부터)</source>
        <translation>Nummer der Voreinstellung (ab 0)</translation>
    </message>
    <message>
        <source>제목 요소의 색을 바꾼다</source>
        <translation>Farbe eines Titelelements ändern</translation>
    </message>
    <message>
        <source>색: #RRGGBB 또는 #AARRGGBB</source>
        <translation>Farbe: #RRGGBB oder #AARRGGBB</translation>
    </message>
    <message>
        <source>카운트다운 시간을 정한다</source>
        <translation>Countdown-Zeit festlegen</translation>
    </message>
    <message>
        <source>시간 (hh:mm:ss)</source>
        <translation>Zeit (hh:mm:ss)</translation>
    </message>
    <message>
        <source>제목의 그림을 바꾼다</source>
        <translation>Bild eines Titels ändern</translation>
    </message>
    <message>
        <source>그림 파일 경로 또는 주소</source>
        <translation>Pfad oder Adresse der Bilddatei</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켜거나 끈다</source>
        <translation>Bild eines Titels ein-/ausblenden</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 끈다</source>
        <translation>Bild eines Titels ausblenden</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켠다</source>
        <translation>Bild eines Titels einblenden</translation>
    </message>
    <message>
        <source>제목의 글을 바꾼다</source>
        <translation>Text eines Titels ändern</translation>
    </message>
    <message>
        <source>새 글</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>제목 글자의 색을 바꾼다</source>
        <translation>Textfarbe eines Titels ändern</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켜거나 끈다</source>
        <translation>Text eines Titels ein-/ausblenden</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 끈다</source>
        <translation>Text eines Titels ausblenden</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켠다</source>
        <translation>Text eines Titels einblenden</translation>
    </message>
    <message>
        <source>제목 자막 흐름의 속도를 정한다</source>
        <translation>Laufgeschwindigkeit eines Titel-Tickers festlegen</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>카운트다운을 시작한다</source>
        <translation>Countdown starten</translation>
    </message>
    <message>
        <source>카운트다운을 멈추고 처음으로 돌린다</source>
        <translation>Countdown stoppen und zurücksetzen</translation>
    </message>
    <message>
        <source>카운트다운을 잠시 멈추거나 이어간다</source>
        <translation>Countdown anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>제목의 애니메이션을 시작한다</source>
        <translation>Titelanimation starten</translation>
    </message>
    <message>
        <source>애니메이션 이름 (TransitionIn, TransitionOut …)</source>
        <translation>Animationsname (TransitionIn, TransitionOut …)</translation>
    </message>
    <message>
        <source>입력을 송출로 바로 올린다</source>
        <translation>Eingang direkt ins Programm bringen</translation>
    </message>
    <message>
        <source>새 입력을 더한다</source>
        <translation>Neuen Eingang hinzufügen</translation>
    </message>
    <message>
        <source>종류와 경로를 | 로: Video|C:\clip.mp4</source>
        <translation>Typ und Pfad durch | getrennt: Video|C:\clip.mp4</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 끈다</source>
        <translation>Automatisches Anhalten beim Verlassen des Programms ausschalten</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 켠다</source>
        <translation>Automatisches Anhalten beim Verlassen des Programms einschalten</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켜거나 끈다</source>
        <translation>Automatische Wiedergabe ab dem ersten Listeneintrag ein-/ausschalten</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 끈다</source>
        <translation>Automatische Wiedergabe ab dem ersten Listeneintrag ausschalten</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켠다</source>
        <translation>Automatische Wiedergabe ab dem ersten Listeneintrag einschalten</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켜거나 끈다</source>
        <translation>Automatische Wiedergabe des nächsten Listeneintrags ein-/ausschalten</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 끈다</source>
        <translation>Automatische Wiedergabe des nächsten Listeneintrags ausschalten</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켠다</source>
        <translation>Automatische Wiedergabe des nächsten Listeneintrags einschalten</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 끈다</source>
        <translation>Automatische Wiedergabe beim Wechsel ins Programm ausschalten</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 켠다</source>
        <translation>Automatische Wiedergabe beim Wechsel ins Programm einschalten</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 끈다</source>
        <translation>Wiedergabe von Anfang an beim Wechsel ins Programm ausschalten</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 켠다</source>
        <translation>Wiedergabe von Anfang an beim Wechsel ins Programm einschalten</translation>
    </message>
    <message>
        <source>입력의 색을 자동으로 맞춘다</source>
        <translation>Farbe des Eingangs automatisch anpassen</translation>
    </message>
    <message>
        <source>입력의 색 보정을 처음으로 돌린다</source>
        <translation>Farbkorrektur des Eingangs zurücksetzen</translation>
    </message>
    <message>
        <source>입력을 가리키는 가상 입력을 만든다</source>
        <translation>Virtuellen Eingang für den Eingang erstellen</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 끈다</source>
        <translation>Deinterlacing des Eingangs ausschalten</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 켠다</source>
        <translation>Deinterlacing des Eingangs einschalten</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켜거나 끈다</source>
        <translation>Eingangseffekt 1 ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 끈다</source>
        <translation>Eingangseffekt 1 ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켠다</source>
        <translation>Eingangseffekt 1 einschalten</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켜거나 끈다</source>
        <translation>Eingangseffekt 2 ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 끈다</source>
        <translation>Eingangseffekt 2 ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켠다</source>
        <translation>Eingangseffekt 2 einschalten</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켜거나 끈다</source>
        <translation>Eingangseffekt 3 ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 끈다</source>
        <translation>Eingangseffekt 3 ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켠다</source>
        <translation>Eingangseffekt 3 einschalten</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켜거나 끈다</source>
        <translation>Eingangseffekt 4 ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 끈다</source>
        <translation>Eingangseffekt 4 ausschalten</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켠다</source>
        <translation>Eingangseffekt 4 einschalten</translation>
    </message>
    <message>
        <source>입력의 GO 동작을 실행한다</source>
        <translation>GO-Aktion des Eingangs ausführen</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 숨긴다</source>
        <translation>Eingangsvorschau-Fenster ausblenden</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 연다</source>
        <translation>Eingangsvorschau-Fenster öffnen</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 열거나 숨긴다</source>
        <translation>Eingangsvorschau-Fenster öffnen oder ausblenden</translation>
    </message>
    <message>
        <source>입력의 레이어를 끈다</source>
        <translation>Ebene des Eingangs ausschalten</translation>
    </message>
    <message>
        <source>레이어 번호 1-10</source>
        <translation>Ebenennummer 1-10</translation>
    </message>
    <message>
        <source>입력의 레이어를 켠다</source>
        <translation>Ebene des Eingangs einschalten</translation>
    </message>
    <message>
        <source>입력의 레이어를 켜거나 끈다</source>
        <translation>Ebene des Eingangs ein-/ausschalten</translation>
    </message>
    <message>
        <source>목록 입력에 파일을 더한다</source>
        <translation>Datei zu einem Listeneingang hinzufügen</translation>
    </message>
    <message>
        <source>파일 경로</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <source>목록 입력의 항목을 파일로 내보낸다</source>
        <translation>Einträge eines Listeneingangs in eine Datei exportieren</translation>
    </message>
    <message>
        <source>저장할 파일 이름</source>
        <translation>Name der zu speichernden Datei</translation>
    </message>
    <message>
        <source>목록 항목을 끈다</source>
        <translation>Listeneintrag deaktivieren</translation>
    </message>
    <message>
        <source>항목 번호 (1부터)</source>
        <translation>Eintragsnummer (ab 1)</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 끈다</source>
        <translation>Markierten Listeneintrag deaktivieren</translation>
    </message>
    <message>
        <source>목록 항목을 켠다</source>
        <translation>Listeneintrag aktivieren</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켠다</source>
        <translation>Markierten Listeneintrag aktivieren</translation>
    </message>
    <message>
        <source>목록 항목을 강조한다</source>
        <translation>Listeneintrag markieren</translation>
    </message>
    <message>
        <source>다음 목록 항목을 강조한다</source>
        <translation>Nächsten Listeneintrag markieren</translation>
    </message>
    <message>
        <source>이전 목록 항목을 강조한다</source>
        <translation>Vorherigen Listeneintrag markieren</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 고른다</source>
        <translation>Markierten Listeneintrag wählen</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켜거나 끈다</source>
        <translation>Markierten Listeneintrag aktivieren/deaktivieren</translation>
    </message>
    <message>
        <source>목록을 끝까지 재생한 뒤 멈춘다</source>
        <translation>Nach dem Abspielen der Liste bis zum Ende anhalten</translation>
    </message>
    <message>
        <source>목록에서 항목을 지운다</source>
        <translation>Eintrag aus der Liste entfernen</translation>
    </message>
    <message>
        <source>목록의 모든 항목을 지운다</source>
        <translation>Alle Einträge der Liste entfernen</translation>
    </message>
    <message>
        <source>목록 편집 창을 열거나 닫는다</source>
        <translation>Listeneditor öffnen oder schließen</translation>
    </message>
    <message>
        <source>목록의 순서를 섞는다</source>
        <translation>Liste mischen</translation>
    </message>
    <message>
        <source>라이브 입력을 멈추거나 이어서 재생한다</source>
        <translation>Live-Eingang anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>반복 재생을 켜거나 끈다</source>
        <translation>Wiederholung ein-/ausschalten</translation>
    </message>
    <message>
        <source>반복 재생을 끈다</source>
        <translation>Wiederholung ausschalten</translation>
    </message>
    <message>
        <source>반복 재생을 켠다</source>
        <translation>Wiederholung einschalten</translation>
    </message>
    <message>
        <source>지금 위치를 시작 지점으로 표시한다</source>
        <translation>Aktuelle Position als Startpunkt markieren</translation>
    </message>
    <message>
        <source>지금 위치를 끝 지점으로 표시한다</source>
        <translation>Aktuelle Position als Endpunkt markieren</translation>
    </message>
    <message>
        <source>시작·끝 지점을 지운다</source>
        <translation>Start- und Endpunkt löschen</translation>
    </message>
    <message>
        <source>시작 지점을 지운다</source>
        <translation>Startpunkt löschen</translation>
    </message>
    <message>
        <source>끝 지점을 지운다</source>
        <translation>Endpunkt löschen</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 끈다</source>
        <translation>Horizontale Spiegelung des Eingangs ausschalten</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 켠다</source>
        <translation>Horizontale Spiegelung des Eingangs einschalten</translation>
    </message>
    <message>
        <source>입력을 다른 자리로 옮긴다</source>
        <translation>Eingang an eine andere Stelle verschieben</translation>
    </message>
    <message>
        <source>새 자리 번호 (1부터)</source>
        <translation>Neue Positionsnummer (ab 1)</translation>
    </message>
    <message>
        <source>입력의 레이어 순서를 바꾼다</source>
        <translation>Ebenenreihenfolge des Eingangs ändern</translation>
    </message>
    <message>
        <source>옮길 레이어와 새 자리를 쉼표로: 1,3</source>
        <translation>Zu verschiebende Ebene und neue Position durch Komma getrennt: 1,3</translation>
    </message>
    <message>
        <source>목록의 다음 항목으로 넘어간다</source>
        <translation>Zum nächsten Listeneintrag wechseln</translation>
    </message>
    <message>
        <source>사진 입력의 다음 사진으로 넘어간다</source>
        <translation>Zum nächsten Foto eines Foto-Eingangs wechseln</translation>
    </message>
    <message>
        <source>재생을 멈춘다</source>
        <translation>Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>재생한다</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>재생하거나 멈춘다</source>
        <translation>Abspielen oder anhalten</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올린다</source>
        <translation>Eingang in die Vorschau legen</translation>
    </message>
    <message>
        <source>다음 입력을 미리보기에 올린다</source>
        <translation>Nächsten Eingang in die Vorschau legen</translation>
    </message>
    <message>
        <source>이전 입력을 미리보기에 올린다</source>
        <translation>Vorherigen Eingang in die Vorschau legen</translation>
    </message>
    <message>
        <source>목록의 이전 항목으로 돌아간다</source>
        <translation>Zum vorherigen Listeneintrag zurückkehren</translation>
    </message>
    <message>
        <source>사진 입력의 이전 사진으로 돌아간다</source>
        <translation>Zum vorherigen Foto eines Foto-Eingangs zurückkehren</translation>
    </message>
    <message>
        <source>입력을 지운다</source>
        <translation>Eingang löschen</translation>
    </message>
    <message>
        <source>입력의 위치·잘라내기·효과를 처음으로 돌린다</source>
        <translation>Position, Zuschnitt und Effekte des Eingangs zurücksetzen</translation>
    </message>
    <message>
        <source>처음부터 다시 재생한다</source>
        <translation>Wiedergabe von vorn beginnen</translation>
    </message>
    <message>
        <source>영상 지연 입력의 버퍼를 파일로 저장한다</source>
        <translation>Puffer eines Videoverzögerungs-Eingangs in eine Datei speichern</translation>
    </message>
    <message>
        <source>입력 분류 탭을 고른다</source>
        <translation>Eingangskategorie-Reiter wählen</translation>
    </message>
    <message>
        <source>분류 번호 또는 이름</source>
        <translation>Kategorienummer oder -name</translation>
    </message>
    <message>
        <source>목록이나 사진 입력의 항목을 번호로 고른다</source>
        <translation>Eintrag eines Listen- oder Foto-Eingangs nach Nummer wählen</translation>
    </message>
    <message>
        <source>입력의 불투명도를 정한다</source>
        <translation>Deckkraft des Eingangs festlegen</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>색 보정 게인의 B 값을 정한다</source>
        <translation>Gain-B-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>0에서 2</source>
        <translation>0 bis 2</translation>
    </message>
    <message>
        <source>색 보정 게인의 G 값을 정한다</source>
        <translation>Gain-G-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 게인의 R 값을 정한다</source>
        <translation>Gain-R-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 게인의 RGB 값을 정한다</source>
        <translation>Gain-RGB-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 게인의 Y 값을 정한다</source>
        <translation>Gain-Y-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 감마의 B 값을 정한다</source>
        <translation>Gamma-B-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>-1에서 1</source>
        <translation>-1 bis 1</translation>
    </message>
    <message>
        <source>색 보정 감마의 G 값을 정한다</source>
        <translation>Gamma-G-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 감마의 R 값을 정한다</source>
        <translation>Gamma-R-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 감마의 RGB 값을 정한다</source>
        <translation>Gamma-RGB-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 감마의 Y 값을 정한다</source>
        <translation>Gamma-Y-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 색조를 정한다</source>
        <translation>Farbton der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>-180에서 180</source>
        <translation>-180 bis 180</translation>
    </message>
    <message>
        <source>색 보정 리프트의 B 값을 정한다</source>
        <translation>Lift-B-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 리프트의 G 값을 정한다</source>
        <translation>Lift-G-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 리프트의 R 값을 정한다</source>
        <translation>Lift-R-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 리프트의 RGB 값을 정한다</source>
        <translation>Lift-RGB-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 리프트의 Y 값을 정한다</source>
        <translation>Lift-Y-Wert der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>색 보정 채도를 정한다</source>
        <translation>Sättigung der Farbkorrektur festlegen</translation>
    </message>
    <message>
        <source>입력의 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt des Eingangs auf einmal festlegen</translation>
    </message>
    <message>
        <source>X1,Y1,X2,Y2 (0-1)</source>
        <translation>X1,Y1,X2,Y2 (0-1)</translation>
    </message>
    <message>
        <source>입력의 X1 잘라내기를 정한다</source>
        <translation>X1-Zuschnitt des Eingangs festlegen</translation>
    </message>
    <message>
        <source>0-1</source>
        <translation>0-1</translation>
    </message>
    <message>
        <source>입력의 X2 잘라내기를 정한다</source>
        <translation>X2-Zuschnitt des Eingangs festlegen</translation>
    </message>
    <message>
        <source>입력의 Y1 잘라내기를 정한다</source>
        <translation>Y1-Zuschnitt des Eingangs festlegen</translation>
    </message>
    <message>
        <source>입력의 Y2 잘라내기를 정한다</source>
        <translation>Y2-Zuschnitt des Eingangs festlegen</translation>
    </message>
    <message>
        <source>동적 입력 1을 정한다</source>
        <translation>Dynamischen Eingang 1 festlegen</translation>
    </message>
    <message>
        <source>동적 입력 2을 정한다</source>
        <translation>Dynamischen Eingang 2 festlegen</translation>
    </message>
    <message>
        <source>동적 입력 3을 정한다</source>
        <translation>Dynamischen Eingang 3 festlegen</translation>
    </message>
    <message>
        <source>동적 입력 4을 정한다</source>
        <translation>Dynamischen Eingang 4 festlegen</translation>
    </message>
    <message>
        <source>입력 효과 1의 세기를 정한다</source>
        <translation>Stärke von Eingangseffekt 1 festlegen</translation>
    </message>
    <message>
        <source>세기 0-1</source>
        <translation>Stärke 0-1</translation>
    </message>
    <message>
        <source>입력 효과 2의 세기를 정한다</source>
        <translation>Stärke von Eingangseffekt 2 festlegen</translation>
    </message>
    <message>
        <source>입력 효과 3의 세기를 정한다</source>
        <translation>Stärke von Eingangseffekt 3 festlegen</translation>
    </message>
    <message>
        <source>입력 효과 4의 세기를 정한다</source>
        <translation>Stärke von Eingangseffekt 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 프레임 지연을 정한다</source>
        <translation>Bildverzögerung des Eingangs festlegen</translation>
    </message>
    <message>
        <source>지연 프레임 수</source>
        <translation>Anzahl Verzögerungsbilder</translation>
    </message>
    <message>
        <source>입력의 이름을 바꾼다</source>
        <translation>Eingang umbenennen</translation>
    </message>
    <message>
        <source>새 이름</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>그래픽 입력의 모양을 정한다</source>
        <translation>Aussehen eines Grafik-Eingangs festlegen</translation>
    </message>
    <message>
        <source>그래픽 이름</source>
        <translation>Grafikname</translation>
    </message>
    <message>
        <source>그래픽 입력의 색 구성을 정한다</source>
        <translation>Farbschema eines Grafik-Eingangs festlegen</translation>
    </message>
    <message>
        <source>색 구성 이름</source>
        <translation>Name des Farbschemas</translation>
    </message>
    <message>
        <source>그래픽 입력의 색을 정한다</source>
        <translation>Farbe eines Grafik-Eingangs festlegen</translation>
    </message>
    <message>
        <source>색: #RRGGBB</source>
        <translation>Farbe: #RRGGBB</translation>
    </message>
    <message>
        <source>입력의 레이어에 다른 입력을 넣는다</source>
        <translation>Anderen Eingang in eine Ebene des Eingangs legen</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera</source>
        <translation>Ebenennummer und Eingang durch Komma getrennt: 1,Camera</translation>
    </message>
    <message>
        <source>입력의 레이어 10 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 10 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 10 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 10 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 10 높이를 정한다</source>
        <translation>Höhe von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>화면 높이에 대한 비율 (1이 전체)</source>
        <translation>Anteil der Bildhöhe (1 = ganz)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>-2에서 2</source>
        <translation>-2 bis 2</translation>
    </message>
    <message>
        <source>입력의 레이어 10 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 10 auf einmal festlegen</translation>
    </message>
    <message>
        <source>X,Y,너비,높이 (화소)</source>
        <translation>X,Y,Breite,Höhe (Pixel)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 너비를 정한다</source>
        <translation>Breite von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>화면 너비에 대한 비율 (1이 전체)</source>
        <translation>Anteil der Bildbreite (1 = ganz)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>화소 단위 X 좌표</source>
        <translation>X-Koordinate in Pixeln</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>화소 단위 Y 좌표</source>
        <translation>Y-Koordinate in Pixeln</translation>
    </message>
    <message>
        <source>입력의 레이어 10 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 10 festlegen</translation>
    </message>
    <message>
        <source>0-5 (1이 원래 크기)</source>
        <translation>0-5 (1 = Originalgröße)</translation>
    </message>
    <message>
        <source>입력의 레이어 1 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 1 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 높이를 정한다</source>
        <translation>Höhe von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 1 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 너비를 정한다</source>
        <translation>Breite von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 1 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 1 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 2 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 높이를 정한다</source>
        <translation>Höhe von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 2 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 너비를 정한다</source>
        <translation>Breite von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 2 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 2 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 3 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 높이를 정한다</source>
        <translation>Höhe von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 3 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 너비를 정한다</source>
        <translation>Breite von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 3 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 3 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 4 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 높이를 정한다</source>
        <translation>Höhe von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 4 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 너비를 정한다</source>
        <translation>Breite von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 4 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 4 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 5 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 높이를 정한다</source>
        <translation>Höhe von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 5 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 너비를 정한다</source>
        <translation>Breite von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 5 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 5 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 6 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 높이를 정한다</source>
        <translation>Höhe von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 6 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 너비를 정한다</source>
        <translation>Breite von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 6 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 6 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 7 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 높이를 정한다</source>
        <translation>Höhe von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 7 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 너비를 정한다</source>
        <translation>Breite von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 7 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 7 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 8 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 높이를 정한다</source>
        <translation>Höhe von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 8 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 너비를 정한다</source>
        <translation>Breite von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 8 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 8 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt von Ebene 9 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 높이를 정한다</source>
        <translation>Höhe von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 가로 위치를 정한다</source>
        <translation>Horizontale Position von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 세로 위치를 정한다</source>
        <translation>Vertikale Position von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe von Ebene 9 auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 너비를 정한다</source>
        <translation>Breite von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 위치를 정한다</source>
        <translation>Linke Position von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 위치를 정한다</source>
        <translation>Obere Position von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어 9 확대 배율을 정한다</source>
        <translation>Zoom von Ebene 9 festlegen</translation>
    </message>
    <message>
        <source>입력의 레이어를 움직이며 바꾼다</source>
        <translation>Ebene des Eingangs mit Bewegung wechseln</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera,D</source>
        <translation>Ebenennummer und Eingang durch Komma getrennt: 1,Camera,D</translation>
    </message>
    <message>
        <source>동적 레이어에 입력을 넣는다</source>
        <translation>Eingang in die dynamische Ebene legen</translation>
    </message>
    <message>
        <source>넣을 입력</source>
        <translation>Einzusetzender Eingang</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 잘라내기를 한 번에 정한다</source>
        <translation>Zuschnitt der dynamischen Ebene auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 잘라내기를 정한다</source>
        <translation>Linken Zuschnitt der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 오른쪽 잘라내기를 정한다</source>
        <translation>Rechten Zuschnitt der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 잘라내기를 정한다</source>
        <translation>Oberen Zuschnitt der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 아래쪽 잘라내기를 정한다</source>
        <translation>Unteren Zuschnitt der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 높이를 정한다</source>
        <translation>Höhe der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 가로 위치를 정한다</source>
        <translation>Horizontale Position der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 세로 위치를 정한다</source>
        <translation>Vertikale Position der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위치와 크기를 한 번에 정한다</source>
        <translation>Position und Größe der dynamischen Ebene auf einmal festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 너비를 정한다</source>
        <translation>Breite der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 위치를 정한다</source>
        <translation>Linke Position der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 위치를 정한다</source>
        <translation>Obere Position der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 확대 배율을 정한다</source>
        <translation>Zoom der dynamischen Ebene festlegen</translation>
    </message>
    <message>
        <source>입력의 가로 위치를 정한다</source>
        <translation>Horizontale Position des Eingangs festlegen</translation>
    </message>
    <message>
        <source>입력의 세로 위치를 정한다</source>
        <translation>Vertikale Position des Eingangs festlegen</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과를 정한다</source>
        <translation>Übergangseffekt eines Foto-Eingangs festlegen</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Effektname</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과 시간을 정한다</source>
        <translation>Übergangsdauer eines Foto-Eingangs festlegen</translation>
    </message>
    <message>
        <source>사진 입력이 다음 사진으로 넘어가는 간격을 정한다</source>
        <translation>Intervall bis zum nächsten Foto eines Foto-Eingangs festlegen</translation>
    </message>
    <message>
        <source>간격 (초)</source>
        <translation>Intervall (s)</translation>
    </message>
    <message>
        <source>재생 위치를 옮긴다</source>
        <translation>Wiedergabeposition verschieben</translation>
    </message>
    <message>
        <source>위치 (밀리초)</source>
        <translation>Position (ms)</translation>
    </message>
    <message>
        <source>재생 속도를 정한다</source>
        <translation>Wiedergabegeschwindigkeit festlegen</translation>
    </message>
    <message>
        <source>배속 (1이 보통)</source>
        <translation>Geschwindigkeitsfaktor (1 = normal)</translation>
    </message>
    <message>
        <source>느린 재생 속도를 정한다</source>
        <translation>Zeitlupengeschwindigkeit festlegen</translation>
    </message>
    <message>
        <source>배속 0.1-1</source>
        <translation>Geschwindigkeitsfaktor 0,1-1</translation>
    </message>
    <message>
        <source>입력의 확대 배율을 정한다</source>
        <translation>Zoom des Eingangs festlegen</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 끈다</source>
        <translation>Schärfung des Eingangs ausschalten</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 켠다</source>
        <translation>Schärfung des Eingangs einschalten</translation>
    </message>
    <message>
        <source>입력의 두 레이어를 움직이며 맞바꾼다</source>
        <translation>Zwei Ebenen des Eingangs mit Bewegung tauschen</translation>
    </message>
    <message>
        <source>맞바꿀 레이어 번호를 쉼표로: 1,2,D</source>
        <translation>Zu tauschende Ebenennummern durch Komma getrennt: 1,2,D</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 소리를 정한다</source>
        <translation>Ton für den Videoanruf festlegen</translation>
    </message>
    <message>
        <source>소리 원본 (Master, BusA …)</source>
        <translation>Tonquelle (Master, BusA …)</translation>
    </message>
    <message>
        <source>영상 통화에 연결한다</source>
        <translation>Videoanruf verbinden</translation>
    </message>
    <message>
        <source>영상 통화에 다시 연결한다</source>
        <translation>Videoanruf erneut verbinden</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 화면을 정한다</source>
        <translation>Bild für den Videoanruf festlegen</translation>
    </message>
    <message>
        <source>화면 원본 (Output, Preview …)</source>
        <translation>Bildquelle (Output, Preview …)</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작한다</source>
        <translation>Aufnahme eines Videoverzögerungs-Eingangs starten</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작하거나 멈춘다</source>
        <translation>Aufnahme eines Videoverzögerungs-Eingangs starten oder stoppen</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 멈춘다</source>
        <translation>Aufnahme eines Videoverzögerungs-Eingangs stoppen</translation>
    </message>
    <message>
        <source>입력의 재생이 끝날 때까지 기다린다</source>
        <translation>Warten, bis der Eingang zu Ende gespielt hat</translation>
    </message>
    <message>
        <source>화상 회의에 들어간다</source>
        <translation>Videokonferenz beitreten</translation>
    </message>
    <message>
        <source>회의 번호와 암호를 쉼표로</source>
        <translation>Meeting-Nummer und Passwort durch Komma getrennt</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 끈다</source>
        <translation>Mich in der Videokonferenz stumm schalten</translation>
    </message>
    <message>
        <source>화상 회의 참가자를 이름으로 고른다</source>
        <translation>Konferenzteilnehmer nach Namen wählen</translation>
    </message>
    <message>
        <source>참가자 이름</source>
        <translation>Teilnehmername</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 켠다</source>
        <translation>Meine Stummschaltung in der Videokonferenz aufheben</translation>
    </message>
    <message>
        <source>멀티뷰 레이어의 순서를 바꾼다</source>
        <translation>Reihenfolge der Multiview-Ebenen ändern</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켜거나 끈다</source>
        <translation>Multiview-Ebene des Eingangs ein-/ausschalten</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 끈다</source>
        <translation>Multiview-Ebene des Eingangs ausschalten</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켠다</source>
        <translation>Multiview-Ebene des Eingangs einschalten</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 1 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올린다</source>
        <translation>Eingang auf Overlay 1 einblenden</translation>
    </message>
    <message>
        <source>오버레이 1에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 1 einblenden</translation>
    </message>
    <message>
        <source>오버레이 1을 전환 없이 끈다</source>
        <translation>Overlay 1 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 1에서 입력을 내린다</source>
        <translation>Eingang von Overlay 1 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 1 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 2 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올린다</source>
        <translation>Eingang auf Overlay 2 einblenden</translation>
    </message>
    <message>
        <source>오버레이 2에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 2 einblenden</translation>
    </message>
    <message>
        <source>오버레이 2을 전환 없이 끈다</source>
        <translation>Overlay 2 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 2에서 입력을 내린다</source>
        <translation>Eingang von Overlay 2 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 2 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 3 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올린다</source>
        <translation>Eingang auf Overlay 3 einblenden</translation>
    </message>
    <message>
        <source>오버레이 3에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 3 einblenden</translation>
    </message>
    <message>
        <source>오버레이 3을 전환 없이 끈다</source>
        <translation>Overlay 3 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 3에서 입력을 내린다</source>
        <translation>Eingang von Overlay 3 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 3 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 4 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올린다</source>
        <translation>Eingang auf Overlay 4 einblenden</translation>
    </message>
    <message>
        <source>오버레이 4에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 4 einblenden</translation>
    </message>
    <message>
        <source>오버레이 4을 전환 없이 끈다</source>
        <translation>Overlay 4 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 4에서 입력을 내린다</source>
        <translation>Eingang von Overlay 4 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 4 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 5 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올린다</source>
        <translation>Eingang auf Overlay 5 einblenden</translation>
    </message>
    <message>
        <source>오버레이 5에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 5 einblenden</translation>
    </message>
    <message>
        <source>오버레이 5을 전환 없이 끈다</source>
        <translation>Overlay 5 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 5에서 입력을 내린다</source>
        <translation>Eingang von Overlay 5 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 5 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 6 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올린다</source>
        <translation>Eingang auf Overlay 6 einblenden</translation>
    </message>
    <message>
        <source>오버레이 6에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 6 einblenden</translation>
    </message>
    <message>
        <source>오버레이 6을 전환 없이 끈다</source>
        <translation>Overlay 6 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 6에서 입력을 내린다</source>
        <translation>Eingang von Overlay 6 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 6 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 7 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올린다</source>
        <translation>Eingang auf Overlay 7 einblenden</translation>
    </message>
    <message>
        <source>오버레이 7에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 7 einblenden</translation>
    </message>
    <message>
        <source>오버레이 7을 전환 없이 끈다</source>
        <translation>Overlay 7 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 7에서 입력을 내린다</source>
        <translation>Eingang von Overlay 7 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 7 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올리거나 내린다</source>
        <translation>Eingang auf Overlay 8 ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올린다</source>
        <translation>Eingang auf Overlay 8 einblenden</translation>
    </message>
    <message>
        <source>오버레이 8에 마지막 입력을 다시 올린다</source>
        <translation>Letzten Eingang erneut auf Overlay 8 einblenden</translation>
    </message>
    <message>
        <source>오버레이 8을 전환 없이 끈다</source>
        <translation>Overlay 8 ohne Übergang ausschalten</translation>
    </message>
    <message>
        <source>오버레이 8에서 입력을 내린다</source>
        <translation>Eingang von Overlay 8 ausblenden</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 전체 화면으로 키운다</source>
        <translation>Eingang von Overlay 8 auf Vollbild vergrößern</translation>
    </message>
    <message>
        <source>모든 오버레이를 끈다</source>
        <translation>Alle Overlays ausschalten</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 1 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 2 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 3 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 4 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 5 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 6 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 7 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Eingang von Overlay 8 in der Vorschau ein-/ausblenden</translation>
    </message>
    <message>
        <source>멀티뷰 레이어에 입력을 넣는다</source>
        <translation>Eingang in eine Multiview-Ebene legen</translation>
    </message>
    <message>
        <source>재생 목록의 다음 항목으로 넘어간다</source>
        <translation>Zum nächsten Eintrag der Playlist wechseln</translation>
    </message>
    <message>
        <source>재생 목록의 이전 항목으로 돌아간다</source>
        <translation>Zum vorherigen Eintrag der Playlist zurückkehren</translation>
    </message>
    <message>
        <source>재생 목록을 고른다</source>
        <translation>Playlist wählen</translation>
    </message>
    <message>
        <source>재생 목록 이름</source>
        <translation>Name der Playlist</translation>
    </message>
    <message>
        <source>재생 목록을 시작한다</source>
        <translation>Playlist starten</translation>
    </message>
    <message>
        <source>재생 목록을 멈춘다</source>
        <translation>Playlist stoppen</translation>
    </message>
    <message>
        <source>스크립트를 실행한다</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>스크립트 이름</source>
        <translation>Skriptname</translation>
    </message>
    <message>
        <source>주어진 스크립트 코드를 실행한다</source>
        <translation>Angegebenen Skriptcode ausführen</translation>
    </message>
    <message>
        <source>실행할 코드</source>
        <translation>Auszuführender Code</translation>
    </message>
    <message>
        <source>스크립트를 멈춘다</source>
        <translation>Skript stoppen</translation>
    </message>
    <message>
        <source>모든 스크립트를 멈춘다</source>
        <translation>Alle Skripte stoppen</translation>
    </message>
    <message>
        <source>코드로 실행한 스크립트를 멈춘다</source>
        <translation>Aus Code gestartete Skripte stoppen</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 1 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 2 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 3 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 4 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 5 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 6 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 7 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 8 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 9 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 10 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 11 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 12 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 13 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 14 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 15 umschalten</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Replay-Kanal A auf Kamera 16 umschalten</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Text an die Beschreibung des letzten Ereignisses anhängen</translation>
    </message>
    <message>
        <source>리플레이 채널: A, B 또는 생략 (선택된 채널)</source>
        <translation>Replay-Kanal: A, B oder leer (gewählter Kanal)</translation>
    </message>
    <message>
        <source>붙일 글</source>
        <translation>Anzuhängender Text</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Text an eine Kamerabeschreibung des letzten Ereignisses anhängen</translation>
    </message>
    <message>
        <source>카메라 번호와 글을 쉼표로</source>
        <translation>Kameranummer und Text durch Komma getrennt</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Text an die Beschreibung des gewählten Ereignisses anhängen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Text an eine Kamerabeschreibung des gewählten Ereignisses anhängen</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 1 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 2 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 3 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 4 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 5 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 6 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 7 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 8 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 9 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 10 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 11 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 12 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 13 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 14 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 15 umschalten</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Replay-Kanal B auf Kamera 16 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 1 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 2 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 3 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 4 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 5 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 6 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 7 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 8 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 9 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 10 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 11 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 12 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 13 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 14 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 15 umschalten</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Gewählten Replay-Kanal auf Kamera 16 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 1 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 2 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 3 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 4 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 5 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 6 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 7 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 8 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 9 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 10 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 11 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 12 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 13 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 14 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 15 umschalten</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Replay-Kanal C auf Kamera 16 umschalten</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 바꾼다</source>
        <translation>Wiedergaberichtung des Replays umkehren</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 조금씩 바꾼다</source>
        <translation>Replay-Geschwindigkeit schrittweise ändern</translation>
    </message>
    <message>
        <source>바꿀 양 (-1에서 1)</source>
        <translation>Änderungsbetrag (-1 bis 1)</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록에 복사한다</source>
        <translation>Letztes Ereignis in eine andere Liste kopieren</translation>
    </message>
    <message>
        <source>대상 목록 번호</source>
        <translation>Nummer der Zielliste</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록에 복사한다</source>
        <translation>Gewähltes Ereignis in eine andere Liste kopieren</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 1 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 2 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 3 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 4 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 5 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 6 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 7 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 8 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 9 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 10 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 11 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 12 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 13 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 14 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 15 umschalten</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Replay-Kanal D auf Kamera 16 umschalten</translation>
    </message>
    <message>
        <source>마지막 이벤트를 지운다</source>
        <translation>Letztes Ereignis löschen</translation>
    </message>
    <message>
        <source>선택된 이벤트를 지운다</source>
        <translation>Gewähltes Ereignis löschen</translation>
    </message>
    <message>
        <source>마지막 이벤트를 복제한다</source>
        <translation>Letztes Ereignis duplizieren</translation>
    </message>
    <message>
        <source>선택된 이벤트를 복제한다</source>
        <translation>Gewähltes Ereignis duplizieren</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 파일로 내보낸다</source>
        <translation>Alle Ereignisse der Liste in Dateien exportieren</translation>
    </message>
    <message>
        <source>마지막 이벤트를 파일로 내보낸다</source>
        <translation>Letztes Ereignis in eine Datei exportieren</translation>
    </message>
    <message>
        <source>선택된 이벤트를 파일로 내보낸다</source>
        <translation>Gewähltes Ereignis in eine Datei exportieren</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 뒤로 돌린다</source>
        <translation>Replay schnell zurückspulen</translation>
    </message>
    <message>
        <source>배속</source>
        <translation>Geschwindigkeitsfaktor</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 앞으로 돌린다</source>
        <translation>Replay schnell vorspulen</translation>
    </message>
    <message>
        <source>리플레이를 프레임 단위로 건너뛴다</source>
        <translation>Replay bildweise springen</translation>
    </message>
    <message>
        <source>건너뛸 프레임 수 (음수면 뒤로)</source>
        <translation>Anzahl Bilder (negativ: rückwärts)</translation>
    </message>
    <message>
        <source>가속하며 빠르게 프레임을 건너뛴다</source>
        <translation>Bilder mit schneller Beschleunigung springen</translation>
    </message>
    <message>
        <source>가속하며 보통으로 프레임을 건너뛴다</source>
        <translation>Bilder mit normaler Beschleunigung springen</translation>
    </message>
    <message>
        <source>가속하며 느리게 프레임을 건너뛴다</source>
        <translation>Bilder mit langsamer Beschleunigung springen</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 끈다</source>
        <translation>Schnelles Bildspringen ausschalten</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 켠다</source>
        <translation>Schnelles Bildspringen einschalten</translation>
    </message>
    <message>
        <source>리플레이를 지금 녹화 중인 자리로 옮긴다</source>
        <translation>Replay an die aktuelle Aufnahmestelle setzen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점으로 옮긴다</source>
        <translation>Zum Startpunkt des gewählten Ereignisses springen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점으로 옮긴다</source>
        <translation>Zum Endpunkt des gewählten Ereignisses springen</translation>
    </message>
    <message>
        <source>마지막 이벤트에서 카메라를 뺀다</source>
        <translation>Kamera aus dem letzten Ereignis entfernen</translation>
    </message>
    <message>
        <source>카메라 번호</source>
        <translation>Kameranummer</translation>
    </message>
    <message>
        <source>마지막 이벤트에 카메라를 넣는다</source>
        <translation>Kamera zum letzten Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>마지막 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Letztes Ereignis nur eine Kamera nutzen lassen</translation>
    </message>
    <message>
        <source>리플레이를 라이브 자리로 옮긴다</source>
        <translation>Replay auf Live setzen</translation>
    </message>
    <message>
        <source>리플레이를 라이브와 녹화본 사이에서 바꾼다</source>
        <translation>Replay zwischen Live und Aufzeichnung umschalten</translation>
    </message>
    <message>
        <source>표시 중인 시작 지점을 취소한다</source>
        <translation>Gesetzten Startpunkt verwerfen</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Aktuelle Stelle als Startpunkt des Ereignisses markieren</translation>
    </message>
    <message>
        <source>라이브 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Live-Stelle als Startpunkt des Ereignisses markieren</translation>
    </message>
    <message>
        <source>지금 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Zeitspanne vor der aktuellen Stelle als Ereignis markieren</translation>
    </message>
    <message>
        <source>이벤트 길이 (초)</source>
        <translation>Ereignislänge (s)</translation>
    </message>
    <message>
        <source>라이브 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Zeitspanne vor der Live-Stelle als Ereignis markieren</translation>
    </message>
    <message>
        <source>라이브 자리부터 앞으로의 시간만큼을 이벤트로 표시한다</source>
        <translation>Zeitspanne ab der Live-Stelle als Ereignis markieren</translation>
    </message>
    <message>
        <source>녹화본 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Zeitspanne vor der Aufzeichnungsstelle als Ereignis markieren</translation>
    </message>
    <message>
        <source>녹화본 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Aufzeichnungsstelle als Startpunkt des Ereignisses markieren</translation>
    </message>
    <message>
        <source>녹화본의 지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Aktuelle Stelle der Aufzeichnung als Startpunkt des Ereignisses markieren</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 끝 지점으로 표시해 이벤트를 만든다</source>
        <translation>Aktuelle Stelle als Endpunkt markieren und Ereignis erstellen</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Letztes Ereignis in eine andere Liste verschieben</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Gewähltes Ereignis in eine andere Liste verschieben</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 아래로 옮긴다</source>
        <translation>Gewähltes Ereignis in der Liste nach unten verschieben</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 위로 옮긴다</source>
        <translation>Gewähltes Ereignis in der Liste nach oben verschieben</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 옮긴다</source>
        <translation>Startpunkt des gewählten Ereignisses verschieben</translation>
    </message>
    <message>
        <source>옮길 프레임 수</source>
        <translation>Anzahl zu verschiebender Bilder</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 옮긴다</source>
        <translation>Endpunkt des gewählten Ereignisses verschieben</translation>
    </message>
    <message>
        <source>리플레이 재생을 멈춘다</source>
        <translation>Replay-Wiedergabe anhalten</translation>
    </message>
    <message>
        <source>리플레이를 재생한다</source>
        <translation>Replay abspielen</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 차례로 재생한다</source>
        <translation>Alle Ereignisse der Liste nacheinander abspielen</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Alle Ereignisse der Liste abspielen und ins Programm überblenden</translation>
    </message>
    <message>
        <source>리플레이를 뒤로 재생한다</source>
        <translation>Replay rückwärts abspielen</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생한다</source>
        <translation>Ereignis nach Nummer abspielen</translation>
    </message>
    <message>
        <source>이벤트 번호</source>
        <translation>Ereignisnummer</translation>
    </message>
    <message>
        <source>이벤트 번호들을 차례로 재생한다</source>
        <translation>Ereignisse nach Nummern nacheinander abspielen</translation>
    </message>
    <message>
        <source>이벤트 번호를 쉼표로</source>
        <translation>Ereignisnummern durch Komma getrennt</translation>
    </message>
    <message>
        <source>이벤트 번호들을 재생하며 송출로 전환한다</source>
        <translation>Ereignisse nach Nummern abspielen und ins Programm überblenden</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생하며 송출로 전환한다</source>
        <translation>Ereignis nach Nummer abspielen und ins Programm überblenden</translation>
    </message>
    <message>
        <source>리플레이를 앞으로 재생한다</source>
        <translation>Replay vorwärts abspielen</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생한다</source>
        <translation>Letztes Ereignis abspielen</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Letztes Ereignis abspielen und ins Programm überblenden</translation>
    </message>
    <message>
        <source>다음 이벤트를 재생한다</source>
        <translation>Nächstes Ereignis abspielen</translation>
    </message>
    <message>
        <source>리플레이를 재생하거나 멈춘다</source>
        <translation>Replay abspielen oder anhalten</translation>
    </message>
    <message>
        <source>이전 이벤트를 재생한다</source>
        <translation>Vorheriges Ereignis abspielen</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생한다</source>
        <translation>Gewähltes Ereignis abspielen</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Gewähltes Ereignis abspielen und ins Programm überblenden</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 끈다</source>
        <translation>Replay-Viereransicht ausschalten</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켠다</source>
        <translation>Replay-Viereransicht einschalten</translation>
    </message>
    <message>
        <source>리플레이를 녹화본 자리로 옮긴다</source>
        <translation>Replay an die Aufzeichnungsstelle setzen</translation>
    </message>
    <message>
        <source>선택된 이벤트 안에서 재생 위치를 옮긴다</source>
        <translation>Wiedergabeposition im gewählten Ereignis verschieben</translation>
    </message>
    <message>
        <source>옮길 양 (-1에서 1)</source>
        <translation>Verschiebung (-1 bis 1)</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 선택한다</source>
        <translation>Alle Ereignisse der Liste auswählen</translation>
    </message>
    <message>
        <source>리플레이 채널 A를 고른다</source>
        <translation>Replay-Kanal A wählen</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 함께 고른다</source>
        <translation>Replay-Kanäle A und B gemeinsam wählen</translation>
    </message>
    <message>
        <source>리플레이 채널 B를 고른다</source>
        <translation>Replay-Kanal B wählen</translation>
    </message>
    <message>
        <source>선택된 이벤트에서 카메라를 뺀다</source>
        <translation>Kamera aus dem gewählten Ereignis entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트에 카메라를 넣는다</source>
        <translation>Kamera zum gewählten Ereignis hinzufügen</translation>
    </message>
    <message>
        <source>선택된 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Gewähltes Ereignis nur eine Kamera nutzen lassen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 1을 고른다</source>
        <translation>Replay-Ereignisliste 1 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 2을 고른다</source>
        <translation>Replay-Ereignisliste 2 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 3을 고른다</source>
        <translation>Replay-Ereignisliste 3 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 4을 고른다</source>
        <translation>Replay-Ereignisliste 4 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 5을 고른다</source>
        <translation>Replay-Ereignisliste 5 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 6을 고른다</source>
        <translation>Replay-Ereignisliste 6 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 7을 고른다</source>
        <translation>Replay-Ereignisliste 7 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 8을 고른다</source>
        <translation>Replay-Ereignisliste 8 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 9을 고른다</source>
        <translation>Replay-Ereignisliste 9 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 10을 고른다</source>
        <translation>Replay-Ereignisliste 10 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 11을 고른다</source>
        <translation>Replay-Ereignisliste 11 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 12을 고른다</source>
        <translation>Replay-Ereignisliste 12 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 13을 고른다</source>
        <translation>Replay-Ereignisliste 13 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 14을 고른다</source>
        <translation>Replay-Ereignisliste 14 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 15을 고른다</source>
        <translation>Replay-Ereignisliste 15 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 16을 고른다</source>
        <translation>Replay-Ereignisliste 16 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 17을 고른다</source>
        <translation>Replay-Ereignisliste 17 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 18을 고른다</source>
        <translation>Replay-Ereignisliste 18 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 19을 고른다</source>
        <translation>Replay-Ereignisliste 19 wählen</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 20을 고른다</source>
        <translation>Replay-Ereignisliste 20 wählen</translation>
    </message>
    <message>
        <source>이벤트를 번호로 선택한다</source>
        <translation>Ereignis nach Nummer auswählen</translation>
    </message>
    <message>
        <source>첫 이벤트를 선택한다</source>
        <translation>Erstes Ereignis auswählen</translation>
    </message>
    <message>
        <source>마지막 이벤트를 선택한다</source>
        <translation>Letztes Ereignis auswählen</translation>
    </message>
    <message>
        <source>다음 이벤트를 선택한다</source>
        <translation>Nächstes Ereignis auswählen</translation>
    </message>
    <message>
        <source>이전 이벤트를 선택한다</source>
        <translation>Vorheriges Ereignis auswählen</translation>
    </message>
    <message>
        <source>리플레이 소리를 낼 카메라를 정한다</source>
        <translation>Kamera für den Replay-Ton festlegen</translation>
    </message>
    <message>
        <source>카메라 번호 또는 None</source>
        <translation>Kameranummer oder None</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간으로 맞춘다</source>
        <translation>Kanal B auf die Zeit von Kanal A setzen</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간과 카메라로 맞춘다</source>
        <translation>Kanal B auf Zeit und Kamera von Kanal A setzen</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간으로 맞춘다</source>
        <translation>Kanal A auf die Zeit von Kanal B setzen</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간과 카메라로 맞춘다</source>
        <translation>Kanal A auf Zeit und Kamera von Kanal B setzen</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 뒤로 정한다</source>
        <translation>Replay-Wiedergaberichtung auf rückwärts setzen</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 앞으로 정한다</source>
        <translation>Replay-Wiedergaberichtung auf vorwärts setzen</translation>
    </message>
    <message>
        <source>이벤트의 카메라를 번호로 정한다</source>
        <translation>Kameras eines Ereignisses nach Nummer festlegen</translation>
    </message>
    <message>
        <source>이벤트 번호와 카메라 번호들을 쉼표로</source>
        <translation>Ereignisnummer und Kameranummern durch Komma getrennt</translation>
    </message>
    <message>
        <source>이벤트의 카메라 설명 글을 번호로 정한다</source>
        <translation>Kamerabeschreibung eines Ereignisses nach Nummer festlegen</translation>
    </message>
    <message>
        <source>이벤트 번호, 카메라 번호와 글을 쉼표로</source>
        <translation>Ereignisnummer, Kameranummer und Text durch Komma getrennt</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글을 정한다</source>
        <translation>Beschreibung des letzten Ereignisses festlegen</translation>
    </message>
    <message>
        <source>설명 글</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Kamerabeschreibung des letzten Ereignisses festlegen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글을 정한다</source>
        <translation>Beschreibung des gewählten Ereignisses festlegen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Kamerabeschreibung des gewählten Ereignisses festlegen</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 정한다</source>
        <translation>Replay-Geschwindigkeit festlegen</translation>
    </message>
    <message>
        <source>배속 0-2</source>
        <translation>Geschwindigkeitsfaktor 0-2</translation>
    </message>
    <message>
        <source>리플레이를 시각으로 옮긴다</source>
        <translation>Replay auf eine Uhrzeit setzen</translation>
    </message>
    <message>
        <source>시각 (hh:mm:ss)</source>
        <translation>Uhrzeit (hh:mm:ss)</translation>
    </message>
    <message>
        <source>리플레이 창을 보이거나 숨긴다</source>
        <translation>Replay-Fenster ein-/ausblenden</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작한다</source>
        <translation>Replay-Aufnahme starten</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작하거나 멈춘다</source>
        <translation>Replay-Aufnahme starten oder stoppen</translation>
    </message>
    <message>
        <source>이벤트 재생을 멈춘다</source>
        <translation>Ereigniswiedergabe stoppen</translation>
    </message>
    <message>
        <source>리플레이 녹화를 멈춘다</source>
        <translation>Replay-Aufnahme stoppen</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 맞바꾼다</source>
        <translation>Replay-Kanäle A und B tauschen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Kamera 1 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Kamera 2 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Kamera 3 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Kamera 4 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Kamera 5 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Kamera 6 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Kamera 7 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Kamera 8 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Kamera 9 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Kamera 10 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Kamera 11 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Kamera 12 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Kamera 13 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Kamera 14 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Kamera 15 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Kamera 16 im letzten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켜거나 끈다</source>
        <translation>Replay-Viereransicht ein-/ausschalten</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Kamera 1 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Kamera 2 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Kamera 3 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Kamera 4 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Kamera 5 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Kamera 6 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Kamera 7 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Kamera 8 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Kamera 9 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Kamera 10 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Kamera 11 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Kamera 12 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Kamera 13 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Kamera 14 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Kamera 15 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Kamera 16 im gewählten Ereignis hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 지금 자리로 바꾼다</source>
        <translation>Startpunkt des gewählten Ereignisses auf die aktuelle Stelle setzen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 지금 자리로 바꾼다</source>
        <translation>Endpunkt des gewählten Ereignisses auf die aktuelle Stelle setzen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 지금 속도로 바꾼다</source>
        <translation>Geschwindigkeit des gewählten Ereignisses auf die aktuelle setzen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 기본값으로 되돌린다</source>
        <translation>Geschwindigkeit des gewählten Ereignisses auf den Standard zurücksetzen</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 주어진 값으로 바꾼다</source>
        <translation>Geschwindigkeit des gewählten Ereignisses auf den angegebenen Wert setzen</translation>
    </message>
    <message>
        <source>NDI 원본에 명령을 보낸다</source>
        <translation>Befehl an eine NDI-Quelle senden</translation>
    </message>
    <message>
        <source>보낼 명령 글</source>
        <translation>Zu sendender Befehlstext</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 목록 번호로 고른다</source>
        <translation>Quelle eines NDI-Eingangs nach Listennummer wählen</translation>
    </message>
    <message>
        <source>원본 번호 (0부터)</source>
        <translation>Quellennummer (ab 0)</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 이름으로 고른다</source>
        <translation>Quelle eines NDI-Eingangs nach Namen wählen</translation>
    </message>
    <message>
        <source>원본 이름</source>
        <translation>Quellenname</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 시작한다</source>
        <translation>Aufnahme einer NDI-Quelle starten</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 멈춘다</source>
        <translation>Aufnahme einer NDI-Quelle stoppen</translation>
    </message>
    <message>
        <source>NDI 입력의 소리 받기를 정한다</source>
        <translation>Tonempfang eines NDI-Eingangs festlegen</translation>
    </message>
    <message>
        <source>True 또는 False</source>
        <translation>True oder False</translation>
    </message>
    <message>
        <source>NDI 입력을 소리만 받게 정한다</source>
        <translation>NDI-Eingang nur Ton empfangen lassen</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 대역폭 받기를 정한다</source>
        <translation>Empfang mit geringer Bandbreite eines NDI-Eingangs festlegen</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 지연 받기를 정한다</source>
        <translation>Empfang mit geringer Latenz eines NDI-Eingangs festlegen</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 끈다</source>
        <translation>Empfang in Vorschauqualität eines OMT-Eingangs ausschalten</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 켠다</source>
        <translation>Empfang in Vorschauqualität eines OMT-Eingangs einschalten</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 목록 번호로 고른다</source>
        <translation>Quelle eines OMT-Eingangs nach Listennummer wählen</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 이름으로 고른다</source>
        <translation>Quelle eines OMT-Eingangs nach Namen wählen</translation>
    </message>
    <message>
        <source>PTZ 카메라의 지금 자리로 가상 입력을 만든다</source>
        <translation>Virtuellen Eingang an der aktuellen Position der PTZ-Kamera erstellen</translation>
    </message>
    <message>
        <source>PTZ 카메라의 자동 초점을 켠다</source>
        <translation>Autofokus der PTZ-Kamera einschalten</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 멀리 옮긴다</source>
        <translation>Fokus der PTZ-Kamera in die Ferne verschieben</translation>
    </message>
    <message>
        <source>속도 0-1</source>
        <translation>Geschwindigkeit 0-1</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 손으로 맞추게 한다</source>
        <translation>PTZ-Kamera auf manuellen Fokus stellen</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 가까이 옮긴다</source>
        <translation>Fokus der PTZ-Kamera in die Nähe verschieben</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점 옮기기를 멈춘다</source>
        <translation>Fokusbewegung der PTZ-Kamera stoppen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 처음 자리로 돌린다</source>
        <translation>PTZ-Kamera in die Ausgangsposition fahren</translation>
    </message>
    <message>
        <source>PTZ 카메라를 아래로 움직인다</source>
        <translation>PTZ-Kamera nach unten bewegen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 아래로 움직인다</source>
        <translation>PTZ-Kamera nach links unten bewegen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 아래로 움직인다</source>
        <translation>PTZ-Kamera nach rechts unten bewegen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽으로 움직인다</source>
        <translation>PTZ-Kamera nach links bewegen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽으로 움직인다</source>
        <translation>PTZ-Kamera nach rechts bewegen</translation>
    </message>
    <message>
        <source>PTZ 카메라의 움직임을 멈춘다</source>
        <translation>Bewegung der PTZ-Kamera stoppen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 가상 입력의 자리로 옮긴다</source>
        <translation>PTZ-Kamera an die Position eines virtuellen Eingangs fahren</translation>
    </message>
    <message>
        <source>PTZ 카메라를 번호로 고른 가상 입력의 자리로 옮긴다</source>
        <translation>PTZ-Kamera an die Position eines nach Nummer gewählten virtuellen Eingangs fahren</translation>
    </message>
    <message>
        <source>가상 입력 번호 (1부터)</source>
        <translation>Nummer des virtuellen Eingangs (ab 1)</translation>
    </message>
    <message>
        <source>PTZ 카메라를 위로 움직인다</source>
        <translation>PTZ-Kamera nach oben bewegen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 위로 움직인다</source>
        <translation>PTZ-Kamera nach links oben bewegen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 위로 움직인다</source>
        <translation>PTZ-Kamera nach rechts oben bewegen</translation>
    </message>
    <message>
        <source>가상 입력의 자리를 PTZ 카메라의 지금 자리로 바꾼다</source>
        <translation>Position des virtuellen Eingangs auf die aktuelle der PTZ-Kamera setzen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 확대한다</source>
        <translation>PTZ-Kamera einzoomen</translation>
    </message>
    <message>
        <source>PTZ 카메라를 축소한다</source>
        <translation>PTZ-Kamera auszoomen</translation>
    </message>
    <message>
        <source>PTZ 카메라의 확대·축소를 멈춘다</source>
        <translation>Zoom der PTZ-Kamera stoppen</translation>
    </message>
    <message>
        <source>마지막으로 연 프리셋을 다시 연다</source>
        <translation>Zuletzt geöffnete Voreinstellung erneut öffnen</translation>
    </message>
    <message>
        <source>프리셋 파일을 연다</source>
        <translation>Voreinstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>프리셋 파일 경로</source>
        <translation>Pfad der Voreinstellungsdatei</translation>
    </message>
    <message>
        <source>지금 제작을 프리셋 파일로 저장한다</source>
        <translation>Aktuelle Produktion als Voreinstellungsdatei speichern</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 끈다</source>
        <translation>Automatisches Weiterschalten der Zeilen einer Datenquelle ausschalten</translation>
    </message>
    <message>
        <source>데이터 원본과 표 이름</source>
        <translation>Datenquelle und Tabellenname</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켠다</source>
        <translation>Automatisches Weiterschalten der Zeilen einer Datenquelle einschalten</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켜거나 끈다</source>
        <translation>Automatisches Weiterschalten der Zeilen einer Datenquelle ein-/ausschalten</translation>
    </message>
    <message>
        <source>데이터 원본의 다음 줄로 넘어간다</source>
        <translation>Zur nächsten Zeile einer Datenquelle wechseln</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 멈춘다</source>
        <translation>Lesen einer Datenquelle stoppen</translation>
    </message>
    <message>
        <source>데이터 원본 이름</source>
        <translation>Name der Datenquelle</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작한다</source>
        <translation>Lesen einer Datenquelle starten</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작하거나 멈춘다</source>
        <translation>Lesen einer Datenquelle starten oder stoppen</translation>
    </message>
    <message>
        <source>데이터 원본의 이전 줄로 돌아간다</source>
        <translation>Zur vorherigen Zeile einer Datenquelle zurückkehren</translation>
    </message>
    <message>
        <source>데이터 원본의 줄을 번호로 고른다</source>
        <translation>Zeile einer Datenquelle nach Nummer wählen</translation>
    </message>
    <message>
        <source>데이터 원본, 표 이름과 줄 번호</source>
        <translation>Datenquelle, Tabellenname und Zeilennummer</translation>
    </message>
    <message>
        <source>웹 입력의 이전 페이지로 돌아간다</source>
        <translation>Zur vorherigen Seite eines Web-Eingangs zurückkehren</translation>
    </message>
    <message>
        <source>웹 입력의 다음 페이지로 간다</source>
        <translation>Zur nächsten Seite eines Web-Eingangs wechseln</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보내지 않는다</source>
        <translation>Keine Tastatureingaben an einen Web-Eingang senden</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보낸다</source>
        <translation>Tastatureingaben an einen Web-Eingang senden</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보내지 않는다</source>
        <translation>Keine Mauseingaben an einen Web-Eingang senden</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보낸다</source>
        <translation>Mauseingaben an einen Web-Eingang senden</translation>
    </message>
    <message>
        <source>웹 입력의 주소를 바꾼다</source>
        <translation>Adresse eines Web-Eingangs ändern</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>Neue Adresse</translation>
    </message>
    <message>
        <source>웹 입력을 다시 읽는다</source>
        <translation>Web-Eingang neu laden</translation>
    </message>
    <message>
        <source>다음 댓글로 넘어간다</source>
        <translation>Zum nächsten Kommentar wechseln</translation>
    </message>
    <message>
        <source>이전 댓글로 돌아간다</source>
        <translation>Zum vorherigen Kommentar zurückkehren</translation>
    </message>
    <message>
        <source>댓글을 화면에 띄운다</source>
        <translation>Kommentar auf dem Bild einblenden</translation>
    </message>
    <message>
        <source>띄운 댓글을 내린다</source>
        <translation>Eingeblendeten Kommentar ausblenden</translation>
    </message>
    <message>
        <source>지금 댓글을 건너뛴다</source>
        <translation>Aktuellen Kommentar überspringen</translation>
    </message>
    <message>
        <source>댓글을 목록에서 숨긴다</source>
        <translation>Kommentar in der Liste ausblenden</translation>
    </message>
    <message>
        <source>댓글 번호</source>
        <translation>Kommentarnummer</translation>
    </message>
    <message>
        <source>숨긴 댓글을 다시 보인다</source>
        <translation>Ausgeblendeten Kommentar wieder anzeigen</translation>
    </message>
    <message>
        <source>댓글 거르기 낱말을 정한다</source>
        <translation>Filterwörter für Kommentare festlegen</translation>
    </message>
    <message>
        <source>거를 낱말</source>
        <translation>Zu filternde Wörter</translation>
    </message>
    <message>
        <source>댓글 표시 설정을 바꾼다</source>
        <translation>Einstellungen der Kommentaranzeige ändern</translation>
    </message>
    <message>
        <source>설정 이름과 값을 쉼표로</source>
        <translation>Einstellungsname und Wert durch Komma getrennt</translation>
    </message>
    <message>
        <source>그린 것을 모두 지운다</source>
        <translation>Alle Zeichnungen löschen</translation>
    </message>
    <message>
        <source>대상 그리기 입력 (생략하면 Preview, Output, 첫 번째 그리기 입력 순)</source>
        <translation>Ziel-Zeicheneingang (ohne Angabe: Preview, Output, dann erster Zeicheneingang)</translation>
    </message>
    <message>
        <source>마지막 획을 되돌린다</source>
        <translation>Letzten Strich rückgängig machen</translation>
    </message>
    <message>
        <source>되돌린 획을 다시 그린다</source>
        <translation>Rückgängig gemachten Strich wiederherstellen</translation>
    </message>
    <message>
        <source>그리기 도구를 바꾼다</source>
        <translation>Zeichenwerkzeug wechseln</translation>
    </message>
    <message>
        <source>도구 이름 (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</source>
        <translation>Werkzeugname (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</translation>
    </message>
    <message>
        <source>레이저 포인터를 켜거나 끈다</source>
        <translation>Laserpointer ein-/ausschalten</translation>
    </message>
    <message>
        <source>그리기 색을 바꾼다</source>
        <translation>Zeichenfarbe ändern</translation>
    </message>
    <message>
        <source>색: #RRGGBB, 팔레트 번호 1-9 또는 팔레트 이름</source>
        <translation>Farbe: #RRGGBB, Palettennummer 1-9 oder Palettenname</translation>
    </message>
    <message>
        <source>선 굵기를 바꾼다</source>
        <translation>Linienstärke ändern</translation>
    </message>
    <message>
        <source>굵기 (화소)</source>
        <translation>Stärke (Pixel)</translation>
    </message>
    <message>
        <source>그린 획이 사라지는 시간을 정한다</source>
        <translation>Zeit bis zum Verschwinden der Striche festlegen</translation>
    </message>
    <message>
        <source>시간 (초, 0이면 남긴다)</source>
        <translation>Zeit (s, 0 = bleiben)</translation>
    </message>
    <message>
        <source>배경 화면을 멈춘다</source>
        <translation>Hintergrundbild einfrieren</translation>
    </message>
    <message>
        <source>멈춘 배경 화면을 다시 움직인다</source>
        <translation>Eingefrorenes Hintergrundbild fortsetzen</translation>
    </message>
    <message>
        <source>배경 화면을 멈추거나 다시 움직인다</source>
        <translation>Hintergrundbild einfrieren oder fortsetzen</translation>
    </message>
    <message>
        <source>그리기 배경 입력을 바꾼다</source>
        <translation>Hintergrundeingang der Zeichnung ändern</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Hintergrundeingang</translation>
    </message>
    <message>
        <source>펜 압력 쓰기를 켜거나 끈다</source>
        <translation>Stiftdruck ein-/ausschalten</translation>
    </message>
    <message>
        <source>선 다듬기 정도를 정한다</source>
        <translation>Glättung der Striche festlegen</translation>
    </message>
    <message>
        <source>0-100</source>
        <translation>0-100</translation>
    </message>
    <message>
        <source>그린 것을 그림 파일로 저장한다</source>
        <translation>Zeichnung als Bilddatei speichern</translation>
    </message>
    <message>
        <source>좌표로 획을 그린다</source>
        <translation>Strich aus Koordinaten zeichnen</translation>
    </message>
    <message>
        <source>점 좌표 목록 (x,y;x,y …, 0-1)</source>
        <translation>Punktkoordinaten (x,y;x,y …, 0-1)</translation>
    </message>
    <message>
        <source>그리기를 켠다</source>
        <translation>Zeichnen einschalten</translation>
    </message>
    <message>
        <source>그리기를 끈다</source>
        <translation>Zeichnen ausschalten</translation>
    </message>
    <message>
        <source>그리기를 켜거나 끈다</source>
        <translation>Zeichnen ein-/ausschalten</translation>
    </message>
    <message>
        <source>그리기 창을 열거나 닫는다</source>
        <translation>Zeichenfenster öffnen oder schließen</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 테마를 바꾼다</source>
        <translation>Thema der Nachrichtengrafik ändern</translation>
    </message>
    <message>
        <source>테마 이름</source>
        <translation>Themenname</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 강조 색을 바꾼다</source>
        <translation>Akzentfarbe der Nachrichtengrafik ändern</translation>
    </message>
    <message>
        <source>화면 안전 영역 구성을 고른다</source>
        <translation>Konfiguration des sicheren Bereichs wählen</translation>
    </message>
    <message>
        <source>구성 이름</source>
        <translation>Name der Konfiguration</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켠다</source>
        <translation>Gebärdensprachfenster einschalten</translation>
    </message>
    <message>
        <source>수어 통역 화면을 끈다</source>
        <translation>Gebärdensprachfenster ausschalten</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켜거나 끈다</source>
        <translation>Gebärdensprachfenster ein-/ausschalten</translation>
    </message>
    <message>
        <source>수어 통역 화면에 쓸 입력을 정한다</source>
        <translation>Eingang für das Gebärdensprachfenster festlegen</translation>
    </message>
    <message>
        <source>수어 통역 화면의 크기를 정한다</source>
        <translation>Größe des Gebärdensprachfensters festlegen</translation>
    </message>
    <message>
        <source>크기 비율 (0-1)</source>
        <translation>Größenverhältnis (0-1)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 모양을 정한다</source>
        <translation>Form des Gebärdensprachfensters festlegen</translation>
    </message>
    <message>
        <source>모양 이름 (Circle, Rectangle …)</source>
        <translation>Formname (Circle, Rectangle …)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 배치 방식을 정한다</source>
        <translation>Anordnung des Gebärdensprachfensters festlegen</translation>
    </message>
    <message>
        <source>배치 이름</source>
        <translation>Name der Anordnung</translation>
    </message>
    <message>
        <source>출연자를 더한다</source>
        <translation>Gast hinzufügen</translation>
    </message>
    <message>
        <source>이름과 직함을 | 로</source>
        <translation>Name und Funktion durch | getrennt</translation>
    </message>
    <message>
        <source>출연자 정보를 바꾼다</source>
        <translation>Angaben eines Gastes ändern</translation>
    </message>
    <message>
        <source>출연자 번호, 이름과 직함을 | 로</source>
        <translation>Gastnummer, Name und Funktion durch | getrennt</translation>
    </message>
    <message>
        <source>출연자를 지운다</source>
        <translation>Gast löschen</translation>
    </message>
    <message>
        <source>출연자 번호</source>
        <translation>Gastnummer</translation>
    </message>
    <message>
        <source>출연자를 입력에 묶는다</source>
        <translation>Gast mit einem Eingang verknüpfen</translation>
    </message>
    <message>
        <source>화면 출처 글을 정한다</source>
        <translation>Quellenangabe im Bild festlegen</translation>
    </message>
    <message>
        <source>출처 글</source>
        <translation>Quellenangabe</translation>
    </message>
    <message>
        <source>화면 출처 글을 지운다</source>
        <translation>Quellenangabe im Bild löschen</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 안내선을 켜거나 끈다</source>
        <translation>Hilfslinien der Nachrichtengrafik ein-/ausschalten</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 자리 표시를 켜거나 끈다</source>
        <translation>Platzhalter der Nachrichtengrafik ein-/ausschalten</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 날짜 글을 정한다</source>
        <translation>Datumstext der Nachrichtengrafik festlegen</translation>
    </message>
    <message>
        <source>날짜 글</source>
        <translation>Datumstext</translation>
    </message>
    <message>
        <source>뉴스 그래픽 설정 창을 연다</source>
        <translation>Einstellungen der Nachrichtengrafik öffnen</translation>
    </message>
    <message>
        <source>화면 배치를 고른다</source>
        <translation>Bildaufteilung wählen</translation>
    </message>
    <message>
        <source>배치 칸에 입력을 넣는다</source>
        <translation>Eingang in ein Layoutfeld legen</translation>
    </message>
    <message>
        <source>칸 번호</source>
        <translation>Feldnummer</translation>
    </message>
    <message>
        <source>배치의 두 칸을 맞바꾼다</source>
        <translation>Zwei Layoutfelder tauschen</translation>
    </message>
    <message>
        <source>칸 번호 둘을 쉼표로</source>
        <translation>Zwei Feldnummern durch Komma getrennt</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켠다</source>
        <translation>Namensschilder der Layoutfelder einschalten</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 끈다</source>
        <translation>Namensschilder der Layoutfelder ausschalten</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켜거나 끈다</source>
        <translation>Namensschilder der Layoutfelder ein-/ausschalten</translation>
    </message>
    <message>
        <source>배치의 배경을 정한다</source>
        <translation>Hintergrund des Layouts festlegen</translation>
    </message>
    <message>
        <source>배경 입력 또는 색</source>
        <translation>Hintergrundeingang oder Farbe</translation>
    </message>
    <message>
        <source>배치 칸의 모양을 정한다</source>
        <translation>Form der Layoutfelder festlegen</translation>
    </message>
    <message>
        <source>모양 이름</source>
        <translation>Formname</translation>
    </message>
    <message>
        <source>배치 칸 사이 간격을 정한다</source>
        <translation>Abstand zwischen den Layoutfeldern festlegen</translation>
    </message>
    <message>
        <source>간격 (화소)</source>
        <translation>Abstand (Pixel)</translation>
    </message>
    <message>
        <source>배치 칸 안의 화면 맞춤을 정한다</source>
        <translation>Bildeinpassung in einem Layoutfeld festlegen</translation>
    </message>
    <message>
        <source>칸 번호와 맞춤 방식을 쉼표로</source>
        <translation>Feldnummer und Einpassung durch Komma getrennt</translation>
    </message>
    <message>
        <source>배치 칸에 출연자를 묶는다</source>
        <translation>Gast mit einem Layoutfeld verknüpfen</translation>
    </message>
    <message>
        <source>칸 번호와 출연자 번호를 쉼표로</source>
        <translation>Feldnummer und Gastnummer durch Komma getrennt</translation>
    </message>
    <message>
        <source>배치 칸을 강조한다</source>
        <translation>Layoutfeld hervorheben</translation>
    </message>
    <message>
        <source>배치 선택 사항을 바꾼다</source>
        <translation>Layoutoption ändern</translation>
    </message>
    <message>
        <source>선택 사항 이름과 값을 쉼표로</source>
        <translation>Optionsname und Wert durch Komma getrennt</translation>
    </message>
    <message>
        <source>배치 크기 안내선을 켜거나 끈다</source>
        <translation>Größenhilfslinien des Layouts ein-/ausschalten</translation>
    </message>
    <message>
        <source>화면 배치를 지운다</source>
        <translation>Bildaufteilung entfernen</translation>
    </message>
    <message>
        <source>배치에 자료 화면을 더한다</source>
        <translation>Materialbild zum Layout hinzufügen</translation>
    </message>
    <message>
        <source>배치에서 자료 화면을 뺀다</source>
        <translation>Materialbild aus dem Layout entfernen</translation>
    </message>
    <message>
        <source>자료 번호</source>
        <translation>Materialnummer</translation>
    </message>
    <message>
        <source>배치의 자료 화면 순서를 바꾼다</source>
        <translation>Reihenfolge der Materialbilder im Layout ändern</translation>
    </message>
    <message>
        <source>자료 번호와 새 자리를 쉼표로</source>
        <translation>Materialnummer und neue Position durch Komma getrennt</translation>
    </message>
    <message>
        <source>배치의 자료 화면을 모두 뺀다</source>
        <translation>Alle Materialbilder aus dem Layout entfernen</translation>
    </message>
    <message>
        <source>다음 자료 화면을 띄운다</source>
        <translation>Nächstes Materialbild zeigen</translation>
    </message>
    <message>
        <source>이전 자료 화면을 띄운다</source>
        <translation>Vorheriges Materialbild zeigen</translation>
    </message>
    <message>
        <source>자료 화면을 번호로 고른다</source>
        <translation>Materialbild nach Nummer wählen</translation>
    </message>
    <message>
        <source>자료 화면을 보이거나 숨긴다</source>
        <translation>Materialbild ein-/ausblenden</translation>
    </message>
    <message>
        <source>다음 인용 화면으로 넘어간다</source>
        <translation>Zum nächsten Zitatbild wechseln</translation>
    </message>
    <message>
        <source>이전 인용 화면으로 돌아간다</source>
        <translation>Zum vorherigen Zitatbild zurückkehren</translation>
    </message>
    <message>
        <source>인용 화면의 이전 단계로 돌아간다</source>
        <translation>Zum vorherigen Schritt des Zitatbilds zurückkehren</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 번호로 고른다</source>
        <translation>Schritt des Zitatbilds nach Nummer wählen</translation>
    </message>
    <message>
        <source>단계 번호</source>
        <translation>Schrittnummer</translation>
    </message>
    <message>
        <source>인용 화면을 번호로 고른다</source>
        <translation>Zitatbild nach Nummer wählen</translation>
    </message>
    <message>
        <source>화면 번호</source>
        <translation>Bildnummer</translation>
    </message>
    <message>
        <source>인용 글을 바꾼다</source>
        <translation>Zitattext ändern</translation>
    </message>
    <message>
        <source>인용 글</source>
        <translation>Zitattext</translation>
    </message>
    <message>
        <source>인용 화면의 틀을 고른다</source>
        <translation>Vorlage des Zitatbilds wählen</translation>
    </message>
    <message>
        <source>틀 이름</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>인용 화면을 한 번에 정한다</source>
        <translation>Zitatbild auf einmal festlegen</translation>
    </message>
    <message>
        <source>인용 내용 (JSON)</source>
        <translation>Zitatinhalt (JSON)</translation>
    </message>
    <message>
        <source>인용 글의 강조 부분을 정한다</source>
        <translation>Hervorgehobenen Teil des Zitats festlegen</translation>
    </message>
    <message>
        <source>강조할 글</source>
        <translation>Hervorzuhebender Text</translation>
    </message>
    <message>
        <source>인용 글에 강조 부분을 더한다</source>
        <translation>Hervorgehobenen Teil zum Zitat hinzufügen</translation>
    </message>
    <message>
        <source>인용 글의 강조를 모두 지운다</source>
        <translation>Alle Hervorhebungen des Zitats löschen</translation>
    </message>
    <message>
        <source>인용 화면에 발췌 글을 더한다</source>
        <translation>Auszug zum Zitatbild hinzufügen</translation>
    </message>
    <message>
        <source>발췌 글</source>
        <translation>Auszugstext</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 지운다</source>
        <translation>Auszug aus dem Zitatbild löschen</translation>
    </message>
    <message>
        <source>발췌 번호</source>
        <translation>Auszugsnummer</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 모두 지운다</source>
        <translation>Alle Auszüge aus dem Zitatbild löschen</translation>
    </message>
    <message>
        <source>인용 화면 단계를 자동으로 넘기기를 켜거나 끈다</source>
        <translation>Automatisches Weiterschalten der Zitatschritte ein-/ausschalten</translation>
    </message>
    <message>
        <source>인용 화면의 배경을 정한다</source>
        <translation>Hintergrund des Zitatbilds festlegen</translation>
    </message>
    <message>
        <source>인용 글 크기를 정한다</source>
        <translation>Größe des Zitattexts festlegen</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>인용 제목의 너비를 정한다</source>
        <translation>Breite des Zitattitels festlegen</translation>
    </message>
    <message>
        <source>너비 비율 (0-1)</source>
        <translation>Breitenverhältnis (0-1)</translation>
    </message>
    <message>
        <source>인용 제목의 세로 맞춤을 정한다</source>
        <translation>Vertikale Ausrichtung des Zitattitels festlegen</translation>
    </message>
    <message>
        <source>Top, Middle 또는 Bottom</source>
        <translation>Top, Middle oder Bottom</translation>
    </message>
    <message>
        <source>인용 항목을 번호로 고른다</source>
        <translation>Zitateintrag nach Nummer wählen</translation>
    </message>
    <message>
        <source>항목 번호</source>
        <translation>Eintragsnummer</translation>
    </message>
    <message>
        <source>다음 인용 항목을 고른다</source>
        <translation>Nächsten Zitateintrag wählen</translation>
    </message>
    <message>
        <source>이전 인용 항목을 고른다</source>
        <translation>Vorherigen Zitateintrag wählen</translation>
    </message>
    <message>
        <source>인용 항목을 더한다</source>
        <translation>Zitateintrag hinzufügen</translation>
    </message>
    <message>
        <source>항목 내용</source>
        <translation>Inhalt des Eintrags</translation>
    </message>
    <message>
        <source>인용 항목을 복제한다</source>
        <translation>Zitateintrag duplizieren</translation>
    </message>
    <message>
        <source>인용 항목을 지운다</source>
        <translation>Zitateintrag löschen</translation>
    </message>
    <message>
        <source>인용 항목의 순서를 바꾼다</source>
        <translation>Reihenfolge eines Zitateintrags ändern</translation>
    </message>
    <message>
        <source>항목 번호와 새 자리를 쉼표로</source>
        <translation>Eintragsnummer und neue Position durch Komma getrennt</translation>
    </message>
    <message>
        <source>인용 항목의 내용을 바꾼다</source>
        <translation>Inhalt eines Zitateintrags ändern</translation>
    </message>
    <message>
        <source>항목 번호와 내용을 | 로</source>
        <translation>Eintragsnummer und Inhalt durch | getrennt</translation>
    </message>
    <message>
        <source>빈 인용 항목을 만든다</source>
        <translation>Leeren Zitateintrag erstellen</translation>
    </message>
    <message>
        <source>준비된 인용 항목을 목록에 더한다</source>
        <translation>Vorbereiteten Zitateintrag zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>인용 표의 줄 수를 정한다</source>
        <translation>Zeilenzahl der Zitattabelle festlegen</translation>
    </message>
    <message>
        <source>줄 수</source>
        <translation>Zeilenzahl</translation>
    </message>
    <message>
        <source>인용 표에 줄을 더한다</source>
        <translation>Zeile zur Zitattabelle hinzufügen</translation>
    </message>
    <message>
        <source>줄 내용</source>
        <translation>Zeileninhalt</translation>
    </message>
    <message>
        <source>인용 표의 줄 내용을 바꾼다</source>
        <translation>Zeileninhalt der Zitattabelle ändern</translation>
    </message>
    <message>
        <source>줄 번호와 내용을 | 로</source>
        <translation>Zeilennummer und Inhalt durch | getrennt</translation>
    </message>
    <message>
        <source>인용 표의 줄을 지운다</source>
        <translation>Zeile der Zitattabelle löschen</translation>
    </message>
    <message>
        <source>줄 번호</source>
        <translation>Zeilennummer</translation>
    </message>
    <message>
        <source>인용 표의 줄 순서를 바꾼다</source>
        <translation>Zeilenreihenfolge der Zitattabelle ändern</translation>
    </message>
    <message>
        <source>줄 번호와 새 자리를 쉼표로</source>
        <translation>Zeilennummer und neue Position durch Komma getrennt</translation>
    </message>
    <message>
        <source>인용 표를 줄마다 단계로 보일지 정한다</source>
        <translation>Festlegen, ob die Zitattabelle zeilenweise in Schritten erscheint</translation>
    </message>
    <message>
        <source>인용 화면의 판정 표시를 정한다</source>
        <translation>Bewertungsanzeige des Zitatbilds festlegen</translation>
    </message>
    <message>
        <source>판정 이름</source>
        <translation>Name der Bewertung</translation>
    </message>
    <message>
        <source>인용 게시물 그림을 정한다</source>
        <translation>Bild des zitierten Beitrags festlegen</translation>
    </message>
    <message>
        <source>그림 파일 경로</source>
        <translation>Pfad der Bilddatei</translation>
    </message>
    <message>
        <source>인용 출처 매체를 정한다</source>
        <translation>Quellmedium des Zitats festlegen</translation>
    </message>
    <message>
        <source>매체 이름</source>
        <translation>Name des Mediums</translation>
    </message>
    <message>
        <source>인용 게시자를 정한다</source>
        <translation>Verfasser des Zitats festlegen</translation>
    </message>
    <message>
        <source>게시자 이름</source>
        <translation>Name des Verfassers</translation>
    </message>
    <message>
        <source>인용 화면을 준비 상태로 둔다</source>
        <translation>Zitatbild in Bereitschaft setzen</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 적용한다</source>
        <translation>Vorbereitetes Zitatbild übernehmen</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 되돌린다</source>
        <translation>Vorbereitetes Zitatbild verwerfen</translation>
    </message>
    <message>
        <source>매체를 더한다</source>
        <translation>Medium hinzufügen</translation>
    </message>
    <message>
        <source>매체 이름과 로고 경로를 | 로</source>
        <translation>Name des Mediums und Logopfad durch | getrennt</translation>
    </message>
    <message>
        <source>매체 정보를 바꾼다</source>
        <translation>Angaben eines Mediums ändern</translation>
    </message>
    <message>
        <source>매체 번호, 이름과 로고 경로를 | 로</source>
        <translation>Mediennummer, Name und Logopfad durch | getrennt</translation>
    </message>
    <message>
        <source>매체를 지운다</source>
        <translation>Medium löschen</translation>
    </message>
    <message>
        <source>매체 번호</source>
        <translation>Mediennummer</translation>
    </message>
    <message>
        <source>다음 헤드라인으로 넘어간다</source>
        <translation>Zur nächsten Schlagzeile wechseln</translation>
    </message>
    <message>
        <source>이전 헤드라인으로 돌아간다</source>
        <translation>Zur vorherigen Schlagzeile zurückkehren</translation>
    </message>
    <message>
        <source>헤드라인을 번호로 고른다</source>
        <translation>Schlagzeile nach Nummer wählen</translation>
    </message>
    <message>
        <source>헤드라인 번호</source>
        <translation>Schlagzeilennummer</translation>
    </message>
    <message>
        <source>지금 헤드라인의 글을 바꾼다</source>
        <translation>Text der aktuellen Schlagzeile ändern</translation>
    </message>
    <message>
        <source>헤드라인 글</source>
        <translation>Schlagzeilentext</translation>
    </message>
    <message>
        <source>헤드라인을 더한다</source>
        <translation>Schlagzeile hinzufügen</translation>
    </message>
    <message>
        <source>헤드라인 목록을 한 번에 정한다</source>
        <translation>Schlagzeilenliste auf einmal festlegen</translation>
    </message>
    <message>
        <source>헤드라인을 | 로</source>
        <translation>Schlagzeilen durch | getrennt</translation>
    </message>
    <message>
        <source>헤드라인을 지운다</source>
        <translation>Schlagzeile löschen</translation>
    </message>
    <message>
        <source>헤드라인을 모두 지운다</source>
        <translation>Alle Schlagzeilen löschen</translation>
    </message>
    <message>
        <source>헤드라인을 화면에 올린다</source>
        <translation>Schlagzeile einblenden</translation>
    </message>
    <message>
        <source>헤드라인을 화면에서 내린다</source>
        <translation>Schlagzeile ausblenden</translation>
    </message>
    <message>
        <source>헤드라인을 올리거나 내린다</source>
        <translation>Schlagzeile ein-/ausblenden</translation>
    </message>
    <message>
        <source>속보 표시를 켠다</source>
        <translation>Eilmeldungsanzeige einschalten</translation>
    </message>
    <message>
        <source>속보 표시를 끈다</source>
        <translation>Eilmeldungsanzeige ausschalten</translation>
    </message>
    <message>
        <source>속보 표시를 켜거나 끈다</source>
        <translation>Eilmeldungsanzeige ein-/ausschalten</translation>
    </message>
    <message>
        <source>헤드라인의 자리를 정한다</source>
        <translation>Position der Schlagzeile festlegen</translation>
    </message>
    <message>
        <source>자리 이름</source>
        <translation>Positionsname</translation>
    </message>
    <message>
        <source>주제 글을 정한다</source>
        <translation>Thementext festlegen</translation>
    </message>
    <message>
        <source>주제 글</source>
        <translation>Thementext</translation>
    </message>
    <message>
        <source>프로그램 로고를 정한다</source>
        <translation>Sendungslogo festlegen</translation>
    </message>
    <message>
        <source>채널 로고를 정한다</source>
        <translation>Senderlogo festlegen</translation>
    </message>
    <message>
        <source>뉴스 자막에 글을 더한다</source>
        <translation>Text zum Nachrichtenticker hinzufügen</translation>
    </message>
    <message>
        <source>자막 글</source>
        <translation>Tickertext</translation>
    </message>
    <message>
        <source>뉴스 자막을 모두 지운다</source>
        <translation>Nachrichtenticker leeren</translation>
    </message>
    <message>
        <source>뉴스 자막을 켠다</source>
        <translation>Nachrichtenticker einschalten</translation>
    </message>
    <message>
        <source>뉴스 자막을 끈다</source>
        <translation>Nachrichtenticker ausschalten</translation>
    </message>
    <message>
        <source>뉴스 자막을 켜거나 끈다</source>
        <translation>Nachrichtenticker ein-/ausschalten</translation>
    </message>
    <message>
        <source>뉴스 자막의 흐름 방식을 정한다</source>
        <translation>Bewegungsart des Nachrichtentickers festlegen</translation>
    </message>
    <message>
        <source>방식 이름 (Scroll, Flip …)</source>
        <translation>Name der Art (Scroll, Flip …)</translation>
    </message>
    <message>
        <source>날씨 표시를 정한다</source>
        <translation>Wetteranzeige festlegen</translation>
    </message>
    <message>
        <source>지역, 기온과 날씨를 | 로</source>
        <translation>Ort, Temperatur und Wetter durch | getrennt</translation>
    </message>
    <message>
        <source>날씨 표시를 지운다</source>
        <translation>Wetteranzeige löschen</translation>
    </message>
    <message>
        <source>뉴스 시계 표시를 켜거나 끈다</source>
        <translation>Nachrichtenuhr ein-/ausblenden</translation>
    </message>
    <message>
        <source>뉴스 바에 보일 부분을 정한다</source>
        <translation>Sichtbare Teile der Nachrichtenleiste festlegen</translation>
    </message>
    <message>
        <source>부분 이름을 쉼표로</source>
        <translation>Teilnamen durch Komma getrennt</translation>
    </message>
    <message>
        <source>뉴스 바 구성을 한 번에 정한다</source>
        <translation>Konfiguration der Nachrichtenleiste auf einmal festlegen</translation>
    </message>
    <message>
        <source>구성 (JSON)</source>
        <translation>Konfiguration (JSON)</translation>
    </message>
    <message>
        <source>뉴스 바 줄의 내용을 정한다</source>
        <translation>Inhalt einer Zeile der Nachrichtenleiste festlegen</translation>
    </message>
    <message>
        <source>뉴스 바의 배치 방식을 정한다</source>
        <translation>Anordnung der Nachrichtenleiste festlegen</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 정한다</source>
        <translation>Farben der Nachrichtenleiste festlegen</translation>
    </message>
    <message>
        <source>부분 이름과 색을 쉼표로</source>
        <translation>Teilname und Farbe durch Komma getrennt</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 기본값으로 되돌린다</source>
        <translation>Farben der Nachrichtenleiste auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>뉴스 바 틀을 고른다</source>
        <translation>Vorlage der Nachrichtenleiste wählen</translation>
    </message>
    <message>
        <source>뉴스 바 색 구성을 고른다</source>
        <translation>Farbschema der Nachrichtenleiste wählen</translation>
    </message>
    <message>
        <source>날씨 자료를 가져올 곳을 정한다</source>
        <translation>Quelle der Wetterdaten festlegen</translation>
    </message>
    <message>
        <source>자료 주소</source>
        <translation>Datenadresse</translation>
    </message>
    <message>
        <source>뉴스 시계의 표시 형식을 정한다</source>
        <translation>Anzeigeformat der Nachrichtenuhr festlegen</translation>
    </message>
    <message>
        <source>형식 (예: HH:mm)</source>
        <translation>Format (z. B. HH:mm)</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 적용한다</source>
        <translation>Vorbereitete Konfiguration der Nachrichtenleiste übernehmen</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 되돌린다</source>
        <translation>Vorbereitete Konfiguration der Nachrichtenleiste verwerfen</translation>
    </message>
    <message>
        <source>다음 차례에 헤드라인을 끼워 넣는다</source>
        <translation>Schlagzeile als nächste einschieben</translation>
    </message>
    <message>
        <source>출연자 제목을 번호로 고른다</source>
        <translation>Gasttitel nach Nummer wählen</translation>
    </message>
    <message>
        <source>다음 출연자 제목으로 넘어간다</source>
        <translation>Zum nächsten Gasttitel wechseln</translation>
    </message>
    <message>
        <source>이전 출연자 제목으로 돌아간다</source>
        <translation>Zum vorherigen Gasttitel zurückkehren</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 하나 넘긴다</source>
        <translation>Nächsten Schritt des Zitatbilds zeigen</translation>
    </message>
    <message>
        <source>쉼표로 구분한 자리 표시 이름 (headline1,ticker …)</source>
        <translation>Platzhalternamen, durch Kommas getrennt (headline1,ticker …)</translation>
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
        <translation>Grafik</translation>
    </message>
    <message>
        <source>뉴스·토크 스튜디오: 위에서 내려오는 빛줄기와 바닥 반사</source>
        <translation>Nachrichten- und Talkstudio: Lichtstrahlen von oben und ein spiegelnder Boden</translation>
    </message>
    <message>
        <source>원근으로 물러나는 격자 바닥: 스튜디오 세트</source>
        <translation>Ein Gitterboden, der in die Tiefe läuft: ein Studioset</translation>
    </message>
    <message>
        <source>겹쳐 흐르는 물결 띠: 뉴스·정보 화면</source>
        <translation>Überlagerte fließende Wellenbänder: Nachrichten- und Infobilder</translation>
    </message>
    <message>
        <source>두 팀 색이 맞서는 사선 줄무늬</source>
        <translation>Diagonale Streifen, in denen sich zwei Teamfarben gegenüberstehen</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Talk und Unterhaltung</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Veranstaltungen</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Gottesdienst</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>커머스</source>
        <translation>Shopping</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Grundlegend</translation>
    </message>
    <message>
        <source>네이비</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>크림슨</source>
        <translation>Karmesin</translation>
    </message>
    <message>
        <source>에메랄드</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>슬레이트</source>
        <translation>Schiefer</translation>
    </message>
    <message>
        <source>직접 고른 색</source>
        <translation>Selbst gewählte Farben</translation>
    </message>
</context>
<context>
    <name>LameRuntime</name>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리(%1)가 프로그램 폴더에 없습니다.</source>
        <translation>Die für MP3-Aufnahmen nötige LAME-Bibliothek (%1) fehlt im Programmordner.</translation>
    </message>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Die für MP3-Aufnahmen nötige LAME-Bibliothek kann nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>LayerTemplates</name>
    <message>
        <source>전체 화면</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>2분할</source>
        <translation>2 geteilt</translation>
    </message>
    <message>
        <source>상자 2개</source>
        <translation>2 Kästen</translation>
    </message>
    <message>
        <source>위아래 2개</source>
        <translation>2 übereinander</translation>
    </message>
    <message>
        <source>기울인 2개 (좌우)</source>
        <translation>2 geneigt (nebeneinander)</translation>
    </message>
    <message>
        <source>기울인 2개 (위아래)</source>
        <translation>2 geneigt (übereinander)</translation>
    </message>
    <message>
        <source>PiP 왼쪽 위</source>
        <translation>PiP oben links</translation>
    </message>
    <message>
        <source>PiP 오른쪽 위</source>
        <translation>PiP oben rechts</translation>
    </message>
    <message>
        <source>PiP 왼쪽 아래</source>
        <translation>PiP unten links</translation>
    </message>
    <message>
        <source>PiP 오른쪽 아래</source>
        <translation>PiP unten rechts</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>2x2 상자</source>
        <translation>2x2 Kästen</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1 (%2)</source>
        <translation>Datei kann nicht gelesen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다: %1</source>
        <translation>Datei ist zu groß: %1</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1 (%2)</source>
        <translation>Datei kann nicht geschrieben werden: %1 (%2)</translation>
    </message>
    <message>
        <source>템플릿 파일을 읽을 수 없어 덮어쓰지 않았습니다: %1 (%2)</source>
        <translation>Vorlagendatei nicht lesbar, daher nicht überschrieben: %1 (%2)</translation>
    </message>
    <message>
        <source>레이어 위치 파일이 아닌 파일은 덮어쓰지 않습니다: %1 (%2)</source>
        <translation>Dateien, die keine Ebenenpositionsdateien sind, werden nicht überschrieben: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutUi</name>
    <message>
        <source>상자가 화면 끝까지 채웁니다.</source>
        <translation>Die Boxen füllen das Bild bis an den Rand.</translation>
    </message>
    <message>
        <source>상자가 화면 안쪽에 모서리가 둥근 카드로 놓입니다.</source>
        <translation>Die Boxen liegen als Karten mit abgerundeten Ecken innerhalb des Bildes.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–828)에만 있고 위아래로 배경이 보입니다. 큰 헤드라인과 붙은 티커에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>Die Boxen liegen nur zwischen oberem Streifen und Schlagzeile (y 116–828), oben und unten ist der Hintergrund zu sehen. Die Höhe passt zu einer großen Schlagzeile mit angeschlossenem Ticker. Nicht für Einzeln und PiP.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–904)에만 있고 위아래로 배경이 보입니다. 기본 헤드라인에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>Die Boxen liegen nur zwischen oberem Streifen und Schlagzeile (y 116–904), oben und unten ist der Hintergrund zu sehen. Die Höhe passt zur Standard-Schlagzeile. Nicht für Einzeln und PiP.</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Unschärfe (Materialbild)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Einfarbig (Lückenfarbe)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>뉴스 화면 구성</source>
        <translation>Nachrichten-Layout</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 프리셋</source>
        <translation>Nachrichten-Layout-Vorlage</translation>
    </message>
    <message>
        <source>화면 구성 편집...</source>
        <translation>Layout bearbeiten...</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>스튜디오 (고른 입력)</source>
        <translation>Studio (gewählter Eingang)</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Namenseinblendungen</translation>
    </message>
    <message>
        <source>인물 크기 안내선 (미리보기)</source>
        <translation>Personengrößen-Hilfslinien (Vorschau)</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 해제 (레이어는 그대로)</source>
        <translation>Nachrichten-Layout lösen (Ebenen bleiben)</translation>
    </message>
</context>
<context>
    <name>LibavInput</name>
    <message>
        <source>SRT 입력에는 FFmpeg(LGPL) 라이브러리가 필요합니다: %1</source>
        <translation>SRT-Eingänge benötigen die FFmpeg-Bibliotheken (LGPL): %1</translation>
    </message>
    <message>
        <source>SRT 호스트 이름이 필요합니다</source>
        <translation>Ein SRT-Hostname ist erforderlich</translation>
    </message>
    <message>
        <source>SRT 포트가 올바르지 않습니다</source>
        <translation>Der SRT-Port ist ungültig</translation>
    </message>
    <message>
        <source>RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다</source>
        <translation>Eine RTSP-Adresse muss mit rtsp:// oder rtsps:// beginnen</translation>
    </message>
    <message>
        <source>UDP 포트 번호가 필요합니다</source>
        <translation>Eine UDP-Portnummer ist erforderlich</translation>
    </message>
    <message>
        <source>TCP 수신 포트 번호가 필요합니다</source>
        <translation>Eine TCP-Empfangsportnummer ist erforderlich</translation>
    </message>
    <message>
        <source>호스트:포트가 필요합니다 (예: 192.168.1.10:9000)</source>
        <translation>Host:Port ist erforderlich (z. B. 192.168.1.10:9000)</translation>
    </message>
    <message>
        <source>주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)</source>
        <translation>Die Adresse hat kein Protokoll (rtsp://, http://, rtmp:// ...)</translation>
    </message>
    <message>
        <source>이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1</source>
        <translation>Das Protokoll dieser Adresse ist für Stream-Eingänge nicht zulässig: %1</translation>
    </message>
    <message>
        <source>스트림 주소가 없습니다</source>
        <translation>Keine Stream-Adresse</translation>
    </message>
    <message>
        <source>스트림 정보를 읽을 수 없음: %1</source>
        <translation>Stream-Informationen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>스트림을 열 수 없음: %1</source>
        <translation>Stream kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>스트림에 영상·소리가 없습니다</source>
        <translation>Der Stream enthält weder Bild noch Ton</translation>
    </message>
    <message>
        <source>영상 디코더를 열 수 없음: %1</source>
        <translation>Videodecoder kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>스트림에 영상이 없습니다</source>
        <translation>Der Stream enthält kein Bild</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>Beim Laden der FFmpeg-Bibliotheken reagiert das System nicht mehr. Streaming und FFmpeg-Formate sind nicht verfügbar</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요</source>
        <translation>Die FFmpeg-Bibliotheken werden geladen. Bitte gleich noch einmal versuchen</translation>
    </message>
</context>
<context>
    <name>LivePen</name>
    <message>
        <source>라이브 펜</source>
        <translation>Live-Stift</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>Radierer (ganze Striche)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>%1 그리기 창 - %2</source>
        <translation>%1 Zeichenfenster - %2</translation>
    </message>
    <message>
        <source>1-9 색 · Z 실행 취소 · Y 다시 실행 · C 모두 지우기 · L 레이저 · F 정지 화면 · Esc 창으로</source>
        <translation>1-9 Farbe · Z Rückgängig · Y Wiederholen · C Alles löschen · L Laser · F Standbild · Esc Fenster</translation>
    </message>
    <message>
        <source>창으로 보기</source>
        <translation>Als Fenster zeigen</translation>
    </message>
    <message>
        <source>전체 화면: 디스플레이 %1 (%2, %3x%4)</source>
        <translation>Vollbild: Bildschirm %1 (%2, %3x%4)</translation>
    </message>
    <message>
        <source>그리기 창 열기/닫기</source>
        <translation>Zeichenfenster öffnen/schließen</translation>
    </message>
    <message>
        <source>모니터에서 그리기</source>
        <translation>Auf den Monitoren zeichnen</translation>
    </message>
    <message>
        <source>태블릿 주소 복사</source>
        <translation>Tablet-Adresse kopieren</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>이 입력을 정지 화면으로</source>
        <translation>Dieses Eingangsbild einfrieren</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Hintergrundeingang</translation>
    </message>
    <message>
        <source>없음 (투명)</source>
        <translation>Keiner (transparent)</translation>
    </message>
    <message>
        <source>자동 지움</source>
        <translation>Automatisch löschen</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Nach %1 s löschen</translation>
    </message>
    <message>
        <source>펜 압력으로 굵기 바꾸기</source>
        <translation>Stiftdruck ändert die Breite</translation>
    </message>
    <message>
        <source>선을 부드럽게</source>
        <translation>Linien glätten</translation>
    </message>
    <message>
        <source>그림을 프리셋에 저장</source>
        <translation>Zeichnung im Preset speichern</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>그리기</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>%1: 출력 해상도의 투명한 그림판입니다. 오버레이로 다른 입력 위에 올리거나, 배경 입력을 정해 그 위에 그립니다.</source>
        <translation>%1: eine transparente Zeichenfläche in der Ausgabeauflösung. Als Overlay über andere Eingänge legen oder einen Hintergrundeingang wählen und darauf zeichnen.</translation>
    </message>
    <message>
        <source>배경:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>투명 (오버레이로 다른 입력 위에)</source>
        <translation>Transparent (als Overlay über anderen Eingängen)</translation>
    </message>
    <message>
        <source>이 입력 위에 그리기:</source>
        <translation>Über diesen Eingang zeichnen:</translation>
    </message>
    <message>
        <source>입력 </source>
        <translation>Eingang </translation>
    </message>
    <message>
        <source>색:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>굵기:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>1080줄 화면의 픽셀. 출력 해상도에 맞춰 커집니다.</source>
        <translation>Pixel eines 1080-Zeilen-Bildes; wird an die Ausgabeauflösung angepasst.</translation>
    </message>
    <message>
        <source>자동 지움:</source>
        <translation>Automatisch löschen:</translation>
    </message>
    <message>
        <source>끔 (지울 때까지 남음)</source>
        <translation>Aus (bleibt bis zum Löschen)</translation>
    </message>
    <message>
        <source>끄면(기본) 프리셋에는 이 입력의 설정만 저장되고 그림은 저장되지 않습니다.</source>
        <translation>Aus (Standard): Presets speichern nur die Einstellungen dieses Eingangs, nicht die Zeichnung.</translation>
    </message>
    <message>
        <source>그리는 곳: Preview·Output 모니터(모니터 위 막대의 그리기 단추), 그리기 창(입력 메뉴, 다른 화면에서 전체 화면), 태블릿 브라우저(웹 컨트롤러의 %1 페이지: 펜으로 그리고 손가락으로 이동·확대).</source>
        <translation>Gezeichnet wird auf den Preview- und Output-Monitoren (Zeichnen-Knopf in der Leiste über dem Monitor), im Zeichenfenster (Eingangsmenü; Vollbild auf einem anderen Bildschirm) und im Tablet-Browser (Seite %1 des Web-Controllers: mit dem Stift zeichnen, mit den Fingern verschieben und zoomen).</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>모니터에서 그리기 켜기/끄기 (켜면 마우스·펜으로 이 화면에 그립니다)</source>
        <translation>Zeichnen auf dem Monitor ein/aus (eingeschaltet zeichnen Maus und Stift auf dieses Bild)</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>색 (숫자 키 1-9)</source>
        <translation>Farbe (Zifferntasten 1-9)</translation>
    </message>
    <message>
        <source>굵기 ([ ] 키)</source>
        <translation>Breite (Tasten [ ])</translation>
    </message>
    <message>
        <source>실행 취소 (Z)</source>
        <translation>Rückgängig (Z)</translation>
    </message>
    <message>
        <source>다시 실행 (Y)</source>
        <translation>Wiederholen (Y)</translation>
    </message>
    <message>
        <source>모두 지우기 (C, 실행 취소 가능)</source>
        <translation>Alles löschen (C, rückgängig zu machen)</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기 (F)</source>
        <translation>Standbild: das jetzige Bild anhalten und darauf zeichnen (F)</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Automatisch löschen: Striche verschwinden einige Sekunden nach dem Zeichnen</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Automatisch löschen aus</translation>
    </message>
    <message>
        <source>그리기 창 열기 (다른 화면에서 전체 화면 가능)</source>
        <translation>Zeichenfenster öffnen (Vollbild auf einem anderen Bildschirm möglich)</translation>
    </message>
    <message>
        <source>전체 화면: 펜 디스플레이·터치 모니터에 크게</source>
        <translation>Vollbild: groß auf einem Stiftdisplay oder Touchmonitor</translation>
    </message>
    <message>
        <source>도구: %1</source>
        <translation>Werkzeug: %1</translation>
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
        <translation>Remote</translation>
    </message>
    <message>
        <source>사람</source>
        <extracomment>layout box role</extracomment>
        <translation>Person</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>Feld %1 · %2</translation>
    </message>
    <message>
        <source>자료 상자</source>
        <translation>Materialfelder</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Zurück</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Weiter ▶</translation>
    </message>
    <message>
        <source>최근 이미지·영상</source>
        <translation>Letzte Bilder und Videos</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Materialliste...</translation>
    </message>
    <message>
        <source>%1에 놓기</source>
        <translation>Auf %1 ablegen</translation>
    </message>
    <message>
        <source>PGM %1 — 놓으면 물어봅니다</source>
        <translation>PGM %1 — fragt vor dem Ablegen</translation>
    </message>
    <message>
        <source>PGM %1 — 놓을 수 없음 (PVW에 놓으세요)</source>
        <translation>PGM %1 — Ablegen nicht möglich (auf PVW ablegen)</translation>
    </message>
    <message>
        <source>송출 중인 화면</source>
        <translation>Sendebild</translation>
    </message>
    <message>
        <source>송출 중인 PGM 화면의 %1에 바로 넣을까요?</source>
        <translation>Direkt in %1 des gesendeten PGM-Bilds einsetzen?</translation>
    </message>
</context>
<context>
    <name>NewsBar</name>
    <message>
        <source>뉴스 바</source>
        <translation>Newsleiste</translation>
    </message>
</context>
<context>
    <name>NewsGuides</name>
    <message>
        <source>프로그램 버그</source>
        <translation>Sendungslogo</translation>
    </message>
    <message>
        <source>주제 태그</source>
        <translation>Thema-Etikett</translation>
    </message>
    <message>
        <source>채널 버그</source>
        <translation>Senderlogo</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Quellenangabe</translation>
    </message>
    <message>
        <source>글 상자</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>댓글 카드</source>
        <translation>Kommentarkarte</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Bauchbinde</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Zitat-Untertitel</translation>
    </message>
    <message>
        <source>라이브 자막</source>
        <translation>Live-Untertitel</translation>
    </message>
    <message>
        <source>헤드라인</source>
        <translation>Schlagzeile</translation>
    </message>
    <message>
        <source>접힌 헤드라인</source>
        <translation>Eingeklappte Schlagzeile</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Laufband</translation>
    </message>
    <message>
        <source>바닥 채움</source>
        <translation>Unterer Füllbereich</translation>
    </message>
    <message>
        <source>수어</source>
        <translation>Gebärdensprache</translation>
    </message>
</context>
<context>
    <name>NewsQuote</name>
    <message>
        <source>발언 카드 1인</source>
        <translation>Zitatkarte, eine Person</translation>
    </message>
    <message>
        <source>한 사람의 발언: 사진, 이름·직함, 발언, 맥락</source>
        <translation>Worte einer Person: Foto, Name und Funktion, Zitat, Kontext</translation>
    </message>
    <message>
        <source>발언 카드 2인</source>
        <translation>Zitatkarte, zwei Personen</translation>
    </message>
    <message>
        <source>두 사람의 발언을 지그재그로 (같은 크기·같은 색)</source>
        <translation>Worte zweier Personen im Zickzack (gleiche Größe, gleiche Farbe)</translation>
    </message>
    <message>
        <source>기사 인용</source>
        <translation>Artikelzitat</translation>
    </message>
    <message>
        <source>매체·제목·기자와 발췌 원문, 형광과 뽑아낸 상자</source>
        <translation>Medium, Schlagzeile, Reporter und Auszug, mit Markierungen und Herausstellungen</translation>
    </message>
    <message>
        <source>SNS 카드</source>
        <translation>Social-Media-Karte</translation>
    </message>
    <message>
        <source>게시자와 글 (긴 글은 쪽으로)</source>
        <translation>Verfasser und Beitrag (lange Beiträge in Seiten)</translation>
    </message>
    <message>
        <source>SNS 태블릿</source>
        <translation>Social-Media-Beitrag auf dem Tablet</translation>
    </message>
    <message>
        <source>태블릿 화면의 게시물과 뽑아낸 상자</source>
        <translation>Ein Beitrag auf einem Tablet-Bildschirm mit Herausstellungen</translation>
    </message>
    <message>
        <source>SNS 휴대폰</source>
        <translation>Social-Media-Beitrag auf dem Handy</translation>
    </message>
    <message>
        <source>휴대폰 화면의 게시물과 뽑아낸 상자</source>
        <translation>Ein Beitrag auf einem Handy-Bildschirm mit Herausstellungen</translation>
    </message>
    <message>
        <source>기사 제목 카드</source>
        <translation>Schlagzeilenkarte</translation>
    </message>
    <message>
        <source>언론사 이름과 큰 헤드라인 (운영자의 줄 그대로)</source>
        <translation>Name des Mediums und große Schlagzeile (Zeilen wie eingegeben)</translation>
    </message>
    <message>
        <source>인물 발언 (큰 사진)</source>
        <translation>Zitat mit großem Foto</translation>
    </message>
    <message>
        <source>인물 목록의 사진을 크게, 그 옆에 발언</source>
        <translation>Das Foto aus der Personenliste groß, daneben das Zitat</translation>
    </message>
    <message>
        <source>문서 발췌</source>
        <translation>Dokumentauszug</translation>
    </message>
    <message>
        <source>공문·판결문·보도자료 같은 문서 면과 형광 줄</source>
        <translation>Eine Dokumentseite wie Bescheid, Urteil oder Pressemitteilung, mit markierten Zeilen</translation>
    </message>
    <message>
        <source>짧은 글 게시물</source>
        <translation>Kurzer Beitrag</translation>
    </message>
    <message>
        <source>짧은 글 SNS 게시물: 계정, 글, 시각, 반응 수</source>
        <translation>Ein kurzer Beitrag: Konto, Text, Uhrzeit, Reaktionen</translation>
    </message>
    <message>
        <source>사진 게시물</source>
        <translation>Fotobeitrag</translation>
    </message>
    <message>
        <source>사진 중심 SNS 게시물: 사진, 좋아요, 설명 글</source>
        <translation>Ein Fotobeitrag: Foto, Likes, Bildtext</translation>
    </message>
    <message>
        <source>영상 댓글</source>
        <translation>Videokommentare</translation>
    </message>
    <message>
        <source>영상 댓글 목록: 이름(가리기 가능), 시각, 댓글, 좋아요</source>
        <translation>Eine Liste von Videokommentaren: Name (ausblendbar), Uhrzeit, Kommentar, Likes</translation>
    </message>
    <message>
        <source>메신저 대화</source>
        <translation>Messenger-Unterhaltung</translation>
    </message>
    <message>
        <source>두 사람의 메신저·문자 대화 말풍선</source>
        <translation>Sprechblasen einer Messenger- oder SMS-Unterhaltung zweier Personen</translation>
    </message>
    <message>
        <source>숫자 강조</source>
        <translation>Große Zahl</translation>
    </message>
    <message>
        <source>큰 숫자 하나나 둘과 단위·설명</source>
        <translation>Eine oder zwei große Zahlen mit Einheit und Beschreibung</translation>
    </message>
    <message>
        <source>비교 막대</source>
        <translation>Vergleichsbalken</translation>
    </message>
    <message>
        <source>여론조사·비교 막대 2–5개, 조사 개요와 출처</source>
        <translation>Zwei bis fünf Umfrage- oder Vergleichsbalken, mit Angaben zur Umfrage und Quelle</translation>
    </message>
    <message>
        <source>타임라인</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>날짜가 있는 3–6단계 경과</source>
        <translation>Drei bis sechs datierte Schritte</translation>
    </message>
    <message>
        <source>팩트체크</source>
        <translation>Faktencheck</translation>
    </message>
    <message>
        <source>주장과 판정 (사실 … 거짓), 근거 출처</source>
        <translation>Behauptung und Urteil (wahr … falsch), mit Belegen</translation>
    </message>
    <message>
        <source>A vs B 비교</source>
        <translation>A-gegen-B-Vergleich</translation>
    </message>
    <message>
        <source>두 쪽의 이름·사진·요점을 나란히 (같은 크기·같은 색)</source>
        <translation>Namen, Fotos und Kernpunkte zweier Seiten nebeneinander (gleiche Größe, gleiche Farbe)</translation>
    </message>
    <message>
        <source>일정·공지</source>
        <translation>Termin oder Hinweis</translation>
    </message>
    <message>
        <source>제목과 일시·장소 같은 항목, 아래 안내 줄</source>
        <translation>Ein Titel, Angaben wie Datum, Uhrzeit und Ort und darunter eine Hinweiszeile</translation>
    </message>
    <message>
        <source>발언</source>
        <translation>Zitate</translation>
    </message>
    <message>
        <source>기사</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>SNS·메신저</source>
        <translation>Soziale Medien und Messenger</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>사실</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <source>대체로 사실</source>
        <translation>Größtenteils wahr</translation>
    </message>
    <message>
        <source>절반의 사실</source>
        <translation>Halb wahr</translation>
    </message>
    <message>
        <source>대체로 거짓</source>
        <translation>Größtenteils falsch</translation>
    </message>
    <message>
        <source>거짓</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>판단 유보</source>
        <translation>Unbelegt</translation>
    </message>
</context>
<context>
    <name>NewsSource</name>
    <message>
        <source>자료화면</source>
        <translation>Archivmaterial</translation>
    </message>
    <message>
        <source>화면제공</source>
        <translation>Bild mit Genehmigung von</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>재연</source>
        <translation>Nachgestellt</translation>
    </message>
    <message>
        <source>연출</source>
        <translation>Inszeniert</translation>
    </message>
    <message>
        <source>AI 생성</source>
        <translation>KI-generiert</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>Überwachungskamera</translation>
    </message>
    <message>
        <source>시청자 제공</source>
        <translation>Von Zuschauern</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>이 버전에서는 사용할 수 없습니다</source>
        <translation>In dieser Version nicht verfügbar</translation>
    </message>
    <message>
        <source>%1: 이 버전에서는 사용할 수 없습니다</source>
        <translation>%1: in dieser Version nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>PowerPoint</name>
    <message>
        <source>파워포인트 파일이 없습니다: %1</source>
        <translation>PowerPoint-Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.</source>
        <translation>Microsoft PowerPoint ist nicht installiert. Exportieren Sie die Folien als PNG und verwenden Sie einen Foto-Eingang.</translation>
    </message>
    <message>
        <source>PowerPoint를 시작할 수 없습니다.</source>
        <translation>PowerPoint kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>파워포인트 파일을 열 수 없습니다: %1</source>
        <translation>PowerPoint-Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>슬라이드 %1을 내보내지 못했습니다</source>
        <translation>Folie %1 konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>내보낸 슬라이드가 없습니다.</source>
        <translation>Es wurden keine Folien exportiert.</translation>
    </message>
</context>
<context>
    <name>ProcessLoopback</name>
    <message>
        <source>응용 프로그램이 실행 중이 아닙니다: %1</source>
        <translation>Die Anwendung läuft nicht: %1</translation>
    </message>
    <message>
        <source>알 수 없는 오디오 장치: %1</source>
        <translation>Unbekanntes Audiogerät: %1</translation>
    </message>
    <message>
        <source>오디오 서버가 프로세스 루프백 캡처를 열지 않습니다</source>
        <translation>Der Audioserver öffnet keine Prozess-Loopback-Aufnahme</translation>
    </message>
    <message>
        <source>시스템·앱 오디오는 PulseAudio 또는 PipeWire 오디오 서버에서 됩니다</source>
        <translation>System- und Anwendungston erfordert einen PulseAudio- oder PipeWire-Audioserver</translation>
    </message>
    <message>
        <source>오디오 서버 연결이 끊어졌습니다 (%1)</source>
        <translation>Verbindung zum Audioserver verloren (%1)</translation>
    </message>
    <message>
        <source>오디오 서버가 응답하지 않습니다</source>
        <translation>Der Audioserver antwortet nicht</translation>
    </message>
    <message>
        <source>프로세스 루프백을 시작할 수 없습니다 (%1, PulseAudio 또는 PipeWire 필요)</source>
        <translation>Prozess-Loopback kann nicht gestartet werden (%1, PulseAudio oder PipeWire erforderlich)</translation>
    </message>
    <message>
        <source>캡처를 시작할 수 없습니다 (%1)</source>
        <translation>Aufnahme kann nicht gestartet werden (%1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1에 &quot;|&quot;를 쓸 수 없습니다: 입력 설명의 칸을 나누는 문자입니다.</source>
        <translation>%1 darf kein „|“ enthalten: Es trennt die Felder einer Eingangsbeschreibung.</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>Neues Preset</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>%1의 변경 내용을 저장할까요?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>저장 안 함</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>%1 입력</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>소스 바꾸기</source>
        <translation>Quelle ändern</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>비디오·오디오 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;모든 파일 (*)</source>
        <translation>Video und Audio (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>새 소스 (입력 추가 값, 예: Video|C:\clip.mp4)</source>
        <translation>Neue Quelle (Wert für „Eingang hinzufügen“, z. B. Video|C:\clip.mp4)</translation>
    </message>
    <message>
        <source>F (빠르게, 1초)</source>
        <translation>F (schnell, 1 s)</translation>
    </message>
    <message>
        <source>M (보통, 2초)</source>
        <translation>M (mittel, 2 s)</translation>
    </message>
    <message>
        <source>S (느리게, 4초)</source>
        <translation>S (langsam, 4 s)</translation>
    </message>
    <message>
        <source>C (바로 바꾸기)</source>
        <translation>C (direkt umschalten)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>이름 확인 실패</source>
        <translation>Namensauflösung fehlgeschlagen</translation>
    </message>
    <message>
        <source>주소 없음</source>
        <translation>Keine Adresse</translation>
    </message>
    <message>
        <source>주소를 쓸 수 없음</source>
        <translation>Adresse nicht verfügbar</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>응답 없음</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>경로 없음</source>
        <translation>Keine Route</translation>
    </message>
    <message>
        <source>연결 거부</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>오류 %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>장치 분리됨</source>
        <translation>Gerät entfernt</translation>
    </message>
    <message>
        <source>Wi-Fi 꺼짐</source>
        <translation>WLAN aus</translation>
    </message>
    <message>
        <source>사용 안 함</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>케이블 빠짐</source>
        <translation>Kabel getrennt</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>유선 LAN</source>
        <translation>Kabel-LAN</translation>
    </message>
    <message>
        <source>모바일 (셀룰러·USB 테더링)</source>
        <translation>Mobil (Mobilfunk, USB-Tethering)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>기본 경로</source>
        <translation>Standardroute</translation>
    </message>
    <message>
        <source>링크 %1</source>
        <translation>Verbindung %1</translation>
    </message>
    <message>
        <source>총 받기 %1 · 총 보내기 %2</source>
        <translation>Empfangen gesamt %1 · gesendet gesamt %2</translation>
    </message>
    <message>
        <source>합계</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>연결 %1개 중 %2개 사용 중 · %3</source>
        <translation>%2 von %1 Verbindungen aktiv · %3</translation>
    </message>
    <message>
        <source>SSID %1</source>
        <translation>SSID %1</translation>
    </message>
    <message>
        <source>이름 숨김</source>
        <translation>Name verborgen</translation>
    </message>
    <message>
        <source>신호 %1 % (%2 dBm)</source>
        <translation>Signal %1 % (%2 dBm)</translation>
    </message>
    <message>
        <source>신호 %1 %</source>
        <translation>Signal %1 %</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>가상</source>
        <translation>Virtuell</translation>
    </message>
    <message>
        <source>지연: -</source>
        <translation>Latenz: -</translation>
    </message>
    <message>
        <source>지연: - (연결 안 됨)</source>
        <translation>Latenz: - (nicht verbunden)</translation>
    </message>
    <message>
        <source>지연: 측정 중…</source>
        <translation>Latenz: wird gemessen…</translation>
    </message>
    <message>
        <source>지연 %1 ms</source>
        <translation>Latenz %1 ms</translation>
    </message>
    <message>
        <source>인터넷 안 됨 (%1)</source>
        <translation>Kein Internet (%1)</translation>
    </message>
    <message>
        <source>Wi-Fi — 무선 어댑터 없음</source>
        <translation>WLAN — kein Funkadapter</translation>
    </message>
    <message>
        <source>%1 — 비어 있음 (유선 연결을 꽂으면 빈 LAN 칸을 차례로 받고, 그 번호를 기억합니다)</source>
        <translation>%1 — frei (eine eingesteckte Kabelverbindung erhält der Reihe nach die freien LAN-Plätze und behält ihre Nummer)</translation>
    </message>
    <message>
        <source>

숫자: ↑ 보내기 / ↓ 받기, kb/s (M = Mb/s, G = Gb/s)
클릭: 네트워크 상태 창 (연결별 그래프·지연)</source>
        <translation>

Zahlen: ↑ senden / ↓ empfangen, kb/s (M = Mb/s, G = Gb/s)
Klick: Fenster Netzwerkstatus (Graphen und Latenz je Verbindung)</translation>
    </message>
    <message>
        <source>◆ 기본 경로 (송출과 영상 통화가 이 연결로 나갑니다)</source>
        <translation>◆ Standardroute (Streaming und Videoanrufe laufen über diese Verbindung)</translation>
    </message>
    <message>
        <source> · 링크 %1</source>
        <translation> · Verbindung %1</translation>
    </message>
    <message>
        <source>보내기 %1 · 받기 %2</source>
        <translation>Senden %1 · empfangen %2</translation>
    </message>
    <message>
        <source>오류 수가 늘고 있음 (최근 5초, 받기 %1 · 보내기 %2개 누적)</source>
        <translation>Fehlerzahl steigt (letzte 5 s; insgesamt %1 beim Empfang · %2 beim Senden)</translation>
    </message>
    <message>
        <source>가상 어댑터</source>
        <translation>Virtueller Adapter</translation>
    </message>
    <message>
        <source>지금 연결되어 있지 않습니다</source>
        <translation>Derzeit nicht verbunden</translation>
    </message>
    <message>
        <source>MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>Keine MIDI-Geräte. Schließen Sie ein Gerät an und öffnen Sie dies erneut.</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>타이틀 목록</source>
        <translation>Titelliste</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>프리셋 추가</source>
        <translation>Preset hinzufügen</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>입력이 닫혔습니다.</source>
        <translation>Der Eingang wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>RemoteSource</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>Handybildschirm</translation>
    </message>
    <message>
        <source>PC 화면</source>
        <translation>PC-Bildschirm</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>앵글 따라가기</source>
        <translation>Winkel folgen</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>마스터 + 버스 A</source>
        <translation>Master + Bus A</translation>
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
        <translation>AVI (Motion-JPEG, ohne Neukomprimierung)</translation>
    </message>
    <message>
        <source>MP4 고화질</source>
        <translation>MP4 hohe Qualität</translation>
    </message>
    <message>
        <source>MP4 중간 화질</source>
        <translation>MP4 mittlere Qualität</translation>
    </message>
    <message>
        <source>MP4 저화질</source>
        <translation>MP4 niedrige Qualität</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>라이브 방송 스위처</source>
        <translation>Live-Produktionsmischer</translation>
    </message>
    <message>
        <source>시작하는 중…</source>
        <translation>Wird gestartet…</translation>
    </message>
</context>
<context>
    <name>TBar</name>
    <message>
        <source>T-바: 첫 번째 전환 버튼의 효과로 수동 전환</source>
        <translation>T-Bar: manueller Übergang mit dem Effekt der ersten Übergangstaste</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>밝은 회색</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>남색</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>적갈색</source>
        <translation>Rotbraun</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>기본 (진회색)</source>
        <translation>Standard (Dunkelgrau)</translation>
    </message>
</context>
<context>
    <name>TitleFamilies</name>
    <message>
        <source>뉴스</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Veranstaltung</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Talk &amp; Unterhaltung</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Gottesdienst</translation>
    </message>
    <message>
        <source>라이브·커머스</source>
        <translation>Live &amp; Shopping</translation>
    </message>
</context>
<context>
    <name>TitleUi</name>
    <message>
        <source>기본</source>
        <comment>OMT quality</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>낮음</source>
        <comment>OMT quality</comment>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>보통</source>
        <comment>OMT quality</comment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>높음</source>
        <comment>OMT quality</comment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>타이틀 편집기</source>
        <translation>Titeleditor</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>스트림 설정...</source>
        <translation>Stream-Einstellungen...</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>주소 바꾸기...</source>
        <translation>Adresse ändern...</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>조작 창...</source>
        <translation>Steuerfenster...</translation>
    </message>
    <message>
        <source>키보드 사용</source>
        <translation>Tastatur verwenden</translation>
    </message>
    <message>
        <source>마우스 사용</source>
        <translation>Maus verwenden</translation>
    </message>
    <message>
        <source>소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)</source>
        <translation>Ton per Prozess-Loopback aufnehmen (läuft auch über das Standard-Wiedergabegerät)</translation>
    </message>
    <message>
        <source>페이지 안에서 잡을 수 없는 소리(CORS 없는 다른 출처의 미디어, 음성 합성, 플러그인)가 있을 때만 켜세요.</source>
        <translation>Nur einschalten, wenn die Seite Ton hat, der in ihr nicht aufgenommen werden kann (Medien anderer Herkunft ohne CORS, Sprachsynthese, Plug-ins).</translation>
    </message>
    <message>
        <source>미리보기 모드 (낮은 대역폭)</source>
        <translation>Vorschaumodus (geringe Bandbreite)</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>제안 화질 (OMT)</source>
        <translation>Vorgeschlagene Qualität (OMT)</translation>
    </message>
    <message>
        <source>보내는 쪽 화질이 &apos;기본&apos;일 때만 반영됩니다 (받는 쪽 제안 중 가장 높은 값).</source>
        <comment>OMT quality</comment>
        <translation>Wirkt nur, wenn die Qualität des Senders „Standard“ ist (der höchste Vorschlag der Empfänger).</translation>
    </message>
    <message>
        <source>PC 다시 부르기 (내 기기)</source>
        <translation>PC erneut anrufen (mein Gerät)</translation>
    </message>
    <message>
        <source>항목 편집...</source>
        <translation>Einträge bearbeiten...</translation>
    </message>
    <message>
        <source>슬라이드쇼 설정...</source>
        <translation>Diashow-Einstellungen...</translation>
    </message>
    <message>
        <source>버퍼 기록 (REC)</source>
        <translation>Puffer aufnehmen (REC)</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>Mehr...</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>데이터 소스 관리자</source>
        <translation>Datenquellen-Verwaltung</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Trigger-Verwaltung</translation>
    </message>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Audiobus-Verwaltung</translation>
    </message>
    <message>
        <source>웹 페이지</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnose</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>실행 취소: 방금 닫은 입력 되살리기</source>
        <translation>Rückgängig: gerade geschlossenen Eingang wiederherstellen</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>전체 화면 출력 켜기/끄기</source>
        <translation>Vollbildausgabe ein/aus</translation>
    </message>
    <message>
        <source>입력 일시정지</source>
        <translation>Eingänge anhalten</translation>
    </message>
    <message>
        <source>재생 중인 모든 입력 일시정지</source>
        <translation>Alle laufenden Eingänge anhalten</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>기본 모드(간단한 화면)로 전환</source>
        <translation>In den einfachen Modus wechseln (einfache Ansicht)</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>새로 만들기</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>Neues Preset</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Preset öffnen</translation>
    </message>
    <message>
        <source>최근에 연 것</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>마지막 자동 저장본 열기</source>
        <translation>Letzte automatische Sicherung öffnen</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋 열기</source>
        <translation>Das zuletzt automatisch gesicherte Preset öffnen</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>현재 프리셋 저장</source>
        <translation>Aktuelles Preset speichern</translation>
    </message>
    <message>
        <source>다른 이름으로 저장...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>번들로 저장</source>
        <translation>Als Paket speichern</translation>
    </message>
    <message>
        <source>새 프로젝트</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>저장 안 됨</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>저장됨 · 방금</source>
        <translation>Gespeichert · gerade eben</translation>
    </message>
    <message>
        <source>저장됨 · %1분 전</source>
        <translation>Gespeichert · vor %1 Min.</translation>
    </message>
    <message>
        <source>저장됨 · %1시간 전</source>
        <translation>Gespeichert · vor %1 Std.</translation>
    </message>
    <message>
        <source>아직 파일로 저장하지 않았습니다</source>
        <translation>Noch nicht in einer Datei gespeichert</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>고급 모드(전체 화면 구성)로 전환</source>
        <translation>In den erweiterten Modus wechseln (vollständige Ansicht)</translation>
    </message>
</context>
<context>
    <name>TransitionColumn</name>
    <message>
        <source>빠른 재생</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>빠른 재생: Preview를 Output으로 자동 전환 (효과·시간은 설정 &gt; 옵션)</source>
        <translation>Schnellstart: automatischer Übergang von Preview zu Output (Effekt und Dauer unter Einstellungen &gt; Optionen)</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>컷: Preview와 Output을 즉시 교체</source>
        <translation>Cut: Preview und Output sofort tauschen</translation>
    </message>
    <message>
        <source>페이드 투 블랙: 송출·녹화·외부 출력을 검은색으로</source>
        <translation>Abblende auf Schwarz: Sendung, Aufnahme und externe Ausgänge werden schwarz</translation>
    </message>
    <message>
        <source>전환 %1: %2, %3ms (▾ 효과·시간 변경)</source>
        <translation>Übergang %1: %2, %3 ms (▾ Effekt und Dauer ändern)</translation>
    </message>
    <message>
        <source>오버레이 %1: 이 채널에서 마지막으로 쓴 입력을 켜거나 끕니다</source>
        <translation>Overlay %1: schaltet den zuletzt auf diesem Kanal verwendeten Eingang ein oder aus</translation>
    </message>
    <message>
        <source>지속 시간 (ms)</source>
        <translation>Dauer (ms)</translation>
    </message>
</context>
<context>
    <name>UvcPtz</name>
    <message>
        <source>이 카메라에는 UVC 카메라 제어(팬·틸트·줌)가 없습니다</source>
        <translation>Diese Kamera hat keine UVC-Kamerasteuerung (Schwenken, Neigen, Zoom)</translation>
    </message>
    <message>
        <source>이 카메라는 팬·틸트·줌을 지원하지 않습니다</source>
        <translation>Diese Kamera unterstützt weder Schwenken, Neigen noch Zoom</translation>
    </message>
    <message>
        <source>카메라 장치를 찾을 수 없습니다</source>
        <translation>Kameragerät nicht gefunden</translation>
    </message>
</context>
<context>
    <name>VirtualSets</name>
    <message>
        <source>가상 세트를 찾을 수 없습니다: %1</source>
        <translation>Virtuelles Set nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>WebController</name>
    <message>
        <source>등록된 단축키가 없습니다.</source>
        <translation>Keine Tastenkürzel eingerichtet.</translation>
    </message>
    <message>
        <source>RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다.</source>
        <translation>RaveDIR (Ausgangsbild ansehen) ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>스위처</source>
        <translation>Bildmischer</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally-Lichter</translation>
    </message>
    <message>
        <source>탈리</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>입력을 고르세요</source>
        <translation>Eingang wählen</translation>
    </message>
    <message>
        <source>출력 (Output)</source>
        <translation>Ausgang (Output)</translation>
    </message>
    <message>
        <source>미리보기 (Preview)</source>
        <translation>Vorschau (Preview)</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>Übergänge</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Overlays</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>Schnellwiedergabe</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>Overlay %1</translation>
    </message>
    <message>
        <source>%1 입력이 없습니다. VASK에서 입력 추가 &gt; %1을(를) 먼저 추가하세요.</source>
        <translation>Es gibt keinen %1-Eingang. Fügen Sie zuerst in VASK über Eingang hinzufügen &gt; %1 einen hinzu.</translation>
    </message>
    <message>
        <source>그릴 입력을 고르세요</source>
        <translation>Wählen Sie den Eingang zum Zeichnen</translation>
    </message>
    <message>
        <source>연결 상태</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Textmarker</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>Radierer (ganze Striche)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Laserpointer</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기</source>
        <translation>Standbild: das jetzige Bild anhalten und darauf zeichnen</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Automatisch löschen: Striche verschwinden einige Sekunden nach dem Zeichnen</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>손가락으로 그릴지, 화면을 옮기고 확대할지 (펜은 늘 그립니다)</source>
        <translation>Ob Finger zeichnen oder das Bild verschieben und zoomen (der Stift zeichnet immer)</translation>
    </message>
    <message>
        <source>손가락: 그리기</source>
        <translation>Finger: zeichnen</translation>
    </message>
    <message>
        <source>화면 맞춤</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Automatisch löschen aus</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Nach %1 s löschen</translation>
    </message>
    <message>
        <source>손가락: 이동·확대</source>
        <translation>Finger: verschieben und zoomen</translation>
    </message>
    <message>
        <source>VASK에 연결하는 중…</source>
        <translation>Verbindung mit VASK wird hergestellt…</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다. 다시 연결하는 중…</source>
        <translation>Verbindung verloren. Neue Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>이 입력이 VASK에서 닫혔습니다.</source>
        <translation>Dieser Eingang wurde in VASK geschlossen.</translation>
    </message>
    <message>
        <source>펜을 찾았습니다: 이제 손가락은 화면을 옮기고 확대합니다.</source>
        <translation>Stift erkannt: Finger verschieben und zoomen jetzt das Bild.</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>WebHost</name>
    <message>
        <source>WebView2 런타임 없음 (%1)</source>
        <translation>Keine Web-Engine-Laufzeit (%1)</translation>
    </message>
    <message>
        <source>웹 엔진 없음</source>
        <translation>Keine Web-Engine</translation>
    </message>
</context>
<context>
    <name>YouTubeInput</name>
    <message>
        <source>YouTube 약관 동의가 필요합니다 (입력 추가 &gt; YouTube)</source>
        <translation>Die YouTube-Nutzungsbedingungen müssen akzeptiert werden (Eingang hinzufügen &gt; YouTube)</translation>
    </message>
</context>
<context>
    <name>YouTubeTerms</name>
    <message>
        <source>YouTube 약관 동의</source>
        <translation>Zustimmung zu den YouTube-Bedingungen</translation>
    </message>
    <message>
        <source>YouTube 기능(YouTube 입력, 댓글)을 처음 쓰기 전에 동의가 필요합니다.</source>
        <translation>Vor der ersten Nutzung der YouTube-Funktionen (YouTube-Eingänge, Kommentare) ist Ihre Zustimmung nötig.</translation>
    </message>
</context>
<context>
    <name>YouTubeUi</name>
    <message>
        <source>YouTube 위에는 오버레이가 나가지 않습니다 (YouTube 정책)</source>
        <translation>Über YouTube werden keine Overlays ausgegeben (YouTube-Richtlinie)</translation>
    </message>
    <message>
        <source>오버레이 안 나감 · YouTube 정책</source>
        <translation>Overlay nicht ausgegeben · YouTube-Richtlinie</translation>
    </message>
    <message>
        <source>YouTube 정책에 따라 YouTube 플레이어 앞에는 아무것도 그릴 수 없어, 플레이어와 겹치는 오버레이는 나가지 않습니다. 오버레이를 함께 쓰려면 &apos;그래픽과 함께 쓰기&apos;로 플레이어 옆에 자리를 만드세요.</source>
        <translation>Laut YouTube-Richtlinie darf vor dem YouTube-Player nichts gezeichnet werden; Overlays, die den Player überdecken, werden daher nicht ausgegeben. Um Overlays trotzdem zu nutzen, schaffen Sie mit „Mit Grafik verwenden“ Platz neben dem Player.</translation>
    </message>
    <message>
        <source>오버레이 %1: 켜져 있지만 %2에 나가지 않습니다. YouTube 플레이어 앞이기 때문입니다.</source>
        <translation>Overlay %1: eingeschaltet, wird aber nicht an %2 ausgegeben, weil es vor dem YouTube-Player liegt.</translation>
    </message>
    <message>
        <source>오버레이 %1: YouTube 플레이어 앞이라 나가지 않습니다.</source>
        <translation>Overlay %1: wird nicht ausgegeben, weil es vor dem YouTube-Player liegt.</translation>
    </message>
    <message>
        <source>YouTube 소리는 화면이 송출될 때만 나갑니다. 오디오 자동 믹스를 켜면 송출할 때 켜지고, 끄면 송출 중에 직접 켭니다.</source>
        <translation>YouTube-Ton geht nur hinaus, solange das Bild gesendet wird. Mit automatischem Audiomix geht er beim Senden an; ohne ihn schalten Sie ihn beim Senden selbst ein.</translation>
    </message>
</context>
<context>
    <name>kelm::AiAudio</name>
    <message>
        <source>배경음악</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>식전음악</source>
        <translation>Musik vor Beginn</translation>
    </message>
    <message>
        <source>개회음악</source>
        <translation>Eröffnungsmusik</translation>
    </message>
    <message>
        <source>입장음악</source>
        <translation>Einzugsmusik</translation>
    </message>
    <message>
        <source>시상음악</source>
        <translation>Musik zur Preisverleihung</translation>
    </message>
    <message>
        <source>폐회음악</source>
        <translation>Schlussmusik</translation>
    </message>
</context>
<context>
    <name>kelm::Engine</name>
    <message>
        <source>파일 없음</source>
        <translation>Datei fehlt</translation>
    </message>
</context>
<context>
    <name>kelm::OutputFrames</name>
    <message>
        <source>Preview / Output + 입력 8개</source>
        <translation>Preview / Output + 8 Eingänge</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 14개</source>
        <translation>Preview / Output + 14 Eingänge</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 2개</source>
        <translation>Preview / Output + 2 Eingänge</translation>
    </message>
    <message>
        <source>Output 한 화면</source>
        <translation>Nur Output</translation>
    </message>
    <message>
        <source>레거시 (+8, 제목·미터 없음)</source>
        <translation>Klassisch (+8, ohne Titel und Pegel)</translation>
    </message>
</context>
<context>
    <name>kelm::ai::AiClient</name>
    <message>
        <source>연결됨</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>연결됨 (남은 크레딧 %1)</source>
        <translation>Verbunden (verbleibendes Guthaben: %1)</translation>
    </message>
    <message>
        <source>API 키를 먼저 넣으세요.</source>
        <translation>Geben Sie zuerst den API-Schlüssel ein.</translation>
    </message>
    <message>
        <source>키 형식이 맞지 않습니다.</source>
        <translation>Der Schlüssel hat nicht das richtige Format.</translation>
    </message>
    <message>
        <source>API 키가 올바르지 않습니다. 키를 다시 확인하세요.</source>
        <translation>Der API-Schlüssel ist ungültig. Prüfen Sie den Schlüssel noch einmal.</translation>
    </message>
    <message>
        <source>이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한).</source>
        <translation>Dieser Schlüssel darf es nicht nutzen (Berechtigung, Region oder Projekt eingeschränkt).</translation>
    </message>
    <message>
        <source>크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.</source>
        <translation>Guthaben oder Nutzungsgrenze reicht nicht. Prüfen Sie Abrechnung und Verbrauch im Dienstkonto.</translation>
    </message>
    <message>
        <source>요청 한도를 넘었습니다. 잠시 뒤 다시 해 보세요.</source>
        <translation>Das Anfragelimit ist überschritten. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>서비스에 연결할 수 없습니다. 인터넷 연결·방화벽·프록시를 확인하세요.</source>
        <translation>Keine Verbindung zum Dienst. Prüfen Sie Internetverbindung, Firewall und Proxy.</translation>
    </message>
    <message>
        <source>응답이 없습니다 (시간 초과). 잠시 뒤 다시 해 보세요.</source>
        <translation>Keine Antwort (Zeitüberschreitung). Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요.</source>
        <translation>Es lässt sich keine sichere Verbindung (TLS) aufbauen. Prüfen Sie Datum und Uhrzeit des Computers und die Sicherheitssoftware.</translation>
    </message>
    <message>
        <source>주소를 찾을 수 없습니다 (HTTP 404).</source>
        <translation>Adresse nicht gefunden (HTTP 404).</translation>
    </message>
    <message>
        <source>서비스 서버 오류입니다 (HTTP %1). 잠시 뒤 다시 해 보세요.</source>
        <translation>Serverfehler des Dienstes (HTTP %1). Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>요청이 거부되었습니다 (HTTP %1).</source>
        <translation>Die Anfrage wurde abgelehnt (HTTP %1).</translation>
    </message>
    <message>
        <source>응답을 읽을 수 없습니다.</source>
        <translation>Die Antwort ist nicht lesbar.</translation>
    </message>
    <message>
        <source>예상하지 못한 응답입니다 (HTTP %1).</source>
        <translation>Unerwartete Antwort (HTTP %1).</translation>
    </message>
    <message>
        <source>이 서비스는 연결 확인용 주소를 공개하지 않습니다.</source>
        <translation>Dieser Dienst veröffentlicht keine Adresse für eine Verbindungsprüfung.</translation>
    </message>
</context>
<context>
    <name>kelm::ai::Catalogue</name>
    <message>
        <source>로컬 모델</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>키 ID와 비밀을 콜론으로 이어 넣으세요 (키ID:비밀).</source>
        <translation>Geben Sie Schlüssel-ID und Geheimnis durch einen Doppelpunkt verbunden ein (SchlüsselID:Geheimnis).</translation>
    </message>
    <message>
        <source>동영상 모델은 Gemini Omni입니다. 무료 등급 키로는 쓸 수 없습니다.</source>
        <translation>Das Videomodell ist Gemini Omni. Mit einem Schlüssel der kostenlosen Stufe ist es nicht nutzbar.</translation>
    </message>
    <message>
        <source>별도 신청 필요</source>
        <translation>Gesonderter Antrag nötig</translation>
    </message>
    <message>
        <source>음악 API는 유료 요금제에서만 쓸 수 있습니다.</source>
        <translation>Die Musik-API gibt es nur in kostenpflichtigen Tarifen.</translation>
    </message>
    <message>
        <source>리턴제로 RTZR (VITO) API</source>
        <translation>Returnzero RTZR (VITO) API</translation>
    </message>
    <message>
        <source>키는 client_id:client_secret 형식입니다. 연결 확인은 인증 토큰을 한 번 받아 봅니다 (사용량 없음).</source>
        <translation>Der Schlüssel hat die Form client_id:client_secret. Die Verbindungsprüfung holt einmal ein Zugriffstoken (ohne Verbrauch).</translation>
    </message>
    <message>
        <source>텍스트·언어 AI</source>
        <translation>Text- und Sprach-KI</translation>
    </message>
    <message>
        <source>영상 생성</source>
        <translation>Videoerzeugung</translation>
    </message>
    <message>
        <source>이미지 생성</source>
        <translation>Bilderzeugung</translation>
    </message>
    <message>
        <source>음악 생성</source>
        <translation>Musikerzeugung</translation>
    </message>
    <message>
        <source>음성 인식 (실시간 자막)</source>
        <translation>Spracherkennung (Live-Untertitel)</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallService</name>
    <message>
        <source>게스트</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>비밀번호가 맞지 않습니다.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요.</source>
        <translation>Zu viele falsche Passwörter. Versuchen Sie es in 1 Minute erneut.</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallSession</name>
    <message>
        <source>통화 페이지를 열 수 없습니다</source>
        <translation>Die Anrufseite kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 시작하기를 기다리는 중</source>
        <translation>Warte, bis die Gegenseite die Bildschirmfreigabe startet</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 멈췄습니다</source>
        <translation>Die Gegenseite hat die Bildschirmfreigabe beendet</translation>
    </message>
    <message>
        <source>상대 기기에서 카메라·화면을 쓸 수 없습니다: %1</source>
        <translation>Kamera oder Bildschirm können auf dem anderen Gerät nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>연결할 주소가 없습니다</source>
        <translation>Es gibt keine Adresse zum Verbinden</translation>
    </message>
    <message>
        <source>상대의 인증서를 확인할 수 없어 연결하지 않았습니다</source>
        <translation>Nicht verbunden: Das Zertifikat der Gegenseite konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>같은 비밀번호로 다른 참가자가 들어왔습니다</source>
        <translation>Ein anderer Teilnehmer ist mit demselben Passwort beigetreten</translation>
    </message>
    <message>
        <source>상대가 통화를 끝냈습니다</source>
        <translation>Die Gegenseite hat den Anruf beendet</translation>
    </message>
</context>
<context>
    <name>kelm::call::DeviceDirectory</name>
    <message>
        <source>VASK 계정 로그인이 필요합니다.</source>
        <translation>Anmeldung beim VASK-Konto erforderlich.</translation>
    </message>
    <message>
        <source>VASK 계정에 로그인하면 기기 PIN이 나옵니다.</source>
        <translation>Melden Sie sich beim VASK-Konto an, um eine Geräte-PIN zu erhalten.</translation>
    </message>
    <message>
        <source>계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</source>
        <translation>Der Kontoserver ist nicht erreichbar. Prüfen Sie die Internetverbindung.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Zu viele Anfragen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>계정 서버 오류 (%1)</source>
        <translation>Fehler des Kontoservers (%1)</translation>
    </message>
</context>
<context>
    <name>kelm::call::RelayClient</name>
    <message>
        <source>중계 서버 주소가 올바르지 않습니다</source>
        <translation>Die Adresse des Relay-Servers ist ungültig</translation>
    </message>
    <message>
        <source>중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)</source>
        <translation>Die Adresse des Relay-Servers muss https verwenden (http nur auf diesem Computer)</translation>
    </message>
    <message>
        <source>VASK 계정 로그인이 필요합니다</source>
        <translation>Anmeldung beim VASK-Konto erforderlich</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중</source>
        <translation>Verbindung zum Relay-Server wird hergestellt</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중 (%1)</source>
        <translation>Verbindung zum Relay-Server wird hergestellt (%1)</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨</source>
        <translation>Mit dem Relay-Server verbunden</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨 · %1</source>
        <translation>Mit dem Relay-Server verbunden · %1</translation>
    </message>
    <message>
        <source>중계 서버가 연결을 거부함: %1</source>
        <translation>Der Relay-Server hat die Verbindung abgelehnt: %1</translation>
    </message>
    <message>
        <source>중계 서버에 연결할 수 없음: %1 · 다시 시도하는 중</source>
        <translation>Relay-Server nicht erreichbar: %1 · neuer Versuch läuft</translation>
    </message>
    <message>
        <source>인증서 오류: %1</source>
        <translation>Zertifikatfehler: %1</translation>
    </message>
    <message>
        <source>운영자 키가 맞지 않습니다</source>
        <translation>Der Betreiberschlüssel stimmt nicht</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다</source>
        <translation>Die Verbindung wurde getrennt</translation>
    </message>
    <message>
        <source>다른 %1이(가) 같은 비밀번호의 통화를 열었습니다</source>
        <translation>Ein anderes %1 hat einen Anruf mit demselben Passwort geöffnet</translation>
    </message>
    <message>
        <source>이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요</source>
        <translation>Ein anderes Konto verwendet diesen Raumnamen: Erstellen Sie ein neues Passwort oder einen neuen Link</translation>
    </message>
</context>
<context>
    <name>kelm::comments::CommentService</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다.</source>
        <translation>Kommentare werden erst gelesen, wenn Sie den YouTube-Nutzungsbedingungen und der VASK-Datenschutzerklärung zustimmen.</translation>
    </message>
    <message>
        <source>라이브 주소나 동영상 ID를 넣으세요.</source>
        <translation>Geben Sie eine Live-Adresse oder eine Video-ID ein.</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube-Verbindung wird vorbereitet</translation>
    </message>
    <message>
        <source>송출 %1에 연결한 YouTube 채널이 없습니다.</source>
        <translation>Mit Stream %1 ist kein YouTube-Kanal verknüpft.</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Stream %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Stream %1 · %2</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeAuth</name>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube-Verbindung wird vorbereitet</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요.</source>
        <translation>Stimmen Sie zuerst den YouTube-Nutzungsbedingungen und der VASK-Datenschutzerklärung zu.</translation>
    </message>
    <message>
        <source>로그인 응답을 받을 포트를 열 수 없습니다: %1</source>
        <translation>Der Port für die Anmeldeantwort lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>로그인 시간이 지났습니다. 다시 시도하세요.</source>
        <translation>Die Anmeldung hat zu lange gedauert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>브라우저를 열 수 없습니다.</source>
        <translation>Der Browser lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>연결하지 못했습니다</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>요청이 맞지 않습니다. VASK에서 다시 시도하세요.</source>
        <translation>Die Anfrage passt nicht. Bitte versuchen Sie es in VASK erneut.</translation>
    </message>
    <message>
        <source>로그인 응답이 이 요청의 것이 아닙니다 (state).</source>
        <translation>Die Anmeldeantwort gehört nicht zu dieser Anfrage (state).</translation>
    </message>
    <message>
        <source>YouTube 계정을 연결했습니다</source>
        <translation>YouTube-Konto verknüpft</translation>
    </message>
    <message>
        <source>이 창을 닫고 VASK로 돌아가세요.</source>
        <translation>Schließen Sie dieses Fenster und kehren Sie zu VASK zurück.</translation>
    </message>
    <message>
        <source>Google이 연결을 허락하지 않았습니다: %1</source>
        <translation>Google hat die Verbindung nicht erlaubt: %1</translation>
    </message>
    <message>
        <source>YouTube 연결을 취소했습니다.</source>
        <translation>Die YouTube-Verbindung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Google 오류: %1</source>
        <translation>Google-Fehler: %1</translation>
    </message>
    <message>
        <source>토큰을 받지 못했습니다: %1</source>
        <translation>Kein Token erhalten: %1</translation>
    </message>
    <message>
        <source>Google이 새로 고침 토큰을 주지 않았습니다. 다시 시도하세요.</source>
        <translation>Google hat kein Aktualisierungstoken geliefert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>채널 정보를 읽지 못했습니다: %1</source>
        <translation>Die Kanalinformationen ließen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>이 Google 계정에는 YouTube 채널이 없습니다.</source>
        <translation>Dieses Google-Konto hat keinen YouTube-Kanal.</translation>
    </message>
    <message>
        <source>로그인 정보를 저장하지 못했습니다: %1</source>
        <translation>Die Anmeldedaten ließen sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>이 채널의 로그인 정보가 없습니다. 다시 로그인하세요.</source>
        <translation>Für diesen Kanal gibt es keine Anmeldedaten. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>Die YouTube-Anmeldung ist abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>토큰을 새로 받지 못했습니다: %1</source>
        <translation>Das Token ließ sich nicht erneuern: %1</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeChatSource</name>
    <message>
        <source>라이브 채팅을 찾는 중</source>
        <translation>Live-Chat wird gesucht</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube-Verbindung wird vorbereitet</translation>
    </message>
    <message>
        <source>YouTube 계정으로 로그인하거나 API 키를 넣으세요.</source>
        <translation>Melden Sie sich mit einem YouTube-Konto an oder geben Sie einen API-Schlüssel ein.</translation>
    </message>
    <message>
        <source>동영상을 찾을 수 없습니다: %1</source>
        <translation>Video nicht gefunden: %1</translation>
    </message>
    <message>
        <source>라이브 방송을 기다리는 중</source>
        <translation>Warten auf die Live-Übertragung</translation>
    </message>
    <message>
        <source>라이브 방송이 끝났습니다. 다음 방송을 기다리는 중</source>
        <translation>Die Live-Übertragung ist beendet. Warten auf die nächste</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>Die YouTube-Anmeldung ist abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>오늘의 YouTube API 할당량을 다 썼습니다. 미국 태평양 시간 자정에 다시 채워집니다.</source>
        <translation>Das heutige YouTube-API-Kontingent ist aufgebraucht. Es wird um Mitternacht pazifischer Zeit aufgefüllt.</translation>
    </message>
    <message>
        <source>이 채팅을 읽을 권한이 없습니다: %1</source>
        <translation>Keine Berechtigung, diesen Chat zu lesen: %1</translation>
    </message>
    <message>
        <source>이 방송은 채팅이 꺼져 있습니다.</source>
        <translation>Für diese Übertragung ist der Chat ausgeschaltet.</translation>
    </message>
    <message>
        <source>YouTube에 연결하지 못했습니다: %1</source>
        <translation>Keine Verbindung zu YouTube: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioCaptureHub</name>
    <message>
        <source>이 장치에는 채널 %1이(가) 없습니다 (%2채널 장치). 그 채널은 소리가 나지 않습니다.</source>
        <translation>Dieses Gerät hat keinen Kanal %1 (Gerät mit %2 Kanälen). Dieser Kanal bleibt stumm.</translation>
    </message>
    <message>
        <source>오디오 장치를 찾을 수 없습니다</source>
        <translation>Audiogerät nicht gefunden</translation>
    </message>
    <message>
        <source>오디오 장치를 열 수 없습니다</source>
        <translation>Audiogerät kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioDeviceSource</name>
    <message>
        <source>마이크 사용 권한이 없습니다 (시스템 설정 &gt; 개인정보 보호 및 보안 &gt; 마이크에서 허용)</source>
        <translation>Keine Berechtigung für das Mikrofon (in Systemeinstellungen &gt; Datenschutz &amp; Sicherheit &gt; Mikrofon erlauben)</translation>
    </message>
</context>
<context>
    <name>kelm::media::CameraSource</name>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다</source>
        <translation>Ein anderes Programm verwendet dieses Aufnahmegerät</translation>
    </message>
    <message>
        <source>캡처 장치 연결이 끊겼습니다</source>
        <translation>Die Verbindung zum Aufnahmegerät wurde getrennt</translation>
    </message>
    <message>
        <source>카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)</source>
        <translation>Keine Berechtigung für die Kamera (Benutzer der Gruppe video hinzufügen oder Rechte des Geräts /dev/video prüfen)</translation>
    </message>
    <message>
        <source>캡처 장치를 시작할 수 없습니다</source>
        <translation>Aufnahmegerät kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>캡처 장치가 준비되지 않았습니다</source>
        <translation>Das Aufnahmegerät ist nicht bereit</translation>
    </message>
    <message>
        <source>카메라를 찾을 수 없습니다</source>
        <translation>Kamera nicht gefunden</translation>
    </message>
    <message>
        <source>카메라 오류</source>
        <translation>Kamerafehler</translation>
    </message>
    <message>
        <source>영상이 멈췄습니다</source>
        <translation>Das Bild steht still</translation>
    </message>
    <message>
        <source>영상이 들어오지 않습니다</source>
        <translation>Es kommt kein Bild an</translation>
    </message>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다: %1</source>
        <translation>Ein anderes Programm verwendet dieses Aufnahmegerät: %1</translation>
    </message>
    <message>
        <source>그 프로그램을 닫으면 다시 연결합니다</source>
        <translation>Nach dem Schließen dieses Programms wird neu verbunden</translation>
    </message>
    <message>
        <source>다시 연결하는 중…</source>
        <translation>Neu verbinden…</translation>
    </message>
</context>
<context>
    <name>kelm::media::DesktopCaptureSource</name>
    <message>
        <source>캡처하던 창이 닫혔습니다</source>
        <translation>Das aufgenommene Fenster wurde geschlossen</translation>
    </message>
    <message>
        <source>화면을 읽을 수 없습니다 (창이 최소화되었거나 화면 밖에 있습니다)</source>
        <translation>Bildschirm kann nicht gelesen werden (Fenster minimiert oder außerhalb des Bildschirms)</translation>
    </message>
    <message>
        <source>이 화면의 픽셀 형식은 캡처할 수 없습니다</source>
        <translation>Das Pixelformat dieses Bildschirms kann nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>창을 찾을 수 없습니다: %1</source>
        <translation>Fenster nicht gefunden: %1</translation>
    </message>
    <message>
        <source>디스플레이를 찾을 수 없습니다: %1</source>
        <translation>Anzeige nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::ExternalOutputs</name>
    <message>
        <source>외부 %1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치)</source>
        <translation>Extern %1: kein externes Renderer-Gerät (Backend für Capture-Karten nicht installiert)</translation>
    </message>
    <message>
        <source>외부 %1: %2</source>
        <translation>Extern %1: %2</translation>
    </message>
    <message>
        <source>외부 출력 장치가 설정되지 않았습니다 (설정 &gt; 외부 출력)</source>
        <translation>Kein externes Ausgabegerät eingerichtet (Einstellungen &gt; Externe Ausgänge)</translation>
    </message>
</context>
<context>
    <name>kelm::media::FfmpegRecordings</name>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>Aufnahmeordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>녹화 %1이(가) 이미 진행 중입니다</source>
        <translation>Aufnahme %1 läuft bereits</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Die für dieses Aufnahmeformat nötigen FFmpeg-Bibliotheken (LGPL) können nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>녹화 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>Aufnahme %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>녹화 %1 오류: %2</source>
        <translation>Fehler bei Aufnahme %1: %2</translation>
    </message>
    <message>
        <source>WAV 파일 녹음을 시작할 수 없습니다: %1</source>
        <translation>WAV-Aufnahme kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>WAV 파일 녹음 오류: %1</source>
        <translation>Fehler bei der WAV-Aufnahme: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Aufnahme gespeichert: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Fehler beim Abschließen der Aufnahme: %1</translation>
    </message>
    <message>
        <source>파일을 열기 전에 녹화가 멈췄습니다: %1</source>
        <translation>Die Aufnahme wurde beendet, bevor die Datei geöffnet war: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::FileSource</name>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>kelm::media::Mp3FileRecorder</name>
    <message>
        <source>녹음할 소리가 없습니다.</source>
        <translation>Es gibt keinen Ton zum Aufnehmen.</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1</source>
        <translation>Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>MP3 인코더를 시작할 수 없습니다 (%1 kb/s, %2채널)</source>
        <translation>MP3-Encoder kann nicht gestartet werden (%1 kb/s, %2 Kanäle)</translation>
    </message>
    <message>
        <source>MP3 인코더 오류 %1</source>
        <translation>MP3-Encoder-Fehler %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1</source>
        <translation>In die Datei kann nicht geschrieben werden (Datenträger eventuell voll): %1</translation>
    </message>
    <message>
        <source>MP3 파일을 마무리하지 못했습니다: %1</source>
        <translation>MP3-Datei konnte nicht abgeschlossen werden: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::MultiCorder</name>
    <message>
        <source>멀티코더가 이미 녹화 중입니다</source>
        <translation>Der MultiCorder nimmt bereits auf</translation>
    </message>
    <message>
        <source>멀티코더에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Die für den MultiCorder nötigen FFmpeg-Bibliotheken (LGPL) können nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스를 고르세요</source>
        <translation>Wählen Sie im MultiCorder die aufzunehmenden Quellen</translation>
    </message>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>Aufnahmeordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>멀티코더 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>MultiCorder %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>멀티코더 %1 오류: %2</source>
        <translation>Fehler im MultiCorder %1: %2</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스가 없습니다</source>
        <translation>Der MultiCorder hat keine Quellen zum Aufnehmen</translation>
    </message>
    <message>
        <source>멀티코더 %1 마무리 오류: %2</source>
        <translation>Fehler beim Abschließen von MultiCorder %1: %2</translation>
    </message>
    <message>
        <source>멀티코더 파일 %1개를 저장했습니다</source>
        <translation>%1 MultiCorder-Dateien gespeichert</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiSource</name>
    <message>
        <source>NDI 소스에 연결하는 중: %1</source>
        <translation>Verbindung zur NDI-Quelle: %1</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 수 없습니다: %1</source>
        <translation>NDI-Quelle nicht gefunden: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiTexts</name>
    <message>
        <source>이 VASK는 NDI 지원 없이 빌드되었습니다</source>
        <translation>Dieses VASK wurde ohne NDI-Unterstützung gebaut</translation>
    </message>
    <message>
        <source>이 프로그램에서는 NDI를 켜지 않았습니다</source>
        <translation>NDI ist in diesem Programm nicht eingeschaltet</translation>
    </message>
    <message>
        <source>NDI 런타임을 불러올 수 없습니다 (%1)</source>
        <translation>NDI-Laufzeit kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>이 컴퓨터의 CPU는 NDI를 지원하지 않습니다</source>
        <translation>Die CPU dieses Computers unterstützt NDI nicht</translation>
    </message>
    <message>
        <source>NDI를 시작할 수 없습니다 (%1)</source>
        <translation>NDI kann nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>NDI 런타임 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2)</source>
        <translation>Die NDI-Laufzeitbibliothek %1 wurde nicht gefunden (durchsuchte Ordner: %2)</translation>
    </message>
</context>
<context>
    <name>kelm::media::OmtSource</name>
    <message>
        <source>OMT 소스에 연결하는 중: %1</source>
        <translation>Verbindung zur OMT-Quelle: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::OutputManager</name>
    <message>
        <source>스트림 번호가 잘못되었습니다</source>
        <translation>Ungültige Stream-Nummer</translation>
    </message>
    <message>
        <source>송출에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Die für das Streaming nötigen FFmpeg-Bibliotheken (LGPL) können nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (neue Verbindung in 5 s)</translation>
    </message>
    <message>
        <source>송출 %1 오류: %2</source>
        <translation>Fehler bei Stream %1: %2</translation>
    </message>
</context>
<context>
    <name>kelm::media::Recorder</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>Eine Aufnahme läuft bereits: %1</translation>
    </message>
    <message>
        <source>Recording folder cannot be created: %1</source>
        <translation>Aufnahmeordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 (이 PC에 하드웨어 H.264 인코더가 없음).</source>
        <translation>Kein Hardware-Encoder gefunden; Aufnahme mit dem Software-Encoder (dieser PC hat keinen Hardware-H.264-Encoder).</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>Hardware-Encoder kann nicht geöffnet werden; Aufnahme mit dem Software-Encoder: %1</translation>
    </message>
    <message>
        <source>녹화를 시작할 수 없습니다: %1</source>
        <translation>Aufnahme kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Fehler beim Abschließen der Aufnahme: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Aufnahme gespeichert: %1</translation>
    </message>
    <message>
        <source>녹화 오류: %1</source>
        <translation>Aufnahmefehler: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 다음 파일은 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>Hardware-Encoder kann nicht geöffnet werden; die nächste Datei wird mit dem Software-Encoder aufgenommen: %1</translation>
    </message>
    <message>
        <source>다음 녹화 파일을 열 수 없어 지금 파일에 이어서 녹화합니다: %1</source>
        <translation>Die nächste Aufnahmedatei kann nicht geöffnet werden; die Aufnahme läuft in der aktuellen Datei weiter: %1</translation>
    </message>
    <message>
        <source>새 녹화 파일로 이어서 녹화합니다: %1</source>
        <translation>Die Aufnahme wird in einer neuen Datei fortgesetzt: %1</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Die für dieses Aufnahmeformat nötigen FFmpeg-Bibliotheken (LGPL) können nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>오디오 비트레이트 %1 kbps는 MP4 녹화에서 쓸 수 없어 %2 kbps로 녹화합니다</source>
        <translation>Eine Audiobitrate von %1 kbps ist bei MP4-Aufnahmen nicht möglich; es wird mit %2 kbps aufgenommen</translation>
    </message>
</context>
<context>
    <name>kelm::media::RecordingRouter</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>Eine Aufnahme läuft bereits: %1</translation>
    </message>
    <message>
        <source>녹화 2를 시작할 수 없습니다: %1</source>
        <translation>Aufnahme 2 kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).</source>
        <translation>Die Ausgabegröße %1x%2 kann nicht aufgenommen werden (höchstens 7680x4320).</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutput</name>
    <message>
        <source>SRT 호스트 이름이 비어 있습니다</source>
        <translation>Der SRT-Hostname ist leer</translation>
    </message>
    <message>
        <source>SRT 암호 문구는 %1자에서 %2자 사이여야 합니다</source>
        <translation>Die SRT-Passphrase muss %1 bis %2 Zeichen lang sein</translation>
    </message>
    <message>
        <source>SRT 키 길이는 16, 24 또는 32여야 합니다</source>
        <translation>Die SRT-Schlüssellänge muss 16, 24 oder 32 sein</translation>
    </message>
    <message>
        <source>SRT 리스너가 암호 문구 없이 모든 네트워크 인터페이스의 포트 %1에서 프로그램을 내보냅니다</source>
        <translation>Der SRT-Listener sendet das Programm ohne Passphrase auf Port %1 aller Netzwerkschnittstellen</translation>
    </message>
    <message>
        <source>SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다. 호출자나 리스너 모드를 쓰세요: %1</source>
        <translation>Der SRT-Rendezvous-Modus kann mit diesem FFmpeg keine entfernte Gegenstelle erreichen. Verwenden Sie den Caller- oder Listener-Modus: %1</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 주소, 포트, 스트림 ID와 상대의 암호 문구 요구 여부를 확인하세요</source>
        <translation>Die Gegenstelle hat die Verbindung abgelehnt oder antwortet nicht. Prüfen Sie Adresse, Port, Stream-ID und ob die Gegenstelle eine Passphrase verlangt</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 암호 문구와 키 길이가 상대와 같은지, 주소와 포트를 확인하세요</source>
        <translation>Die Gegenstelle hat die Verbindung abgelehnt oder antwortet nicht. Prüfen Sie, ob Passphrase und Schlüssellänge mit der Gegenstelle übereinstimmen, sowie Adresse und Port</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutputs</name>
    <message>
        <source>출력 번호가 잘못되었습니다</source>
        <translation>Ungültige Ausgangsnummer</translation>
    </message>
    <message>
        <source>SRT 출력에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Die für den SRT-Ausgang nötigen FFmpeg-Bibliotheken (LGPL) können nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>연결 중: %1</source>
        <translation>Verbinden: %1</translation>
    </message>
    <message>
        <source>송출 중</source>
        <translation>Auf Sendung</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (neue Verbindung in 5 s)</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamDestination</name>
    <message>
        <source>SRT URL은 srt://로 시작해야 합니다</source>
        <translation>Eine SRT-URL muss mit srt:// beginnen</translation>
    </message>
    <message>
        <source>URL은 rtmp:// 또는 rtmps://로 시작해야 합니다</source>
        <translation>Die URL muss mit rtmp:// oder rtmps:// beginnen</translation>
    </message>
    <message>
        <source>목적지가 없습니다 (None)</source>
        <translation>Kein Ziel (None)</translation>
    </message>
    <message>
        <source>%1은(는) 서비스 로그인이 필요해 아직 지원하지 않습니다. 서비스의 RTMP 주소와 스트림 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>%1 erfordert eine Anmeldung beim Dienst und wird noch nicht unterstützt. Verwenden Sie Custom RTMP Server mit der RTMP-Adresse und dem Stream-Schlüssel des Dienstes.</translation>
    </message>
    <message>
        <source>URL이 비어 있습니다</source>
        <translation>Die URL ist leer</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamSource</name>
    <message>
        <source>스트림을 열 수 없음</source>
        <translation>Stream kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>kelm::media::VideoDelaySource</name>
    <message>
        <source>렌더러가 없어 비디오 지연을 시작할 수 없습니다</source>
        <translation>Videoverzögerung kann nicht gestartet werden: kein Renderer</translation>
    </message>
    <message>
        <source>지연 %1초는 메모리 한도(%2 MiB)를 넘어 쓸 수 없습니다. 약 %3초 이하로 줄이세요</source>
        <translation>Eine Verzögerung von %1 s überschreitet die Speichergrenze (%2 MiB). Verringern Sie sie auf etwa %3 s oder weniger</translation>
    </message>
</context>
<context>
    <name>kelm::media::YouTubePlayerLink</name>
    <message>
        <source>YouTube: 잘못된 주소나 설정입니다 (오류 2)</source>
        <translation>YouTube: ungültige Adresse oder Einstellung (Fehler 2)</translation>
    </message>
    <message>
        <source>YouTube: 이 영상은 플레이어에서 재생할 수 없습니다 (오류 5)</source>
        <translation>YouTube: Dieses Video kann im Player nicht abgespielt werden (Fehler 5)</translation>
    </message>
    <message>
        <source>YouTube: 영상을 찾을 수 없습니다. 삭제되었거나 비공개입니다 (오류 100)</source>
        <translation>YouTube: Video nicht gefunden. Es wurde gelöscht oder ist privat (Fehler 100)</translation>
    </message>
    <message>
        <source>YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 %1)</source>
        <translation>YouTube: Einbetten ist gesperrt oder das Video ist nicht abrufbar (Fehler %1)</translation>
    </message>
    <message>
        <source>YouTube: 플레이어 구성 오류입니다 (오류 153)</source>
        <translation>YouTube: Fehler in der Player-Konfiguration (Fehler 153)</translation>
    </message>
    <message>
        <source>YouTube에 연결할 수 없습니다 (네트워크)</source>
        <translation>Keine Verbindung zu YouTube (Netzwerk)</translation>
    </message>
    <message>
        <source>YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)</source>
        <translation>Der YouTube-Player antwortet nicht (Netzwerk- oder Player-Konfigurationsfehler)</translation>
    </message>
    <message>
        <source>YouTube 플레이어 오류 %1</source>
        <translation>YouTube-Player-Fehler %1</translation>
    </message>
</context>
<context>
    <name>kelm::news::Layout</name>
    <message>
        <source>단독</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>사람 + 자료 30/70</source>
        <translation>Person + Material 30/70</translation>
    </message>
    <message>
        <source>사람 + 자료 40/60</source>
        <translation>Person + Material 40/60</translation>
    </message>
    <message>
        <source>자료 + 사람 70/30</source>
        <translation>Material + Person 70/30</translation>
    </message>
    <message>
        <source>자료 + 사람 60/40</source>
        <translation>Material + Person 60/40</translation>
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
        <translation>Bild im Bild</translation>
    </message>
    <message>
        <source>스튜디오 + 원격</source>
        <translation>Studio + Schalte</translation>
    </message>
    <message>
        <source>스튜디오 + 원격 2</source>
        <translation>Studio + Schalte 2</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Bildaufteilung</translation>
    </message>
    <message>
        <source>꽉 채움</source>
        <translation>Randlos</translation>
    </message>
    <message>
        <source>카드형</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>위아래 여백 · 표준</source>
        <translation>Ränder oben und unten · Standard</translation>
    </message>
    <message>
        <source>위아래 여백 · 높은형</source>
        <translation>Ränder oben und unten · hoch</translation>
    </message>
</context>
<context>
    <name>kelm::news::LayoutGuides</name>
    <message>
        <source>머리 %1 px</source>
        <translation>Kopf %1 px</translation>
    </message>
    <message>
        <source>눈높이 y %1</source>
        <translation>Augenlinie y %1</translation>
    </message>
    <message>
        <source>← 시선 여백 6%</source>
        <translation>← Blickraum 6%</translation>
    </message>
    <message>
        <source>시선 여백 6% →</source>
        <translation>Blickraum 6% →</translation>
    </message>
    <message>
        <source>정면</source>
        <translation>Frontal</translation>
    </message>
</context>
<context>
    <name>kelm::platform::WebView2Host</name>
    <message>
        <source>WebView2 환경을 만들 수 없습니다 (%1)</source>
        <translation>Web-Engine-Umgebung kann nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <source>페이지를 열 수 없습니다: %1</source>
        <translation>Seite kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1</source>
        <translation>Eine von außen geöffnete Webseite kann keine lokalen Dateien öffnen: %1</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 메모리 한도(%1 MiB)를 넘어 끝났습니다. 페이지를 다시 불러옵니다.</source>
        <translation>Der Webseitenprozess hat sein Speicherlimit (%1 MiB) überschritten und wurde beendet. Die Seite wird neu geladen.</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 끝났습니다 (종료 코드 %1). 페이지를 다시 불러옵니다.</source>
        <translation>Der Webseitenprozess wurde beendet (Exitcode %1). Die Seite wird neu geladen.</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayConfigureDialog</name>
    <message>
        <source>이벤트를 두 번 클릭하면 재생</source>
        <translation>Ereignis per Doppelklick abspielen</translation>
    </message>
    <message>
        <source>새 이벤트를 시각 순으로 자동 정렬</source>
        <translation>Neue Ereignisse automatisch nach Zeit sortieren</translation>
    </message>
    <message>
        <source>이벤트 재생이 끝난 뒤에도 재생 계속</source>
        <translation>Nach dem Ende der Ereigniswiedergabe weiterspielen</translation>
    </message>
    <message>
        <source>이벤트 재생 버튼이 자동으로 출력으로 전환</source>
        <translation>Ereignis-Wiedergabetasten schalten automatisch auf die Ausgabe</translation>
    </message>
    <message>
        <source>라이브 모드에서 리플레이 A, B, C, D에 라이브 소스 표시</source>
        <translation>Im Live-Modus die Live-Quellen auf Replay A, B, C, D zeigen</translation>
    </message>
    <message>
        <source>라이브 모드가 아닐 때 모든 카메라 앵글 미리보기 표시</source>
        <translation>Außerhalb des Live-Modus Vorschauen aller Kamerawinkel zeigen</translation>
    </message>
    <message>
        <source>저화질 미리보기라도 A·B만 재생할 때보다 빠른 CPU가 필요합니다.</source>
        <translation>Auch Vorschauen in niedriger Qualität brauchen eine schnellere CPU als nur A und B abzuspielen.</translation>
    </message>
    <message>
        <source>100% 미만 속도에서 오디오 재생</source>
        <translation>Ton bei Geschwindigkeiten unter 100% abspielen</translation>
    </message>
    <message>
        <source>멀티뷰/모니터에 영상만 표시</source>
        <translation>Auf Multiview/Monitor nur Bild zeigen</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Instant-Replay-Konfiguration</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>프리롤 (초)</source>
        <translation>Vorlauf (Sekunden)</translation>
    </message>
    <message>
        <source>포스트롤 (초)</source>
        <translation>Nachlauf (Sekunden)</translation>
    </message>
    <message>
        <source>ID 자릿수</source>
        <translation>ID-Stellen</translation>
    </message>
    <message>
        <source>이벤트 목록 이름</source>
        <translation>Namen der Ereignislisten</translation>
    </message>
    <message>
        <source>배경 음악</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>이벤트 재생 중 ♫ 버튼이 켜져 있으면 재생할 WAV 또는 MP3 파일입니다.</source>
        <translation>Die WAV- oder MP3-Datei, die während der Ereigniswiedergabe bei eingeschalteter ♫-Taste spielt.</translation>
    </message>
    <message>
        <source>한 줄에 하나씩 태그를 넣으세요. 리플레이 컨트롤러의 드롭다운에서 고를 수 있습니다.</source>
        <translation>Ein Tag pro Zeile. Sie stehen in der Auswahlliste der Replay-Steuerung zur Wahl.</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>태그 가져오기</source>
        <translation>Tags importieren</translation>
    </message>
    <message>
        <source>텍스트 (*.txt);;모든 파일 (*)</source>
        <translation>Text (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>태그 내보내기</source>
        <translation>Tags exportieren</translation>
    </message>
    <message>
        <source>텍스트 (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>오디오 (*.wav *.mp3);;모든 파일 (*)</source>
        <translation>Audio (*.wav *.mp3);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayExportDialog</name>
    <message>
        <source>리플레이 이벤트 내보내기</source>
        <translation>Replay-Ereignisse exportieren</translation>
    </message>
    <message>
        <source>내보낼 폴더</source>
        <translation>Exportordner</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>오디오 소스</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Audiokanäle</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>선택 (%1)</source>
        <translation>Ausgewählte (%1)</translation>
    </message>
    <message>
        <source>모두 (%1)</source>
        <translation>Alle (%1)</translation>
    </message>
    <message>
        <source>이벤트마다 따로 내보내기</source>
        <translation>Jedes Ereignis einzeln exportieren</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>내보내는 중...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>완료: %1</source>
        <translation>Fertig: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayManager</name>
    <message>
        <source>리플레이 세션 로그를 만들 수 없습니다: %1</source>
        <translation>Das Replay-Sitzungsprotokoll kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다.</source>
        <translation>Zu wenig Speicherplatz: Die ältesten Replay-Aufnahmen wurden gelöscht.</translation>
    </message>
    <message>
        <source>배경 음악을 읽을 수 없습니다: %1 (%2)</source>
        <translation>Die Hintergrundmusik kann nicht gelesen werden: %1 (%2)</translation>
    </message>
    <message>
        <source>리플레이 이벤트 %1개를 내보내는 중...</source>
        <translation>%1 Replay-Ereignis(se) werden exportiert...</translation>
    </message>
    <message>
        <source>리플레이 내보내기 완료: %1</source>
        <translation>Replay-Export abgeschlossen: %1</translation>
    </message>
    <message>
        <source>리플레이 내보내기 실패: %1</source>
        <translation>Replay-Export fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPanel</name>
    <message>
        <source>이벤트 텍스트·태그로 목록 거르기</source>
        <translation>Liste nach Ereignistext und Tags filtern</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>검색 지우기</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>라이브(빨강): 새 이벤트가 지금 시각 기준 / 꺼짐: 컨트롤러에 보이는 시각 기준</source>
        <translation>Live (rot): Neue Ereignisse nehmen die aktuelle Zeit / aus: die auf dem Controller angezeigte Zeit</translation>
    </message>
    <message>
        <source>마크</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>현재 모드의 시각을 In으로 새 이벤트 시작</source>
        <translation>Neues Ereignis mit der Zeit des aktuellen Modus als In beginnen</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>In으로 시작한 이벤트를 끝냄</source>
        <translation>Das mit In begonnene Ereignis beenden</translation>
    </message>
    <message>
        <source>지난 %1초를 바로 이벤트로</source>
        <translation>Die letzten %1 Sekunden sofort zum Ereignis machen</translation>
    </message>
    <message>
        <source>A와 B 맞바꾸기</source>
        <translation>A und B tauschen</translation>
    </message>
    <message>
        <source>쿼드 뷰</source>
        <translation>Quad-Ansicht</translation>
    </message>
    <message>
        <source>채널 C·D를 더해 4채널을 리플레이 멀티뷰에 2x2로</source>
        <translation>Kanäle C und D hinzufügen: vier Kanäle 2x2 in der Replay-Multiview</translation>
    </message>
    <message>
        <source>클립 내보내기</source>
        <translation>Clips exportieren</translation>
    </message>
    <message>
        <source>이벤트를 영상 파일로 내보내기</source>
        <translation>Ereignisse als Videodateien exportieren</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Instant-Replay-Konfiguration</translation>
    </message>
    <message>
        <source>리플레이 녹화 시작 / 정지</source>
        <translation>Replay-Aufnahme starten / stoppen</translation>
    </message>
    <message>
        <source>현재 위치부터 재생 / 일시 정지</source>
        <translation>Ab der aktuellen Position abspielen / pausieren</translation>
    </message>
    <message>
        <source>거꾸로 재생</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>마지막 이벤트를 출력으로 재생 (끝나면 이전 입력으로 돌아감)</source>
        <translation>Letztes Ereignis auf die Ausgabe spielen (danach zurück zum vorigen Eingang)</translation>
    </message>
    <message>
        <source>이벤트 재생</source>
        <translation>Ereignisse abspielen</translation>
    </message>
    <message>
        <source>선택한 이벤트를 차례로 재생</source>
        <translation>Die ausgewählten Ereignisse nacheinander abspielen</translation>
    </message>
    <message>
        <source>이전 이벤트·앵글</source>
        <translation>Vorheriges Ereignis oder vorheriger Winkel</translation>
    </message>
    <message>
        <source>다음 이벤트·앵글</source>
        <translation>Nächstes Ereignis oder nächster Winkel</translation>
    </message>
    <message>
        <source>반복</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>이벤트 재생 반복</source>
        <translation>Ereigniswiedergabe wiederholen</translation>
    </message>
    <message>
        <source>이벤트 재생 중 배경 음악</source>
        <translation>Hintergrundmusik während der Ereigniswiedergabe</translation>
    </message>
    <message>
        <source>재생 속도 0~100% (마우스 휠로도 바꿈)</source>
        <translation>Wiedergabegeschwindigkeit 0-100 % (auch mit dem Mausrad)</translation>
    </message>
    <message>
        <source>선택한 이벤트 재생</source>
        <translation>Ausgewählte Ereignisse abspielen</translation>
    </message>
    <message>
        <source>선택한 이벤트를 출력으로 재생</source>
        <translation>Ausgewählte Ereignisse auf die Ausgabe spielen</translation>
    </message>
    <message>
        <source>모든 이벤트 재생</source>
        <translation>Alle Ereignisse abspielen</translation>
    </message>
    <message>
        <source>모든 이벤트를 출력으로 재생</source>
        <translation>Alle Ereignisse auf die Ausgabe spielen</translation>
    </message>
    <message>
        <source>ID로 재생...</source>
        <translation>Nach ID abspielen...</translation>
    </message>
    <message>
        <source>이벤트 재생 멈춤</source>
        <translation>Ereigniswiedergabe stoppen</translation>
    </message>
    <message>
        <source>위치 막대 확대 (최근 2분)</source>
        <translation>Positionsleiste vergrößern (letzte 2 Minuten)</translation>
    </message>
    <message>
        <source>라이브로 (가장 최근 프레임)</source>
        <translation>Zu Live (neuestes Bild)</translation>
    </message>
    <message>
        <source>인스턴트 리플레이: %1</source>
        <translation>Instant Replay: %1</translation>
    </message>
    <message>
        <source>채널 %1 앵글 %2</source>
        <translation>Kanal %1 Winkel %2</translation>
    </message>
    <message>
        <source>이벤트 목록 %1</source>
        <translation>Ereignisliste %1</translation>
    </message>
    <message>
        <source>%1 남음</source>
        <translation>%1 übrig</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Ausgang %1</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>위로</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>아래로</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>In을 현재 위치로</source>
        <translation>In auf die aktuelle Position</translation>
    </message>
    <message>
        <source>Out을 현재 위치로</source>
        <translation>Out auf die aktuelle Position</translation>
    </message>
    <message>
        <source>In으로 이동</source>
        <translation>Zu In springen</translation>
    </message>
    <message>
        <source>Out으로 이동</source>
        <translation>Zu Out springen</translation>
    </message>
    <message>
        <source>앵글 %1 텍스트...</source>
        <translation>Text für Winkel %1...</translation>
    </message>
    <message>
        <source>앵글 텍스트</source>
        <translation>Winkeltext</translation>
    </message>
    <message>
        <source>텍스트:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>텍스트...</source>
        <translation>Text...</translation>
    </message>
    <message>
        <source>이벤트 텍스트</source>
        <translation>Ereignistext</translation>
    </message>
    <message>
        <source>현재 속도</source>
        <translation>Aktuelle Geschwindigkeit</translation>
    </message>
    <message>
        <source>목록으로 이동</source>
        <translation>In Liste verschieben</translation>
    </message>
    <message>
        <source>목록으로 복사</source>
        <translation>In Liste kopieren</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPlayByIdDialog</name>
    <message>
        <source>ID로 재생</source>
        <translation>Nach ID abspielen</translation>
    </message>
    <message>
        <source>재생할 이벤트 ID (쉼표나 공백으로 구분)</source>
        <translation>Abzuspielende Ereignis-IDs (durch Kommas oder Leerzeichen getrennt)</translation>
    </message>
    <message>
        <source>예: 0001, 0004, 0007</source>
        <translation>z. B. 0001, 0004, 0007</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>출력으로 재생</source>
        <translation>Auf die Ausgabe spielen</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayRecorder</name>
    <message>
        <source>리플레이 녹화를 쓸 수 없어 멈췄습니다: %1</source>
        <translation>Die Replay-Aufnahme wurde angehalten, weil sie nicht geschrieben werden kann: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 리플레이 녹화를 멈췄습니다.</source>
        <translation>Die Replay-Aufnahme wurde angehalten, weil der Speicherplatz knapp wird.</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayScrubBar</name>
    <message>
        <source>클릭하거나 끌어서 위치 이동</source>
        <translation>Klicken oder ziehen, um die Position zu ändern</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplaySessionForm</name>
    <message>
        <source>중요: 인스턴트 리플레이 시스템 요구 사항 보기</source>
        <translation>Wichtig: Systemanforderungen für Instant Replay ansehen</translation>
    </message>
    <message>
        <source>세션 폴더</source>
        <translation>Sitzungsordner</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>녹화 형식</source>
        <translation>Aufnahmeformat</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>모두 삭제</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>세션 폴더의 영상·음성·이벤트를 모두 지웁니다. 음악·태그 같은 설정은 남습니다.</source>
        <translation>Löscht alle Bilder, Töne und Ereignisse des Sitzungsordners. Einstellungen wie Musik und Tags bleiben.</translation>
    </message>
    <message>
        <source>디스크 공간이 부족하면 이전 영상을 자동으로 지우기</source>
        <translation>Bei knappem Speicherplatz ältere Aufnahmen automatisch löschen</translation>
    </message>
    <message>
        <source>카메라 녹화는 20분 단위로 나뉩니다. 공간이 부족하면 가장 오래된 20분을 지우고 계속 녹화합니다 (그 구간의 이벤트는 재생할 수 없게 됩니다). 끄면 녹화를 멈추고 알립니다.</source>
        <translation>Kameraaufnahmen werden in 20-Minuten-Stücke geteilt. Wird der Platz knapp, werden die ältesten 20 Minuten gelöscht und die Aufnahme läuft weiter (Ereignisse in diesem Abschnitt lassen sich nicht mehr abspielen). Ausgeschaltet stoppt die Aufnahme mit einer Meldung.</translation>
    </message>
    <message>
        <source>녹화 버퍼:</source>
        <translation>Aufnahmepuffer:</translation>
    </message>
    <message>
        <source>초</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>저장소 구성</source>
        <translation>Speicher einrichten</translation>
    </message>
    <message>
        <source>카메라마다 다른 드라이브를 지정합니다. 이미 녹화된 영상의 위치는 바뀌지 않습니다.</source>
        <translation>Weist jeder Kamera ein eigenes Laufwerk zu. Bereits Aufgenommenes bleibt, wo es ist.</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Ausgabe %1</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>재생 오디오 소스</source>
        <translation>Audioquelle der Wiedergabe</translation>
    </message>
    <message>
        <source>마스터 오디오 채널</source>
        <translation>Master-Audiokanäle</translation>
    </message>
    <message>
        <source>시작 전환</source>
        <translation>Anfangsübergang</translation>
    </message>
    <message>
        <source>종료 전환</source>
        <translation>Endübergang</translation>
    </message>
    <message>
        <source>이벤트 사이 전환</source>
        <translation>Übergang zwischen Ereignissen</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>리플레이 속도에 맞추기</source>
        <translation>An Replay-Geschwindigkeit anpassen</translation>
    </message>
    <message>
        <source>켜면 전환 시간도 재생 속도에 맞춰 늘어납니다 (50% 속도에서 200 ms 전환 = 400 ms).</source>
        <translation>Eingeschaltet dehnen sich auch die Übergangszeiten mit der Wiedergabegeschwindigkeit (bei 50% Geschwindigkeit 200 ms Übergang = 400 ms).</translation>
    </message>
    <message>
        <source>리플레이 세션 폴더</source>
        <translation>Replay-Sitzungsordner</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간</source>
        <translation>Aufnahmezeit bei %1 Kameras @ %2 Mbit/s</translation>
    </message>
    <message>
        <source>이 세션이 쓰는 디스크 공간 %1 GB</source>
        <translation>Von dieser Sitzung belegter Speicher %1 GB</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간 %3</source>
        <translation>Aufnahmezeit bei %1 Kameras @ %2 Mbit/s %3</translation>
    </message>
    <message>
        <source>선택한 드라이브의 &apos;%1&apos; 폴더에 녹화합니다. 비슷한 크기의 드라이브에 카메라를 고르게 나누는 것이 좋습니다.</source>
        <translation>Nimmt im Ordner &apos;%1&apos; des gewählten Laufwerks auf. Verteilen Sie die Kameras gleichmäßig auf Laufwerke ähnlicher Größe.</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>이 세션 폴더의 영상·음성·이벤트를 모두 지울까요?
%1

음악·태그 같은 리플레이 설정은 남습니다.</source>
        <translation>Alle Bilder, Töne und Ereignisse dieses Sitzungsordners löschen?
%1

Replay-Einstellungen wie Musik und Tags bleiben.</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 시스템 요구 사항</source>
        <translation>Systemanforderungen für Instant Replay</translation>
    </message>
    <message>
        <source>· 리플레이 녹화 전용 SSD (카메라마다 1080p59.94 HQ 약 5~10 MB/s)
· 카메라 4대 이상이면 8코어 이상 CPU (JPEG 프레임 인코딩)
· 녹화 형식은 모든 카메라 소스와 같아야 합니다
· 리플레이와 멀티코더는 동시에 녹화할 수 없습니다</source>
        <translation>· Eine SSD nur für die Replay-Aufnahme (etwa 5–10 MB/s je Kamera bei 1080p59.94 HQ)
· Ab vier Kameras eine CPU mit 8 oder mehr Kernen (JPEG-Bildkodierung)
· Das Aufnahmeformat muss dem jeder Kameraquelle entsprechen
· Replay und MultiCorder können nicht gleichzeitig aufnehmen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AboutSettingsPage</name>
    <message>
        <source>에디션:</source>
        <translation>Edition:</translation>
    </message>
    <message>
        <source>최대 해상도:</source>
        <translation>Maximale Auflösung:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Eingänge:</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>Dateizuordnung</translation>
    </message>
    <message>
        <source>사용한 오픈 소스 구성요소</source>
        <translation>Verwendete Open-Source-Komponenten</translation>
    </message>
    <message>
        <source>%1은 독립 프로그램입니다. 화면 배치·동작·API 함수 이름은 널리 쓰이는 라이브 스위처 API와 호환되게 맞췄으며 그림·아이콘·문구는 직접 만들었습니다. LGPL 라이브러리는 동적 링크이며 사용자가 같은 이름의 호환 빌드로 바꿀 수 있습니다.</source>
        <translation>%1 ist ein eigenständiges Programm. Bildschirmaufteilung, Verhalten und API-Funktionsnamen sind mit einer weit verbreiteten Live-Switcher-API kompatibel; Grafiken, Symbole und Texte sind eigene Werke. LGPL-Bibliotheken sind dynamisch gelinkt und können durch kompatible Builds gleichen Namens ersetzt werden.</translation>
    </message>
    <message>
        <source>화면·창·네트워크·HTTP 서버·멀티미디어·셰이더 도구 (동적 라이브러리, 교체 가능). </source>
        <translation>Bildschirm, Fenster, Netzwerk, HTTP-Server, Multimedia, Shader-Werkzeuge (dynamische Bibliotheken, austauschbar). </translation>
    </message>
    <message>
        <source>웹 브라우저 입력을 화면 밖에서 그림 (동적 라이브러리, 교체 가능)</source>
        <translation>Rendert Webbrowser-Eingänge außerhalb des Bildschirms (dynamische Bibliotheken, austauschbar)</translation>
    </message>
    <message>
        <source>GPL v2 이상 (배포판 빌드)</source>
        <translation>GPL v2 oder neuer (Build der Distribution)</translation>
    </message>
    <message>
        <source>송출·SRT·스트림 입력·녹화·멀티코더 (배포판의 libavcodec·libavformat·libavutil·libswscale·libswresample을 실행할 때 불러옴, 같은 이름의 다른 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>Streaming, SRT, Stream-Eingänge, Aufnahme, MultiCorder (libavcodec, libavformat, libavutil, libswscale und libswresample der Distribution, zur Laufzeit geladen; durch einen anderen Build gleichen Namens ersetzbar). Quelle: </translation>
    </message>
    <message>
        <source>LGPL v2 이상</source>
        <translation>LGPL v2 oder neuer</translation>
    </message>
    <message>
        <source>MP3 녹음 (libmp3lame.so.0, 실행할 때 불러옴, 같은 이름의 다른 LGPL 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>MP3-Aufnahme (libmp3lame.so.0, zur Laufzeit geladen; durch einen anderen LGPL-Build gleichen Namens ersetzbar). Quelle: </translation>
    </message>
    <message>
        <source>SRT 송출·입력 (FFmpeg가 동적 라이브러리로 씀). 소스: </source>
        <translation>SRT-Streaming und -Eingänge (von FFmpeg als dynamische Bibliothek genutzt). Quelle: </translation>
    </message>
    <message>
        <source>압축된 MKV·MOV 머리, HTTP 압축 (동적 라이브러리). 소스: </source>
        <translation>Komprimierte MKV- und MOV-Header, HTTP-Komprimierung (dynamische Bibliothek). Quelle: </translation>
    </message>
    <message>
        <source>비밀 값 보호와 인증서 확인 (동적 라이브러리). 소스: </source>
        <translation>Schutz geheimer Werte und Zertifikatsprüfung (dynamische Bibliothek). Quelle: </translation>
    </message>
    <message>
        <source>LGPL v2.1 이상</source>
        <translation>LGPL v2.1 oder neuer</translation>
    </message>
    <message>
        <source>API 키·스트림 키를 데스크톱 키링에 보관 (동적 라이브러리)</source>
        <translation>Bewahrt API- und Stream-Schlüssel im Schlüsselbund des Desktops auf (dynamische Bibliothek)</translation>
    </message>
    <message>
        <source>응용 프로그램·시스템 소리 캡처 (동적 라이브러리)</source>
        <translation>Aufnahme von Anwendungs- und Systemton (dynamische Bibliothek)</translation>
    </message>
    <message>
        <source>네트워크 비디오 소스 찾기 (DNS-SD, 동적 라이브러리)</source>
        <translation>Suche nach Netzwerk-Videoquellen (DNS-SD, dynamische Bibliothek)</translation>
    </message>
    <message>
        <source>GPL v2 이상</source>
        <translation>GPL v2 oder neuer</translation>
    </message>
    <message>
        <source>프레젠테이션 입력의 페이지 그리기 (동적 라이브러리)</source>
        <translation>Zeichnen der Seiten von Präsentationseingängen (dynamische Bibliothek)</translation>
    </message>
    <message>
        <source>화면 캡처 (X11·MIT-SHM, 동적 라이브러리)</source>
        <translation>Bildschirmaufnahme (X11, MIT-SHM, dynamische Bibliothek)</translation>
    </message>
    <message>
        <source>AI 오디오의 말소리 감지 (동적 라이브러리)</source>
        <translation>Spracherkennung des KI-Audios (dynamische Bibliothek)</translation>
    </message>
    <message>
        <source>화면 글꼴: 한글과 영문 (Noto Sans CJK의 한국어 글꼴만 잘라 %1 안에 포함). </source>
        <translation>Oberflächenschrift: Koreanisch und Lateinisch (nur die koreanische Schrift aus Noto Sans CJK, ausgeschnitten und in %1 enthalten). </translation>
    </message>
    <message>
        <source>타이틀의 QR 코드 (동적 라이브러리). 소스: </source>
        <translation>QR-Codes in Titeln (dynamische Bibliothek). Quelle: </translation>
    </message>
    <message>
        <source>NDI SDK 라이선스 (Vizrt NDI AB)</source>
        <translation>NDI-SDK-Lizenz (Vizrt NDI AB)</translation>
    </message>
    <message>
        <source>NDI 입력: NDI 런타임(%1, 수정하지 않고 동봉, 실행할 때 불러옴)과 그 안의 제3자 구성 요소(아래 고지). NDI SDK 라이선스: </source>
        <translation>NDI-Eingänge: die NDI-Laufzeit (%1, unverändert beigelegt, zur Laufzeit geladen) und die darin enthaltenen Komponenten Dritter (Hinweise unten). NDI-SDK-Lizenz: </translation>
    </message>
    <message>
        <source>운영체제 구성요소: 별도 라이선스 파일 없음</source>
        <translation>Betriebssystemkomponente: keine eigene Lizenzdatei</translation>
    </message>
    <message>
        <source>(라이선스 파일을 찾을 수 없음: %1)</source>
        <translation>(Lizenzdatei nicht gefunden: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ActivatorDialog</name>
    <message>
        <source>액티베이터 편집</source>
        <translation>Aktivator bearbeiten</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Steuerelement:</translation>
    </message>
    <message>
        <source>채널:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>노트:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>이벤트:</source>
        <translation>Ereignis:</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Eingang:</translation>
    </message>
    <message>
        <source>입력 번호에 액티베이터 지정</source>
        <translation>Aktivator der Eingangsnummer zuweisen</translation>
    </message>
    <message>
        <source>유형:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>사용하는 모든 장치</source>
        <translation>Alle verwendeten Geräte</translation>
    </message>
    <message>
        <source>장치:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬)</source>
        <translation>Nur diese Voreinstellung (lokal)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>장치 없음</source>
        <translation>Kein Gerät</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르세요...</source>
        <translation>Drücken Sie ein Bedienelement am Gerät...</translation>
    </message>
    <message>
        <source>MIDI 컨트롤이 아닙니다: %1</source>
        <translation>Kein MIDI-Bedienelement: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioInputPage</name>
    <message>
        <source>AI 사용</source>
        <translation>KI verwenden</translation>
    </message>
    <message>
        <source>기본은 꺼짐(수동 믹스)입니다. 켜면 AI가 페이더 앞의 단계에서만 이 입력의 크기를 맞춥니다. 페이더는 움직이지 않으며 최종 크기는 페이더 × AI 단계입니다.</source>
        <translation>Standardmäßig aus (manuelles Mischen). Eingeschaltet regelt die KI den Pegel dieses Eingangs nur in ihrer Stufe vor dem Fader. Der Fader bewegt sich nie; der Endpegel ist Fader × KI-Stufe.</translation>
    </message>
    <message>
        <source>역할</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>장치 채널</source>
        <translation>Gerätekanäle</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>MIC: 말소리를 다른 AI 마이크와 같은 크기(목표 %1 LUFS)로 맞춥니다. 말할 때만 배우고 쉬는 동안은 그대로 둡니다.</source>
        <translation>MIC: bringt die Sprache auf den Pegel der anderen KI-Mikrofone (Ziel %1 LUFS). Lernt nur beim Sprechen und hält in Pausen.</translation>
    </message>
    <message>
        <source>BGM: 출력에 나가는 AI 마이크에서 말소리가 나오면 줄였다가, 말이 끝나면 되돌립니다 (설정 &gt; 오디오 &gt; AI 오디오).</source>
        <translation>BGM: wird abgesenkt, wenn ein KI-Mikrofon mit Ausgabe Sprache führt, und danach wieder angehoben (Einstellungen &gt; Audio &gt; KI-Audio).</translation>
    </message>
    <message>
        <source>MIC 또는 BGM을 고르면 AI가 동작합니다. 역할이 없으면 AI를 켜도 아무것도 바꾸지 않습니다.</source>
        <translation>Wählen Sie MIC oder BGM, damit die KI arbeitet. Ohne Rolle ändert das Einschalten der KI nichts.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>장치를 찾을 수 없습니다</source>
        <translation>Gerät nicht gefunden</translation>
    </message>
    <message>
        <source>이 장치: %1채널</source>
        <translation>Dieses Gerät: %1 Kanäle</translation>
    </message>
    <message>
        <source>AI 꺼짐: 소리를 바꾸지 않습니다</source>
        <translation>KI aus: Der Ton bleibt unverändert</translation>
    </message>
    <message>
        <source>역할이 없어 AI가 동작하지 않습니다</source>
        <translation>Keine Rolle, daher arbeitet die KI nicht</translation>
    </message>
    <message>
        <source>AI 게인 %1</source>
        <translation>KI-Verstärkung %1</translation>
    </message>
    <message>
        <source>말소리 감지</source>
        <translation>Sprache erkannt</translation>
    </message>
    <message>
        <source>조용함 (게인 유지)</source>
        <translation>Ruhig (Verstärkung gehalten)</translation>
    </message>
    <message>
        <source>출력에 나갑니다: 말하면 BGM을 줄입니다</source>
        <translation>Erreicht eine Ausgabe: Sprechen senkt die BGM ab</translation>
    </message>
    <message>
        <source>BGM을 줄이지 않습니다: %1</source>
        <translation>Senkt die BGM nicht ab: %1</translation>
    </message>
    <message>
        <source>AI 단계 %1</source>
        <translation>KI-Stufe %1</translation>
    </message>
    <message>
        <source>말소리 아래로 줄임</source>
        <translation>Unter die Sprache abgesenkt</translation>
    </message>
    <message>
        <source>말소리 없음</source>
        <translation>Keine Sprache</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioSettingsGroup</name>
    <message>
        <source>AI 오디오</source>
        <translation>KI-Audio</translation>
    </message>
    <message>
        <source>입력마다 오디오 믹서의 AI 버튼으로 켭니다 (기본은 모두 꺼짐). AI는 이 컴퓨터 안에서만 동작하며 페이더를 움직이지 않습니다.</source>
        <translation>Pro Eingang mit der KI-Taste des Audiomischers einschalten (standardmäßig alle aus). Die KI läuft nur auf diesem Computer und bewegt keinen Fader.</translation>
    </message>
    <message>
        <source>AI 마이크의 말소리를 모두 이 크기(짧은 구간 라우드니스)로 맞춥니다. 기본 -20 LUFS.</source>
        <translation>Bringt die Sprache aller KI-Mikrofone auf diesen Pegel (Kurzzeit-Lautheit). Standard -20 LUFS.</translation>
    </message>
    <message>
        <source>말소리 목표 크기:</source>
        <translation>Zielpegel der Sprache:</translation>
    </message>
    <message>
        <source>말하지 않는 마이크 자동으로 줄이기</source>
        <translation>Mikrofone, in die niemand spricht, automatisch absenken</translation>
    </message>
    <message>
        <source>여러 AI 마이크가 열려 있을 때 말하는 마이크에 몫을 더 주고 나머지는 줄여 방 소리와 울림이 쌓이지 않게 합니다 (기본 꺼짐).</source>
        <translation>Bei mehreren offenen KI-Mikrofonen erhält das aktive mehr Anteil, die übrigen werden abgesenkt, damit sich Raumklang und Hall nicht aufsummieren (standardmäßig aus).</translation>
    </message>
    <message>
        <source>BGM 종류</source>
        <translation>BGM-Arten</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>줄이는 방식:</source>
        <translation>Absenkungsart:</translation>
    </message>
    <message>
        <source>음악을 말소리 아래에서 얼마나 또렷하게 둘지 정합니다. AI가 말소리와 음악의 크기를 계속 재서 맞춥니다.</source>
        <translation>Wie präsent die Musik unter der Sprache bleibt. Die KI misst Sprache und Musik fortlaufend und gleicht an.</translation>
    </message>
    <message>
        <source>음악의 존재감:</source>
        <translation>Präsenz der Musik:</translation>
    </message>
    <message>
        <source>가장 작게:</source>
        <translation>Am leisesten:</translation>
    </message>
    <message>
        <source>가장 크게:</source>
        <translation>Am lautesten:</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>평소 크기:</source>
        <translation>Normalpegel:</translation>
    </message>
    <message>
        <source>말할 때 크기:</source>
        <translation>Pegel beim Sprechen:</translation>
    </message>
    <message>
        <source>줄이는 시간:</source>
        <translation>Absenkzeit:</translation>
    </message>
    <message>
        <source>말이 끝난 뒤 기다림:</source>
        <translation>Warten nach dem Sprechen:</translation>
    </message>
    <message>
        <source>되돌리는 시간:</source>
        <translation>Rückkehrzeit:</translation>
    </message>
    <message>
        <source>말할 때: 말소리보다 %1 LU 아래 · 말 없을 때: %2 LUFS. AI가 음악과 말소리의 크기를 계속 재서 맞춥니다.</source>
        <translation>Beim Sprechen: %1 LU unter der Sprache · ohne Sprache: %2 LUFS. Die KI misst Musik und Sprache fortlaufend und gleicht an.</translation>
    </message>
    <message>
        <source>페이더 크기의 %1 % (%2) → %3 % (%4)</source>
        <translation>%1 % (%2) → %3 % (%4) des Faderpegels</translation>
    </message>
    <message>
        <source>BGM 종류 추가</source>
        <translation>BGM-Art hinzufügen</translation>
    </message>
    <message>
        <source>이름:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioUi</name>
    <message>
        <source>마이크 %1</source>
        <translation>Mikro %1</translation>
    </message>
    <message>
        <source>AI: 역할 없음</source>
        <translation>KI: keine Rolle</translation>
    </message>
    <message>
        <source>AI 사용</source>
        <translation>KI verwenden</translation>
    </message>
    <message>
        <source>역할 없음</source>
        <translation>Keine Rolle</translation>
    </message>
    <message>
        <source>출력에 나갑니다</source>
        <translation>Erreicht eine Ausgabe</translation>
    </message>
    <message>
        <source>소리가 없는 입력</source>
        <translation>Eingang ohne Ton</translation>
    </message>
    <message>
        <source>음소거되어 있습니다</source>
        <translation>Stummgeschaltet</translation>
    </message>
    <message>
        <source>마스터·버스 어디에도 보내지 않습니다</source>
        <translation>Weder an Master noch an einen Bus gesendet</translation>
    </message>
    <message>
        <source>지금 출력에 들리지 않습니다 (자동 믹스 / 전환)</source>
        <translation>Zurzeit in der Ausgabe nicht hörbar (Automix / Übergang)</translation>
    </message>
    <message>
        <source>페이더가 내려가 있습니다</source>
        <translation>Der Fader ist unten</translation>
    </message>
    <message>
        <source>마스터가 꺼져 있거나 내려가 있습니다</source>
        <translation>Der Master ist aus oder unten</translation>
    </message>
    <message>
        <source>버스가 꺼져 있거나 내려가 있습니다</source>
        <translation>Der Bus ist aus oder unten</translation>
    </message>
    <message>
        <source>출력으로 나가는 경로가 없습니다</source>
        <translation>Kein Weg zu einer Ausgabe</translation>
    </message>
    <message>
        <source>출력에서 너무 작습니다</source>
        <translation>In der Ausgabe zu leise</translation>
    </message>
    <message>
        <source>정해 둔 값으로 줄이기</source>
        <translation>Um feste Werte absenken</translation>
    </message>
    <message>
        <source>AI 자동</source>
        <translation>KI automatisch</translation>
    </message>
    <message>
        <source>훨씬 조용하게</source>
        <translation>Viel leiser</translation>
    </message>
    <message>
        <source>조용하게</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>기본</source>
        <comment>AI music presence: the middle of five steps</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>또렷하게</source>
        <translation>Präsenter</translation>
    </message>
    <message>
        <source>훨씬 또렷하게</source>
        <translation>Viel präsenter</translation>
    </message>
    <message>
        <source>두 방식 모두 페이더는 움직이지 않습니다. 페이더 앞의 AI 단계에서만 줄였다가 되돌립니다.</source>
        <translation>Keiner der beiden Modi bewegt den Fader. Nur die KI-Stufe vor dem Fader senkt ab und hebt wieder an.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiCameraTab</name>
    <message>
        <source>방식</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>PTZ 따라가기는 입력 설정 &gt; PTZ의 장치를 움직입니다.</source>
        <translation>PTZ-Verfolgung bewegt das Gerät unter Eingangseinstellungen &gt; PTZ.</translation>
    </message>
    <message>
        <source>자동 (PTZ 장치가 있으면 PTZ)</source>
        <translation>Automatisch (PTZ, wenn ein PTZ-Gerät da ist)</translation>
    </message>
    <message>
        <source>디지털 (잘라서 확대)</source>
        <translation>Digital (beschneiden und vergrößern)</translation>
    </message>
    <message>
        <source>PTZ 따라가기</source>
        <translation>PTZ-Verfolgung</translation>
    </message>
    <message>
        <source>구도</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>크기 맞춤: 오른쪽의 머리 높이와 눈높이에 맞춥니다 (여러 박스 레이아웃에서 인물 크기를 같게).</source>
        <translation>Größe anpassen: richtet sich nach Kopfhöhe und Augenlinie rechts (gleiche Personengröße in Mehrfachbox-Layouts).</translation>
    </message>
    <message>
        <source>클로즈업</source>
        <translation>Großaufnahme</translation>
    </message>
    <message>
        <source>바스트</source>
        <translation>Brustbild</translation>
    </message>
    <message>
        <source>미디엄</source>
        <translation>Halbnah</translation>
    </message>
    <message>
        <source>전신</source>
        <translation>Ganzkörper</translation>
    </message>
    <message>
        <source>크기 맞춤 (레이아웃)</source>
        <translation>Größe anpassen (Layout)</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>가장 큰 사람</source>
        <translation>Größte Person</translation>
    </message>
    <message>
        <source>가운데 사람</source>
        <translation>Person in der Mitte</translation>
    </message>
    <message>
        <source>모두 함께</source>
        <translation>Alle zusammen</translation>
    </message>
    <message>
        <source>방송 중(PGM)일 때</source>
        <translation>Während auf Sendung (PGM)</translation>
    </message>
    <message>
        <source>출력에 나가는 동안의 규칙. 구도를 크게 바꾸는 일은 출력에 없을 때(미리보기 포함) 합니다.</source>
        <translation>Regel während der Ausgabe. Große Änderungen des Ausschnitts erfolgen nur außerhalb der Ausgabe (auch in der Vorschau).</translation>
    </message>
    <message>
        <source>움직이지 않음</source>
        <translation>Nicht bewegen</translation>
    </message>
    <message>
        <source>데드존 밖에서만 천천히</source>
        <translation>Langsam, nur außerhalb der Totzone</translation>
    </message>
    <message>
        <source>헤드룸</source>
        <translation>Kopfraum</translation>
    </message>
    <message>
        <source>머리 위 여백 (화면 높이의 %)</source>
        <translation>Raum über dem Kopf (% der Bildhöhe)</translation>
    </message>
    <message>
        <source>구도 기본값</source>
        <translation>Standard der Einstellung</translation>
    </message>
    <message>
        <source>리드룸</source>
        <translation>Blickraum</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽에 더 두는 여백 (화면 너비의 %)</source>
        <translation>Zusätzlicher Raum in Blickrichtung (% der Bildbreite)</translation>
    </message>
    <message>
        <source>데드존</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>인물이 이만큼 벗어나기 전에는 움직이지 않습니다 (떨림 방지).</source>
        <translation>Bewegt sich erst, wenn die Person so weit abweicht (gegen Zittern).</translation>
    </message>
    <message>
        <source>머리 높이</source>
        <translation>Kopfhöhe</translation>
    </message>
    <message>
        <source>정수리에서 턱까지의 높이 (화면 높이의 %)</source>
        <translation>Höhe vom Scheitel bis zum Kinn (% der Bildhöhe)</translation>
    </message>
    <message>
        <source>눈높이</source>
        <translation>Augenlinie</translation>
    </message>
    <message>
        <source>헤드룸으로</source>
        <translation>Nach Kopfraum</translation>
    </message>
    <message>
        <source>가로 위치</source>
        <translation>Horizontale Position</translation>
    </message>
    <message>
        <source>시선 여백</source>
        <translation>Blickraum</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽으로 남기는 여백 (화면 너비의 %). 레이아웃에서는 화면 가운데를 보는 사람만</source>
        <translation>Raum in Blickrichtung (% der Bildbreite). In Layouts nur für Personen, die zur Bildmitte schauen</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>%1초 뒤 다시 시작</source>
        <translation>Nach %1 s fortsetzen</translation>
    </message>
    <message>
        <source>AI 카메라 사용</source>
        <translation>KI-Kamera verwenden</translation>
    </message>
    <message>
        <source>사람을 찾아 구도를 맞춥니다. PTZ 카메라는 카메라를 움직이고, 그 밖의 입력은 화면을 잘라 확대합니다.</source>
        <translation>Findet Personen und richtet den Bildausschnitt aus. PTZ-Kameras werden bewegt, andere Eingänge beschnitten und vergrößert.</translation>
    </message>
    <message>
        <source>자동 (화질 유지)</source>
        <translation>Automatisch (Qualität halten)</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>최대 확대</source>
        <translation>Maximale Vergrößerung</translation>
    </message>
    <message>
        <source>디지털 확대의 한계. 자동은 원본 해상도까지만 확대합니다 (4K → 1080p는 2배, HD 원본은 1.5배).</source>
        <translation>Grenze der Digitalvergrößerung. Automatisch vergrößert nur bis zur Quellauflösung (2× bei 4K zu 1080p, 1,5× bei HD-Quelle).</translation>
    </message>
    <message>
        <source>반응 시간</source>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>새 구도로 옮겨 가는 데 걸리는 시간. 길수록 부드럽습니다.</source>
        <translation>Zeit bis zum neuen Ausschnitt. Länger ist weicher.</translation>
    </message>
    <message>
        <source>일시정지한 채로 두기</source>
        <translation>Angehalten lassen</translation>
    </message>
    <message>
        <source>수동 조작 뒤</source>
        <translation>Nach manueller Bedienung</translation>
    </message>
    <message>
        <source>PTZ를 직접 움직이거나 위치·자르기를 바꾸거나 PTZ 위치를 불러오면 AI가 그 입력에서 멈춥니다.</source>
        <translation>Manuelles Bewegen der PTZ, Ändern von Position oder Beschnitt oder Abrufen einer PTZ-Position hält die KI an diesem Eingang an.</translation>
    </message>
    <message>
        <source>이 입력 화면 기준.</source>
        <translation>Bezogen auf das Bild dieses Eingangs.</translation>
    </message>
    <message>
        <source>AI 다시 시작</source>
        <translation>KI fortsetzen</translation>
    </message>
    <message>
        <source>일시정지한 AI 카메라를 다시 시작합니다.</source>
        <translation>Setzt die angehaltene KI-Kamera fort.</translation>
    </message>
    <message>
        <source>분석 속도 (모든 입력)</source>
        <translation>Analyserate (alle Eingänge)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>GPU로 분석</source>
        <translation>Auf der GPU analysieren</translation>
    </message>
    <message>
        <source>이 프로그램은 AI 분석을 CPU로만 합니다.</source>
        <translation>Dieses Programm analysiert nur auf der CPU.</translation>
    </message>
    <message>
        <source>AI트랙 카테고리의 카메라 입력은 이 상자를 켜지 않아도 AI 카메라가 동작합니다.</source>
        <translation>Kameraeingänge der Kategorie KI-Tracking nutzen die KI-Kamera auch ohne dieses Häkchen.</translation>
    </message>
    <message>
        <source>이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작).</source>
        <translation>Dieser Eingang kann die KI-Kamera nicht nutzen (sie arbeitet mit Kamera-, Video-, Bild-, Stream- und Anrufeingängen).</translation>
    </message>
    <message>
        <source>상태: 꺼짐</source>
        <translation>Status: aus</translation>
    </message>
    <message>
        <source>AI 일시정지 (수동 조작: %1)</source>
        <translation>KI angehalten (manuelle Bedienung: %1)</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다</source>
        <translation>Status: KI-Bilderkennung nicht verfügbar</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다 (%1)</source>
        <translation>Status: KI-Bilderkennung nicht verfügbar (%1)</translation>
    </message>
    <message>
        <source>상태: 사람을 찾는 중</source>
        <translation>Status: sucht Personen</translation>
    </message>
    <message>
        <source>상태: 따라가는 중 (PTZ)</source>
        <translation>Status: folgt (PTZ)</translation>
    </message>
    <message>
        <source>상태: 구도 맞추는 중 (디지털, %1배)</source>
        <translation>Status: richtet aus (digital, %1×)</translation>
    </message>
    <message>
        <source>상태: 방송 중이라 움직이지 않음</source>
        <translation>Status: auf Sendung, hält still</translation>
    </message>
    <message>
        <source>상태: AI 비전을 준비하는 중…</source>
        <translation>Status: KI-Bilderkennung wird vorbereitet…</translation>
    </message>
    <message>
        <source> · 사람 %1명</source>
        <translation> · %1 Personen</translation>
    </message>
    <message>
        <source> · 방송 중</source>
        <translation> · auf Sendung</translation>
    </message>
    <message>
        <source> · 확대 한계</source>
        <translation> · Zoomgrenze</translation>
    </message>
    <message>
        <source>분석: %1, 프레임당 %2 ms, 초당 %3회</source>
        <translation>Analyse: %1, %2 ms pro Bild, %3 pro Sekunde</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AlertsTab</name>
    <message>
        <source>경고</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>볼륨 경고: 마스터가</source>
        <translation>Lautstärkewarnung: wenn der Master</translation>
    </message>
    <message>
        <source>아래로 5초 이어지면 &quot;볼륨 낮음&quot;</source>
        <translation>5 Sekunden lang darunter bleibt: „Lautstärke niedrig“</translation>
    </message>
    <message>
        <source>페이드 투 블랙 경고: FTB가 켜져 있으면 &quot;페이드 투 블랙&quot;</source>
        <translation>Abblend-Warnung: „Abblende auf Schwarz“, solange FTB an ist</translation>
    </message>
    <message>
        <source>녹화 안 함 경고: 녹화하고 있지 않으면 &quot;녹화 안 함&quot;</source>
        <translation>Keine-Aufnahme-Warnung: „Keine Aufnahme“, solange nichts aufnimmt</translation>
    </message>
    <message>
        <source>경고는 이 프로그램의 Output 모니터와 MultiView에만 보이고 송출·녹화에는 나가지 않습니다. 여러 경고가 겹치면 하나씩 보입니다.</source>
        <translation>Warnungen erscheinen nur im Output-Monitor und in der MultiView dieses Programms, nie in Streams oder Aufnahmen. Mehrere gleichzeitig werden nacheinander gezeigt.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioBusManagerDialog</name>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Audio-Bus-Verwaltung</translation>
    </message>
    <message>
        <source>입력 필터</source>
        <translation>Eingangsfilter</translation>
    </message>
    <message>
        <source>모든 입력</source>
        <translation>Alle Eingänge</translation>
    </message>
    <message>
        <source>비디오·오디오 파일</source>
        <translation>Video- und Audiodateien</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Bus-Mischer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioEngineDialog</name>
    <message>
        <source>오디오 엔진</source>
        <translation>Audio-Engine</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>샘플 속도</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>비트 깊이</source>
        <translation>Bittiefe</translation>
    </message>
    <message>
        <source>믹싱 오류</source>
        <translation>Mischfehler</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>샘플</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>버린 샘플 (읽기 / 쓰기)</source>
        <translation>Verworfene Samples (Lesen / Schreiben)</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Latenz</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>32비트 부동소수 (스테레오)</source>
        <translation>32-Bit-Gleitkomma (Stereo)</translation>
    </message>
    <message>
        <source>믹서</source>
        <translation>Mischer</translation>
    </message>
    <message>
        <source>출력 (장치 없음)</source>
        <translation>Ausgang (kein Gerät)</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>버스 </source>
        <translation>Bus </translation>
    </message>
    <message>
        <source>출력: %1 (%2)</source>
        <translation>Ausgang: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioInputDialog</name>
    <message>
        <source>입력 추가 - 오디오 입력</source>
        <translation>Eingang hinzufügen – Audioeingang</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>응용 프로그램 오디오</source>
        <translation>Anwendungsaudio</translation>
    </message>
    <message>
        <source>시스템 오디오 (이 프로그램 소리 제외)</source>
        <translation>Systemaudio (ohne den Ton dieses Programms)</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>여러 채널 장치(오디오 인터페이스)에서 이 입력이 받을 채널. 마이크 하나는 채널 하나(양쪽으로), 스테레오는 두 채널.</source>
        <translation>Die Kanäle, die dieser Eingang von einem Mehrkanalgerät (Audio-Interface) übernimmt. Ein Mikrofon ist ein Kanal (auf beide Seiten), Stereo sind zwei Kanäle.</translation>
    </message>
    <message>
        <source>헤드폰에서 음소거</source>
        <translation>In Kopfhörern stummschalten</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>애플리케이션</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>오디오 포맷</source>
        <translation>Audioformat</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>(소리를 내는 응용 프로그램 없음)</source>
        <translation>(keine Anwendung gibt Ton aus)</translation>
    </message>
    <message>
        <source>%1 Hz %2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)</source>
        <translation>%1 Hz %2 Kanäle (Engine: 48000 Hz 32-Bit-Gleitkomma Stereo)</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioMixerPanel</name>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Ausgänge</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>Bus %1</translation>
    </message>
    <message>
        <source>버스 오디오 플러그인</source>
        <translation>Bus-Audio-Plug-in</translation>
    </message>
    <message>
        <source>모든 버스 버튼 표시</source>
        <translation>Alle Bus-Schaltflächen zeigen</translation>
    </message>
    <message>
        <source>오른쪽 클릭: 이 줄 접기/펴기</source>
        <translation>Rechtsklick: diese Zeile ein-/ausklappen</translation>
    </message>
    <message>
        <source>볼륨 %1 dB · 끌기 또는 마우스 휠, 두 번 클릭: 0 dB</source>
        <translation>Lautstärke %1 dB · ziehen oder Mausrad, Doppelklick: 0 dB</translation>
    </message>
    <message>
        <source>이 입력 소리 켜기/끄기</source>
        <translation>Ton dieses Eingangs ein/aus</translation>
    </message>
    <message>
        <source>오디오 자동 믹스: 켜면 송출될 때 소리가 켜지고, 송출에서 빠지면 꺼집니다</source>
        <translation>Automatischer Audiomix: Wenn an, geht der Ton mit dem Sendestart an und beim Verlassen aus</translation>
    </message>
    <message>
        <source>솔로: 이 입력만 헤드폰으로 듣기 (오른쪽 클릭: 여러 입력 함께)</source>
        <translation>Solo: nur diesen Eingang im Kopfhörer hören (Rechtsklick: mehrere Eingänge zusammen)</translation>
    </message>
    <message>
        <source>밸런스 (두 번 클릭: 가운데)</source>
        <translation>Balance (Doppelklick: Mitte)</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingänge</translation>
    </message>
    <message>
        <source>소리가 있는 입력이 여기에 나옵니다</source>
        <translation>Eingänge mit Ton erscheinen hier</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioOutputsPage</name>
    <message>
        <source>기본 재생 장치</source>
        <translation>Standard-Wiedergabegerät</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>사용 (장치 없음)</source>
        <translation>An (kein Gerät)</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
    <message>
        <source>마스터 출력</source>
        <translation>Master-Ausgang</translation>
    </message>
    <message>
        <source>마스터와 같은 장치·채널이면 헤드폰이 우선합니다. 그때 스피커에는 헤드폰 믹스가 나가고 마스터 페이더는 그 레벨을 바꾸지 않습니다.</source>
        <translation>Bei gleichem Gerät und Kanälen wie der Master hat der Kopfhörer Vorrang: die Lautsprecher bekommen dann den Kopfhörermix, und der Master-Fader ändert dessen Pegel nicht.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>버스는 장치를 고르거나 &apos;사용 (장치 없음)&apos;을 고르면 켜지고 믹서에 버스 스트립이 생깁니다. 확인을 누르면 바로 적용됩니다.</source>
        <translation>Ein Bus wird mit einem Gerät oder „An (kein Gerät)“ eingeschaltet, und im Mischer erscheint ein Bus-Streifen. OK wendet es sofort an.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>새 입력의 기본 버스</source>
        <translation>Standardbus neuer Eingänge</translation>
    </message>
    <message>
        <source>오디오 믹서에 모든 버스 버튼 항상 표시</source>
        <translation>Im Audiomischer immer alle Bus-Schaltflächen zeigen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioRoleBox</name>
    <message>
        <source>이 입력이 어떤 마이크인지 정합니다 (AI가 말소리 크기를 맞춤)</source>
        <translation>Welches Mikrofon dieser Eingang ist (die KI gleicht die Sprache an)</translation>
    </message>
    <message>
        <source>이 입력이 어떤 음악인지 정합니다 (말할 때 AI가 줄였다가 되돌림)</source>
        <translation>Welche Musik dieser Eingang ist (die KI senkt sie beim Sprechen ab und hebt sie wieder an)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>(설정에 없는 종류)</source>
        <translation>(Art nicht in den Einstellungen)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsPage</name>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Automatische Audiomischung</translation>
    </message>
    <message>
        <source>메인 창에 마스터 오디오 미터 표시</source>
        <translation>Master-Audiopegel im Hauptfenster anzeigen</translation>
    </message>
    <message>
        <source>입력 옆에 오디오 미터 표시</source>
        <translation>Audiopegel neben den Eingängen anzeigen</translation>
    </message>
    <message>
        <source>선택한 카테고리에 따라 오디오 믹서 숨기기</source>
        <translation>Audiomischer nach gewählter Kategorie ausblenden</translation>
    </message>
    <message>
        <source>오디오 믹서에서 마우스 휠 사용 안 함</source>
        <translation>Mausrad im Audiomischer nicht verwenden</translation>
    </message>
    <message>
        <source>페이드 투 블랙에 오디오 포함</source>
        <translation>Audio in Abblende auf Schwarz einbeziehen</translation>
    </message>
    <message>
        <source>알림 소리 사용 (영상 통화 메시지 등)</source>
        <translation>Benachrichtigungstöne verwenden (Videoanruf-Nachrichten usw.)</translation>
    </message>
    <message>
        <source>새 입력의 소리가 출력(Program)을 따라 켜지고 꺼집니다.</source>
        <translation>Der Ton neuer Eingänge schaltet sich mit der Ausgabe (Program) ein und aus.</translation>
    </message>
    <message>
        <source>알림 소리</source>
        <translation>Benachrichtigungstöne</translation>
    </message>
    <message>
        <source>기본 입력 오디오 지연:</source>
        <translation>Standard-Audioverzögerung der Eingänge:</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Drop: 모자라면 무음을 넣고 넘치면 버립니다. Resample: 소리를 최대 0.5 % 늘이거나 줄여 끊김 없이 맞춥니다(아주 작은 음높이 변화).</source>
        <translation>Drop: fügt bei fehlendem Ton Stille ein und verwirft Überschuss. Resample: dehnt oder staucht den Ton um bis zu 0,5 %, ohne Aussetzer (sehr kleine Tonhöhenänderung).</translation>
    </message>
    <message>
        <source>오디오 갭 처리:</source>
        <translation>Umgang mit Audiolücken:</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Pegel vor Fader</translation>
    </message>
    <message>
        <source>기본 입력 솔로 모드:</source>
        <translation>Standard-Solomodus der Eingänge:</translation>
    </message>
    <message>
        <source>음성 단축키</source>
        <translation>Sprachkürzel</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>음성 단축키:</source>
        <translation>Sprachkürzel:</translation>
    </message>
    <message>
        <source>테스트</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>오디오 소스:</source>
        <translation>Audioquelle:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>신뢰도:</source>
        <translation>Konfidenz:</translation>
    </message>
    <message>
        <source>마스터 샘플 속도:</source>
        <translation>Master-Abtastrate:</translation>
    </message>
    <message>
        <source>16비트 PCM</source>
        <translation>16-Bit-PCM</translation>
    </message>
    <message>
        <source>32비트 부동소수</source>
        <translation>32-Bit-Gleitkomma</translation>
    </message>
    <message>
        <source>마스터 비트 깊이:</source>
        <translation>Master-Bittiefe:</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>녹화 오디오:</source>
        <translation>Aufnahme-Audio:</translation>
    </message>
    <message>
        <source>형식:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>48000 Hz 16비트 2채널</source>
        <translation>48000 Hz, 16 Bit, 2 Kanäle</translation>
    </message>
    <message>
        <source>새 입력은 기본 지연·솔로 모드를 받습니다. 녹화·송출 오디오 소스 선택과 버스 조합은 출력 기능과 함께 정해집니다.</source>
        <translation>Neue Eingänge erhalten die Standardverzögerung und den Standard-Solomodus. Audioquelle für Aufnahme und Streaming sowie die Buskombination werden mit den Ausgabefunktionen festgelegt.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsWindow</name>
    <message>
        <source>일반</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>플러그인</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>압축기</source>
        <translation>Kompressor</translation>
    </message>
    <message>
        <source>노이즈 게이트</source>
        <translation>Noise Gate</translation>
    </message>
    <message>
        <source>채널 믹서</source>
        <translation>Kanalmischer</translation>
    </message>
    <message>
        <source>채널 매트릭스</source>
        <translation>Kanalmatrix</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Bus-Mischer</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>48000 Hz 32비트 부동소수 2채널</source>
        <translation>48000 Hz 32-Bit-Gleitkomma 2 Kanäle</translation>
    </message>
    <message>
        <source>모든 채널</source>
        <translation>Alle Kanäle</translation>
    </message>
    <message>
        <source>개별 모노</source>
        <translation>Getrennt mono</translation>
    </message>
    <message>
        <source>개별 모노: 왼쪽·오른쪽에 따로 꽂은 마이크를 각자의 볼륨으로 양쪽에 보냅니다.</source>
        <translation>Getrennt mono: links und rechts getrennt angeschlossene Mikrofone gehen mit eigener Lautstärke auf beide Seiten.</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>자동 게인 조절</source>
        <translation>Automatische Verstärkungsregelung</translation>
    </message>
    <message>
        <source>마스터 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Bringt den Master-Pegel langsam auf etwa -20 dBFS (RMS) (-12 bis +24 dB).</translation>
    </message>
    <message>
        <source>입력 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Bringt den Eingangspegel langsam auf etwa -20 dBFS (RMS) (-12 bis +24 dB).</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>채널 %1 볼륨</source>
        <translation>Kanal %1 Lautstärke</translation>
    </message>
    <message>
        <source>채널 %1 게인</source>
        <translation>Kanal %1 Verstärkung</translation>
    </message>
    <message>
        <source>헤드폰에 마스터 페이더 적용</source>
        <translation>Master-Fader auf Kopfhörer anwenden</translation>
    </message>
    <message>
        <source>켜면 마스터 페이더와 마스터 음소거가 헤드폰 레벨에도 적용됩니다.</source>
        <translation>Wenn an, wirken Master-Fader und Master-Stummschaltung auch auf den Kopfhörerpegel.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>이 입력의 헤드폰 볼륨</source>
        <translation>Kopfhörerlautstärke dieses Eingangs</translation>
    </message>
    <message>
        <source>믹서에 표시</source>
        <translation>Im Mischer zeigen</translation>
    </message>
    <message>
        <source>솔로 PFL</source>
        <translation>Solo PFL</translation>
    </message>
    <message>
        <source>솔로할 때 페이더 앞(PFL) 소리를 헤드폰으로 듣습니다. 끄면 페이더 뒤(AFL).</source>
        <translation>Beim Solo den Ton vor dem Fader (PFL) im Kopfhörer hören. Aus: nach dem Fader (AFL).</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Pre-Fader-Anzeige</translation>
    </message>
    <message>
        <source>믹서·API·포스트 미터가 페이더 앞의 레벨을 보입니다.</source>
        <translation>Mischer, API und Post-Anzeige zeigen den Pegel vor dem Fader.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>오디오 설정: 마스터</source>
        <translation>Audioeinstellungen: Master</translation>
    </message>
    <message>
        <source>오디오 설정: %1 %2</source>
        <translation>Audioeinstellungen: %1 %2</translation>
    </message>
    <message>
        <source>EQ 사용</source>
        <translation>EQ verwenden</translation>
    </message>
    <message>
        <source>Hz (그래픽 EQ, 대역마다 ±12 dB)</source>
        <translation>Hz (grafischer EQ, ±12 dB je Band)</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>임계값을 넘는 레벨을 비율만큼 줄입니다. 비율 1:1이면 동작하지 않습니다. 게인(일반 탭)은 압축기 뒤에 더해집니다.</source>
        <translation>Senkt den Pegel über der Schwelle um das Verhältnis. Bei 1:1 wirkt er nicht. Die Verstärkung (Reiter Allgemein) kommt nach dem Kompressor hinzu.</translation>
    </message>
    <message>
        <source>레벨이 임계값 아래로 내려가면 소리를 빠르게 줄입니다.</source>
        <translation>Fällt der Pegel unter die Schwelle, wird der Ton schnell abgesenkt.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>소스 채널마다 볼륨을 정합니다 (채널 레벨은 왼쪽 프리 미터). 이 프로그램은 모든 입력 소리를 스테레오로 받으므로 채널은 2개입니다.</source>
        <translation>Legt die Lautstärke je Quellkanal fest (Kanalpegel in der Pre-Anzeige links). Dieses Programm nimmt jeden Eingangston in Stereo, daher 2 Kanäle.</translation>
    </message>
    <message>
        <source>버스마다 이 입력이 보내는 양과 버스 지정(버튼)을 정합니다. 스피커(음소거)는 모든 버스에 적용됩니다.</source>
        <translation>Je Bus, wie viel dieser Eingang sendet und die Buszuweisung (Schaltfläche). Der Lautsprecher (Stumm) gilt für alle Busse.</translation>
    </message>
    <message>
        <source>오디오 플러그인</source>
        <translation>Audio-Plug-ins</translation>
    </message>
    <message>
        <source>편집기 표시</source>
        <translation>Editor zeigen</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>마스터 L</source>
        <translation>Master L</translation>
    </message>
    <message>
        <source>마스터 R</source>
        <translation>Master R</translation>
    </message>
    <message>
        <source>헤드폰 L</source>
        <translation>Kopfhörer L</translation>
    </message>
    <message>
        <source>헤드폰 R</source>
        <translation>Kopfhörer R</translation>
    </message>
</context>
<context>
    <name>kelm::ui::BrowserControlWindow</name>
    <message>
        <source>켜짐</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>웹 브라우저 조작 - %1</source>
        <translation>Webbrowser-Steuerung – %1</translation>
    </message>
    <message>
        <source>페이지를 기다리는 중...</source>
        <translation>Warten auf die Seite...</translation>
    </message>
    <message>
        <source>이 입력의 페이지가 아직 없습니다</source>
        <translation>Dieser Eingang hat noch keine Seite</translation>
    </message>
    <message>
        <source>마우스: %1   키보드: %2   (입력 우클릭 메뉴에서 바꿈)</source>
        <translation>Maus: %1   Tastatur: %2   (im Rechtsklickmenü des Eingangs ändern)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CameraInputDialog</name>
    <message>
        <source>입력 추가 - 카메라</source>
        <translation>Eingang hinzufügen – Kamera</translation>
    </message>
    <message>
        <source>(카메라 없음)</source>
        <translation>(keine Kamera)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>해상도 / 프레임 속도</source>
        <translation>Auflösung / Bildrate</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 카메라·캡처 장치를 찾지 못했습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>Auf diesem Computer wurde keine Kamera und kein Aufnahmegerät gefunden. Schließen Sie ein Gerät an und öffnen Sie dies erneut.</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>kelm::ui::Categories</name>
    <message>
        <source>전체</source>
        <comment>category chip: every input</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>카메라</source>
        <comment>category chip default name</comment>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>영상</source>
        <comment>category chip default name: video clips</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>그래픽</source>
        <comment>category chip default name: stills / logos / graphics</comment>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>자막</source>
        <comment>category chip default name: titles / lower thirds</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>오디오</source>
        <comment>category chip default name</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>원격</source>
        <comment>category chip default name: remote sources (calls, NDI, SRT)</comment>
        <translation>Remote</translation>
    </message>
    <message>
        <source>AI트랙</source>
        <comment>fixed category chip for inputs made by the AI features</comment>
        <translation>KI-Spur</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CategoryBar</name>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Instant Replay</translation>
    </message>
    <message>
        <source>%1 — 오른쪽 클릭: 이름 바꾸기</source>
        <translation>%1 — Rechtsklick: umbenennen</translation>
    </message>
    <message>
        <source>%1 (고정 카테고리)</source>
        <translation>%1 (feste Kategorie)</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Eingänge suchen</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>기본 이름으로 (%1)</source>
        <translation>Standardname (%1)</translation>
    </message>
    <message>
        <source>모든 카테고리 이름을 기본값으로</source>
        <translation>Alle Kategorienamen zurücksetzen</translation>
    </message>
    <message>
        <source>고정 카테고리라 이름을 바꿀 수 없습니다</source>
        <translation>Eine feste Kategorie kann nicht umbenannt werden</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourAdjustTab</name>
    <message>
        <source>빨강</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>블랙 스트레치</source>
        <translation>Schwarzdehnung</translation>
    </message>
    <message>
        <source>화이트 스트레치</source>
        <translation>Weißdehnung</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>자동 화이트 밸런스</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>지금 그림의 R·G·B 평균이 같아지도록 빨강·초록·파랑을 맞춥니다</source>
        <translation>Stellt Rot, Grün und Blau so ein, dass die Mittelwerte von R, G und B im aktuellen Bild gleich sind</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>지금 그림의 가장 어두운·밝은 부분에 블랙·화이트 스트레치를 맞춥니다</source>
        <translation>Passt Schwarz- und Weißdehnung an die dunkelsten und hellsten Stellen des aktuellen Bildes an</translation>
    </message>
    <message>
        <source>전체 범위 (스트레치 없음)</source>
        <translation>Voller Bereich (keine Dehnung)</translation>
    </message>
    <message>
        <source>비디오 범위(16~235)를 전체 범위로 늘립니다</source>
        <translation>Dehnt den Videobereich (16–235) auf den vollen Bereich</translation>
    </message>
    <message>
        <source>프리멀티플라이드 알파</source>
        <translation>Vormultipliziertes Alpha</translation>
    </message>
    <message>
        <source>알파가 미리 곱해진 소스(알파 채널이 있는 MOV 등)일 때 켭니다</source>
        <translation>Für Quellen mit vormultipliziertem Alpha einschalten (z. B. MOV mit Alphakanal)</translation>
    </message>
    <message>
        <source>Rec.601 → 709 변환</source>
        <translation>Rec.601 → 709 umwandeln</translation>
    </message>
    <message>
        <source>BT.601로 디코딩된 소스를 BT.709 색으로 바꿉니다</source>
        <translation>Wandelt als BT.601 dekodierte Quellen in BT.709-Farben um</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourCorrectionTab</name>
    <message>
        <source>색 보정 프리셋 (*.json)</source>
        <translation>Farbkorrektur-Voreinstellungen (*.json)</translation>
    </message>
    <message>
        <source>색 보정 전체 켜기/끄기</source>
        <translation>Gesamte Farbkorrektur ein/aus</translation>
    </message>
    <message>
        <source>표시: 컬러 휠</source>
        <translation>Ansicht: Farbräder</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>저장...</source>
        <translation>Speichern...</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Gain</translation>
    </message>
    <message>
        <source>%1 초기화</source>
        <translation>%1 zurücksetzen</translation>
    </message>
    <message>
        <source>모든 색을 함께 (밝기)</source>
        <translation>Alle Farben gemeinsam (Helligkeit)</translation>
    </message>
    <message>
        <source>색조</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>기본 자동 보정</source>
        <translation>Einfache Autokorrektur</translation>
    </message>
    <message>
        <source>리프트와 게인을 지금 그림에 맞춥니다 (감마는 그대로)</source>
        <translation>Passt Lift und Gain an das aktuelle Bild an (Gamma bleibt)</translation>
    </message>
    <message>
        <source>표시: 컬러 막대</source>
        <translation>Ansicht: Farbbalken</translation>
    </message>
    <message>
        <source>색 보정 프리셋 저장</source>
        <translation>Farbkorrektur-Voreinstellung speichern</translation>
    </message>
    <message>
        <source>색 보정 프리셋 열기</source>
        <translation>Farbkorrektur-Voreinstellung öffnen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourKeyTab</name>
    <message>
        <source>컬러 키</source>
        <translation>Farbkey</translation>
    </message>
    <message>
        <source>투명하게 만들 색</source>
        <translation>Farbe, die transparent wird</translation>
    </message>
    <message>
        <source>자동 컬러 키: 그림에서 색 고르기</source>
        <translation>Automatischer Farbkey: Farbe aus dem Bild wählen</translation>
    </message>
    <message>
        <source>색 직접 고르기</source>
        <translation>Farbe direkt wählen</translation>
    </message>
    <message>
        <source>크로마 키 필터</source>
        <translation>Chroma-Key-Filter</translation>
    </message>
    <message>
        <source>초록·파랑 번짐을 지우고, 슬라이더를 올리면 그 색 부분이 더 투명해집니다</source>
        <translation>Entfernt grünen und blauen Farbsaum; höherer Regler macht diese Bereiche transparenter</translation>
    </message>
    <message>
        <source>크로마 키</source>
        <translation>Chroma-Key</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>허용 범위: 맨 왼쪽 = 정확히 같은 색만</source>
        <translation>Toleranz: ganz links = nur genau dieselbe Farbe</translation>
    </message>
    <message>
        <source>앤티 앨리어싱</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>낮음</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>중간</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>높음</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>자동 크로마 키 프리셋</source>
        <translation>Automatische Chroma-Key-Voreinstellungen</translation>
    </message>
    <message>
        <source>그림 가장자리의 배경색으로 크로마 키를 맞춥니다 (프리셋 %1)</source>
        <translation>Stellt den Chroma-Key nach der Hintergrundfarbe am Bildrand ein (Voreinstellung %1)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>밝기로 배경을 뺍니다 (예: 검은 바탕의 흰 글자)</source>
        <translation>Entfernt den Hintergrund nach Helligkeit (z. B. weiße Schrift auf Schwarz)</translation>
    </message>
    <message>
        <source>이 입력의 투명도로 쓸 흑백 키 입력 (검정 = 투명, 흰색 = 불투명)</source>
        <translation>Schwarzweiß-Key-Eingang als Transparenz dieses Eingangs (Schwarz = transparent, Weiß = deckend)</translation>
    </message>
    <message>
        <source>루마 키</source>
        <translation>Luma-Key</translation>
    </message>
    <message>
        <source>키/필 입력</source>
        <translation>Key/Fill-Eingang</translation>
    </message>
    <message>
        <source>키 색</source>
        <translation>Key-Farbe</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ControlSettingsPages</name>
    <message>
        <source>웹 탈리 조명</source>
        <translation>Web-Tally-Lichter</translation>
    </message>
    <message>
        <source>Wi-Fi로 연결한 휴대 전화·태블릿의 브라우저에서 아래 주소를 열면 즉석 탈리 조명이 됩니다.</source>
        <translation>Öffnen Sie die Adresse unten im Browser eines Telefons oder Tablets im WLAN, und es wird sofort zum Tally-Licht.</translation>
    </message>
    <message>
        <source>이 USB 탈리 조명은 아직 지원하지 않습니다 (장치 통신 규격 자료 없음).</source>
        <translation>Dieses USB-Tally-Licht wird noch nicht unterstützt (keine Unterlagen zum Geräteprotokoll).</translation>
    </message>
    <message>
        <source>Radio-Far 탈리 조명</source>
        <translation>Radio-Far-Tally-Lichter</translation>
    </message>
    <message>
        <source>사용 (저장만 됨: 장치 통신 규격 자료 없음)</source>
        <translation>Aktivieren (nur gespeichert: keine Unterlagen zum Geräteprotokoll)</translation>
    </message>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino-Tally-Lichter</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Tally-Nummer</translation>
    </message>
    <message>
        <source>미리보기 핀</source>
        <translation>Vorschau-Pin</translation>
    </message>
    <message>
        <source>활성 핀</source>
        <translation>Aktiv-Pin</translation>
    </message>
    <message>
        <source>미리보기·활성 핀 바꾸기</source>
        <translation>Vorschau- und Aktiv-Pins tauschen</translation>
    </message>
    <message>
        <source>기본값으로 재설정</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>레거시 모드로 재설정</source>
        <translation>Auf Legacy-Modus zurücksetzen</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(fehlender Eingang)</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르면 그 컨트롤을 쓰는 액티베이터 줄을 고릅니다</source>
        <translation>Drücken Sie ein Bedienelement am Gerät, um die Aktivatorzeile auszuwählen, die es verwendet</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>장치 사용</source>
        <translation>Geräte verwenden</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>액티베이터 내보내기</source>
        <translation>Aktivatoren exportieren</translation>
    </message>
    <message>
        <source>액티베이터 가져오기</source>
        <translation>Aktivatoren importieren</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Drücken...</translation>
    </message>
    <message>
        <source>액티베이터 장치</source>
        <translation>Aktivatorgeräte</translation>
    </message>
    <message>
        <source>MIDI 장치</source>
        <translation>MIDI-Geräte</translation>
    </message>
    <message>
        <source>게임 컨트롤러(XInput) 단축키 사용</source>
        <translation>Gamecontroller-Tastenkürzel (XInput) verwenden</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Aktivatoren</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CopyFromDialog</name>
    <message>
        <source>다른 입력에서 입력 설정 복사</source>
        <translation>Eingangseinstellungen von einem anderen Eingang kopieren</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>색 조정, 키, 색 보정</source>
        <translation>Farbanpassung, Key, Farbkorrektur</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Quelle</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DecodersSettingsPage</name>
    <message>
        <source>%1은 DirectShow 디코더를 쓰지 않습니다 (Windows·macOS 모두 FFmpeg). 값은 저장만 합니다.</source>
        <translation>%1 verwendet keine DirectShow-Decoder (unter Windows und macOS FFmpeg). Der Wert wird nur gespeichert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;선호하는 디인터레이싱:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bevorzugtes Deinterlacing:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>카메라:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>비디오 재생:</source>
        <translation>Videowiedergabe:</translation>
    </message>
    <message>
        <source>&lt;b&gt;FFMPEG:&lt;/b&gt;</source>
        <translation>&lt;b&gt;FFMPEG:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FFMPEG 디코더로 재생할 파일 형식 (예: *.mov, *.qt, *.mxf)</source>
        <translation>Mit dem FFMPEG-Decoder wiedergegebene Dateitypen (z. B. *.mov, *.qt, *.mxf)</translation>
    </message>
    <message>
        <source>%1은 모든 비디오·오디오 파일을 FFmpeg로 디코드합니다. 목록은 저장만 합니다.</source>
        <translation>%1 dekodiert alle Video- und Audiodateien mit FFmpeg. Die Liste wird nur gespeichert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;DirectShow:&lt;/b&gt;</source>
        <translation>&lt;b&gt;DirectShow:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MPEG 2 비디오:</source>
        <translation>MPEG-2-Video:</translation>
    </message>
    <message>
        <source>%1 디인터레이싱 사용</source>
        <translation>%1-Deinterlacing verwenden</translation>
    </message>
    <message>
        <source>MPEG 오디오:</source>
        <translation>MPEG-Audio:</translation>
    </message>
    <message>
        <source>x264 비디오:</source>
        <translation>x264-Video:</translation>
    </message>
    <message>
        <source>차단 필터 목록</source>
        <translation>Liste gesperrter Filter</translation>
    </message>
    <message>
        <source>필터:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Blend = 두 필드 섞기(빠른 움직임에 잔상), Discard = 첫 필드만(잔상 없음, 세로 해상도 절반). 프로그레시브 마스터 형식에서만 적용 (이 값은 저장만 합니다)</source>
        <translation>Blend = beide Halbbilder mischen (Nachzieheffekt bei schneller Bewegung), Discard = nur erstes Halbbild (kein Nachziehen, halbe vertikale Auflösung). Gilt nur bei progressivem Masterformat (dieser Wert wird nur gespeichert)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DiagnosticsDialog</name>
    <message>
        <source>진단</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>그래픽·오디오 경로에 끼어들어 렌더 시간 급증·깜빡임·프레임 드롭을 일으키는 것으로 알려진 프로그램을 찾습니다. 아무것도 바꾸지 않고 보고만 합니다.
그래픽 어댑터: %1</source>
        <translation>Sucht nach Programmen, die sich bekanntermaßen in den Grafik- oder Audioweg einklinken und Renderzeit-Spitzen, Flackern oder verworfene Bilder verursachen. Es wird nur berichtet, nichts geändert.
Grafikadapter: %1</translation>
    </message>
    <message>
        <source>(알 수 없음)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>프로세스</source>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>조치</source>
        <translation>Maßnahme</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>배터리 전원</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>전원 어댑터를 연결하세요 (배터리로는 GPU·CPU 성능이 제한됨)</source>
        <translation>Netzteil anschließen (im Akkubetrieb ist die GPU- und CPU-Leistung begrenzt)</translation>
    </message>
    <message>
        <source>문제가 될 프로그램을 찾지 못했습니다.</source>
        <translation>Keine problematischen Programme gefunden.</translation>
    </message>
    <message>
        <source>%1개 항목을 찾았습니다.</source>
        <translation>%1 Einträge gefunden.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DisplayCaptureForm</name>
    <message>
        <source>창 캡처 방법</source>
        <translation>Methode der Fensteraufnahme</translation>
    </message>
    <message>
        <source>VASK는 운영체제 캡처(X11 화면 잡기)를 씁니다. 다른 방법은 저장만 합니다.</source>
        <translation>VASK verwendet die Aufnahme des Systems (X11-Bildschirmabgriff). Andere Methoden werden nur gespeichert.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>다른 PC의 화면은 그 PC에 &apos;%1 da zar&apos;를 설치하면 &apos;NDI / OMT&apos;에 저절로 나타납니다. 설치 없이 브라우저 링크로 받으려면 &apos;%2&apos;를 쓰세요.</source>
        <translation>Der Bildschirm eines anderen PCs erscheint von selbst unter „NDI / OMT“, sobald dort „%1 da zar“ installiert ist. Um ihn ohne Installation über einen Browserlink zu empfangen, verwenden Sie „%2“.</translation>
    </message>
    <message>
        <source>창 제목</source>
        <translation>Fenstertitel</translation>
    </message>
    <message>
        <source>디스플레이 %1
%2x%3</source>
        <translation>Anzeige %1
%2x%3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::EffectsTab</name>
    <message>
        <source>가우시안 블러</source>
        <translation>Gaußscher Weichzeichner</translation>
    </message>
    <message>
        <source>알파 마스크</source>
        <translation>Alphamaske</translation>
    </message>
    <message>
        <source>위에서 아래 순서로 처리합니다. 눈(체크) = 켜기/끄기, 두 번 누르면 이름 바꾸기</source>
        <translation>Wird von oben nach unten angewendet. Auge (Haken) = ein/aus, Doppelklick zum Umbenennen</translation>
    </message>
    <message>
        <source>효과 추가</source>
        <translation>Effekt hinzufügen</translation>
    </message>
    <message>
        <source>고른 효과 지우기</source>
        <translation>Gewählten Effekt entfernen</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>적용 영역</source>
        <translation>Wirkbereich</translation>
    </message>
    <message>
        <source>강도</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>블러는 다른 설정을 바꿀 때 잠깐 풀릴 수 있으니 얼굴 등 민감한 부분을 가리는 데 믿지 마세요.</source>
        <translation>Der Weichzeichner kann beim Ändern anderer Einstellungen kurz aussetzen; verlassen Sie sich nicht darauf, um Gesichter oder andere heikle Stellen zu verbergen.</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>LUT (*.cube *.png)</source>
        <translation>LUT (*.cube *.png)</translation>
    </message>
    <message>
        <source>PNG 마스크 (*.png)</source>
        <translation>PNG-Maske (*.png)</translation>
    </message>
    <message>
        <source>파일 고르기</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Effektname</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ExternalSettingsPage</name>
    <message>
        <source>외부</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>외부 %1</source>
        <translation>Extern %1</translation>
    </message>
    <message>
        <source>가상 출력 장치 / 스트리밍</source>
        <translation>Virtuelles Ausgabegerät / Streaming</translation>
    </message>
    <message>
        <source>외부 렌더러</source>
        <translation>Externer Renderer</translation>
    </message>
    <message>
        <source>이 프로그램에서는 외부 렌더러(SDI/HDMI 카드)를 쓸 수 없습니다</source>
        <translation>Dieses Programm kann keinen externen Renderer (SDI/HDMI-Karte) verwenden</translation>
    </message>
    <message>
        <source>스트리밍 설정 사용</source>
        <translation>Streaming-Einstellungen verwenden</translation>
    </message>
    <message>
        <source>디스플레이 설정 사용</source>
        <translation>Anzeigeeinstellungen verwenden</translation>
    </message>
    <message>
        <source>프레임 속도 :</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>출력 크기 :</source>
        <translation>Ausgabegröße:</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>장치 :</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>포트 :</source>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <source>오디오 장치 :</source>
        <translation>Audiogerät:</translation>
    </message>
    <message>
        <source>오디오 채널 :</source>
        <translation>Audiokanal:</translation>
    </message>
    <message>
        <source>알파 채널 :</source>
        <translation>Alphakanal:</translation>
    </message>
    <message>
        <source>오디오 지연 :</source>
        <translation>Audioverzögerung:</translation>
    </message>
    <message>
        <source>가상 출력 장치: 외부 %1 화면과 오디오 채널의 소리를 공유 메모리 &quot;%2&quot;로 내보냅니다(드라이버 설치 없음). 외부 렌더러(SDI/HDMI 카드)는 이 프로그램에서 지원하지 않으므로 장치 목록이 비어 있습니다.</source>
        <translation>Virtuelles Ausgabegerät: gibt das Bild von Extern %1 und den Ton des Audiokanals in den gemeinsamen Speicher „%2“ aus (keine Treiberinstallation). Externe Renderer (SDI/HDMI-Karten) unterstützt dieses Programm nicht, daher ist die Geräteliste leer.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FileAssociationBox</name>
    <message>
        <source>이 PC에서 .vask 파일을 VASK로 열기</source>
        <translation>.vask-Dateien auf diesem Computer mit VASK öffnen</translation>
    </message>
    <message>
        <source>이 사용자에게만 등록합니다. 설치하지 않은 이 복사본이 .vask 파일을 엽니다.</source>
        <translation>Nur für diesen Benutzer registrieren. Diese nicht installierte Kopie öffnet dann .vask-Dateien.</translation>
    </message>
    <message>
        <source>연결 해제</source>
        <translation>Zuordnung aufheben</translation>
    </message>
    <message>
        <source>이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.</source>
        <translation>Auf diesem Computer werden .vask-Dateien mit diesem VASK (%1) geöffnet.</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본이라 .vask 파일이 아직 VASK와 연결되어 있지 않습니다. 설치한 VASK는 설치 프로그램이 연결합니다.</source>
        <translation>Diese Kopie ist nicht installiert, daher sind .vask-Dateien noch nicht mit VASK verknüpft. Bei einem installierten VASK erledigt das das Installationsprogramm.</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본입니다. 지금 .vask 파일은 다른 곳의 프로그램으로 열립니다: %1</source>
        <translation>Diese Kopie ist nicht installiert. .vask-Dateien werden derzeit mit einem Programm an anderer Stelle geöffnet: %1</translation>
    </message>
    <message>
        <source>파일 관리자에서 .vask 파일을 다른 앱으로 항상 열도록 골라 두었습니다. 파일을 오른쪽 클릭 &gt; 다른 프로그램으로 열기에서 VASK를 고르세요.</source>
        <translation>Im Dateimanager ist eingestellt, dass .vask-Dateien immer mit einer anderen App geöffnet werden. Rechtsklick auf die Datei &gt; Öffnen mit und VASK wählen.</translation>
    </message>
    <message>
        <source>VASK 프리셋</source>
        <translation>VASK-Voreinstellung</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>Dateizuordnung</translation>
    </message>
    <message>
        <source>.vask 파일을 연결하지 못했습니다: %1</source>
        <translation>.vask-Dateien konnten nicht zugeordnet werden: %1</translation>
    </message>
    <message>
        <source>.vask 파일 연결을 해제하지 못했습니다: %1</source>
        <translation>Die .vask-Dateizuordnung konnte nicht aufgehoben werden: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FooterBar</name>
    <message>
        <source>입력 추가</source>
        <translation>Eingang hinzufügen</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>MultiCorder</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>통계</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>잠금: 닫기·녹화 같은 버튼 잠금/해제</source>
        <translation>Sperre: Tasten wie Schließen und Aufnahme sperren/entsperren</translation>
    </message>
    <message>
        <source>녹화 중 %1 · %2 fps · 드롭 프레임 %3</source>
        <translation>Aufnahme %1 · %2 fps · verworfene Bilder %3</translation>
    </message>
    <message>
        <source>입력 추가 (▴ 입력 종류)</source>
        <translation>Eingang hinzufügen (▴ Eingangsarten)</translation>
    </message>
    <message>
        <source>녹화 시작/중지</source>
        <translation>Aufnahme starten/stoppen</translation>
    </message>
    <message>
        <source>녹화 설정, 녹화 정보</source>
        <translation>Aufnahme einrichten, Aufnahmeinformationen</translation>
    </message>
    <message>
        <source>외부 출력 시작/중지</source>
        <translation>Externe Ausgabe starten/stoppen</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>Einstellungen der externen Ausgabe</translation>
    </message>
    <message>
        <source>송출 시작/중지</source>
        <translation>Streaming starten/stoppen</translation>
    </message>
    <message>
        <source>송출 설정, 모든 송출 시작/정지</source>
        <translation>Streaming-Einstellungen, alle Streams starten/stoppen</translation>
    </message>
    <message>
        <source>LIVE %1곳</source>
        <translation>LIVE %1</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>멀티코더 시작/중지</source>
        <translation>Multi-Recorder starten/stoppen</translation>
    </message>
    <message>
        <source>멀티코더 설정</source>
        <translation>Multi-Recorder-Einstellungen</translation>
    </message>
    <message>
        <source>재생목록</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>재생목록 시작/중지</source>
        <translation>Playlist starten/stoppen</translation>
    </message>
    <message>
        <source>재생목록 설정</source>
        <translation>Playlist-Einstellungen</translation>
    </message>
    <message>
        <source>오버레이 채널 설정</source>
        <translation>Overlay-Kanäle einstellen</translation>
    </message>
    <message>
        <source>도구 메뉴</source>
        <translation>Werkzeugmenü</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>스냅샷: 송출 화면을 이미지로 저장</source>
        <translation>Schnappschuss: Programmbild als Bild speichern</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Ausgaben</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FullscreenOutput</name>
    <message>
        <source>%1 전체 화면</source>
        <translation>%1 Vollbild</translation>
    </message>
    <message>
        <source>전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다.</source>
        <translation>Eine Vollbildausgabe verdeckt diesen Bildschirm. Mit Esc oder Doppelklick ausschalten.</translation>
    </message>
    <message>
        <source> (주 모니터)</source>
        <translation> (Hauptbildschirm)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FunctionPickerDialog</name>
    <message>
        <source>기능 선택</source>
        <translation>Funktion wählen</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>%1 (미구현)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicPicker</name>
    <message>
        <source>테마 색</source>
        <translation>Themenfarben</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Hauptfarbe...</translation>
    </message>
    <message>
        <source>바탕의 색: 그래픽의 어두운 면과 중간 톤이 이 색에서 나옵니다.</source>
        <translation>Grundfarbe: Die dunklen Flächen und Mitteltöne der Grafik entstehen aus dieser Farbe.</translation>
    </message>
    <message>
        <source>보조 색...</source>
        <translation>Zweitfarbe...</translation>
    </message>
    <message>
        <source>강조색: 빛, 선, 두 번째 팀·출연자 쪽에 쓰입니다.</source>
        <translation>Akzentfarbe: für Licht, Linien und die Seite des zweiten Teams oder Gasts.</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>그래픽 %1개 모두</source>
        <translation>Alle %1 Grafiken</translation>
    </message>
    <message>
        <source>%1: 그래픽 %2개</source>
        <translation>%1: %2 Grafiken</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Zweitfarbe</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Hauptfarbe</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicTab</name>
    <message>
        <source>보조 색...</source>
        <translation>Zweitfarbe...</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Hauptfarbe...</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Zweitfarbe</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Hauptfarbe</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Themenfarben</translation>
    </message>
    <message>
        <source>그래픽 고르기...</source>
        <translation>Grafik wählen...</translation>
    </message>
    <message>
        <source>입력 추가 창의 색 &gt; 그래픽: 미리보기와 테마 색을 보고 고릅니다.</source>
        <translation>Farbe &gt; Grafik im Fenster „Eingang hinzufügen“: mit Vorschau und Themenfarben auswählen.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ImageSequenceForm</name>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>시퀀스의 첫 이미지 (예: image0001.png)</source>
        <translation>Erstes Bild der Sequenz (z. B. image0001.png)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputPreviewWindow</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Zum Schließen klicken</translation>
    </message>
    <message>
        <source>입력 미리보기: %1 %2</source>
        <translation>Eingangsvorschau: %1 %2</translation>
    </message>
    <message>
        <source>입력 미리보기</source>
        <translation>Eingangsvorschau</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSelectDialog</name>
    <message>
        <source>입력 선택</source>
        <translation>Eingang wählen</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>비디오 알파 채널 포함</source>
        <translation>Video mit Alphakanal</translation>
    </message>
    <message>
        <source>인터레이스 비디오</source>
        <translation>Interlaced-Video</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Entfernt die ausgewählten Einträge aus der Liste. Ohne Auswahl wird die ganze Liste geleert.</translation>
    </message>
    <message>
        <source>%1 파일 열기</source>
        <translation>%1-Datei öffnen</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Farbbalken</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>VASK가 그리는 방송용 배경: 아래에서 그림과 테마 색을 고릅니다.</source>
        <translation>Von VASK gezeichneter Sendehintergrund: Bild und Themenfarben unten wählen.</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>목록</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>이미지 시퀀스 / 스팅어</source>
        <translation>Bildsequenz / Stinger</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>스트림 / SRT</source>
        <translation>Stream / SRT</translation>
    </message>
    <message>
        <source>파워포인트</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>%1 영상 통화</source>
        <translation>%1 Videoanruf</translation>
    </message>
    <message>
        <source>%1 모바일 카메라</source>
        <translation>%1 Mobilkamera</translation>
    </message>
    <message>
        <source>오디오 파일</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audiogerät</translation>
    </message>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Instant Replay</translation>
    </message>
    <message>
        <source>비디오 지연</source>
        <translation>Videoverzögerung</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>댓글</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>뉴스 바</source>
        <translation>Nachrichtenleiste</translation>
    </message>
    <message>
        <source>가상 세트</source>
        <translation>Virtuelles Set</translation>
    </message>
    <message>
        <source>디스플레이 캡처</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>YouTube 목록</source>
        <translation>YouTube-Liste</translation>
    </message>
    <message>
        <source>%1 PC 캡처</source>
        <translation>%1 PC-Aufnahme</translation>
    </message>
    <message>
        <source>%1 모바일 캡처</source>
        <translation>%1 Mobilaufnahme</translation>
    </message>
    <message>
        <source>단일 비디오</source>
        <translation>Einzelnes Video</translation>
    </message>
    <message>
        <source>단일 이미지</source>
        <translation>Einzelbild</translation>
    </message>
    <message>
        <source>폴더 (사진)</source>
        <translation>Ordner (Fotos)</translation>
    </message>
    <message>
        <source>시퀀스 / 스팅어</source>
        <translation>Sequenz / Stinger</translation>
    </message>
    <message>
        <source>단일 동영상</source>
        <translation>Einzelnes Video</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>열 비디오 파일을 고르세요.</source>
        <translation>Wählen Sie die zu öffnende Videodatei.</translation>
    </message>
    <message>
        <source>JPEG·PNG·BMP 같은 이미지 한 장을 입력으로 씁니다.</source>
        <translation>Verwendet ein einzelnes Bild wie JPEG, PNG oder BMP als Eingang.</translation>
    </message>
    <message>
        <source>MP3·WAV 같은 오디오 파일을 고르세요.</source>
        <translation>Wählen Sie eine Audiodatei wie MP3 oder WAV.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSettingsDialog</name>
    <message>
        <source>카테고리 없음</source>
        <translation>Keine Kategorie</translation>
    </message>
    <message>
        <source>디인터레이스 혼합</source>
        <translation>Deinterlacing (Mischen)</translation>
    </message>
    <message>
        <source>선명하게</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>레이어 하나로 합치기</source>
        <translation>Zu einer Ebene zusammenfassen</translation>
    </message>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Audio-Automix</translation>
    </message>
    <message>
        <source>전환할 때 자동 재생</source>
        <translation>Beim Übergang automatisch abspielen</translation>
    </message>
    <message>
        <source>전환할 때 처음부터 재생</source>
        <translation>Beim Übergang von Anfang an abspielen</translation>
    </message>
    <message>
        <source>전환 뒤 자동 일시정지</source>
        <translation>Nach dem Übergang automatisch anhalten</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>창을 닫을 때 적용됩니다</source>
        <translation>Wird beim Schließen des Fensters übernommen</translation>
    </message>
    <message>
        <source>마우스 클릭 동작</source>
        <translation>Aktion bei Mausklick</translation>
    </message>
    <message>
        <source>GO 동작</source>
        <translation>GO-Aktion</translation>
    </message>
    <message>
        <source>화면 비율</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Normal = 4:3, Widescreen·Anamorphic = 16:9로 보여 줍니다. Source = 원본 비율</source>
        <translation>Normal zeigt 4:3, Widescreen und Anamorph zeigen 16:9. Source = ursprüngliches Verhältnis</translation>
    </message>
    <message>
        <source>원본 화면 비율</source>
        <translation>Ursprüngliches Seitenverhältnis</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>디인터레이싱</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>오디오 설정</source>
        <translation>Audioeinstellungen</translation>
    </message>
    <message>
        <source>입력 오디오 설정 창(게인·EQ·압축기·버스)</source>
        <translation>Fenster der Audioeinstellungen des Eingangs (Gain, EQ, Kompressor, Busse)</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Virtuellen Eingang erstellen</translation>
    </message>
    <message>
        <source>이 입력의 소스와 설정(레이어·색·위치)을 그대로 가진 새 입력을 만듭니다</source>
        <translation>Erstellt einen neuen Eingang mit Quelle und Einstellungen (Ebenen, Farbe, Position) dieses Eingangs</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>컬러 조정</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>컬러 키</source>
        <translation>Farbkey</translation>
    </message>
    <message>
        <source>색상 보정</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally-Licht</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>AI 카메라</source>
        <translation>KI-Kamera</translation>
    </message>
    <message>
        <source>출처·가림</source>
        <translation>Quelle &amp; Abdeckung</translation>
    </message>
    <message>
        <source>다른 입력에서 복사...</source>
        <translation>Von anderem Eingang kopieren...</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>설정을 유지한 채 소스 바꾸기</source>
        <translation>Quelle ändern, Einstellungen behalten</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>Input Settings page (a noun): the QR code, the join code and the link</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>뉴스 바의 헤드라인·티커·상단 띠는 뉴스 바 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>Schlagzeilen, Ticker und oberes Band der Nachrichtenleiste bearbeiten Sie im Editor der Nachrichtenleiste. Die anderen Reiter dieses Fensters sind Einstellungen, die für alle Eingänge gelten.</translation>
    </message>
    <message>
        <source>인용의 글·형광·뽑아낸 상자·언론사·게시자·배경·크기는 인용 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>Text, Hervorhebungen, herausgestellten Kasten, Medium, Urheber, Hintergrund und Größe des Zitats bearbeiten Sie im Zitat-Editor. Die anderen Reiter dieses Fensters sind Einstellungen, die für alle Eingänge gelten.</translation>
    </message>
    <message>
        <source>내용 편집...</source>
        <translation>Inhalt bearbeiten...</translation>
    </message>
    <message>
        <source>GO 동작 단축키 지정</source>
        <translation>Tastenkürzel für die GO-Aktion festlegen</translation>
    </message>
    <message>
        <source>저장되지만 이 버전에서는 그림에 반영되지 않습니다.</source>
        <translation>Wird gespeichert, wirkt sich in dieser Version aber nicht auf das Bild aus.</translation>
    </message>
    <message>
        <source>내용 편집</source>
        <translation>Inhalt bearbeiten</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputTile</name>
    <message>
        <source>입력 닫기</source>
        <translation>Eingang schließen</translation>
    </message>
    <message>
        <source>%1 입력을 닫을까요?</source>
        <translation>Eingang %1 schließen?</translation>
    </message>
    <message>
        <source>PGM: 송출 중</source>
        <translation>PGM: auf Sendung</translation>
    </message>
    <message>
        <source>PVW: 미리보기에 있음</source>
        <translation>PVW: in der Vorschau</translation>
    </message>
    <message>
        <source>카테고리: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>클릭 = %1, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기</source>
        <translation>Klick = %1, Doppelklick = Eingangseinstellungen, auf anderen Eingang ziehen = Reihenfolge ändern, Rechtsklick auf den Titel = einklappen</translation>
    </message>
    <message>
        <source>입력 닫기 (실행 취소 가능)</source>
        <translation>Eingang schließen (rückgängig machbar)</translation>
    </message>
    <message>
        <source>오버레이 %1: 클릭 = 켜기/끄기, 오른쪽 클릭 = Preview에서 먼저 확인</source>
        <translation>Overlay %1: Klick = ein/aus, Rechtsklick = zuerst in der Preview prüfen</translation>
    </message>
    <message>
        <source>M (마스터)로 보내기: 클릭 = 켜기/끄기</source>
        <translation>An M (Master) senden: Klick = ein/aus</translation>
    </message>
    <message>
        <source>버스 %1로 보내기: 클릭 = 켜기/끄기</source>
        <translation>An Bus %1 senden: Klick = ein/aus</translation>
    </message>
    <message>
        <source>버스 %1: 쓰지 않는 버스 (설정 &gt; 오디오 출력에서 켜면 보낼 수 있음)</source>
        <translation>Bus %1: nicht verwendet (unter Einstellungen &gt; Audioausgänge einschalten, um dorthin zu senden)</translation>
    </message>
    <message>
        <source>GO: %1</source>
        <translation>GO: %1</translation>
    </message>
    <message>
        <source>컷: 이 입력을 즉시 송출</source>
        <translation>Cut: diesen Eingang sofort auf Sendung</translation>
    </message>
    <message>
        <source>반복 재생 켜기/끄기</source>
        <translation>Endlosschleife ein/aus</translation>
    </message>
    <message>
        <source>재생/일시정지</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기</source>
        <translation>Ton dieses Eingangs ein/aus</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기 (오디오가 없는 입력)</source>
        <translation>Ton dieses Eingangs ein/aus (Eingang ohne Ton)</translation>
    </message>
    <message>
        <source>큰 미리보기 창 열기/닫기</source>
        <translation>Großes Vorschaufenster öffnen/schließen</translation>
    </message>
    <message>
        <source>내용 편집 (입력 설정은 편집 창의 [입력 설정...])</source>
        <translation>Inhalt bearbeiten (Eingangseinstellungen: [Eingangseinstellungen...] im Editor)</translation>
    </message>
    <message>
        <source>입력 설정 (카테고리: %1)</source>
        <translation>Eingangseinstellungen (Kategorie: %1)</translation>
    </message>
    <message>
        <source>입력 설정</source>
        <translation>Eingangseinstellungen</translation>
    </message>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>재생 속도</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Virtuellen Eingang erstellen</translation>
    </message>
    <message>
        <source>믹스 제어...</source>
        <translation>Mix-Steuerung...</translation>
    </message>
    <message>
        <source>스냅샷 만들기</source>
        <translation>Schnappschuss erstellen</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayersTab</name>
    <message>
        <source>템플릿: 누르면 레이어 10개 모두의 배치가 바뀝니다. 템플릿에 없는 레이어는 전체 화면으로 돌아가고, 자르기·회전·테두리·숨김은 풀립니다 (입력은 그대로)</source>
        <translation>Vorlagen: Ein Klick ändert die Anordnung aller 10 Ebenen. Ebenen, die nicht in der Vorlage sind, werden wieder Vollbild; Zuschnitt, Drehung, Rahmen und Ausblenden werden aufgehoben (Eingänge bleiben)</translation>
    </message>
    <message>
        <source>끌어서 다른 번호에 놓으면 레이어 순서가 바뀝니다</source>
        <translation>Auf eine andere Nummer ziehen, um die Ebenenreihenfolge zu ändern</translation>
    </message>
    <message>
        <source>레이어 보이기 / 숨기기 (설정은 유지)</source>
        <translation>Ebene ein- / ausblenden (Einstellungen bleiben)</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>위치 탭에서 이 레이어의 위치·자르기·테두리 편집</source>
        <translation>Position, Zuschnitt und Rahmen dieser Ebene im Tab „Position“ bearbeiten</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일에서 불러옵니다</source>
        <translation>Position, Rahmen und Zuschnitt aller 10 Ebenen aus einer Datei laden</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일로 저장합니다</source>
        <translation>Position, Rahmen und Zuschnitt aller 10 Ebenen in einer Datei speichern</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>지금 배치를 템플릿 목록에 추가합니다</source>
        <translation>Aktuelle Anordnung zur Vorlagenliste hinzufügen</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>고른 사용자 템플릿을 지웁니다 (기본 템플릿은 지울 수 없음)</source>
        <translation>Gewählte Benutzervorlage löschen (integrierte Vorlagen können nicht gelöscht werden)</translation>
    </message>
    <message>
        <source>폭</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>레이어를 고르세요</source>
        <translation>Ebene wählen</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>템플릿 추가</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>내 템플릿</source>
        <translation>Meine Vorlagen</translation>
    </message>
    <message>
        <source>레이어 위치 내보내기</source>
        <translation>Ebenenpositionen exportieren</translation>
    </message>
    <message>
        <source>레이어 위치 (*.json)</source>
        <translation>Ebenenpositionen (*.json)</translation>
    </message>
    <message>
        <source>레이어 위치 가져오기</source>
        <translation>Ebenenpositionen importieren</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutEditor</name>
    <message>
        <source>위에서 프리셋을 고르면 이 입력의 레이어가 뉴스 화면 구성이 됩니다.</source>
        <translation>Wählen Sie oben eine Vorlage, dann werden die Ebenen dieses Eingangs zu einem Nachrichten-Layout.</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>입력 (상자에 끌어 놓기)</source>
        <translation>Eingänge (auf eine Box ziehen)</translation>
    </message>
    <message>
        <source>상자를 누르면 오른쪽에서 고칩니다. 입력 목록이나 입력 타일을 상자에 끌어 놓으면 그 상자에 들어갑니다.</source>
        <translation>Klicken Sie auf eine Box, um sie rechts zu bearbeiten. Ziehen Sie einen Eingang aus der Liste oder eine Eingangskachel auf eine Box, um ihn dort einzusetzen.</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>이 상자의 이름표</source>
        <translation>Namenseinblendung dieser Box</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>초점</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>상자를 고르세요</source>
        <translation>Wählen Sie eine Box</translation>
    </message>
    <message>
        <source>자료</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>Zugeschaltet</translation>
    </message>
    <message>
        <source>사람</source>
        <comment>layout box role</comment>
        <translation>Person</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>Box %1 · %2</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>입력의 출연자 (기본)</source>
        <translation>Personen des Eingangs (Standard)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutLayersPanel</name>
    <message>
        <source>눌러서 뉴스 화면 구성 옵션을 접거나 펼칩니다</source>
        <translation>Klicken, um die Nachrichten-Layout-Optionen ein- oder auszuklappen</translation>
    </message>
    <message>
        <source>상자·인물 편집...</source>
        <translation>Boxen und Personen bearbeiten...</translation>
    </message>
    <message>
        <source>상자에 입력을 끌어 놓고, 상자마다 인물·이름표·초점을 고르는 화면 구성 편집 창</source>
        <translation>Das Layout-Fenster: Eingänge auf Boxen ziehen und je Box Person, Namenseinblendung und Fokus wählen</translation>
    </message>
    <message>
        <source>해제</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>뉴스 화면 구성을 끕니다. 레이어의 입력과 위치는 그대로 남습니다.</source>
        <translation>Schaltet das Nachrichten-Layout aus. Die Ebenen behalten ihre Eingänge und Positionen.</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 옵션 · %1</source>
        <translation>Nachrichten-Layout-Optionen · %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutOptions</name>
    <message>
        <source>그래픽</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Unschärfe (Materialbild)</translation>
    </message>
    <message>
        <source>스튜디오 (입력)</source>
        <translation>Studio (Eingang)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Einfarbig (Lückenfarbe)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>자동 (여럿 계속, 한 명 8초)</source>
        <translation>Automatisch (mehrere: dauerhaft, eine: 8 s)</translation>
    </message>
    <message>
        <source>계속</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>8초만</source>
        <translation>Nur 8 Sekunden</translation>
    </message>
    <message>
        <source>MCU (기본)</source>
        <translation>MCU (Standard)</translation>
    </message>
    <message>
        <source>MS (넓게)</source>
        <translation>MS (weiter)</translation>
    </message>
    <message>
        <source>CU (가깝게)</source>
        <translation>CU (näher)</translation>
    </message>
    <message>
        <source>색 고르기...</source>
        <translation>Farbe wählen...</translation>
    </message>
    <message>
        <source>테마 색으로</source>
        <translation>Themenfarbe verwenden</translation>
    </message>
    <message>
        <source>상자 모양은 위 템플릿 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>Die Boxform wählen Sie über die Gruppen der Vorlagenliste oben (randlos · Karten · Ränder oben und unten · Standard / hoch)</translation>
    </message>
    <message>
        <source>상자 모양은 프리셋 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>Die Boxform wählen Sie über die Gruppen der Vorlagenliste (randlos · Karten · Ränder oben und unten · Standard / hoch)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>위아래 여백은 상자 두 개면 2 px, 셋·넷이면 4 px로 정해져 있습니다</source>
        <translation>Bei Rändern oben und unten ist die Lücke fest: 2 px bei zwei Boxen, 4 px bei drei oder vier</translation>
    </message>
    <message>
        <source>이름표 보이기</source>
        <translation>Namenseinblendungen zeigen</translation>
    </message>
    <message>
        <source>틈에 구분선</source>
        <translation>Trennlinien in den Lücken</translation>
    </message>
    <message>
        <source>미리보기에 인물 크기 안내선</source>
        <translation>Personengrößen-Hilfslinien in der Vorschau</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>스튜디오 입력</source>
        <translation>Studio-Eingang</translation>
    </message>
    <message>
        <source>상자 모양</source>
        <translation>Boxform</translation>
    </message>
    <message>
        <source>틈</source>
        <translation>Lücke</translation>
    </message>
    <message>
        <source>이름표 규칙</source>
        <translation>Regel der Namenseinblendung</translation>
    </message>
    <message>
        <source>인물 크기</source>
        <translation>Personenausschnitt</translation>
    </message>
    <message>
        <source>전환 시간</source>
        <translation>Übergangszeit</translation>
    </message>
    <message>
        <source>화면 구성 배경 색</source>
        <translation>Hintergrundfarbe des Layouts</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Themenfarbe</translation>
    </message>
    <message>
        <source>그래픽 · 단색 배경의 색: %1</source>
        <translation>Farbe des Grafik- oder einfarbigen Hintergrunds: %1</translation>
    </message>
    <message>
        <source>색은 그래픽 · 단색 배경에만 있습니다</source>
        <translation>Nur Grafik- und einfarbige Hintergründe haben eine Farbe</translation>
    </message>
    <message>
        <source>%1 px (고정)</source>
        <translation>%1 px (fest)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutWindow</name>
    <message>
        <source>화면 구성 - %1</source>
        <translation>Layout - %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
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
        <translation>Eine Liste kann Video-, Audio- und Playlist-Dateien (M3U) enthalten.</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>선택한 비디오는 인터레이스</source>
        <translation>Ausgewählte Videos sind interlaced</translation>
    </message>
    <message>
        <source>섞기</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>목록에 추가</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>미디어 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;모든 파일 (*)</source>
        <translation>Medien (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MainWindow</name>
    <message>
        <source>프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다.</source>
        <translation>Preset geöffnet. Eingänge mit nicht gefundenen Dateien sind offline.</translation>
    </message>
    <message>
        <source>프리셋을 열었습니다: %1</source>
        <translation>Preset geöffnet: %1</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>Aufnahme %1</translation>
    </message>
    <message>
        <source>입력을 추가하지 못했습니다: %1</source>
        <translation>Eingang konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>단색...</source>
        <translation>Einfarbig...</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Farbbalken</translation>
    </message>
    <message>
        <source>빈 입력</source>
        <translation>Leerer Eingang</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>오디오 입력 추가</source>
        <translation>Audioeingang hinzufügen</translation>
    </message>
    <message>
        <source>비디오 입력 추가</source>
        <translation>Videoeingang hinzufügen</translation>
    </message>
    <message>
        <source>이미지 입력 추가</source>
        <translation>Bildeingang hinzufügen</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>단색 입력 추가</source>
        <translation>Einfarbigen Eingang hinzufügen</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Trigger-Verwaltung</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>스냅샷을 저장하지 못했습니다: %1</source>
        <translation>Schnappschuss konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다</source>
        <translation>Schnappschuss im Ordner Dokumente/VASK/Snapshots gespeichert</translation>
    </message>
    <message>
        <source>잠금 상태에서는 닫을 수 없습니다</source>
        <translation>Im gesperrten Zustand kann nicht geschlossen werden</translation>
    </message>
    <message>
        <source>끌어서 오디오 믹서 폭 조절</source>
        <translation>Ziehen, um die Breite des Audiomischpults zu ändern</translation>
    </message>
    <message>
        <source>잠금 해제</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금</source>
        <translation>Sperre: sperrt Schließen, Eingang schließen, Preset öffnen/zuletzt und Aufnahme stoppen</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다</source>
        <translation>Sperre: verhindert Schließen, Eingänge schließen, Presets öffnen und Aufnahme stoppen</translation>
    </message>
    <message>
        <source>잠금을 풀었습니다</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>외부 출력을 시작하지 못했습니다: %1</source>
        <translation>Externer Ausgang konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>SRT 출력 %1을 시작하지 못했습니다: %2</source>
        <translation>SRT-Ausgang %1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>잠금 상태에서는 녹화를 멈출 수 없습니다</source>
        <translation>Im gesperrten Zustand kann die Aufnahme nicht gestoppt werden</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>녹화를 중지할까요?</source>
        <translation>Aufnahme stoppen?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>녹화 설정...</source>
        <translation>Aufnahmeeinstellungen...</translation>
    </message>
    <message>
        <source>녹화 정보...</source>
        <translation>Aufnahmeinformationen...</translation>
    </message>
    <message>
        <source>녹화 중에는 녹화 설정을 바꿀 수 없습니다</source>
        <translation>Während der Aufnahme können die Aufnahmeeinstellungen nicht geändert werden</translation>
    </message>
    <message>
        <source>녹화 중에는 새 프리셋을 만들 수 없습니다</source>
        <translation>Während der Aufnahme kann kein neues Preset erstellt werden</translation>
    </message>
    <message>
        <source>잠금 상태에서는 프리셋을 열 수 없습니다</source>
        <translation>Im gesperrten Zustand kann kein Preset geöffnet werden</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Preset öffnen</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask *.kelm);;모든 파일 (*)</source>
        <translation>VASK-Presets (*.vask *.kelm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>잠금 상태에서는 마지막 프리셋을 열 수 없습니다</source>
        <translation>Im gesperrten Zustand kann das letzte Preset nicht geöffnet werden</translation>
    </message>
    <message>
        <source>자동 저장된 마지막 프리셋이 아직 없습니다</source>
        <translation>Es gibt noch kein automatisch gesichertes Preset</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋을 열었습니다</source>
        <translation>Das zuletzt automatisch gesicherte Preset wurde geöffnet</translation>
    </message>
    <message>
        <source>프리셋을 저장했습니다: %1</source>
        <translation>Preset gespeichert: %1</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask)</source>
        <translation>VASK-Presets (*.vask)</translation>
    </message>
    <message>
        <source>(최근 프리셋 없음)</source>
        <translation>(keine zuletzt verwendeten Presets)</translation>
    </message>
    <message>
        <source>마지막 프리셋 자동 저장 실패: %1</source>
        <translation>Automatische Sicherung des letzten Presets fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>사용 중: %1</source>
        <translation>In Verwendung: %1</translation>
    </message>
    <message>
        <source>설정을 저장하지 못했습니다: %1</source>
        <translation>Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다</source>
        <translation>Einige Einstellungen (Ausgabeformat, HTTP-Port) werden nach einem Neustart wirksam</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>언어는 다음에 시작할 때 바뀝니다</source>
        <translation>Die Sprache ändert sich beim nächsten Start</translation>
    </message>
    <message>
        <source>방송 중이라 프리셋을 열지 않았습니다: %1</source>
        <translation>Preset nicht geöffnet, da die Produktion auf Sendung ist: %1</translation>
    </message>
    <message>
        <source>프리셋 %1개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: %2</source>
        <translation>Es sollten %1 Presets auf einmal geöffnet werden; nur die letzte Datei wurde geöffnet: %2</translation>
    </message>
    <message>
        <source>%1 실패: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Eingänge suchen</translation>
    </message>
    <message>
        <source>제목에 포함된 글자:</source>
        <translation>Text im Titel:</translation>
    </message>
    <message>
        <source>파형/벡터스코프 모니터</source>
        <translation>Waveform-/Vektorskop-Monitor</translation>
    </message>
    <message>
        <source>입력 %1개를 추가했습니다</source>
        <translation>%1 Eingänge hinzugefügt</translation>
    </message>
    <message>
        <source> (지원하지 않는 파일 %1개는 건너뜀)</source>
        <translation> (%1 nicht unterstützte Dateien übersprungen)</translation>
    </message>
    <message>
        <source> — 실패: %1</source>
        <translation> — fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>언어는 VASK를 다시 시작하면 바뀝니다. 지금 다시 시작할까요?</source>
        <translation>Die Sprache ändert sich, wenn VASK neu startet. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>MP3 녹음 중 %1 · %2 kb/s</source>
        <translation>MP3-Aufnahme läuft %1 · %2 kb/s</translation>
    </message>
    <message>
        <source>녹화 %1 · MP3</source>
        <translation>Aufnahme %1 · MP3</translation>
    </message>
    <message>
        <source>스냅샷 파일을 쓰지 못했습니다: %1</source>
        <translation>Schnappschuss-Datei konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialBar</name>
    <message>
        <source>이전 자료 (LayoutMaterialPrev)</source>
        <translation>Vorheriges Material (LayoutMaterialPrev)</translation>
    </message>
    <message>
        <source>다음 자료 (LayoutMaterialNext)</source>
        <translation>Nächstes Material (LayoutMaterialNext)</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Materialliste...</translation>
    </message>
    <message>
        <source>상자의 자료 목록 창: 순서 바꾸기, 파일·입력 추가, 빼기</source>
        <translation>Fenster der Materialliste des Felds: umordnen, Dateien und Eingänge hinzufügen, entfernen</translation>
    </message>
    <message>
        <source>자료 목록을 넘길 상자: %1</source>
        <translation>Feld, dessen Materialliste weitergeschaltet wird: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialListWindow</name>
    <message>
        <source>자료 목록 - %1</source>
        <translation>Materialliste - %1</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Zurück</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Weiter ▶</translation>
    </message>
    <message>
        <source>끌어서 순서를 바꿉니다. 탐색기의 이미지·영상이나 입력 타일을 놓으면 끝에 더해집니다. 두 번 누르면 상자에 보입니다.</source>
        <translation>Zum Umordnen ziehen. Bilder und Videos aus der Dateiverwaltung oder Eingangskacheln werden beim Ablegen hinten angefügt. Doppelklick zeigt den Eintrag im Feld.</translation>
    </message>
    <message>
        <source>파일 추가...</source>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>입력 추가</source>
        <translation>Eingang hinzufügen</translation>
    </message>
    <message>
        <source>빼기</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>바뀌는 시간</source>
        <translation>Wechselzeit</translation>
    </message>
    <message>
        <source>PGM 화면에 놓으면 물어보고 넣기 (끄면 PGM에는 놓을 수 없음, 기본)</source>
        <translation>Beim Ablegen auf das PGM-Bild erst fragen (aus: auf PGM kann nichts abgelegt werden, Standard)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>자료 파일 추가</source>
        <translation>Materialdateien hinzufügen</translation>
    </message>
    <message>
        <source>이미지·영상 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</source>
        <translation>Bilder und Videos (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MissingFilesDialog</name>
    <message>
        <source>없는 파일</source>
        <translation>Fehlende Dateien</translation>
    </message>
    <message>
        <source>프리셋의 일부 입력 파일을 찾을 수 없습니다. 파일을 찾아 지정하거나, 그대로 열면 해당 입력은 오프라인 입력으로 추가됩니다.</source>
        <translation>Einige Eingangsdateien des Presets wurden nicht gefunden. Suchen Sie die Dateien, oder öffnen Sie das Preset so, dann werden diese Eingänge als Offline-Eingänge hinzugefügt.</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>파일 찾기...</source>
        <translation>Datei suchen...</translation>
    </message>
    <message>
        <source>폴더에서 모두 찾기...</source>
        <translation>Alle in einem Ordner suchen...</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 찾기</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>%1;;모든 파일 (*)</source>
        <translation>%1;;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>파일이 있는 폴더</source>
        <translation>Ordner mit den Dateien</translation>
    </message>
    <message>
        <source>이 폴더에서 같은 이름의 파일을 찾지 못했습니다.</source>
        <translation>In diesem Ordner wurden keine Dateien mit denselben Namen gefunden.</translation>
    </message>
    <message>
        <source>찾음</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Fehlt</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixControlsDialog</name>
    <message>
        <source>컷</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>Übergang</translation>
    </message>
    <message>
        <source>고른 효과와 시간으로 Preview와 Output을 맞바꿉니다</source>
        <translation>Tauscht Preview und Output mit dem gewählten Effekt und der gewählten Dauer</translation>
    </message>
    <message>
        <source>믹스는 자동 재생·오디오 자동 믹스·T-바를 쓰지 않습니다.</source>
        <translation>Der Mix verwendet weder automatisches Abspielen noch Audio-Automix noch die T-Bar.</translation>
    </message>
    <message>
        <source>믹스 제어 - %1</source>
        <translation>Mix-Steuerung – %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixerWindow</name>
    <message>
        <source>오디오 믹서</source>
        <translation>Audiomischpult</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MonitorView</name>
    <message>
        <source>인용 배경이 꽉 차 있어 아래 화면을 가립니다. 영상 위에 얹으려면 인용 편집에서 배경을 &apos;투명&apos;으로 바꾸세요.</source>
        <translation>Der Hintergrund des Zitats ist deckend und verdeckt das Bild darunter. Um es über Video zu legen, stellen Sie den Hintergrund im Zitat-Editor auf „Transparent“.</translation>
    </message>
    <message>
        <source>%1은(는) 화면을 꽉 채워 아래 화면을 가립니다. 영상 위에 얹으려면 배경이 투명한 그림을 쓰세요.</source>
        <translation>%1 füllt den ganzen Bildschirm und verdeckt das Bild darunter. Um es über Video zu legen, verwenden Sie ein Bild mit transparentem Hintergrund.</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기 (%2)</source>
        <translation>Overlay %1 ausschalten (%2)</translation>
    </message>
    <message>
        <source>이 화면의 오버레이 모두 끄기</source>
        <translation>Alle Overlays dieses Bildes ausschalten</translation>
    </message>
    <message>
        <source>누르면: 그래픽과 함께 쓰기로 바꾸기</source>
        <translation>Klick: zu „Mit Grafik verwenden“ wechseln</translation>
    </message>
    <message>
        <source>송출 중인 오버레이:</source>
        <translation>Overlays auf Sendung:</translation>
    </message>
    <message>
        <source>미리보기에 올린 오버레이:</source>
        <translation>Overlays in der Vorschau:</translation>
    </message>
    <message>
        <source>오버레이 %1: %2</source>
        <translation>Overlay %1: %2</translation>
    </message>
    <message>
        <source>(YouTube 플레이어 앞이라 나가지 않음)</source>
        <translation>(nicht ausgegeben: vor dem YouTube-Player)</translation>
    </message>
    <message>
        <source>(화면 전체를 덮음)</source>
        <translation>(deckt das ganze Bild ab)</translation>
    </message>
    <message>
        <source>누르면: 하나씩 또는 모두 끄기</source>
        <translation>Klick: einzeln oder alle ausschalten</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기</source>
        <translation>Overlay %1 ausschalten</translation>
    </message>
    <message>
        <source>불투명한 화면 전체 크기의 입력이 오버레이에 있으면 그 아래(컷·미리보기로 고른 입력)는 보이지 않습니다.</source>
        <translation>Liegt ein deckender Vollbild-Eingang in einem Overlay, ist das darunter (der per Cut oder Vorschau gewählte Eingang) nicht sichtbar.</translation>
    </message>
    <message>
        <source>페이드 투 블랙 (FTB) — 송출 화면이 검은색입니다</source>
        <translation>Abblende auf Schwarz (FTB) — das Sendebild ist schwarz</translation>
    </message>
    <message>
        <source>오버레이 %1 (%2)이(가) 화면 전체를 덮고 있습니다 — 아래 화면이 보이지 않습니다</source>
        <translation>Overlay %1 (%2) deckt das ganze Bild ab — das Bild darunter ist nicht sichtbar</translation>
    </message>
    <message>
        <source>송출 중인 %1의 수정본이 미리보기 전체를 덮고 있습니다 — 적용하거나 되돌리면 아래 화면이 보입니다</source>
        <translation>Die bearbeitete Fassung von %1, das auf Sendung ist, deckt die ganze Vorschau ab — übernehmen oder verwerfen, um das Bild darunter zu sehen</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>Alle aus</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiCorderDialog</name>
    <message>
        <source>멀티코더</source>
        <translation>Multi-Recorder</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>AVI hohe Qualität</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Bitrate (Mbit/s)</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Hardware-Encoder verwenden</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Audio-Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Motion JPEG 4:2:2 + PCM 오디오 AVI로 녹화합니다.</source>
        <translation>Nimmt als AVI mit Motion JPEG 4:2:2 und PCM-Ton auf.</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>비디오 품질 (Mbps / ProRes 단계)</source>
        <translation>Videoqualität (Mbit/s / ProRes-Stufe)</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>입력: 소스마다 그 입력 자체의 소리(페이더·음소거 앞). 출력 1~4 행은 출력 설정의 오디오 채널을 씁니다.</source>
        <translation>Eingang: jede Quelle mit ihrem eigenen Ton (vor Fader und Stummschaltung). Die Zeilen Ausgang 1–4 nutzen die Audiokanäle der Ausgangseinstellungen.</translation>
    </message>
    <message>
        <source>새 파일 분할 간격 (분)</source>
        <translation>Neue Datei alle (Min.)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>멀티코더는 소스마다 한 파일로 녹화합니다</source>
        <translation>Der Multi-Recorder nimmt je Quelle eine Datei auf</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>WAV-Datei aufnehmen</translation>
    </message>
    <message>
        <source>NDI를 원래 MOV 형식으로 녹화</source>
        <translation>NDI im ursprünglichen MOV-Format aufnehmen</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>Verworfene Bilder</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>지원되지 않는 입력 표시</source>
        <translation>Nicht unterstützte Eingänge anzeigen</translation>
    </message>
    <message>
        <source>녹화 폴더 변경</source>
        <translation>Aufnahmeordner ändern</translation>
    </message>
    <message>
        <source>파일·이미지 입력의 ISO 녹화는 공식 지원 기능이 아니며 문제를 일으킬 수 있습니다. 목록에 보이게 할까요?</source>
        <translation>Die ISO-Aufnahme von Datei- und Bildeingängen wird nicht offiziell unterstützt und kann Probleme verursachen. In der Liste anzeigen?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>잠금 상태에서는 멀티코더를 멈출 수 없습니다</source>
        <translation>Im gesperrten Zustand kann der Multi-Recorder nicht gestoppt werden</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutDialog</name>
    <message>
        <source>레이아웃 사용자 정의 - 멀티뷰 %1</source>
        <translation>Layout anpassen - Multiview %1</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>제목 위치</source>
        <translation>Titelposition</translation>
    </message>
    <message>
        <source>고정 문구 (Preview / Output)</source>
        <translation>Fester Text (Preview / Output)</translation>
    </message>
    <message>
        <source>입력 이름</source>
        <translation>Eingangsname</translation>
    </message>
    <message>
        <source>Preview / Output 제목</source>
        <translation>Titel von Preview / Output</translation>
    </message>
    <message>
        <source>Output 오디오 미터 (Master)</source>
        <translation>Audiometer in Output (Master)</translation>
    </message>
    <message>
        <source>입력만 표시</source>
        <translation>Nur Eingänge zeigen</translation>
    </message>
    <message>
        <source>클릭으로 입력 선택</source>
        <translation>Eingang per Klick wählen</translation>
    </message>
    <message>
        <source>자동 (번호 순)</source>
        <translation>Automatisch (nach Nummer)</translation>
    </message>
    <message>
        <source>칸 %1</source>
        <translation>Feld %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutSection</name>
    <message>
        <source>멀티뷰 %1</source>
        <translation>Multiview %1</translation>
    </message>
    <message>
        <source>레이아웃 사용자 정의</source>
        <translation>Layout anpassen</translation>
    </message>
    <message>
        <source>레거시</source>
        <translation>Klassisch</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiInputDialog</name>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Modus geringe Bandbreite</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Empfängt den niedrig aufgelösten Stream (Proxy) des Senders. Spart viel Bandbreite.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Ton empfangen</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Geringe Latenz</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Verkürzt den Tonpuffer von 100 ms auf 40 ms. Nur bei stabilem Netz einschalten.</translation>
    </message>
    <message>
        <source>영상: %1x%2, %3 fps (받는 중 %4 fps), %5</source>
        <translation>Video: %1x%2, %3 fps (empfangen %4 fps), %5</translation>
    </message>
    <message>
        <source>받은 프레임 %1, 건너뜀 %2, 놓침 %3</source>
        <translation>Empfangene Bilder %1, übersprungen %2, verpasst %3</translation>
    </message>
    <message>
        <source>소리: %1채널, %2 Hz</source>
        <translation>Ton: %1 Kanäle, %2 Hz</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>탈리: %1</source>
        <translation>Tally: %1</translation>
    </message>
    <message>
        <source>다시 연결 %1번</source>
        <translation>%1-mal neu verbunden</translation>
    </message>
    <message>
        <source>NDI® 입력 설정 - %1</source>
        <translation>NDI®-Eingangseinstellungen - %1</translation>
    </message>
    <message>
        <source>네트워크에서 찾은 NDI 소스, 또는 이름(&quot;컴퓨터 (소스)&quot;)이나 보내는 쪽 주소(192.168.0.20:5961)</source>
        <translation>Eine im Netz gefundene NDI-Quelle oder ein Name (&quot;COMPUTER (Quelle)&quot;) oder eine Senderadresse (192.168.0.20:5961)</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>소스:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>상태:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>옵션을 바꾸면 이 입력이 소스에 다시 연결합니다 (잠깐 끊김).</source>
        <translation>Eine geänderte Option verbindet diesen Eingang neu mit der Quelle (kurze Unterbrechung).</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>소스를 바꿀 수 없습니다: 이름(&quot;컴퓨터 (소스)&quot;)이나 주소(호스트:포트)를 적으세요.</source>
        <translation>Quelle kann nicht geändert werden: Namen (&quot;COMPUTER (Quelle)&quot;) oder Adresse (Host:Port) eingeben.</translation>
    </message>
    <message>
        <source>이 입력은 더 이상 NDI 입력이 아닙니다.</source>
        <translation>Dieser Eingang ist kein NDI-Eingang mehr.</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>소스를 찾을 수 없음</source>
        <translation>Quelle nicht gefunden</translation>
    </message>
    <message>
        <source>받는 중</source>
        <translation>Empfang läuft</translation>
    </message>
    <message>
        <source>NDI® 설정...</source>
        <translation>NDI®-Einstellungen...</translation>
    </message>
    <message>
        <source>이 입력이 받는 NDI® 소스와 받기 옵션은 NDI® 설정 창에서 바꿉니다.</source>
        <translation>NDI®-Quelle und Empfangsoptionen dieses Eingangs ändern Sie im Fenster NDI®-Einstellungen.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiSourcePage</name>
    <message>
        <source>같은 네트워크의 NDI® 카메라·변환기·프로그램이 여기 저절로 나타납니다.</source>
        <translation>NDI®-Kameras, -Konverter und -Programme im selben Netzwerk erscheinen hier von selbst.</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>NDI 기술과 NDI 도구 안내 (웹 브라우저에서 열림)</source>
        <translation>Über NDI-Technologie und NDI-Tools (öffnet im Webbrowser)</translation>
    </message>
    <message>
        <source>이름 또는 주소로 추가</source>
        <translation>Nach Name oder Adresse hinzufügen</translation>
    </message>
    <message>
        <source>STUDIO-PC (Camera 1) 또는 192.168.0.20</source>
        <translation>STUDIO-PC (Camera 1) oder 192.168.0.20</translation>
    </message>
    <message>
        <source>목록에 나오지 않는 소스: 이름(&quot;컴퓨터 (소스)&quot;), 보내는 쪽 주소와 포트(192.168.0.20:5961), 또는 다른 서브넷 컴퓨터의 IP 주소(그 컴퓨터의 소스를 찾아 목록에 보여 줍니다).</source>
        <translation>Quellen, die nicht in der Liste stehen: der Name („COMPUTER (QUELLE)“), Adresse und Port des Senders (192.168.0.20:5961) oder die IP-Adresse eines Computers in einem anderen Subnetz (seine Quellen werden gesucht und aufgelistet).</translation>
    </message>
    <message>
        <source>이 주소에서 찾기</source>
        <translation>Diese Adresse durchsuchen</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Modus mit geringer Bandbreite</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Empfängt den Stream des Senders in niedriger Auflösung (Proxy). Verringert die Bandbreite stark.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>영상 없이 소리만 받습니다.</source>
        <translation>Empfängt nur den Ton, kein Bild.</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Ton empfangen</translation>
    </message>
    <message>
        <source>끄면 이 소스의 소리를 받지 않습니다(믹서에 채널이 생기지 않음).</source>
        <translation>Ausgeschaltet wird der Ton dieser Quelle nicht empfangen (kein Mischpultkanal).</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Geringe Latenz</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Verkleinert den Tonpuffer von 100 ms auf 40 ms. Nur in stabilen Netzwerken einschalten.</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>NDI 소스 %1개</source>
        <translation>%1 NDI-Quellen</translation>
    </message>
    <message>
        <source>같은 네트워크에서 NDI 소스를 찾는 중입니다...</source>
        <translation>NDI-Quellen im selben Netzwerk werden gesucht...</translation>
    </message>
    <message>
        <source>(더 찾는 주소: %1)</source>
        <translation>(zusätzlich durchsucht: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NetworkSourceForm</name>
    <message>
        <source>NDI 지원 없이 빌드됨: 이 목록에는 OMT 소스만 나옵니다.</source>
        <translation>Ohne NDI-Unterstützung gebaut: Diese Liste zeigt nur OMT-Quellen.</translation>
    </message>
    <message>
        <source>이 프로그램에는 이 목록이 없습니다.</source>
        <translation>Dieses Programm hat diese Liste nicht.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NewsSourceTab</name>
    <message>
        <source>화면에 나가는 낱말은 한국어 그대로입니다 (뉴스 그래픽의 방송 언어).</source>
        <translation>Die gesendeten Wörter bleiben koreanisch (Sendesprache der Nachrichtengrafik).</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>예: 한빛시청 (16자까지)</source>
        <translation>z. B. Rathaus Hanbit (bis 16 Zeichen)</translation>
    </message>
    <message>
        <source>제공처</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>상대 날짜는 방송일(뉴스 그래픽 창)을 기준으로 셉니다.</source>
        <translation>Relative Daten zählen ab dem Sendedatum (Fenster Nachrichtengrafik).</translation>
    </message>
    <message>
        <source>절대 (2025. 3.)</source>
        <translation>Absolut (2025. 3.)</translation>
    </message>
    <message>
        <source>상대 (지난해 3월)</source>
        <translation>Relativ (März letzten Jahres)</translation>
    </message>
    <message>
        <source>숨김</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message>
        <source>직접 입력</source>
        <translation>Eigener Text</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>원문에 이름이 있으면 적습니다 (저작권법 제37조②).</source>
        <translation>Namen eintragen, wenn das Original einen nennt (Urheberrechtsgesetz Art. 37 Abs. 2).</translation>
    </message>
    <message>
        <source>기자·작성자</source>
        <translation>Reporter / Autor</translation>
    </message>
    <message>
        <source>기록용입니다. 화면에는 나가지 않습니다.</source>
        <translation>Nur zur Dokumentation; wird nicht gesendet.</translation>
    </message>
    <message>
        <source>URL (기록용)</source>
        <translation>URL (Dokumentation)</translation>
    </message>
    <message>
        <source>자동 (종류가 있으면)</source>
        <translation>Automatisch (wenn eine Art gesetzt ist)</translation>
    </message>
    <message>
        <source>항상 표시</source>
        <translation>Immer zeigen</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Quellenanzeige</translation>
    </message>
    <message>
        <source>날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다.</source>
        <translation>Datum als JJJJ-MM-TT, JJJJ-MM oder JJJJ eingeben.</translation>
    </message>
    <message>
        <source>AI 생성 표시 숨기기</source>
        <translation>KI-Kennzeichnung ausblenden</translation>
    </message>
    <message>
        <source>AI로 만든 그림이라는 표시를 화면에서 숨길까요? 시청자에게 AI 생성임을 알리는 표시입니다.</source>
        <translation>Die Kennzeichnung, dass das Bild von einer KI stammt, ausblenden? Sie zeigt den Zuschauern, dass es KI-generiert ist.</translation>
    </message>
    <message>
        <source>(화면에 출처 표시 없음)</source>
        <translation>(keine Quellenangabe im Bild)</translation>
    </message>
    <message>
        <source>화면에 나가는 글: %1</source>
        <translation>Im Bild: %1</translation>
    </message>
    <message>
        <source>출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다.</source>
        <translation>Keine Quelle: Beim Senden dieses Videos erscheint eine Warnung in der Statusleiste.</translation>
    </message>
    <message>
        <source>AI 생성 표시를 숨겼습니다 (운영자 확인).</source>
        <translation>KI-Kennzeichnung ausgeblendet (vom Bediener bestätigt).</translation>
    </message>
    <message>
        <source>AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다.</source>
        <translation>Die KI-Kennzeichnung ist immer sichtbar; Ausblenden erfordert eine Bestätigung.</translation>
    </message>
    <message>
        <source>가림 (얼굴·이름표·차량 번호)</source>
        <translation>Masken (Gesichter, Namensschilder, Kennzeichen)</translation>
    </message>
    <message>
        <source>+ 사각형</source>
        <translation>+ Rechteck</translation>
    </message>
    <message>
        <source>+ 타원</source>
        <translation>+ Ellipse</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>모자이크</source>
        <translation>Mosaik</translation>
    </message>
    <message>
        <source>흐림 (가우시안)</source>
        <translation>Unschärfe (Gauß)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Vollfarbe</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>모자이크 블록 / 흐림 반경 (1080줄 원본 기준). 기본: 모자이크 28, 흐림 24</source>
        <translation>Mosaikblock / Unschärferadius (bei 1080 Zeilen). Standard: Mosaik 28, Unschärfe 24</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>세기</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>예: 얼굴</source>
        <translation>z. B. Gesicht</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>아래 미리보기에서 끌어서 그립니다: 빈 곳은 새 사각형, 안쪽은 옮기기, Shift는 크기. 가림은 입력을 따라 모든 화면 구성·오버레이·출력에 나갑니다.</source>
        <translation>Im Vorschaubild unten ziehen: auf freier Fläche ein neues Rechteck, in einer Maske verschieben, mit Umschalt die Größe ändern. Masken folgen der Quelle in jedes Layout, Overlay und jede Ausgabe.</translation>
    </message>
    <message>
        <source>흐림</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>%1. %2 · %3</source>
        <translation>%1. %2 · %3</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OmtSourcePage</name>
    <message>
        <source>다른 PC 화면은 그 PC에 &apos;VASK da zar&apos;를 설치하면 여기 자동으로 보입니다.</source>
        <translation>Der Bildschirm eines anderen PCs erscheint hier von selbst, sobald dort „VASK da zar“ installiert ist.</translation>
    </message>
    <message>
        <source>주소로 추가</source>
        <translation>Nach Adresse hinzufügen</translation>
    </message>
    <message>
        <source>목록에 나오지 않을 때(멀티캐스트 DNS가 막힌 네트워크) 보내는 PC의 주소와 포트를 적습니다.</source>
        <translation>Wenn eine Quelle nicht aufgeführt ist (Netzwerk blockiert Multicast-DNS), geben Sie Adresse und Port des sendenden PCs ein.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Modus mit geringer Bandbreite</translation>
    </message>
    <message>
        <source>OMT 미리보기(가로세로 1/8 크기)를 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Empfängt die OMT-Vorschau (1/8 Breite und Höhe). Verringert die Bandbreite stark.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>버퍼 크기 늘리기</source>
        <translation>Größerer Puffer</translation>
    </message>
    <message>
        <source>불안정한 네트워크·무선에서 소리가 끊길 때: 지연이 100 ms 늘어납니다.</source>
        <translation>Wenn der Ton in instabilen oder drahtlosen Netzwerken aussetzt: erhöht die Verzögerung um 100 ms.</translation>
    </message>
    <message>
        <source>네트워크 검색을 쓸 수 없습니다: %1. 주소로 추가할 수 있습니다.</source>
        <translation>Netzwerksuche ist nicht verfügbar: %1. Sie können nach Adresse hinzufügen.</translation>
    </message>
    <message>
        <source>OMT 소스 %1개</source>
        <translation>%1 OMT-Quellen</translation>
    </message>
    <message>
        <source>같은 네트워크에서 OMT 소스를 찾는 중입니다...</source>
        <translation>OMT-Quellen im selben Netzwerk werden gesucht...</translation>
    </message>
    <message>
        <source>(다른 VASK용으로 지정된 소스 %1개는 숨김)</source>
        <translation>(%1 Quellen für ein anderes VASK ausgeblendet)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputNetDialog</name>
    <message>
        <source>출력 설정 - Output %1</source>
        <translation>Ausgabeeinstellungen - Output %1</translation>
    </message>
    <message>
        <source>20 dB 증폭</source>
        <translation>20-dB-Verstärkung</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Audiokanal</translation>
    </message>
    <message>
        <source>알파 채널</source>
        <translation>Alphakanal</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>OMT 설정</source>
        <translation>OMT-Einstellungen</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>SRT 설정</source>
        <translation>SRT-Einstellungen</translation>
    </message>
    <message>
        <source>SRT 사용</source>
        <translation>SRT verwenden</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>호스트 이름</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>지연 (ms)</source>
        <translation>Latenz (ms)</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Schlüssellänge</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Hardware-Encoder verwenden</translation>
    </message>
    <message>
        <source>저전력 인코더 사용</source>
        <translation>Stromsparenden Encoder verwenden</translation>
    </message>
    <message>
        <source>일부 Intel 그래픽의 저전력 인코더(VDENC). 이 설정은 저장만 됩니다</source>
        <translation>Der stromsparende Encoder (VDENC) mancher Intel-Grafik. Diese Einstellung wird nur gespeichert</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputUi</name>
    <message>
        <source>잠금 상태에서는 %1을(를) 멈출 수 없습니다</source>
        <translation>%1 kann im gesperrten Zustand nicht gestoppt werden</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>송출을 중지할까요?</source>
        <translation>Streaming stoppen?</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>Alle Streams stoppen?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>Stream %1 stoppen?</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>Multi-Recorder</translation>
    </message>
    <message>
        <source>멀티코더를 중지할까요?</source>
        <translation>Multi-Recorder stoppen?</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Externe Ausgabe</translation>
    </message>
    <message>
        <source>외부 출력을 중지할까요?</source>
        <translation>Externe Ausgabe stoppen?</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Streaming-Einstellungen...</translation>
    </message>
    <message>
        <source>모든 송출 정지</source>
        <translation>Alle Streams stoppen</translation>
    </message>
    <message>
        <source>모든 송출 시작</source>
        <translation>Alle Streams starten</translation>
    </message>
    <message>
        <source>송출 %1 정지</source>
        <translation>Stream %1 stoppen</translation>
    </message>
    <message>
        <source>송출 %1 시작</source>
        <translation>Stream %1 starten</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>Einstellungen der externen Ausgabe</translation>
    </message>
    <message>
        <source>%1 (사용 중) %2</source>
        <translation>%1 (aktiv) %2</translation>
    </message>
    <message>
        <source>%1 (사용 안 함)</source>
        <translation>%1 (nicht verwendet)</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT 설정</source>
        <translation>Ausgabe / NDI / OMT / SRT einstellen</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>디스플레이 %1 (전체 화면 2)</source>
        <translation>Bildschirm %1 (Vollbild 2)</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>디스플레이 설정...</source>
        <translation>Bildschirmeinstellungen...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputsSettingsPage</name>
    <message>
        <source>모두 켬 ▾</source>
        <translation>Alle an ▾</translation>
    </message>
    <message>
        <source>모두 끔 ▾</source>
        <translation>Alle aus ▾</translation>
    </message>
    <message>
        <source>일부 켬 ▾</source>
        <translation>Teilweise an ▾</translation>
    </message>
    <message>
        <source>이 프로그램에는 NDI 송출 기능이 없습니다</source>
        <translation>Dieses Programm kann kein NDI senden</translation>
    </message>
    <message>
        <source>이 프로그램에는 OMT 송출 기능이 없습니다</source>
        <translation>Dieses Programm kann kein OMT senden</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Overlays</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Output 1은 Program(메인 믹스)입니다</source>
        <translation>Output 1 ist das Program (Hauptmischung)</translation>
    </message>
    <message>
        <source>SRT 출력 켜기/끄기 (⚙에서 설정)</source>
        <translation>SRT-Ausgabe ein/aus (Einrichtung unter ⚙)</translation>
    </message>
    <message>
        <source>출력 설정</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Bildschirm %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>전체 화면 2를 띄울 디스플레이. 없음이면 전체 화면을 켜도 2는 나타나지 않습니다</source>
        <translation>Der Bildschirm für Vollbild 2. Bei „Keine“ erscheint Vollbild 2 auch bei eingeschaltetem Vollbild nicht</translation>
    </message>
    <message>
        <source>녹화 / 송출 / 외부 출력</source>
        <translation>Aufnahme / Streaming / externe Ausgabe</translation>
    </message>
    <message>
        <source>외부 출력 %1</source>
        <translation>Externe Ausgabe %1</translation>
    </message>
    <message>
        <source>추가 출력</source>
        <translation>Weitere Ausgaben</translation>
    </message>
    <message>
        <source>멀티뷰 레이아웃</source>
        <translation>Multiview-Layout</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>Overlay %1</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
    <message>
        <source>모두 켜기</source>
        <translation>Alle an</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>Alle aus</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OverlaySettingsDialog</name>
    <message>
        <source>프레임</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>오버레이 설정</source>
        <translation>Overlay-Einstellungen</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>효과 시간</source>
        <translation>Effektdauer</translation>
    </message>
    <message>
        <source>(0 = 사용 안 함)</source>
        <translation>(0 = aus)</translation>
    </message>
    <message>
        <source>자동 종료 시간</source>
        <translation>Automatische Ausschaltzeit</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>오버레이 아래에 표시</source>
        <translation>Unter dem Overlay anzeigen</translation>
    </message>
    <message>
        <source>스팅어 입력</source>
        <translation>Stinger-Eingang</translation>
    </message>
    <message>
        <source>스팅어 컷 지점</source>
        <translation>Stinger-Schnittpunkt</translation>
    </message>
    <message>
        <source>스팅어 입력은 이 슬롯에서 처음부터 재생되고, 컷 지점에서 Preview와 Output이 바뀝니다. 소요 시간(0이면 클립 길이) 뒤에 내려갑니다.</source>
        <translation>Der Stinger-Eingang spielt in diesem Slot von Anfang an, und am Schnittpunkt tauschen Preview und Output. Nach der Dauer (0 = Cliplänge) wird er ausgeblendet.</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>화면 속 화면 위치</source>
        <translation>Bild-im-Bild-Position</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Zurücksetzen</translation>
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
        <translation>Schwenk X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>Schwenk Y</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Drehachsen (Z → X → Y)</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>둥근 모서리 (픽셀)</source>
        <translation>Abgerundete Ecken (Pixel)</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PathForm</name>
    <message>
        <source>찾아보기</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Entfernt die ausgewählten Einträge aus der Liste. Ohne Auswahl wird die ganze Liste geleert.</translation>
    </message>
    <message>
        <source>폴더 고르기</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>파일 열기</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PerformanceSettingsPage</name>
    <message>
        <source>사용 중: (렌더러 정보 없음)</source>
        <translation>In Verwendung: (keine Renderer-Informationen)</translation>
    </message>
    <message>
        <source>그래픽 어댑터 안내</source>
        <translation>Hinweise zum Grafikadapter</translation>
    </message>
    <message>
        <source>그래픽 어댑터:</source>
        <translation>Grafikadapter:</translation>
    </message>
    <message>
        <source>낮은 지연 캡처</source>
        <translation>Aufnahme mit geringer Latenz</translation>
    </message>
    <message>
        <source>카메라 입력 지연을 약 1프레임 줄이지만 GPU 부하가 크게 늘어납니다 (저장만: VASK 카메라 경로는 이미 최소 버퍼)</source>
        <translation>Verringert die Latenz des Kameraeingangs um etwa 1 Bild, erhöht aber die GPU-Last stark (nur gespeichert: der Kamerapfad von VASK puffert bereits minimal)</translation>
    </message>
    <message>
        <source>높은 입력 성능 모드</source>
        <translation>Modus für hohe Eingangsleistung</translation>
    </message>
    <message>
        <source>카메라가 8대를 넘고 입력이 많을 때 (저장만)</source>
        <translation>Bei mehr als 8 Kameras und vielen Eingängen (nur gespeichert)</translation>
    </message>
    <message>
        <source>3GB 이상 메모리 그래픽 카드 전용</source>
        <translation>Nur für Grafikkarten mit mindestens 3 GB Speicher</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 때 미리보기 썸네일 표시</source>
        <translation>Beim Suchen nach NDI-Quellen Vorschaubilder zeigen</translation>
    </message>
    <message>
        <source>입력 추가 › NDI / OMT의 NDI® 목록에 소스마다 작은 그림을 보여 줍니다 (소스마다 낮은 대역폭으로 한 장)</source>
        <translation>Zeigt in der NDI®-Liste unter Eingang hinzufügen › NDI / OMT ein kleines Bild je Quelle (ein Bild je Quelle mit geringer Bandbreite)</translation>
    </message>
    <message>
        <source>다른 서브넷에 있어 저절로 보이지 않는 컴퓨터의 IP 주소 (쉼표로 구분). 그 컴퓨터의 NDI 소스도 목록에 나옵니다.</source>
        <translation>IP-Adressen von Computern in anderen Subnetzen, die nicht automatisch gefunden werden (durch Kommas getrennt). Deren NDI-Quellen erscheinen dann ebenfalls in der Liste.</translation>
    </message>
    <message>
        <source>NDI 소스를 더 찾을 주소:</source>
        <translation>Weitere Adressen für die NDI-Suche:</translation>
    </message>
    <message>
        <source>NDI 그룹을 나눈 네트워크에서 찾을 그룹 (쉼표로 구분, 비우면 기본 그룹).</source>
        <translation>Zu durchsuchende Gruppen in Netzen mit NDI-Gruppen (durch Kommas getrennt; leer = Standardgruppe).</translation>
    </message>
    <message>
        <source>NDI 그룹:</source>
        <translation>NDI-Gruppen:</translation>
    </message>
    <message>
        <source>%1 실행 중 Windows 업데이트 끄기</source>
        <translation>Windows Update deaktivieren, solange %1 läuft</translation>
    </message>
    <message>
        <source>저장만: Windows 업데이트 서비스를 바꾸려면 관리자 권한이 필요해 %1은 시스템 설정을 바꾸지 않습니다</source>
        <translation>Nur gespeichert: Zum Ändern des Windows-Update-Dienstes sind Administratorrechte nötig, daher ändert %1 keine Systemeinstellungen</translation>
    </message>
    <message>
        <source>GPU / CPU 경고 표시</source>
        <translation>GPU- / CPU-Warnungen anzeigen</translation>
    </message>
    <message>
        <source>렌더 시간이 30 ms 또는 전체 CPU가 75 %를 5초 넘게 넘으면 상태 표시줄에 빨간 경고</source>
        <translation>Rote Warnung in der Statusleiste, wenn die Renderzeit 30 ms oder die gesamte CPU-Last 75 % länger als 5 Sekunden überschreitet</translation>
    </message>
    <message>
        <source>상태 표시줄에 네트워크 표시</source>
        <translation>Netzwerk in der Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>유선 LAN·Wi-Fi·모바일 연결마다 상태(빠진 케이블은 회색)와 받기/보내기 속도를 상태 표시줄 오른쪽에 표시. 클릭하면 연결별 그래프와 지연을 보는 네트워크 상태 창</source>
        <translation>Zeigt rechts in der Statusleiste für jede LAN-, WLAN- und Mobilfunkverbindung den Zustand (abgezogenes Kabel grau) und die Empfangs-/Sendegeschwindigkeit. Ein Klick öffnet das Netzwerkstatus-Fenster mit Diagrammen und Latenz je Verbindung</translation>
    </message>
    <message>
        <source>Preview·Output·전체 화면 표시 방식 (녹화·송출에는 영향 없음; 저장만)</source>
        <translation>Anzeigeart von Preview, Output und Vollbild (ohne Einfluss auf Aufnahme und Streaming; nur gespeichert)</translation>
    </message>
    <message>
        <source>표시 방법:</source>
        <translation>Anzeigeart:</translation>
    </message>
    <message>
        <source>마스터 시계와 외부 장비 시계의 차이 보정 (시계가 느리면 +, 빠르면 −; 저장만)</source>
        <translation>Gleicht die Abweichung zwischen Master-Uhr und der Uhr externer Geräte aus (+ wenn die Uhr nachgeht, − wenn sie vorgeht; nur gespeichert)</translation>
    </message>
    <message>
        <source>ms (1시간당)</source>
        <translation>ms (pro Stunde)</translation>
    </message>
    <message>
        <source>시계 조정:</source>
        <translation>Uhrkorrektur:</translation>
    </message>
    <message>
        <source>렌더 그래픽 어댑터:</source>
        <translation>Grafikadapter zum Rendern:</translation>
    </message>
    <message>
        <source>출력 형식:</source>
        <translation>Ausgabeformat:</translation>
    </message>
    <message>
        <source>비디오 렌더러:</source>
        <translation>Video-Renderer:</translation>
    </message>
    <message>
        <source>미리보기 프레임 건너뛰기:</source>
        <translation>Vorschau-Bilder überspringen:</translation>
    </message>
    <message>
        <source>%1 프로세스의 우선 순위 (확인을 누르면 바로 적용)</source>
        <translation>Priorität des Prozesses %1 (wird beim Klick auf OK sofort übernommen)</translation>
    </message>
    <message>
        <source>응용 프로그램 우선 순위:</source>
        <translation>Anwendungspriorität:</translation>
    </message>
    <message>
        <source>YUV 입력의 16-235를 0-255로 자동 변환 (사용 중)</source>
        <translation>16-235 von YUV-Eingängen automatisch in 0-255 umwandeln (aktiv)</translation>
    </message>
    <message>
        <source>입력 창에서 효과 끄기</source>
        <translation>Effekte in Eingangsfenstern ausschalten</translation>
    </message>
    <message>
        <source>FlipEx (전체 화면)</source>
        <translation>FlipEx (Vollbild)</translation>
    </message>
    <message>
        <source>FlipEx (미리보기)</source>
        <translation>FlipEx (Vorschau)</translation>
    </message>
    <message>
        <source>출력을 화면 주사율에 맞춤</source>
        <translation>Ausgabe an die Bildwiederholrate anpassen</translation>
    </message>
    <message>
        <source>GT 표면 잠금</source>
        <translation>GT-Oberflächen sperren</translation>
    </message>
    <message>
        <source>메모리 잠금</source>
        <translation>Speicher sperren</translation>
    </message>
    <message>
        <source>고성능 모드</source>
        <translation>Hochleistungsmodus</translation>
    </message>
    <message>
        <source>Optimus 그래픽 호환</source>
        <translation>Optimus-Grafikkompatibilität</translation>
    </message>
    <message>
        <source>NDI 오류 인코더 격리 모드</source>
        <translation>NDI-Isolationsmodus für fehlerhafte Encoder</translation>
    </message>
    <message>
        <source>고급 항목은 응용 프로그램 우선 순위만 적용되고 나머지는 저장만 합니다 (DirectShow·VMR9 출력 경로가 없음).</source>
        <translation>Von den erweiterten Einträgen wird nur die Anwendungspriorität angewendet, der Rest wird nur gespeichert (es gibt keinen DirectShow- oder VMR9-Ausgabepfad).</translation>
    </message>
    <message>
        <source>적용되는 항목: NDI 썸네일·찾을 주소·그룹, GPU / CPU 경고 표시, 상태 표시줄에 네트워크 표시. 나머지는 공장값으로 저장되며, 해당 기능(카메라 지연·표시 방식)과 함께 동작합니다.</source>
        <translation>Angewendet werden: NDI-Vorschaubilder, Suchadressen und Gruppen, GPU- / CPU-Warnungen, Netzwerk in der Statusleiste. Der Rest wird mit Werkswerten gespeichert und wirkt zusammen mit der jeweiligen Funktion (Kameralatenz, Anzeigeart).</translation>
    </message>
    <message>
        <source>그래픽 어댑터</source>
        <translation>Grafikadapter</translation>
    </message>
    <message>
        <source>%1의 화면 합성에 쓰는 그래픽 카드입니다. 모니터가 연결된 그래픽 카드와 같아야 가장 빠릅니다. 그래픽 카드가 둘인 노트북은 운영체제의 그래픽 설정에서 %1에 고성능 GPU를 지정하세요.</source>
        <translation>Die Grafikkarte, mit der %1 das Bild zusammensetzt. Am schnellsten ist es, wenn es die Karte ist, an der der Monitor hängt. Bei Notebooks mit zwei Grafikkarten in den Grafikeinstellungen des Betriebssystems %1 die Hochleistungs-GPU zuweisen.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PhotosForm</name>
    <message>
        <source>폴더 하나의 사진을 슬라이드쇼로 보여 줍니다.</source>
        <translation>Zeigt die Fotos eines Ordners als Diashow.</translation>
    </message>
    <message>
        <source>썸네일 사용 안 함</source>
        <translation>Keine Miniaturansichten verwenden</translation>
    </message>
    <message>
        <source>폴더 이름</source>
        <translation>Ordnername</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PickDialog</name>
    <message>
        <source>색 고르기</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>키로 뺄 색을 누르세요 (Esc = 취소)</source>
        <translation>Klicken Sie auf die auszustanzende Farbe (Esc = Abbrechen)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PipPreview</name>
    <message>
        <source>드래그 = 이동, Shift+드래그 = 크기</source>
        <translation>Ziehen = verschieben, Umschalt+Ziehen = Größe</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PlaybackBar</name>
    <message>
        <source>재생 / 일시 정지</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>재생 위치: 끌어서 이동</source>
        <translation>Wiedergabeposition: zum Verschieben ziehen</translation>
    </message>
    <message>
        <source>위치 / 길이, 남은 시간</source>
        <translation>Position / Länge, Restzeit</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionDesigner</name>
    <message>
        <source>끌기: 팬 · 모서리: 줌 (%2: 가로·세로 따로) · 변: 자르기 · Shift: 한 방향 · %1: 자석 끄기 · Esc: 되돌리기</source>
        <translation>Ziehen: schwenken · Ecke: zoomen (%2: Breite und Höhe getrennt) · Kante: zuschneiden · Shift: eine Richtung · %1: Magnet aus · Esc: zurück</translation>
    </message>
    <message>
        <source>송출 중: 끌어서 옮기면 송출 화면도 바로 바뀝니다</source>
        <translation>Auf Sendung: Ziehen ändert sofort auch das Programmbild</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionTab</name>
    <message>
        <source>복사</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>위치·자르기·테두리를 복사합니다 (다른 레이어·입력에 붙여넣기)</source>
        <translation>Kopiert Position, Zuschnitt und Rahmen (zum Einfügen in eine andere Ebene oder Quelle)</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Einfügen</translation>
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
        <translation>Schwenk X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>Schwenk Y</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Drehachse (Z → X → Y)</translation>
    </message>
    <message>
        <source>소스 회전: 누를 때마다 시계 방향 90°, 화면에 맞게 줌 (세로 영상)</source>
        <translation>Quelldrehung: bei jedem Klick 90° im Uhrzeigersinn, eingepasst gezoomt (Hochformatvideo)</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>자르기 X1</source>
        <translation>Zuschnitt X1</translation>
    </message>
    <message>
        <source>자르기 Y1</source>
        <translation>Zuschnitt Y1</translation>
    </message>
    <message>
        <source>자르기 X2</source>
        <translation>Zuschnitt X2</translation>
    </message>
    <message>
        <source>자르기 Y2</source>
        <translation>Zuschnitt Y2</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>테두리 색</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>모두 재설정</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>메인</source>
        <translation>Haupt</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PowerPointForm</name>
    <message>
        <source>파일을 고르기 전에 열려 있는 PowerPoint 문서를 저장하고 닫으세요.</source>
        <translation>Speichern und schließen Sie geöffnete PowerPoint-Dokumente, bevor Sie eine Datei wählen.</translation>
    </message>
    <message>
        <source>파워포인트 (*.pptx *.ppt *.pps *.ppsx);;모든 파일 (*)</source>
        <translation>PowerPoint (*.pptx *.ppt *.pps *.ppsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>LibreOffice(soffice)가 없어 슬라이드를 내보낼 수 없습니다.</source>
        <translation>LibreOffice (soffice) fehlt, daher können die Folien nicht exportiert werden.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PtzTab</name>
    <message>
        <source>장치 유형</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>IP 주소</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>이 위치에 입력 만들기</source>
        <translation>Eingang an dieser Position erstellen</translation>
    </message>
    <message>
        <source>입력 미리보기에 항상 미리보기 이미지 표시</source>
        <translation>In der Eingangsvorschau immer ein Vorschaubild zeigen</translation>
    </message>
    <message>
        <source>줌:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>줌 속도</source>
        <translation>Zoomgeschwindigkeit</translation>
    </message>
    <message>
        <source>웹 주소</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>입력 %1 업데이트</source>
        <translation>Eingang %1 aktualisieren</translation>
    </message>
    <message>
        <source>PTZ 가상 입력 (카메라: 입력 %1)</source>
        <translation>Virtueller PTZ-Eingang (Kamera: Eingang %1)</translation>
    </message>
    <message>
        <source>PTZ 제어를 쓸 수 없습니다.</source>
        <translation>PTZ-Steuerung ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingInfoDialog</name>
    <message>
        <source>모노(1채널)</source>
        <translation>Mono (1 Kanal)</translation>
    </message>
    <message>
        <source>스테레오(2채널)</source>
        <translation>Stereo (2 Kanäle)</translation>
    </message>
    <message>
        <source>파일: %1
형식: MP3 %2 kb/s %3 (소리만, 영상 없음)
오디오: %4   오디오 지연: %5 밀리초
경과: %6   파일 크기: %7 KB
기록한 샘플: %8   버린 샘플: %9</source>
        <translation>Datei: %1
Format: MP3 %2 kb/s %3 (nur Ton, kein Bild)
Audio: %4   Audioverzögerung: %5 ms
Vergangen: %6   Dateigröße: %7 KB
Geschriebene Samples: %8   Verworfene Samples: %9</translation>
    </message>
    <message>
        <source>녹화 정보</source>
        <translation>Aufnahmeinformationen</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>녹화 2</source>
        <translation>Aufnahme 2</translation>
    </message>
    <message>
        <source>파일: %1
크기: %2x%3   코덱: H264 (%4)
시스템: %5   경과: %6
기록한 프레임: %7   초당: %8
빠진 프레임: %9 (렌더 리드백 %10, 인코더 대기열 %11)
오디오: 마스터  샘플 %12, 버린 샘플 %13</source>
        <translation>Datei: %1
Größe: %2x%3   Codec: H264 (%4)
System: %5   Verstrichen: %6
Geschriebene Bilder: %7   Pro Sekunde: %8
Verlorene Bilder: %9 (Render-Rücklesen %10, Encoder-Warteschlange %11)
Audio: Master  Samples %12, verworfene Samples %13</translation>
    </message>
    <message>
        <source>인코더 확인 중</source>
        <translation>Encoder wird geprüft</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingSetupDialog</name>
    <message>
        <source>녹화 설정</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>WMV 스트리밍</source>
        <translation>WMV-Streaming</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>AVI hoher Qualität</translation>
    </message>
    <message>
        <source>MP3 (소리만)</source>
        <translation>MP3 (nur Ton)</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>파일 형식</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>WAV-Datei aufnehmen</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>마지막 녹화의 인코더: %1</source>
        <translation>Encoder der letzten Aufnahme: %1</translation>
    </message>
    <message>
        <source>MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다</source>
        <translation>MP3 nimmt nur Ton auf, daher ist Audio immer eingeschaltet</translation>
    </message>
    <message>
        <source>녹화 파일 이름</source>
        <translation>Name der Aufnahmedatei</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 보통 30p에서 -80, 25p에서 -100 정도입니다.</source>
        <translation>Verschiebt den Ton der Aufnahme später (positiv) oder früher (negativ) als das Bild. Ton über ein externes Mischpult liegt meist bei etwa -80 bei 30p und -100 bei 25p.</translation>
    </message>
    <message>
        <source>오디오 지연</source>
        <translation>Audioverzögerung</translation>
    </message>
    <message>
        <source>영상 없이 소리만 MP3 파일로 녹음합니다 (LAME %1).</source>
        <translation>Nimmt nur den Ton ohne Bild als MP3-Datei auf (LAME %1).</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>녹화 2는 녹화 1과 함께 시작하고 멈춥니다</source>
        <translation>Aufnahme 2 startet und stoppt mit Aufnahme 1</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>영상 없이 아래 오디오 선택의 소리만 MP3 파일로 녹음합니다. 영상 인코더는 쓰지 않습니다.</source>
        <translation>Nimmt ohne Bild nur den Ton der Audioauswahl unten als MP3-Datei auf. Es wird kein Videoencoder verwendet.</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Bitrate (Mbit/s)</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Hardware-Encoder verwenden</translation>
    </message>
    <message>
        <source>하드웨어 H.264 인코더(VA-API, NVENC 등)가 열리면 그것으로 녹화합니다. 끄면 소프트웨어 인코더.</source>
        <translation>Nimmt mit einem Hardware-H.264-Encoder (VA-API, NVENC usw.) auf, wenn einer verfügbar ist. Aus: Software-Encoder.</translation>
    </message>
    <message>
        <source>장애 내성</source>
        <translation>Ausfallsicher</translation>
    </message>
    <message>
        <source>조각난(fragmented) MP4로 저장해 정전·강제 종료 뒤에도 그때까지의 영상이 남습니다. 일부 재생기와 맞지 않을 수 있습니다.</source>
        <translation>Speichert als fragmentiertes MP4, sodass das Bild bis dahin Stromausfall oder erzwungenes Beenden übersteht. Manche Player kommen damit nicht zurecht.</translation>
    </message>
    <message>
        <source>녹화할 믹스: 마스터, 버스 하나 또는 버스 조합(MA = 마스터와 버스 A를 나란히 4채널). MP4·MKV·FFMPEG는 앞 2채널만 기록하고 AVI는 모든 채널을 기록합니다.</source>
        <translation>Aufzunehmender Mix: Master, ein Bus oder eine Buskombination (MA = Master und Bus A nebeneinander, 4 Kanäle). MP4, MKV und FFMPEG speichern die ersten 2 Kanäle, AVI alle.</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (Kbps)</source>
        <translation>Audio-Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>고정 비트레이트(CBR) MP3, 48 kHz. 말소리는 128, 음악은 192 이상을 권합니다.</source>
        <translation>MP3 mit konstanter Bitrate (CBR), 48 kHz. Für Sprache 128, für Musik 192 oder mehr empfohlen.</translation>
    </message>
    <message>
        <source>MP3 비트레이트 (Kbps)</source>
        <translation>MP3-Bitrate (kbit/s)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>%1분</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>녹화를 끊지 않고 이 간격마다 새 파일로 나눕니다(파일 이름은 각 파일의 시작 시각).</source>
        <translation>Teilt die Aufnahme ohne Unterbrechung in diesem Abstand in neue Dateien (benannt nach ihrer Startzeit).</translation>
    </message>
    <message>
        <source>새 파일 분할 간격</source>
        <translation>Neue Datei alle</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>녹화와 함께 오디오 선택의 모든 채널을 무압축 WAV(48 kHz 16비트)로 따로 저장합니다. 영상 파일의 소리에는 영향이 없습니다.</source>
        <translation>Speichert zusätzlich alle Kanäle der Audioauswahl als unkomprimierte WAV (48 kHz, 16 Bit). Der Ton der Videodatei bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptEditDialog</name>
    <message>
        <source>스크립트 편집</source>
        <translation>Skript bearbeiten</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>로컬 스크립트 (이 프리셋에만)</source>
        <translation>Lokales Skript (nur dieses Preset)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>웹 스크립팅</source>
        <translation>Web-Skripting</translation>
    </message>
    <message>
        <source>웹 스크립팅: 한 줄에 Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</source>
        <translation>Web-Skripting: eine Zeile je Befehl, Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>이름을 정하세요 (&quot;%1&quot;은 쓸 수 없습니다).</source>
        <translation>Bitte einen Namen festlegen („%1“ ist nicht erlaubt).</translation>
    </message>
    <message>
        <source>저장됨</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>스크립트 가져오기</source>
        <translation>Skript importieren</translation>
    </message>
    <message>
        <source>텍스트 파일 (*.txt *.js)</source>
        <translation>Textdateien (*.txt *.js)</translation>
    </message>
    <message>
        <source>스크립트 내보내기</source>
        <translation>Skript exportieren</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptsPage</name>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>모두 중지</source>
        <translation>Alle stoppen</translation>
    </message>
    <message>
        <source>이 환경에서는 스크립트를 실행할 수 없습니다.</source>
        <translation>In dieser Umgebung können keine Skripte laufen.</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Skripting</translation>
    </message>
    <message>
        <source>스크립트 &quot;%1&quot;을(를) 완전히 지울까요?</source>
        <translation>Skript „%1“ endgültig löschen?</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SettingsDialog</name>
    <message>
        <source>설정</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>렌더러</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT</source>
        <translation>Ausgänge / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>성능</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>디코더</source>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Externe Ausgänge</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 출력</source>
        <translation>Audioausgänge</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Web-Controller</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally-Lichter</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Aktivatoren</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>정보</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>영상 통화</source>
        <translation>Videoanrufe</translation>
    </message>
    <message>
        <source>내 기기</source>
        <translation>Meine Geräte</translation>
    </message>
    <message>
        <source>AI 연결</source>
        <translation>KI-Verbindungen</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>고급 설정 표시</source>
        <translation>Erweiterte Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>MultiCorder</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <translation>SRT-Ausgabe</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <translation>Replay-Aufnahme</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <translation>Vollbildausgabe</translation>
    </message>
    <message>
        <source>고급 설정은 문제 해결 안내를 받았을 때만 바꾸세요. 계속할까요?</source>
        <translation>Erweiterte Einstellungen nur auf Anweisung bei der Fehlersuche ändern. Fortfahren?</translation>
    </message>
    <message>
        <source>설정 가져오기</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>VASK 설정 (*.ini)</source>
        <translation>VASK-Einstellungen (*.ini)</translation>
    </message>
    <message>
        <source>VASK 설정 파일이 아니거나 읽을 수 없습니다.</source>
        <translation>Keine VASK-Einstellungsdatei oder nicht lesbar.</translation>
    </message>
    <message>
        <source>설정 내보내기</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>설정 파일을 쓸 수 없습니다.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>모든 설정을 처음 설치한 상태로 되돌릴까요? (확인을 누르면 저장됩니다)</source>
        <translation>Alle Einstellungen auf den Zustand nach der Installation zurücksetzen? (Wird beim Klick auf OK gespeichert)</translation>
    </message>
    <message>
        <source>테마:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>색상:</source>
        <translation>Farben:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도:</source>
        <translation>Master-Bildrate:</translation>
    </message>
    <message>
        <source>출력 크기:</source>
        <translation>Ausgabegröße:</translation>
    </message>
    <message>
        <source>출력 화면 비율:</source>
        <translation>Ausgabe-Seitenverhältnis:</translation>
    </message>
    <message>
        <source>전체 화면 1</source>
        <translation>Vollbild 1</translation>
    </message>
    <message>
        <source>전체 화면 2</source>
        <translation>Vollbild 2</translation>
    </message>
    <message>
        <source>전체 화면:</source>
        <translation>Vollbild:</translation>
    </message>
    <message>
        <source>자동 (보조 모니터)</source>
        <translation>Automatisch (Zweitmonitor)</translation>
    </message>
    <message>
        <source>전체 화면 출력을 띄울 모니터. 자동 = 주 모니터가 아닌 첫 모니터(하나뿐이면 주 모니터)</source>
        <translation>Monitor für die Vollbildausgabe. Automatisch = erster Monitor, der nicht der Hauptmonitor ist (bei nur einem Monitor der Hauptmonitor)</translation>
    </message>
    <message>
        <source>디스플레이:</source>
        <translation>Bildschirm:</translation>
    </message>
    <message>
        <source>모니터 전체 대신 지정한 위치·크기로 띄웁니다(X·Y는 그 모니터 왼쪽 위 기준)</source>
        <translation>Öffnet an der angegebenen Position und Größe statt auf dem ganzen Monitor (X und Y ab der linken oberen Ecke dieses Monitors)</translation>
    </message>
    <message>
        <source>위치:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>커서 숨기기</source>
        <translation>Mauszeiger ausblenden</translation>
    </message>
    <message>
        <source>맨 위</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>최소화</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>메인 창을 최소화하면 전체 화면 출력도 함께 숨깁니다</source>
        <translation>Beim Minimieren des Hauptfensters auch die Vollbildausgabe ausblenden</translation>
    </message>
    <message>
        <source>입력 크기:</source>
        <translation>Eingangsgröße:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도·출력 크기는 다시 시작하면 적용됩니다(인터레이스 항목은 프로그레시브로 처리). 테마·입력 크기·전체 화면 출력 설정은 확인을 누르면 바로 적용됩니다.</source>
        <translation>Master-Bildrate und Ausgabegröße gelten nach einem Neustart (Interlaced-Einträge werden progressiv verarbeitet). Design, Eingangsgröße und Vollbildausgabe gelten sofort beim Klick auf OK.</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
    <message>
        <source>고급 모드로 시작</source>
        <translation>Im erweiterten Modus starten</translation>
    </message>
    <message>
        <source>전체 화면 디스플레이로 시작</source>
        <translation>Mit Vollbildanzeige starten</translation>
    </message>
    <message>
        <source>최대화로 시작</source>
        <translation>Maximiert starten</translation>
    </message>
    <message>
        <source>외부 출력 시작</source>
        <translation>Externe Ausgabe starten</translation>
    </message>
    <message>
        <source>SRT 출력 시작</source>
        <translation>SRT-Ausgabe starten</translation>
    </message>
    <message>
        <source>창 위치 기억</source>
        <translation>Fensterposition merken</translation>
    </message>
    <message>
        <source>녹화·외부 출력·송출·멀티코더 버튼에 확인 표시</source>
        <translation>Bestätigung bei den Schaltflächen Aufnahme, Extern, Stream und MultiCorder</translation>
    </message>
    <message>
        <source>입력 닫기 버튼에 확인 표시</source>
        <translation>Bestätigung beim Schließen-Knopf von Eingängen</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 재생</source>
        <translation>Beim Übergang den Eingang auf der Ausgabe automatisch abspielen</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 처음부터 재생</source>
        <translation>Beim Übergang den Eingang auf der Ausgabe automatisch von Anfang an abspielen</translation>
    </message>
    <message>
        <source>전환 뒤 미리보기 입력을 자동으로 일시정지</source>
        <translation>Nach dem Übergang den Vorschau-Eingang automatisch anhalten</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>전환 2-4</source>
        <translation>Übergänge 2-4</translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>T-바</source>
        <translation>T-Bar</translation>
    </message>
    <message>
        <source>프로덕션 시계</source>
        <translation>Produktionsuhren</translation>
    </message>
    <message>
        <source>미리보기 창을 클릭하면 빠른 재생</source>
        <translation>Schnellstart per Klick auf das Vorschaufenster</translation>
    </message>
    <message>
        <source>NDI로 Sony VISCA over IP 사용</source>
        <translation>Sony VISCA over IP mit NDI verwenden</translation>
    </message>
    <message>
        <source>T-바 전환에서도 트리거 실행</source>
        <translation>Trigger auch bei T-Bar-Übergängen ausführen</translation>
    </message>
    <message>
        <source>컨트롤 서피스 사용</source>
        <translation>Bedienoberflächen verwenden</translation>
    </message>
    <message>
        <source>컨트롤러 플러그 앤 플레이</source>
        <translation>Controller-Plug-and-Play</translation>
    </message>
    <message>
        <source>데이터 소스를 전역 설정에 저장</source>
        <translation>Datenquellen in den globalen Einstellungen speichern</translation>
    </message>
    <message>
        <source>여러 인스턴스 사용</source>
        <translation>Mehrere Instanzen verwenden</translation>
    </message>
    <message>
        <source>VASK를 다시 시작하면 적용됩니다</source>
        <translation>Wird nach einem Neustart von VASK wirksam</translation>
    </message>
    <message>
        <source>언어:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>전환 표시:</source>
        <translation>Übergänge anzeigen:</translation>
    </message>
    <message>
        <source>빠른 재생 전환:</source>
        <translation>Schnellstart-Übergang:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>페이드 투 블랙 시간:</source>
        <translation>Dauer der Abblende auf Schwarz:</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>녹화 기본 폴더:</source>
        <translation>Standard-Aufnahmeordner:</translation>
    </message>
    <message>
        <source>파일 이름 형식:</source>
        <translation>Dateinamenformat:</translation>
    </message>
    <message>
        <source>예:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source> 프레임</source>
        <translation> Bilder</translation>
    </message>
    <message>
        <source>녹화 메모리 버퍼:</source>
        <translation>Aufnahme-Speicherpuffer:</translation>
    </message>
    <message>
        <source>이전 설정으로 녹화를 자동 설정</source>
        <translation>Aufnahme automatisch mit den vorherigen Einstellungen einrichten</translation>
    </message>
    <message>
        <source>인터레이스 녹화</source>
        <translation>Interlaced-Aufnahme</translation>
    </message>
    <message>
        <source>코덱·비트레이트·파일 이름 줄기는 하단 바 녹화 ⚙(녹화 설정 창)에서 바꿉니다.</source>
        <translation>Codec, Bitrate und Dateinamenstamm werden in der unteren Leiste unter Aufnahme ⚙ (Fenster Aufnahmeeinstellungen) geändert.</translation>
    </message>
    <message>
        <source>녹화 기본 폴더</source>
        <translation>Standard-Aufnahmeordner</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>포트:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>웹 사이트 주소:</source>
        <translation>Webadresse:</translation>
    </message>
    <message>
        <source>같은 네트워크의 휴대 전화·태블릿 브라우저에서 이 주소를 열면 웹 컨트롤러(단축키·스위처·탈리)를 쓸 수 있습니다.</source>
        <translation>Diese Adresse im Browser eines Smartphones oder Tablets im selben Netzwerk öffnen, um den Web-Controller (Tastenkürzel, Switcher, Tally) zu nutzen.</translation>
    </message>
    <message>
        <source>사용자 이름:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>암호:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>로그인 없이 허용할 페이지:</source>
        <translation>Ohne Anmeldung erlaubte Seiten:</translation>
    </message>
    <message>
        <source>이 컴퓨터의 프로그램은 로그인 없이 접근 허용</source>
        <translation>Programmen auf diesem Computer den Zugriff ohne Anmeldung erlauben</translation>
    </message>
    <message>
        <source>웹 및 TCP API 보안 강화</source>
        <translation>Sicherheit von Web- und TCP-API verstärken</translation>
    </message>
    <message>
        <source>LAN에서만 접근 허용</source>
        <translation>Zugriff nur aus dem LAN erlauben</translation>
    </message>
    <message>
        <source>TCP 포트:</source>
        <translation>TCP-Port:</translation>
    </message>
    <message>
        <source>웹 컨트롤러 페이지(/, /controller, /tally, %1 /livepen/)와 HTTP API(/api)가 이 포트로 열립니다. HTTP 포트·사용 변경은 다시 시작하면, 로그인·LAN 제한·TCP API 변경은 확인을 누르면 바로 적용됩니다. TCP 포트도 바꿀 수 있습니다(호환 클라이언트의 기본값은 8099).</source>
        <translation>Die Web-Controller-Seiten (/, /controller, /tally, %1 /livepen/) und die HTTP-API (/api) laufen über diesen Port. Änderungen an HTTP-Port und Verwenden gelten nach einem Neustart, Änderungen an Anmeldung, LAN-Beschränkung und TCP-API sofort beim Klick auf OK. Auch der TCP-Port ist änderbar (Standard kompatibler Clients: 8099).</translation>
    </message>
    <message>
        <source>API로 추가하는 데이터 소스 파일은 이 폴더 안에 있어야 합니다</source>
        <translation>Über die API hinzugefügte Datenquellendateien müssen in diesem Ordner liegen</translation>
    </message>
    <message>
        <source>데이터 소스 폴더:</source>
        <translation>Datenquellenordner:</translation>
    </message>
    <message>
        <source>데이터 소스 폴더</source>
        <translation>Datenquellenordner</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutDialog</name>
    <message>
        <source>단축키</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>MIDI·게임 컨트롤러의 컨트롤 찾기</source>
        <translation>Suche nach MIDI- und Gamecontroller-Bedienelementen</translation>
    </message>
    <message>
        <source>모든 값</source>
        <translation>Jeder Wert</translation>
    </message>
    <message>
        <source>MIDI 값</source>
        <translation>MIDI-Wert</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>(기능 선택...)</source>
        <translation>(Funktion wählen...)</translation>
    </message>
    <message>
        <source>입력 번호에 단축키 지정</source>
        <translation>An die Eingangsnummer binden</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬 단축키)</source>
        <translation>Nur diese Voreinstellung (lokales Tastenkürzel)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>키:</source>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Bedienelement:</translation>
    </message>
    <message>
        <source>기능:</source>
        <translation>Funktion:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Eingang:</translation>
    </message>
    <message>
        <source>값:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>(키보드 키)</source>
        <translation>(Tastaturtaste)</translation>
    </message>
    <message>
        <source>키와 기능을 지정하세요.</source>
        <translation>Legen Sie eine Taste und eine Funktion fest.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutPadDialog</name>
    <message>
        <source>단축키</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>등록된 단축키가 없습니다. 편집을 눌러 설정 &gt; 단축키에서 추가하세요.</source>
        <translation>Keine Tastenkürzel registriert. Klicken Sie auf Bearbeiten, um sie unter Einstellungen &gt; Tastenkürzel hinzuzufügen.</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Web-Controller</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Bearbeiten</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>키보드</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>컨트롤 서피스</source>
        <translation>Bedienoberfläche</translation>
    </message>
    <message>
        <source>조이스틱</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다</source>
        <translation>Hier klicken und dann eine Taste drücken, um die Zeile mit dieser Taste auszuwählen</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>Geltung</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>MIDI 설정</source>
        <translation>MIDI-Einstellungen</translation>
    </message>
    <message>
        <source>템플릿</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>출하 상태에는 단축키가 없습니다. &apos;추가&apos;로 키와 기능을 정하고, &apos;찾기&apos;를 누른 뒤 키를 누르면 그 키를 쓰는 줄을 고릅니다.</source>
        <translation>Anfangs gibt es keine Tastenkürzel. Mit „Hinzufügen“ legen Sie Taste und Funktion fest; nach „Suchen“ wählt ein Tastendruck die Zeile mit dieser Taste.</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(fehlender Eingang)</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>이 프리셋</source>
        <translation>Diese Voreinstellung</translation>
    </message>
    <message>
        <source>전역</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Taste drücken...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePage</name>
    <message>
        <source>이 소스 이름에는 &quot;|&quot;가 들어 있어 입력으로 추가할 수 없습니다.</source>
        <translation>Der Name dieser Quelle enthält „|“ und kann daher nicht als Eingang hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePopup</name>
    <message>
        <source>새 입력 %1개 · 출처 (선택)</source>
        <translation>%1 neue Eingänge · Quelle (optional)</translation>
    </message>
    <message>
        <source>제공처 (비우면 넣지 않음)</source>
        <translation>Anbieter (leer: nichts wird gesetzt)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatisticsDialog</name>
    <message>
        <source>통계</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>소스 드롭</source>
        <translation>Quellverluste</translation>
    </message>
    <message>
        <source>렌더러 드롭</source>
        <translation>Renderer-Verluste</translation>
    </message>
    <message>
        <source>재동기</source>
        <translation>Neusynchronisierungen</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>개요</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>SRT statistics column: the connection</comment>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>대역폭</source>
        <translation>Bandbreite</translation>
    </message>
    <message>
        <source>패킷 손실</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>총 데이터</source>
        <translation>Datenmenge gesamt</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>소스</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>Verworfene Bilder</translation>
    </message>
    <message>
        <source>인코더</source>
        <translation>Encoder</translation>
    </message>
    <message>
        <source>대역폭(mbps)</source>
        <translation>Bandbreite (Mbit/s)</translation>
    </message>
    <message>
        <source>프레임당 처리 시간</source>
        <translation>Verarbeitungszeit pro Bild</translation>
    </message>
    <message>
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>분석 fps</source>
        <translation>Analyse-fps</translation>
    </message>
    <message>
        <source>프레임당 ms</source>
        <translation>ms pro Bild</translation>
    </message>
    <message>
        <source>드롭</source>
        <translation>Verluste</translation>
    </message>
    <message>
        <source>사람</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>AI 비전</source>
        <translation>KI-Vision</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>%1 fps · 렌더 %2 ms</source>
        <translation>%1 fps · Rendern %2 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms 드롭: %3/%4 리샘플: 0/0</source>
        <translation>%1/%2 ms verworfen: %3/%4 neu abgetastet: 0/0</translation>
    </message>
    <message>
        <source>재생 중</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>일시정지</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>AI 비전이 이 실행에 없습니다.</source>
        <translation>KI-Vision ist in diesem Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>SRT 패킷 손실·RTT와 OMT는 측정하지 않습니다.</source>
        <translation>SRT-Paketverlust, RTT und OMT werden nicht gemessen.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Stream %1</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>MultiCorder</translation>
    </message>
    <message>
        <source>SRT 출력 %1</source>
        <translation>SRT-Ausgang %1</translation>
    </message>
    <message>
        <source>AI 비전: 분석하는 입력 없음</source>
        <translation>KI-Vision: kein Eingang wird analysiert</translation>
    </message>
    <message>
        <source>AI 비전: 준비 중…</source>
        <translation>KI-Vision: wird vorbereitet…</translation>
    </message>
    <message>
        <source>AI 비전: %1 · CPU %2 % · %3 %4 % · 프레임당 %5 ms · 드롭 %6</source>
        <translation>KI-Vision: %1 · CPU %2 % · %3 %4 % · %5 ms pro Bild · verworfen %6</translation>
    </message>
    <message>
        <source>분석 시간</source>
        <translation>Analysezeit</translation>
    </message>
    <message>
        <source>GPU 사용 시간</source>
        <translation>GPU-Zeit</translation>
    </message>
    <message>
        <source>AI 비전을 쓸 수 없습니다: %1</source>
        <translation>KI-Vision ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>런타임 없음</source>
        <translation>Keine Laufzeit</translation>
    </message>
    <message>
        <source>사람 찾는 중</source>
        <translation>Sucht Personen</translation>
    </message>
    <message>
        <source>추적 중</source>
        <translation>Verfolgt</translation>
    </message>
    <message>
        <source>방송 중 고정</source>
        <translation>Auf Sendung gehalten</translation>
    </message>
    <message>
        <source>AI 일시정지</source>
        <translation>KI angehalten</translation>
    </message>
    <message>
        <source>디지털</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>준비하는 중</source>
        <translation>Wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatusBarView</name>
    <message>
        <source>렌더러: %1</source>
        <translation>Renderer: %1</translation>
    </message>
    <message>
        <source>GPU 경고: 렌더 시간 %1 ms</source>
        <translation>GPU-Warnung: Renderzeit %1 ms</translation>
    </message>
    <message>
        <source>CPU 경고: %1 %</source>
        <translation>CPU-Warnung: %1 %</translation>
    </message>
    <message>
        <source>렌더 시간:</source>
        <translation>Renderzeit:</translation>
    </message>
    <message>
        <source>GPU 메모리:</source>
        <translation>GPU-Speicher:</translation>
    </message>
    <message>
        <source>전체:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>네트워크 상태 창 열기</source>
        <translation>Netzwerkstatus-Fenster öffnen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlertBand</name>
    <message>
        <source>비트레이트 낮추기</source>
        <translation>Bitrate senken</translation>
    </message>
    <message>
        <source>자세히</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>이 송출 끄기</source>
        <translation>Diesen Stream beenden</translation>
    </message>
    <message>
        <source>이 목적지의 송출만 멈춥니다 (다른 송출·녹화는 그대로)</source>
        <translation>Stoppt nur den Stream zu diesem Ziel (andere Streams und die Aufnahme laufen weiter)</translation>
    </message>
    <message>
        <source>이 경고 숨기기 (그 송출의 상태가 바뀌면 다시 보임)</source>
        <translation>Diese Warnung ausblenden (erscheint wieder, wenn sich der Zustand dieses Streams ändert)</translation>
    </message>
    <message>
        <source>송출 중에는 비트레이트를 바꿀 수 없어 이 송출의 설정을 엽니다. 권장: 비디오 %1 kb/s (지금의 약 75%). 바꾼 값은 다음 연결부터 적용됩니다.</source>
        <translation>Während des Streamings lässt sich die Bitrate nicht ändern, daher werden die Einstellungen dieses Streams geöffnet. Empfohlen: Video %1 kb/s (etwa 75% des aktuellen Werts). Der neue Wert gilt ab der nächsten Verbindung.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlerts</name>
    <message>
        <source>연결 중</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>인터넷이 보내는 속도를 못 따라갑니다</source>
        <translation>Die Internetverbindung kommt mit der Senderate nicht mit</translation>
    </message>
    <message>
        <source>프레임이 끊기고 있습니다</source>
        <translation>Es werden Bilder verworfen</translation>
    </message>
    <message>
        <source>데이터가 거의 나가지 않습니다</source>
        <translation>Es gehen kaum Daten hinaus</translation>
    </message>
    <message>
        <source>전송률이 목표보다 낮습니다</source>
        <translation>Senderate liegt unter dem Ziel</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Verbindet erneut</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Durch Fehler gestoppt</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>다시 연결 중 (%1번째 시도)</source>
        <translation>Verbindet erneut (Versuch %1)</translation>
    </message>
    <message>
        <source>%1초 뒤</source>
        <translation>in %1 s</translation>
    </message>
    <message>
        <source>%1 외 %2곳</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>송출 끊김 · %1 — %2</source>
        <translation>Stream unterbrochen · %1 — %2</translation>
    </message>
    <message>
        <source>녹화와 다른 송출은 계속됩니다</source>
        <translation>Aufnahme und andere Streams laufen weiter</translation>
    </message>
    <message>
        <source>녹화는 계속됩니다</source>
        <translation>Die Aufnahme läuft weiter</translation>
    </message>
    <message>
        <source>다른 송출은 계속됩니다</source>
        <translation>Andere Streams laufen weiter</translation>
    </message>
    <message>
        <source>끊긴 지 %1</source>
        <translation>Unterbrochen seit %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Stream %1 · %2</translation>
    </message>
    <message>
        <source>송출 %1 · %2
마지막 오류: %3</source>
        <translation>Stream %1 · %2
Letzter Fehler: %3</translation>
    </message>
    <message>
        <source>송출 불안정 · %1</source>
        <translation>Stream instabil · %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>Rate %1 / Ziel %2</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>Warteschlange %1/%2</translation>
    </message>
    <message>
        <source>최근 10초 끊긴 프레임 %1</source>
        <translation>Verworfene Bilder in den letzten 10 s: %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2
판단 규칙: %3</source>
        <translation>Stream %1 · %2
Regel: %3</translation>
    </message>
    <message>
        <source>%1 다시 연결됨 · 끊겨 있던 시간 %2</source>
        <translation>%1 wieder verbunden · war %2 unterbrochen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamChips</name>
    <message>
        <source>연결 중</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>불안정</source>
        <translation>Instabil</translation>
    </message>
    <message>
        <source>다시 연결 중 %1</source>
        <translation>Verbindet erneut %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Durch Fehler gestoppt</translation>
    </message>
    <message>
        <source>회선: -</source>
        <translation>Leitung: -</translation>
    </message>
    <message>
        <source>회선: %1</source>
        <translation>Leitung: %1</translation>
    </message>
    <message>
        <source>회선: %1 (보내기 %2)</source>
        <translation>Leitung: %1 (Senden %2)</translation>
    </message>
    <message>
        <source>끊김</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Stream %1 · %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>Rate %1 / Ziel %2</translation>
    </message>
    <message>
        <source>끊긴 프레임 %1 (최근 1분 %2)</source>
        <translation>Verworfene Bilder %1 (letzte Minute %2)</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>Warteschlange %1/%2</translation>
    </message>
    <message>
        <source>다시 연결: %1번</source>
        <translation>Neuverbindungen: %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Letzter Fehler: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 상태 창</source>
        <translation>Klick: Stream-Statusfenster</translation>
    </message>
    <message>
        <source>송출 %1곳</source>
        <translation>%1 Streams</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamForm</name>
    <message>
        <source>저지연 모드</source>
        <translation>Modus mit geringer Latenz</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Hardware-Decoder verwenden</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>Alle Adapter</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Stream-Typ</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Empfangsadresse</translation>
    </message>
    <message>
        <source>FFmpeg(LGPL) 라이브러리로 RTSP·Transport Stream(UDP·TCP)·HTTP·HLS·RTMP·SRT 스트림을 엽니다.</source>
        <translation>Öffnet RTSP-, Transport-Stream- (UDP, TCP), HTTP-, HLS-, RTMP- und SRT-Streams mit den FFmpeg-Bibliotheken (LGPL).</translation>
    </message>
    <message>
        <source>스트림 유형(전송 방식)·버퍼·저지연 모드·SRT 지연 시간·디코더 지연·암호·하드웨어 디코더를 적용합니다.</source>
        <translation>Wendet Stream-Typ (Transport), Puffer, Modus mit geringer Latenz, SRT-Latenz, Decoder-Verzögerung, Passphrase und Hardware-Decoder an.</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러올 수 없으면 SRT 외의 스트림은 내장 플레이어로 엽니다.</source>
        <translation>Können die FFmpeg-Bibliotheken nicht geladen werden, öffnen sich Streams außer SRT im eingebauten Player.</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Löschen</translation>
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
        <translation>Aktuelle Bitrate</translation>
    </message>
    <message>
        <source>목표 %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>끊긴 프레임 (최근 1분)</source>
        <translation>Verworfene Bilder (letzte Minute)</translation>
    </message>
    <message>
        <source>이번 송출 전체 %1</source>
        <translation>%1 in diesem Stream</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>보내기를 기다리는 프레임</source>
        <translation>Bilder, die auf das Senden warten</translation>
    </message>
    <message>
        <source>다시 연결</source>
        <translation>Neuverbindungen</translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>끊기면 5초마다 저절로 다시 연결</source>
        <translation>Bei Abbruch alle 5 s automatisch neu verbinden</translation>
    </message>
    <message>
        <source>송출 시간</source>
        <translation>Streamdauer</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>회선</source>
        <translation>Leitung</translation>
    </message>
    <message>
        <source>네트워크 정보 없음</source>
        <translation>Keine Netzwerkinformationen</translation>
    </message>
    <message>
        <source>보내기 %1</source>
        <translation>Senden %1</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Stream %1</translation>
    </message>
    <message>
        <source>비트레이트 (최근 60초)</source>
        <translation>Bitrate (letzte 60 s)</translation>
    </message>
    <message>
        <source>60초 전</source>
        <translation>vor 60 s</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>빨간 눈금 = 끊긴 프레임</source>
        <translation>Rote Striche = verworfene Bilder</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthWindow</name>
    <message>
        <source>송출 상태</source>
        <translation>Stream-Status</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Stream-Einstellungen...</translation>
    </message>
    <message>
        <source>송출하고 있지 않습니다. 송출을 시작하면 목적지마다 탭이 생깁니다.</source>
        <translation>Es wird nicht gestreamt. Nach dem Start erscheint für jedes Ziel ein Tab.</translation>
    </message>
    <message>
        <source>SRT 지연·손실은 표시되지 않습니다</source>
        <translation>SRT-Latenz und -Verlust werden nicht angezeigt</translation>
    </message>
    <message>
        <source>VASK에 들어 있는 FFmpeg의 SRT는 지연·패킷 손실 통계를 내보내지 않아 보여 줄 수 없습니다.</source>
        <translation>Das SRT im mitgelieferten FFmpeg von VASK liefert keine Statistik zu Latenz und Paketverlust, daher kann sie nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>송출 로그...</source>
        <translation>Stream-Protokoll...</translation>
    </message>
    <message>
        <source>이 송출의 연결·FFmpeg 기록 (로그 파일 폴더도 거기서 엽니다)</source>
        <translation>Verbindungs- und FFmpeg-Protokoll dieses Streams (dort lässt sich auch der Ordner der Protokolldateien öffnen)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>불안정 · %1</source>
        <translation>Instabil · %1</translation>
    </message>
    <message>
        <source>정상 · 송출 중</source>
        <translation>Gut · Streaming läuft</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Stream %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamMonitor</name>
    <message>
        <source>연결 시작</source>
        <translation>Verbindungsaufbau</translation>
    </message>
    <message>
        <source>송출 시작</source>
        <translation>Stream gestartet</translation>
    </message>
    <message>
        <source>불안정: %1</source>
        <translation>Instabil: %1</translation>
    </message>
    <message>
        <source>다시 안정됨</source>
        <translation>Wieder stabil</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중</source>
        <translation>Unterbrochen — verbindet erneut</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중 (%1)</source>
        <translation>Unterbrochen — verbindet erneut (%1)</translation>
    </message>
    <message>
        <source>다시 연결됨 · 끊겨 있던 시간 %1</source>
        <translation>Wieder verbunden · unterbrochen für %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Durch Fehler gestoppt</translation>
    </message>
    <message>
        <source>오류로 멈춤 (%1)</source>
        <translation>Durch Fehler gestoppt (%1)</translation>
    </message>
    <message>
        <source>송출 정지</source>
        <translation>Stream beendet</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamSettingsDialog</name>
    <message>
        <source>스트림 설정 - %1</source>
        <translation>Stream-Einstellungen – %1</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>저지연 모드</source>
        <translation>Modus mit geringer Latenz</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Hardware-Decoder verwenden</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>Alle Adapter</translation>
    </message>
    <message>
        <source>수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터</source>
        <translation>Adresse dieses Computers, an die sich empfangende Typen (SRT-Listener, Transport Stream UDP / TCP) binden. Leer bedeutet alle Adapter</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Stream-Typ</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Audiospur</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Empfangsadresse</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamStatusPanel</name>
    <message>
        <source>송출 %1: %2</source>
        <translation>Stream %1: %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>인코더: %1</source>
        <translation>Encoder: %1</translation>
    </message>
    <message>
        <source>화면: %1x%2, %3 fps, 목표 %4 kb/s (영상 %5 + 오디오 %6)</source>
        <translation>Bild: %1x%2, %3 fps, Ziel %4 kb/s (Video %5 + Audio %6)</translation>
    </message>
    <message>
        <source>전송률: %1 · 버린 프레임: %2 · 대기열: %3프레임</source>
        <translation>Rate: %1 · verworfene Bilder: %2 · Warteschlange: %3 Bilder</translation>
    </message>
    <message>
        <source>재연결: %1번</source>
        <translation>Neuverbindungen: %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Letzter Fehler: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 설정 열기</source>
        <translation>Klick: Stream-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>송출 %1개</source>
        <translation>%1 Streams</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>재연결</source>
        <translation>Neuverbindung</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)</source>
        <translation>Senden hält mit dem Kodieren nicht mit (Warteschlange wächst über 3 s)</translation>
    </message>
    <message>
        <source>최근 5초 안에 버린 프레임이 있음</source>
        <translation>Verworfene Bilder in den letzten 5 s</translation>
    </message>
    <message>
        <source>데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)</source>
        <translation>Keine Daten gehen hinaus (über 4 s unter 16 kb/s)</translation>
    </message>
    <message>
        <source>전송률이 목표의 80% 미만 (3초 넘게)</source>
        <translation>Rate unter 80 % des Ziels (über 3 s)</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Verbindet erneut</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Durch Fehler gestoppt</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamToast</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Zum Schließen klicken</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingQualityDialog</name>
    <message>
        <source>송출 품질</source>
        <translation>Streaming-Qualität</translation>
    </message>
    <message>
        <source>송출할 믹스: 마스터, 버스 하나 또는 버스 조합(채널을 나란히). 여러 채널을 받지 않는 서비스가 많으니 보통은 마스터나 버스 하나를 쓰세요.</source>
        <translation>Die zu sendende Mischung: Master, ein Bus oder eine Kombination von Bussen (Kanäle nebeneinander). Viele Dienste nehmen nicht mehrere Kanäle an; meist Master oder einen Bus verwenden.</translation>
    </message>
    <message>
        <source>비디오 비트레이트 (kbps)</source>
        <translation>Video-Bitrate (kbps)</translation>
    </message>
    <message>
        <source>인코딩 크기</source>
        <translation>Kodiergröße</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Audio-Bitrate (kbps)</translation>
    </message>
    <message>
        <source>비디오 &gt; 소스</source>
        <translation>Video &gt; Quelle</translation>
    </message>
    <message>
        <source>비디오 &gt; 형식</source>
        <translation>Video &gt; Format</translation>
    </message>
    <message>
        <source>비디오 &gt; 프로필</source>
        <translation>Video &gt; Profil</translation>
    </message>
    <message>
        <source>비디오 &gt; 레벨</source>
        <translation>Video &gt; Level</translation>
    </message>
    <message>
        <source>비디오 &gt; 프리셋</source>
        <translation>Video &gt; Voreinstellung</translation>
    </message>
    <message>
        <source>비디오 &gt; 화면 비율 / 자르기</source>
        <translation>Video &gt; Seitenverhältnis / Zuschnitt</translation>
    </message>
    <message>
        <source>오디오 &gt; 형식</source>
        <translation>Audio &gt; Format</translation>
    </message>
    <message>
        <source>오디오 &gt; 채널</source>
        <translation>Audio &gt; Kanäle</translation>
    </message>
    <message>
        <source>모든 스트림 공통 설정</source>
        <translation>Gemeinsame Einstellungen aller Streams</translation>
    </message>
    <message>
        <source>키프레임 간격 (초)</source>
        <translation>Keyframe-Intervall (s)</translation>
    </message>
    <message>
        <source>송출 지연 (초)</source>
        <translation>Stream-Verzögerung (s)</translation>
    </message>
    <message>
        <source>스레드</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>네트워크 버퍼 (초)</source>
        <translation>Netzwerkpuffer (s)</translation>
    </message>
    <message>
        <source>엄격한 CBR</source>
        <translation>Striktes CBR</translation>
    </message>
    <message>
        <source>NAL CBR</source>
        <translation>NAL-CBR</translation>
    </message>
    <message>
        <source>키프레임 정렬</source>
        <translation>Keyframe-Ausrichtung</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingSettingsDialog</name>
    <message>
        <source>프로필 추가</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>새 프로필 이름</source>
        <translation>Name des neuen Profils</translation>
    </message>
    <message>
        <source>송출 설정</source>
        <translation>Streaming-Einstellungen</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>목적지</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>표시 이름</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>채널·페이지명 (선택, 송출 상태 줄에 표시)</source>
        <translation>Kanal- oder Seitenname (optional, in der Stream-Statuszeile)</translation>
    </message>
    <message>
        <source>T-바 아래 송출 상태 줄에 서비스 이름과 함께 보입니다. 스트림 키로 보내는 목적지는 채널 이름을 알 수 없어 직접 적습니다.</source>
        <translation>Wird mit dem Dienstnamen in der Stream-Statuszeile unter dem T-Bar angezeigt. Bei Zielen mit Streamschlüssel ist der Kanalname nicht bekannt; tragen Sie ihn hier ein.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>스트림 1 품질 사용</source>
        <translation>Qualität von Stream 1 verwenden</translation>
    </message>
    <message>
        <source>품질 세부 설정</source>
        <translation>Qualitätsdetails</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>내장 FFmpeg(LGPL) 엔진 하나로 송출합니다. FMLE(외부 프로그램)는 지원하지 않습니다.</source>
        <translation>Gestreamt wird mit der eingebauten FFmpeg-Engine (LGPL). FMLE (externes Programm) wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Hardware-Encoder verwenden</translation>
    </message>
    <message>
        <source>응용 프로그램</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>모두 시작</source>
        <translation>Alle starten</translation>
    </message>
    <message>
        <source>상태 보기</source>
        <translation>Status anzeigen</translation>
    </message>
    <message>
        <source>저장 후 닫기</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>스트림 이름 또는 키</source>
        <translation>Streamname oder -schlüssel</translation>
    </message>
    <message>
        <source>SRT 송출 (Caller 모드, MPEG-TS)</source>
        <translation>SRT-Streaming (Caller-Modus, MPEG-TS)</translation>
    </message>
    <message>
        <source>모두 정지</source>
        <translation>Alle stoppen</translation>
    </message>
    <message>
        <source>%1 정지</source>
        <translation>%1 stoppen</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>%1 starten</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>Alle Streams stoppen?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>Stream %1 stoppen?</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>스트림 사용자 이름</source>
        <translation>Stream-Benutzername</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>사용자 에이전트</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>서비스 로그인형 목적지는 지원하지 않습니다. 서비스가 주는 RTMP 주소와 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>Ziele mit Dienst-Anmeldung werden nicht unterstützt. Verwenden Sie Custom RTMP Server mit der RTMP-Adresse und dem Schlüssel des Dienstes.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingStatusDialog</name>
    <message>
        <source>송출 로그</source>
        <translation>Stream-Protokoll</translation>
    </message>
    <message>
        <source>로그 파일 보기</source>
        <translation>Protokolldateien anzeigen</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>스트림 %1: %2  %3  %4  %5 kbps  프레임 %6  드롭 %7  재연결 %8  %9</source>
        <translation>Stream %1: %2  %3  %4  %5 kbps  Frames %6  verworfen %7  Neuverbindungen %8  %9</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TallyTab</name>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino-Tally-Licht</translation>
    </message>
    <message>
        <source>COM 포트</source>
        <translation>COM-Port</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Tally-Nummer</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>기타 탈리 조명</source>
        <translation>Andere Tally-Lichter</translation>
    </message>
    <message>
        <source>웹 탈리와 다른 탈리 조명 방식은 설정 &gt; 탈리 조명 탭을 보세요.</source>
        <translation>Für Web-Tally und andere Tally-Lichter siehe Einstellungen &gt; Tally-Lichter.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (nicht verbunden)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleEditor</name>
    <message>
        <source>시각 24시간 00-24</source>
        <translation>Uhrzeit 24 Stunden 00-24</translation>
    </message>
    <message>
        <source>시각 24시간 0-24</source>
        <translation>Uhrzeit 24 Stunden 0-24</translation>
    </message>
    <message>
        <source>시각 12시간 00-12</source>
        <translation>Uhrzeit 12 Stunden 00-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12</source>
        <translation>Uhrzeit 12 Stunden 0-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12 오전/오후</source>
        <translation>Uhrzeit 12 Stunden 0-12 AM/PM</translation>
    </message>
    <message>
        <source>정한 시각까지 카운트다운</source>
        <translation>Countdown bis zu einer Uhrzeit</translation>
    </message>
    <message>
        <source>날짜 (일/월/년)</source>
        <translation>Datum (Tag/Monat/Jahr)</translation>
    </message>
    <message>
        <source>날짜 (월/일/년)</source>
        <translation>Datum (Monat/Tag/Jahr)</translation>
    </message>
    <message>
        <source>날짜와 시각</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>타이틀 편집기: %1</source>
        <translation>Titeleditor: %1</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>켜져 있으면 글자를 칠 때마다 바로 송출에 반영합니다. 끄면 다시 켤 때 반영합니다.</source>
        <translation>Solange eingeschaltet, geht jeder Tastendruck sofort auf Sendung. Ausgeschaltet gehen die Änderungen erst beim Wiedereinschalten auf Sendung.</translation>
    </message>
    <message>
        <source>타이틀 프리셋</source>
        <translation>Titelvorlagen</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>글꼴 창</source>
        <translation>Schriftfenster</translation>
    </message>
    <message>
        <source>글자 작게</source>
        <translation>Text kleiner</translation>
    </message>
    <message>
        <source>글자 크게</source>
        <translation>Text größer</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>글자 / 객체 색</source>
        <translation>Text- / Objektfarbe</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Laufschrift</translation>
    </message>
    <message>
        <source>티커 설정</source>
        <translation>Laufschrift-Einstellungen</translation>
    </message>
    <message>
        <source>데이터 소스</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>선택한 필드에 데이터 소스 연결</source>
        <translation>Eine Datenquelle mit dem gewählten Feld verbinden</translation>
    </message>
    <message>
        <source>맞춤법</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>맞춤법 검사</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>다른 서식...</source>
        <translation>Andere Formate...</translation>
    </message>
    <message>
        <source>이 필드의 글자색</source>
        <translation>Textfarbe dieses Felds</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>카운트다운 시작</source>
        <translation>Countdown starten</translation>
    </message>
    <message>
        <source>카운트다운 일시정지 / 다시 시작</source>
        <translation>Countdown anhalten / fortsetzen</translation>
    </message>
    <message>
        <source>카운트다운 정지</source>
        <translation>Countdown stoppen</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(kein Bild)</translation>
    </message>
    <message>
        <source>이미지 열기</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>바꾸기 (처음부터 다시)</source>
        <translation>Ersetzen (von vorn)</translation>
    </message>
    <message>
        <source>이어 붙이기</source>
        <translation>Anhängen</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>카운트다운 설정</source>
        <translation>Countdown-Einstellungen</translation>
    </message>
    <message>
        <source>거꾸로 (카운트업)</source>
        <translation>Umgekehrt (aufwärts zählen)</translation>
    </message>
    <message>
        <source>정지 시각</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>정지 중에 %1 표시</source>
        <translation>Im Stillstand %1 zeigen</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>표시 형식</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>현재 시각</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>출연진</source>
        <translation>Gäste</translation>
    </message>
    <message>
        <source>출연자 고르기</source>
        <translation>Gast wählen</translation>
    </message>
    <message>
        <source>인물 목록의 출연자: 고르면 이름과 직함이 바로 바뀝니다 (송출 중이면 화면에서 그대로 바뀜)</source>
        <translation>Gäste aus der Personenliste: Die Wahl ändert Name und Funktion sofort (auch auf Sendung)</translation>
    </message>
    <message>
        <source>이전 출연자</source>
        <translation>Vorheriger Gast</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Weiter ▶</translation>
    </message>
    <message>
        <source>다음 출연자 (마지막 다음은 처음)</source>
        <translation>Nächster Gast (nach dem letzten der erste)</translation>
    </message>
    <message>
        <source>인물 목록...</source>
        <translation>Personenliste...</translation>
    </message>
    <message>
        <source>인물 목록 창</source>
        <translation>Fenster der Personenliste</translation>
    </message>
    <message>
        <source>지금 이름 추가</source>
        <translation>Diesen Namen hinzufügen</translation>
    </message>
    <message>
        <source>지금 자막의 이름과 직함을 인물 목록에 출연자로 넣습니다</source>
        <translation>Übernimmt Name und Funktion des Titels als Gast in die Personenliste</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1 Personen</translation>
    </message>
    <message>
        <source>인물 목록이 비어 있습니다</source>
        <translation>Die Personenliste ist leer</translation>
    </message>
    <message>
        <source>이름을 먼저 적어 주세요.</source>
        <translation>Bitte zuerst einen Namen eingeben.</translation>
    </message>
    <message>
        <source>인물 목록의 이름은 %1자까지입니다.</source>
        <translation>Namen in der Personenliste haben höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>지금 내용을 프리셋으로 추가</source>
        <translation>Aktuellen Inhalt als Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>고른 프리셋 지우기</source>
        <translation>Gewählte Vorlage löschen</translation>
    </message>
    <message>
        <source>프리셋 모두 지우기</source>
        <translation>Alle Vorlagen löschen</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>CSV 파일에서 프리셋 가져오기</source>
        <translation>Vorlagen aus einer CSV-Datei importieren</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>프리셋을 CSV 파일로 내보내기</source>
        <translation>Vorlagen in eine CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>타이틀 프리셋을 모두 지울까요?</source>
        <translation>Alle Titelvorlagen löschen?</translation>
    </message>
    <message>
        <source>프리셋 가져오기</source>
        <translation>Vorlagen importieren</translation>
    </message>
    <message>
        <source>CSV (*.csv);;모든 파일 (*)</source>
        <translation>CSV (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>프리셋 내보내기</source>
        <translation>Vorlagen exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다: %1</source>
        <translation>Die Datei kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleFontDialog</name>
    <message>
        <source>템플릿 기본</source>
        <translation>Vorlagenstandard</translation>
    </message>
    <message>
        <source>가늘게 (ExtraLight)</source>
        <translation>Extraleicht (ExtraLight)</translation>
    </message>
    <message>
        <source>얇게 (Light)</source>
        <translation>Leicht (Light)</translation>
    </message>
    <message>
        <source>보통 (Normal)</source>
        <translation>Normal (Normal)</translation>
    </message>
    <message>
        <source>중간 (Medium)</source>
        <translation>Mittel (Medium)</translation>
    </message>
    <message>
        <source>약간 굵게 (SemiBold)</source>
        <translation>Halbfett (SemiBold)</translation>
    </message>
    <message>
        <source>굵게 (Bold)</source>
        <translation>Fett (Bold)</translation>
    </message>
    <message>
        <source>아주 굵게 (ExtraBold)</source>
        <translation>Extrafett (ExtraBold)</translation>
    </message>
    <message>
        <source>검게 (Black)</source>
        <translation>Schwarz (Black)</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>Aufrecht</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>모양</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>줄 간격</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleForm</name>
    <message>
        <source>타이틀</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>템플릿 찾기</source>
        <translation>Vorlage suchen</translation>
    </message>
    <message>
        <source>타이틀 템플릿 파일 (.kelmtitle)</source>
        <translation>Titelvorlagendatei (.kelmtitle)</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>최근</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>타이틀 템플릿 열기</source>
        <translation>Titelvorlage öffnen</translation>
    </message>
    <message>
        <source>타이틀 템플릿 (*.kelmtitle *.json);;모든 파일 (*)</source>
        <translation>Titelvorlagen (*.kelmtitle *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Anzeigetafel</translation>
    </message>
    <message>
        <source>소셜</source>
        <translation>Social Media</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>세로</source>
        <translation>Hochformat</translation>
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
        <translation>Trigger-Verwaltung</translation>
    </message>
    <message>
        <source>원본 입력</source>
        <translation>Quelleingang</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>입력 설정으로 이동</source>
        <translation>Zu den Eingangseinstellungen</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (꺼짐)</source>
        <translation>%1 (aus)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersTab</name>
    <message>
        <source>트리거</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>지연 (ms, 최대 30000)</source>
        <translation>Verzögerung (ms, höchstens 30000)</translation>
    </message>
    <message>
        <source>시간 (ms)</source>
        <translation>Zeit (ms)</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>이 이벤트는 해당 기능(타이틀 카운트다운·영상 통화·Zoom·리플레이)이 생기면 동작합니다.</source>
        <translation>Dieses Ereignis wirkt, sobald die zugehörige Funktion (Titel-Countdown, Videoanruf, Zoom, Replay) vorhanden ist.</translation>
    </message>
    <message>
        <source>1 = 주 출력. Mix 입력(2~16)은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>1 = Hauptausgang. Mix-Eingänge (2–16) sind in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoDelayForm</name>
    <message>
        <source>출처:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>해상도:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>저장 방식:</source>
        <translation>Speicherart:</translation>
    </message>
    <message>
        <source>JPEG 메모리 버퍼</source>
        <translation>JPEG-Speicherpuffer</translation>
    </message>
    <message>
        <source>초:</source>
        <translation>Sekunden:</translation>
    </message>
    <message>
        <source>%1프레임, %2초 @ %3 FPS (약 %4 MB)</source>
        <translation>%1 Bilder, %2 s @ %3 FPS (etwa %4 MB)</translation>
    </message>
    <message>
        <source>카메라 입력을 출처로 쓰기</source>
        <translation>Kameraeingang als Quelle verwenden</translation>
    </message>
    <message>
        <source>저장 코덱 대신 메모리 안 JPEG 프레임으로 지연을 만듭니다. 클립 저장은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>Erzeugt die Verzögerung mit JPEG-Bildern im Speicher statt mit einem Speicher-Codec. Das Speichern von Clips ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoTab</name>
    <message>
        <source>없음</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VirtualSetForm</name>
    <message>
        <source>가상 세트를 고르세요. 진행자(크로마 키 카메라)와 화면 입력은 추가한 뒤 입력 우클릭 &gt; 설정에서 정합니다.</source>
        <translation>Wählen Sie ein virtuelles Set. Moderator (Chroma-Key-Kamera) und Bildschirmeingänge legen Sie nach dem Hinzufügen im Rechtsklickmenü des Eingangs &gt; Einstellungen fest.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::WebBrowserForm</name>
    <message>
        <source>너비</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>브라우저 버전</source>
        <translation>Browserversion</translation>
    </message>
    <message>
        <source>GPU 가속 끄기</source>
        <translation>GPU-Beschleunigung ausschalten</translation>
    </message>
    <message>
        <source>웹 엔진은 항상 GPU 합성을 씁니다</source>
        <translation>Die Web-Engine verwendet immer GPU-Compositing</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>웹 주소에 암호를 넣을 수 없습니다: 암호가 제작 파일에 그대로 남습니다.</source>
        <translation>Eine Webadresse darf kein Passwort enthalten: Es bliebe unverändert in der Produktionsdatei stehen.</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>kelm::ui::YouTubeTermsPanel</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의합니다</source>
        <translation>Ich stimme den YouTube-Nutzungsbedingungen und der VASK-Datenschutzerklärung zu</translation>
    </message>
    <message>
        <source>동의는 이 컴퓨터에 한 번 기록되고, 방침이 바뀌면 다시 묻습니다. 동의하기 전에는 YouTube에 아무것도 요청하지 않습니다.</source>
        <translation>Die Zustimmung wird einmal auf diesem Computer gespeichert und bei einer Änderung der Richtlinie erneut erfragt. Vor der Zustimmung wird nichts von YouTube angefordert.</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관</source>
        <translation>YouTube-Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Google 개인정보처리방침</source>
        <translation>Google-Datenschutzerklärung</translation>
    </message>
    <message>
        <source>VASK 개인정보처리방침 (YouTube)</source>
        <translation>VASK-Datenschutzerklärung (YouTube)</translation>
    </message>
    <message>
        <source>VASK는 YouTube API 서비스를 씁니다. 쓰면 %1에 동의하는 것입니다. %2 · %3</source>
        <translation>VASK nutzt die YouTube-API-Dienste. Mit der Nutzung stimmen Sie den %1 zu. %2 · %3</translation>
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
<context>
    <name>kelm::ui::netui::NetworkWindow</name>
    <message>
        <source>네트워크 상태</source>
        <translation>Netzwerkstatus</translation>
    </message>
    <message>
        <source>가상·루프백 어댑터도 표시 (VPN·Hyper-V·가상 머신·블루투스 등)</source>
        <translation>Auch virtuelle und Loopback-Adapter anzeigen (VPN, Hyper-V, virtuelle Maschinen, Bluetooth usw.)</translation>
    </message>
    <message>
        <source>LAN 번호 다시 매기기</source>
        <translation>LAN-Nummern neu vergeben</translation>
    </message>
    <message>
        <source>상태 표시줄의 LAN 1~4 번호를 잊고, 지금 있는 유선 연결에 이름 순서대로 다시 매깁니다</source>
        <translation>Vergisst die Nummern LAN 1–4 der Statusleiste und nummeriert die vorhandenen kabelgebundenen Verbindungen nach Namen neu</translation>
    </message>
    <message>
        <source>지연은 재지 않습니다: 잴 곳이 설정되지 않았습니다 (통화 중계 서버 주소를 설정하면 그 서버에 TCP로 연결하는 데 걸린 시간을 잽니다).</source>
        <translation>Latenz wird nicht gemessen: kein Ziel eingestellt (mit einer Adresse des Anruf-Relaisservers wird die Dauer einer TCP-Verbindung dorthin gemessen).</translation>
    </message>
    <message>
        <source>지연: %1에 TCP로 연결하는 데 걸린 시간 — 각 연결의 주소에서, 5초마다, 이 창이 열려 있을 때만 잽니다 (연결만 하고 바로 닫음, 다른 데이터는 보내지 않음). 실패하면 &quot;인터넷 안 됨&quot;.</source>
        <translation>Latenz: die Dauer einer TCP-Verbindung zu %1 — von der Adresse jeder Verbindung, alle 5 Sekunden, nur solange dieses Fenster offen ist (nur verbinden und sofort schließen, keine weiteren Daten). Bei Fehler &quot;Kein Internet&quot;.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::positiontool::Tool</name>
    <message>
        <source>송출 화면에도 나오고 있어 PVW에서는 옮기지 않습니다. 송출에서 내린 뒤 옮기거나, 입력 설정 &gt; 위치에서 옮기세요.</source>
        <translation>Es ist auch auf Sendung und wird daher in PVW nicht verschoben. Nehmen Sie es zuerst von der Sendung oder verschieben Sie es unter Eingangseinstellungen &gt; Position.</translation>
    </message>
    <message>
        <source>위치 조정 켜짐: PVW 화면의 자막·레이어·입력을 끌어 옮깁니다. 송출 중인 것은 옮기지 않습니다. 누르거나 Esc로 끕니다.</source>
        <translation>Positionieren ein: Titel, Ebenen und Eingänge im PVW-Bild zum Verschieben ziehen. Was auf Sendung ist, wird nicht verschoben. Klicken oder Esc drücken zum Ausschalten.</translation>
    </message>
    <message>
        <source>위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 것은 잠김).</source>
        <translation>Positionieren: eingeschaltet lassen sich Titel, Ebenen und Eingänge im PVW-Bild per Ziehen verschieben (was auf Sendung ist, bleibt gesperrt).</translation>
    </message>
    <message>
        <source>송출 화면에 나가기 시작해 옮기기를 멈췄습니다.</source>
        <translation>Es ging auf Sendung, daher wurde das Verschieben beendet.</translation>
    </message>
    <message>
        <source>위치 조정</source>
        <translation>Positionieren</translation>
    </message>
    <message>
        <source>끌어서 옮기기 · Shift 한 방향 · %1 자석 끄기 · Esc 끄기</source>
        <translation>Ziehen zum Verschieben · Umschalt nur eine Richtung · %1 Einrasten aus · Esc aus</translation>
    </message>
    <message>
        <source>오버레이 %1 · %2</source>
        <translation>Overlay %1 · %2</translation>
    </message>
    <message>
        <source>레이어 %1 · %2</source>
        <translation>Ebene %1 · %2</translation>
    </message>
    <message>
        <source>%1 · 송출 중이라 옮길 수 없음</source>
        <translation>%1 · auf Sendung, nicht verschiebbar</translation>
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
        <translation>Port</translation>
    </message>
    <message>
        <source>지연 시간 (ms)</source>
        <translation>Latenz (ms)</translation>
    </message>
    <message>
        <source>디코더 지연 (ms)</source>
        <translation>Decoder-Verzögerung (ms)</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream-ID</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Schlüssellänge</translation>
    </message>
</context>
<context>
    <name>kelm::update::AboutUpdateBox</name>
    <message>
        <source>지금 버전:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>확인 전</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>최신 버전:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>지금 업데이트...</source>
        <translation>Jetzt aktualisieren...</translation>
    </message>
    <message>
        <source>시작할 때 업데이트 확인</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>끄면 선택 업데이트를 시작할 때 알리지 않습니다. 꼭 설치해야 하는 업데이트는 이 칸과 상관없이 시작할 때마다 확인합니다(인터넷이 없으면 확인하지 않고 그대로 시작).</source>
        <translation>Ausgeschaltet werden optionale Updates beim Start nicht gemeldet. Erforderliche Updates werden unabhängig davon bei jedem Start geprüft (ohne Internet startet VASK ohne Prüfung).</translation>
    </message>
    <message>
        <source>확인하는 중...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>에 연결할 수 없습니다 (%1)</source>
        <translation>: keine Verbindung möglich (%1)</translation>
    </message>
    <message>
        <source>업데이트 목록을 읽을 수 없습니다 (%1)</source>
        <translation>Die Update-Liste kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>최신 버전입니다.</source>
        <translation>Sie haben die neueste Version.</translation>
    </message>
    <message>
        <source>%1 (꼭 설치해야 함)</source>
        <translation>%1 (erforderlich)</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 아직 없습니다.</source>
        <translation>Für dieses Betriebssystem gibt es noch keine Datei.</translation>
    </message>
    <message>
        <source>새 버전이 있습니다.</source>
        <translation>Eine neue Version ist verfügbar.</translation>
    </message>
    <message>
        <source>%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.</source>
        <translation>Während %1 kann nicht installiert werden. Beenden Sie es und prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>설치한 VASK가 아니라서(개발 빌드) 자동으로 바꾸지 않습니다. </source>
        <translation>Dieses VASK wurde nicht installiert (Entwicklungs-Build) und wird daher nicht automatisch ersetzt. </translation>
    </message>
    <message>
        <source>에서 내려받으세요.</source>
        <translation>: Laden Sie es dort herunter.</translation>
    </message>
</context>
<context>
    <name>kelm::update::UpdateDialog</name>
    <message>
        <source>VASK 업데이트</source>
        <translation>VASK-Update</translation>
    </message>
    <message>
        <source>VASK %1이(가) 나왔습니다</source>
        <translation>VASK %1 ist verfügbar</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 꼭 설치해야 하는 업데이트</source>
        <translation>Aktuelle Version %1 · erforderliches Update</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 선택 업데이트</source>
        <translation>Aktuelle Version %1 · optionales Update</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>Neuerungen</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>de</translation>
    </message>
    <message>
        <source>(안내 없음)</source>
        <translation>(keine Hinweise)</translation>
    </message>
    <message>
        <source>이 업데이트를 설치해야 VASK를 쓸 수 있습니다. [지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치하세요.</source>
        <translation>VASK lässt sich erst nach der Installation dieses Updates verwenden. [Jetzt aktualisieren] lädt es herunter und prüft es, schließt dann VASK und öffnet den Ordner mit dem Installationsprogramm. Installieren Sie mit dieser Datei.</translation>
    </message>
    <message>
        <source>[지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. [나중에]를 누르면 지금 버전으로 시작합니다.</source>
        <translation>[Jetzt aktualisieren] lädt das Update herunter und prüft es, schließt dann VASK und öffnet den Ordner mit dem Installationsprogramm. [Später] startet die aktuelle Version.</translation>
    </message>
    <message>
        <source>내려받아 확인한 다음 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치한 뒤 새 버전을 여세요.</source>
        <translation>Lädt das Update herunter und prüft es, schließt dann VASK und öffnet den Ordner mit dem Installationsprogramm. Installieren Sie mit dieser Datei und öffnen Sie dann die neue Version.</translation>
    </message>
    <message>
        <source>다음에 시작할 때는 이 업데이트를 꼭 설치해야 합니다.</source>
        <translation>Beim nächsten Start muss dieses Update installiert werden.</translation>
    </message>
    <message>
        <source>모든 사용자용으로 설치되어 있어 설치할 때 관리자 권한을 묻습니다.</source>
        <translation>VASK ist für alle Benutzer installiert; die Installation fragt daher nach Administratorrechten.</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>지금 업데이트</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>내려받는 중...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <source>취소하고 종료</source>
        <translation>Abbrechen und beenden</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>내려받은 파일을 확인했습니다(크기·SHA-256). 설치를 준비하는 중...</source>
        <translation>Die heruntergeladene Datei wurde geprüft (Größe, SHA-256). Installation wird vorbereitet...</translation>
    </message>
    <message>
        <source>준비가 끝났습니다. [닫고 설치]를 누르면 VASK를 닫고 확인한 설치 파일이 든 폴더를 엽니다. VASK가 그 파일을 직접 실행하지는 않습니다.</source>
        <translation>Fertig. [Schließen und installieren] schließt VASK und öffnet den Ordner mit dem geprüften Installationsprogramm. VASK führt diese Datei nicht selbst aus.</translation>
    </message>
    <message>
        <source>닫고 설치</source>
        <translation>Schließen und installieren</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 목록에 없습니다.</source>
        <translation>Die Liste enthält keine Datei für dieses Betriebssystem.</translation>
    </message>
    <message>
        <source>허용되지 않은 주소입니다. </source>
        <translation>Diese Adresse ist nicht erlaubt. </translation>
    </message>
    <message>
        <source>의 https 주소만 받습니다.</source>
        <translation>: nur dessen https-Adressen werden angenommen.</translation>
    </message>
    <message>
        <source>내려받은 파일의 크기가 맞지 않습니다. 파일을 지웠습니다.</source>
        <translation>Die heruntergeladene Datei hat die falsche Größe. Sie wurde gelöscht.</translation>
    </message>
    <message>
        <source>내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다.</source>
        <translation>Die heruntergeladene Datei ist beschädigt (SHA-256 stimmt nicht). Sie wurde gelöscht.</translation>
    </message>
    <message>
        <source>임시 폴더에 쓸 수 없습니다.</source>
        <translation>In den temporären Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</source>
        <translation>Der Download ist fehlgeschlagen. Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>설치를 준비하지 못했습니다.</source>
        <translation>Die Installation konnte nicht vorbereitet werden.</translation>
    </message>
</context>
<context>
    <name>kelm::vision::AiCameraManager</name>
    <message>
        <source>입력 %1: AI 일시정지 (%2)</source>
        <translation>Eingang %1: KI pausiert (%2)</translation>
    </message>
    <message>
        <source>입력 %1: AI 카메라 다시 시작</source>
        <translation>Eingang %1: KI-Kamera neu gestartet</translation>
    </message>
</context>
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
    <message>
        <source>GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1</source>
        <translation>GPU-Renderer kann nicht gestartet werden; auf den CPU-Renderer umgeschaltet: %1</translation>
    </message>
    <message>
        <source>API 포트 %1을 열 수 없습니다: %2</source>
        <translation>API-Port %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>Activators</name>
    <message>
        <source>파일을 쓸 수 없습니다.</source>
        <translation>The file cannot be written.</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>The file cannot be read: %1</translation>
    </message>
    <message>
        <source>이 파일에는 액티베이터가 없습니다: %1</source>
        <translation>This file holds no activators: %1</translation>
    </message>
    <message>
        <source>액티베이터 파일이 아닙니다: %1</source>
        <translation>Not an activator file: %1</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>볼륨 낮음</source>
        <translation>Low volume</translation>
    </message>
    <message>
        <source>페이드 투 블랙</source>
        <translation>Fade to black</translation>
    </message>
    <message>
        <source>녹화 안 함</source>
        <translation>Not recording</translation>
    </message>
</context>
<context>
    <name>BuiltinTitles</name>
    <message>
        <source>로어서드 1 - 파랑</source>
        <translation>Lower third 1 - blue</translation>
    </message>
    <message>
        <source>홍길동</source>
        <translation>Jane Doe</translation>
    </message>
    <message>
        <source>VASK 방송 제작</source>
        <translation>VASK Productions</translation>
    </message>
    <message>
        <source>로어서드 1 - 빨강</source>
        <translation>Lower third 1 - red</translation>
    </message>
    <message>
        <source>로어서드 2 - 이미지</source>
        <translation>Lower third 2 - image</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>헤드라인 띠</source>
        <translation>Headline strip</translation>
    </message>
    <message>
        <source>오늘의 주요 소식을 전해 드립니다</source>
        <translation>Here are today&apos;s top stories</translation>
    </message>
    <message>
        <source>전체 화면 타이틀</source>
        <translation>Full-screen title</translation>
    </message>
    <message>
        <source>부제목을 입력하세요</source>
        <translation>Type the subtitle</translation>
    </message>
    <message>
        <source>가운데 텍스트</source>
        <translation>Centred text</translation>
    </message>
    <message>
        <source>모서리 배지</source>
        <translation>Corner badge</translation>
    </message>
    <message>
        <source>티커 - 파랑</source>
        <translation>Ticker - blue</translation>
    </message>
    <message>
        <source>속보</source>
        <translation>Breaking</translation>
    </message>
    <message>
        <source>VASK 뉴스 티커 · 여기에 소식을 입력하세요 · 자막은 오른쪽에서 왼쪽으로 흐릅니다</source>
        <translation>VASK news ticker · Type your news here · The text scrolls from right to left</translation>
    </message>
    <message>
        <source>티커 - 빨강</source>
        <translation>Ticker - red</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>시작까지</source>
        <translation>Starting in</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>원정</source>
        <translation>Away</translation>
    </message>
    <message>
        <source>소셜 댓글</source>
        <translation>Social comment</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>좋은 방송 감사합니다!</source>
        <translation>Thanks for a great show!</translation>
    </message>
    <message>
        <source>세로 로어서드</source>
        <translation>Vertical lower third</translation>
    </message>
    <message>
        <source>스윕 스팅어</source>
        <translation>Sweep stinger</translation>
    </message>
    <message>
        <source>분할 스팅어</source>
        <translation>Split stinger</translation>
    </message>
    <message>
        <source>이름 자막 - 파랑</source>
        <translation>Name caption - blue</translation>
    </message>
    <message>
        <source>앵커</source>
        <translation>Anchor</translation>
    </message>
    <message>
        <source>이름 자막 - 빨강</source>
        <translation>Name caption - red</translation>
    </message>
    <message>
        <source>이름 자막 - 청록</source>
        <translation>Name caption - teal</translation>
    </message>
    <message>
        <source>이름·소속 자막</source>
        <translation>Name and affiliation caption</translation>
    </message>
    <message>
        <source>VASK 방송국</source>
        <translation>VASK Broadcasting</translation>
    </message>
    <message>
        <source>사진 이름 자막</source>
        <translation>Name caption with photo</translation>
    </message>
    <message>
        <source>이름 자막 - 오른쪽</source>
        <translation>Name caption - right</translation>
    </message>
    <message>
        <source>심플 이름 자막</source>
        <translation>Simple name caption</translation>
    </message>
    <message>
        <source>VASK 방송국 기자</source>
        <translation>Reporter, VASK Broadcasting</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 오른쪽</source>
        <translation>Simple name caption - right</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 두 줄 직함</source>
        <translation>Simple name caption - two-line role</translation>
    </message>
    <message>
        <source>VASK 방송국
보도국 기자</source>
        <translation>VASK Broadcasting
News reporter</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Quote caption</translation>
    </message>
    <message>
        <source>여기에 발언 내용을 입력하세요</source>
        <translation>Type the quote here</translation>
    </message>
    <message>
        <source>홍길동 / VASK 방송국</source>
        <translation>Jane Doe / VASK Broadcasting</translation>
    </message>
    <message>
        <source>뉴스 헤드라인 자막</source>
        <translation>News headline caption</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>News</translation>
    </message>
    <message>
        <source>헤드라인을 입력하세요</source>
        <translation>Type the headline</translation>
    </message>
    <message>
        <source>속보 띠</source>
        <translation>Breaking news strip</translation>
    </message>
    <message>
        <source>속보 내용을 입력하세요</source>
        <translation>Type the breaking news</translation>
    </message>
    <message>
        <source>장소·날짜 태그</source>
        <translation>Place and date tag</translation>
    </message>
    <message>
        <source>서울 여의도</source>
        <translation>Yeouido, Seoul</translation>
    </message>
    <message>
        <source>기자 이름</source>
        <translation>Reporter name</translation>
    </message>
    <message>
        <source>홍길동 기자</source>
        <translation>Jane Doe, reporter</translation>
    </message>
    <message>
        <source>인터뷰 자막</source>
        <translation>Interview caption</translation>
    </message>
    <message>
        <source>홍길동 / 시민</source>
        <translation>Jane Doe / Citizen</translation>
    </message>
    <message>
        <source>인터뷰 내용을 입력하세요</source>
        <translation>Type the interview text</translation>
    </message>
    <message>
        <source>자료화면 표시</source>
        <translation>Archive footage label</translation>
    </message>
    <message>
        <source>자료화면</source>
        <translation>Archive footage</translation>
    </message>
    <message>
        <source>화면 제공·출처 표시</source>
        <translation>Footage credit</translation>
    </message>
    <message>
        <source>화면 제공: VASK</source>
        <translation>Footage: VASK</translation>
    </message>
    <message>
        <source>말풍선 - 왼쪽</source>
        <translation>Speech bubble - left</translation>
    </message>
    <message>
        <source>말풍선 내용</source>
        <translation>Speech bubble text</translation>
    </message>
    <message>
        <source>말풍선 - 오른쪽</source>
        <translation>Speech bubble - right</translation>
    </message>
    <message>
        <source>속마음 자막</source>
        <translation>Inner thought caption</translation>
    </message>
    <message>
        <source>강조 자막 - 노랑</source>
        <translation>Emphasis caption - yellow</translation>
    </message>
    <message>
        <source>강조 자막!</source>
        <translation>Emphasis!</translation>
    </message>
    <message>
        <source>강조 자막 - 분홍</source>
        <translation>Emphasis caption - pink</translation>
    </message>
    <message>
        <source>강조 자막 - 파랑</source>
        <translation>Emphasis caption - blue</translation>
    </message>
    <message>
        <source>토크 주제 카드</source>
        <translation>Talk topic card</translation>
    </message>
    <message>
        <source>오늘의 주제</source>
        <translation>Today&apos;s topic</translation>
    </message>
    <message>
        <source>주제를 입력하세요</source>
        <translation>Type the topic</translation>
    </message>
    <message>
        <source>게스트 소개 카드</source>
        <translation>Guest card</translation>
    </message>
    <message>
        <source>게스트 소개를 입력하세요</source>
        <translation>Type the guest&apos;s introduction</translation>
    </message>
    <message>
        <source>출연자 이름표</source>
        <translation>Cast name tag</translation>
    </message>
    <message>
        <source>대결 카드</source>
        <translation>Versus card</translation>
    </message>
    <message>
        <source>왼쪽 팀</source>
        <translation>Left team</translation>
    </message>
    <message>
        <source>오른쪽 팀</source>
        <translation>Right team</translation>
    </message>
    <message>
        <source>행사 타이틀</source>
        <translation>Event title</translation>
    </message>
    <message>
        <source>행사 이름</source>
        <translation>Event name</translation>
    </message>
    <message>
        <source>2026. 1. 1. · 서울</source>
        <translation>Jan 1, 2026 · Seoul</translation>
    </message>
    <message>
        <source>세션 타이틀</source>
        <translation>Session title</translation>
    </message>
    <message>
        <source>세션 1</source>
        <translation>Session 1</translation>
    </message>
    <message>
        <source>세션 제목을 입력하세요</source>
        <translation>Type the session title</translation>
    </message>
    <message>
        <source>발표자 이름</source>
        <translation>Speaker name</translation>
    </message>
    <message>
        <source>연사 소개</source>
        <translation>Speaker introduction</translation>
    </message>
    <message>
        <source>VASK 대표</source>
        <translation>CEO, VASK</translation>
    </message>
    <message>
        <source>행사 일정표</source>
        <translation>Event agenda</translation>
    </message>
    <message>
        <source>오늘의 일정</source>
        <translation>Today&apos;s schedule</translation>
    </message>
    <message>
        <source>10:00 개회
10:30 기조 연설
12:00 점심
13:30 세션 1
15:00 세션 2
17:00 폐회</source>
        <translation>10:00 Opening
10:30 Keynote
12:00 Lunch
13:30 Session 1
15:00 Session 2
17:00 Closing</translation>
    </message>
    <message>
        <source>Q&amp;A 질문</source>
        <translation>Q&amp;A question</translation>
    </message>
    <message>
        <source>질문 내용을 입력하세요</source>
        <translation>Type the question</translation>
    </message>
    <message>
        <source>질문자</source>
        <translation>Asked by</translation>
    </message>
    <message>
        <source>수상자 카드</source>
        <translation>Award winner card</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Grand prize</translation>
    </message>
    <message>
        <source>행사 카운트다운</source>
        <translation>Event countdown</translation>
    </message>
    <message>
        <source>행사 시작까지</source>
        <translation>The event starts in</translation>
    </message>
    <message>
        <source>설교 제목</source>
        <translation>Sermon title</translation>
    </message>
    <message>
        <source>본문 말씀 · 설교자</source>
        <translation>Scripture · Preacher</translation>
    </message>
    <message>
        <source>성경 구절 - 하단</source>
        <translation>Bible verse - lower</translation>
    </message>
    <message>
        <source>태초에 하나님이 천지를 창조하시니라</source>
        <translation>In the beginning God created the heaven and the earth.</translation>
    </message>
    <message>
        <source>창세기 1:1</source>
        <translation>Genesis 1:1</translation>
    </message>
    <message>
        <source>성경 구절 - 전체 화면</source>
        <translation>Bible verse - full screen</translation>
    </message>
    <message>
        <source>찬양 가사 - 하단</source>
        <translation>Worship lyrics - lower</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄</source>
        <translation>Type the worship lyrics
Second line</translation>
    </message>
    <message>
        <source>찬양 가사 - 전체 화면</source>
        <translation>Worship lyrics - full screen</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄
세 번째 줄</source>
        <translation>Type the worship lyrics
Second line
Third line</translation>
    </message>
    <message>
        <source>스코어 버그 - 기본</source>
        <translation>Score bug - basic</translation>
    </message>
    <message>
        <source>스코어 버그 - 사선</source>
        <translation>Score bug - slanted</translation>
    </message>
    <message>
        <source>야구 스코어 버그</source>
        <translation>Baseball score bug</translation>
    </message>
    <message>
        <source>1회초</source>
        <translation>Top 1st</translation>
    </message>
    <message>
        <source>0 아웃</source>
        <translation>0 out</translation>
    </message>
    <message>
        <source>선수 소개 카드</source>
        <translation>Player card</translation>
    </message>
    <message>
        <source>선수 사진</source>
        <translation>Player photo</translation>
    </message>
    <message>
        <source>공격수 · VASK FC</source>
        <translation>Forward · VASK FC</translation>
    </message>
    <message>
        <source>선수 교체</source>
        <translation>Substitution</translation>
    </message>
    <message>
        <source>들어오는 선수</source>
        <translation>Player in</translation>
    </message>
    <message>
        <source>나가는 선수</source>
        <translation>Player out</translation>
    </message>
    <message>
        <source>경기 시간 버그</source>
        <translation>Match clock bug</translation>
    </message>
    <message>
        <source>상품 정보</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>상품 사진</source>
        <translation>Product photo</translation>
    </message>
    <message>
        <source>상품 이름</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>39,000원</source>
        <translation>$39.00</translation>
    </message>
    <message>
        <source>19,900원</source>
        <translation>$19.90</translation>
    </message>
    <message>
        <source>지금 구매하기</source>
        <translation>Buy now</translation>
    </message>
    <message>
        <source>타임 특가</source>
        <translation>Time-limited deal</translation>
    </message>
    <message>
        <source>구독·좋아요 안내</source>
        <translation>Subscribe and like reminder</translation>
    </message>
    <message>
        <source>구독과 좋아요!</source>
        <translation>Subscribe and like!</translation>
    </message>
    <message>
        <source>채팅 하이라이트</source>
        <translation>Chat highlight</translation>
    </message>
    <message>
        <source>채팅 내용을 입력하세요</source>
        <translation>Type the chat message</translation>
    </message>
    <message>
        <source>곧 시작합니다</source>
        <translation>Starting soon</translation>
    </message>
    <message>
        <source>잠시만 기다려 주세요</source>
        <translation>Please stand by</translation>
    </message>
    <message>
        <source>잠시 후 돌아옵니다</source>
        <translation>Be right back</translation>
    </message>
    <message>
        <source>곧 다시 시작합니다</source>
        <translation>We will be back shortly</translation>
    </message>
    <message>
        <source>방송 종료</source>
        <translation>End of broadcast</translation>
    </message>
    <message>
        <source>시청해 주셔서 감사합니다</source>
        <translation>Thank you for watching</translation>
    </message>
    <message>
        <source>다음 방송에서 만나요</source>
        <translation>See you next time</translation>
    </message>
    <message>
        <source>곡 정보</source>
        <translation>Song information</translation>
    </message>
    <message>
        <source>곡 제목</source>
        <translation>Song title</translation>
    </message>
    <message>
        <source>아티스트</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>곡 정보 - 작사·작곡</source>
        <translation>Song information - lyrics and music</translation>
    </message>
    <message>
        <source>작사 홍길동 · 작곡 홍길동</source>
        <translation>Lyrics Jane Doe · Music Jane Doe</translation>
    </message>
    <message>
        <source>지금 나오는 곡</source>
        <translation>Now playing</translation>
    </message>
    <message>
        <source>곡 제목 - 아티스트</source>
        <translation>Song title - Artist</translation>
    </message>
    <message>
        <source>디지털 시계</source>
        <translation>Digital clock</translation>
    </message>
    <message>
        <source>날짜와 시계</source>
        <translation>Date and clock</translation>
    </message>
    <message>
        <source>{0:yyyy년 M월 d일 dddd}</source>
        <translation>{0:dddd, MMMM d, yyyy}</translation>
    </message>
    <message>
        <source>로고 버그</source>
        <translation>Logo bug</translation>
    </message>
    <message>
        <source>로고</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>SNS 계정</source>
        <translation>Social media account</translation>
    </message>
    <message>
        <source>QR·주소 태그</source>
        <translation>QR and address tag</translation>
    </message>
    <message>
        <source>세로 이름 자막</source>
        <translation>Vertical name caption</translation>
    </message>
    <message>
        <source>세로 발언 자막</source>
        <translation>Vertical quote caption</translation>
    </message>
</context>
<context>
    <name>CallHost</name>
    <message>
        <source>게스트를 기다리는 중</source>
        <translation>Waiting for a guest</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>상대에게 연결하는 중</source>
        <translation>Connecting to the other side</translation>
    </message>
    <message>
        <source>링크(QR 코드)로 연결하기를 기다리는 중</source>
        <translation>Waiting for a connection through the link (QR code)</translation>
    </message>
    <message>
        <source>연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)</source>
        <translation>Could not connect (a firewall may be blocking UDP)</translation>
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
        <translation>Speech bubble</translation>
    </message>
    <message>
        <source>카드</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>새 멤버</source>
        <translation>New member</translation>
    </message>
    <message>
        <source>멤버 %1개월</source>
        <translation>Member for %1 months</translation>
    </message>
    <message>
        <source>멤버십 선물 %1개</source>
        <translation>%1 gifted memberships</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Viewer</translation>
    </message>
    <message>
        <source>오늘 방송 잘 보고 있어요!</source>
        <translation>Enjoying today&apos;s stream!</translation>
    </message>
</context>
<context>
    <name>ControlHub</name>
    <message>
        <source>게임 컨트롤러를 쓸 수 없습니다: %1</source>
        <translation>Game controllers cannot be used: %1</translation>
    </message>
    <message>
        <source>MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (%1).</source>
        <translation>MIDI devices cannot be used: the ALSA sequencer could not be opened (%1).</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Steam 오버레이</source>
        <translation>Steam overlay</translation>
    </message>
    <message>
        <source>Steam을 종료하거나 오버레이를 끄세요</source>
        <translation>Quit Steam or turn off its overlay</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>방송 중에는 Steam을 종료하세요</source>
        <translation>Quit Steam while on air</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>페이드</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>와이프</source>
        <translation>Wipe</translation>
    </message>
    <message>
        <source>슬라이드</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>플라이</source>
        <translation>Fly</translation>
    </message>
    <message>
        <source>크로스 줌</source>
        <translation>Cross zoom</translation>
    </message>
    <message>
        <source>플라이 회전</source>
        <translation>Fly rotate</translation>
    </message>
    <message>
        <source>큐브</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>큐브 줌</source>
        <translation>Cube zoom</translation>
    </message>
    <message>
        <source>세로 와이프</source>
        <translation>Vertical wipe</translation>
    </message>
    <message>
        <source>세로 슬라이드</source>
        <translation>Vertical slide</translation>
    </message>
    <message>
        <source>머지</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>와이프 (역방향)</source>
        <translation>Wipe (reverse)</translation>
    </message>
    <message>
        <source>슬라이드 (역방향)</source>
        <translation>Slide (reverse)</translation>
    </message>
    <message>
        <source>세로 와이프 (역방향)</source>
        <translation>Vertical wipe (reverse)</translation>
    </message>
    <message>
        <source>세로 슬라이드 (역방향)</source>
        <translation>Vertical slide (reverse)</translation>
    </message>
    <message>
        <source>반도어</source>
        <translation>Barn door</translation>
    </message>
    <message>
        <source>롤러 도어</source>
        <translation>Roller door</translation>
    </message>
    <message>
        <source>알파 페이드</source>
        <translation>Alpha fade</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Cut</translation>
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
        <translation>Virtual output device (shared memory)</translation>
    </message>
</context>
<context>
    <name>FileMenuButton</name>
    <message>
        <source>프리셋: 새로 만들기, 열기, 저장</source>
        <translation>Presets: new, open, save</translation>
    </message>
    <message>
        <source>VASK 메뉴</source>
        <translation>VASK menu</translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>이 효과로 전환</source>
        <translation>Transition with this effect</translation>
    </message>
    <message>
        <source>액티베이터 장치의 표시등을 지금 상태로 다시 보낸다</source>
        <translation>Resend the current state to the activator device&apos;s lights</translation>
    </message>
    <message>
        <source>영상 통화 관리 창을 보이거나 숨긴다</source>
        <translation>Show or hide the video call manager</translation>
    </message>
    <message>
        <source>이 키에 묶인 단축키를 실행한다</source>
        <translation>Run the shortcut bound to this key</translation>
    </message>
    <message>
        <source>단축키의 키 (예: Ctrl+F1)</source>
        <translation>Shortcut key (e.g. Ctrl+F1)</translation>
    </message>
    <message>
        <source>활성 창에 키 입력을 보낸다</source>
        <translation>Send a key press to the active window</translation>
    </message>
    <message>
        <source>보낼 키</source>
        <translation>Key to send</translation>
    </message>
    <message>
        <source>동적 값 1을 정한다</source>
        <translation>Set dynamic value 1</translation>
    </message>
    <message>
        <source>새 값</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>동적 값 2을 정한다</source>
        <translation>Set dynamic value 2</translation>
    </message>
    <message>
        <source>동적 값 3을 정한다</source>
        <translation>Set dynamic value 3</translation>
    </message>
    <message>
        <source>동적 값 4을 정한다</source>
        <translation>Set dynamic value 4</translation>
    </message>
    <message>
        <source>제작 시계 1의 안내 글을 정한다</source>
        <translation>Set production clock 1 caption</translation>
    </message>
    <message>
        <source>보일 글</source>
        <translation>Text to show</translation>
    </message>
    <message>
        <source>제작 시계 1의 종류를 정한다</source>
        <translation>Set production clock 1 type</translation>
    </message>
    <message>
        <source>시계 종류 이름</source>
        <translation>Clock type name</translation>
    </message>
    <message>
        <source>제작 시계 2의 안내 글을 정한다</source>
        <translation>Set production clock 2 caption</translation>
    </message>
    <message>
        <source>제작 시계 2의 종류를 정한다</source>
        <translation>Set production clock 2 type</translation>
    </message>
    <message>
        <source>마지막으로 지운 입력을 되살린다</source>
        <translation>Restore the last deleted input</translation>
    </message>
    <message>
        <source>입력의 소리를 켜거나 끈다</source>
        <translation>Toggle input mute</translation>
    </message>
    <message>
        <source>대상 입력: 번호, 이름 또는 키 (생략하면 미리보기)</source>
        <translation>Target input: number, name or key (preview if omitted)</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켜거나 끈다</source>
        <translation>Toggle input audio auto-on</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 끈다</source>
        <translation>Turn off input audio auto-on</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켠다</source>
        <translation>Turn on input audio auto-on</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보내거나 빼낸다</source>
        <translation>Toggle sending the input to an audio bus</translation>
    </message>
    <message>
        <source>버스: M(마스터) 또는 A-G</source>
        <translation>Bus: M (master) or A-G</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 빼낸다</source>
        <translation>Remove the input from an audio bus</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보낸다</source>
        <translation>Send the input to an audio bus</translation>
    </message>
    <message>
        <source>입력의 채널 매트릭스에 저장된 구성을 적용한다</source>
        <translation>Apply a saved channel matrix setup to the input</translation>
    </message>
    <message>
        <source>채널 매트릭스 구성 이름</source>
        <translation>Channel matrix setup name</translation>
    </message>
    <message>
        <source>오디오 믹서 창을 보이거나 숨긴다</source>
        <translation>Show or hide the audio mixer</translation>
    </message>
    <message>
        <source>입력의 소리를 끈다</source>
        <translation>Mute the input</translation>
    </message>
    <message>
        <source>입력의 소리를 켠다</source>
        <translation>Unmute the input</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 끈다</source>
        <translation>Turn off an input audio plugin</translation>
    </message>
    <message>
        <source>플러그인 번호 (1부터)</source>
        <translation>Plugin number (from 1)</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켠다</source>
        <translation>Turn on an input audio plugin</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Toggle an input audio plugin</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인 창을 연다</source>
        <translation>Open an input audio plugin window</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켜거나 끈다</source>
        <translation>Toggle bus A mute</translation>
    </message>
    <message>
        <source>버스 A의 소리를 끈다</source>
        <translation>Mute bus A</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켠다</source>
        <translation>Unmute bus A</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 끈다</source>
        <translation>Turn off bus A audio plugin</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켠다</source>
        <translation>Turn on bus A audio plugin</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Toggle bus A audio plugin</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인 창을 연다</source>
        <translation>Open bus A audio plugin window</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켜거나 끈다</source>
        <translation>Toggle bus B mute</translation>
    </message>
    <message>
        <source>버스 B의 소리를 끈다</source>
        <translation>Mute bus B</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켠다</source>
        <translation>Unmute bus B</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 끈다</source>
        <translation>Turn off bus B audio plugin</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켠다</source>
        <translation>Turn on bus B audio plugin</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Toggle bus B audio plugin</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인 창을 연다</source>
        <translation>Open bus B audio plugin window</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켜거나 끈다</source>
        <translation>Toggle mute of the given bus</translation>
    </message>
    <message>
        <source>버스: A-G</source>
        <translation>Bus: A-G</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 끈다</source>
        <translation>Mute the given bus</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켠다</source>
        <translation>Unmute the given bus</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 끈다</source>
        <translation>Turn off an audio plugin of the given bus</translation>
    </message>
    <message>
        <source>버스와 플러그인 번호를 쉼표로: A,1</source>
        <translation>Bus and plugin number, comma-separated: A,1</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켠다</source>
        <translation>Turn on an audio plugin of the given bus</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켜거나 끈다</source>
        <translation>Toggle an audio plugin of the given bus</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인 창을 연다</source>
        <translation>Open an audio plugin window of the given bus</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켜거나 끈다</source>
        <translation>Toggle sending the bus to master</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 끈다</source>
        <translation>Stop sending the bus to master</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켠다</source>
        <translation>Send the bus to master</translation>
    </message>
    <message>
        <source>버스 솔로를 켜거나 끈다</source>
        <translation>Toggle bus solo</translation>
    </message>
    <message>
        <source>버스 솔로를 끈다</source>
        <translation>Turn off bus solo</translation>
    </message>
    <message>
        <source>버스 솔로를 켠다</source>
        <translation>Turn on bus solo</translation>
    </message>
    <message>
        <source>마스터 소리를 켜거나 끈다</source>
        <translation>Toggle master mute</translation>
    </message>
    <message>
        <source>마스터 소리를 끈다</source>
        <translation>Mute master</translation>
    </message>
    <message>
        <source>마스터 소리를 켠다</source>
        <translation>Unmute master</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 끈다</source>
        <translation>Turn off a master audio plugin</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켠다</source>
        <translation>Turn on a master audio plugin</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켜거나 끈다</source>
        <translation>Toggle a master audio plugin</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인 창을 연다</source>
        <translation>Open a master audio plugin window</translation>
    </message>
    <message>
        <source>입력 소리의 좌우 균형을 정한다</source>
        <translation>Set the input&apos;s audio balance</translation>
    </message>
    <message>
        <source>-1(왼쪽)에서 1(오른쪽)</source>
        <translation>-1 (left) to 1 (right)</translation>
    </message>
    <message>
        <source>버스 A의 이득을 정한다</source>
        <translation>Set bus A gain</translation>
    </message>
    <message>
        <source>이득 0-24 dB</source>
        <translation>Gain 0-24 dB</translation>
    </message>
    <message>
        <source>버스 A의 음량을 정한다</source>
        <translation>Set bus A volume</translation>
    </message>
    <message>
        <source>음량 0-100</source>
        <translation>Volume 0-100</translation>
    </message>
    <message>
        <source>버스 A의 음량을 천천히 바꾼다</source>
        <translation>Fade bus A volume</translation>
    </message>
    <message>
        <source>목표 음량과 시간(밀리초)을 쉼표로: 50,2000</source>
        <translation>Target volume and time (ms), comma-separated: 50,2000</translation>
    </message>
    <message>
        <source>버스 B의 이득을 정한다</source>
        <translation>Set bus B gain</translation>
    </message>
    <message>
        <source>버스 B의 음량을 정한다</source>
        <translation>Set bus B volume</translation>
    </message>
    <message>
        <source>버스 B의 음량을 천천히 바꾼다</source>
        <translation>Fade bus B volume</translation>
    </message>
    <message>
        <source>버스 C의 이득을 정한다</source>
        <translation>Set bus C gain</translation>
    </message>
    <message>
        <source>버스 C의 음량을 정한다</source>
        <translation>Set bus C volume</translation>
    </message>
    <message>
        <source>버스 C의 음량을 천천히 바꾼다</source>
        <translation>Fade bus C volume</translation>
    </message>
    <message>
        <source>버스 D의 이득을 정한다</source>
        <translation>Set bus D gain</translation>
    </message>
    <message>
        <source>버스 D의 음량을 정한다</source>
        <translation>Set bus D volume</translation>
    </message>
    <message>
        <source>버스 D의 음량을 천천히 바꾼다</source>
        <translation>Fade bus D volume</translation>
    </message>
    <message>
        <source>버스 E의 이득을 정한다</source>
        <translation>Set bus E gain</translation>
    </message>
    <message>
        <source>버스 E의 음량을 정한다</source>
        <translation>Set bus E volume</translation>
    </message>
    <message>
        <source>버스 E의 음량을 천천히 바꾼다</source>
        <translation>Fade bus E volume</translation>
    </message>
    <message>
        <source>버스 F의 이득을 정한다</source>
        <translation>Set bus F gain</translation>
    </message>
    <message>
        <source>버스 F의 음량을 정한다</source>
        <translation>Set bus F volume</translation>
    </message>
    <message>
        <source>버스 F의 음량을 천천히 바꾼다</source>
        <translation>Fade bus F volume</translation>
    </message>
    <message>
        <source>버스 G의 이득을 정한다</source>
        <translation>Set bus G gain</translation>
    </message>
    <message>
        <source>버스 G의 음량을 정한다</source>
        <translation>Set bus G volume</translation>
    </message>
    <message>
        <source>버스 G의 음량을 천천히 바꾼다</source>
        <translation>Fade bus G volume</translation>
    </message>
    <message>
        <source>입력의 이득을 정한다</source>
        <translation>Set the input&apos;s gain</translation>
    </message>
    <message>
        <source>입력의 1번 채널 이득을 정한다</source>
        <translation>Set input channel 1 gain</translation>
    </message>
    <message>
        <source>입력의 2번 채널 이득을 정한다</source>
        <translation>Set input channel 2 gain</translation>
    </message>
    <message>
        <source>헤드폰 음량을 정한다</source>
        <translation>Set the headphone volume</translation>
    </message>
    <message>
        <source>마스터 이득을 정한다</source>
        <translation>Set the master gain</translation>
    </message>
    <message>
        <source>마스터 음량을 정한다</source>
        <translation>Set the master volume</translation>
    </message>
    <message>
        <source>마스터 음량을 천천히 바꾼다</source>
        <translation>Fade the master volume</translation>
    </message>
    <message>
        <source>입력의 음량을 정한다</source>
        <translation>Set the input&apos;s volume</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 음량을 정한다</source>
        <translation>Set a bus volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스와 음량을 쉼표로: A,80</source>
        <translation>Bus and volume, comma-separated: A,80</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 A 음량을 정한다</source>
        <translation>Set bus A volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 B 음량을 정한다</source>
        <translation>Set bus B volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 C 음량을 정한다</source>
        <translation>Set bus C volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 D 음량을 정한다</source>
        <translation>Set bus D volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 E 음량을 정한다</source>
        <translation>Set bus E volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 F 음량을 정한다</source>
        <translation>Set bus F volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 G 음량을 정한다</source>
        <translation>Set bus G volume in the bus mixer</translation>
    </message>
    <message>
        <source>버스 믹서에서 마스터 음량을 정한다</source>
        <translation>Set the master volume in the bus mixer</translation>
    </message>
    <message>
        <source>입력의 1번 채널 음량을 정한다</source>
        <translation>Set input channel 1 volume</translation>
    </message>
    <message>
        <source>입력의 2번 채널 음량을 정한다</source>
        <translation>Set input channel 2 volume</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력 채널 음량을 정한다</source>
        <translation>Set an input channel volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 번호와 음량을 쉼표로: 1,80</source>
        <translation>Channel number and volume, comma-separated: 1,80</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 1번 채널 음량을 정한다</source>
        <translation>Set input channel 1 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 10번 채널 음량을 정한다</source>
        <translation>Set input channel 10 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 11번 채널 음량을 정한다</source>
        <translation>Set input channel 11 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 12번 채널 음량을 정한다</source>
        <translation>Set input channel 12 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 13번 채널 음량을 정한다</source>
        <translation>Set input channel 13 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 14번 채널 음량을 정한다</source>
        <translation>Set input channel 14 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 15번 채널 음량을 정한다</source>
        <translation>Set input channel 15 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 16번 채널 음량을 정한다</source>
        <translation>Set input channel 16 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 2번 채널 음량을 정한다</source>
        <translation>Set input channel 2 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 3번 채널 음량을 정한다</source>
        <translation>Set input channel 3 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 4번 채널 음량을 정한다</source>
        <translation>Set input channel 4 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 5번 채널 음량을 정한다</source>
        <translation>Set input channel 5 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 6번 채널 음량을 정한다</source>
        <translation>Set input channel 6 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 7번 채널 음량을 정한다</source>
        <translation>Set input channel 7 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 8번 채널 음량을 정한다</source>
        <translation>Set input channel 8 volume in the channel mixer</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 9번 채널 음량을 정한다</source>
        <translation>Set input channel 9 volume in the channel mixer</translation>
    </message>
    <message>
        <source>입력의 음량을 천천히 바꾼다</source>
        <translation>Fade the input&apos;s volume</translation>
    </message>
    <message>
        <source>입력 솔로를 켜거나 끈다</source>
        <translation>Toggle input solo</translation>
    </message>
    <message>
        <source>모든 입력의 솔로를 끈다</source>
        <translation>Turn off solo on all inputs</translation>
    </message>
    <message>
        <source>입력 솔로를 끈다</source>
        <translation>Turn off input solo</translation>
    </message>
    <message>
        <source>입력 솔로를 켠다</source>
        <translation>Turn on input solo</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켜거나 끈다</source>
        <translation>Toggle input PFL solo</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 끈다</source>
        <translation>Turn off input PFL solo</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켠다</source>
        <translation>Turn on input PFL solo</translation>
    </message>
    <message>
        <source>섞이며 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with a crossfade</translation>
    </message>
    <message>
        <source>걸리는 시간 (밀리초)</source>
        <translation>Duration (ms)</translation>
    </message>
    <message>
        <source>확대하며 전환한다</source>
        <translation>Transition with a zoom</translation>
    </message>
    <message>
        <source>닦아내듯 전환한다</source>
        <translation>Transition with a wipe</translation>
    </message>
    <message>
        <source>밀어내며 전환한다</source>
        <translation>Transition with a slide</translation>
    </message>
    <message>
        <source>날아 들어오며 전환한다</source>
        <translation>Transition with a fly-in</translation>
    </message>
    <message>
        <source>서로 확대하며 전환한다</source>
        <translation>Transition with a cross zoom</translation>
    </message>
    <message>
        <source>돌며 날아 들어오며 전환한다</source>
        <translation>Transition with a rotating fly-in</translation>
    </message>
    <message>
        <source>입방체를 돌리며 전환한다</source>
        <translation>Transition with a cube spin</translation>
    </message>
    <message>
        <source>입방체를 돌리고 확대하며 전환한다</source>
        <translation>Transition with a cube spin and zoom</translation>
    </message>
    <message>
        <source>위아래로 닦아내듯 전환한다</source>
        <translation>Transition with a vertical wipe</translation>
    </message>
    <message>
        <source>위아래로 밀어내며 전환한다</source>
        <translation>Transition with a vertical slide</translation>
    </message>
    <message>
        <source>두 화면을 합치며 전환한다</source>
        <translation>Transition by merging the two pictures</translation>
    </message>
    <message>
        <source>반대쪽으로 닦아내듯 전환한다</source>
        <translation>Transition with a reverse wipe</translation>
    </message>
    <message>
        <source>반대쪽으로 밀어내며 전환한다</source>
        <translation>Transition with a reverse slide</translation>
    </message>
    <message>
        <source>아래에서 위로 닦아내듯 전환한다</source>
        <translation>Transition with a bottom-to-top wipe</translation>
    </message>
    <message>
        <source>아래에서 위로 밀어내며 전환한다</source>
        <translation>Transition with a bottom-to-top slide</translation>
    </message>
    <message>
        <source>양쪽 문이 열리듯 전환한다</source>
        <translation>Transition like opening doors</translation>
    </message>
    <message>
        <source>셔터가 올라가듯 전환한다</source>
        <translation>Transition like a rising shutter</translation>
    </message>
    <message>
        <source>투명도를 살려 섞으며 전환한다</source>
        <translation>Transition with a crossfade that keeps transparency</translation>
    </message>
    <message>
        <source>미리보기를 송출로 바로 자른다</source>
        <translation>Cut preview to program</translation>
    </message>
    <message>
        <source>대상 믹스 번호 (생략하면 주 믹스)</source>
        <translation>Target mix number (main mix if omitted)</translation>
    </message>
    <message>
        <source>미리보기를 거치지 않고 입력을 바로 송출로 자른다</source>
        <translation>Cut an input straight to program, skipping preview</translation>
    </message>
    <message>
        <source>송출을 검은 화면으로 페이드하거나 되돌린다</source>
        <translation>Fade program to black or back</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올리고 곧바로 송출로 전환한다</source>
        <translation>Put an input on preview and transition it to program at once</translation>
    </message>
    <message>
        <source>T바 위치를 정한다</source>
        <translation>Set the T-bar position</translation>
    </message>
    <message>
        <source>위치 0-255</source>
        <translation>Position 0-255</translation>
    </message>
    <message>
        <source>스팅어 1에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 1</translation>
    </message>
    <message>
        <source>스팅어 2에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 2</translation>
    </message>
    <message>
        <source>스팅어 3에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 3</translation>
    </message>
    <message>
        <source>스팅어 4에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 4</translation>
    </message>
    <message>
        <source>스팅어 5에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 5</translation>
    </message>
    <message>
        <source>스팅어 6에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 6</translation>
    </message>
    <message>
        <source>스팅어 7에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 7</translation>
    </message>
    <message>
        <source>스팅어 8에 쓸 GT 제목 입력을 정한다</source>
        <translation>Set the GT title input for stinger 8</translation>
    </message>
    <message>
        <source>전환 버튼 1의 시간을 정한다</source>
        <translation>Set transition button 1 duration</translation>
    </message>
    <message>
        <source>시간 (밀리초)</source>
        <translation>Time (ms)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 시간을 정한다</source>
        <translation>Set transition button 2 duration</translation>
    </message>
    <message>
        <source>전환 버튼 3의 시간을 정한다</source>
        <translation>Set transition button 3 duration</translation>
    </message>
    <message>
        <source>전환 버튼 4의 시간을 정한다</source>
        <translation>Set transition button 4 duration</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과를 정한다</source>
        <translation>Set transition button 1 effect</translation>
    </message>
    <message>
        <source>효과 이름 (Fade, Wipe, Stinger1 …)</source>
        <translation>Effect name (Fade, Wipe, Stinger1 …)</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과를 정한다</source>
        <translation>Set transition button 2 effect</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과를 정한다</source>
        <translation>Set transition button 3 effect</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과를 정한다</source>
        <translation>Set transition button 4 effect</translation>
    </message>
    <message>
        <source>스팅어 1로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 1</translation>
    </message>
    <message>
        <source>스팅어 2로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 2</translation>
    </message>
    <message>
        <source>스팅어 3로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 3</translation>
    </message>
    <message>
        <source>스팅어 4로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 4</translation>
    </message>
    <message>
        <source>스팅어 5로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 5</translation>
    </message>
    <message>
        <source>스팅어 6로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 6</translation>
    </message>
    <message>
        <source>스팅어 7로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 7</translation>
    </message>
    <message>
        <source>스팅어 8로 미리보기를 송출로 전환한다</source>
        <translation>Transition preview to program with stinger 8</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과와 시간으로 전환한다</source>
        <translation>Transition with button 1&apos;s effect and duration</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과와 시간으로 전환한다</source>
        <translation>Transition with button 2&apos;s effect and duration</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과와 시간으로 전환한다</source>
        <translation>Transition with button 3&apos;s effect and duration</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과와 시간으로 전환한다</source>
        <translation>Transition with button 4&apos;s effect and duration</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켜거나 끈다</source>
        <translation>Toggle the fullscreen output</translation>
    </message>
    <message>
        <source>전체 화면 출력을 끈다</source>
        <translation>Turn off the fullscreen output</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켠다</source>
        <translation>Turn on the fullscreen output</translation>
    </message>
    <message>
        <source>출력 2에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to output 2</translation>
    </message>
    <message>
        <source>Output, Preview, MultiView 또는 Input</source>
        <translation>Output, Preview, MultiView or Input</translation>
    </message>
    <message>
        <source>출력 3에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to output 3</translation>
    </message>
    <message>
        <source>출력 4에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to output 4</translation>
    </message>
    <message>
        <source>출력 5에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to output 5</translation>
    </message>
    <message>
        <source>출력 6에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to output 6</translation>
    </message>
    <message>
        <source>출력 7에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to output 7</translation>
    </message>
    <message>
        <source>출력 8에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to output 8</translation>
    </message>
    <message>
        <source>두 번째 외부 출력에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to the second external output</translation>
    </message>
    <message>
        <source>전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to the fullscreen output</translation>
    </message>
    <message>
        <source>두 번째 전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to the second fullscreen output</translation>
    </message>
    <message>
        <source>송출 화면을 그림 파일로 저장한다</source>
        <translation>Save the program picture as an image file</translation>
    </message>
    <message>
        <source>파일 이름 (생략하면 자동)</source>
        <translation>File name (automatic if omitted)</translation>
    </message>
    <message>
        <source>입력 화면을 그림 파일로 저장한다</source>
        <translation>Save the input picture as an image file</translation>
    </message>
    <message>
        <source>외부 출력을 시작한다</source>
        <translation>Start the external output</translation>
    </message>
    <message>
        <source>멀티코더를 시작한다</source>
        <translation>Start the multi-corder</translation>
    </message>
    <message>
        <source>녹화를 시작한다</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>SRT 출력을 시작한다</source>
        <translation>Start the SRT output</translation>
    </message>
    <message>
        <source>SRT 출력 번호 1-4 (생략하면 모두)</source>
        <translation>SRT output number 1-4 (all if omitted)</translation>
    </message>
    <message>
        <source>외부 출력을 시작하거나 멈춘다</source>
        <translation>Start or stop the external output</translation>
    </message>
    <message>
        <source>멀티코더를 시작하거나 멈춘다</source>
        <translation>Start or stop the multi-corder</translation>
    </message>
    <message>
        <source>녹화를 시작하거나 멈춘다</source>
        <translation>Start or stop recording</translation>
    </message>
    <message>
        <source>SRT 출력을 시작하거나 멈춘다</source>
        <translation>Start or stop the SRT output</translation>
    </message>
    <message>
        <source>스트리밍을 시작하거나 멈춘다</source>
        <translation>Start or stop streaming</translation>
    </message>
    <message>
        <source>스트림 번호 0-4 (생략하면 모두)</source>
        <translation>Stream number 0-4 (all if omitted)</translation>
    </message>
    <message>
        <source>스트리밍을 시작한다</source>
        <translation>Start streaming</translation>
    </message>
    <message>
        <source>외부 출력을 멈춘다</source>
        <translation>Stop the external output</translation>
    </message>
    <message>
        <source>멀티코더를 멈춘다</source>
        <translation>Stop the multi-corder</translation>
    </message>
    <message>
        <source>녹화를 멈춘다</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>SRT 출력을 멈춘다</source>
        <translation>Stop the SRT output</translation>
    </message>
    <message>
        <source>스트리밍을 멈춘다</source>
        <translation>Stop streaming</translation>
    </message>
    <message>
        <source>스트림 대상의 스트림 키를 바꾼다</source>
        <translation>Change a stream destination&apos;s stream key</translation>
    </message>
    <message>
        <source>스트림 번호와 새 스트림 키을(를) 쉼표로: 0,값</source>
        <translation>Stream number and new stream key, comma-separated: 0,value</translation>
    </message>
    <message>
        <source>스트림 대상의 암호를 바꾼다</source>
        <translation>Change a stream destination&apos;s password</translation>
    </message>
    <message>
        <source>스트림 번호와 새 암호을(를) 쉼표로: 0,값</source>
        <translation>Stream number and new password, comma-separated: 0,value</translation>
    </message>
    <message>
        <source>스트림 대상의 주소를 바꾼다</source>
        <translation>Change a stream destination&apos;s address</translation>
    </message>
    <message>
        <source>스트림 번호와 새 주소을(를) 쉼표로: 0,값</source>
        <translation>Stream number and new address, comma-separated: 0,value</translation>
    </message>
    <message>
        <source>스트림 대상의 사용자 이름을 바꾼다</source>
        <translation>Change a stream destination&apos;s user name</translation>
    </message>
    <message>
        <source>스트림 번호와 새 사용자 이름을(를) 쉼표로: 0,값</source>
        <translation>Stream number and new user name, comma-separated: 0,value</translation>
    </message>
    <message>
        <source>녹화 기록에 지금 녹화 시간을 적는다</source>
        <translation>Note the current recording time in the recording log</translation>
    </message>
    <message>
        <source>함께 적을 메모</source>
        <translation>Note to add</translation>
    </message>
    <message>
        <source>카운트다운에 시간을 더하거나 뺀다</source>
        <translation>Add or subtract time from a countdown</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 번호 (0부터)</source>
        <translation>Number of the title element to change (from 0)</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 이름 (예: Headline.Text)</source>
        <translation>Name of the title element to change (e.g. Headline.Text)</translation>
    </message>
    <message>
        <source>더하거나 뺄 시간 (초)</source>
        <translation>Time to add or subtract (s)</translation>
    </message>
    <message>
        <source>카운트다운 시간을 바꾼다</source>
        <translation>Change the countdown time</translation>
    </message>
    <message>
        <source>새 시간 (hh:mm:ss)</source>
        <translation>New time (hh:mm:ss)</translation>
    </message>
    <message>
        <source>다음 제목 프리셋을 고른다</source>
        <translation>Select the next title preset</translation>
    </message>
    <message>
        <source>카운트다운을 멈춘다</source>
        <translation>Stop the countdown</translation>
    </message>
    <message>
        <source>제목 그리기를 멈춘다</source>
        <translation>Pause title rendering</translation>
    </message>
    <message>
        <source>이전 제목 프리셋을 고른다</source>
        <translation>Select the previous title preset</translation>
    </message>
    <message>
        <source>멈춘 제목 그리기를 다시 시작한다</source>
        <translation>Resume paused title rendering</translation>
    </message>
    <message>
        <source>제목 프리셋을 번호로 고른다</source>
        <translation>Select a title preset by number</translation>
    </message>
    <message>
        <source>프리셋 번호 (0부터)</source>
        <translation>Preset number (from 0)</translation>
    </message>
    <message>
        <source>제목 요소의 색을 바꾼다</source>
        <translation>Change a title element&apos;s colour</translation>
    </message>
    <message>
        <source>색: #RRGGBB 또는 #AARRGGBB</source>
        <translation>Colour: #RRGGBB or #AARRGGBB</translation>
    </message>
    <message>
        <source>카운트다운 시간을 정한다</source>
        <translation>Set the countdown time</translation>
    </message>
    <message>
        <source>시간 (hh:mm:ss)</source>
        <translation>Time (hh:mm:ss)</translation>
    </message>
    <message>
        <source>제목의 그림을 바꾼다</source>
        <translation>Change a title&apos;s image</translation>
    </message>
    <message>
        <source>그림 파일 경로 또는 주소</source>
        <translation>Image file path or address</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켜거나 끈다</source>
        <translation>Show or hide a title&apos;s image</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 끈다</source>
        <translation>Hide a title&apos;s image</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켠다</source>
        <translation>Show a title&apos;s image</translation>
    </message>
    <message>
        <source>제목의 글을 바꾼다</source>
        <translation>Change a title&apos;s text</translation>
    </message>
    <message>
        <source>새 글</source>
        <translation>New text</translation>
    </message>
    <message>
        <source>제목 글자의 색을 바꾼다</source>
        <translation>Change a title&apos;s text colour</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켜거나 끈다</source>
        <translation>Show or hide a title&apos;s text</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 끈다</source>
        <translation>Hide a title&apos;s text</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켠다</source>
        <translation>Show a title&apos;s text</translation>
    </message>
    <message>
        <source>제목 자막 흐름의 속도를 정한다</source>
        <translation>Set a title ticker&apos;s speed</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>카운트다운을 시작한다</source>
        <translation>Start the countdown</translation>
    </message>
    <message>
        <source>카운트다운을 멈추고 처음으로 돌린다</source>
        <translation>Stop the countdown and reset it</translation>
    </message>
    <message>
        <source>카운트다운을 잠시 멈추거나 이어간다</source>
        <translation>Pause or resume the countdown</translation>
    </message>
    <message>
        <source>제목의 애니메이션을 시작한다</source>
        <translation>Start a title animation</translation>
    </message>
    <message>
        <source>애니메이션 이름 (TransitionIn, TransitionOut …)</source>
        <translation>Animation name (TransitionIn, TransitionOut …)</translation>
    </message>
    <message>
        <source>입력을 송출로 바로 올린다</source>
        <translation>Put an input straight on program</translation>
    </message>
    <message>
        <source>새 입력을 더한다</source>
        <translation>Add a new input</translation>
    </message>
    <message>
        <source>종류와 경로를 | 로: Video|C:\clip.mp4</source>
        <translation>Type and path separated by |: Video|C:\clip.mp4</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 끈다</source>
        <translation>Turn off auto-pause when leaving program</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 켠다</source>
        <translation>Turn on auto-pause when leaving program</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켜거나 끈다</source>
        <translation>Toggle auto-play from the first list item</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 끈다</source>
        <translation>Turn off auto-play from the first list item</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켠다</source>
        <translation>Turn on auto-play from the first list item</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켜거나 끈다</source>
        <translation>Toggle auto-play of the next list item</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 끈다</source>
        <translation>Turn off auto-play of the next list item</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켠다</source>
        <translation>Turn on auto-play of the next list item</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 끈다</source>
        <translation>Turn off auto-play when going to program</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 켠다</source>
        <translation>Turn on auto-play when going to program</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 끈다</source>
        <translation>Turn off restart from the beginning when going to program</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 켠다</source>
        <translation>Turn on restart from the beginning when going to program</translation>
    </message>
    <message>
        <source>입력의 색을 자동으로 맞춘다</source>
        <translation>Auto-adjust the input&apos;s colour</translation>
    </message>
    <message>
        <source>입력의 색 보정을 처음으로 돌린다</source>
        <translation>Reset the input&apos;s colour correction</translation>
    </message>
    <message>
        <source>입력을 가리키는 가상 입력을 만든다</source>
        <translation>Create a virtual input of the input</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 끈다</source>
        <translation>Turn off the input&apos;s deinterlacing</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 켠다</source>
        <translation>Turn on the input&apos;s deinterlacing</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켜거나 끈다</source>
        <translation>Toggle input effect 1</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 끈다</source>
        <translation>Turn off input effect 1</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켠다</source>
        <translation>Turn on input effect 1</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켜거나 끈다</source>
        <translation>Toggle input effect 2</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 끈다</source>
        <translation>Turn off input effect 2</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켠다</source>
        <translation>Turn on input effect 2</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켜거나 끈다</source>
        <translation>Toggle input effect 3</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 끈다</source>
        <translation>Turn off input effect 3</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켠다</source>
        <translation>Turn on input effect 3</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켜거나 끈다</source>
        <translation>Toggle input effect 4</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 끈다</source>
        <translation>Turn off input effect 4</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켠다</source>
        <translation>Turn on input effect 4</translation>
    </message>
    <message>
        <source>입력의 GO 동작을 실행한다</source>
        <translation>Run the input&apos;s GO action</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 숨긴다</source>
        <translation>Hide the input preview window</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 연다</source>
        <translation>Open the input preview window</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 열거나 숨긴다</source>
        <translation>Open or hide the input preview window</translation>
    </message>
    <message>
        <source>입력의 레이어를 끈다</source>
        <translation>Turn off a layer of the input</translation>
    </message>
    <message>
        <source>레이어 번호 1-10</source>
        <translation>Layer number 1-10</translation>
    </message>
    <message>
        <source>입력의 레이어를 켠다</source>
        <translation>Turn on a layer of the input</translation>
    </message>
    <message>
        <source>입력의 레이어를 켜거나 끈다</source>
        <translation>Toggle a layer of the input</translation>
    </message>
    <message>
        <source>목록 입력에 파일을 더한다</source>
        <translation>Add a file to a list input</translation>
    </message>
    <message>
        <source>파일 경로</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>목록 입력의 항목을 파일로 내보낸다</source>
        <translation>Export a list input&apos;s items to a file</translation>
    </message>
    <message>
        <source>저장할 파일 이름</source>
        <translation>File name to save</translation>
    </message>
    <message>
        <source>목록 항목을 끈다</source>
        <translation>Disable a list item</translation>
    </message>
    <message>
        <source>항목 번호 (1부터)</source>
        <translation>Item number (from 1)</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 끈다</source>
        <translation>Disable the highlighted list item</translation>
    </message>
    <message>
        <source>목록 항목을 켠다</source>
        <translation>Enable a list item</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켠다</source>
        <translation>Enable the highlighted list item</translation>
    </message>
    <message>
        <source>목록 항목을 강조한다</source>
        <translation>Highlight a list item</translation>
    </message>
    <message>
        <source>다음 목록 항목을 강조한다</source>
        <translation>Highlight the next list item</translation>
    </message>
    <message>
        <source>이전 목록 항목을 강조한다</source>
        <translation>Highlight the previous list item</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 고른다</source>
        <translation>Select the highlighted list item</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켜거나 끈다</source>
        <translation>Toggle the highlighted list item</translation>
    </message>
    <message>
        <source>목록을 끝까지 재생한 뒤 멈춘다</source>
        <translation>Stop after playing the list to the end</translation>
    </message>
    <message>
        <source>목록에서 항목을 지운다</source>
        <translation>Remove an item from the list</translation>
    </message>
    <message>
        <source>목록의 모든 항목을 지운다</source>
        <translation>Remove all items from the list</translation>
    </message>
    <message>
        <source>목록 편집 창을 열거나 닫는다</source>
        <translation>Open or close the list editor</translation>
    </message>
    <message>
        <source>목록의 순서를 섞는다</source>
        <translation>Shuffle the list</translation>
    </message>
    <message>
        <source>라이브 입력을 멈추거나 이어서 재생한다</source>
        <translation>Pause or resume a live input</translation>
    </message>
    <message>
        <source>반복 재생을 켜거나 끈다</source>
        <translation>Toggle loop playback</translation>
    </message>
    <message>
        <source>반복 재생을 끈다</source>
        <translation>Turn off loop playback</translation>
    </message>
    <message>
        <source>반복 재생을 켠다</source>
        <translation>Turn on loop playback</translation>
    </message>
    <message>
        <source>지금 위치를 시작 지점으로 표시한다</source>
        <translation>Mark the current position as the in point</translation>
    </message>
    <message>
        <source>지금 위치를 끝 지점으로 표시한다</source>
        <translation>Mark the current position as the out point</translation>
    </message>
    <message>
        <source>시작·끝 지점을 지운다</source>
        <translation>Clear the in and out points</translation>
    </message>
    <message>
        <source>시작 지점을 지운다</source>
        <translation>Clear the in point</translation>
    </message>
    <message>
        <source>끝 지점을 지운다</source>
        <translation>Clear the out point</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 끈다</source>
        <translation>Turn off the input&apos;s horizontal flip</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 켠다</source>
        <translation>Turn on the input&apos;s horizontal flip</translation>
    </message>
    <message>
        <source>입력을 다른 자리로 옮긴다</source>
        <translation>Move the input to another position</translation>
    </message>
    <message>
        <source>새 자리 번호 (1부터)</source>
        <translation>New position number (from 1)</translation>
    </message>
    <message>
        <source>입력의 레이어 순서를 바꾼다</source>
        <translation>Change the input&apos;s layer order</translation>
    </message>
    <message>
        <source>옮길 레이어와 새 자리를 쉼표로: 1,3</source>
        <translation>Layer to move and new position, comma-separated: 1,3</translation>
    </message>
    <message>
        <source>목록의 다음 항목으로 넘어간다</source>
        <translation>Go to the next list item</translation>
    </message>
    <message>
        <source>사진 입력의 다음 사진으로 넘어간다</source>
        <translation>Go to the next photo of a photos input</translation>
    </message>
    <message>
        <source>재생을 멈춘다</source>
        <translation>Pause playback</translation>
    </message>
    <message>
        <source>재생한다</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>재생하거나 멈춘다</source>
        <translation>Play or pause</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올린다</source>
        <translation>Put an input on preview</translation>
    </message>
    <message>
        <source>다음 입력을 미리보기에 올린다</source>
        <translation>Put the next input on preview</translation>
    </message>
    <message>
        <source>이전 입력을 미리보기에 올린다</source>
        <translation>Put the previous input on preview</translation>
    </message>
    <message>
        <source>목록의 이전 항목으로 돌아간다</source>
        <translation>Go back to the previous list item</translation>
    </message>
    <message>
        <source>사진 입력의 이전 사진으로 돌아간다</source>
        <translation>Go back to the previous photo of a photos input</translation>
    </message>
    <message>
        <source>입력을 지운다</source>
        <translation>Delete an input</translation>
    </message>
    <message>
        <source>입력의 위치·잘라내기·효과를 처음으로 돌린다</source>
        <translation>Reset the input&apos;s position, crop and effects</translation>
    </message>
    <message>
        <source>처음부터 다시 재생한다</source>
        <translation>Restart playback from the beginning</translation>
    </message>
    <message>
        <source>영상 지연 입력의 버퍼를 파일로 저장한다</source>
        <translation>Save a video delay input&apos;s buffer to a file</translation>
    </message>
    <message>
        <source>입력 분류 탭을 고른다</source>
        <translation>Select an input category tab</translation>
    </message>
    <message>
        <source>분류 번호 또는 이름</source>
        <translation>Category number or name</translation>
    </message>
    <message>
        <source>목록이나 사진 입력의 항목을 번호로 고른다</source>
        <translation>Select an item of a list or photos input by number</translation>
    </message>
    <message>
        <source>입력의 불투명도를 정한다</source>
        <translation>Set the input&apos;s opacity</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>색 보정 게인의 B 값을 정한다</source>
        <translation>Set colour correction gain B</translation>
    </message>
    <message>
        <source>0에서 2</source>
        <translation>0 to 2</translation>
    </message>
    <message>
        <source>색 보정 게인의 G 값을 정한다</source>
        <translation>Set colour correction gain G</translation>
    </message>
    <message>
        <source>색 보정 게인의 R 값을 정한다</source>
        <translation>Set colour correction gain R</translation>
    </message>
    <message>
        <source>색 보정 게인의 RGB 값을 정한다</source>
        <translation>Set colour correction gain RGB</translation>
    </message>
    <message>
        <source>색 보정 게인의 Y 값을 정한다</source>
        <translation>Set colour correction gain Y</translation>
    </message>
    <message>
        <source>색 보정 감마의 B 값을 정한다</source>
        <translation>Set colour correction gamma B</translation>
    </message>
    <message>
        <source>-1에서 1</source>
        <translation>-1 to 1</translation>
    </message>
    <message>
        <source>색 보정 감마의 G 값을 정한다</source>
        <translation>Set colour correction gamma G</translation>
    </message>
    <message>
        <source>색 보정 감마의 R 값을 정한다</source>
        <translation>Set colour correction gamma R</translation>
    </message>
    <message>
        <source>색 보정 감마의 RGB 값을 정한다</source>
        <translation>Set colour correction gamma RGB</translation>
    </message>
    <message>
        <source>색 보정 감마의 Y 값을 정한다</source>
        <translation>Set colour correction gamma Y</translation>
    </message>
    <message>
        <source>색 보정 색조를 정한다</source>
        <translation>Set the colour correction hue</translation>
    </message>
    <message>
        <source>-180에서 180</source>
        <translation>-180 to 180</translation>
    </message>
    <message>
        <source>색 보정 리프트의 B 값을 정한다</source>
        <translation>Set colour correction lift B</translation>
    </message>
    <message>
        <source>색 보정 리프트의 G 값을 정한다</source>
        <translation>Set colour correction lift G</translation>
    </message>
    <message>
        <source>색 보정 리프트의 R 값을 정한다</source>
        <translation>Set colour correction lift R</translation>
    </message>
    <message>
        <source>색 보정 리프트의 RGB 값을 정한다</source>
        <translation>Set colour correction lift RGB</translation>
    </message>
    <message>
        <source>색 보정 리프트의 Y 값을 정한다</source>
        <translation>Set colour correction lift Y</translation>
    </message>
    <message>
        <source>색 보정 채도를 정한다</source>
        <translation>Set the colour correction saturation</translation>
    </message>
    <message>
        <source>입력의 잘라내기를 한 번에 정한다</source>
        <translation>Set the input&apos;s crop at once</translation>
    </message>
    <message>
        <source>X1,Y1,X2,Y2 (0-1)</source>
        <translation>X1,Y1,X2,Y2 (0-1)</translation>
    </message>
    <message>
        <source>입력의 X1 잘라내기를 정한다</source>
        <translation>Set input X1 crop</translation>
    </message>
    <message>
        <source>0-1</source>
        <translation>0-1</translation>
    </message>
    <message>
        <source>입력의 X2 잘라내기를 정한다</source>
        <translation>Set input X2 crop</translation>
    </message>
    <message>
        <source>입력의 Y1 잘라내기를 정한다</source>
        <translation>Set input Y1 crop</translation>
    </message>
    <message>
        <source>입력의 Y2 잘라내기를 정한다</source>
        <translation>Set input Y2 crop</translation>
    </message>
    <message>
        <source>동적 입력 1을 정한다</source>
        <translation>Set dynamic input 1</translation>
    </message>
    <message>
        <source>동적 입력 2을 정한다</source>
        <translation>Set dynamic input 2</translation>
    </message>
    <message>
        <source>동적 입력 3을 정한다</source>
        <translation>Set dynamic input 3</translation>
    </message>
    <message>
        <source>동적 입력 4을 정한다</source>
        <translation>Set dynamic input 4</translation>
    </message>
    <message>
        <source>입력 효과 1의 세기를 정한다</source>
        <translation>Set input effect 1 strength</translation>
    </message>
    <message>
        <source>세기 0-1</source>
        <translation>Strength 0-1</translation>
    </message>
    <message>
        <source>입력 효과 2의 세기를 정한다</source>
        <translation>Set input effect 2 strength</translation>
    </message>
    <message>
        <source>입력 효과 3의 세기를 정한다</source>
        <translation>Set input effect 3 strength</translation>
    </message>
    <message>
        <source>입력 효과 4의 세기를 정한다</source>
        <translation>Set input effect 4 strength</translation>
    </message>
    <message>
        <source>입력의 프레임 지연을 정한다</source>
        <translation>Set the input&apos;s frame delay</translation>
    </message>
    <message>
        <source>지연 프레임 수</source>
        <translation>Number of frames of delay</translation>
    </message>
    <message>
        <source>입력의 이름을 바꾼다</source>
        <translation>Rename the input</translation>
    </message>
    <message>
        <source>새 이름</source>
        <translation>New name</translation>
    </message>
    <message>
        <source>그래픽 입력의 모양을 정한다</source>
        <translation>Set a graphic input&apos;s look</translation>
    </message>
    <message>
        <source>그래픽 이름</source>
        <translation>Graphic name</translation>
    </message>
    <message>
        <source>그래픽 입력의 색 구성을 정한다</source>
        <translation>Set a graphic input&apos;s colour scheme</translation>
    </message>
    <message>
        <source>색 구성 이름</source>
        <translation>Colour scheme name</translation>
    </message>
    <message>
        <source>그래픽 입력의 색을 정한다</source>
        <translation>Set a graphic input&apos;s colour</translation>
    </message>
    <message>
        <source>색: #RRGGBB</source>
        <translation>Colour: #RRGGBB</translation>
    </message>
    <message>
        <source>입력의 레이어에 다른 입력을 넣는다</source>
        <translation>Put another input in one of the input&apos;s layers</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera</source>
        <translation>Layer number and input, comma-separated: 1,Camera</translation>
    </message>
    <message>
        <source>입력의 레이어 10 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 10 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 10 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 10 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 10 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 10 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 10 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 10 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 10 높이를 정한다</source>
        <translation>Set layer 10 height</translation>
    </message>
    <message>
        <source>화면 높이에 대한 비율 (1이 전체)</source>
        <translation>Fraction of the screen height (1 is full)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 가로 위치를 정한다</source>
        <translation>Set layer 10 horizontal position</translation>
    </message>
    <message>
        <source>-2에서 2</source>
        <translation>-2 to 2</translation>
    </message>
    <message>
        <source>입력의 레이어 10 세로 위치를 정한다</source>
        <translation>Set layer 10 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 10 position and size at once</translation>
    </message>
    <message>
        <source>X,Y,너비,높이 (화소)</source>
        <translation>X,Y,width,height (pixels)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 너비를 정한다</source>
        <translation>Set layer 10 width</translation>
    </message>
    <message>
        <source>화면 너비에 대한 비율 (1이 전체)</source>
        <translation>Fraction of the screen width (1 is full)</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 위치를 정한다</source>
        <translation>Set layer 10 left position</translation>
    </message>
    <message>
        <source>화소 단위 X 좌표</source>
        <translation>X coordinate in pixels</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 위치를 정한다</source>
        <translation>Set layer 10 top position</translation>
    </message>
    <message>
        <source>화소 단위 Y 좌표</source>
        <translation>Y coordinate in pixels</translation>
    </message>
    <message>
        <source>입력의 레이어 10 확대 배율을 정한다</source>
        <translation>Set layer 10 zoom</translation>
    </message>
    <message>
        <source>0-5 (1이 원래 크기)</source>
        <translation>0-5 (1 is original size)</translation>
    </message>
    <message>
        <source>입력의 레이어 1 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 1 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 1 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 1 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 1 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 1 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 1 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 1 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 1 높이를 정한다</source>
        <translation>Set layer 1 height</translation>
    </message>
    <message>
        <source>입력의 레이어 1 가로 위치를 정한다</source>
        <translation>Set layer 1 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 1 세로 위치를 정한다</source>
        <translation>Set layer 1 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 1 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 1 너비를 정한다</source>
        <translation>Set layer 1 width</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 위치를 정한다</source>
        <translation>Set layer 1 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 위치를 정한다</source>
        <translation>Set layer 1 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 1 확대 배율을 정한다</source>
        <translation>Set layer 1 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 2 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 2 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 2 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 2 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 2 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 2 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 2 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 2 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 2 높이를 정한다</source>
        <translation>Set layer 2 height</translation>
    </message>
    <message>
        <source>입력의 레이어 2 가로 위치를 정한다</source>
        <translation>Set layer 2 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 2 세로 위치를 정한다</source>
        <translation>Set layer 2 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 2 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 2 너비를 정한다</source>
        <translation>Set layer 2 width</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 위치를 정한다</source>
        <translation>Set layer 2 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 위치를 정한다</source>
        <translation>Set layer 2 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 2 확대 배율을 정한다</source>
        <translation>Set layer 2 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 3 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 3 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 3 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 3 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 3 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 3 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 3 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 3 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 3 높이를 정한다</source>
        <translation>Set layer 3 height</translation>
    </message>
    <message>
        <source>입력의 레이어 3 가로 위치를 정한다</source>
        <translation>Set layer 3 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 3 세로 위치를 정한다</source>
        <translation>Set layer 3 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 3 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 3 너비를 정한다</source>
        <translation>Set layer 3 width</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 위치를 정한다</source>
        <translation>Set layer 3 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 위치를 정한다</source>
        <translation>Set layer 3 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 3 확대 배율을 정한다</source>
        <translation>Set layer 3 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 4 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 4 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 4 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 4 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 4 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 4 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 4 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 4 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 4 높이를 정한다</source>
        <translation>Set layer 4 height</translation>
    </message>
    <message>
        <source>입력의 레이어 4 가로 위치를 정한다</source>
        <translation>Set layer 4 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 4 세로 위치를 정한다</source>
        <translation>Set layer 4 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 4 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 4 너비를 정한다</source>
        <translation>Set layer 4 width</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 위치를 정한다</source>
        <translation>Set layer 4 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 위치를 정한다</source>
        <translation>Set layer 4 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 4 확대 배율을 정한다</source>
        <translation>Set layer 4 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 5 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 5 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 5 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 5 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 5 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 5 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 5 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 5 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 5 높이를 정한다</source>
        <translation>Set layer 5 height</translation>
    </message>
    <message>
        <source>입력의 레이어 5 가로 위치를 정한다</source>
        <translation>Set layer 5 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 5 세로 위치를 정한다</source>
        <translation>Set layer 5 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 5 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 5 너비를 정한다</source>
        <translation>Set layer 5 width</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 위치를 정한다</source>
        <translation>Set layer 5 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 위치를 정한다</source>
        <translation>Set layer 5 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 5 확대 배율을 정한다</source>
        <translation>Set layer 5 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 6 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 6 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 6 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 6 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 6 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 6 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 6 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 6 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 6 높이를 정한다</source>
        <translation>Set layer 6 height</translation>
    </message>
    <message>
        <source>입력의 레이어 6 가로 위치를 정한다</source>
        <translation>Set layer 6 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 6 세로 위치를 정한다</source>
        <translation>Set layer 6 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 6 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 6 너비를 정한다</source>
        <translation>Set layer 6 width</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 위치를 정한다</source>
        <translation>Set layer 6 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 위치를 정한다</source>
        <translation>Set layer 6 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 6 확대 배율을 정한다</source>
        <translation>Set layer 6 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 7 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 7 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 7 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 7 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 7 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 7 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 7 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 7 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 7 높이를 정한다</source>
        <translation>Set layer 7 height</translation>
    </message>
    <message>
        <source>입력의 레이어 7 가로 위치를 정한다</source>
        <translation>Set layer 7 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 7 세로 위치를 정한다</source>
        <translation>Set layer 7 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 7 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 7 너비를 정한다</source>
        <translation>Set layer 7 width</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 위치를 정한다</source>
        <translation>Set layer 7 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 위치를 정한다</source>
        <translation>Set layer 7 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 7 확대 배율을 정한다</source>
        <translation>Set layer 7 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 8 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 8 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 8 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 8 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 8 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 8 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 8 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 8 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 8 높이를 정한다</source>
        <translation>Set layer 8 height</translation>
    </message>
    <message>
        <source>입력의 레이어 8 가로 위치를 정한다</source>
        <translation>Set layer 8 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 8 세로 위치를 정한다</source>
        <translation>Set layer 8 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 8 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 8 너비를 정한다</source>
        <translation>Set layer 8 width</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 위치를 정한다</source>
        <translation>Set layer 8 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 위치를 정한다</source>
        <translation>Set layer 8 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 8 확대 배율을 정한다</source>
        <translation>Set layer 8 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어 9 잘라내기를 한 번에 정한다</source>
        <translation>Set layer 9 crop at once</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 잘라내기를 정한다</source>
        <translation>Set layer 9 left crop</translation>
    </message>
    <message>
        <source>입력의 레이어 9 오른쪽 잘라내기를 정한다</source>
        <translation>Set layer 9 right crop</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 잘라내기를 정한다</source>
        <translation>Set layer 9 top crop</translation>
    </message>
    <message>
        <source>입력의 레이어 9 아래쪽 잘라내기를 정한다</source>
        <translation>Set layer 9 bottom crop</translation>
    </message>
    <message>
        <source>입력의 레이어 9 높이를 정한다</source>
        <translation>Set layer 9 height</translation>
    </message>
    <message>
        <source>입력의 레이어 9 가로 위치를 정한다</source>
        <translation>Set layer 9 horizontal position</translation>
    </message>
    <message>
        <source>입력의 레이어 9 세로 위치를 정한다</source>
        <translation>Set layer 9 vertical position</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위치와 크기를 한 번에 정한다</source>
        <translation>Set layer 9 position and size at once</translation>
    </message>
    <message>
        <source>입력의 레이어 9 너비를 정한다</source>
        <translation>Set layer 9 width</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 위치를 정한다</source>
        <translation>Set layer 9 left position</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 위치를 정한다</source>
        <translation>Set layer 9 top position</translation>
    </message>
    <message>
        <source>입력의 레이어 9 확대 배율을 정한다</source>
        <translation>Set layer 9 zoom</translation>
    </message>
    <message>
        <source>입력의 레이어를 움직이며 바꾼다</source>
        <translation>Change an input layer with movement</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera,D</source>
        <translation>Layer number and input, comma-separated: 1,Camera,D</translation>
    </message>
    <message>
        <source>동적 레이어에 입력을 넣는다</source>
        <translation>Put an input in the dynamic layer</translation>
    </message>
    <message>
        <source>넣을 입력</source>
        <translation>Input to put in</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 잘라내기를 한 번에 정한다</source>
        <translation>Set dynamic layer crop at once</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 잘라내기를 정한다</source>
        <translation>Set dynamic layer left crop</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 오른쪽 잘라내기를 정한다</source>
        <translation>Set dynamic layer right crop</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 잘라내기를 정한다</source>
        <translation>Set dynamic layer top crop</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 아래쪽 잘라내기를 정한다</source>
        <translation>Set dynamic layer bottom crop</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 높이를 정한다</source>
        <translation>Set dynamic layer height</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 가로 위치를 정한다</source>
        <translation>Set dynamic layer horizontal position</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 세로 위치를 정한다</source>
        <translation>Set dynamic layer vertical position</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위치와 크기를 한 번에 정한다</source>
        <translation>Set dynamic layer position and size at once</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 너비를 정한다</source>
        <translation>Set dynamic layer width</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 위치를 정한다</source>
        <translation>Set dynamic layer left position</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 위치를 정한다</source>
        <translation>Set dynamic layer top position</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 확대 배율을 정한다</source>
        <translation>Set dynamic layer zoom</translation>
    </message>
    <message>
        <source>입력의 가로 위치를 정한다</source>
        <translation>Set the input&apos;s horizontal position</translation>
    </message>
    <message>
        <source>입력의 세로 위치를 정한다</source>
        <translation>Set the input&apos;s vertical position</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과를 정한다</source>
        <translation>Set a photos input&apos;s transition effect</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Effect name</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과 시간을 정한다</source>
        <translation>Set a photos input&apos;s transition duration</translation>
    </message>
    <message>
        <source>사진 입력이 다음 사진으로 넘어가는 간격을 정한다</source>
        <translation>Set how often a photos input moves to the next photo</translation>
    </message>
    <message>
        <source>간격 (초)</source>
        <translation>Interval (s)</translation>
    </message>
    <message>
        <source>재생 위치를 옮긴다</source>
        <translation>Move the playback position</translation>
    </message>
    <message>
        <source>위치 (밀리초)</source>
        <translation>Position (ms)</translation>
    </message>
    <message>
        <source>재생 속도를 정한다</source>
        <translation>Set the playback speed</translation>
    </message>
    <message>
        <source>배속 (1이 보통)</source>
        <translation>Speed factor (1 is normal)</translation>
    </message>
    <message>
        <source>느린 재생 속도를 정한다</source>
        <translation>Set the slow-motion speed</translation>
    </message>
    <message>
        <source>배속 0.1-1</source>
        <translation>Speed factor 0.1-1</translation>
    </message>
    <message>
        <source>입력의 확대 배율을 정한다</source>
        <translation>Set the input&apos;s zoom</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 끈다</source>
        <translation>Turn off the input&apos;s sharpening</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 켠다</source>
        <translation>Turn on the input&apos;s sharpening</translation>
    </message>
    <message>
        <source>입력의 두 레이어를 움직이며 맞바꾼다</source>
        <translation>Swap two input layers with movement</translation>
    </message>
    <message>
        <source>맞바꿀 레이어 번호를 쉼표로: 1,2,D</source>
        <translation>Layer numbers to swap, comma-separated: 1,2,D</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 소리를 정한다</source>
        <translation>Set the sound sent to the video call</translation>
    </message>
    <message>
        <source>소리 원본 (Master, BusA …)</source>
        <translation>Sound source (Master, BusA …)</translation>
    </message>
    <message>
        <source>영상 통화에 연결한다</source>
        <translation>Connect the video call</translation>
    </message>
    <message>
        <source>영상 통화에 다시 연결한다</source>
        <translation>Reconnect the video call</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 화면을 정한다</source>
        <translation>Set the picture sent to the video call</translation>
    </message>
    <message>
        <source>화면 원본 (Output, Preview …)</source>
        <translation>Picture source (Output, Preview …)</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작한다</source>
        <translation>Start recording on a video delay input</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작하거나 멈춘다</source>
        <translation>Start or stop recording on a video delay input</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 멈춘다</source>
        <translation>Stop recording on a video delay input</translation>
    </message>
    <message>
        <source>입력의 재생이 끝날 때까지 기다린다</source>
        <translation>Wait until the input finishes playing</translation>
    </message>
    <message>
        <source>화상 회의에 들어간다</source>
        <translation>Join the video meeting</translation>
    </message>
    <message>
        <source>회의 번호와 암호를 쉼표로</source>
        <translation>Meeting number and password, comma-separated</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 끈다</source>
        <translation>Mute myself in the video meeting</translation>
    </message>
    <message>
        <source>화상 회의 참가자를 이름으로 고른다</source>
        <translation>Select a meeting participant by name</translation>
    </message>
    <message>
        <source>참가자 이름</source>
        <translation>Participant name</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 켠다</source>
        <translation>Unmute myself in the video meeting</translation>
    </message>
    <message>
        <source>멀티뷰 레이어의 순서를 바꾼다</source>
        <translation>Change the multiview layer order</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켜거나 끈다</source>
        <translation>Toggle a multiview layer of the input</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 끈다</source>
        <translation>Turn off a multiview layer of the input</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켠다</source>
        <translation>Turn on a multiview layer of the input</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 1</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올린다</source>
        <translation>Put input on overlay 1</translation>
    </message>
    <message>
        <source>오버레이 1에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 1</translation>
    </message>
    <message>
        <source>오버레이 1을 전환 없이 끈다</source>
        <translation>Turn off overlay 1 without transition</translation>
    </message>
    <message>
        <source>오버레이 1에서 입력을 내린다</source>
        <translation>Take input off overlay 1</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 1 input to full screen</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 2</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올린다</source>
        <translation>Put input on overlay 2</translation>
    </message>
    <message>
        <source>오버레이 2에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 2</translation>
    </message>
    <message>
        <source>오버레이 2을 전환 없이 끈다</source>
        <translation>Turn off overlay 2 without transition</translation>
    </message>
    <message>
        <source>오버레이 2에서 입력을 내린다</source>
        <translation>Take input off overlay 2</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 2 input to full screen</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 3</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올린다</source>
        <translation>Put input on overlay 3</translation>
    </message>
    <message>
        <source>오버레이 3에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 3</translation>
    </message>
    <message>
        <source>오버레이 3을 전환 없이 끈다</source>
        <translation>Turn off overlay 3 without transition</translation>
    </message>
    <message>
        <source>오버레이 3에서 입력을 내린다</source>
        <translation>Take input off overlay 3</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 3 input to full screen</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 4</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올린다</source>
        <translation>Put input on overlay 4</translation>
    </message>
    <message>
        <source>오버레이 4에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 4</translation>
    </message>
    <message>
        <source>오버레이 4을 전환 없이 끈다</source>
        <translation>Turn off overlay 4 without transition</translation>
    </message>
    <message>
        <source>오버레이 4에서 입력을 내린다</source>
        <translation>Take input off overlay 4</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 4 input to full screen</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 5</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올린다</source>
        <translation>Put input on overlay 5</translation>
    </message>
    <message>
        <source>오버레이 5에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 5</translation>
    </message>
    <message>
        <source>오버레이 5을 전환 없이 끈다</source>
        <translation>Turn off overlay 5 without transition</translation>
    </message>
    <message>
        <source>오버레이 5에서 입력을 내린다</source>
        <translation>Take input off overlay 5</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 5 input to full screen</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 6</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올린다</source>
        <translation>Put input on overlay 6</translation>
    </message>
    <message>
        <source>오버레이 6에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 6</translation>
    </message>
    <message>
        <source>오버레이 6을 전환 없이 끈다</source>
        <translation>Turn off overlay 6 without transition</translation>
    </message>
    <message>
        <source>오버레이 6에서 입력을 내린다</source>
        <translation>Take input off overlay 6</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 6 input to full screen</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 7</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올린다</source>
        <translation>Put input on overlay 7</translation>
    </message>
    <message>
        <source>오버레이 7에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 7</translation>
    </message>
    <message>
        <source>오버레이 7을 전환 없이 끈다</source>
        <translation>Turn off overlay 7 without transition</translation>
    </message>
    <message>
        <source>오버레이 7에서 입력을 내린다</source>
        <translation>Take input off overlay 7</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 7 input to full screen</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올리거나 내린다</source>
        <translation>Toggle input on overlay 8</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올린다</source>
        <translation>Put input on overlay 8</translation>
    </message>
    <message>
        <source>오버레이 8에 마지막 입력을 다시 올린다</source>
        <translation>Put the last input back on overlay 8</translation>
    </message>
    <message>
        <source>오버레이 8을 전환 없이 끈다</source>
        <translation>Turn off overlay 8 without transition</translation>
    </message>
    <message>
        <source>오버레이 8에서 입력을 내린다</source>
        <translation>Take input off overlay 8</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 전체 화면으로 키운다</source>
        <translation>Zoom overlay 8 input to full screen</translation>
    </message>
    <message>
        <source>모든 오버레이를 끈다</source>
        <translation>Turn off all overlays</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 1 input on preview</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 2 input on preview</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 3 input on preview</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 4 input on preview</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 5 input on preview</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 6 input on preview</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 7 input on preview</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 미리보기에 올리거나 내린다</source>
        <translation>Toggle overlay 8 input on preview</translation>
    </message>
    <message>
        <source>멀티뷰 레이어에 입력을 넣는다</source>
        <translation>Put an input in a multiview layer</translation>
    </message>
    <message>
        <source>재생 목록의 다음 항목으로 넘어간다</source>
        <translation>Go to the next playlist item</translation>
    </message>
    <message>
        <source>재생 목록의 이전 항목으로 돌아간다</source>
        <translation>Go back to the previous playlist item</translation>
    </message>
    <message>
        <source>재생 목록을 고른다</source>
        <translation>Select a playlist</translation>
    </message>
    <message>
        <source>재생 목록 이름</source>
        <translation>Playlist name</translation>
    </message>
    <message>
        <source>재생 목록을 시작한다</source>
        <translation>Start the playlist</translation>
    </message>
    <message>
        <source>재생 목록을 멈춘다</source>
        <translation>Stop the playlist</translation>
    </message>
    <message>
        <source>스크립트를 실행한다</source>
        <translation>Run a script</translation>
    </message>
    <message>
        <source>스크립트 이름</source>
        <translation>Script name</translation>
    </message>
    <message>
        <source>주어진 스크립트 코드를 실행한다</source>
        <translation>Run the given script code</translation>
    </message>
    <message>
        <source>실행할 코드</source>
        <translation>Code to run</translation>
    </message>
    <message>
        <source>스크립트를 멈춘다</source>
        <translation>Stop a script</translation>
    </message>
    <message>
        <source>모든 스크립트를 멈춘다</source>
        <translation>Stop all scripts</translation>
    </message>
    <message>
        <source>코드로 실행한 스크립트를 멈춘다</source>
        <translation>Stop scripts run from code</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 1</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 2</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 3</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 4</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 5</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 6</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 7</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 8</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 9</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 10</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 11</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 12</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 13</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 14</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 15</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Switch replay channel A to camera 16</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Append text to the last event&apos;s description</translation>
    </message>
    <message>
        <source>리플레이 채널: A, B 또는 생략 (선택된 채널)</source>
        <translation>Replay channel: A, B or omitted (selected channel)</translation>
    </message>
    <message>
        <source>붙일 글</source>
        <translation>Text to append</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Append text to a camera description of the last event</translation>
    </message>
    <message>
        <source>카메라 번호와 글을 쉼표로</source>
        <translation>Camera number and text, comma-separated</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>Append text to the selected event&apos;s description</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>Append text to a camera description of the selected event</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 1</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 2</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 3</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 4</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 5</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 6</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 7</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 8</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 9</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 10</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 11</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 12</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 13</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 14</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 15</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Switch replay channel B to camera 16</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 1</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 2</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 3</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 4</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 5</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 6</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 7</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 8</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 9</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 10</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 11</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 12</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 13</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 14</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 15</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Switch the selected replay channel to camera 16</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 1</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 2</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 3</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 4</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 5</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 6</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 7</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 8</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 9</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 10</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 11</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 12</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 13</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 14</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 15</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Switch replay channel C to camera 16</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 바꾼다</source>
        <translation>Reverse the replay play direction</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 조금씩 바꾼다</source>
        <translation>Nudge the replay speed</translation>
    </message>
    <message>
        <source>바꿀 양 (-1에서 1)</source>
        <translation>Amount of change (-1 to 1)</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록에 복사한다</source>
        <translation>Copy the last event to another list</translation>
    </message>
    <message>
        <source>대상 목록 번호</source>
        <translation>Target list number</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록에 복사한다</source>
        <translation>Copy the selected event to another list</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 1번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 1</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 2번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 2</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 3번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 3</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 4번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 4</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 5번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 5</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 6번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 6</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 7번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 7</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 8번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 8</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 9번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 9</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 10번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 10</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 11번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 11</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 12번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 12</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 13번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 13</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 14번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 14</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 15번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 15</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 16번으로 바꾼다</source>
        <translation>Switch replay channel D to camera 16</translation>
    </message>
    <message>
        <source>마지막 이벤트를 지운다</source>
        <translation>Delete the last event</translation>
    </message>
    <message>
        <source>선택된 이벤트를 지운다</source>
        <translation>Delete the selected event</translation>
    </message>
    <message>
        <source>마지막 이벤트를 복제한다</source>
        <translation>Duplicate the last event</translation>
    </message>
    <message>
        <source>선택된 이벤트를 복제한다</source>
        <translation>Duplicate the selected event</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 파일로 내보낸다</source>
        <translation>Export all events of the list to files</translation>
    </message>
    <message>
        <source>마지막 이벤트를 파일로 내보낸다</source>
        <translation>Export the last event to a file</translation>
    </message>
    <message>
        <source>선택된 이벤트를 파일로 내보낸다</source>
        <translation>Export the selected event to a file</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 뒤로 돌린다</source>
        <translation>Rewind the replay fast</translation>
    </message>
    <message>
        <source>배속</source>
        <translation>Speed factor</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 앞으로 돌린다</source>
        <translation>Fast-forward the replay</translation>
    </message>
    <message>
        <source>리플레이를 프레임 단위로 건너뛴다</source>
        <translation>Step the replay by frames</translation>
    </message>
    <message>
        <source>건너뛸 프레임 수 (음수면 뒤로)</source>
        <translation>Frames to step (negative goes back)</translation>
    </message>
    <message>
        <source>가속하며 빠르게 프레임을 건너뛴다</source>
        <translation>Step frames with fast acceleration</translation>
    </message>
    <message>
        <source>가속하며 보통으로 프레임을 건너뛴다</source>
        <translation>Step frames with normal acceleration</translation>
    </message>
    <message>
        <source>가속하며 느리게 프레임을 건너뛴다</source>
        <translation>Step frames with slow acceleration</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 끈다</source>
        <translation>Turn off fast frame stepping</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 켠다</source>
        <translation>Turn on fast frame stepping</translation>
    </message>
    <message>
        <source>리플레이를 지금 녹화 중인 자리로 옮긴다</source>
        <translation>Move the replay to where it is recording now</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점으로 옮긴다</source>
        <translation>Go to the selected event&apos;s in point</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점으로 옮긴다</source>
        <translation>Go to the selected event&apos;s out point</translation>
    </message>
    <message>
        <source>마지막 이벤트에서 카메라를 뺀다</source>
        <translation>Remove a camera from the last event</translation>
    </message>
    <message>
        <source>카메라 번호</source>
        <translation>Camera number</translation>
    </message>
    <message>
        <source>마지막 이벤트에 카메라를 넣는다</source>
        <translation>Add a camera to the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Make the last event use one camera only</translation>
    </message>
    <message>
        <source>리플레이를 라이브 자리로 옮긴다</source>
        <translation>Move the replay to live</translation>
    </message>
    <message>
        <source>리플레이를 라이브와 녹화본 사이에서 바꾼다</source>
        <translation>Switch the replay between live and recorded</translation>
    </message>
    <message>
        <source>표시 중인 시작 지점을 취소한다</source>
        <translation>Cancel the marked in point</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Mark the current position as the event&apos;s in point</translation>
    </message>
    <message>
        <source>라이브 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Mark the live position as the event&apos;s in point</translation>
    </message>
    <message>
        <source>지금 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Mark the time before the current position as an event</translation>
    </message>
    <message>
        <source>이벤트 길이 (초)</source>
        <translation>Event length (s)</translation>
    </message>
    <message>
        <source>라이브 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Mark the time before live as an event</translation>
    </message>
    <message>
        <source>라이브 자리부터 앞으로의 시간만큼을 이벤트로 표시한다</source>
        <translation>Mark the time from live onwards as an event</translation>
    </message>
    <message>
        <source>녹화본 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>Mark the time before the recorded position as an event</translation>
    </message>
    <message>
        <source>녹화본 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Mark the recorded position as the event&apos;s in point</translation>
    </message>
    <message>
        <source>녹화본의 지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>Mark the current recorded position as the event&apos;s in point</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 끝 지점으로 표시해 이벤트를 만든다</source>
        <translation>Mark the current position as the out point and create the event</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Move the last event to another list</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록으로 옮긴다</source>
        <translation>Move the selected event to another list</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 아래로 옮긴다</source>
        <translation>Move the selected event down the list</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 위로 옮긴다</source>
        <translation>Move the selected event up the list</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 옮긴다</source>
        <translation>Move the selected event&apos;s in point</translation>
    </message>
    <message>
        <source>옮길 프레임 수</source>
        <translation>Frames to move</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 옮긴다</source>
        <translation>Move the selected event&apos;s out point</translation>
    </message>
    <message>
        <source>리플레이 재생을 멈춘다</source>
        <translation>Pause replay playback</translation>
    </message>
    <message>
        <source>리플레이를 재생한다</source>
        <translation>Play the replay</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 차례로 재생한다</source>
        <translation>Play all events of the list in order</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Play all events of the list and transition to program</translation>
    </message>
    <message>
        <source>리플레이를 뒤로 재생한다</source>
        <translation>Play the replay backwards</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생한다</source>
        <translation>Play an event by number</translation>
    </message>
    <message>
        <source>이벤트 번호</source>
        <translation>Event number</translation>
    </message>
    <message>
        <source>이벤트 번호들을 차례로 재생한다</source>
        <translation>Play the numbered events in order</translation>
    </message>
    <message>
        <source>이벤트 번호를 쉼표로</source>
        <translation>Event numbers, comma-separated</translation>
    </message>
    <message>
        <source>이벤트 번호들을 재생하며 송출로 전환한다</source>
        <translation>Play the numbered events and transition to program</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생하며 송출로 전환한다</source>
        <translation>Play an event by number and transition to program</translation>
    </message>
    <message>
        <source>리플레이를 앞으로 재생한다</source>
        <translation>Play the replay forwards</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생한다</source>
        <translation>Play the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Play the last event and transition to program</translation>
    </message>
    <message>
        <source>다음 이벤트를 재생한다</source>
        <translation>Play the next event</translation>
    </message>
    <message>
        <source>리플레이를 재생하거나 멈춘다</source>
        <translation>Play or pause the replay</translation>
    </message>
    <message>
        <source>이전 이벤트를 재생한다</source>
        <translation>Play the previous event</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생한다</source>
        <translation>Play the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생하며 송출로 전환한다</source>
        <translation>Play the selected event and transition to program</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 끈다</source>
        <translation>Turn off the replay quad view</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켠다</source>
        <translation>Turn on the replay quad view</translation>
    </message>
    <message>
        <source>리플레이를 녹화본 자리로 옮긴다</source>
        <translation>Move the replay to the recorded position</translation>
    </message>
    <message>
        <source>선택된 이벤트 안에서 재생 위치를 옮긴다</source>
        <translation>Move the play position within the selected event</translation>
    </message>
    <message>
        <source>옮길 양 (-1에서 1)</source>
        <translation>Amount to move (-1 to 1)</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 선택한다</source>
        <translation>Select all events of the list</translation>
    </message>
    <message>
        <source>리플레이 채널 A를 고른다</source>
        <translation>Select replay channel A</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 함께 고른다</source>
        <translation>Select replay channels A and B together</translation>
    </message>
    <message>
        <source>리플레이 채널 B를 고른다</source>
        <translation>Select replay channel B</translation>
    </message>
    <message>
        <source>선택된 이벤트에서 카메라를 뺀다</source>
        <translation>Remove a camera from the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트에 카메라를 넣는다</source>
        <translation>Add a camera to the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>Make the selected event use one camera only</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 1을 고른다</source>
        <translation>Select replay event list 1</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 2을 고른다</source>
        <translation>Select replay event list 2</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 3을 고른다</source>
        <translation>Select replay event list 3</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 4을 고른다</source>
        <translation>Select replay event list 4</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 5을 고른다</source>
        <translation>Select replay event list 5</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 6을 고른다</source>
        <translation>Select replay event list 6</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 7을 고른다</source>
        <translation>Select replay event list 7</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 8을 고른다</source>
        <translation>Select replay event list 8</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 9을 고른다</source>
        <translation>Select replay event list 9</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 10을 고른다</source>
        <translation>Select replay event list 10</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 11을 고른다</source>
        <translation>Select replay event list 11</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 12을 고른다</source>
        <translation>Select replay event list 12</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 13을 고른다</source>
        <translation>Select replay event list 13</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 14을 고른다</source>
        <translation>Select replay event list 14</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 15을 고른다</source>
        <translation>Select replay event list 15</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 16을 고른다</source>
        <translation>Select replay event list 16</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 17을 고른다</source>
        <translation>Select replay event list 17</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 18을 고른다</source>
        <translation>Select replay event list 18</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 19을 고른다</source>
        <translation>Select replay event list 19</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 20을 고른다</source>
        <translation>Select replay event list 20</translation>
    </message>
    <message>
        <source>이벤트를 번호로 선택한다</source>
        <translation>Select an event by number</translation>
    </message>
    <message>
        <source>첫 이벤트를 선택한다</source>
        <translation>Select the first event</translation>
    </message>
    <message>
        <source>마지막 이벤트를 선택한다</source>
        <translation>Select the last event</translation>
    </message>
    <message>
        <source>다음 이벤트를 선택한다</source>
        <translation>Select the next event</translation>
    </message>
    <message>
        <source>이전 이벤트를 선택한다</source>
        <translation>Select the previous event</translation>
    </message>
    <message>
        <source>리플레이 소리를 낼 카메라를 정한다</source>
        <translation>Set the camera that plays replay sound</translation>
    </message>
    <message>
        <source>카메라 번호 또는 None</source>
        <translation>Camera number or None</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간으로 맞춘다</source>
        <translation>Sync channel B to channel A&apos;s time</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간과 카메라로 맞춘다</source>
        <translation>Sync channel B to channel A&apos;s time and camera</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간으로 맞춘다</source>
        <translation>Sync channel A to channel B&apos;s time</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간과 카메라로 맞춘다</source>
        <translation>Sync channel A to channel B&apos;s time and camera</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 뒤로 정한다</source>
        <translation>Set the replay to play backwards</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 앞으로 정한다</source>
        <translation>Set the replay to play forwards</translation>
    </message>
    <message>
        <source>이벤트의 카메라를 번호로 정한다</source>
        <translation>Set an event&apos;s cameras by number</translation>
    </message>
    <message>
        <source>이벤트 번호와 카메라 번호들을 쉼표로</source>
        <translation>Event number and camera numbers, comma-separated</translation>
    </message>
    <message>
        <source>이벤트의 카메라 설명 글을 번호로 정한다</source>
        <translation>Set an event&apos;s camera description by number</translation>
    </message>
    <message>
        <source>이벤트 번호, 카메라 번호와 글을 쉼표로</source>
        <translation>Event number, camera number and text, comma-separated</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글을 정한다</source>
        <translation>Set the last event&apos;s description</translation>
    </message>
    <message>
        <source>설명 글</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Set a camera description of the last event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글을 정한다</source>
        <translation>Set the selected event&apos;s description</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글을 정한다</source>
        <translation>Set a camera description of the selected event</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 정한다</source>
        <translation>Set the replay speed</translation>
    </message>
    <message>
        <source>배속 0-2</source>
        <translation>Speed factor 0-2</translation>
    </message>
    <message>
        <source>리플레이를 시각으로 옮긴다</source>
        <translation>Move the replay to a time of day</translation>
    </message>
    <message>
        <source>시각 (hh:mm:ss)</source>
        <translation>Time of day (hh:mm:ss)</translation>
    </message>
    <message>
        <source>리플레이 창을 보이거나 숨긴다</source>
        <translation>Show or hide the replay window</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작한다</source>
        <translation>Start replay recording</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작하거나 멈춘다</source>
        <translation>Start or stop replay recording</translation>
    </message>
    <message>
        <source>이벤트 재생을 멈춘다</source>
        <translation>Stop event playback</translation>
    </message>
    <message>
        <source>리플레이 녹화를 멈춘다</source>
        <translation>Stop replay recording</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 맞바꾼다</source>
        <translation>Swap replay channels A and B</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Add or remove camera 1 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Add or remove camera 2 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Add or remove camera 3 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Add or remove camera 4 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Add or remove camera 5 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Add or remove camera 6 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Add or remove camera 7 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Add or remove camera 8 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Add or remove camera 9 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Add or remove camera 10 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Add or remove camera 11 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Add or remove camera 12 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Add or remove camera 13 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Add or remove camera 14 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Add or remove camera 15 in the last event</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Add or remove camera 16 in the last event</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켜거나 끈다</source>
        <translation>Toggle the replay quad view</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>Add or remove camera 1 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>Add or remove camera 2 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>Add or remove camera 3 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>Add or remove camera 4 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>Add or remove camera 5 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>Add or remove camera 6 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>Add or remove camera 7 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>Add or remove camera 8 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>Add or remove camera 9 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>Add or remove camera 10 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>Add or remove camera 11 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>Add or remove camera 12 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>Add or remove camera 13 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>Add or remove camera 14 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>Add or remove camera 15 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>Add or remove camera 16 in the selected event</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 지금 자리로 바꾼다</source>
        <translation>Set the selected event&apos;s in point to the current position</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 지금 자리로 바꾼다</source>
        <translation>Set the selected event&apos;s out point to the current position</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 지금 속도로 바꾼다</source>
        <translation>Set the selected event&apos;s speed to the current speed</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 기본값으로 되돌린다</source>
        <translation>Reset the selected event&apos;s speed to the default</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 주어진 값으로 바꾼다</source>
        <translation>Set the selected event&apos;s speed to the given value</translation>
    </message>
    <message>
        <source>NDI 원본에 명령을 보낸다</source>
        <translation>Send a command to an NDI source</translation>
    </message>
    <message>
        <source>보낼 명령 글</source>
        <translation>Command text to send</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 목록 번호로 고른다</source>
        <translation>Select an NDI input&apos;s source by list number</translation>
    </message>
    <message>
        <source>원본 번호 (0부터)</source>
        <translation>Source number (from 0)</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 이름으로 고른다</source>
        <translation>Select an NDI input&apos;s source by name</translation>
    </message>
    <message>
        <source>원본 이름</source>
        <translation>Source name</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 시작한다</source>
        <translation>Start recording on an NDI source</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 멈춘다</source>
        <translation>Stop recording on an NDI source</translation>
    </message>
    <message>
        <source>NDI 입력의 소리 받기를 정한다</source>
        <translation>Set whether an NDI input receives sound</translation>
    </message>
    <message>
        <source>True 또는 False</source>
        <translation>True or False</translation>
    </message>
    <message>
        <source>NDI 입력을 소리만 받게 정한다</source>
        <translation>Set an NDI input to receive sound only</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 대역폭 받기를 정한다</source>
        <translation>Set an NDI input&apos;s low-bandwidth reception</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 지연 받기를 정한다</source>
        <translation>Set an NDI input&apos;s low-latency reception</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 끈다</source>
        <translation>Turn off preview-quality reception on an OMT input</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 켠다</source>
        <translation>Turn on preview-quality reception on an OMT input</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 목록 번호로 고른다</source>
        <translation>Select an OMT input&apos;s source by list number</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 이름으로 고른다</source>
        <translation>Select an OMT input&apos;s source by name</translation>
    </message>
    <message>
        <source>PTZ 카메라의 지금 자리로 가상 입력을 만든다</source>
        <translation>Create a virtual input at the PTZ camera&apos;s current position</translation>
    </message>
    <message>
        <source>PTZ 카메라의 자동 초점을 켠다</source>
        <translation>Turn on the PTZ camera&apos;s autofocus</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 멀리 옮긴다</source>
        <translation>Focus the PTZ camera far</translation>
    </message>
    <message>
        <source>속도 0-1</source>
        <translation>Speed 0-1</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 손으로 맞추게 한다</source>
        <translation>Switch the PTZ camera to manual focus</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 가까이 옮긴다</source>
        <translation>Focus the PTZ camera near</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점 옮기기를 멈춘다</source>
        <translation>Stop the PTZ camera&apos;s focus movement</translation>
    </message>
    <message>
        <source>PTZ 카메라를 처음 자리로 돌린다</source>
        <translation>Return the PTZ camera to its home position</translation>
    </message>
    <message>
        <source>PTZ 카메라를 아래로 움직인다</source>
        <translation>Move the PTZ camera down</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 아래로 움직인다</source>
        <translation>Move the PTZ camera down-left</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 아래로 움직인다</source>
        <translation>Move the PTZ camera down-right</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽으로 움직인다</source>
        <translation>Move the PTZ camera left</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽으로 움직인다</source>
        <translation>Move the PTZ camera right</translation>
    </message>
    <message>
        <source>PTZ 카메라의 움직임을 멈춘다</source>
        <translation>Stop the PTZ camera&apos;s movement</translation>
    </message>
    <message>
        <source>PTZ 카메라를 가상 입력의 자리로 옮긴다</source>
        <translation>Move the PTZ camera to a virtual input&apos;s position</translation>
    </message>
    <message>
        <source>PTZ 카메라를 번호로 고른 가상 입력의 자리로 옮긴다</source>
        <translation>Move the PTZ camera to the position of a virtual input chosen by number</translation>
    </message>
    <message>
        <source>가상 입력 번호 (1부터)</source>
        <translation>Virtual input number (from 1)</translation>
    </message>
    <message>
        <source>PTZ 카메라를 위로 움직인다</source>
        <translation>Move the PTZ camera up</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 위로 움직인다</source>
        <translation>Move the PTZ camera up-left</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 위로 움직인다</source>
        <translation>Move the PTZ camera up-right</translation>
    </message>
    <message>
        <source>가상 입력의 자리를 PTZ 카메라의 지금 자리로 바꾼다</source>
        <translation>Update a virtual input&apos;s position to the PTZ camera&apos;s current one</translation>
    </message>
    <message>
        <source>PTZ 카메라를 확대한다</source>
        <translation>Zoom the PTZ camera in</translation>
    </message>
    <message>
        <source>PTZ 카메라를 축소한다</source>
        <translation>Zoom the PTZ camera out</translation>
    </message>
    <message>
        <source>PTZ 카메라의 확대·축소를 멈춘다</source>
        <translation>Stop the PTZ camera&apos;s zoom</translation>
    </message>
    <message>
        <source>마지막으로 연 프리셋을 다시 연다</source>
        <translation>Reopen the last opened preset</translation>
    </message>
    <message>
        <source>프리셋 파일을 연다</source>
        <translation>Open a preset file</translation>
    </message>
    <message>
        <source>프리셋 파일 경로</source>
        <translation>Preset file path</translation>
    </message>
    <message>
        <source>지금 제작을 프리셋 파일로 저장한다</source>
        <translation>Save the current production as a preset file</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 끈다</source>
        <translation>Turn off auto-advance of a data source&apos;s rows</translation>
    </message>
    <message>
        <source>데이터 원본과 표 이름</source>
        <translation>Data source and table name</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켠다</source>
        <translation>Turn on auto-advance of a data source&apos;s rows</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켜거나 끈다</source>
        <translation>Toggle auto-advance of a data source&apos;s rows</translation>
    </message>
    <message>
        <source>데이터 원본의 다음 줄로 넘어간다</source>
        <translation>Go to a data source&apos;s next row</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 멈춘다</source>
        <translation>Stop reading a data source</translation>
    </message>
    <message>
        <source>데이터 원본 이름</source>
        <translation>Data source name</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작한다</source>
        <translation>Start reading a data source</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작하거나 멈춘다</source>
        <translation>Start or stop reading a data source</translation>
    </message>
    <message>
        <source>데이터 원본의 이전 줄로 돌아간다</source>
        <translation>Go back to a data source&apos;s previous row</translation>
    </message>
    <message>
        <source>데이터 원본의 줄을 번호로 고른다</source>
        <translation>Select a data source&apos;s row by number</translation>
    </message>
    <message>
        <source>데이터 원본, 표 이름과 줄 번호</source>
        <translation>Data source, table name and row number</translation>
    </message>
    <message>
        <source>웹 입력의 이전 페이지로 돌아간다</source>
        <translation>Go back to a web input&apos;s previous page</translation>
    </message>
    <message>
        <source>웹 입력의 다음 페이지로 간다</source>
        <translation>Go to a web input&apos;s next page</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보내지 않는다</source>
        <translation>Stop sending keyboard input to a web input</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보낸다</source>
        <translation>Send keyboard input to a web input</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보내지 않는다</source>
        <translation>Stop sending mouse input to a web input</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보낸다</source>
        <translation>Send mouse input to a web input</translation>
    </message>
    <message>
        <source>웹 입력의 주소를 바꾼다</source>
        <translation>Change a web input&apos;s address</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>New address</translation>
    </message>
    <message>
        <source>웹 입력을 다시 읽는다</source>
        <translation>Reload a web input</translation>
    </message>
    <message>
        <source>다음 댓글로 넘어간다</source>
        <translation>Go to the next comment</translation>
    </message>
    <message>
        <source>이전 댓글로 돌아간다</source>
        <translation>Go back to the previous comment</translation>
    </message>
    <message>
        <source>댓글을 화면에 띄운다</source>
        <translation>Show a comment on screen</translation>
    </message>
    <message>
        <source>띄운 댓글을 내린다</source>
        <translation>Take the shown comment off screen</translation>
    </message>
    <message>
        <source>지금 댓글을 건너뛴다</source>
        <translation>Skip the current comment</translation>
    </message>
    <message>
        <source>댓글을 목록에서 숨긴다</source>
        <translation>Hide a comment from the list</translation>
    </message>
    <message>
        <source>댓글 번호</source>
        <translation>Comment number</translation>
    </message>
    <message>
        <source>숨긴 댓글을 다시 보인다</source>
        <translation>Show a hidden comment again</translation>
    </message>
    <message>
        <source>댓글 거르기 낱말을 정한다</source>
        <translation>Set the comment filter words</translation>
    </message>
    <message>
        <source>거를 낱말</source>
        <translation>Words to filter</translation>
    </message>
    <message>
        <source>댓글 표시 설정을 바꾼다</source>
        <translation>Change the comment display settings</translation>
    </message>
    <message>
        <source>설정 이름과 값을 쉼표로</source>
        <translation>Setting name and value, comma-separated</translation>
    </message>
    <message>
        <source>그린 것을 모두 지운다</source>
        <translation>Clear all drawings</translation>
    </message>
    <message>
        <source>대상 그리기 입력 (생략하면 Preview, Output, 첫 번째 그리기 입력 순)</source>
        <translation>Target drawing input (if omitted: Preview, Output, then the first drawing input)</translation>
    </message>
    <message>
        <source>마지막 획을 되돌린다</source>
        <translation>Undo the last stroke</translation>
    </message>
    <message>
        <source>되돌린 획을 다시 그린다</source>
        <translation>Redo the undone stroke</translation>
    </message>
    <message>
        <source>그리기 도구를 바꾼다</source>
        <translation>Change the drawing tool</translation>
    </message>
    <message>
        <source>도구 이름 (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</source>
        <translation>Tool name (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</translation>
    </message>
    <message>
        <source>레이저 포인터를 켜거나 끈다</source>
        <translation>Toggle the laser pointer</translation>
    </message>
    <message>
        <source>그리기 색을 바꾼다</source>
        <translation>Change the drawing colour</translation>
    </message>
    <message>
        <source>색: #RRGGBB, 팔레트 번호 1-9 또는 팔레트 이름</source>
        <translation>Colour: #RRGGBB, palette number 1-9 or palette name</translation>
    </message>
    <message>
        <source>선 굵기를 바꾼다</source>
        <translation>Change the line width</translation>
    </message>
    <message>
        <source>굵기 (화소)</source>
        <translation>Width (pixels)</translation>
    </message>
    <message>
        <source>그린 획이 사라지는 시간을 정한다</source>
        <translation>Set how long strokes stay before fading</translation>
    </message>
    <message>
        <source>시간 (초, 0이면 남긴다)</source>
        <translation>Time (s, 0 keeps them)</translation>
    </message>
    <message>
        <source>배경 화면을 멈춘다</source>
        <translation>Freeze the background picture</translation>
    </message>
    <message>
        <source>멈춘 배경 화면을 다시 움직인다</source>
        <translation>Unfreeze the background picture</translation>
    </message>
    <message>
        <source>배경 화면을 멈추거나 다시 움직인다</source>
        <translation>Freeze or unfreeze the background picture</translation>
    </message>
    <message>
        <source>그리기 배경 입력을 바꾼다</source>
        <translation>Change the drawing background input</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Background input</translation>
    </message>
    <message>
        <source>펜 압력 쓰기를 켜거나 끈다</source>
        <translation>Toggle pen pressure</translation>
    </message>
    <message>
        <source>선 다듬기 정도를 정한다</source>
        <translation>Set the stroke smoothing</translation>
    </message>
    <message>
        <source>0-100</source>
        <translation>0-100</translation>
    </message>
    <message>
        <source>그린 것을 그림 파일로 저장한다</source>
        <translation>Save the drawing as an image file</translation>
    </message>
    <message>
        <source>좌표로 획을 그린다</source>
        <translation>Draw a stroke from coordinates</translation>
    </message>
    <message>
        <source>점 좌표 목록 (x,y;x,y …, 0-1)</source>
        <translation>Point coordinates (x,y;x,y …, 0-1)</translation>
    </message>
    <message>
        <source>그리기를 켠다</source>
        <translation>Turn drawing on</translation>
    </message>
    <message>
        <source>그리기를 끈다</source>
        <translation>Turn drawing off</translation>
    </message>
    <message>
        <source>그리기를 켜거나 끈다</source>
        <translation>Toggle drawing</translation>
    </message>
    <message>
        <source>그리기 창을 열거나 닫는다</source>
        <translation>Open or close the drawing window</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 테마를 바꾼다</source>
        <translation>Change the news graphics theme</translation>
    </message>
    <message>
        <source>테마 이름</source>
        <translation>Theme name</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 강조 색을 바꾼다</source>
        <translation>Change the news graphics accent colour</translation>
    </message>
    <message>
        <source>화면 안전 영역 구성을 고른다</source>
        <translation>Select a safe area setup</translation>
    </message>
    <message>
        <source>구성 이름</source>
        <translation>Setup name</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켠다</source>
        <translation>Turn on the sign language window</translation>
    </message>
    <message>
        <source>수어 통역 화면을 끈다</source>
        <translation>Turn off the sign language window</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켜거나 끈다</source>
        <translation>Toggle the sign language window</translation>
    </message>
    <message>
        <source>수어 통역 화면에 쓸 입력을 정한다</source>
        <translation>Set the input for the sign language window</translation>
    </message>
    <message>
        <source>수어 통역 화면의 크기를 정한다</source>
        <translation>Set the sign language window&apos;s size</translation>
    </message>
    <message>
        <source>크기 비율 (0-1)</source>
        <translation>Size ratio (0-1)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 모양을 정한다</source>
        <translation>Set the sign language window&apos;s shape</translation>
    </message>
    <message>
        <source>모양 이름 (Circle, Rectangle …)</source>
        <translation>Shape name (Circle, Rectangle …)</translation>
    </message>
    <message>
        <source>수어 통역 화면의 배치 방식을 정한다</source>
        <translation>Set the sign language window&apos;s placement</translation>
    </message>
    <message>
        <source>배치 이름</source>
        <translation>Layout name</translation>
    </message>
    <message>
        <source>출연자를 더한다</source>
        <translation>Add a guest</translation>
    </message>
    <message>
        <source>이름과 직함을 | 로</source>
        <translation>Name and title separated by |</translation>
    </message>
    <message>
        <source>출연자 정보를 바꾼다</source>
        <translation>Change a guest&apos;s details</translation>
    </message>
    <message>
        <source>출연자 번호, 이름과 직함을 | 로</source>
        <translation>Guest number, name and title separated by |</translation>
    </message>
    <message>
        <source>출연자를 지운다</source>
        <translation>Delete a guest</translation>
    </message>
    <message>
        <source>출연자 번호</source>
        <translation>Guest number</translation>
    </message>
    <message>
        <source>출연자를 입력에 묶는다</source>
        <translation>Link a guest to an input</translation>
    </message>
    <message>
        <source>화면 출처 글을 정한다</source>
        <translation>Set the on-screen source credit</translation>
    </message>
    <message>
        <source>출처 글</source>
        <translation>Source credit text</translation>
    </message>
    <message>
        <source>화면 출처 글을 지운다</source>
        <translation>Clear the on-screen source credit</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 안내선을 켜거나 끈다</source>
        <translation>Toggle the news graphics guides</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 자리 표시를 켜거나 끈다</source>
        <translation>Toggle the news graphics placeholders</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 날짜 글을 정한다</source>
        <translation>Set the news graphics date text</translation>
    </message>
    <message>
        <source>날짜 글</source>
        <translation>Date text</translation>
    </message>
    <message>
        <source>뉴스 그래픽 설정 창을 연다</source>
        <translation>Open the news graphics settings</translation>
    </message>
    <message>
        <source>화면 배치를 고른다</source>
        <translation>Select a screen layout</translation>
    </message>
    <message>
        <source>배치 칸에 입력을 넣는다</source>
        <translation>Put an input in a layout box</translation>
    </message>
    <message>
        <source>칸 번호</source>
        <translation>Box number</translation>
    </message>
    <message>
        <source>배치의 두 칸을 맞바꾼다</source>
        <translation>Swap two layout boxes</translation>
    </message>
    <message>
        <source>칸 번호 둘을 쉼표로</source>
        <translation>Two box numbers, comma-separated</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켠다</source>
        <translation>Turn on the layout box name tags</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 끈다</source>
        <translation>Turn off the layout box name tags</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켜거나 끈다</source>
        <translation>Toggle the layout box name tags</translation>
    </message>
    <message>
        <source>배치의 배경을 정한다</source>
        <translation>Set the layout background</translation>
    </message>
    <message>
        <source>배경 입력 또는 색</source>
        <translation>Background input or colour</translation>
    </message>
    <message>
        <source>배치 칸의 모양을 정한다</source>
        <translation>Set the layout box shape</translation>
    </message>
    <message>
        <source>모양 이름</source>
        <translation>Shape name</translation>
    </message>
    <message>
        <source>배치 칸 사이 간격을 정한다</source>
        <translation>Set the gap between layout boxes</translation>
    </message>
    <message>
        <source>간격 (화소)</source>
        <translation>Gap (pixels)</translation>
    </message>
    <message>
        <source>배치 칸 안의 화면 맞춤을 정한다</source>
        <translation>Set how the picture fits in a layout box</translation>
    </message>
    <message>
        <source>칸 번호와 맞춤 방식을 쉼표로</source>
        <translation>Box number and fit mode, comma-separated</translation>
    </message>
    <message>
        <source>배치 칸에 출연자를 묶는다</source>
        <translation>Link a guest to a layout box</translation>
    </message>
    <message>
        <source>칸 번호와 출연자 번호를 쉼표로</source>
        <translation>Box number and guest number, comma-separated</translation>
    </message>
    <message>
        <source>배치 칸을 강조한다</source>
        <translation>Highlight a layout box</translation>
    </message>
    <message>
        <source>배치 선택 사항을 바꾼다</source>
        <translation>Change a layout option</translation>
    </message>
    <message>
        <source>선택 사항 이름과 값을 쉼표로</source>
        <translation>Option name and value, comma-separated</translation>
    </message>
    <message>
        <source>배치 크기 안내선을 켜거나 끈다</source>
        <translation>Toggle the layout size guides</translation>
    </message>
    <message>
        <source>화면 배치를 지운다</source>
        <translation>Clear the screen layout</translation>
    </message>
    <message>
        <source>배치에 자료 화면을 더한다</source>
        <translation>Add a reference picture to the layout</translation>
    </message>
    <message>
        <source>배치에서 자료 화면을 뺀다</source>
        <translation>Remove a reference picture from the layout</translation>
    </message>
    <message>
        <source>자료 번호</source>
        <translation>Reference number</translation>
    </message>
    <message>
        <source>배치의 자료 화면 순서를 바꾼다</source>
        <translation>Reorder the layout&apos;s reference pictures</translation>
    </message>
    <message>
        <source>자료 번호와 새 자리를 쉼표로</source>
        <translation>Reference number and new position, comma-separated</translation>
    </message>
    <message>
        <source>배치의 자료 화면을 모두 뺀다</source>
        <translation>Remove all reference pictures from the layout</translation>
    </message>
    <message>
        <source>다음 자료 화면을 띄운다</source>
        <translation>Show the next reference picture</translation>
    </message>
    <message>
        <source>이전 자료 화면을 띄운다</source>
        <translation>Show the previous reference picture</translation>
    </message>
    <message>
        <source>자료 화면을 번호로 고른다</source>
        <translation>Select a reference picture by number</translation>
    </message>
    <message>
        <source>자료 화면을 보이거나 숨긴다</source>
        <translation>Show or hide the reference picture</translation>
    </message>
    <message>
        <source>다음 인용 화면으로 넘어간다</source>
        <translation>Go to the next quote screen</translation>
    </message>
    <message>
        <source>이전 인용 화면으로 돌아간다</source>
        <translation>Go back to the previous quote screen</translation>
    </message>
    <message>
        <source>인용 화면의 이전 단계로 돌아간다</source>
        <translation>Go back to the quote screen&apos;s previous step</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 번호로 고른다</source>
        <translation>Select a quote screen step by number</translation>
    </message>
    <message>
        <source>단계 번호</source>
        <translation>Step number</translation>
    </message>
    <message>
        <source>인용 화면을 번호로 고른다</source>
        <translation>Select a quote screen by number</translation>
    </message>
    <message>
        <source>화면 번호</source>
        <translation>Screen number</translation>
    </message>
    <message>
        <source>인용 글을 바꾼다</source>
        <translation>Change the quote text</translation>
    </message>
    <message>
        <source>인용 글</source>
        <translation>Quote text</translation>
    </message>
    <message>
        <source>인용 화면의 틀을 고른다</source>
        <translation>Select the quote screen&apos;s template</translation>
    </message>
    <message>
        <source>틀 이름</source>
        <translation>Template name</translation>
    </message>
    <message>
        <source>인용 화면을 한 번에 정한다</source>
        <translation>Set the whole quote screen at once</translation>
    </message>
    <message>
        <source>인용 내용 (JSON)</source>
        <translation>Quote content (JSON)</translation>
    </message>
    <message>
        <source>인용 글의 강조 부분을 정한다</source>
        <translation>Set the highlighted part of the quote</translation>
    </message>
    <message>
        <source>강조할 글</source>
        <translation>Text to highlight</translation>
    </message>
    <message>
        <source>인용 글에 강조 부분을 더한다</source>
        <translation>Add a highlighted part to the quote</translation>
    </message>
    <message>
        <source>인용 글의 강조를 모두 지운다</source>
        <translation>Clear all quote highlights</translation>
    </message>
    <message>
        <source>인용 화면에 발췌 글을 더한다</source>
        <translation>Add an excerpt to the quote screen</translation>
    </message>
    <message>
        <source>발췌 글</source>
        <translation>Excerpt text</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 지운다</source>
        <translation>Delete an excerpt from the quote screen</translation>
    </message>
    <message>
        <source>발췌 번호</source>
        <translation>Excerpt number</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 모두 지운다</source>
        <translation>Delete all excerpts from the quote screen</translation>
    </message>
    <message>
        <source>인용 화면 단계를 자동으로 넘기기를 켜거나 끈다</source>
        <translation>Toggle auto-advance of quote screen steps</translation>
    </message>
    <message>
        <source>인용 화면의 배경을 정한다</source>
        <translation>Set the quote screen&apos;s background</translation>
    </message>
    <message>
        <source>인용 글 크기를 정한다</source>
        <translation>Set the quote text size</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>인용 제목의 너비를 정한다</source>
        <translation>Set the quote title&apos;s width</translation>
    </message>
    <message>
        <source>너비 비율 (0-1)</source>
        <translation>Width ratio (0-1)</translation>
    </message>
    <message>
        <source>인용 제목의 세로 맞춤을 정한다</source>
        <translation>Set the quote title&apos;s vertical alignment</translation>
    </message>
    <message>
        <source>Top, Middle 또는 Bottom</source>
        <translation>Top, Middle or Bottom</translation>
    </message>
    <message>
        <source>인용 항목을 번호로 고른다</source>
        <translation>Select a quote item by number</translation>
    </message>
    <message>
        <source>항목 번호</source>
        <translation>Item number</translation>
    </message>
    <message>
        <source>다음 인용 항목을 고른다</source>
        <translation>Select the next quote item</translation>
    </message>
    <message>
        <source>이전 인용 항목을 고른다</source>
        <translation>Select the previous quote item</translation>
    </message>
    <message>
        <source>인용 항목을 더한다</source>
        <translation>Add a quote item</translation>
    </message>
    <message>
        <source>항목 내용</source>
        <translation>Item content</translation>
    </message>
    <message>
        <source>인용 항목을 복제한다</source>
        <translation>Duplicate a quote item</translation>
    </message>
    <message>
        <source>인용 항목을 지운다</source>
        <translation>Delete a quote item</translation>
    </message>
    <message>
        <source>인용 항목의 순서를 바꾼다</source>
        <translation>Reorder a quote item</translation>
    </message>
    <message>
        <source>항목 번호와 새 자리를 쉼표로</source>
        <translation>Item number and new position, comma-separated</translation>
    </message>
    <message>
        <source>인용 항목의 내용을 바꾼다</source>
        <translation>Change a quote item&apos;s content</translation>
    </message>
    <message>
        <source>항목 번호와 내용을 | 로</source>
        <translation>Item number and content separated by |</translation>
    </message>
    <message>
        <source>빈 인용 항목을 만든다</source>
        <translation>Create an empty quote item</translation>
    </message>
    <message>
        <source>준비된 인용 항목을 목록에 더한다</source>
        <translation>Add the prepared quote item to the list</translation>
    </message>
    <message>
        <source>인용 표의 줄 수를 정한다</source>
        <translation>Set the number of rows in the quote table</translation>
    </message>
    <message>
        <source>줄 수</source>
        <translation>Number of rows</translation>
    </message>
    <message>
        <source>인용 표에 줄을 더한다</source>
        <translation>Add a row to the quote table</translation>
    </message>
    <message>
        <source>줄 내용</source>
        <translation>Row content</translation>
    </message>
    <message>
        <source>인용 표의 줄 내용을 바꾼다</source>
        <translation>Change a row of the quote table</translation>
    </message>
    <message>
        <source>줄 번호와 내용을 | 로</source>
        <translation>Row number and content separated by |</translation>
    </message>
    <message>
        <source>인용 표의 줄을 지운다</source>
        <translation>Delete a row of the quote table</translation>
    </message>
    <message>
        <source>줄 번호</source>
        <translation>Row number</translation>
    </message>
    <message>
        <source>인용 표의 줄 순서를 바꾼다</source>
        <translation>Reorder a row of the quote table</translation>
    </message>
    <message>
        <source>줄 번호와 새 자리를 쉼표로</source>
        <translation>Row number and new position, comma-separated</translation>
    </message>
    <message>
        <source>인용 표를 줄마다 단계로 보일지 정한다</source>
        <translation>Set whether the quote table shows one row per step</translation>
    </message>
    <message>
        <source>인용 화면의 판정 표시를 정한다</source>
        <translation>Set the quote screen&apos;s verdict mark</translation>
    </message>
    <message>
        <source>판정 이름</source>
        <translation>Verdict name</translation>
    </message>
    <message>
        <source>인용 게시물 그림을 정한다</source>
        <translation>Set the quoted post&apos;s image</translation>
    </message>
    <message>
        <source>그림 파일 경로</source>
        <translation>Image file path</translation>
    </message>
    <message>
        <source>인용 출처 매체를 정한다</source>
        <translation>Set the quote&apos;s source outlet</translation>
    </message>
    <message>
        <source>매체 이름</source>
        <translation>Outlet name</translation>
    </message>
    <message>
        <source>인용 게시자를 정한다</source>
        <translation>Set the quote&apos;s author</translation>
    </message>
    <message>
        <source>게시자 이름</source>
        <translation>Author name</translation>
    </message>
    <message>
        <source>인용 화면을 준비 상태로 둔다</source>
        <translation>Put the quote screen in standby</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 적용한다</source>
        <translation>Apply the prepared quote screen</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 되돌린다</source>
        <translation>Discard the prepared quote screen</translation>
    </message>
    <message>
        <source>매체를 더한다</source>
        <translation>Add an outlet</translation>
    </message>
    <message>
        <source>매체 이름과 로고 경로를 | 로</source>
        <translation>Outlet name and logo path separated by |</translation>
    </message>
    <message>
        <source>매체 정보를 바꾼다</source>
        <translation>Change an outlet&apos;s details</translation>
    </message>
    <message>
        <source>매체 번호, 이름과 로고 경로를 | 로</source>
        <translation>Outlet number, name and logo path separated by |</translation>
    </message>
    <message>
        <source>매체를 지운다</source>
        <translation>Delete an outlet</translation>
    </message>
    <message>
        <source>매체 번호</source>
        <translation>Outlet number</translation>
    </message>
    <message>
        <source>다음 헤드라인으로 넘어간다</source>
        <translation>Go to the next headline</translation>
    </message>
    <message>
        <source>이전 헤드라인으로 돌아간다</source>
        <translation>Go back to the previous headline</translation>
    </message>
    <message>
        <source>헤드라인을 번호로 고른다</source>
        <translation>Select a headline by number</translation>
    </message>
    <message>
        <source>헤드라인 번호</source>
        <translation>Headline number</translation>
    </message>
    <message>
        <source>지금 헤드라인의 글을 바꾼다</source>
        <translation>Change the current headline&apos;s text</translation>
    </message>
    <message>
        <source>헤드라인 글</source>
        <translation>Headline text</translation>
    </message>
    <message>
        <source>헤드라인을 더한다</source>
        <translation>Add a headline</translation>
    </message>
    <message>
        <source>헤드라인 목록을 한 번에 정한다</source>
        <translation>Set the whole headline list at once</translation>
    </message>
    <message>
        <source>헤드라인을 | 로</source>
        <translation>Headlines separated by |</translation>
    </message>
    <message>
        <source>헤드라인을 지운다</source>
        <translation>Delete a headline</translation>
    </message>
    <message>
        <source>헤드라인을 모두 지운다</source>
        <translation>Delete all headlines</translation>
    </message>
    <message>
        <source>헤드라인을 화면에 올린다</source>
        <translation>Put the headline on screen</translation>
    </message>
    <message>
        <source>헤드라인을 화면에서 내린다</source>
        <translation>Take the headline off screen</translation>
    </message>
    <message>
        <source>헤드라인을 올리거나 내린다</source>
        <translation>Show or hide the headline</translation>
    </message>
    <message>
        <source>속보 표시를 켠다</source>
        <translation>Turn on the breaking news mark</translation>
    </message>
    <message>
        <source>속보 표시를 끈다</source>
        <translation>Turn off the breaking news mark</translation>
    </message>
    <message>
        <source>속보 표시를 켜거나 끈다</source>
        <translation>Toggle the breaking news mark</translation>
    </message>
    <message>
        <source>헤드라인의 자리를 정한다</source>
        <translation>Set the headline&apos;s position</translation>
    </message>
    <message>
        <source>자리 이름</source>
        <translation>Position name</translation>
    </message>
    <message>
        <source>주제 글을 정한다</source>
        <translation>Set the topic text</translation>
    </message>
    <message>
        <source>주제 글</source>
        <translation>Topic text</translation>
    </message>
    <message>
        <source>프로그램 로고를 정한다</source>
        <translation>Set the show logo</translation>
    </message>
    <message>
        <source>채널 로고를 정한다</source>
        <translation>Set the channel logo</translation>
    </message>
    <message>
        <source>뉴스 자막에 글을 더한다</source>
        <translation>Add text to the news ticker</translation>
    </message>
    <message>
        <source>자막 글</source>
        <translation>Ticker text</translation>
    </message>
    <message>
        <source>뉴스 자막을 모두 지운다</source>
        <translation>Clear the news ticker</translation>
    </message>
    <message>
        <source>뉴스 자막을 켠다</source>
        <translation>Turn on the news ticker</translation>
    </message>
    <message>
        <source>뉴스 자막을 끈다</source>
        <translation>Turn off the news ticker</translation>
    </message>
    <message>
        <source>뉴스 자막을 켜거나 끈다</source>
        <translation>Toggle the news ticker</translation>
    </message>
    <message>
        <source>뉴스 자막의 흐름 방식을 정한다</source>
        <translation>Set the news ticker&apos;s motion style</translation>
    </message>
    <message>
        <source>방식 이름 (Scroll, Flip …)</source>
        <translation>Style name (Scroll, Flip …)</translation>
    </message>
    <message>
        <source>날씨 표시를 정한다</source>
        <translation>Set the weather display</translation>
    </message>
    <message>
        <source>지역, 기온과 날씨를 | 로</source>
        <translation>Place, temperature and weather separated by |</translation>
    </message>
    <message>
        <source>날씨 표시를 지운다</source>
        <translation>Clear the weather display</translation>
    </message>
    <message>
        <source>뉴스 시계 표시를 켜거나 끈다</source>
        <translation>Toggle the news clock</translation>
    </message>
    <message>
        <source>뉴스 바에 보일 부분을 정한다</source>
        <translation>Set which parts the news bar shows</translation>
    </message>
    <message>
        <source>부분 이름을 쉼표로</source>
        <translation>Part names, comma-separated</translation>
    </message>
    <message>
        <source>뉴스 바 구성을 한 번에 정한다</source>
        <translation>Set the whole news bar setup at once</translation>
    </message>
    <message>
        <source>구성 (JSON)</source>
        <translation>Setup (JSON)</translation>
    </message>
    <message>
        <source>뉴스 바 줄의 내용을 정한다</source>
        <translation>Set the content of a news bar line</translation>
    </message>
    <message>
        <source>뉴스 바의 배치 방식을 정한다</source>
        <translation>Set the news bar&apos;s layout</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 정한다</source>
        <translation>Set the news bar&apos;s colours</translation>
    </message>
    <message>
        <source>부분 이름과 색을 쉼표로</source>
        <translation>Part name and colour, comma-separated</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 기본값으로 되돌린다</source>
        <translation>Reset the news bar&apos;s colours to the defaults</translation>
    </message>
    <message>
        <source>뉴스 바 틀을 고른다</source>
        <translation>Select the news bar template</translation>
    </message>
    <message>
        <source>뉴스 바 색 구성을 고른다</source>
        <translation>Select the news bar colour scheme</translation>
    </message>
    <message>
        <source>날씨 자료를 가져올 곳을 정한다</source>
        <translation>Set where weather data comes from</translation>
    </message>
    <message>
        <source>자료 주소</source>
        <translation>Data address</translation>
    </message>
    <message>
        <source>뉴스 시계의 표시 형식을 정한다</source>
        <translation>Set the news clock&apos;s format</translation>
    </message>
    <message>
        <source>형식 (예: HH:mm)</source>
        <translation>Format (e.g. HH:mm)</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 적용한다</source>
        <translation>Apply the prepared news bar setup</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 되돌린다</source>
        <translation>Discard the prepared news bar setup</translation>
    </message>
    <message>
        <source>다음 차례에 헤드라인을 끼워 넣는다</source>
        <translation>Insert a headline as the next one</translation>
    </message>
    <message>
        <source>출연자 제목을 번호로 고른다</source>
        <translation>Select a guest title by number</translation>
    </message>
    <message>
        <source>다음 출연자 제목으로 넘어간다</source>
        <translation>Go to the next guest title</translation>
    </message>
    <message>
        <source>이전 출연자 제목으로 돌아간다</source>
        <translation>Go back to the previous guest title</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 하나 넘긴다</source>
        <translation>Show the quote screen&apos;s next step</translation>
    </message>
    <message>
        <source>쉼표로 구분한 자리 표시 이름 (headline1,ticker …)</source>
        <translation>Placeholder names separated by commas (headline1,ticker …)</translation>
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
        <translation>Graphic</translation>
    </message>
    <message>
        <source>뉴스·토크 스튜디오: 위에서 내려오는 빛줄기와 바닥 반사</source>
        <translation>News and talk studio: beams of light from above and a reflecting floor</translation>
    </message>
    <message>
        <source>원근으로 물러나는 격자 바닥: 스튜디오 세트</source>
        <translation>A grid floor receding into the distance: a studio set</translation>
    </message>
    <message>
        <source>겹쳐 흐르는 물결 띠: 뉴스·정보 화면</source>
        <translation>Overlapping flowing wave bands: news and information screens</translation>
    </message>
    <message>
        <source>두 팀 색이 맞서는 사선 줄무늬</source>
        <translation>Diagonal stripes with the two team colours facing each other</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>News</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Talk and entertainment</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Worship</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>커머스</source>
        <translation>Commerce</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>네이비</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>크림슨</source>
        <translation>Crimson</translation>
    </message>
    <message>
        <source>에메랄드</source>
        <translation>Emerald</translation>
    </message>
    <message>
        <source>슬레이트</source>
        <translation>Slate</translation>
    </message>
    <message>
        <source>직접 고른 색</source>
        <translation>Hand-picked colours</translation>
    </message>
</context>
<context>
    <name>LameRuntime</name>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리(%1)가 프로그램 폴더에 없습니다.</source>
        <translation>The LAME library needed for MP3 recording (%1) is not in the program folder.</translation>
    </message>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Cannot load the LAME library needed for MP3 recording: %1</translation>
    </message>
</context>
<context>
    <name>LayerTemplates</name>
    <message>
        <source>전체 화면</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>2분할</source>
        <translation>Split in 2</translation>
    </message>
    <message>
        <source>상자 2개</source>
        <translation>2 boxes</translation>
    </message>
    <message>
        <source>위아래 2개</source>
        <translation>2 stacked</translation>
    </message>
    <message>
        <source>기울인 2개 (좌우)</source>
        <translation>2 tilted (side by side)</translation>
    </message>
    <message>
        <source>기울인 2개 (위아래)</source>
        <translation>2 tilted (stacked)</translation>
    </message>
    <message>
        <source>PiP 왼쪽 위</source>
        <translation>PiP top left</translation>
    </message>
    <message>
        <source>PiP 오른쪽 위</source>
        <translation>PiP top right</translation>
    </message>
    <message>
        <source>PiP 왼쪽 아래</source>
        <translation>PiP bottom left</translation>
    </message>
    <message>
        <source>PiP 오른쪽 아래</source>
        <translation>PiP bottom right</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>2x2 상자</source>
        <translation>2x2 boxes</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1 (%2)</source>
        <translation>Cannot read the file: %1 (%2)</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다: %1</source>
        <translation>File is too large: %1</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1 (%2)</source>
        <translation>Cannot write the file: %1 (%2)</translation>
    </message>
    <message>
        <source>템플릿 파일을 읽을 수 없어 덮어쓰지 않았습니다: %1 (%2)</source>
        <translation>Template file could not be read, so it was not overwritten: %1 (%2)</translation>
    </message>
    <message>
        <source>레이어 위치 파일이 아닌 파일은 덮어쓰지 않습니다: %1 (%2)</source>
        <translation>Files that are not layer position files are not overwritten: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutUi</name>
    <message>
        <source>상자가 화면 끝까지 채웁니다.</source>
        <translation>The boxes fill the screen to its edges.</translation>
    </message>
    <message>
        <source>상자가 화면 안쪽에 모서리가 둥근 카드로 놓입니다.</source>
        <translation>The boxes sit inside the screen as cards with rounded corners.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–828)에만 있고 위아래로 배경이 보입니다. 큰 헤드라인과 붙은 티커에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>The boxes sit only between the top strip and the headline (y 116–828), with the background showing above and below. The height suits a large headline with an attached ticker. Not for single and PiP.</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–904)에만 있고 위아래로 배경이 보입니다. 기본 헤드라인에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>The boxes sit only between the top strip and the headline (y 116–904), with the background showing above and below. The height suits the default headline. Not for single and PiP.</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphic</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Blur (material picture)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Solid (gap colour)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>뉴스 화면 구성</source>
        <translation>News layout</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 프리셋</source>
        <translation>News layout preset</translation>
    </message>
    <message>
        <source>화면 구성 편집...</source>
        <translation>Edit layout...</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>스튜디오 (고른 입력)</source>
        <translation>Studio (chosen input)</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Name tags</translation>
    </message>
    <message>
        <source>인물 크기 안내선 (미리보기)</source>
        <translation>Person size guides (preview)</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 해제 (레이어는 그대로)</source>
        <translation>Release news layout (layers stay)</translation>
    </message>
</context>
<context>
    <name>LibavInput</name>
    <message>
        <source>SRT 입력에는 FFmpeg(LGPL) 라이브러리가 필요합니다: %1</source>
        <translation>SRT inputs need the FFmpeg (LGPL) libraries: %1</translation>
    </message>
    <message>
        <source>SRT 호스트 이름이 필요합니다</source>
        <translation>An SRT host name is required</translation>
    </message>
    <message>
        <source>SRT 포트가 올바르지 않습니다</source>
        <translation>The SRT port is not valid</translation>
    </message>
    <message>
        <source>RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다</source>
        <translation>An RTSP address must start with rtsp:// or rtsps://</translation>
    </message>
    <message>
        <source>UDP 포트 번호가 필요합니다</source>
        <translation>A UDP port number is required</translation>
    </message>
    <message>
        <source>TCP 수신 포트 번호가 필요합니다</source>
        <translation>A TCP listening port number is required</translation>
    </message>
    <message>
        <source>호스트:포트가 필요합니다 (예: 192.168.1.10:9000)</source>
        <translation>Host:port is required (e.g. 192.168.1.10:9000)</translation>
    </message>
    <message>
        <source>주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)</source>
        <translation>The address has no protocol (rtsp://, http://, rtmp:// ...)</translation>
    </message>
    <message>
        <source>이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1</source>
        <translation>This address&apos;s protocol cannot be used for a stream input: %1</translation>
    </message>
    <message>
        <source>스트림 주소가 없습니다</source>
        <translation>No stream address</translation>
    </message>
    <message>
        <source>스트림 정보를 읽을 수 없음: %1</source>
        <translation>Cannot read the stream information: %1</translation>
    </message>
    <message>
        <source>스트림을 열 수 없음: %1</source>
        <translation>Cannot open the stream: %1</translation>
    </message>
    <message>
        <source>스트림에 영상·소리가 없습니다</source>
        <translation>The stream has no video or sound</translation>
    </message>
    <message>
        <source>영상 디코더를 열 수 없음: %1</source>
        <translation>Cannot open the video decoder: %1</translation>
    </message>
    <message>
        <source>스트림에 영상이 없습니다</source>
        <translation>The stream has no video</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>The system stopped responding while loading the FFmpeg libraries. Streaming and FFmpeg formats are unavailable</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요</source>
        <translation>Loading the FFmpeg libraries. Try again in a moment</translation>
    </message>
</context>
<context>
    <name>LivePen</name>
    <message>
        <source>라이브 펜</source>
        <translation>Live pen</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>Eraser (whole strokes)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Laser pointer</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>White</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>%1 그리기 창 - %2</source>
        <translation>%1 drawing window - %2</translation>
    </message>
    <message>
        <source>1-9 색 · Z 실행 취소 · Y 다시 실행 · C 모두 지우기 · L 레이저 · F 정지 화면 · Esc 창으로</source>
        <translation>1-9 colour · Z undo · Y redo · C clear all · L laser · F freeze · Esc window</translation>
    </message>
    <message>
        <source>창으로 보기</source>
        <translation>Show as a window</translation>
    </message>
    <message>
        <source>전체 화면: 디스플레이 %1 (%2, %3x%4)</source>
        <translation>Full screen: display %1 (%2, %3x%4)</translation>
    </message>
    <message>
        <source>그리기 창 열기/닫기</source>
        <translation>Open/close drawing window</translation>
    </message>
    <message>
        <source>모니터에서 그리기</source>
        <translation>Draw on the monitors</translation>
    </message>
    <message>
        <source>태블릿 주소 복사</source>
        <translation>Copy tablet link</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>이 입력을 정지 화면으로</source>
        <translation>Freeze this input</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>Background input</translation>
    </message>
    <message>
        <source>없음 (투명)</source>
        <translation>None (transparent)</translation>
    </message>
    <message>
        <source>자동 지움</source>
        <translation>Auto erase</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Erase after %1 s</translation>
    </message>
    <message>
        <source>펜 압력으로 굵기 바꾸기</source>
        <translation>Pen pressure changes the width</translation>
    </message>
    <message>
        <source>선을 부드럽게</source>
        <translation>Smooth lines</translation>
    </message>
    <message>
        <source>그림을 프리셋에 저장</source>
        <translation>Save the drawing in the preset</translation>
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
        <translation>Drawing</translation>
    </message>
    <message>
        <source>%1: 출력 해상도의 투명한 그림판입니다. 오버레이로 다른 입력 위에 올리거나, 배경 입력을 정해 그 위에 그립니다.</source>
        <translation>%1: a transparent drawing board at the output resolution. Put it over other inputs as an overlay, or choose a background input to draw over.</translation>
    </message>
    <message>
        <source>배경:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>투명 (오버레이로 다른 입력 위에)</source>
        <translation>Transparent (over other inputs as an overlay)</translation>
    </message>
    <message>
        <source>이 입력 위에 그리기:</source>
        <translation>Draw over this input:</translation>
    </message>
    <message>
        <source>입력 </source>
        <translation>Input </translation>
    </message>
    <message>
        <source>색:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>굵기:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>1080줄 화면의 픽셀. 출력 해상도에 맞춰 커집니다.</source>
        <translation>Pixels of a 1080-line picture; scaled to the output resolution.</translation>
    </message>
    <message>
        <source>자동 지움:</source>
        <translation>Auto erase:</translation>
    </message>
    <message>
        <source>끔 (지울 때까지 남음)</source>
        <translation>Off (stays until erased)</translation>
    </message>
    <message>
        <source>끄면(기본) 프리셋에는 이 입력의 설정만 저장되고 그림은 저장되지 않습니다.</source>
        <translation>When off (the default) presets keep only this input&apos;s settings, not its drawing.</translation>
    </message>
    <message>
        <source>그리는 곳: Preview·Output 모니터(모니터 위 막대의 그리기 단추), 그리기 창(입력 메뉴, 다른 화면에서 전체 화면), 태블릿 브라우저(웹 컨트롤러의 %1 페이지: 펜으로 그리고 손가락으로 이동·확대).</source>
        <translation>Where to draw: the Preview and Output monitors (the draw button on the bar over the monitor), the drawing window (input menu; full screen on another display), a tablet browser (the web controller&apos;s %1 page: draw with the pen, move and zoom with fingers).</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>모니터에서 그리기 켜기/끄기 (켜면 마우스·펜으로 이 화면에 그립니다)</source>
        <translation>Drawing on the monitor on/off (when on, the mouse and pen draw on this picture)</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>색 (숫자 키 1-9)</source>
        <translation>Colour (number keys 1-9)</translation>
    </message>
    <message>
        <source>굵기 ([ ] 키)</source>
        <translation>Width ([ ] keys)</translation>
    </message>
    <message>
        <source>실행 취소 (Z)</source>
        <translation>Undo (Z)</translation>
    </message>
    <message>
        <source>다시 실행 (Y)</source>
        <translation>Redo (Y)</translation>
    </message>
    <message>
        <source>모두 지우기 (C, 실행 취소 가능)</source>
        <translation>Clear all (C, can be undone)</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기 (F)</source>
        <translation>Freeze: hold the current picture and draw over it (F)</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Auto erase: strokes disappear some seconds after they are drawn</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Auto erase off</translation>
    </message>
    <message>
        <source>그리기 창 열기 (다른 화면에서 전체 화면 가능)</source>
        <translation>Open the drawing window (can go full screen on another display)</translation>
    </message>
    <message>
        <source>전체 화면: 펜 디스플레이·터치 모니터에 크게</source>
        <translation>Full screen: large on a pen display or touch monitor</translation>
    </message>
    <message>
        <source>도구: %1</source>
        <translation>Tool: %1</translation>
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
        <translation>Box %1 · %2</translation>
    </message>
    <message>
        <source>자료 상자</source>
        <translation>Material boxes</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Previous</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>최근 이미지·영상</source>
        <translation>Recent images and videos</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Material list...</translation>
    </message>
    <message>
        <source>%1에 놓기</source>
        <translation>Drop on %1</translation>
    </message>
    <message>
        <source>PGM %1 — 놓으면 물어봅니다</source>
        <translation>PGM %1 — asks before it goes on air</translation>
    </message>
    <message>
        <source>PGM %1 — 놓을 수 없음 (PVW에 놓으세요)</source>
        <translation>PGM %1 — cannot drop here (drop on PVW)</translation>
    </message>
    <message>
        <source>송출 중인 화면</source>
        <translation>On-air picture</translation>
    </message>
    <message>
        <source>송출 중인 PGM 화면의 %1에 바로 넣을까요?</source>
        <translation>Put it straight into %1 of the PGM picture on air?</translation>
    </message>
</context>
<context>
    <name>NewsBar</name>
    <message>
        <source>뉴스 바</source>
        <translation>News bar</translation>
    </message>
</context>
<context>
    <name>NewsGuides</name>
    <message>
        <source>프로그램 버그</source>
        <translation>Program bug</translation>
    </message>
    <message>
        <source>주제 태그</source>
        <translation>Topic tag</translation>
    </message>
    <message>
        <source>채널 버그</source>
        <translation>Channel bug</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Source credit</translation>
    </message>
    <message>
        <source>글 상자</source>
        <translation>Text box</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>댓글 카드</source>
        <translation>Comment card</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>Name tag</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Speech caption</translation>
    </message>
    <message>
        <source>라이브 자막</source>
        <translation>Live caption</translation>
    </message>
    <message>
        <source>헤드라인</source>
        <translation>Headline</translation>
    </message>
    <message>
        <source>접힌 헤드라인</source>
        <translation>Folded headline</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>바닥 채움</source>
        <translation>Bottom fill</translation>
    </message>
    <message>
        <source>수어</source>
        <translation>Sign language</translation>
    </message>
</context>
<context>
    <name>NewsQuote</name>
    <message>
        <source>발언 카드 1인</source>
        <translation>Speech card, one person</translation>
    </message>
    <message>
        <source>한 사람의 발언: 사진, 이름·직함, 발언, 맥락</source>
        <translation>One person&apos;s words: photo, name and title, quote, context</translation>
    </message>
    <message>
        <source>발언 카드 2인</source>
        <translation>Speech card, two people</translation>
    </message>
    <message>
        <source>두 사람의 발언을 지그재그로 (같은 크기·같은 색)</source>
        <translation>Two people&apos;s words in a zigzag (same size, same colour)</translation>
    </message>
    <message>
        <source>기사 인용</source>
        <translation>Article quote</translation>
    </message>
    <message>
        <source>매체·제목·기자와 발췌 원문, 형광과 뽑아낸 상자</source>
        <translation>Outlet, headline, reporter and excerpt, with highlights and pull-out boxes</translation>
    </message>
    <message>
        <source>SNS 카드</source>
        <translation>Social post card</translation>
    </message>
    <message>
        <source>게시자와 글 (긴 글은 쪽으로)</source>
        <translation>Poster and post (long posts in pages)</translation>
    </message>
    <message>
        <source>SNS 태블릿</source>
        <translation>Social post on a tablet</translation>
    </message>
    <message>
        <source>태블릿 화면의 게시물과 뽑아낸 상자</source>
        <translation>A post on a tablet screen with pull-out boxes</translation>
    </message>
    <message>
        <source>SNS 휴대폰</source>
        <translation>Social post on a phone</translation>
    </message>
    <message>
        <source>휴대폰 화면의 게시물과 뽑아낸 상자</source>
        <translation>A post on a phone screen with pull-out boxes</translation>
    </message>
    <message>
        <source>기사 제목 카드</source>
        <translation>Headline card</translation>
    </message>
    <message>
        <source>언론사 이름과 큰 헤드라인 (운영자의 줄 그대로)</source>
        <translation>Outlet name and a large headline (lines as the operator typed them)</translation>
    </message>
    <message>
        <source>인물 발언 (큰 사진)</source>
        <translation>Speech with a large photo</translation>
    </message>
    <message>
        <source>인물 목록의 사진을 크게, 그 옆에 발언</source>
        <translation>The people list&apos;s photo, large, with the words beside it</translation>
    </message>
    <message>
        <source>문서 발췌</source>
        <translation>Document excerpt</translation>
    </message>
    <message>
        <source>공문·판결문·보도자료 같은 문서 면과 형광 줄</source>
        <translation>A document page such as a notice, ruling or press release, with highlighted lines</translation>
    </message>
    <message>
        <source>짧은 글 게시물</source>
        <translation>Short post</translation>
    </message>
    <message>
        <source>짧은 글 SNS 게시물: 계정, 글, 시각, 반응 수</source>
        <translation>A short social post: account, text, time, reactions</translation>
    </message>
    <message>
        <source>사진 게시물</source>
        <translation>Photo post</translation>
    </message>
    <message>
        <source>사진 중심 SNS 게시물: 사진, 좋아요, 설명 글</source>
        <translation>A photo-led social post: photo, likes, caption</translation>
    </message>
    <message>
        <source>영상 댓글</source>
        <translation>Video comments</translation>
    </message>
    <message>
        <source>영상 댓글 목록: 이름(가리기 가능), 시각, 댓글, 좋아요</source>
        <translation>A list of video comments: name (can be hidden), time, comment, likes</translation>
    </message>
    <message>
        <source>메신저 대화</source>
        <translation>Messenger chat</translation>
    </message>
    <message>
        <source>두 사람의 메신저·문자 대화 말풍선</source>
        <translation>Two people&apos;s messenger or text conversation in bubbles</translation>
    </message>
    <message>
        <source>숫자 강조</source>
        <translation>Big number</translation>
    </message>
    <message>
        <source>큰 숫자 하나나 둘과 단위·설명</source>
        <translation>One or two big numbers with unit and description</translation>
    </message>
    <message>
        <source>비교 막대</source>
        <translation>Comparison bars</translation>
    </message>
    <message>
        <source>여론조사·비교 막대 2–5개, 조사 개요와 출처</source>
        <translation>Two to five poll or comparison bars, with survey details and source</translation>
    </message>
    <message>
        <source>타임라인</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>날짜가 있는 3–6단계 경과</source>
        <translation>Three to six dated steps</translation>
    </message>
    <message>
        <source>팩트체크</source>
        <translation>Fact check</translation>
    </message>
    <message>
        <source>주장과 판정 (사실 … 거짓), 근거 출처</source>
        <translation>Claim and verdict (true … false), with sources</translation>
    </message>
    <message>
        <source>A vs B 비교</source>
        <translation>A vs B comparison</translation>
    </message>
    <message>
        <source>두 쪽의 이름·사진·요점을 나란히 (같은 크기·같은 색)</source>
        <translation>Two sides&apos; names, photos and points side by side (same size, same colour)</translation>
    </message>
    <message>
        <source>일정·공지</source>
        <translation>Schedule or notice</translation>
    </message>
    <message>
        <source>제목과 일시·장소 같은 항목, 아래 안내 줄</source>
        <translation>A title, items such as date, time and place, and a note line below</translation>
    </message>
    <message>
        <source>발언</source>
        <translation>Speech</translation>
    </message>
    <message>
        <source>기사</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>SNS·메신저</source>
        <translation>Social and messenger</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>사실</source>
        <translation>True</translation>
    </message>
    <message>
        <source>대체로 사실</source>
        <translation>Mostly true</translation>
    </message>
    <message>
        <source>절반의 사실</source>
        <translation>Half true</translation>
    </message>
    <message>
        <source>대체로 거짓</source>
        <translation>Mostly false</translation>
    </message>
    <message>
        <source>거짓</source>
        <translation>False</translation>
    </message>
    <message>
        <source>판단 유보</source>
        <translation>Unproven</translation>
    </message>
</context>
<context>
    <name>NewsSource</name>
    <message>
        <source>자료화면</source>
        <translation>Archive footage</translation>
    </message>
    <message>
        <source>화면제공</source>
        <translation>Courtesy of</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>재연</source>
        <translation>Reenactment</translation>
    </message>
    <message>
        <source>연출</source>
        <translation>Staged</translation>
    </message>
    <message>
        <source>AI 생성</source>
        <translation>AI-generated</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>CCTV</translation>
    </message>
    <message>
        <source>시청자 제공</source>
        <translation>Viewer submitted</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>이 버전에서는 사용할 수 없습니다</source>
        <translation>Not available in this version</translation>
    </message>
    <message>
        <source>%1: 이 버전에서는 사용할 수 없습니다</source>
        <translation>%1: not available in this version</translation>
    </message>
</context>
<context>
    <name>PowerPoint</name>
    <message>
        <source>파워포인트 파일이 없습니다: %1</source>
        <translation>PowerPoint file not found: %1</translation>
    </message>
    <message>
        <source>Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.</source>
        <translation>Microsoft PowerPoint is not installed. Export the slides as PNG and use a photos input.</translation>
    </message>
    <message>
        <source>PowerPoint를 시작할 수 없습니다.</source>
        <translation>Cannot start PowerPoint.</translation>
    </message>
    <message>
        <source>파워포인트 파일을 열 수 없습니다: %1</source>
        <translation>Cannot open the PowerPoint file: %1</translation>
    </message>
    <message>
        <source>슬라이드 %1을 내보내지 못했습니다</source>
        <translation>Could not export slide %1</translation>
    </message>
    <message>
        <source>내보낸 슬라이드가 없습니다.</source>
        <translation>No slides were exported.</translation>
    </message>
</context>
<context>
    <name>ProcessLoopback</name>
    <message>
        <source>응용 프로그램이 실행 중이 아닙니다: %1</source>
        <translation>The application is not running: %1</translation>
    </message>
    <message>
        <source>알 수 없는 오디오 장치: %1</source>
        <translation>Unknown audio device: %1</translation>
    </message>
    <message>
        <source>오디오 서버가 프로세스 루프백 캡처를 열지 않습니다</source>
        <translation>The audio server does not open process loopback capture</translation>
    </message>
    <message>
        <source>시스템·앱 오디오는 PulseAudio 또는 PipeWire 오디오 서버에서 됩니다</source>
        <translation>System and application sound needs a PulseAudio or PipeWire audio server</translation>
    </message>
    <message>
        <source>오디오 서버 연결이 끊어졌습니다 (%1)</source>
        <translation>Lost the connection to the audio server (%1)</translation>
    </message>
    <message>
        <source>오디오 서버가 응답하지 않습니다</source>
        <translation>The audio server is not responding</translation>
    </message>
    <message>
        <source>프로세스 루프백을 시작할 수 없습니다 (%1, PulseAudio 또는 PipeWire 필요)</source>
        <translation>Cannot start process loopback (%1, needs PulseAudio or PipeWire)</translation>
    </message>
    <message>
        <source>캡처를 시작할 수 없습니다 (%1)</source>
        <translation>Cannot start capture (%1)</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1에 &quot;|&quot;를 쓸 수 없습니다: 입력 설명의 칸을 나누는 문자입니다.</source>
        <translation>%1 cannot contain &quot;|&quot;: it separates the fields of an input description.</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>New preset</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>%1의 변경 내용을 저장할까요?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>저장 안 함</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>%1 입력</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>소스 바꾸기</source>
        <translation>Change source</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All files (*)</translation>
    </message>
    <message>
        <source>비디오·오디오 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;모든 파일 (*)</source>
        <translation>Video and audio (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;All files (*)</translation>
    </message>
    <message>
        <source>새 소스 (입력 추가 값, 예: Video|C:\clip.mp4)</source>
        <translation>New source (add-input value, e.g. Video|C:\clip.mp4)</translation>
    </message>
    <message>
        <source>F (빠르게, 1초)</source>
        <translation>F (fast, 1 s)</translation>
    </message>
    <message>
        <source>M (보통, 2초)</source>
        <translation>M (medium, 2 s)</translation>
    </message>
    <message>
        <source>S (느리게, 4초)</source>
        <translation>S (slow, 4 s)</translation>
    </message>
    <message>
        <source>C (바로 바꾸기)</source>
        <translation>C (cut straight)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>이름 확인 실패</source>
        <translation>Name lookup failed</translation>
    </message>
    <message>
        <source>주소 없음</source>
        <translation>No address</translation>
    </message>
    <message>
        <source>주소를 쓸 수 없음</source>
        <translation>Address unavailable</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>응답 없음</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>경로 없음</source>
        <translation>No route</translation>
    </message>
    <message>
        <source>연결 거부</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>오류 %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>장치 분리됨</source>
        <translation>Device removed</translation>
    </message>
    <message>
        <source>Wi-Fi 꺼짐</source>
        <translation>Wi-Fi off</translation>
    </message>
    <message>
        <source>사용 안 함</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>케이블 빠짐</source>
        <translation>Cable unplugged</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>유선 LAN</source>
        <translation>Wired LAN</translation>
    </message>
    <message>
        <source>모바일 (셀룰러·USB 테더링)</source>
        <translation>Mobile (cellular, USB tethering)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>기본 경로</source>
        <translation>Default route</translation>
    </message>
    <message>
        <source>링크 %1</source>
        <translation>Link %1</translation>
    </message>
    <message>
        <source>총 받기 %1 · 총 보내기 %2</source>
        <translation>Total received %1 · total sent %2</translation>
    </message>
    <message>
        <source>합계</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>연결 %1개 중 %2개 사용 중 · %3</source>
        <translation>%2 of %1 connections in use · %3</translation>
    </message>
    <message>
        <source>SSID %1</source>
        <translation>SSID %1</translation>
    </message>
    <message>
        <source>이름 숨김</source>
        <translation>name hidden</translation>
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
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>가상</source>
        <translation>Virtual</translation>
    </message>
    <message>
        <source>지연: -</source>
        <translation>Latency: -</translation>
    </message>
    <message>
        <source>지연: - (연결 안 됨)</source>
        <translation>Latency: - (not connected)</translation>
    </message>
    <message>
        <source>지연: 측정 중…</source>
        <translation>Latency: measuring…</translation>
    </message>
    <message>
        <source>지연 %1 ms</source>
        <translation>Latency %1 ms</translation>
    </message>
    <message>
        <source>인터넷 안 됨 (%1)</source>
        <translation>No internet (%1)</translation>
    </message>
    <message>
        <source>Wi-Fi — 무선 어댑터 없음</source>
        <translation>Wi-Fi — no wireless adapter</translation>
    </message>
    <message>
        <source>%1 — 비어 있음 (유선 연결을 꽂으면 빈 LAN 칸을 차례로 받고, 그 번호를 기억합니다)</source>
        <translation>%1 — empty (a wired connection plugged in takes the free LAN slots in turn and keeps its number)</translation>
    </message>
    <message>
        <source>

숫자: ↑ 보내기 / ↓ 받기, kb/s (M = Mb/s, G = Gb/s)
클릭: 네트워크 상태 창 (연결별 그래프·지연)</source>
        <translation>

Numbers: ↑ send / ↓ receive, kb/s (M = Mb/s, G = Gb/s)
Click: network status window (graphs and latency per connection)</translation>
    </message>
    <message>
        <source>◆ 기본 경로 (송출과 영상 통화가 이 연결로 나갑니다)</source>
        <translation>◆ Default route (streaming and video calls go out over this connection)</translation>
    </message>
    <message>
        <source> · 링크 %1</source>
        <translation> · link %1</translation>
    </message>
    <message>
        <source>보내기 %1 · 받기 %2</source>
        <translation>Send %1 · receive %2</translation>
    </message>
    <message>
        <source>오류 수가 늘고 있음 (최근 5초, 받기 %1 · 보내기 %2개 누적)</source>
        <translation>Error count rising (last 5 s; %1 receive · %2 send errors in total)</translation>
    </message>
    <message>
        <source>가상 어댑터</source>
        <translation>Virtual adapter</translation>
    </message>
    <message>
        <source>지금 연결되어 있지 않습니다</source>
        <translation>Not connected now</translation>
    </message>
    <message>
        <source>MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>No MIDI devices. Connect a device and open this again.</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>타이틀 목록</source>
        <translation>Title list</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>프리셋 추가</source>
        <translation>Add preset</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>Revert</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>입력이 닫혔습니다.</source>
        <translation>The input has been closed.</translation>
    </message>
</context>
<context>
    <name>RemoteSource</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>Phone screen</translation>
    </message>
    <message>
        <source>PC 화면</source>
        <translation>PC screen</translation>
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
        <translation>Follow angle</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>마스터 + 버스 A</source>
        <translation>Master + bus A</translation>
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
        <translation>AVI (Motion JPEG, no recompression)</translation>
    </message>
    <message>
        <source>MP4 고화질</source>
        <translation>MP4 high quality</translation>
    </message>
    <message>
        <source>MP4 중간 화질</source>
        <translation>MP4 medium quality</translation>
    </message>
    <message>
        <source>MP4 저화질</source>
        <translation>MP4 low quality</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>라이브 방송 스위처</source>
        <translation>Live production switcher</translation>
    </message>
    <message>
        <source>시작하는 중…</source>
        <translation>Starting…</translation>
    </message>
</context>
<context>
    <name>TBar</name>
    <message>
        <source>T-바: 첫 번째 전환 버튼의 효과로 수동 전환</source>
        <translation>T-bar: manual transition with the effect of the first transition button</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>밝은 회색</source>
        <translation>Light grey</translation>
    </message>
    <message>
        <source>남색</source>
        <translation>Navy</translation>
    </message>
    <message>
        <source>적갈색</source>
        <translation>Maroon</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>기본 (진회색)</source>
        <translation>Default (dark grey)</translation>
    </message>
</context>
<context>
    <name>TitleFamilies</name>
    <message>
        <source>뉴스</source>
        <translation>News</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Sports</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Talk &amp; entertainment</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Worship</translation>
    </message>
    <message>
        <source>라이브·커머스</source>
        <translation>Live &amp; commerce</translation>
    </message>
</context>
<context>
    <name>TitleUi</name>
    <message>
        <source>기본</source>
        <comment>OMT quality</comment>
        <translation>Default</translation>
    </message>
    <message>
        <source>낮음</source>
        <comment>OMT quality</comment>
        <translation>Low</translation>
    </message>
    <message>
        <source>보통</source>
        <comment>OMT quality</comment>
        <translation>Medium</translation>
    </message>
    <message>
        <source>높음</source>
        <comment>OMT quality</comment>
        <translation>High</translation>
    </message>
    <message>
        <source>타이틀 편집기</source>
        <translation>Title editor</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>스트림 설정...</source>
        <translation>Stream settings...</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>주소 바꾸기...</source>
        <translation>Change address...</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Web browser</translation>
    </message>
    <message>
        <source>조작 창...</source>
        <translation>Control window...</translation>
    </message>
    <message>
        <source>키보드 사용</source>
        <translation>Use keyboard</translation>
    </message>
    <message>
        <source>마우스 사용</source>
        <translation>Use mouse</translation>
    </message>
    <message>
        <source>소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)</source>
        <translation>Capture sound by process loopback (also plays on the default output device)</translation>
    </message>
    <message>
        <source>페이지 안에서 잡을 수 없는 소리(CORS 없는 다른 출처의 미디어, 음성 합성, 플러그인)가 있을 때만 켜세요.</source>
        <translation>Turn on only when the page has sound that cannot be captured inside it (media from other origins without CORS, speech synthesis, plug-ins).</translation>
    </message>
    <message>
        <source>미리보기 모드 (낮은 대역폭)</source>
        <translation>Preview mode (low bandwidth)</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>제안 화질 (OMT)</source>
        <translation>Suggested quality (OMT)</translation>
    </message>
    <message>
        <source>보내는 쪽 화질이 &apos;기본&apos;일 때만 반영됩니다 (받는 쪽 제안 중 가장 높은 값).</source>
        <comment>OMT quality</comment>
        <translation>Applies only when the sender&apos;s quality is &apos;Default&apos; (the highest of the receivers&apos; suggestions).</translation>
    </message>
    <message>
        <source>PC 다시 부르기 (내 기기)</source>
        <translation>Call the PC again (my device)</translation>
    </message>
    <message>
        <source>항목 편집...</source>
        <translation>Edit items...</translation>
    </message>
    <message>
        <source>슬라이드쇼 설정...</source>
        <translation>Slideshow settings...</translation>
    </message>
    <message>
        <source>버퍼 기록 (REC)</source>
        <translation>Record buffer (REC)</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>More...</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>데이터 소스 관리자</source>
        <translation>Data source manager</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Trigger manager</translation>
    </message>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Audio bus manager</translation>
    </message>
    <message>
        <source>웹 페이지</source>
        <translation>Web page</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnostics</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>실행 취소: 방금 닫은 입력 되살리기</source>
        <translation>Undo: bring back the input just closed</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>전체 화면 출력 켜기/끄기</source>
        <translation>Full-screen output on/off</translation>
    </message>
    <message>
        <source>입력 일시정지</source>
        <translation>Pause inputs</translation>
    </message>
    <message>
        <source>재생 중인 모든 입력 일시정지</source>
        <translation>Pause every playing input</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>기본 모드(간단한 화면)로 전환</source>
        <translation>Switch to basic mode (simple layout)</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>새로 만들기</source>
        <translation>New</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>New preset</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Open a preset</translation>
    </message>
    <message>
        <source>최근에 연 것</source>
        <translation>Recently opened</translation>
    </message>
    <message>
        <source>마지막 자동 저장본 열기</source>
        <translation>Open last autosave</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋 열기</source>
        <translation>Open the last automatically saved preset</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>현재 프리셋 저장</source>
        <translation>Save the current preset</translation>
    </message>
    <message>
        <source>다른 이름으로 저장...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>번들로 저장</source>
        <translation>Save as bundle</translation>
    </message>
    <message>
        <source>새 프로젝트</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>저장 안 됨</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>저장됨 · 방금</source>
        <translation>Saved · just now</translation>
    </message>
    <message>
        <source>저장됨 · %1분 전</source>
        <translation>Saved · %1 min ago</translation>
    </message>
    <message>
        <source>저장됨 · %1시간 전</source>
        <translation>Saved · %1 h ago</translation>
    </message>
    <message>
        <source>아직 파일로 저장하지 않았습니다</source>
        <translation>Not saved to a file yet</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>고급 모드(전체 화면 구성)로 전환</source>
        <translation>Switch to advanced mode (full layout)</translation>
    </message>
</context>
<context>
    <name>TransitionColumn</name>
    <message>
        <source>빠른 재생</source>
        <translation>Quick play</translation>
    </message>
    <message>
        <source>빠른 재생: Preview를 Output으로 자동 전환 (효과·시간은 설정 &gt; 옵션)</source>
        <translation>Quick play: automatic transition from Preview to Output (effect and time in Settings &gt; Options)</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>컷: Preview와 Output을 즉시 교체</source>
        <translation>Cut: swap Preview and Output at once</translation>
    </message>
    <message>
        <source>페이드 투 블랙: 송출·녹화·외부 출력을 검은색으로</source>
        <translation>Fade to black: program, recording and external outputs go black</translation>
    </message>
    <message>
        <source>전환 %1: %2, %3ms (▾ 효과·시간 변경)</source>
        <translation>Transition %1: %2, %3 ms (▾ change effect and time)</translation>
    </message>
    <message>
        <source>오버레이 %1: 이 채널에서 마지막으로 쓴 입력을 켜거나 끕니다</source>
        <translation>Overlay %1: turns the input last used on this channel on or off</translation>
    </message>
    <message>
        <source>지속 시간 (ms)</source>
        <translation>Duration (ms)</translation>
    </message>
</context>
<context>
    <name>UvcPtz</name>
    <message>
        <source>이 카메라에는 UVC 카메라 제어(팬·틸트·줌)가 없습니다</source>
        <translation>This camera has no UVC camera control (pan, tilt, zoom)</translation>
    </message>
    <message>
        <source>이 카메라는 팬·틸트·줌을 지원하지 않습니다</source>
        <translation>This camera does not support pan, tilt and zoom</translation>
    </message>
    <message>
        <source>카메라 장치를 찾을 수 없습니다</source>
        <translation>Camera device not found</translation>
    </message>
</context>
<context>
    <name>VirtualSets</name>
    <message>
        <source>가상 세트를 찾을 수 없습니다: %1</source>
        <translation>Virtual set not found: %1</translation>
    </message>
</context>
<context>
    <name>WebController</name>
    <message>
        <source>등록된 단축키가 없습니다.</source>
        <translation>No shortcuts have been set up.</translation>
    </message>
    <message>
        <source>RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다.</source>
        <translation>RaveDIR (viewing the output picture) is not available yet.</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>스위처</source>
        <translation>Switcher</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally lights</translation>
    </message>
    <message>
        <source>탈리</source>
        <translation>Tally</translation>
    </message>
    <message>
        <source>입력을 고르세요</source>
        <translation>Choose an input</translation>
    </message>
    <message>
        <source>출력 (Output)</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>미리보기 (Preview)</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>Transitions</translation>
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
        <translation>Quick Play</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>Overlay %1</translation>
    </message>
    <message>
        <source>%1 입력이 없습니다. VASK에서 입력 추가 &gt; %1을(를) 먼저 추가하세요.</source>
        <translation>There is no %1 input. Add one first in VASK: Add Input &gt; %1.</translation>
    </message>
    <message>
        <source>그릴 입력을 고르세요</source>
        <translation>Choose the input to draw on</translation>
    </message>
    <message>
        <source>연결 상태</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>Highlighter</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>Eraser (whole strokes)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>Laser pointer</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기</source>
        <translation>Freeze: hold the current picture and draw over it</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>Auto erase: strokes disappear some seconds after they are drawn</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>손가락으로 그릴지, 화면을 옮기고 확대할지 (펜은 늘 그립니다)</source>
        <translation>Whether fingers draw or move and zoom the picture (the pen always draws)</translation>
    </message>
    <message>
        <source>손가락: 그리기</source>
        <translation>Fingers: draw</translation>
    </message>
    <message>
        <source>화면 맞춤</source>
        <translation>Fit to screen</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>Auto erase off</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>Erase after %1 s</translation>
    </message>
    <message>
        <source>손가락: 이동·확대</source>
        <translation>Fingers: move and zoom</translation>
    </message>
    <message>
        <source>VASK에 연결하는 중…</source>
        <translation>Connecting to VASK…</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다. 다시 연결하는 중…</source>
        <translation>Connection lost. Reconnecting…</translation>
    </message>
    <message>
        <source>이 입력이 VASK에서 닫혔습니다.</source>
        <translation>This input was closed in VASK.</translation>
    </message>
    <message>
        <source>펜을 찾았습니다: 이제 손가락은 화면을 옮기고 확대합니다.</source>
        <translation>Pen found: fingers now move and zoom the picture.</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>White</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Black</translation>
    </message>
</context>
<context>
    <name>WebHost</name>
    <message>
        <source>WebView2 런타임 없음 (%1)</source>
        <translation>No web engine runtime (%1)</translation>
    </message>
    <message>
        <source>웹 엔진 없음</source>
        <translation>No web engine</translation>
    </message>
</context>
<context>
    <name>YouTubeInput</name>
    <message>
        <source>YouTube 약관 동의가 필요합니다 (입력 추가 &gt; YouTube)</source>
        <translation>You need to accept the YouTube terms (Add input &gt; YouTube)</translation>
    </message>
</context>
<context>
    <name>YouTubeTerms</name>
    <message>
        <source>YouTube 약관 동의</source>
        <translation>YouTube terms consent</translation>
    </message>
    <message>
        <source>YouTube 기능(YouTube 입력, 댓글)을 처음 쓰기 전에 동의가 필요합니다.</source>
        <translation>Your consent is needed before you first use the YouTube features (YouTube inputs, comments).</translation>
    </message>
</context>
<context>
    <name>YouTubeUi</name>
    <message>
        <source>YouTube 위에는 오버레이가 나가지 않습니다 (YouTube 정책)</source>
        <translation>Overlays do not go out over YouTube (YouTube policy)</translation>
    </message>
    <message>
        <source>오버레이 안 나감 · YouTube 정책</source>
        <translation>Overlay not output · YouTube policy</translation>
    </message>
    <message>
        <source>YouTube 정책에 따라 YouTube 플레이어 앞에는 아무것도 그릴 수 없어, 플레이어와 겹치는 오버레이는 나가지 않습니다. 오버레이를 함께 쓰려면 &apos;그래픽과 함께 쓰기&apos;로 플레이어 옆에 자리를 만드세요.</source>
        <translation>YouTube&apos;s policy forbids drawing anything in front of the YouTube player, so overlays that overlap the player do not go out. To use overlays as well, make room beside the player with &apos;Use with graphics&apos;.</translation>
    </message>
    <message>
        <source>오버레이 %1: 켜져 있지만 %2에 나가지 않습니다. YouTube 플레이어 앞이기 때문입니다.</source>
        <translation>Overlay %1: on, but not output to %2 because it is in front of the YouTube player.</translation>
    </message>
    <message>
        <source>오버레이 %1: YouTube 플레이어 앞이라 나가지 않습니다.</source>
        <translation>Overlay %1: not output because it is in front of the YouTube player.</translation>
    </message>
    <message>
        <source>YouTube 소리는 화면이 송출될 때만 나갑니다. 오디오 자동 믹스를 켜면 송출할 때 켜지고, 끄면 송출 중에 직접 켭니다.</source>
        <translation>YouTube sound goes out only while its picture is on air. With auto audio mix on it comes on when on air; with it off, switch it on yourself while on air.</translation>
    </message>
</context>
<context>
    <name>kelm::AiAudio</name>
    <message>
        <source>배경음악</source>
        <translation>Background music</translation>
    </message>
    <message>
        <source>식전음악</source>
        <translation>Pre-show music</translation>
    </message>
    <message>
        <source>개회음악</source>
        <translation>Opening music</translation>
    </message>
    <message>
        <source>입장음악</source>
        <translation>Entrance music</translation>
    </message>
    <message>
        <source>시상음악</source>
        <translation>Awards music</translation>
    </message>
    <message>
        <source>폐회음악</source>
        <translation>Closing music</translation>
    </message>
</context>
<context>
    <name>kelm::Engine</name>
    <message>
        <source>파일 없음</source>
        <translation>File missing</translation>
    </message>
</context>
<context>
    <name>kelm::OutputFrames</name>
    <message>
        <source>Preview / Output + 입력 8개</source>
        <translation>Preview / Output + 8 inputs</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 14개</source>
        <translation>Preview / Output + 14 inputs</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 2개</source>
        <translation>Preview / Output + 2 inputs</translation>
    </message>
    <message>
        <source>Output 한 화면</source>
        <translation>Output only</translation>
    </message>
    <message>
        <source>레거시 (+8, 제목·미터 없음)</source>
        <translation>Legacy (+8, no titles or meters)</translation>
    </message>
</context>
<context>
    <name>kelm::ai::AiClient</name>
    <message>
        <source>연결됨</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>연결됨 (남은 크레딧 %1)</source>
        <translation>Connected (credits left: %1)</translation>
    </message>
    <message>
        <source>API 키를 먼저 넣으세요.</source>
        <translation>Enter the API key first.</translation>
    </message>
    <message>
        <source>키 형식이 맞지 않습니다.</source>
        <translation>The key is not in the right format.</translation>
    </message>
    <message>
        <source>API 키가 올바르지 않습니다. 키를 다시 확인하세요.</source>
        <translation>The API key is not valid. Check the key again.</translation>
    </message>
    <message>
        <source>이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한).</source>
        <translation>This key may not use it (permission, region or project restriction).</translation>
    </message>
    <message>
        <source>크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.</source>
        <translation>Not enough credit, or the usage limit is reached. Check billing and usage in the service account.</translation>
    </message>
    <message>
        <source>요청 한도를 넘었습니다. 잠시 뒤 다시 해 보세요.</source>
        <translation>The request limit was exceeded. Try again in a moment.</translation>
    </message>
    <message>
        <source>서비스에 연결할 수 없습니다. 인터넷 연결·방화벽·프록시를 확인하세요.</source>
        <translation>Cannot connect to the service. Check the internet connection, firewall and proxy.</translation>
    </message>
    <message>
        <source>응답이 없습니다 (시간 초과). 잠시 뒤 다시 해 보세요.</source>
        <translation>No response (timed out). Try again in a moment.</translation>
    </message>
    <message>
        <source>보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요.</source>
        <translation>Cannot set up a secure connection (TLS). Check the computer&apos;s date and time and its security software.</translation>
    </message>
    <message>
        <source>주소를 찾을 수 없습니다 (HTTP 404).</source>
        <translation>Address not found (HTTP 404).</translation>
    </message>
    <message>
        <source>서비스 서버 오류입니다 (HTTP %1). 잠시 뒤 다시 해 보세요.</source>
        <translation>Service server error (HTTP %1). Try again in a moment.</translation>
    </message>
    <message>
        <source>요청이 거부되었습니다 (HTTP %1).</source>
        <translation>The request was refused (HTTP %1).</translation>
    </message>
    <message>
        <source>응답을 읽을 수 없습니다.</source>
        <translation>Cannot read the response.</translation>
    </message>
    <message>
        <source>예상하지 못한 응답입니다 (HTTP %1).</source>
        <translation>Unexpected response (HTTP %1).</translation>
    </message>
    <message>
        <source>이 서비스는 연결 확인용 주소를 공개하지 않습니다.</source>
        <translation>This service publishes no address for a connection check.</translation>
    </message>
</context>
<context>
    <name>kelm::ai::Catalogue</name>
    <message>
        <source>로컬 모델</source>
        <translation>Local model</translation>
    </message>
    <message>
        <source>키 ID와 비밀을 콜론으로 이어 넣으세요 (키ID:비밀).</source>
        <translation>Enter the key ID and the secret joined by a colon (keyID:secret).</translation>
    </message>
    <message>
        <source>동영상 모델은 Gemini Omni입니다. 무료 등급 키로는 쓸 수 없습니다.</source>
        <translation>The video model is Gemini Omni. It cannot be used with a free-tier key.</translation>
    </message>
    <message>
        <source>별도 신청 필요</source>
        <translation>Separate application required</translation>
    </message>
    <message>
        <source>음악 API는 유료 요금제에서만 쓸 수 있습니다.</source>
        <translation>The music API is only available on paid plans.</translation>
    </message>
    <message>
        <source>리턴제로 RTZR (VITO) API</source>
        <translation>Returnzero RTZR (VITO) API</translation>
    </message>
    <message>
        <source>키는 client_id:client_secret 형식입니다. 연결 확인은 인증 토큰을 한 번 받아 봅니다 (사용량 없음).</source>
        <translation>The key has the form client_id:client_secret. The connection check requests an access token once (no usage).</translation>
    </message>
    <message>
        <source>텍스트·언어 AI</source>
        <translation>Text and language AI</translation>
    </message>
    <message>
        <source>영상 생성</source>
        <translation>Video generation</translation>
    </message>
    <message>
        <source>이미지 생성</source>
        <translation>Image generation</translation>
    </message>
    <message>
        <source>음악 생성</source>
        <translation>Music generation</translation>
    </message>
    <message>
        <source>음성 인식 (실시간 자막)</source>
        <translation>Speech recognition (live captions)</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallService</name>
    <message>
        <source>게스트</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source>비밀번호가 맞지 않습니다.</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message>
        <source>비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요.</source>
        <translation>Too many wrong passwords. Try again in 1 minute.</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallSession</name>
    <message>
        <source>통화 페이지를 열 수 없습니다</source>
        <translation>The call page cannot be opened</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 시작하기를 기다리는 중</source>
        <translation>Waiting for the other side to start sharing its screen</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 멈췄습니다</source>
        <translation>The other side stopped sharing its screen</translation>
    </message>
    <message>
        <source>상대 기기에서 카메라·화면을 쓸 수 없습니다: %1</source>
        <translation>The camera or screen cannot be used on the other device: %1</translation>
    </message>
    <message>
        <source>연결할 주소가 없습니다</source>
        <translation>There is no address to connect to</translation>
    </message>
    <message>
        <source>상대의 인증서를 확인할 수 없어 연결하지 않았습니다</source>
        <translation>Not connected: the other side’s certificate could not be verified</translation>
    </message>
    <message>
        <source>같은 비밀번호로 다른 참가자가 들어왔습니다</source>
        <translation>Another participant joined with the same password</translation>
    </message>
    <message>
        <source>상대가 통화를 끝냈습니다</source>
        <translation>The other side ended the call</translation>
    </message>
</context>
<context>
    <name>kelm::call::DeviceDirectory</name>
    <message>
        <source>VASK 계정 로그인이 필요합니다.</source>
        <translation>Sign in to your VASK account.</translation>
    </message>
    <message>
        <source>VASK 계정에 로그인하면 기기 PIN이 나옵니다.</source>
        <translation>Sign in to your VASK account to get a device PIN.</translation>
    </message>
    <message>
        <source>계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</source>
        <translation>Cannot reach the account server. Check the internet connection.</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>Too many requests. Try again shortly.</translation>
    </message>
    <message>
        <source>계정 서버 오류 (%1)</source>
        <translation>Account server error (%1)</translation>
    </message>
</context>
<context>
    <name>kelm::call::RelayClient</name>
    <message>
        <source>중계 서버 주소가 올바르지 않습니다</source>
        <translation>The relay server address is not valid</translation>
    </message>
    <message>
        <source>중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)</source>
        <translation>The relay server address must use https (http only on this computer)</translation>
    </message>
    <message>
        <source>VASK 계정 로그인이 필요합니다</source>
        <translation>Sign in to your VASK account</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중</source>
        <translation>Connecting to the relay server</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중 (%1)</source>
        <translation>Connecting to the relay server (%1)</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨</source>
        <translation>Connected to the relay server</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨 · %1</source>
        <translation>Connected to the relay server · %1</translation>
    </message>
    <message>
        <source>중계 서버가 연결을 거부함: %1</source>
        <translation>The relay server refused the connection: %1</translation>
    </message>
    <message>
        <source>중계 서버에 연결할 수 없음: %1 · 다시 시도하는 중</source>
        <translation>Cannot reach the relay server: %1 · retrying</translation>
    </message>
    <message>
        <source>인증서 오류: %1</source>
        <translation>Certificate error: %1</translation>
    </message>
    <message>
        <source>운영자 키가 맞지 않습니다</source>
        <translation>The operator key does not match</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다</source>
        <translation>The connection was lost</translation>
    </message>
    <message>
        <source>다른 %1이(가) 같은 비밀번호의 통화를 열었습니다</source>
        <translation>Another %1 opened a call with the same password</translation>
    </message>
    <message>
        <source>이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요</source>
        <translation>Another account uses this room name: make a new password or link</translation>
    </message>
</context>
<context>
    <name>kelm::comments::CommentService</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다.</source>
        <translation>Comments are read only after you agree to the YouTube Terms of Service and the VASK privacy policy.</translation>
    </message>
    <message>
        <source>라이브 주소나 동영상 ID를 넣으세요.</source>
        <translation>Enter a live address or a video ID.</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube connection being prepared</translation>
    </message>
    <message>
        <source>송출 %1에 연결한 YouTube 채널이 없습니다.</source>
        <translation>No YouTube channel is linked to stream %1.</translation>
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
        <translation>YouTube connection being prepared</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요.</source>
        <translation>First agree to the YouTube Terms of Service and the VASK privacy policy.</translation>
    </message>
    <message>
        <source>로그인 응답을 받을 포트를 열 수 없습니다: %1</source>
        <translation>Cannot open a port for the sign-in reply: %1</translation>
    </message>
    <message>
        <source>로그인 시간이 지났습니다. 다시 시도하세요.</source>
        <translation>The sign-in timed out. Please try again.</translation>
    </message>
    <message>
        <source>브라우저를 열 수 없습니다.</source>
        <translation>Cannot open the browser.</translation>
    </message>
    <message>
        <source>연결하지 못했습니다</source>
        <translation>Could not connect</translation>
    </message>
    <message>
        <source>요청이 맞지 않습니다. VASK에서 다시 시도하세요.</source>
        <translation>The request does not match. Please try again in VASK.</translation>
    </message>
    <message>
        <source>로그인 응답이 이 요청의 것이 아닙니다 (state).</source>
        <translation>The sign-in reply does not belong to this request (state).</translation>
    </message>
    <message>
        <source>YouTube 계정을 연결했습니다</source>
        <translation>YouTube account linked</translation>
    </message>
    <message>
        <source>이 창을 닫고 VASK로 돌아가세요.</source>
        <translation>Close this window and return to VASK.</translation>
    </message>
    <message>
        <source>Google이 연결을 허락하지 않았습니다: %1</source>
        <translation>Google did not allow the connection: %1</translation>
    </message>
    <message>
        <source>YouTube 연결을 취소했습니다.</source>
        <translation>The YouTube connection was cancelled.</translation>
    </message>
    <message>
        <source>Google 오류: %1</source>
        <translation>Google error: %1</translation>
    </message>
    <message>
        <source>토큰을 받지 못했습니다: %1</source>
        <translation>Did not receive a token: %1</translation>
    </message>
    <message>
        <source>Google이 새로 고침 토큰을 주지 않았습니다. 다시 시도하세요.</source>
        <translation>Google did not give a refresh token. Please try again.</translation>
    </message>
    <message>
        <source>채널 정보를 읽지 못했습니다: %1</source>
        <translation>Could not read the channel information: %1</translation>
    </message>
    <message>
        <source>이 Google 계정에는 YouTube 채널이 없습니다.</source>
        <translation>This Google account has no YouTube channel.</translation>
    </message>
    <message>
        <source>로그인 정보를 저장하지 못했습니다: %1</source>
        <translation>Could not store the sign-in information: %1</translation>
    </message>
    <message>
        <source>이 채널의 로그인 정보가 없습니다. 다시 로그인하세요.</source>
        <translation>There is no sign-in information for this channel. Please sign in again.</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>The YouTube sign-in has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>토큰을 새로 받지 못했습니다: %1</source>
        <translation>Could not renew the token: %1</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeChatSource</name>
    <message>
        <source>라이브 채팅을 찾는 중</source>
        <translation>Looking for the live chat</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube connection being prepared</translation>
    </message>
    <message>
        <source>YouTube 계정으로 로그인하거나 API 키를 넣으세요.</source>
        <translation>Sign in with a YouTube account or enter an API key.</translation>
    </message>
    <message>
        <source>동영상을 찾을 수 없습니다: %1</source>
        <translation>Video not found: %1</translation>
    </message>
    <message>
        <source>라이브 방송을 기다리는 중</source>
        <translation>Waiting for the live broadcast</translation>
    </message>
    <message>
        <source>라이브 방송이 끝났습니다. 다음 방송을 기다리는 중</source>
        <translation>The live broadcast has ended. Waiting for the next one</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>The YouTube sign-in has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>오늘의 YouTube API 할당량을 다 썼습니다. 미국 태평양 시간 자정에 다시 채워집니다.</source>
        <translation>Today&apos;s YouTube API quota is used up. It is refilled at midnight Pacific Time.</translation>
    </message>
    <message>
        <source>이 채팅을 읽을 권한이 없습니다: %1</source>
        <translation>No permission to read this chat: %1</translation>
    </message>
    <message>
        <source>이 방송은 채팅이 꺼져 있습니다.</source>
        <translation>Chat is turned off for this broadcast.</translation>
    </message>
    <message>
        <source>YouTube에 연결하지 못했습니다: %1</source>
        <translation>Could not connect to YouTube: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioCaptureHub</name>
    <message>
        <source>이 장치에는 채널 %1이(가) 없습니다 (%2채널 장치). 그 채널은 소리가 나지 않습니다.</source>
        <translation>This device has no channel %1 (a %2-channel device). That channel stays silent.</translation>
    </message>
    <message>
        <source>오디오 장치를 찾을 수 없습니다</source>
        <translation>Audio device not found</translation>
    </message>
    <message>
        <source>오디오 장치를 열 수 없습니다</source>
        <translation>Cannot open the audio device</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioDeviceSource</name>
    <message>
        <source>마이크 사용 권한이 없습니다 (시스템 설정 &gt; 개인정보 보호 및 보안 &gt; 마이크에서 허용)</source>
        <translation>No permission to use the microphone (allow it in System Settings &gt; Privacy &amp; Security &gt; Microphone)</translation>
    </message>
</context>
<context>
    <name>kelm::media::CameraSource</name>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다</source>
        <translation>Another program is using this capture device</translation>
    </message>
    <message>
        <source>캡처 장치 연결이 끊겼습니다</source>
        <translation>The capture device was disconnected</translation>
    </message>
    <message>
        <source>카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)</source>
        <translation>No permission to use the camera (add the user to the video group or check the permissions of the /dev/video device)</translation>
    </message>
    <message>
        <source>캡처 장치를 시작할 수 없습니다</source>
        <translation>Cannot start the capture device</translation>
    </message>
    <message>
        <source>캡처 장치가 준비되지 않았습니다</source>
        <translation>The capture device is not ready</translation>
    </message>
    <message>
        <source>카메라를 찾을 수 없습니다</source>
        <translation>Camera not found</translation>
    </message>
    <message>
        <source>카메라 오류</source>
        <translation>Camera error</translation>
    </message>
    <message>
        <source>영상이 멈췄습니다</source>
        <translation>The picture has frozen</translation>
    </message>
    <message>
        <source>영상이 들어오지 않습니다</source>
        <translation>No picture is coming in</translation>
    </message>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다: %1</source>
        <translation>Another program is using this capture device: %1</translation>
    </message>
    <message>
        <source>그 프로그램을 닫으면 다시 연결합니다</source>
        <translation>Closing that program reconnects</translation>
    </message>
    <message>
        <source>다시 연결하는 중…</source>
        <translation>Reconnecting…</translation>
    </message>
</context>
<context>
    <name>kelm::media::DesktopCaptureSource</name>
    <message>
        <source>캡처하던 창이 닫혔습니다</source>
        <translation>The captured window was closed</translation>
    </message>
    <message>
        <source>화면을 읽을 수 없습니다 (창이 최소화되었거나 화면 밖에 있습니다)</source>
        <translation>Cannot read the screen (the window is minimised or off screen)</translation>
    </message>
    <message>
        <source>이 화면의 픽셀 형식은 캡처할 수 없습니다</source>
        <translation>This screen&apos;s pixel format cannot be captured</translation>
    </message>
    <message>
        <source>창을 찾을 수 없습니다: %1</source>
        <translation>Window not found: %1</translation>
    </message>
    <message>
        <source>디스플레이를 찾을 수 없습니다: %1</source>
        <translation>Display not found: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::ExternalOutputs</name>
    <message>
        <source>외부 %1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치)</source>
        <translation>External %1: no external renderer device (capture card back end not installed)</translation>
    </message>
    <message>
        <source>외부 %1: %2</source>
        <translation>External %1: %2</translation>
    </message>
    <message>
        <source>외부 출력 장치가 설정되지 않았습니다 (설정 &gt; 외부 출력)</source>
        <translation>No external output device is set up (Settings &gt; External outputs)</translation>
    </message>
</context>
<context>
    <name>kelm::media::FfmpegRecordings</name>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>Cannot create the recording folder: %1</translation>
    </message>
    <message>
        <source>녹화 %1이(가) 이미 진행 중입니다</source>
        <translation>Recording %1 is already running</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Cannot load the FFmpeg (LGPL) libraries this recording format needs: %1</translation>
    </message>
    <message>
        <source>녹화 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>Cannot start recording %1: %2</translation>
    </message>
    <message>
        <source>녹화 %1 오류: %2</source>
        <translation>Recording %1 error: %2</translation>
    </message>
    <message>
        <source>WAV 파일 녹음을 시작할 수 없습니다: %1</source>
        <translation>Cannot start the WAV file recording: %1</translation>
    </message>
    <message>
        <source>WAV 파일 녹음 오류: %1</source>
        <translation>WAV file recording error: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Recording saved: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Error finishing the recording: %1</translation>
    </message>
    <message>
        <source>파일을 열기 전에 녹화가 멈췄습니다: %1</source>
        <translation>The recording stopped before the file was opened: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::FileSource</name>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>Cannot open the file</translation>
    </message>
</context>
<context>
    <name>kelm::media::Mp3FileRecorder</name>
    <message>
        <source>녹음할 소리가 없습니다.</source>
        <translation>There is no sound to record.</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
    <message>
        <source>MP3 인코더를 시작할 수 없습니다 (%1 kb/s, %2채널)</source>
        <translation>Cannot start the MP3 encoder (%1 kb/s, %2 channels)</translation>
    </message>
    <message>
        <source>MP3 인코더 오류 %1</source>
        <translation>MP3 encoder error %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1</source>
        <translation>Cannot write to the file (the disk may be full): %1</translation>
    </message>
    <message>
        <source>MP3 파일을 마무리하지 못했습니다: %1</source>
        <translation>Could not finish the MP3 file: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::MultiCorder</name>
    <message>
        <source>멀티코더가 이미 녹화 중입니다</source>
        <translation>The MultiCorder is already recording</translation>
    </message>
    <message>
        <source>멀티코더에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Cannot load the FFmpeg (LGPL) libraries the MultiCorder needs: %1</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스를 고르세요</source>
        <translation>Choose the sources to record in the MultiCorder</translation>
    </message>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>Cannot create the recording folder: %1</translation>
    </message>
    <message>
        <source>멀티코더 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>Cannot start MultiCorder %1: %2</translation>
    </message>
    <message>
        <source>멀티코더 %1 오류: %2</source>
        <translation>MultiCorder %1 error: %2</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스가 없습니다</source>
        <translation>The MultiCorder has no sources to record</translation>
    </message>
    <message>
        <source>멀티코더 %1 마무리 오류: %2</source>
        <translation>Error finishing MultiCorder %1: %2</translation>
    </message>
    <message>
        <source>멀티코더 파일 %1개를 저장했습니다</source>
        <translation>Saved %1 MultiCorder files</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiSource</name>
    <message>
        <source>NDI 소스에 연결하는 중: %1</source>
        <translation>Connecting to the NDI source: %1</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 수 없습니다: %1</source>
        <translation>NDI source not found: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiTexts</name>
    <message>
        <source>이 VASK는 NDI 지원 없이 빌드되었습니다</source>
        <translation>This VASK was built without NDI support</translation>
    </message>
    <message>
        <source>이 프로그램에서는 NDI를 켜지 않았습니다</source>
        <translation>NDI is not turned on in this program</translation>
    </message>
    <message>
        <source>NDI 런타임을 불러올 수 없습니다 (%1)</source>
        <translation>Cannot load the NDI runtime (%1)</translation>
    </message>
    <message>
        <source>이 컴퓨터의 CPU는 NDI를 지원하지 않습니다</source>
        <translation>This computer&apos;s CPU does not support NDI</translation>
    </message>
    <message>
        <source>NDI를 시작할 수 없습니다 (%1)</source>
        <translation>Cannot start NDI (%1)</translation>
    </message>
    <message>
        <source>NDI 런타임 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2)</source>
        <translation>The NDI runtime library %1 was not found (folders searched: %2)</translation>
    </message>
</context>
<context>
    <name>kelm::media::OmtSource</name>
    <message>
        <source>OMT 소스에 연결하는 중: %1</source>
        <translation>Connecting to the OMT source: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::OutputManager</name>
    <message>
        <source>스트림 번호가 잘못되었습니다</source>
        <translation>Invalid stream number</translation>
    </message>
    <message>
        <source>송출에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Cannot load the FFmpeg (LGPL) libraries streaming needs: %1</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (reconnecting in 5 s)</translation>
    </message>
    <message>
        <source>송출 %1 오류: %2</source>
        <translation>Stream %1 error: %2</translation>
    </message>
</context>
<context>
    <name>kelm::media::Recorder</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>A recording is already running: %1</translation>
    </message>
    <message>
        <source>Recording folder cannot be created: %1</source>
        <translation>Recording folder cannot be created: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 (이 PC에 하드웨어 H.264 인코더가 없음).</source>
        <translation>No hardware encoder found; recording with the software encoder (this PC has no hardware H.264 encoder).</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>Cannot open the hardware encoder; recording with the software encoder: %1</translation>
    </message>
    <message>
        <source>녹화를 시작할 수 없습니다: %1</source>
        <translation>Cannot start recording: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Error finishing the recording: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Recording saved: %1</translation>
    </message>
    <message>
        <source>녹화 오류: %1</source>
        <translation>Recording error: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 다음 파일은 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>Cannot open the hardware encoder; the next file is recorded with the software encoder: %1</translation>
    </message>
    <message>
        <source>다음 녹화 파일을 열 수 없어 지금 파일에 이어서 녹화합니다: %1</source>
        <translation>Cannot open the next recording file; recording continues in the current file: %1</translation>
    </message>
    <message>
        <source>새 녹화 파일로 이어서 녹화합니다: %1</source>
        <translation>Recording continues in a new file: %1</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>The FFmpeg (LGPL) libraries this recording format needs cannot be loaded: %1</translation>
    </message>
    <message>
        <source>오디오 비트레이트 %1 kbps는 MP4 녹화에서 쓸 수 없어 %2 kbps로 녹화합니다</source>
        <translation>An audio bit rate of %1 kbps cannot be used for MP4 recording; recording at %2 kbps</translation>
    </message>
</context>
<context>
    <name>kelm::media::RecordingRouter</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>A recording is already running: %1</translation>
    </message>
    <message>
        <source>녹화 2를 시작할 수 없습니다: %1</source>
        <translation>Cannot start recording 2: %1</translation>
    </message>
    <message>
        <source>출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).</source>
        <translation>The output size %1x%2 cannot be recorded (at most 7680x4320).</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutput</name>
    <message>
        <source>SRT 호스트 이름이 비어 있습니다</source>
        <translation>The SRT host name is empty</translation>
    </message>
    <message>
        <source>SRT 암호 문구는 %1자에서 %2자 사이여야 합니다</source>
        <translation>The SRT passphrase must be %1 to %2 characters long</translation>
    </message>
    <message>
        <source>SRT 키 길이는 16, 24 또는 32여야 합니다</source>
        <translation>The SRT key length must be 16, 24 or 32</translation>
    </message>
    <message>
        <source>SRT 리스너가 암호 문구 없이 모든 네트워크 인터페이스의 포트 %1에서 프로그램을 내보냅니다</source>
        <translation>The SRT listener sends the program without a passphrase on port %1 of every network interface</translation>
    </message>
    <message>
        <source>SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다. 호출자나 리스너 모드를 쓰세요: %1</source>
        <translation>SRT rendezvous mode cannot reach a remote peer with this FFmpeg. Use caller or listener mode: %1</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 주소, 포트, 스트림 ID와 상대의 암호 문구 요구 여부를 확인하세요</source>
        <translation>The peer refused the connection or does not answer. Check the address, port, stream ID and whether the peer requires a passphrase</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 암호 문구와 키 길이가 상대와 같은지, 주소와 포트를 확인하세요</source>
        <translation>The peer refused the connection or does not answer. Check that the passphrase and key length match the peer&apos;s, and the address and port</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutputs</name>
    <message>
        <source>출력 번호가 잘못되었습니다</source>
        <translation>Invalid output number</translation>
    </message>
    <message>
        <source>SRT 출력에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Cannot load the FFmpeg (LGPL) libraries the SRT output needs: %1</translation>
    </message>
    <message>
        <source>연결 중: %1</source>
        <translation>Connecting: %1</translation>
    </message>
    <message>
        <source>송출 중</source>
        <translation>On air</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (reconnecting in 5 s)</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamDestination</name>
    <message>
        <source>SRT URL은 srt://로 시작해야 합니다</source>
        <translation>An SRT URL must start with srt://</translation>
    </message>
    <message>
        <source>URL은 rtmp:// 또는 rtmps://로 시작해야 합니다</source>
        <translation>The URL must start with rtmp:// or rtmps://</translation>
    </message>
    <message>
        <source>목적지가 없습니다 (None)</source>
        <translation>No destination (None)</translation>
    </message>
    <message>
        <source>%1은(는) 서비스 로그인이 필요해 아직 지원하지 않습니다. 서비스의 RTMP 주소와 스트림 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>%1 needs a login to the service and is not supported yet. Use Custom RTMP Server with the service&apos;s RTMP address and stream key.</translation>
    </message>
    <message>
        <source>URL이 비어 있습니다</source>
        <translation>The URL is empty</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamSource</name>
    <message>
        <source>스트림을 열 수 없음</source>
        <translation>Cannot open the stream</translation>
    </message>
</context>
<context>
    <name>kelm::media::VideoDelaySource</name>
    <message>
        <source>렌더러가 없어 비디오 지연을 시작할 수 없습니다</source>
        <translation>Cannot start the video delay: no renderer</translation>
    </message>
    <message>
        <source>지연 %1초는 메모리 한도(%2 MiB)를 넘어 쓸 수 없습니다. 약 %3초 이하로 줄이세요</source>
        <translation>A delay of %1 s exceeds the memory limit (%2 MiB). Reduce it to about %3 s or less</translation>
    </message>
</context>
<context>
    <name>kelm::media::YouTubePlayerLink</name>
    <message>
        <source>YouTube: 잘못된 주소나 설정입니다 (오류 2)</source>
        <translation>YouTube: invalid address or setting (error 2)</translation>
    </message>
    <message>
        <source>YouTube: 이 영상은 플레이어에서 재생할 수 없습니다 (오류 5)</source>
        <translation>YouTube: this video cannot be played in the player (error 5)</translation>
    </message>
    <message>
        <source>YouTube: 영상을 찾을 수 없습니다. 삭제되었거나 비공개입니다 (오류 100)</source>
        <translation>YouTube: video not found. It was deleted or is private (error 100)</translation>
    </message>
    <message>
        <source>YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 %1)</source>
        <translation>YouTube: embedding is blocked or the video cannot be viewed (error %1)</translation>
    </message>
    <message>
        <source>YouTube: 플레이어 구성 오류입니다 (오류 153)</source>
        <translation>YouTube: player configuration error (error 153)</translation>
    </message>
    <message>
        <source>YouTube에 연결할 수 없습니다 (네트워크)</source>
        <translation>Cannot connect to YouTube (network)</translation>
    </message>
    <message>
        <source>YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)</source>
        <translation>The YouTube player does not respond (network or player configuration error)</translation>
    </message>
    <message>
        <source>YouTube 플레이어 오류 %1</source>
        <translation>YouTube player error %1</translation>
    </message>
</context>
<context>
    <name>kelm::news::Layout</name>
    <message>
        <source>단독</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>사람 + 자료 30/70</source>
        <translation>Person + material 30/70</translation>
    </message>
    <message>
        <source>사람 + 자료 40/60</source>
        <translation>Person + material 40/60</translation>
    </message>
    <message>
        <source>자료 + 사람 70/30</source>
        <translation>Material + person 70/30</translation>
    </message>
    <message>
        <source>자료 + 사람 60/40</source>
        <translation>Material + person 60/40</translation>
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
        <translation>Studio + remote</translation>
    </message>
    <message>
        <source>스튜디오 + 원격 2</source>
        <translation>Studio + remote 2</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>꽉 채움</source>
        <translation>Full bleed</translation>
    </message>
    <message>
        <source>카드형</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>위아래 여백 · 표준</source>
        <translation>Top and bottom margins · standard</translation>
    </message>
    <message>
        <source>위아래 여백 · 높은형</source>
        <translation>Top and bottom margins · tall</translation>
    </message>
</context>
<context>
    <name>kelm::news::LayoutGuides</name>
    <message>
        <source>머리 %1 px</source>
        <translation>Head %1 px</translation>
    </message>
    <message>
        <source>눈높이 y %1</source>
        <translation>Eye line y %1</translation>
    </message>
    <message>
        <source>← 시선 여백 6%</source>
        <translation>← Look room 6%</translation>
    </message>
    <message>
        <source>시선 여백 6% →</source>
        <translation>Look room 6% →</translation>
    </message>
    <message>
        <source>정면</source>
        <translation>Front</translation>
    </message>
</context>
<context>
    <name>kelm::platform::WebView2Host</name>
    <message>
        <source>WebView2 환경을 만들 수 없습니다 (%1)</source>
        <translation>Cannot create the web engine environment (%1)</translation>
    </message>
    <message>
        <source>페이지를 열 수 없습니다: %1</source>
        <translation>Cannot open the page: %1</translation>
    </message>
    <message>
        <source>외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1</source>
        <translation>A web page opened from outside cannot open local files: %1</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 메모리 한도(%1 MiB)를 넘어 끝났습니다. 페이지를 다시 불러옵니다.</source>
        <translation>The web page process exceeded its memory limit (%1 MiB) and ended. Reloading the page.</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 끝났습니다 (종료 코드 %1). 페이지를 다시 불러옵니다.</source>
        <translation>The web page process ended (exit code %1). Reloading the page.</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayConfigureDialog</name>
    <message>
        <source>이벤트를 두 번 클릭하면 재생</source>
        <translation>Double-click an event to play it</translation>
    </message>
    <message>
        <source>새 이벤트를 시각 순으로 자동 정렬</source>
        <translation>Sort new events by time automatically</translation>
    </message>
    <message>
        <source>이벤트 재생이 끝난 뒤에도 재생 계속</source>
        <translation>Keep playing after event playback ends</translation>
    </message>
    <message>
        <source>이벤트 재생 버튼이 자동으로 출력으로 전환</source>
        <translation>Event play buttons switch to the output automatically</translation>
    </message>
    <message>
        <source>라이브 모드에서 리플레이 A, B, C, D에 라이브 소스 표시</source>
        <translation>In live mode show the live sources on replays A, B, C, D</translation>
    </message>
    <message>
        <source>라이브 모드가 아닐 때 모든 카메라 앵글 미리보기 표시</source>
        <translation>Outside live mode show previews of all camera angles</translation>
    </message>
    <message>
        <source>저화질 미리보기라도 A·B만 재생할 때보다 빠른 CPU가 필요합니다.</source>
        <translation>Even low-quality previews need a faster CPU than playing A and B only.</translation>
    </message>
    <message>
        <source>100% 미만 속도에서 오디오 재생</source>
        <translation>Play audio at speeds below 100%</translation>
    </message>
    <message>
        <source>멀티뷰/모니터에 영상만 표시</source>
        <translation>Show only video on the multiview and monitor</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Instant Replay Configuration</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>프리롤 (초)</source>
        <translation>Pre-roll (seconds)</translation>
    </message>
    <message>
        <source>포스트롤 (초)</source>
        <translation>Post-roll (seconds)</translation>
    </message>
    <message>
        <source>ID 자릿수</source>
        <translation>ID digits</translation>
    </message>
    <message>
        <source>이벤트 목록 이름</source>
        <translation>Event list names</translation>
    </message>
    <message>
        <source>배경 음악</source>
        <translation>Background music</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>이벤트 재생 중 ♫ 버튼이 켜져 있으면 재생할 WAV 또는 MP3 파일입니다.</source>
        <translation>The WAV or MP3 file played during event playback while the ♫ button is on.</translation>
    </message>
    <message>
        <source>한 줄에 하나씩 태그를 넣으세요. 리플레이 컨트롤러의 드롭다운에서 고를 수 있습니다.</source>
        <translation>Enter one tag per line. They can be chosen from the replay controller’s drop-down.</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>태그 가져오기</source>
        <translation>Import Tags</translation>
    </message>
    <message>
        <source>텍스트 (*.txt);;모든 파일 (*)</source>
        <translation>Text (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>태그 내보내기</source>
        <translation>Export Tags</translation>
    </message>
    <message>
        <source>텍스트 (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>오디오 (*.wav *.mp3);;모든 파일 (*)</source>
        <translation>Audio (*.wav *.mp3);;All files (*)</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayExportDialog</name>
    <message>
        <source>리플레이 이벤트 내보내기</source>
        <translation>Export Replay Events</translation>
    </message>
    <message>
        <source>내보낼 폴더</source>
        <translation>Export folder</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>오디오 소스</source>
        <translation>Audio source</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Audio channels</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>선택 (%1)</source>
        <translation>Selected (%1)</translation>
    </message>
    <message>
        <source>모두 (%1)</source>
        <translation>All (%1)</translation>
    </message>
    <message>
        <source>이벤트마다 따로 내보내기</source>
        <translation>Export each event separately</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message>
        <source>내보내는 중...</source>
        <translation>Exporting...</translation>
    </message>
    <message>
        <source>완료: %1</source>
        <translation>Done: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayManager</name>
    <message>
        <source>리플레이 세션 로그를 만들 수 없습니다: %1</source>
        <translation>Cannot create the replay session log: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다.</source>
        <translation>Disk space is low: the oldest replay recordings were deleted.</translation>
    </message>
    <message>
        <source>배경 음악을 읽을 수 없습니다: %1 (%2)</source>
        <translation>Cannot read the background music: %1 (%2)</translation>
    </message>
    <message>
        <source>리플레이 이벤트 %1개를 내보내는 중...</source>
        <translation>Exporting %1 replay event(s)...</translation>
    </message>
    <message>
        <source>리플레이 내보내기 완료: %1</source>
        <translation>Replay export finished: %1</translation>
    </message>
    <message>
        <source>리플레이 내보내기 실패: %1</source>
        <translation>Replay export failed: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPanel</name>
    <message>
        <source>이벤트 텍스트·태그로 목록 거르기</source>
        <translation>Filter the list by event text and tags</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>검색 지우기</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>라이브(빨강): 새 이벤트가 지금 시각 기준 / 꺼짐: 컨트롤러에 보이는 시각 기준</source>
        <translation>Live (red): new events take the time of now / off: the time shown on the controller</translation>
    </message>
    <message>
        <source>마크</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>현재 모드의 시각을 In으로 새 이벤트 시작</source>
        <translation>Start a new event with the current mode&apos;s time as In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>In으로 시작한 이벤트를 끝냄</source>
        <translation>End the event started with In</translation>
    </message>
    <message>
        <source>지난 %1초를 바로 이벤트로</source>
        <translation>Make the last %1 seconds an event at once</translation>
    </message>
    <message>
        <source>A와 B 맞바꾸기</source>
        <translation>Swap A and B</translation>
    </message>
    <message>
        <source>쿼드 뷰</source>
        <translation>Quad view</translation>
    </message>
    <message>
        <source>채널 C·D를 더해 4채널을 리플레이 멀티뷰에 2x2로</source>
        <translation>Add channels C and D: four channels 2x2 on the replay multiview</translation>
    </message>
    <message>
        <source>클립 내보내기</source>
        <translation>Export clips</translation>
    </message>
    <message>
        <source>이벤트를 영상 파일로 내보내기</source>
        <translation>Export events to video files</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>Instant replay configuration</translation>
    </message>
    <message>
        <source>리플레이 녹화 시작 / 정지</source>
        <translation>Start / stop replay recording</translation>
    </message>
    <message>
        <source>현재 위치부터 재생 / 일시 정지</source>
        <translation>Play from the current position / pause</translation>
    </message>
    <message>
        <source>거꾸로 재생</source>
        <translation>Play backwards</translation>
    </message>
    <message>
        <source>마지막 이벤트를 출력으로 재생 (끝나면 이전 입력으로 돌아감)</source>
        <translation>Play the last event to the output (returns to the previous input when done)</translation>
    </message>
    <message>
        <source>이벤트 재생</source>
        <translation>Play events</translation>
    </message>
    <message>
        <source>선택한 이벤트를 차례로 재생</source>
        <translation>Play the selected events in turn</translation>
    </message>
    <message>
        <source>이전 이벤트·앵글</source>
        <translation>Previous event or angle</translation>
    </message>
    <message>
        <source>다음 이벤트·앵글</source>
        <translation>Next event or angle</translation>
    </message>
    <message>
        <source>반복</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>이벤트 재생 반복</source>
        <translation>Loop event playback</translation>
    </message>
    <message>
        <source>이벤트 재생 중 배경 음악</source>
        <translation>Background music during event playback</translation>
    </message>
    <message>
        <source>재생 속도 0~100% (마우스 휠로도 바꿈)</source>
        <translation>Playback speed 0-100% (also with the mouse wheel)</translation>
    </message>
    <message>
        <source>선택한 이벤트 재생</source>
        <translation>Play selected events</translation>
    </message>
    <message>
        <source>선택한 이벤트를 출력으로 재생</source>
        <translation>Play selected events to the output</translation>
    </message>
    <message>
        <source>모든 이벤트 재생</source>
        <translation>Play all events</translation>
    </message>
    <message>
        <source>모든 이벤트를 출력으로 재생</source>
        <translation>Play all events to the output</translation>
    </message>
    <message>
        <source>ID로 재생...</source>
        <translation>Play by ID...</translation>
    </message>
    <message>
        <source>이벤트 재생 멈춤</source>
        <translation>Stop event playback</translation>
    </message>
    <message>
        <source>위치 막대 확대 (최근 2분)</source>
        <translation>Zoom the position bar (last 2 minutes)</translation>
    </message>
    <message>
        <source>라이브로 (가장 최근 프레임)</source>
        <translation>To live (newest frame)</translation>
    </message>
    <message>
        <source>인스턴트 리플레이: %1</source>
        <translation>Instant replay: %1</translation>
    </message>
    <message>
        <source>채널 %1 앵글 %2</source>
        <translation>Channel %1 angle %2</translation>
    </message>
    <message>
        <source>이벤트 목록 %1</source>
        <translation>Event list %1</translation>
    </message>
    <message>
        <source>%1 남음</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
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
        <translation>Cut</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>위로</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>아래로</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>In을 현재 위치로</source>
        <translation>In to the current position</translation>
    </message>
    <message>
        <source>Out을 현재 위치로</source>
        <translation>Out to the current position</translation>
    </message>
    <message>
        <source>In으로 이동</source>
        <translation>Go to In</translation>
    </message>
    <message>
        <source>Out으로 이동</source>
        <translation>Go to Out</translation>
    </message>
    <message>
        <source>앵글 %1 텍스트...</source>
        <translation>Angle %1 text...</translation>
    </message>
    <message>
        <source>앵글 텍스트</source>
        <translation>Angle text</translation>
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
        <translation>Event text</translation>
    </message>
    <message>
        <source>현재 속도</source>
        <translation>Current speed</translation>
    </message>
    <message>
        <source>목록으로 이동</source>
        <translation>Move to list</translation>
    </message>
    <message>
        <source>목록으로 복사</source>
        <translation>Copy to list</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPlayByIdDialog</name>
    <message>
        <source>ID로 재생</source>
        <translation>Play by ID</translation>
    </message>
    <message>
        <source>재생할 이벤트 ID (쉼표나 공백으로 구분)</source>
        <translation>Event IDs to play (separated by commas or spaces)</translation>
    </message>
    <message>
        <source>예: 0001, 0004, 0007</source>
        <translation>e.g. 0001, 0004, 0007</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>출력으로 재생</source>
        <translation>Play to the output</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayRecorder</name>
    <message>
        <source>리플레이 녹화를 쓸 수 없어 멈췄습니다: %1</source>
        <translation>Replay recording stopped because it cannot be written: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 리플레이 녹화를 멈췄습니다.</source>
        <translation>Replay recording stopped because the disk is running out of space.</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayScrubBar</name>
    <message>
        <source>클릭하거나 끌어서 위치 이동</source>
        <translation>Click or drag to move the position</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplaySessionForm</name>
    <message>
        <source>중요: 인스턴트 리플레이 시스템 요구 사항 보기</source>
        <translation>Important: view the instant replay system requirements</translation>
    </message>
    <message>
        <source>세션 폴더</source>
        <translation>Session folder</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>녹화 형식</source>
        <translation>Recording format</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>모두 삭제</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>세션 폴더의 영상·음성·이벤트를 모두 지웁니다. 음악·태그 같은 설정은 남습니다.</source>
        <translation>Deletes all video, sound and events of the session folder. Settings such as music and tags remain.</translation>
    </message>
    <message>
        <source>디스크 공간이 부족하면 이전 영상을 자동으로 지우기</source>
        <translation>Automatically delete older video when disk space runs short</translation>
    </message>
    <message>
        <source>카메라 녹화는 20분 단위로 나뉩니다. 공간이 부족하면 가장 오래된 20분을 지우고 계속 녹화합니다 (그 구간의 이벤트는 재생할 수 없게 됩니다). 끄면 녹화를 멈추고 알립니다.</source>
        <translation>Camera recordings are split into 20-minute pieces. When space runs short the oldest 20 minutes are deleted and recording continues (events in that stretch can no longer be played). When off, recording stops and says so.</translation>
    </message>
    <message>
        <source>녹화 버퍼:</source>
        <translation>Recording buffer:</translation>
    </message>
    <message>
        <source>초</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>저장소 구성</source>
        <translation>Storage Configuration</translation>
    </message>
    <message>
        <source>카메라마다 다른 드라이브를 지정합니다. 이미 녹화된 영상의 위치는 바뀌지 않습니다.</source>
        <translation>Assigns a different drive to each camera. Video already recorded stays where it is.</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>Clips</translation>
    </message>
    <message>
        <source>재생 오디오 소스</source>
        <translation>Playback audio source</translation>
    </message>
    <message>
        <source>마스터 오디오 채널</source>
        <translation>Master audio channels</translation>
    </message>
    <message>
        <source>시작 전환</source>
        <translation>Start transition</translation>
    </message>
    <message>
        <source>종료 전환</source>
        <translation>End transition</translation>
    </message>
    <message>
        <source>이벤트 사이 전환</source>
        <translation>Transition between events</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>milliseconds</translation>
    </message>
    <message>
        <source>리플레이 속도에 맞추기</source>
        <translation>Match replay speed</translation>
    </message>
    <message>
        <source>켜면 전환 시간도 재생 속도에 맞춰 늘어납니다 (50% 속도에서 200 ms 전환 = 400 ms).</source>
        <translation>When on, transition times stretch with the playback speed too (at 50% speed a 200 ms transition = 400 ms).</translation>
    </message>
    <message>
        <source>리플레이 세션 폴더</source>
        <translation>Replay Session Folder</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간</source>
        <translation>Recordable time at %1 cameras @ %2 Mbps</translation>
    </message>
    <message>
        <source>이 세션이 쓰는 디스크 공간 %1 GB</source>
        <translation>Disk space used by this session %1 GB</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간 %3</source>
        <translation>Recordable time at %1 cameras @ %2 Mbps %3</translation>
    </message>
    <message>
        <source>선택한 드라이브의 &apos;%1&apos; 폴더에 녹화합니다. 비슷한 크기의 드라이브에 카메라를 고르게 나누는 것이 좋습니다.</source>
        <translation>Records into the &apos;%1&apos; folder of the chosen drive. Spread the cameras evenly over drives of similar size.</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>이 세션 폴더의 영상·음성·이벤트를 모두 지울까요?
%1

음악·태그 같은 리플레이 설정은 남습니다.</source>
        <translation>Delete all video, sound and events of this session folder?
%1

Replay settings such as music and tags remain.</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 시스템 요구 사항</source>
        <translation>Instant Replay System Requirements</translation>
    </message>
    <message>
        <source>· 리플레이 녹화 전용 SSD (카메라마다 1080p59.94 HQ 약 5~10 MB/s)
· 카메라 4대 이상이면 8코어 이상 CPU (JPEG 프레임 인코딩)
· 녹화 형식은 모든 카메라 소스와 같아야 합니다
· 리플레이와 멀티코더는 동시에 녹화할 수 없습니다</source>
        <translation>· An SSD only for replay recording (about 5–10 MB/s per camera at 1080p59.94 HQ)
· A CPU with 8 or more cores from four cameras on (JPEG frame encoding)
· The recording format must equal that of every camera source
· Replay and the MultiCorder cannot record at the same time</translation>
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
        <translation>Maximum resolution:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Inputs:</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>File association</translation>
    </message>
    <message>
        <source>사용한 오픈 소스 구성요소</source>
        <translation>Open source components used</translation>
    </message>
    <message>
        <source>%1은 독립 프로그램입니다. 화면 배치·동작·API 함수 이름은 널리 쓰이는 라이브 스위처 API와 호환되게 맞췄으며 그림·아이콘·문구는 직접 만들었습니다. LGPL 라이브러리는 동적 링크이며 사용자가 같은 이름의 호환 빌드로 바꿀 수 있습니다.</source>
        <translation>%1 is an independent program. Its screen layout, behaviour and API function names are made compatible with a widely used live switcher API; its artwork, icons and wording are its own. LGPL libraries are dynamically linked, and users can replace them with compatible builds of the same name.</translation>
    </message>
    <message>
        <source>화면·창·네트워크·HTTP 서버·멀티미디어·셰이더 도구 (동적 라이브러리, 교체 가능). </source>
        <translation>Screen, windows, network, HTTP server, multimedia, shader tools (dynamic libraries, replaceable). </translation>
    </message>
    <message>
        <source>웹 브라우저 입력을 화면 밖에서 그림 (동적 라이브러리, 교체 가능)</source>
        <translation>Renders web browser inputs off screen (dynamic libraries, replaceable)</translation>
    </message>
    <message>
        <source>GPL v2 이상 (배포판 빌드)</source>
        <translation>GPL v2 or later (distribution build)</translation>
    </message>
    <message>
        <source>송출·SRT·스트림 입력·녹화·멀티코더 (배포판의 libavcodec·libavformat·libavutil·libswscale·libswresample을 실행할 때 불러옴, 같은 이름의 다른 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>Streaming, SRT, stream inputs, recording, MultiCorder (the distribution&apos;s libavcodec, libavformat, libavutil, libswscale and libswresample, loaded at run time; can be replaced by another build of the same name). Source: </translation>
    </message>
    <message>
        <source>LGPL v2 이상</source>
        <translation>LGPL v2 or later</translation>
    </message>
    <message>
        <source>MP3 녹음 (libmp3lame.so.0, 실행할 때 불러옴, 같은 이름의 다른 LGPL 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>MP3 recording (libmp3lame.so.0, loaded at run time; can be replaced by another LGPL build of the same name). Source: </translation>
    </message>
    <message>
        <source>SRT 송출·입력 (FFmpeg가 동적 라이브러리로 씀). 소스: </source>
        <translation>SRT streaming and inputs (used by FFmpeg as a dynamic library). Source: </translation>
    </message>
    <message>
        <source>압축된 MKV·MOV 머리, HTTP 압축 (동적 라이브러리). 소스: </source>
        <translation>Compressed MKV and MOV headers, HTTP compression (dynamic library). Source: </translation>
    </message>
    <message>
        <source>비밀 값 보호와 인증서 확인 (동적 라이브러리). 소스: </source>
        <translation>Protection of secrets and certificate checks (dynamic library). Source: </translation>
    </message>
    <message>
        <source>LGPL v2.1 이상</source>
        <translation>LGPL v2.1 or later</translation>
    </message>
    <message>
        <source>API 키·스트림 키를 데스크톱 키링에 보관 (동적 라이브러리)</source>
        <translation>Keeps API keys and stream keys in the desktop keyring (dynamic library)</translation>
    </message>
    <message>
        <source>응용 프로그램·시스템 소리 캡처 (동적 라이브러리)</source>
        <translation>Capture of application and system sound (dynamic library)</translation>
    </message>
    <message>
        <source>네트워크 비디오 소스 찾기 (DNS-SD, 동적 라이브러리)</source>
        <translation>Finding network video sources (DNS-SD, dynamic library)</translation>
    </message>
    <message>
        <source>GPL v2 이상</source>
        <translation>GPL v2 or later</translation>
    </message>
    <message>
        <source>프레젠테이션 입력의 페이지 그리기 (동적 라이브러리)</source>
        <translation>Drawing the pages of presentation inputs (dynamic library)</translation>
    </message>
    <message>
        <source>화면 캡처 (X11·MIT-SHM, 동적 라이브러리)</source>
        <translation>Screen capture (X11, MIT-SHM, dynamic library)</translation>
    </message>
    <message>
        <source>AI 오디오의 말소리 감지 (동적 라이브러리)</source>
        <translation>Speech detection of AI audio (dynamic library)</translation>
    </message>
    <message>
        <source>화면 글꼴: 한글과 영문 (Noto Sans CJK의 한국어 글꼴만 잘라 %1 안에 포함). </source>
        <translation>Interface font: Korean and Latin (only the Korean face of Noto Sans CJK, cut out and included in %1). </translation>
    </message>
    <message>
        <source>타이틀의 QR 코드 (동적 라이브러리). 소스: </source>
        <translation>QR codes of titles (dynamic library). Source: </translation>
    </message>
    <message>
        <source>NDI SDK 라이선스 (Vizrt NDI AB)</source>
        <translation>NDI SDK licence (Vizrt NDI AB)</translation>
    </message>
    <message>
        <source>NDI 입력: NDI 런타임(%1, 수정하지 않고 동봉, 실행할 때 불러옴)과 그 안의 제3자 구성 요소(아래 고지). NDI SDK 라이선스: </source>
        <translation>NDI inputs: the NDI runtime (%1, shipped unchanged, loaded at run time) and the third-party components inside it (notices below). NDI SDK licence: </translation>
    </message>
    <message>
        <source>운영체제 구성요소: 별도 라이선스 파일 없음</source>
        <translation>Operating system component: no separate licence file</translation>
    </message>
    <message>
        <source>(라이선스 파일을 찾을 수 없음: %1)</source>
        <translation>(licence file not found: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ActivatorDialog</name>
    <message>
        <source>액티베이터 편집</source>
        <translation>Edit activator</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Control:</translation>
    </message>
    <message>
        <source>채널:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>노트:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>이벤트:</source>
        <translation>Event:</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(None)</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>입력 번호에 액티베이터 지정</source>
        <translation>Assign the activator to the input number</translation>
    </message>
    <message>
        <source>유형:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>사용하는 모든 장치</source>
        <translation>All devices in use</translation>
    </message>
    <message>
        <source>장치:</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬)</source>
        <translation>This preset only (local)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>장치 없음</source>
        <translation>No device</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르세요...</source>
        <translation>Press a control on the device...</translation>
    </message>
    <message>
        <source>MIDI 컨트롤이 아닙니다: %1</source>
        <translation>Not a MIDI control: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioInputPage</name>
    <message>
        <source>AI 사용</source>
        <translation>Use AI</translation>
    </message>
    <message>
        <source>기본은 꺼짐(수동 믹스)입니다. 켜면 AI가 페이더 앞의 단계에서만 이 입력의 크기를 맞춥니다. 페이더는 움직이지 않으며 최종 크기는 페이더 × AI 단계입니다.</source>
        <translation>Off by default (manual mixing). When on, the AI sets this input&apos;s level only in its stage before the fader. The fader never moves; the final level is fader × AI stage.</translation>
    </message>
    <message>
        <source>역할</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>장치 채널</source>
        <translation>Device channels</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>MIC: 말소리를 다른 AI 마이크와 같은 크기(목표 %1 LUFS)로 맞춥니다. 말할 때만 배우고 쉬는 동안은 그대로 둡니다.</source>
        <translation>MIC: brings the speech to the level of the other AI microphones (target %1 LUFS). It learns only while someone speaks and holds during pauses.</translation>
    </message>
    <message>
        <source>BGM: 출력에 나가는 AI 마이크에서 말소리가 나오면 줄였다가, 말이 끝나면 되돌립니다 (설정 &gt; 오디오 &gt; AI 오디오).</source>
        <translation>BGM: lowered when speech comes from an AI microphone that reaches an output, brought back when the speech ends (Settings &gt; Audio &gt; AI audio).</translation>
    </message>
    <message>
        <source>MIC 또는 BGM을 고르면 AI가 동작합니다. 역할이 없으면 AI를 켜도 아무것도 바꾸지 않습니다.</source>
        <translation>Choose MIC or BGM for the AI to work. Without a role, switching AI on changes nothing.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>장치를 찾을 수 없습니다</source>
        <translation>Device not found</translation>
    </message>
    <message>
        <source>이 장치: %1채널</source>
        <translation>This device: %1 channels</translation>
    </message>
    <message>
        <source>AI 꺼짐: 소리를 바꾸지 않습니다</source>
        <translation>AI off: the sound is not changed</translation>
    </message>
    <message>
        <source>역할이 없어 AI가 동작하지 않습니다</source>
        <translation>No role, so the AI does nothing</translation>
    </message>
    <message>
        <source>AI 게인 %1</source>
        <translation>AI gain %1</translation>
    </message>
    <message>
        <source>말소리 감지</source>
        <translation>Speech detected</translation>
    </message>
    <message>
        <source>조용함 (게인 유지)</source>
        <translation>Quiet (gain held)</translation>
    </message>
    <message>
        <source>출력에 나갑니다: 말하면 BGM을 줄입니다</source>
        <translation>Reaches an output: speaking lowers the BGM</translation>
    </message>
    <message>
        <source>BGM을 줄이지 않습니다: %1</source>
        <translation>Does not lower the BGM: %1</translation>
    </message>
    <message>
        <source>AI 단계 %1</source>
        <translation>AI stage %1</translation>
    </message>
    <message>
        <source>말소리 아래로 줄임</source>
        <translation>Lowered under the speech</translation>
    </message>
    <message>
        <source>말소리 없음</source>
        <translation>No speech</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioSettingsGroup</name>
    <message>
        <source>AI 오디오</source>
        <translation>AI audio</translation>
    </message>
    <message>
        <source>입력마다 오디오 믹서의 AI 버튼으로 켭니다 (기본은 모두 꺼짐). AI는 이 컴퓨터 안에서만 동작하며 페이더를 움직이지 않습니다.</source>
        <translation>Switch it on per input with the AI button of the audio mixer (all off by default). The AI runs only on this computer and never moves a fader.</translation>
    </message>
    <message>
        <source>AI 마이크의 말소리를 모두 이 크기(짧은 구간 라우드니스)로 맞춥니다. 기본 -20 LUFS.</source>
        <translation>Brings the speech of every AI microphone to this level (short-term loudness). Default -20 LUFS.</translation>
    </message>
    <message>
        <source>말소리 목표 크기:</source>
        <translation>Speech target level:</translation>
    </message>
    <message>
        <source>말하지 않는 마이크 자동으로 줄이기</source>
        <translation>Automatically lower microphones nobody speaks into</translation>
    </message>
    <message>
        <source>여러 AI 마이크가 열려 있을 때 말하는 마이크에 몫을 더 주고 나머지는 줄여 방 소리와 울림이 쌓이지 않게 합니다 (기본 꺼짐).</source>
        <translation>With several AI microphones open, gives more share to the one in use and lowers the others so room sound and echo do not add up (off by default).</translation>
    </message>
    <message>
        <source>BGM 종류</source>
        <translation>BGM types</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>줄이는 방식:</source>
        <translation>How to lower:</translation>
    </message>
    <message>
        <source>음악을 말소리 아래에서 얼마나 또렷하게 둘지 정합니다. AI가 말소리와 음악의 크기를 계속 재서 맞춥니다.</source>
        <translation>How present the music stays under the speech. The AI keeps measuring speech and music and adjusts.</translation>
    </message>
    <message>
        <source>음악의 존재감:</source>
        <translation>Music presence:</translation>
    </message>
    <message>
        <source>가장 작게:</source>
        <translation>Lowest:</translation>
    </message>
    <message>
        <source>가장 크게:</source>
        <translation>Highest:</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>평소 크기:</source>
        <translation>Normal level:</translation>
    </message>
    <message>
        <source>말할 때 크기:</source>
        <translation>Level while speaking:</translation>
    </message>
    <message>
        <source>줄이는 시간:</source>
        <translation>Lowering time:</translation>
    </message>
    <message>
        <source>말이 끝난 뒤 기다림:</source>
        <translation>Wait after speech:</translation>
    </message>
    <message>
        <source>되돌리는 시간:</source>
        <translation>Return time:</translation>
    </message>
    <message>
        <source>말할 때: 말소리보다 %1 LU 아래 · 말 없을 때: %2 LUFS. AI가 음악과 말소리의 크기를 계속 재서 맞춥니다.</source>
        <translation>While speaking: %1 LU under the speech · without speech: %2 LUFS. The AI keeps measuring music and speech and adjusts.</translation>
    </message>
    <message>
        <source>페이더 크기의 %1 % (%2) → %3 % (%4)</source>
        <translation>%1 % (%2) → %3 % (%4) of the fader level</translation>
    </message>
    <message>
        <source>BGM 종류 추가</source>
        <translation>Add BGM type</translation>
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
        <translation>Mic %1</translation>
    </message>
    <message>
        <source>AI: 역할 없음</source>
        <translation>AI: no role</translation>
    </message>
    <message>
        <source>AI 사용</source>
        <translation>Use AI</translation>
    </message>
    <message>
        <source>역할 없음</source>
        <translation>No role</translation>
    </message>
    <message>
        <source>출력에 나갑니다</source>
        <translation>Reaches an output</translation>
    </message>
    <message>
        <source>소리가 없는 입력</source>
        <translation>Input without sound</translation>
    </message>
    <message>
        <source>음소거되어 있습니다</source>
        <translation>It is muted</translation>
    </message>
    <message>
        <source>마스터·버스 어디에도 보내지 않습니다</source>
        <translation>Sent to neither the master nor any bus</translation>
    </message>
    <message>
        <source>지금 출력에 들리지 않습니다 (자동 믹스 / 전환)</source>
        <translation>Not heard in the output now (automix / transition)</translation>
    </message>
    <message>
        <source>페이더가 내려가 있습니다</source>
        <translation>The fader is down</translation>
    </message>
    <message>
        <source>마스터가 꺼져 있거나 내려가 있습니다</source>
        <translation>The master is off or down</translation>
    </message>
    <message>
        <source>버스가 꺼져 있거나 내려가 있습니다</source>
        <translation>The bus is off or down</translation>
    </message>
    <message>
        <source>출력으로 나가는 경로가 없습니다</source>
        <translation>No path to an output</translation>
    </message>
    <message>
        <source>출력에서 너무 작습니다</source>
        <translation>Too quiet in the output</translation>
    </message>
    <message>
        <source>정해 둔 값으로 줄이기</source>
        <translation>Lower by set values</translation>
    </message>
    <message>
        <source>AI 자동</source>
        <translation>AI automatic</translation>
    </message>
    <message>
        <source>훨씬 조용하게</source>
        <translation>Much quieter</translation>
    </message>
    <message>
        <source>조용하게</source>
        <translation>Quieter</translation>
    </message>
    <message>
        <source>기본</source>
        <comment>AI music presence: the middle of five steps</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>또렷하게</source>
        <translation>More present</translation>
    </message>
    <message>
        <source>훨씬 또렷하게</source>
        <translation>Much more present</translation>
    </message>
    <message>
        <source>두 방식 모두 페이더는 움직이지 않습니다. 페이더 앞의 AI 단계에서만 줄였다가 되돌립니다.</source>
        <translation>Neither mode moves the fader. Only the AI stage before the fader lowers the level and brings it back.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiCameraTab</name>
    <message>
        <source>방식</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>PTZ 따라가기는 입력 설정 &gt; PTZ의 장치를 움직입니다.</source>
        <translation>PTZ follow moves the device set in Input settings &gt; PTZ.</translation>
    </message>
    <message>
        <source>자동 (PTZ 장치가 있으면 PTZ)</source>
        <translation>Automatic (PTZ when there is a PTZ device)</translation>
    </message>
    <message>
        <source>디지털 (잘라서 확대)</source>
        <translation>Digital (crop and zoom)</translation>
    </message>
    <message>
        <source>PTZ 따라가기</source>
        <translation>PTZ follow</translation>
    </message>
    <message>
        <source>구도</source>
        <translation>Shot</translation>
    </message>
    <message>
        <source>크기 맞춤: 오른쪽의 머리 높이와 눈높이에 맞춥니다 (여러 박스 레이아웃에서 인물 크기를 같게).</source>
        <translation>Fit size: matches the head size and eye line on the right (same person size across multi-box layouts).</translation>
    </message>
    <message>
        <source>클로즈업</source>
        <translation>Close-up</translation>
    </message>
    <message>
        <source>바스트</source>
        <translation>Bust</translation>
    </message>
    <message>
        <source>미디엄</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>전신</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>크기 맞춤 (레이아웃)</source>
        <translation>Fit size (layout)</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>가장 큰 사람</source>
        <translation>Largest person</translation>
    </message>
    <message>
        <source>가운데 사람</source>
        <translation>Person in the centre</translation>
    </message>
    <message>
        <source>모두 함께</source>
        <translation>Everyone together</translation>
    </message>
    <message>
        <source>방송 중(PGM)일 때</source>
        <translation>While on air (PGM)</translation>
    </message>
    <message>
        <source>출력에 나가는 동안의 규칙. 구도를 크게 바꾸는 일은 출력에 없을 때(미리보기 포함) 합니다.</source>
        <translation>The rule while on the output. Large reframing happens only while off the output (preview included).</translation>
    </message>
    <message>
        <source>움직이지 않음</source>
        <translation>Hold still</translation>
    </message>
    <message>
        <source>데드존 밖에서만 천천히</source>
        <translation>Slowly, only outside the dead zone</translation>
    </message>
    <message>
        <source>헤드룸</source>
        <translation>Headroom</translation>
    </message>
    <message>
        <source>머리 위 여백 (화면 높이의 %)</source>
        <translation>Space above the head (% of frame height)</translation>
    </message>
    <message>
        <source>구도 기본값</source>
        <translation>Shot default</translation>
    </message>
    <message>
        <source>리드룸</source>
        <translation>Lead room</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽에 더 두는 여백 (화면 너비의 %)</source>
        <translation>Extra space on the side the face looks to (% of frame width)</translation>
    </message>
    <message>
        <source>데드존</source>
        <translation>Dead zone</translation>
    </message>
    <message>
        <source>인물이 이만큼 벗어나기 전에는 움직이지 않습니다 (떨림 방지).</source>
        <translation>Does not move until the person leaves this much (prevents jitter).</translation>
    </message>
    <message>
        <source>머리 높이</source>
        <translation>Head size</translation>
    </message>
    <message>
        <source>정수리에서 턱까지의 높이 (화면 높이의 %)</source>
        <translation>Height from crown to chin (% of frame height)</translation>
    </message>
    <message>
        <source>눈높이</source>
        <translation>Eye line</translation>
    </message>
    <message>
        <source>헤드룸으로</source>
        <translation>By headroom</translation>
    </message>
    <message>
        <source>가로 위치</source>
        <translation>Horizontal position</translation>
    </message>
    <message>
        <source>시선 여백</source>
        <translation>Look room</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽으로 남기는 여백 (화면 너비의 %). 레이아웃에서는 화면 가운데를 보는 사람만</source>
        <translation>Space left on the side the face looks to (% of frame width). In layouts, only for people looking towards the centre</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>%1초 뒤 다시 시작</source>
        <translation>Resume after %1 s</translation>
    </message>
    <message>
        <source>AI 카메라 사용</source>
        <translation>Use AI camera</translation>
    </message>
    <message>
        <source>사람을 찾아 구도를 맞춥니다. PTZ 카메라는 카메라를 움직이고, 그 밖의 입력은 화면을 잘라 확대합니다.</source>
        <translation>Finds people and frames them. PTZ cameras are moved; other inputs are cropped and zoomed.</translation>
    </message>
    <message>
        <source>자동 (화질 유지)</source>
        <translation>Automatic (keep quality)</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>최대 확대</source>
        <translation>Maximum zoom</translation>
    </message>
    <message>
        <source>디지털 확대의 한계. 자동은 원본 해상도까지만 확대합니다 (4K → 1080p는 2배, HD 원본은 1.5배).</source>
        <translation>Limit of the digital zoom. Automatic zooms only up to the source resolution (2× for 4K to 1080p, 1.5× for an HD source).</translation>
    </message>
    <message>
        <source>반응 시간</source>
        <translation>Response time</translation>
    </message>
    <message>
        <source>새 구도로 옮겨 가는 데 걸리는 시간. 길수록 부드럽습니다.</source>
        <translation>Time taken to move to a new framing. Longer is smoother.</translation>
    </message>
    <message>
        <source>일시정지한 채로 두기</source>
        <translation>Stay paused</translation>
    </message>
    <message>
        <source>수동 조작 뒤</source>
        <translation>After manual control</translation>
    </message>
    <message>
        <source>PTZ를 직접 움직이거나 위치·자르기를 바꾸거나 PTZ 위치를 불러오면 AI가 그 입력에서 멈춥니다.</source>
        <translation>Moving the PTZ by hand, changing position or crop, or recalling a PTZ position pauses the AI on that input.</translation>
    </message>
    <message>
        <source>이 입력 화면 기준.</source>
        <translation>Relative to this input&apos;s picture.</translation>
    </message>
    <message>
        <source>AI 다시 시작</source>
        <translation>Resume AI</translation>
    </message>
    <message>
        <source>일시정지한 AI 카메라를 다시 시작합니다.</source>
        <translation>Resumes the paused AI camera.</translation>
    </message>
    <message>
        <source>분석 속도 (모든 입력)</source>
        <translation>Analysis rate (all inputs)</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>GPU로 분석</source>
        <translation>Analyse on the GPU</translation>
    </message>
    <message>
        <source>이 프로그램은 AI 분석을 CPU로만 합니다.</source>
        <translation>This program runs AI analysis on the CPU only.</translation>
    </message>
    <message>
        <source>AI트랙 카테고리의 카메라 입력은 이 상자를 켜지 않아도 AI 카메라가 동작합니다.</source>
        <translation>Camera inputs in the AI track category run the AI camera even with this box off.</translation>
    </message>
    <message>
        <source>이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작).</source>
        <translation>This input cannot use the AI camera (it works on camera, video, image, stream and call inputs).</translation>
    </message>
    <message>
        <source>상태: 꺼짐</source>
        <translation>Status: off</translation>
    </message>
    <message>
        <source>AI 일시정지 (수동 조작: %1)</source>
        <translation>AI paused (manual control: %1)</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다</source>
        <translation>Status: AI vision is not available</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다 (%1)</source>
        <translation>Status: AI vision is not available (%1)</translation>
    </message>
    <message>
        <source>상태: 사람을 찾는 중</source>
        <translation>Status: looking for people</translation>
    </message>
    <message>
        <source>상태: 따라가는 중 (PTZ)</source>
        <translation>Status: following (PTZ)</translation>
    </message>
    <message>
        <source>상태: 구도 맞추는 중 (디지털, %1배)</source>
        <translation>Status: framing (digital, %1×)</translation>
    </message>
    <message>
        <source>상태: 방송 중이라 움직이지 않음</source>
        <translation>Status: on air, holding still</translation>
    </message>
    <message>
        <source>상태: AI 비전을 준비하는 중…</source>
        <translation>Status: preparing AI vision…</translation>
    </message>
    <message>
        <source> · 사람 %1명</source>
        <translation> · %1 people</translation>
    </message>
    <message>
        <source> · 방송 중</source>
        <translation> · on air</translation>
    </message>
    <message>
        <source> · 확대 한계</source>
        <translation> · zoom limit</translation>
    </message>
    <message>
        <source>분석: %1, 프레임당 %2 ms, 초당 %3회</source>
        <translation>Analysis: %1, %2 ms per frame, %3 per second</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AlertsTab</name>
    <message>
        <source>경고</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>볼륨 경고: 마스터가</source>
        <translation>Volume alert: when the master</translation>
    </message>
    <message>
        <source>아래로 5초 이어지면 &quot;볼륨 낮음&quot;</source>
        <translation>stays below for 5 seconds, &quot;Volume low&quot;</translation>
    </message>
    <message>
        <source>페이드 투 블랙 경고: FTB가 켜져 있으면 &quot;페이드 투 블랙&quot;</source>
        <translation>Fade-to-black alert: &quot;Fade to black&quot; while FTB is on</translation>
    </message>
    <message>
        <source>녹화 안 함 경고: 녹화하고 있지 않으면 &quot;녹화 안 함&quot;</source>
        <translation>Not-recording alert: &quot;Not recording&quot; while nothing records</translation>
    </message>
    <message>
        <source>경고는 이 프로그램의 Output 모니터와 MultiView에만 보이고 송출·녹화에는 나가지 않습니다. 여러 경고가 겹치면 하나씩 보입니다.</source>
        <translation>Alerts show only on this program&apos;s Output monitor and MultiView and never go out to streams or recordings. When several overlap, they show one at a time.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioBusManagerDialog</name>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Audio bus manager</translation>
    </message>
    <message>
        <source>입력 필터</source>
        <translation>Input filter</translation>
    </message>
    <message>
        <source>모든 입력</source>
        <translation>All inputs</translation>
    </message>
    <message>
        <source>비디오·오디오 파일</source>
        <translation>Video and audio files</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audio device</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Bus mixer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioEngineDialog</name>
    <message>
        <source>오디오 엔진</source>
        <translation>Audio engine</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>State</translation>
    </message>
    <message>
        <source>샘플 속도</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>비트 깊이</source>
        <translation>Bit depth</translation>
    </message>
    <message>
        <source>믹싱 오류</source>
        <translation>Mixing errors</translation>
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
        <translation>Dropped samples (read / write)</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Latency</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>32비트 부동소수 (스테레오)</source>
        <translation>32-bit float (stereo)</translation>
    </message>
    <message>
        <source>믹서</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>출력 (장치 없음)</source>
        <translation>Output (no device)</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>버스 </source>
        <translation>Bus </translation>
    </message>
    <message>
        <source>출력: %1 (%2)</source>
        <translation>Output: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioInputDialog</name>
    <message>
        <source>입력 추가 - 오디오 입력</source>
        <translation>Add input - Audio input</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>응용 프로그램 오디오</source>
        <translation>Application audio</translation>
    </message>
    <message>
        <source>시스템 오디오 (이 프로그램 소리 제외)</source>
        <translation>System audio (without this program&apos;s sound)</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>여러 채널 장치(오디오 인터페이스)에서 이 입력이 받을 채널. 마이크 하나는 채널 하나(양쪽으로), 스테레오는 두 채널.</source>
        <translation>The channels this input takes from a multichannel device (audio interface). One microphone is one channel (to both sides), stereo is two channels.</translation>
    </message>
    <message>
        <source>헤드폰에서 음소거</source>
        <translation>Mute in headphones</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audio device</translation>
    </message>
    <message>
        <source>애플리케이션</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>오디오 포맷</source>
        <translation>Audio format</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>(소리를 내는 응용 프로그램 없음)</source>
        <translation>(no application is playing sound)</translation>
    </message>
    <message>
        <source>%1 Hz %2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)</source>
        <translation>%1 Hz %2 channels (engine: 48000 Hz 32-bit float stereo)</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Channel %1</translation>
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
        <translation>Outputs</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>Bus %1</translation>
    </message>
    <message>
        <source>버스 오디오 플러그인</source>
        <translation>Bus audio plug-in</translation>
    </message>
    <message>
        <source>모든 버스 버튼 표시</source>
        <translation>Show all bus buttons</translation>
    </message>
    <message>
        <source>오른쪽 클릭: 이 줄 접기/펴기</source>
        <translation>Right click: collapse/expand this row</translation>
    </message>
    <message>
        <source>볼륨 %1 dB · 끌기 또는 마우스 휠, 두 번 클릭: 0 dB</source>
        <translation>Volume %1 dB · drag or mouse wheel, double click: 0 dB</translation>
    </message>
    <message>
        <source>이 입력 소리 켜기/끄기</source>
        <translation>Switch this input&apos;s sound on/off</translation>
    </message>
    <message>
        <source>오디오 자동 믹스: 켜면 송출될 때 소리가 켜지고, 송출에서 빠지면 꺼집니다</source>
        <translation>Auto audio mix: when on, the sound comes on when the input goes on air and off when it leaves</translation>
    </message>
    <message>
        <source>솔로: 이 입력만 헤드폰으로 듣기 (오른쪽 클릭: 여러 입력 함께)</source>
        <translation>Solo: hear only this input on the headphones (right click: several inputs together)</translation>
    </message>
    <message>
        <source>밸런스 (두 번 클릭: 가운데)</source>
        <translation>Balance (double click: centre)</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>소리가 있는 입력이 여기에 나옵니다</source>
        <translation>Inputs with sound appear here</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioOutputsPage</name>
    <message>
        <source>기본 재생 장치</source>
        <translation>Default playback device</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>사용 (장치 없음)</source>
        <translation>On (no device)</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (not connected)</translation>
    </message>
    <message>
        <source>마스터 출력</source>
        <translation>Master output</translation>
    </message>
    <message>
        <source>마스터와 같은 장치·채널이면 헤드폰이 우선합니다. 그때 스피커에는 헤드폰 믹스가 나가고 마스터 페이더는 그 레벨을 바꾸지 않습니다.</source>
        <translation>With the same device and channels as the master, the headphones win: the speakers then get the headphone mix and the master fader does not change its level.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>버스는 장치를 고르거나 &apos;사용 (장치 없음)&apos;을 고르면 켜지고 믹서에 버스 스트립이 생깁니다. 확인을 누르면 바로 적용됩니다.</source>
        <translation>A bus is switched on by choosing a device or &apos;On (no device)&apos;, and a bus strip appears in the mixer. Pressing OK applies it at once.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>새 입력의 기본 버스</source>
        <translation>Default bus of new inputs</translation>
    </message>
    <message>
        <source>오디오 믹서에 모든 버스 버튼 항상 표시</source>
        <translation>Always show all bus buttons in the audio mixer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioRoleBox</name>
    <message>
        <source>이 입력이 어떤 마이크인지 정합니다 (AI가 말소리 크기를 맞춤)</source>
        <translation>Which microphone this input is (the AI levels its speech)</translation>
    </message>
    <message>
        <source>이 입력이 어떤 음악인지 정합니다 (말할 때 AI가 줄였다가 되돌림)</source>
        <translation>Which music this input is (the AI lowers it while someone speaks and brings it back)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>(설정에 없는 종류)</source>
        <translation>(a type not in the settings)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsPage</name>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Automatic audio mixing</translation>
    </message>
    <message>
        <source>메인 창에 마스터 오디오 미터 표시</source>
        <translation>Show the master audio meter in the main window</translation>
    </message>
    <message>
        <source>입력 옆에 오디오 미터 표시</source>
        <translation>Show audio meters beside the inputs</translation>
    </message>
    <message>
        <source>선택한 카테고리에 따라 오디오 믹서 숨기기</source>
        <translation>Hide audio mixers by the selected category</translation>
    </message>
    <message>
        <source>오디오 믹서에서 마우스 휠 사용 안 함</source>
        <translation>Do not use the mouse wheel in the audio mixer</translation>
    </message>
    <message>
        <source>페이드 투 블랙에 오디오 포함</source>
        <translation>Include audio in fade to black</translation>
    </message>
    <message>
        <source>알림 소리 사용 (영상 통화 메시지 등)</source>
        <translation>Use notification sounds (video call messages etc.)</translation>
    </message>
    <message>
        <source>새 입력의 소리가 출력(Program)을 따라 켜지고 꺼집니다.</source>
        <translation>The sound of new inputs switches on and off with the output (Program).</translation>
    </message>
    <message>
        <source>알림 소리</source>
        <translation>Notification sounds</translation>
    </message>
    <message>
        <source>기본 입력 오디오 지연:</source>
        <translation>Default input audio delay:</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>milliseconds</translation>
    </message>
    <message>
        <source>Drop: 모자라면 무음을 넣고 넘치면 버립니다. Resample: 소리를 최대 0.5 % 늘이거나 줄여 끊김 없이 맞춥니다(아주 작은 음높이 변화).</source>
        <translation>Drop: inserts silence when sound is missing and discards what overflows. Resample: stretches or shrinks the sound by up to 0.5 % to follow without breaks (a very small change of pitch).</translation>
    </message>
    <message>
        <source>오디오 갭 처리:</source>
        <translation>Audio gap handling:</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Meters pre-fader</translation>
    </message>
    <message>
        <source>기본 입력 솔로 모드:</source>
        <translation>Default input solo mode:</translation>
    </message>
    <message>
        <source>음성 단축키</source>
        <translation>Voice shortcuts</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>음성 단축키:</source>
        <translation>Voice shortcuts:</translation>
    </message>
    <message>
        <source>테스트</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>오디오 소스:</source>
        <translation>Audio source:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>신뢰도:</source>
        <translation>Confidence:</translation>
    </message>
    <message>
        <source>마스터 샘플 속도:</source>
        <translation>Master sample rate:</translation>
    </message>
    <message>
        <source>16비트 PCM</source>
        <translation>16-bit PCM</translation>
    </message>
    <message>
        <source>32비트 부동소수</source>
        <translation>32-bit float</translation>
    </message>
    <message>
        <source>마스터 비트 깊이:</source>
        <translation>Master bit depth:</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>녹화 오디오:</source>
        <translation>Recording audio:</translation>
    </message>
    <message>
        <source>형식:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>48000 Hz 16비트 2채널</source>
        <translation>48000 Hz, 16 bit, 2 channels</translation>
    </message>
    <message>
        <source>새 입력은 기본 지연·솔로 모드를 받습니다. 녹화·송출 오디오 소스 선택과 버스 조합은 출력 기능과 함께 정해집니다.</source>
        <translation>New inputs get the default delay and solo mode. The audio source of recording and streaming and the bus combination are set with the output features.</translation>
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
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>압축기</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>노이즈 게이트</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>채널 믹서</source>
        <translation>Channel mixer</translation>
    </message>
    <message>
        <source>채널 매트릭스</source>
        <translation>Channel matrix</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Bus mixer</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>48000 Hz 32비트 부동소수 2채널</source>
        <translation>48000 Hz 32-bit float 2 channels</translation>
    </message>
    <message>
        <source>모든 채널</source>
        <translation>All channels</translation>
    </message>
    <message>
        <source>개별 모노</source>
        <translation>Separate mono</translation>
    </message>
    <message>
        <source>개별 모노: 왼쪽·오른쪽에 따로 꽂은 마이크를 각자의 볼륨으로 양쪽에 보냅니다.</source>
        <translation>Separate mono: microphones plugged into left and right separately go to both sides, each at its own volume.</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>자동 게인 조절</source>
        <translation>Automatic gain control</translation>
    </message>
    <message>
        <source>마스터 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Slowly brings the master level to about -20 dBFS (RMS) (-12 to +24 dB).</translation>
    </message>
    <message>
        <source>입력 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Slowly brings the input level to about -20 dBFS (RMS) (-12 to +24 dB).</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>채널 %1 볼륨</source>
        <translation>Channel %1 volume</translation>
    </message>
    <message>
        <source>채널 %1 게인</source>
        <translation>Channel %1 gain</translation>
    </message>
    <message>
        <source>헤드폰에 마스터 페이더 적용</source>
        <translation>Apply the master fader to the headphones</translation>
    </message>
    <message>
        <source>켜면 마스터 페이더와 마스터 음소거가 헤드폰 레벨에도 적용됩니다.</source>
        <translation>When on, the master fader and master mute also apply to the headphone level.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>이 입력의 헤드폰 볼륨</source>
        <translation>This input&apos;s headphone volume</translation>
    </message>
    <message>
        <source>믹서에 표시</source>
        <translation>Show in mixer</translation>
    </message>
    <message>
        <source>솔로 PFL</source>
        <translation>Solo PFL</translation>
    </message>
    <message>
        <source>솔로할 때 페이더 앞(PFL) 소리를 헤드폰으로 듣습니다. 끄면 페이더 뒤(AFL).</source>
        <translation>When soloed, hear the pre-fader (PFL) sound on the headphones. Off: after the fader (AFL).</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Pre-fader meters</translation>
    </message>
    <message>
        <source>믹서·API·포스트 미터가 페이더 앞의 레벨을 보입니다.</source>
        <translation>The mixer, API and post meters show the level before the fader.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>오디오 설정: 마스터</source>
        <translation>Audio settings: Master</translation>
    </message>
    <message>
        <source>오디오 설정: %1 %2</source>
        <translation>Audio settings: %1 %2</translation>
    </message>
    <message>
        <source>EQ 사용</source>
        <translation>Use EQ</translation>
    </message>
    <message>
        <source>Hz (그래픽 EQ, 대역마다 ±12 dB)</source>
        <translation>Hz (graphic EQ, ±12 dB per band)</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>임계값을 넘는 레벨을 비율만큼 줄입니다. 비율 1:1이면 동작하지 않습니다. 게인(일반 탭)은 압축기 뒤에 더해집니다.</source>
        <translation>Reduces the level above the threshold by the ratio. A ratio of 1:1 does nothing. The gain (General tab) is added after the compressor.</translation>
    </message>
    <message>
        <source>레벨이 임계값 아래로 내려가면 소리를 빠르게 줄입니다.</source>
        <translation>When the level falls below the threshold, the sound is quickly reduced.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>소스 채널마다 볼륨을 정합니다 (채널 레벨은 왼쪽 프리 미터). 이 프로그램은 모든 입력 소리를 스테레오로 받으므로 채널은 2개입니다.</source>
        <translation>Sets the volume of each source channel (channel levels on the pre meter at the left). This program takes every input&apos;s sound in stereo, so there are 2 channels.</translation>
    </message>
    <message>
        <source>버스마다 이 입력이 보내는 양과 버스 지정(버튼)을 정합니다. 스피커(음소거)는 모든 버스에 적용됩니다.</source>
        <translation>Per bus, how much this input sends and the bus assignment (button). The speaker (mute) applies to all buses.</translation>
    </message>
    <message>
        <source>오디오 플러그인</source>
        <translation>Audio plug-ins</translation>
    </message>
    <message>
        <source>편집기 표시</source>
        <translation>Show editor</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Delete</translation>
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
        <translation>Headphones L</translation>
    </message>
    <message>
        <source>헤드폰 R</source>
        <translation>Headphones R</translation>
    </message>
</context>
<context>
    <name>kelm::ui::BrowserControlWindow</name>
    <message>
        <source>켜짐</source>
        <translation>On</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>웹 브라우저 조작 - %1</source>
        <translation>Web browser control - %1</translation>
    </message>
    <message>
        <source>페이지를 기다리는 중...</source>
        <translation>Waiting for the page...</translation>
    </message>
    <message>
        <source>이 입력의 페이지가 아직 없습니다</source>
        <translation>This input has no page yet</translation>
    </message>
    <message>
        <source>마우스: %1   키보드: %2   (입력 우클릭 메뉴에서 바꿈)</source>
        <translation>Mouse: %1   Keyboard: %2   (change in the input&apos;s right-click menu)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CameraInputDialog</name>
    <message>
        <source>입력 추가 - 카메라</source>
        <translation>Add input - Camera</translation>
    </message>
    <message>
        <source>(카메라 없음)</source>
        <translation>(no camera)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>해상도 / 프레임 속도</source>
        <translation>Resolution / frame rate</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audio device</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 카메라·캡처 장치를 찾지 못했습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>No camera or capture device was found on this computer. Connect a device and open this again.</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>kelm::ui::Categories</name>
    <message>
        <source>전체</source>
        <comment>category chip: every input</comment>
        <translation>All</translation>
    </message>
    <message>
        <source>카메라</source>
        <comment>category chip default name</comment>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>영상</source>
        <comment>category chip default name: video clips</comment>
        <translation>Video</translation>
    </message>
    <message>
        <source>그래픽</source>
        <comment>category chip default name: stills / logos / graphics</comment>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>자막</source>
        <comment>category chip default name: titles / lower thirds</comment>
        <translation>Titles</translation>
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
        <translation>AI track</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CategoryBar</name>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Instant replay</translation>
    </message>
    <message>
        <source>%1 — 오른쪽 클릭: 이름 바꾸기</source>
        <translation>%1 — right-click: rename</translation>
    </message>
    <message>
        <source>%1 (고정 카테고리)</source>
        <translation>%1 (fixed category)</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Search inputs</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>기본 이름으로 (%1)</source>
        <translation>Default name (%1)</translation>
    </message>
    <message>
        <source>모든 카테고리 이름을 기본값으로</source>
        <translation>Reset all category names to default</translation>
    </message>
    <message>
        <source>고정 카테고리라 이름을 바꿀 수 없습니다</source>
        <translation>A fixed category cannot be renamed</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourAdjustTab</name>
    <message>
        <source>빨강</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>블랙 스트레치</source>
        <translation>Black stretch</translation>
    </message>
    <message>
        <source>화이트 스트레치</source>
        <translation>White stretch</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>자동 화이트 밸런스</source>
        <translation>Auto white balance</translation>
    </message>
    <message>
        <source>지금 그림의 R·G·B 평균이 같아지도록 빨강·초록·파랑을 맞춥니다</source>
        <translation>Sets red, green and blue so the current picture&apos;s R, G and B averages match</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>지금 그림의 가장 어두운·밝은 부분에 블랙·화이트 스트레치를 맞춥니다</source>
        <translation>Fits black and white stretch to the darkest and brightest parts of the current picture</translation>
    </message>
    <message>
        <source>전체 범위 (스트레치 없음)</source>
        <translation>Full range (no stretch)</translation>
    </message>
    <message>
        <source>비디오 범위(16~235)를 전체 범위로 늘립니다</source>
        <translation>Stretches video range (16–235) to full range</translation>
    </message>
    <message>
        <source>프리멀티플라이드 알파</source>
        <translation>Premultiplied alpha</translation>
    </message>
    <message>
        <source>알파가 미리 곱해진 소스(알파 채널이 있는 MOV 등)일 때 켭니다</source>
        <translation>Turn on for sources with premultiplied alpha (such as MOV with an alpha channel)</translation>
    </message>
    <message>
        <source>Rec.601 → 709 변환</source>
        <translation>Rec.601 → 709 conversion</translation>
    </message>
    <message>
        <source>BT.601로 디코딩된 소스를 BT.709 색으로 바꿉니다</source>
        <translation>Converts sources decoded as BT.601 to BT.709 colours</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourCorrectionTab</name>
    <message>
        <source>색 보정 프리셋 (*.json)</source>
        <translation>Colour correction presets (*.json)</translation>
    </message>
    <message>
        <source>색 보정 전체 켜기/끄기</source>
        <translation>Turn all colour correction on/off</translation>
    </message>
    <message>
        <source>표시: 컬러 휠</source>
        <translation>View: colour wheels</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>저장...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Reset</translation>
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
        <translation>Reset %1</translation>
    </message>
    <message>
        <source>모든 색을 함께 (밝기)</source>
        <translation>All colours together (brightness)</translation>
    </message>
    <message>
        <source>색조</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>기본 자동 보정</source>
        <translation>Basic auto correction</translation>
    </message>
    <message>
        <source>리프트와 게인을 지금 그림에 맞춥니다 (감마는 그대로)</source>
        <translation>Fits lift and gain to the current picture (gamma stays)</translation>
    </message>
    <message>
        <source>표시: 컬러 막대</source>
        <translation>View: colour bars</translation>
    </message>
    <message>
        <source>색 보정 프리셋 저장</source>
        <translation>Save colour correction preset</translation>
    </message>
    <message>
        <source>색 보정 프리셋 열기</source>
        <translation>Open colour correction preset</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourKeyTab</name>
    <message>
        <source>컬러 키</source>
        <translation>Colour key</translation>
    </message>
    <message>
        <source>투명하게 만들 색</source>
        <translation>Colour to make transparent</translation>
    </message>
    <message>
        <source>자동 컬러 키: 그림에서 색 고르기</source>
        <translation>Auto colour key: pick a colour from the picture</translation>
    </message>
    <message>
        <source>색 직접 고르기</source>
        <translation>Choose a colour</translation>
    </message>
    <message>
        <source>크로마 키 필터</source>
        <translation>Chroma key filter</translation>
    </message>
    <message>
        <source>초록·파랑 번짐을 지우고, 슬라이더를 올리면 그 색 부분이 더 투명해집니다</source>
        <translation>Removes green and blue spill; raising the slider makes those areas more transparent</translation>
    </message>
    <message>
        <source>크로마 키</source>
        <translation>Chroma key</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>허용 범위: 맨 왼쪽 = 정확히 같은 색만</source>
        <translation>Tolerance: far left = exactly the same colour only</translation>
    </message>
    <message>
        <source>앤티 앨리어싱</source>
        <translation>Anti-aliasing</translation>
    </message>
    <message>
        <source>낮음</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>중간</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>높음</source>
        <translation>High</translation>
    </message>
    <message>
        <source>자동 크로마 키 프리셋</source>
        <translation>Auto chroma key presets</translation>
    </message>
    <message>
        <source>그림 가장자리의 배경색으로 크로마 키를 맞춥니다 (프리셋 %1)</source>
        <translation>Sets the chroma key from the background colour at the picture&apos;s edges (preset %1)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>밝기로 배경을 뺍니다 (예: 검은 바탕의 흰 글자)</source>
        <translation>Removes the background by brightness (e.g. white text on black)</translation>
    </message>
    <message>
        <source>이 입력의 투명도로 쓸 흑백 키 입력 (검정 = 투명, 흰색 = 불투명)</source>
        <translation>Black-and-white key input used as this input&apos;s transparency (black = transparent, white = opaque)</translation>
    </message>
    <message>
        <source>루마 키</source>
        <translation>Luma key</translation>
    </message>
    <message>
        <source>키/필 입력</source>
        <translation>Key/fill input</translation>
    </message>
    <message>
        <source>키 색</source>
        <translation>Key colour</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ControlSettingsPages</name>
    <message>
        <source>웹 탈리 조명</source>
        <translation>Web tally lights</translation>
    </message>
    <message>
        <source>Wi-Fi로 연결한 휴대 전화·태블릿의 브라우저에서 아래 주소를 열면 즉석 탈리 조명이 됩니다.</source>
        <translation>Open the address below in the browser of a phone or tablet on Wi-Fi and it becomes an instant tally light.</translation>
    </message>
    <message>
        <source>이 USB 탈리 조명은 아직 지원하지 않습니다 (장치 통신 규격 자료 없음).</source>
        <translation>This USB tally light is not supported yet (no documentation of the device protocol).</translation>
    </message>
    <message>
        <source>Radio-Far 탈리 조명</source>
        <translation>Radio-Far tally lights</translation>
    </message>
    <message>
        <source>사용 (저장만 됨: 장치 통신 규격 자료 없음)</source>
        <translation>Enable (only stored: no documentation of the device protocol)</translation>
    </message>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino tally lights</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Tally number</translation>
    </message>
    <message>
        <source>미리보기 핀</source>
        <translation>Preview pin</translation>
    </message>
    <message>
        <source>활성 핀</source>
        <translation>Active pin</translation>
    </message>
    <message>
        <source>미리보기·활성 핀 바꾸기</source>
        <translation>Swap preview and active pins</translation>
    </message>
    <message>
        <source>기본값으로 재설정</source>
        <translation>Reset to defaults</translation>
    </message>
    <message>
        <source>레거시 모드로 재설정</source>
        <translation>Reset to legacy mode</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(missing input)</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르면 그 컨트롤을 쓰는 액티베이터 줄을 고릅니다</source>
        <translation>Press a control on the device to select the activator row that uses it</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>장치 사용</source>
        <translation>Use devices</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>액티베이터 내보내기</source>
        <translation>Export activators</translation>
    </message>
    <message>
        <source>액티베이터 가져오기</source>
        <translation>Import activators</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Press...</translation>
    </message>
    <message>
        <source>액티베이터 장치</source>
        <translation>Activator devices</translation>
    </message>
    <message>
        <source>MIDI 장치</source>
        <translation>MIDI devices</translation>
    </message>
    <message>
        <source>게임 컨트롤러(XInput) 단축키 사용</source>
        <translation>Use game-controller (XInput) shortcuts</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Activators</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CopyFromDialog</name>
    <message>
        <source>다른 입력에서 입력 설정 복사</source>
        <translation>Copy input settings from another input</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>색 조정, 키, 색 보정</source>
        <translation>Colour adjustment, key, colour correction</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Source</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DecodersSettingsPage</name>
    <message>
        <source>%1은 DirectShow 디코더를 쓰지 않습니다 (Windows·macOS 모두 FFmpeg). 값은 저장만 합니다.</source>
        <translation>%1 does not use DirectShow decoders (FFmpeg on both Windows and macOS). The value is only saved.</translation>
    </message>
    <message>
        <source>&lt;b&gt;선호하는 디인터레이싱:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Preferred deinterlacing:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>카메라:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>비디오 재생:</source>
        <translation>Video playback:</translation>
    </message>
    <message>
        <source>&lt;b&gt;FFMPEG:&lt;/b&gt;</source>
        <translation>&lt;b&gt;FFMPEG:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FFMPEG 디코더로 재생할 파일 형식 (예: *.mov, *.qt, *.mxf)</source>
        <translation>File types to play with the FFMPEG decoder (e.g. *.mov, *.qt, *.mxf)</translation>
    </message>
    <message>
        <source>%1은 모든 비디오·오디오 파일을 FFmpeg로 디코드합니다. 목록은 저장만 합니다.</source>
        <translation>%1 decodes all video and audio files with FFmpeg. The list is only saved.</translation>
    </message>
    <message>
        <source>&lt;b&gt;DirectShow:&lt;/b&gt;</source>
        <translation>&lt;b&gt;DirectShow:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MPEG 2 비디오:</source>
        <translation>MPEG 2 video:</translation>
    </message>
    <message>
        <source>%1 디인터레이싱 사용</source>
        <translation>Use %1 deinterlacing</translation>
    </message>
    <message>
        <source>MPEG 오디오:</source>
        <translation>MPEG audio:</translation>
    </message>
    <message>
        <source>x264 비디오:</source>
        <translation>x264 video:</translation>
    </message>
    <message>
        <source>차단 필터 목록</source>
        <translation>Blocked filter list</translation>
    </message>
    <message>
        <source>필터:</source>
        <translation>Filters:</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>Register</translation>
    </message>
    <message>
        <source>Blend = 두 필드 섞기(빠른 움직임에 잔상), Discard = 첫 필드만(잔상 없음, 세로 해상도 절반). 프로그레시브 마스터 형식에서만 적용 (이 값은 저장만 합니다)</source>
        <translation>Blend = mix both fields (trails on fast motion), Discard = first field only (no trails, half vertical resolution). Applies only with a progressive master format (this value is only stored)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DiagnosticsDialog</name>
    <message>
        <source>진단</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>그래픽·오디오 경로에 끼어들어 렌더 시간 급증·깜빡임·프레임 드롭을 일으키는 것으로 알려진 프로그램을 찾습니다. 아무것도 바꾸지 않고 보고만 합니다.
그래픽 어댑터: %1</source>
        <translation>Looks for programs known to hook into the graphics or audio path and cause render time spikes, flicker or dropped frames. It only reports and changes nothing.
Graphics adapter: %1</translation>
    </message>
    <message>
        <source>(알 수 없음)</source>
        <translation>(unknown)</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>프로세스</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>조치</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>배터리 전원</source>
        <translation>Battery power</translation>
    </message>
    <message>
        <source>전원 어댑터를 연결하세요 (배터리로는 GPU·CPU 성능이 제한됨)</source>
        <translation>Connect the power adapter (on battery, GPU and CPU performance is limited)</translation>
    </message>
    <message>
        <source>문제가 될 프로그램을 찾지 못했습니다.</source>
        <translation>No problem programs were found.</translation>
    </message>
    <message>
        <source>%1개 항목을 찾았습니다.</source>
        <translation>Found %1 item(s).</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DisplayCaptureForm</name>
    <message>
        <source>창 캡처 방법</source>
        <translation>Window capture method</translation>
    </message>
    <message>
        <source>VASK는 운영체제 캡처(X11 화면 잡기)를 씁니다. 다른 방법은 저장만 합니다.</source>
        <translation>VASK uses the system&apos;s capture (X11 screen grab). Other methods are only saved.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>다른 PC의 화면은 그 PC에 &apos;%1 da zar&apos;를 설치하면 &apos;NDI / OMT&apos;에 저절로 나타납니다. 설치 없이 브라우저 링크로 받으려면 &apos;%2&apos;를 쓰세요.</source>
        <translation>Another PC&apos;s screen appears in &apos;NDI / OMT&apos; by itself once &apos;%1 da zar&apos; is installed on that PC. To receive it through a browser link without installing anything, use &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>창 제목</source>
        <translation>Window title</translation>
    </message>
    <message>
        <source>디스플레이 %1
%2x%3</source>
        <translation>Display %1
%2x%3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::EffectsTab</name>
    <message>
        <source>가우시안 블러</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>알파 마스크</source>
        <translation>Alpha mask</translation>
    </message>
    <message>
        <source>위에서 아래 순서로 처리합니다. 눈(체크) = 켜기/끄기, 두 번 누르면 이름 바꾸기</source>
        <translation>Applied from top to bottom. Eye (tick) = on/off, double-click to rename</translation>
    </message>
    <message>
        <source>효과 추가</source>
        <translation>Add effect</translation>
    </message>
    <message>
        <source>고른 효과 지우기</source>
        <translation>Remove selected effect</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>적용 영역</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>강도</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>블러는 다른 설정을 바꿀 때 잠깐 풀릴 수 있으니 얼굴 등 민감한 부분을 가리는 데 믿지 마세요.</source>
        <translation>The blur may lift briefly while other settings change; do not rely on it to hide faces or other sensitive parts.</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LUT (*.cube *.png)</source>
        <translation>LUT (*.cube *.png)</translation>
    </message>
    <message>
        <source>PNG 마스크 (*.png)</source>
        <translation>PNG mask (*.png)</translation>
    </message>
    <message>
        <source>파일 고르기</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Effect name</translation>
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
        <translation>External</translation>
    </message>
    <message>
        <source>외부 %1</source>
        <translation>External %1</translation>
    </message>
    <message>
        <source>가상 출력 장치 / 스트리밍</source>
        <translation>Virtual output device / streaming</translation>
    </message>
    <message>
        <source>외부 렌더러</source>
        <translation>External renderer</translation>
    </message>
    <message>
        <source>이 프로그램에서는 외부 렌더러(SDI/HDMI 카드)를 쓸 수 없습니다</source>
        <translation>This program cannot use an external renderer (SDI/HDMI card)</translation>
    </message>
    <message>
        <source>스트리밍 설정 사용</source>
        <translation>Use streaming settings</translation>
    </message>
    <message>
        <source>디스플레이 설정 사용</source>
        <translation>Use display settings</translation>
    </message>
    <message>
        <source>프레임 속도 :</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source>출력 크기 :</source>
        <translation>Output size:</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>장치 :</source>
        <translation>Device:</translation>
    </message>
    <message>
        <source>포트 :</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>오디오 장치 :</source>
        <translation>Audio device:</translation>
    </message>
    <message>
        <source>오디오 채널 :</source>
        <translation>Audio channel:</translation>
    </message>
    <message>
        <source>알파 채널 :</source>
        <translation>Alpha channel:</translation>
    </message>
    <message>
        <source>오디오 지연 :</source>
        <translation>Audio delay:</translation>
    </message>
    <message>
        <source>가상 출력 장치: 외부 %1 화면과 오디오 채널의 소리를 공유 메모리 &quot;%2&quot;로 내보냅니다(드라이버 설치 없음). 외부 렌더러(SDI/HDMI 카드)는 이 프로그램에서 지원하지 않으므로 장치 목록이 비어 있습니다.</source>
        <translation>Virtual output device: sends the picture of External %1 and the sound of the audio channel to the shared memory &quot;%2&quot; (no driver to install). External renderers (SDI/HDMI cards) are not supported by this program, so the device list is empty.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FileAssociationBox</name>
    <message>
        <source>이 PC에서 .vask 파일을 VASK로 열기</source>
        <translation>Open .vask files with VASK on this computer</translation>
    </message>
    <message>
        <source>이 사용자에게만 등록합니다. 설치하지 않은 이 복사본이 .vask 파일을 엽니다.</source>
        <translation>Registers for this user only. This uninstalled copy will open .vask files.</translation>
    </message>
    <message>
        <source>연결 해제</source>
        <translation>Remove association</translation>
    </message>
    <message>
        <source>이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.</source>
        <translation>On this computer, .vask files open with this VASK (%1).</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본이라 .vask 파일이 아직 VASK와 연결되어 있지 않습니다. 설치한 VASK는 설치 프로그램이 연결합니다.</source>
        <translation>This is an uninstalled copy, so .vask files are not yet associated with VASK. An installed VASK is associated by its installer.</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본입니다. 지금 .vask 파일은 다른 곳의 프로그램으로 열립니다: %1</source>
        <translation>This is an uninstalled copy. .vask files currently open with a program elsewhere: %1</translation>
    </message>
    <message>
        <source>파일 관리자에서 .vask 파일을 다른 앱으로 항상 열도록 골라 두었습니다. 파일을 오른쪽 클릭 &gt; 다른 프로그램으로 열기에서 VASK를 고르세요.</source>
        <translation>The file manager is set to always open .vask files with another app. Right-click a file &gt; Open With and choose VASK.</translation>
    </message>
    <message>
        <source>VASK 프리셋</source>
        <translation>VASK preset</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>File association</translation>
    </message>
    <message>
        <source>.vask 파일을 연결하지 못했습니다: %1</source>
        <translation>Could not associate .vask files: %1</translation>
    </message>
    <message>
        <source>.vask 파일 연결을 해제하지 못했습니다: %1</source>
        <translation>Could not remove the .vask file association: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FooterBar</name>
    <message>
        <source>입력 추가</source>
        <translation>Add input</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>External</translation>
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
        <translation>Statistics</translation>
    </message>
    <message>
        <source>잠금: 닫기·녹화 같은 버튼 잠금/해제</source>
        <translation>Lock: lock/unlock buttons such as close and record</translation>
    </message>
    <message>
        <source>녹화 중 %1 · %2 fps · 드롭 프레임 %3</source>
        <translation>Recording %1 · %2 fps · dropped frames %3</translation>
    </message>
    <message>
        <source>입력 추가 (▴ 입력 종류)</source>
        <translation>Add input (▴ input types)</translation>
    </message>
    <message>
        <source>녹화 시작/중지</source>
        <translation>Start/stop recording</translation>
    </message>
    <message>
        <source>녹화 설정, 녹화 정보</source>
        <translation>Recording setup, recording information</translation>
    </message>
    <message>
        <source>외부 출력 시작/중지</source>
        <translation>Start/stop external output</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>External output settings</translation>
    </message>
    <message>
        <source>송출 시작/중지</source>
        <translation>Start/stop streaming</translation>
    </message>
    <message>
        <source>송출 설정, 모든 송출 시작/정지</source>
        <translation>Streaming settings, start/stop all streams</translation>
    </message>
    <message>
        <source>LIVE %1곳</source>
        <translation>LIVE %1</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>멀티코더 시작/중지</source>
        <translation>Start/stop multi-corder</translation>
    </message>
    <message>
        <source>멀티코더 설정</source>
        <translation>Multi-corder settings</translation>
    </message>
    <message>
        <source>재생목록</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>재생목록 시작/중지</source>
        <translation>Start/stop playlist</translation>
    </message>
    <message>
        <source>재생목록 설정</source>
        <translation>Playlist settings</translation>
    </message>
    <message>
        <source>오버레이 채널 설정</source>
        <translation>Overlay channel settings</translation>
    </message>
    <message>
        <source>도구 메뉴</source>
        <translation>Tools menu</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>스냅샷: 송출 화면을 이미지로 저장</source>
        <translation>Snapshot: save the program picture as an image</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Outputs</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FullscreenOutput</name>
    <message>
        <source>%1 전체 화면</source>
        <translation>%1 fullscreen</translation>
    </message>
    <message>
        <source>전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다.</source>
        <translation>A fullscreen output covers this monitor. Press Esc or double-click to turn it off.</translation>
    </message>
    <message>
        <source> (주 모니터)</source>
        <translation> (primary monitor)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FunctionPickerDialog</name>
    <message>
        <source>기능 선택</source>
        <translation>Choose a function</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>All</translation>
    </message>
    <message>
        <source>%1 (미구현)</source>
        <translation>%1 (not available)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicPicker</name>
    <message>
        <source>테마 색</source>
        <translation>Theme colours</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Primary colour...</translation>
    </message>
    <message>
        <source>바탕의 색: 그래픽의 어두운 면과 중간 톤이 이 색에서 나옵니다.</source>
        <translation>Base colour: the graphic&apos;s dark areas and mid-tones come from this colour.</translation>
    </message>
    <message>
        <source>보조 색...</source>
        <translation>Secondary colour...</translation>
    </message>
    <message>
        <source>강조색: 빛, 선, 두 번째 팀·출연자 쪽에 쓰입니다.</source>
        <translation>Accent colour: used for lights, lines and the second team&apos;s or guest&apos;s side.</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>그래픽 %1개 모두</source>
        <translation>All %1 graphics</translation>
    </message>
    <message>
        <source>%1: 그래픽 %2개</source>
        <translation>%1: %2 graphics</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Secondary colour</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Primary colour</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicTab</name>
    <message>
        <source>보조 색...</source>
        <translation>Secondary colour...</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>Primary colour...</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>Secondary colour</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>Primary colour</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Theme colours</translation>
    </message>
    <message>
        <source>그래픽 고르기...</source>
        <translation>Choose graphic...</translation>
    </message>
    <message>
        <source>입력 추가 창의 색 &gt; 그래픽: 미리보기와 테마 색을 보고 고릅니다.</source>
        <translation>Colour &gt; Graphics in the Add Input window: choose while seeing the preview and the theme colours.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ImageSequenceForm</name>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;All files (*)</translation>
    </message>
    <message>
        <source>시퀀스의 첫 이미지 (예: image0001.png)</source>
        <translation>First image of the sequence (e.g. image0001.png)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputPreviewWindow</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Click to close</translation>
    </message>
    <message>
        <source>입력 미리보기: %1 %2</source>
        <translation>Input preview: %1 %2</translation>
    </message>
    <message>
        <source>입력 미리보기</source>
        <translation>Input preview</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSelectDialog</name>
    <message>
        <source>입력 선택</source>
        <translation>Choose an input</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>비디오 알파 채널 포함</source>
        <translation>Video has an alpha channel</translation>
    </message>
    <message>
        <source>인터레이스 비디오</source>
        <translation>Interlaced video</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Removes the selected items from the list. With nothing selected, clears the whole list.</translation>
    </message>
    <message>
        <source>%1 파일 열기</source>
        <translation>Open %1 file</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Solid colour</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Colour bars</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphic</translation>
    </message>
    <message>
        <source>VASK가 그리는 방송용 배경: 아래에서 그림과 테마 색을 고릅니다.</source>
        <translation>Broadcast background drawn by VASK: choose the picture and theme colours below.</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>Choose colour</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>목록</source>
        <translation>List</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>이미지 시퀀스 / 스팅어</source>
        <translation>Image sequence / stinger</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Web browser</translation>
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
        <translation>%1 video call</translation>
    </message>
    <message>
        <source>%1 모바일 카메라</source>
        <translation>%1 mobile camera</translation>
    </message>
    <message>
        <source>오디오 파일</source>
        <translation>Audio file</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Audio device</translation>
    </message>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Instant replay</translation>
    </message>
    <message>
        <source>비디오 지연</source>
        <translation>Video delay</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>댓글</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>뉴스 바</source>
        <translation>News bar</translation>
    </message>
    <message>
        <source>가상 세트</source>
        <translation>Virtual set</translation>
    </message>
    <message>
        <source>디스플레이 캡처</source>
        <translation>Display capture</translation>
    </message>
    <message>
        <source>YouTube 목록</source>
        <translation>YouTube list</translation>
    </message>
    <message>
        <source>%1 PC 캡처</source>
        <translation>%1 PC capture</translation>
    </message>
    <message>
        <source>%1 모바일 캡처</source>
        <translation>%1 mobile capture</translation>
    </message>
    <message>
        <source>단일 비디오</source>
        <translation>Single video</translation>
    </message>
    <message>
        <source>단일 이미지</source>
        <translation>Single image</translation>
    </message>
    <message>
        <source>폴더 (사진)</source>
        <translation>Folder (photos)</translation>
    </message>
    <message>
        <source>시퀀스 / 스팅어</source>
        <translation>Sequence / stinger</translation>
    </message>
    <message>
        <source>단일 동영상</source>
        <translation>Single video</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;All files (*)</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All files (*)</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;All files (*)</translation>
    </message>
    <message>
        <source>열 비디오 파일을 고르세요.</source>
        <translation>Choose the video file to open.</translation>
    </message>
    <message>
        <source>JPEG·PNG·BMP 같은 이미지 한 장을 입력으로 씁니다.</source>
        <translation>Uses a single image such as JPEG, PNG or BMP as the input.</translation>
    </message>
    <message>
        <source>MP3·WAV 같은 오디오 파일을 고르세요.</source>
        <translation>Choose an audio file such as MP3 or WAV.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSettingsDialog</name>
    <message>
        <source>카테고리 없음</source>
        <translation>No category</translation>
    </message>
    <message>
        <source>디인터레이스 혼합</source>
        <translation>Deinterlace blend</translation>
    </message>
    <message>
        <source>선명하게</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>레이어 하나로 합치기</source>
        <translation>Merge into one layer</translation>
    </message>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Audio auto mix</translation>
    </message>
    <message>
        <source>전환할 때 자동 재생</source>
        <translation>Play automatically on transition</translation>
    </message>
    <message>
        <source>전환할 때 처음부터 재생</source>
        <translation>Play from the start on transition</translation>
    </message>
    <message>
        <source>전환 뒤 자동 일시정지</source>
        <translation>Pause automatically after transition</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>창을 닫을 때 적용됩니다</source>
        <translation>Applied when the window closes</translation>
    </message>
    <message>
        <source>마우스 클릭 동작</source>
        <translation>Mouse click action</translation>
    </message>
    <message>
        <source>GO 동작</source>
        <translation>GO action</translation>
    </message>
    <message>
        <source>화면 비율</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Normal = 4:3, Widescreen·Anamorphic = 16:9로 보여 줍니다. Source = 원본 비율</source>
        <translation>Normal shows 4:3, Widescreen and Anamorphic show 16:9. Source = the original ratio</translation>
    </message>
    <message>
        <source>원본 화면 비율</source>
        <translation>Source aspect ratio</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>디인터레이싱</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>오디오 설정</source>
        <translation>Audio settings</translation>
    </message>
    <message>
        <source>입력 오디오 설정 창(게인·EQ·압축기·버스)</source>
        <translation>The input&apos;s audio settings window (gain, EQ, compressor, buses)</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Create virtual input</translation>
    </message>
    <message>
        <source>이 입력의 소스와 설정(레이어·색·위치)을 그대로 가진 새 입력을 만듭니다</source>
        <translation>Creates a new input with this input&apos;s source and settings (layers, colour, position)</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>General</translation>
    </message>
    <message>
        <source>컬러 조정</source>
        <translation>Colour adjust</translation>
    </message>
    <message>
        <source>컬러 키</source>
        <translation>Colour key</translation>
    </message>
    <message>
        <source>색상 보정</source>
        <translation>Colour correction</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Triggers</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally light</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>AI 카메라</source>
        <translation>AI camera</translation>
    </message>
    <message>
        <source>출처·가림</source>
        <translation>Credit &amp; masks</translation>
    </message>
    <message>
        <source>다른 입력에서 복사...</source>
        <translation>Copy from another input...</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>설정을 유지한 채 소스 바꾸기</source>
        <translation>Change the source and keep the settings</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphic</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>Input Settings page (a noun): the QR code, the join code and the link</comment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>뉴스 바의 헤드라인·티커·상단 띠는 뉴스 바 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>Edit the news bar&apos;s headlines, ticker and top strip in the news bar editor. The other tabs of this window are settings shared by all inputs.</translation>
    </message>
    <message>
        <source>인용의 글·형광·뽑아낸 상자·언론사·게시자·배경·크기는 인용 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>Edit the quote&apos;s text, highlights, pulled-out box, outlet, author, background and size in the quote editor. The other tabs of this window are settings shared by all inputs.</translation>
    </message>
    <message>
        <source>내용 편집...</source>
        <translation>Edit content...</translation>
    </message>
    <message>
        <source>GO 동작 단축키 지정</source>
        <translation>Set the shortcut for the GO action</translation>
    </message>
    <message>
        <source>저장되지만 이 버전에서는 그림에 반영되지 않습니다.</source>
        <translation>Saved, but not applied to the picture in this version.</translation>
    </message>
    <message>
        <source>내용 편집</source>
        <translation>Edit content</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputTile</name>
    <message>
        <source>입력 닫기</source>
        <translation>Close input</translation>
    </message>
    <message>
        <source>%1 입력을 닫을까요?</source>
        <translation>Close input %1?</translation>
    </message>
    <message>
        <source>PGM: 송출 중</source>
        <translation>PGM: on air</translation>
    </message>
    <message>
        <source>PVW: 미리보기에 있음</source>
        <translation>PVW: in preview</translation>
    </message>
    <message>
        <source>카테고리: %1</source>
        <translation>Category: %1</translation>
    </message>
    <message>
        <source>클릭 = %1, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기</source>
        <translation>Click = %1, double-click = input settings, drag onto another input = reorder, right-click the title = collapse</translation>
    </message>
    <message>
        <source>입력 닫기 (실행 취소 가능)</source>
        <translation>Close input (can be undone)</translation>
    </message>
    <message>
        <source>오버레이 %1: 클릭 = 켜기/끄기, 오른쪽 클릭 = Preview에서 먼저 확인</source>
        <translation>Overlay %1: click = on/off, right-click = check in Preview first</translation>
    </message>
    <message>
        <source>M (마스터)로 보내기: 클릭 = 켜기/끄기</source>
        <translation>Send to M (master): click = on/off</translation>
    </message>
    <message>
        <source>버스 %1로 보내기: 클릭 = 켜기/끄기</source>
        <translation>Send to bus %1: click = on/off</translation>
    </message>
    <message>
        <source>버스 %1: 쓰지 않는 버스 (설정 &gt; 오디오 출력에서 켜면 보낼 수 있음)</source>
        <translation>Bus %1: not in use (turn it on in Settings &gt; Audio outputs to send to it)</translation>
    </message>
    <message>
        <source>GO: %1</source>
        <translation>GO: %1</translation>
    </message>
    <message>
        <source>컷: 이 입력을 즉시 송출</source>
        <translation>Cut: put this input on air at once</translation>
    </message>
    <message>
        <source>반복 재생 켜기/끄기</source>
        <translation>Loop on/off</translation>
    </message>
    <message>
        <source>재생/일시정지</source>
        <translation>Play/pause</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기</source>
        <translation>This input&apos;s audio on/off</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기 (오디오가 없는 입력)</source>
        <translation>This input&apos;s audio on/off (input without audio)</translation>
    </message>
    <message>
        <source>큰 미리보기 창 열기/닫기</source>
        <translation>Open/close the large preview window</translation>
    </message>
    <message>
        <source>내용 편집 (입력 설정은 편집 창의 [입력 설정...])</source>
        <translation>Edit content (input settings: [Input settings...] in the editor)</translation>
    </message>
    <message>
        <source>입력 설정 (카테고리: %1)</source>
        <translation>Input settings (category: %1)</translation>
    </message>
    <message>
        <source>입력 설정</source>
        <translation>Input settings</translation>
    </message>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>Cannot open the file</translation>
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
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Create virtual input</translation>
    </message>
    <message>
        <source>믹스 제어...</source>
        <translation>Mix control...</translation>
    </message>
    <message>
        <source>스냅샷 만들기</source>
        <translation>Take snapshot</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayersTab</name>
    <message>
        <source>템플릿: 누르면 레이어 10개 모두의 배치가 바뀝니다. 템플릿에 없는 레이어는 전체 화면으로 돌아가고, 자르기·회전·테두리·숨김은 풀립니다 (입력은 그대로)</source>
        <translation>Templates: click to change the placement of all 10 layers. Layers not in the template return to full screen, and crop, rotation, border and hiding are cleared (inputs stay)</translation>
    </message>
    <message>
        <source>끌어서 다른 번호에 놓으면 레이어 순서가 바뀝니다</source>
        <translation>Drag onto another number to change the layer order</translation>
    </message>
    <message>
        <source>레이어 보이기 / 숨기기 (설정은 유지)</source>
        <translation>Show / hide layer (settings are kept)</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>위치 탭에서 이 레이어의 위치·자르기·테두리 편집</source>
        <translation>Edit this layer&apos;s position, crop and border in the Position tab</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일에서 불러옵니다</source>
        <translation>Load the position, border and crop of all 10 layers from a file</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일로 저장합니다</source>
        <translation>Save the position, border and crop of all 10 layers to a file</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>지금 배치를 템플릿 목록에 추가합니다</source>
        <translation>Add the current placement to the template list</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>고른 사용자 템플릿을 지웁니다 (기본 템플릿은 지울 수 없음)</source>
        <translation>Delete the selected user template (built-in templates cannot be deleted)</translation>
    </message>
    <message>
        <source>폭</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>레이어를 고르세요</source>
        <translation>Select a layer</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>템플릿 추가</source>
        <translation>Add template</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>내 템플릿</source>
        <translation>My templates</translation>
    </message>
    <message>
        <source>레이어 위치 내보내기</source>
        <translation>Export layer positions</translation>
    </message>
    <message>
        <source>레이어 위치 (*.json)</source>
        <translation>Layer positions (*.json)</translation>
    </message>
    <message>
        <source>레이어 위치 가져오기</source>
        <translation>Import layer positions</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutEditor</name>
    <message>
        <source>위에서 프리셋을 고르면 이 입력의 레이어가 뉴스 화면 구성이 됩니다.</source>
        <translation>Choose a preset above and this input&apos;s layers become a news layout.</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>입력 (상자에 끌어 놓기)</source>
        <translation>Inputs (drag onto a box)</translation>
    </message>
    <message>
        <source>상자를 누르면 오른쪽에서 고칩니다. 입력 목록이나 입력 타일을 상자에 끌어 놓으면 그 상자에 들어갑니다.</source>
        <translation>Click a box to edit it on the right. Drag an input from the list or an input tile onto a box to put it there.</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>이 상자의 이름표</source>
        <translation>Name tag of this box</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>초점</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>상자를 고르세요</source>
        <translation>Choose a box</translation>
    </message>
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
        <comment>layout box role</comment>
        <translation>Person</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>Box %1 · %2</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>입력의 출연자 (기본)</source>
        <translation>The input&apos;s own cast (default)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutLayersPanel</name>
    <message>
        <source>눌러서 뉴스 화면 구성 옵션을 접거나 펼칩니다</source>
        <translation>Click to fold or unfold the news layout options</translation>
    </message>
    <message>
        <source>상자·인물 편집...</source>
        <translation>Edit boxes and people...</translation>
    </message>
    <message>
        <source>상자에 입력을 끌어 놓고, 상자마다 인물·이름표·초점을 고르는 화면 구성 편집 창</source>
        <translation>The layout editor window: drag inputs onto boxes and choose each box&apos;s person, name tag and focus</translation>
    </message>
    <message>
        <source>해제</source>
        <translation>Release</translation>
    </message>
    <message>
        <source>뉴스 화면 구성을 끕니다. 레이어의 입력과 위치는 그대로 남습니다.</source>
        <translation>Switches the news layout off. The layers keep their inputs and positions.</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 옵션 · %1</source>
        <translation>News layout options · %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutOptions</name>
    <message>
        <source>그래픽</source>
        <translation>Graphic</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>Blur (material picture)</translation>
    </message>
    <message>
        <source>스튜디오 (입력)</source>
        <translation>Studio (input)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>Solid (gap colour)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>자동 (여럿 계속, 한 명 8초)</source>
        <translation>Automatic (several: always, one: 8 s)</translation>
    </message>
    <message>
        <source>계속</source>
        <translation>Always</translation>
    </message>
    <message>
        <source>8초만</source>
        <translation>8 seconds only</translation>
    </message>
    <message>
        <source>MCU (기본)</source>
        <translation>MCU (default)</translation>
    </message>
    <message>
        <source>MS (넓게)</source>
        <translation>MS (wider)</translation>
    </message>
    <message>
        <source>CU (가깝게)</source>
        <translation>CU (closer)</translation>
    </message>
    <message>
        <source>색 고르기...</source>
        <translation>Choose colour...</translation>
    </message>
    <message>
        <source>테마 색으로</source>
        <translation>Use theme colour</translation>
    </message>
    <message>
        <source>상자 모양은 위 템플릿 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>The box style is chosen by the groups of the template list above (full bleed · cards · top and bottom margins · standard / tall)</translation>
    </message>
    <message>
        <source>상자 모양은 프리셋 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>The box style is chosen by the groups of the preset list (full bleed · cards · top and bottom margins · standard / tall)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>위아래 여백은 상자 두 개면 2 px, 셋·넷이면 4 px로 정해져 있습니다</source>
        <translation>With top and bottom margins the gap is fixed: 2 px for two boxes, 4 px for three or four</translation>
    </message>
    <message>
        <source>이름표 보이기</source>
        <translation>Show name tags</translation>
    </message>
    <message>
        <source>틈에 구분선</source>
        <translation>Divider lines in the gaps</translation>
    </message>
    <message>
        <source>미리보기에 인물 크기 안내선</source>
        <translation>Person size guides on preview</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>스튜디오 입력</source>
        <translation>Studio input</translation>
    </message>
    <message>
        <source>상자 모양</source>
        <translation>Box style</translation>
    </message>
    <message>
        <source>틈</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>이름표 규칙</source>
        <translation>Name tag rule</translation>
    </message>
    <message>
        <source>인물 크기</source>
        <translation>Person framing</translation>
    </message>
    <message>
        <source>전환 시간</source>
        <translation>Transition time</translation>
    </message>
    <message>
        <source>화면 구성 배경 색</source>
        <translation>Layout background colour</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>Theme colour</translation>
    </message>
    <message>
        <source>그래픽 · 단색 배경의 색: %1</source>
        <translation>Colour of the graphic or solid background: %1</translation>
    </message>
    <message>
        <source>색은 그래픽 · 단색 배경에만 있습니다</source>
        <translation>Only graphic and solid backgrounds have a colour</translation>
    </message>
    <message>
        <source>%1 px (고정)</source>
        <translation>%1 px (fixed)</translation>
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
        <translation>Close</translation>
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
        <translation>A list can hold video, audio and playlist (M3U) files.</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>선택한 비디오는 인터레이스</source>
        <translation>Selected videos are interlaced</translation>
    </message>
    <message>
        <source>섞기</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>목록에 추가</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>미디어 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;모든 파일 (*)</source>
        <translation>Media (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;All files (*)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MainWindow</name>
    <message>
        <source>프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다.</source>
        <translation>Preset opened. Inputs whose files were not found are offline.</translation>
    </message>
    <message>
        <source>프리셋을 열었습니다: %1</source>
        <translation>Preset opened: %1</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>Recording %1</translation>
    </message>
    <message>
        <source>입력을 추가하지 못했습니다: %1</source>
        <translation>Could not add the input: %1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>단색...</source>
        <translation>Solid colour...</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Colour bars</translation>
    </message>
    <message>
        <source>빈 입력</source>
        <translation>Blank input</translation>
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
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;All files (*)</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Video (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;All files (*)</translation>
    </message>
    <message>
        <source>오디오 입력 추가</source>
        <translation>Add audio input</translation>
    </message>
    <message>
        <source>비디오 입력 추가</source>
        <translation>Add video input</translation>
    </message>
    <message>
        <source>이미지 입력 추가</source>
        <translation>Add image input</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All files (*)</translation>
    </message>
    <message>
        <source>단색 입력 추가</source>
        <translation>Add solid colour input</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Trigger manager</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>스냅샷을 저장하지 못했습니다: %1</source>
        <translation>Could not save the snapshot: %1</translation>
    </message>
    <message>
        <source>스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다</source>
        <translation>Snapshot saved to the Documents/VASK/Snapshots folder</translation>
    </message>
    <message>
        <source>잠금 상태에서는 닫을 수 없습니다</source>
        <translation>Cannot close while locked</translation>
    </message>
    <message>
        <source>끌어서 오디오 믹서 폭 조절</source>
        <translation>Drag to resize the audio mixer</translation>
    </message>
    <message>
        <source>잠금 해제</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금</source>
        <translation>Lock: locks close, input close, preset open/last and recording stop</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다</source>
        <translation>Lock: prevents closing, closing inputs, opening presets and stopping the recording</translation>
    </message>
    <message>
        <source>잠금을 풀었습니다</source>
        <translation>Unlocked</translation>
    </message>
    <message>
        <source>외부 출력을 시작하지 못했습니다: %1</source>
        <translation>Could not start the external output: %1</translation>
    </message>
    <message>
        <source>SRT 출력 %1을 시작하지 못했습니다: %2</source>
        <translation>Could not start SRT output %1: %2</translation>
    </message>
    <message>
        <source>잠금 상태에서는 녹화를 멈출 수 없습니다</source>
        <translation>Cannot stop the recording while locked</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>녹화를 중지할까요?</source>
        <translation>Stop the recording?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>No</translation>
    </message>
    <message>
        <source>녹화 설정...</source>
        <translation>Recording settings...</translation>
    </message>
    <message>
        <source>녹화 정보...</source>
        <translation>Recording information...</translation>
    </message>
    <message>
        <source>녹화 중에는 녹화 설정을 바꿀 수 없습니다</source>
        <translation>Recording settings cannot be changed while recording</translation>
    </message>
    <message>
        <source>녹화 중에는 새 프리셋을 만들 수 없습니다</source>
        <translation>Cannot create a new preset while recording</translation>
    </message>
    <message>
        <source>잠금 상태에서는 프리셋을 열 수 없습니다</source>
        <translation>Cannot open a preset while locked</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Open preset</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask *.kelm);;모든 파일 (*)</source>
        <translation>VASK presets (*.vask *.kelm);;All files (*)</translation>
    </message>
    <message>
        <source>잠금 상태에서는 마지막 프리셋을 열 수 없습니다</source>
        <translation>Cannot open the last preset while locked</translation>
    </message>
    <message>
        <source>자동 저장된 마지막 프리셋이 아직 없습니다</source>
        <translation>There is no automatically saved preset yet</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋을 열었습니다</source>
        <translation>Opened the last automatically saved preset</translation>
    </message>
    <message>
        <source>프리셋을 저장했습니다: %1</source>
        <translation>Preset saved: %1</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask)</source>
        <translation>VASK presets (*.vask)</translation>
    </message>
    <message>
        <source>(최근 프리셋 없음)</source>
        <translation>(no recent presets)</translation>
    </message>
    <message>
        <source>마지막 프리셋 자동 저장 실패: %1</source>
        <translation>Automatic save of the last preset failed: %1</translation>
    </message>
    <message>
        <source>사용 중: %1</source>
        <translation>In use: %1</translation>
    </message>
    <message>
        <source>설정을 저장하지 못했습니다: %1</source>
        <translation>Could not save the settings: %1</translation>
    </message>
    <message>
        <source>일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다</source>
        <translation>Some settings (output format, HTTP port) take effect after a restart</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>언어는 다음에 시작할 때 바뀝니다</source>
        <translation>The language changes at the next start</translation>
    </message>
    <message>
        <source>방송 중이라 프리셋을 열지 않았습니다: %1</source>
        <translation>Did not open the preset because the production is on air: %1</translation>
    </message>
    <message>
        <source>프리셋 %1개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: %2</source>
        <translation>Tried to open %1 presets at once; opened only the last file: %2</translation>
    </message>
    <message>
        <source>%1 실패: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Search inputs</translation>
    </message>
    <message>
        <source>제목에 포함된 글자:</source>
        <translation>Text in the title:</translation>
    </message>
    <message>
        <source>파형/벡터스코프 모니터</source>
        <translation>Waveform/vectorscope monitor</translation>
    </message>
    <message>
        <source>입력 %1개를 추가했습니다</source>
        <translation>Added %1 inputs</translation>
    </message>
    <message>
        <source> (지원하지 않는 파일 %1개는 건너뜀)</source>
        <translation> (skipped %1 unsupported files)</translation>
    </message>
    <message>
        <source> — 실패: %1</source>
        <translation> — failed: %1</translation>
    </message>
    <message>
        <source>언어는 VASK를 다시 시작하면 바뀝니다. 지금 다시 시작할까요?</source>
        <translation>The language changes when VASK restarts. Restart now?</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>MP3 녹음 중 %1 · %2 kb/s</source>
        <translation>Recording MP3 %1 · %2 kb/s</translation>
    </message>
    <message>
        <source>녹화 %1 · MP3</source>
        <translation>Recording %1 · MP3</translation>
    </message>
    <message>
        <source>스냅샷 파일을 쓰지 못했습니다: %1</source>
        <translation>Could not write the snapshot file: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialBar</name>
    <message>
        <source>이전 자료 (LayoutMaterialPrev)</source>
        <translation>Previous material (LayoutMaterialPrev)</translation>
    </message>
    <message>
        <source>다음 자료 (LayoutMaterialNext)</source>
        <translation>Next material (LayoutMaterialNext)</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>Material list...</translation>
    </message>
    <message>
        <source>상자의 자료 목록 창: 순서 바꾸기, 파일·입력 추가, 빼기</source>
        <translation>The box&apos;s material list window: reorder, add files and inputs, remove</translation>
    </message>
    <message>
        <source>자료 목록을 넘길 상자: %1</source>
        <translation>Box whose material list to step: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialListWindow</name>
    <message>
        <source>자료 목록 - %1</source>
        <translation>Material list - %1</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ Previous</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>끌어서 순서를 바꿉니다. 탐색기의 이미지·영상이나 입력 타일을 놓으면 끝에 더해집니다. 두 번 누르면 상자에 보입니다.</source>
        <translation>Drag to reorder. Images and videos from the file manager or input tiles dropped here are added at the end. Double-click to show one in the box.</translation>
    </message>
    <message>
        <source>파일 추가...</source>
        <translation>Add files...</translation>
    </message>
    <message>
        <source>입력 추가</source>
        <translation>Add input</translation>
    </message>
    <message>
        <source>빼기</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>바뀌는 시간</source>
        <translation>Change time</translation>
    </message>
    <message>
        <source>PGM 화면에 놓으면 물어보고 넣기 (끄면 PGM에는 놓을 수 없음, 기본)</source>
        <translation>Ask before a drop on the PGM picture goes in (off: nothing can be dropped on PGM, the default)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>자료 파일 추가</source>
        <translation>Add material files</translation>
    </message>
    <message>
        <source>이미지·영상 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</source>
        <translation>Images and videos (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MissingFilesDialog</name>
    <message>
        <source>없는 파일</source>
        <translation>Missing files</translation>
    </message>
    <message>
        <source>프리셋의 일부 입력 파일을 찾을 수 없습니다. 파일을 찾아 지정하거나, 그대로 열면 해당 입력은 오프라인 입력으로 추가됩니다.</source>
        <translation>Some input files of the preset cannot be found. Locate the files, or open as is and those inputs are added as offline inputs.</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>File</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>파일 찾기...</source>
        <translation>Locate file...</translation>
    </message>
    <message>
        <source>폴더에서 모두 찾기...</source>
        <translation>Find all in a folder...</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 찾기</source>
        <translation>Locate %1</translation>
    </message>
    <message>
        <source>%1;;모든 파일 (*)</source>
        <translation>%1;;All files (*)</translation>
    </message>
    <message>
        <source>파일이 있는 폴더</source>
        <translation>Folder with the files</translation>
    </message>
    <message>
        <source>이 폴더에서 같은 이름의 파일을 찾지 못했습니다.</source>
        <translation>No files with the same names were found in this folder.</translation>
    </message>
    <message>
        <source>찾음</source>
        <translation>Found</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Missing</translation>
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
        <translation>Transition</translation>
    </message>
    <message>
        <source>고른 효과와 시간으로 Preview와 Output을 맞바꿉니다</source>
        <translation>Swaps Preview and Output with the chosen effect and time</translation>
    </message>
    <message>
        <source>믹스는 자동 재생·오디오 자동 믹스·T-바를 쓰지 않습니다.</source>
        <translation>The mix does not use auto play, audio auto mix or the T-bar.</translation>
    </message>
    <message>
        <source>믹스 제어 - %1</source>
        <translation>Mix control - %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixerWindow</name>
    <message>
        <source>오디오 믹서</source>
        <translation>Audio mixer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MonitorView</name>
    <message>
        <source>인용 배경이 꽉 차 있어 아래 화면을 가립니다. 영상 위에 얹으려면 인용 편집에서 배경을 &apos;투명&apos;으로 바꾸세요.</source>
        <translation>The quote&apos;s background is opaque and hides the picture below. To lay it over video, set the background to &apos;Transparent&apos; in the quote editor.</translation>
    </message>
    <message>
        <source>%1은(는) 화면을 꽉 채워 아래 화면을 가립니다. 영상 위에 얹으려면 배경이 투명한 그림을 쓰세요.</source>
        <translation>%1 fills the whole screen and hides the picture below. To lay it over video, use a picture with a transparent background.</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기 (%2)</source>
        <translation>Turn off overlay %1 (%2)</translation>
    </message>
    <message>
        <source>이 화면의 오버레이 모두 끄기</source>
        <translation>Turn off all overlays of this screen</translation>
    </message>
    <message>
        <source>누르면: 그래픽과 함께 쓰기로 바꾸기</source>
        <translation>Click: switch to &apos;Use with graphics&apos;</translation>
    </message>
    <message>
        <source>송출 중인 오버레이:</source>
        <translation>Overlays on air:</translation>
    </message>
    <message>
        <source>미리보기에 올린 오버레이:</source>
        <translation>Overlays in preview:</translation>
    </message>
    <message>
        <source>오버레이 %1: %2</source>
        <translation>Overlay %1: %2</translation>
    </message>
    <message>
        <source>(YouTube 플레이어 앞이라 나가지 않음)</source>
        <translation>(not output: in front of the YouTube player)</translation>
    </message>
    <message>
        <source>(화면 전체를 덮음)</source>
        <translation>(covers the whole screen)</translation>
    </message>
    <message>
        <source>누르면: 하나씩 또는 모두 끄기</source>
        <translation>Click: turn off one or all</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기</source>
        <translation>Turn off overlay %1</translation>
    </message>
    <message>
        <source>불투명한 화면 전체 크기의 입력이 오버레이에 있으면 그 아래(컷·미리보기로 고른 입력)는 보이지 않습니다.</source>
        <translation>When an opaque full-screen input is in an overlay, what lies below it (the input chosen by cut or preview) is not visible.</translation>
    </message>
    <message>
        <source>페이드 투 블랙 (FTB) — 송출 화면이 검은색입니다</source>
        <translation>Fade to black (FTB) — the program is black</translation>
    </message>
    <message>
        <source>오버레이 %1 (%2)이(가) 화면 전체를 덮고 있습니다 — 아래 화면이 보이지 않습니다</source>
        <translation>Overlay %1 (%2) covers the whole screen — the picture below is not visible</translation>
    </message>
    <message>
        <source>송출 중인 %1의 수정본이 미리보기 전체를 덮고 있습니다 — 적용하거나 되돌리면 아래 화면이 보입니다</source>
        <translation>The edited version of %1, which is on air, covers the whole preview — apply or revert it to see the picture below</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>All off</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiCorderDialog</name>
    <message>
        <source>멀티코더</source>
        <translation>Multi-corder</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>High-quality AVI</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Bitrate (Mbps)</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Use hardware encoder</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Audio bitrate (kbps)</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Motion JPEG 4:2:2 + PCM 오디오 AVI로 녹화합니다.</source>
        <translation>Records Motion JPEG 4:2:2 with PCM audio into AVI.</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>비디오 품질 (Mbps / ProRes 단계)</source>
        <translation>Video quality (Mbps / ProRes level)</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>입력: 소스마다 그 입력 자체의 소리(페이더·음소거 앞). 출력 1~4 행은 출력 설정의 오디오 채널을 씁니다.</source>
        <translation>Input: each source&apos;s own sound (before fader and mute). Rows Output 1–4 use the audio channels of the output settings.</translation>
    </message>
    <message>
        <source>새 파일 분할 간격 (분)</source>
        <translation>New file every (min)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>멀티코더는 소스마다 한 파일로 녹화합니다</source>
        <translation>The multi-corder records one file per source</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>Record WAV file</translation>
    </message>
    <message>
        <source>NDI를 원래 MOV 형식으로 녹화</source>
        <translation>Record NDI in its original MOV format</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>Dropped frames</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>지원되지 않는 입력 표시</source>
        <translation>Show unsupported inputs</translation>
    </message>
    <message>
        <source>녹화 폴더 변경</source>
        <translation>Change recording folder</translation>
    </message>
    <message>
        <source>파일·이미지 입력의 ISO 녹화는 공식 지원 기능이 아니며 문제를 일으킬 수 있습니다. 목록에 보이게 할까요?</source>
        <translation>ISO recording of file and image inputs is not officially supported and may cause problems. Show them in the list?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>No</translation>
    </message>
    <message>
        <source>잠금 상태에서는 멀티코더를 멈출 수 없습니다</source>
        <translation>The multi-corder cannot be stopped while locked</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutDialog</name>
    <message>
        <source>레이아웃 사용자 정의 - 멀티뷰 %1</source>
        <translation>Customise layout - Multiview %1</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Below</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Above</translation>
    </message>
    <message>
        <source>제목 위치</source>
        <translation>Title position</translation>
    </message>
    <message>
        <source>고정 문구 (Preview / Output)</source>
        <translation>Fixed text (Preview / Output)</translation>
    </message>
    <message>
        <source>입력 이름</source>
        <translation>Input name</translation>
    </message>
    <message>
        <source>Preview / Output 제목</source>
        <translation>Preview / Output titles</translation>
    </message>
    <message>
        <source>Output 오디오 미터 (Master)</source>
        <translation>Output audio meter (Master)</translation>
    </message>
    <message>
        <source>입력만 표시</source>
        <translation>Show inputs only</translation>
    </message>
    <message>
        <source>클릭으로 입력 선택</source>
        <translation>Select input by click</translation>
    </message>
    <message>
        <source>자동 (번호 순)</source>
        <translation>Automatic (by number)</translation>
    </message>
    <message>
        <source>칸 %1</source>
        <translation>Cell %1</translation>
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
        <translation>Customise layout</translation>
    </message>
    <message>
        <source>레거시</source>
        <translation>Legacy</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiInputDialog</name>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Low bandwidth mode</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Receives the sender&apos;s low-resolution (proxy) stream. Uses far less bandwidth.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Receive sound</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Low latency</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Cuts the sound buffer from 100 ms to 40 ms. Turn on only on a stable network.</translation>
    </message>
    <message>
        <source>영상: %1x%2, %3 fps (받는 중 %4 fps), %5</source>
        <translation>Video: %1x%2, %3 fps (receiving %4 fps), %5</translation>
    </message>
    <message>
        <source>받은 프레임 %1, 건너뜀 %2, 놓침 %3</source>
        <translation>Frames received %1, skipped %2, missed %3</translation>
    </message>
    <message>
        <source>소리: %1채널, %2 Hz</source>
        <translation>Sound: %1 channels, %2 Hz</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>탈리: %1</source>
        <translation>Tally: %1</translation>
    </message>
    <message>
        <source>다시 연결 %1번</source>
        <translation>Reconnected %1 times</translation>
    </message>
    <message>
        <source>NDI® 입력 설정 - %1</source>
        <translation>NDI® input settings - %1</translation>
    </message>
    <message>
        <source>네트워크에서 찾은 NDI 소스, 또는 이름(&quot;컴퓨터 (소스)&quot;)이나 보내는 쪽 주소(192.168.0.20:5961)</source>
        <translation>An NDI source found on the network, or a name (&quot;COMPUTER (Source)&quot;) or sender address (192.168.0.20:5961)</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>소스:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>상태:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>옵션을 바꾸면 이 입력이 소스에 다시 연결합니다 (잠깐 끊김).</source>
        <translation>Changing an option reconnects this input to its source (brief interruption).</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>소스를 바꿀 수 없습니다: 이름(&quot;컴퓨터 (소스)&quot;)이나 주소(호스트:포트)를 적으세요.</source>
        <translation>Cannot change the source: enter a name (&quot;COMPUTER (Source)&quot;) or an address (host:port).</translation>
    </message>
    <message>
        <source>이 입력은 더 이상 NDI 입력이 아닙니다.</source>
        <translation>This input is no longer an NDI input.</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® is not available: %1</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>소스를 찾을 수 없음</source>
        <translation>Source not found</translation>
    </message>
    <message>
        <source>받는 중</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>NDI® 설정...</source>
        <translation>NDI® settings...</translation>
    </message>
    <message>
        <source>이 입력이 받는 NDI® 소스와 받기 옵션은 NDI® 설정 창에서 바꿉니다.</source>
        <translation>The NDI® source this input receives and its receive options are changed in the NDI® settings window.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiSourcePage</name>
    <message>
        <source>같은 네트워크의 NDI® 카메라·변환기·프로그램이 여기 저절로 나타납니다.</source>
        <translation>NDI® cameras, converters and programs on the same network appear here by themselves.</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>NDI 기술과 NDI 도구 안내 (웹 브라우저에서 열림)</source>
        <translation>About NDI technology and NDI tools (opens in a web browser)</translation>
    </message>
    <message>
        <source>이름 또는 주소로 추가</source>
        <translation>Add by name or address</translation>
    </message>
    <message>
        <source>STUDIO-PC (Camera 1) 또는 192.168.0.20</source>
        <translation>STUDIO-PC (Camera 1) or 192.168.0.20</translation>
    </message>
    <message>
        <source>목록에 나오지 않는 소스: 이름(&quot;컴퓨터 (소스)&quot;), 보내는 쪽 주소와 포트(192.168.0.20:5961), 또는 다른 서브넷 컴퓨터의 IP 주소(그 컴퓨터의 소스를 찾아 목록에 보여 줍니다).</source>
        <translation>Sources not in the list: the name (&quot;COMPUTER (SOURCE)&quot;), the sender&apos;s address and port (192.168.0.20:5961), or the IP address of a computer in another subnet (its sources are looked up and listed).</translation>
    </message>
    <message>
        <source>이 주소에서 찾기</source>
        <translation>Search this address</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Low bandwidth mode</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Receives the sender&apos;s low-resolution stream (proxy). Greatly reduces bandwidth.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>영상 없이 소리만 받습니다.</source>
        <translation>Receives only the sound, no video.</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Receive sound</translation>
    </message>
    <message>
        <source>끄면 이 소스의 소리를 받지 않습니다(믹서에 채널이 생기지 않음).</source>
        <translation>When off, this source&apos;s sound is not received (no mixer channel is made).</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Low latency</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Reduces the sound buffer from 100 ms to 40 ms. Turn on only on a stable network.</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® is not available: %1</translation>
    </message>
    <message>
        <source>NDI 소스 %1개</source>
        <translation>%1 NDI sources</translation>
    </message>
    <message>
        <source>같은 네트워크에서 NDI 소스를 찾는 중입니다...</source>
        <translation>Looking for NDI sources on the same network...</translation>
    </message>
    <message>
        <source>(더 찾는 주소: %1)</source>
        <translation>(also searching: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NetworkSourceForm</name>
    <message>
        <source>NDI 지원 없이 빌드됨: 이 목록에는 OMT 소스만 나옵니다.</source>
        <translation>Built without NDI support: this list shows only OMT sources.</translation>
    </message>
    <message>
        <source>이 프로그램에는 이 목록이 없습니다.</source>
        <translation>This program does not have this list.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NewsSourceTab</name>
    <message>
        <source>화면에 나가는 낱말은 한국어 그대로입니다 (뉴스 그래픽의 방송 언어).</source>
        <translation>The on-air words stay in Korean (the broadcast language of the news graphics).</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>예: 한빛시청 (16자까지)</source>
        <translation>e.g. Hanbit City Hall (up to 16 characters)</translation>
    </message>
    <message>
        <source>제공처</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>상대 날짜는 방송일(뉴스 그래픽 창)을 기준으로 셉니다.</source>
        <translation>Relative dates count from the broadcast date (news graphics window).</translation>
    </message>
    <message>
        <source>절대 (2025. 3.)</source>
        <translation>Absolute (2025. 3.)</translation>
    </message>
    <message>
        <source>상대 (지난해 3월)</source>
        <translation>Relative (March last year)</translation>
    </message>
    <message>
        <source>숨김</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>직접 입력</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>원문에 이름이 있으면 적습니다 (저작권법 제37조②).</source>
        <translation>Enter the name if the original gives one (Copyright Act art. 37(2)).</translation>
    </message>
    <message>
        <source>기자·작성자</source>
        <translation>Reporter / author</translation>
    </message>
    <message>
        <source>기록용입니다. 화면에는 나가지 않습니다.</source>
        <translation>For the record only; never shown on air.</translation>
    </message>
    <message>
        <source>URL (기록용)</source>
        <translation>URL (for the record)</translation>
    </message>
    <message>
        <source>자동 (종류가 있으면)</source>
        <translation>Automatic (when a kind is set)</translation>
    </message>
    <message>
        <source>항상 표시</source>
        <translation>Always show</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>Credit display</translation>
    </message>
    <message>
        <source>날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다.</source>
        <translation>Write the date as YYYY-MM-DD, YYYY-MM or YYYY.</translation>
    </message>
    <message>
        <source>AI 생성 표시 숨기기</source>
        <translation>Hide the AI-generated label</translation>
    </message>
    <message>
        <source>AI로 만든 그림이라는 표시를 화면에서 숨길까요? 시청자에게 AI 생성임을 알리는 표시입니다.</source>
        <translation>Hide the label saying this picture was made by AI? It tells viewers the picture is AI-generated.</translation>
    </message>
    <message>
        <source>(화면에 출처 표시 없음)</source>
        <translation>(no credit on air)</translation>
    </message>
    <message>
        <source>화면에 나가는 글: %1</source>
        <translation>On air: %1</translation>
    </message>
    <message>
        <source>출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다.</source>
        <translation>No source: airing this video puts a warning in the status bar.</translation>
    </message>
    <message>
        <source>AI 생성 표시를 숨겼습니다 (운영자 확인).</source>
        <translation>The AI-generated label is hidden (confirmed by the operator).</translation>
    </message>
    <message>
        <source>AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다.</source>
        <translation>The AI-generated label is always shown; hiding it needs a confirmation.</translation>
    </message>
    <message>
        <source>가림 (얼굴·이름표·차량 번호)</source>
        <translation>Masks (faces, name tags, number plates)</translation>
    </message>
    <message>
        <source>+ 사각형</source>
        <translation>+ Rectangle</translation>
    </message>
    <message>
        <source>+ 타원</source>
        <translation>+ Ellipse</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>모자이크</source>
        <translation>Mosaic</translation>
    </message>
    <message>
        <source>흐림 (가우시안)</source>
        <translation>Blur (Gaussian)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>모자이크 블록 / 흐림 반경 (1080줄 원본 기준). 기본: 모자이크 28, 흐림 24</source>
        <translation>Mosaic block / blur radius (for a 1080-line picture). Default: mosaic 28, blur 24</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>On</translation>
    </message>
    <message>
        <source>세기</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>예: 얼굴</source>
        <translation>e.g. face</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>아래 미리보기에서 끌어서 그립니다: 빈 곳은 새 사각형, 안쪽은 옮기기, Shift는 크기. 가림은 입력을 따라 모든 화면 구성·오버레이·출력에 나갑니다.</source>
        <translation>Drag on the preview below: on empty picture for a new rectangle, inside a mask to move it, with Shift to resize. Masks follow the input into every layout, overlay and output.</translation>
    </message>
    <message>
        <source>흐림</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>%1. %2 · %3</source>
        <translation>%1. %2 · %3</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OmtSourcePage</name>
    <message>
        <source>다른 PC 화면은 그 PC에 &apos;VASK da zar&apos;를 설치하면 여기 자동으로 보입니다.</source>
        <translation>Another PC&apos;s screen appears here by itself once &apos;VASK da zar&apos; is installed on that PC.</translation>
    </message>
    <message>
        <source>주소로 추가</source>
        <translation>Add by address</translation>
    </message>
    <message>
        <source>목록에 나오지 않을 때(멀티캐스트 DNS가 막힌 네트워크) 보내는 PC의 주소와 포트를 적습니다.</source>
        <translation>When a source is not listed (a network that blocks multicast DNS), enter the sending PC&apos;s address and port.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Low bandwidth mode</translation>
    </message>
    <message>
        <source>OMT 미리보기(가로세로 1/8 크기)를 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Receives the OMT preview (1/8 width and height). Greatly reduces bandwidth.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio only</translation>
    </message>
    <message>
        <source>버퍼 크기 늘리기</source>
        <translation>Larger buffer</translation>
    </message>
    <message>
        <source>불안정한 네트워크·무선에서 소리가 끊길 때: 지연이 100 ms 늘어납니다.</source>
        <translation>When the sound breaks up on an unstable or wireless network: adds 100 ms of delay.</translation>
    </message>
    <message>
        <source>네트워크 검색을 쓸 수 없습니다: %1. 주소로 추가할 수 있습니다.</source>
        <translation>Network discovery is not available: %1. You can add by address.</translation>
    </message>
    <message>
        <source>OMT 소스 %1개</source>
        <translation>%1 OMT sources</translation>
    </message>
    <message>
        <source>같은 네트워크에서 OMT 소스를 찾는 중입니다...</source>
        <translation>Looking for OMT sources on the same network...</translation>
    </message>
    <message>
        <source>(다른 VASK용으로 지정된 소스 %1개는 숨김)</source>
        <translation>(%1 sources meant for another VASK hidden)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputNetDialog</name>
    <message>
        <source>출력 설정 - Output %1</source>
        <translation>Output settings - Output %1</translation>
    </message>
    <message>
        <source>20 dB 증폭</source>
        <translation>20 dB boost</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>Audio channel</translation>
    </message>
    <message>
        <source>알파 채널</source>
        <translation>Alpha channel</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>OMT 설정</source>
        <translation>OMT settings</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>SRT 설정</source>
        <translation>SRT settings</translation>
    </message>
    <message>
        <source>SRT 사용</source>
        <translation>Use SRT</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>호스트 이름</source>
        <translation>Host name</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>지연 (ms)</source>
        <translation>Latency (ms)</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Key length</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Use hardware encoder</translation>
    </message>
    <message>
        <source>저전력 인코더 사용</source>
        <translation>Use low-power encoder</translation>
    </message>
    <message>
        <source>일부 Intel 그래픽의 저전력 인코더(VDENC). 이 설정은 저장만 됩니다</source>
        <translation>The low-power encoder (VDENC) of some Intel graphics. This setting is only stored</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputUi</name>
    <message>
        <source>잠금 상태에서는 %1을(를) 멈출 수 없습니다</source>
        <translation>%1 cannot be stopped while locked</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>No</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>송출을 중지할까요?</source>
        <translation>Stop streaming?</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>Stop all streams?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>Stop stream %1?</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>Multi-corder</translation>
    </message>
    <message>
        <source>멀티코더를 중지할까요?</source>
        <translation>Stop the multi-corder?</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>External output</translation>
    </message>
    <message>
        <source>외부 출력을 중지할까요?</source>
        <translation>Stop the external output?</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Streaming settings...</translation>
    </message>
    <message>
        <source>모든 송출 정지</source>
        <translation>Stop all streams</translation>
    </message>
    <message>
        <source>모든 송출 시작</source>
        <translation>Start all streams</translation>
    </message>
    <message>
        <source>송출 %1 정지</source>
        <translation>Stop stream %1</translation>
    </message>
    <message>
        <source>송출 %1 시작</source>
        <translation>Start stream %1</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>External output settings</translation>
    </message>
    <message>
        <source>%1 (사용 중) %2</source>
        <translation>%1 (in use) %2</translation>
    </message>
    <message>
        <source>%1 (사용 안 함)</source>
        <translation>%1 (not used)</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT 설정</source>
        <translation>Output / NDI / OMT / SRT settings</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Display %1</translation>
    </message>
    <message>
        <source>디스플레이 %1 (전체 화면 2)</source>
        <translation>Display %1 (fullscreen 2)</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>디스플레이 설정...</source>
        <translation>Display settings...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputsSettingsPage</name>
    <message>
        <source>모두 켬 ▾</source>
        <translation>All on ▾</translation>
    </message>
    <message>
        <source>모두 끔 ▾</source>
        <translation>All off ▾</translation>
    </message>
    <message>
        <source>일부 켬 ▾</source>
        <translation>Some on ▾</translation>
    </message>
    <message>
        <source>이 프로그램에는 NDI 송출 기능이 없습니다</source>
        <translation>This program cannot send NDI</translation>
    </message>
    <message>
        <source>이 프로그램에는 OMT 송출 기능이 없습니다</source>
        <translation>This program cannot send OMT</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Overlays</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Output 1은 Program(메인 믹스)입니다</source>
        <translation>Output 1 is the Program (main mix)</translation>
    </message>
    <message>
        <source>SRT 출력 켜기/끄기 (⚙에서 설정)</source>
        <translation>SRT output on/off (set up under ⚙)</translation>
    </message>
    <message>
        <source>출력 설정</source>
        <translation>Output settings</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Display %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>전체 화면 2를 띄울 디스플레이. 없음이면 전체 화면을 켜도 2는 나타나지 않습니다</source>
        <translation>The display for fullscreen 2. With None, fullscreen 2 does not appear even when fullscreen is on</translation>
    </message>
    <message>
        <source>녹화 / 송출 / 외부 출력</source>
        <translation>Recording / streaming / external output</translation>
    </message>
    <message>
        <source>외부 출력 %1</source>
        <translation>External output %1</translation>
    </message>
    <message>
        <source>추가 출력</source>
        <translation>Additional outputs</translation>
    </message>
    <message>
        <source>멀티뷰 레이아웃</source>
        <translation>Multiview layout</translation>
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
        <translation>All on</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>All off</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OverlaySettingsDialog</name>
    <message>
        <source>프레임</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>오버레이 설정</source>
        <translation>Overlay settings</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>효과 시간</source>
        <translation>Effect duration</translation>
    </message>
    <message>
        <source>(0 = 사용 안 함)</source>
        <translation>(0 = off)</translation>
    </message>
    <message>
        <source>자동 종료 시간</source>
        <translation>Auto off time</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>오버레이 아래에 표시</source>
        <translation>Show below the overlay</translation>
    </message>
    <message>
        <source>스팅어 입력</source>
        <translation>Stinger input</translation>
    </message>
    <message>
        <source>스팅어 컷 지점</source>
        <translation>Stinger cut point</translation>
    </message>
    <message>
        <source>스팅어 입력은 이 슬롯에서 처음부터 재생되고, 컷 지점에서 Preview와 Output이 바뀝니다. 소요 시간(0이면 클립 길이) 뒤에 내려갑니다.</source>
        <translation>The stinger input plays from the start in this slot, and Preview and Output swap at the cut point. It goes off after the duration (0 = the clip&apos;s length).</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>화면 속 화면 위치</source>
        <translation>Picture-in-picture position</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Reset</translation>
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
        <translation>Pan X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>Pan Y</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Rotation axes (Z → X → Y)</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>둥근 모서리 (픽셀)</source>
        <translation>Rounded corners (pixels)</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Border</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PathForm</name>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Removes the selected items from the list. With nothing selected, clears the whole list.</translation>
    </message>
    <message>
        <source>폴더 고르기</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>파일 열기</source>
        <translation>Open file</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PerformanceSettingsPage</name>
    <message>
        <source>사용 중: (렌더러 정보 없음)</source>
        <translation>In use: (no renderer information)</translation>
    </message>
    <message>
        <source>그래픽 어댑터 안내</source>
        <translation>About graphics adapters</translation>
    </message>
    <message>
        <source>그래픽 어댑터:</source>
        <translation>Graphics adapter:</translation>
    </message>
    <message>
        <source>낮은 지연 캡처</source>
        <translation>Low-latency capture</translation>
    </message>
    <message>
        <source>카메라 입력 지연을 약 1프레임 줄이지만 GPU 부하가 크게 늘어납니다 (저장만: VASK 카메라 경로는 이미 최소 버퍼)</source>
        <translation>Cuts camera input latency by about 1 frame but greatly increases GPU load (only saved: the VASK camera path already uses minimal buffering)</translation>
    </message>
    <message>
        <source>높은 입력 성능 모드</source>
        <translation>High input performance mode</translation>
    </message>
    <message>
        <source>카메라가 8대를 넘고 입력이 많을 때 (저장만)</source>
        <translation>For more than 8 cameras and many inputs (only saved)</translation>
    </message>
    <message>
        <source>3GB 이상 메모리 그래픽 카드 전용</source>
        <translation>Only for graphics cards with 3 GB or more memory</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 때 미리보기 썸네일 표시</source>
        <translation>Show preview thumbnails when searching for NDI sources</translation>
    </message>
    <message>
        <source>입력 추가 › NDI / OMT의 NDI® 목록에 소스마다 작은 그림을 보여 줍니다 (소스마다 낮은 대역폭으로 한 장)</source>
        <translation>Shows a small picture for each source in the NDI® list under Add Input › NDI / OMT (one low-bandwidth frame per source)</translation>
    </message>
    <message>
        <source>다른 서브넷에 있어 저절로 보이지 않는 컴퓨터의 IP 주소 (쉼표로 구분). 그 컴퓨터의 NDI 소스도 목록에 나옵니다.</source>
        <translation>IP addresses of computers on other subnets that are not found automatically (comma-separated). Their NDI sources then appear in the list too.</translation>
    </message>
    <message>
        <source>NDI 소스를 더 찾을 주소:</source>
        <translation>Extra addresses to search for NDI sources:</translation>
    </message>
    <message>
        <source>NDI 그룹을 나눈 네트워크에서 찾을 그룹 (쉼표로 구분, 비우면 기본 그룹).</source>
        <translation>Groups to search on networks divided into NDI groups (comma-separated; empty means the default group).</translation>
    </message>
    <message>
        <source>NDI 그룹:</source>
        <translation>NDI groups:</translation>
    </message>
    <message>
        <source>%1 실행 중 Windows 업데이트 끄기</source>
        <translation>Turn off Windows Update while %1 is running</translation>
    </message>
    <message>
        <source>저장만: Windows 업데이트 서비스를 바꾸려면 관리자 권한이 필요해 %1은 시스템 설정을 바꾸지 않습니다</source>
        <translation>Only saved: changing the Windows Update service needs administrator rights, so %1 does not change system settings</translation>
    </message>
    <message>
        <source>GPU / CPU 경고 표시</source>
        <translation>Show GPU / CPU warnings</translation>
    </message>
    <message>
        <source>렌더 시간이 30 ms 또는 전체 CPU가 75 %를 5초 넘게 넘으면 상태 표시줄에 빨간 경고</source>
        <translation>Red warning in the status bar when render time exceeds 30 ms or total CPU exceeds 75 % for more than 5 seconds</translation>
    </message>
    <message>
        <source>상태 표시줄에 네트워크 표시</source>
        <translation>Show network in the status bar</translation>
    </message>
    <message>
        <source>유선 LAN·Wi-Fi·모바일 연결마다 상태(빠진 케이블은 회색)와 받기/보내기 속도를 상태 표시줄 오른쪽에 표시. 클릭하면 연결별 그래프와 지연을 보는 네트워크 상태 창</source>
        <translation>Shows the state (unplugged cable in grey) and receive/send speed of each wired LAN, Wi-Fi and mobile connection at the right of the status bar. Click to open the network status window with per-connection graphs and latency</translation>
    </message>
    <message>
        <source>Preview·Output·전체 화면 표시 방식 (녹화·송출에는 영향 없음; 저장만)</source>
        <translation>How Preview, Output and full screen are displayed (no effect on recording or streaming; only saved)</translation>
    </message>
    <message>
        <source>표시 방법:</source>
        <translation>Display method:</translation>
    </message>
    <message>
        <source>마스터 시계와 외부 장비 시계의 차이 보정 (시계가 느리면 +, 빠르면 −; 저장만)</source>
        <translation>Corrects the difference between the master clock and external device clocks (+ if the clock is slow, − if fast; only saved)</translation>
    </message>
    <message>
        <source>ms (1시간당)</source>
        <translation>ms (per hour)</translation>
    </message>
    <message>
        <source>시계 조정:</source>
        <translation>Clock adjustment:</translation>
    </message>
    <message>
        <source>렌더 그래픽 어댑터:</source>
        <translation>Render graphics adapter:</translation>
    </message>
    <message>
        <source>출력 형식:</source>
        <translation>Output format:</translation>
    </message>
    <message>
        <source>비디오 렌더러:</source>
        <translation>Video renderer:</translation>
    </message>
    <message>
        <source>미리보기 프레임 건너뛰기:</source>
        <translation>Preview frame skip:</translation>
    </message>
    <message>
        <source>%1 프로세스의 우선 순위 (확인을 누르면 바로 적용)</source>
        <translation>Priority of the %1 process (applied as soon as you press OK)</translation>
    </message>
    <message>
        <source>응용 프로그램 우선 순위:</source>
        <translation>Application priority:</translation>
    </message>
    <message>
        <source>YUV 입력의 16-235를 0-255로 자동 변환 (사용 중)</source>
        <translation>Automatically convert YUV input 16-235 to 0-255 (in use)</translation>
    </message>
    <message>
        <source>입력 창에서 효과 끄기</source>
        <translation>Disable effects in input windows</translation>
    </message>
    <message>
        <source>FlipEx (전체 화면)</source>
        <translation>FlipEx (full screen)</translation>
    </message>
    <message>
        <source>FlipEx (미리보기)</source>
        <translation>FlipEx (preview)</translation>
    </message>
    <message>
        <source>출력을 화면 주사율에 맞춤</source>
        <translation>Sync output to the display refresh rate</translation>
    </message>
    <message>
        <source>GT 표면 잠금</source>
        <translation>Lock GT surfaces</translation>
    </message>
    <message>
        <source>메모리 잠금</source>
        <translation>Lock memory</translation>
    </message>
    <message>
        <source>고성능 모드</source>
        <translation>High performance mode</translation>
    </message>
    <message>
        <source>Optimus 그래픽 호환</source>
        <translation>Optimus graphics compatibility</translation>
    </message>
    <message>
        <source>NDI 오류 인코더 격리 모드</source>
        <translation>NDI faulty encoder isolation mode</translation>
    </message>
    <message>
        <source>고급 항목은 응용 프로그램 우선 순위만 적용되고 나머지는 저장만 합니다 (DirectShow·VMR9 출력 경로가 없음).</source>
        <translation>Of the advanced items only application priority is applied; the rest are only saved (there is no DirectShow or VMR9 output path).</translation>
    </message>
    <message>
        <source>적용되는 항목: NDI 썸네일·찾을 주소·그룹, GPU / CPU 경고 표시, 상태 표시줄에 네트워크 표시. 나머지는 공장값으로 저장되며, 해당 기능(카메라 지연·표시 방식)과 함께 동작합니다.</source>
        <translation>Applied: NDI thumbnails, search addresses and groups, GPU / CPU warnings, network in the status bar. The rest are saved at factory values and take effect with their features (camera latency, display method).</translation>
    </message>
    <message>
        <source>그래픽 어댑터</source>
        <translation>Graphics adapter</translation>
    </message>
    <message>
        <source>%1의 화면 합성에 쓰는 그래픽 카드입니다. 모니터가 연결된 그래픽 카드와 같아야 가장 빠릅니다. 그래픽 카드가 둘인 노트북은 운영체제의 그래픽 설정에서 %1에 고성능 GPU를 지정하세요.</source>
        <translation>The graphics card %1 uses to compose the picture. It is fastest when it is the card the monitor is connected to. On laptops with two graphics cards, assign the high-performance GPU to %1 in the operating system&apos;s graphics settings.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PhotosForm</name>
    <message>
        <source>폴더 하나의 사진을 슬라이드쇼로 보여 줍니다.</source>
        <translation>Shows the photos of one folder as a slideshow.</translation>
    </message>
    <message>
        <source>썸네일 사용 안 함</source>
        <translation>Do not use thumbnails</translation>
    </message>
    <message>
        <source>폴더 이름</source>
        <translation>Folder name</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PickDialog</name>
    <message>
        <source>색 고르기</source>
        <translation>Pick a colour</translation>
    </message>
    <message>
        <source>키로 뺄 색을 누르세요 (Esc = 취소)</source>
        <translation>Click the colour to key out (Esc = cancel)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PipPreview</name>
    <message>
        <source>드래그 = 이동, Shift+드래그 = 크기</source>
        <translation>Drag = move, Shift+drag = size</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PlaybackBar</name>
    <message>
        <source>재생 / 일시 정지</source>
        <translation>Play / pause</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>재생 위치: 끌어서 이동</source>
        <translation>Playback position: drag to move</translation>
    </message>
    <message>
        <source>위치 / 길이, 남은 시간</source>
        <translation>Position / length, remaining time</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionDesigner</name>
    <message>
        <source>끌기: 팬 · 모서리: 줌 (%2: 가로·세로 따로) · 변: 자르기 · Shift: 한 방향 · %1: 자석 끄기 · Esc: 되돌리기</source>
        <translation>Drag: pan · Corner: zoom (%2: width and height apart) · Edge: crop · Shift: one direction · %1: magnet off · Esc: undo</translation>
    </message>
    <message>
        <source>송출 중: 끌어서 옮기면 송출 화면도 바로 바뀝니다</source>
        <translation>On air: dragging changes the program output at once</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionTab</name>
    <message>
        <source>복사</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>위치·자르기·테두리를 복사합니다 (다른 레이어·입력에 붙여넣기)</source>
        <translation>Copies the position, crop and border (to paste onto another layer or input)</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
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
        <translation>Pan X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>Pan Y</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Rotation axis (Z → X → Y)</translation>
    </message>
    <message>
        <source>소스 회전: 누를 때마다 시계 방향 90°, 화면에 맞게 줌 (세로 영상)</source>
        <translation>Source rotation: 90° clockwise on each press, zoomed to fit (portrait video)</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>자르기 X1</source>
        <translation>Crop X1</translation>
    </message>
    <message>
        <source>자르기 Y1</source>
        <translation>Crop Y1</translation>
    </message>
    <message>
        <source>자르기 X2</source>
        <translation>Crop X2</translation>
    </message>
    <message>
        <source>자르기 Y2</source>
        <translation>Crop Y2</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>테두리 색</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>모두 재설정</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>메인</source>
        <translation>Main</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PowerPointForm</name>
    <message>
        <source>파일을 고르기 전에 열려 있는 PowerPoint 문서를 저장하고 닫으세요.</source>
        <translation>Save and close any open PowerPoint document before choosing a file.</translation>
    </message>
    <message>
        <source>파워포인트 (*.pptx *.ppt *.pps *.ppsx);;모든 파일 (*)</source>
        <translation>PowerPoint (*.pptx *.ppt *.pps *.ppsx);;All files (*)</translation>
    </message>
    <message>
        <source>LibreOffice(soffice)가 없어 슬라이드를 내보낼 수 없습니다.</source>
        <translation>LibreOffice (soffice) is missing, so the slides cannot be exported.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PtzTab</name>
    <message>
        <source>장치 유형</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>IP 주소</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>이 위치에 입력 만들기</source>
        <translation>Create an input at this position</translation>
    </message>
    <message>
        <source>입력 미리보기에 항상 미리보기 이미지 표시</source>
        <translation>Always show a preview image in the input preview</translation>
    </message>
    <message>
        <source>줌:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>줌 속도</source>
        <translation>Zoom speed</translation>
    </message>
    <message>
        <source>웹 주소</source>
        <translation>Web address</translation>
    </message>
    <message>
        <source>입력 %1 업데이트</source>
        <translation>Update input %1</translation>
    </message>
    <message>
        <source>PTZ 가상 입력 (카메라: 입력 %1)</source>
        <translation>PTZ virtual input (camera: input %1)</translation>
    </message>
    <message>
        <source>PTZ 제어를 쓸 수 없습니다.</source>
        <translation>PTZ control is not available.</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connected</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingInfoDialog</name>
    <message>
        <source>모노(1채널)</source>
        <translation>Mono (1 channel)</translation>
    </message>
    <message>
        <source>스테레오(2채널)</source>
        <translation>Stereo (2 channels)</translation>
    </message>
    <message>
        <source>파일: %1
형식: MP3 %2 kb/s %3 (소리만, 영상 없음)
오디오: %4   오디오 지연: %5 밀리초
경과: %6   파일 크기: %7 KB
기록한 샘플: %8   버린 샘플: %9</source>
        <translation>File: %1
Format: MP3 %2 kb/s %3 (sound only, no video)
Audio: %4   Audio delay: %5 ms
Elapsed: %6   File size: %7 KB
Samples written: %8   Samples dropped: %9</translation>
    </message>
    <message>
        <source>녹화 정보</source>
        <translation>Recording information</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>녹화 2</source>
        <translation>Recording 2</translation>
    </message>
    <message>
        <source>파일: %1
크기: %2x%3   코덱: H264 (%4)
시스템: %5   경과: %6
기록한 프레임: %7   초당: %8
빠진 프레임: %9 (렌더 리드백 %10, 인코더 대기열 %11)
오디오: 마스터  샘플 %12, 버린 샘플 %13</source>
        <translation>File: %1
Size: %2x%3   Codec: H264 (%4)
System: %5   Elapsed: %6
Frames written: %7   Per second: %8
Dropped frames: %9 (render readback %10, encoder queue %11)
Audio: master  samples %12, discarded samples %13</translation>
    </message>
    <message>
        <source>인코더 확인 중</source>
        <translation>Checking the encoder</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingSetupDialog</name>
    <message>
        <source>녹화 설정</source>
        <translation>Recording settings</translation>
    </message>
    <message>
        <source>WMV 스트리밍</source>
        <translation>WMV streaming</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>High-quality AVI</translation>
    </message>
    <message>
        <source>MP3 (소리만)</source>
        <translation>MP3 (sound only)</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>파일 형식</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>Record a WAV file</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>마지막 녹화의 인코더: %1</source>
        <translation>Encoder of the last recording: %1</translation>
    </message>
    <message>
        <source>MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다</source>
        <translation>MP3 records only sound, so audio is always on</translation>
    </message>
    <message>
        <source>녹화 파일 이름</source>
        <translation>Recording file name</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 보통 30p에서 -80, 25p에서 -100 정도입니다.</source>
        <translation>Shifts the recording&apos;s sound later (positive) or earlier (negative) than the picture. Sound through an external mixer is usually about -80 at 30p and -100 at 25p.</translation>
    </message>
    <message>
        <source>오디오 지연</source>
        <translation>Audio delay</translation>
    </message>
    <message>
        <source>영상 없이 소리만 MP3 파일로 녹음합니다 (LAME %1).</source>
        <translation>Records sound only, without video, to an MP3 file (LAME %1).</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>녹화 2는 녹화 1과 함께 시작하고 멈춥니다</source>
        <translation>Recording 2 starts and stops with recording 1</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>영상 없이 아래 오디오 선택의 소리만 MP3 파일로 녹음합니다. 영상 인코더는 쓰지 않습니다.</source>
        <translation>Records only the sound of the audio choice below to an MP3 file, without video. No video encoder is used.</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Bitrate (Mbps)</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Use hardware encoder</translation>
    </message>
    <message>
        <source>하드웨어 H.264 인코더(VA-API, NVENC 등)가 열리면 그것으로 녹화합니다. 끄면 소프트웨어 인코더.</source>
        <translation>Records with a hardware H.264 encoder (VA-API, NVENC, etc.) when one opens. Off: software encoder.</translation>
    </message>
    <message>
        <source>장애 내성</source>
        <translation>Fault tolerant</translation>
    </message>
    <message>
        <source>조각난(fragmented) MP4로 저장해 정전·강제 종료 뒤에도 그때까지의 영상이 남습니다. 일부 재생기와 맞지 않을 수 있습니다.</source>
        <translation>Saves as fragmented MP4 so the video up to that point survives a power cut or forced exit. Some players may not handle it.</translation>
    </message>
    <message>
        <source>녹화할 믹스: 마스터, 버스 하나 또는 버스 조합(MA = 마스터와 버스 A를 나란히 4채널). MP4·MKV·FFMPEG는 앞 2채널만 기록하고 AVI는 모든 채널을 기록합니다.</source>
        <translation>Mix to record: master, one bus or a combination of buses (MA = master and bus A side by side, 4 channels). MP4, MKV and FFMPEG keep the first 2 channels; AVI keeps all.</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (Kbps)</source>
        <translation>Audio bitrate (kbps)</translation>
    </message>
    <message>
        <source>고정 비트레이트(CBR) MP3, 48 kHz. 말소리는 128, 음악은 192 이상을 권합니다.</source>
        <translation>Constant bitrate (CBR) MP3, 48 kHz. 128 is recommended for speech, 192 or more for music.</translation>
    </message>
    <message>
        <source>MP3 비트레이트 (Kbps)</source>
        <translation>MP3 bitrate (kbps)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1분</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>녹화를 끊지 않고 이 간격마다 새 파일로 나눕니다(파일 이름은 각 파일의 시작 시각).</source>
        <translation>Splits the recording into a new file at this interval without stopping it (each file is named by its start time).</translation>
    </message>
    <message>
        <source>새 파일 분할 간격</source>
        <translation>New file every</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>녹화와 함께 오디오 선택의 모든 채널을 무압축 WAV(48 kHz 16비트)로 따로 저장합니다. 영상 파일의 소리에는 영향이 없습니다.</source>
        <translation>Also saves all channels of the audio choice as an uncompressed WAV (48 kHz, 16-bit). The video file&apos;s sound is not affected.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptEditDialog</name>
    <message>
        <source>스크립트 편집</source>
        <translation>Edit script</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>로컬 스크립트 (이 프리셋에만)</source>
        <translation>Local script (this preset only)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>웹 스크립팅</source>
        <translation>Web scripting</translation>
    </message>
    <message>
        <source>웹 스크립팅: 한 줄에 Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</source>
        <translation>Web scripting: one per line, Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>이름을 정하세요 (&quot;%1&quot;은 쓸 수 없습니다).</source>
        <translation>Set a name (&quot;%1&quot; cannot be used).</translation>
    </message>
    <message>
        <source>저장됨</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>스크립트 가져오기</source>
        <translation>Import script</translation>
    </message>
    <message>
        <source>텍스트 파일 (*.txt *.js)</source>
        <translation>Text files (*.txt *.js)</translation>
    </message>
    <message>
        <source>스크립트 내보내기</source>
        <translation>Export script</translation>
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
        <translation>Add</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>모두 중지</source>
        <translation>Stop all</translation>
    </message>
    <message>
        <source>이 환경에서는 스크립트를 실행할 수 없습니다.</source>
        <translation>Scripts cannot run in this environment.</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Scripting</translation>
    </message>
    <message>
        <source>스크립트 &quot;%1&quot;을(를) 완전히 지울까요?</source>
        <translation>Delete script &quot;%1&quot; completely?</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SettingsDialog</name>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>렌더러</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT</source>
        <translation>Outputs / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>성능</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>디코더</source>
        <translation>Decoders</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>External outputs</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 출력</source>
        <translation>Audio outputs</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Web controller</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally lights</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Activators</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Scripting</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>Alerts</translation>
    </message>
    <message>
        <source>정보</source>
        <translation>About</translation>
    </message>
    <message>
        <source>영상 통화</source>
        <translation>Video calls</translation>
    </message>
    <message>
        <source>내 기기</source>
        <translation>My devices</translation>
    </message>
    <message>
        <source>AI 연결</source>
        <translation>AI connections</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>고급 설정 표시</source>
        <translation>Show advanced settings</translation>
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
        <translation>SRT output</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <translation>Replay recording</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <translation>Fullscreen output</translation>
    </message>
    <message>
        <source>고급 설정은 문제 해결 안내를 받았을 때만 바꾸세요. 계속할까요?</source>
        <translation>Change advanced settings only when troubleshooting guidance tells you to. Continue?</translation>
    </message>
    <message>
        <source>설정 가져오기</source>
        <translation>Import settings</translation>
    </message>
    <message>
        <source>VASK 설정 (*.ini)</source>
        <translation>VASK settings (*.ini)</translation>
    </message>
    <message>
        <source>VASK 설정 파일이 아니거나 읽을 수 없습니다.</source>
        <translation>Not a VASK settings file, or it cannot be read.</translation>
    </message>
    <message>
        <source>설정 내보내기</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>설정 파일을 쓸 수 없습니다.</source>
        <translation>Cannot write the settings file.</translation>
    </message>
    <message>
        <source>모든 설정을 처음 설치한 상태로 되돌릴까요? (확인을 누르면 저장됩니다)</source>
        <translation>Restore all settings to their freshly installed state? (Saved when you press OK)</translation>
    </message>
    <message>
        <source>테마:</source>
        <translation>Theme:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>색상:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도:</source>
        <translation>Master frame rate:</translation>
    </message>
    <message>
        <source>출력 크기:</source>
        <translation>Output size:</translation>
    </message>
    <message>
        <source>출력 화면 비율:</source>
        <translation>Output aspect ratio:</translation>
    </message>
    <message>
        <source>전체 화면 1</source>
        <translation>Fullscreen 1</translation>
    </message>
    <message>
        <source>전체 화면 2</source>
        <translation>Fullscreen 2</translation>
    </message>
    <message>
        <source>전체 화면:</source>
        <translation>Fullscreen:</translation>
    </message>
    <message>
        <source>자동 (보조 모니터)</source>
        <translation>Auto (secondary monitor)</translation>
    </message>
    <message>
        <source>전체 화면 출력을 띄울 모니터. 자동 = 주 모니터가 아닌 첫 모니터(하나뿐이면 주 모니터)</source>
        <translation>Monitor for the fullscreen output. Auto = the first monitor that is not the primary one (the primary if there is only one)</translation>
    </message>
    <message>
        <source>디스플레이:</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>모니터 전체 대신 지정한 위치·크기로 띄웁니다(X·Y는 그 모니터 왼쪽 위 기준)</source>
        <translation>Opens at the given position and size instead of filling the monitor (X and Y from that monitor&apos;s top-left corner)</translation>
    </message>
    <message>
        <source>위치:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>커서 숨기기</source>
        <translation>Hide cursor</translation>
    </message>
    <message>
        <source>맨 위</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>최소화</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>메인 창을 최소화하면 전체 화면 출력도 함께 숨깁니다</source>
        <translation>Hide the fullscreen output too when the main window is minimised</translation>
    </message>
    <message>
        <source>입력 크기:</source>
        <translation>Input size:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도·출력 크기는 다시 시작하면 적용됩니다(인터레이스 항목은 프로그레시브로 처리). 테마·입력 크기·전체 화면 출력 설정은 확인을 누르면 바로 적용됩니다.</source>
        <translation>Master frame rate and output size take effect after a restart (interlaced entries are handled as progressive). Theme, input size and fullscreen output settings take effect as soon as you press OK.</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (not connected)</translation>
    </message>
    <message>
        <source>고급 모드로 시작</source>
        <translation>Start in advanced mode</translation>
    </message>
    <message>
        <source>전체 화면 디스플레이로 시작</source>
        <translation>Start with the fullscreen display</translation>
    </message>
    <message>
        <source>최대화로 시작</source>
        <translation>Start maximised</translation>
    </message>
    <message>
        <source>외부 출력 시작</source>
        <translation>Start the external output</translation>
    </message>
    <message>
        <source>SRT 출력 시작</source>
        <translation>Start the SRT output</translation>
    </message>
    <message>
        <source>창 위치 기억</source>
        <translation>Remember window position</translation>
    </message>
    <message>
        <source>녹화·외부 출력·송출·멀티코더 버튼에 확인 표시</source>
        <translation>Ask for confirmation on the Record, External, Stream and MultiCorder buttons</translation>
    </message>
    <message>
        <source>입력 닫기 버튼에 확인 표시</source>
        <translation>Ask for confirmation on the input close button</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 재생</source>
        <translation>Automatically play the input going to output on transition</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 처음부터 재생</source>
        <translation>Automatically play the input going to output from the start on transition</translation>
    </message>
    <message>
        <source>전환 뒤 미리보기 입력을 자동으로 일시정지</source>
        <translation>Automatically pause the preview input after a transition</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>Quick play</translation>
    </message>
    <message>
        <source>전환 2-4</source>
        <translation>Transitions 2-4</translation>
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
        <translation>T-bar</translation>
    </message>
    <message>
        <source>프로덕션 시계</source>
        <translation>Production clocks</translation>
    </message>
    <message>
        <source>미리보기 창을 클릭하면 빠른 재생</source>
        <translation>Quick play when the preview window is clicked</translation>
    </message>
    <message>
        <source>NDI로 Sony VISCA over IP 사용</source>
        <translation>Use Sony VISCA over IP with NDI</translation>
    </message>
    <message>
        <source>T-바 전환에서도 트리거 실행</source>
        <translation>Run triggers on T-bar transitions too</translation>
    </message>
    <message>
        <source>컨트롤 서피스 사용</source>
        <translation>Use control surfaces</translation>
    </message>
    <message>
        <source>컨트롤러 플러그 앤 플레이</source>
        <translation>Controller plug and play</translation>
    </message>
    <message>
        <source>데이터 소스를 전역 설정에 저장</source>
        <translation>Save data sources in global settings</translation>
    </message>
    <message>
        <source>여러 인스턴스 사용</source>
        <translation>Allow multiple instances</translation>
    </message>
    <message>
        <source>VASK를 다시 시작하면 적용됩니다</source>
        <translation>Takes effect when VASK is restarted</translation>
    </message>
    <message>
        <source>언어:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>전환 표시:</source>
        <translation>Show transitions:</translation>
    </message>
    <message>
        <source>빠른 재생 전환:</source>
        <translation>Quick play transition:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>페이드 투 블랙 시간:</source>
        <translation>Fade to black duration:</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>녹화 기본 폴더:</source>
        <translation>Default recording folder:</translation>
    </message>
    <message>
        <source>파일 이름 형식:</source>
        <translation>File name format:</translation>
    </message>
    <message>
        <source>예:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source> 프레임</source>
        <translation> frames</translation>
    </message>
    <message>
        <source>녹화 메모리 버퍼:</source>
        <translation>Recording memory buffer:</translation>
    </message>
    <message>
        <source>이전 설정으로 녹화를 자동 설정</source>
        <translation>Set up recording automatically with the previous settings</translation>
    </message>
    <message>
        <source>인터레이스 녹화</source>
        <translation>Interlaced recording</translation>
    </message>
    <message>
        <source>코덱·비트레이트·파일 이름 줄기는 하단 바 녹화 ⚙(녹화 설정 창)에서 바꿉니다.</source>
        <translation>Codec, bitrate and file name stem are changed under Record ⚙ in the bottom bar (recording settings window).</translation>
    </message>
    <message>
        <source>녹화 기본 폴더</source>
        <translation>Default recording folder</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>포트:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>웹 사이트 주소:</source>
        <translation>Web address:</translation>
    </message>
    <message>
        <source>같은 네트워크의 휴대 전화·태블릿 브라우저에서 이 주소를 열면 웹 컨트롤러(단축키·스위처·탈리)를 쓸 수 있습니다.</source>
        <translation>Open this address in a phone or tablet browser on the same network to use the web controller (shortcuts, switcher, tally).</translation>
    </message>
    <message>
        <source>사용자 이름:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>암호:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>로그인 없이 허용할 페이지:</source>
        <translation>Pages allowed without login:</translation>
    </message>
    <message>
        <source>이 컴퓨터의 프로그램은 로그인 없이 접근 허용</source>
        <translation>Allow programs on this computer without login</translation>
    </message>
    <message>
        <source>웹 및 TCP API 보안 강화</source>
        <translation>Harden web and TCP API security</translation>
    </message>
    <message>
        <source>LAN에서만 접근 허용</source>
        <translation>Allow access from the LAN only</translation>
    </message>
    <message>
        <source>TCP 포트:</source>
        <translation>TCP port:</translation>
    </message>
    <message>
        <source>웹 컨트롤러 페이지(/, /controller, /tally, %1 /livepen/)와 HTTP API(/api)가 이 포트로 열립니다. HTTP 포트·사용 변경은 다시 시작하면, 로그인·LAN 제한·TCP API 변경은 확인을 누르면 바로 적용됩니다. TCP 포트도 바꿀 수 있습니다(호환 클라이언트의 기본값은 8099).</source>
        <translation>The web controller pages (/, /controller, /tally, %1 /livepen/) and the HTTP API (/api) open on this port. Changes to the HTTP port and Use take effect after a restart; changes to login, LAN restriction and TCP API take effect as soon as you press OK. The TCP port can be changed too (compatible clients default to 8099).</translation>
    </message>
    <message>
        <source>API로 추가하는 데이터 소스 파일은 이 폴더 안에 있어야 합니다</source>
        <translation>Data source files added through the API must be inside this folder</translation>
    </message>
    <message>
        <source>데이터 소스 폴더:</source>
        <translation>Data source folder:</translation>
    </message>
    <message>
        <source>데이터 소스 폴더</source>
        <translation>Data source folder</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutDialog</name>
    <message>
        <source>단축키</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>MIDI·게임 컨트롤러의 컨트롤 찾기</source>
        <translation>Finding MIDI and game controller controls</translation>
    </message>
    <message>
        <source>모든 값</source>
        <translation>Any value</translation>
    </message>
    <message>
        <source>MIDI 값</source>
        <translation>MIDI value</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>(기능 선택...)</source>
        <translation>(Choose function...)</translation>
    </message>
    <message>
        <source>입력 번호에 단축키 지정</source>
        <translation>Bind to the input number</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬 단축키)</source>
        <translation>This preset only (local shortcut)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>키:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>Control:</translation>
    </message>
    <message>
        <source>기능:</source>
        <translation>Function:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>Duration:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>값:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>(키보드 키)</source>
        <translation>(keyboard key)</translation>
    </message>
    <message>
        <source>키와 기능을 지정하세요.</source>
        <translation>Set a key and a function.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutPadDialog</name>
    <message>
        <source>단축키</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>등록된 단축키가 없습니다. 편집을 눌러 설정 &gt; 단축키에서 추가하세요.</source>
        <translation>No shortcuts are registered. Press Edit to add them under Settings &gt; Shortcuts.</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Web controller</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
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
        <translation>All</translation>
    </message>
    <message>
        <source>키보드</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>컨트롤 서피스</source>
        <translation>Control surface</translation>
    </message>
    <message>
        <source>조이스틱</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다</source>
        <translation>Click this, then press a key to select the shortcut row that uses it</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>Scope</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>MIDI 설정</source>
        <translation>MIDI settings</translation>
    </message>
    <message>
        <source>템플릿</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>출하 상태에는 단축키가 없습니다. &apos;추가&apos;로 키와 기능을 정하고, &apos;찾기&apos;를 누른 뒤 키를 누르면 그 키를 쓰는 줄을 고릅니다.</source>
        <translation>There are no shortcuts out of the box. Set a key and a function with &apos;Add&apos;; click &apos;Find&apos;, then press a key to select the row that uses it.</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(missing input)</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>이 프리셋</source>
        <translation>This preset</translation>
    </message>
    <message>
        <source>전역</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>Press a key...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePage</name>
    <message>
        <source>이 소스 이름에는 &quot;|&quot;가 들어 있어 입력으로 추가할 수 없습니다.</source>
        <translation>This source&apos;s name contains &quot;|&quot;, so it cannot be added as an input.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePopup</name>
    <message>
        <source>새 입력 %1개 · 출처 (선택)</source>
        <translation>New inputs: %1 · source (optional)</translation>
    </message>
    <message>
        <source>제공처 (비우면 넣지 않음)</source>
        <translation>Provider (left empty, nothing is set)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatisticsDialog</name>
    <message>
        <source>통계</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>소스 드롭</source>
        <translation>Source drops</translation>
    </message>
    <message>
        <source>렌더러 드롭</source>
        <translation>Renderer drops</translation>
    </message>
    <message>
        <source>재동기</source>
        <translation>Resyncs</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Queue</translation>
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
        <translation>Overview</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>SRT statistics column: the connection</comment>
        <translation>Connection</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>대역폭</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>패킷 손실</source>
        <translation>Packet loss</translation>
    </message>
    <message>
        <source>총 데이터</source>
        <translation>Total data</translation>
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
        <translation>Source</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Resolution</translation>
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
        <translation>Dropped frames</translation>
    </message>
    <message>
        <source>인코더</source>
        <translation>Encoders</translation>
    </message>
    <message>
        <source>대역폭(mbps)</source>
        <translation>Bandwidth (Mbps)</translation>
    </message>
    <message>
        <source>프레임당 처리 시간</source>
        <translation>Processing time per frame</translation>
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
        <translation>Method</translation>
    </message>
    <message>
        <source>분석 fps</source>
        <translation>Analysis fps</translation>
    </message>
    <message>
        <source>프레임당 ms</source>
        <translation>ms per frame</translation>
    </message>
    <message>
        <source>드롭</source>
        <translation>Drops</translation>
    </message>
    <message>
        <source>사람</source>
        <translation>People</translation>
    </message>
    <message>
        <source>AI 비전</source>
        <translation>AI vision</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>%1 fps · 렌더 %2 ms</source>
        <translation>%1 fps · render %2 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms 드롭: %3/%4 리샘플: 0/0</source>
        <translation>%1/%2 ms dropped: %3/%4 resampled: 0/0</translation>
    </message>
    <message>
        <source>재생 중</source>
        <translation>Playing</translation>
    </message>
    <message>
        <source>일시정지</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>AI 비전이 이 실행에 없습니다.</source>
        <translation>AI vision is not available in this build.</translation>
    </message>
    <message>
        <source>SRT 패킷 손실·RTT와 OMT는 측정하지 않습니다.</source>
        <translation>SRT packet loss, RTT and OMT are not measured.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Recording</translation>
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
        <translation>SRT output %1</translation>
    </message>
    <message>
        <source>AI 비전: 분석하는 입력 없음</source>
        <translation>AI vision: no input being analysed</translation>
    </message>
    <message>
        <source>AI 비전: 준비 중…</source>
        <translation>AI vision: starting…</translation>
    </message>
    <message>
        <source>AI 비전: %1 · CPU %2 % · %3 %4 % · 프레임당 %5 ms · 드롭 %6</source>
        <translation>AI vision: %1 · CPU %2 % · %3 %4 % · %5 ms per frame · dropped %6</translation>
    </message>
    <message>
        <source>분석 시간</source>
        <translation>analysis time</translation>
    </message>
    <message>
        <source>GPU 사용 시간</source>
        <translation>GPU time</translation>
    </message>
    <message>
        <source>AI 비전을 쓸 수 없습니다: %1</source>
        <translation>AI vision is not available: %1</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>런타임 없음</source>
        <translation>No runtime</translation>
    </message>
    <message>
        <source>사람 찾는 중</source>
        <translation>Searching for people</translation>
    </message>
    <message>
        <source>추적 중</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>방송 중 고정</source>
        <translation>Held on air</translation>
    </message>
    <message>
        <source>AI 일시정지</source>
        <translation>AI paused</translation>
    </message>
    <message>
        <source>디지털</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>준비하는 중</source>
        <translation>Starting</translation>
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
        <translation>GPU warning: render time %1 ms</translation>
    </message>
    <message>
        <source>CPU 경고: %1 %</source>
        <translation>CPU warning: %1 %</translation>
    </message>
    <message>
        <source>렌더 시간:</source>
        <translation>Render time:</translation>
    </message>
    <message>
        <source>GPU 메모리:</source>
        <translation>GPU memory:</translation>
    </message>
    <message>
        <source>전체:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>네트워크 상태 창 열기</source>
        <translation>Open the network status window</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlertBand</name>
    <message>
        <source>비트레이트 낮추기</source>
        <translation>Lower the bitrate</translation>
    </message>
    <message>
        <source>자세히</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>이 송출 끄기</source>
        <translation>Stop this stream</translation>
    </message>
    <message>
        <source>이 목적지의 송출만 멈춥니다 (다른 송출·녹화는 그대로)</source>
        <translation>Stops streaming to this destination only (other streams and recording continue)</translation>
    </message>
    <message>
        <source>이 경고 숨기기 (그 송출의 상태가 바뀌면 다시 보임)</source>
        <translation>Hide this warning (shown again if that stream&apos;s state changes)</translation>
    </message>
    <message>
        <source>송출 중에는 비트레이트를 바꿀 수 없어 이 송출의 설정을 엽니다. 권장: 비디오 %1 kb/s (지금의 약 75%). 바꾼 값은 다음 연결부터 적용됩니다.</source>
        <translation>The bitrate cannot be changed while streaming, so this stream&apos;s settings are opened. Recommended: video %1 kb/s (about 75% of now). The new value applies from the next connection.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlerts</name>
    <message>
        <source>연결 중</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>인터넷이 보내는 속도를 못 따라갑니다</source>
        <translation>The internet connection cannot keep up with the send rate</translation>
    </message>
    <message>
        <source>프레임이 끊기고 있습니다</source>
        <translation>Frames are being dropped</translation>
    </message>
    <message>
        <source>데이터가 거의 나가지 않습니다</source>
        <translation>Almost no data is going out</translation>
    </message>
    <message>
        <source>전송률이 목표보다 낮습니다</source>
        <translation>Send rate is below target</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Reconnecting</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Stopped by an error</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>다시 연결 중 (%1번째 시도)</source>
        <translation>Reconnecting (attempt %1)</translation>
    </message>
    <message>
        <source>%1초 뒤</source>
        <translation>in %1 s</translation>
    </message>
    <message>
        <source>%1 외 %2곳</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>송출 끊김 · %1 — %2</source>
        <translation>Stream down · %1 — %2</translation>
    </message>
    <message>
        <source>녹화와 다른 송출은 계속됩니다</source>
        <translation>Recording and other streams continue</translation>
    </message>
    <message>
        <source>녹화는 계속됩니다</source>
        <translation>Recording continues</translation>
    </message>
    <message>
        <source>다른 송출은 계속됩니다</source>
        <translation>Other streams continue</translation>
    </message>
    <message>
        <source>끊긴 지 %1</source>
        <translation>Down for %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>Stream %1 · %2</translation>
    </message>
    <message>
        <source>송출 %1 · %2
마지막 오류: %3</source>
        <translation>Stream %1 · %2
Last error: %3</translation>
    </message>
    <message>
        <source>송출 불안정 · %1</source>
        <translation>Stream unstable · %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>Rate %1 / target %2</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>Queue %1/%2</translation>
    </message>
    <message>
        <source>최근 10초 끊긴 프레임 %1</source>
        <translation>Dropped frames in the last 10 s: %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2
판단 규칙: %3</source>
        <translation>Stream %1 · %2
Rule: %3</translation>
    </message>
    <message>
        <source>%1 다시 연결됨 · 끊겨 있던 시간 %2</source>
        <translation>%1 reconnected · was down for %2</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamChips</name>
    <message>
        <source>연결 중</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>불안정</source>
        <translation>Unstable</translation>
    </message>
    <message>
        <source>다시 연결 중 %1</source>
        <translation>Reconnecting %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Stopped by an error</translation>
    </message>
    <message>
        <source>회선: -</source>
        <translation>Link: -</translation>
    </message>
    <message>
        <source>회선: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>회선: %1 (보내기 %2)</source>
        <translation>Link: %1 (sending %2)</translation>
    </message>
    <message>
        <source>끊김</source>
        <translation>Dropped</translation>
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
        <translation>Rate %1 / target %2</translation>
    </message>
    <message>
        <source>끊긴 프레임 %1 (최근 1분 %2)</source>
        <translation>Dropped frames %1 (last minute %2)</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>Queue %1/%2</translation>
    </message>
    <message>
        <source>다시 연결: %1번</source>
        <translation>Reconnects: %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Last error: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 상태 창</source>
        <translation>Click: stream status window</translation>
    </message>
    <message>
        <source>송출 %1곳</source>
        <translation>%1 streams</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamForm</name>
    <message>
        <source>저지연 모드</source>
        <translation>Low-latency mode</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Use hardware decoder</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>All adapters</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Audio track</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Listen address</translation>
    </message>
    <message>
        <source>FFmpeg(LGPL) 라이브러리로 RTSP·Transport Stream(UDP·TCP)·HTTP·HLS·RTMP·SRT 스트림을 엽니다.</source>
        <translation>Opens RTSP, Transport Stream (UDP, TCP), HTTP, HLS, RTMP and SRT streams with the FFmpeg (LGPL) libraries.</translation>
    </message>
    <message>
        <source>스트림 유형(전송 방식)·버퍼·저지연 모드·SRT 지연 시간·디코더 지연·암호·하드웨어 디코더를 적용합니다.</source>
        <translation>Applies the stream type (transport), buffer, low-latency mode, SRT latency, decoder delay, passphrase and hardware decoder.</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러올 수 없으면 SRT 외의 스트림은 내장 플레이어로 엽니다.</source>
        <translation>When the FFmpeg libraries cannot be loaded, streams other than SRT open in the built-in player.</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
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
        <translation>Current bitrate</translation>
    </message>
    <message>
        <source>목표 %1</source>
        <translation>Target %1</translation>
    </message>
    <message>
        <source>끊긴 프레임 (최근 1분)</source>
        <translation>Dropped frames (last minute)</translation>
    </message>
    <message>
        <source>이번 송출 전체 %1</source>
        <translation>%1 in this stream</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>보내기를 기다리는 프레임</source>
        <translation>Frames waiting to be sent</translation>
    </message>
    <message>
        <source>다시 연결</source>
        <translation>Reconnects</translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>끊기면 5초마다 저절로 다시 연결</source>
        <translation>Reconnects automatically every 5 s when dropped</translation>
    </message>
    <message>
        <source>송출 시간</source>
        <translation>Stream time</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>Started %1</translation>
    </message>
    <message>
        <source>회선</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>네트워크 정보 없음</source>
        <translation>No network information</translation>
    </message>
    <message>
        <source>보내기 %1</source>
        <translation>Sending %1</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>Stream %1</translation>
    </message>
    <message>
        <source>비트레이트 (최근 60초)</source>
        <translation>Bitrate (last 60 s)</translation>
    </message>
    <message>
        <source>60초 전</source>
        <translation>60 s ago</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>빨간 눈금 = 끊긴 프레임</source>
        <translation>Red ticks = dropped frames</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthWindow</name>
    <message>
        <source>송출 상태</source>
        <translation>Stream status</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Stream settings...</translation>
    </message>
    <message>
        <source>송출하고 있지 않습니다. 송출을 시작하면 목적지마다 탭이 생깁니다.</source>
        <translation>Not streaming. When streaming starts, a tab appears for each destination.</translation>
    </message>
    <message>
        <source>SRT 지연·손실은 표시되지 않습니다</source>
        <translation>SRT latency and loss are not shown</translation>
    </message>
    <message>
        <source>VASK에 들어 있는 FFmpeg의 SRT는 지연·패킷 손실 통계를 내보내지 않아 보여 줄 수 없습니다.</source>
        <translation>The SRT in VASK&apos;s bundled FFmpeg does not report latency or packet loss statistics, so they cannot be shown.</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>송출 로그...</source>
        <translation>Stream log...</translation>
    </message>
    <message>
        <source>이 송출의 연결·FFmpeg 기록 (로그 파일 폴더도 거기서 엽니다)</source>
        <translation>This stream&apos;s connection and FFmpeg log (the log file folder opens from there too)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>불안정 · %1</source>
        <translation>Unstable · %1</translation>
    </message>
    <message>
        <source>정상 · 송출 중</source>
        <translation>Good · streaming</translation>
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
        <translation>Connecting</translation>
    </message>
    <message>
        <source>송출 시작</source>
        <translation>Streaming started</translation>
    </message>
    <message>
        <source>불안정: %1</source>
        <translation>Unstable: %1</translation>
    </message>
    <message>
        <source>다시 안정됨</source>
        <translation>Stable again</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중</source>
        <translation>Lost — reconnecting</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중 (%1)</source>
        <translation>Lost — reconnecting (%1)</translation>
    </message>
    <message>
        <source>다시 연결됨 · 끊겨 있던 시간 %1</source>
        <translation>Reconnected · down for %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Stopped by an error</translation>
    </message>
    <message>
        <source>오류로 멈춤 (%1)</source>
        <translation>Stopped by an error (%1)</translation>
    </message>
    <message>
        <source>송출 정지</source>
        <translation>Streaming stopped</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamSettingsDialog</name>
    <message>
        <source>스트림 설정 - %1</source>
        <translation>Stream settings - %1</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>저지연 모드</source>
        <translation>Low-latency mode</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Use hardware decoder</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>All adapters</translation>
    </message>
    <message>
        <source>수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터</source>
        <translation>The address of this computer that listening types (SRT listener, Transport Stream UDP / TCP) bind to. Empty means all adapters</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Audio track</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Listen address</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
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
        <translation>Address: %1</translation>
    </message>
    <message>
        <source>인코더: %1</source>
        <translation>Encoder: %1</translation>
    </message>
    <message>
        <source>화면: %1x%2, %3 fps, 목표 %4 kb/s (영상 %5 + 오디오 %6)</source>
        <translation>Picture: %1x%2, %3 fps, target %4 kb/s (video %5 + audio %6)</translation>
    </message>
    <message>
        <source>전송률: %1 · 버린 프레임: %2 · 대기열: %3프레임</source>
        <translation>Rate: %1 · dropped frames: %2 · queue: %3 frames</translation>
    </message>
    <message>
        <source>재연결: %1번</source>
        <translation>Reconnects: %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Last error: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 설정 열기</source>
        <translation>Click: open stream settings</translation>
    </message>
    <message>
        <source>송출 %1개</source>
        <translation>%1 streams</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>재연결</source>
        <translation>Reconnecting</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)</source>
        <translation>Sending cannot keep up with encoding (queue building for over 3 s)</translation>
    </message>
    <message>
        <source>최근 5초 안에 버린 프레임이 있음</source>
        <translation>Frames dropped in the last 5 s</translation>
    </message>
    <message>
        <source>데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)</source>
        <translation>No data going out (under 16 kb/s for over 4 s)</translation>
    </message>
    <message>
        <source>전송률이 목표의 80% 미만 (3초 넘게)</source>
        <translation>Rate under 80% of target (for over 3 s)</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Reconnecting</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Stopped by an error</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamToast</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Click to close</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingQualityDialog</name>
    <message>
        <source>송출 품질</source>
        <translation>Streaming quality</translation>
    </message>
    <message>
        <source>송출할 믹스: 마스터, 버스 하나 또는 버스 조합(채널을 나란히). 여러 채널을 받지 않는 서비스가 많으니 보통은 마스터나 버스 하나를 쓰세요.</source>
        <translation>The mix to stream: master, one bus or a combination of buses (channels side by side). Many services do not accept several channels, so usually use the master or one bus.</translation>
    </message>
    <message>
        <source>비디오 비트레이트 (kbps)</source>
        <translation>Video bit rate (kbps)</translation>
    </message>
    <message>
        <source>인코딩 크기</source>
        <translation>Encoding size</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Audio bit rate (kbps)</translation>
    </message>
    <message>
        <source>비디오 &gt; 소스</source>
        <translation>Video &gt; Source</translation>
    </message>
    <message>
        <source>비디오 &gt; 형식</source>
        <translation>Video &gt; Format</translation>
    </message>
    <message>
        <source>비디오 &gt; 프로필</source>
        <translation>Video &gt; Profile</translation>
    </message>
    <message>
        <source>비디오 &gt; 레벨</source>
        <translation>Video &gt; Level</translation>
    </message>
    <message>
        <source>비디오 &gt; 프리셋</source>
        <translation>Video &gt; Preset</translation>
    </message>
    <message>
        <source>비디오 &gt; 화면 비율 / 자르기</source>
        <translation>Video &gt; Aspect / crop</translation>
    </message>
    <message>
        <source>오디오 &gt; 형식</source>
        <translation>Audio &gt; Format</translation>
    </message>
    <message>
        <source>오디오 &gt; 채널</source>
        <translation>Audio &gt; Channels</translation>
    </message>
    <message>
        <source>모든 스트림 공통 설정</source>
        <translation>Settings shared by all streams</translation>
    </message>
    <message>
        <source>키프레임 간격 (초)</source>
        <translation>Keyframe interval (s)</translation>
    </message>
    <message>
        <source>송출 지연 (초)</source>
        <translation>Stream delay (s)</translation>
    </message>
    <message>
        <source>스레드</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>네트워크 버퍼 (초)</source>
        <translation>Network buffer (s)</translation>
    </message>
    <message>
        <source>엄격한 CBR</source>
        <translation>Strict CBR</translation>
    </message>
    <message>
        <source>NAL CBR</source>
        <translation>NAL CBR</translation>
    </message>
    <message>
        <source>키프레임 정렬</source>
        <translation>Keyframe alignment</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingSettingsDialog</name>
    <message>
        <source>프로필 추가</source>
        <translation>Add profile</translation>
    </message>
    <message>
        <source>새 프로필 이름</source>
        <translation>New profile name</translation>
    </message>
    <message>
        <source>송출 설정</source>
        <translation>Streaming settings</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>목적지</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>표시 이름</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>채널·페이지명 (선택, 송출 상태 줄에 표시)</source>
        <translation>Channel or page name (optional, for the status line)</translation>
    </message>
    <message>
        <source>T-바 아래 송출 상태 줄에 서비스 이름과 함께 보입니다. 스트림 키로 보내는 목적지는 채널 이름을 알 수 없어 직접 적습니다.</source>
        <translation>Shown with the service name in the stream status line below the T-bar. A destination reached with a stream key cannot tell the channel name, so enter it here.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>스트림 1 품질 사용</source>
        <translation>Use stream 1 quality</translation>
    </message>
    <message>
        <source>품질 세부 설정</source>
        <translation>Quality details</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>내장 FFmpeg(LGPL) 엔진 하나로 송출합니다. FMLE(외부 프로그램)는 지원하지 않습니다.</source>
        <translation>Streams with the one built-in FFmpeg (LGPL) engine. FMLE (an external program) is not supported.</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Use hardware encoder</translation>
    </message>
    <message>
        <source>응용 프로그램</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>모두 시작</source>
        <translation>Start all</translation>
    </message>
    <message>
        <source>상태 보기</source>
        <translation>Show status</translation>
    </message>
    <message>
        <source>저장 후 닫기</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>스트림 이름 또는 키</source>
        <translation>Stream name or key</translation>
    </message>
    <message>
        <source>SRT 송출 (Caller 모드, MPEG-TS)</source>
        <translation>SRT streaming (caller mode, MPEG-TS)</translation>
    </message>
    <message>
        <source>모두 정지</source>
        <translation>Stop all</translation>
    </message>
    <message>
        <source>%1 정지</source>
        <translation>Stop %1</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>Start %1</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>Stop all streams?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>Stop stream %1?</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>스트림 사용자 이름</source>
        <translation>Stream user name</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>사용자 에이전트</source>
        <translation>User agent</translation>
    </message>
    <message>
        <source>서비스 로그인형 목적지는 지원하지 않습니다. 서비스가 주는 RTMP 주소와 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>Destinations that need a service login are not supported. Use Custom RTMP Server with the RTMP address and key the service gives you.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingStatusDialog</name>
    <message>
        <source>송출 로그</source>
        <translation>Stream log</translation>
    </message>
    <message>
        <source>로그 파일 보기</source>
        <translation>Show log files</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>스트림 %1: %2  %3  %4  %5 kbps  프레임 %6  드롭 %7  재연결 %8  %9</source>
        <translation>Stream %1: %2  %3  %4  %5 kbps  frames %6  dropped %7  reconnects %8  %9</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TallyTab</name>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino tally light</translation>
    </message>
    <message>
        <source>COM 포트</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Tally number</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>기타 탈리 조명</source>
        <translation>Other tally lights</translation>
    </message>
    <message>
        <source>웹 탈리와 다른 탈리 조명 방식은 설정 &gt; 탈리 조명 탭을 보세요.</source>
        <translation>For web tally and other kinds of tally light see Settings &gt; Tally lights.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (not connected)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleEditor</name>
    <message>
        <source>시각 24시간 00-24</source>
        <translation>Time 24-hour 00-24</translation>
    </message>
    <message>
        <source>시각 24시간 0-24</source>
        <translation>Time 24-hour 0-24</translation>
    </message>
    <message>
        <source>시각 12시간 00-12</source>
        <translation>Time 12-hour 00-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12</source>
        <translation>Time 12-hour 0-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12 오전/오후</source>
        <translation>Time 12-hour 0-12 AM/PM</translation>
    </message>
    <message>
        <source>정한 시각까지 카운트다운</source>
        <translation>Countdown to a set time</translation>
    </message>
    <message>
        <source>날짜 (일/월/년)</source>
        <translation>Date (day/month/year)</translation>
    </message>
    <message>
        <source>날짜 (월/일/년)</source>
        <translation>Date (month/day/year)</translation>
    </message>
    <message>
        <source>날짜와 시각</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>타이틀 편집기: %1</source>
        <translation>Title editor: %1</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>켜져 있으면 글자를 칠 때마다 바로 송출에 반영합니다. 끄면 다시 켤 때 반영합니다.</source>
        <translation>While on, every keystroke goes on air at once. While off, the changes go on air when you switch it on again.</translation>
    </message>
    <message>
        <source>타이틀 프리셋</source>
        <translation>Title presets</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>글꼴 창</source>
        <translation>Font window</translation>
    </message>
    <message>
        <source>글자 작게</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>글자 크게</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>글자 / 객체 색</source>
        <translation>Text / object colour</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>티커 설정</source>
        <translation>Ticker settings</translation>
    </message>
    <message>
        <source>데이터 소스</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>선택한 필드에 데이터 소스 연결</source>
        <translation>Connect a data source to the selected field</translation>
    </message>
    <message>
        <source>맞춤법</source>
        <translation>Spelling</translation>
    </message>
    <message>
        <source>맞춤법 검사</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>다른 서식...</source>
        <translation>Other formats...</translation>
    </message>
    <message>
        <source>이 필드의 글자색</source>
        <translation>Text colour of this field</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>카운트다운 시작</source>
        <translation>Start countdown</translation>
    </message>
    <message>
        <source>카운트다운 일시정지 / 다시 시작</source>
        <translation>Pause / resume countdown</translation>
    </message>
    <message>
        <source>카운트다운 정지</source>
        <translation>Stop countdown</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(no image)</translation>
    </message>
    <message>
        <source>이미지 열기</source>
        <translation>Open image</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All files (*)</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>바꾸기 (처음부터 다시)</source>
        <translation>Replace (start over)</translation>
    </message>
    <message>
        <source>이어 붙이기</source>
        <translation>Append</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>카운트다운 설정</source>
        <translation>Countdown settings</translation>
    </message>
    <message>
        <source>거꾸로 (카운트업)</source>
        <translation>Reverse (count up)</translation>
    </message>
    <message>
        <source>정지 시각</source>
        <translation>Stop time</translation>
    </message>
    <message>
        <source>정지 중에 %1 표시</source>
        <translation>Show %1 while stopped</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>표시 형식</source>
        <translation>Display format</translation>
    </message>
    <message>
        <source>현재 시각</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>출연진</source>
        <translation>Guests</translation>
    </message>
    <message>
        <source>출연자 고르기</source>
        <translation>Choose a guest</translation>
    </message>
    <message>
        <source>인물 목록의 출연자: 고르면 이름과 직함이 바로 바뀝니다 (송출 중이면 화면에서 그대로 바뀜)</source>
        <translation>Guests from the people list: choosing one changes the name and job title at once (on air too)</translation>
    </message>
    <message>
        <source>이전 출연자</source>
        <translation>Previous guest</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <source>다음 출연자 (마지막 다음은 처음)</source>
        <translation>Next guest (after the last comes the first)</translation>
    </message>
    <message>
        <source>인물 목록...</source>
        <translation>People list...</translation>
    </message>
    <message>
        <source>인물 목록 창</source>
        <translation>People list window</translation>
    </message>
    <message>
        <source>지금 이름 추가</source>
        <translation>Add this name</translation>
    </message>
    <message>
        <source>지금 자막의 이름과 직함을 인물 목록에 출연자로 넣습니다</source>
        <translation>Puts the name and job title now in the title into the people list as a guest</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1 people</translation>
    </message>
    <message>
        <source>인물 목록이 비어 있습니다</source>
        <translation>The people list is empty</translation>
    </message>
    <message>
        <source>이름을 먼저 적어 주세요.</source>
        <translation>Please type a name first.</translation>
    </message>
    <message>
        <source>인물 목록의 이름은 %1자까지입니다.</source>
        <translation>Names in the people list have at most %1 characters.</translation>
    </message>
    <message>
        <source>지금 내용을 프리셋으로 추가</source>
        <translation>Add the current content as a preset</translation>
    </message>
    <message>
        <source>고른 프리셋 지우기</source>
        <translation>Delete the chosen preset</translation>
    </message>
    <message>
        <source>프리셋 모두 지우기</source>
        <translation>Delete all presets</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>CSV 파일에서 프리셋 가져오기</source>
        <translation>Import presets from a CSV file</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>프리셋을 CSV 파일로 내보내기</source>
        <translation>Export the presets to a CSV file</translation>
    </message>
    <message>
        <source>타이틀 프리셋을 모두 지울까요?</source>
        <translation>Delete all title presets?</translation>
    </message>
    <message>
        <source>프리셋 가져오기</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>CSV (*.csv);;모든 파일 (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>프리셋 내보내기</source>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다: %1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다: %1</source>
        <translation>Cannot write the file: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleFontDialog</name>
    <message>
        <source>템플릿 기본</source>
        <translation>Template default</translation>
    </message>
    <message>
        <source>가늘게 (ExtraLight)</source>
        <translation>Extra light (ExtraLight)</translation>
    </message>
    <message>
        <source>얇게 (Light)</source>
        <translation>Light (Light)</translation>
    </message>
    <message>
        <source>보통 (Normal)</source>
        <translation>Regular (Normal)</translation>
    </message>
    <message>
        <source>중간 (Medium)</source>
        <translation>Medium (Medium)</translation>
    </message>
    <message>
        <source>약간 굵게 (SemiBold)</source>
        <translation>Semibold (SemiBold)</translation>
    </message>
    <message>
        <source>굵게 (Bold)</source>
        <translation>Bold (Bold)</translation>
    </message>
    <message>
        <source>아주 굵게 (ExtraBold)</source>
        <translation>Extra bold (ExtraBold)</translation>
    </message>
    <message>
        <source>검게 (Black)</source>
        <translation>Black (Black)</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>Upright</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>모양</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>줄 간격</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleForm</name>
    <message>
        <source>타이틀</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>템플릿 찾기</source>
        <translation>Find template</translation>
    </message>
    <message>
        <source>타이틀 템플릿 파일 (.kelmtitle)</source>
        <translation>Title template file (.kelmtitle)</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>All</translation>
    </message>
    <message>
        <source>최근</source>
        <translation>Recent</translation>
    </message>
    <message>
        <source>타이틀 템플릿 열기</source>
        <translation>Open title template</translation>
    </message>
    <message>
        <source>타이틀 템플릿 (*.kelmtitle *.json);;모든 파일 (*)</source>
        <translation>Title templates (*.kelmtitle *.json);;All files (*)</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Ticker</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Scoreboard</translation>
    </message>
    <message>
        <source>소셜</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Clock</translation>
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
        <translation>Trigger manager</translation>
    </message>
    <message>
        <source>원본 입력</source>
        <translation>Source input</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>입력 설정으로 이동</source>
        <translation>Go to the input settings</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 (꺼짐)</source>
        <translation>%1 (off)</translation>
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
        <translation>Function</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>지연 (ms, 최대 30000)</source>
        <translation>Delay (ms, at most 30000)</translation>
    </message>
    <message>
        <source>시간 (ms)</source>
        <translation>Time (ms)</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>이 이벤트는 해당 기능(타이틀 카운트다운·영상 통화·Zoom·리플레이)이 생기면 동작합니다.</source>
        <translation>This event acts once its feature (title countdown, video call, Zoom, replay) exists.</translation>
    </message>
    <message>
        <source>1 = 주 출력. Mix 입력(2~16)은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>1 = main output. Mix inputs (2–16) are not available in this version.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoDelayForm</name>
    <message>
        <source>출처:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>해상도:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>저장 방식:</source>
        <translation>Storage:</translation>
    </message>
    <message>
        <source>JPEG 메모리 버퍼</source>
        <translation>JPEG memory buffer</translation>
    </message>
    <message>
        <source>초:</source>
        <translation>Seconds:</translation>
    </message>
    <message>
        <source>%1프레임, %2초 @ %3 FPS (약 %4 MB)</source>
        <translation>%1 frames, %2 s @ %3 FPS (about %4 MB)</translation>
    </message>
    <message>
        <source>카메라 입력을 출처로 쓰기</source>
        <translation>Use a camera input as the source</translation>
    </message>
    <message>
        <source>저장 코덱 대신 메모리 안 JPEG 프레임으로 지연을 만듭니다. 클립 저장은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>Builds the delay from JPEG frames in memory instead of a storage codec. Saving clips is not available in this version.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoTab</name>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VirtualSetForm</name>
    <message>
        <source>가상 세트를 고르세요. 진행자(크로마 키 카메라)와 화면 입력은 추가한 뒤 입력 우클릭 &gt; 설정에서 정합니다.</source>
        <translation>Choose a virtual set. Set the presenter (chroma key camera) and screen inputs after adding it, in the input&apos;s right-click menu &gt; Settings.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::WebBrowserForm</name>
    <message>
        <source>너비</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>브라우저 버전</source>
        <translation>Browser version</translation>
    </message>
    <message>
        <source>GPU 가속 끄기</source>
        <translation>Turn off GPU acceleration</translation>
    </message>
    <message>
        <source>웹 엔진은 항상 GPU 합성을 씁니다</source>
        <translation>The web engine always uses GPU compositing</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>웹 주소에 암호를 넣을 수 없습니다: 암호가 제작 파일에 그대로 남습니다.</source>
        <translation>A web address cannot contain a password: it would stay in the production file as it is.</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Address</translation>
    </message>
</context>
<context>
    <name>kelm::ui::YouTubeTermsPanel</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의합니다</source>
        <translation>I agree to the YouTube Terms of Service and the VASK privacy policy</translation>
    </message>
    <message>
        <source>동의는 이 컴퓨터에 한 번 기록되고, 방침이 바뀌면 다시 묻습니다. 동의하기 전에는 YouTube에 아무것도 요청하지 않습니다.</source>
        <translation>Your consent is recorded once on this computer and asked for again when the policy changes. Nothing is requested from YouTube before you agree.</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관</source>
        <translation>YouTube Terms of Service</translation>
    </message>
    <message>
        <source>Google 개인정보처리방침</source>
        <translation>Google Privacy Policy</translation>
    </message>
    <message>
        <source>VASK 개인정보처리방침 (YouTube)</source>
        <translation>VASK privacy policy (YouTube)</translation>
    </message>
    <message>
        <source>VASK는 YouTube API 서비스를 씁니다. 쓰면 %1에 동의하는 것입니다. %2 · %3</source>
        <translation>VASK uses the YouTube API Services. By using them you agree to the %1. %2 · %3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::fileopen</name>
    <message>
        <source>프리셋 열기</source>
        <translation>Open preset</translation>
    </message>
    <message>
        <source>프리셋 파일을 찾을 수 없습니다.</source>
        <translation>The preset file cannot be found.</translation>
    </message>
    <message>
        <source>%1

옮겼거나 지웠을 수 있습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

It may have been moved or deleted. The current production is unchanged.</translation>
    </message>
    <message>
        <source>프리셋 파일을 읽을 수 없습니다.</source>
        <translation>The preset file cannot be read.</translation>
    </message>
    <message>
        <source>%1

다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Another program is using it, or you have no permission to read it. The current production is unchanged.</translation>
    </message>
    <message>
        <source>VASK 프리셋이 아니거나 손상된 파일입니다.</source>
        <translation>This is not a VASK preset, or the file is damaged.</translation>
    </message>
    <message>
        <source>%1

지금 프로덕션은 그대로입니다.</source>
        <translation>%1

The current production is unchanged.</translation>
    </message>
    <message>
        <source>더 새로운 VASK에서 저장한 프리셋입니다.</source>
        <translation>This preset was saved by a newer VASK.</translation>
    </message>
    <message>
        <source>%1

VASK를 최신 버전으로 업데이트한 뒤 여세요. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Update VASK to the latest version, then open it. The current production is unchanged.</translation>
    </message>
    <message>
        <source>녹화 중에는 프리셋을 열 수 없습니다.</source>
        <translation>A preset cannot be opened while recording.</translation>
    </message>
    <message>
        <source>%1

녹화를 멈춘 뒤 파일을 다시 여세요.</source>
        <translation>%1

Stop the recording, then open the file again.</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>켜져 있는 출력: %1</source>
        <translation>Outputs on: %1</translation>
    </message>
    <message>
        <source>PGM에 화면이 나가고 있습니다.</source>
        <translation>PGM is showing a picture.</translation>
    </message>
    <message>
        <source>%1 파일을 열면 지금 프로덕션의 입력·오버레이·전환이 모두 바뀌고, PGM과 출력에 나가는 화면도 바로 바뀝니다.</source>
        <translation>Opening %1 replaces every input, overlay and transition of the current production, and the picture on PGM and the outputs changes at once.</translation>
    </message>
    <message>
        <source>방송 중입니다. 이 프리셋을 열까요?</source>
        <translation>You are on air. Open this preset?</translation>
    </message>
    <message>
        <source>그래도 열기</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Recording</translation>
    </message>
    <message>
        <source>송출</source>
        <comment>a running output, in a list</comment>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <comment>a running output, in a list</comment>
        <translation>Multi-corder</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <comment>a running output, in a list</comment>
        <translation>External output</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <comment>a running output, in a list</comment>
        <translation>SRT output</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Replay recording</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Fullscreen output</translation>
    </message>
</context>
<context>
    <name>kelm::ui::netui::NetworkWindow</name>
    <message>
        <source>네트워크 상태</source>
        <translation>Network status</translation>
    </message>
    <message>
        <source>가상·루프백 어댑터도 표시 (VPN·Hyper-V·가상 머신·블루투스 등)</source>
        <translation>Also show virtual and loopback adapters (VPN, Hyper-V, virtual machines, Bluetooth, etc.)</translation>
    </message>
    <message>
        <source>LAN 번호 다시 매기기</source>
        <translation>Renumber LAN links</translation>
    </message>
    <message>
        <source>상태 표시줄의 LAN 1~4 번호를 잊고, 지금 있는 유선 연결에 이름 순서대로 다시 매깁니다</source>
        <translation>Forgets the status bar&apos;s LAN 1–4 numbers and numbers the wired connections present now again, in name order</translation>
    </message>
    <message>
        <source>지연은 재지 않습니다: 잴 곳이 설정되지 않았습니다 (통화 중계 서버 주소를 설정하면 그 서버에 TCP로 연결하는 데 걸린 시간을 잽니다).</source>
        <translation>Latency is not measured: no target is set (with a call relay server address set, the time a TCP connection to that server takes is measured).</translation>
    </message>
    <message>
        <source>지연: %1에 TCP로 연결하는 데 걸린 시간 — 각 연결의 주소에서, 5초마다, 이 창이 열려 있을 때만 잽니다 (연결만 하고 바로 닫음, 다른 데이터는 보내지 않음). 실패하면 &quot;인터넷 안 됨&quot;.</source>
        <translation>Latency: the time a TCP connection to %1 takes — measured from each connection&apos;s address, every 5 seconds, only while this window is open (connect and close at once, no other data sent). On failure &quot;No internet&quot;.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::positiontool::Tool</name>
    <message>
        <source>송출 화면에도 나오고 있어 PVW에서는 옮기지 않습니다. 송출에서 내린 뒤 옮기거나, 입력 설정 &gt; 위치에서 옮기세요.</source>
        <translation>It is also on the program, so it is not moved in PVW. Take it off air first, or move it in Input settings &gt; Position.</translation>
    </message>
    <message>
        <source>위치 조정 켜짐: PVW 화면의 자막·레이어·입력을 끌어 옮깁니다. 송출 중인 것은 옮기지 않습니다. 누르거나 Esc로 끕니다.</source>
        <translation>Positioning on: drag titles, layers and inputs in the PVW picture to move them. Anything on air is not moved. Click or press Esc to turn it off.</translation>
    </message>
    <message>
        <source>위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 것은 잠김).</source>
        <translation>Positioning: when on, drag titles, layers and inputs in the PVW picture to move them (anything on air is locked).</translation>
    </message>
    <message>
        <source>송출 화면에 나가기 시작해 옮기기를 멈췄습니다.</source>
        <translation>It went on air, so moving stopped.</translation>
    </message>
    <message>
        <source>위치 조정</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>끌어서 옮기기 · Shift 한 방향 · %1 자석 끄기 · Esc 끄기</source>
        <translation>Drag to move · Shift one direction · %1 snapping off · Esc off</translation>
    </message>
    <message>
        <source>오버레이 %1 · %2</source>
        <translation>Overlay %1 · %2</translation>
    </message>
    <message>
        <source>레이어 %1 · %2</source>
        <translation>Layer %1 · %2</translation>
    </message>
    <message>
        <source>%1 · 송출 중이라 옮길 수 없음</source>
        <translation>%1 · on air, cannot be moved</translation>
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
        <translation>Latency (ms)</translation>
    </message>
    <message>
        <source>디코더 지연 (ms)</source>
        <translation>Decoder delay (ms)</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Key length</translation>
    </message>
</context>
<context>
    <name>kelm::update::AboutUpdateBox</name>
    <message>
        <source>지금 버전:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source>확인 전</source>
        <translation>Not checked</translation>
    </message>
    <message>
        <source>최신 버전:</source>
        <translation>Latest version:</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>지금 업데이트...</source>
        <translation>Update now...</translation>
    </message>
    <message>
        <source>시작할 때 업데이트 확인</source>
        <translation>Check for updates at start-up</translation>
    </message>
    <message>
        <source>끄면 선택 업데이트를 시작할 때 알리지 않습니다. 꼭 설치해야 하는 업데이트는 이 칸과 상관없이 시작할 때마다 확인합니다(인터넷이 없으면 확인하지 않고 그대로 시작).</source>
        <translation>When off, optional updates are not announced at start-up. Required updates are checked at every start regardless of this box (without internet, VASK starts without checking).</translation>
    </message>
    <message>
        <source>확인하는 중...</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>에 연결할 수 없습니다 (%1)</source>
        <translation>: cannot connect (%1)</translation>
    </message>
    <message>
        <source>업데이트 목록을 읽을 수 없습니다 (%1)</source>
        <translation>Cannot read the update list (%1)</translation>
    </message>
    <message>
        <source>최신 버전입니다.</source>
        <translation>You have the latest version.</translation>
    </message>
    <message>
        <source>%1 (꼭 설치해야 함)</source>
        <translation>%1 (required)</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 아직 없습니다.</source>
        <translation>There is no file for this operating system yet.</translation>
    </message>
    <message>
        <source>새 버전이 있습니다.</source>
        <translation>A new version is available.</translation>
    </message>
    <message>
        <source>%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.</source>
        <translation>Cannot install during %1. Finish it and check again.</translation>
    </message>
    <message>
        <source>설치한 VASK가 아니라서(개발 빌드) 자동으로 바꾸지 않습니다. </source>
        <translation>This VASK was not installed (development build), so it is not replaced automatically. </translation>
    </message>
    <message>
        <source>에서 내려받으세요.</source>
        <translation>: download it there.</translation>
    </message>
</context>
<context>
    <name>kelm::update::UpdateDialog</name>
    <message>
        <source>VASK 업데이트</source>
        <translation>VASK update</translation>
    </message>
    <message>
        <source>VASK %1이(가) 나왔습니다</source>
        <translation>VASK %1 is available</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 꼭 설치해야 하는 업데이트</source>
        <translation>Current version %1 · required update</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 선택 업데이트</source>
        <translation>Current version %1 · optional update</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>What&apos;s new</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>en</translation>
    </message>
    <message>
        <source>(안내 없음)</source>
        <translation>(no notes)</translation>
    </message>
    <message>
        <source>이 업데이트를 설치해야 VASK를 쓸 수 있습니다. [지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치하세요.</source>
        <translation>VASK can only be used once this update is installed. [Update now] downloads and checks it, then closes VASK and opens the folder holding the installer. Install from that file.</translation>
    </message>
    <message>
        <source>[지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. [나중에]를 누르면 지금 버전으로 시작합니다.</source>
        <translation>[Update now] downloads and checks the update, then closes VASK and opens the folder holding the installer. [Later] starts the current version.</translation>
    </message>
    <message>
        <source>내려받아 확인한 다음 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치한 뒤 새 버전을 여세요.</source>
        <translation>Downloads and checks the update, then closes VASK and opens the folder holding the installer. Install from that file, then open the new version.</translation>
    </message>
    <message>
        <source>다음에 시작할 때는 이 업데이트를 꼭 설치해야 합니다.</source>
        <translation>This update must be installed at the next start.</translation>
    </message>
    <message>
        <source>모든 사용자용으로 설치되어 있어 설치할 때 관리자 권한을 묻습니다.</source>
        <translation>VASK is installed for all users, so installing asks for administrator rights.</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>지금 업데이트</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>내려받는 중...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>취소하고 종료</source>
        <translation>Cancel and quit</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>내려받은 파일을 확인했습니다(크기·SHA-256). 설치를 준비하는 중...</source>
        <translation>The downloaded file checked out (size, SHA-256). Preparing the installation...</translation>
    </message>
    <message>
        <source>준비가 끝났습니다. [닫고 설치]를 누르면 VASK를 닫고 확인한 설치 파일이 든 폴더를 엽니다. VASK가 그 파일을 직접 실행하지는 않습니다.</source>
        <translation>Ready. [Close and install] closes VASK and opens the folder holding the checked installer. VASK does not run that file itself.</translation>
    </message>
    <message>
        <source>닫고 설치</source>
        <translation>Close and install</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 목록에 없습니다.</source>
        <translation>The list has no file for this operating system.</translation>
    </message>
    <message>
        <source>허용되지 않은 주소입니다. </source>
        <translation>This address is not allowed. </translation>
    </message>
    <message>
        <source>의 https 주소만 받습니다.</source>
        <translation>: only its https addresses are accepted.</translation>
    </message>
    <message>
        <source>내려받은 파일의 크기가 맞지 않습니다. 파일을 지웠습니다.</source>
        <translation>The downloaded file has the wrong size. It was deleted.</translation>
    </message>
    <message>
        <source>내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다.</source>
        <translation>The downloaded file is damaged (SHA-256 does not match). It was deleted.</translation>
    </message>
    <message>
        <source>임시 폴더에 쓸 수 없습니다.</source>
        <translation>Cannot write to the temporary folder.</translation>
    </message>
    <message>
        <source>내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</source>
        <translation>The download failed. Check the internet connection and try again.</translation>
    </message>
    <message>
        <source>설치를 준비하지 못했습니다.</source>
        <translation>The installation could not be prepared.</translation>
    </message>
</context>
<context>
    <name>kelm::vision::AiCameraManager</name>
    <message>
        <source>입력 %1: AI 일시정지 (%2)</source>
        <translation>Input %1: AI paused (%2)</translation>
    </message>
    <message>
        <source>입력 %1: AI 카메라 다시 시작</source>
        <translation>Input %1: AI camera restarted</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>업데이트 확인 중…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message>
        <source>렌더러 준비 중…</source>
        <translation>Preparing the renderer…</translation>
    </message>
    <message>
        <source>오디오·미디어 준비 중…</source>
        <translation>Preparing audio and media…</translation>
    </message>
    <message>
        <source>녹화·송출 준비 중…</source>
        <translation>Preparing recording and streaming…</translation>
    </message>
    <message>
        <source>영상 통화·리플레이 준비 중…</source>
        <translation>Preparing video calls and replay…</translation>
    </message>
    <message>
        <source>API·제어 준비 중…</source>
        <translation>Preparing API and control…</translation>
    </message>
    <message>
        <source>화면 여는 중…</source>
        <translation>Opening the window…</translation>
    </message>
    <message>
        <source>VASK %1(으)로 업데이트했습니다 (이전 버전 %2)</source>
        <translation>VASK was updated to %1 (previous version %2)</translation>
    </message>
    <message>
        <source>GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1</source>
        <translation>Cannot start the GPU renderer; switched to the CPU renderer: %1</translation>
    </message>
    <message>
        <source>API 포트 %1을 열 수 없습니다: %2</source>
        <translation>Cannot open API port %1: %2</translation>
    </message>
</context>
</TS>

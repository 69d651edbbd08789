<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ko">
<context>
    <name>Activators</name>
    <message>
        <source>파일을 쓸 수 없습니다.</source>
        <translation>ファイルを書き込めません。</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>이 파일에는 액티베이터가 없습니다: %1</source>
        <translation>このファイルにはアクティベーターがありません: %1</translation>
    </message>
    <message>
        <source>액티베이터 파일이 아닙니다: %1</source>
        <translation>アクティベーターファイルではありません: %1</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>볼륨 낮음</source>
        <translation>音量低下</translation>
    </message>
    <message>
        <source>페이드 투 블랙</source>
        <translation>フェード・トゥ・ブラック</translation>
    </message>
    <message>
        <source>녹화 안 함</source>
        <translation>録画していません</translation>
    </message>
</context>
<context>
    <name>BuiltinTitles</name>
    <message>
        <source>로어서드 1 - 파랑</source>
        <translation>ロワーサード1 - 青</translation>
    </message>
    <message>
        <source>홍길동</source>
        <translation>山田太郎</translation>
    </message>
    <message>
        <source>VASK 방송 제작</source>
        <translation>VASK 放送制作</translation>
    </message>
    <message>
        <source>로어서드 1 - 빨강</source>
        <translation>ロワーサード1 - 赤</translation>
    </message>
    <message>
        <source>로어서드 2 - 이미지</source>
        <translation>ロワーサード2 - 画像</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>헤드라인 띠</source>
        <translation>見出し帯</translation>
    </message>
    <message>
        <source>오늘의 주요 소식을 전해 드립니다</source>
        <translation>今日の主なニュースをお伝えします</translation>
    </message>
    <message>
        <source>전체 화면 타이틀</source>
        <translation>全画面タイトル</translation>
    </message>
    <message>
        <source>부제목을 입력하세요</source>
        <translation>サブタイトルを入力してください</translation>
    </message>
    <message>
        <source>가운데 텍스트</source>
        <translation>中央テキスト</translation>
    </message>
    <message>
        <source>모서리 배지</source>
        <translation>コーナーバッジ</translation>
    </message>
    <message>
        <source>티커 - 파랑</source>
        <translation>ティッカー - 青</translation>
    </message>
    <message>
        <source>속보</source>
        <translation>速報</translation>
    </message>
    <message>
        <source>VASK 뉴스 티커 · 여기에 소식을 입력하세요 · 자막은 오른쪽에서 왼쪽으로 흐릅니다</source>
        <translation>VASKニュースティッカー · ここにニュースを入力してください · 文字は右から左へ流れます</translation>
    </message>
    <message>
        <source>티커 - 빨강</source>
        <translation>ティッカー - 赤</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>시작까지</source>
        <translation>開始まで</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>원정</source>
        <translation>アウェイ</translation>
    </message>
    <message>
        <source>소셜 댓글</source>
        <translation>ソーシャルコメント</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>視聴者</translation>
    </message>
    <message>
        <source>좋은 방송 감사합니다!</source>
        <translation>素敵な放送をありがとう！</translation>
    </message>
    <message>
        <source>세로 로어서드</source>
        <translation>縦型ロワーサード</translation>
    </message>
    <message>
        <source>스윕 스팅어</source>
        <translation>スイープスティンガー</translation>
    </message>
    <message>
        <source>분할 스팅어</source>
        <translation>分割スティンガー</translation>
    </message>
    <message>
        <source>이름 자막 - 파랑</source>
        <translation>名前テロップ - 青</translation>
    </message>
    <message>
        <source>앵커</source>
        <translation>キャスター</translation>
    </message>
    <message>
        <source>이름 자막 - 빨강</source>
        <translation>名前テロップ - 赤</translation>
    </message>
    <message>
        <source>이름 자막 - 청록</source>
        <translation>名前テロップ - 青緑</translation>
    </message>
    <message>
        <source>이름·소속 자막</source>
        <translation>名前・所属テロップ</translation>
    </message>
    <message>
        <source>VASK 방송국</source>
        <translation>VASK 放送局</translation>
    </message>
    <message>
        <source>사진 이름 자막</source>
        <translation>写真付き名前テロップ</translation>
    </message>
    <message>
        <source>이름 자막 - 오른쪽</source>
        <translation>名前テロップ - 右</translation>
    </message>
    <message>
        <source>심플 이름 자막</source>
        <translation>シンプル名前テロップ</translation>
    </message>
    <message>
        <source>VASK 방송국 기자</source>
        <translation>VASK 放送局 記者</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 오른쪽</source>
        <translation>シンプル名前テロップ - 右</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 두 줄 직함</source>
        <translation>シンプル名前テロップ - 2行肩書き</translation>
    </message>
    <message>
        <source>VASK 방송국
보도국 기자</source>
        <translation>VASK 放送局
報道局 記者</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>発言テロップ</translation>
    </message>
    <message>
        <source>여기에 발언 내용을 입력하세요</source>
        <translation>ここに発言内容を入力してください</translation>
    </message>
    <message>
        <source>홍길동 / VASK 방송국</source>
        <translation>山田太郎 / VASK 放送局</translation>
    </message>
    <message>
        <source>뉴스 헤드라인 자막</source>
        <translation>ニュース見出しテロップ</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>헤드라인을 입력하세요</source>
        <translation>見出しを入力してください</translation>
    </message>
    <message>
        <source>속보 띠</source>
        <translation>速報帯</translation>
    </message>
    <message>
        <source>속보 내용을 입력하세요</source>
        <translation>速報の内容を入力してください</translation>
    </message>
    <message>
        <source>장소·날짜 태그</source>
        <translation>場所・日付タグ</translation>
    </message>
    <message>
        <source>서울 여의도</source>
        <translation>ソウル 汝矣島</translation>
    </message>
    <message>
        <source>기자 이름</source>
        <translation>記者名</translation>
    </message>
    <message>
        <source>홍길동 기자</source>
        <translation>山田太郎 記者</translation>
    </message>
    <message>
        <source>인터뷰 자막</source>
        <translation>インタビューテロップ</translation>
    </message>
    <message>
        <source>홍길동 / 시민</source>
        <translation>山田太郎 / 市民</translation>
    </message>
    <message>
        <source>인터뷰 내용을 입력하세요</source>
        <translation>インタビュー内容を入力してください</translation>
    </message>
    <message>
        <source>자료화면 표시</source>
        <translation>資料映像表示</translation>
    </message>
    <message>
        <source>자료화면</source>
        <translation>資料映像</translation>
    </message>
    <message>
        <source>화면 제공·출처 표시</source>
        <translation>映像提供・出典表示</translation>
    </message>
    <message>
        <source>화면 제공: VASK</source>
        <translation>映像提供: VASK</translation>
    </message>
    <message>
        <source>말풍선 - 왼쪽</source>
        <translation>吹き出し - 左</translation>
    </message>
    <message>
        <source>말풍선 내용</source>
        <translation>吹き出しの内容</translation>
    </message>
    <message>
        <source>말풍선 - 오른쪽</source>
        <translation>吹き出し - 右</translation>
    </message>
    <message>
        <source>속마음 자막</source>
        <translation>心の声テロップ</translation>
    </message>
    <message>
        <source>강조 자막 - 노랑</source>
        <translation>強調テロップ - 黄</translation>
    </message>
    <message>
        <source>강조 자막!</source>
        <translation>強調テロップ！</translation>
    </message>
    <message>
        <source>강조 자막 - 분홍</source>
        <translation>強調テロップ - ピンク</translation>
    </message>
    <message>
        <source>강조 자막 - 파랑</source>
        <translation>強調テロップ - 青</translation>
    </message>
    <message>
        <source>토크 주제 카드</source>
        <translation>トークテーマカード</translation>
    </message>
    <message>
        <source>오늘의 주제</source>
        <translation>今日のテーマ</translation>
    </message>
    <message>
        <source>주제를 입력하세요</source>
        <translation>テーマを入力してください</translation>
    </message>
    <message>
        <source>게스트 소개 카드</source>
        <translation>ゲスト紹介カード</translation>
    </message>
    <message>
        <source>게스트 소개를 입력하세요</source>
        <translation>ゲスト紹介を入力してください</translation>
    </message>
    <message>
        <source>출연자 이름표</source>
        <translation>出演者名札</translation>
    </message>
    <message>
        <source>대결 카드</source>
        <translation>対決カード</translation>
    </message>
    <message>
        <source>왼쪽 팀</source>
        <translation>左チーム</translation>
    </message>
    <message>
        <source>오른쪽 팀</source>
        <translation>右チーム</translation>
    </message>
    <message>
        <source>행사 타이틀</source>
        <translation>イベントタイトル</translation>
    </message>
    <message>
        <source>행사 이름</source>
        <translation>イベント名</translation>
    </message>
    <message>
        <source>2026. 1. 1. · 서울</source>
        <translation>2026年1月1日 · ソウル</translation>
    </message>
    <message>
        <source>세션 타이틀</source>
        <translation>セッションタイトル</translation>
    </message>
    <message>
        <source>세션 1</source>
        <translation>セッション1</translation>
    </message>
    <message>
        <source>세션 제목을 입력하세요</source>
        <translation>セッションタイトルを入力してください</translation>
    </message>
    <message>
        <source>발표자 이름</source>
        <translation>発表者名</translation>
    </message>
    <message>
        <source>연사 소개</source>
        <translation>講演者紹介</translation>
    </message>
    <message>
        <source>VASK 대표</source>
        <translation>VASK 代表</translation>
    </message>
    <message>
        <source>행사 일정표</source>
        <translation>イベントスケジュール</translation>
    </message>
    <message>
        <source>오늘의 일정</source>
        <translation>本日のスケジュール</translation>
    </message>
    <message>
        <source>10:00 개회
10:30 기조 연설
12:00 점심
13:30 세션 1
15:00 세션 2
17:00 폐회</source>
        <translation>10:00 開会
10:30 基調講演
12:00 昼食
13:30 セッション1
15:00 セッション2
17:00 閉会</translation>
    </message>
    <message>
        <source>Q&amp;A 질문</source>
        <translation>Q&amp;A 質問</translation>
    </message>
    <message>
        <source>질문 내용을 입력하세요</source>
        <translation>質問内容を入力してください</translation>
    </message>
    <message>
        <source>질문자</source>
        <translation>質問者</translation>
    </message>
    <message>
        <source>수상자 카드</source>
        <translation>受賞者カード</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>大賞</translation>
    </message>
    <message>
        <source>행사 카운트다운</source>
        <translation>イベントカウントダウン</translation>
    </message>
    <message>
        <source>행사 시작까지</source>
        <translation>イベント開始まで</translation>
    </message>
    <message>
        <source>설교 제목</source>
        <translation>説教題</translation>
    </message>
    <message>
        <source>본문 말씀 · 설교자</source>
        <translation>聖書箇所 · 説教者</translation>
    </message>
    <message>
        <source>성경 구절 - 하단</source>
        <translation>聖書の一節 - 下部</translation>
    </message>
    <message>
        <source>태초에 하나님이 천지를 창조하시니라</source>
        <translation>初めに、神は天と地を創造された。</translation>
    </message>
    <message>
        <source>창세기 1:1</source>
        <translation>創世記 1:1</translation>
    </message>
    <message>
        <source>성경 구절 - 전체 화면</source>
        <translation>聖書の一節 - 全画面</translation>
    </message>
    <message>
        <source>찬양 가사 - 하단</source>
        <translation>賛美歌詞 - 下部</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄</source>
        <translation>賛美の歌詞を入力してください
2行目</translation>
    </message>
    <message>
        <source>찬양 가사 - 전체 화면</source>
        <translation>賛美歌詞 - 全画面</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄
세 번째 줄</source>
        <translation>賛美の歌詞を入力してください
2行目
3行目</translation>
    </message>
    <message>
        <source>스코어 버그 - 기본</source>
        <translation>スコアバグ - 基本</translation>
    </message>
    <message>
        <source>스코어 버그 - 사선</source>
        <translation>スコアバグ - 斜め</translation>
    </message>
    <message>
        <source>야구 스코어 버그</source>
        <translation>野球スコアバグ</translation>
    </message>
    <message>
        <source>1회초</source>
        <translation>1回表</translation>
    </message>
    <message>
        <source>0 아웃</source>
        <translation>0アウト</translation>
    </message>
    <message>
        <source>선수 소개 카드</source>
        <translation>選手紹介カード</translation>
    </message>
    <message>
        <source>선수 사진</source>
        <translation>選手写真</translation>
    </message>
    <message>
        <source>공격수 · VASK FC</source>
        <translation>フォワード · VASK FC</translation>
    </message>
    <message>
        <source>선수 교체</source>
        <translation>選手交代</translation>
    </message>
    <message>
        <source>들어오는 선수</source>
        <translation>入る選手</translation>
    </message>
    <message>
        <source>나가는 선수</source>
        <translation>退く選手</translation>
    </message>
    <message>
        <source>경기 시간 버그</source>
        <translation>試合時間バグ</translation>
    </message>
    <message>
        <source>상품 정보</source>
        <translation>商品情報</translation>
    </message>
    <message>
        <source>상품 사진</source>
        <translation>商品写真</translation>
    </message>
    <message>
        <source>상품 이름</source>
        <translation>商品名</translation>
    </message>
    <message>
        <source>39,000원</source>
        <translation>3,900円</translation>
    </message>
    <message>
        <source>19,900원</source>
        <translation>1,990円</translation>
    </message>
    <message>
        <source>지금 구매하기</source>
        <translation>今すぐ購入</translation>
    </message>
    <message>
        <source>타임 특가</source>
        <translation>タイムセール</translation>
    </message>
    <message>
        <source>구독·좋아요 안내</source>
        <translation>登録・高評価のお願い</translation>
    </message>
    <message>
        <source>구독과 좋아요!</source>
        <translation>チャンネル登録と高評価を！</translation>
    </message>
    <message>
        <source>채팅 하이라이트</source>
        <translation>チャットハイライト</translation>
    </message>
    <message>
        <source>채팅 내용을 입력하세요</source>
        <translation>チャット内容を入力してください</translation>
    </message>
    <message>
        <source>곧 시작합니다</source>
        <translation>まもなく開始</translation>
    </message>
    <message>
        <source>잠시만 기다려 주세요</source>
        <translation>しばらくお待ちください</translation>
    </message>
    <message>
        <source>잠시 후 돌아옵니다</source>
        <translation>すぐに戻ります</translation>
    </message>
    <message>
        <source>곧 다시 시작합니다</source>
        <translation>まもなく再開します</translation>
    </message>
    <message>
        <source>방송 종료</source>
        <translation>放送終了</translation>
    </message>
    <message>
        <source>시청해 주셔서 감사합니다</source>
        <translation>ご視聴ありがとうございました</translation>
    </message>
    <message>
        <source>다음 방송에서 만나요</source>
        <translation>次の放送でお会いしましょう</translation>
    </message>
    <message>
        <source>곡 정보</source>
        <translation>曲情報</translation>
    </message>
    <message>
        <source>곡 제목</source>
        <translation>曲名</translation>
    </message>
    <message>
        <source>아티스트</source>
        <translation>アーティスト</translation>
    </message>
    <message>
        <source>곡 정보 - 작사·작곡</source>
        <translation>曲情報 - 作詞・作曲</translation>
    </message>
    <message>
        <source>작사 홍길동 · 작곡 홍길동</source>
        <translation>作詞 山田太郎 · 作曲 山田太郎</translation>
    </message>
    <message>
        <source>지금 나오는 곡</source>
        <translation>再生中の曲</translation>
    </message>
    <message>
        <source>곡 제목 - 아티스트</source>
        <translation>曲名 - アーティスト</translation>
    </message>
    <message>
        <source>디지털 시계</source>
        <translation>デジタル時計</translation>
    </message>
    <message>
        <source>날짜와 시계</source>
        <translation>日付と時計</translation>
    </message>
    <message>
        <source>{0:yyyy년 M월 d일 dddd}</source>
        <translation>{0:yyyy年M月d日 dddd}</translation>
    </message>
    <message>
        <source>로고 버그</source>
        <translation>ロゴバグ</translation>
    </message>
    <message>
        <source>로고</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>SNS 계정</source>
        <translation>SNSアカウント</translation>
    </message>
    <message>
        <source>QR·주소 태그</source>
        <translation>QR・アドレスタグ</translation>
    </message>
    <message>
        <source>세로 이름 자막</source>
        <translation>縦型名前テロップ</translation>
    </message>
    <message>
        <source>세로 발언 자막</source>
        <translation>縦型発言テロップ</translation>
    </message>
</context>
<context>
    <name>CallHost</name>
    <message>
        <source>게스트를 기다리는 중</source>
        <translation>ゲストを待っています</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>상대에게 연결하는 중</source>
        <translation>相手に接続中</translation>
    </message>
    <message>
        <source>링크(QR 코드)로 연결하기를 기다리는 중</source>
        <translation>リンク（QR コード）からの接続を待っています</translation>
    </message>
    <message>
        <source>연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)</source>
        <translation>接続できませんでした（ファイアウォールが UDP をブロックしている可能性があります）</translation>
    </message>
</context>
<context>
    <name>CommentCards</name>
    <message>
        <source>띠</source>
        <translation>帯</translation>
    </message>
    <message>
        <source>말풍선</source>
        <translation>吹き出し</translation>
    </message>
    <message>
        <source>카드</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>새 멤버</source>
        <translation>新規メンバー</translation>
    </message>
    <message>
        <source>멤버 %1개월</source>
        <translation>メンバー歴 %1 か月</translation>
    </message>
    <message>
        <source>멤버십 선물 %1개</source>
        <translation>メンバーシップのギフト %1 件</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>視聴者</translation>
    </message>
    <message>
        <source>오늘 방송 잘 보고 있어요!</source>
        <translation>今日の配信、楽しんでいます！</translation>
    </message>
</context>
<context>
    <name>ControlHub</name>
    <message>
        <source>게임 컨트롤러를 쓸 수 없습니다: %1</source>
        <translation>ゲームコントローラーを使用できません: %1</translation>
    </message>
    <message>
        <source>MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (%1).</source>
        <translation>MIDIデバイスを使用できません: ALSAシーケンサーを開けませんでした (%1)。</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Steam 오버레이</source>
        <translation>Steam オーバーレイ</translation>
    </message>
    <message>
        <source>Steam을 종료하거나 오버레이를 끄세요</source>
        <translation>Steam を終了するか、オーバーレイをオフにしてください</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>방송 중에는 Steam을 종료하세요</source>
        <translation>放送中は Steam を終了してください</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>페이드</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>와이프</source>
        <translation>ワイプ</translation>
    </message>
    <message>
        <source>슬라이드</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>플라이</source>
        <translation>フライ</translation>
    </message>
    <message>
        <source>크로스 줌</source>
        <translation>クロスズーム</translation>
    </message>
    <message>
        <source>플라이 회전</source>
        <translation>フライ回転</translation>
    </message>
    <message>
        <source>큐브</source>
        <translation>キューブ</translation>
    </message>
    <message>
        <source>큐브 줌</source>
        <translation>キューブズーム</translation>
    </message>
    <message>
        <source>세로 와이프</source>
        <translation>縦ワイプ</translation>
    </message>
    <message>
        <source>세로 슬라이드</source>
        <translation>縦スライド</translation>
    </message>
    <message>
        <source>머지</source>
        <translation>マージ</translation>
    </message>
    <message>
        <source>와이프 (역방향)</source>
        <translation>ワイプ（逆方向）</translation>
    </message>
    <message>
        <source>슬라이드 (역방향)</source>
        <translation>スライド（逆方向）</translation>
    </message>
    <message>
        <source>세로 와이프 (역방향)</source>
        <translation>縦ワイプ（逆方向）</translation>
    </message>
    <message>
        <source>세로 슬라이드 (역방향)</source>
        <translation>縦スライド（逆方向）</translation>
    </message>
    <message>
        <source>반도어</source>
        <translation>バーンドア</translation>
    </message>
    <message>
        <source>롤러 도어</source>
        <translation>ローラードア</translation>
    </message>
    <message>
        <source>알파 페이드</source>
        <translation>アルファフェード</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>スティンガー %1</translation>
    </message>
</context>
<context>
    <name>ExternalOutput</name>
    <message>
        <source>가상 출력 장치 (공유 메모리)</source>
        <translation>仮想出力デバイス（共有メモリ）</translation>
    </message>
</context>
<context>
    <name>FileMenuButton</name>
    <message>
        <source>프리셋: 새로 만들기, 열기, 저장</source>
        <translation>プリセット: 新規作成、開く、保存</translation>
    </message>
    <message>
        <source>VASK 메뉴</source>
        <translation>VASK メニュー</translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>이 효과로 전환</source>
        <translation>このエフェクトでトランジション</translation>
    </message>
    <message>
        <source>액티베이터 장치의 표시등을 지금 상태로 다시 보낸다</source>
        <translation>アクティベーター機器のランプに現在の状態を再送信</translation>
    </message>
    <message>
        <source>영상 통화 관리 창을 보이거나 숨긴다</source>
        <translation>ビデオ通話管理画面を表示/非表示</translation>
    </message>
    <message>
        <source>이 키에 묶인 단축키를 실행한다</source>
        <translation>このキーに割り当てたショートカットを実行</translation>
    </message>
    <message>
        <source>단축키의 키 (예: Ctrl+F1)</source>
        <translation>ショートカットのキー（例: Ctrl+F1）</translation>
    </message>
    <message>
        <source>활성 창에 키 입력을 보낸다</source>
        <translation>アクティブなウィンドウにキー入力を送る</translation>
    </message>
    <message>
        <source>보낼 키</source>
        <translation>送るキー</translation>
    </message>
    <message>
        <source>동적 값 1을 정한다</source>
        <translation>動的値1を設定</translation>
    </message>
    <message>
        <source>새 값</source>
        <translation>新しい値</translation>
    </message>
    <message>
        <source>동적 값 2을 정한다</source>
        <translation>動的値2を設定</translation>
    </message>
    <message>
        <source>동적 값 3을 정한다</source>
        <translation>動的値3を設定</translation>
    </message>
    <message>
        <source>동적 값 4을 정한다</source>
        <translation>動的値4を設定</translation>
    </message>
    <message>
        <source>제작 시계 1의 안내 글을 정한다</source>
        <translation>制作時計1の案内文を設定</translation>
    </message>
    <message>
        <source>보일 글</source>
        <translation>表示する文字</translation>
    </message>
    <message>
        <source>제작 시계 1의 종류를 정한다</source>
        <translation>制作時計1の種類を設定</translation>
    </message>
    <message>
        <source>시계 종류 이름</source>
        <translation>時計の種類名</translation>
    </message>
    <message>
        <source>제작 시계 2의 안내 글을 정한다</source>
        <translation>制作時計2の案内文を設定</translation>
    </message>
    <message>
        <source>제작 시계 2의 종류를 정한다</source>
        <translation>制作時計2の種類を設定</translation>
    </message>
    <message>
        <source>마지막으로 지운 입력을 되살린다</source>
        <translation>最後に削除した入力を復元</translation>
    </message>
    <message>
        <source>입력의 소리를 켜거나 끈다</source>
        <translation>入力のミュートを切り替え</translation>
    </message>
    <message>
        <source>대상 입력: 번호, 이름 또는 키 (생략하면 미리보기)</source>
        <translation>対象の入力: 番号、名前またはキー（省略時はプレビュー）</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켜거나 끈다</source>
        <translation>入力音声の自動オンを切り替え</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 끈다</source>
        <translation>入力音声の自動オンをオフ</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켠다</source>
        <translation>入力音声の自動オンをオン</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보내거나 빼낸다</source>
        <translation>入力をオーディオバスに送る/外す</translation>
    </message>
    <message>
        <source>버스: M(마스터) 또는 A-G</source>
        <translation>バス: M（マスター）または A-G</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 빼낸다</source>
        <translation>入力をオーディオバスから外す</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보낸다</source>
        <translation>入力をオーディオバスに送る</translation>
    </message>
    <message>
        <source>입력의 채널 매트릭스에 저장된 구성을 적용한다</source>
        <translation>入力のチャンネルマトリクスに保存済みの構成を適用</translation>
    </message>
    <message>
        <source>채널 매트릭스 구성 이름</source>
        <translation>チャンネルマトリクス構成名</translation>
    </message>
    <message>
        <source>오디오 믹서 창을 보이거나 숨긴다</source>
        <translation>オーディオミキサー画面を表示/非表示</translation>
    </message>
    <message>
        <source>입력의 소리를 끈다</source>
        <translation>入力をミュート</translation>
    </message>
    <message>
        <source>입력의 소리를 켠다</source>
        <translation>入力のミュートを解除</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 끈다</source>
        <translation>入力のオーディオプラグインをオフ</translation>
    </message>
    <message>
        <source>플러그인 번호 (1부터)</source>
        <translation>プラグイン番号（1から）</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켠다</source>
        <translation>入力のオーディオプラグインをオン</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켜거나 끈다</source>
        <translation>入力のオーディオプラグインを切り替え</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인 창을 연다</source>
        <translation>入力のオーディオプラグイン画面を開く</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켜거나 끈다</source>
        <translation>バスAのミュートを切り替え</translation>
    </message>
    <message>
        <source>버스 A의 소리를 끈다</source>
        <translation>バスAをミュート</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켠다</source>
        <translation>バスAのミュートを解除</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 끈다</source>
        <translation>バスAのオーディオプラグインをオフ</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켠다</source>
        <translation>バスAのオーディオプラグインをオン</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켜거나 끈다</source>
        <translation>バスAのオーディオプラグインを切り替え</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인 창을 연다</source>
        <translation>バスAのオーディオプラグイン画面を開く</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켜거나 끈다</source>
        <translation>バスBのミュートを切り替え</translation>
    </message>
    <message>
        <source>버스 B의 소리를 끈다</source>
        <translation>バスBをミュート</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켠다</source>
        <translation>バスBのミュートを解除</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 끈다</source>
        <translation>バスBのオーディオプラグインをオフ</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켠다</source>
        <translation>バスBのオーディオプラグインをオン</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켜거나 끈다</source>
        <translation>バスBのオーディオプラグインを切り替え</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인 창을 연다</source>
        <translation>バスBのオーディオプラグイン画面を開く</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켜거나 끈다</source>
        <translation>指定したバスのミュートを切り替え</translation>
    </message>
    <message>
        <source>버스: A-G</source>
        <translation>バス: A-G</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 끈다</source>
        <translation>指定したバスをミュート</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켠다</source>
        <translation>指定したバスのミュートを解除</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 끈다</source>
        <translation>指定したバスのオーディオプラグインをオフ</translation>
    </message>
    <message>
        <source>버스와 플러그인 번호를 쉼표로: A,1</source>
        <translation>バスとプラグイン番号をカンマ区切りで: A,1</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켠다</source>
        <translation>指定したバスのオーディオプラグインをオン</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켜거나 끈다</source>
        <translation>指定したバスのオーディオプラグインを切り替え</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인 창을 연다</source>
        <translation>指定したバスのオーディオプラグイン画面を開く</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켜거나 끈다</source>
        <translation>バス音声のマスターへの送出を切り替え</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 끈다</source>
        <translation>バス音声のマスターへの送出をオフ</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켠다</source>
        <translation>バス音声のマスターへの送出をオン</translation>
    </message>
    <message>
        <source>버스 솔로를 켜거나 끈다</source>
        <translation>バスのソロを切り替え</translation>
    </message>
    <message>
        <source>버스 솔로를 끈다</source>
        <translation>バスのソロをオフ</translation>
    </message>
    <message>
        <source>버스 솔로를 켠다</source>
        <translation>バスのソロをオン</translation>
    </message>
    <message>
        <source>마스터 소리를 켜거나 끈다</source>
        <translation>マスターのミュートを切り替え</translation>
    </message>
    <message>
        <source>마스터 소리를 끈다</source>
        <translation>マスターをミュート</translation>
    </message>
    <message>
        <source>마스터 소리를 켠다</source>
        <translation>マスターのミュートを解除</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 끈다</source>
        <translation>マスターのオーディオプラグインをオフ</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켠다</source>
        <translation>マスターのオーディオプラグインをオン</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켜거나 끈다</source>
        <translation>マスターのオーディオプラグインを切り替え</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인 창을 연다</source>
        <translation>マスターのオーディオプラグイン画面を開く</translation>
    </message>
    <message>
        <source>입력 소리의 좌우 균형을 정한다</source>
        <translation>入力音声の左右バランスを設定</translation>
    </message>
    <message>
        <source>-1(왼쪽)에서 1(오른쪽)</source>
        <translation>-1（左）から 1（右）</translation>
    </message>
    <message>
        <source>버스 A의 이득을 정한다</source>
        <translation>バスAのゲインを設定</translation>
    </message>
    <message>
        <source>이득 0-24 dB</source>
        <translation>ゲイン 0-24 dB</translation>
    </message>
    <message>
        <source>버스 A의 음량을 정한다</source>
        <translation>バスAの音量を設定</translation>
    </message>
    <message>
        <source>음량 0-100</source>
        <translation>音量 0-100</translation>
    </message>
    <message>
        <source>버스 A의 음량을 천천히 바꾼다</source>
        <translation>バスAの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>목표 음량과 시간(밀리초)을 쉼표로: 50,2000</source>
        <translation>目標音量と時間（ミリ秒）をカンマ区切りで: 50,2000</translation>
    </message>
    <message>
        <source>버스 B의 이득을 정한다</source>
        <translation>バスBのゲインを設定</translation>
    </message>
    <message>
        <source>버스 B의 음량을 정한다</source>
        <translation>バスBの音量を設定</translation>
    </message>
    <message>
        <source>버스 B의 음량을 천천히 바꾼다</source>
        <translation>バスBの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>버스 C의 이득을 정한다</source>
        <translation>バスCのゲインを設定</translation>
    </message>
    <message>
        <source>버스 C의 음량을 정한다</source>
        <translation>バスCの音量を設定</translation>
    </message>
    <message>
        <source>버스 C의 음량을 천천히 바꾼다</source>
        <translation>バスCの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>버스 D의 이득을 정한다</source>
        <translation>バスDのゲインを設定</translation>
    </message>
    <message>
        <source>버스 D의 음량을 정한다</source>
        <translation>バスDの音量を設定</translation>
    </message>
    <message>
        <source>버스 D의 음량을 천천히 바꾼다</source>
        <translation>バスDの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>버스 E의 이득을 정한다</source>
        <translation>バスEのゲインを設定</translation>
    </message>
    <message>
        <source>버스 E의 음량을 정한다</source>
        <translation>バスEの音量を設定</translation>
    </message>
    <message>
        <source>버스 E의 음량을 천천히 바꾼다</source>
        <translation>バスEの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>버스 F의 이득을 정한다</source>
        <translation>バスFのゲインを設定</translation>
    </message>
    <message>
        <source>버스 F의 음량을 정한다</source>
        <translation>バスFの音量を設定</translation>
    </message>
    <message>
        <source>버스 F의 음량을 천천히 바꾼다</source>
        <translation>バスFの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>버스 G의 이득을 정한다</source>
        <translation>バスGのゲインを設定</translation>
    </message>
    <message>
        <source>버스 G의 음량을 정한다</source>
        <translation>バスGの音量を設定</translation>
    </message>
    <message>
        <source>버스 G의 음량을 천천히 바꾼다</source>
        <translation>バスGの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>입력의 이득을 정한다</source>
        <translation>入力のゲインを設定</translation>
    </message>
    <message>
        <source>입력의 1번 채널 이득을 정한다</source>
        <translation>入力のチャンネル1のゲインを設定</translation>
    </message>
    <message>
        <source>입력의 2번 채널 이득을 정한다</source>
        <translation>入力のチャンネル2のゲインを設定</translation>
    </message>
    <message>
        <source>헤드폰 음량을 정한다</source>
        <translation>ヘッドホン音量を設定</translation>
    </message>
    <message>
        <source>마스터 이득을 정한다</source>
        <translation>マスターのゲインを設定</translation>
    </message>
    <message>
        <source>마스터 음량을 정한다</source>
        <translation>マスターの音量を設定</translation>
    </message>
    <message>
        <source>마스터 음량을 천천히 바꾼다</source>
        <translation>マスターの音量をゆっくり変える</translation>
    </message>
    <message>
        <source>입력의 음량을 정한다</source>
        <translation>入力の音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 음량을 정한다</source>
        <translation>バスミキサーでバスの音量を設定</translation>
    </message>
    <message>
        <source>버스와 음량을 쉼표로: A,80</source>
        <translation>バスと音量をカンマ区切りで: A,80</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 A 음량을 정한다</source>
        <translation>バスミキサーでバスAの音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 B 음량을 정한다</source>
        <translation>バスミキサーでバスBの音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 C 음량을 정한다</source>
        <translation>バスミキサーでバスCの音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 D 음량을 정한다</source>
        <translation>バスミキサーでバスDの音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 E 음량을 정한다</source>
        <translation>バスミキサーでバスEの音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 F 음량을 정한다</source>
        <translation>バスミキサーでバスFの音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 G 음량을 정한다</source>
        <translation>バスミキサーでバスGの音量を設定</translation>
    </message>
    <message>
        <source>버스 믹서에서 마스터 음량을 정한다</source>
        <translation>バスミキサーでマスターの音量を設定</translation>
    </message>
    <message>
        <source>입력의 1번 채널 음량을 정한다</source>
        <translation>入力のチャンネル1の音量を設定</translation>
    </message>
    <message>
        <source>입력의 2번 채널 음량을 정한다</source>
        <translation>入力のチャンネル2の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力チャンネルの音量を設定</translation>
    </message>
    <message>
        <source>채널 번호와 음량을 쉼표로: 1,80</source>
        <translation>チャンネル番号と音量をカンマ区切りで: 1,80</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 1번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル1の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 10번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル10の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 11번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル11の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 12번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル12の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 13번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル13の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 14번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル14の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 15번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル15の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 16번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル16の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 2번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル2の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 3번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル3の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 4번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル4の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 5번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル5の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 6번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル6の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 7번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル7の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 8번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル8の音量を設定</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 9번 채널 음량을 정한다</source>
        <translation>チャンネルミキサーで入力のチャンネル9の音量を設定</translation>
    </message>
    <message>
        <source>입력의 음량을 천천히 바꾼다</source>
        <translation>入力の音量をゆっくり変える</translation>
    </message>
    <message>
        <source>입력 솔로를 켜거나 끈다</source>
        <translation>入力のソロを切り替え</translation>
    </message>
    <message>
        <source>모든 입력의 솔로를 끈다</source>
        <translation>すべての入力のソロをオフ</translation>
    </message>
    <message>
        <source>입력 솔로를 끈다</source>
        <translation>入力のソロをオフ</translation>
    </message>
    <message>
        <source>입력 솔로를 켠다</source>
        <translation>入力のソロをオン</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켜거나 끈다</source>
        <translation>入力の PFL ソロを切り替え</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 끈다</source>
        <translation>入力の PFL ソロをオフ</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켠다</source>
        <translation>入力の PFL ソロをオン</translation>
    </message>
    <message>
        <source>섞이며 미리보기를 송출로 전환한다</source>
        <translation>クロスフェードでプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>걸리는 시간 (밀리초)</source>
        <translation>所要時間（ミリ秒）</translation>
    </message>
    <message>
        <source>확대하며 전환한다</source>
        <translation>ズームしながらトランジション</translation>
    </message>
    <message>
        <source>닦아내듯 전환한다</source>
        <translation>ワイプでトランジション</translation>
    </message>
    <message>
        <source>밀어내며 전환한다</source>
        <translation>スライドでトランジション</translation>
    </message>
    <message>
        <source>날아 들어오며 전환한다</source>
        <translation>フライインでトランジション</translation>
    </message>
    <message>
        <source>서로 확대하며 전환한다</source>
        <translation>クロスズームでトランジション</translation>
    </message>
    <message>
        <source>돌며 날아 들어오며 전환한다</source>
        <translation>回転フライインでトランジション</translation>
    </message>
    <message>
        <source>입방체를 돌리며 전환한다</source>
        <translation>キューブ回転でトランジション</translation>
    </message>
    <message>
        <source>입방체를 돌리고 확대하며 전환한다</source>
        <translation>キューブ回転とズームでトランジション</translation>
    </message>
    <message>
        <source>위아래로 닦아내듯 전환한다</source>
        <translation>上下のワイプでトランジション</translation>
    </message>
    <message>
        <source>위아래로 밀어내며 전환한다</source>
        <translation>上下のスライドでトランジション</translation>
    </message>
    <message>
        <source>두 화면을 합치며 전환한다</source>
        <translation>二つの画面を合わせてトランジション</translation>
    </message>
    <message>
        <source>반대쪽으로 닦아내듯 전환한다</source>
        <translation>逆方向のワイプでトランジション</translation>
    </message>
    <message>
        <source>반대쪽으로 밀어내며 전환한다</source>
        <translation>逆方向のスライドでトランジション</translation>
    </message>
    <message>
        <source>아래에서 위로 닦아내듯 전환한다</source>
        <translation>下から上へのワイプでトランジション</translation>
    </message>
    <message>
        <source>아래에서 위로 밀어내며 전환한다</source>
        <translation>下から上へのスライドでトランジション</translation>
    </message>
    <message>
        <source>양쪽 문이 열리듯 전환한다</source>
        <translation>両開きの扉のようにトランジション</translation>
    </message>
    <message>
        <source>셔터가 올라가듯 전환한다</source>
        <translation>シャッターが上がるようにトランジション</translation>
    </message>
    <message>
        <source>투명도를 살려 섞으며 전환한다</source>
        <translation>透明度を保ってクロスフェードでトランジション</translation>
    </message>
    <message>
        <source>미리보기를 송출로 바로 자른다</source>
        <translation>プレビューをプログラムへカット</translation>
    </message>
    <message>
        <source>대상 믹스 번호 (생략하면 주 믹스)</source>
        <translation>対象のミックス番号（省略時はメインミックス）</translation>
    </message>
    <message>
        <source>미리보기를 거치지 않고 입력을 바로 송출로 자른다</source>
        <translation>プレビューを経ずに入力をプログラムへ直接カット</translation>
    </message>
    <message>
        <source>송출을 검은 화면으로 페이드하거나 되돌린다</source>
        <translation>プログラムを黒にフェード/復帰</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올리고 곧바로 송출로 전환한다</source>
        <translation>入力をプレビューに出してすぐにプログラムへトランジション</translation>
    </message>
    <message>
        <source>T바 위치를 정한다</source>
        <translation>Tバーの位置を設定</translation>
    </message>
    <message>
        <source>위치 0-255</source>
        <translation>位置 0-255</translation>
    </message>
    <message>
        <source>스팅어 1에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー1に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>스팅어 2에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー2に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>스팅어 3에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー3に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>스팅어 4에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー4に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>스팅어 5에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー5に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>스팅어 6에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー6に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>스팅어 7에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー7に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>스팅어 8에 쓸 GT 제목 입력을 정한다</source>
        <translation>スティンガー8に使うGTタイトル入力を設定</translation>
    </message>
    <message>
        <source>전환 버튼 1의 시간을 정한다</source>
        <translation>トランジションボタン1の時間を設定</translation>
    </message>
    <message>
        <source>시간 (밀리초)</source>
        <translation>時間（ミリ秒）</translation>
    </message>
    <message>
        <source>전환 버튼 2의 시간을 정한다</source>
        <translation>トランジションボタン2の時間を設定</translation>
    </message>
    <message>
        <source>전환 버튼 3의 시간을 정한다</source>
        <translation>トランジションボタン3の時間を設定</translation>
    </message>
    <message>
        <source>전환 버튼 4의 시간을 정한다</source>
        <translation>トランジションボタン4の時間を設定</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과를 정한다</source>
        <translation>トランジションボタン1のエフェクトを設定</translation>
    </message>
    <message>
        <source>효과 이름 (Fade, Wipe, Stinger1 …)</source>
        <translation>エフェクト名（Fade、Wipe、Stinger1 …）</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과를 정한다</source>
        <translation>トランジションボタン2のエフェクトを設定</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과를 정한다</source>
        <translation>トランジションボタン3のエフェクトを設定</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과를 정한다</source>
        <translation>トランジションボタン4のエフェクトを設定</translation>
    </message>
    <message>
        <source>스팅어 1로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー1でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>스팅어 2로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー2でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>스팅어 3로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー3でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>스팅어 4로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー4でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>스팅어 5로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー5でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>스팅어 6로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー6でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>스팅어 7로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー7でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>스팅어 8로 미리보기를 송출로 전환한다</source>
        <translation>スティンガー8でプレビューをプログラムへトランジション</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과와 시간으로 전환한다</source>
        <translation>トランジションボタン1のエフェクトと時間でトランジション</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과와 시간으로 전환한다</source>
        <translation>トランジションボタン2のエフェクトと時間でトランジション</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과와 시간으로 전환한다</source>
        <translation>トランジションボタン3のエフェクトと時間でトランジション</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과와 시간으로 전환한다</source>
        <translation>トランジションボタン4のエフェクトと時間でトランジション</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켜거나 끈다</source>
        <translation>全画面出力を切り替え</translation>
    </message>
    <message>
        <source>전체 화면 출력을 끈다</source>
        <translation>全画面出力をオフ</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켠다</source>
        <translation>全画面出力をオン</translation>
    </message>
    <message>
        <source>출력 2에 보낼 화면을 정한다</source>
        <translation>出力2に送る画面を設定</translation>
    </message>
    <message>
        <source>Output, Preview, MultiView 또는 Input</source>
        <translation>Output、Preview、MultiView または Input</translation>
    </message>
    <message>
        <source>출력 3에 보낼 화면을 정한다</source>
        <translation>出力3に送る画面を設定</translation>
    </message>
    <message>
        <source>출력 4에 보낼 화면을 정한다</source>
        <translation>出力4に送る画面を設定</translation>
    </message>
    <message>
        <source>출력 5에 보낼 화면을 정한다</source>
        <translation>出力5に送る画面を設定</translation>
    </message>
    <message>
        <source>출력 6에 보낼 화면을 정한다</source>
        <translation>出力6に送る画面を設定</translation>
    </message>
    <message>
        <source>출력 7에 보낼 화면을 정한다</source>
        <translation>出力7に送る画面を設定</translation>
    </message>
    <message>
        <source>출력 8에 보낼 화면을 정한다</source>
        <translation>出力8に送る画面を設定</translation>
    </message>
    <message>
        <source>두 번째 외부 출력에 보낼 화면을 정한다</source>
        <translation>2番目の外部出力に送る画面を設定</translation>
    </message>
    <message>
        <source>전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>全画面出力に送る画面を設定</translation>
    </message>
    <message>
        <source>두 번째 전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>2番目の全画面出力に送る画面を設定</translation>
    </message>
    <message>
        <source>송출 화면을 그림 파일로 저장한다</source>
        <translation>プログラム画面を画像ファイルに保存</translation>
    </message>
    <message>
        <source>파일 이름 (생략하면 자동)</source>
        <translation>ファイル名（省略時は自動）</translation>
    </message>
    <message>
        <source>입력 화면을 그림 파일로 저장한다</source>
        <translation>入力画面を画像ファイルに保存</translation>
    </message>
    <message>
        <source>외부 출력을 시작한다</source>
        <translation>外部出力を開始</translation>
    </message>
    <message>
        <source>멀티코더를 시작한다</source>
        <translation>マルチコーダーを開始</translation>
    </message>
    <message>
        <source>녹화를 시작한다</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>SRT 출력을 시작한다</source>
        <translation>SRT 出力を開始</translation>
    </message>
    <message>
        <source>SRT 출력 번호 1-4 (생략하면 모두)</source>
        <translation>SRT 出力番号 1-4（省略時はすべて）</translation>
    </message>
    <message>
        <source>외부 출력을 시작하거나 멈춘다</source>
        <translation>外部出力を開始/停止</translation>
    </message>
    <message>
        <source>멀티코더를 시작하거나 멈춘다</source>
        <translation>マルチコーダーを開始/停止</translation>
    </message>
    <message>
        <source>녹화를 시작하거나 멈춘다</source>
        <translation>録画を開始/停止</translation>
    </message>
    <message>
        <source>SRT 출력을 시작하거나 멈춘다</source>
        <translation>SRT 出力を開始/停止</translation>
    </message>
    <message>
        <source>스트리밍을 시작하거나 멈춘다</source>
        <translation>ストリーミングを開始/停止</translation>
    </message>
    <message>
        <source>스트림 번호 0-4 (생략하면 모두)</source>
        <translation>ストリーム番号 0-4（省略時はすべて）</translation>
    </message>
    <message>
        <source>스트리밍을 시작한다</source>
        <translation>ストリーミングを開始</translation>
    </message>
    <message>
        <source>외부 출력을 멈춘다</source>
        <translation>外部出力を停止</translation>
    </message>
    <message>
        <source>멀티코더를 멈춘다</source>
        <translation>マルチコーダーを停止</translation>
    </message>
    <message>
        <source>녹화를 멈춘다</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>SRT 출력을 멈춘다</source>
        <translation>SRT 出力を停止</translation>
    </message>
    <message>
        <source>스트리밍을 멈춘다</source>
        <translation>ストリーミングを停止</translation>
    </message>
    <message>
        <source>스트림 대상의 스트림 키를 바꾼다</source>
        <translation>ストリーム先のストリームキーを変更</translation>
    </message>
    <message>
        <source>스트림 번호와 새 스트림 키을(를) 쉼표로: 0,값</source>
        <translation>ストリーム番号と新しいストリームキーをカンマ区切りで: 0,値</translation>
    </message>
    <message>
        <source>스트림 대상의 암호를 바꾼다</source>
        <translation>ストリーム先のパスワードを変更</translation>
    </message>
    <message>
        <source>스트림 번호와 새 암호을(를) 쉼표로: 0,값</source>
        <translation>ストリーム番号と新しいパスワードをカンマ区切りで: 0,値</translation>
    </message>
    <message>
        <source>스트림 대상의 주소를 바꾼다</source>
        <translation>ストリーム先のアドレスを変更</translation>
    </message>
    <message>
        <source>스트림 번호와 새 주소을(를) 쉼표로: 0,값</source>
        <translation>ストリーム番号と新しいアドレスをカンマ区切りで: 0,値</translation>
    </message>
    <message>
        <source>스트림 대상의 사용자 이름을 바꾼다</source>
        <translation>ストリーム先のユーザー名を変更</translation>
    </message>
    <message>
        <source>스트림 번호와 새 사용자 이름을(를) 쉼표로: 0,값</source>
        <translation>ストリーム番号と新しいユーザー名をカンマ区切りで: 0,値</translation>
    </message>
    <message>
        <source>녹화 기록에 지금 녹화 시간을 적는다</source>
        <translation>録画ログに現在の録画時間を記録</translation>
    </message>
    <message>
        <source>함께 적을 메모</source>
        <translation>一緒に記録するメモ</translation>
    </message>
    <message>
        <source>카운트다운에 시간을 더하거나 뺀다</source>
        <translation>カウントダウンに時間を加算/減算</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 번호 (0부터)</source>
        <translation>変更するタイトル要素の番号（0から）</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 이름 (예: Headline.Text)</source>
        <translation>変更するタイトル要素の名前（例: Headline.Text）</translation>
    </message>
    <message>
        <source>더하거나 뺄 시간 (초)</source>
        <translation>加算/減算する時間（秒）</translation>
    </message>
    <message>
        <source>카운트다운 시간을 바꾼다</source>
        <translation>カウントダウンの時間を変更</translation>
    </message>
    <message>
        <source>새 시간 (hh:mm:ss)</source>
        <translation>新しい時間（hh:mm:ss）</translation>
    </message>
    <message>
        <source>다음 제목 프리셋을 고른다</source>
        <translation>次のタイトルプリセットを選択</translation>
    </message>
    <message>
        <source>카운트다운을 멈춘다</source>
        <translation>カウントダウンを停止</translation>
    </message>
    <message>
        <source>제목 그리기를 멈춘다</source>
        <translation>タイトルの描画を一時停止</translation>
    </message>
    <message>
        <source>이전 제목 프리셋을 고른다</source>
        <translation>前のタイトルプリセットを選択</translation>
    </message>
    <message>
        <source>멈춘 제목 그리기를 다시 시작한다</source>
        <translation>一時停止したタイトルの描画を再開</translation>
    </message>
    <message>
        <source>제목 프리셋을 번호로 고른다</source>
        <translation>番号でタイトルプリセットを選択</translation>
    </message>
    <message>
        <source>프리셋 번호 (0부터)</source>
        <translation>プリセット番号（0から）</translation>
    </message>
    <message>
        <source>제목 요소의 색을 바꾼다</source>
        <translation>タイトル要素の色を変更</translation>
    </message>
    <message>
        <source>색: #RRGGBB 또는 #AARRGGBB</source>
        <translation>色: #RRGGBB または #AARRGGBB</translation>
    </message>
    <message>
        <source>카운트다운 시간을 정한다</source>
        <translation>カウントダウンの時間を設定</translation>
    </message>
    <message>
        <source>시간 (hh:mm:ss)</source>
        <translation>時間（hh:mm:ss）</translation>
    </message>
    <message>
        <source>제목의 그림을 바꾼다</source>
        <translation>タイトルの画像を変更</translation>
    </message>
    <message>
        <source>그림 파일 경로 또는 주소</source>
        <translation>画像ファイルのパスまたはアドレス</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켜거나 끈다</source>
        <translation>タイトルの画像の表示を切り替え</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 끈다</source>
        <translation>タイトルの画像を非表示</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켠다</source>
        <translation>タイトルの画像を表示</translation>
    </message>
    <message>
        <source>제목의 글을 바꾼다</source>
        <translation>タイトルの文字を変更</translation>
    </message>
    <message>
        <source>새 글</source>
        <translation>新しい文字</translation>
    </message>
    <message>
        <source>제목 글자의 색을 바꾼다</source>
        <translation>タイトルの文字色を変更</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켜거나 끈다</source>
        <translation>タイトルの文字の表示を切り替え</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 끈다</source>
        <translation>タイトルの文字を非表示</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켠다</source>
        <translation>タイトルの文字を表示</translation>
    </message>
    <message>
        <source>제목 자막 흐름의 속도를 정한다</source>
        <translation>タイトルのテロップが流れる速度を設定</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>카운트다운을 시작한다</source>
        <translation>カウントダウンを開始</translation>
    </message>
    <message>
        <source>카운트다운을 멈추고 처음으로 돌린다</source>
        <translation>カウントダウンを停止して最初に戻す</translation>
    </message>
    <message>
        <source>카운트다운을 잠시 멈추거나 이어간다</source>
        <translation>カウントダウンを一時停止/再開</translation>
    </message>
    <message>
        <source>제목의 애니메이션을 시작한다</source>
        <translation>タイトルのアニメーションを開始</translation>
    </message>
    <message>
        <source>애니메이션 이름 (TransitionIn, TransitionOut …)</source>
        <translation>アニメーション名（TransitionIn、TransitionOut …）</translation>
    </message>
    <message>
        <source>입력을 송출로 바로 올린다</source>
        <translation>入力をプログラムに直接出す</translation>
    </message>
    <message>
        <source>새 입력을 더한다</source>
        <translation>新しい入力を追加</translation>
    </message>
    <message>
        <source>종류와 경로를 | 로: Video|C:\clip.mp4</source>
        <translation>種類とパスを | 区切りで: Video|C:\clip.mp4</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 끈다</source>
        <translation>プログラムから外れたときの自動停止をオフ</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 켠다</source>
        <translation>プログラムから外れたときの自動停止をオン</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켜거나 끈다</source>
        <translation>リストの最初の項目からの自動再生を切り替え</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 끈다</source>
        <translation>リストの最初の項目からの自動再生をオフ</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켠다</source>
        <translation>リストの最初の項目からの自動再生をオン</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켜거나 끈다</source>
        <translation>リストの次の項目の自動再生を切り替え</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 끈다</source>
        <translation>リストの次の項目の自動再生をオフ</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켠다</source>
        <translation>リストの次の項目の自動再生をオン</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 끈다</source>
        <translation>プログラムに出たときの自動再生をオフ</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 켠다</source>
        <translation>プログラムに出たときの自動再生をオン</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 끈다</source>
        <translation>プログラムに出るときの先頭からの再生をオフ</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 켠다</source>
        <translation>プログラムに出るときの先頭からの再生をオン</translation>
    </message>
    <message>
        <source>입력의 색을 자동으로 맞춘다</source>
        <translation>入力の色を自動調整</translation>
    </message>
    <message>
        <source>입력의 색 보정을 처음으로 돌린다</source>
        <translation>入力の色補正をリセット</translation>
    </message>
    <message>
        <source>입력을 가리키는 가상 입력을 만든다</source>
        <translation>入力を参照する仮想入力を作成</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 끈다</source>
        <translation>入力のデインターレースをオフ</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 켠다</source>
        <translation>入力のデインターレースをオン</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켜거나 끈다</source>
        <translation>入力のエフェクト1を切り替え</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 끈다</source>
        <translation>入力のエフェクト1をオフ</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켠다</source>
        <translation>入力のエフェクト1をオン</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켜거나 끈다</source>
        <translation>入力のエフェクト2を切り替え</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 끈다</source>
        <translation>入力のエフェクト2をオフ</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켠다</source>
        <translation>入力のエフェクト2をオン</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켜거나 끈다</source>
        <translation>入力のエフェクト3を切り替え</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 끈다</source>
        <translation>入力のエフェクト3をオフ</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켠다</source>
        <translation>入力のエフェクト3をオン</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켜거나 끈다</source>
        <translation>入力のエフェクト4を切り替え</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 끈다</source>
        <translation>入力のエフェクト4をオフ</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켠다</source>
        <translation>入力のエフェクト4をオン</translation>
    </message>
    <message>
        <source>입력의 GO 동작을 실행한다</source>
        <translation>入力の GO 動作を実行</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 숨긴다</source>
        <translation>入力プレビュー画面を隠す</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 연다</source>
        <translation>入力プレビュー画面を開く</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 열거나 숨긴다</source>
        <translation>入力プレビュー画面を開く/隠す</translation>
    </message>
    <message>
        <source>입력의 레이어를 끈다</source>
        <translation>入力のレイヤーをオフ</translation>
    </message>
    <message>
        <source>레이어 번호 1-10</source>
        <translation>レイヤー番号 1-10</translation>
    </message>
    <message>
        <source>입력의 레이어를 켠다</source>
        <translation>入力のレイヤーをオン</translation>
    </message>
    <message>
        <source>입력의 레이어를 켜거나 끈다</source>
        <translation>入力のレイヤーを切り替え</translation>
    </message>
    <message>
        <source>목록 입력에 파일을 더한다</source>
        <translation>リスト入力にファイルを追加</translation>
    </message>
    <message>
        <source>파일 경로</source>
        <translation>ファイルのパス</translation>
    </message>
    <message>
        <source>목록 입력의 항목을 파일로 내보낸다</source>
        <translation>リスト入力の項目をファイルに書き出す</translation>
    </message>
    <message>
        <source>저장할 파일 이름</source>
        <translation>保存するファイル名</translation>
    </message>
    <message>
        <source>목록 항목을 끈다</source>
        <translation>リスト項目をオフ</translation>
    </message>
    <message>
        <source>항목 번호 (1부터)</source>
        <translation>項目番号（1から）</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 끈다</source>
        <translation>強調表示中のリスト項目をオフ</translation>
    </message>
    <message>
        <source>목록 항목을 켠다</source>
        <translation>リスト項目をオン</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켠다</source>
        <translation>強調表示中のリスト項目をオン</translation>
    </message>
    <message>
        <source>목록 항목을 강조한다</source>
        <translation>リスト項目を強調表示</translation>
    </message>
    <message>
        <source>다음 목록 항목을 강조한다</source>
        <translation>次のリスト項目を強調表示</translation>
    </message>
    <message>
        <source>이전 목록 항목을 강조한다</source>
        <translation>前のリスト項目を強調表示</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 고른다</source>
        <translation>強調表示中のリスト項目を選択</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켜거나 끈다</source>
        <translation>強調表示中のリスト項目を切り替え</translation>
    </message>
    <message>
        <source>목록을 끝까지 재생한 뒤 멈춘다</source>
        <translation>リストを最後まで再生して停止</translation>
    </message>
    <message>
        <source>목록에서 항목을 지운다</source>
        <translation>リストから項目を削除</translation>
    </message>
    <message>
        <source>목록의 모든 항목을 지운다</source>
        <translation>リストのすべての項目を削除</translation>
    </message>
    <message>
        <source>목록 편집 창을 열거나 닫는다</source>
        <translation>リスト編集画面を開く/閉じる</translation>
    </message>
    <message>
        <source>목록의 순서를 섞는다</source>
        <translation>リストの順番をシャッフル</translation>
    </message>
    <message>
        <source>라이브 입력을 멈추거나 이어서 재생한다</source>
        <translation>ライブ入力を一時停止/再開</translation>
    </message>
    <message>
        <source>반복 재생을 켜거나 끈다</source>
        <translation>ループ再生を切り替え</translation>
    </message>
    <message>
        <source>반복 재생을 끈다</source>
        <translation>ループ再生をオフ</translation>
    </message>
    <message>
        <source>반복 재생을 켠다</source>
        <translation>ループ再生をオン</translation>
    </message>
    <message>
        <source>지금 위치를 시작 지점으로 표시한다</source>
        <translation>現在の位置を開始点に設定</translation>
    </message>
    <message>
        <source>지금 위치를 끝 지점으로 표시한다</source>
        <translation>現在の位置を終了点に設定</translation>
    </message>
    <message>
        <source>시작·끝 지점을 지운다</source>
        <translation>開始点と終了点を消去</translation>
    </message>
    <message>
        <source>시작 지점을 지운다</source>
        <translation>開始点を消去</translation>
    </message>
    <message>
        <source>끝 지점을 지운다</source>
        <translation>終了点を消去</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 끈다</source>
        <translation>入力の左右反転をオフ</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 켠다</source>
        <translation>入力の左右反転をオン</translation>
    </message>
    <message>
        <source>입력을 다른 자리로 옮긴다</source>
        <translation>入力を別の位置へ移動</translation>
    </message>
    <message>
        <source>새 자리 번호 (1부터)</source>
        <translation>新しい位置の番号（1から）</translation>
    </message>
    <message>
        <source>입력의 레이어 순서를 바꾼다</source>
        <translation>入力のレイヤーの順番を変更</translation>
    </message>
    <message>
        <source>옮길 레이어와 새 자리를 쉼표로: 1,3</source>
        <translation>移動するレイヤーと新しい位置をカンマ区切りで: 1,3</translation>
    </message>
    <message>
        <source>목록의 다음 항목으로 넘어간다</source>
        <translation>リストの次の項目へ進む</translation>
    </message>
    <message>
        <source>사진 입력의 다음 사진으로 넘어간다</source>
        <translation>写真入力の次の写真へ進む</translation>
    </message>
    <message>
        <source>재생을 멈춘다</source>
        <translation>再生を停止</translation>
    </message>
    <message>
        <source>재생한다</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>재생하거나 멈춘다</source>
        <translation>再生/停止</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올린다</source>
        <translation>入力をプレビューに出す</translation>
    </message>
    <message>
        <source>다음 입력을 미리보기에 올린다</source>
        <translation>次の入力をプレビューに出す</translation>
    </message>
    <message>
        <source>이전 입력을 미리보기에 올린다</source>
        <translation>前の入力をプレビューに出す</translation>
    </message>
    <message>
        <source>목록의 이전 항목으로 돌아간다</source>
        <translation>リストの前の項目に戻る</translation>
    </message>
    <message>
        <source>사진 입력의 이전 사진으로 돌아간다</source>
        <translation>写真入力の前の写真に戻る</translation>
    </message>
    <message>
        <source>입력을 지운다</source>
        <translation>入力を削除</translation>
    </message>
    <message>
        <source>입력의 위치·잘라내기·효과를 처음으로 돌린다</source>
        <translation>入力の位置・クロップ・エフェクトをリセット</translation>
    </message>
    <message>
        <source>처음부터 다시 재생한다</source>
        <translation>最初から再生し直す</translation>
    </message>
    <message>
        <source>영상 지연 입력의 버퍼를 파일로 저장한다</source>
        <translation>映像ディレイ入力のバッファをファイルに保存</translation>
    </message>
    <message>
        <source>입력 분류 탭을 고른다</source>
        <translation>入力の分類タブを選択</translation>
    </message>
    <message>
        <source>분류 번호 또는 이름</source>
        <translation>分類の番号または名前</translation>
    </message>
    <message>
        <source>목록이나 사진 입력의 항목을 번호로 고른다</source>
        <translation>リストまたは写真入力の項目を番号で選択</translation>
    </message>
    <message>
        <source>입력의 불투명도를 정한다</source>
        <translation>入力の不透明度を設定</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>색 보정 게인의 B 값을 정한다</source>
        <translation>色補正ゲインのB値を設定</translation>
    </message>
    <message>
        <source>0에서 2</source>
        <translation>0から2</translation>
    </message>
    <message>
        <source>색 보정 게인의 G 값을 정한다</source>
        <translation>色補正ゲインのG値を設定</translation>
    </message>
    <message>
        <source>색 보정 게인의 R 값을 정한다</source>
        <translation>色補正ゲインのR値を設定</translation>
    </message>
    <message>
        <source>색 보정 게인의 RGB 값을 정한다</source>
        <translation>色補正ゲインのRGB値を設定</translation>
    </message>
    <message>
        <source>색 보정 게인의 Y 값을 정한다</source>
        <translation>色補正ゲインのY値を設定</translation>
    </message>
    <message>
        <source>색 보정 감마의 B 값을 정한다</source>
        <translation>色補正ガンマのB値を設定</translation>
    </message>
    <message>
        <source>-1에서 1</source>
        <translation>-1から1</translation>
    </message>
    <message>
        <source>색 보정 감마의 G 값을 정한다</source>
        <translation>色補正ガンマのG値を設定</translation>
    </message>
    <message>
        <source>색 보정 감마의 R 값을 정한다</source>
        <translation>色補正ガンマのR値を設定</translation>
    </message>
    <message>
        <source>색 보정 감마의 RGB 값을 정한다</source>
        <translation>色補正ガンマのRGB値を設定</translation>
    </message>
    <message>
        <source>색 보정 감마의 Y 값을 정한다</source>
        <translation>色補正ガンマのY値を設定</translation>
    </message>
    <message>
        <source>색 보정 색조를 정한다</source>
        <translation>色補正の色相を設定</translation>
    </message>
    <message>
        <source>-180에서 180</source>
        <translation>-180から180</translation>
    </message>
    <message>
        <source>색 보정 리프트의 B 값을 정한다</source>
        <translation>色補正リフトのB値を設定</translation>
    </message>
    <message>
        <source>색 보정 리프트의 G 값을 정한다</source>
        <translation>色補正リフトのG値を設定</translation>
    </message>
    <message>
        <source>색 보정 리프트의 R 값을 정한다</source>
        <translation>色補正リフトのR値を設定</translation>
    </message>
    <message>
        <source>색 보정 리프트의 RGB 값을 정한다</source>
        <translation>色補正リフトのRGB値を設定</translation>
    </message>
    <message>
        <source>색 보정 리프트의 Y 값을 정한다</source>
        <translation>色補正リフトのY値を設定</translation>
    </message>
    <message>
        <source>색 보정 채도를 정한다</source>
        <translation>色補正の彩度を設定</translation>
    </message>
    <message>
        <source>입력의 잘라내기를 한 번에 정한다</source>
        <translation>入力のクロップを一括設定</translation>
    </message>
    <message>
        <source>X1,Y1,X2,Y2 (0-1)</source>
        <translation>X1,Y1,X2,Y2 (0-1)</translation>
    </message>
    <message>
        <source>입력의 X1 잘라내기를 정한다</source>
        <translation>入力のX1クロップを設定</translation>
    </message>
    <message>
        <source>0-1</source>
        <translation>0-1</translation>
    </message>
    <message>
        <source>입력의 X2 잘라내기를 정한다</source>
        <translation>入力のX2クロップを設定</translation>
    </message>
    <message>
        <source>입력의 Y1 잘라내기를 정한다</source>
        <translation>入力のY1クロップを設定</translation>
    </message>
    <message>
        <source>입력의 Y2 잘라내기를 정한다</source>
        <translation>入力のY2クロップを設定</translation>
    </message>
    <message>
        <source>동적 입력 1을 정한다</source>
        <translation>動的入力1を設定</translation>
    </message>
    <message>
        <source>동적 입력 2을 정한다</source>
        <translation>動的入力2を設定</translation>
    </message>
    <message>
        <source>동적 입력 3을 정한다</source>
        <translation>動的入力3を設定</translation>
    </message>
    <message>
        <source>동적 입력 4을 정한다</source>
        <translation>動的入力4を設定</translation>
    </message>
    <message>
        <source>입력 효과 1의 세기를 정한다</source>
        <translation>入力エフェクト1の強さを設定</translation>
    </message>
    <message>
        <source>세기 0-1</source>
        <translation>強さ 0-1</translation>
    </message>
    <message>
        <source>입력 효과 2의 세기를 정한다</source>
        <translation>入力エフェクト2の強さを設定</translation>
    </message>
    <message>
        <source>입력 효과 3의 세기를 정한다</source>
        <translation>入力エフェクト3の強さを設定</translation>
    </message>
    <message>
        <source>입력 효과 4의 세기를 정한다</source>
        <translation>入力エフェクト4の強さを設定</translation>
    </message>
    <message>
        <source>입력의 프레임 지연을 정한다</source>
        <translation>入力のフレーム遅延を設定</translation>
    </message>
    <message>
        <source>지연 프레임 수</source>
        <translation>遅延フレーム数</translation>
    </message>
    <message>
        <source>입력의 이름을 바꾼다</source>
        <translation>入力の名前を変更</translation>
    </message>
    <message>
        <source>새 이름</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>그래픽 입력의 모양을 정한다</source>
        <translation>グラフィック入力の外観を設定</translation>
    </message>
    <message>
        <source>그래픽 이름</source>
        <translation>グラフィック名</translation>
    </message>
    <message>
        <source>그래픽 입력의 색 구성을 정한다</source>
        <translation>グラフィック入力の配色を設定</translation>
    </message>
    <message>
        <source>색 구성 이름</source>
        <translation>配色名</translation>
    </message>
    <message>
        <source>그래픽 입력의 색을 정한다</source>
        <translation>グラフィック入力の色を設定</translation>
    </message>
    <message>
        <source>색: #RRGGBB</source>
        <translation>色: #RRGGBB</translation>
    </message>
    <message>
        <source>입력의 레이어에 다른 입력을 넣는다</source>
        <translation>入力のレイヤーに別の入力を入れる</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera</source>
        <translation>レイヤー番号と入力をカンマ区切りで: 1,Camera</translation>
    </message>
    <message>
        <source>입력의 레이어 10 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー10のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー10の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 10 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー10の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー10の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 10 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー10の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 10 높이를 정한다</source>
        <translation>レイヤー10の高さを設定</translation>
    </message>
    <message>
        <source>화면 높이에 대한 비율 (1이 전체)</source>
        <translation>画面の高さに対する比率（1で全体）</translation>
    </message>
    <message>
        <source>입력의 레이어 10 가로 위치를 정한다</source>
        <translation>レイヤー10の水平位置を設定</translation>
    </message>
    <message>
        <source>-2에서 2</source>
        <translation>-2から2</translation>
    </message>
    <message>
        <source>입력의 레이어 10 세로 위치를 정한다</source>
        <translation>レイヤー10の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー10の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>X,Y,너비,높이 (화소)</source>
        <translation>X,Y,幅,高さ（ピクセル）</translation>
    </message>
    <message>
        <source>입력의 레이어 10 너비를 정한다</source>
        <translation>レイヤー10の幅を設定</translation>
    </message>
    <message>
        <source>화면 너비에 대한 비율 (1이 전체)</source>
        <translation>画面の幅に対する比率（1で全体）</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 위치를 정한다</source>
        <translation>レイヤー10の左端位置を設定</translation>
    </message>
    <message>
        <source>화소 단위 X 좌표</source>
        <translation>ピクセル単位の X 座標</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 위치를 정한다</source>
        <translation>レイヤー10の上端位置を設定</translation>
    </message>
    <message>
        <source>화소 단위 Y 좌표</source>
        <translation>ピクセル単位の Y 座標</translation>
    </message>
    <message>
        <source>입력의 레이어 10 확대 배율을 정한다</source>
        <translation>レイヤー10のズーム倍率を設定</translation>
    </message>
    <message>
        <source>0-5 (1이 원래 크기)</source>
        <translation>0-5（1で元のサイズ）</translation>
    </message>
    <message>
        <source>입력의 레이어 1 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー1のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー1の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー1の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー1の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー1の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 높이를 정한다</source>
        <translation>レイヤー1の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 가로 위치를 정한다</source>
        <translation>レイヤー1の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 세로 위치를 정한다</source>
        <translation>レイヤー1の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー1の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 너비를 정한다</source>
        <translation>レイヤー1の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 위치를 정한다</source>
        <translation>レイヤー1の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 위치를 정한다</source>
        <translation>レイヤー1の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 1 확대 배율을 정한다</source>
        <translation>レイヤー1のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー2のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー2の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー2の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー2の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー2の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 높이를 정한다</source>
        <translation>レイヤー2の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 가로 위치를 정한다</source>
        <translation>レイヤー2の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 세로 위치를 정한다</source>
        <translation>レイヤー2の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー2の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 너비를 정한다</source>
        <translation>レイヤー2の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 위치를 정한다</source>
        <translation>レイヤー2の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 위치를 정한다</source>
        <translation>レイヤー2の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 2 확대 배율을 정한다</source>
        <translation>レイヤー2のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー3のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー3の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー3の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー3の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー3の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 높이를 정한다</source>
        <translation>レイヤー3の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 가로 위치를 정한다</source>
        <translation>レイヤー3の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 세로 위치를 정한다</source>
        <translation>レイヤー3の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー3の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 너비를 정한다</source>
        <translation>レイヤー3の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 위치를 정한다</source>
        <translation>レイヤー3の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 위치를 정한다</source>
        <translation>レイヤー3の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 3 확대 배율을 정한다</source>
        <translation>レイヤー3のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー4のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー4の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー4の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー4の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー4の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 높이를 정한다</source>
        <translation>レイヤー4の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 가로 위치를 정한다</source>
        <translation>レイヤー4の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 세로 위치를 정한다</source>
        <translation>レイヤー4の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー4の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 너비를 정한다</source>
        <translation>レイヤー4の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 위치를 정한다</source>
        <translation>レイヤー4の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 위치를 정한다</source>
        <translation>レイヤー4の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 4 확대 배율을 정한다</source>
        <translation>レイヤー4のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー5のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー5の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー5の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー5の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー5の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 높이를 정한다</source>
        <translation>レイヤー5の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 가로 위치를 정한다</source>
        <translation>レイヤー5の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 세로 위치를 정한다</source>
        <translation>レイヤー5の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー5の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 너비를 정한다</source>
        <translation>レイヤー5の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 위치를 정한다</source>
        <translation>レイヤー5の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 위치를 정한다</source>
        <translation>レイヤー5の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 5 확대 배율을 정한다</source>
        <translation>レイヤー5のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー6のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー6の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー6の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー6の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー6の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 높이를 정한다</source>
        <translation>レイヤー6の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 가로 위치를 정한다</source>
        <translation>レイヤー6の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 세로 위치를 정한다</source>
        <translation>レイヤー6の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー6の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 너비를 정한다</source>
        <translation>レイヤー6の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 위치를 정한다</source>
        <translation>レイヤー6の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 위치를 정한다</source>
        <translation>レイヤー6の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 6 확대 배율을 정한다</source>
        <translation>レイヤー6のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー7のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー7の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー7の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー7の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー7の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 높이를 정한다</source>
        <translation>レイヤー7の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 가로 위치를 정한다</source>
        <translation>レイヤー7の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 세로 위치를 정한다</source>
        <translation>レイヤー7の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー7の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 너비를 정한다</source>
        <translation>レイヤー7の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 위치를 정한다</source>
        <translation>レイヤー7の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 위치를 정한다</source>
        <translation>レイヤー7の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 7 확대 배율을 정한다</source>
        <translation>レイヤー7のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー8のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー8の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー8の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー8の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー8の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 높이를 정한다</source>
        <translation>レイヤー8の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 가로 위치를 정한다</source>
        <translation>レイヤー8の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 세로 위치를 정한다</source>
        <translation>レイヤー8の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー8の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 너비를 정한다</source>
        <translation>レイヤー8の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 위치를 정한다</source>
        <translation>レイヤー8の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 위치를 정한다</source>
        <translation>レイヤー8の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 8 확대 배율을 정한다</source>
        <translation>レイヤー8のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 잘라내기를 한 번에 정한다</source>
        <translation>レイヤー9のクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 잘라내기를 정한다</source>
        <translation>レイヤー9の左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 오른쪽 잘라내기를 정한다</source>
        <translation>レイヤー9の右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 잘라내기를 정한다</source>
        <translation>レイヤー9の上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 아래쪽 잘라내기를 정한다</source>
        <translation>レイヤー9の下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 높이를 정한다</source>
        <translation>レイヤー9の高さを設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 가로 위치를 정한다</source>
        <translation>レイヤー9の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 세로 위치를 정한다</source>
        <translation>レイヤー9の垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위치와 크기를 한 번에 정한다</source>
        <translation>レイヤー9の位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 너비를 정한다</source>
        <translation>レイヤー9の幅を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 위치를 정한다</source>
        <translation>レイヤー9の左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 위치를 정한다</source>
        <translation>レイヤー9の上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 레이어 9 확대 배율을 정한다</source>
        <translation>レイヤー9のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 레이어를 움직이며 바꾼다</source>
        <translation>入力のレイヤーを動きをつけて入れ替え</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera,D</source>
        <translation>レイヤー番号と入力をカンマ区切りで: 1,Camera,D</translation>
    </message>
    <message>
        <source>동적 레이어에 입력을 넣는다</source>
        <translation>動的レイヤーに入力を入れる</translation>
    </message>
    <message>
        <source>넣을 입력</source>
        <translation>入れる入力</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 잘라내기를 한 번에 정한다</source>
        <translation>動的レイヤーのクロップを一括設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 잘라내기를 정한다</source>
        <translation>動的レイヤーの左クロップを設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 오른쪽 잘라내기를 정한다</source>
        <translation>動的レイヤーの右クロップを設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 잘라내기를 정한다</source>
        <translation>動的レイヤーの上クロップを設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 아래쪽 잘라내기를 정한다</source>
        <translation>動的レイヤーの下クロップを設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 높이를 정한다</source>
        <translation>動的レイヤーの高さを設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 가로 위치를 정한다</source>
        <translation>動的レイヤーの水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 세로 위치를 정한다</source>
        <translation>動的レイヤーの垂直位置を設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위치와 크기를 한 번에 정한다</source>
        <translation>動的レイヤーの位置とサイズを一括設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 너비를 정한다</source>
        <translation>動的レイヤーの幅を設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 위치를 정한다</source>
        <translation>動的レイヤーの左端位置を設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 위치를 정한다</source>
        <translation>動的レイヤーの上端位置を設定</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 확대 배율을 정한다</source>
        <translation>動的レイヤーのズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 가로 위치를 정한다</source>
        <translation>入力の水平位置を設定</translation>
    </message>
    <message>
        <source>입력의 세로 위치를 정한다</source>
        <translation>入力の垂直位置を設定</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과를 정한다</source>
        <translation>写真入力の切り替えエフェクトを設定</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>エフェクト名</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과 시간을 정한다</source>
        <translation>写真入力の切り替えエフェクトの時間を設定</translation>
    </message>
    <message>
        <source>사진 입력이 다음 사진으로 넘어가는 간격을 정한다</source>
        <translation>写真入力が次の写真へ進む間隔を設定</translation>
    </message>
    <message>
        <source>간격 (초)</source>
        <translation>間隔（秒）</translation>
    </message>
    <message>
        <source>재생 위치를 옮긴다</source>
        <translation>再生位置を移動</translation>
    </message>
    <message>
        <source>위치 (밀리초)</source>
        <translation>位置（ミリ秒）</translation>
    </message>
    <message>
        <source>재생 속도를 정한다</source>
        <translation>再生速度を設定</translation>
    </message>
    <message>
        <source>배속 (1이 보통)</source>
        <translation>倍速（1で通常）</translation>
    </message>
    <message>
        <source>느린 재생 속도를 정한다</source>
        <translation>スロー再生の速度を設定</translation>
    </message>
    <message>
        <source>배속 0.1-1</source>
        <translation>倍速 0.1-1</translation>
    </message>
    <message>
        <source>입력의 확대 배율을 정한다</source>
        <translation>入力のズーム倍率を設定</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 끈다</source>
        <translation>入力のシャープ化をオフ</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 켠다</source>
        <translation>入力のシャープ化をオン</translation>
    </message>
    <message>
        <source>입력의 두 레이어를 움직이며 맞바꾼다</source>
        <translation>入力の二つのレイヤーを動きをつけて入れ替え</translation>
    </message>
    <message>
        <source>맞바꿀 레이어 번호를 쉼표로: 1,2,D</source>
        <translation>入れ替えるレイヤー番号をカンマ区切りで: 1,2,D</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 소리를 정한다</source>
        <translation>ビデオ通話に送る音声を設定</translation>
    </message>
    <message>
        <source>소리 원본 (Master, BusA …)</source>
        <translation>音声ソース（Master、BusA …）</translation>
    </message>
    <message>
        <source>영상 통화에 연결한다</source>
        <translation>ビデオ通話に接続</translation>
    </message>
    <message>
        <source>영상 통화에 다시 연결한다</source>
        <translation>ビデオ通話に再接続</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 화면을 정한다</source>
        <translation>ビデオ通話に送る画面を設定</translation>
    </message>
    <message>
        <source>화면 원본 (Output, Preview …)</source>
        <translation>画面ソース（Output、Preview …）</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작한다</source>
        <translation>映像ディレイ入力の録画を開始</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작하거나 멈춘다</source>
        <translation>映像ディレイ入力の録画を開始/停止</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 멈춘다</source>
        <translation>映像ディレイ入力の録画を停止</translation>
    </message>
    <message>
        <source>입력의 재생이 끝날 때까지 기다린다</source>
        <translation>入力の再生が終わるまで待つ</translation>
    </message>
    <message>
        <source>화상 회의에 들어간다</source>
        <translation>ビデオ会議に参加</translation>
    </message>
    <message>
        <source>회의 번호와 암호를 쉼표로</source>
        <translation>会議番号とパスワードをカンマ区切りで</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 끈다</source>
        <translation>ビデオ会議で自分をミュート</translation>
    </message>
    <message>
        <source>화상 회의 참가자를 이름으로 고른다</source>
        <translation>ビデオ会議の参加者を名前で選択</translation>
    </message>
    <message>
        <source>참가자 이름</source>
        <translation>参加者名</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 켠다</source>
        <translation>ビデオ会議で自分のミュートを解除</translation>
    </message>
    <message>
        <source>멀티뷰 레이어의 순서를 바꾼다</source>
        <translation>マルチビューのレイヤーの順番を変更</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켜거나 끈다</source>
        <translation>入力のマルチビューレイヤーを切り替え</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 끈다</source>
        <translation>入力のマルチビューレイヤーをオフ</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켠다</source>
        <translation>入力のマルチビューレイヤーをオン</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ1に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올린다</source>
        <translation>オーバーレイ1に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 1에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ1に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 1을 전환 없이 끈다</source>
        <translation>オーバーレイ1をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 1에서 입력을 내린다</source>
        <translation>オーバーレイ1から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ1の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ2に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올린다</source>
        <translation>オーバーレイ2に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 2에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ2に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 2을 전환 없이 끈다</source>
        <translation>オーバーレイ2をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 2에서 입력을 내린다</source>
        <translation>オーバーレイ2から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ2の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ3に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올린다</source>
        <translation>オーバーレイ3に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 3에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ3に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 3을 전환 없이 끈다</source>
        <translation>オーバーレイ3をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 3에서 입력을 내린다</source>
        <translation>オーバーレイ3から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ3の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ4に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올린다</source>
        <translation>オーバーレイ4に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 4에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ4に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 4을 전환 없이 끈다</source>
        <translation>オーバーレイ4をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 4에서 입력을 내린다</source>
        <translation>オーバーレイ4から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ4の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ5に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올린다</source>
        <translation>オーバーレイ5に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 5에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ5に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 5을 전환 없이 끈다</source>
        <translation>オーバーレイ5をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 5에서 입력을 내린다</source>
        <translation>オーバーレイ5から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ5の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ6に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올린다</source>
        <translation>オーバーレイ6に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 6에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ6に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 6을 전환 없이 끈다</source>
        <translation>オーバーレイ6をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 6에서 입력을 내린다</source>
        <translation>オーバーレイ6から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ6の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ7に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올린다</source>
        <translation>オーバーレイ7に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 7에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ7に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 7을 전환 없이 끈다</source>
        <translation>オーバーレイ7をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 7에서 입력을 내린다</source>
        <translation>オーバーレイ7から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ7の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올리거나 내린다</source>
        <translation>オーバーレイ8に入力を表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올린다</source>
        <translation>オーバーレイ8に入力を表示</translation>
    </message>
    <message>
        <source>오버레이 8에 마지막 입력을 다시 올린다</source>
        <translation>オーバーレイ8に最後の入力を再表示</translation>
    </message>
    <message>
        <source>오버레이 8을 전환 없이 끈다</source>
        <translation>オーバーレイ8をトランジションなしでオフ</translation>
    </message>
    <message>
        <source>오버레이 8에서 입력을 내린다</source>
        <translation>オーバーレイ8から入力を外す</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 전체 화면으로 키운다</source>
        <translation>オーバーレイ8の入力を全画面に拡大</translation>
    </message>
    <message>
        <source>모든 오버레이를 끈다</source>
        <translation>すべてのオーバーレイをオフ</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ1の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ2の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ3の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ4の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ5の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ6の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ7の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 미리보기에 올리거나 내린다</source>
        <translation>オーバーレイ8の入力をプレビューに表示/非表示</translation>
    </message>
    <message>
        <source>멀티뷰 레이어에 입력을 넣는다</source>
        <translation>マルチビューレイヤーに入力を入れる</translation>
    </message>
    <message>
        <source>재생 목록의 다음 항목으로 넘어간다</source>
        <translation>プレイリストの次の項目へ進む</translation>
    </message>
    <message>
        <source>재생 목록의 이전 항목으로 돌아간다</source>
        <translation>プレイリストの前の項目に戻る</translation>
    </message>
    <message>
        <source>재생 목록을 고른다</source>
        <translation>プレイリストを選択</translation>
    </message>
    <message>
        <source>재생 목록 이름</source>
        <translation>プレイリスト名</translation>
    </message>
    <message>
        <source>재생 목록을 시작한다</source>
        <translation>プレイリストを開始</translation>
    </message>
    <message>
        <source>재생 목록을 멈춘다</source>
        <translation>プレイリストを停止</translation>
    </message>
    <message>
        <source>스크립트를 실행한다</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <source>스크립트 이름</source>
        <translation>スクリプト名</translation>
    </message>
    <message>
        <source>주어진 스크립트 코드를 실행한다</source>
        <translation>指定したスクリプトコードを実行</translation>
    </message>
    <message>
        <source>실행할 코드</source>
        <translation>実行するコード</translation>
    </message>
    <message>
        <source>스크립트를 멈춘다</source>
        <translation>スクリプトを停止</translation>
    </message>
    <message>
        <source>모든 스크립트를 멈춘다</source>
        <translation>すべてのスクリプトを停止</translation>
    </message>
    <message>
        <source>코드로 실행한 스크립트를 멈춘다</source>
        <translation>コードで実行したスクリプトを停止</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 1번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ1に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 2번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ2に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 3번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ3に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 4번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ4に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 5번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ5に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 6번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ6に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 7번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ7に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 8번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ8に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 9번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ9に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 10번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ10に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 11번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ11に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 12번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ12に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 13번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ13に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 14번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ14に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 15번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ15に切り替え</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 16번으로 바꾼다</source>
        <translation>リプレイチャンネルAをカメラ16に切り替え</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>最後のイベントの説明文の後ろに文字を追加</translation>
    </message>
    <message>
        <source>리플레이 채널: A, B 또는 생략 (선택된 채널)</source>
        <translation>リプレイチャンネル: A、B または省略（選択中のチャンネル）</translation>
    </message>
    <message>
        <source>붙일 글</source>
        <translation>追加する文字</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>最後のイベントのカメラ説明文の後ろに文字を追加</translation>
    </message>
    <message>
        <source>카메라 번호와 글을 쉼표로</source>
        <translation>カメラ番号と文字をカンマ区切りで</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>選択中のイベントの説明文の後ろに文字を追加</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>選択中のイベントのカメラ説明文の後ろに文字を追加</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 1번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ1に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 2번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ2に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 3번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ3に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 4번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ4に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 5번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ5に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 6번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ6に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 7번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ7に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 8번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ8に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 9번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ9に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 10번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ10に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 11번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ11に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 12번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ12に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 13번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ13に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 14번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ14に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 15번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ15に切り替え</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 16번으로 바꾼다</source>
        <translation>リプレイチャンネルBをカメラ16に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 1번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ1に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 2번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ2に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 3번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ3に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 4번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ4に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 5번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ5に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 6번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ6に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 7번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ7に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 8번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ8に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 9번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ9に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 10번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ10に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 11번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ11に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 12번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ12に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 13번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ13に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 14번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ14に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 15번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ15に切り替え</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 16번으로 바꾼다</source>
        <translation>選択中のリプレイチャンネルをカメラ16に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 1번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ1に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 2번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ2に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 3번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ3に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 4번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ4に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 5번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ5に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 6번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ6に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 7번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ7に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 8번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ8に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 9번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ9に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 10번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ10に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 11번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ11に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 12번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ12に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 13번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ13に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 14번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ14に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 15번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ15に切り替え</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 16번으로 바꾼다</source>
        <translation>リプレイチャンネルCをカメラ16に切り替え</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 바꾼다</source>
        <translation>リプレイの再生方向を切り替え</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 조금씩 바꾼다</source>
        <translation>リプレイの再生速度を少しずつ変える</translation>
    </message>
    <message>
        <source>바꿀 양 (-1에서 1)</source>
        <translation>変化量（-1から1）</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록에 복사한다</source>
        <translation>最後のイベントを別のリストにコピー</translation>
    </message>
    <message>
        <source>대상 목록 번호</source>
        <translation>対象のリスト番号</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록에 복사한다</source>
        <translation>選択中のイベントを別のリストにコピー</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 1번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ1に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 2번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ2に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 3번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ3に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 4번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ4に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 5번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ5に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 6번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ6に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 7번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ7に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 8번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ8に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 9번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ9に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 10번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ10に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 11번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ11に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 12번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ12に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 13번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ13に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 14번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ14に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 15번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ15に切り替え</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 16번으로 바꾼다</source>
        <translation>リプレイチャンネルDをカメラ16に切り替え</translation>
    </message>
    <message>
        <source>마지막 이벤트를 지운다</source>
        <translation>最後のイベントを削除</translation>
    </message>
    <message>
        <source>선택된 이벤트를 지운다</source>
        <translation>選択中のイベントを削除</translation>
    </message>
    <message>
        <source>마지막 이벤트를 복제한다</source>
        <translation>最後のイベントを複製</translation>
    </message>
    <message>
        <source>선택된 이벤트를 복제한다</source>
        <translation>選択中のイベントを複製</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 파일로 내보낸다</source>
        <translation>リストのすべてのイベントをファイルに書き出す</translation>
    </message>
    <message>
        <source>마지막 이벤트를 파일로 내보낸다</source>
        <translation>最後のイベントをファイルに書き出す</translation>
    </message>
    <message>
        <source>선택된 이벤트를 파일로 내보낸다</source>
        <translation>選択中のイベントをファイルに書き出す</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 뒤로 돌린다</source>
        <translation>リプレイを早戻し</translation>
    </message>
    <message>
        <source>배속</source>
        <translation>倍速</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 앞으로 돌린다</source>
        <translation>リプレイを早送り</translation>
    </message>
    <message>
        <source>리플레이를 프레임 단위로 건너뛴다</source>
        <translation>リプレイをフレーム単位で移動</translation>
    </message>
    <message>
        <source>건너뛸 프레임 수 (음수면 뒤로)</source>
        <translation>移動するフレーム数（負の値で戻る）</translation>
    </message>
    <message>
        <source>가속하며 빠르게 프레임을 건너뛴다</source>
        <translation>加速しながら速くフレームを移動</translation>
    </message>
    <message>
        <source>가속하며 보통으로 프레임을 건너뛴다</source>
        <translation>加速しながら普通の速さでフレームを移動</translation>
    </message>
    <message>
        <source>가속하며 느리게 프레임을 건너뛴다</source>
        <translation>加速しながらゆっくりフレームを移動</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 끈다</source>
        <translation>高速フレーム移動をオフ</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 켠다</source>
        <translation>高速フレーム移動をオン</translation>
    </message>
    <message>
        <source>리플레이를 지금 녹화 중인 자리로 옮긴다</source>
        <translation>リプレイを現在録画中の位置へ移動</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점으로 옮긴다</source>
        <translation>選択中のイベントの開始点へ移動</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점으로 옮긴다</source>
        <translation>選択中のイベントの終了点へ移動</translation>
    </message>
    <message>
        <source>마지막 이벤트에서 카메라를 뺀다</source>
        <translation>最後のイベントからカメラを除外</translation>
    </message>
    <message>
        <source>카메라 번호</source>
        <translation>カメラ番号</translation>
    </message>
    <message>
        <source>마지막 이벤트에 카메라를 넣는다</source>
        <translation>最後のイベントにカメラを追加</translation>
    </message>
    <message>
        <source>마지막 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>最後のイベントを1台のカメラだけにする</translation>
    </message>
    <message>
        <source>리플레이를 라이브 자리로 옮긴다</source>
        <translation>リプレイをライブの位置へ移動</translation>
    </message>
    <message>
        <source>리플레이를 라이브와 녹화본 사이에서 바꾼다</source>
        <translation>リプレイをライブと録画の間で切り替え</translation>
    </message>
    <message>
        <source>표시 중인 시작 지점을 취소한다</source>
        <translation>設定中の開始点を取り消す</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>現在の位置をイベントの開始点に設定</translation>
    </message>
    <message>
        <source>라이브 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>ライブの位置をイベントの開始点に設定</translation>
    </message>
    <message>
        <source>지금 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>現在の位置から遡った時間をイベントに設定</translation>
    </message>
    <message>
        <source>이벤트 길이 (초)</source>
        <translation>イベントの長さ（秒）</translation>
    </message>
    <message>
        <source>라이브 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>ライブの位置から遡った時間をイベントに設定</translation>
    </message>
    <message>
        <source>라이브 자리부터 앞으로의 시간만큼을 이벤트로 표시한다</source>
        <translation>ライブの位置から先の時間をイベントに設定</translation>
    </message>
    <message>
        <source>녹화본 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>録画の位置から遡った時間をイベントに設定</translation>
    </message>
    <message>
        <source>녹화본 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>録画の位置をイベントの開始点に設定</translation>
    </message>
    <message>
        <source>녹화본의 지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>録画の現在の位置をイベントの開始点に設定</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 끝 지점으로 표시해 이벤트를 만든다</source>
        <translation>現在の位置を終了点に設定してイベントを作成</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록으로 옮긴다</source>
        <translation>最後のイベントを別のリストへ移動</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록으로 옮긴다</source>
        <translation>選択中のイベントを別のリストへ移動</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 아래로 옮긴다</source>
        <translation>選択中のイベントをリストの下へ移動</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 위로 옮긴다</source>
        <translation>選択中のイベントをリストの上へ移動</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 옮긴다</source>
        <translation>選択中のイベントの開始点を移動</translation>
    </message>
    <message>
        <source>옮길 프레임 수</source>
        <translation>移動するフレーム数</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 옮긴다</source>
        <translation>選択中のイベントの終了点を移動</translation>
    </message>
    <message>
        <source>리플레이 재생을 멈춘다</source>
        <translation>リプレイの再生を停止</translation>
    </message>
    <message>
        <source>리플레이를 재생한다</source>
        <translation>リプレイを再生</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 차례로 재생한다</source>
        <translation>リストのすべてのイベントを順に再生</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 재생하며 송출로 전환한다</source>
        <translation>リストのすべてのイベントを再生してプログラムへトランジション</translation>
    </message>
    <message>
        <source>리플레이를 뒤로 재생한다</source>
        <translation>リプレイを逆再生</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생한다</source>
        <translation>番号でイベントを再生</translation>
    </message>
    <message>
        <source>이벤트 번호</source>
        <translation>イベント番号</translation>
    </message>
    <message>
        <source>이벤트 번호들을 차례로 재생한다</source>
        <translation>番号のイベントを順に再生</translation>
    </message>
    <message>
        <source>이벤트 번호를 쉼표로</source>
        <translation>イベント番号をカンマ区切りで</translation>
    </message>
    <message>
        <source>이벤트 번호들을 재생하며 송출로 전환한다</source>
        <translation>番号のイベントを再生してプログラムへトランジション</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생하며 송출로 전환한다</source>
        <translation>番号でイベントを再生してプログラムへトランジション</translation>
    </message>
    <message>
        <source>리플레이를 앞으로 재생한다</source>
        <translation>リプレイを順再生</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생한다</source>
        <translation>最後のイベントを再生</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생하며 송출로 전환한다</source>
        <translation>最後のイベントを再生してプログラムへトランジション</translation>
    </message>
    <message>
        <source>다음 이벤트를 재생한다</source>
        <translation>次のイベントを再生</translation>
    </message>
    <message>
        <source>리플레이를 재생하거나 멈춘다</source>
        <translation>リプレイを再生/停止</translation>
    </message>
    <message>
        <source>이전 이벤트를 재생한다</source>
        <translation>前のイベントを再生</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생한다</source>
        <translation>選択中のイベントを再生</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생하며 송출로 전환한다</source>
        <translation>選択中のイベントを再生してプログラムへトランジション</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 끈다</source>
        <translation>リプレイの4分割表示をオフ</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켠다</source>
        <translation>リプレイの4分割表示をオン</translation>
    </message>
    <message>
        <source>리플레이를 녹화본 자리로 옮긴다</source>
        <translation>リプレイを録画の位置へ移動</translation>
    </message>
    <message>
        <source>선택된 이벤트 안에서 재생 위치를 옮긴다</source>
        <translation>選択中のイベント内で再生位置を移動</translation>
    </message>
    <message>
        <source>옮길 양 (-1에서 1)</source>
        <translation>移動量（-1から1）</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 선택한다</source>
        <translation>リストのすべてのイベントを選択</translation>
    </message>
    <message>
        <source>리플레이 채널 A를 고른다</source>
        <translation>リプレイチャンネルAを選択</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 함께 고른다</source>
        <translation>リプレイチャンネルAとBを同時に選択</translation>
    </message>
    <message>
        <source>리플레이 채널 B를 고른다</source>
        <translation>リプレイチャンネルBを選択</translation>
    </message>
    <message>
        <source>선택된 이벤트에서 카메라를 뺀다</source>
        <translation>選択中のイベントからカメラを除外</translation>
    </message>
    <message>
        <source>선택된 이벤트에 카메라를 넣는다</source>
        <translation>選択中のイベントにカメラを追加</translation>
    </message>
    <message>
        <source>선택된 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>選択中のイベントを1台のカメラだけにする</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 1을 고른다</source>
        <translation>リプレイイベントリスト1を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 2을 고른다</source>
        <translation>リプレイイベントリスト2を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 3을 고른다</source>
        <translation>リプレイイベントリスト3を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 4을 고른다</source>
        <translation>リプレイイベントリスト4を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 5을 고른다</source>
        <translation>リプレイイベントリスト5を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 6을 고른다</source>
        <translation>リプレイイベントリスト6を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 7을 고른다</source>
        <translation>リプレイイベントリスト7を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 8을 고른다</source>
        <translation>リプレイイベントリスト8を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 9을 고른다</source>
        <translation>リプレイイベントリスト9を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 10을 고른다</source>
        <translation>リプレイイベントリスト10を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 11을 고른다</source>
        <translation>リプレイイベントリスト11を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 12을 고른다</source>
        <translation>リプレイイベントリスト12を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 13을 고른다</source>
        <translation>リプレイイベントリスト13を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 14을 고른다</source>
        <translation>リプレイイベントリスト14を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 15을 고른다</source>
        <translation>リプレイイベントリスト15を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 16을 고른다</source>
        <translation>リプレイイベントリスト16を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 17을 고른다</source>
        <translation>リプレイイベントリスト17を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 18을 고른다</source>
        <translation>リプレイイベントリスト18を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 19을 고른다</source>
        <translation>リプレイイベントリスト19を選択</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 20을 고른다</source>
        <translation>リプレイイベントリスト20を選択</translation>
    </message>
    <message>
        <source>이벤트를 번호로 선택한다</source>
        <translation>番号でイベントを選択</translation>
    </message>
    <message>
        <source>첫 이벤트를 선택한다</source>
        <translation>最初のイベントを選択</translation>
    </message>
    <message>
        <source>마지막 이벤트를 선택한다</source>
        <translation>最後のイベントを選択</translation>
    </message>
    <message>
        <source>다음 이벤트를 선택한다</source>
        <translation>次のイベントを選択</translation>
    </message>
    <message>
        <source>이전 이벤트를 선택한다</source>
        <translation>前のイベントを選択</translation>
    </message>
    <message>
        <source>리플레이 소리를 낼 카메라를 정한다</source>
        <translation>リプレイの音声を出すカメラを設定</translation>
    </message>
    <message>
        <source>카메라 번호 또는 None</source>
        <translation>カメラ番号または None</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간으로 맞춘다</source>
        <translation>チャンネルBをチャンネルAの時間に合わせる</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간과 카메라로 맞춘다</source>
        <translation>チャンネルBをチャンネルAの時間とカメラに合わせる</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간으로 맞춘다</source>
        <translation>チャンネルAをチャンネルBの時間に合わせる</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간과 카메라로 맞춘다</source>
        <translation>チャンネルAをチャンネルBの時間とカメラに合わせる</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 뒤로 정한다</source>
        <translation>リプレイの再生方向を逆に設定</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 앞으로 정한다</source>
        <translation>リプレイの再生方向を順方向に設定</translation>
    </message>
    <message>
        <source>이벤트의 카메라를 번호로 정한다</source>
        <translation>番号でイベントのカメラを設定</translation>
    </message>
    <message>
        <source>이벤트 번호와 카메라 번호들을 쉼표로</source>
        <translation>イベント番号とカメラ番号をカンマ区切りで</translation>
    </message>
    <message>
        <source>이벤트의 카메라 설명 글을 번호로 정한다</source>
        <translation>番号でイベントのカメラ説明文を設定</translation>
    </message>
    <message>
        <source>이벤트 번호, 카메라 번호와 글을 쉼표로</source>
        <translation>イベント番号、カメラ番号と文字をカンマ区切りで</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글을 정한다</source>
        <translation>最後のイベントの説明文を設定</translation>
    </message>
    <message>
        <source>설명 글</source>
        <translation>説明文</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글을 정한다</source>
        <translation>最後のイベントのカメラ説明文を設定</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글을 정한다</source>
        <translation>選択中のイベントの説明文を設定</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글을 정한다</source>
        <translation>選択中のイベントのカメラ説明文を設定</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 정한다</source>
        <translation>リプレイの再生速度を設定</translation>
    </message>
    <message>
        <source>배속 0-2</source>
        <translation>倍速 0-2</translation>
    </message>
    <message>
        <source>리플레이를 시각으로 옮긴다</source>
        <translation>リプレイを時刻へ移動</translation>
    </message>
    <message>
        <source>시각 (hh:mm:ss)</source>
        <translation>時刻（hh:mm:ss）</translation>
    </message>
    <message>
        <source>리플레이 창을 보이거나 숨긴다</source>
        <translation>リプレイ画面を表示/非表示</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작한다</source>
        <translation>リプレイ録画を開始</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작하거나 멈춘다</source>
        <translation>リプレイ録画を開始/停止</translation>
    </message>
    <message>
        <source>이벤트 재생을 멈춘다</source>
        <translation>イベントの再生を停止</translation>
    </message>
    <message>
        <source>리플레이 녹화를 멈춘다</source>
        <translation>リプレイ録画を停止</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 맞바꾼다</source>
        <translation>リプレイチャンネルAとBを入れ替え</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ1を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ2を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ3を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ4を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ5を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ6を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ7を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ8を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ9を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ10を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ11を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ12を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ13を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ14を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ15を追加/除外</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>最後のイベントのカメラ16を追加/除外</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켜거나 끈다</source>
        <translation>リプレイの4分割表示を切り替え</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ1を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ2を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ3を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ4を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ5を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ6を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ7を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ8を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ9を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ10を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ11を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ12を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ13を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ14を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ15を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>選択中のイベントのカメラ16を追加/除外</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 지금 자리로 바꾼다</source>
        <translation>選択中のイベントの開始点を現在の位置にする</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 지금 자리로 바꾼다</source>
        <translation>選択中のイベントの終了点を現在の位置にする</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 지금 속도로 바꾼다</source>
        <translation>選択中のイベントの再生速度を現在の速度にする</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 기본값으로 되돌린다</source>
        <translation>選択中のイベントの再生速度を既定値に戻す</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 주어진 값으로 바꾼다</source>
        <translation>選択中のイベントの再生速度を指定した値にする</translation>
    </message>
    <message>
        <source>NDI 원본에 명령을 보낸다</source>
        <translation>NDI ソースにコマンドを送る</translation>
    </message>
    <message>
        <source>보낼 명령 글</source>
        <translation>送るコマンド文字列</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 목록 번호로 고른다</source>
        <translation>NDI 入力のソースをリスト番号で選択</translation>
    </message>
    <message>
        <source>원본 번호 (0부터)</source>
        <translation>ソース番号（0から）</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 이름으로 고른다</source>
        <translation>NDI 入力のソースを名前で選択</translation>
    </message>
    <message>
        <source>원본 이름</source>
        <translation>ソース名</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 시작한다</source>
        <translation>NDI ソースの録画を開始</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 멈춘다</source>
        <translation>NDI ソースの録画を停止</translation>
    </message>
    <message>
        <source>NDI 입력의 소리 받기를 정한다</source>
        <translation>NDI 入力の音声受信を設定</translation>
    </message>
    <message>
        <source>True 또는 False</source>
        <translation>True または False</translation>
    </message>
    <message>
        <source>NDI 입력을 소리만 받게 정한다</source>
        <translation>NDI 入力を音声のみ受信に設定</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 대역폭 받기를 정한다</source>
        <translation>NDI 入力の低帯域受信を設定</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 지연 받기를 정한다</source>
        <translation>NDI 入力の低遅延受信を設定</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 끈다</source>
        <translation>OMT 入力のプレビュー画質受信をオフ</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 켠다</source>
        <translation>OMT 入力のプレビュー画質受信をオン</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 목록 번호로 고른다</source>
        <translation>OMT 入力のソースをリスト番号で選択</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 이름으로 고른다</source>
        <translation>OMT 入力のソースを名前で選択</translation>
    </message>
    <message>
        <source>PTZ 카메라의 지금 자리로 가상 입력을 만든다</source>
        <translation>PTZ カメラの現在位置で仮想入力を作成</translation>
    </message>
    <message>
        <source>PTZ 카메라의 자동 초점을 켠다</source>
        <translation>PTZ カメラのオートフォーカスをオン</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 멀리 옮긴다</source>
        <translation>PTZ カメラのフォーカスを遠くへ</translation>
    </message>
    <message>
        <source>속도 0-1</source>
        <translation>速度 0-1</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 손으로 맞추게 한다</source>
        <translation>PTZ カメラをマニュアルフォーカスにする</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 가까이 옮긴다</source>
        <translation>PTZ カメラのフォーカスを近くへ</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점 옮기기를 멈춘다</source>
        <translation>PTZ カメラのフォーカス移動を停止</translation>
    </message>
    <message>
        <source>PTZ 카메라를 처음 자리로 돌린다</source>
        <translation>PTZ カメラをホーム位置に戻す</translation>
    </message>
    <message>
        <source>PTZ 카메라를 아래로 움직인다</source>
        <translation>PTZ カメラを下へ動かす</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 아래로 움직인다</source>
        <translation>PTZ カメラを左下へ動かす</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 아래로 움직인다</source>
        <translation>PTZ カメラを右下へ動かす</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽으로 움직인다</source>
        <translation>PTZ カメラを左へ動かす</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽으로 움직인다</source>
        <translation>PTZ カメラを右へ動かす</translation>
    </message>
    <message>
        <source>PTZ 카메라의 움직임을 멈춘다</source>
        <translation>PTZ カメラの動きを停止</translation>
    </message>
    <message>
        <source>PTZ 카메라를 가상 입력의 자리로 옮긴다</source>
        <translation>PTZ カメラを仮想入力の位置へ移動</translation>
    </message>
    <message>
        <source>PTZ 카메라를 번호로 고른 가상 입력의 자리로 옮긴다</source>
        <translation>PTZ カメラを番号で選んだ仮想入力の位置へ移動</translation>
    </message>
    <message>
        <source>가상 입력 번호 (1부터)</source>
        <translation>仮想入力番号（1から）</translation>
    </message>
    <message>
        <source>PTZ 카메라를 위로 움직인다</source>
        <translation>PTZ カメラを上へ動かす</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 위로 움직인다</source>
        <translation>PTZ カメラを左上へ動かす</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 위로 움직인다</source>
        <translation>PTZ カメラを右上へ動かす</translation>
    </message>
    <message>
        <source>가상 입력의 자리를 PTZ 카메라의 지금 자리로 바꾼다</source>
        <translation>仮想入力の位置を PTZ カメラの現在位置に更新</translation>
    </message>
    <message>
        <source>PTZ 카메라를 확대한다</source>
        <translation>PTZ カメラをズームイン</translation>
    </message>
    <message>
        <source>PTZ 카메라를 축소한다</source>
        <translation>PTZ カメラをズームアウト</translation>
    </message>
    <message>
        <source>PTZ 카메라의 확대·축소를 멈춘다</source>
        <translation>PTZ カメラのズームを停止</translation>
    </message>
    <message>
        <source>마지막으로 연 프리셋을 다시 연다</source>
        <translation>最後に開いたプリセットを開き直す</translation>
    </message>
    <message>
        <source>프리셋 파일을 연다</source>
        <translation>プリセットファイルを開く</translation>
    </message>
    <message>
        <source>프리셋 파일 경로</source>
        <translation>プリセットファイルのパス</translation>
    </message>
    <message>
        <source>지금 제작을 프리셋 파일로 저장한다</source>
        <translation>現在の制作をプリセットファイルに保存</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 끈다</source>
        <translation>データソースの自動行送りをオフ</translation>
    </message>
    <message>
        <source>데이터 원본과 표 이름</source>
        <translation>データソースと表の名前</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켠다</source>
        <translation>データソースの自動行送りをオン</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켜거나 끈다</source>
        <translation>データソースの自動行送りを切り替え</translation>
    </message>
    <message>
        <source>데이터 원본의 다음 줄로 넘어간다</source>
        <translation>データソースの次の行へ進む</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 멈춘다</source>
        <translation>データソースの読み込みを停止</translation>
    </message>
    <message>
        <source>데이터 원본 이름</source>
        <translation>データソース名</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작한다</source>
        <translation>データソースの読み込みを開始</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작하거나 멈춘다</source>
        <translation>データソースの読み込みを開始/停止</translation>
    </message>
    <message>
        <source>데이터 원본의 이전 줄로 돌아간다</source>
        <translation>データソースの前の行に戻る</translation>
    </message>
    <message>
        <source>데이터 원본의 줄을 번호로 고른다</source>
        <translation>データソースの行を番号で選択</translation>
    </message>
    <message>
        <source>데이터 원본, 표 이름과 줄 번호</source>
        <translation>データソース、表の名前と行番号</translation>
    </message>
    <message>
        <source>웹 입력의 이전 페이지로 돌아간다</source>
        <translation>ウェブ入力の前のページに戻る</translation>
    </message>
    <message>
        <source>웹 입력의 다음 페이지로 간다</source>
        <translation>ウェブ入力の次のページへ進む</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보내지 않는다</source>
        <translation>ウェブ入力にキーボード入力を送らない</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보낸다</source>
        <translation>ウェブ入力にキーボード入力を送る</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보내지 않는다</source>
        <translation>ウェブ入力にマウス入力を送らない</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보낸다</source>
        <translation>ウェブ入力にマウス入力を送る</translation>
    </message>
    <message>
        <source>웹 입력의 주소를 바꾼다</source>
        <translation>ウェブ入力のアドレスを変更</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>新しいアドレス</translation>
    </message>
    <message>
        <source>웹 입력을 다시 읽는다</source>
        <translation>ウェブ入力を再読み込み</translation>
    </message>
    <message>
        <source>다음 댓글로 넘어간다</source>
        <translation>次のコメントへ進む</translation>
    </message>
    <message>
        <source>이전 댓글로 돌아간다</source>
        <translation>前のコメントに戻る</translation>
    </message>
    <message>
        <source>댓글을 화면에 띄운다</source>
        <translation>コメントを画面に表示</translation>
    </message>
    <message>
        <source>띄운 댓글을 내린다</source>
        <translation>表示中のコメントを消す</translation>
    </message>
    <message>
        <source>지금 댓글을 건너뛴다</source>
        <translation>現在のコメントをスキップ</translation>
    </message>
    <message>
        <source>댓글을 목록에서 숨긴다</source>
        <translation>コメントをリストから隠す</translation>
    </message>
    <message>
        <source>댓글 번호</source>
        <translation>コメント番号</translation>
    </message>
    <message>
        <source>숨긴 댓글을 다시 보인다</source>
        <translation>隠したコメントを再表示</translation>
    </message>
    <message>
        <source>댓글 거르기 낱말을 정한다</source>
        <translation>コメントのフィルター語を設定</translation>
    </message>
    <message>
        <source>거를 낱말</source>
        <translation>フィルターする語</translation>
    </message>
    <message>
        <source>댓글 표시 설정을 바꾼다</source>
        <translation>コメント表示の設定を変更</translation>
    </message>
    <message>
        <source>설정 이름과 값을 쉼표로</source>
        <translation>設定名と値をカンマ区切りで</translation>
    </message>
    <message>
        <source>그린 것을 모두 지운다</source>
        <translation>描いたものをすべて消去</translation>
    </message>
    <message>
        <source>대상 그리기 입력 (생략하면 Preview, Output, 첫 번째 그리기 입력 순)</source>
        <translation>対象の描画入力（省略時は Preview、Output、最初の描画入力の順）</translation>
    </message>
    <message>
        <source>마지막 획을 되돌린다</source>
        <translation>最後のストロークを元に戻す</translation>
    </message>
    <message>
        <source>되돌린 획을 다시 그린다</source>
        <translation>元に戻したストロークをやり直す</translation>
    </message>
    <message>
        <source>그리기 도구를 바꾼다</source>
        <translation>描画ツールを変更</translation>
    </message>
    <message>
        <source>도구 이름 (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</source>
        <translation>ツール名（Pen、Highlighter、Arrow、Line、Rectangle、Ellipse、Eraser）</translation>
    </message>
    <message>
        <source>레이저 포인터를 켜거나 끈다</source>
        <translation>レーザーポインターを切り替え</translation>
    </message>
    <message>
        <source>그리기 색을 바꾼다</source>
        <translation>描画色を変更</translation>
    </message>
    <message>
        <source>색: #RRGGBB, 팔레트 번호 1-9 또는 팔레트 이름</source>
        <translation>色: #RRGGBB、パレット番号 1-9 またはパレット名</translation>
    </message>
    <message>
        <source>선 굵기를 바꾼다</source>
        <translation>線の太さを変更</translation>
    </message>
    <message>
        <source>굵기 (화소)</source>
        <translation>太さ（ピクセル）</translation>
    </message>
    <message>
        <source>그린 획이 사라지는 시간을 정한다</source>
        <translation>描いたストロークが消えるまでの時間を設定</translation>
    </message>
    <message>
        <source>시간 (초, 0이면 남긴다)</source>
        <translation>時間（秒、0で残す）</translation>
    </message>
    <message>
        <source>배경 화면을 멈춘다</source>
        <translation>背景画面を静止</translation>
    </message>
    <message>
        <source>멈춘 배경 화면을 다시 움직인다</source>
        <translation>静止した背景画面を再開</translation>
    </message>
    <message>
        <source>배경 화면을 멈추거나 다시 움직인다</source>
        <translation>背景画面を静止/再開</translation>
    </message>
    <message>
        <source>그리기 배경 입력을 바꾼다</source>
        <translation>描画の背景入力を変更</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>背景入力</translation>
    </message>
    <message>
        <source>펜 압력 쓰기를 켜거나 끈다</source>
        <translation>ペンの筆圧を切り替え</translation>
    </message>
    <message>
        <source>선 다듬기 정도를 정한다</source>
        <translation>線のスムージング量を設定</translation>
    </message>
    <message>
        <source>0-100</source>
        <translation>0-100</translation>
    </message>
    <message>
        <source>그린 것을 그림 파일로 저장한다</source>
        <translation>描いたものを画像ファイルに保存</translation>
    </message>
    <message>
        <source>좌표로 획을 그린다</source>
        <translation>座標でストロークを描く</translation>
    </message>
    <message>
        <source>점 좌표 목록 (x,y;x,y …, 0-1)</source>
        <translation>点の座標リスト（x,y;x,y …、0-1）</translation>
    </message>
    <message>
        <source>그리기를 켠다</source>
        <translation>描画をオン</translation>
    </message>
    <message>
        <source>그리기를 끈다</source>
        <translation>描画をオフ</translation>
    </message>
    <message>
        <source>그리기를 켜거나 끈다</source>
        <translation>描画を切り替え</translation>
    </message>
    <message>
        <source>그리기 창을 열거나 닫는다</source>
        <translation>描画画面を開く/閉じる</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 테마를 바꾼다</source>
        <translation>ニュースグラフィックのテーマを変更</translation>
    </message>
    <message>
        <source>테마 이름</source>
        <translation>テーマ名</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 강조 색을 바꾼다</source>
        <translation>ニュースグラフィックの強調色を変更</translation>
    </message>
    <message>
        <source>화면 안전 영역 구성을 고른다</source>
        <translation>セーフエリアの構成を選択</translation>
    </message>
    <message>
        <source>구성 이름</source>
        <translation>構成名</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켠다</source>
        <translation>手話通訳画面をオン</translation>
    </message>
    <message>
        <source>수어 통역 화면을 끈다</source>
        <translation>手話通訳画面をオフ</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켜거나 끈다</source>
        <translation>手話通訳画面を切り替え</translation>
    </message>
    <message>
        <source>수어 통역 화면에 쓸 입력을 정한다</source>
        <translation>手話通訳画面に使う入力を設定</translation>
    </message>
    <message>
        <source>수어 통역 화면의 크기를 정한다</source>
        <translation>手話通訳画面のサイズを設定</translation>
    </message>
    <message>
        <source>크기 비율 (0-1)</source>
        <translation>サイズ比率（0-1）</translation>
    </message>
    <message>
        <source>수어 통역 화면의 모양을 정한다</source>
        <translation>手話通訳画面の形を設定</translation>
    </message>
    <message>
        <source>모양 이름 (Circle, Rectangle …)</source>
        <translation>形の名前（Circle、Rectangle …）</translation>
    </message>
    <message>
        <source>수어 통역 화면의 배치 방식을 정한다</source>
        <translation>手話通訳画面の配置方式を設定</translation>
    </message>
    <message>
        <source>배치 이름</source>
        <translation>配置名</translation>
    </message>
    <message>
        <source>출연자를 더한다</source>
        <translation>出演者を追加</translation>
    </message>
    <message>
        <source>이름과 직함을 | 로</source>
        <translation>名前と肩書きを | 区切りで</translation>
    </message>
    <message>
        <source>출연자 정보를 바꾼다</source>
        <translation>出演者の情報を変更</translation>
    </message>
    <message>
        <source>출연자 번호, 이름과 직함을 | 로</source>
        <translation>出演者番号、名前と肩書きを | 区切りで</translation>
    </message>
    <message>
        <source>출연자를 지운다</source>
        <translation>出演者を削除</translation>
    </message>
    <message>
        <source>출연자 번호</source>
        <translation>出演者番号</translation>
    </message>
    <message>
        <source>출연자를 입력에 묶는다</source>
        <translation>出演者を入力に関連付け</translation>
    </message>
    <message>
        <source>화면 출처 글을 정한다</source>
        <translation>画面の出典テキストを設定</translation>
    </message>
    <message>
        <source>출처 글</source>
        <translation>出典テキスト</translation>
    </message>
    <message>
        <source>화면 출처 글을 지운다</source>
        <translation>画面の出典テキストを消去</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 안내선을 켜거나 끈다</source>
        <translation>ニュースグラフィックのガイド線を切り替え</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 자리 표시를 켜거나 끈다</source>
        <translation>ニュースグラフィックのプレースホルダーを切り替え</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 날짜 글을 정한다</source>
        <translation>ニュースグラフィックの日付テキストを設定</translation>
    </message>
    <message>
        <source>날짜 글</source>
        <translation>日付テキスト</translation>
    </message>
    <message>
        <source>뉴스 그래픽 설정 창을 연다</source>
        <translation>ニュースグラフィックの設定画面を開く</translation>
    </message>
    <message>
        <source>화면 배치를 고른다</source>
        <translation>画面レイアウトを選択</translation>
    </message>
    <message>
        <source>배치 칸에 입력을 넣는다</source>
        <translation>レイアウトの枠に入力を入れる</translation>
    </message>
    <message>
        <source>칸 번호</source>
        <translation>枠番号</translation>
    </message>
    <message>
        <source>배치의 두 칸을 맞바꾼다</source>
        <translation>レイアウトの二つの枠を入れ替え</translation>
    </message>
    <message>
        <source>칸 번호 둘을 쉼표로</source>
        <translation>枠番号二つをカンマ区切りで</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켠다</source>
        <translation>レイアウトの枠の名札をオン</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 끈다</source>
        <translation>レイアウトの枠の名札をオフ</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켜거나 끈다</source>
        <translation>レイアウトの枠の名札を切り替え</translation>
    </message>
    <message>
        <source>배치의 배경을 정한다</source>
        <translation>レイアウトの背景を設定</translation>
    </message>
    <message>
        <source>배경 입력 또는 색</source>
        <translation>背景入力または色</translation>
    </message>
    <message>
        <source>배치 칸의 모양을 정한다</source>
        <translation>レイアウトの枠の形を設定</translation>
    </message>
    <message>
        <source>모양 이름</source>
        <translation>形の名前</translation>
    </message>
    <message>
        <source>배치 칸 사이 간격을 정한다</source>
        <translation>レイアウトの枠の間隔を設定</translation>
    </message>
    <message>
        <source>간격 (화소)</source>
        <translation>間隔（ピクセル）</translation>
    </message>
    <message>
        <source>배치 칸 안의 화면 맞춤을 정한다</source>
        <translation>レイアウトの枠内の画面の合わせ方を設定</translation>
    </message>
    <message>
        <source>칸 번호와 맞춤 방식을 쉼표로</source>
        <translation>枠番号と合わせ方をカンマ区切りで</translation>
    </message>
    <message>
        <source>배치 칸에 출연자를 묶는다</source>
        <translation>レイアウトの枠に出演者を関連付け</translation>
    </message>
    <message>
        <source>칸 번호와 출연자 번호를 쉼표로</source>
        <translation>枠番号と出演者番号をカンマ区切りで</translation>
    </message>
    <message>
        <source>배치 칸을 강조한다</source>
        <translation>レイアウトの枠を強調</translation>
    </message>
    <message>
        <source>배치 선택 사항을 바꾼다</source>
        <translation>レイアウトのオプションを変更</translation>
    </message>
    <message>
        <source>선택 사항 이름과 값을 쉼표로</source>
        <translation>オプション名と値をカンマ区切りで</translation>
    </message>
    <message>
        <source>배치 크기 안내선을 켜거나 끈다</source>
        <translation>レイアウトのサイズガイドを切り替え</translation>
    </message>
    <message>
        <source>화면 배치를 지운다</source>
        <translation>画面レイアウトを消去</translation>
    </message>
    <message>
        <source>배치에 자료 화면을 더한다</source>
        <translation>レイアウトに資料画面を追加</translation>
    </message>
    <message>
        <source>배치에서 자료 화면을 뺀다</source>
        <translation>レイアウトから資料画面を除外</translation>
    </message>
    <message>
        <source>자료 번호</source>
        <translation>資料番号</translation>
    </message>
    <message>
        <source>배치의 자료 화면 순서를 바꾼다</source>
        <translation>レイアウトの資料画面の順番を変更</translation>
    </message>
    <message>
        <source>자료 번호와 새 자리를 쉼표로</source>
        <translation>資料番号と新しい位置をカンマ区切りで</translation>
    </message>
    <message>
        <source>배치의 자료 화면을 모두 뺀다</source>
        <translation>レイアウトの資料画面をすべて除外</translation>
    </message>
    <message>
        <source>다음 자료 화면을 띄운다</source>
        <translation>次の資料画面を表示</translation>
    </message>
    <message>
        <source>이전 자료 화면을 띄운다</source>
        <translation>前の資料画面を表示</translation>
    </message>
    <message>
        <source>자료 화면을 번호로 고른다</source>
        <translation>番号で資料画面を選択</translation>
    </message>
    <message>
        <source>자료 화면을 보이거나 숨긴다</source>
        <translation>資料画面を表示/非表示</translation>
    </message>
    <message>
        <source>다음 인용 화면으로 넘어간다</source>
        <translation>次の引用画面へ進む</translation>
    </message>
    <message>
        <source>이전 인용 화면으로 돌아간다</source>
        <translation>前の引用画面に戻る</translation>
    </message>
    <message>
        <source>인용 화면의 이전 단계로 돌아간다</source>
        <translation>引用画面の前の段階に戻る</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 번호로 고른다</source>
        <translation>引用画面の段階を番号で選択</translation>
    </message>
    <message>
        <source>단계 번호</source>
        <translation>段階番号</translation>
    </message>
    <message>
        <source>인용 화면을 번호로 고른다</source>
        <translation>番号で引用画面を選択</translation>
    </message>
    <message>
        <source>화면 번호</source>
        <translation>画面番号</translation>
    </message>
    <message>
        <source>인용 글을 바꾼다</source>
        <translation>引用文を変更</translation>
    </message>
    <message>
        <source>인용 글</source>
        <translation>引用文</translation>
    </message>
    <message>
        <source>인용 화면의 틀을 고른다</source>
        <translation>引用画面のテンプレートを選択</translation>
    </message>
    <message>
        <source>틀 이름</source>
        <translation>テンプレート名</translation>
    </message>
    <message>
        <source>인용 화면을 한 번에 정한다</source>
        <translation>引用画面を一括設定</translation>
    </message>
    <message>
        <source>인용 내용 (JSON)</source>
        <translation>引用の内容（JSON）</translation>
    </message>
    <message>
        <source>인용 글의 강조 부분을 정한다</source>
        <translation>引用文の強調部分を設定</translation>
    </message>
    <message>
        <source>강조할 글</source>
        <translation>強調する文字</translation>
    </message>
    <message>
        <source>인용 글에 강조 부분을 더한다</source>
        <translation>引用文に強調部分を追加</translation>
    </message>
    <message>
        <source>인용 글의 강조를 모두 지운다</source>
        <translation>引用文の強調をすべて消去</translation>
    </message>
    <message>
        <source>인용 화면에 발췌 글을 더한다</source>
        <translation>引用画面に抜粋文を追加</translation>
    </message>
    <message>
        <source>발췌 글</source>
        <translation>抜粋文</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 지운다</source>
        <translation>引用画面の抜粋文を削除</translation>
    </message>
    <message>
        <source>발췌 번호</source>
        <translation>抜粋番号</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 모두 지운다</source>
        <translation>引用画面の抜粋文をすべて削除</translation>
    </message>
    <message>
        <source>인용 화면 단계를 자동으로 넘기기를 켜거나 끈다</source>
        <translation>引用画面の段階の自動送りを切り替え</translation>
    </message>
    <message>
        <source>인용 화면의 배경을 정한다</source>
        <translation>引用画面の背景を設定</translation>
    </message>
    <message>
        <source>인용 글 크기를 정한다</source>
        <translation>引用文のサイズを設定</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>인용 제목의 너비를 정한다</source>
        <translation>引用タイトルの幅を設定</translation>
    </message>
    <message>
        <source>너비 비율 (0-1)</source>
        <translation>幅の比率（0-1）</translation>
    </message>
    <message>
        <source>인용 제목의 세로 맞춤을 정한다</source>
        <translation>引用タイトルの縦の配置を設定</translation>
    </message>
    <message>
        <source>Top, Middle 또는 Bottom</source>
        <translation>Top、Middle または Bottom</translation>
    </message>
    <message>
        <source>인용 항목을 번호로 고른다</source>
        <translation>番号で引用項目を選択</translation>
    </message>
    <message>
        <source>항목 번호</source>
        <translation>項目番号</translation>
    </message>
    <message>
        <source>다음 인용 항목을 고른다</source>
        <translation>次の引用項目を選択</translation>
    </message>
    <message>
        <source>이전 인용 항목을 고른다</source>
        <translation>前の引用項目を選択</translation>
    </message>
    <message>
        <source>인용 항목을 더한다</source>
        <translation>引用項目を追加</translation>
    </message>
    <message>
        <source>항목 내용</source>
        <translation>項目の内容</translation>
    </message>
    <message>
        <source>인용 항목을 복제한다</source>
        <translation>引用項目を複製</translation>
    </message>
    <message>
        <source>인용 항목을 지운다</source>
        <translation>引用項目を削除</translation>
    </message>
    <message>
        <source>인용 항목의 순서를 바꾼다</source>
        <translation>引用項目の順番を変更</translation>
    </message>
    <message>
        <source>항목 번호와 새 자리를 쉼표로</source>
        <translation>項目番号と新しい位置をカンマ区切りで</translation>
    </message>
    <message>
        <source>인용 항목의 내용을 바꾼다</source>
        <translation>引用項目の内容を変更</translation>
    </message>
    <message>
        <source>항목 번호와 내용을 | 로</source>
        <translation>項目番号と内容を | 区切りで</translation>
    </message>
    <message>
        <source>빈 인용 항목을 만든다</source>
        <translation>空の引用項目を作成</translation>
    </message>
    <message>
        <source>준비된 인용 항목을 목록에 더한다</source>
        <translation>準備した引用項目をリストに追加</translation>
    </message>
    <message>
        <source>인용 표의 줄 수를 정한다</source>
        <translation>引用表の行数を設定</translation>
    </message>
    <message>
        <source>줄 수</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>인용 표에 줄을 더한다</source>
        <translation>引用表に行を追加</translation>
    </message>
    <message>
        <source>줄 내용</source>
        <translation>行の内容</translation>
    </message>
    <message>
        <source>인용 표의 줄 내용을 바꾼다</source>
        <translation>引用表の行の内容を変更</translation>
    </message>
    <message>
        <source>줄 번호와 내용을 | 로</source>
        <translation>行番号と内容を | 区切りで</translation>
    </message>
    <message>
        <source>인용 표의 줄을 지운다</source>
        <translation>引用表の行を削除</translation>
    </message>
    <message>
        <source>줄 번호</source>
        <translation>行番号</translation>
    </message>
    <message>
        <source>인용 표의 줄 순서를 바꾼다</source>
        <translation>引用表の行の順番を変更</translation>
    </message>
    <message>
        <source>줄 번호와 새 자리를 쉼표로</source>
        <translation>行番号と新しい位置をカンマ区切りで</translation>
    </message>
    <message>
        <source>인용 표를 줄마다 단계로 보일지 정한다</source>
        <translation>引用表を1行ずつ段階表示するか設定</translation>
    </message>
    <message>
        <source>인용 화면의 판정 표시를 정한다</source>
        <translation>引用画面の判定表示を設定</translation>
    </message>
    <message>
        <source>판정 이름</source>
        <translation>判定名</translation>
    </message>
    <message>
        <source>인용 게시물 그림을 정한다</source>
        <translation>引用する投稿の画像を設定</translation>
    </message>
    <message>
        <source>그림 파일 경로</source>
        <translation>画像ファイルのパス</translation>
    </message>
    <message>
        <source>인용 출처 매체를 정한다</source>
        <translation>引用元の媒体を設定</translation>
    </message>
    <message>
        <source>매체 이름</source>
        <translation>媒体名</translation>
    </message>
    <message>
        <source>인용 게시자를 정한다</source>
        <translation>引用の投稿者を設定</translation>
    </message>
    <message>
        <source>게시자 이름</source>
        <translation>投稿者名</translation>
    </message>
    <message>
        <source>인용 화면을 준비 상태로 둔다</source>
        <translation>引用画面を準備状態にする</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 적용한다</source>
        <translation>準備した引用画面を適用</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 되돌린다</source>
        <translation>準備した引用画面を取り消す</translation>
    </message>
    <message>
        <source>매체를 더한다</source>
        <translation>媒体を追加</translation>
    </message>
    <message>
        <source>매체 이름과 로고 경로를 | 로</source>
        <translation>媒体名とロゴのパスを | 区切りで</translation>
    </message>
    <message>
        <source>매체 정보를 바꾼다</source>
        <translation>媒体の情報を変更</translation>
    </message>
    <message>
        <source>매체 번호, 이름과 로고 경로를 | 로</source>
        <translation>媒体番号、名前とロゴのパスを | 区切りで</translation>
    </message>
    <message>
        <source>매체를 지운다</source>
        <translation>媒体を削除</translation>
    </message>
    <message>
        <source>매체 번호</source>
        <translation>媒体番号</translation>
    </message>
    <message>
        <source>다음 헤드라인으로 넘어간다</source>
        <translation>次の見出しへ進む</translation>
    </message>
    <message>
        <source>이전 헤드라인으로 돌아간다</source>
        <translation>前の見出しに戻る</translation>
    </message>
    <message>
        <source>헤드라인을 번호로 고른다</source>
        <translation>番号で見出しを選択</translation>
    </message>
    <message>
        <source>헤드라인 번호</source>
        <translation>見出し番号</translation>
    </message>
    <message>
        <source>지금 헤드라인의 글을 바꾼다</source>
        <translation>現在の見出しの文字を変更</translation>
    </message>
    <message>
        <source>헤드라인 글</source>
        <translation>見出しの文字</translation>
    </message>
    <message>
        <source>헤드라인을 더한다</source>
        <translation>見出しを追加</translation>
    </message>
    <message>
        <source>헤드라인 목록을 한 번에 정한다</source>
        <translation>見出しリストを一括設定</translation>
    </message>
    <message>
        <source>헤드라인을 | 로</source>
        <translation>見出しを | 区切りで</translation>
    </message>
    <message>
        <source>헤드라인을 지운다</source>
        <translation>見出しを削除</translation>
    </message>
    <message>
        <source>헤드라인을 모두 지운다</source>
        <translation>見出しをすべて削除</translation>
    </message>
    <message>
        <source>헤드라인을 화면에 올린다</source>
        <translation>見出しを画面に表示</translation>
    </message>
    <message>
        <source>헤드라인을 화면에서 내린다</source>
        <translation>見出しを画面から消す</translation>
    </message>
    <message>
        <source>헤드라인을 올리거나 내린다</source>
        <translation>見出しを表示/非表示</translation>
    </message>
    <message>
        <source>속보 표시를 켠다</source>
        <translation>速報表示をオン</translation>
    </message>
    <message>
        <source>속보 표시를 끈다</source>
        <translation>速報表示をオフ</translation>
    </message>
    <message>
        <source>속보 표시를 켜거나 끈다</source>
        <translation>速報表示を切り替え</translation>
    </message>
    <message>
        <source>헤드라인의 자리를 정한다</source>
        <translation>見出しの位置を設定</translation>
    </message>
    <message>
        <source>자리 이름</source>
        <translation>位置の名前</translation>
    </message>
    <message>
        <source>주제 글을 정한다</source>
        <translation>トピックの文字を設定</translation>
    </message>
    <message>
        <source>주제 글</source>
        <translation>トピックの文字</translation>
    </message>
    <message>
        <source>프로그램 로고를 정한다</source>
        <translation>番組ロゴを設定</translation>
    </message>
    <message>
        <source>채널 로고를 정한다</source>
        <translation>チャンネルロゴを設定</translation>
    </message>
    <message>
        <source>뉴스 자막에 글을 더한다</source>
        <translation>ニューステロップに文字を追加</translation>
    </message>
    <message>
        <source>자막 글</source>
        <translation>テロップの文字</translation>
    </message>
    <message>
        <source>뉴스 자막을 모두 지운다</source>
        <translation>ニューステロップをすべて消去</translation>
    </message>
    <message>
        <source>뉴스 자막을 켠다</source>
        <translation>ニューステロップをオン</translation>
    </message>
    <message>
        <source>뉴스 자막을 끈다</source>
        <translation>ニューステロップをオフ</translation>
    </message>
    <message>
        <source>뉴스 자막을 켜거나 끈다</source>
        <translation>ニューステロップを切り替え</translation>
    </message>
    <message>
        <source>뉴스 자막의 흐름 방식을 정한다</source>
        <translation>ニューステロップの流れ方を設定</translation>
    </message>
    <message>
        <source>방식 이름 (Scroll, Flip …)</source>
        <translation>方式名（Scroll、Flip …）</translation>
    </message>
    <message>
        <source>날씨 표시를 정한다</source>
        <translation>天気表示を設定</translation>
    </message>
    <message>
        <source>지역, 기온과 날씨를 | 로</source>
        <translation>地域、気温と天気を | 区切りで</translation>
    </message>
    <message>
        <source>날씨 표시를 지운다</source>
        <translation>天気表示を消去</translation>
    </message>
    <message>
        <source>뉴스 시계 표시를 켜거나 끈다</source>
        <translation>ニュース時計の表示を切り替え</translation>
    </message>
    <message>
        <source>뉴스 바에 보일 부분을 정한다</source>
        <translation>ニュースバーに表示する部分を設定</translation>
    </message>
    <message>
        <source>부분 이름을 쉼표로</source>
        <translation>部分名をカンマ区切りで</translation>
    </message>
    <message>
        <source>뉴스 바 구성을 한 번에 정한다</source>
        <translation>ニュースバーの構成を一括設定</translation>
    </message>
    <message>
        <source>구성 (JSON)</source>
        <translation>構成（JSON）</translation>
    </message>
    <message>
        <source>뉴스 바 줄의 내용을 정한다</source>
        <translation>ニュースバーの行の内容を設定</translation>
    </message>
    <message>
        <source>뉴스 바의 배치 방식을 정한다</source>
        <translation>ニュースバーの配置方式を設定</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 정한다</source>
        <translation>ニュースバーの色を設定</translation>
    </message>
    <message>
        <source>부분 이름과 색을 쉼표로</source>
        <translation>部分名と色をカンマ区切りで</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 기본값으로 되돌린다</source>
        <translation>ニュースバーの色を既定値に戻す</translation>
    </message>
    <message>
        <source>뉴스 바 틀을 고른다</source>
        <translation>ニュースバーのテンプレートを選択</translation>
    </message>
    <message>
        <source>뉴스 바 색 구성을 고른다</source>
        <translation>ニュースバーの配色を選択</translation>
    </message>
    <message>
        <source>날씨 자료를 가져올 곳을 정한다</source>
        <translation>天気データの取得元を設定</translation>
    </message>
    <message>
        <source>자료 주소</source>
        <translation>データのアドレス</translation>
    </message>
    <message>
        <source>뉴스 시계의 표시 형식을 정한다</source>
        <translation>ニュース時計の表示形式を設定</translation>
    </message>
    <message>
        <source>형식 (예: HH:mm)</source>
        <translation>形式（例: HH:mm）</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 적용한다</source>
        <translation>準備したニュースバーの構成を適用</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 되돌린다</source>
        <translation>準備したニュースバーの構成を取り消す</translation>
    </message>
    <message>
        <source>다음 차례에 헤드라인을 끼워 넣는다</source>
        <translation>次の順番に見出しを割り込ませる</translation>
    </message>
    <message>
        <source>출연자 제목을 번호로 고른다</source>
        <translation>番号で出演者タイトルを選択</translation>
    </message>
    <message>
        <source>다음 출연자 제목으로 넘어간다</source>
        <translation>次の出演者タイトルへ進む</translation>
    </message>
    <message>
        <source>이전 출연자 제목으로 돌아간다</source>
        <translation>前の出演者タイトルに戻る</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 하나 넘긴다</source>
        <translation>引用画面の次の段階を表示</translation>
    </message>
    <message>
        <source>쉼표로 구분한 자리 표시 이름 (headline1,ticker …)</source>
        <translation>カンマ区切りのプレースホルダー名 (headline1,ticker …)</translation>
    </message>
</context>
<context>
    <name>Graphics</name>
    <message>
        <source>Studio Beams</source>
        <translation>スタジオビーム</translation>
    </message>
    <message>
        <source>Studio Grid</source>
        <translation>スタジオグリッド</translation>
    </message>
    <message>
        <source>News Waves</source>
        <translation>ニュースウェーブ</translation>
    </message>
    <message>
        <source>Sports Stripes</source>
        <translation>スポーツストライプ</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>뉴스·토크 스튜디오: 위에서 내려오는 빛줄기와 바닥 반사</source>
        <translation>ニュース・トークのスタジオ: 上から差す光の筋と床の反射</translation>
    </message>
    <message>
        <source>원근으로 물러나는 격자 바닥: 스튜디오 세트</source>
        <translation>奥へ遠ざかるグリッドの床: スタジオセット</translation>
    </message>
    <message>
        <source>겹쳐 흐르는 물결 띠: 뉴스·정보 화면</source>
        <translation>重なって流れる波の帯: ニュース・情報画面</translation>
    </message>
    <message>
        <source>두 팀 색이 맞서는 사선 줄무늬</source>
        <translation>2チームの色が向き合う斜めのストライプ</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>トーク・バラエティ</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>礼拝</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>スポーツ</translation>
    </message>
    <message>
        <source>커머스</source>
        <translation>コマース</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>네이비</source>
        <translation>ネイビー</translation>
    </message>
    <message>
        <source>크림슨</source>
        <translation>クリムゾン</translation>
    </message>
    <message>
        <source>에메랄드</source>
        <translation>エメラルド</translation>
    </message>
    <message>
        <source>슬레이트</source>
        <translation>スレート</translation>
    </message>
    <message>
        <source>직접 고른 색</source>
        <translation>手動で選んだ色</translation>
    </message>
</context>
<context>
    <name>LameRuntime</name>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리(%1)가 프로그램 폴더에 없습니다.</source>
        <translation>MP3 録音に必要な LAME ライブラリ（%1）がプログラムフォルダーにありません。</translation>
    </message>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>MP3 録音に必要な LAME ライブラリを読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>LayerTemplates</name>
    <message>
        <source>전체 화면</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>2분할</source>
        <translation>2分割</translation>
    </message>
    <message>
        <source>상자 2개</source>
        <translation>ボックス 2 つ</translation>
    </message>
    <message>
        <source>위아래 2개</source>
        <translation>上下 2 つ</translation>
    </message>
    <message>
        <source>기울인 2개 (좌우)</source>
        <translation>傾き 2 つ (左右)</translation>
    </message>
    <message>
        <source>기울인 2개 (위아래)</source>
        <translation>傾き 2 つ (上下)</translation>
    </message>
    <message>
        <source>PiP 왼쪽 위</source>
        <translation>PiP 左上</translation>
    </message>
    <message>
        <source>PiP 오른쪽 위</source>
        <translation>PiP 右上</translation>
    </message>
    <message>
        <source>PiP 왼쪽 아래</source>
        <translation>PiP 左下</translation>
    </message>
    <message>
        <source>PiP 오른쪽 아래</source>
        <translation>PiP 右下</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>2x2 상자</source>
        <translation>2x2 ボックス</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1 (%2)</source>
        <translation>ファイルを読み込めません: %1 (%2)</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다: %1</source>
        <translation>ファイルが大きすぎます: %1</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1 (%2)</source>
        <translation>ファイルに書き込めません: %1 (%2)</translation>
    </message>
    <message>
        <source>템플릿 파일을 읽을 수 없어 덮어쓰지 않았습니다: %1 (%2)</source>
        <translation>テンプレートファイルを読み込めないため上書きしませんでした: %1 (%2)</translation>
    </message>
    <message>
        <source>레이어 위치 파일이 아닌 파일은 덮어쓰지 않습니다: %1 (%2)</source>
        <translation>レイヤー位置ファイルではないファイルは上書きしません: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutUi</name>
    <message>
        <source>상자가 화면 끝까지 채웁니다.</source>
        <translation>ボックスが画面の端まで埋めます。</translation>
    </message>
    <message>
        <source>상자가 화면 안쪽에 모서리가 둥근 카드로 놓입니다.</source>
        <translation>ボックスは画面の内側に角の丸いカードとして置かれます。</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–828)에만 있고 위아래로 배경이 보입니다. 큰 헤드라인과 붙은 티커에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>ボックスは上の帯とヘッドラインの間 (y 116–828) だけにあり、上下に背景が見えます。大きなヘッドラインと連結したティッカーに合わせた高さです。単独・PiP にはありません。</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–904)에만 있고 위아래로 배경이 보입니다. 기본 헤드라인에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>ボックスは上の帯とヘッドラインの間 (y 116–904) だけにあり、上下に背景が見えます。標準のヘッドラインに合わせた高さです。単独・PiP にはありません。</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>ぼかし (資料画面)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>単色 (隙間の色)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>뉴스 화면 구성</source>
        <translation>ニュース画面構成</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 프리셋</source>
        <translation>ニュース画面構成プリセット</translation>
    </message>
    <message>
        <source>화면 구성 편집...</source>
        <translation>画面構成を編集...</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>스튜디오 (고른 입력)</source>
        <translation>スタジオ (選んだ入力)</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>ネームテロップ</translation>
    </message>
    <message>
        <source>인물 크기 안내선 (미리보기)</source>
        <translation>人物サイズのガイド (プレビュー)</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 해제 (레이어는 그대로)</source>
        <translation>ニュース画面構成を解除 (レイヤーはそのまま)</translation>
    </message>
</context>
<context>
    <name>LibavInput</name>
    <message>
        <source>SRT 입력에는 FFmpeg(LGPL) 라이브러리가 필요합니다: %1</source>
        <translation>SRT 入力には FFmpeg (LGPL) ライブラリが必要です: %1</translation>
    </message>
    <message>
        <source>SRT 호스트 이름이 필요합니다</source>
        <translation>SRT ホスト名が必要です</translation>
    </message>
    <message>
        <source>SRT 포트가 올바르지 않습니다</source>
        <translation>SRT ポートが正しくありません</translation>
    </message>
    <message>
        <source>RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다</source>
        <translation>RTSP アドレスは rtsp:// または rtsps:// で始まる必要があります</translation>
    </message>
    <message>
        <source>UDP 포트 번호가 필요합니다</source>
        <translation>UDP ポート番号が必要です</translation>
    </message>
    <message>
        <source>TCP 수신 포트 번호가 필요합니다</source>
        <translation>TCP 受信ポート番号が必要です</translation>
    </message>
    <message>
        <source>호스트:포트가 필요합니다 (예: 192.168.1.10:9000)</source>
        <translation>ホスト:ポートが必要です（例: 192.168.1.10:9000）</translation>
    </message>
    <message>
        <source>주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)</source>
        <translation>アドレスにプロトコルがありません（rtsp://、http://、rtmp:// ...）</translation>
    </message>
    <message>
        <source>이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1</source>
        <translation>このアドレスのプロトコルはストリーム入力に使用できません: %1</translation>
    </message>
    <message>
        <source>스트림 주소가 없습니다</source>
        <translation>ストリームのアドレスがありません</translation>
    </message>
    <message>
        <source>스트림 정보를 읽을 수 없음: %1</source>
        <translation>ストリーム情報を読み取れません: %1</translation>
    </message>
    <message>
        <source>스트림을 열 수 없음: %1</source>
        <translation>ストリームを開けません: %1</translation>
    </message>
    <message>
        <source>스트림에 영상·소리가 없습니다</source>
        <translation>ストリームに映像も音声もありません</translation>
    </message>
    <message>
        <source>영상 디코더를 열 수 없음: %1</source>
        <translation>ビデオデコーダーを開けません: %1</translation>
    </message>
    <message>
        <source>스트림에 영상이 없습니다</source>
        <translation>ストリームに映像がありません</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>FFmpeg ライブラリの読み込み中にシステムが応答しなくなりました。配信と FFmpeg 形式は使用できません</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요</source>
        <translation>FFmpeg ライブラリを読み込み中です。しばらくしてからもう一度お試しください</translation>
    </message>
</context>
<context>
    <name>LivePen</name>
    <message>
        <source>라이브 펜</source>
        <translation>ライブペン</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>消しゴム (線単位)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>レーザーポインター</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>青</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>白</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>静止画</translation>
    </message>
    <message>
        <source>%1 그리기 창 - %2</source>
        <translation>%1 描画ウィンドウ - %2</translation>
    </message>
    <message>
        <source>1-9 색 · Z 실행 취소 · Y 다시 실행 · C 모두 지우기 · L 레이저 · F 정지 화면 · Esc 창으로</source>
        <translation>1-9 色 · Z 元に戻す · Y やり直し · C すべて消去 · L レーザー · F 静止画 · Esc ウィンドウ表示</translation>
    </message>
    <message>
        <source>창으로 보기</source>
        <translation>ウィンドウで表示</translation>
    </message>
    <message>
        <source>전체 화면: 디스플레이 %1 (%2, %3x%4)</source>
        <translation>全画面: ディスプレイ %1 (%2, %3x%4)</translation>
    </message>
    <message>
        <source>그리기 창 열기/닫기</source>
        <translation>描画ウィンドウを開く/閉じる</translation>
    </message>
    <message>
        <source>모니터에서 그리기</source>
        <translation>モニター上で描く</translation>
    </message>
    <message>
        <source>태블릿 주소 복사</source>
        <translation>タブレット用アドレスをコピー</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>이 입력을 정지 화면으로</source>
        <translation>この入力を静止画に</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>背景入力</translation>
    </message>
    <message>
        <source>없음 (투명)</source>
        <translation>なし (透明)</translation>
    </message>
    <message>
        <source>자동 지움</source>
        <translation>自動消去</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>%1秒後に消去</translation>
    </message>
    <message>
        <source>펜 압력으로 굵기 바꾸기</source>
        <translation>筆圧で太さを変える</translation>
    </message>
    <message>
        <source>선을 부드럽게</source>
        <translation>線をなめらかに</translation>
    </message>
    <message>
        <source>그림을 프리셋에 저장</source>
        <translation>描画をプリセットに保存</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>그리기</source>
        <translation>描画中</translation>
    </message>
    <message>
        <source>%1: 출력 해상도의 투명한 그림판입니다. 오버레이로 다른 입력 위에 올리거나, 배경 입력을 정해 그 위에 그립니다.</source>
        <translation>%1: 出力解像度の透明な描画ボードです。オーバーレイとして他の入力の上に重ねるか、背景入力を決めてその上に描きます。</translation>
    </message>
    <message>
        <source>배경:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>투명 (오버레이로 다른 입력 위에)</source>
        <translation>透明 (オーバーレイとして他の入力の上に)</translation>
    </message>
    <message>
        <source>이 입력 위에 그리기:</source>
        <translation>この入力の上に描く:</translation>
    </message>
    <message>
        <source>입력 </source>
        <translation>入力 </translation>
    </message>
    <message>
        <source>색:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>굵기:</source>
        <translation>太さ:</translation>
    </message>
    <message>
        <source>1080줄 화면의 픽셀. 출력 해상도에 맞춰 커집니다.</source>
        <translation>1080ラインの画面でのピクセル。出力解像度に合わせて拡大されます。</translation>
    </message>
    <message>
        <source>자동 지움:</source>
        <translation>自動消去:</translation>
    </message>
    <message>
        <source>끔 (지울 때까지 남음)</source>
        <translation>オフ (消すまで残る)</translation>
    </message>
    <message>
        <source>끄면(기본) 프리셋에는 이 입력의 설정만 저장되고 그림은 저장되지 않습니다.</source>
        <translation>オフ (既定) のとき、プリセットにはこの入力の設定だけが保存され、描画は保存されません。</translation>
    </message>
    <message>
        <source>그리는 곳: Preview·Output 모니터(모니터 위 막대의 그리기 단추), 그리기 창(입력 메뉴, 다른 화면에서 전체 화면), 태블릿 브라우저(웹 컨트롤러의 %1 페이지: 펜으로 그리고 손가락으로 이동·확대).</source>
        <translation>描く場所: Preview・Output モニター (モニター上のバーの描画ボタン)、描画ウィンドウ (入力メニュー、別の画面で全画面)、タブレットのブラウザー (Web コントローラーの %1 ページ: ペンで描き、指で移動・拡大)。</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>모니터에서 그리기 켜기/끄기 (켜면 마우스·펜으로 이 화면에 그립니다)</source>
        <translation>モニター上の描画のオン/オフ (オンのときマウス・ペンでこの画面に描きます)</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>색 (숫자 키 1-9)</source>
        <translation>色 (数字キー 1-9)</translation>
    </message>
    <message>
        <source>굵기 ([ ] 키)</source>
        <translation>太さ ([ ] キー)</translation>
    </message>
    <message>
        <source>실행 취소 (Z)</source>
        <translation>元に戻す (Z)</translation>
    </message>
    <message>
        <source>다시 실행 (Y)</source>
        <translation>やり直し (Y)</translation>
    </message>
    <message>
        <source>모두 지우기 (C, 실행 취소 가능)</source>
        <translation>すべて消去 (C、元に戻せます)</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기 (F)</source>
        <translation>静止画: 今の画面を止めてその上に描く (F)</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>自動消去: 描いてから数秒で消えます</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>自動消去オフ</translation>
    </message>
    <message>
        <source>그리기 창 열기 (다른 화면에서 전체 화면 가능)</source>
        <translation>描画ウィンドウを開く (別の画面で全画面にできます)</translation>
    </message>
    <message>
        <source>전체 화면: 펜 디스플레이·터치 모니터에 크게</source>
        <translation>全画面: ペンディスプレイやタッチモニターで大きく</translation>
    </message>
    <message>
        <source>도구: %1</source>
        <translation>ツール: %1</translation>
    </message>
</context>
<context>
    <name>MaterialUi</name>
    <message>
        <source>자료</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>リモート</translation>
    </message>
    <message>
        <source>사람</source>
        <extracomment>layout box role</extracomment>
        <translation>人物</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>ボックス %1 · %2</translation>
    </message>
    <message>
        <source>자료 상자</source>
        <translation>素材ボックス</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ 前へ</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>次へ ▶</translation>
    </message>
    <message>
        <source>최근 이미지·영상</source>
        <translation>最近の画像・動画</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>素材リスト...</translation>
    </message>
    <message>
        <source>%1에 놓기</source>
        <translation>%1 にドロップ</translation>
    </message>
    <message>
        <source>PGM %1 — 놓으면 물어봅니다</source>
        <translation>PGM %1 — ドロップすると確認します</translation>
    </message>
    <message>
        <source>PGM %1 — 놓을 수 없음 (PVW에 놓으세요)</source>
        <translation>PGM %1 — ドロップできません (PVW にドロップしてください)</translation>
    </message>
    <message>
        <source>송출 중인 화면</source>
        <translation>放送中の画面</translation>
    </message>
    <message>
        <source>송출 중인 PGM 화면의 %1에 바로 넣을까요?</source>
        <translation>放送中の PGM 画面の %1 にすぐ入れますか?</translation>
    </message>
</context>
<context>
    <name>NewsBar</name>
    <message>
        <source>뉴스 바</source>
        <translation>ニュースバー</translation>
    </message>
</context>
<context>
    <name>NewsGuides</name>
    <message>
        <source>프로그램 버그</source>
        <translation>番組ロゴ</translation>
    </message>
    <message>
        <source>주제 태그</source>
        <translation>トピックタグ</translation>
    </message>
    <message>
        <source>채널 버그</source>
        <translation>チャンネルロゴ</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>出典表示</translation>
    </message>
    <message>
        <source>글 상자</source>
        <translation>テキストボックス</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>댓글 카드</source>
        <translation>コメントカード</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>名前テロップ</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>発言字幕</translation>
    </message>
    <message>
        <source>라이브 자막</source>
        <translation>ライブ字幕</translation>
    </message>
    <message>
        <source>헤드라인</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>접힌 헤드라인</source>
        <translation>折りたたみ見出し</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>ティッカー</translation>
    </message>
    <message>
        <source>바닥 채움</source>
        <translation>下部の塗り</translation>
    </message>
    <message>
        <source>수어</source>
        <translation>手話</translation>
    </message>
</context>
<context>
    <name>NewsQuote</name>
    <message>
        <source>발언 카드 1인</source>
        <translation>発言カード（1人）</translation>
    </message>
    <message>
        <source>한 사람의 발언: 사진, 이름·직함, 발언, 맥락</source>
        <translation>1人の発言：写真、名前・肩書き、発言、文脈</translation>
    </message>
    <message>
        <source>발언 카드 2인</source>
        <translation>発言カード（2人）</translation>
    </message>
    <message>
        <source>두 사람의 발언을 지그재그로 (같은 크기·같은 색)</source>
        <translation>2人の発言をジグザグに（同じ大きさ・同じ色）</translation>
    </message>
    <message>
        <source>기사 인용</source>
        <translation>記事の引用</translation>
    </message>
    <message>
        <source>매체·제목·기자와 발췌 원문, 형광과 뽑아낸 상자</source>
        <translation>媒体・見出し・記者と抜粋原文、マーカーと抜き出しボックス</translation>
    </message>
    <message>
        <source>SNS 카드</source>
        <translation>SNSカード</translation>
    </message>
    <message>
        <source>게시자와 글 (긴 글은 쪽으로)</source>
        <translation>投稿者と投稿（長い投稿はページ分け）</translation>
    </message>
    <message>
        <source>SNS 태블릿</source>
        <translation>SNSタブレット</translation>
    </message>
    <message>
        <source>태블릿 화면의 게시물과 뽑아낸 상자</source>
        <translation>タブレット画面の投稿と抜き出しボックス</translation>
    </message>
    <message>
        <source>SNS 휴대폰</source>
        <translation>SNSスマートフォン</translation>
    </message>
    <message>
        <source>휴대폰 화면의 게시물과 뽑아낸 상자</source>
        <translation>スマートフォン画面の投稿と抜き出しボックス</translation>
    </message>
    <message>
        <source>기사 제목 카드</source>
        <translation>記事見出しカード</translation>
    </message>
    <message>
        <source>언론사 이름과 큰 헤드라인 (운영자의 줄 그대로)</source>
        <translation>報道機関名と大きな見出し（オペレーターの改行のまま）</translation>
    </message>
    <message>
        <source>인물 발언 (큰 사진)</source>
        <translation>人物発言（大きな写真）</translation>
    </message>
    <message>
        <source>인물 목록의 사진을 크게, 그 옆에 발언</source>
        <translation>人物リストの写真を大きく、その横に発言</translation>
    </message>
    <message>
        <source>문서 발췌</source>
        <translation>文書の抜粋</translation>
    </message>
    <message>
        <source>공문·판결문·보도자료 같은 문서 면과 형광 줄</source>
        <translation>公文書・判決文・報道資料のような文書面とマーカー行</translation>
    </message>
    <message>
        <source>짧은 글 게시물</source>
        <translation>短文投稿</translation>
    </message>
    <message>
        <source>짧은 글 SNS 게시물: 계정, 글, 시각, 반응 수</source>
        <translation>短文SNS投稿：アカウント、本文、時刻、反応数</translation>
    </message>
    <message>
        <source>사진 게시물</source>
        <translation>写真投稿</translation>
    </message>
    <message>
        <source>사진 중심 SNS 게시물: 사진, 좋아요, 설명 글</source>
        <translation>写真中心のSNS投稿：写真、いいね、説明文</translation>
    </message>
    <message>
        <source>영상 댓글</source>
        <translation>動画コメント</translation>
    </message>
    <message>
        <source>영상 댓글 목록: 이름(가리기 가능), 시각, 댓글, 좋아요</source>
        <translation>動画コメント一覧：名前（非表示可）、時刻、コメント、いいね</translation>
    </message>
    <message>
        <source>메신저 대화</source>
        <translation>メッセンジャーの会話</translation>
    </message>
    <message>
        <source>두 사람의 메신저·문자 대화 말풍선</source>
        <translation>2人のメッセンジャー・SMSの会話の吹き出し</translation>
    </message>
    <message>
        <source>숫자 강조</source>
        <translation>数字の強調</translation>
    </message>
    <message>
        <source>큰 숫자 하나나 둘과 단위·설명</source>
        <translation>大きな数字1つか2つと単位・説明</translation>
    </message>
    <message>
        <source>비교 막대</source>
        <translation>比較バー</translation>
    </message>
    <message>
        <source>여론조사·비교 막대 2–5개, 조사 개요와 출처</source>
        <translation>世論調査・比較バー2～5本、調査概要と出典</translation>
    </message>
    <message>
        <source>타임라인</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>날짜가 있는 3–6단계 경과</source>
        <translation>日付のある3～6段階の経過</translation>
    </message>
    <message>
        <source>팩트체크</source>
        <translation>ファクトチェック</translation>
    </message>
    <message>
        <source>주장과 판정 (사실 … 거짓), 근거 출처</source>
        <translation>主張と判定（事実…虚偽）、根拠の出典</translation>
    </message>
    <message>
        <source>A vs B 비교</source>
        <translation>A対B比較</translation>
    </message>
    <message>
        <source>두 쪽의 이름·사진·요점을 나란히 (같은 크기·같은 색)</source>
        <translation>両者の名前・写真・要点を並べて（同じ大きさ・同じ色）</translation>
    </message>
    <message>
        <source>일정·공지</source>
        <translation>日程・お知らせ</translation>
    </message>
    <message>
        <source>제목과 일시·장소 같은 항목, 아래 안내 줄</source>
        <translation>タイトルと日時・場所などの項目、下に案内行</translation>
    </message>
    <message>
        <source>발언</source>
        <translation>発言</translation>
    </message>
    <message>
        <source>기사</source>
        <translation>記事</translation>
    </message>
    <message>
        <source>SNS·메신저</source>
        <translation>SNS・メッセンジャー</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>사실</source>
        <translation>事実</translation>
    </message>
    <message>
        <source>대체로 사실</source>
        <translation>おおむね事実</translation>
    </message>
    <message>
        <source>절반의 사실</source>
        <translation>半分事実</translation>
    </message>
    <message>
        <source>대체로 거짓</source>
        <translation>おおむね虚偽</translation>
    </message>
    <message>
        <source>거짓</source>
        <translation>虚偽</translation>
    </message>
    <message>
        <source>판단 유보</source>
        <translation>判定保留</translation>
    </message>
</context>
<context>
    <name>NewsSource</name>
    <message>
        <source>자료화면</source>
        <translation>資料映像</translation>
    </message>
    <message>
        <source>화면제공</source>
        <translation>映像提供</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>재연</source>
        <translation>再現</translation>
    </message>
    <message>
        <source>연출</source>
        <translation>演出</translation>
    </message>
    <message>
        <source>AI 생성</source>
        <translation>AI生成</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>防犯カメラ</translation>
    </message>
    <message>
        <source>시청자 제공</source>
        <translation>視聴者提供</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>이 버전에서는 사용할 수 없습니다</source>
        <translation>このバージョンでは使用できません</translation>
    </message>
    <message>
        <source>%1: 이 버전에서는 사용할 수 없습니다</source>
        <translation>%1: このバージョンでは使用できません</translation>
    </message>
</context>
<context>
    <name>PowerPoint</name>
    <message>
        <source>파워포인트 파일이 없습니다: %1</source>
        <translation>PowerPoint ファイルがありません: %1</translation>
    </message>
    <message>
        <source>Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.</source>
        <translation>Microsoft PowerPoint がインストールされていません。スライドを PNG に書き出してから写真入力を使ってください。</translation>
    </message>
    <message>
        <source>PowerPoint를 시작할 수 없습니다.</source>
        <translation>PowerPoint を起動できません。</translation>
    </message>
    <message>
        <source>파워포인트 파일을 열 수 없습니다: %1</source>
        <translation>PowerPoint ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>슬라이드 %1을 내보내지 못했습니다</source>
        <translation>スライド %1 を書き出せませんでした</translation>
    </message>
    <message>
        <source>내보낸 슬라이드가 없습니다.</source>
        <translation>書き出されたスライドがありません。</translation>
    </message>
</context>
<context>
    <name>ProcessLoopback</name>
    <message>
        <source>응용 프로그램이 실행 중이 아닙니다: %1</source>
        <translation>アプリケーションが実行されていません: %1</translation>
    </message>
    <message>
        <source>알 수 없는 오디오 장치: %1</source>
        <translation>不明なオーディオデバイス: %1</translation>
    </message>
    <message>
        <source>오디오 서버가 프로세스 루프백 캡처를 열지 않습니다</source>
        <translation>オーディオサーバーがプロセスループバックキャプチャを開けません</translation>
    </message>
    <message>
        <source>시스템·앱 오디오는 PulseAudio 또는 PipeWire 오디오 서버에서 됩니다</source>
        <translation>システム・アプリのオーディオには PulseAudio または PipeWire オーディオサーバーが必要です</translation>
    </message>
    <message>
        <source>오디오 서버 연결이 끊어졌습니다 (%1)</source>
        <translation>オーディオサーバーとの接続が切れました（%1）</translation>
    </message>
    <message>
        <source>오디오 서버가 응답하지 않습니다</source>
        <translation>オーディオサーバーが応答しません</translation>
    </message>
    <message>
        <source>프로세스 루프백을 시작할 수 없습니다 (%1, PulseAudio 또는 PipeWire 필요)</source>
        <translation>プロセスループバックを開始できません（%1、PulseAudio または PipeWire が必要）</translation>
    </message>
    <message>
        <source>캡처를 시작할 수 없습니다 (%1)</source>
        <translation>キャプチャを開始できません（%1）</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1에 &quot;|&quot;를 쓸 수 없습니다: 입력 설명의 칸을 나누는 문자입니다.</source>
        <translation>%1 に「|」は使えません: 入力の記述でフィールドを区切る文字です。</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>新しいプリセット</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>%1의 변경 내용을 저장할까요?</source>
        <translation>%1 の変更を保存しますか？</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>저장 안 함</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>%1 입력</source>
        <translation>%1 入力</translation>
    </message>
    <message>
        <source>소스 바꾸기</source>
        <translation>ソースを変更</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>비디오·오디오 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;모든 파일 (*)</source>
        <translation>ビデオ・オーディオ (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>새 소스 (입력 추가 값, 예: Video|C:\clip.mp4)</source>
        <translation>新しいソース（入力追加の値。例: Video|C:\clip.mp4）</translation>
    </message>
    <message>
        <source>F (빠르게, 1초)</source>
        <translation>F (速い、1秒)</translation>
    </message>
    <message>
        <source>M (보통, 2초)</source>
        <translation>M (普通、2秒)</translation>
    </message>
    <message>
        <source>S (느리게, 4초)</source>
        <translation>S (遅い、4秒)</translation>
    </message>
    <message>
        <source>C (바로 바꾸기)</source>
        <translation>C (すぐに切り替え)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>이름 확인 실패</source>
        <translation>名前解決失敗</translation>
    </message>
    <message>
        <source>주소 없음</source>
        <translation>アドレスなし</translation>
    </message>
    <message>
        <source>주소를 쓸 수 없음</source>
        <translation>アドレスを使用できません</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>응답 없음</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>경로 없음</source>
        <translation>経路なし</translation>
    </message>
    <message>
        <source>연결 거부</source>
        <translation>接続拒否</translation>
    </message>
    <message>
        <source>오류 %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>장치 분리됨</source>
        <translation>デバイス取り外し</translation>
    </message>
    <message>
        <source>Wi-Fi 꺼짐</source>
        <translation>Wi-Fi オフ</translation>
    </message>
    <message>
        <source>사용 안 함</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>케이블 빠짐</source>
        <translation>ケーブル未接続</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>유선 LAN</source>
        <translation>有線 LAN</translation>
    </message>
    <message>
        <source>모바일 (셀룰러·USB 테더링)</source>
        <translation>モバイル (セルラー・USB テザリング)</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>기본 경로</source>
        <translation>既定の経路</translation>
    </message>
    <message>
        <source>링크 %1</source>
        <translation>リンク %1</translation>
    </message>
    <message>
        <source>총 받기 %1 · 총 보내기 %2</source>
        <translation>受信合計 %1 · 送信合計 %2</translation>
    </message>
    <message>
        <source>합계</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>연결 %1개 중 %2개 사용 중 · %3</source>
        <translation>接続 %1 件中 %2 件使用中 · %3</translation>
    </message>
    <message>
        <source>SSID %1</source>
        <translation>SSID %1</translation>
    </message>
    <message>
        <source>이름 숨김</source>
        <translation>名前非表示</translation>
    </message>
    <message>
        <source>신호 %1 % (%2 dBm)</source>
        <translation>信号 %1 % (%2 dBm)</translation>
    </message>
    <message>
        <source>신호 %1 %</source>
        <translation>信号 %1 %</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>가상</source>
        <translation>仮想</translation>
    </message>
    <message>
        <source>지연: -</source>
        <translation>遅延: -</translation>
    </message>
    <message>
        <source>지연: - (연결 안 됨)</source>
        <translation>遅延: - (未接続)</translation>
    </message>
    <message>
        <source>지연: 측정 중…</source>
        <translation>遅延: 測定中…</translation>
    </message>
    <message>
        <source>지연 %1 ms</source>
        <translation>遅延 %1 ms</translation>
    </message>
    <message>
        <source>인터넷 안 됨 (%1)</source>
        <translation>インターネットなし (%1)</translation>
    </message>
    <message>
        <source>Wi-Fi — 무선 어댑터 없음</source>
        <translation>Wi-Fi — 無線アダプターなし</translation>
    </message>
    <message>
        <source>%1 — 비어 있음 (유선 연결을 꽂으면 빈 LAN 칸을 차례로 받고, 그 번호를 기억합니다)</source>
        <translation>%1 — 空き (有線接続を差すと空いた LAN 枠を順に受け取り、その番号を覚えます)</translation>
    </message>
    <message>
        <source>

숫자: ↑ 보내기 / ↓ 받기, kb/s (M = Mb/s, G = Gb/s)
클릭: 네트워크 상태 창 (연결별 그래프·지연)</source>
        <translation>

数値: ↑ 送信 / ↓ 受信、kb/s (M = Mb/s、G = Gb/s)
クリック: ネットワーク状態ウィンドウ (接続ごとのグラフ・遅延)</translation>
    </message>
    <message>
        <source>◆ 기본 경로 (송출과 영상 통화가 이 연결로 나갑니다)</source>
        <translation>◆ 既定の経路 (配信とビデオ通話はこの接続を使います)</translation>
    </message>
    <message>
        <source> · 링크 %1</source>
        <translation> · リンク %1</translation>
    </message>
    <message>
        <source>보내기 %1 · 받기 %2</source>
        <translation>送信 %1 · 受信 %2</translation>
    </message>
    <message>
        <source>오류 수가 늘고 있음 (최근 5초, 받기 %1 · 보내기 %2개 누적)</source>
        <translation>エラー数が増加中 (直近 5 秒、受信 %1 · 送信 %2 件累計)</translation>
    </message>
    <message>
        <source>가상 어댑터</source>
        <translation>仮想アダプター</translation>
    </message>
    <message>
        <source>지금 연결되어 있지 않습니다</source>
        <translation>現在接続されていません</translation>
    </message>
    <message>
        <source>MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>MIDI デバイスがありません。デバイスを接続してから開き直してください。</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>타이틀 목록</source>
        <translation>タイトル一覧</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>프리셋 추가</source>
        <translation>プリセットを追加</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>입력이 닫혔습니다.</source>
        <translation>入力は閉じられました。</translation>
    </message>
</context>
<context>
    <name>RemoteSource</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>スマートフォンの画面</translation>
    </message>
    <message>
        <source>PC 화면</source>
        <translation>PC の画面</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>마스터</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>앵글 따라가기</source>
        <translation>アングルに追従</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>カメラ %1</translation>
    </message>
    <message>
        <source>마스터 + 버스 A</source>
        <translation>マスター + バス A</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>バス %1</translation>
    </message>
    <message>
        <source>버스 %1 + %2</source>
        <translation>バス %1 + %2</translation>
    </message>
    <message>
        <source>AVI (모션 JPEG, 재압축 없음)</source>
        <translation>AVI (モーション JPEG、再圧縮なし)</translation>
    </message>
    <message>
        <source>MP4 고화질</source>
        <translation>MP4 高画質</translation>
    </message>
    <message>
        <source>MP4 중간 화질</source>
        <translation>MP4 中画質</translation>
    </message>
    <message>
        <source>MP4 저화질</source>
        <translation>MP4 低画質</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>라이브 방송 스위처</source>
        <translation>ライブ配信スイッチャー</translation>
    </message>
    <message>
        <source>시작하는 중…</source>
        <translation>起動中…</translation>
    </message>
</context>
<context>
    <name>TBar</name>
    <message>
        <source>T-바: 첫 번째 전환 버튼의 효과로 수동 전환</source>
        <translation>T バー: 1 つ目のトランジションボタンのエフェクトで手動トランジション</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>밝은 회색</source>
        <translation>ライトグレー</translation>
    </message>
    <message>
        <source>남색</source>
        <translation>ネイビー</translation>
    </message>
    <message>
        <source>적갈색</source>
        <translation>赤褐色</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>기본 (진회색)</source>
        <translation>デフォルト（ダークグレー）</translation>
    </message>
</context>
<context>
    <name>TitleFamilies</name>
    <message>
        <source>뉴스</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>スポーツ</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>ベーシック</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>トーク・バラエティ</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>礼拝</translation>
    </message>
    <message>
        <source>라이브·커머스</source>
        <translation>ライブ・コマース</translation>
    </message>
</context>
<context>
    <name>TitleUi</name>
    <message>
        <source>기본</source>
        <comment>OMT quality</comment>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>낮음</source>
        <comment>OMT quality</comment>
        <translation>低</translation>
    </message>
    <message>
        <source>보통</source>
        <comment>OMT quality</comment>
        <translation>中</translation>
    </message>
    <message>
        <source>높음</source>
        <comment>OMT quality</comment>
        <translation>高</translation>
    </message>
    <message>
        <source>타이틀 편집기</source>
        <translation>タイトルエディター</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>스트림 설정...</source>
        <translation>ストリーム設定...</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>再読み込み</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>주소 바꾸기...</source>
        <translation>アドレスを変更...</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Web ブラウザー</translation>
    </message>
    <message>
        <source>조작 창...</source>
        <translation>操作ウィンドウ...</translation>
    </message>
    <message>
        <source>키보드 사용</source>
        <translation>キーボードを使用</translation>
    </message>
    <message>
        <source>마우스 사용</source>
        <translation>マウスを使用</translation>
    </message>
    <message>
        <source>소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)</source>
        <translation>音声をプロセスループバックで取り込む（既定の再生デバイスからも出力されます）</translation>
    </message>
    <message>
        <source>페이지 안에서 잡을 수 없는 소리(CORS 없는 다른 출처의 미디어, 음성 합성, 플러그인)가 있을 때만 켜세요.</source>
        <translation>ページ内で取り込めない音声（CORS のない別オリジンのメディア、音声合成、プラグイン）がある場合にのみオンにしてください。</translation>
    </message>
    <message>
        <source>미리보기 모드 (낮은 대역폭)</source>
        <translation>プレビューモード（低帯域幅）</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>オーディオのみ</translation>
    </message>
    <message>
        <source>제안 화질 (OMT)</source>
        <translation>推奨画質（OMT）</translation>
    </message>
    <message>
        <source>보내는 쪽 화질이 &apos;기본&apos;일 때만 반영됩니다 (받는 쪽 제안 중 가장 높은 값).</source>
        <comment>OMT quality</comment>
        <translation>送信側の画質が「デフォルト」の場合にのみ反映されます（受信側の推奨のうち最も高い値）。</translation>
    </message>
    <message>
        <source>PC 다시 부르기 (내 기기)</source>
        <translation>PC を再呼び出し（マイデバイス）</translation>
    </message>
    <message>
        <source>항목 편집...</source>
        <translation>項目を編集...</translation>
    </message>
    <message>
        <source>슬라이드쇼 설정...</source>
        <translation>スライドショー設定...</translation>
    </message>
    <message>
        <source>버퍼 기록 (REC)</source>
        <translation>バッファー録画（REC）</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>もっと見る...</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>데이터 소스 관리자</source>
        <translation>データソースマネージャー</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>トリガーマネージャー</translation>
    </message>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>オーディオバスマネージャー</translation>
    </message>
    <message>
        <source>웹 페이지</source>
        <translation>Web ページ</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>診断</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>실행 취소: 방금 닫은 입력 되살리기</source>
        <translation>元に戻す: 閉じた入力を復元</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>전체 화면 출력 켜기/끄기</source>
        <translation>全画面出力のオン/オフ</translation>
    </message>
    <message>
        <source>입력 일시정지</source>
        <translation>入力を一時停止</translation>
    </message>
    <message>
        <source>재생 중인 모든 입력 일시정지</source>
        <translation>再生中のすべての入力を一時停止</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>ベーシック</translation>
    </message>
    <message>
        <source>기본 모드(간단한 화면)로 전환</source>
        <translation>ベーシックモード（シンプルな画面）に切り替え</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>새로 만들기</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>新しいプリセット</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>プリセットを開く</translation>
    </message>
    <message>
        <source>최근에 연 것</source>
        <translation>最近開いたもの</translation>
    </message>
    <message>
        <source>마지막 자동 저장본 열기</source>
        <translation>前回の自動保存を開く</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋 열기</source>
        <translation>最後に自動保存されたプリセットを開く</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>현재 프리셋 저장</source>
        <translation>現在のプリセットを保存</translation>
    </message>
    <message>
        <source>다른 이름으로 저장...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>번들로 저장</source>
        <translation>バンドルとして保存</translation>
    </message>
    <message>
        <source>새 프로젝트</source>
        <translation>新しいプロジェクト</translation>
    </message>
    <message>
        <source>저장 안 됨</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>저장됨 · 방금</source>
        <translation>保存済み · たった今</translation>
    </message>
    <message>
        <source>저장됨 · %1분 전</source>
        <translation>保存済み · %1 分前</translation>
    </message>
    <message>
        <source>저장됨 · %1시간 전</source>
        <translation>保存済み · %1 時間前</translation>
    </message>
    <message>
        <source>아직 파일로 저장하지 않았습니다</source>
        <translation>まだファイルに保存されていません</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>アドバンスド</translation>
    </message>
    <message>
        <source>고급 모드(전체 화면 구성)로 전환</source>
        <translation>アドバンスドモード（全画面構成）に切り替え</translation>
    </message>
</context>
<context>
    <name>TransitionColumn</name>
    <message>
        <source>빠른 재생</source>
        <translation>クイックプレイ</translation>
    </message>
    <message>
        <source>빠른 재생: Preview를 Output으로 자동 전환 (효과·시간은 설정 &gt; 옵션)</source>
        <translation>クイックプレイ: プレビューを出力へ自動トランジション（エフェクト・時間は 設定 &gt; オプション）</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>컷: Preview와 Output을 즉시 교체</source>
        <translation>カット: プレビューと出力を即座に入れ替え</translation>
    </message>
    <message>
        <source>페이드 투 블랙: 송출·녹화·외부 출력을 검은색으로</source>
        <translation>フェード・トゥ・ブラック: 配信・録画・外部出力を黒に</translation>
    </message>
    <message>
        <source>전환 %1: %2, %3ms (▾ 효과·시간 변경)</source>
        <translation>トランジション %1: %2、%3 ms（▾ エフェクト・時間を変更）</translation>
    </message>
    <message>
        <source>오버레이 %1: 이 채널에서 마지막으로 쓴 입력을 켜거나 끕니다</source>
        <translation>オーバーレイ %1: このチャンネルで最後に使った入力をオン/オフします</translation>
    </message>
    <message>
        <source>지속 시간 (ms)</source>
        <translation>継続時間（ms）</translation>
    </message>
</context>
<context>
    <name>UvcPtz</name>
    <message>
        <source>이 카메라에는 UVC 카메라 제어(팬·틸트·줌)가 없습니다</source>
        <translation>このカメラには UVC カメラ制御（パン・チルト・ズーム）がありません</translation>
    </message>
    <message>
        <source>이 카메라는 팬·틸트·줌을 지원하지 않습니다</source>
        <translation>このカメラはパン・チルト・ズームに対応していません</translation>
    </message>
    <message>
        <source>카메라 장치를 찾을 수 없습니다</source>
        <translation>カメラデバイスが見つかりません</translation>
    </message>
</context>
<context>
    <name>VirtualSets</name>
    <message>
        <source>가상 세트를 찾을 수 없습니다: %1</source>
        <translation>バーチャルセットが見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>WebController</name>
    <message>
        <source>등록된 단축키가 없습니다.</source>
        <translation>ショートカットが登録されていません。</translation>
    </message>
    <message>
        <source>RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다.</source>
        <translation>RaveDIR（出力映像の表示）はまだ提供されていません。</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>스위처</source>
        <translation>スイッチャー</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>タリーランプ</translation>
    </message>
    <message>
        <source>탈리</source>
        <translation>タリー</translation>
    </message>
    <message>
        <source>입력을 고르세요</source>
        <translation>入力を選んでください</translation>
    </message>
    <message>
        <source>출력 (Output)</source>
        <translation>出力 (Output)</translation>
    </message>
    <message>
        <source>미리보기 (Preview)</source>
        <translation>プレビュー (Preview)</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>クイック再生</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>オーバーレイ %1</translation>
    </message>
    <message>
        <source>%1 입력이 없습니다. VASK에서 입력 추가 &gt; %1을(를) 먼저 추가하세요.</source>
        <translation>%1 入力がありません。先に VASK で 入力を追加 &gt; %1 を追加してください。</translation>
    </message>
    <message>
        <source>그릴 입력을 고르세요</source>
        <translation>描く入力を選んでください</translation>
    </message>
    <message>
        <source>연결 상태</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>蛍光ペン</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>消しゴム (線単位)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>レーザーポインター</translation>
    </message>
    <message>
        <source>색</source>
        <translation>色</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기</source>
        <translation>静止画: 今の画面を止めてその上に描く</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>自動消去: 描いてから数秒で消えます</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>손가락으로 그릴지, 화면을 옮기고 확대할지 (펜은 늘 그립니다)</source>
        <translation>指で描くか、画面を移動・拡大するか (ペンは常に描きます)</translation>
    </message>
    <message>
        <source>손가락: 그리기</source>
        <translation>指: 描く</translation>
    </message>
    <message>
        <source>화면 맞춤</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>静止画</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>自動消去オフ</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>%1秒後に消去</translation>
    </message>
    <message>
        <source>손가락: 이동·확대</source>
        <translation>指: 移動・拡大</translation>
    </message>
    <message>
        <source>VASK에 연결하는 중…</source>
        <translation>VASK に接続中…</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>接続しました</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다. 다시 연결하는 중…</source>
        <translation>接続が切れました。再接続中…</translation>
    </message>
    <message>
        <source>이 입력이 VASK에서 닫혔습니다.</source>
        <translation>この入力は VASK で閉じられました。</translation>
    </message>
    <message>
        <source>펜을 찾았습니다: 이제 손가락은 화면을 옮기고 확대합니다.</source>
        <translation>ペンを検出しました: これからは指で画面を移動・拡大します。</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>青</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>白</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>WebHost</name>
    <message>
        <source>WebView2 런타임 없음 (%1)</source>
        <translation>WebView2 ランタイムがありません（%1）</translation>
    </message>
    <message>
        <source>웹 엔진 없음</source>
        <translation>Web エンジンがありません</translation>
    </message>
</context>
<context>
    <name>YouTubeInput</name>
    <message>
        <source>YouTube 약관 동의가 필요합니다 (입력 추가 &gt; YouTube)</source>
        <translation>YouTube の規約への同意が必要です（入力の追加 &gt; YouTube）</translation>
    </message>
</context>
<context>
    <name>YouTubeTerms</name>
    <message>
        <source>YouTube 약관 동의</source>
        <translation>YouTube 規約への同意</translation>
    </message>
    <message>
        <source>YouTube 기능(YouTube 입력, 댓글)을 처음 쓰기 전에 동의가 필요합니다.</source>
        <translation>YouTube 機能（YouTube 入力、コメント）を初めて使う前に同意が必要です。</translation>
    </message>
</context>
<context>
    <name>YouTubeUi</name>
    <message>
        <source>YouTube 위에는 오버레이가 나가지 않습니다 (YouTube 정책)</source>
        <translation>YouTube の上にはオーバーレイは出力されません（YouTube ポリシー）</translation>
    </message>
    <message>
        <source>오버레이 안 나감 · YouTube 정책</source>
        <translation>オーバーレイ非出力 · YouTube ポリシー</translation>
    </message>
    <message>
        <source>YouTube 정책에 따라 YouTube 플레이어 앞에는 아무것도 그릴 수 없어, 플레이어와 겹치는 오버레이는 나가지 않습니다. 오버레이를 함께 쓰려면 &apos;그래픽과 함께 쓰기&apos;로 플레이어 옆에 자리를 만드세요.</source>
        <translation>YouTube のポリシーにより YouTube プレーヤーの前面には何も描画できないため、プレーヤーと重なるオーバーレイは出力されません。オーバーレイも使うには、「グラフィックと併用」でプレーヤーの横にスペースを作ってください。</translation>
    </message>
    <message>
        <source>오버레이 %1: 켜져 있지만 %2에 나가지 않습니다. YouTube 플레이어 앞이기 때문입니다.</source>
        <translation>オーバーレイ %1: オンですが、YouTube プレーヤーの前面にあるため %2 には出力されません。</translation>
    </message>
    <message>
        <source>오버레이 %1: YouTube 플레이어 앞이라 나가지 않습니다.</source>
        <translation>オーバーレイ %1: YouTube プレーヤーの前面にあるため出力されません。</translation>
    </message>
    <message>
        <source>YouTube 소리는 화면이 송출될 때만 나갑니다. 오디오 자동 믹스를 켜면 송출할 때 켜지고, 끄면 송출 중에 직접 켭니다.</source>
        <translation>YouTube の音声は画面が送出されているときだけ出ます。オーディオ自動ミックスをオンにすると送出時にオンになり、オフなら送出中に手動でオンにします。</translation>
    </message>
</context>
<context>
    <name>kelm::AiAudio</name>
    <message>
        <source>배경음악</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>식전음악</source>
        <translation>開演前音楽</translation>
    </message>
    <message>
        <source>개회음악</source>
        <translation>開会音楽</translation>
    </message>
    <message>
        <source>입장음악</source>
        <translation>入場音楽</translation>
    </message>
    <message>
        <source>시상음악</source>
        <translation>表彰音楽</translation>
    </message>
    <message>
        <source>폐회음악</source>
        <translation>閉会音楽</translation>
    </message>
</context>
<context>
    <name>kelm::Engine</name>
    <message>
        <source>파일 없음</source>
        <translation>ファイルがありません</translation>
    </message>
</context>
<context>
    <name>kelm::OutputFrames</name>
    <message>
        <source>Preview / Output + 입력 8개</source>
        <translation>プレビュー / 出力 + 入力 8 個</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 14개</source>
        <translation>プレビュー / 出力 + 入力 14 個</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 2개</source>
        <translation>プレビュー / 出力 + 入力 2 個</translation>
    </message>
    <message>
        <source>Output 한 화면</source>
        <translation>出力のみ（1 画面）</translation>
    </message>
    <message>
        <source>레거시 (+8, 제목·미터 없음)</source>
        <translation>レガシー（+8、タイトル・メーターなし）</translation>
    </message>
</context>
<context>
    <name>kelm::ai::AiClient</name>
    <message>
        <source>연결됨</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>연결됨 (남은 크레딧 %1)</source>
        <translation>接続済み (残りクレジット %1)</translation>
    </message>
    <message>
        <source>API 키를 먼저 넣으세요.</source>
        <translation>先に API キーを入力してください。</translation>
    </message>
    <message>
        <source>키 형식이 맞지 않습니다.</source>
        <translation>キーの形式が正しくありません。</translation>
    </message>
    <message>
        <source>API 키가 올바르지 않습니다. 키를 다시 확인하세요.</source>
        <translation>API キーが正しくありません。キーをもう一度確認してください。</translation>
    </message>
    <message>
        <source>이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한).</source>
        <translation>このキーでは使えません (権限・地域・プロジェクトの制限)。</translation>
    </message>
    <message>
        <source>크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.</source>
        <translation>クレジットまたは利用上限が不足しています。サービスアカウントの支払い・使用量を確認してください。</translation>
    </message>
    <message>
        <source>요청 한도를 넘었습니다. 잠시 뒤 다시 해 보세요.</source>
        <translation>リクエストの上限を超えました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>서비스에 연결할 수 없습니다. 인터넷 연결·방화벽·프록시를 확인하세요.</source>
        <translation>サービスに接続できません。インターネット接続・ファイアウォール・プロキシを確認してください。</translation>
    </message>
    <message>
        <source>응답이 없습니다 (시간 초과). 잠시 뒤 다시 해 보세요.</source>
        <translation>応答がありません (タイムアウト)。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요.</source>
        <translation>安全な接続 (TLS) を確立できません。コンピューターの日付・時刻とセキュリティソフトを確認してください。</translation>
    </message>
    <message>
        <source>주소를 찾을 수 없습니다 (HTTP 404).</source>
        <translation>アドレスが見つかりません (HTTP 404)。</translation>
    </message>
    <message>
        <source>서비스 서버 오류입니다 (HTTP %1). 잠시 뒤 다시 해 보세요.</source>
        <translation>サービスのサーバーエラーです (HTTP %1)。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>요청이 거부되었습니다 (HTTP %1).</source>
        <translation>リクエストが拒否されました (HTTP %1)。</translation>
    </message>
    <message>
        <source>응답을 읽을 수 없습니다.</source>
        <translation>応答を読み取れません。</translation>
    </message>
    <message>
        <source>예상하지 못한 응답입니다 (HTTP %1).</source>
        <translation>予期しない応答です (HTTP %1)。</translation>
    </message>
    <message>
        <source>이 서비스는 연결 확인용 주소를 공개하지 않습니다.</source>
        <translation>このサービスは接続確認用のアドレスを公開していません。</translation>
    </message>
</context>
<context>
    <name>kelm::ai::Catalogue</name>
    <message>
        <source>로컬 모델</source>
        <translation>ローカルモデル</translation>
    </message>
    <message>
        <source>키 ID와 비밀을 콜론으로 이어 넣으세요 (키ID:비밀).</source>
        <translation>キー ID とシークレットをコロンでつないで入力してください (キーID:シークレット)。</translation>
    </message>
    <message>
        <source>동영상 모델은 Gemini Omni입니다. 무료 등급 키로는 쓸 수 없습니다.</source>
        <translation>動画モデルは Gemini Omni です。無料枠のキーでは使えません。</translation>
    </message>
    <message>
        <source>별도 신청 필요</source>
        <translation>別途申請が必要</translation>
    </message>
    <message>
        <source>음악 API는 유료 요금제에서만 쓸 수 있습니다.</source>
        <translation>音楽 API は有料プランでのみ使えます。</translation>
    </message>
    <message>
        <source>리턴제로 RTZR (VITO) API</source>
        <translation>リターンゼロ RTZR (VITO) API</translation>
    </message>
    <message>
        <source>키는 client_id:client_secret 형식입니다. 연결 확인은 인증 토큰을 한 번 받아 봅니다 (사용량 없음).</source>
        <translation>キーは client_id:client_secret の形式です。接続確認ではアクセストークンを一度取得します (使用量なし)。</translation>
    </message>
    <message>
        <source>텍스트·언어 AI</source>
        <translation>テキスト・言語 AI</translation>
    </message>
    <message>
        <source>영상 생성</source>
        <translation>動画生成</translation>
    </message>
    <message>
        <source>이미지 생성</source>
        <translation>画像生成</translation>
    </message>
    <message>
        <source>음악 생성</source>
        <translation>音楽生成</translation>
    </message>
    <message>
        <source>음성 인식 (실시간 자막)</source>
        <translation>音声認識 (リアルタイム字幕)</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallService</name>
    <message>
        <source>게스트</source>
        <translation>ゲスト</translation>
    </message>
    <message>
        <source>비밀번호가 맞지 않습니다.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message>
        <source>비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요.</source>
        <translation>パスワードの誤りが多すぎます。1分後にもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallSession</name>
    <message>
        <source>통화 페이지를 열 수 없습니다</source>
        <translation>通話ページを開けません</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 시작하기를 기다리는 중</source>
        <translation>相手が画面共有を始めるのを待っています</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 멈췄습니다</source>
        <translation>相手が画面共有を停止しました</translation>
    </message>
    <message>
        <source>상대 기기에서 카메라·화면을 쓸 수 없습니다: %1</source>
        <translation>相手の機器でカメラ・画面を使用できません: %1</translation>
    </message>
    <message>
        <source>연결할 주소가 없습니다</source>
        <translation>接続先のアドレスがありません</translation>
    </message>
    <message>
        <source>상대의 인증서를 확인할 수 없어 연결하지 않았습니다</source>
        <translation>相手の証明書を確認できないため接続しませんでした</translation>
    </message>
    <message>
        <source>같은 비밀번호로 다른 참가자가 들어왔습니다</source>
        <translation>同じパスワードで別の参加者が入室しました</translation>
    </message>
    <message>
        <source>상대가 통화를 끝냈습니다</source>
        <translation>相手が通話を終了しました</translation>
    </message>
</context>
<context>
    <name>kelm::call::DeviceDirectory</name>
    <message>
        <source>VASK 계정 로그인이 필요합니다.</source>
        <translation>VASK アカウントへのサインインが必要です。</translation>
    </message>
    <message>
        <source>VASK 계정에 로그인하면 기기 PIN이 나옵니다.</source>
        <translation>VASK アカウントにサインインするとデバイス PIN が表示されます。</translation>
    </message>
    <message>
        <source>계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</source>
        <translation>アカウントサーバーに接続できません。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>リクエストが多すぎます。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>계정 서버 오류 (%1)</source>
        <translation>アカウントサーバーのエラー (%1)</translation>
    </message>
</context>
<context>
    <name>kelm::call::RelayClient</name>
    <message>
        <source>중계 서버 주소가 올바르지 않습니다</source>
        <translation>中継サーバーのアドレスが正しくありません</translation>
    </message>
    <message>
        <source>중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)</source>
        <translation>中継サーバーのアドレスは https である必要があります (http はこのコンピューターのみ)</translation>
    </message>
    <message>
        <source>VASK 계정 로그인이 필요합니다</source>
        <translation>VASK アカウントへのサインインが必要です</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중</source>
        <translation>中継サーバーに接続中</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중 (%1)</source>
        <translation>中継サーバーに接続中 (%1)</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨</source>
        <translation>中継サーバーに接続済み</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨 · %1</source>
        <translation>中継サーバーに接続済み · %1</translation>
    </message>
    <message>
        <source>중계 서버가 연결을 거부함: %1</source>
        <translation>中継サーバーが接続を拒否しました: %1</translation>
    </message>
    <message>
        <source>중계 서버에 연결할 수 없음: %1 · 다시 시도하는 중</source>
        <translation>中継サーバーに接続できません: %1 · 再試行中</translation>
    </message>
    <message>
        <source>인증서 오류: %1</source>
        <translation>証明書エラー: %1</translation>
    </message>
    <message>
        <source>운영자 키가 맞지 않습니다</source>
        <translation>オペレーターキーが一致しません</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다</source>
        <translation>接続が切れました</translation>
    </message>
    <message>
        <source>다른 %1이(가) 같은 비밀번호의 통화를 열었습니다</source>
        <translation>別の %1 が同じパスワードの通話を開きました</translation>
    </message>
    <message>
        <source>이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요</source>
        <translation>このルーム名は別のアカウントが使用しています: 新しいパスワードかリンクを作成してください</translation>
    </message>
</context>
<context>
    <name>kelm::comments::CommentService</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다.</source>
        <translation>YouTube 利用規約と VASK プライバシーポリシーに同意するとコメントを読み込みます。</translation>
    </message>
    <message>
        <source>라이브 주소나 동영상 ID를 넣으세요.</source>
        <translation>ライブのアドレスか動画 ID を入力してください。</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube 接続の準備中</translation>
    </message>
    <message>
        <source>송출 %1에 연결한 YouTube 채널이 없습니다.</source>
        <translation>配信 %1 に連携した YouTube チャンネルがありません。</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>配信 %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>配信 %1 · %2</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeAuth</name>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube 接続の準備中</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요.</source>
        <translation>先に YouTube 利用規約と VASK プライバシーポリシーに同意してください。</translation>
    </message>
    <message>
        <source>로그인 응답을 받을 포트를 열 수 없습니다: %1</source>
        <translation>ログインの応答を受け取るポートを開けません: %1</translation>
    </message>
    <message>
        <source>로그인 시간이 지났습니다. 다시 시도하세요.</source>
        <translation>ログインの時間が過ぎました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>브라우저를 열 수 없습니다.</source>
        <translation>ブラウザーを開けません。</translation>
    </message>
    <message>
        <source>연결하지 못했습니다</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>요청이 맞지 않습니다. VASK에서 다시 시도하세요.</source>
        <translation>リクエストが一致しません。VASK からもう一度お試しください。</translation>
    </message>
    <message>
        <source>로그인 응답이 이 요청의 것이 아닙니다 (state).</source>
        <translation>ログインの応答はこのリクエストのものではありません (state)。</translation>
    </message>
    <message>
        <source>YouTube 계정을 연결했습니다</source>
        <translation>YouTube アカウントを連携しました</translation>
    </message>
    <message>
        <source>이 창을 닫고 VASK로 돌아가세요.</source>
        <translation>このウィンドウを閉じて VASK に戻ってください。</translation>
    </message>
    <message>
        <source>Google이 연결을 허락하지 않았습니다: %1</source>
        <translation>Google が接続を許可しませんでした: %1</translation>
    </message>
    <message>
        <source>YouTube 연결을 취소했습니다.</source>
        <translation>YouTube の接続をキャンセルしました。</translation>
    </message>
    <message>
        <source>Google 오류: %1</source>
        <translation>Google エラー: %1</translation>
    </message>
    <message>
        <source>토큰을 받지 못했습니다: %1</source>
        <translation>トークンを受け取れませんでした: %1</translation>
    </message>
    <message>
        <source>Google이 새로 고침 토큰을 주지 않았습니다. 다시 시도하세요.</source>
        <translation>Google が更新トークンを返しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>채널 정보를 읽지 못했습니다: %1</source>
        <translation>チャンネル情報を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>이 Google 계정에는 YouTube 채널이 없습니다.</source>
        <translation>この Google アカウントには YouTube チャンネルがありません。</translation>
    </message>
    <message>
        <source>로그인 정보를 저장하지 못했습니다: %1</source>
        <translation>ログイン情報を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>이 채널의 로그인 정보가 없습니다. 다시 로그인하세요.</source>
        <translation>このチャンネルのログイン情報がありません。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>YouTube のログインが期限切れです。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>토큰을 새로 받지 못했습니다: %1</source>
        <translation>トークンを更新できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeChatSource</name>
    <message>
        <source>라이브 채팅을 찾는 중</source>
        <translation>ライブチャットを探しています</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>YouTube 接続の準備中</translation>
    </message>
    <message>
        <source>YouTube 계정으로 로그인하거나 API 키를 넣으세요.</source>
        <translation>YouTube アカウントでログインするか API キーを入力してください。</translation>
    </message>
    <message>
        <source>동영상을 찾을 수 없습니다: %1</source>
        <translation>動画が見つかりません: %1</translation>
    </message>
    <message>
        <source>라이브 방송을 기다리는 중</source>
        <translation>ライブ配信を待っています</translation>
    </message>
    <message>
        <source>라이브 방송이 끝났습니다. 다음 방송을 기다리는 중</source>
        <translation>ライブ配信が終わりました。次の配信を待っています</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>YouTube のログインが期限切れです。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>오늘의 YouTube API 할당량을 다 썼습니다. 미국 태평양 시간 자정에 다시 채워집니다.</source>
        <translation>本日の YouTube API 割り当てを使い切りました。米国太平洋時間の午前 0 時に補充されます。</translation>
    </message>
    <message>
        <source>이 채팅을 읽을 권한이 없습니다: %1</source>
        <translation>このチャットを読む権限がありません: %1</translation>
    </message>
    <message>
        <source>이 방송은 채팅이 꺼져 있습니다.</source>
        <translation>この配信はチャットがオフです。</translation>
    </message>
    <message>
        <source>YouTube에 연결하지 못했습니다: %1</source>
        <translation>YouTube に接続できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioCaptureHub</name>
    <message>
        <source>이 장치에는 채널 %1이(가) 없습니다 (%2채널 장치). 그 채널은 소리가 나지 않습니다.</source>
        <translation>このデバイスにはチャンネル %1 がありません（%2 チャンネルのデバイス）。そのチャンネルからは音が出ません。</translation>
    </message>
    <message>
        <source>오디오 장치를 찾을 수 없습니다</source>
        <translation>オーディオデバイスが見つかりません</translation>
    </message>
    <message>
        <source>오디오 장치를 열 수 없습니다</source>
        <translation>オーディオデバイスを開けません</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioDeviceSource</name>
    <message>
        <source>마이크 사용 권한이 없습니다 (시스템 설정 &gt; 개인정보 보호 및 보안 &gt; 마이크에서 허용)</source>
        <translation>マイクの使用が許可されていません（システム設定 &gt; プライバシーとセキュリティ &gt; マイク で許可してください）</translation>
    </message>
</context>
<context>
    <name>kelm::media::CameraSource</name>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다</source>
        <translation>他のプログラムがこのキャプチャデバイスを使用しています</translation>
    </message>
    <message>
        <source>캡처 장치 연결이 끊겼습니다</source>
        <translation>キャプチャデバイスの接続が切れました</translation>
    </message>
    <message>
        <source>카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)</source>
        <translation>カメラの使用権限がありません（ユーザーを video グループに追加するか、/dev/video デバイスの権限を確認してください）</translation>
    </message>
    <message>
        <source>캡처 장치를 시작할 수 없습니다</source>
        <translation>キャプチャデバイスを開始できません</translation>
    </message>
    <message>
        <source>캡처 장치가 준비되지 않았습니다</source>
        <translation>キャプチャデバイスの準備ができていません</translation>
    </message>
    <message>
        <source>카메라를 찾을 수 없습니다</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>카메라 오류</source>
        <translation>カメラエラー</translation>
    </message>
    <message>
        <source>영상이 멈췄습니다</source>
        <translation>映像が止まりました</translation>
    </message>
    <message>
        <source>영상이 들어오지 않습니다</source>
        <translation>映像が入力されていません</translation>
    </message>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다: %1</source>
        <translation>他のプログラムがこのキャプチャデバイスを使用しています: %1</translation>
    </message>
    <message>
        <source>그 프로그램을 닫으면 다시 연결합니다</source>
        <translation>そのプログラムを閉じると再接続します</translation>
    </message>
    <message>
        <source>다시 연결하는 중…</source>
        <translation>再接続中…</translation>
    </message>
</context>
<context>
    <name>kelm::media::DesktopCaptureSource</name>
    <message>
        <source>캡처하던 창이 닫혔습니다</source>
        <translation>キャプチャしていたウィンドウが閉じられました</translation>
    </message>
    <message>
        <source>화면을 읽을 수 없습니다 (창이 최소화되었거나 화면 밖에 있습니다)</source>
        <translation>画面を読み取れません（ウィンドウが最小化されているか、画面外にあります）</translation>
    </message>
    <message>
        <source>이 화면의 픽셀 형식은 캡처할 수 없습니다</source>
        <translation>この画面のピクセル形式はキャプチャできません</translation>
    </message>
    <message>
        <source>창을 찾을 수 없습니다: %1</source>
        <translation>ウィンドウが見つかりません: %1</translation>
    </message>
    <message>
        <source>디스플레이를 찾을 수 없습니다: %1</source>
        <translation>ディスプレイが見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::ExternalOutputs</name>
    <message>
        <source>외부 %1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치)</source>
        <translation>外部 %1: 外部レンダラーデバイスがありません（キャプチャカードのバックエンドが未インストール）</translation>
    </message>
    <message>
        <source>외부 %1: %2</source>
        <translation>外部 %1: %2</translation>
    </message>
    <message>
        <source>외부 출력 장치가 설정되지 않았습니다 (설정 &gt; 외부 출력)</source>
        <translation>外部出力デバイスが設定されていません（設定 &gt; 外部出力）</translation>
    </message>
</context>
<context>
    <name>kelm::media::FfmpegRecordings</name>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>録画フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>녹화 %1이(가) 이미 진행 중입니다</source>
        <translation>録画 %1 はすでに実行中です</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>この録画形式に必要な FFmpeg (LGPL) ライブラリを読み込めません: %1</translation>
    </message>
    <message>
        <source>녹화 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>録画 %1 を開始できません: %2</translation>
    </message>
    <message>
        <source>녹화 %1 오류: %2</source>
        <translation>録画 %1 のエラー: %2</translation>
    </message>
    <message>
        <source>WAV 파일 녹음을 시작할 수 없습니다: %1</source>
        <translation>WAV ファイルの録音を開始できません: %1</translation>
    </message>
    <message>
        <source>WAV 파일 녹음 오류: %1</source>
        <translation>WAV ファイルの録音エラー: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>録画ファイルを保存しました: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>録画の終了処理でエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>파일을 열기 전에 녹화가 멈췄습니다: %1</source>
        <translation>ファイルを開く前に録画が停止しました: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::FileSource</name>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>ファイルを開けません</translation>
    </message>
</context>
<context>
    <name>kelm::media::Mp3FileRecorder</name>
    <message>
        <source>녹음할 소리가 없습니다.</source>
        <translation>録音する音声がありません。</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>MP3 인코더를 시작할 수 없습니다 (%1 kb/s, %2채널)</source>
        <translation>MP3 エンコーダーを開始できません（%1 kb/s、%2 チャンネル）</translation>
    </message>
    <message>
        <source>MP3 인코더 오류 %1</source>
        <translation>MP3 エンコーダーエラー %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1</source>
        <translation>ファイルに書き込めません（ディスクがいっぱいの可能性があります）: %1</translation>
    </message>
    <message>
        <source>MP3 파일을 마무리하지 못했습니다: %1</source>
        <translation>MP3 ファイルの終了処理に失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::MultiCorder</name>
    <message>
        <source>멀티코더가 이미 녹화 중입니다</source>
        <translation>マルチコーダーはすでに録画中です</translation>
    </message>
    <message>
        <source>멀티코더에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>マルチコーダーに必要な FFmpeg (LGPL) ライブラリを読み込めません: %1</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스를 고르세요</source>
        <translation>マルチコーダーで録画するソースを選んでください</translation>
    </message>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>録画フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>멀티코더 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>マルチコーダー %1 を開始できません: %2</translation>
    </message>
    <message>
        <source>멀티코더 %1 오류: %2</source>
        <translation>マルチコーダー %1 のエラー: %2</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스가 없습니다</source>
        <translation>マルチコーダーで録画するソースがありません</translation>
    </message>
    <message>
        <source>멀티코더 %1 마무리 오류: %2</source>
        <translation>マルチコーダー %1 の終了処理でエラーが発生しました: %2</translation>
    </message>
    <message>
        <source>멀티코더 파일 %1개를 저장했습니다</source>
        <translation>マルチコーダーのファイルを %1 個保存しました</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiSource</name>
    <message>
        <source>NDI 소스에 연결하는 중: %1</source>
        <translation>NDI ソースに接続中: %1</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 수 없습니다: %1</source>
        <translation>NDI ソースが見つかりません: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiTexts</name>
    <message>
        <source>이 VASK는 NDI 지원 없이 빌드되었습니다</source>
        <translation>この VASK は NDI 非対応でビルドされています</translation>
    </message>
    <message>
        <source>이 프로그램에서는 NDI를 켜지 않았습니다</source>
        <translation>このプログラムでは NDI がオンになっていません</translation>
    </message>
    <message>
        <source>NDI 런타임을 불러올 수 없습니다 (%1)</source>
        <translation>NDI ランタイムを読み込めません（%1）</translation>
    </message>
    <message>
        <source>이 컴퓨터의 CPU는 NDI를 지원하지 않습니다</source>
        <translation>このコンピューターの CPU は NDI に対応していません</translation>
    </message>
    <message>
        <source>NDI를 시작할 수 없습니다 (%1)</source>
        <translation>NDI を開始できません（%1）</translation>
    </message>
    <message>
        <source>NDI 런타임 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2)</source>
        <translation>NDI ランタイムライブラリ %1 が見つかりません (検索したフォルダー: %2)</translation>
    </message>
</context>
<context>
    <name>kelm::media::OmtSource</name>
    <message>
        <source>OMT 소스에 연결하는 중: %1</source>
        <translation>OMT ソースに接続中: %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::OutputManager</name>
    <message>
        <source>스트림 번호가 잘못되었습니다</source>
        <translation>ストリーム番号が正しくありません</translation>
    </message>
    <message>
        <source>송출에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>配信に必要な FFmpeg (LGPL) ライブラリを読み込めません: %1</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1（5 秒後に再接続）</translation>
    </message>
    <message>
        <source>송출 %1 오류: %2</source>
        <translation>配信 %1 のエラー: %2</translation>
    </message>
</context>
<context>
    <name>kelm::media::Recorder</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>録画はすでに実行中です: %1</translation>
    </message>
    <message>
        <source>Recording folder cannot be created: %1</source>
        <translation>録画フォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 (이 PC에 하드웨어 H.264 인코더가 없음).</source>
        <translation>ハードウェアエンコーダーが見つからないため、ソフトウェアエンコーダーで録画します（この PC にはハードウェア H.264 エンコーダーがありません）。</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>ハードウェアエンコーダーを開けないため、ソフトウェアエンコーダーで録画します: %1</translation>
    </message>
    <message>
        <source>녹화를 시작할 수 없습니다: %1</source>
        <translation>録画を開始できません: %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>録画の終了処理でエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>録画ファイルを保存しました: %1</translation>
    </message>
    <message>
        <source>녹화 오류: %1</source>
        <translation>録画エラー: %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 다음 파일은 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>ハードウェアエンコーダーを開けないため、次のファイルはソフトウェアエンコーダーで録画します: %1</translation>
    </message>
    <message>
        <source>다음 녹화 파일을 열 수 없어 지금 파일에 이어서 녹화합니다: %1</source>
        <translation>次の録画ファイルを開けないため、現在のファイルに続けて録画します: %1</translation>
    </message>
    <message>
        <source>새 녹화 파일로 이어서 녹화합니다: %1</source>
        <translation>新しい録画ファイルで録画を続けます: %1</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>この録画形式に必要な FFmpeg (LGPL) ライブラリを読み込めません: %1</translation>
    </message>
    <message>
        <source>오디오 비트레이트 %1 kbps는 MP4 녹화에서 쓸 수 없어 %2 kbps로 녹화합니다</source>
        <translation>音声ビットレート %1 kbps は MP4 録画では使えないため、%2 kbps で録画します</translation>
    </message>
</context>
<context>
    <name>kelm::media::RecordingRouter</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>録画はすでに実行中です: %1</translation>
    </message>
    <message>
        <source>녹화 2를 시작할 수 없습니다: %1</source>
        <translation>録画 2 を開始できません: %1</translation>
    </message>
    <message>
        <source>출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).</source>
        <translation>出力サイズ %1x%2 は録画できません（最大 7680x4320）。</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutput</name>
    <message>
        <source>SRT 호스트 이름이 비어 있습니다</source>
        <translation>SRT ホスト名が空です</translation>
    </message>
    <message>
        <source>SRT 암호 문구는 %1자에서 %2자 사이여야 합니다</source>
        <translation>SRT パスフレーズは %1～%2 文字にしてください</translation>
    </message>
    <message>
        <source>SRT 키 길이는 16, 24 또는 32여야 합니다</source>
        <translation>SRT 鍵長は 16、24、32 のいずれかにしてください</translation>
    </message>
    <message>
        <source>SRT 리스너가 암호 문구 없이 모든 네트워크 인터페이스의 포트 %1에서 프로그램을 내보냅니다</source>
        <translation>SRT リスナーは、すべてのネットワークインターフェースのポート %1 でパスフレーズなしでプログラムを送出します</translation>
    </message>
    <message>
        <source>SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다. 호출자나 리스너 모드를 쓰세요: %1</source>
        <translation>この FFmpeg では SRT ランデブーモードでリモートの相手に接続できません。コーラーまたはリスナーモードを使ってください: %1</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 주소, 포트, 스트림 ID와 상대의 암호 문구 요구 여부를 확인하세요</source>
        <translation>相手が接続を拒否したか、応答しません。アドレス、ポート、ストリーム ID、相手がパスフレーズを必要としているかを確認してください</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 암호 문구와 키 길이가 상대와 같은지, 주소와 포트를 확인하세요</source>
        <translation>相手が接続を拒否したか、応答しません。パスフレーズと鍵長が相手と一致しているか、アドレスとポートを確認してください</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutputs</name>
    <message>
        <source>출력 번호가 잘못되었습니다</source>
        <translation>出力番号が正しくありません</translation>
    </message>
    <message>
        <source>SRT 출력에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>SRT 出力に必要な FFmpeg (LGPL) ライブラリを読み込めません: %1</translation>
    </message>
    <message>
        <source>연결 중: %1</source>
        <translation>接続中: %1</translation>
    </message>
    <message>
        <source>송출 중</source>
        <translation>送出中</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1（5 秒後に再接続）</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamDestination</name>
    <message>
        <source>SRT URL은 srt://로 시작해야 합니다</source>
        <translation>SRT URL は srt:// で始まる必要があります</translation>
    </message>
    <message>
        <source>URL은 rtmp:// 또는 rtmps://로 시작해야 합니다</source>
        <translation>URL は rtmp:// または rtmps:// で始まる必要があります</translation>
    </message>
    <message>
        <source>목적지가 없습니다 (None)</source>
        <translation>配信先がありません（None）</translation>
    </message>
    <message>
        <source>%1은(는) 서비스 로그인이 필요해 아직 지원하지 않습니다. 서비스의 RTMP 주소와 스트림 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>%1 はサービスへのログインが必要なため、まだサポートされていません。サービスの RTMP アドレスとストリームキーで Custom RTMP Server を使ってください。</translation>
    </message>
    <message>
        <source>URL이 비어 있습니다</source>
        <translation>URL が空です</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamSource</name>
    <message>
        <source>스트림을 열 수 없음</source>
        <translation>ストリームを開けません</translation>
    </message>
</context>
<context>
    <name>kelm::media::VideoDelaySource</name>
    <message>
        <source>렌더러가 없어 비디오 지연을 시작할 수 없습니다</source>
        <translation>レンダラーがないため、ビデオディレイを開始できません</translation>
    </message>
    <message>
        <source>지연 %1초는 메모리 한도(%2 MiB)를 넘어 쓸 수 없습니다. 약 %3초 이하로 줄이세요</source>
        <translation>ディレイ %1 秒はメモリ上限（%2 MiB）を超えるため使用できません。約 %3 秒以下に減らしてください</translation>
    </message>
</context>
<context>
    <name>kelm::media::YouTubePlayerLink</name>
    <message>
        <source>YouTube: 잘못된 주소나 설정입니다 (오류 2)</source>
        <translation>YouTube: アドレスまたは設定が正しくありません（エラー 2）</translation>
    </message>
    <message>
        <source>YouTube: 이 영상은 플레이어에서 재생할 수 없습니다 (오류 5)</source>
        <translation>YouTube: この動画はプレーヤーで再生できません（エラー 5）</translation>
    </message>
    <message>
        <source>YouTube: 영상을 찾을 수 없습니다. 삭제되었거나 비공개입니다 (오류 100)</source>
        <translation>YouTube: 動画が見つかりません。削除されたか非公開です（エラー 100）</translation>
    </message>
    <message>
        <source>YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 %1)</source>
        <translation>YouTube: 埋め込みが禁止されているか、視聴できない動画です（エラー %1）</translation>
    </message>
    <message>
        <source>YouTube: 플레이어 구성 오류입니다 (오류 153)</source>
        <translation>YouTube: プレーヤーの構成エラーです（エラー 153）</translation>
    </message>
    <message>
        <source>YouTube에 연결할 수 없습니다 (네트워크)</source>
        <translation>YouTube に接続できません（ネットワーク）</translation>
    </message>
    <message>
        <source>YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)</source>
        <translation>YouTube プレーヤーが応答しません（ネットワークまたはプレーヤーの構成エラー）</translation>
    </message>
    <message>
        <source>YouTube 플레이어 오류 %1</source>
        <translation>YouTube プレーヤーエラー %1</translation>
    </message>
</context>
<context>
    <name>kelm::news::Layout</name>
    <message>
        <source>단독</source>
        <translation>単独</translation>
    </message>
    <message>
        <source>사람 + 자료 30/70</source>
        <translation>人物 + 資料 30/70</translation>
    </message>
    <message>
        <source>사람 + 자료 40/60</source>
        <translation>人物 + 資料 40/60</translation>
    </message>
    <message>
        <source>자료 + 사람 70/30</source>
        <translation>資料 + 人物 70/30</translation>
    </message>
    <message>
        <source>자료 + 사람 60/40</source>
        <translation>資料 + 人物 60/40</translation>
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
        <translation>スタジオ + 中継</translation>
    </message>
    <message>
        <source>스튜디오 + 원격 2</source>
        <translation>スタジオ + 中継 2</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>画面構成</translation>
    </message>
    <message>
        <source>꽉 채움</source>
        <translation>全面</translation>
    </message>
    <message>
        <source>카드형</source>
        <translation>カード型</translation>
    </message>
    <message>
        <source>위아래 여백 · 표준</source>
        <translation>上下余白 · 標準</translation>
    </message>
    <message>
        <source>위아래 여백 · 높은형</source>
        <translation>上下余白 · 高め</translation>
    </message>
</context>
<context>
    <name>kelm::news::LayoutGuides</name>
    <message>
        <source>머리 %1 px</source>
        <translation>頭 %1 px</translation>
    </message>
    <message>
        <source>눈높이 y %1</source>
        <translation>目線の高さ y %1</translation>
    </message>
    <message>
        <source>← 시선 여백 6%</source>
        <translation>← 視線方向の余白 6%</translation>
    </message>
    <message>
        <source>시선 여백 6% →</source>
        <translation>視線方向の余白 6% →</translation>
    </message>
    <message>
        <source>정면</source>
        <translation>正面</translation>
    </message>
</context>
<context>
    <name>kelm::platform::WebView2Host</name>
    <message>
        <source>WebView2 환경을 만들 수 없습니다 (%1)</source>
        <translation>WebView2 環境を作成できません（%1）</translation>
    </message>
    <message>
        <source>페이지를 열 수 없습니다: %1</source>
        <translation>ページを開けません: %1</translation>
    </message>
    <message>
        <source>외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1</source>
        <translation>外部から開いたWebページはローカルファイルを開けません: %1</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 메모리 한도(%1 MiB)를 넘어 끝났습니다. 페이지를 다시 불러옵니다.</source>
        <translation>Webページのプロセスがメモリ上限（%1 MiB）を超えて終了しました。ページを再読み込みします。</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 끝났습니다 (종료 코드 %1). 페이지를 다시 불러옵니다.</source>
        <translation>Webページのプロセスが終了しました（終了コード %1）。ページを再読み込みします。</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayConfigureDialog</name>
    <message>
        <source>이벤트를 두 번 클릭하면 재생</source>
        <translation>イベントをダブルクリックで再生</translation>
    </message>
    <message>
        <source>새 이벤트를 시각 순으로 자동 정렬</source>
        <translation>新しいイベントを時刻順に自動で並べ替え</translation>
    </message>
    <message>
        <source>이벤트 재생이 끝난 뒤에도 재생 계속</source>
        <translation>イベント再生の終了後も再生を続ける</translation>
    </message>
    <message>
        <source>이벤트 재생 버튼이 자동으로 출력으로 전환</source>
        <translation>イベント再生ボタンで自動的に出力へ切り替え</translation>
    </message>
    <message>
        <source>라이브 모드에서 리플레이 A, B, C, D에 라이브 소스 표시</source>
        <translation>ライブモードでリプレイ A、B、C、D にライブソースを表示</translation>
    </message>
    <message>
        <source>라이브 모드가 아닐 때 모든 카메라 앵글 미리보기 표시</source>
        <translation>ライブモード以外ではすべてのカメラアングルのプレビューを表示</translation>
    </message>
    <message>
        <source>저화질 미리보기라도 A·B만 재생할 때보다 빠른 CPU가 필요합니다.</source>
        <translation>低画質のプレビューでも、A・B だけを再生するより高速な CPU が必要です。</translation>
    </message>
    <message>
        <source>100% 미만 속도에서 오디오 재생</source>
        <translation>100% 未満の速度でも音声を再生</translation>
    </message>
    <message>
        <source>멀티뷰/모니터에 영상만 표시</source>
        <translation>マルチビュー/モニターには映像のみ表示</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>インスタントリプレイの設定</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音楽</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>프리롤 (초)</source>
        <translation>プリロール (秒)</translation>
    </message>
    <message>
        <source>포스트롤 (초)</source>
        <translation>ポストロール (秒)</translation>
    </message>
    <message>
        <source>ID 자릿수</source>
        <translation>ID の桁数</translation>
    </message>
    <message>
        <source>이벤트 목록 이름</source>
        <translation>イベントリスト名</translation>
    </message>
    <message>
        <source>배경 음악</source>
        <translation>BGM</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>이벤트 재생 중 ♫ 버튼이 켜져 있으면 재생할 WAV 또는 MP3 파일입니다.</source>
        <translation>イベント再生中に ♫ ボタンがオンのとき再生する WAV または MP3 ファイルです。</translation>
    </message>
    <message>
        <source>한 줄에 하나씩 태그를 넣으세요. 리플레이 컨트롤러의 드롭다운에서 고를 수 있습니다.</source>
        <translation>1 行に 1 つずつタグを入力してください。リプレイコントローラーのドロップダウンから選べます。</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>태그 가져오기</source>
        <translation>タグのインポート</translation>
    </message>
    <message>
        <source>텍스트 (*.txt);;모든 파일 (*)</source>
        <translation>テキスト (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>태그 내보내기</source>
        <translation>タグのエクスポート</translation>
    </message>
    <message>
        <source>텍스트 (*.txt)</source>
        <translation>テキスト (*.txt)</translation>
    </message>
    <message>
        <source>오디오 (*.wav *.mp3);;모든 파일 (*)</source>
        <translation>オーディオ (*.wav *.mp3);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayExportDialog</name>
    <message>
        <source>리플레이 이벤트 내보내기</source>
        <translation>リプレイイベントのエクスポート</translation>
    </message>
    <message>
        <source>내보낼 폴더</source>
        <translation>エクスポート先フォルダー</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>오디오 소스</source>
        <translation>オーディオソース</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>オーディオチャンネル</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>선택 (%1)</source>
        <translation>選択 (%1)</translation>
    </message>
    <message>
        <source>모두 (%1)</source>
        <translation>すべて (%1)</translation>
    </message>
    <message>
        <source>이벤트마다 따로 내보내기</source>
        <translation>イベントごとに別々にエクスポート</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>내보내는 중...</source>
        <translation>エクスポート中...</translation>
    </message>
    <message>
        <source>완료: %1</source>
        <translation>完了: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayManager</name>
    <message>
        <source>리플레이 세션 로그를 만들 수 없습니다: %1</source>
        <translation>リプレイセッションログを作成できません: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다.</source>
        <translation>ディスク容量が不足しているため、最も古いリプレイ録画を削除しました。</translation>
    </message>
    <message>
        <source>배경 음악을 읽을 수 없습니다: %1 (%2)</source>
        <translation>BGM を読み込めません: %1 (%2)</translation>
    </message>
    <message>
        <source>리플레이 이벤트 %1개를 내보내는 중...</source>
        <translation>リプレイイベントを %1 件書き出しています...</translation>
    </message>
    <message>
        <source>리플레이 내보내기 완료: %1</source>
        <translation>リプレイの書き出しが完了しました: %1</translation>
    </message>
    <message>
        <source>리플레이 내보내기 실패: %1</source>
        <translation>リプレイの書き出しに失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPanel</name>
    <message>
        <source>이벤트 텍스트·태그로 목록 거르기</source>
        <translation>イベントのテキスト・タグで一覧を絞り込む</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>검색 지우기</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>라이브(빨강): 새 이벤트가 지금 시각 기준 / 꺼짐: 컨트롤러에 보이는 시각 기준</source>
        <translation>ライブ(赤): 新しいイベントは現在時刻が基準 / オフ: コントローラーに表示中の時刻が基準</translation>
    </message>
    <message>
        <source>마크</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>현재 모드의 시각을 In으로 새 이벤트 시작</source>
        <translation>現在のモードの時刻を In として新しいイベントを開始</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>In으로 시작한 이벤트를 끝냄</source>
        <translation>In で開始したイベントを終了</translation>
    </message>
    <message>
        <source>지난 %1초를 바로 이벤트로</source>
        <translation>直前の %1 秒をすぐにイベントにする</translation>
    </message>
    <message>
        <source>A와 B 맞바꾸기</source>
        <translation>A と B を入れ替え</translation>
    </message>
    <message>
        <source>쿼드 뷰</source>
        <translation>クアッド表示</translation>
    </message>
    <message>
        <source>채널 C·D를 더해 4채널을 리플레이 멀티뷰에 2x2로</source>
        <translation>チャンネル C・D を加え、4 チャンネルをリプレイマルチビューに 2x2 で表示</translation>
    </message>
    <message>
        <source>클립 내보내기</source>
        <translation>クリップを書き出し</translation>
    </message>
    <message>
        <source>이벤트를 영상 파일로 내보내기</source>
        <translation>イベントを動画ファイルに書き出し</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>インスタントリプレイの構成</translation>
    </message>
    <message>
        <source>리플레이 녹화 시작 / 정지</source>
        <translation>リプレイ録画の開始 / 停止</translation>
    </message>
    <message>
        <source>현재 위치부터 재생 / 일시 정지</source>
        <translation>現在位置から再生 / 一時停止</translation>
    </message>
    <message>
        <source>거꾸로 재생</source>
        <translation>逆再生</translation>
    </message>
    <message>
        <source>마지막 이벤트를 출력으로 재생 (끝나면 이전 입력으로 돌아감)</source>
        <translation>最後のイベントを出力に再生 (終わると前の入力に戻る)</translation>
    </message>
    <message>
        <source>이벤트 재생</source>
        <translation>イベント再生</translation>
    </message>
    <message>
        <source>선택한 이벤트를 차례로 재생</source>
        <translation>選択したイベントを順に再生</translation>
    </message>
    <message>
        <source>이전 이벤트·앵글</source>
        <translation>前のイベント・アングル</translation>
    </message>
    <message>
        <source>다음 이벤트·앵글</source>
        <translation>次のイベント・アングル</translation>
    </message>
    <message>
        <source>반복</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>이벤트 재생 반복</source>
        <translation>イベント再生をリピート</translation>
    </message>
    <message>
        <source>이벤트 재생 중 배경 음악</source>
        <translation>イベント再生中の BGM</translation>
    </message>
    <message>
        <source>재생 속도 0~100% (마우스 휠로도 바꿈)</source>
        <translation>再生速度 0~100% (マウスホイールでも変更)</translation>
    </message>
    <message>
        <source>선택한 이벤트 재생</source>
        <translation>選択したイベントを再生</translation>
    </message>
    <message>
        <source>선택한 이벤트를 출력으로 재생</source>
        <translation>選択したイベントを出力に再生</translation>
    </message>
    <message>
        <source>모든 이벤트 재생</source>
        <translation>すべてのイベントを再生</translation>
    </message>
    <message>
        <source>모든 이벤트를 출력으로 재생</source>
        <translation>すべてのイベントを出力に再生</translation>
    </message>
    <message>
        <source>ID로 재생...</source>
        <translation>ID で再生...</translation>
    </message>
    <message>
        <source>이벤트 재생 멈춤</source>
        <translation>イベント再生を停止</translation>
    </message>
    <message>
        <source>위치 막대 확대 (최근 2분)</source>
        <translation>位置バーを拡大 (直近 2 分)</translation>
    </message>
    <message>
        <source>라이브로 (가장 최근 프레임)</source>
        <translation>ライブへ (最新フレーム)</translation>
    </message>
    <message>
        <source>인스턴트 리플레이: %1</source>
        <translation>インスタントリプレイ: %1</translation>
    </message>
    <message>
        <source>채널 %1 앵글 %2</source>
        <translation>チャンネル %1 アングル %2</translation>
    </message>
    <message>
        <source>이벤트 목록 %1</source>
        <translation>イベント一覧 %1</translation>
    </message>
    <message>
        <source>%1 남음</source>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>出力 %1</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>위로</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>아래로</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>In을 현재 위치로</source>
        <translation>In を現在位置に</translation>
    </message>
    <message>
        <source>Out을 현재 위치로</source>
        <translation>Out を現在位置に</translation>
    </message>
    <message>
        <source>In으로 이동</source>
        <translation>In へ移動</translation>
    </message>
    <message>
        <source>Out으로 이동</source>
        <translation>Out へ移動</translation>
    </message>
    <message>
        <source>앵글 %1 텍스트...</source>
        <translation>アングル %1 のテキスト...</translation>
    </message>
    <message>
        <source>앵글 텍스트</source>
        <translation>アングルのテキスト</translation>
    </message>
    <message>
        <source>텍스트:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>텍스트...</source>
        <translation>テキスト...</translation>
    </message>
    <message>
        <source>이벤트 텍스트</source>
        <translation>イベントのテキスト</translation>
    </message>
    <message>
        <source>현재 속도</source>
        <translation>現在の速度</translation>
    </message>
    <message>
        <source>목록으로 이동</source>
        <translation>一覧へ移動</translation>
    </message>
    <message>
        <source>목록으로 복사</source>
        <translation>一覧へコピー</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPlayByIdDialog</name>
    <message>
        <source>ID로 재생</source>
        <translation>ID で再生</translation>
    </message>
    <message>
        <source>재생할 이벤트 ID (쉼표나 공백으로 구분)</source>
        <translation>再生するイベント ID (カンマまたは空白で区切る)</translation>
    </message>
    <message>
        <source>예: 0001, 0004, 0007</source>
        <translation>例: 0001, 0004, 0007</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>출력으로 재생</source>
        <translation>出力に再生</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayRecorder</name>
    <message>
        <source>리플레이 녹화를 쓸 수 없어 멈췄습니다: %1</source>
        <translation>リプレイ録画を書き込めないため停止しました: %1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 리플레이 녹화를 멈췄습니다.</source>
        <translation>ディスクの空き容量が不足しているため、リプレイ録画を停止しました。</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayScrubBar</name>
    <message>
        <source>클릭하거나 끌어서 위치 이동</source>
        <translation>クリックまたはドラッグで位置を移動</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplaySessionForm</name>
    <message>
        <source>중요: 인스턴트 리플레이 시스템 요구 사항 보기</source>
        <translation>重要: インスタントリプレイのシステム要件を見る</translation>
    </message>
    <message>
        <source>세션 폴더</source>
        <translation>セッションフォルダー</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>녹화 형식</source>
        <translation>録画形式</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>모두 삭제</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>세션 폴더의 영상·음성·이벤트를 모두 지웁니다. 음악·태그 같은 설정은 남습니다.</source>
        <translation>セッションフォルダーの映像・音声・イベントをすべて削除します。音楽・タグなどの設定は残ります。</translation>
    </message>
    <message>
        <source>디스크 공간이 부족하면 이전 영상을 자동으로 지우기</source>
        <translation>ディスク容量が不足したら古い映像を自動で削除</translation>
    </message>
    <message>
        <source>카메라 녹화는 20분 단위로 나뉩니다. 공간이 부족하면 가장 오래된 20분을 지우고 계속 녹화합니다 (그 구간의 이벤트는 재생할 수 없게 됩니다). 끄면 녹화를 멈추고 알립니다.</source>
        <translation>カメラ録画は 20 分単位に分かれます。容量が不足すると最も古い 20 分を削除して録画を続けます (その区間のイベントは再生できなくなります)。オフにすると録画を止めて知らせます。</translation>
    </message>
    <message>
        <source>녹화 버퍼:</source>
        <translation>録画バッファー:</translation>
    </message>
    <message>
        <source>초</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>저장소 구성</source>
        <translation>ストレージの構成</translation>
    </message>
    <message>
        <source>카메라마다 다른 드라이브를 지정합니다. 이미 녹화된 영상의 위치는 바뀌지 않습니다.</source>
        <translation>カメラごとに別のドライブを指定します。録画済みの映像の場所は変わりません。</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>出力 %1</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>クリップ</translation>
    </message>
    <message>
        <source>재생 오디오 소스</source>
        <translation>再生オーディオソース</translation>
    </message>
    <message>
        <source>마스터 오디오 채널</source>
        <translation>マスターオーディオチャンネル</translation>
    </message>
    <message>
        <source>시작 전환</source>
        <translation>開始トランジション</translation>
    </message>
    <message>
        <source>종료 전환</source>
        <translation>終了トランジション</translation>
    </message>
    <message>
        <source>이벤트 사이 전환</source>
        <translation>イベント間トランジション</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>리플레이 속도에 맞추기</source>
        <translation>リプレイ速度に合わせる</translation>
    </message>
    <message>
        <source>켜면 전환 시간도 재생 속도에 맞춰 늘어납니다 (50% 속도에서 200 ms 전환 = 400 ms).</source>
        <translation>オンにするとトランジション時間も再生速度に合わせて伸びます (50% 速度で 200 ms のトランジション = 400 ms)。</translation>
    </message>
    <message>
        <source>리플레이 세션 폴더</source>
        <translation>リプレイセッションフォルダー</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간</source>
        <translation>カメラ %1 台 @ %2 Mbps での録画可能時間</translation>
    </message>
    <message>
        <source>이 세션이 쓰는 디스크 공간 %1 GB</source>
        <translation>このセッションが使うディスク容量 %1 GB</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간 %3</source>
        <translation>カメラ %1 台 @ %2 Mbps での録画可能時間 %3</translation>
    </message>
    <message>
        <source>선택한 드라이브의 &apos;%1&apos; 폴더에 녹화합니다. 비슷한 크기의 드라이브에 카메라를 고르게 나누는 것이 좋습니다.</source>
        <translation>選んだドライブの &apos;%1&apos; フォルダーに録画します。同じくらいの容量のドライブにカメラを均等に分けるのがおすすめです。</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>カメラ %1</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>이 세션 폴더의 영상·음성·이벤트를 모두 지울까요?
%1

음악·태그 같은 리플레이 설정은 남습니다.</source>
        <translation>このセッションフォルダーの映像・音声・イベントをすべて削除しますか?
%1

音楽・タグなどのリプレイ設定は残ります。</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 시스템 요구 사항</source>
        <translation>インスタントリプレイのシステム要件</translation>
    </message>
    <message>
        <source>· 리플레이 녹화 전용 SSD (카메라마다 1080p59.94 HQ 약 5~10 MB/s)
· 카메라 4대 이상이면 8코어 이상 CPU (JPEG 프레임 인코딩)
· 녹화 형식은 모든 카메라 소스와 같아야 합니다
· 리플레이와 멀티코더는 동시에 녹화할 수 없습니다</source>
        <translation>· リプレイ録画専用の SSD (カメラごとに 1080p59.94 HQ で約 5~10 MB/s)
· カメラ 4 台以上なら 8 コア以上の CPU (JPEG フレームエンコード)
· 録画形式はすべてのカメラソースと同じにしてください
· リプレイとマルチコーダーは同時に録画できません</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AboutSettingsPage</name>
    <message>
        <source>에디션:</source>
        <translation>エディション:</translation>
    </message>
    <message>
        <source>최대 해상도:</source>
        <translation>最大解像度:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>入力:</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>ファイルの関連付け</translation>
    </message>
    <message>
        <source>사용한 오픈 소스 구성요소</source>
        <translation>使用しているオープンソースコンポーネント</translation>
    </message>
    <message>
        <source>%1은 독립 프로그램입니다. 화면 배치·동작·API 함수 이름은 널리 쓰이는 라이브 스위처 API와 호환되게 맞췄으며 그림·아이콘·문구는 직접 만들었습니다. LGPL 라이브러리는 동적 링크이며 사용자가 같은 이름의 호환 빌드로 바꿀 수 있습니다.</source>
        <translation>%1 は独立したプログラムです。画面配置・動作・API 関数名は広く使われているライブスイッチャー API と互換になるよう合わせていますが、画像・アイコン・文言は独自に作成しました。LGPL ライブラリは動的リンクで、ユーザーが同じ名前の互換ビルドに置き換えられます。</translation>
    </message>
    <message>
        <source>화면·창·네트워크·HTTP 서버·멀티미디어·셰이더 도구 (동적 라이브러리, 교체 가능). </source>
        <translation>画面・ウィンドウ・ネットワーク・HTTPサーバー・マルチメディア・シェーダーツール(動的ライブラリ、置き換え可能)。 </translation>
    </message>
    <message>
        <source>웹 브라우저 입력을 화면 밖에서 그림 (동적 라이브러리, 교체 가능)</source>
        <translation>Webブラウザー入力を画面外で描画(動的ライブラリ、置き換え可能)</translation>
    </message>
    <message>
        <source>GPL v2 이상 (배포판 빌드)</source>
        <translation>GPL v2以降(ディストリビューションのビルド)</translation>
    </message>
    <message>
        <source>송출·SRT·스트림 입력·녹화·멀티코더 (배포판의 libavcodec·libavformat·libavutil·libswscale·libswresample을 실행할 때 불러옴, 같은 이름의 다른 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>配信・SRT・ストリーム入力・録画・マルチコーダー(ディストリビューションのlibavcodec・libavformat・libavutil・libswscale・libswresampleを実行時に読み込み、同じ名前の別ビルドに置き換え可能)。ソース: </translation>
    </message>
    <message>
        <source>LGPL v2 이상</source>
        <translation>LGPL v2以降</translation>
    </message>
    <message>
        <source>MP3 녹음 (libmp3lame.so.0, 실행할 때 불러옴, 같은 이름의 다른 LGPL 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>MP3録音(libmp3lame.so.0、実行時に読み込み、同じ名前の別のLGPLビルドに置き換え可能)。ソース: </translation>
    </message>
    <message>
        <source>SRT 송출·입력 (FFmpeg가 동적 라이브러리로 씀). 소스: </source>
        <translation>SRT配信・入力(FFmpegが動的ライブラリとして使用)。ソース: </translation>
    </message>
    <message>
        <source>압축된 MKV·MOV 머리, HTTP 압축 (동적 라이브러리). 소스: </source>
        <translation>圧縮されたMKV・MOVヘッダー、HTTP圧縮(動的ライブラリ)。ソース: </translation>
    </message>
    <message>
        <source>비밀 값 보호와 인증서 확인 (동적 라이브러리). 소스: </source>
        <translation>秘密情報の保護と証明書の確認(動的ライブラリ)。ソース: </translation>
    </message>
    <message>
        <source>LGPL v2.1 이상</source>
        <translation>LGPL v2.1以降</translation>
    </message>
    <message>
        <source>API 키·스트림 키를 데스크톱 키링에 보관 (동적 라이브러리)</source>
        <translation>APIキー・ストリームキーをデスクトップのキーリングに保管(動的ライブラリ)</translation>
    </message>
    <message>
        <source>응용 프로그램·시스템 소리 캡처 (동적 라이브러리)</source>
        <translation>アプリケーション・システム音のキャプチャ(動的ライブラリ)</translation>
    </message>
    <message>
        <source>네트워크 비디오 소스 찾기 (DNS-SD, 동적 라이브러리)</source>
        <translation>ネットワークビデオソースの検出(DNS-SD、動的ライブラリ)</translation>
    </message>
    <message>
        <source>GPL v2 이상</source>
        <translation>GPL v2以降</translation>
    </message>
    <message>
        <source>프레젠테이션 입력의 페이지 그리기 (동적 라이브러리)</source>
        <translation>プレゼンテーション入力のページ描画(動的ライブラリ)</translation>
    </message>
    <message>
        <source>화면 캡처 (X11·MIT-SHM, 동적 라이브러리)</source>
        <translation>画面キャプチャ(X11・MIT-SHM、動的ライブラリ)</translation>
    </message>
    <message>
        <source>AI 오디오의 말소리 감지 (동적 라이브러리)</source>
        <translation>AIオーディオの音声検出(動的ライブラリ)</translation>
    </message>
    <message>
        <source>화면 글꼴: 한글과 영문 (Noto Sans CJK의 한국어 글꼴만 잘라 %1 안에 포함). </source>
        <translation>画面フォント: ハングルと英字(Noto Sans CJKの韓国語フォントのみを切り出して%1に同梱)。 </translation>
    </message>
    <message>
        <source>타이틀의 QR 코드 (동적 라이브러리). 소스: </source>
        <translation>タイトルのQRコード(動的ライブラリ)。ソース: </translation>
    </message>
    <message>
        <source>NDI SDK 라이선스 (Vizrt NDI AB)</source>
        <translation>NDI SDKライセンス(Vizrt NDI AB)</translation>
    </message>
    <message>
        <source>NDI 입력: NDI 런타임(%1, 수정하지 않고 동봉, 실행할 때 불러옴)과 그 안의 제3자 구성 요소(아래 고지). NDI SDK 라이선스: </source>
        <translation>NDI入力: NDIランタイム(%1、変更せず同梱、実行時に読み込み)とその中のサードパーティーコンポーネント(下記の告知)。NDI SDKライセンス: </translation>
    </message>
    <message>
        <source>운영체제 구성요소: 별도 라이선스 파일 없음</source>
        <translation>OSのコンポーネント: 個別のライセンスファイルなし</translation>
    </message>
    <message>
        <source>(라이선스 파일을 찾을 수 없음: %1)</source>
        <translation>(ライセンスファイルが見つかりません: %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ActivatorDialog</name>
    <message>
        <source>액티베이터 편집</source>
        <translation>アクティベーターの編集</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>検出...</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>コントロール:</translation>
    </message>
    <message>
        <source>채널:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <source>노트:</source>
        <translation>ノート:</translation>
    </message>
    <message>
        <source>이벤트:</source>
        <translation>イベント:</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>入力:</translation>
    </message>
    <message>
        <source>입력 번호에 액티베이터 지정</source>
        <translation>アクティベーターを入力番号に割り当てる</translation>
    </message>
    <message>
        <source>유형:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>사용하는 모든 장치</source>
        <translation>使用中のすべてのデバイス</translation>
    </message>
    <message>
        <source>장치:</source>
        <translation>デバイス:</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬)</source>
        <translation>このプリセットのみ (ローカル)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>장치 없음</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르세요...</source>
        <translation>デバイスのコントロールを押してください...</translation>
    </message>
    <message>
        <source>MIDI 컨트롤이 아닙니다: %1</source>
        <translation>MIDI コントロールではありません: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioInputPage</name>
    <message>
        <source>AI 사용</source>
        <translation>AI を使う</translation>
    </message>
    <message>
        <source>기본은 꺼짐(수동 믹스)입니다. 켜면 AI가 페이더 앞의 단계에서만 이 입력의 크기를 맞춥니다. 페이더는 움직이지 않으며 최종 크기는 페이더 × AI 단계입니다.</source>
        <translation>既定はオフ（手動ミックス）です。オンにすると AI はフェーダー前の段でだけこの入力の大きさを合わせます。フェーダーは動かず、最終的な大きさはフェーダー × AI 段です。</translation>
    </message>
    <message>
        <source>역할</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>장치 채널</source>
        <translation>デバイスのチャンネル</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>MIC: 말소리를 다른 AI 마이크와 같은 크기(목표 %1 LUFS)로 맞춥니다. 말할 때만 배우고 쉬는 동안은 그대로 둡니다.</source>
        <translation>MIC: 話し声を他の AI マイクと同じ大きさ（目標 %1 LUFS）に合わせます。話しているときだけ学習し、休みの間はそのままにします。</translation>
    </message>
    <message>
        <source>BGM: 출력에 나가는 AI 마이크에서 말소리가 나오면 줄였다가, 말이 끝나면 되돌립니다 (설정 &gt; 오디오 &gt; AI 오디오).</source>
        <translation>BGM: 出力に出ている AI マイクから話し声が出ると下げ、話し終えると戻します（設定 &gt; オーディオ &gt; AI オーディオ）。</translation>
    </message>
    <message>
        <source>MIC 또는 BGM을 고르면 AI가 동작합니다. 역할이 없으면 AI를 켜도 아무것도 바꾸지 않습니다.</source>
        <translation>MIC か BGM を選ぶと AI が動作します。役割がなければ AI をオンにしても何も変わりません。</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>장치를 찾을 수 없습니다</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message>
        <source>이 장치: %1채널</source>
        <translation>このデバイス: %1 チャンネル</translation>
    </message>
    <message>
        <source>AI 꺼짐: 소리를 바꾸지 않습니다</source>
        <translation>AI オフ: 音は変えません</translation>
    </message>
    <message>
        <source>역할이 없어 AI가 동작하지 않습니다</source>
        <translation>役割がないため AI は動作しません</translation>
    </message>
    <message>
        <source>AI 게인 %1</source>
        <translation>AI ゲイン %1</translation>
    </message>
    <message>
        <source>말소리 감지</source>
        <translation>話し声を検出</translation>
    </message>
    <message>
        <source>조용함 (게인 유지)</source>
        <translation>静か（ゲイン保持）</translation>
    </message>
    <message>
        <source>출력에 나갑니다: 말하면 BGM을 줄입니다</source>
        <translation>出力に出ています: 話すと BGM を下げます</translation>
    </message>
    <message>
        <source>BGM을 줄이지 않습니다: %1</source>
        <translation>BGM を下げません: %1</translation>
    </message>
    <message>
        <source>AI 단계 %1</source>
        <translation>AI 段 %1</translation>
    </message>
    <message>
        <source>말소리 아래로 줄임</source>
        <translation>話し声の下に下げています</translation>
    </message>
    <message>
        <source>말소리 없음</source>
        <translation>話し声なし</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioSettingsGroup</name>
    <message>
        <source>AI 오디오</source>
        <translation>AI オーディオ</translation>
    </message>
    <message>
        <source>입력마다 오디오 믹서의 AI 버튼으로 켭니다 (기본은 모두 꺼짐). AI는 이 컴퓨터 안에서만 동작하며 페이더를 움직이지 않습니다.</source>
        <translation>入力ごとにオーディオミキサーの AI ボタンでオンにします（既定はすべてオフ）。AI はこのコンピューター内だけで動作し、フェーダーを動かしません。</translation>
    </message>
    <message>
        <source>AI 마이크의 말소리를 모두 이 크기(짧은 구간 라우드니스)로 맞춥니다. 기본 -20 LUFS.</source>
        <translation>すべての AI マイクの話し声をこの大きさ（短時間ラウドネス）に合わせます。既定 -20 LUFS。</translation>
    </message>
    <message>
        <source>말소리 목표 크기:</source>
        <translation>話し声の目標の大きさ:</translation>
    </message>
    <message>
        <source>말하지 않는 마이크 자동으로 줄이기</source>
        <translation>話していないマイクを自動で下げる</translation>
    </message>
    <message>
        <source>여러 AI 마이크가 열려 있을 때 말하는 마이크에 몫을 더 주고 나머지는 줄여 방 소리와 울림이 쌓이지 않게 합니다 (기본 꺼짐).</source>
        <translation>複数の AI マイクが開いているとき、話しているマイクに多く配分し他を下げて、部屋の音や響きが重ならないようにします（既定はオフ）。</translation>
    </message>
    <message>
        <source>BGM 종류</source>
        <translation>BGM の種類</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>줄이는 방식:</source>
        <translation>下げ方:</translation>
    </message>
    <message>
        <source>음악을 말소리 아래에서 얼마나 또렷하게 둘지 정합니다. AI가 말소리와 음악의 크기를 계속 재서 맞춥니다.</source>
        <translation>話し声の下で音楽をどれだけはっきり残すかを決めます。AI が話し声と音楽の大きさを測り続けて合わせます。</translation>
    </message>
    <message>
        <source>음악의 존재감:</source>
        <translation>音楽の存在感:</translation>
    </message>
    <message>
        <source>가장 작게:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>가장 크게:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>평소 크기:</source>
        <translation>普段の大きさ:</translation>
    </message>
    <message>
        <source>말할 때 크기:</source>
        <translation>話すときの大きさ:</translation>
    </message>
    <message>
        <source>줄이는 시간:</source>
        <translation>下げる時間:</translation>
    </message>
    <message>
        <source>말이 끝난 뒤 기다림:</source>
        <translation>話し終えた後の待ち時間:</translation>
    </message>
    <message>
        <source>되돌리는 시간:</source>
        <translation>戻す時間:</translation>
    </message>
    <message>
        <source>말할 때: 말소리보다 %1 LU 아래 · 말 없을 때: %2 LUFS. AI가 음악과 말소리의 크기를 계속 재서 맞춥니다.</source>
        <translation>話しているとき: 話し声より %1 LU 下 · 話していないとき: %2 LUFS。AI が音楽と話し声の大きさを測り続けて合わせます。</translation>
    </message>
    <message>
        <source>페이더 크기의 %1 % (%2) → %3 % (%4)</source>
        <translation>フェーダーの大きさの %1 % (%2) → %3 % (%4)</translation>
    </message>
    <message>
        <source>BGM 종류 추가</source>
        <translation>BGM の種類を追加</translation>
    </message>
    <message>
        <source>이름:</source>
        <translation>名前:</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioUi</name>
    <message>
        <source>마이크 %1</source>
        <translation>マイク %1</translation>
    </message>
    <message>
        <source>AI: 역할 없음</source>
        <translation>AI: 役割なし</translation>
    </message>
    <message>
        <source>AI 사용</source>
        <translation>AI を使用</translation>
    </message>
    <message>
        <source>역할 없음</source>
        <translation>役割なし</translation>
    </message>
    <message>
        <source>출력에 나갑니다</source>
        <translation>出力に出ています</translation>
    </message>
    <message>
        <source>소리가 없는 입력</source>
        <translation>音のない入力</translation>
    </message>
    <message>
        <source>음소거되어 있습니다</source>
        <translation>ミュートされています</translation>
    </message>
    <message>
        <source>마스터·버스 어디에도 보내지 않습니다</source>
        <translation>マスターにもどのバスにも送っていません</translation>
    </message>
    <message>
        <source>지금 출력에 들리지 않습니다 (자동 믹스 / 전환)</source>
        <translation>今は出力に聞こえません（自動ミックス / トランジション）</translation>
    </message>
    <message>
        <source>페이더가 내려가 있습니다</source>
        <translation>フェーダーが下がっています</translation>
    </message>
    <message>
        <source>마스터가 꺼져 있거나 내려가 있습니다</source>
        <translation>マスターがオフか下がっています</translation>
    </message>
    <message>
        <source>버스가 꺼져 있거나 내려가 있습니다</source>
        <translation>バスがオフか下がっています</translation>
    </message>
    <message>
        <source>출력으로 나가는 경로가 없습니다</source>
        <translation>出力への経路がありません</translation>
    </message>
    <message>
        <source>출력에서 너무 작습니다</source>
        <translation>出力で小さすぎます</translation>
    </message>
    <message>
        <source>정해 둔 값으로 줄이기</source>
        <translation>決めた値で下げる</translation>
    </message>
    <message>
        <source>AI 자동</source>
        <translation>AI 自動</translation>
    </message>
    <message>
        <source>훨씬 조용하게</source>
        <translation>かなり控えめ</translation>
    </message>
    <message>
        <source>조용하게</source>
        <translation>控えめ</translation>
    </message>
    <message>
        <source>기본</source>
        <comment>AI music presence: the middle of five steps</comment>
        <translation>標準</translation>
    </message>
    <message>
        <source>또렷하게</source>
        <translation>はっきり</translation>
    </message>
    <message>
        <source>훨씬 또렷하게</source>
        <translation>かなりはっきり</translation>
    </message>
    <message>
        <source>두 방식 모두 페이더는 움직이지 않습니다. 페이더 앞의 AI 단계에서만 줄였다가 되돌립니다.</source>
        <translation>どちらの方式でもフェーダーは動きません。フェーダー前の AI 段でだけ下げて戻します。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiCameraTab</name>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>PTZ 따라가기는 입력 설정 &gt; PTZ의 장치를 움직입니다.</source>
        <translation>PTZ追従は「入力設定 &gt; PTZ」の機器を動かします。</translation>
    </message>
    <message>
        <source>자동 (PTZ 장치가 있으면 PTZ)</source>
        <translation>自動（PTZ機器があればPTZ）</translation>
    </message>
    <message>
        <source>디지털 (잘라서 확대)</source>
        <translation>デジタル（切り取って拡大）</translation>
    </message>
    <message>
        <source>PTZ 따라가기</source>
        <translation>PTZ追従</translation>
    </message>
    <message>
        <source>구도</source>
        <translation>構図</translation>
    </message>
    <message>
        <source>크기 맞춤: 오른쪽의 머리 높이와 눈높이에 맞춥니다 (여러 박스 레이아웃에서 인물 크기를 같게).</source>
        <translation>サイズ合わせ：右の頭の高さと目線に合わせます（複数ボックスのレイアウトで人物の大きさをそろえる）。</translation>
    </message>
    <message>
        <source>클로즈업</source>
        <translation>クローズアップ</translation>
    </message>
    <message>
        <source>바스트</source>
        <translation>バスト</translation>
    </message>
    <message>
        <source>미디엄</source>
        <translation>ミディアム</translation>
    </message>
    <message>
        <source>전신</source>
        <translation>全身</translation>
    </message>
    <message>
        <source>크기 맞춤 (레이아웃)</source>
        <translation>サイズ合わせ（レイアウト）</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>가장 큰 사람</source>
        <translation>最も大きい人</translation>
    </message>
    <message>
        <source>가운데 사람</source>
        <translation>中央の人</translation>
    </message>
    <message>
        <source>모두 함께</source>
        <translation>全員まとめて</translation>
    </message>
    <message>
        <source>방송 중(PGM)일 때</source>
        <translation>放送中（PGM）のとき</translation>
    </message>
    <message>
        <source>출력에 나가는 동안의 규칙. 구도를 크게 바꾸는 일은 출력에 없을 때(미리보기 포함) 합니다.</source>
        <translation>出力中のルール。構図の大きな変更は出力に出ていないとき（プレビューを含む）に行います。</translation>
    </message>
    <message>
        <source>움직이지 않음</source>
        <translation>動かさない</translation>
    </message>
    <message>
        <source>데드존 밖에서만 천천히</source>
        <translation>デッドゾーンの外でのみゆっくり</translation>
    </message>
    <message>
        <source>헤드룸</source>
        <translation>ヘッドルーム</translation>
    </message>
    <message>
        <source>머리 위 여백 (화면 높이의 %)</source>
        <translation>頭上の余白（画面の高さの%）</translation>
    </message>
    <message>
        <source>구도 기본값</source>
        <translation>構図の既定値</translation>
    </message>
    <message>
        <source>리드룸</source>
        <translation>リードルーム</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽에 더 두는 여백 (화면 너비의 %)</source>
        <translation>顔が向いている側に多めに取る余白（画面の幅の%）</translation>
    </message>
    <message>
        <source>데드존</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>인물이 이만큼 벗어나기 전에는 움직이지 않습니다 (떨림 방지).</source>
        <translation>人物がこれだけ外れるまでは動きません（揺れ防止）。</translation>
    </message>
    <message>
        <source>머리 높이</source>
        <translation>頭の高さ</translation>
    </message>
    <message>
        <source>정수리에서 턱까지의 높이 (화면 높이의 %)</source>
        <translation>頭頂からあごまでの高さ（画面の高さの%）</translation>
    </message>
    <message>
        <source>눈높이</source>
        <translation>目線の高さ</translation>
    </message>
    <message>
        <source>헤드룸으로</source>
        <translation>ヘッドルームで</translation>
    </message>
    <message>
        <source>가로 위치</source>
        <translation>横位置</translation>
    </message>
    <message>
        <source>시선 여백</source>
        <translation>視線の余白</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽으로 남기는 여백 (화면 너비의 %). 레이아웃에서는 화면 가운데를 보는 사람만</source>
        <translation>顔が向いている側に残す余白（画面の幅の%）。レイアウトでは画面中央を見る人のみ</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>%1초 뒤 다시 시작</source>
        <translation>%1秒後に再開</translation>
    </message>
    <message>
        <source>AI 카메라 사용</source>
        <translation>AIカメラを使う</translation>
    </message>
    <message>
        <source>사람을 찾아 구도를 맞춥니다. PTZ 카메라는 카메라를 움직이고, 그 밖의 입력은 화면을 잘라 확대합니다.</source>
        <translation>人物を見つけて構図を合わせます。PTZカメラはカメラを動かし、その他の入力は画面を切り取って拡大します。</translation>
    </message>
    <message>
        <source>자동 (화질 유지)</source>
        <translation>自動（画質を保つ）</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>최대 확대</source>
        <translation>最大拡大</translation>
    </message>
    <message>
        <source>디지털 확대의 한계. 자동은 원본 해상도까지만 확대합니다 (4K → 1080p는 2배, HD 원본은 1.5배).</source>
        <translation>デジタル拡大の上限。自動は元の解像度までしか拡大しません（4K→1080pは2倍、HD元映像は1.5倍）。</translation>
    </message>
    <message>
        <source>반응 시간</source>
        <translation>反応時間</translation>
    </message>
    <message>
        <source>새 구도로 옮겨 가는 데 걸리는 시간. 길수록 부드럽습니다.</source>
        <translation>新しい構図へ移るのにかかる時間。長いほど滑らかです。</translation>
    </message>
    <message>
        <source>일시정지한 채로 두기</source>
        <translation>一時停止したままにする</translation>
    </message>
    <message>
        <source>수동 조작 뒤</source>
        <translation>手動操作の後</translation>
    </message>
    <message>
        <source>PTZ를 직접 움직이거나 위치·자르기를 바꾸거나 PTZ 위치를 불러오면 AI가 그 입력에서 멈춥니다.</source>
        <translation>PTZを手で動かす、位置・切り取りを変える、PTZ位置を呼び出すと、その入力でAIが止まります。</translation>
    </message>
    <message>
        <source>이 입력 화면 기준.</source>
        <translation>この入力の画面が基準。</translation>
    </message>
    <message>
        <source>AI 다시 시작</source>
        <translation>AIを再開</translation>
    </message>
    <message>
        <source>일시정지한 AI 카메라를 다시 시작합니다.</source>
        <translation>一時停止したAIカメラを再開します。</translation>
    </message>
    <message>
        <source>분석 속도 (모든 입력)</source>
        <translation>解析速度（すべての入力）</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>GPU로 분석</source>
        <translation>GPUで解析</translation>
    </message>
    <message>
        <source>이 프로그램은 AI 분석을 CPU로만 합니다.</source>
        <translation>このプログラムはAI解析をCPUでのみ行います。</translation>
    </message>
    <message>
        <source>AI트랙 카테고리의 카메라 입력은 이 상자를 켜지 않아도 AI 카메라가 동작합니다.</source>
        <translation>AIトラックカテゴリーのカメラ入力は、このボックスをオンにしなくてもAIカメラが動作します。</translation>
    </message>
    <message>
        <source>이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작).</source>
        <translation>この入力ではAIカメラを使えません（カメラ・映像・画像・ストリーム・通話入力で動作）。</translation>
    </message>
    <message>
        <source>상태: 꺼짐</source>
        <translation>状態：オフ</translation>
    </message>
    <message>
        <source>AI 일시정지 (수동 조작: %1)</source>
        <translation>AI一時停止（手動操作：%1）</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다</source>
        <translation>状態：AIビジョンを使えません</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다 (%1)</source>
        <translation>状態：AIビジョンを使えません（%1）</translation>
    </message>
    <message>
        <source>상태: 사람을 찾는 중</source>
        <translation>状態：人物を探しています</translation>
    </message>
    <message>
        <source>상태: 따라가는 중 (PTZ)</source>
        <translation>状態：追従中（PTZ）</translation>
    </message>
    <message>
        <source>상태: 구도 맞추는 중 (디지털, %1배)</source>
        <translation>状態：構図調整中（デジタル、%1倍）</translation>
    </message>
    <message>
        <source>상태: 방송 중이라 움직이지 않음</source>
        <translation>状態：放送中のため動かしません</translation>
    </message>
    <message>
        <source>상태: AI 비전을 준비하는 중…</source>
        <translation>状態：AIビジョンを準備中…</translation>
    </message>
    <message>
        <source> · 사람 %1명</source>
        <translation> · 人物 %1人</translation>
    </message>
    <message>
        <source> · 방송 중</source>
        <translation> · 放送中</translation>
    </message>
    <message>
        <source> · 확대 한계</source>
        <translation> · 拡大上限</translation>
    </message>
    <message>
        <source>분석: %1, 프레임당 %2 ms, 초당 %3회</source>
        <translation>解析: %1、1フレーム %2 ms、毎秒 %3 回</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AlertsTab</name>
    <message>
        <source>경고</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>볼륨 경고: 마스터가</source>
        <translation>音量警告: マスターが</translation>
    </message>
    <message>
        <source>아래로 5초 이어지면 &quot;볼륨 낮음&quot;</source>
        <translation>未満が 5 秒続くと「音量低下」</translation>
    </message>
    <message>
        <source>페이드 투 블랙 경고: FTB가 켜져 있으면 &quot;페이드 투 블랙&quot;</source>
        <translation>フェード・トゥ・ブラック警告: FTB がオンなら「フェード・トゥ・ブラック」</translation>
    </message>
    <message>
        <source>녹화 안 함 경고: 녹화하고 있지 않으면 &quot;녹화 안 함&quot;</source>
        <translation>録画なし警告: 録画していなければ「録画なし」</translation>
    </message>
    <message>
        <source>경고는 이 프로그램의 Output 모니터와 MultiView에만 보이고 송출·녹화에는 나가지 않습니다. 여러 경고가 겹치면 하나씩 보입니다.</source>
        <translation>警告はこのプログラムの Output モニターと MultiView にだけ表示され、配信・録画には出ません。複数重なると 1 つずつ表示されます。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioBusManagerDialog</name>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>オーディオバスマネージャー</translation>
    </message>
    <message>
        <source>입력 필터</source>
        <translation>入力フィルター</translation>
    </message>
    <message>
        <source>모든 입력</source>
        <translation>すべての入力</translation>
    </message>
    <message>
        <source>비디오·오디오 파일</source>
        <translation>ビデオ・オーディオファイル</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>オーディオデバイス</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>バスミキサー</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioEngineDialog</name>
    <message>
        <source>오디오 엔진</source>
        <translation>オーディオエンジン</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>샘플 속도</source>
        <translation>サンプルレート</translation>
    </message>
    <message>
        <source>비트 깊이</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>믹싱 오류</source>
        <translation>ミキシングエラー</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>샘플</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>버린 샘플 (읽기 / 쓰기)</source>
        <translation>破棄したサンプル (読み取り / 書き込み)</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>32비트 부동소수 (스테레오)</source>
        <translation>32ビット浮動小数点 (ステレオ)</translation>
    </message>
    <message>
        <source>믹서</source>
        <translation>ミキサー</translation>
    </message>
    <message>
        <source>출력 (장치 없음)</source>
        <translation>出力 (デバイスなし)</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>버스 </source>
        <translation>バス </translation>
    </message>
    <message>
        <source>출력: %1 (%2)</source>
        <translation>出力: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioInputDialog</name>
    <message>
        <source>입력 추가 - 오디오 입력</source>
        <translation>入力の追加 - オーディオ入力</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>응용 프로그램 오디오</source>
        <translation>アプリケーションのオーディオ</translation>
    </message>
    <message>
        <source>시스템 오디오 (이 프로그램 소리 제외)</source>
        <translation>システムオーディオ（このプログラムの音を除く）</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>여러 채널 장치(오디오 인터페이스)에서 이 입력이 받을 채널. 마이크 하나는 채널 하나(양쪽으로), 스테레오는 두 채널.</source>
        <translation>マルチチャンネルデバイス（オーディオインターフェース）から、この入力が受け取るチャンネル。マイク 1 本ならチャンネル 1 つ（左右両方へ）、ステレオなら 2 チャンネル。</translation>
    </message>
    <message>
        <source>헤드폰에서 음소거</source>
        <translation>ヘッドホンでミュート</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>オーディオデバイス</translation>
    </message>
    <message>
        <source>애플리케이션</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>오디오 포맷</source>
        <translation>オーディオフォーマット</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>(소리를 내는 응용 프로그램 없음)</source>
        <translation>（音を出しているアプリケーションはありません）</translation>
    </message>
    <message>
        <source>%1 Hz %2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)</source>
        <translation>%1 Hz %2 チャンネル（エンジン: 48000 Hz 32 ビット浮動小数点ステレオ）</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>チャンネル %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioMixerPanel</name>
    <message>
        <source>마스터</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>バス %1</translation>
    </message>
    <message>
        <source>버스 오디오 플러그인</source>
        <translation>バスオーディオプラグイン</translation>
    </message>
    <message>
        <source>모든 버스 버튼 표시</source>
        <translation>すべてのバスボタンを表示</translation>
    </message>
    <message>
        <source>오른쪽 클릭: 이 줄 접기/펴기</source>
        <translation>右クリック: この行を折りたたむ/展開</translation>
    </message>
    <message>
        <source>볼륨 %1 dB · 끌기 또는 마우스 휠, 두 번 클릭: 0 dB</source>
        <translation>音量 %1 dB · ドラッグまたはホイール、ダブルクリック: 0 dB</translation>
    </message>
    <message>
        <source>이 입력 소리 켜기/끄기</source>
        <translation>この入力の音声をオン/オフ</translation>
    </message>
    <message>
        <source>오디오 자동 믹스: 켜면 송출될 때 소리가 켜지고, 송출에서 빠지면 꺼집니다</source>
        <translation>オーディオ自動ミックス: オンにすると送出時に音声がオンになり、送出から外れるとオフになります</translation>
    </message>
    <message>
        <source>솔로: 이 입력만 헤드폰으로 듣기 (오른쪽 클릭: 여러 입력 함께)</source>
        <translation>ソロ: この入力だけをヘッドホンで聴く (右クリック: 複数の入力を一緒に)</translation>
    </message>
    <message>
        <source>밸런스 (두 번 클릭: 가운데)</source>
        <translation>バランス (ダブルクリック: 中央)</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>소리가 있는 입력이 여기에 나옵니다</source>
        <translation>音声のある入力がここに表示されます</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioOutputsPage</name>
    <message>
        <source>기본 재생 장치</source>
        <translation>既定の再生デバイス</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>사용 (장치 없음)</source>
        <translation>使用 (デバイスなし)</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (未接続)</translation>
    </message>
    <message>
        <source>마스터 출력</source>
        <translation>マスター出力</translation>
    </message>
    <message>
        <source>마스터와 같은 장치·채널이면 헤드폰이 우선합니다. 그때 스피커에는 헤드폰 믹스가 나가고 마스터 페이더는 그 레벨을 바꾸지 않습니다.</source>
        <translation>マスターと同じデバイス・チャンネルならヘッドホンが優先します。その場合スピーカーにはヘッドホンミックスが出て、マスターフェーダーはそのレベルを変えません。</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>버스는 장치를 고르거나 &apos;사용 (장치 없음)&apos;을 고르면 켜지고 믹서에 버스 스트립이 생깁니다. 확인을 누르면 바로 적용됩니다.</source>
        <translation>バスはデバイスか「使用 (デバイスなし)」を選ぶとオンになり、ミキサーにバスストリップが現れます。OK を押すとすぐに適用されます。</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>새 입력의 기본 버스</source>
        <translation>新しい入力の既定バス</translation>
    </message>
    <message>
        <source>오디오 믹서에 모든 버스 버튼 항상 표시</source>
        <translation>オーディオミキサーに常にすべてのバスボタンを表示</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioRoleBox</name>
    <message>
        <source>이 입력이 어떤 마이크인지 정합니다 (AI가 말소리 크기를 맞춤)</source>
        <translation>この入力がどのマイクかを決めます（AI が話し声の大きさを合わせます）</translation>
    </message>
    <message>
        <source>이 입력이 어떤 음악인지 정합니다 (말할 때 AI가 줄였다가 되돌림)</source>
        <translation>この入力がどの音楽かを決めます（話すと AI が下げて戻します）</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>(설정에 없는 종류)</source>
        <translation>（設定にない種類）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsPage</name>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>オーディオ自動ミックス</translation>
    </message>
    <message>
        <source>메인 창에 마스터 오디오 미터 표시</source>
        <translation>メインウィンドウにマスターオーディオメーターを表示</translation>
    </message>
    <message>
        <source>입력 옆에 오디오 미터 표시</source>
        <translation>入力の横にオーディオメーターを表示</translation>
    </message>
    <message>
        <source>선택한 카테고리에 따라 오디오 믹서 숨기기</source>
        <translation>選択したカテゴリーに応じてオーディオミキサーを隠す</translation>
    </message>
    <message>
        <source>오디오 믹서에서 마우스 휠 사용 안 함</source>
        <translation>オーディオミキサーでマウスホイールを使わない</translation>
    </message>
    <message>
        <source>페이드 투 블랙에 오디오 포함</source>
        <translation>フェード・トゥ・ブラックにオーディオを含める</translation>
    </message>
    <message>
        <source>알림 소리 사용 (영상 통화 메시지 등)</source>
        <translation>通知音を使う（ビデオ通話のメッセージなど）</translation>
    </message>
    <message>
        <source>새 입력의 소리가 출력(Program)을 따라 켜지고 꺼집니다.</source>
        <translation>新しい入力の音は出力（Program）に合わせてオン・オフします。</translation>
    </message>
    <message>
        <source>알림 소리</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>기본 입력 오디오 지연:</source>
        <translation>入力オーディオの既定の遅延:</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Drop: 모자라면 무음을 넣고 넘치면 버립니다. Resample: 소리를 최대 0.5 % 늘이거나 줄여 끊김 없이 맞춥니다(아주 작은 음높이 변화).</source>
        <translation>Drop: 足りないときは無音を入れ、あふれた分は捨てます。Resample: 音を最大 0.5 % 伸縮して途切れなく合わせます（ごくわずかな音程変化）。</translation>
    </message>
    <message>
        <source>오디오 갭 처리:</source>
        <translation>オーディオの隙間の処理:</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>メーター プリフェーダー</translation>
    </message>
    <message>
        <source>기본 입력 솔로 모드:</source>
        <translation>入力の既定のソロモード:</translation>
    </message>
    <message>
        <source>음성 단축키</source>
        <translation>音声ショートカット</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>음성 단축키:</source>
        <translation>音声ショートカット:</translation>
    </message>
    <message>
        <source>테스트</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>오디오 소스:</source>
        <translation>オーディオソース:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>신뢰도:</source>
        <translation>信頼度:</translation>
    </message>
    <message>
        <source>마스터 샘플 속도:</source>
        <translation>マスターのサンプルレート:</translation>
    </message>
    <message>
        <source>16비트 PCM</source>
        <translation>16ビット PCM</translation>
    </message>
    <message>
        <source>32비트 부동소수</source>
        <translation>32ビット浮動小数点</translation>
    </message>
    <message>
        <source>마스터 비트 깊이:</source>
        <translation>マスターのビット深度:</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>녹화 오디오:</source>
        <translation>録画オーディオ:</translation>
    </message>
    <message>
        <source>형식:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>48000 Hz 16비트 2채널</source>
        <translation>48000 Hz 16ビット 2チャンネル</translation>
    </message>
    <message>
        <source>새 입력은 기본 지연·솔로 모드를 받습니다. 녹화·송출 오디오 소스 선택과 버스 조합은 출력 기능과 함께 정해집니다.</source>
        <translation>新しい入力は既定の遅延とソロモードを受け取ります。録画・配信のオーディオソースとバスの組み合わせは出力機能で決めます。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsWindow</name>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>플러그인</source>
        <translation>プラグイン</translation>
    </message>
    <message>
        <source>압축기</source>
        <translation>コンプレッサー</translation>
    </message>
    <message>
        <source>노이즈 게이트</source>
        <translation>ノイズゲート</translation>
    </message>
    <message>
        <source>채널 믹서</source>
        <translation>チャンネルミキサー</translation>
    </message>
    <message>
        <source>채널 매트릭스</source>
        <translation>チャンネルマトリクス</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>バスミキサー</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>48000 Hz 32비트 부동소수 2채널</source>
        <translation>48000 Hz 32ビット浮動小数点 2チャンネル</translation>
    </message>
    <message>
        <source>모든 채널</source>
        <translation>すべてのチャンネル</translation>
    </message>
    <message>
        <source>개별 모노</source>
        <translation>個別モノラル</translation>
    </message>
    <message>
        <source>개별 모노: 왼쪽·오른쪽에 따로 꽂은 마이크를 각자의 볼륨으로 양쪽에 보냅니다.</source>
        <translation>個別モノラル: 左右に別々に挿したマイクを、それぞれの音量で両側に送ります。</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>자동 게인 조절</source>
        <translation>自動ゲイン調整</translation>
    </message>
    <message>
        <source>마스터 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>マスターレベルを約 -20 dBFS(RMS) にゆっくり合わせます (-12 ~ +24 dB)。</translation>
    </message>
    <message>
        <source>입력 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>入力レベルを約 -20 dBFS(RMS) にゆっくり合わせます (-12 ~ +24 dB)。</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>채널 %1 볼륨</source>
        <translation>チャンネル %1 音量</translation>
    </message>
    <message>
        <source>채널 %1 게인</source>
        <translation>チャンネル %1 ゲイン</translation>
    </message>
    <message>
        <source>헤드폰에 마스터 페이더 적용</source>
        <translation>ヘッドホンにマスターフェーダーを適用</translation>
    </message>
    <message>
        <source>켜면 마스터 페이더와 마스터 음소거가 헤드폰 레벨에도 적용됩니다.</source>
        <translation>オンにするとマスターフェーダーとマスターミュートがヘッドホンレベルにも適用されます。</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>ヘッドホン</translation>
    </message>
    <message>
        <source>이 입력의 헤드폰 볼륨</source>
        <translation>この入力のヘッドホン音量</translation>
    </message>
    <message>
        <source>믹서에 표시</source>
        <translation>ミキサーに表示</translation>
    </message>
    <message>
        <source>솔로 PFL</source>
        <translation>ソロ PFL</translation>
    </message>
    <message>
        <source>솔로할 때 페이더 앞(PFL) 소리를 헤드폰으로 듣습니다. 끄면 페이더 뒤(AFL).</source>
        <translation>ソロ時にフェーダー前(PFL)の音をヘッドホンで聴きます。オフならフェーダー後(AFL)。</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>メータープリフェーダー</translation>
    </message>
    <message>
        <source>믹서·API·포스트 미터가 페이더 앞의 레벨을 보입니다.</source>
        <translation>ミキサー・API・ポストメーターがフェーダー前のレベルを表示します。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>오디오 설정: 마스터</source>
        <translation>オーディオ設定: マスター</translation>
    </message>
    <message>
        <source>오디오 설정: %1 %2</source>
        <translation>オーディオ設定: %1 %2</translation>
    </message>
    <message>
        <source>EQ 사용</source>
        <translation>EQ を使用</translation>
    </message>
    <message>
        <source>Hz (그래픽 EQ, 대역마다 ±12 dB)</source>
        <translation>Hz (グラフィック EQ、各帯域 ±12 dB)</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>임계값을 넘는 레벨을 비율만큼 줄입니다. 비율 1:1이면 동작하지 않습니다. 게인(일반 탭)은 압축기 뒤에 더해집니다.</source>
        <translation>しきい値を超えるレベルを比率分だけ下げます。比率 1:1 では動作しません。ゲイン(一般タブ)はコンプレッサーの後に加わります。</translation>
    </message>
    <message>
        <source>레벨이 임계값 아래로 내려가면 소리를 빠르게 줄입니다.</source>
        <translation>レベルがしきい値を下回ると音を素早く下げます。</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>소스 채널마다 볼륨을 정합니다 (채널 레벨은 왼쪽 프리 미터). 이 프로그램은 모든 입력 소리를 스테레오로 받으므로 채널은 2개입니다.</source>
        <translation>ソースチャンネルごとに音量を設定します (チャンネルレベルは左のプリメーター)。このプログラムはすべての入力音声をステレオで受けるため、チャンネルは2つです。</translation>
    </message>
    <message>
        <source>버스마다 이 입력이 보내는 양과 버스 지정(버튼)을 정합니다. 스피커(음소거)는 모든 버스에 적용됩니다.</source>
        <translation>バスごとにこの入力の送り量とバス割り当て(ボタン)を設定します。スピーカー(ミュート)はすべてのバスに適用されます。</translation>
    </message>
    <message>
        <source>오디오 플러그인</source>
        <translation>オーディオプラグイン</translation>
    </message>
    <message>
        <source>편집기 표시</source>
        <translation>エディターを表示</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>마스터 L</source>
        <translation>マスター L</translation>
    </message>
    <message>
        <source>마스터 R</source>
        <translation>マスター R</translation>
    </message>
    <message>
        <source>헤드폰 L</source>
        <translation>ヘッドホン L</translation>
    </message>
    <message>
        <source>헤드폰 R</source>
        <translation>ヘッドホン R</translation>
    </message>
</context>
<context>
    <name>kelm::ui::BrowserControlWindow</name>
    <message>
        <source>켜짐</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>웹 브라우저 조작 - %1</source>
        <translation>Web ブラウザー操作 - %1</translation>
    </message>
    <message>
        <source>페이지를 기다리는 중...</source>
        <translation>ページを待機中...</translation>
    </message>
    <message>
        <source>이 입력의 페이지가 아직 없습니다</source>
        <translation>この入力のページはまだありません</translation>
    </message>
    <message>
        <source>마우스: %1   키보드: %2   (입력 우클릭 메뉴에서 바꿈)</source>
        <translation>マウス: %1   キーボード: %2   （入力の右クリックメニューで変更）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CameraInputDialog</name>
    <message>
        <source>입력 추가 - 카메라</source>
        <translation>入力の追加 - カメラ</translation>
    </message>
    <message>
        <source>(카메라 없음)</source>
        <translation>（カメラなし）</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>해상도 / 프레임 속도</source>
        <translation>解像度 / フレームレート</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>オーディオデバイス</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 카메라·캡처 장치를 찾지 못했습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>このコンピューターにカメラやキャプチャデバイスが見つかりませんでした。デバイスを接続してから、もう一度開いてください。</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>kelm::ui::Categories</name>
    <message>
        <source>전체</source>
        <comment>category chip: every input</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>카메라</source>
        <comment>category chip default name</comment>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>영상</source>
        <comment>category chip default name: video clips</comment>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>그래픽</source>
        <comment>category chip default name: stills / logos / graphics</comment>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>자막</source>
        <comment>category chip default name: titles / lower thirds</comment>
        <translation>テロップ</translation>
    </message>
    <message>
        <source>오디오</source>
        <comment>category chip default name</comment>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>원격</source>
        <comment>category chip default name: remote sources (calls, NDI, SRT)</comment>
        <translation>リモート</translation>
    </message>
    <message>
        <source>AI트랙</source>
        <comment>fixed category chip for inputs made by the AI features</comment>
        <translation>AI トラック</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CategoryBar</name>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>インスタントリプレイ</translation>
    </message>
    <message>
        <source>%1 — 오른쪽 클릭: 이름 바꾸기</source>
        <translation>%1 — 右クリック: 名前の変更</translation>
    </message>
    <message>
        <source>%1 (고정 카테고리)</source>
        <translation>%1（固定カテゴリ）</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>入力を検索</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>기본 이름으로 (%1)</source>
        <translation>デフォルトの名前に戻す（%1）</translation>
    </message>
    <message>
        <source>모든 카테고리 이름을 기본값으로</source>
        <translation>すべてのカテゴリ名をデフォルトに戻す</translation>
    </message>
    <message>
        <source>고정 카테고리라 이름을 바꿀 수 없습니다</source>
        <translation>固定カテゴリのため名前を変更できません</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourAdjustTab</name>
    <message>
        <source>빨강</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>青</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>블랙 스트레치</source>
        <translation>ブラックストレッチ</translation>
    </message>
    <message>
        <source>화이트 스트레치</source>
        <translation>ホワイトストレッチ</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>アルファ</translation>
    </message>
    <message>
        <source>자동 화이트 밸런스</source>
        <translation>自動ホワイトバランス</translation>
    </message>
    <message>
        <source>지금 그림의 R·G·B 평균이 같아지도록 빨강·초록·파랑을 맞춥니다</source>
        <translation>現在の映像のR・G・B平均が揃うよう赤・緑・青を合わせます</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>지금 그림의 가장 어두운·밝은 부분에 블랙·화이트 스트레치를 맞춥니다</source>
        <translation>現在の映像の最も暗い・明るい部分にブラック・ホワイトストレッチを合わせます</translation>
    </message>
    <message>
        <source>전체 범위 (스트레치 없음)</source>
        <translation>フルレンジ（ストレッチなし）</translation>
    </message>
    <message>
        <source>비디오 범위(16~235)를 전체 범위로 늘립니다</source>
        <translation>ビデオレンジ(16〜235)をフルレンジに広げます</translation>
    </message>
    <message>
        <source>프리멀티플라이드 알파</source>
        <translation>プリマルチプライドアルファ</translation>
    </message>
    <message>
        <source>알파가 미리 곱해진 소스(알파 채널이 있는 MOV 등)일 때 켭니다</source>
        <translation>アルファが乗算済みのソース（アルファ付きMOVなど）で有効にします</translation>
    </message>
    <message>
        <source>Rec.601 → 709 변환</source>
        <translation>Rec.601 → 709 変換</translation>
    </message>
    <message>
        <source>BT.601로 디코딩된 소스를 BT.709 색으로 바꿉니다</source>
        <translation>BT.601でデコードされたソースをBT.709の色に変換します</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourCorrectionTab</name>
    <message>
        <source>색 보정 프리셋 (*.json)</source>
        <translation>色補正プリセット (*.json)</translation>
    </message>
    <message>
        <source>색 보정 전체 켜기/끄기</source>
        <translation>色補正全体のオン/オフ</translation>
    </message>
    <message>
        <source>표시: 컬러 휠</source>
        <translation>表示: カラーホイール</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>저장...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>리프트</source>
        <translation>リフト</translation>
    </message>
    <message>
        <source>감마</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>ゲイン</translation>
    </message>
    <message>
        <source>%1 초기화</source>
        <translation>%1をリセット</translation>
    </message>
    <message>
        <source>모든 색을 함께 (밝기)</source>
        <translation>全色まとめて（明るさ）</translation>
    </message>
    <message>
        <source>색조</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>기본 자동 보정</source>
        <translation>基本自動補正</translation>
    </message>
    <message>
        <source>리프트와 게인을 지금 그림에 맞춥니다 (감마는 그대로)</source>
        <translation>リフトとゲインを現在の映像に合わせます（ガンマはそのまま）</translation>
    </message>
    <message>
        <source>표시: 컬러 막대</source>
        <translation>表示: カラーバー</translation>
    </message>
    <message>
        <source>색 보정 프리셋 저장</source>
        <translation>色補正プリセットを保存</translation>
    </message>
    <message>
        <source>색 보정 프리셋 열기</source>
        <translation>色補正プリセットを開く</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourKeyTab</name>
    <message>
        <source>컬러 키</source>
        <translation>カラーキー</translation>
    </message>
    <message>
        <source>투명하게 만들 색</source>
        <translation>透明にする色</translation>
    </message>
    <message>
        <source>자동 컬러 키: 그림에서 색 고르기</source>
        <translation>自動カラーキー: 映像から色を選ぶ</translation>
    </message>
    <message>
        <source>색 직접 고르기</source>
        <translation>色を直接選ぶ</translation>
    </message>
    <message>
        <source>크로마 키 필터</source>
        <translation>クロマキーフィルター</translation>
    </message>
    <message>
        <source>초록·파랑 번짐을 지우고, 슬라이더를 올리면 그 색 부분이 더 투명해집니다</source>
        <translation>緑・青のにじみを消し、スライダーを上げるとその色の部分がより透明になります</translation>
    </message>
    <message>
        <source>크로마 키</source>
        <translation>クロマキー</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>青</translation>
    </message>
    <message>
        <source>허용 범위: 맨 왼쪽 = 정확히 같은 색만</source>
        <translation>許容範囲: 左端 = 完全に同じ色のみ</translation>
    </message>
    <message>
        <source>앤티 앨리어싱</source>
        <translation>アンチエイリアス</translation>
    </message>
    <message>
        <source>낮음</source>
        <translation>低</translation>
    </message>
    <message>
        <source>중간</source>
        <translation>中</translation>
    </message>
    <message>
        <source>높음</source>
        <translation>高</translation>
    </message>
    <message>
        <source>자동 크로마 키 프리셋</source>
        <translation>自動クロマキープリセット</translation>
    </message>
    <message>
        <source>그림 가장자리의 배경색으로 크로마 키를 맞춥니다 (프리셋 %1)</source>
        <translation>映像の端の背景色でクロマキーを合わせます（プリセット%1）</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>밝기로 배경을 뺍니다 (예: 검은 바탕의 흰 글자)</source>
        <translation>明るさで背景を抜きます（例: 黒地に白文字）</translation>
    </message>
    <message>
        <source>이 입력의 투명도로 쓸 흑백 키 입력 (검정 = 투명, 흰색 = 불투명)</source>
        <translation>この入力の透明度に使う白黒キー入力（黒 = 透明、白 = 不透明）</translation>
    </message>
    <message>
        <source>루마 키</source>
        <translation>ルマキー</translation>
    </message>
    <message>
        <source>키/필 입력</source>
        <translation>キー/フィル入力</translation>
    </message>
    <message>
        <source>키 색</source>
        <translation>キー色</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ControlSettingsPages</name>
    <message>
        <source>웹 탈리 조명</source>
        <translation>Webタリーランプ</translation>
    </message>
    <message>
        <source>Wi-Fi로 연결한 휴대 전화·태블릿의 브라우저에서 아래 주소를 열면 즉석 탈리 조명이 됩니다.</source>
        <translation>Wi-Fiで接続したスマートフォン・タブレットのブラウザーで下のアドレスを開くと、すぐにタリーランプになります。</translation>
    </message>
    <message>
        <source>이 USB 탈리 조명은 아직 지원하지 않습니다 (장치 통신 규격 자료 없음).</source>
        <translation>このUSBタリーランプにはまだ対応していません（通信仕様の資料がありません）。</translation>
    </message>
    <message>
        <source>Radio-Far 탈리 조명</source>
        <translation>Radio-Far タリーランプ</translation>
    </message>
    <message>
        <source>사용 (저장만 됨: 장치 통신 규격 자료 없음)</source>
        <translation>使用（保存のみ: 通信仕様の資料なし）</translation>
    </message>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino タリーランプ</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>タリー番号</translation>
    </message>
    <message>
        <source>미리보기 핀</source>
        <translation>プレビューピン</translation>
    </message>
    <message>
        <source>활성 핀</source>
        <translation>アクティブピン</translation>
    </message>
    <message>
        <source>미리보기·활성 핀 바꾸기</source>
        <translation>プレビュー・アクティブピンを入れ替え</translation>
    </message>
    <message>
        <source>기본값으로 재설정</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>레거시 모드로 재설정</source>
        <translation>レガシーモードに戻す</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(存在しない入力)</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르면 그 컨트롤을 쓰는 액티베이터 줄을 고릅니다</source>
        <translation>デバイスのコントロールを押すと、それを使うアクティベーターの行を選択します</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>장치 사용</source>
        <translation>デバイスを使用</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>액티베이터 내보내기</source>
        <translation>アクティベーターのエクスポート</translation>
    </message>
    <message>
        <source>액티베이터 가져오기</source>
        <translation>アクティベーターのインポート</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>押してください...</translation>
    </message>
    <message>
        <source>액티베이터 장치</source>
        <translation>アクティベーターデバイス</translation>
    </message>
    <message>
        <source>MIDI 장치</source>
        <translation>MIDI デバイス</translation>
    </message>
    <message>
        <source>게임 컨트롤러(XInput) 단축키 사용</source>
        <translation>ゲームコントローラー (XInput) のショートカットを使用</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>アクティベーター</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CopyFromDialog</name>
    <message>
        <source>다른 입력에서 입력 설정 복사</source>
        <translation>他の入力から入力設定をコピー</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>색 조정, 키, 색 보정</source>
        <translation>色調整、キー、色補正</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>コピー元</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DecodersSettingsPage</name>
    <message>
        <source>%1은 DirectShow 디코더를 쓰지 않습니다 (Windows·macOS 모두 FFmpeg). 값은 저장만 합니다.</source>
        <translation>%1 は DirectShow デコーダーを使いません (Windows・macOS とも FFmpeg)。値は保存のみです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;선호하는 디인터레이싱:&lt;/b&gt;</source>
        <translation>&lt;b&gt;優先するデインターレース:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>카메라:</source>
        <translation>カメラ:</translation>
    </message>
    <message>
        <source>비디오 재생:</source>
        <translation>ビデオ再生:</translation>
    </message>
    <message>
        <source>&lt;b&gt;FFMPEG:&lt;/b&gt;</source>
        <translation>&lt;b&gt;FFMPEG:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FFMPEG 디코더로 재생할 파일 형식 (예: *.mov, *.qt, *.mxf)</source>
        <translation>FFMPEG デコーダーで再生するファイル形式 (例: *.mov, *.qt, *.mxf)</translation>
    </message>
    <message>
        <source>%1은 모든 비디오·오디오 파일을 FFmpeg로 디코드합니다. 목록은 저장만 합니다.</source>
        <translation>%1 はすべてのビデオ・オーディオファイルを FFmpeg でデコードします。リストは保存のみです。</translation>
    </message>
    <message>
        <source>&lt;b&gt;DirectShow:&lt;/b&gt;</source>
        <translation>&lt;b&gt;DirectShow:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MPEG 2 비디오:</source>
        <translation>MPEG 2 ビデオ:</translation>
    </message>
    <message>
        <source>%1 디인터레이싱 사용</source>
        <translation>%1 のデインターレースを使用</translation>
    </message>
    <message>
        <source>MPEG 오디오:</source>
        <translation>MPEG オーディオ:</translation>
    </message>
    <message>
        <source>x264 비디오:</source>
        <translation>x264 ビデオ:</translation>
    </message>
    <message>
        <source>차단 필터 목록</source>
        <translation>ブロックするフィルターの一覧</translation>
    </message>
    <message>
        <source>필터:</source>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Blend = 두 필드 섞기(빠른 움직임에 잔상), Discard = 첫 필드만(잔상 없음, 세로 해상도 절반). 프로그레시브 마스터 형식에서만 적용 (이 값은 저장만 합니다)</source>
        <translation>Blend = 2つのフィールドを混ぜる(速い動きに残像)、Discard = 最初のフィールドのみ(残像なし、縦解像度半分)。プログレッシブのマスター形式でのみ適用(この値は保存のみ)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DiagnosticsDialog</name>
    <message>
        <source>진단</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>그래픽·오디오 경로에 끼어들어 렌더 시간 급증·깜빡임·프레임 드롭을 일으키는 것으로 알려진 프로그램을 찾습니다. 아무것도 바꾸지 않고 보고만 합니다.
그래픽 어댑터: %1</source>
        <translation>グラフィック・オーディオ経路に割り込み、レンダー時間の急増・ちらつき・フレームドロップを起こすことが知られているプログラムを探します。何も変更せず報告のみ行います。
グラフィックアダプター: %1</translation>
    </message>
    <message>
        <source>(알 수 없음)</source>
        <translation>(不明)</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>프로세스</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <source>조치</source>
        <translation>対処</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>検査</translation>
    </message>
    <message>
        <source>배터리 전원</source>
        <translation>バッテリー電源</translation>
    </message>
    <message>
        <source>전원 어댑터를 연결하세요 (배터리로는 GPU·CPU 성능이 제한됨)</source>
        <translation>電源アダプターを接続してください (バッテリーでは GPU・CPU の性能が制限されます)</translation>
    </message>
    <message>
        <source>문제가 될 프로그램을 찾지 못했습니다.</source>
        <translation>問題となるプログラムは見つかりませんでした。</translation>
    </message>
    <message>
        <source>%1개 항목을 찾았습니다.</source>
        <translation>%1 件の項目が見つかりました。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DisplayCaptureForm</name>
    <message>
        <source>창 캡처 방법</source>
        <translation>ウィンドウキャプチャ方式</translation>
    </message>
    <message>
        <source>VASK는 운영체제 캡처(X11 화면 잡기)를 씁니다. 다른 방법은 저장만 합니다.</source>
        <translation>VASK は OS のキャプチャ（X11 画面取得）を使用します。他の方式は設定が保存されるだけです。</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>다른 PC의 화면은 그 PC에 &apos;%1 da zar&apos;를 설치하면 &apos;NDI / OMT&apos;에 저절로 나타납니다. 설치 없이 브라우저 링크로 받으려면 &apos;%2&apos;를 쓰세요.</source>
        <translation>他の PC の画面は、その PC に「%1 da zar」をインストールすると「NDI / OMT」に自動的に表示されます。インストールせずにブラウザーのリンクで受け取るには「%2」を使ってください。</translation>
    </message>
    <message>
        <source>창 제목</source>
        <translation>ウィンドウタイトル</translation>
    </message>
    <message>
        <source>디스플레이 %1
%2x%3</source>
        <translation>ディスプレイ %1
%2x%3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::EffectsTab</name>
    <message>
        <source>가우시안 블러</source>
        <translation>ガウスぼかし</translation>
    </message>
    <message>
        <source>알파 마스크</source>
        <translation>アルファマスク</translation>
    </message>
    <message>
        <source>위에서 아래 순서로 처리합니다. 눈(체크) = 켜기/끄기, 두 번 누르면 이름 바꾸기</source>
        <translation>上から順に処理します。目（チェック）= オン/オフ、ダブルクリックで名前変更</translation>
    </message>
    <message>
        <source>효과 추가</source>
        <translation>エフェクトを追加</translation>
    </message>
    <message>
        <source>고른 효과 지우기</source>
        <translation>選んだエフェクトを削除</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>적용 영역</source>
        <translation>適用範囲</translation>
    </message>
    <message>
        <source>강도</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>블러는 다른 설정을 바꿀 때 잠깐 풀릴 수 있으니 얼굴 등 민감한 부분을 가리는 데 믿지 마세요.</source>
        <translation>ぼかしは他の設定変更時に一瞬外れることがあるため、顔など機密部分を隠す用途に頼らないでください。</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>LUT (*.cube *.png)</source>
        <translation>LUT (*.cube *.png)</translation>
    </message>
    <message>
        <source>PNG 마스크 (*.png)</source>
        <translation>PNGマスク (*.png)</translation>
    </message>
    <message>
        <source>파일 고르기</source>
        <translation>ファイルを選ぶ</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>エフェクト名</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ExternalSettingsPage</name>
    <message>
        <source>외부</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>외부 %1</source>
        <translation>外部 %1</translation>
    </message>
    <message>
        <source>가상 출력 장치 / 스트리밍</source>
        <translation>仮想出力デバイス / 配信</translation>
    </message>
    <message>
        <source>외부 렌더러</source>
        <translation>外部レンダラー</translation>
    </message>
    <message>
        <source>이 프로그램에서는 외부 렌더러(SDI/HDMI 카드)를 쓸 수 없습니다</source>
        <translation>このプログラムでは外部レンダラー (SDI/HDMI カード) を使用できません</translation>
    </message>
    <message>
        <source>스트리밍 설정 사용</source>
        <translation>配信設定を使用</translation>
    </message>
    <message>
        <source>디스플레이 설정 사용</source>
        <translation>ディスプレイ設定を使用</translation>
    </message>
    <message>
        <source>프레임 속도 :</source>
        <translation>フレームレート:</translation>
    </message>
    <message>
        <source>출력 크기 :</source>
        <translation>出力サイズ:</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ミリ秒</translation>
    </message>
    <message>
        <source>장치 :</source>
        <translation>デバイス:</translation>
    </message>
    <message>
        <source>포트 :</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>오디오 장치 :</source>
        <translation>オーディオデバイス:</translation>
    </message>
    <message>
        <source>오디오 채널 :</source>
        <translation>オーディオチャンネル:</translation>
    </message>
    <message>
        <source>알파 채널 :</source>
        <translation>アルファチャンネル:</translation>
    </message>
    <message>
        <source>오디오 지연 :</source>
        <translation>オーディオ遅延:</translation>
    </message>
    <message>
        <source>가상 출력 장치: 외부 %1 화면과 오디오 채널의 소리를 공유 메모리 &quot;%2&quot;로 내보냅니다(드라이버 설치 없음). 외부 렌더러(SDI/HDMI 카드)는 이 프로그램에서 지원하지 않으므로 장치 목록이 비어 있습니다.</source>
        <translation>仮想出力デバイス: 外部 %1 の映像とオーディオチャンネルの音声を共有メモリ &quot;%2&quot; に出力します (ドライバーのインストール不要)。外部レンダラー (SDI/HDMI カード) はこのプログラムでは対応していないため、デバイス一覧は空です。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FileAssociationBox</name>
    <message>
        <source>이 PC에서 .vask 파일을 VASK로 열기</source>
        <translation>このコンピューターで .vask ファイルを VASK で開く</translation>
    </message>
    <message>
        <source>이 사용자에게만 등록합니다. 설치하지 않은 이 복사본이 .vask 파일을 엽니다.</source>
        <translation>このユーザーにのみ登録します。インストールしていないこのコピーが .vask ファイルを開きます。</translation>
    </message>
    <message>
        <source>연결 해제</source>
        <translation>関連付けを解除</translation>
    </message>
    <message>
        <source>이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.</source>
        <translation>このコンピューターでは .vask ファイルはこの VASK (%1) で開きます。</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본이라 .vask 파일이 아직 VASK와 연결되어 있지 않습니다. 설치한 VASK는 설치 프로그램이 연결합니다.</source>
        <translation>インストールしていないコピーのため、.vask ファイルはまだ VASK に関連付けられていません。インストールした VASK はインストーラーが関連付けます。</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본입니다. 지금 .vask 파일은 다른 곳의 프로그램으로 열립니다: %1</source>
        <translation>インストールしていないコピーです。現在 .vask ファイルは別の場所のプログラムで開きます: %1</translation>
    </message>
    <message>
        <source>파일 관리자에서 .vask 파일을 다른 앱으로 항상 열도록 골라 두었습니다. 파일을 오른쪽 클릭 &gt; 다른 프로그램으로 열기에서 VASK를 고르세요.</source>
        <translation>ファイルマネージャーで .vask ファイルを常に別のアプリで開くよう設定されています。ファイルを右クリック &gt; 別のプログラムで開く から VASK を選んでください。</translation>
    </message>
    <message>
        <source>VASK 프리셋</source>
        <translation>VASK プリセット</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>ファイルの関連付け</translation>
    </message>
    <message>
        <source>.vask 파일을 연결하지 못했습니다: %1</source>
        <translation>.vask ファイルを関連付けできませんでした: %1</translation>
    </message>
    <message>
        <source>.vask 파일 연결을 해제하지 못했습니다: %1</source>
        <translation>.vask ファイルの関連付けを解除できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FooterBar</name>
    <message>
        <source>입력 추가</source>
        <translation>入力を追加</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>外部出力</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>マルチコーダー</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>통계</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>잠금: 닫기·녹화 같은 버튼 잠금/해제</source>
        <translation>ロック: 閉じる・録画などのボタンをロック/解除</translation>
    </message>
    <message>
        <source>녹화 중 %1 · %2 fps · 드롭 프레임 %3</source>
        <translation>録画中 %1 · %2 fps · ドロップフレーム %3</translation>
    </message>
    <message>
        <source>입력 추가 (▴ 입력 종류)</source>
        <translation>入力を追加 (▴ 入力の種類)</translation>
    </message>
    <message>
        <source>녹화 시작/중지</source>
        <translation>録画の開始/停止</translation>
    </message>
    <message>
        <source>녹화 설정, 녹화 정보</source>
        <translation>録画設定、録画情報</translation>
    </message>
    <message>
        <source>외부 출력 시작/중지</source>
        <translation>外部出力の開始/停止</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>外部出力の設定</translation>
    </message>
    <message>
        <source>송출 시작/중지</source>
        <translation>配信の開始/停止</translation>
    </message>
    <message>
        <source>송출 설정, 모든 송출 시작/정지</source>
        <translation>配信設定、すべての配信の開始/停止</translation>
    </message>
    <message>
        <source>LIVE %1곳</source>
        <translation>LIVE %1件</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>멀티코더 시작/중지</source>
        <translation>マルチコーダーの開始/停止</translation>
    </message>
    <message>
        <source>멀티코더 설정</source>
        <translation>マルチコーダー設定</translation>
    </message>
    <message>
        <source>재생목록</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>재생목록 시작/중지</source>
        <translation>プレイリストの開始/停止</translation>
    </message>
    <message>
        <source>재생목록 설정</source>
        <translation>プレイリスト設定</translation>
    </message>
    <message>
        <source>오버레이 채널 설정</source>
        <translation>オーバーレイチャンネル設定</translation>
    </message>
    <message>
        <source>도구 메뉴</source>
        <translation>ツールメニュー</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>스냅샷: 송출 화면을 이미지로 저장</source>
        <translation>スナップショット: 番組映像を画像として保存</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>出力</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FullscreenOutput</name>
    <message>
        <source>%1 전체 화면</source>
        <translation>%1 全画面</translation>
    </message>
    <message>
        <source>전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다.</source>
        <translation>全画面出力がこのモニターを覆っています。Esc キーかダブルクリックでオフにできます。</translation>
    </message>
    <message>
        <source> (주 모니터)</source>
        <translation> (メインモニター)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FunctionPickerDialog</name>
    <message>
        <source>기능 선택</source>
        <translation>機能の選択</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>%1 (미구현)</source>
        <translation>%1 (未実装)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicPicker</name>
    <message>
        <source>테마 색</source>
        <translation>テーマ色</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>メインの色...</translation>
    </message>
    <message>
        <source>바탕의 색: 그래픽의 어두운 면과 중간 톤이 이 색에서 나옵니다.</source>
        <translation>ベースの色: グラフィックの暗い部分と中間調はこの色から作られます。</translation>
    </message>
    <message>
        <source>보조 색...</source>
        <translation>サブの色...</translation>
    </message>
    <message>
        <source>강조색: 빛, 선, 두 번째 팀·출연자 쪽에 쓰입니다.</source>
        <translation>アクセント色: 光、線、2番目のチーム・出演者の側に使われます。</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>그래픽 %1개 모두</source>
        <translation>グラフィック %1 件すべて</translation>
    </message>
    <message>
        <source>%1: 그래픽 %2개</source>
        <translation>%1: グラフィック %2 件</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>サブの色</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>メインの色</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicTab</name>
    <message>
        <source>보조 색...</source>
        <translation>サブの色...</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>メインの色...</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>サブの色</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>メインの色</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>テーマ色</translation>
    </message>
    <message>
        <source>그래픽 고르기...</source>
        <translation>グラフィックを選択...</translation>
    </message>
    <message>
        <source>입력 추가 창의 색 &gt; 그래픽: 미리보기와 테마 색을 보고 고릅니다.</source>
        <translation>入力の追加ウィンドウの 色 &gt; グラフィック: プレビューとテーマ色を見ながら選びます。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ImageSequenceForm</name>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>시퀀스의 첫 이미지 (예: image0001.png)</source>
        <translation>シーケンスの最初の画像（例: image0001.png）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputPreviewWindow</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>クリックすると閉じます</translation>
    </message>
    <message>
        <source>입력 미리보기: %1 %2</source>
        <translation>入力プレビュー: %1 %2</translation>
    </message>
    <message>
        <source>입력 미리보기</source>
        <translation>入力プレビュー</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSelectDialog</name>
    <message>
        <source>입력 선택</source>
        <translation>入力の選択</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>비디오 알파 채널 포함</source>
        <translation>ビデオのアルファチャンネルを含む</translation>
    </message>
    <message>
        <source>인터레이스 비디오</source>
        <translation>インターレースビデオ</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>選択した項目をリストから削除します。選択がない場合はリスト全体をクリアします。</translation>
    </message>
    <message>
        <source>%1 파일 열기</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>カラーバー</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>VASK가 그리는 방송용 배경: 아래에서 그림과 테마 색을 고릅니다.</source>
        <translation>VASK が描画する放送用の背景: 下でデザインとテーマカラーを選びます。</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>색</source>
        <translation>色</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>목록</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>이미지 시퀀스 / 스팅어</source>
        <translation>画像シーケンス / スティンガー</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Web ブラウザー</translation>
    </message>
    <message>
        <source>스트림 / SRT</source>
        <translation>ストリーム / SRT</translation>
    </message>
    <message>
        <source>파워포인트</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>%1 영상 통화</source>
        <translation>%1 ビデオ通話</translation>
    </message>
    <message>
        <source>%1 모바일 카메라</source>
        <translation>%1 モバイルカメラ</translation>
    </message>
    <message>
        <source>오디오 파일</source>
        <translation>オーディオファイル</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>オーディオデバイス</translation>
    </message>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>インスタントリプレイ</translation>
    </message>
    <message>
        <source>비디오 지연</source>
        <translation>ビデオディレイ</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>댓글</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>뉴스 바</source>
        <translation>ニュースバー</translation>
    </message>
    <message>
        <source>가상 세트</source>
        <translation>バーチャルセット</translation>
    </message>
    <message>
        <source>디스플레이 캡처</source>
        <translation>ディスプレイキャプチャ</translation>
    </message>
    <message>
        <source>YouTube 목록</source>
        <translation>YouTube リスト</translation>
    </message>
    <message>
        <source>%1 PC 캡처</source>
        <translation>%1 PC キャプチャ</translation>
    </message>
    <message>
        <source>%1 모바일 캡처</source>
        <translation>%1 モバイルキャプチャ</translation>
    </message>
    <message>
        <source>단일 비디오</source>
        <translation>単一のビデオ</translation>
    </message>
    <message>
        <source>단일 이미지</source>
        <translation>単一の画像</translation>
    </message>
    <message>
        <source>폴더 (사진)</source>
        <translation>フォルダー（写真）</translation>
    </message>
    <message>
        <source>시퀀스 / 스팅어</source>
        <translation>シーケンス / スティンガー</translation>
    </message>
    <message>
        <source>단일 동영상</source>
        <translation>単一の動画</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>ビデオ (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>オーディオ (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>열 비디오 파일을 고르세요.</source>
        <translation>開くビデオファイルを選んでください。</translation>
    </message>
    <message>
        <source>JPEG·PNG·BMP 같은 이미지 한 장을 입력으로 씁니다.</source>
        <translation>JPEG・PNG・BMP などの画像 1 枚を入力として使います。</translation>
    </message>
    <message>
        <source>MP3·WAV 같은 오디오 파일을 고르세요.</source>
        <translation>MP3・WAV などのオーディオファイルを選んでください。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSettingsDialog</name>
    <message>
        <source>카테고리 없음</source>
        <translation>カテゴリなし</translation>
    </message>
    <message>
        <source>디인터레이스 혼합</source>
        <translation>デインターレース（ブレンド）</translation>
    </message>
    <message>
        <source>선명하게</source>
        <translation>シャープ</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>레이어 하나로 합치기</source>
        <translation>レイヤーを 1 つに統合</translation>
    </message>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>オーディオ自動ミックス</translation>
    </message>
    <message>
        <source>전환할 때 자동 재생</source>
        <translation>トランジション時に自動再生</translation>
    </message>
    <message>
        <source>전환할 때 처음부터 재생</source>
        <translation>トランジション時に最初から再生</translation>
    </message>
    <message>
        <source>전환 뒤 자동 일시정지</source>
        <translation>トランジション後に自動で一時停止</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>창을 닫을 때 적용됩니다</source>
        <translation>ウィンドウを閉じると適用されます</translation>
    </message>
    <message>
        <source>마우스 클릭 동작</source>
        <translation>マウスクリック時の動作</translation>
    </message>
    <message>
        <source>GO 동작</source>
        <translation>GO 動作</translation>
    </message>
    <message>
        <source>화면 비율</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Normal = 4:3, Widescreen·Anamorphic = 16:9로 보여 줍니다. Source = 원본 비율</source>
        <translation>Normal = 4:3、Widescreen・Anamorphic = 16:9 で表示します。Source = 元の比率</translation>
    </message>
    <message>
        <source>원본 화면 비율</source>
        <translation>元のアスペクト比</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>디인터레이싱</source>
        <translation>デインターレース</translation>
    </message>
    <message>
        <source>오디오 설정</source>
        <translation>オーディオ設定</translation>
    </message>
    <message>
        <source>입력 오디오 설정 창(게인·EQ·압축기·버스)</source>
        <translation>入力オーディオ設定ウィンドウ（ゲイン・EQ・コンプレッサー・バス）</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>仮想入力を作成</translation>
    </message>
    <message>
        <source>이 입력의 소스와 설정(레이어·색·위치)을 그대로 가진 새 입력을 만듭니다</source>
        <translation>この入力のソースと設定（レイヤー・色・位置）をそのまま引き継いだ新しい入力を作成します</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>컬러 조정</source>
        <translation>カラー調整</translation>
    </message>
    <message>
        <source>컬러 키</source>
        <translation>カラーキー</translation>
    </message>
    <message>
        <source>색상 보정</source>
        <translation>カラーコレクション</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>タリーライト</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>AI 카메라</source>
        <translation>AI カメラ</translation>
    </message>
    <message>
        <source>출처·가림</source>
        <translation>出典・マスク</translation>
    </message>
    <message>
        <source>다른 입력에서 복사...</source>
        <translation>他の入力からコピー...</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>설정을 유지한 채 소스 바꾸기</source>
        <translation>設定を保持したままソースを変更</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>Input Settings page (a noun): the QR code, the join code and the link</comment>
        <translation>接続</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>뉴스 바의 헤드라인·티커·상단 띠는 뉴스 바 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>ニュースバーのヘッドライン・ティッカー・上部の帯はニュースバー編集ウィンドウで編集します。このウィンドウの他のタブはすべての入力に共通の設定です。</translation>
    </message>
    <message>
        <source>인용의 글·형광·뽑아낸 상자·언론사·게시자·배경·크기는 인용 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>引用のテキスト・ハイライト・抜き出しボックス・報道機関・投稿者・背景・サイズは引用編集ウィンドウで編集します。このウィンドウの他のタブはすべての入力に共通の設定です。</translation>
    </message>
    <message>
        <source>내용 편집...</source>
        <translation>内容を編集...</translation>
    </message>
    <message>
        <source>GO 동작 단축키 지정</source>
        <translation>GO 動作のショートカットを指定</translation>
    </message>
    <message>
        <source>저장되지만 이 버전에서는 그림에 반영되지 않습니다.</source>
        <translation>保存されますが、このバージョンでは映像に反映されません。</translation>
    </message>
    <message>
        <source>내용 편집</source>
        <translation>内容を編集</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputTile</name>
    <message>
        <source>입력 닫기</source>
        <translation>入力を閉じる</translation>
    </message>
    <message>
        <source>%1 입력을 닫을까요?</source>
        <translation>入力 %1 を閉じますか？</translation>
    </message>
    <message>
        <source>PGM: 송출 중</source>
        <translation>PGM: オンエア中</translation>
    </message>
    <message>
        <source>PVW: 미리보기에 있음</source>
        <translation>PVW: プレビュー中</translation>
    </message>
    <message>
        <source>카테고리: %1</source>
        <translation>カテゴリ: %1</translation>
    </message>
    <message>
        <source>클릭 = %1, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기</source>
        <translation>クリック = %1、ダブルクリック = 入力設定、他の入力の上へドラッグ = 順序の移動、タイトルを右クリック = 折りたたみ</translation>
    </message>
    <message>
        <source>입력 닫기 (실행 취소 가능)</source>
        <translation>入力を閉じる（元に戻せます）</translation>
    </message>
    <message>
        <source>오버레이 %1: 클릭 = 켜기/끄기, 오른쪽 클릭 = Preview에서 먼저 확인</source>
        <translation>オーバーレイ %1: クリック = オン/オフ、右クリック = 先にプレビューで確認</translation>
    </message>
    <message>
        <source>M (마스터)로 보내기: 클릭 = 켜기/끄기</source>
        <translation>M（マスター）へ送る: クリック = オン/オフ</translation>
    </message>
    <message>
        <source>버스 %1로 보내기: 클릭 = 켜기/끄기</source>
        <translation>バス %1 へ送る: クリック = オン/オフ</translation>
    </message>
    <message>
        <source>버스 %1: 쓰지 않는 버스 (설정 &gt; 오디오 출력에서 켜면 보낼 수 있음)</source>
        <translation>バス %1: 未使用のバス（設定 &gt; オーディオ出力 で有効にすると送れます）</translation>
    </message>
    <message>
        <source>GO: %1</source>
        <translation>GO: %1</translation>
    </message>
    <message>
        <source>컷: 이 입력을 즉시 송출</source>
        <translation>カット: この入力をすぐにプログラムへ送出</translation>
    </message>
    <message>
        <source>반복 재생 켜기/끄기</source>
        <translation>ループ再生のオン/オフ</translation>
    </message>
    <message>
        <source>재생/일시정지</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기</source>
        <translation>この入力のオーディオをオン/オフ</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기 (오디오가 없는 입력)</source>
        <translation>この入力のオーディオをオン/オフ（オーディオのない入力）</translation>
    </message>
    <message>
        <source>큰 미리보기 창 열기/닫기</source>
        <translation>大きなプレビューウィンドウを開く/閉じる</translation>
    </message>
    <message>
        <source>내용 편집 (입력 설정은 편집 창의 [입력 설정...])</source>
        <translation>内容を編集（入力設定は編集ウィンドウの [入力設定...]）</translation>
    </message>
    <message>
        <source>입력 설정 (카테고리: %1)</source>
        <translation>入力設定（カテゴリ: %1）</translation>
    </message>
    <message>
        <source>입력 설정</source>
        <translation>入力設定</translation>
    </message>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>재생 속도</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>仮想入力を作成</translation>
    </message>
    <message>
        <source>믹스 제어...</source>
        <translation>ミックスコントロール...</translation>
    </message>
    <message>
        <source>스냅샷 만들기</source>
        <translation>スナップショットを撮る</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayersTab</name>
    <message>
        <source>템플릿: 누르면 레이어 10개 모두의 배치가 바뀝니다. 템플릿에 없는 레이어는 전체 화면으로 돌아가고, 자르기·회전·테두리·숨김은 풀립니다 (입력은 그대로)</source>
        <translation>テンプレート: クリックするとレイヤー 10 個すべての配置が変わります。テンプレートにないレイヤーは全画面に戻り、クロップ・回転・枠線・非表示は解除されます (入力はそのまま)</translation>
    </message>
    <message>
        <source>끌어서 다른 번호에 놓으면 레이어 순서가 바뀝니다</source>
        <translation>別の番号にドラッグするとレイヤーの順番が変わります</translation>
    </message>
    <message>
        <source>레이어 보이기 / 숨기기 (설정은 유지)</source>
        <translation>レイヤーの表示 / 非表示 (設定は保持)</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>위치 탭에서 이 레이어의 위치·자르기·테두리 편집</source>
        <translation>位置タブでこのレイヤーの位置・クロップ・枠線を編集</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일에서 불러옵니다</source>
        <translation>レイヤー 10 個の位置・枠線・クロップをファイルから読み込みます</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일로 저장합니다</source>
        <translation>レイヤー 10 個の位置・枠線・クロップをファイルに保存します</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>지금 배치를 템플릿 목록에 추가합니다</source>
        <translation>現在の配置をテンプレート一覧に追加します</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>고른 사용자 템플릿을 지웁니다 (기본 템플릿은 지울 수 없음)</source>
        <translation>選んだユーザーテンプレートを削除します (標準テンプレートは削除できません)</translation>
    </message>
    <message>
        <source>폭</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>레이어를 고르세요</source>
        <translation>レイヤーを選んでください</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>템플릿 추가</source>
        <translation>テンプレートを追加</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>내 템플릿</source>
        <translation>マイテンプレート</translation>
    </message>
    <message>
        <source>레이어 위치 내보내기</source>
        <translation>レイヤー位置のエクスポート</translation>
    </message>
    <message>
        <source>레이어 위치 (*.json)</source>
        <translation>レイヤー位置 (*.json)</translation>
    </message>
    <message>
        <source>레이어 위치 가져오기</source>
        <translation>レイヤー位置のインポート</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutEditor</name>
    <message>
        <source>위에서 프리셋을 고르면 이 입력의 레이어가 뉴스 화면 구성이 됩니다.</source>
        <translation>上でプリセットを選ぶと、この入力のレイヤーがニュース画面構成になります。</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>입력 (상자에 끌어 놓기)</source>
        <translation>入力 (ボックスにドラッグ)</translation>
    </message>
    <message>
        <source>상자를 누르면 오른쪽에서 고칩니다. 입력 목록이나 입력 타일을 상자에 끌어 놓으면 그 상자에 들어갑니다.</source>
        <translation>ボックスをクリックすると右側で編集できます。入力リストや入力タイルをボックスにドラッグすると、そのボックスに入ります。</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>이 상자의 이름표</source>
        <translation>このボックスのネームテロップ</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>초점</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>画面構成</translation>
    </message>
    <message>
        <source>상자를 고르세요</source>
        <translation>ボックスを選んでください</translation>
    </message>
    <message>
        <source>자료</source>
        <translation>資料</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>リモート</translation>
    </message>
    <message>
        <source>사람</source>
        <comment>layout box role</comment>
        <translation>人物</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>ボックス %1 · %2</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>입력의 출연자 (기본)</source>
        <translation>入力の出演者 (既定)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutLayersPanel</name>
    <message>
        <source>눌러서 뉴스 화면 구성 옵션을 접거나 펼칩니다</source>
        <translation>クリックしてニュース画面構成のオプションを折りたたむ／展開します</translation>
    </message>
    <message>
        <source>상자·인물 편집...</source>
        <translation>ボックス・人物を編集...</translation>
    </message>
    <message>
        <source>상자에 입력을 끌어 놓고, 상자마다 인물·이름표·초점을 고르는 화면 구성 편집 창</source>
        <translation>ボックスに入力をドラッグし、ボックスごとに人物・ネームテロップ・フォーカスを選ぶ画面構成の編集ウィンドウ</translation>
    </message>
    <message>
        <source>해제</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>뉴스 화면 구성을 끕니다. 레이어의 입력과 위치는 그대로 남습니다.</source>
        <translation>ニュース画面構成をオフにします。レイヤーの入力と位置はそのまま残ります。</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 옵션 · %1</source>
        <translation>ニュース画面構成オプション · %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutOptions</name>
    <message>
        <source>그래픽</source>
        <translation>グラフィック</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>ぼかし (資料画面)</translation>
    </message>
    <message>
        <source>스튜디오 (입력)</source>
        <translation>スタジオ (入力)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>単色 (隙間の色)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>자동 (여럿 계속, 한 명 8초)</source>
        <translation>自動 (複数は常時、1 人は 8 秒)</translation>
    </message>
    <message>
        <source>계속</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>8초만</source>
        <translation>8 秒だけ</translation>
    </message>
    <message>
        <source>MCU (기본)</source>
        <translation>MCU (既定)</translation>
    </message>
    <message>
        <source>MS (넓게)</source>
        <translation>MS (広め)</translation>
    </message>
    <message>
        <source>CU (가깝게)</source>
        <translation>CU (寄り)</translation>
    </message>
    <message>
        <source>색 고르기...</source>
        <translation>色を選ぶ...</translation>
    </message>
    <message>
        <source>테마 색으로</source>
        <translation>テーマの色にする</translation>
    </message>
    <message>
        <source>상자 모양은 위 템플릿 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>ボックスの形は上のテンプレート一覧のグループ (全面 · カード型 · 上下余白 · 標準 / 高め) で選びます</translation>
    </message>
    <message>
        <source>상자 모양은 프리셋 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>ボックスの形はプリセット一覧のグループ (全面 · カード型 · 上下余白 · 標準 / 高め) で選びます</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>위아래 여백은 상자 두 개면 2 px, 셋·넷이면 4 px로 정해져 있습니다</source>
        <translation>上下余白ではボックス 2 つなら 2 px、3・4 つなら 4 px に決まっています</translation>
    </message>
    <message>
        <source>이름표 보이기</source>
        <translation>ネームテロップを表示</translation>
    </message>
    <message>
        <source>틈에 구분선</source>
        <translation>隙間に区切り線</translation>
    </message>
    <message>
        <source>미리보기에 인물 크기 안내선</source>
        <translation>プレビューに人物サイズのガイド</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>스튜디오 입력</source>
        <translation>スタジオ入力</translation>
    </message>
    <message>
        <source>상자 모양</source>
        <translation>ボックスの形</translation>
    </message>
    <message>
        <source>틈</source>
        <translation>隙間</translation>
    </message>
    <message>
        <source>이름표 규칙</source>
        <translation>ネームテロップの規則</translation>
    </message>
    <message>
        <source>인물 크기</source>
        <translation>人物の大きさ</translation>
    </message>
    <message>
        <source>전환 시간</source>
        <translation>切り替え時間</translation>
    </message>
    <message>
        <source>화면 구성 배경 색</source>
        <translation>画面構成の背景色</translation>
    </message>
    <message>
        <source>색</source>
        <translation>色</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>テーマの色</translation>
    </message>
    <message>
        <source>그래픽 · 단색 배경의 색: %1</source>
        <translation>グラフィック・単色背景の色: %1</translation>
    </message>
    <message>
        <source>색은 그래픽 · 단색 배경에만 있습니다</source>
        <translation>色はグラフィック・単色背景にだけあります</translation>
    </message>
    <message>
        <source>%1 px (고정)</source>
        <translation>%1 px (固定)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutWindow</name>
    <message>
        <source>화면 구성 - %1</source>
        <translation>画面構成 - %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LevelMeterPair</name>
    <message>
        <source>프리</source>
        <translation>プリ</translation>
    </message>
    <message>
        <source>포스트</source>
        <translation>ポスト</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ListForm</name>
    <message>
        <source>목록에는 비디오·오디오·재생목록(M3U) 파일을 넣을 수 있습니다.</source>
        <translation>リストにはビデオ・オーディオ・プレイリスト（M3U）ファイルを追加できます。</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>선택한 비디오는 인터레이스</source>
        <translation>選択したビデオはインターレース</translation>
    </message>
    <message>
        <source>섞기</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>목록에 추가</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <source>미디어 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;모든 파일 (*)</source>
        <translation>メディア (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MainWindow</name>
    <message>
        <source>프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다.</source>
        <translation>プリセットを開きました。見つからなかったファイルの入力はオフラインです。</translation>
    </message>
    <message>
        <source>프리셋을 열었습니다: %1</source>
        <translation>プリセットを開きました: %1</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>録画 %1</translation>
    </message>
    <message>
        <source>입력을 추가하지 못했습니다: %1</source>
        <translation>入力を追加できませんでした: %1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>단색...</source>
        <translation>単色...</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>カラーバー</translation>
    </message>
    <message>
        <source>빈 입력</source>
        <translation>空の入力</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>オーディオ (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>ビデオ (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>오디오 입력 추가</source>
        <translation>オーディオ入力を追加</translation>
    </message>
    <message>
        <source>비디오 입력 추가</source>
        <translation>ビデオ入力を追加</translation>
    </message>
    <message>
        <source>이미지 입력 추가</source>
        <translation>画像入力を追加</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>단색 입력 추가</source>
        <translation>単色入力を追加</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>トリガーマネージャー</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>스냅샷을 저장하지 못했습니다: %1</source>
        <translation>スナップショットを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다</source>
        <translation>スナップショットを「ドキュメント/VASK/Snapshots」フォルダーに保存しました</translation>
    </message>
    <message>
        <source>잠금 상태에서는 닫을 수 없습니다</source>
        <translation>ロック中は閉じられません</translation>
    </message>
    <message>
        <source>끌어서 오디오 믹서 폭 조절</source>
        <translation>ドラッグしてオーディオミキサーの幅を調整</translation>
    </message>
    <message>
        <source>잠금 해제</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금</source>
        <translation>ロック: 閉じる・入力を閉じる・プリセットを開く/前回のプリセット・録画停止をロック</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다</source>
        <translation>ロック: 閉じる・入力を閉じる・プリセットを開く・録画停止を禁止します</translation>
    </message>
    <message>
        <source>잠금을 풀었습니다</source>
        <translation>ロックを解除しました</translation>
    </message>
    <message>
        <source>외부 출력을 시작하지 못했습니다: %1</source>
        <translation>外部出力を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>SRT 출력 %1을 시작하지 못했습니다: %2</source>
        <translation>SRT 出力 %1 を開始できませんでした: %2</translation>
    </message>
    <message>
        <source>잠금 상태에서는 녹화를 멈출 수 없습니다</source>
        <translation>ロック中は録画を停止できません</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>녹화를 중지할까요?</source>
        <translation>録画を停止しますか？</translation>
    </message>
    <message>
        <source>예</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>녹화 설정...</source>
        <translation>録画設定...</translation>
    </message>
    <message>
        <source>녹화 정보...</source>
        <translation>録画情報...</translation>
    </message>
    <message>
        <source>녹화 중에는 녹화 설정을 바꿀 수 없습니다</source>
        <translation>録画中は録画設定を変更できません</translation>
    </message>
    <message>
        <source>녹화 중에는 새 프리셋을 만들 수 없습니다</source>
        <translation>録画中は新しいプリセットを作成できません</translation>
    </message>
    <message>
        <source>잠금 상태에서는 프리셋을 열 수 없습니다</source>
        <translation>ロック中はプリセットを開けません</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>プリセットを開く</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask *.kelm);;모든 파일 (*)</source>
        <translation>VASK プリセット (*.vask *.kelm);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>잠금 상태에서는 마지막 프리셋을 열 수 없습니다</source>
        <translation>ロック中は前回のプリセットを開けません</translation>
    </message>
    <message>
        <source>자동 저장된 마지막 프리셋이 아직 없습니다</source>
        <translation>自動保存された前回のプリセットはまだありません</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋을 열었습니다</source>
        <translation>最後に自動保存されたプリセットを開きました</translation>
    </message>
    <message>
        <source>프리셋을 저장했습니다: %1</source>
        <translation>プリセットを保存しました: %1</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask)</source>
        <translation>VASK プリセット (*.vask)</translation>
    </message>
    <message>
        <source>(최근 프리셋 없음)</source>
        <translation>（最近使ったプリセットはありません）</translation>
    </message>
    <message>
        <source>마지막 프리셋 자동 저장 실패: %1</source>
        <translation>前回のプリセットの自動保存に失敗しました: %1</translation>
    </message>
    <message>
        <source>사용 중: %1</source>
        <translation>使用中: %1</translation>
    </message>
    <message>
        <source>설정을 저장하지 못했습니다: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다</source>
        <translation>一部の設定（出力フォーマット・HTTP ポート）は再起動後に適用されます</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>언어는 다음에 시작할 때 바뀝니다</source>
        <translation>言語は次回の起動時に切り替わります</translation>
    </message>
    <message>
        <source>방송 중이라 프리셋을 열지 않았습니다: %1</source>
        <translation>放送中のため、プリセットを開きませんでした: %1</translation>
    </message>
    <message>
        <source>프리셋 %1개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: %2</source>
        <translation>%1 個のプリセットを一度に開こうとしたため、最後のファイルだけを開きました: %2</translation>
    </message>
    <message>
        <source>%1 실패: %2</source>
        <translation>%1 に失敗しました: %2</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>入力を検索</translation>
    </message>
    <message>
        <source>제목에 포함된 글자:</source>
        <translation>タイトルに含まれる文字:</translation>
    </message>
    <message>
        <source>파형/벡터스코프 모니터</source>
        <translation>波形/ベクトルスコープモニター</translation>
    </message>
    <message>
        <source>입력 %1개를 추가했습니다</source>
        <translation>%1 個の入力を追加しました</translation>
    </message>
    <message>
        <source> (지원하지 않는 파일 %1개는 건너뜀)</source>
        <translation> （サポートされていないファイル %1 個はスキップ）</translation>
    </message>
    <message>
        <source> — 실패: %1</source>
        <translation> — 失敗: %1</translation>
    </message>
    <message>
        <source>언어는 VASK를 다시 시작하면 바뀝니다. 지금 다시 시작할까요?</source>
        <translation>言語は VASK を再起動すると切り替わります。今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>もっと見る...</translation>
    </message>
    <message>
        <source>MP3 녹음 중 %1 · %2 kb/s</source>
        <translation>MP3 録音中 %1 · %2 kb/s</translation>
    </message>
    <message>
        <source>녹화 %1 · MP3</source>
        <translation>録画 %1 · MP3</translation>
    </message>
    <message>
        <source>스냅샷 파일을 쓰지 못했습니다: %1</source>
        <translation>スナップショットのファイルを書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialBar</name>
    <message>
        <source>이전 자료 (LayoutMaterialPrev)</source>
        <translation>前の素材 (LayoutMaterialPrev)</translation>
    </message>
    <message>
        <source>다음 자료 (LayoutMaterialNext)</source>
        <translation>次の素材 (LayoutMaterialNext)</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>素材リスト...</translation>
    </message>
    <message>
        <source>상자의 자료 목록 창: 순서 바꾸기, 파일·입력 추가, 빼기</source>
        <translation>ボックスの素材リスト画面: 並べ替え、ファイル・入力の追加、削除</translation>
    </message>
    <message>
        <source>자료 목록을 넘길 상자: %1</source>
        <translation>素材リストを送るボックス: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialListWindow</name>
    <message>
        <source>자료 목록 - %1</source>
        <translation>素材リスト - %1</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ 前へ</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>次へ ▶</translation>
    </message>
    <message>
        <source>끌어서 순서를 바꿉니다. 탐색기의 이미지·영상이나 입력 타일을 놓으면 끝에 더해집니다. 두 번 누르면 상자에 보입니다.</source>
        <translation>ドラッグで並べ替えます。ファイルマネージャーの画像・動画や入力タイルをドロップすると末尾に追加されます。ダブルクリックでボックスに表示します。</translation>
    </message>
    <message>
        <source>파일 추가...</source>
        <translation>ファイルを追加...</translation>
    </message>
    <message>
        <source>입력 추가</source>
        <translation>入力を追加</translation>
    </message>
    <message>
        <source>빼기</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>바뀌는 시간</source>
        <translation>切り替え時間</translation>
    </message>
    <message>
        <source>PGM 화면에 놓으면 물어보고 넣기 (끄면 PGM에는 놓을 수 없음, 기본)</source>
        <translation>PGM 画面にドロップしたら確認して入れる (オフ: PGM にはドロップ不可、既定)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>자료 파일 추가</source>
        <translation>素材ファイルを追加</translation>
    </message>
    <message>
        <source>이미지·영상 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</source>
        <translation>画像・動画 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MissingFilesDialog</name>
    <message>
        <source>없는 파일</source>
        <translation>見つからないファイル</translation>
    </message>
    <message>
        <source>프리셋의 일부 입력 파일을 찾을 수 없습니다. 파일을 찾아 지정하거나, 그대로 열면 해당 입력은 오프라인 입력으로 추가됩니다.</source>
        <translation>プリセットの一部の入力ファイルが見つかりません。ファイルを探して指定してください。そのまま開くと、その入力はオフライン入力として追加されます。</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>파일 찾기...</source>
        <translation>ファイルを探す...</translation>
    </message>
    <message>
        <source>폴더에서 모두 찾기...</source>
        <translation>フォルダーからすべて探す...</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 찾기</source>
        <translation>%1 を探す</translation>
    </message>
    <message>
        <source>%1;;모든 파일 (*)</source>
        <translation>%1;;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>파일이 있는 폴더</source>
        <translation>ファイルのあるフォルダー</translation>
    </message>
    <message>
        <source>이 폴더에서 같은 이름의 파일을 찾지 못했습니다.</source>
        <translation>このフォルダーに同じ名前のファイルは見つかりませんでした。</translation>
    </message>
    <message>
        <source>찾음</source>
        <translation>見つかりました</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixControlsDialog</name>
    <message>
        <source>컷</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <source>고른 효과와 시간으로 Preview와 Output을 맞바꿉니다</source>
        <translation>選んだエフェクトと時間でプレビューと出力を入れ替えます</translation>
    </message>
    <message>
        <source>믹스는 자동 재생·오디오 자동 믹스·T-바를 쓰지 않습니다.</source>
        <translation>ミックスでは自動再生・オーディオ自動ミックス・T バーは使用されません。</translation>
    </message>
    <message>
        <source>믹스 제어 - %1</source>
        <translation>ミックスコントロール - %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixerWindow</name>
    <message>
        <source>오디오 믹서</source>
        <translation>オーディオミキサー</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MonitorView</name>
    <message>
        <source>인용 배경이 꽉 차 있어 아래 화면을 가립니다. 영상 위에 얹으려면 인용 편집에서 배경을 &apos;투명&apos;으로 바꾸세요.</source>
        <translation>引用の背景が画面全体を覆っているため、下の映像が隠れます。映像の上に重ねるには、引用の編集で背景を「透明」に変更してください。</translation>
    </message>
    <message>
        <source>%1은(는) 화면을 꽉 채워 아래 화면을 가립니다. 영상 위에 얹으려면 배경이 투명한 그림을 쓰세요.</source>
        <translation>%1 は画面全体を覆うため、下の映像が隠れます。映像の上に重ねるには、背景が透明な画像を使ってください。</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기 (%2)</source>
        <translation>オーバーレイ %1 をオフ（%2）</translation>
    </message>
    <message>
        <source>이 화면의 오버레이 모두 끄기</source>
        <translation>この画面のオーバーレイをすべてオフ</translation>
    </message>
    <message>
        <source>누르면: 그래픽과 함께 쓰기로 바꾸기</source>
        <translation>クリック: 「グラフィックと併用」に切り替え</translation>
    </message>
    <message>
        <source>송출 중인 오버레이:</source>
        <translation>オンエア中のオーバーレイ:</translation>
    </message>
    <message>
        <source>미리보기에 올린 오버레이:</source>
        <translation>プレビューに載せたオーバーレイ:</translation>
    </message>
    <message>
        <source>오버레이 %1: %2</source>
        <translation>オーバーレイ %1: %2</translation>
    </message>
    <message>
        <source>(YouTube 플레이어 앞이라 나가지 않음)</source>
        <translation>（YouTube プレーヤーの前面のため出力されません）</translation>
    </message>
    <message>
        <source>(화면 전체를 덮음)</source>
        <translation>（画面全体を覆っています）</translation>
    </message>
    <message>
        <source>누르면: 하나씩 또는 모두 끄기</source>
        <translation>クリック: 1 つずつ、またはすべてオフ</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기</source>
        <translation>オーバーレイ %1 をオフ</translation>
    </message>
    <message>
        <source>불투명한 화면 전체 크기의 입력이 오버레이에 있으면 그 아래(컷·미리보기로 고른 입력)는 보이지 않습니다.</source>
        <translation>不透明な全画面サイズの入力がオーバーレイにあると、その下（カットやプレビューで選んだ入力）は見えません。</translation>
    </message>
    <message>
        <source>페이드 투 블랙 (FTB) — 송출 화면이 검은색입니다</source>
        <translation>フェード・トゥ・ブラック（FTB）— プログラム映像が黒になっています</translation>
    </message>
    <message>
        <source>오버레이 %1 (%2)이(가) 화면 전체를 덮고 있습니다 — 아래 화면이 보이지 않습니다</source>
        <translation>オーバーレイ %1（%2）が画面全体を覆っています — 下の映像は見えません</translation>
    </message>
    <message>
        <source>송출 중인 %1의 수정본이 미리보기 전체를 덮고 있습니다 — 적용하거나 되돌리면 아래 화면이 보입니다</source>
        <translation>オンエア中の %1 の編集版がプレビュー全体を覆っています — 適用するか元に戻すと下の映像が見えます</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>すべてオフ</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiCorderDialog</name>
    <message>
        <source>멀티코더</source>
        <translation>マルチコーダー</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>高画質AVI</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>ビットレート (Mbps)</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>ハードウェアエンコーダーを使用</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>オーディオビットレート (kbps)</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Motion JPEG 4:2:2 + PCM 오디오 AVI로 녹화합니다.</source>
        <translation>Motion JPEG 4:2:2 + PCMオーディオのAVIで録画します。</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>비디오 품질 (Mbps / ProRes 단계)</source>
        <translation>映像品質 (Mbps / ProRes段階)</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>입력: 소스마다 그 입력 자체의 소리(페이더·음소거 앞). 출력 1~4 행은 출력 설정의 오디오 채널을 씁니다.</source>
        <translation>入力: ソースごとにその入力自体の音声(フェーダー・ミュート前)。出力1〜4の行は出力設定のオーディオチャンネルを使います。</translation>
    </message>
    <message>
        <source>새 파일 분할 간격 (분)</source>
        <translation>新規ファイル分割間隔 (分)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>멀티코더는 소스마다 한 파일로 녹화합니다</source>
        <translation>マルチコーダーはソースごとに1つのファイルに録画します</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>WAVファイル録音</translation>
    </message>
    <message>
        <source>NDI를 원래 MOV 형식으로 녹화</source>
        <translation>NDIを元のMOV形式で録画</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>ドロップフレーム</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>지원되지 않는 입력 표시</source>
        <translation>非対応の入力を表示</translation>
    </message>
    <message>
        <source>녹화 폴더 변경</source>
        <translation>録画フォルダーを変更</translation>
    </message>
    <message>
        <source>파일·이미지 입력의 ISO 녹화는 공식 지원 기능이 아니며 문제를 일으킬 수 있습니다. 목록에 보이게 할까요?</source>
        <translation>ファイル・画像入力のISO録画は正式サポート機能ではなく、問題を起こす場合があります。一覧に表示しますか?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>잠금 상태에서는 멀티코더를 멈출 수 없습니다</source>
        <translation>ロック中はマルチコーダーを停止できません</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutDialog</name>
    <message>
        <source>레이아웃 사용자 정의 - 멀티뷰 %1</source>
        <translation>レイアウトのカスタマイズ - マルチビュー %1</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>下</translation>
    </message>
    <message>
        <source>위</source>
        <translation>上</translation>
    </message>
    <message>
        <source>제목 위치</source>
        <translation>タイトルの位置</translation>
    </message>
    <message>
        <source>고정 문구 (Preview / Output)</source>
        <translation>固定テキスト (Preview / Output)</translation>
    </message>
    <message>
        <source>입력 이름</source>
        <translation>入力名</translation>
    </message>
    <message>
        <source>Preview / Output 제목</source>
        <translation>Preview / Output のタイトル</translation>
    </message>
    <message>
        <source>Output 오디오 미터 (Master)</source>
        <translation>Output オーディオメーター (Master)</translation>
    </message>
    <message>
        <source>입력만 표시</source>
        <translation>入力のみ表示</translation>
    </message>
    <message>
        <source>클릭으로 입력 선택</source>
        <translation>クリックで入力を選択</translation>
    </message>
    <message>
        <source>자동 (번호 순)</source>
        <translation>自動 (番号順)</translation>
    </message>
    <message>
        <source>칸 %1</source>
        <translation>セル %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutSection</name>
    <message>
        <source>멀티뷰 %1</source>
        <translation>マルチビュー %1</translation>
    </message>
    <message>
        <source>레이아웃 사용자 정의</source>
        <translation>レイアウトのカスタマイズ</translation>
    </message>
    <message>
        <source>레거시</source>
        <translation>レガシー</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiInputDialog</name>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>低帯域モード</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>送信側の低解像度ストリーム（プロキシ）を受信します。帯域幅が大きく減ります。</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>音声のみ</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>音声を受信</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>低遅延</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>音声バッファーを100 msから40 msに減らします。ネットワークが安定しているときだけオンにしてください。</translation>
    </message>
    <message>
        <source>영상: %1x%2, %3 fps (받는 중 %4 fps), %5</source>
        <translation>映像：%1x%2、%3 fps（受信 %4 fps）、%5</translation>
    </message>
    <message>
        <source>받은 프레임 %1, 건너뜀 %2, 놓침 %3</source>
        <translation>受信フレーム %1、スキップ %2、欠落 %3</translation>
    </message>
    <message>
        <source>소리: %1채널, %2 Hz</source>
        <translation>音声：%1チャンネル、%2 Hz</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>アドレス：%1</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>탈리: %1</source>
        <translation>タリー：%1</translation>
    </message>
    <message>
        <source>다시 연결 %1번</source>
        <translation>再接続 %1回</translation>
    </message>
    <message>
        <source>NDI® 입력 설정 - %1</source>
        <translation>NDI® 入力設定 - %1</translation>
    </message>
    <message>
        <source>네트워크에서 찾은 NDI 소스, 또는 이름(&quot;컴퓨터 (소스)&quot;)이나 보내는 쪽 주소(192.168.0.20:5961)</source>
        <translation>ネットワークで見つかったNDIソース、または名前（&quot;コンピューター (ソース)&quot;）か送信側アドレス（192.168.0.20:5961）</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>소스:</source>
        <translation>ソース：</translation>
    </message>
    <message>
        <source>상태:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>옵션을 바꾸면 이 입력이 소스에 다시 연결합니다 (잠깐 끊김).</source>
        <translation>オプションを変えると、この入力はソースに再接続します（一瞬途切れます）。</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>소스를 바꿀 수 없습니다: 이름(&quot;컴퓨터 (소스)&quot;)이나 주소(호스트:포트)를 적으세요.</source>
        <translation>ソースを変更できません：名前（&quot;コンピューター (ソース)&quot;）かアドレス（ホスト:ポート）を入力してください。</translation>
    </message>
    <message>
        <source>이 입력은 더 이상 NDI 입력이 아닙니다.</source>
        <translation>この入力はもうNDI入力ではありません。</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI®を使えません：%1</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>소스를 찾을 수 없음</source>
        <translation>ソースが見つかりません</translation>
    </message>
    <message>
        <source>받는 중</source>
        <translation>受信中</translation>
    </message>
    <message>
        <source>NDI® 설정...</source>
        <translation>NDI® 設定...</translation>
    </message>
    <message>
        <source>이 입력이 받는 NDI® 소스와 받기 옵션은 NDI® 설정 창에서 바꿉니다.</source>
        <translation>この入力が受信するNDI®ソースと受信オプションは、NDI®設定ウィンドウで変更します。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiSourcePage</name>
    <message>
        <source>같은 네트워크의 NDI® 카메라·변환기·프로그램이 여기 저절로 나타납니다.</source>
        <translation>同じネットワーク上の NDI® カメラ・コンバーター・プログラムがここに自動的に表示されます。</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>NDI 기술과 NDI 도구 안내 (웹 브라우저에서 열림)</source>
        <translation>NDI テクノロジーと NDI ツールの案内（Web ブラウザーで開きます）</translation>
    </message>
    <message>
        <source>이름 또는 주소로 추가</source>
        <translation>名前またはアドレスで追加</translation>
    </message>
    <message>
        <source>STUDIO-PC (Camera 1) 또는 192.168.0.20</source>
        <translation>STUDIO-PC (Camera 1) または 192.168.0.20</translation>
    </message>
    <message>
        <source>목록에 나오지 않는 소스: 이름(&quot;컴퓨터 (소스)&quot;), 보내는 쪽 주소와 포트(192.168.0.20:5961), 또는 다른 서브넷 컴퓨터의 IP 주소(그 컴퓨터의 소스를 찾아 목록에 보여 줍니다).</source>
        <translation>リストに表示されないソース: 名前（&quot;コンピューター (ソース)&quot;）、送信側のアドレスとポート（192.168.0.20:5961）、または別のサブネットにあるコンピューターの IP アドレス（そのコンピューターのソースを探してリストに表示します）。</translation>
    </message>
    <message>
        <source>이 주소에서 찾기</source>
        <translation>このアドレスで探す</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>低帯域幅モード</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>送信側の低解像度ストリーム（プロキシ）を受信します。帯域幅が大幅に減ります。</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>オーディオのみ</translation>
    </message>
    <message>
        <source>영상 없이 소리만 받습니다.</source>
        <translation>映像なしで音声のみを受信します。</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>音声を受信</translation>
    </message>
    <message>
        <source>끄면 이 소스의 소리를 받지 않습니다(믹서에 채널이 생기지 않음).</source>
        <translation>オフにすると、このソースの音声を受信しません（ミキサーにチャンネルが作られません）。</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>低遅延</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>音声バッファーを 100 ms から 40 ms に減らします。ネットワークが安定しているときだけオンにしてください。</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® を使用できません: %1</translation>
    </message>
    <message>
        <source>NDI 소스 %1개</source>
        <translation>NDI ソース %1 個</translation>
    </message>
    <message>
        <source>같은 네트워크에서 NDI 소스를 찾는 중입니다...</source>
        <translation>同じネットワーク上の NDI ソースを検索しています...</translation>
    </message>
    <message>
        <source>(더 찾는 주소: %1)</source>
        <translation>（追加の検索アドレス: %1）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NetworkSourceForm</name>
    <message>
        <source>NDI 지원 없이 빌드됨: 이 목록에는 OMT 소스만 나옵니다.</source>
        <translation>NDI 非対応でビルドされています: このリストには OMT ソースのみが表示されます。</translation>
    </message>
    <message>
        <source>이 프로그램에는 이 목록이 없습니다.</source>
        <translation>このプログラムにはこのリストがありません。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NewsSourceTab</name>
    <message>
        <source>화면에 나가는 낱말은 한국어 그대로입니다 (뉴스 그래픽의 방송 언어).</source>
        <translation>放送に出る語は韓国語のままです(ニュースグラフィックの放送言語)。</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>예: 한빛시청 (16자까지)</source>
        <translation>例: ハンビット市役所(16文字まで)</translation>
    </message>
    <message>
        <source>제공처</source>
        <translation>提供元</translation>
    </message>
    <message>
        <source>상대 날짜는 방송일(뉴스 그래픽 창)을 기준으로 셉니다.</source>
        <translation>相対日付は放送日(ニュースグラフィック画面)から数えます。</translation>
    </message>
    <message>
        <source>절대 (2025. 3.)</source>
        <translation>絶対 (2025. 3.)</translation>
    </message>
    <message>
        <source>상대 (지난해 3월)</source>
        <translation>相対(昨年3月)</translation>
    </message>
    <message>
        <source>숨김</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>직접 입력</source>
        <translation>手入力</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>원문에 이름이 있으면 적습니다 (저작권법 제37조②).</source>
        <translation>原文に名前があれば記入します(著作権法第37条②)。</translation>
    </message>
    <message>
        <source>기자·작성자</source>
        <translation>記者・作成者</translation>
    </message>
    <message>
        <source>기록용입니다. 화면에는 나가지 않습니다.</source>
        <translation>記録用です。画面には出ません。</translation>
    </message>
    <message>
        <source>URL (기록용)</source>
        <translation>URL(記録用)</translation>
    </message>
    <message>
        <source>자동 (종류가 있으면)</source>
        <translation>自動(種類があれば)</translation>
    </message>
    <message>
        <source>항상 표시</source>
        <translation>常に表示</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>出典表示</translation>
    </message>
    <message>
        <source>날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다.</source>
        <translation>日付は YYYY-MM-DD、YYYY-MM または YYYY で入力します。</translation>
    </message>
    <message>
        <source>AI 생성 표시 숨기기</source>
        <translation>AI生成表示を隠す</translation>
    </message>
    <message>
        <source>AI로 만든 그림이라는 표시를 화면에서 숨길까요? 시청자에게 AI 생성임을 알리는 표시입니다.</source>
        <translation>AIで作った画像だという表示を画面から隠しますか?視聴者にAI生成であることを知らせる表示です。</translation>
    </message>
    <message>
        <source>(화면에 출처 표시 없음)</source>
        <translation>(画面に出典表示なし)</translation>
    </message>
    <message>
        <source>화면에 나가는 글: %1</source>
        <translation>画面に出る文: %1</translation>
    </message>
    <message>
        <source>출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다.</source>
        <translation>出典がありません: この映像を送出するとステータスバーに警告が出ます。</translation>
    </message>
    <message>
        <source>AI 생성 표시를 숨겼습니다 (운영자 확인).</source>
        <translation>AI生成表示を隠しました(オペレーター確認済み)。</translation>
    </message>
    <message>
        <source>AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다.</source>
        <translation>AI生成表示は常に表示されます。隠すには確認が必要です。</translation>
    </message>
    <message>
        <source>가림 (얼굴·이름표·차량 번호)</source>
        <translation>マスク(顔・名札・ナンバー)</translation>
    </message>
    <message>
        <source>+ 사각형</source>
        <translation>+ 四角形</translation>
    </message>
    <message>
        <source>+ 타원</source>
        <translation>+ 楕円</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>모자이크</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>흐림 (가우시안)</source>
        <translation>ぼかし(ガウス)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>모자이크 블록 / 흐림 반경 (1080줄 원본 기준). 기본: 모자이크 28, 흐림 24</source>
        <translation>モザイクのブロック/ぼかし半径(1080ライン基準)。既定: モザイク28、ぼかし24</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>세기</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>예: 얼굴</source>
        <translation>例: 顔</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>아래 미리보기에서 끌어서 그립니다: 빈 곳은 새 사각형, 안쪽은 옮기기, Shift는 크기. 가림은 입력을 따라 모든 화면 구성·오버레이·출력에 나갑니다.</source>
        <translation>下のプレビューでドラッグして描きます: 空いた所は新しい四角形、内側は移動、Shiftで大きさ。マスクは入力に付いてすべての画面構成・オーバーレイ・出力に出ます。</translation>
    </message>
    <message>
        <source>흐림</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>%1. %2 · %3</source>
        <translation>%1. %2 · %3</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OmtSourcePage</name>
    <message>
        <source>다른 PC 화면은 그 PC에 &apos;VASK da zar&apos;를 설치하면 여기 자동으로 보입니다.</source>
        <translation>他の PC の画面は、その PC に「VASK da zar」をインストールすると、ここに自動的に表示されます。</translation>
    </message>
    <message>
        <source>주소로 추가</source>
        <translation>アドレスで追加</translation>
    </message>
    <message>
        <source>목록에 나오지 않을 때(멀티캐스트 DNS가 막힌 네트워크) 보내는 PC의 주소와 포트를 적습니다.</source>
        <translation>リストに表示されない場合（マルチキャスト DNS がブロックされたネットワーク）は、送信側 PC のアドレスとポートを入力します。</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>低帯域幅モード</translation>
    </message>
    <message>
        <source>OMT 미리보기(가로세로 1/8 크기)를 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>OMT プレビュー（縦横 1/8 サイズ）を受信します。帯域幅が大幅に減ります。</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>オーディオのみ</translation>
    </message>
    <message>
        <source>버퍼 크기 늘리기</source>
        <translation>バッファーサイズを増やす</translation>
    </message>
    <message>
        <source>불안정한 네트워크·무선에서 소리가 끊길 때: 지연이 100 ms 늘어납니다.</source>
        <translation>不安定なネットワークや無線で音声が途切れる場合に: 遅延が 100 ms 増えます。</translation>
    </message>
    <message>
        <source>네트워크 검색을 쓸 수 없습니다: %1. 주소로 추가할 수 있습니다.</source>
        <translation>ネットワーク検索を使用できません: %1。アドレスで追加できます。</translation>
    </message>
    <message>
        <source>OMT 소스 %1개</source>
        <translation>OMT ソース %1 個</translation>
    </message>
    <message>
        <source>같은 네트워크에서 OMT 소스를 찾는 중입니다...</source>
        <translation>同じネットワーク上の OMT ソースを検索しています...</translation>
    </message>
    <message>
        <source>(다른 VASK용으로 지정된 소스 %1개는 숨김)</source>
        <translation>（他の VASK 用に指定されたソース %1 個は非表示）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputNetDialog</name>
    <message>
        <source>출력 설정 - Output %1</source>
        <translation>出力設定 - Output %1</translation>
    </message>
    <message>
        <source>20 dB 증폭</source>
        <translation>20 dB ブースト</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>オーディオチャンネル</translation>
    </message>
    <message>
        <source>알파 채널</source>
        <translation>アルファチャンネル</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>OMT 설정</source>
        <translation>OMT 設定</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>SRT 설정</source>
        <translation>SRT 設定</translation>
    </message>
    <message>
        <source>SRT 사용</source>
        <translation>SRT を使用</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>호스트 이름</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>지연 (ms)</source>
        <translation>遅延 (ms)</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>鍵の長さ</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>ストリーム ID</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>ハードウェアエンコーダーを使用</translation>
    </message>
    <message>
        <source>저전력 인코더 사용</source>
        <translation>低電力エンコーダーを使用</translation>
    </message>
    <message>
        <source>일부 Intel 그래픽의 저전력 인코더(VDENC). 이 설정은 저장만 됩니다</source>
        <translation>一部の Intel グラフィックスの低電力エンコーダー (VDENC)。この設定は保存されるだけです</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputUi</name>
    <message>
        <source>잠금 상태에서는 %1을(를) 멈출 수 없습니다</source>
        <translation>ロック中は%1を停止できません</translation>
    </message>
    <message>
        <source>예</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>송출을 중지할까요?</source>
        <translation>配信を停止しますか?</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>すべての配信を停止しますか?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>配信 %1 を停止しますか?</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>マルチコーダー</translation>
    </message>
    <message>
        <source>멀티코더를 중지할까요?</source>
        <translation>マルチコーダーを停止しますか?</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>外部出力</translation>
    </message>
    <message>
        <source>외부 출력을 중지할까요?</source>
        <translation>外部出力を停止しますか?</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>配信設定...</translation>
    </message>
    <message>
        <source>모든 송출 정지</source>
        <translation>すべての配信を停止</translation>
    </message>
    <message>
        <source>모든 송출 시작</source>
        <translation>すべての配信を開始</translation>
    </message>
    <message>
        <source>송출 %1 정지</source>
        <translation>配信 %1 を停止</translation>
    </message>
    <message>
        <source>송출 %1 시작</source>
        <translation>配信 %1 を開始</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>外部出力の設定</translation>
    </message>
    <message>
        <source>%1 (사용 중) %2</source>
        <translation>%1 (使用中) %2</translation>
    </message>
    <message>
        <source>%1 (사용 안 함)</source>
        <translation>%1 (未使用)</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT 설정</source>
        <translation>出力 / NDI / OMT / SRT 設定</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
    <message>
        <source>디스플레이 %1 (전체 화면 2)</source>
        <translation>ディスプレイ %1 (全画面 2)</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>디스플레이 설정...</source>
        <translation>ディスプレイ設定...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputsSettingsPage</name>
    <message>
        <source>모두 켬 ▾</source>
        <translation>すべてオン ▾</translation>
    </message>
    <message>
        <source>모두 끔 ▾</source>
        <translation>すべてオフ ▾</translation>
    </message>
    <message>
        <source>일부 켬 ▾</source>
        <translation>一部オン ▾</translation>
    </message>
    <message>
        <source>이 프로그램에는 NDI 송출 기능이 없습니다</source>
        <translation>このプログラムには NDI 送出機能がありません</translation>
    </message>
    <message>
        <source>이 프로그램에는 OMT 송출 기능이 없습니다</source>
        <translation>このプログラムには OMT 送出機能がありません</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Output 1은 Program(메인 믹스)입니다</source>
        <translation>Output 1 は Program (メインミックス) です</translation>
    </message>
    <message>
        <source>SRT 출력 켜기/끄기 (⚙에서 설정)</source>
        <translation>SRT 出力のオン/オフ (⚙ で設定)</translation>
    </message>
    <message>
        <source>출력 설정</source>
        <translation>出力設定</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>전체 화면 2를 띄울 디스플레이. 없음이면 전체 화면을 켜도 2는 나타나지 않습니다</source>
        <translation>全画面 2 を表示するディスプレイ。なしの場合、全画面をオンにしても 2 は表示されません</translation>
    </message>
    <message>
        <source>녹화 / 송출 / 외부 출력</source>
        <translation>録画 / 配信 / 外部出力</translation>
    </message>
    <message>
        <source>외부 출력 %1</source>
        <translation>外部出力 %1</translation>
    </message>
    <message>
        <source>추가 출력</source>
        <translation>追加出力</translation>
    </message>
    <message>
        <source>멀티뷰 레이아웃</source>
        <translation>マルチビューレイアウト</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>オーバーレイ %1</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>スティンガー %1</translation>
    </message>
    <message>
        <source>모두 켜기</source>
        <translation>すべてオン</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>すべてオフ</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OverlaySettingsDialog</name>
    <message>
        <source>프레임</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>오버레이 설정</source>
        <translation>オーバーレイ設定</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>スティンガー %1</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>효과 시간</source>
        <translation>エフェクト時間</translation>
    </message>
    <message>
        <source>(0 = 사용 안 함)</source>
        <translation>（0 = 使用しない）</translation>
    </message>
    <message>
        <source>자동 종료 시간</source>
        <translation>自動終了時間</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>오버레이 아래에 표시</source>
        <translation>オーバーレイの下に表示</translation>
    </message>
    <message>
        <source>스팅어 입력</source>
        <translation>スティンガー入力</translation>
    </message>
    <message>
        <source>스팅어 컷 지점</source>
        <translation>スティンガーのカットポイント</translation>
    </message>
    <message>
        <source>스팅어 입력은 이 슬롯에서 처음부터 재생되고, 컷 지점에서 Preview와 Output이 바뀝니다. 소요 시간(0이면 클립 길이) 뒤에 내려갑니다.</source>
        <translation>スティンガー入力はこのスロットで最初から再生され、カットポイントでプレビューと出力が入れ替わります。所要時間（0 ならクリップの長さ）の後に消えます。</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>アルファ</translation>
    </message>
    <message>
        <source>화면 속 화면 위치</source>
        <translation>ピクチャーインピクチャーの位置</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>줌 X</source>
        <translation>ズーム X</translation>
    </message>
    <message>
        <source>줌 Y</source>
        <translation>ズーム Y</translation>
    </message>
    <message>
        <source>팬 X</source>
        <translation>パン X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>パン Y</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>回転軸（Z → X → Y）</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>左</translation>
    </message>
    <message>
        <source>위</source>
        <translation>上</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>右</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>下</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>クロップ</translation>
    </message>
    <message>
        <source>둥근 모서리 (픽셀)</source>
        <translation>角の丸み（ピクセル）</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>色</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>枠線</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PathForm</name>
    <message>
        <source>찾아보기</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>選択した項目をリストから削除します。選択がない場合はリスト全体をクリアします。</translation>
    </message>
    <message>
        <source>폴더 고르기</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>파일 열기</source>
        <translation>ファイルを開く</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PerformanceSettingsPage</name>
    <message>
        <source>사용 중: (렌더러 정보 없음)</source>
        <translation>使用中: (レンダラー情報なし)</translation>
    </message>
    <message>
        <source>그래픽 어댑터 안내</source>
        <translation>グラフィックアダプターについて</translation>
    </message>
    <message>
        <source>그래픽 어댑터:</source>
        <translation>グラフィックアダプター:</translation>
    </message>
    <message>
        <source>낮은 지연 캡처</source>
        <translation>低遅延キャプチャ</translation>
    </message>
    <message>
        <source>카메라 입력 지연을 약 1프레임 줄이지만 GPU 부하가 크게 늘어납니다 (저장만: VASK 카메라 경로는 이미 최소 버퍼)</source>
        <translation>カメラ入力の遅延を約 1 フレーム減らしますが、GPU 負荷が大きく増えます (保存のみ: VASK のカメラ経路はすでに最小バッファ)</translation>
    </message>
    <message>
        <source>높은 입력 성능 모드</source>
        <translation>高入力パフォーマンスモード</translation>
    </message>
    <message>
        <source>카메라가 8대를 넘고 입력이 많을 때 (저장만)</source>
        <translation>カメラが 8 台を超え、入力が多いとき (保存のみ)</translation>
    </message>
    <message>
        <source>3GB 이상 메모리 그래픽 카드 전용</source>
        <translation>メモリ 3GB 以上のグラフィックカード専用</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 때 미리보기 썸네일 표시</source>
        <translation>NDI ソースの検索時にプレビューのサムネイルを表示</translation>
    </message>
    <message>
        <source>입력 추가 › NDI / OMT의 NDI® 목록에 소스마다 작은 그림을 보여 줍니다 (소스마다 낮은 대역폭으로 한 장)</source>
        <translation>入力の追加 › NDI / OMT の NDI® 一覧でソースごとに小さな画像を表示します (ソースごとに低帯域で 1 枚)</translation>
    </message>
    <message>
        <source>다른 서브넷에 있어 저절로 보이지 않는 컴퓨터의 IP 주소 (쉼표로 구분). 그 컴퓨터의 NDI 소스도 목록에 나옵니다.</source>
        <translation>別のサブネットにあり自動では見えないコンピューターの IP アドレス (カンマ区切り)。そのコンピューターの NDI ソースも一覧に表示されます。</translation>
    </message>
    <message>
        <source>NDI 소스를 더 찾을 주소:</source>
        <translation>NDI ソースを追加で探すアドレス:</translation>
    </message>
    <message>
        <source>NDI 그룹을 나눈 네트워크에서 찾을 그룹 (쉼표로 구분, 비우면 기본 그룹).</source>
        <translation>NDI グループで分けたネットワークで探すグループ (カンマ区切り、空欄なら既定のグループ)。</translation>
    </message>
    <message>
        <source>NDI 그룹:</source>
        <translation>NDI グループ:</translation>
    </message>
    <message>
        <source>%1 실행 중 Windows 업데이트 끄기</source>
        <translation>%1 の実行中は Windows Update をオフにする</translation>
    </message>
    <message>
        <source>저장만: Windows 업데이트 서비스를 바꾸려면 관리자 권한이 필요해 %1은 시스템 설정을 바꾸지 않습니다</source>
        <translation>保存のみ: Windows Update サービスの変更には管理者権限が必要なため、%1 はシステム設定を変更しません</translation>
    </message>
    <message>
        <source>GPU / CPU 경고 표시</source>
        <translation>GPU / CPU の警告を表示</translation>
    </message>
    <message>
        <source>렌더 시간이 30 ms 또는 전체 CPU가 75 %를 5초 넘게 넘으면 상태 표시줄에 빨간 경고</source>
        <translation>レンダー時間が 30 ms、または CPU 全体が 75 % を 5 秒以上超えるとステータスバーに赤い警告</translation>
    </message>
    <message>
        <source>상태 표시줄에 네트워크 표시</source>
        <translation>ステータスバーにネットワークを表示</translation>
    </message>
    <message>
        <source>유선 LAN·Wi-Fi·모바일 연결마다 상태(빠진 케이블은 회색)와 받기/보내기 속도를 상태 표시줄 오른쪽에 표시. 클릭하면 연결별 그래프와 지연을 보는 네트워크 상태 창</source>
        <translation>有線 LAN・Wi-Fi・モバイル接続ごとの状態 (抜けたケーブルはグレー) と受信/送信速度をステータスバー右側に表示。クリックすると接続ごとのグラフと遅延を見られるネットワーク状態ウィンドウ</translation>
    </message>
    <message>
        <source>Preview·Output·전체 화면 표시 방식 (녹화·송출에는 영향 없음; 저장만)</source>
        <translation>Preview・Output・全画面の表示方式 (録画・配信には影響なし、保存のみ)</translation>
    </message>
    <message>
        <source>표시 방법:</source>
        <translation>表示方法:</translation>
    </message>
    <message>
        <source>마스터 시계와 외부 장비 시계의 차이 보정 (시계가 느리면 +, 빠르면 −; 저장만)</source>
        <translation>マスタークロックと外部機器のクロックの差を補正 (クロックが遅ければ +、速ければ −、保存のみ)</translation>
    </message>
    <message>
        <source>ms (1시간당)</source>
        <translation>ms (1 時間あたり)</translation>
    </message>
    <message>
        <source>시계 조정:</source>
        <translation>クロック調整:</translation>
    </message>
    <message>
        <source>렌더 그래픽 어댑터:</source>
        <translation>レンダー用グラフィックアダプター:</translation>
    </message>
    <message>
        <source>출력 형식:</source>
        <translation>出力形式:</translation>
    </message>
    <message>
        <source>비디오 렌더러:</source>
        <translation>ビデオレンダラー:</translation>
    </message>
    <message>
        <source>미리보기 프레임 건너뛰기:</source>
        <translation>プレビューのフレームスキップ:</translation>
    </message>
    <message>
        <source>%1 프로세스의 우선 순위 (확인을 누르면 바로 적용)</source>
        <translation>%1 プロセスの優先度 (OK を押すとすぐ適用)</translation>
    </message>
    <message>
        <source>응용 프로그램 우선 순위:</source>
        <translation>アプリケーションの優先度:</translation>
    </message>
    <message>
        <source>YUV 입력의 16-235를 0-255로 자동 변환 (사용 중)</source>
        <translation>YUV 入力の 16-235 を 0-255 に自動変換 (使用中)</translation>
    </message>
    <message>
        <source>입력 창에서 효과 끄기</source>
        <translation>入力ウィンドウのエフェクトをオフ</translation>
    </message>
    <message>
        <source>FlipEx (전체 화면)</source>
        <translation>FlipEx (全画面)</translation>
    </message>
    <message>
        <source>FlipEx (미리보기)</source>
        <translation>FlipEx (プレビュー)</translation>
    </message>
    <message>
        <source>출력을 화면 주사율에 맞춤</source>
        <translation>出力を画面のリフレッシュレートに合わせる</translation>
    </message>
    <message>
        <source>GT 표면 잠금</source>
        <translation>GT サーフェスをロック</translation>
    </message>
    <message>
        <source>메모리 잠금</source>
        <translation>メモリをロック</translation>
    </message>
    <message>
        <source>고성능 모드</source>
        <translation>高パフォーマンスモード</translation>
    </message>
    <message>
        <source>Optimus 그래픽 호환</source>
        <translation>Optimus グラフィック互換</translation>
    </message>
    <message>
        <source>NDI 오류 인코더 격리 모드</source>
        <translation>NDI エラーエンコーダー分離モード</translation>
    </message>
    <message>
        <source>고급 항목은 응용 프로그램 우선 순위만 적용되고 나머지는 저장만 합니다 (DirectShow·VMR9 출력 경로가 없음).</source>
        <translation>詳細項目のうち適用されるのはアプリケーションの優先度のみで、その他は保存のみです (DirectShow・VMR9 の出力経路はありません)。</translation>
    </message>
    <message>
        <source>적용되는 항목: NDI 썸네일·찾을 주소·그룹, GPU / CPU 경고 표시, 상태 표시줄에 네트워크 표시. 나머지는 공장값으로 저장되며, 해당 기능(카메라 지연·표시 방식)과 함께 동작합니다.</source>
        <translation>適用される項目: NDI サムネイル・検索アドレス・グループ、GPU / CPU 警告表示、ステータスバーのネットワーク表示。その他は工場出荷値で保存され、該当機能 (カメラ遅延・表示方式) とともに動作します。</translation>
    </message>
    <message>
        <source>그래픽 어댑터</source>
        <translation>グラフィックアダプター</translation>
    </message>
    <message>
        <source>%1의 화면 합성에 쓰는 그래픽 카드입니다. 모니터가 연결된 그래픽 카드와 같아야 가장 빠릅니다. 그래픽 카드가 둘인 노트북은 운영체제의 그래픽 설정에서 %1에 고성능 GPU를 지정하세요.</source>
        <translation>%1 の画面合成に使うグラフィックカードです。モニターが接続されたグラフィックカードと同じだと最も高速です。グラフィックカードが 2 つあるノートパソコンでは、OS のグラフィック設定で %1 に高性能 GPU を指定してください。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PhotosForm</name>
    <message>
        <source>폴더 하나의 사진을 슬라이드쇼로 보여 줍니다.</source>
        <translation>1 つのフォルダー内の写真をスライドショーで表示します。</translation>
    </message>
    <message>
        <source>썸네일 사용 안 함</source>
        <translation>サムネイルを使用しない</translation>
    </message>
    <message>
        <source>폴더 이름</source>
        <translation>フォルダー名</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PickDialog</name>
    <message>
        <source>색 고르기</source>
        <translation>色を選ぶ</translation>
    </message>
    <message>
        <source>키로 뺄 색을 누르세요 (Esc = 취소)</source>
        <translation>キーで抜く色をクリック（Esc = キャンセル）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PipPreview</name>
    <message>
        <source>드래그 = 이동, Shift+드래그 = 크기</source>
        <translation>ドラッグ = 移動、Shift+ドラッグ = サイズ変更</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PlaybackBar</name>
    <message>
        <source>재생 / 일시 정지</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>最初から再生</translation>
    </message>
    <message>
        <source>재생 위치: 끌어서 이동</source>
        <translation>再生位置: ドラッグして移動</translation>
    </message>
    <message>
        <source>위치 / 길이, 남은 시간</source>
        <translation>位置 / 長さ、残り時間</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionDesigner</name>
    <message>
        <source>끌기: 팬 · 모서리: 줌 (%2: 가로·세로 따로) · 변: 자르기 · Shift: 한 방향 · %1: 자석 끄기 · Esc: 되돌리기</source>
        <translation>ドラッグ：パン・角：ズーム（%2：縦横別々）・辺：トリミング・Shift：一方向・%1：マグネットオフ・Esc：元に戻す</translation>
    </message>
    <message>
        <source>송출 중: 끌어서 옮기면 송출 화면도 바로 바뀝니다</source>
        <translation>オンエア中：ドラッグすると送出画面もすぐに変わります</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionTab</name>
    <message>
        <source>복사</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>위치·자르기·테두리를 복사합니다 (다른 레이어·입력에 붙여넣기)</source>
        <translation>位置・トリミング・枠をコピーします（別のレイヤー・入力に貼り付け）</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>줌 X</source>
        <translation>ズーム X</translation>
    </message>
    <message>
        <source>줌 Y</source>
        <translation>ズーム Y</translation>
    </message>
    <message>
        <source>팬 X</source>
        <translation>パン X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>パン Y</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>回転軸 (Z → X → Y)</translation>
    </message>
    <message>
        <source>소스 회전: 누를 때마다 시계 방향 90°, 화면에 맞게 줌 (세로 영상)</source>
        <translation>ソース回転：押すたびに時計回りに90°、画面に合わせてズーム（縦動画）</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>자르기 X1</source>
        <translation>トリミング X1</translation>
    </message>
    <message>
        <source>자르기 Y1</source>
        <translation>トリミング Y1</translation>
    </message>
    <message>
        <source>자르기 X2</source>
        <translation>トリミング X2</translation>
    </message>
    <message>
        <source>자르기 Y2</source>
        <translation>トリミング Y2</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>테두리 색</source>
        <translation>枠の色</translation>
    </message>
    <message>
        <source>색</source>
        <translation>色</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>모두 재설정</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>메인</source>
        <translation>メイン</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PowerPointForm</name>
    <message>
        <source>파일을 고르기 전에 열려 있는 PowerPoint 문서를 저장하고 닫으세요.</source>
        <translation>ファイルを選ぶ前に、開いている PowerPoint 文書を保存して閉じてください。</translation>
    </message>
    <message>
        <source>파워포인트 (*.pptx *.ppt *.pps *.ppsx);;모든 파일 (*)</source>
        <translation>PowerPoint (*.pptx *.ppt *.pps *.ppsx);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>LibreOffice(soffice)가 없어 슬라이드를 내보낼 수 없습니다.</source>
        <translation>LibreOffice (soffice) がないため、スライドを書き出せません。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PtzTab</name>
    <message>
        <source>장치 유형</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <source>IP 주소</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>이 위치에 입력 만들기</source>
        <translation>この位置で入力を作成</translation>
    </message>
    <message>
        <source>입력 미리보기에 항상 미리보기 이미지 표시</source>
        <translation>入力プレビューに常にプレビュー画像を表示</translation>
    </message>
    <message>
        <source>줌:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>줌 속도</source>
        <translation>ズーム速度</translation>
    </message>
    <message>
        <source>웹 주소</source>
        <translation>Web アドレス</translation>
    </message>
    <message>
        <source>입력 %1 업데이트</source>
        <translation>入力 %1 を更新</translation>
    </message>
    <message>
        <source>PTZ 가상 입력 (카메라: 입력 %1)</source>
        <translation>PTZ 仮想入力（カメラ: 入力 %1）</translation>
    </message>
    <message>
        <source>PTZ 제어를 쓸 수 없습니다.</source>
        <translation>PTZ 制御を使用できません。</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingInfoDialog</name>
    <message>
        <source>모노(1채널)</source>
        <translation>モノラル（1 チャンネル）</translation>
    </message>
    <message>
        <source>스테레오(2채널)</source>
        <translation>ステレオ（2 チャンネル）</translation>
    </message>
    <message>
        <source>파일: %1
형식: MP3 %2 kb/s %3 (소리만, 영상 없음)
오디오: %4   오디오 지연: %5 밀리초
경과: %6   파일 크기: %7 KB
기록한 샘플: %8   버린 샘플: %9</source>
        <translation>ファイル: %1
形式: MP3 %2 kb/s %3（音声のみ、映像なし）
オーディオ: %4   オーディオディレイ: %5 ミリ秒
経過: %6   ファイルサイズ: %7 KB
書き込んだサンプル: %8   破棄したサンプル: %9</translation>
    </message>
    <message>
        <source>녹화 정보</source>
        <translation>録画情報</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>녹화 2</source>
        <translation>録画 2</translation>
    </message>
    <message>
        <source>파일: %1
크기: %2x%3   코덱: H264 (%4)
시스템: %5   경과: %6
기록한 프레임: %7   초당: %8
빠진 프레임: %9 (렌더 리드백 %10, 인코더 대기열 %11)
오디오: 마스터  샘플 %12, 버린 샘플 %13</source>
        <translation>ファイル: %1
サイズ: %2x%3   コーデック: H264 (%4)
システム: %5   経過: %6
書き込んだフレーム: %7   毎秒: %8
欠けたフレーム: %9 (レンダーリードバック %10、エンコーダーキュー %11)
音声: マスター  サンプル %12、破棄したサンプル %13</translation>
    </message>
    <message>
        <source>인코더 확인 중</source>
        <translation>エンコーダーを確認中</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingSetupDialog</name>
    <message>
        <source>녹화 설정</source>
        <translation>録画設定</translation>
    </message>
    <message>
        <source>WMV 스트리밍</source>
        <translation>WMV ストリーミング</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>高画質 AVI</translation>
    </message>
    <message>
        <source>MP3 (소리만)</source>
        <translation>MP3（音声のみ）</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>파일 형식</source>
        <translation>ファイル形式</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>WAV ファイルに録音</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>마지막 녹화의 인코더: %1</source>
        <translation>前回の録画のエンコーダー: %1</translation>
    </message>
    <message>
        <source>MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다</source>
        <translation>MP3 は音声のみを録音するため、オーディオは常にオンです</translation>
    </message>
    <message>
        <source>녹화 파일 이름</source>
        <translation>録画ファイル名</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ミリ秒</translation>
    </message>
    <message>
        <source>녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 보통 30p에서 -80, 25p에서 -100 정도입니다.</source>
        <translation>録画の音声を映像より遅く (正の値) または早く (負の値) 合わせます。外部ミキサーを通した音声は通常 30p で -80、25p で -100 程度です。</translation>
    </message>
    <message>
        <source>오디오 지연</source>
        <translation>音声の遅延</translation>
    </message>
    <message>
        <source>영상 없이 소리만 MP3 파일로 녹음합니다 (LAME %1).</source>
        <translation>映像なしで音声のみをMP3ファイルに録音します (LAME %1)。</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>녹화 2는 녹화 1과 함께 시작하고 멈춥니다</source>
        <translation>録画2は録画1と一緒に開始・停止します</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>예</source>
        <translation>例</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>영상 없이 아래 오디오 선택의 소리만 MP3 파일로 녹음합니다. 영상 인코더는 쓰지 않습니다.</source>
        <translation>映像なしで、下のオーディオ選択の音声のみをMP3ファイルに録音します。映像エンコーダーは使いません。</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>ビットレート (Mbps)</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>ハードウェアエンコーダーを使用</translation>
    </message>
    <message>
        <source>하드웨어 H.264 인코더(VA-API, NVENC 등)가 열리면 그것으로 녹화합니다. 끄면 소프트웨어 인코더.</source>
        <translation>ハードウェアH.264エンコーダー(VA-API、NVENCなど)が使えればそれで録画します。オフにするとソフトウェアエンコーダー。</translation>
    </message>
    <message>
        <source>장애 내성</source>
        <translation>障害耐性</translation>
    </message>
    <message>
        <source>조각난(fragmented) MP4로 저장해 정전·강제 종료 뒤에도 그때까지의 영상이 남습니다. 일부 재생기와 맞지 않을 수 있습니다.</source>
        <translation>断片化(fragmented)MP4で保存し、停電や強制終了の後もそこまでの映像が残ります。一部のプレーヤーと合わない場合があります。</translation>
    </message>
    <message>
        <source>녹화할 믹스: 마스터, 버스 하나 또는 버스 조합(MA = 마스터와 버스 A를 나란히 4채널). MP4·MKV·FFMPEG는 앞 2채널만 기록하고 AVI는 모든 채널을 기록합니다.</source>
        <translation>録画するミックス: マスター、バス1つ、またはバスの組み合わせ(MA = マスターとバスAを並べて4チャンネル)。MP4・MKV・FFMPEGは先頭2チャンネルのみ、AVIは全チャンネルを記録します。</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (Kbps)</source>
        <translation>オーディオビットレート (Kbps)</translation>
    </message>
    <message>
        <source>고정 비트레이트(CBR) MP3, 48 kHz. 말소리는 128, 음악은 192 이상을 권합니다.</source>
        <translation>固定ビットレート(CBR)MP3、48 kHz。音声は128、音楽は192以上を推奨します。</translation>
    </message>
    <message>
        <source>MP3 비트레이트 (Kbps)</source>
        <translation>MP3ビットレート (Kbps)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1분</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>녹화를 끊지 않고 이 간격마다 새 파일로 나눕니다(파일 이름은 각 파일의 시작 시각).</source>
        <translation>録画を止めずにこの間隔ごとに新しいファイルに分けます(ファイル名は各ファイルの開始時刻)。</translation>
    </message>
    <message>
        <source>새 파일 분할 간격</source>
        <translation>新規ファイル分割間隔</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>녹화와 함께 오디오 선택의 모든 채널을 무압축 WAV(48 kHz 16비트)로 따로 저장합니다. 영상 파일의 소리에는 영향이 없습니다.</source>
        <translation>録画と同時に、オーディオ選択の全チャンネルを非圧縮WAV(48 kHz 16ビット)で別に保存します。映像ファイルの音声には影響しません。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptEditDialog</name>
    <message>
        <source>스크립트 편집</source>
        <translation>スクリプトの編集</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>로컬 스크립트 (이 프리셋에만)</source>
        <translation>ローカルスクリプト(このプリセットのみ)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>웹 스크립팅</source>
        <translation>Webスクリプト</translation>
    </message>
    <message>
        <source>웹 스크립팅: 한 줄에 Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</source>
        <translation>Webスクリプト: 1行に1つ Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>이름을 정하세요 (&quot;%1&quot;은 쓸 수 없습니다).</source>
        <translation>名前を付けてください(「%1」は使えません)。</translation>
    </message>
    <message>
        <source>저장됨</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>스크립트 가져오기</source>
        <translation>スクリプトのインポート</translation>
    </message>
    <message>
        <source>텍스트 파일 (*.txt *.js)</source>
        <translation>テキストファイル (*.txt *.js)</translation>
    </message>
    <message>
        <source>스크립트 내보내기</source>
        <translation>スクリプトのエクスポート</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptsPage</name>
    <message>
        <source>이름</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>모두 중지</source>
        <translation>すべて停止</translation>
    </message>
    <message>
        <source>이 환경에서는 스크립트를 실행할 수 없습니다.</source>
        <translation>この環境ではスクリプトを実行できません。</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>스크립트 &quot;%1&quot;을(를) 완전히 지울까요?</source>
        <translation>スクリプト「%1」を完全に削除しますか?</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SettingsDialog</name>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>렌더러</source>
        <translation>レンダラー</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT</source>
        <translation>出力 / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>성능</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>디코더</source>
        <translation>デコーダー</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>外部出力</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>오디오 출력</source>
        <translation>オーディオ出力</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Web コントローラー</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>タリーライト</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>アクティベーター</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>정보</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>영상 통화</source>
        <translation>ビデオ通話</translation>
    </message>
    <message>
        <source>내 기기</source>
        <translation>マイデバイス</translation>
    </message>
    <message>
        <source>AI 연결</source>
        <translation>AI 接続</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>고급 설정 표시</source>
        <translation>詳細設定を表示</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>マルチコーダー</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <translation>SRT 出力</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <translation>リプレイ録画</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <translation>全画面出力</translation>
    </message>
    <message>
        <source>고급 설정은 문제 해결 안내를 받았을 때만 바꾸세요. 계속할까요?</source>
        <translation>詳細設定はトラブルシューティングの案内を受けたときだけ変更してください。続けますか?</translation>
    </message>
    <message>
        <source>설정 가져오기</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>VASK 설정 (*.ini)</source>
        <translation>VASK 設定 (*.ini)</translation>
    </message>
    <message>
        <source>VASK 설정 파일이 아니거나 읽을 수 없습니다.</source>
        <translation>VASK の設定ファイルではないか、読み込めません。</translation>
    </message>
    <message>
        <source>설정 내보내기</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>설정 파일을 쓸 수 없습니다.</source>
        <translation>設定ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>모든 설정을 처음 설치한 상태로 되돌릴까요? (확인을 누르면 저장됩니다)</source>
        <translation>すべての設定をインストール直後の状態に戻しますか? (OK を押すと保存されます)</translation>
    </message>
    <message>
        <source>테마:</source>
        <translation>テーマ:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>색상:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도:</source>
        <translation>マスターフレームレート:</translation>
    </message>
    <message>
        <source>출력 크기:</source>
        <translation>出力サイズ:</translation>
    </message>
    <message>
        <source>출력 화면 비율:</source>
        <translation>出力アスペクト比:</translation>
    </message>
    <message>
        <source>전체 화면 1</source>
        <translation>全画面 1</translation>
    </message>
    <message>
        <source>전체 화면 2</source>
        <translation>全画面 2</translation>
    </message>
    <message>
        <source>전체 화면:</source>
        <translation>全画面:</translation>
    </message>
    <message>
        <source>자동 (보조 모니터)</source>
        <translation>自動 (サブモニター)</translation>
    </message>
    <message>
        <source>전체 화면 출력을 띄울 모니터. 자동 = 주 모니터가 아닌 첫 모니터(하나뿐이면 주 모니터)</source>
        <translation>全画面出力を表示するモニター。自動 = メインではない最初のモニター (1 台だけならメインモニター)</translation>
    </message>
    <message>
        <source>디스플레이:</source>
        <translation>ディスプレイ:</translation>
    </message>
    <message>
        <source>모니터 전체 대신 지정한 위치·크기로 띄웁니다(X·Y는 그 모니터 왼쪽 위 기준)</source>
        <translation>モニター全体ではなく、指定した位置・サイズで表示します (X・Y はそのモニターの左上基準)</translation>
    </message>
    <message>
        <source>위치:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>커서 숨기기</source>
        <translation>カーソルを隠す</translation>
    </message>
    <message>
        <source>맨 위</source>
        <translation>常に手前</translation>
    </message>
    <message>
        <source>최소화</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>메인 창을 최소화하면 전체 화면 출력도 함께 숨깁니다</source>
        <translation>メインウィンドウを最小化すると全画面出力も一緒に隠します</translation>
    </message>
    <message>
        <source>입력 크기:</source>
        <translation>入力サイズ:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도·출력 크기는 다시 시작하면 적용됩니다(인터레이스 항목은 프로그레시브로 처리). 테마·입력 크기·전체 화면 출력 설정은 확인을 누르면 바로 적용됩니다.</source>
        <translation>マスターフレームレート・出力サイズは再起動後に適用されます (インターレースの項目はプログレッシブとして処理)。テーマ・入力サイズ・全画面出力の設定は OK を押すとすぐ適用されます。</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (未接続)</translation>
    </message>
    <message>
        <source>고급 모드로 시작</source>
        <translation>アドバンスモードで起動</translation>
    </message>
    <message>
        <source>전체 화면 디스플레이로 시작</source>
        <translation>全画面ディスプレイで起動</translation>
    </message>
    <message>
        <source>최대화로 시작</source>
        <translation>最大化で起動</translation>
    </message>
    <message>
        <source>외부 출력 시작</source>
        <translation>外部出力を開始</translation>
    </message>
    <message>
        <source>SRT 출력 시작</source>
        <translation>SRT 出力を開始</translation>
    </message>
    <message>
        <source>창 위치 기억</source>
        <translation>ウィンドウ位置を記憶</translation>
    </message>
    <message>
        <source>녹화·외부 출력·송출·멀티코더 버튼에 확인 표시</source>
        <translation>録画・外部出力・配信・マルチコーダーのボタンで確認を表示</translation>
    </message>
    <message>
        <source>입력 닫기 버튼에 확인 표시</source>
        <translation>入力を閉じるボタンで確認を表示</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 재생</source>
        <translation>トランジション時に出力される入力を自動再生</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 처음부터 재생</source>
        <translation>トランジション時に出力される入力を自動で最初から再生</translation>
    </message>
    <message>
        <source>전환 뒤 미리보기 입력을 자동으로 일시정지</source>
        <translation>トランジション後にプレビューの入力を自動で一時停止</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>クイックプレイ</translation>
    </message>
    <message>
        <source>전환 2-4</source>
        <translation>トランジション 2-4</translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>T-바</source>
        <translation>T バー</translation>
    </message>
    <message>
        <source>프로덕션 시계</source>
        <translation>制作時計</translation>
    </message>
    <message>
        <source>미리보기 창을 클릭하면 빠른 재생</source>
        <translation>プレビューウィンドウをクリックするとクイックプレイ</translation>
    </message>
    <message>
        <source>NDI로 Sony VISCA over IP 사용</source>
        <translation>NDI で Sony VISCA over IP を使用</translation>
    </message>
    <message>
        <source>T-바 전환에서도 트리거 실행</source>
        <translation>T バーのトランジションでもトリガーを実行</translation>
    </message>
    <message>
        <source>컨트롤 서피스 사용</source>
        <translation>コントロールサーフェスを使用</translation>
    </message>
    <message>
        <source>컨트롤러 플러그 앤 플레이</source>
        <translation>コントローラーのプラグアンドプレイ</translation>
    </message>
    <message>
        <source>데이터 소스를 전역 설정에 저장</source>
        <translation>データソースをグローバル設定に保存</translation>
    </message>
    <message>
        <source>여러 인스턴스 사용</source>
        <translation>複数インスタンスを使用</translation>
    </message>
    <message>
        <source>VASK를 다시 시작하면 적용됩니다</source>
        <translation>VASK を再起動すると適用されます</translation>
    </message>
    <message>
        <source>언어:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>전환 표시:</source>
        <translation>トランジション表示:</translation>
    </message>
    <message>
        <source>빠른 재생 전환:</source>
        <translation>クイックプレイのトランジション:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>페이드 투 블랙 시간:</source>
        <translation>フェード・トゥ・ブラックの時間:</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>녹화 기본 폴더:</source>
        <translation>録画の既定フォルダー:</translation>
    </message>
    <message>
        <source>파일 이름 형식:</source>
        <translation>ファイル名の形式:</translation>
    </message>
    <message>
        <source>예:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source> 프레임</source>
        <translation> フレーム</translation>
    </message>
    <message>
        <source>녹화 메모리 버퍼:</source>
        <translation>録画メモリバッファ:</translation>
    </message>
    <message>
        <source>이전 설정으로 녹화를 자동 설정</source>
        <translation>前回の設定で録画を自動設定</translation>
    </message>
    <message>
        <source>인터레이스 녹화</source>
        <translation>インターレース録画</translation>
    </message>
    <message>
        <source>코덱·비트레이트·파일 이름 줄기는 하단 바 녹화 ⚙(녹화 설정 창)에서 바꿉니다.</source>
        <translation>コーデック・ビットレート・ファイル名の語幹は下部バーの録画 ⚙ (録画設定ウィンドウ) で変更します。</translation>
    </message>
    <message>
        <source>녹화 기본 폴더</source>
        <translation>録画の既定フォルダー</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>포트:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>웹 사이트 주소:</source>
        <translation>ウェブサイトのアドレス:</translation>
    </message>
    <message>
        <source>같은 네트워크의 휴대 전화·태블릿 브라우저에서 이 주소를 열면 웹 컨트롤러(단축키·스위처·탈리)를 쓸 수 있습니다.</source>
        <translation>同じネットワークのスマートフォン・タブレットのブラウザーでこのアドレスを開くと、ウェブコントローラー (ショートカット・スイッチャー・タリー) を使えます。</translation>
    </message>
    <message>
        <source>사용자 이름:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>암호:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>로그인 없이 허용할 페이지:</source>
        <translation>ログインなしで許可するページ:</translation>
    </message>
    <message>
        <source>이 컴퓨터의 프로그램은 로그인 없이 접근 허용</source>
        <translation>このコンピューターのプログラムにはログインなしでアクセスを許可</translation>
    </message>
    <message>
        <source>웹 및 TCP API 보안 강화</source>
        <translation>Web および TCP API のセキュリティを強化</translation>
    </message>
    <message>
        <source>LAN에서만 접근 허용</source>
        <translation>LAN からのアクセスのみ許可</translation>
    </message>
    <message>
        <source>TCP 포트:</source>
        <translation>TCP ポート:</translation>
    </message>
    <message>
        <source>웹 컨트롤러 페이지(/, /controller, /tally, %1 /livepen/)와 HTTP API(/api)가 이 포트로 열립니다. HTTP 포트·사용 변경은 다시 시작하면, 로그인·LAN 제한·TCP API 변경은 확인을 누르면 바로 적용됩니다. TCP 포트도 바꿀 수 있습니다(호환 클라이언트의 기본값은 8099).</source>
        <translation>ウェブコントローラーのページ (/, /controller, /tally, %1 /livepen/) と HTTP API (/api) はこのポートで開きます。HTTP ポート・使用の変更は再起動後に、ログイン・LAN 制限・TCP API の変更は OK を押すとすぐ適用されます。TCP ポートも変更できます (互換クライアントの既定値は 8099)。</translation>
    </message>
    <message>
        <source>API로 추가하는 데이터 소스 파일은 이 폴더 안에 있어야 합니다</source>
        <translation>API で追加するデータソースのファイルはこのフォルダー内に置く必要があります</translation>
    </message>
    <message>
        <source>데이터 소스 폴더:</source>
        <translation>データソースフォルダー:</translation>
    </message>
    <message>
        <source>데이터 소스 폴더</source>
        <translation>データソースフォルダー</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutDialog</name>
    <message>
        <source>단축키</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>MIDI·게임 컨트롤러의 컨트롤 찾기</source>
        <translation>MIDI・ゲームコントローラーのコントロール検出</translation>
    </message>
    <message>
        <source>모든 값</source>
        <translation>すべての値</translation>
    </message>
    <message>
        <source>MIDI 값</source>
        <translation>MIDI 値</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>(기능 선택...)</source>
        <translation>(機能を選択...)</translation>
    </message>
    <message>
        <source>입력 번호에 단축키 지정</source>
        <translation>入力番号に割り当てる</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬 단축키)</source>
        <translation>このプリセットのみ (ローカルショートカット)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>키:</source>
        <translation>キー:</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>コントロール:</translation>
    </message>
    <message>
        <source>기능:</source>
        <translation>機能:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>入力:</translation>
    </message>
    <message>
        <source>값:</source>
        <translation>値:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>(키보드 키)</source>
        <translation>(キーボードのキー)</translation>
    </message>
    <message>
        <source>키와 기능을 지정하세요.</source>
        <translation>キーと機能を指定してください。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutPadDialog</name>
    <message>
        <source>단축키</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>등록된 단축키가 없습니다. 편집을 눌러 설정 &gt; 단축키에서 추가하세요.</source>
        <translation>登録されたショートカットはありません。編集を押して 設定 &gt; ショートカット で追加してください。</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Web コントローラー</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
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
        <translation>すべて</translation>
    </message>
    <message>
        <source>키보드</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>컨트롤 서피스</source>
        <translation>コントロールサーフェス</translation>
    </message>
    <message>
        <source>조이스틱</source>
        <translation>ジョイスティック</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다</source>
        <translation>これを押してからキーを押すと、そのキーを使うショートカットの行を選びます</translation>
    </message>
    <message>
        <source>키</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>값</source>
        <translation>値</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>MIDI 설정</source>
        <translation>MIDI 設定</translation>
    </message>
    <message>
        <source>템플릿</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>출하 상태에는 단축키가 없습니다. &apos;추가&apos;로 키와 기능을 정하고, &apos;찾기&apos;를 누른 뒤 키를 누르면 그 키를 쓰는 줄을 고릅니다.</source>
        <translation>初期状態ではショートカットはありません。「追加」でキーと機能を決め、「検索」を押してからキーを押すと、そのキーを使う行を選びます。</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(存在しない入力)</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>이 프리셋</source>
        <translation>このプリセット</translation>
    </message>
    <message>
        <source>전역</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>キーを押してください...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePage</name>
    <message>
        <source>이 소스 이름에는 &quot;|&quot;가 들어 있어 입력으로 추가할 수 없습니다.</source>
        <translation>このソース名には「|」が含まれているため、入力として追加できません。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePopup</name>
    <message>
        <source>새 입력 %1개 · 출처 (선택)</source>
        <translation>新しい入力 %1 件 · 出典 (任意)</translation>
    </message>
    <message>
        <source>제공처 (비우면 넣지 않음)</source>
        <translation>提供元 (空なら設定しません)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatisticsDialog</name>
    <message>
        <source>통계</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>소스 드롭</source>
        <translation>ソースドロップ</translation>
    </message>
    <message>
        <source>렌더러 드롭</source>
        <translation>レンダラードロップ</translation>
    </message>
    <message>
        <source>재동기</source>
        <translation>再同期</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>개요</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>SRT statistics column: the connection</comment>
        <translation>接続</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>대역폭</source>
        <translation>帯域幅</translation>
    </message>
    <message>
        <source>패킷 손실</source>
        <translation>パケットロス</translation>
    </message>
    <message>
        <source>총 데이터</source>
        <translation>総データ量</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>소스</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>ドロップフレーム</translation>
    </message>
    <message>
        <source>인코더</source>
        <translation>エンコーダー</translation>
    </message>
    <message>
        <source>대역폭(mbps)</source>
        <translation>帯域幅 (Mbps)</translation>
    </message>
    <message>
        <source>프레임당 처리 시간</source>
        <translation>フレームあたりの処理時間</translation>
    </message>
    <message>
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>분석 fps</source>
        <translation>解析 fps</translation>
    </message>
    <message>
        <source>프레임당 ms</source>
        <translation>フレームあたり ms</translation>
    </message>
    <message>
        <source>드롭</source>
        <translation>ドロップ</translation>
    </message>
    <message>
        <source>사람</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>AI 비전</source>
        <translation>AI ビジョン</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>%1 fps · 렌더 %2 ms</source>
        <translation>%1 fps · レンダー %2 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms 드롭: %3/%4 리샘플: 0/0</source>
        <translation>%1/%2 ms ドロップ: %3/%4 リサンプル: 0/0</translation>
    </message>
    <message>
        <source>재생 중</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>일시정지</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>AI 비전이 이 실행에 없습니다.</source>
        <translation>この実行環境には AI ビジョンがありません。</translation>
    </message>
    <message>
        <source>SRT 패킷 손실·RTT와 OMT는 측정하지 않습니다.</source>
        <translation>SRTのパケット損失・RTTとOMTは測定していません。</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>マスター</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>配信 %1</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>マルチコーダー</translation>
    </message>
    <message>
        <source>SRT 출력 %1</source>
        <translation>SRT出力 %1</translation>
    </message>
    <message>
        <source>AI 비전: 분석하는 입력 없음</source>
        <translation>AIビジョン: 解析中の入力なし</translation>
    </message>
    <message>
        <source>AI 비전: 준비 중…</source>
        <translation>AIビジョン: 準備中…</translation>
    </message>
    <message>
        <source>AI 비전: %1 · CPU %2 % · %3 %4 % · 프레임당 %5 ms · 드롭 %6</source>
        <translation>AIビジョン: %1 · CPU %2 % · %3 %4 % · 1フレーム %5 ms · ドロップ %6</translation>
    </message>
    <message>
        <source>분석 시간</source>
        <translation>解析時間</translation>
    </message>
    <message>
        <source>GPU 사용 시간</source>
        <translation>GPU使用時間</translation>
    </message>
    <message>
        <source>AI 비전을 쓸 수 없습니다: %1</source>
        <translation>AIビジョンを使用できません: %1</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>런타임 없음</source>
        <translation>ランタイムなし</translation>
    </message>
    <message>
        <source>사람 찾는 중</source>
        <translation>人物を検索中</translation>
    </message>
    <message>
        <source>추적 중</source>
        <translation>追跡中</translation>
    </message>
    <message>
        <source>방송 중 고정</source>
        <translation>オンエア中は固定</translation>
    </message>
    <message>
        <source>AI 일시정지</source>
        <translation>AI一時停止</translation>
    </message>
    <message>
        <source>디지털</source>
        <translation>デジタル</translation>
    </message>
    <message>
        <source>준비하는 중</source>
        <translation>準備中</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatusBarView</name>
    <message>
        <source>렌더러: %1</source>
        <translation>レンダラー: %1</translation>
    </message>
    <message>
        <source>GPU 경고: 렌더 시간 %1 ms</source>
        <translation>GPU 警告: レンダー時間 %1 ms</translation>
    </message>
    <message>
        <source>CPU 경고: %1 %</source>
        <translation>CPU 警告: %1 %</translation>
    </message>
    <message>
        <source>렌더 시간:</source>
        <translation>レンダー時間:</translation>
    </message>
    <message>
        <source>GPU 메모리:</source>
        <translation>GPU メモリ:</translation>
    </message>
    <message>
        <source>전체:</source>
        <translation>全体:</translation>
    </message>
    <message>
        <source>네트워크 상태 창 열기</source>
        <translation>ネットワーク状態ウィンドウを開く</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlertBand</name>
    <message>
        <source>비트레이트 낮추기</source>
        <translation>ビットレートを下げる</translation>
    </message>
    <message>
        <source>자세히</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>이 송출 끄기</source>
        <translation>この配信をオフ</translation>
    </message>
    <message>
        <source>이 목적지의 송출만 멈춥니다 (다른 송출·녹화는 그대로)</source>
        <translation>この配信先への配信だけを停止します (他の配信・録画はそのまま)</translation>
    </message>
    <message>
        <source>이 경고 숨기기 (그 송출의 상태가 바뀌면 다시 보임)</source>
        <translation>この警告を隠す (その配信の状態が変わると再表示)</translation>
    </message>
    <message>
        <source>송출 중에는 비트레이트를 바꿀 수 없어 이 송출의 설정을 엽니다. 권장: 비디오 %1 kb/s (지금의 약 75%). 바꾼 값은 다음 연결부터 적용됩니다.</source>
        <translation>配信中はビットレートを変更できないため、この配信の設定を開きます。推奨: ビデオ %1 kb/s (現在の約 75%)。変更した値は次の接続から適用されます。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlerts</name>
    <message>
        <source>연결 중</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>인터넷이 보내는 속도를 못 따라갑니다</source>
        <translation>インターネットの送信速度が追いつきません</translation>
    </message>
    <message>
        <source>프레임이 끊기고 있습니다</source>
        <translation>フレームが落ちています</translation>
    </message>
    <message>
        <source>데이터가 거의 나가지 않습니다</source>
        <translation>データがほとんど送出されていません</translation>
    </message>
    <message>
        <source>전송률이 목표보다 낮습니다</source>
        <translation>送信レートが目標を下回っています</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>再接続中</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>エラーで停止</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>다시 연결 중 (%1번째 시도)</source>
        <translation>再接続中 (%1 回目)</translation>
    </message>
    <message>
        <source>%1초 뒤</source>
        <translation>%1 秒後</translation>
    </message>
    <message>
        <source>%1 외 %2곳</source>
        <translation>%1 ほか %2 件</translation>
    </message>
    <message>
        <source>송출 끊김 · %1 — %2</source>
        <translation>配信切断 · %1 — %2</translation>
    </message>
    <message>
        <source>녹화와 다른 송출은 계속됩니다</source>
        <translation>録画と他の配信は続いています</translation>
    </message>
    <message>
        <source>녹화는 계속됩니다</source>
        <translation>録画は続いています</translation>
    </message>
    <message>
        <source>다른 송출은 계속됩니다</source>
        <translation>他の配信は続いています</translation>
    </message>
    <message>
        <source>끊긴 지 %1</source>
        <translation>切断から %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>配信 %1 · %2</translation>
    </message>
    <message>
        <source>송출 %1 · %2
마지막 오류: %3</source>
        <translation>配信 %1 · %2
最後のエラー: %3</translation>
    </message>
    <message>
        <source>송출 불안정 · %1</source>
        <translation>配信不安定 · %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>送信レート %1 / 目標 %2</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>キュー %1/%2</translation>
    </message>
    <message>
        <source>최근 10초 끊긴 프레임 %1</source>
        <translation>直近 10 秒の欠落フレーム %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2
판단 규칙: %3</source>
        <translation>配信 %1 · %2
判定ルール: %3</translation>
    </message>
    <message>
        <source>%1 다시 연결됨 · 끊겨 있던 시간 %2</source>
        <translation>%1 再接続 · 切断されていた時間 %2</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamChips</name>
    <message>
        <source>연결 중</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>불안정</source>
        <translation>不安定</translation>
    </message>
    <message>
        <source>다시 연결 중 %1</source>
        <translation>再接続中 %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>エラーで停止</translation>
    </message>
    <message>
        <source>회선: -</source>
        <translation>回線: -</translation>
    </message>
    <message>
        <source>회선: %1</source>
        <translation>回線: %1</translation>
    </message>
    <message>
        <source>회선: %1 (보내기 %2)</source>
        <translation>回線: %1 (送信 %2)</translation>
    </message>
    <message>
        <source>끊김</source>
        <translation>欠落</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>配信 %1 · %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>送信レート %1 / 目標 %2</translation>
    </message>
    <message>
        <source>끊긴 프레임 %1 (최근 1분 %2)</source>
        <translation>欠落フレーム %1 (直近 1 分 %2)</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>キュー %1/%2</translation>
    </message>
    <message>
        <source>다시 연결: %1번</source>
        <translation>再接続: %1 回</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>最後のエラー: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 상태 창</source>
        <translation>クリック: 配信状態ウィンドウ</translation>
    </message>
    <message>
        <source>송출 %1곳</source>
        <translation>配信 %1 件</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamForm</name>
    <message>
        <source>저지연 모드</source>
        <translation>低遅延モード</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>ハードウェアデコーダーを使用</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>すべてのアダプター</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>ストリームの種類</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>バッファー</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>オーディオトラック</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>受信アドレス</translation>
    </message>
    <message>
        <source>FFmpeg(LGPL) 라이브러리로 RTSP·Transport Stream(UDP·TCP)·HTTP·HLS·RTMP·SRT 스트림을 엽니다.</source>
        <translation>FFmpeg (LGPL) ライブラリで RTSP・Transport Stream（UDP・TCP）・HTTP・HLS・RTMP・SRT ストリームを開きます。</translation>
    </message>
    <message>
        <source>스트림 유형(전송 방식)·버퍼·저지연 모드·SRT 지연 시간·디코더 지연·암호·하드웨어 디코더를 적용합니다.</source>
        <translation>ストリームの種類（転送方式）・バッファー・低遅延モード・SRT レイテンシー・デコーダー遅延・パスワード・ハードウェアデコーダーを適用します。</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러올 수 없으면 SRT 외의 스트림은 내장 플레이어로 엽니다.</source>
        <translation>FFmpeg ライブラリを読み込めない場合、SRT 以外のストリームは内蔵プレーヤーで開きます。</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>호스트</source>
        <translation>ホスト</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthView</name>
    <message>
        <source>지금 비트레이트</source>
        <translation>現在のビットレート</translation>
    </message>
    <message>
        <source>목표 %1</source>
        <translation>目標 %1</translation>
    </message>
    <message>
        <source>끊긴 프레임 (최근 1분)</source>
        <translation>欠落フレーム (直近 1 分)</translation>
    </message>
    <message>
        <source>이번 송출 전체 %1</source>
        <translation>この配信全体で %1</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>보내기를 기다리는 프레임</source>
        <translation>送信待ちのフレーム</translation>
    </message>
    <message>
        <source>다시 연결</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>%1 回</translation>
    </message>
    <message>
        <source>끊기면 5초마다 저절로 다시 연결</source>
        <translation>切断されると 5 秒ごとに自動で再接続</translation>
    </message>
    <message>
        <source>송출 시간</source>
        <translation>配信時間</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>開始 %1</translation>
    </message>
    <message>
        <source>회선</source>
        <translation>回線</translation>
    </message>
    <message>
        <source>네트워크 정보 없음</source>
        <translation>ネットワーク情報なし</translation>
    </message>
    <message>
        <source>보내기 %1</source>
        <translation>送信 %1</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>配信 %1</translation>
    </message>
    <message>
        <source>비트레이트 (최근 60초)</source>
        <translation>ビットレート (直近 60 秒)</translation>
    </message>
    <message>
        <source>60초 전</source>
        <translation>60 秒前</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>빨간 눈금 = 끊긴 프레임</source>
        <translation>赤い目盛り = 欠落フレーム</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthWindow</name>
    <message>
        <source>송출 상태</source>
        <translation>配信状態</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>配信設定...</translation>
    </message>
    <message>
        <source>송출하고 있지 않습니다. 송출을 시작하면 목적지마다 탭이 생깁니다.</source>
        <translation>配信していません。配信を開始すると配信先ごとにタブが作られます。</translation>
    </message>
    <message>
        <source>SRT 지연·손실은 표시되지 않습니다</source>
        <translation>SRT の遅延・損失は表示されません</translation>
    </message>
    <message>
        <source>VASK에 들어 있는 FFmpeg의 SRT는 지연·패킷 손실 통계를 내보내지 않아 보여 줄 수 없습니다.</source>
        <translation>VASK に含まれる FFmpeg の SRT は遅延・パケットロスの統計を出力しないため、表示できません。</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>송출 로그...</source>
        <translation>配信ログ...</translation>
    </message>
    <message>
        <source>이 송출의 연결·FFmpeg 기록 (로그 파일 폴더도 거기서 엽니다)</source>
        <translation>この配信の接続・FFmpeg の履歴 (ログファイルのフォルダーもそこから開けます)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>불안정 · %1</source>
        <translation>不安定 · %1</translation>
    </message>
    <message>
        <source>정상 · 송출 중</source>
        <translation>正常 · 配信中</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>配信 %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamMonitor</name>
    <message>
        <source>연결 시작</source>
        <translation>接続開始</translation>
    </message>
    <message>
        <source>송출 시작</source>
        <translation>配信開始</translation>
    </message>
    <message>
        <source>불안정: %1</source>
        <translation>不安定: %1</translation>
    </message>
    <message>
        <source>다시 안정됨</source>
        <translation>再び安定</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중</source>
        <translation>切断 — 再接続中</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중 (%1)</source>
        <translation>切断 — 再接続中 (%1)</translation>
    </message>
    <message>
        <source>다시 연결됨 · 끊겨 있던 시간 %1</source>
        <translation>再接続 · 切断時間 %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>エラーで停止</translation>
    </message>
    <message>
        <source>오류로 멈춤 (%1)</source>
        <translation>エラーで停止 (%1)</translation>
    </message>
    <message>
        <source>송출 정지</source>
        <translation>配信停止</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamSettingsDialog</name>
    <message>
        <source>스트림 설정 - %1</source>
        <translation>ストリーム設定 - %1</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ミリ秒</translation>
    </message>
    <message>
        <source>저지연 모드</source>
        <translation>低遅延モード</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>ハードウェアデコーダーを使用</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>すべてのアダプター</translation>
    </message>
    <message>
        <source>수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터</source>
        <translation>受信する種類（SRT Listener、Transport Stream UDP / TCP）がバインドするこのコンピューターのアドレス。空欄にするとすべてのアダプター</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>ストリームの種類</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>バッファー</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>オーディオトラック</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>受信アドレス</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamStatusPanel</name>
    <message>
        <source>송출 %1: %2</source>
        <translation>配信 %1: %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>状態: %1</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>アドレス: %1</translation>
    </message>
    <message>
        <source>인코더: %1</source>
        <translation>エンコーダー: %1</translation>
    </message>
    <message>
        <source>화면: %1x%2, %3 fps, 목표 %4 kb/s (영상 %5 + 오디오 %6)</source>
        <translation>画面: %1x%2、%3 fps、目標 %4 kb/s (映像 %5 + 音声 %6)</translation>
    </message>
    <message>
        <source>전송률: %1 · 버린 프레임: %2 · 대기열: %3프레임</source>
        <translation>送信レート: %1 · 破棄フレーム: %2 · 待ち行列: %3フレーム</translation>
    </message>
    <message>
        <source>재연결: %1번</source>
        <translation>再接続: %1回</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>最後のエラー: %1</translation>
    </message>
    <message>
        <source>클릭: 송출 설정 열기</source>
        <translation>クリック: 配信設定を開く</translation>
    </message>
    <message>
        <source>송출 %1개</source>
        <translation>配信 %1件</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>재연결</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)</source>
        <translation>送信がエンコードに追いつかない (待ち行列が3秒以上たまる)</translation>
    </message>
    <message>
        <source>최근 5초 안에 버린 프레임이 있음</source>
        <translation>直近5秒以内に破棄したフレームあり</translation>
    </message>
    <message>
        <source>데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)</source>
        <translation>データが送信されていない (4秒以上16 kb/s未満)</translation>
    </message>
    <message>
        <source>전송률이 목표의 80% 미만 (3초 넘게)</source>
        <translation>送信レートが目標の80%未満 (3秒以上)</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>再接続中</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>エラーで停止</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamToast</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>クリックすると閉じます</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingQualityDialog</name>
    <message>
        <source>송출 품질</source>
        <translation>配信品質</translation>
    </message>
    <message>
        <source>송출할 믹스: 마스터, 버스 하나 또는 버스 조합(채널을 나란히). 여러 채널을 받지 않는 서비스가 많으니 보통은 마스터나 버스 하나를 쓰세요.</source>
        <translation>配信するミックス: マスター、バス 1 つ、またはバスの組み合わせ (チャンネルを並べる)。複数チャンネルを受け付けないサービスが多いため、通常はマスターかバス 1 つを使ってください。</translation>
    </message>
    <message>
        <source>비디오 비트레이트 (kbps)</source>
        <translation>ビデオビットレート (kbps)</translation>
    </message>
    <message>
        <source>인코딩 크기</source>
        <translation>エンコードサイズ</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>オーディオビットレート (kbps)</translation>
    </message>
    <message>
        <source>비디오 &gt; 소스</source>
        <translation>ビデオ &gt; ソース</translation>
    </message>
    <message>
        <source>비디오 &gt; 형식</source>
        <translation>ビデオ &gt; 形式</translation>
    </message>
    <message>
        <source>비디오 &gt; 프로필</source>
        <translation>ビデオ &gt; プロファイル</translation>
    </message>
    <message>
        <source>비디오 &gt; 레벨</source>
        <translation>ビデオ &gt; レベル</translation>
    </message>
    <message>
        <source>비디오 &gt; 프리셋</source>
        <translation>ビデオ &gt; プリセット</translation>
    </message>
    <message>
        <source>비디오 &gt; 화면 비율 / 자르기</source>
        <translation>ビデオ &gt; 画面比率 / 切り抜き</translation>
    </message>
    <message>
        <source>오디오 &gt; 형식</source>
        <translation>オーディオ &gt; 形式</translation>
    </message>
    <message>
        <source>오디오 &gt; 채널</source>
        <translation>オーディオ &gt; チャンネル</translation>
    </message>
    <message>
        <source>모든 스트림 공통 설정</source>
        <translation>すべてのストリーム共通の設定</translation>
    </message>
    <message>
        <source>키프레임 간격 (초)</source>
        <translation>キーフレーム間隔 (秒)</translation>
    </message>
    <message>
        <source>송출 지연 (초)</source>
        <translation>配信遅延 (秒)</translation>
    </message>
    <message>
        <source>스레드</source>
        <translation>スレッド</translation>
    </message>
    <message>
        <source>네트워크 버퍼 (초)</source>
        <translation>ネットワークバッファー (秒)</translation>
    </message>
    <message>
        <source>엄격한 CBR</source>
        <translation>厳密な CBR</translation>
    </message>
    <message>
        <source>NAL CBR</source>
        <translation>NAL CBR</translation>
    </message>
    <message>
        <source>키프레임 정렬</source>
        <translation>キーフレーム整列</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingSettingsDialog</name>
    <message>
        <source>프로필 추가</source>
        <translation>プロファイルを追加</translation>
    </message>
    <message>
        <source>새 프로필 이름</source>
        <translation>新しいプロファイル名</translation>
    </message>
    <message>
        <source>송출 설정</source>
        <translation>配信設定</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>목적지</source>
        <translation>配信先</translation>
    </message>
    <message>
        <source>표시 이름</source>
        <translation>表示名</translation>
    </message>
    <message>
        <source>채널·페이지명 (선택, 송출 상태 줄에 표시)</source>
        <translation>チャンネル・ページ名 (任意、配信状態行に表示)</translation>
    </message>
    <message>
        <source>T-바 아래 송출 상태 줄에 서비스 이름과 함께 보입니다. 스트림 키로 보내는 목적지는 채널 이름을 알 수 없어 직접 적습니다.</source>
        <translation>T バー下の配信状態行にサービス名と一緒に表示されます。ストリームキーで送る配信先はチャンネル名が分からないため、ここに入力します。</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>스트림 1 품질 사용</source>
        <translation>ストリーム 1 の品質を使用</translation>
    </message>
    <message>
        <source>품질 세부 설정</source>
        <translation>品質の詳細設定</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>내장 FFmpeg(LGPL) 엔진 하나로 송출합니다. FMLE(외부 프로그램)는 지원하지 않습니다.</source>
        <translation>内蔵の FFmpeg (LGPL) エンジン 1 つで配信します。FMLE (外部プログラム) には対応していません。</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>ハードウェアエンコーダーを使用</translation>
    </message>
    <message>
        <source>응용 프로그램</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>모두 시작</source>
        <translation>すべて開始</translation>
    </message>
    <message>
        <source>상태 보기</source>
        <translation>状態を表示</translation>
    </message>
    <message>
        <source>저장 후 닫기</source>
        <translation>保存して閉じる</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>ストリーム ID</translation>
    </message>
    <message>
        <source>스트림 이름 또는 키</source>
        <translation>ストリーム名またはキー</translation>
    </message>
    <message>
        <source>SRT 송출 (Caller 모드, MPEG-TS)</source>
        <translation>SRT 配信 (Caller モード、MPEG-TS)</translation>
    </message>
    <message>
        <source>모두 정지</source>
        <translation>すべて停止</translation>
    </message>
    <message>
        <source>%1 정지</source>
        <translation>%1 停止</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>%1 開始</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>配信</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>すべての配信を停止しますか?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>配信 %1 を停止しますか?</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>스트림 사용자 이름</source>
        <translation>ストリームのユーザー名</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>사용자 에이전트</source>
        <translation>ユーザーエージェント</translation>
    </message>
    <message>
        <source>서비스 로그인형 목적지는 지원하지 않습니다. 서비스가 주는 RTMP 주소와 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>サービスへのログインが必要な配信先には対応していません。サービスが提供する RTMP アドレスとキーで Custom RTMP Server を使ってください。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingStatusDialog</name>
    <message>
        <source>송출 로그</source>
        <translation>配信ログ</translation>
    </message>
    <message>
        <source>로그 파일 보기</source>
        <translation>ログファイルを表示</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>스트림 %1: %2  %3  %4  %5 kbps  프레임 %6  드롭 %7  재연결 %8  %9</source>
        <translation>ストリーム %1: %2  %3  %4  %5 kbps  フレーム %6  ドロップ %7  再接続 %8  %9</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TallyTab</name>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino タリーライト</translation>
    </message>
    <message>
        <source>COM 포트</source>
        <translation>COM ポート</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>タリー番号</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>기타 탈리 조명</source>
        <translation>その他のタリーライト</translation>
    </message>
    <message>
        <source>웹 탈리와 다른 탈리 조명 방식은 설정 &gt; 탈리 조명 탭을 보세요.</source>
        <translation>Web タリーやその他のタリーライト方式は、設定 &gt; タリーライト タブを参照してください。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1（未接続）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleEditor</name>
    <message>
        <source>시각 24시간 00-24</source>
        <translation>時刻 24時間制 00-24</translation>
    </message>
    <message>
        <source>시각 24시간 0-24</source>
        <translation>時刻 24時間制 0-24</translation>
    </message>
    <message>
        <source>시각 12시간 00-12</source>
        <translation>時刻 12時間制 00-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12</source>
        <translation>時刻 12時間制 0-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12 오전/오후</source>
        <translation>時刻 12時間制 0-12 午前/午後</translation>
    </message>
    <message>
        <source>정한 시각까지 카운트다운</source>
        <translation>指定時刻までカウントダウン</translation>
    </message>
    <message>
        <source>날짜 (일/월/년)</source>
        <translation>日付 (日/月/年)</translation>
    </message>
    <message>
        <source>날짜 (월/일/년)</source>
        <translation>日付 (月/日/年)</translation>
    </message>
    <message>
        <source>날짜와 시각</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>타이틀 편집기: %1</source>
        <translation>タイトル編集: %1</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>色</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>켜져 있으면 글자를 칠 때마다 바로 송출에 반영합니다. 끄면 다시 켤 때 반영합니다.</source>
        <translation>オンの間は入力するたびにすぐ送出に反映します。オフにすると、再びオンにしたときに反映します。</translation>
    </message>
    <message>
        <source>타이틀 프리셋</source>
        <translation>タイトルプリセット</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>글꼴 창</source>
        <translation>フォントウィンドウ</translation>
    </message>
    <message>
        <source>글자 작게</source>
        <translation>文字を小さく</translation>
    </message>
    <message>
        <source>글자 크게</source>
        <translation>文字を大きく</translation>
    </message>
    <message>
        <source>색</source>
        <translation>色</translation>
    </message>
    <message>
        <source>글자 / 객체 색</source>
        <translation>文字 / オブジェクトの色</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>ティッカー</translation>
    </message>
    <message>
        <source>티커 설정</source>
        <translation>ティッカー設定</translation>
    </message>
    <message>
        <source>데이터 소스</source>
        <translation>データソース</translation>
    </message>
    <message>
        <source>선택한 필드에 데이터 소스 연결</source>
        <translation>選択したフィールドにデータソースを接続</translation>
    </message>
    <message>
        <source>맞춤법</source>
        <translation>スペル</translation>
    </message>
    <message>
        <source>맞춤법 검사</source>
        <translation>スペルチェック</translation>
    </message>
    <message>
        <source>다른 서식...</source>
        <translation>その他の書式...</translation>
    </message>
    <message>
        <source>이 필드의 글자색</source>
        <translation>このフィールドの文字色</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>카운트다운 시작</source>
        <translation>カウントダウン開始</translation>
    </message>
    <message>
        <source>카운트다운 일시정지 / 다시 시작</source>
        <translation>カウントダウン一時停止 / 再開</translation>
    </message>
    <message>
        <source>카운트다운 정지</source>
        <translation>カウントダウン停止</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(画像なし)</translation>
    </message>
    <message>
        <source>이미지 열기</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>左</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>右</translation>
    </message>
    <message>
        <source>위</source>
        <translation>上</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>下</translation>
    </message>
    <message>
        <source>바꾸기 (처음부터 다시)</source>
        <translation>置き換え (最初から)</translation>
    </message>
    <message>
        <source>이어 붙이기</source>
        <translation>後ろに追加</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>카운트다운 설정</source>
        <translation>カウントダウン設定</translation>
    </message>
    <message>
        <source>거꾸로 (카운트업)</source>
        <translation>逆方向 (カウントアップ)</translation>
    </message>
    <message>
        <source>정지 시각</source>
        <translation>停止時刻</translation>
    </message>
    <message>
        <source>정지 중에 %1 표시</source>
        <translation>停止中に %1 を表示</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>표시 형식</source>
        <translation>表示形式</translation>
    </message>
    <message>
        <source>현재 시각</source>
        <translation>現在時刻</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>방향</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>출연진</source>
        <translation>出演者</translation>
    </message>
    <message>
        <source>출연자 고르기</source>
        <translation>出演者を選ぶ</translation>
    </message>
    <message>
        <source>인물 목록의 출연자: 고르면 이름과 직함이 바로 바뀝니다 (송출 중이면 화면에서 그대로 바뀜)</source>
        <translation>人物リストの出演者: 選ぶと名前と肩書きがすぐに変わります (送出中なら画面でもそのまま変わります)</translation>
    </message>
    <message>
        <source>이전 출연자</source>
        <translation>前の出演者</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>次へ ▶</translation>
    </message>
    <message>
        <source>다음 출연자 (마지막 다음은 처음)</source>
        <translation>次の出演者 (最後の次は最初)</translation>
    </message>
    <message>
        <source>인물 목록...</source>
        <translation>人物リスト...</translation>
    </message>
    <message>
        <source>인물 목록 창</source>
        <translation>人物リストウィンドウ</translation>
    </message>
    <message>
        <source>지금 이름 추가</source>
        <translation>この名前を追加</translation>
    </message>
    <message>
        <source>지금 자막의 이름과 직함을 인물 목록에 출연자로 넣습니다</source>
        <translation>現在の字幕の名前と肩書きを出演者として人物リストに入れます</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1人</translation>
    </message>
    <message>
        <source>인물 목록이 비어 있습니다</source>
        <translation>人物リストは空です</translation>
    </message>
    <message>
        <source>이름을 먼저 적어 주세요.</source>
        <translation>先に名前を入力してください。</translation>
    </message>
    <message>
        <source>인물 목록의 이름은 %1자까지입니다.</source>
        <translation>人物リストの名前は %1 文字までです。</translation>
    </message>
    <message>
        <source>지금 내용을 프리셋으로 추가</source>
        <translation>現在の内容をプリセットとして追加</translation>
    </message>
    <message>
        <source>고른 프리셋 지우기</source>
        <translation>選んだプリセットを削除</translation>
    </message>
    <message>
        <source>프리셋 모두 지우기</source>
        <translation>プリセットをすべて削除</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>CSV 파일에서 프리셋 가져오기</source>
        <translation>CSV ファイルからプリセットを読み込む</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>프리셋을 CSV 파일로 내보내기</source>
        <translation>プリセットを CSV ファイルに書き出す</translation>
    </message>
    <message>
        <source>타이틀 프리셋을 모두 지울까요?</source>
        <translation>タイトルプリセットをすべて削除しますか?</translation>
    </message>
    <message>
        <source>프리셋 가져오기</source>
        <translation>プリセットの読み込み</translation>
    </message>
    <message>
        <source>CSV (*.csv);;모든 파일 (*)</source>
        <translation>CSV (*.csv);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>프리셋 내보내기</source>
        <translation>プリセットの書き出し</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다: %1</source>
        <translation>ファイルに書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleFontDialog</name>
    <message>
        <source>템플릿 기본</source>
        <translation>テンプレートの既定</translation>
    </message>
    <message>
        <source>가늘게 (ExtraLight)</source>
        <translation>極細 (ExtraLight)</translation>
    </message>
    <message>
        <source>얇게 (Light)</source>
        <translation>細字 (Light)</translation>
    </message>
    <message>
        <source>보통 (Normal)</source>
        <translation>標準 (Normal)</translation>
    </message>
    <message>
        <source>중간 (Medium)</source>
        <translation>中字 (Medium)</translation>
    </message>
    <message>
        <source>약간 굵게 (SemiBold)</source>
        <translation>やや太字 (SemiBold)</translation>
    </message>
    <message>
        <source>굵게 (Bold)</source>
        <translation>太字 (Bold)</translation>
    </message>
    <message>
        <source>아주 굵게 (ExtraBold)</source>
        <translation>極太 (ExtraBold)</translation>
    </message>
    <message>
        <source>검게 (Black)</source>
        <translation>超極太 (Black)</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>모양</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>줄 간격</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleForm</name>
    <message>
        <source>타이틀</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>템플릿 찾기</source>
        <translation>テンプレートを探す</translation>
    </message>
    <message>
        <source>타이틀 템플릿 파일 (.kelmtitle)</source>
        <translation>タイトルテンプレートファイル (.kelmtitle)</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>최근</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>타이틀 템플릿 열기</source>
        <translation>タイトルテンプレートを開く</translation>
    </message>
    <message>
        <source>타이틀 템플릿 (*.kelmtitle *.json);;모든 파일 (*)</source>
        <translation>タイトルテンプレート (*.kelmtitle *.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>ティッカー</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>スコアボード</translation>
    </message>
    <message>
        <source>소셜</source>
        <translation>ソーシャル</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>세로</source>
        <translation>縦型</translation>
    </message>
    <message>
        <source>스팅어</source>
        <translation>スティンガー</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersManagerDialog</name>
    <message>
        <source>트리거 관리자</source>
        <translation>トリガーマネージャー</translation>
    </message>
    <message>
        <source>원본 입력</source>
        <translation>元の入力</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>ディレイ</translation>
    </message>
    <message>
        <source>값</source>
        <translation>値</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>입력 설정으로 이동</source>
        <translation>入力設定へ移動</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 (꺼짐)</source>
        <translation>%1（オフ）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersTab</name>
    <message>
        <source>트리거</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>ディレイ</translation>
    </message>
    <message>
        <source>값</source>
        <translation>値</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>ミックス</translation>
    </message>
    <message>
        <source>지연 (ms, 최대 30000)</source>
        <translation>ディレイ（ms、最大 30000）</translation>
    </message>
    <message>
        <source>시간 (ms)</source>
        <translation>時間（ms）</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>이 이벤트는 해당 기능(타이틀 카운트다운·영상 통화·Zoom·리플레이)이 생기면 동작합니다.</source>
        <translation>このイベントは、該当する機能（タイトルのカウントダウン・ビデオ通話・Zoom・リプレイ）が追加されると動作します。</translation>
    </message>
    <message>
        <source>1 = 주 출력. Mix 입력(2~16)은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>1 = メイン出力。Mix 入力 (2~16) はこのバージョンでは使用できません。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoDelayForm</name>
    <message>
        <source>출처:</source>
        <translation>ソース:</translation>
    </message>
    <message>
        <source>해상도:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <source>저장 방식:</source>
        <translation>保存方式:</translation>
    </message>
    <message>
        <source>JPEG 메모리 버퍼</source>
        <translation>JPEG メモリバッファー</translation>
    </message>
    <message>
        <source>초:</source>
        <translation>秒:</translation>
    </message>
    <message>
        <source>%1프레임, %2초 @ %3 FPS (약 %4 MB)</source>
        <translation>%1 フレーム、%2 秒 @ %3 FPS（約 %4 MB）</translation>
    </message>
    <message>
        <source>카메라 입력을 출처로 쓰기</source>
        <translation>カメラ入力をソースにする</translation>
    </message>
    <message>
        <source>저장 코덱 대신 메모리 안 JPEG 프레임으로 지연을 만듭니다. 클립 저장은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>保存用コーデックの代わりにメモリ上の JPEG フレームで遅延を作ります。クリップの保存はこのバージョンでは使用できません。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoTab</name>
    <message>
        <source>없음</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VirtualSetForm</name>
    <message>
        <source>가상 세트를 고르세요. 진행자(크로마 키 카메라)와 화면 입력은 추가한 뒤 입력 우클릭 &gt; 설정에서 정합니다.</source>
        <translation>バーチャルセットを選んでください。司会者（クロマキーカメラ）と画面の入力は、追加した後に入力の右クリック &gt; 設定 で指定します。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::WebBrowserForm</name>
    <message>
        <source>너비</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>브라우저 버전</source>
        <translation>ブラウザーのバージョン</translation>
    </message>
    <message>
        <source>GPU 가속 끄기</source>
        <translation>GPU アクセラレーションをオフ</translation>
    </message>
    <message>
        <source>웹 엔진은 항상 GPU 합성을 씁니다</source>
        <translation>Web エンジンは常に GPU 合成を使用します</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>웹 주소에 암호를 넣을 수 없습니다: 암호가 제작 파일에 그대로 남습니다.</source>
        <translation>Web アドレスにパスワードは含められません: パスワードがプロダクションファイルにそのまま残ります。</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>アドレス</translation>
    </message>
</context>
<context>
    <name>kelm::ui::YouTubeTermsPanel</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의합니다</source>
        <translation>YouTube 利用規約と VASK プライバシーポリシーに同意します</translation>
    </message>
    <message>
        <source>동의는 이 컴퓨터에 한 번 기록되고, 방침이 바뀌면 다시 묻습니다. 동의하기 전에는 YouTube에 아무것도 요청하지 않습니다.</source>
        <translation>同意はこのコンピューターに一度記録され、ポリシーが変わると再度確認します。同意する前は YouTube に何も要求しません。</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관</source>
        <translation>YouTube 利用規約</translation>
    </message>
    <message>
        <source>Google 개인정보처리방침</source>
        <translation>Google プライバシーポリシー</translation>
    </message>
    <message>
        <source>VASK 개인정보처리방침 (YouTube)</source>
        <translation>VASK プライバシーポリシー（YouTube）</translation>
    </message>
    <message>
        <source>VASK는 YouTube API 서비스를 씁니다. 쓰면 %1에 동의하는 것입니다. %2 · %3</source>
        <translation>VASK は YouTube API サービスを使用します。使用すると %1 に同意したことになります。%2 · %3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::fileopen</name>
    <message>
        <source>프리셋 열기</source>
        <translation>プリセットを開く</translation>
    </message>
    <message>
        <source>프리셋 파일을 찾을 수 없습니다.</source>
        <translation>プリセットファイルが見つかりません。</translation>
    </message>
    <message>
        <source>%1

옮겼거나 지웠을 수 있습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

移動または削除された可能性があります。現在のプロダクションはそのままです。</translation>
    </message>
    <message>
        <source>프리셋 파일을 읽을 수 없습니다.</source>
        <translation>プリセットファイルを読み込めません。</translation>
    </message>
    <message>
        <source>%1

다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

他のプログラムが使用中か、読み取り権限がありません。現在のプロダクションはそのままです。</translation>
    </message>
    <message>
        <source>VASK 프리셋이 아니거나 손상된 파일입니다.</source>
        <translation>VASK のプリセットではないか、ファイルが破損しています。</translation>
    </message>
    <message>
        <source>%1

지금 프로덕션은 그대로입니다.</source>
        <translation>%1

現在のプロダクションはそのままです。</translation>
    </message>
    <message>
        <source>더 새로운 VASK에서 저장한 프리셋입니다.</source>
        <translation>より新しい VASK で保存されたプリセットです。</translation>
    </message>
    <message>
        <source>%1

VASK를 최신 버전으로 업데이트한 뒤 여세요. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

VASK を最新バージョンに更新してから開いてください。現在のプロダクションはそのままです。</translation>
    </message>
    <message>
        <source>녹화 중에는 프리셋을 열 수 없습니다.</source>
        <translation>録画中はプリセットを開けません。</translation>
    </message>
    <message>
        <source>%1

녹화를 멈춘 뒤 파일을 다시 여세요.</source>
        <translation>%1

録画を停止してから、もう一度ファイルを開いてください。</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>켜져 있는 출력: %1</source>
        <translation>オンの出力: %1</translation>
    </message>
    <message>
        <source>PGM에 화면이 나가고 있습니다.</source>
        <translation>PGM に映像が出ています。</translation>
    </message>
    <message>
        <source>%1 파일을 열면 지금 프로덕션의 입력·오버레이·전환이 모두 바뀌고, PGM과 출력에 나가는 화면도 바로 바뀝니다.</source>
        <translation>%1 を開くと、現在のプロダクションの入力・オーバーレイ・トランジションがすべて置き換わり、PGM と出力の映像もすぐに切り替わります。</translation>
    </message>
    <message>
        <source>방송 중입니다. 이 프리셋을 열까요?</source>
        <translation>放送中です。このプリセットを開きますか？</translation>
    </message>
    <message>
        <source>그래도 열기</source>
        <translation>それでも開く</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>녹화</source>
        <comment>a running output, in a list</comment>
        <translation>録画</translation>
    </message>
    <message>
        <source>송출</source>
        <comment>a running output, in a list</comment>
        <translation>配信</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <comment>a running output, in a list</comment>
        <translation>マルチコーダー</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <comment>a running output, in a list</comment>
        <translation>外部出力</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <comment>a running output, in a list</comment>
        <translation>SRT 出力</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <comment>a running output, in a list</comment>
        <translation>リプレイ録画</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <comment>a running output, in a list</comment>
        <translation>全画面出力</translation>
    </message>
</context>
<context>
    <name>kelm::ui::netui::NetworkWindow</name>
    <message>
        <source>네트워크 상태</source>
        <translation>ネットワーク状態</translation>
    </message>
    <message>
        <source>가상·루프백 어댑터도 표시 (VPN·Hyper-V·가상 머신·블루투스 등)</source>
        <translation>仮想・ループバックアダプターも表示 (VPN・Hyper-V・仮想マシン・Bluetooth など)</translation>
    </message>
    <message>
        <source>LAN 번호 다시 매기기</source>
        <translation>LAN 番号を振り直す</translation>
    </message>
    <message>
        <source>상태 표시줄의 LAN 1~4 번호를 잊고, 지금 있는 유선 연결에 이름 순서대로 다시 매깁니다</source>
        <translation>ステータスバーの LAN 1〜4 の番号を忘れ、今ある有線接続に名前順で振り直します</translation>
    </message>
    <message>
        <source>지연은 재지 않습니다: 잴 곳이 설정되지 않았습니다 (통화 중계 서버 주소를 설정하면 그 서버에 TCP로 연결하는 데 걸린 시간을 잽니다).</source>
        <translation>遅延は測りません: 測定先が設定されていません (通話中継サーバーのアドレスを設定すると、そのサーバーへの TCP 接続時間を測ります)。</translation>
    </message>
    <message>
        <source>지연: %1에 TCP로 연결하는 데 걸린 시간 — 각 연결의 주소에서, 5초마다, 이 창이 열려 있을 때만 잽니다 (연결만 하고 바로 닫음, 다른 데이터는 보내지 않음). 실패하면 &quot;인터넷 안 됨&quot;.</source>
        <translation>遅延: %1 への TCP 接続にかかった時間 — 各接続のアドレスから、5 秒ごとに、このウィンドウが開いている間だけ測ります (接続してすぐ閉じ、ほかのデータは送りません)。失敗すると &quot;インターネットなし&quot;。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::positiontool::Tool</name>
    <message>
        <source>송출 화면에도 나오고 있어 PVW에서는 옮기지 않습니다. 송출에서 내린 뒤 옮기거나, 입력 설정 &gt; 위치에서 옮기세요.</source>
        <translation>プログラムにも出ているため、PVW では移動しません。オンエアから外してから移動するか、入力設定 &gt; 位置 で移動してください。</translation>
    </message>
    <message>
        <source>위치 조정 켜짐: PVW 화면의 자막·레이어·입력을 끌어 옮깁니다. 송출 중인 것은 옮기지 않습니다. 누르거나 Esc로 끕니다.</source>
        <translation>位置調整オン: PVW 画面のテロップ・レイヤー・入力をドラッグして移動します。オンエア中のものは移動しません。クリックするか Esc でオフにします。</translation>
    </message>
    <message>
        <source>위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 것은 잠김).</source>
        <translation>位置調整: オンにすると PVW 画面のテロップ・レイヤー・入力をドラッグして移動できます（オンエア中のものはロック）。</translation>
    </message>
    <message>
        <source>송출 화면에 나가기 시작해 옮기기를 멈췄습니다.</source>
        <translation>オンエアが始まったため、移動を停止しました。</translation>
    </message>
    <message>
        <source>위치 조정</source>
        <translation>位置調整</translation>
    </message>
    <message>
        <source>끌어서 옮기기 · Shift 한 방향 · %1 자석 끄기 · Esc 끄기</source>
        <translation>ドラッグで移動 · Shift で一方向 · %1 でスナップ解除 · Esc でオフ</translation>
    </message>
    <message>
        <source>오버레이 %1 · %2</source>
        <translation>オーバーレイ %1 · %2</translation>
    </message>
    <message>
        <source>레이어 %1 · %2</source>
        <translation>レイヤー %1 · %2</translation>
    </message>
    <message>
        <source>%1 · 송출 중이라 옮길 수 없음</source>
        <translation>%1 · オンエア中のため移動できません</translation>
    </message>
</context>
<context>
    <name>kelm::ui::streamfields</name>
    <message>
        <source>호스트</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>지연 시간 (ms)</source>
        <translation>レイテンシー（ms）</translation>
    </message>
    <message>
        <source>디코더 지연 (ms)</source>
        <translation>デコーダー遅延（ms）</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>ストリーム ID</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>鍵長</translation>
    </message>
</context>
<context>
    <name>kelm::update::AboutUpdateBox</name>
    <message>
        <source>지금 버전:</source>
        <translation>現在のバージョン:</translation>
    </message>
    <message>
        <source>확인 전</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>최신 버전:</source>
        <translation>最新バージョン:</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>지금 업데이트...</source>
        <translation>今すぐアップデート...</translation>
    </message>
    <message>
        <source>시작할 때 업데이트 확인</source>
        <translation>起動時にアップデートを確認</translation>
    </message>
    <message>
        <source>끄면 선택 업데이트를 시작할 때 알리지 않습니다. 꼭 설치해야 하는 업데이트는 이 칸과 상관없이 시작할 때마다 확인합니다(인터넷이 없으면 확인하지 않고 그대로 시작).</source>
        <translation>オフにすると任意のアップデートを起動時に通知しません。必須のアップデートはこの設定に関係なく毎回起動時に確認します(インターネットがない場合は確認せずにそのまま起動)。</translation>
    </message>
    <message>
        <source>확인하는 중...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>에 연결할 수 없습니다 (%1)</source>
        <translation>に接続できません (%1)</translation>
    </message>
    <message>
        <source>업데이트 목록을 읽을 수 없습니다 (%1)</source>
        <translation>アップデート一覧を読み取れません (%1)</translation>
    </message>
    <message>
        <source>최신 버전입니다.</source>
        <translation>最新バージョンです。</translation>
    </message>
    <message>
        <source>%1 (꼭 설치해야 함)</source>
        <translation>%1 (必須)</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 아직 없습니다.</source>
        <translation>このOS用のファイルはまだありません。</translation>
    </message>
    <message>
        <source>새 버전이 있습니다.</source>
        <translation>新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.</source>
        <translation>%1 中はインストールできません。終了してから再度確認してください。</translation>
    </message>
    <message>
        <source>설치한 VASK가 아니라서(개발 빌드) 자동으로 바꾸지 않습니다. </source>
        <translation>インストールされた VASK ではない(開発ビルド)ため、自動では置き換えません。 </translation>
    </message>
    <message>
        <source>에서 내려받으세요.</source>
        <translation>からダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>kelm::update::UpdateDialog</name>
    <message>
        <source>VASK 업데이트</source>
        <translation>VASK アップデート</translation>
    </message>
    <message>
        <source>VASK %1이(가) 나왔습니다</source>
        <translation>VASK %1 が公開されました</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 꼭 설치해야 하는 업데이트</source>
        <translation>現在のバージョン %1 · 必須のアップデート</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 선택 업데이트</source>
        <translation>現在のバージョン %1 · 任意のアップデート</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>変更点</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>(안내 없음)</source>
        <translation>(説明なし)</translation>
    </message>
    <message>
        <source>이 업데이트를 설치해야 VASK를 쓸 수 있습니다. [지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치하세요.</source>
        <translation>このアップデートをインストールしないと VASK を使えません。[今すぐアップデート]を押すとダウンロードして確認し、VASK を閉じてインストーラーのあるフォルダーを開きます。そのファイルからインストールしてください。</translation>
    </message>
    <message>
        <source>[지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. [나중에]를 누르면 지금 버전으로 시작합니다.</source>
        <translation>[今すぐアップデート]を押すとダウンロードして確認し、VASK を閉じてインストーラーのあるフォルダーを開きます。[後で]を押すと現在のバージョンで起動します。</translation>
    </message>
    <message>
        <source>내려받아 확인한 다음 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치한 뒤 새 버전을 여세요.</source>
        <translation>ダウンロードして確認したあと、VASK を閉じてインストーラーのあるフォルダーを開きます。そのファイルでインストールしてから新しいバージョンを開いてください。</translation>
    </message>
    <message>
        <source>다음에 시작할 때는 이 업데이트를 꼭 설치해야 합니다.</source>
        <translation>次回の起動時にはこのアップデートのインストールが必須です。</translation>
    </message>
    <message>
        <source>모든 사용자용으로 설치되어 있어 설치할 때 관리자 권한을 묻습니다.</source>
        <translation>全ユーザー向けにインストールされているため、インストール時に管理者権限を求められます。</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>지금 업데이트</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>내려받는 중...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>취소하고 종료</source>
        <translation>キャンセルして終了</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>내려받은 파일을 확인했습니다(크기·SHA-256). 설치를 준비하는 중...</source>
        <translation>ダウンロードしたファイルを確認しました(サイズ・SHA-256)。インストールを準備しています...</translation>
    </message>
    <message>
        <source>준비가 끝났습니다. [닫고 설치]를 누르면 VASK를 닫고 확인한 설치 파일이 든 폴더를 엽니다. VASK가 그 파일을 직접 실행하지는 않습니다.</source>
        <translation>準備ができました。[閉じてインストール]を押すと VASK を閉じ、確認済みのインストーラーのあるフォルダーを開きます。VASK がそのファイルを自分で実行することはありません。</translation>
    </message>
    <message>
        <source>닫고 설치</source>
        <translation>閉じてインストール</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 목록에 없습니다.</source>
        <translation>このOS用のファイルが一覧にありません。</translation>
    </message>
    <message>
        <source>허용되지 않은 주소입니다. </source>
        <translation>許可されていないアドレスです。 </translation>
    </message>
    <message>
        <source>의 https 주소만 받습니다.</source>
        <translation>の https アドレスのみ受け付けます。</translation>
    </message>
    <message>
        <source>내려받은 파일의 크기가 맞지 않습니다. 파일을 지웠습니다.</source>
        <translation>ダウンロードしたファイルのサイズが一致しません。ファイルを削除しました。</translation>
    </message>
    <message>
        <source>내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다.</source>
        <translation>ダウンロードしたファイルが破損しています(SHA-256 が一致しません)。ファイルを削除しました。</translation>
    </message>
    <message>
        <source>임시 폴더에 쓸 수 없습니다.</source>
        <translation>一時フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</source>
        <translation>ダウンロードできませんでした。インターネット接続を確認して再試行してください。</translation>
    </message>
    <message>
        <source>설치를 준비하지 못했습니다.</source>
        <translation>インストールを準備できませんでした。</translation>
    </message>
</context>
<context>
    <name>kelm::vision::AiCameraManager</name>
    <message>
        <source>입력 %1: AI 일시정지 (%2)</source>
        <translation>入力 %1: AI 一時停止 (%2)</translation>
    </message>
    <message>
        <source>입력 %1: AI 카메라 다시 시작</source>
        <translation>入力 %1: AI カメラを再開</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>업데이트 확인 중…</source>
        <translation>アップデートを確認中…</translation>
    </message>
    <message>
        <source>렌더러 준비 중…</source>
        <translation>レンダラーを準備中…</translation>
    </message>
    <message>
        <source>오디오·미디어 준비 중…</source>
        <translation>オーディオ・メディアを準備中…</translation>
    </message>
    <message>
        <source>녹화·송출 준비 중…</source>
        <translation>録画・配信を準備中…</translation>
    </message>
    <message>
        <source>영상 통화·리플레이 준비 중…</source>
        <translation>ビデオ通話・リプレイを準備中…</translation>
    </message>
    <message>
        <source>API·제어 준비 중…</source>
        <translation>API・コントロールを準備中…</translation>
    </message>
    <message>
        <source>화면 여는 중…</source>
        <translation>画面を開いています…</translation>
    </message>
    <message>
        <source>VASK %1(으)로 업데이트했습니다 (이전 버전 %2)</source>
        <translation>VASK を %1 に更新しました（以前のバージョン %2）</translation>
    </message>
    <message>
        <source>GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1</source>
        <translation>GPU レンダラーを起動できないため、CPU レンダラーに切り替えました: %1</translation>
    </message>
    <message>
        <source>API 포트 %1을 열 수 없습니다: %2</source>
        <translation>API ポート %1 を開けません: %2</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ko">
<context>
    <name>Activators</name>
    <message>
        <source>파일을 쓸 수 없습니다.</source>
        <translation>无法写入文件。</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>이 파일에는 액티베이터가 없습니다: %1</source>
        <translation>此文件中没有激活器：%1</translation>
    </message>
    <message>
        <source>액티베이터 파일이 아닙니다: %1</source>
        <translation>不是激活器文件：%1</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>볼륨 낮음</source>
        <translation>音量过低</translation>
    </message>
    <message>
        <source>페이드 투 블랙</source>
        <translation>淡出到黑场</translation>
    </message>
    <message>
        <source>녹화 안 함</source>
        <translation>未在录制</translation>
    </message>
</context>
<context>
    <name>BuiltinTitles</name>
    <message>
        <source>로어서드 1 - 파랑</source>
        <translation>下三分之一字幕 1 - 蓝</translation>
    </message>
    <message>
        <source>홍길동</source>
        <translation>张三</translation>
    </message>
    <message>
        <source>VASK 방송 제작</source>
        <translation>VASK 节目制作</translation>
    </message>
    <message>
        <source>로어서드 1 - 빨강</source>
        <translation>下三分之一字幕 1 - 红</translation>
    </message>
    <message>
        <source>로어서드 2 - 이미지</source>
        <translation>下三分之一字幕 2 - 图片</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>헤드라인 띠</source>
        <translation>标题条</translation>
    </message>
    <message>
        <source>오늘의 주요 소식을 전해 드립니다</source>
        <translation>为您播报今日要闻</translation>
    </message>
    <message>
        <source>전체 화면 타이틀</source>
        <translation>全屏标题</translation>
    </message>
    <message>
        <source>부제목을 입력하세요</source>
        <translation>请输入副标题</translation>
    </message>
    <message>
        <source>가운데 텍스트</source>
        <translation>居中文字</translation>
    </message>
    <message>
        <source>모서리 배지</source>
        <translation>角标</translation>
    </message>
    <message>
        <source>티커 - 파랑</source>
        <translation>滚动字幕 - 蓝</translation>
    </message>
    <message>
        <source>속보</source>
        <translation>快讯</translation>
    </message>
    <message>
        <source>VASK 뉴스 티커 · 여기에 소식을 입력하세요 · 자막은 오른쪽에서 왼쪽으로 흐릅니다</source>
        <translation>VASK 新闻滚动条 · 在此输入消息 · 字幕从右向左滚动</translation>
    </message>
    <message>
        <source>티커 - 빨강</source>
        <translation>滚动字幕 - 红</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>시작까지</source>
        <translation>距离开始</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>记分牌</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>主队</translation>
    </message>
    <message>
        <source>원정</source>
        <translation>客队</translation>
    </message>
    <message>
        <source>소셜 댓글</source>
        <translation>社交评论</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>头像</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>观众</translation>
    </message>
    <message>
        <source>좋은 방송 감사합니다!</source>
        <translation>感谢精彩的直播！</translation>
    </message>
    <message>
        <source>세로 로어서드</source>
        <translation>竖屏下三分之一字幕</translation>
    </message>
    <message>
        <source>스윕 스팅어</source>
        <translation>扫屏转场</translation>
    </message>
    <message>
        <source>분할 스팅어</source>
        <translation>分屏转场</translation>
    </message>
    <message>
        <source>이름 자막 - 파랑</source>
        <translation>姓名字幕 - 蓝</translation>
    </message>
    <message>
        <source>앵커</source>
        <translation>主播</translation>
    </message>
    <message>
        <source>이름 자막 - 빨강</source>
        <translation>姓名字幕 - 红</translation>
    </message>
    <message>
        <source>이름 자막 - 청록</source>
        <translation>姓名字幕 - 青绿</translation>
    </message>
    <message>
        <source>이름·소속 자막</source>
        <translation>姓名·单位字幕</translation>
    </message>
    <message>
        <source>VASK 방송국</source>
        <translation>VASK 电视台</translation>
    </message>
    <message>
        <source>사진 이름 자막</source>
        <translation>带照片的姓名字幕</translation>
    </message>
    <message>
        <source>이름 자막 - 오른쪽</source>
        <translation>姓名字幕 - 右</translation>
    </message>
    <message>
        <source>심플 이름 자막</source>
        <translation>简约姓名字幕</translation>
    </message>
    <message>
        <source>VASK 방송국 기자</source>
        <translation>VASK 电视台记者</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 오른쪽</source>
        <translation>简约姓名字幕 - 右</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 두 줄 직함</source>
        <translation>简约姓名字幕 - 两行职务</translation>
    </message>
    <message>
        <source>VASK 방송국
보도국 기자</source>
        <translation>VASK 电视台
新闻部记者</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>发言字幕</translation>
    </message>
    <message>
        <source>여기에 발언 내용을 입력하세요</source>
        <translation>在此输入发言内容</translation>
    </message>
    <message>
        <source>홍길동 / VASK 방송국</source>
        <translation>张三 / VASK 电视台</translation>
    </message>
    <message>
        <source>뉴스 헤드라인 자막</source>
        <translation>新闻标题字幕</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>헤드라인을 입력하세요</source>
        <translation>请输入标题</translation>
    </message>
    <message>
        <source>속보 띠</source>
        <translation>快讯条</translation>
    </message>
    <message>
        <source>속보 내용을 입력하세요</source>
        <translation>请输入快讯内容</translation>
    </message>
    <message>
        <source>장소·날짜 태그</source>
        <translation>地点·日期标签</translation>
    </message>
    <message>
        <source>서울 여의도</source>
        <translation>首尔 汝矣岛</translation>
    </message>
    <message>
        <source>기자 이름</source>
        <translation>记者姓名</translation>
    </message>
    <message>
        <source>홍길동 기자</source>
        <translation>张三 记者</translation>
    </message>
    <message>
        <source>인터뷰 자막</source>
        <translation>采访字幕</translation>
    </message>
    <message>
        <source>홍길동 / 시민</source>
        <translation>张三 / 市民</translation>
    </message>
    <message>
        <source>인터뷰 내용을 입력하세요</source>
        <translation>请输入采访内容</translation>
    </message>
    <message>
        <source>자료화면 표시</source>
        <translation>资料画面标注</translation>
    </message>
    <message>
        <source>자료화면</source>
        <translation>资料画面</translation>
    </message>
    <message>
        <source>화면 제공·출처 표시</source>
        <translation>画面提供·来源标注</translation>
    </message>
    <message>
        <source>화면 제공: VASK</source>
        <translation>画面提供：VASK</translation>
    </message>
    <message>
        <source>말풍선 - 왼쪽</source>
        <translation>对话气泡 - 左</translation>
    </message>
    <message>
        <source>말풍선 내용</source>
        <translation>气泡内容</translation>
    </message>
    <message>
        <source>말풍선 - 오른쪽</source>
        <translation>对话气泡 - 右</translation>
    </message>
    <message>
        <source>속마음 자막</source>
        <translation>内心独白字幕</translation>
    </message>
    <message>
        <source>강조 자막 - 노랑</source>
        <translation>强调字幕 - 黄</translation>
    </message>
    <message>
        <source>강조 자막!</source>
        <translation>强调字幕！</translation>
    </message>
    <message>
        <source>강조 자막 - 분홍</source>
        <translation>强调字幕 - 粉</translation>
    </message>
    <message>
        <source>강조 자막 - 파랑</source>
        <translation>强调字幕 - 蓝</translation>
    </message>
    <message>
        <source>토크 주제 카드</source>
        <translation>访谈话题卡</translation>
    </message>
    <message>
        <source>오늘의 주제</source>
        <translation>今日话题</translation>
    </message>
    <message>
        <source>주제를 입력하세요</source>
        <translation>请输入话题</translation>
    </message>
    <message>
        <source>게스트 소개 카드</source>
        <translation>嘉宾介绍卡</translation>
    </message>
    <message>
        <source>게스트 소개를 입력하세요</source>
        <translation>请输入嘉宾介绍</translation>
    </message>
    <message>
        <source>출연자 이름표</source>
        <translation>出演者名牌</translation>
    </message>
    <message>
        <source>대결 카드</source>
        <translation>对决卡</translation>
    </message>
    <message>
        <source>왼쪽 팀</source>
        <translation>左队</translation>
    </message>
    <message>
        <source>오른쪽 팀</source>
        <translation>右队</translation>
    </message>
    <message>
        <source>행사 타이틀</source>
        <translation>活动标题</translation>
    </message>
    <message>
        <source>행사 이름</source>
        <translation>活动名称</translation>
    </message>
    <message>
        <source>2026. 1. 1. · 서울</source>
        <translation>2026年1月1日 · 首尔</translation>
    </message>
    <message>
        <source>세션 타이틀</source>
        <translation>分会场标题</translation>
    </message>
    <message>
        <source>세션 1</source>
        <translation>分会 1</translation>
    </message>
    <message>
        <source>세션 제목을 입력하세요</source>
        <translation>请输入分会标题</translation>
    </message>
    <message>
        <source>발표자 이름</source>
        <translation>演讲者姓名</translation>
    </message>
    <message>
        <source>연사 소개</source>
        <translation>演讲者介绍</translation>
    </message>
    <message>
        <source>VASK 대표</source>
        <translation>VASK 代表</translation>
    </message>
    <message>
        <source>행사 일정표</source>
        <translation>活动日程</translation>
    </message>
    <message>
        <source>오늘의 일정</source>
        <translation>今日日程</translation>
    </message>
    <message>
        <source>10:00 개회
10:30 기조 연설
12:00 점심
13:30 세션 1
15:00 세션 2
17:00 폐회</source>
        <translation>10:00 开幕
10:30 主题演讲
12:00 午餐
13:30 分会 1
15:00 分会 2
17:00 闭幕</translation>
    </message>
    <message>
        <source>Q&amp;A 질문</source>
        <translation>问答提问</translation>
    </message>
    <message>
        <source>질문 내용을 입력하세요</source>
        <translation>请输入问题内容</translation>
    </message>
    <message>
        <source>질문자</source>
        <translation>提问者</translation>
    </message>
    <message>
        <source>수상자 카드</source>
        <translation>获奖者卡</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>大奖</translation>
    </message>
    <message>
        <source>행사 카운트다운</source>
        <translation>活动倒计时</translation>
    </message>
    <message>
        <source>행사 시작까지</source>
        <translation>距离活动开始</translation>
    </message>
    <message>
        <source>설교 제목</source>
        <translation>讲道题目</translation>
    </message>
    <message>
        <source>본문 말씀 · 설교자</source>
        <translation>经文 · 讲道人</translation>
    </message>
    <message>
        <source>성경 구절 - 하단</source>
        <translation>经文 - 底部</translation>
    </message>
    <message>
        <source>태초에 하나님이 천지를 창조하시니라</source>
        <translation>起初，神创造天地。</translation>
    </message>
    <message>
        <source>창세기 1:1</source>
        <translation>创世记 1:1</translation>
    </message>
    <message>
        <source>성경 구절 - 전체 화면</source>
        <translation>经文 - 全屏</translation>
    </message>
    <message>
        <source>찬양 가사 - 하단</source>
        <translation>赞美诗歌词 - 底部</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄</source>
        <translation>请输入赞美诗歌词
第二行</translation>
    </message>
    <message>
        <source>찬양 가사 - 전체 화면</source>
        <translation>赞美诗歌词 - 全屏</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄
세 번째 줄</source>
        <translation>请输入赞美诗歌词
第二行
第三行</translation>
    </message>
    <message>
        <source>스코어 버그 - 기본</source>
        <translation>比分角标 - 基本</translation>
    </message>
    <message>
        <source>스코어 버그 - 사선</source>
        <translation>比分角标 - 斜线</translation>
    </message>
    <message>
        <source>야구 스코어 버그</source>
        <translation>棒球比分角标</translation>
    </message>
    <message>
        <source>1회초</source>
        <translation>1局上</translation>
    </message>
    <message>
        <source>0 아웃</source>
        <translation>0出局</translation>
    </message>
    <message>
        <source>선수 소개 카드</source>
        <translation>球员介绍卡</translation>
    </message>
    <message>
        <source>선수 사진</source>
        <translation>球员照片</translation>
    </message>
    <message>
        <source>공격수 · VASK FC</source>
        <translation>前锋 · VASK FC</translation>
    </message>
    <message>
        <source>선수 교체</source>
        <translation>换人</translation>
    </message>
    <message>
        <source>들어오는 선수</source>
        <translation>上场球员</translation>
    </message>
    <message>
        <source>나가는 선수</source>
        <translation>下场球员</translation>
    </message>
    <message>
        <source>경기 시간 버그</source>
        <translation>比赛时间角标</translation>
    </message>
    <message>
        <source>상품 정보</source>
        <translation>商品信息</translation>
    </message>
    <message>
        <source>상품 사진</source>
        <translation>商品照片</translation>
    </message>
    <message>
        <source>상품 이름</source>
        <translation>商品名称</translation>
    </message>
    <message>
        <source>39,000원</source>
        <translation>¥390</translation>
    </message>
    <message>
        <source>19,900원</source>
        <translation>¥199</translation>
    </message>
    <message>
        <source>지금 구매하기</source>
        <translation>立即购买</translation>
    </message>
    <message>
        <source>타임 특가</source>
        <translation>限时特价</translation>
    </message>
    <message>
        <source>구독·좋아요 안내</source>
        <translation>订阅·点赞提示</translation>
    </message>
    <message>
        <source>구독과 좋아요!</source>
        <translation>订阅并点赞！</translation>
    </message>
    <message>
        <source>채팅 하이라이트</source>
        <translation>聊天精选</translation>
    </message>
    <message>
        <source>채팅 내용을 입력하세요</source>
        <translation>请输入聊天内容</translation>
    </message>
    <message>
        <source>곧 시작합니다</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>잠시만 기다려 주세요</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>잠시 후 돌아옵니다</source>
        <translation>马上回来</translation>
    </message>
    <message>
        <source>곧 다시 시작합니다</source>
        <translation>即将继续</translation>
    </message>
    <message>
        <source>방송 종료</source>
        <translation>直播结束</translation>
    </message>
    <message>
        <source>시청해 주셔서 감사합니다</source>
        <translation>感谢收看</translation>
    </message>
    <message>
        <source>다음 방송에서 만나요</source>
        <translation>下期节目再见</translation>
    </message>
    <message>
        <source>곡 정보</source>
        <translation>歌曲信息</translation>
    </message>
    <message>
        <source>곡 제목</source>
        <translation>歌曲名</translation>
    </message>
    <message>
        <source>아티스트</source>
        <translation>艺人</translation>
    </message>
    <message>
        <source>곡 정보 - 작사·작곡</source>
        <translation>歌曲信息 - 作词·作曲</translation>
    </message>
    <message>
        <source>작사 홍길동 · 작곡 홍길동</source>
        <translation>作词 张三 · 作曲 张三</translation>
    </message>
    <message>
        <source>지금 나오는 곡</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>곡 제목 - 아티스트</source>
        <translation>歌曲名 - 艺人</translation>
    </message>
    <message>
        <source>디지털 시계</source>
        <translation>数字时钟</translation>
    </message>
    <message>
        <source>날짜와 시계</source>
        <translation>日期与时钟</translation>
    </message>
    <message>
        <source>{0:yyyy년 M월 d일 dddd}</source>
        <translation>{0:yyyy年M月d日 dddd}</translation>
    </message>
    <message>
        <source>로고 버그</source>
        <translation>台标</translation>
    </message>
    <message>
        <source>로고</source>
        <translation>标志</translation>
    </message>
    <message>
        <source>SNS 계정</source>
        <translation>社交媒体账号</translation>
    </message>
    <message>
        <source>QR·주소 태그</source>
        <translation>二维码·地址标签</translation>
    </message>
    <message>
        <source>세로 이름 자막</source>
        <translation>竖屏姓名字幕</translation>
    </message>
    <message>
        <source>세로 발언 자막</source>
        <translation>竖屏发言字幕</translation>
    </message>
</context>
<context>
    <name>CallHost</name>
    <message>
        <source>게스트를 기다리는 중</source>
        <translation>正在等待嘉宾</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>상대에게 연결하는 중</source>
        <translation>正在连接对方</translation>
    </message>
    <message>
        <source>링크(QR 코드)로 연결하기를 기다리는 중</source>
        <translation>正在等待通过链接（二维码）连接</translation>
    </message>
    <message>
        <source>연결하지 못했습니다 (방화벽이 UDP를 막고 있을 수 있습니다)</source>
        <translation>无法连接（防火墙可能阻止了 UDP）</translation>
    </message>
</context>
<context>
    <name>CommentCards</name>
    <message>
        <source>띠</source>
        <translation>横条</translation>
    </message>
    <message>
        <source>말풍선</source>
        <translation>对话气泡</translation>
    </message>
    <message>
        <source>카드</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>새 멤버</source>
        <translation>新会员</translation>
    </message>
    <message>
        <source>멤버 %1개월</source>
        <translation>会员 %1 个月</translation>
    </message>
    <message>
        <source>멤버십 선물 %1개</source>
        <translation>赠送会员 %1 份</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>观众</translation>
    </message>
    <message>
        <source>오늘 방송 잘 보고 있어요!</source>
        <translation>今天的直播很好看！</translation>
    </message>
</context>
<context>
    <name>ControlHub</name>
    <message>
        <source>게임 컨트롤러를 쓸 수 없습니다: %1</source>
        <translation>无法使用游戏控制器：%1</translation>
    </message>
    <message>
        <source>MIDI 장치를 쓸 수 없습니다: ALSA 시퀀서를 열지 못했습니다 (%1).</source>
        <translation>无法使用 MIDI 设备：无法打开 ALSA 音序器 (%1)。</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>Steam 오버레이</source>
        <translation>Steam 叠加层</translation>
    </message>
    <message>
        <source>Steam을 종료하거나 오버레이를 끄세요</source>
        <translation>请退出 Steam 或关闭其叠加层</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>방송 중에는 Steam을 종료하세요</source>
        <translation>直播期间请退出 Steam</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>페이드</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>와이프</source>
        <translation>划像</translation>
    </message>
    <message>
        <source>슬라이드</source>
        <translation>滑动</translation>
    </message>
    <message>
        <source>플라이</source>
        <translation>飞入</translation>
    </message>
    <message>
        <source>크로스 줌</source>
        <translation>交叉缩放</translation>
    </message>
    <message>
        <source>플라이 회전</source>
        <translation>飞入旋转</translation>
    </message>
    <message>
        <source>큐브</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>큐브 줌</source>
        <translation>立方体缩放</translation>
    </message>
    <message>
        <source>세로 와이프</source>
        <translation>垂直划像</translation>
    </message>
    <message>
        <source>세로 슬라이드</source>
        <translation>垂直滑动</translation>
    </message>
    <message>
        <source>머지</source>
        <translation>融合</translation>
    </message>
    <message>
        <source>와이프 (역방향)</source>
        <translation>划像（反向）</translation>
    </message>
    <message>
        <source>슬라이드 (역방향)</source>
        <translation>滑动（反向）</translation>
    </message>
    <message>
        <source>세로 와이프 (역방향)</source>
        <translation>垂直划像（反向）</translation>
    </message>
    <message>
        <source>세로 슬라이드 (역방향)</source>
        <translation>垂直滑动（反向）</translation>
    </message>
    <message>
        <source>반도어</source>
        <translation>开门</translation>
    </message>
    <message>
        <source>롤러 도어</source>
        <translation>卷帘门</translation>
    </message>
    <message>
        <source>알파 페이드</source>
        <translation>Alpha 淡入淡出</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>过场动画 %1</translation>
    </message>
</context>
<context>
    <name>ExternalOutput</name>
    <message>
        <source>가상 출력 장치 (공유 메모리)</source>
        <translation>虚拟输出设备（共享内存）</translation>
    </message>
</context>
<context>
    <name>FileMenuButton</name>
    <message>
        <source>프리셋: 새로 만들기, 열기, 저장</source>
        <translation>预设：新建、打开、保存</translation>
    </message>
    <message>
        <source>VASK 메뉴</source>
        <translation>VASK 菜单</translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>이 효과로 전환</source>
        <translation>使用此效果转场</translation>
    </message>
    <message>
        <source>액티베이터 장치의 표시등을 지금 상태로 다시 보낸다</source>
        <translation>将当前状态重新发送到激活器设备的指示灯</translation>
    </message>
    <message>
        <source>영상 통화 관리 창을 보이거나 숨긴다</source>
        <translation>显示或隐藏视频通话管理窗口</translation>
    </message>
    <message>
        <source>이 키에 묶인 단축키를 실행한다</source>
        <translation>运行绑定到此键的快捷键</translation>
    </message>
    <message>
        <source>단축키의 키 (예: Ctrl+F1)</source>
        <translation>快捷键按键（例如 Ctrl+F1）</translation>
    </message>
    <message>
        <source>활성 창에 키 입력을 보낸다</source>
        <translation>向活动窗口发送按键</translation>
    </message>
    <message>
        <source>보낼 키</source>
        <translation>要发送的按键</translation>
    </message>
    <message>
        <source>동적 값 1을 정한다</source>
        <translation>设置动态值1</translation>
    </message>
    <message>
        <source>새 값</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>동적 값 2을 정한다</source>
        <translation>设置动态值2</translation>
    </message>
    <message>
        <source>동적 값 3을 정한다</source>
        <translation>设置动态值3</translation>
    </message>
    <message>
        <source>동적 값 4을 정한다</source>
        <translation>设置动态值4</translation>
    </message>
    <message>
        <source>제작 시계 1의 안내 글을 정한다</source>
        <translation>设置制作时钟1说明文字</translation>
    </message>
    <message>
        <source>보일 글</source>
        <translation>要显示的文字</translation>
    </message>
    <message>
        <source>제작 시계 1의 종류를 정한다</source>
        <translation>设置制作时钟1类型</translation>
    </message>
    <message>
        <source>시계 종류 이름</source>
        <translation>时钟类型名称</translation>
    </message>
    <message>
        <source>제작 시계 2의 안내 글을 정한다</source>
        <translation>设置制作时钟2说明文字</translation>
    </message>
    <message>
        <source>제작 시계 2의 종류를 정한다</source>
        <translation>设置制作时钟2类型</translation>
    </message>
    <message>
        <source>마지막으로 지운 입력을 되살린다</source>
        <translation>恢复最后删除的输入</translation>
    </message>
    <message>
        <source>입력의 소리를 켜거나 끈다</source>
        <translation>切换输入静音</translation>
    </message>
    <message>
        <source>대상 입력: 번호, 이름 또는 키 (생략하면 미리보기)</source>
        <translation>目标输入：编号、名称或键（省略时为预览）</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켜거나 끈다</source>
        <translation>切换输入声音自动开启</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 끈다</source>
        <translation>关闭输入声音自动开启</translation>
    </message>
    <message>
        <source>입력 소리의 자동 켜기를 켠다</source>
        <translation>开启输入声音自动开启</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보내거나 빼낸다</source>
        <translation>将输入发送到音频总线或移出</translation>
    </message>
    <message>
        <source>버스: M(마스터) 또는 A-G</source>
        <translation>总线：M（主输出）或 A-G</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 빼낸다</source>
        <translation>将输入从音频总线移出</translation>
    </message>
    <message>
        <source>입력을 오디오 버스에 보낸다</source>
        <translation>将输入发送到音频总线</translation>
    </message>
    <message>
        <source>입력의 채널 매트릭스에 저장된 구성을 적용한다</source>
        <translation>对输入的声道矩阵应用已保存的配置</translation>
    </message>
    <message>
        <source>채널 매트릭스 구성 이름</source>
        <translation>声道矩阵配置名称</translation>
    </message>
    <message>
        <source>오디오 믹서 창을 보이거나 숨긴다</source>
        <translation>显示或隐藏音频混音器窗口</translation>
    </message>
    <message>
        <source>입력의 소리를 끈다</source>
        <translation>输入静音</translation>
    </message>
    <message>
        <source>입력의 소리를 켠다</source>
        <translation>取消输入静音</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 끈다</source>
        <translation>关闭输入的音频插件</translation>
    </message>
    <message>
        <source>플러그인 번호 (1부터)</source>
        <translation>插件编号（从 1 开始）</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켠다</source>
        <translation>开启输入的音频插件</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인을 켜거나 끈다</source>
        <translation>切换输入的音频插件</translation>
    </message>
    <message>
        <source>입력의 오디오 플러그인 창을 연다</source>
        <translation>打开输入的音频插件窗口</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켜거나 끈다</source>
        <translation>切换总线A静音</translation>
    </message>
    <message>
        <source>버스 A의 소리를 끈다</source>
        <translation>总线A静音</translation>
    </message>
    <message>
        <source>버스 A의 소리를 켠다</source>
        <translation>取消总线A静音</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 끈다</source>
        <translation>关闭总线A音频插件</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켠다</source>
        <translation>开启总线A音频插件</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인을 켜거나 끈다</source>
        <translation>切换总线A音频插件</translation>
    </message>
    <message>
        <source>버스 A의 오디오 플러그인 창을 연다</source>
        <translation>打开总线A音频插件窗口</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켜거나 끈다</source>
        <translation>切换总线B静音</translation>
    </message>
    <message>
        <source>버스 B의 소리를 끈다</source>
        <translation>总线B静音</translation>
    </message>
    <message>
        <source>버스 B의 소리를 켠다</source>
        <translation>取消总线B静音</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 끈다</source>
        <translation>关闭总线B音频插件</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켠다</source>
        <translation>开启总线B音频插件</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인을 켜거나 끈다</source>
        <translation>切换总线B音频插件</translation>
    </message>
    <message>
        <source>버스 B의 오디오 플러그인 창을 연다</source>
        <translation>打开总线B音频插件窗口</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켜거나 끈다</source>
        <translation>切换指定总线静音</translation>
    </message>
    <message>
        <source>버스: A-G</source>
        <translation>总线：A-G</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 끈다</source>
        <translation>指定总线静音</translation>
    </message>
    <message>
        <source>지정한 버스의 소리를 켠다</source>
        <translation>取消指定总线静音</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 끈다</source>
        <translation>关闭指定总线的音频插件</translation>
    </message>
    <message>
        <source>버스와 플러그인 번호를 쉼표로: A,1</source>
        <translation>总线和插件编号，用逗号分隔：A,1</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켠다</source>
        <translation>开启指定总线的音频插件</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인을 켜거나 끈다</source>
        <translation>切换指定总线的音频插件</translation>
    </message>
    <message>
        <source>지정한 버스의 오디오 플러그인 창을 연다</source>
        <translation>打开指定总线的音频插件窗口</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켜거나 끈다</source>
        <translation>切换总线声音发送到主输出</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 끈다</source>
        <translation>关闭总线声音发送到主输出</translation>
    </message>
    <message>
        <source>버스 소리를 마스터로 보내기를 켠다</source>
        <translation>开启总线声音发送到主输出</translation>
    </message>
    <message>
        <source>버스 솔로를 켜거나 끈다</source>
        <translation>切换总线独奏</translation>
    </message>
    <message>
        <source>버스 솔로를 끈다</source>
        <translation>关闭总线独奏</translation>
    </message>
    <message>
        <source>버스 솔로를 켠다</source>
        <translation>开启总线独奏</translation>
    </message>
    <message>
        <source>마스터 소리를 켜거나 끈다</source>
        <translation>切换主输出静音</translation>
    </message>
    <message>
        <source>마스터 소리를 끈다</source>
        <translation>主输出静音</translation>
    </message>
    <message>
        <source>마스터 소리를 켠다</source>
        <translation>取消主输出静音</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 끈다</source>
        <translation>关闭主输出音频插件</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켠다</source>
        <translation>开启主输出音频插件</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인을 켜거나 끈다</source>
        <translation>切换主输出音频插件</translation>
    </message>
    <message>
        <source>마스터 오디오 플러그인 창을 연다</source>
        <translation>打开主输出音频插件窗口</translation>
    </message>
    <message>
        <source>입력 소리의 좌우 균형을 정한다</source>
        <translation>设置输入声音的左右平衡</translation>
    </message>
    <message>
        <source>-1(왼쪽)에서 1(오른쪽)</source>
        <translation>-1（左）到 1（右）</translation>
    </message>
    <message>
        <source>버스 A의 이득을 정한다</source>
        <translation>设置总线A增益</translation>
    </message>
    <message>
        <source>이득 0-24 dB</source>
        <translation>增益 0-24 dB</translation>
    </message>
    <message>
        <source>버스 A의 음량을 정한다</source>
        <translation>设置总线A音量</translation>
    </message>
    <message>
        <source>음량 0-100</source>
        <translation>音量 0-100</translation>
    </message>
    <message>
        <source>버스 A의 음량을 천천히 바꾼다</source>
        <translation>渐变总线A音量</translation>
    </message>
    <message>
        <source>목표 음량과 시간(밀리초)을 쉼표로: 50,2000</source>
        <translation>目标音量和时间（毫秒），用逗号分隔：50,2000</translation>
    </message>
    <message>
        <source>버스 B의 이득을 정한다</source>
        <translation>设置总线B增益</translation>
    </message>
    <message>
        <source>버스 B의 음량을 정한다</source>
        <translation>设置总线B音量</translation>
    </message>
    <message>
        <source>버스 B의 음량을 천천히 바꾼다</source>
        <translation>渐变总线B音量</translation>
    </message>
    <message>
        <source>버스 C의 이득을 정한다</source>
        <translation>设置总线C增益</translation>
    </message>
    <message>
        <source>버스 C의 음량을 정한다</source>
        <translation>设置总线C音量</translation>
    </message>
    <message>
        <source>버스 C의 음량을 천천히 바꾼다</source>
        <translation>渐变总线C音量</translation>
    </message>
    <message>
        <source>버스 D의 이득을 정한다</source>
        <translation>设置总线D增益</translation>
    </message>
    <message>
        <source>버스 D의 음량을 정한다</source>
        <translation>设置总线D音量</translation>
    </message>
    <message>
        <source>버스 D의 음량을 천천히 바꾼다</source>
        <translation>渐变总线D音量</translation>
    </message>
    <message>
        <source>버스 E의 이득을 정한다</source>
        <translation>设置总线E增益</translation>
    </message>
    <message>
        <source>버스 E의 음량을 정한다</source>
        <translation>设置总线E音量</translation>
    </message>
    <message>
        <source>버스 E의 음량을 천천히 바꾼다</source>
        <translation>渐变总线E音量</translation>
    </message>
    <message>
        <source>버스 F의 이득을 정한다</source>
        <translation>设置总线F增益</translation>
    </message>
    <message>
        <source>버스 F의 음량을 정한다</source>
        <translation>设置总线F音量</translation>
    </message>
    <message>
        <source>버스 F의 음량을 천천히 바꾼다</source>
        <translation>渐变总线F音量</translation>
    </message>
    <message>
        <source>버스 G의 이득을 정한다</source>
        <translation>设置总线G增益</translation>
    </message>
    <message>
        <source>버스 G의 음량을 정한다</source>
        <translation>设置总线G音量</translation>
    </message>
    <message>
        <source>버스 G의 음량을 천천히 바꾼다</source>
        <translation>渐变总线G音量</translation>
    </message>
    <message>
        <source>입력의 이득을 정한다</source>
        <translation>设置输入增益</translation>
    </message>
    <message>
        <source>입력의 1번 채널 이득을 정한다</source>
        <translation>设置输入第1声道增益</translation>
    </message>
    <message>
        <source>입력의 2번 채널 이득을 정한다</source>
        <translation>设置输入第2声道增益</translation>
    </message>
    <message>
        <source>헤드폰 음량을 정한다</source>
        <translation>设置耳机音量</translation>
    </message>
    <message>
        <source>마스터 이득을 정한다</source>
        <translation>设置主输出增益</translation>
    </message>
    <message>
        <source>마스터 음량을 정한다</source>
        <translation>设置主输出音量</translation>
    </message>
    <message>
        <source>마스터 음량을 천천히 바꾼다</source>
        <translation>渐变主输出音量</translation>
    </message>
    <message>
        <source>입력의 음량을 정한다</source>
        <translation>设置输入音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 음량을 정한다</source>
        <translation>在总线混音器中设置总线音量</translation>
    </message>
    <message>
        <source>버스와 음량을 쉼표로: A,80</source>
        <translation>总线和音量，用逗号分隔：A,80</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 A 음량을 정한다</source>
        <translation>在总线混音器中设置总线A音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 B 음량을 정한다</source>
        <translation>在总线混音器中设置总线B音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 C 음량을 정한다</source>
        <translation>在总线混音器中设置总线C音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 D 음량을 정한다</source>
        <translation>在总线混音器中设置总线D音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 E 음량을 정한다</source>
        <translation>在总线混音器中设置总线E音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 F 음량을 정한다</source>
        <translation>在总线混音器中设置总线F音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 버스 G 음량을 정한다</source>
        <translation>在总线混音器中设置总线G音量</translation>
    </message>
    <message>
        <source>버스 믹서에서 마스터 음량을 정한다</source>
        <translation>在总线混音器中设置主输出音量</translation>
    </message>
    <message>
        <source>입력의 1번 채널 음량을 정한다</source>
        <translation>设置输入第1声道音量</translation>
    </message>
    <message>
        <source>입력의 2번 채널 음량을 정한다</source>
        <translation>设置输入第2声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入声道音量</translation>
    </message>
    <message>
        <source>채널 번호와 음량을 쉼표로: 1,80</source>
        <translation>声道编号和音量，用逗号分隔：1,80</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 1번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第1声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 10번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第10声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 11번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第11声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 12번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第12声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 13번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第13声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 14번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第14声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 15번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第15声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 16번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第16声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 2번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第2声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 3번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第3声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 4번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第4声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 5번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第5声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 6번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第6声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 7번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第7声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 8번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第8声道音量</translation>
    </message>
    <message>
        <source>채널 믹서에서 입력의 9번 채널 음량을 정한다</source>
        <translation>在声道混音器中设置输入第9声道音量</translation>
    </message>
    <message>
        <source>입력의 음량을 천천히 바꾼다</source>
        <translation>渐变输入音量</translation>
    </message>
    <message>
        <source>입력 솔로를 켜거나 끈다</source>
        <translation>切换输入独奏</translation>
    </message>
    <message>
        <source>모든 입력의 솔로를 끈다</source>
        <translation>关闭所有输入的独奏</translation>
    </message>
    <message>
        <source>입력 솔로를 끈다</source>
        <translation>关闭输入独奏</translation>
    </message>
    <message>
        <source>입력 솔로를 켠다</source>
        <translation>开启输入独奏</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켜거나 끈다</source>
        <translation>切换输入 PFL 独奏</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 끈다</source>
        <translation>关闭输入 PFL 独奏</translation>
    </message>
    <message>
        <source>입력의 PFL 솔로를 켠다</source>
        <translation>开启输入 PFL 独奏</translation>
    </message>
    <message>
        <source>섞이며 미리보기를 송출로 전환한다</source>
        <translation>以交叉淡化将预览转场到节目</translation>
    </message>
    <message>
        <source>걸리는 시간 (밀리초)</source>
        <translation>持续时间（毫秒）</translation>
    </message>
    <message>
        <source>확대하며 전환한다</source>
        <translation>缩放转场</translation>
    </message>
    <message>
        <source>닦아내듯 전환한다</source>
        <translation>擦除转场</translation>
    </message>
    <message>
        <source>밀어내며 전환한다</source>
        <translation>推移转场</translation>
    </message>
    <message>
        <source>날아 들어오며 전환한다</source>
        <translation>飞入转场</translation>
    </message>
    <message>
        <source>서로 확대하며 전환한다</source>
        <translation>交叉缩放转场</translation>
    </message>
    <message>
        <source>돌며 날아 들어오며 전환한다</source>
        <translation>旋转飞入转场</translation>
    </message>
    <message>
        <source>입방체를 돌리며 전환한다</source>
        <translation>立方体旋转转场</translation>
    </message>
    <message>
        <source>입방체를 돌리고 확대하며 전환한다</source>
        <translation>立方体旋转并缩放转场</translation>
    </message>
    <message>
        <source>위아래로 닦아내듯 전환한다</source>
        <translation>上下擦除转场</translation>
    </message>
    <message>
        <source>위아래로 밀어내며 전환한다</source>
        <translation>上下推移转场</translation>
    </message>
    <message>
        <source>두 화면을 합치며 전환한다</source>
        <translation>合并两个画面转场</translation>
    </message>
    <message>
        <source>반대쪽으로 닦아내듯 전환한다</source>
        <translation>反向擦除转场</translation>
    </message>
    <message>
        <source>반대쪽으로 밀어내며 전환한다</source>
        <translation>反向推移转场</translation>
    </message>
    <message>
        <source>아래에서 위로 닦아내듯 전환한다</source>
        <translation>从下向上擦除转场</translation>
    </message>
    <message>
        <source>아래에서 위로 밀어내며 전환한다</source>
        <translation>从下向上推移转场</translation>
    </message>
    <message>
        <source>양쪽 문이 열리듯 전환한다</source>
        <translation>如双门打开般转场</translation>
    </message>
    <message>
        <source>셔터가 올라가듯 전환한다</source>
        <translation>如卷帘升起般转场</translation>
    </message>
    <message>
        <source>투명도를 살려 섞으며 전환한다</source>
        <translation>保留透明度的交叉淡化转场</translation>
    </message>
    <message>
        <source>미리보기를 송출로 바로 자른다</source>
        <translation>将预览直接切到节目</translation>
    </message>
    <message>
        <source>대상 믹스 번호 (생략하면 주 믹스)</source>
        <translation>目标混合编号（省略时为主混合）</translation>
    </message>
    <message>
        <source>미리보기를 거치지 않고 입력을 바로 송출로 자른다</source>
        <translation>不经预览将输入直接切到节目</translation>
    </message>
    <message>
        <source>송출을 검은 화면으로 페이드하거나 되돌린다</source>
        <translation>将节目淡出到黑场或恢复</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올리고 곧바로 송출로 전환한다</source>
        <translation>将输入放到预览并立即转场到节目</translation>
    </message>
    <message>
        <source>T바 위치를 정한다</source>
        <translation>设置 T 型推杆位置</translation>
    </message>
    <message>
        <source>위치 0-255</source>
        <translation>位置 0-255</translation>
    </message>
    <message>
        <source>스팅어 1에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画1使用的GT标题输入</translation>
    </message>
    <message>
        <source>스팅어 2에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画2使用的GT标题输入</translation>
    </message>
    <message>
        <source>스팅어 3에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画3使用的GT标题输入</translation>
    </message>
    <message>
        <source>스팅어 4에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画4使用的GT标题输入</translation>
    </message>
    <message>
        <source>스팅어 5에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画5使用的GT标题输入</translation>
    </message>
    <message>
        <source>스팅어 6에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画6使用的GT标题输入</translation>
    </message>
    <message>
        <source>스팅어 7에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画7使用的GT标题输入</translation>
    </message>
    <message>
        <source>스팅어 8에 쓸 GT 제목 입력을 정한다</source>
        <translation>设置过场动画8使用的GT标题输入</translation>
    </message>
    <message>
        <source>전환 버튼 1의 시간을 정한다</source>
        <translation>设置转场按钮1时长</translation>
    </message>
    <message>
        <source>시간 (밀리초)</source>
        <translation>时间（毫秒）</translation>
    </message>
    <message>
        <source>전환 버튼 2의 시간을 정한다</source>
        <translation>设置转场按钮2时长</translation>
    </message>
    <message>
        <source>전환 버튼 3의 시간을 정한다</source>
        <translation>设置转场按钮3时长</translation>
    </message>
    <message>
        <source>전환 버튼 4의 시간을 정한다</source>
        <translation>设置转场按钮4时长</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과를 정한다</source>
        <translation>设置转场按钮1效果</translation>
    </message>
    <message>
        <source>효과 이름 (Fade, Wipe, Stinger1 …)</source>
        <translation>效果名称（Fade、Wipe、Stinger1 …）</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과를 정한다</source>
        <translation>设置转场按钮2效果</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과를 정한다</source>
        <translation>设置转场按钮3效果</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과를 정한다</source>
        <translation>设置转场按钮4效果</translation>
    </message>
    <message>
        <source>스팅어 1로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画1将预览转场到节目</translation>
    </message>
    <message>
        <source>스팅어 2로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画2将预览转场到节目</translation>
    </message>
    <message>
        <source>스팅어 3로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画3将预览转场到节目</translation>
    </message>
    <message>
        <source>스팅어 4로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画4将预览转场到节目</translation>
    </message>
    <message>
        <source>스팅어 5로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画5将预览转场到节目</translation>
    </message>
    <message>
        <source>스팅어 6로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画6将预览转场到节目</translation>
    </message>
    <message>
        <source>스팅어 7로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画7将预览转场到节目</translation>
    </message>
    <message>
        <source>스팅어 8로 미리보기를 송출로 전환한다</source>
        <translation>用过场动画8将预览转场到节目</translation>
    </message>
    <message>
        <source>전환 버튼 1의 효과와 시간으로 전환한다</source>
        <translation>以转场按钮1的效果和时长转场</translation>
    </message>
    <message>
        <source>전환 버튼 2의 효과와 시간으로 전환한다</source>
        <translation>以转场按钮2的效果和时长转场</translation>
    </message>
    <message>
        <source>전환 버튼 3의 효과와 시간으로 전환한다</source>
        <translation>以转场按钮3的效果和时长转场</translation>
    </message>
    <message>
        <source>전환 버튼 4의 효과와 시간으로 전환한다</source>
        <translation>以转场按钮4的效果和时长转场</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켜거나 끈다</source>
        <translation>切换全屏输出</translation>
    </message>
    <message>
        <source>전체 화면 출력을 끈다</source>
        <translation>关闭全屏输出</translation>
    </message>
    <message>
        <source>전체 화면 출력을 켠다</source>
        <translation>开启全屏输出</translation>
    </message>
    <message>
        <source>출력 2에 보낼 화면을 정한다</source>
        <translation>设置发送到输出2的画面</translation>
    </message>
    <message>
        <source>Output, Preview, MultiView 또는 Input</source>
        <translation>Output、Preview、MultiView 或 Input</translation>
    </message>
    <message>
        <source>출력 3에 보낼 화면을 정한다</source>
        <translation>设置发送到输出3的画面</translation>
    </message>
    <message>
        <source>출력 4에 보낼 화면을 정한다</source>
        <translation>设置发送到输出4的画面</translation>
    </message>
    <message>
        <source>출력 5에 보낼 화면을 정한다</source>
        <translation>设置发送到输出5的画面</translation>
    </message>
    <message>
        <source>출력 6에 보낼 화면을 정한다</source>
        <translation>设置发送到输出6的画面</translation>
    </message>
    <message>
        <source>출력 7에 보낼 화면을 정한다</source>
        <translation>设置发送到输出7的画面</translation>
    </message>
    <message>
        <source>출력 8에 보낼 화면을 정한다</source>
        <translation>设置发送到输出8的画面</translation>
    </message>
    <message>
        <source>두 번째 외부 출력에 보낼 화면을 정한다</source>
        <translation>设置发送到第二外部输出的画面</translation>
    </message>
    <message>
        <source>전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>设置发送到全屏输出的画面</translation>
    </message>
    <message>
        <source>두 번째 전체 화면 출력에 보낼 화면을 정한다</source>
        <translation>设置发送到第二全屏输出的画面</translation>
    </message>
    <message>
        <source>송출 화면을 그림 파일로 저장한다</source>
        <translation>将节目画面保存为图片文件</translation>
    </message>
    <message>
        <source>파일 이름 (생략하면 자동)</source>
        <translation>文件名（省略时自动生成）</translation>
    </message>
    <message>
        <source>입력 화면을 그림 파일로 저장한다</source>
        <translation>将输入画面保存为图片文件</translation>
    </message>
    <message>
        <source>외부 출력을 시작한다</source>
        <translation>开始外部输出</translation>
    </message>
    <message>
        <source>멀티코더를 시작한다</source>
        <translation>开始多路录制</translation>
    </message>
    <message>
        <source>녹화를 시작한다</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>SRT 출력을 시작한다</source>
        <translation>开始 SRT 输出</translation>
    </message>
    <message>
        <source>SRT 출력 번호 1-4 (생략하면 모두)</source>
        <translation>SRT 输出编号 1-4（省略时为全部）</translation>
    </message>
    <message>
        <source>외부 출력을 시작하거나 멈춘다</source>
        <translation>开始或停止外部输出</translation>
    </message>
    <message>
        <source>멀티코더를 시작하거나 멈춘다</source>
        <translation>开始或停止多路录制</translation>
    </message>
    <message>
        <source>녹화를 시작하거나 멈춘다</source>
        <translation>开始或停止录制</translation>
    </message>
    <message>
        <source>SRT 출력을 시작하거나 멈춘다</source>
        <translation>开始或停止 SRT 输出</translation>
    </message>
    <message>
        <source>스트리밍을 시작하거나 멈춘다</source>
        <translation>开始或停止推流</translation>
    </message>
    <message>
        <source>스트림 번호 0-4 (생략하면 모두)</source>
        <translation>推流编号 0-4（省略时为全部）</translation>
    </message>
    <message>
        <source>스트리밍을 시작한다</source>
        <translation>开始推流</translation>
    </message>
    <message>
        <source>외부 출력을 멈춘다</source>
        <translation>停止外部输出</translation>
    </message>
    <message>
        <source>멀티코더를 멈춘다</source>
        <translation>停止多路录制</translation>
    </message>
    <message>
        <source>녹화를 멈춘다</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>SRT 출력을 멈춘다</source>
        <translation>停止 SRT 输出</translation>
    </message>
    <message>
        <source>스트리밍을 멈춘다</source>
        <translation>停止推流</translation>
    </message>
    <message>
        <source>스트림 대상의 스트림 키를 바꾼다</source>
        <translation>更改推流目标的串流密钥</translation>
    </message>
    <message>
        <source>스트림 번호와 새 스트림 키을(를) 쉼표로: 0,값</source>
        <translation>推流编号和新串流密钥，用逗号分隔：0,值</translation>
    </message>
    <message>
        <source>스트림 대상의 암호를 바꾼다</source>
        <translation>更改推流目标的密码</translation>
    </message>
    <message>
        <source>스트림 번호와 새 암호을(를) 쉼표로: 0,값</source>
        <translation>推流编号和新密码，用逗号分隔：0,值</translation>
    </message>
    <message>
        <source>스트림 대상의 주소를 바꾼다</source>
        <translation>更改推流目标的地址</translation>
    </message>
    <message>
        <source>스트림 번호와 새 주소을(를) 쉼표로: 0,값</source>
        <translation>推流编号和新地址，用逗号分隔：0,值</translation>
    </message>
    <message>
        <source>스트림 대상의 사용자 이름을 바꾼다</source>
        <translation>更改推流目标的用户名</translation>
    </message>
    <message>
        <source>스트림 번호와 새 사용자 이름을(를) 쉼표로: 0,값</source>
        <translation>推流编号和新用户名，用逗号分隔：0,值</translation>
    </message>
    <message>
        <source>녹화 기록에 지금 녹화 시간을 적는다</source>
        <translation>在录制日志中记下当前录制时间</translation>
    </message>
    <message>
        <source>함께 적을 메모</source>
        <translation>附带的备注</translation>
    </message>
    <message>
        <source>카운트다운에 시간을 더하거나 뺀다</source>
        <translation>为倒计时增减时间</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 번호 (0부터)</source>
        <translation>要更改的标题元素编号（从 0 开始）</translation>
    </message>
    <message>
        <source>바꿀 제목 요소의 이름 (예: Headline.Text)</source>
        <translation>要更改的标题元素名称（例如 Headline.Text）</translation>
    </message>
    <message>
        <source>더하거나 뺄 시간 (초)</source>
        <translation>要增减的时间（秒）</translation>
    </message>
    <message>
        <source>카운트다운 시간을 바꾼다</source>
        <translation>更改倒计时时间</translation>
    </message>
    <message>
        <source>새 시간 (hh:mm:ss)</source>
        <translation>新时间（hh:mm:ss）</translation>
    </message>
    <message>
        <source>다음 제목 프리셋을 고른다</source>
        <translation>选择下一个标题预设</translation>
    </message>
    <message>
        <source>카운트다운을 멈춘다</source>
        <translation>停止倒计时</translation>
    </message>
    <message>
        <source>제목 그리기를 멈춘다</source>
        <translation>暂停标题渲染</translation>
    </message>
    <message>
        <source>이전 제목 프리셋을 고른다</source>
        <translation>选择上一个标题预设</translation>
    </message>
    <message>
        <source>멈춘 제목 그리기를 다시 시작한다</source>
        <translation>恢复已暂停的标题渲染</translation>
    </message>
    <message>
        <source>제목 프리셋을 번호로 고른다</source>
        <translation>按编号选择标题预设</translation>
    </message>
    <message>
        <source>프리셋 번호 (0부터)</source>
        <translation>预设编号（从 0 开始）</translation>
    </message>
    <message>
        <source>제목 요소의 색을 바꾼다</source>
        <translation>更改标题元素颜色</translation>
    </message>
    <message>
        <source>색: #RRGGBB 또는 #AARRGGBB</source>
        <translation>颜色：#RRGGBB 或 #AARRGGBB</translation>
    </message>
    <message>
        <source>카운트다운 시간을 정한다</source>
        <translation>设置倒计时时间</translation>
    </message>
    <message>
        <source>시간 (hh:mm:ss)</source>
        <translation>时间（hh:mm:ss）</translation>
    </message>
    <message>
        <source>제목의 그림을 바꾼다</source>
        <translation>更改标题图片</translation>
    </message>
    <message>
        <source>그림 파일 경로 또는 주소</source>
        <translation>图片文件路径或地址</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켜거나 끈다</source>
        <translation>切换标题图片的显示</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 끈다</source>
        <translation>隐藏标题图片</translation>
    </message>
    <message>
        <source>제목의 그림 보이기를 켠다</source>
        <translation>显示标题图片</translation>
    </message>
    <message>
        <source>제목의 글을 바꾼다</source>
        <translation>更改标题文字</translation>
    </message>
    <message>
        <source>새 글</source>
        <translation>新文字</translation>
    </message>
    <message>
        <source>제목 글자의 색을 바꾼다</source>
        <translation>更改标题文字颜色</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켜거나 끈다</source>
        <translation>切换标题文字的显示</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 끈다</source>
        <translation>隐藏标题文字</translation>
    </message>
    <message>
        <source>제목의 글 보이기를 켠다</source>
        <translation>显示标题文字</translation>
    </message>
    <message>
        <source>제목 자막 흐름의 속도를 정한다</source>
        <translation>设置标题滚动字幕速度</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>카운트다운을 시작한다</source>
        <translation>开始倒计时</translation>
    </message>
    <message>
        <source>카운트다운을 멈추고 처음으로 돌린다</source>
        <translation>停止倒计时并重置</translation>
    </message>
    <message>
        <source>카운트다운을 잠시 멈추거나 이어간다</source>
        <translation>暂停或继续倒计时</translation>
    </message>
    <message>
        <source>제목의 애니메이션을 시작한다</source>
        <translation>开始标题动画</translation>
    </message>
    <message>
        <source>애니메이션 이름 (TransitionIn, TransitionOut …)</source>
        <translation>动画名称（TransitionIn、TransitionOut …）</translation>
    </message>
    <message>
        <source>입력을 송출로 바로 올린다</source>
        <translation>将输入直接上节目</translation>
    </message>
    <message>
        <source>새 입력을 더한다</source>
        <translation>添加新输入</translation>
    </message>
    <message>
        <source>종류와 경로를 | 로: Video|C:\clip.mp4</source>
        <translation>类型和路径用 | 分隔：Video|C:\clip.mp4</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 끈다</source>
        <translation>关闭离开节目时自动暂停</translation>
    </message>
    <message>
        <source>송출에서 내려가면 자동으로 멈추기를 켠다</source>
        <translation>开启离开节目时自动暂停</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켜거나 끈다</source>
        <translation>切换从列表第一项自动播放</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 끈다</source>
        <translation>关闭从列表第一项自动播放</translation>
    </message>
    <message>
        <source>목록의 첫 항목부터 자동 재생하기를 켠다</source>
        <translation>开启从列表第一项自动播放</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켜거나 끈다</source>
        <translation>切换列表下一项自动播放</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 끈다</source>
        <translation>关闭列表下一项自动播放</translation>
    </message>
    <message>
        <source>목록의 다음 항목 자동 재생을 켠다</source>
        <translation>开启列表下一项自动播放</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 끈다</source>
        <translation>关闭上节目时自动播放</translation>
    </message>
    <message>
        <source>송출에 오르면 자동 재생하기를 켠다</source>
        <translation>开启上节目时自动播放</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 끈다</source>
        <translation>关闭上节目时从头播放</translation>
    </message>
    <message>
        <source>송출에 오를 때 처음부터 재생하기를 켠다</source>
        <translation>开启上节目时从头播放</translation>
    </message>
    <message>
        <source>입력의 색을 자동으로 맞춘다</source>
        <translation>自动调整输入颜色</translation>
    </message>
    <message>
        <source>입력의 색 보정을 처음으로 돌린다</source>
        <translation>重置输入的色彩校正</translation>
    </message>
    <message>
        <source>입력을 가리키는 가상 입력을 만든다</source>
        <translation>创建指向该输入的虚拟输入</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 끈다</source>
        <translation>关闭输入去隔行</translation>
    </message>
    <message>
        <source>입력의 디인터레이스를 켠다</source>
        <translation>开启输入去隔行</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켜거나 끈다</source>
        <translation>切换输入效果1</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 끈다</source>
        <translation>关闭输入效果1</translation>
    </message>
    <message>
        <source>입력의 효과 1을(를) 켠다</source>
        <translation>开启输入效果1</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켜거나 끈다</source>
        <translation>切换输入效果2</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 끈다</source>
        <translation>关闭输入效果2</translation>
    </message>
    <message>
        <source>입력의 효과 2을(를) 켠다</source>
        <translation>开启输入效果2</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켜거나 끈다</source>
        <translation>切换输入效果3</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 끈다</source>
        <translation>关闭输入效果3</translation>
    </message>
    <message>
        <source>입력의 효과 3을(를) 켠다</source>
        <translation>开启输入效果3</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켜거나 끈다</source>
        <translation>切换输入效果4</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 끈다</source>
        <translation>关闭输入效果4</translation>
    </message>
    <message>
        <source>입력의 효과 4을(를) 켠다</source>
        <translation>开启输入效果4</translation>
    </message>
    <message>
        <source>입력의 GO 동작을 실행한다</source>
        <translation>执行输入的 GO 操作</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 숨긴다</source>
        <translation>隐藏输入预览窗口</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 연다</source>
        <translation>打开输入预览窗口</translation>
    </message>
    <message>
        <source>입력 미리보기 창을 열거나 숨긴다</source>
        <translation>打开或隐藏输入预览窗口</translation>
    </message>
    <message>
        <source>입력의 레이어를 끈다</source>
        <translation>关闭输入的图层</translation>
    </message>
    <message>
        <source>레이어 번호 1-10</source>
        <translation>图层编号 1-10</translation>
    </message>
    <message>
        <source>입력의 레이어를 켠다</source>
        <translation>开启输入的图层</translation>
    </message>
    <message>
        <source>입력의 레이어를 켜거나 끈다</source>
        <translation>切换输入的图层</translation>
    </message>
    <message>
        <source>목록 입력에 파일을 더한다</source>
        <translation>向列表输入添加文件</translation>
    </message>
    <message>
        <source>파일 경로</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>목록 입력의 항목을 파일로 내보낸다</source>
        <translation>将列表输入的项目导出到文件</translation>
    </message>
    <message>
        <source>저장할 파일 이름</source>
        <translation>要保存的文件名</translation>
    </message>
    <message>
        <source>목록 항목을 끈다</source>
        <translation>禁用列表项</translation>
    </message>
    <message>
        <source>항목 번호 (1부터)</source>
        <translation>项目编号（从 1 开始）</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 끈다</source>
        <translation>禁用高亮的列表项</translation>
    </message>
    <message>
        <source>목록 항목을 켠다</source>
        <translation>启用列表项</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켠다</source>
        <translation>启用高亮的列表项</translation>
    </message>
    <message>
        <source>목록 항목을 강조한다</source>
        <translation>高亮列表项</translation>
    </message>
    <message>
        <source>다음 목록 항목을 강조한다</source>
        <translation>高亮下一个列表项</translation>
    </message>
    <message>
        <source>이전 목록 항목을 강조한다</source>
        <translation>高亮上一个列表项</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 고른다</source>
        <translation>选择高亮的列表项</translation>
    </message>
    <message>
        <source>강조된 목록 항목을 켜거나 끈다</source>
        <translation>切换高亮的列表项</translation>
    </message>
    <message>
        <source>목록을 끝까지 재생한 뒤 멈춘다</source>
        <translation>列表播放到结尾后停止</translation>
    </message>
    <message>
        <source>목록에서 항목을 지운다</source>
        <translation>从列表中删除项目</translation>
    </message>
    <message>
        <source>목록의 모든 항목을 지운다</source>
        <translation>删除列表中的所有项目</translation>
    </message>
    <message>
        <source>목록 편집 창을 열거나 닫는다</source>
        <translation>打开或关闭列表编辑窗口</translation>
    </message>
    <message>
        <source>목록의 순서를 섞는다</source>
        <translation>随机打乱列表顺序</translation>
    </message>
    <message>
        <source>라이브 입력을 멈추거나 이어서 재생한다</source>
        <translation>暂停或继续播放直播输入</translation>
    </message>
    <message>
        <source>반복 재생을 켜거나 끈다</source>
        <translation>切换循环播放</translation>
    </message>
    <message>
        <source>반복 재생을 끈다</source>
        <translation>关闭循环播放</translation>
    </message>
    <message>
        <source>반복 재생을 켠다</source>
        <translation>开启循环播放</translation>
    </message>
    <message>
        <source>지금 위치를 시작 지점으로 표시한다</source>
        <translation>将当前位置标记为入点</translation>
    </message>
    <message>
        <source>지금 위치를 끝 지점으로 표시한다</source>
        <translation>将当前位置标记为出点</translation>
    </message>
    <message>
        <source>시작·끝 지점을 지운다</source>
        <translation>清除入点和出点</translation>
    </message>
    <message>
        <source>시작 지점을 지운다</source>
        <translation>清除入点</translation>
    </message>
    <message>
        <source>끝 지점을 지운다</source>
        <translation>清除出点</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 끈다</source>
        <translation>关闭输入水平翻转</translation>
    </message>
    <message>
        <source>입력의 좌우 뒤집기를 켠다</source>
        <translation>开启输入水平翻转</translation>
    </message>
    <message>
        <source>입력을 다른 자리로 옮긴다</source>
        <translation>将输入移到其他位置</translation>
    </message>
    <message>
        <source>새 자리 번호 (1부터)</source>
        <translation>新位置编号（从 1 开始）</translation>
    </message>
    <message>
        <source>입력의 레이어 순서를 바꾼다</source>
        <translation>更改输入图层顺序</translation>
    </message>
    <message>
        <source>옮길 레이어와 새 자리를 쉼표로: 1,3</source>
        <translation>要移动的图层和新位置，用逗号分隔：1,3</translation>
    </message>
    <message>
        <source>목록의 다음 항목으로 넘어간다</source>
        <translation>转到列表下一项</translation>
    </message>
    <message>
        <source>사진 입력의 다음 사진으로 넘어간다</source>
        <translation>转到照片输入的下一张照片</translation>
    </message>
    <message>
        <source>재생을 멈춘다</source>
        <translation>暂停播放</translation>
    </message>
    <message>
        <source>재생한다</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>재생하거나 멈춘다</source>
        <translation>播放或暂停</translation>
    </message>
    <message>
        <source>입력을 미리보기에 올린다</source>
        <translation>将输入放到预览</translation>
    </message>
    <message>
        <source>다음 입력을 미리보기에 올린다</source>
        <translation>将下一个输入放到预览</translation>
    </message>
    <message>
        <source>이전 입력을 미리보기에 올린다</source>
        <translation>将上一个输入放到预览</translation>
    </message>
    <message>
        <source>목록의 이전 항목으로 돌아간다</source>
        <translation>返回列表上一项</translation>
    </message>
    <message>
        <source>사진 입력의 이전 사진으로 돌아간다</source>
        <translation>返回照片输入的上一张照片</translation>
    </message>
    <message>
        <source>입력을 지운다</source>
        <translation>删除输入</translation>
    </message>
    <message>
        <source>입력의 위치·잘라내기·효과를 처음으로 돌린다</source>
        <translation>重置输入的位置、裁剪和效果</translation>
    </message>
    <message>
        <source>처음부터 다시 재생한다</source>
        <translation>从头重新播放</translation>
    </message>
    <message>
        <source>영상 지연 입력의 버퍼를 파일로 저장한다</source>
        <translation>将视频延迟输入的缓冲保存为文件</translation>
    </message>
    <message>
        <source>입력 분류 탭을 고른다</source>
        <translation>选择输入分类标签页</translation>
    </message>
    <message>
        <source>분류 번호 또는 이름</source>
        <translation>分类编号或名称</translation>
    </message>
    <message>
        <source>목록이나 사진 입력의 항목을 번호로 고른다</source>
        <translation>按编号选择列表或照片输入的项目</translation>
    </message>
    <message>
        <source>입력의 불투명도를 정한다</source>
        <translation>设置输入不透明度</translation>
    </message>
    <message>
        <source>0-255</source>
        <translation>0-255</translation>
    </message>
    <message>
        <source>색 보정 게인의 B 값을 정한다</source>
        <translation>设置色彩校正增益的B值</translation>
    </message>
    <message>
        <source>0에서 2</source>
        <translation>0 到 2</translation>
    </message>
    <message>
        <source>색 보정 게인의 G 값을 정한다</source>
        <translation>设置色彩校正增益的G值</translation>
    </message>
    <message>
        <source>색 보정 게인의 R 값을 정한다</source>
        <translation>设置色彩校正增益的R值</translation>
    </message>
    <message>
        <source>색 보정 게인의 RGB 값을 정한다</source>
        <translation>设置色彩校正增益的RGB值</translation>
    </message>
    <message>
        <source>색 보정 게인의 Y 값을 정한다</source>
        <translation>设置色彩校正增益的Y值</translation>
    </message>
    <message>
        <source>색 보정 감마의 B 값을 정한다</source>
        <translation>设置色彩校正伽马的B值</translation>
    </message>
    <message>
        <source>-1에서 1</source>
        <translation>-1 到 1</translation>
    </message>
    <message>
        <source>색 보정 감마의 G 값을 정한다</source>
        <translation>设置色彩校正伽马的G值</translation>
    </message>
    <message>
        <source>색 보정 감마의 R 값을 정한다</source>
        <translation>设置色彩校正伽马的R值</translation>
    </message>
    <message>
        <source>색 보정 감마의 RGB 값을 정한다</source>
        <translation>设置色彩校正伽马的RGB值</translation>
    </message>
    <message>
        <source>색 보정 감마의 Y 값을 정한다</source>
        <translation>设置色彩校正伽马的Y值</translation>
    </message>
    <message>
        <source>색 보정 색조를 정한다</source>
        <translation>设置色彩校正色调</translation>
    </message>
    <message>
        <source>-180에서 180</source>
        <translation>-180 到 180</translation>
    </message>
    <message>
        <source>색 보정 리프트의 B 값을 정한다</source>
        <translation>设置色彩校正提升的B值</translation>
    </message>
    <message>
        <source>색 보정 리프트의 G 값을 정한다</source>
        <translation>设置色彩校正提升的G值</translation>
    </message>
    <message>
        <source>색 보정 리프트의 R 값을 정한다</source>
        <translation>设置色彩校正提升的R值</translation>
    </message>
    <message>
        <source>색 보정 리프트의 RGB 값을 정한다</source>
        <translation>设置色彩校正提升的RGB值</translation>
    </message>
    <message>
        <source>색 보정 리프트의 Y 값을 정한다</source>
        <translation>设置色彩校正提升的Y值</translation>
    </message>
    <message>
        <source>색 보정 채도를 정한다</source>
        <translation>设置色彩校正饱和度</translation>
    </message>
    <message>
        <source>입력의 잘라내기를 한 번에 정한다</source>
        <translation>一次设置输入裁剪</translation>
    </message>
    <message>
        <source>X1,Y1,X2,Y2 (0-1)</source>
        <translation>X1,Y1,X2,Y2 (0-1)</translation>
    </message>
    <message>
        <source>입력의 X1 잘라내기를 정한다</source>
        <translation>设置输入X1裁剪</translation>
    </message>
    <message>
        <source>0-1</source>
        <translation>0-1</translation>
    </message>
    <message>
        <source>입력의 X2 잘라내기를 정한다</source>
        <translation>设置输入X2裁剪</translation>
    </message>
    <message>
        <source>입력의 Y1 잘라내기를 정한다</source>
        <translation>设置输入Y1裁剪</translation>
    </message>
    <message>
        <source>입력의 Y2 잘라내기를 정한다</source>
        <translation>设置输入Y2裁剪</translation>
    </message>
    <message>
        <source>동적 입력 1을 정한다</source>
        <translation>设置动态输入1</translation>
    </message>
    <message>
        <source>동적 입력 2을 정한다</source>
        <translation>设置动态输入2</translation>
    </message>
    <message>
        <source>동적 입력 3을 정한다</source>
        <translation>设置动态输入3</translation>
    </message>
    <message>
        <source>동적 입력 4을 정한다</source>
        <translation>设置动态输入4</translation>
    </message>
    <message>
        <source>입력 효과 1의 세기를 정한다</source>
        <translation>设置输入效果1强度</translation>
    </message>
    <message>
        <source>세기 0-1</source>
        <translation>强度 0-1</translation>
    </message>
    <message>
        <source>입력 효과 2의 세기를 정한다</source>
        <translation>设置输入效果2强度</translation>
    </message>
    <message>
        <source>입력 효과 3의 세기를 정한다</source>
        <translation>设置输入效果3强度</translation>
    </message>
    <message>
        <source>입력 효과 4의 세기를 정한다</source>
        <translation>设置输入效果4强度</translation>
    </message>
    <message>
        <source>입력의 프레임 지연을 정한다</source>
        <translation>设置输入帧延迟</translation>
    </message>
    <message>
        <source>지연 프레임 수</source>
        <translation>延迟帧数</translation>
    </message>
    <message>
        <source>입력의 이름을 바꾼다</source>
        <translation>重命名输入</translation>
    </message>
    <message>
        <source>새 이름</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>그래픽 입력의 모양을 정한다</source>
        <translation>设置图形输入的外观</translation>
    </message>
    <message>
        <source>그래픽 이름</source>
        <translation>图形名称</translation>
    </message>
    <message>
        <source>그래픽 입력의 색 구성을 정한다</source>
        <translation>设置图形输入的配色</translation>
    </message>
    <message>
        <source>색 구성 이름</source>
        <translation>配色名称</translation>
    </message>
    <message>
        <source>그래픽 입력의 색을 정한다</source>
        <translation>设置图形输入的颜色</translation>
    </message>
    <message>
        <source>색: #RRGGBB</source>
        <translation>颜色：#RRGGBB</translation>
    </message>
    <message>
        <source>입력의 레이어에 다른 입력을 넣는다</source>
        <translation>将另一个输入放入该输入的图层</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera</source>
        <translation>图层编号和输入，用逗号分隔：1,Camera</translation>
    </message>
    <message>
        <source>입력의 레이어 10 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层10裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层10左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 10 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层10右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 잘라내기를 정한다</source>
        <translation>设置图层10顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 10 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层10底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 10 높이를 정한다</source>
        <translation>设置图层10高度</translation>
    </message>
    <message>
        <source>화면 높이에 대한 비율 (1이 전체)</source>
        <translation>相对屏幕高度的比例（1 为全部）</translation>
    </message>
    <message>
        <source>입력의 레이어 10 가로 위치를 정한다</source>
        <translation>设置图层10水平位置</translation>
    </message>
    <message>
        <source>-2에서 2</source>
        <translation>-2 到 2</translation>
    </message>
    <message>
        <source>입력의 레이어 10 세로 위치를 정한다</source>
        <translation>设置图层10垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层10位置和大小</translation>
    </message>
    <message>
        <source>X,Y,너비,높이 (화소)</source>
        <translation>X,Y,宽度,高度（像素）</translation>
    </message>
    <message>
        <source>입력의 레이어 10 너비를 정한다</source>
        <translation>设置图层10宽度</translation>
    </message>
    <message>
        <source>화면 너비에 대한 비율 (1이 전체)</source>
        <translation>相对屏幕宽度的比例（1 为全部）</translation>
    </message>
    <message>
        <source>입력의 레이어 10 왼쪽 위치를 정한다</source>
        <translation>设置图层10左边位置</translation>
    </message>
    <message>
        <source>화소 단위 X 좌표</source>
        <translation>以像素为单位的 X 坐标</translation>
    </message>
    <message>
        <source>입력의 레이어 10 위쪽 위치를 정한다</source>
        <translation>设置图层10顶部位置</translation>
    </message>
    <message>
        <source>화소 단위 Y 좌표</source>
        <translation>以像素为单位的 Y 坐标</translation>
    </message>
    <message>
        <source>입력의 레이어 10 확대 배율을 정한다</source>
        <translation>设置图层10缩放倍数</translation>
    </message>
    <message>
        <source>0-5 (1이 원래 크기)</source>
        <translation>0-5（1 为原始大小）</translation>
    </message>
    <message>
        <source>입력의 레이어 1 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层1裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层1左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 1 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层1右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 잘라내기를 정한다</source>
        <translation>设置图层1顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 1 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层1底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 1 높이를 정한다</source>
        <translation>设置图层1高度</translation>
    </message>
    <message>
        <source>입력의 레이어 1 가로 위치를 정한다</source>
        <translation>设置图层1水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 1 세로 위치를 정한다</source>
        <translation>设置图层1垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层1位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 1 너비를 정한다</source>
        <translation>设置图层1宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 1 왼쪽 위치를 정한다</source>
        <translation>设置图层1左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 1 위쪽 위치를 정한다</source>
        <translation>设置图层1顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 1 확대 배율을 정한다</source>
        <translation>设置图层1缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 2 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层2裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层2左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 2 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层2右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 잘라내기를 정한다</source>
        <translation>设置图层2顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 2 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层2底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 2 높이를 정한다</source>
        <translation>设置图层2高度</translation>
    </message>
    <message>
        <source>입력의 레이어 2 가로 위치를 정한다</source>
        <translation>设置图层2水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 2 세로 위치를 정한다</source>
        <translation>设置图层2垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层2位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 2 너비를 정한다</source>
        <translation>设置图层2宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 2 왼쪽 위치를 정한다</source>
        <translation>设置图层2左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 2 위쪽 위치를 정한다</source>
        <translation>设置图层2顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 2 확대 배율을 정한다</source>
        <translation>设置图层2缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 3 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层3裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层3左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 3 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层3右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 잘라내기를 정한다</source>
        <translation>设置图层3顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 3 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层3底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 3 높이를 정한다</source>
        <translation>设置图层3高度</translation>
    </message>
    <message>
        <source>입력의 레이어 3 가로 위치를 정한다</source>
        <translation>设置图层3水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 3 세로 위치를 정한다</source>
        <translation>设置图层3垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层3位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 3 너비를 정한다</source>
        <translation>设置图层3宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 3 왼쪽 위치를 정한다</source>
        <translation>设置图层3左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 3 위쪽 위치를 정한다</source>
        <translation>设置图层3顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 3 확대 배율을 정한다</source>
        <translation>设置图层3缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 4 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层4裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层4左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 4 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层4右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 잘라내기를 정한다</source>
        <translation>设置图层4顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 4 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层4底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 4 높이를 정한다</source>
        <translation>设置图层4高度</translation>
    </message>
    <message>
        <source>입력의 레이어 4 가로 위치를 정한다</source>
        <translation>设置图层4水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 4 세로 위치를 정한다</source>
        <translation>设置图层4垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层4位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 4 너비를 정한다</source>
        <translation>设置图层4宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 4 왼쪽 위치를 정한다</source>
        <translation>设置图层4左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 4 위쪽 위치를 정한다</source>
        <translation>设置图层4顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 4 확대 배율을 정한다</source>
        <translation>设置图层4缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 5 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层5裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层5左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 5 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层5右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 잘라내기를 정한다</source>
        <translation>设置图层5顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 5 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层5底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 5 높이를 정한다</source>
        <translation>设置图层5高度</translation>
    </message>
    <message>
        <source>입력의 레이어 5 가로 위치를 정한다</source>
        <translation>设置图层5水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 5 세로 위치를 정한다</source>
        <translation>设置图层5垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层5位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 5 너비를 정한다</source>
        <translation>设置图层5宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 5 왼쪽 위치를 정한다</source>
        <translation>设置图层5左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 5 위쪽 위치를 정한다</source>
        <translation>设置图层5顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 5 확대 배율을 정한다</source>
        <translation>设置图层5缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 6 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层6裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层6左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 6 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层6右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 잘라내기를 정한다</source>
        <translation>设置图层6顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 6 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层6底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 6 높이를 정한다</source>
        <translation>设置图层6高度</translation>
    </message>
    <message>
        <source>입력의 레이어 6 가로 위치를 정한다</source>
        <translation>设置图层6水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 6 세로 위치를 정한다</source>
        <translation>设置图层6垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层6位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 6 너비를 정한다</source>
        <translation>设置图层6宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 6 왼쪽 위치를 정한다</source>
        <translation>设置图层6左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 6 위쪽 위치를 정한다</source>
        <translation>设置图层6顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 6 확대 배율을 정한다</source>
        <translation>设置图层6缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 7 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层7裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层7左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 7 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层7右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 잘라내기를 정한다</source>
        <translation>设置图层7顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 7 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层7底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 7 높이를 정한다</source>
        <translation>设置图层7高度</translation>
    </message>
    <message>
        <source>입력의 레이어 7 가로 위치를 정한다</source>
        <translation>设置图层7水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 7 세로 위치를 정한다</source>
        <translation>设置图层7垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层7位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 7 너비를 정한다</source>
        <translation>设置图层7宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 7 왼쪽 위치를 정한다</source>
        <translation>设置图层7左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 7 위쪽 위치를 정한다</source>
        <translation>设置图层7顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 7 확대 배율을 정한다</source>
        <translation>设置图层7缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 8 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层8裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层8左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 8 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层8右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 잘라내기를 정한다</source>
        <translation>设置图层8顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 8 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层8底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 8 높이를 정한다</source>
        <translation>设置图层8高度</translation>
    </message>
    <message>
        <source>입력의 레이어 8 가로 위치를 정한다</source>
        <translation>设置图层8水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 8 세로 위치를 정한다</source>
        <translation>设置图层8垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层8位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 8 너비를 정한다</source>
        <translation>设置图层8宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 8 왼쪽 위치를 정한다</source>
        <translation>设置图层8左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 8 위쪽 위치를 정한다</source>
        <translation>设置图层8顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 8 확대 배율을 정한다</source>
        <translation>设置图层8缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어 9 잘라내기를 한 번에 정한다</source>
        <translation>一次设置图层9裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 잘라내기를 정한다</source>
        <translation>设置图层9左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 9 오른쪽 잘라내기를 정한다</source>
        <translation>设置图层9右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 잘라내기를 정한다</source>
        <translation>设置图层9顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 9 아래쪽 잘라내기를 정한다</source>
        <translation>设置图层9底部裁剪</translation>
    </message>
    <message>
        <source>입력의 레이어 9 높이를 정한다</source>
        <translation>设置图层9高度</translation>
    </message>
    <message>
        <source>입력의 레이어 9 가로 위치를 정한다</source>
        <translation>设置图层9水平位置</translation>
    </message>
    <message>
        <source>입력의 레이어 9 세로 위치를 정한다</source>
        <translation>设置图层9垂直位置</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置图层9位置和大小</translation>
    </message>
    <message>
        <source>입력의 레이어 9 너비를 정한다</source>
        <translation>设置图层9宽度</translation>
    </message>
    <message>
        <source>입력의 레이어 9 왼쪽 위치를 정한다</source>
        <translation>设置图层9左边位置</translation>
    </message>
    <message>
        <source>입력의 레이어 9 위쪽 위치를 정한다</source>
        <translation>设置图层9顶部位置</translation>
    </message>
    <message>
        <source>입력의 레이어 9 확대 배율을 정한다</source>
        <translation>设置图层9缩放倍数</translation>
    </message>
    <message>
        <source>입력의 레이어를 움직이며 바꾼다</source>
        <translation>以动画方式更换输入的图层</translation>
    </message>
    <message>
        <source>레이어 번호와 입력을 쉼표로: 1,Camera,D</source>
        <translation>图层编号和输入，用逗号分隔：1,Camera,D</translation>
    </message>
    <message>
        <source>동적 레이어에 입력을 넣는다</source>
        <translation>将输入放入动态图层</translation>
    </message>
    <message>
        <source>넣을 입력</source>
        <translation>要放入的输入</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 잘라내기를 한 번에 정한다</source>
        <translation>一次设置动态图层裁剪</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 잘라내기를 정한다</source>
        <translation>设置动态图层左侧裁剪</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 오른쪽 잘라내기를 정한다</source>
        <translation>设置动态图层右侧裁剪</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 잘라내기를 정한다</source>
        <translation>设置动态图层顶部裁剪</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 아래쪽 잘라내기를 정한다</source>
        <translation>设置动态图层底部裁剪</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 높이를 정한다</source>
        <translation>设置动态图层高度</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 가로 위치를 정한다</source>
        <translation>设置动态图层水平位置</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 세로 위치를 정한다</source>
        <translation>设置动态图层垂直位置</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위치와 크기를 한 번에 정한다</source>
        <translation>一次设置动态图层位置和大小</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 너비를 정한다</source>
        <translation>设置动态图层宽度</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 왼쪽 위치를 정한다</source>
        <translation>设置动态图层左边位置</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 위쪽 위치를 정한다</source>
        <translation>设置动态图层顶部位置</translation>
    </message>
    <message>
        <source>입력의 동적 레이어 확대 배율을 정한다</source>
        <translation>设置动态图层缩放倍数</translation>
    </message>
    <message>
        <source>입력의 가로 위치를 정한다</source>
        <translation>设置输入水平位置</translation>
    </message>
    <message>
        <source>입력의 세로 위치를 정한다</source>
        <translation>设置输入垂直位置</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과를 정한다</source>
        <translation>设置照片输入的切换效果</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>效果名称</translation>
    </message>
    <message>
        <source>사진 입력의 넘김 효과 시간을 정한다</source>
        <translation>设置照片输入的切换效果时长</translation>
    </message>
    <message>
        <source>사진 입력이 다음 사진으로 넘어가는 간격을 정한다</source>
        <translation>设置照片输入切换到下一张的间隔</translation>
    </message>
    <message>
        <source>간격 (초)</source>
        <translation>间隔（秒）</translation>
    </message>
    <message>
        <source>재생 위치를 옮긴다</source>
        <translation>移动播放位置</translation>
    </message>
    <message>
        <source>위치 (밀리초)</source>
        <translation>位置（毫秒）</translation>
    </message>
    <message>
        <source>재생 속도를 정한다</source>
        <translation>设置播放速度</translation>
    </message>
    <message>
        <source>배속 (1이 보통)</source>
        <translation>倍速（1 为正常）</translation>
    </message>
    <message>
        <source>느린 재생 속도를 정한다</source>
        <translation>设置慢放速度</translation>
    </message>
    <message>
        <source>배속 0.1-1</source>
        <translation>倍速 0.1-1</translation>
    </message>
    <message>
        <source>입력의 확대 배율을 정한다</source>
        <translation>设置输入缩放倍数</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 끈다</source>
        <translation>关闭输入锐化</translation>
    </message>
    <message>
        <source>입력의 선명하게 하기를 켠다</source>
        <translation>开启输入锐化</translation>
    </message>
    <message>
        <source>입력의 두 레이어를 움직이며 맞바꾼다</source>
        <translation>以动画方式交换输入的两个图层</translation>
    </message>
    <message>
        <source>맞바꿀 레이어 번호를 쉼표로: 1,2,D</source>
        <translation>要交换的图层编号，用逗号分隔：1,2,D</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 소리를 정한다</source>
        <translation>设置发送到视频通话的声音</translation>
    </message>
    <message>
        <source>소리 원본 (Master, BusA …)</source>
        <translation>声音来源（Master、BusA …）</translation>
    </message>
    <message>
        <source>영상 통화에 연결한다</source>
        <translation>连接视频通话</translation>
    </message>
    <message>
        <source>영상 통화에 다시 연결한다</source>
        <translation>重新连接视频通话</translation>
    </message>
    <message>
        <source>영상 통화에 보낼 화면을 정한다</source>
        <translation>设置发送到视频通话的画面</translation>
    </message>
    <message>
        <source>화면 원본 (Output, Preview …)</source>
        <translation>画面来源（Output、Preview …）</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작한다</source>
        <translation>开始视频延迟输入的录制</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 시작하거나 멈춘다</source>
        <translation>开始或停止视频延迟输入的录制</translation>
    </message>
    <message>
        <source>영상 지연 입력의 녹화를 멈춘다</source>
        <translation>停止视频延迟输入的录制</translation>
    </message>
    <message>
        <source>입력의 재생이 끝날 때까지 기다린다</source>
        <translation>等待输入播放结束</translation>
    </message>
    <message>
        <source>화상 회의에 들어간다</source>
        <translation>加入视频会议</translation>
    </message>
    <message>
        <source>회의 번호와 암호를 쉼표로</source>
        <translation>会议号和密码，用逗号分隔</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 끈다</source>
        <translation>在视频会议中将自己静音</translation>
    </message>
    <message>
        <source>화상 회의 참가자를 이름으로 고른다</source>
        <translation>按名称选择视频会议参与者</translation>
    </message>
    <message>
        <source>참가자 이름</source>
        <translation>参与者名称</translation>
    </message>
    <message>
        <source>화상 회의에서 내 소리를 켠다</source>
        <translation>在视频会议中取消自己静音</translation>
    </message>
    <message>
        <source>멀티뷰 레이어의 순서를 바꾼다</source>
        <translation>更改多画面图层顺序</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켜거나 끈다</source>
        <translation>切换输入的多画面图层</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 끈다</source>
        <translation>关闭输入的多画面图层</translation>
    </message>
    <message>
        <source>입력의 멀티뷰 레이어를 켠다</source>
        <translation>开启输入的多画面图层</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올리거나 내린다</source>
        <translation>在叠加1上切换输入</translation>
    </message>
    <message>
        <source>오버레이 1에 입력을 올린다</source>
        <translation>在叠加1上显示输入</translation>
    </message>
    <message>
        <source>오버레이 1에 마지막 입력을 다시 올린다</source>
        <translation>在叠加1上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 1을 전환 없이 끈다</source>
        <translation>无转场关闭叠加1</translation>
    </message>
    <message>
        <source>오버레이 1에서 입력을 내린다</source>
        <translation>从叠加1移除输入</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加1的输入放大到全屏</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올리거나 내린다</source>
        <translation>在叠加2上切换输入</translation>
    </message>
    <message>
        <source>오버레이 2에 입력을 올린다</source>
        <translation>在叠加2上显示输入</translation>
    </message>
    <message>
        <source>오버레이 2에 마지막 입력을 다시 올린다</source>
        <translation>在叠加2上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 2을 전환 없이 끈다</source>
        <translation>无转场关闭叠加2</translation>
    </message>
    <message>
        <source>오버레이 2에서 입력을 내린다</source>
        <translation>从叠加2移除输入</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加2的输入放大到全屏</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올리거나 내린다</source>
        <translation>在叠加3上切换输入</translation>
    </message>
    <message>
        <source>오버레이 3에 입력을 올린다</source>
        <translation>在叠加3上显示输入</translation>
    </message>
    <message>
        <source>오버레이 3에 마지막 입력을 다시 올린다</source>
        <translation>在叠加3上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 3을 전환 없이 끈다</source>
        <translation>无转场关闭叠加3</translation>
    </message>
    <message>
        <source>오버레이 3에서 입력을 내린다</source>
        <translation>从叠加3移除输入</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加3的输入放大到全屏</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올리거나 내린다</source>
        <translation>在叠加4上切换输入</translation>
    </message>
    <message>
        <source>오버레이 4에 입력을 올린다</source>
        <translation>在叠加4上显示输入</translation>
    </message>
    <message>
        <source>오버레이 4에 마지막 입력을 다시 올린다</source>
        <translation>在叠加4上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 4을 전환 없이 끈다</source>
        <translation>无转场关闭叠加4</translation>
    </message>
    <message>
        <source>오버레이 4에서 입력을 내린다</source>
        <translation>从叠加4移除输入</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加4的输入放大到全屏</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올리거나 내린다</source>
        <translation>在叠加5上切换输入</translation>
    </message>
    <message>
        <source>오버레이 5에 입력을 올린다</source>
        <translation>在叠加5上显示输入</translation>
    </message>
    <message>
        <source>오버레이 5에 마지막 입력을 다시 올린다</source>
        <translation>在叠加5上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 5을 전환 없이 끈다</source>
        <translation>无转场关闭叠加5</translation>
    </message>
    <message>
        <source>오버레이 5에서 입력을 내린다</source>
        <translation>从叠加5移除输入</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加5的输入放大到全屏</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올리거나 내린다</source>
        <translation>在叠加6上切换输入</translation>
    </message>
    <message>
        <source>오버레이 6에 입력을 올린다</source>
        <translation>在叠加6上显示输入</translation>
    </message>
    <message>
        <source>오버레이 6에 마지막 입력을 다시 올린다</source>
        <translation>在叠加6上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 6을 전환 없이 끈다</source>
        <translation>无转场关闭叠加6</translation>
    </message>
    <message>
        <source>오버레이 6에서 입력을 내린다</source>
        <translation>从叠加6移除输入</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加6的输入放大到全屏</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올리거나 내린다</source>
        <translation>在叠加7上切换输入</translation>
    </message>
    <message>
        <source>오버레이 7에 입력을 올린다</source>
        <translation>在叠加7上显示输入</translation>
    </message>
    <message>
        <source>오버레이 7에 마지막 입력을 다시 올린다</source>
        <translation>在叠加7上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 7을 전환 없이 끈다</source>
        <translation>无转场关闭叠加7</translation>
    </message>
    <message>
        <source>오버레이 7에서 입력을 내린다</source>
        <translation>从叠加7移除输入</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加7的输入放大到全屏</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올리거나 내린다</source>
        <translation>在叠加8上切换输入</translation>
    </message>
    <message>
        <source>오버레이 8에 입력을 올린다</source>
        <translation>在叠加8上显示输入</translation>
    </message>
    <message>
        <source>오버레이 8에 마지막 입력을 다시 올린다</source>
        <translation>在叠加8上重新显示上一个输入</translation>
    </message>
    <message>
        <source>오버레이 8을 전환 없이 끈다</source>
        <translation>无转场关闭叠加8</translation>
    </message>
    <message>
        <source>오버레이 8에서 입력을 내린다</source>
        <translation>从叠加8移除输入</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 전체 화면으로 키운다</source>
        <translation>将叠加8的输入放大到全屏</translation>
    </message>
    <message>
        <source>모든 오버레이를 끈다</source>
        <translation>关闭所有叠加</translation>
    </message>
    <message>
        <source>오버레이 1의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加1的输入</translation>
    </message>
    <message>
        <source>오버레이 2의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加2的输入</translation>
    </message>
    <message>
        <source>오버레이 3의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加3的输入</translation>
    </message>
    <message>
        <source>오버레이 4의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加4的输入</translation>
    </message>
    <message>
        <source>오버레이 5의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加5的输入</translation>
    </message>
    <message>
        <source>오버레이 6의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加6的输入</translation>
    </message>
    <message>
        <source>오버레이 7의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加7的输入</translation>
    </message>
    <message>
        <source>오버레이 8의 입력을 미리보기에 올리거나 내린다</source>
        <translation>在预览上切换叠加8的输入</translation>
    </message>
    <message>
        <source>멀티뷰 레이어에 입력을 넣는다</source>
        <translation>将输入放入多画面图层</translation>
    </message>
    <message>
        <source>재생 목록의 다음 항목으로 넘어간다</source>
        <translation>转到播放列表下一项</translation>
    </message>
    <message>
        <source>재생 목록의 이전 항목으로 돌아간다</source>
        <translation>返回播放列表上一项</translation>
    </message>
    <message>
        <source>재생 목록을 고른다</source>
        <translation>选择播放列表</translation>
    </message>
    <message>
        <source>재생 목록 이름</source>
        <translation>播放列表名称</translation>
    </message>
    <message>
        <source>재생 목록을 시작한다</source>
        <translation>开始播放列表</translation>
    </message>
    <message>
        <source>재생 목록을 멈춘다</source>
        <translation>停止播放列表</translation>
    </message>
    <message>
        <source>스크립트를 실행한다</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>스크립트 이름</source>
        <translation>脚本名称</translation>
    </message>
    <message>
        <source>주어진 스크립트 코드를 실행한다</source>
        <translation>运行给定的脚本代码</translation>
    </message>
    <message>
        <source>실행할 코드</source>
        <translation>要运行的代码</translation>
    </message>
    <message>
        <source>스크립트를 멈춘다</source>
        <translation>停止脚本</translation>
    </message>
    <message>
        <source>모든 스크립트를 멈춘다</source>
        <translation>停止所有脚本</translation>
    </message>
    <message>
        <source>코드로 실행한 스크립트를 멈춘다</source>
        <translation>停止以代码运行的脚本</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 1번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机1</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 2번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机2</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 3번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机3</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 4번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机4</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 5번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机5</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 6번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机6</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 7번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机7</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 8번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机8</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 9번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机9</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 10번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机10</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 11번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机11</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 12번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机12</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 13번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机13</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 14번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机14</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 15번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机15</translation>
    </message>
    <message>
        <source>리플레이 A 채널의 카메라를 16번으로 바꾼다</source>
        <translation>将回放通道A切换到摄像机16</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>在最后一个事件的说明文字后追加文字</translation>
    </message>
    <message>
        <source>리플레이 채널: A, B 또는 생략 (선택된 채널)</source>
        <translation>回放通道：A、B 或省略（所选通道）</translation>
    </message>
    <message>
        <source>붙일 글</source>
        <translation>要追加的文字</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>在最后一个事件的摄像机说明文字后追加文字</translation>
    </message>
    <message>
        <source>카메라 번호와 글을 쉼표로</source>
        <translation>摄像机编号和文字，用逗号分隔</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글 뒤에 글을 붙인다</source>
        <translation>在所选事件的说明文字后追加文字</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글 뒤에 글을 붙인다</source>
        <translation>在所选事件的摄像机说明文字后追加文字</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 1번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机1</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 2번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机2</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 3번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机3</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 4번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机4</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 5번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机5</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 6번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机6</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 7번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机7</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 8번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机8</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 9번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机9</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 10번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机10</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 11번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机11</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 12번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机12</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 13번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机13</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 14번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机14</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 15번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机15</translation>
    </message>
    <message>
        <source>리플레이 B 채널의 카메라를 16번으로 바꾼다</source>
        <translation>将回放通道B切换到摄像机16</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 1번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机1</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 2번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机2</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 3번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机3</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 4번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机4</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 5번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机5</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 6번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机6</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 7번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机7</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 8번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机8</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 9번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机9</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 10번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机10</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 11번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机11</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 12번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机12</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 13번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机13</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 14번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机14</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 15번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机15</translation>
    </message>
    <message>
        <source>선택된 리플레이 채널의 카메라를 16번으로 바꾼다</source>
        <translation>将所选回放通道切换到摄像机16</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 1번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机1</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 2번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机2</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 3번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机3</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 4번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机4</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 5번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机5</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 6번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机6</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 7번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机7</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 8번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机8</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 9번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机9</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 10번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机10</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 11번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机11</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 12번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机12</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 13번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机13</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 14번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机14</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 15번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机15</translation>
    </message>
    <message>
        <source>리플레이 C 채널의 카메라를 16번으로 바꾼다</source>
        <translation>将回放通道C切换到摄像机16</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 바꾼다</source>
        <translation>切换回放播放方向</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 조금씩 바꾼다</source>
        <translation>逐步调整回放播放速度</translation>
    </message>
    <message>
        <source>바꿀 양 (-1에서 1)</source>
        <translation>变化量（-1 到 1）</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록에 복사한다</source>
        <translation>将最后一个事件复制到其他列表</translation>
    </message>
    <message>
        <source>대상 목록 번호</source>
        <translation>目标列表编号</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록에 복사한다</source>
        <translation>将所选事件复制到其他列表</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 1번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机1</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 2번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机2</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 3번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机3</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 4번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机4</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 5번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机5</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 6번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机6</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 7번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机7</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 8번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机8</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 9번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机9</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 10번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机10</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 11번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机11</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 12번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机12</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 13번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机13</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 14번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机14</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 15번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机15</translation>
    </message>
    <message>
        <source>리플레이 D 채널의 카메라를 16번으로 바꾼다</source>
        <translation>将回放通道D切换到摄像机16</translation>
    </message>
    <message>
        <source>마지막 이벤트를 지운다</source>
        <translation>删除最后一个事件</translation>
    </message>
    <message>
        <source>선택된 이벤트를 지운다</source>
        <translation>删除所选事件</translation>
    </message>
    <message>
        <source>마지막 이벤트를 복제한다</source>
        <translation>复制最后一个事件</translation>
    </message>
    <message>
        <source>선택된 이벤트를 복제한다</source>
        <translation>复制所选事件</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 파일로 내보낸다</source>
        <translation>将列表中所有事件导出为文件</translation>
    </message>
    <message>
        <source>마지막 이벤트를 파일로 내보낸다</source>
        <translation>将最后一个事件导出为文件</translation>
    </message>
    <message>
        <source>선택된 이벤트를 파일로 내보낸다</source>
        <translation>将所选事件导出为文件</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 뒤로 돌린다</source>
        <translation>快速倒回回放</translation>
    </message>
    <message>
        <source>배속</source>
        <translation>倍速</translation>
    </message>
    <message>
        <source>리플레이를 빠르게 앞으로 돌린다</source>
        <translation>快进回放</translation>
    </message>
    <message>
        <source>리플레이를 프레임 단위로 건너뛴다</source>
        <translation>按帧跳转回放</translation>
    </message>
    <message>
        <source>건너뛸 프레임 수 (음수면 뒤로)</source>
        <translation>跳转帧数（负数为向后）</translation>
    </message>
    <message>
        <source>가속하며 빠르게 프레임을 건너뛴다</source>
        <translation>加速快速跳帧</translation>
    </message>
    <message>
        <source>가속하며 보통으로 프레임을 건너뛴다</source>
        <translation>加速正常跳帧</translation>
    </message>
    <message>
        <source>가속하며 느리게 프레임을 건너뛴다</source>
        <translation>加速慢速跳帧</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 끈다</source>
        <translation>关闭快速跳帧</translation>
    </message>
    <message>
        <source>빠른 프레임 건너뛰기를 켠다</source>
        <translation>开启快速跳帧</translation>
    </message>
    <message>
        <source>리플레이를 지금 녹화 중인 자리로 옮긴다</source>
        <translation>将回放移到当前正在录制的位置</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점으로 옮긴다</source>
        <translation>移到所选事件的入点</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점으로 옮긴다</source>
        <translation>移到所选事件的出点</translation>
    </message>
    <message>
        <source>마지막 이벤트에서 카메라를 뺀다</source>
        <translation>从最后一个事件中移除摄像机</translation>
    </message>
    <message>
        <source>카메라 번호</source>
        <translation>摄像机编号</translation>
    </message>
    <message>
        <source>마지막 이벤트에 카메라를 넣는다</source>
        <translation>向最后一个事件添加摄像机</translation>
    </message>
    <message>
        <source>마지막 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>让最后一个事件只使用一台摄像机</translation>
    </message>
    <message>
        <source>리플레이를 라이브 자리로 옮긴다</source>
        <translation>将回放移到直播位置</translation>
    </message>
    <message>
        <source>리플레이를 라이브와 녹화본 사이에서 바꾼다</source>
        <translation>在直播与录像之间切换回放</translation>
    </message>
    <message>
        <source>표시 중인 시작 지점을 취소한다</source>
        <translation>取消已标记的入点</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>将当前位置标记为事件入点</translation>
    </message>
    <message>
        <source>라이브 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>将直播位置标记为事件入点</translation>
    </message>
    <message>
        <source>지금 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>将当前位置之前的时段标记为事件</translation>
    </message>
    <message>
        <source>이벤트 길이 (초)</source>
        <translation>事件长度（秒）</translation>
    </message>
    <message>
        <source>라이브 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>将直播位置之前的时段标记为事件</translation>
    </message>
    <message>
        <source>라이브 자리부터 앞으로의 시간만큼을 이벤트로 표시한다</source>
        <translation>将直播位置之后的时段标记为事件</translation>
    </message>
    <message>
        <source>녹화본 자리에서 앞의 시간만큼을 이벤트로 표시한다</source>
        <translation>将录像位置之前的时段标记为事件</translation>
    </message>
    <message>
        <source>녹화본 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>将录像位置标记为事件入点</translation>
    </message>
    <message>
        <source>녹화본의 지금 자리를 이벤트 시작 지점으로 표시한다</source>
        <translation>将录像的当前位置标记为事件入点</translation>
    </message>
    <message>
        <source>지금 자리를 이벤트 끝 지점으로 표시해 이벤트를 만든다</source>
        <translation>将当前位置标记为出点并创建事件</translation>
    </message>
    <message>
        <source>마지막 이벤트를 다른 목록으로 옮긴다</source>
        <translation>将最后一个事件移到其他列表</translation>
    </message>
    <message>
        <source>선택된 이벤트를 다른 목록으로 옮긴다</source>
        <translation>将所选事件移到其他列表</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 아래로 옮긴다</source>
        <translation>将所选事件在列表中下移</translation>
    </message>
    <message>
        <source>선택된 이벤트를 목록에서 위로 옮긴다</source>
        <translation>将所选事件在列表中上移</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 옮긴다</source>
        <translation>移动所选事件的入点</translation>
    </message>
    <message>
        <source>옮길 프레임 수</source>
        <translation>移动的帧数</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 옮긴다</source>
        <translation>移动所选事件的出点</translation>
    </message>
    <message>
        <source>리플레이 재생을 멈춘다</source>
        <translation>暂停回放播放</translation>
    </message>
    <message>
        <source>리플레이를 재생한다</source>
        <translation>播放回放</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 차례로 재생한다</source>
        <translation>按顺序播放列表中所有事件</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 재생하며 송출로 전환한다</source>
        <translation>播放列表中所有事件并转场到节目</translation>
    </message>
    <message>
        <source>리플레이를 뒤로 재생한다</source>
        <translation>倒放回放</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생한다</source>
        <translation>按编号播放事件</translation>
    </message>
    <message>
        <source>이벤트 번호</source>
        <translation>事件编号</translation>
    </message>
    <message>
        <source>이벤트 번호들을 차례로 재생한다</source>
        <translation>按顺序播放指定编号的事件</translation>
    </message>
    <message>
        <source>이벤트 번호를 쉼표로</source>
        <translation>事件编号，用逗号分隔</translation>
    </message>
    <message>
        <source>이벤트 번호들을 재생하며 송출로 전환한다</source>
        <translation>播放指定编号的事件并转场到节目</translation>
    </message>
    <message>
        <source>이벤트를 번호로 재생하며 송출로 전환한다</source>
        <translation>按编号播放事件并转场到节目</translation>
    </message>
    <message>
        <source>리플레이를 앞으로 재생한다</source>
        <translation>正向播放回放</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생한다</source>
        <translation>播放最后一个事件</translation>
    </message>
    <message>
        <source>마지막 이벤트를 재생하며 송출로 전환한다</source>
        <translation>播放最后一个事件并转场到节目</translation>
    </message>
    <message>
        <source>다음 이벤트를 재생한다</source>
        <translation>播放下一个事件</translation>
    </message>
    <message>
        <source>리플레이를 재생하거나 멈춘다</source>
        <translation>播放或暂停回放</translation>
    </message>
    <message>
        <source>이전 이벤트를 재생한다</source>
        <translation>播放上一个事件</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생한다</source>
        <translation>播放所选事件</translation>
    </message>
    <message>
        <source>선택된 이벤트를 재생하며 송출로 전환한다</source>
        <translation>播放所选事件并转场到节目</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 끈다</source>
        <translation>关闭回放四分屏视图</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켠다</source>
        <translation>开启回放四分屏视图</translation>
    </message>
    <message>
        <source>리플레이를 녹화본 자리로 옮긴다</source>
        <translation>将回放移到录像位置</translation>
    </message>
    <message>
        <source>선택된 이벤트 안에서 재생 위치를 옮긴다</source>
        <translation>在所选事件内移动播放位置</translation>
    </message>
    <message>
        <source>옮길 양 (-1에서 1)</source>
        <translation>移动量（-1 到 1）</translation>
    </message>
    <message>
        <source>목록의 모든 이벤트를 선택한다</source>
        <translation>选择列表中所有事件</translation>
    </message>
    <message>
        <source>리플레이 채널 A를 고른다</source>
        <translation>选择回放通道A</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 함께 고른다</source>
        <translation>同时选择回放通道A和B</translation>
    </message>
    <message>
        <source>리플레이 채널 B를 고른다</source>
        <translation>选择回放通道B</translation>
    </message>
    <message>
        <source>선택된 이벤트에서 카메라를 뺀다</source>
        <translation>从所选事件中移除摄像机</translation>
    </message>
    <message>
        <source>선택된 이벤트에 카메라를 넣는다</source>
        <translation>向所选事件添加摄像机</translation>
    </message>
    <message>
        <source>선택된 이벤트를 한 카메라만 쓰게 한다</source>
        <translation>让所选事件只使用一台摄像机</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 1을 고른다</source>
        <translation>选择回放事件列表1</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 2을 고른다</source>
        <translation>选择回放事件列表2</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 3을 고른다</source>
        <translation>选择回放事件列表3</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 4을 고른다</source>
        <translation>选择回放事件列表4</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 5을 고른다</source>
        <translation>选择回放事件列表5</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 6을 고른다</source>
        <translation>选择回放事件列表6</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 7을 고른다</source>
        <translation>选择回放事件列表7</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 8을 고른다</source>
        <translation>选择回放事件列表8</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 9을 고른다</source>
        <translation>选择回放事件列表9</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 10을 고른다</source>
        <translation>选择回放事件列表10</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 11을 고른다</source>
        <translation>选择回放事件列表11</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 12을 고른다</source>
        <translation>选择回放事件列表12</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 13을 고른다</source>
        <translation>选择回放事件列表13</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 14을 고른다</source>
        <translation>选择回放事件列表14</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 15을 고른다</source>
        <translation>选择回放事件列表15</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 16을 고른다</source>
        <translation>选择回放事件列表16</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 17을 고른다</source>
        <translation>选择回放事件列表17</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 18을 고른다</source>
        <translation>选择回放事件列表18</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 19을 고른다</source>
        <translation>选择回放事件列表19</translation>
    </message>
    <message>
        <source>리플레이 이벤트 목록 20을 고른다</source>
        <translation>选择回放事件列表20</translation>
    </message>
    <message>
        <source>이벤트를 번호로 선택한다</source>
        <translation>按编号选择事件</translation>
    </message>
    <message>
        <source>첫 이벤트를 선택한다</source>
        <translation>选择第一个事件</translation>
    </message>
    <message>
        <source>마지막 이벤트를 선택한다</source>
        <translation>选择最后一个事件</translation>
    </message>
    <message>
        <source>다음 이벤트를 선택한다</source>
        <translation>选择下一个事件</translation>
    </message>
    <message>
        <source>이전 이벤트를 선택한다</source>
        <translation>选择上一个事件</translation>
    </message>
    <message>
        <source>리플레이 소리를 낼 카메라를 정한다</source>
        <translation>设置播放回放声音的摄像机</translation>
    </message>
    <message>
        <source>카메라 번호 또는 None</source>
        <translation>摄像机编号或 None</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간으로 맞춘다</source>
        <translation>将通道B同步到通道A的时间</translation>
    </message>
    <message>
        <source>채널 B를 채널 A의 시간과 카메라로 맞춘다</source>
        <translation>将通道B同步到通道A的时间和摄像机</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간으로 맞춘다</source>
        <translation>将通道A同步到通道B的时间</translation>
    </message>
    <message>
        <source>채널 A를 채널 B의 시간과 카메라로 맞춘다</source>
        <translation>将通道A同步到通道B的时间和摄像机</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 뒤로 정한다</source>
        <translation>将回放播放方向设为向后</translation>
    </message>
    <message>
        <source>리플레이 재생 방향을 앞으로 정한다</source>
        <translation>将回放播放方向设为向前</translation>
    </message>
    <message>
        <source>이벤트의 카메라를 번호로 정한다</source>
        <translation>按编号设置事件的摄像机</translation>
    </message>
    <message>
        <source>이벤트 번호와 카메라 번호들을 쉼표로</source>
        <translation>事件编号和摄像机编号，用逗号分隔</translation>
    </message>
    <message>
        <source>이벤트의 카메라 설명 글을 번호로 정한다</source>
        <translation>按编号设置事件的摄像机说明文字</translation>
    </message>
    <message>
        <source>이벤트 번호, 카메라 번호와 글을 쉼표로</source>
        <translation>事件编号、摄像机编号和文字，用逗号分隔</translation>
    </message>
    <message>
        <source>마지막 이벤트의 설명 글을 정한다</source>
        <translation>设置最后一个事件的说明文字</translation>
    </message>
    <message>
        <source>설명 글</source>
        <translation>说明文字</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 설명 글을 정한다</source>
        <translation>设置最后一个事件的摄像机说明文字</translation>
    </message>
    <message>
        <source>선택된 이벤트의 설명 글을 정한다</source>
        <translation>设置所选事件的说明文字</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 설명 글을 정한다</source>
        <translation>设置所选事件的摄像机说明文字</translation>
    </message>
    <message>
        <source>리플레이 재생 속도를 정한다</source>
        <translation>设置回放播放速度</translation>
    </message>
    <message>
        <source>배속 0-2</source>
        <translation>倍速 0-2</translation>
    </message>
    <message>
        <source>리플레이를 시각으로 옮긴다</source>
        <translation>将回放移到指定时刻</translation>
    </message>
    <message>
        <source>시각 (hh:mm:ss)</source>
        <translation>时刻（hh:mm:ss）</translation>
    </message>
    <message>
        <source>리플레이 창을 보이거나 숨긴다</source>
        <translation>显示或隐藏回放窗口</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작한다</source>
        <translation>开始回放录制</translation>
    </message>
    <message>
        <source>리플레이 녹화를 시작하거나 멈춘다</source>
        <translation>开始或停止回放录制</translation>
    </message>
    <message>
        <source>이벤트 재생을 멈춘다</source>
        <translation>停止事件播放</translation>
    </message>
    <message>
        <source>리플레이 녹화를 멈춘다</source>
        <translation>停止回放录制</translation>
    </message>
    <message>
        <source>리플레이 채널 A와 B를 맞바꾼다</source>
        <translation>交换回放通道A和B</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机1</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机2</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机3</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机4</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机5</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机6</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机7</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机8</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机9</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机10</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机11</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机12</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机13</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机14</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机15</translation>
    </message>
    <message>
        <source>마지막 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>在最后一个事件中添加或移除摄像机16</translation>
    </message>
    <message>
        <source>리플레이 4분할 보기를 켜거나 끈다</source>
        <translation>切换回放四分屏视图</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 1번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机1</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 2번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机2</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 3번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机3</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 4번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机4</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 5번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机5</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 6번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机6</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 7번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机7</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 8번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机8</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 9번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机9</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 10번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机10</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 11번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机11</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 12번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机12</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 13번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机13</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 14번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机14</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 15번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机15</translation>
    </message>
    <message>
        <source>선택된 이벤트의 카메라 16번을 넣거나 뺀다</source>
        <translation>在所选事件中添加或移除摄像机16</translation>
    </message>
    <message>
        <source>선택된 이벤트의 시작 지점을 지금 자리로 바꾼다</source>
        <translation>将所选事件的入点改为当前位置</translation>
    </message>
    <message>
        <source>선택된 이벤트의 끝 지점을 지금 자리로 바꾼다</source>
        <translation>将所选事件的出点改为当前位置</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 지금 속도로 바꾼다</source>
        <translation>将所选事件的播放速度改为当前速度</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 기본값으로 되돌린다</source>
        <translation>将所选事件的播放速度恢复为默认值</translation>
    </message>
    <message>
        <source>선택된 이벤트의 재생 속도를 주어진 값으로 바꾼다</source>
        <translation>将所选事件的播放速度改为给定值</translation>
    </message>
    <message>
        <source>NDI 원본에 명령을 보낸다</source>
        <translation>向 NDI 源发送命令</translation>
    </message>
    <message>
        <source>보낼 명령 글</source>
        <translation>要发送的命令文字</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 목록 번호로 고른다</source>
        <translation>按列表编号选择 NDI 输入的源</translation>
    </message>
    <message>
        <source>원본 번호 (0부터)</source>
        <translation>源编号（从 0 开始）</translation>
    </message>
    <message>
        <source>NDI 입력의 원본을 이름으로 고른다</source>
        <translation>按名称选择 NDI 输入的源</translation>
    </message>
    <message>
        <source>원본 이름</source>
        <translation>源名称</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 시작한다</source>
        <translation>开始 NDI 源录制</translation>
    </message>
    <message>
        <source>NDI 원본의 녹화를 멈춘다</source>
        <translation>停止 NDI 源录制</translation>
    </message>
    <message>
        <source>NDI 입력의 소리 받기를 정한다</source>
        <translation>设置 NDI 输入是否接收声音</translation>
    </message>
    <message>
        <source>True 또는 False</source>
        <translation>True 或 False</translation>
    </message>
    <message>
        <source>NDI 입력을 소리만 받게 정한다</source>
        <translation>设置 NDI 输入仅接收声音</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 대역폭 받기를 정한다</source>
        <translation>设置 NDI 输入的低带宽接收</translation>
    </message>
    <message>
        <source>NDI 입력의 낮은 지연 받기를 정한다</source>
        <translation>设置 NDI 输入的低延迟接收</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 끈다</source>
        <translation>关闭 OMT 输入的预览画质接收</translation>
    </message>
    <message>
        <source>OMT 입력의 미리보기 화질 받기를 켠다</source>
        <translation>开启 OMT 输入的预览画质接收</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 목록 번호로 고른다</source>
        <translation>按列表编号选择 OMT 输入的源</translation>
    </message>
    <message>
        <source>OMT 입력의 원본을 이름으로 고른다</source>
        <translation>按名称选择 OMT 输入的源</translation>
    </message>
    <message>
        <source>PTZ 카메라의 지금 자리로 가상 입력을 만든다</source>
        <translation>以 PTZ 摄像机当前位置创建虚拟输入</translation>
    </message>
    <message>
        <source>PTZ 카메라의 자동 초점을 켠다</source>
        <translation>开启 PTZ 摄像机自动对焦</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 멀리 옮긴다</source>
        <translation>将 PTZ 摄像机焦点移远</translation>
    </message>
    <message>
        <source>속도 0-1</source>
        <translation>速度 0-1</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 손으로 맞추게 한다</source>
        <translation>将 PTZ 摄像机设为手动对焦</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점을 가까이 옮긴다</source>
        <translation>将 PTZ 摄像机焦点移近</translation>
    </message>
    <message>
        <source>PTZ 카메라의 초점 옮기기를 멈춘다</source>
        <translation>停止 PTZ 摄像机焦点移动</translation>
    </message>
    <message>
        <source>PTZ 카메라를 처음 자리로 돌린다</source>
        <translation>将 PTZ 摄像机复位到初始位置</translation>
    </message>
    <message>
        <source>PTZ 카메라를 아래로 움직인다</source>
        <translation>向下移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 아래로 움직인다</source>
        <translation>向左下移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 아래로 움직인다</source>
        <translation>向右下移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽으로 움직인다</source>
        <translation>向左移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽으로 움직인다</source>
        <translation>向右移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>PTZ 카메라의 움직임을 멈춘다</source>
        <translation>停止 PTZ 摄像机移动</translation>
    </message>
    <message>
        <source>PTZ 카메라를 가상 입력의 자리로 옮긴다</source>
        <translation>将 PTZ 摄像机移到虚拟输入的位置</translation>
    </message>
    <message>
        <source>PTZ 카메라를 번호로 고른 가상 입력의 자리로 옮긴다</source>
        <translation>将 PTZ 摄像机移到按编号选择的虚拟输入位置</translation>
    </message>
    <message>
        <source>가상 입력 번호 (1부터)</source>
        <translation>虚拟输入编号（从 1 开始）</translation>
    </message>
    <message>
        <source>PTZ 카메라를 위로 움직인다</source>
        <translation>向上移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>PTZ 카메라를 왼쪽 위로 움직인다</source>
        <translation>向左上移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>PTZ 카메라를 오른쪽 위로 움직인다</source>
        <translation>向右上移动 PTZ 摄像机</translation>
    </message>
    <message>
        <source>가상 입력의 자리를 PTZ 카메라의 지금 자리로 바꾼다</source>
        <translation>将虚拟输入的位置更新为 PTZ 摄像机当前位置</translation>
    </message>
    <message>
        <source>PTZ 카메라를 확대한다</source>
        <translation>PTZ 摄像机放大</translation>
    </message>
    <message>
        <source>PTZ 카메라를 축소한다</source>
        <translation>PTZ 摄像机缩小</translation>
    </message>
    <message>
        <source>PTZ 카메라의 확대·축소를 멈춘다</source>
        <translation>停止 PTZ 摄像机缩放</translation>
    </message>
    <message>
        <source>마지막으로 연 프리셋을 다시 연다</source>
        <translation>重新打开上次打开的预设</translation>
    </message>
    <message>
        <source>프리셋 파일을 연다</source>
        <translation>打开预设文件</translation>
    </message>
    <message>
        <source>프리셋 파일 경로</source>
        <translation>预设文件路径</translation>
    </message>
    <message>
        <source>지금 제작을 프리셋 파일로 저장한다</source>
        <translation>将当前制作保存为预设文件</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 끈다</source>
        <translation>关闭数据源自动换到下一行</translation>
    </message>
    <message>
        <source>데이터 원본과 표 이름</source>
        <translation>数据源和表名称</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켠다</source>
        <translation>开启数据源自动换到下一行</translation>
    </message>
    <message>
        <source>데이터 원본의 자동 다음 줄 넘기기를 켜거나 끈다</source>
        <translation>切换数据源自动换到下一行</translation>
    </message>
    <message>
        <source>데이터 원본의 다음 줄로 넘어간다</source>
        <translation>转到数据源的下一行</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 멈춘다</source>
        <translation>停止读取数据源</translation>
    </message>
    <message>
        <source>데이터 원본 이름</source>
        <translation>数据源名称</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작한다</source>
        <translation>开始读取数据源</translation>
    </message>
    <message>
        <source>데이터 원본 읽기를 시작하거나 멈춘다</source>
        <translation>开始或停止读取数据源</translation>
    </message>
    <message>
        <source>데이터 원본의 이전 줄로 돌아간다</source>
        <translation>返回数据源的上一行</translation>
    </message>
    <message>
        <source>데이터 원본의 줄을 번호로 고른다</source>
        <translation>按编号选择数据源的行</translation>
    </message>
    <message>
        <source>데이터 원본, 표 이름과 줄 번호</source>
        <translation>数据源、表名称和行号</translation>
    </message>
    <message>
        <source>웹 입력의 이전 페이지로 돌아간다</source>
        <translation>返回网页输入的上一页</translation>
    </message>
    <message>
        <source>웹 입력의 다음 페이지로 간다</source>
        <translation>转到网页输入的下一页</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보내지 않는다</source>
        <translation>不向网页输入发送键盘输入</translation>
    </message>
    <message>
        <source>웹 입력에 키보드 입력을 보낸다</source>
        <translation>向网页输入发送键盘输入</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보내지 않는다</source>
        <translation>不向网页输入发送鼠标输入</translation>
    </message>
    <message>
        <source>웹 입력에 마우스 입력을 보낸다</source>
        <translation>向网页输入发送鼠标输入</translation>
    </message>
    <message>
        <source>웹 입력의 주소를 바꾼다</source>
        <translation>更改网页输入的地址</translation>
    </message>
    <message>
        <source>새 주소</source>
        <translation>新地址</translation>
    </message>
    <message>
        <source>웹 입력을 다시 읽는다</source>
        <translation>重新加载网页输入</translation>
    </message>
    <message>
        <source>다음 댓글로 넘어간다</source>
        <translation>转到下一条评论</translation>
    </message>
    <message>
        <source>이전 댓글로 돌아간다</source>
        <translation>返回上一条评论</translation>
    </message>
    <message>
        <source>댓글을 화면에 띄운다</source>
        <translation>在画面上显示评论</translation>
    </message>
    <message>
        <source>띄운 댓글을 내린다</source>
        <translation>撤下已显示的评论</translation>
    </message>
    <message>
        <source>지금 댓글을 건너뛴다</source>
        <translation>跳过当前评论</translation>
    </message>
    <message>
        <source>댓글을 목록에서 숨긴다</source>
        <translation>在列表中隐藏评论</translation>
    </message>
    <message>
        <source>댓글 번호</source>
        <translation>评论编号</translation>
    </message>
    <message>
        <source>숨긴 댓글을 다시 보인다</source>
        <translation>重新显示已隐藏的评论</translation>
    </message>
    <message>
        <source>댓글 거르기 낱말을 정한다</source>
        <translation>设置评论过滤词</translation>
    </message>
    <message>
        <source>거를 낱말</source>
        <translation>要过滤的词</translation>
    </message>
    <message>
        <source>댓글 표시 설정을 바꾼다</source>
        <translation>更改评论显示设置</translation>
    </message>
    <message>
        <source>설정 이름과 값을 쉼표로</source>
        <translation>设置名称和值，用逗号分隔</translation>
    </message>
    <message>
        <source>그린 것을 모두 지운다</source>
        <translation>清除所有绘制内容</translation>
    </message>
    <message>
        <source>대상 그리기 입력 (생략하면 Preview, Output, 첫 번째 그리기 입력 순)</source>
        <translation>目标绘制输入（省略时依次为 Preview、Output、第一个绘制输入）</translation>
    </message>
    <message>
        <source>마지막 획을 되돌린다</source>
        <translation>撤销最后一笔</translation>
    </message>
    <message>
        <source>되돌린 획을 다시 그린다</source>
        <translation>重做已撤销的笔画</translation>
    </message>
    <message>
        <source>그리기 도구를 바꾼다</source>
        <translation>更改绘制工具</translation>
    </message>
    <message>
        <source>도구 이름 (Pen, Highlighter, Arrow, Line, Rectangle, Ellipse, Eraser)</source>
        <translation>工具名称（Pen、Highlighter、Arrow、Line、Rectangle、Ellipse、Eraser）</translation>
    </message>
    <message>
        <source>레이저 포인터를 켜거나 끈다</source>
        <translation>切换激光笔</translation>
    </message>
    <message>
        <source>그리기 색을 바꾼다</source>
        <translation>更改绘制颜色</translation>
    </message>
    <message>
        <source>색: #RRGGBB, 팔레트 번호 1-9 또는 팔레트 이름</source>
        <translation>颜色：#RRGGBB、调色板编号 1-9 或调色板名称</translation>
    </message>
    <message>
        <source>선 굵기를 바꾼다</source>
        <translation>更改线条粗细</translation>
    </message>
    <message>
        <source>굵기 (화소)</source>
        <translation>粗细（像素）</translation>
    </message>
    <message>
        <source>그린 획이 사라지는 시간을 정한다</source>
        <translation>设置笔画消失前的时间</translation>
    </message>
    <message>
        <source>시간 (초, 0이면 남긴다)</source>
        <translation>时间（秒，0 为保留）</translation>
    </message>
    <message>
        <source>배경 화면을 멈춘다</source>
        <translation>冻结背景画面</translation>
    </message>
    <message>
        <source>멈춘 배경 화면을 다시 움직인다</source>
        <translation>解除冻结背景画面</translation>
    </message>
    <message>
        <source>배경 화면을 멈추거나 다시 움직인다</source>
        <translation>冻结或解除冻结背景画面</translation>
    </message>
    <message>
        <source>그리기 배경 입력을 바꾼다</source>
        <translation>更改绘制背景输入</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>背景输入</translation>
    </message>
    <message>
        <source>펜 압력 쓰기를 켜거나 끈다</source>
        <translation>切换笔压感应</translation>
    </message>
    <message>
        <source>선 다듬기 정도를 정한다</source>
        <translation>设置线条平滑程度</translation>
    </message>
    <message>
        <source>0-100</source>
        <translation>0-100</translation>
    </message>
    <message>
        <source>그린 것을 그림 파일로 저장한다</source>
        <translation>将绘制内容保存为图片文件</translation>
    </message>
    <message>
        <source>좌표로 획을 그린다</source>
        <translation>按坐标绘制笔画</translation>
    </message>
    <message>
        <source>점 좌표 목록 (x,y;x,y …, 0-1)</source>
        <translation>点坐标列表（x,y;x,y …，0-1）</translation>
    </message>
    <message>
        <source>그리기를 켠다</source>
        <translation>开启绘制</translation>
    </message>
    <message>
        <source>그리기를 끈다</source>
        <translation>关闭绘制</translation>
    </message>
    <message>
        <source>그리기를 켜거나 끈다</source>
        <translation>切换绘制</translation>
    </message>
    <message>
        <source>그리기 창을 열거나 닫는다</source>
        <translation>打开或关闭绘制窗口</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 테마를 바꾼다</source>
        <translation>更改新闻图形的主题</translation>
    </message>
    <message>
        <source>테마 이름</source>
        <translation>主题名称</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 강조 색을 바꾼다</source>
        <translation>更改新闻图形的强调色</translation>
    </message>
    <message>
        <source>화면 안전 영역 구성을 고른다</source>
        <translation>选择画面安全区配置</translation>
    </message>
    <message>
        <source>구성 이름</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켠다</source>
        <translation>开启手语翻译画面</translation>
    </message>
    <message>
        <source>수어 통역 화면을 끈다</source>
        <translation>关闭手语翻译画面</translation>
    </message>
    <message>
        <source>수어 통역 화면을 켜거나 끈다</source>
        <translation>切换手语翻译画面</translation>
    </message>
    <message>
        <source>수어 통역 화면에 쓸 입력을 정한다</source>
        <translation>设置手语翻译画面使用的输入</translation>
    </message>
    <message>
        <source>수어 통역 화면의 크기를 정한다</source>
        <translation>设置手语翻译画面大小</translation>
    </message>
    <message>
        <source>크기 비율 (0-1)</source>
        <translation>大小比例（0-1）</translation>
    </message>
    <message>
        <source>수어 통역 화면의 모양을 정한다</source>
        <translation>设置手语翻译画面形状</translation>
    </message>
    <message>
        <source>모양 이름 (Circle, Rectangle …)</source>
        <translation>形状名称（Circle、Rectangle …）</translation>
    </message>
    <message>
        <source>수어 통역 화면의 배치 방식을 정한다</source>
        <translation>设置手语翻译画面的布局方式</translation>
    </message>
    <message>
        <source>배치 이름</source>
        <translation>布局名称</translation>
    </message>
    <message>
        <source>출연자를 더한다</source>
        <translation>添加出演者</translation>
    </message>
    <message>
        <source>이름과 직함을 | 로</source>
        <translation>姓名和头衔用 | 分隔</translation>
    </message>
    <message>
        <source>출연자 정보를 바꾼다</source>
        <translation>更改出演者信息</translation>
    </message>
    <message>
        <source>출연자 번호, 이름과 직함을 | 로</source>
        <translation>出演者编号、姓名和头衔用 | 分隔</translation>
    </message>
    <message>
        <source>출연자를 지운다</source>
        <translation>删除出演者</translation>
    </message>
    <message>
        <source>출연자 번호</source>
        <translation>出演者编号</translation>
    </message>
    <message>
        <source>출연자를 입력에 묶는다</source>
        <translation>将出演者绑定到输入</translation>
    </message>
    <message>
        <source>화면 출처 글을 정한다</source>
        <translation>设置画面来源文字</translation>
    </message>
    <message>
        <source>출처 글</source>
        <translation>来源文字</translation>
    </message>
    <message>
        <source>화면 출처 글을 지운다</source>
        <translation>清除画面来源文字</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 안내선을 켜거나 끈다</source>
        <translation>切换新闻图形的参考线</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 자리 표시를 켜거나 끈다</source>
        <translation>切换新闻图形的占位标记</translation>
    </message>
    <message>
        <source>뉴스 그래픽의 날짜 글을 정한다</source>
        <translation>设置新闻图形的日期文字</translation>
    </message>
    <message>
        <source>날짜 글</source>
        <translation>日期文字</translation>
    </message>
    <message>
        <source>뉴스 그래픽 설정 창을 연다</source>
        <translation>打开新闻图形设置窗口</translation>
    </message>
    <message>
        <source>화면 배치를 고른다</source>
        <translation>选择画面布局</translation>
    </message>
    <message>
        <source>배치 칸에 입력을 넣는다</source>
        <translation>将输入放入布局格</translation>
    </message>
    <message>
        <source>칸 번호</source>
        <translation>格编号</translation>
    </message>
    <message>
        <source>배치의 두 칸을 맞바꾼다</source>
        <translation>交换布局的两个格</translation>
    </message>
    <message>
        <source>칸 번호 둘을 쉼표로</source>
        <translation>两个格编号，用逗号分隔</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켠다</source>
        <translation>开启布局格的名牌</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 끈다</source>
        <translation>关闭布局格的名牌</translation>
    </message>
    <message>
        <source>배치 칸의 이름표를 켜거나 끈다</source>
        <translation>切换布局格的名牌</translation>
    </message>
    <message>
        <source>배치의 배경을 정한다</source>
        <translation>设置布局背景</translation>
    </message>
    <message>
        <source>배경 입력 또는 색</source>
        <translation>背景输入或颜色</translation>
    </message>
    <message>
        <source>배치 칸의 모양을 정한다</source>
        <translation>设置布局格形状</translation>
    </message>
    <message>
        <source>모양 이름</source>
        <translation>形状名称</translation>
    </message>
    <message>
        <source>배치 칸 사이 간격을 정한다</source>
        <translation>设置布局格之间的间距</translation>
    </message>
    <message>
        <source>간격 (화소)</source>
        <translation>间距（像素）</translation>
    </message>
    <message>
        <source>배치 칸 안의 화면 맞춤을 정한다</source>
        <translation>设置布局格内画面的适配方式</translation>
    </message>
    <message>
        <source>칸 번호와 맞춤 방식을 쉼표로</source>
        <translation>格编号和适配方式，用逗号分隔</translation>
    </message>
    <message>
        <source>배치 칸에 출연자를 묶는다</source>
        <translation>将出演者绑定到布局格</translation>
    </message>
    <message>
        <source>칸 번호와 출연자 번호를 쉼표로</source>
        <translation>格编号和出演者编号，用逗号分隔</translation>
    </message>
    <message>
        <source>배치 칸을 강조한다</source>
        <translation>突出显示布局格</translation>
    </message>
    <message>
        <source>배치 선택 사항을 바꾼다</source>
        <translation>更改布局选项</translation>
    </message>
    <message>
        <source>선택 사항 이름과 값을 쉼표로</source>
        <translation>选项名称和值，用逗号分隔</translation>
    </message>
    <message>
        <source>배치 크기 안내선을 켜거나 끈다</source>
        <translation>切换布局尺寸参考线</translation>
    </message>
    <message>
        <source>화면 배치를 지운다</source>
        <translation>清除画面布局</translation>
    </message>
    <message>
        <source>배치에 자료 화면을 더한다</source>
        <translation>向布局添加资料画面</translation>
    </message>
    <message>
        <source>배치에서 자료 화면을 뺀다</source>
        <translation>从布局移除资料画面</translation>
    </message>
    <message>
        <source>자료 번호</source>
        <translation>资料编号</translation>
    </message>
    <message>
        <source>배치의 자료 화면 순서를 바꾼다</source>
        <translation>更改布局中资料画面的顺序</translation>
    </message>
    <message>
        <source>자료 번호와 새 자리를 쉼표로</source>
        <translation>资料编号和新位置，用逗号分隔</translation>
    </message>
    <message>
        <source>배치의 자료 화면을 모두 뺀다</source>
        <translation>移除布局中所有资料画面</translation>
    </message>
    <message>
        <source>다음 자료 화면을 띄운다</source>
        <translation>显示下一个资料画面</translation>
    </message>
    <message>
        <source>이전 자료 화면을 띄운다</source>
        <translation>显示上一个资料画面</translation>
    </message>
    <message>
        <source>자료 화면을 번호로 고른다</source>
        <translation>按编号选择资料画面</translation>
    </message>
    <message>
        <source>자료 화면을 보이거나 숨긴다</source>
        <translation>显示或隐藏资料画面</translation>
    </message>
    <message>
        <source>다음 인용 화면으로 넘어간다</source>
        <translation>转到下一个引用画面</translation>
    </message>
    <message>
        <source>이전 인용 화면으로 돌아간다</source>
        <translation>返回上一个引用画面</translation>
    </message>
    <message>
        <source>인용 화면의 이전 단계로 돌아간다</source>
        <translation>返回引用画面的上一步</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 번호로 고른다</source>
        <translation>按编号选择引用画面的步骤</translation>
    </message>
    <message>
        <source>단계 번호</source>
        <translation>步骤编号</translation>
    </message>
    <message>
        <source>인용 화면을 번호로 고른다</source>
        <translation>按编号选择引用画面</translation>
    </message>
    <message>
        <source>화면 번호</source>
        <translation>画面编号</translation>
    </message>
    <message>
        <source>인용 글을 바꾼다</source>
        <translation>更改引用文字</translation>
    </message>
    <message>
        <source>인용 글</source>
        <translation>引用文字</translation>
    </message>
    <message>
        <source>인용 화면의 틀을 고른다</source>
        <translation>选择引用画面的模板</translation>
    </message>
    <message>
        <source>틀 이름</source>
        <translation>模板名称</translation>
    </message>
    <message>
        <source>인용 화면을 한 번에 정한다</source>
        <translation>一次设置整个引用画面</translation>
    </message>
    <message>
        <source>인용 내용 (JSON)</source>
        <translation>引用内容（JSON）</translation>
    </message>
    <message>
        <source>인용 글의 강조 부분을 정한다</source>
        <translation>设置引用文字的强调部分</translation>
    </message>
    <message>
        <source>강조할 글</source>
        <translation>要强调的文字</translation>
    </message>
    <message>
        <source>인용 글에 강조 부분을 더한다</source>
        <translation>为引用文字添加强调部分</translation>
    </message>
    <message>
        <source>인용 글의 강조를 모두 지운다</source>
        <translation>清除引用文字的所有强调</translation>
    </message>
    <message>
        <source>인용 화면에 발췌 글을 더한다</source>
        <translation>向引用画面添加摘录</translation>
    </message>
    <message>
        <source>발췌 글</source>
        <translation>摘录文字</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 지운다</source>
        <translation>删除引用画面的摘录</translation>
    </message>
    <message>
        <source>발췌 번호</source>
        <translation>摘录编号</translation>
    </message>
    <message>
        <source>인용 화면의 발췌 글을 모두 지운다</source>
        <translation>删除引用画面的所有摘录</translation>
    </message>
    <message>
        <source>인용 화면 단계를 자동으로 넘기기를 켜거나 끈다</source>
        <translation>切换引用画面步骤自动前进</translation>
    </message>
    <message>
        <source>인용 화면의 배경을 정한다</source>
        <translation>设置引用画面背景</translation>
    </message>
    <message>
        <source>인용 글 크기를 정한다</source>
        <translation>设置引用文字大小</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>인용 제목의 너비를 정한다</source>
        <translation>设置引用标题宽度</translation>
    </message>
    <message>
        <source>너비 비율 (0-1)</source>
        <translation>宽度比例（0-1）</translation>
    </message>
    <message>
        <source>인용 제목의 세로 맞춤을 정한다</source>
        <translation>设置引用标题的垂直对齐</translation>
    </message>
    <message>
        <source>Top, Middle 또는 Bottom</source>
        <translation>Top、Middle 或 Bottom</translation>
    </message>
    <message>
        <source>인용 항목을 번호로 고른다</source>
        <translation>按编号选择引用项目</translation>
    </message>
    <message>
        <source>항목 번호</source>
        <translation>项目编号</translation>
    </message>
    <message>
        <source>다음 인용 항목을 고른다</source>
        <translation>选择下一个引用项目</translation>
    </message>
    <message>
        <source>이전 인용 항목을 고른다</source>
        <translation>选择上一个引用项目</translation>
    </message>
    <message>
        <source>인용 항목을 더한다</source>
        <translation>添加引用项目</translation>
    </message>
    <message>
        <source>항목 내용</source>
        <translation>项目内容</translation>
    </message>
    <message>
        <source>인용 항목을 복제한다</source>
        <translation>复制引用项目</translation>
    </message>
    <message>
        <source>인용 항목을 지운다</source>
        <translation>删除引用项目</translation>
    </message>
    <message>
        <source>인용 항목의 순서를 바꾼다</source>
        <translation>更改引用项目顺序</translation>
    </message>
    <message>
        <source>항목 번호와 새 자리를 쉼표로</source>
        <translation>项目编号和新位置，用逗号分隔</translation>
    </message>
    <message>
        <source>인용 항목의 내용을 바꾼다</source>
        <translation>更改引用项目内容</translation>
    </message>
    <message>
        <source>항목 번호와 내용을 | 로</source>
        <translation>项目编号和内容用 | 分隔</translation>
    </message>
    <message>
        <source>빈 인용 항목을 만든다</source>
        <translation>创建空白引用项目</translation>
    </message>
    <message>
        <source>준비된 인용 항목을 목록에 더한다</source>
        <translation>将准备好的引用项目加入列表</translation>
    </message>
    <message>
        <source>인용 표의 줄 수를 정한다</source>
        <translation>设置引用表格的行数</translation>
    </message>
    <message>
        <source>줄 수</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>인용 표에 줄을 더한다</source>
        <translation>向引用表格添加一行</translation>
    </message>
    <message>
        <source>줄 내용</source>
        <translation>行内容</translation>
    </message>
    <message>
        <source>인용 표의 줄 내용을 바꾼다</source>
        <translation>更改引用表格的行内容</translation>
    </message>
    <message>
        <source>줄 번호와 내용을 | 로</source>
        <translation>行号和内容用 | 分隔</translation>
    </message>
    <message>
        <source>인용 표의 줄을 지운다</source>
        <translation>删除引用表格的行</translation>
    </message>
    <message>
        <source>줄 번호</source>
        <translation>行号</translation>
    </message>
    <message>
        <source>인용 표의 줄 순서를 바꾼다</source>
        <translation>更改引用表格的行顺序</translation>
    </message>
    <message>
        <source>줄 번호와 새 자리를 쉼표로</source>
        <translation>行号和新位置，用逗号分隔</translation>
    </message>
    <message>
        <source>인용 표를 줄마다 단계로 보일지 정한다</source>
        <translation>设置引用表格是否逐行分步显示</translation>
    </message>
    <message>
        <source>인용 화면의 판정 표시를 정한다</source>
        <translation>设置引用画面的判定标记</translation>
    </message>
    <message>
        <source>판정 이름</source>
        <translation>判定名称</translation>
    </message>
    <message>
        <source>인용 게시물 그림을 정한다</source>
        <translation>设置引用帖子的图片</translation>
    </message>
    <message>
        <source>그림 파일 경로</source>
        <translation>图片文件路径</translation>
    </message>
    <message>
        <source>인용 출처 매체를 정한다</source>
        <translation>设置引用来源媒体</translation>
    </message>
    <message>
        <source>매체 이름</source>
        <translation>媒体名称</translation>
    </message>
    <message>
        <source>인용 게시자를 정한다</source>
        <translation>设置引用发布者</translation>
    </message>
    <message>
        <source>게시자 이름</source>
        <translation>发布者名称</translation>
    </message>
    <message>
        <source>인용 화면을 준비 상태로 둔다</source>
        <translation>将引用画面置于准备状态</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 적용한다</source>
        <translation>应用准备好的引用画面</translation>
    </message>
    <message>
        <source>준비한 인용 화면을 되돌린다</source>
        <translation>撤销准备好的引用画面</translation>
    </message>
    <message>
        <source>매체를 더한다</source>
        <translation>添加媒体</translation>
    </message>
    <message>
        <source>매체 이름과 로고 경로를 | 로</source>
        <translation>媒体名称和标志路径用 | 分隔</translation>
    </message>
    <message>
        <source>매체 정보를 바꾼다</source>
        <translation>更改媒体信息</translation>
    </message>
    <message>
        <source>매체 번호, 이름과 로고 경로를 | 로</source>
        <translation>媒体编号、名称和标志路径用 | 分隔</translation>
    </message>
    <message>
        <source>매체를 지운다</source>
        <translation>删除媒体</translation>
    </message>
    <message>
        <source>매체 번호</source>
        <translation>媒体编号</translation>
    </message>
    <message>
        <source>다음 헤드라인으로 넘어간다</source>
        <translation>转到下一条标题</translation>
    </message>
    <message>
        <source>이전 헤드라인으로 돌아간다</source>
        <translation>返回上一条标题</translation>
    </message>
    <message>
        <source>헤드라인을 번호로 고른다</source>
        <translation>按编号选择标题</translation>
    </message>
    <message>
        <source>헤드라인 번호</source>
        <translation>标题编号</translation>
    </message>
    <message>
        <source>지금 헤드라인의 글을 바꾼다</source>
        <translation>更改当前标题的文字</translation>
    </message>
    <message>
        <source>헤드라인 글</source>
        <translation>标题文字</translation>
    </message>
    <message>
        <source>헤드라인을 더한다</source>
        <translation>添加标题</translation>
    </message>
    <message>
        <source>헤드라인 목록을 한 번에 정한다</source>
        <translation>一次设置整个标题列表</translation>
    </message>
    <message>
        <source>헤드라인을 | 로</source>
        <translation>标题用 | 分隔</translation>
    </message>
    <message>
        <source>헤드라인을 지운다</source>
        <translation>删除标题</translation>
    </message>
    <message>
        <source>헤드라인을 모두 지운다</source>
        <translation>删除所有标题</translation>
    </message>
    <message>
        <source>헤드라인을 화면에 올린다</source>
        <translation>将标题显示到画面上</translation>
    </message>
    <message>
        <source>헤드라인을 화면에서 내린다</source>
        <translation>从画面撤下标题</translation>
    </message>
    <message>
        <source>헤드라인을 올리거나 내린다</source>
        <translation>显示或撤下标题</translation>
    </message>
    <message>
        <source>속보 표시를 켠다</source>
        <translation>开启快讯标记</translation>
    </message>
    <message>
        <source>속보 표시를 끈다</source>
        <translation>关闭快讯标记</translation>
    </message>
    <message>
        <source>속보 표시를 켜거나 끈다</source>
        <translation>切换快讯标记</translation>
    </message>
    <message>
        <source>헤드라인의 자리를 정한다</source>
        <translation>设置标题位置</translation>
    </message>
    <message>
        <source>자리 이름</source>
        <translation>位置名称</translation>
    </message>
    <message>
        <source>주제 글을 정한다</source>
        <translation>设置主题文字</translation>
    </message>
    <message>
        <source>주제 글</source>
        <translation>主题文字</translation>
    </message>
    <message>
        <source>프로그램 로고를 정한다</source>
        <translation>设置节目标志</translation>
    </message>
    <message>
        <source>채널 로고를 정한다</source>
        <translation>设置频道标志</translation>
    </message>
    <message>
        <source>뉴스 자막에 글을 더한다</source>
        <translation>向新闻字幕添加文字</translation>
    </message>
    <message>
        <source>자막 글</source>
        <translation>字幕文字</translation>
    </message>
    <message>
        <source>뉴스 자막을 모두 지운다</source>
        <translation>清除所有新闻字幕</translation>
    </message>
    <message>
        <source>뉴스 자막을 켠다</source>
        <translation>开启新闻字幕</translation>
    </message>
    <message>
        <source>뉴스 자막을 끈다</source>
        <translation>关闭新闻字幕</translation>
    </message>
    <message>
        <source>뉴스 자막을 켜거나 끈다</source>
        <translation>切换新闻字幕</translation>
    </message>
    <message>
        <source>뉴스 자막의 흐름 방식을 정한다</source>
        <translation>设置新闻字幕的滚动方式</translation>
    </message>
    <message>
        <source>방식 이름 (Scroll, Flip …)</source>
        <translation>方式名称（Scroll、Flip …）</translation>
    </message>
    <message>
        <source>날씨 표시를 정한다</source>
        <translation>设置天气显示</translation>
    </message>
    <message>
        <source>지역, 기온과 날씨를 | 로</source>
        <translation>地区、气温和天气用 | 分隔</translation>
    </message>
    <message>
        <source>날씨 표시를 지운다</source>
        <translation>清除天气显示</translation>
    </message>
    <message>
        <source>뉴스 시계 표시를 켜거나 끈다</source>
        <translation>切换新闻时钟显示</translation>
    </message>
    <message>
        <source>뉴스 바에 보일 부분을 정한다</source>
        <translation>设置新闻条显示的部分</translation>
    </message>
    <message>
        <source>부분 이름을 쉼표로</source>
        <translation>部分名称，用逗号分隔</translation>
    </message>
    <message>
        <source>뉴스 바 구성을 한 번에 정한다</source>
        <translation>一次设置整个新闻条配置</translation>
    </message>
    <message>
        <source>구성 (JSON)</source>
        <translation>配置（JSON）</translation>
    </message>
    <message>
        <source>뉴스 바 줄의 내용을 정한다</source>
        <translation>设置新闻条某行的内容</translation>
    </message>
    <message>
        <source>뉴스 바의 배치 방식을 정한다</source>
        <translation>设置新闻条的布局方式</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 정한다</source>
        <translation>设置新闻条颜色</translation>
    </message>
    <message>
        <source>부분 이름과 색을 쉼표로</source>
        <translation>部分名称和颜色，用逗号分隔</translation>
    </message>
    <message>
        <source>뉴스 바의 색을 기본값으로 되돌린다</source>
        <translation>将新闻条颜色恢复为默认值</translation>
    </message>
    <message>
        <source>뉴스 바 틀을 고른다</source>
        <translation>选择新闻条模板</translation>
    </message>
    <message>
        <source>뉴스 바 색 구성을 고른다</source>
        <translation>选择新闻条配色</translation>
    </message>
    <message>
        <source>날씨 자료를 가져올 곳을 정한다</source>
        <translation>设置天气数据来源</translation>
    </message>
    <message>
        <source>자료 주소</source>
        <translation>数据地址</translation>
    </message>
    <message>
        <source>뉴스 시계의 표시 형식을 정한다</source>
        <translation>设置新闻时钟的显示格式</translation>
    </message>
    <message>
        <source>형식 (예: HH:mm)</source>
        <translation>格式（例如 HH:mm）</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 적용한다</source>
        <translation>应用准备好的新闻条配置</translation>
    </message>
    <message>
        <source>준비한 뉴스 바 구성을 되돌린다</source>
        <translation>撤销准备好的新闻条配置</translation>
    </message>
    <message>
        <source>다음 차례에 헤드라인을 끼워 넣는다</source>
        <translation>将标题插入为下一条</translation>
    </message>
    <message>
        <source>출연자 제목을 번호로 고른다</source>
        <translation>按编号选择出演者标题</translation>
    </message>
    <message>
        <source>다음 출연자 제목으로 넘어간다</source>
        <translation>转到下一个出演者标题</translation>
    </message>
    <message>
        <source>이전 출연자 제목으로 돌아간다</source>
        <translation>返回上一个出演者标题</translation>
    </message>
    <message>
        <source>인용 화면의 단계를 하나 넘긴다</source>
        <translation>显示引用画面的下一步</translation>
    </message>
    <message>
        <source>쉼표로 구분한 자리 표시 이름 (headline1,ticker …)</source>
        <translation>以逗号分隔的占位符名称 (headline1,ticker …)</translation>
    </message>
</context>
<context>
    <name>Graphics</name>
    <message>
        <source>Studio Beams</source>
        <translation>演播室光束</translation>
    </message>
    <message>
        <source>Studio Grid</source>
        <translation>演播室网格</translation>
    </message>
    <message>
        <source>News Waves</source>
        <translation>新闻波纹</translation>
    </message>
    <message>
        <source>Sports Stripes</source>
        <translation>体育条纹</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>뉴스·토크 스튜디오: 위에서 내려오는 빛줄기와 바닥 반사</source>
        <translation>新闻·访谈演播室：自上而下的光束与地面反光</translation>
    </message>
    <message>
        <source>원근으로 물러나는 격자 바닥: 스튜디오 세트</source>
        <translation>向远处延伸的网格地面：演播室布景</translation>
    </message>
    <message>
        <source>겹쳐 흐르는 물결 띠: 뉴스·정보 화면</source>
        <translation>层叠流动的波浪带：新闻·资讯画面</translation>
    </message>
    <message>
        <source>두 팀 색이 맞서는 사선 줄무늬</source>
        <translation>两队颜色对峙的斜条纹</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>访谈·综艺</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>礼拜</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>커머스</source>
        <translation>电商</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>네이비</source>
        <translation>海军蓝</translation>
    </message>
    <message>
        <source>크림슨</source>
        <translation>深红</translation>
    </message>
    <message>
        <source>에메랄드</source>
        <translation>翡翠绿</translation>
    </message>
    <message>
        <source>슬레이트</source>
        <translation>石板灰</translation>
    </message>
    <message>
        <source>직접 고른 색</source>
        <translation>自选颜色</translation>
    </message>
</context>
<context>
    <name>LameRuntime</name>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리(%1)가 프로그램 폴더에 없습니다.</source>
        <translation>程序文件夹中缺少 MP3 录音所需的 LAME 库（%1）。</translation>
    </message>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>无法加载 MP3 录音所需的 LAME 库：%1</translation>
    </message>
</context>
<context>
    <name>LayerTemplates</name>
    <message>
        <source>전체 화면</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>2분할</source>
        <translation>二分屏</translation>
    </message>
    <message>
        <source>상자 2개</source>
        <translation>2 个方框</translation>
    </message>
    <message>
        <source>위아래 2개</source>
        <translation>上下 2 个</translation>
    </message>
    <message>
        <source>기울인 2개 (좌우)</source>
        <translation>倾斜 2 个 (左右)</translation>
    </message>
    <message>
        <source>기울인 2개 (위아래)</source>
        <translation>倾斜 2 个 (上下)</translation>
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
        <translation>2x2 方框</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>파일을 읽을 수 없습니다: %1 (%2)</source>
        <translation>无法读取文件：%1 (%2)</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다: %1</source>
        <translation>文件过大：%1</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1 (%2)</source>
        <translation>无法写入文件：%1 (%2)</translation>
    </message>
    <message>
        <source>템플릿 파일을 읽을 수 없어 덮어쓰지 않았습니다: %1 (%2)</source>
        <translation>无法读取模板文件，未覆盖：%1 (%2)</translation>
    </message>
    <message>
        <source>레이어 위치 파일이 아닌 파일은 덮어쓰지 않습니다: %1 (%2)</source>
        <translation>不会覆盖非图层位置文件：%1 (%2)</translation>
    </message>
</context>
<context>
    <name>LayoutUi</name>
    <message>
        <source>상자가 화면 끝까지 채웁니다.</source>
        <translation>方框填满整个画面直到边缘。</translation>
    </message>
    <message>
        <source>상자가 화면 안쪽에 모서리가 둥근 카드로 놓입니다.</source>
        <translation>方框以圆角卡片的形式放在画面内侧。</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–828)에만 있고 위아래로 배경이 보입니다. 큰 헤드라인과 붙은 티커에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>方框只位于顶部条与标题之间 (y 116–828)，上下露出背景。高度适合大标题加相连的滚动字幕。单独和画中画没有此样式。</translation>
    </message>
    <message>
        <source>상자가 위 띠와 헤드라인 사이(y 116–904)에만 있고 위아래로 배경이 보입니다. 기본 헤드라인에 맞춘 높이입니다. 단독·PiP는 없습니다.</source>
        <translation>方框只位于顶部条与标题之间 (y 116–904)，上下露出背景。高度适合默认标题。单独和画中画没有此样式。</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>模糊 (素材画面)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>纯色 (间隙颜色)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>뉴스 화면 구성</source>
        <translation>新闻画面布局</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 프리셋</source>
        <translation>新闻画面布局预设</translation>
    </message>
    <message>
        <source>화면 구성 편집...</source>
        <translation>编辑画面布局...</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>스튜디오 (고른 입력)</source>
        <translation>演播室 (所选输入)</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>姓名牌</translation>
    </message>
    <message>
        <source>인물 크기 안내선 (미리보기)</source>
        <translation>人物大小参考线 (预览)</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 해제 (레이어는 그대로)</source>
        <translation>解除新闻画面布局 (图层保持不变)</translation>
    </message>
</context>
<context>
    <name>LibavInput</name>
    <message>
        <source>SRT 입력에는 FFmpeg(LGPL) 라이브러리가 필요합니다: %1</source>
        <translation>SRT 输入需要 FFmpeg (LGPL) 库：%1</translation>
    </message>
    <message>
        <source>SRT 호스트 이름이 필요합니다</source>
        <translation>需要 SRT 主机名</translation>
    </message>
    <message>
        <source>SRT 포트가 올바르지 않습니다</source>
        <translation>SRT 端口无效</translation>
    </message>
    <message>
        <source>RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다</source>
        <translation>RTSP 地址必须以 rtsp:// 或 rtsps:// 开头</translation>
    </message>
    <message>
        <source>UDP 포트 번호가 필요합니다</source>
        <translation>需要 UDP 端口号</translation>
    </message>
    <message>
        <source>TCP 수신 포트 번호가 필요합니다</source>
        <translation>需要 TCP 监听端口号</translation>
    </message>
    <message>
        <source>호스트:포트가 필요합니다 (예: 192.168.1.10:9000)</source>
        <translation>需要 主机:端口（例如：192.168.1.10:9000）</translation>
    </message>
    <message>
        <source>주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)</source>
        <translation>地址中没有协议（rtsp://、http://、rtmp:// ...）</translation>
    </message>
    <message>
        <source>이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1</source>
        <translation>此地址的协议不能用于流输入：%1</translation>
    </message>
    <message>
        <source>스트림 주소가 없습니다</source>
        <translation>没有流地址</translation>
    </message>
    <message>
        <source>스트림 정보를 읽을 수 없음: %1</source>
        <translation>无法读取流信息：%1</translation>
    </message>
    <message>
        <source>스트림을 열 수 없음: %1</source>
        <translation>无法打开流：%1</translation>
    </message>
    <message>
        <source>스트림에 영상·소리가 없습니다</source>
        <translation>流中没有视频或声音</translation>
    </message>
    <message>
        <source>영상 디코더를 열 수 없음: %1</source>
        <translation>无法打开视频解码器：%1</translation>
    </message>
    <message>
        <source>스트림에 영상이 없습니다</source>
        <translation>流中没有视频</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>加载 FFmpeg 库时系统无响应。无法使用推流和 FFmpeg 格式</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요</source>
        <translation>正在加载 FFmpeg 库，请稍后重试</translation>
    </message>
</context>
<context>
    <name>LivePen</name>
    <message>
        <source>라이브 펜</source>
        <translation>实时画笔</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>橡皮擦 (按笔画)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>激光笔</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>静止画面</translation>
    </message>
    <message>
        <source>%1 그리기 창 - %2</source>
        <translation>%1 绘图窗口 - %2</translation>
    </message>
    <message>
        <source>1-9 색 · Z 실행 취소 · Y 다시 실행 · C 모두 지우기 · L 레이저 · F 정지 화면 · Esc 창으로</source>
        <translation>1-9 颜色 · Z 撤销 · Y 重做 · C 全部清除 · L 激光 · F 静止画面 · Esc 窗口模式</translation>
    </message>
    <message>
        <source>창으로 보기</source>
        <translation>以窗口显示</translation>
    </message>
    <message>
        <source>전체 화면: 디스플레이 %1 (%2, %3x%4)</source>
        <translation>全屏: 显示器 %1 (%2, %3x%4)</translation>
    </message>
    <message>
        <source>그리기 창 열기/닫기</source>
        <translation>打开/关闭绘图窗口</translation>
    </message>
    <message>
        <source>모니터에서 그리기</source>
        <translation>在监视器上绘制</translation>
    </message>
    <message>
        <source>태블릿 주소 복사</source>
        <translation>复制平板地址</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>이 입력을 정지 화면으로</source>
        <translation>将此输入定为静止画面</translation>
    </message>
    <message>
        <source>배경 입력</source>
        <translation>背景输入</translation>
    </message>
    <message>
        <source>없음 (투명)</source>
        <translation>无 (透明)</translation>
    </message>
    <message>
        <source>자동 지움</source>
        <translation>自动清除</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>关</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>%1 秒后清除</translation>
    </message>
    <message>
        <source>펜 압력으로 굵기 바꾸기</source>
        <translation>笔压改变粗细</translation>
    </message>
    <message>
        <source>선을 부드럽게</source>
        <translation>平滑线条</translation>
    </message>
    <message>
        <source>그림을 프리셋에 저장</source>
        <translation>将绘图保存到预设</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>그리기</source>
        <translation>绘制中</translation>
    </message>
    <message>
        <source>%1: 출력 해상도의 투명한 그림판입니다. 오버레이로 다른 입력 위에 올리거나, 배경 입력을 정해 그 위에 그립니다.</source>
        <translation>%1: 输出分辨率的透明画板。可作为叠加层放在其他输入之上,或选择一个背景输入在其上绘制。</translation>
    </message>
    <message>
        <source>배경:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>투명 (오버레이로 다른 입력 위에)</source>
        <translation>透明 (作为叠加层放在其他输入之上)</translation>
    </message>
    <message>
        <source>이 입력 위에 그리기:</source>
        <translation>在此输入上绘制:</translation>
    </message>
    <message>
        <source>입력 </source>
        <translation>输入 </translation>
    </message>
    <message>
        <source>색:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>굵기:</source>
        <translation>粗细:</translation>
    </message>
    <message>
        <source>1080줄 화면의 픽셀. 출력 해상도에 맞춰 커집니다.</source>
        <translation>以 1080 行画面计的像素,随输出分辨率缩放。</translation>
    </message>
    <message>
        <source>자동 지움:</source>
        <translation>自动清除:</translation>
    </message>
    <message>
        <source>끔 (지울 때까지 남음)</source>
        <translation>关 (保留到清除为止)</translation>
    </message>
    <message>
        <source>끄면(기본) 프리셋에는 이 입력의 설정만 저장되고 그림은 저장되지 않습니다.</source>
        <translation>关闭时 (默认) 预设只保存此输入的设置,不保存绘图。</translation>
    </message>
    <message>
        <source>그리는 곳: Preview·Output 모니터(모니터 위 막대의 그리기 단추), 그리기 창(입력 메뉴, 다른 화면에서 전체 화면), 태블릿 브라우저(웹 컨트롤러의 %1 페이지: 펜으로 그리고 손가락으로 이동·확대).</source>
        <translation>绘制位置: Preview·Output 监视器 (监视器上方工具条的绘制按钮)、绘图窗口 (输入菜单,可在其他屏幕全屏)、平板浏览器 (网页控制器的 %1 页面: 用笔绘制,用手指移动和缩放)。</translation>
    </message>
    <message>
        <source>%1  (%2)</source>
        <translation>%1  (%2)</translation>
    </message>
    <message>
        <source>모니터에서 그리기 켜기/끄기 (켜면 마우스·펜으로 이 화면에 그립니다)</source>
        <translation>监视器绘制开/关 (打开时用鼠标或笔在此画面上绘制)</translation>
    </message>
    <message>
        <source>도구</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>색 (숫자 키 1-9)</source>
        <translation>颜色 (数字键 1-9)</translation>
    </message>
    <message>
        <source>굵기 ([ ] 키)</source>
        <translation>粗细 ([ ] 键)</translation>
    </message>
    <message>
        <source>실행 취소 (Z)</source>
        <translation>撤销 (Z)</translation>
    </message>
    <message>
        <source>다시 실행 (Y)</source>
        <translation>重做 (Y)</translation>
    </message>
    <message>
        <source>모두 지우기 (C, 실행 취소 가능)</source>
        <translation>全部清除 (C,可撤销)</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기 (F)</source>
        <translation>静止画面: 定住当前画面并在其上绘制 (F)</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>自动清除: 绘制数秒后消失</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>关闭自动清除</translation>
    </message>
    <message>
        <source>그리기 창 열기 (다른 화면에서 전체 화면 가능)</source>
        <translation>打开绘图窗口 (可在其他屏幕全屏)</translation>
    </message>
    <message>
        <source>전체 화면: 펜 디스플레이·터치 모니터에 크게</source>
        <translation>全屏: 在数位屏或触摸显示器上放大</translation>
    </message>
    <message>
        <source>도구: %1</source>
        <translation>工具: %1</translation>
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
        <translation>远程</translation>
    </message>
    <message>
        <source>사람</source>
        <extracomment>layout box role</extracomment>
        <translation>人物</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>框 %1 · %2</translation>
    </message>
    <message>
        <source>자료 상자</source>
        <translation>素材框</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ 上一个</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>下一个 ▶</translation>
    </message>
    <message>
        <source>최근 이미지·영상</source>
        <translation>最近的图片和视频</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>素材列表...</translation>
    </message>
    <message>
        <source>%1에 놓기</source>
        <translation>放到 %1</translation>
    </message>
    <message>
        <source>PGM %1 — 놓으면 물어봅니다</source>
        <translation>PGM %1 — 放下时会先询问</translation>
    </message>
    <message>
        <source>PGM %1 — 놓을 수 없음 (PVW에 놓으세요)</source>
        <translation>PGM %1 — 无法放下 (请放到 PVW)</translation>
    </message>
    <message>
        <source>송출 중인 화면</source>
        <translation>正在播出的画面</translation>
    </message>
    <message>
        <source>송출 중인 PGM 화면의 %1에 바로 넣을까요?</source>
        <translation>要直接放入正在播出的 PGM 画面的 %1 吗?</translation>
    </message>
</context>
<context>
    <name>NewsBar</name>
    <message>
        <source>뉴스 바</source>
        <translation>新闻条</translation>
    </message>
</context>
<context>
    <name>NewsGuides</name>
    <message>
        <source>프로그램 버그</source>
        <translation>节目角标</translation>
    </message>
    <message>
        <source>주제 태그</source>
        <translation>话题标签</translation>
    </message>
    <message>
        <source>채널 버그</source>
        <translation>频道角标</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>来源标注</translation>
    </message>
    <message>
        <source>글 상자</source>
        <translation>文本框</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>引语</translation>
    </message>
    <message>
        <source>댓글 카드</source>
        <translation>评论卡片</translation>
    </message>
    <message>
        <source>이름표</source>
        <translation>姓名条</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>发言字幕</translation>
    </message>
    <message>
        <source>라이브 자막</source>
        <translation>实时字幕</translation>
    </message>
    <message>
        <source>헤드라인</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>접힌 헤드라인</source>
        <translation>折叠标题</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>滚动字幕</translation>
    </message>
    <message>
        <source>바닥 채움</source>
        <translation>底部填充</translation>
    </message>
    <message>
        <source>수어</source>
        <translation>手语</translation>
    </message>
</context>
<context>
    <name>NewsQuote</name>
    <message>
        <source>발언 카드 1인</source>
        <translation>发言卡（1人）</translation>
    </message>
    <message>
        <source>한 사람의 발언: 사진, 이름·직함, 발언, 맥락</source>
        <translation>一人的发言：照片、姓名·职务、发言、背景</translation>
    </message>
    <message>
        <source>발언 카드 2인</source>
        <translation>发言卡（2人）</translation>
    </message>
    <message>
        <source>두 사람의 발언을 지그재그로 (같은 크기·같은 색)</source>
        <translation>两人的发言交错排列（同样大小·同样颜色）</translation>
    </message>
    <message>
        <source>기사 인용</source>
        <translation>文章引用</translation>
    </message>
    <message>
        <source>매체·제목·기자와 발췌 원문, 형광과 뽑아낸 상자</source>
        <translation>媒体·标题·记者与摘录原文，高亮与摘出框</translation>
    </message>
    <message>
        <source>SNS 카드</source>
        <translation>社交媒体卡</translation>
    </message>
    <message>
        <source>게시자와 글 (긴 글은 쪽으로)</source>
        <translation>发布者与帖子（长帖分页）</translation>
    </message>
    <message>
        <source>SNS 태블릿</source>
        <translation>社交媒体平板</translation>
    </message>
    <message>
        <source>태블릿 화면의 게시물과 뽑아낸 상자</source>
        <translation>平板屏幕上的帖子与摘出框</translation>
    </message>
    <message>
        <source>SNS 휴대폰</source>
        <translation>社交媒体手机</translation>
    </message>
    <message>
        <source>휴대폰 화면의 게시물과 뽑아낸 상자</source>
        <translation>手机屏幕上的帖子与摘出框</translation>
    </message>
    <message>
        <source>기사 제목 카드</source>
        <translation>文章标题卡</translation>
    </message>
    <message>
        <source>언론사 이름과 큰 헤드라인 (운영자의 줄 그대로)</source>
        <translation>媒体名称与大标题（按操作员的分行）</translation>
    </message>
    <message>
        <source>인물 발언 (큰 사진)</source>
        <translation>人物发言（大照片）</translation>
    </message>
    <message>
        <source>인물 목록의 사진을 크게, 그 옆에 발언</source>
        <translation>人物列表的照片放大，旁边是发言</translation>
    </message>
    <message>
        <source>문서 발췌</source>
        <translation>文件摘录</translation>
    </message>
    <message>
        <source>공문·판결문·보도자료 같은 문서 면과 형광 줄</source>
        <translation>公文·判决书·新闻稿等文件页面与高亮行</translation>
    </message>
    <message>
        <source>짧은 글 게시물</source>
        <translation>短帖</translation>
    </message>
    <message>
        <source>짧은 글 SNS 게시물: 계정, 글, 시각, 반응 수</source>
        <translation>短帖社交媒体帖子：账号、内容、时间、互动数</translation>
    </message>
    <message>
        <source>사진 게시물</source>
        <translation>图片帖子</translation>
    </message>
    <message>
        <source>사진 중심 SNS 게시물: 사진, 좋아요, 설명 글</source>
        <translation>以照片为主的社交媒体帖子：照片、点赞、说明文字</translation>
    </message>
    <message>
        <source>영상 댓글</source>
        <translation>视频评论</translation>
    </message>
    <message>
        <source>영상 댓글 목록: 이름(가리기 가능), 시각, 댓글, 좋아요</source>
        <translation>视频评论列表：名字（可隐藏）、时间、评论、点赞</translation>
    </message>
    <message>
        <source>메신저 대화</source>
        <translation>聊天对话</translation>
    </message>
    <message>
        <source>두 사람의 메신저·문자 대화 말풍선</source>
        <translation>两人的聊天·短信对话气泡</translation>
    </message>
    <message>
        <source>숫자 강조</source>
        <translation>数字强调</translation>
    </message>
    <message>
        <source>큰 숫자 하나나 둘과 단위·설명</source>
        <translation>一两个大数字与单位·说明</translation>
    </message>
    <message>
        <source>비교 막대</source>
        <translation>对比条形</translation>
    </message>
    <message>
        <source>여론조사·비교 막대 2–5개, 조사 개요와 출처</source>
        <translation>2–5个民调·对比条形，调查概要与出处</translation>
    </message>
    <message>
        <source>타임라인</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>날짜가 있는 3–6단계 경과</source>
        <translation>带日期的3–6个阶段经过</translation>
    </message>
    <message>
        <source>팩트체크</source>
        <translation>事实核查</translation>
    </message>
    <message>
        <source>주장과 판정 (사실 … 거짓), 근거 출처</source>
        <translation>主张与判定（属实…不实），依据出处</translation>
    </message>
    <message>
        <source>A vs B 비교</source>
        <translation>A与B对比</translation>
    </message>
    <message>
        <source>두 쪽의 이름·사진·요점을 나란히 (같은 크기·같은 색)</source>
        <translation>双方的姓名·照片·要点并列（同样大小·同样颜色）</translation>
    </message>
    <message>
        <source>일정·공지</source>
        <translation>日程·公告</translation>
    </message>
    <message>
        <source>제목과 일시·장소 같은 항목, 아래 안내 줄</source>
        <translation>标题与日期时间·地点等项目，下方说明行</translation>
    </message>
    <message>
        <source>발언</source>
        <translation>发言</translation>
    </message>
    <message>
        <source>기사</source>
        <translation>文章</translation>
    </message>
    <message>
        <source>SNS·메신저</source>
        <translation>社交媒体·聊天</translation>
    </message>
    <message>
        <source>데이터</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>사실</source>
        <translation>属实</translation>
    </message>
    <message>
        <source>대체로 사실</source>
        <translation>大体属实</translation>
    </message>
    <message>
        <source>절반의 사실</source>
        <translation>半真半假</translation>
    </message>
    <message>
        <source>대체로 거짓</source>
        <translation>大体不实</translation>
    </message>
    <message>
        <source>거짓</source>
        <translation>不实</translation>
    </message>
    <message>
        <source>판단 유보</source>
        <translation>暂无定论</translation>
    </message>
</context>
<context>
    <name>NewsSource</name>
    <message>
        <source>자료화면</source>
        <translation>资料画面</translation>
    </message>
    <message>
        <source>화면제공</source>
        <translation>画面提供</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>재연</source>
        <translation>情景再现</translation>
    </message>
    <message>
        <source>연출</source>
        <translation>摆拍</translation>
    </message>
    <message>
        <source>AI 생성</source>
        <translation>AI 生成</translation>
    </message>
    <message>
        <source>CCTV</source>
        <translation>监控录像</translation>
    </message>
    <message>
        <source>시청자 제공</source>
        <translation>观众提供</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>이 버전에서는 사용할 수 없습니다</source>
        <translation>此版本中不可用</translation>
    </message>
    <message>
        <source>%1: 이 버전에서는 사용할 수 없습니다</source>
        <translation>%1：此版本中不可用</translation>
    </message>
</context>
<context>
    <name>PowerPoint</name>
    <message>
        <source>파워포인트 파일이 없습니다: %1</source>
        <translation>PowerPoint 文件不存在：%1</translation>
    </message>
    <message>
        <source>Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.</source>
        <translation>未安装 Microsoft PowerPoint。请将幻灯片导出为 PNG，然后使用照片输入。</translation>
    </message>
    <message>
        <source>PowerPoint를 시작할 수 없습니다.</source>
        <translation>无法启动 PowerPoint。</translation>
    </message>
    <message>
        <source>파워포인트 파일을 열 수 없습니다: %1</source>
        <translation>无法打开 PowerPoint 文件：%1</translation>
    </message>
    <message>
        <source>슬라이드 %1을 내보내지 못했습니다</source>
        <translation>无法导出幻灯片 %1</translation>
    </message>
    <message>
        <source>내보낸 슬라이드가 없습니다.</source>
        <translation>没有导出任何幻灯片。</translation>
    </message>
</context>
<context>
    <name>ProcessLoopback</name>
    <message>
        <source>응용 프로그램이 실행 중이 아닙니다: %1</source>
        <translation>应用程序未运行：%1</translation>
    </message>
    <message>
        <source>알 수 없는 오디오 장치: %1</source>
        <translation>未知的音频设备：%1</translation>
    </message>
    <message>
        <source>오디오 서버가 프로세스 루프백 캡처를 열지 않습니다</source>
        <translation>音频服务器无法打开进程环回捕获</translation>
    </message>
    <message>
        <source>시스템·앱 오디오는 PulseAudio 또는 PipeWire 오디오 서버에서 됩니다</source>
        <translation>系统和应用音频需要 PulseAudio 或 PipeWire 音频服务器</translation>
    </message>
    <message>
        <source>오디오 서버 연결이 끊어졌습니다 (%1)</source>
        <translation>与音频服务器的连接已断开（%1）</translation>
    </message>
    <message>
        <source>오디오 서버가 응답하지 않습니다</source>
        <translation>音频服务器无响应</translation>
    </message>
    <message>
        <source>프로세스 루프백을 시작할 수 없습니다 (%1, PulseAudio 또는 PipeWire 필요)</source>
        <translation>无法启动进程环回（%1，需要 PulseAudio 或 PipeWire）</translation>
    </message>
    <message>
        <source>캡처를 시작할 수 없습니다 (%1)</source>
        <translation>无法开始捕获（%1）</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1에 &quot;|&quot;를 쓸 수 없습니다: 입력 설명의 칸을 나누는 문자입니다.</source>
        <translation>%1 中不能使用“|”：它是输入描述中分隔字段的字符。</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>新预设</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>%1의 변경 내용을 저장할까요?</source>
        <translation>要保存对 %1 的更改吗？</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>저장 안 함</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>%1 입력</source>
        <translation>%1 输入</translation>
    </message>
    <message>
        <source>소스 바꾸기</source>
        <translation>更换源</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>图像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>비디오·오디오 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;모든 파일 (*)</source>
        <translation>视频和音频 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;所有文件 (*)</translation>
    </message>
    <message>
        <source>새 소스 (입력 추가 값, 예: Video|C:\clip.mp4)</source>
        <translation>新源（添加输入的值，例如：Video|C:\clip.mp4）</translation>
    </message>
    <message>
        <source>F (빠르게, 1초)</source>
        <translation>F（快，1 秒）</translation>
    </message>
    <message>
        <source>M (보통, 2초)</source>
        <translation>M（中，2 秒）</translation>
    </message>
    <message>
        <source>S (느리게, 4초)</source>
        <translation>S（慢，4 秒）</translation>
    </message>
    <message>
        <source>C (바로 바꾸기)</source>
        <translation>C（直接切换）</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>이름 확인 실패</source>
        <translation>名称解析失败</translation>
    </message>
    <message>
        <source>주소 없음</source>
        <translation>无地址</translation>
    </message>
    <message>
        <source>주소를 쓸 수 없음</source>
        <translation>地址不可用</translation>
    </message>
    <message>
        <source>중단</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>응답 없음</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>경로 없음</source>
        <translation>无路由</translation>
    </message>
    <message>
        <source>연결 거부</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>오류 %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>장치 분리됨</source>
        <translation>设备已移除</translation>
    </message>
    <message>
        <source>Wi-Fi 꺼짐</source>
        <translation>Wi-Fi 已关闭</translation>
    </message>
    <message>
        <source>사용 안 함</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>케이블 빠짐</source>
        <translation>网线已拔出</translation>
    </message>
    <message>
        <source>연결 안 됨</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>유선 LAN</source>
        <translation>有线局域网</translation>
    </message>
    <message>
        <source>모바일 (셀룰러·USB 테더링)</source>
        <translation>移动（蜂窝、USB 共享网络）</translation>
    </message>
    <message>
        <source>기타</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>기본 경로</source>
        <translation>默认路由</translation>
    </message>
    <message>
        <source>링크 %1</source>
        <translation>链路 %1</translation>
    </message>
    <message>
        <source>총 받기 %1 · 총 보내기 %2</source>
        <translation>共接收 %1 · 共发送 %2</translation>
    </message>
    <message>
        <source>합계</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>연결 %1개 중 %2개 사용 중 · %3</source>
        <translation>%1 个连接中 %2 个在用 · %3</translation>
    </message>
    <message>
        <source>SSID %1</source>
        <translation>SSID %1</translation>
    </message>
    <message>
        <source>이름 숨김</source>
        <translation>名称已隐藏</translation>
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
        <translation>信道 %1</translation>
    </message>
    <message>
        <source>가상</source>
        <translation>虚拟</translation>
    </message>
    <message>
        <source>지연: -</source>
        <translation>延迟：-</translation>
    </message>
    <message>
        <source>지연: - (연결 안 됨)</source>
        <translation>延迟：-（未连接）</translation>
    </message>
    <message>
        <source>지연: 측정 중…</source>
        <translation>延迟：测量中…</translation>
    </message>
    <message>
        <source>지연 %1 ms</source>
        <translation>延迟 %1 ms</translation>
    </message>
    <message>
        <source>인터넷 안 됨 (%1)</source>
        <translation>无法上网（%1）</translation>
    </message>
    <message>
        <source>Wi-Fi — 무선 어댑터 없음</source>
        <translation>Wi-Fi — 无无线适配器</translation>
    </message>
    <message>
        <source>%1 — 비어 있음 (유선 연결을 꽂으면 빈 LAN 칸을 차례로 받고, 그 번호를 기억합니다)</source>
        <translation>%1 — 空（插入有线连接后会依次占用空闲的 LAN 位并记住其编号）</translation>
    </message>
    <message>
        <source>

숫자: ↑ 보내기 / ↓ 받기, kb/s (M = Mb/s, G = Gb/s)
클릭: 네트워크 상태 창 (연결별 그래프·지연)</source>
        <translation>

数字：↑ 发送 / ↓ 接收，kb/s（M = Mb/s，G = Gb/s）
点击：网络状态窗口（各连接的图表与延迟）</translation>
    </message>
    <message>
        <source>◆ 기본 경로 (송출과 영상 통화가 이 연결로 나갑니다)</source>
        <translation>◆ 默认路由（推流和视频通话经此连接发出）</translation>
    </message>
    <message>
        <source> · 링크 %1</source>
        <translation> · 链路 %1</translation>
    </message>
    <message>
        <source>보내기 %1 · 받기 %2</source>
        <translation>发送 %1 · 接收 %2</translation>
    </message>
    <message>
        <source>오류 수가 늘고 있음 (최근 5초, 받기 %1 · 보내기 %2개 누적)</source>
        <translation>错误数正在增加（最近 5 秒，累计接收 %1 · 发送 %2 个）</translation>
    </message>
    <message>
        <source>가상 어댑터</source>
        <translation>虚拟适配器</translation>
    </message>
    <message>
        <source>지금 연결되어 있지 않습니다</source>
        <translation>当前未连接</translation>
    </message>
    <message>
        <source>MIDI 장치가 없습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>没有 MIDI 设备。请连接设备后重新打开。</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>타이틀 목록</source>
        <translation>标题列表</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>보내기</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>프리셋 추가</source>
        <translation>添加预设</translation>
    </message>
    <message>
        <source>되돌리기</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>입력이 닫혔습니다.</source>
        <translation>输入已关闭。</translation>
    </message>
</context>
<context>
    <name>RemoteSource</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>手机画面</translation>
    </message>
    <message>
        <source>PC 화면</source>
        <translation>电脑画面</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>마스터</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>앵글 따라가기</source>
        <translation>跟随机位</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>摄像机 %1</translation>
    </message>
    <message>
        <source>마스터 + 버스 A</source>
        <translation>主输出 + 总线 A</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>总线 %1</translation>
    </message>
    <message>
        <source>버스 %1 + %2</source>
        <translation>总线 %1 + %2</translation>
    </message>
    <message>
        <source>AVI (모션 JPEG, 재압축 없음)</source>
        <translation>AVI(Motion JPEG,不重新压缩)</translation>
    </message>
    <message>
        <source>MP4 고화질</source>
        <translation>MP4 高画质</translation>
    </message>
    <message>
        <source>MP4 중간 화질</source>
        <translation>MP4 中等画质</translation>
    </message>
    <message>
        <source>MP4 저화질</source>
        <translation>MP4 低画质</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>라이브 방송 스위처</source>
        <translation>直播导播切换台</translation>
    </message>
    <message>
        <source>시작하는 중…</source>
        <translation>正在启动…</translation>
    </message>
</context>
<context>
    <name>TBar</name>
    <message>
        <source>T-바: 첫 번째 전환 버튼의 효과로 수동 전환</source>
        <translation>T 型推杆：以第一个转场按钮的效果手动转场</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>밝은 회색</source>
        <translation>浅灰色</translation>
    </message>
    <message>
        <source>남색</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>적갈색</source>
        <translation>红褐色</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>기본 (진회색)</source>
        <translation>默认（深灰色）</translation>
    </message>
</context>
<context>
    <name>TitleFamilies</name>
    <message>
        <source>뉴스</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>访谈·综艺</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>礼拜</translation>
    </message>
    <message>
        <source>라이브·커머스</source>
        <translation>直播·电商</translation>
    </message>
</context>
<context>
    <name>TitleUi</name>
    <message>
        <source>기본</source>
        <comment>OMT quality</comment>
        <translation>默认</translation>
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
        <translation>字幕编辑器</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>重新读取</translation>
    </message>
    <message>
        <source>스트림 설정...</source>
        <translation>流设置...</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>주소 바꾸기...</source>
        <translation>更改地址...</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>网页浏览器</translation>
    </message>
    <message>
        <source>조작 창...</source>
        <translation>控制窗口...</translation>
    </message>
    <message>
        <source>키보드 사용</source>
        <translation>使用键盘</translation>
    </message>
    <message>
        <source>마우스 사용</source>
        <translation>使用鼠标</translation>
    </message>
    <message>
        <source>소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)</source>
        <translation>通过进程环回捕获声音（也会从默认播放设备输出）</translation>
    </message>
    <message>
        <source>페이지 안에서 잡을 수 없는 소리(CORS 없는 다른 출처의 미디어, 음성 합성, 플러그인)가 있을 때만 켜세요.</source>
        <translation>仅当页面中有无法在页面内捕获的声音（无 CORS 的其他来源媒体、语音合成、插件）时才开启。</translation>
    </message>
    <message>
        <source>미리보기 모드 (낮은 대역폭)</source>
        <translation>预览模式（低带宽）</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>제안 화질 (OMT)</source>
        <translation>建议画质（OMT）</translation>
    </message>
    <message>
        <source>보내는 쪽 화질이 &apos;기본&apos;일 때만 반영됩니다 (받는 쪽 제안 중 가장 높은 값).</source>
        <comment>OMT quality</comment>
        <translation>仅当发送端画质为“默认”时生效（取接收端建议中的最高值）。</translation>
    </message>
    <message>
        <source>PC 다시 부르기 (내 기기)</source>
        <translation>重新呼叫电脑（我的设备）</translation>
    </message>
    <message>
        <source>항목 편집...</source>
        <translation>编辑项目...</translation>
    </message>
    <message>
        <source>슬라이드쇼 설정...</source>
        <translation>幻灯片设置...</translation>
    </message>
    <message>
        <source>버퍼 기록 (REC)</source>
        <translation>缓冲录制（REC）</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>更多...</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>데이터 소스 관리자</source>
        <translation>数据源管理器</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>触发器管理器</translation>
    </message>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>音频总线管理器</translation>
    </message>
    <message>
        <source>웹 페이지</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>诊断</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>실행 취소: 방금 닫은 입력 되살리기</source>
        <translation>撤销：恢复刚关闭的输入</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>전체 화면 출력 켜기/끄기</source>
        <translation>开/关全屏输出</translation>
    </message>
    <message>
        <source>입력 일시정지</source>
        <translation>暂停输入</translation>
    </message>
    <message>
        <source>재생 중인 모든 입력 일시정지</source>
        <translation>暂停所有正在播放的输入</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>기본 모드(간단한 화면)로 전환</source>
        <translation>切换到基础模式（简洁界面）</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>새로 만들기</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>新预设</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>打开预设</translation>
    </message>
    <message>
        <source>최근에 연 것</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>마지막 자동 저장본 열기</source>
        <translation>打开上次自动保存</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋 열기</source>
        <translation>打开最后一次自动保存的预设</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>현재 프리셋 저장</source>
        <translation>保存当前预设</translation>
    </message>
    <message>
        <source>다른 이름으로 저장...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>번들로 저장</source>
        <translation>保存为包</translation>
    </message>
    <message>
        <source>새 프로젝트</source>
        <translation>新项目</translation>
    </message>
    <message>
        <source>저장 안 됨</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>저장됨 · 방금</source>
        <translation>已保存 · 刚刚</translation>
    </message>
    <message>
        <source>저장됨 · %1분 전</source>
        <translation>已保存 · %1 分钟前</translation>
    </message>
    <message>
        <source>저장됨 · %1시간 전</source>
        <translation>已保存 · %1 小时前</translation>
    </message>
    <message>
        <source>아직 파일로 저장하지 않았습니다</source>
        <translation>尚未保存到文件</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>고급 모드(전체 화면 구성)로 전환</source>
        <translation>切换到高级模式（完整界面）</translation>
    </message>
</context>
<context>
    <name>TransitionColumn</name>
    <message>
        <source>빠른 재생</source>
        <translation>快速播放</translation>
    </message>
    <message>
        <source>빠른 재생: Preview를 Output으로 자동 전환 (효과·시간은 설정 &gt; 옵션)</source>
        <translation>快速播放：将预览自动转场到输出（效果和时长在“设置 &gt; 选项”中设置）</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>컷: Preview와 Output을 즉시 교체</source>
        <translation>切换：立即交换预览与输出</translation>
    </message>
    <message>
        <source>페이드 투 블랙: 송출·녹화·외부 출력을 검은색으로</source>
        <translation>淡出到黑场：推流、录制和外部输出变为黑色</translation>
    </message>
    <message>
        <source>전환 %1: %2, %3ms (▾ 효과·시간 변경)</source>
        <translation>转场 %1：%2，%3 ms（▾ 更改效果和时长）</translation>
    </message>
    <message>
        <source>오버레이 %1: 이 채널에서 마지막으로 쓴 입력을 켜거나 끕니다</source>
        <translation>叠加 %1：开启或关闭此通道上次使用的输入</translation>
    </message>
    <message>
        <source>지속 시간 (ms)</source>
        <translation>持续时间（ms）</translation>
    </message>
</context>
<context>
    <name>UvcPtz</name>
    <message>
        <source>이 카메라에는 UVC 카메라 제어(팬·틸트·줌)가 없습니다</source>
        <translation>此摄像机没有 UVC 摄像机控制（平移、俯仰、变焦）</translation>
    </message>
    <message>
        <source>이 카메라는 팬·틸트·줌을 지원하지 않습니다</source>
        <translation>此摄像机不支持平移、俯仰和变焦</translation>
    </message>
    <message>
        <source>카메라 장치를 찾을 수 없습니다</source>
        <translation>找不到摄像机设备</translation>
    </message>
</context>
<context>
    <name>VirtualSets</name>
    <message>
        <source>가상 세트를 찾을 수 없습니다: %1</source>
        <translation>找不到虚拟演播室：%1</translation>
    </message>
</context>
<context>
    <name>WebController</name>
    <message>
        <source>등록된 단축키가 없습니다.</source>
        <translation>尚未设置快捷键。</translation>
    </message>
    <message>
        <source>RaveDIR(출력 영상 보기)은 아직 제공되지 않습니다.</source>
        <translation>RaveDIR（查看输出画面）暂不可用。</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>스위처</source>
        <translation>切换台</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>提示灯</translation>
    </message>
    <message>
        <source>탈리</source>
        <translation>提示灯</translation>
    </message>
    <message>
        <source>입력을 고르세요</source>
        <translation>请选择输入</translation>
    </message>
    <message>
        <source>출력 (Output)</source>
        <translation>输出 (Output)</translation>
    </message>
    <message>
        <source>미리보기 (Preview)</source>
        <translation>预览 (Preview)</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>转场</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>快速播放</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>叠加 %1</translation>
    </message>
    <message>
        <source>%1 입력이 없습니다. VASK에서 입력 추가 &gt; %1을(를) 먼저 추가하세요.</source>
        <translation>没有 %1 输入。请先在 VASK 中通过 添加输入 &gt; %1 添加。</translation>
    </message>
    <message>
        <source>그릴 입력을 고르세요</source>
        <translation>请选择要绘制的输入</translation>
    </message>
    <message>
        <source>연결 상태</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>펜</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>형광펜</source>
        <translation>荧光笔</translation>
    </message>
    <message>
        <source>화살표</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>지우개 (획 단위)</source>
        <translation>橡皮擦 (按笔画)</translation>
    </message>
    <message>
        <source>레이저 포인터</source>
        <translation>激光笔</translation>
    </message>
    <message>
        <source>색</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>모두 지우기</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>정지 화면: 지금 그림을 멈추고 그 위에 그리기</source>
        <translation>静止画面: 定住当前画面并在其上绘制</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>实时</translation>
    </message>
    <message>
        <source>자동 지움: 그린 뒤 몇 초가 지나면 사라짐</source>
        <translation>自动清除: 绘制数秒后消失</translation>
    </message>
    <message>
        <source>끔</source>
        <translation>关</translation>
    </message>
    <message>
        <source>손가락으로 그릴지, 화면을 옮기고 확대할지 (펜은 늘 그립니다)</source>
        <translation>手指是绘制还是移动和缩放画面 (笔始终用于绘制)</translation>
    </message>
    <message>
        <source>손가락: 그리기</source>
        <translation>手指: 绘制</translation>
    </message>
    <message>
        <source>화면 맞춤</source>
        <translation>适合屏幕</translation>
    </message>
    <message>
        <source>정지 화면</source>
        <translation>静止画面</translation>
    </message>
    <message>
        <source>%1초</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>자동 지움 끔</source>
        <translation>关闭自动清除</translation>
    </message>
    <message>
        <source>%1초 뒤 지움</source>
        <translation>%1 秒后清除</translation>
    </message>
    <message>
        <source>손가락: 이동·확대</source>
        <translation>手指: 移动和缩放</translation>
    </message>
    <message>
        <source>VASK에 연결하는 중…</source>
        <translation>正在连接 VASK…</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다. 다시 연결하는 중…</source>
        <translation>连接已断开,正在重新连接…</translation>
    </message>
    <message>
        <source>이 입력이 VASK에서 닫혔습니다.</source>
        <translation>此输入已在 VASK 中关闭。</translation>
    </message>
    <message>
        <source>펜을 찾았습니다: 이제 손가락은 화면을 옮기고 확대합니다.</source>
        <translation>已检测到笔: 现在手指用于移动和缩放画面。</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>주황</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>노랑</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>하늘색</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>분홍</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>흰색</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>WebHost</name>
    <message>
        <source>WebView2 런타임 없음 (%1)</source>
        <translation>缺少 WebView2 运行时（%1）</translation>
    </message>
    <message>
        <source>웹 엔진 없음</source>
        <translation>缺少网页引擎</translation>
    </message>
</context>
<context>
    <name>YouTubeInput</name>
    <message>
        <source>YouTube 약관 동의가 필요합니다 (입력 추가 &gt; YouTube)</source>
        <translation>需要同意 YouTube 条款（添加输入 &gt; YouTube）</translation>
    </message>
</context>
<context>
    <name>YouTubeTerms</name>
    <message>
        <source>YouTube 약관 동의</source>
        <translation>同意 YouTube 条款</translation>
    </message>
    <message>
        <source>YouTube 기능(YouTube 입력, 댓글)을 처음 쓰기 전에 동의가 필요합니다.</source>
        <translation>首次使用 YouTube 功能（YouTube 输入、评论）前需要您的同意。</translation>
    </message>
</context>
<context>
    <name>YouTubeUi</name>
    <message>
        <source>YouTube 위에는 오버레이가 나가지 않습니다 (YouTube 정책)</source>
        <translation>YouTube 上方不会输出叠加（YouTube 政策）</translation>
    </message>
    <message>
        <source>오버레이 안 나감 · YouTube 정책</source>
        <translation>叠加不输出 · YouTube 政策</translation>
    </message>
    <message>
        <source>YouTube 정책에 따라 YouTube 플레이어 앞에는 아무것도 그릴 수 없어, 플레이어와 겹치는 오버레이는 나가지 않습니다. 오버레이를 함께 쓰려면 &apos;그래픽과 함께 쓰기&apos;로 플레이어 옆에 자리를 만드세요.</source>
        <translation>根据 YouTube 政策，YouTube 播放器前方不能绘制任何内容，因此与播放器重叠的叠加不会输出。如需同时使用叠加，请通过“与图形一起使用”在播放器旁边留出空间。</translation>
    </message>
    <message>
        <source>오버레이 %1: 켜져 있지만 %2에 나가지 않습니다. YouTube 플레이어 앞이기 때문입니다.</source>
        <translation>叠加 %1：已开启，但由于位于 YouTube 播放器前方，不会输出到 %2。</translation>
    </message>
    <message>
        <source>오버레이 %1: YouTube 플레이어 앞이라 나가지 않습니다.</source>
        <translation>叠加 %1：位于 YouTube 播放器前方，不会输出。</translation>
    </message>
    <message>
        <source>YouTube 소리는 화면이 송출될 때만 나갑니다. 오디오 자동 믹스를 켜면 송출할 때 켜지고, 끄면 송출 중에 직접 켭니다.</source>
        <translation>YouTube 声音仅在其画面播出时输出。开启音频自动混音则播出时自动打开，关闭则需在播出时手动打开。</translation>
    </message>
</context>
<context>
    <name>kelm::AiAudio</name>
    <message>
        <source>배경음악</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>식전음악</source>
        <translation>开场前音乐</translation>
    </message>
    <message>
        <source>개회음악</source>
        <translation>开幕音乐</translation>
    </message>
    <message>
        <source>입장음악</source>
        <translation>入场音乐</translation>
    </message>
    <message>
        <source>시상음악</source>
        <translation>颁奖音乐</translation>
    </message>
    <message>
        <source>폐회음악</source>
        <translation>闭幕音乐</translation>
    </message>
</context>
<context>
    <name>kelm::Engine</name>
    <message>
        <source>파일 없음</source>
        <translation>文件缺失</translation>
    </message>
</context>
<context>
    <name>kelm::OutputFrames</name>
    <message>
        <source>Preview / Output + 입력 8개</source>
        <translation>预览 / 输出 + 8 个输入</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 14개</source>
        <translation>预览 / 输出 + 14 个输入</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 2개</source>
        <translation>预览 / 输出 + 2 个输入</translation>
    </message>
    <message>
        <source>Output 한 화면</source>
        <translation>仅输出（单画面）</translation>
    </message>
    <message>
        <source>레거시 (+8, 제목·미터 없음)</source>
        <translation>旧版（+8，无标题和电平表）</translation>
    </message>
</context>
<context>
    <name>kelm::ai::AiClient</name>
    <message>
        <source>연결됨</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>연결됨 (남은 크레딧 %1)</source>
        <translation>已连接 (剩余额度 %1)</translation>
    </message>
    <message>
        <source>API 키를 먼저 넣으세요.</source>
        <translation>请先输入 API 密钥。</translation>
    </message>
    <message>
        <source>키 형식이 맞지 않습니다.</source>
        <translation>密钥格式不正确。</translation>
    </message>
    <message>
        <source>API 키가 올바르지 않습니다. 키를 다시 확인하세요.</source>
        <translation>API 密钥无效。请重新检查密钥。</translation>
    </message>
    <message>
        <source>이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한).</source>
        <translation>此密钥无法使用 (权限、地区或项目限制)。</translation>
    </message>
    <message>
        <source>크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.</source>
        <translation>额度或使用上限不足。请检查服务账户的付款和用量。</translation>
    </message>
    <message>
        <source>요청 한도를 넘었습니다. 잠시 뒤 다시 해 보세요.</source>
        <translation>已超过请求限制。请稍后再试。</translation>
    </message>
    <message>
        <source>서비스에 연결할 수 없습니다. 인터넷 연결·방화벽·프록시를 확인하세요.</source>
        <translation>无法连接到服务。请检查互联网连接、防火墙和代理。</translation>
    </message>
    <message>
        <source>응답이 없습니다 (시간 초과). 잠시 뒤 다시 해 보세요.</source>
        <translation>无响应 (超时)。请稍后再试。</translation>
    </message>
    <message>
        <source>보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요.</source>
        <translation>无法建立安全连接 (TLS)。请检查计算机的日期、时间和安全软件。</translation>
    </message>
    <message>
        <source>주소를 찾을 수 없습니다 (HTTP 404).</source>
        <translation>找不到地址 (HTTP 404)。</translation>
    </message>
    <message>
        <source>서비스 서버 오류입니다 (HTTP %1). 잠시 뒤 다시 해 보세요.</source>
        <translation>服务服务器错误 (HTTP %1)。请稍后再试。</translation>
    </message>
    <message>
        <source>요청이 거부되었습니다 (HTTP %1).</source>
        <translation>请求被拒绝 (HTTP %1)。</translation>
    </message>
    <message>
        <source>응답을 읽을 수 없습니다.</source>
        <translation>无法读取响应。</translation>
    </message>
    <message>
        <source>예상하지 못한 응답입니다 (HTTP %1).</source>
        <translation>意外的响应 (HTTP %1)。</translation>
    </message>
    <message>
        <source>이 서비스는 연결 확인용 주소를 공개하지 않습니다.</source>
        <translation>此服务未公开用于连接检查的地址。</translation>
    </message>
</context>
<context>
    <name>kelm::ai::Catalogue</name>
    <message>
        <source>로컬 모델</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>키 ID와 비밀을 콜론으로 이어 넣으세요 (키ID:비밀).</source>
        <translation>请输入用冒号连接的密钥 ID 和密钥 (密钥ID:密钥)。</translation>
    </message>
    <message>
        <source>동영상 모델은 Gemini Omni입니다. 무료 등급 키로는 쓸 수 없습니다.</source>
        <translation>视频模型为 Gemini Omni。免费层级的密钥无法使用。</translation>
    </message>
    <message>
        <source>별도 신청 필요</source>
        <translation>需另行申请</translation>
    </message>
    <message>
        <source>음악 API는 유료 요금제에서만 쓸 수 있습니다.</source>
        <translation>音乐 API 仅限付费套餐使用。</translation>
    </message>
    <message>
        <source>리턴제로 RTZR (VITO) API</source>
        <translation>Returnzero RTZR (VITO) API</translation>
    </message>
    <message>
        <source>키는 client_id:client_secret 형식입니다. 연결 확인은 인증 토큰을 한 번 받아 봅니다 (사용량 없음).</source>
        <translation>密钥格式为 client_id:client_secret。连接检查会获取一次访问令牌 (不计用量)。</translation>
    </message>
    <message>
        <source>텍스트·언어 AI</source>
        <translation>文本与语言 AI</translation>
    </message>
    <message>
        <source>영상 생성</source>
        <translation>视频生成</translation>
    </message>
    <message>
        <source>이미지 생성</source>
        <translation>图像生成</translation>
    </message>
    <message>
        <source>음악 생성</source>
        <translation>音乐生成</translation>
    </message>
    <message>
        <source>음성 인식 (실시간 자막)</source>
        <translation>语音识别 (实时字幕)</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallService</name>
    <message>
        <source>게스트</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>비밀번호가 맞지 않습니다.</source>
        <translation>密码不正确。</translation>
    </message>
    <message>
        <source>비밀번호를 너무 많이 틀렸습니다. 1분 뒤에 다시 하세요.</source>
        <translation>密码错误次数过多。请1分钟后再试。</translation>
    </message>
</context>
<context>
    <name>kelm::call::CallSession</name>
    <message>
        <source>통화 페이지를 열 수 없습니다</source>
        <translation>无法打开通话页面</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 시작하기를 기다리는 중</source>
        <translation>正在等待对方开始共享屏幕</translation>
    </message>
    <message>
        <source>상대가 화면 공유를 멈췄습니다</source>
        <translation>对方已停止共享屏幕</translation>
    </message>
    <message>
        <source>상대 기기에서 카메라·화면을 쓸 수 없습니다: %1</source>
        <translation>对方设备无法使用摄像头或屏幕：%1</translation>
    </message>
    <message>
        <source>연결할 주소가 없습니다</source>
        <translation>没有要连接的地址</translation>
    </message>
    <message>
        <source>상대의 인증서를 확인할 수 없어 연결하지 않았습니다</source>
        <translation>无法验证对方的证书，未建立连接</translation>
    </message>
    <message>
        <source>같은 비밀번호로 다른 참가자가 들어왔습니다</source>
        <translation>另一位参与者使用相同密码加入了</translation>
    </message>
    <message>
        <source>상대가 통화를 끝냈습니다</source>
        <translation>对方已结束通话</translation>
    </message>
</context>
<context>
    <name>kelm::call::DeviceDirectory</name>
    <message>
        <source>VASK 계정 로그인이 필요합니다.</source>
        <translation>需要登录 VASK 帐户。</translation>
    </message>
    <message>
        <source>VASK 계정에 로그인하면 기기 PIN이 나옵니다.</source>
        <translation>登录 VASK 帐户后会显示设备 PIN。</translation>
    </message>
    <message>
        <source>계정 서버에 연결할 수 없습니다. 인터넷 연결을 확인하세요.</source>
        <translation>无法连接帐户服务器。请检查互联网连接。</translation>
    </message>
    <message>
        <source>요청이 너무 많습니다. 잠시 뒤 다시 시도하세요.</source>
        <translation>请求过多。请稍后再试。</translation>
    </message>
    <message>
        <source>계정 서버 오류 (%1)</source>
        <translation>帐户服务器错误 (%1)</translation>
    </message>
</context>
<context>
    <name>kelm::call::RelayClient</name>
    <message>
        <source>중계 서버 주소가 올바르지 않습니다</source>
        <translation>中继服务器地址无效</translation>
    </message>
    <message>
        <source>중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)</source>
        <translation>中继服务器地址必须使用 https(http 仅限本机)</translation>
    </message>
    <message>
        <source>VASK 계정 로그인이 필요합니다</source>
        <translation>需要登录 VASK 帐户</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중</source>
        <translation>正在连接中继服务器</translation>
    </message>
    <message>
        <source>중계 서버에 연결하는 중 (%1)</source>
        <translation>正在连接中继服务器 (%1)</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨</source>
        <translation>已连接中继服务器</translation>
    </message>
    <message>
        <source>중계 서버에 연결됨 · %1</source>
        <translation>已连接中继服务器 · %1</translation>
    </message>
    <message>
        <source>중계 서버가 연결을 거부함: %1</source>
        <translation>中继服务器拒绝了连接:%1</translation>
    </message>
    <message>
        <source>중계 서버에 연결할 수 없음: %1 · 다시 시도하는 중</source>
        <translation>无法连接中继服务器:%1 · 正在重试</translation>
    </message>
    <message>
        <source>인증서 오류: %1</source>
        <translation>证书错误:%1</translation>
    </message>
    <message>
        <source>운영자 키가 맞지 않습니다</source>
        <translation>操作员密钥不匹配</translation>
    </message>
    <message>
        <source>연결이 끊겼습니다</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <source>다른 %1이(가) 같은 비밀번호의 통화를 열었습니다</source>
        <translation>另一个 %1 打开了使用相同密码的通话</translation>
    </message>
    <message>
        <source>이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요</source>
        <translation>其他帐户正在使用此房间名称:请新建密码或链接</translation>
    </message>
</context>
<context>
    <name>kelm::comments::CommentService</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의해야 댓글을 읽습니다.</source>
        <translation>同意 YouTube 服务条款和 VASK 隐私政策后才会读取评论。</translation>
    </message>
    <message>
        <source>라이브 주소나 동영상 ID를 넣으세요.</source>
        <translation>请输入直播地址或视频 ID。</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>正在准备 YouTube 连接</translation>
    </message>
    <message>
        <source>송출 %1에 연결한 YouTube 채널이 없습니다.</source>
        <translation>推流 %1 没有关联的 YouTube 频道。</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>推流 %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>推流 %1 · %2</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeAuth</name>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>正在准备 YouTube 连接</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요.</source>
        <translation>请先同意 YouTube 服务条款和 VASK 隐私政策。</translation>
    </message>
    <message>
        <source>로그인 응답을 받을 포트를 열 수 없습니다: %1</source>
        <translation>无法打开接收登录响应的端口：%1</translation>
    </message>
    <message>
        <source>로그인 시간이 지났습니다. 다시 시도하세요.</source>
        <translation>登录已超时，请重试。</translation>
    </message>
    <message>
        <source>브라우저를 열 수 없습니다.</source>
        <translation>无法打开浏览器。</translation>
    </message>
    <message>
        <source>연결하지 못했습니다</source>
        <translation>未能连接</translation>
    </message>
    <message>
        <source>요청이 맞지 않습니다. VASK에서 다시 시도하세요.</source>
        <translation>请求不匹配，请在 VASK 中重试。</translation>
    </message>
    <message>
        <source>로그인 응답이 이 요청의 것이 아닙니다 (state).</source>
        <translation>登录响应不属于此请求 (state)。</translation>
    </message>
    <message>
        <source>YouTube 계정을 연결했습니다</source>
        <translation>已关联 YouTube 账号</translation>
    </message>
    <message>
        <source>이 창을 닫고 VASK로 돌아가세요.</source>
        <translation>请关闭此窗口并返回 VASK。</translation>
    </message>
    <message>
        <source>Google이 연결을 허락하지 않았습니다: %1</source>
        <translation>Google 未允许连接：%1</translation>
    </message>
    <message>
        <source>YouTube 연결을 취소했습니다.</source>
        <translation>已取消 YouTube 连接。</translation>
    </message>
    <message>
        <source>Google 오류: %1</source>
        <translation>Google 错误：%1</translation>
    </message>
    <message>
        <source>토큰을 받지 못했습니다: %1</source>
        <translation>未能获取令牌：%1</translation>
    </message>
    <message>
        <source>Google이 새로 고침 토큰을 주지 않았습니다. 다시 시도하세요.</source>
        <translation>Google 未提供刷新令牌，请重试。</translation>
    </message>
    <message>
        <source>채널 정보를 읽지 못했습니다: %1</source>
        <translation>未能读取频道信息：%1</translation>
    </message>
    <message>
        <source>이 Google 계정에는 YouTube 채널이 없습니다.</source>
        <translation>此 Google 账号没有 YouTube 频道。</translation>
    </message>
    <message>
        <source>로그인 정보를 저장하지 못했습니다: %1</source>
        <translation>未能保存登录信息：%1</translation>
    </message>
    <message>
        <source>이 채널의 로그인 정보가 없습니다. 다시 로그인하세요.</source>
        <translation>没有此频道的登录信息，请重新登录。</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>YouTube 登录已过期，请重新登录。</translation>
    </message>
    <message>
        <source>토큰을 새로 받지 못했습니다: %1</source>
        <translation>未能刷新令牌：%1</translation>
    </message>
</context>
<context>
    <name>kelm::comments::YouTubeChatSource</name>
    <message>
        <source>라이브 채팅을 찾는 중</source>
        <translation>正在查找直播聊天</translation>
    </message>
    <message>
        <source>YouTube 연결 준비 중</source>
        <translation>正在准备 YouTube 连接</translation>
    </message>
    <message>
        <source>YouTube 계정으로 로그인하거나 API 키를 넣으세요.</source>
        <translation>请使用 YouTube 账号登录或输入 API 密钥。</translation>
    </message>
    <message>
        <source>동영상을 찾을 수 없습니다: %1</source>
        <translation>找不到视频：%1</translation>
    </message>
    <message>
        <source>라이브 방송을 기다리는 중</source>
        <translation>正在等待直播</translation>
    </message>
    <message>
        <source>라이브 방송이 끝났습니다. 다음 방송을 기다리는 중</source>
        <translation>直播已结束，正在等待下一场</translation>
    </message>
    <message>
        <source>YouTube 로그인이 만료되었습니다. 다시 로그인하세요.</source>
        <translation>YouTube 登录已过期，请重新登录。</translation>
    </message>
    <message>
        <source>오늘의 YouTube API 할당량을 다 썼습니다. 미국 태평양 시간 자정에 다시 채워집니다.</source>
        <translation>今天的 YouTube API 配额已用完，将在美国太平洋时间午夜重置。</translation>
    </message>
    <message>
        <source>이 채팅을 읽을 권한이 없습니다: %1</source>
        <translation>没有读取此聊天的权限：%1</translation>
    </message>
    <message>
        <source>이 방송은 채팅이 꺼져 있습니다.</source>
        <translation>此直播已关闭聊天。</translation>
    </message>
    <message>
        <source>YouTube에 연결하지 못했습니다: %1</source>
        <translation>未能连接到 YouTube：%1</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioCaptureHub</name>
    <message>
        <source>이 장치에는 채널 %1이(가) 없습니다 (%2채널 장치). 그 채널은 소리가 나지 않습니다.</source>
        <translation>此设备没有通道 %1（%2 通道设备）。该通道将没有声音。</translation>
    </message>
    <message>
        <source>오디오 장치를 찾을 수 없습니다</source>
        <translation>找不到音频设备</translation>
    </message>
    <message>
        <source>오디오 장치를 열 수 없습니다</source>
        <translation>无法打开音频设备</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioDeviceSource</name>
    <message>
        <source>마이크 사용 권한이 없습니다 (시스템 설정 &gt; 개인정보 보호 및 보안 &gt; 마이크에서 허용)</source>
        <translation>没有麦克风使用权限（请在“系统设置 &gt; 隐私与安全性 &gt; 麦克风”中允许）</translation>
    </message>
</context>
<context>
    <name>kelm::media::CameraSource</name>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다</source>
        <translation>其他程序正在使用此采集设备</translation>
    </message>
    <message>
        <source>캡처 장치 연결이 끊겼습니다</source>
        <translation>采集设备已断开连接</translation>
    </message>
    <message>
        <source>카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)</source>
        <translation>没有摄像机使用权限（请将用户加入 video 组，或检查 /dev/video 设备的权限）</translation>
    </message>
    <message>
        <source>캡처 장치를 시작할 수 없습니다</source>
        <translation>无法启动采集设备</translation>
    </message>
    <message>
        <source>캡처 장치가 준비되지 않았습니다</source>
        <translation>采集设备尚未就绪</translation>
    </message>
    <message>
        <source>카메라를 찾을 수 없습니다</source>
        <translation>找不到摄像机</translation>
    </message>
    <message>
        <source>카메라 오류</source>
        <translation>摄像机错误</translation>
    </message>
    <message>
        <source>영상이 멈췄습니다</source>
        <translation>画面已冻结</translation>
    </message>
    <message>
        <source>영상이 들어오지 않습니다</source>
        <translation>没有画面输入</translation>
    </message>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다: %1</source>
        <translation>其他程序正在使用此采集设备：%1</translation>
    </message>
    <message>
        <source>그 프로그램을 닫으면 다시 연결합니다</source>
        <translation>关闭该程序后将重新连接</translation>
    </message>
    <message>
        <source>다시 연결하는 중…</source>
        <translation>正在重新连接…</translation>
    </message>
</context>
<context>
    <name>kelm::media::DesktopCaptureSource</name>
    <message>
        <source>캡처하던 창이 닫혔습니다</source>
        <translation>正在捕获的窗口已关闭</translation>
    </message>
    <message>
        <source>화면을 읽을 수 없습니다 (창이 최소화되었거나 화면 밖에 있습니다)</source>
        <translation>无法读取屏幕（窗口已最小化或位于屏幕之外）</translation>
    </message>
    <message>
        <source>이 화면의 픽셀 형식은 캡처할 수 없습니다</source>
        <translation>无法捕获此屏幕的像素格式</translation>
    </message>
    <message>
        <source>창을 찾을 수 없습니다: %1</source>
        <translation>找不到窗口：%1</translation>
    </message>
    <message>
        <source>디스플레이를 찾을 수 없습니다: %1</source>
        <translation>找不到显示器：%1</translation>
    </message>
</context>
<context>
    <name>kelm::media::ExternalOutputs</name>
    <message>
        <source>외부 %1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치)</source>
        <translation>外部 %1：没有外部渲染设备（未安装采集卡后端）</translation>
    </message>
    <message>
        <source>외부 %1: %2</source>
        <translation>外部 %1：%2</translation>
    </message>
    <message>
        <source>외부 출력 장치가 설정되지 않았습니다 (설정 &gt; 외부 출력)</source>
        <translation>未设置外部输出设备（设置 &gt; 外部输出）</translation>
    </message>
</context>
<context>
    <name>kelm::media::FfmpegRecordings</name>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>无法创建录制文件夹：%1</translation>
    </message>
    <message>
        <source>녹화 %1이(가) 이미 진행 중입니다</source>
        <translation>录制 %1 已在进行中</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>无法加载此录制格式所需的 FFmpeg (LGPL) 库：%1</translation>
    </message>
    <message>
        <source>녹화 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>无法开始录制 %1：%2</translation>
    </message>
    <message>
        <source>녹화 %1 오류: %2</source>
        <translation>录制 %1 错误：%2</translation>
    </message>
    <message>
        <source>WAV 파일 녹음을 시작할 수 없습니다: %1</source>
        <translation>无法开始录制 WAV 文件：%1</translation>
    </message>
    <message>
        <source>WAV 파일 녹음 오류: %1</source>
        <translation>WAV 文件录制错误：%1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>已保存录制文件：%1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>完成录制时出错：%1</translation>
    </message>
    <message>
        <source>파일을 열기 전에 녹화가 멈췄습니다: %1</source>
        <translation>录制在打开文件之前已停止：%1</translation>
    </message>
</context>
<context>
    <name>kelm::media::FileSource</name>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>无法打开文件</translation>
    </message>
</context>
<context>
    <name>kelm::media::Mp3FileRecorder</name>
    <message>
        <source>녹음할 소리가 없습니다.</source>
        <translation>没有可录制的声音。</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>MP3 인코더를 시작할 수 없습니다 (%1 kb/s, %2채널)</source>
        <translation>无法启动 MP3 编码器（%1 kb/s，%2 声道）</translation>
    </message>
    <message>
        <source>MP3 인코더 오류 %1</source>
        <translation>MP3 编码器错误 %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1</source>
        <translation>无法写入文件（磁盘可能已满）：%1</translation>
    </message>
    <message>
        <source>MP3 파일을 마무리하지 못했습니다: %1</source>
        <translation>无法完成 MP3 文件：%1</translation>
    </message>
</context>
<context>
    <name>kelm::media::MultiCorder</name>
    <message>
        <source>멀티코더가 이미 녹화 중입니다</source>
        <translation>多路录制已在录制中</translation>
    </message>
    <message>
        <source>멀티코더에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>无法加载多路录制所需的 FFmpeg (LGPL) 库：%1</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스를 고르세요</source>
        <translation>请选择要在多路录制中录制的源</translation>
    </message>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>无法创建录制文件夹：%1</translation>
    </message>
    <message>
        <source>멀티코더 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>无法启动多路录制 %1：%2</translation>
    </message>
    <message>
        <source>멀티코더 %1 오류: %2</source>
        <translation>多路录制 %1 错误：%2</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스가 없습니다</source>
        <translation>多路录制没有可录制的源</translation>
    </message>
    <message>
        <source>멀티코더 %1 마무리 오류: %2</source>
        <translation>完成多路录制 %1 时出错：%2</translation>
    </message>
    <message>
        <source>멀티코더 파일 %1개를 저장했습니다</source>
        <translation>已保存 %1 个多路录制文件</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiSource</name>
    <message>
        <source>NDI 소스에 연결하는 중: %1</source>
        <translation>正在连接 NDI 源：%1</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 수 없습니다: %1</source>
        <translation>找不到 NDI 源：%1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiTexts</name>
    <message>
        <source>이 VASK는 NDI 지원 없이 빌드되었습니다</source>
        <translation>此 VASK 构建时未包含 NDI 支持</translation>
    </message>
    <message>
        <source>이 프로그램에서는 NDI를 켜지 않았습니다</source>
        <translation>此程序未开启 NDI</translation>
    </message>
    <message>
        <source>NDI 런타임을 불러올 수 없습니다 (%1)</source>
        <translation>无法加载 NDI 运行时（%1）</translation>
    </message>
    <message>
        <source>이 컴퓨터의 CPU는 NDI를 지원하지 않습니다</source>
        <translation>此电脑的 CPU 不支持 NDI</translation>
    </message>
    <message>
        <source>NDI를 시작할 수 없습니다 (%1)</source>
        <translation>无法启动 NDI（%1）</translation>
    </message>
    <message>
        <source>NDI 런타임 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2)</source>
        <translation>找不到 NDI 运行时库 %1（已查找的文件夹：%2）</translation>
    </message>
</context>
<context>
    <name>kelm::media::OmtSource</name>
    <message>
        <source>OMT 소스에 연결하는 중: %1</source>
        <translation>正在连接 OMT 源：%1</translation>
    </message>
</context>
<context>
    <name>kelm::media::OutputManager</name>
    <message>
        <source>스트림 번호가 잘못되었습니다</source>
        <translation>流编号无效</translation>
    </message>
    <message>
        <source>송출에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>无法加载推流所需的 FFmpeg (LGPL) 库：%1</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1（5 秒后重新连接）</translation>
    </message>
    <message>
        <source>송출 %1 오류: %2</source>
        <translation>推流 %1 错误：%2</translation>
    </message>
</context>
<context>
    <name>kelm::media::Recorder</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>录制已在进行中：%1</translation>
    </message>
    <message>
        <source>Recording folder cannot be created: %1</source>
        <translation>无法创建录制文件夹：%1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 (이 PC에 하드웨어 H.264 인코더가 없음).</source>
        <translation>未找到硬件编码器，将使用软件编码器录制（此电脑没有硬件 H.264 编码器）。</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>无法打开硬件编码器，将使用软件编码器录制：%1</translation>
    </message>
    <message>
        <source>녹화를 시작할 수 없습니다: %1</source>
        <translation>无法开始录制：%1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>完成录制时出错：%1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>已保存录制文件：%1</translation>
    </message>
    <message>
        <source>녹화 오류: %1</source>
        <translation>录制错误：%1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 다음 파일은 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>无法打开硬件编码器，下一个文件将使用软件编码器录制：%1</translation>
    </message>
    <message>
        <source>다음 녹화 파일을 열 수 없어 지금 파일에 이어서 녹화합니다: %1</source>
        <translation>无法打开下一个录制文件，将继续录制到当前文件：%1</translation>
    </message>
    <message>
        <source>새 녹화 파일로 이어서 녹화합니다: %1</source>
        <translation>继续录制到新文件：%1</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>无法加载此录制格式所需的 FFmpeg (LGPL) 库：%1</translation>
    </message>
    <message>
        <source>오디오 비트레이트 %1 kbps는 MP4 녹화에서 쓸 수 없어 %2 kbps로 녹화합니다</source>
        <translation>MP4 录制不能使用 %1 kbps 的音频码率，将以 %2 kbps 录制</translation>
    </message>
</context>
<context>
    <name>kelm::media::RecordingRouter</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>录制已在进行中：%1</translation>
    </message>
    <message>
        <source>녹화 2를 시작할 수 없습니다: %1</source>
        <translation>无法开始录制 2：%1</translation>
    </message>
    <message>
        <source>출력 크기 %1x%2은(는) 녹화할 수 없습니다 (최대 7680x4320).</source>
        <translation>无法录制输出尺寸 %1x%2（最大 7680x4320）。</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutput</name>
    <message>
        <source>SRT 호스트 이름이 비어 있습니다</source>
        <translation>SRT 主机名为空</translation>
    </message>
    <message>
        <source>SRT 암호 문구는 %1자에서 %2자 사이여야 합니다</source>
        <translation>SRT 密码短语长度必须为 %1 到 %2 个字符</translation>
    </message>
    <message>
        <source>SRT 키 길이는 16, 24 또는 32여야 합니다</source>
        <translation>SRT 密钥长度必须为 16、24 或 32</translation>
    </message>
    <message>
        <source>SRT 리스너가 암호 문구 없이 모든 네트워크 인터페이스의 포트 %1에서 프로그램을 내보냅니다</source>
        <translation>SRT 监听端将在所有网络接口的端口 %1 上无密码短语地发送节目</translation>
    </message>
    <message>
        <source>SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다. 호출자나 리스너 모드를 쓰세요: %1</source>
        <translation>使用此 FFmpeg 时，SRT 会合模式无法连接远程对端。请使用呼叫端或监听端模式：%1</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 주소, 포트, 스트림 ID와 상대의 암호 문구 요구 여부를 확인하세요</source>
        <translation>对端拒绝连接或无响应。请检查地址、端口、流 ID，以及对端是否要求密码短语</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 암호 문구와 키 길이가 상대와 같은지, 주소와 포트를 확인하세요</source>
        <translation>对端拒绝连接或无响应。请检查密码短语和密钥长度是否与对端一致，以及地址和端口</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutputs</name>
    <message>
        <source>출력 번호가 잘못되었습니다</source>
        <translation>输出编号无效</translation>
    </message>
    <message>
        <source>SRT 출력에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>无法加载 SRT 输出所需的 FFmpeg (LGPL) 库：%1</translation>
    </message>
    <message>
        <source>연결 중: %1</source>
        <translation>正在连接：%1</translation>
    </message>
    <message>
        <source>송출 중</source>
        <translation>正在输出</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1（5 秒后重新连接）</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamDestination</name>
    <message>
        <source>SRT URL은 srt://로 시작해야 합니다</source>
        <translation>SRT URL 必须以 srt:// 开头</translation>
    </message>
    <message>
        <source>URL은 rtmp:// 또는 rtmps://로 시작해야 합니다</source>
        <translation>URL 必须以 rtmp:// 或 rtmps:// 开头</translation>
    </message>
    <message>
        <source>목적지가 없습니다 (None)</source>
        <translation>没有推流目标（None）</translation>
    </message>
    <message>
        <source>%1은(는) 서비스 로그인이 필요해 아직 지원하지 않습니다. 서비스의 RTMP 주소와 스트림 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>%1 需要登录服务，目前尚不支持。请使用 Custom RTMP Server，并填写该服务的 RTMP 地址和串流密钥。</translation>
    </message>
    <message>
        <source>URL이 비어 있습니다</source>
        <translation>URL 为空</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamSource</name>
    <message>
        <source>스트림을 열 수 없음</source>
        <translation>无法打开流</translation>
    </message>
</context>
<context>
    <name>kelm::media::VideoDelaySource</name>
    <message>
        <source>렌더러가 없어 비디오 지연을 시작할 수 없습니다</source>
        <translation>没有渲染器，无法启动视频延迟</translation>
    </message>
    <message>
        <source>지연 %1초는 메모리 한도(%2 MiB)를 넘어 쓸 수 없습니다. 약 %3초 이하로 줄이세요</source>
        <translation>延迟 %1 秒超出内存上限（%2 MiB），无法使用。请减少到约 %3 秒以下</translation>
    </message>
</context>
<context>
    <name>kelm::media::YouTubePlayerLink</name>
    <message>
        <source>YouTube: 잘못된 주소나 설정입니다 (오류 2)</source>
        <translation>YouTube：地址或设置无效（错误 2）</translation>
    </message>
    <message>
        <source>YouTube: 이 영상은 플레이어에서 재생할 수 없습니다 (오류 5)</source>
        <translation>YouTube：此视频无法在播放器中播放（错误 5）</translation>
    </message>
    <message>
        <source>YouTube: 영상을 찾을 수 없습니다. 삭제되었거나 비공개입니다 (오류 100)</source>
        <translation>YouTube：找不到视频。视频已被删除或为私享（错误 100）</translation>
    </message>
    <message>
        <source>YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 %1)</source>
        <translation>YouTube：视频禁止嵌入或无法观看（错误 %1）</translation>
    </message>
    <message>
        <source>YouTube: 플레이어 구성 오류입니다 (오류 153)</source>
        <translation>YouTube：播放器配置错误（错误 153）</translation>
    </message>
    <message>
        <source>YouTube에 연결할 수 없습니다 (네트워크)</source>
        <translation>无法连接到 YouTube（网络）</translation>
    </message>
    <message>
        <source>YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)</source>
        <translation>YouTube 播放器无响应（网络或播放器配置错误）</translation>
    </message>
    <message>
        <source>YouTube 플레이어 오류 %1</source>
        <translation>YouTube 播放器错误 %1</translation>
    </message>
</context>
<context>
    <name>kelm::news::Layout</name>
    <message>
        <source>단독</source>
        <translation>单人</translation>
    </message>
    <message>
        <source>사람 + 자료 30/70</source>
        <translation>人物 + 资料 30/70</translation>
    </message>
    <message>
        <source>사람 + 자료 40/60</source>
        <translation>人物 + 资料 40/60</translation>
    </message>
    <message>
        <source>자료 + 사람 70/30</source>
        <translation>资料 + 人物 70/30</translation>
    </message>
    <message>
        <source>자료 + 사람 60/40</source>
        <translation>资料 + 人物 60/40</translation>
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
        <translation>画中画</translation>
    </message>
    <message>
        <source>스튜디오 + 원격</source>
        <translation>演播室 + 远程</translation>
    </message>
    <message>
        <source>스튜디오 + 원격 2</source>
        <translation>演播室 + 远程 2</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>画面布局</translation>
    </message>
    <message>
        <source>꽉 채움</source>
        <translation>满屏</translation>
    </message>
    <message>
        <source>카드형</source>
        <translation>卡片式</translation>
    </message>
    <message>
        <source>위아래 여백 · 표준</source>
        <translation>上下留白 · 标准</translation>
    </message>
    <message>
        <source>위아래 여백 · 높은형</source>
        <translation>上下留白 · 加高</translation>
    </message>
</context>
<context>
    <name>kelm::news::LayoutGuides</name>
    <message>
        <source>머리 %1 px</source>
        <translation>头部 %1 px</translation>
    </message>
    <message>
        <source>눈높이 y %1</source>
        <translation>眼睛高度 y %1</translation>
    </message>
    <message>
        <source>← 시선 여백 6%</source>
        <translation>← 视线留白 6%</translation>
    </message>
    <message>
        <source>시선 여백 6% →</source>
        <translation>视线留白 6% →</translation>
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
        <translation>无法创建 WebView2 环境（%1）</translation>
    </message>
    <message>
        <source>페이지를 열 수 없습니다: %1</source>
        <translation>无法打开页面：%1</translation>
    </message>
    <message>
        <source>외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1</source>
        <translation>从外部打开的网页无法打开本地文件：%1</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 메모리 한도(%1 MiB)를 넘어 끝났습니다. 페이지를 다시 불러옵니다.</source>
        <translation>网页进程超出内存上限（%1 MiB）已结束。正在重新加载页面。</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 끝났습니다 (종료 코드 %1). 페이지를 다시 불러옵니다.</source>
        <translation>网页进程已结束（退出代码 %1）。正在重新加载页面。</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayConfigureDialog</name>
    <message>
        <source>이벤트를 두 번 클릭하면 재생</source>
        <translation>双击事件即播放</translation>
    </message>
    <message>
        <source>새 이벤트를 시각 순으로 자동 정렬</source>
        <translation>新事件自动按时间排序</translation>
    </message>
    <message>
        <source>이벤트 재생이 끝난 뒤에도 재생 계속</source>
        <translation>事件播放结束后继续播放</translation>
    </message>
    <message>
        <source>이벤트 재생 버튼이 자동으로 출력으로 전환</source>
        <translation>事件播放按钮自动切换到输出</translation>
    </message>
    <message>
        <source>라이브 모드에서 리플레이 A, B, C, D에 라이브 소스 표시</source>
        <translation>直播模式下在回放 A、B、C、D 上显示直播源</translation>
    </message>
    <message>
        <source>라이브 모드가 아닐 때 모든 카메라 앵글 미리보기 표시</source>
        <translation>非直播模式下显示所有摄像机角度的预览</translation>
    </message>
    <message>
        <source>저화질 미리보기라도 A·B만 재생할 때보다 빠른 CPU가 필요합니다.</source>
        <translation>即使是低画质预览,也比只播放 A、B 需要更快的 CPU。</translation>
    </message>
    <message>
        <source>100% 미만 속도에서 오디오 재생</source>
        <translation>低于 100% 速度时播放音频</translation>
    </message>
    <message>
        <source>멀티뷰/모니터에 영상만 표시</source>
        <translation>多画面/监视器上只显示画面</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>即时回放配置</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>프리롤 (초)</source>
        <translation>前置时间(秒)</translation>
    </message>
    <message>
        <source>포스트롤 (초)</source>
        <translation>后置时间(秒)</translation>
    </message>
    <message>
        <source>ID 자릿수</source>
        <translation>ID 位数</translation>
    </message>
    <message>
        <source>이벤트 목록 이름</source>
        <translation>事件列表名称</translation>
    </message>
    <message>
        <source>배경 음악</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>이벤트 재생 중 ♫ 버튼이 켜져 있으면 재생할 WAV 또는 MP3 파일입니다.</source>
        <translation>事件播放期间 ♫ 按钮打开时播放的 WAV 或 MP3 文件。</translation>
    </message>
    <message>
        <source>한 줄에 하나씩 태그를 넣으세요. 리플레이 컨트롤러의 드롭다운에서 고를 수 있습니다.</source>
        <translation>每行输入一个标签。可在回放控制器的下拉列表中选择。</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>태그 가져오기</source>
        <translation>导入标签</translation>
    </message>
    <message>
        <source>텍스트 (*.txt);;모든 파일 (*)</source>
        <translation>文本 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>태그 내보내기</source>
        <translation>导出标签</translation>
    </message>
    <message>
        <source>텍스트 (*.txt)</source>
        <translation>文本 (*.txt)</translation>
    </message>
    <message>
        <source>오디오 (*.wav *.mp3);;모든 파일 (*)</source>
        <translation>音频 (*.wav *.mp3);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayExportDialog</name>
    <message>
        <source>리플레이 이벤트 내보내기</source>
        <translation>导出回放事件</translation>
    </message>
    <message>
        <source>내보낼 폴더</source>
        <translation>导出文件夹</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>오디오 소스</source>
        <translation>音频源</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>音频声道</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>선택 (%1)</source>
        <translation>所选 (%1)</translation>
    </message>
    <message>
        <source>모두 (%1)</source>
        <translation>全部 (%1)</translation>
    </message>
    <message>
        <source>이벤트마다 따로 내보내기</source>
        <translation>每个事件单独导出</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>실패: %1</source>
        <translation>失败:%1</translation>
    </message>
    <message>
        <source>내보내는 중...</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>완료: %1</source>
        <translation>完成:%1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayManager</name>
    <message>
        <source>리플레이 세션 로그를 만들 수 없습니다: %1</source>
        <translation>无法创建回放会话日志：%1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 가장 오래된 리플레이 녹화를 지웠습니다.</source>
        <translation>磁盘空间不足，已删除最早的回放录制。</translation>
    </message>
    <message>
        <source>배경 음악을 읽을 수 없습니다: %1 (%2)</source>
        <translation>无法读取背景音乐：%1 (%2)</translation>
    </message>
    <message>
        <source>리플레이 이벤트 %1개를 내보내는 중...</source>
        <translation>正在导出 %1 个回放事件...</translation>
    </message>
    <message>
        <source>리플레이 내보내기 완료: %1</source>
        <translation>回放导出完成：%1</translation>
    </message>
    <message>
        <source>리플레이 내보내기 실패: %1</source>
        <translation>回放导出失败：%1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPanel</name>
    <message>
        <source>이벤트 텍스트·태그로 목록 거르기</source>
        <translation>按事件文本和标签筛选列表</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>검색 지우기</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>라이브(빨강): 새 이벤트가 지금 시각 기준 / 꺼짐: 컨트롤러에 보이는 시각 기준</source>
        <translation>直播(红色)：新事件以当前时间为准 / 关闭：以控制器上显示的时间为准</translation>
    </message>
    <message>
        <source>마크</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入点</translation>
    </message>
    <message>
        <source>현재 모드의 시각을 In으로 새 이벤트 시작</source>
        <translation>以当前模式的时间为入点开始新事件</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出点</translation>
    </message>
    <message>
        <source>In으로 시작한 이벤트를 끝냄</source>
        <translation>结束以入点开始的事件</translation>
    </message>
    <message>
        <source>지난 %1초를 바로 이벤트로</source>
        <translation>立即将最近 %1 秒作为事件</translation>
    </message>
    <message>
        <source>A와 B 맞바꾸기</source>
        <translation>交换 A 和 B</translation>
    </message>
    <message>
        <source>쿼드 뷰</source>
        <translation>四分屏</translation>
    </message>
    <message>
        <source>채널 C·D를 더해 4채널을 리플레이 멀티뷰에 2x2로</source>
        <translation>加入通道 C、D：在回放多画面中以 2x2 显示四个通道</translation>
    </message>
    <message>
        <source>클립 내보내기</source>
        <translation>导出片段</translation>
    </message>
    <message>
        <source>이벤트를 영상 파일로 내보내기</source>
        <translation>将事件导出为视频文件</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 구성</source>
        <translation>即时回放配置</translation>
    </message>
    <message>
        <source>리플레이 녹화 시작 / 정지</source>
        <translation>开始 / 停止回放录制</translation>
    </message>
    <message>
        <source>현재 위치부터 재생 / 일시 정지</source>
        <translation>从当前位置播放 / 暂停</translation>
    </message>
    <message>
        <source>거꾸로 재생</source>
        <translation>倒放</translation>
    </message>
    <message>
        <source>마지막 이벤트를 출력으로 재생 (끝나면 이전 입력으로 돌아감)</source>
        <translation>将最后一个事件播放到输出 (结束后返回上一个输入)</translation>
    </message>
    <message>
        <source>이벤트 재생</source>
        <translation>播放事件</translation>
    </message>
    <message>
        <source>선택한 이벤트를 차례로 재생</source>
        <translation>依次播放所选事件</translation>
    </message>
    <message>
        <source>이전 이벤트·앵글</source>
        <translation>上一个事件或角度</translation>
    </message>
    <message>
        <source>다음 이벤트·앵글</source>
        <translation>下一个事件或角度</translation>
    </message>
    <message>
        <source>반복</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>이벤트 재생 반복</source>
        <translation>循环播放事件</translation>
    </message>
    <message>
        <source>이벤트 재생 중 배경 음악</source>
        <translation>事件播放时的背景音乐</translation>
    </message>
    <message>
        <source>재생 속도 0~100% (마우스 휠로도 바꿈)</source>
        <translation>播放速度 0~100% (也可用鼠标滚轮调整)</translation>
    </message>
    <message>
        <source>선택한 이벤트 재생</source>
        <translation>播放所选事件</translation>
    </message>
    <message>
        <source>선택한 이벤트를 출력으로 재생</source>
        <translation>将所选事件播放到输出</translation>
    </message>
    <message>
        <source>모든 이벤트 재생</source>
        <translation>播放所有事件</translation>
    </message>
    <message>
        <source>모든 이벤트를 출력으로 재생</source>
        <translation>将所有事件播放到输出</translation>
    </message>
    <message>
        <source>ID로 재생...</source>
        <translation>按 ID 播放...</translation>
    </message>
    <message>
        <source>이벤트 재생 멈춤</source>
        <translation>停止播放事件</translation>
    </message>
    <message>
        <source>위치 막대 확대 (최근 2분)</source>
        <translation>放大位置条 (最近 2 分钟)</translation>
    </message>
    <message>
        <source>라이브로 (가장 최근 프레임)</source>
        <translation>回到直播 (最新帧)</translation>
    </message>
    <message>
        <source>인스턴트 리플레이: %1</source>
        <translation>即时回放：%1</translation>
    </message>
    <message>
        <source>채널 %1 앵글 %2</source>
        <translation>通道 %1 角度 %2</translation>
    </message>
    <message>
        <source>이벤트 목록 %1</source>
        <translation>事件列表 %1</translation>
    </message>
    <message>
        <source>%1 남음</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>输出 %1</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>태그</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>复制一份</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>위로</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>아래로</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>In을 현재 위치로</source>
        <translation>入点设为当前位置</translation>
    </message>
    <message>
        <source>Out을 현재 위치로</source>
        <translation>出点设为当前位置</translation>
    </message>
    <message>
        <source>In으로 이동</source>
        <translation>跳到入点</translation>
    </message>
    <message>
        <source>Out으로 이동</source>
        <translation>跳到出点</translation>
    </message>
    <message>
        <source>앵글 %1 텍스트...</source>
        <translation>角度 %1 文本...</translation>
    </message>
    <message>
        <source>앵글 텍스트</source>
        <translation>角度文本</translation>
    </message>
    <message>
        <source>텍스트:</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>텍스트...</source>
        <translation>文本...</translation>
    </message>
    <message>
        <source>이벤트 텍스트</source>
        <translation>事件文本</translation>
    </message>
    <message>
        <source>현재 속도</source>
        <translation>当前速度</translation>
    </message>
    <message>
        <source>목록으로 이동</source>
        <translation>移到列表</translation>
    </message>
    <message>
        <source>목록으로 복사</source>
        <translation>复制到列表</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPlayByIdDialog</name>
    <message>
        <source>ID로 재생</source>
        <translation>按 ID 播放</translation>
    </message>
    <message>
        <source>재생할 이벤트 ID (쉼표나 공백으로 구분)</source>
        <translation>要播放的事件 ID (用逗号或空格分隔)</translation>
    </message>
    <message>
        <source>예: 0001, 0004, 0007</source>
        <translation>例如：0001, 0004, 0007</translation>
    </message>
    <message>
        <source>재생</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>출력으로 재생</source>
        <translation>播放到输出</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayRecorder</name>
    <message>
        <source>리플레이 녹화를 쓸 수 없어 멈췄습니다: %1</source>
        <translation>无法写入回放录制，已停止：%1</translation>
    </message>
    <message>
        <source>디스크 공간이 부족해 리플레이 녹화를 멈췄습니다.</source>
        <translation>磁盘空间不足，回放录制已停止。</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayScrubBar</name>
    <message>
        <source>클릭하거나 끌어서 위치 이동</source>
        <translation>单击或拖动以移动位置</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplaySessionForm</name>
    <message>
        <source>중요: 인스턴트 리플레이 시스템 요구 사항 보기</source>
        <translation>重要:查看即时回放系统要求</translation>
    </message>
    <message>
        <source>세션 폴더</source>
        <translation>会话文件夹</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>녹화 형식</source>
        <translation>录制格式</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>모두 삭제</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>세션 폴더의 영상·음성·이벤트를 모두 지웁니다. 음악·태그 같은 설정은 남습니다.</source>
        <translation>删除会话文件夹中的所有画面、声音和事件。音乐、标签等设置会保留。</translation>
    </message>
    <message>
        <source>디스크 공간이 부족하면 이전 영상을 자동으로 지우기</source>
        <translation>磁盘空间不足时自动删除较早的画面</translation>
    </message>
    <message>
        <source>카메라 녹화는 20분 단위로 나뉩니다. 공간이 부족하면 가장 오래된 20분을 지우고 계속 녹화합니다 (그 구간의 이벤트는 재생할 수 없게 됩니다). 끄면 녹화를 멈추고 알립니다.</source>
        <translation>摄像机录制按 20 分钟分段。空间不足时删除最早的 20 分钟并继续录制(该段内的事件将无法播放)。关闭时停止录制并提示。</translation>
    </message>
    <message>
        <source>녹화 버퍼:</source>
        <translation>录制缓冲:</translation>
    </message>
    <message>
        <source>초</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>저장소 구성</source>
        <translation>存储配置</translation>
    </message>
    <message>
        <source>카메라마다 다른 드라이브를 지정합니다. 이미 녹화된 영상의 위치는 바뀌지 않습니다.</source>
        <translation>为每台摄像机指定不同的驱动器。已录制画面的位置不会改变。</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>출력 %1</source>
        <translation>输出 %1</translation>
    </message>
    <message>
        <source>클립</source>
        <translation>片段</translation>
    </message>
    <message>
        <source>재생 오디오 소스</source>
        <translation>播放音频源</translation>
    </message>
    <message>
        <source>마스터 오디오 채널</source>
        <translation>主音频声道</translation>
    </message>
    <message>
        <source>시작 전환</source>
        <translation>开始转场</translation>
    </message>
    <message>
        <source>종료 전환</source>
        <translation>结束转场</translation>
    </message>
    <message>
        <source>이벤트 사이 전환</source>
        <translation>事件间转场</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>리플레이 속도에 맞추기</source>
        <translation>匹配回放速度</translation>
    </message>
    <message>
        <source>켜면 전환 시간도 재생 속도에 맞춰 늘어납니다 (50% 속도에서 200 ms 전환 = 400 ms).</source>
        <translation>打开后转场时间也随播放速度延长(50% 速度下 200 ms 转场 = 400 ms)。</translation>
    </message>
    <message>
        <source>리플레이 세션 폴더</source>
        <translation>回放会话文件夹</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간</source>
        <translation>按 %1 台摄像机 @ %2 Mbps 计算的可录制时间</translation>
    </message>
    <message>
        <source>이 세션이 쓰는 디스크 공간 %1 GB</source>
        <translation>此会话占用的磁盘空间 %1 GB</translation>
    </message>
    <message>
        <source>카메라 %1대 @ %2 Mbps 기준 녹화 가능 시간 %3</source>
        <translation>按 %1 台摄像机 @ %2 Mbps 计算的可录制时间 %3</translation>
    </message>
    <message>
        <source>선택한 드라이브의 &apos;%1&apos; 폴더에 녹화합니다. 비슷한 크기의 드라이브에 카메라를 고르게 나누는 것이 좋습니다.</source>
        <translation>录制到所选驱动器的 &apos;%1&apos; 文件夹。建议将摄像机平均分配到容量相近的驱动器上。</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>摄像机 %1</translation>
    </message>
    <message>
        <source>세션</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>이 세션 폴더의 영상·음성·이벤트를 모두 지울까요?
%1

음악·태그 같은 리플레이 설정은 남습니다.</source>
        <translation>要删除此会话文件夹中的所有画面、声音和事件吗?
%1

音乐、标签等回放设置会保留。</translation>
    </message>
    <message>
        <source>인스턴트 리플레이 시스템 요구 사항</source>
        <translation>即时回放系统要求</translation>
    </message>
    <message>
        <source>· 리플레이 녹화 전용 SSD (카메라마다 1080p59.94 HQ 약 5~10 MB/s)
· 카메라 4대 이상이면 8코어 이상 CPU (JPEG 프레임 인코딩)
· 녹화 형식은 모든 카메라 소스와 같아야 합니다
· 리플레이와 멀티코더는 동시에 녹화할 수 없습니다</source>
        <translation>· 回放录制专用 SSD(每台摄像机 1080p59.94 HQ 约 5~10 MB/s)
· 4 台及以上摄像机需要 8 核及以上 CPU(JPEG 帧编码)
· 录制格式必须与所有摄像机源相同
· 回放与多路录制不能同时录制</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AboutSettingsPage</name>
    <message>
        <source>에디션:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>최대 해상도:</source>
        <translation>最大分辨率:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>输入:</translation>
    </message>
    <message>
        <source>제한 없음</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>업데이트</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>文件关联</translation>
    </message>
    <message>
        <source>사용한 오픈 소스 구성요소</source>
        <translation>使用的开源组件</translation>
    </message>
    <message>
        <source>%1은 독립 프로그램입니다. 화면 배치·동작·API 함수 이름은 널리 쓰이는 라이브 스위처 API와 호환되게 맞췄으며 그림·아이콘·문구는 직접 만들었습니다. LGPL 라이브러리는 동적 링크이며 사용자가 같은 이름의 호환 빌드로 바꿀 수 있습니다.</source>
        <translation>%1 是独立程序。界面布局、行为和 API 函数名与广泛使用的直播切换台 API 兼容，图片、图标和文字均为自行制作。LGPL 库为动态链接，用户可替换为同名的兼容版本。</translation>
    </message>
    <message>
        <source>화면·창·네트워크·HTTP 서버·멀티미디어·셰이더 도구 (동적 라이브러리, 교체 가능). </source>
        <translation>界面、窗口、网络、HTTP 服务器、多媒体、着色器工具(动态库，可替换)。 </translation>
    </message>
    <message>
        <source>웹 브라우저 입력을 화면 밖에서 그림 (동적 라이브러리, 교체 가능)</source>
        <translation>在屏幕外渲染网页浏览器输入(动态库，可替换)</translation>
    </message>
    <message>
        <source>GPL v2 이상 (배포판 빌드)</source>
        <translation>GPL v2 或更高版本(发行版构建)</translation>
    </message>
    <message>
        <source>송출·SRT·스트림 입력·녹화·멀티코더 (배포판의 libavcodec·libavformat·libavutil·libswscale·libswresample을 실행할 때 불러옴, 같은 이름의 다른 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>推流、SRT、流输入、录制、多路录制(运行时加载发行版的 libavcodec、libavformat、libavutil、libswscale、libswresample，可替换为同名的其他版本)。源代码： </translation>
    </message>
    <message>
        <source>LGPL v2 이상</source>
        <translation>LGPL v2 或更高版本</translation>
    </message>
    <message>
        <source>MP3 녹음 (libmp3lame.so.0, 실행할 때 불러옴, 같은 이름의 다른 LGPL 빌드로 바꿔 넣을 수 있음). 소스: </source>
        <translation>MP3 录音(libmp3lame.so.0，运行时加载，可替换为同名的其他 LGPL 版本)。源代码： </translation>
    </message>
    <message>
        <source>SRT 송출·입력 (FFmpeg가 동적 라이브러리로 씀). 소스: </source>
        <translation>SRT 推流与输入(由 FFmpeg 作为动态库使用)。源代码： </translation>
    </message>
    <message>
        <source>압축된 MKV·MOV 머리, HTTP 압축 (동적 라이브러리). 소스: </source>
        <translation>压缩的 MKV、MOV 头部，HTTP 压缩(动态库)。源代码： </translation>
    </message>
    <message>
        <source>비밀 값 보호와 인증서 확인 (동적 라이브러리). 소스: </source>
        <translation>机密值保护与证书验证(动态库)。源代码： </translation>
    </message>
    <message>
        <source>LGPL v2.1 이상</source>
        <translation>LGPL v2.1 或更高版本</translation>
    </message>
    <message>
        <source>API 키·스트림 키를 데스크톱 키링에 보관 (동적 라이브러리)</source>
        <translation>将 API 密钥和推流密钥保存在桌面密钥环中(动态库)</translation>
    </message>
    <message>
        <source>응용 프로그램·시스템 소리 캡처 (동적 라이브러리)</source>
        <translation>捕获应用程序与系统声音(动态库)</translation>
    </message>
    <message>
        <source>네트워크 비디오 소스 찾기 (DNS-SD, 동적 라이브러리)</source>
        <translation>查找网络视频源(DNS-SD，动态库)</translation>
    </message>
    <message>
        <source>GPL v2 이상</source>
        <translation>GPL v2 或更高版本</translation>
    </message>
    <message>
        <source>프레젠테이션 입력의 페이지 그리기 (동적 라이브러리)</source>
        <translation>绘制演示文稿输入的页面(动态库)</translation>
    </message>
    <message>
        <source>화면 캡처 (X11·MIT-SHM, 동적 라이브러리)</source>
        <translation>屏幕捕获(X11、MIT-SHM，动态库)</translation>
    </message>
    <message>
        <source>AI 오디오의 말소리 감지 (동적 라이브러리)</source>
        <translation>AI 音频的语音检测(动态库)</translation>
    </message>
    <message>
        <source>화면 글꼴: 한글과 영문 (Noto Sans CJK의 한국어 글꼴만 잘라 %1 안에 포함). </source>
        <translation>界面字体：韩文与英文(仅截取 Noto Sans CJK 的韩文字体并内置于 %1 中)。 </translation>
    </message>
    <message>
        <source>타이틀의 QR 코드 (동적 라이브러리). 소스: </source>
        <translation>字幕中的二维码(动态库)。源代码： </translation>
    </message>
    <message>
        <source>NDI SDK 라이선스 (Vizrt NDI AB)</source>
        <translation>NDI SDK 许可证(Vizrt NDI AB)</translation>
    </message>
    <message>
        <source>NDI 입력: NDI 런타임(%1, 수정하지 않고 동봉, 실행할 때 불러옴)과 그 안의 제3자 구성 요소(아래 고지). NDI SDK 라이선스: </source>
        <translation>NDI 输入：NDI 运行时(%1，未修改随附，运行时加载)及其中的第三方组件(见下方声明)。NDI SDK 许可证： </translation>
    </message>
    <message>
        <source>운영체제 구성요소: 별도 라이선스 파일 없음</source>
        <translation>操作系统组件：无单独的许可证文件</translation>
    </message>
    <message>
        <source>(라이선스 파일을 찾을 수 없음: %1)</source>
        <translation>(找不到许可证文件：%1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ActivatorDialog</name>
    <message>
        <source>액티베이터 편집</source>
        <translation>编辑激活器</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>控件：</translation>
    </message>
    <message>
        <source>채널:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>노트:</source>
        <translation>音符：</translation>
    </message>
    <message>
        <source>이벤트:</source>
        <translation>事件：</translation>
    </message>
    <message>
        <source>(없음)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>输入：</translation>
    </message>
    <message>
        <source>입력 번호에 액티베이터 지정</source>
        <translation>按输入编号分配激活器</translation>
    </message>
    <message>
        <source>유형:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>사용하는 모든 장치</source>
        <translation>所有使用中的设备</translation>
    </message>
    <message>
        <source>장치:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬)</source>
        <translation>仅此预设（本地）</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>장치 없음</source>
        <translation>无设备</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르세요...</source>
        <translation>请按设备上的控件...</translation>
    </message>
    <message>
        <source>MIDI 컨트롤이 아닙니다: %1</source>
        <translation>不是 MIDI 控件：%1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioInputPage</name>
    <message>
        <source>AI 사용</source>
        <translation>使用 AI</translation>
    </message>
    <message>
        <source>기본은 꺼짐(수동 믹스)입니다. 켜면 AI가 페이더 앞의 단계에서만 이 입력의 크기를 맞춥니다. 페이더는 움직이지 않으며 최종 크기는 페이더 × AI 단계입니다.</source>
        <translation>默认关闭（手动混音）。开启后 AI 只在推子前的环节调整此输入的响度。推子不会移动，最终响度为推子 × AI 环节。</translation>
    </message>
    <message>
        <source>역할</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>장치 채널</source>
        <translation>设备声道</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>MIC: 말소리를 다른 AI 마이크와 같은 크기(목표 %1 LUFS)로 맞춥니다. 말할 때만 배우고 쉬는 동안은 그대로 둡니다.</source>
        <translation>MIC：将语音调整到与其他 AI 麦克风相同的响度（目标 %1 LUFS）。仅在说话时学习，停顿时保持不变。</translation>
    </message>
    <message>
        <source>BGM: 출력에 나가는 AI 마이크에서 말소리가 나오면 줄였다가, 말이 끝나면 되돌립니다 (설정 &gt; 오디오 &gt; AI 오디오).</source>
        <translation>BGM：当送到输出的 AI 麦克风有语音时降低，语音结束后恢复（设置 &gt; 音频 &gt; AI 音频）。</translation>
    </message>
    <message>
        <source>MIC 또는 BGM을 고르면 AI가 동작합니다. 역할이 없으면 AI를 켜도 아무것도 바꾸지 않습니다.</source>
        <translation>选择 MIC 或 BGM 后 AI 才会工作。没有角色时开启 AI 不会改变任何东西。</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>声道 %1</translation>
    </message>
    <message>
        <source>장치를 찾을 수 없습니다</source>
        <translation>找不到设备</translation>
    </message>
    <message>
        <source>이 장치: %1채널</source>
        <translation>此设备：%1 声道</translation>
    </message>
    <message>
        <source>AI 꺼짐: 소리를 바꾸지 않습니다</source>
        <translation>AI 关闭：不改变声音</translation>
    </message>
    <message>
        <source>역할이 없어 AI가 동작하지 않습니다</source>
        <translation>没有角色，AI 不工作</translation>
    </message>
    <message>
        <source>AI 게인 %1</source>
        <translation>AI 增益 %1</translation>
    </message>
    <message>
        <source>말소리 감지</source>
        <translation>检测到语音</translation>
    </message>
    <message>
        <source>조용함 (게인 유지)</source>
        <translation>安静（保持增益）</translation>
    </message>
    <message>
        <source>출력에 나갑니다: 말하면 BGM을 줄입니다</source>
        <translation>已送到输出：说话时降低 BGM</translation>
    </message>
    <message>
        <source>BGM을 줄이지 않습니다: %1</source>
        <translation>不降低 BGM：%1</translation>
    </message>
    <message>
        <source>AI 단계 %1</source>
        <translation>AI 环节 %1</translation>
    </message>
    <message>
        <source>말소리 아래로 줄임</source>
        <translation>已降到语音之下</translation>
    </message>
    <message>
        <source>말소리 없음</source>
        <translation>无语音</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioSettingsGroup</name>
    <message>
        <source>AI 오디오</source>
        <translation>AI 音频</translation>
    </message>
    <message>
        <source>입력마다 오디오 믹서의 AI 버튼으로 켭니다 (기본은 모두 꺼짐). AI는 이 컴퓨터 안에서만 동작하며 페이더를 움직이지 않습니다.</source>
        <translation>在音频混音器中用 AI 按钮按输入开启（默认全部关闭）。AI 仅在本机运行，不会移动推子。</translation>
    </message>
    <message>
        <source>AI 마이크의 말소리를 모두 이 크기(짧은 구간 라우드니스)로 맞춥니다. 기본 -20 LUFS.</source>
        <translation>将所有 AI 麦克风的语音调整到此响度（短时响度）。默认 -20 LUFS。</translation>
    </message>
    <message>
        <source>말소리 목표 크기:</source>
        <translation>语音目标响度：</translation>
    </message>
    <message>
        <source>말하지 않는 마이크 자동으로 줄이기</source>
        <translation>自动降低无人说话的麦克风</translation>
    </message>
    <message>
        <source>여러 AI 마이크가 열려 있을 때 말하는 마이크에 몫을 더 주고 나머지는 줄여 방 소리와 울림이 쌓이지 않게 합니다 (기본 꺼짐).</source>
        <translation>多个 AI 麦克风同时打开时，给正在说话的麦克风更多份额并降低其他麦克风，避免房间声和回声叠加（默认关闭）。</translation>
    </message>
    <message>
        <source>BGM 종류</source>
        <translation>BGM 类型</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>줄이는 방식:</source>
        <translation>降低方式：</translation>
    </message>
    <message>
        <source>음악을 말소리 아래에서 얼마나 또렷하게 둘지 정합니다. AI가 말소리와 음악의 크기를 계속 재서 맞춥니다.</source>
        <translation>决定音乐在语音下保持多清晰。AI 持续测量语音和音乐的响度并调整。</translation>
    </message>
    <message>
        <source>음악의 존재감:</source>
        <translation>音乐存在感：</translation>
    </message>
    <message>
        <source>가장 작게:</source>
        <translation>最低：</translation>
    </message>
    <message>
        <source>가장 크게:</source>
        <translation>最高：</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>평소 크기:</source>
        <translation>平时音量：</translation>
    </message>
    <message>
        <source>말할 때 크기:</source>
        <translation>说话时音量：</translation>
    </message>
    <message>
        <source>줄이는 시간:</source>
        <translation>降低时间：</translation>
    </message>
    <message>
        <source>말이 끝난 뒤 기다림:</source>
        <translation>说话结束后等待：</translation>
    </message>
    <message>
        <source>되돌리는 시간:</source>
        <translation>恢复时间：</translation>
    </message>
    <message>
        <source>말할 때: 말소리보다 %1 LU 아래 · 말 없을 때: %2 LUFS. AI가 음악과 말소리의 크기를 계속 재서 맞춥니다.</source>
        <translation>说话时：比语音低 %1 LU · 无语音时：%2 LUFS。AI 持续测量音乐和语音的响度并调整。</translation>
    </message>
    <message>
        <source>페이더 크기의 %1 % (%2) → %3 % (%4)</source>
        <translation>推子音量的 %1 % (%2) → %3 % (%4)</translation>
    </message>
    <message>
        <source>BGM 종류 추가</source>
        <translation>添加 BGM 类型</translation>
    </message>
    <message>
        <source>이름:</source>
        <translation>名称：</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioUi</name>
    <message>
        <source>마이크 %1</source>
        <translation>麦克风 %1</translation>
    </message>
    <message>
        <source>AI: 역할 없음</source>
        <translation>AI: 无角色</translation>
    </message>
    <message>
        <source>AI 사용</source>
        <translation>使用 AI</translation>
    </message>
    <message>
        <source>역할 없음</source>
        <translation>无角色</translation>
    </message>
    <message>
        <source>출력에 나갑니다</source>
        <translation>已送到输出</translation>
    </message>
    <message>
        <source>소리가 없는 입력</source>
        <translation>无声音的输入</translation>
    </message>
    <message>
        <source>음소거되어 있습니다</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>마스터·버스 어디에도 보내지 않습니다</source>
        <translation>未发送到主输出或任何总线</translation>
    </message>
    <message>
        <source>지금 출력에 들리지 않습니다 (자동 믹스 / 전환)</source>
        <translation>当前在输出中听不到（自动混音 / 转场）</translation>
    </message>
    <message>
        <source>페이더가 내려가 있습니다</source>
        <translation>推子已拉下</translation>
    </message>
    <message>
        <source>마스터가 꺼져 있거나 내려가 있습니다</source>
        <translation>主输出已关闭或拉下</translation>
    </message>
    <message>
        <source>버스가 꺼져 있거나 내려가 있습니다</source>
        <translation>总线已关闭或拉下</translation>
    </message>
    <message>
        <source>출력으로 나가는 경로가 없습니다</source>
        <translation>没有通往输出的路径</translation>
    </message>
    <message>
        <source>출력에서 너무 작습니다</source>
        <translation>在输出中太小</translation>
    </message>
    <message>
        <source>정해 둔 값으로 줄이기</source>
        <translation>按设定值降低</translation>
    </message>
    <message>
        <source>AI 자동</source>
        <translation>AI 自动</translation>
    </message>
    <message>
        <source>훨씬 조용하게</source>
        <translation>安静得多</translation>
    </message>
    <message>
        <source>조용하게</source>
        <translation>较安静</translation>
    </message>
    <message>
        <source>기본</source>
        <comment>AI music presence: the middle of five steps</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>또렷하게</source>
        <translation>较清晰</translation>
    </message>
    <message>
        <source>훨씬 또렷하게</source>
        <translation>清晰得多</translation>
    </message>
    <message>
        <source>두 방식 모두 페이더는 움직이지 않습니다. 페이더 앞의 AI 단계에서만 줄였다가 되돌립니다.</source>
        <translation>两种方式都不移动推子，只在推子前的 AI 环节降低并恢复。</translation>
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
        <translation>PTZ 跟随会移动“输入设置 &gt; PTZ”中的设备。</translation>
    </message>
    <message>
        <source>자동 (PTZ 장치가 있으면 PTZ)</source>
        <translation>自动（有 PTZ 设备时用 PTZ）</translation>
    </message>
    <message>
        <source>디지털 (잘라서 확대)</source>
        <translation>数字（裁切放大）</translation>
    </message>
    <message>
        <source>PTZ 따라가기</source>
        <translation>PTZ 跟随</translation>
    </message>
    <message>
        <source>구도</source>
        <translation>构图</translation>
    </message>
    <message>
        <source>크기 맞춤: 오른쪽의 머리 높이와 눈높이에 맞춥니다 (여러 박스 레이아웃에서 인물 크기를 같게).</source>
        <translation>尺寸匹配：按右侧的头部高度和视线高度调整（使多框布局中人物大小一致）。</translation>
    </message>
    <message>
        <source>클로즈업</source>
        <translation>特写</translation>
    </message>
    <message>
        <source>바스트</source>
        <translation>胸像</translation>
    </message>
    <message>
        <source>미디엄</source>
        <translation>中景</translation>
    </message>
    <message>
        <source>전신</source>
        <translation>全身</translation>
    </message>
    <message>
        <source>크기 맞춤 (레이아웃)</source>
        <translation>尺寸匹配（布局）</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>가장 큰 사람</source>
        <translation>最大的人</translation>
    </message>
    <message>
        <source>가운데 사람</source>
        <translation>中间的人</translation>
    </message>
    <message>
        <source>모두 함께</source>
        <translation>所有人一起</translation>
    </message>
    <message>
        <source>방송 중(PGM)일 때</source>
        <translation>播出中（PGM）时</translation>
    </message>
    <message>
        <source>출력에 나가는 동안의 규칙. 구도를 크게 바꾸는 일은 출력에 없을 때(미리보기 포함) 합니다.</source>
        <translation>输出期间的规则。大幅调整构图只在不在输出时（包括预览）进行。</translation>
    </message>
    <message>
        <source>움직이지 않음</source>
        <translation>不移动</translation>
    </message>
    <message>
        <source>데드존 밖에서만 천천히</source>
        <translation>仅在死区外缓慢移动</translation>
    </message>
    <message>
        <source>헤드룸</source>
        <translation>头部空间</translation>
    </message>
    <message>
        <source>머리 위 여백 (화면 높이의 %)</source>
        <translation>头顶留白（画面高度的 %）</translation>
    </message>
    <message>
        <source>구도 기본값</source>
        <translation>构图默认值</translation>
    </message>
    <message>
        <source>리드룸</source>
        <translation>视线空间</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽에 더 두는 여백 (화면 너비의 %)</source>
        <translation>面部朝向一侧额外留白（画面宽度的 %）</translation>
    </message>
    <message>
        <source>데드존</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>인물이 이만큼 벗어나기 전에는 움직이지 않습니다 (떨림 방지).</source>
        <translation>人物偏离超过此范围前不移动（防抖）。</translation>
    </message>
    <message>
        <source>머리 높이</source>
        <translation>头部高度</translation>
    </message>
    <message>
        <source>정수리에서 턱까지의 높이 (화면 높이의 %)</source>
        <translation>头顶到下巴的高度（画面高度的 %）</translation>
    </message>
    <message>
        <source>눈높이</source>
        <translation>视线高度</translation>
    </message>
    <message>
        <source>헤드룸으로</source>
        <translation>按头部空间</translation>
    </message>
    <message>
        <source>가로 위치</source>
        <translation>水平位置</translation>
    </message>
    <message>
        <source>시선 여백</source>
        <translation>视线留白</translation>
    </message>
    <message>
        <source>얼굴이 향한 쪽으로 남기는 여백 (화면 너비의 %). 레이아웃에서는 화면 가운데를 보는 사람만</source>
        <translation>面部朝向一侧留出的空间（画面宽度的 %）。在布局中仅用于看向画面中央的人</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>%1초 뒤 다시 시작</source>
        <translation>%1 秒后恢复</translation>
    </message>
    <message>
        <source>AI 카메라 사용</source>
        <translation>使用 AI 摄像机</translation>
    </message>
    <message>
        <source>사람을 찾아 구도를 맞춥니다. PTZ 카메라는 카메라를 움직이고, 그 밖의 입력은 화면을 잘라 확대합니다.</source>
        <translation>寻找人物并调整构图。PTZ 摄像机会移动摄像机，其他输入则裁切并放大画面。</translation>
    </message>
    <message>
        <source>자동 (화질 유지)</source>
        <translation>自动（保持画质）</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>최대 확대</source>
        <translation>最大放大</translation>
    </message>
    <message>
        <source>디지털 확대의 한계. 자동은 원본 해상도까지만 확대합니다 (4K → 1080p는 2배, HD 원본은 1.5배).</source>
        <translation>数字放大的上限。自动只放大到源分辨率（4K→1080p 为 2 倍，HD 源为 1.5 倍）。</translation>
    </message>
    <message>
        <source>반응 시간</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>새 구도로 옮겨 가는 데 걸리는 시간. 길수록 부드럽습니다.</source>
        <translation>移动到新构图所需的时间。越长越平滑。</translation>
    </message>
    <message>
        <source>일시정지한 채로 두기</source>
        <translation>保持暂停</translation>
    </message>
    <message>
        <source>수동 조작 뒤</source>
        <translation>手动操作后</translation>
    </message>
    <message>
        <source>PTZ를 직접 움직이거나 위치·자르기를 바꾸거나 PTZ 위치를 불러오면 AI가 그 입력에서 멈춥니다.</source>
        <translation>手动移动 PTZ、更改位置或裁切、调用 PTZ 位置时，AI 会在该输入上暂停。</translation>
    </message>
    <message>
        <source>이 입력 화면 기준.</source>
        <translation>以此输入的画面为准。</translation>
    </message>
    <message>
        <source>AI 다시 시작</source>
        <translation>恢复 AI</translation>
    </message>
    <message>
        <source>일시정지한 AI 카메라를 다시 시작합니다.</source>
        <translation>恢复已暂停的 AI 摄像机。</translation>
    </message>
    <message>
        <source>분석 속도 (모든 입력)</source>
        <translation>分析速率（所有输入）</translation>
    </message>
    <message>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
    <message>
        <source>GPU로 분석</source>
        <translation>用 GPU 分析</translation>
    </message>
    <message>
        <source>이 프로그램은 AI 분석을 CPU로만 합니다.</source>
        <translation>本程序仅用 CPU 进行 AI 分析。</translation>
    </message>
    <message>
        <source>AI트랙 카테고리의 카메라 입력은 이 상자를 켜지 않아도 AI 카메라가 동작합니다.</source>
        <translation>AI 跟踪类别中的摄像机输入即使不勾选此框，AI 摄像机也会运行。</translation>
    </message>
    <message>
        <source>이 입력은 AI 카메라를 쓸 수 없습니다 (카메라·영상·이미지·스트림·통화 입력에서 동작).</source>
        <translation>此输入无法使用 AI 摄像机（适用于摄像机、视频、图像、流和通话输入）。</translation>
    </message>
    <message>
        <source>상태: 꺼짐</source>
        <translation>状态：关闭</translation>
    </message>
    <message>
        <source>AI 일시정지 (수동 조작: %1)</source>
        <translation>AI 已暂停（手动操作：%1）</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다</source>
        <translation>状态：无法使用 AI 视觉</translation>
    </message>
    <message>
        <source>상태: AI 비전을 쓸 수 없습니다 (%1)</source>
        <translation>状态：无法使用 AI 视觉（%1）</translation>
    </message>
    <message>
        <source>상태: 사람을 찾는 중</source>
        <translation>状态：正在寻找人物</translation>
    </message>
    <message>
        <source>상태: 따라가는 중 (PTZ)</source>
        <translation>状态：正在跟随（PTZ）</translation>
    </message>
    <message>
        <source>상태: 구도 맞추는 중 (디지털, %1배)</source>
        <translation>状态：正在构图（数字，%1 倍）</translation>
    </message>
    <message>
        <source>상태: 방송 중이라 움직이지 않음</source>
        <translation>状态：正在播出，不移动</translation>
    </message>
    <message>
        <source>상태: AI 비전을 준비하는 중…</source>
        <translation>状态：正在准备 AI 视觉…</translation>
    </message>
    <message>
        <source> · 사람 %1명</source>
        <translation> · %1 人</translation>
    </message>
    <message>
        <source> · 방송 중</source>
        <translation> · 播出中</translation>
    </message>
    <message>
        <source> · 확대 한계</source>
        <translation> · 放大上限</translation>
    </message>
    <message>
        <source>분석: %1, 프레임당 %2 ms, 초당 %3회</source>
        <translation>分析：%1，每帧 %2 毫秒，每秒 %3 次</translation>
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
        <translation>音量警告：主输出</translation>
    </message>
    <message>
        <source>아래로 5초 이어지면 &quot;볼륨 낮음&quot;</source>
        <translation>持续低于此值 5 秒则显示“音量过低”</translation>
    </message>
    <message>
        <source>페이드 투 블랙 경고: FTB가 켜져 있으면 &quot;페이드 투 블랙&quot;</source>
        <translation>淡出至黑场警告：FTB 开启时显示“淡出至黑场”</translation>
    </message>
    <message>
        <source>녹화 안 함 경고: 녹화하고 있지 않으면 &quot;녹화 안 함&quot;</source>
        <translation>未录制警告：未在录制时显示“未录制”</translation>
    </message>
    <message>
        <source>경고는 이 프로그램의 Output 모니터와 MultiView에만 보이고 송출·녹화에는 나가지 않습니다. 여러 경고가 겹치면 하나씩 보입니다.</source>
        <translation>警告仅显示在本程序的 Output 监视器和 MultiView 上，不会进入推流或录制。多个警告重叠时逐一显示。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioBusManagerDialog</name>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>音频总线管理器</translation>
    </message>
    <message>
        <source>입력 필터</source>
        <translation>输入筛选</translation>
    </message>
    <message>
        <source>모든 입력</source>
        <translation>所有输入</translation>
    </message>
    <message>
        <source>비디오·오디오 파일</source>
        <translation>视频·音频文件</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>总线混音器</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioEngineDialog</name>
    <message>
        <source>오디오 엔진</source>
        <translation>音频引擎</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>샘플 속도</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>비트 깊이</source>
        <translation>位深度</translation>
    </message>
    <message>
        <source>믹싱 오류</source>
        <translation>混音错误</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>샘플</source>
        <translation>采样</translation>
    </message>
    <message>
        <source>버린 샘플 (읽기 / 쓰기)</source>
        <translation>丢弃的采样 (读取 / 写入)</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>32비트 부동소수 (스테레오)</source>
        <translation>32位浮点 (立体声)</translation>
    </message>
    <message>
        <source>믹서</source>
        <translation>混音器</translation>
    </message>
    <message>
        <source>출력 (장치 없음)</source>
        <translation>输出 (无设备)</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>버스 </source>
        <translation>总线 </translation>
    </message>
    <message>
        <source>출력: %1 (%2)</source>
        <translation>输出: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioInputDialog</name>
    <message>
        <source>입력 추가 - 오디오 입력</source>
        <translation>添加输入 - 音频输入</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>응용 프로그램 오디오</source>
        <translation>应用程序音频</translation>
    </message>
    <message>
        <source>시스템 오디오 (이 프로그램 소리 제외)</source>
        <translation>系统音频（不含本程序的声音）</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>여러 채널 장치(오디오 인터페이스)에서 이 입력이 받을 채널. 마이크 하나는 채널 하나(양쪽으로), 스테레오는 두 채널.</source>
        <translation>此输入从多通道设备（音频接口）接收的通道。一个麦克风用一个通道（送到左右两侧），立体声用两个通道。</translation>
    </message>
    <message>
        <source>헤드폰에서 음소거</source>
        <translation>在耳机中静音</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>애플리케이션</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>오디오 포맷</source>
        <translation>音频格式</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>(소리를 내는 응용 프로그램 없음)</source>
        <translation>（没有正在发声的应用程序）</translation>
    </message>
    <message>
        <source>%1 Hz %2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)</source>
        <translation>%1 Hz %2 通道（引擎：48000 Hz 32 位浮点立体声）</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioMixerPanel</name>
    <message>
        <source>마스터</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>总线 %1</translation>
    </message>
    <message>
        <source>버스 오디오 플러그인</source>
        <translation>总线音频插件</translation>
    </message>
    <message>
        <source>모든 버스 버튼 표시</source>
        <translation>显示所有总线按钮</translation>
    </message>
    <message>
        <source>오른쪽 클릭: 이 줄 접기/펴기</source>
        <translation>右键: 折叠/展开此行</translation>
    </message>
    <message>
        <source>볼륨 %1 dB · 끌기 또는 마우스 휠, 두 번 클릭: 0 dB</source>
        <translation>音量 %1 dB · 拖动或鼠标滚轮，双击: 0 dB</translation>
    </message>
    <message>
        <source>이 입력 소리 켜기/끄기</source>
        <translation>打开/关闭此输入的声音</translation>
    </message>
    <message>
        <source>오디오 자동 믹스: 켜면 송출될 때 소리가 켜지고, 송출에서 빠지면 꺼집니다</source>
        <translation>音频自动混音: 开启后输入上播时声音打开，离开播出时关闭</translation>
    </message>
    <message>
        <source>솔로: 이 입력만 헤드폰으로 듣기 (오른쪽 클릭: 여러 입력 함께)</source>
        <translation>独奏: 仅在耳机中听此输入 (右键: 多个输入一起)</translation>
    </message>
    <message>
        <source>밸런스 (두 번 클릭: 가운데)</source>
        <translation>平衡 (双击: 居中)</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>소리가 있는 입력이 여기에 나옵니다</source>
        <translation>有声音的输入显示在这里</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioOutputsPage</name>
    <message>
        <source>기본 재생 장치</source>
        <translation>默认播放设备</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>사용 (장치 없음)</source>
        <translation>启用 (无设备)</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (未连接)</translation>
    </message>
    <message>
        <source>마스터 출력</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>마스터와 같은 장치·채널이면 헤드폰이 우선합니다. 그때 스피커에는 헤드폰 믹스가 나가고 마스터 페이더는 그 레벨을 바꾸지 않습니다.</source>
        <translation>与主输出设备和声道相同时耳机优先。此时扬声器输出耳机混音，主推子不改变其电平。</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>버스는 장치를 고르거나 &apos;사용 (장치 없음)&apos;을 고르면 켜지고 믹서에 버스 스트립이 생깁니다. 확인을 누르면 바로 적용됩니다.</source>
        <translation>选择设备或“启用 (无设备)”即可打开总线，混音器中会出现总线条。按确定立即生效。</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>새 입력의 기본 버스</source>
        <translation>新输入的默认总线</translation>
    </message>
    <message>
        <source>오디오 믹서에 모든 버스 버튼 항상 표시</source>
        <translation>在音频混音器中始终显示所有总线按钮</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioRoleBox</name>
    <message>
        <source>이 입력이 어떤 마이크인지 정합니다 (AI가 말소리 크기를 맞춤)</source>
        <translation>设定此输入是哪个麦克风（AI 调整语音响度）</translation>
    </message>
    <message>
        <source>이 입력이 어떤 음악인지 정합니다 (말할 때 AI가 줄였다가 되돌림)</source>
        <translation>设定此输入是哪种音乐（说话时 AI 降低并恢复）</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>(설정에 없는 종류)</source>
        <translation>（设置中没有的类型）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsPage</name>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>音频自动混音</translation>
    </message>
    <message>
        <source>메인 창에 마스터 오디오 미터 표시</source>
        <translation>在主窗口中显示主音频电平表</translation>
    </message>
    <message>
        <source>입력 옆에 오디오 미터 표시</source>
        <translation>在输入旁显示音频电平表</translation>
    </message>
    <message>
        <source>선택한 카테고리에 따라 오디오 믹서 숨기기</source>
        <translation>按所选类别隐藏音频混音器</translation>
    </message>
    <message>
        <source>오디오 믹서에서 마우스 휠 사용 안 함</source>
        <translation>在音频混音器中不使用鼠标滚轮</translation>
    </message>
    <message>
        <source>페이드 투 블랙에 오디오 포함</source>
        <translation>淡出至黑场时包括音频</translation>
    </message>
    <message>
        <source>알림 소리 사용 (영상 통화 메시지 등)</source>
        <translation>使用提示音（视频通话消息等）</translation>
    </message>
    <message>
        <source>새 입력의 소리가 출력(Program)을 따라 켜지고 꺼집니다.</source>
        <translation>新输入的声音随输出（Program）开启和关闭。</translation>
    </message>
    <message>
        <source>알림 소리</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>기본 입력 오디오 지연:</source>
        <translation>默认输入音频延迟：</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>Drop: 모자라면 무음을 넣고 넘치면 버립니다. Resample: 소리를 최대 0.5 % 늘이거나 줄여 끊김 없이 맞춥니다(아주 작은 음높이 변화).</source>
        <translation>Drop：不足时插入静音，溢出时丢弃。Resample：将声音最多拉伸或压缩 0.5 %，无缝跟随（音高变化极小）。</translation>
    </message>
    <message>
        <source>오디오 갭 처리:</source>
        <translation>音频间隙处理：</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>电平表推子前</translation>
    </message>
    <message>
        <source>기본 입력 솔로 모드:</source>
        <translation>默认输入独奏模式：</translation>
    </message>
    <message>
        <source>음성 단축키</source>
        <translation>语音快捷键</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>음성 단축키:</source>
        <translation>语音快捷键：</translation>
    </message>
    <message>
        <source>테스트</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>오디오 소스:</source>
        <translation>音频源：</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>신뢰도:</source>
        <translation>置信度：</translation>
    </message>
    <message>
        <source>마스터 샘플 속도:</source>
        <translation>主采样率：</translation>
    </message>
    <message>
        <source>16비트 PCM</source>
        <translation>16 位 PCM</translation>
    </message>
    <message>
        <source>32비트 부동소수</source>
        <translation>32 位浮点</translation>
    </message>
    <message>
        <source>마스터 비트 깊이:</source>
        <translation>主位深度：</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>녹화 오디오:</source>
        <translation>录制音频：</translation>
    </message>
    <message>
        <source>형식:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>48000 Hz 16비트 2채널</source>
        <translation>48000 Hz 16 位 2 声道</translation>
    </message>
    <message>
        <source>새 입력은 기본 지연·솔로 모드를 받습니다. 녹화·송출 오디오 소스 선택과 버스 조합은 출력 기능과 함께 정해집니다.</source>
        <translation>新输入采用默认延迟和独奏模式。录制和推流的音频源以及总线组合随输出功能设定。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsWindow</name>
    <message>
        <source>일반</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>플러그인</source>
        <translation>插件</translation>
    </message>
    <message>
        <source>압축기</source>
        <translation>压缩器</translation>
    </message>
    <message>
        <source>노이즈 게이트</source>
        <translation>噪声门</translation>
    </message>
    <message>
        <source>채널 믹서</source>
        <translation>声道混音器</translation>
    </message>
    <message>
        <source>채널 매트릭스</source>
        <translation>声道矩阵</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>总线混音器</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>48000 Hz 32비트 부동소수 2채널</source>
        <translation>48000 Hz 32位浮点 2声道</translation>
    </message>
    <message>
        <source>모든 채널</source>
        <translation>所有声道</translation>
    </message>
    <message>
        <source>개별 모노</source>
        <translation>独立单声道</translation>
    </message>
    <message>
        <source>개별 모노: 왼쪽·오른쪽에 따로 꽂은 마이크를 각자의 볼륨으로 양쪽에 보냅니다.</source>
        <translation>独立单声道: 分别插在左右的麦克风以各自的音量送到两侧。</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>자동 게인 조절</source>
        <translation>自动增益控制</translation>
    </message>
    <message>
        <source>마스터 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>将主输出电平缓慢调整到约 -20 dBFS(RMS) (-12 ~ +24 dB)。</translation>
    </message>
    <message>
        <source>입력 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>将输入电平缓慢调整到约 -20 dBFS(RMS) (-12 ~ +24 dB)。</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>채널 %1 볼륨</source>
        <translation>声道 %1 音量</translation>
    </message>
    <message>
        <source>채널 %1 게인</source>
        <translation>声道 %1 增益</translation>
    </message>
    <message>
        <source>헤드폰에 마스터 페이더 적용</source>
        <translation>对耳机应用主推子</translation>
    </message>
    <message>
        <source>켜면 마스터 페이더와 마스터 음소거가 헤드폰 레벨에도 적용됩니다.</source>
        <translation>开启后，主推子和主静音也作用于耳机电平。</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>耳机</translation>
    </message>
    <message>
        <source>이 입력의 헤드폰 볼륨</source>
        <translation>此输入的耳机音量</translation>
    </message>
    <message>
        <source>믹서에 표시</source>
        <translation>在混音器中显示</translation>
    </message>
    <message>
        <source>솔로 PFL</source>
        <translation>独奏 PFL</translation>
    </message>
    <message>
        <source>솔로할 때 페이더 앞(PFL) 소리를 헤드폰으로 듣습니다. 끄면 페이더 뒤(AFL).</source>
        <translation>独奏时在耳机中听推子前(PFL)的声音。关闭则为推子后(AFL)。</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>推子前电平表</translation>
    </message>
    <message>
        <source>믹서·API·포스트 미터가 페이더 앞의 레벨을 보입니다.</source>
        <translation>混音器、API 和推子后电平表显示推子前的电平。</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>오디오 설정: 마스터</source>
        <translation>音频设置: 主输出</translation>
    </message>
    <message>
        <source>오디오 설정: %1 %2</source>
        <translation>音频设置: %1 %2</translation>
    </message>
    <message>
        <source>EQ 사용</source>
        <translation>使用 EQ</translation>
    </message>
    <message>
        <source>Hz (그래픽 EQ, 대역마다 ±12 dB)</source>
        <translation>Hz (图形 EQ，每个频段 ±12 dB)</translation>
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
        <translation>阈值</translation>
    </message>
    <message>
        <source>임계값을 넘는 레벨을 비율만큼 줄입니다. 비율 1:1이면 동작하지 않습니다. 게인(일반 탭)은 압축기 뒤에 더해집니다.</source>
        <translation>按比率降低超过阈值的电平。比率 1:1 时不起作用。增益(常规选项卡)在压缩器之后叠加。</translation>
    </message>
    <message>
        <source>레벨이 임계값 아래로 내려가면 소리를 빠르게 줄입니다.</source>
        <translation>电平低于阈值时迅速降低声音。</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>声道 %1</translation>
    </message>
    <message>
        <source>소스 채널마다 볼륨을 정합니다 (채널 레벨은 왼쪽 프리 미터). 이 프로그램은 모든 입력 소리를 스테레오로 받으므로 채널은 2개입니다.</source>
        <translation>为每个源声道设置音量 (声道电平见左侧推子前电平表)。本程序以立体声接收所有输入声音，因此有 2 个声道。</translation>
    </message>
    <message>
        <source>버스마다 이 입력이 보내는 양과 버스 지정(버튼)을 정합니다. 스피커(음소거)는 모든 버스에 적용됩니다.</source>
        <translation>为每条总线设置此输入的发送量和总线分配(按钮)。扬声器(静音)作用于所有总线。</translation>
    </message>
    <message>
        <source>오디오 플러그인</source>
        <translation>音频插件</translation>
    </message>
    <message>
        <source>편집기 표시</source>
        <translation>显示编辑器</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>마스터 L</source>
        <translation>主输出 L</translation>
    </message>
    <message>
        <source>마스터 R</source>
        <translation>主输出 R</translation>
    </message>
    <message>
        <source>헤드폰 L</source>
        <translation>耳机 L</translation>
    </message>
    <message>
        <source>헤드폰 R</source>
        <translation>耳机 R</translation>
    </message>
</context>
<context>
    <name>kelm::ui::BrowserControlWindow</name>
    <message>
        <source>켜짐</source>
        <translation>开</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关</translation>
    </message>
    <message>
        <source>웹 브라우저 조작 - %1</source>
        <translation>网页浏览器控制 - %1</translation>
    </message>
    <message>
        <source>페이지를 기다리는 중...</source>
        <translation>正在等待页面...</translation>
    </message>
    <message>
        <source>이 입력의 페이지가 아직 없습니다</source>
        <translation>此输入还没有页面</translation>
    </message>
    <message>
        <source>마우스: %1   키보드: %2   (입력 우클릭 메뉴에서 바꿈)</source>
        <translation>鼠标：%1   键盘：%2   （在输入的右键菜单中更改）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CameraInputDialog</name>
    <message>
        <source>입력 추가 - 카메라</source>
        <translation>添加输入 - 摄像机</translation>
    </message>
    <message>
        <source>(카메라 없음)</source>
        <translation>（无摄像机）</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>해상도 / 프레임 속도</source>
        <translation>分辨率 / 帧率</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 카메라·캡처 장치를 찾지 못했습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>在此电脑上找不到摄像机或采集设备。请连接设备后重新打开。</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>kelm::ui::Categories</name>
    <message>
        <source>전체</source>
        <comment>category chip: every input</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>카메라</source>
        <comment>category chip default name</comment>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>영상</source>
        <comment>category chip default name: video clips</comment>
        <translation>视频</translation>
    </message>
    <message>
        <source>그래픽</source>
        <comment>category chip default name: stills / logos / graphics</comment>
        <translation>图形</translation>
    </message>
    <message>
        <source>자막</source>
        <comment>category chip default name: titles / lower thirds</comment>
        <translation>字幕</translation>
    </message>
    <message>
        <source>오디오</source>
        <comment>category chip default name</comment>
        <translation>音频</translation>
    </message>
    <message>
        <source>원격</source>
        <comment>category chip default name: remote sources (calls, NDI, SRT)</comment>
        <translation>远程</translation>
    </message>
    <message>
        <source>AI트랙</source>
        <comment>fixed category chip for inputs made by the AI features</comment>
        <translation>AI 轨道</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CategoryBar</name>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>%1 — 오른쪽 클릭: 이름 바꾸기</source>
        <translation>%1 — 右键：重命名</translation>
    </message>
    <message>
        <source>%1 (고정 카테고리)</source>
        <translation>%1（固定分类）</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>搜索输入</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>기본 이름으로 (%1)</source>
        <translation>恢复默认名称（%1）</translation>
    </message>
    <message>
        <source>모든 카테고리 이름을 기본값으로</source>
        <translation>将所有分类名称恢复默认</translation>
    </message>
    <message>
        <source>고정 카테고리라 이름을 바꿀 수 없습니다</source>
        <translation>这是固定分类，无法重命名</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourAdjustTab</name>
    <message>
        <source>빨강</source>
        <translation>红</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>블랙 스트레치</source>
        <translation>黑电平拉伸</translation>
    </message>
    <message>
        <source>화이트 스트레치</source>
        <translation>白电平拉伸</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>자동 화이트 밸런스</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>지금 그림의 R·G·B 평균이 같아지도록 빨강·초록·파랑을 맞춥니다</source>
        <translation>调整红、绿、蓝，使当前画面的R、G、B平均值相同</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>지금 그림의 가장 어두운·밝은 부분에 블랙·화이트 스트레치를 맞춥니다</source>
        <translation>按当前画面最暗和最亮部分设置黑、白电平拉伸</translation>
    </message>
    <message>
        <source>전체 범위 (스트레치 없음)</source>
        <translation>全范围（不拉伸）</translation>
    </message>
    <message>
        <source>비디오 범위(16~235)를 전체 범위로 늘립니다</source>
        <translation>将视频范围(16~235)拉伸到全范围</translation>
    </message>
    <message>
        <source>프리멀티플라이드 알파</source>
        <translation>预乘Alpha</translation>
    </message>
    <message>
        <source>알파가 미리 곱해진 소스(알파 채널이 있는 MOV 등)일 때 켭니다</source>
        <translation>源为预乘Alpha（如带Alpha通道的MOV）时开启</translation>
    </message>
    <message>
        <source>Rec.601 → 709 변환</source>
        <translation>Rec.601 → 709 转换</translation>
    </message>
    <message>
        <source>BT.601로 디코딩된 소스를 BT.709 색으로 바꿉니다</source>
        <translation>将按BT.601解码的源转换为BT.709色彩</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourCorrectionTab</name>
    <message>
        <source>색 보정 프리셋 (*.json)</source>
        <translation>色彩校正预设 (*.json)</translation>
    </message>
    <message>
        <source>색 보정 전체 켜기/끄기</source>
        <translation>开启/关闭全部色彩校正</translation>
    </message>
    <message>
        <source>표시: 컬러 휠</source>
        <translation>显示：色轮</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>저장...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>리프트</source>
        <translation>提升</translation>
    </message>
    <message>
        <source>감마</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>%1 초기화</source>
        <translation>重置%1</translation>
    </message>
    <message>
        <source>모든 색을 함께 (밝기)</source>
        <translation>所有颜色一起（亮度）</translation>
    </message>
    <message>
        <source>색조</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>기본 자동 보정</source>
        <translation>基本自动校正</translation>
    </message>
    <message>
        <source>리프트와 게인을 지금 그림에 맞춥니다 (감마는 그대로)</source>
        <translation>按当前画面设置提升和增益（伽马不变）</translation>
    </message>
    <message>
        <source>표시: 컬러 막대</source>
        <translation>显示：色条</translation>
    </message>
    <message>
        <source>색 보정 프리셋 저장</source>
        <translation>保存色彩校正预设</translation>
    </message>
    <message>
        <source>색 보정 프리셋 열기</source>
        <translation>打开色彩校正预设</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourKeyTab</name>
    <message>
        <source>컬러 키</source>
        <translation>色键</translation>
    </message>
    <message>
        <source>투명하게 만들 색</source>
        <translation>要变透明的颜色</translation>
    </message>
    <message>
        <source>자동 컬러 키: 그림에서 색 고르기</source>
        <translation>自动色键：从画面取色</translation>
    </message>
    <message>
        <source>색 직접 고르기</source>
        <translation>直接选择颜色</translation>
    </message>
    <message>
        <source>크로마 키 필터</source>
        <translation>色度键过滤</translation>
    </message>
    <message>
        <source>초록·파랑 번짐을 지우고, 슬라이더를 올리면 그 색 부분이 더 투명해집니다</source>
        <translation>去除绿、蓝溢色；滑块越高，该颜色部分越透明</translation>
    </message>
    <message>
        <source>크로마 키</source>
        <translation>色度键</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>红</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>허용 범위: 맨 왼쪽 = 정확히 같은 색만</source>
        <translation>容差：最左 = 仅完全相同的颜色</translation>
    </message>
    <message>
        <source>앤티 앨리어싱</source>
        <translation>抗锯齿</translation>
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
        <translation>自动色度键预设</translation>
    </message>
    <message>
        <source>그림 가장자리의 배경색으로 크로마 키를 맞춥니다 (프리셋 %1)</source>
        <translation>用画面边缘的背景色设置色度键（预设%1）</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>밝기로 배경을 뺍니다 (예: 검은 바탕의 흰 글자)</source>
        <translation>按亮度去除背景（例如黑底白字）</translation>
    </message>
    <message>
        <source>이 입력의 투명도로 쓸 흑백 키 입력 (검정 = 투명, 흰색 = 불투명)</source>
        <translation>用作本输入透明度的黑白键输入（黑 = 透明，白 = 不透明）</translation>
    </message>
    <message>
        <source>루마 키</source>
        <translation>亮度键</translation>
    </message>
    <message>
        <source>키/필 입력</source>
        <translation>键/填充输入</translation>
    </message>
    <message>
        <source>키 색</source>
        <translation>键色</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ControlSettingsPages</name>
    <message>
        <source>웹 탈리 조명</source>
        <translation>网页提示灯</translation>
    </message>
    <message>
        <source>Wi-Fi로 연결한 휴대 전화·태블릿의 브라우저에서 아래 주소를 열면 즉석 탈리 조명이 됩니다.</source>
        <translation>在通过 Wi-Fi 连接的手机或平板电脑的浏览器中打开下面的地址，即可用作提示灯。</translation>
    </message>
    <message>
        <source>이 USB 탈리 조명은 아직 지원하지 않습니다 (장치 통신 규격 자료 없음).</source>
        <translation>暂不支持此 USB 提示灯（没有设备通信协议资料）。</translation>
    </message>
    <message>
        <source>Radio-Far 탈리 조명</source>
        <translation>Radio-Far 提示灯</translation>
    </message>
    <message>
        <source>사용 (저장만 됨: 장치 통신 규격 자료 없음)</source>
        <translation>启用（仅保存：没有设备通信协议资料）</translation>
    </message>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino 提示灯</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>提示灯编号</translation>
    </message>
    <message>
        <source>미리보기 핀</source>
        <translation>预览引脚</translation>
    </message>
    <message>
        <source>활성 핀</source>
        <translation>活动引脚</translation>
    </message>
    <message>
        <source>미리보기·활성 핀 바꾸기</source>
        <translation>交换预览和活动引脚</translation>
    </message>
    <message>
        <source>기본값으로 재설정</source>
        <translation>重置为默认值</translation>
    </message>
    <message>
        <source>레거시 모드로 재설정</source>
        <translation>重置为旧版模式</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>（缺失的输入）</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>장치의 컨트롤을 누르면 그 컨트롤을 쓰는 액티베이터 줄을 고릅니다</source>
        <translation>按下设备上的控件即可选中使用该控件的激活器行</translation>
    </message>
    <message>
        <source>이벤트</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>메시지</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>장치 사용</source>
        <translation>使用设备</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>액티베이터 내보내기</source>
        <translation>导出激活器</translation>
    </message>
    <message>
        <source>액티베이터 가져오기</source>
        <translation>导入激活器</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>请按下...</translation>
    </message>
    <message>
        <source>액티베이터 장치</source>
        <translation>激活器设备</translation>
    </message>
    <message>
        <source>MIDI 장치</source>
        <translation>MIDI 设备</translation>
    </message>
    <message>
        <source>게임 컨트롤러(XInput) 단축키 사용</source>
        <translation>使用游戏控制器（XInput）快捷键</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>激活器</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CopyFromDialog</name>
    <message>
        <source>다른 입력에서 입력 설정 복사</source>
        <translation>从其他输入复制输入设置</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>색 조정, 키, 색 보정</source>
        <translation>颜色调整、抠像、颜色校正</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>来源</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DecodersSettingsPage</name>
    <message>
        <source>%1은 DirectShow 디코더를 쓰지 않습니다 (Windows·macOS 모두 FFmpeg). 값은 저장만 합니다.</source>
        <translation>%1 不使用 DirectShow 解码器 (Windows 和 macOS 均使用 FFmpeg)。该值仅保存。</translation>
    </message>
    <message>
        <source>&lt;b&gt;선호하는 디인터레이싱:&lt;/b&gt;</source>
        <translation>&lt;b&gt;首选去隔行:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>카메라:</source>
        <translation>摄像机:</translation>
    </message>
    <message>
        <source>비디오 재생:</source>
        <translation>视频播放:</translation>
    </message>
    <message>
        <source>&lt;b&gt;FFMPEG:&lt;/b&gt;</source>
        <translation>&lt;b&gt;FFMPEG:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FFMPEG 디코더로 재생할 파일 형식 (예: *.mov, *.qt, *.mxf)</source>
        <translation>使用 FFMPEG 解码器播放的文件类型 (例如 *.mov, *.qt, *.mxf)</translation>
    </message>
    <message>
        <source>%1은 모든 비디오·오디오 파일을 FFmpeg로 디코드합니다. 목록은 저장만 합니다.</source>
        <translation>%1 使用 FFmpeg 解码所有视频和音频文件。该列表仅保存。</translation>
    </message>
    <message>
        <source>&lt;b&gt;DirectShow:&lt;/b&gt;</source>
        <translation>&lt;b&gt;DirectShow:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>MPEG 2 비디오:</source>
        <translation>MPEG 2 视频:</translation>
    </message>
    <message>
        <source>%1 디인터레이싱 사용</source>
        <translation>使用 %1 去隔行</translation>
    </message>
    <message>
        <source>MPEG 오디오:</source>
        <translation>MPEG 音频:</translation>
    </message>
    <message>
        <source>x264 비디오:</source>
        <translation>x264 视频:</translation>
    </message>
    <message>
        <source>차단 필터 목록</source>
        <translation>屏蔽的滤镜列表</translation>
    </message>
    <message>
        <source>필터:</source>
        <translation>滤镜:</translation>
    </message>
    <message>
        <source>등록</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Blend = 두 필드 섞기(빠른 움직임에 잔상), Discard = 첫 필드만(잔상 없음, 세로 해상도 절반). 프로그레시브 마스터 형식에서만 적용 (이 값은 저장만 합니다)</source>
        <translation>Blend = 混合两场(快速运动有拖影)，Discard = 仅第一场(无拖影，垂直分辨率减半)。仅在逐行主格式下适用(此值仅保存)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DiagnosticsDialog</name>
    <message>
        <source>진단</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>그래픽·오디오 경로에 끼어들어 렌더 시간 급증·깜빡임·프레임 드롭을 일으키는 것으로 알려진 프로그램을 찾습니다. 아무것도 바꾸지 않고 보고만 합니다.
그래픽 어댑터: %1</source>
        <translation>查找已知会介入图形或音频路径、导致渲染时间骤增、闪烁或丢帧的程序。只报告，不做任何更改。
图形适配器：%1</translation>
    </message>
    <message>
        <source>(알 수 없음)</source>
        <translation>(未知)</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>프로세스</source>
        <translation>进程</translation>
    </message>
    <message>
        <source>조치</source>
        <translation>处理办法</translation>
    </message>
    <message>
        <source>검사</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>배터리 전원</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>전원 어댑터를 연결하세요 (배터리로는 GPU·CPU 성능이 제한됨)</source>
        <translation>请连接电源适配器 (使用电池时 GPU 和 CPU 性能受限)</translation>
    </message>
    <message>
        <source>문제가 될 프로그램을 찾지 못했습니다.</source>
        <translation>未发现可能造成问题的程序。</translation>
    </message>
    <message>
        <source>%1개 항목을 찾았습니다.</source>
        <translation>找到 %1 个项目。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DisplayCaptureForm</name>
    <message>
        <source>창 캡처 방법</source>
        <translation>窗口捕获方式</translation>
    </message>
    <message>
        <source>VASK는 운영체제 캡처(X11 화면 잡기)를 씁니다. 다른 방법은 저장만 합니다.</source>
        <translation>VASK 使用操作系统捕获（X11 屏幕抓取）。其他方式仅保存设置。</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>다른 PC의 화면은 그 PC에 &apos;%1 da zar&apos;를 설치하면 &apos;NDI / OMT&apos;에 저절로 나타납니다. 설치 없이 브라우저 링크로 받으려면 &apos;%2&apos;를 쓰세요.</source>
        <translation>在其他电脑上安装“%1 da zar”后，该电脑的画面会自动出现在“NDI / OMT”中。如需免安装、通过浏览器链接接收，请使用“%2”。</translation>
    </message>
    <message>
        <source>창 제목</source>
        <translation>窗口标题</translation>
    </message>
    <message>
        <source>디스플레이 %1
%2x%3</source>
        <translation>显示器 %1
%2x%3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::EffectsTab</name>
    <message>
        <source>가우시안 블러</source>
        <translation>高斯模糊</translation>
    </message>
    <message>
        <source>알파 마스크</source>
        <translation>Alpha遮罩</translation>
    </message>
    <message>
        <source>위에서 아래 순서로 처리합니다. 눈(체크) = 켜기/끄기, 두 번 누르면 이름 바꾸기</source>
        <translation>从上到下依次处理。眼睛（勾选）= 开/关，双击重命名</translation>
    </message>
    <message>
        <source>효과 추가</source>
        <translation>添加效果</translation>
    </message>
    <message>
        <source>고른 효과 지우기</source>
        <translation>删除所选效果</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>적용 영역</source>
        <translation>应用区域</translation>
    </message>
    <message>
        <source>강도</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>블러는 다른 설정을 바꿀 때 잠깐 풀릴 수 있으니 얼굴 등 민감한 부분을 가리는 데 믿지 마세요.</source>
        <translation>更改其他设置时模糊可能短暂失效，请勿依赖它遮挡人脸等敏感部分。</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>LUT (*.cube *.png)</source>
        <translation>LUT (*.cube *.png)</translation>
    </message>
    <message>
        <source>PNG 마스크 (*.png)</source>
        <translation>PNG遮罩 (*.png)</translation>
    </message>
    <message>
        <source>파일 고르기</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>效果名称</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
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
        <translation>虚拟输出设备 / 推流</translation>
    </message>
    <message>
        <source>외부 렌더러</source>
        <translation>外部渲染器</translation>
    </message>
    <message>
        <source>이 프로그램에서는 외부 렌더러(SDI/HDMI 카드)를 쓸 수 없습니다</source>
        <translation>本程序无法使用外部渲染器 (SDI/HDMI 卡)</translation>
    </message>
    <message>
        <source>스트리밍 설정 사용</source>
        <translation>使用推流设置</translation>
    </message>
    <message>
        <source>디스플레이 설정 사용</source>
        <translation>使用显示设置</translation>
    </message>
    <message>
        <source>프레임 속도 :</source>
        <translation>帧率：</translation>
    </message>
    <message>
        <source>출력 크기 :</source>
        <translation>输出尺寸：</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>장치 :</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>포트 :</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>오디오 장치 :</source>
        <translation>音频设备：</translation>
    </message>
    <message>
        <source>오디오 채널 :</source>
        <translation>音频通道：</translation>
    </message>
    <message>
        <source>알파 채널 :</source>
        <translation>Alpha 通道：</translation>
    </message>
    <message>
        <source>오디오 지연 :</source>
        <translation>音频延迟：</translation>
    </message>
    <message>
        <source>가상 출력 장치: 외부 %1 화면과 오디오 채널의 소리를 공유 메모리 &quot;%2&quot;로 내보냅니다(드라이버 설치 없음). 외부 렌더러(SDI/HDMI 카드)는 이 프로그램에서 지원하지 않으므로 장치 목록이 비어 있습니다.</source>
        <translation>虚拟输出设备：将外部 %1 的画面和音频通道的声音输出到共享内存 &quot;%2&quot;（无需安装驱动）。本程序不支持外部渲染器（SDI/HDMI 卡），因此设备列表为空。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FileAssociationBox</name>
    <message>
        <source>이 PC에서 .vask 파일을 VASK로 열기</source>
        <translation>在此电脑上用 VASK 打开 .vask 文件</translation>
    </message>
    <message>
        <source>이 사용자에게만 등록합니다. 설치하지 않은 이 복사본이 .vask 파일을 엽니다.</source>
        <translation>仅为当前用户注册。由这个未安装的副本打开 .vask 文件。</translation>
    </message>
    <message>
        <source>연결 해제</source>
        <translation>解除关联</translation>
    </message>
    <message>
        <source>이 PC에서 .vask 파일은 이 VASK(%1)로 열립니다.</source>
        <translation>在此电脑上，.vask 文件由此 VASK (%1) 打开。</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본이라 .vask 파일이 아직 VASK와 연결되어 있지 않습니다. 설치한 VASK는 설치 프로그램이 연결합니다.</source>
        <translation>这是未安装的副本，.vask 文件尚未与 VASK 关联。已安装的 VASK 由安装程序进行关联。</translation>
    </message>
    <message>
        <source>설치하지 않은 복사본입니다. 지금 .vask 파일은 다른 곳의 프로그램으로 열립니다: %1</source>
        <translation>这是未安装的副本。目前 .vask 文件由其他位置的程序打开：%1</translation>
    </message>
    <message>
        <source>파일 관리자에서 .vask 파일을 다른 앱으로 항상 열도록 골라 두었습니다. 파일을 오른쪽 클릭 &gt; 다른 프로그램으로 열기에서 VASK를 고르세요.</source>
        <translation>文件管理器已设置为始终用其他应用打开 .vask 文件。请右键单击文件 &gt; 打开方式，然后选择 VASK。</translation>
    </message>
    <message>
        <source>VASK 프리셋</source>
        <translation>VASK 预设</translation>
    </message>
    <message>
        <source>파일 연결</source>
        <translation>文件关联</translation>
    </message>
    <message>
        <source>.vask 파일을 연결하지 못했습니다: %1</source>
        <translation>无法关联 .vask 文件：%1</translation>
    </message>
    <message>
        <source>.vask 파일 연결을 해제하지 못했습니다: %1</source>
        <translation>无法解除 .vask 文件关联：%1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FooterBar</name>
    <message>
        <source>입력 추가</source>
        <translation>添加输入</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>外部输出</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>推流</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>多路录制</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>통계</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>잠금: 닫기·녹화 같은 버튼 잠금/해제</source>
        <translation>锁定：锁定/解锁关闭、录制等按钮</translation>
    </message>
    <message>
        <source>녹화 중 %1 · %2 fps · 드롭 프레임 %3</source>
        <translation>录制中 %1 · %2 fps · 丢帧 %3</translation>
    </message>
    <message>
        <source>입력 추가 (▴ 입력 종류)</source>
        <translation>添加输入 (▴ 输入类型)</translation>
    </message>
    <message>
        <source>녹화 시작/중지</source>
        <translation>开始/停止录制</translation>
    </message>
    <message>
        <source>녹화 설정, 녹화 정보</source>
        <translation>录制设置、录制信息</translation>
    </message>
    <message>
        <source>외부 출력 시작/중지</source>
        <translation>开始/停止外部输出</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>外部输出设置</translation>
    </message>
    <message>
        <source>송출 시작/중지</source>
        <translation>开始/停止推流</translation>
    </message>
    <message>
        <source>송출 설정, 모든 송출 시작/정지</source>
        <translation>推流设置、开始/停止全部推流</translation>
    </message>
    <message>
        <source>LIVE %1곳</source>
        <translation>直播 %1 路</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>멀티코더 시작/중지</source>
        <translation>开始/停止多路录制</translation>
    </message>
    <message>
        <source>멀티코더 설정</source>
        <translation>多路录制设置</translation>
    </message>
    <message>
        <source>재생목록</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>재생목록 시작/중지</source>
        <translation>开始/停止播放列表</translation>
    </message>
    <message>
        <source>재생목록 설정</source>
        <translation>播放列表设置</translation>
    </message>
    <message>
        <source>오버레이 채널 설정</source>
        <translation>叠加通道设置</translation>
    </message>
    <message>
        <source>도구 메뉴</source>
        <translation>工具菜单</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>스냅샷: 송출 화면을 이미지로 저장</source>
        <translation>快照：将节目画面保存为图片</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>输出</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FullscreenOutput</name>
    <message>
        <source>%1 전체 화면</source>
        <translation>%1 全屏</translation>
    </message>
    <message>
        <source>전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다.</source>
        <translation>全屏输出正覆盖此显示器。按 Esc 键或双击即可关闭。</translation>
    </message>
    <message>
        <source> (주 모니터)</source>
        <translation> (主显示器)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FunctionPickerDialog</name>
    <message>
        <source>기능 선택</source>
        <translation>选择功能</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>모두</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>%1 (미구현)</source>
        <translation>%1 (未实现)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicPicker</name>
    <message>
        <source>테마 색</source>
        <translation>主题颜色</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>主颜色...</translation>
    </message>
    <message>
        <source>바탕의 색: 그래픽의 어두운 면과 중간 톤이 이 색에서 나옵니다.</source>
        <translation>底色：图形的暗部和中间调都来自这种颜色。</translation>
    </message>
    <message>
        <source>보조 색...</source>
        <translation>辅助颜色...</translation>
    </message>
    <message>
        <source>강조색: 빛, 선, 두 번째 팀·출연자 쪽에 쓰입니다.</source>
        <translation>强调色：用于光、线条以及第二支队伍或嘉宾一侧。</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>그래픽 %1개 모두</source>
        <translation>全部 %1 个图形</translation>
    </message>
    <message>
        <source>%1: 그래픽 %2개</source>
        <translation>%1：%2 个图形</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>辅助颜色</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>主颜色</translation>
    </message>
</context>
<context>
    <name>kelm::ui::GraphicTab</name>
    <message>
        <source>보조 색...</source>
        <translation>辅助颜色...</translation>
    </message>
    <message>
        <source>주 색...</source>
        <translation>主颜色...</translation>
    </message>
    <message>
        <source>보조 색</source>
        <translation>辅助颜色</translation>
    </message>
    <message>
        <source>주 색</source>
        <translation>主颜色</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>主题颜色</translation>
    </message>
    <message>
        <source>그래픽 고르기...</source>
        <translation>选择图形...</translation>
    </message>
    <message>
        <source>입력 추가 창의 색 &gt; 그래픽: 미리보기와 테마 색을 보고 고릅니다.</source>
        <translation>添加输入窗口中的 颜色 &gt; 图形：查看预览和主题颜色后选择。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ImageSequenceForm</name>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>图像 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>시퀀스의 첫 이미지 (예: image0001.png)</source>
        <translation>序列的第一张图像（例如：image0001.png）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputPreviewWindow</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>单击即可关闭</translation>
    </message>
    <message>
        <source>입력 미리보기: %1 %2</source>
        <translation>输入预览：%1 %2</translation>
    </message>
    <message>
        <source>입력 미리보기</source>
        <translation>输入预览</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSelectDialog</name>
    <message>
        <source>입력 선택</source>
        <translation>选择输入</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>비디오 알파 채널 포함</source>
        <translation>视频包含 Alpha 通道</translation>
    </message>
    <message>
        <source>인터레이스 비디오</source>
        <translation>隔行扫描视频</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>从列表中删除所选项目。如果未选择任何项目，则清空整个列表。</translation>
    </message>
    <message>
        <source>%1 파일 열기</source>
        <translation>打开 %1 文件</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>彩条</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>VASK가 그리는 방송용 배경: 아래에서 그림과 테마 색을 고릅니다.</source>
        <translation>由 VASK 绘制的播出用背景：在下方选择图案和主题色。</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>색</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>목록</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>이미지 시퀀스 / 스팅어</source>
        <translation>图像序列 / 过场动画</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>网页浏览器</translation>
    </message>
    <message>
        <source>스트림 / SRT</source>
        <translation>流 / SRT</translation>
    </message>
    <message>
        <source>파워포인트</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>%1 영상 통화</source>
        <translation>%1 视频通话</translation>
    </message>
    <message>
        <source>%1 모바일 카메라</source>
        <translation>%1 移动摄像头</translation>
    </message>
    <message>
        <source>오디오 파일</source>
        <translation>音频文件</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>音频设备</translation>
    </message>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>비디오 지연</source>
        <translation>视频延迟</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>댓글</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>뉴스 바</source>
        <translation>新闻条</translation>
    </message>
    <message>
        <source>가상 세트</source>
        <translation>虚拟演播室</translation>
    </message>
    <message>
        <source>디스플레이 캡처</source>
        <translation>显示器捕获</translation>
    </message>
    <message>
        <source>YouTube 목록</source>
        <translation>YouTube 列表</translation>
    </message>
    <message>
        <source>%1 PC 캡처</source>
        <translation>%1 电脑捕获</translation>
    </message>
    <message>
        <source>%1 모바일 캡처</source>
        <translation>%1 手机捕获</translation>
    </message>
    <message>
        <source>단일 비디오</source>
        <translation>单个视频</translation>
    </message>
    <message>
        <source>단일 이미지</source>
        <translation>单张图像</translation>
    </message>
    <message>
        <source>폴더 (사진)</source>
        <translation>文件夹（照片）</translation>
    </message>
    <message>
        <source>시퀀스 / 스팅어</source>
        <translation>序列 / 过场动画</translation>
    </message>
    <message>
        <source>단일 동영상</source>
        <translation>单个视频</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>视频 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;所有文件 (*)</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>图像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>音频 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;所有文件 (*)</translation>
    </message>
    <message>
        <source>열 비디오 파일을 고르세요.</source>
        <translation>请选择要打开的视频文件。</translation>
    </message>
    <message>
        <source>JPEG·PNG·BMP 같은 이미지 한 장을 입력으로 씁니다.</source>
        <translation>使用一张 JPEG、PNG 或 BMP 等图像作为输入。</translation>
    </message>
    <message>
        <source>MP3·WAV 같은 오디오 파일을 고르세요.</source>
        <translation>请选择 MP3 或 WAV 等音频文件。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSettingsDialog</name>
    <message>
        <source>카테고리 없음</source>
        <translation>无分类</translation>
    </message>
    <message>
        <source>디인터레이스 혼합</source>
        <translation>去隔行（混合）</translation>
    </message>
    <message>
        <source>선명하게</source>
        <translation>锐化</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>레이어 하나로 합치기</source>
        <translation>合并为单个图层</translation>
    </message>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>音频自动混音</translation>
    </message>
    <message>
        <source>전환할 때 자동 재생</source>
        <translation>转场时自动播放</translation>
    </message>
    <message>
        <source>전환할 때 처음부터 재생</source>
        <translation>转场时从头播放</translation>
    </message>
    <message>
        <source>전환 뒤 자동 일시정지</source>
        <translation>转场后自动暂停</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>창을 닫을 때 적용됩니다</source>
        <translation>关闭窗口时生效</translation>
    </message>
    <message>
        <source>마우스 클릭 동작</source>
        <translation>鼠标单击动作</translation>
    </message>
    <message>
        <source>GO 동작</source>
        <translation>GO 动作</translation>
    </message>
    <message>
        <source>화면 비율</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Normal = 4:3, Widescreen·Anamorphic = 16:9로 보여 줍니다. Source = 원본 비율</source>
        <translation>Normal 显示为 4:3，Widescreen 和 Anamorphic 显示为 16:9。Source = 原始比例</translation>
    </message>
    <message>
        <source>원본 화면 비율</source>
        <translation>原始宽高比</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>디인터레이싱</source>
        <translation>去隔行</translation>
    </message>
    <message>
        <source>오디오 설정</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>입력 오디오 설정 창(게인·EQ·압축기·버스)</source>
        <translation>输入音频设置窗口（增益、EQ、压缩器、总线）</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>创建虚拟输入</translation>
    </message>
    <message>
        <source>이 입력의 소스와 설정(레이어·색·위치)을 그대로 가진 새 입력을 만듭니다</source>
        <translation>创建一个与此输入具有相同源和设置（图层、颜色、位置）的新输入</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>컬러 조정</source>
        <translation>颜色调整</translation>
    </message>
    <message>
        <source>컬러 키</source>
        <translation>色键</translation>
    </message>
    <message>
        <source>색상 보정</source>
        <translation>色彩校正</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally 灯</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>AI 카메라</source>
        <translation>AI 摄像机</translation>
    </message>
    <message>
        <source>출처·가림</source>
        <translation>来源·遮挡</translation>
    </message>
    <message>
        <source>다른 입력에서 복사...</source>
        <translation>从其他输入复制...</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>설정을 유지한 채 소스 바꾸기</source>
        <translation>保留设置并更换源</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>Input Settings page (a noun): the QR code, the join code and the link</comment>
        <translation>连接</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>뉴스 바의 헤드라인·티커·상단 띠는 뉴스 바 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>新闻条的标题、滚动字幕和顶部横条在新闻条编辑窗口中修改。此窗口的其他选项卡是所有输入通用的设置。</translation>
    </message>
    <message>
        <source>인용의 글·형광·뽑아낸 상자·언론사·게시자·배경·크기는 인용 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>引用的文字、高亮、摘录框、媒体、发布者、背景和大小在引用编辑窗口中修改。此窗口的其他选项卡是所有输入通用的设置。</translation>
    </message>
    <message>
        <source>내용 편집...</source>
        <translation>编辑内容...</translation>
    </message>
    <message>
        <source>GO 동작 단축키 지정</source>
        <translation>指定 GO 动作的快捷键</translation>
    </message>
    <message>
        <source>저장되지만 이 버전에서는 그림에 반영되지 않습니다.</source>
        <translation>会保存，但在此版本中不会应用到画面。</translation>
    </message>
    <message>
        <source>내용 편집</source>
        <translation>编辑内容</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputTile</name>
    <message>
        <source>입력 닫기</source>
        <translation>关闭输入</translation>
    </message>
    <message>
        <source>%1 입력을 닫을까요?</source>
        <translation>要关闭输入 %1 吗？</translation>
    </message>
    <message>
        <source>PGM: 송출 중</source>
        <translation>PGM：正在播出</translation>
    </message>
    <message>
        <source>PVW: 미리보기에 있음</source>
        <translation>PVW：在预览中</translation>
    </message>
    <message>
        <source>카테고리: %1</source>
        <translation>分类：%1</translation>
    </message>
    <message>
        <source>클릭 = %1, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기</source>
        <translation>单击 = %1，双击 = 输入设置，拖到其他输入上 = 调整顺序，右键单击标题 = 折叠</translation>
    </message>
    <message>
        <source>입력 닫기 (실행 취소 가능)</source>
        <translation>关闭输入（可撤销）</translation>
    </message>
    <message>
        <source>오버레이 %1: 클릭 = 켜기/끄기, 오른쪽 클릭 = Preview에서 먼저 확인</source>
        <translation>叠加 %1：单击 = 开/关，右键单击 = 先在预览中查看</translation>
    </message>
    <message>
        <source>M (마스터)로 보내기: 클릭 = 켜기/끄기</source>
        <translation>发送到 M（主输出）：单击 = 开/关</translation>
    </message>
    <message>
        <source>버스 %1로 보내기: 클릭 = 켜기/끄기</source>
        <translation>发送到总线 %1：单击 = 开/关</translation>
    </message>
    <message>
        <source>버스 %1: 쓰지 않는 버스 (설정 &gt; 오디오 출력에서 켜면 보낼 수 있음)</source>
        <translation>总线 %1：未使用的总线（在“设置 &gt; 音频输出”中启用后即可发送）</translation>
    </message>
    <message>
        <source>GO: %1</source>
        <translation>GO：%1</translation>
    </message>
    <message>
        <source>컷: 이 입력을 즉시 송출</source>
        <translation>切换：立即将此输入切到节目</translation>
    </message>
    <message>
        <source>반복 재생 켜기/끄기</source>
        <translation>开/关循环播放</translation>
    </message>
    <message>
        <source>재생/일시정지</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기</source>
        <translation>开/关此输入的音频</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기 (오디오가 없는 입력)</source>
        <translation>开/关此输入的音频（此输入没有音频）</translation>
    </message>
    <message>
        <source>큰 미리보기 창 열기/닫기</source>
        <translation>打开/关闭大预览窗口</translation>
    </message>
    <message>
        <source>내용 편집 (입력 설정은 편집 창의 [입력 설정...])</source>
        <translation>编辑内容（输入设置请使用编辑窗口中的 [输入设置...]）</translation>
    </message>
    <message>
        <source>입력 설정 (카테고리: %1)</source>
        <translation>输入设置（分类：%1）</translation>
    </message>
    <message>
        <source>입력 설정</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>재생 속도</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>创建虚拟输入</translation>
    </message>
    <message>
        <source>믹스 제어...</source>
        <translation>混合控制...</translation>
    </message>
    <message>
        <source>스냅샷 만들기</source>
        <translation>拍摄快照</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayersTab</name>
    <message>
        <source>템플릿: 누르면 레이어 10개 모두의 배치가 바뀝니다. 템플릿에 없는 레이어는 전체 화면으로 돌아가고, 자르기·회전·테두리·숨김은 풀립니다 (입력은 그대로)</source>
        <translation>模板：点击后 10 个图层的布局全部改变。模板中没有的图层恢复为全屏，裁剪、旋转、边框和隐藏均被取消 (输入不变)</translation>
    </message>
    <message>
        <source>끌어서 다른 번호에 놓으면 레이어 순서가 바뀝니다</source>
        <translation>拖到其他编号上即可更改图层顺序</translation>
    </message>
    <message>
        <source>레이어 보이기 / 숨기기 (설정은 유지)</source>
        <translation>显示 / 隐藏图层 (保留设置)</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>위치 탭에서 이 레이어의 위치·자르기·테두리 편집</source>
        <translation>在位置选项卡中编辑此图层的位置、裁剪和边框</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일에서 불러옵니다</source>
        <translation>从文件载入 10 个图层的位置、边框和裁剪</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>레이어 10개의 위치·테두리·자르기를 파일로 저장합니다</source>
        <translation>将 10 个图层的位置、边框和裁剪保存到文件</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>지금 배치를 템플릿 목록에 추가합니다</source>
        <translation>将当前布局添加到模板列表</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>고른 사용자 템플릿을 지웁니다 (기본 템플릿은 지울 수 없음)</source>
        <translation>删除所选的用户模板 (内置模板无法删除)</translation>
    </message>
    <message>
        <source>폭</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>레이어를 고르세요</source>
        <translation>请选择图层</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>템플릿 추가</source>
        <translation>添加模板</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>내 템플릿</source>
        <translation>我的模板</translation>
    </message>
    <message>
        <source>레이어 위치 내보내기</source>
        <translation>导出图层位置</translation>
    </message>
    <message>
        <source>레이어 위치 (*.json)</source>
        <translation>图层位置 (*.json)</translation>
    </message>
    <message>
        <source>레이어 위치 가져오기</source>
        <translation>导入图层位置</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutEditor</name>
    <message>
        <source>위에서 프리셋을 고르면 이 입력의 레이어가 뉴스 화면 구성이 됩니다.</source>
        <translation>在上方选择预设后，此输入的图层将成为新闻画面布局。</translation>
    </message>
    <message>
        <source>비어 있음</source>
        <translation>空</translation>
    </message>
    <message>
        <source>입력 (상자에 끌어 놓기)</source>
        <translation>输入 (拖到方框上)</translation>
    </message>
    <message>
        <source>상자를 누르면 오른쪽에서 고칩니다. 입력 목록이나 입력 타일을 상자에 끌어 놓으면 그 상자에 들어갑니다.</source>
        <translation>点击方框即可在右侧编辑。把输入列表中的项或输入磁贴拖到方框上即可放入该方框。</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>인물</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>이 상자의 이름표</source>
        <translation>此方框的姓名牌</translation>
    </message>
    <message>
        <source>얼굴</source>
        <translation>脸部</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>초점</source>
        <translation>焦点</translation>
    </message>
    <message>
        <source>화면 구성</source>
        <translation>画面布局</translation>
    </message>
    <message>
        <source>상자를 고르세요</source>
        <translation>请选择一个方框</translation>
    </message>
    <message>
        <source>자료</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>원격</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>사람</source>
        <comment>layout box role</comment>
        <translation>人物</translation>
    </message>
    <message>
        <source>상자 %1 · %2</source>
        <translation>方框 %1 · %2</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>입력의 출연자 (기본)</source>
        <translation>输入自身的出镜人 (默认)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutLayersPanel</name>
    <message>
        <source>눌러서 뉴스 화면 구성 옵션을 접거나 펼칩니다</source>
        <translation>点击折叠或展开新闻画面布局选项</translation>
    </message>
    <message>
        <source>상자·인물 편집...</source>
        <translation>编辑方框与人物...</translation>
    </message>
    <message>
        <source>상자에 입력을 끌어 놓고, 상자마다 인물·이름표·초점을 고르는 화면 구성 편집 창</source>
        <translation>画面布局编辑窗口：把输入拖到方框上，并为每个方框选择人物、姓名牌和焦点</translation>
    </message>
    <message>
        <source>해제</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>뉴스 화면 구성을 끕니다. 레이어의 입력과 위치는 그대로 남습니다.</source>
        <translation>关闭新闻画面布局。图层的输入和位置保持不变。</translation>
    </message>
    <message>
        <source>뉴스 화면 구성 옵션 · %1</source>
        <translation>新闻画面布局选项 · %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LayoutOptions</name>
    <message>
        <source>그래픽</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>흐림 (자료 화면)</source>
        <translation>模糊 (素材画面)</translation>
    </message>
    <message>
        <source>스튜디오 (입력)</source>
        <translation>演播室 (输入)</translation>
    </message>
    <message>
        <source>단색 (틈 색)</source>
        <translation>纯色 (间隙颜色)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>자동 (여럿 계속, 한 명 8초)</source>
        <translation>自动 (多人一直显示，一人 8 秒)</translation>
    </message>
    <message>
        <source>계속</source>
        <translation>一直</translation>
    </message>
    <message>
        <source>8초만</source>
        <translation>仅 8 秒</translation>
    </message>
    <message>
        <source>MCU (기본)</source>
        <translation>MCU (默认)</translation>
    </message>
    <message>
        <source>MS (넓게)</source>
        <translation>MS (更宽)</translation>
    </message>
    <message>
        <source>CU (가깝게)</source>
        <translation>CU (更近)</translation>
    </message>
    <message>
        <source>색 고르기...</source>
        <translation>选择颜色...</translation>
    </message>
    <message>
        <source>테마 색으로</source>
        <translation>使用主题颜色</translation>
    </message>
    <message>
        <source>상자 모양은 위 템플릿 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>方框样式在上方模板列表的分组中选择 (满屏 · 卡片式 · 上下留白 · 标准 / 加高)</translation>
    </message>
    <message>
        <source>상자 모양은 프리셋 목록의 묶음(꽉 채움 · 카드형 · 위아래 여백 · 표준 / 높은형)에서 고릅니다</source>
        <translation>方框样式在预设列表的分组中选择 (满屏 · 卡片式 · 上下留白 · 标准 / 加高)</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>위아래 여백은 상자 두 개면 2 px, 셋·넷이면 4 px로 정해져 있습니다</source>
        <translation>上下留白样式的间隙固定：两个方框为 2 px，三或四个为 4 px</translation>
    </message>
    <message>
        <source>이름표 보이기</source>
        <translation>显示姓名牌</translation>
    </message>
    <message>
        <source>틈에 구분선</source>
        <translation>间隙中的分隔线</translation>
    </message>
    <message>
        <source>미리보기에 인물 크기 안내선</source>
        <translation>在预览上显示人物大小参考线</translation>
    </message>
    <message>
        <source>배경</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>스튜디오 입력</source>
        <translation>演播室输入</translation>
    </message>
    <message>
        <source>상자 모양</source>
        <translation>方框样式</translation>
    </message>
    <message>
        <source>틈</source>
        <translation>间隙</translation>
    </message>
    <message>
        <source>이름표 규칙</source>
        <translation>姓名牌规则</translation>
    </message>
    <message>
        <source>인물 크기</source>
        <translation>人物景别</translation>
    </message>
    <message>
        <source>전환 시간</source>
        <translation>过渡时间</translation>
    </message>
    <message>
        <source>화면 구성 배경 색</source>
        <translation>画面布局背景颜色</translation>
    </message>
    <message>
        <source>색</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>테마 색</source>
        <translation>主题颜色</translation>
    </message>
    <message>
        <source>그래픽 · 단색 배경의 색: %1</source>
        <translation>图形或纯色背景的颜色：%1</translation>
    </message>
    <message>
        <source>색은 그래픽 · 단색 배경에만 있습니다</source>
        <translation>只有图形和纯色背景才有颜色</translation>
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
        <translation>画面布局 - %1</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LevelMeterPair</name>
    <message>
        <source>프리</source>
        <translation>推子前</translation>
    </message>
    <message>
        <source>포스트</source>
        <translation>推子后</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ListForm</name>
    <message>
        <source>목록에는 비디오·오디오·재생목록(M3U) 파일을 넣을 수 있습니다.</source>
        <translation>列表中可以添加视频、音频和播放列表（M3U）文件。</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>선택한 비디오는 인터레이스</source>
        <translation>所选视频为隔行扫描</translation>
    </message>
    <message>
        <source>섞기</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>목록에 추가</source>
        <translation>添加到列表</translation>
    </message>
    <message>
        <source>미디어 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;모든 파일 (*)</source>
        <translation>媒体 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MainWindow</name>
    <message>
        <source>프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다.</source>
        <translation>已打开预设。找不到文件的输入处于离线状态。</translation>
    </message>
    <message>
        <source>프리셋을 열었습니다: %1</source>
        <translation>已打开预设：%1</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>录制 %1</translation>
    </message>
    <message>
        <source>입력을 추가하지 못했습니다: %1</source>
        <translation>无法添加输入：%1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>단색...</source>
        <translation>纯色...</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>彩条</translation>
    </message>
    <message>
        <source>빈 입력</source>
        <translation>空白输入</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>音频 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;所有文件 (*)</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>视频 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;所有文件 (*)</translation>
    </message>
    <message>
        <source>오디오 입력 추가</source>
        <translation>添加音频输入</translation>
    </message>
    <message>
        <source>비디오 입력 추가</source>
        <translation>添加视频输入</translation>
    </message>
    <message>
        <source>이미지 입력 추가</source>
        <translation>添加图像输入</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>图像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>단색 입력 추가</source>
        <translation>添加纯色输入</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>触发器管理器</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>스냅샷을 저장하지 못했습니다: %1</source>
        <translation>无法保存快照：%1</translation>
    </message>
    <message>
        <source>스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다</source>
        <translation>快照已保存到“文档/VASK/Snapshots”文件夹</translation>
    </message>
    <message>
        <source>잠금 상태에서는 닫을 수 없습니다</source>
        <translation>锁定状态下无法关闭</translation>
    </message>
    <message>
        <source>끌어서 오디오 믹서 폭 조절</source>
        <translation>拖动以调整音频混音器宽度</translation>
    </message>
    <message>
        <source>잠금 해제</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금</source>
        <translation>锁定：锁定关闭、关闭输入、打开预设/上次预设、停止录制</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다</source>
        <translation>锁定：禁止关闭、关闭输入、打开预设和停止录制</translation>
    </message>
    <message>
        <source>잠금을 풀었습니다</source>
        <translation>已解锁</translation>
    </message>
    <message>
        <source>외부 출력을 시작하지 못했습니다: %1</source>
        <translation>无法启动外部输出：%1</translation>
    </message>
    <message>
        <source>SRT 출력 %1을 시작하지 못했습니다: %2</source>
        <translation>无法启动 SRT 输出 %1：%2</translation>
    </message>
    <message>
        <source>잠금 상태에서는 녹화를 멈출 수 없습니다</source>
        <translation>锁定状态下无法停止录制</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>녹화를 중지할까요?</source>
        <translation>要停止录制吗？</translation>
    </message>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>否</translation>
    </message>
    <message>
        <source>녹화 설정...</source>
        <translation>录制设置...</translation>
    </message>
    <message>
        <source>녹화 정보...</source>
        <translation>录制信息...</translation>
    </message>
    <message>
        <source>녹화 중에는 녹화 설정을 바꿀 수 없습니다</source>
        <translation>录制期间无法更改录制设置</translation>
    </message>
    <message>
        <source>녹화 중에는 새 프리셋을 만들 수 없습니다</source>
        <translation>录制期间无法新建预设</translation>
    </message>
    <message>
        <source>잠금 상태에서는 프리셋을 열 수 없습니다</source>
        <translation>锁定状态下无法打开预设</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>打开预设</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask *.kelm);;모든 파일 (*)</source>
        <translation>VASK 预设 (*.vask *.kelm);;所有文件 (*)</translation>
    </message>
    <message>
        <source>잠금 상태에서는 마지막 프리셋을 열 수 없습니다</source>
        <translation>锁定状态下无法打开上次的预设</translation>
    </message>
    <message>
        <source>자동 저장된 마지막 프리셋이 아직 없습니다</source>
        <translation>尚无自动保存的上次预设</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋을 열었습니다</source>
        <translation>已打开最后一次自动保存的预设</translation>
    </message>
    <message>
        <source>프리셋을 저장했습니다: %1</source>
        <translation>已保存预设：%1</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask)</source>
        <translation>VASK 预设 (*.vask)</translation>
    </message>
    <message>
        <source>(최근 프리셋 없음)</source>
        <translation>（无最近使用的预设）</translation>
    </message>
    <message>
        <source>마지막 프리셋 자동 저장 실패: %1</source>
        <translation>自动保存上次预设失败：%1</translation>
    </message>
    <message>
        <source>사용 중: %1</source>
        <translation>使用中：%1</translation>
    </message>
    <message>
        <source>설정을 저장하지 못했습니다: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다</source>
        <translation>部分设置（输出格式、HTTP 端口）将在重启后生效</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>언어는 다음에 시작할 때 바뀝니다</source>
        <translation>语言将在下次启动时更改</translation>
    </message>
    <message>
        <source>방송 중이라 프리셋을 열지 않았습니다: %1</source>
        <translation>正在播出，未打开预设：%1</translation>
    </message>
    <message>
        <source>프리셋 %1개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: %2</source>
        <translation>试图同时打开 %1 个预设，因此只打开了最后一个文件：%2</translation>
    </message>
    <message>
        <source>%1 실패: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>搜索输入</translation>
    </message>
    <message>
        <source>제목에 포함된 글자:</source>
        <translation>标题包含的文字：</translation>
    </message>
    <message>
        <source>파형/벡터스코프 모니터</source>
        <translation>波形/矢量示波器监视器</translation>
    </message>
    <message>
        <source>입력 %1개를 추가했습니다</source>
        <translation>已添加 %1 个输入</translation>
    </message>
    <message>
        <source> (지원하지 않는 파일 %1개는 건너뜀)</source>
        <translation> （已跳过 %1 个不支持的文件）</translation>
    </message>
    <message>
        <source> — 실패: %1</source>
        <translation> — 失败：%1</translation>
    </message>
    <message>
        <source>언어는 VASK를 다시 시작하면 바뀝니다. 지금 다시 시작할까요?</source>
        <translation>语言将在 VASK 重启后更改。要立即重启吗？</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>MP3 녹음 중 %1 · %2 kb/s</source>
        <translation>正在录制 MP3 %1 · %2 kb/s</translation>
    </message>
    <message>
        <source>녹화 %1 · MP3</source>
        <translation>录制 %1 · MP3</translation>
    </message>
    <message>
        <source>스냅샷 파일을 쓰지 못했습니다: %1</source>
        <translation>无法写入快照文件：%1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialBar</name>
    <message>
        <source>이전 자료 (LayoutMaterialPrev)</source>
        <translation>上一个素材 (LayoutMaterialPrev)</translation>
    </message>
    <message>
        <source>다음 자료 (LayoutMaterialNext)</source>
        <translation>下一个素材 (LayoutMaterialNext)</translation>
    </message>
    <message>
        <source>자료 목록...</source>
        <translation>素材列表...</translation>
    </message>
    <message>
        <source>상자의 자료 목록 창: 순서 바꾸기, 파일·입력 추가, 빼기</source>
        <translation>框的素材列表窗口: 调整顺序、添加文件和输入、移除</translation>
    </message>
    <message>
        <source>자료 목록을 넘길 상자: %1</source>
        <translation>要切换素材列表的框: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MaterialListWindow</name>
    <message>
        <source>자료 목록 - %1</source>
        <translation>素材列表 - %1</translation>
    </message>
    <message>
        <source>상자</source>
        <translation>框</translation>
    </message>
    <message>
        <source>◀ 이전</source>
        <translation>◀ 上一个</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>下一个 ▶</translation>
    </message>
    <message>
        <source>끌어서 순서를 바꿉니다. 탐색기의 이미지·영상이나 입력 타일을 놓으면 끝에 더해집니다. 두 번 누르면 상자에 보입니다.</source>
        <translation>拖动以调整顺序。从文件管理器拖入的图片、视频或输入图块会添加到末尾。双击可在框中显示。</translation>
    </message>
    <message>
        <source>파일 추가...</source>
        <translation>添加文件...</translation>
    </message>
    <message>
        <source>입력 추가</source>
        <translation>添加输入</translation>
    </message>
    <message>
        <source>빼기</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>바뀌는 시간</source>
        <translation>切换时间</translation>
    </message>
    <message>
        <source>PGM 화면에 놓으면 물어보고 넣기 (끄면 PGM에는 놓을 수 없음, 기본)</source>
        <translation>放到 PGM 画面时先询问再放入 (关闭: 不能放到 PGM,默认)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>자료 파일 추가</source>
        <translation>添加素材文件</translation>
    </message>
    <message>
        <source>이미지·영상 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</source>
        <translation>图片和视频 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MissingFilesDialog</name>
    <message>
        <source>없는 파일</source>
        <translation>缺失的文件</translation>
    </message>
    <message>
        <source>프리셋의 일부 입력 파일을 찾을 수 없습니다. 파일을 찾아 지정하거나, 그대로 열면 해당 입력은 오프라인 입력으로 추가됩니다.</source>
        <translation>找不到预设中的部分输入文件。请查找并指定文件；如果直接打开，这些输入将作为离线输入添加。</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>파일 찾기...</source>
        <translation>查找文件...</translation>
    </message>
    <message>
        <source>폴더에서 모두 찾기...</source>
        <translation>在文件夹中全部查找...</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 찾기</source>
        <translation>查找 %1</translation>
    </message>
    <message>
        <source>%1;;모든 파일 (*)</source>
        <translation>%1;;所有文件 (*)</translation>
    </message>
    <message>
        <source>파일이 있는 폴더</source>
        <translation>文件所在的文件夹</translation>
    </message>
    <message>
        <source>이 폴더에서 같은 이름의 파일을 찾지 못했습니다.</source>
        <translation>在此文件夹中找不到同名文件。</translation>
    </message>
    <message>
        <source>찾음</source>
        <translation>已找到</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>未找到</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixControlsDialog</name>
    <message>
        <source>컷</source>
        <translation>切换</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>转场</translation>
    </message>
    <message>
        <source>고른 효과와 시간으로 Preview와 Output을 맞바꿉니다</source>
        <translation>以所选效果和时长交换预览与输出</translation>
    </message>
    <message>
        <source>믹스는 자동 재생·오디오 자동 믹스·T-바를 쓰지 않습니다.</source>
        <translation>混合不使用自动播放、音频自动混音和 T 型推杆。</translation>
    </message>
    <message>
        <source>믹스 제어 - %1</source>
        <translation>混合控制 - %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixerWindow</name>
    <message>
        <source>오디오 믹서</source>
        <translation>音频混音器</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MonitorView</name>
    <message>
        <source>인용 배경이 꽉 차 있어 아래 화면을 가립니다. 영상 위에 얹으려면 인용 편집에서 배경을 &apos;투명&apos;으로 바꾸세요.</source>
        <translation>引用背景铺满整个画面，会遮住下方画面。如需叠加在视频上，请在引用编辑中将背景改为“透明”。</translation>
    </message>
    <message>
        <source>%1은(는) 화면을 꽉 채워 아래 화면을 가립니다. 영상 위에 얹으려면 배경이 투명한 그림을 쓰세요.</source>
        <translation>%1 会铺满整个画面并遮住下方画面。如需叠加在视频上，请使用背景透明的图片。</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기 (%2)</source>
        <translation>关闭叠加 %1（%2）</translation>
    </message>
    <message>
        <source>이 화면의 오버레이 모두 끄기</source>
        <translation>关闭此画面的所有叠加</translation>
    </message>
    <message>
        <source>누르면: 그래픽과 함께 쓰기로 바꾸기</source>
        <translation>单击：切换为“与图形一起使用”</translation>
    </message>
    <message>
        <source>송출 중인 오버레이:</source>
        <translation>正在播出的叠加：</translation>
    </message>
    <message>
        <source>미리보기에 올린 오버레이:</source>
        <translation>预览中的叠加：</translation>
    </message>
    <message>
        <source>오버레이 %1: %2</source>
        <translation>叠加 %1：%2</translation>
    </message>
    <message>
        <source>(YouTube 플레이어 앞이라 나가지 않음)</source>
        <translation>（位于 YouTube 播放器前方，不会输出）</translation>
    </message>
    <message>
        <source>(화면 전체를 덮음)</source>
        <translation>（覆盖整个画面）</translation>
    </message>
    <message>
        <source>누르면: 하나씩 또는 모두 끄기</source>
        <translation>单击：逐个或全部关闭</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기</source>
        <translation>关闭叠加 %1</translation>
    </message>
    <message>
        <source>불투명한 화면 전체 크기의 입력이 오버레이에 있으면 그 아래(컷·미리보기로 고른 입력)는 보이지 않습니다.</source>
        <translation>如果叠加中有不透明的全屏尺寸输入，其下方的画面（通过切换或预览选择的输入）将不可见。</translation>
    </message>
    <message>
        <source>페이드 투 블랙 (FTB) — 송출 화면이 검은색입니다</source>
        <translation>淡出到黑场（FTB）— 节目画面为黑色</translation>
    </message>
    <message>
        <source>오버레이 %1 (%2)이(가) 화면 전체를 덮고 있습니다 — 아래 화면이 보이지 않습니다</source>
        <translation>叠加 %1（%2）覆盖了整个画面 — 下方画面不可见</translation>
    </message>
    <message>
        <source>송출 중인 %1의 수정본이 미리보기 전체를 덮고 있습니다 — 적용하거나 되돌리면 아래 화면이 보입니다</source>
        <translation>正在播出的 %1 的修改版覆盖了整个预览 — 应用或还原后即可看到下方画面</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiCorderDialog</name>
    <message>
        <source>멀티코더</source>
        <translation>多路录制</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>高画质 AVI</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>比特率 (Mbps)</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>使用硬件编码器</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>音频比特率 (kbps)</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Motion JPEG 4:2:2 + PCM 오디오 AVI로 녹화합니다.</source>
        <translation>以 Motion JPEG 4:2:2 + PCM 音频的 AVI 录制。</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>비디오 품질 (Mbps / ProRes 단계)</source>
        <translation>视频质量 (Mbps / ProRes 等级)</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>입력: 소스마다 그 입력 자체의 소리(페이더·음소거 앞). 출력 1~4 행은 출력 설정의 오디오 채널을 씁니다.</source>
        <translation>输入：每个源使用该输入自身的声音 (推子、静音之前)。输出 1~4 行使用输出设置的音频声道。</translation>
    </message>
    <message>
        <source>새 파일 분할 간격 (분)</source>
        <translation>新文件拆分间隔 (分钟)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>멀티코더는 소스마다 한 파일로 녹화합니다</source>
        <translation>多路录制为每个源录制一个文件</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>录制 WAV 文件</translation>
    </message>
    <message>
        <source>NDI를 원래 MOV 형식으로 녹화</source>
        <translation>以原始 MOV 格式录制 NDI</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>丢帧</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>지원되지 않는 입력 표시</source>
        <translation>显示不支持的输入</translation>
    </message>
    <message>
        <source>녹화 폴더 변경</source>
        <translation>更改录制文件夹</translation>
    </message>
    <message>
        <source>파일·이미지 입력의 ISO 녹화는 공식 지원 기능이 아니며 문제를 일으킬 수 있습니다. 목록에 보이게 할까요?</source>
        <translation>文件和图像输入的 ISO 录制不是正式支持的功能，可能引发问题。要在列表中显示吗？</translation>
    </message>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>否</translation>
    </message>
    <message>
        <source>잠금 상태에서는 멀티코더를 멈출 수 없습니다</source>
        <translation>锁定状态下无法停止多路录制</translation>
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
        <translation>自定义布局 - 多画面 %1</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>下方</translation>
    </message>
    <message>
        <source>위</source>
        <translation>上方</translation>
    </message>
    <message>
        <source>제목 위치</source>
        <translation>标题位置</translation>
    </message>
    <message>
        <source>고정 문구 (Preview / Output)</source>
        <translation>固定文字 (Preview / Output)</translation>
    </message>
    <message>
        <source>입력 이름</source>
        <translation>输入名称</translation>
    </message>
    <message>
        <source>Preview / Output 제목</source>
        <translation>Preview / Output 标题</translation>
    </message>
    <message>
        <source>Output 오디오 미터 (Master)</source>
        <translation>Output 音频电平表 (Master)</translation>
    </message>
    <message>
        <source>입력만 표시</source>
        <translation>仅显示输入</translation>
    </message>
    <message>
        <source>클릭으로 입력 선택</source>
        <translation>点击选择输入</translation>
    </message>
    <message>
        <source>자동 (번호 순)</source>
        <translation>自动 (按编号)</translation>
    </message>
    <message>
        <source>칸 %1</source>
        <translation>格 %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiViewLayoutSection</name>
    <message>
        <source>멀티뷰 %1</source>
        <translation>多画面 %1</translation>
    </message>
    <message>
        <source>레이아웃 사용자 정의</source>
        <translation>自定义布局</translation>
    </message>
    <message>
        <source>레거시</source>
        <translation>旧版</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiInputDialog</name>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>低带宽模式</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>接收发送端的低分辨率流（代理）。大幅减少带宽。</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>接收声音</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>低延迟</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>将声音缓冲从 100 ms 减到 40 ms。仅在网络稳定时开启。</translation>
    </message>
    <message>
        <source>영상: %1x%2, %3 fps (받는 중 %4 fps), %5</source>
        <translation>视频：%1x%2，%3 fps（接收 %4 fps），%5</translation>
    </message>
    <message>
        <source>받은 프레임 %1, 건너뜀 %2, 놓침 %3</source>
        <translation>已接收帧 %1，跳过 %2，丢失 %3</translation>
    </message>
    <message>
        <source>소리: %1채널, %2 Hz</source>
        <translation>声音：%1 声道，%2 Hz</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>프로그램</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>탈리: %1</source>
        <translation>Tally：%1</translation>
    </message>
    <message>
        <source>다시 연결 %1번</source>
        <translation>重新连接 %1 次</translation>
    </message>
    <message>
        <source>NDI® 입력 설정 - %1</source>
        <translation>NDI® 输入设置 - %1</translation>
    </message>
    <message>
        <source>네트워크에서 찾은 NDI 소스, 또는 이름(&quot;컴퓨터 (소스)&quot;)이나 보내는 쪽 주소(192.168.0.20:5961)</source>
        <translation>网络中找到的 NDI 源，或名称（&quot;计算机 (源)&quot;）或发送端地址（192.168.0.20:5961）</translation>
    </message>
    <message>
        <source>바꾸기</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>소스:</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>상태:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>옵션을 바꾸면 이 입력이 소스에 다시 연결합니다 (잠깐 끊김).</source>
        <translation>更改选项后此输入会重新连接源（短暂中断）。</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®： </translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>소스를 바꿀 수 없습니다: 이름(&quot;컴퓨터 (소스)&quot;)이나 주소(호스트:포트)를 적으세요.</source>
        <translation>无法更改源：请输入名称（&quot;计算机 (源)&quot;）或地址（主机:端口）。</translation>
    </message>
    <message>
        <source>이 입력은 더 이상 NDI 입력이 아닙니다.</source>
        <translation>此输入已不再是 NDI 输入。</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>无法使用 NDI®：%1</translation>
    </message>
    <message>
        <source>연결하는 중</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>소스를 찾을 수 없음</source>
        <translation>找不到源</translation>
    </message>
    <message>
        <source>받는 중</source>
        <translation>正在接收</translation>
    </message>
    <message>
        <source>NDI® 설정...</source>
        <translation>NDI® 设置...</translation>
    </message>
    <message>
        <source>이 입력이 받는 NDI® 소스와 받기 옵션은 NDI® 설정 창에서 바꿉니다.</source>
        <translation>此输入接收的 NDI® 源和接收选项在 NDI® 设置窗口中更改。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiSourcePage</name>
    <message>
        <source>같은 네트워크의 NDI® 카메라·변환기·프로그램이 여기 저절로 나타납니다.</source>
        <translation>同一网络中的 NDI® 摄像机、转换器和程序会自动显示在这里。</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI®: </translation>
    </message>
    <message>
        <source>NDI 기술과 NDI 도구 안내 (웹 브라우저에서 열림)</source>
        <translation>NDI 技术和 NDI 工具介绍（在网页浏览器中打开）</translation>
    </message>
    <message>
        <source>이름 또는 주소로 추가</source>
        <translation>按名称或地址添加</translation>
    </message>
    <message>
        <source>STUDIO-PC (Camera 1) 또는 192.168.0.20</source>
        <translation>STUDIO-PC (Camera 1) 或 192.168.0.20</translation>
    </message>
    <message>
        <source>목록에 나오지 않는 소스: 이름(&quot;컴퓨터 (소스)&quot;), 보내는 쪽 주소와 포트(192.168.0.20:5961), 또는 다른 서브넷 컴퓨터의 IP 주소(그 컴퓨터의 소스를 찾아 목록에 보여 줍니다).</source>
        <translation>列表中未显示的源：名称（&quot;计算机 (源)&quot;）、发送端的地址和端口（192.168.0.20:5961），或其他子网中计算机的 IP 地址（将查找该计算机的源并显示在列表中）。</translation>
    </message>
    <message>
        <source>이 주소에서 찾기</source>
        <translation>在此地址查找</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>低带宽模式</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>接收发送端的低分辨率流（代理）。可大幅降低带宽。</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>영상 없이 소리만 받습니다.</source>
        <translation>只接收声音，不接收画面。</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>接收声音</translation>
    </message>
    <message>
        <source>끄면 이 소스의 소리를 받지 않습니다(믹서에 채널이 생기지 않음).</source>
        <translation>关闭后不接收此源的声音（混音器中不会出现通道）。</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>低延迟</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>将声音缓冲从 100 ms 减少到 40 ms。仅在网络稳定时开启。</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>无法使用 NDI®：%1</translation>
    </message>
    <message>
        <source>NDI 소스 %1개</source>
        <translation>%1 个 NDI 源</translation>
    </message>
    <message>
        <source>같은 네트워크에서 NDI 소스를 찾는 중입니다...</source>
        <translation>正在同一网络中查找 NDI 源...</translation>
    </message>
    <message>
        <source>(더 찾는 주소: %1)</source>
        <translation>（额外查找的地址：%1）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NetworkSourceForm</name>
    <message>
        <source>NDI 지원 없이 빌드됨: 이 목록에는 OMT 소스만 나옵니다.</source>
        <translation>构建时未包含 NDI 支持：此列表只显示 OMT 源。</translation>
    </message>
    <message>
        <source>이 프로그램에는 이 목록이 없습니다.</source>
        <translation>此程序不提供此列表。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NewsSourceTab</name>
    <message>
        <source>화면에 나가는 낱말은 한국어 그대로입니다 (뉴스 그래픽의 방송 언어).</source>
        <translation>上屏文字保持韩语(新闻图形的播出语言)。</translation>
    </message>
    <message>
        <source>종류</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>예: 한빛시청 (16자까지)</source>
        <translation>例:韩光市政府(最多16字)</translation>
    </message>
    <message>
        <source>제공처</source>
        <translation>提供方</translation>
    </message>
    <message>
        <source>상대 날짜는 방송일(뉴스 그래픽 창)을 기준으로 셉니다.</source>
        <translation>相对日期以播出日(新闻图形窗口)为准计算。</translation>
    </message>
    <message>
        <source>절대 (2025. 3.)</source>
        <translation>绝对 (2025. 3.)</translation>
    </message>
    <message>
        <source>상대 (지난해 3월)</source>
        <translation>相对(去年3月)</translation>
    </message>
    <message>
        <source>숨김</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>직접 입력</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>날짜</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>원문에 이름이 있으면 적습니다 (저작권법 제37조②).</source>
        <translation>原文有署名时填写(著作权法第37条②)。</translation>
    </message>
    <message>
        <source>기자·작성자</source>
        <translation>记者·作者</translation>
    </message>
    <message>
        <source>기록용입니다. 화면에는 나가지 않습니다.</source>
        <translation>仅作记录,不会上屏。</translation>
    </message>
    <message>
        <source>URL (기록용)</source>
        <translation>URL(记录用)</translation>
    </message>
    <message>
        <source>자동 (종류가 있으면)</source>
        <translation>自动(有类型时)</translation>
    </message>
    <message>
        <source>항상 표시</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <source>출처 표시</source>
        <translation>来源显示</translation>
    </message>
    <message>
        <source>날짜는 YYYY-MM-DD, YYYY-MM 또는 YYYY로 적습니다.</source>
        <translation>日期格式为 YYYY-MM-DD、YYYY-MM 或 YYYY。</translation>
    </message>
    <message>
        <source>AI 생성 표시 숨기기</source>
        <translation>隐藏 AI 生成标识</translation>
    </message>
    <message>
        <source>AI로 만든 그림이라는 표시를 화면에서 숨길까요? 시청자에게 AI 생성임을 알리는 표시입니다.</source>
        <translation>要在画面上隐藏&quot;AI 制作&quot;的标识吗?该标识告知观众画面由 AI 生成。</translation>
    </message>
    <message>
        <source>(화면에 출처 표시 없음)</source>
        <translation>(画面上无来源显示)</translation>
    </message>
    <message>
        <source>화면에 나가는 글: %1</source>
        <translation>上屏文字:%1</translation>
    </message>
    <message>
        <source>출처가 없습니다: 이 영상을 송출하면 상태 줄에 경고가 뜹니다.</source>
        <translation>没有来源:播出此视频时状态栏会出现警告。</translation>
    </message>
    <message>
        <source>AI 생성 표시를 숨겼습니다 (운영자 확인).</source>
        <translation>已隐藏 AI 生成标识(操作员已确认)。</translation>
    </message>
    <message>
        <source>AI 생성 표시는 늘 보입니다. 숨기려면 확인을 거칩니다.</source>
        <translation>AI 生成标识始终显示;隐藏需经确认。</translation>
    </message>
    <message>
        <source>가림 (얼굴·이름표·차량 번호)</source>
        <translation>遮挡(人脸·名牌·车牌)</translation>
    </message>
    <message>
        <source>+ 사각형</source>
        <translation>+ 矩形</translation>
    </message>
    <message>
        <source>+ 타원</source>
        <translation>+ 椭圆</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>모자이크</source>
        <translation>马赛克</translation>
    </message>
    <message>
        <source>흐림 (가우시안)</source>
        <translation>模糊(高斯)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>타원</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>모자이크 블록 / 흐림 반경 (1080줄 원본 기준). 기본: 모자이크 28, 흐림 24</source>
        <translation>马赛克块 / 模糊半径(以1080行画面为准)。默认:马赛克28,模糊24</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>세기</source>
        <translation>强度</translation>
    </message>
    <message>
        <source>예: 얼굴</source>
        <translation>例:人脸</translation>
    </message>
    <message>
        <source>메모</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>아래 미리보기에서 끌어서 그립니다: 빈 곳은 새 사각형, 안쪽은 옮기기, Shift는 크기. 가림은 입력을 따라 모든 화면 구성·오버레이·출력에 나갑니다.</source>
        <translation>在下方预览中拖动绘制:空白处新建矩形,内部为移动,按 Shift 调整大小。遮挡随输入出现在所有画面布局、叠加和输出中。</translation>
    </message>
    <message>
        <source>흐림</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>%1. %2 · %3</source>
        <translation>%1. %2 · %3</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OmtSourcePage</name>
    <message>
        <source>다른 PC 화면은 그 PC에 &apos;VASK da zar&apos;를 설치하면 여기 자동으로 보입니다.</source>
        <translation>在其他电脑上安装“VASK da zar”后，该电脑的画面会自动显示在这里。</translation>
    </message>
    <message>
        <source>주소로 추가</source>
        <translation>按地址添加</translation>
    </message>
    <message>
        <source>목록에 나오지 않을 때(멀티캐스트 DNS가 막힌 네트워크) 보내는 PC의 주소와 포트를 적습니다.</source>
        <translation>列表中未显示时（多播 DNS 被阻止的网络），请输入发送端电脑的地址和端口。</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>低带宽模式</translation>
    </message>
    <message>
        <source>OMT 미리보기(가로세로 1/8 크기)를 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>接收 OMT 预览（宽高各为 1/8）。可大幅降低带宽。</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>버퍼 크기 늘리기</source>
        <translation>增大缓冲</translation>
    </message>
    <message>
        <source>불안정한 네트워크·무선에서 소리가 끊길 때: 지연이 100 ms 늘어납니다.</source>
        <translation>适用于不稳定网络或无线网络中声音断续时：延迟增加 100 ms。</translation>
    </message>
    <message>
        <source>네트워크 검색을 쓸 수 없습니다: %1. 주소로 추가할 수 있습니다.</source>
        <translation>无法使用网络搜索：%1。可以按地址添加。</translation>
    </message>
    <message>
        <source>OMT 소스 %1개</source>
        <translation>%1 个 OMT 源</translation>
    </message>
    <message>
        <source>같은 네트워크에서 OMT 소스를 찾는 중입니다...</source>
        <translation>正在同一网络中查找 OMT 源...</translation>
    </message>
    <message>
        <source>(다른 VASK용으로 지정된 소스 %1개는 숨김)</source>
        <translation>（已隐藏 %1 个指定给其他 VASK 的源）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputNetDialog</name>
    <message>
        <source>출력 설정 - Output %1</source>
        <translation>输出设置 - Output %1</translation>
    </message>
    <message>
        <source>20 dB 증폭</source>
        <translation>20 dB 增益</translation>
    </message>
    <message>
        <source>오디오 채널</source>
        <translation>音频通道</translation>
    </message>
    <message>
        <source>알파 채널</source>
        <translation>Alpha 通道</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>OMT 설정</source>
        <translation>OMT 设置</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>SRT 설정</source>
        <translation>SRT 设置</translation>
    </message>
    <message>
        <source>SRT 사용</source>
        <translation>使用 SRT</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>호스트 이름</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>지연 (ms)</source>
        <translation>延迟 (ms)</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>密码短语</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>密钥长度</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>流 ID</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>使用硬件编码器</translation>
    </message>
    <message>
        <source>저전력 인코더 사용</source>
        <translation>使用低功耗编码器</translation>
    </message>
    <message>
        <source>일부 Intel 그래픽의 저전력 인코더(VDENC). 이 설정은 저장만 됩니다</source>
        <translation>部分 Intel 显卡的低功耗编码器 (VDENC)。此设置仅被保存</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputUi</name>
    <message>
        <source>잠금 상태에서는 %1을(를) 멈출 수 없습니다</source>
        <translation>锁定时无法停止%1</translation>
    </message>
    <message>
        <source>예</source>
        <translation>是</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>否</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>推流</translation>
    </message>
    <message>
        <source>송출을 중지할까요?</source>
        <translation>要停止推流吗？</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>要停止全部推流吗？</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>要停止推流 %1 吗？</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>多路录制</translation>
    </message>
    <message>
        <source>멀티코더를 중지할까요?</source>
        <translation>要停止多路录制吗？</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>外部输出</translation>
    </message>
    <message>
        <source>외부 출력을 중지할까요?</source>
        <translation>要停止外部输出吗？</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>推流设置...</translation>
    </message>
    <message>
        <source>모든 송출 정지</source>
        <translation>停止全部推流</translation>
    </message>
    <message>
        <source>모든 송출 시작</source>
        <translation>开始全部推流</translation>
    </message>
    <message>
        <source>송출 %1 정지</source>
        <translation>停止推流 %1</translation>
    </message>
    <message>
        <source>송출 %1 시작</source>
        <translation>开始推流 %1</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>外部输出设置</translation>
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
        <translation>输出 / NDI / OMT / SRT 设置</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>显示器 %1</translation>
    </message>
    <message>
        <source>디스플레이 %1 (전체 화면 2)</source>
        <translation>显示器 %1 (全屏 2)</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>디스플레이 설정...</source>
        <translation>显示设置...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputsSettingsPage</name>
    <message>
        <source>모두 켬 ▾</source>
        <translation>全部开启 ▾</translation>
    </message>
    <message>
        <source>모두 끔 ▾</source>
        <translation>全部关闭 ▾</translation>
    </message>
    <message>
        <source>일부 켬 ▾</source>
        <translation>部分开启 ▾</translation>
    </message>
    <message>
        <source>이 프로그램에는 NDI 송출 기능이 없습니다</source>
        <translation>本程序不具备 NDI 发送功能</translation>
    </message>
    <message>
        <source>이 프로그램에는 OMT 송출 기능이 없습니다</source>
        <translation>本程序不具备 OMT 发送功能</translation>
    </message>
    <message>
        <source>출처</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>叠加层</translation>
    </message>
    <message>
        <source>설명</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Output 1은 Program(메인 믹스)입니다</source>
        <translation>Output 1 是 Program (主混合)</translation>
    </message>
    <message>
        <source>SRT 출력 켜기/끄기 (⚙에서 설정)</source>
        <translation>开启/关闭 SRT 输出 (在 ⚙ 中设置)</translation>
    </message>
    <message>
        <source>출력 설정</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>显示器 %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>전체 화면 2를 띄울 디스플레이. 없음이면 전체 화면을 켜도 2는 나타나지 않습니다</source>
        <translation>显示全屏 2 的显示器。选择“无”时，即使开启全屏，2 也不会出现</translation>
    </message>
    <message>
        <source>녹화 / 송출 / 외부 출력</source>
        <translation>录制 / 推流 / 外部输出</translation>
    </message>
    <message>
        <source>외부 출력 %1</source>
        <translation>外部输出 %1</translation>
    </message>
    <message>
        <source>추가 출력</source>
        <translation>附加输出</translation>
    </message>
    <message>
        <source>멀티뷰 레이아웃</source>
        <translation>多画面布局</translation>
    </message>
    <message>
        <source>오버레이 %1</source>
        <translation>叠加层 %1</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>转场动画 %1</translation>
    </message>
    <message>
        <source>모두 켜기</source>
        <translation>全部开启</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>全部关闭</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OverlaySettingsDialog</name>
    <message>
        <source>프레임</source>
        <translation>帧</translation>
    </message>
    <message>
        <source>오버레이 설정</source>
        <translation>叠加设置</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>过场动画 %1</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>효과 시간</source>
        <translation>效果时长</translation>
    </message>
    <message>
        <source>(0 = 사용 안 함)</source>
        <translation>（0 = 不使用）</translation>
    </message>
    <message>
        <source>자동 종료 시간</source>
        <translation>自动结束时间</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>오버레이 아래에 표시</source>
        <translation>显示在叠加下方</translation>
    </message>
    <message>
        <source>스팅어 입력</source>
        <translation>过场动画输入</translation>
    </message>
    <message>
        <source>스팅어 컷 지점</source>
        <translation>过场动画切换点</translation>
    </message>
    <message>
        <source>스팅어 입력은 이 슬롯에서 처음부터 재생되고, 컷 지점에서 Preview와 Output이 바뀝니다. 소요 시간(0이면 클립 길이) 뒤에 내려갑니다.</source>
        <translation>过场动画输入在此槽位从头播放，到切换点时交换预览与输出。持续时间（0 表示片段长度）结束后移除。</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>화면 속 화면 위치</source>
        <translation>画中画位置</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>줌 X</source>
        <translation>缩放 X</translation>
    </message>
    <message>
        <source>줌 Y</source>
        <translation>缩放 Y</translation>
    </message>
    <message>
        <source>팬 X</source>
        <translation>平移 X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>平移 Y</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>旋转轴（Z → X → Y）</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>旋转</translation>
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
        <translation>裁剪</translation>
    </message>
    <message>
        <source>둥근 모서리 (픽셀)</source>
        <translation>圆角（像素）</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>边框</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PathForm</name>
    <message>
        <source>찾아보기</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>从列表中删除所选项目。如果未选择任何项目，则清空整个列表。</translation>
    </message>
    <message>
        <source>폴더 고르기</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>파일 열기</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PerformanceSettingsPage</name>
    <message>
        <source>사용 중: (렌더러 정보 없음)</source>
        <translation>使用中：(无渲染器信息)</translation>
    </message>
    <message>
        <source>그래픽 어댑터 안내</source>
        <translation>关于图形适配器</translation>
    </message>
    <message>
        <source>그래픽 어댑터:</source>
        <translation>图形适配器:</translation>
    </message>
    <message>
        <source>낮은 지연 캡처</source>
        <translation>低延迟采集</translation>
    </message>
    <message>
        <source>카메라 입력 지연을 약 1프레임 줄이지만 GPU 부하가 크게 늘어납니다 (저장만: VASK 카메라 경로는 이미 최소 버퍼)</source>
        <translation>将摄像机输入延迟减少约 1 帧，但 GPU 负载会大幅增加 (仅保存：VASK 摄像机路径已使用最小缓冲)</translation>
    </message>
    <message>
        <source>높은 입력 성능 모드</source>
        <translation>高输入性能模式</translation>
    </message>
    <message>
        <source>카메라가 8대를 넘고 입력이 많을 때 (저장만)</source>
        <translation>摄像机超过 8 台且输入较多时 (仅保存)</translation>
    </message>
    <message>
        <source>3GB 이상 메모리 그래픽 카드 전용</source>
        <translation>仅限 3GB 以上显存的显卡</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 때 미리보기 썸네일 표시</source>
        <translation>查找 NDI 源时显示预览缩略图</translation>
    </message>
    <message>
        <source>입력 추가 › NDI / OMT의 NDI® 목록에 소스마다 작은 그림을 보여 줍니다 (소스마다 낮은 대역폭으로 한 장)</source>
        <translation>在 添加输入 › NDI / OMT 的 NDI® 列表中为每个源显示小图 (每个源以低带宽取一帧)</translation>
    </message>
    <message>
        <source>다른 서브넷에 있어 저절로 보이지 않는 컴퓨터의 IP 주소 (쉼표로 구분). 그 컴퓨터의 NDI 소스도 목록에 나옵니다.</source>
        <translation>位于其他子网、无法自动发现的计算机的 IP 地址 (以逗号分隔)。这些计算机的 NDI 源也会出现在列表中。</translation>
    </message>
    <message>
        <source>NDI 소스를 더 찾을 주소:</source>
        <translation>额外查找 NDI 源的地址:</translation>
    </message>
    <message>
        <source>NDI 그룹을 나눈 네트워크에서 찾을 그룹 (쉼표로 구분, 비우면 기본 그룹).</source>
        <translation>在划分了 NDI 组的网络中要查找的组 (以逗号分隔，留空则为默认组)。</translation>
    </message>
    <message>
        <source>NDI 그룹:</source>
        <translation>NDI 组:</translation>
    </message>
    <message>
        <source>%1 실행 중 Windows 업데이트 끄기</source>
        <translation>%1 运行时关闭 Windows 更新</translation>
    </message>
    <message>
        <source>저장만: Windows 업데이트 서비스를 바꾸려면 관리자 권한이 필요해 %1은 시스템 설정을 바꾸지 않습니다</source>
        <translation>仅保存：更改 Windows 更新服务需要管理员权限，因此 %1 不会更改系统设置</translation>
    </message>
    <message>
        <source>GPU / CPU 경고 표시</source>
        <translation>显示 GPU / CPU 警告</translation>
    </message>
    <message>
        <source>렌더 시간이 30 ms 또는 전체 CPU가 75 %를 5초 넘게 넘으면 상태 표시줄에 빨간 경고</source>
        <translation>渲染时间超过 30 ms 或总 CPU 超过 75 % 持续 5 秒以上时，在状态栏显示红色警告</translation>
    </message>
    <message>
        <source>상태 표시줄에 네트워크 표시</source>
        <translation>在状态栏显示网络</translation>
    </message>
    <message>
        <source>유선 LAN·Wi-Fi·모바일 연결마다 상태(빠진 케이블은 회색)와 받기/보내기 속도를 상태 표시줄 오른쪽에 표시. 클릭하면 연결별 그래프와 지연을 보는 네트워크 상태 창</source>
        <translation>在状态栏右侧显示每个有线 LAN、Wi-Fi 和移动连接的状态 (拔出的网线为灰色) 以及接收/发送速度。单击打开网络状态窗口，查看各连接的图表和延迟</translation>
    </message>
    <message>
        <source>Preview·Output·전체 화면 표시 방식 (녹화·송출에는 영향 없음; 저장만)</source>
        <translation>Preview、Output 和全屏的显示方式 (不影响录制和推流；仅保存)</translation>
    </message>
    <message>
        <source>표시 방법:</source>
        <translation>显示方式:</translation>
    </message>
    <message>
        <source>마스터 시계와 외부 장비 시계의 차이 보정 (시계가 느리면 +, 빠르면 −; 저장만)</source>
        <translation>校正主时钟与外部设备时钟的差异 (时钟慢则 +，快则 −；仅保存)</translation>
    </message>
    <message>
        <source>ms (1시간당)</source>
        <translation>ms (每小时)</translation>
    </message>
    <message>
        <source>시계 조정:</source>
        <translation>时钟调整:</translation>
    </message>
    <message>
        <source>렌더 그래픽 어댑터:</source>
        <translation>渲染图形适配器:</translation>
    </message>
    <message>
        <source>출력 형식:</source>
        <translation>输出格式:</translation>
    </message>
    <message>
        <source>비디오 렌더러:</source>
        <translation>视频渲染器:</translation>
    </message>
    <message>
        <source>미리보기 프레임 건너뛰기:</source>
        <translation>预览跳帧:</translation>
    </message>
    <message>
        <source>%1 프로세스의 우선 순위 (확인을 누르면 바로 적용)</source>
        <translation>%1 进程的优先级 (按确定后立即生效)</translation>
    </message>
    <message>
        <source>응용 프로그램 우선 순위:</source>
        <translation>应用程序优先级:</translation>
    </message>
    <message>
        <source>YUV 입력의 16-235를 0-255로 자동 변환 (사용 중)</source>
        <translation>自动将 YUV 输入的 16-235 转换为 0-255 (使用中)</translation>
    </message>
    <message>
        <source>입력 창에서 효과 끄기</source>
        <translation>关闭输入窗口中的效果</translation>
    </message>
    <message>
        <source>FlipEx (전체 화면)</source>
        <translation>FlipEx (全屏)</translation>
    </message>
    <message>
        <source>FlipEx (미리보기)</source>
        <translation>FlipEx (预览)</translation>
    </message>
    <message>
        <source>출력을 화면 주사율에 맞춤</source>
        <translation>输出与屏幕刷新率同步</translation>
    </message>
    <message>
        <source>GT 표면 잠금</source>
        <translation>锁定 GT 表面</translation>
    </message>
    <message>
        <source>메모리 잠금</source>
        <translation>锁定内存</translation>
    </message>
    <message>
        <source>고성능 모드</source>
        <translation>高性能模式</translation>
    </message>
    <message>
        <source>Optimus 그래픽 호환</source>
        <translation>Optimus 显卡兼容</translation>
    </message>
    <message>
        <source>NDI 오류 인코더 격리 모드</source>
        <translation>NDI 故障编码器隔离模式</translation>
    </message>
    <message>
        <source>고급 항목은 응용 프로그램 우선 순위만 적용되고 나머지는 저장만 합니다 (DirectShow·VMR9 출력 경로가 없음).</source>
        <translation>高级项目中仅应用程序优先级生效，其余仅保存 (没有 DirectShow 和 VMR9 输出路径)。</translation>
    </message>
    <message>
        <source>적용되는 항목: NDI 썸네일·찾을 주소·그룹, GPU / CPU 경고 표시, 상태 표시줄에 네트워크 표시. 나머지는 공장값으로 저장되며, 해당 기능(카메라 지연·표시 방식)과 함께 동작합니다.</source>
        <translation>生效的项目：NDI 缩略图、查找地址和组、GPU / CPU 警告显示、状态栏网络显示。其余项目按出厂值保存，并随相应功能 (摄像机延迟、显示方式) 一起生效。</translation>
    </message>
    <message>
        <source>그래픽 어댑터</source>
        <translation>图形适配器</translation>
    </message>
    <message>
        <source>%1의 화면 합성에 쓰는 그래픽 카드입니다. 모니터가 연결된 그래픽 카드와 같아야 가장 빠릅니다. 그래픽 카드가 둘인 노트북은 운영체제의 그래픽 설정에서 %1에 고성능 GPU를 지정하세요.</source>
        <translation>%1 用于画面合成的显卡。与连接显示器的显卡相同时速度最快。有两块显卡的笔记本电脑，请在操作系统的图形设置中为 %1 指定高性能 GPU。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PhotosForm</name>
    <message>
        <source>폴더 하나의 사진을 슬라이드쇼로 보여 줍니다.</source>
        <translation>以幻灯片形式显示一个文件夹中的照片。</translation>
    </message>
    <message>
        <source>썸네일 사용 안 함</source>
        <translation>不使用缩略图</translation>
    </message>
    <message>
        <source>폴더 이름</source>
        <translation>文件夹名称</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PickDialog</name>
    <message>
        <source>색 고르기</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>키로 뺄 색을 누르세요 (Esc = 취소)</source>
        <translation>点击要抠除的颜色（Esc = 取消）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PipPreview</name>
    <message>
        <source>드래그 = 이동, Shift+드래그 = 크기</source>
        <translation>拖动 = 移动，Shift+拖动 = 调整大小</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PlaybackBar</name>
    <message>
        <source>재생 / 일시 정지</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>从头播放</translation>
    </message>
    <message>
        <source>재생 위치: 끌어서 이동</source>
        <translation>播放位置：拖动以移动</translation>
    </message>
    <message>
        <source>위치 / 길이, 남은 시간</source>
        <translation>位置 / 时长，剩余时间</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionDesigner</name>
    <message>
        <source>끌기: 팬 · 모서리: 줌 (%2: 가로·세로 따로) · 변: 자르기 · Shift: 한 방향 · %1: 자석 끄기 · Esc: 되돌리기</source>
        <translation>拖动：平移 · 角：缩放（%2：宽高分别）· 边：裁剪 · Shift：单一方向 · %1：关闭吸附 · Esc：还原</translation>
    </message>
    <message>
        <source>송출 중: 끌어서 옮기면 송출 화면도 바로 바뀝니다</source>
        <translation>正在播出：拖动会立即改变播出画面</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PositionTab</name>
    <message>
        <source>복사</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>위치·자르기·테두리를 복사합니다 (다른 레이어·입력에 붙여넣기)</source>
        <translation>复制位置、裁剪和边框（粘贴到其他图层或输入）</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>줌 X</source>
        <translation>缩放 X</translation>
    </message>
    <message>
        <source>줌 Y</source>
        <translation>缩放 Y</translation>
    </message>
    <message>
        <source>팬 X</source>
        <translation>平移 X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>平移 Y</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>旋转轴 (Z → X → Y)</translation>
    </message>
    <message>
        <source>소스 회전: 누를 때마다 시계 방향 90°, 화면에 맞게 줌 (세로 영상)</source>
        <translation>源旋转：每按一次顺时针 90°，缩放以适合画面（竖屏视频）</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>자르기 X1</source>
        <translation>裁剪 X1</translation>
    </message>
    <message>
        <source>자르기 Y1</source>
        <translation>裁剪 Y1</translation>
    </message>
    <message>
        <source>자르기 X2</source>
        <translation>裁剪 X2</translation>
    </message>
    <message>
        <source>자르기 Y2</source>
        <translation>裁剪 Y2</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>테두리 색</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>색</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>모두 재설정</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>메인</source>
        <translation>主画面</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PowerPointForm</name>
    <message>
        <source>파일을 고르기 전에 열려 있는 PowerPoint 문서를 저장하고 닫으세요.</source>
        <translation>选择文件前，请保存并关闭已打开的 PowerPoint 文档。</translation>
    </message>
    <message>
        <source>파워포인트 (*.pptx *.ppt *.pps *.ppsx);;모든 파일 (*)</source>
        <translation>PowerPoint (*.pptx *.ppt *.pps *.ppsx);;所有文件 (*)</translation>
    </message>
    <message>
        <source>LibreOffice(soffice)가 없어 슬라이드를 내보낼 수 없습니다.</source>
        <translation>未找到 LibreOffice (soffice)，无法导出幻灯片。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PtzTab</name>
    <message>
        <source>장치 유형</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP 주소</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>이 위치에 입력 만들기</source>
        <translation>在此位置创建输入</translation>
    </message>
    <message>
        <source>입력 미리보기에 항상 미리보기 이미지 표시</source>
        <translation>在输入预览中始终显示预览图像</translation>
    </message>
    <message>
        <source>줌:</source>
        <translation>缩放：</translation>
    </message>
    <message>
        <source>줌 속도</source>
        <translation>缩放速度</translation>
    </message>
    <message>
        <source>웹 주소</source>
        <translation>网址</translation>
    </message>
    <message>
        <source>입력 %1 업데이트</source>
        <translation>更新输入 %1</translation>
    </message>
    <message>
        <source>PTZ 가상 입력 (카메라: 입력 %1)</source>
        <translation>PTZ 虚拟输入（摄像机：输入 %1）</translation>
    </message>
    <message>
        <source>PTZ 제어를 쓸 수 없습니다.</source>
        <translation>无法使用 PTZ 控制。</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingInfoDialog</name>
    <message>
        <source>모노(1채널)</source>
        <translation>单声道（1 声道）</translation>
    </message>
    <message>
        <source>스테레오(2채널)</source>
        <translation>立体声（2 声道）</translation>
    </message>
    <message>
        <source>파일: %1
형식: MP3 %2 kb/s %3 (소리만, 영상 없음)
오디오: %4   오디오 지연: %5 밀리초
경과: %6   파일 크기: %7 KB
기록한 샘플: %8   버린 샘플: %9</source>
        <translation>文件：%1
格式：MP3 %2 kb/s %3（仅声音，无视频）
音频：%4   音频延迟：%5 毫秒
已用时间：%6   文件大小：%7 KB
已写入采样：%8   已丢弃采样：%9</translation>
    </message>
    <message>
        <source>녹화 정보</source>
        <translation>录制信息</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>녹화 2</source>
        <translation>录制 2</translation>
    </message>
    <message>
        <source>파일: %1
크기: %2x%3   코덱: H264 (%4)
시스템: %5   경과: %6
기록한 프레임: %7   초당: %8
빠진 프레임: %9 (렌더 리드백 %10, 인코더 대기열 %11)
오디오: 마스터  샘플 %12, 버린 샘플 %13</source>
        <translation>文件：%1
尺寸：%2x%3   编解码器：H264 (%4)
系统：%5   已用时间：%6
已写入帧：%7   每秒：%8
丢失帧：%9（渲染回读 %10，编码器队列 %11）
音频：主输出  采样 %12，丢弃采样 %13</translation>
    </message>
    <message>
        <source>인코더 확인 중</source>
        <translation>正在检查编码器</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingSetupDialog</name>
    <message>
        <source>녹화 설정</source>
        <translation>录制设置</translation>
    </message>
    <message>
        <source>WMV 스트리밍</source>
        <translation>WMV 流式传输</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>高画质 AVI</translation>
    </message>
    <message>
        <source>MP3 (소리만)</source>
        <translation>MP3（仅音频）</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>파일 형식</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>录制 WAV 文件</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>마지막 녹화의 인코더: %1</source>
        <translation>上次录制的编码器：%1</translation>
    </message>
    <message>
        <source>MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다</source>
        <translation>MP3 只录制声音，因此音频始终开启</translation>
    </message>
    <message>
        <source>녹화 파일 이름</source>
        <translation>录制文件名</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 보통 30p에서 -80, 25p에서 -100 정도입니다.</source>
        <translation>将录制的声音调整为比画面晚（正值）或早（负值）。经过外部调音台的声音通常在 30p 时约为 -80，25p 时约为 -100。</translation>
    </message>
    <message>
        <source>오디오 지연</source>
        <translation>音频延迟</translation>
    </message>
    <message>
        <source>영상 없이 소리만 MP3 파일로 녹음합니다 (LAME %1).</source>
        <translation>仅将声音录制为 MP3 文件，不含视频 (LAME %1)。</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>녹화 2는 녹화 1과 함께 시작하고 멈춥니다</source>
        <translation>录制 2 与录制 1 一同开始和停止</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>예</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>영상 없이 아래 오디오 선택의 소리만 MP3 파일로 녹음합니다. 영상 인코더는 쓰지 않습니다.</source>
        <translation>不含视频，仅将下方音频选择的声音录制为 MP3 文件。不使用视频编码器。</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>比特率 (Mbps)</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>使用硬件编码器</translation>
    </message>
    <message>
        <source>하드웨어 H.264 인코더(VA-API, NVENC 등)가 열리면 그것으로 녹화합니다. 끄면 소프트웨어 인코더.</source>
        <translation>若能打开硬件 H.264 编码器 (VA-API、NVENC 等)，则用它录制。关闭时使用软件编码器。</translation>
    </message>
    <message>
        <source>장애 내성</source>
        <translation>容错</translation>
    </message>
    <message>
        <source>조각난(fragmented) MP4로 저장해 정전·강제 종료 뒤에도 그때까지의 영상이 남습니다. 일부 재생기와 맞지 않을 수 있습니다.</source>
        <translation>以分片 (fragmented) MP4 保存，断电或强制退出后仍保留此前的视频。部分播放器可能不兼容。</translation>
    </message>
    <message>
        <source>녹화할 믹스: 마스터, 버스 하나 또는 버스 조합(MA = 마스터와 버스 A를 나란히 4채널). MP4·MKV·FFMPEG는 앞 2채널만 기록하고 AVI는 모든 채널을 기록합니다.</source>
        <translation>要录制的混音：主输出、单条总线或总线组合 (MA = 主输出与总线 A 并列，共 4 声道)。MP4、MKV、FFMPEG 只记录前 2 声道，AVI 记录全部声道。</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (Kbps)</source>
        <translation>音频比特率 (Kbps)</translation>
    </message>
    <message>
        <source>고정 비트레이트(CBR) MP3, 48 kHz. 말소리는 128, 음악은 192 이상을 권합니다.</source>
        <translation>固定比特率 (CBR) MP3，48 kHz。语音建议 128，音乐建议 192 及以上。</translation>
    </message>
    <message>
        <source>MP3 비트레이트 (Kbps)</source>
        <translation>MP3 比特率 (Kbps)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1분</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>녹화를 끊지 않고 이 간격마다 새 파일로 나눕니다(파일 이름은 각 파일의 시작 시각).</source>
        <translation>不中断录制，按此间隔拆分为新文件 (文件名为各文件的开始时间)。</translation>
    </message>
    <message>
        <source>새 파일 분할 간격</source>
        <translation>新文件拆分间隔</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>녹화와 함께 오디오 선택의 모든 채널을 무압축 WAV(48 kHz 16비트)로 따로 저장합니다. 영상 파일의 소리에는 영향이 없습니다.</source>
        <translation>录制时另将音频选择的全部声道保存为无压缩 WAV (48 kHz 16 位)。不影响视频文件的声音。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptEditDialog</name>
    <message>
        <source>스크립트 편집</source>
        <translation>编辑脚本</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>로컬 스크립트 (이 프리셋에만)</source>
        <translation>本地脚本(仅此预设)</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>웹 스크립팅</source>
        <translation>Web 脚本</translation>
    </message>
    <message>
        <source>웹 스크립팅: 한 줄에 Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</source>
        <translation>Web 脚本:每行一条 Function=Fade&amp;Input=1&amp;Duration=1000, Sleep 2000</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>이름을 정하세요 (&quot;%1&quot;은 쓸 수 없습니다).</source>
        <translation>请设置名称(不能使用&quot;%1&quot;)。</translation>
    </message>
    <message>
        <source>저장됨</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>스크립트 가져오기</source>
        <translation>导入脚本</translation>
    </message>
    <message>
        <source>텍스트 파일 (*.txt *.js)</source>
        <translation>文本文件 (*.txt *.js)</translation>
    </message>
    <message>
        <source>스크립트 내보내기</source>
        <translation>导出脚本</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ScriptsPage</name>
    <message>
        <source>이름</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>모두 중지</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>이 환경에서는 스크립트를 실행할 수 없습니다.</source>
        <translation>此环境下无法运行脚本。</translation>
    </message>
    <message>
        <source>중지</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>스크립트 &quot;%1&quot;을(를) 완전히 지울까요?</source>
        <translation>要彻底删除脚本&quot;%1&quot;吗?</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SettingsDialog</name>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>렌더러</source>
        <translation>渲染器</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT</source>
        <translation>输出 / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>성능</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>디코더</source>
        <translation>解码器</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>外部输出</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>오디오 출력</source>
        <translation>音频输出</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>网页控制器</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Tally 灯</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>激活器</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>警报</translation>
    </message>
    <message>
        <source>정보</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>영상 통화</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <source>내 기기</source>
        <translation>我的设备</translation>
    </message>
    <message>
        <source>AI 연결</source>
        <translation>AI 连接</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>고급 설정 표시</source>
        <translation>显示高级设置</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>推流</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>多路录制</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <translation>SRT 输出</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <translation>回放录制</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <translation>全屏输出</translation>
    </message>
    <message>
        <source>고급 설정은 문제 해결 안내를 받았을 때만 바꾸세요. 계속할까요?</source>
        <translation>仅在收到故障排除指导时才更改高级设置。是否继续？</translation>
    </message>
    <message>
        <source>설정 가져오기</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>VASK 설정 (*.ini)</source>
        <translation>VASK 设置 (*.ini)</translation>
    </message>
    <message>
        <source>VASK 설정 파일이 아니거나 읽을 수 없습니다.</source>
        <translation>不是 VASK 设置文件，或无法读取。</translation>
    </message>
    <message>
        <source>설정 내보내기</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>설정 파일을 쓸 수 없습니다.</source>
        <translation>无法写入设置文件。</translation>
    </message>
    <message>
        <source>모든 설정을 처음 설치한 상태로 되돌릴까요? (확인을 누르면 저장됩니다)</source>
        <translation>将所有设置恢复为初次安装时的状态？(按确定后保存)</translation>
    </message>
    <message>
        <source>테마:</source>
        <translation>主题:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>색상:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도:</source>
        <translation>主帧率:</translation>
    </message>
    <message>
        <source>출력 크기:</source>
        <translation>输出尺寸:</translation>
    </message>
    <message>
        <source>출력 화면 비율:</source>
        <translation>输出宽高比:</translation>
    </message>
    <message>
        <source>전체 화면 1</source>
        <translation>全屏 1</translation>
    </message>
    <message>
        <source>전체 화면 2</source>
        <translation>全屏 2</translation>
    </message>
    <message>
        <source>전체 화면:</source>
        <translation>全屏:</translation>
    </message>
    <message>
        <source>자동 (보조 모니터)</source>
        <translation>自动 (副显示器)</translation>
    </message>
    <message>
        <source>전체 화면 출력을 띄울 모니터. 자동 = 주 모니터가 아닌 첫 모니터(하나뿐이면 주 모니터)</source>
        <translation>显示全屏输出的显示器。自动 = 第一个非主显示器 (只有一台时为主显示器)</translation>
    </message>
    <message>
        <source>디스플레이:</source>
        <translation>显示器:</translation>
    </message>
    <message>
        <source>모니터 전체 대신 지정한 위치·크기로 띄웁니다(X·Y는 그 모니터 왼쪽 위 기준)</source>
        <translation>以指定的位置和大小显示，而不是占满整个显示器 (X、Y 以该显示器左上角为基准)</translation>
    </message>
    <message>
        <source>위치:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>커서 숨기기</source>
        <translation>隐藏光标</translation>
    </message>
    <message>
        <source>맨 위</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>최소화</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>메인 창을 최소화하면 전체 화면 출력도 함께 숨깁니다</source>
        <translation>主窗口最小化时同时隐藏全屏输出</translation>
    </message>
    <message>
        <source>입력 크기:</source>
        <translation>输入尺寸:</translation>
    </message>
    <message>
        <source>마스터 프레임 속도·출력 크기는 다시 시작하면 적용됩니다(인터레이스 항목은 프로그레시브로 처리). 테마·입력 크기·전체 화면 출력 설정은 확인을 누르면 바로 적용됩니다.</source>
        <translation>主帧率和输出尺寸在重新启动后生效 (隔行项目按逐行处理)。主题、输入尺寸和全屏输出设置在按确定后立即生效。</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (未连接)</translation>
    </message>
    <message>
        <source>고급 모드로 시작</source>
        <translation>以高级模式启动</translation>
    </message>
    <message>
        <source>전체 화면 디스플레이로 시작</source>
        <translation>启动时打开全屏显示</translation>
    </message>
    <message>
        <source>최대화로 시작</source>
        <translation>以最大化启动</translation>
    </message>
    <message>
        <source>외부 출력 시작</source>
        <translation>启动外部输出</translation>
    </message>
    <message>
        <source>SRT 출력 시작</source>
        <translation>启动 SRT 输出</translation>
    </message>
    <message>
        <source>창 위치 기억</source>
        <translation>记住窗口位置</translation>
    </message>
    <message>
        <source>녹화·외부 출력·송출·멀티코더 버튼에 확인 표시</source>
        <translation>录制、外部输出、推流和多路录制按钮需确认</translation>
    </message>
    <message>
        <source>입력 닫기 버튼에 확인 표시</source>
        <translation>关闭输入按钮需确认</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 재생</source>
        <translation>转场时自动播放上输出的输入</translation>
    </message>
    <message>
        <source>전환할 때 출력 입력을 자동으로 처음부터 재생</source>
        <translation>转场时自动从头播放上输出的输入</translation>
    </message>
    <message>
        <source>전환 뒤 미리보기 입력을 자동으로 일시정지</source>
        <translation>转场后自动暂停预览中的输入</translation>
    </message>
    <message>
        <source>빠른 재생</source>
        <translation>快速播放</translation>
    </message>
    <message>
        <source>전환 2-4</source>
        <translation>转场 2-4</translation>
    </message>
    <message>
        <source>FTB</source>
        <translation>FTB</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>T-바</source>
        <translation>T 型推杆</translation>
    </message>
    <message>
        <source>프로덕션 시계</source>
        <translation>制作时钟</translation>
    </message>
    <message>
        <source>미리보기 창을 클릭하면 빠른 재생</source>
        <translation>单击预览窗口即快速播放</translation>
    </message>
    <message>
        <source>NDI로 Sony VISCA over IP 사용</source>
        <translation>通过 NDI 使用 Sony VISCA over IP</translation>
    </message>
    <message>
        <source>T-바 전환에서도 트리거 실행</source>
        <translation>T 型推杆转场时也执行触发器</translation>
    </message>
    <message>
        <source>컨트롤 서피스 사용</source>
        <translation>使用控制台</translation>
    </message>
    <message>
        <source>컨트롤러 플러그 앤 플레이</source>
        <translation>控制器即插即用</translation>
    </message>
    <message>
        <source>데이터 소스를 전역 설정에 저장</source>
        <translation>将数据源保存到全局设置</translation>
    </message>
    <message>
        <source>여러 인스턴스 사용</source>
        <translation>使用多个实例</translation>
    </message>
    <message>
        <source>VASK를 다시 시작하면 적용됩니다</source>
        <translation>重新启动 VASK 后生效</translation>
    </message>
    <message>
        <source>언어:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>전환 표시:</source>
        <translation>显示转场:</translation>
    </message>
    <message>
        <source>빠른 재생 전환:</source>
        <translation>快速播放转场:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>时长:</translation>
    </message>
    <message>
        <source>페이드 투 블랙 시간:</source>
        <translation>淡出至黑场时长:</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>녹화 기본 폴더:</source>
        <translation>默认录制文件夹:</translation>
    </message>
    <message>
        <source>파일 이름 형식:</source>
        <translation>文件名格式:</translation>
    </message>
    <message>
        <source>예:</source>
        <translation>示例:</translation>
    </message>
    <message>
        <source> 프레임</source>
        <translation> 帧</translation>
    </message>
    <message>
        <source>녹화 메모리 버퍼:</source>
        <translation>录制内存缓冲:</translation>
    </message>
    <message>
        <source>이전 설정으로 녹화를 자동 설정</source>
        <translation>自动按上次的设置配置录制</translation>
    </message>
    <message>
        <source>인터레이스 녹화</source>
        <translation>隔行录制</translation>
    </message>
    <message>
        <source>코덱·비트레이트·파일 이름 줄기는 하단 바 녹화 ⚙(녹화 설정 창)에서 바꿉니다.</source>
        <translation>编解码器、比特率和文件名主干在底栏的录制 ⚙ (录制设置窗口) 中更改。</translation>
    </message>
    <message>
        <source>녹화 기본 폴더</source>
        <translation>默认录制文件夹</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>포트:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>웹 사이트 주소:</source>
        <translation>网址:</translation>
    </message>
    <message>
        <source>같은 네트워크의 휴대 전화·태블릿 브라우저에서 이 주소를 열면 웹 컨트롤러(단축키·스위처·탈리)를 쓸 수 있습니다.</source>
        <translation>在同一网络的手机或平板浏览器中打开此地址，即可使用网页控制器 (快捷键、切换台、Tally)。</translation>
    </message>
    <message>
        <source>사용자 이름:</source>
        <translation>用户名:</translation>
    </message>
    <message>
        <source>암호:</source>
        <translation>密码:</translation>
    </message>
    <message>
        <source>로그인 없이 허용할 페이지:</source>
        <translation>无需登录即可访问的页面:</translation>
    </message>
    <message>
        <source>이 컴퓨터의 프로그램은 로그인 없이 접근 허용</source>
        <translation>允许本机程序无需登录即可访问</translation>
    </message>
    <message>
        <source>웹 및 TCP API 보안 강화</source>
        <translation>加强网页和 TCP API 安全</translation>
    </message>
    <message>
        <source>LAN에서만 접근 허용</source>
        <translation>仅允许来自局域网的访问</translation>
    </message>
    <message>
        <source>TCP 포트:</source>
        <translation>TCP 端口:</translation>
    </message>
    <message>
        <source>웹 컨트롤러 페이지(/, /controller, /tally, %1 /livepen/)와 HTTP API(/api)가 이 포트로 열립니다. HTTP 포트·사용 변경은 다시 시작하면, 로그인·LAN 제한·TCP API 변경은 확인을 누르면 바로 적용됩니다. TCP 포트도 바꿀 수 있습니다(호환 클라이언트의 기본값은 8099).</source>
        <translation>网页控制器页面 (/, /controller, /tally, %1 /livepen/) 和 HTTP API (/api) 通过此端口开放。HTTP 端口和启用的更改在重新启动后生效；登录、局域网限制和 TCP API 的更改在按确定后立即生效。TCP 端口也可更改 (兼容客户端默认为 8099)。</translation>
    </message>
    <message>
        <source>API로 추가하는 데이터 소스 파일은 이 폴더 안에 있어야 합니다</source>
        <translation>通过 API 添加的数据源文件必须位于此文件夹内</translation>
    </message>
    <message>
        <source>데이터 소스 폴더:</source>
        <translation>数据源文件夹:</translation>
    </message>
    <message>
        <source>데이터 소스 폴더</source>
        <translation>数据源文件夹</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutDialog</name>
    <message>
        <source>단축키</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>찾기...</source>
        <translation>查找...</translation>
    </message>
    <message>
        <source>MIDI·게임 컨트롤러의 컨트롤 찾기</source>
        <translation>查找 MIDI·游戏控制器的控件</translation>
    </message>
    <message>
        <source>모든 값</source>
        <translation>任意值</translation>
    </message>
    <message>
        <source>MIDI 값</source>
        <translation>MIDI 值</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>(기능 선택...)</source>
        <translation>(选择功能...)</translation>
    </message>
    <message>
        <source>입력 번호에 단축키 지정</source>
        <translation>按输入编号绑定</translation>
    </message>
    <message>
        <source>이 프리셋에만 (로컬 단축키)</source>
        <translation>仅此预设 (本地快捷键)</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>키:</source>
        <translation>按键:</translation>
    </message>
    <message>
        <source>컨트롤:</source>
        <translation>控件:</translation>
    </message>
    <message>
        <source>기능:</source>
        <translation>功能:</translation>
    </message>
    <message>
        <source>시간:</source>
        <translation>时长:</translation>
    </message>
    <message>
        <source>입력:</source>
        <translation>输入:</translation>
    </message>
    <message>
        <source>값:</source>
        <translation>值:</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>(키보드 키)</source>
        <translation>(键盘按键)</translation>
    </message>
    <message>
        <source>키와 기능을 지정하세요.</source>
        <translation>请指定按键和功能。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutPadDialog</name>
    <message>
        <source>단축키</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>등록된 단축키가 없습니다. 편집을 눌러 설정 &gt; 단축키에서 추가하세요.</source>
        <translation>没有已注册的快捷键。请按&quot;编辑&quot;，在 设置 &gt; 快捷键 中添加。</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Web 控制器</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>%1: %2 %3 %4</source>
        <translation>%1：%2 %3 %4</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutsPage</name>
    <message>
        <source>모두</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>키보드</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>컨트롤 서피스</source>
        <translation>控制台</translation>
    </message>
    <message>
        <source>조이스틱</source>
        <translation>摇杆</translation>
    </message>
    <message>
        <source>찾기</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>이 버튼을 누른 뒤 키를 누르면 그 키를 쓰는 단축키 줄을 고릅니다</source>
        <translation>点击此按钮后按下按键，即可选中使用该键的快捷键行</translation>
    </message>
    <message>
        <source>키</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>값</source>
        <translation>值</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>범위</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>복제</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>MIDI 설정</source>
        <translation>MIDI 设置</translation>
    </message>
    <message>
        <source>템플릿</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>출하 상태에는 단축키가 없습니다. &apos;추가&apos;로 키와 기능을 정하고, &apos;찾기&apos;를 누른 뒤 키를 누르면 그 키를 쓰는 줄을 고릅니다.</source>
        <translation>初始状态下没有快捷键。用“添加”指定按键和功能；点击“查找”后按下按键，即可选中使用该键的行。</translation>
    </message>
    <message>
        <source>(없는 입력)</source>
        <translation>(不存在的输入)</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>이 프리셋</source>
        <translation>此预设</translation>
    </message>
    <message>
        <source>전역</source>
        <translation>全局</translation>
    </message>
    <message>
        <source>누르세요...</source>
        <translation>请按键...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePage</name>
    <message>
        <source>이 소스 이름에는 &quot;|&quot;가 들어 있어 입력으로 추가할 수 없습니다.</source>
        <translation>此源名称包含“|”，无法添加为输入。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePopup</name>
    <message>
        <source>새 입력 %1개 · 출처 (선택)</source>
        <translation>%1 个新输入 · 来源 (可选)</translation>
    </message>
    <message>
        <source>제공처 (비우면 넣지 않음)</source>
        <translation>提供方 (留空则不设置)</translation>
    </message>
    <message>
        <source>넣기</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatisticsDialog</name>
    <message>
        <source>통계</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>소스 드롭</source>
        <translation>源丢帧</translation>
    </message>
    <message>
        <source>렌더러 드롭</source>
        <translation>渲染器丢帧</translation>
    </message>
    <message>
        <source>재동기</source>
        <translation>重新同步</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>개요</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>SRT statistics column: the connection</comment>
        <translation>连接</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>대역폭</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>패킷 손실</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>총 데이터</source>
        <translation>总数据量</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>소스</source>
        <translation>源</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>丢帧</translation>
    </message>
    <message>
        <source>인코더</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>대역폭(mbps)</source>
        <translation>带宽 (Mbps)</translation>
    </message>
    <message>
        <source>프레임당 처리 시간</source>
        <translation>每帧处理时间</translation>
    </message>
    <message>
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>방식</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>분석 fps</source>
        <translation>分析 fps</translation>
    </message>
    <message>
        <source>프레임당 ms</source>
        <translation>每帧 ms</translation>
    </message>
    <message>
        <source>드롭</source>
        <translation>丢帧</translation>
    </message>
    <message>
        <source>사람</source>
        <translation>人数</translation>
    </message>
    <message>
        <source>AI 비전</source>
        <translation>AI 视觉</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>%1 fps · 렌더 %2 ms</source>
        <translation>%1 fps · 渲染 %2 ms</translation>
    </message>
    <message>
        <source>%1/%2 ms 드롭: %3/%4 리샘플: 0/0</source>
        <translation>%1/%2 ms 丢弃: %3/%4 重采样: 0/0</translation>
    </message>
    <message>
        <source>재생 중</source>
        <translation>播放中</translation>
    </message>
    <message>
        <source>일시정지</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>AI 비전이 이 실행에 없습니다.</source>
        <translation>此版本不含 AI 视觉。</translation>
    </message>
    <message>
        <source>SRT 패킷 손실·RTT와 OMT는 측정하지 않습니다.</source>
        <translation>不测量 SRT 丢包、RTT 和 OMT。</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>主输出</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>推流 %1</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>多路录制</translation>
    </message>
    <message>
        <source>SRT 출력 %1</source>
        <translation>SRT 输出 %1</translation>
    </message>
    <message>
        <source>AI 비전: 분석하는 입력 없음</source>
        <translation>AI 视觉：没有正在分析的输入</translation>
    </message>
    <message>
        <source>AI 비전: 준비 중…</source>
        <translation>AI 视觉：准备中…</translation>
    </message>
    <message>
        <source>AI 비전: %1 · CPU %2 % · %3 %4 % · 프레임당 %5 ms · 드롭 %6</source>
        <translation>AI 视觉：%1 · CPU %2 % · %3 %4 % · 每帧 %5 毫秒 · 丢弃 %6</translation>
    </message>
    <message>
        <source>분석 시간</source>
        <translation>分析时间</translation>
    </message>
    <message>
        <source>GPU 사용 시간</source>
        <translation>GPU 使用时间</translation>
    </message>
    <message>
        <source>AI 비전을 쓸 수 없습니다: %1</source>
        <translation>无法使用 AI 视觉：%1</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>런타임 없음</source>
        <translation>无运行时</translation>
    </message>
    <message>
        <source>사람 찾는 중</source>
        <translation>正在寻找人物</translation>
    </message>
    <message>
        <source>추적 중</source>
        <translation>跟踪中</translation>
    </message>
    <message>
        <source>방송 중 고정</source>
        <translation>播出中保持</translation>
    </message>
    <message>
        <source>AI 일시정지</source>
        <translation>AI 已暂停</translation>
    </message>
    <message>
        <source>디지털</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>준비하는 중</source>
        <translation>准备中</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatusBarView</name>
    <message>
        <source>렌더러: %1</source>
        <translation>渲染器：%1</translation>
    </message>
    <message>
        <source>GPU 경고: 렌더 시간 %1 ms</source>
        <translation>GPU 警告：渲染时间 %1 ms</translation>
    </message>
    <message>
        <source>CPU 경고: %1 %</source>
        <translation>CPU 警告：%1 %</translation>
    </message>
    <message>
        <source>렌더 시간:</source>
        <translation>渲染时间:</translation>
    </message>
    <message>
        <source>GPU 메모리:</source>
        <translation>GPU 内存:</translation>
    </message>
    <message>
        <source>전체:</source>
        <translation>总计:</translation>
    </message>
    <message>
        <source>네트워크 상태 창 열기</source>
        <translation>打开网络状态窗口</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlertBand</name>
    <message>
        <source>비트레이트 낮추기</source>
        <translation>降低码率</translation>
    </message>
    <message>
        <source>자세히</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>이 송출 끄기</source>
        <translation>关闭此推流</translation>
    </message>
    <message>
        <source>이 목적지의 송출만 멈춥니다 (다른 송출·녹화는 그대로)</source>
        <translation>仅停止向此目标的推流 (其他推流和录制不受影响)</translation>
    </message>
    <message>
        <source>이 경고 숨기기 (그 송출의 상태가 바뀌면 다시 보임)</source>
        <translation>隐藏此警告 (该推流状态变化时再次显示)</translation>
    </message>
    <message>
        <source>송출 중에는 비트레이트를 바꿀 수 없어 이 송출의 설정을 엽니다. 권장: 비디오 %1 kb/s (지금의 약 75%). 바꾼 값은 다음 연결부터 적용됩니다.</source>
        <translation>推流期间无法更改比特率，因此将打开此推流的设置。建议：视频 %1 kb/s (约为当前的 75%)。更改后的值从下次连接起生效。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlerts</name>
    <message>
        <source>연결 중</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>인터넷이 보내는 속도를 못 따라갑니다</source>
        <translation>网络上传速度跟不上</translation>
    </message>
    <message>
        <source>프레임이 끊기고 있습니다</source>
        <translation>正在丢帧</translation>
    </message>
    <message>
        <source>데이터가 거의 나가지 않습니다</source>
        <translation>几乎没有数据发出</translation>
    </message>
    <message>
        <source>전송률이 목표보다 낮습니다</source>
        <translation>传输速率低于目标</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>正在重连</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>因错误停止</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>다시 연결 중 (%1번째 시도)</source>
        <translation>正在重连 (第 %1 次尝试)</translation>
    </message>
    <message>
        <source>%1초 뒤</source>
        <translation>%1 秒后</translation>
    </message>
    <message>
        <source>%1 외 %2곳</source>
        <translation>%1 等另外 %2 处</translation>
    </message>
    <message>
        <source>송출 끊김 · %1 — %2</source>
        <translation>推流中断 · %1 — %2</translation>
    </message>
    <message>
        <source>녹화와 다른 송출은 계속됩니다</source>
        <translation>录制和其他推流仍在继续</translation>
    </message>
    <message>
        <source>녹화는 계속됩니다</source>
        <translation>录制仍在继续</translation>
    </message>
    <message>
        <source>다른 송출은 계속됩니다</source>
        <translation>其他推流仍在继续</translation>
    </message>
    <message>
        <source>끊긴 지 %1</source>
        <translation>已中断 %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>推流 %1 · %2</translation>
    </message>
    <message>
        <source>송출 %1 · %2
마지막 오류: %3</source>
        <translation>推流 %1 · %2
最后错误：%3</translation>
    </message>
    <message>
        <source>송출 불안정 · %1</source>
        <translation>推流不稳定 · %1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>速率 %1 / 目标 %2</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>队列 %1/%2</translation>
    </message>
    <message>
        <source>최근 10초 끊긴 프레임 %1</source>
        <translation>最近 10 秒丢帧 %1</translation>
    </message>
    <message>
        <source>송출 %1 · %2
판단 규칙: %3</source>
        <translation>推流 %1 · %2
判定规则：%3</translation>
    </message>
    <message>
        <source>%1 다시 연결됨 · 끊겨 있던 시간 %2</source>
        <translation>%1 已重新连接 · 中断时长 %2</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamChips</name>
    <message>
        <source>연결 중</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>불안정</source>
        <translation>不稳定</translation>
    </message>
    <message>
        <source>다시 연결 중 %1</source>
        <translation>正在重连 %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>因错误停止</translation>
    </message>
    <message>
        <source>회선: -</source>
        <translation>线路：-</translation>
    </message>
    <message>
        <source>회선: %1</source>
        <translation>线路：%1</translation>
    </message>
    <message>
        <source>회선: %1 (보내기 %2)</source>
        <translation>线路：%1 (发送 %2)</translation>
    </message>
    <message>
        <source>끊김</source>
        <translation>丢帧</translation>
    </message>
    <message>
        <source>송출 %1 · %2</source>
        <translation>推流 %1 · %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>전송률 %1 / 목표 %2</source>
        <translation>速率 %1 / 目标 %2</translation>
    </message>
    <message>
        <source>끊긴 프레임 %1 (최근 1분 %2)</source>
        <translation>丢帧 %1 (最近 1 分钟 %2)</translation>
    </message>
    <message>
        <source>대기열 %1/%2</source>
        <translation>队列 %1/%2</translation>
    </message>
    <message>
        <source>다시 연결: %1번</source>
        <translation>重连：%1 次</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>最后错误：%1</translation>
    </message>
    <message>
        <source>클릭: 송출 상태 창</source>
        <translation>单击：推流状态窗口</translation>
    </message>
    <message>
        <source>송출 %1곳</source>
        <translation>%1 路推流</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamForm</name>
    <message>
        <source>저지연 모드</source>
        <translation>低延迟模式</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>使用硬件解码器</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>所有适配器</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>流类型</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>缓冲</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>接收地址</translation>
    </message>
    <message>
        <source>FFmpeg(LGPL) 라이브러리로 RTSP·Transport Stream(UDP·TCP)·HTTP·HLS·RTMP·SRT 스트림을 엽니다.</source>
        <translation>使用 FFmpeg (LGPL) 库打开 RTSP、Transport Stream（UDP、TCP）、HTTP、HLS、RTMP 和 SRT 流。</translation>
    </message>
    <message>
        <source>스트림 유형(전송 방식)·버퍼·저지연 모드·SRT 지연 시간·디코더 지연·암호·하드웨어 디코더를 적용합니다.</source>
        <translation>应用流类型（传输方式）、缓冲、低延迟模式、SRT 延迟、解码器延迟、密码和硬件解码器设置。</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러올 수 없으면 SRT 외의 스트림은 내장 플레이어로 엽니다.</source>
        <translation>如果无法加载 FFmpeg 库，SRT 以外的流将使用内置播放器打开。</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>호스트</source>
        <translation>主机</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthView</name>
    <message>
        <source>지금 비트레이트</source>
        <translation>当前比特率</translation>
    </message>
    <message>
        <source>목표 %1</source>
        <translation>目标 %1</translation>
    </message>
    <message>
        <source>끊긴 프레임 (최근 1분)</source>
        <translation>丢帧 (最近 1 分钟)</translation>
    </message>
    <message>
        <source>이번 송출 전체 %1</source>
        <translation>本次推流共 %1</translation>
    </message>
    <message>
        <source>대기열</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>보내기를 기다리는 프레임</source>
        <translation>等待发送的帧</translation>
    </message>
    <message>
        <source>다시 연결</source>
        <translation>重连</translation>
    </message>
    <message>
        <source>%1번</source>
        <translation>%1 次</translation>
    </message>
    <message>
        <source>끊기면 5초마다 저절로 다시 연결</source>
        <translation>断开后每 5 秒自动重连</translation>
    </message>
    <message>
        <source>송출 시간</source>
        <translation>推流时长</translation>
    </message>
    <message>
        <source>시작 %1</source>
        <translation>开始于 %1</translation>
    </message>
    <message>
        <source>회선</source>
        <translation>线路</translation>
    </message>
    <message>
        <source>네트워크 정보 없음</source>
        <translation>无网络信息</translation>
    </message>
    <message>
        <source>보내기 %1</source>
        <translation>发送 %1</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>推流 %1</translation>
    </message>
    <message>
        <source>비트레이트 (최근 60초)</source>
        <translation>比特率 (最近 60 秒)</translation>
    </message>
    <message>
        <source>60초 전</source>
        <translation>60 秒前</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>빨간 눈금 = 끊긴 프레임</source>
        <translation>红色刻度 = 丢帧</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthWindow</name>
    <message>
        <source>송출 상태</source>
        <translation>推流状态</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>推流设置...</translation>
    </message>
    <message>
        <source>송출하고 있지 않습니다. 송출을 시작하면 목적지마다 탭이 생깁니다.</source>
        <translation>当前未推流。开始推流后，每个目标都会有一个选项卡。</translation>
    </message>
    <message>
        <source>SRT 지연·손실은 표시되지 않습니다</source>
        <translation>不显示 SRT 延迟和丢包</translation>
    </message>
    <message>
        <source>VASK에 들어 있는 FFmpeg의 SRT는 지연·패킷 손실 통계를 내보내지 않아 보여 줄 수 없습니다.</source>
        <translation>VASK 内置 FFmpeg 的 SRT 不提供延迟和丢包统计，因此无法显示。</translation>
    </message>
    <message>
        <source>기록</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>송출 로그...</source>
        <translation>推流日志...</translation>
    </message>
    <message>
        <source>이 송출의 연결·FFmpeg 기록 (로그 파일 폴더도 거기서 엽니다)</source>
        <translation>此推流的连接和 FFmpeg 记录 (也可从那里打开日志文件夹)</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>关</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>불안정 · %1</source>
        <translation>不稳定 · %1</translation>
    </message>
    <message>
        <source>정상 · 송출 중</source>
        <translation>正常 · 推流中</translation>
    </message>
    <message>
        <source>송출 %1</source>
        <translation>推流 %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamMonitor</name>
    <message>
        <source>연결 시작</source>
        <translation>开始连接</translation>
    </message>
    <message>
        <source>송출 시작</source>
        <translation>推流开始</translation>
    </message>
    <message>
        <source>불안정: %1</source>
        <translation>不稳定：%1</translation>
    </message>
    <message>
        <source>다시 안정됨</source>
        <translation>已恢复稳定</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중</source>
        <translation>中断 — 正在重新连接</translation>
    </message>
    <message>
        <source>끊김 — 다시 연결 중 (%1)</source>
        <translation>中断 — 正在重新连接 (%1)</translation>
    </message>
    <message>
        <source>다시 연결됨 · 끊겨 있던 시간 %1</source>
        <translation>已重新连接 · 中断时长 %1</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>因错误停止</translation>
    </message>
    <message>
        <source>오류로 멈춤 (%1)</source>
        <translation>因错误停止 (%1)</translation>
    </message>
    <message>
        <source>송출 정지</source>
        <translation>推流停止</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamSettingsDialog</name>
    <message>
        <source>스트림 설정 - %1</source>
        <translation>流设置 - %1</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>저지연 모드</source>
        <translation>低延迟模式</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>使用硬件解码器</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>所有适配器</translation>
    </message>
    <message>
        <source>수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터</source>
        <translation>接收类型（SRT Listener、Transport Stream UDP / TCP）要绑定的本机地址。留空则为所有适配器</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>流类型</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>缓冲</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>音轨</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>接收地址</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamStatusPanel</name>
    <message>
        <source>송출 %1: %2</source>
        <translation>推流 %1：%2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>地址：%1</translation>
    </message>
    <message>
        <source>인코더: %1</source>
        <translation>编码器：%1</translation>
    </message>
    <message>
        <source>화면: %1x%2, %3 fps, 목표 %4 kb/s (영상 %5 + 오디오 %6)</source>
        <translation>画面：%1x%2，%3 fps，目标 %4 kb/s (视频 %5 + 音频 %6)</translation>
    </message>
    <message>
        <source>전송률: %1 · 버린 프레임: %2 · 대기열: %3프레임</source>
        <translation>速率：%1 · 丢弃帧：%2 · 队列：%3 帧</translation>
    </message>
    <message>
        <source>재연결: %1번</source>
        <translation>重连：%1 次</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>最后错误：%1</translation>
    </message>
    <message>
        <source>클릭: 송출 설정 열기</source>
        <translation>点击：打开推流设置</translation>
    </message>
    <message>
        <source>송출 %1개</source>
        <translation>%1 路推流</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>재연결</source>
        <translation>重连</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)</source>
        <translation>发送跟不上编码 (队列堆积超过 3 秒)</translation>
    </message>
    <message>
        <source>최근 5초 안에 버린 프레임이 있음</source>
        <translation>最近 5 秒内有丢弃的帧</translation>
    </message>
    <message>
        <source>데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)</source>
        <translation>没有数据发出 (超过 4 秒低于 16 kb/s)</translation>
    </message>
    <message>
        <source>전송률이 목표의 80% 미만 (3초 넘게)</source>
        <translation>速率低于目标的 80% (超过 3 秒)</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>正在重连</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>因错误停止</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamToast</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>单击即可关闭</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingQualityDialog</name>
    <message>
        <source>송출 품질</source>
        <translation>推流质量</translation>
    </message>
    <message>
        <source>송출할 믹스: 마스터, 버스 하나 또는 버스 조합(채널을 나란히). 여러 채널을 받지 않는 서비스가 많으니 보통은 마스터나 버스 하나를 쓰세요.</source>
        <translation>要推流的混音：主输出、单个总线或总线组合（声道并列）。许多服务不接受多声道，通常请使用主输出或单个总线。</translation>
    </message>
    <message>
        <source>비디오 비트레이트 (kbps)</source>
        <translation>视频码率 (kbps)</translation>
    </message>
    <message>
        <source>인코딩 크기</source>
        <translation>编码尺寸</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>音频码率 (kbps)</translation>
    </message>
    <message>
        <source>비디오 &gt; 소스</source>
        <translation>视频 &gt; 来源</translation>
    </message>
    <message>
        <source>비디오 &gt; 형식</source>
        <translation>视频 &gt; 格式</translation>
    </message>
    <message>
        <source>비디오 &gt; 프로필</source>
        <translation>视频 &gt; 配置</translation>
    </message>
    <message>
        <source>비디오 &gt; 레벨</source>
        <translation>视频 &gt; 级别</translation>
    </message>
    <message>
        <source>비디오 &gt; 프리셋</source>
        <translation>视频 &gt; 预设</translation>
    </message>
    <message>
        <source>비디오 &gt; 화면 비율 / 자르기</source>
        <translation>视频 &gt; 画面比例 / 裁剪</translation>
    </message>
    <message>
        <source>오디오 &gt; 형식</source>
        <translation>音频 &gt; 格式</translation>
    </message>
    <message>
        <source>오디오 &gt; 채널</source>
        <translation>音频 &gt; 声道</translation>
    </message>
    <message>
        <source>모든 스트림 공통 설정</source>
        <translation>所有流的通用设置</translation>
    </message>
    <message>
        <source>키프레임 간격 (초)</source>
        <translation>关键帧间隔（秒）</translation>
    </message>
    <message>
        <source>송출 지연 (초)</source>
        <translation>推流延迟（秒）</translation>
    </message>
    <message>
        <source>스레드</source>
        <translation>线程</translation>
    </message>
    <message>
        <source>네트워크 버퍼 (초)</source>
        <translation>网络缓冲（秒）</translation>
    </message>
    <message>
        <source>엄격한 CBR</source>
        <translation>严格 CBR</translation>
    </message>
    <message>
        <source>NAL CBR</source>
        <translation>NAL CBR</translation>
    </message>
    <message>
        <source>키프레임 정렬</source>
        <translation>关键帧对齐</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingSettingsDialog</name>
    <message>
        <source>프로필 추가</source>
        <translation>添加配置文件</translation>
    </message>
    <message>
        <source>새 프로필 이름</source>
        <translation>新配置文件名称</translation>
    </message>
    <message>
        <source>송출 설정</source>
        <translation>推流设置</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>목적지</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>표시 이름</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>채널·페이지명 (선택, 송출 상태 줄에 표시)</source>
        <translation>频道·页面名称（可选，显示在推流状态行）</translation>
    </message>
    <message>
        <source>T-바 아래 송출 상태 줄에 서비스 이름과 함께 보입니다. 스트림 키로 보내는 목적지는 채널 이름을 알 수 없어 직접 적습니다.</source>
        <translation>与服务名称一起显示在 T 型推杆下方的推流状态行。使用流密钥推送的目标无法得知频道名称，请在此填写。</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>스트림 1 품질 사용</source>
        <translation>使用流 1 的质量</translation>
    </message>
    <message>
        <source>품질 세부 설정</source>
        <translation>质量详细设置</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>내장 FFmpeg(LGPL) 엔진 하나로 송출합니다. FMLE(외부 프로그램)는 지원하지 않습니다.</source>
        <translation>使用内置的 FFmpeg (LGPL) 引擎推流。不支持 FMLE（外部程序）。</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>使用硬件编码器</translation>
    </message>
    <message>
        <source>응용 프로그램</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>모두 시작</source>
        <translation>全部开始</translation>
    </message>
    <message>
        <source>상태 보기</source>
        <translation>查看状态</translation>
    </message>
    <message>
        <source>저장 후 닫기</source>
        <translation>保存并关闭</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>流 ID</translation>
    </message>
    <message>
        <source>스트림 이름 또는 키</source>
        <translation>流名称或密钥</translation>
    </message>
    <message>
        <source>SRT 송출 (Caller 모드, MPEG-TS)</source>
        <translation>SRT 推流（Caller 模式，MPEG-TS）</translation>
    </message>
    <message>
        <source>모두 정지</source>
        <translation>全部停止</translation>
    </message>
    <message>
        <source>%1 정지</source>
        <translation>停止 %1</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>开始 %1</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>推流</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>要停止全部推流吗？</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>要停止推流 %1 吗？</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>스트림 사용자 이름</source>
        <translation>流用户名</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>사용자 에이전트</source>
        <translation>用户代理</translation>
    </message>
    <message>
        <source>서비스 로그인형 목적지는 지원하지 않습니다. 서비스가 주는 RTMP 주소와 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>不支持需要登录服务的目标。请使用服务提供的 RTMP 地址和密钥选择 Custom RTMP Server。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingStatusDialog</name>
    <message>
        <source>송출 로그</source>
        <translation>推流日志</translation>
    </message>
    <message>
        <source>로그 파일 보기</source>
        <translation>查看日志文件</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>스트림 %1: %2  %3  %4  %5 kbps  프레임 %6  드롭 %7  재연결 %8  %9</source>
        <translation>流 %1: %2  %3  %4  %5 kbps  帧 %6  丢弃 %7  重连 %8  %9</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TallyTab</name>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Arduino Tally 灯</translation>
    </message>
    <message>
        <source>COM 포트</source>
        <translation>COM 端口</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Tally 编号</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>기타 탈리 조명</source>
        <translation>其他 Tally 灯</translation>
    </message>
    <message>
        <source>웹 탈리와 다른 탈리 조명 방식은 설정 &gt; 탈리 조명 탭을 보세요.</source>
        <translation>网页 Tally 及其他 Tally 灯方式，请参阅“设置 &gt; Tally 灯”选项卡。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1（未连接）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleEditor</name>
    <message>
        <source>시각 24시간 00-24</source>
        <translation>时间 24小时制 00-24</translation>
    </message>
    <message>
        <source>시각 24시간 0-24</source>
        <translation>时间 24小时制 0-24</translation>
    </message>
    <message>
        <source>시각 12시간 00-12</source>
        <translation>时间 12小时制 00-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12</source>
        <translation>时间 12小时制 0-12</translation>
    </message>
    <message>
        <source>시각 12시간 0-12 오전/오후</source>
        <translation>时间 12小时制 0-12 上午/下午</translation>
    </message>
    <message>
        <source>정한 시각까지 카운트다운</source>
        <translation>倒计时到指定时间</translation>
    </message>
    <message>
        <source>날짜 (일/월/년)</source>
        <translation>日期 (日/月/年)</translation>
    </message>
    <message>
        <source>날짜 (월/일/년)</source>
        <translation>日期 (月/日/年)</translation>
    </message>
    <message>
        <source>날짜와 시각</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>타이틀 편집기: %1</source>
        <translation>字幕编辑器: %1</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>이미지</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>라이브</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>켜져 있으면 글자를 칠 때마다 바로 송출에 반영합니다. 끄면 다시 켤 때 반영합니다.</source>
        <translation>开启时每次输入都会立即反映到播出画面。关闭后，再次开启时才会反映。</translation>
    </message>
    <message>
        <source>타이틀 프리셋</source>
        <translation>字幕预设</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>글꼴 창</source>
        <translation>字体窗口</translation>
    </message>
    <message>
        <source>글자 작게</source>
        <translation>缩小文字</translation>
    </message>
    <message>
        <source>글자 크게</source>
        <translation>放大文字</translation>
    </message>
    <message>
        <source>색</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>글자 / 객체 색</source>
        <translation>文字 / 对象颜色</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>滚动字幕</translation>
    </message>
    <message>
        <source>티커 설정</source>
        <translation>滚动字幕设置</translation>
    </message>
    <message>
        <source>데이터 소스</source>
        <translation>数据源</translation>
    </message>
    <message>
        <source>선택한 필드에 데이터 소스 연결</source>
        <translation>将数据源连接到所选字段</translation>
    </message>
    <message>
        <source>맞춤법</source>
        <translation>拼写</translation>
    </message>
    <message>
        <source>맞춤법 검사</source>
        <translation>拼写检查</translation>
    </message>
    <message>
        <source>다른 서식...</source>
        <translation>其他格式...</translation>
    </message>
    <message>
        <source>이 필드의 글자색</source>
        <translation>此字段的文字颜色</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>카운트다운 시작</source>
        <translation>开始倒计时</translation>
    </message>
    <message>
        <source>카운트다운 일시정지 / 다시 시작</source>
        <translation>暂停 / 继续倒计时</translation>
    </message>
    <message>
        <source>카운트다운 정지</source>
        <translation>停止倒计时</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>(이미지 없음)</source>
        <translation>(无图片)</translation>
    </message>
    <message>
        <source>이미지 열기</source>
        <translation>打开图片</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>위</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>바꾸기 (처음부터 다시)</source>
        <translation>替换 (从头开始)</translation>
    </message>
    <message>
        <source>이어 붙이기</source>
        <translation>追加到末尾</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>카운트다운 설정</source>
        <translation>倒计时设置</translation>
    </message>
    <message>
        <source>거꾸로 (카운트업)</source>
        <translation>反向 (正计时)</translation>
    </message>
    <message>
        <source>정지 시각</source>
        <translation>停止时间</translation>
    </message>
    <message>
        <source>정지 중에 %1 표시</source>
        <translation>停止时显示 %1</translation>
    </message>
    <message>
        <source>시작 시각</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>길이</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>표시 형식</source>
        <translation>显示格式</translation>
    </message>
    <message>
        <source>현재 시각</source>
        <translation>当前时间</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>출연진</source>
        <translation>嘉宾</translation>
    </message>
    <message>
        <source>출연자 고르기</source>
        <translation>选择嘉宾</translation>
    </message>
    <message>
        <source>인물 목록의 출연자: 고르면 이름과 직함이 바로 바뀝니다 (송출 중이면 화면에서 그대로 바뀜)</source>
        <translation>人物列表中的嘉宾：选择后姓名和职务立即更改 (播出中也会在画面上直接更改)</translation>
    </message>
    <message>
        <source>이전 출연자</source>
        <translation>上一位嘉宾</translation>
    </message>
    <message>
        <source>다음 ▶</source>
        <translation>下一个 ▶</translation>
    </message>
    <message>
        <source>다음 출연자 (마지막 다음은 처음)</source>
        <translation>下一位嘉宾 (最后一位之后回到第一位)</translation>
    </message>
    <message>
        <source>인물 목록...</source>
        <translation>人物列表...</translation>
    </message>
    <message>
        <source>인물 목록 창</source>
        <translation>人物列表窗口</translation>
    </message>
    <message>
        <source>지금 이름 추가</source>
        <translation>添加当前姓名</translation>
    </message>
    <message>
        <source>지금 자막의 이름과 직함을 인물 목록에 출연자로 넣습니다</source>
        <translation>将当前字幕中的姓名和职务作为嘉宾加入人物列表</translation>
    </message>
    <message>
        <source>%1명</source>
        <translation>%1 人</translation>
    </message>
    <message>
        <source>인물 목록이 비어 있습니다</source>
        <translation>人物列表为空</translation>
    </message>
    <message>
        <source>이름을 먼저 적어 주세요.</source>
        <translation>请先输入姓名。</translation>
    </message>
    <message>
        <source>인물 목록의 이름은 %1자까지입니다.</source>
        <translation>人物列表中的姓名最多 %1 个字符。</translation>
    </message>
    <message>
        <source>지금 내용을 프리셋으로 추가</source>
        <translation>将当前内容添加为预设</translation>
    </message>
    <message>
        <source>고른 프리셋 지우기</source>
        <translation>删除所选预设</translation>
    </message>
    <message>
        <source>프리셋 모두 지우기</source>
        <translation>删除所有预设</translation>
    </message>
    <message>
        <source>가져오기</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>CSV 파일에서 프리셋 가져오기</source>
        <translation>从 CSV 文件导入预设</translation>
    </message>
    <message>
        <source>내보내기</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>프리셋을 CSV 파일로 내보내기</source>
        <translation>将预设导出为 CSV 文件</translation>
    </message>
    <message>
        <source>타이틀 프리셋을 모두 지울까요?</source>
        <translation>要删除所有字幕预设吗？</translation>
    </message>
    <message>
        <source>프리셋 가져오기</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <source>CSV (*.csv);;모든 파일 (*)</source>
        <translation>CSV (*.csv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>프리셋 내보내기</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>파일을 열 수 없습니다: %1</source>
        <translation>无法打开文件: %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다: %1</source>
        <translation>无法写入文件: %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleFontDialog</name>
    <message>
        <source>템플릿 기본</source>
        <translation>模板默认</translation>
    </message>
    <message>
        <source>가늘게 (ExtraLight)</source>
        <translation>特细 (ExtraLight)</translation>
    </message>
    <message>
        <source>얇게 (Light)</source>
        <translation>细 (Light)</translation>
    </message>
    <message>
        <source>보통 (Normal)</source>
        <translation>常规 (Normal)</translation>
    </message>
    <message>
        <source>중간 (Medium)</source>
        <translation>中等 (Medium)</translation>
    </message>
    <message>
        <source>약간 굵게 (SemiBold)</source>
        <translation>半粗 (SemiBold)</translation>
    </message>
    <message>
        <source>굵게 (Bold)</source>
        <translation>粗体 (Bold)</translation>
    </message>
    <message>
        <source>아주 굵게 (ExtraBold)</source>
        <translation>特粗 (ExtraBold)</translation>
    </message>
    <message>
        <source>검게 (Black)</source>
        <translation>黑体 (Black)</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>굵기</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>보통</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>기울임</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>모양</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>취소선</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>줄 간격</source>
        <translation>行距</translation>
    </message>
    <message>
        <source>적용</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleForm</name>
    <message>
        <source>타이틀</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>템플릿 찾기</source>
        <translation>查找模板</translation>
    </message>
    <message>
        <source>타이틀 템플릿 파일 (.kelmtitle)</source>
        <translation>字幕模板文件 (.kelmtitle)</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>최근</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>타이틀 템플릿 열기</source>
        <translation>打开字幕模板</translation>
    </message>
    <message>
        <source>타이틀 템플릿 (*.kelmtitle *.json);;모든 파일 (*)</source>
        <translation>字幕模板 (*.kelmtitle *.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>滚动字幕</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>记分牌</translation>
    </message>
    <message>
        <source>소셜</source>
        <translation>社交</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>세로</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <source>스팅어</source>
        <translation>过场动画</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersManagerDialog</name>
    <message>
        <source>트리거 관리자</source>
        <translation>触发器管理器</translation>
    </message>
    <message>
        <source>원본 입력</source>
        <translation>源输入</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>값</source>
        <translation>值</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>입력 설정으로 이동</source>
        <translation>转到输入设置</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 (꺼짐)</source>
        <translation>%1（关）</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersTab</name>
    <message>
        <source>트리거</source>
        <translation>触发器</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>값</source>
        <translation>值</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>지연 (ms, 최대 30000)</source>
        <translation>延迟（ms，最大 30000）</translation>
    </message>
    <message>
        <source>시간 (ms)</source>
        <translation>时间（ms）</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>이 이벤트는 해당 기능(타이틀 카운트다운·영상 통화·Zoom·리플레이)이 생기면 동작합니다.</source>
        <translation>此事件将在相应功能（字幕倒计时、视频通话、Zoom、回放）可用后生效。</translation>
    </message>
    <message>
        <source>1 = 주 출력. Mix 입력(2~16)은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>1 = 主输出。Mix 输入（2~16）在此版本中不可用。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoDelayForm</name>
    <message>
        <source>출처:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>해상도:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>저장 방식:</source>
        <translation>存储方式：</translation>
    </message>
    <message>
        <source>JPEG 메모리 버퍼</source>
        <translation>JPEG 内存缓冲</translation>
    </message>
    <message>
        <source>초:</source>
        <translation>秒：</translation>
    </message>
    <message>
        <source>%1프레임, %2초 @ %3 FPS (약 %4 MB)</source>
        <translation>%1 帧，%2 秒 @ %3 FPS（约 %4 MB）</translation>
    </message>
    <message>
        <source>카메라 입력을 출처로 쓰기</source>
        <translation>使用摄像机输入作为来源</translation>
    </message>
    <message>
        <source>저장 코덱 대신 메모리 안 JPEG 프레임으로 지연을 만듭니다. 클립 저장은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>用内存中的 JPEG 帧代替存储编解码器来实现延迟。此版本中不能保存片段。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoTab</name>
    <message>
        <source>없음</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VirtualSetForm</name>
    <message>
        <source>가상 세트를 고르세요. 진행자(크로마 키 카메라)와 화면 입력은 추가한 뒤 입력 우클릭 &gt; 설정에서 정합니다.</source>
        <translation>请选择虚拟演播室。主持人（色度键摄像机）和屏幕输入在添加后通过右键单击输入 &gt; 设置来指定。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::WebBrowserForm</name>
    <message>
        <source>너비</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>브라우저 버전</source>
        <translation>浏览器版本</translation>
    </message>
    <message>
        <source>GPU 가속 끄기</source>
        <translation>关闭 GPU 加速</translation>
    </message>
    <message>
        <source>웹 엔진은 항상 GPU 합성을 씁니다</source>
        <translation>网页引擎始终使用 GPU 合成</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>웹 주소에 암호를 넣을 수 없습니다: 암호가 제작 파일에 그대로 남습니다.</source>
        <translation>网址中不能包含密码：密码会以明文保留在制作文件中。</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>kelm::ui::YouTubeTermsPanel</name>
    <message>
        <source>YouTube 서비스 약관과 VASK 개인정보처리방침에 동의합니다</source>
        <translation>我同意 YouTube 服务条款和 VASK 隐私政策</translation>
    </message>
    <message>
        <source>동의는 이 컴퓨터에 한 번 기록되고, 방침이 바뀌면 다시 묻습니다. 동의하기 전에는 YouTube에 아무것도 요청하지 않습니다.</source>
        <translation>同意会在这台电脑上记录一次，政策变更时会再次询问。同意之前不会向 YouTube 发出任何请求。</translation>
    </message>
    <message>
        <source>YouTube 서비스 약관</source>
        <translation>YouTube 服务条款</translation>
    </message>
    <message>
        <source>Google 개인정보처리방침</source>
        <translation>Google 隐私权政策</translation>
    </message>
    <message>
        <source>VASK 개인정보처리방침 (YouTube)</source>
        <translation>VASK 隐私政策（YouTube）</translation>
    </message>
    <message>
        <source>VASK는 YouTube API 서비스를 씁니다. 쓰면 %1에 동의하는 것입니다. %2 · %3</source>
        <translation>VASK 使用 YouTube API 服务。使用即表示您同意 %1。%2 · %3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::fileopen</name>
    <message>
        <source>프리셋 열기</source>
        <translation>打开预设</translation>
    </message>
    <message>
        <source>프리셋 파일을 찾을 수 없습니다.</source>
        <translation>找不到预设文件。</translation>
    </message>
    <message>
        <source>%1

옮겼거나 지웠을 수 있습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

该文件可能已被移动或删除。当前制作保持不变。</translation>
    </message>
    <message>
        <source>프리셋 파일을 읽을 수 없습니다.</source>
        <translation>无法读取预设文件。</translation>
    </message>
    <message>
        <source>%1

다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

其他程序正在使用该文件，或没有读取权限。当前制作保持不变。</translation>
    </message>
    <message>
        <source>VASK 프리셋이 아니거나 손상된 파일입니다.</source>
        <translation>这不是 VASK 预设，或文件已损坏。</translation>
    </message>
    <message>
        <source>%1

지금 프로덕션은 그대로입니다.</source>
        <translation>%1

当前制作保持不变。</translation>
    </message>
    <message>
        <source>더 새로운 VASK에서 저장한 프리셋입니다.</source>
        <translation>此预设由更新版本的 VASK 保存。</translation>
    </message>
    <message>
        <source>%1

VASK를 최신 버전으로 업데이트한 뒤 여세요. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

请将 VASK 更新到最新版本后再打开。当前制作保持不变。</translation>
    </message>
    <message>
        <source>녹화 중에는 프리셋을 열 수 없습니다.</source>
        <translation>录制期间无法打开预设。</translation>
    </message>
    <message>
        <source>%1

녹화를 멈춘 뒤 파일을 다시 여세요.</source>
        <translation>%1

请停止录制后再重新打开文件。</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>켜져 있는 출력: %1</source>
        <translation>已开启的输出：%1</translation>
    </message>
    <message>
        <source>PGM에 화면이 나가고 있습니다.</source>
        <translation>PGM 正在输出画面。</translation>
    </message>
    <message>
        <source>%1 파일을 열면 지금 프로덕션의 입력·오버레이·전환이 모두 바뀌고, PGM과 출력에 나가는 화면도 바로 바뀝니다.</source>
        <translation>打开 %1 将替换当前制作的所有输入、叠加和转场，PGM 和输出的画面也会立即改变。</translation>
    </message>
    <message>
        <source>방송 중입니다. 이 프리셋을 열까요?</source>
        <translation>正在播出。要打开此预设吗？</translation>
    </message>
    <message>
        <source>그래도 열기</source>
        <translation>仍然打开</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>녹화</source>
        <comment>a running output, in a list</comment>
        <translation>录制</translation>
    </message>
    <message>
        <source>송출</source>
        <comment>a running output, in a list</comment>
        <translation>推流</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <comment>a running output, in a list</comment>
        <translation>多路录制</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <comment>a running output, in a list</comment>
        <translation>外部输出</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <comment>a running output, in a list</comment>
        <translation>SRT 输出</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <comment>a running output, in a list</comment>
        <translation>回放录制</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <comment>a running output, in a list</comment>
        <translation>全屏输出</translation>
    </message>
</context>
<context>
    <name>kelm::ui::netui::NetworkWindow</name>
    <message>
        <source>네트워크 상태</source>
        <translation>网络状态</translation>
    </message>
    <message>
        <source>가상·루프백 어댑터도 표시 (VPN·Hyper-V·가상 머신·블루투스 등)</source>
        <translation>同时显示虚拟和环回适配器（VPN、Hyper-V、虚拟机、蓝牙等）</translation>
    </message>
    <message>
        <source>LAN 번호 다시 매기기</source>
        <translation>重新编号 LAN</translation>
    </message>
    <message>
        <source>상태 표시줄의 LAN 1~4 번호를 잊고, 지금 있는 유선 연결에 이름 순서대로 다시 매깁니다</source>
        <translation>忘记状态栏的 LAN 1~4 编号，并按名称顺序为当前的有线连接重新编号</translation>
    </message>
    <message>
        <source>지연은 재지 않습니다: 잴 곳이 설정되지 않았습니다 (통화 중계 서버 주소를 설정하면 그 서버에 TCP로 연결하는 데 걸린 시간을 잽니다).</source>
        <translation>不测量延迟：未设置测量目标（设置通话中继服务器地址后，将测量到该服务器的 TCP 连接时间）。</translation>
    </message>
    <message>
        <source>지연: %1에 TCP로 연결하는 데 걸린 시간 — 각 연결의 주소에서, 5초마다, 이 창이 열려 있을 때만 잽니다 (연결만 하고 바로 닫음, 다른 데이터는 보내지 않음). 실패하면 &quot;인터넷 안 됨&quot;.</source>
        <translation>延迟：以 TCP 连接到 %1 所用的时间 — 从每个连接的地址、每 5 秒、仅在此窗口打开时测量（只连接并立即关闭，不发送其他数据）。失败时显示&quot;无法上网&quot;。</translation>
    </message>
</context>
<context>
    <name>kelm::ui::positiontool::Tool</name>
    <message>
        <source>송출 화면에도 나오고 있어 PVW에서는 옮기지 않습니다. 송출에서 내린 뒤 옮기거나, 입력 설정 &gt; 위치에서 옮기세요.</source>
        <translation>该内容也在节目画面中，因此不会在 PVW 中移动。请先将其撤下播出再移动，或在“输入设置 &gt; 位置”中移动。</translation>
    </message>
    <message>
        <source>위치 조정 켜짐: PVW 화면의 자막·레이어·입력을 끌어 옮깁니다. 송출 중인 것은 옮기지 않습니다. 누르거나 Esc로 끕니다.</source>
        <translation>位置调整已开启：在 PVW 画面中拖动字幕、图层和输入即可移动。正在播出的内容不会移动。单击或按 Esc 关闭。</translation>
    </message>
    <message>
        <source>위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 것은 잠김).</source>
        <translation>位置调整：开启后可在 PVW 画面中拖动字幕、图层和输入进行移动（正在播出的内容已锁定）。</translation>
    </message>
    <message>
        <source>송출 화면에 나가기 시작해 옮기기를 멈췄습니다.</source>
        <translation>已开始播出，移动已停止。</translation>
    </message>
    <message>
        <source>위치 조정</source>
        <translation>位置调整</translation>
    </message>
    <message>
        <source>끌어서 옮기기 · Shift 한 방향 · %1 자석 끄기 · Esc 끄기</source>
        <translation>拖动移动 · Shift 单向 · %1 关闭吸附 · Esc 关闭</translation>
    </message>
    <message>
        <source>오버레이 %1 · %2</source>
        <translation>叠加 %1 · %2</translation>
    </message>
    <message>
        <source>레이어 %1 · %2</source>
        <translation>图层 %1 · %2</translation>
    </message>
    <message>
        <source>%1 · 송출 중이라 옮길 수 없음</source>
        <translation>%1 · 正在播出，无法移动</translation>
    </message>
</context>
<context>
    <name>kelm::ui::streamfields</name>
    <message>
        <source>호스트</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>지연 시간 (ms)</source>
        <translation>延迟（ms）</translation>
    </message>
    <message>
        <source>디코더 지연 (ms)</source>
        <translation>解码器延迟（ms）</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>流 ID</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>密码短语</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>密钥长度</translation>
    </message>
</context>
<context>
    <name>kelm::update::AboutUpdateBox</name>
    <message>
        <source>지금 버전:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source>확인 전</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>최신 버전:</source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>지금 업데이트...</source>
        <translation>立即更新...</translation>
    </message>
    <message>
        <source>시작할 때 업데이트 확인</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>끄면 선택 업데이트를 시작할 때 알리지 않습니다. 꼭 설치해야 하는 업데이트는 이 칸과 상관없이 시작할 때마다 확인합니다(인터넷이 없으면 확인하지 않고 그대로 시작).</source>
        <translation>关闭后，启动时不提示可选更新。必需更新无论此项如何，每次启动都会检查（没有网络时不检查，直接启动）。</translation>
    </message>
    <message>
        <source>확인하는 중...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>알 수 없음</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>에 연결할 수 없습니다 (%1)</source>
        <translation>：无法连接 (%1)</translation>
    </message>
    <message>
        <source>업데이트 목록을 읽을 수 없습니다 (%1)</source>
        <translation>无法读取更新列表 (%1)</translation>
    </message>
    <message>
        <source>최신 버전입니다.</source>
        <translation>已是最新版本。</translation>
    </message>
    <message>
        <source>%1 (꼭 설치해야 함)</source>
        <translation>%1（必需）</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 아직 없습니다.</source>
        <translation>暂无适用于此操作系统的文件。</translation>
    </message>
    <message>
        <source>새 버전이 있습니다.</source>
        <translation>有新版本。</translation>
    </message>
    <message>
        <source>%1 중에는 설치할 수 없습니다. 끝낸 뒤 다시 확인하세요.</source>
        <translation>%1 期间无法安装。请结束后再检查。</translation>
    </message>
    <message>
        <source>설치한 VASK가 아니라서(개발 빌드) 자동으로 바꾸지 않습니다. </source>
        <translation>此 VASK 不是安装版（开发版本），不会自动替换。 </translation>
    </message>
    <message>
        <source>에서 내려받으세요.</source>
        <translation>：请从该处下载。</translation>
    </message>
</context>
<context>
    <name>kelm::update::UpdateDialog</name>
    <message>
        <source>VASK 업데이트</source>
        <translation>VASK 更新</translation>
    </message>
    <message>
        <source>VASK %1이(가) 나왔습니다</source>
        <translation>VASK %1 已发布</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 꼭 설치해야 하는 업데이트</source>
        <translation>当前版本 %1 · 必需更新</translation>
    </message>
    <message>
        <source>지금 버전 %1 · 선택 업데이트</source>
        <translation>当前版本 %1 · 可选更新</translation>
    </message>
    <message>
        <source>바뀐 것</source>
        <translation>更新内容</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>zh_CN</translation>
    </message>
    <message>
        <source>(안내 없음)</source>
        <translation>(无说明)</translation>
    </message>
    <message>
        <source>이 업데이트를 설치해야 VASK를 쓸 수 있습니다. [지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치하세요.</source>
        <translation>必须安装此更新才能使用 VASK。按[立即更新]将下载并校验，然后关闭 VASK 并打开安装文件所在的文件夹。请用该文件安装。</translation>
    </message>
    <message>
        <source>[지금 업데이트]를 누르면 내려받아 확인한 뒤 VASK를 닫고 설치 파일이 든 폴더를 엽니다. [나중에]를 누르면 지금 버전으로 시작합니다.</source>
        <translation>按[立即更新]将下载并校验，然后关闭 VASK 并打开安装文件所在的文件夹。按[稍后]则以当前版本启动。</translation>
    </message>
    <message>
        <source>내려받아 확인한 다음 VASK를 닫고 설치 파일이 든 폴더를 엽니다. 그 파일로 설치한 뒤 새 버전을 여세요.</source>
        <translation>下载并校验后关闭 VASK，并打开安装文件所在的文件夹。请用该文件安装，然后打开新版本。</translation>
    </message>
    <message>
        <source>다음에 시작할 때는 이 업데이트를 꼭 설치해야 합니다.</source>
        <translation>下次启动时必须安装此更新。</translation>
    </message>
    <message>
        <source>모든 사용자용으로 설치되어 있어 설치할 때 관리자 권한을 묻습니다.</source>
        <translation>VASK 为所有用户安装，因此安装时会要求管理员权限。</translation>
    </message>
    <message>
        <source>종료</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>지금 업데이트</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>내려받는 중...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>취소하고 종료</source>
        <translation>取消并退出</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>내려받은 파일을 확인했습니다(크기·SHA-256). 설치를 준비하는 중...</source>
        <translation>已校验下载的文件（大小、SHA-256）。正在准备安装...</translation>
    </message>
    <message>
        <source>준비가 끝났습니다. [닫고 설치]를 누르면 VASK를 닫고 확인한 설치 파일이 든 폴더를 엽니다. VASK가 그 파일을 직접 실행하지는 않습니다.</source>
        <translation>已准备就绪。按[关闭并安装]将关闭 VASK 并打开已校验的安装文件所在的文件夹。VASK 不会自行运行该文件。</translation>
    </message>
    <message>
        <source>닫고 설치</source>
        <translation>关闭并安装</translation>
    </message>
    <message>
        <source>다시 시도</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>이 운영체제용 파일이 목록에 없습니다.</source>
        <translation>列表中没有适用于此操作系统的文件。</translation>
    </message>
    <message>
        <source>허용되지 않은 주소입니다. </source>
        <translation>该地址不被允许。 </translation>
    </message>
    <message>
        <source>의 https 주소만 받습니다.</source>
        <translation>：仅接受其 https 地址。</translation>
    </message>
    <message>
        <source>내려받은 파일의 크기가 맞지 않습니다. 파일을 지웠습니다.</source>
        <translation>下载的文件大小不符，已删除该文件。</translation>
    </message>
    <message>
        <source>내려받은 파일이 손상되었습니다(SHA-256이 맞지 않음). 파일을 지웠습니다.</source>
        <translation>下载的文件已损坏（SHA-256 不符），已删除该文件。</translation>
    </message>
    <message>
        <source>임시 폴더에 쓸 수 없습니다.</source>
        <translation>无法写入临时文件夹。</translation>
    </message>
    <message>
        <source>내려받지 못했습니다. 인터넷 연결을 확인하고 다시 시도하세요.</source>
        <translation>下载失败。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>설치를 준비하지 못했습니다.</source>
        <translation>无法准备安装。</translation>
    </message>
</context>
<context>
    <name>kelm::vision::AiCameraManager</name>
    <message>
        <source>입력 %1: AI 일시정지 (%2)</source>
        <translation>输入 %1：AI 已暂停 (%2)</translation>
    </message>
    <message>
        <source>입력 %1: AI 카메라 다시 시작</source>
        <translation>输入 %1：AI 摄像机已重新启动</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>업데이트 확인 중…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message>
        <source>렌더러 준비 중…</source>
        <translation>正在准备渲染器…</translation>
    </message>
    <message>
        <source>오디오·미디어 준비 중…</source>
        <translation>正在准备音频和媒体…</translation>
    </message>
    <message>
        <source>녹화·송출 준비 중…</source>
        <translation>正在准备录制和推流…</translation>
    </message>
    <message>
        <source>영상 통화·리플레이 준비 중…</source>
        <translation>正在准备视频通话和回放…</translation>
    </message>
    <message>
        <source>API·제어 준비 중…</source>
        <translation>正在准备 API 和控制…</translation>
    </message>
    <message>
        <source>화면 여는 중…</source>
        <translation>正在打开界面…</translation>
    </message>
    <message>
        <source>VASK %1(으)로 업데이트했습니다 (이전 버전 %2)</source>
        <translation>VASK 已更新到 %1（之前的版本 %2）</translation>
    </message>
    <message>
        <source>GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1</source>
        <translation>无法启动 GPU 渲染器，已切换到 CPU 渲染器：%1</translation>
    </message>
    <message>
        <source>API 포트 %1을 열 수 없습니다: %2</source>
        <translation>无法打开 API 端口 %1：%2</translation>
    </message>
</context>
</TS>

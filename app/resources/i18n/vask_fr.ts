<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ko">
<context>
    <name>Alerts</name>
    <message>
        <source>볼륨 낮음</source>
        <translation>Volume faible</translation>
    </message>
    <message>
        <source>페이드 투 블랙</source>
        <translation>Fondu au noir</translation>
    </message>
    <message>
        <source>녹화 안 함</source>
        <translation>Pas d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>BuiltinTitles</name>
    <message>
        <source>로어서드 1 - 파랑</source>
        <translation>Bandeau bas 1 - bleu</translation>
    </message>
    <message>
        <source>홍길동</source>
        <translation>Jean Dupont</translation>
    </message>
    <message>
        <source>VASK 방송 제작</source>
        <translation>Production VASK</translation>
    </message>
    <message>
        <source>로어서드 1 - 빨강</source>
        <translation>Bandeau bas 1 - rouge</translation>
    </message>
    <message>
        <source>로어서드 2 - 이미지</source>
        <translation>Bandeau bas 2 - image</translation>
    </message>
    <message>
        <source>사진</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>헤드라인 띠</source>
        <translation>Bandeau de titre</translation>
    </message>
    <message>
        <source>오늘의 주요 소식을 전해 드립니다</source>
        <translation>Voici les principales informations du jour</translation>
    </message>
    <message>
        <source>전체 화면 타이틀</source>
        <translation>Titre plein écran</translation>
    </message>
    <message>
        <source>부제목을 입력하세요</source>
        <translation>Saisissez le sous-titre</translation>
    </message>
    <message>
        <source>가운데 텍스트</source>
        <translation>Texte centré</translation>
    </message>
    <message>
        <source>모서리 배지</source>
        <translation>Badge d&apos;angle</translation>
    </message>
    <message>
        <source>티커 - 파랑</source>
        <translation>Défilant - bleu</translation>
    </message>
    <message>
        <source>속보</source>
        <translation>Flash info</translation>
    </message>
    <message>
        <source>VASK 뉴스 티커 · 여기에 소식을 입력하세요 · 자막은 오른쪽에서 왼쪽으로 흐릅니다</source>
        <translation>Bandeau d&apos;actualités VASK · Saisissez vos nouvelles ici · Le texte défile de droite à gauche</translation>
    </message>
    <message>
        <source>티커 - 빨강</source>
        <translation>Défilant - rouge</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>카운트다운</source>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>시작까지</source>
        <translation>Début dans</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>홈</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>원정</source>
        <translation>Extérieur</translation>
    </message>
    <message>
        <source>소셜 댓글</source>
        <translation>Commentaire social</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>시청자</source>
        <translation>Spectateur</translation>
    </message>
    <message>
        <source>좋은 방송 감사합니다!</source>
        <translation>Merci pour cette belle émission !</translation>
    </message>
    <message>
        <source>세로 로어서드</source>
        <translation>Bandeau bas vertical</translation>
    </message>
    <message>
        <source>스윕 스팅어</source>
        <translation>Transition balayage</translation>
    </message>
    <message>
        <source>분할 스팅어</source>
        <translation>Transition partagée</translation>
    </message>
    <message>
        <source>이름 자막 - 파랑</source>
        <translation>Sous-titre de nom - bleu</translation>
    </message>
    <message>
        <source>앵커</source>
        <translation>Présentateur</translation>
    </message>
    <message>
        <source>이름 자막 - 빨강</source>
        <translation>Sous-titre de nom - rouge</translation>
    </message>
    <message>
        <source>이름 자막 - 청록</source>
        <translation>Sous-titre de nom - sarcelle</translation>
    </message>
    <message>
        <source>이름·소속 자막</source>
        <translation>Nom et affiliation</translation>
    </message>
    <message>
        <source>VASK 방송국</source>
        <translation>Chaîne VASK</translation>
    </message>
    <message>
        <source>사진 이름 자막</source>
        <translation>Nom avec photo</translation>
    </message>
    <message>
        <source>이름 자막 - 오른쪽</source>
        <translation>Sous-titre de nom - droite</translation>
    </message>
    <message>
        <source>심플 이름 자막</source>
        <translation>Nom simple</translation>
    </message>
    <message>
        <source>VASK 방송국 기자</source>
        <translation>Reporter, chaîne VASK</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 오른쪽</source>
        <translation>Nom simple - droite</translation>
    </message>
    <message>
        <source>심플 이름 자막 - 두 줄 직함</source>
        <translation>Nom simple - fonction sur deux lignes</translation>
    </message>
    <message>
        <source>VASK 방송국
보도국 기자</source>
        <translation>Chaîne VASK
Reporter de la rédaction</translation>
    </message>
    <message>
        <source>발언 자막</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>여기에 발언 내용을 입력하세요</source>
        <translation>Saisissez la citation ici</translation>
    </message>
    <message>
        <source>홍길동 / VASK 방송국</source>
        <translation>Jean Dupont / Chaîne VASK</translation>
    </message>
    <message>
        <source>뉴스 헤드라인 자막</source>
        <translation>Titre d&apos;actualité</translation>
    </message>
    <message>
        <source>뉴스</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>헤드라인을 입력하세요</source>
        <translation>Saisissez le titre</translation>
    </message>
    <message>
        <source>속보 띠</source>
        <translation>Bandeau flash info</translation>
    </message>
    <message>
        <source>속보 내용을 입력하세요</source>
        <translation>Saisissez le flash info</translation>
    </message>
    <message>
        <source>장소·날짜 태그</source>
        <translation>Lieu et date</translation>
    </message>
    <message>
        <source>서울 여의도</source>
        <translation>Yeouido, Séoul</translation>
    </message>
    <message>
        <source>기자 이름</source>
        <translation>Nom du reporter</translation>
    </message>
    <message>
        <source>홍길동 기자</source>
        <translation>Jean Dupont, reporter</translation>
    </message>
    <message>
        <source>인터뷰 자막</source>
        <translation>Sous-titre d&apos;interview</translation>
    </message>
    <message>
        <source>홍길동 / 시민</source>
        <translation>Jean Dupont / Citoyen</translation>
    </message>
    <message>
        <source>인터뷰 내용을 입력하세요</source>
        <translation>Saisissez le texte de l&apos;interview</translation>
    </message>
    <message>
        <source>자료화면 표시</source>
        <translation>Mention images d&apos;archives</translation>
    </message>
    <message>
        <source>자료화면</source>
        <translation>Images d&apos;archives</translation>
    </message>
    <message>
        <source>화면 제공·출처 표시</source>
        <translation>Crédit des images</translation>
    </message>
    <message>
        <source>화면 제공: VASK</source>
        <translation>Images : VASK</translation>
    </message>
    <message>
        <source>말풍선 - 왼쪽</source>
        <translation>Bulle - gauche</translation>
    </message>
    <message>
        <source>말풍선 내용</source>
        <translation>Texte de la bulle</translation>
    </message>
    <message>
        <source>말풍선 - 오른쪽</source>
        <translation>Bulle - droite</translation>
    </message>
    <message>
        <source>속마음 자막</source>
        <translation>Pensée intérieure</translation>
    </message>
    <message>
        <source>강조 자막 - 노랑</source>
        <translation>Texte d&apos;accent - jaune</translation>
    </message>
    <message>
        <source>강조 자막!</source>
        <translation>Texte d&apos;accent !</translation>
    </message>
    <message>
        <source>강조 자막 - 분홍</source>
        <translation>Texte d&apos;accent - rose</translation>
    </message>
    <message>
        <source>강조 자막 - 파랑</source>
        <translation>Texte d&apos;accent - bleu</translation>
    </message>
    <message>
        <source>토크 주제 카드</source>
        <translation>Carte de sujet</translation>
    </message>
    <message>
        <source>오늘의 주제</source>
        <translation>Sujet du jour</translation>
    </message>
    <message>
        <source>주제를 입력하세요</source>
        <translation>Saisissez le sujet</translation>
    </message>
    <message>
        <source>게스트 소개 카드</source>
        <translation>Carte d&apos;invité</translation>
    </message>
    <message>
        <source>게스트 소개를 입력하세요</source>
        <translation>Saisissez la présentation de l&apos;invité</translation>
    </message>
    <message>
        <source>출연자 이름표</source>
        <translation>Badge de participant</translation>
    </message>
    <message>
        <source>대결 카드</source>
        <translation>Carte de duel</translation>
    </message>
    <message>
        <source>왼쪽 팀</source>
        <translation>Équipe de gauche</translation>
    </message>
    <message>
        <source>오른쪽 팀</source>
        <translation>Équipe de droite</translation>
    </message>
    <message>
        <source>행사 타이틀</source>
        <translation>Titre d&apos;événement</translation>
    </message>
    <message>
        <source>행사 이름</source>
        <translation>Nom de l&apos;événement</translation>
    </message>
    <message>
        <source>2026. 1. 1. · 서울</source>
        <translation>1er janv. 2026 · Séoul</translation>
    </message>
    <message>
        <source>세션 타이틀</source>
        <translation>Titre de session</translation>
    </message>
    <message>
        <source>세션 1</source>
        <translation>Session 1</translation>
    </message>
    <message>
        <source>세션 제목을 입력하세요</source>
        <translation>Saisissez le titre de la session</translation>
    </message>
    <message>
        <source>발표자 이름</source>
        <translation>Nom de l&apos;intervenant</translation>
    </message>
    <message>
        <source>연사 소개</source>
        <translation>Présentation de l&apos;intervenant</translation>
    </message>
    <message>
        <source>VASK 대표</source>
        <translation>PDG de VASK</translation>
    </message>
    <message>
        <source>행사 일정표</source>
        <translation>Programme de l&apos;événement</translation>
    </message>
    <message>
        <source>오늘의 일정</source>
        <translation>Programme du jour</translation>
    </message>
    <message>
        <source>10:00 개회
10:30 기조 연설
12:00 점심
13:30 세션 1
15:00 세션 2
17:00 폐회</source>
        <translation>10:00 Ouverture
10:30 Discours d&apos;ouverture
12:00 Déjeuner
13:30 Session 1
15:00 Session 2
17:00 Clôture</translation>
    </message>
    <message>
        <source>Q&amp;A 질문</source>
        <translation>Question Q&amp;R</translation>
    </message>
    <message>
        <source>질문 내용을 입력하세요</source>
        <translation>Saisissez la question</translation>
    </message>
    <message>
        <source>질문자</source>
        <translation>Question de</translation>
    </message>
    <message>
        <source>수상자 카드</source>
        <translation>Carte du lauréat</translation>
    </message>
    <message>
        <source>대상</source>
        <translation>Grand prix</translation>
    </message>
    <message>
        <source>행사 카운트다운</source>
        <translation>Compte à rebours de l&apos;événement</translation>
    </message>
    <message>
        <source>행사 시작까지</source>
        <translation>L&apos;événement commence dans</translation>
    </message>
    <message>
        <source>설교 제목</source>
        <translation>Titre du sermon</translation>
    </message>
    <message>
        <source>본문 말씀 · 설교자</source>
        <translation>Texte biblique · Prédicateur</translation>
    </message>
    <message>
        <source>성경 구절 - 하단</source>
        <translation>Verset biblique - bas</translation>
    </message>
    <message>
        <source>태초에 하나님이 천지를 창조하시니라</source>
        <translation>Au commencement, Dieu créa les cieux et la terre.</translation>
    </message>
    <message>
        <source>창세기 1:1</source>
        <translation>Genèse 1:1</translation>
    </message>
    <message>
        <source>성경 구절 - 전체 화면</source>
        <translation>Verset biblique - plein écran</translation>
    </message>
    <message>
        <source>찬양 가사 - 하단</source>
        <translation>Paroles de louange - bas</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄</source>
        <translation>Saisissez les paroles
Deuxième ligne</translation>
    </message>
    <message>
        <source>찬양 가사 - 전체 화면</source>
        <translation>Paroles de louange - plein écran</translation>
    </message>
    <message>
        <source>찬양 가사를 입력하세요
두 번째 줄
세 번째 줄</source>
        <translation>Saisissez les paroles
Deuxième ligne
Troisième ligne</translation>
    </message>
    <message>
        <source>스코어 버그 - 기본</source>
        <translation>Score - simple</translation>
    </message>
    <message>
        <source>스코어 버그 - 사선</source>
        <translation>Score - oblique</translation>
    </message>
    <message>
        <source>야구 스코어 버그</source>
        <translation>Score de baseball</translation>
    </message>
    <message>
        <source>1회초</source>
        <translation>1re manche, début</translation>
    </message>
    <message>
        <source>0 아웃</source>
        <translation>0 retrait</translation>
    </message>
    <message>
        <source>선수 소개 카드</source>
        <translation>Carte du joueur</translation>
    </message>
    <message>
        <source>선수 사진</source>
        <translation>Photo du joueur</translation>
    </message>
    <message>
        <source>공격수 · VASK FC</source>
        <translation>Attaquant · VASK FC</translation>
    </message>
    <message>
        <source>선수 교체</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>들어오는 선수</source>
        <translation>Joueur entrant</translation>
    </message>
    <message>
        <source>나가는 선수</source>
        <translation>Joueur sortant</translation>
    </message>
    <message>
        <source>경기 시간 버그</source>
        <translation>Chrono du match</translation>
    </message>
    <message>
        <source>상품 정보</source>
        <translation>Informations produit</translation>
    </message>
    <message>
        <source>상품 사진</source>
        <translation>Photo du produit</translation>
    </message>
    <message>
        <source>상품 이름</source>
        <translation>Nom du produit</translation>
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
        <translation>Acheter maintenant</translation>
    </message>
    <message>
        <source>타임 특가</source>
        <translation>Offre limitée</translation>
    </message>
    <message>
        <source>구독·좋아요 안내</source>
        <translation>Abonnez-vous et aimez</translation>
    </message>
    <message>
        <source>구독과 좋아요!</source>
        <translation>Abonnez-vous et aimez !</translation>
    </message>
    <message>
        <source>채팅 하이라이트</source>
        <translation>Message mis en avant</translation>
    </message>
    <message>
        <source>채팅 내용을 입력하세요</source>
        <translation>Saisissez le message du chat</translation>
    </message>
    <message>
        <source>곧 시작합니다</source>
        <translation>Début imminent</translation>
    </message>
    <message>
        <source>잠시만 기다려 주세요</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>잠시 후 돌아옵니다</source>
        <translation>De retour dans un instant</translation>
    </message>
    <message>
        <source>곧 다시 시작합니다</source>
        <translation>Nous reprenons bientôt</translation>
    </message>
    <message>
        <source>방송 종료</source>
        <translation>Fin de l&apos;émission</translation>
    </message>
    <message>
        <source>시청해 주셔서 감사합니다</source>
        <translation>Merci de nous avoir suivis</translation>
    </message>
    <message>
        <source>다음 방송에서 만나요</source>
        <translation>À la prochaine</translation>
    </message>
    <message>
        <source>곡 정보</source>
        <translation>Informations du morceau</translation>
    </message>
    <message>
        <source>곡 제목</source>
        <translation>Titre du morceau</translation>
    </message>
    <message>
        <source>아티스트</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>곡 정보 - 작사·작곡</source>
        <translation>Informations du morceau - paroles et musique</translation>
    </message>
    <message>
        <source>작사 홍길동 · 작곡 홍길동</source>
        <translation>Paroles Jean Dupont · Musique Jean Dupont</translation>
    </message>
    <message>
        <source>지금 나오는 곡</source>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>곡 제목 - 아티스트</source>
        <translation>Titre du morceau - Artiste</translation>
    </message>
    <message>
        <source>디지털 시계</source>
        <translation>Horloge numérique</translation>
    </message>
    <message>
        <source>날짜와 시계</source>
        <translation>Date et horloge</translation>
    </message>
    <message>
        <source>{0:yyyy년 M월 d일 dddd}</source>
        <translation>{0:dddd d MMMM yyyy}</translation>
    </message>
    <message>
        <source>로고 버그</source>
        <translation>Logo incrusté</translation>
    </message>
    <message>
        <source>로고</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>SNS 계정</source>
        <translation>Compte de réseau social</translation>
    </message>
    <message>
        <source>QR·주소 태그</source>
        <translation>QR et adresse</translation>
    </message>
    <message>
        <source>세로 이름 자막</source>
        <translation>Nom vertical</translation>
    </message>
    <message>
        <source>세로 발언 자막</source>
        <translation>Citation verticale</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>페이드</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>줌</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>와이프</source>
        <translation>Volet</translation>
    </message>
    <message>
        <source>슬라이드</source>
        <translation>Glissement</translation>
    </message>
    <message>
        <source>플라이</source>
        <translation>Envol</translation>
    </message>
    <message>
        <source>크로스 줌</source>
        <translation>Zoom croisé</translation>
    </message>
    <message>
        <source>플라이 회전</source>
        <translation>Envol avec rotation</translation>
    </message>
    <message>
        <source>큐브</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>큐브 줌</source>
        <translation>Cube avec zoom</translation>
    </message>
    <message>
        <source>세로 와이프</source>
        <translation>Volet vertical</translation>
    </message>
    <message>
        <source>세로 슬라이드</source>
        <translation>Glissement vertical</translation>
    </message>
    <message>
        <source>머지</source>
        <translation>Fusion</translation>
    </message>
    <message>
        <source>와이프 (역방향)</source>
        <translation>Volet (inversé)</translation>
    </message>
    <message>
        <source>슬라이드 (역방향)</source>
        <translation>Glissement (inversé)</translation>
    </message>
    <message>
        <source>세로 와이프 (역방향)</source>
        <translation>Volet vertical (inversé)</translation>
    </message>
    <message>
        <source>세로 슬라이드 (역방향)</source>
        <translation>Glissement vertical (inversé)</translation>
    </message>
    <message>
        <source>반도어</source>
        <translation>Portes de grange</translation>
    </message>
    <message>
        <source>롤러 도어</source>
        <translation>Rideau roulant</translation>
    </message>
    <message>
        <source>알파 페이드</source>
        <translation>Fondu alpha</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Coupe</translation>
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
        <translation>Périphérique de sortie virtuel (mémoire partagée)</translation>
    </message>
</context>
<context>
    <name>FileMenuButton</name>
    <message>
        <source>프리셋: 새로 만들기, 열기, 저장</source>
        <translation>Préréglage : nouveau, ouvrir, enregistrer</translation>
    </message>
    <message>
        <source>VASK 메뉴</source>
        <translation>Menu VASK</translation>
    </message>
</context>
<context>
    <name>FunctionCatalogue</name>
    <message>
        <source>이 효과로 전환</source>
        <translation>Transition avec cet effet</translation>
    </message>
</context>
<context>
    <name>GraphicMenu</name>
    <message>
        <source>그래픽</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>그래픽 고르기...</source>
        <translation>Choisir un graphisme...</translation>
    </message>
    <message>
        <source>입력 추가 창의 색 &gt; 그래픽: 미리보기와 테마 색을 보고 고릅니다.</source>
        <translation>Couleur &gt; Graphismes dans la fenêtre Ajouter une entrée : choisissez en voyant l&apos;aperçu et les couleurs du thème.</translation>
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
        <translation>Graphisme</translation>
    </message>
</context>
<context>
    <name>LameRuntime</name>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리(%1)가 프로그램 폴더에 없습니다.</source>
        <translation>La bibliothèque LAME (%1) nécessaire à l&apos;enregistrement MP3 est absente du dossier du programme.</translation>
    </message>
    <message>
        <source>MP3 녹음에 필요한 LAME 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Impossible de charger la bibliothèque LAME nécessaire à l&apos;enregistrement MP3 : %1</translation>
    </message>
</context>
<context>
    <name>LibavInput</name>
    <message>
        <source>SRT 입력에는 FFmpeg(LGPL) 라이브러리가 필요합니다: %1</source>
        <translation>L&apos;entrée SRT nécessite les bibliothèques FFmpeg (LGPL) : %1</translation>
    </message>
    <message>
        <source>SRT 호스트 이름이 필요합니다</source>
        <translation>Nom d&apos;hôte SRT requis</translation>
    </message>
    <message>
        <source>SRT 포트가 올바르지 않습니다</source>
        <translation>Port SRT incorrect</translation>
    </message>
    <message>
        <source>RTSP 주소는 rtsp:// 또는 rtsps://로 시작해야 합니다</source>
        <translation>L&apos;adresse RTSP doit commencer par rtsp:// ou rtsps://</translation>
    </message>
    <message>
        <source>UDP 포트 번호가 필요합니다</source>
        <translation>Numéro de port UDP requis</translation>
    </message>
    <message>
        <source>TCP 수신 포트 번호가 필요합니다</source>
        <translation>Numéro de port d&apos;écoute TCP requis</translation>
    </message>
    <message>
        <source>호스트:포트가 필요합니다 (예: 192.168.1.10:9000)</source>
        <translation>hôte:port requis (ex. : 192.168.1.10:9000)</translation>
    </message>
    <message>
        <source>주소에 프로토콜이 없습니다 (rtsp://, http://, rtmp:// ...)</source>
        <translation>L&apos;adresse n&apos;indique pas de protocole (rtsp://, http://, rtmp:// ...)</translation>
    </message>
    <message>
        <source>이 주소의 프로토콜은 스트림 입력에 쓸 수 없습니다: %1</source>
        <translation>Le protocole de cette adresse ne peut pas servir pour une entrée flux : %1</translation>
    </message>
    <message>
        <source>스트림 주소가 없습니다</source>
        <translation>Aucune adresse de flux</translation>
    </message>
    <message>
        <source>스트림 정보를 읽을 수 없음: %1</source>
        <translation>Impossible de lire les informations du flux : %1</translation>
    </message>
    <message>
        <source>스트림을 열 수 없음: %1</source>
        <translation>Impossible d&apos;ouvrir le flux : %1</translation>
    </message>
    <message>
        <source>스트림에 영상·소리가 없습니다</source>
        <translation>Le flux ne contient ni image ni son</translation>
    </message>
    <message>
        <source>영상 디코더를 열 수 없음: %1</source>
        <translation>Impossible d&apos;ouvrir le décodeur vidéo : %1</translation>
    </message>
</context>
<context>
    <name>LibavOutput</name>
    <message>
        <source>FFmpeg 라이브러리를 불러오다 시스템이 응답하지 않습니다. 송출·FFmpeg 형식을 쓸 수 없습니다</source>
        <translation>Le système ne répond plus pendant le chargement des bibliothèques FFmpeg. La diffusion et les formats FFmpeg sont indisponibles</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러오는 중입니다. 잠시 뒤 다시 시도하세요</source>
        <translation>Chargement des bibliothèques FFmpeg en cours. Réessayez dans un instant</translation>
    </message>
</context>
<context>
    <name>LivePen</name>
    <message>
        <source>라이브 펜</source>
        <translation>Stylo en direct</translation>
    </message>
</context>
<context>
    <name>NewsBar</name>
    <message>
        <source>뉴스 바</source>
        <translation>Bandeau d&apos;actualités</translation>
    </message>
</context>
<context>
    <name>NotAvailable</name>
    <message>
        <source>이 버전에서는 사용할 수 없습니다</source>
        <translation>Non disponible dans cette version</translation>
    </message>
    <message>
        <source>%1: 이 버전에서는 사용할 수 없습니다</source>
        <translation>%1 : non disponible dans cette version</translation>
    </message>
</context>
<context>
    <name>PowerPoint</name>
    <message>
        <source>파워포인트 파일이 없습니다: %1</source>
        <translation>Fichier PowerPoint introuvable : %1</translation>
    </message>
    <message>
        <source>Microsoft PowerPoint가 설치되어 있지 않습니다. 슬라이드를 PNG로 내보낸 뒤 사진 입력을 쓰세요.</source>
        <translation>Microsoft PowerPoint n&apos;est pas installé. Exportez les diapositives en PNG, puis utilisez une entrée Photos.</translation>
    </message>
    <message>
        <source>PowerPoint를 시작할 수 없습니다.</source>
        <translation>Impossible de démarrer PowerPoint.</translation>
    </message>
    <message>
        <source>파워포인트 파일을 열 수 없습니다: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier PowerPoint : %1</translation>
    </message>
    <message>
        <source>슬라이드 %1을 내보내지 못했습니다</source>
        <translation>Échec de l&apos;exportation de la diapositive %1</translation>
    </message>
    <message>
        <source>내보낸 슬라이드가 없습니다.</source>
        <translation>Aucune diapositive exportée.</translation>
    </message>
</context>
<context>
    <name>ProcessLoopback</name>
    <message>
        <source>응용 프로그램이 실행 중이 아닙니다: %1</source>
        <translation>L&apos;application n&apos;est pas en cours d&apos;exécution : %1</translation>
    </message>
    <message>
        <source>알 수 없는 오디오 장치: %1</source>
        <translation>Périphérique audio inconnu : %1</translation>
    </message>
    <message>
        <source>오디오 서버가 프로세스 루프백 캡처를 열지 않습니다</source>
        <translation>Le serveur audio n&apos;ouvre pas la capture loopback du processus</translation>
    </message>
    <message>
        <source>시스템·앱 오디오는 PulseAudio 또는 PipeWire 오디오 서버에서 됩니다</source>
        <translation>L&apos;audio du système et des applications nécessite un serveur audio PulseAudio ou PipeWire</translation>
    </message>
    <message>
        <source>오디오 서버 연결이 끊어졌습니다 (%1)</source>
        <translation>Connexion au serveur audio perdue (%1)</translation>
    </message>
    <message>
        <source>오디오 서버가 응답하지 않습니다</source>
        <translation>Le serveur audio ne répond pas</translation>
    </message>
    <message>
        <source>프로세스 루프백을 시작할 수 없습니다 (%1, PulseAudio 또는 PipeWire 필요)</source>
        <translation>Impossible de démarrer le loopback du processus (%1, PulseAudio ou PipeWire requis)</translation>
    </message>
    <message>
        <source>캡처를 시작할 수 없습니다 (%1)</source>
        <translation>Impossible de démarrer la capture (%1)</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1에 &quot;|&quot;를 쓸 수 없습니다: 입력 설명의 칸을 나누는 문자입니다.</source>
        <translation>Le caractère &quot;|&quot; est interdit dans %1 : il sépare les champs de la description de l&apos;entrée.</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>%1의 변경 내용을 저장할까요?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>저장 안 함</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>%1 입력</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>소스 바꾸기</source>
        <translation>Changer de source</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>비디오·오디오 (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;모든 파일 (*)</source>
        <translation>Vidéo et audio (*.mp4 *.mov *.mkv *.avi *.mxf *.wmv *.mpg *.ts *.mp3 *.wav *.m4a);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>새 소스 (입력 추가 값, 예: Video|C:\clip.mp4)</source>
        <translation>Nouvelle source (valeur d&apos;ajout d&apos;entrée, ex. : Video|C:\clip.mp4)</translation>
    </message>
    <message>
        <source>F (빠르게, 1초)</source>
        <translation>F (rapide, 1 s)</translation>
    </message>
    <message>
        <source>M (보통, 2초)</source>
        <translation>M (moyen, 2 s)</translation>
    </message>
    <message>
        <source>S (느리게, 4초)</source>
        <translation>S (lent, 4 s)</translation>
    </message>
    <message>
        <source>C (바로 바꾸기)</source>
        <translation>C (changement immédiat)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>RemoteSource</name>
    <message>
        <source>휴대폰 화면</source>
        <translation>Écran du téléphone</translation>
    </message>
    <message>
        <source>PC 화면</source>
        <translation>Écran du PC</translation>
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
        <translation>Suivre l&apos;angle</translation>
    </message>
    <message>
        <source>카메라 %1</source>
        <translation>Caméra %1</translation>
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
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>라이브 방송 스위처</source>
        <translation>Mélangeur de production en direct</translation>
    </message>
    <message>
        <source>시작하는 중…</source>
        <translation>Démarrage…</translation>
    </message>
</context>
<context>
    <name>TBar</name>
    <message>
        <source>T-바: 첫 번째 전환 버튼의 효과로 수동 전환</source>
        <translation>Barre en T : transition manuelle avec l&apos;effet du premier bouton de transition</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>밝은 회색</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>남색</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>적갈색</source>
        <translation>Brun rouge</translation>
    </message>
    <message>
        <source>검정</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>기본 (진회색)</source>
        <translation>Par défaut (gris foncé)</translation>
    </message>
</context>
<context>
    <name>TitleFamilies</name>
    <message>
        <source>뉴스</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>행사</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>스포츠</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>음악</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>토크·예능</source>
        <translation>Talk &amp; divertissement</translation>
    </message>
    <message>
        <source>예배</source>
        <translation>Culte</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>낮음</source>
        <comment>OMT quality</comment>
        <translation>Basse</translation>
    </message>
    <message>
        <source>보통</source>
        <comment>OMT quality</comment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>높음</source>
        <comment>OMT quality</comment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>타이틀 편집기</source>
        <translation>Éditeur de titres</translation>
    </message>
    <message>
        <source>다시 읽기</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>스트림 설정...</source>
        <translation>Paramètres du flux...</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>앞으로</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>주소 바꾸기...</source>
        <translation>Changer l&apos;adresse...</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>조작 창...</source>
        <translation>Fenêtre de contrôle...</translation>
    </message>
    <message>
        <source>키보드 사용</source>
        <translation>Utiliser le clavier</translation>
    </message>
    <message>
        <source>마우스 사용</source>
        <translation>Utiliser la souris</translation>
    </message>
    <message>
        <source>소리를 프로세스 루프백으로 잡기 (기본 재생 장치에도 나감)</source>
        <translation>Capturer le son par loopback de processus (il sort aussi sur le périphérique de lecture par défaut)</translation>
    </message>
    <message>
        <source>페이지 안에서 잡을 수 없는 소리(CORS 없는 다른 출처의 미디어, 음성 합성, 플러그인)가 있을 때만 켜세요.</source>
        <translation>À activer seulement si la page a du son impossible à capturer en interne (médias d&apos;une autre origine sans CORS, synthèse vocale, plug-ins).</translation>
    </message>
    <message>
        <source>미리보기 모드 (낮은 대역폭)</source>
        <translation>Mode aperçu (faible bande passante)</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>제안 화질 (OMT)</source>
        <translation>Qualité suggérée (OMT)</translation>
    </message>
    <message>
        <source>보내는 쪽 화질이 &apos;기본&apos;일 때만 반영됩니다 (받는 쪽 제안 중 가장 높은 값).</source>
        <comment>OMT quality</comment>
        <translation>Pris en compte seulement si la qualité de l&apos;émetteur est &apos;Par défaut&apos; (la plus haute des valeurs suggérées par les récepteurs).</translation>
    </message>
    <message>
        <source>PC 다시 부르기 (내 기기)</source>
        <translation>Rappeler le PC (Mes appareils)</translation>
    </message>
    <message>
        <source>항목 편집...</source>
        <translation>Modifier les éléments...</translation>
    </message>
    <message>
        <source>슬라이드쇼 설정...</source>
        <translation>Réglages du diaporama...</translation>
    </message>
    <message>
        <source>버퍼 기록 (REC)</source>
        <translation>Enregistrement du tampon (REC)</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>Plus...</translation>
    </message>
</context>
<context>
    <name>ToolsMenu</name>
    <message>
        <source>데이터 소스 관리자</source>
        <translation>Gestionnaire de sources de données</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Gestionnaire de déclencheurs</translation>
    </message>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Gestionnaire de bus audio</translation>
    </message>
    <message>
        <source>웹 페이지</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnostic</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>실행 취소: 방금 닫은 입력 되살리기</source>
        <translation>Annuler : rouvrir l&apos;entrée qui vient d&apos;être fermée</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>전체 화면 출력 켜기/끄기</source>
        <translation>Activer/désactiver la sortie plein écran</translation>
    </message>
    <message>
        <source>입력 일시정지</source>
        <translation>Pause des entrées</translation>
    </message>
    <message>
        <source>재생 중인 모든 입력 일시정지</source>
        <translation>Mettre en pause toutes les entrées en lecture</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>Basique</translation>
    </message>
    <message>
        <source>기본 모드(간단한 화면)로 전환</source>
        <translation>Passer en mode Basique (écran simplifié)</translation>
    </message>
    <message>
        <source>설정</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>새로 만들기</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>새 프리셋</source>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Ouvrir un préréglage</translation>
    </message>
    <message>
        <source>최근에 연 것</source>
        <translation>Récemment ouverts</translation>
    </message>
    <message>
        <source>마지막 자동 저장본 열기</source>
        <translation>Ouvrir le dernier enregistrement automatique</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋 열기</source>
        <translation>Ouvrir le dernier préréglage enregistré automatiquement</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>현재 프리셋 저장</source>
        <translation>Enregistrer le préréglage actuel</translation>
    </message>
    <message>
        <source>다른 이름으로 저장...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>번들로 저장</source>
        <translation>Enregistrer en paquet</translation>
    </message>
    <message>
        <source>새 프로젝트</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>저장 안 됨</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>저장됨 · 방금</source>
        <translation>Enregistré · à l&apos;instant</translation>
    </message>
    <message>
        <source>저장됨 · %1분 전</source>
        <translation>Enregistré · il y a %1 min</translation>
    </message>
    <message>
        <source>저장됨 · %1시간 전</source>
        <translation>Enregistré · il y a %1 h</translation>
    </message>
    <message>
        <source>아직 파일로 저장하지 않았습니다</source>
        <translation>Pas encore enregistré dans un fichier</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>고급 모드(전체 화면 구성)로 전환</source>
        <translation>Passer en mode Avancé (interface complète)</translation>
    </message>
</context>
<context>
    <name>TransitionColumn</name>
    <message>
        <source>빠른 재생</source>
        <translation>Lecture rapide</translation>
    </message>
    <message>
        <source>빠른 재생: Preview를 Output으로 자동 전환 (효과·시간은 설정 &gt; 옵션)</source>
        <translation>Lecture rapide : transition automatique de Preview vers Output (effet et durée dans Paramètres &gt; Options)</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>컷: Preview와 Output을 즉시 교체</source>
        <translation>Coupe : échange immédiat de Preview et Output</translation>
    </message>
    <message>
        <source>페이드 투 블랙: 송출·녹화·외부 출력을 검은색으로</source>
        <translation>Fondu au noir : diffusion, enregistrement et sortie externe passent au noir</translation>
    </message>
    <message>
        <source>전환 %1: %2, %3ms (▾ 효과·시간 변경)</source>
        <translation>Transition %1 : %2, %3 ms (▾ changer l&apos;effet et la durée)</translation>
    </message>
    <message>
        <source>오버레이 %1: 이 채널에서 마지막으로 쓴 입력을 켜거나 끕니다</source>
        <translation>Incrustation %1 : active ou désactive la dernière entrée utilisée sur ce canal</translation>
    </message>
    <message>
        <source>지속 시간 (ms)</source>
        <translation>Durée (ms)</translation>
    </message>
</context>
<context>
    <name>UvcPtz</name>
    <message>
        <source>이 카메라에는 UVC 카메라 제어(팬·틸트·줌)가 없습니다</source>
        <translation>Cette caméra n&apos;a pas de commande de caméra UVC (panoramique, inclinaison, zoom)</translation>
    </message>
    <message>
        <source>이 카메라는 팬·틸트·줌을 지원하지 않습니다</source>
        <translation>Cette caméra ne prend pas en charge le panoramique, l&apos;inclinaison et le zoom</translation>
    </message>
</context>
<context>
    <name>VirtualSets</name>
    <message>
        <source>가상 세트를 찾을 수 없습니다: %1</source>
        <translation>Plateau virtuel introuvable : %1</translation>
    </message>
</context>
<context>
    <name>WebHost</name>
    <message>
        <source>WebView2 런타임 없음 (%1)</source>
        <translation>Runtime WebView2 absent (%1)</translation>
    </message>
    <message>
        <source>웹 엔진 없음</source>
        <translation>Aucun moteur web</translation>
    </message>
</context>
<context>
    <name>YouTubeInput</name>
    <message>
        <source>YouTube 약관 동의가 필요합니다 (입력 추가 &gt; YouTube)</source>
        <translation>Vous devez accepter les conditions de YouTube (Ajouter une entrée &gt; YouTube)</translation>
    </message>
</context>
<context>
    <name>YouTubeUi</name>
    <message>
        <source>YouTube 위에는 오버레이가 나가지 않습니다 (YouTube 정책)</source>
        <translation>Les incrustations ne sont pas diffusées par-dessus YouTube (règles de YouTube)</translation>
    </message>
    <message>
        <source>오버레이 안 나감 · YouTube 정책</source>
        <translation>Incrustations non diffusées · règles YouTube</translation>
    </message>
    <message>
        <source>YouTube 정책에 따라 YouTube 플레이어 앞에는 아무것도 그릴 수 없어, 플레이어와 겹치는 오버레이는 나가지 않습니다. 오버레이를 함께 쓰려면 &apos;그래픽과 함께 쓰기&apos;로 플레이어 옆에 자리를 만드세요.</source>
        <translation>Les règles de YouTube interdisent de dessiner quoi que ce soit devant le lecteur YouTube : les incrustations qui chevauchent le lecteur ne sont donc pas diffusées. Pour utiliser des incrustations, faites-leur de la place à côté du lecteur avec &apos;Avec graphismes&apos;.</translation>
    </message>
    <message>
        <source>오버레이 %1: 켜져 있지만 %2에 나가지 않습니다. YouTube 플레이어 앞이기 때문입니다.</source>
        <translation>Incrustation %1 : activée mais non diffusée sur %2, car elle est devant le lecteur YouTube.</translation>
    </message>
    <message>
        <source>오버레이 %1: YouTube 플레이어 앞이라 나가지 않습니다.</source>
        <translation>Incrustation %1 : non diffusée, car elle est devant le lecteur YouTube.</translation>
    </message>
    <message>
        <source>YouTube 소리는 화면이 송출될 때만 나갑니다. 오디오 자동 믹스를 켜면 송출할 때 켜지고, 끄면 송출 중에 직접 켭니다.</source>
        <translation>Le son YouTube ne sort que lorsque l&apos;image est à l&apos;antenne. Avec le mixage audio auto il s&apos;active à l&apos;antenne ; sinon, activez-le vous-même à l&apos;antenne.</translation>
    </message>
</context>
<context>
    <name>kelm::AiAudio</name>
    <message>
        <source>배경음악</source>
        <translation>Musique de fond</translation>
    </message>
    <message>
        <source>식전음악</source>
        <translation>Musique d&apos;avant-spectacle</translation>
    </message>
    <message>
        <source>개회음악</source>
        <translation>Musique d&apos;ouverture</translation>
    </message>
    <message>
        <source>입장음악</source>
        <translation>Musique d&apos;entrée</translation>
    </message>
    <message>
        <source>시상음악</source>
        <translation>Musique de remise des prix</translation>
    </message>
    <message>
        <source>폐회음악</source>
        <translation>Musique de clôture</translation>
    </message>
</context>
<context>
    <name>kelm::Engine</name>
    <message>
        <source>파일 없음</source>
        <translation>Fichier absent</translation>
    </message>
</context>
<context>
    <name>kelm::OutputFrames</name>
    <message>
        <source>Preview / Output + 입력 8개</source>
        <translation>Preview / Output + 8 entrées</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 14개</source>
        <translation>Preview / Output + 14 entrées</translation>
    </message>
    <message>
        <source>Preview / Output + 입력 2개</source>
        <translation>Preview / Output + 2 entrées</translation>
    </message>
    <message>
        <source>Output 한 화면</source>
        <translation>Output seul</translation>
    </message>
    <message>
        <source>레거시 (+8, 제목·미터 없음)</source>
        <translation>Ancien (+8, sans titres ni vumètres)</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioCaptureHub</name>
    <message>
        <source>이 장치에는 채널 %1이(가) 없습니다 (%2채널 장치). 그 채널은 소리가 나지 않습니다.</source>
        <translation>Ce périphérique n&apos;a pas de canal %1 (périphérique à %2 canaux). Ce canal restera muet.</translation>
    </message>
    <message>
        <source>오디오 장치를 찾을 수 없습니다</source>
        <translation>Périphérique audio introuvable</translation>
    </message>
    <message>
        <source>오디오 장치를 열 수 없습니다</source>
        <translation>Impossible d&apos;ouvrir le périphérique audio</translation>
    </message>
</context>
<context>
    <name>kelm::media::AudioDeviceSource</name>
    <message>
        <source>마이크 사용 권한이 없습니다 (시스템 설정 &gt; 개인정보 보호 및 보안 &gt; 마이크에서 허용)</source>
        <translation>Accès au micro refusé (autorisez-le dans Réglages système &gt; Confidentialité et sécurité &gt; Micro)</translation>
    </message>
</context>
<context>
    <name>kelm::media::CameraSource</name>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다</source>
        <translation>Un autre programme utilise ce périphérique de capture</translation>
    </message>
    <message>
        <source>캡처 장치 연결이 끊겼습니다</source>
        <translation>Périphérique de capture déconnecté</translation>
    </message>
    <message>
        <source>카메라 사용 권한이 없습니다 (사용자를 video 그룹에 넣거나 /dev/video 장치 권한을 확인하세요)</source>
        <translation>Accès à la caméra refusé (ajoutez l&apos;utilisateur au groupe video ou vérifiez les droits du périphérique /dev/video)</translation>
    </message>
    <message>
        <source>캡처 장치를 시작할 수 없습니다</source>
        <translation>Impossible de démarrer le périphérique de capture</translation>
    </message>
    <message>
        <source>캡처 장치가 준비되지 않았습니다</source>
        <translation>Le périphérique de capture n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>카메라를 찾을 수 없습니다</source>
        <translation>Caméra introuvable</translation>
    </message>
    <message>
        <source>카메라 오류</source>
        <translation>Erreur de caméra</translation>
    </message>
    <message>
        <source>영상이 멈췄습니다</source>
        <translation>L&apos;image est figée</translation>
    </message>
    <message>
        <source>영상이 들어오지 않습니다</source>
        <translation>Aucune image reçue</translation>
    </message>
    <message>
        <source>다른 프로그램이 이 캡처 장치를 쓰고 있습니다: %1</source>
        <translation>Un autre programme utilise ce périphérique de capture : %1</translation>
    </message>
    <message>
        <source>그 프로그램을 닫으면 다시 연결합니다</source>
        <translation>Reconnexion dès la fermeture de ce programme</translation>
    </message>
    <message>
        <source>다시 연결하는 중…</source>
        <translation>Reconnexion…</translation>
    </message>
</context>
<context>
    <name>kelm::media::DesktopCaptureSource</name>
    <message>
        <source>캡처하던 창이 닫혔습니다</source>
        <translation>La fenêtre capturée a été fermée</translation>
    </message>
    <message>
        <source>화면을 읽을 수 없습니다 (창이 최소화되었거나 화면 밖에 있습니다)</source>
        <translation>Impossible de lire l&apos;écran (la fenêtre est réduite ou hors de l&apos;écran)</translation>
    </message>
    <message>
        <source>이 화면의 픽셀 형식은 캡처할 수 없습니다</source>
        <translation>Le format de pixel de cet écran ne peut pas être capturé</translation>
    </message>
    <message>
        <source>창을 찾을 수 없습니다: %1</source>
        <translation>Fenêtre introuvable : %1</translation>
    </message>
    <message>
        <source>디스플레이를 찾을 수 없습니다: %1</source>
        <translation>Écran introuvable : %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::ExternalOutputs</name>
    <message>
        <source>외부 %1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치)</source>
        <translation>Externe %1 : aucun périphérique de rendu externe (module de carte de capture non installé)</translation>
    </message>
    <message>
        <source>외부 %1: %2</source>
        <translation>Externe %1 : %2</translation>
    </message>
    <message>
        <source>외부 출력 장치가 설정되지 않았습니다 (설정 &gt; 외부 출력)</source>
        <translation>Aucun périphérique de sortie externe configuré (Paramètres &gt; Sorties externes)</translation>
    </message>
</context>
<context>
    <name>kelm::media::FfmpegRecordings</name>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>Impossible de créer le dossier d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>녹화 %1이(가) 이미 진행 중입니다</source>
        <translation>L&apos;enregistrement %1 est déjà en cours</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Impossible de charger les bibliothèques FFmpeg (LGPL) nécessaires à ce format d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>녹화 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>Impossible de démarrer l&apos;enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>녹화 %1 오류: %2</source>
        <translation>Erreur de l&apos;enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>WAV 파일 녹음을 시작할 수 없습니다: %1</source>
        <translation>Impossible de démarrer l&apos;enregistrement du fichier WAV : %1</translation>
    </message>
    <message>
        <source>WAV 파일 녹음 오류: %1</source>
        <translation>Erreur d&apos;enregistrement du fichier WAV : %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Fichier d&apos;enregistrement sauvegardé : %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Erreur à la finalisation de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>파일을 열기 전에 녹화가 멈췄습니다: %1</source>
        <translation>L&apos;enregistrement s&apos;est arrêté avant l&apos;ouverture du fichier : %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::FileSource</name>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
</context>
<context>
    <name>kelm::media::Mp3FileRecorder</name>
    <message>
        <source>녹음할 소리가 없습니다.</source>
        <translation>Aucun son à enregistrer.</translation>
    </message>
    <message>
        <source>파일을 쓸 수 없습니다: %1</source>
        <translation>Impossible d&apos;écrire le fichier : %1</translation>
    </message>
    <message>
        <source>MP3 인코더를 시작할 수 없습니다 (%1 kb/s, %2채널)</source>
        <translation>Impossible de démarrer l&apos;encodeur MP3 (%1 kb/s, %2 canaux)</translation>
    </message>
    <message>
        <source>MP3 인코더 오류 %1</source>
        <translation>Erreur de l&apos;encodeur MP3 %1</translation>
    </message>
    <message>
        <source>파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1</source>
        <translation>Impossible d&apos;écrire dans le fichier (le disque est peut-être plein) : %1</translation>
    </message>
    <message>
        <source>MP3 파일을 마무리하지 못했습니다: %1</source>
        <translation>Impossible de finaliser le fichier MP3 : %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::MultiCorder</name>
    <message>
        <source>멀티코더가 이미 녹화 중입니다</source>
        <translation>Le Multicorder enregistre déjà</translation>
    </message>
    <message>
        <source>멀티코더에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Impossible de charger les bibliothèques FFmpeg (LGPL) nécessaires au Multicorder : %1</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스를 고르세요</source>
        <translation>Choisissez les sources à enregistrer dans le Multicorder</translation>
    </message>
    <message>
        <source>녹화 폴더를 만들 수 없습니다: %1</source>
        <translation>Impossible de créer le dossier d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>멀티코더 %1을(를) 시작할 수 없습니다: %2</source>
        <translation>Impossible de démarrer le Multicorder %1 : %2</translation>
    </message>
    <message>
        <source>멀티코더 %1 오류: %2</source>
        <translation>Erreur du Multicorder %1 : %2</translation>
    </message>
    <message>
        <source>멀티코더에서 녹화할 소스가 없습니다</source>
        <translation>Aucune source à enregistrer dans le Multicorder</translation>
    </message>
    <message>
        <source>멀티코더 %1 마무리 오류: %2</source>
        <translation>Erreur à la finalisation du Multicorder %1 : %2</translation>
    </message>
    <message>
        <source>멀티코더 파일 %1개를 저장했습니다</source>
        <translation>Fichiers Multicorder enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiSource</name>
    <message>
        <source>NDI 소스에 연결하는 중: %1</source>
        <translation>Connexion à la source NDI : %1</translation>
    </message>
    <message>
        <source>NDI 소스를 찾을 수 없습니다: %1</source>
        <translation>Source NDI introuvable : %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::NdiTexts</name>
    <message>
        <source>이 VASK는 NDI 지원 없이 빌드되었습니다</source>
        <translation>Ce VASK a été compilé sans NDI</translation>
    </message>
    <message>
        <source>이 프로그램에서는 NDI를 켜지 않았습니다</source>
        <translation>NDI n&apos;est pas activé dans ce programme</translation>
    </message>
    <message>
        <source>NDI 런타임을 불러올 수 없습니다 (%1)</source>
        <translation>Impossible de charger le runtime NDI (%1)</translation>
    </message>
    <message>
        <source>이 컴퓨터의 CPU는 NDI를 지원하지 않습니다</source>
        <translation>Le processeur de cet ordinateur ne prend pas en charge NDI</translation>
    </message>
    <message>
        <source>NDI를 시작할 수 없습니다 (%1)</source>
        <translation>Impossible de démarrer NDI (%1)</translation>
    </message>
    <message>
        <source>NDI 런타임 라이브러리 %1을(를) 찾을 수 없습니다 (찾아본 폴더: %2)</source>
        <translation>Bibliothèque d&apos;exécution NDI %1 introuvable (dossiers parcourus : %2)</translation>
    </message>
</context>
<context>
    <name>kelm::media::OmtSource</name>
    <message>
        <source>OMT 소스에 연결하는 중: %1</source>
        <translation>Connexion à la source OMT : %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::OutputManager</name>
    <message>
        <source>스트림 번호가 잘못되었습니다</source>
        <translation>Numéro de flux incorrect</translation>
    </message>
    <message>
        <source>송출에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Impossible de charger les bibliothèques FFmpeg (LGPL) nécessaires à la diffusion : %1</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (reconnexion dans 5 s)</translation>
    </message>
    <message>
        <source>송출 %1 오류: %2</source>
        <translation>Erreur de la diffusion %1 : %2</translation>
    </message>
</context>
<context>
    <name>kelm::media::Recorder</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>Un enregistrement est déjà en cours : %1</translation>
    </message>
    <message>
        <source>Recording folder cannot be created: %1</source>
        <translation>Impossible de créer le dossier d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 찾지 못해 소프트웨어 인코더로 녹화합니다 (이 PC에 하드웨어 H.264 인코더가 없음).</source>
        <translation>Aucun encodeur matériel trouvé : enregistrement avec l&apos;encodeur logiciel (ce PC n&apos;a pas d&apos;encodeur H.264 matériel).</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;encodeur matériel, enregistrement avec l&apos;encodeur logiciel : %1</translation>
    </message>
    <message>
        <source>녹화를 시작할 수 없습니다: %1</source>
        <translation>Impossible de démarrer l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>녹화 마무리 오류: %1</source>
        <translation>Erreur à la finalisation de l&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>녹화 파일을 저장했습니다: %1</source>
        <translation>Fichier d&apos;enregistrement sauvegardé : %1</translation>
    </message>
    <message>
        <source>녹화 오류: %1</source>
        <translation>Erreur d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>하드웨어 인코더를 열 수 없어 다음 파일은 소프트웨어 인코더로 녹화합니다: %1</source>
        <translation>Impossible d&apos;ouvrir l&apos;encodeur matériel, le fichier suivant sera enregistré avec l&apos;encodeur logiciel : %1</translation>
    </message>
    <message>
        <source>다음 녹화 파일을 열 수 없어 지금 파일에 이어서 녹화합니다: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;enregistrement suivant, l&apos;enregistrement continue dans le fichier actuel : %1</translation>
    </message>
    <message>
        <source>새 녹화 파일로 이어서 녹화합니다: %1</source>
        <translation>L&apos;enregistrement continue dans un nouveau fichier : %1</translation>
    </message>
    <message>
        <source>이 녹화 형식에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Impossible de charger les bibliothèques FFmpeg (LGPL) nécessaires à ce format d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>오디오 비트레이트 %1 kbps는 MP4 녹화에서 쓸 수 없어 %2 kbps로 녹화합니다</source>
        <translation>Un débit audio de %1 kbps n&apos;est pas possible en enregistrement MP4 ; enregistrement à %2 kbps</translation>
    </message>
</context>
<context>
    <name>kelm::media::RecordingRouter</name>
    <message>
        <source>A recording is already running: %1</source>
        <translation>Un enregistrement est déjà en cours : %1</translation>
    </message>
    <message>
        <source>녹화 2를 시작할 수 없습니다: %1</source>
        <translation>Impossible de démarrer l&apos;enregistrement 2 : %1</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutput</name>
    <message>
        <source>SRT 호스트 이름이 비어 있습니다</source>
        <translation>Le nom d&apos;hôte SRT est vide</translation>
    </message>
    <message>
        <source>SRT 암호 문구는 %1자에서 %2자 사이여야 합니다</source>
        <translation>La phrase secrète SRT doit compter entre %1 et %2 caractères</translation>
    </message>
    <message>
        <source>SRT 키 길이는 16, 24 또는 32여야 합니다</source>
        <translation>La longueur de clé SRT doit être 16, 24 ou 32</translation>
    </message>
    <message>
        <source>SRT 리스너가 암호 문구 없이 모든 네트워크 인터페이스의 포트 %1에서 프로그램을 내보냅니다</source>
        <translation>Le listener SRT diffuse le programme sans phrase secrète sur le port %1 de toutes les interfaces réseau</translation>
    </message>
    <message>
        <source>SRT 랑데부 모드는 이 FFmpeg로 원격 상대에 연결할 수 없습니다. 호출자나 리스너 모드를 쓰세요: %1</source>
        <translation>Avec ce FFmpeg, le mode rendezvous SRT ne peut pas se connecter à un pair distant. Utilisez le mode caller ou listener : %1</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 주소, 포트, 스트림 ID와 상대의 암호 문구 요구 여부를 확인하세요</source>
        <translation>Le pair a refusé la connexion ou ne répond pas. Vérifiez l&apos;adresse, le port, le Stream ID et si le pair exige une phrase secrète</translation>
    </message>
    <message>
        <source>상대가 연결을 거부했거나 응답하지 않습니다. 암호 문구와 키 길이가 상대와 같은지, 주소와 포트를 확인하세요</source>
        <translation>Le pair a refusé la connexion ou ne répond pas. Vérifiez que la phrase secrète et la longueur de clé sont celles du pair, ainsi que l&apos;adresse et le port</translation>
    </message>
</context>
<context>
    <name>kelm::media::SrtOutputs</name>
    <message>
        <source>출력 번호가 잘못되었습니다</source>
        <translation>Numéro de sortie incorrect</translation>
    </message>
    <message>
        <source>SRT 출력에 필요한 FFmpeg(LGPL) 라이브러리를 불러올 수 없습니다: %1</source>
        <translation>Impossible de charger les bibliothèques FFmpeg (LGPL) nécessaires à la sortie SRT : %1</translation>
    </message>
    <message>
        <source>연결 중: %1</source>
        <translation>Connexion : %1</translation>
    </message>
    <message>
        <source>송출 중</source>
        <translation>En diffusion</translation>
    </message>
    <message>
        <source>%1 (5초 뒤 다시 연결)</source>
        <translation>%1 (reconnexion dans 5 s)</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamDestination</name>
    <message>
        <source>SRT URL은 srt://로 시작해야 합니다</source>
        <translation>L&apos;URL SRT doit commencer par srt://</translation>
    </message>
    <message>
        <source>URL은 rtmp:// 또는 rtmps://로 시작해야 합니다</source>
        <translation>L&apos;URL doit commencer par rtmp:// ou rtmps://</translation>
    </message>
    <message>
        <source>목적지가 없습니다 (None)</source>
        <translation>Aucune destination (None)</translation>
    </message>
    <message>
        <source>%1은(는) 서비스 로그인이 필요해 아직 지원하지 않습니다. 서비스의 RTMP 주소와 스트림 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>%1 nécessite une connexion au service et n&apos;est pas encore pris en charge. Utilisez Custom RTMP Server avec l&apos;adresse RTMP et la clé de stream du service.</translation>
    </message>
    <message>
        <source>URL이 비어 있습니다</source>
        <translation>L&apos;URL est vide</translation>
    </message>
</context>
<context>
    <name>kelm::media::StreamSource</name>
    <message>
        <source>스트림을 열 수 없음</source>
        <translation>Impossible d&apos;ouvrir le flux</translation>
    </message>
</context>
<context>
    <name>kelm::media::VideoDelaySource</name>
    <message>
        <source>렌더러가 없어 비디오 지연을 시작할 수 없습니다</source>
        <translation>Aucun moteur de rendu : impossible de démarrer le retard vidéo</translation>
    </message>
    <message>
        <source>지연 %1초는 메모리 한도(%2 MiB)를 넘어 쓸 수 없습니다. 약 %3초 이하로 줄이세요</source>
        <translation>Un retard de %1 s dépasse la limite de mémoire (%2 Mio). Réduisez-le à environ %3 s ou moins</translation>
    </message>
</context>
<context>
    <name>kelm::media::YouTubePlayerLink</name>
    <message>
        <source>YouTube: 잘못된 주소나 설정입니다 (오류 2)</source>
        <translation>YouTube : adresse ou paramètres incorrects (erreur 2)</translation>
    </message>
    <message>
        <source>YouTube: 이 영상은 플레이어에서 재생할 수 없습니다 (오류 5)</source>
        <translation>YouTube : cette vidéo ne peut pas être lue dans le lecteur (erreur 5)</translation>
    </message>
    <message>
        <source>YouTube: 영상을 찾을 수 없습니다. 삭제되었거나 비공개입니다 (오류 100)</source>
        <translation>YouTube : vidéo introuvable, supprimée ou privée (erreur 100)</translation>
    </message>
    <message>
        <source>YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 %1)</source>
        <translation>YouTube : intégration bloquée ou vidéo non visible (erreur %1)</translation>
    </message>
    <message>
        <source>YouTube: 플레이어 구성 오류입니다 (오류 153)</source>
        <translation>YouTube : erreur de configuration du lecteur (erreur 153)</translation>
    </message>
    <message>
        <source>YouTube에 연결할 수 없습니다 (네트워크)</source>
        <translation>Impossible de se connecter à YouTube (réseau)</translation>
    </message>
    <message>
        <source>YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)</source>
        <translation>Le lecteur YouTube ne répond pas (réseau ou erreur de configuration du lecteur)</translation>
    </message>
    <message>
        <source>YouTube 플레이어 오류 %1</source>
        <translation>Erreur du lecteur YouTube %1</translation>
    </message>
</context>
<context>
    <name>kelm::news::FramingGuides</name>
    <message>
        <source>머리 %1 px</source>
        <translation>Tête %1 px</translation>
    </message>
    <message>
        <source>눈높이 y %1</source>
        <translation>Niveau des yeux y %1</translation>
    </message>
    <message>
        <source>← 시선 여백 6%</source>
        <translation>← espace de regard 6%</translation>
    </message>
    <message>
        <source>시선 여백 6% →</source>
        <translation>espace de regard 6% →</translation>
    </message>
    <message>
        <source>정면</source>
        <translation>Face</translation>
    </message>
</context>
<context>
    <name>kelm::platform::WebView2Host</name>
    <message>
        <source>WebView2 환경을 만들 수 없습니다 (%1)</source>
        <translation>Impossible de créer l&apos;environnement WebView2 (%1)</translation>
    </message>
    <message>
        <source>페이지를 열 수 없습니다: %1</source>
        <translation>Impossible d&apos;ouvrir la page : %1</translation>
    </message>
    <message>
        <source>외부에서 연 웹 페이지는 로컬 파일을 열 수 없습니다: %1</source>
        <translation>Une page web ouverte depuis l&apos;extérieur ne peut pas ouvrir de fichiers locaux : %1</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 메모리 한도(%1 MiB)를 넘어 끝났습니다. 페이지를 다시 불러옵니다.</source>
        <translation>Le processus de la page web a dépassé sa limite de mémoire (%1 Mio) et s&apos;est arrêté. Rechargement de la page.</translation>
    </message>
    <message>
        <source>웹 페이지 프로세스가 끝났습니다 (종료 코드 %1). 페이지를 다시 불러옵니다.</source>
        <translation>Le processus de la page web s&apos;est arrêté (code de sortie %1). Rechargement de la page.</translation>
    </message>
</context>
<context>
    <name>kelm::platform::net::NetworkMonitor</name>
    <message>
        <source>네트워크 없음</source>
        <translation>Pas de réseau</translation>
    </message>
    <message>
        <source>네트워크: %1</source>
        <translation>Réseau : %1</translation>
    </message>
</context>
<context>
    <name>kelm::replay::ReplayPanel</name>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Replay instantané</translation>
    </message>
    <message>
        <source>녹화 중</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>녹화 대기</source>
        <translation>Enregistrement en attente</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioInputPage</name>
    <message>
        <source>AI 사용</source>
        <translation>Utiliser l&apos;IA</translation>
    </message>
    <message>
        <source>기본은 꺼짐(수동 믹스)입니다. 켜면 AI가 페이더 앞의 단계에서만 이 입력의 크기를 맞춥니다. 페이더는 움직이지 않으며 최종 크기는 페이더 × AI 단계입니다.</source>
        <translation>Désactivé par défaut (mixage manuel). Activée, l&apos;IA règle le niveau de cette entrée uniquement dans son étage avant le fader. Le fader ne bouge jamais ; le niveau final est fader × étage IA.</translation>
    </message>
    <message>
        <source>역할</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>장치 채널</source>
        <translation>Canaux du périphérique</translation>
    </message>
    <message>
        <source>지금</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>MIC: 말소리를 다른 AI 마이크와 같은 크기(목표 %1 LUFS)로 맞춥니다. 말할 때만 배우고 쉬는 동안은 그대로 둡니다.</source>
        <translation>MIC : amène la parole au niveau des autres micros IA (cible %1 LUFS). N&apos;apprend que pendant la parole et tient pendant les pauses.</translation>
    </message>
    <message>
        <source>BGM: 출력에 나가는 AI 마이크에서 말소리가 나오면 줄였다가, 말이 끝나면 되돌립니다 (설정 &gt; 오디오 &gt; AI 오디오).</source>
        <translation>BGM : baissée quand un micro IA envoyé en sortie capte de la parole, rétablie à la fin (Réglages &gt; Audio &gt; Audio IA).</translation>
    </message>
    <message>
        <source>MIC 또는 BGM을 고르면 AI가 동작합니다. 역할이 없으면 AI를 켜도 아무것도 바꾸지 않습니다.</source>
        <translation>Choisissez MIC ou BGM pour que l&apos;IA agisse. Sans rôle, activer l&apos;IA ne change rien.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>장치를 찾을 수 없습니다</source>
        <translation>Périphérique introuvable</translation>
    </message>
    <message>
        <source>이 장치: %1채널</source>
        <translation>Ce périphérique : %1 canaux</translation>
    </message>
    <message>
        <source>AI 꺼짐: 소리를 바꾸지 않습니다</source>
        <translation>IA désactivée : le son n&apos;est pas modifié</translation>
    </message>
    <message>
        <source>역할이 없어 AI가 동작하지 않습니다</source>
        <translation>Aucun rôle : l&apos;IA ne fait rien</translation>
    </message>
    <message>
        <source>AI 게인 %1</source>
        <translation>Gain IA %1</translation>
    </message>
    <message>
        <source>말소리 감지</source>
        <translation>Parole détectée</translation>
    </message>
    <message>
        <source>조용함 (게인 유지)</source>
        <translation>Calme (gain maintenu)</translation>
    </message>
    <message>
        <source>출력에 나갑니다: 말하면 BGM을 줄입니다</source>
        <translation>Atteint une sortie : parler baisse la BGM</translation>
    </message>
    <message>
        <source>BGM을 줄이지 않습니다: %1</source>
        <translation>Ne baisse pas la BGM : %1</translation>
    </message>
    <message>
        <source>AI 단계 %1</source>
        <translation>Étage IA %1</translation>
    </message>
    <message>
        <source>말소리 아래로 줄임</source>
        <translation>Baissée sous la parole</translation>
    </message>
    <message>
        <source>말소리 없음</source>
        <translation>Pas de parole</translation>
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
        <translation>S&apos;active entrée par entrée avec le bouton IA du mixeur audio (tout est désactivé par défaut). L&apos;IA fonctionne uniquement sur cet ordinateur et ne bouge aucun fader.</translation>
    </message>
    <message>
        <source>AI 마이크의 말소리를 모두 이 크기(짧은 구간 라우드니스)로 맞춥니다. 기본 -20 LUFS.</source>
        <translation>Amène la parole de chaque micro IA à ce niveau (sonie à court terme). Par défaut -20 LUFS.</translation>
    </message>
    <message>
        <source>말소리 목표 크기:</source>
        <translation>Niveau cible de la parole :</translation>
    </message>
    <message>
        <source>말하지 않는 마이크 자동으로 줄이기</source>
        <translation>Baisser automatiquement les micros inutilisés</translation>
    </message>
    <message>
        <source>여러 AI 마이크가 열려 있을 때 말하는 마이크에 몫을 더 주고 나머지는 줄여 방 소리와 울림이 쌓이지 않게 합니다 (기본 꺼짐).</source>
        <translation>Avec plusieurs micros IA ouverts, donne plus de place à celui qui parle et baisse les autres pour que le son de la salle et l&apos;écho ne s&apos;additionnent pas (désactivé par défaut).</translation>
    </message>
    <message>
        <source>BGM 종류</source>
        <translation>Types de BGM</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>줄이는 방식:</source>
        <translation>Mode d&apos;atténuation :</translation>
    </message>
    <message>
        <source>음악을 말소리 아래에서 얼마나 또렷하게 둘지 정합니다. AI가 말소리와 음악의 크기를 계속 재서 맞춥니다.</source>
        <translation>Présence de la musique sous la parole. L&apos;IA mesure sans cesse la parole et la musique et ajuste.</translation>
    </message>
    <message>
        <source>음악의 존재감:</source>
        <translation>Présence de la musique :</translation>
    </message>
    <message>
        <source>가장 작게:</source>
        <translation>Le plus bas :</translation>
    </message>
    <message>
        <source>가장 크게:</source>
        <translation>Le plus haut :</translation>
    </message>
    <message>
        <source> 초</source>
        <translation> s</translation>
    </message>
    <message>
        <source>평소 크기:</source>
        <translation>Niveau normal :</translation>
    </message>
    <message>
        <source>말할 때 크기:</source>
        <translation>Niveau pendant la parole :</translation>
    </message>
    <message>
        <source>줄이는 시간:</source>
        <translation>Durée d&apos;atténuation :</translation>
    </message>
    <message>
        <source>말이 끝난 뒤 기다림:</source>
        <translation>Attente après la parole :</translation>
    </message>
    <message>
        <source>되돌리는 시간:</source>
        <translation>Durée de retour :</translation>
    </message>
    <message>
        <source>말할 때: 말소리보다 %1 LU 아래 · 말 없을 때: %2 LUFS. AI가 음악과 말소리의 크기를 계속 재서 맞춥니다.</source>
        <translation>Pendant la parole : %1 LU sous la parole · sans parole : %2 LUFS. L&apos;IA mesure sans cesse la musique et la parole et ajuste.</translation>
    </message>
    <message>
        <source>페이더 크기의 %1 % (%2) → %3 % (%4)</source>
        <translation>%1 % (%2) → %3 % (%4) du niveau du fader</translation>
    </message>
    <message>
        <source>BGM 종류 추가</source>
        <translation>Ajouter un type de BGM</translation>
    </message>
    <message>
        <source>이름:</source>
        <translation>Nom :</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AiAudioUi</name>
    <message>
        <source>마이크 %1</source>
        <translation>Micro %1</translation>
    </message>
    <message>
        <source>AI: 역할 없음</source>
        <translation>IA : aucun rôle</translation>
    </message>
    <message>
        <source>AI 사용</source>
        <translation>Utiliser l&apos;IA</translation>
    </message>
    <message>
        <source>역할 없음</source>
        <translation>Aucun rôle</translation>
    </message>
    <message>
        <source>출력에 나갑니다</source>
        <translation>Atteint une sortie</translation>
    </message>
    <message>
        <source>소리가 없는 입력</source>
        <translation>Entrée sans son</translation>
    </message>
    <message>
        <source>음소거되어 있습니다</source>
        <translation>Coupé (muet)</translation>
    </message>
    <message>
        <source>마스터·버스 어디에도 보내지 않습니다</source>
        <translation>Envoyée ni au master ni à un bus</translation>
    </message>
    <message>
        <source>지금 출력에 들리지 않습니다 (자동 믹스 / 전환)</source>
        <translation>Pas audible en sortie pour l&apos;instant (mixage auto / transition)</translation>
    </message>
    <message>
        <source>페이더가 내려가 있습니다</source>
        <translation>Le fader est baissé</translation>
    </message>
    <message>
        <source>마스터가 꺼져 있거나 내려가 있습니다</source>
        <translation>Le master est coupé ou baissé</translation>
    </message>
    <message>
        <source>버스가 꺼져 있거나 내려가 있습니다</source>
        <translation>Le bus est coupé ou baissé</translation>
    </message>
    <message>
        <source>출력으로 나가는 경로가 없습니다</source>
        <translation>Aucun chemin vers une sortie</translation>
    </message>
    <message>
        <source>출력에서 너무 작습니다</source>
        <translation>Trop faible en sortie</translation>
    </message>
    <message>
        <source>정해 둔 값으로 줄이기</source>
        <translation>Baisser selon des valeurs fixes</translation>
    </message>
    <message>
        <source>AI 자동</source>
        <translation>IA automatique</translation>
    </message>
    <message>
        <source>훨씬 조용하게</source>
        <translation>Beaucoup plus discrète</translation>
    </message>
    <message>
        <source>조용하게</source>
        <translation>Plus discrète</translation>
    </message>
    <message>
        <source>기본</source>
        <comment>AI music presence: the middle of five steps</comment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>또렷하게</source>
        <translation>Plus présente</translation>
    </message>
    <message>
        <source>훨씬 또렷하게</source>
        <translation>Beaucoup plus présente</translation>
    </message>
    <message>
        <source>두 방식 모두 페이더는 움직이지 않습니다. 페이더 앞의 AI 단계에서만 줄였다가 되돌립니다.</source>
        <translation>Aucun des deux modes ne bouge le fader. Seul l&apos;étage IA avant le fader baisse puis rétablit le niveau.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AlertsTab</name>
    <message>
        <source>경고</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>볼륨 경고: 마스터가</source>
        <translation>Alerte de volume : quand le master</translation>
    </message>
    <message>
        <source>아래로 5초 이어지면 &quot;볼륨 낮음&quot;</source>
        <translation>reste en dessous pendant 5 secondes : « Volume faible »</translation>
    </message>
    <message>
        <source>페이드 투 블랙 경고: FTB가 켜져 있으면 &quot;페이드 투 블랙&quot;</source>
        <translation>Alerte fondu au noir : « Fondu au noir » quand le FTB est actif</translation>
    </message>
    <message>
        <source>녹화 안 함 경고: 녹화하고 있지 않으면 &quot;녹화 안 함&quot;</source>
        <translation>Alerte sans enregistrement : « Pas d&apos;enregistrement » quand rien n&apos;enregistre</translation>
    </message>
    <message>
        <source>경고는 이 프로그램의 Output 모니터와 MultiView에만 보이고 송출·녹화에는 나가지 않습니다. 여러 경고가 겹치면 하나씩 보입니다.</source>
        <translation>Les alertes n&apos;apparaissent que sur le moniteur Output et le MultiView de ce programme, jamais dans les diffusions ou enregistrements. Plusieurs alertes s&apos;affichent une à une.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioBusManagerDialog</name>
    <message>
        <source>오디오 버스 관리자</source>
        <translation>Gestionnaire de bus audio</translation>
    </message>
    <message>
        <source>입력 필터</source>
        <translation>Filtre d&apos;entrées</translation>
    </message>
    <message>
        <source>모든 입력</source>
        <translation>Toutes les entrées</translation>
    </message>
    <message>
        <source>비디오·오디오 파일</source>
        <translation>Fichiers vidéo et audio</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Mixeur de bus</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioEngineDialog</name>
    <message>
        <source>오디오 엔진</source>
        <translation>Moteur audio</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>État</translation>
    </message>
    <message>
        <source>샘플 속도</source>
        <translation>Fréquence d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>비트 깊이</source>
        <translation>Profondeur de bits</translation>
    </message>
    <message>
        <source>믹싱 오류</source>
        <translation>Erreurs de mixage</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>샘플</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>버린 샘플 (읽기 / 쓰기)</source>
        <translation>Échantillons perdus (lecture / écriture)</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>실행 중</source>
        <translation>En marche</translation>
    </message>
    <message>
        <source>멈춤</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>32비트 부동소수 (스테레오)</source>
        <translation>Flottant 32 bits (stéréo)</translation>
    </message>
    <message>
        <source>믹서</source>
        <translation>Mixeur</translation>
    </message>
    <message>
        <source>출력 (장치 없음)</source>
        <translation>Sortie (aucun périphérique)</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>버스 </source>
        <translation>Bus </translation>
    </message>
    <message>
        <source>출력: %1 (%2)</source>
        <translation>Sortie : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioInputDialog</name>
    <message>
        <source>입력 추가 - 오디오 입력</source>
        <translation>Ajouter une entrée - Entrée audio</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>응용 프로그램 오디오</source>
        <translation>Audio d&apos;une application</translation>
    </message>
    <message>
        <source>시스템 오디오 (이 프로그램 소리 제외)</source>
        <translation>Audio système (sans le son de ce programme)</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>여러 채널 장치(오디오 인터페이스)에서 이 입력이 받을 채널. 마이크 하나는 채널 하나(양쪽으로), 스테레오는 두 채널.</source>
        <translation>Canaux que cette entrée reçoit d&apos;un périphérique multicanal (interface audio). Un micro = un canal (des deux côtés), stéréo = deux canaux.</translation>
    </message>
    <message>
        <source>헤드폰에서 음소거</source>
        <translation>Couper dans le casque</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <source>애플리케이션</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>오디오 포맷</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>(소리를 내는 응용 프로그램 없음)</source>
        <translation>(aucune application n&apos;émet de son)</translation>
    </message>
    <message>
        <source>%1 Hz %2채널 (엔진: 48000 Hz 32비트 부동소수 스테레오)</source>
        <translation>%1 Hz, %2 canaux (moteur : 48000 Hz, flottant 32 bits, stéréo)</translation>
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
        <translation>Master</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>버스 %1</source>
        <translation>Bus %1</translation>
    </message>
    <message>
        <source>버스 오디오 플러그인</source>
        <translation>Plug-in audio du bus</translation>
    </message>
    <message>
        <source>모든 버스 버튼 표시</source>
        <translation>Afficher tous les boutons de bus</translation>
    </message>
    <message>
        <source>오른쪽 클릭: 이 줄 접기/펴기</source>
        <translation>Clic droit : replier/déplier cette ligne</translation>
    </message>
    <message>
        <source>볼륨 %1 dB · 끌기 또는 마우스 휠, 두 번 클릭: 0 dB</source>
        <translation>Volume %1 dB · glisser ou molette, double-clic : 0 dB</translation>
    </message>
    <message>
        <source>이 입력 소리 켜기/끄기</source>
        <translation>Activer/couper le son de cette entrée</translation>
    </message>
    <message>
        <source>오디오 자동 믹스: 켜면 송출될 때 소리가 켜지고, 송출에서 빠지면 꺼집니다</source>
        <translation>Mixage audio auto : activé, le son s&apos;allume à l&apos;antenne et se coupe à la sortie</translation>
    </message>
    <message>
        <source>솔로: 이 입력만 헤드폰으로 듣기 (오른쪽 클릭: 여러 입력 함께)</source>
        <translation>Solo : n&apos;écouter que cette entrée au casque (clic droit : plusieurs entrées ensemble)</translation>
    </message>
    <message>
        <source>밸런스 (두 번 클릭: 가운데)</source>
        <translation>Balance (double-clic : centre)</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>소리가 있는 입력이 여기에 나옵니다</source>
        <translation>Les entrées avec du son apparaissent ici</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioOutputsPage</name>
    <message>
        <source>기본 재생 장치</source>
        <translation>Périphérique de lecture par défaut</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>사용 (장치 없음)</source>
        <translation>Activé (aucun périphérique)</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (non connecté)</translation>
    </message>
    <message>
        <source>마스터 출력</source>
        <translation>Sortie master</translation>
    </message>
    <message>
        <source>마스터와 같은 장치·채널이면 헤드폰이 우선합니다. 그때 스피커에는 헤드폰 믹스가 나가고 마스터 페이더는 그 레벨을 바꾸지 않습니다.</source>
        <translation>Avec le même périphérique et les mêmes canaux que le master, le casque l&apos;emporte : les haut-parleurs reçoivent le mix casque et le fader master n&apos;en change pas le niveau.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>버스는 장치를 고르거나 &apos;사용 (장치 없음)&apos;을 고르면 켜지고 믹서에 버스 스트립이 생깁니다. 확인을 누르면 바로 적용됩니다.</source>
        <translation>Un bus s&apos;active en choisissant un périphérique ou « Activé (aucun périphérique) », et une tranche de bus apparaît dans le mixeur. OK l&apos;applique aussitôt.</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>새 입력의 기본 버스</source>
        <translation>Bus par défaut des nouvelles entrées</translation>
    </message>
    <message>
        <source>오디오 믹서에 모든 버스 버튼 항상 표시</source>
        <translation>Toujours afficher tous les boutons de bus dans le mixeur audio</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioRoleBox</name>
    <message>
        <source>이 입력이 어떤 마이크인지 정합니다 (AI가 말소리 크기를 맞춤)</source>
        <translation>Quel micro est cette entrée (l&apos;IA ajuste la parole)</translation>
    </message>
    <message>
        <source>이 입력이 어떤 음악인지 정합니다 (말할 때 AI가 줄였다가 되돌림)</source>
        <translation>Quelle musique est cette entrée (l&apos;IA la baisse pendant la parole puis la rétablit)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>(설정에 없는 종류)</source>
        <translation>(type absent des réglages)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsPage</name>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Mixage audio automatique</translation>
    </message>
    <message>
        <source>메인 창에 마스터 오디오 미터 표시</source>
        <translation>Afficher le vumètre audio master dans la fenêtre principale</translation>
    </message>
    <message>
        <source>입력 옆에 오디오 미터 표시</source>
        <translation>Afficher les vumètres à côté des entrées</translation>
    </message>
    <message>
        <source>선택한 카테고리에 따라 오디오 믹서 숨기기</source>
        <translation>Masquer les mixeurs audio selon la catégorie choisie</translation>
    </message>
    <message>
        <source>오디오 믹서에서 마우스 휠 사용 안 함</source>
        <translation>Ne pas utiliser la molette dans le mixeur audio</translation>
    </message>
    <message>
        <source>페이드 투 블랙에 오디오 포함</source>
        <translation>Inclure l&apos;audio dans le fondu au noir</translation>
    </message>
    <message>
        <source>알림 소리 사용 (영상 통화 메시지 등)</source>
        <translation>Utiliser les sons de notification (messages d&apos;appel vidéo, etc.)</translation>
    </message>
    <message>
        <source>새 입력의 소리가 출력(Program)을 따라 켜지고 꺼집니다.</source>
        <translation>Le son des nouvelles entrées suit la sortie (Program).</translation>
    </message>
    <message>
        <source>알림 소리</source>
        <translation>Sons de notification</translation>
    </message>
    <message>
        <source>기본 입력 오디오 지연:</source>
        <translation>Retard audio par défaut des entrées :</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>millisecondes</translation>
    </message>
    <message>
        <source>Drop: 모자라면 무음을 넣고 넘치면 버립니다. Resample: 소리를 최대 0.5 % 늘이거나 줄여 끊김 없이 맞춥니다(아주 작은 음높이 변화).</source>
        <translation>Drop : insère du silence quand le son manque et jette le surplus. Resample : étire ou comprime le son d&apos;au plus 0,5 % pour suivre sans coupure (très léger changement de hauteur).</translation>
    </message>
    <message>
        <source>오디오 갭 처리:</source>
        <translation>Gestion des trous audio :</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Vumètres pré-fader</translation>
    </message>
    <message>
        <source>기본 입력 솔로 모드:</source>
        <translation>Mode solo par défaut des entrées :</translation>
    </message>
    <message>
        <source>음성 단축키</source>
        <translation>Raccourcis vocaux</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>음성 단축키:</source>
        <translation>Raccourcis vocaux :</translation>
    </message>
    <message>
        <source>테스트</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>오디오 소스:</source>
        <translation>Source audio :</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>신뢰도:</source>
        <translation>Confiance :</translation>
    </message>
    <message>
        <source>마스터 샘플 속도:</source>
        <translation>Fréquence d&apos;échantillonnage master :</translation>
    </message>
    <message>
        <source>16비트 PCM</source>
        <translation>PCM 16 bits</translation>
    </message>
    <message>
        <source>32비트 부동소수</source>
        <translation>Virgule flottante 32 bits</translation>
    </message>
    <message>
        <source>마스터 비트 깊이:</source>
        <translation>Profondeur de bits master :</translation>
    </message>
    <message>
        <source>마스터</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>녹화 오디오:</source>
        <translation>Audio de l&apos;enregistrement :</translation>
    </message>
    <message>
        <source>형식:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>48000 Hz 16비트 2채널</source>
        <translation>48000 Hz, 16 bits, 2 canaux</translation>
    </message>
    <message>
        <source>새 입력은 기본 지연·솔로 모드를 받습니다. 녹화·송출 오디오 소스 선택과 버스 조합은 출력 기능과 함께 정해집니다.</source>
        <translation>Les nouvelles entrées reçoivent le retard et le mode solo par défaut. La source audio de l&apos;enregistrement et de la diffusion et la combinaison des bus se règlent avec les sorties.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::AudioSettingsWindow</name>
    <message>
        <source>일반</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>플러그인</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>압축기</source>
        <translation>Compresseur</translation>
    </message>
    <message>
        <source>노이즈 게이트</source>
        <translation>Noise gate</translation>
    </message>
    <message>
        <source>채널 믹서</source>
        <translation>Mixeur de canaux</translation>
    </message>
    <message>
        <source>채널 매트릭스</source>
        <translation>Matrice de canaux</translation>
    </message>
    <message>
        <source>버스 믹서</source>
        <translation>Mixeur de bus</translation>
    </message>
    <message>
        <source>형식</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>48000 Hz 32비트 부동소수 2채널</source>
        <translation>48000 Hz flottant 32 bits 2 canaux</translation>
    </message>
    <message>
        <source>모든 채널</source>
        <translation>Tous les canaux</translation>
    </message>
    <message>
        <source>개별 모노</source>
        <translation>Mono séparé</translation>
    </message>
    <message>
        <source>개별 모노: 왼쪽·오른쪽에 따로 꽂은 마이크를 각자의 볼륨으로 양쪽에 보냅니다.</source>
        <translation>Mono séparé : les micros branchés à gauche et à droite vont des deux côtés, chacun à son volume.</translation>
    </message>
    <message>
        <source>채널</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>게인</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>자동 게인 조절</source>
        <translation>Contrôle automatique du gain</translation>
    </message>
    <message>
        <source>마스터 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Amène lentement le niveau master à environ -20 dBFS (RMS) (-12 à +24 dB).</translation>
    </message>
    <message>
        <source>입력 레벨을 약 -20 dBFS(RMS)로 천천히 맞춥니다 (-12 ~ +24 dB).</source>
        <translation>Amène lentement le niveau d&apos;entrée à environ -20 dBFS (RMS) (-12 à +24 dB).</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Retard</translation>
    </message>
    <message>
        <source>채널 %1 볼륨</source>
        <translation>Volume du canal %1</translation>
    </message>
    <message>
        <source>채널 %1 게인</source>
        <translation>Gain du canal %1</translation>
    </message>
    <message>
        <source>헤드폰에 마스터 페이더 적용</source>
        <translation>Appliquer le fader master au casque</translation>
    </message>
    <message>
        <source>켜면 마스터 페이더와 마스터 음소거가 헤드폰 레벨에도 적용됩니다.</source>
        <translation>Activé, le fader et la coupure master s&apos;appliquent aussi au niveau du casque.</translation>
    </message>
    <message>
        <source>헤드폰</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>이 입력의 헤드폰 볼륨</source>
        <translation>Volume casque de cette entrée</translation>
    </message>
    <message>
        <source>믹서에 표시</source>
        <translation>Afficher dans le mixeur</translation>
    </message>
    <message>
        <source>솔로 PFL</source>
        <translation>Solo PFL</translation>
    </message>
    <message>
        <source>솔로할 때 페이더 앞(PFL) 소리를 헤드폰으로 듣습니다. 끄면 페이더 뒤(AFL).</source>
        <translation>En solo, écouter le son avant fader (PFL) au casque. Désactivé : après fader (AFL).</translation>
    </message>
    <message>
        <source>미터 프리페이더</source>
        <translation>Vumètres pré-fader</translation>
    </message>
    <message>
        <source>믹서·API·포스트 미터가 페이더 앞의 레벨을 보입니다.</source>
        <translation>Le mixeur, l&apos;API et les vumètres post montrent le niveau avant fader.</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>오디오 설정: 마스터</source>
        <translation>Réglages audio : Master</translation>
    </message>
    <message>
        <source>오디오 설정: %1 %2</source>
        <translation>Réglages audio : %1 %2</translation>
    </message>
    <message>
        <source>EQ 사용</source>
        <translation>Utiliser l&apos;EQ</translation>
    </message>
    <message>
        <source>Hz (그래픽 EQ, 대역마다 ±12 dB)</source>
        <translation>Hz (EQ graphique, ±12 dB par bande)</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>비율</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>임계값</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>임계값을 넘는 레벨을 비율만큼 줄입니다. 비율 1:1이면 동작하지 않습니다. 게인(일반 탭)은 압축기 뒤에 더해집니다.</source>
        <translation>Réduit le niveau au-dessus du seuil selon le ratio. À 1:1 il n&apos;agit pas. Le gain (onglet Général) s&apos;ajoute après le compresseur.</translation>
    </message>
    <message>
        <source>레벨이 임계값 아래로 내려가면 소리를 빠르게 줄입니다.</source>
        <translation>Quand le niveau passe sous le seuil, le son est vite réduit.</translation>
    </message>
    <message>
        <source>채널 %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>소스 채널마다 볼륨을 정합니다 (채널 레벨은 왼쪽 프리 미터). 이 프로그램은 모든 입력 소리를 스테레오로 받으므로 채널은 2개입니다.</source>
        <translation>Règle le volume de chaque canal source (niveaux sur le vumètre pré à gauche). Ce programme reçoit tout son d&apos;entrée en stéréo, d&apos;où 2 canaux.</translation>
    </message>
    <message>
        <source>버스마다 이 입력이 보내는 양과 버스 지정(버튼)을 정합니다. 스피커(음소거)는 모든 버스에 적용됩니다.</source>
        <translation>Par bus, la quantité envoyée par cette entrée et l&apos;affectation (bouton). Le haut-parleur (muet) s&apos;applique à tous les bus.</translation>
    </message>
    <message>
        <source>오디오 플러그인</source>
        <translation>Plug-ins audio</translation>
    </message>
    <message>
        <source>편집기 표시</source>
        <translation>Afficher l&apos;éditeur</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>현재</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>마스터 L</source>
        <translation>Master G</translation>
    </message>
    <message>
        <source>마스터 R</source>
        <translation>Master D</translation>
    </message>
    <message>
        <source>헤드폰 L</source>
        <translation>Casque G</translation>
    </message>
    <message>
        <source>헤드폰 R</source>
        <translation>Casque D</translation>
    </message>
</context>
<context>
    <name>kelm::ui::BrowserControlWindow</name>
    <message>
        <source>켜짐</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>꺼짐</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>웹 브라우저 조작 - %1</source>
        <translation>Contrôle du navigateur web - %1</translation>
    </message>
    <message>
        <source>페이지를 기다리는 중...</source>
        <translation>En attente de la page...</translation>
    </message>
    <message>
        <source>이 입력의 페이지가 아직 없습니다</source>
        <translation>Cette entrée n&apos;a pas encore de page</translation>
    </message>
    <message>
        <source>마우스: %1   키보드: %2   (입력 우클릭 메뉴에서 바꿈)</source>
        <translation>Souris : %1   Clavier : %2   (à changer dans le menu contextuel de l&apos;entrée)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CameraInputDialog</name>
    <message>
        <source>입력 추가 - 카메라</source>
        <translation>Ajouter une entrée - Caméra</translation>
    </message>
    <message>
        <source>(카메라 없음)</source>
        <translation>(aucune caméra)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>해상도 / 프레임 속도</source>
        <translation>Résolution / fréquence d&apos;images</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <source>이 컴퓨터에서 카메라·캡처 장치를 찾지 못했습니다. 장치를 연결한 뒤 다시 여세요.</source>
        <translation>Aucune caméra ni aucun périphérique de capture trouvé sur cet ordinateur. Branchez un périphérique, puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>기본값</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>kelm::ui::Categories</name>
    <message>
        <source>전체</source>
        <comment>category chip: every input</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>카메라</source>
        <comment>category chip default name</comment>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>영상</source>
        <comment>category chip default name: video clips</comment>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>그래픽</source>
        <comment>category chip default name: stills / logos / graphics</comment>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>자막</source>
        <comment>category chip default name: titles / lower thirds</comment>
        <translation>Titres</translation>
    </message>
    <message>
        <source>오디오</source>
        <comment>category chip default name</comment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>원격</source>
        <comment>category chip default name: remote sources (calls, NDI, SRT)</comment>
        <translation>À distance</translation>
    </message>
    <message>
        <source>AI트랙</source>
        <comment>fixed category chip for inputs made by the AI features</comment>
        <translation>Pistes IA</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CategoryBar</name>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Replay instantané</translation>
    </message>
    <message>
        <source>%1 — 오른쪽 클릭: 이름 바꾸기</source>
        <translation>%1 — clic droit : renommer</translation>
    </message>
    <message>
        <source>%1 (고정 카테고리)</source>
        <translation>%1 (catégorie fixe)</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Rechercher une entrée</translation>
    </message>
    <message>
        <source>이름 바꾸기</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>기본 이름으로 (%1)</source>
        <translation>Nom par défaut (%1)</translation>
    </message>
    <message>
        <source>모든 카테고리 이름을 기본값으로</source>
        <translation>Rétablir le nom par défaut de toutes les catégories</translation>
    </message>
    <message>
        <source>고정 카테고리라 이름을 바꿀 수 없습니다</source>
        <translation>Catégorie fixe : impossible de la renommer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourAdjustTab</name>
    <message>
        <source>빨강</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>블랙 스트레치</source>
        <translation>Étirement du noir</translation>
    </message>
    <message>
        <source>화이트 스트레치</source>
        <translation>Étirement du blanc</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>자동 화이트 밸런스</source>
        <translation>Balance des blancs auto</translation>
    </message>
    <message>
        <source>지금 그림의 R·G·B 평균이 같아지도록 빨강·초록·파랑을 맞춥니다</source>
        <translation>Règle rouge, vert et bleu pour égaliser les moyennes R, V, B de l&apos;image actuelle</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>지금 그림의 가장 어두운·밝은 부분에 블랙·화이트 스트레치를 맞춥니다</source>
        <translation>Ajuste les étirements du noir et du blanc aux zones les plus sombres et les plus claires de l&apos;image actuelle</translation>
    </message>
    <message>
        <source>전체 범위 (스트레치 없음)</source>
        <translation>Plage complète (sans étirement)</translation>
    </message>
    <message>
        <source>비디오 범위(16~235)를 전체 범위로 늘립니다</source>
        <translation>Étire la plage vidéo (16–235) sur la plage complète</translation>
    </message>
    <message>
        <source>프리멀티플라이드 알파</source>
        <translation>Alpha prémultiplié</translation>
    </message>
    <message>
        <source>알파가 미리 곱해진 소스(알파 채널이 있는 MOV 등)일 때 켭니다</source>
        <translation>À activer pour les sources à alpha prémultiplié (MOV avec couche alpha, etc.)</translation>
    </message>
    <message>
        <source>Rec.601 → 709 변환</source>
        <translation>Conversion Rec.601 → 709</translation>
    </message>
    <message>
        <source>BT.601로 디코딩된 소스를 BT.709 색으로 바꿉니다</source>
        <translation>Convertit les sources décodées en BT.601 en couleurs BT.709</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourCorrectionTab</name>
    <message>
        <source>색 보정 프리셋 (*.json)</source>
        <translation>Préréglages de correction colorimétrique (*.json)</translation>
    </message>
    <message>
        <source>색 보정 전체 켜기/끄기</source>
        <translation>Activer/désactiver toute la correction</translation>
    </message>
    <message>
        <source>표시: 컬러 휠</source>
        <translation>Affichage : roues chromatiques</translation>
    </message>
    <message>
        <source>프리셋</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>열기...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>저장...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Réinitialiser</translation>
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
        <translation>Réinitialiser %1</translation>
    </message>
    <message>
        <source>모든 색을 함께 (밝기)</source>
        <translation>Toutes les couleurs ensemble (luminosité)</translation>
    </message>
    <message>
        <source>색조</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>채도</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>기본 자동 보정</source>
        <translation>Correction auto de base</translation>
    </message>
    <message>
        <source>리프트와 게인을 지금 그림에 맞춥니다 (감마는 그대로)</source>
        <translation>Ajuste lift et gain à l&apos;image actuelle (gamma inchangé)</translation>
    </message>
    <message>
        <source>표시: 컬러 막대</source>
        <translation>Affichage : barres de couleur</translation>
    </message>
    <message>
        <source>색 보정 프리셋 저장</source>
        <translation>Enregistrer le préréglage de correction</translation>
    </message>
    <message>
        <source>색 보정 프리셋 열기</source>
        <translation>Ouvrir un préréglage de correction</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ColourKeyTab</name>
    <message>
        <source>컬러 키</source>
        <translation>Incrustation couleur</translation>
    </message>
    <message>
        <source>투명하게 만들 색</source>
        <translation>Couleur à rendre transparente</translation>
    </message>
    <message>
        <source>자동 컬러 키: 그림에서 색 고르기</source>
        <translation>Incrustation auto : prendre une couleur dans l&apos;image</translation>
    </message>
    <message>
        <source>색 직접 고르기</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>크로마 키 필터</source>
        <translation>Filtre d&apos;incrustation chroma</translation>
    </message>
    <message>
        <source>초록·파랑 번짐을 지우고, 슬라이더를 올리면 그 색 부분이 더 투명해집니다</source>
        <translation>Supprime les débordements vert et bleu ; plus le curseur est haut, plus ces zones deviennent transparentes</translation>
    </message>
    <message>
        <source>크로마 키</source>
        <translation>Incrustation chroma</translation>
    </message>
    <message>
        <source>빨강</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>초록</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>파랑</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>허용 범위: 맨 왼쪽 = 정확히 같은 색만</source>
        <translation>Tolérance : tout à gauche = uniquement la même couleur exacte</translation>
    </message>
    <message>
        <source>앤티 앨리어싱</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>낮음</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>중간</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>높음</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>자동 크로마 키 프리셋</source>
        <translation>Préréglages d&apos;incrustation auto</translation>
    </message>
    <message>
        <source>그림 가장자리의 배경색으로 크로마 키를 맞춥니다 (프리셋 %1)</source>
        <translation>Règle l&apos;incrustation sur la couleur de fond des bords de l&apos;image (préréglage %1)</translation>
    </message>
    <message>
        <source>재설정</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>밝기로 배경을 뺍니다 (예: 검은 바탕의 흰 글자)</source>
        <translation>Retire le fond selon la luminosité (ex. texte blanc sur noir)</translation>
    </message>
    <message>
        <source>이 입력의 투명도로 쓸 흑백 키 입력 (검정 = 투명, 흰색 = 불투명)</source>
        <translation>Entrée de découpe noir et blanc servant de transparence à cette entrée (noir = transparent, blanc = opaque)</translation>
    </message>
    <message>
        <source>루마 키</source>
        <translation>Incrustation luma</translation>
    </message>
    <message>
        <source>키/필 입력</source>
        <translation>Entrée découpe/remplissage</translation>
    </message>
    <message>
        <source>키 색</source>
        <translation>Couleur d&apos;incrustation</translation>
    </message>
</context>
<context>
    <name>kelm::ui::CopyFromDialog</name>
    <message>
        <source>다른 입력에서 입력 설정 복사</source>
        <translation>Copier les réglages d&apos;une autre entrée</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>색 조정, 키, 색 보정</source>
        <translation>Réglage des couleurs, incrustation, correction colorimétrique</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>원본</source>
        <translation>Source</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DiagnosticsDialog</name>
    <message>
        <source>진단</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::DisplayCaptureForm</name>
    <message>
        <source>창 캡처 방법</source>
        <translation>Méthode de capture de fenêtre</translation>
    </message>
    <message>
        <source>VASK는 운영체제 캡처(X11 화면 잡기)를 씁니다. 다른 방법은 저장만 합니다.</source>
        <translation>VASK utilise la capture du système d&apos;exploitation (capture d&apos;écran X11). Les autres méthodes sont seulement enregistrées.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>다른 PC의 화면은 그 PC에 &apos;%1 da zar&apos;를 설치하면 &apos;NDI / OMT&apos;에 저절로 나타납니다. 설치 없이 브라우저 링크로 받으려면 &apos;%2&apos;를 쓰세요.</source>
        <translation>L&apos;écran d&apos;un autre PC apparaît automatiquement dans &apos;NDI / OMT&apos; si vous installez &apos;%1 da zar&apos; sur ce PC. Pour le recevoir par un lien de navigateur sans installation, utilisez &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>창 제목</source>
        <translation>Titre de la fenêtre</translation>
    </message>
    <message>
        <source>디스플레이 %1
%2x%3</source>
        <translation>Écran %1
%2x%3</translation>
    </message>
</context>
<context>
    <name>kelm::ui::EffectsTab</name>
    <message>
        <source>가우시안 블러</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>알파 마스크</source>
        <translation>Masque alpha</translation>
    </message>
    <message>
        <source>위에서 아래 순서로 처리합니다. 눈(체크) = 켜기/끄기, 두 번 누르면 이름 바꾸기</source>
        <translation>Appliqués de haut en bas. Œil (coche) = activer/désactiver, double-clic pour renommer</translation>
    </message>
    <message>
        <source>효과 추가</source>
        <translation>Ajouter un effet</translation>
    </message>
    <message>
        <source>고른 효과 지우기</source>
        <translation>Supprimer l&apos;effet choisi</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>적용 영역</source>
        <translation>Zone d&apos;application</translation>
    </message>
    <message>
        <source>강도</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>블러는 다른 설정을 바꿀 때 잠깐 풀릴 수 있으니 얼굴 등 민감한 부분을 가리는 데 믿지 마세요.</source>
        <translation>Le flou peut disparaître un instant lors d&apos;autres réglages ; ne comptez pas sur lui pour masquer des visages ou d&apos;autres zones sensibles.</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LUT (*.cube *.png)</source>
        <translation>LUT (*.cube *.png)</translation>
    </message>
    <message>
        <source>PNG 마스크 (*.png)</source>
        <translation>Masque PNG (*.png)</translation>
    </message>
    <message>
        <source>파일 고르기</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>효과 이름</source>
        <translation>Nom de l&apos;effet</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FooterBar</name>
    <message>
        <source>입력 추가</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Sortie externe</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>Multicorder</translation>
    </message>
    <message>
        <source>오버레이</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>통계</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>잠금: 닫기·녹화 같은 버튼 잠금/해제</source>
        <translation>Verrouillage : verrouiller/déverrouiller les boutons comme Fermer ou Enregistrement</translation>
    </message>
    <message>
        <source>녹화 중 %1 · %2 fps · 드롭 프레임 %3</source>
        <translation>Enregistrement %1 · %2 fps · images perdues %3</translation>
    </message>
    <message>
        <source>입력 추가 (▴ 입력 종류)</source>
        <translation>Ajouter une entrée (▴ types d&apos;entrée)</translation>
    </message>
    <message>
        <source>녹화 시작/중지</source>
        <translation>Démarrer/arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>녹화 설정, 녹화 정보</source>
        <translation>Réglages et informations d&apos;enregistrement</translation>
    </message>
    <message>
        <source>외부 출력 시작/중지</source>
        <translation>Démarrer/arrêter la sortie externe</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>Réglages de la sortie externe</translation>
    </message>
    <message>
        <source>송출 시작/중지</source>
        <translation>Démarrer/arrêter la diffusion</translation>
    </message>
    <message>
        <source>송출 설정, 모든 송출 시작/정지</source>
        <translation>Réglages de diffusion, démarrer/arrêter toutes les diffusions</translation>
    </message>
    <message>
        <source>LIVE %1곳</source>
        <translation>EN DIRECT %1</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>멀티코더 시작/중지</source>
        <translation>Démarrer/arrêter le multi-enregistreur</translation>
    </message>
    <message>
        <source>멀티코더 설정</source>
        <translation>Réglages du multi-enregistreur</translation>
    </message>
    <message>
        <source>재생목록</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>재생목록 시작/중지</source>
        <translation>Démarrer/arrêter la liste de lecture</translation>
    </message>
    <message>
        <source>재생목록 설정</source>
        <translation>Réglages de la liste de lecture</translation>
    </message>
    <message>
        <source>오버레이 채널 설정</source>
        <translation>Réglages des canaux d&apos;incrustation</translation>
    </message>
    <message>
        <source>도구 메뉴</source>
        <translation>Menu Outils</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>스냅샷: 송출 화면을 이미지로 저장</source>
        <translation>Instantané : enregistrer l&apos;image du programme</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Sorties</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FullscreenOutput</name>
    <message>
        <source>%1 전체 화면</source>
        <translation>%1 plein écran</translation>
    </message>
    <message>
        <source>전체 화면 출력이 이 모니터를 덮고 있습니다. Esc 키나 더블클릭으로 끌 수 있습니다.</source>
        <translation>Une sortie plein écran couvre ce moniteur. Appuyez sur Échap ou double-cliquez pour la désactiver.</translation>
    </message>
    <message>
        <source> (주 모니터)</source>
        <translation> (écran principal)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::FunctionPickerDialog</name>
    <message>
        <source>기능 선택</source>
        <translation>Choisir une fonction</translation>
    </message>
    <message>
        <source>검색</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Toutes</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ImageSequenceForm</name>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.tif *.tiff *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>시퀀스의 첫 이미지 (예: image0001.png)</source>
        <translation>Première image de la séquence (ex. : image0001.png)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputPreviewWindow</name>
    <message>
        <source>클릭하면 닫힙니다</source>
        <translation>Cliquez pour fermer</translation>
    </message>
    <message>
        <source>입력 미리보기: %1 %2</source>
        <translation>Aperçu de l&apos;entrée : %1 %2</translation>
    </message>
    <message>
        <source>입력 미리보기</source>
        <translation>Aperçu de l&apos;entrée</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSelectDialog</name>
    <message>
        <source>입력 선택</source>
        <translation>Choisir une entrée</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>비디오 알파 채널 포함</source>
        <translation>Vidéo avec couche alpha</translation>
    </message>
    <message>
        <source>인터레이스 비디오</source>
        <translation>Vidéo entrelacée</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Retire de la liste les éléments sélectionnés. Sans sélection, vide toute la liste.</translation>
    </message>
    <message>
        <source>%1 파일 열기</source>
        <translation>Ouvrir un fichier (%1)</translation>
    </message>
    <message>
        <source>단색</source>
        <translation>Couleur unie</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Barres de couleur</translation>
    </message>
    <message>
        <source>투명</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <source>VASK가 그리는 방송용 배경: 아래에서 그림과 테마 색을 고릅니다.</source>
        <translation>Fond de diffusion dessiné par VASK : choisissez ci-dessous le motif et les couleurs du thème.</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>색</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>카메라</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>비디오</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>목록</source>
        <translation>Liste</translation>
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
        <translation>Séquence d&apos;images / stinger</translation>
    </message>
    <message>
        <source>웹 브라우저</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>스트림 / SRT</source>
        <translation>Flux / SRT</translation>
    </message>
    <message>
        <source>파워포인트</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>%1 영상 통화</source>
        <translation>Appel vidéo %1</translation>
    </message>
    <message>
        <source>%1 모바일 카메라</source>
        <translation>Caméra mobile %1</translation>
    </message>
    <message>
        <source>오디오 파일</source>
        <translation>Fichier audio</translation>
    </message>
    <message>
        <source>오디오 장치</source>
        <translation>Périphérique audio</translation>
    </message>
    <message>
        <source>인스턴트 리플레이</source>
        <translation>Replay instantané</translation>
    </message>
    <message>
        <source>비디오 지연</source>
        <translation>Retard vidéo</translation>
    </message>
    <message>
        <source>타이틀</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>댓글</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>인용</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>뉴스 바</source>
        <translation>Barre d&apos;actualités</translation>
    </message>
    <message>
        <source>가상 세트</source>
        <translation>Plateau virtuel</translation>
    </message>
    <message>
        <source>디스플레이 캡처</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>YouTube 목록</source>
        <translation>Liste YouTube</translation>
    </message>
    <message>
        <source>%1 PC 캡처</source>
        <translation>Capture PC %1</translation>
    </message>
    <message>
        <source>%1 모바일 캡처</source>
        <translation>Capture mobile %1</translation>
    </message>
    <message>
        <source>단일 비디오</source>
        <translation>Vidéo unique</translation>
    </message>
    <message>
        <source>단일 이미지</source>
        <translation>Image unique</translation>
    </message>
    <message>
        <source>폴더 (사진)</source>
        <translation>Dossier (photos)</translation>
    </message>
    <message>
        <source>시퀀스 / 스팅어</source>
        <translation>Séquence / stinger</translation>
    </message>
    <message>
        <source>단일 동영상</source>
        <translation>Vidéo unique</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Vidéo (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>열 비디오 파일을 고르세요.</source>
        <translation>Choisissez le fichier vidéo à ouvrir.</translation>
    </message>
    <message>
        <source>JPEG·PNG·BMP 같은 이미지 한 장을 입력으로 씁니다.</source>
        <translation>Utilise une seule image (JPEG, PNG, BMP, etc.) comme entrée.</translation>
    </message>
    <message>
        <source>MP3·WAV 같은 오디오 파일을 고르세요.</source>
        <translation>Choisissez un fichier audio (MP3, WAV, etc.).</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputSettingsDialog</name>
    <message>
        <source>카테고리 없음</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>디인터레이스 혼합</source>
        <translation>Désentrelacement par fusion</translation>
    </message>
    <message>
        <source>선명하게</source>
        <translation>Renforcer la netteté</translation>
    </message>
    <message>
        <source>좌우 반전</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>레이어 하나로 합치기</source>
        <translation>Fusionner en un seul calque</translation>
    </message>
    <message>
        <source>오디오 자동 믹스</source>
        <translation>Mixage audio automatique</translation>
    </message>
    <message>
        <source>전환할 때 자동 재생</source>
        <translation>Lecture auto à la transition</translation>
    </message>
    <message>
        <source>전환할 때 처음부터 재생</source>
        <translation>Relancer au début à la transition</translation>
    </message>
    <message>
        <source>전환 뒤 자동 일시정지</source>
        <translation>Pause auto après la transition</translation>
    </message>
    <message>
        <source>이름</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>창을 닫을 때 적용됩니다</source>
        <translation>Appliqué à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>마우스 클릭 동작</source>
        <translation>Action du clic</translation>
    </message>
    <message>
        <source>GO 동작</source>
        <translation>Action GO</translation>
    </message>
    <message>
        <source>화면 비율</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Normal = 4:3, Widescreen·Anamorphic = 16:9로 보여 줍니다. Source = 원본 비율</source>
        <translation>Normal = 4:3, Widescreen et Anamorphic = affichage en 16:9. Source = format d&apos;origine</translation>
    </message>
    <message>
        <source>원본 화면 비율</source>
        <translation>Format d&apos;image d&apos;origine</translation>
    </message>
    <message>
        <source>카테고리</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>해상도</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>디인터레이싱</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>오디오 설정</source>
        <translation>Réglages audio</translation>
    </message>
    <message>
        <source>입력 오디오 설정 창(게인·EQ·압축기·버스)</source>
        <translation>Fenêtre des réglages audio de l&apos;entrée (gain, égaliseur, compresseur, bus)</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Créer une entrée virtuelle</translation>
    </message>
    <message>
        <source>이 입력의 소스와 설정(레이어·색·위치)을 그대로 가진 새 입력을 만듭니다</source>
        <translation>Crée une entrée qui reprend telle quelle la source et les réglages de celle-ci (calques, couleur, position)</translation>
    </message>
    <message>
        <source>일반</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>컬러 조정</source>
        <translation>Réglages de couleur</translation>
    </message>
    <message>
        <source>컬러 키</source>
        <translation>Clé couleur</translation>
    </message>
    <message>
        <source>색상 보정</source>
        <translation>Correction colorimétrique</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>위치</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>레이어</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Déclencheurs</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Lampes tally</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>AI 카메라</source>
        <translation>Caméra IA</translation>
    </message>
    <message>
        <source>출처·가림</source>
        <translation>Crédit et masques</translation>
    </message>
    <message>
        <source>다른 입력에서 복사...</source>
        <translation>Copier depuis une autre entrée...</translation>
    </message>
    <message>
        <source>변경</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>설정을 유지한 채 소스 바꾸기</source>
        <translation>Changer de source en gardant les réglages</translation>
    </message>
    <message>
        <source>그래픽</source>
        <translation>Graphisme</translation>
    </message>
    <message>
        <source>연결</source>
        <comment>Input Settings page (a noun): the QR code, the join code and the link</comment>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>내용</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>뉴스 바의 헤드라인·티커·상단 띠는 뉴스 바 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>Le titre, le bandeau défilant et la bande supérieure de la barre d&apos;actualités se modifient dans la fenêtre d&apos;édition de la barre d&apos;actualités. Les autres onglets de cette fenêtre sont des réglages communs à toutes les entrées.</translation>
    </message>
    <message>
        <source>인용의 글·형광·뽑아낸 상자·언론사·게시자·배경·크기는 인용 편집 창에서 고칩니다. 이 창의 다른 탭은 모든 입력에 공통인 설정입니다.</source>
        <translation>Le texte, le surlignage, l&apos;encadré extrait, le média, l&apos;auteur, le fond et la taille de la citation se modifient dans la fenêtre d&apos;édition de la citation. Les autres onglets de cette fenêtre sont des réglages communs à toutes les entrées.</translation>
    </message>
    <message>
        <source>내용 편집...</source>
        <translation>Modifier le contenu...</translation>
    </message>
    <message>
        <source>GO 동작 단축키 지정</source>
        <translation>Définir le raccourci de l&apos;action GO</translation>
    </message>
    <message>
        <source>저장되지만 이 버전에서는 그림에 반영되지 않습니다.</source>
        <translation>Enregistré, mais sans effet sur l&apos;image dans cette version.</translation>
    </message>
    <message>
        <source>내용 편집</source>
        <translation>Modifier le contenu</translation>
    </message>
</context>
<context>
    <name>kelm::ui::InputTile</name>
    <message>
        <source>입력 닫기</source>
        <translation>Fermer l&apos;entrée</translation>
    </message>
    <message>
        <source>%1 입력을 닫을까요?</source>
        <translation>Fermer l&apos;entrée %1 ?</translation>
    </message>
    <message>
        <source>PGM: 송출 중</source>
        <translation>PGM : à l&apos;antenne</translation>
    </message>
    <message>
        <source>PVW: 미리보기에 있음</source>
        <translation>PVW : en aperçu</translation>
    </message>
    <message>
        <source>카테고리: %1</source>
        <translation>Catégorie : %1</translation>
    </message>
    <message>
        <source>클릭 = %1, 더블클릭 = 입력 설정, 끌어서 다른 입력 위에 놓기 = 순서 이동, 제목 오른쪽 클릭 = 접기</source>
        <translation>Clic = %1, double-clic = réglages de l&apos;entrée, glisser sur une autre entrée = déplacer, clic droit sur le titre = replier</translation>
    </message>
    <message>
        <source>입력 닫기 (실행 취소 가능)</source>
        <translation>Fermer l&apos;entrée (annulable)</translation>
    </message>
    <message>
        <source>오버레이 %1: 클릭 = 켜기/끄기, 오른쪽 클릭 = Preview에서 먼저 확인</source>
        <translation>Incrustation %1 : clic = activer/désactiver, clic droit = vérifier d&apos;abord dans Preview</translation>
    </message>
    <message>
        <source>M (마스터)로 보내기: 클릭 = 켜기/끄기</source>
        <translation>Envoyer vers M (master) : clic = activer/désactiver</translation>
    </message>
    <message>
        <source>버스 %1로 보내기: 클릭 = 켜기/끄기</source>
        <translation>Envoyer vers le bus %1 : clic = activer/désactiver</translation>
    </message>
    <message>
        <source>버스 %1: 쓰지 않는 버스 (설정 &gt; 오디오 출력에서 켜면 보낼 수 있음)</source>
        <translation>Bus %1 : bus inutilisé (activez-le dans Paramètres &gt; Sorties audio pour pouvoir y envoyer)</translation>
    </message>
    <message>
        <source>GO: %1</source>
        <translation>GO : %1</translation>
    </message>
    <message>
        <source>컷: 이 입력을 즉시 송출</source>
        <translation>Coupe : passer cette entrée à l&apos;antenne immédiatement</translation>
    </message>
    <message>
        <source>반복 재생 켜기/끄기</source>
        <translation>Activer/désactiver la lecture en boucle</translation>
    </message>
    <message>
        <source>재생/일시정지</source>
        <translation>Lecture/pause</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기</source>
        <translation>Activer/couper l&apos;audio de cette entrée</translation>
    </message>
    <message>
        <source>이 입력 오디오 켜기/끄기 (오디오가 없는 입력)</source>
        <translation>Activer/couper l&apos;audio de cette entrée (entrée sans audio)</translation>
    </message>
    <message>
        <source>큰 미리보기 창 열기/닫기</source>
        <translation>Ouvrir/fermer la grande fenêtre d&apos;aperçu</translation>
    </message>
    <message>
        <source>내용 편집 (입력 설정은 편집 창의 [입력 설정...])</source>
        <translation>Modifier le contenu (les réglages de l&apos;entrée sont sous [Réglages de l&apos;entrée...] dans la fenêtre d&apos;édition)</translation>
    </message>
    <message>
        <source>입력 설정 (카테고리: %1)</source>
        <translation>Réglages de l&apos;entrée (catégorie : %1)</translation>
    </message>
    <message>
        <source>입력 설정</source>
        <translation>Réglages de l&apos;entrée</translation>
    </message>
    <message>
        <source>파일을 열 수 없음</source>
        <translation>Impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <source>컷</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>재생 속도</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>가상 입력 만들기</source>
        <translation>Créer une entrée virtuelle</translation>
    </message>
    <message>
        <source>믹스 제어...</source>
        <translation>Contrôle du mix...</translation>
    </message>
    <message>
        <source>스냅샷 만들기</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <source>이동</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>kelm::ui::LevelMeterPair</name>
    <message>
        <source>프리</source>
        <translation>Pré</translation>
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
        <translation>La liste accepte les fichiers vidéo, audio et les listes de lecture (M3U).</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>제거</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>선택한 비디오는 인터레이스</source>
        <translation>Les vidéos sélectionnées sont entrelacées</translation>
    </message>
    <message>
        <source>섞기</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>목록에 추가</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>미디어 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;모든 파일 (*)</source>
        <translation>Médias (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts *.mp3 *.wav *.m4a *.aac *.flac *.png *.jpg *.m3u *.m3u8);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MainWindow</name>
    <message>
        <source>프리셋을 열었습니다. 찾지 못한 파일의 입력은 오프라인입니다.</source>
        <translation>Préréglage ouvert. Les entrées dont le fichier est introuvable sont hors ligne.</translation>
    </message>
    <message>
        <source>프리셋을 열었습니다: %1</source>
        <translation>Préréglage ouvert : %1</translation>
    </message>
    <message>
        <source>녹화 %1</source>
        <translation>Enregistrement %1</translation>
    </message>
    <message>
        <source>입력을 추가하지 못했습니다: %1</source>
        <translation>Impossible d&apos;ajouter l&apos;entrée : %1</translation>
    </message>
    <message>
        <source>%1...</source>
        <translation>%1...</translation>
    </message>
    <message>
        <source>단색...</source>
        <translation>Couleur unie...</translation>
    </message>
    <message>
        <source>컬러 바</source>
        <translation>Barres de couleur</translation>
    </message>
    <message>
        <source>빈 입력</source>
        <translation>Entrée vide</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>출력</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>오디오 (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;모든 파일 (*)</source>
        <translation>Audio (*.mp3 *.wav *.m4a *.aac *.flac *.ogg *.wma);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>비디오 (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;모든 파일 (*)</source>
        <translation>Vidéo (*.mp4 *.mov *.m4v *.mkv *.avi *.wmv *.mpg *.mpeg *.mxf *.ts);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>오디오 입력 추가</source>
        <translation>Ajouter une entrée audio</translation>
    </message>
    <message>
        <source>비디오 입력 추가</source>
        <translation>Ajouter une entrée vidéo</translation>
    </message>
    <message>
        <source>이미지 입력 추가</source>
        <translation>Ajouter une entrée image</translation>
    </message>
    <message>
        <source>이미지 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;모든 파일 (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>단색 입력 추가</source>
        <translation>Ajouter une entrée couleur unie</translation>
    </message>
    <message>
        <source>트리거 관리자</source>
        <translation>Gestionnaire de déclencheurs</translation>
    </message>
    <message>
        <source>진단</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>스냅샷을 저장하지 못했습니다: %1</source>
        <translation>Impossible d&apos;enregistrer l&apos;instantané : %1</translation>
    </message>
    <message>
        <source>스냅샷을 문서/VASK/Snapshots 폴더에 저장했습니다</source>
        <translation>Instantané enregistré dans le dossier Documents/VASK/Snapshots</translation>
    </message>
    <message>
        <source>잠금 상태에서는 닫을 수 없습니다</source>
        <translation>Impossible de fermer : verrouillage actif</translation>
    </message>
    <message>
        <source>끌어서 오디오 믹서 폭 조절</source>
        <translation>Faire glisser pour régler la largeur du mixeur audio</translation>
    </message>
    <message>
        <source>잠금 해제</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기/마지막·녹화 정지 잠금</source>
        <translation>Verrouillage : bloque Fermer, Fermer l&apos;entrée, Ouvrir le préréglage / le dernier, Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>잠금: 닫기·입력 닫기·프리셋 열기·녹화 정지를 막습니다</source>
        <translation>Verrouillage : empêche de fermer, de fermer une entrée, d&apos;ouvrir un préréglage et d&apos;arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>잠금을 풀었습니다</source>
        <translation>Verrouillage levé</translation>
    </message>
    <message>
        <source>외부 출력을 시작하지 못했습니다: %1</source>
        <translation>Impossible de démarrer la sortie externe : %1</translation>
    </message>
    <message>
        <source>SRT 출력 %1을 시작하지 못했습니다: %2</source>
        <translation>Impossible de démarrer la sortie SRT %1 : %2</translation>
    </message>
    <message>
        <source>잠금 상태에서는 녹화를 멈출 수 없습니다</source>
        <translation>Impossible d&apos;arrêter l&apos;enregistrement : verrouillage actif</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>녹화를 중지할까요?</source>
        <translation>Arrêter l&apos;enregistrement ?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>녹화 설정...</source>
        <translation>Réglages d&apos;enregistrement...</translation>
    </message>
    <message>
        <source>녹화 정보...</source>
        <translation>Infos d&apos;enregistrement...</translation>
    </message>
    <message>
        <source>녹화 중에는 녹화 설정을 바꿀 수 없습니다</source>
        <translation>Impossible de modifier les réglages d&apos;enregistrement pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>녹화 중에는 새 프리셋을 만들 수 없습니다</source>
        <translation>Impossible de créer un préréglage pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>잠금 상태에서는 프리셋을 열 수 없습니다</source>
        <translation>Impossible d&apos;ouvrir un préréglage : verrouillage actif</translation>
    </message>
    <message>
        <source>프리셋 열기</source>
        <translation>Ouvrir un préréglage</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask *.kelm);;모든 파일 (*)</source>
        <translation>Préréglages VASK (*.vask *.kelm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>잠금 상태에서는 마지막 프리셋을 열 수 없습니다</source>
        <translation>Impossible d&apos;ouvrir le dernier préréglage : verrouillage actif</translation>
    </message>
    <message>
        <source>자동 저장된 마지막 프리셋이 아직 없습니다</source>
        <translation>Aucun dernier préréglage enregistré automatiquement pour l&apos;instant</translation>
    </message>
    <message>
        <source>마지막으로 자동 저장된 프리셋을 열었습니다</source>
        <translation>Dernier préréglage enregistré automatiquement ouvert</translation>
    </message>
    <message>
        <source>프리셋을 저장했습니다: %1</source>
        <translation>Préréglage enregistré : %1</translation>
    </message>
    <message>
        <source>다른 이름으로 저장</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>VASK 프리셋 (*.vask)</source>
        <translation>Préréglage VASK (*.vask)</translation>
    </message>
    <message>
        <source>(최근 프리셋 없음)</source>
        <translation>(aucun préréglage récent)</translation>
    </message>
    <message>
        <source>마지막 프리셋 자동 저장 실패: %1</source>
        <translation>Échec de l&apos;enregistrement automatique du dernier préréglage : %1</translation>
    </message>
    <message>
        <source>사용 중: %1</source>
        <translation>Utilisé : %1</translation>
    </message>
    <message>
        <source>설정을 저장하지 못했습니다: %1</source>
        <translation>Impossible d&apos;enregistrer les paramètres : %1</translation>
    </message>
    <message>
        <source>일부 설정(출력 형식·HTTP 포트)은 다시 시작하면 적용됩니다</source>
        <translation>Certains paramètres (format de sortie, port HTTP) s&apos;appliqueront au redémarrage</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>지금 다시 시작</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>언어는 다음에 시작할 때 바뀝니다</source>
        <translation>La langue changera au prochain démarrage</translation>
    </message>
    <message>
        <source>방송 중이라 프리셋을 열지 않았습니다: %1</source>
        <translation>Préréglage non ouvert car vous êtes à l&apos;antenne : %1</translation>
    </message>
    <message>
        <source>프리셋 %1개를 한꺼번에 열려고 해서 마지막 파일만 열었습니다: %2</source>
        <translation>%1 préréglages ouverts à la fois : seul le dernier fichier a été ouvert : %2</translation>
    </message>
    <message>
        <source>%1 실패: %2</source>
        <translation>Échec de %1 : %2</translation>
    </message>
    <message>
        <source>입력 검색</source>
        <translation>Rechercher une entrée</translation>
    </message>
    <message>
        <source>제목에 포함된 글자:</source>
        <translation>Texte contenu dans le titre :</translation>
    </message>
    <message>
        <source>파형/벡터스코프 모니터</source>
        <translation>Moniteur forme d&apos;onde / vectorscope</translation>
    </message>
    <message>
        <source>입력 %1개를 추가했습니다</source>
        <translation>Entrées ajoutées : %1</translation>
    </message>
    <message>
        <source> (지원하지 않는 파일 %1개는 건너뜀)</source>
        <translation> (fichiers non pris en charge ignorés : %1)</translation>
    </message>
    <message>
        <source> — 실패: %1</source>
        <translation> — échec : %1</translation>
    </message>
    <message>
        <source>언어는 VASK를 다시 시작하면 바뀝니다. 지금 다시 시작할까요?</source>
        <translation>La langue changera au redémarrage de VASK. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>더 보기...</source>
        <translation>Plus...</translation>
    </message>
    <message>
        <source>MP3 녹음 중 %1 · %2 kb/s</source>
        <translation>Enregistrement MP3 %1 · %2 kb/s</translation>
    </message>
    <message>
        <source>녹화 %1 · MP3</source>
        <translation>Enregistrement %1 · MP3</translation>
    </message>
    <message>
        <source>스냅샷 파일을 쓰지 못했습니다: %1</source>
        <translation>Impossible d&apos;écrire le fichier de l&apos;instantané : %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MissingFilesDialog</name>
    <message>
        <source>없는 파일</source>
        <translation>Fichiers manquants</translation>
    </message>
    <message>
        <source>프리셋의 일부 입력 파일을 찾을 수 없습니다. 파일을 찾아 지정하거나, 그대로 열면 해당 입력은 오프라인 입력으로 추가됩니다.</source>
        <translation>Certains fichiers d&apos;entrée du préréglage sont introuvables. Indiquez où ils se trouvent ; si vous ouvrez tel quel, ces entrées seront ajoutées hors ligne.</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>파일</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>État</translation>
    </message>
    <message>
        <source>파일 찾기...</source>
        <translation>Rechercher le fichier...</translation>
    </message>
    <message>
        <source>폴더에서 모두 찾기...</source>
        <translation>Tout rechercher dans un dossier...</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 찾기</source>
        <translation>Rechercher %1</translation>
    </message>
    <message>
        <source>%1;;모든 파일 (*)</source>
        <translation>%1;;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>파일이 있는 폴더</source>
        <translation>Dossier contenant les fichiers</translation>
    </message>
    <message>
        <source>이 폴더에서 같은 이름의 파일을 찾지 못했습니다.</source>
        <translation>Aucun fichier du même nom dans ce dossier.</translation>
    </message>
    <message>
        <source>찾음</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Manquant</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixControlsDialog</name>
    <message>
        <source>컷</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>전환</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>고른 효과와 시간으로 Preview와 Output을 맞바꿉니다</source>
        <translation>Permute Preview et Output avec l&apos;effet et la durée choisis</translation>
    </message>
    <message>
        <source>믹스는 자동 재생·오디오 자동 믹스·T-바를 쓰지 않습니다.</source>
        <translation>Un mix n&apos;utilise ni la lecture auto, ni le mixage audio automatique, ni la barre en T.</translation>
    </message>
    <message>
        <source>믹스 제어 - %1</source>
        <translation>Contrôle du mix - %1</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MixerWindow</name>
    <message>
        <source>오디오 믹서</source>
        <translation>Mixeur audio</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MonitorView</name>
    <message>
        <source>인용 배경이 꽉 차 있어 아래 화면을 가립니다. 영상 위에 얹으려면 인용 편집에서 배경을 &apos;투명&apos;으로 바꾸세요.</source>
        <translation>Le fond de la citation est plein et masque l&apos;image en dessous. Pour la superposer à la vidéo, réglez le fond sur &apos;Transparent&apos; dans l&apos;édition de la citation.</translation>
    </message>
    <message>
        <source>%1은(는) 화면을 꽉 채워 아래 화면을 가립니다. 영상 위에 얹으려면 배경이 투명한 그림을 쓰세요.</source>
        <translation>%1 remplit tout l&apos;écran et masque l&apos;image en dessous. Pour la superposer à la vidéo, utilisez une image à fond transparent.</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기 (%2)</source>
        <translation>Désactiver l&apos;incrustation %1 (%2)</translation>
    </message>
    <message>
        <source>이 화면의 오버레이 모두 끄기</source>
        <translation>Désactiver toutes les incrustations de cet écran</translation>
    </message>
    <message>
        <source>누르면: 그래픽과 함께 쓰기로 바꾸기</source>
        <translation>Cliquer : passer en mode &apos;Avec graphismes&apos;</translation>
    </message>
    <message>
        <source>송출 중인 오버레이:</source>
        <translation>Incrustations à l&apos;antenne :</translation>
    </message>
    <message>
        <source>미리보기에 올린 오버레이:</source>
        <translation>Incrustations en aperçu :</translation>
    </message>
    <message>
        <source>오버레이 %1: %2</source>
        <translation>Incrustation %1 : %2</translation>
    </message>
    <message>
        <source>(YouTube 플레이어 앞이라 나가지 않음)</source>
        <translation>(non diffusée : devant le lecteur YouTube)</translation>
    </message>
    <message>
        <source>(화면 전체를 덮음)</source>
        <translation>(couvre tout l&apos;écran)</translation>
    </message>
    <message>
        <source>누르면: 하나씩 또는 모두 끄기</source>
        <translation>Cliquer : désactiver une à une ou toutes</translation>
    </message>
    <message>
        <source>오버레이 %1 끄기</source>
        <translation>Désactiver l&apos;incrustation %1</translation>
    </message>
    <message>
        <source>불투명한 화면 전체 크기의 입력이 오버레이에 있으면 그 아래(컷·미리보기로 고른 입력)는 보이지 않습니다.</source>
        <translation>Si une entrée opaque plein écran est en incrustation, ce qui est en dessous (l&apos;entrée choisie par coupe ou en aperçu) n&apos;est pas visible.</translation>
    </message>
    <message>
        <source>페이드 투 블랙 (FTB) — 송출 화면이 검은색입니다</source>
        <translation>Fondu au noir (FTB) — l&apos;image diffusée est noire</translation>
    </message>
    <message>
        <source>오버레이 %1 (%2)이(가) 화면 전체를 덮고 있습니다 — 아래 화면이 보이지 않습니다</source>
        <translation>L&apos;incrustation %1 (%2) couvre tout l&apos;écran — l&apos;image en dessous n&apos;est pas visible</translation>
    </message>
    <message>
        <source>송출 중인 %1의 수정본이 미리보기 전체를 덮고 있습니다 — 적용하거나 되돌리면 아래 화면이 보입니다</source>
        <translation>La version modifiée de %1, à l&apos;antenne, couvre tout l&apos;aperçu — appliquez-la ou annulez-la pour voir l&apos;image en dessous</translation>
    </message>
    <message>
        <source>모두 끄기</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>끄기</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>kelm::ui::MultiCorderDialog</name>
    <message>
        <source>멀티코더</source>
        <translation>Multi-enregistreur</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>AVI haute qualité</translation>
    </message>
    <message>
        <source>시작</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Débit (Mbit/s)</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Utiliser l&apos;encodeur matériel</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Débit audio (kbit/s)</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Motion JPEG 4:2:2 + PCM 오디오 AVI로 녹화합니다.</source>
        <translation>Enregistre en AVI Motion JPEG 4:2:2 avec audio PCM.</translation>
    </message>
    <message>
        <source>코덱</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>비디오 품질 (Mbps / ProRes 단계)</source>
        <translation>Qualité vidéo (Mbit/s / niveau ProRes)</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>입력: 소스마다 그 입력 자체의 소리(페이더·음소거 앞). 출력 1~4 행은 출력 설정의 오디오 채널을 씁니다.</source>
        <translation>Entrée : le son propre de chaque source (avant fader et sourdine). Les lignes Sortie 1 à 4 utilisent les canaux audio des réglages de sortie.</translation>
    </message>
    <message>
        <source>새 파일 분할 간격 (분)</source>
        <translation>Nouveau fichier toutes les (min)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>멀티코더는 소스마다 한 파일로 녹화합니다</source>
        <translation>Le multi-enregistreur enregistre un fichier par source</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>Enregistrer un fichier WAV</translation>
    </message>
    <message>
        <source>NDI를 원래 MOV 형식으로 녹화</source>
        <translation>Enregistrer le NDI dans son format MOV d&apos;origine</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>드롭 프레임</source>
        <translation>Images perdues</translation>
    </message>
    <message>
        <source>폴더</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>지원되지 않는 입력 표시</source>
        <translation>Afficher les entrées non prises en charge</translation>
    </message>
    <message>
        <source>녹화 폴더 변경</source>
        <translation>Changer le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>파일·이미지 입력의 ISO 녹화는 공식 지원 기능이 아니며 문제를 일으킬 수 있습니다. 목록에 보이게 할까요?</source>
        <translation>L&apos;enregistrement ISO des entrées fichier et image n&apos;est pas officiellement pris en charge et peut poser problème. Les afficher dans la liste ?</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>잠금 상태에서는 멀티코더를 멈출 수 없습니다</source>
        <translation>Impossible d&apos;arrêter le multi-enregistreur pendant le verrouillage</translation>
    </message>
    <message>
        <source>정지</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NdiSourcePage</name>
    <message>
        <source>같은 네트워크의 NDI® 카메라·변환기·프로그램이 여기 저절로 나타납니다.</source>
        <translation>Les caméras, convertisseurs et programmes NDI® du même réseau apparaissent ici automatiquement.</translation>
    </message>
    <message>
        <source>NDI®: </source>
        <translation>NDI® : </translation>
    </message>
    <message>
        <source>NDI 기술과 NDI 도구 안내 (웹 브라우저에서 열림)</source>
        <translation>À propos de la technologie et des outils NDI (s&apos;ouvre dans le navigateur web)</translation>
    </message>
    <message>
        <source>이름 또는 주소로 추가</source>
        <translation>Ajouter par nom ou adresse</translation>
    </message>
    <message>
        <source>STUDIO-PC (Camera 1) 또는 192.168.0.20</source>
        <translation>STUDIO-PC (Camera 1) ou 192.168.0.20</translation>
    </message>
    <message>
        <source>목록에 나오지 않는 소스: 이름(&quot;컴퓨터 (소스)&quot;), 보내는 쪽 주소와 포트(192.168.0.20:5961), 또는 다른 서브넷 컴퓨터의 IP 주소(그 컴퓨터의 소스를 찾아 목록에 보여 줍니다).</source>
        <translation>Sources absentes de la liste : nom (&quot;Ordinateur (Source)&quot;), adresse et port de l&apos;émetteur (192.168.0.20:5961), ou adresse IP d&apos;un ordinateur d&apos;un autre sous-réseau (ses sources sont recherchées et affichées dans la liste).</translation>
    </message>
    <message>
        <source>이 주소에서 찾기</source>
        <translation>Rechercher à cette adresse</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Mode faible bande passante</translation>
    </message>
    <message>
        <source>보내는 쪽의 낮은 해상도 스트림(프록시)을 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Reçoit le flux basse résolution (proxy) de l&apos;émetteur. La bande passante est fortement réduite.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>영상 없이 소리만 받습니다.</source>
        <translation>Reçoit uniquement le son, sans l&apos;image.</translation>
    </message>
    <message>
        <source>소리 받기</source>
        <translation>Recevoir le son</translation>
    </message>
    <message>
        <source>끄면 이 소스의 소리를 받지 않습니다(믹서에 채널이 생기지 않음).</source>
        <translation>Désactivé, le son de cette source n&apos;est pas reçu (aucun canal n&apos;est créé dans le mixeur).</translation>
    </message>
    <message>
        <source>낮은 지연</source>
        <translation>Faible latence</translation>
    </message>
    <message>
        <source>소리 버퍼를 100 ms에서 40 ms로 줄입니다. 네트워크가 안정적일 때만 켜세요.</source>
        <translation>Réduit la mémoire tampon audio de 100 ms à 40 ms. À activer seulement si le réseau est stable.</translation>
    </message>
    <message>
        <source>NDI®를 쓸 수 없습니다: %1</source>
        <translation>NDI® indisponible : %1</translation>
    </message>
    <message>
        <source>NDI 소스 %1개</source>
        <translation>Sources NDI : %1</translation>
    </message>
    <message>
        <source>같은 네트워크에서 NDI 소스를 찾는 중입니다...</source>
        <translation>Recherche des sources NDI sur le même réseau...</translation>
    </message>
    <message>
        <source>(더 찾는 주소: %1)</source>
        <translation>(adresses supplémentaires : %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::NetworkSourceForm</name>
    <message>
        <source>NDI 지원 없이 빌드됨: 이 목록에는 OMT 소스만 나옵니다.</source>
        <translation>Version compilée sans NDI : cette liste n&apos;affiche que les sources OMT.</translation>
    </message>
    <message>
        <source>이 프로그램에는 이 목록이 없습니다.</source>
        <translation>Cette liste n&apos;est pas disponible dans ce programme.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OmtSourcePage</name>
    <message>
        <source>다른 PC 화면은 그 PC에 &apos;VASK da zar&apos;를 설치하면 여기 자동으로 보입니다.</source>
        <translation>L&apos;écran d&apos;un autre PC apparaît ici automatiquement si vous installez &apos;VASK da zar&apos; sur ce PC.</translation>
    </message>
    <message>
        <source>주소로 추가</source>
        <translation>Ajouter par adresse</translation>
    </message>
    <message>
        <source>목록에 나오지 않을 때(멀티캐스트 DNS가 막힌 네트워크) 보내는 PC의 주소와 포트를 적습니다.</source>
        <translation>Si la source n&apos;apparaît pas dans la liste (réseau bloquant le DNS multicast), saisissez l&apos;adresse et le port du PC émetteur.</translation>
    </message>
    <message>
        <source>새로 고침</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>낮은 대역폭 모드</source>
        <translation>Mode faible bande passante</translation>
    </message>
    <message>
        <source>OMT 미리보기(가로세로 1/8 크기)를 받습니다. 대역폭이 크게 줄어듭니다.</source>
        <translation>Reçoit l&apos;aperçu OMT (1/8 de la largeur et de la hauteur). La bande passante est fortement réduite.</translation>
    </message>
    <message>
        <source>오디오만</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>버퍼 크기 늘리기</source>
        <translation>Augmenter la mémoire tampon</translation>
    </message>
    <message>
        <source>불안정한 네트워크·무선에서 소리가 끊길 때: 지연이 100 ms 늘어납니다.</source>
        <translation>Si le son coupe sur un réseau instable ou sans fil : la latence augmente de 100 ms.</translation>
    </message>
    <message>
        <source>네트워크 검색을 쓸 수 없습니다: %1. 주소로 추가할 수 있습니다.</source>
        <translation>Recherche réseau indisponible : %1. Vous pouvez ajouter par adresse.</translation>
    </message>
    <message>
        <source>OMT 소스 %1개</source>
        <translation>Sources OMT : %1</translation>
    </message>
    <message>
        <source>같은 네트워크에서 OMT 소스를 찾는 중입니다...</source>
        <translation>Recherche des sources OMT sur le même réseau...</translation>
    </message>
    <message>
        <source>(다른 VASK용으로 지정된 소스 %1개는 숨김)</source>
        <translation>(sources réservées à un autre VASK masquées : %1)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OutputUi</name>
    <message>
        <source>잠금 상태에서는 %1을(를) 멈출 수 없습니다</source>
        <translation>Impossible d&apos;arrêter %1 pendant le verrouillage</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>아니요</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>송출을 중지할까요?</source>
        <translation>Arrêter la diffusion ?</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>Arrêter toutes les diffusions ?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>Arrêter la diffusion %1 ?</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <translation>Multi-enregistreur</translation>
    </message>
    <message>
        <source>멀티코더를 중지할까요?</source>
        <translation>Arrêter le multi-enregistreur ?</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Sortie externe</translation>
    </message>
    <message>
        <source>외부 출력을 중지할까요?</source>
        <translation>Arrêter la sortie externe ?</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Réglages de diffusion...</translation>
    </message>
    <message>
        <source>모든 송출 정지</source>
        <translation>Arrêter toutes les diffusions</translation>
    </message>
    <message>
        <source>모든 송출 시작</source>
        <translation>Démarrer toutes les diffusions</translation>
    </message>
    <message>
        <source>송출 %1 정지</source>
        <translation>Arrêter la diffusion %1</translation>
    </message>
    <message>
        <source>송출 %1 시작</source>
        <translation>Démarrer la diffusion %1</translation>
    </message>
    <message>
        <source>외부 출력 설정</source>
        <translation>Réglages de la sortie externe</translation>
    </message>
    <message>
        <source>%1 (사용 중) %2</source>
        <translation>%1 (en service) %2</translation>
    </message>
    <message>
        <source>%1 (사용 안 함)</source>
        <translation>%1 (inutilisé)</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT 설정</source>
        <translation>Réglages sortie / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>디스플레이 %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>디스플레이 %1 (전체 화면 2)</source>
        <translation>Écran %1 (plein écran 2)</translation>
    </message>
    <message>
        <source>자동</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>디스플레이 설정...</source>
        <translation>Réglages d&apos;affichage...</translation>
    </message>
</context>
<context>
    <name>kelm::ui::OverlaySettingsDialog</name>
    <message>
        <source>프레임</source>
        <translation>images</translation>
    </message>
    <message>
        <source>오버레이 설정</source>
        <translation>Réglages des incrustations</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>스팅어 %1</source>
        <translation>Stinger %1</translation>
    </message>
    <message>
        <source>번호</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>유형</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>효과</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>효과 시간</source>
        <translation>Durée de l&apos;effet</translation>
    </message>
    <message>
        <source>(0 = 사용 안 함)</source>
        <translation>(0 = désactivé)</translation>
    </message>
    <message>
        <source>자동 종료 시간</source>
        <translation>Arrêt automatique après</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>오버레이 아래에 표시</source>
        <translation>Afficher sous les incrustations</translation>
    </message>
    <message>
        <source>스팅어 입력</source>
        <translation>Entrée du stinger</translation>
    </message>
    <message>
        <source>스팅어 컷 지점</source>
        <translation>Point de coupe du stinger</translation>
    </message>
    <message>
        <source>스팅어 입력은 이 슬롯에서 처음부터 재생되고, 컷 지점에서 Preview와 Output이 바뀝니다. 소요 시간(0이면 클립 길이) 뒤에 내려갑니다.</source>
        <translation>L&apos;entrée du stinger est lue depuis le début dans cet emplacement ; au point de coupe, Preview et Output s&apos;échangent. Elle se retire après la durée (0 = durée du clip).</translation>
    </message>
    <message>
        <source>알파</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>화면 속 화면 위치</source>
        <translation>Position de l&apos;image dans l&apos;image</translation>
    </message>
    <message>
        <source>초기화</source>
        <translation>Réinitialiser</translation>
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
        <translation>Panoramique X</translation>
    </message>
    <message>
        <source>팬 Y</source>
        <translation>Panoramique Y</translation>
    </message>
    <message>
        <source>회전 축 (Z → X → Y)</source>
        <translation>Axes de rotation (Z → X → Y)</translation>
    </message>
    <message>
        <source>회전</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>위</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>아래</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>자르기</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>둥근 모서리 (픽셀)</source>
        <translation>Coins arrondis (pixels)</translation>
    </message>
    <message>
        <source>색상</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>두께</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>반지름</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>테두리</source>
        <translation>Bordure</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PathForm</name>
    <message>
        <source>찾아보기</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>선택한 항목을 목록에서 지웁니다. 선택이 없으면 목록 전체를 지웁니다.</source>
        <translation>Retire de la liste les éléments sélectionnés. Sans sélection, vide toute la liste.</translation>
    </message>
    <message>
        <source>폴더 고르기</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>파일 열기</source>
        <translation>Ouvrir un fichier</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PhotosForm</name>
    <message>
        <source>폴더 하나의 사진을 슬라이드쇼로 보여 줍니다.</source>
        <translation>Affiche les photos d&apos;un dossier en diaporama.</translation>
    </message>
    <message>
        <source>썸네일 사용 안 함</source>
        <translation>Désactiver les vignettes</translation>
    </message>
    <message>
        <source>폴더 이름</source>
        <translation>Nom du dossier</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PickDialog</name>
    <message>
        <source>색 고르기</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>키로 뺄 색을 누르세요 (Esc = 취소)</source>
        <translation>Cliquez sur la couleur à incruster (Échap = annuler)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PipPreview</name>
    <message>
        <source>드래그 = 이동, Shift+드래그 = 크기</source>
        <translation>Glisser = déplacer, Maj+glisser = redimensionner</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PlaybackBar</name>
    <message>
        <source>재생 / 일시 정지</source>
        <translation>Lecture / pause</translation>
    </message>
    <message>
        <source>다시 시작</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>재생 위치: 끌어서 이동</source>
        <translation>Position de lecture : faire glisser pour se déplacer</translation>
    </message>
    <message>
        <source>위치 / 길이, 남은 시간</source>
        <translation>Position / durée, temps restant</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PowerPointForm</name>
    <message>
        <source>파일을 고르기 전에 열려 있는 PowerPoint 문서를 저장하고 닫으세요.</source>
        <translation>Enregistrez et fermez les documents PowerPoint ouverts avant de choisir un fichier.</translation>
    </message>
    <message>
        <source>파워포인트 (*.pptx *.ppt *.pps *.ppsx);;모든 파일 (*)</source>
        <translation>PowerPoint (*.pptx *.ppt *.pps *.ppsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>LibreOffice(soffice)가 없어 슬라이드를 내보낼 수 없습니다.</source>
        <translation>LibreOffice (soffice) est absent : impossible d&apos;exporter les diapositives.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::PtzTab</name>
    <message>
        <source>장치 유형</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>IP 주소</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>연결</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>속도</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>이 위치에 입력 만들기</source>
        <translation>Créer une entrée à cette position</translation>
    </message>
    <message>
        <source>입력 미리보기에 항상 미리보기 이미지 표시</source>
        <translation>Toujours afficher l&apos;image d&apos;aperçu dans l&apos;aperçu de l&apos;entrée</translation>
    </message>
    <message>
        <source>줌:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>줌 속도</source>
        <translation>Vitesse du zoom</translation>
    </message>
    <message>
        <source>웹 주소</source>
        <translation>Adresse web</translation>
    </message>
    <message>
        <source>입력 %1 업데이트</source>
        <translation>Mettre à jour l&apos;entrée %1</translation>
    </message>
    <message>
        <source>PTZ 가상 입력 (카메라: 입력 %1)</source>
        <translation>Entrée virtuelle PTZ (caméra : entrée %1)</translation>
    </message>
    <message>
        <source>PTZ 제어를 쓸 수 없습니다.</source>
        <translation>Commande PTZ indisponible.</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connecté</translation>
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
        <translation>Stéréo (2 canaux)</translation>
    </message>
    <message>
        <source>파일: %1
형식: MP3 %2 kb/s %3 (소리만, 영상 없음)
오디오: %4   오디오 지연: %5 밀리초
경과: %6   파일 크기: %7 KB
기록한 샘플: %8   버린 샘플: %9</source>
        <translation>Fichier : %1
Format : MP3 %2 kb/s %3 (son seul, sans image)
Audio : %4   Retard audio : %5 ms
Écoulé : %6   Taille du fichier : %7 Ko
Échantillons écrits : %8   Échantillons perdus : %9</translation>
    </message>
    <message>
        <source>녹화 정보</source>
        <translation>Informations d&apos;enregistrement</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>녹화 2</source>
        <translation>Enregistrement 2</translation>
    </message>
    <message>
        <source>파일: %1
크기: %2x%3   코덱: H264 (%4)
시스템: %5   경과: %6
기록한 프레임: %7   초당: %8
빠진 프레임: %9 (렌더 리드백 %10, 인코더 대기열 %11)
오디오: 마스터  샘플 %12, 버린 샘플 %13</source>
        <translation>Fichier : %1
Taille : %2x%3   Codec : H264 (%4)
Système : %5   Écoulé : %6
Images écrites : %7   Par seconde : %8
Images perdues : %9 (relecture du rendu %10, file de l&apos;encodeur %11)
Audio : master  échantillons %12, échantillons abandonnés %13</translation>
    </message>
    <message>
        <source>인코더 확인 중</source>
        <translation>Vérification de l&apos;encodeur</translation>
    </message>
</context>
<context>
    <name>kelm::ui::RecordingSetupDialog</name>
    <message>
        <source>녹화 설정</source>
        <translation>Réglages d&apos;enregistrement</translation>
    </message>
    <message>
        <source>WMV 스트리밍</source>
        <translation>WMV (streaming)</translation>
    </message>
    <message>
        <source>고화질 AVI</source>
        <translation>AVI haute qualité</translation>
    </message>
    <message>
        <source>MP3 (소리만)</source>
        <translation>MP3 (son seul)</translation>
    </message>
    <message>
        <source>찾아보기...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>파일 형식</source>
        <translation>Format de fichier</translation>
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
        <translation>Taille</translation>
    </message>
    <message>
        <source>WAV 파일 녹음</source>
        <translation>Enregistrer un fichier WAV</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>마지막 녹화의 인코더: %1</source>
        <translation>Encodeur du dernier enregistrement : %1</translation>
    </message>
    <message>
        <source>MP3는 소리만 녹음하므로 오디오가 늘 켜져 있습니다</source>
        <translation>Le MP3 enregistre uniquement le son : l&apos;audio reste toujours activé</translation>
    </message>
    <message>
        <source>녹화 파일 이름</source>
        <translation>Nom du fichier d&apos;enregistrement</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>녹화의 소리를 그림보다 늦게(양수) 또는 빠르게(음수) 맞춥니다. 외부 믹서를 거친 소리는 보통 30p에서 -80, 25p에서 -100 정도입니다.</source>
        <translation>Décale le son de l&apos;enregistrement après (positif) ou avant (négatif) l&apos;image. Le son passant par une console externe est en général d&apos;environ -80 en 30p et -100 en 25p.</translation>
    </message>
    <message>
        <source>오디오 지연</source>
        <translation>Retard audio</translation>
    </message>
    <message>
        <source>영상 없이 소리만 MP3 파일로 녹음합니다 (LAME %1).</source>
        <translation>Enregistre uniquement le son, sans image, dans un fichier MP3 (LAME %1).</translation>
    </message>
    <message>
        <source>사용</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>녹화 2는 녹화 1과 함께 시작하고 멈춥니다</source>
        <translation>L&apos;enregistrement 2 démarre et s&apos;arrête avec l&apos;enregistrement 1</translation>
    </message>
    <message>
        <source>파일 이름</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>예</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>프레임 속도</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>영상 없이 아래 오디오 선택의 소리만 MP3 파일로 녹음합니다. 영상 인코더는 쓰지 않습니다.</source>
        <translation>Enregistre sans image uniquement le son de la sélection audio ci-dessous dans un fichier MP3. Aucun encodeur vidéo n&apos;est utilisé.</translation>
    </message>
    <message>
        <source>비트레이트 (Mbps)</source>
        <translation>Débit (Mbit/s)</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Utiliser l&apos;encodeur matériel</translation>
    </message>
    <message>
        <source>하드웨어 H.264 인코더(VA-API, NVENC 등)가 열리면 그것으로 녹화합니다. 끄면 소프트웨어 인코더.</source>
        <translation>Enregistre avec un encodeur H.264 matériel (VA-API, NVENC, etc.) s&apos;il s&apos;ouvre. Désactivé : encodeur logiciel.</translation>
    </message>
    <message>
        <source>장애 내성</source>
        <translation>Tolérant aux pannes</translation>
    </message>
    <message>
        <source>조각난(fragmented) MP4로 저장해 정전·강제 종료 뒤에도 그때까지의 영상이 남습니다. 일부 재생기와 맞지 않을 수 있습니다.</source>
        <translation>Enregistre en MP4 fragmenté pour que la vidéo jusque-là survive à une coupure de courant ou un arrêt forcé. Certains lecteurs peuvent ne pas le prendre en charge.</translation>
    </message>
    <message>
        <source>녹화할 믹스: 마스터, 버스 하나 또는 버스 조합(MA = 마스터와 버스 A를 나란히 4채널). MP4·MKV·FFMPEG는 앞 2채널만 기록하고 AVI는 모든 채널을 기록합니다.</source>
        <translation>Mix à enregistrer : master, un bus ou une combinaison de bus (MA = master et bus A côte à côte, 4 canaux). MP4, MKV et FFMPEG gardent les 2 premiers canaux ; AVI les garde tous.</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (Kbps)</source>
        <translation>Débit audio (kbit/s)</translation>
    </message>
    <message>
        <source>고정 비트레이트(CBR) MP3, 48 kHz. 말소리는 128, 음악은 192 이상을 권합니다.</source>
        <translation>MP3 à débit constant (CBR), 48 kHz. 128 conseillé pour la voix, 192 ou plus pour la musique.</translation>
    </message>
    <message>
        <source>MP3 비트레이트 (Kbps)</source>
        <translation>Débit MP3 (kbit/s)</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1분</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>녹화를 끊지 않고 이 간격마다 새 파일로 나눕니다(파일 이름은 각 파일의 시작 시각).</source>
        <translation>Découpe l&apos;enregistrement en un nouveau fichier à cet intervalle sans l&apos;interrompre (chaque fichier porte son heure de début).</translation>
    </message>
    <message>
        <source>새 파일 분할 간격</source>
        <translation>Nouveau fichier toutes les</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>녹화와 함께 오디오 선택의 모든 채널을 무압축 WAV(48 kHz 16비트)로 따로 저장합니다. 영상 파일의 소리에는 영향이 없습니다.</source>
        <translation>Enregistre aussi tous les canaux de la sélection audio en WAV non compressé (48 kHz, 16 bits). Le son du fichier vidéo n&apos;est pas modifié.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SettingsDialog</name>
    <message>
        <source>설정</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>렌더러</source>
        <translation>Moteur de rendu</translation>
    </message>
    <message>
        <source>시스템 언어</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>키</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>함수</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>시간 (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <source>디스플레이</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>출력 / NDI / OMT / SRT</source>
        <translation>Sorties / NDI / OMT / SRT</translation>
    </message>
    <message>
        <source>옵션</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>성능</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>디코더</source>
        <translation>Décodeurs</translation>
    </message>
    <message>
        <source>녹화</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <translation>Sorties externes</translation>
    </message>
    <message>
        <source>오디오</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>오디오 출력</source>
        <translation>Sorties audio</translation>
    </message>
    <message>
        <source>웹 컨트롤러</source>
        <translation>Contrôleur web</translation>
    </message>
    <message>
        <source>탈리 조명</source>
        <translation>Lampes tally</translation>
    </message>
    <message>
        <source>단축키</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>액티베이터</source>
        <translation>Activateurs</translation>
    </message>
    <message>
        <source>스크립팅</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>경고</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>정보</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>영상 통화</source>
        <translation>Appels vidéo</translation>
    </message>
    <message>
        <source>내 기기</source>
        <translation>Mes appareils</translation>
    </message>
    <message>
        <source>AI 연결</source>
        <translation>Connexions IA</translation>
    </message>
</context>
<context>
    <name>kelm::ui::ShortcutPadDialog</name>
    <message>
        <source>단축키</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>단축키 편집...</source>
        <translation>Modifier les raccourcis...</translation>
    </message>
    <message>
        <source>등록된 단축키가 없습니다.</source>
        <translation>Aucun raccourci défini.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::SourcePage</name>
    <message>
        <source>이 소스 이름에는 &quot;|&quot;가 들어 있어 입력으로 추가할 수 없습니다.</source>
        <translation>Ce nom de source contient &quot;|&quot; : impossible de l&apos;ajouter comme entrée.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StatusBarView</name>
    <message>
        <source>연결 중</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>송출 중</source>
        <translation>En diffusion</translation>
    </message>
    <message>
        <source>다시 연결 중</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 fps · 렌더 %2 ms</source>
        <translation>%1 fps · rendu %2 ms</translation>
    </message>
    <message>
        <source>송출 %1 %2</source>
        <translation>Diffusion %1 %2</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlertBand</name>
    <message>
        <source>비트레이트 낮추기</source>
        <translation>Réduire le débit</translation>
    </message>
    <message>
        <source>자세히</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>송출 중지</source>
        <translation>Arrêter la diffusion</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamAlerts</name>
    <message>
        <source>송출 %1이(가) 다시 연결되었습니다</source>
        <translation>Diffusion %1 reconnectée</translation>
    </message>
    <message>
        <source>송출 %1 실패: %2</source>
        <translation>Échec de la diffusion %1 : %2</translation>
    </message>
    <message>
        <source>송출 %1 다시 연결 중</source>
        <translation>Reconnexion de la diffusion %1</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamForm</name>
    <message>
        <source>저지연 모드</source>
        <translation>Mode faible latence</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Utiliser le décodeur matériel</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>Toutes les interfaces</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Type de flux</translation>
    </message>
    <message>
        <source>밀리초</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Mémoire tampon</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Adresse d&apos;écoute</translation>
    </message>
    <message>
        <source>FFmpeg(LGPL) 라이브러리로 RTSP·Transport Stream(UDP·TCP)·HTTP·HLS·RTMP·SRT 스트림을 엽니다.</source>
        <translation>Ouvre les flux RTSP, Transport Stream (UDP, TCP), HTTP, HLS, RTMP et SRT avec les bibliothèques FFmpeg (LGPL).</translation>
    </message>
    <message>
        <source>스트림 유형(전송 방식)·버퍼·저지연 모드·SRT 지연 시간·디코더 지연·암호·하드웨어 디코더를 적용합니다.</source>
        <translation>Applique le type de flux (mode de transport), la mémoire tampon, le mode faible latence, la latence SRT, le retard du décodeur, le mot de passe et le décodeur matériel.</translation>
    </message>
    <message>
        <source>FFmpeg 라이브러리를 불러올 수 없으면 SRT 외의 스트림은 내장 플레이어로 엽니다.</source>
        <translation>Si les bibliothèques FFmpeg ne peuvent pas être chargées, les flux autres que SRT s&apos;ouvrent avec le lecteur intégré.</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>호스트</source>
        <translation>Hôte</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamHealthWindow</name>
    <message>
        <source>송출 상태</source>
        <translation>État de la diffusion</translation>
    </message>
    <message>
        <source>송출 설정...</source>
        <translation>Paramètres de diffusion...</translation>
    </message>
    <message>
        <source>로그...</source>
        <translation>Journal...</translation>
    </message>
    <message>
        <source>송출 %1: 상태 %2</source>
        <translation>Diffusion %1 : état %2</translation>
    </message>
    <message>
        <source> · %1 kb/s</source>
        <translation> · %1 kb/s</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamSettingsDialog</name>
    <message>
        <source>스트림 설정 - %1</source>
        <translation>Paramètres du flux - %1</translation>
    </message>
    <message>
        <source> 밀리초</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>저지연 모드</source>
        <translation>Mode faible latence</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>하드웨어 디코더 사용</source>
        <translation>Utiliser le décodeur matériel</translation>
    </message>
    <message>
        <source>모든 어댑터</source>
        <translation>Toutes les interfaces</translation>
    </message>
    <message>
        <source>수신하는 유형(SRT Listener, Transport Stream UDP / TCP)이 묶을 이 컴퓨터의 주소. 비우면 모든 어댑터</source>
        <translation>Adresse de cet ordinateur à laquelle se lient les types en réception (SRT Listener, Transport Stream UDP / TCP). Vide = toutes les interfaces</translation>
    </message>
    <message>
        <source>스트림 유형</source>
        <translation>Type de flux</translation>
    </message>
    <message>
        <source>버퍼</source>
        <translation>Mémoire tampon</translation>
    </message>
    <message>
        <source>오디오 트랙</source>
        <translation>Piste audio</translation>
    </message>
    <message>
        <source>수신 주소</source>
        <translation>Adresse d&apos;écoute</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamStatusPanel</name>
    <message>
        <source>송출 %1: %2</source>
        <translation>Diffusion %1 : %2</translation>
    </message>
    <message>
        <source>상태: %1</source>
        <translation>État : %1</translation>
    </message>
    <message>
        <source>주소: %1</source>
        <translation>Adresse : %1</translation>
    </message>
    <message>
        <source>인코더: %1</source>
        <translation>Encodeur : %1</translation>
    </message>
    <message>
        <source>화면: %1x%2, %3 fps, 목표 %4 kb/s (영상 %5 + 오디오 %6)</source>
        <translation>Image : %1x%2, %3 i/s, cible %4 kb/s (vidéo %5 + audio %6)</translation>
    </message>
    <message>
        <source>전송률: %1 · 버린 프레임: %2 · 대기열: %3프레임</source>
        <translation>Débit : %1 · images perdues : %2 · file : %3 images</translation>
    </message>
    <message>
        <source>재연결: %1번</source>
        <translation>Reconnexions : %1</translation>
    </message>
    <message>
        <source>마지막 오류: %1</source>
        <translation>Dernière erreur : %1</translation>
    </message>
    <message>
        <source>클릭: 송출 설정 열기</source>
        <translation>Clic : ouvrir les réglages de diffusion</translation>
    </message>
    <message>
        <source>송출 %1개</source>
        <translation>%1 diffusions</translation>
    </message>
    <message>
        <source>연결 중</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>재연결</source>
        <translation>Reconnexion</translation>
    </message>
    <message>
        <source>오류</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>정상</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>보내는 속도가 만드는 속도를 못 따라감 (대기열이 3초 넘게 쌓임)</source>
        <translation>L&apos;envoi ne suit pas l&apos;encodage (file qui s&apos;accumule depuis plus de 3 s)</translation>
    </message>
    <message>
        <source>최근 5초 안에 버린 프레임이 있음</source>
        <translation>Images perdues dans les 5 dernières secondes</translation>
    </message>
    <message>
        <source>데이터가 나가지 않음 (4초 넘게 16 kb/s 미만)</source>
        <translation>Aucune donnée ne sort (moins de 16 kb/s depuis plus de 4 s)</translation>
    </message>
    <message>
        <source>전송률이 목표의 80% 미만 (3초 넘게)</source>
        <translation>Débit inférieur à 80 % de la cible (plus de 3 s)</translation>
    </message>
    <message>
        <source>다시 연결하는 중</source>
        <translation>Reconnexion en cours</translation>
    </message>
    <message>
        <source>오류로 멈춤</source>
        <translation>Arrêté par une erreur</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingQualityDialog</name>
    <message>
        <source>송출 품질</source>
        <translation>Qualité de diffusion</translation>
    </message>
    <message>
        <source>송출할 믹스: 마스터, 버스 하나 또는 버스 조합(채널을 나란히). 여러 채널을 받지 않는 서비스가 많으니 보통은 마스터나 버스 하나를 쓰세요.</source>
        <translation>Le mixage à diffuser : master, un bus ou une combinaison de bus (canaux côte à côte). Beaucoup de services n&apos;acceptent pas plusieurs canaux : utilisez en général le master ou un bus.</translation>
    </message>
    <message>
        <source>비디오 비트레이트 (kbps)</source>
        <translation>Débit vidéo (kbps)</translation>
    </message>
    <message>
        <source>인코딩 크기</source>
        <translation>Taille d&apos;encodage</translation>
    </message>
    <message>
        <source>오디오 비트레이트 (kbps)</source>
        <translation>Débit audio (kbps)</translation>
    </message>
    <message>
        <source>비디오 &gt; 소스</source>
        <translation>Vidéo &gt; Source</translation>
    </message>
    <message>
        <source>비디오 &gt; 형식</source>
        <translation>Vidéo &gt; Format</translation>
    </message>
    <message>
        <source>비디오 &gt; 프로필</source>
        <translation>Vidéo &gt; Profil</translation>
    </message>
    <message>
        <source>비디오 &gt; 레벨</source>
        <translation>Vidéo &gt; Niveau</translation>
    </message>
    <message>
        <source>비디오 &gt; 프리셋</source>
        <translation>Vidéo &gt; Préréglage</translation>
    </message>
    <message>
        <source>비디오 &gt; 화면 비율 / 자르기</source>
        <translation>Vidéo &gt; Format d&apos;image / recadrage</translation>
    </message>
    <message>
        <source>오디오 &gt; 형식</source>
        <translation>Audio &gt; Format</translation>
    </message>
    <message>
        <source>오디오 &gt; 채널</source>
        <translation>Audio &gt; Canaux</translation>
    </message>
    <message>
        <source>모든 스트림 공통 설정</source>
        <translation>Réglages communs à tous les flux</translation>
    </message>
    <message>
        <source>키프레임 간격 (초)</source>
        <translation>Intervalle d&apos;images clés (s)</translation>
    </message>
    <message>
        <source>송출 지연 (초)</source>
        <translation>Retard de diffusion (s)</translation>
    </message>
    <message>
        <source>스레드</source>
        <translation>Threads</translation>
    </message>
    <message>
        <source>네트워크 버퍼 (초)</source>
        <translation>Tampon réseau (s)</translation>
    </message>
    <message>
        <source>엄격한 CBR</source>
        <translation>CBR strict</translation>
    </message>
    <message>
        <source>NAL CBR</source>
        <translation>CBR NAL</translation>
    </message>
    <message>
        <source>키프레임 정렬</source>
        <translation>Alignement des images clés</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingSettingsDialog</name>
    <message>
        <source>프로필 추가</source>
        <translation>Ajouter un profil</translation>
    </message>
    <message>
        <source>새 프로필 이름</source>
        <translation>Nom du nouveau profil</translation>
    </message>
    <message>
        <source>송출 설정</source>
        <translation>Réglages de diffusion</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>프로필</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>목적지</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>표시 이름</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>채널·페이지명 (선택, 송출 상태 줄에 표시)</source>
        <translation>Chaîne ou page (facultatif, ligne d&apos;état)</translation>
    </message>
    <message>
        <source>T-바 아래 송출 상태 줄에 서비스 이름과 함께 보입니다. 스트림 키로 보내는 목적지는 채널 이름을 알 수 없어 직접 적습니다.</source>
        <translation>Affiché avec le nom du service dans la ligne d&apos;état sous la barre en T. Une destination atteinte par clé de flux ne connaît pas le nom de la chaîne : saisissez-le ici.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>고급</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>스트림 1 품질 사용</source>
        <translation>Utiliser la qualité du flux 1</translation>
    </message>
    <message>
        <source>품질 세부 설정</source>
        <translation>Détails de la qualité</translation>
    </message>
    <message>
        <source>품질</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>내장 FFmpeg(LGPL) 엔진 하나로 송출합니다. FMLE(외부 프로그램)는 지원하지 않습니다.</source>
        <translation>Diffuse avec le moteur FFmpeg (LGPL) intégré. FMLE (programme externe) n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>하드웨어 인코더 사용</source>
        <translation>Utiliser l&apos;encodeur matériel</translation>
    </message>
    <message>
        <source>응용 프로그램</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>모두 시작</source>
        <translation>Tout démarrer</translation>
    </message>
    <message>
        <source>상태 보기</source>
        <translation>Afficher l&apos;état</translation>
    </message>
    <message>
        <source>저장 후 닫기</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>ID du flux</translation>
    </message>
    <message>
        <source>스트림 이름 또는 키</source>
        <translation>Nom ou clé du flux</translation>
    </message>
    <message>
        <source>SRT 송출 (Caller 모드, MPEG-TS)</source>
        <translation>Diffusion SRT (mode appelant, MPEG-TS)</translation>
    </message>
    <message>
        <source>모두 정지</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>%1 정지</source>
        <translation>Arrêter %1</translation>
    </message>
    <message>
        <source>%1 시작</source>
        <translation>Démarrer %1</translation>
    </message>
    <message>
        <source>송출</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>모든 송출을 중지할까요?</source>
        <translation>Arrêter toutes les diffusions ?</translation>
    </message>
    <message>
        <source>송출 %1을(를) 중지할까요?</source>
        <translation>Arrêter la diffusion %1 ?</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>스트림 사용자 이름</source>
        <translation>Nom d&apos;utilisateur du flux</translation>
    </message>
    <message>
        <source>비밀번호</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>사용자 에이전트</source>
        <translation>Agent utilisateur</translation>
    </message>
    <message>
        <source>서비스 로그인형 목적지는 지원하지 않습니다. 서비스가 주는 RTMP 주소와 키로 Custom RTMP Server를 쓰세요.</source>
        <translation>Les destinations avec connexion au service ne sont pas prises en charge. Utilisez Custom RTMP Server avec l&apos;adresse RTMP et la clé fournies par le service.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::StreamingStatusDialog</name>
    <message>
        <source>송출 로그</source>
        <translation>Journal de diffusion</translation>
    </message>
    <message>
        <source>로그 파일 보기</source>
        <translation>Afficher les fichiers journaux</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>스트림 %1: %2  %3  %4  %5 kbps  프레임 %6  드롭 %7  재연결 %8  %9</source>
        <translation>Flux %1 : %2  %3  %4  %5 kbps  images %6  perdues %7  reconnexions %8  %9</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TallyTab</name>
    <message>
        <source>아두이노 탈리 조명</source>
        <translation>Lampes tally Arduino</translation>
    </message>
    <message>
        <source>COM 포트</source>
        <translation>Port COM</translation>
    </message>
    <message>
        <source>탈리 번호</source>
        <translation>Numéro de tally</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>État</translation>
    </message>
    <message>
        <source>기타 탈리 조명</source>
        <translation>Autres lampes tally</translation>
    </message>
    <message>
        <source>웹 탈리와 다른 탈리 조명 방식은 설정 &gt; 탈리 조명 탭을 보세요.</source>
        <translation>Pour le tally web et les autres types de lampes tally, voir l&apos;onglet Paramètres &gt; Lampes tally.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>%1 (연결 안 됨)</source>
        <translation>%1 (non connecté)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TitleForm</name>
    <message>
        <source>타이틀</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>템플릿 찾기</source>
        <translation>Rechercher un modèle</translation>
    </message>
    <message>
        <source>타이틀 템플릿 파일 (.kelmtitle)</source>
        <translation>Fichier de modèle de titre (.kelmtitle)</translation>
    </message>
    <message>
        <source>찾아보기</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>전체</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>최근</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>타이틀 템플릿 열기</source>
        <translation>Ouvrir un modèle de titre</translation>
    </message>
    <message>
        <source>타이틀 템플릿 (*.kelmtitle *.json);;모든 파일 (*)</source>
        <translation>Modèles de titre (*.kelmtitle *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>티커</source>
        <translation>Bandeau défilant</translation>
    </message>
    <message>
        <source>스코어보드</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>소셜</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>텍스트</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>시계</source>
        <translation>Horloge</translation>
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
        <translation>Gestionnaire de déclencheurs</translation>
    </message>
    <message>
        <source>원본 입력</source>
        <translation>Entrée source</translation>
    </message>
    <message>
        <source>트리거</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>입력 설정으로 이동</source>
        <translation>Aller aux réglages de l&apos;entrée</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 (꺼짐)</source>
        <translation>%1 (désactivé)</translation>
    </message>
</context>
<context>
    <name>kelm::ui::TriggersTab</name>
    <message>
        <source>트리거</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>기능</source>
        <translation>Fonction</translation>
    </message>
    <message>
        <source>입력</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>시간</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>지연</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>값</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>믹스</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>지연 (ms, 최대 30000)</source>
        <translation>Délai (ms, 30000 max.)</translation>
    </message>
    <message>
        <source>시간 (ms)</source>
        <translation>Temps (ms)</translation>
    </message>
    <message>
        <source>추가</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>이 이벤트는 해당 기능(타이틀 카운트다운·영상 통화·Zoom·리플레이)이 생기면 동작합니다.</source>
        <translation>Cet événement agira quand la fonction correspondante (compte à rebours de titre, appel vidéo, Zoom, replay) sera disponible.</translation>
    </message>
    <message>
        <source>1 = 주 출력. Mix 입력(2~16)은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>1 = sortie principale. Les entrées Mix (2 à 16) ne sont pas disponibles dans cette version.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoDelayForm</name>
    <message>
        <source>출처:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>해상도:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>저장 방식:</source>
        <translation>Mode de stockage :</translation>
    </message>
    <message>
        <source>JPEG 메모리 버퍼</source>
        <translation>Tampon mémoire JPEG</translation>
    </message>
    <message>
        <source>초:</source>
        <translation>Secondes :</translation>
    </message>
    <message>
        <source>%1프레임, %2초 @ %3 FPS (약 %4 MB)</source>
        <translation>%1 images, %2 s @ %3 FPS (env. %4 Mo)</translation>
    </message>
    <message>
        <source>카메라 입력을 출처로 쓰기</source>
        <translation>Utiliser une entrée caméra comme source</translation>
    </message>
    <message>
        <source>저장 코덱 대신 메모리 안 JPEG 프레임으로 지연을 만듭니다. 클립 저장은 이 버전에서는 사용할 수 없습니다.</source>
        <translation>Crée le retard avec des images JPEG en mémoire au lieu d&apos;un codec de stockage. L&apos;enregistrement de clips n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VideoTab</name>
    <message>
        <source>없음</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>kelm::ui::VirtualSetForm</name>
    <message>
        <source>가상 세트를 고르세요. 진행자(크로마 키 카메라)와 화면 입력은 추가한 뒤 입력 우클릭 &gt; 설정에서 정합니다.</source>
        <translation>Choisissez un plateau virtuel. Le présentateur (caméra sur fond vert) et les entrées écran se règlent après l&apos;ajout, via clic droit sur l&apos;entrée &gt; Réglages.</translation>
    </message>
</context>
<context>
    <name>kelm::ui::WebBrowserForm</name>
    <message>
        <source>너비</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>높이</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>브라우저 버전</source>
        <translation>Version du navigateur</translation>
    </message>
    <message>
        <source>GPU 가속 끄기</source>
        <translation>Désactiver l&apos;accélération GPU</translation>
    </message>
    <message>
        <source>웹 엔진은 항상 GPU 합성을 씁니다</source>
        <translation>Le moteur web utilise toujours la composition GPU</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>웹 주소에 암호를 넣을 수 없습니다: 암호가 제작 파일에 그대로 남습니다.</source>
        <translation>Impossible de mettre un mot de passe dans l&apos;adresse web : il resterait en clair dans le fichier de production.</translation>
    </message>
    <message>
        <source>주소</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>kelm::ui::fileopen</name>
    <message>
        <source>프리셋 열기</source>
        <translation>Ouvrir un préréglage</translation>
    </message>
    <message>
        <source>프리셋 파일을 찾을 수 없습니다.</source>
        <translation>Le fichier de préréglage est introuvable.</translation>
    </message>
    <message>
        <source>%1

옮겼거나 지웠을 수 있습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Il a peut-être été déplacé ou supprimé. La production en cours reste inchangée.</translation>
    </message>
    <message>
        <source>프리셋 파일을 읽을 수 없습니다.</source>
        <translation>Impossible de lire le fichier de préréglage.</translation>
    </message>
    <message>
        <source>%1

다른 프로그램이 쓰고 있거나 읽을 권한이 없습니다. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Un autre programme l&apos;utilise ou vous n&apos;avez pas le droit de le lire. La production en cours reste inchangée.</translation>
    </message>
    <message>
        <source>VASK 프리셋이 아니거나 손상된 파일입니다.</source>
        <translation>Ce n&apos;est pas un préréglage VASK, ou le fichier est endommagé.</translation>
    </message>
    <message>
        <source>%1

지금 프로덕션은 그대로입니다.</source>
        <translation>%1

La production en cours reste inchangée.</translation>
    </message>
    <message>
        <source>더 새로운 VASK에서 저장한 프리셋입니다.</source>
        <translation>Ce préréglage a été enregistré par une version plus récente de VASK.</translation>
    </message>
    <message>
        <source>%1

VASK를 최신 버전으로 업데이트한 뒤 여세요. 지금 프로덕션은 그대로입니다.</source>
        <translation>%1

Mettez VASK à jour vers la dernière version, puis ouvrez-le. La production en cours reste inchangée.</translation>
    </message>
    <message>
        <source>녹화 중에는 프리셋을 열 수 없습니다.</source>
        <translation>Impossible d&apos;ouvrir un préréglage pendant l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>%1

녹화를 멈춘 뒤 파일을 다시 여세요.</source>
        <translation>%1

Arrêtez l&apos;enregistrement, puis rouvrez le fichier.</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>켜져 있는 출력: %1</source>
        <translation>Sorties actives : %1</translation>
    </message>
    <message>
        <source>PGM에 화면이 나가고 있습니다.</source>
        <translation>Une image est diffusée sur PGM.</translation>
    </message>
    <message>
        <source>%1 파일을 열면 지금 프로덕션의 입력·오버레이·전환이 모두 바뀌고, PGM과 출력에 나가는 화면도 바로 바뀝니다.</source>
        <translation>Ouvrir %1 remplace toutes les entrées, incrustations et transitions de la production en cours, et l&apos;image sur PGM et les sorties change aussitôt.</translation>
    </message>
    <message>
        <source>방송 중입니다. 이 프리셋을 열까요?</source>
        <translation>Vous êtes à l&apos;antenne. Ouvrir ce préréglage ?</translation>
    </message>
    <message>
        <source>그래도 열기</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>송출</source>
        <comment>a running output, in a list</comment>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>멀티코더</source>
        <comment>a running output, in a list</comment>
        <translation>Multicorder</translation>
    </message>
    <message>
        <source>외부 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Sortie externe</translation>
    </message>
    <message>
        <source>SRT 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Sortie SRT</translation>
    </message>
    <message>
        <source>리플레이 녹화</source>
        <comment>a running output, in a list</comment>
        <translation>Enregistrement du replay</translation>
    </message>
    <message>
        <source>전체 화면 출력</source>
        <comment>a running output, in a list</comment>
        <translation>Sortie plein écran</translation>
    </message>
</context>
<context>
    <name>kelm::ui::netui::NetworkWindow</name>
    <message>
        <source>네트워크</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>어댑터</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>État</translation>
    </message>
    <message>
        <source>연결됨</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>끊김</source>
        <translation>Déconnecté</translation>
    </message>
</context>
<context>
    <name>kelm::ui::positiontool::Tool</name>
    <message>
        <source>송출 화면에도 나오고 있어 PVW에서는 옮기지 않습니다. 송출에서 내린 뒤 옮기거나, 입력 설정 &gt; 위치에서 옮기세요.</source>
        <translation>Également à l&apos;antenne : pas de déplacement dans PVW. Retirez-le de l&apos;antenne avant de le déplacer, ou déplacez-le dans Réglages de l&apos;entrée &gt; Position.</translation>
    </message>
    <message>
        <source>위치 조정 켜짐: PVW 화면의 자막·레이어·입력을 끌어 옮깁니다. 송출 중인 것은 옮기지 않습니다. 누르거나 Esc로 끕니다.</source>
        <translation>Positionnement activé : faites glisser les titres, calques et entrées de l&apos;image PVW. Ce qui est à l&apos;antenne ne bouge pas. Cliquez ou appuyez sur Échap pour désactiver.</translation>
    </message>
    <message>
        <source>위치 조정: 켜면 PVW 화면의 자막·레이어·입력을 끌어 옮깁니다 (송출 중인 것은 잠김).</source>
        <translation>Positionnement : une fois activé, faites glisser les titres, calques et entrées de l&apos;image PVW (ce qui est à l&apos;antenne est verrouillé).</translation>
    </message>
    <message>
        <source>송출 화면에 나가기 시작해 옮기기를 멈췄습니다.</source>
        <translation>Passé à l&apos;antenne : déplacement arrêté.</translation>
    </message>
    <message>
        <source>위치 조정</source>
        <translation>Positionnement</translation>
    </message>
    <message>
        <source>끌어서 옮기기 · Shift 한 방향 · %1 자석 끄기 · Esc 끄기</source>
        <translation>Glisser pour déplacer · Maj une seule direction · %1 sans aimantation · Échap pour quitter</translation>
    </message>
    <message>
        <source>오버레이 %1 · %2</source>
        <translation>Incrustation %1 · %2</translation>
    </message>
    <message>
        <source>레이어 %1 · %2</source>
        <translation>Calque %1 · %2</translation>
    </message>
    <message>
        <source>%1 · 송출 중이라 옮길 수 없음</source>
        <translation>%1 · à l&apos;antenne, déplacement impossible</translation>
    </message>
</context>
<context>
    <name>kelm::ui::streamfields</name>
    <message>
        <source>호스트</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>포트</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>지연 시간 (ms)</source>
        <translation>Latence (ms)</translation>
    </message>
    <message>
        <source>디코더 지연 (ms)</source>
        <translation>Retard du décodeur (ms)</translation>
    </message>
    <message>
        <source>스트림 ID</source>
        <translation>Stream ID</translation>
    </message>
    <message>
        <source>암호</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>키 길이</source>
        <translation>Longueur de clé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>업데이트 확인 중…</source>
        <translation>Recherche de mises à jour…</translation>
    </message>
    <message>
        <source>렌더러 준비 중…</source>
        <translation>Préparation du moteur de rendu…</translation>
    </message>
    <message>
        <source>오디오·미디어 준비 중…</source>
        <translation>Préparation de l&apos;audio et des médias…</translation>
    </message>
    <message>
        <source>녹화·송출 준비 중…</source>
        <translation>Préparation de l&apos;enregistrement et de la diffusion…</translation>
    </message>
    <message>
        <source>영상 통화·리플레이 준비 중…</source>
        <translation>Préparation des appels vidéo et du replay…</translation>
    </message>
    <message>
        <source>API·제어 준비 중…</source>
        <translation>Préparation de l&apos;API et du contrôle…</translation>
    </message>
    <message>
        <source>화면 여는 중…</source>
        <translation>Ouverture de la fenêtre…</translation>
    </message>
    <message>
        <source>VASK %1(으)로 업데이트했습니다 (이전 버전 %2)</source>
        <translation>VASK a été mis à jour vers %1 (version précédente %2)</translation>
    </message>
    <message>
        <source>GPU 렌더러를 시작할 수 없어 CPU 렌더러로 전환했습니다: %1</source>
        <translation>Moteur de rendu GPU indisponible, passage au rendu CPU : %1</translation>
    </message>
    <message>
        <source>API 포트 %1을 열 수 없습니다: %2</source>
        <translation>Impossible d&apos;ouvrir le port API %1 : %2</translation>
    </message>
</context>
</TS>
